/*
 * Keeps the pupils and groups that belong to the user, with a bit mask of roles per pupil, and
 * decides from those roles which records are accepted. Field maps translate two sets of column
 * names into the same fields, so the lists load from either kind of dataset. The loads start at
 * the dataset's current record and run to its end. For the access checks, the roles and the pupil
 * list must be set first; the current pupil's mask then becomes the role filter. That filter
 * selects the types that go into sorted id lists, and the Accept methods look types and levels up
 * there.
 */
#include "pupils/Mijnleerlingen.h"

#include "comn/Qumoutils.h"
#include "db/Connection.h"
#include "db/Db.h"
#include "rtl/Format.h"

#include <QtGlobal>

#include <algorithm>
#include <cstdint>
#include <memory>

namespace {

// The number of roles that the level lookups take into account. Role i, counted from 1, uses bit i
// of a mask, so bits 1 to 16 count and bit 0 belongs to no role.
constexpr int AantalRollen = 16;

// The id lists keep the level of a type in the object slot.
void* AlsObject(int level)
{
    return reinterpret_cast<void*>(static_cast<std::intptr_t>(level));
}

int AlsLevel(const void* object)
{
    return static_cast<int>(reinterpret_cast<std::intptr_t>(object));
}

// The caller chooses what null means: the BG checks pass -1, which for a subtype stands for
// "none", and the LI checks pass 0.
int IntOf(const TField* field, int nullValue)
{
    return field->IsNull() ? nullValue : field->AsInteger();
}

// Disables the dataset's controls for the length of a scope. The destructor enables them again on
// every way out, an exception included, and copying is forbidden because a copy would enable them
// twice.
class TControlsOff
{
public:
    explicit TControlsOff(TDataSet* dataSet) : FDataSet(dataSet) { FDataSet->DisableControls(); }
    TControlsOff(const TControlsOff&) = delete;
    TControlsOff& operator=(const TControlsOff&) = delete;
    ~TControlsOff() { FDataSet->EnableControls(); }

private:
    TDataSet* FDataSet;
};

} // namespace

// ---------------------------------------------------------------------------
// TMijnLeerlingVelden

TMijnLeerlingVelden TMijnLeerlingVelden::Leerlingen()
{
    // The values are positional: source, source 2, source 3, data and id column. Swapping two of
    // them would still compile but would load ids into the wrong members.
    return {QStringLiteral("FA_SOURCE_FK"), QStringLiteral("FA_SOURCE2_FK"), QStringLiteral("FA_SOURCE3_FK"),
            QStringLiteral("FA_EXTRADATA"), QStringLiteral("FA_ID")};
}

TMijnLeerlingVelden TMijnLeerlingVelden::VWOLeerlingen()
{
    return {QStringLiteral("VLF_SOURCE_FK"), QStringLiteral("VLF_SOURCE2_FK"), QStringLiteral("VLF_SOURCE3_FK"),
            QStringLiteral("VLF_ROLLEN"), QStringLiteral("VLF_ID")};
}

// Picks the VLF_ names only when FA_SOURCE_FK is absent and VLF_SOURCE_FK is present. A null
// dataset, one with both columns or one with neither gets the FA_ names.
TMijnLeerlingVelden TMijnLeerlingVelden::VoorDataset(const TDataSet* dataSet)
{
    if (dataSet != nullptr && dataSet->FindField(QStringLiteral("FA_SOURCE_FK")) == nullptr
        && dataSet->FindField(QStringLiteral("VLF_SOURCE_FK")) != nullptr)
        return VWOLeerlingen();
    return Leerlingen();
}

// ---------------------------------------------------------------------------
// TMijnleerlingenInfo

EMijnLeerlingInfo::~EMijnLeerlingInfo() = default;

TMijnleerlingenInfo::TMijnleerlingenInfo() = default;

TMijnleerlingenInfo::~TMijnleerlingenInfo() = default;

// Does not return, so the callers need no exit of their own after it.
void TMijnleerlingenInfo::Error(const QString& message) const
{
    throw EMijnLeerlingInfo(message);
}

// Ignores the dataset and gives the FA_ names, unlike TMijnLeerlingen::Velden, which chooses by
// the columns present.
TMijnLeerlingVelden TMijnleerlingenInfo::Velden(const TDataSet*) const
{
    return TMijnLeerlingVelden::Leerlingen();
}

// Drops the spare slots along with the entries. The sorted state stays as it was, so a list that
// was sorted keeps inserting in order afterwards.
void TMijnleerlingenInfo::Clear()
{
    FItems.clear();
    FCount = 0;
    FAlleRollen = -1;
}

// Tests against FCount, not the size of FItems: with 3 entries in 10 slots, index 3 is refused
// although the slot exists.
void TMijnleerlingenInfo::CheckIndex(int index) const
{
    if (index < 0 || index >= FCount)
        Error(Sysutils::Format(QStringLiteral("List index (%d) out of bounds"), {index}));
}

