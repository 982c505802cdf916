#include "Graph.Types.h"

#include "rtl/Datetime.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QList>
#include <QMutex>
#include <QMutexLocker>
#include <QReadLocker>
#include <QReadWriteLock>
#include <QWriteLocker>

#include <nlohmann/json.hpp>

#include <string>

using Json = nlohmann::ordered_json;

namespace {

// ------------------------------------------------------- lists of texts

struct TStringArrayMember
{
    QString JsonName;
    std::function<QStringList(const TPersistent&)> Get;
    std::function<void(TPersistent&, const QStringList&)> Set;
};

struct TStringArrayRegistry
{
    QReadWriteLock Lock;
    QHash<const TClassInfo*, QList<TStringArrayMember>> Classes;
};

TStringArrayRegistry& StringArrays()
{
    static TStringArrayRegistry registry;
    return registry;
}

// The lists of texts of cls and its ancestors, ancestors first.
QList<TStringArrayMember> StringArraysOf(const TClassInfo& cls)
{
    QList<const TClassInfo*> chain;
    for (const TClassInfo* c = &cls; c; c = c->Parent())
        chain.prepend(c);
    TStringArrayRegistry& r = StringArrays();
    QReadLocker lock(&r.Lock);
    QList<TStringArrayMember> result;
    for (const TClassInfo* c : chain)
        result += r.Classes.value(c);
    return result;
}

std::string ToStd(const QString& s)
{
    const QByteArray utf8 = s.toUtf8();
    return std::string(utf8.constData(), size_t(utf8.size()));
}

QString KeyOf(const TClassInfo& cls, const TPropInfo& p, TJsonMember* member = nullptr)
{
    const TJsonMember m = Jsonmapper::MemberOf(cls, p.Name);
    if (member)
        *member = m;
    return m.JsonName.isEmpty() ? p.Name : m.JsonName;
}

bool IsNested(const TPropInfo& p)
{
    return p.Kind == TPropKind::Object || p.Kind == TPropKind::Collection;
}

// Adds the lists of texts to what the framework's mapping wrote, walking the
// object and its JSON side by side.
void WriteStringArrays(const TPersistent& obj, Json& json)
{
    if (obj.InheritsFrom<TCollection>()) {
        const auto& coll = static_cast<const TCollection&>(obj);
        if (!json.is_array())
            return;
        for (int i = 0; i < coll.Count() && size_t(i) < json.size(); ++i)
            WriteStringArrays(*coll.Items(i), json[size_t(i)]);
        return;
    }
    if (!json.is_object())
        return;
    const TClassInfo& cls = obj.ClassInfo();
    for (const TPropInfo* p : cls.Properties()) {
        if (!IsNested(*p) || !p->ObjectGetter)
            continue;
        TJsonMember m;
        const std::string key = ToStd(KeyOf(cls, *p, &m));
        if (m.Ignored)
            continue;
        const auto it = json.find(key);
        if (it == json.end() || it->is_null())
            continue;
        if (const TPersistent* owned = p->ObjectGetter(const_cast<TPersistent&>(obj)))
            WriteStringArrays(*owned, *it);
    }
    for (const TStringArrayMember& member : StringArraysOf(cls)) {
        const QStringList values = member.Get(obj);
        if (values.isEmpty())
            continue;
        Json array = Json::array();
        for (const QString& v : values)
            array.push_back(ToStd(v));
        json[ToStd(member.JsonName)] = std::move(array);
    }
}

// The member of that name, exactly or else without regard to case.
QJsonValue Member(const QJsonObject& object, const QString& key)
{
    const auto exact = object.constFind(key);
    if (exact != object.constEnd())
        return *exact;
    for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
        if (it.key().compare(key, Qt::CaseInsensitive) == 0)
            return *it;
    }
    return QJsonValue(QJsonValue::Undefined);
}

