/*
 * Runs the import of a taxonomy model list by list: ImportList registers an importer, opens its
 * dataset, lets ExecImport walk the items and then sends the changes to the server. For each item
 * an importer collects key pairs, locates or appends a row, and runs field setters that raise
 * FDoPost on a difference; that flag decides between Post and Cancel. Row ids are then kept per
 * key text, so lists that others refer to must be imported first. SetupImport must precede the
 * first ImportList and DoFinishImport follow the last, since both drop the registered importers.
 * Item errors are logged and counted, while structural errors are thrown further up.
 */
#include "exchange/taxonomy/Taxonomieimport.h"

#include "comn/Qumoutils.h"
#include "db/Connection.h"
#include "exchange/taxonomy/Taxonomiebase.h"

using Sysutils::Format;
using Sysutils::FormatArg;
using namespace Taxonomie;

namespace {

// The library's own Exception carries its text as a QString, so that is preferred; other standard
// exceptions have their what() bytes read as UTF-8.
QString MessageOf(const std::exception& e)
{
    if (const auto* ex = dynamic_cast<const Exception*>(&e))
        return ex->Message();
    return QString::fromUtf8(e.what());
}

// The list's name: its class name without the leading "T".
QString ListName(const TTaxonomieList* AList)
{
    return AList->ClassName().mid(1);
}

} // namespace

TaxonomieImportException::~TaxonomieImportException() = default;

// Must run before rows are inserted or edited, because the stamp handlers look the columns up
// under these names. With prefix "LLN" the id column becomes "LLN_ID".
void TImportDataset::SetPrefix(const QString& APrefix)
{
    FImportIDField = APrefix + QStringLiteral("_ID");
    FImportChangedByField = APrefix + QStringLiteral("_VeranderdDoor");
    FImportChangedOnField = APrefix + QStringLiteral("_VeranderdOp");
}

// ---------------------------------------------------------------------------
// TTaxonomieImport

TTaxonomieImport::TTaxonomieImport(TTaxonomie* ATaxonomie, const TClassInfo& AExpected)
{
    if (!ATaxonomie)
        throw EQumoError(QStringLiteral("TTaxonomieImport.Create: Need taxonomie"));
    // Compares the address of the class info, so a subclass of the expected model is refused as
    // well.
    if (&ATaxonomie->ClassInfo() != &AExpected)
        throw EQumoError(Format(QStringLiteral("TTaxonomieImport.Create: invalid taxonomieclass: expected %s got %s"),
                                {AExpected.ClassName(), ATaxonomie->ClassName()}));
    FTaxonomie = ATaxonomie;
}

TTaxonomieImport::~TTaxonomieImport() = default;

QDateTime TTaxonomieImport::Now() const
{
    return Clock ? Clock() : QDateTime::currentDateTime();
}

void TTaxonomieImport::Log(const QString& Fmt, const QList<FormatArg>& params) const
{
    if (LogFunction)
        LogFunction(Fmt, params);
}

// The dataset is returned closed with its parameters filled, so the caller still has to call Open.
// The import must outlive it, because the event handlers capture this.
std::unique_ptr<TImportDataset> TTaxonomieImport::CreateDataset(const QString& AProviderName, const QString& APrefix,
                                                                const QString& AParams)
{
    // Checked up front because StampInsert calls OnGetNewID without testing it. Callers that
    // merely read, such as GetDefaultValues, therefore need the callback too.
    if (!OnGetNewID)
        Qumoutils::RaiseQumoError(QStringLiteral("Kan niet werken zonder OnGetNewID event"));
    std::shared_ptr<TCustomQumoConnection> connection = FServer ? FServer : Connection::Default();
    if (!connection)
        Qumoutils::RaiseQumoError(QStringLiteral("Kan niet werken zonder providers"));
    auto ds = std::make_unique<TImportDataset>();
    ds->SetConnection(connection);
    ds->SetProvName(AProviderName);
    ds->SetAutoCommit(false);
    TImportDataset* raw = ds.get();
    // The handlers live inside the dataset they point to, so the raw pointer stays valid for as
    // long as they can fire.
    ds->AfterInsert = [this, raw](TDataSet&) { StampInsert(*raw); };
    ds->AfterEdit = [this, raw](TDataSet&) { StampEdit(*raw); };
    ds->SetPrefix(APrefix);
    try {
        // The provider's parameters have to be known before values can be matched to them by name.
        // Any failure here is reported as a provider that was not found, and the underlying
        // message is dropped.
        ds->FetchParams();
    } catch (const std::exception&) {
        Qumoutils::RaiseQumoError(QStringLiteral("Provider %s niet gevonden"), {AProviderName});
    }
    TParams& params = ds->Params();
    if (params.Count() > 0) {
        QHash<QString, QString> values;
        // Commas separate the pairs, so a value cannot contain one itself. "Type=A, Jaar=5" gives
        // TYPE with "A" and JAAR with "5"; when a name occurs twice the last value wins.
        for (const QString& pair : AParams.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            const auto [name, value] = TTaxonomieImporter::SplitNameValue(pair.trimmed());
            values.insert(name.toUpper(), value);
        }
        for (int i = 0; i < params.Count(); ++i) {
            TParam* param = params.Items(i);
            // Names are compared in upper case. A parameter without a pair in AParams is set to an
            // empty string rather than left as fetched, and a pair without a parameter is ignored.
            param->SetAsString(values.value(param->Name().toUpper()));
        }
    }
    return ds;
}

