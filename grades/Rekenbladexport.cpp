/*
 * Writes the calculated texts and style numbers of a sheet into a dataset, following a stored
 * definition of which columns or cells go to which numbered field. The definitions load from and
 * save to a versioned stream, and their entries must be bound to the sheet's columns and rows with
 * BindCells before field definitions are made. One family of exporters writes a record per sheet
 * row, for one pupil or a list of them; the other writes a record per pupil between two header
 * records and a summary. Both open the dataset, bind its fields, select the pupil on the sheet's
 * Punten and then fill records through the shared ExportCell. VOLGORDE numbers the records of one
 * run across pupils.
 */
#include "Rekenbladexport.h"

#include "Blobstream.h"
#include "Rapporten.h"

#include "comn/Idlist.h"
#include "db/Db.h"
#include "rtl/Format.h"


namespace {

// Column and row position of a header or unbound value.
constexpr int NoStyle = Rekenblad::DefaultStyleIndex;
// The style of the header records.
constexpr int HeaderStyle = 4;

[[noreturn]] void RaiseMap(const QString& format, std::initializer_list<Sysutils::FormatArg> args)
{
    throw ERapporten(Sysutils::Format(format, args));
}

// Field numbers start at 1 while the lists start at 0, so callers pass i + 1: the first entry owns
// KOLOM1 and STIJL1.
QString Numbered(const char* name, int number)
{
    return QString::fromLatin1(name) + QString::number(number);
}

} // namespace

// ====================================================================== map items

TExportCol::TExportCol() = default;
TExportCol::~TExportCol() = default;

// Copies index, ID and code beside the item itself, so the entry can still be saved after the
// reference is gone. Null resets the entry to unbound, with index -1.
void TExportCol::AssignCol(TColInfoItem* value)
{
    FCol = value;
    FColIndex = value ? value->Index() : -1;
    FColID = value ? value->ID() : -1;
    FColCode = value ? value->Code() : QString();
}

// A stored index takes precedence; the code is consulted only when there is no index. An entry
// that matches nothing ends with a null FCol, which AddValueFieldDefs and ExportHeader accept.
void TExportCol::BindCol(const TColInfo& colInfo)
{
    FCol = nullptr;
    if (FColIndex >= 0) {
        FCol = colInfo.Items(FColIndex);
    } else if (!FColCode.isEmpty()) {
        const int i = colInfo.IndexOfCode(FColCode);
        if (i >= 0)
            FCol = colInfo.Items(i);
    }
}

// Leaves the entry unbound: the stream holds just index, ID and code, and BindCol must find the
// item afterwards.
void TExportCol::LoadFromStream(QIODevice& stream, int version)
{
    Q_UNUSED(version);
    FCol = nullptr;
    FColIndex = ReadInteger(stream);
    // A negative index stands alone in the stream. Reading an ID or code after it would consume
    // the data of the next entry.
    if (FColIndex >= 0) {
        FColID = ReadInteger(stream);
        FColCode = ReadString(stream);
    } else {
        FColIndex = -1;
        FColID = -1;
        FColCode.clear();
    }
}

// Writes index, ID and code, or a lone -1 for an entry without a column; LoadFromStream relies on
// that exact shape. A bound item supplies its current values, which may differ from those loaded.
void TExportCol::SaveToStream(QIODevice& stream) const
{
    // A map loaded but never bound keeps what it had stored.
    if (FCol && FCol->Index() >= 0) {
        WriteInteger(stream, FCol->Index());
        WriteInteger(stream, FCol->ID());
        WriteString(stream, FCol->Code());
    } else if (FColIndex >= 0) {
        WriteInteger(stream, FColIndex);
        WriteInteger(stream, FColID);
        WriteString(stream, FColCode);
    } else {
        WriteInteger(stream, -1);
    }
}

TExportCell::TExportCell() = default;
TExportCell::~TExportCell() = default;

void TExportCell::AssignRow(TRowInfoItem* value)
{
    FRow = value;
    FRowIndex = value ? value->Index() : -1;
    FRowID = value ? value->ID() : -1;
    FRowCode = value ? value->Code() : QString();
}

// Same precedence as BindCol, applied to the row half of the cell.
void TExportCell::BindRow(const TRowInfo& rowInfo)
{
    FRow = nullptr;
    if (FRowIndex >= 0) {
        FRow = rowInfo.Items(FRowIndex);
    } else if (!FRowCode.isEmpty()) {
        const int i = rowInfo.IndexOfCode(FRowCode);
        if (i >= 0)
            FRow = rowInfo.Items(i);
    }
}

