/*
 * Imports external records into database tables one row at a time, writing a target field only
 * where its value differs and posting a row only when something changed. The copy helpers compare,
 * write and raise a shared change flag; the record step clears that flag, has the subclass find
 * and fill the row, then posts or cancels it. A run goes through preparation, execution and
 * closing in that order, because the later phases use the dataset and fields the first one sets
 * up. The CSV variant adds downloading, retries and the row loop, while the API variant leaves the
 * loop to its subclasses. An error inside the record step is counted and logged, and the run goes
 * on with the next record.
 */
#include "exchange/offtables/Tableimporter.h"

#include "comn/Qumoutils.h"
#include "db/Csvdataset.h"
#include "db/Db.h"
#include "exchange/offtables/Offtabellenimporter.h"
#include "rtl/Datetime.h"

#include <QFile>
#include <QStringList>

namespace {

QString Quoted(const QString& name)
{
    return QLatin1Char('"') + name + QLatin1Char('"');
}

// The value as the destination field stores a date-time, so that the
// comparison sees what a second run will read back.
QVariant DateTimeForField(const TField* field, const QDateTime& value)
{
    // The result type follows the destination: a date field loses the time of day, a text field
    // gets the formatted date-time, and any other type gets the numeric date-time value.
    switch (field->DataType()) {
    case TFieldType::ftDate: return QVariant(value.date());
    case TFieldType::ftDateTime: return QVariant(value);
    case TFieldType::ftString:
    case TFieldType::ftMemo: return QVariant(Sysutils::DateTimeToStr(Sysutils::QDateTimeToDateTime(value)));
    default: return QVariant(Sysutils::QDateTimeToDateTime(value));
    }
}

// Null and invalid variants count as the same "no value", so clearing an already empty field is no
// change. Date types are converted before comparing, so that the type the variant happens to hold
// does not matter; other types rely on plain QVariant equality.
bool SameValue(const TField* field, const QVariant& stored)
{
    const QVariant current = field->Value();
    if (current.isNull() || !current.isValid())
        return stored.isNull() || !stored.isValid();
    if (stored.isNull() || !stored.isValid())
        return false;
    if (field->DataType() == TFieldType::ftDateTime)
        return current.toDateTime() == stored.toDateTime();
    if (field->DataType() == TFieldType::ftDate)
        return current.toDate() == stored.toDate();
    return current == stored;
}

} // namespace

// --- class references ---------------------------------------------------------------

TTableImporterClassInfo::TTableImporterClassInfo(TData data)
    : FData(std::move(data))
{
}

std::unique_ptr<TTableImporter> TTableImporterClassInfo::Create(TOffTabellenImporter* AImporter,
                                                                const QString& ACsvDownloadLink,
                                                                const QDateTime& FilterDate) const
{
    // A class entry without a factory can still be described, but asking it for an importer raises
    // an error that carries its description.
    if (!FData.Factory)
        Qumoutils::RaiseQumoError(QStringLiteral("De tabel \"%s\" kan in deze versie niet geïmporteerd worden"),
                                  {FData.Description});
    return FData.Factory(AImporter, ACsvDownloadLink, FilterDate);
}

QDateTime Tableimporter::FullImportDate()
{
    // A real, valid date rather than an empty QDateTime, so it can be compared and formatted like
    // any other filter date.
    return QDateTime(QDate(1900, 1, 1), QTime(0, 0));
}

// --- the copy operations ------------------------------------------------------------

TTableImporterHelper::TTableImporterHelper(TOffTabellenImporter* AImporter)
    : FImporter(AImporter)
{
}

TTableImporterHelper::~TTableImporterHelper() = default;

// Writes without comparing; the callers here do the comparison first. Writing to a field directly,
// without raising the flag, would let ImportRecord cancel the row as unchanged.
void TTableImporterHelper::SetField(TField* Dest, const QVariant& value)
{
    Dest->SetValue(value);
    SetChanges();
}

void TTableImporterHelper::SetChanges()
{
    FHasChanges = true;
}

void TTableImporterHelper::CopyString(const QString& Source, TField* Dest)
{
    // Compared after cutting, so a long text counts as unchanged next time.
    const QString value = Dest->DataType() == TFieldType::ftString && Dest->Size() > 0 ? Source.left(Dest->Size())
                                                                                        : Source;
    // An empty text is stored as null, not as an empty string.
    if (Dest->AsString() != value)
        SetField(Dest, value.isEmpty() ? QVariant() : QVariant(value));
}

