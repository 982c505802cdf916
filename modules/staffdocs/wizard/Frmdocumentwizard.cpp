/*
 * Lets the user pick a source, a staff member, a date and a kind of document, and has a job create
 * that document. Each kind is an entry with a caption, a page for its own inputs and a routine;
 * the combo box chooses the entry, and with it the page and the rules for the button "Aanmaken".
 * Every change of input ends in UpdateAanmaken. A click collects the inputs, takes a new document
 * number, builds the job data and runs the job, after which the document may be opened at once.
 * The base form works per institution; the derived form replaces the source, the queries and the
 * list of kinds to work per school community.
 */
#include "Frmdocumentwizard.h"

#include "Adminprefs.h"
#include "Psdocforms.h"
#include "Psdocwizard.h"
#include "Schermdelen.h"
#include "comn/Qumoutils.h"
#include "db/Connection.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Inifiles.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Formmanager.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>

using namespace Psdocwizard;

namespace {

// The generator from which NieuwDocument takes the number of a new document.
constexpr auto cDocGenerator = "DSPDocPerPersoneel";
constexpr auto cTypeOvereenkomst = "TPOK";
constexpr auto cAmbtProvider = "DSPSelectAmbt";
constexpr auto cContactSGProvider = "DSPSelectScholenGemeenschapCP";
constexpr auto cISContactProvider = "DSPSelectInstellingAlleCP";
constexpr auto cOndertekenaarsProvider = "DSPSelectISCPType";
constexpr auto cDOProvider = "DSPSelectDienstOnderbreking";
constexpr auto cPSDocIDProvider = "DSPPSDocID";
constexpr auto cISOverzichtSGProvider = "DSPISOverzichtSG";
// The tick for opening new documents is kept in this fixed section, whatever section name the form
// is given.
constexpr auto cSettingsSection = "DocWizard";
constexpr auto cShowDocs = "ShowDocs";
constexpr int cMaxComboRegels = 40;

// The display name of a contact: first name, a blank, name.
void ToonNaam(TQumoClientDataSet* dataSet, const char* naam, const char* voornaam)
{
    // The field has to exist before the dataset is opened, so the constructor calls this directly
    // after creating the dataset. The lambda keeps the bare pointers to the field names, which is
    // why callers pass string literals.
    dataSet->AddCalcField(S("ToonNaam"), TFieldType::ftString, 101);
    dataSet->OnCalcFields = [naam, voornaam](TDataSet& ds) {
        ds.FieldByName(S("ToonNaam"))
            ->SetAsString(ds.FieldByName(S(voornaam))->AsString() + u' ' + ds.FieldByName(S(naam))->AsString());
    };
}

// Loads a dataset again for new parameter values. The values are set between closing and opening
// because the query uses them when it opens. The names must be those of the provider's parameters,
// such as IS_ID for an institution or SG_ID for a community.
void Reopen(TQumoClientDataSet* dataSet, const QList<QPair<const char*, QVariant>>& params)
{
    dataSet->Close();
    for (const auto& [name, value] : params)
        dataSet->ParamByName(S(name))->SetValue(value);
    dataSet->Open();
}

} // namespace

// --- the kinds

TDocumentTypeItem& TDocumentTypes::NewDocument(TDocType type)
{
    // Each item is held through its own pointer, so the reference returned here stays valid when
    // later kinds are added. AddKind goes on filling the item through that reference.
    FItems.push_back(std::make_unique<TDocumentTypeItem>());
    FItems.back()->FDocType = quint8(type);
    return *FItems.back();
}

// An index outside the list raises an exception through at(). A negative index does so too, as it
// turns into a very large unsigned number.
TDocumentTypeItem& TDocumentTypes::GetD(int index) const
{
    return *FItems.at(size_t(index));
}

// Copies onto the existing item, so pointers and references to it remain usable and see the new
// content.
void TDocumentTypes::SetD(int index, const TDocumentTypeItem& item)
{
    *FItems.at(size_t(index)) = item;
}

// --- TDocumentWizardForm

const TDocumentWizardForm::TVariant& TDocumentWizardForm::InstellingVariant()
{
    // The values are positional: provider, key, display field and label of the source; provider of
    // the staff; provider of the contacts; provider, key and name field of the signature list; and
    // last whether the staff list depends on the date.
    static const TDocumentWizardForm::TVariant variant{
        "DSPSelectIS",         "IS_ID",          "IS_CODE", "&Instelling", "DSPSelectPersoneelInDienst",
        "DSPSelectInrichtendeMachtCP", cISContactProvider, "IC_ID", "IC_NAAM", false};
    return variant;
}

const TDocumentWizardForm::TVariant& TDocumentWizardForm::SGVariant()
{
    // The closing true makes DatumChanged reload the staff, because the community's query takes
    // the working date as a parameter.
    static const TDocumentWizardForm::TVariant variant{
        "DSPSelectScholenGemeenschap", "SG_ID", "SG_NAAMOFFICIEEL", "Scholen&gemeenschap", "DSPSelectPersoneelSG",
        "DSPContactIMvanSG",           "DSPSelectContactSG", "GC_ID", "GC_NAAM", true};
    return variant;
}

// The shared constructor leaves the kinds to the constructors of the concrete forms. During
// construction C++ calls the version of the class being built, so a call from the shared
// constructor could not reach the list of the derived form.
TDocumentWizardForm::TDocumentWizardForm(QWidget* parent) : TDocumentWizardForm(parent, InstellingVariant())
{
    // The order matters: the combo is filled from the kinds, and Reset then removes the selection
    // Qt makes by itself when the first entry is added.
    CreateDocumentTypes();
    FillCombo();
    Reset();
}