// The column half comes first in the stream, then the row half in the same form, matching
// SaveToStream. Either half may be a lone -1 independently of the other.
void TExportCell::LoadFromStream(QIODevice& stream, int version)
{
    TExportCol::LoadFromStream(stream, version);
    FRow = nullptr;
    FRowIndex = ReadInteger(stream);
    if (FRowIndex >= 0) {
        FRowID = ReadInteger(stream);
        FRowCode = ReadString(stream);
    } else {
        FRowIndex = -1;
        FRowID = -1;
        FRowCode.clear();
    }
}

void TExportCell::SaveToStream(QIODevice& stream) const
{
    TExportCol::SaveToStream(stream);
    if (FRow && FRow->Index() >= 0) {
        WriteInteger(stream, FRow->Index());
        WriteInteger(stream, FRow->ID());
        WriteString(stream, FRow->Code());
    } else if (FRowIndex >= 0) {
        WriteInteger(stream, FRowIndex);
        WriteInteger(stream, FRowID);
        WriteString(stream, FRowCode);
    } else {
        WriteInteger(stream, -1);
    }
}

// ====================================================================== maps

TBaseRekenBladExportOptions::TBaseRekenBladExportOptions() = default;
TBaseRekenBladExportOptions::~TBaseRekenBladExportOptions() = default;

// Setting the value it already has keeps the present styles. A real change creates an empty set or
// discards the existing one.
void TBaseRekenBladExportOptions::SetAlternateStyles(bool value)
{
    if (value == AlternateStyles())
        return;
    if (value)
        FStyles = std::make_unique<TStyleDefs>();
    else
        FStyles.reset();
}

// The version is checked before anything else is read, because it decides which fields follow.
// Zero, negative and newer versions raise ERapporten and leave the options as they were.
void TBaseRekenBladExportOptions::LoadFromStream(QIODevice& stream)
{
    const qint32 version = Rekenblad::ReadInteger(stream);
    if (version < 1 || version > StreamVersion)
        RaiseMap(QStringLiteral("Ongeldige versie van de exportdefinitie: %d"), {version});
    DoLoadFromStream(stream, version);
}

void TBaseRekenBladExportOptions::DoLoadFromStream(QIODevice& stream, int version)
{
    FApplyFormatting = Rekenblad::ReadBoolean(stream);
    const bool alternate = Rekenblad::ReadBoolean(stream);
    // Switching off first discards styles from an earlier load. Otherwise SetAlternateStyles(true)
    // would return early and the stream would be read into the old set.
    SetAlternateStyles(false);
    if (alternate) {
        SetAlternateStyles(true);
        FStyles->LoadFromStream(stream);
    }
    // Version 1 streams have no such flag, so it must not be read from them: the following bytes
    // already belong to the derived options. Shortages then count as applied.
    FApplyTekorten = version >= 2 ? Rekenblad::ReadBoolean(stream) : true;
}

// Writes the current StreamVersion whatever version was loaded, so saving an old definition
// upgrades it. Fields must keep the order in which DoLoadFromStream reads them.
void TBaseRekenBladExportOptions::SaveToStream(QIODevice& stream) const
{
    Rekenblad::WriteInteger(stream, StreamVersion);
    Rekenblad::WriteBoolean(stream, FApplyFormatting);
    Rekenblad::WriteBoolean(stream, AlternateStyles());
    if (FStyles)
        FStyles->SaveToStream(stream);
    Rekenblad::WriteBoolean(stream, FApplyTekorten);
}

// An empty field leaves the options at their present values, so a reused object keeps what it held
// before.
void TBaseRekenBladExportOptions::LoadFromBlobField(const TField& field)
{
    QByteArray bytes = field.AsBytes();
    if (bytes.isEmpty())
        return;
    Blobstream::Read(bytes, [&](QIODevice& stream) { LoadFromStream(stream); });
}

void TBaseRekenBladExportOptions::SaveToBlobField(TField& field) const
{
    const QByteArray bytes = Blobstream::Write([&](QIODevice& stream) { SaveToStream(stream); });
    field.SetAsBytes(bytes);
}

TRekenBladExportOptions::TRekenBladExportOptions() = default;
TRekenBladExportOptions::~TRekenBladExportOptions() = default;