// Runs as the AfterInsert handler, so the new id is already in the row when the importer writes
// its fields. Ends in StampEdit so that new rows carry the change stamps too.
void TTaxonomieImport::StampInsert(TImportDataset& ADataset)
{
    int id = 0;
    OnGetNewID(ADataset.ProvName(), id);
    if (TField* f = ADataset.FindField(ADataset.IDField()))
        f->SetAsInteger(id);
    StampEdit(ADataset);
}

// Writes straight to the fields and leaves FDoPost alone. Stamping therefore does not count as a
// change, and a row that is otherwise equal is still cancelled, stamps included.
void TTaxonomieImport::StampEdit(TImportDataset& ADataset)
{
    if (TField* f = ADataset.FindField(ADataset.ChangedByField()))
        f->SetAsString(QStringLiteral("0"));
    if (TField* f = ADataset.FindField(ADataset.ChangedOnField()))
        f->SetValue(Now());
}

void TTaxonomieImport::SetupImport()
{
    FImporters.clear();
    FImporterObjects.clear();
    FVolgordeCount = 0;
    FAantalFouten = 0;
}

// Ends the run. The error count is kept, so AantalFouten can still be read afterwards.
void TTaxonomieImport::DoFinishImport()
{
    // From here on GetImporterFor throws for every name, and the ids collected per key are gone,
    // so no list can be imported after this that refers to an earlier one.
    FImporters.clear();
    FImporterObjects.clear();
    if (DoAfterImport) {
        try {
            DoAfterImport(AfterImportAction(), ImportStartedOn);
        } catch (const std::exception& e) {
            // A failing callback is logged without raising the error count, and the closing
            // messages below still go out.
            Log(QStringLiteral("Fout bij DoAfterImport: %s"), {MessageOf(e)});
        }
    }
    Log(QStringLiteral("Einde import met %d foutmeldingen"), {FAantalFouten});
    if (InitFunction)
        InitFunction(QStringLiteral("Einde import"), 1);
    if (StepFunction)
        StepFunction(1);
}

