/*
 * Imports the adult-education tables from CSV files: trainings, their history, study areas and
 * three tables that pair two of these or modules. PrepareImport opens source and target and
 * InitFields binds the columns; then each CSV line passes FindRecord and CopyRecord, and KeyValue
 * names it in the log. Trainings, study areas and pairs are matched by key and updated in place,
 * while the history is deleted and refilled as one batch. History and pairs store ids looked up by
 * code, so the rows they refer to must be in the database before these importers run.
 */
#include "exchange/offtables/Vwoimporters.h"

#include "comn/Qumoutils.h"
#include "db/Csvdataset.h"
#include "db/Db.h"
#include "exchange/offtables/Minmaxdatecollection.h"
#include "exchange/offtables/Offtabellenimporter.h"
#include "rtl/Datetime.h"
#include "rtl/Rtlerrors.h"

#include <QStringList>
#include <QVariantList>

namespace {

// Second half of the key for trainings and study areas. Because it is part of the search, a stored
// row with the same code but another record type is not matched and not overwritten.
const QString& RecordTypeOfficial()
{
    static const QString o = QStringLiteral("O");
    return o;
}

// The date-time of a cell; null for an empty one.
QDateTime CellDateTime(const TField* cell)
{
    // Tested first so that a blank cell gives a null QDateTime and is not sent through the date
    // conversion.
    if (cell->AsString().trimmed().isEmpty())
        return QDateTime();
    return Sysutils::DateTimeToQDateTime(cell->AsDateTime());
}

// Accepts null, and cancels only in edit or insert state, so callers may use it without knowing
// whether a record was left half-made.
void CancelEdit(TDataSet* ds)
{
    if (ds && (ds->State() == dsEdit || ds->State() == dsInsert))
        ds->Cancel();
}

// The rebuilt tables: every stored row marked for deletion, to reach the
// server with the new rows in one apply (ApplyRebuild).
void MarkAllDeleted(TOffTabellenImporter* importer, TDataSet* ds)
{
    // Has to come before the first Delete: with auto-commit still on, each deletion would go to
    // the server by itself and the old rows could not be kept after a failure.
    importer->SetAutoCommit(false, ds);
    ds->First();
    // Delete itself makes the following row current, which is why the loop has no Next; adding one
    // would skip every second row.
    while (!ds->Eof())
        ds->Delete();
}

// Sends what waits; on a refusal nothing of it stays pending and the error
// goes on to the driver, which keeps the table's version.
void ApplyRebuild(TOffTabellenImporter* importer, TDataSet* ds, const QString& description)
{
    try {
        // A record still being edited is dropped first, so that it cannot become part of the
        // apply.
        CancelEdit(ds);
        // Switching auto-commit back on is what sends the waiting deletions and inserts; there is
        // no separate apply call.
        importer->SetAutoCommit(true, ds);
    } catch (const Exception& e) {
        importer->Log(QStringLiteral("%s werden niet bewaard; de vorige gegevens blijven: %s"),
                      {description, e.Message()});
        // Without this the refused deletions and inserts would stay pending in a dataset that
        // belongs to the driver and outlives this importer.
        ds->CancelUpdates();
        ds->Close();
        throw;
    }
}

// Gives up a rebuild that was not applied. It is called from a destructor, where an escaping
// exception would end the program, hence the catch-all.
void DropRebuild(TDataSet* ds)
{
    try {
        CancelEdit(ds);
        ds->CancelUpdates();
        ds->Close();
    } catch (...) {
        // Nothing of it reached the server; the dataset goes with the driver.
    }
}

} // namespace

// --- trainings ----------------------------------------------------------------------------------

TOpleidingVWOImporter::TOpleidingVWOImporter(TOffTabellenImporter* AImporter, const QString& ACsvDownloadLink,
                                             const QDateTime& FilterDate)
    : TCSVTableImporter(AImporter, ACsvDownloadLink, FilterDate)
{
}