void TMijnleerlingenInfo::SetCapacity(int value)
{
    if (value < 0)
        Error(Sysutils::Format(QStringLiteral("List capacity (%d) out of bounds"), {value}));
    // Never below the entries held: they stay.
    FItems.resize(std::max(value, FCount));
}

// Adds ten slots at a time: an empty list gets 10 with its first entry and 20 with its eleventh.
void TMijnleerlingenInfo::Grow()
{
    SetCapacity(Capacity() + 10);
}

const TMijnLeerlingInfo& TMijnleerlingenInfo::GetLL(int index) const
{
    CheckIndex(index);
    return FItems.at(index);
}

void TMijnleerlingenInfo::SetLL(int index, const TMijnLeerlingInfo& value)
{
    CheckIndex(index);
    FItems[index] = value;
    // A replaced entry may take away a role that no other entry has. OR-ing cannot remove a bit,
    // so the combined value is dropped.
    FAlleRollen = -1;
}

void TMijnleerlingenInfo::SetLeerlingID(int index, int value)
{
    CheckIndex(index);
    FItems[index].LLID = value;
}

void TMijnleerlingenInfo::SetLoopbaanID(int index, int value)
{
    CheckIndex(index);
    FItems[index].LBID = value;
}

void TMijnleerlingenInfo::SetInuitID(int index, int value)
{
    CheckIndex(index);
    FItems[index].IUID = value;
}

void TMijnleerlingenInfo::SetRollen(int index, int value)
{
    CheckIndex(index);
    FItems[index].Rollen = value;
    FAlleRollen = -1;
}

void TMijnleerlingenInfo::SetData(int index, void* value)
{
    CheckIndex(index);
    FItems[index].Data = value;
}

// Binary search that needs ascending LLIDs and gives the leftmost position, also when nothing is
// found. In 3, 5, 5, 9 a search for 5 hits index 1, goes on to the left and ends with index 1 and
// true. A search for 6 ends with index 3 and false, which is where 6 would have to be inserted.
bool TMijnleerlingenInfo::Find(int LLID, int& index) const
{
    int low = 0;
    int high = FCount - 1;
    bool found = false;
    while (low <= high) {
        const int mid = (low + high) / 2;
        const int waarde = FItems.at(mid).LLID;
        const int cmp = waarde < LLID ? -1 : (waarde > LLID ? 1 : 0);
        if (cmp < 0) {
            low = mid + 1;
        } else {
            high = mid - 1;
            // Keep narrowing to the left: the first of equal entries.
            if (cmp == 0)
                found = true;
        }
    }
    index = low;
    return found;
}

// Appends to an unsorted list and inserts by LLID in a sorted one. Duplicates are only noticed
// when the list is sorted. With dupIgnore the existing entry is returned unchanged, so the new
// roles are not merged into it; when duplicates are accepted, the new entry goes in front of its
// equals.
int TMijnleerlingenInfo::AddInfo(int LLID, int IUID, int LBID, int Rollen)
{
    int index = FCount;
    if (FSorted) {
        if (Find(LLID, index)) {
            if (FDuplicates == dupIgnore)
                return index;
            if (FDuplicates == dupError)
                Error(QStringLiteral("String list does not allow duplicates"));
        }
    }
    if (FCount == Capacity())
        Grow();
    // Runs from the back, since going forward would overwrite entries before they were moved.
    for (int i = FCount; i > index; --i)
        FItems[i] = FItems.at(i - 1);
    // The struct has LBID before IUID, whereas the parameters have IUID before LBID. Keep this
    // order when editing, because all of them are ints and the compiler will not notice a swap.
    FItems[index] = TMijnLeerlingInfo{LLID, LBID, IUID, Rollen, nullptr};
    ++FCount;
    FAlleRollen = FAlleRollen == -1 ? Rollen : (FAlleRollen | Rollen);
    return index;
}

// With several entries for one pupil, a sorted list gives the first of them and an unsorted list
// the one added last.
int TMijnleerlingenInfo::IndexOfLL(int LLID) const
{
    if (FSorted) {
        int index = -1;
        return Find(LLID, index) ? index : -1;
    }
    for (int i = FCount - 1; i >= 0; --i)
        if (FItems.at(i).LLID == LLID)
            return i;
    return -1;
}

// One shared bit is enough: Roles 6 matches an entry with roles 4. A pupil who is not in the list
// has no roles, and Roles 0 is never matched.
bool TMijnleerlingenInfo::LeerlingHeeftRollen(int LLID, int Roles) const
{
    const int index = IndexOfLL(LLID);
    return index >= 0 && (FItems.at(index).Rollen & Roles) != 0;
}

