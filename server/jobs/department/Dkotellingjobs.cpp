/*
 * Builds the message that counts an institution's option enrolments on a given date and stores it
 * under a document id. Prepare only checks the job data; Execute runs one query for the counted
 * enrolments, lets the record fillers turn each row into message lines, adds subjects and fee with
 * further queries, and saves the lines and the document. The message has a header, an
 * identification line per pupil followed by that pupil's enrolment lines, and an end line. This
 * grouping depends on the query's sort order.
 */
#include "department/Dkotellingjobs.h"

#include "Bericht0131.h"
#include "Bericht0211.h"
#include "Builtinjobs.h"
#include "Dbzerozull.h"
#include "Embeddedserver.h"
#include "department/Zendinglijnen.h"
#include "department/Zendingrij.h"
#include "Zerozuleerlingentelling.h"
#include "Zerozuzending.h"
#include "db/Db.h"
#include "rtl/Literal.h"
#include "types/Admtypes.h"

#include <QDate>
#include <QSqlQuery>
#include <QVariantList>

namespace {

using namespace Dkotellingjobs;
using Builtinjobs::DateOf;
using Builtinjobs::RaiseBadJobData;

// Number of values the job data must hold: 0 institution id, 1 count date, 2 document id, 3
// institution number, 4 reference, 5 test flag, 6 THoofdStructuur value, 7 contact person, 8
// contact telephone. Value 9 must be present but is not read here.
constexpr int cAantal = 10;

// Reads a code stored as text: " 012 " gives 12. Null, empty or non-numeric text gives -1, which
// callers skip or raise to their own minimum.
int NumberOf(const QVariant& value)
{
    bool ok = false;
    const int number = value.toString().trimmed().toInt(&ok);
    return ok ? number : -1;
}

// Pastes the column name into the SQL as it stands, so pass only fixed names from the code, never
// input. A null key makes the subquery yield null and does not drop the row.
QString Code(const char* column)
{
    return S("(SELECT P_CODE FROM PARMTAB WHERE P_ID = %1)").arg(QLatin1String(column));
}

// The option enrolments of the school counted on the date, with what the
// fillers of records 0211 and 0131 read; the same rows as the provider
// "DSPDKOTellingLeerlingen".
QString TellingSql()
{
    // The aliases are the field names offered to the fillers, so renaming one changes what they
    // can read. Taking the lowest address id with a street keeps a pupil with several addresses
    // from appearing several times, and a pupil without one still counts. :HS is the same for all
    // rows, as it comes from the job and not from the enrolment.
    return S("SELECT LL_ID, IU_ID, DKV_ID, DKV_ID AS LB_ID, LL_NAAM, LL_VOORNAAM, LL_GESLACHT, LL_RIJKSREGISTERNR, "
             "LL_BISNUMMER, LL_GEBOORTEDATUM, LL_GEBOORTEDATUMONGEKEND, "
             "(SELECT NA_NISCODE FROM NATIONALITEIT WHERE NA_ID = LL_NATIONALITEIT_FK) AS LL_NATIONALITEIT, "
             "IU_STAMBOEKNUMMER, AG_CODE, SC_INSTELLINGSNUMMER, :HS AS AG_HOOFDSTRUCTUUR, ")
           + Code("DKV_FINANCIERBAARHEID_FKP") + S(" AS DKV_FINANCIERBAARHEID, ")
           + Code("DKV_TOELATINGSVOORWAARDE_FKP") + S(" AS DKV_TOELATINGSVOORWAARDE, ")
           + Code("DKV_REDENWIJZIGING1_FKP")
           + S(" AS DKV_REDENWIJZIGING, DKV_VERIFICATIEOP1 AS DKV_VERIFICATIEOP, DKV_FLAGS, "
               "LA_STRAAT, LA_STRAATNR, LA_STRAATBUS, COALESCE(GM_POSTNUMMER, LA_POSTNUMMER) AS LA_GEMEENTE, "
               "LN_NISCODE AS LA_LAND "
               "FROM DKOVERIFICATIE "
               "JOIN INUIT ON IU_ID = DKV_INUIT_FK "
               "JOIN LEERLING ON LL_ID = IU_LEERLING_FK "
               "JOIN SCHOOL ON SC_ID = IU_SCHOOL_FK "
               "JOIN ADMGROEP ON AG_ID = DKV_ADMGROEP_FK "
               "LEFT JOIN LEERLINGADRES ON LA_ID = (SELECT MIN(A.LA_ID) FROM LEERLINGADRES A "
               "  WHERE A.LA_LEERLING_FK = LL_ID AND A.LA_STRAAT IS NOT NULL) "
               "LEFT JOIN GEMEENTE ON GM_ID = LA_GEMEENTE_FK "
               "LEFT JOIN LANDEN ON LN_ID = GM_LAND_FK "
               "WHERE IU_SCHOOL_FK = (SELECT IS_SCHOOL_FK FROM INSTELLING WHERE IS_ID = :IS_ID) "
               "  AND IU_DATUMINSCHRIJVING <= :DATUM AND IU_DATUMUITSCHRIJVING >= :DATUM "
               "ORDER BY LL_NAAM, LL_VOORNAAM, LL_ID, IU_ID, DKV_ID");
}

// Creates a line of type T in the message and has the filler fill it from the one row in `rij`.
// The same filler object serves row after row, each time with a new data source.
template <class T>
T* Vul(TZerozuZending& zending, TZerozuBericht* bericht, TLijnVuller& vuller, TDataSet& rij)
{
    TDataSource bron(&rij);
    vuller.SetDataSource1(&bron);
    T* lijn = TZendingLijn::Create<T>(&zending, bericht);
    vuller.VulLijn(*lijn);
    // The data source is a local of this call while the filler lives on, so it is detached here to
    // leave no dangling pointer.
    vuller.SetDataSource1(nullptr);
    return lijn;
}

// The official subjects of the option's course lines on the date and the
// official fee due, in whole units.
void VulVakkenEnGeld(TEmbeddedSession& session, TDKOInschrijvingsLijn& lijn, int dkvID, int iuID, const QDate& datum)
{
    QSqlQuery vakken = session.Exec(
        S("SELECT OV_CODE, ") + Code("DKB_VRIJSTELLING_FKP")
            + S(", VP_DISCIMUSNUMMER FROM DKOLOOPBAAN "
                "LEFT JOIN OFFICIEELVAK ON OV_ID = DKB_OFFICIEELVAK_FK "
                "LEFT JOIN VESTIGINGSPLAATS ON VP_ID = DKB_VESTIGINGSPLAATS_FK "
                "WHERE DKB_DKOVERIFICATIE_FK = :DKV_ID AND DKB_VAN <= :DATUM AND DKB_TOT >= :DATUM "
                "ORDER BY DKB_VAN, DKB_ID"),
        {{S("DKV_ID"), dkvID}, {S("DATUM"), datum}});
    // Slots are numbered from 1 and the index moves on only for an accepted subject, so skipped
    // course lines leave no gaps: codes 12, none, 40 fill slots 1 and 2. Lines beyond AantalVakken
    // are left out.
    int index = 1;
    while (vakken.next() && index <= TDKOInschrijvingsLijn::AantalVakken) {
        const int vak = NumberOf(vakken.value(0));
        if (vak <= 0)
            continue;
        lijn.SetVak(index, vak);
        // A missing or unreadable exemption code arrives as -1 and becomes 1; a missing place
        // number on the next line becomes 0.
        lijn.SetVrijstelling(index, qMax(1, NumberOf(vakken.value(1))));
        lijn.SetVestiging(index, qMax(0, NumberOf(vakken.value(2))));
        ++index;
    }
    // The sum belongs to the enrolment, not to one option, so it is put only on the line whose
    // EersteOptie is ebTrue; a pupil's second option would otherwise repeat it. The division drops
    // the fraction: 1234567 becomes 123.
    QSqlQuery geld = session.Exec(S("SELECT COALESCE(SUM(DKT_BEDRAG), 0) FROM DKOTEBETALEN "
                                    "JOIN DKOINUIT ON DIU_ID = DKT_DKOINUIT_FK "
                                    "WHERE DIU_INUIT_FK = :IU_ID AND DKT_TYPE = 0"),
                                  {{S("IU_ID"), iuID}});
    // Amounts are stored in ten-thousandths.
    if (geld.next() && lijn.EersteOptie() == ebTrue)
        lijn.SetInschrijvingsGeld(int(geld.value(0).toLongLong() / 10000));
}

// Checks the data for both Prepare and Execute and returns it as a list. The size is checked first
// because the fixed positions are read right after.
QVariantList Gegevens(const QVariant& jobData)
{
    const QVariantList data = jobData.toList();
    if (data.size() != cAantal)
        RaiseBadJobData(JobDKOTelling);
    bool ok = false;
    // Only the success flag matters here; Aanmaken converts the value again.
    data.at(0).toInt(&ok);
    const int hs = data.at(6).toInt();
    // The range check comes before Aanmaken casts the number to THoofdStructuur, so that no value
    // past hsOnbekend gets into the enum.
    if (!ok || !DateOf(data.at(1)).isValid() || hs < 0 || hs > int(hsOnbekend))
        RaiseBadJobData(JobDKOTelling);
    return data;
}

// Writes no job rows: the count needs no selection by the user, so only the data and the job id
// are checked.
void Voorbereiden(TEmbeddedSession&, int jobID, const QVariant& jobData)
{
    Gegevens(jobData);
    if (jobID <= 0)
        RaiseBadJobData(JobDKOTelling);
}

TJobResult Aanmaken(TEmbeddedSession& session, int, const QVariant& jobData)
{
    const QVariantList data = Gegevens(jobData);
    const int instelling = data.at(0).toInt();
    const QDate datum = DateOf(data.at(1));
    const int docID = data.at(2).toInt();
    const int instellingsNummer = NumberOf(data.at(3));
    const QString referentie = data.at(4).toString();
    const auto hs = THoofdStructuur(data.at(6).toInt());
    // Checked here and not in Gegevens, so Prepare accepts data without a document id while
    // Execute, which stores under it, does not.
    if (docID <= 0)
        RaiseBadJobData(JobDKOTelling);

    TDKOZending zending;
    zending.SetInstellingsNummer(instellingsNummer);
    zending.SetReferentieNummer(referentie);
    zending.SetTestZending(data.at(5).toBool());
    auto* bericht = new TDKOTellingBericht(&zending);
    auto* header = TZendingLijn::Create<TLeerlingTellingBerichtHeader>(&zending, bericht);
    header->SetTellingsDatum(datum);
    header->SetHoofdStructuur(hs);
    header->SetContactPersoon(data.at(7).toString());
    header->SetContactTelefoon(data.at(8).toString());

    QSqlQuery q = session.Exec(TellingSql(), {{S("IS_ID"), instelling},
                                              {S("DATUM"), datum},
                                              {S("HS"), Admtypes::HSToString(hs)}});
    // No pupil id is expected to equal -1, so the first row starts a new pupil.
    int vorige = -1;
    TRecord211Vuller identificatie;
    TRecord131Vuller inschrijving;
    while (q.next()) {
        const int llID = q.value(0).toInt();
        const int iuID = q.value(1).toInt();
        const int dkvID = q.value(2).toInt();
        auto rij = Zendingrij::RijVan(q);
        // Compares with the previous row only, which works because the query sorts by name and
        // then LL_ID. Rows for pupils 7, 7, 9 give identification, enrolment, enrolment,
        // identification, enrolment.
        if (llID != vorige) {
            auto* lijn = Vul<TIdentificatieLijn>(zending, bericht, identificatie, *rij);
            // The identification line carries the enrolment ids of the pupil's first row; each
            // enrolment line below carries its own.
            lijn->SetPrivate(llID, iuID, dkvID);
            vorige = llID;
        }
        auto* lijn = Vul<TDKOInschrijvingsLijn>(zending, bericht, inschrijving, *rij);
        VulVakkenEnGeld(session, *lijn, dkvID, iuID, datum);
        lijn->SetPrivate(llID, iuID, dkvID);
    }
    TZendingLijn::Create<TBerichtEinde>(&zending, bericht);

    const QStringList lijnen = Zendinglijnen::Lijnen(zending);
    // Privates gets the number of lines so that the ids set with SetPrivate can be stored along
    // with the lines they belong to.
    Zendinglijnen::Bewaar(session, docID, lijnen, Zendinglijnen::Privates(zending, lijnen.size()));
    Zendinglijnen::BewaarDocument(session, docID, instelling, datum, S("DKZ"), referentie, true);
    return {};
}

} // namespace

namespace Dkotellingjobs {

void RegisterDkotellingJobs(TEmbeddedServer& server)
{
    server.RegisterJobHandler(JobDKOTelling, {
                                                 .Prepare = &Voorbereiden,
                                                 .Execute = &Aanmaken,
                                                 .Clean = [](TEmbeddedSession&, int, const QVariant&) {},
                                                 .RightsKey = S("TTellingDKOZendingForm"),
                                             });
}

} // namespace Dkotellingjobs
