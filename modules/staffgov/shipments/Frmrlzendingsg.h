#pragma once
// The RL shipment of every institution of a school group in one run
// ("Zerozu|Nieuwe zending aanmaken|per scholengemeenschap"): one job 66
// gathers the RL documents of all institutions of the group (a document id
// and reference each; virtual institutions are left out), the user ticks
// rows across institutions, and the create step makes, per institution
// with ticked rows, its own shipment file with the checks, write, commit,
// mail, signing and prints of the shipment per institution. The results of
// all institutions are shown in one message.
//
//     "V&oorbereiden"  job 66 prepared per institution  (idle -> prepared)
//     "Aanma&ken"      per institution: ticks, lines,   (prepared -> done;
//                      read back, check, file, commit    rows stay until
//                                                        "&Leegmaken")
//     "&Leegmaken"     every prepared document cleaned, rows closed

#include "Qumodocsign.h"
#include "widgets/Qumodbform.h"

#include <QHash>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <memory>

class QAction;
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

class TRLZendingPerSGForm : public TQumoDBForm, public IQumoDocSignParent
{
    QUMO_FORM_CLASS(TRLZendingPerSGForm)
public:
    static constexpr int JobZending = 66;

    explicit TRLZendingPerSGForm(QWidget* parent = nullptr);
    // Owns: the shipment's server job, whose prepared documents are cleaned
    // with their not-written flags.
    ~TRLZendingPerSGForm() override;

    int SGID() const { return FSGID; }
    int ISID() const { return FISID; }
    int JobID() const { return FJobID; }
    const QString& SGZerozuMap() const { return FSGZerozuMap; }
    // IS_ID=document id and IS_ID=reference per prepared institution.
    const QStringList& DocList() const { return FDocList; }
    const QStringList& RefList() const { return FRefList; }
    const QString& ResultMsg() const { return FResultMsg; }
    // The files written in the last create run, per institution.
    const QMap<int, QString>& WrittenFiles() const { return FWrittenFiles; }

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

    TQumoClientDataSet* CDSZendingRL() const { return FCDSZendingRL; }
    TQumoClientDataSet* CDSInstellingenInSG() const { return FCDSInstellingenInSG; }
    // The user's choice of a row ("Select"), kept apart from the job's tick
    // that the create run sets per institution.
    bool Selected(int jID) const { return FSelect.value(jID, false); }
    void SetSelected(int jID, bool value);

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
    bool GetDoProcessRecord();
    QString GetEmailAdres();
    QString GetLogNaamVoornaam();

    TSettingsFrameClass SettingsFrameClass() const override;
    TCloseQueryResult CloseQuery() override;

    // "Instellingsnummer  <number> :\r\n..." of one institution's result.
    static QString SuccesParagraaf(const QString& instellingsNr, const QString& referentieNr, int waarschuwingen);
    static QString FoutParagraaf(const QString& instellingsNr, int waarschuwingen, int fouten);
    // The report name with its blanks as "_".
    static QString ExportBase(const QString& reportName);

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
    void SGChange();
    void BepaalZerozuMap();
    void Prepare();
    void Create();
    bool CreateInstelling();
    void ReadBack(bool& geschreven);
    bool Analyse();
    void Write();
    void Mail();
    void MailLoop(TQumoMassMailer& mailer);
    void Sign();
    void PrintAfterShipment();
    void PrintLoop(TPrintMode mode, const QString& fileName);
    void OverzichtLoop(TPrintMode mode, const QString& fileName);
    bool MarkInstelling(int isID);
    void RestoreTicks();
    void Reset();
    void SelectAll(bool ticked);
    void SetMainAction(QAction* action);
    QString ListValue(const QStringList& list, int isID) const;
    QVariantList JobData(const QString& bestand) const;

    int FSGID = -1;
    QString FSGZerozuMap;
    int FISID = -1;
    QString FInstellingsNR;
    int FFlags2 = 0;
    int FJobID = -1;
    int FDocID = -1;
    QString FReferentie;
    QString FReferentieNr;
    QString FZendingFilename;
    bool FCommit = false;
    std::unique_ptr<TRLZending> FZending;
    bool FZendingWritten = false;
    int FWCount = 0;
    int FECount = 0;
    QStringList FDocList;
    QStringList FRefList;
    QHash<int, QString> FRefNrs;
    QSet<int> FWritten;
    QMap<int, QString> FWrittenFiles;
    QHash<int, bool> FSelect;
    bool FPrintCheck = false;
    QString FResultMsg;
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
    bool FMarking = false;
    bool FPrintReplaced = false;
    int FCurrentDSDID = -1;
    int FDocSignTemplateID = -1;

    TQumoClientDataSet* FCDSSG = nullptr;
    TQumoClientDataSet* FCDSInstellingenInSG = nullptr;
    TQumoClientDataSet* FCDSZendingRL = nullptr;
    TQumoClientDataSet* FCDSZending = nullptr;
    TQumoClientDataSet* FCDSSelectZerozuMap = nullptr;
    TQumoClientDataSet* FCDSShowRL = nullptr;
    TQumoClientDataSet* FCDSRLDetail = nullptr;
    TDataSource* FDSZendingRL = nullptr;

    TQumoLookupEdit* FLEScholengemeenschap = nullptr;
    QLabel* FLScholengemeenschap = nullptr;
    QLineEdit* FEZerozuMap = nullptr;
    QToolButton* FBZerozuMap = nullptr;
    QLabel* FLBackupMap = nullptr;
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
