#pragma once
// Creating Office 365 teams in bulk (job 467): the user chooses an
// institution, the school year of its structure, what a team is made for
// (class, class group, teaching unit, lesson group, lesson allocation) and
// how its name is composed; reviews the teams the server proposes, ticks
// them and executes, which makes team records queued for creation in the
// tenant. The composition is kept in the screen's settings.

#include "widgets/Qumodbform.h"

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;
class TQumoClientDataSet;
class TQumoDBgrid;
class TQumoLookupEdit;

class TO365TeamsAanmakenInGroepForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TO365TeamsAanmakenInGroepForm)
public:
    explicit TO365TeamsAanmakenInGroepForm(QWidget* parent = nullptr);
    ~TO365TeamsAanmakenInGroepForm() override;

    TQumoClientDataSet* CDSSelectie() const { return FCDSSelectie; }
    TQumoClientDataSet* CDSInstellingen() const { return FCDSInstellingen; }
    int JobID() const { return FJobID; }
    const QVariant& LaatsteJobData() const { return FLaatsteData; }

    void Voorbereiden();
    void Uitvoeren();
    void Leegmaken();

protected:
    void DoSetMasterBrowser(TDataSource* master) override;
    void DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    void DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section) override;

private:
    void BuildLayout();
    void InstellingChange();
    void BasisChange();
    void RadioChange(QRadioButton* gekozen);
    void UpdateButtons();
    void ZetTopPanel(bool enabled);
    void ToonTopPanel(bool zichtbaar);
    void ToonPersoneelslid();
    std::array<int, 4> Velden() const;
    QVariant BouwJobData();

    TQumoClientDataSet* FCDSInstellingen = nullptr;
    TQumoClientDataSet* FCDSSchooljaren = nullptr;
    TQumoClientDataSet* FCDSSoortLesuur = nullptr;
    TQumoClientDataSet* FCDSSelectie = nullptr;

    QWidget* FTop = nullptr;
    TQumoLookupEdit* FLUInstelling = nullptr;
    QLabel* FLInstellingNaam = nullptr;
    TQumoLookupEdit* FLUSchooljaar = nullptr;
    QComboBox* FCBBasis = nullptr;
    QLabel* FLSoortLesuur = nullptr;
    QComboBox* FCBSoortLesuur = nullptr;
    QLineEdit* FEDVan = nullptr;
    QLineEdit* FEDTot = nullptr;
    QRadioButton* FRBPerVak = nullptr;
    QRadioButton* FRBKanalen = nullptr;
    QCheckBox* FCBMaakKanalen = nullptr;
    QCheckBox* FCBVerbergen = nullptr;
    std::array<QComboBox*, 4> FCBVelden{};
    QComboBox* FCBScheiding = nullptr;
    QPushButton* FBVoorbereiden = nullptr;
    QPushButton* FBToonSelectie = nullptr;
    QPushButton* FBLeegmaken = nullptr;
    QPushButton* FBAlles = nullptr;
    QPushButton* FBNiets = nullptr;
    QLineEdit* FEDFilter = nullptr;
    TQumoDBgrid* FGRSelectie = nullptr;

    int FJobID = -1;
    bool FVoorbereid = false;
    QVariant FLaatsteData;
};
