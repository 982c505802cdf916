#pragma once
// The payment orders of an invoice or credit-note book (TBetOpdrachtForm),
// under the list of invoice, credit-note and financial books: job 224
// proposes the documents on which the school owes money; the user ticks and
// corrects the payments; "Aanmaak E&uropees" writes the SEPA credit
// transfer, "Aanmaak Bel&gisch" the Belgian 128-character file
// (Betopdrachtbestand.h); job 206 books the payments in the financial book
// when asked, and the list is printed.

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
struct TBetOpdrachtAdres;

class ToDetailboekSelBetOpdrachtForm : public ToDetailboekSelForm
{
    QUMO_FORM_CLASS(ToDetailboekSelBetOpdrachtForm)
public:
    explicit ToDetailboekSelBetOpdrachtForm(QWidget* parent = nullptr);
};

class TBetOpdrachtForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TBetOpdrachtForm)
public:
    explicit TBetOpdrachtForm(QWidget* parent = nullptr);

    QTabWidget* PCMain = nullptr;
    TQumoLookupEdit* CDetailboek = nullptr;
    QLineEdit* EJaarFrom = nullptr;
    QLineEdit* EMaandFrom = nullptr;
    QLineEdit* EJaarTo = nullptr;
    QLineEdit* EMaandTo = nullptr;
    QCheckBox* cbBeperkenTotDetailboek = nullptr;
    QLineEdit* ESchooljaar = nullptr;
    TQumoLookupEdit* CRekening = nullptr;
    TQumoLookupEdit* CFinancieelboek = nullptr;
    QLabel* LDBankrekening = nullptr;
    QComboBox* CFinancieel = nullptr;
    QLineEdit* EJaar = nullptr;
    QLineEdit* EMaand = nullptr;
    QLineEdit* EDocument = nullptr;
    QDateEdit* DEDatumOpmaak = nullptr;
    QDateEdit* DEDatumUitvoering = nullptr;
    QComboBox* CAfdruk = nullptr;
    QLineEdit* EBestand = nullptr;
    QLabel* LDBoodschap = nullptr;
    QPushButton* BVoorbereid = nullptr;

    TQumoDBgrid* GRResultaat = nullptr;
    QLabel* LAantal = nullptr;
    QPushButton* BAlles = nullptr;
    QPushButton* BNiets = nullptr;
    QPushButton* BEuropees = nullptr;
    QPushButton* BBelgisch = nullptr;

    TQumoClientDataSet* CDSResultaat = nullptr;
    TDataSource* DSResultaat = nullptr;
    TQumoClientDataSet* CDSRekeningen = nullptr;
    TQumoClientDataSet* CDSAdres = nullptr;
    TQumoClientDataSet* CDSFinLast = nullptr;
    TQumoClientDataSet* CDSSlot = nullptr;

    int JobId() const { return FJobId; }
    const QVariantList& JobData224() const { return FJobData224; }
    const QVariantList& JobData206() const { return FJobData206; }
    QString Bestand() const { return FBestand; }
    QString BankrekeningIBAN() const { return FIban; }
    QString BankrekeningBBAN() const { return FBban; }
    QString BIC() const { return FBic; }
    QString ExportMap() const { return FExportMap; }
    QString Uniek() const { return FUniek; }
    int TelDetail() const { return FTelDetail; }
    bool Voorbereid() const { return FVoorbereid; }

    void AVoorbereidExecute();
    void AVoorbereidUpdate();
    void BEuropeesClick();
    void BBelgischClick();
    void LaatsteDocument();
    void ZetBestandsnaam();
    void Vernieuw();
    void Afdruk();
    // The payee's first address of type "O".
    TBetOpdrachtAdres HaalLeerlingAdres(int iden, const QString& typeIden);
    // The account of a financial book's 12 Belgian digits: the account
    // itself with 12 characters, characters 5 to 16 with 16, else empty.
    static QString Bban(const QString& iban);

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
    void CDetailboekChange();
    void CFinancieelBoekChange();
    void CFinancieelChange();
    void PasToe();
    bool Afgesloten();
    void Boek();
    QDate Vandaag() const;

    TDataSetEventHook FBoeken{&TDataSet::AfterOpen};
    int FJobId = 0;
    QVariantList FJobData224;
    QVariantList FJobData206;
    QString FBestand;
    QString FExportMap;
    QString FGelezenMap;
    bool FGetoond = false;
    bool FVoorbereidMogelijk = false;
    bool FVoorbereid = false;

    qint64 FFactuurboekId = -1;
    int FFactuurboekType = 0;
    QString FFactuurboekCode;
    QString FTypeIden;
    qint64 FFinancieelboekId = -1;
    int FFinancieelboekType = 0;
    QString FFinancieelboekCode;
    QString FIban;
    QString FBic;
    QString FBban;
    QString FCreditor;
    QString FCreditorStreet;
    QString FCreditorTown;
    QString FUniek;
    int FTelDetail = 0;
};
