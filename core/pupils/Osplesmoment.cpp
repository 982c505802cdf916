/*
 * Moves dated lessons, absences and absence codes between datasets and in-memory collections. A
 * field map binds a dataset's columns once, and each item then reads or writes whichever record is
 * current, so the loops here only have to step or locate. Lessons travel both ways: loading
 * replaces the collection, deleting a stored lesson leaves its id behind, and saving removes those
 * records before it writes the remaining lessons. The lesson code takes its column names and lapse
 * format from a table description, which also serves as the mark of a lesson's kind. Absence codes
 * are only read, and are looked up through a table built on first use.
 */
#include "pupils/Osplesmoment.h"

#include "comn/Idlist.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPalette>

#include <algorithm>

namespace {

// With its controls disabled a provider dataset hears of posts and deletes
// only through its own Post and Delete; through those a new record also gets
// its id at once.
void PostRecord(TDataSet* dataSet)
{
    // The cast picks the provider's own Post; any other kind of dataset goes through the base
    // call.
    if (auto* provider = dynamic_cast<TQumoClientDataSet*>(dataSet))
        provider->Post();
    else
        dataSet->Post();
}

void DeleteRecord(TDataSet* dataSet)
{
    if (auto* provider = dynamic_cast<TQumoClientDataSet*>(dataSet))
        provider->Delete();
    else
        dataSet->Delete();
}

} // namespace

// --- field maps ---------------------------------------------------------------

TCustomLesMomentFieldmap::TCustomLesMomentFieldmap(TDataSet* dataSet, const TLesMomentTable& table)
    : TFieldMap(dataSet)
    , FTable(table)
{
    // The qualified name makes plain that this class's version runs: during construction a virtual
    // call does not reach an override in a derived class.
    TCustomLesMomentFieldmap::InitFields();
}

TCustomLesMomentFieldmap::~TCustomLesMomentFieldmap() = default;

// Looks up every column once and keeps the pointers, so one map serves all records while the
// dataset moves. FieldByName insists on its column, while FindField gives null for a missing one,
// so users of the unit field have to test it first. The lesson number is looked up only when the
// table names such a column.
void TCustomLesMomentFieldmap::InitFields()
{
    TFieldMap::InitFields();
    FLesdag = FieldByName(QLatin1String(FTable.Lesdag));
    FVervalt = FieldByName(QLatin1String(FTable.Vervalt));
    FTotUur = FieldByName(QLatin1String(FTable.TotUur));
    FID = FieldByName(QLatin1String(FTable.ID));
    FUren = FieldByName(QLatin1String(FTable.Uren));
    FVanuur = FieldByName(QLatin1String(FTable.Vanuur));
    FUnit = FindField(QLatin1String(FTable.Unit));
    FTrimester = FieldByName(QLatin1String(FTable.Trimester));
    FLesmoment = FTable.Lesmoment ? FieldByName(QLatin1String(FTable.Lesmoment)) : nullptr;
}

bool TCustomLesMomentFieldmap::Locate(int anID)
{
    // Searches on the id column's own name, which differs per table. A hit also moves the
    // dataset's current record.
    return DataSet()->Locate(FID->FieldName(), anID);
}

void TCustomLesMomentFieldmap::Append()
{
    DataSet()->Append();
}

void TCustomLesMomentFieldmap::Edit()
{
    DataSet()->Edit();
}

// Leaves the dataset in edit or insert state, so the caller must post or cancel. An unsaved lesson
// has id -1, which matches no stored record and so leads to Append. A lesson whose record has
// meanwhile disappeared is appended again in the same way.
void TCustomLesMomentFieldmap::EditID(int anID)
{
    if (Locate(anID))
        Edit();
    else
        Append();
}

TOSPLesMomentFieldmap::TOSPLesMomentFieldmap(TDataSet* dataSet)
    : TCustomLesMomentFieldmap(dataSet, TableNames())
{
}

TOSPLesMomentFieldmap::~TOSPLesMomentFieldmap() = default;

const TLesMomentTable& TOSPLesMomentFieldmap::TableNames()
{
    // One static object for the whole run: maps, lessons and collections keep a reference to it,
    // and lessons compare its address to tell whether they are of the same kind. The last value,
    // false, selects the one-character lapse instead of the flag bit. The entries follow the
    // member order of TLesMomentTable.
    static const TLesMomentTable table{"KM_datum",     "KM_Vervalt", "KM_TotUur",          "KM_ID",
                                       "KM_Lesuren",   "KM_Vanuur",  "KM_Klaseenheid_FK",  "KM_Trimester",
                                       "KM_Lesmoment", false};
    return table;
}

