#pragma once
// From a calculated grade spreadsheet (TRekenBlad) to the rows of the client
// dataset a report template prints. An export map, stored with a print
// model, says which cells go into which numbered dataset columns:
//
//   - the per-row export (TRekenBladExport; TLeerlingRekenBladExport for
//     every pupil of a list): one record per selected sheet row and pupil,
//     with the values of chosen sheet columns in "KOLOM1", "KOLOM2", ...;
//     the individual report card;
//   - the overview export (TOverzichtRekenBladExport): two header records
//     (the column codes and the row codes), one record per pupil with chosen
//     single cells, and a summary record; the class overview.
//
// The caller sets Rekenblad and Leerlingen (and for the per-row export
// VakIDMap and PersoneelMap), binds the map to the sheet with BindCells,
// defines the fields with InitFieldDefs, creates the dataset and calls
// ExportToDataset.
//
// Values are always read at the sheet positions stored in the map; binding
// only finds the sheet's descriptions (for field sizes and the header
// codes). An export column that names no sheet column exports empty text
// with style 3.
//
// Map stream (version 2): Int32 version, Boolean ApplyFormatting, Boolean
// AlternateStyles and then the style list, Boolean ApplyTekorten (from
// version 2; version 1 keeps it on), then the per-row map (Int32 with the
// row-type set in its low byte, the row positions as an id-list text, the
// column collection) or the overview map (the cell collection and the
// summary-cell collection). An item is its column's position, followed by
// the column's id and code only when it names one (-1 alone when not); a
// cell adds the same for its row.

#include "reportbase_export.h"

#include "Rekenblad.h"

#include "classes/Classes.h"
#include "comn/Idlist.h"
#include "comn/Streamcoll.h"

#include <QString>

#include <memory>
#include <vector>

class QIODevice;
class TDataSet;
class TField;
class TFieldDefs;
class TIDMapList;

// ------------------------------------------------------------------ map items

class REPORTBASE_EXPORT TExportCol : public TStreamCollectionItem
{
public:
    TExportCol();
    ~TExportCol() override;

    // The sheet column's position in the sheet's column list; -1: none.
    int ColIndex() const { return FColIndex; }
    void SetColIndex(int value) { FColIndex = value; }
    // The id and code the column had when the map was saved.
    int ColID() const { return FColID; }
    void SetColID(int value) { FColID = value; }
    const QString& ColCode() const { return FColCode; }
    void SetColCode(const QString& value) { FColCode = value; }

    // The bound sheet column (BindCells), nullptr when none.
    TColInfoItem* Col() const { return FCol; }
    void SetCol(TColInfoItem* value) { FCol = value; }
    // The editor's choice: binds the column and records its position, id
    // and code (nullptr: none).
    void AssignCol(TColInfoItem* value);

    // The destination fields (BindFields).
    TField* DataField() const { return FDataField; }
    void SetDataField(TField* value) { FDataField = value; }
    TField* StyleField() const { return FStyleField; }
    void SetStyleField(TField* value) { FStyleField = value; }

    // Position from the stored position, else by the stored code; a stored
    // position beyond the list raises the list's index error.
    void BindCol(const TColInfo& colInfo);

    void LoadFromStream(QIODevice& stream, int version) override;
    void SaveToStream(QIODevice& stream) const override;

private:
    int FColIndex = -1;
    int FColID = -1;
    QString FColCode;
    TColInfoItem* FCol = nullptr;
    TField* FDataField = nullptr;
    TField* FStyleField = nullptr;
};

class REPORTBASE_EXPORT TExportCell : public TExportCol
{
public:
    TExportCell();
    ~TExportCell() override;

    int RowIndex() const { return FRowIndex; }
    void SetRowIndex(int value) { FRowIndex = value; }
    int RowID() const { return FRowID; }
    void SetRowID(int value) { FRowID = value; }
    const QString& RowCode() const { return FRowCode; }
    void SetRowCode(const QString& value) { FRowCode = value; }

    TRowInfoItem* Row() const { return FRow; }
    void SetRow(TRowInfoItem* value) { FRow = value; }
    void AssignRow(TRowInfoItem* value);

    void BindRow(const TRowInfo& rowInfo);

