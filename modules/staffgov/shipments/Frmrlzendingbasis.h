#pragma once
// What the two RL shipment screens share (one institution's, and every
// institution of a school group's in one run): the rows of job 66
// ("DSPZendingRL", choices "+" or "-", no rows added or removed), the kept
// settings of what follows a shipment (section "Defaults" below the
// screen's own), the signing of the current row's RL, the two reports and
// their layouts, the prints that follow a shipment, and closing, which
// clears the shipment first (refused while mails go out).

#include "Psdocsignparent.h"
#include "widgets/Qumodbform.h"

#include <QString>

#include <functional>
#include <memory>

class QAction;
class QFormLayout;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QToolButton;
class QWidget;
class TDataSource;
class TDataSet;
class TQumoClientDataSet;
class TQumoDBgrid;
class TQumoDBMemo;
class TPrintManager;
class TPrintOptionsGuard;
class TQumoMassMailer;
class TRLZending;

namespace Rlzendingbasis {
// The field's text, and whether it holds "+".
QString FieldText(TDataSet* dataSet, const char* field);
bool Ticked(TDataSet* dataSet, const char* field);
} // namespace Rlzendingbasis

class TRLZendingBasisForm : public TQumoDBForm, public TPsDocSignParent
{
public:
    static constexpr int JobZending = 66;

    ~TRLZendingBasisForm() override;

    // The kept settings, as the settings page edits them.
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
    int PrintCopies() const { return FPrintCopies; }

    // The rows of the job (DSPZendingRL).
    TQumoClientDataSet* CDSZendingRL() const { return FCDSZendingRL; }

    // The state of the screen: the institution shipped (in a school group's
    // run the one being shipped), the job, the shipment's document and its
    // reference.
    int ISID() const { return FISID; }
    int JobID() const { return FJobID; }
    int DocID() const { return FDocID; }
    const QString& InstellingsNR() const { return FInstellingsNR; }
    const QString& Referentie() const { return FReferentie; }
    const QString& ReferentieNr() const { return FReferentieNr; }

    // --- digital signing of the current row's RL
    QString DocumentName(const QString& reportDefinition) override;
    int GetPersoonID() override;
    int GetDocumentSourceType() override;
    int GetDocumentSourceId() override;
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
    explicit TRLZendingBasisForm(QWidget* parent);

    void DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    void DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    QString GetReportFileName(const QString& reportName) override;
    // The current row's RL and what it reports, for the official print.
    QList<TDataSet*> ExtraReportDataSets() const override;
    void DoAfterPrint(const QString& reportName) override;

    // The screen: the choice (BouwKeuze), the Zerozu folder and the backup
    // folder, the options (BouwOpties), the buttons of the actions, the grid
    // of the rows, the errors of the current row and the progress bar;
    // `breedte` wide.
    void BuildLayout(int breedte);
    virtual void BouwKeuze(QWidget* top, QFormLayout* form) = 0;
    virtual void BouwOpties(QWidget* /*top*/, QFormLayout* /*form*/) {}
    virtual void UpdateActions() = 0;
    virtual void Prepare() = 0;
    virtual void Create() = 0;
    virtual void SelectAll(bool ticked) = 0;

    // The checks of the job's rows: no rows added or removed, choices "+"
    // or "-".
    void BewaakZendingRL();
    // The datasets of the current row's RL, the job's rows as the screen's
    // main data, and the two reports.
    void MaakRLDelen();
    // The job's rows as both screens show them, after each opening: their
    // titles (`mailDocTitel` that of the appointment document's mail
    // column), the job's own columns hidden, the dates, and the mail and
    // signing columns as the settings and the customer's variant say.
    void ToonZendingRL(TDataSet& ds, const char* mailDocTitel);
    // The job cleaned, the rows closed.
    virtual void Reset() = 0;
    // Writes the shipment's file (FZending to FZendingFilename), asking to
    // try again after an error; then the job may commit.
    void SchrijfZending();
    // Reads the shipment the job made (document FDocID, "CDSZending") into
    // FZending, in its order of messages; a fault in reading is raised. True
    // when the shipment has errors: they are shown below the grid.
    bool LeesZending();
    // The loop of a print over the rows: `perRij` sees each row with the
    // export folder; afterwards the cursor stands where it stood.
    void AfdrukLus(const QString& fileName, const std::function<void(const QString& folder)>& perRij);
    void Sign();
    void PrintAfterShipment();
    void SetMainAction(QAction* action);

    // Checks the shipment and marks each message's errors and warnings on
    // its row (`wisZonderBevindingen`: a row without any loses its earlier
    // ones); FWCount and FECount count them. True without errors.
    bool AnalyseZending(bool wisZonderBevindingen);
    // Mails the RL's through the direct mailer (MailLoop fills each mail);
    // `resultaat` names the result list.
    void MailZending(const QString& resultaat);
    virtual void MailLoop(TQumoMassMailer& mailer) = 0;
    // A print loop's printer: the default one without a set-up dialog (the
    // options come back with `options`); the answer is the export folder.
    QString AfdrukVoorbereiden(std::unique_ptr<TPrintOptionsGuard>& options, const QString& fileName);
    // One report of the current row: printed (the kept number of copies),
    // shown, or exported as PDF to `bestand`.
    void DrukRapport(const QString& report, TPrintMode mode, const QString& bestand,
                     const QString& formaat = QStringLiteral("PDF"));
    // The overview lists only the messages taken into the shipment.
    void DrukOverzicht(const QString& reportName, TPrintMode mode, const QString& format, const QString& fileName);
    // Sets every row's choice; `perRij` sees each row first.
    void ZetAlleKeuzes(bool ticked, const std::function<void()>& perRij = {});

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

    int FISID = -1;
    QString FInstellingsNR;
    int FJobID = -1;
    int FDocID = -1;
    QString FReferentie;
    QString FReferentieNr;

    TQumoClientDataSet* FCDSZendingRL = nullptr;
    TQumoClientDataSet* FCDSZending = nullptr;
    TQumoClientDataSet* FCDSShowRL = nullptr;
    TQumoClientDataSet* FCDSRLDetail = nullptr;
    std::unique_ptr<TRLZending> FZending;
    QString FZendingFilename;
    bool FZendingWritten = false;
    bool FCommit = false;
    int FWCount = 0;
    int FECount = 0;

    TDataSource* FDSZendingRL = nullptr;
    // The folder the shipment file goes to.
    QString FZerozuMap;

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