// --- lesson moments -----------------------------------------------------------

TCustomLesMoment::TCustomLesMoment(const TLesMomentTable& table)
    : FLesdag(Sysutils::Now())
    , FTable(table)
{
}

TCustomLesMoment::~TCustomLesMoment() = default;

TCustomLesMomenten* TCustomLesMoment::CustomLesMomenten() const
{
    // Gives null when the lesson is in no collection or in one of another type, so callers must
    // test the result.
    return dynamic_cast<TCustomLesMomenten*>(Collection());
}

QString TCustomLesMoment::UnitOmschrijving() const
{
    if (const TCustomLesMomenten* collection = CustomLesMomenten())
        return collection->GetUnitOmschrijving(FUnitID);
    // Without a collection there is no event to ask, so the id itself is shown: unit 12 gives
    // "#12".
    return QLatin1Char('#') + QString::number(FUnitID);
}

// Reads the map's current record and does not move the dataset. Only the lapse member that fits
// the table is set; the other keeps its earlier value. In a flag table only bit value 2 counts:
// flags 6 means lapsed, flags 5 does not.
void TCustomLesMoment::LoadFromDataset(const TCustomLesMomentFieldmap& map)
{
    const QString vervalt = map.VervaltField()->AsString();
    if (FTable.VervaltIsFlag)
        FVervaltFlag = (map.VervaltField()->AsInteger() & 2) != 0;
    else
        FVervaltChar = vervalt.isEmpty() ? QChar() : vervalt.at(0);
    FUren = map.UrenField()->AsCurrency();
    FID = map.IDField()->AsInteger();
    // An empty unit is "none" (-1), not unit 0: saving must not put a 0 in
    // the reference.
    FUnitID = map.UnitField() && !map.UnitField()->IsNull() ? map.UnitField()->AsInteger() : -1;
    FTrimester = map.TrimesterField()->AsInteger();
    if (map.LesmomentField())
        FLesmoment = map.LesmomentField()->AsInteger();
    FVanuur = map.VanuurField()->AsDateTime();
    FLesdag = map.LesdagField()->AsDateTime();
    FTotUur = map.TotUurField()->AsDateTime();
}

void TCustomLesMoment::LoadFromDataset(TDataSet* dataSet)
{
    // Binds the columns anew on each call; a loop over many records should build one map and use
    // the other overload.
    const TCustomLesMomentFieldmap map(dataSet, FTable);
    LoadFromDataset(map);
}

void TCustomLesMoment::SaveToDataset(TCustomLesMomentFieldmap& map)
{
    // Returns before the dataset is touched, so a lesson without both times neither adds a record
    // nor changes its existing one.
    if (FVanuur == 0 || FTotUur == 0)
        return;
    // This must come before any field is used: it selects the record and opens it for editing, and
    // the lapse flags below are read from that same record.
    map.EditID(FID);
    try {
        if (map.LesmomentField())
            map.LesmomentField()->SetAsInteger(FLesmoment);
        map.TrimesterField()->SetAsInteger(FTrimester);
        if (FTable.VervaltIsFlag) {
            // The other bits of the column belong to other data and must survive, so the value is
            // read, changed and written back. Flags 5 becomes 7 when the lesson lapses, and 7 goes
            // back to 5 when it does not.
            int flags = map.VervaltField()->AsInteger();
            flags = FVervaltFlag ? (flags | 2) : (flags & ~2);
            map.VervaltField()->SetAsInteger(flags);
        } else {
            // A moment read from an empty lapse field holds the null
            // character; it goes back as an empty field, not as a NUL.
            map.VervaltField()->SetAsString(FVervaltChar.isNull() ? QString() : QString(FVervaltChar));
        }
        // Unit -1 means none and is not written, so the column keeps what the record already
        // holds.
        if (FUnitID != -1 && map.UnitField())
            map.UnitField()->SetAsInteger(FUnitID);
        map.UrenField()->SetAsCurrency(FUren);
        map.VanuurField()->SetAsDateTime(FVanuur);
        map.TotUurField()->SetAsDateTime(FTotUur);
        map.LesdagField()->SetAsDateTime(FLesdag);
        PostRecord(map.DataSet());
    } catch (...) {
        // Drops the half-filled record so that the dataset is not left in edit or insert state,
        // then passes the error on.
        map.DataSet()->Cancel();
        throw;
    }
    // A new record got its id from the dataset; without it a second save
    // would add the lesson again.
    if (!map.IDField()->IsNull())
        FID = map.IDField()->AsInteger();
}

