#pragma once
// The screen that reads a CODA bank statement file into a financial detail
// book (TCodaForm), opened under the list of financial books. "H&aal op"
// checks the file's structure and its account against the book's, stores
// one technical row per line (job rows of job type 1, record type 2) and
// shows the counts and control totals. A read that failed leaves the rows
// written so far but does not count as read.

#include "widgets/Qumodbform.h"

#include "db/Db.h"

#include <QDate>
#include <QVariantList>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class TQumoClientDataSet;
class TQumoLookupEdit;

namespace Codalezer {
struct TBeweging;
}

class TCodaForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TCodaForm)
public:
    explicit TCodaForm(QWidget* parent = nullptr);

    QTabWidget* PCMain = nullptr;
    QLineEdit* EBestand = nullptr;
    QPushButton* BBestand = nullptr;
    QComboBox* CVersie = nullptr;
    QPushButton* BVoorbereid = nullptr;
    TQumoLookupEdit* CFinancieelboek = nullptr;
    QLabel* LBRekening = nullptr;
    QLabel* LBMelding = nullptr;
    QLineEdit* EJaar = nullptr;
    QLineEdit* EMaand = nullptr;
    QLineEdit* EDocument = nullptr;
    QDateEdit* DEDatum = nullptr;
    QComboBox* CAanpassenL = nullptr;
    QLabel* LBNaam = nullptr;
    QLabel* LBRekeningBegunstigde = nullptr;
    QLabel* LBDatumAanmaak = nullptr;
    QLabel* LBAantal = nullptr;
    QLabel* LBVolgensProgramma = nullptr;
    QLabel* LBTotaal = nullptr;
    QLabel* LBTotaalProgramma = nullptr;
    QLabel* LBAfschriftVan = nullptr;
    QLabel* LBAfschriftTot = nullptr;

    TQumoClientDataSet* CDSCodaTech = nullptr;
    TQumoClientDataSet* CDSSchooljaar = nullptr;
    TQumoClientDataSet* CDSFinLast = nullptr;
    TQumoClientDataSet* CDSBestand = nullptr;

    int JobId() const { return FJobId; }
    const QVariantList& JobData() const { return FJobData; }
    QString Bestand() const { return FBestand; }
    qint64 FinancieelboekId() const { return FFinancieelboekId; }
    qint64 BankAccountFirm() const { return FBankAccountFirm; }
    QString Bankrekening() const { return FBankrekening; }
    bool FormaatOk() const { return FFormaatOk; }
    bool BankrekeningOk() const { return FBankrekeningOk; }
    bool Opladen() const { return FOpladen; }
    qint64 SchooljaarId() const { return FSchooljaarId; }

    // "H&aal op".
    void Voorbereid();
    // Whether "H&aal op" may run; also shows the book's account number.
    bool VoorbereidMogelijk();
    void LaatsteDocument();
    void Vernieuw();

protected:
    void showEvent(QShowEvent* event) override;
    void DoSetMasterBrowser(TDataSource* master) override;
    // A screen that closes cleans the rows of its job.
    bool CanClose() override;
    void DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    void DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section) override;

    // Each complete movement of a read.
    virtual void CodaDetail(const Codalezer::TBeweging& beweging);

private:
    void KiesBestand();
    void FinancieelboekGekozen();
    void WerkBij();

    TDataSourceWatch FBoeken;
    int FJobId = 0;
    QVariantList FJobData;
    QString FBestand;
    qint64 FFinancieelboekId = -1;
    int FFinancieelboekType = 0;
    qint64 FBankAccountFirm = -1;
    QString FBankrekening;
    bool FFormaatOk = false;
    bool FBankrekeningOk = false;
    bool FOpladen = false;
    bool FGetoond = false;
    QString FCodaDirectory;
    QString FBeginmap;
    qint64 FSchooljaarId = -1;
};