// Builds the datasets and widgets that both forms share. No dataset is opened in this body; that
// waits for InitDataModule and the handlers, when the source and the staff member may have been
// preset.
TDocumentWizardForm::TDocumentWizardForm(QWidget* parent, const TVariant& variant)
    : TQumoDBForm(parent), FVariant(variant)
{
    SetCaption(S("PS Document Wizard"));
    SetTabCaption(S("Nieuw Document"));
    SetGroup(S("Documenten"));

    // Provider names come from the variant wherever institution and community differ; the other
    // providers are the same for both.
    CDSInstellingen = CreateClientDataSet(S(FVariant.BronProvider), S("CDSInstellingen"));
    CDSInstellingen->SetReadOnly(true);
    CDSPersoneel = CreateClientDataSet(S(FVariant.PersoneelProvider), S("CDSPersoneel"));
    CDSPersoneel->SetReadOnly(true);
    CDSTypeOvereenkomst = AdoptClientDataSet(std::make_unique<TQumoParamClientDataset>(S(cTypeOvereenkomst)));
    CDSAmbt = CreateClientDataSet(S(cAmbtProvider), S("CDSAmbt"));
    CDSAmbt->SetReadOnly(true);
    CDSContactIM = CreateClientDataSet(S(FVariant.ContactIMProvider), S("CDSContactIM"));
    CDSContactIM->SetReadOnly(true);
    ToonNaam(CDSContactIM, "MC_NAAM", "MC_VOORNAAM");
    CDSContactSG = CreateClientDataSet(S(cContactSGProvider), S("CDSContactSG"));
    CDSContactSG->SetReadOnly(true);
    ToonNaam(CDSContactSG, "GC_NAAM", "GC_VOORNAAM");
    CDSISContactpersonen = CreateClientDataSet(S(FVariant.HandtekeningProvider), S("CDSISContactpersonen"));
    CDSISContactpersonen->SetReadOnly(true);
    CDSOndertekenaars = CreateClientDataSet(S(cOndertekenaarsProvider), S("CDSOndertekenaars"));
    CDSOndertekenaars->SetReadOnly(true);
    // The signers of a C4: the mandated persons and directors who are staff.
    CDSOndertekenaars->OnFilterRecord = [](TDataSet& ds, bool& accept) {
        const QString code = ds.FieldByName(S("P_CODE"))->AsString().trimmed().toUpper();
        accept = (code == S("VOLMIM") || code == S("DIR")) && !ds.FieldByName(S("IC_PERSONEEL_FK"))->IsNull();
    };
    CDSOndertekenaars->SetFiltered(true);
    CDSSelectDO = CreateClientDataSet(S(cDOProvider), S("CDSSelectDO"));
    CDSSelectDO->SetReadOnly(true);
    // Without a chosen agreement type each interruption is accepted. The outcome depends on
    // FDOTYPECode, which the dataset does not watch, so DOTypeChanged has to refresh the filter
    // after changing it.
    CDSSelectDO->OnFilterRecord = [this](TDataSet& ds, bool& accept) {
        accept = FDOTYPECode.isEmpty()
                 || DOGetoond(FDOTYPECode, ds.FieldByName(S("P_CODE"))->AsString(),
                              ds.FieldByName(S("P_EXTRA"))->AsString());
    };
    CDSSelectDO->SetFiltered(true);
    CDSPSDOCID = CreateClientDataSet(S(cPSDocIDProvider), S("CDSPSDOCID"));
    CDSPSDOCID->SetReadOnly(true);
    DSPSDOCID = CreateDataSource(CDSPSDOCID);

    // The top panel.
    auto* top = new QFormLayout;
    EDDatum = new TQumoDBDateEdit(this);
    EDDatum->setObjectName(S("EDDatum"));
    // Reloading the staff can raise a client error, and Qt does not support exceptions that leave
    // a slot. The handler is therefore wrapped in Guarded, and the second pair of parentheses runs
    // the wrapped function at once.
    connect(EDDatum, &QLineEdit::textChanged, this, [this] { Guarded([this] { DatumChanged(); })(); });
    top->addRow(S("Datum geldigheid"), EDDatum);
    CBType = new QComboBox(this);
    CBType->setObjectName(S("CBType"));
    connect(CBType, &QComboBox::currentIndexChanged, this, [this] { Guarded([this] { SoortChanged(); })(); });
    top->addRow(S("Type Document"), CBType);
    LUInstelling = new TQumoLookupEdit(this);
    LUInstelling->setObjectName(S("LUInstelling"));
    // Key and display field follow the variant, so the id read from this lookup is an IS_ID in one
    // form and an SG_ID in the other.
    LUInstelling->SetLookupDataSet(CDSInstellingen, S(FVariant.BronKey), S(FVariant.BronNaam));
    LUInstelling->OnChange = [this] { SourceChanged(); };
    LBron = new QLabel(S(FVariant.BronLabel), this);
    LBron->setBuddy(LUInstelling);
    top->addRow(LBron, LUInstelling);
    LUPersoneel = Schermdelen::Keuze(this, "LUPersoneel", CDSPersoneel, "PS_ID", "PS_NAAM");
    LUPersoneel->OnChange = [this] { PersoneelChanged(); };
    top->addRow(S("Personeelslid"), LUPersoneel);

    // Must exist before BuildPages, which creates the pages as its children.
    PCDetails = new QStackedWidget(this);
    PCDetails->setObjectName(S("PCDetails"));
    BuildPages();

    // Created after the pages, although building them can already fire change handlers.
    // UpdateAanmaken returns early as long as this pointer is null.
    BAanmaken = new QPushButton(S("Aanmaken"), this);
    BAanmaken->setObjectName(S("BAanmaken"));
    BAanmaken->setEnabled(false);
    connect(BAanmaken, &QPushButton::clicked, this, Guarded([this] { BAanmakenClick(); }));
    BAfsluiten = new QPushButton(S("A&fsluiten"), this);
    BAfsluiten->setObjectName(S("BAfsluiten"));
    connect(BAfsluiten, &QPushButton::clicked, this, [this] { close(); });
    CBNieuwOpenen = new QCheckBox(S("Nieuw document dadelijk openen"), this);
    CBNieuwOpenen->setObjectName(S("CBNieuwOpenen"));
    auto* knoppen = new QHBoxLayout;
    knoppen->addWidget(CBNieuwOpenen);
    knoppen->addStretch();
    knoppen->addWidget(BAanmaken);
    knoppen->addWidget(BAfsluiten);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(PCDetails, 1);
    layout->addLayout(knoppen);
}

TDocumentWizardForm::~TDocumentWizardForm() = default;

// The page is named and added to the stack in one go. The first page added becomes the current
// one, which is why BuildPages starts with the empty page.
QWidget* TDocumentWizardForm::NewPage(const char* name)
{
    auto* page = Named<QWidget>(S(name), PCDetails);
    PCDetails->addWidget(page);
    return page;
}