void TMijnleerlingenInfo::GetLeerlingenWithRoles(TIDList* List, int Roles, bool AllRoles) const
{
    List->Clear();
    for (int i = 0; i < FCount; ++i) {
        const int rollen = FItems.at(i).Rollen;
        // For Roles 6 an entry with roles 2 matches in the "any" form but not in the "all" form.
        // With Roles 0 the "all" form matches every entry and the "any" form none.
        const bool match = AllRoles ? (rollen & Roles) == Roles : (rollen & Roles) != 0;
        if (match)
            List->Add(FItems.at(i).LLID);
    }
}

// When the cache holds -1, the roles of the entries in use are OR-ed and kept: 2 and 8 give 10,
// and an empty list gives 0. This is why it is not const.
int TMijnleerlingenInfo::AlleRollen()
{
    if (FAlleRollen == -1) {
        int result = 0;
        for (int i = 0; i < FCount; ++i)
            result |= FItems.at(i).Rollen;
        FAlleRollen = result;
    }
    return FAlleRollen;
}

QString TMijnleerlingenInfo::InfoAsString(int index) const
{
    const TMijnLeerlingInfo& info = GetLL(index);
    return Sysutils::Format(QStringLiteral("LLID: %d IUID: %d LBID: %d Rollen: %d"),
                            {info.LLID, info.IUID, info.LBID, info.Rollen});
}

// Does nothing once FSorted is set, so SetSorted has to call it before it changes the flag.
void TMijnleerlingenInfo::Sort()
{
    if (FSorted || FCount <= 1)
        return;
    // Stops at FCount, because the slots after it are spare and would otherwise be sorted in among
    // the real entries. The stable sort keeps entries with the same LLID in the order they were
    // added.
    std::stable_sort(FItems.begin(), FItems.begin() + FCount,
                     [](const TMijnLeerlingInfo& a, const TMijnLeerlingInfo& b) { return a.LLID < b.LLID; });
}

// Switching off leaves the entries where they are; only later additions go to the end again.
void TMijnleerlingenInfo::SetSorted(bool value)
{
    if (value == FSorted)
        return;
    if (value)
        Sort();
    FSorted = value;
}

void TMijnleerlingenInfo::LoadFromDataset(TDataSet* dataSet)
{
    TMijnLeerlingFieldMap map(dataSet, Velden(dataSet));
    LoadFromMap(&map);
}

// Replaces the contents, but in a sorted list each row still passes the duplicate rule, so fewer
// entries than rows may result. The capacity is set beforehand to avoid growing in steps of ten.
void TMijnleerlingenInfo::LoadFromMap(TMijnLeerlingFieldMap* map)
{
    TDataSet* ds = map->DataSet();
    const TMijnLeerlingVelden& velden = map->Velden();
    TField* rollen = ds->FieldByName(velden.DataField);
    Clear();
    SetCapacity(ds->RecordCount());
    for (; !ds->Eof(); ds->Next())
        AddInfo(map->LLIDField()->AsInteger(), map->IUIDField()->AsInteger(), map->LBIDField()->AsInteger(),
                rollen->AsInteger());
}

// ---------------------------------------------------------------------------
// TMijnLeerlingFieldMap, TMijnLeerling, TMijnLeerlingen

TMijnLeerlingFieldMap::TMijnLeerlingFieldMap(TDataSet* dataSet)
    : TMijnLeerlingFieldMap(dataSet, TMijnLeerlingVelden::VoorDataset(dataSet))
{
}

// FVelden is filled before InitFields runs, which needs the names. The call is qualified because a
// constructor does not reach a descendant's override anyway; a descendant has to set up its own
// fields itself.
TMijnLeerlingFieldMap::TMijnLeerlingFieldMap(TDataSet* dataSet, const TMijnLeerlingVelden& velden)
    : TFieldMap(dataSet), FVelden(velden)
{
    TMijnLeerlingFieldMap::InitFields();
}

void TMijnLeerlingFieldMap::InitFields()
{
    TFieldMap::InitFields();
    // The id and data columns are looked up with FindField and may be nullptr, so test them before
    // use.
    FIDField = FindField(FVelden.IDField);
    // The numbering does not follow the names: the first source column holds the IUID, the second
    // the LLID and the third the LBID.
    FIUIDField = FieldByName(FVelden.SourceField);
    FLLIDField = FieldByName(FVelden.Source2Field);
    FLBIDField = FieldByName(FVelden.Source3Field);
    FDataField = FindField(FVelden.DataField);
}

TMijnLeerling::~TMijnLeerling() = default;

