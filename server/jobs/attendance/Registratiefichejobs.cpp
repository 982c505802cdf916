/*
 * Writes the registration sheet of an enrolment as job rows: one heading row, then twelve month
 * rows from the start of the school year. Opmaken checks the right and the data, clears the job's
 * rows once and calls OpmakenEen for one enrolment or, in turn, for those ticked in the pupil
 * list. OpmakenEen reads pupil, career line and address for the heading and takes the day codes
 * from one TLeerlingJaar. Prepare and execute both go through Opmaken, so the later run replaces
 * the rows of the earlier one.
 */
#include "attendance/Registratiefichejobs.h"
#include "jobs/Builtinjobs.h"

#include "attendance/Afwezigheidskalender.h"
#include "rtl/Literal.h"

#include "Embeddedserver.h"
#include "comn/Qumoutils.h"
#include "types/Admtypescodes.h"
#include "types/Dbchecks.h"

#include <QSqlQuery>
#include <QVariantList>

using Qumoutils::RaiseServerError;

using namespace Rangemanager;

namespace {

using namespace Registratiefichejobs;
using namespace Afwezigheidskalender;

constexpr int cHoofding = 1;
constexpr int cMaand = 2;
// Three characters of code and at least one blank, so neighbouring days never run together in the
// print.
constexpr int cSlot = 4;

// Null stays null, so the column is left empty rather than filled with an empty text. Trimming
// comes before the cut, so leading blanks don't use up the size.
QVariant Text(const QVariant& value, int size)
{
    return value.isNull() ? QVariant() : QVariant(value.toString().trimmed().left(size));
}

// The outer trim drops the separating blank when one part is empty: "" and "12" give "12", not "
// 12".
QString Join(const QString& a, const QString& b)
{
    return (a.trimmed() + QLatin1Char(' ') + b.trimmed()).trimmed();
}

// Day 1 keeps its slot at the start.
QString RightTrimmed(QString text)
{
    // Only the end is stripped, because leading blanks hold the place of days without a code: "
    // Z   " becomes "    Z", and Z still starts at position 4, the slot of day 2.
    while (text.endsWith(QLatin1Char(' ')))
        text.chop(1);
    return text;
}

// Indexed by calendar month minus 1, not by the order on the sheet: September is entry 8 though it
// comes first.
const char* const cMaanden[] = {"januari", "februari", "maart",     "april",   "mei",      "juni",
                                "juli",    "augustus", "september", "oktober", "november", "december"};

// One of the four read rights is enough. The first three are only looked up; the last goes through
// RequireRight, so a user with none of them is refused there.
void CheckRight(TEmbeddedSession& session)
{
    if ((session.UserRights(S("TLeerlingAfwezigForm")) & urRead) == 0
        && (session.UserRights(S("TConsultLeerlingAfwezigForm")) & urRead) == 0
        && (session.UserRights(S("TAfdrukRegistratieForm")) & urRead) == 0)
        session.RequireRight(S("TInUitschrijvingForm"), urRead);
}

void OpmakenEen(TEmbeddedSession& session, int jobID, int iuID, const QDate& datum);

void Opmaken(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    CheckRight(session);
    const QVariantList data = jobData.toList();
    // A missing or non-numeric id becomes 0, which the check below refuses; -1 is the one negative
    // value let through.
    const int iuID = data.value(0).toInt();
    const QDate datum = AsDate(data.value(1));
    if ((iuID <= 0 && iuID != -1) || !datum.isValid())
        RaiseServerError(S("Ongeldige gegevens voor het opmaken van de registratiefiche."));
    // Comes after the checks, so refused data leaves the earlier rows alone, and before the loop,
    // because OpmakenEen only adds rows: clearing in there would keep just the last sheet.
    Builtinjobs::ClearJobRows(session, JobOpmakenRegistratiefiche, jobID);
    if (iuID != -1) {
        OpmakenEen(session, jobID, iuID, datum);
        return;
    }
    // -1: the sheets of the pupils ticked in the job's pupil list (job 179).
    QList<int> inschrijvingen;
    // DISTINCT gives an enrolment listed twice a single sheet. When nothing is ticked the list is
    // empty, and the job ends without rows and without an error.
    QSqlQuery q = session.Exec(S("SELECT DISTINCT J_INTEGER2 FROM JOBDATA WHERE J_JOBID = :JOBID AND J_JOBTYPE = 179 "
                                 "AND J_BOOLEAN1 = '+' AND J_INTEGER2 IS NOT NULL ORDER BY J_INTEGER2"),
                               {{S("JOBID"), jobID}});
    while (q.next())
        inschrijvingen << q.value(0).toInt();
    // The ids are collected and the query closed first, since OpmakenEen runs its own queries and
    // inserts on the same session.
    q.finish();
    for (int inschrijving : std::as_const(inschrijvingen))
        OpmakenEen(session, jobID, inschrijving, datum);
}

// Adds the rows of one sheet without clearing anything. An unknown enrolment raises, which also
// ends a run over several pupils at that point.
void OpmakenEen(TEmbeddedSession& session, int jobID, int iuID, const QDate& datum)
{

    QSqlQuery ll = session.Exec(
        S("SELECT LL_ID, LL_NAAM, LL_VOORNAAM, LL_GEBOORTEDATUM, IU_STAMBOEKNUMMER, LL_RIJKSREGISTERNR, LL_GESLACHT, "
          "IU_DATUMINSCHRIJVING, IU_DATUMUITSCHRIJVING FROM INUIT JOIN LEERLING ON LL_ID = IU_LEERLING_FK "
          "WHERE IU_ID = :IU_ID"),
        {{S("IU_ID"), iuID}});
    if (!ll.next())
        RaiseServerError(S("De inschrijving %1 bestaat niet.").arg(iuID));
    const QDate start = Dbchecks::GetSchooljaarStartFrom(datum);
    // For a start of 1 September 2026 this gives 31 August 2027. A career line counts for the
    // sheet when it overlaps these two dates.
    const QDate einde = start.addYears(1).addDays(-1);

    // The career line of the reference date, else the latest of the year.
    QSqlQuery lb = session.Exec(
        S("SELECT KL_ID, KL_CODE, KL_OMSCHRIJVING, LB_KLASNUMMER, IS_ID, COALESCE(IS_NAAMGEBRUIKER, SC_NAAM), "
          "SC_INSTELLINGSNUMMER, SC_STRAAT, SC_STRAATNR, GM_POSTNUMMER, GM_DEELGEMEENTE, P_CODE, "
          "CASE WHEN LB_VAN <= :DATUM AND LB_TOT >= :DATUM THEN 0 ELSE 1 END AS LATER "
          "FROM LOOPBAAN JOIN KLASGROEP ON KG_ID = LB_KLASGROEP_FK JOIN KLAS ON KL_ID = KG_KLAS_FK "
          "JOIN INSTELLING ON IS_ID = KL_INSTELLING_FK LEFT JOIN SCHOOL ON SC_ID = IS_SCHOOL_FK "
          "LEFT JOIN GEMEENTE ON GM_ID = SC_GEMEENTE_FK LEFT JOIN ADMGROEP ON AG_ID = LB_ADMGROEP_FK "
          "LEFT JOIN PARMTAB ON P_ID = AG_HOOFDSTRUCTUUR_FKP "
          "WHERE LB_INUIT_FK = :IU_ID AND LB_VAN <= :EINDE AND LB_TOT >= :START "
          "ORDER BY LATER, LB_VAN DESC, LB_ID DESC"),
        {{S("IU_ID"), iuID}, {S("DATUM"), datum}, {S("START"), start}, {S("EINDE"), einde}});
    const bool heeftLoopbaan = lb.next();
    // Without a career line in the school year each class and institution field is null, and the
    // sheet is still made.
    const auto klas = [&](int i) { return heeftLoopbaan ? lb.value(i) : QVariant(); };

    // The condition on the type sits in the LEFT JOIN, so an address of another type or of none
    // stays a candidate. It sorts after the 'O' ones, and the lowest LA_ID wins within a group.
    QSqlQuery adres = session.Exec(
        S("SELECT LA_STRAAT, LA_STRAATNR, LA_POSTNUMMER, LA_GEMEENTE, "
          "CASE WHEN P_CODE = 'O' THEN 0 ELSE 1 END AS SOORT FROM LEERLINGADRES "
          "LEFT JOIN PARMTAB ON P_ID = LA_TYPEADRES_FKP AND P_TYPE = 'TPAD' "
          "WHERE LA_LEERLING_FK = :LL_ID ORDER BY SOORT, LA_ID"),
        {{S("LL_ID"), ll.value(0)}});
    const bool heeftAdres = adres.next();
    const auto adresVeld = [&](int i) { return heeftAdres ? adres.value(i) : QVariant(); };

    // An enrolment that still runs has a leaving date in 2999; a date from that year on is left
    // out of the heading.
    const QDate uit = AsDate(ll.value(8));
    // Texts are cut to 50 characters for J_TEXT, 80 for J_LONGTEXT and 10 for J_SHORTTEXT columns.
    // The joined fields test heeftLoopbaan or heeftAdres themselves, because Join would turn two
    // nulls into an empty text instead of null.
    session.InsertJobRow(
        JobOpmakenRegistratiefiche, jobID, cHoofding,
        {{S("J_INTEGER1"), ll.value(0)},
         {S("J_INTEGER2"), iuID},
         {S("J_INTEGER3"), klas(4)},
         {S("J_INTEGER4"), klas(0)},
         {S("J_INTEGER5"), klas(3)},
         {S("J_TEXT1"), Text(ll.value(1), 50)},
         {S("J_TEXT2"), Text(ll.value(2), 50)},
         {S("J_DATE1"), AsDate(ll.value(3)).isValid() ? QVariant(AsDate(ll.value(3))) : QVariant()},
         {S("J_SHORTTEXT1"), Text(ll.value(4), 10)},
         {S("J_TEXT3"), Text(ll.value(5), 50)},
         {S("J_TEXT9"), Text(ll.value(6), 50)},
         {S("J_LONGTEXT1"), Text(klas(5), 80)},
         {S("J_SHORTTEXT2"), Text(klas(6), 10)},
         {S("J_LONGTEXT2"), heeftLoopbaan ? QVariant(Join(klas(7).toString(), klas(8).toString()).left(80)) : QVariant()},
         {S("J_TEXT4"), heeftLoopbaan ? QVariant(Join(klas(9).toString(), klas(10).toString()).left(50)) : QVariant()},
         {S("J_TEXT5"), Text(klas(1), 50)},
         {S("J_LONGTEXT3"), Text(klas(2), 80)},
         {S("J_TEXT10"), Text(klas(11), 50)},
         {S("J_LONGTEXT4"),
          heeftAdres ? QVariant(Join(adresVeld(0).toString(), adresVeld(1).toString()).left(80)) : QVariant()},
         {S("J_TEXT6"), Text(adresVeld(2), 50)},
         {S("J_TEXT7"), Text(adresVeld(3), 50)},
         {S("J_TEXT8"), S("%1-%2").arg(start.year()).arg(start.year() + 1)},
         {S("J_DATE2"), start},
         {S("J_DATE3"), einde},
         {S("J_DATE4"), AsDate(ll.value(7)).isValid() ? QVariant(AsDate(ll.value(7))) : QVariant()},
         {S("J_DATE5"), uit.isValid() && uit.year() < 2999 ? QVariant(uit) : QVariant()},
         {S("J_DATE6"), datum}});

    TDagcodes codes(session);
    const TLeerlingJaar jaar = LeerlingJaar(session, codes, iuID, start);
    for (int maand = 0; maand < 12; ++maand) {
        const QDate eerste = start.addMonths(maand);
        QStringList dagen;
        QString voormiddag;
        QString namiddag;
        int gecodeerd = 0;
        for (int dag = 0; dag < 31; ++dag) {
            // Every month takes 31 slots whatever its length, so 15 October is 1 * 31 + 14 = 45.
            // The slots past a month's end exist but have no valid date.
            const int slot = maand * 31 + dag;
            const QString code = jaar.Dag(codes, slot);
            dagen.append(code);
            QString vm;
            QString nm;
            GetDayCodes(code, vm, nm);
            // The fixed width puts day n at position (n - 1) * 4: "B" is stored as "B" and three
            // blanks, and a longer code is cut to three characters.
            voormiddag += vm.left(cSlot - 1).leftJustified(cSlot);
            namiddag += nm.left(cSlot - 1).leftJustified(cSlot);
            // Own absences on the half days the school is open.
            QString afwVM;
            QString afwNM;
            GetDayCodes(jaar.Afwezig.value(slot), afwVM, afwNM);
            QString kalVM;
            QString kalNM;
            GetDayCodes(jaar.Kalender.value(slot), kalVM, kalNM);
            // Qt numbers Saturday 6 and Sunday 7.
            const bool weekend = jaar.Datum(slot).isValid() && jaar.Datum(slot).dayOfWeek() > 5;
            if (jaar.Loopbaan.value(slot) && !weekend) {
                // Morning and afternoon count apart: a full day's absence adds 2, but only 1 when
                // the class calendar marks the afternoon as leave.
                if (!afwVM.trimmed().isEmpty() && !Admtypes::CodeIsVerlof(kalVM.trimmed().toUpper()))
                    ++gecodeerd;
                if (!afwNM.trimmed().isEmpty() && !Admtypes::CodeIsVerlof(kalNM.trimmed().toUpper()))
                    ++gecodeerd;
            }
        }
        // J_INTEGER1 follows the school year and J_INTEGER3 the calendar: March has 7 and 3.
        session.InsertJobRow(JobOpmakenRegistratiefiche, jobID, cMaand,
                             {{S("J_INTEGER1"), maand + 1},
                              {S("J_INTEGER6"), iuID},
                              {S("J_INTEGER2"), eerste.year()},
                              {S("J_INTEGER3"), eerste.month()},
                              {S("J_INTEGER4"), gecodeerd},
                              {S("J_INTEGER5"), eerste.daysInMonth()},
                              {S("J_DATE1"), eerste},
                              {S("J_TEXT1"), S("%1 %2").arg(S(cMaanden[eerste.month() - 1])).arg(eerste.year())},
                              {S("J_MEMO"), dagen.join(QLatin1Char('\n'))},
                              {S("J_EXTRALONGTEXT1"), RightTrimmed(voormiddag)},
                              {S("J_EXTRALONGTEXT2"), RightTrimmed(namiddag)}});
    }
}

// Builds the sheet afresh and returns an empty result, as the outcome is in the job rows.
TJobResult Uitvoeren(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    Opmaken(session, jobID, jobData);
    return {};
}

} // namespace

namespace Registratiefichejobs {

// Clean does nothing itself; Opmaken clears old rows at the start of a run.
void RegisterRegistratieficheJobs(TEmbeddedServer& server)
{
    // The handler checks the read right of the screens that print the sheet.
    server.RegisterJobHandler(JobOpmakenRegistratiefiche,
                              {
                                  .Prepare = &Opmaken,
                                  .Execute = &Uitvoeren,
                                  .Clean = [](TEmbeddedSession&, int, const QVariant&) {},
                                  .RightsKey = S("*"),
                              });
}

} // namespace Registratiefichejobs