// Handles one list from registration to server. Errors in creating or opening the dataset leave
// this method; errors while importing or applying are logged, so the caller can go on with the
// next list.
void TTaxonomieImport::ImportList(TTaxonomieList* AList, const QString& AProviderName, const QString& APrefix,
                                  const QString& AParams, std::unique_ptr<TTaxonomieImporter> AImporter)
{
    if (!AList)
        throw TaxonomieImportException(QStringLiteral("Lijst not assigned"));
    const QString listName = ListName(AList);
    TTaxonomieImporter* importer = AImporter.get();
    // The suffix gives a history importer its own entry, so it does not replace the ordinary
    // importer of the same list in the registry.
    const QString regName = importer->IsHistoryImporter() ? listName + QStringLiteral("Hist") : listName;
    FImporterObjects.push_back(std::move(AImporter));
    FImporters.insert(regName.toLower(), importer);

    std::unique_ptr<TImportDataset> ds = CreateDataset(AProviderName, APrefix, AParams);
    ds->Open();
    // Must be set before ExecImport, since DoFindImporter throws without it. Lookups see the lists
    // registered so far, this one included.
    importer->OnFindImporter = [this](const QString& name) { return GetImporterFor(name); };
    importer->LogFunction = LogFunction;
    importer->StepFunction = StepFunction;
    importer->InitFunction = InitFunction;
    ++FVolgordeCount;
    importer->Volgorde = FVolgordeCount;
    try {
        importer->ExecImport(AList, ds.get());
    } catch (const std::exception& e) {
        // An exception that ends the list early does not discard the rows already posted to the
        // dataset; they are still applied below.
        Log(QStringLiteral("Fout bij importeren van  %s in %s: %s"), {listName, AProviderName, MessageOf(e)});
    }
    if (InitFunction)
        InitFunction(QStringLiteral("Doorsturen gegevens naar server"), 2);
    try {
        // The argument is at least 1, even for an empty dataset.
        ds->ApplyUpdates(std::max(ds->RecordCount(), 1));
        // Errors gathered during the apply are turned into an exception, so both kinds of failure
        // share one handler. Just the first message is logged, and the whole apply counts as one
        // error however many rows were refused.
        if (!ds->LastApplyErrors().isEmpty())
            throw EServerError(ds->LastApplyErrors().first().Message);
    } catch (const std::exception& e) {
        Log(QStringLiteral("Fout bij doorsturen naar server van %s in %s: %s"), {listName, AProviderName, MessageOf(e)});
        ++FAantalFouten;
    }
    const TTaxonomieAfterImportAction action = importer->GetAfterImportAction();
    if (DoAfterImport && action != TTaxonomieAfterImportAction::aDoNothing)
        DoAfterImport(action, ImportStartedOn);
    // The importer stays registered for its key registry, whereas the dataset ends here. Clearing
    // the pointer first keeps later lookups from finding a dangling one.
    importer->FCDS = nullptr;
    ds.reset();
    FAantalFouten += importer->RecordsException;
}

TTaxonomieImporter* TTaxonomieImport::GetImporterFor(const QString& AName) const
{
    // QHash gives a null pointer for an unknown name, which is turned into an exception, so
    // callers can use the result without a test.
    TTaxonomieImporter* importer = FImporters.value(AName.toLower());
    if (!importer)
        throw TaxonomieImportException(Format(QStringLiteral("Geen importer geregistreerd voor \"%s\""), {AName}));
    return importer;
}

// ---------------------------------------------------------------------------
// TTaxonomieImporter

TTaxonomieImporter::TTaxonomieImporter(TTaxonomieImport* AOwner) : FImporter(AOwner) {}

TTaxonomieImporter::~TTaxonomieImporter() = default;

// Decided by descent from THistImporter, not by a flag. It settles the registered name, the logged
// name and which branch ImportHistoryObject takes.
bool TTaxonomieImporter::IsHistoryImporter() const
{
    return dynamic_cast<const THistImporter*>(this) != nullptr;
}

void TTaxonomieImporter::Log(const QString& Fmt, const QList<FormatArg>& params) const
{
    if (LogFunction)
        LogFunction(Fmt, params);
}

void TTaxonomieImporter::InitStep(const QString& AText, int ACount)
{
    Log(QStringLiteral("Start import van %s: %d record(s)"), {AText, ACount});
    // The count passed is the highest step, because ExecImport steps from zero: five items give a
    // maximum of 4 and steps 0 to 4.
    if (InitFunction)
        InitFunction(Format(QStringLiteral("%d/59  Behandelen van %s"), {Volgorde, AText}), ACount - 1);
}

void TTaxonomieImporter::Step(int AStep)
{
    if (StepFunction)
        StepFunction(AStep);
}

QString TTaxonomieImporter::ComposeListLogName(const QString& AListName) const
{
    return IsHistoryImporter() ? AListName + QStringLiteral("HistorischeGegevens") : AListName;
}

// Finds the key through the item's published property, so item classes need no common key
// interface. Returns null when there is no item, no such object property or a value of another
// type; AddToSleutels then registers nothing.
TSleutel* TTaxonomieImporter::GetSleutelObject()
{
    if (!FTaxonomieObject)
        return nullptr;
    const TPropInfo* prop = FTaxonomieObject->ClassInfo().FindProperty(QStringLiteral("Sleutel"));
    if (!prop || prop->Kind != TPropKind::Object || !prop->ObjectGetter)
        return nullptr;
    TPersistent* value = prop->ObjectGetter(*FTaxonomieObject);
    return dynamic_cast<TSleutel*>(value);
}

