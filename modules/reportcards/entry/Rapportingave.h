#pragma once
// The small model between the grade-entry grid and the grade model: what
// every grid row and column stands for (a pupil, a subject part, a period)
// and which caption lines its header shows; the options of the grid's Excel
// and points-file exports; the print models of the points overview
// ("afdrukpunten.cfg" in the report folder); the job data of a selection of
// periods and subject parts; and the pupil orders of the entry screens.
//
// Grid indexes: a map list's OffSet is the grid index of its first item, so
// item k stands at grid index k + OffSet; the indexed look-ups (Rows, Cols,
// ...) take grid indexes.

#include "comn/Streamcoll.h"
#include "rtl/Stringlist.h"

#include <QList>
#include <QString>
#include <QVariantList>

#include <array>
#include <memory>
#include <vector>

class TCustomIniFile;
class TField;
class TIDList;
class TLeerlingDef;
class TPeriodeDef;
class TQumoClientDataSet;
class TVakOnderdeelDef;
struct TFieldDef;

enum TCaptionType : int
{
    ctNone = 0,
    ctLeerling = 1,
    ctVak = 2,
    ctPeriode = 3,
    ctStats = 4,
    ctMax = 5
};

enum TIngaveCellType : int
{
    ictPunt = 0,     // a grade
    ictOpmerking = 1 // a remark
};

enum TLeerlingSort : int
{
    lsNaam = 0,
    lsKlasnummer = 1,
    lsSorteernaam = 2,
    lsStamboeknummer = 3
};

enum TEnterKeyDirection : int
{
    ekdTopDown = 0,
    ekdLeftRight = 1
};

// Per caption type a position; -1: the caption type is not placed.
using TCaptionTypeOffSets = std::array<int, 6>;

namespace Rapportingave {

// The record type a header row of each caption type gets in the points file.
inline constexpr std::array<int, 6> CaptionTypeExportValues = {0, 1, 2, 3, 4, 5};
// The header lines of the grid.
inline constexpr int CaptionLines = 4;

// "", "Leerling", "vak", "periode", "stats", "max".
QString CaptionTypeToStr(TCaptionType type);
// "Punt", "Opmerking".
QString IngaveCellTypeToStr(TIngaveCellType type);
// "punt", "ictPunt", "OPMERKING", ... (any case, with or without "ict");
// another text raises ERapporten "Onbekend kolomtype: %s".
TIngaveCellType StrToIngaveCellType(const QString& text);

// For each period in order its id and then its column number.
QVariantList CreatePeriodeIDKolomArray(const QList<TPeriodeDef*>& periodes);
// The id of each subject part in order.
QVariantList CreateVakIDArray(const QList<TVakOnderdeelDef*>& vakken);

// Sorts a pupil dataset in the order and moves to its first row; another
// value raises EClientError "Onbekende sortering : " and the number.
void SortLeerlingen(TQumoClientDataSet& dataSet, TLeerlingSort sort);
// The fields of each order ("LL_NAAM;LL_VOORNAAM", ...).
QString LeerlingSortFields(TLeerlingSort sort);

} // namespace Rapportingave

// What one grid row or column stands for. The definitions belong to the
// entry screen; the map never frees them.
class TCellMap
{
public:
    TCellMap();
    TCellMap(const TCellMap&) = delete;
    TCellMap& operator=(const TCellMap&) = delete;
    virtual ~TCellMap();

    TLeerlingDef* Leerling() const { return FLeerling; }
    void SetLeerling(TLeerlingDef* value) { FLeerling = value; }
    TPeriodeDef* Periode() const { return FPeriode; }
    void SetPeriode(TPeriodeDef* value) { FPeriode = value; }
    TVakOnderdeelDef* Vak() const { return FVak; }
    void SetVak(TVakOnderdeelDef* value) { FVak = value; }
    // Header line 0..3; another index raises ERapporten "Ongeldige caption
    // index: %d".
    TCaptionType CaptionType(int index) const;
    void SetCaptionType(int index, TCaptionType value);
    void SetCaptionTypes(TCaptionType line0, TCaptionType line1, TCaptionType line2, TCaptionType line3);
    // The sum (standard scale) and the number of the grades counted in it.
    int Sum() const { return FSum; }
    void SetSum(int value) { FSum = value; }
    int EnteredCount() const { return FEnteredCount; }
    void SetEnteredCount(int value) { FEnteredCount = value; }

    // The text of header line `index` by its caption type.
    QString Caption(int index) const { return GetCaption(index); }
    virtual QString GetCaption(int index) const;

private:
    TLeerlingDef* FLeerling = nullptr;
    TPeriodeDef* FPeriode = nullptr;
    TVakOnderdeelDef* FVak = nullptr;
    std::array<TCaptionType, 4> FCaptionTypes = {ctNone, ctNone, ctNone, ctNone};
    int FSum = 0;
    int FEnteredCount = 0;
};

