/*
 * Sorts periods into groups held in id-keyed lists, one per function or per training, each with an
 * optional or fixed second split by text key. Assignments go in first through the Split routines:
 * they pick or create the group, and its lists then point to the period. Interruptions follow,
 * because a whole one joins groups that already exist and overlap it, whereas a partial one goes
 * to the group of its own assignment. The infos and their lists are owned here, the periods are
 * not. The rest keeps weightings per school community and fills them from a dataset.
 */
#include "staff/Ambtgroepering.h"

#include "staff/Ancientimeline.h"

#include "comn/Qumoperiodes.h"
#include "db/Db.h"

#include <QStringList>

namespace {

std::unique_ptr<TQumoPeriodeList> NieuweGroepslijst()
{
    // A group refers to periods the loaders' lists own.
    return std::make_unique<TQumoPeriodeList>(TQumoPeriodeList::ClassOf<TPeriodeOpdracht>(), false);
}

// The interruption shares a day with one of the list's periods.
bool OverlaptMetLijst(const TQumoPeriodeList& list, const TQumoPeriode& onderbreking)
{
    // Both ends count as part of a period: an interruption ending on the day a period starts
    // overlaps it, one ending the day before does not.
    for (const TQumoPeriode* periode : list.GetPeriodes()) {
        if (!(onderbreking.GetEnd() < periode->GetStart()) && !(onderbreking.GetStart() > periode->GetEnd()))
            return true;
    }
    return false;
}

// A whole interruption joins a group, and each of its second-key lists, where
// it overlaps what is there already.
void VoegGeheleDOToe(TPeriodeDienstOnderbreking& DO, TQumoPeriodeList& opdrachten, TSecondList* second)
{
    // The test looks at everything in the list, including interruptions added earlier, so the
    // order in which interruptions arrive can decide whether one joins.
    if (OverlaptMetLijst(opdrachten, DO))
        opdrachten.AddPeriode(&DO);
    if (!second)
        return;
    for (int j = 0; j < second->Count(); ++j) {
        TQumoPeriodeList* lijst = second->GetOpdrachten(j);
        if (OverlaptMetLijst(*lijst, DO))
            lijst->AddPeriode(&DO);
    }
}

} // namespace

// --- TSecondList -------------------------------------------------------------------

TSecondList::TSecondList() = default;

// Frees the lists stored as objects beside the keys. The periods in them survive, as
// NieuweGroepslijst makes lists that do not own their contents.
TSecondList::~TSecondList()
{
    for (int i = 0; i < Count(); ++i)
        delete static_cast<TQumoPeriodeList*>(Objects(i));
}

TQumoPeriodeList* TSecondList::GetOpdrachtenForSecond(const QString& ID)
{
    const int index = IndexOf(ID);
    if (index >= 0)
        return GetOpdrachten(index);
    // The unique_ptr keeps hold of the new list until AddObject has returned, so an exception
    // there does not leak it. After release, the destructor of this class is what frees it.
    auto lijst = NieuweGroepslijst();
    AddObject(ID, lijst.get());
    return lijst.release();
}

void TSecondList::AddOpdracht(TQumoPeriode* Opdr, const QString& ID)
{
    GetOpdrachtenForSecond(ID)->AddPeriode(Opdr);
}

TQumoPeriodeList* TSecondList::GetOpdrachten(int index) const
{
    return static_cast<TQumoPeriodeList*>(Objects(index));
}

// --- TAmbtInfo ---------------------------------------------------------------------

TAmbtInfo::TAmbtInfo(bool metSecondList)
    : FOpdrachten(NieuweGroepslijst())
    , FSecondlist(metSecondList ? std::make_unique<TSecondList>() : nullptr)
{
}

TAmbtInfo::~TAmbtInfo() = default;

// --- TAmbtList ---------------------------------------------------------------------

TAmbtList::TAmbtList()
    : TIDList(10)
{
}

TAmbtList::~TAmbtList()
{
    FreeObjects();
}

