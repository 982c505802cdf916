#pragma once
// The client half of the maker's "QumoEvent" service library: its identity,
// value types, arrays and collections, the three services and their proxies.
//
// Only the pupil-count report is used by the program. The maker's service
// cannot be reached from here: proxies made without a channel of their own use
// TUnavailableEventChannel, which refuses every call and sends nothing.

#include "schoolcore_export.h"

#include "exchange/eventservice/Eventtransport.h"
#include "exchange/eventservice/Qumodatasnap_intf.h"

#include <QDateTime>
#include <QString>

#include <memory>

namespace Qumoevent_intf {

extern SCHOOLCORE_EXPORT const QString LibraryUID;
extern SCHOOLCORE_EXPORT const QString DefaultNamespace;
extern SCHOOLCORE_EXPORT const QString TargetNamespace;

extern SCHOOLCORE_EXPORT const QString IQumoEvent_IID;
extern SCHOOLCORE_EXPORT const QString ISvcLeerlingenAantallen_IID;
extern SCHOOLCORE_EXPORT const QString IOpleidingen_IID;

// "QumoEvent;" followed by the framework server library's namespace.
SCHOOLCORE_EXPORT QString DefaultNamespaces();

// Registers the value types and the synchronous proxies (done when the
// library loads) and removes them again, in the same order.
SCHOOLCORE_EXPORT void RegisterLibrary();
SCHOOLCORE_EXPORT void UnregisterLibrary();

} // namespace Qumoevent_intf