void TCustomLesMoment::SaveToDataset(TDataSet* dataSet)
{
    TCustomLesMomentFieldmap map(dataSet, FTable);
    SaveToDataset(map);
}

bool TCustomLesMoment::TimeEquals(const TCustomLesMoment& source) const
{
    // Exact comparison without tolerance: two date-times that differ by a rounding step count as
    // different.
    return FUren == source.FUren && FTrimester == source.FTrimester && FVanuur == source.FVanuur
           && FLesdag == source.FLesdag && FTotUur == source.FTotUur;
}

bool TCustomLesMoment::Equals(const TPersistent* obj) const
{
    if (obj == this)
        return true;
    const auto* other = dynamic_cast<const TCustomLesMoment*>(obj);
    // Comparing addresses is enough, because lessons of one kind all refer to the same table
    // description. It also keeps the lapse comparison meaningful, since both sides then use the
    // same lapse member.
    if (!other || &other->FTable != &FTable)
        return false;
    const bool vervaltEqual =
        FTable.VervaltIsFlag ? FVervaltFlag == other->FVervaltFlag : FVervaltChar == other->FVervaltChar;
    return TimeEquals(*other) && vervaltEqual && FUnitID == other->FUnitID && FLesmoment == other->FLesmoment;
}

void TCustomLesMoment::Assign(const TPersistent& source)
{
    const auto* other = dynamic_cast<const TCustomLesMoment*>(&source);
    if (!other || &other->FTable != &FTable) {
        // The base class decides what happens with a source of another kind; no field has been
        // changed at this point.
        TCollectionItem::Assign(source);
        return;
    }
    // The id is copied too, so saving the copy writes to the same record as its source. Set it to
    // -1 first if the copy should become a new record.
    FID = other->FID;
    FLesmoment = other->FLesmoment;
    FTrimester = other->FTrimester;
    FLesdag = other->FLesdag;
    FUren = other->FUren;
    FVanuur = other->FVanuur;
    FTotUur = other->FTotUur;
    FVervaltChar = other->FVervaltChar;
    FVervaltFlag = other->FVervaltFlag;
    FUnitID = other->FUnitID;
}

// Needs an object made with new, and the pointer is invalid afterwards. A lesson with id -1 was
// never stored, so there is nothing to remember for the next save.
void TCustomLesMoment::Delete()
{
    if (FID != -1) {
        // The id has to be handed over before the object is destroyed, while the lesson can still
        // reach its collection.
        if (TCustomLesMomenten* collection = CustomLesMomenten())
            collection->RecordDeletedID(FID);
    }
    delete this;
}

// --- collections --------------------------------------------------------------

TCustomLesMomenten::TCustomLesMomenten(const TClassInfo& itemClass, const TLesMomentTable& table)
    : TCollection(itemClass)
    , FTable(table)
{
}

TCustomLesMomenten::~TCustomLesMomenten() = default;

TCustomLesMoment* TCustomLesMomenten::GetCustomLesMoment(int index) const
{
    // The unchecked cast relies on the item class given to the constructor being derived from
    // TCustomLesMoment.
    return static_cast<TCustomLesMoment*>(Items(index));
}

void TCustomLesMomenten::RecordDeletedID(int id)
{
    // The list is made on the first deletion, so a null pointer means that nothing is waiting to
    // be deleted.
    if (!FDeleted)
        FDeleted = std::make_unique<TIDList>();
    FDeleted->Add(id);
}

QString TCustomLesMomenten::GetUnitOmschrijving(int id) const
{
    // An event that is set has the last word: if it leaves the text empty, the result is empty and
    // the "#" form is not used. It is also asked about unit -1.
    if (const TGetOmschrijvingEvent& event = UnitOmschrijvingEvent()) {
        QString omschrijving;
        event(id, omschrijving);
        return omschrijving;
    }
    return QLatin1Char('#') + QString::number(id);
}

