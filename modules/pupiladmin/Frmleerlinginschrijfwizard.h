#pragma once
// The enrolment wizard ("LL Hulpschermen Inschrijfwizard"), which enrols one
// pupil in one of the user's institutions from a date, page by page.
//
// Page "Leerling" takes the enrolment data and
// finds the pupil by birth date and national number (an existing pupil with
// family and addresses, or a new one); "Bestaande loopbaan" offers what may
// still be done for a pupil already in the school; "Adres/Gezin" completes
// the family and addresses; the career, register, summary and result pages
// follow. The user moves only with Volgende and Vorige: each checks its page
// and stays there with a clear message while something is missing.
//
//     auto* wizard = FormManager().CreateForm("TInschrijvingsWizardForm");
//     static_cast<TInschrijvingsWizardForm*>(wizard)->UseLeerling(12);  // a known pupil
//
// A registration-register screen starts it for a registration through the
// Qt property "IRInfo" (Llwizardcomm::GetIRInfoFromWizard): setting the
// pupil of that object fixes the pupil.
//
// The career pages, the register page and the summary live in their own
// sources (Frmleerlinginschrijfwizardloopbaan.cpp, ...register.cpp,
// ...overzicht.cpp). "Uitvoeren" saves in one fixed run
// (Frmleerlinginschrijfwizardaanmaken.cpp): pupil, family, sibling links,
// addresses, card link, register record, enrolments and careers, each step
// turning its failure into a line of the result while the others go on.

#include "types/Admtypes.h"
#include "widgets/Qumodbform.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>

class QAction;
class QCheckBox;
class QListWidget;
class QSpinBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QWidget;
class TDataSet;
class TDataSource;
class TField;
class TInschrijfRegInfo;
class TQumoClientDataSet;
class TQumoCustomLookupEdit;
class TQumoDBDateEdit;
class TQumoLookupEdit;
class TQumoParamLookupCombo;
class TSelectGemeenteFrame;
class TQumoDBgrid;
class TEIDID;
class TEIDAddress;
class TEIDCardDialog;
class TIWPrintReportsFrame;
class TCustomIniFile;
class QImage;
struct TSettingsFrameClass;

// What the pupil search gave.
enum TSearchLeerlingResult
{
    scCancelled,
    scFound,
    scNew
};

// What happens to earlier enrolments when saving.
enum Ttodo
{
    tdInschr1,
    tdInschr2,
    tdUpdVan,
    tdUpdTot,
    tdNiets
};

// An enrolment to create or change; ID -1 for a new one.
struct TInschrijf
{
    int ID = -1;
    int school = -1;
    QDate van;
    QDate tot;
    QDateTime IRMoment;
    QDateTime aanmelding;
    int vestigingsplaats = -1;
};

// A career line to create; ID -1 or less when none exists.
struct TLoopbaan
{
    int ID = -1;
    int inuit = -1;
    int admgroep = -1;
    int VakkenPakket = -1;
    int klas = -1;
    QDate van;
    QDate tot;
    bool correct = false;
    QString VPText;
    QString klastext;
};

// The family data as read from an existing pupil or sibling, to see later
// what the user changed. An empty id is -1.
struct TGezinData
{
    QString MoederGSM, VaderGSM;
    int VaderNationaliteit = -1, MoederNationaliteit = -1;
    int VaderBeroep = -1, MoederBeroep = -1;
    int VaderBurgerlijkeStaat = -1, MoederBurgerlijkeStaat = -1;
    int MoederOpleiding = -1;
    QString EenOuderGezin, Lastendrager, KindPersoneelslid, Vervangingsinkomen, Participatieraad;
    QString Bankrekening;
    int Rekeninghouder = -1;
    QString VoogdNaam, VoogdVoornaam, VaderNaam, VaderVoornaam, MoederNaam, MoederVoornaam;
    QString LastendragerVoornaam;
    int VaderAdres = -1, MoederAdres = -1, VoogdAdres = -1, LastendragerAdres = -1;
    QString RRVader, RRMoeder, RRVoogd, RRLastendrager;
    int CoOuderschapPercentage = -1;
};

class TInschrijvingsWizardForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TInschrijvingsWizardForm)
    // The HBO5 variant (Frmhboinschrijfwizard.h) runs on the same pages.
    friend class THBOInschrijfWizardForm;
