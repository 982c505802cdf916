/*
 * Reads an institution's means rows of one school year, composes a message from them in memory and
 * stores its text lines together with a document record. The month of the shipment date decides
 * both the class of the message and which rows go into it. Job data is checked and the whole
 * message composed before the first delete, so refused data leaves the stored lines as they were.
 * Both write steps are keyed on the document id from the job data, so a second run with the same
 * id replaces the result of the first.
 */
#include "department/Middelenzendingjobs.h"

#include "Builtinjobs.h"
#include "Embeddedserver.h"
#include "Middelen.h"
#include "Zerozuzending.h"
#include "comn/Qumoutils.h"
#include "department/Zendinglijnen.h"
#include "rtl/Literal.h"

#include <QDate>
#include <QDateTime>
#include <QSqlQuery>
#include <QVariantList>

namespace {

using namespace Middelenzendingjobs;

using Builtinjobs::RaiseBadJobData;

using Builtinjobs::DateOf;

// Null, blank and non-numeric input all give -1, so callers pass query values without a null test.
// Leading zeros drop out: "0581" gives 581.
int NumberOf(const QVariant& value)
{
    bool ok = false;
    const int number = value.toString().trimmed().toInt(&ok);
    return ok ? number : -1;
}

// The comparison is on text, not on number, so both spellings of a code are listed. Outer blanks
// do not matter.
bool IsPraktischeVakken(const QString& code)
{
    static const QStringList codes{S("0581"), S("0582"), S("0583"), S("0584"),
                                   S("581"),  S("582"),  S("583"),  S("584")};
    return codes.contains(code.trimmed());
}

TJobResult MaakZending(TEmbeddedSession& session, int, const QVariant& jobData)
{
    const QVariantList data = jobData.toList();
    // A value that is no list converts to an empty one and is refused here too, before any at()
    // call.
    if (data.size() != 11)
        RaiseBadJobData(JobZendingJaarlijkseMiddelen);
    bool ok = false;
    const int instelling = data.at(0).toInt(&ok);
    const QDate datum = DateOf(data.at(1));
    const int docID = data.at(2).toInt();
    const int instellingsNummer = NumberOf(data.at(3));
    const int hs = data.at(6).toInt();
    // A document id that is no number has become 0 and fails on the <= 0 test. The bounds on hs
    // keep the cast to THoofdStructuur below within the enumeration.
    if (!ok || !datum.isValid() || docID <= 0 || hs < 0 || hs > int(hsOnbekend))
        RaiseBadJobData(JobZendingJaarlijkseMiddelen);
    const bool ingerichteUren = datum.month() == 2;
    // The year in which the school year starts: 1 September 2023 and 1 February 2024 both give
    // 2023.
    const int schooljaar = datum.month() >= 9 ? datum.year() : datum.year() - 1;

    TZerozuZending zending;
    zending.SetInstellingsNummer(instellingsNummer);
    zending.SetReferentieNummer(data.at(4).toString());
    zending.SetTestZending(data.at(5).toBool());
    // The branches have different pointer types, so each is cast to the common base to make the
    // conditional expression valid.
    TMiddelenBericht* bericht = ingerichteUren
                                    ? static_cast<TMiddelenBericht*>(new TIngerichteUrenPVBericht(&zending))
                                    : static_cast<TMiddelenBericht*>(new TAangewendeMiddelenBericht(&zending));
    auto* header = TZendingLijn::Create<TMiddelenBerichtHeader>(&zending, bericht);
    header->SetTellingsDatum(datum);
    header->SetHoofdStructuur(THoofdStructuur(hs));
    header->SetContactPersoon(data.at(7).toString());
    header->SetContactTelefoon(data.at(8).toString());

    // The inner join drops means without a school year. The left joins keep a row whose code,
    // application or transfer target is absent; those columns then arrive as null. Ordering by
    // MI_ID gives the lines a repeatable order.
    QSqlQuery q = session.Exec(
        S("SELECT MT.MT_CODE, TP.P_CODE, MI_WAARDE, MI_EINDDATUM, NTP.P_CODE, OMT.MT_CODE, NSJ.SJ_CODE, "
          "NSC.SC_INSTELLINGSNUMMER "
          "FROM MIDDELEN "
          "JOIN SCHOOLJAAR SJ ON SJ.SJ_ID = MI_SCHOOLJAAR_FK "
          "LEFT JOIN MIDDELTOEGELATEN MT ON MT.MT_ID = MI_CODE_FK "
          "LEFT JOIN PARMTAB TP ON TP.P_ID = MI_TOEPASSING_FKP "
          "LEFT JOIN PARMTAB NTP ON NTP.P_ID = MI_OVERDRACHTTOEPASSING_FKP "
          "LEFT JOIN MIDDELTOEGELATEN OMT ON OMT.MT_ID = MI_OVERDRACHTCODE_FK "
          "LEFT JOIN SCHOOLJAAR NSJ ON NSJ.SJ_ID = MI_OVERDRACHTSCHOOLJAAR_FK "
          "LEFT JOIN SCHOOL NSC ON NSC.SC_ID = MI_OVERDRACHTNAAR_FK "
          "WHERE MI_INSTELLING_FK = :IS_ID AND SJ.SJ_CODE = :SJ_CODE ORDER BY MI_ID"),
        {{S("IS_ID"), instelling}, {S("SJ_CODE"), QString::number(schooljaar)}});
    while (q.next()) {
        const QString code = q.value(0).toString();
        const QString toepassing = q.value(1).toString();
        // Both code and application must match. With this test a row fits one of the two messages
        // only: code 0582 with application 011 is passed over for a September date and sent for a
        // February one.
        const bool pv = IsPraktischeVakken(code) && toepassing.trimmed() == S("011");
        if (pv != ingerichteUren)
            continue;
        const bool overdracht = !q.value(4).isNull() && !q.value(4).toString().isEmpty();
        TCustomMiddelenlijn* lijn = nullptr;
        if (overdracht) {
            auto* o = TZendingLijn::Create<TOverdrachtlijn>(&zending, bericht);
            o->SetNaarToepassing(NumberOf(q.value(4)));
            o->SetNaarSoort(NumberOf(q.value(5)));
            // Without a target year the transfer stays in the shipment's own school year.
            o->SetNaarSchooljaar(q.value(6).isNull() ? schooljaar : NumberOf(q.value(6)));
            // A transfer to the next school year stays in the institution.
            o->SetNaarInstelling(q.value(7).isNull() ? instellingsNummer : NumberOf(q.value(7)));
            lijn = o;
        } else {
            lijn = TZendingLijn::Create<TMiddelenLijn>(&zending, bericht);
        }
        lijn->SetToepassing(NumberOf(toepassing));
        lijn->SetSoort(NumberOf(code));
        lijn->SetAantal(q.value(2).toDouble());
        lijn->SetInstelling(instellingsNummer);
        const QDate einde = DateOf(q.value(3));
        if (einde.isValid())
            lijn->SetEinddatum(einde);
    }
    TZendingLijn::Create<TBerichtEinde>(&zending, bericht);

    const QStringList lijnen = Zendinglijnen::Lijnen(zending);

    session.Exec(S("DELETE FROM ZEROZUZENDINGLIJN WHERE EZ_DOCUMENT_FK = :DC_ID"), {{S("DC_ID"), docID}});
    // Incremented before use, so the first line is stored as 1.
    int volgnummer = 0;
    for (const QString& lijn : lijnen) {
        // :QUMO_USER and :QUMO_NOW are not among the values passed here; session.Exec has to
        // supply them.
        session.Exec(S("INSERT INTO ZEROZUZENDINGLIJN (EZ_ID, EZ_DOCUMENT_FK, EZ_LIJN, EZ_VOLGNUMMER, "
                       "EZ_VERANDERDDOOR, EZ_VERANDERDOP) VALUES (:EZ_ID, :DC_ID, :LIJN, :NR, :QUMO_USER, :QUMO_NOW)"),
                     {{S("EZ_ID"), session.NextGeneratorValue(S("GEN_ZEROZUZENDINGLIJN"))},
                      {S("DC_ID"), docID},
                      {S("LIJN"), lijn},
                      {S("NR"), ++volgnummer}});
    }
    // Deleted and inserted anew under the same id, so the lines just stored still point to it. MIN
    // gives null instead of an error when the type is unknown, and one value when it occurs twice.
    session.Exec(S("DELETE FROM INSTELLINGDOCUMENT WHERE DC_ID = :DC_ID"), {{S("DC_ID"), docID}});
    session.Exec(S("INSERT INTO INSTELLINGDOCUMENT (DC_ID, DC_INSTELLING_FK, DC_DATUM, DC_TYPE_FKP, DC_OMSCHRIJVING, "
                   "DC_MAGBEWERKT, DC_VERANDERDDOOR, DC_VERANDERDOP) VALUES (:DC_ID, :IS_ID, :DATUM, "
                   "(SELECT MIN(P_ID) FROM PARMTAB WHERE P_TYPE = 'DOCT' AND P_CODE = 'ZJM'), :OMSCHRIJVING, '-', "
                   ":QUMO_USER, :QUMO_NOW)"),
                 {{S("DC_ID"), docID},
                  {S("IS_ID"), instelling},
                  {S("DATUM"), datum},
                  {S("OMSCHRIJVING"), data.at(4).toString()}});
    return {};
}

} // namespace

namespace Middelenzendingjobs {

void RegisterMiddelenzendingJobs(TEmbeddedServer& server)
{
    server.RegisterJobHandler(JobZendingJaarlijkseMiddelen,
                              {.Execute = &MaakZending, .RightsKey = S("TInlichtingenZendingForm")});
}

} // namespace Middelenzendingjobs
