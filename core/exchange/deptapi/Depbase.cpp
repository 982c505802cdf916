#include "Depbase.h"

#include "exchange/deptapi/Depmodels.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QRegularExpression>
#include <QTimeZone>

#include <cmath>

EDepMappingError::~EDepMappingError() = default;

// --- class descriptions

TDepClassInfo::TDepClassInfo(QString className, TDepBaseClass parent, Factory factory, QList<TDepMember> members)
    : FClassName(std::move(className))
    , FParent(parent)
    , FFactory(std::move(factory))
    , FOwnMembers(std::move(members))
{
}

bool TDepClassInfo::InheritsFrom(TDepBaseClass other) const
{
    for (TDepBaseClass c = this; c; c = c->FParent)
        if (c == other)
            return true;
    return false;
}

TDepBase* TDepClassInfo::Create() const
{
    if (!FFactory)
        Qumoutils::RaiseQumoError(QStringLiteral("Interne fout: van de klasse %1 kan geen object gemaakt worden.")
                                      .arg(FClassName));
    return FFactory();
}

QList<const TDepMember*> TDepClassInfo::Members() const
{
    QList<const TDepMember*> result = FParent ? FParent->Members() : QList<const TDepMember*>();
    for (const TDepMember& member : FOwnMembers)
        result.append(&member);
    return result;
}

// --- base

TDepBase::~TDepBase() = default;

TDepBaseClass TDepBase::StaticClass()
{
    static const TDepClassInfo info(QStringLiteral("TDepBase"), nullptr,
                                    []() -> TDepBase* { return new TDepBase; }, {});
    return &info;
}

QString TDepBase::ClassName() const
{
    return ClassType()->ClassName();
}

// --- lists

TDepObjectList::~TDepObjectList() = default;

void TDepObjectList::AddObject(TDepBase* item)
{
    std::unique_ptr<TDepBase> owned(item);
    if (!item)
        return;
    if (!item->InheritsFrom(ItemClass()))
        Qumoutils::RaiseQumoError(QStringLiteral("Interne fout: een %1 hoort niet in een lijst van %2.")
                                      .arg(item->ClassName(), ItemClass()->ClassName()));
    FItems.push_back(std::move(owned));
}

void TDepObjectList::CheckIndex(int index) const
{
    if (index < 0 || index >= Count())
        Qumoutils::RaiseQumoError(
            QStringLiteral("Interne fout: index %1 ligt buiten de lijst (%2 elementen).").arg(index).arg(Count()));
}

TDepBase* TDepObjectList::ObjectAt(int index) const
{
    CheckIndex(index);
    return FItems[size_t(index)].get();
}

void TDepObjectList::Delete(int index)
{
    CheckIndex(index);
    FItems.erase(FItems.begin() + index);
}

TDepBase* TDepObjectList::ExtractAt(int index)
{
    CheckIndex(index);
    TDepBase* item = FItems[size_t(index)].release();
    FItems.erase(FItems.begin() + index);
    return item;
}

// --- mapping

namespace {

thread_local int tBaseAddressLength = Depbase::DefaultBaseAddressLength;

class TBaseAddressScope
{
public:
    explicit TBaseAddressScope(int length)
        : FSaved(tBaseAddressLength)
    {
        tBaseAddressLength = length;
    }
    ~TBaseAddressScope() { tBaseAddressLength = FSaved; }
    TBaseAddressScope(const TBaseAddressScope&) = delete;
    TBaseAddressScope& operator=(const TBaseAddressScope&) = delete;

private:
    int FSaved;
};

QString JsonKind(const QJsonValue& v)
{
    switch (v.type()) {
    case QJsonValue::Bool: return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Double: return QStringLiteral("een getal");
    case QJsonValue::String: return QStringLiteral("de tekst \"%1\"").arg(v.toString().left(40));
    case QJsonValue::Array: return QStringLiteral("een lijst");
    case QJsonValue::Object: return QStringLiteral("een object");
    default: return QStringLiteral("null");
    }
}

[[noreturn]] void RaiseWrongKind(const QString& path, const QString& expected, const QJsonValue& v)
{
    throw EDepMappingError(QStringLiteral("Het antwoord van het departement is onleesbaar: \"%1\" moet %2 zijn, "
                                          "maar is %3.")
                               .arg(path, expected, JsonKind(v)));
}

QString ChildPath(const QString& path, const QString& key)
{
    return path.isEmpty() ? key : path + QLatin1Char('.') + key;
}

void ReadMembers(const QJsonObject& json, TDepBase& obj, const QString& path)
{
    for (const TDepMember* member : obj.ClassType()->Members()) {
        // QJsonObject looks keys up exactly; the department's spelling is
        // the contract, so no second look without regard to case.
        const auto it = json.constFind(member->Key);
        if (it == json.constEnd() || it->isNull() || it->isUndefined())
            continue;
        member->Read(obj, *it, ChildPath(path, member->Key));
    }
}

} // namespace