TOpleidingVWOImporter::~TOpleidingVWOImporter() = default;

// The values follow the field order of TData; the two closing trues are Selectable and IsVwoTable.
// CanImportOnlyChanges keeps its default true, which suits an importer that matches rows by key
// and leaves the others alone.
TTableImporterClass TOpleidingVWOImporter::StaticClass()
{
    static const TTableImporterClassInfo info = Tableimporter::DefineClass<TOpleidingVWOImporter>(
        {QStringLiteral("TOpleidingVWOImporter"), QStringLiteral("opleiding VWO"), QStringLiteral("Opleidingen VWO"),
         QStringLiteral("DSPOSPOffOpleiding"), QStringLiteral("GEN_OSPOFFOPLEIDING"), true, true});
    return &info;
}

void TOpleidingVWOImporter::PrepareImport(const QString& typeImport, int admgroep)
{
    TCSVTableImporter::PrepareImport(typeImport, admgroep);
    // Every run starts with an empty collection, so date ranges gathered in an earlier run cannot
    // widen those of this one.
    FOpleidingData = std::make_unique<TMinMaxDateCollection>();
}

void TOpleidingVWOImporter::AfterImportTable()
{
    FOpleidingData.reset();
    TCSVTableImporter::AfterImportTable();
}

// Needs the target open and the CSV header read. FID, FChangedBy and FChangedOn belong to the base
// class, which passes them on to the dataset after this call.
void TOpleidingVWOImporter::InitFields()
{
    FID = FDataset->FieldByName(QStringLiteral("OO_ID"));
    FChangedBy = FDataset->FieldByName(QStringLiteral("OO_VERANDERDDOOR"));
    FChangedOn = FDataset->FieldByName(QStringLiteral("OO_VERANDERDOP"));
    FOO_CODE = FDataset->FieldByName(QStringLiteral("OO_CODE"));
    FOO_OMSCHRIJVING = FDataset->FieldByName(QStringLiteral("OO_OMSCHRIJVING"));
    FOO_TYPERECORD = FDataset->FieldByName(QStringLiteral("OO_TYPERECORD"));
    FOO_BEGINDATUM = FDataset->FieldByName(QStringLiteral("OO_BEGINDATUM"));
    FOO_EINDDATUM = FDataset->FieldByName(QStringLiteral("OO_EINDDATUM"));
    FOO_DELER = FDataset->FieldByName(QStringLiteral("OO_DELER"));
    FOO_AFWIJKENDEMINIMUMLEEFTIJD = FDataset->FieldByName(QStringLiteral("OO_AFWIJKENDEMINIMUMLEEFTIJD"));
    FOO_GEANNULEERD = FDataset->FieldByName(QStringLiteral("OO_GEANNULEERD"));
    FOO_OPLEIDINGSGEBIED_FK = FDataset->FieldByName(QStringLiteral("OO_OPLEIDINGSGEBIED_FK"));
    FOO_TARIEVEN = FDataset->FieldByName(QStringLiteral("OO_TARIEVEN"));
    FOO_WACHTLIJSTOPVOLGING = FDataset->FieldByName(QStringLiteral("OO_WACHTLIJSTOPVOLGING"));
    FOO_ISCEDNIVEAU_FK = FDataset->FieldByName(QStringLiteral("OO_ISCEDNIVEAU_FK"));
    FOO_ONDERWIJSVORM_FK = FDataset->FieldByName(QStringLiteral("OO_ONDERWIJSVORM_FK"));
    FOO_ORGANISATIEVORM_FK = FDataset->FieldByName(QStringLiteral("OO_ORGANISATIEVORM_FK"));
    FOO_TAAL_FK = FDataset->FieldByName(QStringLiteral("OO_TAAL_FK"));
    FOO_VLAAMSKWALIFICATIENIVEAU_FK = FDataset->FieldByName(QStringLiteral("OO_VLAAMSKWALIFICATIENIVEAU_FK"));
    // The header cells of this file stand between double quotes, so CsvField, meant for unquoted
    // cells, is not the one to use here.
    Fopleiding = QuotedField(QStringLiteral("opleiding"));
    Fopleiding_omschrijving = QuotedField(QStringLiteral("opleiding_omschrijving"));
    FBEGINDATUM = QuotedField(QStringLiteral("BEGINDATUM"));
    FEINDDATUM = QuotedField(QStringLiteral("EINDDATUM"));
    Fdatum_situatie_op = QuotedField(QStringLiteral("datum_situatie_op"));
    Fhomogene_opleiding = QuotedField(QStringLiteral("homogene_opleiding"));
}

