#pragma once
// "Curs CVO betalingen" (tab "Betalingen"): the payments received for one
// enrolment moment of the older module, below the moments (their current
// row is the master: OI_ID; an institution, IS_ID, is found up the chain).
// A payment has an amount, a method ("BETW"), the day and the user it was
// received on and by, and where it was received. A new payment proposes
// the open balance. A method whose "P_EXTRA" begins with "-" is still to
// be received; once that is cleared, the user who clears it becomes the
// receiver, now. The default method of "BETW" (the training voucher) takes
// a count and the numbers of the vouchers, and its amount must be a
// number of vouchers of 5, 10 or 25 euro. "V&rijstelling inschrijfgeld"
// gives the moment's curricula another enrolment-fee exemption. The balance
// is read again after every save; converted rows are red.
//
// The screen keeps a lock date: a payment received on or before it can
// neither be changed nor deleted, and a receipt date on or before it is
// refused. Showing the screen clears it and nothing sets it, so it locks
// nothing today (SetDatumVergrendeld gives it one).

#include "widgets/Qumodbform.h"

#include <QDate>

class QAction;
class QLabel;
class QPushButton;
class QShowEvent;
class TDataSource;
class TField;
class TQumoClientDataSet;
class TQumoDBgrid;
class TQumoLookupEdit;
class TQumoParamClientDataset;

class TOSPBetalingenForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TOSPBetalingenForm)
public:
    explicit TOSPBetalingenForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSBetalingen() const { return FBetalingen; }
    TQumoClientDataSet* CDSSaldo() const { return FSaldo; }
    TQumoClientDataSet* CDSVestigingen() const { return FVestigingen; }
    TQumoParamClientDataset* CDSMethodes() const { return FMethodes; }
    TQumoLookupEdit* MethodeLookup() const { return FMethode; }
    QPushButton* ChequeKnop() const { return FCheques; }
    QPushButton* VrijstellingKnop() const { return FVrijstellingKnop; }
    QLabel* TeBetalenLabel() const { return FTeBetalenLabel; }
    QLabel* BetaaldLabel() const { return FBetaaldLabel; }
    QLabel* SaldoLabel() const { return FSaldoLabel; }

    QDate DatumVergrendeld() const { return FDatumVergrendeld; }
    void SetDatumVergrendeld(const QDate& datum) { FDatumVergrendeld = datum; }

    void OpleidingschequesClick();
    void VrijstellingClick();
    void RefreshSaldo();
    // Count, numbers and the voucher button as the row's method allows.
    void ZetChequeControls();

protected:
    void DoSetMasterBrowser(TDataSource* master) override;
    void InitDataModule() override;
    void showEvent(QShowEvent* event) override;
    void DoOnGetPrintParams(QStringList& params) override;
    QString GetReportFileName(const QString& reportName) override;

private:
    void BerekenVelden(TDataSet& d);
    void NieuweBetaling(TDataSet& d);
    void VoorBewaren(TDataSet& d);
    void MethodeGewijzigd();
    void ZetActies();
    void UpdateSaldoLabels();
    void Herbereken();
    bool IsOpleidingscheque(const TField* methode);
    bool MagWijzigen() const;
    int OIID() const;

    TQumoClientDataSet* FBetalingen = nullptr;
    TDataSource* FDSBetalingen = nullptr;
    TQumoClientDataSet* FSaldo = nullptr;
    TQumoClientDataSet* FVestigingen = nullptr;
    TQumoParamClientDataset* FMethodes = nullptr;
    TQumoDBgrid* FGrid = nullptr;
    TQumoLookupEdit* FMethode = nullptr;
    TQumoLookupEdit* FVestiging = nullptr;
    QLabel* FMethodeOmschrijving = nullptr;
    QWidget* FAantal = nullptr;
    QWidget* FNummer = nullptr;
    QPushButton* FCheques = nullptr;
    QAction* FVrijstelling = nullptr;
    QPushButton* FVrijstellingKnop = nullptr;
    QLabel* FTeBetalenLabel = nullptr;
    QLabel* FBetaaldLabel = nullptr;
    QLabel* FSaldoLabel = nullptr;
    QDate FDatumVergrendeld;
    // Whether the row was still to be received when its edit began.
    bool FNogTeOntvangen = false;
};