void TTaxonomieImporter::ExecImport(TTaxonomieList* AList, TImportDataset* ADataset)
{
    FCurrentList = AList;
    FCDS = ADataset;
    FCurrentListName = ListName(AList);
    // Logs from a destructor, so the totals also appear when a structural error breaks off the
    // loop.
    struct TFinalLog
    {
        TTaxonomieImporter* Self;
        ~TFinalLog()
        {
            Self->Log(QStringLiteral("%d nieuwe records gemaakt, %d records aangepast en %d records met fouten"),
                      {Self->RecordsInserted, Self->RecordsPosted + Self->RecordsException - Self->RecordsInserted,
                       Self->RecordsException});
        }
    } finalLog{this};
    InitStep(ComposeListLogName(FCurrentListName), AList->Count());
    SetupImporter();
    // Lists named in FHistoryImports take the history path with an ordinary importer, which
    // locates rows by key and date; a THistImporter locates them through LocateWithoutSleutel.
    const bool history = FHistoryImports.contains(FCurrentListName) || IsHistoryImporter();
    for (int i = 0; i < AList->Count(); ++i) {
        Step(i);
        if (history)
            ImportHistoryObject(AList->GetItem(i));
        else
            ImportObject(AList->GetItem(i));
    }
}

TField* TTaxonomieImporter::Field(const QString& AName) const
{
    return FCDS->FieldByName(AName);
}

// Drops an existing pair of the same field first, ignoring case, so setting a key again replaces
// it. This matters for history versions, which share one list of pairs.
void TTaxonomieImporter::SetSleutelField(const QString& AField, const QString& AValue)
{
    for (int i = 0; i < FQumoFieldsSleutel.size(); ++i) {
        if (SplitNameValue(FQumoFieldsSleutel.at(i)).first.compare(AField, Qt::CaseInsensitive) == 0) {
            FQumoFieldsSleutel.removeAt(i);
            break;
        }
    }
    if (!AValue.isEmpty())
        FQumoFieldsSleutel.append(AField + QLatin1Char('=') + AValue);
}

// Leaves the cursor on the row found, which is what EditRow then opens. With no pairs every row
// would match, so callers test for an empty list first.
bool TTaxonomieImporter::LocateSleutel(const std::function<bool()>& AExtra)
{
    // Fields are resolved once before the scan, so an unknown field name shows up at once and the
    // loop compares plain strings.
    QList<std::pair<TField*, QString>> pairs;
    for (const QString& pair : std::as_const(FQumoFieldsSleutel)) {
        const auto [name, value] = SplitNameValue(pair);
        pairs.append({Field(name), value});
    }
    for (FCDS->First(); !FCDS->Eof(); FCDS->Next()) {
        bool match = true;
        for (const auto& [field, value] : std::as_const(pairs)) {
            if (field->AsString() != value) {
                match = false;
                break;
            }
        }
        if (match && (!AExtra || AExtra()))
            return true;
    }
    return false;
}

void TTaxonomieImporter::GetFilterFromSleutel()
{
    FillSleutelFields();
}

void TTaxonomieImporter::GetHistorischeFilterFromSleutel()
{
    // The history date also fills the key pairs.
    GetHistoryDate();
}

// Append fires the stamp handler, so the id is set before the key values. FDoPost starts true,
// which means a new row is posted even if no setter finds a difference.
void TTaxonomieImporter::InsertRow(bool AWriteSleutel)
{
    FCDS->Append();
    ++RecordsInserted;
    FDoPost = true;
    if (AWriteSleutel) {
        for (const QString& pair : std::as_const(FQumoFieldsSleutel)) {
            const auto [name, value] = SplitNameValue(pair);
            Field(name)->SetAsString(value);
        }
    }
}

void TTaxonomieImporter::EditRow()
{
    FCDS->Edit();
    // Starts false, so the row is posted only if ImportFields or ImportHistoryFields really
    // changes something.
    FDoPost = false;
    ++RecordsUpdated;
}

