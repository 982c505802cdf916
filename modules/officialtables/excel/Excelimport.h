#pragma once
// Copying the rows of one worksheet of an Excel workbook into a dataset,
// column by column after a column-to-field map.
//
//     TExcelImport import;
//     import.SetFileName(file);
//     import.SetWorkSheet(QStringLiteral("Concordantie HBO"));
//     import.SetDataset(CDSConcordantie);
//     import.FieldMap().AddMapItem(QStringLiteral("EMC_OFFEENHEID_FK"), 14, false);
//     import.SetStartAtRow(1);
//     import.Import();
//     // ImportCount(), AddCount(), EditCount(), ErrorCount(), Log()
//
// One map item may be the key ("Unique"): a row whose key cell is found in
// the key field (without regard to case) edits that row, else a row is
// added; without a key every row is added. With OnlyChangedRows a found row
// whose fields all equal their cells is skipped (and still counted as
// imported). An error in a row is logged, counted and the row cancelled;
// the next rows follow. Errors before the rows (file, dataset, sheet) end
// the import. The workbook is read with TXlsxWorkbook; widget-free.

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class TDataSet;
class TField;
class TXlsxWorkbook;
class TColFieldMapItems;

// One column mapped to one field.
class TColFieldMapItem
{
public:
    explicit TColFieldMapItem(TColFieldMapItems* collection = nullptr);

    int Column() const { return FColumn; }
    void SetColumn(int column) { FColumn = column; }
    const QString& FieldName() const { return FFieldName; }
    void SetFieldName(const QString& name) { FFieldName = name; }
    // Setting it clears it on every other item of the same collection.
    bool Unique() const { return FUnique; }
    void SetUnique(bool unique);
    // The bound dataset field (while importing).
    TField* Field() const { return FField; }
    void SetField(TField* field) { FField = field; }

    // May rewrite the cell's text before it is used as key or value.
    std::function<void(TColFieldMapItem& item, TField* field, QString& text)> OnGetCellValue;
    // When set, stores the value instead of the field's text.
    std::function<void(TColFieldMapItem& item, TField* field, const QString& text)> OnGetFieldValue;

    // Copies Unique, Column, FieldName and Field.
    void Assign(const TColFieldMapItem& source);

private:
    friend class TColFieldMapItems;
    TColFieldMapItems* FCollection = nullptr;
    int FColumn = 0;
    QString FFieldName;
    bool FUnique = false;
    TField* FField = nullptr;
};

class TColFieldMapItems
{
public:
    TColFieldMapItems();
    ~TColFieldMapItems();
    TColFieldMapItems(const TColFieldMapItems&) = delete;
    TColFieldMapItems& operator=(const TColFieldMapItems&) = delete;

    TColFieldMapItem* AddMapItem(const QString& fieldName, int column, bool unique);
    int Count() const { return int(FItems.size()); }
    TColFieldMapItem* Item(int index) const { return FItems.at(index).get(); }
    TColFieldMapItem* operator[](int index) const { return Item(index); }
    void Clear() { FItems.clear(); }

private:
    friend class TColFieldMapItem;
    void ClearUniqueExcept(const TColFieldMapItem* keep);
    std::vector<std::unique_ptr<TColFieldMapItem>> FItems;
};

enum class TRowKind { rkSkip, rkInsert, rkEdit };

class TExcelImport
{
public:
    TExcelImport();
    virtual ~TExcelImport();
    TExcelImport(const TExcelImport&) = delete;
    TExcelImport& operator=(const TExcelImport&) = delete;

    // Changing the file, the sheet or the dataset while busy raises
    // "Import in progress, invalid operation.".
    const QString& FileName() const { return FFileName; }
    void SetFileName(const QString& name);
    // Empty: the first sheet.
    const QString& WorkSheet() const { return FWorkSheet; }
    void SetWorkSheet(const QString& name);
    TDataSet* Dataset() const { return FDataset; }
    void SetDataset(TDataSet* dataset);
    TColFieldMapItems& FieldMap() { return FFieldMap; }
    bool OnlyChangedRows() const { return FOnlyChangedRows; }
    void SetOnlyChangedRows(bool value) { FOnlyChangedRows = value; }
    // The first worksheet row imported, counted from 0.
    int StartAtRow() const { return FStartAtRow; }
    void SetStartAtRow(int row) { FStartAtRow = row; }
    // Informational only.
    bool FirstLineContainsFieldNames() const { return FFirstLineContainsFieldNames; }
    void SetFirstLineContainsFieldNames(bool value) { FFirstLineContainsFieldNames = value; }

    std::function<void(TExcelImport& sender)> OnProgress;  // after every row
    std::function<void(TExcelImport& sender)> OnImportRow; // before every imported row

    bool Busy() const { return FBusy; }
    int CurrentRow() const { return FCurrentRow; }
    // The row count of the current sheet; 0 when none.
    int TotalRows() const;
    int CurrentSheet() const { return FCurrentSheet; }
    int ErrorCount() const { return FErrorCount; }
    int ImportCount() const { return FImportCount; }
    int AddCount() const { return FAddCount; }
    int EditCount() const { return FEditCount; }
    const QStringList& Log() const { return FLog; }

    void Import();

    // For derived importers: the id a look-up gives for a code; raises
    // ""<code>" is not a valid code for field <field>" when it gives -1.
    static qint64 GetIDFromCode(const QString& code, const QString& fieldName,
                                const std::function<qint64(const QString& code)>& lookup);

protected:
    virtual bool AllowRow();
    virtual TRowKind Newrow();
    virtual void DoImportRow();
    virtual void DoImport();
    virtual void BindFields();

    // The trimmed text of a cell of the current sheet in the current row.
    QString CellText(int column) const;
    // The cell of an item: trimmed and rewritten by its OnGetCellValue.
    QString ItemText(TColFieldMapItem& item) const;
    TColFieldMapItem* UniqueItem() const { return FUniqueItem; }

private:
    void CheckNotBusy() const;

    QString FFileName;
    QString FWorkSheet;
    TDataSet* FDataset = nullptr;
    TColFieldMapItems FFieldMap;
    bool FOnlyChangedRows = false;
    int FStartAtRow = 0;
    bool FFirstLineContainsFieldNames = true;
    bool FBusy = false;
    int FCurrentRow = 0;
    int FCurrentSheet = -1;
    int FErrorCount = 0;
    int FImportCount = 0;
    int FAddCount = 0;
    int FEditCount = 0;
    QStringList FLog;
    TColFieldMapItem* FUniqueItem = nullptr;
    std::unique_ptr<TXlsxWorkbook> FWorkbook;
};
