/*
 * Turns application-server calls into remote messages and the answers back into the program's own
 * types. A method of TQUMOAppServer_Proxy names an operation and supplies a writer for its
 * parameters; CallForResult or CallWithoutResult hands both to Call, and the value read from
 * "Result" is converted on the way out. Packets, parameters, update records and errors travel as
 * nested QVariantList and QVariantMap values, so the key strings written here are part of the
 * message format and must match on both sides. A key missing from an answer gives Qt's empty or
 * zero value, unless a default is named.
 */
#include "exchange/eventservice/Qumodatasnap_intf.h"

#include <QVariantList>
#include <QVariantMap>

namespace Qumodatasnap_intf {

const QString DefaultNamespace = QStringLiteral("QumoDataSnap");
const QString LibraryName = QStringLiteral("QumoDataSnap");

// Each parameter becomes a map with two keys, in list order: ID = 5 travels as [{Name: "ID",
// Value: 5}]. An empty parameter list gives an empty list, not an invalid variant.
QVariant ParamsToVariant(const TParamValues& params)
{
    QVariantList list;
    for (const TParamValue& p : params)
        list.append(QVariantMap{{QStringLiteral("Name"), p.Name}, {QStringLiteral("Value"), p.Value}});
    return list;
}

// Reverses ParamsToVariant. A variant that holds no list gives no parameters, and an entry without
// a Value key is kept as a parameter with an invalid value.
TParamValues ParamsFromVariant(const QVariant& value)
{
    TParamValues params;
    for (const QVariant& item : value.toList()) {
        const QVariantMap map = item.toMap();
        params.append({map.value(QStringLiteral("Name")).toString(), map.value(QStringLiteral("Value"))});
    }
    return params;
}

namespace {

// The data type goes out as its number, so both sides have to number TFieldType alike. A key added
// here needs its counterpart in FieldsFromVariant.
QVariant FieldsToVariant(const QList<TPacketField>& fields)
{
    QVariantList list;
    for (const TPacketField& f : fields)
        list.append(QVariantMap{{QStringLiteral("Name"), f.Name},
                                {QStringLiteral("DataType"), int(f.DataType)},
                                {QStringLiteral("Size"), f.Size},
                                {QStringLiteral("Required"), f.Required},
                                {QStringLiteral("ReadOnly"), f.ReadOnly},
                                {QStringLiteral("InKey"), f.InKey}});
    return list;
}

QList<TPacketField> FieldsFromVariant(const QVariant& value)
{
    QList<TPacketField> fields;
    for (const QVariant& item : value.toList()) {
        const QVariantMap m = item.toMap();
        TPacketField f;
        f.Name = m.value(QStringLiteral("Name")).toString();
        // The number is taken over unchanged; a missing key reads as 0.
        f.DataType = TFieldType(m.value(QStringLiteral("DataType")).toInt());
        f.Size = m.value(QStringLiteral("Size")).toInt();
        f.Required = m.value(QStringLiteral("Required")).toBool();
        f.ReadOnly = m.value(QStringLiteral("ReadOnly")).toBool();
        f.InKey = m.value(QStringLiteral("InKey")).toBool();
        fields.append(f);
    }
    return fields;
}

} // namespace

QVariant PacketToVariant(const TDataPacket& packet)
{
    QVariantList rows;
    // QVariant(row) keeps each row as one element. Appending the bare QVariantList would pick the
    // overload that joins lists, and the rows [1, 2] and [3, 4] would become the single list [1,
    // 2, 3, 4].
    for (const QVariantList& row : packet.Rows)
        rows.append(QVariant(row));
    return QVariantMap{{QStringLiteral("Fields"), FieldsToVariant(packet.Fields)}, {QStringLiteral("Rows"), rows}};
}

// Fields and rows are restored separately, and cells belong to fields by position alone, so the
// order within both lists carries meaning. An invalid variant gives a packet with neither.
TDataPacket PacketFromVariant(const QVariant& value)
{
    const QVariantMap map = value.toMap();
    TDataPacket packet;
    packet.Fields = FieldsFromVariant(map.value(QStringLiteral("Fields")));
    for (const QVariant& row : map.value(QStringLiteral("Rows")).toList())
        packet.Rows.append(row.toList());
    return packet;
}

} // namespace Qumodatasnap_intf