// A missing item or one of another class throws outside the try block and so ends the list;
// whatever goes wrong after that costs just this item.
void TTaxonomieImporter::ImportObject(TTaxonomieObject* AObject)
{
    FQumoFieldsSleutel.clear();
    FSleutelObject = nullptr;
    FTaxonomieObject = AObject;
    if (!AObject)
        throw TaxonomieImportException(Format(QStringLiteral("%s: ImportObject:  need object"), {ClassName()}));
    if (&AObject->ClassInfo() != &TaxonomieObjectClass())
        throw TaxonomieImportException(
            Format(QStringLiteral("Importobject: Taxonomieobject klasse %s <> verwachte klasse %s"),
                   {AObject->ClassName(), TaxonomieObjectClass().ClassName()}));
    try {
        // NeedImport runs before the key is read, so it can rely on FTaxonomieObject but finds
        // FSleutelObject null. A skipped item gets no entry in the key registry.
        if (!NeedImport())
            return;
        FSleutelObject = GetSleutelObject();
        GetFilterFromSleutel();
        bool found = false;
        if (KeylessRows())
            found = LocateWithoutSleutel();
        else if (FQumoFieldsSleutel.isEmpty())
            // Without any key value every row would match: refuse the item
            // rather than overwrite an unrelated row.
            throw EQumoError(Format(QStringLiteral("Item zonder sleutelwaarden in lijst %s overgeslagen"),
                                    {FCurrentListName}));
        else
            found = LocateSleutel();
        if (found)
            EditRow();
        else
            InsertRow(true);
        ImportFields();
        if (FDoPost) {
            FCDS->Post();
            ++RecordsPosted;
        } else {
            FCDS->Cancel();
        }
        // Runs after a cancel too: an unchanged row still has an id that later lists need. An item
        // that failed is not registered, so references to its key raise in GetQumoIDFromSleutel.
        AddToSleutels();
    } catch (const std::exception& e) {
        // The error may have come before Edit or Append, for example while filling the key, and
        // then there is nothing to cancel.
        if (FCDS->State() == TDataSetState::dsEdit || FCDS->State() == TDataSetState::dsInsert)
            FCDS->Cancel();
        ++RecordsException;
        Log(QStringLiteral("%s"), {MessageOf(e)});
    }
}

// Writes one row per version of the item. An item without a history list throws outside the try
// block and so ends the whole list.
void TTaxonomieImporter::ImportHistoryObject(TTaxonomieObject* AObject)
{
    FQumoFieldsSleutel.clear();
    FTaxonomieObject = AObject;
    FSleutelObject = GetSleutelObject();
    TTaxonomieParentedList* versions = AObject ? AObject->HistoryList() : nullptr;
    if (!versions)
        throw TaxonomieImportException(QStringLiteral("Geen historische gegevens gevonden voor importHistory node"));
    // The try block surrounds the loop, so an error in one version also ends the handling of the
    // item's remaining versions and counts once.
    try {
        for (int i = 0; i < versions->Count(); ++i) {
            FCurrentHistoryObject = versions->GetItem(i);
            // Null for the last version, so importers must test it before use.
            FNextHistoryObject = i + 1 < versions->Count() ? versions->GetItem(i + 1) : nullptr;
            if (IsHistoryImporter()) {
                if (!NeedImport())
                    continue;
                if (LocateWithoutSleutel())
                    EditRow();
                else
                    InsertRow(false);
                ImportHistoryFields();
            } else {
                // Has to come before the test below, because it is this call that fills the key
                // pairs for the current version.
                GetHistorischeFilterFromSleutel();
                if (FQumoFieldsSleutel.isEmpty())
                    throw EQumoError(Format(QStringLiteral("Item zonder sleutelwaarden in lijst %s overgeslagen"),
                                            {FCurrentListName}));
                const QDate date = GetHistoryDate();
                TField* dateField = DAteKeyField.isEmpty() ? nullptr : Field(DAteKeyField);
                const bool found =
                    LocateSleutel([&] { return !dateField || dateField->AsDate() == date; });
                if (found)
                    EditRow();
                else
                    InsertRow(true);
                ImportHistoryFields();
            }
            // The state is tested as well, so an importer that has already posted or cancelled the
            // row itself causes no second Post or Cancel.
            if (FDoPost && (FCDS->State() == TDataSetState::dsEdit || FCDS->State() == TDataSetState::dsInsert)) {
                FCDS->Post();
                ++RecordsPosted;
            } else if (FCDS->State() == TDataSetState::dsEdit || FCDS->State() == TDataSetState::dsInsert) {
                FCDS->Cancel();
            }
            AddToSleutels();
        }
    } catch (const std::exception& e) {
        // Only the version being written is dropped: the rows of earlier
        // items of this list stay and reach the server.
        if (FCDS->State() == TDataSetState::dsEdit || FCDS->State() == TDataSetState::dsInsert)
            FCDS->Cancel();
        ++RecordsException;
        Log(QStringLiteral("%s"), {MessageOf(e)});
    }
    FCurrentHistoryObject = nullptr;
    FNextHistoryObject = nullptr;
}