void TMijnLeerling::LoadFromMap(TMijnLeerlingFieldMap* map)
{
    FID = map->DataSet()->FieldByName(map->Velden().IDField)->AsInteger();
    FLLID = map->LLIDField()->AsInteger();
    FIUID = map->IUIDField()->AsInteger();
    FLBID = map->LBIDField()->AsInteger();
    // Without a data column the value is -1, which has all bits set. UpdateData then cannot change
    // it, since -1 OR-ed with anything stays -1.
    FExtraData = map->DataField() != nullptr ? map->DataField()->AsInteger() : -1;
    FStatus = TMijnLeerlingStatus::lsLoaded;
}

// Replaces both ids but only adds bits to the extra data: 2 with 4 gives 6, and a second call with
// 4 changes nothing. A pupil that is lsNew stays so after a change, which keeps it distinct from a
// loaded one that was modified.
void TMijnLeerling::UpdateData(int AIUID, int ALBID, int AExtra)
{
    const int extra = FExtraData | AExtra;
    const bool changed = AIUID != FIUID || ALBID != FLBID || extra != FExtraData;
    FIUID = AIUID;
    FLBID = ALBID;
    FExtraData = extra;
    if (changed && FStatus != TMijnLeerlingStatus::lsNew)
        FStatus = TMijnLeerlingStatus::lsModified;
}

int TMijnLeerling::GetKey(TMijnLeerlingKey AKey) const
{
    switch (AKey) {
    case TMijnLeerlingKey::lkID:
        return FID;
    case TMijnLeerlingKey::lkLLID:
        return FLLID;
    case TMijnLeerlingKey::lkIUID:
        return FIUID;
    case TMijnLeerlingKey::lkLBID:
        return FLBID;
    }
    // Reached only by a value outside the enum, which then counts as lkID.
    return FID;
}

TMijnLeerlingen::TMijnLeerlingen() : TIDList(10) {}

TMijnLeerlingen::~TMijnLeerlingen()
{
    // Qualified, as the destructor works on this class's own Clear. The objects must be freed
    // here, while the list still holds their pointers.
    TMijnLeerlingen::Clear();
}

// Frees the pupils only if this list owns them. Afterwards it counts as an owner again, so an
// emptied clone can be loaded with objects of its own.
void TMijnLeerlingen::Clear()
{
    if (FOwnsObjects)
        for (int i = 0; i < Count(); ++i)
            delete static_cast<TMijnLeerling*>(GetObject(i));
    TIDList::Clear();
    FOwnsObjects = true;
}

TMijnLeerling* TMijnLeerlingen::NewLeerling() const
{
    return new TMijnLeerling;
}

TMijnLeerlingVelden TMijnLeerlingen::Velden(const TDataSet* dataSet) const
{
    return TMijnLeerlingVelden::VoorDataset(dataSet);
}

void TMijnLeerlingen::LoadFromDataset(TDataSet* ADataset, TMijnLeerlingKey AKey)
{
    TMijnLeerlingFieldMap map(ADataset, Velden(ADataset));
    LoadFromMap(&map, AKey);
}

// Adds to what the list already holds, under the id that AKey selects. It does not rewind the
// dataset: a second load without First finds Eof and adds nothing.
void TMijnLeerlingen::LoadFromMap(TMijnLeerlingFieldMap* map, TMijnLeerlingKey AKey)
{
    TDataSet* ds = map->DataSet();
    for (; !ds->Eof(); ds->Next()) {
        std::unique_ptr<TMijnLeerling> leerling(NewLeerling());
        leerling->LoadFromMap(map);
        AddObject(leerling->GetKey(AKey), leerling.get());
        // Released only after AddObject has returned, so an exception in the load or the adding
        // still frees the pupil.
        leerling.release();
    }
    SetSorted(true);
    // Remembers what kind of id the keys are; FindByKey takes a bare int and must be given that
    // kind.
    FKey = AKey;
}

// Gives a second index on the same pupils, for example by LBID beside one by LLID. A change
// through one list is seen in the other, and the source must stay filled for as long as the clone
// is used.
void TMijnLeerlingen::CloneWithKey(TMijnLeerlingen* Source, TMijnLeerlingKey AKey)
{
    // The objects stay the source's: this list must not free them.
    if (Count() == 0)
        FOwnsObjects = false;
    for (int i = 0; i < Source->Count(); ++i) {
        TMijnLeerling* leerling = Source->GetLLFromIndex(i);
        AddObject(leerling->GetKey(AKey), leerling);
    }
    SetSorted(true);
    FKey = AKey;
}

TMijnLeerling* TMijnLeerlingen::FindByKey(int key) const
{
    const int index = IndexOf(key);
    return index < 0 ? nullptr : GetLLFromIndex(index);
}

TMijnLeerling* TMijnLeerlingen::GetLLFromIndex(int index) const
{
    return static_cast<TMijnLeerling*>(GetObject(index));
}

// ---------------------------------------------------------------------------
// Groups

