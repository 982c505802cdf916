#pragma once
// A screen on data: a TQumoForm with its own datasets on named providers, a
// main data source, a master browser (the list the screen was opened from),
// links that open detail screens with the current row as their master,
// report definitions, the record actions every data screen offers and the
// user's rights on the screen. docs/SCREENS.md shows how a browse screen, a
// record screen and a job screen are written.
//
//     namespace {
//     constexpr auto cProvider = "DSPKlassen";      // provider and rights key:
//     constexpr auto cRightsKey = "TKlassenForm";   // written once, at the top
//     }
//
//     TKlassenForm::TKlassenForm(QWidget* parent) : TQumoDBForm(parent)
//     {
//         CDSKlassen = CreateClientDataSet(QString::fromLatin1(cProvider));
//         DSKlassen = CreateDataSource(CDSKlassen);
//         SetMainDataSource(DSKlassen);
//         SetRightsKey(QString::fromLatin1(cRightsKey));
//         AddFormLink("Leerlingen", "&Leerlingen", "TKlasLeerlingenForm", true);
//         AddReportDef("Klaslijst", "Klaslijst.arf", true);
//     }
//
// The datasets and data sources the screen creates are its own: they live
// as long as the screen and work on the screen's connection, the one its
// server jobs use (GetConnection), so a screen opened on another connection
// (a test's, a second database) reads and writes there. Controls and grids
// follow their sources, and the screen's datasets are silenced before
// anything of the screen goes (Screendata.h), so nothing has to be deleted
// in a particular order and a screen needs no destructor for it.
//
// A record screen opened from a browse (OpenFormLink) follows the browse's
// current row: SetMasterKey names the key that links them. After the
// server accepted a change of the record screen's main dataset, the screens
// it was opened from refresh their rows (DetailApplied).
//
// A record screen that adds rows for the list it was opened from hands the
// new row back (SetLastInsertIDToMaster): once the server accepted the new
// row, the list stands on it (read again when it does not show it yet), and
// the record screen follows the list to it.
//
// The screen's search field (SetSearchField: a name, a code) is what the
// user's search on the screen looks in: SearchRecord, and the search edit
// of CreateSearchEdit. A record screen that follows a list searches that
// list, so the screen goes to the row found.
//
// Rights are a mask per rights key (urRead 1, urInsert 2, urEdit 4,
// urDelete 8); the rights key is the screen's class name unless set. Until
// the session module installs a resolver (SetRightsResolver), the
// connection's administrator gets every right and other users read only;
// SetRightsMask sets a screen's mask directly. The record actions follow
// them; the server checks them again on every write.

#include "qumogui_export.h"
#include "widgets/Qumoform.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QAction;
class QLineEdit;
class QToolBar;
class TDataSet;
class TDataSource;
class TQumoClientDataSet;

// One link to a detail screen, opened by class name with the current row of
// its master source (the main data source unless MasterSource is set) as
// its master. A read-only link opens the screen read only; a link that is
// not available cannot be opened, nor can a link to a class no loaded module
// registered (IsLinkVisible).
//
// A hidden link is not offered among the screen's links (OfferedFormLinks)
// but opens as any other, so the grid's default link can be one that has no
// button. A snapshot link opens the screen on the row as it is now: the
// screen gets the FieldsToParams values but no master, does not follow this
// screen's rows and is not owned by it (it stays when this screen closes).
// A modal link shows the screen modally: OpenFormLink returns once it is
// closed.
struct TQumoFormLink
{
    QString Name;
    QString Caption;
    QString FormClassName;
    bool IsDefault = false;
    bool ReadOnly = false;
    bool Available = true;
    TDataSource* MasterSource = nullptr;
    bool Hidden = false;
    bool Snapshot = false;
    bool Modal = false;
};

// One report of the screen: its name and its template file (".arf").
struct TQumoReportDef
{
    QString Name;
    QString FileName;
    bool IsDefault = false;
    // False for a report the screen prints by name only: the print menus
    // do not offer it and it is never the default.
    bool Listed = true;
};

class QUMOGUI_EXPORT TQumoDBForm : public TQumoForm
{
public:
    // Rights bits of the mask.
    static constexpr int RightRead = 1;
    static constexpr int RightInsert = 2;
    static constexpr int RightEdit = 4;
    static constexpr int RightDelete = 8;
    static constexpr int RightsAll = 15;

    explicit TQumoDBForm(QWidget* parent = nullptr);
    ~TQumoDBForm() override;

    // --- the screen's own data: CreateClientDataSet, AdoptClientDataSet,
    // CreateDataSource and ClientDataSets of TQumoForm.

    // --- data
    TDataSource* MainDataSource() const { return FMainDataSource; }
    void SetMainDataSource(TDataSource* source);
    // The main data source's dataset; nullptr when there is none.
    TDataSet* MainDataSet() const;

