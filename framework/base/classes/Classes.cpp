/*
 * Turns published property values into typed C++ values and back, and implements the class
 * descriptions, persistent objects and class registry that rest on them. A class description
 * collects its properties while it is built, starting from a copy of its parent's list. Access by
 * name finds the property through the object's class description and calls its stored getter or
 * setter; a typed setter passes the QVariant through one of the conversions here, which raise
 * EPropertyError on an unsuitable value. Components and collections own their members through raw
 * pointers, so each removal also clears the member's back pointer.
 */
#include "Classes.h"

#include "rtl/Format.h"
#include "rtl/FormatSettings.h"

#include <QHash>
#include <QLocale>
#include <QMetaType>
#include <QMutex>
#include <QMutexLocker>

#include <cctype>
#include <cmath>
#include <limits>

// These destructors are defined out of line, so compilers that tie a vtable to the first
// non-inline virtual function emit it and the type information once, in this library, where code
// in other libraries can match it when catching.
EFilerError::~EFilerError() = default;
EReadError::~EReadError() = default;
EWriteError::~EWriteError() = default;
EClassNotFound::~EClassNotFound() = default;
EPropertyError::~EPropertyError() = default;
EComponentError::~EComponentError() = default;
EListError::~EListError() = default;

namespace {

// Marked noreturn, so a conversion can end in this call without a return after it. The message
// shows the value through toString, which is empty for types QVariant cannot turn into text.
[[noreturn]] void BadValue(const QVariant& v, const QString& prop)
{
    throw EPropertyError(QStringLiteral("Ongeldige waarde \"%1\" voor eigenschap %2")
                             .arg(v.toString(), prop));
}

// The conversions test for text before anything else, because QVariant's own number conversion
// does not know the '$' notation or the decimal comma.
bool IsText(const QVariant& v)
{
    const int t = v.typeId();
    return t == QMetaType::QString || t == QMetaType::QByteArray || t == QMetaType::QChar;
}

// Currency is a user type whose metatype id is assigned at run time, so it cannot be a case label
// in the switches on typeId below and is tested apart.
bool IsCurrency(const QVariant& v)
{
    return v.metaType() == QMetaType::fromType<Currency>();
}

// Integer texts as the runtime library reads them: decimal, or hexadecimal
// after '$' or "0x".
bool ParseInt64(QString text, qint64& value)
{
    text = text.trimmed();
    // The sign is taken off first and the rest is read as an unsigned magnitude, so "-$10" gives
    // -16. On failure value is left untouched.
    bool negative = false;
    if (text.startsWith(QLatin1Char('-')) || text.startsWith(QLatin1Char('+'))) {
        negative = text.startsWith(QLatin1Char('-'));
        text = text.mid(1);
    }
    // ok stays false unless one of the three forms applies. A second sign, as in "--5", leaves
    // "-5", which does not begin with a digit and is refused, as is an empty text.
    bool ok = false;
    quint64 magnitude = 0;
    if (text.startsWith(QLatin1Char('$')))
        magnitude = text.mid(1).toULongLong(&ok, 16);
    else if (text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        magnitude = text.mid(2).toULongLong(&ok, 16);
    else if (!text.isEmpty() && text.at(0).isDigit())
        magnitude = text.toULongLong(&ok, 10);
    if (!ok)
        return false;
    if (negative) {
        // The negative range reaches one further than the positive. For "-9223372036854775808" the
        // magnitude is 2^63, which passes here; the unsigned subtraction below wraps to the same
        // bits, which as qint64 are the minimum. Negating a signed value would overflow.
        if (magnitude > quint64(std::numeric_limits<qint64>::max()) + 1)
            return false;
        value = qint64(0 - magnitude);
    } else {
        if (magnitude > quint64(std::numeric_limits<qint64>::max()))
            return false;
        value = qint64(magnitude);
    }
    return true;
}

// Fixed settings make number texts independent of the user's locale. Reading and writing share
// them, so a text produced by GetPropText is read back by the same rules.
TFormatSettings PointSettings()
{
    TFormatSettings fs = TFormatSettings::Invariant();
    fs.DecimalSeparator = QLatin1Char('.');
    fs.ThousandSeparator = QChar();
    return fs;
}

} // namespace

// ---------------------------------------------------------------------------
// Conversions of property values

namespace ClassesDetail {

// Accepts a value only when it is a whole number that fits, and never rounds or truncates. The
// other integer, Boolean, enumeration and set conversions build on it and add their own range
// checks.
qint64 VariantToInt64(const QVariant& v, const QString& prop)
{
    if (IsText(v)) {
        qint64 value = 0;
        if (!ParseInt64(v.toString(), value))
            BadValue(v, prop);
        return value;
    }
    if (IsCurrency(v)) {
        const Currency c = v.value<Currency>();
        // A remainder means the amount has decimals: 3 is accepted, 2.5 is refused.
        if (c.Raw() % Currency::Scale != 0)
            BadValue(v, prop);
        return c.Raw() / Currency::Scale;
    }
    switch (v.typeId()) {
    case QMetaType::Bool:
        return v.toBool() ? 1 : 0;
    case QMetaType::Double:
    case QMetaType::Float: {
        const double d = v.toDouble();
        // The limit lies just below 2^63 (about 9.223e18), since casting a double outside the
        // range of qint64 is undefined. 3.0 becomes 3; 3.5, NaN and the infinities are refused.
        if (!std::isfinite(d) || d != std::trunc(d) || std::fabs(d) > 9.2e18)
            BadValue(v, prop);
        return qint64(d);
    }
    // Values above the signed maximum are caught here because a plain conversion would turn them
    // into negative numbers.
    case QMetaType::ULongLong:
        if (v.toULongLong() > quint64(std::numeric_limits<qint64>::max()))
            BadValue(v, prop);
        return qint64(v.toULongLong());
    default:
        break;
    }
    // The remaining types, such as int and short, are left to QVariant. An invalid QVariant leaves
    // ok false and is refused.
    bool ok = false;
    const qint64 value = v.toLongLong(&ok);
    if (!ok)
        BadValue(v, prop);
    return value;
}

int VariantToInt(const QVariant& v, const QString& prop)
{
    // Converts in 64 bits first, so that a value such as 3000000000 is seen to be too large
    // instead of being cut down to 32 bits.
    const qint64 value = VariantToInt64(v, prop);
    if (value < std::numeric_limits<qint32>::min() || value > std::numeric_limits<qint32>::max())
        BadValue(v, prop);
    return int(value);
}

double VariantToFloat(const QVariant& v, const QString& prop)
{
    if (IsCurrency(v))
        return v.value<Currency>().ToDouble();
    if (IsText(v)) {
        QString text = v.toString().trimmed();
        // A decimal comma is accepted as well as a point: "12,5" is read as "12.5". PointSettings
        // has no thousand separator, so the comma has no other meaning here.
        text.replace(QLatin1Char(','), QLatin1Char('.'));
        double value = 0;
        if (!Sysutils::TryStrToFloat(text, value, PointSettings()))
            BadValue(v, prop);
        return value;
    }
    bool ok = false;
    const double value = v.toDouble(&ok);
    if (!ok)
        BadValue(v, prop);
    return value;
}

Currency VariantToCurrency(const QVariant& v, const QString& prop)
{
    if (IsCurrency(v))
        return v.value<Currency>();
    if (IsText(v)) {
        QString text = v.toString().trimmed();
        text.replace(QLatin1Char(','), QLatin1Char('.'));
        Currency value;
        if (!Sysutils::TryStrToCurr(text, value, PointSettings()))
            BadValue(v, prop);
        return value;
    }
    // Integers go to Currency directly. By way of a double, those above 2^53 could lose their last
    // digits.
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::Long:
        return Currency(v.toLongLong());
    default:
        break;
    }
    bool ok = false;
    const double d = v.toDouble(&ok);
    if (!ok)
        BadValue(v, prop);
    // An amount that FromDouble rejects with an Exception is reported as an EPropertyError naming
    // the property, like the other unsuitable values.
    try {
        return Currency::FromDouble(d);
    } catch (const Exception&) {
        BadValue(v, prop);
    }
}

// Texts may be "True" or "False" in any case, or an integer, where anything but 0 is true: "2"
// gives true. An empty text is refused, and so is a double such as 0.5, because VariantToInt64
// wants whole numbers.
bool VariantToBool(const QVariant& v, const QString& prop)
{
    if (IsText(v)) {
        const QString text = v.toString().trimmed();
        if (text.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
            return true;
        if (text.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
            return false;
        qint64 n = 0;
        if (ParseInt64(text, n))
            return n != 0;
        BadValue(v, prop);
    }
    if (v.typeId() == QMetaType::Bool)
        return v.toBool();
    return VariantToInt64(v, prop) != 0;
}

// Gives the ordinal of a value, which lies in 0..names.size()-1 in every case that returns. With
// the names klRood and klGroen, "KLGROEN", "1" and the integer 1 all give 1, while 2 is refused.
int VariantToEnum(const QVariant& v, const QStringList& names, const QString& prop)
{
    if (IsText(v)) {
        const QString text = v.toString().trimmed();
        // Names are tried before numbers, and the first match wins when two names differ only in
        // case.
        for (int i = 0; i < names.size(); ++i) {
            if (names.at(i).compare(text, Qt::CaseInsensitive) == 0)
                return i;
        }
        qint64 n = 0;
        if (ParseInt64(text, n) && n >= 0 && n < names.size())
            return int(n);
        BadValue(v, prop);
    }
    const qint64 n = VariantToInt64(v, prop);
    if (n < 0 || n >= names.size())
        BadValue(v, prop);
    return int(n);
}

// Accepts a string list, a text or an integer mask. With the names a, b and c, "[a,c]", "a,c" and
// 5 all give 5 (bit 0 plus bit 2). A mask with a bit that has no name is refused.
uint VariantToSet(const QVariant& v, const QStringList& names, const QString& prop)
{
    // The bits that have a name: three names give (1 << 3) - 1 = 7. Shifting a 32-bit value by 32
    // is undefined, so 32 names or more take the full mask directly.
    const uint all = names.size() >= 32 ? ~0u : ((1u << names.size()) - 1);
    QStringList items;
    if (v.typeId() == QMetaType::QStringList) {
        items = v.toStringList();
    } else if (IsText(v)) {
        QString text = v.toString().trimmed();
        qint64 n = 0;
        if (ParseInt64(text, n)) {
            // all is widened before it is inverted, so bits above 31 count as unknown too. With
            // three names, 8 & ~7 leaves 8 and is refused.
            if (n < 0 || (quint64(n) & ~quint64(all)) != 0)
                BadValue(v, prop);
            return uint(n);
        }
        // Brackets are optional but must come as a pair: "[a" and "a]" are refused.
        if (text.startsWith(QLatin1Char('[')) && text.endsWith(QLatin1Char(']')))
            text = text.mid(1, text.size() - 2);
        else if (text.startsWith(QLatin1Char('[')) || text.endsWith(QLatin1Char(']')))
            BadValue(v, prop);
        items = text.split(QLatin1Char(','));
    } else {
        const qint64 n = VariantToInt64(v, prop);
        if (n < 0 || (quint64(n) & ~quint64(all)) != 0)
            BadValue(v, prop);
        return uint(n);
    }
    uint mask = 0;
    for (const QString& raw : items) {
        const QString item = raw.trimmed();
        // Splitting an empty text yields one empty item. Skipping it makes both "" and "[]" the
        // empty set.
        if (item.isEmpty())
            continue;
        int found = -1;
        // The bound of 32 keeps the shift below defined. A name further on has no bit in the mask
        // and is treated as not found.
        for (int i = 0; i < names.size() && i < 32; ++i) {
            if (names.at(i).compare(item, Qt::CaseInsensitive) == 0) {
                found = i;
                break;
            }
        }
        if (found < 0)
            BadValue(v, prop);
        // Bits are combined with OR, so naming a member twice has no further effect.
        mask |= 1u << found;
    }
    return mask;
}

} // namespace ClassesDetail

// ---------------------------------------------------------------------------
// TPropInfo

QString PropKindName(TPropKind kind)
{
    switch (kind) {
    case TPropKind::Integer: return QStringLiteral("Integer");
    case TPropKind::Int64: return QStringLiteral("Int64");
    case TPropKind::Float: return QStringLiteral("Float");
    case TPropKind::Currency: return QStringLiteral("Currency");
    case TPropKind::String: return QStringLiteral("String");
    case TPropKind::Boolean: return QStringLiteral("Boolean");
    case TPropKind::Enumeration: return QStringLiteral("Enumeration");
    case TPropKind::Set: return QStringLiteral("Set");
    case TPropKind::DateTime: return QStringLiteral("DateTime");
    case TPropKind::Object: return QStringLiteral("Object");
    case TPropKind::Collection: return QStringLiteral("Collection");
    case TPropKind::Binary: return QStringLiteral("Binary");
    }
    // Reached only for a number cast to TPropKind that matches none of its values.
    return QString();
}

// The same five kinds for which IsDefaultValue looks at Default; the others are compared with zero
// or empty. Keep the two lists alike when adding a kind.
bool TPropInfo::IsOrdinal() const
{
    switch (Kind) {
    case TPropKind::Integer:
    case TPropKind::Int64:
    case TPropKind::Boolean:
    case TPropKind::Enumeration:
    case TPropKind::Set:
        return true;
    default:
        return false;
    }
}

// Reads the current value through the getter and compares it with the value a writer may leave
// out. An ordinal property without a Default gives false even when it is 0.
bool TPropInfo::IsDefaultValue(const TPersistent& obj) const
{
    switch (Kind) {
    case TPropKind::Integer:
    case TPropKind::Int64:
    case TPropKind::Boolean:
    case TPropKind::Enumeration:
    case TPropKind::Set:
        // Both sides are compared as 64-bit integers, so it does not matter that the getter and
        // Default may carry different types, such as an int and a uint.
        return HasDefault() && Getter(obj).toLongLong() == Default.toLongLong();
    case TPropKind::Float:
    case TPropKind::DateTime:
        return Getter(obj).toDouble() == 0.0;
    case TPropKind::Currency:
        return Getter(obj).value<Currency>().Raw() == 0;
    case TPropKind::String:
        return Getter(obj).toString().isEmpty();
    case TPropKind::Binary:
        return Getter(obj).toByteArray().isEmpty();
    // The getter of these kinds yields a bare pointer, which says nothing about the contents, so
    // they never count as default.
    case TPropKind::Object:
    case TPropKind::Collection:
        return false;
    }
    return false;
}

bool TPropInfo::ShouldWrite(const TPersistent& obj) const
{
    // The predicate is asked first; when it says no, the getter is not run.
    if (Stored && !Stored(obj))
        return false;
    return !IsDefaultValue(obj);
}

// ---------------------------------------------------------------------------
// TClassInfo

TClassInfo::TClassInfo(QString className, const TClassInfo* parent)
    : FClassName(std::move(className)), FParent(parent)
{
    // A snapshot of the parent as it is now: a property added to the parent later would not appear
    // here. The pointers still refer to objects owned by the parent, which must therefore outlive
    // this description. The class macros ensure both, because the parent's StaticClassInfo is
    // complete before the child is constructed.
    if (FParent) {
        FAllProps = FParent->FAllProps;
        FPlaces = FParent->FPlaces;
    }
}

TClassInfo::~TClassInfo() = default;

// A class counts as inheriting from itself. Descriptions are compared by address, so there must be
// one TClassInfo for each class.
bool TClassInfo::InheritsFrom(const TClassInfo& other) const
{
    for (const TClassInfo* c = this; c; c = c->FParent) {
        if (c == &other)
            return true;
    }
    return false;
}

bool TClassInfo::InheritsFrom(const QString& className) const
{
    for (const TClassInfo* c = this; c; c = c->FParent) {
        if (c->FClassName.compare(className, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

QList<const TPropInfo*> TClassInfo::OwnProperties() const
{
    QList<const TPropInfo*> result;
    for (const auto& p : FOwnProps)
        result.append(p.get());
    return result;
}

const TPropInfo* TClassInfo::FindProperty(const QString& name) const
{
    // A derived class may redeclare a property; the last declaration took
    // the place of the one before.
    const auto place = FPlaces.constFind(name.toCaseFolded());
    return place == FPlaces.constEnd() ? nullptr : FAllProps.at(*place);
}

TPersistent* TClassInfo::Create() const
{
    // The builder sets a factory only for classes that are not abstract and have a default
    // constructor; others need one given through Factory.
    if (!FFactory)
        throw EFilerError(QStringLiteral("Klasse %1 kan niet aangemaakt worden").arg(FClassName));
    return FFactory();
}

TPropInfo& TClassInfo::AddProperty(TPropInfo prop)
{
    // Each description is a separate heap object, so growing the vector does not move it.
    // FAllProps, derived classes and the builder's FLast rely on that address staying valid.
    FOwnProps.push_back(std::make_unique<TPropInfo>(std::move(prop)));
    TPropInfo* added = FOwnProps.back().get();
    // A redeclared property keeps the place of the one it replaces.
    const QString key = added->Name.toCaseFolded();
    const auto place = FPlaces.constFind(key);
    // Only this class's own list is changed; the parent keeps its property. If the parent lists A,
    // B, C and this class declares B again, the order stays A, B, C with the new B at place 1, and
    // a D added after it gets place 3.
    if (place != FPlaces.constEnd()) {
        FAllProps[*place] = added;
        return *added;
    }
    FPlaces.insert(key, FAllProps.size());
    FAllProps.append(added);
    return *added;
}

// ---------------------------------------------------------------------------
// TPersistent

TPersistent::~TPersistent() = default;

// Written out instead of using the class macros, as these need a parent. The local static is built
// on first use, so descriptions can be requested during static initialisation in any order.
const TClassInfo& TPersistent::StaticClassInfo()
{
    static const std::unique_ptr<TClassInfo> info = [] {
        auto i = std::make_unique<TClassInfo>(QStringLiteral("TPersistent"), nullptr);
        i->SetFactory([]() -> TPersistent* { return new TPersistent; });
        return i;
    }();
    return *info;
}

QString TPersistent::ClassName() const
{
    return ClassInfo().ClassName();
}

// Reverses the roles: the source gets the chance to write itself into this object. A class that
// overrides Assign should call this for source types it does not know, as TCollection::Assign
// does.
void TPersistent::Assign(const TPersistent& source)
{
    source.AssignTo(*this);
}

// The end of the chain, reached when neither side handled the pair.
void TPersistent::AssignTo(TPersistent& dest) const
{
    throw EConvertError(QStringLiteral("Cannot assign a %1 to a %2").arg(ClassName(), dest.ClassName()));
}

// ---------------------------------------------------------------------------
// TComponent

QUMO_BEGIN_CLASS(TComponent, TPersistent)
    .String("Name", &TComponent::Name, &TComponent::SetName)
    .Stored([](const TComponent&) { return false; })
    .Int("Tag", &TComponent::Tag, &TComponent::SetTag, 0)
QUMO_END_CLASS

TComponent::TComponent(TComponent* owner)
{
    // The name is still empty at this point, so registering with the owner cannot clash with
    // another component.
    if (owner)
        owner->InsertComponent(this);
}

TComponent::~TComponent()
{
    // Owned components go first, while this object's list is still intact. After that it leaves
    // its owner's list, so the owner does not delete it a second time.
    DestroyComponents();
    if (FOwner)
        FOwner->RemoveComponent(this);
}

// Runs on the owner, before the name is changed. Empty names are never in conflict, so many
// components may be unnamed. A change of case only, such as from button1 to Button1, passes at
// once.
void TComponent::ValidateRename(TComponent* component, const QString& oldName, const QString& newName) const
{
    if (newName.isEmpty() || oldName.compare(newName, Qt::CaseInsensitive) == 0)
        return;
    TComponent* other = FindComponent(newName);
    if (other && other != component)
        throw EComponentError(QStringLiteral("A component named %1 already exists").arg(newName));
}

void TComponent::SetName(const QString& name)
{
    // This comparison is case-sensitive, unlike the lookup, so a change of case is stored.
    if (name == FName)
        return;
    if (!name.isEmpty() && !Classes::IsValidIdent(name))
        throw EComponentError(QStringLiteral("'%1' is not a valid component name").arg(name));
    if (FOwner)
        FOwner->ValidateRename(this, FName, name);
    FName = name;
}

TComponent* TComponent::Components(int index) const
{
    if (index < 0 || index >= FComponents.size())
        throw EListError(QStringLiteral("List index out of bounds (%1)").arg(index));
    return FComponents.at(index);
}

TComponent* TComponent::FindComponent(const QString& name) const
{
    // Without this test an empty name would match the first unnamed component.
    if (name.isEmpty())
        return nullptr;
    for (TComponent* c : FComponents) {
        if (c->FName.compare(name, Qt::CaseInsensitive) == 0)
            return c;
    }
    return nullptr;
}

void TComponent::InsertComponent(TComponent* component)
{
    if (!component || component->FOwner == this)
        return;
    // Walks up from this component through its owners. If A owns B, then B.InsertComponent(A)
    // meets A on the second step and is refused; a circle of owners would have no outermost one to
    // free it. Inserting a component into itself fails on the first step.
    for (const TComponent* o = this; o; o = o->FOwner) {
        if (o == component)
            throw EComponentError(QStringLiteral("Een component kan zichzelf niet bezitten"));
    }
    // The old name is passed as empty so that the name is checked against the new owner's
    // components. All checks come before the first change, so a refusal leaves the component with
    // its old owner.
    ValidateRename(component, QString(), component->FName);
    if (component->FOwner)
        component->FOwner->RemoveComponent(component);
    FComponents.append(component);
    component->FOwner = this;
}

void TComponent::RemoveComponent(TComponent* component)
{
    if (!component || component->FOwner != this)
        return;
    FComponents.removeOne(component);
    component->FOwner = nullptr;
}

void TComponent::DestroyComponents()
{
    // From the last, as the platform does: later components may refer to
    // earlier ones while they go.
    while (!FComponents.isEmpty()) {
        TComponent* c = FComponents.takeLast();
        // Clearing the owner keeps the destructor from calling RemoveComponent on the list being
        // emptied. The list is tested afresh each round, so a component that deletes one of its
        // siblings takes it out properly.
        c->FOwner = nullptr;
        delete c;
    }
}

// Does nothing, so by default a component reports no children even when it owns some.
void TComponent::GetChildren(const std::function<void(TComponent*)>&, TComponent*) const
{
}

void TComponent::Loaded()
{
}

// ---------------------------------------------------------------------------
// TCollectionItem / TCollection

QUMO_BEGIN_CLASS(TCollectionItem, TPersistent)
QUMO_END_CLASS

TCollectionItem::~TCollectionItem()
{
    // Deleting an item directly is therefore allowed: it takes itself out of the list, and the
    // collection reports the change.
    if (FCollection)
        FCollection->RemoveItem(this);
}

void TCollectionItem::SetCollection(TCollection* collection)
{
    if (collection == FCollection)
        return;
    // Must come before InsertItem, which overwrites FCollection. The item lands at the end of the
    // new collection and gets a new ID there; both collections report a change.
    if (FCollection)
        FCollection->RemoveItem(this);
    if (collection)
        collection->InsertItem(this, collection->Count());
}

int TCollectionItem::Index() const
{
    // Searches the list on each call, so the cost grows with the number of items. The const_cast
    // is there only to match the element type of the list.
    return FCollection ? int(FCollection->FItems.indexOf(const_cast<TCollectionItem*>(this))) : -1;
}

void TCollectionItem::SetIndex(int value)
{
    if (!FCollection)
        return;
    const int current = Index();
    // Values out of range are clamped, not refused: with three items, -2 becomes 0 and 9 becomes
    // 2. No change is reported when the item already stands there.
    if (value < 0)
        value = 0;
    if (value >= FCollection->Count())
        value = FCollection->Count() - 1;
    if (value != current) {
        FCollection->FItems.move(current, value);
        FCollection->Changed(nullptr);
    }
}

QString TCollectionItem::DisplayName() const
{
    return ClassName();
}

QUMO_BEGIN_CLASS(TCollection, TPersistent)
QUMO_END_CLASS

TCollection::TCollection(const TClassInfo& itemClass)
    : FItemClass(&itemClass)
{
    // Checked here so that a wrong class fails when the collection is made, not at the first Add.
    if (!itemClass.InheritsFrom(TCollectionItem::StaticClassInfo()))
        throw EListError(QStringLiteral("Klasse %1 is geen collectie-item").arg(itemClass.ClassName()));
}

TCollection::TCollection()
    : FItemClass(&TCollectionItem::StaticClassInfo())
{
}

TCollection::~TCollection()
{
    // During destruction a virtual call no longer reaches a derived class, so an override of
    // Changed does not hear of this last Clear.
    Clear();
}

TCollectionItem* TCollection::Add()
{
    return Insert(Count());
}

TCollectionItem* TCollection::Insert(int index)
{
    // An index equal to Count is valid and appends, which is how Add uses it.
    if (index < 0 || index > Count())
        throw EListError(QStringLiteral("List index out of bounds (%1)").arg(index));
    // The unique_ptr frees the new object if the cast fails. Ownership is released just before
    // InsertItem puts the item in the list.
    std::unique_ptr<TPersistent> created(FItemClass->Create());
    auto* item = dynamic_cast<TCollectionItem*>(created.get());
    if (!item)
        throw EListError(QStringLiteral("Klasse %1 is geen collectie-item").arg(FItemClass->ClassName()));
    created.release();
    InsertItem(item, index);
    return item;
}

TCollectionItem* TCollection::Items(int index) const
{
    if (index < 0 || index >= FItems.size())
        throw EListError(QStringLiteral("List index out of bounds (%1)").arg(index));
    return FItems.at(index);
}

TCollectionItem* TCollection::FindItemID(int id) const
{
    for (TCollectionItem* item : FItems) {
        if (item->FID == id)
            return item;
    }
    return nullptr;
}

void TCollection::Delete(int index)
{
    // Items checks the index; the item's destructor then removes it from the list and reports the
    // change.
    delete Items(index);
}

void TCollection::Clear()
{
    if (FItems.isEmpty())
        return;
    while (!FItems.isEmpty()) {
        TCollectionItem* item = FItems.takeLast();
        // With the back pointer cleared, the item's destructor does not call RemoveItem, so one
        // Changed follows for the whole operation instead of one per item.
        item->FCollection = nullptr;
        delete item;
    }
    Changed(nullptr);
}

void TCollection::Exchange(int index1, int index2)
{
    // These two calls only check the indexes, raising EListError before anything is swapped.
    Items(index1);
    Items(index2);
    FItems.swapItemsAt(index1, index2);
    Changed(nullptr);
}

void TCollection::Assign(const TPersistent& source)
{
    const auto* other = dynamic_cast<const TCollection*>(&source);
    if (!other) {
        TPersistent::Assign(source);
        return;
    }
    // Must come before Clear, which would otherwise destroy the items about to be copied.
    if (other == this)
        return;
    Clear();
    for (const TCollectionItem* item : other->FItems)
        Add()->Assign(*item);
}

void TCollection::Changed(TCollectionItem*)
{
}

void TCollection::InsertItem(TCollectionItem* item, int index)
{
    FItems.insert(index, item);
    item->FCollection = this;
    // IDs come from a counter that Clear does not reset, so an ID is not handed out again after
    // its item is deleted. Unlike Index, it stays the same when items move.
    item->FID = FNextID++;
    Changed(item);
}

void TCollection::RemoveItem(TCollectionItem* item)
{
    // The list and back pointer are already updated when Changed runs, so an override sees the
    // collection without the item.
    if (FItems.removeOne(item)) {
        item->FCollection = nullptr;
        Changed(nullptr);
    }
}

// ---------------------------------------------------------------------------
// Class registry

namespace {

// Holds pointers to descriptions it does not own, under lower-case names. Lock guards Classes, so
// the functions below take it before touching the hash.
struct Registry
{
    QMutex Lock;
    QHash<QString, const TClassInfo*> Classes;
};

Registry& TheRegistry()
{
    // A local static is built on first use, so registrations made while libraries load find it
    // ready, whatever the order of their initialisers.
    static Registry registry;
    return registry;
}

// The constant exists for its initialiser, which registers the base classes when the library
// loads.
const bool baseClassesRegistered = [] {
    Classes::RegisterClass(TPersistent::StaticClassInfo());
    Classes::RegisterClass(TComponent::StaticClassInfo());
    Classes::RegisterClass(TCollection::StaticClassInfo());
    Classes::RegisterClass(TCollectionItem::StaticClassInfo());
    return true;
}();

} // namespace

namespace Classes {

// Keeps the address of info, so the description must stay alive until it is unregistered.
void RegisterClass(const TClassInfo& info)
{
    Registry& r = TheRegistry();
    QMutexLocker locker(&r.Lock);
    const QString key = info.ClassName().toLower();
    const TClassInfo* existing = r.Classes.value(key);
    if (existing == &info)
        return;
    if (existing)
        throw EFilerError(QStringLiteral("A class named %1 already exists").arg(info.ClassName()));
    r.Classes.insert(key, &info);
}

void UnRegisterClass(const TClassInfo& info)
{
    Registry& r = TheRegistry();
    QMutexLocker locker(&r.Lock);
    const QString key = info.ClassName().toLower();
    // The address is compared as well, so a class that merely shares the name cannot remove the
    // registered one.
    if (r.Classes.value(key) == &info)
        r.Classes.remove(key);
}

const TClassInfo* FindClass(const QString& className)
{
    Registry& r = TheRegistry();
    QMutexLocker locker(&r.Lock);
    return r.Classes.value(className.toLower());
}

const TClassInfo& GetClass(const QString& className)
{
    // Takes no lock of its own: FindClass does, and locking a QMutex twice in one thread would
    // deadlock.
    const TClassInfo* info = FindClass(className);
    if (!info)
        throw EClassNotFound(QStringLiteral("Klasse %1 niet gevonden").arg(className));
    return *info;
}

QStringList RegisteredClassNames()
{
    Registry& r = TheRegistry();
    QMutexLocker locker(&r.Lock);
    QStringList names;
    for (const TClassInfo* info : std::as_const(r.Classes))
        names.append(info->ClassName());
    // QHash has no fixed order, so the names are sorted to give a stable result.
    names.sort(Qt::CaseInsensitive);
    return names;
}

bool IsValidIdent(const QString& name)
{
    if (name.isEmpty())
        return false;
    // Plain ASCII comparisons rather than QChar::isLetter, so accented letters are refused. "_a1"
    // is valid, "1a" is not.
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t c = name.at(i).unicode();
        const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
        const bool digit = c >= '0' && c <= '9';
        if (!(letter || (digit && i > 0)))
            return false;
    }
    return true;
}

} // namespace Classes

// ---------------------------------------------------------------------------
// Property access

namespace Typinfo {

const TPropInfo* FindPropInfo(const TPersistent& obj, const QString& name)
{
    return obj.ClassInfo().FindProperty(name);
}

const TPropInfo& GetPropInfo(const TPersistent& obj, const QString& name)
{
    const TPropInfo* p = FindPropInfo(obj, name);
    if (!p)
        throw EPropertyError(QStringLiteral("Onbekende eigenschap \"%1\" in %2").arg(name, obj.ClassName()));
    return *p;
}

bool IsPublishedProp(const TPersistent& obj, const QString& name)
{
    return FindPropInfo(obj, name) != nullptr;
}

namespace {

// The getter of an object or collection packs a raw pointer into the QVariant; refusing these
// kinds here keeps it from being handed out as a value.
void RequireValue(const TPersistent& obj, const TPropInfo& p)
{
    if (p.Kind == TPropKind::Object || p.Kind == TPropKind::Collection)
        throw EPropertyError(QStringLiteral("Eigenschap %1.%2 is een object").arg(obj.ClassName(), p.Name));
}

// Calling the empty Setter of a read-only property would throw std::bad_function_call; this gives
// an error that names the property.
void RequireWritable(const TPersistent& obj, const TPropInfo& p)
{
    RequireValue(obj, p);
    if (p.IsReadOnly())
        throw EPropertyError(QStringLiteral("Eigenschap %1.%2 is alleen-lezen").arg(obj.ClassName(), p.Name));
}

QString FloatText(double value)
{
    if (std::isnan(value))
        return QStringLiteral("NaN");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("Inf") : QStringLiteral("-Inf");
    // The shortest text that reads back as the same double: 0.1 stays "0.1".
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

} // namespace

QVariant GetPropValue(const TPersistent& obj, const QString& name)
{
    const TPropInfo& p = GetPropInfo(obj, name);
    RequireValue(obj, p);
    return p.Getter(obj);
}

void SetPropValue(TPersistent& obj, const QString& name, const QVariant& value)
{
    const TPropInfo& p = GetPropInfo(obj, name);
    RequireWritable(obj, p);
    p.Setter(obj, value);
}

// Bit i selects name i: with the names a, b and c, mask 5 gives "[a,c]", or "a,c" without
// brackets, and 0 gives "[]". VariantToSet reads both forms.
QString SetToString(const TPropInfo& prop, uint mask, bool brackets)
{
    QStringList names;
    for (int i = 0; i < prop.Names.size() && i < 32; ++i) {
        if (mask & (1u << i))
            names.append(prop.Names.at(i));
    }
    const QString joined = names.join(QLatin1Char(','));
    return brackets ? QLatin1Char('[') + joined + QLatin1Char(']') : joined;
}

uint StringToSet(const TPropInfo& prop, const QString& text)
{
    return ClassesDetail::VariantToSet(QVariant(text), prop.Names, prop.Name);
}

QString GetPropText(const TPersistent& obj, const QString& name)
{
    const TPropInfo& p = GetPropInfo(obj, name);
    RequireValue(obj, p);
    const QVariant v = p.Getter(obj);
    switch (p.Kind) {
    case TPropKind::Integer:
    case TPropKind::Int64:
        return QString::number(v.toLongLong());
    case TPropKind::Float:
    case TPropKind::DateTime:
        return FloatText(v.toDouble());
    case TPropKind::Currency:
        return Sysutils::CurrToStr(v.value<Currency>(), PointSettings());
    case TPropKind::Boolean:
        return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case TPropKind::Enumeration: {
        const int i = v.toInt();
        // An ordinal outside the names is shown as a number rather than failing.
        return i >= 0 && i < p.Names.size() ? p.Names.at(i) : QString::number(i);
    }
    case TPropKind::Set:
        return SetToString(p, v.toUInt());
    case TPropKind::Binary:
        // Two upper-case digits per byte: the bytes 10 and 255 give "0AFF".
        return QString::fromLatin1(v.toByteArray().toHex().toUpper());
    case TPropKind::String:
    default:
        return v.toString();
    }
}

void SetPropText(TPersistent& obj, const QString& name, const QString& text)
{
    const TPropInfo& p = GetPropInfo(obj, name);
    RequireWritable(obj, p);
    if (p.Kind == TPropKind::Binary) {
        const QByteArray hex = text.trimmed().toLatin1();
        // QByteArray::fromHex skips characters that are not hexadecimal, which would quietly alter
        // the data, so they are refused beforehand. An odd number of digits is refused as well; an
        // empty text gives empty data.
        for (char c : hex) {
            if (!std::isxdigit(static_cast<unsigned char>(c)))
                BadValue(QVariant(text), p.Name);
        }
        if (hex.size() % 2 != 0)
            BadValue(QVariant(text), p.Name);
        p.Setter(obj, QByteArray::fromHex(hex));
        return;
    }
    // The other kinds receive the text itself, and the setter made by the builder converts it to
    // the type of the property.
    p.Setter(obj, QVariant(text));
}

TPersistent* GetObjectProp(TPersistent& obj, const QString& name)
{
    const TPropInfo& p = GetPropInfo(obj, name);
    if (p.Kind != TPropKind::Object && p.Kind != TPropKind::Collection)
        throw EPropertyError(QStringLiteral("Eigenschap %1.%2 is geen object").arg(obj.ClassName(), p.Name));
    return p.ObjectGetter(obj);
}

namespace {

// Walks the properties of the source's class, so anything a derived dest adds is left alone.
// Values are copied whether or not they are default or Stored, because dest may hold something
// else.
void CopyInto(TPersistent& dest, const TPersistent& source, int depth)
{
    // Bounds the recursion, so objects that refer back to each other end in an exception instead
    // of exhausting the stack.
    if (depth > 64)
        throw EPropertyError(QStringLiteral("Objecten te diep genest om te kopiëren"));
    const TClassInfo& info = source.ClassInfo();
    // The getters and setters cast the object to the class that declared them without checking, so
    // dest must really be of that class.
    if (!dest.InheritsFrom(info))
        throw EConvertError(QStringLiteral("Cannot assign a %1 to a %2").arg(source.ClassName(), dest.ClassName()));
    // ObjectGetter takes a non-const object because it may create the nested object on first use.
    auto& src = const_cast<TPersistent&>(source);
    for (const TPropInfo* p : info.Properties()) {
        if (p->Kind == TPropKind::Object) {
            TPersistent* from = p->ObjectGetter(src);
            TPersistent* to = p->ObjectGetter(dest);
            // Objects shared by both sides are skipped. For a collection this matters more, since
            // clearing dest would empty the source too.
            if (from && to && from != to)
                CopyInto(*to, *from, depth + 1);
        } else if (p->Kind == TPropKind::Collection) {
            auto* from = dynamic_cast<TCollection*>(p->ObjectGetter(src));
            auto* to = dynamic_cast<TCollection*>(p->ObjectGetter(dest));
            if (from && to && from != to) {
                to->Clear();
                // Add makes an item of dest's own item class, and the recursive call then requires
                // that class to be the source item's class or to derive from it.
                for (int i = 0; i < from->Count(); ++i)
                    CopyInto(*to->Add(), *from->Items(i), depth + 1);
            }
        } else if (p->Setter) {
            p->Setter(dest, p->Getter(source));
        }
    }
}

} // namespace

void CopyProperties(TPersistent& dest, const TPersistent& source)
{
    if (&dest == &source)
        return;
    CopyInto(dest, source, 0);
}

} // namespace Typinfo