// Creates each page up front, including those of kinds that the derived form does not offer. The
// small helpers make a named input whose changes lead to UpdateAanmaken, so a new input that uses
// them takes part in the check by itself.
void TDocumentWizardForm::BuildPages()
{
    const auto changed = [this] { UpdateAanmaken(); };
    const auto date = [this, changed](const char* name) {
        auto* edit = Named<TQumoDBDateEdit>(S(name), this);
        connect(edit, &QLineEdit::textChanged, this, changed);
        return edit;
    };
    const auto lookup = [this, changed](const char* name, TDataSet* dataSet, const char* key,
                                        const char* display) {
        auto* edit = Named<TQumoLookupEdit>(S(name), this);
        edit->SetLookupDataSet(dataSet, S(key), S(display));
        // OnChange holds one handler. Callers that assign their own replace this one, so
        // OvereenkomstTypeChanged, DOTypeChanged and DOChanged each call UpdateAanmaken
        // themselves.
        edit->OnChange = changed;
        return edit;
    };
    const auto check = [this, changed](const char* name, const char* text) {
        auto* box = Named<QCheckBox>(S(name), S(text), this);
        connect(box, &QCheckBox::toggled, this, changed);
        return box;
    };
    const auto line = [this, changed](const char* name) {
        auto* edit = Named<QLineEdit>(S(name), this);
        connect(edit, &QLineEdit::textChanged, this, changed);
        return edit;
    };
    // Qt makes radio buttons exclude each other per parent. The layouts move these buttons into
    // their group box or page, so the C4 pair and the pension pair work independently.
    const auto radio = [this, changed](const char* name, const char* text) {
        auto* button = Named<QRadioButton>(S(name), S(text), this);
        connect(button, &QRadioButton::toggled, this, changed);
        return button;
    };

    TSLeeg = NewPage("TSLeeg");

    TSC4 = NewPage("TSC4");
    {
        auto* form = new QFormLayout(TSC4);
        // The key is the staff number of the contact, not the number of the contact itself. That
        // works because the filter on the dataset drops contacts without a staff number, and
        // MaakC4 can pass the key on as the signer.
        LUOndertekenaar = lookup("LUOndertekenaar", CDSOndertekenaars, "IC_PERSONEEL_FK", "IC_NAAM");
        form->addRow(S("Ondertekenaar"), LUOndertekenaar);
        auto* groep = new QGroupBox(S("Ondernemingsnr van"), TSC4);
        auto* h = new QHBoxLayout(groep);
        RBDepartement = radio("RBDepartement", "Departement onderwijs");
        RBInrichtendeMacht = radio("RBInrichtendeMacht", "Inrichtende macht");
        h->addWidget(RBDepartement);
        h->addWidget(RBInrichtendeMacht);
        form->addRow(groep);
    }

    TSC61 = NewPage("TSC61");
    {
        auto* form = new QFormLayout(TSC61);
        EDBeginLBO = date("EDBeginLBO");
        EDEindeLBO = date("EDEindeLBO");
        form->addRow(S("Begindatum loopbaanonderbreking"), EDBeginLBO);
        form->addRow(S("Einddatum loopbaanonderbreking"), EDEindeLBO);
    }

    TSOvereenkomst = NewPage("TSOvereenkomst");
    {
        auto* form = new QFormLayout(TSOvereenkomst);
        // This dataset also serves the lookup on the interruption page. Each of the two pages sets
        // its own filter when it is shown.
        LUTypeOvereenkomst = lookup("LUTypeOvereenkomst", CDSTypeOvereenkomst, "P_ID", "P_CODE");
        LUTypeOvereenkomst->OnChange = [this] { OvereenkomstTypeChanged(); };
        form->addRow(S("Type overeenkomst"), LUTypeOvereenkomst);
        EDDatumOvereenkomst = date("EDDatumOvereenkomst");
        form->addRow(S("Datum overeenkomst"), EDDatumOvereenkomst);
        LAmbt = new QLabel(S("Ambtscode"), TSOvereenkomst);
        LUAmbt = lookup("LUAmbt", CDSAmbt, "AM_ID", "AM_CODE");
        form->addRow(LAmbt, LUAmbt);
        GBOpdrachten = new QGroupBox(S("Alle &opdrachten worden opgenomen"), TSOvereenkomst);
        GBOpdrachten->setObjectName(S("GBOpdrachten"));
        auto* g = new QFormLayout(GBOpdrachten);
        EDMetBegindatum = date("EDMetBegindatum");
        g->addRow(S("met begindatum"), EDMetBegindatum);
        form->addRow(GBOpdrachten);
        CBDetailsOverslaan = check("CBDetailsOverslaan", "Details &overslaan");
        // Added beside the connection made by the helper, so the button is first judged with the
        // old begin date. Clearing that date fires its own change, which judges the button again.
        connect(CBDetailsOverslaan, &QCheckBox::toggled, this, [this] { DetailsOverslaanChanged(); });
        form->addRow(CBDetailsOverslaan);
        LVertegenwoordigerIM = new QLabel(S("Vertegenwoordiger IM"), TSOvereenkomst);
        // The contacts dataset is shared by three lookups on three pages. The pages reopen it with
        // type VERTIM for representatives or VOLMIM for mandated persons, so its content belongs
        // to the page shown last.
        LUVertegenwoordigerIM = lookup("LUVertegenwoordigerIM", CDSContactIM, "MC_ID", "ToonNaam");
        form->addRow(LVertegenwoordigerIM, LUVertegenwoordigerIM);
        LVertegenwoordigerSG = new QLabel(S("Vertegenwoordiger SG"), TSOvereenkomst);
        LUVertegenwoordigerSG = lookup("LUVertegenwoordigerSG", CDSContactSG, "GC_ID", "ToonNaam");
        form->addRow(LVertegenwoordigerSG, LUVertegenwoordigerSG);
        // Starts hidden together with its label. OvereenkomstTypeChanged swaps the two
        // representatives, and that visibility is later read back to decide which lookup counts.
        LVertegenwoordigerSG->setVisible(false);
        LUVertegenwoordigerSG->setVisible(false);
        // A representative list that pops up unopened gets the institution's.
        LUVertegenwoordigerIM->OnDropDown = [this](qint64&) {
            if (!CDSContactIM->Active())
                ApplyInstellingFilter();
        };
    }

    TSDienstattest = NewPage("TSDienstattest");
    {
        auto* form = new QFormLayout(TSDienstattest);
        LUGemandateerde = lookup("LUGemandateerde", CDSContactIM, "MC_ID", "ToonNaam");
        form->addRow(S("Gemandateerde IM"), LUGemandateerde);
        LUHandtekening = lookup("LUHandtekening", CDSISContactpersonen, FVariant.HandtekeningKey,
                                FVariant.HandtekeningNaam);
        form->addRow(S("Handtekening van"), LUHandtekening);
        CBGeenDetails = check("CBGeenDetails", "&Geen details maken");
        connect(CBGeenDetails, &QCheckBox::toggled, this, [this] { GeenDetailsChanged(); });
        form->addRow(CBGeenDetails);
        GBDienstOpdrachten = new QGroupBox(S("Alle &opdrachten worden opgenomen"), TSDienstattest);
        GBDienstOpdrachten->setObjectName(S("GBDienstOpdrachten"));
        auto* g = new QFormLayout(GBDienstOpdrachten);
        EDVanaf = date("EDVanaf");
        EDTotEnMet = date("EDTotEnMet");
        g->addRow(S("v&anaf"), EDVanaf);
        g->addRow(S("&tot en met"), EDTotEnMet);
        form->addRow(GBDienstOpdrachten);
    }

    TSOngeval = NewPage("TSOngeval");
    {
        auto* form = new QFormLayout(TSOngeval);
        EDDatumOngeval = date("EDDatumOngeval");
        form->addRow(S("Datum ongeval"), EDDatumOngeval);
        EDTijdOngeval = line("EDTijdOngeval");
        // The colon belongs to the mask and stays in the text even when no digit was typed. The
        // mask does not stop a time such as 25:00; TijdUitTekst refuses that when the document is
        // made.
        EDTijdOngeval->setInputMask(S("90:00;_"));
        form->addRow(S("Tijdstip ongeval"), EDTijdOngeval);
    }

    TSPensioenIM = NewPage("TSPensioenIM");
    {
        auto* form = new QFormLayout(TSPensioenIM);
        EDPensioenVanaf = date("EDPensioenVanaf");
        form->addRow(S("Pe&nsioen vanaf"), EDPensioenVanaf);
        EDOntslagOp = date("EDOntslagOp");
        form->addRow(S("&Ontslag op"), EDOntslagOp);
        EDInDienstAls = line("EDInDienstAls");
        form->addRow(S("In dienst a&ls"), EDInDienstAls);
        RBTijdelijk = radio("RBTijdelijk", "&Tijdelijk pensioen wegens ongeschikt verklaard");
        RBDefinitief = radio("RBDefinitief", "De&finitief pensioen wegens definitief ongeschikt verklaard");
        form->addRow(RBTijdelijk);
        form->addRow(RBDefinitief);
    }

    TSPensioenMinisterie = NewPage("TSPensioenMinisterie");
    {
        auto* v = new QVBoxLayout(TSPensioenMinisterie);
        v->addWidget(new QLabel(S("Pensioenaanvraag - brief ministerie - nog niet geimplementeerd"), TSPensioenMinisterie));
        v->addStretch();
    }

    TSUBH = NewPage("TSUBH");
    {
        auto* form = new QFormLayout(TSUBH);
        CBAndereActiviteitH = check("CBAndereActiviteitH", "Andere a&ctiviteit uitgeoefend");
        form->addRow(CBAndereActiviteitH);
        EDBedragInkomsten = line("EDBedragInkomsten");
        form->addRow(S("Bedrag Inkomsten uit activiteit"), EDBedragInkomsten);
    }

    TSUB = NewPage("TSUB");
    {
        auto* form = new QFormLayout(TSUB);
        CBAndereActiviteit = check("CBAndereActiviteit", "Andere a&ctiviteit uitgeoefend");
        form->addRow(CBAndereActiviteit);
        EDOverheidsdienst = line("EDOverheidsdienst");
        form->addRow(S("Andere overheidsdienst"), EDOverheidsdienst);
        EDAmbtUitgeoefend = line("EDAmbtUitgeoefend");
        form->addRow(S("Ambt uitgeoefend "), EDAmbtUitgeoefend);
    }

    TSDOOvereenkomst = NewPage("TSDOOvereenkomst");
    {
        auto* form = new QFormLayout(TSDOOvereenkomst);
        // Shows the interruption types once ShowPage has set the filter to P_EXTRA 3.
        LUTypeDO = lookup("LUTypeDO", CDSTypeOvereenkomst, "P_ID", "P_CODE");
        LUTypeDO->OnChange = [this] { DOTypeChanged(); };
        form->addRow(S("Type overeenkomst"), LUTypeDO);
        EDDatumDO = date("EDDatumDO");
        form->addRow(S("Datum overeenkomst"), EDDatumDO);
        LUDienstonderbreking = lookup("LUDienstonderbreking", CDSSelectDO, "DO_ID", "P_OMSCHRIJVING");
        LUDienstonderbreking->OnChange = [this] { DOChanged(); };
        form->addRow(S("Dienstonderbreking"), LUDienstonderbreking);
        CBDOOverslaan = check("CBDOOverslaan", "Details &overslaan");
        form->addRow(CBDOOverslaan);
        LUVertegenwoordigerDO = lookup("LUVertegenwoordigerDO", CDSContactIM, "MC_ID", "ToonNaam");
        form->addRow(S("Vertegenwoordiger IM"), LUVertegenwoordigerDO);
    }
}

