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
#include "Frmdkoloopbaanselectiebase.h"

class QAction;
class QButtonGroup;
class QCheckBox;
class QToolButton;
class TColorButton;
class TQumoDBgrid;

class TDKOLeerlingVerificatieForm : public TDKOLoopbaanSelectieBaseForm
{
    QUMO_FORM_CLASS(TDKOLeerlingVerificatieForm)
public:
    explicit TDKOLeerlingVerificatieForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSDKVRW() const { return FRedenen; }
    QButtonGroup* RGVerificatieMoment() const { return FMoment; }
    QAction* AAGVerificatie() const { return FAAGVerificatie; }
    QAction* AAllesVerificatie() const { return FAAllesVerificatie; }
    QAction* AVerwijderParaf() const { return FAVerwijderParaf; }
    QAction* AVeranderen() const { return FAVeranderen; }
    QAction* AWijzigVrijstelling() const { return FAWijzigVrijstelling; }
    // The moment index (0 October, 1 February) and its number (1 or 2).
    int MomentIndex() const;
    int MomentNummer() const { return MomentIndex() + 1; }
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
    void ShowData() override;
    void SetBitmaps() override;
    TSettingsFrameClass SettingsFrameClass() const override;
    void LoopbaanKolommen(TDataSet& dataSet) override;
    void LoopbanenGewijzigd() override;

private:

    void CheckVerificatieFields();
    void CalcVerificatie(TDataSet& dataSet);
    void VerifieerAG(int redenID, int finID);
    void AlleVerifieren();
    void VerwijderParaf();
    void Veranderen();
    void WijzigVrijstelling();
    void UpdateVerificatieActions();
    // Runs `action` with the course list closed, opening it again after
    // when it was open.
    void ZonderLoopbanen(const std::function<void()>& action);

    TQumoClientDataSet* FRedenen = nullptr;
    TQumoClientDataSet* FFinancierbaarheden = nullptr;
    TQumoClientDataSet* FVrijstellingen = nullptr;
    TDataSource* FDSRedenen = nullptr;
    TDataSource* FDSFinancierbaarheden = nullptr;
    TDataSource* FDSVrijstellingen = nullptr;
    QButtonGroup* FMoment = nullptr;
    QAction* FAAGVerificatie = nullptr;
    QAction* FAAllesVerificatie = nullptr;
    QAction* FAVerwijderParaf = nullptr;
    QAction* FAVeranderen = nullptr;
    QAction* FAWijzigVrijstelling = nullptr;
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
class TVerificatieSettingsFrame : public TDKOJaarKleurenSettingsFrame
{
public:
    explicit TVerificatieSettingsFrame(QWidget* parent = nullptr);

    QString GetTabCaption() override;
};