void TCustomLesMomenten::LoadFromDataSet(TDataSet* dataSet)
{
    Clear();
    // Pending deletions belong to the contents just dropped; kept, they would remove records at
    // the next save.
    FDeleted.reset();
    // One map is enough for the whole loop, because its fields follow the dataset's current
    // record.
    const TCustomLesMomentFieldmap map(dataSet, FTable);
    for (dataSet->First(); !dataSet->Eof(); dataSet->Next())
        static_cast<TCustomLesMoment*>(Add())->LoadFromDataset(map);
}

void TCustomLesMomenten::SaveToDataSet(TDataSet* dataSet)
{
    // Must be paired with exactly one EnableControls on every way out, hence the call in the catch
    // block as well as at the end.
    dataSet->DisableControls();
    try {
        if (FDeleted) {
            const QString idField = QLatin1String(FTable.ID);
            for (int i = FDeleted->Count() - 1; i >= 0; --i) {
                // An id that is no longer in the dataset is skipped, so a deletion already done
                // elsewhere does not stop the save.
                if (dataSet->Locate(idField, FDeleted->GetID(i)))
                    DeleteRecord(dataSet);
            }
            // Reached only when all deletions went through. If one throws, the list stays for
            // another attempt, in which the ids already removed are simply not found. An error
            // while writing the lessons below does not bring the list back.
            FDeleted.reset();
        }
        TCustomLesMomentFieldmap map(dataSet, FTable);
        for (int i = 0; i < Count(); ++i)
            GetCustomLesMoment(i)->SaveToDataset(map);
    } catch (...) {
        dataSet->EnableControls();
        throw;
    }
    dataSet->EnableControls();
}

void TCustomLesMomenten::SortLesdag()
{
    // Sorts a separate list of pointers, because SetIndex moves items within the collection while
    // the new order is being applied.
    QList<TCustomLesMoment*> order;
    for (int i = 0; i < Count(); ++i)
        order.append(GetCustomLesMoment(i));
    std::stable_sort(order.begin(), order.end(),
                     [](const TCustomLesMoment* a, const TCustomLesMoment* b) { return a->Lesdag() < b->Lesdag(); });
    // Going upwards keeps finished positions in place. With days 3, 1, 2 the first step gives 1,
    // 3, 2 and the second 1, 2, 3.
    for (int i = 0; i < order.size(); ++i)
        order.at(i)->SetIndex(i);
}

// Publishes the properties by name. An empty Vervalt text becomes the null character, which a save
// writes as an empty field. KlasEenheid has no setter because it is derived from the unit id.
QUMO_BEGIN_CLASS(TOSPLesMoment, TCollectionItem)
    .Int("ID", &TOSPLesMoment::ID, &TOSPLesMoment::SetID)
    .Int("Lesmoment", &TOSPLesMoment::Lesmoment, &TOSPLesMoment::SetLesmoment)
    .Int("Trimester", &TOSPLesMoment::Trimester, &TOSPLesMoment::SetTrimester)
    .DateTime("Lesdag", &TOSPLesMoment::Lesdag, &TOSPLesMoment::SetLesdag)
    .Curr("Uren", &TOSPLesMoment::Uren, &TOSPLesMoment::SetUren)
    .DateTime("Vanuur", &TOSPLesMoment::Vanuur, &TOSPLesMoment::SetVanuur)
    .DateTime("TotUur", &TOSPLesMoment::TotUur, &TOSPLesMoment::SetTotUur)
    .String("Vervalt", [](const TOSPLesMoment& m) { return QString(m.Vervalt()); },
            [](TOSPLesMoment& m, const QString& v) { m.SetVervalt(v.isEmpty() ? QChar() : v.at(0)); })
    .Int("KlaseenheidID", &TOSPLesMoment::KlaseenheidID, &TOSPLesMoment::SetKlaseenheidID)
    .String("KlasEenheid", &TOSPLesMoment::KlasEenheid, nullptr)
QUMO_END_CLASS

TOSPLesMoment::TOSPLesMoment()
    : TCustomLesMoment(TOSPLesMomentFieldmap::TableNames())
{
}

TOSPLesMoment::~TOSPLesMoment() = default;

TOSPLEsMomenten* TOSPLesMoment::LesMomenten() const
{
    return dynamic_cast<TOSPLEsMomenten*>(Collection());
}

TOSPLEsMomenten::TOSPLEsMomenten()
    : TOSPLEsMomenten(TOSPLesMoment::StaticClassInfo())
{
}

