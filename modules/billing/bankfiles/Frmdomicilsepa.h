#pragma once
// The SEPA direct-debit batch of an invoice book (TDomicilSepaForm),
// opened under the list of invoice and financial books: "Voorbereiding"
// has job 206 gather the open invoices whose debtor has a mandate of the
// book's creditor; the user ticks the ones to collect; "Start aanmaak"
// writes the pain.008 file (Sepadomicilbestand.h), has job 206 record the
// batch (and book it in the financial book when asked) and prints the list
// of the collected invoices. A batch the server could not process leaves
// no file behind.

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

// The invoice and financial books of the sales side.
class ToDomicilDbkForm : public ToDetailboekSelForm
{
    QUMO_FORM_CLASS(ToDomicilDbkForm)
public:
    explicit ToDomicilDbkForm(QWidget* parent = nullptr);
};

class ToDomicilDbkSCForm : public ToDomicilDbkForm
{
    QUMO_FORM_CLASS(ToDomicilDbkSCForm)
public:
    explicit ToDomicilDbkSCForm(QWidget* parent = nullptr);
};

// The default browse of TDomicilSepaForm.
class ToDomicilDbkSepaForm : public ToDomicilDbkForm
{
    QUMO_FORM_CLASS(ToDomicilDbkSepaForm)
public:
    explicit ToDomicilDbkSepaForm(QWidget* parent = nullptr);
};

class TDomicilSepaForm : public TBankopdrachtForm
{
    QUMO_FORM_CLASS(TDomicilSepaForm)
public:
    explicit TDomicilSepaForm(QWidget* parent = nullptr);

    QCheckBox* CHVerwerkt = nullptr;
    QDateEdit* DEDatumUitvoering = nullptr;

    QLabel* LFacturen = nullptr;
    QPushButton* BVerwerk = nullptr;

    TQumoClientDataSet* CDSSchuldeiser = nullptr;

    const QVariantList& JobData() const { return FJobData; }
    int Uitvoeringstermijn() const { return FTermijn; }
    const QList<int>& Mandaten() const { return FMandaten; }
    const QList<int>& LatereFacturen() const { return FLatereFacturen; }

    // "Voorbereiding".
    void Voorbereid();
    // "Start aanmaak".
    void Verwerk();

protected:
    void showEvent(QShowEvent* event) override;
    void DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    void DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    void DoOnGetPrintParams(QStringList& params) override;
    void WerkBij() override;
    void FinancieelGekozen() override;
    void FactuurboekGelezen(const TDataSet& boeken) override;
    void ZetBestandsnaam() override;
    void Vernieuw() override;

private:
    void DatumGewijzigd();
    // The execution date: the bank working day after the lead time.
    void ZetUitvoering();

    QVariantList FJobData;
    int FTermijn = 8;
    bool FDatumZetten = false;
    bool FUitvoeringGezet = false;
    QString FDomicil;
    qint64 FSchuldeiserId = -1;
    QList<int> FMandaten;
    QList<int> FLatereFacturen;
};
