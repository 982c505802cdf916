/*
 * Implements the QumoEvent service library on top of the remoting layer: its value classes, the
 * proxies of its services and their registration. Value classes describe themselves through field
 * tables, one for each inheritance level. In a call, a proxy method picks a writer function that
 * puts the parameters into the message, hands it to Call, Invoke or Begin, and takes the answer
 * out with a reader. The three call styles share these writers, so a parameter is changed in one
 * place. A static object near the end registers the library at program start and withdraws it at
 * exit.
 */
#include "exchange/eventservice/Qumoevent_intf.h"

using namespace Eventtransport;

namespace Qumoevent_intf {

const QString LibraryUID = QStringLiteral("{E0DF6FA6-39D1-4868-BB00-E6D7A520A5B8}");
// The same text also stands in DefaultNamespaces and in the constant Library further down, so a
// rename has to cover all of them.
const QString DefaultNamespace = QStringLiteral("QumoEvent");
const QString TargetNamespace = QStringLiteral("QumoEvent");

// The interface identifiers are the keys under which RegisterLibrary enters the proxy factories
// and UnregisterLibrary removes them.
const QString IQumoEvent_IID = QStringLiteral("{C451B530-38E7-43E2-B398-EF0FE4C5E3CF}");
const QString ISvcLeerlingenAantallen_IID = QStringLiteral("{5B450CAA-3885-476F-95B7-F5DCBA9842D1}");
const QString IOpleidingen_IID = QStringLiteral("{1DE40274-86C4-40D9-B32A-66E58B836AE9}");

// Gives "QumoEvent;QumoDataSnap". It is a function and not a constant because the second part is a
// global of another source file, and the order in which globals of different files are initialised
// is not fixed.
QString DefaultNamespaces()
{
    return QStringLiteral("QumoEvent;") + Qumodatasnap_intf::DefaultNamespace;
}

} // namespace Qumoevent_intf

