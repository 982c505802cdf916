/*
 * Converts the registrations of one lesson hour into absence codes on half a day, in two steps
 * that meet in the JOBDATA table. Prepare writes a ticked row per class with attendance; Execute
 * reads back the classes that are still ticked and passes each late or absent pupil to
 * OverwriteHalf. Without any rows for the job, Execute calls Prepare itself. Both steps read their
 * input through ReadJobData, so the same checks and the same default date apply to each.
 */
#include "attendance/Lesuuraanwezigheidjobs.h"

#include "attendance/Afwezigheidsjobs.h"
#include "attendance/Afwezigheidskalender.h"
#include "rtl/Literal.h"

#include "Embeddedserver.h"
#include "comn/Qumoutils.h"
#include "types/Dbchecks.h"

#include <QSqlQuery>
#include <QStringList>
#include <QVariantList>

using Qumoutils::RaiseServerError;

namespace {

using namespace Lesuuraanwezigheidjobs;

constexpr auto cRightsKey = "TAanwezig2AfwezigForm";

// The defaults lie outside the ranges ReadJobData accepts, so a member left unfilled cannot pass
// its check.
struct TJobData
{
    int ISID = -1;
    QDate Datum;
    int Dagdeel = 0;
    int Lesuur = 0;
    int CodeTeLaat = 0;
    int CodeAfwezig = 0;
};

// Called separately by Prepare and by Execute. A date left open is filled in anew at each call and
// is not stored with the prepared rows.
TJobData ReadJobData(TEmbeddedSession& session, const QVariant& jobData)
{
    const QVariantList data = jobData.toList();
    TJobData result;
    // Must come before the at() calls, which need a valid index.
    if (data.size() < 6)
        RaiseServerError(S("Ongeldige gegevens voor het omzetten van de aanwezigheden."));
    result.ISID = data.at(0).toInt();
    result.Datum = Afwezigheidskalender::AsDate(data.at(1));
    // A scheduled run leaves the date to the day it runs.
    if (!result.Datum.isValid() || result.Datum.year() < 1900)
        result.Datum = session.GetServerDateTime().date();
    result.Dagdeel = data.at(2).toInt();
    result.Lesuur = data.at(3).toInt();
    result.CodeTeLaat = data.at(4).toInt();
    result.CodeAfwezig = data.at(5).toInt();
    // toInt() gives 0 for null or for text that is no number, and 0 is outside each of these
    // ranges, so such input is refused as well.
    if (result.ISID <= 0 || (result.Dagdeel != 1 && result.Dagdeel != 2) || result.Lesuur < 1 || result.Lesuur > 8
        || result.CodeTeLaat <= 0 || result.CodeAfwezig <= 0)
        RaiseServerError(S("Ongeldige gegevens voor het omzetten van de aanwezigheden."));
    return result;
}

// Gives -1 when no school year covers the date. Prepare then looks for classes of school year -1
// and writes no rows if there are none.
int SchooljaarID(TEmbeddedSession& session, const QDate& datum)
{
    QSqlQuery q = session.Exec(S("SELECT SJ_ID FROM SCHOOLJAAR WHERE SJ_GELDIGVAN <= :DATUM AND SJ_GELDIGTOT >= :DATUM"),
                               {{S("DATUM"), datum}});
    return q.next() ? q.value(0).toInt() : -1;
}

void Prepare(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    const TJobData data = ReadJobData(session, jobData);
    // The LEFT JOIN keeps classes without a location. Their VP_ID stays a null QVariant up to the
    // job row instead of becoming 0.
    QSqlQuery q = session.Exec(
        S("SELECT KL_ID, KL_CODE, VP_ID, VP_NAAM FROM KLAS LEFT JOIN VESTIGINGSPLAATS ON VP_ID = KL_VESTIGINGSPLAATS_FK "
          "WHERE KL_INSTELLING_FK = :IS_ID AND KL_SCHOOLJAAR_FK = :SJ_ID AND EXISTS (SELECT 1 FROM LESUURAANWEZIGHEID "
          "WHERE LUA_KLAS_FK = KL_ID AND LUA_DATUM = :DATUM AND LUA_LESUUR = :LESUUR) ORDER BY KL_CODE, KL_ID"),
        {{S("IS_ID"), data.ISID},
         {S("SJ_ID"), SchooljaarID(session, data.Datum)},
         {S("DATUM"), data.Datum},
         {S("LESUUR"), data.Lesuur}});
    struct TKlas
    {
        int ID;
        QString Code;
        QVariant VPID;
        QString VPNaam;
    };
    QList<TKlas> klassen;
    while (q.next())
        klassen.append({q.value(0).toInt(), q.value(1).toString(), q.value(2), q.value(3).toString()});
    // The classes are read completely and the query is closed before the loop runs three more
    // queries and an insert per class on the same session.
    q.finish();
    for (const TKlas& klas : klassen) {
        QStringList leerkrachten;
        // The inner join on PERSONEEL passes over registrations without a known teacher; a class
        // with no other registrations gets an empty text.
        QSqlQuery l = session.Exec(
            S("SELECT DISTINCT PS_NAAM, PS_VOORNAAM FROM LESUURAANWEZIGHEID JOIN PERSONEEL ON PS_ID = LUA_LEERKRACHT_FK "
              "WHERE LUA_KLAS_FK = :KL_ID AND LUA_DATUM = :DATUM AND LUA_LESUUR = :LESUUR ORDER BY PS_NAAM, PS_VOORNAAM"),
            {{S("KL_ID"), klas.ID}, {S("DATUM"), data.Datum}, {S("LESUUR"), data.Lesuur}});
        while (l.next())
            leerkrachten << (l.value(0).toString() + QLatin1Char(' ') + l.value(1).toString()).trimmed();
        // Counts pupils, not rows, since one pupil may have more than one registration in the
        // hour.
        QSqlQuery n = session.Exec(
            S("SELECT COUNT(DISTINCT LUA_INUIT_FK) FROM LESUURAANWEZIGHEID WHERE LUA_KLAS_FK = :KL_ID "
              "AND LUA_DATUM = :DATUM AND LUA_LESUUR = :LESUUR"),
            {{S("KL_ID"), klas.ID}, {S("DATUM"), data.Datum}, {S("LESUUR"), data.Lesuur}});
        const int ingevuld = n.next() ? n.value(0).toInt() : 0;
        // This total comes from the career lines and the count above from the registrations. A
        // registered pupil without a line on the date is in the first number but not in the
        // second, so "21 van 20" is possible.
        QSqlQuery t = session.Exec(
            S("SELECT COUNT(DISTINCT LB_INUIT_FK) FROM LOOPBAAN JOIN KLASGROEP ON KG_ID = LB_KLASGROEP_FK "
              "WHERE KG_KLAS_FK = :KL_ID AND LB_VAN <= :DATUM AND LB_TOT >= :DATUM"),
            {{S("KL_ID"), klas.ID}, {S("DATUM"), data.Datum}});
        const int totaal = t.next() ? t.value(0).toInt() : 0;
        // Record type 0 and "+" are the values Execute selects on, so a new row counts as chosen
        // until it is unticked. The teachers' names are cut to 255 characters.
        session.InsertJobRow(JobAanwezighedenNaarAfwezigheden, jobID, 0,
                             {{S("J_BOOLEAN1"), S("+")},
                              {S("J_INTEGER1"), klas.ID},
                              {S("J_TEXT1"), klas.Code},
                              {S("J_INTEGER2"), klas.VPID},
                              {S("J_TEXT2"), klas.VPNaam},
                              {S("J_EXTRALONGTEXT1"), leerkrachten.join(S(", ")).left(255)},
                              {S("J_LONGTEXT2"), S("%1 van %2").arg(ingevuld).arg(totaal)}});
    }
}

TJobResult Execute(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    const TJobData data = ReadJobData(session, jobData);
    // A lambda because the same selection is read again after Execute has called Prepare itself.
    const auto gekozen = [&] {
        QList<int> klassen;
        QSqlQuery q = session.Exec(S("SELECT J_INTEGER1 FROM JOBDATA WHERE J_JOBID = :JOBID AND J_JOBTYPE = :JOBTYPE "
                                     "AND J_TYPERECORD = 0 AND J_BOOLEAN1 = '+' ORDER BY J_ID"),
                                   {{S("JOBID"), jobID}, {S("JOBTYPE"), JobAanwezighedenNaarAfwezigheden}});
        while (q.next())
            klassen.append(q.value(0).toInt());
        return klassen;
    };
    QList<int> klassen = gekozen();
    // An empty choice has two meanings. If the job has rows but none is ticked, the user chose
    // nothing and nothing may be converted; if it has no rows at all, it was never prepared and
    // that happens now.
    if (klassen.isEmpty()) {
        QSqlQuery any = session.Exec(S("SELECT 1 FROM JOBDATA WHERE J_JOBID = :JOBID AND J_JOBTYPE = :JOBTYPE"),
                                     {{S("JOBID"), jobID}, {S("JOBTYPE"), JobAanwezighedenNaarAfwezigheden}});
        const bool prepared = any.next();
        // Closed before Prepare inserts into the table this query reads.
        any.finish();
        if (!prepared) {
            Prepare(session, jobID, jobData);
            klassen = gekozen();
        }
    }
    for (int klas : klassen) {
        // The class ids come from job rows, so the institution is tested again here. DISTINCT
        // folds equal registrations of one pupil into one.
        QSqlQuery q = session.Exec(
            S("SELECT DISTINCT LUA_INUIT_FK, LUA_STATUS FROM LESUURAANWEZIGHEID JOIN KLAS ON KL_ID = LUA_KLAS_FK "
              "WHERE LUA_KLAS_FK = :KL_ID AND KL_INSTELLING_FK = :IS_ID AND LUA_DATUM = :DATUM "
              "AND LUA_LESUUR = :LESUUR AND LUA_STATUS IN ('L', '-') AND EXISTS (SELECT 1 FROM LOOPBAAN "
              "JOIN KLASGROEP ON KG_ID = LB_KLASGROEP_FK WHERE LB_INUIT_FK = LUA_INUIT_FK AND KG_KLAS_FK = LUA_KLAS_FK "
              "AND LB_VAN <= :DATUM AND LB_TOT >= :DATUM) ORDER BY LUA_INUIT_FK"),
            {{S("KL_ID"), klas}, {S("IS_ID"), data.ISID}, {S("DATUM"), data.Datum}, {S("LESUUR"), data.Lesuur}});
        // The query lets through just 'L' and '-', so false in the second member means absent.
        QList<QPair<int, bool>> leerlingen;
        while (q.next())
            leerlingen.append({q.value(0).toInt(), q.value(1).toString() == QLatin1String("L")});
        q.finish();
        // With late code 12 and absent code 15, a pupil registered "L" gets 12 on the chosen half
        // and one registered "-" gets 15.
        for (const auto& [iuID, teLaat] : leerlingen)
            Afwezigheidsjobs::OverwriteHalf(session, iuID, data.ISID, data.Datum, data.Dagdeel,
                                            teLaat ? data.CodeTeLaat : data.CodeAfwezig, QVariant());
    }
    return {};
}

} // namespace

namespace Lesuuraanwezigheidjobs {

void RegisterLesuuraanwezigheidJobs(TEmbeddedServer& server)
{
    // The job keeps no state outside its JOBDATA rows, so Clean has nothing to do here.
    server.RegisterJobHandler(JobAanwezighedenNaarAfwezigheden,
                              {
                                  .Prepare = &Prepare,
                                  .Execute = &Execute,
                                  .Clean = [](TEmbeddedSession&, int, const QVariant&) {},
                                  .RightsKey = S(cRightsKey),
                              });
}

} // namespace Lesuuraanwezigheidjobs
