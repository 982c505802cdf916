/*
 * Builds the wizard page where the secretary identifies a pupil, completes the data and picks an
 * enrolment date and institution. Data runs both ways between the editors and FCurrentLeerling:
 * LeerlingToFrame fills the page, FrameToLeerling writes it back and notes in FChanged whether
 * something differs. The contact and other groups stay hidden until Identificeer, or loading a
 * known pupil, sets FIDentified, and Next waits for that too. A mail, an identity card or a
 * sibling fills the editors, so imported values mostly reach the pupil through FrameToLeerling.
 * Boolean guards stop linked editors from answering each other's change signals.
 */
#include "Fradkoiwleerlingbase.h"

#include "Schermdelen.h"
#include "Adminprefs.h"
#include "Dkoiwleerlingregels.h"
#include "Dlgdkobroerzus.h"
#include "Dlgdkoinschrijfmail.h"
#include "Dlgselectbic.h"
#include "Dlgselectdeelgemeente.h"
#include "Dmqumoadmin.h"
#include "Pickerbasis.h"
#include "comn/Contactvalidation.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "devices/Eidcard.h"
#include "pupils/Mailinschrijving.h"
#include "types/Dbchecks.h"
#include "rtl/Datetime.h"
#include "Newparts.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Buddylabel.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"
#include "widgets/Qumoform.h"
#include "widgets/Screendata.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr auto cGemeenteProvider = "DSPSelectGemeente";
constexpr auto cDeelgemeenteProvider = "DSPselectDeelgemeente";
constexpr auto cAdresProvider = "DSPInschrWizAdres";
constexpr auto cGezinProvider = "DSPInschrWizGezin";
constexpr auto cNationaliteitProvider = "DSPSelectNationaliteit";
constexpr auto cNoodtelefoonType = "PLAA";
constexpr auto cBelg = "00150";

// The flag bits the page owns.
constexpr int cCarpool = 1 << 11;
// These bits live in the flags number of the pupil, which also holds bits the page does not own.
// LeerlingToFrame and FrameToLeerling must use the same positions, and moving one would misread
// flags already stored. Bit 23 lies between the SMS and the mail bits and is left as it was.
constexpr int cSMSLeerling = 1 << 19;
constexpr int cSMSVader = 1 << 20;
constexpr int cSMSMoeder = 1 << 21;
constexpr int cSMSNood = 1 << 22;
constexpr int cMailLeerling = 1 << 24;
constexpr int cMailVader = 1 << 25;
constexpr int cMailMoeder = 1 << 26;

QDate Datum(TDateTime value)
{
    return Sysutils::DateTimeToQDate(value);
}

TDateTime Waarde(const QDate& datum)
{
    return Sysutils::QDateToDateTime(datum);
}

QLineEdit* Edit(QWidget* parent, const char* naam)
{
    auto* edit = Named<QLineEdit>(S(naam), parent);
    return edit;
}

QCheckBox* Box(QWidget* parent, const char* naam, const char* caption)
{
    auto* box = Named<QCheckBox>(S(naam), S(caption), parent);
    return box;
}

// Narrows the lookup id to the int that the pupil's references use. Callers read -1 as no choice;
// 0 is a real row in the municipality list, so a test on a municipality has to be >= 0 and not >
// 0.
int LookupWaarde(const TQumoLookupEdit* lookup)
{
    return static_cast<int>(lookup->GetLookupID());
}

} // namespace

// The datasets must exist before Bouw, because Bouw hands the municipality, nationality and
// emergency phone lists to the lookup editors. FData adopts or creates the datasets and the page
// keeps plain pointers to them, so they must not be deleted here.
template <class B>
TInsLeerlingBase<B>::TInsLeerlingBase(bool nieuwDecreet, QWidget* parent)
    : B(parent), FNieuwDecreet(nieuwDecreet), FData(std::make_unique<TScreenData>(this))
{
    FGemeenten = FData->AdoptClientDataSet(std::make_unique<TQumoCachedClientDataSet>(S(cGemeenteProvider)));
    FGemeenten->SetName(S("CDSSelectGemeente"));
    FNationaliteiten =
        FData->AdoptClientDataSet(std::make_unique<TQumoCachedClientDataSet>(S(cNationaliteitProvider)));
    FNationaliteiten->SetName(S("CDSSelectNationaliteit"));
    CDSNOODTELEFOONBIJ = FData->AdoptClientDataSet(std::make_unique<TQumoParamClientDataset>(S(cNoodtelefoonType)));
    CDSNOODTELEFOONBIJ->SetName(S("CDSNOODTELEFOONBIJ"));
    CDSSelectDeelgemeente = FData->CreateClientDataSet(S(cDeelgemeenteProvider), S("CDSSelectDeelgemeente"));
    DSSelectDeelgemeente = FData->CreateDataSource(CDSSelectDeelgemeente);
    CDSAdres = FData->CreateClientDataSet(S(cAdresProvider), S("CDSAdres"));
    CDSGezin = FData->CreateClientDataSet(S(cGezinProvider), S("CDSGezin"));
    FEIDDlg = std::make_unique<TEIDCardDialog>(this);
    Bouw();
}

// Defined here and not in the header because the std::unique_ptr members need their complete types
// at the point of destruction, which the includes above supply.
template <class B>
TInsLeerlingBase<B>::~TInsLeerlingBase() = default;