namespace DepbaseDetail {

QString ReadText(const QJsonValue& v, const QString& path)
{
    switch (v.type()) {
    case QJsonValue::String:
        return v.toString();
    case QJsonValue::Bool:
        return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Double: {
        const double d = v.toDouble();
        if (std::trunc(d) == d && std::fabs(d) < 9007199254740992.0)
            return QString::number(qint64(d));
        return QString::number(d, 'g', 17);
    }
    default:
        RaiseWrongKind(path, QStringLiteral("een tekst"), v);
    }
}

qint64 ReadInteger(const QJsonValue& v, const QString& path, qint64 lo, qint64 hi)
{
    if (!v.isDouble())
        RaiseWrongKind(path, QStringLiteral("een geheel getal"), v);
    const double d = v.toDouble();
    if (std::trunc(d) != d)
        RaiseWrongKind(path, QStringLiteral("een geheel getal"), v);
    if (d < double(lo) || d > double(hi))
        throw EDepMappingError(
            QStringLiteral("Het antwoord van het departement is onleesbaar: \"%1\" moet tussen %2 en %3 liggen, "
                           "maar is %4.")
                .arg(path)
                .arg(lo)
                .arg(hi)
                .arg(d, 0, 'g', 17));
    return qint64(d);
}

bool ReadBoolean(const QJsonValue& v, const QString& path)
{
    if (!v.isBool())
        RaiseWrongKind(path, QStringLiteral("true of false"), v);
    return v.toBool();
}

double ReadDecimal(const QJsonValue& v, const QString& path)
{
    if (!v.isDouble())
        RaiseWrongKind(path, QStringLiteral("een getal"), v);
    return v.toDouble();
}

QDateTime ReadDateTime(const QJsonValue& v, const QString& path)
{
    if (!v.isString())
        RaiseWrongKind(path, QStringLiteral("een datum als tekst"), v);
    const QString text = v.toString();
    if (text.isEmpty())
        return QDateTime();
    const QDateTime value = Depbase::ParseIsoDateTime(text);
    if (!value.isValid())
        RaiseWrongKind(path, QStringLiteral("een datum in de vorm jjjj-mm-dd of jjjj-mm-ddTuu:mm:ss"), v);
    return value;
}

void ReadChild(TDepBase& child, const QJsonValue& v, const QString& path)
{
    if (!v.isObject())
        RaiseWrongKind(path, QStringLiteral("een object"), v);
    ReadMembers(v.toObject(), child, path);
}

void ReadList(TDepObjectList& list, const QJsonValue& v, const QString& path)
{
    if (!v.isArray())
        RaiseWrongKind(path, QStringLiteral("een lijst"), v);
    const QJsonArray array = v.toArray();
    for (qsizetype i = 0; i < array.size(); ++i) {
        const QString itemPath = QStringLiteral("%1[%2]").arg(path).arg(i);
        const QJsonValue element = array.at(i);
        if (!element.isObject())
            RaiseWrongKind(itemPath, QStringLiteral("een object"), element);
        std::unique_ptr<TDepBase> item(list.ItemClass()->Create());
        ReadMembers(element.toObject(), *item, itemPath);
        list.AddObject(item.release());
    }
}

} // namespace DepbaseDetail

namespace Depbase {

int CurrentBaseAddressLength()
{
    return tBaseAddressLength;
}

void JsonToObject(const QJsonObject& json, TDepBase& obj, int baseAddressLength)
{
    const TBaseAddressScope scope(baseAddressLength);
    ReadMembers(json, obj, QString());
}

std::unique_ptr<TDepBase> ObjectFromJson(const QByteArray& body, TDepBaseClass cls, int baseAddressLength)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError)
        return nullptr;
    if (document.isObject()) {
        std::unique_ptr<TDepBase> result(cls->Create());
        JsonToObject(document.object(), *result, baseAddressLength);
        return result;
    }
    if (document.isArray() && cls->InheritsFrom(TArrayResponse::StaticClass())) {
        std::unique_ptr<TDepBase> result(cls->Create());
        auto& answer = static_cast<TArrayResponse&>(*result);
        const QJsonArray array = document.array();
        for (const QJsonValue element : array) {
            if (!element.isObject())
                continue;
            std::unique_ptr<TDepBase> item(answer.ItemClass()->Create());
            JsonToObject(element.toObject(), *item, baseAddressLength);
            answer.AddItem(item.release());
        }
        return result;
    }
    return nullptr;
}

QDateTime ParseIsoDateTime(const QString& text)
{
    static const QRegularExpression iso(QStringLiteral(
        R"(^(\d{4})-(\d{2})-(\d{2})(?:[T ](\d{2}):(\d{2})(?::(\d{2})(?:[.,](\d+))?)?(Z|[+-]\d{2}(?::?\d{2})?)?)?$)"));
    const auto m = iso.match(text);
    if (!m.hasMatch())
        return QDateTime();
    const QDate date(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    if (!date.isValid())
        return QDateTime();
    int hour = 0, minute = 0, second = 0, msec = 0;
    if (m.capturedLength(4) > 0) {
        hour = m.captured(4).toInt();
        minute = m.captured(5).toInt();
        second = m.capturedLength(6) > 0 ? m.captured(6).toInt() : 0;
        if (m.capturedLength(7) > 0)
            msec = (m.captured(7) + QStringLiteral("00")).left(3).toInt();
    }
    const QTime time(hour, minute, second, msec);
    if (!time.isValid())
        return QDateTime();
    const QString zone = m.captured(8);
    if (zone.isEmpty())
        return QDateTime(date, time);
    if (zone == QLatin1String("Z"))
        return QDateTime(date, time, QTimeZone::utc());
    QString digits = zone.mid(1);
    digits.remove(QLatin1Char(':'));
    const int hours = digits.left(2).toInt();
    const int minutes = digits.size() > 2 ? digits.mid(2).toInt() : 0;
    if (hours > 23 || minutes > 59)
        return QDateTime();
    const int offset = (hours * 3600 + minutes * 60) * (zone.startsWith(QLatin1Char('-')) ? -1 : 1);
    return QDateTime(date, time, QTimeZone(offset));
}

} // namespace Depbase
