#pragma once
// The base of the screens that prepare a submission file for the education
// department: the choice of institution, main structure and contact person,
// the submission date and time, the folder the file goes to, the
// submission's reference and file name, server job 16 that prepares it, the
// clean-up of the screen's job and the copy of the finished file to the
// community education network.
//
//     class TProbAfwZendingForm : public TZerozuZendingForm
//     {
//         QUMO_FORM_CLASS(TProbAfwZendingForm)
//     protected:
//         QString GetFileExt() override { return QStringLiteral("paf"); }
//         int GetJobType() override { return 15; }
//         void APrepareExecute() override
//         {
//             TZerozuZendingForm::APrepareExecute();   // job 16 first
//             CheckZerozuMap();
//             PrepareJob(GetJobType(), FJobID, ...);   // then the screen's own job
//         }
//     };
//
// A derived screen adds its own tabs to PCZending and reports its result
// with the messages of the Frmzerozuzending namespace. It opens on an
// institution list (its master browser), whose institution it takes.
//
// Preparing: the reference is the date "yyyymmdd", the document id in nine
// digits and the extension (20240115000012345paf); the file is
// <folder>/<institution number>-<yyyymmdd>-<document id>.<extension>.
// The document id is taken once and kept for every later preparation
// until ResetDocID or the next show; every preparation first cleans the
// screen's previous job and takes a new job id.
//
// A screen opened through a link that publishes the property "UseSC_ID"
// (setProperty("UseSC_ID", -1) in its constructor) receives the chosen
// institution's school id in it.

#include "uicontrols_export.h"

#include "widgets/Qumodbform.h"

#include <QDateTime>
#include <QString>

class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QToolButton;
class QWidget;
class TDataSource;
class TQumoClientDataSet;
class TQumoDBDateEdit;
class TQumoLookupEdit;

namespace Frmzerozuzending {

// The job that stores the submission's header for the screen's own job.
inline constexpr int JobZerozuZendingVoorbereiden = 16;

// The results of a derived screen's submission, in its words.
UICONTROLS_EXPORT QString sErrorInlezen();
UICONTROLS_EXPORT QString sMetErrors();
UICONTROLS_EXPORT QString sZonderErrors();
UICONTROLS_EXPORT QString SErrNoSuchZerozuMap();

} // namespace Frmzerozuzending

class UICONTROLS_EXPORT TZerozuZendingForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TZerozuZendingForm)
public:
    explicit TZerozuZendingForm(QWidget* parent = nullptr);
    ~TZerozuZendingForm() override;

    int DocID() const { return FDocID; }
    int ISID() const { return FISID; }
    int SCID() const { return FSCID; }
    bool TransferToGo() const { return GetTransferToGO(); }

    // A new document id from the server, kept in DocID.
    int GetDociD();
    // The next preparation takes a new document id.
    void ResetDocID();
    // Refuses a folder that was given but does not exist.
    void CheckZerozuMap();
    // The copy to the community education network is offered and asked.
    bool GetTransferToGO() const;
    // Copies the submission file to the community education network when
    // asked; says so when done.
    void TransferZendingToGO();

    // The preparation and its enabling.
    virtual void APrepareExecute();
    void APrepareUpdate();
    // What the screen does when it shows and when it gets its master.
    void QumoDBFormShow();
    void QumoDBFormSetMasterBrowser(TDataSource* master);

    // --- components
    QTabWidget* PCZending() const { return FPCZending; }
    QWidget* TSZending() const { return FTSZending; }
    TQumoLookupEdit* LEinstelling() const { return FLEinstelling; }
    QLabel* LInstelling() const { return FLInstelling; }
    TQumoLookupEdit* LEHoofdStructuur() const { return FLEHoofdStructuur; }
    QLabel* LHoofdStructuur() const { return FLHoofdStructuur; }
    TQumoLookupEdit* LEContactPersoon() const { return FLEContactPersoon; }
    QLabel* LContactPersoon() const { return FLContactPersoon; }
    QLineEdit* EZerozuMap() const { return FEZerozuMap; }
    TQumoDBDateEdit* DEZending() const { return FDEZending; }
    QLineEdit* METime() const { return FMETime; }
    QLabel* LReferentie() const { return FLReferentie; }
    QCheckBox* CBTestZending() const { return FCBTestZending; }
    QCheckBox* CBGOZending() const { return FCBGOZending; }
    QAction* APrepare() const { return FAPrepare; }
    QPushButton* BPrepare() const { return FBPrepare; }
    QProgressBar* PBTransfer() const { return FPBTransfer; }
    TQumoClientDataSet* CDSSelectInstelling() const { return FCDSSelectInstelling; }
    TQumoClientDataSet* CDSSelectHoofdStructuur() const { return FCDSSelectHoofdStructuur; }
    TQumoClientDataSet* CDSSelectContactPersoon() const { return FCDSSelectContactPersoon; }
    TQumoClientDataSet* CDSZerozuMap() const { return FCDSZerozuMap; }

