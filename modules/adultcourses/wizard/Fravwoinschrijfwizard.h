#pragma once
// The panel of the adult-education enrolment wizard: the five pages
// (participant, courses, payment, confirmation, execution) on a page control
// whose tabs never show, the buttons "Vol&gende", "Vo&rige" and "Annuleren
// en &Nieuwe cursist", and what travels from page to page. The wizard screen
// (Frmvwoinschrijfwizard.h) gives it its data, its job functions and its
// mode (normal, HVN, class change, waiting list); every way back to a new
// participant switches the mode off again.
//
// The payment reference of the accounting export is fetched once per payer
// ("DSPGetExportTallixRefID", field NEWREF): "Nieuwe cursist, zelfde
// betaler" keeps it, "Nieuwe cursist" and the reset take a new one.

#include "Fravwoinschrijving.h"
#include "widgets/Screendata.h"

#include <QWidget>

#include <memory>

class QAction;
class QLabel;
class QPushButton;
class QTabWidget;
class QTimer;
class TCustomQumoConnection;
class TDataSource;
class TField;
class TQumoClientDataSet;
class TVWOInsCursistFrame;
class TVWOCursussenFrame;
class TVWOBetalingFrame;
class TVWOBevestigingsFrame;
class TVWOInschrijvingLogFrame;

class TVWOInschrijfWizardFrame : public QWidget
{
public:
    explicit TVWOInschrijfWizardFrame(QWidget* parent = nullptr);

    // --- called by the wizard screen
    void SetMasterBrowser(TDataSource* master);
    void SetJobEvents(TServerJobEvent clean, TServerJobEvent execute, TServerJobEvent prepare,
                      TGetIDFunction getJobID);
    void SetUserID(int userID);
    void SetKBIFormlinkDataset(TQumoClientDataSet* dataSet);
    void SetBegeleidingenFormLinkDataset(TQumoClientDataSet* dataSet);
    void SetInschrijfDatum(const QDate& datum);
    void SetKlasWissel(bool on);
    void SetWachtlijstVerwerking(bool on);
    void SetKlaswisseldatum(const QDate& datum);
    void InitWizard();
    void ReloadFromServer();

    // --- the three actions
    void ANextExecute();
    void APreviousExecute();
    void AResetExecute();
    // The update handlers: enabling, captions and the default button.
    void UpdateActions();

    // The page on the visible tab sheet; nullptr when the sheet is empty.
    TVWOInschrijvingFrame* CurrentPage() const;
    // The payment reference of the current payer; -1 when none was taken.
    qint64 ReferentieID() const { return FRefID; }

    // --- state
    TQumoClientDataSet* Cursist = nullptr;
    int UserID = 0;
    int StartLeerlingID = -1;
    std::shared_ptr<TCustomQumoConnection> Remoteserver;
    THVNRecord HVNRecord;
    bool CallFromHVN = false;
    TCorrectVerlopenEvent OnCorrectVerlopen;
    TKlasWisselOKEvent OnKlaswisselOK;
    TWachtlijstVerwerkingOKEvent OnWachtlijstVerwerkingOK;
    bool Klaswissel() const { return FKlaswissel; }
    bool WachtlijstVerwerking() const { return FWachtlijstVerwerking; }
    QDate Inschrijfdatum;
    QDate KlaswisselDatum;
    QDate ServerDatum;
    bool DoExport = false;
    bool PrintAangepasteExtraReports = false;

    // --- the visual parts
    QTabWidget* PCWizard = nullptr;
    QWidget* TSCursist = nullptr;
    QWidget* TSCursussen = nullptr;
    QWidget* TSbetalingen = nullptr;
    QWidget* TSBevestiging = nullptr;
    QWidget* TSExecute = nullptr;
    TVWOInsCursistFrame* InsCursistFrame = nullptr;
    TVWOCursussenFrame* VWOCursussenFrame1 = nullptr;
    TVWOBetalingFrame* VWOBetalingFrame1 = nullptr;
    TVWOBevestigingsFrame* VWOBevestigingsFrame1 = nullptr;
    TVWOInschrijvingLogFrame* VWOInschrijvingLogFrame1 = nullptr;
    QWidget* PButtons = nullptr;
    QPushButton* BNext = nullptr;
    QPushButton* BPrevious = nullptr;
    QPushButton* BReset = nullptr;
    // What keeps Next disabled, as the page says it.
    QLabel* LOntbreekt = nullptr;
    QAction* ANext = nullptr;
    QAction* APrevious = nullptr;
    QAction* AReset = nullptr;
    TQumoClientDataSet* CDSGetRefIDTallix = nullptr;

private:
    QList<TVWOInschrijvingFrame*> Pages() const;
    void NieuweCursist();
    void TerugNaarNieuweCursist();
    void NeemReferentie();
    void ZetCaptions();
    static bool Bestaat(const TField* field);

    bool FKlaswissel = false;
    bool FWachtlijstVerwerking = false;
    qint64 FRefID = -1;
    int FISIDCursussen = -1;
    TServerJobEvent FClean;
    TDataSource* FMaster = nullptr;
    TField* FISFlags = nullptr;
    TField* FISID = nullptr;
    TField* FSCID = nullptr;
    TField* FSCNr = nullptr;
    TQumoClientDataSet* FInschrijvingen = nullptr;
    TQumoClientDataSet* FStopCursussen = nullptr;
    TQumoClientDataSet* FTeBetalen = nullptr;
    TQumoClientDataSet* FBetalingen = nullptr;
    TQumoClientDataSet* FEerdereCursussen = nullptr;
    TQumoClientDataSet* FKBIFormlink = nullptr;
    TQumoClientDataSet* FBegeleidingenFormlink = nullptr;
    QTimer* FUpdateTimer = nullptr;
    TScreenData FData{this};
};