TMijnGroepFieldMap::TMijnGroepFieldMap(TDataSet* dataSet)
    : TMijnGroepFieldMap(dataSet, TMijnLeerlingVelden::VoorDataset(dataSet))
{
}

TMijnGroepFieldMap::TMijnGroepFieldMap(TDataSet* dataSet, const TMijnLeerlingVelden& velden)
    : TFieldMap(dataSet), FVelden(velden)
{
    TMijnGroepFieldMap::InitFields();
}

void TMijnGroepFieldMap::InitFields()
{
    TFieldMap::InitFields();
    FIDField = FindField(FVelden.IDField);
    // The same columns as for pupils with another meaning: the first source is the group id, the
    // second the ISID and the third the type.
    FGroepIDField = FieldByName(FVelden.SourceField);
    FISIDField = FieldByName(FVelden.Source2Field);
    FTypeField = FieldByName(FVelden.Source3Field);
    FDataField = FindField(FVelden.DataField);
}

void TMijnGroep::LoadFromMap(TMijnGroepFieldMap* map)
{
    FID = map->DataSet()->FieldByName(map->Velden().IDField)->AsInteger();
    FISID = map->ISIDField()->AsInteger();
    FGroepID = map->GroepIDField()->AsInteger();
    FGroepType = static_cast<TMijnGroepType>(map->TypeField()->AsInteger());
    FExtraData = map->DataField() != nullptr ? map->DataField()->AsInteger() : -1;
    FStatus = TMijnLeerlingStatus::lsLoaded;
}

TMijnGroepen::TMijnGroepen() : TIDList(10) {}

TMijnGroepen::~TMijnGroepen()
{
    TMijnGroepen::Clear();
}

// Unlike TMijnLeerlingen this list has no ownership flag and deletes its objects each time, so an
// object must not be in two such lists.
void TMijnGroepen::Clear()
{
    for (int i = 0; i < Count(); ++i)
        delete static_cast<TMijnGroep*>(GetObject(i));
    TIDList::Clear();
}

void TMijnGroepen::LoadFromDataset(TDataSet* ADataset)
{
    TMijnGroepFieldMap map(ADataset);
    LoadFromMap(&map);
}

void TMijnGroepen::LoadFromMap(TMijnGroepFieldMap* map)
{
    TDataSet* ds = map->DataSet();
    for (; !ds->Eof(); ds->Next()) {
        auto groep = std::make_unique<TMijnGroep>();
        groep->LoadFromMap(map);
        // The key is the row's own id, not the group id, which is why FindGroep has to scan
        // instead of using the index.
        AddObject(groep->ID(), groep.get());
        groep.release();
    }
}

// Id and type must both match, so equal ids of different types stay apart. The scan starts at the
// back: of two matches, the one with the higher index is returned.
TMijnGroep* TMijnGroepen::FindGroep(int id, TMijnGroepType type) const
{
    for (int i = Count() - 1; i >= 0; --i) {
        TMijnGroep* groep = GetG(i);
        if (groep->GroepID() == id && groep->GroepType() == type)
            return groep;
    }
    return nullptr;
}

TMijnGroep* TMijnGroepen::GetG(int index) const
{
    return static_cast<TMijnGroep*>(GetObject(index));
}

// ---------------------------------------------------------------------------
// Roles

TLVSVelden TLVSVelden::Leerlingen()
{
    return {QStringLiteral("LVR_ID"), QStringLiteral("LVR_CODE"), QStringLiteral("LVR_OMSCHRIJVING"),
            QStringLiteral("LVR_USERNIVEAU"), QStringLiteral("LVR_READONLY"), QStringLiteral("LVT_ID"),
            QStringLiteral("LVT_ROLLEN")};
}

TLVSVelden TLVSVelden::VWO()
{
    return {QStringLiteral("VLR_ID"), QStringLiteral("VLR_CODE"), QStringLiteral("VLR_OMSCHRIJVING"),
            QStringLiteral("VLR_USERNIVEAU"), QStringLiteral("VLR_READONLY"), QStringLiteral("VLT_ID"),
            QStringLiteral("VLT_ROLLEN")};
}

QUMO_BEGIN_CLASS(TLVSRol, TCollectionItem)
QUMO_END_CLASS

QUMO_BEGIN_CLASS(TLVSRollen, TCollection)
QUMO_END_CLASS

QUMO_BEGIN_CLASS(TLVSSecurity, TComponent)
QUMO_END_CLASS

TLVSRolFieldMap::TLVSRolFieldMap(TDataSet* dataSet) : TLVSRolFieldMap(dataSet, TLVSVelden::Leerlingen()) {}

TLVSRolFieldMap::TLVSRolFieldMap(TDataSet* dataSet, const TLVSVelden& velden) : TFieldMap(dataSet), FVelden(velden)
{
    TLVSRolFieldMap::InitFields();
}

