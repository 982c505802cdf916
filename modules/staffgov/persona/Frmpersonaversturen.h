#pragma once
// Sending the staff-platform (Persona) notifications that wait for one
// institution, institution group, school group or governing body: job 508
// lists them, the user ticks rows and sends them one by one; afterwards
// the sent ones are printed, mailed and offered for signing as each
// notification's own institution asks, and a message says whether errors
// occurred.
//
//     no unit chosen  -> prepared (rows listed, ticks)  on a choice of unit
//                                                        or type
//     prepared        -> sending -> result (only the ticked rows, coloured,
//                        actions off)                   on "&Geselecteerde
//                                                        verzenden"
//     result          -> prepared                       on any new choice
//
// The base holds the behaviour; the four level screens fix the level.

#include "Personaniveau.h"
#include "Psdocsignparent.h"
#include "persona/PersonaJobdata.h"
#include "widgets/Qumodbform.h"

#include <QColor>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <memory>

class QAction;
class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QTabWidget;
class TDataSet;
class TQumoClientDataSet;
class TQumoDBgrid;
class TQumoLookupEdit;
class TQumoMassMailer;
class TPersonaMeldingViewerFrame;

// What fixes a level: its look-up and its settings.
struct TPersonaVerzendNiveau : TPersonaNiveau
{
    QString SettingsProvider;
};

class TPersonaVersturenMeldingenBaseForm : public TQumoDBForm, public TPsDocSignParent
{
    QUMO_FORM_CLASS(TPersonaVersturenMeldingenBaseForm)
public:
    static constexpr int JobVerzenden = 508;

    explicit TPersonaVersturenMeldingenBaseForm(QWidget* parent = nullptr);
    ~TPersonaVersturenMeldingenBaseForm() override;

    // The level of the screen.
    virtual TMeldingenVan MeldingenVan() const = 0;

    static QString ReportName();
    static QString ResultMessage(bool errors);
    // "Meldingtype" of a row: the type's description, for the types that
    // show their method with the method's label before it.
    static QString MeldingtypeText(int type, int method);
    // The row colour of a status in the result (an invalid colour: none).
    static QColor StatusColor(int status);
    // The mail body of a notification: the institution's text with the
    // staff member's names filled in, or the built-in body.
    static QString MailBody(const QString& institutionText, const QString& typeDescription, const QString& naam,
                            const QString& voornaam);

    // --- state, for the settings page and the tests
    int JobID() const { return FJobID; }
    bool Sending() const { return FSending; }
    bool SendingModus() const { return FSendingModus; }
    bool ShowPrintDialog() const { return FSPD; }
    void SetShowPrintDialog(bool value) { FSPD = value; }
    TQumoClientDataSet* CDSMeldingen() const { return FCDSMeldingen; }
    TQumoClientDataSet* CDSVerzondenMeldingen() const { return FCDSVerzondenMeldingen; }
    // The JSON of job 508's request for the unit and type (preparation) or
    // for one row (jID, pemID).
    QString RequestJson(int typeMelding, int jID, int pemID) const;
    // The print copies and dialog flags the last prints asked for.
    const QList<int>& PrintedCopies() const { return FPrintedCopies; }

    // --- signing
    QString PackageName(const QString& reportDefinition) override;
    QString DocumentName(const QString& reportDefinition) override;
    int GetPersoonID() override;
    int GetDocumentSourceType() override;
    int GetDocumentSourceId() override;
    TField* GetInstellingIDField() override;
    int GetStafPsID() override;
    bool GetDoProcessRecord();
    QString GetEmailAdres();
    QString GetLogNaamVoornaam();

    TSettingsFrameClass SettingsFrameClass() const override;
    TCloseQueryResult CloseQuery() override;

protected:
    // The level's look-up, label, providers and browser; called once by
    // the level screen's constructor.
    void SetNiveau(const TPersonaVerzendNiveau& niveau);
    const TPersonaVerzendNiveau& Niveau() const { return FNiveau; }
    TQumoLookupEdit* LEMeldingenVan() const { return FLEMeldingenVan; }
    // The master's data for the look-up; raises the level's error when the
    // master does not carry the level's key.
    void SetLookupMaster(TDataSource* master);
    // Every level's screen follows its master through the look-up.
    void DoSetMasterBrowser(TDataSource* master) override;

