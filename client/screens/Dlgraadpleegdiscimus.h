#pragma once
// Live look-up of what the department's pupil register (Discimus) holds
// about one pupil right now: the registered person and keys, enrolments and
// their administrative groups, pupil characteristics, attendance,
// certificates, disciplinary reports, school careers, admission conditions
// and support.
//
//     auto* dlg = TRaadPleegDiscimusDialog::Create(this, pupilID, scID, isID, title,
//                                                  TDiscimusLiveCallTaak::DLCTaakDumpLeerling);
//     dlg->ShowModal();
//
// The client never calls the register: every step of a consultation runs
// server job 409 once, which leaves the answer as job rows that the dialog
// reads through "DSPDiscimusLCGetData" (and "DSPDiscimusLCDumpGRPKEYS" for
// the keys). The steps of the task run one after the other on a worker
// thread (TBaseThread); everything that touches a control or a dataset is
// handed synchronously to the user-interface thread, and a stop is read
// only between steps. While it runs the dialog refuses to close; a dialog
// runs one consultation, after which Start and Stop are gone.
//
// TDiscimusLiveDialogBase is what this dialog and the one for boarding
// schools (Dlgraadpleegdiscimusinternaat.h) share: state, buttons, options
// page, start, stop, close and clean-up.

#include "basescreens_export.h"
#include "types/Departementconst.h"
#include "widgets/Qumodbform.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>
#include <QThread>
#include <QVariant>

#include <atomic>
#include <functional>
#include <memory>
#include <vector>

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QWidget;
class TDataSet;
class TDataSource;
class TField;
class TQumoCachedClientDataSet;
class TQumoClientDataSet;
class TQumoDBgrid;
class TQumoParamClientDataset;
class TBaseThread;

// What both live-consultation dialogs share.
class BASESCREENS_EXPORT TDiscimusLiveDialogBase : public TQumoDBForm
{
public:
    // The job every step runs.
    static constexpr int JobLiveCall = 409;

    explicit TDiscimusLiveDialogBase(QWidget* parent = nullptr);
    ~TDiscimusLiveDialogBase() override;

    // --- published properties
    int JobID() const { return FJobID; }
    int SCID() const { return FSCID; }
    int ISID() const { return FISID; }
    int RecordID() const { return FRecordID; }
    const QString& INSZNr() const { return FINSZNr; }
    // The task number the dialog was set up with.
    int TaakNr() const { return FTaak; }
    // The name of the session's database (sent with every call).
    QString Database() const;
    int Timeout() const { return FTimeout; }
    bool CanCloseNow() const { return FCanClose; }
    // The running consultation; nullptr when none runs.
    TBaseThread* MyThread() const { return FMyThread.data(); }
    bool Running() const { return FMyThread != nullptr; }

    // --- buttons (also for tests: they click them)
    void BStartRaadplegingClick();
    void BStopRaadplegingClick();
    void BOptiesClick();

    // The progress text of the current step, as the bar shows it.
    QString ProgressText() const;

    // --- what the worker thread hands to the user-interface thread
    void SetControlsBezig();
    void SetControlsNotBezig();
    void SetPBText(const QString& text);
    // Shows the message of the error that ended the run (warning, OK).
    void ShowRunException(const QString& message);
    // The school year the attendance steps send (options page).
    virtual int OptieSchooljaar() const { return -1; }
    // Runs the loader of a result (step number of the table of steps).
    void DoAfterJob();

    // The code-table description of `code` in parameter type `paramType`
    // ("" when not found), cut to `size` characters when size > 0.
    QString GetParamdescription(const QString& paramType, const QString& code, int size = 0);
    // Puts that description in the field (cleared when not found).
    void GetParamdescription(const QString& paramType, const QString& code, TField* field);