TOSPLEsMomenten::TOSPLEsMomenten(const TClassInfo& itemClass)
    : TCustomLesMomenten(itemClass, TOSPLesMomentFieldmap::TableNames())
{
}

TOSPLEsMomenten::~TOSPLEsMomenten() = default;

TOSPLesMoment* TOSPLEsMomenten::GetLesmomentFromNummer(int nr) const
{
    // Searches from the end, so when several lessons share a number the one with the highest index
    // is returned.
    for (int i = Count() - 1; i >= 0; --i) {
        if (GetLesMoment(i)->Lesmoment() == nr)
            return GetLesMoment(i);
    }
    return nullptr;
}

// --- absences -----------------------------------------------------------------

QUMO_BEGIN_CLASS(TOSPAfwezigheid, TCollectionItem)
    .Int("ID", &TOSPAfwezigheid::ID, &TOSPAfwezigheid::SetID)
    .Int("Nummer", &TOSPAfwezigheid::Nummer, &TOSPAfwezigheid::SetNummer)
    .Int("LesMoment", &TOSPAfwezigheid::LesMoment, &TOSPAfwezigheid::SetLesMoment)
    .String("Code", [](const TOSPAfwezigheid& a) { return QString(a.Code()); },
            [](TOSPAfwezigheid& a, const QString& v) { a.SetCode(v.isEmpty() ? QLatin1Char(' ') : v.at(0)); })
QUMO_END_CLASS

TOSPAfwezigheid::~TOSPAfwezigheid() = default;

// Takes a snapshot of the field's value: when the dataset moves on, the code stays as it was read
// here. A null field clears the link but leaves the current code alone.
void TOSPAfwezigheid::SetCodeField(TField* field)
{
    FCodeField = field;
    if (!field)
        return;
    const QString text = field->AsString();
    FCode = text.isEmpty() ? QLatin1Char(' ') : text.at(0);
}

void TOSPAfwezigheid::SetLesMomentField(TField* field)
{
    FLesMomentField = field;
    if (!field)
        return;
    const int value = field->AsInteger();
    // Zero and negative values both become -1, the mark for no lesson: 3 stays 3, 0 becomes -1.
    FLesMoment = value > 0 ? value : -1;
}

TOSPAfwezigheden::TOSPAfwezigheden()
    : TCollection(TOSPAfwezigheid::StaticClassInfo())
{
}

TOSPAfwezigheden::TOSPAfwezigheden(const TClassInfo& itemClass)
    : TCollection(itemClass)
{
}

TOSPAfwezigheden::~TOSPAfwezigheden() = default;

// Stores the values as given; unlike the overload with fields, it does not turn a lesson moment of
// 0 into -1.
TOSPAfwezigheid* TOSPAfwezigheden::AddAfwezigheid(int anID, int nr, int aLesmoment, QChar aCode)
{
    auto* afwezigheid = static_cast<TOSPAfwezigheid*>(Add());
    afwezigheid->SetID(anID);
    afwezigheid->SetNummer(nr);
    afwezigheid->SetLesMoment(aLesmoment);
    afwezigheid->SetCode(aCode);
    return afwezigheid;
}

// The fields are kept as plain pointers and not owned, so they must outlive any use through the
// absence. For a null field the new item keeps its defaults: lesson moment 0 and a space as code.
TOSPAfwezigheid* TOSPAfwezigheden::AddAfwezigheid(int anID, int nr, TField* lesMomentField, TField* codeField)
{
    auto* afwezigheid = static_cast<TOSPAfwezigheid*>(Add());
    afwezigheid->SetID(anID);
    afwezigheid->SetNummer(nr);
    afwezigheid->SetLesMomentField(lesMomentField);
    afwezigheid->SetCodeField(codeField);
    return afwezigheid;
}

TOSPAfwezigheid* TOSPAfwezigheden::getAfwezigheid(int index) const
{
    return static_cast<TOSPAfwezigheid*>(Items(index));
}

TOSPAfwezigheid* TOSPAfwezigheden::GetAfwezigheidLesmoment(int lesmoment) const
{
    // Runs backwards so that the absence added last wins when a lesson has more than one.
    for (int i = Count() - 1; i >= 0; --i) {
        if (getAfwezigheid(i)->LesMoment() == lesmoment)
            return getAfwezigheid(i);
    }
    return nullptr;
}

QUMO_BEGIN_CLASS(TOSPIngaveAfwezigheidLesmoment, TOSPLesMoment)
QUMO_END_CLASS