// Registers one kind. The member pointer is wrapped in a lambda that calls it on this form, so the
// click handler needs no knowledge of the kinds. A null page means there are no extra inputs, and
// SoortChanged then shows the empty page.
TDocumentTypeItem& TDocumentWizardForm::AddKind(const char* caption, TDocType type,
                                                void (TDocumentWizardForm::*routine)(), QWidget* page)
{
    TDocumentTypeItem& item = FDocTypes.NewDocument(type);
    item.FCaption = S(caption);
    item.SetOnCreate([this, routine] { (this->*routine)(); });
    item.FTabSheet = page;
    return item;
}

// Related types share a routine, which tells them apart by the document type in the header or the
// current item. The order of these calls sets the index of each kind in the list, not its place in
// the combo box.
void TDocumentWizardForm::CreateDocumentTypes()
{
    using enum TDocType;
    AddKind("RVA C131A - Werkloosheidsbewijs voor de inactiviteitsuren", dtRVAC131A, &TDocumentWizardForm::MaakC131,
            nullptr);
    AddKind("RVA C131B - Verklaring van arbeid als leerkracht", dtRVAC131B, &TDocumentWizardForm::MaakC131, nullptr);
    AddKind("RVA C4 - Bewijs van werkloosheid-arbeidsbewijs", dtRVAC4, &TDocumentWizardForm::MaakC4, TSC4);
    AddKind("RVA C61 - Aanvraag voor onderbrekingsuitkeringen loopbaanonderbreking", dtRVAC61,
            &TDocumentWizardForm::MaakC61, TSC61);
    AddKind("RVA C61 SV - Aanvraag voor onderbrekingsuitkeringen palliatieve zorgen, medische bijstand of "
            "ouderschapsverlof",
            dtRVAC61SV, &TDocumentWizardForm::MaakC61, TSC61);
    AddKind("Overeenkomst", DtOvereenk, &TDocumentWizardForm::MaakOvereenkomst, TSOvereenkomst);
    AddKind("Dienstattest", dtDienstatt, &TDocumentWizardForm::MaakDienstattest, TSDienstattest);
    AddKind("AL3", dtAL3, &TDocumentWizardForm::MaakAL3, nullptr);
    AddKind("AL3bis", dtAL3bis, &TDocumentWizardForm::MaakAL3, nullptr);
    AddKind("Verklaring arbeidsongeval", dtAONG, &TDocumentWizardForm::MaakOngeval, TSOngeval);
    AddKind("Pensioenaanvraag - Brief aan Inrichtende macht", dtPensas, &TDocumentWizardForm::MaakPensioen,
            TSPensioenIM);
    AddKind("Pensioenaanvraag - Brief ministerie", dtPensam, &TDocumentWizardForm::MaakPensioen, TSPensioenMinisterie);
    AddKind("Uitgestelde bezoldiging - hoofdambt in school", dtUBH, &TDocumentWizardForm::MaakUitgesteldeBezoldiging,
            TSUBH);
    AddKind("Uitgestelde bezoldiging", dtUB, &TDocumentWizardForm::MaakUitgesteldeBezoldiging, TSUB);
    AddKind("Overeenkomst dienstonderbreking", dtDOOvereenk, &TDocumentWizardForm::MaakDOOvereenkomst,
            TSDOOvereenkomst);
    // Fill-in forms come from the print manager's form folder only when
    // visual reports are allowed; they are not here.
}

void TDocumentWizardForm::FillCombo()
{
    // Without the blocker, clearing and adding entries would run SoortChanged on a half-filled
    // list.
    const QSignalBlocker blocker(CBType);
    CBType->clear();
    QList<int> volgorde;
    for (int i = 0; i < FDocTypes.Count(); ++i)
        volgorde << i;
    // Sorts indices and leaves the kinds themselves in place.
    std::stable_sort(volgorde.begin(), volgorde.end(), [this](int a, int b) {
        return FDocTypes.GetD(a).FCaption.compare(FDocTypes.GetD(b).FCaption, Qt::CaseInsensitive) < 0;
    });
    // The index into the list travels as item data because the combo's row differs from it. In the
    // community form "Overeenkomst" has index 0 and "Dienstattest" index 1, yet after sorting the
    // first row shows "Dienstattest" with data 1.
    for (int index : std::as_const(volgorde))
        CBType->addItem(FDocTypes.GetD(index).FCaption, index);
    CBType->setMaxVisibleItems(std::min(CBType->count(), cMaxComboRegels));
}

// Returns to nothing chosen, for which -1 is the mark throughout this form. With the signals of
// the combo blocked, SoortChanged does not run, so the empty page has to be set by hand.
void TDocumentWizardForm::Reset()
{
    FSourceID = -1;
    FPSID = -1;
    FDOTYPEID = -1;
    FDOID = -1;
    FDOTYPECode.clear();
    const QSignalBlocker blocker(CBType);
    CBType->setCurrentIndex(-1);
    PCDetails->setCurrentWidget(TSLeeg);
}

// Gives null when nothing is selected or the index falls outside the list. UpdateAanmaken and
// SoortChanged count on null to mean that no kind is chosen yet.
const TDocumentTypeItem* TDocumentWizardForm::CurrentItem() const
{
    const QVariant index = CBType->currentData();
    if (!index.isValid() || index.toInt() < 0 || index.toInt() >= FDocTypes.Count())
        return nullptr;
    return &FDocTypes.GetD(index.toInt());
}

// Finishes what the setters postponed: a source or staff member preset before opening was merely
// stored. FOpening must be false before LocateSource, because ApplyInstellingFilter does nothing
// while it is set.
void TDocumentWizardForm::InitDataModule()
{
    CDSInstellingen->Open();
    FOpening = false;
    EDDatum->SetDate(Adminprefs::WerkDatum().date());
    LocateSource();
    ReloadPersoneel();
    UpdateAanmaken();
}

void TDocumentWizardForm::DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoSaveQumoFormSettings(ini, section);
    ini.WriteBool(S(cSettingsSection), S(cShowDocs), CBNieuwOpenen->isChecked());
}

void TDocumentWizardForm::DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoRestoreQumoFormSettings(ini, section);
    CBNieuwOpenen->setChecked(ini.ReadBool(S(cSettingsSection), S(cShowDocs), false));
    // The preferred institution is used when the caller fixed no source and none is chosen yet. It
    // is an institution number, so a form keyed on anything but IS_ID, such as the community
    // wizard, must not take it over.
    if (!FDisableIS && FSourceID == -1 && Adminprefs::VoorkeurInstelling() > 0
        && SourceLocateField() == S("IS_ID"))
        LUInstelling->SetLookupID(Adminprefs::VoorkeurInstelling());
}

// Fixes the source on behalf of the caller and locks the lookup. Before the form has opened there
// is no data to search, so the id is just remembered and InitDataModule does the rest.
void TDocumentWizardForm::SetSourceID(qint64 id)
{
    FSourceID = id;
    FDisableIS = true;
    LUInstelling->setEnabled(false);
    if (!FOpening) {
        LocateSource();
        ReloadPersoneel();
        UpdateAanmaken();
    }
}

// Fixes the staff member in the same way. The lookup is locked by ReloadPersoneel, which reads
// FDisablePS.
void TDocumentWizardForm::SetPSID(qint64 id)
{
    FPSID = id;
    FDisablePS = true;
    if (!FOpening) {
        ReloadPersoneel();
        UpdateAanmaken();
    }
}

void TDocumentWizardForm::LocateSource()
{
    if (FSourceID == -1 || !CDSInstellingen->Active())
        return;
    // An id that is not in the list leaves the lookup and the governing body as they were.
    if (CDSInstellingen->Locate(SourceLocateField(), FSourceID)) {
        // The governing body is taken over if the dataset has this field; an empty value becomes
        // -1.
        if (TField* im = CDSInstellingen->FindField(S("SC_INRICHTENDEMACHT_FK")))
            FIMID = im->IsNull() ? -1 : im->AsLargeInt();
        // Setting the lookup can lead to SourceChanged, which writes FSourceID. The copy keeps the
        // value steady during the call.
        const qint64 id = FSourceID;
        LUInstelling->SetLookupID(id);
        ApplyInstellingFilter();
    }
}

QString TDocumentWizardForm::SourceLocateField() const
{
    return S("IS_ID");
}

qint64 TDocumentWizardForm::ConvertSource(qint64 id) const
{
    // An institution keeps its own number. The community form overrides this to negate the number,
    // which keeps the two kinds of source apart in the job data.
    return id;
}

