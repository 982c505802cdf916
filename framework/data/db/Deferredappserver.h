#pragma once
// A session whose server is made at its first call: the program's start
// hands the main window a session at once and lets the server open while
// the user signs in. Every call waits for the real session, made once by
// the factory (an error of making it comes out of each call); the expiry
// handler set before is passed on. The database names, which the login
// asks before anybody signs in, can be given ahead.

#include "qumodata_export.h"
#include "db/Appserver.h"

#include <exception>
#include <functional>
#include <memory>
#include <mutex>

class QUMODATA_EXPORT TDeferredAppServer final : public IQumoAppServer
{
public:
    using TFactory = std::function<std::shared_ptr<IQumoAppServer>()>;

    explicit TDeferredAppServer(TFactory factory, QStringList databaseNames = {});
    ~TDeferredAppServer() override;

    // Whether the real session has been made.
    bool IsMade() const;

    void SetSessionExpiredHandler(std::function<void()> handler) override;

    QStringList GetProviderNames() override;
    QList<TPacketField> GetProviderParams(const QString& provider) override;
    TDataPacket GetRecords(const QString& provider, const TParamValues& params) override;
    TApplyResult ApplyUpdates(const QString& provider, const TParamValues& params,
                              const QList<TUpdateRecord>& delta, int maxErrors) override;
    int ExecuteCommand(const QString& command, const TParamValues& params) override;
    TDataPacket OpenQuery(const QString& query, const TParamValues& params) override;
    TDataPacket OpenFreeSelect(const QString& selectText, const TParamValues& params, int maxRows) override;
    QStringList GetDatabaseNames() override;
    void SetDatabaseName(const QString& name) override;
    TLoginResult ValidateUser(const QString& user, const QString& password) override;
    QStringList GetUsers() override;
    void ChangeUserPassword(const QString& user, const QString& oldPassword, const QString& newPassword) override;
    void CloseSession() override;
    QString GetApplicationName() override;
    QDateTime GetServerDateTime() override;
    qint64 GetNewID(const QString& providerOrGenerator) override;
    QString ServerInfoCall(int code, const QString& input) override;
    void PrepareJob(int jobType, int jobID, const QVariant& jobData) override;
    QString ExecuteJob(int jobType, int jobID, const QVariant& jobData) override;
    TJobResult ExecuteJobWithResult(int jobType, int jobID, const QVariant& jobData) override;
    void CleanJob(int jobType, int jobID, const QVariant& jobData) override;
    QByteArray GetFileData(const QString& name) override;
    void SetFileData(const QString& name, const QByteArray& data) override;

private:
    IQumoAppServer& Real();

    mutable std::mutex FMutex;
    TFactory FFactory;
    QStringList FDatabaseNames;
    std::shared_ptr<IQumoAppServer> FReal;
    std::exception_ptr FFailure;
    std::function<void()> FExpiredHandler;
};