// Creates the controls from top to bottom, then connects the handlers once all editors exist,
// since several handlers touch more than one editor. The base class depends on the template
// parameter, so its members need this-> or B:: to be found at all.
template <class B>
void TInsLeerlingBase<B>::Bouw()
{
    QWidget* inhoud = this->Inhoud;
    auto* layout = new QVBoxLayout(inhoud);
    const auto groep = [inhoud, layout](const char* naam, const char* titel) {
        auto* box = Named<QGroupBox>(S(naam), S(titel), inhoud);
        layout->addWidget(box);
        return box;
    };
    const auto vet = [](QWidget* widget) {
        QFont font = widget->font();
        font.setBold(true);
        widget->setFont(font);
    };

    // The import sources
    auto* bronnen = new QHBoxLayout;
    // Makes one import button and adds it to the row. The clicks are connected further down,
    // because each button has its own handler.
    const auto bron = [inhoud, bronnen](const char* naam, const char* tekst, const char* hint) {
        auto* knop = Named<QToolButton>(S(naam), inhoud);
        knop->setText(S(tekst));
        knop->setToolTip(S(hint));
        bronnen->addWidget(knop);
        return knop;
    };
    SBReadMail = bron("SBReadMail", "E-mail", "Inschrijving uit een e-mail inlezen");
    SBCardReader = bron("SBCardReader", "eID", "Identiteitskaart inlezen");
    SBBroerZus = bron("SBBroerZus", "Broer/zus", "Broer/zus opzoeken");
    bronnen->addStretch(1);
    layout->addLayout(bronnen);
    QObject::connect(SBReadMail, &QToolButton::clicked, this, TQumoForm::Guarded([this] { SBReadMailClick(); }));
    QObject::connect(SBCardReader, &QToolButton::clicked, this, TQumoForm::Guarded([this] { SBCardReaderClick(); }));
    QObject::connect(SBBroerZus, &QToolButton::clicked, this, TQumoForm::Guarded([this] { SBBroerZusClick(); }));

    // Personalia
    GBPersonalia = groep("GBPersonalia", "Personalia");
    auto* personalia = new QFormLayout(GBPersonalia);
    EGeboortedatum = Basescreens::DateBox(GBPersonalia, S("EGeboortedatum"));
    CBGebdatOngekend = Box(GBPersonalia, "CBGebdatOngekend", "Geboortedatum ongekend");
    auto* geboorte = new QHBoxLayout;
    geboorte->addWidget(EGeboortedatum);
    geboorte->addWidget(CBGebdatOngekend);
    ELLeeftijd = new QLabel(GBPersonalia);
    ELLeeftijd->setObjectName(S("ELLeeftijd"));
    geboorte->addWidget(ELLeeftijd, 1);
    auto* geboorteLabel = Buddylabel::Label(S("&Geboortedatum"), EGeboortedatum, GBPersonalia);
    vet(geboorteLabel);
    personalia->addRow(geboorteLabel, geboorte);
    ERijksregisterNr = Edit(GBPersonalia, "ERijksregisterNr");
    CBRRgeweigerd = Box(GBPersonalia, "CBRRgeweigerd", "Leerling weigert RR mee te delen");
    auto* rr = new QHBoxLayout;
    rr->addWidget(ERijksregisterNr);
    rr->addWidget(CBRRgeweigerd);
    personalia->addRow(S("Rijksregistern&ummer"), rr);
    // The button triggers the action and the action runs Identificeer, so a click and a direct
    // trigger of ASearch take the same path.
    ASearch = new QAction(S("&Zoeken met deze gegevens"), this);
    ASearch->setObjectName(S("ASearch"));
    BSearch = new QPushButton(ASearch->text(), GBPersonalia);
    BSearch->setObjectName(S("BSearch"));
    // Enter starts the search as long as no pupil is identified. LoadData, Identificeer and
    // SetNextDefault move this default away afterwards.
    BSearch->setDefault(true);
    QObject::connect(BSearch, &QPushButton::clicked, ASearch, &QAction::trigger);
    QObject::connect(ASearch, &QAction::triggered, this, TQumoForm::Guarded([this] { Identificeer(); }));
    personalia->addRow(QString(), BSearch);

    // Contactgegevens
    GBContact = groep("GBContact", "Contactgegevens");
    auto* contact = new QFormLayout(GBContact);
    ENaam = Edit(GBContact, "ENaam");
    EVoornaam = Edit(GBContact, "EVoornaam");
    ERoepnaam = Edit(GBContact, "ERoepnaam");
    auto* naamLabel = Buddylabel::Label(S("&Naam"), ENaam, GBContact);
    vet(naamLabel);
    contact->addRow(naamLabel, ENaam);
    auto* voornaamLabel = Buddylabel::Label(S("Voorn&aam"), EVoornaam, GBContact);
    vet(voornaamLabel);
    contact->addRow(voornaamLabel, EVoornaam);
    contact->addRow(S("Roepnaam"), ERoepnaam);
    CBGeslacht = Named<QComboBox>(S("CBGeslacht"), GBContact);
    // The order is a contract: index 0 is man and 1 is woman in HintGebDatumGeslacht, ZetGeslacht,
    // ReadEmail and CopyEID. The first letters count as well, since GeslachtLetter and
    // FrameToLeerling take M or V from the caption, so a reworded or translated caption would
    // change the stored value.
    CBGeslacht->addItems({S("Man"), S("Vrouw")});
    CBGeslacht->setCurrentIndex(-1);
    contact->addRow(S("Gesla&cht"), CBGeslacht);
    EStraat = Edit(GBContact, "EStraat");
    ENr = Edit(GBContact, "ENr");
    EBus = Edit(GBContact, "EBus");
    auto* adres = new QHBoxLayout;
    adres->addWidget(EStraat, 3);
    adres->addWidget(new QLabel(S("Nr"), GBContact));
    adres->addWidget(ENr, 1);
    adres->addWidget(new QLabel(S("B&us"), GBContact));
    adres->addWidget(EBus, 1);
    contact->addRow(S("St&raat"), adres);
    // The postcode and the municipality editor look into the same list with the same key, GM_ID,
    // and differ just in the column shown. That is why ChangeID can copy the id of one straight
    // into the other.
    SCAdresPostCode = Schermdelen::Keuze(GBContact, "SCAdresPostCode", FGemeenten, "GM_ID", "GM_POSTNUMMER");
    SCAdresGemeente =
        Schermdelen::Keuze(GBContact, "SCAdresGemeente", FGemeenten, "GM_ID", "GM_DEELGEMEENTE");
    auto* gemeente = new QHBoxLayout;
    gemeente->addWidget(SCAdresPostCode, 1);
    gemeente->addWidget(new QLabel(S("Gemeen&te"), GBContact));
    gemeente->addWidget(SCAdresGemeente, 3);
    contact->addRow(S("&Postcode"), gemeente);
    ETelefoon = Edit(GBContact, "ETelefoon");
    EGSM = Edit(GBContact, "EGSM");
    EEmail = Edit(GBContact, "EEmail");
    contact->addRow(S("Thuistele&foon"), ETelefoon);
    contact->addRow(S("G&SM"), EGSM);
    contact->addRow(S("Ema&il"), EEmail);
    ENOODTELEFOON = Edit(GBContact, "ENOODTELEFOON");
    SCNoodtelefoonBij =
        Schermdelen::Keuze(GBContact, "SCNoodtelefoonBij", CDSNOODTELEFOONBIJ, "P_ID", "P_CODE");
    LNOODTELEFOONBIJ = new QLabel(GBContact);
    LNOODTELEFOONBIJ->setObjectName(S("LNOODTELEFOONBIJ"));
    auto* nood = new QHBoxLayout;
    nood->addWidget(ENOODTELEFOON, 2);
    nood->addWidget(new QLabel(S("Bij"), GBContact));
    nood->addWidget(SCNoodtelefoonBij, 1);
    nood->addWidget(LNOODTELEFOONBIJ, 2);
    contact->addRow(S("Nood&telefoon"), nood);

    // Andere
    GBAndere = groep("GBAndere", "Andere");
    auto* andere = new QFormLayout(GBAndere);
    // The birthplace pair is built like the address pair but has its own guard, FIgnoreGBID, so a
    // change in one pair does not block the other.
    SCGebPostcode = Schermdelen::Keuze(GBAndere, "SCGebPostcode", FGemeenten, "GM_ID", "GM_POSTNUMMER");
    SCGebGemeente = Schermdelen::Keuze(GBAndere, "SCGebGemeente", FGemeenten, "GM_ID", "GM_DEELGEMEENTE");
    auto* gebplaats = new QHBoxLayout;
    gebplaats->addWidget(SCGebPostcode, 1);
    auto* gebGemeenteLabel = new QLabel(S("Ge&meente"), GBAndere);
    vet(gebGemeenteLabel);
    gebplaats->addWidget(gebGemeenteLabel);
    gebplaats->addWidget(SCGebGemeente, 3);
    auto* gebLabel = new QLabel(S("Gebo&ortegemeente"), GBAndere);
    vet(gebLabel);
    andere->addRow(gebLabel, gebplaats);
    LENationaliteit =
        Schermdelen::Keuze(GBAndere, "LENationaliteit", FNationaliteiten, "NA_ID", "NA_NISCODE");
    LNationaliteit = new QLabel(GBAndere);
    LNationaliteit->setObjectName(S("LNationaliteit"));
    auto* nat = new QHBoxLayout;
    nat->addWidget(LENationaliteit, 1);
    nat->addWidget(LNationaliteit, 3);
    auto* natLabel = new QLabel(S("Nationa&liteit"), GBAndere);
    vet(natLabel);
    andere->addRow(natLabel, nat);
    EBanknummer = Edit(GBAndere, "EBanknummer");
    SBBBAN = new QToolButton(GBAndere);
    SBBBAN->setObjectName(S("SBBBAN"));
    SBBBAN->setText(S("BBAN"));
    EBIC = Edit(GBAndere, "EBIC");
    SBSelectBIC = new QToolButton(GBAndere);
    SBSelectBIC->setObjectName(S("SBSelectBIC"));
    SBSelectBIC->setText(S("..."));
    auto* bank = new QHBoxLayout;
    bank->addWidget(EBanknummer, 3);
    bank->addWidget(SBBBAN);
    bank->addWidget(new QLabel(S("BIC"), GBAndere));
    bank->addWidget(EBIC, 1);
    bank->addWidget(SBSelectBIC);
    andere->addRow(S("Bankrekening (IBAN)"), bank);
    ENummerplaat = Edit(GBAndere, "ENummerplaat");
    CBCarpool = Box(GBAndere, "CBCarpool", "Carpooling");
    auto* plaat = new QHBoxLayout;
    plaat->addWidget(ENummerplaat);
    plaat->addWidget(CBCarpool);
    andere->addRow(S("Nummerplaat"), plaat);
    ENaamVader = Edit(GBAndere, "ENaamVader");
    EVoornaamVader = Edit(GBAndere, "EVoornaamVader");
    EGSMVader = Edit(GBAndere, "EGSMVader");
    EEmailVader = Edit(GBAndere, "EEmailVader");
    ENaamMoeder = Edit(GBAndere, "ENaamMoeder");
    EVoornaamMoeder = Edit(GBAndere, "EVoornaamMoeder");
    EGSMMoeder = Edit(GBAndere, "EGSMMoeder");
    EEmailMoeder = Edit(GBAndere, "EEmailMoeder");
    for (const auto& [titel, naam, voornaam, gsm, mail] :
         {std::tuple{"Vader", ENaamVader, EVoornaamVader, EGSMVader, EEmailVader},
          std::tuple{"Moeder", ENaamMoeder, EVoornaamMoeder, EGSMMoeder, EEmailMoeder}}) {
        auto* rij = new QHBoxLayout;
        for (QLineEdit* e : {naam, voornaam, gsm, mail})
            rij->addWidget(e);
        andere->addRow(S(titel), rij);
    }
    CBGSMLeerlingSelect = Box(GBAndere, "CBGSMLeerlingSelect", "Leerling");
    CBGSMVaderSelect = Box(GBAndere, "CBGSMVaderSelect", "Vader");
    CBGSMMoederSelect = Box(GBAndere, "CBGSMMoederSelect", "Moeder");
    CBGSMNoodTelefoonSelect = Box(GBAndere, "CBGSMNoodTelefoonSelect", "Noodtelefoon");
    auto* sms = new QHBoxLayout;
    for (QCheckBox* box : {CBGSMLeerlingSelect, CBGSMVaderSelect, CBGSMMoederSelect, CBGSMNoodTelefoonSelect})
        sms->addWidget(box);
    andere->addRow(S("SMS sturen naar"), sms);
    CBEmailNaarLeerling = Box(GBAndere, "CBEmailNaarLeerling", "Leerling");
    CBEmailNaarVader = Box(GBAndere, "CBEmailNaarVader", "Vader");
    CBEmailNaarMoeder = Box(GBAndere, "CBEmailNaarMoeder", "Moeder");
    auto* mails = new QHBoxLayout;
    for (QCheckBox* box : {CBEmailNaarLeerling, CBEmailNaarVader, CBEmailNaarMoeder})
        mails->addWidget(box);
    andere->addRow(S("Email sturen naar"), mails);

    // Inschrijving
    GBInschrijving = groep("GBInschrijving", "Inschrijving");
    auto* inschrijving = new QFormLayout(GBInschrijving);
    // Both decrees share one editor member; just its object name differs. Code that finds the
    // widget by name must use the name that goes with the page's decree.
    EInschrijfDatum = Basescreens::DateBox(GBInschrijving, S(FNieuwDecreet ? "EInschrijfDatum" : "EDatum"));
    inschrijving->addRow(S("Inschrijvingsdatum"), EInschrijfDatum);
    EInstelling = new TQumoLookupEdit(GBInschrijving);
    EInstelling->setObjectName(S("EInstelling"));
    // The list is the wizard's institution list (InitInstellingLookup).
    EInstelling->SetLookupDataSet(nullptr, S("IS_ID"), S("IS_CODE"));
    inschrijving->addRow(S("&Instelling"), EInstelling);
    layout->addStretch(1);

    // --- the handlers
    QObject::connect(ERijksregisterNr, &QLineEdit::textChanged, this, [this] { RRGewijzigd(); });
    // Handlers that check input or open a dialog are wrapped in TQumoForm::Guarded, because they
    // can raise an error. The plain connections around them keep fields in step with each other.
    QObject::connect(ERijksregisterNr, &QLineEdit::editingFinished, this,
                     TQumoForm::Guarded([this] { RRVerlaten(); }));
    QObject::connect(CBRRgeweigerd, &QCheckBox::toggled, this, [this] { GeweigerdGewijzigd(); });
    QObject::connect(EGeboortedatum, &QLineEdit::textChanged, this, [this] { GebDatumGewijzigd(); });
    // Leaving the date checks it against a number of exactly 11 characters. With a shorter or
    // longer text, or without a valid date, there is nothing to compare yet and the check waits
    // for CheckData.
    QObject::connect(EGeboortedatum, &QLineEdit::editingFinished, this, TQumoForm::Guarded([this] {
                         if (ERijksregisterNr->text().size() == 11 && EGeboortedatum->Date().isValid())
                             CheckRijksregNr();
                     }));
    QObject::connect(CBGebdatOngekend, &QCheckBox::toggled, this, [this] { OngekendGewijzigd(); });
    // The age depends on both dates, so a change of the enrolment date recomputes it just as a
    // change of the birth date does through GebDatumGewijzigd.
    QObject::connect(EInschrijfDatum, &QLineEdit::textChanged, this, [this] { BewaarLeeftijd(); });
    SCAdresPostCode->OnChange = [this] { ChangeID(FIgnoreAdresID, SCAdresPostCode, SCAdresGemeente); };
    SCAdresGemeente->OnChange = [this] { ChangeID(FIgnoreAdresID, SCAdresGemeente, SCAdresPostCode); };
    SCGebPostcode->OnChange = [this] { ChangeID(FIgnoreGBID, SCGebPostcode, SCGebGemeente); };
    SCGebGemeente->OnChange = [this] { ChangeID(FIgnoreGBID, SCGebGemeente, SCGebPostcode); };
    // Shows the description of the chosen nationality, or nothing without a choice or a matching
    // row. The label is more than display: FrameToLeerling stores its text as the description of
    // the reference, so it must follow each change of the id.
    LENationaliteit->OnChange = [this] {
        TDataSet* lijst = LENationaliteit->LookupDataSet();
        LNationaliteit->setText(lijst && LENationaliteit->GetLookupID() >= 0
                                        && lijst->Locate(S("NA_ID"), LENationaliteit->GetLookupID())
                                    ? lijst->FieldByName(S("NA_OMSCHRIJVING"))->AsString()
                                    : QString());
    };
    // Works as for the nationality: LNOODTELEFOONBIJ is read back by FrameToLeerling as the
    // description of the emergency phone reference.
    SCNoodtelefoonBij->OnChange = [this] {
        TDataSet* lijst = SCNoodtelefoonBij->LookupDataSet();
        LNOODTELEFOONBIJ->setText(lijst && SCNoodtelefoonBij->GetLookupID() >= 0
                                          && lijst->Locate(S("P_ID"), SCNoodtelefoonBij->GetLookupID())
                                      ? lijst->FieldByName(S("P_OMSCHRIJVING"))->AsString()
                                      : QString());
    };
    // Ticks the box when the secretary leaves a filled editor and unticks it for an empty or blank
    // one. Qt emits editingFinished on user editing and not on setText, so loading a pupil keeps
    // the choices stored in the flags.
    const auto vinkGevuld = [this](QLineEdit* edit, QCheckBox* box) {
        QObject::connect(edit, &QLineEdit::editingFinished, this,
                         [edit, box] { box->setChecked(!edit->text().trimmed().isEmpty()); });
    };
    vinkGevuld(EGSM, CBGSMLeerlingSelect);
    vinkGevuld(EGSMMoeder, CBGSMMoederSelect);
    for (QLineEdit* e : {EGSMVader, ENaamVader, EVoornaamVader, ENaamMoeder, EVoornaamMoeder})
        QObject::connect(e, &QLineEdit::editingFinished, this,
                         [this] { CBGSMVaderSelect->setChecked(!EGSMVader->text().trimmed().isEmpty()); });
    // The address is checked before the box is touched: a refused e-mail raises an error and
    // leaves the tick as it was.
    QObject::connect(EEmail, &QLineEdit::editingFinished, this, TQumoForm::Guarded([this] {
                         const QString fout = TQumoEmail::CheckEmail(EEmail->text());
                         if (!fout.isEmpty())
                             Qumoutils::RaiseClientError(fout);
                         CBEmailNaarLeerling->setChecked(!EEmail->text().trimmed().isEmpty());
                     }));
    vinkGevuld(EEmailVader, CBEmailNaarVader);
    vinkGevuld(EEmailMoeder, CBEmailNaarMoeder);
    // An empty result means that no IBAN came out of the number; the typed text then stays in
    // place.
    QObject::connect(SBBBAN, &QToolButton::clicked, this, TQumoForm::Guarded([this] {
                         const QString iban = GetIBANFromBBAN(EBanknummer->text());
                         if (!iban.isEmpty())
                             EBanknummer->setText(iban);
                     }));
    // The dialog opens on the BIC already present and changes the editor on OK alone, so
    // cancelling keeps the old value.
    QObject::connect(SBSelectBIC, &QToolButton::clicked, this, TQumoForm::Guarded([this] {
                         TSelectBICForm dialoog(this);
                         dialoog.SetQumoAdmin(this->FDataModule);
                         dialoog.SetBIC(EBIC->text());
                         if (dialoog.ShowModal() == mrOk)
                             EBIC->setText(dialoog.GetBIC());
                     }));
    // The page starts with just the identification, the import buttons and the enrolment group.
    // This runs after FEIDDlg is made, since EnableExtraData may consult it.
    EnableExtraData(false);
}

