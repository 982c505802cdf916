#pragma once
// The adult-education enrolments of a participant and their careers.
//
// "VWO: VWO inschrijvingen" (tab "Inschrijfmomenten" of the participant
// lists): the participant's enrolments ("inschrijfmomenten", one enrolment
// in one organised training variant with its amounts and flags) in every
// school (DSPVWOInschrijvingen), the current one edited in place, and per
// enrolment its career lines (tab "VWO loopbanen", read only). Under an
// institution browser only the enrolments of the browser's current
// institution can be changed, deleted or opened in the linked screens; the
// server refuses the others too (the edit rule of the enrolment's
// institution).
//
// From an enrolment: "&Maximumfactuur" (job 318, which also follows every
// change of amounts below), "Wijzig &tarief manueel" (the exemption
// dialog), "&Uitschrijven" and "Klaswissel" (the career manager; a class
// change goes on in the enrolment wizard on the job-347 rows the manager
// wrote, cleaned when the wizard completes or the screen closes),
// "Uitschrijving &teniet doen", and the Davinci consultations: the tariff
// suggestion, the placements and the multiple-enrolment check (job 483,
// which offers the fourth-enrolment tariffs). Prints: "Inschrijvingsbewijs",
// "Betaald educatief/vormings verlof" (sets bit 11) and "Kinderbijslag".
//
//     Mgrdock::NewQumoForm(parent, S("TVWOCursistVWOInschrijvingenForm"), cursistenlijst);

#include "Loopbaanvoorkeuren.h"
#include "widgets/Qumodbform.h"
#include "widgets/Settingsframe.h"

#include <QDate>
#include <QList>
#include <QString>

class QAction;
class QLabel;
class QMenu;
class QShowEvent;
class QTabWidget;
class QToolButton;
class TDataSource;
class TInstellingParamClientDataset;
class TQumoClientDataSet;
class TQumoDBCheckFlags;
class TQumoDBDateEdit;
class TQumoDBgrid;
class TQumoLookupEdit;

class TVWOCursistVWOInschrijvingenForm : public TQumoDBForm, public TLoopbaanVoorkeuren
{
    QUMO_FORM_CLASS(TVWOCursistVWOInschrijvingenForm)
public:
    explicit TVWOCursistVWOInschrijvingenForm(QWidget* parent = nullptr);
    // Owns: the class-change job of the career manager (job 347), cleaned
    // when the screen closes before the wizard completed it.
    ~TVWOCursistVWOInschrijvingenForm() override;

    TQumoClientDataSet* CDSInschrijvingen() const { return FCDS; }
    TQumoClientDataSet* CDSInuit() const { return FInuit; }
    TQumoClientDataSet* CDSLoopbaan() const { return FLoopbaan; }
    TQumoDBgrid* Grid() const { return FGrid; }
    QTabWidget* Tabs() const { return FTabs; }
    QLabel* VrijVeldLabel(int nummer) const;
    TQumoDBCheckFlags* Vlag(int bit) const;

    // --- actions
    QAction* AMaximumfactuur = nullptr;
    QAction* AWijzigTarief = nullptr;
    QAction* AUitschrijven = nullptr;
    QAction* AKlaswissel = nullptr;
    QAction* ATenietDoen = nullptr;
    QAction* ATariefsuggestie = nullptr;
    QAction* APlaatsingen = nullptr;
    QAction* AMeervoudig = nullptr;
    QMenu* DavinciMenu() const { return FDavinciMenu; }
    void UpdateActies();

    void Maximumfactuur();
    void WijzigTariefManueel();
    void LaunchLoopbaanBeheerder(int actie);
    void TenietDoen();
    void Tariefsuggestie();
    void RaadpleegPlaatsingen();
    void MeervoudigeInschrijvingen();
    void KlaswisselOK();
    void LaadCaptions();

    // The current server job of a withdrawal or class change (0: none).
    int JobID() const { return FJobID; }
    // Whether the current enrolment belongs to the browser's institution
    // (always, without an institution browser).
    bool EigenInstelling() const;
    // The institutions of the institution browser.
    const QList<int>& Instellingen() const { return FInstellingen; }

