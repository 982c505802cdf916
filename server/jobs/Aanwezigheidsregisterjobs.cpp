/*
 * Builds one month's attendance register in AANWEZIGHEIDSREGISTER under a job id. Execute checks
 * its data, finds the document type of the wanted kind, deletes the job's earlier lines of that
 * month and kind, collects the pupils of the ticked classes, and then adds their half-day codes
 * and inserts the lines. The ticked classes are JOBDATA rows stored under the same job id, so the
 * class list must have been made and ticked under that id before this job runs. The registration
 * function couples Execute and a clean-up by job id to the job number.
 */
#include "Aanwezigheidsregisterjobs.h"

#include "Embeddedserver.h"
#include "comn/Qumoutils.h"
#include "jobs/Builtinjobs.h"
#include "rtl/Literal.h"

#include <QDate>
#include <QHash>
#include <QSqlQuery>

namespace Aanwezigheidsregisterjobs {

namespace {

// One register line in the making, first filled from the pupil query and then given its codes.
// AdmGroep stays a QVariant so that a null group is inserted as null and not as 0.
struct TLijn
{
    int LL = 0;
    int IU = 0;
    int Klas = 0;
    QString Groep;
    QVariant AdmGroep;
    QString Graad;
    // Maps a column name of the register, such as AR_DAY5NM, to the code for that half day; half
    // days without a record have no entry.
    QHash<QString, QString> Codes;
};

void Execute(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    const QVariantList data = jobData.toList();
    // The job id must be positive because it finds the ticked classes and marks the lines written.
    // Values after the third are accepted but not read.
    if (data.size() < 3 || jobID <= 0)
        Builtinjobs::RaiseBadJobData(JobAanwezigheidsregister);
    const QDate datum = Builtinjobs::DateOf(data.at(0));
    const int instelling = Builtinjobs::JobInt(data, 1, JobAanwezigheidsregister);
    const int soort = Builtinjobs::JobInt(data, 2, JobAanwezigheidsregister);
    if (!datum.isValid() || (soort != 0 && soort != 1))
        Builtinjobs::RaiseBadJobData(JobAanwezigheidsregister);
    const QString docType = soort == 0 ? S("AANREG") : S("VERREG");
    QVariant docID;
    {
        // MIN makes the query return one row even when no document type matches, with a null in
        // it. That is why the test below looks at docID for null and not at the result of next().
        QSqlQuery q = session.Exec(S("SELECT MIN(P_ID) FROM PARMTAB WHERE P_TYPE = 'DOCT' AND P_CODE = :CODE"),
                                   {{S("CODE"), docType}});
        if (q.next())
            docID = q.value(0);
    }
    if (docID.isNull())
        Qumoutils::RaiseServerError(S("Kan ID van document type \"%s\" niet vinden."), {docType});
    // Any day of the month will do as input: 17 February 2024 gives begin 1 February, and one
    // month further less a day gives einde 29 February.
    const QDate begin(datum.year(), datum.month(), 1);
    const QDate einde = begin.addMonths(1).addDays(-1);
    // The old lines go only after the data and the document type have been checked, so a refused
    // run leaves them as they were. Lines of the job for another month or the other kind stay.
    session.Exec(S("DELETE FROM AANWEZIGHEIDSREGISTER WHERE AR_JOBID = :JOBID AND AR_DOCTYPE_FK = :DOC "
                   "AND AR_YEAR = :JAAR AND AR_MONTH = :MAAND"),
                 {{S("JOBID"), jobID}, {S("DOC"), docID}, {S("JAAR"), begin.year()}, {S("MAAND"), begin.month()}});

    // The pupils of the ticked classes of the institution in the month.
    QList<TLijn> lijnen;
    {
        // A career row counts when it overlaps the month, even by one day. Because the grouping
        // includes class group, administrative group and grade, a pupil who changes one of these
        // within a class during the month comes back as several rows.
        QSqlQuery q = session.Exec(
            S("SELECT LB_INUIT_FK, IU_LEERLING_FK, KL_ID, KG_CODE, LB_ADMGROEP_FK, LB_GRAADCODE, MIN(LB_KLASNUMMER), "
              "       MIN(LL_NAAM), MIN(LL_VOORNAAM), MIN(KL_CODE) "
              "FROM JOBDATA "
              "JOIN KLAS ON KL_ID = J_INTEGER1 AND KL_INSTELLING_FK = :IS_ID "
              "JOIN KLASGROEP ON KG_KLAS_FK = KL_ID "
              "JOIN LOOPBAAN ON LB_KLASGROEP_FK = KG_ID AND LB_VAN <= :EINDE AND LB_TOT >= :BEGIN "
              "JOIN INUIT ON IU_ID = LB_INUIT_FK "
              "JOIN LEERLING ON LL_ID = IU_LEERLING_FK "
              "WHERE J_JOBTYPE = :KLASSEN AND J_JOBID = :JOBID AND J_BOOLEAN1 = '+' "
              "GROUP BY LB_INUIT_FK, IU_LEERLING_FK, KL_ID, KG_CODE, LB_ADMGROEP_FK, LB_GRAADCODE "
              "ORDER BY MIN(KL_CODE), MIN(LB_KLASNUMMER), MIN(LL_NAAM), MIN(LL_VOORNAAM), LB_INUIT_FK"),
            {{S("IS_ID"), instelling},
             {S("BEGIN"), begin},
             {S("EINDE"), einde},
             {S("KLASSEN"), Builtinjobs::JobKlasSelectielijst},
             {S("JOBID"), jobID}});
        while (q.next()) {
            // One line per enrolment and class.
            bool dubbel = false;
            // The first row in the query's order wins, so group and grade come from the row with
            // the lowest class number. An enrolment that was in two ticked classes keeps a line in
            // each.
            for (const TLijn& l : std::as_const(lijnen))
                dubbel = dubbel || (l.IU == q.value(0).toInt() && l.Klas == q.value(2).toInt());
            if (dubbel)
                continue;
            TLijn lijn;
            lijn.IU = q.value(0).toInt();
            lijn.LL = q.value(1).toInt();
            lijn.Klas = q.value(2).toInt();
            lijn.Groep = q.value(3).toString();
            lijn.AdmGroep = q.value(4);
            lijn.Graad = q.value(5).toString();
            lijnen << lijn;
        }
    }
    // A column name cannot be a bound parameter, so it is put into the SQL text; it can only be
    // one of these two literals.
    const QString codeVeld = soort == 0 ? S("LAF_CODEEIGEN") : S("LAF_CODE");
    for (TLijn& lijn : lijnen) {
        QSqlQuery q = session.Exec(S("SELECT LAF_DATUM, LAF_DAGDEEL, %1 FROM LEERLINGAFWEZIGHEID "
                                     "WHERE LAF_INUIT_FK = :IU_ID AND LAF_DATUM >= :BEGIN AND LAF_DATUM <= :EINDE")
                                       .arg(codeVeld),
                                   {{S("IU_ID"), lijn.IU}, {S("BEGIN"), begin}, {S("EINDE"), einde}});
        while (q.next()) {
            const QDate dag = Builtinjobs::DateOf(q.value(0));
            if (!dag.isValid())
                continue;
            // Only "N" gives the NM column; any other value falls under VM. A record of 5 March
            // with "N" lands in AR_DAY5NM, without a leading zero. A second record for the same
            // half day replaces the first.
            const QString half = q.value(1).toString() == QLatin1String("N") ? S("NM") : S("VM");
            lijn.Codes.insert(S("AR_DAY%1%2").arg(dag.day()).arg(half), q.value(2).toString().trimmed());
        }
    }

    int klas = -1;
    int nummer = 0;
    // Numbering restarts whenever the class differs from that of the previous line, so it relies
    // on the query's order keeping the lines of a class together.
    for (const TLijn& lijn : std::as_const(lijnen)) {
        if (lijn.Klas != klas) {
            klas = lijn.Klas;
            nummer = 0;
        }
        ++nummer;
        TParamValues velden{{S("AR_ID"), session.NextGeneratorValue(S("GEN_AANWEZIGHEIDSREGISTER"))},
                            {S("AR_JOBID"), jobID},
                            {S("AR_DOCTYPE_FK"), docID},
                            {S("AR_LEERLING_FK"), lijn.LL},
                            {S("AR_INUIT_FK"), lijn.IU},
                            {S("AR_KLAS_FK"), lijn.Klas},
                            {S("AR_YEAR"), begin.year()},
                            {S("AR_MONTH"), begin.month()},
                            {S("AR_PAGINANUMMER"), (nummer - 1) / LijnenPerPagina + 1},
                            {S("AR_LIJNNUMMER"), (nummer - 1) % LijnenPerPagina + 1},
                            {S("AR_KLASGROEP"), lijn.Groep},
                            {S("AR_ADMGROEP_FK"), lijn.AdmGroep},
                            {S("AR_GRAAD"), lijn.Graad}};
        QStringList kolommen;
        QStringList waarden;
        for (const TParamValue& veld : std::as_const(velden)) {
            kolommen << veld.Name;
            waarden << QLatin1Char(':') + veld.Name;
        }
        // Columns, placeholders and values must grow together, since each placeholder is the
        // column name with a colon. Half days without a record are left out of the INSERT
        // altogether.
        for (auto it = lijn.Codes.cbegin(); it != lijn.Codes.cend(); ++it) {
            velden.append(TParamValue{it.key(), it.value()});
            kolommen << it.key();
            waarden << QLatin1Char(':') + it.key();
        }
        session.Exec(S("INSERT INTO AANWEZIGHEIDSREGISTER (%1) VALUES (%2)")
                         .arg(kolommen.join(QLatin1String(", ")), waarden.join(QLatin1String(", "))),
                     velden);
    }
}

} // namespace

void RegisterAanwezigheidsregisterJobs(TEmbeddedServer& server)
{
    TServerJobHandler handler;
    handler.Execute = [](TEmbeddedSession& session, int jobID, const QVariant& jobData) {
        Execute(session, jobID, jobData);
        return TJobResult{};
    };
    // Wider than the delete in Execute: this removes the job's lines of every month and both
    // kinds.
    handler.Clean = [](TEmbeddedSession& session, int jobID, const QVariant&) {
        session.Exec(S("DELETE FROM AANWEZIGHEIDSREGISTER WHERE AR_JOBID = :JOBID"), {{S("JOBID"), jobID}});
    };
    handler.RightsKey = S("TAfwezigheidsRegisterForm");
    server.RegisterJobHandler(JobAanwezigheidsregister, std::move(handler));
}

} // namespace Aanwezigheidsregisterjobs