void TLVSRolFieldMap::InitFields()
{
    TFieldMap::InitFields();
    FID = FieldByName(FVelden.RolID);
    FCode = FieldByName(FVelden.RolCode);
    FDescription = FieldByName(FVelden.RolOmschrijving);
    FLevel = FieldByName(FVelden.RolUserNiveau);
    FReadLevel = FieldByName(FVelden.RolReadOnly);
}

TLVSRollen::TLVSRollen() : TCollection(TLVSRol::StaticClassInfo()) {}

// itemClass has to be TLVSRol or a descendant, because AddRol and GetR cast the items without a
// check.
TLVSRollen::TLVSRollen(const TClassInfo& itemClass) : TCollection(itemClass) {}

TLVSRol* TLVSRollen::AddRol()
{
    return static_cast<TLVSRol*>(Add());
}

// The row order matters: the first role gets bit 1, the second bit 2, and so on. Rows are added to
// the roles already present, so loading into a filled collection gives the new ones higher bits.
void TLVSRollen::LoadFromDataset(TDataSet* dataSet)
{
    TLVSRolFieldMap map(dataSet, Velden());
    for (; !dataSet->Eof(); dataSet->Next()) {
        TLVSRol* rol = AddRol();
        rol->SetLVRID(map.LVRIDField()->AsInteger());
        rol->SetCode(map.CodeField()->AsString());
        rol->SetDescription(map.DescriptionField()->AsString());
        rol->SetSecurityLevel(map.SecurityLevelField()->AsInteger());
        rol->SetSecurityReadLevel(map.SecurityReadLevelField()->AsInteger());
    }
}

// The highest level among the roles in the mask. With levels 3, 7 and 5, mask 6 has bits 1 and 2,
// so items 0 and 1 count and the result is 7; mask 8 gives 5. An empty mask gives 0, and bits
// without a role are ignored.
int TLVSRollen::GetMaxSecurity(int mask) const
{
    int result = 0;
    const int n = std::min(Count(), AantalRollen);
    for (int i = 0; i < n; ++i)
        if (mask & (1 << (i + 1)))
            result = std::max(result, GetR(i)->SecurityLevel());
    return result;
}

int TLVSRollen::GetMaxReadSecurity(int mask) const
{
    int result = 0;
    const int n = std::min(Count(), AantalRollen);
    for (int i = 0; i < n; ++i)
        if (mask & (1 << (i + 1)))
            result = std::max(result, GetR(i)->SecurityReadLevel());
    return result;
}

TLVSRol* TLVSRollen::GetR(int index) const
{
    return static_cast<TLVSRol*>(Items(index));
}

// Copies the values into the existing item; value itself stays with the caller and is not put in
// the collection.
void TLVSRollen::SetR(int index, TLVSRol* value)
{
    TLVSRol* rol = GetR(index);
    rol->SetLVRID(value->LVRID());
    rol->SetCode(value->Code());
    rol->SetDescription(value->Description());
    rol->SetSecurityLevel(value->SecurityLevel());
    rol->SetSecurityReadLevel(value->SecurityReadLevel());
}

// Counts from 1, so the index equals the role's bit number: GetRI(1) is the role of mask value 2.
TLVSRol* TLVSRollen::GetRI(int index) const
{
    return GetR(index - 1);
}

void TLVSRollen::SetRI(int index, TLVSRol* value)
{
    SetR(index - 1, value);
}

// ---------------------------------------------------------------------------
// TLVSSecurity

TLVSSecurity::TLVSSecurity(TComponent* owner)
    : TComponent(owner),
      FBGTypeIDS(new TIDList(10)),
      FBGTypeReadIDS(new TIDList(10)),
      FBGSubTypeIDS(new TIDList(10)),
      FBGSubTypeReadIDS(new TIDList(10)),
      FLITypeIDS(new TIDList(10)),
      FLITypeReadIDS(new TIDList(10))
{
}

TLVSSecurity::~TLVSSecurity()
{
    // The object slots hold levels, not objects, so only the lists themselves are deleted.
    for (TIDList* list : {FBGTypeIDS, FBGTypeReadIDS, FBGSubTypeIDS, FBGSubTypeReadIDS, FLITypeIDS, FLITypeReadIDS}) {
        list->Clear();
        delete list;
    }
}

int TLVSSecurity::LevelAt(const TIDList* list, int index)
{
    return AlsLevel(list->GetObject(index));
}

// One dataset feeds two lists, which differ only in the level stored with each type. The dataset
// stays the caller's and has to remain valid for later reloads.
void TLVSSecurity::SetBGTypeDataset(TDataSet* value)
{
    FBGTypeDataset = value;
    ReloadBGTypes();
    ReloadReadBGTypes();
}

