#pragma once
// The grid in which grades and remarks are typed. It knows nothing of
// classes or servers: the hosting screen builds the row and column maps,
// says through OnGetPunt which grade object stands behind each cell, and
// saves or cancels. Every accepted keystroke goes into the grade object at
// once, on the standard scale 0..10000, and the column statistics follow.
//
//     frame->InitFrame();
//     frame->BuildLeerlingRowMap(leerlingen, 4);
//     frame->BuildVakPeriodeColMap(vakken, periodes, 1, true);
//     frame->SetDecimalen(1);
//     frame->OnGetPunt = ...; frame->OnSave = ...; frame->OnCancel = ...;
//     frame->LoadFrame();
//
// Grid layout: data column k of the column maps is grid column
// k + ColMap().OffSet(), data row k of the row maps grid row
// k + RowMap().OffSet(). The rows above the data are the header lines: line
// i of a column shows its map's caption i; the last header line is the
// column maximum and stays editable. Column 0 shows the row captions.
//
// Typing follows the column: a grade column takes a number from 0 to its
// maximum (either decimal separator), a letter when its period takes
// letters, a pick-list value in a list period; other text beeps and leaves
// the grade as it was. Enter moves on as the teacher chose
// (EnterKeyDirection, EnterSkipsComment) to the next cell with a grade
// object, wrapping at the end.

#include "entry/Rapportingave.h"

#include "rtl/Stringlist.h"

#include "widgets/Qumodlg.h"
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class QAction;
class QFileDialog;
class QKeyEvent;
class QLabel;
class QListWidget;
class QPainter;
class QPlainTextEdit;
class TCustomIniFile;
class TDataSet;
class TIngavePunt;
class TLeerlingDefs;
class TPeriodeWegingen;
class TQumoDrawGrid;

// Finds the grade object of a pupil, subject part and period (or leaves
// none).
using TPuntEvent = std::function<void(TLeerlingDef* leerling, TVakOnderdeelDef* vak, TPeriodeDef* periode,
                                      TIngavePunt*& value)>;

class TPuntenIngaveFrame : public QWidget
{
public:
    explicit TPuntenIngaveFrame(QWidget* parent = nullptr);
    ~TPuntenIngaveFrame() override;

    // Creates the standard remarks, the maps (rows OffSet 2, columns OffSet
    // 1), the export options and the weights; DoneFrame frees them.
    void InitFrame();
    void DoneFrame();

    // One row per pupil: caption line 0 the pupil.
    void BuildLeerlingRowMap(const TLeerlingDefs& leerlingen, int offset);
    // One row per subject part: caption line 0 the subject part.
    void BuildVakRowMap(const QList<TVakOnderdeelDef*>& vakken, int offset);
    // One grade column per period (and its remark column when asked and
    // allowed): captions period, statistics, maximum.
    void BuildPeriodeColMap(const QList<TPeriodeDef*>& periodes, int offset, bool remarks);
    // One grade column per subject part and period, skipping limited
    // evaluation and periods that weigh 0 in the subject's weighting model:
    // captions subject part, period, statistics, maximum.
    void BuildVakPeriodeColMap(const QList<TVakOnderdeelDef*>& vakken, const QList<TPeriodeDef*>& periodes,
                               int offset, bool remarks);

    // Checks the events (ERapporten "Interne fout : event %s niet gezet"),
    // fills the cells through OnGetPunt and lays out the grid; no columns or
    // no rows raise EClientError.
    void LoadFrame();

