#pragma once
// Reports the presence of toddlers not of compulsory school age for one day
// (a half or the whole day), for an institution or one class (job 353),
// up to the school year 2018-2019; and the dialog of the scheduled run
// that reports the day a set number of days before each run.

#include "widgets/Qumodbform.h"
#include "widgets/Scheduledjobform.h"

#include <memory>

class QAction;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QToolButton;
class TQumoClientDataSet;
class TQumoDBDateEdit;
class TQumoDBgrid;
class TQumoLookupEdit;

class TAfwIngaveAanwezighedenInstellingForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TAfwIngaveAanwezighedenInstellingForm)
public:
    static constexpr int JobAanwezigheden = 353;

    explicit TAfwIngaveAanwezighedenInstellingForm(QWidget* parent = nullptr);
    ~TAfwIngaveAanwezighedenInstellingForm() override;

    TQumoClientDataSet* CDSKlassen = nullptr;
    TQumoClientDataSet* CDSLeerlingen = nullptr;

protected:
    void DoSetMasterBrowser(TDataSource* master) override;
    void showEvent(QShowEvent* event) override;
    bool CanClose() override;

private:
    int Dagdeel() const;
    QVariant JobData() const;
    void DatumChange();
    void InstellingChange();
    void LaadKlassen();
    void Ophalen();
    void Uitvoeren();
    void Beginstand();
    void OpenLeerlingen(int typeRecord);
    void CodeKolommen();
    void Selecteer(bool selected);
    void UpdateActions();

    int FjobID = -1;
    int FSJID = -1;
    bool FGetoond = false;
    bool FGesloten = false;
    TQumoLookupEdit* FLEInstelling = nullptr;
    TQumoDBDateEdit* FEDDatum = nullptr;
    QRadioButton* FRBDeel[3] = {};
    QRadioButton* FRBAlleKlassen = nullptr;
    QRadioButton* FRBSelectieKlas = nullptr;
    TQumoLookupEdit* FLEKlas = nullptr;
    TQumoDBgrid* FGRLeerlingen = nullptr;
    QToolButton* FBActie = nullptr;
    QAction* FAOphalen = nullptr;
    QAction* FAClear = nullptr;
    QAction* FAExecute = nullptr;
    QAction* FASelectAll = nullptr;
    QAction* FASelectNone = nullptr;
};

class TNLPaanwezigScheduleConfigDialog : public TQumoScheduledJobForm
{
    QUMO_FORM_CLASS(TNLPaanwezigScheduleConfigDialog)
public:
    explicit TNLPaanwezigScheduleConfigDialog(QWidget* parent = nullptr);
    ~TNLPaanwezigScheduleConfigDialog() override;

private:
    QVariant ConfigData() const;
    void UpdateOK();

    TQumoClientDataSet* FCDSInstellingen = nullptr;
    TQumoLookupEdit* FLEInstelling = nullptr;
    QSpinBox* FSEDagen = nullptr;
    QPushButton* FBOK = nullptr;
};
