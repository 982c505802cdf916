#pragma once
// The base of every screen: a QWidget that lives in the main window's MDI
// area or is shown on its own as a dialog (ShowModal).
//
// A screen derives from TQumoForm (or TQumoDBForm for data screens), names
// its class once with QUMO_FORM_CLASS, builds its controls in the
// constructor and overrides the hooks it needs:
//
//     class TKlassenForm : public TQumoDBForm
//     {
//         QUMO_FORM_CLASS(TKlassenForm)
//     public:
//         explicit TKlassenForm(QWidget* parent = nullptr);
//     protected:
//         void InitDataModule() override;           // datasets on their providers
//         void DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
//     private:
//         void BOKClick();
//     };
//
//     connect(bok, &QPushButton::clicked, this, Guarded([this] { BOKClick(); }));
//
// The form manager creates screens by class name and runs the creation
// sequence (DoBeforeCreateFormEvent, InitDataModule, RestoreFormSettings,
// DoAfterCreateFormEvent; see InitializeForm). Closing asks CloseQuery (save,
// discard or cancel) and CanClose, then saves the settings and cleans the
// server jobs the screen took.
//
// Settings: each screen keeps its choices in the settings ini file
// (Cliconf::GetSettingsIniFileName()) in a section named after its class
// (SettingsSection, the section the save and restore hooks get), or in
// sections of its own that start with that name ("TKlassenForm.Prefs").
// No screen writes a bare section that other screens could write too
// ("Settings", "Prefs"); what an older version kept there is taken over
// once with MoveOldSettings.
//
// Server jobs: GetJobID hands out a job id that the screen remembers; the
// job's rows are cleaned on the server when the screen closes (or goes),
// whatever happened in between, unless the screen cleaned them itself.
// AdoptJob does the same for a job id the server handed the screen and
// gives a job the data its clean needs.
//
// Handlers of user actions (button clicks, menu actions) run through
// Guarded/RunUserAction: an exception stops the action and is shown to the
// user (EAbort silently), never crossing the event loop.

#include "qumogui_export.h"
#include "comn/Qumoutils.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class QCloseEvent;
class QEvent;
class TCustomIniFile;
class TCustomQumoConnection;
class TDataSet;
class TDataSource;
class TQumoClientDataSet;
class TQumoForm;
class TScreenData;
struct TQumoNotifyEvent;
struct TSettingsFrameClass;

namespace Serverjobs {
class TJobGuard;
}