// The library's types live in its namespace: several of their names (TParam,
// TEvent) are taken elsewhere in the program.
namespace Qumoevent_intf {

class SCHOOLCORE_EXPORT TLibraryAttributes
{
public:
    static QString LibraryName() { return QStringLiteral("QumoEvent"); }
    static QString RodlName() { return QStringLiteral("QumoEvent.RODL"); }
    static QString LibraryUID();
    static QString DefaultNamespace();
    static QString TargetNamespace();
    static QString Documentation() { return QString(); }
    static int GetAttributeCount() { return 0; }
    static QString GetAttributeName(int) { return QString(); }
    static QString GetAttributeValue(int) { return QString(); }
};

// The class name, a factory and the levels of one structure class.
#define QUMO_RO_STRUCT(Class)                                                   \
public:                                                                         \
    static QString StaticClassName() { return QStringLiteral(#Class); }         \
    QString ClassName() const override { return StaticClassName(); }           \
    TROComplexType* NewInstance() const override { return new Class; }          \
    void CollectLevels(QList<TROFieldLevel>& levels) const override;            \
    static const QList<TROField>& OwnFields();

// A scalar property: getter, setter and its field.
#define QUMO_RO_PROPERTY(Type, Name)                                            \
public:                                                                         \
    const Type& Name() const { return F##Name; }                                \
    void Set##Name(const Type& value) { F##Name = value; }                      \
    Type F##Name{};

// An owned nested value: the getter makes an empty one on first read.
#define QUMO_RO_NESTED(Type, Name)                                              \
public:                                                                         \
    Type* Name()                                                                \
    {                                                                           \
        if (!F##Name)                                                           \
            F##Name = std::make_unique<Type>();                                 \
        return F##Name.get();                                                   \
    }                                                                           \
    Type* Name##IfAny() const { return F##Name.get(); }                         \
    void Set##Name(Type* value)                                                 \
    {                                                                           \
        if (F##Name.get() != value)                                             \
            F##Name.reset(value);                                               \
    }                                                                           \
    std::unique_ptr<Type> F##Name;

// --- Structures -------------------------------------------------------------

class SCHOOLCORE_EXPORT TLeerlingenAantal : public TROComplexType
{
    QUMO_RO_STRUCT(TLeerlingenAantal)
    QUMO_RO_PROPERTY(QString, InstellingsNummer)
    QUMO_RO_PROPERTY(QString, HoofdStructuur)
    QUMO_RO_PROPERTY(QString, Naam)
    QUMO_RO_PROPERTY(qint32, Aantal)
    QUMO_RO_PROPERTY(QString, Email)
};

class SCHOOLCORE_EXPORT TBaseParam : public TROComplexType
{
    QUMO_RO_STRUCT(TBaseParam)
    QUMO_RO_PROPERTY(qint32, ID)
    QUMO_RO_PROPERTY(QString, Code)
    QUMO_RO_PROPERTY(QString, Omschrijving)
};

class SCHOOLCORE_EXPORT TParam : public TBaseParam
{
    QUMO_RO_STRUCT(TParam)
    QUMO_RO_PROPERTY(QString, Extra)
};

// A level adds nothing to TParam: it is written, read and copied as one.
class SCHOOLCORE_EXPORT TNiveau : public TParam
{
public:
    static QString StaticClassName() { return QStringLiteral("TNiveau"); }
    QString ClassName() const override { return StaticClassName(); }
    TROComplexType* NewInstance() const override { return new TNiveau; }
};

class SCHOOLCORE_EXPORT TDoelgroep : public TParam
{
    QUMO_RO_STRUCT(TDoelgroep)
    QUMO_RO_PROPERTY(qint32, ProjectID)
};

class SCHOOLCORE_EXPORT TCluster : public TParam
{
    QUMO_RO_STRUCT(TCluster)
    QUMO_RO_PROPERTY(qint32, ProjectID)
};

class SCHOOLCORE_EXPORT TBaseLocatie : public TBaseParam
{
    QUMO_RO_STRUCT(TBaseLocatie)
    QUMO_RO_PROPERTY(QString, Straat)
    QUMO_RO_PROPERTY(QString, Nummer)
    QUMO_RO_PROPERTY(QString, Bus)
    QUMO_RO_PROPERTY(QString, Postnummer)
    QUMO_RO_PROPERTY(QString, Gemeente)
    QUMO_RO_PROPERTY(qint32, Plaatsen)
};

class SCHOOLCORE_EXPORT TLocatie : public TBaseLocatie
{
    QUMO_RO_STRUCT(TLocatie)
    QUMO_RO_PROPERTY(QString, Opmerkingen)
    QUMO_RO_PROPERTY(QString, Wegbeschrijving)
    QUMO_RO_PROPERTY(QString, Plan)
    QUMO_RO_PROPERTY(qint32, Vlaggen)
};

class SCHOOLCORE_EXPORT TProject : public TROComplexType
{
    QUMO_RO_STRUCT(TProject)
    QUMO_RO_PROPERTY(qint32, ID)
    QUMO_RO_PROPERTY(QString, Naam)
};

class TDoelgroepen;

class SCHOOLCORE_EXPORT TOnderwerp : public TBaseParam
{
    QUMO_RO_STRUCT(TOnderwerp)
public:
    TOnderwerp();
    ~TOnderwerp() override;
    void FreeInternalProperties() override;
    TDoelgroepen* Doelgroepen();
    TDoelgroepen* DoelgroepenIfAny() const { return FDoelgroepen.get(); }
    void SetDoelgroepen(TDoelgroepen* value);
    std::unique_ptr<TDoelgroepen> FDoelgroepen;
    QUMO_RO_NESTED(TNiveau, Niveau)
    QUMO_RO_NESTED(TCluster, Cluster)
    QUMO_RO_PROPERTY(QString, LangeOmschrijving)
    QUMO_RO_PROPERTY(QString, LangeOmschrijvingHTML)
    QUMO_RO_NESTED(TProject, Project)
};

class SCHOOLCORE_EXPORT TBaseOnderwerp : public TBaseParam
{
    QUMO_RO_STRUCT(TBaseOnderwerp)
    QUMO_RO_PROPERTY(QString, Titel)
    QUMO_RO_PROPERTY(QString, OmschrijvingHTML)
    QUMO_RO_PROPERTY(qint32, DoelgroepID)
    QUMO_RO_PROPERTY(QString, Doelgroep)
    QUMO_RO_PROPERTY(qint32, NiveauID)
    QUMO_RO_PROPERTY(QString, Niveau)
    QUMO_RO_PROPERTY(qint32, ClusterID)
    QUMO_RO_PROPERTY(QString, Cluster)
    QUMO_RO_PROPERTY(qint32, ProjectID)
    QUMO_RO_PROPERTY(QString, Project)
};

class SCHOOLCORE_EXPORT TLesgever : public TROComplexType
{
    QUMO_RO_STRUCT(TLesgever)
    QUMO_RO_PROPERTY(QString, Naam)
    QUMO_RO_PROPERTY(qint32, ID)
};

class SCHOOLCORE_EXPORT TEvent : public TROComplexType
{
    QUMO_RO_STRUCT(TEvent)
public:
    void FreeInternalProperties() override;
    QUMO_RO_NESTED(TOnderwerp, Onderwerp)
    QUMO_RO_NESTED(TLocatie, Locatie)
    QUMO_RO_PROPERTY(QDateTime, Datum)
    QUMO_RO_NESTED(TParam, Tijdstip)
    QUMO_RO_PROPERTY(QDateTime, Vanuur)
    QUMO_RO_PROPERTY(QDateTime, Totuur)
    QUMO_RO_PROPERTY(QString, Opmerkingen)
    QUMO_RO_PROPERTY(qint32, Plaatsen)
    QUMO_RO_PROPERTY(bool, Volzet)
    QUMO_RO_PROPERTY(qint32, ReedsGebruikt)
    QUMO_RO_PROPERTY(QString, URL)
    QUMO_RO_PROPERTY(QString, OpmerkingenHTML)
    QUMO_RO_NESTED(TLesgever, Lesgever)
    QUMO_RO_PROPERTY(qint32, ID)
};

class SCHOOLCORE_EXPORT TInschrijving : public TROComplexType
{
    QUMO_RO_STRUCT(TInschrijving)
    QUMO_RO_PROPERTY(QString, Klantnummer)
    QUMO_RO_PROPERTY(QString, Organisatie)
    QUMO_RO_PROPERTY(QString, Opmerking)
};

class SCHOOLCORE_EXPORT TInschrijvingPersoon : public TROComplexType
{
    QUMO_RO_STRUCT(TInschrijvingPersoon)
    QUMO_RO_PROPERTY(QString, Naam)
    QUMO_RO_PROPERTY(QString, Voornaam)
    QUMO_RO_PROPERTY(bool, Aanwezigheidsbewijs)
    QUMO_RO_PROPERTY(bool, Maaltijd)
    QUMO_RO_PROPERTY(qint32, ID)
    QUMO_RO_PROPERTY(QString, Email)
    QUMO_RO_PROPERTY(QString, Telefoon)
};

class SCHOOLCORE_EXPORT TBaseEvent : public TROComplexType
{
    QUMO_RO_STRUCT(TBaseEvent)
    QUMO_RO_PROPERTY(qint32, ID)
    QUMO_RO_PROPERTY(QDateTime, Date)
    QUMO_RO_PROPERTY(QDateTime, Vanuur)
    QUMO_RO_PROPERTY(QDateTime, Totuur)
    QUMO_RO_PROPERTY(QString, Titel)
    QUMO_RO_PROPERTY(QString, Cluster)
    QUMO_RO_PROPERTY(QString, Doelgroep)
    QUMO_RO_PROPERTY(QString, Niveau)
    QUMO_RO_PROPERTY(QString, Project)
    QUMO_RO_PROPERTY(QString, Locatie)
    QUMO_RO_PROPERTY(QString, Lesgever)
    QUMO_RO_PROPERTY(QString, Onderwerp)
    QUMO_RO_PROPERTY(QString, onderwerpHTML)
};

// --- Arrays ---------------------------------------------------------------------

#define QUMO_RO_ARRAY(Class, Item)                                              \
    class SCHOOLCORE_EXPORT Class : public TROObjectArray<Item>                 \
    {                                                                           \
    public:                                                                     \
        static QString StaticClassName() { return QStringLiteral(#Class); }     \
        QString ClassName() const override { return StaticClassName(); }       \
        TROArray* NewInstance() const override { return new Class; }            \
    };                                                                          \
    using Class##Enumerator = TROObjectArray<Item>::Enumerator;

QUMO_RO_ARRAY(TBaseEvents, TBaseEvent)
QUMO_RO_ARRAY(TBaseOnderwerpen, TBaseOnderwerp)
QUMO_RO_ARRAY(TClusters, TCluster)
QUMO_RO_ARRAY(TDoelgroepen, TDoelgroep)
QUMO_RO_ARRAY(TInschrijvingPersonen, TInschrijvingPersoon)
QUMO_RO_ARRAY(TLeerlingenAantallenArray, TLeerlingenAantal)
QUMO_RO_ARRAY(TLocaties, TBaseLocatie)
QUMO_RO_ARRAY(TNiveaus, TNiveau)
QUMO_RO_ARRAY(TParams, TParam)
QUMO_RO_ARRAY(TProjects, TProject)

class SCHOOLCORE_EXPORT TIntegerArray : public TROArray
{
public:
    static QString StaticClassName() { return QStringLiteral("TIntegerArray"); }
    QString ClassName() const override { return StaticClassName(); }
    TROArray* NewInstance() const override { return new TIntegerArray; }
    QString ItemType() const override { return QStringLiteral("Integer"); }

    qint32 Items(int index) const;
    void SetItems(int index, qint32 value);
    qint32 GetItemRef(int index) const { return Items(index); }
    int Add(qint32 value);
    void Grow();
    void Delete(int index) override;
    void Clear() override;
    void IntResize(int newCount, bool createItems) override;
    void Assign(const TIntegerArray& source);
    // The first index from start on that holds value; -1 when none.
    int IndexOf(qint32 value, int startIndex = 0) const;
    int GetIndex(qint32 value, int startIndex = 0) const { return IndexOf(value, startIndex); }
    // The search by property name has nothing to look at in plain integers.
    int GetIndex(const QString& propertyName, const QVariant& value, int options = 0) const;

    void WriteComplex(IROSerializer& serializer) const override;
    void ReadComplex(IROSerializer& serializer) override;

    class Enumerator
    {
    public:
        explicit Enumerator(const TIntegerArray* array) : FArray(array) {}
        bool MoveNext();
        qint32 GetCurrent() const { return FArray->Items(FIndex); }

    private:
        const TIntegerArray* FArray;
        int FIndex = -1;
    };
    Enumerator GetEnumerator() const { return Enumerator(this); }

protected:
    int StoreLengthImpl() const override { return int(FStore.size()); }

private:
    std::vector<qint32> FStore;
};
using TIntegerArrayEnumerator = TIntegerArray::Enumerator;

// --- Collections ------------------------------------------------------------------

// Structures of one item class, owned by the collection.
class SCHOOLCORE_EXPORT TROCollection
{
public:
    using TItemFactory = std::function<TROComplexType*()>;
    // Items of a registered class.
    explicit TROCollection(const QString& itemClass);
    TROCollection(const QString& itemClass, TItemFactory factory);
    virtual ~TROCollection();
    TROCollection(const TROCollection&) = delete;
    TROCollection& operator=(const TROCollection&) = delete;

    QString ItemClassName() const { return FItemClass; }
    int Count() const { return int(FItems.size()); }
    TROComplexType* GetItem(int index) const;
    // Copies the value into the item that is there.
    void SetItem(int index, const TROComplexType& value);
    // A new, empty item at the end.
    TROComplexType* AddItem();
    void Clear() { FItems.clear(); }

protected:
    // Clears, then a clone of every item the array holds (empty slots skipped).
    template <typename TArr>
    void LoadFromArrayImpl(const TArr& array)
    {
        Clear();
        for (int i = 0; i < array.Count(); ++i)
            if (const auto* item = array.Items(i))
                FItems.emplace_back(item->Clone());
    }
    // Clears the array, then adds a clone of every item in order.
    template <typename TArr, typename TItem>
    void SaveToArrayImpl(TArr& array) const
    {
        array.Clear();
        for (const auto& item : FItems)
            array.Add(static_cast<TItem*>(item->Clone()));
    }

private:
    QString FItemClass;
    TItemFactory FFactory;
    std::vector<std::unique_ptr<TROComplexType>> FItems;
};

template <typename TItem, typename TBase>
class TROCollectionOf : public TBase
{
public:
    TROCollectionOf() : TBase(TItem::StaticClassName(), [] { return static_cast<TROComplexType*>(new TItem); }) {}
    explicit TROCollectionOf(const QString& itemClass) : TBase(itemClass) {}
    TROCollectionOf(const QString& itemClass, TROCollection::TItemFactory factory)
        : TBase(itemClass, std::move(factory))
    {
    }
    TItem* Items(int index) const { return static_cast<TItem*>(this->GetItem(index)); }
    void SetItems(int index, const TItem& value) { this->SetItem(index, value); }
    TItem* Add() { return static_cast<TItem*>(this->AddItem()); }
};

#define QUMO_RO_COLLECTION(Class, Item, Base)                                   \
    class SCHOOLCORE_EXPORT Class : public TROCollectionOf<Item, Base>          \
    {                                                                           \
    public:                                                                     \
        Class() = default;                                                      \
        explicit Class(const QString& itemClass) : TROCollectionOf(itemClass) {} \
        Class(const QString& itemClass, TROCollection::TItemFactory factory)    \
            : TROCollectionOf(itemClass, std::move(factory))                    \
        {                                                                       \
        }

#define QUMO_RO_COLLECTION_ARRAY(Array, Item)                                   \
        void LoadFromArray(const Array& array) { LoadFromArrayImpl(array); }    \
        void SaveToArray(Array& array) const { SaveToArrayImpl<Array, Item>(array); }

QUMO_RO_COLLECTION(TLeerlingenAantalCollection, TLeerlingenAantal, TROCollection)
    QUMO_RO_COLLECTION_ARRAY(TLeerlingenAantallenArray, TLeerlingenAantal)
};
QUMO_RO_COLLECTION(TBaseParamCollection, TBaseParam, TROCollection)
};
QUMO_RO_COLLECTION(TParamCollection, TParam, TBaseParamCollection)
    QUMO_RO_COLLECTION_ARRAY(TParams, TParam)
};
QUMO_RO_COLLECTION(TDoelgroepCollection, TDoelgroep, TParamCollection)
    QUMO_RO_COLLECTION_ARRAY(TDoelgroepen, TDoelgroep)
};
QUMO_RO_COLLECTION(TNiveauCollection, TNiveau, TParamCollection)
    QUMO_RO_COLLECTION_ARRAY(TNiveaus, TNiveau)
};
QUMO_RO_COLLECTION(TClusterCollection, TCluster, TParamCollection)
    QUMO_RO_COLLECTION_ARRAY(TClusters, TCluster)
};
QUMO_RO_COLLECTION(TBaseLocatieCollection, TBaseLocatie, TBaseParamCollection)
    QUMO_RO_COLLECTION_ARRAY(TLocaties, TBaseLocatie)
};
QUMO_RO_COLLECTION(TLocatieCollection, TLocatie, TBaseLocatieCollection)
};
QUMO_RO_COLLECTION(TOnderwerpCollection, TOnderwerp, TBaseParamCollection)
};
QUMO_RO_COLLECTION(TBaseOnderwerpCollection, TBaseOnderwerp, TBaseParamCollection)
    QUMO_RO_COLLECTION_ARRAY(TBaseOnderwerpen, TBaseOnderwerp)
};
QUMO_RO_COLLECTION(TProjectCollection, TProject, TROCollection)
    QUMO_RO_COLLECTION_ARRAY(TProjects, TProject)
};
QUMO_RO_COLLECTION(TEventCollection, TEvent, TROCollection)
};
QUMO_RO_COLLECTION(TLesgeverCollection, TLesgever, TROCollection)
};
QUMO_RO_COLLECTION(TInschrijvingCollection, TInschrijving, TROCollection)
};
QUMO_RO_COLLECTION(TInschrijvingPersoonCollection, TInschrijvingPersoon, TROCollection)
    QUMO_RO_COLLECTION_ARRAY(TInschrijvingPersonen, TInschrijvingPersoon)
};
QUMO_RO_COLLECTION(TBaseEventCollection, TBaseEvent, TROCollection)
    QUMO_RO_COLLECTION_ARRAY(TBaseEvents, TBaseEvent)
};