    void LoadFromStream(QIODevice& stream, int version) override;
    void SaveToStream(QIODevice& stream) const override;

private:
    int FRowIndex = -1;
    int FRowID = -1;
    QString FRowCode;
    TRowInfoItem* FRow = nullptr;
};

class REPORTBASE_EXPORT TExportCols : public TStreamCollectionOf<TExportCol>
{
public:
    static constexpr int StreamVersion = 2;
    int CurrentVersion() const override { return StreamVersion; }
    int CurrentStreamVersion() const { return CurrentVersion(); }

protected:
    qint64 MinItemStreamSize() const override { return 4; }
};

class REPORTBASE_EXPORT TExportCells : public TStreamCollectionOf<TExportCell>
{
public:
    static constexpr int StreamVersion = 2;
    int CurrentVersion() const override { return StreamVersion; }
    int CurrentStreamVersion() const { return CurrentVersion(); }

protected:
    qint64 MinItemStreamSize() const override { return 8; }
};

// ------------------------------------------------------------------ maps

class REPORTBASE_EXPORT TBaseRekenBladExportOptions : public TPersistent
{
public:
    static constexpr int StreamVersion = 2;

    TBaseRekenBladExportOptions();
    ~TBaseRekenBladExportOptions() override;

    // Write values with the points model's text formatting (maximum,
    // deliberation indicator, shortage as text).
    bool ApplyFormatting() const { return FApplyFormatting; }
    void SetApplyFormatting(bool value) { FApplyFormatting = value; }
    bool ApplyTekorten() const { return FApplyTekorten; }
    void SetApplyTekorten(bool value) { FApplyTekorten = value; }
    // The map's own style list exists only while this is on: switching it
    // on makes an empty list, switching it off frees it.
    bool AlternateStyles() const { return FStyles != nullptr; }
    void SetAlternateStyles(bool value);
    // nullptr without AlternateStyles.
    TStyleDefs* Styles() const { return FStyles.get(); }

    // Reads the version, refuses one it does not know (ERapporten), then
    // DoLoadFromStream.
    void LoadFromStream(QIODevice& stream);
    virtual void SaveToStream(QIODevice& stream) const;
    // The blob holds the stream as it is; an empty blob leaves the map as it
    // is.
    void LoadFromBlobField(const TField& field);
    void SaveToBlobField(TField& field) const;

protected:
    virtual void DoLoadFromStream(QIODevice& stream, int version);

private:
    bool FApplyFormatting = true;
    bool FApplyTekorten = true;
    std::unique_ptr<TStyleDefs> FStyles;
};

class REPORTBASE_EXPORT TRekenBladExportOptions : public TBaseRekenBladExportOptions
{
public:
    TRekenBladExportOptions();
    ~TRekenBladExportOptions() override;

    const TRowTypes& RowTypes() const { return FRowTypes; }
    void SetRowTypes(const TRowTypes& value) { FRowTypes = value; }
    // Sheet row positions (from 0); empty: every row of the chosen types.
    TIDList& RowIDs() { return FRowIDs; }
    const TIDList& RowIDs() const { return FRowIDs; }
    TExportCols& ExportCols() { return FExportCols; }
    const TExportCols& ExportCols() const { return FExportCols; }

    void SaveToStream(QIODevice& stream) const override;

protected:
    void DoLoadFromStream(QIODevice& stream, int version) override;

private:
    TRowTypes FRowTypes;
    TIDList FRowIDs;
    TExportCols FExportCols;
};

class REPORTBASE_EXPORT TOverzichtRekenBladExportOptions : public TBaseRekenBladExportOptions
{
public:
    TOverzichtRekenBladExportOptions();
    ~TOverzichtRekenBladExportOptions() override;

    TExportCells& ExportCells() { return FExportCells; }
    const TExportCells& ExportCells() const { return FExportCells; }
    TExportCells& SummaryCells() { return FSummaryCells; }
    const TExportCells& SummaryCells() const { return FSummaryCells; }

    void SaveToStream(QIODevice& stream) const override;

protected:
    void DoLoadFromStream(QIODevice& stream, int version) override;

private:
    TExportCells FExportCells;
    TExportCells FSummaryCells;
};

// ------------------------------------------------------------------ teachers