void ReadStringArrays(TPersistent& obj, const QJsonValue& json, const QString& path)
{
    if (obj.InheritsFrom<TCollection>()) {
        auto& coll = static_cast<TCollection&>(obj);
        const QJsonArray array = json.toArray();
        for (int i = 0; i < coll.Count() && i < array.size(); ++i)
            ReadStringArrays(*coll.Items(i), array.at(i), QStringLiteral("%1[%2]").arg(path).arg(i));
        return;
    }
    if (!json.isObject())
        return;
    const QJsonObject object = json.toObject();
    const TClassInfo& cls = obj.ClassInfo();
    const auto child = [&path](const QString& key) { return path.isEmpty() ? key : path + QLatin1Char('.') + key; };
    for (const TPropInfo* p : cls.Properties()) {
        if (!IsNested(*p) || !p->ObjectGetter)
            continue;
        TJsonMember m;
        const QString key = KeyOf(cls, *p, &m);
        if (m.Ignored)
            continue;
        const QJsonValue v = Member(object, key);
        if (!v.isObject() && !v.isArray())
            continue;
        if (TPersistent* owned = p->ObjectGetter(obj))
            ReadStringArrays(*owned, v, child(key));
    }
    for (const TStringArrayMember& member : StringArraysOf(cls)) {
        const QJsonValue v = Member(object, member.JsonName);
        if (v.isUndefined())
            continue;
        if (v.isNull()) {
            member.Set(obj, {});
            continue;
        }
        if (!v.isArray())
            throw EJsonMapperError(QStringLiteral("JSON-waarde '%1' heeft het verkeerde type: verwacht een lijst van teksten.")
                                       .arg(child(member.JsonName)));
        QStringList values;
        for (const QJsonValue& element : v.toArray()) {
            if (!element.isString())
                throw EJsonMapperError(
                    QStringLiteral("JSON-waarde '%1' heeft het verkeerde type: verwacht een lijst van teksten.")
                        .arg(child(member.JsonName)));
            values << element.toString();
        }
        member.Set(obj, values);
    }
}

// ------------------------------------------------------------ the service

QString DefaultGraphHost()
{
    return QStringLiteral("https://graph.microsoft.com");
}

struct TServiceSettings
{
    QMutex Lock;
    QString Host = DefaultGraphHost();
    QString CAFile;
};

TServiceSettings& Service()
{
    static TServiceSettings settings;
    return settings;
}

} // namespace

// ---------------------------------------------------------------- TGraphObject

TGraphObject::TGraphObject() = default;
TGraphObject::~TGraphObject() = default;

QString TGraphObject::Endpoint() const
{
    return QString();
}

void TGraphObject::FromJsonString(const QString& aJsonString)
{
    Graph::Types::FromJson(aJsonString, *this, Graph::Types::TGraphMapping::GraphAPI);
}

QString TGraphObject::ToJsonStringGraphApi() const
{
    return Graph::Types::ToJson(*this, Graph::Types::TGraphMapping::GraphAPI);
}

QString TGraphObject::ToJsonStringPretty() const
{
    return Graph::Types::ToJson(*this, Graph::Types::TGraphMapping::GraphApiOutput);
}

QUMO_BEGIN_CLASS(TGraphObject, TCollectionItem)
    .String("odataType", &TGraphObject::odataType, &TGraphObject::SetodataType)
QUMO_END_CLASS

namespace {
const bool graphObjectJson = Graph::Types::Describe<TGraphObject>().Name("odataType", "@odata.type").Done();
}

// ---------------------------------------------------------------- TGraphError

TGraphError::TGraphError(const QString& aCode, const QString& aMessage) : FCode(aCode), FMessage(aMessage) {}

TGraphError::~TGraphError() = default;

QUMO_BEGIN_CLASS(TGraphError, TPersistent)
    .String("code", &TGraphError::code, &TGraphError::Setcode)
    .String("message", &TGraphError::message, &TGraphError::Setmessage)
