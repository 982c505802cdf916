#pragma once
// The root of the education department's API models and the mapping that
// fills them from the department's JSON answers.
//
// Every model class names itself with DEP_CLASS and declares, once, in its
// source file, the table of members that the mapping reads:
//
//     DEP_BEGIN_CLASS(TDepMeta, TDepBase)
//         .Int("total_elements", &TDepMeta::SetTotal_elements)
//         .Object<TDepLinks>("links", &TDepListResponse::links)
//     DEP_END_CLASS
//
// The rules every model follows (they are the department's wire format):
//  - a member is read from the key spelled exactly as the member (no case
//    folding: "Beroepsuitoefening" and "beroepsuitoefening" are two keys);
//  - keys no member names are ignored; an absent key or a null value leaves
//    the member as it is (empty text, 0, false, an empty child, an empty list);
//  - a child object or list is made on first read and owned; reading a
//    member never yields "no object"; a setter frees what it replaces;
//  - a JSON array appends one child per element, in order;
//  - dates and date-times are ISO 8601 texts; a date alone is midnight, a
//    time with "Z" or an offset keeps that offset;
//  - a value of the wrong kind raises EDepMappingError naming the key path.
//    A text member also takes a number or a Boolean as its JSON text (the
//    department writes some codes as numbers in one API and texts in another).
//
// The class reference `TDepBaseClass` lets the REST client create the model
// of the answer it expects: `cls->Create()`.

#include "schoolcore_export.h"
#include "comn/Qumoutils.h"

#include <QByteArray>
#include <QDateTime>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

class TDepBase;
class TDepClassInfo;
class TDepObjectList;

// The class reference of a model class (Pascal's "class of TDepBase").
using TDepBaseClass = const TDepClassInfo*;

// An answer of the department that does not fit its model.
class SCHOOLCORE_EXPORT EDepMappingError : public EQumoError
{
public:
    using EQumoError::EQumoError;
    ~EDepMappingError() override;
};

enum class TDepMemberKind : quint8 {
    Text,
    Integer,  // 32-bit signed
    SmallInt, // 16-bit signed
    Boolean,
    Decimal,  // double
    Date,
    DateTime,
    Object,
    List,
};

// One mapped member: its JSON key, its kind, and how a JSON value is put
// into an object (absent and null values never reach Read).
struct SCHOOLCORE_EXPORT TDepMember
{
    QString Key;
    TDepMemberKind Kind = TDepMemberKind::Text;
    std::function<void(TDepBase&, const QJsonValue&, const QString& path)> Read;
};

// The description of one model class: name, parent, factory and its own
// member table (the parent's members come first in Members()).
class SCHOOLCORE_EXPORT TDepClassInfo
{
public:
    using Factory = std::function<TDepBase*()>;

    TDepClassInfo(QString className, TDepBaseClass parent, Factory factory, QList<TDepMember> members);

    const QString& ClassName() const { return FClassName; }
    TDepBaseClass Parent() const { return FParent; }
    bool InheritsFrom(TDepBaseClass other) const;
    // A new instance; the caller owns it. Raises EQumoError for an abstract
    // class.
    TDepBase* Create() const;
    bool CanCreate() const { return static_cast<bool>(FFactory); }
    const QList<TDepMember>& OwnMembers() const { return FOwnMembers; }
    // Every mapped member, the ancestors' first.
    QList<const TDepMember*> Members() const;

private:
    QString FClassName;
    TDepBaseClass FParent;
    Factory FFactory;
    QList<TDepMember> FOwnMembers;
};

#define DEP_CLASS(Cls)                                                                 \
public:                                                                                \
    static TDepBaseClass StaticClass();                                                \
    TDepBaseClass ClassType() const override { return StaticClass(); }                 \
                                                                                       \
private:

// The root of every model class.
class SCHOOLCORE_EXPORT TDepBase
{
public:
    TDepBase() = default;
    virtual ~TDepBase();
    TDepBase(const TDepBase&) = delete;
    TDepBase& operator=(const TDepBase&) = delete;

    static TDepBaseClass StaticClass();
    virtual TDepBaseClass ClassType() const { return StaticClass(); }
    QString ClassName() const;
    bool InheritsFrom(TDepBaseClass cls) const { return ClassType()->InheritsFrom(cls); }

    // The school-database row a table importer wrote or found for this
    // object; 0 until an importer sets it. Not mapped.
    int QumoID() const { return FQumoID; }
    void SetQumoID(int value) { FQumoID = value; }

private:
    int FQumoID = 0;
};

// A child object made on first read and owned; setting another frees the
// previous one (setting the same one does nothing).
template <class T>
class TDepOwned
{
public:
    T* Get() const
    {
        if (!FValue)
            FValue = std::make_unique<T>();
        return FValue.get();
    }
    void Set(T* value)
    {
        if (value != FValue.get())
            FValue.reset(value);
    }

private:
    mutable std::unique_ptr<T> FValue;
};