TOSPIngaveAfwezigheidLesmoment::~TOSPIngaveAfwezigheidLesmoment() = default;

// Passing this class info makes Add create the derived lesson type, which the cast in
// GetAfwezigLesmoment depends on.
TOSPIngaveAfwezigheden::TOSPIngaveAfwezigheden()
    : TOSPLEsMomenten(TOSPIngaveAfwezigheidLesmoment::StaticClassInfo())
{
}

TOSPIngaveAfwezigheden::~TOSPIngaveAfwezigheden() = default;

// --- absence codes ------------------------------------------------------------

TOSPAfwezigheidsCodeFieldMap::TOSPAfwezigheidsCodeFieldMap(TDataSet* dataSet)
    : TFieldMap(dataSet)
{
    TOSPAfwezigheidsCodeFieldMap::InitFields();
}

TOSPAfwezigheidsCodeFieldMap::~TOSPAfwezigheidsCodeFieldMap() = default;

// Unlike the lesson map, this one has no optional columns: each is fetched with FieldByName.
void TOSPAfwezigheidsCodeFieldMap::InitFields()
{
    TFieldMap::InitFields();
    FID = FieldByName(QStringLiteral("OC_ID"));
    FCode = FieldByName(QStringLiteral("OC_CODE"));
    FCodeKBI = FieldByName(QStringLiteral("OC_KBICODE"));
    FCodeDepartement = FieldByName(QStringLiteral("OC_VERIFICATIECODE"));
    FOmschrijving = FieldByName(QStringLiteral("OC_OMSCHRIJVING"));
    FKleur = FieldByName(QStringLiteral("OC_KLEUR"));
    FFlags = FieldByName(QStringLiteral("OC_FLAGS"));
}

QUMO_BEGIN_CLASS(TOSPAfwezigheidsCode, TCollectionItem)
    .Int("TheID", &TOSPAfwezigheidsCode::TheID, &TOSPAfwezigheidsCode::SetTheID)
    .String("Code", [](const TOSPAfwezigheidsCode& c) { return QString(c.Code()); },
            [](TOSPAfwezigheidsCode& c, const QString& v) { c.SetCode(v.isEmpty() ? QLatin1Char(' ') : v.at(0)); })
    .String("CodeKBI", &TOSPAfwezigheidsCode::CodeKBI, &TOSPAfwezigheidsCode::SetCodeKBI)
    .String("CodeDepartement", &TOSPAfwezigheidsCode::CodeDepartement, &TOSPAfwezigheidsCode::SetCodeDepartement)
    .String("Omschrijving", &TOSPAfwezigheidsCode::Omschrijving, &TOSPAfwezigheidsCode::SetOmschrijving)
    .Int("Kleur", &TOSPAfwezigheidsCode::Kleur, &TOSPAfwezigheidsCode::SetKleur)
    .Bool("Afwezig", &TOSPAfwezigheidsCode::Afwezig, &TOSPAfwezigheidsCode::SetAfwezig)
    .Bool("Ongewettigd", &TOSPAfwezigheidsCode::Ongewettigd, &TOSPAfwezigheidsCode::SetOngewettigd)
QUMO_END_CLASS

TOSPAfwezigheidsCode::~TOSPAfwezigheidsCode() = default;

// Reads the current record without moving the dataset. The code is the first character of its
// text, or a space when that is empty.
void TOSPAfwezigheidsCode::LoadFormFieldMap(const TOSPAfwezigheidsCodeFieldMap& map)
{
    FTheID = map.IDField()->AsInteger();
    FOmschrijving = map.OmschrijvingField()->AsString();
    FCodeKBI = map.CodeKBIField()->AsString();
    FCodeDepartement = map.CodeDepartementField()->AsString();
    FKleur = map.KleurField()->AsInteger();
    const QString code = map.CodeField()->AsString();
    FCode = code.isEmpty() ? QLatin1Char(' ') : code.at(0);
    const int flags = map.FlagsField()->AsInteger();
    // The two bits work in opposite directions: bit value 1 set means absent, bit value 2 set
    // means justified. Flags 1 gives absent and unjustified, 3 absent and justified, and 0 not
    // absent but still marked unjustified.
    FAfwezig = (flags & 1) != 0;
    FOngewettigd = (flags & 2) == 0;
}