    // Widgets for tests.
    QPushButton* BStartRaadpleging() const { return FBStart; }
    QPushButton* BStopRaadpleging() const { return FBStop; }
    QPushButton* BOpties() const { return FBOpties; }
    QPushButton* BOK() const { return FBOK; }
    QLabel* LHint() const { return FLHint; }
    QProgressBar* PBProgress() const { return FPBProgress; }
    QTabWidget* PageControl() const { return FPages; }
    QSpinBox* SETimeout() const { return FSETimeout; }
    QCheckBox* CBSleutelvelden() const { return FCBSleutelvelden; }
    // Whether the tab page is shown (a hidden page has no tab).
    bool PageVisible(QWidget* page) const;

protected:
    // Creates the dialog of that class through the form manager (raises
    // when the class is not a live consultation).
    template <typename D>
    static D* CreateDialog(QWidget* owner)
    {
        return static_cast<D*>(CreateByClassName(owner, D::StaticClassName()));
    }
    static TDiscimusLiveDialogBase* CreateByClassName(QWidget* owner, const QString& className);
    // The shared part of CreateWithINSZ after the creation sequence.
    void Setup(int recordID, int scid, int isid, const QString& titel, int taak, const QString& inszNr);
    // A dataset on a provider, created by the dialog; the cached look-ups
    // are left open at each start.
    TQumoClientDataSet* NewResultDataSet(const QString& name);
    TQumoCachedClientDataSet* NewLookupDataSet(const QString& provider);
    // Opens the dataset on the job's rows of one record type.
    void OpenResult(TQumoClientDataSet* dataSet, int typeRecord);
    // Adds a result page (hidden until its step shows it).
    QWidget* AddPage(const QString& caption);
    // The options page comes after the result pages.
    void AddOptionsPage();
    void RegisterResultDataSet(TQumoClientDataSet* dataSet) { FResultSets << dataSet; }
    void OpenLookup(TQumoCachedClientDataSet* dataSet);
    // Read-only editors of a row's fields under their captions; `rows`
    // gets each editor by field name and its caption by "L" + field name.
    static QWidget* NewFieldPanel(QWidget* parent, TDataSource* source,
                                  const QList<std::pair<QString, QString>>& fields,
                                  QHash<QString, QWidget*>* rows = nullptr);
    // The registered person: computed country, nationality and unknown
    // birth date on the dataset, and the page's editors.
    void InitPersonData(TQumoClientDataSet* grp, TQumoCachedClientDataSet* land,
                        TQumoCachedClientDataSet* nationaliteit);
    QWidget* NewPersonPanel(QWidget* parent, TDataSource* source, QHash<QString, QWidget*>* rows);
    // Opens the person's rows; none raises "Geen resultaat gevonden voor raadpleging GRP".
    void LoadGRPData(TQumoClientDataSet* grp, TQumoCachedClientDataSet* land,
                     TQumoCachedClientDataSet* nationaliteit);
    // No result page is in front (none shown yet, or the front one hidden).
    bool NoPageActive() const;
    void ShowPage(QWidget* page);
    void HideAllPages();
    void CloseResults();

    // The thread class of the task; nullptr for a task without one.
    virtual TBaseThread* CreateThread() = 0;
    // Takes the option "Sleutelvelden tonen" off the options page, for a
    // consultation whose results have no key fields.
    void HideSleutelveldenOption();
    // The option "Sleutelvelden tonen" changed.
    virtual void ApplySleutelvelden() = 0;
    // Empties the dialog's own in-memory tables.
    virtual void ClearMemoryTables() {}

    bool CanClose() override;
    void InitDataModule() override;

    int FJobID = -1;
    // The job every step runs, cleaned before a new start and when the
    // dialog goes (a member: the destructor needs it).
    int FLiveCallJob = JobLiveCall;
    int FRecordID = -1;
    int FSCID = -1;
    int FISID = -1;
    QString FINSZNr;
    int FTaak = 0;
    int FTimeout = 30;
    bool FCanClose = true;
    QPointer<TBaseThread> FMyThread;
    // Code tables by parameter type, owned.
    QHash<QString, TQumoParamClientDataset*> ParamCDSList;
    QWidget* FLastVisiblePage = nullptr;

    QTabWidget* FPages = nullptr;
    QWidget* FOptionsPage = nullptr;
    QSpinBox* FSETimeout = nullptr;
    QCheckBox* FCBSleutelvelden = nullptr;
    QPushButton* FBStart = nullptr;
    QPushButton* FBStop = nullptr;
    QPushButton* FBOpties = nullptr;
    QPushButton* FBOK = nullptr;
    QLabel* FLHint = nullptr;
    QProgressBar* FPBProgress = nullptr;
    QWidget* FOptionsGrid = nullptr;
    bool FNoPageActive = true;

private:
    struct TPage
    {
        QWidget* Page;
        QString Caption;
    };
    QList<TPage> FAllPages;
    QList<TQumoClientDataSet*> FResultSets;
    std::vector<std::unique_ptr<TQumoParamClientDataset>> FOwnedParams;
};