// The base part has to be read first, since derived fields follow it directly in the stream with
// no marker between them.
void TRekenBladExportOptions::DoLoadFromStream(QIODevice& stream, int version)
{
    TBaseRekenBladExportOptions::DoLoadFromStream(stream, version);
    // Only the low eight bits are kept, so a stored 259 (0x103) is taken as 3.
    FRowTypes = Rekenblad::IntToRowTypes(quint8(Rekenblad::ReadInteger(stream) & 0xFF));
    FRowIDs.SetAsString(Rekenblad::ReadString(stream));
    FExportCols.LoadFromStream(stream);
}

void TRekenBladExportOptions::SaveToStream(QIODevice& stream) const
{
    TBaseRekenBladExportOptions::SaveToStream(stream);
    Rekenblad::WriteInteger(stream, Rekenblad::RowTypesToInt(FRowTypes));
    Rekenblad::WriteString(stream, FRowIDs.GetAsString());
    FExportCols.SaveToStream(stream);
}

TOverzichtRekenBladExportOptions::TOverzichtRekenBladExportOptions() = default;
TOverzichtRekenBladExportOptions::~TOverzichtRekenBladExportOptions() = default;

// Two cell lists follow the base part, export cells before summary cells. Swapping them here or in
// SaveToStream alone would exchange their roles without an error.
void TOverzichtRekenBladExportOptions::DoLoadFromStream(QIODevice& stream, int version)
{
    TBaseRekenBladExportOptions::DoLoadFromStream(stream, version);
    FExportCells.LoadFromStream(stream);
    FSummaryCells.LoadFromStream(stream);
}

void TOverzichtRekenBladExportOptions::SaveToStream(QIODevice& stream) const
{
    TBaseRekenBladExportOptions::SaveToStream(stream);
    FExportCells.SaveToStream(stream);
    FSummaryCells.SaveToStream(stream);
}

// ====================================================================== teachers

TPersoneelMap::TPersoneelMap() = default;

// Empties the list of plain pointers before FData, which owns the objects, is destroyed.
TPersoneelMap::~TPersoneelMap()
{
    TIDList::Clear();
}

// Stores its own copy in FData and puts a plain pointer to it in the list. For an ID already
// present the pointer is replaced, while the earlier copy stays in FData until Clear, so pointers
// handed out before remain valid until then.
TPersoneelData* TPersoneelMap::AddMap(int mnID, const TPersoneelData& data)
{
    // Holding each copy through a unique_ptr keeps its address stable when the vector grows.
    FData.push_back(std::make_unique<TPersoneelData>(data));
    TPersoneelData* copy = FData.back().get();
    const int i = IndexOf(mnID);
    if (i >= 0)
        SetObject(i, copy);
    else
        AddObject(mnID, copy);
    return copy;
}

// Returns null for an unknown ID. The pointer belongs to the map and ends with Clear or the map
// itself.
TPersoneelData* TPersoneelMap::GetPersoneelData(int mnID) const
{
    const int i = IndexOf(mnID);
    return i >= 0 ? static_cast<TPersoneelData*>(GetObject(i)) : nullptr;
}

// The list goes first, so that it holds no pointers to freed objects.
void TPersoneelMap::Clear()
{
    TIDList::Clear();
    FData.clear();
}

// ====================================================================== base exporter

TBaseRekenBladExport::TBaseRekenBladExport(TComponent* owner) : TComponent(owner) {}

TBaseRekenBladExport::~TBaseRekenBladExport() = default;

TRekenBlad& TBaseRekenBladExport::Blad() const
{
    if (!FRekenblad)
        throw ERapporten(QStringLiteral("Interne fout: er is geen rekenblad om te exporteren."));
    return *FRekenblad;
}

// The three ID fields are required and looked up with FieldByName. The name and class number
// fields may be missing; they are then null and the exporters test for that.
void TBaseRekenBladExport::BindSourceLeerlingFields()
{
    if (!FLeerlingen)
        throw ERapporten(QStringLiteral("Interne fout: er is geen leerlingenlijst om te exporteren."));
    FSrcLLID = FLeerlingen->FieldByName(QStringLiteral("LL_ID"));
    FSrcLBID = FLeerlingen->FieldByName(QStringLiteral("LB_ID"));
    FSrcIUID = FLeerlingen->FieldByName(QStringLiteral("IU_ID"));
    FSrcNaam = FLeerlingen->FindField(QStringLiteral("LL_NAAM"));
    FSrcVoornaam = FLeerlingen->FindField(QStringLiteral("LL_VOORNAAM"));
    FSrcKlasnummer = FLeerlingen->FindField(QStringLiteral("LB_KLASNUMMER"));
}

