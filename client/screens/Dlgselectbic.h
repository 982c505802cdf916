#pragma once
// Bank pickers:
//   - GetIBANFromBBAN asks for an old Belgian account number until it is
//     valid (or the user cancels) and answers its IBAN;
//   - TSelectBICForm lists the banks of the session's bank table by name,
//     filtered as the user types, and answers the chosen BIC and bank.
//
//     const QString iban = GetIBANFromBBAN(oudNummer);   // empty: cancelled
//
//     TSelectBICForm dlg;
//     dlg.SetQumoAdmin(dm);
//     dlg.SetBIC(huidige);
//     if (dlg.ShowModal() == mrOk) bic = dlg.GetBIC();
//
// The grid counts its rows as the screen shows them: row 0 is the header
// ("BIC", "Bank"), row n the (n-1)th bank of the list.

#include "basescreens_export.h"
#include "widgets/Qumoform.h"

#include <QList>

class QLineEdit;
class QPushButton;
class QTableWidget;
class TBankTrio;
class TIBANData;
class TQumoAdminDataModule;

BASESCREENS_EXPORT QString GetIBANFromBBAN(const QString& bban);

class BASESCREENS_EXPORT TSelectBICForm : public TQumoForm
{
    QUMO_FORM_CLASS(TSelectBICForm)
public:
    explicit TSelectBICForm(QWidget* parent = nullptr);
    ~TSelectBICForm() override;

    // Takes the module's bank table and lists every bank.
    void SetQumoAdmin(TQumoAdminDataModule* dataModule);
    // The same with a bank table (kept by the caller).
    void SetBankData(TIBANData* data);
    // Lists the banks whose name contains the text (any case).
    void Rebuild(const QString& filter);

    QString GetBIC() const;
    QString GetBank() const;
    // Makes the bank of the BIC current when the list holds it.
    void SetBIC(const QString& bic);

    // The banks listed, in order.
    const QList<TBankTrio*>& Lijst() const { return FLijst; }
    // Grid rows as shown (0: the header).
    int RowCount() const;
    int Row() const;
    void SetRow(int row);
    int TopRow() const { return FTopRow; }
    // Takes the bank of the current row and closes with OK; nothing when
    // the row has no bank.
    void Choose();

    QLineEdit* EDZoek() const { return FZoek; }
    QTableWidget* GRBanken() const { return FGrid; }
    QPushButton* BOK() const { return FOK; }
    QPushButton* BAnnuleren() const { return FAnnuleren; }

private:
    TIBANData* FData = nullptr;
    QList<TBankTrio*> FLijst;
    TBankTrio* FSelectie = nullptr;
    QLineEdit* FZoek = nullptr;
    QTableWidget* FGrid = nullptr;
    QPushButton* FOK = nullptr;
    QPushButton* FAnnuleren = nullptr;
    int FTopRow = 1;
};
