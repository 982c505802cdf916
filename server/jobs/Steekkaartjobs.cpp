/*
 * Fills JOBDATA with rows of pupils and card data that are found again by job type, job id and
 * record type. Job 84 works in two steps: preparing writes the pupil list with each tick off, and
 * executing turns one enrolment, or the rows ticked since, into card rows of a second record type.
 * Job 179 builds a similar list from the classes ticked in rows of job 14 under the same job id,
 * so those rows must exist first. The builders ask the read right, delete the earlier rows of
 * their record type, read their query to its end and only then insert.
 */
#include "Steekkaartjobs.h"

#include "Builtinjobs.h"
#include "Embeddedserver.h"
#include "comn/Qumoutils.h"

#include <QDate>
#include <QSet>
#include <QSqlQuery>

namespace {

using namespace Steekkaartjobs;

// A value that cannot be read as a list gives an empty one and so fails the count too; surplus
// values are let through. The message names job 84, which is why the builder of job 179 counts its
// own values.
QVariantList JobData(const QVariant& jobData, int minimum)
{
    const QVariantList data = jobData.toList();
    if (data.size() < minimum)
        Qumoutils::RaiseServerError(QStringLiteral("Serverjob %d: ongeldige jobgegevens"), {JobAfdrukSteekkaart});
    return data;
}

// Stops the job on a date that cannot be read, so the queries of job 84 are not bound to an
// invalid one.
QDate DateOf(const QVariant& value)
{
    const QDate date = Builtinjobs::DateOf(value);
    if (!date.isValid())
        Qumoutils::RaiseServerError(QStringLiteral("Serverjob %d: ongeldige datum"), {JobAfdrukSteekkaart});
    return date;
}

// Removes one record type of job 84 and leaves the job's other rows: the cards can be replaced
// while the ticks that select them stay in place.
void DeleteRows(TEmbeddedSession& session, int jobID, int typeRecord)
{
    session.Exec(QStringLiteral("DELETE FROM JOBDATA WHERE J_JOBTYPE = :JOBTYPE AND J_JOBID = :JOBID "
                                "AND J_TYPERECORD = :TYPERECORD"),
                 {{QStringLiteral("JOBTYPE"), JobAfdrukSteekkaart},
                  {QStringLiteral("JOBID"), jobID},
                  {QStringLiteral("TYPERECORD"), typeRecord}});
}

// A pupil row of the lists: the two ids, whether it is chosen ("+" or "-")
// and the four texts of the query's row.
TParamValues LeerlingRij(const QSqlQuery& q, const QString& gekozen)
{
    // The columns are read by position, so a query that feeds this must select pupil, enrolment,
    // name, first name, class and register number in that order. A null class or number becomes an
    // empty text.
    return {{QStringLiteral("J_INTEGER1"), q.value(0).toInt()},
            {QStringLiteral("J_INTEGER2"), q.value(1).toInt()},
            {QStringLiteral("J_BOOLEAN1"), gekozen},
            {QStringLiteral("J_TEXT1"), q.value(2).toString()},
            {QStringLiteral("J_TEXT2"), q.value(3).toString()},
            {QStringLiteral("J_TEXT3"), q.value(4).toString()},
            {QStringLiteral("J_TEXT4"), q.value(5).toString()}};
}

// The class of an enrolment on :DATUM (its first career line covering it).
const char* const cKlasOpDatum =
    "(SELECT MIN(KL_CODE) FROM LOOPBAAN JOIN KLASGROEP ON KG_ID = LB_KLASGROEP_FK JOIN KLAS ON KL_ID = KG_KLAS_FK "
    "  WHERE LB_INUIT_FK = IU_ID AND LB_VAN <= :DATUM AND LB_TOT >= :DATUM)";

void PrepareLeerlingen(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    const QVariantList data = JobData(jobData, 4);
    if (jobID <= 0)
        Qumoutils::RaiseServerError(QStringLiteral("Serverjob %d heeft een jobnummer nodig"), {JobAfdrukSteekkaart});
    session.RequireRight(QStringLiteral("TLeerlingFicheForm"), urRead);
    DeleteRows(session, jobID, RecordLeerling);
    const QDate referentie = DateOf(data.at(0));
    const int mode = data.at(1).toInt();
    const int instelling = data.at(2).toInt();
    // "Enrolled after" counts from the date the user gave (the fourth value),
    // not from the reference date, which is the work date in that mode.
    const QDate gegeven = data.size() > 3 ? Builtinjobs::DateOf(data.at(3)) : QDate();
    // Without a readable fourth value mode 1 counts from the reference date.
    const QDate na = gegeven.isValid() ? gegeven : referentie;
    // Any mode other than 1 and 2 keeps this condition. Both ends count: an enrolment from 1
    // September to 30 June is found on either of those days. Mode 2 leaves out withdrawal dates
    // from 2999-01-01 on, so an enrolment that carries such a far date is not listed as withdrawn.
    QString where = QStringLiteral("IU_DATUMINSCHRIJVING <= :DATUM AND IU_DATUMUITSCHRIJVING >= :DATUM");
    if (mode == 1)
        where = QStringLiteral("IU_DATUMINSCHRIJVING > :NA");
    else if (mode == 2)
        where = QStringLiteral("IU_DATUMUITSCHRIJVING > :DATUM AND IU_DATUMUITSCHRIJVING < '2999-01-01'");
    // DATUM is bound in every mode because the class subquery needs it, even when the condition
    // itself only uses NA. The class is therefore the one on the reference date; a pupil without a
    // career line on that day stays in the list with an empty class. An institution id of 0 or
    // less switches the school filter off.
    QSqlQuery q = session.Exec(
        QStringLiteral("SELECT LL_ID, IU_ID, LL_NAAM, LL_VOORNAAM, %1, IU_STAMBOEKNUMMER FROM INUIT "
                       "JOIN LEERLING ON LL_ID = IU_LEERLING_FK WHERE %2 AND (:IS_ID <= 0 OR IU_SCHOOL_FK IN "
                       "(SELECT IS_SCHOOL_FK FROM INSTELLING WHERE IS_ID = :IS_ID)) "
                       "ORDER BY LL_NAAMSORT, LL_VOORNAAMSORT, IU_ID")
            .arg(QString::fromLatin1(cKlasOpDatum), where),
        mode == 1 ? TParamValues{{QStringLiteral("DATUM"), referentie}, {QStringLiteral("IS_ID"), instelling},
                                 {QStringLiteral("NA"), na}}
                  : TParamValues{{QStringLiteral("DATUM"), referentie}, {QStringLiteral("IS_ID"), instelling}});
    // The rows are gathered first and the query is closed, so no select is still open while the
    // inserts run.
    QList<TParamValues> rows;
    while (q.next())
        rows << LeerlingRij(q, QStringLiteral("-"));
    q.finish();
    for (const TParamValues& row : std::as_const(rows))
        session.InsertJobRow(JobAfdrukSteekkaart, jobID, RecordLeerling, row);
}

// The sign of the job id chooses the source. Job 57 with enrolment 1203 writes the card of that
// enrolment under job 57; job -57 reads the ticked list rows of job 57 and writes a card for each
// of them, also under job 57.
TJobResult MaakSteekkaarten(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    const QVariantList data = JobData(jobData, 3);
    session.RequireRight(QStringLiteral("TLeerlingFicheForm"), urRead);
    const QDate datum = DateOf(data.at(0));
    const int inschrijving = data.at(1).toInt();
    const int soort = data.at(2).toInt();
    // Job id 0 names no job to write to, and a positive one needs an enrolment. With a negative id
    // the enrolment value is not looked at.
    if (jobID == 0 || (jobID > 0 && inschrijving <= 0))
        Qumoutils::RaiseServerError(QStringLiteral("Serverjob %d: geen leerling om af te drukken"), {JobAfdrukSteekkaart});
    const int target = jobID > 0 ? jobID : -jobID;
    if (jobID < 0) {
        // The pupils ticked in another job of this user.
        QSqlQuery owner = session.Exec(QStringLiteral("SELECT JE_GB_FK FROM JOBEIGENAAR WHERE JE_JOBID = :JOBID"),
                                       {{QStringLiteral("JOBID"), target}});
        // A job without an owner row is refused like one of another user. The test has to come
        // before DeleteRows, which would otherwise remove card rows from a job the user does not
        // own.
        if (!owner.next() || owner.value(0).toInt() != session.UserID())
            Qumoutils::RaiseServerError(QStringLiteral("De gegevens van job %d horen bij een andere gebruiker"), {target});
    }
    DeleteRows(session, target, RecordSteekkaart);
    // Only the record type constant is put into the text here; the ids and the job type are bound.
    // If no row is ticked the subquery is empty and the job ends without cards and without an
    // error.
    const QString welke = jobID > 0
                              ? QStringLiteral("IU_ID = :IU_ID")
                              : QStringLiteral("IU_ID IN (SELECT J_INTEGER2 FROM JOBDATA WHERE J_JOBTYPE = :JOBTYPE "
                                               "AND J_JOBID = :JOBID AND J_TYPERECORD = %1 AND J_BOOLEAN1 = '+')")
                                    .arg(RecordLeerling);
    // A school can have several institutions. The MIN subquery picks one name, whereas a join
    // would repeat the card for each institution.
    QSqlQuery q = session.Exec(
        QStringLiteral("SELECT LL_ID, IU_ID, LL_NAAM, LL_VOORNAAM, %1, IU_STAMBOEKNUMMER, "
                       "(SELECT MIN(IS_NAAMGEBRUIKER) FROM INSTELLING WHERE IS_SCHOOL_FK = IU_SCHOOL_FK), "
                       "LL_GEBOORTEDATUM FROM INUIT JOIN LEERLING ON LL_ID = IU_LEERLING_FK WHERE %2 "
                       "ORDER BY LL_NAAMSORT, LL_VOORNAAMSORT, IU_ID")
            .arg(QString::fromLatin1(cKlasOpDatum), welke),
        {{QStringLiteral("DATUM"), datum},
         {QStringLiteral("IU_ID"), inschrijving},
         {QStringLiteral("JOBTYPE"), JobAfdrukSteekkaart},
         {QStringLiteral("JOBID"), target}});
    // The card kind is copied to each row as given, without a range check. The birth date is
    // passed on as the query's own value, not converted to text.
    QList<TParamValues> rows;
    while (q.next())
        rows << TParamValues{{QStringLiteral("J_INTEGER1"), q.value(0).toInt()},
                             {QStringLiteral("J_INTEGER2"), q.value(1).toInt()},
                             {QStringLiteral("J_INTEGER3"), soort},
                             {QStringLiteral("J_TEXT1"), q.value(2).toString()},
                             {QStringLiteral("J_TEXT2"), q.value(3).toString()},
                             {QStringLiteral("J_TEXT3"), q.value(4).toString()},
                             {QStringLiteral("J_TEXT4"), q.value(5).toString()},
                             {QStringLiteral("J_TEXT5"), q.value(6).toString()},
                             {QStringLiteral("J_DATE1"), q.value(7)},
                             {QStringLiteral("J_DATE2"), datum}};
    q.finish();
    // The ticked variant selects from JOBDATA, the table written here, so the inserts wait until
    // its result has been read completely.
    for (const TParamValues& row : std::as_const(rows))
        session.InsertJobRow(JobAfdrukSteekkaart, target, RecordSteekkaart, row);
    return TJobResult{};
}

void Opkuisen(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    // Null or text that is no number converts to 0 and so ends in the full cleaning below, as does
    // any number other than 1 and 2.
    const int wat = jobData.toInt();
    if (wat == 1 || wat == 2) {
        DeleteRows(session, jobID, wat == 1 ? RecordLeerling : RecordSteekkaart);
        return;
    }
    Builtinjobs::ClearJobRows(session, JobAfdrukSteekkaart, jobID);
}

// The pupils of the classes ticked in the job's class list (job 14, record
// type 100) enrolled on the date, optionally only those enrolled from a date.
void BouwLeerlingSelectielijst(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    const QVariantList data = jobData.toList();
    if (data.size() < 4)
        Qumoutils::RaiseServerError(QStringLiteral("Serverjob %d: ongeldige jobgegevens"), {JobLeerlingSelectielijst});
    if (jobID <= 0)
        Qumoutils::RaiseServerError(QStringLiteral("Serverjob %d heeft een jobnummer nodig"), {JobLeerlingSelectielijst});
    session.RequireRight(QStringLiteral("TLeerlingFicheForm"), urRead);
    const int typeRecord = data.at(0).toInt();
    const QDate datum = Builtinjobs::DateOf(data.at(1));
    const bool vanaf = data.at(3).toInt() == 1;
    const QDate sinds = data.size() > 4 ? Builtinjobs::DateOf(data.at(4)) : QDate();
    // The start date is only required when the fourth value is 1; otherwise it may be missing or
    // unreadable.
    if (!datum.isValid() || (vanaf && !sinds.isValid()))
        Qumoutils::RaiseServerError(QStringLiteral("Serverjob %d: ongeldige jobgegevens"), {JobLeerlingSelectielijst});
    // DeleteRows is tied to job 84, hence the separate statement. The class ticks are rows of job
    // type 14 and survive, so the list can be built again from the same choice.
    session.Exec(QStringLiteral("DELETE FROM JOBDATA WHERE J_JOBTYPE = :JOBTYPE AND J_JOBID = :JOBID "
                                "AND J_TYPERECORD = :TYPERECORD"),
                 {{QStringLiteral("JOBTYPE"), JobLeerlingSelectielijst},
                  {QStringLiteral("JOBID"), jobID},
                  {QStringLiteral("TYPERECORD"), typeRecord}});
    // One job id serves both the class list and the result. With VANAF 0 the start date has no
    // effect, but SINDS is still bound, to the list date when none was given. With VANAF 1 and a
    // start of 1 October, an enrolment of 1 September drops out and one of 1 October stays.
    QSqlQuery q = session.Exec(
        QStringLiteral("SELECT LL_ID, IU_ID, LL_NAAM, LL_VOORNAAM, KL_CODE, IU_STAMBOEKNUMMER FROM LOOPBAAN "
                       "JOIN KLASGROEP ON KG_ID = LB_KLASGROEP_FK JOIN KLAS ON KL_ID = KG_KLAS_FK "
                       "JOIN INUIT ON IU_ID = LB_INUIT_FK JOIN LEERLING ON LL_ID = IU_LEERLING_FK "
                       "WHERE KG_KLAS_FK IN (SELECT J_INTEGER1 FROM JOBDATA WHERE J_JOBTYPE = 14 AND J_JOBID = :JOBID "
                       "  AND J_TYPERECORD = 100 AND J_BOOLEAN1 = '+') "
                       "AND LB_VAN <= :DATUM AND LB_TOT >= :DATUM "
                       "AND IU_DATUMINSCHRIJVING <= :DATUM AND IU_DATUMUITSCHRIJVING >= :DATUM "
                       "AND (:VANAF = 0 OR IU_DATUMINSCHRIJVING >= :SINDS) "
                       "ORDER BY KL_CODE, LL_NAAMSORT, LL_VOORNAAMSORT, IU_ID"),
        {{QStringLiteral("JOBID"), jobID},
         {QStringLiteral("DATUM"), datum},
         {QStringLiteral("VANAF"), vanaf ? 1 : 0},
         {QStringLiteral("SINDS"), sinds.isValid() ? sinds : datum}});
    QList<TParamValues> rows;
    // An enrolment with career lines in two ticked classes comes back twice. The query sorts by
    // class code first, so with 3A and 3B the row for 3A is kept. The key is the enrolment, so a
    // pupil with two enrolments can still have two rows.
    QSet<int> gezien;
    while (q.next()) {
        if (gezien.contains(q.value(1).toInt()))
            continue;
        gezien.insert(q.value(1).toInt());
        rows << LeerlingRij(q, QStringLiteral("+"));
    }
    q.finish();
    for (const TParamValues& row : std::as_const(rows))
        session.InsertJobRow(JobLeerlingSelectielijst, jobID, typeRecord, row);
}

} // namespace