// An owning list of models; the mapping appends one item per array element.
class SCHOOLCORE_EXPORT TDepObjectList
{
public:
    TDepObjectList() = default;
    virtual ~TDepObjectList();
    TDepObjectList(const TDepObjectList&) = delete;
    TDepObjectList& operator=(const TDepObjectList&) = delete;

    // The class of one item (what the mapping creates for an element).
    virtual TDepBaseClass ItemClass() const = 0;

    int Count() const { return int(FItems.size()); }
    bool IsEmpty() const { return FItems.empty(); }
    // Takes the item over; raises EQumoError for an item of another class.
    void AddObject(TDepBase* item);
    TDepBase* ObjectAt(int index) const;
    // Frees the item.
    void Delete(int index);
    // Takes the item out without freeing it; the caller owns it.
    TDepBase* ExtractAt(int index);
    void Clear() { FItems.clear(); }

protected:
    void CheckIndex(int index) const;
    std::vector<std::unique_ptr<TDepBase>> FItems;
};

template <class T>
class TDepList : public TDepObjectList
{
public:
    TDepBaseClass ItemClass() const override { return T::StaticClass(); }

    T* operator[](int index) const { return static_cast<T*>(ObjectAt(index)); }
    T* Items(int index) const { return static_cast<T*>(ObjectAt(index)); }
    T* First() const { return Items(0); }
    T* Last() const { return Items(Count() - 1); }
    void Add(T* item) { AddObject(item); }
    T* Extract(int index) { return static_cast<T*>(ExtractAt(index)); }

    class const_iterator
    {
    public:
        using Base = std::vector<std::unique_ptr<TDepBase>>::const_iterator;
        explicit const_iterator(Base it) : FIt(it) {}
        T* operator*() const { return static_cast<T*>(FIt->get()); }
        const_iterator& operator++()
        {
            ++FIt;
            return *this;
        }
        bool operator!=(const const_iterator& other) const { return FIt != other.FIt; }
        bool operator==(const const_iterator& other) const { return FIt == other.FIt; }

    private:
        Base FIt;
    };
    const_iterator begin() const { return const_iterator(FItems.cbegin()); }
    const_iterator end() const { return const_iterator(FItems.cend()); }
};

namespace Depbase {

// The length of the department's base address ("https://" and host), which
// an href drops to become a resource relative to it.
constexpr int DefaultBaseAddressLength = 35;
// The most an href keeps after that.
constexpr int MaxHRefLength = 150;

// The base-address length hrefs drop on this thread: the one a running
// JsonToObject was given, else DefaultBaseAddressLength.
SCHOOLCORE_EXPORT int CurrentBaseAddressLength();

// Fills obj from a JSON object by the member tables of obj's class.
// `baseAddressLength` is the length of the base address the answer's hrefs
// begin with.
SCHOOLCORE_EXPORT void JsonToObject(const QJsonObject& json, TDepBase& obj,
                                    int baseAddressLength = DefaultBaseAddressLength);

// A model of class cls from an answer body, owned by the caller:
//  - a JSON object fills a new instance of cls;
//  - a JSON array, when cls descends from TArrayResponse, gives a new
//    instance to which every element that is an object is added as an
//    instance of its ItemClass (other elements are skipped);
//  - anything else (an array for another class, no JSON) gives none.
SCHOOLCORE_EXPORT std::unique_ptr<TDepBase> ObjectFromJson(const QByteArray& body, TDepBaseClass cls,
                                                          int baseAddressLength = DefaultBaseAddressLength);

template <class T>
std::unique_ptr<T> FromJson(const QByteArray& body, int baseAddressLength = DefaultBaseAddressLength)
{
    return std::unique_ptr<T>(static_cast<T*>(ObjectFromJson(body, T::StaticClass(), baseAddressLength).release()));
}

// An ISO 8601 date or date-time: "2024-05-01", "2024-05-01T10:20",
// "2024-05-01T10:20:30", fractions of a second (milliseconds kept, the rest
// cut off), "Z" or an offset "+02:00", "+0200", "+02"; a space may stand for
// the "T". Without zone the time is local. Returns an invalid QDateTime for
// anything else.
SCHOOLCORE_EXPORT QDateTime ParseIsoDateTime(const QString& text);

} // namespace Depbase

// Conversions the member tables share (Depbase.cpp); each raises
// EDepMappingError naming `path` for a value of the wrong kind.
namespace DepbaseDetail {
SCHOOLCORE_EXPORT QString ReadText(const QJsonValue& v, const QString& path);
SCHOOLCORE_EXPORT qint64 ReadInteger(const QJsonValue& v, const QString& path, qint64 lo, qint64 hi);
SCHOOLCORE_EXPORT bool ReadBoolean(const QJsonValue& v, const QString& path);
SCHOOLCORE_EXPORT double ReadDecimal(const QJsonValue& v, const QString& path);
// Invalid for an empty text (no date).
SCHOOLCORE_EXPORT QDateTime ReadDateTime(const QJsonValue& v, const QString& path);
SCHOOLCORE_EXPORT void ReadChild(TDepBase& child, const QJsonValue& v, const QString& path);
SCHOOLCORE_EXPORT void ReadList(TDepObjectList& list, const QJsonValue& v, const QString& path);
} // namespace DepbaseDetail