// The values stand in the order of the field names. A second CSV line with the same code finds the
// row made by the first, so one training keeps one row.
bool TOpleidingVWOImporter::FindRecord()
{
    return FDataset->Locate(QStringLiteral("OO_CODE;OO_TYPERECORD"),
                            QVariantList{Fopleiding->AsString(), RecordTypeOfficial()});
}

// Must name the same fields as the Locate in FindRecord; change the two together.
QString TOpleidingVWOImporter::FindRecordKey()
{
    return QStringLiteral("OO_CODE;OO_TYPERECORD");
}

// Fills the row from the CSV line, except for the dates: those come from the range kept for the
// code over the whole run, because several lines may share one code and one row.
bool TOpleidingVWOImporter::CopyRecord()
{
    const QString code = Fopleiding->AsString();
    CopyString(code, FOO_CODE);
    CopyString(Fopleiding_omschrijving->AsString(), FOO_OMSCHRIJVING);
    const TMinMaxDateItem* range =
        FOpleidingData->ProcessMinMax(code, CellDateTime(FBEGINDATUM), CellDateTime(FEINDDATUM));
    // Raising here costs only this record: ImportRecord cancels it, counts it and goes on with the
    // next line.
    if (!range)
        Qumoutils::RaiseClientError(QStringLiteral("Interne fout bij CopyOSPOffOpleiding: MinMaxDateItem niet gevonden."));
    CopyDateTime(range->MinDate(), FOO_BEGINDATUM);
    CopyDateTime(range->MaxDate(), FOO_EINDDATUM);
    CopyString(RecordTypeOfficial(), FOO_TYPERECORD);
    // What the school decided about an existing training is its own.
    if (FDataset->State() == dsInsert) {
        // A new row starts with "-" in both fields. An existing row is in edit state here and
        // keeps what it holds, however often the table is imported.
        CopyBoolean(false, FOO_GEANNULEERD);
        CopyBoolean(false, FOO_WACHTLIJSTOPVOLGING);
    }
    return true;
}

QString TOpleidingVWOImporter::KeyValue()
{
    return Fopleiding->AsString();
}

// --- training history ---------------------------------------------------------------------------

TOpleidingHistVwoImporter::~TOpleidingHistVwoImporter()
{
    // FBatch is still set only when AfterImportTable was not reached, for instance after an
    // exception halfway. The old rows are then marked deleted but not yet on the server, and
    // dropping the batch keeps them.
    if (FBatch && FDataset)
        DropRebuild(FDataset);
}

// Carries the same table name as TOpleidingVWOImporter, so both share one entry in the links list
// and in the stored versions. DefineClass turns CanImportOnlyChanges off because the base is
// TFullCSVTableImporter; a rebuild from a changes file would lose every unchanged row.
TTableImporterClass TOpleidingHistVwoImporter::StaticClass()
{
    static const TTableImporterClassInfo info = Tableimporter::DefineClass<TOpleidingHistVwoImporter>(
        {QStringLiteral("TOpleidingHistVwoImporter"), QStringLiteral("opleiding VWO"),
         QStringLiteral("Opleidingshist. VWO"), QStringLiteral("DSPOSPOffOpleidingHist"),
         QStringLiteral("GEN_OSPOFFOPLEIDINGHIST"), true, true});
    return &info;
}

