#pragma once
// Cancels an object at the department (a KBI test result, ...) through
// server job 401, run on a worker thread while the dialog shows a progress
// bar; the dialog refuses to close while the job runs and closes itself when
// it ends. An error of the job is shown as a warning first.
//
//     TAnnuleerDepartementObjectDlg dialog(this);
//     dialog.Init(testResultID, isID, 2002, 2005, QStringLiteral("Annulatie testresultaat"), &dm, false);
//     dialog.ShowModal();

#include "basescreens_export.h"

#include "widgets/Qumodbform.h"

class QProgressBar;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class TCustomQumoConnection;
class TDMQumo;
class TJobThread;

class BASESCREENS_EXPORT TAnnuleerDepartementObjectDlg : public TQumoDBForm
{
    QUMO_FORM_CLASS(TAnnuleerDepartementObjectDlg)
public:
    static constexpr int JobAnnuleerObject = 401;

    explicit TAnnuleerDepartementObjectDlg(QWidget* parent = nullptr);
    ~TAnnuleerDepartementObjectDlg() override;

    // The caller then shows the dialog modally, frees it and reloads its data.
    void Init(qint64 IDDATA, int ISID, int ObjectType, int CallType, const QString& Omschrijving,
              TDMQumo* dataModule, bool ShowOptions);

    qint64 IDData() const { return FIDData; }
    bool Running() const { return !FCanClose; }
    bool Started() const { return FStarted; }
    // The executing page is showing (else the options page).
    bool ExecutingPage() const;

    // What the first activation does: starts the cancellation once when the
    // executing page shows.
    void FormActivate();
    // Starts the cancellation (the options page's action).
    void StartAnnulatie();

protected:
    bool CanClose() override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void ShowJobError(const QString& message);
    void DoAfterJob();
    void UpdateActions();

    qint64 FIDData = 0;
    int FISID = 0;
    int FJobID = -1;
    int FObjectType = 0;
    int FCallType = 0;
    QString FOmschrijving;
    TDMQumo* FDataModule = nullptr;
    bool FCanClose = true;
    bool FStarted = false;
    TJobThread* FJobThread = nullptr;

    QStackedWidget* FPages = nullptr;
    QWidget* FExecutingPage = nullptr;
    QWidget* FOptionsPage = nullptr;
    QProgressBar* FProgress = nullptr;
    QRadioButton* RBKeepRecord = nullptr;
    QRadioButton* RBDeleteRecord = nullptr;
    QPushButton* BAnnulatieUitvoeren = nullptr;
};