void TBaseRekenBladExport::InitFieldDefs(TFieldDefs& fieldDefs, bool opmerkingAsMemo)
{
    Q_UNUSED(opmerkingAsMemo);
    fieldDefs.Add(QStringLiteral("LL_ID"), TFieldType::ftInteger, 0, true);
    fieldDefs.Add(QStringLiteral("LB_ID"), TFieldType::ftInteger, 0, true);
    fieldDefs.Add(QStringLiteral("IU_ID"), TFieldType::ftInteger, 0, true);
    fieldDefs.Add(QStringLiteral("LIJNTYPE"), TFieldType::ftInteger, 0, true);
    fieldDefs.Add(QStringLiteral("VOLGORDE"), TFieldType::ftInteger, 0, true);
}

// The column type sets the field type, so entries must be bound first. An unbound entry gets a
// one-character field, a remark column a memo or 255 characters, other columns 30 characters.
void TBaseRekenBladExport::AddValueFieldDefs(TFieldDefs& fieldDefs, int number, const TColInfoItem* col,
                                             bool opmerkingAsMemo)
{
    const QString name = Numbered("KOLOM", number);
    if (!col)
        fieldDefs.Add(name, TFieldType::ftString, 1);
    else if (col->ColType() != ctOpmerking)
        fieldDefs.Add(name, TFieldType::ftString, 30);
    else if (opmerkingAsMemo)
        fieldDefs.Add(name, TFieldType::ftMemo);
    else
        fieldDefs.Add(name, TFieldType::ftString, 255);
    // The style number is a required field, which is why ExportCell writes one even for a cell
    // without a position.
    fieldDefs.Add(Numbered("STIJL", number), TFieldType::ftInteger, 0, true);
}

void TBaseRekenBladExport::BindFields(TDataSet& dataSet)
{
    FDataSet = &dataSet;
    FLLIDField = dataSet.FieldByName(QStringLiteral("LL_ID"));
    FLBIDField = dataSet.FieldByName(QStringLiteral("LB_ID"));
    FIUIDField = dataSet.FieldByName(QStringLiteral("IU_ID"));
    FLijnTypeField = dataSet.FieldByName(QStringLiteral("LIJNTYPE"));
    FVolgordeField = dataSet.FieldByName(QStringLiteral("VOLGORDE"));
}

// Binding waits until the dataset is open, and the counter restarts, so the first record of a run
// gets VOLGORDE 1. Call it once per run: a second call would start the numbering again.
void TBaseRekenBladExport::OpenDataSet(TDataSet& dataSet)
{
    if (!dataSet.Active())
        dataSet.Open();
    BindFields(dataSet);
    FVolgorde = 0;
}

// Rewinds the pupil list, so a run covers it from the start wherever its cursor stood.
void TBaseRekenBladExport::StartLeerlingen()
{
    if (!FLeerlingen)
        throw ERapporten(QStringLiteral("Interne fout: er is geen leerlingenlijst om te exporteren."));
    if (!FLeerlingen->Active())
        FLeerlingen->Open();
    FLeerlingen->First();
    BindSourceLeerlingFields();
}

// Copies the IDs of the list's current record. StartLeerlingen must have bound the source fields,
// and the list must have a record to read.
void TBaseRekenBladExport::TakeLeerlingIDs()
{
    FLLID = FSrcLLID->AsInteger();
    FLBID = FSrcLBID->AsInteger();
    FIUID = FSrcIUID->AsInteger();
}

// Must be called once per record, as each call advances VOLGORDE. The pupil IDs have to be set
// before it.
void TBaseRekenBladExport::SetStandardFields(int lijnType)
{
    ++FVolgorde;
    FLLIDField->SetAsInteger(FLLID);
    FLBIDField->SetAsInteger(FLBID);
    FIUIDField->SetAsInteger(FIUID);
    FLijnTypeField->SetAsInteger(lijnType);
    FVolgordeField->SetAsInteger(FVolgorde);
}