using namespace Qumodatasnap_intf;

// Defining the virtual destructors out of line gives each class one file in which its virtual
// table can be placed.
IQUMOAppServer_Async::~IQUMOAppServer_Async() = default;
IQUMOAppServer_AsyncEx::~IQUMOAppServer_AsyncEx() = default;
TQUMOAppServer_Proxy::~TQUMOAppServer_Proxy() = default;
TQUMOAppServer_AsyncProxy::~TQUMOAppServer_AsyncProxy() = default;
TQUMOAppServer_AsyncProxyEx::~TQUMOAppServer_AsyncProxyEx() = default;

QVariant TQUMOAppServer_Proxy::CallForResult(const QString& operation,
                                             const std::function<void(IROMessage&)>& writeParameters)
{
    // Stays an invalid QVariant when the reader is not run; the callers' conversions then give an
    // empty list, 0 or an empty text.
    QVariant result;
    // LibraryName() and Namespaces() are the virtual members here, not the constants of the
    // namespace, so a derived proxy that overrides them sends all operations below under its own
    // library name.
    Call(LibraryName(), Namespaces(), operation, writeParameters,
         [&](IROMessage& m) { result = m.ReadVariant(QStringLiteral("Result")); });
    return result;
}

void TQUMOAppServer_Proxy::CallWithoutResult(const QString& operation,
                                             const std::function<void(IROMessage&)>& writeParameters)
{
    // The null reader means that no "Result" is taken from the answer.
    Call(LibraryName(), Namespaces(), operation, writeParameters, nullptr);
}

QStringList TQUMOAppServer_Proxy::GetProviderNames()
{
    return CallForResult(QStringLiteral("AS_GetProviderNames"), nullptr).toStringList();
}

// The answer uses the same field form as the Fields part of a packet, so it goes through
// FieldsFromVariant. The operation is called AS_GetParams in the message, unlike the method.
QList<TPacketField> TQUMOAppServer_Proxy::GetProviderParams(const QString& provider)
{
    return FieldsFromVariant(CallForResult(QStringLiteral("AS_GetParams"), [&](IROMessage& m) {
        m.WriteLegacyString(QStringLiteral("ProviderName"), provider, paMember3);
    }));
}

TDataPacket TQUMOAppServer_Proxy::GetRecords(const QString& provider, const TParamValues& params)
{
    // The writer may capture by reference because it is used up inside CallForResult, while the
    // arguments of this method still exist.
    return PacketFromVariant(CallForResult(QStringLiteral("AS_GetRecords"), [&](IROMessage& m) {
        m.WriteLegacyString(QStringLiteral("ProviderName"), provider, paMember3);
        m.WriteVariant(QStringLiteral("Params"), ParamsToVariant(params));
    }));
}

TApplyResult TQUMOAppServer_Proxy::ApplyUpdates(const QString& provider, const TParamValues& params,
                                                const QList<TUpdateRecord>& delta, int maxErrors)
{
    QVariantList records;
    // The updates keep the order of delta. Old and new values use the parameter form, so each
    // value travels with its name and a record may carry just some of the columns.
    for (const TUpdateRecord& r : delta)
        records.append(QVariantMap{{QStringLiteral("Kind"), int(r.Kind)},
                                   {QStringLiteral("OldValues"), ParamsToVariant(r.OldValues)},
                                   {QStringLiteral("NewValues"), ParamsToVariant(r.NewValues)}});
    const QVariantMap answer = CallForResult(QStringLiteral("AS_ApplyUpdates"), [&](IROMessage& m) {
                                   m.WriteLegacyString(QStringLiteral("ProviderName"), provider, paMember3);
                                   m.WriteVariant(QStringLiteral("Params"), ParamsToVariant(params));
                                   m.WriteVariant(QStringLiteral("Delta"), records);
                                   m.WriteInteger(QStringLiteral("MaxErrors"), maxErrors);
                               }).toMap();
    // An answer without these keys gives Applied = 0 and no errors, which looks the same as a
    // server that applied nothing.
    TApplyResult result;
    result.Applied = answer.value(QStringLiteral("Applied")).toInt();
    for (const QVariant& e : answer.value(QStringLiteral("Errors")).toList()) {
        const QVariantMap em = e.toMap();
        result.Errors.append({em.value(QStringLiteral("Index")).toInt(), em.value(QStringLiteral("Message")).toString()});
    }
    return result;
}

