#pragma once
// The admission-condition queries at the department's pupil register, for a
// list of pupils at once: the server job builds the candidate rows
// ("&Ophalen"), the user ticks pupils and the same job queues one call per
// ticked pupil ("&Verstuur raadplegingen"). The results of earlier calls
// come back in the same rows. The primary screen runs job 380, the
// secondary one job 466 (with sites, classes and a fictive career).

#include "widgets/Qumodbform.h"

#include <QVariant>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QToolButton;
class TQumoClientDataSet;
class TQumoDBgrid;
class TQumoDBMemo;
class TQumoLookupEdit;

class TRaadpleegToelatingsVoorwaardenBasis : public TQumoDBForm
{
public:
    TQumoClientDataSet* CDSLeerlingen = nullptr;
    TQumoClientDataSet* CDSSchooljaren = nullptr;

    int JobID() const { return FJobID; }
    TQumoLookupEdit* LEInstelling() const { return FLEInstelling; }
    TQumoLookupEdit* LESchooljaar() const { return FLESchooljaar; }
    QComboBox* CBSelectie() const { return FCBSelectie; }
    QToolButton* BActie() const { return FBActie; }

    // The school year proposed for the work date: that of the date from
    // September to December, else the one that starts the coming September.
    static int VoorgesteldSchooljaarID(const QDate& werkdatum);

protected:
    TRaadpleegToelatingsVoorwaardenBasis(QWidget* parent, int jobType, const char* provider);

    virtual QVariant JobData() const = 0;
    // "&Verstuur raadplegingen".
    virtual void Versturen() = 0;
    // Enables or disables the selection controls.
    virtual void SelectieEnabled(bool enabled);
    // After sending (also after an error).
    virtual void NaVersturen() = 0;
    virtual void NaLeegmaken() {}

    void DoSetMasterBrowser(TDataSource* master) override;
    bool CanClose() override;

    void Ophalen();
    void Leegmaken();
    void Selecteer(bool selected);
    void UpdateActions();
    void PostPending();
    // Lays the screen out: the choices (FBoven) above the buttons, the
    // pupils, the memo's title with the pupil's name and the memo.
    void PlaatsOnderdelen();

    int FJobType = 0;
    int FJobID = -1;
    bool FOpgeruimd = false;
    TQumoLookupEdit* FLEInstelling = nullptr;
    TQumoLookupEdit* FLESchooljaar = nullptr;
    QComboBox* FCBSelectie = nullptr;
    TQumoDBgrid* FGRLeerlingen = nullptr;
    TQumoDBMemo* FMemo = nullptr;
    QLabel* FLMemo = nullptr;
    QLabel* FLNaam = nullptr;
    QToolButton* FBActie = nullptr;
    QAction* FAOphalen = nullptr;
    QAction* FAVersturen = nullptr;
    QAction* FALeegmaken = nullptr;
    QAction* FASelectAll = nullptr;
    QAction* FASelectNone = nullptr;
    QWidget* FBoven = nullptr;
};

class TRaadpleegToelatingsVoorwaardenForm : public TRaadpleegToelatingsVoorwaardenBasis
{
    QUMO_FORM_CLASS(TRaadpleegToelatingsVoorwaardenForm)
public:
    static constexpr int JobToelatingsvoorwaarden = 380;

    explicit TRaadpleegToelatingsVoorwaardenForm(QWidget* parent = nullptr);

protected:
    QVariant JobData() const override;
    void NaVersturen() override;

private:
    void Versturen() override;
};

class TRaadpleegToelatingsVoorwaardenSOForm : public TRaadpleegToelatingsVoorwaardenBasis
{
    QUMO_FORM_CLASS(TRaadpleegToelatingsVoorwaardenSOForm)
public:
    static constexpr int JobToelatingsvoorwaardenSO = 466;

    explicit TRaadpleegToelatingsVoorwaardenSOForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSVestigingen = nullptr;
    TQumoClientDataSet* CDSKlassen = nullptr;
    TQumoClientDataSet* CDSAdmGroepen = nullptr;

    TQumoLookupEdit* LEVestiging() const { return FLEVestiging; }
    TQumoLookupEdit* LEKlas() const { return FLEKlas; }
    TQumoLookupEdit* LEAdmGroep() const { return FLEAdmGroep; }
    QCheckBox* CBFictief() const { return FCBFictief; }
    // The fictive result columns are shown instead of the normal ones.
    bool FictieveKolommen() const { return FFictief; }
    bool FoutboodschapZichtbaar() const { return FFoutZichtbaar; }

protected:
    QVariant JobData() const override;
    void SelectieEnabled(bool enabled) override;
    void NaVersturen() override;
    void NaLeegmaken() override;

private:
    void Versturen() override;
    void InstellingChange();
    void SchooljaarChange();
    void VestigingChange();
    void FictiefChange();
    void OpenKlassen();
    void SluitVestigingenEnKlassen();
    void ResultaatKolommen(bool fictief);

    bool FFictief = false;
    bool FFoutZichtbaar = false;
    TQumoLookupEdit* FLEVestiging = nullptr;
    TQumoLookupEdit* FLEKlas = nullptr;
    TQumoLookupEdit* FLEAdmGroep = nullptr;
    QLabel* FLAdmGroep = nullptr;
    QLabel* FLAdmGroepNaam = nullptr;
    QCheckBox* FCBFictief = nullptr;
};