// --- Services -----------------------------------------------------------------------

// The maker's application-server interface under the library's own name.
class SCHOOLCORE_EXPORT IQumoEvent : public virtual IQUMOAppServer
{
public:
    ~IQumoEvent() override;
};

class SCHOOLCORE_EXPORT ISvcLeerlingenAantallen
{
public:
    virtual ~ISvcLeerlingenAantallen();
    virtual QString ReportleerlingenAantallen(qint32 Schooljaar, const QString& Databank,
                                              const TLeerlingenAantallenArray* Aantallen) = 0;
};

class SCHOOLCORE_EXPORT IOpleidingen
{
public:
    virtual ~IOpleidingen();
    virtual std::unique_ptr<TEvent> GetEventData(qint32 EventID) = 0;
    virtual std::unique_ptr<TOnderwerp> GetOnderwerpData(qint32 OnderwerpID) = 0;
    virtual std::unique_ptr<TBaseEvents> GetEvents(qint32 ProjectID, const QDateTime& BeginDatum,
                                                   const QDateTime& EindDatum, const TIntegerArray* FilterDoelGroepen,
                                                   const TIntegerArray* FilterClusters) = 0;
    virtual std::unique_ptr<TLocaties> GetLocaties() = 0;
    virtual std::unique_ptr<TDoelgroepen> GetDoelGroepen(qint32 ProjectID) = 0;
    virtual std::unique_ptr<TNiveaus> GetNiveaus() = 0;
    virtual std::unique_ptr<TClusters> GetClusters(qint32 ProjectID) = 0;
    virtual qint32 NewInschrijving(qint32 EventID, const TInschrijving* InschrijvingData,
                                   std::unique_ptr<TInschrijvingPersonen>& Personen) = 0;
    virtual bool AddToInschrijving(qint32 InschrijvingID, std::unique_ptr<TInschrijvingPersonen>& Personen) = 0;
    virtual bool RemoveFromInschrijving(qint32 InschrijvingID, const TInschrijvingPersonen* Personen) = 0;
    virtual bool DeleteInschrijving(qint32 InschrijvingID) = 0;
    virtual std::unique_ptr<TProjects> GetProjects() = 0;
};

