#pragma once
// The payment orders of an invoice or credit-note book (TBetOpdrachtForm),
// under the list of invoice, credit-note and financial books: job 224
// proposes the documents on which the school owes money; the user ticks and
// corrects the payments; "Aanmaak E&uropees" writes the SEPA credit
// transfer, "Aanmaak Bel&gisch" the Belgian 128-character file
// (Betopdrachtbestand.h); job 206 books the payments in the financial book
// when asked, and the list is printed.

#include "bankfiles/Frmbankopdracht.h"
#include "books/Frmodetailboek.h"

#include <QDate>
#include <QVariantList>

class QCheckBox;
class QDateEdit;
class QLabel;
class QPushButton;
class QShowEvent;
class TQumoClientDataSet;
struct TBetOpdrachtAdres;

class ToDetailboekSelBetOpdrachtForm : public ToDetailboekSelForm
{
    QUMO_FORM_CLASS(ToDetailboekSelBetOpdrachtForm)
public:
    explicit ToDetailboekSelBetOpdrachtForm(QWidget* parent = nullptr);
};

class TBetOpdrachtForm : public TBankopdrachtForm
{
    QUMO_FORM_CLASS(TBetOpdrachtForm)
public:
    explicit TBetOpdrachtForm(QWidget* parent = nullptr);

    QCheckBox* cbBeperkenTotDetailboek = nullptr;
    QDateEdit* DEDatumOpmaak = nullptr;
    QDateEdit* DEDatumUitvoering = nullptr;

    QLabel* LAantal = nullptr;
    QPushButton* BEuropees = nullptr;
    QPushButton* BBelgisch = nullptr;

    TQumoClientDataSet* CDSAdres = nullptr;

    const QVariantList& JobData224() const { return FJobData224; }
    const QVariantList& JobData206() const { return FJobData206; }
    QString BankrekeningBBAN() const { return FBban; }
    bool Voorbereid() const { return FVoorbereid; }

    void AVoorbereidExecute();
    void BEuropeesClick();
    void BBelgischClick();
    // The payee's first address of type "O".
    TBetOpdrachtAdres HaalLeerlingAdres(int iden, const QString& typeIden);
    // The account of a financial book's 12 Belgian digits: the account
    // itself with 12 characters, characters 5 to 16 with 16, else empty.
    static QString Bban(const QString& iban);

protected:
    void showEvent(QShowEvent* event) override;
    void DoOnGetPrintParams(QStringList& params) override;
    void WerkBij() override;
    void FinancieelGekozen() override;
    void FinancieelboekGelezen(const TDataSet* boeken) override;
    void ZetBestandsnaam() override;
    void Vernieuw() override;

private:
    void Boek();

    QVariantList FJobData224;
    QVariantList FJobData206;
    bool FVoorbereid = false;
    QString FBban;
    QString FCreditor;
    QString FCreditorStreet;
    QString FCreditorTown;
};