    void InitDataModule() override;
    void showEvent(QShowEvent* event) override;
    void DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    void DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    void DoOnGetPrintParams(QStringList& params) override;
    QString GetReportFileName(const QString& reportName) override;
    void DoPrint(const QString& reportName, TPrintMode mode, const QString& format,
                 const QString& fileName) override;

private:
    void BuildLayout();
    void UpdateActions();
    void SelectionChange();
    void Prepare();
    void SetSendingModus(bool modus);
    void SelectAll(bool ticked);
    void SendSelected();
    void AfterSend(int batchID);
    void PrintLoop();
    void MailLoop();
    void SignLoop();
    void ShowResult();
    void UpdateDetails();
    void CleanJob508();
    bool LocateSettings(int isID);
    int SettingsMask(const char* field) const;
    void GetReportDataFile(const QString& dataName, QString& fileName);

    TPersonaVerzendNiveau FNiveau;
    bool FSending = false;
    bool FSendingModus = false;
    int FJobID = 0;
    bool FFoutFilter = false;
    bool FNeedPrintLoop = false;
    bool FNeedMailLoop = false;
    bool FNeedDocSignLoop = false;
    QString FReportCDSFileName;
    bool FSignLoop = false;
    bool FSPD = false;
    int FCopies = 1;
    bool FShowPrintDialogNow = false;
    QList<int> FPrintedCopies;

    TQumoClientDataSet* FCDSMeldingen = nullptr;
    TQumoClientDataSet* FCDSInstellingPersonaSettings = nullptr;
    TQumoClientDataSet* FCDSVerzondenMeldingen = nullptr;
    TQumoClientDataSet* FCDSInstellingMailTekst = nullptr;
    TQumoClientDataSet* FCDSLookup = nullptr;
    TQumoClientDataSet* FCDSMeldingVraag = nullptr;
    TDataSource* FDSMeldingen = nullptr;

    QLabel* FLLevel = nullptr;
    TQumoLookupEdit* FLEMeldingenVan = nullptr;
    QComboBox* FCBTypeMelding = nullptr;
    QLabel* FAleTypeMelding = nullptr;
    QProgressBar* FPBSending = nullptr;
    QLabel* FLPlage = nullptr;
    QTabWidget* FPCMeldingen = nullptr;
    TQumoDBgrid* FGMeldingen = nullptr;
    QLabel* FLDetails = nullptr;
    TPersonaMeldingViewerFrame* FViewer = nullptr;
    QAction* FASelectAll = nullptr;
    QAction* FASelectNone = nullptr;
    QAction* FASend = nullptr;
};

class TPSPersonaVersturenMeldingenPerISForm : public TPersonaVersturenMeldingenBaseForm
{
    QUMO_FORM_CLASS(TPSPersonaVersturenMeldingenPerISForm)
public:
    explicit TPSPersonaVersturenMeldingenPerISForm(QWidget* parent = nullptr);
    TMeldingenVan MeldingenVan() const override { return TMeldingenVan::mvInstelling; }
};

class TPSPersonaVersturenMeldingenPerIGForm : public TPersonaVersturenMeldingenBaseForm
{
    QUMO_FORM_CLASS(TPSPersonaVersturenMeldingenPerIGForm)
public:
    explicit TPSPersonaVersturenMeldingenPerIGForm(QWidget* parent = nullptr);
    TMeldingenVan MeldingenVan() const override { return TMeldingenVan::mvInstellingGroep; }
};

class TPSPersonaVersturenMeldingenPerSGForm : public TPersonaVersturenMeldingenBaseForm
{
    QUMO_FORM_CLASS(TPSPersonaVersturenMeldingenPerSGForm)
public:
    explicit TPSPersonaVersturenMeldingenPerSGForm(QWidget* parent = nullptr);
    TMeldingenVan MeldingenVan() const override { return TMeldingenVan::mvScholenGemeenschap; }
};

class TPSPersonaVersturenMeldingenPerIMForm : public TPersonaVersturenMeldingenBaseForm
{
    QUMO_FORM_CLASS(TPSPersonaVersturenMeldingenPerIMForm)
public:
    explicit TPSPersonaVersturenMeldingenPerIMForm(QWidget* parent = nullptr);
    TMeldingenVan MeldingenVan() const override { return TMeldingenVan::mvInrichtendeMacht; }
};