// A source of nothing but blanks clears the destination. Any other text is passed on with its
// surrounding blanks intact.
void TTableImporterHelper::CopyString(TField* Source, TField* Dest)
{
    const QString text = Source->AsString();
    if (text.trimmed().isEmpty())
        ClearField(Dest);
    else
        CopyString(text, Dest);
}

void TTableImporterHelper::ClearField(TField* Dest)
{
    // Clearing a field that is already null must not raise the change flag, or an unchanged row
    // would be posted again on every run.
    if (!Dest->IsNull()) {
        Dest->Clear();
        SetChanges();
    }
}

void TTableImporterHelper::CopyDateTime(TField* Source, TField* Dest)
{
    // The text is tested before the date is read, so a blank source becomes null instead of being
    // converted to a date.
    if (Source->AsString().trimmed().isEmpty())
        ClearField(Dest);
    else
        CopyDateTime(Sysutils::DateTimeToQDateTime(Source->AsDateTime()), Dest);
}

void TTableImporterHelper::CopyDateTime(const QDateTime& Source, TField* Dest)
{
    // An invalid date-time becomes a null variant and so empties the destination.
    const QVariant value = Source.isValid() ? DateTimeForField(Dest, Source) : QVariant();
    if (!SameValue(Dest, value))
        SetField(Dest, value);
}

void TTableImporterHelper::CopyDate(const QDate& Source, TField* Dest)
{
    // Unlike CopyDateTime, an invalid date leaves the destination as it was; a caller that wants
    // it emptied has to clear it itself.
    if (!Source.isValid())
        return;
    CopyDateTime(QDateTime(Source, QTime(0, 0)), Dest);
}

void TTableImporterHelper::CopyDouble(double Source, TField* Dest)
{
    // The null test comes first so that a null field is filled even when the source is 0. The
    // comparison is exact, without tolerance, so the smallest difference counts as a change.
    if (Dest->IsNull() || Dest->AsFloat() != Source)
        SetField(Dest, Source);
}

void TTableImporterHelper::CopyInteger(int Source, TField* Dest)
{
    if (Dest->IsNull() || Dest->AsInteger() != Source)
        SetField(Dest, Source);
}

void TTableImporterHelper::CopySmallInt(qint16 Source, TField* Dest)
{
    CopyInteger(Source, Dest);
}

void TTableImporterHelper::CopyLargeint(qint64 Source, TField* Dest)
{
    if (Dest->IsNull() || Dest->AsLargeInt() != Source)
        SetField(Dest, static_cast<qlonglong>(Source));
}

void TTableImporterHelper::CopyPointer(int Source, TField* Dest)
{
    // -1 stands for "no reference" and is stored as null, so a foreign key column does not end up
    // pointing at a row -1.
    if (Source == -1)
        ClearField(Dest);
    else
        CopyInteger(Source, Dest);
}

void TTableImporterHelper::CopyBoolean(bool Source, TField* Dest)
{
    // A true Boolean column is compared as such; any other column type holds the text form that
    // Boolchars gives, and that text is compared instead.
    if (Dest->DataType() == TFieldType::ftBoolean) {
        if (Dest->IsNull() || Dest->AsBoolean() != Source)
            SetField(Dest, Source);
        return;
    }
    const QString text = Qumoutils::Boolchars(Source);
    if (Dest->AsString() != text)
        SetField(Dest, text);
}

void TTableImporterHelper::CopyBoolean(TField* Source, TField* Dest)
{
    // Three outcomes: blank text gives null, exactly "J" gives true, and any other text gives
    // false.
    const QString text = Source->AsString();
    if (text.trimmed().isEmpty())
        ClearField(Dest);
    else
        CopyBoolean(text == QLatin1String("J"), Dest);
}

void TTableImporterHelper::CopyFlag(const QString& Source, const QString& flgDep, TField* Dest, int flgQumo)
{
    CopyFlag(Source.trimmed() == flgDep, Dest, flgQumo);
}

void TTableImporterHelper::CopyFlag(TField* Source, const QString& flgDep, TField* Dest, int flgQumo)
{
    CopyFlag(Source->AsString(), flgDep, Dest, flgQumo);
}

