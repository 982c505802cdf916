#pragma once
// The fifth page of the adult-education enrolment wizard: "Cursist
// inschrijven stap 5  -  Verwerken inschrijving". Arriving on it carries the
// enrolment out through job 347 (participant, eID record, photo, courses,
// amounts), makes the invoices (job 338), prints the chosen documents in a
// loop that may be repeated, and calls back the screen that started the
// wizard; every step writes a line in the log. Afterwards a questionnaire
// ("Enquete") may be filled in for the enrolment and a MiFare card linked
// and printed.
//
// Wiring (as the wizard does it): the page base's job events and Cursist
// dataset (the participant row of the job, for the job id), the print
// choices of the confirmation page, OnPrint, and the callbacks.

#include "Fravwoinschrijving.h"
#include "widgets/Screendata.h"

#include <QDate>
#include <QList>
#include <QSet>
#include <QString>

#include <functional>
#include <memory>

class QAction;
class QPlainTextEdit;
class QLabel;
class QToolButton;
class TCustomQumoConnection;
class TDataSource;
class TQumoClientDataSet;
class TQumoLookupEdit;

// Prints one named document of the enrolment (the wizard screen's).
using TVWOPrintEvent = std::function<void(const QString& document, TQumoClientDataSet* cursist,
                                          TQumoClientDataSet* facturen, TQumoClientDataSet* inschrijvingen)>;

class TVWOInschrijvingLogFrame : public TVWOInschrijvingFrame
{
public:
    explicit TVWOInschrijvingLogFrame(QWidget* parent = nullptr);

    static QString Titel();
    void SetConnection(const std::shared_ptr<TCustomQumoConnection>& connection);

    // --- the print choices of the confirmation page and the wizard's settings
    bool FPIB = false;
    bool FPVA = false;
    bool FPVV = false;
    bool FPrintExtra = false;
    bool FPrintMedisch = false;
    bool FPrintEID = false;
    bool FPrintKinderbijslag = false;
    bool FPrintFactuur = false;
    int FNRIB = 1;
    int FNREV = 1;
    bool FSkipPrintInvoice = false;
    bool FDoExport = false;
    TVWOPrintEvent FOnPrint;

    // --- the page contract
    bool GetNextOK() override { return !FBusy; }
    bool GetPreviousOK() override { return !FBusy && FDoExport; }
    QString GetNextCaption() override;
    QString GetPreviousCaption() override;
    void InitFrame() override;
    void LoadData() override;
    void ResetData() override;
    void SetMasterBrowser(TDataSource* master) override;

    // --- the user's actions
    void Enquete();
    void MiFareKaart();
    void UpdateActions();

    QStringList LogRegels() const;
    bool Busy() const { return FBusy; }
    int FactuurJobID() const { return FFactuurJobID; }
    int CursistID() const { return FCursistID; }

    QLabel* LTitel = nullptr;
    QPlainTextEdit* MLog = nullptr;
    QAction* AEnquete = nullptr;
    QAction* AMiFare = nullptr;
    QToolButton* BEnquete = nullptr;
    QToolButton* BMiFare = nullptr;

    TQumoClientDataSet* CDSCursist = nullptr;
    TQumoClientDataSet* CDSInschrijvingen = nullptr;
    TQumoClientDataSet* CDSFactuurRijen = nullptr;
    TQumoClientDataSet* CDSEID = nullptr;
    TQumoClientDataSet* CDSLeerlingEID = nullptr;
    TQumoClientDataSet* CDSFoto = nullptr;
    TQumoClientDataSet* CDSAfdrukFacturen = nullptr;
    TQumoClientDataSet* CDSFactuur = nullptr;
    TQumoClientDataSet* CDSUpdateBEV = nullptr;
    TQumoClientDataSet* CDSVragenlijsten = nullptr;
    TQumoClientDataSet* CDSPersoonTest = nullptr;
    TQumoClientDataSet* CDSCards = nullptr;
    TQumoClientDataSet* CDSVerlof = nullptr;
    TQumoClientDataSet* FFormlinkCDS = nullptr;

    int iVWI_ID = -1;
    int iVD_ID = -1;
    int iPET_ID = -1;
    int iIS_ID = -1;
    QDate dtDatumInschrijving;
    bool bEnqueteUitvoeren = false;

private:
    void Verwerk();
    void Log(const QString& regel);
    void OpenDatasets();
    void EIDBewaren();
    void FotoBewaren();
    void Facturen();
    void Afdrukken();
    void AfdrukPas(QSet<int>& verlof);
    void Druk(const QString& document);
    void ZetVerlofVlaggen(const QSet<int>& verlof);
    int HuidigeCursist() const;

    int FJobID = -1;
    int FCursistID = -1;
    QString FPasFoto;
    bool FBusy = false;
    bool FClearLog = false;
    bool FConfirmPrint = false;
    int FFactuurJobID = -1;
    TDataSource* FMaster = nullptr;
    TScreenData FData{this};
};

// Picks a questionnaire of the list: "Inschrijfwizard - Selectie
// vragenlijst enquete:". Answers the chosen VD_ID, -1 on cancel.
int KiesVragenlijst(TQumoClientDataSet* vragenlijsten, QWidget* parent);
