#pragma once
// The dialogs of the grade grid's exports: the Excel export options, the
// print model and column mapping of the points data file, and the choice of
// one grid column for a model column.

#include "widgets/Qumodlg.h"
#include <QString>

#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;
class TQumoDrawGrid;
class TCDSExportOptions;
class TColMaps;
class TExcelExportOptions;
class TIDList;
class TPuntenAfdrukModel;
class TPuntenAfdrukModellen;
class TRowMaps;

// "Export punten naar Excel".
class TPuntenToExcelOptionsForm : public TQumoDlg
{
public:
    explicit TPuntenToExcelOptionsForm(QWidget* parent = nullptr);
    ~TPuntenToExcelOptionsForm() override;

    // Fills the controls from the options (which the dialog borrows and
    // changes on OK), the column maps, the folder and the file name.
    void Setup(TExcelExportOptions& options, TColMaps& colMap, TRowMaps& rowMap, const QString& initialDir,
               const QString& fileName);
    // The whole path chosen.
    QString FileName() const;
    bool OpenAfterExport() const { return FOpenAfterExport; }

    // "&Alleen punten": the grade columns ticked, the remark columns not.
    void BPuntenClick();
    void BOKClick();

    QCheckBox* CBExportStats = nullptr;
    QCheckBox* CBExportMax = nullptr;
    QCheckBox* CBFloatsAsText = nullptr;
    QCheckBox* CBopenAfterExport = nullptr;
    QLineEdit* EFileName = nullptr;
    QPushButton* BFileName = nullptr;
    QSpinBox* SESheet = nullptr;
    QSpinBox* SECol = nullptr;
    QSpinBox* SERow = nullptr;
    QLineEdit* ESheetName = nullptr;
    QListWidget* LBColRows = nullptr;
    QPushButton* BPunten = nullptr;
    QPushButton* BOK = nullptr;
    QPushButton* BCancel = nullptr;

private:
    void BFileNameClick();

    bool FSelectRows = false;
    TExcelExportOptions* FOptions = nullptr;
    QString FFileName;
    QString FInitialDir;
    TColMaps* FColMap = nullptr;
    TRowMaps* FRowMap = nullptr;
    bool FOpenAfterExport = false;
};

// "Afdruk punten" (or "Export punten naar bestand"): a print model and the
// grid column of each of its columns.
class TPrintPuntenOptionsForm : public TQumoDlg
{
public:
    // Reads the print models of "afdrukpunten.cfg" in the report folder.
    TPrintPuntenOptionsForm(QWidget* parent, const QString& reportDir);
    ~TPrintPuntenOptionsForm() override;

    void Setup(TCDSExportOptions& options, TColMaps& colMap, int fixedRows);
    TPuntenAfdrukModellen& Modellen() { return *FModellen; }
    TPuntenAfdrukModel* Model() const { return FModel; }
    // The model's column mapping: -1, -2, ... caption columns, 0 none, else
    // a grid column.
    const TIDList& Cols() const { return *FCols; }
    const QString& ReportFileName() const { return FReportFileName; }
    // The text of a mapping cell (row 0 the column number).
    QString CellText(int col, int row) const;
    // The ellipsis of a mapping cell: choose its grid column.
    void SelectColumn(int col);

    QComboBox* CBModel = nullptr;
    QCheckBox* CBExportMax = nullptr;
    QCheckBox* CBExportStats = nullptr;
    QCheckBox* CBStatsLast = nullptr;
    QLabel* LFileName = nullptr;
    TQumoDrawGrid* GColMap = nullptr;
    QPushButton* BOk = nullptr;
    QPushButton* BCancel = nullptr;

private:
    void ModelChanged();
    void UpdateStatsLast();
    void RepaintGrid();
    void BOkClick();

    std::unique_ptr<TPuntenAfdrukModellen> FModellen;
    TCDSExportOptions* FOptions = nullptr;
    TColMaps* FColMap = nullptr;
    TPuntenAfdrukModel* FModel = nullptr;
    int FFixedRows = 0;
    std::unique_ptr<TIDList> FCols;
    QString FReportFileName;
};

// "Selecteer een kolom".
class TSelectKolomForm : public TQumoDlg
{
public:
    TSelectKolomForm(QWidget* parent, TColMaps& colMap, const TIDList& hide, int selected);

    // The chosen grid column; -1 when none.
    int Selected() const { return FSelected; }
    void FillList();
    void Accept();

    QListWidget* LBItems = nullptr;
    QCheckBox* CBShowAll = nullptr;
    QPushButton* BOK = nullptr;
    QPushButton* BCancel = nullptr;

private:
    int FSelected = -1;
    TColMaps* FColmap = nullptr;
    const TIDList* FHide = nullptr;
};
