#pragma once
// The follow-up of problematic absences: the pupils of an institution with
// their half days of code B, of the disciplinary codes T and U, or of the
// preventive suspension Y in the school year up to the work date (server
// job 19), or all its pupils; from a pupil the follow-up actions taken for
// him, his absences and his files open. The actions of one pupil are kept
// in TLeerlingAfwezigActiesForm, with who took them chosen among the
// institution's staff or its CLB contacts.

#include "widgets/Qumodbform.h"

#include <QDate>

class QAction;
class QCheckBox;
class QComboBox;
class QSpinBox;
class QToolBar;
class TQumoClientDataSet;
class TQumoDBgrid;
class TQumoLookupEdit;

class TTBrowseBCodeLeerlingForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TTBrowseBCodeLeerlingForm)
public:
    explicit TTBrowseBCodeLeerlingForm(QWidget* parent = nullptr);
    ~TTBrowseBCodeLeerlingForm() override;

    enum { codeB, codeTU, codeY };

    // The filter on the rows for a number of half days, whether ended
    // enrolments show and whether all pupils are listed.
    static QString Filter(int halveDagen, bool uitgeschreven, bool alleLeerlingen);
    void Ophalen();
    int JobID() const { return FJobID; }

    TQumoLookupEdit* LEInstelling = nullptr;
    QSpinBox* SEHalveDagen = nullptr;
    QComboBox* CBCode = nullptr;
    QCheckBox* CBAlleLeerlingen = nullptr;
    QCheckBox* CBUitgeschreven = nullptr;
    QAction* AOphalen = nullptr;
    TQumoDBgrid* GLeerlingen = nullptr;
    TQumoClientDataSet* CDSLeerlingen = nullptr;
    TQumoClientDataSet* CDSActies = nullptr;

protected:
    void InitDataModule() override;
    void DoSetMasterBrowser(TDataSource* master) override;
    bool CanClose() override;
    void DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    void DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    bool DoBeforePrint(const QString& reportName) override;
    void DoOnGetPrintParams(QStringList& params) override;
    TDataSet* ListReportDataSet(const QString& reportName) override;

private:
    void ApplyFilter();
    void AlleLeerlingenChanged();
    void Sluit();
    void UpdateActions();
    void AfterOpen();

    int FISID = -1;
    int FJobID = -1;
    bool FToonTU = false;
    bool FAlle = false;
    QToolBar* FLinkBar = nullptr;
};

class TLeerlingAfwezigActiesForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TLeerlingAfwezigActiesForm)
public:
    explicit TLeerlingAfwezigActiesForm(QWidget* parent = nullptr);
    ~TLeerlingAfwezigActiesForm() override;

    // Chooses who took the action among the staff ("Per&s") or the CLB
    // contacts ("&CLB") through the look-up dialog.
    void KiesPersoneel();
    void KiesCLB();

    TQumoClientDataSet* CDSActies = nullptr;
    TQumoClientDataSet* CDSPersoneel = nullptr;
    TQumoClientDataSet* CDSCLB = nullptr;
    TQumoDBgrid* GActies = nullptr;
    QAction* APersoneel = nullptr;
    QAction* ACLB = nullptr;

protected:
    void InitDataModule() override;
    void DoSetMasterBrowser(TDataSource* master) override;
    void DoOnGetPrintParams(QStringList& params) override;

private:
    QVariant InstellingID() const;
    void Kies(TQumoClientDataSet& lijst, const char* zoekveld, const char* titel, const char* naam,
              const char* voornaam);

    TDataSource* FISDS = nullptr;
};