void TOpleidingHistVwoImporter::PrepareImport(const QString& typeImport, int admgroep)
{
    TFullCSVTableImporter::PrepareImport(typeImport, admgroep);
    // Possible only after the base call, which opens the target and sets FDataset.
    MarkAllDeleted(FImporter, FDataset);
    // Tells AfterImportTable that there is a batch to apply, and the destructor that there is one
    // to drop.
    FBatch = true;
    // Used to turn training codes into ids; a code that is not stored yet cannot be resolved by
    // CopyRecord.
    FOpleidingen = GetDataset(QStringLiteral("DSPOSPOffOpleiding"));
    FOO_CODE = FOpleidingen->FieldByName(QStringLiteral("OO_CODE"));
    FOO_ID = FOpleidingen->FieldByName(QStringLiteral("OO_ID"));
}

void TOpleidingHistVwoImporter::AfterImportTable()
{
    if (FBatch) {
        // Cleared before the apply: on a refusal ApplyRebuild has already cancelled and closed the
        // dataset, and the destructor must not do so again.
        FBatch = false;
        try {
            // Goes before the base call, because that one closes the target and would leave the
            // batch unsent.
            ApplyRebuild(FImporter, FDataset, Description());
        } catch (...) {
            // The base call below is skipped when the apply fails, so the look-up dataset and the
            // CSV are closed here before the error goes on.
            if (FOpleidingen)
                FOpleidingen->Close();
            FCsvDataset->Close();
            throw;
        }
    }
    TFullCSVTableImporter::AfterImportTable();
    if (FOpleidingen)
        FOpleidingen->Close();
}

void TOpleidingHistVwoImporter::InitFields()
{
    FID = FDataset->FieldByName(QStringLiteral("OOH_ID"));
    FChangedBy = FDataset->FieldByName(QStringLiteral("OOH_VERANDERDDOOR"));
    FChangedOn = FDataset->FieldByName(QStringLiteral("OOH_VERANDERDOP"));
    FOOH_BEGINDATUM = FDataset->FieldByName(QStringLiteral("OOH_BEGINDATUM"));
    FOOH_EINDDATUM = FDataset->FieldByName(QStringLiteral("OOH_EINDDATUM"));
    FOOH_HOMOGENEOPLEIDING = FDataset->FieldByName(QStringLiteral("OOH_HOMOGENEOPLEIDING"));
    FOOH_OSPOFFOPLEIDING_FK = FDataset->FieldByName(QStringLiteral("OOH_OSPOFFOPLEIDING_FK"));
    Fopleiding = QuotedField(QStringLiteral("opleiding"));
    Fopleiding_omschrijving = QuotedField(QStringLiteral("opleiding_omschrijving"));
    FBEGINDATUM = QuotedField(QStringLiteral("BEGINDATUM"));
    FEINDDATUM = QuotedField(QStringLiteral("EINDDATUM"));
    Fdatum_situatie_op = QuotedField(QStringLiteral("datum_situatie_op"));
    Fhomogene_opleiding = QuotedField(QStringLiteral("homogene_opleiding"));
}

// All stored rows are marked deleted, so there is nothing to match and every CSV line becomes an
// insert. A training with three periods in the file gets three rows.
bool TOpleidingHistVwoImporter::FindRecord()
{
    return false;
}

// A row stands for one period of one training, which is why both dates are part of the key.
QString TOpleidingHistVwoImporter::FindRecordKey()
{
    return QStringLiteral("OOH_OSPOFFOPLEIDING_FK;OOH_BEGINDATUM;OOH_EINDDATUM");
}