void TDocumentWizardForm::SourceChanged()
{
    const qint64 id = LUInstelling->GetLookupID();
    qint64 im = -1;
    if (id != -1 && CDSInstellingen->Locate(SourceLocateField(), id))
        if (TField* field = CDSInstellingen->FindField(S("SC_INRICHTENDEMACHT_FK")))
            im = field->IsNull() ? -1 : field->AsLargeInt();
    // Compared before FSourceID is overwritten. Source and governing body are then both set before
    // anything reloads, because the queries below read them.
    const bool anders = id != FSourceID;
    FSourceID = id;
    FIMID = im;
    if (anders)
        ReloadPersoneel();
    // Does nothing unless the agreement page is showing. The two tests after it refresh the lists
    // of the C4 and the service certificate in the same spirit: just the visible page is brought
    // up to date, as ShowPage loads the others when they appear.
    ApplyInstellingFilter();
    if (PCDetails->currentWidget() == TSC4)
        RefreshOndertekenaars();
    if (PCDetails->currentWidget() == TSDienstattest) {
        ParametersContactIM(S("VOLMIM"));
        GetPSHandtekening();
    }
    UpdateAanmaken();
}

void TDocumentWizardForm::PersoneelChanged()
{
    const qint64 id = LUPersoneel->GetLookupID();
    const bool anders = id != FPSID;
    FPSID = id;
    // The interruptions are those of one staff member, so their list is reloaded when another one
    // is picked while that page is open.
    if (anders && PCDetails->currentWidget() == TSDOOvereenkomst)
        ReloadDienstonderbrekingen();
    UpdateAanmaken();
}

void TDocumentWizardForm::DatumChanged()
{
    // While the form is opening there is nothing to reload yet; InitDataModule sets the date after
    // clearing this flag.
    if (FOpening)
        return;
    if (FVariant.PersoneelPerDatum)
        ReloadPersoneel();
    // The text changes with each key pressed, so a date that is still incomplete must not be used
    // to compute the window.
    if (PCDetails->currentWidget() == TSDOOvereenkomst && EDDatum->Date().isValid())
        ReloadDienstonderbrekingen();
    UpdateAanmaken();
}

void TDocumentWizardForm::ReloadPersoneel()
{
    // Without a source there is no staff to choose from, and a member fixed by the caller may not
    // be changed.
    LUPersoneel->setEnabled(FSourceID != -1 && !FDisablePS);
    SetReadOnly(FDisablePS);
    Reopen(CDSPersoneel, {{"IS_ID", FSourceID}});
    if (FSourceID == -1 || FPSID == -1)
        return;
    // A staff member who is not in the list of the institution raises an error here. The community
    // form drops the member instead.
    if (!CDSPersoneel->Locate(S("PS_ID"), FPSID))
        Qumoutils::RaiseClientError(S("Personeelslid behoort niet tot deze instelling."));
    const qint64 id = FPSID;
    LUPersoneel->SetLookupID(id);
}

QString TDocumentWizardForm::GetHoofdstructuur()
{
    // The search also moves the cursor of the institutions dataset to the chosen row. An empty
    // answer is allowed: HoofdstructuurFilter then gives the same filter as for structure 211.
    if (FSourceID == -1 || !CDSInstellingen->Locate(S("IS_ID"), FSourceID))
        return QString();
    return CDSInstellingen->FieldByName(S("SC_HOOFDSTRUCTUUR"))->AsString();
}

void TDocumentWizardForm::ParametersContactIM(const QString& typeCP)
{
    // Selects contacts by governing body, so FIMID has to be up to date first. The community form
    // overrides this and asks by community.
    Reopen(CDSContactIM, {{"IM_ID", FIMID}, {"TypeCP", typeCP}});
}

void TDocumentWizardForm::GetPSHandtekening()
{
    Reopen(CDSISContactpersonen, {{"IS_ID", FSourceID}});
    // The earlier choice belonged to the previous list and is dropped.
    LUHandtekening->SetLookupID(-1);
}

TDataSet* TDocumentWizardForm::GetContactSource() const
{
    return CDSISContactpersonen;
}

void TDocumentWizardForm::SoortChanged()
{
    const TDocumentTypeItem* item = CurrentItem();
    // Kinds registered without a page, such as AL3, get the empty page.
    ShowPage(item && item->FTabSheet ? item->FTabSheet : TSLeeg);
    UpdateAanmaken();
}

void TDocumentWizardForm::ShowPage(QWidget* page)
{
    // Comes before the loading below, because ApplyInstellingFilter looks at the current page and
    // would return at once.
    PCDetails->setCurrentWidget(page);
    if (page == TSC4) {
        RefreshOndertekenaars();
    } else if (page == TSOvereenkomst) {
        CDSAmbt->Close();
        CDSAmbt->Open();
        ApplyInstellingFilter();
        // Brings the fields for function, assignments and representative in line with the type
        // that is selected at this moment.
        OvereenkomstTypeChanged();
    } else if (page == TSDienstattest) {
        ParametersContactIM(S("VOLMIM"));
        GetPSHandtekening();
    } else if (page == TSDOOvereenkomst) {
        // The date of the agreement starts as the date of validity; the user can still change it.
        EDDatumDO->SetDate(EDDatum->Date());
        // The interruption types are the rows with P_EXTRA 3. The agreement page excludes exactly
        // those, so the two pages divide the shared list between them.
        FilterOvereenkomstTypes(S("(P_EXTRA='3')"));
        ReloadDienstonderbrekingen();
        if (FSourceID != -1)
            ParametersContactIM(S("VERTIM"));
    }
}

void TDocumentWizardForm::FilterOvereenkomstTypes(const QString& filter)
{
    QString tekst = filter;
    // Empty unless a derived form narrows the types further; the community form adds its own list
    // here.
    const QString extra = OvereenkomstTypeFilter();
    if (!extra.isEmpty())
        tekst += S(" AND (") + extra + u')';
    // Filtering is switched off while the text changes and on again afterwards, so the new
    // condition is applied as a whole.
    CDSTypeOvereenkomst->SetFiltered(false);
    CDSTypeOvereenkomst->SetFilter(tekst);
    CDSTypeOvereenkomst->SetFiltered(true);
    if (!CDSTypeOvereenkomst->Active())
        CDSTypeOvereenkomst->Open();
    // An empty result may come from a stale cache, so the data is fetched again. A filter that
    // really matches nothing therefore costs a refresh each time.
    if (CDSTypeOvereenkomst->IsEmpty())
        CDSTypeOvereenkomst->RefreshCache();
}

void TDocumentWizardForm::ApplyInstellingFilter()
{
    // The filter belongs to the agreement page. Setting it while the interruption page is open
    // would replace that page's own filter on the shared dataset.
    if (FOpening || PCDetails->currentWidget() != TSOvereenkomst)
        return;
    // Without a source the main structure is unknown, so all types except those for interruptions
    // are offered and the contacts are left alone.
    if (FSourceID == -1) {
        FilterOvereenkomstTypes(S("(P_EXTRA<>'3')"));
        return;
    }
    ParametersContactIM(S("VERTIM"));
    // For main structure 311 the text becomes (P_EXTRA<>'3') AND (P_Extra = 2), to which
    // FilterOvereenkomstTypes can add a further condition.
    FilterOvereenkomstTypes(S("(P_EXTRA<>'3') AND (") + HoofdstructuurFilter(GetHoofdstructuur()) + u')');
}

bool TDocumentWizardForm::VertegenwoordigerSGGetoond() const
{
    // Asks whether the lookup would be visible on its page, not whether it is on screen now. The
    // answer therefore holds even when the form itself is not shown. Both the button check and
    // MaakOvereenkomst use it, so they look at the same representative.
    return LUVertegenwoordigerSG->isVisibleTo(TSOvereenkomst);
}

