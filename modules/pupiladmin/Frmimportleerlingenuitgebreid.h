#pragma once
// The extended pupil import: reads a CSV file in any layout, links its
// columns to the import's target fields (by name, through a saved
// configuration, or by dragging between the two lists, each step undoable),
// loads and checks the rows, lets the user tick those to import and imports
// them one by one through the server (job 491), with a log of what the
// server did per pupil.

#include "widgets/Qumodbform.h"

#include <QList>

#include <memory>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QStackedWidget;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class TCSVImportCSVData;
class TCSVImportCSVFields;
class TCSVImportLinkFields;
class TCSVImportQumoFields;
class TDataSet;
class TDataSource;
class TQumoClientDataSet;
class TQumoDBgrid;
class TQumoLookupEdit;

class TImportLeerlingenUitgebreidForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TImportLeerlingenUitgebreidForm)
public:
    // The pages, in the order the user goes through them.
    enum TPage { pgLezen, pgImporteren, pgResultaten };

    explicit TImportLeerlingenUitgebreidForm(QWidget* parent = nullptr);
    ~TImportLeerlingenUitgebreidForm() override;

    // The actions, run as the user runs them (errors are raised).
    void ReadCSVFields();
    void AutomaticLinking();
    void LinkViaConfiguration();
    void DoNotImportRemainingItems();
    void Undo();
    void Next();
    void Previous();
    void Import();
    void StopImport();
    void SaveLog();
    void NewImport();
    void SaveConfiguration();
    void ManageConfiguration();
    void FilterCSVFields();
    void FilterQumoFields();
    void ShowAllCSVFields();
    void ShowAllQumoFields();
    void OnlyShowNonCoupledFields();
    void SelectAll(bool checked);
    // A drop of sourceItem (of the list source) onto the list target, on
    // targetItem (nullptr: not on an item). False when such a drop is not
    // accepted; raises "Qumo field not found" for a target name it lacks.
    bool DropItem(QTreeWidget* source, QTreeWidgetItem* sourceItem, QTreeWidget* target, QTreeWidgetItem* targetItem,
                  bool drop = true);
    // Sorts a list on a column; the same column again reverses the order.
    void SortList(QTreeWidget* list, int column);
    // Brings every action's enabled state up to date.
    void UpdateActions();

    // The CSV list item of a column name; nullptr when not shown.
    QTreeWidgetItem* CSVItem(const QString& csvFieldName) const;
    // The target list item of a target name; nullptr when not shown.
    QTreeWidgetItem* QumoItem(const QString& qumoFieldName) const;
    int Page() const;
    int JobID() const { return FJobID; }
    const QList<int>& UndoList() const { return FUndoList; }
    QStringList LogLines() const;
    // Whether the CSV item shows a link (picture 1).
    static bool ItemLinked(const QTreeWidgetItem* item);

    QAction* Action(const char* name) const;
    TQumoLookupEdit* LEInstelling() const { return FLEInstelling; }
    TQumoLookupEdit* WLCConfiguratie() const { return FWLCConfiguratie; }
    QLineEdit* WFEImportbestand() const { return FWFEImportbestand; }
    QCheckBox* WCBOverschrijven() const { return FWCBOverschrijven; }
    QComboBox* WCBSeparator() const { return FWCBSeparator; }
    QComboBox* WCBCodePage() const { return FWCBCodePage; }
    QTreeWidget* WLVLinking() const { return FWLVLinking; }
    QTreeWidget* WLVQumoFieldnames() const { return FWLVQumoFieldnames; }
    QLineEdit* CSVFilter() const { return FCSVFilter; }
    QComboBox* CSVFilterColumn() const { return FCSVFilterColumn; }
    QLineEdit* QumoFilter() const { return FQumoFilter; }
    QComboBox* QumoFilterColumn() const { return FQumoFilterColumn; }
    TQumoDBgrid* WDBGCSVData() const { return FGrid; }
    QCheckBox* CBSelectAll() const { return FCBSelectAll; }
    QPlainTextEdit* MLog() const { return FMLog; }
    QProgressBar* ProgressBar() const { return FProgressBar; }
    QToolButton* BNewImport() const { return FBNewImport; }
    TDataSet* ImportData() const { return FImportData.get(); }
    TCSVImportCSVData* CSVData() const { return FCSVData.get(); }
    TCSVImportQumoFields* QumoFields() const { return FQumoFields.get(); }
    TCSVImportCSVFields* CSVFields() const { return FCSVFields.get(); }
    TQumoClientDataSet* CDSConfiguratie() const { return FCDSConfiguratie; }