bool TOpleidingHistVwoImporter::CopyRecord()
{
    // With default -1 an unknown code is logged and the reference cleared, but the record still
    // goes on to be posted. The combination importers leave such a record out instead.
    CopyLookup(FOpleidingen, FOO_CODE, FOO_ID, Fopleiding, FOOH_OSPOFFOPLEIDING_FK, -1);
    CopyDateTime(FBEGINDATUM, FOOH_BEGINDATUM);
    CopyDateTime(FEINDDATUM, FOOH_EINDDATUM);
    // Calls the bool form on purpose of its outcome: anything but exactly "J", an empty cell
    // included, stores "-". The TField form would clear the field for an empty cell.
    CopyBoolean(Fhomogene_opleiding->AsString() == QLatin1String("J"), FOOH_HOMOGENEOPLEIDING);
    return true;
}

// Lines of the same training share this key; the CSV line that LineError logs with it tells them
// apart.
QString TOpleidingHistVwoImporter::KeyValue()
{
    return Fopleiding->AsString();
}

// --- study areas ----------------------------------------------------------------------------------

TStudiegebiedVwoImporter::~TStudiegebiedVwoImporter() = default;

TTableImporterClass TStudiegebiedVwoImporter::StaticClass()
{
    static const TTableImporterClassInfo info = Tableimporter::DefineClass<TStudiegebiedVwoImporter>(
        {QStringLiteral("TStudiegebiedVwoImporter"), QStringLiteral("studiegebied VWO"),
         QStringLiteral("Studiegebieden VWO"), QStringLiteral("DSPVWOStudiegebieden"),
         QStringLiteral("GEN_VWOSTUDIEGEBIED"), true, true});
    return &info;
}

void TStudiegebiedVwoImporter::InitFields()
{
    FID = FDataset->FieldByName(QStringLiteral("VSG_ID"));
    FChangedBy = FDataset->FieldByName(QStringLiteral("VSG_VERANDERDDOOR"));
    FChangedOn = FDataset->FieldByName(QStringLiteral("VSG_VERANDERDOP"));
    FVSG_CODE = FDataset->FieldByName(QStringLiteral("VSG_CODE"));
    FVSG_OMSCHRIJVING = FDataset->FieldByName(QStringLiteral("VSG_OMSCHRIJVING"));
    FVSG_RECORDTYPE = FDataset->FieldByName(QStringLiteral("VSG_RECORDTYPE"));
    FVSG_BEGINDATUM = FDataset->FieldByName(QStringLiteral("VSG_BEGINDATUM"));
    FVSG_EINDDATUM = FDataset->FieldByName(QStringLiteral("VSG_EINDDATUM"));
    Fstudiegebied = QuotedField(QStringLiteral("studiegebied"));
    Fstudiegebied_omschrijving = QuotedField(QStringLiteral("studiegebied_omschrijving"));
    FHS = QuotedField(QStringLiteral("HS"));
    FBEGINDATUM = QuotedField(QStringLiteral("BEGINDATUM"));
    FEINDDATUM = QuotedField(QStringLiteral("EINDDATUM"));
    Fdatum_situatie_op = QuotedField(QStringLiteral("datum_situatie_op"));
}

// Matches on code and record type together; a stored study area that the file does not mention is
// left as it is.
bool TStudiegebiedVwoImporter::FindRecord()
{
    return FDataset->Locate(QStringLiteral("VSG_CODE;VSG_RECORDTYPE"),
                            QVariantList{Fstudiegebied->AsString(), RecordTypeOfficial()});
}

QString TStudiegebiedVwoImporter::FindRecordKey()
{
    return QStringLiteral("VSG_CODE;VSG_RECORDTYPE");
}

// Uses the TField forms, so a blank cell clears its target field. The dates come straight from the
// line: if a code occurs twice, the last line decides, unlike for trainings, where a range is
// kept.
bool TStudiegebiedVwoImporter::CopyRecord()
{
    CopyString(Fstudiegebied, FVSG_CODE);
    CopyString(Fstudiegebied_omschrijving, FVSG_OMSCHRIJVING);
    CopyDateTime(FBEGINDATUM, FVSG_BEGINDATUM);
    CopyDateTime(FEINDDATUM, FVSG_EINDDATUM);
    // Needed for new rows; on a row found by FindRecord the value is already there, so it does not
    // count as a change.
    CopyString(RecordTypeOfficial(), FVSG_RECORDTYPE);
    return true;
}

