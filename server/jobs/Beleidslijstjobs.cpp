/*
 * Fills the job table with the rows of two policy lists and one set of pupil counts, and registers
 * the handlers that do so. Each Execute function checks the caller's right, parses the positional
 * job data, clears the rows of the same job and then inserts new ones, with the type record
 * telling detail rows from summary rows. The two lists compute everything within Execute. The
 * pupil counts take two steps: Prepare stores one record per counted fact in SESBEREKENING, and
 * Execute only tallies those records, so it depends on an earlier Prepare for the same institution
 * and date.
 */
#include "jobs/Beleidslijstjobs.h"

#include "Builtinjobs.h"
#include "Embeddedserver.h"
#include "rtl/Literal.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QSet>
#include <QSqlQuery>
#include <QVariantList>

#include <algorithm>
#include <cmath>

namespace {

using namespace Beleidslijstjobs;
using Builtinjobs::DateOf;
using Builtinjobs::JobInt;
using Builtinjobs::RaiseBadJobData;

// Currency values are stored in ten-thousandths.
constexpr double cRaw = 10000.0;

// Called before the first insert, so running a job again under the same id replaces its rows
// instead of doubling them.
void DeleteRows(TEmbeddedSession& session, int jobType, int jobID)
{
    Builtinjobs::ClearJobRows(session, jobType, jobID);
}

// An index past the end yields an invalid date, so a list that is too short and a value that is no
// date end in the same error. Callers therefore get a valid date or nothing.
QDate DataDate(const QVariantList& data, int index, int jobType)
{
    const QDate date = index < data.size() ? DateOf(data.at(index)) : QDate();
    if (!date.isValid())
        RaiseBadJobData(jobType);
    return date;
}

// Counts Monday to Friday with both ends included: Friday up to the next Monday gives 2. Holidays
// are not taken out, and a start after the end gives 0.
int Weekdays(const QDate& from, const QDate& to)
{
    int days = 0;
    // An invalid date sorts before every valid one and addDays leaves it invalid, so without the
    // isValid test an invalid start would loop forever.
    for (QDate d = from; d.isValid() && d <= to; d = d.addDays(1))
        if (d.dayOfWeek() <= 5)
            ++days;
    return days;
}

QString Dmy(const QDate& date)
{
    return date.toString(S("dd/MM/yyyy"));
}

// --- 358: the VKA contingent of a school community

TJobResult ExecuteOpvolgingVKA(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    // The right is checked before the data are parsed or any row is cleared, so a refused call
    // changes nothing. The registration itself only carries the key "*".
    session.RequireRight(S("TOpvolgingVKAForm"), urRead);
    const QVariantList data = jobData.toList();
    if (data.size() != 4)
        RaiseBadJobData(JobOpvolgingVKA);
    const int sg = JobInt(data, 0, JobOpvolgingVKA);
    const QDate start = DataDate(data, 1, JobOpvolgingVKA);
    const QDate einde = DataDate(data, 2, JobOpvolgingVKA);
    const int sj = JobInt(data, 3, JobOpvolgingVKA);
    // A period of a single day is accepted; only an end before the start is refused. The clipping
    // further on relies on this order.
    if (einde < start)
        RaiseBadJobData(JobOpvolgingVKA);
    DeleteRows(session, JobOpvolgingVKA, jobID);

    // Verbruikt starts at 0, is added up while the assignments are read, and is only complete when
    // the summary rows are written.
    struct TInstelling
    {
        int ID = 0;
        QString Code, Naam;
        int Punten = 0;
        double Verbruikt = 0;
    };
    QList<TInstelling> instellingen;
    // The subquery gives null for an institution without a contingent in the school year. toInt
    // turns that into 0 points, so the institution stays in the list and its balance goes negative
    // as soon as units are used.
    QSqlQuery q = session.Exec(S("SELECT IS_ID, IS_CODE, IS_NAAMGEBRUIKER, "
                                 "       (SELECT VK_PUNTEN FROM VKACONTINGENT "
                                 "        WHERE VK_INSTELLING_FK = IS_ID AND VK_SCHOOLJAAR_FK = :SJ) "
                                 "FROM INSTELLING JOIN SCHOOL ON SC_ID = IS_SCHOOL_FK "
                                 "WHERE SC_SCHOLENGEMEENSCHAP_FK = :SG AND IS_ID <> 0 ORDER BY IS_CODE, IS_ID"),
                               {{S("SG"), sg}, {S("SJ"), sj}});
    while (q.next())
        instellingen.append({q.value(0).toInt(), q.value(1).toString(), q.value(2).toString(), q.value(3).toInt(), 0});

    // Iterates by non-const reference because the units are summed into the list element itself; a
    // copy would lose them before the summary loop.
    for (TInstelling& is : instellingen) {
        // Selects by overlap: begun no later than the end and ended no earlier than the start, a
        // null date counting as open on that side. The left joins keep an assignment without
        // office or subject in the list and in the sum.
        QSqlQuery o = session.Exec(
            S("SELECT OP_ID, PS_NAAM, PS_VOORNAAM, AM_OMSCHRIJVING, OV_OMSCHRIJVING, OP_AANTALUREN, "
              "       OP_VOLLEDIGEUREN, OP_BEGINDATUM, OP_EINDDATUM "
              "FROM OPDRACHT "
              "JOIN DIENSTVERBAND ON DV_ID = OP_DIENSTVERBAND_FK "
              "JOIN PERSONEEL ON PS_ID = OP_PERSONEEL_FK "
              "LEFT JOIN AMBT ON AM_ID = OP_AMBT_FK "
              "LEFT JOIN OFFICIEELVAK ON OV_ID = OP_VAK_FK "
              "WHERE DV_INSTELLING_FK = :IS AND OP_VERVANGTPERSONEEL_FK IS NOT NULL "
              "  AND (OP_BEGINDATUM IS NULL OR OP_BEGINDATUM <= :EINDE) "
              "  AND (OP_EINDDATUM IS NULL OR OP_EINDDATUM >= :START) "
              "ORDER BY PS_NAAM, PS_VOORNAAM, OP_BEGINDATUM, OP_ID"),
            {{S("IS"), is.ID}, {S("START"), start}, {S("EINDE"), einde}});
        while (o.next()) {
            const QDate van = DateOf(o.value(7));
            const QDate tot = DateOf(o.value(8));
            // Only the part inside the requested period counts. An open side takes the bound of
            // the period, and a date outside it is pulled back to that bound.
            const int dagen = Weekdays(van.isValid() ? std::max(van, start) : start,
                                       tot.isValid() ? std::min(tot, einde) : einde);
            const double teller = o.value(5).toLongLong() / cRaw;
            const double noemer = o.value(6).toLongLong() / cRaw;
            // 10 hours of a full 20 over 30 weekdays give 10 / 20 x 30 = 15 units. Without full
            // hours the division is avoided and the assignment counts for 0 units, but its row is
            // still written.
            const double eenheden = noemer > 0 ? teller / noemer * dagen : 0.0;
            is.Verbruikt += eenheden;
            // J_DATE1 and J_DATE2 hold the assignment's own dates, null when open, while
            // J_INTEGER3 counts the clipped days. The two can therefore differ for an assignment
            // that crosses the bounds.
            session.InsertJobRow(JobOpvolgingVKA, jobID, 3,
                                 {{S("J_INTEGER1"), is.ID},
                                  {S("J_INTEGER2"), o.value(0)},
                                  {S("J_INTEGER3"), dagen},
                                  {S("J_FLOAT1"), teller},
                                  {S("J_FLOAT2"), noemer},
                                  {S("J_FLOAT3"), eenheden},
                                  {S("J_LONGTEXT1"), o.value(1).toString().left(80)},
                                  {S("J_LONGTEXT2"), o.value(2).toString().left(80)},
                                  {S("J_LONGTEXT3"), o.value(3).toString().left(80)},
                                  {S("J_LONGTEXT4"), o.value(4).toString().left(80)},
                                  {S("J_DATE1"), van.isValid() ? QVariant(van) : QVariant()},
                                  {S("J_DATE2"), tot.isValid() ? QVariant(tot) : QVariant()}});
        }
    }
    double verbruikt = 0;
    int contingent = 0;
    // Runs after all assignments have been read, since only then is each Verbruikt final. An
    // institution without replacements still gets its row, with 0 units used.
    for (const TInstelling& is : std::as_const(instellingen)) {
        verbruikt += is.Verbruikt;
        contingent += is.Punten;
        session.InsertJobRow(JobOpvolgingVKA, jobID, 2,
                             {{S("J_INTEGER1"), is.ID},
                              {S("J_INTEGER3"), is.Punten},
                              {S("J_LONGTEXT1"), is.Code.left(80)},
                              {S("J_LONGTEXT2"), is.Naam.left(80)},
                              {S("J_FLOAT3"), is.Verbruikt},
                              {S("J_FLOAT4"), is.Punten - is.Verbruikt}});
    }
    // Rounded once, on the total: two institutions with 10.4 units each give 20.8 and so 21, where
    // rounding each first would give 20. The balance uses the rounded figure, so the three numbers
    // of the row add up: with a contingent of 100 it is 79. A community without institutions gets
    // a row of zeros.
    const int gebruikt = int(std::lround(verbruikt));
    session.InsertJobRow(JobOpvolgingVKA, jobID, 1,
                         {{S("J_INTEGER1"), gebruikt},
                          {S("J_INTEGER2"), contingent},
                          {S("J_INTEGER3"), contingent - gebruikt}});
    return TJobResult{};
}

// --- 396: service interruptions not fully replaced

TJobResult ExecuteNietVervangenDOs(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    session.RequireRight(S("TNietVervangenDOsForm"), urRead);
    const QVariantList data = jobData.toList();
    if (data.size() != 2)
        RaiseBadJobData(JobNietVervangenDOs);
    const int sc = JobInt(data, 0, JobNietVervangenDOs);
    const int sj = JobInt(data, 1, JobNietVervangenDOs);
    DeleteRows(session, JobNietVervangenDOs, jobID);

    QSqlQuery y = session.Exec(S("SELECT SJ_GELDIGVAN, SJ_GELDIGTOT FROM SCHOOLJAAR WHERE SJ_ID = :SJ"),
                               {{S("SJ"), sj}});
    // An unknown school year is treated as bad job data. Both of its dates must be valid too,
    // because every interruption is clipped to them below.
    if (!y.next())
        RaiseBadJobData(JobNietVervangenDOs);
    const QDate sjStart = DateOf(y.value(0));
    const QDate sjEinde = DateOf(y.value(1));
    if (!sjStart.isValid() || !sjEinde.isValid())
        RaiseBadJobData(JobNietVervangenDOs);

    // Van and Tot keep the interruption's own dates; clipping to the school year happens later in
    // local variables, so the row can show the full period. The query's date comparisons are not
    // true for null, so an interruption lacking either date is not selected.
    struct TDO
    {
        int ID = 0, PSID = 0, CodeID = 0;
        QString Naam, Voornaam, Code;
        QDate Van, Tot;
    };
    QList<TDO> onderbrekingen;
    // EXISTS rather than a join keeps one row per interruption, even when the member has several
    // contracts with the school. The contract has to overlap the interruption itself, not merely
    // the school year.
    QSqlQuery d = session.Exec(
        S("SELECT DO_ID, DO_PERSONEEL_FK, DO_CODE_FKP, PS_NAAM, PS_VOORNAAM, TP.P_CODE, DO_BEGINDATUM, DO_EINDDATUM "
          "FROM DIENSTONDERBREKING "
          "JOIN PERSONEEL ON PS_ID = DO_PERSONEEL_FK "
          "LEFT JOIN PARMTAB TP ON TP.P_ID = DO_CODE_FKP "
          "WHERE DO_BEGINDATUM <= :EINDE AND DO_EINDDATUM >= :START "
          "  AND EXISTS (SELECT 1 FROM DIENSTVERBAND WHERE DV_PERSONEEL_FK = DO_PERSONEEL_FK "
          "              AND DV_SCHOOL_FK = :SC AND DV_VAN <= DO_EINDDATUM "
          "              AND (DV_TOT IS NULL OR DV_TOT >= DO_BEGINDATUM)) "
          "ORDER BY PS_NAAM, PS_VOORNAAM, DO_BEGINDATUM, DO_ID"),
        {{S("SC"), sc}, {S("START"), sjStart}, {S("EINDE"), sjEinde}});
    while (d.next())
        onderbrekingen.append({d.value(0).toInt(), d.value(1).toInt(), d.value(2).toInt(), d.value(3).toString(),
                               d.value(4).toString(), d.value(5).toString().trimmed(), DateOf(d.value(6)),
                               DateOf(d.value(7))});

    for (const TDO& o : std::as_const(onderbrekingen)) {
        // Everything counted for this interruption stays within these two bounds. One that began
        // in the previous school year is counted from sjStart on.
        const QDate van = std::max(o.Van, sjStart);
        const QDate tot = std::min(o.Tot, sjEinde);
        // The days some replacement runs, and the replacements with fewer
        // hours than the assignment they replace.
        QSet<qint64> gedekt;
        // Held back until the coverage is known, because the main row has to be written first and
        // may turn out not to be needed.
        QList<TParamValues> deels;
        // R is the replacing assignment and V the one it replaces. V may be absent, hence the left
        // join; the descriptive columns then fall back on R through COALESCE.
        QSqlQuery r = session.Exec(
            S("SELECT R.OP_BEGINDATUM, R.OP_EINDDATUM, R.OP_AANTALUREN, V.OP_AANTALUREN, AM_OMSCHRIJVING, "
              "       OV_OMSCHRIJVING, OPL.P_OMSCHRIJVING, GR.P_CODE, OVM.P_CODE "
              "FROM OPDRACHT R "
              "LEFT JOIN OPDRACHT V ON V.OP_ID = R.OP_VERVANGTOPDRACHT_FK "
              "LEFT JOIN AMBT ON AM_ID = COALESCE(V.OP_AMBT_FK, R.OP_AMBT_FK) "
              "LEFT JOIN OFFICIEELVAK ON OV_ID = COALESCE(V.OP_VAK_FK, R.OP_VAK_FK) "
              "LEFT JOIN PARMTAB OPL ON OPL.P_ID = COALESCE(V.OP_OPLEIDINGSVORM_FKP, R.OP_OPLEIDINGSVORM_FKP) "
              "LEFT JOIN PARMTAB GR ON GR.P_ID = COALESCE(V.OP_GRAAD_FKP, R.OP_GRAAD_FKP) "
              "LEFT JOIN PARMTAB OVM ON OVM.P_ID = COALESCE(V.OP_ONDERWIJSVORM_FKP, R.OP_ONDERWIJSVORM_FKP) "
              "WHERE R.OP_VERVANGTDO_FK = :DO "
              "ORDER BY R.OP_BEGINDATUM, R.OP_ID"),
            {{S("DO"), o.ID}});
        while (r.next()) {
            QDate rVan = DateOf(r.value(0));
            QDate rTot = DateOf(r.value(1));
            // An open side of the replacement takes the clipped bound of the interruption, so days
            // outside the interruption or the school year are never marked.
            rVan = rVan.isValid() ? std::max(rVan, van) : van;
            rTot = rTot.isValid() ? std::min(rTot, tot) : tot;
            // A day counts as covered whatever the number of hours replaced; a shortfall in hours
            // is reported separately through deels. As a set, gedekt holds a day once even when
            // replacements overlap.
            for (QDate day = rVan; day <= rTot; day = day.addDays(1))
                gedekt.insert(day.toJulianDay());
            // Without hours on a replaced assignment there is nothing to compare, and a reversed
            // period means the replacement lies wholly outside the clipped interruption. In the
            // first case its days have already been marked as covered.
            if (r.value(3).isNull() || rVan > rTot)
                continue;
            const double teVervangen = r.value(3).toLongLong() / cRaw;
            const double vervangen = r.value(2).toLongLong() / cRaw;
            // Each replacement is compared on its own with the assignment it replaces. 6 hours
            // against 10 leaves a row with 4 hours not replaced; equal or more hours leave none.
            if (vervangen >= teVervangen)
                continue;
            deels.append({{S("J_INTEGER1"), o.ID},
                          {S("J_LONGTEXT1"), r.value(4).toString().left(80)},
                          {S("J_LONGTEXT2"), r.value(5).toString().left(80)},
                          {S("J_LONGTEXT3"), r.value(6).toString().left(80)},
                          {S("J_SHORTTEXT1"), r.value(7).toString().left(10)},
                          {S("J_SHORTTEXT2"), r.value(8).toString().left(10)},
                          {S("J_DATE1"), rVan},
                          {S("J_DATE2"), rTot},
                          {S("J_FLOAT1"), teVervangen},
                          {S("J_FLOAT2"), vervangen},
                          {S("J_FLOAT3"), teVervangen - vervangen}});
        }
        // The periods without replacement, one a line, and their weekdays.
        QStringList periodes;
        int dagen = 0;
        // Invalid while no uncovered period is open; it doubles as the flag that the loop below
        // tests.
        QDate begin;
        // Runs one day past tot. That extra day is never open, so it closes a period lasting until
        // the end. For days 1 to 10 with 4 to 6 covered, day 4 closes 1 - 3 and day 11 closes 7 -
        // 10; without the extra day the second would be lost.
        for (QDate day = van; day <= tot.addDays(1); day = day.addDays(1)) {
            const bool open = day <= tot && !gedekt.contains(day.toJulianDay());
            if (open) {
                if (!begin.isValid())
                    begin = day;
                // Weekend days belong to the printed period but not to the count, so a period from
                // Friday to Monday adds 2.
                if (day.dayOfWeek() <= 5)
                    ++dagen;
            } else if (begin.isValid()) {
                // The current day is the first one no longer uncovered, so the period ended the
                // day before. A period of one day is printed as a single date.
                const QDate einde = day.addDays(-1);
                periodes << (begin == einde ? Dmy(begin) : Dmy(begin) + S(" - ") + Dmy(einde));
                begin = QDate();
            }
        }
        // Fully replaced interruptions are left out. So is one whose uncovered days all fall in a
        // weekend, unless a replacement with too few hours keeps it in the list.
        if (dagen == 0 && deels.isEmpty())
            continue;
        session.InsertJobRow(JobNietVervangenDOs, jobID, 0,
                             {{S("J_INTEGER1"), o.ID},
                              {S("J_INTEGER2"), o.PSID},
                              {S("J_INTEGER3"), o.CodeID},
                              {S("J_INTEGER4"), dagen},
                              {S("J_LONGTEXT1"), o.Naam.left(80)},
                              {S("J_LONGTEXT2"), o.Voornaam.left(80)},
                              {S("J_MEMO"), periodes.join(QChar('\n'))},
                              {S("J_TEXT1"), o.Code.left(50)},
                              {S("J_DATE1"), o.Van},
                              {S("J_DATE2"), o.Tot}});
        // These rows carry the interruption's id in J_INTEGER1, the same value as the main row,
        // which is what ties them together.
        for (const TParamValues& row : std::as_const(deels))
            session.InsertJobRow(JobNietVervangenDOs, jobID, 3, row);
    }
    return TJobResult{};
}

// --- 363: socio-economic counts of an institution

void RequireSESRight(TEmbeddedSession& session)
{
    // Either right is enough. The first is tested as a bit without raising, so that a user who
    // only has the second still gets through; RequireRight then decides.
    if (session.UserRights(S("TBeleidsInformatieSOSESparamForm")) & urRead)
        return;
    session.RequireRight(S("TBeleidsInformatieBOSESparamForm"), urRead);
}

// Shared by Prepare and Execute, so both read institution and date in the same way and Execute
// looks for the very key that Prepare stored.
std::pair<int, QDate> SESData(const QVariant& jobData)
{
    const QVariantList data = jobData.toList();
    if (data.size() != 2)
        RaiseBadJobData(JobSESParameters);
    return {JobInt(data, 0, JobSESParameters), DataDate(data, 1, JobSESParameters)};
}

// Stores its result per institution and date, not per job, which is why the job id is unused.
void PrepareSES(TEmbeddedSession& session, int, const QVariant& jobData)
{
    RequireSESRight(session);
    // Plain variables: the lambda below captures them, which clang before
    // version 16 does not allow for a structured binding.
    const auto ses = SESData(jobData);
    const auto is = ses.first;
    const auto datum = ses.second;
    // The main structure of the school goes before the institution's own, which only serves when
    // the school has none.
    QSqlQuery h = session.Exec(S("SELECT COALESCE(HS.P_CODE, IS_HOOFDSTRUCTUUR) FROM INSTELLING "
                                 "LEFT JOIN SCHOOL ON SC_ID = IS_SCHOOL_FK "
                                 "LEFT JOIN PARMTAB HS ON HS.P_ID = SC_HOOFDSTRUCTUUR_FKP "
                                 "WHERE IS_ID = :IS"),
                               {{S("IS"), is}});
    // Raised before the delete below, so an unknown institution leaves SESBEREKENING untouched.
    if (!h.next())
        RaiseBadJobData(JobSESParameters);
    const QString hoofdstructuur = h.value(0).toString().trimmed();
    const bool basis = hoofdstructuur.startsWith(QChar('1')) || hoofdstructuur.startsWith(QChar('2'));
    // Nursery pupils turn six after the calendar year in which the school
    // year starts.
    const int startjaar = datum.month() >= 9 ? datum.year() : datum.year() - 1;

    // Removes the institution's records for every date, so only the last prepared date can be
    // executed afterwards.
    session.Exec(S("DELETE FROM SESBEREKENING WHERE SB_INSTELLING_FK = :IS"), {{S("IS"), is}});
    // The order matters: within a pupil the placement that began last comes first, and the loop
    // keeps only that one. The left join on LEERLINGSES lets pupils without indicators count in
    // the totals.
    QSqlQuery q = session.Exec(
        S("SELECT LL_ID, LL_GEBOORTEDATUM, KG_ID, LSE_OPLMOEDERLAAG, LSE_NIETNEDERLANDS, LSE_SCHOOLTOELAGE "
          "FROM LOOPBAAN "
          "JOIN INUIT ON IU_ID = LB_INUIT_FK "
          "JOIN LEERLING ON LL_ID = IU_LEERLING_FK "
          "JOIN KLASGROEP ON KG_ID = LB_KLASGROEP_FK "
          "JOIN KLAS ON KL_ID = KG_KLAS_FK "
          "LEFT JOIN LEERLINGSES ON LSE_LEERLING_FK = LL_ID "
          "WHERE KL_INSTELLING_FK = :IS AND LB_VAN <= :DATUM AND LB_TOT >= :DATUM "
          "ORDER BY LL_ID, LB_VAN DESC, LB_ID DESC"),
        {{S("IS"), is}, {S("DATUM"), datum}});
    QSet<int> geteld;
    const auto insert = [&](int type, int leerling, const QVariant& klasgroep) {
        session.Exec(S("INSERT INTO SESBEREKENING (SB_ID, SB_INSTELLING_FK, SB_DATUM, SB_TYPERECORD, "
                       "SB_LEERLING_FK, SB_KLASGROEP_FK) VALUES (:ID, :IS, :DATUM, :TYPE, :LL, :KG)"),
                     {{S("ID"), session.NextGeneratorValue(S("GEN_SESBEREKENING"))},
                      {S("IS"), is},
                      {S("DATUM"), datum},
                      {S("TYPE"), type},
                      {S("LL"), leerling},
                      {S("KG"), klasgroep}});
    };
    while (q.next()) {
        const int leerling = q.value(0).toInt();
        if (geteld.contains(leerling))
            continue; // one class placement per pupil
        geteld.insert(leerling);
        const QDate geboren = DateOf(q.value(1));
        int niveau = 2; // secondary
        // With startjaar 2024 a pupil born in 2019 gives 2025 > 2024 and is level 0, while one
        // born in 2018 gives 2024 and is level 1. An unknown birth date also falls to level 1.
        if (basis)
            niveau = geboren.isValid() && geboren.year() + 6 > startjaar ? 0 : 1;
        // One record for the pupil as such, under the type of the level: 1, 2 or 13. The totals
        // are tallied from these records.
        insert(niveau == 0 ? 1 : niveau == 1 ? 2 : 13, leerling, q.value(2));
        // Only an exact "+" counts, so a null indicator adds nothing. Level 1 with indicator 1
        // gives 4 + 3 + 1 = 8; the results run from 4 to 12 and cannot collide with the pupil
        // types.
        for (int indicator = 0; indicator < 3; ++indicator)
            if (q.value(3 + indicator).toString() == S("+"))
                insert(4 + 3 * niveau + indicator, leerling, q.value(2));
    }
}

// Reads only what Prepare stored. When nothing is stored for this institution and date, the four
// summary rows are still written, with zeros.
TJobResult ExecuteSES(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    RequireSESRight(session);
    const auto [is, datum] = SESData(jobData);
    DeleteRows(session, JobSESParameters, jobID);

    QHash<int, int> aantal; // type record -> pupils
    QSqlQuery q = session.Exec(S("SELECT SB_TYPERECORD, LL_ID, LL_NAAM, LL_VOORNAAM, KL_CODE, KG_CODE "
                                 "FROM SESBEREKENING "
                                 "JOIN LEERLING ON LL_ID = SB_LEERLING_FK "
                                 "LEFT JOIN KLASGROEP ON KG_ID = SB_KLASGROEP_FK "
                                 "LEFT JOIN KLAS ON KL_ID = KG_KLAS_FK "
                                 "WHERE SB_INSTELLING_FK = :IS AND SB_DATUM = :DATUM "
                                 "ORDER BY SB_TYPERECORD, LL_NAAM, LL_VOORNAAM, LL_ID"),
                               {{S("IS"), is}, {S("DATUM"), datum}});
    while (q.next()) {
        const int type = q.value(0).toInt();
        ++aantal[type];
        // The types 1, 2 and 13 are only tallied. The types from 4 to 12 also get a row per pupil,
        // using the stored type as type record.
        if (type < 4 || type > 12)
            continue;
        session.InsertJobRow(JobSESParameters, jobID, type,
                             {{S("J_INTEGER1"), q.value(1)},
                              {S("J_LONGTEXT1"), q.value(2).toString().left(80)},
                              {S("J_LONGTEXT2"), q.value(3).toString().left(80)},
                              {S("J_SHORTTEXT1"), q.value(4).toString().left(10)},
                              {S("J_SHORTTEXT2"), q.value(5).toString().left(10)}});
    }
    // Describes one summary row as a combination of levels, so that a heading can cover more than
    // one.
    struct TKop
    {
        int Type;
        const char* Hoofding;
        QList<int> Niveaus; // 0 nursery, 1 primary, 2 secondary
    };
    // Type 3 is never stored by Prepare; it is summed here from levels 0 and 1. With 40 nursery
    // and 60 primary pupils its total is 100.
    const TKop koppen[] = {{1, "Kleuteronderwijs", {0}},
                           {2, "Lager onderwijs", {1}},
                           {3, "Basisonderwijs", {0, 1}},
                           {13, "Secundair onderwijs", {2}}};
    // Indexed by level and must match the types that PrepareSES writes for the pupils.
    const int niveauType[] = {1, 2, 13};
    for (const TKop& kop : koppen) {
        int tellingen[3] = {0, 0, 0};
        int totaal = 0;
        for (int niveau : kop.Niveaus) {
            // value() gives 0 for a type that did not occur, so a level without pupils needs no
            // special case.
            totaal += aantal.value(niveauType[niveau]);
            for (int indicator = 0; indicator < 3; ++indicator)
                tellingen[indicator] += aantal.value(4 + 3 * niveau + indicator);
        }
        session.InsertJobRow(JobSESParameters, jobID, kop.Type,
                             {{S("J_INTEGER1"), tellingen[0]},
                              {S("J_INTEGER2"), tellingen[1]},
                              {S("J_INTEGER3"), tellingen[2]},
                              {S("J_INTEGER4"), totaal},
                              {S("J_LONGTEXT1"), S(kop.Hoofding)}});
    }
    return TJobResult{};
}

} // namespace

namespace Beleidslijstjobs {

void RegisterBeleidslijstJobs(TEmbeddedServer& server)
{
    // Clean leaves the job's rows in place; they go when Execute runs again for the same job id.
    const auto nothing = [](TEmbeddedSession&, int, const QVariant&) {};
    {
        server.RegisterJobHandler(JobOpvolgingVKA,
                                  {.Execute = &ExecuteOpvolgingVKA, .Clean = nothing, .RightsKey = S("*")});
    }
    {
        server.RegisterJobHandler(
            JobNietVervangenDOs,
            {.Execute = &ExecuteNietVervangenDOs, .Clean = nothing, .RightsKey = S("*")});
    }
    {
        // The only one of the three with a Prepare, since its Execute reads stored records instead
        // of computing them.
        server.RegisterJobHandler(
            JobSESParameters,
            {.Prepare = &PrepareSES, .Execute = &ExecuteSES, .Clean = nothing, .RightsKey = S("*")});
    }
}

} // namespace Beleidslijstjobs