// --- the page base's operations

template <class B>
void TInsLeerlingBase<B>::InitFrame()
{
    FDoeControleRR = true;
    FGetGebDatGeslachtUitRR = true;
    InitDefaults();
    FReturning = false;
    BepaalDatum();
}

// Runs after the base has reset its own state, because SetDefaults looks at FCurrentLeerling to
// tell a new pupil from an existing one.
template <class B>
void TInsLeerlingBase<B>::ResetData()
{
    B::ResetData();
    FReturning = false;
    // A new pupil starts unchanged.
    FChanged = false;
    FIDentified = false;
    SetDefaults();
}

// Fills the page from the pupil and then decides how much of it counts. A pupil with an id above
// 0, or one to which the secretary returns, is identified; for another the identification fields
// are emptied again.
template <class B>
void TInsLeerlingBase<B>::LoadData()
{
    B::LoadData();
    TDKOLeerling* leerling = this->FCurrentLeerling;
    if (!leerling)
        return;
    FIDentified = leerling->ID() > 0 || FReturning;
    LeerlingToFrame(true);
    if (FIDentified) {
        ERijksregisterNr->setText(leerling->RijksregisterNr());
        EGeboortedatum->SetDate(Datum(leerling->GeboorteDatum()));
        CBGebdatOngekend->setChecked(leerling->GeboorteDatumOngekend());
    } else {
        // The birth date is cleared before the unknown box is ticked, so OngekendGewijzigd finds
        // no date to move to 1 January.
        EGeboortedatum->SetDate(QDate());
        ERijksregisterNr->clear();
        CBGebdatOngekend->setChecked(true);
        // Clearing an editor that is already empty emits no textChanged, so RRGewijzigd cannot be
        // relied on to tick the refusal here.
        CBRRgeweigerd->setChecked(true);
    }
    EnableExtraData(FIDentified);
    BSearch->setDefault(!FIDentified);
    // With the birth date editor disabled the focus is left where it is.
    if (EGeboortedatum->isEnabled())
        ERijksregisterNr->setFocus();
}