QString TStudiegebiedVwoImporter::KeyValue()
{
    return Fstudiegebied->AsString();
}

// --- combinations -------------------------------------------------------------------------------

TVwoCombinatieImporter::TVwoCombinatieImporter(TOffTabellenImporter* AImporter, const QString& ACsvDownloadLink,
                                               const QDateTime& FilterDate, const TLayout& ALayout)
    : TCSVTableImporter(AImporter, ACsvDownloadLink, FilterDate)
    , FPrefix(ALayout.Prefix)
    , FFirst(ALayout.First)
    , FSecond(ALayout.Second)
    , FSecondFirstInKeyValue(ALayout.SecondFirstInKeyValue)
{
}

TVwoCombinatieImporter::~TVwoCombinatieImporter() = default;

void TVwoCombinatieImporter::PrepareImport(const QString& typeImport, int admgroep)
{
    TCSVTableImporter::PrepareImport(typeImport, admgroep);
    // Loops over pointers because Lookup has to be stored in the members themselves, not in copies
    // of them.
    for (TSide* side : {&FFirst, &FSecond}) {
        side->Lookup = GetDataset(side->Provider);
        // Both must be there, or the look-up of every record would fail.
        side->Lookup->FieldByName(side->LookupCode);
        side->Lookup->FieldByName(side->LookupID);
    }
}

void TVwoCombinatieImporter::AfterImportTable()
{
    TCSVTableImporter::AfterImportTable();
    for (TSide* side : {&FFirst, &FSecond}) {
        // Null when PrepareImport stopped before it reached this side.
        if (side->Lookup)
            side->Lookup->Close();
    }
}

// Builds the common column names from the prefix: "VSO" gives VSO_ID, VSO_BEGINDATUM and so on.
// The two reference columns come with their full names from the layout. The Lookup datasets are
// opened later, so they cannot be used here.
void TVwoCombinatieImporter::InitFields()
{
    FID = FDataset->FieldByName(FPrefix + QStringLiteral("_ID"));
    FChangedBy = FDataset->FieldByName(FPrefix + QStringLiteral("_VERANDERDDOOR"));
    FChangedOn = FDataset->FieldByName(FPrefix + QStringLiteral("_VERANDERDOP"));
    FBeginDatum = FDataset->FieldByName(FPrefix + QStringLiteral("_BEGINDATUM"));
    FEindDatum = FDataset->FieldByName(FPrefix + QStringLiteral("_EINDDATUM"));
    for (TSide* side : {&FFirst, &FSecond}) {
        side->Target = FDataset->FieldByName(side->TargetField);
        side->Code = QuotedField(side->CsvCode);
        side->Description = QuotedField(side->CsvDescription);
    }
    FBEGINDATUM = QuotedField(QStringLiteral("BEGINDATUM"));
    FEINDDATUM = QuotedField(QStringLiteral("EINDDATUM"));
    Fdatum_situatie_op = QuotedField(QStringLiteral("datum_situatie_op"));
}

// Gives the id stored for the side's code, or -1 when the look-up yields null. CopySide tests for
// that same -1.
int TVwoCombinatieImporter::FindID(const TSide& side)
{
    const QVariant id = side.Lookup->Lookup(side.LookupCode, side.Code->AsString(), side.LookupID);
    return id.isNull() ? -1 : id.toInt();
}

// Also resolves both codes of the current line and keeps the ids in the sides. CopyRecord relies
// on them, so it must follow this call for the same line.
bool TVwoCombinatieImporter::FindRecord()
{
    FFirst.ID = FindID(FFirst);
    FSecond.ID = FindID(FSecond);
    // With an unresolved side this searches for -1, a value CopySide refuses to write; the record
    // then ends in CopyRecord.
    return FDataset->Locate(FindRecordKey(), QVariantList{FFirst.ID, FSecond.ID});
}