// A position of -1 in either direction skips the calculation and writes an empty text with the
// default style. Null fields are skipped, and the style is calculated only when there is a field
// to receive it.
void TBaseRekenBladExport::ExportCell(int colIndex, int rowIndex, bool applyTekorten, bool applyFormatting,
                                      TField* styleField, TField* dataField)
{
    QString text;
    int style = NoStyle;
    if (colIndex != -1 && rowIndex != -1) {
        text = Blad().CalcCellAsString(colIndex, rowIndex, applyFormatting, applyTekorten);
        if (styleField)
            style = Blad().CalcStyle(colIndex, rowIndex);
    }
    if (dataField)
        dataField->SetAsString(text);
    if (styleField)
        styleField->SetAsInteger(style);
}

// ====================================================================== per-row export

TRekenBladExport::TRekenBladExport(TComponent* owner)
    : TBaseRekenBladExport(owner)
    , FOptions(std::make_unique<TRekenBladExportOptions>())
{
}

TRekenBladExport::~TRekenBladExport() = default;

// Adds a KOLOM and STIJL pair for each export column, in list order, after the row and teacher
// fields. Changing the order of the columns therefore changes what each number means.
void TRekenBladExport::InitFieldDefs(TFieldDefs& fieldDefs, bool opmerkingAsMemo)
{
    TBaseRekenBladExport::InitFieldDefs(fieldDefs, opmerkingAsMemo);
    fieldDefs.Add(QStringLiteral("RIJ"), TFieldType::ftInteger, 0, true);
    fieldDefs.Add(QStringLiteral("VAK"), TFieldType::ftString, 128);
    fieldDefs.Add(QStringLiteral("VAKCODE"), TFieldType::ftString, 10);
    fieldDefs.Add(QStringLiteral("VAKID"), TFieldType::ftInteger);
    fieldDefs.Add(QStringLiteral("MA_ID"), TFieldType::ftInteger);
    fieldDefs.Add(QStringLiteral("MN_ID"), TFieldType::ftInteger);
    fieldDefs.Add(QStringLiteral("PS_ID"), TFieldType::ftInteger);
    fieldDefs.Add(QStringLiteral("PS_CODE"), TFieldType::ftString, 5);
    fieldDefs.Add(QStringLiteral("PS_NAAM"), TFieldType::ftString, 50);
    fieldDefs.Add(QStringLiteral("PS_VOORNAAM"), TFieldType::ftString, 50);
    const TExportCols& cols = FOptions->ExportCols();
    for (int i = 0; i < cols.Count(); ++i)
        AddValueFieldDefs(fieldDefs, i + 1, cols.Items(i)->Col(), opmerkingAsMemo);
}

// RIJ and the KOLOM fields must exist in the dataset. The fields found with FindField are
// optional, and ExportRow leaves out those that are null.
void TRekenBladExport::BindFields(TDataSet& dataSet)
{
    TBaseRekenBladExport::BindFields(dataSet);
    FRijField = dataSet.FieldByName(QStringLiteral("RIJ"));
    FVakField = dataSet.FindField(QStringLiteral("VAK"));
    FVakCodeField = dataSet.FindField(QStringLiteral("VAKCODE"));
    FVakIDField = dataSet.FindField(QStringLiteral("VAKID"));
    FMAIDField = dataSet.FindField(QStringLiteral("MA_ID"));
    FMNIDField = dataSet.FindField(QStringLiteral("MN_ID"));
    FPSIDField = dataSet.FindField(QStringLiteral("PS_ID"));
    FPSCodeField = dataSet.FindField(QStringLiteral("PS_CODE"));
    FPSNaamField = dataSet.FindField(QStringLiteral("PS_NAAM"));
    FPSVoornaamField = dataSet.FindField(QStringLiteral("PS_VOORNAAM"));
    const TExportCols& cols = FOptions->ExportCols();
    for (int i = 0; i < cols.Count(); ++i) {
        cols.Items(i)->SetDataField(dataSet.FieldByName(Numbered("KOLOM", i + 1)));
        cols.Items(i)->SetStyleField(dataSet.FindField(Numbered("STIJL", i + 1)));
    }
}

// Rows need no binding here, because ExportSheet walks the rows of the sheet itself.
void TRekenBladExport::BindCells(const TColInfo& colInfo, const TRowInfo& rowInfo)
{
    Q_UNUSED(rowInfo);
    const TExportCols& cols = FOptions->ExportCols();
    for (int i = 0; i < cols.Count(); ++i)
        cols.Items(i)->BindCol(colInfo);
}