// Returns the number in the answer, or 0 if the answer cannot be read as a number.
int TQUMOAppServer_Proxy::ExecuteCommand(const QString& command, const TParamValues& params)
{
    return CallForResult(QStringLiteral("AS_Execute"), [&](IROMessage& m) {
               m.WriteLegacyString(QStringLiteral("CommandText"), command, paMember3);
               m.WriteVariant(QStringLiteral("Params"), ParamsToVariant(params));
           })
        .toInt();
}

TDataPacket TQUMOAppServer_Proxy::OpenQuery(const QString& query, const TParamValues& params)
{
    return PacketFromVariant(CallForResult(QStringLiteral("AS_DataRequest"), [&](IROMessage& m) {
        m.WriteLegacyString(QStringLiteral("QueryName"), query, paMember3);
        m.WriteVariant(QStringLiteral("Params"), ParamsToVariant(params));
    }));
}

// Differs from OpenQuery in what is sent: the statement text itself and a row limit, where
// OpenQuery sends a query name. The limit is passed on as given and the rows are not counted here.
TDataPacket TQUMOAppServer_Proxy::OpenFreeSelect(const QString& selectText, const TParamValues& params, int maxRows)
{
    return PacketFromVariant(CallForResult(QStringLiteral("AS_RowRequest"), [&](IROMessage& m) {
        m.WriteLegacyString(QStringLiteral("CommandText"), selectText, paMember3);
        m.WriteVariant(QStringLiteral("Params"), ParamsToVariant(params));
        m.WriteInteger(QStringLiteral("MaxRows"), maxRows);
    }));
}

QStringList TQUMOAppServer_Proxy::GetDatabaseNames()
{
    return CallForResult(QStringLiteral("GetDatabaseNames"), nullptr).toStringList();
}

void TQUMOAppServer_Proxy::SetDatabaseName(const QString& name)
{
    CallWithoutResult(QStringLiteral("SetDatabaseName"),
                      [&](IROMessage& m) { m.WriteLegacyString(QStringLiteral("DatabaseName"), name, paMember3); });
}

TLoginResult TQUMOAppServer_Proxy::ValidateUser(const QString& user, const QString& password)
{
    const QVariantMap answer = CallForResult(QStringLiteral("ValidateUser"), [&](IROMessage& m) {
                                   m.WriteLegacyString(QStringLiteral("UserName"), user, paMember3);
                                   m.WriteLegacyString(QStringLiteral("Password"), password, paMember3);
                               }).toMap();
    TLoginResult result;
    result.Valid = answer.value(QStringLiteral("Valid")).toBool();
    // The default of -1 applies when the key is absent, so a missing ID differs from an ID of 0
    // sent by the server. Valid and IsAdministrator fall back to false.
    result.UserID = answer.value(QStringLiteral("UserID"), -1).toInt();
    result.IsAdministrator = answer.value(QStringLiteral("IsAdministrator")).toBool();
    result.Message = answer.value(QStringLiteral("Message")).toString();
    return result;
}

QStringList TQUMOAppServer_Proxy::GetUsers()
{
    return CallForResult(QStringLiteral("GetUsers"), nullptr).toStringList();
}

void TQUMOAppServer_Proxy::ChangeUserPassword(const QString& user, const QString& oldPassword,
                                              const QString& newPassword)
{
    CallWithoutResult(QStringLiteral("ChangeUserPassword"), [&](IROMessage& m) {
        m.WriteLegacyString(QStringLiteral("UserName"), user, paMember3);
        m.WriteLegacyString(QStringLiteral("OldPassword"), oldPassword, paMember3);
        m.WriteLegacyString(QStringLiteral("NewPassword"), newPassword, paMember3);
    });
}

