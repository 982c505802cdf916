#pragma once
// The editor of an older-format report sheet: the sheet as a grid, the
// one-line code of a cell, custom columns and rows, the full code of a cell
// or the sheet's common code, and a compile check before the sheet is kept.
// After OK the edited sheet is in Sheet().
//
// TInputCodeDescrForm asks a code and a description.

#include "widgets/Qumodlg.h"
#include <QString>

#include <memory>

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTabWidget;
class TGUIReportSpreadSheet;
class TPascalHighlighter;
class TQumoDrawGrid;

class TInputCodeDescrForm : public TQumoDlg
{
public:
    TInputCodeDescrForm(QWidget* parent, const QString& caption, const QString& message);
    // True with both texts when the user pressed OK.
    static bool Execute(QWidget* parent, const QString& caption, const QString& message, QString& code,
                        QString& omschrijving);

    QLineEdit* EDCode = nullptr;
    QLineEdit* EDOmschrijving = nullptr;

    void accept() override;
};

class TRapportEditorForm : public TQumoDlg
{
public:
    explicit TRapportEditorForm(QWidget* parent = nullptr);
    ~TRapportEditorForm() override;

    void InitFromStream(QIODevice& stream);
    TGUIReportSpreadSheet& Sheet() const { return *FSheet; }

    bool ShowRaw() const { return FShowRaw; }
    void SetShowRaw(bool value);
    int SheetCol(int gridCol) const { return FShowRaw ? gridCol : 2 * gridCol - 1; }
    int GridCol(int sheetCol) const { return FShowRaw ? sheetCol : (sheetCol + 1) / 2; }

    // The short text a grid cell shows.
    QString CellText(int gridCol, int gridRow) const;
    // Stores the text as the code of the sheet cell (created when missing):
    // trimmed, and without anything up to the first ":=".
    void StoreCell(int sheetCol, int sheetRow, const QString& text);
    // As "Kolom toevoegen" and "Rij toevoegen" after the dialog.
    void AddColumn(const QString& code, const QString& omschrijving);
    void AddRow(const QString& code, const QString& omschrijving);
    QStringList FunctionNames() const;
    // Shows the code of a function list name in the code tab.
    void ShowCode(const QString& name);
    void CommitCode();
    // Compiles; on an error shows it and the cell it is in, and answers false.
    bool CompileSheet();
    // "Cell %s ..." or "Het rekenblad bevat een fout: %s" of the last compile.
    QString CompileMessage() const { return FCompileMessage; }
    // The reduction of a three-line cell body to its expression; the text
    // itself when it has another form.
    static QString SimpleForm(const QStringList& lines, bool& simple);

    TQumoDrawGrid* GRooster = nullptr;
    QTabWidget* PCTabs = nullptr;
    QLineEdit* EDCell = nullptr;
    QLabel* LCellName = nullptr;
    QComboBox* CBFunctions = nullptr;
    QLabel* LDeclaratie = nullptr;
    QPlainTextEdit* MCode = nullptr;
    TPascalHighlighter* HLCode = nullptr;
    QAction* ASave = nullptr;
    QAction* ACancel = nullptr;
    QAction* ASaveToFile = nullptr;
    QAction* AFixCol = nullptr;
    QAction* AShowRaw = nullptr;
    QAction* AAddCol = nullptr;
    QAction* AAddRow = nullptr;

protected:
    // Escape never closes the editor ("&Cancel" does); in a changed cell
    // edit it undoes the change.
    bool eventFilter(QObject* object, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void BuildGrid();
    // The sizes of the grid's columns (rows) into the sheet columns (rows)
    // they show, after the user resized one.
    void StoreColWidths();
    void StoreRowHeights();
    void BuildFunctionList();
    void CellSelected();
    void SaveToFile();
    void Select(const QString& name);

    std::unique_ptr<TGUIReportSpreadSheet> FSheet;
    bool FShowRaw = true;
    bool FBuilding = false;
    QString FCompileMessage;
};