// Exports the sheet for one pupil. It reads no pupil list, so the caller sets the pupil IDs
// beforehand.
void TRekenBladExport::ExportToDataset(TDataSet& dataSet)
{
    OpenDataSet(dataSet);
    ExportSheet(dataSet);
}

void TRekenBladExport::ExportCell(int rowIndex, TExportCol& col)
{
    ExportCell(col.ColIndex(), rowIndex, FOptions->ApplyTekorten(), FOptions->ApplyFormatting(), col.StyleField(),
               col.DataField());
}

// The row type must be selected, whatever the row list says. An empty row list adds no further
// restriction.
bool TRekenBladExport::AllowExportRow(int rowIndex) const
{
    const TRowType rowType = Blad().RowInfo().Items(rowIndex)->RowType();
    if (!FOptions->RowTypes().test(size_t(rowType)))
        return false;
    return FOptions->RowIDs().IsEmpty() || FOptions->RowIDs().IndexOf(rowIndex) >= 0;
}

void TRekenBladExport::ExportRow(int rowIndex)
{
    const TRowInfoItem* row = Blad().RowInfo().Items(rowIndex);
    FRijField->SetAsInteger(rowIndex);
    // In this export LIJNTYPE holds the row's own type, whereas the overview export uses 0 to 3
    // for its kinds of record.
    SetStandardFields(row->RowType());
    if (FVakField)
        FVakField->SetAsString(row->Omschrijving());
    if (FVakCodeField)
        FVakCodeField->SetAsString(row->Code());
    if (FVakIDField)
        FVakIDField->SetAsInteger(row->ID());
    // The -1 stands until a teacher is found below, so rows without one still carry a value.
    if (FPSIDField)
        FPSIDField->SetAsInteger(-1);
    int maID = row->ID();
    int mnID = -1;
    // For this row type the row's ID goes to MN_ID, and MA_ID comes from FVakIDMap, or is -1
    // without a map or entry. For other types the row's ID is MA_ID and MN_ID is -1. The same ID
    // looks up the teacher; without a map or match the name fields are left unset.
    if (row->RowType() == rtVakOnderdeel) {
        mnID = row->ID();
        maID = FVakIDMap ? FVakIDMap->GetValue(mnID, -1) : -1;
        if (const TPersoneelData* teacher = FPersoneelMap ? FPersoneelMap->GetPersoneelData(mnID) : nullptr) {
            if (FPSIDField)
                FPSIDField->SetAsInteger(teacher->ID);
            if (FPSCodeField)
                FPSCodeField->SetAsString(teacher->Code);
            if (FPSNaamField)
                FPSNaamField->SetAsString(teacher->Naam);
            if (FPSVoornaamField)
                FPSVoornaamField->SetAsString(teacher->Voornaam);
        }
    }
    if (FMAIDField)
        FMAIDField->SetAsInteger(maID);
    if (FMNIDField)
        FMNIDField->SetAsInteger(mnID);
    TExportCols& cols = FOptions->ExportCols();
    for (int i = 0; i < cols.Count(); ++i)
        ExportCell(rowIndex, *cols.Items(i));
}

// Selects the pupil on Punten before the first cell is calculated, then appends a record for each
// allowed row. Rows that are not allowed use no VOLGORDE number.
void TRekenBladExport::ExportSheet(TDataSet& dataSet)
{
    TRekenBlad& blad = Blad();
    blad.Punten()->SetCurrentLeerlingID(LLID());
    for (int r = 0; r < blad.RowCount(); ++r) {
        if (!AllowExportRow(r))
            continue;
        dataSet.Append();
        try {
            ExportRow(r);
            dataSet.Post();
        } catch (...) {
            dataSet.Cancel();
            throw;
        }
    }
}

TLeerlingRekenBladExport::~TLeerlingRekenBladExport() = default;

void TLeerlingRekenBladExport::InitFieldDefs(TFieldDefs& fieldDefs, bool opmerkingAsMemo)
{
    TRekenBladExport::InitFieldDefs(fieldDefs, opmerkingAsMemo);
    fieldDefs.Add(QStringLiteral("Klasnummer"), TFieldType::ftInteger);
    fieldDefs.Add(QStringLiteral("Naam"), TFieldType::ftString, 50);
    fieldDefs.Add(QStringLiteral("Voornaam"), TFieldType::ftString, 30);
}

