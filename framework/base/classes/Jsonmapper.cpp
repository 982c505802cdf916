/*
 * Turns published objects into JSON and fills them from it by walking the class's property table,
 * with per-class settings from one process-wide registry. The editor fills that registry; the
 * writer and reader look settings up afresh for the properties they visit. Text and Qt JSON values
 * share one route, because both are converted to and from the parser library's ordered tree, which
 * the writer builds and the reader consumes. Both recurse through nested objects and collections,
 * carrying a key path that serves only error messages. Descriptions must therefore be in place
 * before the first mapping that relies on them.
 */
#include "Jsonmapper.h"

#include "Classes.h"
#include "rtl/Currency.h"
#include "rtl/Datetime.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QJsonArray>
#include <QReadLocker>
#include <QReadWriteLock>
#include <QWriteLocker>

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>
#include <string>

// Defined here rather than inline, so that the class's virtual table and type information are
// emitted in this library and a catch in another module matches the same type.
EJsonMapperError::~EJsonMapperError() = default;

namespace {

// Ordered, so that members come out in declaration order.
using Json = nlohmann::ordered_json;

// ------------------------------------------------------------- descriptions

struct Registry
{
    // Guards Classes: Edit takes it for writing, MemberOf for reading. It is not recursive, so
    // code that runs while it is held must not call either of them.
    QReadWriteLock Lock;
    // Per class, by lower-case property name.
    QHash<const TClassInfo*, QHash<QString, TJsonMember>> Classes;
};

// A local static is built on first use, under the language's own thread-safe initialisation.
// Descriptions run as initialisers of constants in other source files, whose order is not fixed,
// so a plain global might not exist yet when the first one arrives.
Registry& TheRegistry()
{
    static Registry registry;
    return registry;
}

// The caller holds the lock and passes key in lower case. The nearest class with an entry wins as
// a whole; nothing is merged with entries further up, which works because Edit starts a new entry
// from a copy of the inherited one. The result is a copy, or a default TJsonMember when no class
// in the chain has an entry.
TJsonMember FindMemberLocked(const Registry& r, const TClassInfo& cls, const QString& key)
{
    for (const TClassInfo* c = &cls; c; c = c->Parent()) {
        const auto cit = r.Classes.constFind(c);
        if (cit == r.Classes.cend())
            continue;
        const auto mit = cit->constFind(key);
        if (mit != cit->cend())
            return *mit;
    }
    return {};
}

// ------------------------------------------------------------------ helpers

QString FromStd(const std::string& s)
{
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

// toUtf8 replaces unpaired surrogates, so the result is well-formed UTF-8. The library's dump
// raises on malformed bytes.
std::string ToStd(const QString& s)
{
    const QByteArray utf8 = s.toUtf8();
    return std::string(utf8.constData(), size_t(utf8.size()));
}

// At the root the path is empty and no dot is put in front: "data" first, then "data[2]" from
// Element, then "data[2].persoon_id".
QString Child(const QString& path, const QString& key)
{
    return path.isEmpty() ? key : path + QLatin1Char('.') + key;
}

// With a collection as the root object the path starts with the bracket, as in "[2]".
QString Element(const QString& path, qsizetype index)
{
    return path + QLatin1Char('[') + QString::number(index) + QLatin1Char(']');
}

QString Shown(const QString& path)
{
    return path.isEmpty() ? QStringLiteral("(hoofdobject)") : path;
}

QString KindFound(const Json& v)
{
    switch (v.type()) {
    case Json::value_t::null: return QStringLiteral("null");
    case Json::value_t::object: return QStringLiteral("een object");
    case Json::value_t::array: return QStringLiteral("een lijst");
    case Json::value_t::string: return QStringLiteral("een tekst");
    case Json::value_t::boolean: return QStringLiteral("true of false");
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned: return QStringLiteral("een geheel getal");
    case Json::value_t::number_float: return QStringLiteral("een getal");
    default: return QStringLiteral("een onbekende waarde");
    }
}

[[noreturn]] void RaiseWrongType(const QString& path, const QString& expected, const Json& found)
{
    throw EJsonMapperError(QStringLiteral("JSON-waarde '%1' heeft het verkeerde type: verwacht %2, gevonden %3.")
                               .arg(Shown(path), expected, KindFound(found)));
}

[[noreturn]] void RaiseBadValue(const QString& path, const QString& why)
{
    throw EJsonMapperError(QStringLiteral("JSON-waarde '%1' is ongeldig: %2.").arg(Shown(path), why));
}

// Asks the object's class description, not the declared kind of the property that led to it. The
// static casts to TCollection in the writer and reader rely on this answer.
bool IsCollection(const TPersistent& obj)
{
    return obj.InheritsFrom<TCollection>();
}

// Used for writing and reading alike, so text written with PropertyNames must be read with it too,
// unless the two names differ only in case.
QString KeyOf(const TPropInfo& p, const TJsonMember& m, const TJsonOptions& options)
{
    if (options.PropertyNames || m.JsonName.isEmpty())
        return p.Name;
    return m.JsonName;
}

// The owned object of an Object or Collection property; getters of stored
// models may create it, so even writing goes through the non-const path.
TPersistent* OwnedObject(const TPropInfo& p, const TPersistent& obj)
{
    return p.ObjectGetter ? p.ObjectGetter(const_cast<TPersistent&>(obj)) : nullptr;
}

// ------------------------------------------------------------------ writing

class Writer
{
public:
    explicit Writer(const TJsonOptions& options) : FOptions(options) {}

    // Members appear in the order of Properties(). If two properties of a class end up with the
    // same key, the later one replaces the value of the earlier, since assignment goes by key.
    Json WriteObject(const TPersistent& obj, const QString& path) const
    {
        // Must come before the member loop: a collection becomes a bare array of its items, and
        // properties published by the collection class itself are not written.
        if (IsCollection(obj)) {
            const auto& coll = static_cast<const TCollection&>(obj);
            Json array = Json::array();
            for (int i = 0; i < coll.Count(); ++i)
                array.push_back(WriteObject(*coll.Items(i), Element(path, i)));
            return array;
        }
        Json result = Json::object();
        const TClassInfo& cls = obj.ClassInfo();
        for (const TPropInfo* p : cls.Properties()) {
            const TJsonMember m = Jsonmapper::MemberOf(cls, p->Name);
            if (m.Ignored || !Included(obj, *p, m))
                continue;
            const QString key = KeyOf(*p, m, FOptions);
            result[ToStd(key)] = WriteValue(obj, *p, m, Child(path, key));
        }
        return result;
    }

private:
    // The rules are cumulative: each stage returns false for what it leaves out, returns true when
    // the rule goes no further, and otherwise falls through to the next, stricter stage.
    bool Included(const TPersistent& obj, const TPropInfo& p, const TJsonMember& m) const
    {
        // The predicate has the last word, so a null object it lets through is written as null.
        if (m.IncludeIf)
            return m.IncludeIf(obj, TJsonOperation::Writing);
        if (m.Include == TJsonInclude::Always)
            return true;
        // Objects and collections are reached through ObjectGetter in OwnedObject, so the scalar
        // getter is not called for them.
        const QVariant v = (p.Kind == TPropKind::Object || p.Kind == TPropKind::Collection) ? QVariant() : p.Getter(obj);
        // Null: nothing at all.
        switch (p.Kind) {
        // These three kinds are settled here for NotNull, NotEmpty and NotDefault alike. An
        // assigned object is written even if all its own members are left out, giving {}.
        case TPropKind::Object:
            return OwnedObject(p, obj) != nullptr;
        case TPropKind::String:
            return !v.toString().isEmpty();
        case TPropKind::DateTime:
            return v.toDouble() != 0.0;
        default:
            break;
        }
        if (m.Include == TJsonInclude::NotNull)
            return true;
        // Empty: a container without elements.
        switch (p.Kind) {
        case TPropKind::Collection: {
            const TPersistent* coll = OwnedObject(p, obj);
            return coll && static_cast<const TCollection*>(coll)->Count() > 0;
        }
        // Unlike the other container kinds, a filled set goes on to the default test: with a
        // declared default of 3, the value 3 is written under NotEmpty and left out under
        // NotDefault.
        case TPropKind::Set:
            if (v.toUInt() == 0)
                return false;
            break;
        case TPropKind::Binary:
            return !v.toByteArray().isEmpty();
        default:
            break;
        }
        if (m.Include == TJsonInclude::NotEmpty)
            return true;
        // Default: the declared one, else the kind's zero.
        if (p.HasDefault())
            return v.toLongLong() != p.Default.toLongLong(); // only ordinals declare one
        // Reached only under NotDefault and without a declared default. A set that gets here is
        // known to be non-empty, so it takes the default branch and is written.
        switch (p.Kind) {
        case TPropKind::Integer:
        case TPropKind::Int64:
        case TPropKind::Enumeration:
            return v.toLongLong() != 0;
        case TPropKind::Float:
            return v.toDouble() != 0.0;
        case TPropKind::Currency:
            return v.value<Currency>() != Currency();
        case TPropKind::Boolean:
            return v.toBool();
        default:
            return true;
        }
    }

    // Included has already decided that the member appears, so this must yield a value in all
    // cases: null stands for an unassigned object or an empty date.
    Json WriteValue(const TPersistent& obj, const TPropInfo& p, const TJsonMember& m, const QString& path) const
    {
        switch (p.Kind) {
        case TPropKind::Object:
        case TPropKind::Collection: {
            const TPersistent* owned = OwnedObject(p, obj);
            return owned ? WriteObject(*owned, path) : Json(nullptr);
        }
        default:
            break;
        }
        const QVariant v = p.Getter(obj);
        switch (p.Kind) {
        case TPropKind::Integer:
            return Json(v.toInt());
        case TPropKind::Int64:
            return Json(v.toLongLong());
        // The library's dump writes NaN and infinities as null, so in the text form such a value
        // reads back as the property's default.
        case TPropKind::Float:
            return Json(v.toDouble());
        case TPropKind::Currency:
            return Json(v.value<Currency>().ToDouble());
        case TPropKind::String:
            return Json(ToStd(v.toString()));
        case TPropKind::Boolean:
            return Json(v.toBool());
        // The name is the only form written, so an ordinal outside Names raises instead of
        // producing something the reader could not map back.
        case TPropKind::Enumeration: {
            const int ordinal = v.toInt();
            if (ordinal < 0 || ordinal >= p.Names.size())
                RaiseBadValue(path, QStringLiteral("%1 is geen waarde van de opsomming").arg(ordinal));
            return Json(ToStd(p.Names.at(ordinal)));
        }
        case TPropKind::Set: {
            const uint mask = v.toUInt();
            Json names = Json::array();
            // Bit i stands for Names[i]: with names A, B, C a mask of 5 (bits 0 and 2) gives
            // ["A","C"]. The limit of 32 keeps the shift within the width of the mask, and bits
            // without a name are not written.
            for (int i = 0; i < p.Names.size() && i < 32; ++i) {
                if (mask & (1u << i))
                    names.push_back(ToStd(p.Names.at(i)));
            }
            return names;
        }
        case TPropKind::DateTime: {
            const TDateTime value = v.toDouble();
            if (value == 0.0)
                return Json(nullptr);
            if (m.DateOnly)
                return Json(ToStd(Sysutils::DateTimeToQDate(value).toString(QStringLiteral("yyyy-MM-dd"))));
            const QDateTime dt = Sysutils::DateTimeToQDateTime(value);
            if (!dt.isValid())
                RaiseBadValue(path, QStringLiteral("%1 is geen geldige datum").arg(value));
            return Json(ToStd((FOptions.UtcDates ? dt.toUTC() : dt).toString(Qt::ISODateWithMs)));
        }
        case TPropKind::Binary:
            return Json(ToStd(QString::fromLatin1(v.toByteArray().toBase64())));
        default:
            return Json(nullptr);
        }
    }

    // A reference, not a copy: the caller's options must outlive the writer. The mapping functions
    // below use it as a temporary within a single call.
    const TJsonOptions& FOptions;
};

// ------------------------------------------------------------------ reading

class Reader
{
public:
    explicit Reader(const TJsonOptions& options) : FOptions(options) {}

    // Goes through the class's properties, not the JSON keys, so setters run in declaration order
    // whatever order the text has. A key that is absent leaves its property untouched, whereas
    // null resets a scalar.
    void ReadObject(const Json& json, TPersistent& obj, const QString& path) const
    {
        if (IsCollection(obj)) {
            if (!json.is_array())
                RaiseWrongType(path, QStringLiteral("een lijst"), json);
            auto& coll = static_cast<TCollection&>(obj);
            // Comes after the type check, so a value of the wrong kind leaves the old items in
            // place. From here on they are gone: an error in element 2 leaves items 0 and 1 filled
            // and a new item 2 as far as it was read.
            coll.Clear();
            qsizetype index = 0;
            for (const Json& element : json) {
                ReadObject(element, *coll.Add(), Element(path, index));
                ++index;
            }
            return;
        }
        if (!json.is_object())
            RaiseWrongType(path, QStringLiteral("een object"), json);
        const TClassInfo& cls = obj.ClassInfo();
        for (const TPropInfo* p : cls.Properties()) {
            const TJsonMember m = Jsonmapper::MemberOf(cls, p->Name);
            if (m.Ignored)
                continue;
            // The predicate sees the object half read: properties declared earlier already hold
            // their new values, later ones still the old.
            if (m.IncludeIf && !m.IncludeIf(obj, TJsonOperation::Reading))
                continue;
            const QString key = KeyOf(*p, m, FOptions);
            const Json* value = Find(json, key);
            if (value)
                ReadValue(*value, obj, *p, m, Child(path, key));
        }
    }

private:
    // Returns a pointer into the caller's tree, valid as long as that tree is, or null when the
    // key is absent. The exact search runs over the whole object first, so with "a" and "A" both
    // present the key "A" gets its own value even if "a" comes first; otherwise the first match in
    // document order wins.
    static const Json* Find(const Json& object, const QString& key)
    {
        const std::string exact = ToStd(key);
        const auto it = object.find(exact);
        if (it != object.end())
            return &*it;
        for (auto item = object.begin(); item != object.end(); ++item) {
            if (FromStd(item.key()).compare(key, Qt::CaseInsensitive) == 0)
                return &item.value();
        }
        return nullptr;
    }

    void ReadValue(const Json& v, TPersistent& obj, const TPropInfo& p, const TJsonMember& m,
                   const QString& path) const
    {
        // Nested objects are filled in place and never go through a setter, which is why this
        // branch stands before the read-only test. The kind of the JSON value is checked before
        // the getter or creator runs, so a misfit creates nothing.
        if (p.Kind == TPropKind::Object || p.Kind == TPropKind::Collection) {
            if (v.is_null())
                return;
            if (p.Kind == TPropKind::Object && !v.is_object())
                RaiseWrongType(path, QStringLiteral("een object"), v);
            if (p.Kind == TPropKind::Collection && !v.is_array())
                RaiseWrongType(path, QStringLiteral("een lijst"), v);
            TPersistent* target = p.ObjectGetter ? p.ObjectGetter(obj) : nullptr;
            if (!target) {
                if (!FOptions.AutoCreateObjects)
                    return;
                if (!m.Create)
                    RaiseBadValue(path, QStringLiteral("het object ontbreekt en kan niet aangemaakt worden"));
                target = m.Create(obj);
                if (!target)
                    RaiseBadValue(path, QStringLiteral("het object kon niet aangemaakt worden"));
            }
            // ReadObject picks its branch by the object's real class; this check reports a
            // mismatch with the declared kind before that happens.
            if (p.Kind == TPropKind::Collection && !IsCollection(*target))
                RaiseBadValue(path, QStringLiteral("de eigenschap is geen collectie"));
            ReadObject(v, *target, path);
            return;
        }
        // Tested before conversion, so the value given for a read-only property is not even
        // checked for its type.
        if (p.IsReadOnly())
            return;
        // Conversion finishes before the setter is called; if it raises, the property keeps its
        // old value.
        p.Setter(obj, v.is_null() ? EmptyValue(p) : Scalar(v, p, m, path));
    }

    // The variants carry the type that belongs to the kind, such as 64 bits for Int64 and a
    // Currency for Currency, matching what Scalar passes to the same setter.
    static QVariant EmptyValue(const TPropInfo& p)
    {
        if (p.HasDefault())
            return p.Default;
        switch (p.Kind) {
        case TPropKind::Integer:
        case TPropKind::Enumeration:
            return QVariant(0);
        case TPropKind::Int64:
            return QVariant(qint64(0));
        case TPropKind::Float:
        case TPropKind::DateTime:
            return QVariant(0.0);
        case TPropKind::Currency:
            return QVariant::fromValue(Currency());
        case TPropKind::String:
            return QVariant(QString());
        case TPropKind::Boolean:
            return QVariant(false);
        case TPropKind::Set:
            return QVariant(0u);
        case TPropKind::Binary:
            return QVariant(QByteArray());
        default:
            return QVariant();
        }
    }

    // Returns a whole number within lo..hi or raises. For Integer the range ends at 2147483647, so
    // 3000000000 raises, 5.0 gives 5 and 5.5 is reported as the wrong type.
    static qint64 Integral(const Json& v, qint64 lo, qint64 hi, const QString& path)
    {
        // Must be tested first: the library also counts unsigned values as integers, and reading
        // one above the signed maximum as qint64 would wrap to a negative number. Only the upper
        // bound matters, since the callers' lower bounds are all negative.
        if (v.is_number_unsigned()) {
            const auto u = v.get<quint64>();
            if (u > quint64(hi))
                RaiseBadValue(path, QStringLiteral("%1 ligt buiten het bereik %2..%3").arg(u).arg(lo).arg(hi));
            return qint64(u);
        }
        if (v.is_number_integer()) {
            const auto i = v.get<qint64>();
            if (i < lo || i > hi)
                RaiseBadValue(path, QStringLiteral("%1 ligt buiten het bereik %2..%3").arg(i).arg(lo).arg(hi));
            return i;
        }
        if (v.is_number_float()) {
            // Some writers put every number in floating form (5.0).
            const double d = v.get<double>();
            if (std::trunc(d) != d)
                RaiseWrongType(path, QStringLiteral("een geheel getal"), v);
            if (!(d >= double(lo) && d <= double(hi)))
                RaiseBadValue(path, QStringLiteral("%1 ligt buiten het bereik %2..%3").arg(d).arg(lo).arg(hi));
            return qint64(d);
        }
        RaiseWrongType(path, QStringLiteral("een geheel getal"), v);
    }

    static QVariant Scalar(const Json& v, const TPropInfo& p, const TJsonMember& m, const QString& path)
    {
        switch (p.Kind) {
        case TPropKind::Integer:
            return QVariant(int(Integral(v, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max(), path)));
        case TPropKind::Int64:
            return QVariant(
                Integral(v, std::numeric_limits<qint64>::min(), std::numeric_limits<qint64>::max(), path));
        case TPropKind::Float:
            if (!v.is_number())
                RaiseWrongType(path, QStringLiteral("een getal"), v);
            return QVariant(v.get<double>());
        case TPropKind::Currency: {
            // Whole amounts stay in integers, because a double is exact only up to 2^53. Dividing
            // the limits by Scale beforehand leaves room for the scaled amount in 64 bits.
            if (v.is_number_integer() || v.is_number_unsigned()) {
                const qint64 whole = Integral(v, std::numeric_limits<qint64>::min() / Currency::Scale,
                                              std::numeric_limits<qint64>::max() / Currency::Scale, path);
                return QVariant::fromValue(Currency(whole));
            }
            if (!v.is_number())
                RaiseWrongType(path, QStringLiteral("een getal"), v);
            // Turns the arithmetic error for an amount that does not fit into one that names the
            // key path.
            try {
                return QVariant::fromValue(Currency::FromDouble(v.get<double>()));
            } catch (const EMathError&) {
                RaiseBadValue(path, QStringLiteral("%1 past niet in een bedrag").arg(v.get<double>()));
            }
        }
        case TPropKind::String:
            if (!v.is_string())
                RaiseWrongType(path, QStringLiteral("een tekst"), v);
            return QVariant(FromStd(v.get_ref<const std::string&>()));
        case TPropKind::Boolean:
            if (!v.is_boolean())
                RaiseWrongType(path, QStringLiteral("true of false"), v);
            return QVariant(v.get<bool>());
        case TPropKind::Enumeration: {
            if (!v.is_string())
                RaiseWrongType(path, QStringLiteral("de naam van een waarde"), v);
            return QVariant(Ordinal(FromStd(v.get_ref<const std::string&>()), p, path));
        }
        case TPropKind::Set: {
            if (!v.is_array())
                RaiseWrongType(path, QStringLiteral("een lijst van namen"), v);
            // The mask is built completely before it is returned, so one unknown name leaves the
            // property as it was. Names A, B, C with ["A","C"] give 1 | 4 = 5; a repeated name
            // sets the same bit again and changes nothing.
            uint mask = 0;
            qsizetype index = 0;
            for (const Json& name : v) {
                if (!name.is_string())
                    RaiseWrongType(Element(path, index), QStringLiteral("de naam van een waarde"), name);
                mask |= 1u << Ordinal(FromStd(name.get_ref<const std::string&>()), p, Element(path, index));
                ++index;
            }
            return QVariant(mask);
        }
        case TPropKind::DateTime:
            if (!v.is_string())
                RaiseWrongType(path, QStringLiteral("een datum als tekst"), v);
            return QVariant(ParseDate(FromStd(v.get_ref<const std::string&>()), m.DateOnly, path));
        case TPropKind::Binary: {
            if (!v.is_string())
                RaiseWrongType(path, QStringLiteral("base64-tekst"), v);
            // Without the abort option Qt skips characters outside the alphabet and returns
            // whatever is left; with it a damaged text is reported. An empty text decodes to an
            // empty value.
            const auto decoded = QByteArray::fromBase64Encoding(
                QByteArray::fromStdString(v.get_ref<const std::string&>()), QByteArray::AbortOnBase64DecodingErrors);
            if (!decoded)
                RaiseBadValue(path, QStringLiteral("geen geldige base64-tekst"));
            return QVariant(*decoded);
        }
        default:
            RaiseBadValue(path, QStringLiteral("eigenschap van onbekende soort"));
        }
    }

    // Returns an index from 0 to 31 or raises with the list of accepted names. The Set branch
    // shifts 1u by the result, and a shift of 32 or more is undefined. An exact match is
    // preferred, then the first that differs only in case.
    static int Ordinal(const QString& name, const TPropInfo& p, const QString& path)
    {
        int index = int(p.Names.indexOf(name));
        if (index < 0) {
            for (int i = 0; i < p.Names.size(); ++i) {
                if (p.Names.at(i).compare(name, Qt::CaseInsensitive) == 0) {
                    index = i;
                    break;
                }
            }
        }
        if (index < 0 || index >= 32)
            RaiseBadValue(path, QStringLiteral("'%1' is geen van %2").arg(name, p.Names.join(QStringLiteral(", "))));
        return index;
    }

    // Length picks the form: ten characters must be a bare date, anything else an ISO date and
    // time. A bare date is also accepted for a property that is not DateOnly and then means
    // midnight.
    static TDateTime ParseDate(const QString& text, bool dateOnly, const QString& path)
    {
        TDateTime result = 0.0;
        if (text.size() == 10) {
            const QDate date = QDate::fromString(text, QStringLiteral("yyyy-MM-dd"));
            if (date.isValid())
                result = Sysutils::QDateToDateTime(date);
        } else {
            QDateTime dt = QDateTime::fromString(text, Qt::ISODateWithMs);
            if (dt.isValid()) {
                // A time with a zone or offset is shown in local time; one
                // without is taken as written.
                if (dt.timeSpec() != Qt::LocalTime)
                    dt = dt.toLocalTime();
                result = Sysutils::QDateTimeToDateTime(dt);
            }
        }
        // 0.0 doubles as the mark for text that did not parse. A text that denotes exactly that
        // moment is refused too; the writer gives null for it, so it does not produce such a text.
        if (result == 0.0)
            RaiseBadValue(path, QStringLiteral("'%1' is geen datum in de vorm jjjj-mm-dd of jjjj-mm-ddTuu:mm:ss").arg(text));
        // The time is cut off after the change to local time, so the local day counts:
        // "2024-01-31T23:30:00Z" read at +01:00 is 00:30 on 1 February and gives 2024-02-01.
        return dateOnly ? std::floor(result) : result;
    }

    const TJsonOptions& FOptions;
};

// ------------------------------------------------------------ Qt JSON values

Json FromQt(const QJsonValue& value)
{
    switch (value.type()) {
    case QJsonValue::Bool:
        return Json(value.toBool());
    // Qt has one number type for both. For 2.5 toInteger gives its fallback 0, the comparison
    // fails and the value stays a double; 5.0 becomes the integer 5. For a large stored integer, i
    // keeps digits that d has rounded away, so i is what is passed on.
    case QJsonValue::Double: {
        const double d = value.toDouble();
        const qint64 i = value.toInteger();
        if (double(i) == d)
            return Json(i);
        return Json(d);
    }
    case QJsonValue::String:
        return Json(ToStd(value.toString()));
    case QJsonValue::Array: {
        Json array = Json::array();
        for (const QJsonValue& element : value.toArray())
            array.push_back(FromQt(element));
        return array;
    }
    case QJsonValue::Object: {
        Json object = Json::object();
        const QJsonObject o = value.toObject();
        for (auto it = o.begin(); it != o.end(); ++it)
            object[ToStd(it.key())] = FromQt(it.value());
        return object;
    }
    // Null and undefined both end up as null, so inside an array or object they reset a scalar
    // property.
    default:
        return Json(nullptr);
    }
}

// The counterpart of FromQt for the writer's result. Signed integers are handed over as 64-bit
// values, not through a double, so large Int64 properties keep their digits.
QJsonValue ToQt(const Json& json)
{
    switch (json.type()) {
    case Json::value_t::boolean:
        return QJsonValue(json.get<bool>());
    case Json::value_t::number_integer:
        return QJsonValue(json.get<qint64>());
    case Json::value_t::number_unsigned:
        return QJsonValue(double(json.get<quint64>()));
    case Json::value_t::number_float:
        return QJsonValue(json.get<double>());
    case Json::value_t::string:
        return QJsonValue(FromStd(json.get_ref<const std::string&>()));
    case Json::value_t::array: {
        QJsonArray array;
        for (const Json& element : json)
            array.append(ToQt(element));
        return array;
    }
    case Json::value_t::object: {
        QJsonObject object;
        for (auto it = json.begin(); it != json.end(); ++it)
            object.insert(FromStd(it.key()), ToQt(it.value()));
        return object;
    }
    default:
        return QJsonValue(QJsonValue::Null);
    }
}

} // namespace

namespace Jsonmapper {

// --------------------------------------------------------------- TJsonClassEditor

TJsonClassEditor::TJsonClassEditor(const TClassInfo& cls) : FClass(cls) {}

// The one place where descriptions change. An unknown property raises before the lock is taken and
// before anything is stored. The key is made from the name in the class description, in lower case
// as MemberOf looks it up, so the spelling used by the caller does not matter.
void TJsonClassEditor::Edit(const char* property, const std::function<void(TJsonMember&)>& change)
{
    const QString name = QString::fromLatin1(property);
    const TPropInfo* p = FClass.FindProperty(name);
    if (!p)
        throw EJsonMapperError(
            QStringLiteral("Klasse %1 heeft geen gepubliceerde eigenschap %2.").arg(FClass.ClassName(), name));
    const QString key = p->Name.toLower();
    Registry& r = TheRegistry();
    QWriteLocker lock(&r.Lock);
    // Creates an empty table for the class if there is none. The search below passes over it to
    // the parents and inserts nothing, so this reference stays valid.
    auto& members = r.Classes[&FClass];
    auto it = members.find(key);
    // A subclass's first change starts from what its ancestors said.
    if (it == members.end())
        it = members.insert(key, FindMemberLocked(r, FClass, key));
    // Runs once, under the write lock, on an entry that is a copy: a later change to the
    // ancestor's entry for this property no longer reaches this class.
    change(*it);
}

TJsonClassEditor& TJsonClassEditor::Name(const char* property, const char* jsonName)
{
    const QString json = QString::fromUtf8(jsonName);
    // An empty JsonName means "use the property name" in KeyOf, so an empty text cannot serve as a
    // key.
    if (json.isEmpty())
        throw EJsonMapperError(
            QStringLiteral("Klasse %1, eigenschap %2: een lege JSON-naam.").arg(FClass.ClassName(), QString::fromLatin1(property)));
    Edit(property, [&json](TJsonMember& m) { m.JsonName = json; });
    return *this;
}

// Also drops a predicate, own or inherited, since that would otherwise keep overruling the new
// rule. Of Include and IncludeIf, the last call therefore counts.
TJsonClassEditor& TJsonClassEditor::Include(const char* property, TJsonInclude rule)
{
    Edit(property, [rule](TJsonMember& m) {
        m.Include = rule;
        m.IncludeIf = nullptr;
    });
    return *this;
}

TJsonClassEditor& TJsonClassEditor::IncludeIf(const char* property,
                                              std::function<bool(const TPersistent&, TJsonOperation)> predicate)
{
    // Capturing by reference and moving out is possible because Edit calls the function once,
    // before it returns.
    Edit(property, [&predicate](TJsonMember& m) { m.IncludeIf = std::move(predicate); });
    return *this;
}

TJsonClassEditor& TJsonClassEditor::Ignore(const char* property)
{
    Edit(property, [](TJsonMember& m) { m.Ignored = true; });
    return *this;
}

TJsonClassEditor& TJsonClassEditor::DateOnly(const char* property)
{
    Edit(property, [](TJsonMember& m) { m.DateOnly = true; });
    return *this;
}

TJsonClassEditor& TJsonClassEditor::Creator(const char* property, std::function<TPersistent*(TPersistent&)> create)
{
    Edit(property, [&create](TJsonMember& m) { m.Create = std::move(create); });
    return *this;
}

// ------------------------------------------------------------------ queries

TJsonMember MemberOf(const TClassInfo& cls, const QString& property)
{
    Registry& r = TheRegistry();
    QReadLocker lock(&r.Lock);
    return FindMemberLocked(r, cls, property.toLower());
}

// Also true when the name was inherited, whether found on the ancestor or copied into the class's
// own entry by another edit.
bool HasJsonName(const TClassInfo& cls, const QString& property)
{
    return !MemberOf(cls, property).JsonName.isEmpty();
}

// ------------------------------------------------------------------ mapping

QString ObjectToJsonString(const TPersistent& obj, const TJsonOptions& options)
{
    const Json json = Writer(options).WriteObject(obj, QString());
    // An indent of 0 is not the same as a negative one: it still breaks lines, only without blanks
    // in front.
    return FromStd(json.dump(options.Indent < 0 ? -1 : options.Indent));
}

void JsonStringToObject(const QString& text, TPersistent& obj, const TJsonOptions& options)
{
    if (text.trimmed().isEmpty())
        return;
    const QByteArray utf8 = text.toUtf8();
    Json json;
    // The whole text is parsed into a tree before the reader touches obj.
    try {
        json = Json::parse(utf8.constBegin(), utf8.constEnd());
    } catch (const Json::parse_error& e) {
        // The parser counts bytes of UTF-8; the user counts characters.
        const qsizetype bytes = qBound<qsizetype>(0, qsizetype(e.byte), utf8.size());
        const qsizetype position = QString::fromUtf8(utf8.constData(), bytes).size();
        throw EJsonMapperError(QStringLiteral("Ongeldige JSON-tekst: fout bij teken %1.").arg(position));
    }
    Reader(options).ReadObject(json, obj, QString());
}

QJsonValue ObjectToJsonValue(const TPersistent& obj, const TJsonOptions& options)
{
    return ToQt(Writer(options).WriteObject(obj, QString()));
}

void JsonValueToObject(const QJsonValue& value, TPersistent& obj, const TJsonOptions& options)
{
    // Only undefined is passed over. A null here goes on to ReadObject, which raises because it is
    // neither an object nor a list.
    if (value.isUndefined())
        return;
    Reader(options).ReadObject(FromQt(value), obj, QString());
}

} // namespace Jsonmapper
