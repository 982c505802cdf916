#pragma once
// "DKO leerling verificatie": at the counts of 1 October and 1 February the
// arts school verifies per pupil and administrative group that the
// enrolment may be financed. The pupil selection (job 229) lists one row
// per option enrolment; the user signs a moment's verification (paraf),
// removes it, changes the financing code and the exemption of a course
// line. Beside it the institution list with its links ("Verificatie",
// "Gemaakte tellingen") and the screen's settings page (its two colours).

#include "Adminprefs.h"
#include "Frmdkobrowseinstellingen.h"
#include "Frmdkoleerlingselectiebase.h"
#include "widgets/Settingsframe.h"

#include <QHash>

class QAction;
class QButtonGroup;
class QCheckBox;
class QToolButton;
class TColorButton;
class TQumoDBgrid;

class TDKOLeerlingVerificatieForm : public TDKOLeerlingSelectieBaseForm
{
    QUMO_FORM_CLASS(TDKOLeerlingVerificatieForm)
public:
    explicit TDKOLeerlingVerificatieForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSLoopbanen() const { return FLoopbanen; }
    TQumoClientDataSet* CDSDKVRW() const { return FRedenen; }
    TQumoDBgrid* GRLoopbanen() const { return FGRLoopbanen; }
    QButtonGroup* RGVerificatieMoment() const { return FMoment; }
    QCheckBox* ShowVakken() const { return FCBShowVakken; }
    QToolButton* SBMuziek() const { return FSBMuziek; }
    QToolButton* SBWoord() const { return FSBWoord; }
    QToolButton* SBDans() const { return FSBDans; }
    QToolButton* SBBeeldendeKunst() const { return FSBBeeldendeKunst; }
    QAction* AAGVerificatie() const { return FAAGVerificatie; }
    QAction* AAllesVerificatie() const { return FAAllesVerificatie; }
    QAction* AVerwijderParaf() const { return FAVerwijderParaf; }
    QAction* AVeranderen() const { return FAVeranderen; }
    QAction* AWijzigVrijstelling() const { return FAWijzigVrijstelling; }
    QAction* AFilterYears() const { return FAFilterYears; }
    int LoopbaanFilter() const { return FLoopbaanFilter; }
    void SetLoopbaanFilter(int filter);
    // The moment index (0 October, 1 February) and its number (1 or 2).
    int MomentIndex() const;
    int MomentNummer() const { return MomentIndex() + 1; }
    TColor Kleur1() const { return FKleur1; }
    TColor Kleur2() const { return FKleur2; }
    void SetKleuren(TColor kleur1, TColor kleur2);
    // The colour a course row is painted in (by its DKB_ID).
    QColor LoopbaanKleur(int dkbID) const;
    // The id of the reason "00".
    int StandaardRedenID();
    QDate GetWerkdatum() override;
    int GetUniek() override;
    bool GetClearData() override;

protected:
    QDate GetGeboorteDatum() override;
    int GetAGID() override;
    void SetupForm() override;
    void RegisterFormLinks() override;
    void Opendata() override;
    void CloseData() override;
    void ShowData() override;
    void SetBitmaps() override;
    TSettingsFrameClass SettingsFrameClass() const override;
    void DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    void DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section) override;

private:
    friend class TVerificatieSettingsFrame;

    void CheckVerificatieFields();
    void CalcVerificatie(TDataSet& dataSet);
    void CalcLoopbaan(TDataSet& dataSet);
    void VerifieerAG(int redenID, int finID);
    void AlleVerifieren();
    void VerwijderParaf();
    void Veranderen();
    void WijzigVrijstelling();
    void FilterJaren();
    void DomeinFilter();
    void ToonVakken();
    void BerekenKleuren();
    void UpdateVerificatieActions();
    // Runs `action` with the course list closed, opening it again after
    // when it was open.
    void ZonderLoopbanen(const std::function<void()>& action);

    TQumoClientDataSet* FLoopbanen = nullptr;
    TDataSource* FDSLoopbanen = nullptr;
    TQumoClientDataSet* FRedenen = nullptr;
    TQumoClientDataSet* FFinancierbaarheden = nullptr;
    TQumoClientDataSet* FVrijstellingen = nullptr;
    TDataSource* FDSRedenen = nullptr;
    TDataSource* FDSFinancierbaarheden = nullptr;
    TDataSource* FDSVrijstellingen = nullptr;
    TQumoDBgrid* FGRLoopbanen = nullptr;
    QWidget* FPLoopbanen = nullptr;
    QButtonGroup* FMoment = nullptr;
    QCheckBox* FCBShowVakken = nullptr;
    QToolButton* FSBMuziek = nullptr;
    QToolButton* FSBWoord = nullptr;
    QToolButton* FSBDans = nullptr;
    QToolButton* FSBBeeldendeKunst = nullptr;
    QAction* FAAGVerificatie = nullptr;
    QAction* FAAllesVerificatie = nullptr;
    QAction* FAVerwijderParaf = nullptr;
    QAction* FAVeranderen = nullptr;
    QAction* FAWijzigVrijstelling = nullptr;
    QAction* FAFilterYears = nullptr;
    QList<QAction*> FFilterActies;
    int FLoopbaanFilter = 1;
    TColor FKleur1 = Adminprefs::clWindow;
    TColor FKleur2 = 0x00FFFF;
    QHash<int, int> FJaarkleur;
    QString FOP;
    QString FDOOR;
    QString FREDENWIJZIGING;
    QString FVerified;
    bool FSetup = false;
};

// "DKO Overzicht instellingen verificatie": the arts-school institutions
// with the links to the verification and to the counts made.
class TDKOBrowseVerificatieInstellingenForm : public TDKOBrowseInstellingenForm
{
    QUMO_FORM_CLASS(TDKOBrowseVerificatieInstellingenForm)
public:
    explicit TDKOBrowseVerificatieInstellingenForm(QWidget* parent = nullptr);
};

// The settings page of the verification screen: its two row colours.
class TVerificatieSettingsFrame : public TFormSettingsFrame
{
public:
    explicit TVerificatieSettingsFrame(QWidget* parent = nullptr);

    QString GetTabCaption() override;
    void Load() override;
    bool Modified() override;
    void Save() override;

    TColorButton* BKleur1 = nullptr;
    TColorButton* BKleur2 = nullptr;
};