    TSettingsFrameClass SettingsFrameClass() const override;

protected:
    void InitDataModule() override;
    void DoSetMasterBrowser(TDataSource* master) override;
    bool ConfirmDelete(TDataSet& dataSet) override;
    void DoCreateLinkForm(TQumoForm& form, const TQumoFormLink& link) override;
    void DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    void DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    void DoOnGetPrintParams(QStringList& params) override;
    QString GetReportFileName(const QString& reportName) override;
    bool DoBeforePrint(const QString& reportName) override;
    void DoAfterPrint(const QString& reportName) override;
    // The career lines and school enrolments of the current enrolment.
    QList<TDataSet*> ExtraReportDataSets() const override;
    void showEvent(QShowEvent* event) override;

private:
    void BerekenVelden(TDataSet& d);
    void BerekenLoopbaan(TDataSet& d);
    void NieuweInschrijving(TDataSet& d);
    void VoorPost(TDataSet& d);
    void Gescrold();
    void TabGewisseld();
    bool LoopbanenGetoond() const;
    // Opens the career lines of the current enrolment when they are closed;
    // LoopbanenTerug puts them back as the tab wants them.
    void LoopbanenOpen();
    void LoopbanenTerug();
    void LoopbanenHerlaad();
    void Herlees(int vwiID);
    // The maximum invoice of the current enrolment, then a reopen on it.
    void ControleerMaximumfactuur();
    void VoerMaximumfactuurUit();
    void AutomatischAanpassen(const QStringList& codes, const QList<int>& aantallen, bool nt2Test);
    void VoorVerlofAfdruk();
    int VeldInt(const char* field) const;
    int MasterInt(TDataSource* bron, const char* field) const;
    int SchoolID() const;
    int InstellingID() const;
    int LeerlingID() const;
    int SchoolVanInschrijving() const;
    bool WijzigRecht() const;
    bool Bewerkt() const;

    TQumoClientDataSet* FCDS = nullptr;
    TDataSource* FDS = nullptr;
    TQumoClientDataSet* FInuit = nullptr;
    TQumoClientDataSet* FLoopbaan = nullptr;
    TDataSource* FDSLoopbaan = nullptr;
    TQumoClientDataSet* FOpleidingen = nullptr;
    TInstellingParamClientDataset* FVeldCaptions = nullptr;
    TInstellingParamClientDataset* FVlagCaptions = nullptr;
    TQumoClientDataSet* FUitgeschreven = nullptr;
    TQumoClientDataSet* FParticipaties = nullptr;
    TQumoClientDataSet* FExportRef = nullptr;
    TQumoClientDataSet* FMeervoudig = nullptr;
    TQumoClientDataSet* FTarieven = nullptr;
    TDataSource* FSchoolMaster = nullptr;
    TDataSource* FInstellingMaster = nullptr;
    TDataSource* FNaamMaster = nullptr;
    TQumoDBgrid* FGrid = nullptr;
    TQumoDBgrid* FGridLoopbanen = nullptr;
    QTabWidget* FTabs = nullptr;
    TQumoLookupEdit* FOpleiding = nullptr;
    TQumoDBDateEdit* FDatum = nullptr;
    QToolButton* FCaptionKnop = nullptr;
    QToolButton* FDavinciKnop = nullptr;
    QMenu* FDavinciMenu = nullptr;
    QList<QLabel*> FVeldLabels;
    QList<TQumoDBCheckFlags*> FVlaggen;
    QList<int> FInstellingen;
    int FJobID = 0;
    QDate FKlaswisselDatum;
    bool FDoExportTallix = false;
    int FExportReferentie = -1;
    bool FDatumGewijzigd = false;
};

// The participant search's tab over the enrolments screen.
class TVWOSearchCursistVWOInschrijvingenForm : public TVWOCursistVWOInschrijvingenForm
{
    QUMO_FORM_CLASS(TVWOSearchCursistVWOInschrijvingenForm)
public:
    explicit TVWOSearchCursistVWOInschrijvingenForm(QWidget* parent = nullptr);
};

// "Klaswissel - uitschrijvingen": the defaults of the career manager.
class TVWOCursistVWOInschrijvingenPrefsFrame : public TLoopbaanVoorkeurenFrame
{
public:
    explicit TVWOCursistVWOInschrijvingenPrefsFrame(QWidget* parent = nullptr);
};