void TLeerlingRekenBladExport::BindFields(TDataSet& dataSet)
{
    TRekenBladExport::BindFields(dataSet);
    FKlasnummerField = dataSet.FindField(QStringLiteral("Klasnummer"));
    FNaamField = dataSet.FindField(QStringLiteral("Naam"));
    FVoornaamField = dataSet.FindField(QStringLiteral("Voornaam"));
}

// Repeats the pupil's name on each row record. A value is copied only when both the source list
// and the target dataset have the field.
void TLeerlingRekenBladExport::ExportRow(int rowIndex)
{
    TRekenBladExport::ExportRow(rowIndex);
    if (FSrcNaam && FNaamField)
        FNaamField->SetAsString(FSrcNaam->AsString());
    if (FSrcVoornaam && FVoornaamField)
        FVoornaamField->SetAsString(FSrcVoornaam->AsString());
    // A null class number leaves the integer field unset instead of passing on a text made from
    // null.
    if (FSrcKlasnummer && FKlasnummerField && !FSrcKlasnummer->IsNull())
        FKlasnummerField->SetAsString(FSrcKlasnummer->AsString());
}

// The dataset is opened once for the whole list, so numbering continues across pupils: with three
// allowed rows each, the first pupil gets 1 to 3 and the second 4 to 6.
void TLeerlingRekenBladExport::ExportToDataset(TDataSet& dataSet)
{
    OpenDataSet(dataSet);
    StartLeerlingen();
    while (!Leerlingen()->Eof()) {
        ExportLeerling(dataSet);
        Leerlingen()->Next();
    }
}

// Takes the IDs first, since ExportSheet selects the pupil by the LL_ID stored here.
void TLeerlingRekenBladExport::ExportLeerling(TDataSet& dataSet)
{
    TakeLeerlingIDs();
    ExportSheet(dataSet);
}

// ====================================================================== overview export

TOverzichtRekenBladExport::TOverzichtRekenBladExport(TComponent* owner)
    : TBaseRekenBladExport(owner)
    , FOptions(std::make_unique<TOverzichtRekenBladExportOptions>())
{
}

TOverzichtRekenBladExport::~TOverzichtRekenBladExport() = default;

void TOverzichtRekenBladExport::InitFieldDefs(TFieldDefs& fieldDefs, bool opmerkingAsMemo)
{
    TBaseRekenBladExport::InitFieldDefs(fieldDefs, opmerkingAsMemo);
    fieldDefs.Add(QStringLiteral("Klasnummer"), TFieldType::ftInteger);
    fieldDefs.Add(QStringLiteral("Naam"), TFieldType::ftString, 50);
    fieldDefs.Add(QStringLiteral("Voornaam"), TFieldType::ftString, 30);
    const TExportCells& cells = FOptions->ExportCells();
    for (int i = 0; i < cells.Count(); ++i)
        AddValueFieldDefs(fieldDefs, i + 1, cells.Items(i)->Col(), opmerkingAsMemo);
}

// Export and summary cells share the numbered fields: the first cell of both lists writes KOLOM1
// and STIJL1, in different records.
void TOverzichtRekenBladExport::BindFields(TDataSet& dataSet)
{
    TBaseRekenBladExport::BindFields(dataSet);
    FKlasnummerField = dataSet.FindField(QStringLiteral("Klasnummer"));
    FNaamField = dataSet.FindField(QStringLiteral("Naam"));
    FVoornaamField = dataSet.FindField(QStringLiteral("Voornaam"));
    for (TExportCells* cells : {&FOptions->ExportCells(), &FOptions->SummaryCells()}) {
        for (int i = 0; i < cells->Count(); ++i) {
            cells->Items(i)->SetDataField(dataSet.FieldByName(Numbered("KOLOM", i + 1)));
            cells->Items(i)->SetStyleField(dataSet.FindField(Numbered("STIJL", i + 1)));
        }
    }
}

void TOverzichtRekenBladExport::BindCells(const TColInfo& colInfo, const TRowInfo& rowInfo)
{
    for (TExportCells* cells : {&FOptions->ExportCells(), &FOptions->SummaryCells()}) {
        for (int i = 0; i < cells->Count(); ++i) {
            cells->Items(i)->BindCol(colInfo);
            cells->Items(i)->BindRow(rowInfo);
        }
    }
}