// Sets or clears the bits of flgQumo and leaves the other bits of the number alone. With flag 2, a
// stored 5 becomes 7 when the condition holds, and 7 goes back to 5 when it does not.
void TTableImporterHelper::CopyFlag(bool aCondition, TField* Dest, int flgQumo)
{
    const int value = Dest->AsInteger();
    // A mask of several bits counts as set only when all of them are. With mask 6 and a stored 2,
    // a true condition writes 6 and a false one writes 0, since clearing acts as soon as one of
    // the bits is present.
    const bool set = (value & flgQumo) == flgQumo;
    if (aCondition && !set)
        SetField(Dest, value | flgQumo);
    else if (!aCondition && (value & flgQumo) != 0)
        SetField(Dest, value & ~flgQumo);
}

QString TTableImporterHelper::MakeCodeLength(const QString& ACode, int aLength)
{
    // Pads with zeros on the left: "12" with length 4 becomes "0012". A code that is already long
    // enough is returned whole, never cut.
    return ACode.size() >= aLength ? ACode : ACode.rightJustified(aLength, QLatin1Char('0'));
}

// Finds the row by its key and stores that row's AKeyField in the destination. Without a match the
// value is logged, and the destination gets ADefaultID, or null when that is -1. The default is
// stored as given, without checking that the lookup table has it.
void TTableImporterHelper::CopyLookup(TDataSet* ALookupDs, const QString& KeyFields, const QVariant& KeyValues,
                                      TField* AKeyField, TField* ADest, int ADefaultID)
{
    // A semicolon in KeyFields means a composite key, and KeyValues must then hold a list with the
    // values in the same order as the field names.
    const bool several = KeyFields.contains(QLatin1Char(';'));
    const bool found = several ? ALookupDs->Locate(KeyFields, KeyValues.toList(), loCaseInsensitive)
                               : ALookupDs->Locate(KeyFields, KeyValues, loCaseInsensitive);
    if (found) {
        CopyInteger(AKeyField->AsInteger(), ADest);
        return;
    }
    QString keys;
    if (several) {
        // Joins the parts for the log only; the values 12 and x appear as "12;x;".
        for (const QVariant& v : KeyValues.toList())
            keys += v.toString() + QLatin1Char(';');
    } else {
        keys = KeyValues.toString();
    }
    if (ADefaultID == -1) {
        FImporter->Log(QStringLiteral("waarde \"%s\" niet gevonden voor %s"), {keys, ADest->FieldName()});
        ClearField(ADest);
    } else {
        FImporter->Log(QStringLiteral("waarde \"%s\" niet gevonden voor %s. Importeren met defaultID %d"),
                       {keys, ADest->FieldName(), ADefaultID});
        CopyInteger(ADefaultID, ADest);
    }
}

void TTableImporterHelper::CopyLookup(TDataSet* ALookupDs, TField* ALookupField, TField* ALookupKey,
                                      const QString& ASource, TField* ADest, int ADefaultID)
{
    CopyLookup(ALookupDs, ALookupField->FieldName(), QVariant(ASource), ALookupKey, ADest, ADefaultID);
}

void TTableImporterHelper::CopyLookup(TDataSet* ALookupDs, TField* ALookupField, TField* ALookupKey, TField* ASource,
                                      TField* ADest, int ADefaultID)
{
    CopyLookup(ALookupDs, ALookupField, ALookupKey, ASource->AsString(), ADest, ADefaultID);
}

// Looks the trimmed code up without regard to case. An unknown code is logged and then replaced by
// the default when ACopyDefault is set, or else by -1, not by null as CopyLookup does.
void TTableImporterHelper::CopyParameter(TParamsDataset* AParameterDS, const QString& ASource, TField* ADest,
                                         bool ACopyDefault)
{
    TDataSet* ds = AParameterDS->Dataset();
    if (!ds->Active())
        ds->Open();
    const QString code = ASource.trimmed();
    if (ds->Locate(QStringLiteral("P_CODE"), code, loCaseInsensitive)) {
        CopyInteger(AParameterDS->ID()->AsInteger(), ADest);
        return;
    }
    FImporter->Log(QStringLiteral("waarde \"%s\" niet gevonden voor %s"), {ASource, ADest->FieldName()});
    // The null source makes the other overload take the default. It cannot come back here, because
    // without a usable default and without a source it does nothing, and the destination keeps its
    // value.
    if (ACopyDefault)
        CopyParameter(AParameterDS, static_cast<TField*>(nullptr), ADest, true);
    else
        CopyInteger(-1, ADest);
}