namespace Qumoevent_intf {

QString TLibraryAttributes::LibraryUID()
{
    // The qualification is needed: inside the class the bare name LibraryUID means this method,
    // not the constant. The two methods below do the same.
    return Qumoevent_intf::LibraryUID;
}

QString TLibraryAttributes::DefaultNamespace()
{
    return Qumoevent_intf::DefaultNamespace;
}

QString TLibraryAttributes::TargetNamespace()
{
    return Qumoevent_intf::TargetNamespace;
}

// --- Structures -----------------------------------------------------------------

#define QUMO_RO_LEVELS_ROOT(Class)                                              \
    void Class::CollectLevels(QList<TROFieldLevel>& levels) const               \
    {                                                                           \
        levels.append({StaticClassName(), &OwnFields()});                       \
    }
// Reports the levels of the base first and then its own, so the fields of an ancestor come before
// those of a descendant. TLocatie, for example, gives TBaseParam, TBaseLocatie, TLocatie. The
// qualified call to Base is essential, since an unqualified one would call this same method again
// without end. Base has to be the direct parent in the level chain, or a level is left out.
#define QUMO_RO_LEVELS(Class, Base)                                             \
    void Class::CollectLevels(QList<TROFieldLevel>& levels) const               \
    {                                                                           \
        Base::CollectLevels(levels);                                            \
        levels.append({StaticClassName(), &OwnFields()});                       \
    }

// Each class lists just the fields it declares itself; CollectLevels joins them with those of its
// ancestors. An entry ties a field name to the member that holds the value, through a helper
// chosen by the member's type.
const QList<TROField>& TLeerlingenAantal::OwnFields()
{
    using T = TLeerlingenAantal;
    // Static, because CollectLevels hands out the address of this list. It is built on the first
    // call and stays at the same address until the program ends.
    static const QList<TROField> fields{
        StringField<T>(QStringLiteral("InstellingsNummer"), &T::FInstellingsNummer),
        StringField<T>(QStringLiteral("HoofdStructuur"), &T::FHoofdStructuur),
        StringField<T>(QStringLiteral("Naam"), &T::FNaam),
        IntegerField<T>(QStringLiteral("Aantal"), &T::FAantal),
        StringField<T>(QStringLiteral("Email"), &T::FEmail),
    };
    return fields;
}
// The root form starts the chain: it adds one level and calls no base.
QUMO_RO_LEVELS_ROOT(TLeerlingenAantal)

const QList<TROField>& TBaseParam::OwnFields()
{
    using T = TBaseParam;
    // These three fields head the tables of TParam, TBaseLocatie, TOnderwerp and TBaseOnderwerp,
    // and of the classes built on those, so a change here alters the layout of all of them.
    static const QList<TROField> fields{
        IntegerField<T>(QStringLiteral("ID"), &T::FID),
        StringField<T>(QStringLiteral("Code"), &T::FCode),
        StringField<T>(QStringLiteral("Omschrijving"), &T::FOmschrijving),
    };
    return fields;
}
QUMO_RO_LEVELS_ROOT(TBaseParam)

const QList<TROField>& TParam::OwnFields()
{
    using T = TParam;
    static const QList<TROField> fields{StringField<T>(QStringLiteral("Extra"), &T::FExtra)};
    return fields;
}
// Two levels: the three fields of TBaseParam, followed by Extra.
QUMO_RO_LEVELS(TParam, TBaseParam)

const QList<TROField>& TDoelgroep::OwnFields()
{
    using T = TDoelgroep;
    static const QList<TROField> fields{IntegerField<T>(QStringLiteral("ProjectID"), &T::FProjectID)};
    return fields;
}
// Three levels with five fields: three from TBaseParam, Extra from TParam and ProjectID. TCluster
// has the same shape but is a separate class with its own name.
QUMO_RO_LEVELS(TDoelgroep, TParam)

const QList<TROField>& TCluster::OwnFields()
{
    using T = TCluster;
    static const QList<TROField> fields{IntegerField<T>(QStringLiteral("ProjectID"), &T::FProjectID)};
    return fields;
}
QUMO_RO_LEVELS(TCluster, TParam)

const QList<TROField>& TBaseLocatie::OwnFields()
{
    using T = TBaseLocatie;
    // Nummer, Bus and Postnummer are texts, so values with letters or leading zeros keep their
    // form. Plaatsen is the one number at this level.
    static const QList<TROField> fields{
        StringField<T>(QStringLiteral("Straat"), &T::FStraat),
        StringField<T>(QStringLiteral("Nummer"), &T::FNummer),
        StringField<T>(QStringLiteral("Bus"), &T::FBus),
        StringField<T>(QStringLiteral("Postnummer"), &T::FPostnummer),
        StringField<T>(QStringLiteral("Gemeente"), &T::FGemeente),
        IntegerField<T>(QStringLiteral("Plaatsen"), &T::FPlaatsen),
    };
    return fields;
}
QUMO_RO_LEVELS(TBaseLocatie, TBaseParam)

const QList<TROField>& TLocatie::OwnFields()
{
    using T = TLocatie;
    static const QList<TROField> fields{
        StringField<T>(QStringLiteral("Opmerkingen"), &T::FOpmerkingen),
        StringField<T>(QStringLiteral("Wegbeschrijving"), &T::FWegbeschrijving),
        StringField<T>(QStringLiteral("Plan"), &T::FPlan),
        IntegerField<T>(QStringLiteral("Vlaggen"), &T::FVlaggen),
    };
    return fields;
}
// With its ancestors this gives 13 fields: three from TBaseParam, six from TBaseLocatie and four
// of its own.
QUMO_RO_LEVELS(TLocatie, TBaseLocatie)

const QList<TROField>& TProject::OwnFields()
{
    using T = TProject;
    static const QList<TROField> fields{
        IntegerField<T>(QStringLiteral("ID"), &T::FID),
        StringField<T>(QStringLiteral("Naam"), &T::FNaam),
    };
    return fields;
}
QUMO_RO_LEVELS_ROOT(TProject)

TOnderwerp::TOnderwerp() = default;
// Defined here, where the member types are complete: a std::unique_ptr needs the full type to
// delete what it owns.
TOnderwerp::~TOnderwerp() = default;

// Creates the array on first use, so the caller never gets null and must not delete the pointer.
// Reading it therefore changes the object: a missing array becomes an empty one.
TDoelgroepen* TOnderwerp::Doelgroepen()
{
    if (!FDoelgroepen)
        FDoelgroepen = std::make_unique<TDoelgroepen>();
    return FDoelgroepen.get();
}

// Takes ownership of value and deletes the array held before. Null is allowed and leaves the
// member empty until Doelgroepen() is called again.
void TOnderwerp::SetDoelgroepen(TDoelgroepen* value)
{
    // Without this test, passing back the pointer obtained from Doelgroepen() would delete the
    // array and keep a pointer to it.
    if (FDoelgroepen.get() != value)
        FDoelgroepen.reset(value);
}

// Releases the owned objects and leaves plain values such as the long descriptions as they are.
// Each array or structure field in the table below has its reset here, so a new one needs a line
// in both places.
void TOnderwerp::FreeInternalProperties()
{
    TBaseParam::FreeInternalProperties();
    FDoelgroepen.reset();
    FNiveau.reset();
    FCluster.reset();
    FProject.reset();
}

const QList<TROField>& TOnderwerp::OwnFields()
{
    using T = TOnderwerp;
    // The array and structure entries point at the owning members themselves, not at the accessor,
    // so going through the table does not create a missing Doelgroepen.
    static const QList<TROField> fields{
        ArrayField<T, TDoelgroepen>(QStringLiteral("Doelgroepen"), &T::FDoelgroepen),
        StructField<T, TNiveau>(QStringLiteral("Niveau"), &T::FNiveau),
        StructField<T, TCluster>(QStringLiteral("Cluster"), &T::FCluster),
        StringField<T>(QStringLiteral("LangeOmschrijving"), &T::FLangeOmschrijving),
        StringField<T>(QStringLiteral("LangeOmschrijvingHTML"), &T::FLangeOmschrijvingHTML),
        StructField<T, TProject>(QStringLiteral("Project"), &T::FProject),
    };
    return fields;
}
QUMO_RO_LEVELS(TOnderwerp, TBaseParam)

const QList<TROField>& TBaseOnderwerp::OwnFields()
{
    using T = TBaseOnderwerp;
    // The flat counterpart of TOnderwerp: where that class owns a structure for Niveau, Cluster
    // and Project, this one holds an ID and a text for each. The same field name thus stands for a
    // structure in one class and a text in the other.
    static const QList<TROField> fields{
        StringField<T>(QStringLiteral("Titel"), &T::FTitel),
        StringField<T>(QStringLiteral("OmschrijvingHTML"), &T::FOmschrijvingHTML),
        IntegerField<T>(QStringLiteral("DoelgroepID"), &T::FDoelgroepID),
        StringField<T>(QStringLiteral("Doelgroep"), &T::FDoelgroep),
        IntegerField<T>(QStringLiteral("NiveauID"), &T::FNiveauID),
        StringField<T>(QStringLiteral("Niveau"), &T::FNiveau),
        IntegerField<T>(QStringLiteral("ClusterID"), &T::FClusterID),
        StringField<T>(QStringLiteral("Cluster"), &T::FCluster),
        IntegerField<T>(QStringLiteral("ProjectID"), &T::FProjectID),
        StringField<T>(QStringLiteral("Project"), &T::FProject),
    };
    return fields;
}
QUMO_RO_LEVELS(TBaseOnderwerp, TBaseParam)

const QList<TROField>& TLesgever::OwnFields()
{
    using T = TLesgever;
    static const QList<TROField> fields{
        StringField<T>(QStringLiteral("Naam"), &T::FNaam),
        IntegerField<T>(QStringLiteral("ID"), &T::FID),
    };
    return fields;
}
QUMO_RO_LEVELS_ROOT(TLesgever)

void TEvent::FreeInternalProperties()
{
    // The four members reset here are the four structure fields of the table below. Pointers taken
    // from them earlier are no longer valid after this.
    FOnderwerp.reset();
    FLocatie.reset();
    FTijdstip.reset();
    FLesgever.reset();
}

const QList<TROField>& TEvent::OwnFields()
{
    using T = TEvent;
    // The order of the entries is the order in which the fields are listed to users of the table,
    // and ID comes last here, unlike in TBaseParam. Onderwerp, Locatie, Tijdstip and Lesgever are
    // owned structures that may be absent; the other entries are plain values.
    static const QList<TROField> fields{
        StructField<T, TOnderwerp>(QStringLiteral("Onderwerp"), &T::FOnderwerp),
        StructField<T, TLocatie>(QStringLiteral("Locatie"), &T::FLocatie),
        DateTimeField<T>(QStringLiteral("Datum"), &T::FDatum),
        StructField<T, TParam>(QStringLiteral("Tijdstip"), &T::FTijdstip),
        DateTimeField<T>(QStringLiteral("Vanuur"), &T::FVanuur),
        DateTimeField<T>(QStringLiteral("Totuur"), &T::FTotuur),
        StringField<T>(QStringLiteral("Opmerkingen"), &T::FOpmerkingen),
        IntegerField<T>(QStringLiteral("Plaatsen"), &T::FPlaatsen),
        BooleanField<T>(QStringLiteral("Volzet"), &T::FVolzet),
        IntegerField<T>(QStringLiteral("ReedsGebruikt"), &T::FReedsGebruikt),
        StringField<T>(QStringLiteral("URL"), &T::FURL),
        StringField<T>(QStringLiteral("OpmerkingenHTML"), &T::FOpmerkingenHTML),
        StructField<T, TLesgever>(QStringLiteral("Lesgever"), &T::FLesgever),
        IntegerField<T>(QStringLiteral("ID"), &T::FID),
    };
    return fields;
}
// A root of its own: TBaseEvent further down is not its ancestor, despite the name.
QUMO_RO_LEVELS_ROOT(TEvent)

const QList<TROField>& TInschrijving::OwnFields()
{
    using T = TInschrijving;
    static const QList<TROField> fields{
        StringField<T>(QStringLiteral("Klantnummer"), &T::FKlantnummer),
        StringField<T>(QStringLiteral("Organisatie"), &T::FOrganisatie),
        StringField<T>(QStringLiteral("Opmerking"), &T::FOpmerking),
    };
    return fields;
}
QUMO_RO_LEVELS_ROOT(TInschrijving)

const QList<TROField>& TInschrijvingPersoon::OwnFields()
{
    using T = TInschrijvingPersoon;
    // ID belongs to the person entry and not to the registration, whose ID is passed as a separate
    // parameter in PersonenParameters.
    static const QList<TROField> fields{
        StringField<T>(QStringLiteral("Naam"), &T::FNaam),
        StringField<T>(QStringLiteral("Voornaam"), &T::FVoornaam),
        BooleanField<T>(QStringLiteral("Aanwezigheidsbewijs"), &T::FAanwezigheidsbewijs),
        BooleanField<T>(QStringLiteral("Maaltijd"), &T::FMaaltijd),
        IntegerField<T>(QStringLiteral("ID"), &T::FID),
        StringField<T>(QStringLiteral("Email"), &T::FEmail),
        StringField<T>(QStringLiteral("Telefoon"), &T::FTelefoon),
    };
    return fields;
}
QUMO_RO_LEVELS_ROOT(TInschrijvingPersoon)

const QList<TROField>& TBaseEvent::OwnFields()
{
    using T = TBaseEvent;
    // The flat form of an event, as returned in lists by GetEvents. Subject, location and teacher
    // are texts here, where TEvent owns structures for them. The last field name begins with a
    // lower-case letter, as its member does, and has to be written that way when it is looked up
    // by name.
    static const QList<TROField> fields{
        IntegerField<T>(QStringLiteral("ID"), &T::FID),
        DateTimeField<T>(QStringLiteral("Date"), &T::FDate),
        DateTimeField<T>(QStringLiteral("Vanuur"), &T::FVanuur),
        DateTimeField<T>(QStringLiteral("Totuur"), &T::FTotuur),
        StringField<T>(QStringLiteral("Titel"), &T::FTitel),
        StringField<T>(QStringLiteral("Cluster"), &T::FCluster),
        StringField<T>(QStringLiteral("Doelgroep"), &T::FDoelgroep),
        StringField<T>(QStringLiteral("Niveau"), &T::FNiveau),
        StringField<T>(QStringLiteral("Project"), &T::FProject),
        StringField<T>(QStringLiteral("Locatie"), &T::FLocatie),
        StringField<T>(QStringLiteral("Lesgever"), &T::FLesgever),
        StringField<T>(QStringLiteral("Onderwerp"), &T::FOnderwerp),
        StringField<T>(QStringLiteral("onderwerpHTML"), &T::FonderwerpHTML),
    };
    return fields;
}
QUMO_RO_LEVELS_ROOT(TBaseEvent)

// --- Integer array ---------------------------------------------------------------------

qint32 TIntegerArray::Items(int index) const
{
    // The check has to come first, since the vector's own operator does not test the index. It
    // also matters because FStore may be longer than FCount, and the spare places hold no
    // elements.
    CheckIndex(index);
    return FStore[size_t(index)];
}

// Replaces an existing element; it does not extend the array. Use Add or a resize for that.
void TIntegerArray::SetItems(int index, qint32 value)
{
    CheckIndex(index);
    FStore[size_t(index)] = value;
}

// Appends and returns the index of the new element: with FCount = 3 the value goes to place 3, 3
// is returned and the count becomes 4.
int TIntegerArray::Add(qint32 value)
{
    // FStore.size() is the reserved room and FCount the number of elements in use, so FCount is at
    // most the size. Growth happens when the two are equal.
    if (FCount == int(FStore.size()))
        Grow();
    FStore[size_t(FCount)] = value;
    return FCount++;
}

// Relies on GrowthFor giving at least 1, also for a size of 0 as after Clear; Add writes to the
// new place straight away.
void TIntegerArray::Grow()
{
    FStore.resize(FStore.size() + size_t(GrowthFor(int(FStore.size()))));
}

void TIntegerArray::Delete(int index)
{
    // Tested against FCount, so a spare place counts as outside the array.
    if (index < 0 || index >= FCount)
        throw EROInvalidIndex(index);
    // Later elements move down one place, so indexes above the deleted one shift. A loop that
    // deletes as it goes should run from the end.
    FStore.erase(FStore.begin() + index);
    --FCount;
    // Also drops the spare room. With 8 places and 3 elements, deleting one leaves 7 places and
    // then 2, so the next Add has to grow again.
    FStore.resize(size_t(FCount));
}

void TIntegerArray::Clear()
{
    FStore.clear();
    FCount = 0;
}

// Sets the number of elements, not just the room: added places count as elements with the value 0,
// and a smaller count cuts off the end. The second argument has no effect here. newCount must not
// be negative, because it is converted to an unsigned size.
void TIntegerArray::IntResize(int newCount, bool)
{
    FStore.resize(size_t(newCount));
    FCount = newCount;
}

void TIntegerArray::Assign(const TIntegerArray& source)
{
    // Without this, assigning an array to itself would clear the source before it is copied.
    if (&source == this)
        return;
    Clear();
    IntResize(source.Count(), false);
    for (int i = 0; i < source.Count(); ++i)
        FStore[size_t(i)] = source.FStore[size_t(i)];
}

// Searches from startIndex, which is inclusive; a negative start counts as 0. A start at or past
// the end, like a value that is not found, gives -1. To find the next match, pass the last result
// plus 1.
int TIntegerArray::IndexOf(qint32 value, int startIndex) const
{
    for (int i = qMax(startIndex, 0); i < FCount; ++i)
        if (FStore[size_t(i)] == value)
            return i;
    return -1;
}

int TIntegerArray::GetIndex(const QString&, const QVariant&, int) const
{
    // The elements are plain integers without named properties, so a search by property name finds
    // nothing.
    return -1;
}

void TIntegerArray::WriteComplex(IROSerializer& serializer) const
{
    // The class name is set before the elements are written. The loop stops at FCount, so spare
    // places do not reach the message.
    serializer.ChangeClass(ClassName());
    for (int i = 0; i < FCount; ++i)
        serializer.WriteInteger(serializer.ItemElementName(ItemType(), i), FStore[size_t(i)]);
}

// Fills the elements that are already there and does not set the count: the array must have been
// resized to the number of incoming elements beforehand. With FCount = 0 nothing is read.
void TIntegerArray::ReadComplex(IROSerializer& serializer)
{
    for (int i = 0; i < FCount; ++i)
        FStore[size_t(i)] = serializer.ReadInteger(serializer.ItemElementName(ItemType(), i));
}

bool TIntegerArray::Enumerator::MoveNext()
{
    // Stops at the last element without moving past it. In an array of three, index 1 moves to 2
    // and returns true; the next call returns false and the index stays 2. Count is asked anew
    // each time, so elements added during the loop are visited too.
    if (FIndex >= FArray->Count() - 1)
        return false;
    ++FIndex;
    return true;
}

// --- Collections ---------------------------------------------------------------------------

TROCollection::TROCollection(const QString& itemClass)
    : FItemClass(itemClass)
{
}

// With a factory the items are made directly. The constructor above leaves it empty, and AddItem
// then creates items by class name.
TROCollection::TROCollection(const QString& itemClass, TItemFactory factory)
    : FItemClass(itemClass)
    , FFactory(std::move(factory))
{
}

TROCollection::~TROCollection() = default;

// The collection keeps ownership, so the pointer must not be deleted and is valid just as long as
// the item is in the collection.
TROComplexType* TROCollection::GetItem(int index) const
{
    if (index < 0 || index >= Count())
        throw EROArrayIndexError(index);
    return FItems[size_t(index)].get();
}

// Copies value into the item already at this place, so pointers to that item remain valid. An
// index out of range throws in GetItem, before anything is changed.
void TROCollection::SetItem(int index, const TROComplexType& value)
{
    GetItem(index)->Assign(value);
}

// The only way shown here in which an item enters the collection: it is created empty, appended,
// and returned for the caller to fill in.
TROComplexType* TROCollection::AddItem()
{
    TROComplexType* item = nullptr;
    if (FFactory)
        item = FFactory();
    else
        item = dynamic_cast<TROComplexType*>(CreateROValue(FItemClass));
    // Reached when the factory returns null, or when the name gives no object or one that is not a
    // TROComplexType. The collection is unchanged at this point.
    if (!item)
        throw EROMessageError(QStringLiteral("Onbekend type \"%1\" voor een verzameling.").arg(FItemClass));
    // The raw pointer passes into the owning element here, so the pointer returned next is
    // borrowed.
    FItems.emplace_back(item);
    return item;
}

// --- Services ----------------------------------------------------------------------------------

IQumoEvent::~IQumoEvent() = default;
ISvcLeerlingenAantallen::~ISvcLeerlingenAantallen() = default;
IOpleidingen::~IOpleidingen() = default;
IQumoEvent_Async::~IQumoEvent_Async() = default;
IQumoEvent_AsyncEx::~IQumoEvent_AsyncEx() = default;
ISvcLeerlingenAantallen_Async::~ISvcLeerlingenAantallen_Async() = default;
ISvcLeerlingenAantallen_AsyncEx::~ISvcLeerlingenAantallen_AsyncEx() = default;
IOpleidingen_Async::~IOpleidingen_Async() = default;
IOpleidingen_AsyncEx::~IOpleidingen_AsyncEx() = default;
TQumoEvent_Proxy::~TQumoEvent_Proxy() = default;
TQumoEvent_AsyncProxy::~TQumoEvent_AsyncProxy() = default;
TQumoEvent_AsyncProxyEx::~TQumoEvent_AsyncProxyEx() = default;
TSvcLeerlingenAantallen_Proxy::~TSvcLeerlingenAantallen_Proxy() = default;
TSvcLeerlingenAantallen_AsyncProxy::~TSvcLeerlingenAantallen_AsyncProxy() = default;
TSvcLeerlingenAantallen_AsyncProxyEx::~TSvcLeerlingenAantallen_AsyncProxyEx() = default;
TOpleidingen_Proxy::~TOpleidingen_Proxy() = default;
TOpleidingen_AsyncProxy::~TOpleidingen_AsyncProxy() = default;
TOpleidingen_AsyncProxyEx::~TOpleidingen_AsyncProxyEx() = default;

namespace {

using TWriter = std::function<void(IROMessage&)>;

// The library name sent with each call below. Result names the return value in the answers,
// whatever its type.
const QString Library = QStringLiteral("QumoEvent");
const QString Result = QStringLiteral("Result");

// Builds the text at the moment of the call, when all globals are ready, instead of keeping a copy
// from program start.
QString Namespaces()
{
    return Qumoevent_intf::DefaultNamespaces();
}

// The parameters of each operation, written in parameter order. In-out
// parameters are written like in parameters.
TWriter NoParameters()
{
    return nullptr;
}

// For operations whose one parameter is an ID. The name differs by operation (EventID,
// OnderwerpID, ProjectID or InschrijvingID) and is copied into the lambda with the value.
TWriter IdParameter(const QString& name, qint32 id)
{
    return [name, id](IROMessage& m) { m.WriteInteger(name, id); };
}

// The lambda copies the number and the text but just the pointer to the array, so the caller must
// keep the array alive until the message is written. The other writers that take arrays or
// structures work the same way.
TWriter ReportParameters(qint32 schooljaar, const QString& databank, const TLeerlingenAantallenArray* aantallen)
{
    return [=](IROMessage& m) {
        m.WriteInteger(QStringLiteral("Schooljaar"), schooljaar);
        m.WriteLegacyString(QStringLiteral("Databank"), databank, paMember3);
        m.WriteArray(QStringLiteral("Aantallen"), aantallen, TLeerlingenAantallenArray::StaticClassName());
    };
}

// Both filters are written even when the caller passes null, so the message always has five
// parameters in this order.
TWriter GetEventsParameters(qint32 projectID, const QDateTime& begin, const QDateTime& einde,
                            const TIntegerArray* doelgroepen, const TIntegerArray* clusters)
{
    return [=](IROMessage& m) {
        m.WriteInteger(QStringLiteral("ProjectID"), projectID);
        m.WriteDateTime(QStringLiteral("BeginDatum"), begin, paMember0);
        m.WriteDateTime(QStringLiteral("EindDatum"), einde, paMember0);
        m.WriteArray(QStringLiteral("FilterDoelGroepen"), doelgroepen, TIntegerArray::StaticClassName());
        m.WriteArray(QStringLiteral("FilterClusters"), clusters, TIntegerArray::StaticClassName());
    };
}

// Used by all three call styles. Personen is an in-out parameter of this operation, so it is
// written here and read back by ReadPersonen.
TWriter NewInschrijvingParameters(qint32 eventID, const TInschrijving* data, const TInschrijvingPersonen* personen)
{
    return [=](IROMessage& m) {
        m.WriteInteger(QStringLiteral("EventID"), eventID);
        m.WriteStruct(QStringLiteral("InschrijvingData"), data, TInschrijving::StaticClassName());
        m.WriteArray(QStringLiteral("Personen"), personen, TInschrijvingPersonen::StaticClassName());
    };
}

// Serves both AddToInschrijving and RemoveFromInschrijving, which send the same parameters. The
// first also reads Personen back, the second does not.
TWriter PersonenParameters(qint32 inschrijvingID, const TInschrijvingPersonen* personen)
{
    return [=](IROMessage& m) {
        m.WriteInteger(QStringLiteral("InschrijvingID"), inschrijvingID);
        m.WriteArray(QStringLiteral("Personen"), personen, TInschrijvingPersonen::StaticClassName());
    };
}

// Passes null as the existing object, so the message supplies one, and takes ownership of it. The
// static_cast does not test the type; it relies on the message honouring the class name it is
// given. A null answer becomes an empty pointer, which the caller has to expect.
template <typename T>
std::unique_ptr<T> ReadStructResult(IROMessage& m)
{
    return std::unique_ptr<T>(static_cast<T*>(m.ReadStruct(Result, nullptr, T::StaticClassName())));
}

template <typename T>
std::unique_ptr<T> ReadArrayResult(IROMessage& m)
{
    return std::unique_ptr<T>(static_cast<T*>(m.ReadArray(Result, nullptr, T::StaticClassName())));
}

// Reads the in-out "Personen" back into the caller's reference.
void ReadPersonen(IROMessage& m, std::unique_ptr<TInschrijvingPersonen>& personen)
{
    // The existing array is offered for reuse; with an empty reference this passes null.
    TROArray* read = m.ReadArray(QStringLiteral("Personen"), personen.get(), TInschrijvingPersonen::StaticClassName());
    // If the same pointer comes back, the array was filled in place and stays owned as it was; a
    // reset would delete it. Another pointer, null included, replaces it and the old array is
    // deleted, so callers must not hold on to raw pointers into it.
    if (read != personen.get())
        personen.reset(static_cast<TInschrijvingPersonen*>(read));
}

// Adapts the simple callback type to the method type, so that both kinds of Begin call can share
// one path.
TROAsyncCallbackMethod AsMethod(TROAsyncCallback callback)
{
    // An empty callback has to stay empty. Wrapped in the lambda it would look like a valid one
    // and fail when it is called.
    if (!callback)
        return nullptr;
    return [callback](const TROAsyncRequestPtr& request) { callback(request); };
}

} // namespace

// ISvcLeerlingenAantallen

QString TSvcLeerlingenAantallen_Proxy::ReportleerlingenAantallen(qint32 Schooljaar, const QString& Databank,
                                                                 const TLeerlingenAantallenArray* Aantallen)
{
    // Filled by the reader while Call runs, which is why the reader can capture it by reference.
    // It stays empty if the reader is not run.
    QString result;
    Call(Library, Namespaces(), QStringLiteral("ReportleerlingenAantallen"),
         ReportParameters(Schooljaar, Databank, Aantallen),
         [&](IROMessage& m) { result = m.ReadLegacyString(Result, paMember3); });
    return result;
}

// Sends the request without returning an answer; Retrieve_ReportleerlingenAantallen collects that
// later.
void TSvcLeerlingenAantallen_AsyncProxy::Invoke_ReportleerlingenAantallen(qint32 Schooljaar, const QString& Databank,
                                                                          const TLeerlingenAantallenArray* Aantallen)
{
    Invoke(Library, Namespaces(), QStringLiteral("ReportleerlingenAantallen"),
           ReportParameters(Schooljaar, Databank, Aantallen));
}

// To be used after the matching Invoke. The answer is asked for by operation name, so the text has
// to equal the one given to Invoke.
QString TSvcLeerlingenAantallen_AsyncProxy::Retrieve_ReportleerlingenAantallen()
{
    QString result;
    Retrieve(QStringLiteral("ReportleerlingenAantallen"),
             [&](IROMessage& m) { result = m.ReadLegacyString(Result, paMember3); });
    return result;
}

TROAsyncRequestPtr TSvcLeerlingenAantallen_AsyncProxyEx::BeginReportleerlingenAantallen(
    qint32 Schooljaar, const QString& Databank, const TLeerlingenAantallenArray* Aantallen, TROAsyncCallback callback,
    const QVariant& userData)
{
    // AsMethod changes the type of the callback, so this call picks the overload below and does
    // not come back here.
    return BeginReportleerlingenAantallen(Schooljaar, Databank, Aantallen, AsMethod(callback), userData);
}

TROAsyncRequestPtr TSvcLeerlingenAantallen_AsyncProxyEx::BeginReportleerlingenAantallen(
    qint32 Schooljaar, const QString& Databank, const TLeerlingenAantallenArray* Aantallen,
    TROAsyncCallbackMethod callback, const QVariant& userData)
{
    // The callback is moved because this method has no more use for it. The returned request is
    // what EndReportleerlingenAantallen needs to find its answer.
    return Begin(Library, Namespaces(), QStringLiteral("ReportleerlingenAantallen"),
                 ReportParameters(Schooljaar, Databank, Aantallen), std::move(callback), userData);
}

// Unlike Retrieve, this identifies the call by its request and not by operation name, so several
// requests for the same operation can be told apart.
QString TSvcLeerlingenAantallen_AsyncProxyEx::EndReportleerlingenAantallen(const TROAsyncRequestPtr& request)
{
    QString result;
    End(request, Namespaces(), [&](IROMessage& m) { result = m.ReadLegacyString(Result, paMember3); });
    return result;
}

// IOpleidingen, synchronous

#define QUMO_SYNC_STRUCT(Op, Type, Writer)                                                          \
    {                                                                                               \
        std::unique_ptr<Type> result;                                                               \
        Call(Library, Namespaces(), QStringLiteral(#Op), Writer,                                    \
             [&](IROMessage& m) { result = ReadStructResult<Type>(m); });                           \
        return result;                                                                              \
    }
// Supplies a whole function body, braces included. #Op turns the macro argument into the operation
// name, so renaming the argument changes the message as well. It differs from the structure form
// in reading an array; both give an empty pointer if no result is read.
#define QUMO_SYNC_ARRAY(Op, Type, Writer)                                                           \
    {                                                                                               \
        std::unique_ptr<Type> result;                                                               \
        Call(Library, Namespaces(), QStringLiteral(#Op), Writer,                                    \
             [&](IROMessage& m) { result = ReadArrayResult<Type>(m); });                            \
        return result;                                                                              \
    }
// Starts from false, so false can mean that the server refused or that no result was read.
#define QUMO_SYNC_BOOL(Op, Writer)                                                                  \
    {                                                                                               \
        bool result = false;                                                                        \
        Call(Library, Namespaces(), QStringLiteral(#Op), Writer,                                    \
             [&](IROMessage& m) { result = m.ReadBoolean(Result); });                               \
        return result;                                                                              \
    }

// The macro on the next line is the body of this method. The writer expression in its arguments
// uses the method's own parameter names, and that holds for the other methods written this way.
std::unique_ptr<TEvent> TOpleidingen_Proxy::GetEventData(qint32 EventID)
QUMO_SYNC_STRUCT(GetEventData, TEvent, IdParameter(QStringLiteral("EventID"), EventID))

std::unique_ptr<TOnderwerp> TOpleidingen_Proxy::GetOnderwerpData(qint32 OnderwerpID)
QUMO_SYNC_STRUCT(GetOnderwerpData, TOnderwerp, IdParameter(QStringLiteral("OnderwerpID"), OnderwerpID))

std::unique_ptr<TBaseEvents> TOpleidingen_Proxy::GetEvents(qint32 ProjectID, const QDateTime& BeginDatum,
                                                           const QDateTime& EindDatum,
                                                           const TIntegerArray* FilterDoelGroepen,
                                                           const TIntegerArray* FilterClusters)
QUMO_SYNC_ARRAY(GetEvents, TBaseEvents,
                GetEventsParameters(ProjectID, BeginDatum, EindDatum, FilterDoelGroepen, FilterClusters))

std::unique_ptr<TLocaties> TOpleidingen_Proxy::GetLocaties()
QUMO_SYNC_ARRAY(GetLocaties, TLocaties, NoParameters())

std::unique_ptr<TDoelgroepen> TOpleidingen_Proxy::GetDoelGroepen(qint32 ProjectID)
QUMO_SYNC_ARRAY(GetDoelGroepen, TDoelgroepen, IdParameter(QStringLiteral("ProjectID"), ProjectID))

std::unique_ptr<TNiveaus> TOpleidingen_Proxy::GetNiveaus()
QUMO_SYNC_ARRAY(GetNiveaus, TNiveaus, NoParameters())

std::unique_ptr<TClusters> TOpleidingen_Proxy::GetClusters(qint32 ProjectID)
QUMO_SYNC_ARRAY(GetClusters, TClusters, IdParameter(QStringLiteral("ProjectID"), ProjectID))

std::unique_ptr<TProjects> TOpleidingen_Proxy::GetProjects()
QUMO_SYNC_ARRAY(GetProjects, TProjects, NoParameters())

qint32 TOpleidingen_Proxy::NewInschrijving(qint32 EventID, const TInschrijving* InschrijvingData,
                                           std::unique_ptr<TInschrijvingPersonen>& Personen)
{
    // Written out instead of using a macro, because the answer has two parts: the return value and
    // the updated Personen.
    qint32 result = 0;
    Call(Library, Namespaces(), QStringLiteral("NewInschrijving"),
         NewInschrijvingParameters(EventID, InschrijvingData, Personen.get()), [&](IROMessage& m) {
             // Result is read before Personen, as in the asynchronous forms of this operation. The
             // writer has used Personen.get() by now, so ReadPersonen may replace the array.
             result = m.ReadInteger(Result);
             ReadPersonen(m, Personen);
         });
    return result;
}

// The caller's array is sent, and it is updated or replaced with what the server returns. The
// reference may be empty on entry.
bool TOpleidingen_Proxy::AddToInschrijving(qint32 InschrijvingID, std::unique_ptr<TInschrijvingPersonen>& Personen)
{
    bool result = false;
    Call(Library, Namespaces(), QStringLiteral("AddToInschrijving"), PersonenParameters(InschrijvingID, Personen.get()),
         [&](IROMessage& m) {
             result = m.ReadBoolean(Result);
             ReadPersonen(m, Personen);
         });
    return result;
}

// Personen is just an input here, so a plain pointer is enough: ownership stays with the caller
// and the array is not read back.
bool TOpleidingen_Proxy::RemoveFromInschrijving(qint32 InschrijvingID, const TInschrijvingPersonen* Personen)
QUMO_SYNC_BOOL(RemoveFromInschrijving, PersonenParameters(InschrijvingID, Personen))

bool TOpleidingen_Proxy::DeleteInschrijving(qint32 InschrijvingID)
QUMO_SYNC_BOOL(DeleteInschrijving, IdParameter(QStringLiteral("InschrijvingID"), InschrijvingID))

#undef QUMO_SYNC_STRUCT
#undef QUMO_SYNC_ARRAY
#undef QUMO_SYNC_BOOL

// IOpleidingen, asynchronous

#define QUMO_INVOKE(Op, Writer) Invoke(Library, Namespaces(), QStringLiteral(#Op), Writer);
#define QUMO_RETRIEVE(Op, Type, Reader)                                                             \
    {                                                                                               \
        Type result{};                                                                              \
        Retrieve(QStringLiteral(#Op), [&](IROMessage& m) { result = Reader; });                     \
        return result;                                                                              \
    }

void TOpleidingen_AsyncProxy::Invoke_GetEventData(qint32 EventID)
{
    // The macro contains its own semicolon, which is why none follows here.
    QUMO_INVOKE(GetEventData, IdParameter(QStringLiteral("EventID"), EventID))
}
// The macro value-initialises its result, which gives an empty pointer here and false for the bool
// operations. The reader expression uses m, the name of the lambda's parameter inside the macro.
std::unique_ptr<TEvent> TOpleidingen_AsyncProxy::Retrieve_GetEventData()
QUMO_RETRIEVE(GetEventData, std::unique_ptr<TEvent>, ReadStructResult<TEvent>(m))

void TOpleidingen_AsyncProxy::Invoke_GetOnderwerpData(qint32 OnderwerpID)
{
    QUMO_INVOKE(GetOnderwerpData, IdParameter(QStringLiteral("OnderwerpID"), OnderwerpID))
}
std::unique_ptr<TOnderwerp> TOpleidingen_AsyncProxy::Retrieve_GetOnderwerpData()
QUMO_RETRIEVE(GetOnderwerpData, std::unique_ptr<TOnderwerp>, ReadStructResult<TOnderwerp>(m))

void TOpleidingen_AsyncProxy::Invoke_GetEvents(qint32 ProjectID, const QDateTime& BeginDatum,
                                               const QDateTime& EindDatum, const TIntegerArray* FilterDoelGroepen,
                                               const TIntegerArray* FilterClusters)
{
    // The filter arrays are passed on as pointers and remain the caller's property.
    QUMO_INVOKE(GetEvents, GetEventsParameters(ProjectID, BeginDatum, EindDatum, FilterDoelGroepen, FilterClusters))
}
std::unique_ptr<TBaseEvents> TOpleidingen_AsyncProxy::Retrieve_GetEvents()
QUMO_RETRIEVE(GetEvents, std::unique_ptr<TBaseEvents>, ReadArrayResult<TBaseEvents>(m))

void TOpleidingen_AsyncProxy::Invoke_GetLocaties()
{
    QUMO_INVOKE(GetLocaties, NoParameters())
}
std::unique_ptr<TLocaties> TOpleidingen_AsyncProxy::Retrieve_GetLocaties()
QUMO_RETRIEVE(GetLocaties, std::unique_ptr<TLocaties>, ReadArrayResult<TLocaties>(m))

void TOpleidingen_AsyncProxy::Invoke_GetDoelGroepen(qint32 ProjectID)
{
    QUMO_INVOKE(GetDoelGroepen, IdParameter(QStringLiteral("ProjectID"), ProjectID))
}
std::unique_ptr<TDoelgroepen> TOpleidingen_AsyncProxy::Retrieve_GetDoelGroepen()
QUMO_RETRIEVE(GetDoelGroepen, std::unique_ptr<TDoelgroepen>, ReadArrayResult<TDoelgroepen>(m))

void TOpleidingen_AsyncProxy::Invoke_GetNiveaus()
{
    QUMO_INVOKE(GetNiveaus, NoParameters())
}
std::unique_ptr<TNiveaus> TOpleidingen_AsyncProxy::Retrieve_GetNiveaus()
QUMO_RETRIEVE(GetNiveaus, std::unique_ptr<TNiveaus>, ReadArrayResult<TNiveaus>(m))

void TOpleidingen_AsyncProxy::Invoke_GetClusters(qint32 ProjectID)
{
    QUMO_INVOKE(GetClusters, IdParameter(QStringLiteral("ProjectID"), ProjectID))
}
std::unique_ptr<TClusters> TOpleidingen_AsyncProxy::Retrieve_GetClusters()
QUMO_RETRIEVE(GetClusters, std::unique_ptr<TClusters>, ReadArrayResult<TClusters>(m))

void TOpleidingen_AsyncProxy::Invoke_NewInschrijving(qint32 EventID, const TInschrijving* InschrijvingData,
                                                     const TInschrijvingPersonen* Personen)
{
    // Takes a plain pointer where the synchronous form takes a reference to the owner, because the
    // returned array is delivered by Retrieve_NewInschrijving and not here.
    QUMO_INVOKE(NewInschrijving, NewInschrijvingParameters(EventID, InschrijvingData, Personen))
}
qint32 TOpleidingen_AsyncProxy::Retrieve_NewInschrijving(std::unique_ptr<TInschrijvingPersonen>& Personen)
{
    // Empties the reference before reading, so ReadPersonen offers no existing array and the
    // answer arrives in an object of its own. If Retrieve throws, the caller's earlier array is
    // already gone.
    Personen.reset();
    qint32 result = 0;
    Retrieve(QStringLiteral("NewInschrijving"), [&](IROMessage& m) {
        result = m.ReadInteger(Result);
        ReadPersonen(m, Personen);
    });
    return result;
}

void TOpleidingen_AsyncProxy::Invoke_AddToInschrijving(qint32 InschrijvingID, const TInschrijvingPersonen* Personen)
{
    QUMO_INVOKE(AddToInschrijving, PersonenParameters(InschrijvingID, Personen))
}
// Second half of Invoke_AddToInschrijving. Personen is output alone here: what it held on entry is
// deleted and does not influence the answer.
bool TOpleidingen_AsyncProxy::Retrieve_AddToInschrijving(std::unique_ptr<TInschrijvingPersonen>& Personen)
{
    Personen.reset();
    bool result = false;
    Retrieve(QStringLiteral("AddToInschrijving"), [&](IROMessage& m) {
        result = m.ReadBoolean(Result);
        ReadPersonen(m, Personen);
    });
    return result;
}

void TOpleidingen_AsyncProxy::Invoke_RemoveFromInschrijving(qint32 InschrijvingID,
                                                            const TInschrijvingPersonen* Personen)
{
    QUMO_INVOKE(RemoveFromInschrijving, PersonenParameters(InschrijvingID, Personen))
}
// Just the bool comes back. The persons sent by the Invoke call are not returned, in contrast to
// Retrieve_AddToInschrijving.
bool TOpleidingen_AsyncProxy::Retrieve_RemoveFromInschrijving()
QUMO_RETRIEVE(RemoveFromInschrijving, bool, m.ReadBoolean(Result))

void TOpleidingen_AsyncProxy::Invoke_DeleteInschrijving(qint32 InschrijvingID)
{
    QUMO_INVOKE(DeleteInschrijving, IdParameter(QStringLiteral("InschrijvingID"), InschrijvingID))
}
bool TOpleidingen_AsyncProxy::Retrieve_DeleteInschrijving()
QUMO_RETRIEVE(DeleteInschrijving, bool, m.ReadBoolean(Result))

void TOpleidingen_AsyncProxy::Invoke_GetProjects()
{
    // No parameters: NoParameters() gives a null writer, as in GetLocaties and GetNiveaus.
    QUMO_INVOKE(GetProjects, NoParameters())
}
std::unique_ptr<TProjects> TOpleidingen_AsyncProxy::Retrieve_GetProjects()
QUMO_RETRIEVE(GetProjects, std::unique_ptr<TProjects>, ReadArrayResult<TProjects>(m))

#undef QUMO_INVOKE
#undef QUMO_RETRIEVE

// IOpleidingen, with callback

#define QUMO_BEGIN(Op, Writer, ...)                                                                 \
    TROAsyncRequestPtr TOpleidingen_AsyncProxyEx::Begin##Op(__VA_ARGS__ __VA_OPT__(, )              \
                                                                TROAsyncCallback callback,          \
                                                            const QVariant& userData)               \
    {                                                                                               \
        return Begin(Library, Namespaces(), QStringLiteral(#Op), Writer, AsMethod(callback), userData); \
    }                                                                                               \
    TROAsyncRequestPtr TOpleidingen_AsyncProxyEx::Begin##Op(__VA_ARGS__ __VA_OPT__(, )              \
                                                                TROAsyncCallbackMethod callback,    \
                                                            const QVariant& userData)               \
    {                                                                                               \
        return Begin(Library, Namespaces(), QStringLiteral(#Op), Writer, std::move(callback), userData); \
    }
#define QUMO_END(Op, Type, Reader)                                                                  \
    {                                                                                               \
        Type result{};                                                                              \
        End(request, Namespaces(), [&](IROMessage& m) { result = Reader; });                        \
        return result;                                                                              \
    }

QUMO_BEGIN(GetEventData, IdParameter(QStringLiteral("EventID"), EventID), qint32 EventID)
std::unique_ptr<TEvent> TOpleidingen_AsyncProxyEx::EndGetEventData(const TROAsyncRequestPtr& request)
QUMO_END(GetEventData, std::unique_ptr<TEvent>, ReadStructResult<TEvent>(m))

QUMO_BEGIN(GetOnderwerpData, IdParameter(QStringLiteral("OnderwerpID"), OnderwerpID), qint32 OnderwerpID)
std::unique_ptr<TOnderwerp> TOpleidingen_AsyncProxyEx::EndGetOnderwerpData(const TROAsyncRequestPtr& request)
QUMO_END(GetOnderwerpData, std::unique_ptr<TOnderwerp>, ReadStructResult<TOnderwerp>(m))

QUMO_BEGIN(GetEvents, GetEventsParameters(ProjectID, BeginDatum, EindDatum, FilterDoelGroepen, FilterClusters),
           qint32 ProjectID, const QDateTime& BeginDatum, const QDateTime& EindDatum,
           const TIntegerArray* FilterDoelGroepen, const TIntegerArray* FilterClusters)
std::unique_ptr<TBaseEvents> TOpleidingen_AsyncProxyEx::EndGetEvents(const TROAsyncRequestPtr& request)
QUMO_END(GetEvents, std::unique_ptr<TBaseEvents>, ReadArrayResult<TBaseEvents>(m))

QUMO_BEGIN(GetLocaties, NoParameters())
std::unique_ptr<TLocaties> TOpleidingen_AsyncProxyEx::EndGetLocaties(const TROAsyncRequestPtr& request)
QUMO_END(GetLocaties, std::unique_ptr<TLocaties>, ReadArrayResult<TLocaties>(m))

QUMO_BEGIN(GetDoelGroepen, IdParameter(QStringLiteral("ProjectID"), ProjectID), qint32 ProjectID)
std::unique_ptr<TDoelgroepen> TOpleidingen_AsyncProxyEx::EndGetDoelGroepen(const TROAsyncRequestPtr& request)
QUMO_END(GetDoelGroepen, std::unique_ptr<TDoelgroepen>, ReadArrayResult<TDoelgroepen>(m))

QUMO_BEGIN(GetNiveaus, NoParameters())
std::unique_ptr<TNiveaus> TOpleidingen_AsyncProxyEx::EndGetNiveaus(const TROAsyncRequestPtr& request)
QUMO_END(GetNiveaus, std::unique_ptr<TNiveaus>, ReadArrayResult<TNiveaus>(m))

QUMO_BEGIN(GetClusters, IdParameter(QStringLiteral("ProjectID"), ProjectID), qint32 ProjectID)
std::unique_ptr<TClusters> TOpleidingen_AsyncProxyEx::EndGetClusters(const TROAsyncRequestPtr& request)
QUMO_END(GetClusters, std::unique_ptr<TClusters>, ReadArrayResult<TClusters>(m))

QUMO_BEGIN(NewInschrijving, NewInschrijvingParameters(EventID, InschrijvingData, Personen), qint32 EventID,
           const TInschrijving* InschrijvingData, const TInschrijvingPersonen* Personen)
qint32 TOpleidingen_AsyncProxyEx::EndNewInschrijving(std::unique_ptr<TInschrijvingPersonen>& Personen,
                                                     const TROAsyncRequestPtr& request)
{
    // Same handling as in Retrieve_NewInschrijving: the old array is released first and the
    // answer's array takes its place, even if End throws.
    Personen.reset();
    qint32 result = 0;
    End(request, Namespaces(), [&](IROMessage& m) {
        result = m.ReadInteger(Result);
        ReadPersonen(m, Personen);
    });
    return result;
}

// Defines two Begin methods, one for each callback type. The arguments after the writer are the
// parameter list of both, and the writer expression refers to those names, so they have to agree.
// For operations without parameters the list is empty and __VA_OPT__ leaves out the comma before
// the callback.
QUMO_BEGIN(AddToInschrijving, PersonenParameters(InschrijvingID, Personen), qint32 InschrijvingID,
           const TInschrijvingPersonen* Personen)
bool TOpleidingen_AsyncProxyEx::EndAddToInschrijving(std::unique_ptr<TInschrijvingPersonen>& Personen,
                                                     const TROAsyncRequestPtr& request)
{
    // Here too the array sent by Begin is not the one filled in: the caller receives a new one, or
    // none.
    Personen.reset();
    bool result = false;
    End(request, Namespaces(), [&](IROMessage& m) {
        result = m.ReadBoolean(Result);
        ReadPersonen(m, Personen);
    });
    return result;
}

// The caller's array is captured as a pointer. It has to exist until Begin has written the
// message.
QUMO_BEGIN(RemoveFromInschrijving, PersonenParameters(InschrijvingID, Personen), qint32 InschrijvingID,
           const TInschrijvingPersonen* Personen)
bool TOpleidingen_AsyncProxyEx::EndRemoveFromInschrijving(const TROAsyncRequestPtr& request)
QUMO_END(RemoveFromInschrijving, bool, m.ReadBoolean(Result))

QUMO_BEGIN(DeleteInschrijving, IdParameter(QStringLiteral("InschrijvingID"), InschrijvingID), qint32 InschrijvingID)
bool TOpleidingen_AsyncProxyEx::EndDeleteInschrijving(const TROAsyncRequestPtr& request)
QUMO_END(DeleteInschrijving, bool, m.ReadBoolean(Result))

QUMO_BEGIN(GetProjects, NoParameters())
std::unique_ptr<TProjects> TOpleidingen_AsyncProxyEx::EndGetProjects(const TROAsyncRequestPtr& request)
QUMO_END(GetProjects, std::unique_ptr<TProjects>, ReadArrayResult<TProjects>(m))

#undef QUMO_BEGIN
#undef QUMO_END

// --- Creators --------------------------------------------------------------------------------

namespace {

// An address alone gives no way to the maker's host from this program: such
// proxies get the unavailable channel, and a message that carries the given
// namespaces.
std::shared_ptr<IROMessage> MessageWith(const QString& namespaces)
{
    // The namespaces are set before the message is handed to a proxy, so the proxy starts with
    // them in place.
    auto message = std::make_shared<TROTreeMessage>();
    message->SetDefaultNamespaces(namespaces);
    return message;
}

} // namespace

// Gives each creator class three Create functions. The first passes on the caller's message and
// channel. The other two, for a TROUri or a text address, do not use the address: they build a
// message with the given namespaces and pass a null channel. The proxy is returned as its
// interface, so Proxy has to implement Interface.
#define QUMO_CREATOR(Creator, Interface, Proxy)                                                    \
    std::shared_ptr<Interface> Creator::Create(std::shared_ptr<IROMessage> message,                \
                                               std::shared_ptr<IROTransportChannel> channel)       \
    {                                                                                              \
        return std::make_shared<Proxy>(std::move(message), std::move(channel));                    \
    }                                                                                              \
    std::shared_ptr<Interface> Creator::Create(const TROUri&, const QString& namespaces)           \
    {                                                                                              \
        return std::make_shared<Proxy>(MessageWith(namespaces), nullptr);                          \
    }                                                                                              \
    std::shared_ptr<Interface> Creator::Create(const QString&, const QString& namespaces)          \
    {                                                                                              \
        return std::make_shared<Proxy>(MessageWith(namespaces), nullptr);                          \
    }

// Nine creators: three services, each in a synchronous, an asynchronous and a callback form. A
// mismatch between interface and proxy in a line does not compile.
QUMO_CREATOR(CoQumoEvent, IQumoEvent, TQumoEvent_Proxy)
QUMO_CREATOR(CoSvcLeerlingenAantallen, ISvcLeerlingenAantallen, TSvcLeerlingenAantallen_Proxy)
QUMO_CREATOR(CoOpleidingen, IOpleidingen, TOpleidingen_Proxy)
QUMO_CREATOR(CoQumoEvent_Async, IQumoEvent_Async, TQumoEvent_AsyncProxy)
QUMO_CREATOR(CoSvcLeerlingenAantallen_Async, ISvcLeerlingenAantallen_Async, TSvcLeerlingenAantallen_AsyncProxy)
QUMO_CREATOR(CoOpleidingen_Async, IOpleidingen_Async, TOpleidingen_AsyncProxy)
QUMO_CREATOR(CoQumoEvent_AsyncEx, IQumoEvent_AsyncEx, TQumoEvent_AsyncProxyEx)
QUMO_CREATOR(CoSvcLeerlingenAantallen_AsyncEx, ISvcLeerlingenAantallen_AsyncEx, TSvcLeerlingenAantallen_AsyncProxyEx)
QUMO_CREATOR(CoOpleidingen_AsyncEx, IOpleidingen_AsyncEx, TOpleidingen_AsyncProxyEx)
#undef QUMO_CREATOR

// --- Registration --------------------------------------------------------------------------------

namespace {

// Enters a class under its own name with a function that makes an empty object. T therefore needs
// a default constructor and a StaticClassName.
template <typename T>
void RegisterValue()
{
    RegisterROClass(T::StaticClassName(), Qumoevent_intf::DefaultNamespace, [] { return new T; });
}

// Returns a factory that builds T from a message and a channel and hands it out as the common
// TROProxy base. Ownership is shared, so the object is still destroyed as a T.
template <typename T>
TROProxyFactory ProxyFactory()
{
    return [](std::shared_ptr<IROMessage> m, std::shared_ptr<IROTransportChannel> c) {
        return std::static_pointer_cast<TROProxy>(std::make_shared<T>(std::move(m), std::move(c)));
    };
}

// The names that UnregisterLibrary removes. The list has the same 27 classes as the RegisterValue
// calls in RegisterLibrary; a class added to one has to be added to the other, or it stays
// registered after the library is gone.
const QStringList& ValueClassNames()
{
    static const QStringList names{
        TLeerlingenAantal::StaticClassName(), TBaseParam::StaticClassName(), TParam::StaticClassName(),
        TDoelgroep::StaticClassName(), TNiveau::StaticClassName(), TCluster::StaticClassName(),
        TBaseLocatie::StaticClassName(), TLocatie::StaticClassName(), TOnderwerp::StaticClassName(),
        TBaseOnderwerp::StaticClassName(), TProject::StaticClassName(), TEvent::StaticClassName(),
        TLesgever::StaticClassName(), TInschrijving::StaticClassName(), TInschrijvingPersoon::StaticClassName(),
        TBaseEvent::StaticClassName(), TBaseEvents::StaticClassName(), TBaseOnderwerpen::StaticClassName(),
        TClusters::StaticClassName(), TDoelgroepen::StaticClassName(), TInschrijvingPersonen::StaticClassName(),
        TIntegerArray::StaticClassName(), TLeerlingenAantallenArray::StaticClassName(),
        TLocaties::StaticClassName(), TNiveaus::StaticClassName(), TParams::StaticClassName(),
        TProjects::StaticClassName()};
    return names;
}

// Ties registration to the lifetime of an object: the constructor registers, the destructor
// withdraws.
struct TLibraryRegistration
{
    TLibraryRegistration() { Qumoevent_intf::RegisterLibrary(); }
    ~TLibraryRegistration() { Qumoevent_intf::UnregisterLibrary(); }
};

// Placed below the constants on purpose of order: globals in one file are initialised from top to
// bottom, so the namespace and identifiers exist when the constructor uses them. Destruction runs
// the other way round, so they still exist when the destructor needs them.
const TLibraryRegistration LibraryRegistration;

} // namespace

// Value classes are entered by class name, proxies by interface identifier. It runs by itself at
// program start through LibraryRegistration.
void RegisterLibrary()
{
    RegisterValue<TLeerlingenAantal>();
    RegisterValue<TBaseParam>();
    RegisterValue<TParam>();
    RegisterValue<TDoelgroep>();
    RegisterValue<TNiveau>();
    RegisterValue<TCluster>();
    RegisterValue<TBaseLocatie>();
    RegisterValue<TLocatie>();
    RegisterValue<TOnderwerp>();
    RegisterValue<TBaseOnderwerp>();
    RegisterValue<TProject>();
    RegisterValue<TEvent>();
    RegisterValue<TLesgever>();
    RegisterValue<TInschrijving>();
    RegisterValue<TInschrijvingPersoon>();
    RegisterValue<TBaseEvent>();
    RegisterValue<TBaseEvents>();
    RegisterValue<TBaseOnderwerpen>();
    RegisterValue<TClusters>();
    RegisterValue<TDoelgroepen>();
    RegisterValue<TInschrijvingPersonen>();
    RegisterValue<TIntegerArray>();
    RegisterValue<TLeerlingenAantallenArray>();
    RegisterValue<TLocaties>();
    RegisterValue<TNiveaus>();
    RegisterValue<TParams>();
    RegisterValue<TProjects>();
    // The three synchronous proxies are registered; the asynchronous ones are not and are obtained
    // from their creator classes.
    RegisterProxyClass(IQumoEvent_IID, QStringLiteral("TQumoEvent_Proxy"), ProxyFactory<TQumoEvent_Proxy>());
    RegisterProxyClass(ISvcLeerlingenAantallen_IID, QStringLiteral("TSvcLeerlingenAantallen_Proxy"),
                       ProxyFactory<TSvcLeerlingenAantallen_Proxy>());
    RegisterProxyClass(IOpleidingen_IID, QStringLiteral("TOpleidingen_Proxy"), ProxyFactory<TOpleidingen_Proxy>());
}

// Undoes RegisterLibrary, using the same class names and identifiers as keys. It runs at program
// exit through LibraryRegistration.
void UnregisterLibrary()
{
    for (const QString& name : ValueClassNames())
        UnregisterROClass(name);
    UnregisterProxyClass(IQumoEvent_IID);
    UnregisterProxyClass(ISvcLeerlingenAantallen_IID);
    UnregisterProxyClass(IOpleidingen_IID);
}

} // namespace Qumoevent_intf