void TLVSSecurity::SetBGSubTypeDataset(TDataSet* value)
{
    FBGSubTypeDataset = value;
    ReloadBGSubTypes();
    ReloadReadBGSubTypes();
}

void TLVSSecurity::SetLITypeDataset(TDataSet* value)
{
    FLITypeDataset = value;
    ReloadLITypes();
    ReloadReadLITypes();
}

void TLVSSecurity::SetRolFilter(int value)
{
    // Stored before the reload, since LoadList filters the rows with it.
    FRolFilter = value;
    Initialize();
}

void TLVSSecurity::Initialize()
{
    ReloadBGTypes();
    ReloadBGSubTypes();
    ReloadLITypes();
}

void TLVSSecurity::ReloadBGTypes() { LoadList(FBGTypeIDS, FBGTypeDataset, false); }
void TLVSSecurity::ReloadBGSubTypes() { LoadList(FBGSubTypeIDS, FBGSubTypeDataset, false); }
void TLVSSecurity::ReloadLITypes() { LoadList(FLITypeIDS, FLITypeDataset, false); }
void TLVSSecurity::ReloadReadBGTypes() { LoadList(FBGTypeReadIDS, FBGTypeDataset, true); }
void TLVSSecurity::ReloadReadBGSubTypes() { LoadList(FBGSubTypeReadIDS, FBGSubTypeDataset, true); }
void TLVSSecurity::ReloadReadLITypes() { LoadList(FLITypeReadIDS, FLITypeDataset, true); }

// Fills a list with the types that share a role with the filter, each with the highest level those
// shared roles give. Without a dataset or roles the list ends up empty, which makes every lookup
// in it fail. An inactive dataset is opened, and the cursor is left at the end.
void TLVSSecurity::LoadList(TIDList* list, TDataSet* dataSet, bool readLevels)
{
    // Sorting is off while the rows are added and comes back once at the end.
    list->SetSorted(false);
    list->Clear();
    if (dataSet == nullptr || FRollen == nullptr)
        return;
    if (!dataSet->Active())
        dataSet->Open();
    const TLVSVelden velden = Velden();
    TField* id = dataSet->FieldByName(velden.TypeID);
    TField* rollen = dataSet->FieldByName(velden.TypeRollen);
    {
        TControlsOff off(dataSet);
        for (dataSet->First(); !dataSet->Eof(); dataSet->Next()) {
            // Only shared roles count for the level: a type with roles 6 under filter 4 gets the
            // level of the second role, not that of the first.
            const int mask = rollen->AsInteger() & FRolFilter;
            if (mask == 0)
                continue;
            int level = 0;
            if (FUseNiveau)
                level = readLevels ? FRollen->GetMaxReadSecurity(mask) : FRollen->GetMaxSecurity(mask);
            list->AddObject(id->AsInteger(), AlsObject(level));
        }
    }
    list->SetSorted(true);
}

// No connection or no login means false; the connection is asked for administrator rights only
// after the login test.
bool TLVSSecurity::IsSessionAdministrator() const
{
    const std::shared_ptr<TCustomQumoConnection> connection = Connection::Default();
    return connection != nullptr && connection->LoggedIn() && connection->IsAdministrator();
}

// The mask for a pupil who is not in the list: all roles for an administrator, none for others.
// With 0 no type passes LoadList or AcceptTypeRecord.
int TLVSSecurity::RollenBuitenLijst() const
{
    return IsSessionAdministrator() ? AlleRollenMasker : 0;
}

// Uses the dataset's current record, so call it again after moving to another pupil. A pupil in
// the list gets exactly the roles noted there, also for an administrator; the wider mask applies
// only to pupils outside it. The returned filter is that mask.
int TLVSSecurity::SetRolFromDataset(TDataSet* dataSet)
{
    if (FRollen == nullptr || FMijnLeerlingen == nullptr)
        Qumoutils::RaiseQumoError(QStringLiteral("Interne fout: rollen en mijn leerlingen zijn niet ingesteld"));
    const int llid = dataSet->FieldByName(QStringLiteral("LL_ID"))->AsInteger();
    const int index = FMijnLeerlingen->IndexOfLL(llid);
    int mask = 0;
    if (index >= 0)
        mask = FMijnLeerlingen->Rollen(index);
    else
        mask = RollenBuitenLijst();
    FUserLevel = FRollen->GetMaxSecurity(mask);
    FUserReadLevel = FRollen->GetMaxReadSecurity(mask);
    SetRolFilter(mask);
    return FRolFilter;
}