// Runs the base's checks first, then the enrolment date, then the national number. An error raised
// by one of them ends the method, so the later checks do not run and the secretary gets one
// message at a time.
template <class B>
void TInsLeerlingBase<B>::CheckData()
{
    B::CheckData();
    CheckInschrijvingsDatum();
    CheckRijksregNr();
}

template <class B>
void TInsLeerlingBase<B>::SaveData()
{
    FrameToLeerling(true);
}

template <class B>
void TInsLeerlingBase<B>::ReloadFromServer()
{
    B::Reload(FGemeenten);
    B::Reload(FNationaliteiten);
}

// Next needs an identified pupil, an address, a birthplace, a valid enrolment date and a
// nationality. Birthplace id 0, which SetDefaults proposes, is enough, while nationality id 0 is
// not: the first test is >= 0, the second > 0. One filled birthplace editor suffices, since the
// two normally carry the same id.
template <class B>
bool TInsLeerlingBase<B>::GetNextOK()
{
    return FIDentified && AdresOk() && (LookupWaarde(SCGebPostcode) >= 0 || LookupWaarde(SCGebGemeente) >= 0)
           && EInschrijfDatum->Date().isValid() && LookupWaarde(LENationaliteit) > 0;
}

template <class B>
bool TInsLeerlingBase<B>::GetPreviousOK()
{
    return false;
}

template <class B>
void TInsLeerlingBase<B>::GetNextCaption(QString& text)
{
    text = S("Volgende");
}

// Decides when Enter may mean Next. It repeats part of GetNextOK, without the birthplace and the
// enrolment date, so it does not replace that test.
template <class B>
bool TInsLeerlingBase<B>::GetNextDefault()
{
    return FIDentified && !EStraat->text().trimmed().isEmpty() && AdresOk() && LookupWaarde(LENationaliteit) > 0;
}

// Keeps the two default buttons apart: Search gets the default when Next gives it up and nobody is
// identified yet. With value false and FIDentified true neither of them takes it here.
template <class B>
void TInsLeerlingBase<B>::SetNextDefault(bool value)
{
    B::SetNextDefault(value);
    BSearch->setDefault(!value && !FIDentified);
}

// --- the role

template <class B>
QDate TInsLeerlingBase<B>::InschrijfDatum() const
{
    return EInschrijfDatum->Date();
}

template <class B>
void TInsLeerlingBase<B>::SetInschrijfDatum(const QDate& datum)
{
    EInschrijfDatum->SetDate(datum);
}

// Remembers the proposed start and recomputes the enrolment date from it, which overwrites a date
// typed before. SetInschrijfDatum sets the editor directly and leaves FStartDatum alone.
template <class B>
void TInsLeerlingBase<B>::SetStartDatum(const QDate& datum)
{
    FStartDatum = datum;
    BepaalDatum();
}

template <class B>
int TInsLeerlingBase<B>::GekozenInstelling() const
{
    return LookupWaarde(EInstelling);
}

template <class B>
void TInsLeerlingBase<B>::SetStartInstelling(int instelling)
{
    EInstelling->SetLookupID(instelling);
}

// Without an enrolment there is nothing to compare with, so the answer is true and the caller
// treats the institution as new.
template <class B>
bool TInsLeerlingBase<B>::GetChangedInstelling() const
{
    return !this->FInschrijving || LookupWaarde(EInstelling) != this->FInschrijving->Instelling()->ID();
}

template <class B>
bool TInsLeerlingBase<B>::RRGeweigerd() const
{
    return CBRRgeweigerd->isChecked();
}

// Bouw leaves EInstelling without a list. This call supplies it from the master source.
template <class B>
void TInsLeerlingBase<B>::InitInstellingLookup(TDataSource* master)
{
    Adminprefs::InitInstellingLookup(EInstelling, master);
}

template <class B>
TQumoClientDataSet* TInsLeerlingBase<B>::CDSSelectGemeente() const
{
    return FGemeenten;
}

// --- identification

template <class B>
void TInsLeerlingBase<B>::Identificeer()
{
    Dkoiwleerlingregels::CheckIdentificatie(EGeboortedatum->Date(), CBGebdatOngekend->isChecked(),
                                            ERijksregisterNr->text(), CBRRgeweigerd->isChecked());
    FIDentified = IdentifyStudent();
    EnableExtraData(FIDentified);
    BSearch->setDefault(!FIDentified);
    if (FIDentified)
        ENaam->setFocus();
    else
        ERijksregisterNr->setFocus();
}

// Writes the identification fields into the pupil first, because SearchLeerling works on that
// object and not on the editors. When a pupil is found the whole page is refilled from it. Any
// other result except a cancel also counts as identified, and then the typed values stay on the
// page as those of a new pupil.
template <class B>
bool TInsLeerlingBase<B>::IdentifyStudent()
{
    FrameToLeerling(false);
    const TSearchLeerlingResult result = this->SearchLeerling(this->FCurrentLeerling);
    if (result == TSearchLeerlingResult::scFound)
        LeerlingToFrame(true);
    return result != TSearchLeerlingResult::scCancelled;
}

template <class B>
void TInsLeerlingBase<B>::EnableExtraData(bool value)
{
    // Taken before the groups change, so the card's address is copied just at the step from hidden
    // to shown. Without it a second identification would write the card over an address corrected
    // by hand. isHidden looks at the group's own state, which also holds while the page itself is
    // not on screen.
    const bool getoond = !GBContact->isHidden();
    GBContact->setVisible(value);
    GBAndere->setVisible(value);
    // A card read before the identification gives its address now.
    if (value && !getoond && FEIDDlg && FEIDDlg->GetHaveAddress())
        CopyEIDAddress(FEIDDlg->GETEIDAddress());
}

// --- national number and birth date

template <class B>
void TInsLeerlingBase<B>::RRGewijzigd()
{
    if (FChangingRR)
        return;
    FChangingRR = true;
    CBRRgeweigerd->setChecked(ERijksregisterNr->text().isEmpty());
    FChangingRR = false;
}

// Ticking the refusal clears the number. For example, with a number filled in, the tick raises
// FChangingRR, clear() emits textChanged and RRGewijzigd returns at once. Unticking changes
// nothing, so the secretary can go on to type a number.
template <class B>
void TInsLeerlingBase<B>::GeweigerdGewijzigd()
{
    if (FChangingRR)
        return;
    FChangingRR = true;
    if (CBRRgeweigerd->isChecked())
        ERijksregisterNr->clear();
    FChangingRR = false;
}

template <class B>
void TInsLeerlingBase<B>::RRVerlaten()
{
    if (ERijksregisterNr->text().trimmed().isEmpty())
        return;
    // A malformed number puts the focus back in the editor and is thrown on, so the guarded
    // handler still gets the error. The birth date and sex are not derived from it in that case.
    try {
        Dkoiwleerlingregels::CheckRRVorm(ERijksregisterNr->text());
    } catch (...) {
        ERijksregisterNr->setFocus();
        throw;
    }
    HintGebDatumGeslacht();
}

// Takes birth date, unknown flag and sex from the national number. A refused number, a
// switched-off FGetGebDatGeslachtUitRR or an invalid hint leaves the fields as they are.
template <class B>
void TInsLeerlingBase<B>::HintGebDatumGeslacht()
{
    if (CBRRgeweigerd->isChecked() || !FGetGebDatGeslachtUitRR)
        return;
    const Dkoiwleerlingregels::TRRHint hint = Dkoiwleerlingregels::HintUitRR(ERijksregisterNr->text());
    if (!hint.Geldig)
        return;
    // The guard lets the date and the flag from the number land together. Without it the new date
    // could untick the box, and ticking the box could move the date to 1 January. The age is still
    // recomputed, because GebDatumGewijzigd calls BewaarLeeftijd outside the guarded part.
    FCheckingGebDatum = true;
    EGeboortedatum->SetDate(hint.GeboorteDatum);
    CBGebdatOngekend->setChecked(hint.Ongekend);
    FCheckingGebDatum = false;
    // Man and woman are the choice's items; a bis number without sex
    // leaves the choice free.
    if (hint.Geslacht == 0 || hint.Geslacht == 1) {
        // The sex follows from the number, so the choice is locked to keep it from contradicting
        // that number.
        CBGeslacht->setCurrentIndex(hint.Geslacht);
        CBGeslacht->setEnabled(false);
    } else {
        CBGeslacht->setEnabled(true);
    }
}

