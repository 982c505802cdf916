#pragma once
// The invoices or credit notes of one sales detail book in one account
// period that the accounting exports hand over (TExpFacForm): job 213
// prepares them on the server as one row per booking line, consecutive per
// document; each concrete export derives from it, sets its application key
// and separator in QumoDBFormCreate and writes its files in BExportClick
// after the base's. The screen holds one job id for its life and cleans
// the job when it closes. It opens under the browse of the sales books of
// invoices and credit notes (ToDetailboekSelFacExpForm).
//
// The fiscal payer routines fill the payer's data from the current result
// row, for the exports that name who carries the costs.

#include "books/Frmodetailboek.h"
#include "widgets/Qumodbform.h"

#include "db/Db.h"

#include <QList>
#include <QString>
#include <QVariantList>

class QAction;
class QFormLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class TCustomIniFile;
class TExpKeuze;
class TExpMap;
class TQumoClientDataSet;
class TQumoLookupEdit;

class TExpFacForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TExpFacForm)
public:
    explicit TExpFacForm(QWidget* parent = nullptr);

    // Checks the input, then cleans and runs job 213; the job id, or -1 when
    // a required field is empty (nothing is sent then).
    int GenereerJobData();
    // The result rows of the job; their count.
    int HaalFacturenOp();
    // The documents of the job `jobId`; their count.
    int HaalFactuurLijstOp(int jobId);
    // The ids of the ticked documents into fGeselecteerdeDocumenten.
    void HaalGeselecteerdeDocumentIDsOp();
    void MaybeShowErrorMessage(bool toon, const QString& tekst);

    // The fiscal payer of the current result row by its kind's code.
    void getFiscaleLastendrager(const QString& code);
    void GetDeelbetalerdata(qint64 adresId);
    void getAdresLastendrager(qint64 adresId, bool deelbetaler);
    void getGegevensFiscaleLastendrager(const QString& naam, const QString& voornaam, const QString& rijksRegNr,
                                        const QString& gsm, const QString& email);

    // The handler of the action Export: the job, then its rows.
    virtual void BExportClick();
    void ExportUpdate();

    QString FExportDirectory;
    QString Toepassing;
    QString Sep;
    int JobId = 0;
    QVariantList JobData;
    bool BVerder = false;
    bool Gedetailleerd = false;
    QString TypeDetailboek;
    QString TypeIden;
    QString gDB_cntr;
    bool gDB_Domicil = false;
    QList<qint64> fGeselecteerdeDocumenten;
    QString naamFiscaleLastendrager;
    QString emailFiscaleLastendrager;
    QString gsmnrFiscaleLasterdrager;
    QString rijksRegNrFiscaleLastendrager;
    QString nummerDebLastendrager;
    QString landCodeBet;
    QString straatLastendrager;
    QString straatNrLastendrager;
    QString straatBusLastendrager;
    QString gemeenteLastendrager;
    QString gemeentePostnummerLastendrager;
    TDataSource* DSMainGroup = nullptr;

    TQumoClientDataSet* CDSDetailboeken = nullptr;
    TQumoClientDataSet* CDSRekening = nullptr;
    TQumoClientDataSet* CDSRes = nullptr;
    TQumoClientDataSet* CDSFactuurLijst = nullptr;
    TQumoClientDataSet* CDSAdresLastendrager = nullptr;
    TDataSource* DSDetailboeken = nullptr;
    TDataSource* DSRekening = nullptr;

    TExpMap* Map = nullptr;
    QLineEdit* EDirectory = nullptr;
    TQumoLookupEdit* SEDetailboek = nullptr;
    QLabel* LBDetailboek = nullptr;
    QLineEdit* ESchooljaar = nullptr;
    TQumoLookupEdit* SERekening = nullptr;
    QLabel* LBRekening = nullptr;
    QLabel* LIdenCode = nullptr;
    TExpKeuze* RGIdenCode = nullptr;
    QLineEdit* EKenmerk = nullptr;
    TExpKeuze* RGKenmerkBijCodeKlant = nullptr;
    QLineEdit* EDagboek = nullptr;
    TExpKeuze* RGTegenboeking = nullptr;
    QLineEdit* EStandaard = nullptr;
    QLineEdit* EKlanten = nullptr;
    QLineEdit* EAnalytisch = nullptr;
    QAction* Export = nullptr;
    QPushButton* BExport = nullptr;

    // The control's row (with its caption) shown or hidden.
    void ToonRij(QWidget* control, bool zichtbaar);
    bool RijZichtbaar(QWidget* control) const;

protected:
    void InitDataModule() override;
    void showEvent(QShowEvent* event) override;
    void DoSetMasterBrowser(TDataSource* master) override;
    bool CanClose() override;
    void DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    void DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section) override;

    virtual void QumoDBFormCreate();
    virtual void QumoDBFormSaveSettings(TCustomIniFile& ini);
    virtual void QumoDBFormRestoreSettings(TCustomIniFile& ini);

    void ESchooljaarChange();
    void SEDetailboekChange();
    void DetailBoekenAfterOpen(TDataSet& dataSet);
    QString ResVeld(const char* field) const;

    QFormLayout* FForm = nullptr;
    bool FGetoond = false;
    TDataSetEventHook FBoeken{&TDataSet::AfterOpen};
};

// The sales books of invoices and credit notes the invoice exports open
// under.
class ToDetailboekSelFacExpForm : public ToDetailboekSelFacForm
{
    QUMO_FORM_CLASS(ToDetailboekSelFacExpForm)
public:
    explicit ToDetailboekSelFacExpForm(QWidget* parent = nullptr);
};
