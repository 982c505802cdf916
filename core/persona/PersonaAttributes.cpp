/*
 * Stores attributes and public properties per class in one process-wide registry and merges them
 * along the parent chain when a class is queried. The Detail functions, called by
 * TPersonaMetaBuilder, append entries under the write lock; Properties and ClassAttributes look
 * them up under the read lock. Entries are not removed, so the property pointers handed out stay
 * valid while the registry lives. The value conversions use 0 to mark a missing date.
 */
#include "persona/PersonaAttributes.h"

#include "classes/Jsonmapper.h"
#include "rtl/Datetime.h"

#include <QHash>
#include <QReadLocker>
#include <QReadWriteLock>
#include <QWriteLocker>

#include <vector>

// Defining the virtual destructors here, not inline, emits vtables and type information once, in
// this library, for the dynamic_cast tests made elsewhere.
PersonaAttribute::~PersonaAttribute() = default;
PersonaShiftDatesAttribute::~PersonaShiftDatesAttribute() = default;
PersonaCheckAttribute::~PersonaCheckAttribute() = default;
PersonaRequiredAttribute::~PersonaRequiredAttribute() = default;
PersonaRequiredStringOfLengthAttribute::~PersonaRequiredStringOfLengthAttribute() = default;
PersonaMaxStringLengthAttribute::~PersonaMaxStringLengthAttribute() = default;
PersonaMinMaxStringLengthAttribute::~PersonaMinMaxStringLengthAttribute() = default;
PersonaMinMaxAttribute::~PersonaMinMaxAttribute() = default;
PersonaRegExAttribute::~PersonaRegExAttribute() = default;
PersonaRequiredTodayOrPastDateAttribute::~PersonaRequiredTodayOrPastDateAttribute() = default;
PersonaRequiredTodayOrFutureDateAttribute::~PersonaRequiredTodayOrFutureDateAttribute() = default;
PersonaRequiredMinDateAttribute::~PersonaRequiredMinDateAttribute() = default;
PersonaTableNameAttribute::~PersonaTableNameAttribute() = default;
PersonaFieldDefAttribute::~PersonaFieldDefAttribute() = default;

PersonaRegExAttribute::PersonaRegExAttribute(const QString& regEx, bool allowEmpty)
    : FRegEx(regEx), FAllowEmpty(allowEmpty), FExpression(regEx)
{
}

// Written by hand because a std::once_flag cannot be copied. The copy starts with a fresh flag and
// prepares its expression at its own first match; MakeList makes such a copy for the shared list.
PersonaRegExAttribute::PersonaRegExAttribute(const PersonaRegExAttribute& other)
    : PersonaCheckAttribute(other), FRegEx(other.FRegEx), FAllowEmpty(other.FAllowEmpty), FExpression(other.FExpression)
{
}

bool PersonaRegExAttribute::Matches(const QString& value) const
{
    // Compiled once, by whichever thread matches first; matching a compiled
    // expression is safe from any thread.
    std::call_once(FCompiled, [this] { FExpression.optimize(); });
    // An invalid pattern raises nothing here: it matches no value, so the pattern check reports a
    // failure for the text.
    return FExpression.isValid() && FExpression.match(value).hasMatch();
}

namespace {

struct TPublicProp
{
    // Held by pointer so that the address handed out in TPersonaPropMeta survives when PublicProps
    // grows or the hash moves its entries.
    std::shared_ptr<const TPropInfo> Prop;
    bool IsDate = false;
    TPersonaAttributeList Attributes;
};

struct TClassMeta
{
    TPersonaAttributeList ClassAttributes;
    // By property name, as the reflection layer spells it.
    QHash<QString, TPersonaAttributeList> PropertyAttributes;
    std::vector<TPublicProp> PublicProps;
};

struct TMetaRegistry
{
    QReadWriteLock Lock;
    QHash<const TClassInfo*, TClassMeta> Classes;
};

TMetaRegistry& Registry()
{
    // Built on first use, since descriptions run in static initialisers of other source files,
    // whose order relative to this one is not fixed.
    static TMetaRegistry registry;
    return registry;
}

} // namespace