    // --- master browser
    // The data source of the list this screen follows; nullptr when none.
    TDataSource* MasterBrowserSource() const { return FMasterSource; }
    // Makes `master` the screen's master browser and tells the screen
    // (DoSetMasterBrowser, then OnSetMasterBrowser).
    void SetMasterBrowser(TDataSource* master);
    // The data source, among `source` and the masters its dataset follows,
    // whose dataset has a field of that name (case-insensitive); nullptr
    // when none. With `throughMasterBrowsers` the search goes on from this
    // screen's master browser source and from the master browsers of the
    // screens it was opened from.
    TDataSource* FindDataSourceWithField(TDataSource* source, const QString& fieldName,
                                         bool throughMasterBrowsers = true) const;
    // The same along one chain of dataset masters only.
    static TDataSource* FindDataSourceInChain(TDataSource* source, const QString& fieldName);
    // The quick filter of a list (a search edit above a grid): only the rows
    // with the text, in any case, in the shown text of a visible field; an
    // empty text shows every row again. It takes the dataset's
    // OnFilterRecord.
    static void QuickFilter(TDataSet& dataSet, const QString& text);
    // How a record screen follows its master browser: the dataset takes
    // `fields` ("LL_ID", or "PARAM=MASTERFIELD;...") from the master's row
    // and opens on it; it follows the master's cursor from then on.
    void SetMasterKey(TQumoClientDataSet* dataSet, const QString& fields);

    // --- links to detail screens
    void AddFormLink(const QString& name, const QString& caption, const QString& formClassName,
                     bool isDefault = false);
    const QList<TQumoFormLink>& FormLinks() const { return FFormLinks; }
    // The link of that name (nullptr when none), to change its flags.
    TQumoFormLink* FindFormLink(const QString& name);
    // The grid's default link: the one a double click opens. Naming a link
    // makes it the only default; an unknown name raises EClientError.
    QString DefaultLink() const;
    void SetDefaultLink(const QString& name);
    // Fields of the current row (of the main data source or its masters)
    // whose values a detail screen opened through a link receives as the
    // parameters of the same names of its datasets (those that have such a
    // parameter; an open dataset reopens with it).
    const QStringList& FieldsToParams() const { return FFieldsToParams; }
    void SetFieldsToParams(const QStringList& fields) { FFieldsToParams = fields; }
    // The links a link bar or menu offers, in order: those that can be
    // opened (IsLinkVisible) and are not hidden.
    QList<const TQumoFormLink*> OfferedFormLinks() const;
    // nullptr when there is no link of that name.
    const TQumoFormLink* FormLinkByName(const QString& name) const;
    // The link marked default, else the first; nullptr when there are none.
    const TQumoFormLink* DefaultFormLink() const;
    // Whether a link can be opened: available, to a registered class.
    static bool IsLinkVisible(const TQumoFormLink& link);
    // Tells DoBeforeCreateLinkForm, opens the link's screen with the current
    // row of the link's master source as its master, passes this screen's
    // rights on (CopySecurity; read only for a read-only link), hands it
    // FieldsToParams, tells DoCreateLinkForm and shows it. Raises for an
    // unknown or unavailable link or class. For a modal link it returns
    // after the screen closed: nullptr when the screen is gone.
    TQumoForm* OpenFormLink(const QString& name);
    // Opens the default link; nullptr when there is none or it is hidden.
    TQumoForm* OpenDefaultFormLink();

    // --- a new row goes back to the master list
    // Once the server accepted a row inserted in the main dataset, the list
    // the main dataset follows (else the master browser's) stands on it by
    // the id field, read again when it does not show it yet. It happens
    // after the apply's own handlers ran (the next pass of the event loop),
    // so rows of their own a screen writes from the new row are written
    // first.
    bool LastInsertIDToMaster() const { return FLastInsertIDToMaster; }
    void SetLastInsertIDToMaster(bool value) { FLastInsertIDToMaster = value; }

    // --- searching
    // The field of the main dataset a search looks in; empty: none.
    const QString& SearchField() const { return FSearchField; }
    void SetSearchField(const QString& fieldName) { FSearchField = fieldName; }
    // The dataset a search looks in: the list the main dataset follows
    // when that list has the search field, else the main dataset; nullptr
    // without a search field.
    TDataSet* SearchDataSet() const;
    // Goes to the first row whose search field starts with the text (a
    // text field, in any case) or equals it (other types); false when
    // there is none, nothing to search, or a row is being edited.
    bool SearchRecord(const QString& text);
    // An edit that searches while the user types (SearchRecord), owned by
    // the screen, for its toolbar or layout; it stays empty of effect
    // without a search field.
    QLineEdit* CreateSearchEdit(const QString& objectName);

