#pragma once
// The document wizard: it collects the few inputs the server needs for a
// staff document, reserves the document's id and lets the kind's server job
// make the document with its rows; the new document then opens in its
// screen, or a message says it was made.
//
// TDocumentWizardForm works per institution, TDocumentWizardperSGForm per
// school community (its two kinds, agreements and service certificates).
// The kinds are TDocumentTypeItem rows of the screen's TDocumentTypes,
// each with its caption, type, creation routine and detail page. The rules
// (job data, when "Aanmaken" may be pressed, the filters) are in
// Psdocwizard.
//
// Callers (the document overviews) set SourceID and/or PSID after the form
// manager made the screen, which fixes that choice, and OnNewDoc, raised
// after every document made.

#include "types/Admtypescodes.h"
#include "widgets/Qumodbform.h"

#include <QDate>
#include <QString>
#include <QVariantList>

#include <functional>
#include <memory>
#include <vector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QWidget;
class TDataSet;
class TDataSource;
class TQumoCachedClientDataSet;
class TQumoClientDataSet;
class TQumoDBDateEdit;
class TQumoLookupEdit;
namespace Psdocwizard {
struct TKop;
}

// One kind of document the wizard offers.
class TDocumentTypeItem
{
public:
    QString FCaption;
    // Filled for fill-in forms only.
    QString FDescription;
    quint8 FDocType = 0;
    // The wizard's routine that makes a document of this kind (OnCreate).
    std::function<void()> FCallBack;
    // The kind's detail page; none for kinds without inputs of their own.
    QWidget* FTabSheet = nullptr;
    QString FFileName;
    int FVersion = 0;

    TDocType DocType() const { return TDocType(FDocType); }
    const std::function<void()>& OnCreate() const { return FCallBack; }
    void SetOnCreate(std::function<void()> callback) { FCallBack = std::move(callback); }
};

// The kinds, owned by the screen.
class TDocumentTypes
{
public:
    // Adds a kind of the type and returns it.
    TDocumentTypeItem& NewDocument(TDocType type);
    TDocumentTypeItem& GetD(int index) const;
    void SetD(int index, const TDocumentTypeItem& item);
    TDocumentTypeItem& Docs(int index) const { return GetD(index); }
    int Count() const { return int(FItems.size()); }
    void Clear() { FItems.clear(); }

private:
    std::vector<std::unique_ptr<TDocumentTypeItem>> FItems;
};

class TDocumentWizardForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TDocumentWizardForm)
public:
    explicit TDocumentWizardForm(QWidget* parent = nullptr);
    ~TDocumentWizardForm() override;

    // The chosen institution (community in the variant); setting it fixes it.
    qint64 SourceID() const { return FSourceID; }
    void SetSourceID(qint64 id);
    // The chosen staff member; setting it fixes it.
    qint64 PSID() const { return FPSID; }
    void SetPSID(qint64 id);
    std::function<void(TDocumentWizardForm& sender)> OnNewDoc;

    // "Aanmaken": makes a document of the chosen kind.
    void BAanmakenClick();
    // Whether "Aanmaken" may be pressed now (also sets the button).
    bool UpdateAanmaken();

    const TDocumentTypes& DocTypes() const { return FDocTypes; }
    // The job data of the last document made, and its id.
    const QVariantList& Arg() const { return FArg; }
    qint64 DocID() const { return FDocID; }
    qint64 IMID() const { return FIMID; }
    qint64 OKTypeID() const { return FOKTypeID; }
    qint64 DOTypeID() const { return FDOTYPEID; }
    const QString& DOTypeCode() const { return FDOTYPECode; }
    qint64 DOID() const { return FDOID; }
    // The kind chosen in the combo box; nullptr when none.
    const TDocumentTypeItem* CurrentItem() const;

    // Datasets.
    TQumoClientDataSet* CDSInstellingen = nullptr;
    TQumoClientDataSet* CDSPersoneel = nullptr;
    TQumoCachedClientDataSet* CDSTypeOvereenkomst = nullptr;
    TQumoClientDataSet* CDSAmbt = nullptr;
    TQumoClientDataSet* CDSContactIM = nullptr;
    TQumoClientDataSet* CDSContactSG = nullptr;
    TQumoClientDataSet* CDSISContactpersonen = nullptr;
    TQumoClientDataSet* CDSOndertekenaars = nullptr;
    TQumoClientDataSet* CDSSelectDO = nullptr;
    TQumoClientDataSet* CDSPSDOCID = nullptr;
    TDataSource* DSPSDOCID = nullptr;

    // The top panel and the buttons.
    TQumoDBDateEdit* EDDatum = nullptr;
    QComboBox* CBType = nullptr;
    QLabel* LBron = nullptr;
    TQumoLookupEdit* LUInstelling = nullptr;
    TQumoLookupEdit* LUPersoneel = nullptr;
    QPushButton* BAanmaken = nullptr;
    QPushButton* BAfsluiten = nullptr;
    QCheckBox* CBNieuwOpenen = nullptr;
    QStackedWidget* PCDetails = nullptr;
    QWidget* TSLeeg = nullptr;

    // C4.
    QWidget* TSC4 = nullptr;
    TQumoLookupEdit* LUOndertekenaar = nullptr;
    QRadioButton* RBDepartement = nullptr;
    QRadioButton* RBInrichtendeMacht = nullptr;
    // C61 and C61 SV.
    QWidget* TSC61 = nullptr;
    TQumoDBDateEdit* EDBeginLBO = nullptr;
    TQumoDBDateEdit* EDEindeLBO = nullptr;
    // Agreement.
    QWidget* TSOvereenkomst = nullptr;
    TQumoLookupEdit* LUTypeOvereenkomst = nullptr;
    TQumoDBDateEdit* EDDatumOvereenkomst = nullptr;
    QLabel* LAmbt = nullptr;
    TQumoLookupEdit* LUAmbt = nullptr;
    QGroupBox* GBOpdrachten = nullptr;
    TQumoDBDateEdit* EDMetBegindatum = nullptr;
    QCheckBox* CBDetailsOverslaan = nullptr;
    QLabel* LVertegenwoordigerIM = nullptr;
    TQumoLookupEdit* LUVertegenwoordigerIM = nullptr;
    QLabel* LVertegenwoordigerSG = nullptr;
    TQumoLookupEdit* LUVertegenwoordigerSG = nullptr;
    // Service certificate.
    QWidget* TSDienstattest = nullptr;
    TQumoLookupEdit* LUGemandateerde = nullptr;
    TQumoLookupEdit* LUHandtekening = nullptr;
    QCheckBox* CBGeenDetails = nullptr;
    QGroupBox* GBDienstOpdrachten = nullptr;
    TQumoDBDateEdit* EDVanaf = nullptr;
    TQumoDBDateEdit* EDTotEnMet = nullptr;
    // Work accident.
    QWidget* TSOngeval = nullptr;
    TQumoDBDateEdit* EDDatumOngeval = nullptr;
    QLineEdit* EDTijdOngeval = nullptr;
    // Pension letters.
    QWidget* TSPensioenIM = nullptr;
    TQumoDBDateEdit* EDPensioenVanaf = nullptr;
    TQumoDBDateEdit* EDOntslagOp = nullptr;
    QLineEdit* EDInDienstAls = nullptr;
    QRadioButton* RBTijdelijk = nullptr;
    QRadioButton* RBDefinitief = nullptr;
    QWidget* TSPensioenMinisterie = nullptr;
    // Deferred pay.
    QWidget* TSUBH = nullptr;
    QCheckBox* CBAndereActiviteitH = nullptr;
    QLineEdit* EDBedragInkomsten = nullptr;
    QWidget* TSUB = nullptr;
    QCheckBox* CBAndereActiviteit = nullptr;
    QLineEdit* EDOverheidsdienst = nullptr;
    QLineEdit* EDAmbtUitgeoefend = nullptr;
    // Service-interruption agreement.
    QWidget* TSDOOvereenkomst = nullptr;
    TQumoLookupEdit* LUTypeDO = nullptr;
    TQumoDBDateEdit* EDDatumDO = nullptr;
    TQumoLookupEdit* LUDienstonderbreking = nullptr;
    QCheckBox* CBDOOverslaan = nullptr;
    TQumoLookupEdit* LUVertegenwoordigerDO = nullptr;

