/*
 * Runs a worksheet through a dataset one row at a time. Import opens the workbook, finds the
 * sheet, binds the map and hands over to DoImport, which sets FCurrentRow and calls AllowRow and
 * DoImportRow; Newrow then decides between adding, editing and skipping. The cell readers take no
 * row argument: they rely on FWorkbook, FCurrentSheet and FCurrentRow, so they give cell text only
 * while Import runs. The steps are virtual, so a derived importer can replace one and keep the
 * rest.
 */
#include "Excelimport.h"

#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "files/Xlsx.h"
#include "rtl/Literal.h"
#include "rtl/Rtlerrors.h"

#include <QScopeGuard>

// --- TColFieldMapItem ------------------------------------------------------------

TColFieldMapItem::TColFieldMapItem(TColFieldMapItems* collection)
    : FCollection(collection)
{
}

void TColFieldMapItem::SetUnique(bool unique)
{
    FUnique = unique;
    // BindFields keeps a single key item, the last one flagged, so the flag is cleared on the
    // others here. An item without a collection has no others to clear.
    if (unique && FCollection)
        FCollection->ClearUniqueExcept(this);
}

void TColFieldMapItem::Assign(const TColFieldMapItem& source)
{
    // Goes through SetUnique so that a copied key flag also clears the target's own siblings; the
    // target keeps its collection and both callbacks.
    SetUnique(source.FUnique);
    FColumn = source.FColumn;
    FFieldName = source.FFieldName;
    FField = source.FField;
}

// --- TColFieldMapItems -----------------------------------------------------------

TColFieldMapItems::TColFieldMapItems() = default;
TColFieldMapItems::~TColFieldMapItems() = default;

TColFieldMapItem* TColFieldMapItems::AddMapItem(const QString& fieldName, int column, bool unique)
{
    // Items are held by pointer, so the returned address stays valid while the vector grows, until
    // Clear or destruction.
    FItems.push_back(std::make_unique<TColFieldMapItem>(this));
    TColFieldMapItem* item = FItems.back().get();
    item->SetFieldName(fieldName);
    item->SetColumn(column);
    item->SetUnique(unique);
    return item;
}

void TColFieldMapItems::ClearUniqueExcept(const TColFieldMapItem* keep)
{
    for (const auto& item : FItems)
        if (item.get() != keep)
            item->FUnique = false;
}

// --- TExcelImport ----------------------------------------------------------------

TExcelImport::TExcelImport() = default;
TExcelImport::~TExcelImport() = default;

void TExcelImport::CheckNotBusy() const
{
    if (FBusy)
        Qumoutils::RaiseQumoError(S("Import in progress, invalid operation."));
}

void TExcelImport::SetFileName(const QString& name)
{
    CheckNotBusy();
    FFileName = name;
}

void TExcelImport::SetWorkSheet(const QString& name)
{
    CheckNotBusy();
    FWorkSheet = name;
}

void TExcelImport::SetDataset(TDataSet* dataset)
{
    CheckNotBusy();
    FDataset = dataset;
}

int TExcelImport::TotalRows() const
{
    return FWorkbook && FCurrentSheet >= 0 ? FWorkbook->RowCount(FCurrentSheet) : 0;
}

qint64 TExcelImport::GetIDFromCode(const QString& code, const QString& fieldName,
                                   const std::function<qint64(const QString& code)>& lookup)
{
    // A missing look-up counts as a code not found. The two-argument arg() below fills both places
    // in one pass, so a code that contains "%2" is shown as it is.
    const qint64 id = lookup ? lookup(code) : -1;
    if (id == -1)
        Qumoutils::RaiseQumoError(S("\"%1\" is not a valid code for field %2").arg(code, fieldName));
    return id;
}

QString TExcelImport::CellText(int column) const
{
    if (!FWorkbook || FCurrentSheet < 0)
        return QString();
    return FWorkbook->CellText(FCurrentSheet, FCurrentRow, column).trimmed();
}

QString TExcelImport::ItemText(TColFieldMapItem& item) const
{
    QString text = CellText(item.Column());
    if (item.OnGetCellValue)
        item.OnGetCellValue(item, item.Field(), text);
    return text;
}

