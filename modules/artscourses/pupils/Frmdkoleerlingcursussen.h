#pragma once
// What one pupil follows at one arts-school institution over all school
// years ("DKO Leerling cursussen"), below a pupil list: the enrolled options
// with their administrative group, fundability, admission condition,
// learning needs and verification on the tab "Gevolgde opties", and the
// course lines (subject, class, teacher, establishment, exemption, points)
// on the tab "Gevolgde vakken", with a line's own lesson moments beside
// those of its class on "Lesmomenten".
//
// Each value is checked as it is typed (points with a comma, in hundredths;
// maxima at most 300) and each line once more when it is posted. A new line
// is added only while the current one lies in the work year; it copies the
// current line, and from school year 2018 the new-career dialog chooses what
// it holds. The rows take the two colours of the settings page
// TCursusSettingsFrame by the parity of their school year ("Kleur1",
// "Kleur2"); the year filter ("JaarFilter") shows the current school year,
// the current and the previous one, or all years.
//
// The server checks the user's rights on every write.

#include "Dkoleerlingcursussen.h"

#include "Adminprefs.h"
#include "Fradkojaarkleuren.h"
#include "widgets/Qumodbform.h"
#include "widgets/Settingsframe.h"

#include <QList>
#include <QPair>

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QTabWidget;
class QToolBar;
class TColorButton;
class TDataSource;
class TField;
class TQumoClientDataSet;
class TQumoDBCheckFlags;
class TQumoDBEdit;
class TQumoDBgrid;
class TQumoLookupEdit;
class TQumoParamClientDataset;

class TDKOLeerlingCursussenForm : public TQumoDBForm, public TDKOJaarKleuren
{
    QUMO_FORM_CLASS(TDKOLeerlingCursussenForm)
public:
    explicit TDKOLeerlingCursussenForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSLoopbaan() const { return FLoopbaan; }
    TQumoClientDataSet* CDSVerificatie() const { return FVerificatie; }
    TQumoClientDataSet* CDSLeerkracht() const { return FLeerkracht; }
    TQumoClientDataSet* CDSKlas() const { return FKlas; }
    TQumoClientDataSet* CDSLoopbaanLes() const { return FLoopbaanLes; }
    TQumoClientDataSet* CDSKlasLes() const { return FKlasLes; }
    QTabWidget* PCCursussen() const { return FTabs; }
    QTabWidget* PCLesmomenten() const { return FLesTabs; }
    QLabel* LVakken() const { return FLVakken; }
    QLabel* LOpties() const { return FLOpties; }
    TQumoDBgrid* GRLoopbaan() const { return FGRLoopbaan; }
    TQumoDBgrid* GROpties() const { return FGROpties; }

    // The shown period and the period the teacher list was read for.
    const Dkoleerlingcursussen::TPeriode& Periode() const { return FPeriode; }
    const Dkoleerlingcursussen::TPeriode& LeerkrachtPeriode() const { return FLeerkrachtPeriode; }
    int Jaarfilter() const { return FJaarFilter; }
    void DoFilterJaren(int soort);
    const Dkoleerlingcursussen::TInsertKopie& InsertKopie() const { return FKopie; }
    // The colour of a row by the school year of its date.
    QColor RijKleur(const QDate& datum) const;
    TColor Kleur1() const override { return FKleur1; }
    TColor Kleur2() const override { return FKleur2; }
    void SetKleuren(TColor kleur1, TColor kleur2) override;
    // Filters the class list for the picker of the current line (before its
    // popup), and lifts it again.
    QString FilterKlassen();
    void KlassenFilterOpheffen();
    // Checks the learning needs of every option; the options tab is shown
    // first when one is wrong.
    void ControleerOnderwijsbehoeften();
    TSettingsFrameClass SettingsFrameClass() const override;

    // --- the actions that change more than the current row
    // Enabled as the rights, the state and the current rows allow.
    void UpdateActies();
    QAction* Actie(const QString& objectName) const;
    // The stop wizard, then the follow-up enrolment wizard when it asks
    // for one.
    void AStopExecute();
    // The follow-up enrolment wizard of a stop: its link's screen gets the
    // pupil, the institution, the domain and the date.
    void VervolgWizardGemaakt(TQumoForm& form);
    void AKlaswisselExecute();
    void AOptieWisselExecute();
    void AWisselAdmgroepExecute();
    void AHerberekenExecute();
    void AEvaluatieficheExecute();
    void AKlasToLesExecute();
    void ALesLeegmakenExecute();
    // The date and domain handed to the follow-up enrolment wizard.
    QDate VervolgDatum() const { return FVervolgDatum; }
    int VervolgDomein() const { return FVervolgDomein; }

protected:
    void InitDataModule() override;
    void DoSetMasterBrowser(TDataSource* master) override;
    void DoOnGetPrintParams(QStringList& params) override;
    bool DoBeforePrint(const QString& reportName) override;
    QList<TDataSet*> ExtraReportDataSets() const override;
    void DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    void DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section) override;