void TTableImporterHelper::CopyParameter(TParamsDataset* AParameterDS, TField* ASource, TField* ADest,
                                         bool ACopyDefaultIfEmpty)
{
    const bool empty = !ASource || ASource->AsString().trimmed().isEmpty();
    // Only a default id above 0 is usable. When there is none, or the caller did not ask for it,
    // an empty source field is still looked up as an empty code.
    if (empty && ACopyDefaultIfEmpty && AParameterDS->DefaultID() > 0)
        CopyInteger(AParameterDS->DefaultID(), ADest);
    else if (ASource)
        CopyParameter(AParameterDS, ASource->AsString().trimmed(), ADest, ACopyDefaultIfEmpty);
}

// Stores the id of the matching parameter, creating the parameter when it does not exist and
// updating its description when that differs. An empty code creates nothing and falls back to the
// default.
void TTableImporterHelper::CopyOrCreateParameter(TParamsDataset* AParameterDS, const QString& ASourceCode,
                                                 const QString& ASourceDesc, TField* ADest)
{
    const QString code = ASourceCode.trimmed();
    if (code.isEmpty()) {
        CopyParameter(AParameterDS, static_cast<TField*>(nullptr), ADest, true);
        return;
    }
    TDataSet* ds = AParameterDS->Dataset();
    if (!ds->Active())
        ds->Open();
    // Depending on the dataset, the match is made on the description, ignoring case, or on the
    // code, where case does count, unlike in CopyParameter. There, "a1" and "A1" are two different
    // parameters.
    const bool found = AParameterDS->LookupInDescription()
                           ? ds->Locate(QStringLiteral("P_OMSCHRIJVING"), ASourceDesc.trimmed(), loCaseInsensitive)
                           : ds->Locate(QStringLiteral("P_CODE"), code);
    if (!found) {
        const int newID = FImporter->CreateParam(AParameterDS, code, ASourceDesc);
        // -1 reports that the parameter could not be created. The import then continues with the
        // default, reached by looking up an empty code.
        if (newID != -1) {
            CopyInteger(newID, ADest);
        } else {
            FImporter->Log(QStringLiteral("Parameter type %s met code %s kon niet aangemaakt worden"),
                           {AParameterDS->ParamType(), code});
            CopyParameter(AParameterDS, QString(), ADest, true);
        }
        return;
    }
    const int id = AParameterDS->ID()->AsInteger();
    CopyInteger(id, ADest);
    // The comparison is case-sensitive, so after a match on description a difference in case alone
    // already updates the stored text. The stored code is passed along unchanged, and an empty
    // incoming description never overwrites an existing one.
    if (!ASourceDesc.isEmpty() && AParameterDS->Description()->AsString() != ASourceDesc)
        FImporter->UpdateParam(AParameterDS, id, ASourceDesc, AParameterDS->Code()->AsString());
}

// --- TTableImporter --------------------------------------------------------------------

TTableImporter::TTableImporter(TOffTabellenImporter* AImporter, const QString& ACsvDownloadLink,
                               const QDateTime& FilterDate)
    : TTableImporterHelper(AImporter)
{
    Q_UNUSED(ACsvDownloadLink);
    Q_UNUSED(FilterDate);
}

TTableImporter::~TTableImporter() = default;

QString TTableImporter::TableName() const
{
    return ClassType()->TableName();
}

QString TTableImporter::ProviderName() const
{
    return ClassType()->ProviderName();
}

QString TTableImporter::Description() const
{
    return ClassType()->Description();
}

QString TTableImporter::GeneratorName() const
{
    return ClassType()->GeneratorName();
}

bool TTableImporter::Selectable() const
{
    return ClassType()->Selectable();
}

bool TTableImporter::IsVwoTable() const
{
    return ClassType()->IsVwoTable();
}

bool TTableImporter::CanImportOnlyChanges() const
{
    return ClassType()->CanImportOnlyChanges();
}

// Runs the three phases in their fixed order. An exception that leaves one phase skips the ones
// after it, so the totals are then not logged by AfterImportTable.
void TTableImporter::ExecuteImport(const QString& typeImport, int admgroep)
{
    PrepareImport(typeImport, admgroep);
    DoExecute();
    AfterImportTable();
}

TDataSet* TTableImporter::GetDataset(const QString& AProviderName)
{
    return FImporter->CreateDataset(AProviderName, true);
}

void TTableImporter::PrepareDataset()
{
    FDataset = GetDataset(ProviderName());
    // The parameters have to be in place before the dataset opens, as the query runs with them. An
    // override of SetDataSetParams may also open the dataset itself; it is then not opened a
    // second time.
    SetDataSetParams();
    if (!FDataset->Active())
        FDataset->Open();
}

