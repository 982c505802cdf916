#pragma once
// Printing report cards per class (and, in the derived screen, per class
// group). The first page lists the classes of an institution and school
// year through server job 91, or through job 89 when the grades are
// collected first ("Eerst punten verzamelen"); the second page takes a
// print model per selected class and prints the report cards to the
// printer, the preview, one PDF per class or one PDF per pupil filed in the
// pupil's report cabinet "LLRAP". The print data module (TAfdrukDataModule)
// builds each class's data; this screen hands every job to the report
// engine with the template of its print model and the print parameters.
//
// TSelectAfdrukForm is the dialog that picks a print model from a list.

#include "widgets/Qumodbform.h"

#include <QDate>
#include "widgets/Qumodlg.h"
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

#include <memory>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QStackedWidget;
class QToolButton;
class TAfdrukDataModule;
class TDataSet;
class TMgrJobNaarKast;
class TQumoClientDataSet;
class TQumoCustomLookupEdit;
class TQumoDBDateEdit;
class TQumoDBgrid;
class TQumoLookupEdit;
class TReportPrintJob;
enum class TJobMode : int;

// "Selecteer een afdrukmodel": code and name of the given list's rows; OK
// leaves the list on the chosen row.
class TSelectAfdrukForm : public TQumoDlg
{
public:
    TSelectAfdrukForm(QWidget* parent, TDataSet* d);
    ~TSelectAfdrukForm() override;

    TDataSet* D() const { return FD; }
    TQumoDBgrid* GModellen = nullptr;
    QPushButton* BOK = nullptr;
    QPushButton* BCancel = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    TDataSet* FD;
    TDataSource* FSource;
};

class TAfdrukRapportenForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TAfdrukRapportenForm)
public:
    explicit TAfdrukRapportenForm(QWidget* parent = nullptr);
    ~TAfdrukRapportenForm() override;

    TQumoClientDataSet* CDSKLassen = nullptr;
    TQumoClientDataSet* CDSRapporten = nullptr;
    int JobID() const { return FJobID; }
    bool Busy() const { return FBusy; }
    // The result shown in "Resultaat" for a key (class id, or row id per
    // class group).
    QString Resultaat(int key) const { return FErrors.value(key); }
    // Opens the print-model chooser for the current row of the print grid.
    void KiesAfdrukModel();
    // The action list's choice: -1 none, else the mode.
    void SetActie(int mode);

protected:
    TAfdrukRapportenForm(QWidget* parent, bool perKlasgroep);

    void InitDataModule() override;
    void DoSetMasterBrowser(TDataSource* master) override;
    bool CanClose() override;
    void DoOnGetPrintParams(QStringList& params) override;
    QString GetReportFileName(const QString& reportName) override;
    void DoPrint(const QString& reportName, TPrintMode mode, const QString& format,
                 const QString& fileName) override;
    void DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    void DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section) override;

private:
    void BuildLayout();
    void UpdateActions();
    void SchooljaarChanged();
    void CalcFields(TDataSet& dataSet);
    int ResultaatSleutel(TDataSet& dataSet) const;
    void ToonKolommen();
    void BewaarRijen();
    void APrepareExecute();
    void AExecuteCollectExecute();
    void ACollectFormsExecute();
    void AResetExecute();
    void APrintExecute();
    void Start(int mode);
    void SelecteerAlles(bool selected);
    void ActieChanged();
    bool NaarKastGeweigerd(int modelID) const;
    void VulModelIn(TDataSet& rapporten);
    bool ZoekModel(const QString& code);
    void FilterRapporten(TDataSet& rij);
    void PrepareHandler(TAfdrukDataModule* dm, TReportPrintJob* job, bool& cancel);
    void PrintHandler(TAfdrukDataModule* dm, TReportPrintJob* job, bool& cancel);
    int JobNummer(TAfdrukDataModule* dm, TReportPrintJob* job) const;
    QString InstellingCode() const;
    QString SchooljaarCode() const;
    bool BestaanRapporten(TAfdrukDataModule& dm);

    const bool FPerKlasgroep;
    TQumoClientDataSet* FSchooljaren = nullptr;
    TQumoClientDataSet* FInstellingen = nullptr;
    TQumoClientDataSet* FKlasLeerlingen = nullptr;
    TDataSource* FDSKlassen = nullptr;
    QStackedWidget* FPages = nullptr;
    QWidget* FTSPrepare = nullptr;
    QWidget* FTSAfdrukken = nullptr;
    TQumoLookupEdit* FLEInstelling = nullptr;
    TQumoCustomLookupEdit* FLESchoolJaar = nullptr;
    TQumoDBDateEdit* FDEKlasdatum = nullptr;
    QCheckBox* FCBCollect = nullptr;
    QComboBox* FCBSort = nullptr;
    QToolButton* FBExecute = nullptr;
    TQumoDBgrid* FGKlassen = nullptr;
    QWidget* FPProgress = nullptr;
    QLabel* FLProgress = nullptr;
    QProgressBar* FPBKlassen = nullptr;
    QComboBox* FCBAction = nullptr;
    QCheckBox* FCBPrintAfwezigheden = nullptr;
    TQumoDBDateEdit* FDEPrintAfwezigVan = nullptr;
    TQumoDBDateEdit* FDEPrintAfwezigTot = nullptr;
    TQumoDBgrid* FGprint = nullptr;
    QWidget* FPPrintProgress = nullptr;
    QLabel* FLPrintProgress = nullptr;
    QProgressBar* FPBPrint = nullptr;
    QAction* FAPrepare = nullptr;
    QAction* FAExecuteCollect = nullptr;
    QAction* FACollectForms = nullptr;
    QAction* FACancel = nullptr;
    QAction* FAPrintCancel = nullptr;
    QAction* FASelectAll = nullptr;
    QAction* FASelectNone = nullptr;
    QAction* FAPrint = nullptr;

    int FJobID = -1;
    int FISID = -1;
    int FSJID = -1;
    bool FCollected = false;
    QMap<int, QString> FErrors;
    bool FBusy = false;
    bool FCanceled = false;
    TAfdrukDataModule* FDrukker = nullptr;
    TReportPrintJob* FCurrentJob = nullptr;
    std::unique_ptr<TMgrJobNaarKast> FMgrJobNaarKast;
    // The data file of the job printed now, narrowed to its pupil.
    QString FDataFile;
    // Jobs whose data could not be made.
    QSet<TReportPrintJob*> FMislukt;
};

// The same screen with one row per class group.
class TAfdrukRapportenPerKlasgroepForm : public TAfdrukRapportenForm
{
    QUMO_FORM_CLASS(TAfdrukRapportenPerKlasgroepForm)
public:
    explicit TAfdrukRapportenPerKlasgroepForm(QWidget* parent = nullptr);
};