// First side, then second, the same order as the ids in FindRecord; for example
// "VSO_VWOSTUDIEGEBIED_FK;VSO_OSPOFFOPLEIDING_FK".
QString TVwoCombinatieImporter::FindRecordKey()
{
    return FFirst.TargetField + QLatin1Char(';') + FSecond.TargetField;
}

// Writes the id found by FindRecord into the reference column. For an unresolved code it logs the
// code with the column name, leaves the column alone and returns false.
bool TVwoCombinatieImporter::CopySide(const TSide& side)
{
    if (side.ID == -1) {
        FImporter->Log(QStringLiteral("waarde \"%s\" niet gevonden voor %s"),
                       {side.Code->AsString(), side.Target->FieldName()});
        return false;
    }
    CopyInteger(side.ID, side.Target);
    return true;
}

bool TVwoCombinatieImporter::CopyRecord()
{
    // Without both references the row could never be found by its key
    // again; it is reported and left out.
    const TSide& a = FSecondFirstInKeyValue ? FSecond : FFirst;
    const TSide& b = FSecondFirstInKeyValue ? FFirst : FSecond;
    // Both sides are copied before either result is tested, so a line with two unknown codes logs
    // both. Joining the calls with && would hide the second.
    const bool copiedA = CopySide(a);
    const bool copiedB = CopySide(b);
    // One side may already be written to the row at this point, so a false result means the row
    // must not be posted.
    if (!copiedA || !copiedB)
        return false;
    CopyDateTime(FBEGINDATUM, FBeginDatum);
    CopyDateTime(FEINDDATUM, FEindDatum);
    return true;
}

QString TVwoCombinatieImporter::KeyValue()
{
    const TSide& a = FSecondFirstInKeyValue ? FSecond : FFirst;
    const TSide& b = FSecondFirstInKeyValue ? FFirst : FSecond;
    // Code and description of both sides, joined with dashes: codes 12 and 7 with descriptions X
    // and Y give "12-X-7-Y". The flag decides which side leads.
    return QStringList{a.Code->AsString(), a.Description->AsString(), b.Code->AsString(), b.Description->AsString()}
        .join(QLatin1Char('-'));
}

namespace {

// Fills only the fixed part of a side, the names. Dataset, fields and id are set during a run by
// PrepareImport, InitFields and FindRecord.
TVwoCombinatieImporter::TSide Side(const char* csvCode, const char* provider, const char* lookupCode,
                                   const char* lookupID, const char* targetField)
{
    TVwoCombinatieImporter::TSide side;
    side.CsvCode = QString::fromLatin1(csvCode);
    // The description column is derived from the code column: "module" gives
    // "module_omschrijving". A file that names it otherwise needs this line changed.
    side.CsvDescription = side.CsvCode + QStringLiteral("_omschrijving");
    side.Provider = QString::fromLatin1(provider);
    side.LookupCode = QString::fromLatin1(lookupCode);
    side.LookupID = QString::fromLatin1(lookupID);
    side.TargetField = QString::fromLatin1(targetField);
    return side;
}

// Resolves against the dataset that TOpleidingVWOImporter fills, so new trainings have to be
// imported before the pairs that use them.
TVwoCombinatieImporter::TSide Opleiding(const char* targetField)
{
    return Side("opleiding", "DSPOSPOffOpleiding", "OO_CODE", "OO_ID", targetField);
}

// Resolves against the dataset that TStudiegebiedVwoImporter fills; the same order of import
// applies.
TVwoCombinatieImporter::TSide Studiegebied(const char* targetField)
{
    return Side("studiegebied", "DSPVWOStudiegebieden", "VSG_CODE", "VSG_ID", targetField);
}

// No importer here writes to this module dataset; its rows must come from elsewhere before module
// pairs can be resolved.
TVwoCombinatieImporter::TSide Module(const char* targetField)
{
    return Side("module", "DSPVWOMODULES", "VOM_CODE", "VOM_ID", targetField);
}

} // namespace

