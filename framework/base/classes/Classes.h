#pragma once
// A small explicit reflection layer for the classes whose objects are stored
// as component streams (blobs written by earlier versions of the program) or
// mapped to other formats: a class registry, class descriptions with their
// published properties, and the persistent base classes TPersistent,
// TComponent, TCollection and TCollectionItem.
//
// A class takes part by naming itself with QUMO_CLASS inside its body and by
// describing its published properties once, in a source file:
//
//     class TKleurItem : public TCollectionItem {
//         QUMO_CLASS(TKleurItem)
//     public:
//         int Nummer() const; void SetNummer(int value);
//         ...
//     };
//
//     QUMO_BEGIN_CLASS(TKleurItem, TCollectionItem)
//         .Int("Nummer", &TKleurItem::Nummer, &TKleurItem::SetNummer, 0)
//         .String("Naam", &TKleurItem::Naam, &TKleurItem::SetNaam)
//         .Enum("Kleur", {"klRood", "klGroen"}, &TKleurItem::Kleur, &TKleurItem::SetKleur, klRood)
//     QUMO_END_CLASS
//
// and, where streams must find it by name, Classes::RegisterClass<TKleurItem>()
// at start-up (or QUMO_REGISTER_CLASS(TKleurItem) in the source file).
//
// Properties are listed in declaration order, those of the base classes first;
// that is the order in which a stream holds them. Getters and setters are
// member functions, data members, or any callable taking the object. Values travel as QVariant:
//   Integer int, Int64 qint64, Float double, Currency Currency, String QString,
//   Boolean bool, Enumeration int (the ordinal), Set uint (bit i = name i),
//   DateTime double (TDateTime), Binary QByteArray;
//   Object and Collection are reached through ObjectGetter (GetObjectProp).
//
// Defaults follow the platform's writer: a property without a setter is not
// written (nested objects and collections always are); an ordinal property (Integer, Int64,
// Boolean, Enumeration, Set) with a default is not written when it holds it,
// one without a default is always written; a text is written when not empty;
// a Float, Currency or DateTime when not zero; binary data when not empty.
// A Stored predicate, when given, can suppress writing in any case.

#include "qumobase_export.h"
#include "rtl/Currency.h"
#include "rtl/Rtlerrors.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

class TPersistent;
class TComponent;
class TCollection;
class TCollectionItem;
class TClassInfo;

// ---------------------------------------------------------------------------
// Errors

// Reading or writing a component stream failed.
class QUMOBASE_EXPORT EFilerError : public Exception
{
public:
    using Exception::Exception;
    ~EFilerError() override;
};

class QUMOBASE_EXPORT EReadError : public EFilerError
{
public:
    using EFilerError::EFilerError;
    ~EReadError() override;
};

class QUMOBASE_EXPORT EWriteError : public EFilerError
{
public:
    using EFilerError::EFilerError;
    ~EWriteError() override;
};

// A class name that is not registered ("Klasse %s niet gevonden").
class QUMOBASE_EXPORT EClassNotFound : public EFilerError
{
public:
    using EFilerError::EFilerError;
    ~EClassNotFound() override;
};

// An unknown property, or a value that does not suit the property.
class QUMOBASE_EXPORT EPropertyError : public Exception
{
public:
    using Exception::Exception;
    ~EPropertyError() override;
};

// Component names and ownership.
class QUMOBASE_EXPORT EComponentError : public Exception
{
public:
    using Exception::Exception;
    ~EComponentError() override;
};

// An index outside a list or collection.
class QUMOBASE_EXPORT EListError : public Exception
{
public:
    using Exception::Exception;
    ~EListError() override;
};

// ---------------------------------------------------------------------------
// Property descriptions

enum class TPropKind : quint8 {
    Integer,     // int32
    Int64,
    Float,       // double
    Currency,
    String,
    Boolean,
    Enumeration, // ordinal, stored by name
    Set,         // bit mask over an enumeration, stored as names
    DateTime,    // TDateTime
    Object,      // nested TPersistent owned by the parent, stored as dotted names
    Collection,  // TCollection owned by the parent
    Binary,      // data stored by the object itself (after the published properties)
};

QUMOBASE_EXPORT QString PropKindName(TPropKind kind);