namespace PersonaAttributes {

double DateToValue(const QDate& date)
{
    return Sysutils::QDateToDateTime(date);
}

double DateTimeToValue(const QDateTime& dateTime)
{
    return Sysutils::QDateTimeToDateTime(dateTime);
}

QDate ValueToDate(double value)
{
    return value == 0.0 ? QDate() : Sysutils::DateTimeToQDate(value);
}

QDateTime ValueToDateTime(double value)
{
    return value == 0.0 ? QDateTime() : Sysutils::DateTimeToQDateTime(value);
}

QList<TPersonaPropMeta> Properties(const TClassInfo& cls)
{
    QList<const TClassInfo*> chain;
    for (const TClassInfo* c = &cls; c; c = c->Parent())
        chain.prepend(c);

    TMetaRegistry& r = Registry();
    QReadLocker lock(&r.Lock);
    QList<TPersonaPropMeta> result;
    for (const TClassInfo* c : chain) {
        for (const TPropInfo* p : c->OwnProperties()) {
            TPersonaPropMeta meta;
            meta.Prop = p;
            meta.Published = true;
            meta.IsDate = p->Kind == TPropKind::DateTime && Jsonmapper::MemberOf(cls, p->Name).DateOnly;
            // Attributes may be given on the declaring class or a descendant.
            for (const TClassInfo* d : chain) {
                // If a parent gives a required attribute for a name and a child adds a maximum
                // length, a query on the child yields both, the parent's first, while a query on
                // the parent yields only its own.
                const auto cit = r.Classes.constFind(d);
                if (cit == r.Classes.cend())
                    continue;
                const auto pit = cit->PropertyAttributes.constFind(p->Name);
                if (pit != cit->PropertyAttributes.cend())
                    meta.Attributes += *pit;
            }
            result.append(std::move(meta));
        }
        const auto cit = r.Classes.constFind(c);
        if (cit == r.Classes.cend())
            continue;
        for (const TPublicProp& pub : cit->PublicProps) {
            TPersonaPropMeta meta;
            meta.Prop = pub.Prop.get();
            meta.Published = false;
            meta.IsDate = pub.IsDate;
            meta.Attributes = pub.Attributes;
            result.append(std::move(meta));
        }
    }
    return result;
}

TPersonaAttributeList ClassAttributes(const TClassInfo& cls)
{
    TMetaRegistry& r = Registry();
    QReadLocker lock(&r.Lock);
    TPersonaAttributeList result;
    // Starts at cls so that Find returns a descendant's attribute before one of the same type from
    // an ancestor.
    for (const TClassInfo* c = &cls; c; c = c->Parent()) {
        const auto cit = r.Classes.constFind(c);
        if (cit != r.Classes.cend())
            result += cit->ClassAttributes;
    }
    return result;
}

namespace Detail {

void AddPropertyAttributes(const TClassInfo& cls, const char* property, TPersonaAttributeList attributes)
{
    const QString name = QString::fromLatin1(property);
    const TPropInfo* p = cls.FindProperty(name);
    if (!p)
        throw EPropertyError(
            QStringLiteral("Klasse %1 heeft geen gepubliceerde eigenschap %2.").arg(cls.ClassName(), name));
    TMetaRegistry& r = Registry();
    QWriteLocker lock(&r.Lock);
    // Stored under the class being described, even when an ancestor declares the property, so
    // sibling classes are unaffected. The key is p->Name, the spelling Properties looks up.
    r.Classes[&cls].PropertyAttributes[p->Name] += attributes;
}

void AddClassAttributes(const TClassInfo& cls, TPersonaAttributeList attributes)
{
    TMetaRegistry& r = Registry();
    QWriteLocker lock(&r.Lock);
    r.Classes[&cls].ClassAttributes += attributes;
}

// Duplicates are not detected: registering one name twice lists the property twice.
void AddPublicProperty(const TClassInfo& cls, TPropInfo prop, bool isDate, TPersonaAttributeList attributes)
{
    TMetaRegistry& r = Registry();
    QWriteLocker lock(&r.Lock);
    TPublicProp pub;
    pub.Prop = std::make_shared<const TPropInfo>(std::move(prop));
    pub.IsDate = isDate;
    pub.Attributes = std::move(attributes);
    r.Classes[&cls].PublicProps.push_back(std::move(pub));
}

} // namespace Detail

} // namespace PersonaAttributes
