#pragma once
// The declared metadata of the staff-platform model: attribute classes that
// say how a field is checked and shown, attached to the classes and
// properties of the reflection layer (classes/Classes.h).
//
// Checks run on attributes by their ancestry, not their exact class: every
// attribute derived from PersonaRequiredAttribute also runs the required
// test, PersonaMinMaxStringLengthAttribute also runs the maximum-length test
// of its parent. A check looks for an ancestor with dynamic_cast, so the
// attribute classes are exported (one type identity across libraries).
//
// The checks see two kinds of properties:
//   - published properties, described with QUMO_BEGIN_CLASS; they are the
//     JSON body;
//   - public properties (the id in a request's path, the values a benefit
//     request keeps for its sender), which never appear in JSON but are
//     checked and may be shown in report data sets. They are declared here,
//     with their getters, because the reflection layer knows only published
//     ones.
//
// A description lives beside its class description, in a source file:
//
//     const bool adresMeta = PersonaAttributes::Describe<TAdres>()
//         .Class(PersonaTableNameAttribute(u"Adres"_s))
//         .Property("straatnaam", PersonaRequiredAttribute(),
//                   PersonaFieldDefAttribute(TFieldType::ftString, 50))
//         .PublicString("EndpointID", &TAdres::EndpointID,
//                       PersonaRequiredStringOfLengthAttribute(36))
//         .Done();
//
// Attributes given for a published property on several classes of a chain
// add up. Descriptions are made while the library loads; reading them is
// thread-safe.

#include "schoolcore_export.h"
#include "classes/Classes.h"
#include "db/Appserver.h" // TFieldType

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QRegularExpression>
#include <QString>

#include <functional>
#include <memory>
#include <mutex>
#include <type_traits>
#include <utility>

// --- attribute classes

// Root of the model's attributes.
class SCHOOLCORE_EXPORT PersonaAttribute
{
public:
    PersonaAttribute() = default;
    virtual ~PersonaAttribute();
};

// On a request class: start dates a little in the past may be moved to today
// before the request is checked.
class SCHOOLCORE_EXPORT PersonaShiftDatesAttribute : public PersonaAttribute
{
public:
    ~PersonaShiftDatesAttribute() override;
};

// Root of the checking attributes.
class SCHOOLCORE_EXPORT PersonaCheckAttribute : public PersonaAttribute
{
public:
    ~PersonaCheckAttribute() override;
};

// A value is required: a text not empty, an object assigned, a date not 0.
// Numbers and Booleans always pass.
class SCHOOLCORE_EXPORT PersonaRequiredAttribute : public PersonaCheckAttribute
{
public:
    ~PersonaRequiredAttribute() override;
};

// Required, and exactly Length characters.
class SCHOOLCORE_EXPORT PersonaRequiredStringOfLengthAttribute : public PersonaRequiredAttribute
{
public:
    explicit PersonaRequiredStringOfLengthAttribute(int length) : FLength(length) {}
    ~PersonaRequiredStringOfLengthAttribute() override;
    int Length() const { return FLength; }

private:
    int FLength;
};

// At most MaxLength characters.
class SCHOOLCORE_EXPORT PersonaMaxStringLengthAttribute : public PersonaCheckAttribute
{
public:
    explicit PersonaMaxStringLengthAttribute(int maxLength) : FMaxLength(maxLength) {}
    ~PersonaMaxStringLengthAttribute() override;
    int MaxLength() const { return FMaxLength; }

private:
    int FMaxLength;
};

// Between MinLength and MaxLength characters (constructor order min, max).
class SCHOOLCORE_EXPORT PersonaMinMaxStringLengthAttribute : public PersonaMaxStringLengthAttribute
{
public:
    PersonaMinMaxStringLengthAttribute(int minLength, int maxLength)
        : PersonaMaxStringLengthAttribute(maxLength), FMinLength(minLength)
    {
    }
    ~PersonaMinMaxStringLengthAttribute() override;
    int MinLength() const { return FMinLength; }

private:
    int FMinLength;
};

