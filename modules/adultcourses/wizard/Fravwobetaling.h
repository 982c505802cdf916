#pragma once
// The third page of the adult-education enrolment wizard: "Cursist
// inschrijven stap 3  -  Betaling". It shows what the participant owes for
// the chosen courses (job 347, record type 4), takes the payments as job
// rows of the same job (record type 3) through the payment dialog, spreads
// a payment over the organised training variants, marks training vouchers
// on the modules that accept them and lets optional material be refused.
//
// Wiring (as the wizard does it): the page's Cursist dataset (parameter
// "jobid"), its Remoteserver and the settings below; then LoadData each
// time the page becomes current, CheckData before Next.

#include "Fravwoinschrijving.h"
#include "rtl/Currency.h"
#include "widgets/Screendata.h"

#include <QHash>
#include <QList>

#include <memory>

class QAction;
class QCheckBox;
class QLabel;
class TCustomQumoConnection;
class TDataSource;
class TQumoClientDataSet;
class TQumoDBgrid;

class TVWOBetalingFrame : public TVWOInschrijvingFrame
{
public:
    explicit TVWOBetalingFrame(QWidget* parent = nullptr);

    static QString Titel();

    // --- what the wizard sets
    int DefaultVestigingID = -1;
    int DefaultPaymentTerminalID = -1;
    std::shared_ptr<TCustomQumoConnection> Remoteserver;
    bool DoenControleTebetalenBetaald = false;
    bool DoenBetaalwijzeOnbekend = false;
    int ISFlags = 0;
    int getDefaultVestigingsID() const { return DefaultVestigingID; }
    void setDefaultVestigingsID(int id) { DefaultVestigingID = id; }
    int getDefaultPaymentTerminalID() const { return DefaultPaymentTerminalID; }
    void setDefaultPaymentTerminalID(int id) { DefaultPaymentTerminalID = id; }
    void SetConnection(const std::shared_ptr<TCustomQumoConnection>& connection);

    // --- the page contract
    bool GetNextOK() override { return true; }
    bool GetPreviousOK() override { return true; }
    void InitFrame() override;
    void LoadData() override;
    void CheckData() override;
    void SaveData() override {}
    void ReloadFromServer() override;

    // --- the totals
    Currency TotaalTeBetalen() const { return FTeBetalen; }
    Currency TotaalBetaald() const { return FBetaald; }
    Currency NogTeBetalen() const { return FTeBetalen - FBetaald; }
    int Referentie() const { return FReferentie; }
    int JobID() const { return FJobID; }
    // The part of an amount row covered by payments, and its voucher amount.
    Currency ReedsBetaald(int jID) const { return FReedsBetaald.value(jID); }
    void CalculateTotalen();
    // Whether a module's arrangement list ("12,5,30") holds the training
    // voucher arrangement.
    bool OplChkMogelijk(const QString& regelingen) const;
    // The group summaries.
    QString BetaaldTekst() const;
    QString TeBetalenTekst() const;

    // --- the user's actions
    // A method action: the payment dialog for the method of the code.
    void Betaal(QAction* actie);
    void Verdeel(Currency bedrag, int methode, int vestiging, int aantal, const QString& nummer, Currency cheque);
    void VoegBetalingToe(int cio, Currency bedrag, int methode, int vestiging, int aantal, const QString& nummer,
                         Currency cheque);
    void Verwijderen();
    void Vestiging();
    void Terminal();
    void EigenMateriaal();
    void NietOntvangen();
    void UpdateActions();

    QLabel* LTitel = nullptr;
    QLabel* LCursist = nullptr;
    QLabel* LLReferentie = nullptr;
    QLabel* LReferentie = nullptr;
    QLabel* LTeBetalen = nullptr;
    QLabel* LBetaald = nullptr;
    QLabel* LNogTeBetalen = nullptr;
    QLabel* LSomTeBetalen = nullptr;
    QLabel* LSomBetaald = nullptr;
    QCheckBox* CBAutomatisch = nullptr;
    TQumoDBgrid* GRTeBetalen = nullptr;
    TQumoDBgrid* GRBetalingen = nullptr;
    TQumoDBgrid* GRReedsBetaald = nullptr;
    QAction* AContant = nullptr;
    QAction* ABancontact = nullptr;
    QAction* AOplChk = nullptr;
    QAction* AOverschrijving = nullptr;
    QAction* AAndere = nullptr;
    QAction* AVerwijderen = nullptr;
    QAction* AVestiging = nullptr;
    QAction* ATerminal = nullptr;
    QAction* AEigenMateriaal = nullptr;
    QAction* ANietOntvangen = nullptr;

    TQumoClientDataSet* CDSTeBetalen = nullptr;
    TQumoClientDataSet* CDSBetalingen = nullptr;
    TQumoClientDataSet* CDSOpleidingen = nullptr;
    TQumoClientDataSet* CDSReedsBetaald = nullptr;
    TQumoClientDataSet* CDSVestigingen = nullptr;
    TQumoClientDataSet* CDSTerminals = nullptr;
    TQumoClientDataSet* CDSBetaalwijzen = nullptr;
    TQumoClientDataSet* CDSRegelingen = nullptr;
    TQumoClientDataSet* CDSCurricula = nullptr;
    TQumoClientDataSet* CDSBedragPerModule = nullptr;

    int FVestigingID = -1;
    int FTerminalID = -1;

private:
    void MateriaalEenmaal();
    void Spreid(int cio, bool &teveel);
    void InitActions();
    QList<int> Opleidingen() const;
    int OplChequeRegeling() const;

    int FJobID = -1;
    int FReferentie = -1;
    Currency FTeBetalen;
    Currency FBetaald;
    bool FChequeToegevoegd = false;
    bool FVerwijderd = false;
    QHash<int, Currency> FReedsBetaald;
    TDataSource* DSTeBetalen = nullptr;
    TDataSource* DSBetalingen = nullptr;
    TDataSource* DSReedsBetaald = nullptr;
    TScreenData FData{this};
};
