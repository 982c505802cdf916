#pragma once
// The subject titulars of the classes, the names a report card carries per
// subject part: set by hand for one class (job 87), filled from the
// teaching-load distribution for one class or for many (job 176), or
// configured as a job the application server runs on a schedule.

#include "widgets/Qumodbform.h"
#include "widgets/Scheduledjobform.h"

#include <QVariant>

#include <memory>

class QAction;
class QCheckBox;
class QComboBox;
class QPushButton;
class QToolButton;
class TCustomSearchControl;
class TIDList;
class TQumoClientDataSet;
class TQumoCustomLookupEdit;
class TQumoDBgrid;
class TQumoLookupEdit;
class QLabel;

// Picks additional titulars: a click on a row of the staff list flips its
// mark; the look-up searches on the field chosen in the field chooser.
class TSelectTitularissenForm : public TQumoForm
{
    QUMO_FORM_CLASS(TSelectTitularissenForm)
public:
    explicit TSelectTitularissenForm(QWidget* parent = nullptr);
    ~TSelectTitularissenForm() override;

    // The staff list and the ids it marks.
    void SetDataSource(TDataSource* source, TIDList* marks);
    void FlipRow(int row);

    TQumoDBgrid* Grid() const { return FGrid; }
    TQumoCustomLookupEdit* ELookup() const { return FELookup; }
    QComboBox* CBField() const { return FCBField; }
    QPushButton* BOK() const { return FBOK; }

private:
    TQumoDBgrid* FGrid = nullptr;
    TQumoCustomLookupEdit* FELookup = nullptr;
    QComboBox* FCBField = nullptr;
    QPushButton* FBOK = nullptr;
    TIDList* FMarks = nullptr;
};

class TVakTitularisForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TVakTitularisForm)
public:
    explicit TVakTitularisForm(QWidget* parent = nullptr);
    ~TVakTitularisForm() override;

    TQumoClientDataSet* CDSVakTitularis = nullptr;
    TQumoClientDataSet* CDSPersoneelFromIS = nullptr;
    TQumoClientDataSet* CDSBrowseKlassen = nullptr;
    int JobId() const { return FJobId; }
    int KLID() const { return FKLID; }
    // Replaces showing the picker: answers whether it was closed with OK
    // (tests tick from here).
    std::function<bool(TSelectTitularissenForm& picker)> OnPicker;
    // The staff ids the picker marks.
    TIDList& Marks() const { return *FMarks; }

    void GetGlobalParams(QStringList& params) override;

protected:
    void InitDataModule() override;
    void DoSetMasterBrowser(TDataSource* master) override;
    bool CanClose() override;
    void showEvent(QShowEvent* event) override;

private:
    void UpdateActions();
    void InstellingGekozen();
    void KlasGekozen();
    void Ontlaad();
    void Laad();
    void TitularisGekozen();
    void APrepareExecute();
    void AExecuteExecute();
    void AAdditionalExecute();
    void ALesverdelingExecute();
    QVariant WerkdatumOfNul() const;

    TQumoClientDataSet* FInstellingen = nullptr;
    TDataSource* FDSVakTitularis = nullptr;
    TDataSource* FDSPersoneel = nullptr;
    TQumoLookupEdit* FLEInstelling = nullptr;
    TCustomSearchControl* FSEKlas = nullptr;
    TQumoLookupEdit* FLEPersoneelslid = nullptr;
    QLabel* FLVakonderdeel = nullptr;
    QCheckBox* FCBLeegmaken = nullptr;
    QCheckBox* FCBOpWerkdatum = nullptr;
    TQumoDBgrid* FGrid = nullptr;
    QAction* FAPrepare = nullptr;
    QAction* FAExecute = nullptr;
    QAction* FAAdditional = nullptr;
    QAction* FALesverdeling = nullptr;
    QToolButton* FBexecute = nullptr;
    std::unique_ptr<TIDList> FMarks;
    int FJobId = -1;
    int FKLID = -1;
    int FISID = -1;
    bool FKiest = false;
};

class TVakTitularisInGroepForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TVakTitularisInGroepForm)
public:
    explicit TVakTitularisInGroepForm(QWidget* parent = nullptr);
    ~TVakTitularisInGroepForm() override;

    TQumoClientDataSet* CDSSelectLesverdeling = nullptr;
    TQumoClientDataSet* CDSSelectKlas = nullptr;
    int JobID() const { return FJobID; }
    const QVariant& JobData() const { return FJobData; }
    TIDList& Klassen() const { return *FKlassen; }

protected:
    void DoSetMasterBrowser(TDataSource* master) override;
    void InitDataModule() override;
    bool CanClose() override;
    void showEvent(QShowEvent* event) override;

private:
    void UpdateActions();
    void AFetchExecute();
    void AClearExecute();
    void AExecuteExecute();
    void Selecteer(bool alles);

    TQumoClientDataSet* FInstellingen = nullptr;
    TDataSource* FDSKlassen = nullptr;
    TQumoLookupEdit* FLEInstelling = nullptr;
    TQumoCustomLookupEdit* FLELesverdeling = nullptr;
    QCheckBox* FCBLeegmaken = nullptr;
    QCheckBox* FCBOpWerkdatum = nullptr;
    TQumoDBgrid* FGrid = nullptr;
    QAction* FAFetch = nullptr;
    QAction* FAExecute = nullptr;
    QAction* FAClear = nullptr;
    QAction* FAAlles = nullptr;
    QAction* FANiets = nullptr;
    QToolButton* FBFetch = nullptr;
    std::unique_ptr<TIDList> FKlassen;
    QVariant FJobData;
    int FJobID = -1;
    int FISID = -1;
    int FLTID = -1;
};

class TToekennenVaktitularisInGroepDialog : public TQumoScheduledJobForm
{
    QUMO_FORM_CLASS(TToekennenVaktitularisInGroepDialog)
public:
    explicit TToekennenVaktitularisInGroepDialog(QWidget* parent = nullptr);
    ~TToekennenVaktitularisInGroepDialog() override;

    TQumoLookupEdit* LEinstelling = nullptr;
    QCheckBox* CBLeegmaken = nullptr;
    QCheckBox* CBOpWerkdatum = nullptr;

private:
    TQumoClientDataSet* FInstellingen = nullptr;
};