// The type must be in its list and so must the subtype, unless that is -1 for none. With levels in
// use both must reach the asked level: type level 5 and subtype level 2 pass level 2 but fail
// level 3.
bool TLVSSecurity::AcceptBGOn(const TIDList* types, const TIDList* subtypes, int level, int type, int subtype) const
{
    const int typeIndex = types->IndexOf(type);
    if (typeIndex < 0)
        return false;
    int subIndex = -1;
    if (subtype != -1) {
        subIndex = subtypes->IndexOf(subtype);
        if (subIndex < 0)
            return false;
    }
    // Levels are compared only from here on; without them, being in the lists is enough.
    if (!FUseNiveau)
        return true;
    if (LevelAt(types, typeIndex) < level)
        return false;
    if (subtype == -1)
        return true;
    return LevelAt(subtypes, subIndex) >= level;
}

bool TLVSSecurity::AcceptLIOn(const TIDList* types, int level, int type) const
{
    const int index = types->IndexOf(type);
    if (index < 0)
        return false;
    return !FUseNiveau || LevelAt(types, index) >= level;
}

bool TLVSSecurity::AcceptBG(int level, int type, int subtype) const
{
    return AcceptBGOn(FBGTypeIDS, FBGSubTypeIDS, level, type, subtype);
}

bool TLVSSecurity::AcceptReadBG(int level, int type, int subtype) const
{
    return AcceptBGOn(FBGTypeReadIDS, FBGSubTypeReadIDS, level, type, subtype);
}

bool TLVSSecurity::AcceptLI(int level, int type) const
{
    return AcceptLIOn(FLITypeIDS, level, type);
}

bool TLVSSecurity::AcceptReadLI(int level, int type) const
{
    return AcceptLIOn(FLITypeReadIDS, level, type);
}

// A null BG_NIVEAU becomes -1, which every stored level reaches because the lowest is 0. A null
// subtype becomes -1 as well and skips the subtype test.
bool TLVSSecurity::AcceptBGRecord(TDataSet* dataSet) const
{
    return AcceptBG(IntOf(dataSet->FieldByName(QStringLiteral("BG_NIVEAU")), -1),
                    IntOf(dataSet->FieldByName(QStringLiteral("BG_TYPE_FK")), -1),
                    IntOf(dataSet->FieldByName(QStringLiteral("BG_SUBTYPE_FK")), -1));
}

bool TLVSSecurity::AcceptReadBGRecord(TDataSet* dataSet) const
{
    // For reading, the level asked for comes from BG_READONLY instead of BG_NIVEAU, and it is
    // compared with the levels in the read lists.
    return AcceptReadBG(IntOf(dataSet->FieldByName(QStringLiteral("BG_READONLY")), -1),
                        IntOf(dataSet->FieldByName(QStringLiteral("BG_TYPE_FK")), -1),
                        IntOf(dataSet->FieldByName(QStringLiteral("BG_SUBTYPE_FK")), -1));
}

// There is no subtype here. A null level becomes 0, which any listed type reaches; a null type is
// looked up as id 0.
bool TLVSSecurity::AcceptLIRecord(TDataSet* dataSet) const
{
    return AcceptLI(IntOf(dataSet->FieldByName(QStringLiteral("LI_NIVEAU")), 0),
                    IntOf(dataSet->FieldByName(QStringLiteral("LI_TYPE_FK")), 0));
}

bool TLVSSecurity::AcceptReadLIRecord(TDataSet* dataSet) const
{
    return AcceptReadLI(IntOf(dataSet->FieldByName(QStringLiteral("LI_READONLY")), 0),
                        IntOf(dataSet->FieldByName(QStringLiteral("LI_TYPE_FK")), 0));
}

bool TLVSSecurity::AcceptTypeRecord(TDataSet* dataSet) const
{
    // No filter means no roles: nothing may be picked.
    if (FRolFilter == 0)
        return false;
    // The full mask also accepts a type whose own roles are 0, which the bit test below would
    // refuse.
    if (FRolFilter == AlleRollenMasker)
        return true;
    return (dataSet->FieldByName(Velden().TypeRollen)->AsInteger() & FRolFilter) != 0;
}

// These six share one test on roles alone. Levels play no part in it, so the edit and read forms
// give the same answer for the same record.
bool TLVSSecurity::AcceptBGTypeRecord(TDataSet* dataSet) const { return AcceptTypeRecord(dataSet); }
bool TLVSSecurity::AcceptReadBGTypeRecord(TDataSet* dataSet) const { return AcceptTypeRecord(dataSet); }
bool TLVSSecurity::AcceptBGSubTypeRecord(TDataSet* dataSet) const { return AcceptTypeRecord(dataSet); }
bool TLVSSecurity::AcceptReadBGSubTypeRecord(TDataSet* dataSet) const { return AcceptTypeRecord(dataSet); }
bool TLVSSecurity::AcceptLITypeRecord(TDataSet* dataSet) const { return AcceptTypeRecord(dataSet); }
bool TLVSSecurity::AcceptReadLITypeRecord(TDataSet* dataSet) const { return AcceptTypeRecord(dataSet); }
