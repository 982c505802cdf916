#pragma once
// The career screen of an adult-education participant and its helpers.
//
// "VWO: Loopbaan" (tab "VWO Loopbaan"): all career lines of the participant
// of the browser above (DSPVWOLoopbaan), the current one edited in place
// when it belongs to the browser's institution. From here lines are
// withdrawn or moved to another class (the career manager, followed for a
// class change by the enrolment wizard on the job-347 rows the manager
// wrote; the job is cleaned when the wizard reports completion), a
// withdrawal is undone, an assigned placement becomes enrolled, job 315
// recounts the leave counters of the line, the fee is changed by hand and
// Davinci calls are queued ("Te verzenden"). A pop-up menu filters the
// lines by school year, training, class, institution and location; the tab
// "Participaties" lists the attendance of the current line.
//
//     Mgrdock::NewQumoForm(parent, S("TVWOLoopbaanForm"), cursistenlijst);
//
// The server refuses writes to lines of institutions whose participants the
// user may not change, and placement calls on HVN lines of users who are no
// administrator.

#include "Loopbaanvoorkeuren.h"
#include "Typesvwoclient.h"
#include "db/Db.h"
#include "widgets/Qumodbform.h"
#include "widgets/Qumodlg.h"
#include "widgets/Settingsframe.h"

#include <QAction>
#include <QDate>
#include <QHash>
#include <QList>
#include <QMenu>
#include <QPointer>
#include <QString>

#include <memory>

class QLabel;
class QPushButton;
class QTabWidget;
class QToolButton;
class TDataSource;
class TMakeWebservicecallDatamodule;
class TQumoClientDataSet;
class TQumoDBDateEdit;
class TQumoDBEdit;
class TQumoDBgrid;
class TVWOLoopbaanBeheerderForm;
class TVWOLoopbaanParticipatiesForm;

// A filter entry of the careers' pop-up menu.
class TFilterMenuItem : public QAction
{
public:
    TFilterMenuItem(const QString& caption, const QString& fieldName, const QString& term, QObject* parent);
    QString FieldName;
    QString Term;
};

// One value while the filter menu is built.
struct TFilterItem
{
    QString FilterFieldName;
    int FilterValue = -1;
};

class TVWOLoopbaanForm : public TQumoDBForm, public TLoopbaanVoorkeuren
{
    QUMO_FORM_CLASS(TVWOLoopbaanForm)
public:
    explicit TVWOLoopbaanForm(QWidget* parent = nullptr);
    // Owns: the class-change job of the career manager (job 347), cleaned
    // when the screen closes before the wizard completed it.
    ~TVWOLoopbaanForm() override;

    TQumoClientDataSet* CDSLoopbaan() const { return FLoopbaan; }
    TQumoClientDataSet* CDSTeBetalen() const { return FTeBetalen; }
    TQumoClientDataSet* CDSTarieven() const { return FTarieven; }
    TDataSource* DSLoopbaan() const { return FDSLoopbaan; }
    TQumoDBgrid* Grid() const { return FGrid; }

    // --- the filter menu
    QMenu* FilterMenu() const { return FFilterMenu; }
    QLabel* FilterLabel() const { return FFilterLabel; }
    void BouwFilterMenu();
    void PasFilterToe();
    // The menu's items in order (sub-menus included).
    QList<TFilterMenuItem*> FilterItems() const;

    // --- actions
    QAction* AUitschrijven = nullptr;
    QAction* AKlaswissel = nullptr;
    QAction* ATenietDoen = nullptr;
    QAction* AToegewezenNaarIngeschreven = nullptr;
    QAction* AHerbereken = nullptr;
    QAction* AWijzigIG = nullptr;
    QAction* ADavinciLoopbaan = nullptr;
    QAction* ADavinciParticipaties = nullptr;
    QList<QPushButton*> CallKnoppen;
    QPushButton* CallKnop(const QString& caption) const;
    void UpdateActies();

    void LaunchLoopbaanBeheerder(int actie, int jobID);
    void TenietDoen();
    void ToegewezenNaarIngeschreven();
    void Herbereken();
    void WijzigInschrijvingsgeld();
    void DavinciCommunicatie(bool participaties);
    void MaakCall(int callType, bool plaatsing, int opties);
    void KlaswisselOK();
    void FillCurricula(TCurriculumDef& curricula);

    int KlaswisselJobID() const { return FBeheerderJobID; }
    QString LabelCaption(int nummer) const;

    // Settings (with the career manager's defaults of TLoopbaanVoorkeuren).
    bool VerbergStopgezetteLoopbanen = true;

