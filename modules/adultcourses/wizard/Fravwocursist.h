#pragma once
// The first page of the adult-education enrolment wizard: "Cursist
// inschrijven stap 1  -  Identificatie cursist". The secretary identifies
// the person (an existing participant found by the participant search, or
// a new person), completes the contact data and the other data the
// registers ask for and the enrolment date; the page writes them into the
// participant's job row of job 347 (the wizard's dataset on "DSPIWCursist").
//
// Wiring (as the wizard does it): the page's Cursist dataset, job events
// and Inschrijfdatum/ServerDatum are the wizard's; then
//
//     page->SetConnection(connection);   // for its own lists and the search
//     page->InitFrame();                 // once
//     page->SetCursistID(-1);
//     page->ResetData();
//     page->LoadData();                  // each time the page becomes current
//     ... Next: page->CheckData(); page->SaveData();
//
// The flag boxes write their bit of "J_INTEGER9" both ways (a box that is
// unticked clears its bit; the other bits stay as loaded).

#include "Fravwoinschrijving.h"
#include "widgets/Screendata.h"

#include <QHash>

#include <memory>

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QToolButton;
class TCustomQumoConnection;
class TDataSource;
class TQumoDBDateEdit;
class TQumoLookupEdit;

class TVWOInsCursistFrame : public TVWOInschrijvingFrame
{
public:
    // Bits of "J_INTEGER9".
    static constexpr int BitCarpool = 11;
    static constexpr int BitMailing = 12;
    static constexpr int BitAlarm = 13;
    static constexpr int BitPloegen = 15;
    static constexpr int BitRRGeweigerd = 16;
    static constexpr int BitRVAC98 = 18;
    static constexpr int BitToestemmingPub = 23;
    static constexpr int BitTrajectbegeleiding = 31;

    explicit TVWOInsCursistFrame(QWidget* parent = nullptr);
    // Owns: the private temporary file of the card's picture and the data
    // source of the birth-place look-up.
    ~TVWOInsCursistFrame() override;

    static QString Titel();

    // The connection of the page's lists and of the participant search.
    void SetConnection(const std::shared_ptr<TCustomQumoConnection>& connection);

    // --- the page contract
    bool GetNextOK() override;
    bool GetPreviousOK() override;
    QString GetNextCaption() override;
    bool GetNextDefault() override;
    void SetNextDefault(bool value) override;
    QString GetNextMissing() override;
    void InitFrame() override;
    void ResetData() override;
    void LoadData() override;
    void CheckData() override;
    void SaveData() override;
    void ReloadFromServer() override;

    // --- state
    bool CursistIdentified() const { return FCursistIdentified; }
    bool CursistChanged() const { return FCursistChanged; }
    bool DoeControleRR = false;
    bool GetGebDatGeslachtUitRR = false;
    bool DefRVAC98 = false;
    // Require a residence document for a nationality other than the
    // Belgian one.
    bool DoenControleVerblijfsDocument = false;
    // The nationality of a new person; 0 or less: the Belgian one.
    int DefaultNationaliteit = 0;
    // The highest diploma, its country and the work situation of a new
    // person; 0 or less: "ONBEKEND", Belgium ("00150") and the work-situation
    // list's default.
    int DefaultHoogsteDiploma = 0;
    int DefaultLandDiploma = 0;
    int DefaultWerkSituatie = 0;
    // 0 consent, 1 no consent, -1 none.
    int DefaultBeeldmateriaal = -1;
    // Whether the unique-person register said the centre has to show the
    // legal residence.
    bool CentrumToontVerblijf = false;

