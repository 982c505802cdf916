#include "Appservercodec.h"

#include "comn/Qumoutils.h"

#include <QDate>
#include <QDateTime>

using Qumoutils::RaiseServerError;

namespace Appservercodec {

namespace {

const QString DateTimeFormat = QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz");
constexpr quint64 DateTag = 1004;       // RFC 8943 full-date
constexpr quint64 DateTimeTag = 0;      // RFC 8949 date-time text

[[noreturn]] void BadForm(const QString& what)
{
    RaiseServerError(QStringLiteral("Ongeldig bericht van de applicatieserver: %s"), {what});
}

QCborArray ArrayOf(const QCborValue& value, const QString& what)
{
    if (!value.isArray())
        BadForm(what);
    return value.toArray();
}

} // namespace

bool NeedsNoSession(const QString& op)
{
    static const QStringList ops{QStringLiteral("GetDatabaseNames"), QStringLiteral("SetDatabaseName"),
                                 QStringLiteral("ValidateUser"), QStringLiteral("CloseSession"),
                                 QStringLiteral("GetApplicationName")};
    return ops.contains(op);
}

QCborValue EncodeValue(const QVariant& value)
{
    if (!value.isValid() || value.isNull())
        return QCborValue(QCborValue::Null);
    switch (value.metaType().id()) {
    case QMetaType::Bool:
        return QCborValue(value.toBool());
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::UShort:
    case QMetaType::UInt:
        return QCborValue(value.toLongLong());
    case QMetaType::ULongLong:
        if (value.toULongLong() > quint64(std::numeric_limits<qint64>::max()))
            RaiseServerError(QStringLiteral("Het getal %s is te groot om te verzenden"), {value.toString()});
        return QCborValue(value.toLongLong());
    case QMetaType::Double:
    case QMetaType::Float:
        return QCborValue(value.toDouble());
    case QMetaType::QString:
        return QCborValue(value.toString());
    case QMetaType::QByteArray:
        return QCborValue(value.toByteArray());
    case QMetaType::QDate:
        return QCborValue(QCborTag(DateTag), value.toDate().toString(Qt::ISODate));
    case QMetaType::QDateTime:
        return QCborValue(QCborTag(DateTimeTag), value.toDateTime().toString(DateTimeFormat));
    case QMetaType::QStringList:
        return EncodeStrings(value.toStringList());
    case QMetaType::QVariantList: {
        QCborArray list;
        for (const QVariant& v : value.toList())
            list.append(EncodeValue(v));
        return list;
    }
    default:
        RaiseServerError(QStringLiteral("Een waarde van het type %s kan niet naar de server verzonden worden"),
                         {QString::fromLatin1(value.typeName())});
    }
}

QVariant DecodeValue(const QCborValue& value)
{
    switch (value.type()) {
    case QCborValue::Null:
    case QCborValue::Undefined:
        return {};
    case QCborValue::False:
    case QCborValue::True:
        return value.toBool();
    case QCborValue::Integer:
        return value.toInteger();
    case QCborValue::Double:
        return value.toDouble();
    case QCborValue::String:
        return value.toString();
    case QCborValue::ByteArray:
        return value.toByteArray();
    case QCborValue::Array: {
        QVariantList list;
        for (const QCborValue& v : value.toArray())
            list << DecodeValue(v);
        return list;
    }
    case QCborValue::DateTime:
        return QDateTime::fromString(value.taggedValue().toString(), DateTimeFormat);
    case QCborValue::Tag:
        if (value.tag() == QCborTag(DateTag)) {
            const QDate date = QDate::fromString(value.taggedValue().toString(), Qt::ISODate);
            if (!date.isValid())
                BadForm(QStringLiteral("datum"));
            return date;
        }
        if (value.tag() == QCborTag(DateTimeTag))
            return QDateTime::fromString(value.taggedValue().toString(), DateTimeFormat);
        BadForm(QStringLiteral("onbekend label"));
    default:
        BadForm(QStringLiteral("onbekende waarde"));
    }
}

QCborValue EncodeParams(const TParamValues& params)
{
    QCborArray list;
    for (const TParamValue& p : params)
        list.append(QCborArray{p.Name, EncodeValue(p.Value)});
    return list;
}

TParamValues DecodeParams(const QCborValue& value)
{
    TParamValues params;
    for (const QCborValue& item : ArrayOf(value, QStringLiteral("parameters"))) {
        const QCborArray pair = ArrayOf(item, QStringLiteral("parameter"));
        params << TParamValue{pair.at(0).toString(), DecodeValue(pair.at(1))};
    }
    return params;
}

QCborValue EncodeFields(const QList<TPacketField>& fields)
{
    QCborArray list;
    for (const TPacketField& f : fields) {
        const int flags = (f.Required ? 1 : 0) | (f.ReadOnly ? 2 : 0) | (f.InKey ? 4 : 0);
        list.append(QCborArray{f.Name, int(f.DataType), f.Size, flags});
    }
    return list;
}

QList<TPacketField> DecodeFields(const QCborValue& value)
{
    QList<TPacketField> fields;
    for (const QCborValue& item : ArrayOf(value, QStringLiteral("velden"))) {
        const QCborArray f = ArrayOf(item, QStringLiteral("veld"));
        TPacketField field;
        field.Name = f.at(0).toString();
        const qint64 type = f.at(1).toInteger();
        if (type < 0 || type > qint64(TFieldType::ftBlob))
            BadForm(QStringLiteral("veldtype"));
        field.DataType = TFieldType(type);
        field.Size = int(f.at(2).toInteger());
        const qint64 flags = f.at(3).toInteger();
        field.Required = flags & 1;
        field.ReadOnly = flags & 2;
        field.InKey = flags & 4;
        fields << field;
    }
    return fields;
}

QCborValue EncodePacket(const TDataPacket& packet)
{
    QCborArray rows;
    for (const QVariantList& row : packet.Rows) {
        QCborArray values;
        for (const QVariant& v : row)
            values.append(EncodeValue(v));
        rows.append(values);
    }
    return QCborArray{EncodeFields(packet.Fields), rows};
}

TDataPacket DecodePacket(const QCborValue& value)
{
    const QCborArray parts = ArrayOf(value, QStringLiteral("datapakket"));
    TDataPacket packet;
    packet.Fields = DecodeFields(parts.at(0));
    for (const QCborValue& row : ArrayOf(parts.at(1), QStringLiteral("rijen"))) {
        const QCborArray values = ArrayOf(row, QStringLiteral("rij"));
        if (values.size() != packet.Fields.size())
            BadForm(QStringLiteral("rij met een verkeerd aantal velden"));
        QVariantList decoded;
        decoded.reserve(values.size());
        for (const QCborValue& v : values)
            decoded << DecodeValue(v);
        packet.Rows << decoded;
    }
    return packet;
}

QCborValue EncodeDelta(const QList<TUpdateRecord>& delta)
{
    QCborArray list;
    for (const TUpdateRecord& r : delta)
        list.append(QCborArray{int(r.Kind), EncodeParams(r.OldValues), EncodeParams(r.NewValues)});
    return list;
}

QList<TUpdateRecord> DecodeDelta(const QCborValue& value)
{
    QList<TUpdateRecord> delta;
    for (const QCborValue& item : ArrayOf(value, QStringLiteral("wijzigingen"))) {
        const QCborArray r = ArrayOf(item, QStringLiteral("wijziging"));
        const qint64 kind = r.at(0).toInteger(-1);
        if (kind < 0 || kind > qint64(TUpdateKind::ukDelete))
            BadForm(QStringLiteral("soort wijziging"));
        delta << TUpdateRecord{TUpdateKind(kind), DecodeParams(r.at(1)), DecodeParams(r.at(2))};
    }
    return delta;
}

QCborValue EncodeApplyResult(const TApplyResult& result)
{
    QCborArray errors;
    for (const TApplyError& e : result.Errors)
        errors.append(QCborArray{e.Index, e.Message});
    return QCborArray{result.Applied, errors};
}

TApplyResult DecodeApplyResult(const QCborValue& value)
{
    const QCborArray parts = ArrayOf(value, QStringLiteral("resultaat"));
    TApplyResult result;
    result.Applied = int(parts.at(0).toInteger());
    for (const QCborValue& item : ArrayOf(parts.at(1), QStringLiteral("fouten"))) {
        const QCborArray e = ArrayOf(item, QStringLiteral("fout"));
        result.Errors << TApplyError{int(e.at(0).toInteger()), e.at(1).toString()};
    }
    return result;
}

QCborValue EncodeLoginResult(const TLoginResult& result)
{
    return QCborArray{result.Valid, result.UserID, result.IsAdministrator, result.Message};
}

TLoginResult DecodeLoginResult(const QCborValue& value)
{
    const QCborArray parts = ArrayOf(value, QStringLiteral("aanmelding"));
    TLoginResult result;
    result.Valid = parts.at(0).toBool();
    result.UserID = int(parts.at(1).toInteger(-1));
    result.IsAdministrator = parts.at(2).toBool();
    result.Message = parts.at(3).toString();
    return result;
}

QCborValue EncodeJobResult(const TJobResult& result)
{
    return QCborArray{result.Text, result.Status};
}

TJobResult DecodeJobResult(const QCborValue& value)
{
    const QCborArray parts = ArrayOf(value, QStringLiteral("jobresultaat"));
    TJobResult result;
    result.Text = parts.at(0).toString();
    result.Status = quint8(parts.at(1).toInteger());
    return result;
}

QCborValue EncodeStrings(const QStringList& list)
{
    QCborArray array;
    for (const QString& s : list)
        array.append(s);
    return array;
}

QStringList DecodeStrings(const QCborValue& value)
{
    QStringList list;
    for (const QCborValue& v : ArrayOf(value, QStringLiteral("lijst")))
        list << v.toString();
    return list;
}

QCborValue Serve(IQumoAppServer& server, const QString& op, const QCborArray& args)
{
    const auto text = [&](int i) { return args.at(i).toString(); };
    const auto number = [&](int i) { return int(args.at(i).toInteger()); };
    if (op == QLatin1String("GetProviderNames"))
        return EncodeStrings(server.GetProviderNames());
    if (op == QLatin1String("GetProviderParams"))
        return EncodeFields(server.GetProviderParams(text(0)));
    if (op == QLatin1String("GetRecords"))
        return EncodePacket(server.GetRecords(text(0), DecodeParams(args.at(1))));
    if (op == QLatin1String("ApplyUpdates"))
        return EncodeApplyResult(
            server.ApplyUpdates(text(0), DecodeParams(args.at(1)), DecodeDelta(args.at(2)), number(3)));
    if (op == QLatin1String("ExecuteCommand"))
        return server.ExecuteCommand(text(0), DecodeParams(args.at(1)));
    if (op == QLatin1String("OpenQuery"))
        return EncodePacket(server.OpenQuery(text(0), DecodeParams(args.at(1))));
    if (op == QLatin1String("OpenFreeSelect"))
        return EncodePacket(server.OpenFreeSelect(text(0), DecodeParams(args.at(1)), number(2)));
    if (op == QLatin1String("GetDatabaseNames"))
        return EncodeStrings(server.GetDatabaseNames());
    if (op == QLatin1String("SetDatabaseName")) {
        server.SetDatabaseName(text(0));
        return {};
    }
    if (op == QLatin1String("GetUsers"))
        return EncodeStrings(server.GetUsers());
    if (op == QLatin1String("ChangeUserPassword")) {
        server.ChangeUserPassword(text(0), text(1), text(2));
        return {};
    }
    if (op == QLatin1String("GetApplicationName"))
        return server.GetApplicationName();
    if (op == QLatin1String("GetServerDateTime"))
        return EncodeValue(server.GetServerDateTime());
    if (op == QLatin1String("GetNewID"))
        return server.GetNewID(text(0));
    if (op == QLatin1String("ServerInfoCall"))
        return server.ServerInfoCall(number(0), text(1));
    if (op == QLatin1String("PrepareJob")) {
        server.PrepareJob(number(0), number(1), DecodeValue(args.at(2)));
        return {};
    }
    if (op == QLatin1String("ExecuteJob"))
        return server.ExecuteJob(number(0), number(1), DecodeValue(args.at(2)));
    if (op == QLatin1String("ExecuteJobWithResult"))
        return EncodeJobResult(server.ExecuteJobWithResult(number(0), number(1), DecodeValue(args.at(2))));
    if (op == QLatin1String("CleanJob")) {
        server.CleanJob(number(0), number(1), DecodeValue(args.at(2)));
        return {};
    }
    if (op == QLatin1String("GetFileData"))
        return server.GetFileData(text(0));
    if (op == QLatin1String("SetFileData")) {
        server.SetFileData(text(0), args.at(1).toByteArray());
        return {};
    }
    RaiseServerError(QStringLiteral("Onbekende aanroep %s"), {op});
}

} // namespace Appservercodec
