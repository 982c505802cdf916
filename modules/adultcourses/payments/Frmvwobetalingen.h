#pragma once
// "VWO: Betalingen": the payments received for one adult-education
// enrolment, a tab below a participant's enrolments (their current row is
// the master: VWI_ID, IS_ID and, when there, VWI_INSCHRIJVINGOP). A payment
// has an amount, a method ("BETW"), a received-on date and the user who
// received it. Training vouchers are checked against their face values and
// their amount is spread at once over the fees of the careers that accept
// the voucher arrangement ("OPL_CHEQ" of "VWDB", 32 or more lesson
// periods); deleting or changing such a payment takes its spread back
// first. A card payment goes to the default terminal ("Bancontact"), and
// "V&rijstelling inschrijfgeld" moves the enrolment to an exemption tariff.
// A payment the accounting export locked (bit 1 of VWB_EXPORTFLAG) cannot
// be changed or deleted, here nor at the server.

#include "rtl/Currency.h"
#include "widgets/Qumodbform.h"
#include "widgets/Settingsframe.h"
#include "widgets/Screendata.h"

#include <QDate>
#include <QVariant>

class QAction;
class QLabel;
class QPushButton;
class QShowEvent;
class TDataSource;
class TQumoClientDataSet;
class TQumoDBgrid;
class TQumoLookupEdit;
class TQumoParamClientDataset;

class TVWOBetalingenForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TVWOBetalingenForm)
public:
    explicit TVWOBetalingenForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSBetalingen() const { return FBetalingen; }
    TQumoClientDataSet* CDSSaldo() const { return FSaldo; }
    TQumoParamClientDataset* CDSMethodes() const { return FMethodes; }
    TQumoClientDataSet* CDSTerminals() const { return FTerminals; }
    TQumoClientDataSet* CDSVestigingen() const { return FVestigingen; }

    // The voucher controls as the row's method allows them.
    void CheckChequeControls();
    // False for a stored payment received on or before the lock date.
    bool CheckOntvangenOp() const;
    void LoadBetw();
    void LoadVestigingen();
    // Books the payment's voucher amount on the eligible careers.
    void VerdeelOpleidingCheques();
    // Takes `bedrag` of vouchers back from the careers, the last first.
    void NeemOpleidingChequesTerug(Currency bedrag);
    void VeranderVrijstellingIG();
    void RefreshSaldo();
    void setDefaultPaymentTerminalID(int id) { FPTID = id; UpdateActies(); }
    int getDefaultPaymentTerminalID() const { return FPTID; }
    void BancontactClick();
    void OpleidingschequesClick();

    // The lock date: a stored payment received on or before it is read only.
    QDate DatumMercurius() const { return FDatumMercurius; }
    void SetDatumMercurius(const QDate& datum) { FDatumMercurius = datum; }

    // Whether a method (P_ID of "BETW") is a training-voucher payment.
    bool IsOpleidingsCheque(qint64 methode);
    // The voucher rules of a save (client error "Bedrag is niet een
    // veelvoud van 5, 10 of 25 EUR."); `elektronisch`: method "OPLCHK_E".
    static void CheckChequeBedrag(Currency bedrag, int aantal, bool elektronisch);
    // Whether a career may be paid by vouchers: the arrangement's id among
    // the module's and 32 or more lesson periods.
    static bool IsOPLCHKLoopbaan(qint64 regelingID, const QString& moduleRegelingen, int lestijden);
    // The arrangement codes of a career with "OPL_CHEQ" added.
    static QString VoegOPLCHEQToe(const QString& codes);
    // The arrangement codes of a career without "OPL_CHEQ".
    static QString VerwijderOPLCHEQ(const QString& codes);

protected:
    TSettingsFrameClass SettingsFrameClass() const override;
    void DoSetMasterBrowser(TDataSource* master) override;
    void InitDataModule() override;
    void showEvent(QShowEvent* event) override;
    void DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    void DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    void DoOnGetPrintParams(QStringList& params) override;
    QString GetReportFileName(const QString& reportName) override;

private:
    void CalcBetaling(TDataSet& dataSet);
    void NieuweBetaling(TDataSet& dataSet);
    void SetDefaults(TDataSet& dataSet);
    void BetalingBeforePost(TDataSet& dataSet);
    void BetalingBeforeDelete(TDataSet& dataSet);
    void MethodeGewijzigd();
    void FilterMethodes();
    void NaScroll();
    void UpdateActies();
    void UpdateSaldoLabels();
    QString MethodeCode(qint64 methode);
    qint64 OPLCHEQRegeling();

    TQumoClientDataSet* FBetalingen = nullptr;
    TDataSource* FDSBetalingen = nullptr;
    TQumoClientDataSet* FSaldo = nullptr;
    TDataSource* FDSSaldo = nullptr;
    TQumoClientDataSet* FTeBetalenPerRef = nullptr;
    TQumoParamClientDataset* FMethodes = nullptr;
    TQumoClientDataSet* FVestigingen = nullptr;
    TQumoClientDataSet* FTerminals = nullptr;
    TQumoClientDataSet* FRegelingen = nullptr;
    TDataSource* FMaster = nullptr;

    TQumoDBgrid* FGrid = nullptr;
    TQumoLookupEdit* FMethode = nullptr;
    TQumoLookupEdit* FVestiging = nullptr;
    QWidget* FAantal = nullptr;
    QWidget* FNummer = nullptr;
    QWidget* FVerwerkt = nullptr;
    QLabel* FAantalLabel = nullptr;
    QLabel* FNummerLabel = nullptr;
    QPushButton* FCheques = nullptr;
    QPushButton* FBancontactKnop = nullptr;
    QPushButton* FVrijstellingKnop = nullptr;
    QAction* FBancontact = nullptr;
    QAction* FVrijstelling = nullptr;
    QLabel* FTeBetalen = nullptr;
    QLabel* FBetaald = nullptr;
    QLabel* FSaldoLabel = nullptr;

    bool FDoExportTX = false;
    bool FNogTeOntvangen = false;
    int FPTID = -1;
    QVariant FInschrijvingOp;
    QDate FDatumMercurius;
    // The amount and method of the row when its edit began.
    Currency FOudBedrag;
    qint64 FOudMethode = -1;
    bool FBewerkt = false;
};

class TVWOBetalingenPrefsFrame : public TFormSettingsFrame
{
public:
    explicit TVWOBetalingenPrefsFrame(QWidget* parent = nullptr);

    QString GetTabCaption() override;
    void Init() override {}
    void Final() override {}
    void Load() override;
    void Save() override;
    bool Modified() override;

    TQumoLookupEdit* LUTerminal() const { return FTerminal; }

private:
    TVWOBetalingenForm* Screen() const;

    TQumoClientDataSet* FTerminals = nullptr;
    TQumoLookupEdit* FTerminal = nullptr;
    TScreenData FData{this};
};