    // --- the actions and editors (named as the user sees them)
    QAction* ASearch = nullptr;
    QAction* ACompare = nullptr;
    QPushButton* BSearch = nullptr;
    QPushButton* bCompare = nullptr;
    QToolButton* SBCardReader = nullptr;
    QLineEdit* ERijksregisterNr = nullptr;
    QCheckBox* CBRRgeweigerd = nullptr;
    TQumoDBDateEdit* EGeboortedatum = nullptr;
    QCheckBox* CBOngekendeGeboortedatum = nullptr;
    QLineEdit* ENaam = nullptr;
    QLineEdit* EVoornaam = nullptr;
    QLineEdit* EAndereVoornamen = nullptr;
    QComboBox* CBGeslacht = nullptr;
    QLineEdit* EStraat = nullptr;
    QLineEdit* ENr = nullptr;
    QLineEdit* EBus = nullptr;
    TQumoLookupEdit* SCAdresPostCode = nullptr;
    TQumoLookupEdit* SCAdresGemeente = nullptr;
    QLineEdit* ETelefoon = nullptr;
    QLineEdit* EGSM = nullptr;
    QLineEdit* EEmail = nullptr;
    QLineEdit* ENOODTELEFOON = nullptr;
    TQumoLookupEdit* LENationaliteit = nullptr;
    TQumoLookupEdit* LEVerblijfsdocument = nullptr;
    TQumoLookupEdit* SCGebPostcode = nullptr;
    TQumoLookupEdit* SCGebGemeente = nullptr;
    QLineEdit* ENummerplaat = nullptr;
    QCheckBox* CBCarpool = nullptr;
    QCheckBox* CBmailling = nullptr;
    QCheckBox* CBPloegen = nullptr;
    QCheckBox* CBRVAC98 = nullptr;
    QCheckBox* CBTrajectbegeleidingContacteren = nullptr;
    QCheckBox* CBAlarmInschrijfWizard = nullptr;
    QComboBox* cmbToestemmingPub = nullptr;
    TQumoDBDateEdit* DEVerblijfGeldigTot = nullptr;
    QLineEdit* EBanknummer = nullptr;
    QLineEdit* EBIC = nullptr;
    QToolButton* SBBBAN = nullptr;
    QToolButton* SBSelectBIC = nullptr;
    TQumoLookupEdit* LEMoedertaal = nullptr;
    TQumoLookupEdit* LENoodtelefoonBij = nullptr;
    TQumoLookupEdit* LEWerkSituatie = nullptr;
    TQumoLookupEdit* LEArbeidsStatuut = nullptr;
    TQumoLookupEdit* LEDiplomaSOStatus = nullptr;
    TQumoLookupEdit* LEHoogsteDiploma = nullptr;
    TQumoLookupEdit* SCLandDiploma = nullptr;
    TQumoDBDateEdit* DEInschrijfdatum = nullptr;
    QPushButton* bVandaag = nullptr;
    QGroupBox* GBPersonalia = nullptr;
    QGroupBox* GBContact = nullptr;
    QGroupBox* GBAndere = nullptr;
    QGroupBox* GBInschrijving = nullptr;

    // --- the editor reactions (the editors' signals call them)
    void RijksregisterNrVerlaten();
    void GeboortedatumVerlaten();
    void OngekendGeklikt();
    void WeigerGeklikt();
    void BanknummerVerlaten();
    // The BIC of the IBAN from the session's bank table, when it knows it.
    void BICUitBanknummer();
    // SBBBAN: the IBAN of an old Belgian account number.
    void BBANNaarIBAN();
    // SBSelectBIC: the bank picker.
    void KiesBIC();
    void ZoekenUitvoeren();

    TQumoClientDataSet* CDSSelectGemeente() const { return FGemeenten; }
    TQumoClientDataSet* CDSSelectNationaliteit() const { return FNationaliteiten; }
    TQumoClientDataSet* CDSVerblijfsdocument() const { return FVerblijfsdocumenten; }
    TQumoClientDataSet* CDSHoogsteDiploma() const { return FHoogsteDiploma; }
    TQumoClientDataSet* CDSWerkSituatie() const { return FWerkSituatie; }
    TQumoClientDataSet* CDSArbeidsStatuut() const { return FArbeidsStatuut; }
    TQumoClientDataSet* CDSDiplomaSOStatus() const { return FDiplomaSOStatus; }
    TQumoClientDataSet* CDSMoedertaal() const { return FMoedertaal; }
    TQumoClientDataSet* CDSNOODTELEFOONBIJ() const { return FNoodtelefoonBij; }
    TQumoClientDataSet* CDSDiplomaLand() const { return FLanden; }
    // The id of a list's default code ("ONBEKEND" of the work situations,
    // "?" of mother tongue and whose emergency number); -1 when absent.
    qint64 DefaultWerkSituatieID() const { return FWerkSituatieDefault; }
    qint64 DefaultMoedertaalID() const { return FMoedertaalDefault; }
    qint64 DefaultNoodtelefoonBijID() const { return FNoodtelefoonBijDefault; }
    // The residence document chosen (handed to the courses page); -1 none.
    qint64 VerblijfsDocumentID() const;
    // "00150" (Belgium) clears and disables the residence-valid-until date.
    void NationaliteitGewijzigd();
    // The residence documents and nationalities valid on the enrolment
    // date; each editor keeps its choice while that row is still listed.
    void InschrijfdatumGewijzigd();

    // --- the identity card
    // Reads a card through the framework's card dialog into the page.
    void LeesKaart();
    // The residence-document code of a card's document type; -1 for none.
    static int VerblijfsdocumentCode(const QString& documentType);
    // The residence document the last card gave (-1 none) and whether one
    // was taken from a card.
    int KaartVerblijfsdocument() const { return FKaartVerblijfsdocument; }
    bool VerblijfsdocumentUitKaart() const { return FVerblijfsdocumentUitKaart; }
    bool KaartGelezen() const { return FKaartGelezen; }
    bool PersonaliaUitKaart() const { return FPersonaliaUitKaart; }
    bool AdresUitKaart() const { return FAdresUitKaart; }
    // The private temporary file of the card's picture; empty when none.
    const QString& FotoBestand() const { return FFotoBestand; }
    // The wizard starts over: the picture of the last card is not the next
    // participant's.
    void ClearFotoBestand() { FFotoBestand.clear(); }
    TQumoClientDataSet* CDSLeerlingEID() const { return FLeerlingEID; }

