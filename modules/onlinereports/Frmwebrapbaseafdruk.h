#pragma once
// The base of the web-report print screens: for a school year, an entity
// (or, in the screens per institution, one institution) and its Velmora
// point-book site, server job 488 prepares the class groups (or the pupils
// of one class group); the user ticks them and picks a print model per
// row; executing the job has the server fetch the grades, and each checked
// action ("Afdrukken", "Afdruk op scherm", "Export naar rapporten kast",
// "Export naar PDF bestanden") then prints every ticked row with fetched
// grades through the print model's template, one full pass per action in
// the list's order.
//
// The screens that derive from it (Frmwebrapafdruk.h) differ in their
// providers, the master's id and code fields, the print level, the source
// flag of the job and the print jobs they make (TWebRapAfdrukConfig and the
// virtual operations). The errors of a run are listed after it.

#include "widgets/Qumodbform.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QAction;
class QCheckBox;
class QComboBox;
class QFormLayout;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QProgressBar;
class QTabWidget;
class QToolButton;
class TAfdrukDataModule;
class TDataSet;
class TMgrJobNaarKast;
class TQumoClientDataSet;
class TQumoCustomLookupEdit;
class TQumoDBDateEdit;
class TQumoDBgrid;
class TReportPrintJob;
class TWebAfdrukDataModule;

// What a print screen gives its base.
struct TWebRapAfdrukConfig
{
    QString SitesProvider = QStringLiteral("DSPSelectIGPBWebsite");
    QString ModellenProvider = QStringLiteral("DSPWebRapSelectAfdrukmodelInstellinggroep");
    QString SelectieProvider = QStringLiteral("DSPWebAfdrukPrepareKlasgroep");
    // The master's id and code fields; the id is also the parameter of the
    // sites and print models.
    QString BronIDVeld = QStringLiteral("IG_ID");
    QString BronCodeVeld = QStringLiteral("IG_CODE");
};

class TWebRapBaseAfdrukForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TWebRapBaseAfdrukForm)
public:
    explicit TWebRapBaseAfdrukForm(QWidget* parent = nullptr);
    ~TWebRapBaseAfdrukForm() override;

    TQumoClientDataSet* CDSSelectSchooljaar = nullptr;
    TQumoClientDataSet* CDSQumoWebsites = nullptr;
    TQumoClientDataSet* CDSSelection = nullptr;
    TQumoClientDataSet* CDSAfdrukModellen = nullptr;
    TQumoClientDataSet* CDSKlasLeerlingen = nullptr;

    int JobID() const { return FJobID; }
    bool Busy() const { return FBusy; }
    // The errors of the last run: "<print-model id>=<message>".
    const QStringList& Errors() const { return FErrors; }
    // The chosen school year's id (-1 none) and site (-1 none).
    int SchooljaarID() const;
    int WebsiteID() const;
    // The value of the master's id field; -1 without a master.
    int BronID() const;
    QDate Klasdatum() const;
    // The sort combo's index: 0 "Leerling naam", 1 "Klasnummer".
    int SortIndex() const;

    // Opens the print-model chooser for the current row (the RA_CODE
    // cell's button) and spreads the chosen code.
    void KiesAfdrukModel();
    // Spreads a print model's code over the rows (the chooser's OK).
    void SpreidAfdrukmodel(const QString& code);