void TTableImporter::PrepareTarget()
{
    // The order matters: the fields can only be bound once the dataset is open, and the key and
    // the dataset properties are set after that binding.
    PrepareDataset();
    InitFields();
    FFindRecordKey = FindRecordKey();
    FImporter->SetDatasetProperties(FDataset, FID, FChangedBy, FChangedOn);
}

TParamsDataset* TTableImporter::GetParamsDataset(const QString& AParamType, const QString& ADefaultCode,
                                                 bool ALookupInDescription)
{
    return FImporter->GetParamsDataset(AParamType, ADefaultCode, ALookupInDescription);
}

// Handles one source record: find the row, edit or append, copy, then post or cancel. The outcome
// reaches AfterProcessRecord as an id, or as -1 when no stored row belongs to the record.
void TTableImporter::ImportRecord()
{
    // The flag is shared by all copy helpers, so it is reset here; otherwise a change in the
    // previous record would cause this one to be posted.
    FHasChanges = false;
    qint64 processed = -1;
    try {
        if (FindRecord()) {
            FDataset->Edit();
            // Kept from the start, so that an existing row without changes still hands its id to
            // AfterProcessRecord.
            if (FID)
                processed = FID->AsLargeInt();
        } else {
            FDataset->Append();
        }
        // CopyRecord can refuse a record by returning false. A refused or unchanged record takes
        // the branch that cancels the edit, so a refused new record leaves no row behind.
        if (CopyRecord() && FHasChanges) {
            // Has to be read before the Post, because posting takes the dataset out of its insert
            // state and the counters below still need to know.
            const bool inserting = FDataset->State() == dsInsert;
            if (FDataset->State() == dsEdit) {
                // The hooks run before the Post, so that what they fill in, such as the id of a
                // new row or the change stamps, is saved along with it.
                if (FImporter->OnAfterUpdateRecord)
                    FImporter->OnAfterUpdateRecord(FChangedBy, FChangedOn);
            } else if (inserting) {
                if (FImporter->OnAfterInsertRecord)
                    FImporter->OnAfterInsertRecord(GeneratorName(), FID, FChangedBy, FChangedOn);
            }
            FDataset->Post();
            if (inserting)
                ++FInserted;
            else
                ++FUpdated;
            // Read after the Post, so that the id of a newly inserted row is passed on too.
            processed = FID ? FID->AsLargeInt() : -1;
            if (FImporter->OnAfterProcessRecord)
                FImporter->OnAfterProcessRecord();
        } else if (FDataset->State() == dsEdit || FDataset->State() == dsInsert) {
            FDataset->Cancel();
        }
        // Runs for posted, unchanged and refused records alike, but not after an error earlier in
        // the block. An exception thrown here counts as an error as well, although the row may
        // already have been posted.
        AfterProcessRecord(processed);
    } catch (const Exception& e) {
        // Only this record's edit goes: what earlier records posted, applied
        // or still waiting for a batch, stays.
        if (FDataset && (FDataset->State() == dsEdit || FDataset->State() == dsInsert))
            FDataset->Cancel();
        ++FExceptions;
        LineError(e.Message());
    }
}

void TTableImporter::SetDataSetParams() {}

// Logs the totals and closes the target. Unchanged and refused records appear in none of the three
// counts.
void TTableImporter::AfterImportTable()
{
    FImporter->Log(QStringLiteral("%d nieuwe records gemaakt, %d records aangepast en %d records met fouten"),
                   {FInserted, FUpdated, FExceptions});
    if (FDataset)
        FDataset->Close();
}

void TTableImporter::AfterImportRecord() {}

void TTableImporter::BeforeImportRecord() {}

void TTableImporter::AfterProcessRecord(qint64 aID)
{
    Q_UNUSED(aID);
}

// --- TCSVTableImporter --------------------------------------------------------------------

TCSVTableImporter::TCSVTableImporter(TOffTabellenImporter* AImporter, const QString& ACsvDownloadLink,
                                     const QDateTime& FilterDate)
    : TTableImporter(AImporter, ACsvDownloadLink, FilterDate)
    , FCsvDataset(std::make_unique<TCSVDataset>())
    , FCsvDownloadLink(ACsvDownloadLink)
{
}

TCSVTableImporter::~TCSVTableImporter() = default;

// For files whose header keeps the quotes as part of the column name: asking for ABC looks up
// "ABC" with its double quotes. CsvField looks the name up as it stands.
TField* TCSVTableImporter::QuotedField(const QString& name) const
{
    return FCsvDataset->FieldByName(Quoted(name));
}