class REPORTBASE_EXPORT TPersoneelData
{
public:
    int ID = -1;
    QString Code;
    QString Naam;
    QString Voornaam;
};

// Subject-part id -> the part's teacher. Keeps its teacher records.
class REPORTBASE_EXPORT TPersoneelMap : public TIDList
{
public:
    TPersoneelMap();
    ~TPersoneelMap() override;

    // Adds (or replaces) the teacher of the subject part.
    TPersoneelData* AddMap(int mnID, const TPersoneelData& data);
    // nullptr when the part has none.
    TPersoneelData* GetPersoneelData(int mnID) const;
    void Clear() override;

private:
    std::vector<std::unique_ptr<TPersoneelData>> FData;
};

// ------------------------------------------------------------------ exporters

class REPORTBASE_EXPORT TBaseRekenBladExport : public TComponent
{
public:
    explicit TBaseRekenBladExport(TComponent* owner = nullptr);
    ~TBaseRekenBladExport() override;

    TRekenBlad* Rekenblad() const { return FRekenblad; }
    void SetRekenblad(TRekenBlad* value) { FRekenblad = value; }
    TDataSet* Leerlingen() const { return FLeerlingen; }
    void SetLeerlingen(TDataSet* value) { FLeerlingen = value; }

    int LLID() const { return FLLID; }
    void SetLLID(int value) { FLLID = value; }
    int LBID() const { return FLBID; }
    void SetLBID(int value) { FLBID = value; }
    int IUID() const { return FIUID; }
    void SetIUID(int value) { FIUID = value; }
    int Volgorde() const { return FVolgorde; }

    TBaseRekenBladExportOptions* BaseOptions() const { return GetOptions(); }

    virtual TBaseRekenBladExportOptions* GetOptions() const = 0;
    // LL_ID, LB_ID, IU_ID (required) and LL_NAAM, LL_VOORNAAM,
    // LB_KLASNUMMER (when present) of Leerlingen.
    virtual void BindSourceLeerlingFields();
    // The five standard fields; the exporters add theirs.
    virtual void InitFieldDefs(TFieldDefs& fieldDefs, bool opmerkingAsMemo);
    // The five standard fields (required); the exporters add theirs.
    virtual void BindFields(TDataSet& dataSet);
    virtual void ExportToDataset(TDataSet& dataSet) = 0;
    virtual void BindCells(const TColInfo& colInfo, const TRowInfo& rowInfo) = 0;

    // The destination fields.
    TField* LLIDField() const { return FLLIDField; }
    TField* LBIDField() const { return FLBIDField; }
    TField* IUIDField() const { return FIUIDField; }
    TField* LijnTypeField() const { return FLijnTypeField; }
    TField* VolgordeField() const { return FVolgordeField; }

protected:
    // One value into its fields: empty text and style 3 for a column or row
    // of -1, else the cell's text and (only with a style field) its style.
    void ExportCell(int colIndex, int rowIndex, bool applyTekorten, bool applyFormatting, TField* styleField,
                    TField* dataField);
    // Volgorde + 1, then the ids, the line type and VOLGORDE.
    void SetStandardFields(int lijnType);
    // "KOLOM<n>" of the size the column asks for, and "STIJL<n>".
    static void AddValueFieldDefs(TFieldDefs& fieldDefs, int number, const TColInfoItem* col, bool opmerkingAsMemo);
    void OpenDataSet(TDataSet& dataSet);
    // Leerlingen opened, at its first record, source fields bound.
    void StartLeerlingen();
    void TakeLeerlingIDs();
    TRekenBlad& Blad() const;

    TDataSet* FDataSet = nullptr;
    TField* FSrcLLID = nullptr;
    TField* FSrcLBID = nullptr;
    TField* FSrcIUID = nullptr;
    TField* FSrcNaam = nullptr;
    TField* FSrcVoornaam = nullptr;
    TField* FSrcKlasnummer = nullptr;
    int FVolgorde = 0;

private:
    TRekenBlad* FRekenblad = nullptr;
    TDataSet* FLeerlingen = nullptr;
    int FLLID = -1;
    int FLBID = -1;
    int FIUID = -1;
    TField* FLLIDField = nullptr;
    TField* FLBIDField = nullptr;
    TField* FIUIDField = nullptr;
    TField* FLijnTypeField = nullptr;
    TField* FVolgordeField = nullptr;
};