template <class B>
void TInsLeerlingBase<B>::GebDatumGewijzigd()
{
    const QDate datum = EGeboortedatum->Date();
    // A full date typed while the box says unknown settles the question: 15 March unticks the box,
    // 1 January leaves it ticked, because that day stands for an unknown date. An incomplete date
    // is not valid and changes nothing while typing.
    if (CBGebdatOngekend->isChecked() && datum.isValid() && !FCheckingGebDatum) {
        FCheckingGebDatum = true;
        CBGebdatOngekend->setChecked(datum.day() == 1 && datum.month() == 1);
        FCheckingGebDatum = false;
    }
    BewaarLeeftijd();
}

// Ticking unknown replaces a valid date that is not 1 January by the one EenJanuari gives. Without
// a date there is nothing to replace, and unticking leaves the date alone.
template <class B>
void TInsLeerlingBase<B>::OngekendGewijzigd()
{
    if (FCheckingGebDatum || !CBGebdatOngekend->isChecked())
        return;
    const QDate datum = EGeboortedatum->Date();
    if (datum.isValid() && !(datum.day() == 1 && datum.month() == 1)) {
        // The guard keeps GebDatumGewijzigd from judging the box again while its own tick is still
        // being handled.
        FCheckingGebDatum = true;
        EGeboortedatum->SetDate(Dkoiwleerlingregels::EenJanuari(datum));
        FCheckingGebDatum = false;
    }
}

template <class B>
void TInsLeerlingBase<B>::CheckInschrijvingsDatum()
{
    Dkoiwleerlingregels::CheckInschrijvingsDatum(EInschrijfDatum->Date(), FNieuwDecreet);
}

// Compares the number with the birth date, the sex and the unknown flag as the page shows them
// now. FDoeControleRR switches the comparison off as a whole; InitFrame turns it on.
template <class B>
void TInsLeerlingBase<B>::CheckRijksregNr()
{
    if (!FDoeControleRR)
        return;
    Dkoiwleerlingregels::CheckRijksregNr(ERijksregisterNr->text(), EGeboortedatum->Date(), GeslachtLetter(),
                                         CBGebdatOngekend->isChecked());
}

// Gives M for Man, V for Vrouw and an empty string without a choice, so the number check can tell
// a missing sex from a chosen one.
template <class B>
QString TInsLeerlingBase<B>::GeslachtLetter() const
{
    return CBGeslacht->currentIndex() < 0 ? QString() : CBGeslacht->currentText().left(1);
}

// Any letter other than M or V clears the choice, where FrameToLeerling turns a cleared choice
// into M on saving.
template <class B>
void TInsLeerlingBase<B>::ZetGeslacht(QChar geslacht)
{
    CBGeslacht->setCurrentIndex(geslacht == QLatin1Char('M') ? 0 : geslacht == QLatin1Char('V') ? 1 : -1);
}

// --- municipalities and references

template <class B>
void TInsLeerlingBase<B>::ChangeID(bool& guard, TQumoLookupEdit* bron, TQumoLookupEdit* doel)
{
    if (guard)
        return;
    guard = true;
    doel->SetLookupID(bron->GetLookupID());
    guard = false;
}

template <class B>
void TInsLeerlingBase<B>::LookupGemeenteData(int id, QString& postnummer, QString& deelgemeente)
{
    if (!FGemeenten->Active())
        FGemeenten->Open();
    // An unknown id falls back on row 0 and takes that row's texts. The cache is refreshed once
    // when neither row is present, and a second miss is an error, since the fields below must be
    // read from a located row.
    bool gevonden = FGemeenten->Locate(S("GM_ID"), id) || FGemeenten->Locate(S("GM_ID"), 0);
    if (!gevonden) {
        FGemeenten->RefreshCache();
        gevonden = FGemeenten->Locate(S("GM_ID"), id) || FGemeenten->Locate(S("GM_ID"), 0);
    }
    if (!gevonden)
        Qumoutils::RaiseClientError(S("Kon de gemeente met ID %d of 0 niet vinden"), {id});
    postnummer = FGemeenten->FieldByName(S("GM_POSTNUMMER"))->AsString();
    deelgemeente = FGemeenten->FieldByName(S("GM_DEELGEMEENTE"))->AsString();
}

// Fills a reference from a bare id. An id of -1 skips the lookup and leaves code and description
// empty, so no texts of an earlier municipality remain. The requested id is stored even when the
// texts came from row 0.
template <class B>
void TInsLeerlingBase<B>::CompleteGemeenteData(int id, TReference& reference)
{
    QString postnummer;
    QString deelgemeente;
    if (id != -1)
        LookupGemeenteData(id, postnummer, deelgemeente);
    reference.SetID(id);
    reference.SetCode(postnummer);
    reference.SetDescription(deelgemeente);
}

namespace {

// A reference with a code and no id takes the id and description of the
// row with that code.
void VulOpCode(TDataSet& lijst, TReference& reference, const char* idVeld, const char* codeVeld,
               const char* omschrijvingVeld)
{
    // An id that is already known wins over the code, so calling this again does no harm. Without
    // a code there is nothing to search for.
    if (reference.ID() != -1 || reference.Code().isEmpty())
        return;
    if (!lijst.Active())
        lijst.Open();
    // No match leaves the reference with its code and without an id. When several rows share the
    // code, as part-municipalities with one postcode can, the row that Locate reaches first is
    // taken.
    if (lijst.Locate(S(codeVeld), reference.Code(), TLocateOptions(loCaseInsensitive))) {
        reference.SetID(lijst.FieldByName(S(idVeld))->AsInteger());
        reference.SetDescription(lijst.FieldByName(S(omschrijvingVeld))->AsString());
    }
}

} // namespace

template <class B>
void TInsLeerlingBase<B>::CheckGemeente(TReference& reference)
{
    VulOpCode(*FGemeenten, reference, "GM_ID", "GM_POSTNUMMER", "GM_DEELGEMEENTE");
}

template <class B>
void TInsLeerlingBase<B>::CheckNationaliteit(TReference& reference)
{
    VulOpCode(*FNationaliteiten, reference, "NA_ID", "NA_NISCODE", "NA_OMSCHRIJVING");
}

template <class B>
void TInsLeerlingBase<B>::CheckNoodTelefoonBij(TReference& reference)
{
    VulOpCode(*CDSNOODTELEFOONBIJ, reference, "P_ID", "P_CODE", "P_OMSCHRIJVING");
}

// Both address editors need a text and an id. A municipality from a mail that the list does not
// know shows its text with id -1, so Next stays blocked until the secretary picks a real one.
template <class B>
bool TInsLeerlingBase<B>::AdresOk() const
{
    const bool gemeente = !SCAdresPostCode->Text().isEmpty() && SCAdresPostCode->GetLookupID() >= 0
                          && !SCAdresGemeente->Text().isEmpty() && SCAdresGemeente->GetLookupID() >= 0;
    return Dkoiwleerlingregels::AdresOk(!EStraat->text().trimmed().isEmpty(), gemeente);
}

template <class B>
void TInsLeerlingBase<B>::BepaalDatum()
{
    EInschrijfDatum->SetDate(Dkoiwleerlingregels::BepaalDatum(FStartDatum, Adminprefs::WerkDatum().date()));
}

// Shows the age at the enrolment date, and under the new decree also stores it in the pupil. If
// one of the dates is invalid the label is cleared and the pupil's age is left alone.
template <class B>
void TInsLeerlingBase<B>::BewaarLeeftijd()
{
    const QDate geboorte = EGeboortedatum->Date();
    const QDate inschrijving = EInschrijfDatum->Date();
    if (!geboorte.isValid() || !inschrijving.isValid()) {
        ELLeeftijd->clear();
        return;
    }
    if (FNieuwDecreet && this->FCurrentLeerling)
        this->FCurrentLeerling->SetLeeftijd(Dkoiwleerlingregels::Leeftijd(geboorte, inschrijving));
    ELLeeftijd->setText(Dkoiwleerlingregels::LeeftijdTekst(geboorte, inschrijving, FNieuwDecreet));
}

// Looks the default up once and keeps the id. If the row is missing FDefNatID stays unset, so a
// later InitFrame tries again.
template <class B>
void TInsLeerlingBase<B>::InitDefaults()
{
    if (FDefNatID > 0)
        return;
    if (!FNationaliteiten->Active())
        FNationaliteiten->Open();
    if (FNationaliteiten->Locate(S("NA_NISCODE"), S(cBelg)))
        FDefNatID = FNationaliteiten->FieldByName(S("NA_ID"))->AsInteger();
}

// An existing pupil keeps its own values. A new one gets the default nationality and municipality
// 0 as birthplace, which already satisfies the birthplace test of GetNextOK.
template <class B>
void TInsLeerlingBase<B>::SetDefaults()
{
    const TDKOLeerling* leerling = this->FCurrentLeerling;
    EnableExtraData(leerling && leerling->ID() > 0);
    if (leerling && leerling->ID() > 0)
        return;
    if (FDefNatID > 0)
        LENationaliteit->SetLookupID(FDefNatID);
    if (!FGemeenten->Active())
        FGemeenten->Open();
    SCGebPostcode->SetLookupID(0);
    SCGebGemeente->SetLookupID(0);
}