class TRowMap : public TCellMap
{
};

class TColMap : public TCellMap
{
public:
    TColMap();
    ~TColMap() override;

    // The texts a list period allows; empty for other columns.
    TStringList& AllowedValues() { return *FAllowedValues; }
    const TStringList& AllowedValues() const { return *FAllowedValues; }
    TIngaveCellType TypePunt() const { return FTypePunt; }
    void SetTypePunt(TIngaveCellType value) { FTypePunt = value; }
    int MaxLen() const { return FMaxLen; }
    void SetMaxLen(int value) { FMaxLen = value; }
    // The stored maximum; 0 (or no period) falls back to the period's scale.
    int Max() const;
    void SetMax(int value) { FMax = value; }
    // A remark column, or a period that takes letters.
    bool AllowText() const;
    // A grade column of a period that takes letters only.
    bool NeedText() const;

private:
    std::unique_ptr<TStringList> FAllowedValues;
    TIngaveCellType FTypePunt = ictPunt;
    int FMaxLen = 0;
    int FMax = 0;
};

// The maps of the rows or of the columns, in grid order.
class TCellMaps
{
public:
    TCellMaps();
    TCellMaps(const TCellMaps&) = delete;
    TCellMaps& operator=(const TCellMaps&) = delete;
    virtual ~TCellMaps();

    int OffSet() const { return FOffSet; }
    void SetOffSet(int value) { FOffSet = value; }
    int Count() const { return static_cast<int>(FItems.size()); }
    // By item (not grid) index; outside the list raises ERapporten.
    TCellMap* Items(int index) const;
    void Clear() { FItems.clear(); }

protected:
    TCellMap* AddItem(std::unique_ptr<TCellMap> item);

private:
    int FOffSet = 0;
    std::vector<std::unique_ptr<TCellMap>> FItems;
};

class TRowMaps : public TCellMaps
{
public:
    TRowMap* Add();
    TRowMap* Rows(int gridIndex) const;
};

class TColMaps : public TCellMaps
{
public:
    TColMap* Add();
    TColMap* Cols(int gridIndex) const;
    bool AllowText(int gridIndex) const { return Cols(gridIndex)->AllowText(); }
    TIngaveCellType TypePunt(int gridIndex) const { return Cols(gridIndex)->TypePunt(); }
    int Max(int gridIndex) const { return Cols(gridIndex)->Max(); }
};

// What both exports of the grid share: the two optional header lines and
// the grid columns and rows they write (an empty list: all).
class TGridExportOptions
{
public:
    TGridExportOptions();
    TGridExportOptions(const TGridExportOptions&) = delete;
    TGridExportOptions& operator=(const TGridExportOptions&) = delete;
    virtual ~TGridExportOptions();

    bool ExportMax() const { return FExportMax; }
    void SetExportMax(bool value) { FExportMax = value; }
    bool ExportStats() const { return FExportStats; }
    void SetExportStats(bool value) { FExportStats = value; }
    // Setting a list copies it.
    const TIDList& Cols() const { return *FCols; }
    TIDList& Cols() { return *FCols; }
    void SetCols(const TIDList& value);
    const TIDList& Rows() const { return *FRows; }
    TIDList& Rows() { return *FRows; }
    void SetRows(const TIDList& value);
    // The column (row) list is empty or holds it.
    bool ExportCol(int col) const;
    bool ExportRow(int row) const;

protected:
    void AssignShared(const TGridExportOptions& source);

    bool FExportMax = false;
    bool FExportStats = false;
    std::unique_ptr<TIDList> FCols;
    std::unique_ptr<TIDList> FRows;
};

// The options of the Excel export of the grid.
class TExcelExportOptions : public TGridExportOptions
{
public:
    TExcelExportOptions();
    ~TExcelExportOptions() override;

    // The worksheet written; outside the workbook a new sheet is added.
    int Sheet() const { return FSheet; }
    void SetSheet(int value) { FSheet = value; }
    // First worksheet column and row (from 0).
    quint16 Col() const { return FCol; }
    void SetCol(quint16 value) { FCol = value; }
    quint16 Row() const { return FRow; }
    void SetRow(quint16 value) { FRow = value; }
    const QString& SheetName() const { return FSheetName; }
    void SetSheetName(const QString& value) { FSheetName = value; }
    bool FloatsAsText() const { return FFloatsAsText; }
    void SetFloatsAsText(bool value) { FFloatsAsText = value; }
    // Worksheet row (from Row) of each header caption type, and worksheet
    // column (from Col) of each row caption type.
    TCaptionTypeOffSets FixedRowOffsets;
    TCaptionTypeOffSets FixedColOffsets;

    void Assign(const TExcelExportOptions& source);
    // "Col" holds the first row and "Row" the first column: files written
    // so stay readable. The lists and offsets are not stored. Reading keeps
    // the current values as defaults.
    void LoadFromIni(TCustomIniFile& ini, const QString& section);
    void SaveToIni(TCustomIniFile& ini, const QString& section) const;

private:
    int FSheet = 0;
    quint16 FCol = 0;
    quint16 FRow = 0;
    QString FSheetName;
    bool FFloatsAsText = false;
};