void TDocumentWizardForm::OvereenkomstTypeChanged()
{
    const qint64 id = LUTypeOvereenkomst->GetLookupID();
    FOKTypeID = id;
    bool sg = false;
    if (id != -1 && CDSTypeOvereenkomst->Locate(S("P_ID"), id)) {
        const QString code = CDSTypeOvereenkomst->FieldByName(S("P_CODE"))->AsString().trimmed().toUpper();
        // Raises an error for a code that fits neither form. A function type asks for a function
        // code; the other form asks for the begin date of the assignments.
        const bool ambt = OvereenkomstVorm(code) == TOvereenkomstVorm::Ambt;
        LAmbt->setVisible(ambt);
        LUAmbt->setVisible(ambt);
        GBOpdrachten->setVisible(!ambt);
        CBDetailsOverslaan->setVisible(!ambt);
        // The tick is about to be hidden and would otherwise still count in the check and in the
        // job data.
        if (ambt)
            CBDetailsOverslaan->setChecked(false);
        // One code, VRP5, is signed by a representative of the community. With any other type, or
        // with none chosen, the representative of the governing body is shown.
        sg = code == S("VRP5");
        if (sg) {
            CDSContactSG->Close();
            CDSContactSG->Open();
        }
    }
    LVertegenwoordigerSG->setVisible(sg);
    LUVertegenwoordigerSG->setVisible(sg);
    LVertegenwoordigerIM->setVisible(!sg);
    LUVertegenwoordigerIM->setVisible(!sg);
    UpdateAanmaken();
}

void TDocumentWizardForm::DetailsOverslaanChanged()
{
    // Skipping the details makes the begin date meaningless, so it is cleared before its box is
    // disabled. OvereenkomstKlaar accepts the tick in place of that date.
    if (CBDetailsOverslaan->isChecked())
        EDMetBegindatum->SetDate(QDate());
    GBOpdrachten->setEnabled(!CBDetailsOverslaan->isChecked());
}

void TDocumentWizardForm::GeenDetailsChanged()
{
    if (CBGeenDetails->isChecked()) {
        EDVanaf->SetDate(QDate());
        EDTotEnMet->SetDate(QDate());
    } else {
        // With details switched back on, the end date gets a default and the start date stays
        // empty, so the user still has to fill that in before the button is enabled.
        EDTotEnMet->SetDate(Admtypes::EndOfZerozu);
    }
    GBDienstOpdrachten->setEnabled(!CBGeenDetails->isChecked());
}

void TDocumentWizardForm::RefreshOndertekenaars()
{
    // A signer chosen for the previous institution may not remain selected when the list changes.
    LUOndertekenaar->SetLookupID(-1);
    Reopen(CDSOndertekenaars, {{"IS_ID", FSourceID}});
}

void TDocumentWizardForm::ReloadDienstonderbrekingen()
{
    // The window runs from seven days before the date of validity to seven days after it: 17
    // December 2026 gives 10 to 24 December.
    const QDate datum = EDDatum->Date();
    Reopen(CDSSelectDO, {{"PS_ID", FPSID},
                         {"BeginDatum", DOVenster(datum, false)},
                         {"EindDatum", DOVenster(datum, true)}});
}

void TDocumentWizardForm::DOTypeChanged()
{
    const qint64 id = LUTypeDO->GetLookupID();
    FDOTYPEID = id;
    // Cleared first, so that without a type the filter on the interruptions lets everything
    // through.
    FDOTYPECode.clear();
    if (id != -1 && CDSTypeOvereenkomst->Locate(S("P_ID"), id))
        FDOTYPECode = CDSTypeOvereenkomst->FieldByName(S("P_CODE"))->AsString().trimmed().toUpper();
    // The code is state outside the dataset, so the filter must be run again by hand. A dataset
    // that is not open yet applies it on opening.
    if (CDSSelectDO->Active())
        CDSSelectDO->RefreshFilter();
    UpdateAanmaken();
}

void TDocumentWizardForm::DOChanged()
{
    FDOID = LUDienstonderbreking->GetLookupID();
    UpdateAanmaken();
}

// Decides whether a document can be made, and sets the button accordingly. The result is also
// returned, so BAanmakenClick can repeat the check at the moment of the click. A new kind needs
// its own case here, as the default refuses it.
bool TDocumentWizardForm::UpdateAanmaken()
{
    if (!BAanmaken)
        return false;
    const TDocumentTypeItem* item = CurrentItem();
    // The answer is false without a chosen kind, so the item is not null inside the block below.
    bool ok = BasisKlaar(FSourceID != -1, item != nullptr, EDDatum->Date());
    if (ok) {
        const bool ps = FPSID != -1;
        using enum TDocType;
        switch (item->DocType()) {
        case dtRVAC131A:
        case dtRVAC131B:
        case dtPensam:
            ok = ps && item->DocType() != dtPensam;
            break;
        case dtRVAC4:
            // One of the two company numbers must be chosen; the signer is optional and may travel
            // as -1.
            ok = ps && (RBDepartement->isChecked() || RBInrichtendeMacht->isChecked());
            break;
        case dtRVAC61:
        case dtRVAC61SV:
            ok = ps && EDBeginLBO->Date().isValid() && EDEindeLBO->Date().isValid();
            break;
        case DtOvereenk: {
            const bool sg = VertegenwoordigerSGGetoond();
            const bool vertegenwoordiger =
                (sg ? LUVertegenwoordigerSG : LUVertegenwoordigerIM)->GetLookupID() != -1;
            // The function counts while its lookup is shown. A choice left over from an earlier
            // type is hidden and so cannot enable the button.
            ok = OvereenkomstKlaar(ps, vertegenwoordiger, FOKTypeID != -1, EDDatumOvereenkomst->Date().isValid(),
                                   EDMetBegindatum->Date().isValid(), CBDetailsOverslaan->isChecked(),
                                   LUAmbt->isVisibleTo(TSOvereenkomst) && LUAmbt->GetLookupID() != -1);
            break;
        }
        case dtDienstatt:
            ok = DienstattestKlaar(ps, EDVanaf->Date().isValid(), EDTotEnMet->Date().isValid(),
                                   CBGeenDetails->isChecked());
            break;
        // These kinds need no staff member: source, kind and date are enough, and the header then
        // carries -1.
        case dtAL3:
        case dtAL3bis:
            break;
        case dtAONG:
            // The time is not judged here, so a wrong one shows up as an error when the button is
            // clicked.
            ok = ps && EDDatumOngeval->Date().isValid();
            break;
        case dtPensas:
            ok = ps && EDPensioenVanaf->Date().isValid();
            break;
        case dtUBH:
        case dtUB:
            ok = ps;
            break;
        case dtDOOvereenk:
            // The second and third arguments are alternatives: either an interruption is chosen or
            // the details are skipped.
            ok = DOOvereenkomstKlaar(ps, FDOID != -1, CBDOOverslaan->isChecked(), FDOTYPEID != -1,
                                     LUVertegenwoordigerDO->GetLookupID() != -1, EDDatumDO->Date().isValid());
            break;
        case dtVisualDoc:
            ok = !item->FFileName.isEmpty();
            break;
        default:
            ok = false;
            break;
        }
    }
    BAanmaken->setEnabled(ok);
    return ok;
}

// --- making documents

void TDocumentWizardForm::NieuwDocument()
{
    // Takes the number of the new document. It must run before Kop, which copies FDocID, and the
    // value stays in place afterwards for OpenDocument. The routines that validate or look up
    // input do so first, so a refusal there costs no number.
    auto connection = GetConnection();
    if (!connection)
        Qumoutils::RaiseClientError(S("Interne fout: Geen connectie om ID Pers op te vragen?"));
    FDocID = connection->GetNewID(S(cDocGenerator));
}

Psdocwizard::TKop TDocumentWizardForm::Kop() const
{
    // The header shared by all kinds, read from the form as it stands now. It uses the current
    // item without a test, which holds because the routines start from BAanmakenClick after that
    // was checked.
    TKop kop;
    kop.Bron = ConvertSource(FSourceID);
    kop.DocID = FDocID;
    kop.Type = CurrentItem()->DocType();
    kop.PSID = FPSID;
    kop.Datum = EDDatum->Date();
    return kop;
}

void TDocumentWizardForm::RunJob(int job)
{
    // Sends whatever FArg holds, so each routine fills FArg immediately before calling this.
    ExecuteJob(job, -1, CreateJobData(FArg));
}