struct QUMOBASE_EXPORT TPropInfo
{
    QString Name;
    TPropKind Kind = TPropKind::Integer;
    // Enumeration and Set: the names of the enumeration's values, in order.
    QStringList Names;
    // Ordinal kinds: the value not written; invalid when there is none.
    QVariant Default;
    std::function<QVariant(const TPersistent&)> Getter;
    // Absent for a read-only property.
    std::function<void(TPersistent&, const QVariant&)> Setter;
    // Object and Collection: the owned object (a getter may create it on
    // first use, as the classes in stored formats do).
    std::function<TPersistent*(TPersistent&)> ObjectGetter;
    // Object and Collection: the declared class of the value, when known.
    const TClassInfo* ValueClass = nullptr;
    // Optional: false suppresses writing the property.
    std::function<bool(const TPersistent&)> Stored;

    bool IsOrdinal() const;
    bool HasDefault() const { return Default.isValid(); }
    bool IsReadOnly() const { return !Setter; }
    // Whether a writer writes this property of obj (stored and not default).
    bool ShouldWrite(const TPersistent& obj) const;
    // Whether the property of obj holds its default (see the header comment).
    bool IsDefaultValue(const TPersistent& obj) const;
};

// ---------------------------------------------------------------------------
// Class descriptions

class QUMOBASE_EXPORT TClassInfo
{
public:
    using Factory = std::function<TPersistent*()>;

    TClassInfo(QString className, const TClassInfo* parent);
    ~TClassInfo();
    TClassInfo(const TClassInfo&) = delete;
    TClassInfo& operator=(const TClassInfo&) = delete;

    const QString& ClassName() const { return FClassName; }
    const TClassInfo* Parent() const { return FParent; }
    bool InheritsFrom(const TClassInfo& other) const;
    bool InheritsFrom(const QString& className) const;

    // Published properties, base classes first, each in declaration order.
    const QList<const TPropInfo*>& Properties() const { return FAllProps; }
    // Only those declared by this class.
    QList<const TPropInfo*> OwnProperties() const;
    // Case-insensitive; nullptr when absent.
    const TPropInfo* FindProperty(const QString& name) const;

    bool CanCreate() const { return static_cast<bool>(FFactory); }
    // A new instance (the caller owns it); EClassNotFound-free: raises
    // EFilerError when the class is abstract.
    TPersistent* Create() const;

    // Used by TClassBuilder.
    TPropInfo& AddProperty(TPropInfo prop);
    void SetFactory(Factory factory) { FFactory = std::move(factory); }

private:
    QString FClassName;
    const TClassInfo* FParent;
    Factory FFactory;
    std::vector<std::unique_ptr<TPropInfo>> FOwnProps;
    QList<const TPropInfo*> FAllProps;
    // The place in FAllProps of each property, by its case-folded name: a
    // class of some hundred properties is described when its library loads.
    QHash<QString, qsizetype> FPlaces;
};

// ---------------------------------------------------------------------------
// Registration helpers

#define QUMO_CLASS(Cls)                                                        \
public:                                                                        \
    static const TClassInfo& StaticClassInfo();                                \
    const TClassInfo& ClassInfo() const override { return StaticClassInfo(); } \
                                                                               \
private:

// Opens the description of Cls (derived from Parent) in a source file; close
// it with QUMO_END_CLASS.
#define QUMO_BEGIN_CLASS(Cls, Parent)                                          \
    const TClassInfo& Cls::StaticClassInfo()                                   \
    {                                                                          \
        static const std::unique_ptr<TClassInfo> info =                        \
            TClassBuilder<Cls>(QStringLiteral(#Cls), &Parent::StaticClassInfo())

#define QUMO_END_CLASS                                                         \
            .Build();                                                          \
        return *info;                                                          \
    }

// Registers Cls with the class registry when the library is loaded.
#define QUMO_REGISTER_CLASS(Cls)                                               \
    namespace {                                                                \
    const bool qumoRegistered_##Cls = (Classes::RegisterClass(Cls::StaticClassInfo()), true); \
    }

namespace ClassesDetail {

template <class T, class F>
decltype(auto) InvokeGet(const F& f, const T& obj)
{
    return std::invoke(f, obj);
}

// A setter may be a data member: the value is assigned to it.
template <class T, class F, class V>
void InvokeSet(const F& f, T& obj, V&& value)
{
    if constexpr (std::is_member_object_pointer_v<F>) {
        using M = std::remove_cvref_t<decltype(obj.*f)>;
        obj.*f = static_cast<M>(std::forward<V>(value));
    } else {
        std::invoke(f, obj, std::forward<V>(value));
    }
}

QUMOBASE_EXPORT int VariantToInt(const QVariant& v, const QString& prop);
QUMOBASE_EXPORT qint64 VariantToInt64(const QVariant& v, const QString& prop);
QUMOBASE_EXPORT double VariantToFloat(const QVariant& v, const QString& prop);
QUMOBASE_EXPORT Currency VariantToCurrency(const QVariant& v, const QString& prop);
QUMOBASE_EXPORT bool VariantToBool(const QVariant& v, const QString& prop);
QUMOBASE_EXPORT int VariantToEnum(const QVariant& v, const QStringList& names, const QString& prop);
QUMOBASE_EXPORT uint VariantToSet(const QVariant& v, const QStringList& names, const QString& prop);

} // namespace ClassesDetail

// Builds the description of class T. Each method adds one published property;
// Get is a member function, data member or callable on const T&, Set a member
// function, data member or callable on T& (nullptr for a read-only property).
template <class T>
class TClassBuilder
{
public:
    TClassBuilder(const QString& className, const TClassInfo* parent)
        : FInfo(std::make_unique<TClassInfo>(className, parent))
    {
        if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>)
            FInfo->SetFactory([]() -> TPersistent* { return new T; });
    }

    template <class G, class S>
    TClassBuilder& Int(const char* name, G get, S set, std::optional<int> def = std::nullopt)
    {
        return Scalar<int>(name, TPropKind::Integer, get, set,
                           def ? QVariant(*def) : QVariant(),
                           [](const QVariant& v, const QString& n) { return ClassesDetail::VariantToInt(v, n); });
    }

    template <class G, class S>
    TClassBuilder& Int64(const char* name, G get, S set, std::optional<qint64> def = std::nullopt)
    {
        return Scalar<qint64>(name, TPropKind::Int64, get, set,
                              def ? QVariant(*def) : QVariant(),
                              [](const QVariant& v, const QString& n) { return ClassesDetail::VariantToInt64(v, n); });
    }

    template <class G, class S>
    TClassBuilder& Float(const char* name, G get, S set)
    {
        return Scalar<double>(name, TPropKind::Float, get, set, QVariant(),
                              [](const QVariant& v, const QString& n) { return ClassesDetail::VariantToFloat(v, n); });
    }

    template <class G, class S>
    TClassBuilder& Curr(const char* name, G get, S set)
    {
        return Scalar<Currency>(name, TPropKind::Currency, get, set, QVariant(),
                                [](const QVariant& v, const QString& n) { return ClassesDetail::VariantToCurrency(v, n); });
    }

    template <class G, class S>
    TClassBuilder& String(const char* name, G get, S set)
    {
        return Scalar<QString>(name, TPropKind::String, get, set, QVariant(),
                               [](const QVariant& v, const QString&) { return v.toString(); });
    }

    template <class G, class S>
    TClassBuilder& Bool(const char* name, G get, S set, std::optional<bool> def = std::nullopt)
    {
        return Scalar<bool>(name, TPropKind::Boolean, get, set,
                            def ? QVariant(*def) : QVariant(),
                            [](const QVariant& v, const QString& n) { return ClassesDetail::VariantToBool(v, n); });
    }

    template <class G, class S>
    TClassBuilder& DateTime(const char* name, G get, S set)
    {
        return Scalar<double>(name, TPropKind::DateTime, get, set, QVariant(),
                              [](const QVariant& v, const QString& n) { return ClassesDetail::VariantToFloat(v, n); });
    }

    // E is the C++ enumeration (or an integer type); names in ordinal order.
    template <class E, class G, class S>
    TClassBuilder& Enum(const char* name, std::initializer_list<const char*> names, G get, S set,
                        std::optional<E> def = std::nullopt)
    {
        TPropInfo p = Base(name, TPropKind::Enumeration);
        p.Names = ToNames(names);
        if (def)
            p.Default = static_cast<int>(*def);
        p.Getter = [get](const TPersistent& o) {
            return QVariant(static_cast<int>(ClassesDetail::InvokeGet(get, static_cast<const T&>(o))));
        };
        if constexpr (!std::is_null_pointer_v<S>) {
            QStringList ns = p.Names;
            QString pn = p.Name;
            p.Setter = [set, ns, pn](TPersistent& o, const QVariant& v) {
                ClassesDetail::InvokeSet(set, static_cast<T&>(o),
                                         static_cast<E>(ClassesDetail::VariantToEnum(v, ns, pn)));
            };
        }
        return Add(std::move(p));
    }

    // A set over the names (bit i of the mask is names[i]); M is the mask
    // type the getter returns and the setter takes (an unsigned or a QFlags).
    template <class M, class G, class S>
    TClassBuilder& Set(const char* name, std::initializer_list<const char*> names, G get, S set,
                       std::optional<uint> def = std::nullopt)
    {
        TPropInfo p = Base(name, TPropKind::Set);
        p.Names = ToNames(names);
        if (def)
            p.Default = *def;
        p.Getter = [get](const TPersistent& o) {
            return QVariant(static_cast<uint>(ClassesDetail::InvokeGet(get, static_cast<const T&>(o))));
        };
        if constexpr (!std::is_null_pointer_v<S>) {
            QStringList ns = p.Names;
            QString pn = p.Name;
            p.Setter = [set, ns, pn](TPersistent& o, const QVariant& v) {
                ClassesDetail::InvokeSet(set, static_cast<T&>(o),
                                         static_cast<M>(ClassesDetail::VariantToSet(v, ns, pn)));
            };
        }
        return Add(std::move(p));
    }

    // A nested object owned by T; get returns a pointer to it (V derived from
    // TPersistent) and may create it.
    template <class V, class G>
    TClassBuilder& Object(const char* name, G get)
    {
        return Owned<V>(name, TPropKind::Object, get);
    }

    template <class V, class G>
    TClassBuilder& Collection(const char* name, G get)
    {
        return Owned<V>(name, TPropKind::Collection, get);
    }

    // Data the object stores itself (the platform's DefineBinaryProperty);
    // written after all published properties, only when not empty.
    template <class G, class S>
    TClassBuilder& Binary(const char* name, G get, S set)
    {
        return Scalar<QByteArray>(name, TPropKind::Binary, get, set, QVariant(),
                                  [](const QVariant& v, const QString&) { return v.toByteArray(); });
    }

    // Applies to the property added last.
    template <class P>
    TClassBuilder& Stored(P pred)
    {
        FLast->Stored = [pred](const TPersistent& o) {
            return static_cast<bool>(std::invoke(pred, static_cast<const T&>(o)));
        };
        return *this;
    }

    TClassBuilder& Factory(TClassInfo::Factory factory)
    {
        FInfo->SetFactory(std::move(factory));
        return *this;
    }

    std::unique_ptr<TClassInfo> Build() { return std::move(FInfo); }

private:
    static QStringList ToNames(std::initializer_list<const char*> names)
    {
        QStringList result;
        for (const char* n : names)
            result.append(QString::fromLatin1(n));
        return result;
    }

    static TPropInfo Base(const char* name, TPropKind kind)
    {
        TPropInfo p;
        p.Name = QString::fromLatin1(name);
        p.Kind = kind;
        return p;
    }

    TClassBuilder& Add(TPropInfo p)
    {
        FLast = &FInfo->AddProperty(std::move(p));
        return *this;
    }

    template <class V, class G, class S, class C>
    TClassBuilder& Scalar(const char* name, TPropKind kind, G get, S set, QVariant def, C convert)
    {
        TPropInfo p = Base(name, kind);
        p.Default = std::move(def);
        p.Getter = [get](const TPersistent& o) {
            return QVariant::fromValue(static_cast<V>(ClassesDetail::InvokeGet(get, static_cast<const T&>(o))));
        };
        if constexpr (!std::is_null_pointer_v<S>) {
            QString pn = p.Name;
            p.Setter = [set, convert, pn](TPersistent& o, const QVariant& v) {
                ClassesDetail::InvokeSet(set, static_cast<T&>(o), convert(v, pn));
            };
        }
        return Add(std::move(p));
    }

    template <class V, class G>
    TClassBuilder& Owned(const char* name, TPropKind kind, G get)
    {
        static_assert(std::is_base_of_v<TPersistent, V>, "an owned property holds a TPersistent");
        TPropInfo p = Base(name, kind);
        p.ObjectGetter = [get](TPersistent& o) -> TPersistent* {
            return static_cast<TPersistent*>(std::invoke(get, static_cast<T&>(o)));
        };
        p.Getter = [get](const TPersistent& o) {
            auto* obj = std::invoke(get, const_cast<T&>(static_cast<const T&>(o)));
            return QVariant::fromValue(static_cast<void*>(static_cast<TPersistent*>(obj)));
        };
        if constexpr (requires { V::StaticClassInfo(); })
            p.ValueClass = &V::StaticClassInfo();
        return Add(std::move(p));
    }

    std::unique_ptr<TClassInfo> FInfo;
    TPropInfo* FLast = nullptr;
};

// ---------------------------------------------------------------------------
// TPersistent

class QUMOBASE_EXPORT TPersistent
{
public:
    TPersistent() = default;
    virtual ~TPersistent();
    TPersistent(const TPersistent&) = delete;
    TPersistent& operator=(const TPersistent&) = delete;

    static const TClassInfo& StaticClassInfo();
    virtual const TClassInfo& ClassInfo() const { return StaticClassInfo(); }
    QString ClassName() const;
    bool InheritsFrom(const TClassInfo& info) const { return ClassInfo().InheritsFrom(info); }
    template <class C>
    bool InheritsFrom() const { return InheritsFrom(C::StaticClassInfo()); }

    // Copies source into this object; by default asks source to AssignTo this
    // and raises EConvertError ("Cannot assign a %s to a %s") when neither
    // knows how.
    virtual void Assign(const TPersistent& source);

protected:
    virtual void AssignTo(TPersistent& dest) const;
};

// ---------------------------------------------------------------------------
// TComponent

class QUMOBASE_EXPORT TComponent : public TPersistent
{
    QUMO_CLASS(TComponent)
public:
    // The owner, when given, frees this component with itself.
    explicit TComponent(TComponent* owner = nullptr);
    ~TComponent() override;

    TComponent* Owner() const { return FOwner; }
    const QString& Name() const { return FName; }
    // Raises EComponentError for a name that is not an identifier or that
    // another component of the same owner already has.
    void SetName(const QString& name);
    int Tag() const { return FTag; }
    void SetTag(int value) { FTag = value; }

    int ComponentCount() const { return int(FComponents.size()); }
    TComponent* Components(int index) const;
    // Case-insensitive, among the owned components; nullptr when absent.
    TComponent* FindComponent(const QString& name) const;
    // Takes ownership (removing it from its old owner).
    void InsertComponent(TComponent* component);
    // Gives up ownership; the caller frees it.
    void RemoveComponent(TComponent* component);
    void DestroyComponents();

    // The components a writer streams as children of this one. The platform's
    // default is none; a container (a data module, a form) gives its owned
    // components.
    virtual void GetChildren(const std::function<void(TComponent*)>& proc, TComponent* root) const;
    // Called by a reader once the whole stream has been read.
    virtual void Loaded();
    bool IsLoading() const { return FLoading; }
    void SetLoading(bool value) { FLoading = value; }

private:
    void ValidateRename(TComponent* component, const QString& oldName, const QString& newName) const;

    TComponent* FOwner = nullptr;
    QString FName;
    int FTag = 0;
    bool FLoading = false;
    QList<TComponent*> FComponents;
};

// ---------------------------------------------------------------------------
// TCollection / TCollectionItem

class QUMOBASE_EXPORT TCollectionItem : public TPersistent
{
    QUMO_CLASS(TCollectionItem)
public:
    TCollectionItem() = default;
    // Removes itself from its collection.
    ~TCollectionItem() override;

    TCollection* Collection() const { return FCollection; }
    // Moves the item to another collection (nullptr: none).
    void SetCollection(TCollection* collection);
    int Index() const;
    void SetIndex(int value);
    int ID() const { return FID; }
    virtual QString DisplayName() const;

private:
    friend class TCollection;
    TCollection* FCollection = nullptr;
    int FID = 0;
};

class QUMOBASE_EXPORT TCollection : public TPersistent
{
    QUMO_CLASS(TCollection)
public:
    // itemClass must describe a class derived from TCollectionItem that can
    // be created.
    explicit TCollection(const TClassInfo& itemClass);
    TCollection();
    ~TCollection() override;

    const TClassInfo& ItemClass() const { return *FItemClass; }
    TCollectionItem* Add();
    TCollectionItem* Insert(int index);
    int Count() const { return int(FItems.size()); }
    // Raises EListError outside 0..Count-1.
    TCollectionItem* Items(int index) const;
    TCollectionItem* FindItemID(int id) const;
    void Delete(int index);
    void Clear();
    void Exchange(int index1, int index2);
    // From another collection: clears and adds a copy of each item (through
    // the items' Assign).
    void Assign(const TPersistent& source) override;

    template <class I>
    I* AddItem() { return static_cast<I*>(Add()); }

protected:
    // Called after an item was added, removed or changed (nullptr: many).
    virtual void Changed(TCollectionItem* item);

private:
    friend class TCollectionItem;
    void InsertItem(TCollectionItem* item, int index);
    void RemoveItem(TCollectionItem* item);

    const TClassInfo* FItemClass;
    QList<TCollectionItem*> FItems;
    int FNextID = 0;
};

// A collection of I, with typed access.
template <class I>
class TCollectionOf : public TCollection
{
public:
    TCollectionOf() : TCollection(I::StaticClassInfo()) {}
    I* Add() { return static_cast<I*>(TCollection::Add()); }
    I* Insert(int index) { return static_cast<I*>(TCollection::Insert(index)); }
    I* Items(int index) const { return static_cast<I*>(TCollection::Items(index)); }
};

// ---------------------------------------------------------------------------
// Class registry

namespace Classes {

// Registers a class under its name; the same class again is ignored, another
// class of the same name raises EFilerError.
QUMOBASE_EXPORT void RegisterClass(const TClassInfo& info);
template <class C>
void RegisterClass() { RegisterClass(C::StaticClassInfo()); }
QUMOBASE_EXPORT void UnRegisterClass(const TClassInfo& info);
// Case-insensitive; nullptr when absent.
QUMOBASE_EXPORT const TClassInfo* FindClass(const QString& className);
// Raises EClassNotFound when absent.
QUMOBASE_EXPORT const TClassInfo& GetClass(const QString& className);
QUMOBASE_EXPORT QStringList RegisteredClassNames();

// A valid component name: a letter or underscore, then letters, digits and
// underscores (ASCII).
QUMOBASE_EXPORT bool IsValidIdent(const QString& name);

} // namespace Classes

// ---------------------------------------------------------------------------
// Property access by name (case-insensitive)

namespace Typinfo {

// nullptr when absent.
QUMOBASE_EXPORT const TPropInfo* FindPropInfo(const TPersistent& obj, const QString& name);
// Raises EPropertyError when absent.
QUMOBASE_EXPORT const TPropInfo& GetPropInfo(const TPersistent& obj, const QString& name);
QUMOBASE_EXPORT bool IsPublishedProp(const TPersistent& obj, const QString& name);

// The value as described in the header comment; an Enumeration as its
// ordinal, a Set as its mask. Object and Collection: raise EPropertyError
// (use GetObjectProp).
QUMOBASE_EXPORT QVariant GetPropValue(const TPersistent& obj, const QString& name);
// Accepts the value types above and texts: enumeration values by name, sets
// as a list of names or "[a,b]", numbers from text. Raises EPropertyError for
// an unknown or read-only property or an unsuitable value.
QUMOBASE_EXPORT void SetPropValue(TPersistent& obj, const QString& name, const QVariant& value);

// As text, in the way the text form of a stream spells it: numbers in C
// notation, Booleans "True"/"False", enumerations by name, sets "[a,b]",
// dates and floats with '.' decimals, binary as hexadecimal.
QUMOBASE_EXPORT QString GetPropText(const TPersistent& obj, const QString& name);
QUMOBASE_EXPORT void SetPropText(TPersistent& obj, const QString& name, const QString& text);

// Object and Collection properties; raises EPropertyError for another kind.
QUMOBASE_EXPORT TPersistent* GetObjectProp(TPersistent& obj, const QString& name);

// Set texts.
QUMOBASE_EXPORT QString SetToString(const TPropInfo& prop, uint mask, bool brackets = true);
QUMOBASE_EXPORT uint StringToSet(const TPropInfo& prop, const QString& text);

// Copies every published property (and binary data) of source into dest,
// which must be of source's class or a class derived from it; nested
// objects and collections are copied recursively.
QUMOBASE_EXPORT void CopyProperties(TPersistent& dest, const TPersistent& source);

} // namespace Typinfo