public:
    // The pages, in their order.
    enum TPage
    {
        pgLeerling,
        pgBestaandeLoopbaan,
        pgAdresGezin,
        pgVorigeLoopbanen,
        pgHuidigeLoopbaan,
        pgInschrijvingsregister,
        pgAanmaken,
        pgAangemaakt
    };

    explicit TInschrijvingsWizardForm(QWidget* parent = nullptr);
    ~TInschrijvingsWizardForm() override;

    // Fixes the pupil: his personal data are not asked again; they are
    // loaded when the wizard opens its data.
    void UseLeerling(int llID);
    TInschrijfRegInfo* IRInfo() const { return FIRInfo; }
    // The wizard runs for a registration of the register.
    bool HeeftIRInfo() const;

    // Print-after-enrolment choice of standard document 1 to 7.
    bool GetFormulier(int nummer) const;
    void SetFormulier(int nummer, bool value);
    bool GetPrintExtraReports() const { return FPrintExtraReports; }
    void SetPrintExtraReports(bool value);

    // --- the run
    TPage ActivePage() const;
    int GetLLID() const { return LLID; }
    int GetLLBroerZusID() const { return LLBroerZusID; }
    bool FixedLL() const { return FFixedLL; }
    TSearchLeerlingResult SearchLeerlingResult() const { return FSearchLeerlingResult; }
    bool FoundExact() const { return bFoundExact; }
    bool AlleenInschrRegister() const { return FAlleenInschrRegister; }
    int ISID() const { return FISID; }
    int SCID() const { return FSCID; }
    THoofdStructuur HS() const { return FHS; }
    int GetSchooljaar() const { return Schooljaar; }
    bool GetToonVorig() const { return ToonVorig; }
    const TGezinData& GezinData() const { return FGezinData; }
    bool HaveGezinData() const { return FHaveGezinData; }
    const QStringList& LLDefs() const { return FLLDefs; }
    const QStringList& InuitDefs() const { return FInuitDefs; }
    const QStringList& GezinDefs() const { return FGezinDefs; }
    const QStringList& AdresDefs() const { return FAdresDefs; }
    // The register options of the institution and school year.
    bool GebruiktInschrijvingsregister() const { return fGebruiktInschrijvingsregister; }
    void SetGebruiktInschrijvingsregister(bool value) { fGebruiktInschrijvingsregister = value; }
    // The setting "TypeInschrijving": the object of the enrolment type the
    // wizard starts with.
    int TypeInschrijvingSetting() const { return FTypeInschrijving; }
    void SetTypeInschrijvingSetting(int value) { FTypeInschrijving = value; }
    // The setting "VorigeLoopbanen".
    bool DoVorigeLoopbanen() const { return FDoVorigeLoopbanen; }
    void SetDoVorigeLoopbanen(bool value) { FDoVorigeLoopbanen = value; }
    // The object of the chosen enrolment type; -1 without one.
    int TypeInschrijving() const;
    // The career kind of an enrolment type object.
    static int GetCarriere(int typeInschrijving);
    // Whether the user may change pages by their tabs now.
    bool TabChangeAllowed() const;

    // The memory record the look-ups of the pages are bound to.
    TQumoClientDataSet* data() const { return FData; }

    // --- what the career pages and the register page made of the input
    Ttodo Todo() const { return todo; }
    const TInschrijf& NieuweInschrijving() const { return inschr; }
    const TInschrijf& VorigeInschrijving(int nummer) const { return nummer == 1 ? Inschr1 : inschr2; }
    const TLoopbaan& NieuweLoopbaan() const { return lb; }
    const TLoopbaan& VorigeLoopbaan(int nummer) const { return nummer == 1 ? lb1 : lb2; }
    int IUIDVorigJaar() const { return IUIDvorigjaar; }
    int IUIDVorig() const { return IUIDvorig; }
    int LBIDVorigJaar() const { return LBIDvorigjaar; }
    int LBIDVorig() const { return LBIDvorig; }
    bool UseManueel() const { return fUseManueel; }
    bool ShowAanmelding() const { return fShowAanmelding; }
    int SJID() const { return FSJID; }
    // The register page's job 360; 0 or less while none was taken.
    int IRJobID() const { return FJobID; }
    // The free places of a capacity as the register page writes them:
    // "n vrij", "volzet" or "n teveel".
    static QString PlaatsenTekst(int plaatsen);
    // A date as the summary writes it, "dd/mm/yyyy".
    static QString Datum(const QDate& datum);

    // --- what the last run of "Uitvoeren" did
    const QStringList& ErrorList() const { return Errors; }
    bool Gerealiseerd() const { return FGerealiseerd; }
    int IRInschrijvingID() const { return FIRInschrID; }
    const QList<int>& DelAdresList() const { return FDelAdresList; }
    // The identity card read for the pupil, and whether the run links it
    // ("Koppel EID aan leerling").
    void SetEIDKaart(const QString& kaartnummer, bool koppel)
    {
        FEIDKaartnummer = kaartnummer;
        FDoCardID = koppel;
    }
    // The settings of reading an identity card ("Neem pasfoto over", "Foto
    // leerling in kast plaatsen", "Koppel EID aan leerling") and the extra
    // forms printed after a run.
    bool DoPasfoto() const { return FDoPasfoto; }
    void SetDoPasfoto(bool value) { FDoPasfoto = value; }
    bool DoFotoNaarKast() const { return bDoFotoNaarKast; }
    void SetDoFotoNaarKast(bool value) { bDoFotoNaarKast = value; }
    bool DoCardID() const { return FDoCardIDInstelling; }
    void SetDoCardID(bool value) { FDoCardIDInstelling = value; }
    const QStringList& ExtraReports() const { return FExtraReports; }
    bool HasPasFoto() const { return FHasPasFoto; }
    const QString& EIDKaartnummer() const { return FEIDKaartnummer; }
    const QString& ScannerID() const { return FScannerID; }
    // A priority group's number: its place among the names, 9 when unknown.
    static int GetVoorrangstype(const QString& tekst);