protected:
    // The providers and words of a variant.
    struct TVariant
    {
        const char* BronProvider;
        const char* BronKey;
        const char* BronNaam;
        const char* BronLabel;
        const char* PersoneelProvider;
        const char* ContactIMProvider;
        const char* HandtekeningProvider;
        const char* HandtekeningKey;
        const char* HandtekeningNaam;
        // The staff list depends on the validity date.
        bool PersoneelPerDatum;
    };
    static const TVariant& InstellingVariant();
    static const TVariant& SGVariant();
    TDocumentWizardForm(QWidget* parent, const TVariant& variant);

    // The operations the community variant overrides, in this order.
    virtual void CreateDocumentTypes();
    // Refreshes the signer list of service certificates for the source.
    virtual void GetPSHandtekening();
    // The field of the source list that holds the source's id.
    virtual QString SourceLocateField() const;
    // Loads the governing body's contact persons of the type ("VERTIM",
    // "VOLMIM").
    virtual void ParametersContactIM(const QString& typeCP);
    virtual void ReloadPersoneel();
    // The main structure of the source (its code).
    virtual QString GetHoofdstructuur();
    // The signer list of service certificates.
    virtual TDataSet* GetContactSource() const;
    // Slot 0 of the job data for the source.
    virtual qint64 ConvertSource(qint64 id) const;

    // The agreement types' filter besides the kind's own.
    virtual QString OvereenkomstTypeFilter() const { return QString(); }

    void InitDataModule() override;
    void DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    void DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section) override;

    // The kinds' creation routines.
    void MaakC131();
    void MaakC4();
    void MaakC61();
    void MaakOvereenkomst();
    void MaakDienstattest();
    void MaakAL3();
    void MaakOngeval();
    void MaakPensioen();
    void MaakUitgesteldeBezoldiging();
    void MaakDOOvereenkomst();

    // Adds a kind with its routine and page.
    TDocumentTypeItem& AddKind(const char* caption, TDocType type, void (TDocumentWizardForm::*routine)(),
                               QWidget* page);
    void FillCombo();
    void Reset();

    TDocumentTypes FDocTypes;
    qint64 FSourceID = -1;
    qint64 FIMID = -1;
    qint64 FPSID = -1;
    bool FDisableIS = false;
    bool FDisablePS = false;
    qint64 FOKTypeID = -1;
    qint64 FDOTYPEID = -1;
    QString FDOTYPECode;
    qint64 FDOID = -1;
    QVariantList FArg;
    qint64 FDocID = -1;
    TVariant FVariant;

private:
    void BuildPages();
    QWidget* NewPage(const char* name);
    void SourceChanged();
    void PersoneelChanged();
    void DatumChanged();
    void SoortChanged();
    void ShowPage(QWidget* page);
    void LocateSource();
    void ApplyInstellingFilter();
    void FilterOvereenkomstTypes(const QString& filter);
    void OvereenkomstTypeChanged();
    void DetailsOverslaanChanged();
    void GeenDetailsChanged();
    void RefreshOndertekenaars();
    void ReloadDienstonderbrekingen();
    void DOTypeChanged();
    void DOChanged();
    bool VertegenwoordigerSGGetoond() const;
    // The representative's name and staff id (-1 none, 0 not linked).
    QString VertegenwoordigerNaam(TQumoLookupEdit* lookup, TDataSet* dataSet) const;
    qint64 VertegenwoordigerPS(TQumoLookupEdit* lookup, TDataSet* dataSet, const char* field) const;
    void WaarschuwGeenPersoneelslid(qint64 vertegenwoordigerPS, bool im);
    // A new document id (FDocID), and the common slots with it.
    void NieuwDocument();
    Psdocwizard::TKop Kop() const;
    void RunJob(int job);
    void OpenDocument();
    bool FOpening = true;
};

class TDocumentWizardperSGForm : public TDocumentWizardForm
{
    QUMO_FORM_CLASS(TDocumentWizardperSGForm)
public:
    explicit TDocumentWizardperSGForm(QWidget* parent = nullptr);
    ~TDocumentWizardperSGForm() override;

    TQumoClientDataSet* CDSISOverzichtSG = nullptr;

protected:
    void CreateDocumentTypes() override;
    void GetPSHandtekening() override;
    QString SourceLocateField() const override;
    void ParametersContactIM(const QString& typeCP) override;
    void ReloadPersoneel() override;
    QString GetHoofdstructuur() override;
    TDataSet* GetContactSource() const override;
    qint64 ConvertSource(qint64 id) const override;
    QString OvereenkomstTypeFilter() const override;
};