protected:
    TWebRapBaseAfdrukForm(QWidget* parent, const TWebRapAfdrukConfig& config);

    // --- the screen's virtual operations, in their order
    virtual void QumoDBFormSetMasterBrowser(TDataSource* master);
    virtual void LESchooljaarPropertiesChange();
    virtual void InitSchooljaar();
    virtual void OpenAfdrukModellen();
    virtual QVariantList GetJobdata();
    virtual void PrintSelection();
    // 2 per class group, 4 per pupil; 0 in the base.
    virtual int AfdrukLevel() const { return 0; }
    virtual void DoPrintSelection() {}
    // "... %d van %d: %s" with the job's number, the count and its description.
    virtual QString ProgressLabelText() const { return QString(); }
    virtual QString GetCodeSource() const;
    virtual void AddAfdrukJobs(int mode);

    // The source flag of job value 6 (1: the master is an entity) and job
    // value 7 (the class group of the per-pupil screens).
    virtual bool BronIsEntiteit() const { return true; }
    virtual int JobKlasgroep() const { return 0; }
    // Whether prepare may run (a site and a school year chosen).
    virtual bool CanPrepare() const;
    // After the sites opened (the pupil screens open their class groups).
    virtual void SitesOpened() {}

    void InitDataModule() override;
    void DoSetMasterBrowser(TDataSource* master) override;
    bool CanClose() override;
    void DoOnGetPrintParams(QStringList& params) override;
    QString GetReportFileName(const QString& reportName) override;
    void DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    void DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section) override;

    // The master's data source that holds the id field; nullptr before the link.
    TDataSource* BronSource() const { return FBronSource; }
    void SetBronSource(TDataSource* source) { FBronSource = source; }
    const TWebRapAfdrukConfig& Config() const { return FConfig; }
    QWidget* UpperPanel() const { return FUpper; }
    void AddUpperRow(const QString& caption, QWidget* editor, QWidget* buddy);

    // The export file of a job in modes 2 and 3.
    QString ExportMap();
    // The date checks before prepare and execute.
    void ControleerDatums();
    // Whether a pupil among the class's pupils on the class date (all, or
    // those of `llids`) already has a document of the model in the cabinet.
    bool BestaatInKast(int klas, const QString& modelCode, int modelID, const QList<int>& llids);
    // The cabinet question: false when the user cancels.
    bool BevestigOverschrijven();
    void UpdateActions();
    TWebAfdrukDataModule* Drukker() const { return FDrukker; }

    // The field of the selection's current row as an integer (-1 when null)
    // and as text.
    static int IntOf(TDataSet& dataSet, const char* field);
    static QString StrOf(TDataSet& dataSet, const char* field);

private:
    void BuildLayout();
    void SitesAfterOpen();
    void SitesAfterClose();
    void AVoorbereidenExecute();
    void ALeegmakenExecute();
    void AUitvoerenExecute();
    void Selecteer(bool alles);
    // Runs the change on the selection's rows in one update: the current row
    // stays, a failure cancels every change.
    void WijzigSelectie(const std::function<void()>& wijzig);
    void OnPrintJob(TAfdrukDataModule* sender, TReportPrintJob* job, bool& cancel);
    void ToonResultaat();
    void ToonFouten();

    TWebRapAfdrukConfig FConfig;
    TDataSource* FBronSource = nullptr;
    TDataSource* DSSelection = nullptr;
    TDataSource* DSQumoWebsites = nullptr;

    QWidget* FUpper = nullptr;
    QFormLayout* FUpperLayout = nullptr;
    TQumoCustomLookupEdit* LESchooljaar = nullptr;
    TQumoCustomLookupEdit* LEWebsite = nullptr;
    QListWidget* CLBAction = nullptr;
    QComboBox* CBSort = nullptr;
    TQumoDBDateEdit* DEKlasdatum = nullptr;
    QCheckBox* CBPrintAfwezigheden = nullptr;
    TQumoDBDateEdit* DEPrintAfwezigVan = nullptr;
    TQumoDBDateEdit* DEPrintAfwezigTot = nullptr;
    QToolButton* BVoorbereiden = nullptr;
    QToolButton* BUitvoeren = nullptr;
    QAction* AVoorbereiden = nullptr;
    QAction* ALeegmaken = nullptr;
    QAction* AUitvoeren = nullptr;
    QAction* ASelectieAlles = nullptr;
    QAction* ASelectieNiets = nullptr;
    QTabWidget* PCSelection = nullptr;
    TQumoDBgrid* GSelection = nullptr;
    QWidget* PProgress = nullptr;
    QLabel* LProgress = nullptr;
    QProgressBar* PBProgress = nullptr;
    QPlainTextEdit* MResultaat = nullptr;

    int FJobID = -1;
    QStringList FErrors;
    TWebAfdrukDataModule* FDrukker = nullptr;
    std::unique_ptr<TMgrJobNaarKast> FMgrJobNaarKast;
    TReportPrintJob* FCurrentJob = nullptr;
    bool FBusy = false;
    bool FLeegmaken = false;
    // The data file of the job printed now, narrowed to its pupils.
    QString FDataFile;
};
