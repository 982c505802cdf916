/*
 * Creates a server session on first use and passes calls on to it. Real() is the single place that
 * runs the factory, and nearly all methods reach the server through it; the few that can answer or
 * wait without a server look at FReal first. FReal changes once, from null to the made session,
 * and is not reset, so the reference from Real() stays usable after the lock is released. FMutex
 * guards that change and the stored fields, while the forwarded calls run outside it and may
 * overlap.
 */
#include "db/Deferredappserver.h"

#include <utility>

TDeferredAppServer::TDeferredAppServer(TFactory factory, QStringList databaseNames)
    : FFactory(std::move(factory))
    , FDatabaseNames(std::move(databaseNames))
{
}

TDeferredAppServer::~TDeferredAppServer() = default;

// Shares the lock with Real(), so a call made while the factory is running waits for it to end
// instead of returning false at once.
bool TDeferredAppServer::IsMade() const
{
    const std::lock_guard lock(FMutex);
    return FReal != nullptr;
}

IQumoAppServer& TDeferredAppServer::Real()
{
    // Held while the factory runs, so two first calls cannot make two sessions. The mutex is not
    // recursive: the factory must not call back into this object.
    const std::lock_guard lock(FMutex);
    if (!FReal) {
        // A failed creation is final: later calls get the stored exception and the factory is not
        // tried again.
        if (FFailure)
            std::rethrow_exception(FFailure);
        try {
            FReal = FFactory();
        } catch (...) {
            FFailure = std::current_exception();
            throw;
        }
        // Drops whatever the factory had captured, which is of no use once the session exists.
        FFactory = nullptr;
        // Runs before Real() hands out the reference, so the first forwarded call already has its
        // expiry handler in place.
        if (FExpiredHandler)
            FReal->SetSessionExpiredHandler(std::exchange(FExpiredHandler, nullptr));
    }
    return *FReal;
}

void TDeferredAppServer::SetSessionExpiredHandler(std::function<void()> handler)
{
    std::unique_lock lock(FMutex);
    if (!FReal) {
        // Kept for Real() to install; a second handler set before creation replaces the first.
        FExpiredHandler = std::move(handler);
        return;
    }
    IQumoAppServer& real = *FReal;
    // Unlocked before the call, so the real server does not run under FMutex.
    lock.unlock();
    real.SetSessionExpiredHandler(std::move(handler));
}

QStringList TDeferredAppServer::GetProviderNames() { return Real().GetProviderNames(); }
QList<TPacketField> TDeferredAppServer::GetProviderParams(const QString& provider)
{
    return Real().GetProviderParams(provider);
}
TDataPacket TDeferredAppServer::GetRecords(const QString& provider, const TParamValues& params)
{
    return Real().GetRecords(provider, params);
}
TApplyResult TDeferredAppServer::ApplyUpdates(const QString& provider, const TParamValues& params,
                                              const QList<TUpdateRecord>& delta, int maxErrors)
{
    return Real().ApplyUpdates(provider, params, delta, maxErrors);
}
int TDeferredAppServer::ExecuteCommand(const QString& command, const TParamValues& params)
{
    return Real().ExecuteCommand(command, params);
}
TDataPacket TDeferredAppServer::OpenQuery(const QString& query, const TParamValues& params)
{
    return Real().OpenQuery(query, params);
}
TDataPacket TDeferredAppServer::OpenFreeSelect(const QString& selectText, const TParamValues& params, int maxRows)
{
    return Real().OpenFreeSelect(selectText, params, maxRows);
}
QStringList TDeferredAppServer::GetDatabaseNames()
{
    {
        const std::lock_guard lock(FMutex);
        // The names given ahead count only until the session exists; from then on the server
        // answers. An empty list means none were given, and asking creates the session.
        if (!FReal && !FDatabaseNames.isEmpty())
            return FDatabaseNames;
    }
    return Real().GetDatabaseNames();
}
void TDeferredAppServer::SetDatabaseName(const QString& name) { Real().SetDatabaseName(name); }
TLoginResult TDeferredAppServer::ValidateUser(const QString& user, const QString& password)
{
    return Real().ValidateUser(user, password);
}
QStringList TDeferredAppServer::GetUsers() { return Real().GetUsers(); }
void TDeferredAppServer::ChangeUserPassword(const QString& user, const QString& oldPassword, const QString& newPassword)
{
    Real().ChangeUserPassword(user, oldPassword, newPassword);
}
void TDeferredAppServer::CloseSession()
{
    // A session never made has nothing to close, and its server need not
    // be opened for it.
    {
        // The block ends before Real() locks the same mutex again. After a failed creation FReal
        // is still null, so closing returns quietly instead of raising the stored error.
        const std::lock_guard lock(FMutex);
        if (!FReal)
            return;
    }
    Real().CloseSession();
}
QString TDeferredAppServer::GetApplicationName() { return Real().GetApplicationName(); }
QDateTime TDeferredAppServer::GetServerDateTime() { return Real().GetServerDateTime(); }
qint64 TDeferredAppServer::GetNewID(const QString& providerOrGenerator) { return Real().GetNewID(providerOrGenerator); }
QString TDeferredAppServer::ServerInfoCall(int code, const QString& input) { return Real().ServerInfoCall(code, input); }
void TDeferredAppServer::PrepareJob(int jobType, int jobID, const QVariant& jobData)
{
    Real().PrepareJob(jobType, jobID, jobData);
}
QString TDeferredAppServer::ExecuteJob(int jobType, int jobID, const QVariant& jobData)
{
    return Real().ExecuteJob(jobType, jobID, jobData);
}
TJobResult TDeferredAppServer::ExecuteJobWithResult(int jobType, int jobID, const QVariant& jobData)
{
    return Real().ExecuteJobWithResult(jobType, jobID, jobData);
}
void TDeferredAppServer::CleanJob(int jobType, int jobID, const QVariant& jobData)
{
    Real().CleanJob(jobType, jobID, jobData);
}
QByteArray TDeferredAppServer::GetFileData(const QString& name) { return Real().GetFileData(name); }
void TDeferredAppServer::SetFileData(const QString& name, const QByteArray& data) { Real().SetFileData(name, data); }