// A consultation on its worker thread: a fixed list of steps, each one run
// of job 409 followed by its result loader on the user-interface thread.
class BASESCREENS_EXPORT TBaseThread : public QThread
{
public:
    // The time-out is kept within 30 to 120 seconds. The thread deletes
    // itself once it ended and the dialog heard of it.
    TBaseThread(bool createSuspended, TDiscimusLiveDialogBase* ownerForm, int isid, int scid, int jobID,
                int dataFK, int timeout);
    ~TBaseThread() override;

    int AantalUitTeVoerenTaken() const { return FAantalUitTeVoerenTaken; }
    int HuidigeTaaknr() const { return FHuidigeTaaknr; }
    int Timeout() const { return FTimeout; }
    int JobIDValue() const { return FJobID; }
    const QString& ExceptionMsg() const { return FExceptionMsg; }

    // Runs `method` on the user-interface thread and waits for it; its
    // exception comes back here.
    void Synchronize(const std::function<void()>& method);
    // The dialog is going away (the program ends under a running
    // consultation): nothing more is handed to it, the run ends after the
    // call in progress and the thread deletes itself.
    void OwnerGone();

    // The eleven values job 409 takes, in their order.
    QVariantList JobValues(int callType, const QVariant& recordID, const QString& flag1, const QString& flag2,
                           int schoolYear, int options) const;

protected:
    void run() override;
    // The step loop: busy, steps until done or stopped, not busy.
    virtual void DoExecute();
    // The step with that number (1 for the first).
    virtual void RunStep(int number) = 0;

    // One job run with its progress caption and page.
    void RunCall(int tab, const QString& caption, int callType, const QVariant& recordID, const QString& flag1,
                 const QString& flag2, int schoolYear, int options);
    void SetPBText();
    // The school year of the options, read on the user-interface thread.
    int ReadSchooljaar();

    TDiscimusLiveDialogBase* FOwnerForm;
    std::shared_ptr<class TCustomQumoConnection> FConnection;
    QString FDatabase;
    int FISID;
    int FSCID;
    int FJobID;
    int FDataFK;
    int FTimeout;
    int FHuidigeTaaknr = 1;
    int FAantalUitTeVoerenTaken = 0;
    int FActiveTabIndex = 0;
    QString FPBCaption;
    int FSchooljaar = -1;
    QString FExceptionMsg;
    std::atomic<bool> FOwnerGone{false};
};

class BASESCREENS_EXPORT TRaadPleegDiscimusDialog : public TDiscimusLiveDialogBase
{
    QUMO_FORM_CLASS(TRaadPleegDiscimusDialog)
public:
    // Tab pages, in the order of the steps' tab numbers.
    enum TPageIndex
    {
        tsSleutelsGRP,
        tsGeregistreerdPersoon,
        tsInschrijvingen,
        tsLeerlingkenmerken,
        tsAfwezighedenEigen,
        tsAfwezighedenAlles,
        tsStudiebewijzen,
        tsTuchtmeldingen,
        tsSchoolloopbanen,
        tsToelatingsvoorwaarden,
        tsOndersteuningen,
        tsPageCount
    };

    explicit TRaadPleegDiscimusDialog(QWidget* parent = nullptr);
    ~TRaadPleegDiscimusDialog() override;

    // The time-out sent with the calls; the thread keeps it within 30 to 120.
    void SetTimeout(int seconds) { FTimeout = seconds; }

    // Creates the dialog through the form manager for a task without a
    // national number.
    static TRaadPleegDiscimusDialog* Create(QWidget* owner, int recordID, int scid, int isid, const QString& titel,
                                            TDiscimusLiveCallTaak taak);
    static TRaadPleegDiscimusDialog* CreateWithINSZ(QWidget* owner, int recordID, int scid, int isid,
                                                    const QString& titel, TDiscimusLiveCallTaak taak,
                                                    const QString& inszNr);

    TDiscimusLiveCallTaak Taak() const { return static_cast<TDiscimusLiveCallTaak>(FTaak); }
    // From-enrolment mode: found careers or certificates may be added to
    // the school's own data.
    bool VanopInuit() const { return FVanopInuit; }
    void SetVanopInuit(bool value) { FVanopInuit = value; }

    int OptieSchooljaar() const override;
    QSpinBox* SESchooljaar() const { return FSESchooljaar; }
    QCheckBox* CBStudiebewijzenGecached() const { return FCBGecached; }
    bool StudiebewijzenGecached() const;

