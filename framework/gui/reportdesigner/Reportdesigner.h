#pragma once
// The report designer: schools open, change and save their band layouts.
//
// One window on one layout: the page with its bands and objects in the
// middle (TDesignCanvas), the bound datasets' fields, the report variables
// and the function libraries on the left (drag a field onto a band: a memo
// with its expression), the object inspector and the band list on the
// right. Every change can be undone. Save writes the format the layout came
// in (XML, or the report definition it sits in) and keeps what the designer
// does not edit; the file is written only when the user saves.
//
//     TReport report(fileName);                 // the report object
//     report.SetDataSet("Leerlingen", &cds);    // bound data, for the preview
//     report.OnGetReportDataFile = [](const QString& name, QString& file) { ... };
//     if (report.Edit(this)) ...                // modal; true when saved
//
//     Reportdesigner::StartDefaultDesigner(mainWindow);   // a new layout
//
// The data-file request: for every dataset the layout names that is not
// bound (and every name in DataNames), the designer asks the handler for a
// file holding sample rows (a dataset file, TDataSet::SaveToFile) and reads
// it, so that the data tree and the preview show them.

#include "qumogui_export.h"
#include "report/Preparedreport.h"

#include "widgets/Qumodlg.h"
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

class QAction;
class QComboBox;
class QLabel;
class QListWidget;
class QMainWindow;
class QMenu;
class QTableWidget;
class QUndoStack;
class TDataSet;
class TDesignCanvas;
class TDesignDataTree;
class TReportDocument;
class TReportPreviewForm;
class TReportXmlNode;
struct TReportVariable;

// What the designer works with besides the layout.
struct QUMOGUI_EXPORT TReportDesignData
{
    // Datasets by the names the layout uses; not owned.
    QList<std::pair<QString, TDataSet*>> DataSets;
    // Names of data the report reads that the layout need not name yet.
    QStringList DataNames;
    // The data-file request: data name, file name in (a proposal) and out
    // (the file written; empty when none).
    std::function<void(const QString& dataName, QString& fileName)> OnGetReportDataFile;
    // "name=value" lines the report receives as variables.
    QStringList Variables;
};

class QUMOGUI_EXPORT TReportDesignerForm : public TQumoDlg
{
public:
    explicit TReportDesignerForm(QWidget* parent = nullptr);
    ~TReportDesignerForm() override;

    // --- the layout
    void NewLayout();
    // Opens a file; a file that does not exist yet gives a new layout that
    // Save writes there. Raises EReportLayoutError for what is no layout
    // (the designer keeps what it had).
    void OpenFile(const QString& fileName);
    const QString& FileName() const { return FFileName; }
    // Writes the layout to its file (asks for a name when it has none);
    // false when nothing was written (cancelled, an error shown).
    bool Save();
    // Writes the layout to `fileName`, which becomes its file.
    bool SaveAs(const QString& fileName);
    // Changed since it was opened or last saved.
    bool Modified() const;
    // True once the user saved in this window.
    bool Saved() const { return FSaved; }

    void SetDesignData(TReportDesignData data);
    // The datasets the designer knows (bound and read from data files).
    QList<std::pair<QString, TDataSet*>> DataSets() const;

    // --- for the window's parts and tests
    TReportDocument& Document() const { return *FDocument; }
    TDesignCanvas* Canvas() const { return FCanvas; }
    QUndoStack* UndoStack() const { return FUndo; }
    QTableWidget* Inspector() const { return FInspector; }
    TDesignDataTree* DataTree() const { return FDataTree; }
    QListWidget* BandList() const { return FBandList; }
    QAction* Action(const QString& objectName) const;

    // --- commands (the menu actions call these)
    TReportXmlNode* AddBand(int bandType);
    void DeleteBand();
    void MoveBand(int delta);
    void DeleteSelection();
    void CopySelection();
    void CutSelection();
    void Paste();
    // kind: "left", "right", "top", "bottom", "hcenter", "vcenter",
    // "hspace", "vspace", "width", "height".
    void AlignSelection(const QString& kind);
    // Sets a property of every selected element (or the page when none);
    // false (and a message) when a value does not suit it.
    bool SetProperty(const QString& attribute, const QString& value);
    // The property's value when all selected elements share it, else empty.
    QString PropertyText(const QString& attribute) const;
    void EditMemo(TReportXmlNode* object);
    // What the engine reads beyond the bands, each one undoable change: the
    // layout's script, its variables, a memo's highlights and the picture
    // stored in a picture object (from an image file; false and a message
    // when it is no image).
    void SetLayoutScript(const QString& text);
    void SetLayoutVariables(const QList<TReportVariable>& variables);
    void SetHighlights(TReportXmlNode* object, const QList<TReportHighlight>& highlights);
    bool LoadPicture(TReportXmlNode* object, const QString& fileName);
    // The editors of the menu: the script and the variables ("Naam = expressie"
    // a line) in the text editor, the highlights of the selected memo
    // ("voorwaarde | tekstkleur | vulkleur" a line, a colour as #rrggbb or a
    // name, "verborgen" as a fourth part hides the memo), a picture file.
    void EditScript();
    void EditVariables();
    void EditHighlights();
    void ChoosePicture();
    void AddPage();
    void DeletePage();
    void ShowPage(int index);