// Required, an integer value from Min to Max, both included (constructor
// order min, max).
class SCHOOLCORE_EXPORT PersonaMinMaxAttribute : public PersonaRequiredAttribute
{
public:
    PersonaMinMaxAttribute(int min, int max) : FMin(min), FMax(max) {}
    ~PersonaMinMaxAttribute() override;
    int Min() const { return FMin; }
    int Max() const { return FMax; }

private:
    int FMin;
    int FMax;
};

// The value matches the regular expression somewhere (only a pattern with
// ^ and $ demands a full match); an empty value passes when AllowEmpty.
class SCHOOLCORE_EXPORT PersonaRegExAttribute : public PersonaCheckAttribute
{
public:
    explicit PersonaRegExAttribute(const QString& regEx, bool allowEmpty = false);
    PersonaRegExAttribute(const PersonaRegExAttribute& other);
    PersonaRegExAttribute& operator=(const PersonaRegExAttribute&) = delete;
    ~PersonaRegExAttribute() override;
    const QString& RegEx() const { return FRegEx; }
    bool AllowEmpty() const { return FAllowEmpty; }
    // Whether the pattern is found in value.
    bool Matches(const QString& value) const;

private:
    QString FRegEx;
    bool FAllowEmpty;
    QRegularExpression FExpression;
    // The expression is compiled at its first match, not when the library
    // loads: the attributes are made with the class descriptions.
    mutable std::once_flag FCompiled;
};

// A required date that is not after today.
class SCHOOLCORE_EXPORT PersonaRequiredTodayOrPastDateAttribute : public PersonaRequiredAttribute
{
public:
    ~PersonaRequiredTodayOrPastDateAttribute() override;
};

// A required date that is not before today.
class SCHOOLCORE_EXPORT PersonaRequiredTodayOrFutureDateAttribute : public PersonaRequiredAttribute
{
public:
    ~PersonaRequiredTodayOrFutureDateAttribute() override;
};

// A required date that is not before Mindate (Mindate itself passes).
class SCHOOLCORE_EXPORT PersonaRequiredMinDateAttribute : public PersonaRequiredAttribute
{
public:
    PersonaRequiredMinDateAttribute(int year, int month, int day) : FMindate(year, month, day) {}
    ~PersonaRequiredMinDateAttribute() override;
    const QDate& Mindate() const { return FMindate; }

private:
    QDate FMindate;
};

// On a class: its table name (declared metadata only).
class SCHOOLCORE_EXPORT PersonaTableNameAttribute : public PersonaAttribute
{
public:
    explicit PersonaTableNameAttribute(const QString& tableName) : FTableName(tableName) {}
    ~PersonaTableNameAttribute() override;
    const QString& TableName() const { return FTableName; }

private:
    QString FTableName;
};

// The report data-set field that shows a property: named after the property
// when FieldName is empty. On a class it adds a field of that name. (The
// data-set layer has no small-integer type; integers are ftInteger.)
class SCHOOLCORE_EXPORT PersonaFieldDefAttribute : public PersonaAttribute
{
public:
    PersonaFieldDefAttribute(const QString& fieldName, TFieldType fieldType, int fieldSize)
        : FFieldName(fieldName), FFieldType(fieldType), FFieldSize(fieldSize)
    {
    }
    PersonaFieldDefAttribute(TFieldType fieldType, int fieldSize) : PersonaFieldDefAttribute(QString(), fieldType, fieldSize)
    {
    }
    ~PersonaFieldDefAttribute() override;
    const QString& FieldName() const { return FFieldName; }
    TFieldType FieldType() const { return FFieldType; }
    int FieldSize() const { return FFieldSize; }

private:
    QString FFieldName;
    TFieldType FFieldType;
    int FFieldSize;
};

using TPersonaAttributePtr = std::shared_ptr<const PersonaAttribute>;
using TPersonaAttributeList = QList<TPersonaAttributePtr>;

// One property as the checks and report fields see it.
struct SCHOOLCORE_EXPORT TPersonaPropMeta
{
    // The reflection layer's description (for a public property, one kept
    // by the metadata registry).
    const TPropInfo* Prop = nullptr;
    bool Published = false;
    // A date without time (the platform's "yyyy-mm-dd" dates); the date
    // checks apply only to these. A DateTime property that is not a date
    // is a date-time.
    bool IsDate = false;
    TPersonaAttributeList Attributes;

    const QString& Name() const { return Prop->Name; }