// Writes the column codes for line type 0 and the row codes for line type 1, so the two records
// together name the cell behind each field. The IDs are -1 because no pupil belongs to them; an
// unbound cell gets an empty code but still the header style.
void TOverzichtRekenBladExport::ExportHeader(int lijnType)
{
    SetLLID(-1);
    SetLBID(-1);
    SetIUID(-1);
    FDataSet->Append();
    try {
        SetStandardFields(lijnType);
        const TExportCells& cells = FOptions->ExportCells();
        for (int i = 0; i < cells.Count(); ++i) {
            const TExportCell* cell = cells.Items(i);
            QString code;
            if (lijnType == 0 && cell->Col())
                code = cell->Col()->Code();
            else if (lijnType == 1 && cell->Row())
                code = cell->Row()->Code();
            if (cell->DataField())
                cell->DataField()->SetAsString(code);
            if (cell->StyleField())
                cell->StyleField()->SetAsInteger(HeaderStyle);
        }
        FDataSet->Post();
    } catch (...) {
        FDataSet->Cancel();
        throw;
    }
}

// Writes one record per pupil with line type 2. The IDs come first, because both the selection on
// Punten and the standard fields use them, and the selection must precede the cell calculations.
void TOverzichtRekenBladExport::ExportLeerling(TDataSet& dataSet)
{
    dataSet.Append();
    try {
        TakeLeerlingIDs();
        if (FSrcNaam && FNaamField)
            FNaamField->SetAsString(FSrcNaam->AsString());
        if (FSrcVoornaam && FVoornaamField)
            FVoornaamField->SetAsString(FSrcVoornaam->AsString());
        if (FSrcKlasnummer && FKlasnummerField)
            FKlasnummerField->SetAsString(FSrcKlasnummer->AsString());
        Blad().Punten()->SetCurrentLeerlingID(LLID());
        SetStandardFields(2);
        TExportCells& cells = FOptions->ExportCells();
        for (int i = 0; i < cells.Count(); ++i) {
            TExportCell* cell = cells.Items(i);
            ExportCell(cell->ColIndex(), cell->RowIndex(), FOptions->ApplyTekorten(), FOptions->ApplyFormatting(),
                       cell->StyleField(), cell->DataField());
        }
        dataSet.Post();
    } catch (...) {
        dataSet.Cancel();
        throw;
    }
}

// Selects no pupil itself, so its cells are calculated with the selection left by the last
// ExportLeerling. An empty pupil list has no record to take IDs from, hence the -1 values.
void TOverzichtRekenBladExport::ExportSummary()
{
    if (Leerlingen()->IsEmpty()) {
        SetLLID(-1);
        SetLBID(-1);
        SetIUID(-1);
    } else {
        TakeLeerlingIDs();
    }
    FDataSet->Append();
    try {
        SetStandardFields(3);
        TExportCells& summary = FOptions->SummaryCells();
        for (int i = 0; i < summary.Count(); ++i) {
            TExportCell* cell = summary.Items(i);
            ExportCell(cell->ColIndex(), cell->RowIndex(), FOptions->ApplyTekorten(), FOptions->ApplyFormatting(),
                       cell->StyleField(), cell->DataField());
        }
        // The numbered fields no summary cell writes hold what an unbound
        // cell writes, so the record meets the required style fields.
        const TExportCells& cells = FOptions->ExportCells();
        // With five export cells and two summary cells, i runs from 2 to 4 and fills the third to
        // fifth pairs, KOLOM3 to KOLOM5 with their styles.
        for (int i = summary.Count(); i < cells.Count(); ++i)
            ExportCell(-1, -1, false, false, cells.Items(i)->StyleField(), cells.Items(i)->DataField());
        FDataSet->Post();
    } catch (...) {
        FDataSet->Cancel();
        throw;
    }
}

// The order of the calls fixes VOLGORDE: headers get 1 and 2, pupils follow from 3, and the
// summary comes last. With 20 pupils the summary is number 23.
void TOverzichtRekenBladExport::ExportToDataset(TDataSet& dataSet)
{
    OpenDataSet(dataSet);
    ExportHeader(0);
    ExportHeader(1);
    StartLeerlingen();
    while (!Leerlingen()->Eof()) {
        ExportLeerling(dataSet);
        Leerlingen()->Next();
    }
    ExportSummary();
}