// --- page and pupil

template <class B>
int TInsLeerlingBase<B>::FlagBits(QCheckBox* box)
{
    return box->isChecked() ? 1 : 0;
}

// Writes the page into the pupil. With full false just the names, birth data and national number
// go over, which is what the search needs; with full true everything follows. Each value is
// compared before it is set, because after the setter the old one is gone and the change could no
// longer be seen.
template <class B>
void TInsLeerlingBase<B>::FrameToLeerling(bool full)
{
    TDKOLeerling* l = this->FCurrentLeerling;
    if (!l)
        return;
    // Once set, the flag stays set for this pupil until the commit.
    bool changed = FChanged;
    const auto vergelijk = [&changed](const QString& oud, const QString& nieuw) {
        if (oud != nieuw)
            changed = true;
    };
    const QDate geboorte = EGeboortedatum->Date();
    vergelijk(l->Naam(), ENaam->text());
    vergelijk(l->VoorNaam(), EVoornaam->text());
    if (Datum(l->GeboorteDatum()) != geboorte)
        changed = true;
    if (l->GeboorteDatumOngekend() != CBGebdatOngekend->isChecked())
        changed = true;
    l->SetNaam(ENaam->text());
    l->SetVoorNaam(EVoornaam->text());
    l->SetGeboorteDatum(Waarde(geboorte));
    l->SetGeboorteDatumOngekend(CBGebdatOngekend->isChecked());
    const int gebplaats = LookupWaarde(SCGebGemeente);
    if (l->GeboorteGemeente()->ID() != gebplaats)
        changed = true;
    CompleteGemeenteData(gebplaats, *l->GeboorteGemeente());
    // The form to be stored is compared, not the typed text, so the comparison is made between
    // like and like.
    const QString rr = Dkoiwleerlingregels::OpTeSlaanRR(ERijksregisterNr->text());
    vergelijk(l->RijksregisterNr(), rr);
    l->SetRijksregisterNr(rr);
    if (full) {
        TDKOLeerlingAdres* adres = l->Adres();
        vergelijk(adres->Straat(), EStraat->text());
        vergelijk(adres->NR(), ENr->text());
        vergelijk(adres->Bus(), EBus->text());
        vergelijk(adres->Telefoon(), ETelefoon->text());
        vergelijk(l->GSM(), EGSM->text());
        vergelijk(l->VaderNaam(), ENaamVader->text());
        vergelijk(l->VaderVoornaam(), EVoornaamVader->text());
        vergelijk(l->MoederNaam(), ENaamMoeder->text());
        vergelijk(l->MoederVoornaam(), EVoornaamMoeder->text());
        vergelijk(l->GSMVader(), EGSMVader->text());
        vergelijk(l->GSMMoeder(), EGSMMoeder->text());
        vergelijk(l->EmailVader(), EEmailVader->text());
        vergelijk(l->EmailMoeder(), EEmailMoeder->text());
        vergelijk(l->Email(), EEmail->text());
        vergelijk(l->NummerPlaat(), ENummerplaat->text());
        vergelijk(l->BankIBAN(), EBanknummer->text());
        vergelijk(l->BankBIC(), EBIC->text());
        vergelijk(l->Roepnaam(), ERoepnaam->text());
        vergelijk(l->NoodTelefoon(), ENOODTELEFOON->text());
        vergelijk(l->Foto(), FPictureFileName);
        if (l->FotoSet() != FPictureSet)
            changed = true;
        adres->SetStraat(EStraat->text());
        adres->SetNR(ENr->text());
        adres->SetBus(EBus->text());
        adres->SetTelefoon(ETelefoon->text());
        // The address takes its id from the postcode editor and the birthplace from the
        // municipality editor. Either works as long as ChangeID keeps the pair equal.
        const int adresGemeente = LookupWaarde(SCAdresPostCode);
        if (adres->Gemeente()->ID() != adresGemeente)
            changed = true;
        CompleteGemeenteData(adresGemeente, *adres->Gemeente());
        l->SetGSM(EGSM->text());
        l->SetVaderNaam(ENaamVader->text());
        l->SetVaderVoornaam(EVoornaamVader->text());
        l->SetMoederNaam(ENaamMoeder->text());
        l->SetMoederVoornaam(EVoornaamMoeder->text());
        l->SetGSMVader(EGSMVader->text());
        l->SetGSMMoeder(EGSMMoeder->text());
        l->SetEmailVader(EEmailVader->text());
        l->SetEmailMoeder(EEmailMoeder->text());
        l->SetEmail(EEmail->text());
        l->SetNummerPlaat(ENummerplaat->text());
        l->SetBankIBAN(EBanknummer->text());
        l->SetBankBIC(EBIC->text());
        // Without a choice M is stored. The string therefore has at least one character, which
        // at(0) below requires.
        const QString geslacht = CBGeslacht->currentIndex() < 0 ? S("M") : CBGeslacht->currentText().left(1);
        if (QString(l->Geslacht()) != geslacht)
            changed = true;
        l->SetGeslacht(geslacht.at(0));
        // Code and description come from the texts on the screen, so an id set without its label
        // being refreshed would store the wrong description.
        const auto referentie = [&changed](TReference& ref, TQumoLookupEdit* lookup, QLabel* label) {
            const int id = LookupWaarde(lookup);
            if (ref.ID() != id)
                changed = true;
            ref.SetID(id);
            ref.SetCode(lookup->Text());
            ref.SetDescription(label->text());
        };
        referentie(*l->Nationaliteit(), LENationaliteit, LNationaliteit);
        referentie(*l->NoodTelefoonBij(), SCNoodtelefoonBij, LNOODTELEFOONBIJ);
        l->SetRoepnaam(ERoepnaam->text());
        l->SetNoodTelefoon(ENOODTELEFOON->text());
        l->SetFoto(FPictureFileName);
        l->SetFotoSet(FPictureSet);
        // Starts from the pupil's present flags and changes just the eight bits below. With flags
        // 5 and Carpool ticked, 5 | 2048 gives 2053; unticking it later gives 2053 & ~2048, which
        // is 5 again, so the other bits survive.
        int flags = l->Flags();
        const std::pair<int, QCheckBox*> bits[] = {
            {cCarpool, CBCarpool},       {cSMSLeerling, CBGSMLeerlingSelect}, {cSMSVader, CBGSMVaderSelect},
            {cSMSMoeder, CBGSMMoederSelect}, {cSMSNood, CBGSMNoodTelefoonSelect}, {cMailLeerling, CBEmailNaarLeerling},
            {cMailVader, CBEmailNaarVader}, {cMailMoeder, CBEmailNaarMoeder}};
        for (const auto& [bit, box] : bits)
            flags = box->isChecked() ? flags | bit : flags & ~bit;
        if (flags != l->Flags())
            changed = true;
        l->SetFlags(flags);
        // The age is derived from the two dates and not typed, so it is computed again for the
        // pupil object that was just written.
        BewaarLeeftijd();
    }
    FChanged = changed;
}