TOSPAfwezigheidsCodeList::TOSPAfwezigheidsCodeList()
    : TOSPAfwezigheidsCodeList(TOSPAfwezigheidsCode::StaticClassInfo())
{
}

TOSPAfwezigheidsCodeList::TOSPAfwezigheidsCodeList(const TClassInfo& itemClass)
    : TCollection(itemClass)
{
}

TOSPAfwezigheidsCodeList::~TOSPAfwezigheidsCodeList()
{
    // Drops the table before the codes it points to are freed. Clearing here, rather than leaving
    // it to the base destructor, means this class's Changed can still run while its members exist.
    FCodeArray.reset();
    Clear();
}

void TOSPAfwezigheidsCodeList::SetC(int index, const TOSPAfwezigheidsCode* value)
{
    // Copies into the existing entry, so its place in the list and pointers to it stay valid; a
    // null value changes nothing.
    if (value)
        Typinfo::CopyProperties(*GetC(index), *value);
}

void TOSPAfwezigheidsCodeList::Changed(TCollectionItem* item)
{
    // A code left the list (or the order changed): the table must not keep
    // pointing at it. Codes added (item given) stay out of the table until
    // the next load, as the screens expect.
    if (!item)
        FCodeArray.reset();
    TCollection::Changed(item);
}

void TOSPAfwezigheidsCodeList::LoadFromDataset(TDataSet* dataSet)
{
    // The table points at codes that Clear is about to free, so it goes first; the next look-up
    // builds a new one.
    FCodeArray.reset();
    Clear();
    const TOSPAfwezigheidsCodeFieldMap map(dataSet);
    for (dataSet->First(); !dataSet->Eof(); dataSet->Next())
        static_cast<TOSPAfwezigheidsCode*>(Add())->LoadFormFieldMap(map);
}

TOSPAfwezigheidsCode* TOSPAfwezigheidsCodeList::AddCode()
{
    return static_cast<TOSPAfwezigheidsCode*>(Add());
}

// Builds the table on the first call and afterwards answers with a single array access. Both sides
// are turned into capitals, so "z" and "Z" share slot 90. The returned code remains owned by the
// list.
TOSPAfwezigheidsCode* TOSPAfwezigheidsCodeList::FindCode(QChar aCode)
{
    if (!FCodeArray) {
        auto table = std::make_unique<TCodeArray>();
        table->fill(nullptr);
        for (int i = 0; i < Count(); ++i) {
            // Codes are entered in list order, so a later one overwrites an earlier one with the
            // same capital.
            TOSPAfwezigheidsCode* code = GetC(i);
            (*table)[code->Code().toUpper().unicode()] = code;
        }
        FCodeArray = std::move(table);
    }
    return (*FCodeArray)[aCode.toUpper().unicode()];
}

qint64 TOSPAfwezigheidsCodeList::WindowColor()
{
    // The application's palette is used only when a GUI application object exists; otherwise, as
    // in a console program, a default palette supplies the colour.
    const QColor color = qobject_cast<QGuiApplication*>(QCoreApplication::instance())
                             ? QGuiApplication::palette().color(QPalette::Window)
                             : QPalette().color(QPalette::Window);
    // Packs the channels with red lowest, the same layout as a stored Kleur: red 255, green 128,
    // blue 0 gives 255 + 128 * 256 = 33023.
    return qint64(color.red()) | (qint64(color.green()) << 8) | (qint64(color.blue()) << 16);
}

qint64 TOSPAfwezigheidsCodeList::CodeColor(QChar aCode)
{
    const TOSPAfwezigheidsCode* code = FindCode(aCode);
    // Only an unknown code gets the window colour; a known code with colour 0 returns 0, which is
    // black.
    return code ? qint64(code->Kleur()) : WindowColor();
}

QChar TOSPAfwezigheidsCodeList::KBICode(QChar aCode)
{
    const TOSPAfwezigheidsCode* code = FindCode(aCode);
    // The empty test also protects the at(0) below, which needs at least one character. A register
    // code "B1" would give "B".
    if (!code || code->CodeKBI().isEmpty())
        return QLatin1Char('X');
    return code->CodeKBI().at(0);
}

QString TOSPAfwezigheidsCodeList::DepartementCode(QChar aCode)
{
    const TOSPAfwezigheidsCode* code = FindCode(aCode);
    // A known code with no department code gives an empty text as well; ValidCode tells the two
    // cases apart.
    return code ? code->CodeDepartement() : QString();
}
