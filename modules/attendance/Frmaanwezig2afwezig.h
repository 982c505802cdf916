#pragma once
// Turns the attendance teachers registered for one lesson hour into
// half-day absences, class by class (job 310): pupils late in that hour get
// the "late" code, absent pupils the "absent" code, on the chosen half day.
// The settings page keeps the default codes and the lesson hour proposed for
// each half day; the configuration dialog lets the server's scheduler run
// the same job every day.

#include "widgets/Qumodbform.h"
#include "widgets/Scheduledjobform.h"
#include "widgets/Settingsframe.h"

#include <memory>

class QAction;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QToolButton;
class TQumoClientDataSet;
class TQumoDBDateEdit;
class TQumoDBgrid;
class TQumoLookupEdit;

class TAanwezig2AfwezigForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TAanwezig2AfwezigForm)
public:
    static constexpr int JobOmzetting = 310;

    explicit TAanwezig2AfwezigForm(QWidget* parent = nullptr);
    ~TAanwezig2AfwezigForm() override;

    TSettingsFrameClass SettingsFrameClass() const override;

    TQumoClientDataSet* CDSCodes = nullptr;
    TQumoClientDataSet* CDSKlassen = nullptr;
    QString FDefaultTelaat = QStringLiteral("L");
    QString FDefaultAfwezig = QStringLiteral("-");
    int FLesuurVM = 1;
    int FLesUurNM = 5;

protected:
    void DoSetMasterBrowser(TDataSource* master) override;
    void DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    void DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    bool CanClose() override;
    void DoOnGetPrintParams(QStringList& params) override;
    QString GetReportFileName(const QString& reportName) override;

private:
    QVariant JobData() const;
    void InstellingChange();
    void KiesDagdeel(bool namiddag);
    void Ophalen();
    void Uitvoeren();
    void Leegmaken();
    void Selecteer(bool selected);
    void UpdateActions();

    int FISID = -1;
    int FJobID = -1;
    bool bRecordsSelected = false;
    bool FGesloten = false;
    TQumoLookupEdit* FLEInstelling = nullptr;
    QLabel* FLInstellingNaam = nullptr;
    TQumoDBDateEdit* FEDDatum = nullptr;
    QToolButton* FBDatumLeeg = nullptr;
    QToolButton* FBDatumVandaag = nullptr;
    QRadioButton* FRBVoormiddag = nullptr;
    QRadioButton* FRBNamiddag = nullptr;
    QComboBox* FCBLesuur = nullptr;
    TQumoLookupEdit* FLETeLaat = nullptr;
    TQumoLookupEdit* FLEAfwezig = nullptr;
    TQumoDBgrid* FGRKlassen = nullptr;
    QToolButton* FBActie = nullptr;
    QAction* FAPrepare = nullptr;
    QAction* FAExecute = nullptr;
    QAction* FAClear = nullptr;
    QAction* FASelectAll = nullptr;
    QAction* FADeselectAll = nullptr;
};

// The screen's page of settings: the default codes and lesson hours.
class TAanwezig2AfwezigSettings : public TFormSettingsFrame
{
public:
    explicit TAanwezig2AfwezigSettings(QWidget* parent = nullptr);
    ~TAanwezig2AfwezigSettings() override;

    QString GetTabCaption() override;
    void Init() override;
    void Load() override;
    bool Modified() override;
    void Save() override;

private:
    TAanwezig2AfwezigForm* Screen() const { return FormAs<TAanwezig2AfwezigForm>(); }
    bool CodesOpen() const;

    TQumoLookupEdit* FLETeLaat = nullptr;
    TQumoLookupEdit* FLEAfwezig = nullptr;
    QComboBox* FCBLesuurVM = nullptr;
    QComboBox* FCBLesuurNM = nullptr;
};

// The scheduled run of job 310: every day, for the day it runs.
class TAfwezigUitIngavePerLesuurConfigDialog : public TQumoScheduledJobForm
{
    QUMO_FORM_CLASS(TAfwezigUitIngavePerLesuurConfigDialog)
public:
    explicit TAfwezigUitIngavePerLesuurConfigDialog(QWidget* parent = nullptr);
    ~TAfwezigUitIngavePerLesuurConfigDialog() override;

private:
    QVariant ConfigData() const;
    void SetConfigData(const QVariant& data);
    void InstellingChange();
    void UpdateOK();

    TQumoClientDataSet* FCDSInstellingen = nullptr;
    TQumoClientDataSet* FCDSCodes = nullptr;
    TQumoLookupEdit* FLEInstelling = nullptr;
    QComboBox* FCBLesuur = nullptr;
    TQumoLookupEdit* FLETeLaat = nullptr;
    TQumoLookupEdit* FLEAfwezig = nullptr;
    QRadioButton* FRBVoormiddag = nullptr;
    QRadioButton* FRBNamiddag = nullptr;
    QPushButton* FBOK = nullptr;
};
