/*
 * Builds one TClassInfo per model class, through which the framework reads and writes that class's
 * properties by name. A TAX_BEGIN_CLASS to TAX_END_CLASS block expands into the class's
 * StaticClassInfo(), where a chain of builder calls fills the info once, on first use, and Build()
 * hands it over. The parent's info is asked for first, so the order in which source files start up
 * does not matter. The stored lambdas cast a TPersistent down to the described class without a
 * check, so an info may only be used with objects of that class or one derived from it.
 */
#pragma once
// How the taxonomy classes describe themselves to the framework's
// reflection; included only by the model's source files.
//
//     TAX_BEGIN_CLASS(TCentrum, TSchoolBasis)
//         TAX_STR(EmailAdres) TAX_OBJ(Type) TAX_NODE("Centrum")
//     TAX_END_CLASS
//
// Each TAX_xxx(Name) adds the published property Name with the getter
// Name() and the setter SetName of the class; TAX_OBJ takes the value class
// from the getter. Dates are published as TDateTime (0 = no date), as the
// reflection carries them.

#include "exchange/taxonomy/Taxonomiebase.h"

#include "rtl/Datetime.h"

#include <type_traits>

namespace Taxonomie {

template <class T>
class TTaxonomieClassBuilder
{
public:
    TTaxonomieClassBuilder(const QString& className, const TClassInfo* parent)
        : FInfo(std::make_unique<TClassInfo>(className, parent))
    {
        // A class that is abstract or has no default constructor gets no factory; if constexpr
        // keeps `new T` from being compiled for it. The new object is handed out as a bare pointer
        // that nothing here frees.
        if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>)
            FInfo->SetFactory([]() -> TPersistent* { return new T; });
    }

    // get and set are member pointers, and std::invoke also takes ones inherited from a base of T.
    // An overloaded getter or setter does not fit, as G or S could then not be deduced.
    template <class G, class S>
    TTaxonomieClassBuilder& Str(const char* name, G get, S set)
    {
        TPropInfo& p = Add(name, TPropKind::String);
        p.Getter = [get](const TPersistent& o) { return QVariant(std::invoke(get, Self(o))); };
        p.Setter = [set](TPersistent& o, const QVariant& v) { std::invoke(set, Self(o), v.toString()); };
        return *this;
    }

    template <class G, class S>
    TTaxonomieClassBuilder& Date(const char* name, G get, S set)
    {
        TPropInfo& p = Add(name, TPropKind::DateTime);
        p.Getter = [get](const TPersistent& o) {
            return QVariant(Sysutils::QDateToDateTime(std::invoke(get, Self(o))));
        };
        p.Setter = [set](TPersistent& o, const QVariant& v) {
            std::invoke(set, Self(o), Sysutils::DateTimeToQDate(v.toDouble()));
        };
        return *this;
    }

    template <class G, class S>
    TTaxonomieClassBuilder& Bool(const char* name, G get, S set)
    {
        TPropInfo& p = Add(name, TPropKind::Enumeration);
        p.Names = {QStringLiteral("False"), QStringLiteral("True")};
        p.Getter = [get](const TPersistent& o) { return QVariant(int(std::invoke(get, Self(o)))); };
        // Any number but 0 is stored as True. The text "True" gives 0 from toInt() and would be
        // stored as False, so a name has to be turned into its number before it gets here.
        p.Setter = [set](TPersistent& o, const QVariant& v) {
            std::invoke(set, Self(o), v.toInt() != 0 ? TTaxonomieBool::True : TTaxonomieBool::False);
        };
        return *this;
    }

    template <class G, class S>
    TTaxonomieClassBuilder& Int(const char* name, G get, S set)
    {
        TPropInfo& p = Add(name, TPropKind::Integer);
        p.Getter = [get](const TPersistent& o) { return QVariant(std::invoke(get, Self(o))); };
        p.Setter = [set](TPersistent& o, const QVariant& v) { std::invoke(set, Self(o), v.toInt()); };
        return *this;
    }

    template <class G, class S>
    TTaxonomieClassBuilder& Real(const char* name, G get, S set)
    {
        TPropInfo& p = Add(name, TPropKind::Float);
        p.Getter = [get](const TPersistent& o) { return QVariant(std::invoke(get, Self(o))); };
        p.Setter = [set](TPersistent& o, const QVariant& v) { std::invoke(set, Self(o), v.toDouble()); };
        return *this;
    }

