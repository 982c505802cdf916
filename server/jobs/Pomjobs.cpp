/*
 * Validates one request against the database and always ends in a raised error, so Execute has no
 * return statement. The checks run from cheap to specific: shape of the data, mode, right for that
 * mode, sender account, and batch for the report mode. Execute only reads; Clean is the one
 * function here that changes a table.
 */
#include "jobs/Pomjobs.h"

#include "Embeddedserver.h"
#include "comn/Qumoutils.h"
#include "jobs/Builtinjobs.h"
#include "rtl/Literal.h"

#include <QSqlQuery>
#include <QVariantList>

namespace {

using Pomjobs::JobPomRapporten;

TJobResult Execute(TEmbeddedSession& session, int, const QVariant& jobData)
{
    const QVariantList data = jobData.toList();
    // The count must match exactly, which keeps the fixed positions read below in range. A value
    // that is no list becomes an empty list and is refused here too.
    if (data.size() != 9)
        Builtinjobs::RaiseBadJobData(JobPomRapporten);
    const int mode = Builtinjobs::JobInt(data, 8, JobPomRapporten);
    if (mode != Pomjobs::ModeRapport && mode != Pomjobs::ModeBankrekeningen)
        Builtinjobs::RaiseBadJobData(JobPomRapporten);
    // The password stays on the server.
    if (!data.at(2).toString().isEmpty())
        Qumoutils::RaiseServerError(S("Serverjob %d: het wachtwoord van de POM-account hoort niet in de jobgegevens"),
                                    {JobPomRapporten});
    if (mode == Pomjobs::ModeBankrekeningen) {
        session.RequireRight(S("TfPomSenderForm"), urEdit);
        // The program's user id 0 is every administrator.
        if (session.UserID() != 0 && !session.IsAdministrator())
            Qumoutils::RaiseServerError(
                S("Alleen de gebruiker met id 0 kan de bankrekeningnummers op basis van betalingen bijwerken."));
    } else {
        session.RequireRight(S("TfPomDeliveryReportForm"), urEdit);
        if (data.at(0).toString().trimmed().isEmpty())
            Builtinjobs::RaiseBadJobData(JobPomRapporten);
    }
    bool ok = false;
    // The flag separates a real 0 from unreadable text, as toInt gives 0 for both: " 12 " yields
    // 12, "abc" is refused.
    const int senderID = data.at(7).toString().trimmed().toInt(&ok);
    if (!ok)
        Builtinjobs::RaiseBadJobData(JobPomRapporten);
    // Batches refer to the account by its POM_ID, not by the sender id from the job data, so the
    // key has to be fetched first.
    QSqlQuery account = session.Exec(S("SELECT POM_ID FROM POMSENDER WHERE POM_SENDERID = :SENDERID"),
                                     {{S("SENDERID"), senderID}});
    if (!account.next())
        Qumoutils::RaiseServerError(S("Er is geen POM-account met SenderID %d."), {senderID});
    if (mode == Pomjobs::ModeRapport) {
        QSqlQuery batch = session.Exec(S("SELECT 1 FROM POMBATCH WHERE POB_POMSENDER_FK = :POM_ID AND POB_BATCH = :BATCH"),
                                       {{S("POM_ID"), account.value(0)}, {S("BATCH"), data.at(0).toString()}});
        if (!batch.next())
            Qumoutils::RaiseServerError(S("De POM-account heeft geen batch %s."), {data.at(0).toString()});
    }
    Qumoutils::RaiseServerError(S("De POM-dienst is niet gekoppeld aan deze server: er werd niets opgehaald."));
}

void Clean(TEmbeddedSession& session, int jobID, const QVariant&)
{
    session.Exec(S("DELETE FROM POMRAPPORT WHERE PR_JOBID = :JOBID"), {{S("JOBID"), jobID}});
}

} // namespace

namespace Pomjobs {

void RegisterPomJobs(TEmbeddedServer& server)
{
    // The handler checks the right of each mode itself.
    server.RegisterJobHandler(JobPomRapporten, {.Execute = &Execute, .Clean = &Clean, .RightsKey = S("*")});
}

} // namespace Pomjobs
