/*
 * Wraps a server session and tallies three kinds of calls, GetRecords, OpenQuery and
 * OpenFreeSelect, before passing them on; the other calls are forwarded without a count.
 * CountingConnection puts such a wrapper between a new test session and a connection and hands the
 * wrapper back as well. A test then works through the connection and reads the tally from the
 * wrapper, which both share.
 */
#pragma once
// A session of the embedded server that counts the reads it is asked for,
// so tests can see how often a cache went to the server. Every call is
// answered by the real session.

#include "Testserver.h"
#include "db/Appserver.h"
#include "db/Connection.h"

#include <QHash>
#include <QString>

#include <memory>

class TCountingServer : public IQumoAppServer
{
public:
    // The inner session must not be null, since the calls go straight through to it.
    explicit TCountingServer(std::shared_ptr<IQumoAppServer> inner) : FInner(std::move(inner)) {}

    // Reads per provider, named query or free select ("SELECT" for all free selects).
    QHash<QString, int> Reads;
    // Keys are stored in upper case, so a lookup works in any case; code that reads Reads directly
    // must use upper case itself. A name that was not read gives 0 and adds no entry.
    int ReadsOf(const QString& name) const { return Reads.value(name.toUpper()); }

    QStringList GetProviderNames() override { return FInner->GetProviderNames(); }
    QList<TPacketField> GetProviderParams(const QString& provider) override { return FInner->GetProviderParams(provider); }
    TDataPacket GetRecords(const QString& provider, const TParamValues& params) override
    {
        // A missing key starts at 0, so the first read makes it 1. The count goes up before the
        // call, so a read that throws is counted too.
        ++Reads[provider.toUpper()];
        return FInner->GetRecords(provider, params);
    }
    // Writing is not a read: neither this call nor ExecuteCommand changes the tally.
    TApplyResult ApplyUpdates(const QString& provider, const TParamValues& params, const QList<TUpdateRecord>& delta,
                              int maxErrors) override
    {
        return FInner->ApplyUpdates(provider, params, delta, maxErrors);
    }
    int ExecuteCommand(const QString& command, const TParamValues& params) override
    {
        return FInner->ExecuteCommand(command, params);
    }
    TDataPacket OpenQuery(const QString& query, const TParamValues& params) override
    {
        // Named queries share the table with providers, so a query and a provider of the same name
        // add to one count.
        ++Reads[query.toUpper()];
        return FInner->OpenQuery(query, params);
    }
    TDataPacket OpenFreeSelect(const QString& selectText, const TParamValues& params, int maxRows) override
    {
        // The statement's text plays no part: two different free selects bring ReadsOf("select")
        // to 2.
        ++Reads[QStringLiteral("SELECT")];
        return FInner->OpenFreeSelect(selectText, params, maxRows);
    }
    QStringList GetDatabaseNames() override { return FInner->GetDatabaseNames(); }
    void SetDatabaseName(const QString& name) override { FInner->SetDatabaseName(name); }
    TLoginResult ValidateUser(const QString& user, const QString& password) override
    {
        return FInner->ValidateUser(user, password);
    }
    QStringList GetUsers() override { return FInner->GetUsers(); }
    void ChangeUserPassword(const QString& user, const QString& oldPassword, const QString& newPassword) override
    {
        FInner->ChangeUserPassword(user, oldPassword, newPassword);
    }
    void CloseSession() override { FInner->CloseSession(); }
    QString GetApplicationName() override { return FInner->GetApplicationName(); }
    QDateTime GetServerDateTime() override { return FInner->GetServerDateTime(); }
    qint64 GetNewID(const QString& providerOrGenerator) override { return FInner->GetNewID(providerOrGenerator); }
    QString ServerInfoCall(int code, const QString& input) override { return FInner->ServerInfoCall(code, input); }
    void PrepareJob(int jobType, int jobID, const QVariant& jobData) override { FInner->PrepareJob(jobType, jobID, jobData); }
    QString ExecuteJob(int jobType, int jobID, const QVariant& jobData) override
    {
        return FInner->ExecuteJob(jobType, jobID, jobData);
    }
    TJobResult ExecuteJobWithResult(int jobType, int jobID, const QVariant& jobData) override
    {
        return FInner->ExecuteJobWithResult(jobType, jobID, jobData);
    }
    void CleanJob(int jobType, int jobID, const QVariant& jobData) override { FInner->CleanJob(jobType, jobID, jobData); }
    // File data is fetched without counting, although it also reads from the server.
    QByteArray GetFileData(const QString& name) override { return FInner->GetFileData(name); }
    void SetFileData(const QString& name, const QByteArray& data) override { FInner->SetFileData(name, data); }

private:
    // Shared ownership keeps the real session alive for as long as the wrapper exists.
    std::shared_ptr<IQumoAppServer> FInner;
};

namespace Reporttest {

// The administrator on a new counting session of the test server.
inline std::shared_ptr<TCustomQumoConnection> CountingConnection(TTestServer& server,
                                                                 std::shared_ptr<TCountingServer>& counter)
{
    // Whatever counter held before is replaced, so each call starts with an empty tally. It must
    // be set before the connection is made, because the connection takes it as its server.
    counter = std::make_shared<TCountingServer>(std::shared_ptr<IQumoAppServer>(server.Server().NewSession()));
    auto connection = std::make_shared<TCustomQumoConnection>(counter);
    // The login already runs through the wrapper, so any counted read it causes is in the tally. A
    // test that needs exact numbers can compare ReadsOf before and after the step it checks.
    connection->Login(TTestServer::AdminName, TTestServer::AdminPassword);
    return connection;
}

} // namespace Reporttest