// The reverse of FrameToLeerling, with the same meaning of full except that the national number is
// shown on a full load alone. It writes to the pupil too: references that have a code but no id
// are completed on the way.
template <class B>
void TInsLeerlingBase<B>::LeerlingToFrame(bool full)
{
    TDKOLeerling* l = this->FCurrentLeerling;
    if (!l)
        return;
    ENaam->setText(l->Naam());
    EVoornaam->setText(l->VoorNaam());
    // Date and flag are loaded as a pair. Unguarded, a stored date of 12 May with the unknown flag
    // would be changed by the handlers before the secretary had seen it.
    FCheckingGebDatum = true;
    EGeboortedatum->SetDate(Datum(l->GeboorteDatum()));
    CBGebdatOngekend->setChecked(l->GeboorteDatumOngekend());
    FCheckingGebDatum = false;
    const int gebplaats = l->GeboorteGemeente()->ID();
    SCGebPostcode->SetLookupID(gebplaats);
    SCGebGemeente->SetLookupID(gebplaats);
    if (!full)
        return;
    TDKOLeerlingAdres* adres = l->Adres();
    EStraat->setText(adres->Straat());
    ENr->setText(adres->NR());
    EBus->setText(adres->Bus());
    // Must come before the id is read: an address that brings just a postcode gets its id here,
    // and without that both editors would stay empty.
    CheckGemeente(*adres->Gemeente());
    SCAdresPostCode->SetLookupID(adres->Gemeente()->ID());
    SCAdresGemeente->SetLookupID(adres->Gemeente()->ID());
    ETelefoon->setText(adres->Telefoon());
    ENaamVader->setText(l->VaderNaam());
    EVoornaamVader->setText(l->VaderVoornaam());
    ENaamMoeder->setText(l->MoederNaam());
    EVoornaamMoeder->setText(l->MoederVoornaam());
    EGSMVader->setText(l->GSMVader());
    EGSMMoeder->setText(l->GSMMoeder());
    EEmailVader->setText(l->EmailVader());
    EEmailMoeder->setText(l->EmailMoeder());
    EGSM->setText(l->GSM());
    EEmail->setText(l->Email());
    ENummerplaat->setText(l->NummerPlaat());
    EBanknummer->setText(l->BankIBAN());
    EBIC->setText(l->BankBIC());
    const int flags = l->Flags();
    CBCarpool->setChecked(flags & cCarpool);
    CBGSMLeerlingSelect->setChecked(flags & cSMSLeerling);
    CBGSMVaderSelect->setChecked(flags & cSMSVader);
    CBGSMMoederSelect->setChecked(flags & cSMSMoeder);
    CBGSMNoodTelefoonSelect->setChecked(flags & cSMSNood);
    CBEmailNaarLeerling->setChecked(flags & cMailLeerling);
    CBEmailNaarVader->setChecked(flags & cMailVader);
    CBEmailNaarMoeder->setChecked(flags & cMailMoeder);
    // The refusal is lifted before the number is set. When the text changes, RRGewijzigd sets the
    // box again from what was loaded.
    CBRRgeweigerd->setChecked(false);
    ERijksregisterNr->setText(l->RijksregisterNr());
    ZetGeslacht(l->Geslacht());
    CheckNationaliteit(*l->Nationaliteit());
    // A pupil without a known nationality does not overwrite the one already in the editor, such
    // as the default from SetDefaults.
    if (l->Nationaliteit()->ID() > 0)
        LENationaliteit->SetLookupID(l->Nationaliteit()->ID());
    ERoepnaam->setText(l->Roepnaam());
    ENOODTELEFOON->setText(l->NoodTelefoon());
    CheckNoodTelefoonBij(*l->NoodTelefoonBij());
    SCNoodtelefoonBij->SetLookupID(l->NoodTelefoonBij()->ID());
    // The picture has no editor; these two fields hold it until FrameToLeerling writes it back. A
    // filled name also keeps CopyEIDPicture from replacing the picture.
    FPictureFileName = l->Foto();
    FPictureSet = l->FotoSet();
}

// --- the import sources

template <class B>
int TInsLeerlingBase<B>::LookupGemeenteData(const QString& postcode, const QString& naam)
{
    if (!FGemeenten->Active())
        FGemeenten->Open();
    if (FGemeenten->Locate(S("GM_POSTNUMMER"), postcode)
        || FGemeenten->Locate(S("GM_DEELGEMEENTE"), naam, {TLocateOption::loCaseInsensitive})
        || FGemeenten->Locate(S("GM_POSTCODE"), postcode))
        return FGemeenten->FieldByName(S("GM_ID"))->AsInteger();
    return -1;
}

// Cancelling the file dialog gives an empty name and leaves the page as it is.
template <class B>
void TInsLeerlingBase<B>::SBReadMailClick()
{
    const QString bestand =
        Qumodlg::OpenFileName(S("Inschrijving uit e-mail"), MailDir(), S("Alle bestanden (*);;Ini bestanden (*.ini)"));
    if (bestand.isEmpty())
        return;
    ReadEmail(bestand);
}

template <class B>
void TInsLeerlingBase<B>::ReadEmail(const QString& fileName)
{
    auto mail = std::make_unique<TDKOEmailInschrijving>();
    // A file without enrolment data is reported before any editor is touched, so the page and a
    // mail read earlier stay intact.
    if (!mail->LoadFromFile(fileName)) {
        Qumodlg::MessageDlg(S("Het geselecteerde bestand bevat geen inschrijfgegevens."), mtInformation, {mbOK});
        return;
    }
    const TLeerlingGegevens& ll = *mail->LeerlingData();
    // 1.
    ENaam->setText(ll.Naam());
    EVoornaam->setText(ll.Voornaam());
    CBGeslacht->setCurrentIndex(ll.Geslacht() == vrouw ? 1 : 0);
    // A number of 0 means that the mail has none; a number already on the page is then kept.
    if (ll.RijksregisterNummer() != 0)
        ERijksregisterNr->setText(QString::number(ll.RijksregisterNummer()));
    EGeboortedatum->SetDate(ll.Geboortedatum() == 0 ? QDate() : Sysutils::DateTimeToQDate(ll.Geboortedatum()));
    // Set after the date on purpose: a new date can untick the box through GebDatumGewijzigd, and
    // the value from the mail has to win.
    CBGebdatOngekend->setChecked(ll.GeboortedatumOnBekend());
    // 2. and 3.
    const auto gemeente = [this](TQumoLookupEdit* postcode, TQumoLookupEdit* naam, bool& guard, const QString& code,
                                 const QString& tekst) {
        const int id = LookupGemeenteData(code, tekst);
        // The guard stays up until both texts are in place. Otherwise a change in one editor could
        // copy its id to the other and wipe the text just put there.
        guard = true;
        postcode->SetLookupID(id);
        naam->SetLookupID(id);
        // Texts the list does not know stay, without an id.
        if (id == -1) {
            postcode->Editor()->setText(code);
            naam->Editor()->setText(tekst);
        }
        guard = false;
    };
    gemeente(SCGebPostcode, SCGebGemeente, FIgnoreGBID, ll.GeboorteGemeentePostCode(), ll.GeboorteGemeenteNaam());
    const TAdresGegevens& a = *mail->leerlingAdres();
    EStraat->setText(a.Straat());
    ENr->setText(a.StraatNummer());
    EBus->setText(a.StraatBus());
    ETelefoon->setText(a.Telefoon());
    gemeente(SCAdresPostCode, SCAdresGemeente, FIgnoreAdresID, a.GemeentePostCode(), a.GemeenteNaam());
    // 4.
    EGSM->setText(ll.GSM());
    ENaamVader->setText(ll.NaamVader());
    EVoornaamVader->setText(ll.VoornaamVader());
    ENaamMoeder->setText(ll.NaamMoeder());
    EVoornaamMoeder->setText(ll.VoornaamMoeder());
    EGSMVader->setText(ll.GSMVader());
    EGSMMoeder->setText(ll.GSMMoeder());
    EEmailVader->setText(ll.Emailvader());
    EEmailMoeder->setText(ll.EmailMoeder());
    // The ticks come from the mail itself, because setText does not emit editingFinished and so
    // does not run the handlers that would tick them.
    CBGSMLeerlingSelect->setChecked(ll.GSMLeerlingSelect());
    CBGSMVaderSelect->setChecked(ll.GSMVaderSelect());
    CBGSMMoederSelect->setChecked(ll.GSMMoederSelect());
    CBGSMNoodTelefoonSelect->setChecked(ll.GSMNoodtelefoonSelect());
    EEmail->setText(ll.Email());
    // 5.
    FMail = std::move(mail);
    ShowDKOEmail(*FMail);
}

template <class B>
void TInsLeerlingBase<B>::ShowDKOEmail(const TDKOEmailInschrijving& mail)
{
    // The window is made at the first mail and reused for later ones. It opens with show(), so the
    // secretary can keep it beside the page while filling in.
    if (!FExtraData)
        FExtraData = new TDKOInschrijfMailForm(this);
    FExtraData->SetMailData(mail);
    FExtraData->show();
}

template <class B>
void TInsLeerlingBase<B>::SBCardReaderClick()
{
    ReadIDCard();
}

// Copies the parts that the card dialog reports as present. While the contact group is still
// hidden the address is skipped here and EnableExtraData copies it once the pupil is identified,
// after the search result has been loaded.
template <class B>
void TInsLeerlingBase<B>::ReadIDCard()
{
    if (!FEIDDlg->Execute())
        return;
    if (FEIDDlg->GetHaveID())
        CopyEID(FEIDDlg->GetEID());
    if (FEIDDlg->GetHaveAddress() && !GBContact->isHidden())
        CopyEIDAddress(FEIDDlg->GETEIDAddress());
    if (FEIDDlg->GetHavePicture())
        CopyEIDPicture();
}

template <class B>
void TInsLeerlingBase<B>::CopyEID(const TEIDID& id)
{
    ENaam->setText(id.Surname);
    EVoornaam->setText(id.FirstNames);
    EGeboortedatum->SetDate(id.BirthDate);
    // The choice has two entries, so a value other than M selects the second one.
    CBGeslacht->setCurrentIndex(id.Gender == S("M") ? 0 : 1);
    ERijksregisterNr->setText(id.NationalNumber);
    // Setting a number equal to the one on the page emits no signal, so the refusal is lifted
    // explicitly.
    CBRRgeweigerd->setChecked(false);
    if (!FGemeenten->Active())
        FGemeenten->Open();
    if (FGemeenten->Locate(S("GM_DEELGEMEENTE"), id.BirthPlace, {TLocateOption::loCaseInsensitive})) {
        const int gm = FGemeenten->FieldByName(S("GM_ID"))->AsInteger();
        SCGebPostcode->SetLookupID(gm);
        SCGebGemeente->SetLookupID(gm);
        return;
    }
    // Without an exact name the editor searches with the text itself. The postcode follows only
    // when that search gave an id.
    SCGebGemeente->LookupText(id.BirthPlace);
    if (SCGebGemeente->GetLookupID() != -1)
        SCGebPostcode->SetLookupID(SCGebGemeente->GetLookupID());
}

