/*
 * Ties the lesson moment and absence classes to their base classes, mostly by handing constructors
 * the right data. One table of VWL_ column names serves the field map, the lesson moment and its
 * collection, so the three agree on the columns. Each collection passes the class info of its item
 * type to its base.
 */
#include "pupils/Vwolesmoment.h"

TVWOLesMomentFieldmap::TVWOLesMomentFieldmap(TDataSet* dataSet)
    : TCustomLesMomentFieldmap(dataSet, TableNames())
{
}

TVWOLesMomentFieldmap::~TVWOLesMomentFieldmap() = default;

const TLesMomentTable& TVWOLesMomentFieldmap::TableNames()
{
    // Built once, on the first call, and then shared by reference. The entries are positional, so
    // their order must follow the members of TLesMomentTable.
    static const TLesMomentTable table{"VWL_datum",     "VWL_FLAGS", "VWL_TotUur", "VWL_ID",
                                       "VWL_Lesuren",   "VWL_Vanuur", "VWL_INGMODULEVARIANT_FK",
                                       "VWL_Trimester", nullptr,      true};
    return table;
}

// Links property names to getters and setters; KlasEenheid has no setter and so is read-only here.
QUMO_BEGIN_CLASS(TVWOLesMoment, TCollectionItem)
    .Int("ID", &TVWOLesMoment::ID, &TVWOLesMoment::SetID)
    .Int("Trimester", &TVWOLesMoment::Trimester, &TVWOLesMoment::SetTrimester)
    .DateTime("Lesdag", &TVWOLesMoment::Lesdag, &TVWOLesMoment::SetLesdag)
    .Curr("Uren", &TVWOLesMoment::Uren, &TVWOLesMoment::SetUren)
    .DateTime("Vanuur", &TVWOLesMoment::Vanuur, &TVWOLesMoment::SetVanuur)
    .DateTime("TotUur", &TVWOLesMoment::TotUur, &TVWOLesMoment::SetTotUur)
    .Bool("Vervalt", &TVWOLesMoment::Vervalt, &TVWOLesMoment::SetVervalt)
    .Int("IngModuleVarID", &TVWOLesMoment::IngModuleVarID, &TVWOLesMoment::SetIngModuleVarID)
    .String("KlasEenheid", &TVWOLesMoment::KlasEenheid, nullptr)
QUMO_END_CLASS

TVWOLesMoment::TVWOLesMoment()
    : TCustomLesMoment(TVWOLesMomentFieldmap::TableNames())
{
}

TVWOLesMoment::~TVWOLesMoment() = default;

TVWOLEsMomenten* TVWOLesMoment::LesMomenten() const
{
    // Gives null when the item is in no collection or in one of another type. A
    // TVWOIngaveAfwezigheden also passes the cast, as it derives from TVWOLEsMomenten.
    return dynamic_cast<TVWOLEsMomenten*>(Collection());
}

TVWOLEsMomenten::TVWOLEsMomenten()
    : TVWOLEsMomenten(TVWOLesMoment::StaticClassInfo())
{
}

// Lets a derived collection supply its own item class while keeping the same column table.
TVWOLEsMomenten::TVWOLEsMomenten(const TClassInfo& itemClass)
    : TCustomLesMomenten(itemClass, TVWOLesMomentFieldmap::TableNames())
{
}

TVWOLEsMomenten::~TVWOLEsMomenten() = default;

// Adds no properties of its own to those of the base class.
QUMO_BEGIN_CLASS(TVWOAfwezigheid, TOSPAfwezigheid)
QUMO_END_CLASS

TVWOAfwezigheid::~TVWOAfwezigheid() = default;

TVWOAfwezigheden::TVWOAfwezigheden()
    : TOSPAfwezigheden(TVWOAfwezigheid::StaticClassInfo())
{
}

TVWOAfwezigheden::~TVWOAfwezigheden() = default;

QUMO_BEGIN_CLASS(TVWOIngaveAfwezigheidLesmoment, TVWOLesMoment)
QUMO_END_CLASS

TVWOIngaveAfwezigheidLesmoment::~TVWOIngaveAfwezigheidLesmoment() = default;

// Reuses the lesson moment collection, with TVWOIngaveAfwezigheidLesmoment as the item class.
TVWOIngaveAfwezigheden::TVWOIngaveAfwezigheden()
    : TVWOLEsMomenten(TVWOIngaveAfwezigheidLesmoment::StaticClassInfo())
{
}

TVWOIngaveAfwezigheden::~TVWOIngaveAfwezigheden() = default;

TVWOAfwezigheidsCodeFieldMap::~TVWOAfwezigheidsCodeFieldMap() = default;

QUMO_BEGIN_CLASS(TVWOAfwezigheidsCode, TOSPAfwezigheidsCode)
QUMO_END_CLASS

TVWOAfwezigheidsCode::~TVWOAfwezigheidsCode() = default;

TVWOAfwezigheidsCodeList::TVWOAfwezigheidsCodeList()
    : TOSPAfwezigheidsCodeList(TVWOAfwezigheidsCode::StaticClassInfo())
{
}

TVWOAfwezigheidsCodeList::~TVWOAfwezigheidsCodeList() = default;