void TAmbtList::FreeObjects()
{
    // Each slot is set to null after its delete, so a later pass over the same ids cannot delete
    // an info twice.
    for (int i = 0; i < Count(); ++i) {
        delete Info(i);
        SetObject(i, nullptr);
    }
}

void TAmbtList::Clear()
{
    // The infos must go first: once the base class has dropped its entries, the pointers to them
    // are lost.
    FreeObjects();
    TIDList::Clear();
}

// Whether a new group gets a second list is fixed here by the current split setting.
// SetSplitsInSecond should therefore be called before the first assignment is added; a group made
// under SplitGeen keeps a null Secondlist, which is why callers test for it.
TAmbtInfo* TAmbtList::GetInfoForAmbt(int anID)
{
    const int index = IndexOf(anID);
    if (index >= 0)
        return Info(index);
    auto info = std::make_unique<TAmbtInfo>(FSplitsInSecond != SplitGeen);
    AddObject(anID, info.get());
    return info.release();
}

// Works in two steps: the switch chooses a key and, for merged codes, a fixed group code; then the
// group is fetched or created under that key. It reads the function 5 flags and the merged record
// ids, so these must be set beforehand. Looking up a group for an interruption can create it as
// well.
TAmbtInfo* TAmbtList::GetInfoForOpdracht(const TPeriodeOpdracht& op)
{
    int sleutel = op.Ambt;
    // The function code of a group that several codes are merged into; 0
    // keeps the code of the first assignment in the group.
    int vasteCode = 0;
    const bool ondersteunendApart = FOndersteunendPerHS && op.HS == 321;
    switch (op.AmbtCode) {
    case 4:
    case 6:
        // With record id 12 these assignments go under key -12, while the same function elsewhere
        // stays under 12.
        if (op.HS == 321 && op.OV >= 1 && op.OV <= 3)
            sleutel = -op.Ambt;
        break;
    case 5:
        // When both forms occur and are counted apart, form 2 gets the negated key and form 3 the
        // plain one. In the other cases forms 2 and 3 share the plain key, and any other form
        // gives no group.
        if (FAmbt5OV2en3 && !FAmbt5Samen && op.OV == 2)
            sleutel = -op.Ambt;
        else if (op.OV != 2 && op.OV != 3)
            return nullptr;
        break;
    case 7:
        // With the flag set, subject 187 moves from function 7 to the function 4 group; without
        // it, the assignment stays under its own record id.
        if (op.VakCode == 187 && FGebruik4Voor7NCZ) {
            sleutel = AmbtId(ac4);
            vasteCode = 4;
        }
        break;
    case 18:
        if (op.HS == 416 || op.HS == 316) {
            sleutel = AmbtId(ac98);
            vasteCode = 98;
        }
        break;
    case 25:
    case 305:
    case 306:
    case 307:
        // Code 25 is in this branch itself, so it follows the split by main structure with the
        // merged codes. With record id 40 the group is 40, or -40 for main structure 321 when
        // FOndersteunendPerHS is set.
        sleutel = ondersteunendApart ? -AmbtId(ac25) : AmbtId(ac25);
        vasteCode = 25;
        break;
    case 164:
    case 308:
    case 309:
    case 310:
        sleutel = ondersteunendApart ? -AmbtId(ac164) : AmbtId(ac164);
        vasteCode = 164;
        break;
    case 237:
    case 238:
        // Code 236 has no case of its own and keeps op.Ambt as key. The merge thus needs
        // AmbtId(ac236) to be the record id that assignments with code 236 carry; the same holds
        // for 242, 251, 253 and 272 below.
        sleutel = AmbtId(ac236);
        vasteCode = 236;
        break;
    case 243:
    case 244:
    case 245:
        sleutel = AmbtId(ac242);
        vasteCode = 242;
        break;
    case 252:
        sleutel = AmbtId(ac251);
        vasteCode = 251;
        break;
    case 254:
    case 255:
    case 256:
    case 257:
        sleutel = AmbtId(ac253);
        vasteCode = 253;
        break;
    case 273:
    case 274:
        sleutel = AmbtId(ac272);
        vasteCode = 272;
        break;
    default:
        break;
    }
    TAmbtInfo* info = GetInfoForAmbt(sleutel);
    // A merged group gets its fixed code whichever assignment comes first: 306 followed by 25
    // still reads 25. Otherwise the code is set once, and later assignments leave it alone.
    if (vasteCode != 0)
        info->SetAmbtCode(vasteCode);
    else if (info->AmbtCode() <= 0)
        info->SetAmbtCode(op.AmbtCode);
    return info;
}

