/*
 * Implements the taxonomy object tree and the lookups that tie it to XML node names. Class
 * descriptions, built from the TAX_ macros, list the published properties of a class and can
 * register a node name of their own; NodeName consults that register first. GetList searches the
 * descriptions of a root for a list by node name, and its lists are made by ListOf through
 * CreateObject. Lists own their items through unique_ptr, while parent pointers own nothing. The
 * key classes each build the string under which an item is remembered.
 */
#include "exchange/taxonomy/Taxonomiebase.h"

#include "exchange/taxonomy/Taxonomiertti.h"

#include "comn/Qumoutils.h"
#include "rtl/Datetime.h"

#include <QHash>

#include <algorithm>
#include <mutex>

namespace Taxonomie {

namespace {

// Node names that differ from the class name without "T". Written while a
// class description is built (once, under the description's own static
// initialisation), read by the reader.
struct TNodeNames
{
    // Guards Names, which is shared by the whole process. Both functions that touch the table take
    // this lock first.
    std::mutex Lock;
    QHash<const TClassInfo*, QString> Names;
};

// The table is a local static, so it is constructed at the first call. A class description built
// during static initialisation therefore finds it ready, whatever the order of the source files.
TNodeNames& NodeNames()
{
    static TNodeNames names;
    return names;
}

// The second number is the count, not the highest valid index: asking for item 3 of a list of 3
// reports "List index (3) out of bounds (3)".
[[noreturn]] void RaiseIndex(int index, int count)
{
    throw EListError(QStringLiteral("List index (%1) out of bounds (%2)").arg(index).arg(count));
}

} // namespace

// Looks up exactly this class, so a registered name does not pass to descendants. TLandCode
// answers "Land" because it is registered; TCodeChild has no entry and answers "CodeChild". The
// name is returned as a copy made while the lock is still held, so a later insert cannot disturb
// it.
QString NodeName(const TClassInfo& AClass)
{
    {
        TNodeNames& names = NodeNames();
        std::lock_guard<std::mutex> guard(names.Lock);
        const auto it = names.Names.constFind(&AClass);
        if (it != names.Names.constEnd())
            return *it;
    }
    const QString& name = AClass.ClassName();
    return name.startsWith(QLatin1Char('T')) ? name.mid(1) : name;
}

// A second call for the same class replaces the earlier name.
void SetNodeName(const TClassInfo& AClass, const QString& ANodeName)
{
    TNodeNames& names = NodeNames();
    std::lock_guard<std::mutex> guard(names.Lock);
    names.Names.insert(&AClass, ANodeName);
}

// The order and case of the names count: "False", "True" matches, "True", "False" does not. The
// size is tested first, so that at(0) and at(1) are within range.
bool IsTaxonomieBoolProperty(const TPropInfo& AProp)
{
    return AProp.Kind == TPropKind::Enumeration && AProp.Names.size() == 2
           && AProp.Names.at(0) == QLatin1String("False") && AProp.Names.at(1) == QLatin1String("True");
}

TTaxonomieObject* CreateObject(const TClassInfo& AClass)
{
    // Both tests come before the cast, which itself checks nothing. CanCreate refuses abstract
    // classes.
    if (!AClass.InheritsFrom(TTaxonomieObject::StaticClassInfo()) || !AClass.CanCreate())
        Qumoutils::RaiseQumoError(QStringLiteral("Klasse %s kan geen taxonomie-object maken"), {AClass.ClassName()});
    // The new object has no owner yet; the caller must store it in a list, a property or a smart
    // pointer, as ListOf does.
    return static_cast<TTaxonomieObject*>(AClass.Create());
}

TTaxonomieChildObject* CreateChild(const TClassInfo& AClass, TTaxonomieObject* AParent)
{
    // Stricter than the test in CreateObject: a TTaxonomieList is a model object but has no
    // parent, so it is refused here, before anything is allocated.
    if (!AClass.InheritsFrom(TTaxonomieChildObject::StaticClassInfo()))
        Qumoutils::RaiseQumoError(QStringLiteral("Klasse %s is geen onderliggend taxonomie-object"),
                                  {AClass.ClassName()});
    auto* child = static_cast<TTaxonomieChildObject*>(CreateObject(AClass));
    // Sets only the link upwards. The child is not added to the parent, so the caller still has to
    // hand it to a setter or to Add.
    child->SetParent(AParent);
    return child;
}

// ---------------------------------------------------------------------------

TAX_CLASS_PLAIN(TTaxonomieObject, TPersistent)

TTaxonomieObject::~TTaxonomieObject() = default;

QString TTaxonomieObject::StartStopNodeName() const
{
    return NodeName(ClassInfo());
}

TTaxonomieParentedList* TTaxonomieObject::HistoryList() const
{
    // ClassInfo() describes the actual class of the object, so a base pointer also finds a history
    // list declared in a descendant. A property of this name that is not a parented list gives
    // nullptr instead of a wrong cast.
    const TPropInfo* prop = ClassInfo().FindProperty(QStringLiteral("HistorischeGegevens"));
    if (!prop || prop->Kind != TPropKind::Object || !prop->ValueClass
        || !prop->ValueClass->InheritsFrom(TTaxonomieParentedList::StaticClassInfo()))
        return nullptr;
    // The getter wants a non-const object because reading a sub-list may create it. A result other
    // than nullptr can therefore be an empty list.
    return static_cast<TTaxonomieParentedList*>(prop->ObjectGetter(const_cast<TTaxonomieObject&>(*this)));
}

TAX_CLASS_PLAIN(TTaxonomieChildObject, TTaxonomieObject)

TTaxonomieChildObject::~TTaxonomieChildObject() = default;

TAX_CLASS_PLAIN(TTaxonomieList, TTaxonomieObject)

TTaxonomieList::TTaxonomieList() = default;
TTaxonomieList::~TTaxonomieList() = default;

TTaxonomieObject* TTaxonomieList::GetItem(int Index) const
{
    // Also rejects negative indexes, which would become huge values in the size_t conversion
    // below. The returned item stays owned by the list.
    if (Index < 0 || Index >= Count())
        RaiseIndex(Index, Count());
    return FList[size_t(Index)].get();
}

void TTaxonomieList::Add(TTaxonomieObject* AItem)
{
    // Each entry deletes its object, so an item may be added only once and must not be owned
    // elsewhere.
    FList.emplace_back(AItem);
}

TAX_CLASS_PLAIN(TTaxonomieParentedList, TTaxonomieChildObject)

TTaxonomieParentedList::TTaxonomieParentedList() = default;
TTaxonomieParentedList::~TTaxonomieParentedList() = default;

TTaxonomieChildObject* TTaxonomieParentedList::GetItem(int Index) const
{
    if (Index < 0 || Index >= Count())
        RaiseIndex(Index, Count());
    return FList[size_t(Index)].get();
}

void TTaxonomieParentedList::Add(TTaxonomieChildObject* AItem)
{
    // The parent becomes the list and not the object that holds the list: from a history version,
    // the item is two Parent() steps up. AItem must not be null, since it is used here before it
    // is stored.
    AItem->SetParent(this);
    FList.emplace_back(AItem);
}

void TTaxonomieParentedList::Sort(
    const std::function<int(const TTaxonomieChildObject*, const TTaxonomieChildObject*)>& ACompare)
{
    // Only a negative answer moves a before b, so items that compare as 0 keep their order: keys
    // 2, 1a, 1b sorted by number become 1a, 1b, 2. The sort moves the owning pointers, not the
    // objects, so pointers to items stay valid.
    std::stable_sort(FList.begin(), FList.end(),
                     [&ACompare](const auto& a, const auto& b) { return ACompare(a.get(), b.get()) < 0; });
}

TAX_CLASS_WITH_NODE(TSleutel, TTaxonomieChildObject, "Sleutel")
TSleutel::~TSleutel() = default;

TAX_BEGIN_CLASS(TCodeChild, TTaxonomieChildObject) TAX_STR(Code) TAX_END_CLASS
TCodeChild::~TCodeChild() = default;

TAX_BEGIN_CLASS(TNisCodeChild, TTaxonomieChildObject) TAX_STR(NisCode) TAX_END_CLASS
TNisCodeChild::~TNisCodeChild() = default;

// ---------------------------------------------------------------------------
// Keys

TAX_BEGIN_CLASS(TCodeSleutel, TSleutel) TAX_STR(Code) TAX_NODE("Sleutel") TAX_END_CLASS
TCodeSleutel::~TCodeSleutel() = default;
QString TCodeSleutel::SleutelString() const { return Code(); }

TAX_BEGIN_CLASS(TIdentificatorSleutel, TSleutel) TAX_STR(Identificator) TAX_NODE("Sleutel") TAX_END_CLASS
TIdentificatorSleutel::~TIdentificatorSleutel() = default;
QString TIdentificatorSleutel::SleutelString() const { return Identificator(); }

TAX_BEGIN_CLASS(TCentrumSleutel, TSleutel) TAX_STR(InstellingsNummer) TAX_NODE("Sleutel") TAX_END_CLASS
TCentrumSleutel::~TCentrumSleutel() = default;
QString TCentrumSleutel::SleutelString() const { return InstellingsNummer(); }

TAX_BEGIN_CLASS(TNisCodeSleutel, TSleutel) TAX_STR(NisCode) TAX_NODE("Sleutel") TAX_END_CLASS
TNisCodeSleutel::~TNisCodeSleutel() = default;
QString TNisCodeSleutel::SleutelString() const { return NisCode(); }

TAX_BEGIN_CLASS(TLandCode, TTaxonomieChildObject) TAX_STR(code) TAX_NODE("Land") TAX_END_CLASS
TLandCode::~TLandCode() = default;

TAX_BEGIN_CLASS(TBuitenlandsePostcodeSleutel, TSleutel)
    TAX_DATE(AanvangsDatum) TAX_OBJ(Land) TAX_STR(Postcode) TAX_NODE("Sleutel")
TAX_END_CLASS
TBuitenlandsePostcodeSleutel::~TBuitenlandsePostcodeSleutel() = default;

// Joins the parts without separators; postcode 1011, land code NL and 1 September 2012 give
// "1011NL01092012". Without a Land object that part is left out.
QString TBuitenlandsePostcodeSleutel::SleutelString() const
{
    // "ddmmyyy": the runtime library writes a four-digit year for three y's.
    return Postcode() + (Land() ? Land()->code() : QString())
           + Sysutils::FormatDateTime(QStringLiteral("ddmmyyyy"), AanvangsDatum());
}

TAX_CLASS_WITH_NODE(TVestigingsplaatsCode, TCodeChild, "VestigingsPlaats")
TVestigingsplaatsCode::~TVestigingsplaatsCode() = default;

// The node name is repeated although TCodeSleutel has the same one, because NodeName does not look
// at base classes; without it the name would be "LesplaatsSleutel".
TAX_BEGIN_CLASS(TLesplaatsSleutel, TCodeSleutel) TAX_OBJ(VestigingsPlaats) TAX_NODE("Sleutel") TAX_END_CLASS
TLesplaatsSleutel::~TLesplaatsSleutel() = default;

// Adds the code of the place of establishment to its own: "12" and "345" give "12345", and "12"
// alone when there is no such child.
QString TLesplaatsSleutel::SleutelString() const
{
    return Code() + (VestigingsPlaats() ? VestigingsPlaats()->Code() : QString());
}

// ---------------------------------------------------------------------------
// Dated code items

TAX_BEGIN_CLASS(TCodeSleutel_AanvangsDatumEindDatum, TTaxonomieChildObject)
    TAX_OBJ(Sleutel) TAX_DATE(AanvangsDatum) TAX_DATE(EindDatum)
TAX_END_CLASS
TCodeSleutel_AanvangsDatumEindDatum::~TCodeSleutel_AanvangsDatumEindDatum() = default;

// Only Naam is described here; the key and both dates are described with the base class.
TAX_BEGIN_CLASS(TCodeSleutel_AanvangsDatumNaam, TCodeSleutel_AanvangsDatumEindDatum) TAX_STR(Naam) TAX_END_CLASS
TCodeSleutel_AanvangsDatumNaam::~TCodeSleutel_AanvangsDatumNaam() = default;

TAX_BEGIN_CLASS(TCodeSleutel_AanvangsDatumOmschrijving, TCodeSleutel_AanvangsDatumEindDatum)
    TAX_STR(Omschrijving)
TAX_END_CLASS
TCodeSleutel_AanvangsDatumOmschrijving::~TCodeSleutel_AanvangsDatumOmschrijving() = default;

// ---------------------------------------------------------------------------
// Roots

TAX_CLASS_PLAIN(TTaxonomie, TPersistent)

TTaxonomie::TTaxonomie() = default;

TTaxonomie::~TTaxonomie()
{
    Clear();
}

TTaxonomieList* TTaxonomie::GetList(const QString& AListNodeName)
{
    // Compares the node name of the list's class, not the name of the property. The getter runs
    // only after a match, since calling it would create the list.
    for (const TPropInfo* prop : ClassInfo().Properties()) {
        if (prop->Kind != TPropKind::Object || !prop->ValueClass
            || !prop->ValueClass->InheritsFrom(TTaxonomieList::StaticClassInfo()))
            continue;
        if (NodeName(*prop->ValueClass).compare(AListNodeName, Qt::CaseInsensitive) == 0)
            return static_cast<TTaxonomieList*>(prop->ObjectGetter(*this));
    }
    return nullptr;
}

void TTaxonomie::Clear()
{
    // Frees the items along with their lists, so pointers obtained earlier become invalid. Reading
    // a list afterwards makes a new, empty one.
    FLists.clear();
}

TTaxonomieList* TTaxonomie::ListOf(const TClassInfo& AListClass) const
{
    // Lists are stored by class, so two properties with the same list class would share one list.
    // Although the method is const, a first read changes the map, and no lock protects it: threads
    // that share a root must synchronise themselves.
    auto& slot = FLists[&AListClass];
    // The cast assumes a TTaxonomieList descendant; CreateObject only checks for TTaxonomieObject,
    // so callers must pass a list class.
    if (!slot)
        slot.reset(static_cast<TTaxonomieList*>(CreateObject(AListClass)));
    return slot.get();
}

} // namespace Taxonomie