// The study area is the first side and leads in the search key, but the closing true puts the
// training first in the log text and in the order of copying.
TOpleidingStudiegebiedVWoImporter::TOpleidingStudiegebiedVWoImporter(TOffTabellenImporter* AImporter,
                                                                     const QString& ACsvDownloadLink,
                                                                     const QDateTime& FilterDate)
    : TVwoCombinatieImporter(AImporter, ACsvDownloadLink, FilterDate,
                             {QStringLiteral("VSO"), Studiegebied("VSO_VWOSTUDIEGEBIED_FK"),
                              Opleiding("VSO_OSPOFFOPLEIDING_FK"), true})
{
}

TOpleidingStudiegebiedVWoImporter::~TOpleidingStudiegebiedVWoImporter() = default;

TTableImporterClass TOpleidingStudiegebiedVWoImporter::StaticClass()
{
    static const TTableImporterClassInfo info = Tableimporter::DefineClass<TOpleidingStudiegebiedVWoImporter>(
        {QStringLiteral("TOpleidingStudiegebiedVWoImporter"), QStringLiteral("opleiding_studiegebied VWO"),
         QStringLiteral("Opleidingen - Studiegebieden VWO"), QStringLiteral("DSPVWOStudiegebiedOpleidingCombinaties"),
         QStringLiteral("GEN_VWOSTUDIEGEBIEDOPLEIDING"), true, true});
    return &info;
}

// Pairs a module with a training; with false the module comes first in the search key and in the
// log text alike.
TModuleEpdVwoImporter::TModuleEpdVwoImporter(TOffTabellenImporter* AImporter, const QString& ACsvDownloadLink,
                                             const QDateTime& FilterDate)
    : TVwoCombinatieImporter(AImporter, ACsvDownloadLink, FilterDate,
                             {QStringLiteral("VMO"), Module("VMO_VWOMODULE_FK"), Opleiding("VMO_OSPOFFOPLEIDING_FK"),
                              false})
{
}

TModuleEpdVwoImporter::~TModuleEpdVwoImporter() = default;

// The description speaks of modules, but the provider is the table of module and training pairs;
// no module row is created here.
TTableImporterClass TModuleEpdVwoImporter::StaticClass()
{
    static const TTableImporterClassInfo info = Tableimporter::DefineClass<TModuleEpdVwoImporter>(
        {QStringLiteral("TModuleEpdVwoImporter"), QStringLiteral("moduleEPD_opleiding VWO"),
         QStringLiteral("Modules VWO"), QStringLiteral("DSPVWOModuleOpleidingCombinaties"),
         QStringLiteral("GEN_VWOMODULEOPLEIDING"), true, true});
    return &info;
}

// Same scheme as TModuleEpdVwoImporter, with a study area in place of the training as second side
// and a target table of its own.
TZwevendeModuleEpdVwo::TZwevendeModuleEpdVwo(TOffTabellenImporter* AImporter, const QString& ACsvDownloadLink,
                                             const QDateTime& FilterDate)
    : TVwoCombinatieImporter(AImporter, ACsvDownloadLink, FilterDate,
                             {QStringLiteral("VMS"), Module("VMS_VWOMODULE_FK"),
                              Studiegebied("VMS_VWOSTUDIEGEBIED_FK"), false})
{
}

TZwevendeModuleEpdVwo::~TZwevendeModuleEpdVwo() = default;

TTableImporterClass TZwevendeModuleEpdVwo::StaticClass()
{
    static const TTableImporterClassInfo info = Tableimporter::DefineClass<TZwevendeModuleEpdVwo>(
        {QStringLiteral("TZwevendeModuleEpdVwo"), QStringLiteral("zwevende moduleEPD VWO"),
         QStringLiteral("Zwevende modules VWO"), QStringLiteral("DSPVWOModuleStudiegebiedCombinaties"),
         QStringLiteral("GEN_VWOMODULESTUDIEGEBIED"), true, true});
    return &info;
}