void TAmbtList::AddOpdracht(TPeriodeOpdracht& op)
{
    if (TAmbtInfo* info = GetInfoForOpdracht(op)) {
        info->Opdrachten()->AddPeriode(&op);
        // Counted together, forms 2 and 3 of function 5 know no compulsory
        // subjects of their own.
        if (op.AmbtCode == 5 && FAmbt5OV2en3 && FAmbt5Samen)
            op.VakVerplicht = false;
        // VakVerplicht has to be cleared before this test, since the subject split reads it: a
        // function 5 assignment counted together then gets no subject list. The change is made in
        // the shared period, so other users of it see it too.
        if (info->Secondlist()
            && (FSplitsInSecond == SplitInrichtMacht || (FSplitsInSecond == SplitVakken && op.Vevo && op.VakVerplicht)))
            info->Secondlist()->AddOpdracht(&op, GetSecondID(op));
    }
    // Such an assignment ends up in two groups, its own and that of function 7, so adding up hours
    // over all groups counts it twice.
    if (FGodsdOokAlsLeraar && op.AmbtCode == 6 && op.IMtype == 2) {
        TAmbtInfo* leraar = GetInfoForAmbt(AmbtId(ac7));
        leraar->Opdrachten()->AddPeriode(&op);
        leraar->SetAmbtCode(7);
    }
}

void TAmbtList::AddDienstonderbreking(TPeriodeDienstOnderbreking& DO)
{
    // The partial kind must be tried first: it follows its assignment into one group without an
    // overlap test, and is skipped when it has no assignment or the assignment has no group.
    if (auto* doop = dynamic_cast<TPeriodeDOOP*>(&DO)) {
        if (!doop->Opdracht)
            return;
        TAmbtInfo* info = GetInfoForOpdracht(*doop->Opdracht);
        if (!info)
            return;
        info->Opdrachten()->AddPeriode(doop);
        if (FSplitsInSecond != SplitGeen && info->Secondlist())
            info->Secondlist()->AddOpdracht(doop, GetSecondID(*doop->Opdracht));
        return;
    }
    for (int i = 0; i < Count(); ++i) {
        TAmbtInfo* info = Info(i);
        // AlleenAmbt 0 means no restriction. The comparison is with the code of the group, not of
        // its assignments: a value of 25 reaches the group in which 305 to 307 were merged.
        if (DO.AlleenAmbt != 0 && info->AmbtCode() != DO.AlleenAmbt)
            continue;
        VoegGeheleDOToe(DO, *info->Opdrachten(), FSplitsInSecond != SplitGeen ? info->Secondlist() : nullptr);
    }
}

void TAmbtList::AddDienstonderbrekingen(const TQumoPeriodeList& DOList)
{
    for (int i = 0; i < DOList.GetCount(); ++i)
        AddDienstonderbreking(*DOList.PeriodeAs<TPeriodeDienstOnderbreking>(i));
}

// Assignments and their partial interruptions both take their key from here, which brings them
// together in the same second list.
QString TAmbtList::GetSecondID(const TPeriodeOpdracht& op) const
{
    switch (FSplitsInSecond) {
    case SplitVakken:
        return op.VakOmschrijving;
    case SplitInrichtMacht:
        return QString::number(op.IM);
    case SplitGeen:
        break;
    }
    return {};
}

QString TAmbtList::CheckAmbtIds() const
{
    // The enumeration names without their "ac".
    static constexpr const char* codes[] = {"4", "7", "98", "236", "242", "251", "253", "272", "25", "164"};
    QStringList ontbrekend;
    // The position in FAmbtIds picks the name, so codes must keep the order of TAmbtCodes: index 2
    // is ac98 and gives "98".
    for (size_t i = 0; i < FAmbtIds.size(); ++i) {
        if (FAmbtIds[i] == -1)
            ontbrekend.append(QString::fromLatin1(codes[i]));
    }
    return ontbrekend.join(QLatin1Char(','));
}