void TDocumentWizardForm::BAanmakenClick()
{
    // The check is repeated, so the click does not depend on the state the button had before.
    if (!UpdateAanmaken())
        return;
    const TDocumentTypeItem* item = CurrentItem();
    if (!item || !item->OnCreate())
        Qumoutils::RaiseClientError(S("Interne fout : Ongeldig document type"));
    const QString code = Admtypes::GetDocDescription(item->DocType());
    // The first parentheses fetch the stored function and the second run it. If it raises an
    // error, neither the message nor the notification below is reached.
    item->OnCreate()();
    if (CBNieuwOpenen->isChecked())
        OpenDocument();
    else
        Qumodlg::MessageDlg(S("Het document %1 werd met succes aangemaakt.").arg(code), mtInformation, {mbOK}, 0);
    // Tells the owner about the new document after the job has run and the user was informed.
    if (OnNewDoc)
        OnNewDoc(*this);
}

// Serves both C131 types. They have the same job data but different jobs, so the type in the
// header picks the job.
void TDocumentWizardForm::MaakC131()
{
    Qumodlg::ShowMessage(S("Ter info: Vanaf heden worden documenten C131A en C131B vervangen door een RL16."));
    NieuwDocument();
    const TKop kop = Kop();
    FArg = C131Data(kop);
    RunJob(kop.Type == TDocType::dtRVAC131A ? JobC131A : JobC131B);
}

void TDocumentWizardForm::MaakC4()
{
    NieuwDocument();
    // The last value names the company number: 1 for the governing body, 0 for the department.
    FArg = C4Data(Kop(), LUOndertekenaar->GetLookupID(), RBInrichtendeMacht->isChecked() ? 1 : 0);
    RunJob(JobC4);
}

// Both C61 variants go to the same job; C61Data marks the difference in slot 8, with 1 for the
// ordinary form and 2 for SV.
void TDocumentWizardForm::MaakC61()
{
    NieuwDocument();
    FArg = C61Data(Kop(), EDBeginLBO->Date(), EDEindeLBO->Date());
    RunJob(JobC61);
}

QString TDocumentWizardForm::VertegenwoordigerNaam(TQumoLookupEdit* lookup, TDataSet* dataSet) const
{
    Q_UNUSED(dataSet);
    // The name is the text shown in the lookup, and it stays empty when nothing is chosen.
    return lookup->GetLookupID() == -1 ? QString() : lookup->Text();
}

qint64 TDocumentWizardForm::VertegenwoordigerPS(TQumoLookupEdit* lookup, TDataSet* dataSet, const char* field) const
{
    // Two answers must be kept apart: -1 when no contact is chosen or found, and 0 when the
    // contact exists but has no staff member. The warning reacts to 0 alone.
    const qint64 id = lookup->GetLookupID();
    if (id == -1)
        return -1;
    // The dataset itself tells which key applies, so the same method works for contacts of a
    // governing body and of a community.
    const QString key = dataSet->FindField(S("MC_ID")) ? S("MC_ID") : S("GC_ID");
    if (!dataSet->Locate(key, id))
        return -1;
    // A contact that is no staff member counts as 0.
    return dataSet->FieldByName(S(field))->AsLargeInt();
}

void TDocumentWizardForm::WaarschuwGeenPersoneelslid(qint64 vertegenwoordigerPS, bool im)
{
    // Informs and does not stop anything: the job runs once the user closes the message.
    if (vertegenwoordigerPS == 0)
        Qumodlg::MessageDlg(GeenPersoneelslidWaarschuwing(im), mtWarning, {mbOK}, 0);
}

void TDocumentWizardForm::MaakOvereenkomst()
{
    // Lookup, dataset and field for the staff number must belong together, so all three follow
    // from this one flag.
    const bool sg = VertegenwoordigerSGGetoond();
    TQumoLookupEdit* lookup = sg ? LUVertegenwoordigerSG : LUVertegenwoordigerIM;
    TDataSet* contacten = sg ? static_cast<TDataSet*>(CDSContactSG) : CDSContactIM;
    TOvereenkomst o;
    o.DetailsOverslaan = CBDetailsOverslaan->isChecked();
    o.TypeID = FOKTypeID;
    o.TypeCode = LUTypeOvereenkomst->Text();
    o.Datum = EDDatumOvereenkomst->Date();
    o.MetBegindatum = EDMetBegindatum->Date();
    // Left unassigned when no function applies, so the job data shows an open slot instead of a
    // number.
    if (LUAmbt->isVisibleTo(TSOvereenkomst) && LUAmbt->GetLookupID() != -1)
        o.Ambt = LUAmbt->GetLookupID();
    o.Vertegenwoordiger = VertegenwoordigerNaam(lookup, contacten);
    o.VertegenwoordigerPS = VertegenwoordigerPS(lookup, contacten, sg ? "GC_PERSONEEL_FK" : "MC_PERSONEEL_FK");
    NieuwDocument();
    FArg = OvereenkomstData(Kop(), o);
    WaarschuwGeenPersoneelslid(o.VertegenwoordigerPS, !sg);
    RunJob(JobOvereenkomst);
}

void TDocumentWizardForm::MaakDienstattest()
{
    TDienstattest a;
    a.GeenDetails = CBGeenDetails->isChecked();
    a.Vanaf = EDVanaf->Date();
    a.TotEnMet = EDTotEnMet->Date();
    a.Gemandateerde = VertegenwoordigerNaam(LUGemandateerde, CDSContactIM);
    // A signature is optional; without one the field keeps its unassigned state.
    if (LUHandtekening->GetLookupID() != -1)
        a.Handtekening = LUHandtekening->GetLookupID();
    NieuwDocument();
    FArg = DienstattestData(Kop(), a);
    RunJob(JobDienstattest);
}

// Runs for AL3 and AL3bis alike. The staff number may be -1, and AL3Data derives the difference
// between the two from the type in the header.
void TDocumentWizardForm::MaakAL3()
{
    NieuwDocument();
    FArg = AL3Data(Kop());
    RunJob(JobAL3);
}

void TDocumentWizardForm::MaakOngeval()
{
    // Read before the number is taken: an impossible time such as 12:61 raises an error here, and
    // no document number is used up.
    const QTime tijd = TijdUitTekst(EDTijdOngeval->text());
    NieuwDocument();
    FArg = OngevalData(Kop(), EDDatumOngeval->Date(), tijd);
    RunJob(JobAangifteArbeidsongeval);
}

void TDocumentWizardForm::MaakPensioen()
{
    // The inputs go into one text of names and values, which ParameterTekst writes with day
    // numbers for dates and + or - for ticks. An empty date of dismissal becomes 0.
    const QString parameters =
        ParameterTekst({{S("PensioenIngang"), EDPensioenVanaf->Date()},
                        {S("PensioenOntSlag"), EDOntslagOp->Date()},
                        {S("PensioenTijdelijk"), RBTijdelijk->isChecked()},
                        {S("PensioenDefinitief"), RBDefinitief->isChecked()},
                        {S("PensioenIndienstAls"), EDInDienstAls->text()}});
    NieuwDocument();
    FArg = AlgemeenData(Kop(), SubtypePensioen, parameters);
    RunJob(JobAlgemeen);
}

void TDocumentWizardForm::MaakUitgesteldeBezoldiging()
{
    const bool hoofdambt = CurrentItem()->DocType() == TDocType::dtUBH;
    // The two variants have different parameters but share a job, so the subtype beside the text
    // tells how to read it. Each reads the inputs of its own page, which have separate check
    // boxes.
    const QString parameters =
        hoofdambt ? ParameterTekst({{S("AndereActiviteit"), CBAndereActiviteitH->isChecked()},
                                    {S("Inkomsten"), EDBedragInkomsten->text()}})
                  : ParameterTekst({{S("AndereActiviteit"), CBAndereActiviteit->isChecked()},
                                    {S("OverheidsDienst"), EDOverheidsdienst->text()},
                                    {S("OverheidsAmbt"), EDAmbtUitgeoefend->text()}});
    NieuwDocument();
    FArg = AlgemeenData(Kop(), hoofdambt ? SubtypeUitgesteldHoofdambt : SubtypeUitgesteld, parameters);
    RunJob(JobUitgesteldeBezoldiging);
}