class REPORTBASE_EXPORT TRekenBladExport : public TBaseRekenBladExport
{
public:
    explicit TRekenBladExport(TComponent* owner = nullptr);
    ~TRekenBladExport() override;

    TRekenBladExportOptions& Options() const { return *FOptions; }
    TBaseRekenBladExportOptions* GetOptions() const override { return FOptions.get(); }

    // Subject-part id -> subject id; not owned.
    TIDMapList* VakIDMap() const { return FVakIDMap; }
    void SetVakIDMap(TIDMapList* value) { FVakIDMap = value; }
    TPersoneelMap* PersoneelMap() const { return FPersoneelMap; }
    void SetPersoneelMap(TPersoneelMap* value) { FPersoneelMap = value; }

    void InitFieldDefs(TFieldDefs& fieldDefs, bool opmerkingAsMemo) override;
    void BindFields(TDataSet& dataSet) override;
    void BindCells(const TColInfo& colInfo, const TRowInfo& rowInfo) override;
    // The rows of the sheet for the current LLID, LBID and IUID.
    void ExportToDataset(TDataSet& dataSet) override;

    using TBaseRekenBladExport::ExportCell;
    virtual void ExportCell(int rowIndex, TExportCol& col);
    virtual void ExportRow(int rowIndex);
    virtual bool AllowExportRow(int rowIndex) const;
    virtual void ExportSheet(TDataSet& dataSet);

private:
    std::unique_ptr<TRekenBladExportOptions> FOptions;
    TIDMapList* FVakIDMap = nullptr;
    TPersoneelMap* FPersoneelMap = nullptr;
    TField* FRijField = nullptr;
    TField* FVakField = nullptr;
    TField* FVakCodeField = nullptr;
    TField* FVakIDField = nullptr;
    TField* FMAIDField = nullptr;
    TField* FMNIDField = nullptr;
    TField* FPSIDField = nullptr;
    TField* FPSCodeField = nullptr;
    TField* FPSNaamField = nullptr;
    TField* FPSVoornaamField = nullptr;
};

// The per-row export for every pupil of Leerlingen, one after another. Each
// row also carries the pupil's "Naam", "Voornaam" and "Klasnummer" (from
// LL_NAAM, LL_VOORNAAM and LB_KLASNUMMER of Leerlingen, when present), so
// that a report card names its pupil.
class REPORTBASE_EXPORT TLeerlingRekenBladExport : public TRekenBladExport
{
public:
    using TRekenBladExport::TRekenBladExport;
    ~TLeerlingRekenBladExport() override;

    void InitFieldDefs(TFieldDefs& fieldDefs, bool opmerkingAsMemo) override;
    void BindFields(TDataSet& dataSet) override;
    void ExportToDataset(TDataSet& dataSet) override;
    void ExportRow(int rowIndex) override;
    virtual void ExportLeerling(TDataSet& dataSet);

private:
    TField* FNaamField = nullptr;
    TField* FVoornaamField = nullptr;
    TField* FKlasnummerField = nullptr;
};

class REPORTBASE_EXPORT TOverzichtRekenBladExport : public TBaseRekenBladExport
{
public:
    explicit TOverzichtRekenBladExport(TComponent* owner = nullptr);
    ~TOverzichtRekenBladExport() override;

    TOverzichtRekenBladExportOptions& Options() const { return *FOptions; }
    TBaseRekenBladExportOptions* GetOptions() const override { return FOptions.get(); }

    void InitFieldDefs(TFieldDefs& fieldDefs, bool opmerkingAsMemo) override;
    void BindFields(TDataSet& dataSet) override;
    void BindCells(const TColInfo& colInfo, const TRowInfo& rowInfo) override;
    void ExportToDataset(TDataSet& dataSet) override;
    // One pupil's record from the current record of Leerlingen.
    virtual void ExportLeerling(TDataSet& dataSet);

private:
    void ExportHeader(int lijnType);
    void ExportSummary();

    std::unique_ptr<TOverzichtRekenBladExportOptions> FOptions;
    TField* FKlasnummerField = nullptr;
    TField* FNaamField = nullptr;
    TField* FVoornaamField = nullptr;
};