// The options of the points file of the grid (for printing); its column
// list holds the export columns in output order.
class TCDSExportOptions : public TGridExportOptions
{
public:
    TCDSExportOptions();
    ~TCDSExportOptions() override;

    // Caption type of header line 0..3; another index raises ERapporten
    // "Ongeldige caption index: %d".
    TCaptionType FixedRows(int index) const;
    void SetFixedRows(int index, TCaptionType value);
    // The statistics line after the data rows instead of among the headers.
    bool StatsLast() const { return FStatsLast; }
    void SetStatsLast(bool value) { FStatsLast = value; }
    // A column-description record first.
    bool ExportColMetadata() const { return FECM; }
    void SetExportColMetadata(bool value) { FECM = value; }

    void Assign(const TCDSExportOptions& source);
    // "ExportMax", "ExportStats" and "StatsLast"; reading keeps the current
    // values as defaults.
    void LoadFromIni(TCustomIniFile& ini, const QString& section);
    void SaveToIni(TCustomIniFile& ini, const QString& section) const;

private:
    std::array<TCaptionType, 4> FFixedRows = {ctNone, ctNone, ctNone, ctNone};
    bool FStatsLast = false;
    bool FECM = false;
};

// One column of a points-file export run.
class TCDSExportCol
{
public:
    int FCol = 0;                  // export column code
    TColMap* FColmap = nullptr;    // set when FCol > 0
    TField* FField = nullptr;      // of the output dataset
    TFieldDef* FFieldDef = nullptr;
};

class TCDSExportCols
{
public:
    TCDSExportCol* AddCol();
    int Count() const { return static_cast<int>(FItems.size()); }
    // Outside the list raises ERapporten.
    TCDSExportCol* Cols(int index) const;
    void Clear() { FItems.clear(); }

private:
    std::vector<std::unique_ptr<TCDSExportCol>> FItems;
};

// The state of one points-file export run.
class TCDSExportMap
{
public:
    TCDSExportCols Cols;
    TField* RowTypeField = nullptr;
    TField* RowField = nullptr;
    TField* IDField = nullptr;
    // Grid header line of the statistics when they go last; -1: none.
    int StatsRow = -1;

    int Row() const { return FRow; }
    void InitRow() { FRow = 0; }
    void NextRow() { ++FRow; }

private:
    int FRow = 0;
};

// A print model of the points overview: one section of the print-model file.
class TPuntenAfdrukModel : public TIniCollectionItem
{
public:
    TPuntenAfdrukModel();
    ~TPuntenAfdrukModel() override;

    // Valid for FixedColCount <= index < ColCount; else raises ERapporten
    // "Ongeldige kolom index: %d".
    TIngaveCellType ColType(int index) const;
    void SetColType(int index, TIngaveCellType value);
    int FixedColCount() const { return FFixedColCount; }
    void SetFixedColCount(int value) { FFixedColCount = value; }
    int ColCount() const { return FColCount; }
    // A negative count raises ERapporten "Ongeldig aantal kolommen: %d";
    // another resets every column to ictPunt.
    void SetColCount(int value);
    bool AllowStats() const { return FAllowStats; }
    void SetAllowStats(bool value) { FAllowStats = value; }
    bool AllowMax() const { return FAllowMax; }
    void SetAllowMax(bool value) { FAllowMax = value; }
    const QString& FileName() const { return FFileName; }
    void SetFileName(const QString& value) { FFileName = value; }
    const QString& Name() const { return FName; }
    void SetName(const QString& value) { FName = value; }
    const QString& Omschrijving() const { return FOmschrijving; }
    void SetOmschrijving(const QString& value) { FOmschrijving = value; }

    QString GetSectionName() const override { return FName; }
    void SetSectionName(const QString& name) override { FName = name; }
    void LoadFromIni(TCustomIniFile& ini, const QString& section) override;
    void SaveToIni(TCustomIniFile& ini, const QString& section) const override;

private:
    std::vector<TIngaveCellType> FColTypes;
    bool FAllowStats = true;
    bool FAllowMax = true;
    int FColCount = 0;
    QString FFileName;
    QString FName;
    QString FOmschrijving;
    int FFixedColCount = 0;
};

// The print models of a print-model file (list section "Modellen", items
// "Model1", "Model2", ...).
class TPuntenAfdrukModellen : public TIniCollectionOf<TPuntenAfdrukModel>
{
public:
    // Reads the file; a missing file gives no models.
    explicit TPuntenAfdrukModellen(const QString& fileName);
    TPuntenAfdrukModel* AddModel() { return Add(); }
    TPuntenAfdrukModel* Modellen(int index) const { return Items(index); }
};