    // --- status fields
    // The fields that describe the current row of the main dataset: while
    // the focus is on this screen, the status bar shows their display texts
    // (blank-separated, empty ones left out), again on every scroll.
    const QStringList& StatusFields() const { return FStatusFields; }
    void SetStatusFields(const QStringList& fields);
    // The text the status bar gets; empty without a current row.
    QString StatusText() const;

    // --- record descriptions
    // A text that names the current row of one of the screen's datasets:
    // the framework's questions about that row show it on a line of its
    // own (the delete question, and the close question while the row is
    // being edited). The screen answers it per dataset; without an answer,
    // or without a current row, the description is empty.
    //     SetRecordDescriptionEvent(CDSKlassen, [](TDataSet& ds) {
    //         return ds.FieldByName("KL_CODE")->AsString(); });
    using TRecordDescriptionEvent = std::function<QString(TDataSet& dataSet)>;
    void SetRecordDescriptionEvent(const TDataSet* dataSet, TRecordDescriptionEvent event);
    QString RecordDescription(TDataSet& dataSet) const;

    // --- reports
    void AddReportDef(const QString& name, const QString& fileName, bool isDefault = false);
    // A report printed by name only (not offered in the print menus).
    void AddUnlistedReportDef(const QString& name, const QString& fileName);
    // Offers a report in the print menus again, or no longer (a report that
    // makes sense only in some of the screen's states); by name, in any case.
    void SetReportListed(const QString& name, bool listed);
    const QList<TQumoReportDef>& ReportDefs() const { return FReportDefs; }
    // The default report, else the first listed one; nullptr when there
    // are none.
    const TQumoReportDef* DefaultReportDef() const;
    // Post the row being edited before printing.
    bool SaveOnPrint() const { return FSaveOnPrint; }
    void SetSaveOnPrint(bool value) { FSaveOnPrint = value; }

    // --- record actions, the steps every data screen shares
    // Each runs as a user action would (an error is shown, nothing raises)
    // on the main dataset, within the user's rights, and answers whether it
    // happened. DeleteRecord asks "Wil je dit record verwijderen?" first;
    // PostRecord posts (the dataset's BeforePost is the screen's check, the
    // server's refusal comes back as a message, the row stays as typed).
    bool InsertRecord();
    bool EditRecord();
    bool DeleteRecord();
    bool PostRecord();
    bool CancelRecord();
    // The screen's actions for toolbars and menus, enabled as the rights
    // and the main dataset's state allow; created on first use, owned by
    // the screen. Object names "ANieuw", "AWijzigen", "AVerwijderen",
    // "ABewaren", "AAnnuleren", "AAfdrukken" (the default report), "AVernieuwen".
    QList<QAction*> RecordActions();
    QAction* RecordAction(const QString& objectName);
    // A toolbar of the record actions, owned by the screen, for its layout.
    QToolBar* CreateRecordToolBar(const QString& objectName);
    // Re-evaluates which record actions are enabled.
    void UpdateRecordActions();

    // --- rights and editing
    // The key the rights resolver looks the screen up by; the class name
    // unless set.
    QString RightsKey() const;
    void SetRightsKey(const QString& key) { FRightsKey = key; }
    int RightsMask() const;
    void SetRightsMask(int mask) { FRightsMask = mask; }
    // Whether the user may edit, insert or delete here: the rights, the
    // read-only switch and the screen's handler (when set) all allow it.
    bool CanEdit() const;
    bool CanInsert() const;
    bool CanDelete() const;
    bool ReadOnly() const { return FReadOnly; }
    // Also makes the main dataset read-only (or writable again).
    void SetReadOnly(bool value);
    // Takes the rights and the read-only switch of another screen (a detail
    // screen takes those of the screen that opened it).
    virtual void CopySecurity(const TQumoDBForm& source);

    // --- what the main window asks (Qumoform.h): the main dataset
    TDataSet* CurrentMainDataset() const override { return MainDataSet(); }
    bool AllowsPrint() const override;
    QString DefaultReportName() const override;
    bool AllowsDefaultValues() const override;

    // --- default values of new rows: values a new row of the main dataset
    // takes (InsertRecord), per field, kept in the user's settings under the
    // screen's section + ".Standaardwaarden"
    // The field of the focused control, else of the grid's current column;
    // empty when neither shows a field of the main dataset.
    QString CurrentFieldName() const;
    // Every field of the current row that has a value (the id and key
    // fields excepted) becomes its default; the field's own alone.
    void SaveRecordDefault();
    void SaveFieldDefault();
    void ClearRecordDefault();
    void ClearFieldDefault();
    // Field name and value as text, in field order.
    QList<std::pair<QString, QString>> DefaultValues() const;
    void SetDefaultValues(const QList<std::pair<QString, QString>>& values);