    // The report with the bound data, as the preview shows it. Raises the
    // engine's errors.
    TPreparedReport PrepareReport();
    // Opens the preview window (modal over the designer); nullptr when the
    // report could not be prepared (the error was shown).
    TReportPreviewForm* Preview();

    // One undoable change around what `change` does to the document.
    void Change(const QString& text, const std::function<void()>& change);

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    friend class TDesignSnapshotCommand;
    void BuildWindow();
    void BuildMenus();
    void BeginChange();
    void EndChange(const QString& text);
    void Restore(const QString& xml, const QStringList& selection, int page);
    QStringList SelectionNames() const;
    int PageIndex() const;
    void SelectionChanged();
    void RefreshInspector();
    void RefreshBands();
    void RefreshPages();
    void RefreshDataTree();
    void RefreshTitle();
    void LoadDataFiles();
    QList<TReportXmlNode*> InspectedNodes() const;
    void Restack(const QList<TReportXmlNode*>& bands);
    bool AskSaveChanges();
    void ShowMessage(const QString& text);

    std::unique_ptr<TReportDocument> FDocument;
    QString FFileName;
    bool FSaved = false;
    TReportDesignData FData;
    std::vector<std::unique_ptr<TDataSet>> FOwnedData;
    QList<std::pair<QString, TDataSet*>> FFileData;

    QMainWindow* FWindow = nullptr;
    TDesignCanvas* FCanvas = nullptr;
    QUndoStack* FUndo = nullptr;
    QTableWidget* FInspector = nullptr;
    TDesignDataTree* FDataTree = nullptr;
    QListWidget* FBandList = nullptr;
    QComboBox* FPageCombo = nullptr;
    QLabel* FStatus = nullptr;
    QList<QAction*> FActions;

    int FChangeDepth = 0;
    QString FBefore;
    QStringList FSelectionBefore;
    bool FRefreshQueued = false;
    bool FClosingChecked = false;
};

namespace Reportdesigner {

// Opens the designer on a new, empty layout (the user may open a file from
// there), not modal; the window deletes itself when closed.
QUMOGUI_EXPORT TReportDesignerForm* StartDefaultDesigner(QWidget* parent = nullptr);

// The memo editor: the text with the fields, variables and functions to
// insert as [expressions]; true and the new text on OK.
QUMOGUI_EXPORT bool EditText(QWidget* parent, const QString& caption, QString& text,
                                  const QList<std::pair<QString, TDataSet*>>& dataSets,
                                  const QList<TReportVariable>& variables);

// The text forms of the variable and highlight editors (see
// TReportDesignerForm::EditVariables and EditHighlights), and back; the
// parsers raise EClientError naming the line that does not read.
QUMOGUI_EXPORT QString VariablesText(const QList<TReportVariable>& variables);
QUMOGUI_EXPORT QList<TReportVariable> ParseVariables(const QString& text);
QUMOGUI_EXPORT QString HighlightsText(const QList<TReportHighlight>& highlights);
QUMOGUI_EXPORT QList<TReportHighlight> ParseHighlights(const QString& text, const TReportFont& font);

} // namespace Reportdesigner

// The report object of a layout file: Edit opens the designer on it.
class QUMOGUI_EXPORT TReport
{
public:
    explicit TReport(QString fileName = QString());
    ~TReport();

    const QString& FileName() const { return FFileName; }
    void SetFileName(const QString& fileName) { FFileName = fileName; }
    void SetDataSet(const QString& name, TDataSet* dataSet);
    QStringList DataNames;
    QStringList Variables;
    std::function<void(const QString& dataName, QString& fileName)> OnGetReportDataFile;

    // True while the designer is open on the report.
    bool Designing() const { return FDesigning; }
    // Opens the designer on the file, modal; returns when it is closed: true
    // when the user saved. A file that is no layout raises
    // EReportLayoutError before the designer opens.
    bool Edit(QWidget* parent = nullptr);

private:
    QString FFileName;
    QList<std::pair<QString, TDataSet*>> FDataSets;
    bool FDesigning = false;
};