class SCHOOLCORE_EXPORT IQumoEvent_Async : public virtual IQUMOAppServer_Async
{
public:
    ~IQumoEvent_Async() override;
};

class SCHOOLCORE_EXPORT IQumoEvent_AsyncEx : public virtual IQUMOAppServer_AsyncEx
{
public:
    ~IQumoEvent_AsyncEx() override;
};

class SCHOOLCORE_EXPORT ISvcLeerlingenAantallen_Async : public virtual IROAsyncInterface
{
public:
    ~ISvcLeerlingenAantallen_Async() override;
    virtual void Invoke_ReportleerlingenAantallen(qint32 Schooljaar, const QString& Databank,
                                                  const TLeerlingenAantallenArray* Aantallen) = 0;
    virtual QString Retrieve_ReportleerlingenAantallen() = 0;
};

class SCHOOLCORE_EXPORT ISvcLeerlingenAantallen_AsyncEx : public virtual IROAsyncInterfaceEx
{
public:
    ~ISvcLeerlingenAantallen_AsyncEx() override;
    virtual TROAsyncRequestPtr BeginReportleerlingenAantallen(qint32 Schooljaar, const QString& Databank,
                                                              const TLeerlingenAantallenArray* Aantallen,
                                                              TROAsyncCallback callback, const QVariant& userData) = 0;
    virtual TROAsyncRequestPtr BeginReportleerlingenAantallen(qint32 Schooljaar, const QString& Databank,
                                                              const TLeerlingenAantallenArray* Aantallen,
                                                              TROAsyncCallbackMethod callback,
                                                              const QVariant& userData) = 0;
    virtual QString EndReportleerlingenAantallen(const TROAsyncRequestPtr& request) = 0;
};