private:
    void BuildControls();
    QWidget* BouwOpties(QWidget* parent);
    QWidget* BouwVakken(QWidget* parent);
    QWidget* BouwLesmomenten(QWidget* parent);
    void BeschrijfLoopbaan(TDataSet& dataSet);
    void BeschrijfVerificatie(TDataSet& dataSet);
    void BerekenLoopbaan(TDataSet& dataSet);
    void BerekenVerificatie(TDataSet& dataSet);
    void VoorOpenen();
    void NaOpenen();
    void LeerkrachtenLaden();
    void VoorInvoegen();
    void NieuweRij(TDataSet& dataSet);
    void NaInvoegen();
    void VoorPost(TDataSet& dataSet);
    void VerificatieVoorPost(TDataSet& dataSet);
    void VerificatieNaScroll();
    void DetailBijwerken();
    void VrijstellingGewijzigd();
    void VakGewijzigd(TField& field);
    void KlasGewijzigd(TField& field);
    void LeerkrachtGewijzigd(TField& field);
    void DatumControleren(TField& field);
    void TabGewijzigd(int index);
    void LesmomentenOpenen();
    void ToonLesmomenten();
    void LesmomentenSluiten();
    void SchoolClick();
    void ZetAndereAcademie();
    void PuntenVeld(const char* veld, bool score);
    void VierLijst();
    void BouwActies(QToolBar* tools);
    QAction* NieuweActie(QToolBar* tools, const char* naam, const char* tekst, const char* hint,
                         void (TDKOLeerlingCursussenForm::*handler)());
    // The option row of the current line; false when it is not there.
    bool ZoekVerificatieVanLoopbaan();
    void LoopbanenHeropenen();
    QString CodeVan(const char* type, const QVariant& id);
    QString OmschrijvingVan(const char* type, const QVariant& id);
    QString ExtraVan(const char* type, const QVariant& id);
    TQumoParamClientDataset* Codes(const char* type);
    QDate WerkjaarBegin() const;
    QDate WerkjaarEind() const;

    TQumoClientDataSet* FLoopbaan = nullptr;
    TDataSource* FDSLoopbaan = nullptr;
    TQumoClientDataSet* FVerificatie = nullptr;
    TDataSource* FDSVerificatie = nullptr;
    TQumoClientDataSet* FAdmgroep = nullptr;
    TQumoClientDataSet* FVak = nullptr;
    TQumoClientDataSet* FKlas = nullptr;
    TQumoClientDataSet* FLeerkracht = nullptr;
    TQumoClientDataSet* FSelectInuit = nullptr;
    TQumoClientDataSet* FKlasLes = nullptr;
    TDataSource* FDSKlasLes = nullptr;
    TQumoClientDataSet* FLoopbaanLes = nullptr;
    TDataSource* FDSLoopbaanLes = nullptr;
    TQumoClientDataSet* FLokalen = nullptr;
    TQumoClientDataSet* FVestigingen = nullptr;
    TQumoClientDataSet* FScholen = nullptr;
    TQumoClientDataSet* FAndereAcademie = nullptr;
    TQumoClientDataSet* FAfdrukLeerling = nullptr;
    TQumoClientDataSet* FHistoriek = nullptr;
    QString FAfdruk;
    QList<QPair<QString, TQumoParamClientDataset*>> FCodes;

    TDataSource* FInstellingBron = nullptr;
    TDataSource* FLeerlingBron = nullptr;
    Dkoleerlingcursussen::TPeriode FPeriode;
    Dkoleerlingcursussen::TPeriode FLeerkrachtPeriode;
    int FJaarFilter = Dkoleerlingcursussen::jfAlle;
    TColor FKleur1 = Adminprefs::clWindow;
    TColor FKleur2 = 0x00FFFF;
    Dkoleerlingcursussen::TInsertKopie FKopie;
    // The option enrolments holding a subject with exemption "4" (DKV_ID, 0/1).
    QList<QPair<int, int>> FVierLijst;
    bool FInvoegen = false;
    bool FBezig = false;
    bool FTabBezig = false;
    bool FKolommenGeordend = false;
    QWidget* FVorigeTab = nullptr;
    QList<QAction*> FActies;
    TQumoClientDataSet* FEvaluatiefiche = nullptr;
    QDate FVervolgDatum;
    int FVervolgDomein = -1;

    QTabWidget* FTabs = nullptr;
    QTabWidget* FLesTabs = nullptr;
    QWidget* FTSOpties = nullptr;
    QWidget* FTSVakken = nullptr;
    QWidget* FTSLesmomenten = nullptr;
    QLabel* FLVakken = nullptr;
    QLabel* FLOpties = nullptr;
    TQumoDBgrid* FGRLoopbaan = nullptr;
    TQumoDBgrid* FGROpties = nullptr;
    QMenu* FJaarMenu = nullptr;
    QList<QAction*> FJaarActies;
    QWidget* FReden = nullptr;
    QLabel* FLReden = nullptr;
    QPushButton* FBSchool = nullptr;
    QWidget* FToelatingsReden = nullptr;
    QLabel* FLToelatingsReden = nullptr;
    TQumoLookupEdit* FLUKlas = nullptr;
    QWidget* FKlasOud = nullptr;
    TQumoDBCheckFlags* FNietOfficieel = nullptr;
    QWidget* FFinancierbaarheid = nullptr;
};

// The settings page of the pupil courses screen: its two row colours.
class TCursusSettingsFrame : public TDKOJaarKleurenSettingsFrame
{
public:
    explicit TCursusSettingsFrame(QWidget* parent = nullptr);

    QString GetTabCaption() override;
};