    // --- options, set before LoadFrame
    // 0, 1 or 2; -1 (none chosen): up to four decimals, not rounded.
    int Decimalen() const { return FDecimalen; }
    void SetDecimalen(int value) { FDecimalen = value; }
    TEnterKeyDirection EnterKeyDirection() const { return FEKD; }
    void SetEnterKeyDirection(TEnterKeyDirection value) { FEKD = value; }
    bool EnterSkipsComment() const { return FESC; }
    void SetEnterSkipsComment(bool value) { FESC = value; }
    // 0 or less: 255.
    int MaxRemarkLength() const { return FMRL; }
    void SetMaxRemarkLength(int value) { FMRL = value; }
    // A pupil, period or subject part that holds for every cell.
    TLeerlingDef* LeerlingDef() const { return FLLDef; }
    void SetLeerlingDef(TLeerlingDef* value) { FLLDef = value; }
    TPeriodeDef* PeriodeDef() const { return FPEDef; }
    void SetPeriodeDef(TPeriodeDef* value) { FPEDef = value; }
    TVakOnderdeelDef* VakDef() const { return FVKDef; }
    void SetVakDef(TVakOnderdeelDef* value) { FVKDef = value; }
    // The period weights of the period model, filled by the host.
    TPeriodeWegingen& Wegingen() { return *FWegingen; }

    TPuntEvent OnGetPunt;
    std::function<void()> OnSave;
    std::function<void()> OnCancel;

    TColMaps& ColMap() { return *FColMap; }
    TRowMaps& RowMap() { return *FRowMap; }

    // --- cells
    // In data coordinates; none outside.
    TIngavePunt* GetIngavePunt(int col, int row) const;
    // In grid coordinates; none outside the data area.
    TIngavePunt* GetGridPunt(int col, int row) const;
    // The cell's definitions (grid coordinates of a data cell): the frame's
    // own, else the row's or column's as the Parts of a cell go.
    TLeerlingDef* GetLeerlingDef(int col, int row) const;
    TVakOnderdeelDef* GetVakDef(int col, int row) const;
    TPeriodeDef* GetPeriodeDef(int col, int row) const;
    // The text a data cell shows: "--" without grade object.
    QString GetPuntString(int col, int row) const;
    // Whether the grade column takes the typed text.
    bool CheckPunt(int col, int row, const QString& text) const;
    // Stores checked text into the cell's grade object.
    void SetPuntString(int col, int row, const QString& text);
    // Sum and count of the column's grades; with redraw its statistics cell
    // is repainted.
    void UpdateColStats(int col, bool redraw);
    // The caption in column 0 of a grid row, and of a header line of a data
    // column.
    QString GetFixedColString(int row) const;
    QString GetFixedRowString(int col, int row) const;
    // The grid row of the statistics captions; -1 when none.
    int StatsRow() const { return FStatsRow; }
    // Moves to the next cell as Enter does.
    void VolgendeCell();

    // --- settings ("Export" in the entry screens)
    void LoadPrefs(TCustomIniFile& ini, const QString& section);
    void SavePrefs(TCustomIniFile& ini, const QString& section);
    TStringList& StdRemarks() { return *FStdRemarks; }
    bool SaveRemarks() const { return FSaveRemarks; }
    void SetSaveRemarks(bool value) { FSaveRemarks = value; }
    TExcelExportOptions& DefExcelExportOptions() { return *FDefExcelExportOptions; }
    TCDSExportOptions& DefCDSExportOptions() { return *FDefCDSExportOptions; }
    const QString& DefExcelExportFileName() const { return FDefExcelExportFileName; }
    void SetDefExcelExportFileName(const QString& value) { FDefExcelExportFileName = value; }
    const QString& DefExcelInitialDir() const { return FDefExcelInitialDir; }
    void SetDefExcelInitialDir(const QString& value) { FDefExcelInitialDir = value; }
    bool SaveExportOptions() const { return FSaveExportOptions; }
    void SetSaveExportOptions(bool value) { FSaveExportOptions = value; }
    bool SaveCDSExportOptions() const { return FSaveCDSExportOptions; }
    void SetSaveCDSExportOptions(bool value) { FSaveCDSExportOptions = value; }
    const QString& PuntenReportFileName() const { return FPuntenReportFileName; }
    void SetPuntenReportFileName(const QString& value) { FPuntenReportFileName = value; }

    // Show-only: nothing can be edited and Verwerken is disabled.
    bool ShowOnly() const { return FShowOnly; }
    void SetShowOnly(bool value);