// --- key registry

void TTaxonomieImporter::AddToSleutels()
{
    if (!FSleutelObject)
        return;
    const QString key = FSleutelObject->SleutelString();
    const QString id = Field(FCDS->IDField())->AsString();
    // With the multiple flag the ids under one key are joined without duplicates: 12 followed by
    // 15 gives "12,15". Without it the last id replaces the earlier one, so for history the last
    // version wins.
    if (FMultipleQumoIDsForSleutel && FSleutelIDs.contains(key)) {
        QStringList ids = FSleutelIDs.value(key).split(QLatin1Char(','), Qt::SkipEmptyParts);
        if (!ids.contains(id))
            ids.append(id);
        FSleutelIDs.insert(key, ids.join(QLatin1Char(',')));
    } else {
        FSleutelIDs.insert(key, id);
    }
}

// An unknown key raises, which makes the item that refers to it fail. An entry that is no single
// number, such as "12,15", gives -1.
int TTaxonomieImporter::GetQumoIDFromSleutel(const QString& ASleutel) const
{
    const auto it = FSleutelIDs.constFind(ASleutel);
    if (it == FSleutelIDs.constEnd())
        Qumoutils::RaiseQumoError(QStringLiteral("Sleutel %s niet gevonden in importer %s"),
                                  {ASleutel, ClassName().mid(1)});
    bool ok = false;
    const int id = it.value().toInt(&ok);
    return ok ? id : -1;
}

// Unlike the single lookup this does not raise: an unknown key gives an empty string.
QString TTaxonomieImporter::GetQumoIDSFromSleutel(const QString& ASleutel) const
{
    return FSleutelIDs.value(ASleutel);
}

// --- field setters

void TTaxonomieImporter::ClearField(const QString& AField)
{
    TField* f = Field(AField);
    if (!f->IsNull()) {
        f->Clear();
        FDoPost = true;
    }
}

void TTaxonomieImporter::SetStringField(const QString& AField, const QString& AValue)
{
    TField* f = Field(AField);
    QString value = AValue;
    if (f->DataType() == TFieldType::ftString && f->Size() > 0)
        value = value.left(f->Size());
    if (f->AsString() != value) {
        f->SetAsString(value);
        FDoPost = true;
    }
}

void TTaxonomieImporter::SetIntegerField(const QString& AField, int AValue, bool AForceZero)
{
    TField* f = Field(AField);
    // A null field may already read as 0, in which case it stays null. AForceZero makes the 0 an
    // explicit value.
    if (f->AsInteger() != AValue || (AValue == 0 && AForceZero && f->IsNull())) {
        f->SetAsInteger(AValue);
        FDoPost = true;
    }
}

void TTaxonomieImporter::SetdateField(const QString& AField, const QDate& AValue)
{
    TField* f = Field(AField);
    // An invalid date stands for no date and empties the field.
    if (!AValue.isValid()) {
        ClearField(AField);
        return;
    }
    if (f->IsNull() || f->AsDate() != AValue) {
        f->SetAsDate(AValue);
        FDoPost = true;
    }
}

void TTaxonomieImporter::SetFloatField(const QString& AField, double AValue)
{
    TField* f = Field(AField);
    // Null is tested separately, so 0.0 is written into an empty field without needing a flag as
    // SetIntegerField does.
    if (f->IsNull() || f->AsFloat() != AValue) {
        f->SetAsFloat(AValue);
        FDoPost = true;
    }
}

void TTaxonomieImporter::SetBooleanField(const QString& AField, bool AValue)
{
    TField* f = Field(AField);
    if (f->DataType() == TFieldType::ftBoolean) {
        if (f->IsNull() || f->AsBoolean() != AValue) {
            f->SetAsBoolean(AValue);
            FDoPost = true;
        }
        return;
    }
    // Columns that are not boolean hold the truth value as text, so comparison and storage both
    // use the form Boolchars gives.
    const QString text = Qumoutils::Boolchars(AValue);
    if (f->AsString() != text) {
        f->SetAsString(text);
        FDoPost = true;
    }
}