QUMO_END_CLASS

namespace {
const bool graphErrorJson = Graph::Types::Describe<TGraphError>().Done();
}

// ---------------------------------------------------------------- mapping

namespace Graph::Types {

QString ToJson(const TPersistent& obj, TGraphMapping mapping)
{
    Json json = Json::parse(ToStd(Jsonmapper::ObjectToJsonString(obj)));
    WriteStringArrays(obj, json);
    const std::string text = json.dump(mapping == TGraphMapping::GraphApiOutput ? 2 : -1);
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

void FromJson(const QString& text, TPersistent& obj, TGraphMapping mapping)
{
    Q_UNUSED(mapping);
    if (text.trimmed().isEmpty())
        return;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError) {
        // The framework's reader names where the text goes wrong.
        Jsonmapper::JsonStringToObject(text, obj);
        throw EJsonMapperError(QStringLiteral("Ongeldige JSON-tekst: %1.").arg(error.errorString()));
    }
    if (document.isArray()) {
        Jsonmapper::JsonValueToObject(document.array(), obj);
        ReadStringArrays(obj, document.array(), QString());
        return;
    }
    FromJsonObject(document.object(), obj, mapping);
}

void FromJsonObject(const QJsonObject& json, TPersistent& obj, TGraphMapping mapping)
{
    Q_UNUSED(mapping);
    Jsonmapper::JsonValueToObject(json, obj);
    ReadStringArrays(obj, json, QString());
}

namespace Detail {

void ApplyDefaults(const TClassInfo& cls)
{
    Jsonmapper::TJsonClassEditor editor(cls);
    for (const TPropInfo* p : cls.OwnProperties()) {
        const QByteArray name = p->Name.toLatin1();
        editor.Include(name.constData(), TJsonInclude::NotEmpty);
        if (!p->Name.isEmpty() && p->Name.at(0).isUpper() && !Jsonmapper::HasJsonName(cls, p->Name)) {
            const QByteArray json = (p->Name.left(1).toLower() + p->Name.mid(1)).toUtf8();
            editor.Name(name.constData(), json.constData());
        }
    }
}

void AddStringArray(const TClassInfo& cls, const QString& jsonName, std::function<QStringList(const TPersistent&)> get,
                    std::function<void(TPersistent&, const QStringList&)> set)
{
    TStringArrayRegistry& r = StringArrays();
    QWriteLocker lock(&r.Lock);
    r.Classes[&cls].append(TStringArrayMember{jsonName, std::move(get), std::move(set)});
}

} // namespace Detail

double ToDateTime(const QDateTime& value)
{
    return value.isValid() ? Sysutils::QDateTimeToDateTime(value.toLocalTime()) : 0.0;
}

QDateTime FromDateTime(double value)
{
    return value == 0.0 ? QDateTime() : Sysutils::DateTimeToQDateTime(value);
}

QString GraphHost()
{
    TServiceSettings& s = Service();
    QMutexLocker lock(&s.Lock);
    return s.Host;
}

void SetGraphHost(const QString& host)
{
    QString value = host.trimmed();
    while (value.endsWith(QLatin1Char('/')))
        value.chop(1);
    TServiceSettings& s = Service();
    QMutexLocker lock(&s.Lock);
    s.Host = value.isEmpty() ? DefaultGraphHost() : value;
}

QString GraphV1Base()
{
    return GraphHost() + QStringLiteral("/v1.0");
}

QString GraphBetaBase()
{
    return GraphHost() + QStringLiteral("/beta");
}

QString GraphCAFile()
{
    TServiceSettings& s = Service();
    QMutexLocker lock(&s.Lock);
    return s.CAFile;
}

void SetGraphCAFile(const QString& file)
{
    TServiceSettings& s = Service();
    QMutexLocker lock(&s.Lock);
    s.CAFile = file;
}

} // namespace Graph::Types