class SCHOOLCORE_EXPORT IOpleidingen_Async : public virtual IROAsyncInterface
{
public:
    ~IOpleidingen_Async() override;
    virtual void Invoke_GetEventData(qint32 EventID) = 0;
    virtual std::unique_ptr<TEvent> Retrieve_GetEventData() = 0;
    virtual void Invoke_GetOnderwerpData(qint32 OnderwerpID) = 0;
    virtual std::unique_ptr<TOnderwerp> Retrieve_GetOnderwerpData() = 0;
    virtual void Invoke_GetEvents(qint32 ProjectID, const QDateTime& BeginDatum, const QDateTime& EindDatum,
                                  const TIntegerArray* FilterDoelGroepen, const TIntegerArray* FilterClusters) = 0;
    virtual std::unique_ptr<TBaseEvents> Retrieve_GetEvents() = 0;
    virtual void Invoke_GetLocaties() = 0;
    virtual std::unique_ptr<TLocaties> Retrieve_GetLocaties() = 0;
    virtual void Invoke_GetDoelGroepen(qint32 ProjectID) = 0;
    virtual std::unique_ptr<TDoelgroepen> Retrieve_GetDoelGroepen() = 0;
    virtual void Invoke_GetNiveaus() = 0;
    virtual std::unique_ptr<TNiveaus> Retrieve_GetNiveaus() = 0;
    virtual void Invoke_GetClusters(qint32 ProjectID) = 0;
    virtual std::unique_ptr<TClusters> Retrieve_GetClusters() = 0;
    virtual void Invoke_NewInschrijving(qint32 EventID, const TInschrijving* InschrijvingData,
                                        const TInschrijvingPersonen* Personen) = 0;
    virtual qint32 Retrieve_NewInschrijving(std::unique_ptr<TInschrijvingPersonen>& Personen) = 0;
    virtual void Invoke_AddToInschrijving(qint32 InschrijvingID, const TInschrijvingPersonen* Personen) = 0;
    virtual bool Retrieve_AddToInschrijving(std::unique_ptr<TInschrijvingPersonen>& Personen) = 0;
    virtual void Invoke_RemoveFromInschrijving(qint32 InschrijvingID, const TInschrijvingPersonen* Personen) = 0;
    virtual bool Retrieve_RemoveFromInschrijving() = 0;
    virtual void Invoke_DeleteInschrijving(qint32 InschrijvingID) = 0;
    virtual bool Retrieve_DeleteInschrijving() = 0;
    virtual void Invoke_GetProjects() = 0;
    virtual std::unique_ptr<TProjects> Retrieve_GetProjects() = 0;
};

