#pragma once
// The application server as the client sees it.
//
// Every screen reads and writes through named providers ("DSP..." and
// "ParmDropDown") and runs numbered server jobs; the connection
// (TCustomQumoConnection) holds one IQumoAppServer for the session. The
// embedded server (server/) is one implementation; a network server can be
// another. The client never sends SQL text to be run: providers, named
// commands and named queries have their SQL on the server, and every value
// travels as a bound parameter.
//
// All calls may throw EServerError (or a descendant) with a text for the
// user. An implementation is safe to call from worker threads.

#include "qumodata_export.h"
#include "comn/Qumoutils.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

enum class TFieldType : quint8
{
    ftUnknown,
    ftString,   // text with a declared size in characters
    ftInteger,  // 32-bit
    ftLargeint, // 64-bit
    ftFloat,
    ftCurrency, // Currency, carried as its raw Int64 (1/10000 units) in a packet
    ftBoolean,
    ftDate,     // QDate
    ftDateTime, // QDateTime
    ftMemo,     // text without size limit
    ftBlob      // QByteArray
};

// The shortest password the server accepts: at the first start, for a new
// user and at every change.
inline constexpr int MinPasswordLength = 8;

// One column of a data packet.
struct TPacketField
{
    QString Name;
    TFieldType DataType = TFieldType::ftUnknown;
    int Size = 0;          // characters, for ftString
    bool Required = false;
    bool ReadOnly = false; // computed by the provider's query, not written back
    bool InKey = false;    // part of the row key that updates go by
};

// Rows as the server sends them: values in the order of Fields; a null
// QVariant is a null field. Dates are QDate, date-times QDateTime,
// currencies qint64 raw units, blobs QByteArray.
struct QUMODATA_EXPORT TDataPacket
{
    QList<TPacketField> Fields;
    QList<QVariantList> Rows;

    int FieldIndex(const QString& name) const; // case-insensitive, -1 when absent
};

// Named parameter values, in the order they were set.
struct TParamValue
{
    QString Name;
    QVariant Value;
};
using TParamValues = QList<TParamValue>;

// One change of a client dataset, sent by ApplyUpdates.
enum class TUpdateKind : quint8 { ukModify, ukInsert, ukDelete };

struct TUpdateRecord
{
    TUpdateKind Kind = TUpdateKind::ukModify;
    // The key fields and the values the row had when it was read (modify,
    // delete); the server refuses a modify whose row changed meanwhile.
    TParamValues OldValues;
    // The changed fields (modify) or all fields given (insert).
    TParamValues NewValues;
};

struct TApplyError
{
    int Index = 0; // into the delta
    QString Message;
};

struct TApplyResult
{
    int Applied = 0;
    QList<TApplyError> Errors;
};

struct TLoginResult
{
    bool Valid = false;
    int UserID = -1;
    bool IsAdministrator = false;
    QString Message; // why a login was refused, for the user
};

// The server no longer knows the session (it ended, or was idle too long):
// the user must sign in again.
class QUMODATA_EXPORT ESessionExpired : public EServerError
{
public:
    using EServerError::EServerError;
};

class QUMODATA_EXPORT IQumoAppServer
{
public:
    virtual ~IQumoAppServer();

    // Called (on the calling thread) when the server reports that the
    // session expired, before that call raises ESessionExpired. A server
    // whose sessions never expire ignores it.
    virtual void SetSessionExpiredHandler(std::function<void()> handler);

    // Providers
    virtual QStringList GetProviderNames() = 0;
    virtual QList<TPacketField> GetProviderParams(const QString& provider) = 0;
    virtual TDataPacket GetRecords(const QString& provider, const TParamValues& params) = 0;
    // Applies the changes in one transaction; stops after maxErrors refused
    // rows (-1: no limit, 0: the first refusal rolls everything back).
    virtual TApplyResult ApplyUpdates(const QString& provider, const TParamValues& params,
                                      const QList<TUpdateRecord>& delta, int maxErrors) = 0;

    // Named commands (updates, deletes) and queries of the server's catalog.
    virtual int ExecuteCommand(const QString& command, const TParamValues& params) = 0;
    virtual TDataPacket OpenQuery(const QString& query, const TParamValues& params) = 0;
    // A SELECT of a report or stored-query definition: read-only, with a
    // limit on rows and time.
    virtual TDataPacket OpenFreeSelect(const QString& selectText, const TParamValues& params, int maxRows) = 0;

    // Session
    virtual QStringList GetDatabaseNames() = 0;
    virtual void SetDatabaseName(const QString& name) = 0;
    virtual TLoginResult ValidateUser(const QString& user, const QString& password) = 0;
    virtual QStringList GetUsers() = 0;
    virtual void ChangeUserPassword(const QString& user, const QString& oldPassword, const QString& newPassword) = 0;
    virtual void CloseSession() = 0;
    virtual QString GetApplicationName() = 0;
    virtual QDateTime GetServerDateTime() = 0;

    // Ids and server information
    virtual qint64 GetNewID(const QString& providerOrGenerator) = 0;
    virtual QString ServerInfoCall(int code, const QString& input) = 0;

    // Server jobs
    virtual void PrepareJob(int jobType, int jobID, const QVariant& jobData) = 0;
    virtual QString ExecuteJob(int jobType, int jobID, const QVariant& jobData) = 0;
    virtual TJobResult ExecuteJobWithResult(int jobType, int jobID, const QVariant& jobData) = 0;
    virtual void CleanJob(int jobType, int jobID, const QVariant& jobData) = 0;

    // Files kept in the database
    virtual QByteArray GetFileData(const QString& name) = 0;
    virtual void SetFileData(const QString& name, const QByteArray& data) = 0;
};