protected:
    // --- what the derived screens answer
    virtual void LEinstellingChange();
    // The three-letter extension of the submission file.
    virtual QString GetFileExt() = 0;
    // Cleans the screen's current job under GetJobType.
    virtual void DoCleanJob();
    // The number of the screen's own server job.
    virtual int GetJobType() = 0;
    virtual bool AllowPrepare();

    void InitDataModule() override;
    void DoSetMasterBrowser(TDataSource* master) override;
    void DoCreateLinkForm(TQumoForm& form, const TQumoFormLink& link) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

    int FISID = 0;
    int FSCID = -1;
    int FISFLAGS = 0;
    int FISFLAGS2 = 0;
    QString FInstellingsNr;
    QString FHoofdStructuur;
    QString FContactPersoon;
    QString FContactTelefoon;
    int FDocID = -1;
    int FJobID = 0;
    QString FReferentie;
    QString FZendingFilename;
    bool FTestZending = false;
    QDateTime FZendingDatum;

private:
    void LEHoofdStructuurChange();
    void LEContactPersoonChange();
    void EZerozuMapChange();
    void EZerozuMapBrowse();
    void GetISZerozuMap();
    void ShowInstellingLabel();

    QString FISZerozuMap;

    QTabWidget* FPCZending = nullptr;
    QWidget* FTSZending = nullptr;
    QGroupBox* FGBInstelling = nullptr;
    QGroupBox* FGBZending = nullptr;
    TQumoLookupEdit* FLEinstelling = nullptr;
    QLabel* FLInstelling = nullptr;
    TQumoLookupEdit* FLEHoofdStructuur = nullptr;
    QLabel* FLHoofdStructuur = nullptr;
    TQumoLookupEdit* FLEContactPersoon = nullptr;
    QLabel* FLContactPersoon = nullptr;
    QLineEdit* FEZerozuMap = nullptr;
    QToolButton* FBZerozuMap = nullptr;
    TQumoDBDateEdit* FDEZending = nullptr;
    QLineEdit* FMETime = nullptr;
    QLabel* FLReferentie = nullptr;
    QCheckBox* FCBTestZending = nullptr;
    QCheckBox* FCBGOZending = nullptr;
    QAction* FAPrepare = nullptr;
    QPushButton* FBPrepare = nullptr;
    QProgressBar* FPBTransfer = nullptr;
    TQumoClientDataSet* FCDSSelectInstelling = nullptr;
    TQumoClientDataSet* FCDSSelectHoofdStructuur = nullptr;
    TQumoClientDataSet* FCDSSelectContactPersoon = nullptr;
    TQumoClientDataSet* FCDSZerozuMap = nullptr;
    TDataSource* FDSSelectInstelling = nullptr;
    TDataSource* FDSSelectHoofdStructuur = nullptr;
    TDataSource* FDSSelectContactPersoon = nullptr;
};