    // --- the unique-person register
    // The institution the consultation is for and the database name sent
    // with it (the server never chooses a database by it).
    int ISIDLiveCall = 0;
    QString DatabaseName;
    // Consults the register for the national number (job 415) and applies
    // its answer.
    void RaadpleegUniekPersoon(const QString& nummer);
    // Applies an answer: the items name=value split at "@".
    void ApplyUniekPersoon(const QString& antwoord);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TSearchCursistResult ZoekCursist();
    void PrepareCursist();
    void ShowCursist();
    void UpdateSearchAction();
    void UpdateDefault();
    void ShowGroups(bool visible);
    void VulUitRijksregisterNr();
    void VulRijksregisterNrUitGeboortedatum();
    void ControleerRijksregisterNr();
    void ApplyHVNIdentiteit();
    void ApplyHVNInschrijfdatum();
    void KopieerHVN();
    void VergelijkUniekPersoon();
    void Koppel(TQumoLookupEdit* een, TQumoLookupEdit* ander, bool& bezig);
    QString GeslachtCode() const;
    void KaartRij(const class TEIDCardDialog& kaart);
    void KopieerIdentiteit(const class TEIDID& eid);
    void KopieerAdres(const class TEIDAddress& adres);
    void BewaarFoto(const class TEIDCardDialog& kaart);
    void VerwijderFoto();
    void ResetKaart();
    qint64 KiesDeelgemeente(TQumoClientDataSet* rijen, const QString& titel);
    qint64 BepaalGemeente(const QHash<QString, QString>& items, bool geboorte);
    bool AdresVolledig() const;
    void ControleerVerblijfsdocument();
    void ControleerGeboorteland();
    void KiesKaartVerblijfsdocument();
    // The card (in the editors) against the stored row; the groups the
    // user takes from the card stay as the card put them.
    void VergelijkKaart();
    QString GemeenteTekst(const QVariant& id) const;
    TQumoClientDataSet* CodeLijst(const QString& provider, const QString& type, const QString& naam,
                                  bool zonderVraagteken, TQumoLookupEdit* editor);
    qint64 CodeID(TQumoClientDataSet* lijst, const QString& code) const;
    void KopieerHVNLijsten();
    bool ZoekGeboortegemeente(TQumoLookupEdit* control, qint64& id);
    QString NationaliteitTekst(const QVariant& id) const;

    bool FCursistIdentified = false;
    bool FCursistChanged = false;
    bool FInsertPending = false;
    bool FBankNummerOK = true;
    bool FNextDefault = false;
    bool FKoppelGeb = false;
    bool FKoppelAdres = false;
    int FJobID = -1;
    std::shared_ptr<TCustomQumoConnection> FConnection;
    TQumoClientDataSet* FGemeenten = nullptr;
    std::unique_ptr<TDataSource> FGemeentenBron;
    TQumoClientDataSet* FNationaliteiten = nullptr;
    TQumoClientDataSet* FVerblijfsdocumenten = nullptr;
    qint64 FBelgischeNationaliteit = -1;
    QDate FLijstDatum;
    bool FLijstGefilterd = false;
    TQumoClientDataSet* FLeerlingEID = nullptr;
    TQumoClientDataSet* FGeboortegemeenten = nullptr;
    TQumoClientDataSet* FDeelgemeenten = nullptr;
    TQumoClientDataSet* FSelectUP = nullptr;
    TQumoClientDataSet* FLanden = nullptr;
    TQumoClientDataSet* FHoogsteDiploma = nullptr;
    TQumoClientDataSet* FWerkSituatie = nullptr;
    TQumoClientDataSet* FArbeidsStatuut = nullptr;
    TQumoClientDataSet* FDiplomaSOStatus = nullptr;
    TQumoClientDataSet* FMoedertaal = nullptr;
    TQumoClientDataSet* FNoodtelefoonBij = nullptr;
    qint64 FWerkSituatieDefault = -1;
    qint64 FMoedertaalDefault = -1;
    qint64 FNoodtelefoonBijDefault = -1;
    bool FKaartGelezen = false;
    bool FPersonaliaUitKaart = false;
    bool FAdresUitKaart = false;
    bool FVerblijfsdocumentUitKaart = false;
    bool FUitKaartNamen = false;
    bool FUitKaartGeslacht = false;
    bool FUitKaartGeboorte = false;
    bool FUitKaartNationaliteit = false;
    bool FUitKaartRR = false;
    bool FUitKaartAdres = false;
    int FKaartVerblijfsdocument = -1;
    bool FNietBelg = false;
    QString FNietBelgTekst;
    QString FFotoBestand;
    TScreenData FData{this};
};