namespace Steekkaartjobs {

// Job 84 is set up in one expression with plain functions; job 179 needs small lambdas around its
// single builder.
void RegisterSteekkaartJobs(TEmbeddedServer& server)
{
    // Every screen that prints cards may run it; reading the pupils needs
    // the right on their card.
    server.RegisterJobHandler(JobAfdrukSteekkaart, {
                                                       .Prepare = &PrepareLeerlingen,
                                                       .Execute = &MaakSteekkaarten,
                                                       .Clean = &Opkuisen,
                                                       .RightsKey = QStringLiteral("*"),
                                                       .KeepsRowsOnClean = true,
                                                   });

    TServerJobHandler leerlingen;
    leerlingen.Prepare = &BouwLeerlingSelectielijst;
    // Executing repeats the preparation in full, so ticks changed in the list meanwhile are
    // replaced by "+" again. The lambda only adds the result that the builder does not return.
    leerlingen.Execute = [](TEmbeddedSession& session, int jobID, const QVariant& jobData) {
        BouwLeerlingSelectielijst(session, jobID, jobData);
        return TJobResult{};
    };
    // Cleaning with a record type removes only those rows.
    leerlingen.Clean = [](TEmbeddedSession& session, int jobID, const QVariant& jobData) {
        // Text that is no number also converts to 0 and clears the whole job.
        if (jobData.isNull() || jobData.toInt() == 0)
            Builtinjobs::ClearJobRows(session, JobLeerlingSelectielijst, jobID);
        else
            session.Exec(QStringLiteral("DELETE FROM JOBDATA WHERE J_JOBTYPE = :JOBTYPE AND J_JOBID = :JOBID "
                                        "AND J_TYPERECORD = :TYPERECORD"),
                         {{QStringLiteral("JOBTYPE"), JobLeerlingSelectielijst},
                          {QStringLiteral("JOBID"), jobID},
                          {QStringLiteral("TYPERECORD"), jobData.toInt()}});
    };
    leerlingen.KeepsRowsOnClean = true;
    leerlingen.RightsKey = QStringLiteral("*");
    server.RegisterJobHandler(JobLeerlingSelectielijst, std::move(leerlingen));
}

} // namespace Steekkaartjobs