TField* TCSVTableImporter::CsvField(const QString& name) const
{
    return FCsvDataset->FieldByName(name);
}

// Downloads and opens the file before preparing the target, so that InitFields can already bind
// source columns as well. The number of records is likewise known only after that.
void TCSVTableImporter::PrepareImport(const QString& typeImport, int admgroep)
{
    Q_UNUSED(typeImport);
    Q_UNUSED(admgroep);
    FImporter->Log(QStringLiteral("Importeren van gegevens uit \"%s\""), {Description()});
    const QString fileName = Qumoutils::GetTempFileName(QString(), QStringLiteral("offtab"));
    FCsvDataset->SetTableName(fileName);
    // The dataset keeps the rows it read; the file goes, whatever happens.
    struct TRemove
    {
        QString Name;
        ~TRemove()
        {
            if (QFile::exists(Name))
                QFile::remove(Name);
        }
    } remove{fileName};
    GetCsvData();
    PrepareTarget();
    const int count = FCsvDataset->RecordCount();
    FImporter->StepInit(QStringLiteral("Importeren van ") + Quoted(Description()), count);
    FImporter->Log(QStringLiteral("    %d records in bestand gevonden"), {count});
}

void TCSVTableImporter::GetCsvData()
{
    QString caption = QStringLiteral("Downloaden van gegevens voor ") + Description();
    FImporter->StepInit(caption, 1);
    QString lastError;
    bool done = false;
    // Makes at most ten attempts and stops at the first that succeeds. The caption gains a dot for
    // each attempt, which makes the retries visible in the progress display.
    for (int attempt = 1; attempt <= 10 && !done; ++attempt) {
        // A connection that failed may stay broken: every retry starts over.
        if (attempt > 1)
            FImporter->CreateHttp();
        try {
            FImporter->DownloadToFile(FCsvDownloadLink, FCsvDataset->TableName());
            done = true;
        } catch (const Exception& e) {
            // Only the last error is kept, and it becomes the message of the ECsvDownload thrown
            // when all ten attempts fail.
            lastError = QStringLiteral("GetCsvData: ") + e.Message();
        }
        caption += QLatin1Char('.');
        FImporter->StepInit(caption, 1);
    }
    if (!done)
        throw ECsvDownload(lastError);
    // Opening lies outside the retry loop, so a file that arrives but cannot be read is not
    // downloaded again. The cursor is left on the first row, where DoExecute starts.
    FCsvDataset->Open();
    FCsvDataset->First();
}

void TCSVTableImporter::DoExecute()
{
    while (!FCsvDataset->Eof()) {
        FImporter->Step(FCsvDataset->RecNo());
        // The two hooks around ImportRecord lie outside its error handling: an exception from them
        // ends the whole import. AfterImportRecord also runs for a record that failed.
        BeforeImportRecord();
        ImportRecord();
        AfterImportRecord();
        FCsvDataset->Next();
    }
}

void TCSVTableImporter::AfterImportTable()
{
    // The base class logs the totals and closes the target first; the source rows are released
    // after that.
    TTableImporter::AfterImportTable();
    FCsvDataset->Close();
}

void TCSVTableImporter::LineError(const QString& aMessage)
{
    QString key;
    try {
        key = KeyValue();
    } catch (const Exception&) {
        // The key's own column may be what failed; the line still says where.
    }
    FImporter->Log(QStringLiteral("Fout bij importeren van record \"%s\": %s (lijn %d)"),
                   {key, aMessage, FCsvDataset->RecNo()});
}

// --- API importers --------------------------------------------------------------------

TAPITableImporter::TAPITableImporter(TOffTabellenImporter* AImporter, const QString& ACsvDownloadLink,
                                     const QDateTime& FilterDate)
    : TTableImporter(AImporter, ACsvDownloadLink, FilterDate)
    , FFilterDate(FilterDate)
{
}

TAPITableImporter::~TAPITableImporter() = default;

// Logs the key and the message without a line number, as there is no file to point into. When the
// key itself cannot be read it stays empty, so that the original error is still reported.
void TAPITableImporter::LineError(const QString& aMessage)
{
    QString key;
    try {
        key = KeyValue();
    } catch (const Exception&) {
    }
    FImporter->Log(QStringLiteral("Fout bij importeren van record \"%s\": %s"), {key, aMessage});
}

TFullCSVTableImporter::~TFullCSVTableImporter() = default;

TFullAPITableImporter::~TFullAPITableImporter() = default;