class SCHOOLCORE_EXPORT IOpleidingen_AsyncEx : public virtual IROAsyncInterfaceEx
{
public:
    ~IOpleidingen_AsyncEx() override;
#define QUMO_RO_BEGIN(Op, ...)                                                                       \
    virtual TROAsyncRequestPtr Begin##Op(__VA_ARGS__ __VA_OPT__(, ) TROAsyncCallback callback,      \
                                         const QVariant& userData) = 0;                              \
    virtual TROAsyncRequestPtr Begin##Op(__VA_ARGS__ __VA_OPT__(, ) TROAsyncCallbackMethod callback, \
                                         const QVariant& userData) = 0;
    QUMO_RO_BEGIN(GetEventData, qint32 EventID)
    virtual std::unique_ptr<TEvent> EndGetEventData(const TROAsyncRequestPtr& request) = 0;
    QUMO_RO_BEGIN(GetOnderwerpData, qint32 OnderwerpID)
    virtual std::unique_ptr<TOnderwerp> EndGetOnderwerpData(const TROAsyncRequestPtr& request) = 0;
    QUMO_RO_BEGIN(GetEvents, qint32 ProjectID, const QDateTime& BeginDatum, const QDateTime& EindDatum,
                  const TIntegerArray* FilterDoelGroepen, const TIntegerArray* FilterClusters)
    virtual std::unique_ptr<TBaseEvents> EndGetEvents(const TROAsyncRequestPtr& request) = 0;
    QUMO_RO_BEGIN(GetLocaties)
    virtual std::unique_ptr<TLocaties> EndGetLocaties(const TROAsyncRequestPtr& request) = 0;
    QUMO_RO_BEGIN(GetDoelGroepen, qint32 ProjectID)
    virtual std::unique_ptr<TDoelgroepen> EndGetDoelGroepen(const TROAsyncRequestPtr& request) = 0;
    QUMO_RO_BEGIN(GetNiveaus)
    virtual std::unique_ptr<TNiveaus> EndGetNiveaus(const TROAsyncRequestPtr& request) = 0;
    QUMO_RO_BEGIN(GetClusters, qint32 ProjectID)
    virtual std::unique_ptr<TClusters> EndGetClusters(const TROAsyncRequestPtr& request) = 0;
    QUMO_RO_BEGIN(NewInschrijving, qint32 EventID, const TInschrijving* InschrijvingData,
                  const TInschrijvingPersonen* Personen)
    virtual qint32 EndNewInschrijving(std::unique_ptr<TInschrijvingPersonen>& Personen,
                                      const TROAsyncRequestPtr& request) = 0;
    QUMO_RO_BEGIN(AddToInschrijving, qint32 InschrijvingID, const TInschrijvingPersonen* Personen)
    virtual bool EndAddToInschrijving(std::unique_ptr<TInschrijvingPersonen>& Personen,
                                      const TROAsyncRequestPtr& request) = 0;
    QUMO_RO_BEGIN(RemoveFromInschrijving, qint32 InschrijvingID, const TInschrijvingPersonen* Personen)
    virtual bool EndRemoveFromInschrijving(const TROAsyncRequestPtr& request) = 0;
    QUMO_RO_BEGIN(DeleteInschrijving, qint32 InschrijvingID)
    virtual bool EndDeleteInschrijving(const TROAsyncRequestPtr& request) = 0;
    QUMO_RO_BEGIN(GetProjects)
    virtual std::unique_ptr<TProjects> EndGetProjects(const TROAsyncRequestPtr& request) = 0;
#undef QUMO_RO_BEGIN
};

// --- Proxies ------------------------------------------------------------------------

class SCHOOLCORE_EXPORT TQumoEvent_Proxy : public TQUMOAppServer_Proxy, public IQumoEvent
{
public:
    using TQUMOAppServer_Proxy::TQUMOAppServer_Proxy;
    ~TQumoEvent_Proxy() override;

protected:
    QString __GetInterfaceName() const override { return QStringLiteral("QumoEvent"); }
    QString LibraryName() const override { return TLibraryAttributes::LibraryName(); }
    QString Namespaces() const override { return Qumoevent_intf::DefaultNamespaces(); }
};

class SCHOOLCORE_EXPORT TQumoEvent_AsyncProxy : public TQUMOAppServer_AsyncProxy, public IQumoEvent_Async
{
public:
    using TQUMOAppServer_AsyncProxy::TQUMOAppServer_AsyncProxy;
    ~TQumoEvent_AsyncProxy() override;

protected:
    QString __GetInterfaceName() const override { return QStringLiteral("QumoEvent"); }
};

class SCHOOLCORE_EXPORT TQumoEvent_AsyncProxyEx : public TQUMOAppServer_AsyncProxyEx, public IQumoEvent_AsyncEx
{
public:
    using TQUMOAppServer_AsyncProxyEx::TQUMOAppServer_AsyncProxyEx;
    ~TQumoEvent_AsyncProxyEx() override;

protected:
    QString __GetInterfaceName() const override { return QStringLiteral("QumoEvent"); }
};

class SCHOOLCORE_EXPORT TSvcLeerlingenAantallen_Proxy : public TROProxy, public ISvcLeerlingenAantallen
{
public:
    using TROProxy::TROProxy;
    ~TSvcLeerlingenAantallen_Proxy() override;
    QString ReportleerlingenAantallen(qint32 Schooljaar, const QString& Databank,
                                      const TLeerlingenAantallenArray* Aantallen) override;

protected:
    QString __GetInterfaceName() const override { return QStringLiteral("SvcLeerlingenAantallen"); }
};