void TExcelImport::Import()
{
    if (FFileName.isEmpty())
        Qumoutils::RaiseQumoError(S("No filename set to import data from "));
    if (!FDataset)
        Qumoutils::RaiseQumoError(S("No dataset to import data to"));
    FBusy = true;
    FLog.clear();
    FErrorCount = FImportCount = FAddCount = FEditCount = 0;
    FUniqueItem = nullptr;
    // Runs on every exit, a raised error included, so the busy state ends with the import. The
    // counters and the log stay readable afterwards.
    const auto done = qScopeGuard([this] {
        FWorkbook.reset();
        FCurrentSheet = -1;
        FBusy = false;
    });
    FWorkbook = std::make_unique<TXlsxWorkbook>(FFileName);
    if (FWorkSheet.isEmpty()) {
        if (FWorkbook->SheetCount() == 0)
            Qumoutils::RaiseQumoError(S("Spreadsheet file does not contain any spreadsheets"));
        FCurrentSheet = 0;
    } else {
        FCurrentSheet = -1;
        // Searches from the last sheet down, so if two names differ in case alone the later sheet
        // is taken.
        for (int sheet = FWorkbook->SheetCount() - 1; sheet >= 0 && FCurrentSheet < 0; --sheet)
            if (FWorkbook->SheetName(sheet).compare(FWorkSheet, Qt::CaseInsensitive) == 0)
                FCurrentSheet = sheet;
        if (FCurrentSheet < 0)
            Qumoutils::RaiseQumoError(S("No such worksheet in spreadsheet: %1").arg(FWorkSheet));
    }
    BindFields();
    FDataset->DisableControls();
    const auto controls = qScopeGuard([this] { FDataset->EnableControls(); });
    DoImport();
}

void TExcelImport::BindFields()
{
    FUniqueItem = nullptr;
    for (int i = 0; i < FFieldMap.Count(); ++i) {
        TColFieldMapItem* item = FFieldMap[i];
        item->SetField(FDataset->FieldByName(item->FieldName()));
        if (item->Unique())
            FUniqueItem = item;
    }
}

bool TExcelImport::AllowRow()
{
    return true;
}

void TExcelImport::DoImport()
{
    const int last = FWorkbook->LastRow(FCurrentSheet);
    for (int row = FStartAtRow; row <= last; ++row) {
        FCurrentRow = row;
        // One bad row does not end the run: with rows 1 to 5 and an error in row 3, rows 4 and 5
        // are still handled. A thrown object that is no Exception does leave the loop.
        try {
            if (AllowRow()) {
                if (OnImportRow)
                    OnImportRow(*this);
                DoImportRow();
            }
        } catch (const Exception& e) {
            FLog << S("An error occurred when importing row %1: %2").arg(row).arg(e.Message());
            // DoImportRow cancels its own edit; this covers one left open by AllowRow, OnImportRow
            // or an override.
            if (FDataset->State() == TDataSetState::dsInsert || FDataset->State() == TDataSetState::dsEdit)
                FDataset->Cancel();
            ++FErrorCount;
        }
        if (OnProgress)
            OnProgress(*this);
    }
}

TRowKind TExcelImport::Newrow()
{
    if (!FUniqueItem)
        return TRowKind::rkInsert;
    const QString key = ItemText(*FUniqueItem);
    // A hit also moves the dataset to the found row, which the comparison below and the Edit in
    // DoImportRow work on.
    if (!FDataset->Locate(FUniqueItem->FieldName(), QVariant(key), loCaseInsensitive))
        return TRowKind::rkInsert;
    if (!FOnlyChangedRows)
        return TRowKind::rkEdit;
    for (int i = 0; i < FFieldMap.Count(); ++i) {
        TColFieldMapItem* item = FFieldMap[i];
        if (item->Field()->AsString() != ItemText(*item))
            return TRowKind::rkEdit;
    }
    return TRowKind::rkSkip;
}

void TExcelImport::DoImportRow()
{
    // Counted before the outcome is known: 10 rows of which 2 are skipped and 1 fails in Post give
    // 10 imported, 7 added or edited and 1 error.
    ++FImportCount;
    const TRowKind kind = Newrow();
    if (kind == TRowKind::rkSkip)
        return;
    try {
        if (kind == TRowKind::rkInsert)
            FDataset->Append();
        else
            FDataset->Edit();
        for (int i = 0; i < FFieldMap.Count(); ++i) {
            TColFieldMapItem* item = FFieldMap[i];
            const QString text = ItemText(*item);
            if (item->OnGetFieldValue)
                item->OnGetFieldValue(*item, item->Field(), text);
            else
                item->Field()->SetAsString(text);
        }
        FDataset->Post();
        if (kind == TRowKind::rkInsert)
            ++FAddCount;
        else
            ++FEditCount;
    } catch (...) {
        // Closes the half-filled row before the error goes on to DoImport, which logs and counts
        // it.
        if (FDataset->State() == TDataSetState::dsInsert || FDataset->State() == TDataSetState::dsEdit)
            FDataset->Cancel();
        throw;
    }
}