// Builds the description of model class T: its factory and member table.
// Setters take the value; Object and List members take the getter that
// makes the child on first read.
template <class T>
class TDepClassBuilder
{
public:
    TDepClassBuilder(const char* className, TDepBaseClass parent)
        : FName(QString::fromLatin1(className))
        , FParent(parent)
    {
        if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>)
            FFactory = []() -> TDepBase* { return new T; };
    }

    template <class C>
    TDepClassBuilder& Text(const char* key, void (C::*set)(const QString&))
    {
        return Add(key, TDepMemberKind::Text, [set](TDepBase& o, const QJsonValue& v, const QString& path) {
            (static_cast<T&>(o).*set)(DepbaseDetail::ReadText(v, path));
        });
    }
    template <class C>
    TDepClassBuilder& Int(const char* key, void (C::*set)(int))
    {
        return Add(key, TDepMemberKind::Integer, [set](TDepBase& o, const QJsonValue& v, const QString& path) {
            (static_cast<T&>(o).*set)(int(DepbaseDetail::ReadInteger(v, path, -2147483647LL - 1, 2147483647LL)));
        });
    }
    template <class C>
    TDepClassBuilder& SmallInt(const char* key, void (C::*set)(qint16))
    {
        return Add(key, TDepMemberKind::SmallInt, [set](TDepBase& o, const QJsonValue& v, const QString& path) {
            (static_cast<T&>(o).*set)(qint16(DepbaseDetail::ReadInteger(v, path, -32768, 32767)));
        });
    }
    template <class C>
    TDepClassBuilder& Bool(const char* key, void (C::*set)(bool))
    {
        return Add(key, TDepMemberKind::Boolean, [set](TDepBase& o, const QJsonValue& v, const QString& path) {
            (static_cast<T&>(o).*set)(DepbaseDetail::ReadBoolean(v, path));
        });
    }
    template <class C>
    TDepClassBuilder& Decimal(const char* key, void (C::*set)(double))
    {
        return Add(key, TDepMemberKind::Decimal, [set](TDepBase& o, const QJsonValue& v, const QString& path) {
            (static_cast<T&>(o).*set)(DepbaseDetail::ReadDecimal(v, path));
        });
    }
    template <class C>
    TDepClassBuilder& Date(const char* key, void (C::*set)(const QDateTime&))
    {
        return DateMember(key, TDepMemberKind::Date, set);
    }
    template <class C>
    TDepClassBuilder& DateTime(const char* key, void (C::*set)(const QDateTime&))
    {
        return DateMember(key, TDepMemberKind::DateTime, set);
    }
    template <class V, class C>
    TDepClassBuilder& Object(const char* key, V* (C::*get)() const)
    {
        return Add(key, TDepMemberKind::Object, [get](TDepBase& o, const QJsonValue& v, const QString& path) {
            DepbaseDetail::ReadChild(*(static_cast<T&>(o).*get)(), v, path);
        });
    }
    template <class L, class C>
    TDepClassBuilder& List(const char* key, L* (C::*get)() const)
    {
        static_assert(std::is_base_of_v<TDepObjectList, L>, "a list member holds a TDepObjectList");
        return Add(key, TDepMemberKind::List, [get](TDepBase& o, const QJsonValue& v, const QString& path) {
            DepbaseDetail::ReadList(*(static_cast<T&>(o).*get)(), v, path);
        });
    }

    TDepClassInfo Build() { return TDepClassInfo(FName, FParent, std::move(FFactory), std::move(FMembers)); }

private:
    template <class C>
    TDepClassBuilder& DateMember(const char* key, TDepMemberKind kind, void (C::*set)(const QDateTime&))
    {
        return Add(key, kind, [set](TDepBase& o, const QJsonValue& v, const QString& path) {
            const QDateTime value = DepbaseDetail::ReadDateTime(v, path);
            if (value.isValid())
                (static_cast<T&>(o).*set)(value);
        });
    }

    template <class F>
    TDepClassBuilder& Add(const char* key, TDepMemberKind kind, F read)
    {
        FMembers.append(TDepMember{QString::fromUtf8(key), kind, std::move(read)});
        return *this;
    }

    QString FName;
    TDepBaseClass FParent;
    TDepClassInfo::Factory FFactory;
    QList<TDepMember> FMembers;
};

// Opens the description of Cls (derived from Parent) in a source file; close
// it with DEP_END_CLASS.
#define DEP_BEGIN_CLASS(Cls, Parent)                                           \
    TDepBaseClass Cls::StaticClass()                                           \
    {                                                                          \
        static const TDepClassInfo info = TDepClassBuilder<Cls>(#Cls, Parent::StaticClass())

#define DEP_END_CLASS                                                          \
            .Build();                                                          \
        return &info;                                                          \
    }