class SCHOOLCORE_EXPORT TSvcLeerlingenAantallen_AsyncProxy : public TROAsyncProxy,
                                                             public ISvcLeerlingenAantallen_Async
{
public:
    using TROAsyncProxy::TROAsyncProxy;
    ~TSvcLeerlingenAantallen_AsyncProxy() override;
    void Invoke_ReportleerlingenAantallen(qint32 Schooljaar, const QString& Databank,
                                          const TLeerlingenAantallenArray* Aantallen) override;
    QString Retrieve_ReportleerlingenAantallen() override;

protected:
    QString __GetInterfaceName() const override { return QStringLiteral("SvcLeerlingenAantallen"); }
};

class SCHOOLCORE_EXPORT TSvcLeerlingenAantallen_AsyncProxyEx : public TROAsyncProxyEx,
                                                               public ISvcLeerlingenAantallen_AsyncEx
{
public:
    using TROAsyncProxyEx::TROAsyncProxyEx;
    ~TSvcLeerlingenAantallen_AsyncProxyEx() override;
    TROAsyncRequestPtr BeginReportleerlingenAantallen(qint32 Schooljaar, const QString& Databank,
                                                      const TLeerlingenAantallenArray* Aantallen,
                                                      TROAsyncCallback callback, const QVariant& userData) override;
    TROAsyncRequestPtr BeginReportleerlingenAantallen(qint32 Schooljaar, const QString& Databank,
                                                      const TLeerlingenAantallenArray* Aantallen,
                                                      TROAsyncCallbackMethod callback,
                                                      const QVariant& userData) override;
    QString EndReportleerlingenAantallen(const TROAsyncRequestPtr& request) override;

protected:
    QString __GetInterfaceName() const override { return QStringLiteral("SvcLeerlingenAantallen"); }
};

class SCHOOLCORE_EXPORT TOpleidingen_Proxy : public TROProxy, public IOpleidingen
{
public:
    using TROProxy::TROProxy;
    ~TOpleidingen_Proxy() override;
    std::unique_ptr<TEvent> GetEventData(qint32 EventID) override;
    std::unique_ptr<TOnderwerp> GetOnderwerpData(qint32 OnderwerpID) override;
    std::unique_ptr<TBaseEvents> GetEvents(qint32 ProjectID, const QDateTime& BeginDatum, const QDateTime& EindDatum,
                                           const TIntegerArray* FilterDoelGroepen,
                                           const TIntegerArray* FilterClusters) override;
    std::unique_ptr<TLocaties> GetLocaties() override;
    std::unique_ptr<TDoelgroepen> GetDoelGroepen(qint32 ProjectID) override;
    std::unique_ptr<TNiveaus> GetNiveaus() override;
    std::unique_ptr<TClusters> GetClusters(qint32 ProjectID) override;
    qint32 NewInschrijving(qint32 EventID, const TInschrijving* InschrijvingData,
                           std::unique_ptr<TInschrijvingPersonen>& Personen) override;
    bool AddToInschrijving(qint32 InschrijvingID, std::unique_ptr<TInschrijvingPersonen>& Personen) override;
    bool RemoveFromInschrijving(qint32 InschrijvingID, const TInschrijvingPersonen* Personen) override;
    bool DeleteInschrijving(qint32 InschrijvingID) override;
    std::unique_ptr<TProjects> GetProjects() override;

protected:
    QString __GetInterfaceName() const override { return QStringLiteral("Opleidingen"); }
};

class SCHOOLCORE_EXPORT TOpleidingen_AsyncProxy : public TROAsyncProxy, public IOpleidingen_Async
{
public:
    using TROAsyncProxy::TROAsyncProxy;
    ~TOpleidingen_AsyncProxy() override;
    void Invoke_GetEventData(qint32 EventID) override;
    std::unique_ptr<TEvent> Retrieve_GetEventData() override;
    void Invoke_GetOnderwerpData(qint32 OnderwerpID) override;
    std::unique_ptr<TOnderwerp> Retrieve_GetOnderwerpData() override;
    void Invoke_GetEvents(qint32 ProjectID, const QDateTime& BeginDatum, const QDateTime& EindDatum,
                          const TIntegerArray* FilterDoelGroepen, const TIntegerArray* FilterClusters) override;
    std::unique_ptr<TBaseEvents> Retrieve_GetEvents() override;
    void Invoke_GetLocaties() override;
    std::unique_ptr<TLocaties> Retrieve_GetLocaties() override;
    void Invoke_GetDoelGroepen(qint32 ProjectID) override;
    std::unique_ptr<TDoelgroepen> Retrieve_GetDoelGroepen() override;
    void Invoke_GetNiveaus() override;
    std::unique_ptr<TNiveaus> Retrieve_GetNiveaus() override;
    void Invoke_GetClusters(qint32 ProjectID) override;
    std::unique_ptr<TClusters> Retrieve_GetClusters() override;
    void Invoke_NewInschrijving(qint32 EventID, const TInschrijving* InschrijvingData,
                                const TInschrijvingPersonen* Personen) override;
    qint32 Retrieve_NewInschrijving(std::unique_ptr<TInschrijvingPersonen>& Personen) override;
    void Invoke_AddToInschrijving(qint32 InschrijvingID, const TInschrijvingPersonen* Personen) override;
    bool Retrieve_AddToInschrijving(std::unique_ptr<TInschrijvingPersonen>& Personen) override;
    void Invoke_RemoveFromInschrijving(qint32 InschrijvingID, const TInschrijvingPersonen* Personen) override;
    bool Retrieve_RemoveFromInschrijving() override;
    void Invoke_DeleteInschrijving(qint32 InschrijvingID) override;
    bool Retrieve_DeleteInschrijving() override;
    void Invoke_GetProjects() override;
    std::unique_ptr<TProjects> Retrieve_GetProjects() override;

protected:
    QString __GetInterfaceName() const override { return QStringLiteral("Opleidingen"); }
};