int TAmbtList::GetAmbtCode(int index) const
{
    return Info(index)->AmbtCode();
}

TQumoPeriodeList* TAmbtList::GetOpdracht(int index) const
{
    return Info(index)->Opdrachten();
}

TSecondList* TAmbtList::GetSecondList(int index) const
{
    return Info(index)->Secondlist();
}

// --- TOpleidingInfo / TOpleidingList -----------------------------------------------

TOpleidingInfo::TOpleidingInfo()
    : FOpdrachten(NieuweGroepslijst())
    , FModulelist(std::make_unique<TSecondList>())
{
}

TOpleidingInfo::~TOpleidingInfo() = default;

TOpleidingList::TOpleidingList()
    : TIDList(10)
{
}

TOpleidingList::~TOpleidingList()
{
    FreeObjects();
}

void TOpleidingList::FreeObjects()
{
    for (int i = 0; i < Count(); ++i) {
        delete Info(i);
        SetObject(i, nullptr);
    }
}

void TOpleidingList::Clear()
{
    FreeObjects();
    TIDList::Clear();
}

TOpleidingInfo* TOpleidingList::GetInfoForOpleiding(int anID)
{
    const int index = IndexOf(anID);
    if (index >= 0)
        return Info(index);
    auto info = std::make_unique<TOpleidingInfo>();
    AddObject(anID, info.get());
    return info.release();
}

TOpleidingInfo* TOpleidingList::GetInfoForOpdracht(const TPeriodeOpdracht& op)
{
    return GetInfoForOpleiding(op.Opleiding);
}

// Each assignment is listed twice, under its training and under its module. Module 0 is an
// ordinary key, "0".
void TOpleidingList::AddOpdracht(TPeriodeOpdracht& op)
{
    TOpleidingInfo* info = GetInfoForOpdracht(op);
    info->Opdrachten()->AddPeriode(&op);
    info->Modulelist()->AddOpdracht(&op, QString::number(op.Module));
}

void TOpleidingList::AddDienstonderbreking(TPeriodeDienstOnderbreking& DO)
{
    if (auto* doop = dynamic_cast<TPeriodeDOOP*>(&DO)) {
        // An assignment outside every training has no group to go to.
        if (!doop->Opdracht || doop->Opdracht->Opleiding <= 0)
            return;
        // Training and module both come from the interrupted assignment, so the interruption lands
        // in the same two lists as that assignment.
        TOpleidingInfo* info = GetInfoForOpdracht(*doop->Opdracht);
        info->Opdrachten()->AddPeriode(doop);
        info->Modulelist()->AddOpdracht(doop, QString::number(doop->Opdracht->Module));
        return;
    }
    for (int i = 0; i < Count(); ++i) {
        TOpleidingInfo* info = Info(i);
        VoegGeheleDOToe(DO, *info->Opdrachten(), info->Modulelist());
    }
}

void TOpleidingList::AddDienstonderbrekingen(const TQumoPeriodeList& DOList)
{
    for (int i = 0; i < DOList.GetCount(); ++i)
        AddDienstonderbreking(*DOList.PeriodeAs<TPeriodeDienstOnderbreking>(i));
}

TSecondList* TOpleidingList::GetModuleList(int index) const
{
    return Info(index)->Modulelist();
}

TQumoPeriodeList* TOpleidingList::GetOpdracht(int index) const
{
    return Info(index)->Opdrachten();
}

int TOpleidingList::GetOpleidingCode(int index) const
{
    return Info(index)->OpleidingCode();
}

// --- weightings ---------------------------------------------------------------------

QUMO_BEGIN_CLASS(TPonderatieItem, TCollectionItem)
    .Curr("Ponderatie", &TPonderatieItem::FPonderatie, &TPonderatieItem::FPonderatie)
    .Int("SGID", &TPonderatieItem::FSGID, &TPonderatieItem::FSGID)
    .Int("RecordID", &TPonderatieItem::FRecordID, &TPonderatieItem::FRecordID)