    // The first attribute of class A (or derived from it); nullptr when none.
    template <class A>
    const A* Find() const
    {
        for (const auto& a : Attributes) {
            if (const auto* found = dynamic_cast<const A*>(a.get()))
                return found;
        }
        return nullptr;
    }
};

namespace PersonaAttributes {

// Every property of cls with run-time data, published and public, inherited
// ones included: per class of the chain, from the root, its published
// properties in declaration order, then its public ones.
SCHOOLCORE_EXPORT QList<TPersonaPropMeta> Properties(const TClassInfo& cls);
// The attributes of the class itself and of its ancestors (nearest first).
SCHOOLCORE_EXPORT TPersonaAttributeList ClassAttributes(const TClassInfo& cls);

// The first attribute of class A in the list; nullptr when none.
template <class A>
const A* Find(const TPersonaAttributeList& list)
{
    for (const auto& a : list) {
        if (const auto* found = dynamic_cast<const A*>(a.get()))
            return found;
    }
    return nullptr;
}

// The reflection layer's value of a date (0 for a null date) and of a
// date-time (0 for an invalid one).
SCHOOLCORE_EXPORT double DateToValue(const QDate& date);
SCHOOLCORE_EXPORT double DateTimeToValue(const QDateTime& dateTime);
// And back: 0 gives a null date, an invalid date-time.
SCHOOLCORE_EXPORT QDate ValueToDate(double value);
SCHOOLCORE_EXPORT QDateTime ValueToDateTime(double value);

// Getter and setter adapters for the reflection layer's DateTime properties
// of model classes that keep QDate or QDateTime values:
//     .DateTime("begindatum", PersonaAttributes::DateGetter(&T::begindatum),
//               PersonaAttributes::DateSetter(&T::Setbegindatum))
template <class G>
auto DateGetter(G get)
{
    return [get](const auto& o) { return DateToValue(QDate(std::invoke(get, o))); };
}
template <class S>
auto DateSetter(S set)
{
    return [set](auto& o, double value) { std::invoke(set, o, ValueToDate(value)); };
}
template <class G>
auto DateTimeGetter(G get)
{
    return [get](const auto& o) { return DateTimeToValue(QDateTime(std::invoke(get, o))); };
}
template <class S>
auto DateTimeSetter(S set)
{
    return [set](auto& o, double value) { std::invoke(set, o, ValueToDateTime(value)); };
}

namespace Detail {

SCHOOLCORE_EXPORT void AddPropertyAttributes(const TClassInfo& cls, const char* property, TPersonaAttributeList attributes);
SCHOOLCORE_EXPORT void AddClassAttributes(const TClassInfo& cls, TPersonaAttributeList attributes);
SCHOOLCORE_EXPORT void AddPublicProperty(const TClassInfo& cls, TPropInfo prop, bool isDate,
                                         TPersonaAttributeList attributes);

template <class... A>
TPersonaAttributeList MakeList(A&&... attributes)
{
    static_assert((std::is_base_of_v<PersonaAttribute, std::decay_t<A>> && ...), "attributes only");
    TPersonaAttributeList list;
    (list.append(std::make_shared<const std::decay_t<A>>(std::forward<A>(attributes))), ...);
    return list;
}

} // namespace Detail

// Builds the metadata of class T (see the header comment). Raises
// EPropertyError for a published property T does not have.
template <class T>
class TPersonaMetaBuilder
{
public:
    // Attributes of the class itself.
    template <class... A>
    TPersonaMetaBuilder& Class(A&&... attributes)
    {
        Detail::AddClassAttributes(T::StaticClassInfo(), Detail::MakeList(std::forward<A>(attributes)...));
        return *this;
    }

    // Attributes of a published property.
    template <class... A>
    TPersonaMetaBuilder& Property(const char* name, A&&... attributes)
    {
        Detail::AddPropertyAttributes(T::StaticClassInfo(), name, Detail::MakeList(std::forward<A>(attributes)...));
        return *this;
    }

