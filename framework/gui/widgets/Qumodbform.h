#pragma once
// A screen on data: a TQumoForm with a main data source, a master browser
// (the list the screen was opened from), links that open detail screens with
// the current row as their master, report definitions and the user's rights
// on the screen.
//
//     TKlasForm::TKlasForm(QWidget* parent) : TQumoDBForm(parent)
//     {
//         SetMainDataSource(DSKlas);
//         AddFormLink("Leerlingen", "&Leerlingen", "TKlasLeerlingenForm", true);
//         AddReportDef("Klaslijst", "Klaslijst.arf", true);
//         OnSetMasterBrowser = [this](TQumoDBForm&, TDataSource* master) {
//             CDSKlas->SetMasterdataSource(master, "KL_ID");
//         };
//     }
//
// Rights are a mask per screen (urRead 1, urInsert 2, urEdit 4, urDelete 8).
// Until the session module installs a resolver (SetRightsResolver), the
// connection's administrator gets every right and other users read only;
// SetRightsMask sets a screen's mask directly.

#include "qumogui_export.h"
#include "widgets/Qumoform.h"

#include <QList>
#include <QString>

#include <functional>

class TDataSet;
class TDataSource;

// One link to a detail screen, opened by class name with the current row of
// the main data source as its master.
struct TQumoFormLink
{
    QString Name;
    QString Caption;
    QString FormClassName;
    bool IsDefault = false;
};

// One report of the screen: its name and its template file (".arf").
struct TQumoReportDef
{
    QString Name;
    QString FileName;
    bool IsDefault = false;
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

    // --- data
    TDataSource* MainDataSource() const { return FMainDataSource; }
    void SetMainDataSource(TDataSource* source) { FMainDataSource = source; }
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

    // --- links to detail screens
    void AddFormLink(const QString& name, const QString& caption, const QString& formClassName,
                     bool isDefault = false);
    const QList<TQumoFormLink>& FormLinks() const { return FFormLinks; }
    // nullptr when there is no link of that name.
    const TQumoFormLink* FormLinkByName(const QString& name) const;
    // The link marked default, else the first; nullptr when there are none.
    const TQumoFormLink* DefaultFormLink() const;
    // Opens the link's screen with the current row as its master, passes
    // this screen's rights on (CopySecurity) and shows it. Raises for an
    // unknown link or class.
    TQumoForm* OpenFormLink(const QString& name);
    // Opens the default link; nullptr when there is none.
    TQumoForm* OpenDefaultFormLink();

    // --- reports
    void AddReportDef(const QString& name, const QString& fileName, bool isDefault = false);
    const QList<TQumoReportDef>& ReportDefs() const { return FReportDefs; }
    // The default report, else the first; nullptr when there are none.
    const TQumoReportDef* DefaultReportDef() const;
    // Post the row being edited before printing.
    bool SaveOnPrint() const { return FSaveOnPrint; }
    void SetSaveOnPrint(bool value) { FSaveOnPrint = value; }

    // --- rights and editing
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

    // The class name of the list screen that browses this screen's rows.
    const QString& DefaultBrowserForm() const { return FDefaultBrowserForm; }
    void SetDefaultBrowserForm(const QString& className) { FDefaultBrowserForm = className; }

    // The dataset that gives a report or job parameter of that name: by
    // default the dataset, among the main data source and its masters, with
    // a field of that name; nullptr when none.
    virtual TDataSet* GetDatasetForParam(const QString& paramName);

    // --- events
    std::function<bool(TQumoDBForm& sender)> OnCanEdit;
    std::function<bool(TQumoDBForm& sender)> OnCanInsert;
    std::function<bool(TQumoDBForm& sender)> OnCanDelete;
    std::function<void(TQumoDBForm& sender, TDataSource* master)> OnSetMasterBrowser;
    // Restores the column layout of the screen's grids (the grids keep it
    // in the screen's settings section).
    std::function<void(TQumoDBForm& sender, TCustomIniFile& ini, const QString& section)> OnRestoreGridSettings;

    // The session module's rights for a screen (by class name); nullptr
    // restores the default (administrator all, others read).
    static void SetRightsResolver(std::function<int(const TQumoDBForm& form)> resolver);

protected:
    virtual void DoSetMasterBrowser(TDataSource* master);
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
    TDataSource* FMainDataSource = nullptr;
    TDataSource* FMasterSource = nullptr;
    QList<TQumoFormLink> FFormLinks;
    QList<TQumoReportDef> FReportDefs;
    QString FDefaultBrowserForm;
    int FRightsMask = -1; // -1: ask the resolver
    bool FSaveOnPrint = false;
    bool FReadOnly = false;
};