template <class B>
void TInsLeerlingBase<B>::CopyEIDAddress(const TEIDAddress& adres)
{
    Dbchecks::TAdres delen;
    Dbchecks::SplitAdres(adres.StreetAndNumber, delen);
    EStraat->setText(delen.Straat);
    ENr->setText(delen.Nummer);
    EBus->setText(delen.Bus);
    // Parameters are set on a closed dataset and it is then opened again, so the rows belong to
    // this card and not to one read before.
    CDSSelectDeelgemeente->Close();
    CDSSelectDeelgemeente->ParamByName(S("fusiegemeente"))->SetAsString(adres.Municipality.toUpper());
    CDSSelectDeelgemeente->ParamByName(S("postnummer"))->SetAsString(adres.Zip);
    CDSSelectDeelgemeente->Open();
    // Closes the dataset on each way out, also when an error is raised. The chosen row is read
    // before that, and the dialog, which uses the dataset through DSSelectDeelgemeente, is already
    // gone by then.
    const auto sluiten = qScopeGuard([this] { CDSSelectDeelgemeente->Close(); });
    // Stays -1 when no row fits, the name is not in the list or the dialog is cancelled. The
    // municipality is then emptied, so the old one does not remain beside the new street.
    int gemeente = -1;
    if (CDSSelectDeelgemeente->IsEmpty()) {
        Qumodlg::ShowMessage(S("De combinatie postnummer/fusiegemeente op de idcard, komt\r\nniet overeen met een "
                               "deelgemeente in de databank.\r\n"));
    } else if (CDSSelectDeelgemeente->RecordCount() == 1) {
        if (!FGemeenten->Active())
            FGemeenten->Open();
        // A single row needs no question. Its name is looked up in FGemeenten, the list behind the
        // editors, and the id is taken from there.
        if (FGemeenten->Locate(S("GM_DEELGEMEENTE"), CDSSelectDeelgemeente->FieldByName(S("GM_DEELGEMEENTE"))->Value(),
                               {TLocateOption::loCaseInsensitive}))
            gemeente = FGemeenten->FieldByName(S("GM_ID"))->AsInteger();
    } else {
        TSelectDeelgemeenteForm kies(this);
        kies.SetDS(DSSelectDeelgemeente);
        kies.SetTitel(S("De combinatie postnummer/fusiegemeente op de idcard, geeft\r\nmeerdere mogelijkheden voor de "
                        "deelgemeente.\r\nGelieve een keuze te maken a.u.b.."));
        if (kies.ShowModal() == mrOk)
            gemeente = CDSSelectDeelgemeente->FieldByName(S("GM_ID"))->AsInteger();
    }
    SCAdresPostCode->SetLookupID(gemeente);
    // Copies the id to the municipality editor explicitly, so the pair is equal whichever way the
    // postcode was set.
    ChangeID(FIgnoreAdresID, SCAdresPostCode, SCAdresGemeente);
}

template <class B>
void TInsLeerlingBase<B>::CopyEIDPicture()
{
    // A picture that the pupil already has, or one from an earlier card, is kept.
    if (!FPictureFileName.isEmpty())
        return;
    const QString tijdelijk = Qumoutils::GetTempFileName(QDir::tempPath(), S("eid"));
    // Keeps the unique name and changes the extension, so a temporary file eid12.tmp becomes
    // eid12.jpg in the same folder.
    const QString naam = QFileInfo(tijdelijk).path() + u'/' + QFileInfo(tijdelijk).completeBaseName() + S(".jpg");
    // QFile::rename does not overwrite, so a leftover file with the new name has to go first.
    QFile::remove(naam);
    if (!QFile::rename(tijdelijk, naam) || !FEIDDlg->SavePictureToFile(naam))
        Qumoutils::RaiseClientError(S("De pasfoto van de kaart kon niet bewaard worden in %s."), {naam});
    // Set after the file has been written, so a failed save leaves no name that points to a
    // missing picture.
    FPictureFileName = naam;
    FPictureSet = true;
}

// Opens the sibling search with the name now on the page and copies address and family data from
// the chosen pupil. Cancelling, or a result below 0, changes nothing.
template <class B>
void TInsLeerlingBase<B>::SBBroerZusClick()
{
    TDKOBroerZusForm dlg(this);
    dlg.SetDataModule(this->FDataModule);
    dlg.LLID = this->FCurrentLeerling ? this->FCurrentLeerling->ID() : -1;
    dlg.LLNAAM = ENaam->text();
    dlg.ESearchBroerZus()->setText(ENaam->text());
    dlg.FillBroerZusParams();
    if (dlg.ShowModal() != mrOk)
        return;
    const int broerZus = dlg.GetBroerZusID();
    if (broerZus < 0)
        return;
    // 1.
    GetAdresGezinFrom(broerZus);
    // 2.
    FrameToLeerling(true);
    // 3.
    if (this->FCurrentLeerling)
        this->FCurrentLeerling->SetBroerZusID(broerZus);
}

// Reads the address and the family data of another pupil in two queries. An empty result leaves
// the matching editors as they were, and both datasets are closed again after use.
template <class B>
void TInsLeerlingBase<B>::GetAdresGezinFrom(int leerlingID)
{
    // A null key becomes -1, the value for no choice. It must not become 0, because 0 is an
    // existing row in the municipality list.
    const auto id = [](TDataSet& ds, const char* veld) {
        TField* f = ds.FieldByName(S(veld));
        return f->IsNull() ? -1 : f->AsInteger();
    };
    const auto t = [](TDataSet& ds, const char* veld) { return ds.FieldByName(S(veld))->AsString(); };
    CDSAdres->Close();
    CDSAdres->ParamByName(S("LL_ID"))->SetAsInteger(leerlingID);
    CDSAdres->Open();
    if (!CDSAdres->IsEmpty()) {
        EStraat->setText(t(*CDSAdres, "LA_STRAAT"));
        EBus->setText(t(*CDSAdres, "LA_STRAATBUS"));
        ENr->setText(t(*CDSAdres, "LA_STRAATNR"));
        // Both editors get the same id directly, so the copying by ChangeID is switched off
        // meanwhile.
        FIgnoreAdresID = true;
        SCAdresPostCode->SetLookupID(id(*CDSAdres, "LA_GEMEENTE_FK"));
        SCAdresGemeente->SetLookupID(id(*CDSAdres, "LA_GEMEENTE_FK"));
        FIgnoreAdresID = false;
        ETelefoon->setText(t(*CDSAdres, "LA_TELEFOON"));
    }
    CDSAdres->Close();
    CDSGezin->Close();
    CDSGezin->ParamByName(S("LL_ID"))->SetAsInteger(leerlingID);
    CDSGezin->Open();
    if (!CDSGezin->IsEmpty()) {
        TDataSet& g = *CDSGezin;
        ENOODTELEFOON->setText(t(g, "LL_NOODTELEFOON"));
        SCNoodtelefoonBij->SetLookupID(id(g, "LL_NOODTELEFOONBIJ_FKP"));
        EGSMVader->setText(t(g, "LL_VADERGSM"));
        EGSMMoeder->setText(t(g, "LL_MOEDERGSM"));
        EEmailVader->setText(t(g, "LL_VADEREMAIL"));
        EEmailMoeder->setText(t(g, "LL_MOEDEREMAIL"));
        ENaamVader->setText(t(g, "LL_VADERNAAM"));
        EVoornaamVader->setText(t(g, "LL_VADERVOORNAAM"));
        ENaamMoeder->setText(t(g, "LL_MOEDERNAAM"));
        EVoornaamMoeder->setText(t(g, "LL_MOEDERVOORNAAM"));
        // The page has no editors for these references, so they go straight into the pupil;
        // FrameToLeerling does not write them and cannot undo them.
        if (TDKOLeerling* l = this->FCurrentLeerling) {
            l->MBurg()->SetID(id(g, "LL_MOEDERBURGERLIJKESTAAT_FKP"));
            l->VBurg()->SetID(id(g, "LL_VADERBURGERLIJKESTAAT_FKP"));
            l->MNat()->SetID(id(g, "LL_MOEDERNATIONALITEIT_FK"));
            l->VNat()->SetID(id(g, "LL_VADERNATIONALITEIT_FK"));
            l->MBer()->SetID(id(g, "LL_MOEDERBEROEP_FKP"));
            l->VBer()->SetID(id(g, "LL_VADERBEROEP_FKP"));
        }
    }
    CDSGezin->Close();
}

// The template bodies are in this source file, so both page bases are instantiated here. A page on
// another base needs its own line, or its methods will be missing at link time.
template class TInsLeerlingBase<TDKOInschrijvingNDFrame>;
template class TInsLeerlingBase<TDKOInschrijvingFrame>;
