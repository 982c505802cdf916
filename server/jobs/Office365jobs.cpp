/*
 * Checks the data and the rights for two account jobs and then ends each one without calling
 * Graph: the first returns a message as its result, the second always raises. Both are registered
 * with "*" as rights key, so the RequireRight call inside each handler decides who may go on.
 */
#include "jobs/Office365jobs.h"

#include "Embeddedserver.h"
#include "comn/Qumoutils.h"

#include <QVariantList>

namespace {

using Office365jobs::JobGraphUserRequest;
using Office365jobs::JobKoppelGebruiker;

// The user-account calls: 20 to 35.
constexpr int FirstUserCall = 20;
constexpr int LastUserCall = 35;

[[noreturn]] void InvalidData(int jobType)
{
    Qumoutils::RaiseServerError(QStringLiteral("Serverjob %d: ongeldige jobgegevens"), {jobType});
}

int IntegerAt(const QVariantList& data, int index, int jobType)
{
    // ok stays false for an index past the end as well as for a value that is no integer, so a
    // missing item raises instead of counting as 0.
    bool ok = false;
    const int value = index < data.size() ? data.at(index).toInt(&ok) : 0;
    if (!ok)
        InvalidData(jobType);
    return value;
}

TJobResult GraphUserRequest(TEmbeddedSession& session, const QVariant& jobData)
{
    const QVariantList data = jobData.toList();
    if (data.size() < 6 || data.size() > 7)
        InvalidData(JobGraphUserRequest);
    // Items 0 and 5 are read only to refuse values that are no integers; the results are dropped.
    IntegerAt(data, 0, JobGraphUserRequest);
    const int kind = IntegerAt(data, 3, JobGraphUserRequest);
    const int owner = IntegerAt(data, 4, JobGraphUserRequest);
    IntegerAt(data, 5, JobGraphUserRequest);
    if (kind < FirstUserCall || kind > LastUserCall || (owner != 0 && owner != 1))
        InvalidData(JobGraphUserRequest);
    // This comes after the range check because the right depends on the call kind: 23 asks for
    // read, 24 for edit.
    session.RequireRight(QString::fromLatin1(Office365jobs::RightsKey),
                       Office365jobs::IsReadingCall(kind) ? urRead : urEdit);
    return TJobResult{Office365jobs::GeenTenantText(), 0};
}

TJobResult KoppelGebruiker(TEmbeddedSession& session, const QVariant& jobData)
{
    session.RequireRight(QString::fromLatin1(Office365jobs::RightsKey), urEdit);
    const QVariantList data = jobData.toList();
    // The text must have at least three parts: "12;L;x;;J" gives five and passes, "12;L" gives two
    // and is refused.
    if (data.isEmpty() || data.at(0).toString().split(QLatin1Char(';')).size() < 3)
        InvalidData(JobKoppelGebruiker);
    Qumoutils::RaiseServerError(Office365jobs::GeenTenantText());
}

} // namespace

namespace Office365jobs {

bool IsReadingCall(int callKind)
{
    switch (callKind) {
    case 23: // the user
    case 27: // the licences
    case 30: // the users
    case 31: // the memberships
    case 33: // the team memberships
    case 34: // the assigned licences
        return true;
    // A kind that is not listed counts as changing, so a new call needs the edit right until it is
    // added above.
    default:
        return false;
    }
}

QString GeenTenantText()
{
    return QStringLiteral("Er is geen Office 365-tenant gekoppeld aan deze communicatie-entiteit");
}

void RegisterOffice365Jobs(TEmbeddedServer& server)
{
    TServerJobHandler request;
    request.Execute = [](TEmbeddedSession& session, int, const QVariant& jobData) {
        return GraphUserRequest(session, jobData);
    };
    // Nothing to remove: the handler stores no rows for the job.
    request.Clean = [](TEmbeddedSession&, int, const QVariant&) {};
    // Reading and changing calls need different rights: the handler checks.
    request.RightsKey = QStringLiteral("*");
    server.RegisterJobHandler(JobGraphUserRequest, std::move(request));

    TServerJobHandler koppel;
    koppel.Execute = [](TEmbeddedSession& session, int, const QVariant& jobData) {
        return KoppelGebruiker(session, jobData);
    };
    koppel.Clean = [](TEmbeddedSession&, int, const QVariant&) {};
    koppel.RightsKey = QStringLiteral("*");
    server.RegisterJobHandler(JobKoppelGebruiker, std::move(koppel));
}

} // namespace Office365jobs