    // The user id the screen acts for (the session's).
    int GebruikerID() const;
    bool EigenInstelling() const;
    bool EigenSchool() const;
    bool WijzigRecht() const;
    TVWOLoopbaanParticipatiesForm* Participaties() const { return FParticipaties.data(); }

    TSettingsFrameClass SettingsFrameClass() const override;

protected:
    void InitDataModule() override;
    void DoSetMasterBrowser(TDataSource* master) override;
    void DoCreateLinkForm(TQumoForm& form, const TQumoFormLink& link) override;
    void DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    void DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    void DoOnGetPrintParams(QStringList& params) override;
    QString GetReportFileName(const QString& reportName) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool DoBeforePrint(const QString& reportName) override;

private:
    void BeforePost(TDataSet& dataSet);
    void AfterPost();
    void Herlaad(int vlID);
    void CalcFields(TDataSet& dataSet);
    void Gescrold();
    void OpenCaptions();
    int MasterInt(const char* field) const;
    int Int(const char* field) const;
    TQumoClientDataSet* Codelijst(const char* type);
    int ParamID(const char* type, const char* code);
    QString ParamCode(const char* type, int id);
    void VoorVerlofAfdruk();

    TQumoClientDataSet* FLoopbaan = nullptr;
    TDataSource* FDSLoopbaan = nullptr;
    TQumoClientDataSet* FTeBetalen = nullptr;
    TDataSource* FDSTeBetalen = nullptr;
    TQumoClientDataSet* FTarieven = nullptr;
    TQumoClientDataSet* FCaptions = nullptr;
    TQumoClientDataSet* FExportRef = nullptr;
    TQumoClientDataSet* FVWIBEV = nullptr;
    TQumoClientDataSet* FUpdateIG = nullptr;
    TQumoClientDataSet* FModules = nullptr;
    TQumoClientDataSet* FModuleCursist = nullptr;
    TQumoClientDataSet* FParams = nullptr;
    TQumoClientDataSet* FVerloftypes = nullptr;
    TQumoDBgrid* FGrid = nullptr;
    QTabWidget* FPages = nullptr;
    QToolButton* FFilterKnop = nullptr;
    QMenu* FFilterMenu = nullptr;
    QLabel* FFilterLabel = nullptr;
    QList<QLabel*> FVrijeVeldLabels;
    QLabel* FCallUitleg = nullptr;

    int FLaatsteISID = -1;
    bool FDoExportTallix = false;
    int FExportReferentie = -1;
    int FBeheerderJobID = -1;
    QDate FKlaswisselDatum;
    int FBeheerderVWIID = -1;
    std::unique_ptr<TMakeWebservicecallDatamodule> FWSC;
    QPointer<TVWOLoopbaanParticipatiesForm> FParticipaties;
    QHash<QString, TQumoClientDataSet*> FCodelijsten;
    QHash<QString, QHash<int, QString>> FCodes;
    bool FTariefGewijzigd = false;
    bool FGereed = false;
    bool FVerlofMogelijk = false;
};

// The participant search's tab over the career screen.
class TVWOSearchCursistLoopbaanForm : public TVWOLoopbaanForm
{
    QUMO_FORM_CLASS(TVWOSearchCursistLoopbaanForm)
public:
    explicit TVWOSearchCursistLoopbaanForm(QWidget* parent = nullptr);
};

// "Status loopbaan van toegewezen naar ingeschreven".
class TVWOToegewezenNaarIngeschrevenForm : public TQumoDlg
{
public:
    explicit TVWOToegewezenNaarIngeschrevenForm(QWidget* parent = nullptr);
    void SetToewijzingsdatum(const QDate& datum) { FToewijzing = datum; }
    void SetDatum(const QDate& datum);
    QDate Datum() const;
    TQumoDBDateEdit* DatumEdit() const { return FDatum; }
    QLabel* Waarschuwing() const { return FWaarschuwing; }
    QPushButton* Knop() const { return FKnop; }

private:
    void DatumGewijzigd();
    bool DatumOK() const;

    TQumoDBDateEdit* FDatum = nullptr;
    QLabel* FWaarschuwing = nullptr;
    QPushButton* FKnop = nullptr;
    QDate FToewijzing;
};

// "Klaswissel - uitschrijvingen": the defaults of the career manager.
class TVWOLoopbaanPrefsFrame : public TLoopbaanVoorkeurenFrame
{
public:
    explicit TVWOLoopbaanPrefsFrame(QWidget* parent = nullptr);
};