protected:
    // --- the wizard's own steps; variants and the later pages add to them
    virtual void ClearWizard(bool full);
    virtual void CheckInschrijving();
    virtual void OverzichtHBO5() {}
    virtual int AanmakenHBO5(int iuID);

    // The pages after the family page, filled in by the career, register
    // and saving code.
    virtual void CalculateVorigen();
    virtual void PrepareVorigjaar();
    virtual void PrepareVorig();
    virtual void PrepareHuidig();
    virtual void PrepareInschrijvingsRegister();
    virtual void CheckInschrijvingsregister();
    virtual void ToonOverzicht();
    virtual void MakeTodo();
    virtual void CheckBevestiging();
    // Creates the pupil, family, addresses, enrolments, careers and register
    // record of the run; answers the errors met (empty: all went well).
    // A failure of a step is a line of the answer; the other steps go on.
    virtual QString AanmakenInschrijving();
    // Gives the register record of the registration the status realised;
    // answers whether the status had to change (through job 360).
    virtual bool CheckGerealiseerd();
    // The enrolment in a school of ordinary education after a run.
    virtual void MaybeSchoolGewoonOnderwijs();
    // The summary lines of the identity card.
    virtual void OverzichtIDCard();
    void OverzichtLeerling();
    void OverzichtGezinAdres();
    void OverzichtLoopbanen();
    void OverzichtInschrijvingsregister();
    bool MustDoBroerZus() const { return LLBroerZusID > 0; }

    // --- the career pages
    // One group of the previous-career page: "Begin schooljaar" or "Vorig
    // schooljaar".
    struct TVorigeGroep
    {
        bool VorigJaar = false;
        QWidget* Box = nullptr;
        TQumoCustomLookupEdit* Instelling = nullptr;
        TQumoLookupEdit* School = nullptr;
        const char* SchoolVeld = "";
        QLabel* SchoolNaam = nullptr;
        TQumoDBDateEdit* Van = nullptr;
        TQumoDBDateEdit* Tot = nullptr;
        TQumoLookupEdit* AdmGroep = nullptr;
        const char* AdmVeld = "";
        TQumoCustomLookupEdit* Klas = nullptr;
        QLabel* KlasLabel = nullptr;
        TQumoCustomLookupEdit* Pakket = nullptr;
        QLabel* PakketLabel = nullptr;
        TQumoClientDataSet* KlasGroepen = nullptr;
        TQumoClientDataSet* Pakketten = nullptr;
    };
    TVorigeGroep& Groep(bool vorigJaar);
    void SetParams(TVorigeGroep& groep, const QDate& datum);
    void CheckMogelijkeControls(TVorigeGroep& groep, bool enabled);
    void PrepareGroep(TVorigeGroep& groep);
    void SearchExistingInschrijving();
    void SearchVorigJaar();
    void SearchVorig();
    void SearchAVorig(TVorigeGroep& groep);
    void ResetLoopbaanIDs();
    bool IsInstelling(int schoolID) const;
    void SetSchoolDisplay(TField* field, QLabel* label);
    void CheckKlasGroep(TQumoCustomLookupEdit* klas, TQumoCustomLookupEdit* pakket);
    void CheckAdmGroep(TQumoCustomLookupEdit* pakket, QWidget* groepControl, TField* groepVeld);
    void OvernemenIRInfo();
    void SetFinancierbaarheidFilters();
    void AdmGroepFKChange();
    void InstellingVorigChange(TVorigeGroep& groep);
    void SchoolVorigChange(TVorigeGroep& groep);
    void CBZelfdeAlsVorigJaarClick();
    void KlasGroepCalcFields(TDataSet& dataSet);
    void ClearLoopbanen();

    // --- the register page
    void CheckCapaciteiten(bool skip);
    void CheckJobID();
    QVariantList CreateIRJobData() const;
    bool GetCapaciteitVolzet(bool show);
    void CheckCapaciteitVolzet();
    void CheckOvercapaciteitEnabled();
    void FillVoorrangTypes();
    bool InschrijvingWordtGeweigerd() const;
    bool InstellingIsVirtueel() const;
    bool IsVolzetOpMoment() const;
    void LoadVestigingsplaats(TQumoClientDataSet* dataSet);
    void CapaciteitenCalcFields(TDataSet& dataSet);
    void RegisterRadioClick();
    void MotiveringClick();
    void EIRVestigingsplaatsChange();
    void IRMomentChange();
    QDateTime IRMomentVanPagina() const;
    void ClearInschrijvingsregister();
    // The file name of the pupil's photo taken from the identity card; empty
    // while the wizard reads no cards.
    virtual QString PasfotoName(int llID) const;
    // Re-reads the register options of the institution and school year.
    virtual void CheckIROpties();

    // Opens the dataset anew on the pupil the wizard works on (LLID).
    void OpenOpLeerling(TQumoClientDataSet* dataSet);

    // --- the saving run's steps
    void AanmakenLeerling();
    void UpdateLeerling();
    void MaybeUpdateEmailGSM();
    void VerbeterGezin();
    void AanmakenBroerZussen();
    void DoAdressen();
    // kind: 1 official, 2 father, 3 mother, 4 guardian, 5 cost bearer.
    void AanmakenAdres(int kind);
    void DeleteAdres();
    void AanmakenIDCard();
    int SearchParameter(const QString& type, const QString& code, int& cache);
    void MaybeSetParam(TField* field, const QString& type, const QString& code, int& cache);
    static void ApplyDefs(TDataSet& dataSet, const QStringList& defs);
    static bool StringFieldChanged(TField* field, const QString& text);
    void Log(const QString& text);
    void ClearLog();
    void AanmakenInschr(const TInschrijf& inschrijving, bool hoofd);
    void UpdateInschrVan();
    void UpdateInschrTot();
    void PutIDinLoopbanen(int iuID, const QDate& tot, const QDate& van);
    void AanmakenLoopbaan(const TLoopbaan& loopbaan, const QString& extra, const QString& historiek);
    QString GetExtraFields() const;
    QString GetHistFields() const;
    static void AddToString(const QString& naam, const QString& waarde, QString& tekst);
    int GetCarriere() const;
    void MaybeGetIRInfo();
    int GetVestigingsplaats(int klasID);
    void AanmakenIR(const TInschrijf& inschrijving, const TLoopbaan& loopbaan);
    bool StatusGerealiseerd(int iriID);
    // The family page's boxes "Ander adres ...": kind 2 father, 3 mother,
    // 4 guardian.
    void CBAdresClick(int kind);
    void ToonAdres();
    // The photo of the identity card (written by the card reading); without
    // a card photo they do nothing.
    virtual bool AanmakenPasfoto(int llID, bool bestaand);
    virtual void CopyFotoNaarKast();

    // --- identity card, chip card, fingerprints and photo
    // (Frmleerlinginschrijfwizardkaart.cpp)
    void SBCardReaderClick();
    void ReadIDCard();
    void CopyEID(const TEIDID& eid);
    void CopyEIDAddress(const TEIDAddress& adres);
    void CopyEIDPicture(const TEIDCardDialog& dialog);
    void SBZetesClick();
    int RegisterCard(const QString& cardID, int cardType);
    void SBScanClick();
    // The eID dialog's last card: its address goes to the official address
    // when the first page is left.
    std::unique_ptr<TEIDCardDialog> FEIDDialog;
    bool bDoFotoNaarKast = false;
    std::unique_ptr<QImage> FPasfoto;
    // The setting "Koppel EID aan leerling"; FDoCardID is whether this run
    // links the card read.
    bool FDoCardIDInstelling = false;
    QString FScannerID;
    QStringList FScanners;
    TQumoClientDataSet* CDSFingerPrints = nullptr;
    TQumoClientDataSet* CDSSelectDeelgemeente = nullptr;
    QPushButton* SBCardReader = nullptr;
    QPushButton* SBZetes = nullptr;
    QPushButton* SBScan = nullptr;
    QPlainTextEdit* MZetes = nullptr;
    void BuildKaartControls();

    // --- settings and the documents printed after a run
    // (Frmleerlinginschrijfwizardinstellingen.cpp)
    friend class TInschrijfWizardSettingsFrame;
    void DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    void DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    TSettingsFrameClass SettingsFrameClass() const override;
    void DoOnGetPrintParams(QStringList& params) override;
    QString GetReportFileName(const QString& reportName) override;
    // A document without a layout lists the pupil the run made.
    TDataSet* ListReportDataSet(const QString& reportName) override;
    // Prints the ticked documents after a successful run.
    void PrintNaInschrijving();
    void VulExtraForms();
    void BuildPrintFrame(QWidget* parent);
    // The names of the reports offered as extra forms.
    QStringList ExtraFormNamen() const;
    QStringList FExtraReports;
    bool FVulExtraForms = false;
    // The standard documents: printed after a run, not offered as extra
    // forms.
    QStringList FVerborgenRapporten;
    TIWPrintReportsFrame* fraPrintIWReports = nullptr;

    void CheckIngaveData();
    void CheckLeerlingZoekData();
    void CheckRijksregNr();
    void CheckPersonalia();
    void CheckBroerZus();
    void VulNaamOpAdres();
    void DoCheckEmail(QLineEdit* edit, const QString& rol);
    void CheckAdresGezin();
    void CheckVorigeLoopbanen();
    void CheckVorigSchooljaar();
    void CheckDatumVorigJaar();
    void CheckBeginSchooljaar();
    void CheckDatumVorige();
    bool IsEigenInstellingVoorNieuweLeerling(int schoolID) const;
    void CheckHuidigeLoopbaan();


    void InitDataModule() override;
    void DoSetMasterBrowser(TDataSource* master) override;
    void DoCreateLinkForm(TQumoForm& form, const TQumoFormLink& link) override;
    TCloseQueryResult CloseQuery() override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildControls();
    QWidget* BuildLeerlingPage();
    QWidget* BuildBestaandeLoopbaanPage();
    QWidget* BuildAdresGezinPage();
    QWidget* BuildVorigeLoopbanenPage();
    QWidget* BuildHuidigeLoopbaanPage();
    QWidget* BuildInschrijvingsregisterPage();
    QWidget* BuildAanmakenPage();
    QWidget* BuildAangemaaktPage();
    void CreateDataRecord();

    // --- lifecycle
    void QumoDBFormShow();
    void ApplySettings();
    void RestoreUserDefaultFields(const QString& formName, const QString& cdsName, QStringList& defs);
    void QumoDBFormAfterOpenDatasets();
    void CDSLeerlingInsertBeforePost(TDataSet& dataSet);

    // --- navigation
    void AVolgendeExecute();
    void AVorigeExecute();
    void AAnnulerenExecute();
    void GaNaar(TPage page);
    void NaarVolgendeNaLeerling();
    void NaarVolgendeNaAdresGezin();
    void NaarVolgendeNaHuidig();
    void SetTabCaptionFromPage();
    void UpdateActions();
    bool IsVolwassenenonderwijs() const;
    bool VorigeLoopbanenGevraagd() const;

    // --- page Leerling: search and existing records
    void ASearchLeerlingExecute();
    TSearchLeerlingResult SearchLeerling();
    void FilterSearchResult();
    void NeemLeerling(int llID);
    void MaakNieuweLeerling();
    void GetBestaandeLeerling();
    void GetAdresGezinFrom(int llID, bool vanBroerZus, bool metAdressen);
    void GetAdresGezinFromBroerZus(bool metAdressen);
    void GetAdresGezinFromSelectedLeerling();
    void ClearGezinData(bool metAdressen);
    void CheckExistingInschrijving();
    int CheckBestaandeInschrijfreg(int admGroepID, int vestigingsplaatsID);
    void CheckHerinschrijving();
    bool SetISOnDate(const QDate& datum);
    void AAddBroerZusExecute();
    void ADeleteBroerZusExecute();

    // --- page Leerling: field reactions
    void LockZoeken(bool locked);
    void LockInschrijving(bool locked);
    void LockPersonalia(bool locked);
    void LockGezinAdres(bool locked);
    void ShowPersonalia(bool visible);
    void ERijksregisternummerChange();
    void ERijksregisternummerExit();
    void HintGebDatumGeslacht();
    void CBWeigeringRRClick();
    void EGeboortedatumChange();
    void EGeboortedatumExit();
    void CBGeboortedatumOngekendClick();
    void EGeslachtChange();
    void CBGeenVoornaamClick();
    void EGezinRijksregisternummerExit(QLineEdit* edit);
    void BNuAanmeldenClick();
    void CBTypeInschrijvingChange();
    void EInstellingChange();
    void DEInschrijfdatumChange();
    void LastendragerTypeChange();
    void UpdateCoOuderschap();
    void SelectTypeInschrijving(int object);
    QDateTime Aanmeldmoment() const;

    // --- the state of the run
    int LLID = -1;
    int LLBroerZusID = -1;
    bool FFixedLL = false;
    TSearchLeerlingResult FSearchLeerlingResult = scCancelled;
    bool FInschrijvingChecked = false;
    bool bFoundExact = false;
    bool FAlleenInschrRegister = false;
    bool FGerealiseerd = false;
    TInschrijfRegInfo* FIRInfo = nullptr;
    int FIRInschrID = -1;
    // The registration gave the enrolment date: it stays locked.
    bool FIRDatumVast = false;
    int FISID = -1;
    int FSCID = -1;
    int FSCFLAGS = 0;
    THoofdStructuur FHS = hsOnbekend;
    int FSJID = -1;
    int Schooljaar = 0;
    bool ToonVorig = false;
    QDate einddatum = QDate(2999, 6, 30);
    TInschrijf inschr, Inschr1, inschr2;
    TLoopbaan lb, lb1, lb2;
    Ttodo todo = tdNiets;
    int IUIDvorigjaar = -1, IUIDvorig = -1, LBIDvorigjaar = -1, LBIDvorig = -1;
    TGezinData FGezinData;
    bool FHaveGezinData = false;
    QStringList FLLDefs, FInuitDefs, FGezinDefs, FAdresDefs;
    QList<int> FDelAdresList;
    int FJobID = 0;
    QStringList Errors;
    int FTypeInschrijving = 0;
    int FLevensbeschouwing = 0;
    bool FDoPasfoto = false;
    bool FDoElektronischeFactuur = false;
    bool FDoVorigeLoopbanen = true;
    bool FKnoppenBovenaan = false;
    bool FPrintExtraReports = false;
    QList<bool> FFormulieren = QList<bool>(7, false);
    bool fGebruiktInschrijvingsregister = false;
    bool fUseManueel = false;
    bool fShowAanmelding = false;
    bool AVI = false;
    bool bShowDiscimus = false;
    bool FIdle = true;
    bool FChangingRR = false;
    bool FCheckingGebDatum = false;
    bool FGeslachtFromINSZ = false;
    bool FHasPasFoto = false;
    bool FAdresFromEID = false;
    QString FEIDKaartnummer;
    bool FDoCardID = false;
    int ParmAdres = -1, ParmAANSPREKING = -1, ParmADRESBIJ = -1, ParmTELEFOONBIJ = -1, ParmMOEDERTAAL = -1,
        ParmTHUISTAAL = -1, ParmBURGERLIJKESTAND = -1, ParmNOODTELEFOONBIJ = -1, ParmHERKOMST = -1,
        ParmLEVENSBESCHOUWING = -1, ParmLDTP = -1, ParmRedenUitschrijf = -1, ParmSituatieNaUit = -1,
        ParmTaalInschr = -1;
    TQumoClientDataSet* CDSCardDefLL = nullptr;
    TQumoClientDataSet* CDSSelectCard = nullptr;
    TQumoClientDataSet* CDSIRInschrijving = nullptr;
    TQumoClientDataSet* CDSSelectIRI = nullptr;
    int FDefaultNationaliteit = -1;
    bool FHBO5 = false;
    bool FHBO5Standaardtraject = false;
    bool FShown = false;

    // --- datasets
    TQumoClientDataSet* cdsInstelling = nullptr;
    TQumoClientDataSet* CDSInstellingVorig = nullptr;
    TQumoClientDataSet* cdsLeerling = nullptr;
    TQumoClientDataSet* CDSGezin = nullptr;
    TQumoClientDataSet* CDSAdres = nullptr;
    TQumoClientDataSet* CDSLeerlingInsert = nullptr;
    TQumoClientDataSet* CDSInschrijfInsert = nullptr;
    TQumoClientDataSet* CDSAdresInsert = nullptr;
    TQumoClientDataSet* CDSGezinInsert = nullptr;
    TQumoClientDataSet* CDSLBISonDate = nullptr;
    TQumoClientDataSet* CDSIROnDate = nullptr;
    TQumoClientDataSet* CDSSchool = nullptr;
    TQumoClientDataSet* CDSSchool3 = nullptr;
    TQumoClientDataSet* CDSAdmGroep = nullptr;
    TQumoClientDataSet* CDSISAdmGroep = nullptr;
    TQumoClientDataSet* CDSKlasGroep = nullptr;
    TQumoClientDataSet* CDSKlasgroepVorigSJ = nullptr;
    TQumoClientDataSet* CDSVakkenPakket = nullptr;
    TQumoClientDataSet* CDSVakkenpakketVorigSJ = nullptr;
    TQumoClientDataSet* CDSNATIONALITEIT = nullptr;
    TQumoClientDataSet* CCDS_LL_NATIONALITEIT_FK = nullptr;
    TQumoClientDataSet* CDSDefaultFields = nullptr;
    TQumoClientDataSet* CDSvestigingsplaats = nullptr;
    TQumoClientDataSet* CDSVPWeigering = nullptr;
    TQumoClientDataSet* CDSAdmgroep2 = nullptr;
    TQumoClientDataSet* CDSIRSelOpties = nullptr;
    TQumoClientDataSet* CDSIRVoorrangsperiodes = nullptr;
    TQumoClientDataSet* CDSIRCapaciteiten = nullptr;
    TQumoClientDataSet* CDSCheckInschrijfmoment = nullptr;
    TQumoClientDataSet* CDSIRStatus = nullptr;
    TQumoClientDataSet* CDSSelectVPPerKl = nullptr;
    TDataSource* DSIRCapaciteiten = nullptr;
    TDataSource* DSIRStatus = nullptr;
    TQumoClientDataSet* FData = nullptr;
    TDataSource* DSInstelling = nullptr;
    TDataSource* DSData = nullptr;
    TDataSource* DSInsertedLeerling = nullptr;
    TDataSource* DSInschrijfInsert = nullptr;
    TDataSource* DSLBISonDate = nullptr;

    // --- controls
    QTabWidget* Pages = nullptr;
    QWidget* PBottom = nullptr;
    QAction* AVolgende = nullptr;
    QAction* AVorige = nullptr;
    QAction* AAnnuleren = nullptr;
    QAction* ASearchLeerling = nullptr;
    QAction* AAddBroerZus = nullptr;
    QAction* ADeleteBroerZus = nullptr;
    QPushButton* ButVolgende = nullptr;
    QPushButton* ButVorige = nullptr;
    QPushButton* ButAnnuleren = nullptr;

    // page Leerling
    TQumoDBDateEdit* DEInschrijfdatum = nullptr;
    QComboBox* CBTypeInschrijving = nullptr;
    TQumoCustomLookupEdit* EInstelling = nullptr;
    TQumoDBDateEdit* DEDatumAanmelding = nullptr;
    QLineEdit* ETijdstipAanmelding = nullptr;
    QLabel* LDatumAanmelding = nullptr;
    QLabel* LTijdstipAanmelding = nullptr;
    QPushButton* BNuAanmelden = nullptr;
    TQumoDBDateEdit* EGeboortedatum = nullptr;
    QCheckBox* CBGeboortedatumOngekend = nullptr;
    QLineEdit* ERijksregisternummer = nullptr;
    QCheckBox* CBWeigeringRR = nullptr;
    QPushButton* BZoeken = nullptr;
    QWidget* PFixedPersonalia = nullptr;
    QLineEdit* ENaam = nullptr;
    QLineEdit* EVoornaam = nullptr;
    QCheckBox* CBGeenVoornaam = nullptr;
    QLineEdit* EAndereVoornamen = nullptr;
    QComboBox* EGeslacht = nullptr;
    QLabel* LGeslacht = nullptr;
    QLabel* LGeslachtTekst = nullptr;
    TSelectGemeenteFrame* FraGebGemeente = nullptr;
    TQumoLookupEdit* LENAtionaliteit = nullptr;
    QWidget* PLeerlingContact = nullptr;
    QLineEdit* ELL_Email = nullptr;
    QLineEdit* ELL_GSM = nullptr;
    QCheckBox* CBEmailontvanger = nullptr;
    QCheckBox* CBSMSOntvanger = nullptr;
    QCheckBox* CBElektronischeFactuur = nullptr;
    QLineEdit* EBroerZus = nullptr;
    QPushButton* BDeleteBroerZus = nullptr;

    // page Bestaande loopbaan
    QLabel* LBestaandeLoopbaan = nullptr;
    QRadioButton* RBIRNieuweLB = nullptr;
    QRadioButton* RBIRVoorLB = nullptr;
    QRadioButton* RBZetGerealiseerd = nullptr;

    // page Adres/Gezin
    QTabWidget* GezinPages = nullptr;
    QLineEdit* EVaderNaam = nullptr;
    QLineEdit* EVaderVoornaam = nullptr;
    QLineEdit* EVaderEmail = nullptr;
    QLineEdit* EVaderGSM = nullptr;
    QLineEdit* EVaderRijksregisternummer = nullptr;
    QLineEdit* EMoederNaam = nullptr;
    QLineEdit* EMoederVoornaam = nullptr;
    QLineEdit* EMoederEmail = nullptr;
    QLineEdit* EMoederGSM = nullptr;
    QLineEdit* EMoederRijksregisternummer = nullptr;
    QLineEdit* EVoogdNaam = nullptr;
    QLineEdit* EVoogdVoornaam = nullptr;
    QLineEdit* EVoogdEmail = nullptr;
    QLineEdit* EVoogdGSM = nullptr;
    QLineEdit* EVoogdRijksregisternummer = nullptr;
    QCheckBox* CBVaderEmailontvanger = nullptr;
    QCheckBox* CBVaderSMSOntvanger = nullptr;
    QCheckBox* CBMoederEmailOntvanger = nullptr;
    QCheckBox* CBMoederSMSOntvanger = nullptr;
    QCheckBox* CBVoogdEmailOntvanger = nullptr;
    QCheckBox* CBVoogdSMSOntvanger = nullptr;
    TQumoParamLookupCombo* LEOuder1Relatie = nullptr;
    TQumoParamLookupCombo* LEOuder2Relatie = nullptr;
    TQumoParamLookupCombo* LEMoedertaal = nullptr;
    TQumoParamLookupCombo* LEThuistaal = nullptr;
    QGroupBox* GBOfficieelAdres = nullptr;
    QGroupBox* GBGezinsgegevens = nullptr;
    QLineEdit* EStraat = nullptr;
    QLineEdit* ENummer = nullptr;
    QLineEdit* EBus = nullptr;
    QLineEdit* ETelefoon = nullptr;
    QLineEdit* ENaamOpAdres = nullptr;
    TSelectGemeenteFrame* FraGemeente = nullptr;
    TQumoParamLookupCombo* LEAansprekingLeerling = nullptr;
    struct TAnderAdres
    {
        QGroupBox* Box = nullptr;
        QCheckBox* Check = nullptr;
        QLineEdit* Straat = nullptr;
        QLineEdit* Nummer = nullptr;
        QLineEdit* Bus = nullptr;
        QLineEdit* Telefoon = nullptr;
        TSelectGemeenteFrame* Gemeente = nullptr;
    };
    TAnderAdres FAdresVader, FAdresMoeder, FAdresVoogd, FAdresLastendrager;
    TQumoParamLookupCombo* LELastendragerType = nullptr;
    QLineEdit* ELastendragerNaam = nullptr;
    QLineEdit* ELastendragerVoornaam = nullptr;
    QLineEdit* ELastendragerRijksregisternummer = nullptr;
    TQumoParamLookupCombo* LEAansprekingLastendrager = nullptr;
    QCheckBox* CBCoOuderschap = nullptr;
    QLineEdit* ECoOuderschap = nullptr;

    // page Vorige loopbanen
    QWidget* PBeginSchooljaar = nullptr;
    TQumoCustomLookupEdit* EInstellingVorig = nullptr;
    TQumoLookupEdit* ESchoolvorig = nullptr;
    TQumoDBDateEdit* EDatumVanVorig = nullptr;
    TQumoDBDateEdit* EDatumTotVorig = nullptr;
    TQumoLookupEdit* EAdmGroepVorig = nullptr;
    TQumoCustomLookupEdit* EInstellingVorigJaar = nullptr;
    TQumoLookupEdit* ESchoolVorigJaar = nullptr;
    TQumoDBDateEdit* EDatumVanVorigJaar = nullptr;
    TQumoDBDateEdit* EDatumTotVorigJaar = nullptr;
    TQumoLookupEdit* EAdmGroepVorigJaar = nullptr;
    QCheckBox* CBZelfdeAlsVorigJaar = nullptr;
    TVorigeGroep FGroepVorig, FGroepVorigJaar;

    // page Huidige loopbaan
    TQumoLookupEdit* EAdmGroep = nullptr;
    TQumoDBDateEdit* EDatumInschrVerslag = nullptr;
    TQumoParamLookupCombo* LEVerslagSoort = nullptr;
    QCheckBox* CBAnderstaligeNieuwkomer = nullptr;
    QCheckBox* CBGewezenAN = nullptr;
    QCheckBox* CBIndicatorLL = nullptr;
    QWidget* PKlasVakkenpakket = nullptr;
    TQumoCustomLookupEdit* EKlasgroep = nullptr;
    QLabel* LKlasgroep = nullptr;
    TQumoCustomLookupEdit* EVakkenPakket = nullptr;
    TQumoParamLookupCombo* LETypeBO = nullptr;
    QLabel* LTypeBO = nullptr;
    QLabel* LGetuigschriftBasis = nullptr;
    QWidget* PExtraLBInfo = nullptr;
    TQumoParamLookupCombo* ELevensbeschouwing = nullptr;
    QCheckBox* CBPublicatieBeeldmateriaal = nullptr;
    QCheckBox* cbMeldenBijDisc = nullptr;
    QWidget* PSchoolGewoonOnderwijs = nullptr;
    TQumoCustomLookupEdit* ESchoolGewoonOnderwijs = nullptr;
    TQumoCustomLookupEdit* EAdmgroepGewoonOnderwijs = nullptr;
    QWidget* PHistoriek = nullptr;
    TQumoParamLookupCombo* LEVerblijfsregeling = nullptr;
    QLabel* LVerblijfsregeling = nullptr;
    TQumoParamLookupCombo* LERondtrekkendBeroep = nullptr;
    QLabel* LRondtrekkendBeroep = nullptr;
    TQumoParamLookupCombo* LEFinancierbaarheid = nullptr;
    QLabel* LFinancierbaarheid = nullptr;
    QCheckBox* CBThuisloos = nullptr;
    QCheckBox* CBTrekkendeBevolking = nullptr;
    QCheckBox* CBAfsprkaderEnOnderstplan = nullptr;
    bool FANChange = false;

    // page Inschrijvingsregister
    QRadioButton* RBInschrijving = nullptr;
    QRadioButton* RBZittend = nullptr;
    TQumoCustomLookupEdit* EIRVestigingsplaats = nullptr;
    QLabel* LIRVestigingsplaats = nullptr;
    TQumoDBDateEdit* EIRDatum = nullptr;
    QLineEdit* EIRTijd = nullptr;
    QSpinBox* EIRVolgorde = nullptr;
    QLabel* LIRVolgorde = nullptr;
    QComboBox* CBTypeVoorrang = nullptr;
    QCheckBox* CBIRIndicatorLL = nullptr;
    QLabel* LTitelRegisters = nullptr;
    TQumoDBgrid* GridCapaciteiten = nullptr;
    QPushButton* BToonCapaciteiten = nullptr;
    QLabel* LWaarschuwingVrijePlaatsen = nullptr;
    QListWidget* CBMotivering = nullptr;
    TQumoDBDateEdit* DEDatumUitsluiting = nullptr;
    QLabel* LDatumUitsluiting = nullptr;
    QCheckBox* CBOvercapaciteit = nullptr;
    TQumoCustomLookupEdit* EIRVPWeigering = nullptr;
    QLabel* LIRVPWeigering = nullptr;
    // The priority periods last read, for the institution and school year.
    int FVoorrangISID = -1;
    int FVoorrangSJID = -1;
    bool FRegisterBezig = false;

    // pages Aanmaken and Aangemaakt
    QPlainTextEdit* Overzicht = nullptr;
    QLabel* LResultaat = nullptr;
    QPushButton* BMiFare = nullptr;
};
