/*
 * Cancels reports of an earlier shipment in two steps that meet in the job rows. Preparing walks
 * the earlier document's stored lines in order and turns its 0211 records into unticked rows;
 * executing takes the rows ticked since, builds fixed-width records behind a new shipment header
 * and stores them under the new document. Both steps unpack the same job data, but the new
 * document id and reference are demanded at execution alone. The event, earlier reference and
 * sequence number travel in J_ columns, so a change to those in one step must be matched in the
 * other.
 */
#include "department/Schrapzendingjobs.h"

#include "Builtinjobs.h"
#include "Embeddedserver.h"
#include "Zerozuzending.h"
#include "comn/Qumoutils.h"
#include "department/Zendinglijnen.h"
#include "rtl/Literal.h"

#include <QDate>
#include <QSqlQuery>
#include <QVariantList>

namespace {

using namespace Schrapzendingjobs;

using Builtinjobs::DateOf;
using Builtinjobs::RaiseBadJobData;

constexpr int RecordMelding = 0;
constexpr int cLijnLengte = 210;
constexpr auto cSchrapType = "SCHRAP";
constexpr auto cSchrapRecord = "0090";

struct TGegevens
{
    int Instelling = -1;
    int Document = -1;
    int NieuwDocument = -1;
    QString Referentie;
};

// All six values must be there, though the last two are not read here. The new document id is not
// tested for being a number: text that is no number becomes 0, which Uitvoeren turns down and
// Voorbereiden does not look at.
TGegevens Gegevens(const QVariant& jobData)
{
    const QVariantList data = jobData.toList();
    if (data.size() != 6)
        RaiseBadJobData(JobSchrappenZending);
    TGegevens g;
    bool ok1 = false;
    bool ok2 = false;
    g.Instelling = data.at(0).toInt(&ok1);
    g.Document = data.at(1).toInt(&ok2);
    g.NieuwDocument = data.at(2).toInt();
    g.Referentie = data.at(3).toString();
    if (!ok1 || !ok2)
        RaiseBadJobData(JobSchrappenZending);
    return g;
}

// Positions count from 1, hence the pos - 1: Getal(lijn, 7, 6) takes characters 7 to 12, so
// "021101000042" gives 42. A field that is blank, not a number or beyond the end of the line gives
// -1 instead of an error.
int Getal(const QString& lijn, int pos, int len)
{
    bool ok = false;
    const int value = lijn.mid(pos - 1, len).trimmed().toInt(&ok);
    return ok ? value : -1;
}

void Voorbereiden(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    const TGegevens g = Gegevens(jobData);
    // The institution is part of the condition, so a document of another institution is reported
    // as not existing.
    QSqlQuery doc = session.Exec(S("SELECT DC_DATUM, DC_REFERENTIE, DC_OMSCHRIJVING FROM INSTELLINGDOCUMENT "
                                   "WHERE DC_ID = :DC_ID AND DC_INSTELLING_FK = :IS_ID"),
                                 {{S("DC_ID"), g.Document}, {S("IS_ID"), g.Instelling}});
    if (!doc.next())
        Qumoutils::RaiseServerError(S("Het document %d bestaat niet."), {g.Document});
    const QDate datum = DateOf(doc.value(0));
    // A document without a reference is known by its description. Uitvoeren puts this text in the
    // cancel record as the earlier reference, cut to 20 characters.
    QString referentie = doc.value(1).toString();
    if (referentie.isEmpty())
        referentie = doc.value(2).toString();
    // Preparing again under the same job id starts from an empty list, so reports do not appear
    // twice.
    Builtinjobs::ClearJobRows(session, JobSchrappenZending, jobID);
    // The order matters: a 0211 line takes its event and date from the 0005 line before it. The
    // left joins keep a report in the list when its pupil or enrolment is no longer found; its
    // name or register number is then empty.
    QSqlQuery q = session.Exec(S("SELECT EZ_ID, EZ_LIJN, EZ_PRIVATE1, EZ_PRIVATE2, LL_NAAM, LL_VOORNAAM, "
                                 "       IU_STAMBOEKNUMMER "
                                 "FROM ZEROZUZENDINGLIJN "
                                 "LEFT JOIN LEERLING ON LL_ID = EZ_PRIVATE1 "
                                 "LEFT JOIN INUIT ON IU_ID = EZ_PRIVATE2 "
                                 "WHERE EZ_DOCUMENT_FK = :DC_ID ORDER BY EZ_VOLGNUMMER, EZ_ID"),
                               {{S("DC_ID"), g.Document}});
    // The message a report is in gives its event and count date.
    int gebeurtenis = -1;
    QDate tellingsDatum;
    while (q.next()) {
        const QString lijn = q.value(1).toString();
        const QString type = lijn.left(4);
        if (type == S("0005")) {
            gebeurtenis = Getal(lijn, 13, 5);
            // Unlike Getal, mid counts from 0, so the date stands in characters 32 to 41. Text
            // that does not fit the pattern gives an invalid date, which is stored as null below.
            tellingsDatum = QDate::fromString(lijn.mid(31, 10), S("dd.MM.yyyy"));
            continue;
        }
        if (type != S("0211"))
            continue;
        session.InsertJobRow(JobSchrappenZending, jobID, RecordMelding,
                             {{S("J_BOOLEAN1"), S("-")},
                              {S("J_INTEGER1"), g.Document},
                              {S("J_INTEGER2"), q.value(0)},
                              {S("J_INTEGER3"), gebeurtenis},
                              {S("J_INTEGER4"), Getal(lijn, 7, 6)},
                              {S("J_LONGTEXT1"), Zerozuzending::GebeurtenisOmschrijving(gebeurtenis)},
                              {S("J_DATE1"), tellingsDatum.isValid() ? QVariant(tellingsDatum) : QVariant()},
                              {S("J_DATE2"), datum.isValid() ? QVariant(datum) : QVariant()},
                              {S("J_TEXT1"), referentie},
                              {S("J_TEXT2"), q.value(6)},
                              {S("J_LONGTEXT2"), q.value(4)},
                              {S("J_LONGTEXT3"), q.value(5)}});
    }
}

// Cuts or pads to exactly len characters, so the fields after it keep their position: a text of 25
// characters loses its last 5 in a field of 20.
QString Veld(const QString& text, int len)
{
    return text.left(len).leftJustified(len, QLatin1Char(' '));
}

// Pads with zeros to exactly len digits: 42 in 5 gives "00042". A negative number, such as the -1
// of an unreadable field, becomes zeros, and one that is too long keeps its last digits: 1234567
// in 6 gives "234567".
QString Nummer(qint64 value, int len)
{
    return QString::number(value < 0 ? 0 : value).rightJustified(len, QLatin1Char('0')).right(len);
}

// The job data, the institution and the ticked rows are checked before the first write, so a
// refused job leaves the stored lines as they were.
TJobResult Uitvoeren(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    const TGegevens g = Gegevens(jobData);
    if (g.NieuwDocument <= 0 || g.Referentie.isEmpty())
        RaiseBadJobData(JobSchrappenZending);
    QSqlQuery is = session.Exec(S("SELECT SC_INSTELLINGSNUMMER FROM INSTELLING LEFT JOIN SCHOOL ON SC_ID = IS_SCHOOL_FK "
                                  "WHERE IS_ID = :IS_ID"),
                                {{S("IS_ID"), g.Instelling}});
    if (!is.next())
        Qumoutils::RaiseServerError(S("De instelling %d bestaat niet."), {g.Instelling});
    bool ok = false;
    const int instellingsNummer = is.value(0).toString().trimmed().toInt(&ok);

    struct TMelding
    {
        int Gebeurtenis;
        QString Referentie;
        int Volgnummer;
        QString Stamboeknummer;
        QVariant Leerling;
        QVariant Inschrijving;
    };
    QList<TMelding> meldingen;
    // The pupil and enrolment are not in the job row; they come from the earlier shipment line
    // whose id Voorbereiden put in J_INTEGER2. If that line is gone, the left join still yields
    // the report, with both empty.
    QSqlQuery q = session.Exec(S("SELECT J_INTEGER3, J_TEXT1, J_INTEGER4, J_TEXT2, EZ_PRIVATE1, EZ_PRIVATE2 "
                                 "FROM JOBDATA LEFT JOIN ZEROZUZENDINGLIJN ON EZ_ID = J_INTEGER2 "
                                 "WHERE J_JOBID = :JOB AND J_JOBTYPE = :TYPE AND J_TYPERECORD = :REC "
                                 "  AND J_BOOLEAN1 = '+' ORDER BY J_INTEGER4, J_ID"),
                               {{S("JOB"), jobID}, {S("TYPE"), JobSchrappenZending}, {S("REC"), RecordMelding}});
    while (q.next())
        meldingen.append({q.value(0).toInt(), q.value(1).toString(), q.value(2).toInt(), q.value(3).toString(),
                          q.value(4), q.value(5)});
    if (meldingen.isEmpty())
        Qumoutils::RaiseServerError(S("Er is geen melding aangeduid om te schrappen."));

    // The shipment header as the exchange library writes it.
    TZerozuZending zending;
    zending.SetInstellingsNummer(ok ? instellingsNummer : -1);
    zending.SetReferentieNummer(g.Referentie);
    QStringList lijnen = Zendinglijnen::Lijnen(zending);
    // Starts with an empty pair for each header line, which stores null in EZ_PRIVATE1 and 2. From
    // here on lijnen and privates must grow together, as the insert loop reads both by the same
    // index.
    QList<std::pair<QVariant, QVariant>> privates(lijnen.size());
    int volgnummer = 0;
    for (const TMelding& m : std::as_const(meldingen)) {
        ++volgnummer;
        // The first report, with event 7 and earlier sequence number 42, begins "0090", "01",
        // "000001", "00007"; the 42 follows after the reference as "000042".
        const QString lijn = S(cSchrapRecord) + S("01") + Nummer(volgnummer, 6) + Nummer(m.Gebeurtenis, 5) +
                             Veld(m.Referentie, 20) + Nummer(m.Volgnummer, 6) +
                             Veld(m.Stamboeknummer.trimmed(), 7);
        // The fields fill 4 + 2 + 6 + 5 + 20 + 6 + 7 = 50 characters; the rest of the 210 is
        // blank.
        lijnen << Veld(lijn, cLijnLengte);
        privates.append({m.Leerling, m.Inschrijving});
    }

    // Executing again for the same new document replaces its lines instead of adding to them.
    session.Exec(S("DELETE FROM ZEROZUZENDINGLIJN WHERE EZ_DOCUMENT_FK = :DC_ID"), {{S("DC_ID"), g.NieuwDocument}});
    for (int i = 0; i < lijnen.size(); ++i)
        session.Exec(S("INSERT INTO ZEROZUZENDINGLIJN (EZ_ID, EZ_DOCUMENT_FK, EZ_LIJN, EZ_VOLGNUMMER, EZ_PRIVATE1, "
                       "EZ_PRIVATE2, EZ_VERANDERDDOOR, EZ_VERANDERDOP) VALUES (:EZ_ID, :DC_ID, :LIJN, :NR, :P1, :P2, "
                       ":QUMO_USER, :QUMO_NOW)"),
                     {{S("EZ_ID"), session.NextGeneratorValue(S("GEN_ZEROZUZENDINGLIJN"))},
                      {S("DC_ID"), g.NieuwDocument},
                      {S("LIJN"), lijnen.at(i)},
                      {S("NR"), i},
                      {S("P1"), privates.at(i).first},
                      {S("P2"), privates.at(i).second}});
    Zendinglijnen::BewaarDocument(session, g.NieuwDocument, g.Instelling, QDate::currentDate(), S(cSchrapType),
                                  g.Referentie, false);
    return {};
}

} // namespace

namespace Schrapzendingjobs {

void RegisterSchrapzendingJobs(TEmbeddedServer& server)
{
    server.RegisterJobHandler(JobSchrappenZending,
                              {
                                  .Prepare = &Voorbereiden,
                                  .Execute = &Uitvoeren,
                                  .Clean = [](TEmbeddedSession&, int, const QVariant&) {},
                                  .RightsKey = S("TSchrappenZendingForm"),
                              });
}

} // namespace Schrapzendingjobs
