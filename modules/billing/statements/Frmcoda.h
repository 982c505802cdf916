#pragma once
// The screen that reads a CODA bank statement file into a financial detail
// book (TCodaForm), opened under the list of financial books. "H&aal op"
// checks the file's structure and its account against the book's, stores
// one technical row per line (job rows of job type 1, record type 2) and
// shows the counts and control totals. A read that failed leaves the rows
// written so far but does not count as read.
//
// Every movement becomes a result row (record type 1), matched by its
// structured communication to an invoice or credit note and its party. On
// "Resultaat" the user assigns parties and open documents; "&Verwerken"
// books the ticked rows as payment documents of the book (job 206) and
// renames the file to "Verwerkt" + its name.

#include "widgets/Qumodbform.h"

#include "db/Db.h"

#include <QDate>
#include <QVariantList>

#include "widgets/Settingsframe.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class TQumoClientDataSet;
class TQumoDBEdit;
class TQumoDBgrid;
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

    QPushButton* BVerwerken = nullptr;

    // "Resultaat": the result rows and the current row's party and document.
    TQumoDBgrid* GRResultaat = nullptr;
    TQumoLookupEdit* LUIdentificatie = nullptr;
    TQumoDBEdit* EDCode = nullptr;
    TQumoDBEdit* EDVoornaam = nullptr;
    QLabel* LBFactuur = nullptr;
    QLabel* LBBedragFactuur = nullptr;
    TQumoDBEdit* EDBedrag = nullptr;
    QLabel* LBKlas = nullptr;
    TQumoDBEdit* EDNaamCoda = nullptr;
    TQumoDBEdit* EDAdresCoda = nullptr;
    TQumoDBEdit* EDGemeenteCoda = nullptr;
    TQumoDBgrid* GRFiche = nullptr;
    QCheckBox* CHDatum = nullptr;
    QPushButton* BTonen = nullptr;
    QPushButton* BOpenstaande = nullptr;

    TQumoClientDataSet* CDSCodaTech = nullptr;
    TQumoClientDataSet* CDSSchooljaar = nullptr;
    TQumoClientDataSet* CDSFinLast = nullptr;
    TQumoClientDataSet* CDSBestand = nullptr;
    TQumoClientDataSet* CDSCodaImport = nullptr;
    TQumoClientDataSet* CDSZoekDoc = nullptr;
    TQumoClientDataSet* CDSZoekLL = nullptr;
    TQumoClientDataSet* CDSZoekPS = nullptr;
    TQumoClientDataSet* CDSSelLeerling = nullptr;
    TQumoClientDataSet* CDSADossier = nullptr;
    TQumoClientDataSet* CDSFicheIden = nullptr;
    TQumoClientDataSet* CDSDLoopbaan = nullptr;
    TQumoClientDataSet* CDSDKlasgroep = nullptr;
    TQumoClientDataSet* CDSOpenstaande = nullptr;
    TQumoClientDataSet* CDSDetailbookClosed = nullptr;
    TQumoClientDataSet* CDSFactuur = nullptr;
    TQumoClientDataSet* CDSCodaRapport = nullptr;

    int JobId() const { return FJobId; }
    const QVariantList& JobData() const { return FJobData; }
    QString Bestand() const { return FBestand; }
    qint64 FinancieelboekId() const { return FFinancieelboekId; }
    qint64 BankAccountFirm() const { return FBankAccountFirm; }
    QString Bankrekening() const { return FBankrekening; }
    bool FormaatOk() const { return FFormaatOk; }
    bool BankrekeningOk() const { return FBankrekeningOk; }
    bool Opladen() const { return FOpladen; }
    bool FicheGetoond() const { return FFicheGetoond; }
    bool VerwerkenMogelijk() const;
    qint64 SchooljaarId() const { return FSchooljaarId; }

    // "H&aal op".
    void Voorbereid();
    // Whether "H&aal op" may run; also shows the book's account number.
    bool VoorbereidMogelijk();
    void LaatsteDocument();
    void Vernieuw();
    // "&Verwerken".
    void Verwerken();
    // "Openstaande" and "&Toon klasgegevens".
    void BOpenstaandeClick();
    void BTonenClick();
    // The identity list for the search field (after a change of quick entry).
    void OpenIdentiteiten();

    TSettingsFrameClass SettingsFrameClass() const override;

protected:
    void showEvent(QShowEvent* event) override;
    void DoSetMasterBrowser(TDataSource* master) override;
    // A screen that closes cleans the rows of its job.
    bool CanClose() override;
    void DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    void DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    bool DoBeforePrint(const QString& reportName) override;
    void DoOnGetPrintParams(QStringList& params) override;
    void DoPrint(const QString& reportName, TPrintMode mode, const QString& format,
                 const QString& fileName) override;
    TDataSet* ListReportDataSet(const QString& reportName) override;

    // Each complete movement of a read.
    virtual void CodaDetail(const Codalezer::TBeweging& beweging);

private:
    void KiesBestand();
    void FinancieelboekGekozen();
    void WerkBij();
    void RijGekozen();
    void IdentiteitGewijzigd();
    void OkGewijzigd();
    void LeesFactuur();
    void FicheIden();
    void MaakBetaling(qint64 document);
    QString RapportTitel(const QString& reportName) const;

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
    bool FVerwittiging = false;
    bool FFicheGetoond = false;
    bool FZelf = false;
    QString FRapport;
};

// The preference page "Ingave documenten": the quick entry of the billing
// package, kept by the CODA screen.
class TDetailboekPrefsAFrame : public TFormSettingsFrame
{
public:
    explicit TDetailboekPrefsAFrame(QWidget* parent = nullptr);

    QCheckBox* CBSnelingave = nullptr;

    QString GetTabCaption() override;
    void Load() override;
    bool Modified() override;
    void Save() override;
};