    // --- result loaders (user-interface thread)
    void GetSleutelsGRP();
    void GetGRPData();
    void GetInsData();
    void GetInsADMData();
    void GetLLKData();
    void GetZoekLLKData();
    void GetAanwInfoData();
    void GetTotalenAanwInfoData();
    void GetAanwInfoOverzichtData(int schooljaar);
    void GetTotalenAanwInfoOverzichtData();
    void GetSBData();
    void GetTuchtData();
    void GetSchoolloopbaanData();
    void GetToelatingsVoorwaardenSO();
    void GetLLOndersteuning();
    // Makes the step's page visible (the keys page only with the option).
    void SetPages(int tab);

    // --- adding to the school's data (from-enrolment mode)
    void BToevoegenLoopbaanClick();
    void BToevoegenStudiebewijzenClick();

    // Datasets and widgets, for tests.
    TQumoClientDataSet* CDSDumpSleutelsGRP() const { return FCDSDumpSleutelsGRP; }
    TQumoClientDataSet* CDSGetGRPData() const { return FCDSGetGRPData; }
    TQumoClientDataSet* CDSINS() const { return FCDSINS; }
    TQumoClientDataSet* CDSINSADM() const { return FCDSINSADM; }
    TQumoClientDataSet* CDSLLK() const { return FCDSLLK; }
    TQumoClientDataSet* CDSAanwInfo() const { return FCDSAanwInfo; }
    TQumoClientDataSet* CDSTotalenAanwInfo() const { return FCDSTotalenAanwInfo; }
    TQumoClientDataSet* CDSAanwInfoOverzicht() const { return FCDSAanwInfoOverzicht; }
    TQumoClientDataSet* CDSAfwInfoOverzichtTotalenJob() const { return FCDSAfwInfoOverzichtTotalenJob; }
    TQumoClientDataSet* CDSStudiebewijs() const { return FCDSStudiebewijs; }
    TQumoClientDataSet* CDSClausONDV() const { return FCDSClausONDV; }
    TQumoClientDataSet* CDSClausUitz() const { return FCDSClausUitz; }
    TQumoClientDataSet* CDSClausAG() const { return FCDSClausAG; }
    TQumoClientDataSet* CDSClausFINA() const { return FCDSClausFINA; }
    TQumoClientDataSet* CDSSpecificatieBasisopties() const { return FCDSSpecBasisopties; }
    TQumoClientDataSet* CDSSpecificatiePakketten() const { return FCDSSpecPakketten; }
    TQumoClientDataSet* CDSGetTuchtData() const { return FCDSGetTuchtData; }
    TQumoClientDataSet* CDSGetSchoolloopbanen() const { return FCDSGetSchoolloopbanen; }
    TQumoClientDataSet* CDSToelVWSO() const { return FCDSToelVWSO; }
    TQumoClientDataSet* CDSLLO() const { return FCDSLLO; }
    TDataSet* MemAanwDetails() const { return FMemAanwDetails.get(); }
    TDataSet* MemAanwTotalen() const { return FMemAanwTotalen.get(); }
    TDataSet* MemOverzichtDetails() const { return FMemOverzichtDetails.get(); }
    TDataSet* MemOverzichtTotalen() const { return FMemOverzichtTotalen.get(); }
    TDataSet* MemINSADMHistoriek() const { return FMemHistoriek.get(); }

    QWidget* Page(int index) const { return FPageWidgets.value(index); }
    QWidget* SubPage(const QString& objectName) const;
    QLabel* LPageTitle(int index) const { return FPageTitles.value(index); }
    QWidget* PNLToevoegenStudiebewijzen() const { return FPNLToevoegenSB; }
    QPushButton* BToevoegenStudiebewijzen() const { return FBToevoegenSB; }
    QPushButton* BToevoegenLoopbaan() const { return FBToevoegenLB; }
    QLabel* LToevoegenLoopbaan() const { return FLToevoegenLB; }
    QTabWidget* SBDetails() const { return FSBDetails; }
    QGroupBox* GBBerekendDoorDiscimus() const { return FGBBerekend; }
    QWidget* LLKKeyField() const { return FLLKKey; }
    QWidget* LBTypeBuitengewoon() const { return FLBTypeBuitengewoon; }
    QWidget* LBToelatingsvoorwaarden() const { return FLBToelating; }

protected:
    TBaseThread* CreateThread() override;
    void ApplySleutelvelden() override;
    void ClearMemoryTables() override;
    void InitDataModule() override;

private:
    void BuildPages();
    void CalcAdmGroep(TDataSet& dataSet, const QString& codeField);
    void AppendAanwGroups(TDataSet& source, TDataSet& target, bool totalen, bool overzicht);
    void UpdateAanwFilter();
    void UpdateSBDetails();
    void UpdateINSADMSubPages();
    void UpdateLoopbaanFields();
    void CopyINSADMKeys(TDataSet& row);
    void RunInsertJob(int jobType, QPushButton* button);