void TDocumentWizardForm::MaakDOOvereenkomst()
{
    QDate doBegin;
    QString doOmschrijving;
    QString doCode;
    // No interruption is allowed when the details are skipped; begin date, description and code
    // then stay empty.
    if (FDOID != -1) {
        // The search goes through the filter on the agreement type, so an interruption that does
        // not fit the chosen type is not found either, and an error is raised before a number is
        // taken.
        if (!CDSSelectDO->Active() || !CDSSelectDO->Locate(S("DO_ID"), FDOID))
            Qumoutils::RaiseClientError(S("Kon de dienstonderbreking niet terugvinden "));
        doBegin = CDSSelectDO->FieldByName(S("DO_BEGINDATUM"))->AsDate();
        doOmschrijving = CDSSelectDO->FieldByName(S("P_OMSCHRIJVING"))->AsString();
        doCode = CDSSelectDO->FieldByName(S("P_CODE"))->AsString();
    }
    // DOTypeChanged stores this code trimmed and in capitals, so a plain comparison is enough. The
    // method ends in this branch, without a representative or the warning about one.
    if (FDOTYPECode == S("AZKR")) {
        // A care-credit request is a general document.
        const QString parameters = ParameterTekst({{S("DO_ID"), FDOID},
                                                   {S("OmschrijvingDO"), doOmschrijving},
                                                   {S("CodeDO"), doCode},
                                                   {S("DatumOK"), EDDatumDO->Date()}});
        NieuwDocument();
        FArg = AlgemeenData(Kop(), SubtypeZorgkrediet, parameters);
        RunJob(JobZorgkrediet);
        return;
    }
    TDOOvereenkomst o;
    o.DetailsOverslaan = CBDOOverslaan->isChecked();
    o.TypeID = FDOTYPEID;
    o.TypeCode = FDOTYPECode;
    o.Datum = EDDatumDO->Date();
    o.DOBegin = doBegin;
    o.Vertegenwoordiger = VertegenwoordigerNaam(LUVertegenwoordigerDO, CDSContactIM);
    o.VertegenwoordigerPS = VertegenwoordigerPS(LUVertegenwoordigerDO, CDSContactIM, "MC_PERSONEEL_FK");
    o.DOID = FDOID;
    NieuwDocument();
    FArg = DOOvereenkomstData(Kop(), o);
    // The flag is fixed because this page offers contacts of the governing body alone.
    WaarschuwGeenPersoneelslid(o.VertegenwoordigerPS, true);
    RunJob(JobDOOvereenkomst);
}

void TDocumentWizardForm::OpenDocument()
{
    // The document's row is read back by its new number, because the description stored there can
    // decide the screen: an interruption document described as "Aanvraag zorgkrediet" gets one of
    // its own.
    Reopen(CDSPSDOCID, {{"DC_ID", FDocID}});
    const QString omschrijving = CDSPSDOCID->FieldByName(S("DC_OMSCHRIJVING"))->AsString();
    const QString className = Psdocforms::DocTypeToForm(CurrentItem()->DocType(), omschrijving);
    // A screen no loaded module registers opens nothing.
    if (className.isEmpty() || !FormManager().FindFormDef(className))
        return;
    TQumoForm* form = Mgrdock::NewQumoForm(this, className);
    if (auto* dbForm = dynamic_cast<TQumoDBForm*>(form)) {
        // The parameters of its main dataset come from the document row.
        if (auto* main = dynamic_cast<TQumoClientDataSet*>(dbForm->MainDataSet()))
            for (int i = 0; i < CDSPSDOCID->FieldCount(); ++i) {
                // Parameters are matched by field name; fields for which the screen's dataset has
                // no parameter are passed over.
                TField* field = CDSPSDOCID->Fields(i);
                if (TParam* param = main->FindParam(field->FieldName()))
                    param->SetValue(field->Value());
            }
        // Linked before the form is shown, together with the parameters above, so the screen has
        // its document by the time it appears.
        dbForm->SetMasterBrowser(DSPSDOCID);
    }
    if (form)
        Mgrdock::ShowQumoForm(*form);
}

// --- TDocumentWizardperSGForm

TDocumentWizardperSGForm::TDocumentWizardperSGForm(QWidget* parent) : TDocumentWizardForm(parent, SGVariant())
{
    SetCaption(S("PS Document Wizard per scholengemeenschap"));
    // Lists the institutions of a community; GetHoofdstructuur derives the main structure from it.
    CDSISOverzichtSG = CreateClientDataSet(S(cISOverzichtSGProvider), S("CDSISOverzichtSG"));
    CDSISOverzichtSG->SetReadOnly(true);
    // Virtual institutions are no main structure of the community.
    CDSISOverzichtSG->SetFilter(S("BITAND(IS_FLAGS, 1) = 0"));
    CDSISOverzichtSG->SetFiltered(true);
    // Called here and not in the base, so that the shorter list of this class is used. The pages
    // already exist at this point, as AddKind needs them.
    CreateDocumentTypes();
    FillCombo();
    Reset();
}

TDocumentWizardperSGForm::~TDocumentWizardperSGForm() = default;

// Offers two kinds whose routines and pages are inherited. What differs per community lies in the
// overridden queries and in the source number.
void TDocumentWizardperSGForm::CreateDocumentTypes()
{
    AddKind("Overeenkomst", TDocType::DtOvereenk, &TDocumentWizardperSGForm::MaakOvereenkomst, TSOvereenkomst);
    AddKind("Dienstattest", TDocType::dtDienstatt, &TDocumentWizardperSGForm::MaakDienstattest, TSDienstattest);
}

void TDocumentWizardperSGForm::GetPSHandtekening()
{
    // The same signature lookup as in the base form, but its provider expects the community.
    Reopen(CDSISContactpersonen, {{"SG_ID", FSourceID}});
    LUHandtekening->SetLookupID(-1);
}

QString TDocumentWizardperSGForm::SourceLocateField() const
{
    return S("SG_ID");
}

void TDocumentWizardperSGForm::ParametersContactIM(const QString& typeCP)
{
    // The community is the key here instead of FIMID, which belongs to a single governing body.
    Reopen(CDSContactIM, {{"SG_ID", FSourceID}, {"TypeCP", typeCP}});
}

void TDocumentWizardperSGForm::ReloadPersoneel()
{
    LUPersoneel->setEnabled(FSourceID != -1 && !FDisablePS);
    SetReadOnly(FDisablePS);
    // Asks for active staff on the chosen date. That makes the list depend on EDDatum, and
    // DatumChanged reloads it for this form.
    Reopen(CDSPersoneel, {{"SG_ID", FSourceID}, {"werkdatum", EDDatum->Date()}, {"actief", S("+")}});
    if (FSourceID == -1 || FPSID == -1)
        return;
    // A preset staff member outside the community is let go.
    if (!CDSPersoneel->Locate(S("PS_ID"), FPSID)) {
        // Cleared before the lookup is, so a change handler that runs in between finds nothing new
        // and does not search again for the dropped member.
        FPSID = -1;
        LUPersoneel->SetLookupID(-1);
        return;
    }
    const qint64 id = FPSID;
    LUPersoneel->SetLookupID(id);
}

QString TDocumentWizardperSGForm::GetHoofdstructuur()
{
    // A community has no main structure of its own, so the first institution in its list supplies
    // one. Without institutions the answer is empty, which HoofdstructuurFilter treats like
    // structure 211.
    Reopen(CDSISOverzichtSG, {{"SG_ID", FSourceID}});
    if (CDSISOverzichtSG->IsEmpty())
        return QString();
    CDSISOverzichtSG->First();
    return CDSISOverzichtSG->FieldByName(S("P_CODE"))->AsString();
}

TDataSet* TDocumentWizardperSGForm::GetContactSource() const
{
    return CDSISContactpersonen;
}

qint64 TDocumentWizardperSGForm::ConvertSource(qint64 id) const
{
    // Community 12 travels as -12, so its number cannot be mistaken for that of institution 12.
    return -id;
}

QString TDocumentWizardperSGForm::OvereenkomstTypeFilter() const
{
    // FilterOvereenkomstTypes joins this to its own condition with AND, which limits the agreement
    // types to those meant for communities.
    return SGOvereenkomstFilter();
}