QUMO_END_CLASS

TPonderatieItem::TPonderatieItem() = default;
TPonderatieItem::~TPonderatieItem() = default;

TPonderaties::TPonderaties() = default;
TPonderaties::~TPonderaties() = default;

TPonderatieItem* TPonderaties::AddPG(int ASGID, Currency APonderatie)
{
    TPonderatieItem* item = Add();
    item->SetSGID(ASGID);
    item->SetPonderatie(APonderatie);
    return item;
}

int TPonderaties::IndexOfSG(int ASG) const
{
    // Searching from the end makes the item added last win when a school community occurs more
    // than once.
    for (int i = Count() - 1; i >= 0; --i) {
        if (Items(i)->SGID() == ASG)
            return i;
    }
    return -1;
}

TPonderatieItem* TPonderaties::FindBySG(int ASG) const
{
    const int index = IndexOfSG(ASG);
    return index >= 0 ? Items(index) : nullptr;
}

void TPonderaties::LoadFromFieldMap(TPonderatieFieldMap& Map)
{
    TDataSet* ds = Map.DataSet();
    while (!ds->Eof()) {
        TPonderatieItem* item = AddPG(Map.SGField()->AsInteger(), Map.PonderatieField()->AsCurrency());
        item->SetRecordID(Map.IDField()->AsInteger());
        ds->Next();
    }
}

void TPonderaties::LoadFromDataset(TDataSet& DS)
{
    TPonderatieFieldMap map(&DS);
    LoadFromFieldMap(map);
}

TPonderatieFieldMap::TPonderatieFieldMap(TDataSet* dataSet)
    : TFieldMap(dataSet)
{
    // The base constructor cannot reach this override, since the derived part does not exist yet
    // at that point, so the columns are looked up here.
    TPonderatieFieldMap::InitFields();
}

TPonderatieFieldMap::~TPonderatieFieldMap() = default;

void TPonderatieFieldMap::InitFields()
{
    TFieldMap::InitFields();
    FIDField = FieldByName(QStringLiteral("ANP_ID"));
    FPField = FieldByName(QStringLiteral("ANP_PONDERATIE"));
    FSGField = FieldByName(QStringLiteral("ANP_SCHOLENGEMEENSCHAP_FK"));
}

// --- unit routines -------------------------------------------------------------------

namespace Ambtgroepering {

void SplitOpdrPerAmbt(const TQumoPeriodeList& list, TAmbtList& ambtList)
{
    bool ov2 = false;
    bool ov3 = false;
    bool samen = true;
    for (TQumoPeriode* periode : list.GetPeriodes()) {
        const auto* op = dynamic_cast<const TPeriodeOpdracht*>(periode);
        if (!op || op->AmbtCode != 5)
            continue;
        ov2 = ov2 || op->OV == 2;
        ov3 = ov3 || op->OV == 3;
        // The value of the last function 5 assignment in the list stands for all of them. The
        // starting value true remains when there is none.
        samen = op->Ambt5OV23Samen;
    }
    // Both flags have to be in place before the first AddOpdracht, because they decide the key of
    // function 5 groups. Setting them during the second loop could spread one form over two
    // groups.
    ambtList.SetAmbt5OV2en3(ov2 && ov3);
    ambtList.SetAmbt5Samen(samen);
    for (TQumoPeriode* periode : list.GetPeriodes()) {
        if (auto* op = dynamic_cast<TPeriodeOpdracht*>(periode))
            ambtList.AddOpdracht(*op);
    }
}

void SplitOpdrPerOpleiding(const TQumoPeriodeList& list, TOpleidingList& opleidingList)
{
    for (TQumoPeriode* periode : list.GetPeriodes()) {
        auto* op = dynamic_cast<TPeriodeOpdracht*>(periode);
        if (op && op->Opleiding > 0)
            opleidingList.AddOpdracht(*op);
    }
}

} // namespace Ambtgroepering