void TQUMOAppServer_Proxy::CloseSession()
{
    CallWithoutResult(QStringLiteral("CloseSession"), nullptr);
}

QString TQUMOAppServer_Proxy::GetApplicationName()
{
    return CallForResult(QStringLiteral("GetApplicationName"), nullptr).toString();
}

QDateTime TQUMOAppServer_Proxy::GetServerDateTime()
{
    return CallForResult(QStringLiteral("GetServerDateTime"), nullptr).toDateTime();
}

// The argument goes out as ProviderName even when it names a generator. The answer is read as 64
// bits, so IDs beyond the range of int survive.
qint64 TQUMOAppServer_Proxy::GetNewID(const QString& providerOrGenerator)
{
    return CallForResult(QStringLiteral("GetNewID"), [&](IROMessage& m) {
               m.WriteLegacyString(QStringLiteral("ProviderName"), providerOrGenerator, paMember3);
           })
        .toLongLong();
}

QString TQUMOAppServer_Proxy::ServerInfoCall(int code, const QString& input)
{
    return CallForResult(QStringLiteral("ServerInfoCall"), [&](IROMessage& m) {
               m.WriteInteger(QStringLiteral("Code"), code);
               m.WriteLegacyString(QStringLiteral("Input"), input, paMember3);
           })
        .toString();
}

namespace {

// Shared by the four job operations, so they send the same three parameters in the same order. The
// lambda copies its values, because it is returned and outlives the arguments of this function.
std::function<void(IROMessage&)> JobParameters(int jobType, int jobID, const QVariant& jobData)
{
    return [=](IROMessage& m) {
        m.WriteInteger(QStringLiteral("JobType"), jobType);
        m.WriteInteger(QStringLiteral("JobID"), jobID);
        m.WriteVariant(QStringLiteral("JobData"), jobData);
    };
}

} // namespace

void TQUMOAppServer_Proxy::PrepareJob(int jobType, int jobID, const QVariant& jobData)
{
    CallWithoutResult(QStringLiteral("PrepareJob"), JobParameters(jobType, jobID, jobData));
}

QString TQUMOAppServer_Proxy::ExecuteJob(int jobType, int jobID, const QVariant& jobData)
{
    return CallForResult(QStringLiteral("ExecuteJob"), JobParameters(jobType, jobID, jobData)).toString();
}

TJobResult TQUMOAppServer_Proxy::ExecuteJobWithResult(int jobType, int jobID, const QVariant& jobData)
{
    const QVariantMap answer =
        CallForResult(QStringLiteral("ExecuteJobWithResult"), JobParameters(jobType, jobID, jobData)).toMap();
    TJobResult result;
    result.Text = answer.value(QStringLiteral("Text")).toString();
    // The cast keeps the lowest eight bits: a status of 255 stays 255, while 300 would arrive as
    // 44.
    result.Status = quint8(answer.value(QStringLiteral("Status")).toUInt());
    return result;
}

void TQUMOAppServer_Proxy::CleanJob(int jobType, int jobID, const QVariant& jobData)
{
    CallWithoutResult(QStringLiteral("CleanJob"), JobParameters(jobType, jobID, jobData));
}

QByteArray TQUMOAppServer_Proxy::GetFileData(const QString& name)
{
    return CallForResult(QStringLiteral("GetFileData"), [&](IROMessage& m) {
               m.WriteLegacyString(QStringLiteral("FileName"), name, paMember3);
           })
        .toByteArray();
}

// The bytes travel as a variant holding a QByteArray, the form that GetFileData turns back with
// toByteArray. Null and empty data are not told apart here.
void TQUMOAppServer_Proxy::SetFileData(const QString& name, const QByteArray& data)
{
    CallWithoutResult(QStringLiteral("SetFileData"), [&](IROMessage& m) {
        m.WriteLegacyString(QStringLiteral("FileName"), name, paMember3);
        m.WriteVariant(QStringLiteral("Data"), data);
    });
}
