#pragma once
// The RL shipment of one institution ("Zerozu|Nieuwe zending aanmaken|per
// instelling"): job 66 gathers the institution's RL documents that are
// ready to go, the user ticks which go, the server writes their lines under
// a new document, the screen reads them back into a staff shipment, checks
// them, writes the zipped file into the institution's Zerozu folder and
// confirms the shipment. After a shipment without errors it mails, offers
// for signing and prints the RL's as its kept settings say, and copies the
// file to the community education network when the institution asks so.
//
//     "V&oorbereiden"  job 66 prepared, rows read      (idle -> prepared)
//     "Aanma&ken"      ticks sent, lines written,       (prepared -> written,
//                      read back, checked, file, commit  or stays prepared)
//     "&Leegmaken"     job cleaned, rows closed         (-> idle)

#include "Qumodocsign.h"
#include "widgets/Qumodbform.h"

#include <QDate>
#include <QString>
#include <QVariantList>

#include <memory>

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QToolButton;
class QWidget;
class TDataSet;
class TQumoClientDataSet;
class TQumoDBgrid;
class TQumoDBMemo;
class TQumoLookupEdit;
class TQumoMassMailer;
class TRLZending;

class TRLZendingForm : public TQumoDBForm, public IQumoDocSignParent
{
    QUMO_FORM_CLASS(TRLZendingForm)
public:
    static constexpr int JobZending = 66;

    explicit TRLZendingForm(QWidget* parent = nullptr);
    // Owns: the shipment's server job, cleaned with the not-written flag.
    ~TRLZendingForm() override;

    // The state of the screen.
    int ISID() const { return FISID; }
    int JobID() const { return FJobID; }
    int DocID() const { return FDocID; }
    const QString& InstellingsNR() const { return FInstellingsNR; }
    int ISFlags() const { return FISFlags; }
    int ISFlags2() const { return FISFlags2; }
    const QString& ISZerozuMap() const { return FISZerozuMap; }
    const QString& Referentie() const { return FReferentie; }
    const QString& ReferentieNr() const { return FReferentieNr; }
    const QString& ZendingFilename() const { return FZendingFilename; }
    bool ZendingWritten() const { return FZendingWritten; }
    int WCount() const { return FWCount; }
    int ECount() const { return FECount; }
    int PrintCopies() const { return FPrintCopies; }

    // The kept settings (section "Defaults" below the screen's own), as the
    // settings page edits them.
    bool PrintContents() const { return FPOAC; }
    void SetPrintContents(bool value) { FPOAC = value; }
    bool PrintRL() const { return FPRLAC; }
    void SetPrintRL(bool value) { FPRLAC = value; }
    int Copies() const { return FNrCopies; }
    void SetCopies(int value) { FNrCopies = value; }
    bool MailRL() const { return FMRLAC; }
    void SetMailRL(bool value) { FMRLAC = value; }
    bool SignRl() const { return FSAC; }
    void SetSignRl(bool value) { FSAC = value; }
    const QString& MailInhoud() const { return FMailInhoud; }
    void SetMailInhoud(const QString& value) { FMailInhoud = value; }

    // The rows of the job (DSPZendingRL).
    TQumoClientDataSet* CDSZendingRL() const { return FCDSZendingRL; }

    // The job's eight values as the screen sends them now.
    QVariantList JobData() const;

    // --- digital signing of the current row's RL
    QString GetDialogClass() override;
    QString PackageName(const QString& reportDefinition) override;
    QString DocumentName(const QString& reportDefinition) override;
    int GetPersoonID() override;
    int GetDocumentSourceType() override;
    int GetDocumentSourceId() override;
    bool GetNeedNewPreviewOnTemplateSwitch() override { return true; }
    void SetCurrentDSDID(int id) override { FCurrentDSDID = id; }
    void SetDocSignTemplateId(int id) override { FDocSignTemplateID = id; }
    TField* GetInstellingIDField() override;
    int GetStafPsID() override;
    // What the signing and mailing loops ask of each row: whether it takes
    // part (ticked, a valid e-mail address and marked for signing), its
    // address and the name the log shows.
    bool GetDoProcessRecord();
    QString GetEmailAdres();
    QString GetLogNaamVoornaam();