// Names a screen class once: the form manager, the settings section and
// FormClass<T>() take the name from here. Put it first in the class body.
#define QUMO_FORM_CLASS(T)                                                                          \
public:                                                                                            \
    static QString StaticClassName() { return QStringLiteral(#T); }                                \
    QString ClassName() const override { return StaticClassName(); }                               \
                                                                                                   \
private:

// What CloseQuery decides about pending changes.
enum class TCloseQueryResult
{
    cqSave,    // save the changes, then close
    cqDiscard, // drop them (or there are none), then close
    cqCancel   // keep the screen open
};

// What a print call asks for.
enum class TPrintMode
{
    pmPrint,
    pmPreview,
    pmExport
};

class QUMOGUI_EXPORT TQumoForm : public QWidget
{
public:
    // With a parent the screen is still a window of its own (owned by the
    // parent); a host that embeds it (the MDI area) reparents it.
    explicit TQumoForm(QWidget* parent = nullptr);
    ~TQumoForm() override;

    // The screen's class name ("TKlassenForm"); QUMO_FORM_CLASS overrides
    // it, else the name the form manager created the screen under.
    virtual QString ClassName() const;
    void SetClassName(const QString& name) { FClassName = name; }
    // The ini section of the screen's settings: its class name.
    virtual QString SettingsSection() const { return ClassName(); }

    // --- layout
    QString Caption() const;
    void SetCaption(const QString& caption);
    // The text of the screen's tab; the caption when none was set.
    QString TabCaption() const;
    void SetTabCaption(const QString& caption) { FTabCaption = caption; }
    // The topic of the help file that tells about the screen; 0: none.
    int HelpContext() const { return FHelpContext; }
    void SetHelpContext(int topic) { FHelpContext = topic; }
    const QString& Group() const { return FGroup; }
    void SetGroup(const QString& group);

    // --- creation; the form manager calls it once after constructing
    // The creation sequence: DoBeforeCreateFormEvent, InitDataModule,
    // RestoreFormSettings, DoAfterCreateFormEvent. Running it twice does
    // nothing the second time.
    void InitializeForm();
    bool Initialized() const { return FInitialized; }

    // --- the screen this one was opened from (its master browser)
    TQumoForm* GetMasterBrowserForm() const { return FMasterBrowserForm.data(); }
    void SetMasterBrowserForm(TQumoForm* form) { FMasterBrowserForm = form; }

    // --- closing
    // Closes as a user would (CloseQuery, CanClose, settings, jobs); false
    // when the screen stayed open.
    bool CloseForm() { return close(); }
    // Shows the screen modally and returns when it closes; the result is
    // what SetModalResult set (0 when closed otherwise).
    int ShowModal();
    int ModalResult() const { return FModalResult; }
    // A value other than 0 closes the screen (as a dialog's button does).
    void SetModalResult(int value);

    // --- settings
    void SaveFormSettings();
    void RestoreFormSettings();
    // Takes over once what an older version kept in a shared section: each
    // of `keys` that `oldSection` holds and `section` does not yet is copied
    // to `section` and removed from `oldSection` (which goes when it is left
    // empty), and the file is written at once, so no other screen reads it
    // there again. A key the screen has already is left where it is (it may
    // be another screen's). Answers whether anything moved. A screen calls it
    // first in DoRestoreQumoFormSettings:
    //     MoveOldSettings(ini, "Settings", section, {"Periode", "PeriodeBegin", "PeriodeEind"});
    static bool MoveOldSettings(TCustomIniFile& ini, const QString& oldSection, const QString& section,
                                const QStringList& keys);
    // The screen's page in the preferences dialog (a TFormSettingsFrame,
    // Settingsframe.h); a null class when it offers none.
    virtual TSettingsFrameClass SettingsFrameClass() const;

    // --- printing: the layout of that name from the report folder, filled
    // from the main dataset and its masters; without one, the main dataset
    // as a titled list
    void Print(const QString& reportName = QString());
    void Preview(const QString& reportName = QString());
    // format: "PDF"; showAfter: open the file when done.
    void ReportExport(const QString& reportName, const QString& format, const QString& fileName,
                      bool showAfter);
    virtual void CreateReport(const QString& reportName);
    // The name=value parameters every report of the screen receives.
    virtual void GetGlobalParams(QStringList& params);

    // --- what the main window's actions ask of the screen it acts on
    // (Mainform.h). A screen answers for itself; the defaults follow the
    // main dataset of a data screen (TQumoDBForm) and say no otherwise.
    // The dataset the filter, order, selection and export actions act on.
    virtual TDataSet* CurrentMainDataset() const { return nullptr; }
    virtual bool AllowsPrint() const { return false; }
    // Reports of the screen that can be signed digitally.
    virtual bool HasSigningDocs() const { return false; }
    // A grid whose columns the user may choose.
    virtual bool AllowsAddCols() const;
    virtual bool AllowsSort() const;
    // 0: nothing to filter; 1: no filter on; 2: a filter of the screen on;
    // 3: a filter of the user on (his own, a saved selection).
    virtual int FilterState() const;
    virtual bool AllowsExport() const;
    // Forms of the document library that print for this screen.
    virtual bool AllowsExtraPrint() const { return false; }
    virtual bool AllowsDefaultValues() const { return false; }
    // Messages of the kind (0 e-mail, 1 SMS) to the rows of the main dataset.
    virtual bool AllowsMessaging(int kind) const;
    virtual bool HasCachedDatasets() const;
    virtual bool HasHowto() const { return false; }
    // The search screens (TSearchManager) offered while this screen is the
    // current one: those registered for this context. The screen's group
    // ("Leerlingen", "Personeel"), the class name for a screen without one,
    // unless a screen says otherwise.
    virtual QString SearchContext() const { return FGroup.isEmpty() ? ClassName() : FGroup; }
    // The main window's print actions on a report of the screen (the
    // default report when empty): 0 print, 1 preview, 2 save as PDF (the
    // user names the file), 3 PDF into the screen's document cabinet, 4
    // digital signing.
    virtual void PrintAction(int action, const QString& reportName);
    // The report printed when none is named; empty: the screen's list.
    virtual QString DefaultReportName() const { return QString(); }
    // The dataset whose current row a document cabinet's link field (LL_ID,
    // PS_ID) is read from when a document is filed or looked up for the
    // screen: the main dataset or the first of its masters that has the
    // field (nullptr: none), unless the screen answers otherwise (a view
    // whose card holds the pupil its records belong to).
    virtual TDataSet* DocumentLinkDataSet(const QString& field) const;

    // --- the screen's own data (Screendata.h)
    // A client dataset on the provider, owned by the screen, on the
    // screen's connection (the one its server jobs use; it follows
    // SetConnection). Name: its object name (the provider's when empty).
    TQumoClientDataSet* CreateClientDataSet(const QString& providerName, const QString& name = QString());
    // A dataset of a kind of its own (a cached list, a code table) that the
    // caller made, from now on owned by the screen as those above and on the
    // screen's connection:
    //     auto* graden = AdoptClientDataSet(std::make_unique<TQumoParamClientDataset>("DKGR"));
    template <class T>
    T* AdoptClientDataSet(std::unique_ptr<T> dataSet)
    {
        T* adopted = dataSet.get();
        AdoptDataSet(std::unique_ptr<TQumoClientDataSet>(dataSet.release()));
        return adopted;
    }
    // A data source on the dataset, owned by the screen.
    TDataSource* CreateDataSource(TDataSet* dataSet);
    // The datasets CreateClientDataSet made or AdoptClientDataSet took, in order.
    QList<TQumoClientDataSet*> ClientDataSets() const;

    // --- server
    // The connection given, else the process-wide default (raises
    // EClientError when there is neither). The screen's jobs and the
    // datasets it made (TQumoDBForm::CreateClientDataSet) all use it; a
    // screen opened from another takes that screen's connection.
    std::shared_ptr<TCustomQumoConnection> GetConnection() const;
    void SetConnection(std::shared_ptr<TCustomQumoConnection> connection);
    // The same, nullptr when there is neither.
    std::shared_ptr<TCustomQumoConnection> FindConnection() const;
    // The connection set on this screen; nullptr when it uses the default.
    const std::shared_ptr<TCustomQumoConnection>& FindOwnConnection() const { return FConnection; }
    // The signed-in user's id on the server (0: the administrator).
    int GetUID() const;

    // --- server jobs (errors of the server raise EServerError)
    // A new job id, cleaned on the server when the screen closes.
    int GetJobID();
    static QVariant CreateJobData(const QVariantList& values);
    void PrepareJob(int jobType, int jobID, const QVariant& jobData);
    QString ExecuteJob(int jobType, int jobID, const QVariant& jobData);
    TJobResult ExecuteJobWithResult(int jobType, int jobID, const QVariant& jobData);
    // PrepareJob, then the server's messages about the preparation appended
    // to `messages` (a memo's lines), one per line.
    void PrepareJobEx(int jobType, int jobID, const QVariant& jobData, QStringList& messages);
    // A job the screen holds without having taken its id (the server handed
    // it out), or one whose clean needs job data: cleaned with `cleanData`
    // when the screen closes, unless cleaned before.
    void AdoptJob(int jobType, int jobID, const QVariant& cleanData = QVariant());
    // Cleans now; the screen no longer cleans this job when it closes.
    void CleanJob(int jobType, int jobID, const QVariant& jobData = QVariant());
    // Cleans every job the screen still holds (errors are not raised).
    void CleanJobs();

    // --- user actions
    // Runs the action; an exception is shown (EAbort is silent) and not
    // passed on. True when the action finished without one.
    static bool RunUserAction(const std::function<void()>& action);
    // The action wrapped for QObject::connect.
    static std::function<void()> Guarded(std::function<void()> action);

    // The first control that takes the focus when the screen opens.
    virtual QWidget* FindFirstControl();

    // --- notifications (Notifyevents.h)
    // A notification every screen hears; the default calls OnNotifyEvent.
    // Set event.Handled when the screen acted on it.
    virtual void NotifyEvent(TQumoNotifyEvent& event);
    // Screens in the order they were made (notifications go oldest first).
    quint64 CreationNumber() const { return FCreationNumber; }

    // --- events (one handler each, set by the screen or its owner)
    std::function<void(TQumoForm& sender, TCustomIniFile& ini, const QString& section)> OnSaveSettings;
    std::function<void(TQumoForm& sender, TCustomIniFile& ini, const QString& section)> OnRestoreSettings;
    // False cancels the print.
    std::function<bool(TQumoForm& sender, const QString& reportName)> OnBeforePrint;
    std::function<void(TQumoForm& sender, const QString& reportName)> OnAfterPrint;
    // Adds name=value lines.
    std::function<void(TQumoForm& sender, QStringList& params)> OnGetPrintParams;
    std::function<void(TQumoForm& sender, QString& fileName)> OnGetReportFileName;
    // A resource folder of layouts shipped with the program
    // (":/badges/reports"): a report whose layout the report folder lacks
    // prints from there, so a screen needs no GetReportFileName of its own.
    void SetShippedReportFolder(const QString& folder) { FShippedReportFolder = folder; }
    // Report data the screen holds in no dataset of its own. For each
    // dataset a layout names that the screen did not bind, the screen says
    // whether the report uses it (OnEnableReportDataset; every one when
    // unset) and writes its rows to a dataset file (OnGetReportDataFile:
    // the data name and a proposed file name in, the file written out, empty
    // for none; TDataSet::SaveToFile). A dataset that is not enabled or has
    // no file stays unbound: its bands print nothing.
    std::function<bool(TQumoForm& sender, const QString& dataName)> OnEnableReportDataset;
    std::function<void(TQumoForm& sender, const QString& dataName, QString& fileName)> OnGetReportDataFile;
    std::function<void(TQumoForm& sender)> OnChangeGroup;
    std::function<void(TQumoForm& sender)> OnBeforeCreate;
    std::function<void(TQumoForm& sender)> OnAfterCreate;
    // After the screen decided to close (settings saved, jobs cleaned).
    std::function<void(TQumoForm& sender)> OnClose;
    std::function<void(TQumoForm& sender, TQumoNotifyEvent& event)> OnNotifyEvent;

    // The process-wide global report parameters (the session module sets
    // it: user, work date, ...); GetGlobalParams adds them.
    static void SetGlobalParamsHandler(std::function<void(QStringList& params)> handler);

protected:
    // --- closing
    // Whether pending changes are saved, discarded or the close cancelled.
    // The base has no changes of its own: discard.
    virtual TCloseQueryResult CloseQuery() { return TCloseQueryResult::cqDiscard; }
    // Saves or drops the pending changes after CloseQuery decided; an
    // exception keeps the screen open (and is shown).
    virtual void SaveChanges() {}
    virtual void DiscardChanges() {}
    // The last word before the screen closes.
    virtual bool CanClose() { return true; }

    // --- settings: the screen's own keys (call the base to keep the
    // window size)
    virtual void DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section);
    virtual void DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section);

    // --- printing
    virtual bool DoBeforePrint(const QString& reportName);
    virtual void DoAfterPrint(const QString& reportName);
    virtual void DoOnGetPrintParams(QStringList& params);
    // Renders the report in the asked mode (print, preview, cabinet, export).
    virtual void DoPrint(const QString& reportName, TPrintMode mode, const QString& format,
                         const QString& fileName);
    // The report file of a report name ("LLFiche.arf"); the event may change it.
    virtual QString GetReportFileName(const QString& reportName);
    // The file name, or the shipped layout of that name when the report
    // folder has none (SetShippedReportFolder).
    QString WithShippedReport(const QString& fileName) const;
    // Datasets a layout may print from besides the main dataset and its
    // masters, each under its name (a name already given is not taken
    // again). None by default.
    virtual QList<TDataSet*> ExtraReportDataSets() const { return {}; }
    // The dataset a report without a layout prints as a list: the main
    // dataset unless the screen names another for that report.
    virtual TDataSet* ListReportDataSet(const QString& reportName);
    // The rows such a report prints: a filter expression (Filterexpr.h) on
    // that dataset, applied only while the list is made; empty: every row.
    virtual QString ListReportFilter(const QString& reportName) const
    {
        Q_UNUSED(reportName);
        return {};
    }

    // The dataset of a report data file the screen writes for the data name
    // (OnEnableReportDataset, OnGetReportDataFile); nullptr when none.
    std::unique_ptr<TDataSet> ReadReportDataFile(const QString& dataName);

    virtual void DoOnChangeGroup();
    // The screen's connection changed (SetConnection); the default moves
    // the datasets of the frames and dialogs on the screen (Screendata.h).
    virtual void DoConnectionChanged();
    // The screen goes: the datasets of the screen and of every frame,
    // dialog and screen on it are silenced (TScreenData::Silence) and the
    // objects on it signal nothing more. Runs when a deferred delete
    // arrives, when a parent screen goes and from the bases' destructors,
    // before the data and the controls go.
    virtual void SilenceData();
    // Datasets on their providers, before the settings are read.
    virtual void InitDataModule() {}
    virtual void DoBeforeCreateFormEvent();
    virtual void DoAfterCreateFormEvent();

    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;

private:
    void AdoptDataSet(std::unique_ptr<TQumoClientDataSet> dataSet);
    TScreenData& Data();
    void RunPrint(TPrintMode mode, const QString& reportName, const QString& format, const QString& fileName);
    Serverjobs::TJobGuard* TrackJob(int jobType, int jobID);
    bool IsTakenJob(int jobID) const;

    QString FClassName;
    QString FShippedReportFolder;
    QString FTabCaption;
    int FHelpContext = 0;
    QString FGroup;
    QPointer<TQumoForm> FMasterBrowserForm;
    std::shared_ptr<TCustomQumoConnection> FConnection;
    // Job ids this screen took; the guards clean them on close.
    QList<int> FTakenJobIDs;
    std::vector<std::unique_ptr<Serverjobs::TJobGuard>> FJobs;
    int FModalResult = 0;
    quint64 FCreationNumber = 0;
    bool FInitialized = false;
    bool FClosing = false;
    // Made with the first dataset or source.
    std::unique_ptr<TScreenData> FData;
};