    // An owned object: the value travels as a TPersistent* in a QVariant
    // (void*); the setter takes ownership and frees the value it replaces.
    // ObjectGetter gives the value as it is (sub-lists are made by their
    // getter).
    template <class G, class S>
    TTaxonomieClassBuilder& Obj(const char* name, G get, S set)
    {
        using V = std::remove_pointer_t<std::invoke_result_t<G, const T&>>;
        TPropInfo& p = Add(name, TPropKind::Object);
        // Asks for the value class's info while this one is still being built, so classes must not
        // refer to each other in a ring: the static in StaticClassInfo() would be entered again
        // during its own initialisation.
        p.ValueClass = &V::StaticClassInfo();
        p.ObjectGetter = [get](TPersistent& o) -> TPersistent* { return std::invoke(get, Self(o)); };
        p.Getter = [get](const TPersistent& o) {
            // The pointer becomes a TPersistent* before it becomes a void*, since the setter casts
            // back to TPersistent* first; with several base classes the two addresses can differ.
            return QVariant::fromValue(static_cast<void*>(static_cast<TPersistent*>(std::invoke(get, Self(o)))));
        };
        if constexpr (!std::is_null_pointer_v<S>) {
            p.Setter = [set](TPersistent& o, const QVariant& v) {
                auto* value = static_cast<TPersistent*>(v.value<void*>());
                // The cast is unchecked: the value must be a V or null. An empty variant yields
                // null.
                std::invoke(set, Self(o), static_cast<V*>(value));
            };
        }
        return *this;
    }

    TTaxonomieClassBuilder& Node(const QString& nodeName)
    {
        SetNodeName(*FInfo, nodeName);
        return *this;
    }

    // Empties the builder, so it has to be the last call of the chain; a later Add would go
    // through a null FInfo.
    std::unique_ptr<TClassInfo> Build() { return std::move(FInfo); }

private:
    static const T& Self(const TPersistent& o) { return static_cast<const T&>(o); }
    static T& Self(TPersistent& o) { return static_cast<T&>(o); }

    TPropInfo& Add(const char* name, TPropKind kind)
    {
        TPropInfo p;
        p.Name = QString::fromLatin1(name);
        p.Kind = kind;
        return FInfo->AddProperty(std::move(p));
    }

    std::unique_ptr<TClassInfo> FInfo;
};

} // namespace Taxonomie

// The initialiser stays open here, the TAX_xxx lines append their calls to it and TAX_END_CLASS
// closes it, so no semicolon may stand in between. TAX_STR(EmailAdres), for one, appends
// .Str("EmailAdres", &Self::EmailAdres, &Self::SetEmailAdres).
#define TAX_BEGIN_CLASS_NAMED(Cls, ClsName, Parent)                                                                   \
    const TClassInfo& Cls::StaticClassInfo()                                                                          \
    {                                                                                                                 \
        using Self [[maybe_unused]] = Cls;                                                                            \
        static const std::unique_ptr<TClassInfo> info =                                                               \
            ::Taxonomie::TTaxonomieClassBuilder<Cls>(QStringLiteral(ClsName), &Parent::StaticClassInfo())

#define TAX_BEGIN_CLASS(Cls, Parent) TAX_BEGIN_CLASS_NAMED(Cls, #Cls, Parent)

#define TAX_END_CLASS                                                                                                 \
    .Build();                                                                                                         \
    return *info;                                                                                                     \
    }

#define TAX_STR(Name) .Str(#Name, &Self::Name, &Self::Set##Name)
#define TAX_DATE(Name) .Date(#Name, &Self::Name, &Self::Set##Name)
#define TAX_BOOL(Name) .Bool(#Name, &Self::Name, &Self::Set##Name)
#define TAX_INT(Name) .Int(#Name, &Self::Name, &Self::Set##Name)
#define TAX_REAL(Name) .Real(#Name, &Self::Name, &Self::Set##Name)
#define TAX_OBJ(Name) .Obj(#Name, &Self::Name, &Self::Set##Name)
#define TAX_RO_OBJ(Name) .Obj(#Name, &Self::Name, nullptr)
#define TAX_NODE(Text) .Node(QStringLiteral(Text))

// A class that only changes the node name (code children) or nothing.
#define TAX_CLASS_WITH_NODE(Cls, Parent, Text) TAX_BEGIN_CLASS(Cls, Parent) TAX_NODE(Text) TAX_END_CLASS
#define TAX_CLASS_PLAIN(Cls, Parent) TAX_BEGIN_CLASS(Cls, Parent) TAX_END_CLASS