    // Public properties; get is a member function, data member or callable
    // on const T&.
    template <class G, class... A>
    TPersonaMetaBuilder& PublicString(const char* name, G get, A&&... attributes)
    {
        return Public<QString>(name, TPropKind::String, get, false, std::forward<A>(attributes)...);
    }
    template <class G, class... A>
    TPersonaMetaBuilder& PublicInt(const char* name, G get, A&&... attributes)
    {
        return Public<int>(name, TPropKind::Integer, get, false, std::forward<A>(attributes)...);
    }
    template <class G, class... A>
    TPersonaMetaBuilder& PublicInt64(const char* name, G get, A&&... attributes)
    {
        return Public<qint64>(name, TPropKind::Int64, get, false, std::forward<A>(attributes)...);
    }
    template <class G, class... A>
    TPersonaMetaBuilder& PublicFloat(const char* name, G get, A&&... attributes)
    {
        return Public<double>(name, TPropKind::Float, get, false, std::forward<A>(attributes)...);
    }
    template <class G, class... A>
    TPersonaMetaBuilder& PublicBool(const char* name, G get, A&&... attributes)
    {
        return Public<bool>(name, TPropKind::Boolean, get, false, std::forward<A>(attributes)...);
    }
    // get gives a QDate (a null date is "no date").
    template <class G, class... A>
    TPersonaMetaBuilder& PublicDate(const char* name, G get, A&&... attributes)
    {
        TPropInfo p = Base(name, TPropKind::DateTime);
        p.Getter = [get](const TPersistent& o) {
            return QVariant(DateToValue(QDate(std::invoke(get, static_cast<const T&>(o)))));
        };
        Detail::AddPublicProperty(T::StaticClassInfo(), std::move(p), true,
                                  Detail::MakeList(std::forward<A>(attributes)...));
        return *this;
    }
    // get gives a QDateTime.
    template <class G, class... A>
    TPersonaMetaBuilder& PublicDateTime(const char* name, G get, A&&... attributes)
    {
        TPropInfo p = Base(name, TPropKind::DateTime);
        p.Getter = [get](const TPersistent& o) {
            return QVariant(DateTimeToValue(QDateTime(std::invoke(get, static_cast<const T&>(o)))));
        };
        Detail::AddPublicProperty(T::StaticClassInfo(), std::move(p), false,
                                  Detail::MakeList(std::forward<A>(attributes)...));
        return *this;
    }
    // An object owned by T; get (on T&) gives a pointer to it and may create it.
    template <class V, class G, class... A>
    TPersonaMetaBuilder& PublicObject(const char* name, G get, A&&... attributes)
    {
        static_assert(std::is_base_of_v<TPersistent, V>, "an owned property holds a TPersistent");
        TPropInfo p = Base(name, TPropKind::Object);
        p.ObjectGetter = [get](TPersistent& o) -> TPersistent* {
            return static_cast<TPersistent*>(std::invoke(get, static_cast<T&>(o)));
        };
        p.Getter = [get](const TPersistent& o) {
            auto* obj = std::invoke(get, const_cast<T&>(static_cast<const T&>(o)));
            return QVariant::fromValue(static_cast<void*>(static_cast<TPersistent*>(obj)));
        };
        if constexpr (requires { V::StaticClassInfo(); })
            p.ValueClass = &V::StaticClassInfo();
        Detail::AddPublicProperty(T::StaticClassInfo(), std::move(p), false,
                                  Detail::MakeList(std::forward<A>(attributes)...));
        return *this;
    }

    // For the `const bool x = ...Done();` registration idiom.
    bool Done() const { return true; }

private:
    static TPropInfo Base(const char* name, TPropKind kind)
    {
        TPropInfo p;
        p.Name = QString::fromLatin1(name);
        p.Kind = kind;
        return p;
    }

    template <class V, class G, class... A>
    TPersonaMetaBuilder& Public(const char* name, TPropKind kind, G get, bool isDate, A&&... attributes)
    {
        TPropInfo p = Base(name, kind);
        p.Getter = [get](const TPersistent& o) {
            return QVariant::fromValue(static_cast<V>(std::invoke(get, static_cast<const T&>(o))));
        };
        Detail::AddPublicProperty(T::StaticClassInfo(), std::move(p), isDate,
                                  Detail::MakeList(std::forward<A>(attributes)...));
        return *this;
    }

};

template <class T>
TPersonaMetaBuilder<T> Describe()
{
    return TPersonaMetaBuilder<T>();
}

} // namespace PersonaAttributes
