#pragma once
// Removing a pupil from Discimus DKO, the department's register of
// arts-school pupils ("DKO Discimus LL verwijderen uit Discimus Wizard"):
// on page "Selectie" the user picks institution, school year (from
// 2018-2019) and pupil; on page "Execute" server job 462 lists what the
// register holds for the pupil (the registered person and the enrolments
// per school year), and "Start verwijderen" cancels them one by one from
// the last row to the first, so the enrolments go before the registered
// person, with a total and a per-kind progress bar and a stop that lets
// the object in progress finish. Nothing is deleted from the school's own
// data.

#include "widgets/Qumodbform.h"

#include <QMap>
#include <QString>
#include <QVariantList>

class QAction;
class QLabel;
class QProgressBar;
class QStackedWidget;
class QWidget;
class TDataSource;
class TQumoClientDataSet;
class TQumoDBgrid;
class TQumoLookupEdit;

class TLeerlingUitDiscimusDKOWizardForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TLeerlingUitDiscimusDKOWizardForm)
public:
    static constexpr int JobAnnuleer = 462;

    explicit TLeerlingUitDiscimusDKOWizardForm(QWidget* parent = nullptr);

    // The actions: "Selecteer Leerling", "Discimus gegevens ophalen", "Kies
    // andere leerling", "Start verwijderen" and "Onderbreek verwijderen".
    void SelectLL();
    void DoRaadpleeg();
    void OtherLL();
    void StartDelete();
    void Stop();
    void UpdateActions();

    // The five values of job 462; `rij` -1 lists, a J_ID cancels that row.
    QVariantList GetJobdata(int rij) const;
    // The kind's caption of a record type, and the sub-bar's label.
    static QString IDType(int typeRecord, const QString& schooljaar);
    static QString SubLabel(int typeRecord);

    int JobID() const { return FJobID; }
    int ISID() const { return FISID; }
    int SJID() const { return FSJID; }
    bool Running() const { return FRunning; }
    bool StopExecuting() const { return FStopExecuting; }
    // Per record type the number of its rows.
    const QMap<int, int>& slCount() const { return FCount; }
    TQumoClientDataSet* CDSLeerlingen() const { return FCDSLeerlingen; }
    TQumoClientDataSet* CDSJobData() const { return FCDSJobData; }
    TQumoClientDataSet* CDSSelectSchoolJaar() const { return FCDSSchooljaar; }
    TQumoLookupEdit* LEinstelling() const { return FLEInstelling; }
    TQumoLookupEdit* ESchooljaar() const { return FESchooljaar; }
    QStackedWidget* Pages() const { return FPages; }
    QWidget* PageSelectie() const { return FPageSelectie; }
    QWidget* PageExecute() const { return FPageExecute; }
    QLabel* LLeerling() const { return FLLeerling; }
    QWidget* PProgress() const { return FPProgress; }
    QProgressBar* PBTotal() const { return FPBTotal; }
    QProgressBar* PBSub() const { return FPBSub; }
    // Called between two cancellations, after the bars moved (for tests:
    // the point where a user's click on the stop button is handled).
    std::function<void()> OnStep;

protected:
    void InitDataModule() override;
    void DoSetMasterBrowser(TDataSource* master) override;

private:
    void GetLeerlingen();
    void InitExecute();
    void InitJob();
    void ClearJobData();
    void ShowJobData();
    int GetSCID() const;
    void SetRunningActions();
    void InitTotalPB(int maximum);
    void SetupSubPB(int typeRecord);
    void StepPBars();
    void CancelRecord();

    int FISID = -1;
    int FSJID = -1;
    int FJobID = 0;
    bool FRunning = false;
    bool FStopExecuting = false;
    QMap<int, int> FCount;

    TQumoClientDataSet* FCDSLeerlingen = nullptr;
    TQumoClientDataSet* FCDSSchooljaar = nullptr;
    TQumoClientDataSet* FCDSJobData = nullptr;
    TDataSource* FDSLeerlingen = nullptr;

    TQumoLookupEdit* FLEInstelling = nullptr;
    TQumoLookupEdit* FESchooljaar = nullptr;
    QStackedWidget* FPages = nullptr;
    QWidget* FPageSelectie = nullptr;
    QWidget* FPageExecute = nullptr;
    QLabel* FLLeerling = nullptr;
    QWidget* FPProgress = nullptr;
    QProgressBar* FPBTotal = nullptr;
    QProgressBar* FPBSub = nullptr;
    QLabel* FLSub = nullptr;
    QString FSubLabel;
    QAction* FASelectLL = nullptr;
    QAction* FARaadpleeg = nullptr;
    QAction* FAOtherLL = nullptr;
    QAction* FAStartDelete = nullptr;
    QAction* FAStop = nullptr;
};