protected:
    void InitDataModule() override;
    void DoSetMasterBrowser(TDataSource* master) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    class TLinkList;

    QAction* MakeAction(const char* name, const QString& caption, std::function<void()> run);
    void ShowPage(TPage page);
    void ChooseInstelling();
    void ChooseFile();
    void FillCSVList();
    void RefreshCSVItems();
    void RefillQumoList();
    void ConfigureRowDataSet();
    void LoadRows();
    void PushUndo(int count);
    int QumoIndexOf(const QString& name) const;
    int CSVColumnOf(const QTreeWidgetItem* item) const;
    QChar Separator() const;
    int CodePage() const;
    void AddLogLine(const QString& text);
    void AddJobLog(int jobID);
    void CleanImportJob();
    bool RowHasErrors(int row) const;
    void OpenConfigurationDialog(int typeConfig);

    int FJobID = -1;
    std::unique_ptr<TCSVImportQumoFields> FQumoFields;
    std::unique_ptr<TCSVImportCSVFields> FCSVFields;
    std::unique_ptr<TCSVImportLinkFields> FLinkObject;
    std::unique_ptr<TDataSet> FImportData;
    std::unique_ptr<TCSVImportCSVData> FCSVData;
    QList<int> FUndoList;
    bool FStopImport = false;
    bool FImporting = false;
    QTreeWidget* FDragDropSource = nullptr;
    QTreeWidgetItem* FListItemSource = nullptr;
    int FSortedColumnLinking = -1;
    bool FDescendingLinking = false;
    int FSortedColumnQumoFieldnames = -1;
    bool FDescendingQumoFieldnames = false;
    bool FShowErrorInOnCustomDrawCell = true;
    QByteArray FPictures[3];

    TQumoClientDataSet* FCDSInstelling = nullptr;
    TQumoClientDataSet* FCDSLeerling = nullptr;
    TQumoClientDataSet* FCDSNationaliteit = nullptr;
    TQumoClientDataSet* FCDSParmtab = nullptr;
    TQumoClientDataSet* FCDSInstellingParmtab = nullptr;
    TQumoClientDataSet* FCDSGemeente = nullptr;
    TQumoClientDataSet* FCDSInschrijving = nullptr;
    TQumoClientDataSet* FCDSLoopbaan = nullptr;
    TQumoClientDataSet* FCDSSelectKGVKAG = nullptr;
    TQumoClientDataSet* FCDSLLWithAddressType = nullptr;
    TQumoClientDataSet* FCDSConfiguratie = nullptr;
    TQumoClientDataSet* FCDSConfiguratieDetails = nullptr;
    TQumoClientDataSet* FCDSGetLogs = nullptr;
    TDataSource* FDSInstelling = nullptr;
    TDataSource* FDSImportData = nullptr;

    TQumoLookupEdit* FLEInstelling = nullptr;
    QLineEdit* FWFEImportbestand = nullptr;
    QCheckBox* FWCBOverschrijven = nullptr;
    QComboBox* FWCBSeparator = nullptr;
    QComboBox* FWCBCodePage = nullptr;
    QStackedWidget* FPages = nullptr;
    TQumoLookupEdit* FWLCConfiguratie = nullptr;
    QTreeWidget* FWLVLinking = nullptr;
    QTreeWidget* FWLVQumoFieldnames = nullptr;
    QLineEdit* FCSVFilter = nullptr;
    QComboBox* FCSVFilterColumn = nullptr;
    QLineEdit* FQumoFilter = nullptr;
    QComboBox* FQumoFilterColumn = nullptr;
    QWidget* FCSVPanel = nullptr;
    QWidget* FDataPanel = nullptr;
    QWidget* FBottomPanel = nullptr;
    TQumoDBgrid* FGrid = nullptr;
    QPlainTextEdit* FMWarnings = nullptr;
    QPlainTextEdit* FMErrors = nullptr;
    QCheckBox* FCBSelectAll = nullptr;
    QPlainTextEdit* FMLog = nullptr;
    QProgressBar* FProgressBar = nullptr;
    QToolButton* FBNewImport = nullptr;
};
