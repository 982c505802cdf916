/*
 * Handles requests on packages of signed documents: setting a mail or publication date, or
 * deleting the school's copies. The request arrives as a kind and a JSON text. The text is first
 * parsed into a TAanvraag, and the kind then decides whether ZetDatum or Verwijder works through
 * the package ids. All work happens in the execute step, without job rows.
 */
#include "Docsignbeheerjobs.h"

#include "Embeddedserver.h"
#include "comn/Qumoutils.h"
#include "rtl/Literal.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlQuery>
#include <QStringList>

namespace {

using namespace Docsignbeheerjobs;

// Used twice: as the rights key of the job and for the extra delete right that Verwijder asks.
const char* const cRights = "TDocsignStudiebewijzenBeheerForm";

// A parsed request. PersonType stays 0 when the request leaves it out, and Datum may be invalid,
// so code that needs either has to check it.
struct TAanvraag
{
    QList<qint64> Pakketten;
    int PersonType = 0;
    QDateTime Datum;
};

// The ids are taken as numbers one by one: the text never becomes SQL.
TAanvraag LeesAanvraag(const QString& json)
{
    QJsonParseError fout;
    const QJsonDocument doc = QJsonDocument::fromJson(json.toUtf8(), &fout);
    if (fout.error != QJsonParseError::NoError || !doc.isObject())
        Qumoutils::RaiseServerError(S("Ongeldige aanvraag voor de ondertekende documenten"));
    const QJsonObject o = doc.object();
    TAanvraag aanvraag;
    // Empty parts are skipped and spaces trimmed, so "1,, 3" gives the packages 1 and 3. A part
    // that is not a number rejects the whole request before anything is written. Without any ids
    // the loops further on simply do nothing.
    for (const QString& deel : o.value(S("PackageIDs")).toString().split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const qint64 id = deel.trimmed().toLongLong(&ok);
        if (!ok)
            Qumoutils::RaiseServerError(S("Ongeldig pakket \"%s\""), {deel});
        aanvraag.Pakketten << id;
    }
    aanvraag.PersonType = o.value(S("PersonType")).toInt();
    const QString datum = o.value(S("Date")).toString();
    // Tries the form with milliseconds first, then the one without. A date that fits neither is
    // not refused here, because deleting needs no date; ZetDatum is the one that insists on it.
    aanvraag.Datum = QDateTime::fromString(datum, Qt::ISODateWithMs);
    if (!aanvraag.Datum.isValid())
        aanvraag.Datum = QDateTime::fromString(datum, Qt::ISODate);
    return aanvraag;
}

// The column name becomes part of the SQL text, so veld must be a fixed name from the code and
// never come from the request.
void ZetDatum(TEmbeddedSession& session, const QString& veld, const TAanvraag& aanvraag)
{
    if (!aanvraag.Datum.isValid())
        Qumoutils::RaiseServerError(S("Geen datum opgegeven"));
    for (const qint64 id : aanvraag.Pakketten)
        session.Exec(S("UPDATE DOCSIGNPAKKET SET %1 = :DATUM, DSP_VERANDERDDOOR = :QUMO_USER, "
                       "DSP_VERANDERDOP = :QUMO_NOW WHERE DSP_ID = :DSP_ID")
                         .arg(veld),
                     {{S("DATUM"), aanvraag.Datum}, {S("DSP_ID"), id}});
}

void Verwijder(TEmbeddedSession& session, const TAanvraag& aanvraag)
{
    session.RequireRight(S(cRights), urDelete);
    for (const qint64 id : aanvraag.Pakketten) {
        // The document ids are collected before anything is deleted, because the update below
        // clears the links they are found by. The inner block ends the query before the deletes
        // start.
        QList<qint64> documenten;
        {
            QSqlQuery q = session.Exec(S("SELECT DSD_DOCUMENT_FK FROM DOCSIGNDOCUMENT JOIN DOCUMENTEN ON D_ID = DSD_DOCUMENT_FK "
                                         "JOIN KAST ON K_ID = D_KAST_FK WHERE DSD_DOCSIGNPAKKET_FK = :DSP_ID "
                                         "AND K_CODE = 'DOCSI'"),
                                       {{S("DSP_ID"), id}});
            while (q.next())
                documenten << q.value(0).toLongLong();
        }
        for (const qint64 d : std::as_const(documenten)) {
            session.Exec(S("DELETE FROM DOCUMENTINHOUD WHERE DI_DOCUMENT_ID = :D_ID"), {{S("D_ID"), d}});
            session.Exec(S("DELETE FROM DOCUMENTEN WHERE D_ID = :D_ID"), {{S("D_ID"), d}});
        }
        // Clears the links of all the package's documents, including any outside the cabinet. "&
        // ~2" drops only the bit with value 2, so flags of 7 become 5.
        session.Exec(S("UPDATE DOCSIGNDOCUMENT SET DSD_DOCUMENT_FK = NULL, DSD_FLAGS = DSD_FLAGS & ~2, "
                       "DSD_VERWIJDERDOP = :QUMO_NOW, DSD_VERANDERDDOOR = :QUMO_USER, DSD_VERANDERDOP = :QUMO_NOW "
                       "WHERE DSD_DOCSIGNPAKKET_FK = :DSP_ID"),
                     {{S("DSP_ID"), id}});
        // The certificate of the package has flags of its own, which must lose the same bit.
        session.Exec(S("UPDATE GETUIGSCHRIFT SET GT_DSD_FLAGS = GT_DSD_FLAGS & ~2 WHERE GT_DSD_FLAGS IS NOT NULL "
                       "AND GT_ID = (SELECT DSP_GETUIGSCHRIFT_FK FROM DOCSIGNPAKKET WHERE DSP_ID = :DSP_ID)"),
                     {{S("DSP_ID"), id}});
    }
}

TJobResult ExecuteDocsignPakketten(TEmbeddedSession& session, int, const QVariant& jobData)
{
    const QVariantList data = jobData.toList();
    if (data.size() < 2)
        Qumoutils::RaiseServerError(S("Ongeldige aanvraag voor de ondertekende documenten"));
    const int soort = data.at(0).toInt();
    const TAanvraag aanvraag = LeesAanvraag(data.at(1).toString());
    // A kind that is not a number reads as 0 and ends in the default branch.
    switch (soort) {
    case 2:
        if (aanvraag.PersonType == 1)
            ZetDatum(session, S("DSP_DELAYEDMAILSIGNER"), aanvraag);
        else if (aanvraag.PersonType == 2)
            ZetDatum(session, S("DSP_DELAYEDMAILSTAKEHOLDER"), aanvraag);
        else
            Qumoutils::RaiseServerError(S("Ongeldige soort persoon %d"), {aanvraag.PersonType});
        break;
    case 3:
        ZetDatum(session, S("DSP_PUBLISHDATE"), aanvraag);
        break;
    case 4:
        Verwijder(session, aanvraag);
        break;
    default:
        Qumoutils::RaiseServerError(S("Onbekende soort %d"), {soort});
    }
    return TJobResult{};
}

} // namespace

namespace Docsignbeheerjobs {

void RegisterDocsignbeheerJobs(TEmbeddedServer& server)
{
    server.RegisterJobHandler(JobDocsignPakketten,
                              {.Execute = &ExecuteDocsignPakketten, .RightsKey = S(cRights)});
}

} // namespace Docsignbeheerjobs
