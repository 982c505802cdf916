/*
 * Lets a user edit the account numbers of staff for one book through job rows. Prepare writes a
 * row per person with the current number, and Execute replaces the stored numbers by what the rows
 * then contain. Clean removes the rows. Both main steps check the edit right themselves, as the
 * job is registered with the rights key "*".
 */
#include "jobs/Domicilnrjobs.h"

#include "Embeddedserver.h"
#include "jobs/Builtinjobs.h"
#include "rtl/Literal.h"

#include <QSqlQuery>
#include <QVariantList>

namespace {

using Domicilnrjobs::JobDomicilNr;
using Domicilnrjobs::TypeRecordPersoneel;

// Returns the book at index 0 and, when a pointer is given, the target group at index 1. The list
// must have exactly four entries.
int Boek(const QVariant& jobData, int* doelgroep = nullptr)
{
    const QVariantList data = jobData.toList();
    if (data.size() != 4)
        Builtinjobs::RaiseBadJobData(JobDomicilNr);
    if (doelgroep)
        *doelgroep = Builtinjobs::JobInt(data, 1, JobDomicilNr);
    return Builtinjobs::JobInt(data, 0, JobDomicilNr);
}

// Also called by Prepare, so that preparing again does not double the rows.
void Clean(TEmbeddedSession& session, int jobID, const QVariant&)
{
    Builtinjobs::ClearJobRows(session, JobDomicilNr, jobID);
}

void Prepare(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    session.RequireRight(S(Domicilnrjobs::Rights), urEdit);
    int doelgroep = -1;
    const int boek = Boek(jobData, &doelgroep);
    Clean(session, jobID, jobData);
    // A target group of -1 selects all staff. MAX gives one number per person even if several are
    // stored, and NULL if there is none, so people without a number still get a row to fill in.
    QSqlQuery q = session.Exec(
        S("SELECT PS_ID, (SELECT MAX(DI_ACCOUNT) FROM DOMICILIERINGNR WHERE DI_IDEN_FK = PS_ID AND DI_DETAILBOEK_FK = :DB_ID) "
          "FROM PERSONEEL "
          "WHERE :GR_ID = -1 OR PS_ID IN (SELECT PGL_PERSONEEL_FK FROM PERSGROEPLID "
          "                               JOIN DOELGROEPIDEN ON GRI_IDENGROUP_FK = PGL_PERSGROEP_FK "
          "                               WHERE GRI_TARGETGROUP_FK = :GR_ID) "
          "ORDER BY PS_NAAMSORT, PS_VOORNAAMSORT, PS_ID"),
        {{S("DB_ID"), boek}, {S("GR_ID"), doelgroep}});
    while (q.next())
        session.InsertJobRow(JobDomicilNr, jobID, TypeRecordPersoneel,
                             {{S("J_INTEGER1"), q.value(0)}, {S("J_INTEGER2"), boek}, {S("J_TEXT1"), q.value(1)}});
}

TJobResult Execute(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    session.RequireRight(S(Domicilnrjobs::Rights), urEdit);
    const int boek = Boek(jobData);
    const TParamValues params{{S("JOBTYPE"), JobDomicilNr}, {S("JOBID"), jobID}, {S("TYPE"), TypeRecordPersoneel},
                              {S("DB_ID"), boek}};
    // Only the rows of this book: a job prepared for another book writes nothing here.
    const QString rijen = S("SELECT J_INTEGER1 FROM JOBDATA WHERE J_JOBTYPE = :JOBTYPE AND J_JOBID = :JOBID "
                            "AND J_TYPERECORD = :TYPE AND J_INTEGER2 = :DB_ID");
    // Deleting before inserting means that a person whose text was emptied ends up without a
    // number. People without a row in this job keep theirs.
    session.Exec(S("DELETE FROM DOMICILIERINGNR WHERE DI_DETAILBOEK_FK = :DB_ID AND DI_IDEN_FK IN (") + rijen + S(")"),
                 params);
    // Spaces around a number are dropped, so " 12 " is stored as "12", and a text of only spaces
    // counts as empty.
    session.Exec(S("INSERT INTO DOMICILIERINGNR (DI_IDEN_FK, DI_DETAILBOEK_FK, DI_ACCOUNT, DI_VERANDERDDOOR, DI_VERANDERDOP) "
                   "SELECT J_INTEGER1, :DB_ID, TRIM(J_TEXT1), :QUMO_USER, :QUMO_NOW FROM JOBDATA "
                   "WHERE J_JOBTYPE = :JOBTYPE AND J_JOBID = :JOBID AND J_TYPERECORD = :TYPE AND J_INTEGER2 = :DB_ID "
                   "AND J_TEXT1 IS NOT NULL AND TRIM(J_TEXT1) <> ''"),
                 params);
    return {};
}

} // namespace

namespace Domicilnrjobs {

void RegisterDomicilNrJobs(TEmbeddedServer& server)
{
    server.RegisterJobHandler(
        JobDomicilNr, {.Prepare = &Prepare, .Execute = &Execute, .Clean = &Clean, .RightsKey = S("*")});
}

} // namespace Domicilnrjobs
