#pragma once
// The application-server interface as a remote service: proxies that send
// each server operation as a message named after it, over the remoting layer
// of Eventtransport. The program itself reaches its server through the
// connection; these proxies serve services that extend the server interface
// under another library name.

#include "schoolcore_export.h"

#include "db/Appserver.h"
#include "exchange/eventservice/Eventtransport.h"

namespace Qumodatasnap_intf {

// The default namespace of the server library.
extern SCHOOLCORE_EXPORT const QString DefaultNamespace;
extern SCHOOLCORE_EXPORT const QString LibraryName;

// Packets, parameters and results of the server operations as message values.
SCHOOLCORE_EXPORT QVariant ParamsToVariant(const TParamValues& params);
SCHOOLCORE_EXPORT TParamValues ParamsFromVariant(const QVariant& value);
SCHOOLCORE_EXPORT QVariant PacketToVariant(const TDataPacket& packet);
SCHOOLCORE_EXPORT TDataPacket PacketFromVariant(const QVariant& value);

} // namespace Qumodatasnap_intf

using IQUMOAppServer = IQumoAppServer;

class SCHOOLCORE_EXPORT IQUMOAppServer_Async : public virtual IROAsyncInterface
{
public:
    ~IQUMOAppServer_Async() override;
};

class SCHOOLCORE_EXPORT IQUMOAppServer_AsyncEx : public virtual IROAsyncInterfaceEx
{
public:
    ~IQUMOAppServer_AsyncEx() override;
};

class SCHOOLCORE_EXPORT TQUMOAppServer_Proxy : public TROProxy, public virtual IQUMOAppServer
{
public:
    using TROProxy::TROProxy;
    ~TQUMOAppServer_Proxy() override;

    QStringList GetProviderNames() override;
    QList<TPacketField> GetProviderParams(const QString& provider) override;
    TDataPacket GetRecords(const QString& provider, const TParamValues& params) override;
    TApplyResult ApplyUpdates(const QString& provider, const TParamValues& params, const QList<TUpdateRecord>& delta,
                              int maxErrors) override;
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

protected:
    QString __GetInterfaceName() const override { return QStringLiteral("QUMOAppServer"); }
    virtual QString LibraryName() const { return Qumodatasnap_intf::LibraryName; }
    virtual QString Namespaces() const { return Qumodatasnap_intf::DefaultNamespace; }

private:
    // One operation: parameters written by the caller, "Result" read back as
    // a message value.
    QVariant CallForResult(const QString& operation, const std::function<void(IROMessage&)>& writeParameters);
    void CallWithoutResult(const QString& operation, const std::function<void(IROMessage&)>& writeParameters);
};

// The asynchronous forms carry the answer queries of their base; the program
// makes no asynchronous server calls through them.
class SCHOOLCORE_EXPORT TQUMOAppServer_AsyncProxy : public TROAsyncProxy, public virtual IQUMOAppServer_Async
{
public:
    using TROAsyncProxy::TROAsyncProxy;
    ~TQUMOAppServer_AsyncProxy() override;

protected:
    QString __GetInterfaceName() const override { return QStringLiteral("QUMOAppServer"); }
};

class SCHOOLCORE_EXPORT TQUMOAppServer_AsyncProxyEx : public TROAsyncProxyEx, public virtual IQUMOAppServer_AsyncEx
{
public:
    using TROAsyncProxyEx::TROAsyncProxyEx;
    ~TQUMOAppServer_AsyncProxyEx() override;

protected:
    QString __GetInterfaceName() const override { return QStringLiteral("QUMOAppServer"); }
};
