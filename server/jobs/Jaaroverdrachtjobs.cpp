/*
 * Steers a transfer in three steps, called one after the other with the same job id. The transfer
 * rows in JOBDATA are the state the steps share, and each step reads them afresh through
 * Overdrachten. Step 0 wipes the remarks and writes withdrawal rows, step 1 takes a remark found
 * since then as a failed withdrawal and marks the rows it goes on with, and step 2 points the
 * marked rows at the new enrolment. The jobs that handle the written rows have to run between the
 * steps, since their remarks decide which pupils go on.
 */
#include "Jaaroverdrachtjobs.h"

#include "Builtinjobs.h"
#include "Embeddedserver.h"
#include "Groepsinschrijvingjobs.h"
#include "Klasplaatsingjobs.h"
#include "comn/Qumoutils.h"
#include "rtl/Literal.h"

#include <QDate>
#include <QSqlQuery>

namespace {

using namespace Jaaroverdrachtjobs;
using Builtinjobs::DateOf;

// A bare value becomes a list of one, so job data 2 and [2] both ask for step 2.
QVariantList Lijst(const QVariant& jobData)
{
    return jobData.typeId() == QMetaType::QVariantList ? jobData.toList() : QVariantList{jobData};
}

constexpr int cVoorbereid = 23;

// One edit right out of the two screens is enough. The error names the first screen whichever one
// the user came from.
void RequireOverdrachtRecht(TEmbeddedSession& session)
{
    if (!session.LoggedIn())
        Qumoutils::RaiseServerError(S("Niet aangemeld"));
    for (const char* scherm : {"TLeerlingInstJaarOverdrachtForm", "TLeerlingOverdrachtBinnenSchooljaarForm"})
        if ((session.UserRights(S(scherm)) & urEdit) != 0)
            return;
    Qumoutils::RaiseServerError(S("Onvoldoende rechten: wijzigen voor %s"), {S("TLeerlingInstJaarOverdrachtForm")});
}

// One transfer row of JOBDATA. The keys stay QVariant so that a null can be told from 0 and is
// passed on as null.
struct TOverdracht
{
    qint64 JID = 0;
    QVariant Leerling;
    QVariant Instelling;
    QVariant Inschrijving;
    QVariant Nieuwe;
    QDate Vanaf;
    QDate Uitschrijving;
    QDate Inschrijvingsdatum;
    QString Naam, Voornaam, Opmerking;
    int TypeRecord = 0;
};

// Reads the rows into a list before the caller starts, because the callers update and insert in
// JOBDATA while they loop. Rows of every record type are returned; a step that wants one type
// filters for itself.
QList<TOverdracht> Overdrachten(TEmbeddedSession& session, int jobID)
{
    QList<TOverdracht> rijen;
    QSqlQuery q = session.Exec(S("SELECT J_ID, J_INTEGER1, J_INTEGER3, J_INTEGER6, J_INTEGER12, J_DATE1, J_DATE3, J_DATE4, "
                                 "J_TEXT1, J_TEXT2, J_LONGTEXT4, J_TYPERECORD FROM JOBDATA "
                                 "WHERE J_JOBTYPE = :JOBTYPE AND J_JOBID = :JOBID ORDER BY J_ID"),
                               {{S("JOBTYPE"), Klasplaatsingjobs::JobLeerlingInKlas}, {S("JOBID"), jobID}});
    while (q.next()) {
        TOverdracht rij;
        rij.JID = q.value(0).toLongLong();
        rij.Leerling = q.value(1);
        rij.Instelling = q.value(2);
        rij.Inschrijving = q.value(3);
        // An enrolment that begins on or after the transfer is not withdrawn.
        rij.Nieuwe = q.value(4);
        rij.Vanaf = DateOf(q.value(5));
        rij.Uitschrijving = DateOf(q.value(6));
        rij.Inschrijvingsdatum = DateOf(q.value(7));
        rij.Naam = q.value(8).toString();
        rij.Voornaam = q.value(9).toString();
        rij.Opmerking = q.value(10).toString();
        rij.TypeRecord = q.value(11).toInt();
        rijen << rij;
    }
    return rijen;
}

bool WordtUitgeschreven(const TOverdracht& rij)
{
    // Null has to be tested apart because toInt() gives 0 for it too: null and 5 mean the pupil is
    // withdrawn, 0 means he is not.
    return rij.Nieuwe.isNull() || rij.Nieuwe.toInt() != 0;
}

void VerwijderVoorbereid(TEmbeddedSession& session, int jobType, int jobID)
{
    Builtinjobs::ClearJobRows(session, jobType, jobID);
}

void BereidUitschrijvingVoor(TEmbeddedSession& session, int jobID)
{
    // The rows of an earlier run go first, otherwise running the step again would withdraw each
    // pupil twice.
    VerwijderVoorbereid(session, Groepsinschrijvingjobs::JobUitschrijvenInGroep, jobID);
    for (const TOverdracht& rij : Overdrachten(session, jobID)) {
        // This comes before the test below, so rows without a withdrawal lose their old remark as
        // well. A remark left from an earlier run would otherwise count as a failure in the later
        // steps.
        session.Exec(S("UPDATE JOBDATA SET J_LONGTEXT4 = NULL WHERE J_ID = :J_ID"), {{S("J_ID"), rij.JID}});
        if (!WordtUitgeschreven(rij))
            continue;
        // An institution of the enrolment's school: job 1 withdraws there.
        QVariant van;
        {
            // MIN gives a row even when nothing matches; its value is then null and the withdrawal
            // row is written with an empty institution.
            QSqlQuery is = session.Exec(S("SELECT MIN(IS_ID) FROM INSTELLING JOIN INUIT ON IU_SCHOOL_FK = IS_SCHOOL_FK "
                                          "WHERE IU_ID = :IU_ID AND IS_ID <> 0"),
                                        {{S("IU_ID"), rij.Inschrijving}});
            if (is.next())
                van = is.value(0);
        }
        session.InsertJobRow(Groepsinschrijvingjobs::JobUitschrijvenInGroep, jobID, cVoorbereid,
                             {{S("J_INTEGER1"), rij.Leerling},
                              {S("J_INTEGER3"), van},
                              {S("J_INTEGER6"), rij.Inschrijving},
                              {S("J_INTEGER15"), rij.JID},
                              {S("J_TEXT1"), rij.Naam},
                              {S("J_TEXT2"), rij.Voornaam},
                              {S("J_DATE3"), rij.Uitschrijving.isValid() ? QVariant(rij.Uitschrijving) : QVariant()}});
    }
}

void BereidInschrijvingVoor(TEmbeddedSession& session, int jobID)
{
    VerwijderVoorbereid(session, Groepsinschrijvingjobs::JobInschrijvenInGroep, jobID);
    for (const TOverdracht& rij : Overdrachten(session, jobID)) {
        // A pupil whose withdrawal failed stays where he is.
        if (WordtUitgeschreven(rij) && !rij.Opmerking.isEmpty())
            continue;
        // Stays null when the enrolment is not found; the enrolment row is then written without a
        // language.
        QVariant taal;
        {
            QSqlQuery iu = session.Exec(S("SELECT IU_TAALINSCHRIJVING_FKP FROM INUIT WHERE IU_ID = :IU_ID"),
                                        {{S("IU_ID"), rij.Inschrijving}});
            if (iu.next())
                taal = iu.value(0);
        }
        // The enrolment date goes first and the start of the new career stands in for it: without
        // J_DATE4, a J_DATE1 of 01/09 gives an enrolment on 01/09. With neither date the row gets
        // a null.
        const QDate datum = rij.Inschrijvingsdatum.isValid() ? rij.Inschrijvingsdatum : rij.Vanaf;
        session.InsertJobRow(Groepsinschrijvingjobs::JobInschrijvenInGroep, jobID, cVoorbereid,
                             {{S("J_INTEGER1"), rij.Leerling},
                              {S("J_INTEGER3"), rij.Instelling},
                              {S("J_INTEGER11"), taal},
                              {S("J_INTEGER15"), rij.JID},
                              {S("J_TEXT1"), rij.Naam},
                              {S("J_TEXT2"), rij.Voornaam},
                              {S("J_DATE4"), datum.isValid() ? QVariant(datum) : QVariant()}});
        // Type 2 is what step 2 selects on. A row skipped above does not get the mark here.
        session.Exec(S("UPDATE JOBDATA SET J_TYPERECORD = 2 WHERE J_ID = :J_ID"), {{S("J_ID"), rij.JID}});
    }
}

void BereidPlaatsingVoor(TEmbeddedSession& session, int jobID)
{
    for (const TOverdracht& rij : Overdrachten(session, jobID)) {
        // A remark on a marked row was written after step 1 chose it, so the enrolment did not
        // succeed and there is nothing to point to.
        if (rij.TypeRecord != 2 || !rij.Opmerking.isEmpty())
            continue;
        // The enrolment is looked up by the school of the new institution, as INUIT refers to a
        // school. It must cover the start of the new career, both ends included; when several do,
        // the latest start wins, then the highest id.
        QSqlQuery iu = session.Exec(S("SELECT IU_ID FROM INUIT JOIN INSTELLING ON IS_SCHOOL_FK = IU_SCHOOL_FK "
                                      "WHERE IS_ID = :IS_ID AND IU_LEERLING_FK = :LL_ID "
                                      "AND IU_DATUMINSCHRIJVING <= :DATUM AND IU_DATUMUITSCHRIJVING >= :DATUM "
                                      "ORDER BY IU_DATUMINSCHRIJVING DESC, IU_ID DESC"),
                                    {{S("IS_ID"), rij.Instelling}, {S("LL_ID"), rij.Leerling}, {S("DATUM"), rij.Vanaf}});
        // Without a match J_INTEGER6 keeps the old enrolment; job 2 tests the enrolment against
        // the date and the school itself.
        if (!iu.next())
            continue;
        const QVariant nieuw = iu.value(0);
        iu.finish();
        session.Exec(S("UPDATE JOBDATA SET J_INTEGER6 = :IU_ID WHERE J_ID = :J_ID"),
                     {{S("IU_ID"), nieuw}, {S("J_ID"), rij.JID}});
    }
}

void PrepareOverdracht(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    RequireOverdrachtRecht(session);
    // The job id is the one link between the transfer rows and the rows prepared from them.
    if (jobID <= 0)
        Qumoutils::RaiseServerError(S("Serverjob %d heeft een jobnummer nodig"), {JobOverdrachtTussenInstellingen});
    switch (Builtinjobs::JobInt(Lijst(jobData), 0, JobOverdrachtTussenInstellingen)) {
    case 0:
        BereidUitschrijvingVoor(session, jobID);
        break;
    case 1:
        BereidInschrijvingVoor(session, jobID);
        break;
    case 2:
        BereidPlaatsingVoor(session, jobID);
        break;
    default:
        Builtinjobs::RaiseBadJobData(JobOverdrachtTussenInstellingen);
    }
}

} // namespace

namespace Jaaroverdrachtjobs {

void RegisterJaaroverdrachtJobs(TEmbeddedServer& server)
{
    TServerJobHandler overdracht;
    overdracht.Prepare = &PrepareOverdracht;
    // Execute repeats the preparation and returns an empty result, because the outcome is in
    // JOBDATA. Steps 0 and 1 clear their target rows first, so a pass after Prepare does not
    // double them.
    overdracht.Execute = [](TEmbeddedSession& session, int jobID, const QVariant& jobData) {
        PrepareOverdracht(session, jobID, jobData);
        return TJobResult{};
    };
    // Either transfer screen: the handler checks.
    overdracht.RightsKey = S("*");
    server.RegisterJobHandler(JobOverdrachtTussenInstellingen, std::move(overdracht));
}

} // namespace Jaaroverdrachtjobs