// A default of -1 means there is none. The default replaces an empty code, not an unknown one: an
// unknown code raises and the item fails. AImporter is used just for a non-empty code.
void TTaxonomieImporter::SetPointerField(const QString& AField, const QString& ACode, int ADefaultID,
                                         TTaxonomieImporter* AImporter)
{
    if (ACode.isEmpty() && ADefaultID == -1)
        ClearField(AField);
    else if (!ACode.isEmpty())
        SetIntegerField(AField, AImporter->GetQumoIDFromSleutel(ACode));
    else
        SetIntegerField(AField, ADefaultID);
}

void TTaxonomieImporter::SetPointerField(const QString& AField, const TCodeChild* ACode, int ADefaultID,
                                         TTaxonomieImporter* AImporter)
{
    SetPointerField(AField, ACode ? ACode->Code() : QString(), ADefaultID, AImporter);
}

QString TTaxonomieImporter::GetParamIDList(const QStringList& ACodes, TTaxonomieImporter* AImporter,
                                           bool AMultipleIDs) const
{
    QStringList ids;
    for (const QString& code : ACodes) {
        const QString id = AMultipleIDs ? AImporter->GetQumoIDSFromSleutel(code)
                                        : QString::number(AImporter->GetQumoIDFromSleutel(code));
        // Drops codes without a usable id. In multiple mode an unknown code disappears here, while
        // in single mode it has already raised in the lookup.
        if (!id.isEmpty() && id != QStringLiteral("-1"))
            ids.append(id);
    }
    return ids.join(QLatin1Char(','));
}

void TTaxonomieImporter::SetParamIDList(const QString& AField, const QStringList& ACodes, bool AMultipleIDs,
                                        TTaxonomieImporter* AImporter)
{
    const QString list = GetParamIDList(ACodes, AImporter, AMultipleIDs);
    if (list.isEmpty())
        ClearField(AField);
    else
        SetStringField(AField, list);
}

// A valid end date wins; otherwise AUseDefaultEnd chooses between the far end date of Einddatum
// and an empty field. An invalid start date empties the start field.
void TTaxonomieImporter::CopyAanvangsEinddatum(const QString& AStartField, const QString& AEndField,
                                               const QDate& AStart, const QDate& AEnd, bool AUseDefaultEnd)
{
    SetdateField(AStartField, AStart);
    if (AEnd.isValid())
        SetdateField(AEndField, AEnd);
    else if (AUseDefaultEnd)
        SetdateField(AEndField, Einddatum());
    else
        ClearField(AEndField);
}

// Returns the id of the first row whose key field equals the value, or -1, which SetPointerField
// takes as no default. Each call opens and scans a dataset of its own, so call it once per list
// rather than per item.
int TTaxonomieImporter::GetDefaultValues(const QString& AProvider, const QString& ATypeCode,
                                         const QString& AKeyField, const QString& AKeyValue, const QString& APrefix)
{
    std::unique_ptr<TImportDataset> ds = FImporter->CreateDataset(
        AProvider, APrefix, ATypeCode.isEmpty() ? QString() : QStringLiteral("Type=") + ATypeCode);
    ds->Open();
    for (ds->First(); !ds->Eof(); ds->Next()) {
        if (ds->FieldByName(AKeyField)->AsString() == AKeyValue)
            return ds->FieldByName(ds->IDField())->AsInteger();
    }
    return -1;
}

// Pads on the left and does not shorten: "7" with length 3 and fill "0" becomes "007", while
// "1234" stays as it is.
QString TTaxonomieImporter::MakeLength(const QString& AValue, int ALength, QChar AFill)
{
    return AValue.size() >= ALength ? AValue : QString(ALength - AValue.size(), AFill) + AValue;
}

std::pair<QString, QString> TTaxonomieImporter::SplitNameValue(const QString& AText)
{
    // Splits at the first equals sign, so a value may contain others: "Code=A=B" gives "Code" and
    // "A=B". Text without one is a name with an empty value.
    const int pos = int(AText.indexOf(QLatin1Char('=')));
    if (pos < 0)
        return {AText, QString()};
    return {AText.left(pos), AText.mid(pos + 1)};
}

TTaxonomieImporter* TTaxonomieImporter::DoFindImporter(const QString& AName) const
{
    if (!OnFindImporter)
        throw TaxonomieImportException(QStringLiteral("Geen Find importer event toegekend"));
    return OnFindImporter(AName);
}