    TSettingsFrameClass SettingsFrameClass() const override;
    TCloseQueryResult CloseQuery() override;

    // The report names.
    static QString OverzichtReport();
    static QString OfficieleAfdrukReport();

protected:
    void InitDataModule() override;
    void DoSetMasterBrowser(TDataSource* master) override;
    void DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    void DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    void DoOnGetPrintParams(QStringList& params) override;
    QString GetReportFileName(const QString& reportName) override;
    QList<TDataSet*> ExtraReportDataSets() const override;
    void DoPrint(const QString& reportName, TPrintMode mode, const QString& format,
                 const QString& fileName) override;
    void DoAfterPrint(const QString& reportName) override;
    void showEvent(QShowEvent* event) override;

private:
    void BuildLayout();
    void UpdateActions();
    void InstellingChange();
    void BepaalZerozuMap();
    void Prepare();
    void Create();
    void ReadBack();
    bool Analyse();
    void Write();
    void Mail();
    void MailLoop(TQumoMassMailer& mailer);
    void Sign();
    void PrintAfterShipment();
    void PrintLoop(TPrintMode mode, const QString& fileName);
    void CopyToGO();
    void Reset();
    void SelectAll(bool ticked);
    void StartZerozu();
    void EnableZerozuButton();
    QString InstellingMailTekst();
    void SetMainAction(QAction* action);

    int FISID = -1;
    QString FInstellingsNR;
    int FISFlags = 0;
    int FISFlags2 = 0;
    QString FISZerozuMap;
    int FJobID = -1;
    int FDocID = -1;
    QString FReferentie;
    QString FReferentieNr;
    QString FZendingFilename;
    int FFlags = 0;
    bool FTestZending = false;
    bool FCommit = false;
    std::unique_ptr<TRLZending> FZending;
    bool FZendingWritten = false;
    int FWCount = 0;
    int FECount = 0;
    bool FPOAC = false;
    bool FPRLAC = false;
    bool FMRLAC = false;
    bool FSAC = false;
    int FNrCopies = 1;
    QString FMailInhoud;
    int FPrintCopies = 1;
    bool FPrintLoop = false;
    bool FSignLoop = false;
    bool FMailing = false;
    bool FPrintReplaced = false;
    int FCurrentDSDID = -1;
    int FDocSignTemplateID = -1;

    TQumoClientDataSet* FCDSSelectInstelling = nullptr;
    TQumoClientDataSet* FCDSZendingRL = nullptr;
    TQumoClientDataSet* FCDSZending = nullptr;
    TQumoClientDataSet* FCDSZerozuMap = nullptr;
    TQumoClientDataSet* FCDSShowRL = nullptr;
    TQumoClientDataSet* FCDSRLDetail = nullptr;
    TDataSource* FDSZendingRL = nullptr;

    TQumoLookupEdit* FLEInstelling = nullptr;
    QLabel* FLInstelling = nullptr;
    QCheckBox* FCBTestZending = nullptr;
    QLabel* FLReferentie = nullptr;
    QLineEdit* FEZerozuMap = nullptr;
    QToolButton* FBZerozuMap = nullptr;
    QLabel* FLBackupMap = nullptr;
    QCheckBox* FCBGOZending = nullptr;
    QCheckBox* FCBPiloot = nullptr;
    QToolButton* FSBZerozu = nullptr;
    QPushButton* FBMain = nullptr;
    QPushButton* FBClear = nullptr;
    QPushButton* FBSelectAll = nullptr;
    QPushButton* FBSelectNone = nullptr;
    QAction* FAPrepare = nullptr;
    QAction* FAExecute = nullptr;
    QAction* FAClear = nullptr;
    QAction* FASelectAll = nullptr;
    QAction* FASelectNone = nullptr;
    QAction* FANextError = nullptr;
    QAction* FMainAction = nullptr;
    TQumoDBgrid* FGZendingRL = nullptr;
    QWidget* FPNFouten = nullptr;
    TQumoDBMemo* FMFouten = nullptr;
    QPushButton* FBNextError = nullptr;
    QProgressBar* FPBProgress = nullptr;
};
