/*
 * Lists the pupils of the ticked classes who were absent in a period, with the number of days and
 * absences for each. Prepare does all the work: it clears the job's earlier list, reads absences
 * with one query, merges the rows per class and enrolment in memory and then writes one job row
 * for each. Its input, the ticked classes, and its output are both in JOBDATA under the same job
 * id and differ in job type, so the class list must exist first. The Prepare and Execute steps of
 * the job both run this function, and each run replaces the list.
 */
#include "Afwezigheidsnotajobs.h"

#include "Embeddedserver.h"
#include "jobs/Builtinjobs.h"
#include "rtl/Literal.h"

#include <QDate>

#include <algorithm>
#include <QMap>
#include <QSet>
#include <QSqlQuery>

namespace Afwezigheidsnotajobs {

namespace {

// Text is handled apart because QVariant::toBool takes any string other than empty, "0" and
// "false" as true, so a "-" would count as true. Here only "+", "1" and "true" in any case do.
bool Waar(const QVariant& value)
{
    if (value.metaType().id() == QMetaType::QString)
        return value.toString() == QLatin1String("+") || value.toString().compare(S("true"), Qt::CaseInsensitive) == 0
               || value.toString() == QLatin1String("1");
    return value.toBool();
}

// Gathers what the query's rows say about one enrolment in one class.
struct TLeerling
{
    int IU = 0;
    int LL = 0;
    QString Klas;
    QString Groep;
    QVariant Nummer;
    QString Naam;
    QString Voornaam;
    // A set, so overlapping absences count a day once: 3 to 5 March and 5 to 6 March make 4 days
    // and 2 absences.
    QSet<QDate> Dagen;
    // Absence ids, also as a set, because one absence comes back several times when the pupil has
    // more than one career row in the class.
    QSet<int> Afwezigheden;
    QDate Eerste;
    QDate Laatste;
};

void Prepare(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    const QVariantList data = jobData.toList();
    if (data.size() < 3)
        Builtinjobs::RaiseBadJobData(JobLeerlingenMetAfwezigheden);
    const bool teLaat = Waar(data.at(0));
    const QDate van = Builtinjobs::DateOf(data.at(1));
    const QDate tot = Builtinjobs::DateOf(data.at(2));
    // A period of a single day, with equal dates, is allowed.
    if (!van.isValid() || !tot.isValid() || tot < van || jobID <= 0)
        Builtinjobs::RaiseBadJobData(JobLeerlingenMetAfwezigheden);
    // Clears under this job's own type. The class list has the same job id under another type and
    // must survive, as the query below reads it.
    Builtinjobs::ClearJobRows(session, JobLeerlingenMetAfwezigheden, jobID);

    // Every dated absence of a pupil in a ticked class, in the part of the
    // period the pupil was in that class.
    QMap<QString, TLeerling> leerlingen;
    // The three periods (asked, career row, absence) must overlap pair by pair. ABSENTIECODE is
    // left joined and a null AC_ZEROZU is tested for by name, because a comparison with null would
    // drop those absences when late arrivals are left out.
    QSqlQuery q = session.Exec(
        S("SELECT IU_ID, LL_ID, KL_CODE, KG_CODE, LB_KLASNUMMER, LL_NAAM, LL_VOORNAAM, LB_VAN, LB_TOT, "
          "       AF_ID, AF_VAN, AF_TOT "
          "FROM JOBDATA "
          "JOIN KLAS ON KL_ID = J_INTEGER1 "
          "JOIN KLASGROEP ON KG_KLAS_FK = KL_ID "
          "JOIN LOOPBAAN ON LB_KLASGROEP_FK = KG_ID AND LB_VAN <= :TOT AND LB_TOT >= :VAN "
          "JOIN INUIT ON IU_ID = LB_INUIT_FK "
          "JOIN LEERLING ON LL_ID = IU_LEERLING_FK "
          "JOIN AFWEZIGHEID ON AF_INUIT_FK = IU_ID AND AF_VAN <= :TOT AND AF_TOT >= :VAN "
          "     AND AF_VAN <= LB_TOT AND AF_TOT >= LB_VAN AND AF_VANWEEKDAG = 0 AND AF_CODE_FKP IS NOT NULL "
          "LEFT JOIN ABSENTIECODE ON AC_ID = AF_CODE_FKP "
          "WHERE J_JOBTYPE = :KLASSEN AND J_JOBID = :JOBID AND J_BOOLEAN1 = '+' "
          "  AND (:TELAAT = 1 OR AC_ZEROZU IS NULL OR AC_ZEROZU <> :LAAT) "
          "ORDER BY KL_CODE, LL_NAAM, LL_VOORNAAM, IU_ID, AF_VAN"),
        {{S("VAN"), van},
         {S("TOT"), tot},
         {S("KLASSEN"), Builtinjobs::JobKlasSelectielijst},
         {S("JOBID"), jobID},
         {S("TELAAT"), teLaat ? 1 : 0},
         {S("LAAT"), S(LateArrivalCode)}});
    // Keeps the query's order of class and name for the output, since the map itself sorts by key.
    QStringList volgorde;
    while (q.next()) {
        // Class code and enrolment together, so a pupil who moved from one ticked class to another
        // gets a row in each. The separator keeps "1A" with 23 apart from "1A2" with 3.
        const QString sleutel = q.value(2).toString() + QLatin1Char('\x1f') + q.value(0).toString();
        if (!leerlingen.contains(sleutel))
            volgorde << sleutel;
        TLeerling& l = leerlingen[sleutel];
        // Set again for each row, so group and number are those of the last row read for the key.
        l.IU = q.value(0).toInt();
        l.LL = q.value(1).toInt();
        l.Klas = q.value(2).toString();
        l.Groep = q.value(3).toString();
        l.Nummer = q.value(4);
        l.Naam = q.value(5).toString();
        l.Voornaam = q.value(6).toString();
        // Cuts the absence to the asked period and the time in the class: for March, a pupil in
        // the class from 10 March and absent from 8 to 12 March counts 10 to 12 March, three days.
        const QDate begin = std::max({van, Builtinjobs::DateOf(q.value(7)), Builtinjobs::DateOf(q.value(10))});
        const QDate einde = std::min({tot, Builtinjobs::DateOf(q.value(8)), Builtinjobs::DateOf(q.value(11))});
        // The query already ensures a common day, so this mainly stops dates that cannot be read
        // from reaching the day loop.
        if (!begin.isValid() || !einde.isValid() || einde < begin)
            continue;
        l.Afwezigheden.insert(q.value(9).toInt());
        for (QDate dag = begin; dag <= einde; dag = dag.addDays(1))
            l.Dagen.insert(dag);
        if (!l.Eerste.isValid() || begin < l.Eerste)
            l.Eerste = begin;
        if (!l.Laatste.isValid() || einde > l.Laatste)
            l.Laatste = einde;
    }
    for (const QString& sleutel : std::as_const(volgorde)) {
        const TLeerling& l = leerlingen[sleutel];
        // A pupil whose rows were all skipped above still has an entry in the map, but gets no job
        // row.
        if (l.Afwezigheden.isEmpty())
            continue;
        session.InsertJobRow(JobLeerlingenMetAfwezigheden, jobID, RecordLeerling,
                             {{S("J_BOOLEAN1"), S("+")},
                              {S("J_SHORTTEXT1"), l.Klas},
                              {S("J_SHORTTEXT2"), l.Groep},
                              {S("J_INTEGER2"), l.Nummer},
                              {S("J_TEXT1"), l.Naam},
                              {S("J_TEXT2"), l.Voornaam},
                              {S("J_INTEGER3"), int(l.Dagen.size())},
                              {S("J_INTEGER4"), int(l.Afwezigheden.size())},
                              {S("J_DATE1"), l.Eerste},
                              {S("J_DATE2"), l.Laatste},
                              {S("J_INTEGER5"), l.LL},
                              {S("J_INTEGER6"), l.IU}});
    }
}

} // namespace

void RegisterAfwezigheidsnotaJobs(TEmbeddedServer& server)
{
    TServerJobHandler leerlingen;
    leerlingen.Prepare = &Prepare;
    leerlingen.Execute = [](TEmbeddedSession& session, int jobID, const QVariant& jobData) {
        Prepare(session, jobID, jobData);
        return TJobResult{};
    };
    // Deletes nothing; the rows are cleared at the start of the next run, in Prepare.
    leerlingen.Clean = [](TEmbeddedSession&, int, const QVariant&) {};
    leerlingen.RightsKey = S("TAfwNotaOudersForm");
    server.RegisterJobHandler(JobLeerlingenMetAfwezigheden, std::move(leerlingen));
}

} // namespace Afwezigheidsnotajobs