    // The class name of the list screen that browses this screen's rows.
    const QString& DefaultBrowserForm() const { return FDefaultBrowserForm; }
    void SetDefaultBrowserForm(const QString& className) { FDefaultBrowserForm = className; }
    // The named filters of its rows that the list screen switches on when it
    // is made for this screen ("zerozuschool", ...).
    const QStringList& DefaultBrowserFilters() const { return FDefaultBrowserFilters; }
    void SetDefaultBrowserFilters(const QStringList& names) { FDefaultBrowserFilters = names; }

    // The dataset that gives a report or job parameter of that name: by
    // default the dataset, among the main data source and its masters, with
    // a field of that name; nullptr when none.
    virtual TDataSet* GetDatasetForParam(const QString& paramName);

    // --- events
    std::function<bool(TQumoDBForm& sender)> OnCanEdit;
    std::function<bool(TQumoDBForm& sender)> OnCanInsert;
    std::function<bool(TQumoDBForm& sender)> OnCanDelete;
    std::function<void(TQumoDBForm& sender, TDataSource* master)> OnSetMasterBrowser;
    // A link's screen is about to be made.
    std::function<void(TQumoDBForm& sender, const TQumoFormLink& link)> OnBeforeCreateLinkForm;
    // A link's screen was made (and has its master and parameters); it
    // shows after this.
    std::function<void(TQumoDBForm& sender, TQumoForm& form, const TQumoFormLink& link)> OnCreateLinkForm;
    // Restores the column layout of the screen's grids (the grids keep it
    // in the screen's settings section).
    std::function<void(TQumoDBForm& sender, TCustomIniFile& ini, const QString& section)> OnRestoreGridSettings;

    // The session module's rights for a screen (by class name); nullptr
    // restores the default (administrator all, others read).
    static void SetRightsResolver(std::function<int(const TQumoDBForm& form)> resolver);

protected:
    // The master browser is set; the default links the datasets named with
    // SetMasterKey to it, then calls OnSetMasterBrowser.
    virtual void DoSetMasterBrowser(TDataSource* master);
    // "Verwijderen" asks this before it deletes the current row: the default
    // asks "Wil je dit record verwijderen?" (with the record description on
    // the next line, when there is one) when Qumoclientdataset::
    // AskDeleteConfirmation says so, and answers yes otherwise; a screen that asks its own
    // question instead answers here (false: nothing is deleted).
    virtual bool ConfirmDelete(TDataSet& dataSet);

    // A link's screen is about to be made; the default calls
    // OnBeforeCreateLinkForm.
    virtual void DoBeforeCreateLinkForm(const TQumoFormLink& link);
    // A link's screen was made and is about to show; the default calls
    // OnCreateLinkForm.
    virtual void DoCreateLinkForm(TQumoForm& form, const TQumoFormLink& link);
    // A screen opened from this one had changes of its main dataset
    // accepted by the server; the default reads this screen's main dataset
    // again, on the same row, unless it is being edited.
    virtual void DetailApplied(TQumoDBForm& detail);
    void DoConnectionChanged() override;
    void SilenceData() override;
    virtual void RestoreGridSettings(TCustomIniFile& ini, const QString& section);

    // Pending changes of the main dataset: a row being edited or inserted,
    // or posts not yet applied to the server. The question offers save,
    // discard and cancel.
    TCloseQueryResult CloseQuery() override;
    void SaveChanges() override;
    void DiscardChanges() override;
    bool HasPendingChanges() const;

    void DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    bool DoBeforePrint(const QString& reportName) override;
    QString GetReportFileName(const QString& reportName) override;

private:
    struct TOwned;
    // The text, then the dataset's record description on a line of its own.
    QString WithDescription(const QString& text, TDataSet& dataSet) const;
    void MainDataSetApplied();
    void HandInsertedIDToMaster(const QVariant& id);
    bool HasStatusFocus() const;

    std::unique_ptr<TOwned> FOwned;
    QString FRightsKey;
    TDataSource* FMainDataSource = nullptr;
    TDataSource* FMasterSource = nullptr;
    QList<TQumoFormLink> FFormLinks;
    QStringList FStatusFields;
    QString FSearchField;
    QStringList FFieldsToParams;
    QList<TQumoReportDef> FReportDefs;
    QString FDefaultBrowserForm;
    QStringList FDefaultBrowserFilters;
    int FRightsMask = -1; // -1: ask the resolver
    bool FSaveOnPrint = false;
    bool FLastInsertIDToMaster = false;
    bool FReadOnly = false;
    bool FDefaultsLoaded = false;
    QList<std::pair<QString, QString>> FDefaultValues;
};