    // --- components
    TQumoDrawGrid* GPunten = nullptr;
    QWidget* POmschrijving = nullptr;
    QLabel* LCaption = nullptr;
    QAction* AVerwerken = nullptr;
    QAction* ACancel = nullptr;
    QAction* AStdRemarks = nullptr;
    QAction* AExport = nullptr;
    QAction* ASaveToFile = nullptr;
    QFileDialog* SDPunten = nullptr;

    // The actions' work.
    void AVerwerkenExecute();
    void ACancelExecute();
    void AStdRemarksExecute();
    // The ellipsis of a remark cell: picks a standard remark.
    void GPuntenEditButtonClick(int col, int row);

    // --- exports of the grid as shown (Frapuntenexport.cpp)
    // "Exporteren": the Excel dialog, then the workbook.
    void ExportPuntenToExcel();
    // Writes the workbook (".xlsx"; an existing one keeps its other sheets
    // and cells).
    void ExportToExcel(const QString& fileName, const TExcelExportOptions& options);
    // The print dialog, then the points data file: to fileName, or without
    // one to "ingavepunten.cds" in the print manager's folder. Returns the
    // file written; empty when the dialog was cancelled.
    QString GenerateCDSFromPunten(const QString& fileName);
    // Fills an empty dataset with the points-file records; a record that
    // fails stops the export with its error.
    void ExportToDataset(TDataSet& dataSet, const TCDSExportOptions& options);
    // "Bestand": the points data file with its column descriptions.
    void ASaveToFileExecute();

private:
    void BuildPuntMap();
    void DrawCell(QPainter& painter, int col, int row, const QRect& rect);
    bool KeyDown(QKeyEvent& event);
    bool IsDataCell(int col, int row) const;
    bool IsMaxRow(int col, int row) const;
    bool CanEditShow(int col, int row) const;
    int EditLimit(int col, int row) const;
    QString EditText(int col, int row) const;
    void SetEditText(int col, int row, const QString& text);
    // Whether the editor may be left with this text.
    bool CommitEdit(int col, int row, const QString& text);

    std::vector<std::vector<TIngavePunt*>> FPunten;
    std::unique_ptr<TColMaps> FColMap;
    std::unique_ptr<TRowMaps> FRowMap;
    int FDecimalen = -1;
    TEnterKeyDirection FEKD = ekdTopDown;
    bool FESC = false;
    TLeerlingDef* FLLDef = nullptr;
    TPeriodeDef* FPEDef = nullptr;
    TVakOnderdeelDef* FVKDef = nullptr;
    int FMRL = 0;
    bool FShowOnly = false;
    std::unique_ptr<TStringList> FStdRemarks;
    int FStatsRow = -1;
    bool FColStats = false;
    bool FSaveRemarks = false;
    std::unique_ptr<TExcelExportOptions> FDefExcelExportOptions;
    QString FDefExcelExportFileName;
    QString FDefExcelInitialDir;
    bool FSaveExportOptions = false;
    bool FSaveCDSExportOptions = false;
    QString FPuntenReportFileName;
    std::unique_ptr<TCDSExportOptions> FDefCDSExportOptions;
    std::unique_ptr<TPeriodeWegingen> FWegingen;
};

// Picks one text of a list ("Selecteer een standaard opmerking").
class TSelectStringForm : public TQumoDlg
{
public:
    explicit TSelectStringForm(QWidget* parent = nullptr);
    ~TSelectStringForm() override;

    void SetStrings(const TStringList& strings);
    // The chosen text; empty when none is selected.
    QString Selected() const;

    QListWidget* LBStrings = nullptr;
};

// Edits the standard remarks, one a line ("Standaard opmerkingen").
class TStandardRemarksForm : public TQumoDlg
{
public:
    explicit TStandardRemarksForm(QWidget* parent = nullptr);
    ~TStandardRemarksForm() override;

    QLabel* LUitleg = nullptr;
    QPlainTextEdit* MRemarks = nullptr;
};