class SCHOOLCORE_EXPORT TOpleidingen_AsyncProxyEx : public TROAsyncProxyEx, public IOpleidingen_AsyncEx
{
public:
    using TROAsyncProxyEx::TROAsyncProxyEx;
    ~TOpleidingen_AsyncProxyEx() override;
#define QUMO_RO_BEGIN(Op, ...)                                                                     \
    TROAsyncRequestPtr Begin##Op(__VA_ARGS__ __VA_OPT__(, ) TROAsyncCallback callback,            \
                                 const QVariant& userData) override;                               \
    TROAsyncRequestPtr Begin##Op(__VA_ARGS__ __VA_OPT__(, ) TROAsyncCallbackMethod callback,      \
                                 const QVariant& userData) override;
    QUMO_RO_BEGIN(GetEventData, qint32 EventID)
    std::unique_ptr<TEvent> EndGetEventData(const TROAsyncRequestPtr& request) override;
    QUMO_RO_BEGIN(GetOnderwerpData, qint32 OnderwerpID)
    std::unique_ptr<TOnderwerp> EndGetOnderwerpData(const TROAsyncRequestPtr& request) override;
    QUMO_RO_BEGIN(GetEvents, qint32 ProjectID, const QDateTime& BeginDatum, const QDateTime& EindDatum,
                  const TIntegerArray* FilterDoelGroepen, const TIntegerArray* FilterClusters)
    std::unique_ptr<TBaseEvents> EndGetEvents(const TROAsyncRequestPtr& request) override;
    QUMO_RO_BEGIN(GetLocaties)
    std::unique_ptr<TLocaties> EndGetLocaties(const TROAsyncRequestPtr& request) override;
    QUMO_RO_BEGIN(GetDoelGroepen, qint32 ProjectID)
    std::unique_ptr<TDoelgroepen> EndGetDoelGroepen(const TROAsyncRequestPtr& request) override;
    QUMO_RO_BEGIN(GetNiveaus)
    std::unique_ptr<TNiveaus> EndGetNiveaus(const TROAsyncRequestPtr& request) override;
    QUMO_RO_BEGIN(GetClusters, qint32 ProjectID)
    std::unique_ptr<TClusters> EndGetClusters(const TROAsyncRequestPtr& request) override;
    QUMO_RO_BEGIN(NewInschrijving, qint32 EventID, const TInschrijving* InschrijvingData,
                  const TInschrijvingPersonen* Personen)
    qint32 EndNewInschrijving(std::unique_ptr<TInschrijvingPersonen>& Personen,
                              const TROAsyncRequestPtr& request) override;
    QUMO_RO_BEGIN(AddToInschrijving, qint32 InschrijvingID, const TInschrijvingPersonen* Personen)
    bool EndAddToInschrijving(std::unique_ptr<TInschrijvingPersonen>& Personen,
                              const TROAsyncRequestPtr& request) override;
    QUMO_RO_BEGIN(RemoveFromInschrijving, qint32 InschrijvingID, const TInschrijvingPersonen* Personen)
    bool EndRemoveFromInschrijving(const TROAsyncRequestPtr& request) override;
    QUMO_RO_BEGIN(DeleteInschrijving, qint32 InschrijvingID)
    bool EndDeleteInschrijving(const TROAsyncRequestPtr& request) override;
    QUMO_RO_BEGIN(GetProjects)
    std::unique_ptr<TProjects> EndGetProjects(const TROAsyncRequestPtr& request) override;
#undef QUMO_RO_BEGIN

protected:
    QString __GetInterfaceName() const override { return QStringLiteral("Opleidingen"); }
};

// --- Creators -----------------------------------------------------------------------------

// Each creator makes a new proxy; without a channel of its own (an address
// only) it uses the unavailable channel.
#define QUMO_RO_CREATOR(Creator, Interface)                                                       \
    class SCHOOLCORE_EXPORT Creator                                                               \
    {                                                                                             \
    public:                                                                                       \
        static std::shared_ptr<Interface> Create(std::shared_ptr<IROMessage> message,             \
                                                 std::shared_ptr<IROTransportChannel> channel);   \
        static std::shared_ptr<Interface> Create(const TROUri& uri, const QString& namespaces);   \
        static std::shared_ptr<Interface> Create(const QString& url, const QString& namespaces);   \
    };

QUMO_RO_CREATOR(CoQumoEvent, IQumoEvent)
QUMO_RO_CREATOR(CoSvcLeerlingenAantallen, ISvcLeerlingenAantallen)
QUMO_RO_CREATOR(CoOpleidingen, IOpleidingen)
QUMO_RO_CREATOR(CoQumoEvent_Async, IQumoEvent_Async)
QUMO_RO_CREATOR(CoSvcLeerlingenAantallen_Async, ISvcLeerlingenAantallen_Async)
QUMO_RO_CREATOR(CoOpleidingen_Async, IOpleidingen_Async)
QUMO_RO_CREATOR(CoQumoEvent_AsyncEx, IQumoEvent_AsyncEx)
QUMO_RO_CREATOR(CoSvcLeerlingenAantallen_AsyncEx, ISvcLeerlingenAantallen_AsyncEx)
QUMO_RO_CREATOR(CoOpleidingen_AsyncEx, IOpleidingen_AsyncEx)
#undef QUMO_RO_CREATOR

} // namespace Qumoevent_intf