    bool FVanopInuit = false;
    QSpinBox* FSESchooljaar = nullptr;
    QCheckBox* FCBGecached = nullptr;

    TQumoClientDataSet* FCDSDumpSleutelsGRP = nullptr;
    TQumoClientDataSet* FCDSGetGRPData = nullptr;
    TQumoClientDataSet* FCDSINS = nullptr;
    TQumoClientDataSet* FCDSINSADM = nullptr;
    TQumoClientDataSet* FCDSLLK = nullptr;
    TQumoClientDataSet* FCDSAanwInfo = nullptr;
    TQumoClientDataSet* FCDSTotalenAanwInfo = nullptr;
    TQumoClientDataSet* FCDSAanwInfoOverzicht = nullptr;
    TQumoClientDataSet* FCDSAfwInfoOverzichtTotalenJob = nullptr;
    TQumoClientDataSet* FCDSStudiebewijs = nullptr;
    TQumoClientDataSet* FCDSClausONDV = nullptr;
    TQumoClientDataSet* FCDSClausUitz = nullptr;
    TQumoClientDataSet* FCDSClausAG = nullptr;
    TQumoClientDataSet* FCDSClausFINA = nullptr;
    TQumoClientDataSet* FCDSSpecBasisopties = nullptr;
    TQumoClientDataSet* FCDSSpecPakketten = nullptr;
    TQumoClientDataSet* FCDSGetTuchtData = nullptr;
    TQumoClientDataSet* FCDSGetSchoolloopbanen = nullptr;
    TQumoClientDataSet* FCDSToelVWSO = nullptr;
    TQumoClientDataSet* FCDSLLO = nullptr;
    TQumoCachedClientDataSet* FDSPSelectLand = nullptr;
    TQumoCachedClientDataSet* FDSPSelectNationaliteit = nullptr;
    TQumoCachedClientDataSet* FDSPSelectSchool = nullptr;
    TQumoCachedClientDataSet* FDSPSelectAdmGroep = nullptr;
    std::unique_ptr<TQumoClientDataSet> FOwnedINSADM;
    std::unique_ptr<TDataSet> FMemAanwDetails;
    std::unique_ptr<TDataSet> FMemAanwTotalen;
    std::unique_ptr<TDataSet> FMemOverzichtDetails;
    std::unique_ptr<TDataSet> FMemOverzichtTotalen;
    std::unique_ptr<TDataSet> FMemHistoriek;
    TDataSource* FDSAanwInfo = nullptr;
    TDataSource* FDSINS = nullptr;
    TDataSource* FDSINSADM = nullptr;
    TDataSource* FDSStudiebewijs = nullptr;
    TDataSource* FDSLoopbanen = nullptr;

    QList<QWidget*> FPageWidgets;
    QList<QLabel*> FPageTitles;
    QTabWidget* FINSPages = nullptr;
    QWidget* FINSPage = nullptr;
    QWidget* FINSADMPage = nullptr;
    QTabWidget* FINSADMDetails = nullptr;
    QWidget* FINSADMSleutels = nullptr;
    QWidget* FStructuurBasis = nullptr;
    QWidget* FLoopbaanBasis = nullptr;
    QWidget* FStructuurSecundair = nullptr;
    QWidget* FLoopbaanSecundair = nullptr;
    QTabWidget* FSBDetails = nullptr;
    QWidget* FSBClausONDV = nullptr;
    QWidget* FSBClausUitz = nullptr;
    QWidget* FSBClausAG = nullptr;
    QWidget* FSBClausFINA = nullptr;
    QWidget* FSBBasisopties = nullptr;
    QWidget* FSBPakketten = nullptr;
    QWidget* FPNLToevoegenSB = nullptr;
    QPushButton* FBToevoegenSB = nullptr;
    QPushButton* FBToevoegenLB = nullptr;
    QLabel* FLToevoegenLB = nullptr;
    QGroupBox* FGBBerekend = nullptr;
    QWidget* FLLKKey = nullptr;
    QWidget* FLBTypeBuitengewoon = nullptr;
    QWidget* FLBToelating = nullptr;
    QWidget* FLBTypeBuitengewoonLabel = nullptr;
    QWidget* FLBToelatingLabel = nullptr;
    QHash<QString, QWidget*> FPersonRows;
    // The main structure of the administrative group found last.
    QVariant FLastHoofdstructuur;
    int FAanwFilterJaar = 0;
    QString FHistoriekFilter;
};
