#pragma once
// The SEPA direct-debit batch of an invoice book (TDomicilSepaForm),
// opened under the list of invoice and financial books: "Voorbereiding"
// has job 206 gather the open invoices whose debtor has a mandate of the
// book's creditor; the user ticks the ones to collect; "Start aanmaak"
// writes the pain.008 file (Sepadomicilbestand.h), has job 206 record the
// batch (and book it in the financial book when asked) and prints the list
// of the collected invoices. A batch the server could not process leaves
// no file behind.

#include "books/Frmodetailboek.h"
#include "widgets/Qumodbform.h"

#include "db/Db.h"

#include <QDate>
#include <QVariantList>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QShowEvent;
class QTabWidget;
class TQumoClientDataSet;
class TQumoDBgrid;
class TQumoLookupEdit;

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

class TDomicilSepaForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TDomicilSepaForm)
public:
    explicit TDomicilSepaForm(QWidget* parent = nullptr);

    QTabWidget* PCMain = nullptr;
    TQumoLookupEdit* CDetailboek = nullptr;
    QLineEdit* EJaarFrom = nullptr;
    QLineEdit* EMaandFrom = nullptr;
    QLineEdit* EJaarTo = nullptr;
    QLineEdit* EMaandTo = nullptr;
    QCheckBox* CHVerwerkt = nullptr;
    QLineEdit* ESchooljaar = nullptr;
    TQumoLookupEdit* CRekening = nullptr;
    TQumoLookupEdit* CFinancieelboek = nullptr;
    QLabel* LDBankrekening = nullptr;
    QComboBox* CFinancieel = nullptr;
    QLineEdit* EJaar = nullptr;
    QLineEdit* EMaand = nullptr;
    QLineEdit* EDocument = nullptr;
    QDateEdit* DEDatumUitvoering = nullptr;
    QComboBox* CAfdruk = nullptr;
    QLineEdit* EBestand = nullptr;
    QLabel* LDBoodschap = nullptr;
    QPushButton* BVoorbereid = nullptr;

    TQumoDBgrid* GRResultaat = nullptr;
    QLabel* LFacturen = nullptr;
    QPushButton* BAlles = nullptr;
    QPushButton* BNiets = nullptr;
    QPushButton* BVerwerk = nullptr;

    TQumoClientDataSet* CDSResultaat = nullptr;
    TDataSource* DSResultaat = nullptr;
    TQumoClientDataSet* CDSRekeningen = nullptr;
    TQumoClientDataSet* CDSSchuldeiser = nullptr;
    TQumoClientDataSet* CDSFinLast = nullptr;
    TQumoClientDataSet* CDSSlot = nullptr;

    int JobId() const { return FJobId; }
    const QVariantList& JobData() const { return FJobData; }
    QString Bestand() const { return FBestand; }
    QString BankrekeningIBAN() const { return FIban; }
    QString BIC() const { return FBic; }
    QString ExportMap() const { return FExportMap; }
    int Uitvoeringstermijn() const { return FTermijn; }
    // The batch name and counts of the last "Start aanmaak".
    QString Uniek() const { return FUniek; }
    int TelDetail() const { return FTelDetail; }
    const QList<int>& Mandaten() const { return FMandaten; }
    const QList<int>& LatereFacturen() const { return FLatereFacturen; }

    // "Voorbereiding" and whether it may run (AVoorbereidUpdate).
    void Voorbereid();
    void WerkBij();
    // "Start aanmaak".
    void Verwerk();
    void LaatsteDocument();
    void ZetBestandsnaam();
    void Vernieuw();
    // The choice of "Afdruk na verwerking".
    void Afdruk();
    // The account of a financial book: the compact IBAN before the first
    // blank and the BIC after it.
    static void SplitsRekening(const QString& account, QString& iban, QString& bic);
    // The chosen period lies at or before the book's last closed one.
    bool Afgesloten(qint64 boek, int jaar, int maand);

protected:
    void showEvent(QShowEvent* event) override;
    void DoSetMasterBrowser(TDataSource* master) override;
    bool CanClose() override;
    QString SettingsSection() const override;
    void DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    void DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    bool DoBeforePrint(const QString& reportName) override;
    void DoOnGetPrintParams(QStringList& params) override;
    TDataSet* ListReportDataSet(const QString& reportName) override;
    QString ListReportFilter(const QString& reportName) const override;

private:
    void BoekenGeopend();
    void DetailboekGekozen();
    void FinancieelboekGekozen();
    void FinancieelGekozen();
    void DatumGewijzigd();
    // The execution date: the bank working day after the lead time.
    void ZetUitvoering();
    void PasToe();
    QDate Vandaag() const;

    TDataSetEventHook FBoeken{&TDataSet::AfterOpen};
    int FJobId = 0;
    QVariantList FJobData;
    QString FBestand;
    QString FExportMap;
    QString FGelezenMap;
    int FTermijn = 8;
    bool FGetoond = false;
    bool FVoorbereidMogelijk = false;
    bool FDatumZetten = false;
    bool FUitvoeringGezet = false;

    qint64 FFactuurboekId = -1;
    int FFactuurboekType = 0;
    QString FFactuurboekCode;
    QString FTypeIden;
    QString FDomicil;
    qint64 FSchuldeiserId = -1;
    qint64 FFinancieelboekId = -1;
    int FFinancieelboekType = 0;
    QString FFinancieelboekCode;
    QString FIban;
    QString FBic;

    QString FUniek;
    int FTelDetail = 0;
    QList<int> FMandaten;
    QList<int> FLatereFacturen;
};
