/*
 * Lists the direct debit mandates of one creditor and edits a single mandate in a fiche. The fiche
 * finds the creditor by walking up its master forms, and shows the person in plain edits that it
 * fills from the record itself. For a stored mandate the account, reference and creditor name are
 * locked until a button sets the matching gWijzig flag; Action1Update derives the state of the
 * controls from flags and record. BeforePost checks the rules and remembers the account, and once
 * the record is applied CDSMandaatAfterAutoCommit sends that account in a separate command and
 * rereads the mandate.
 */
#include "Frmmandaat.h"

#include "Ficheoverzicht.h"
#include "Dlgselectbic.h"
#include "Dmqumoadmin.h"
#include "Frmzoekleerling.h"
#include "Frmzoekpersoneelslid.h"
#include "Pricelistconst.h"
#include "checks/Bankiban.h"
#include "checks/Omrekening.h"
#include "comn/Qumoutils.h"
#include "db/Appserver.h"
#include "db/Connection.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "types/Dbchecks.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Qumodlg.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr auto cMandatenProvider = "DSPMandaten";
constexpr auto cMandaatProvider = "DSPMandaat";
constexpr auto cNamenProvider = "DSPSchuldeisernamen";
constexpr auto cSelNaamProvider = "DSPSelSchuldeiserNaam";
constexpr auto cEersteMandaatProvider = "DSPEersteMandaat";
constexpr auto cZoekLeerlingProvider = "DSPZoekLeerlingID";
constexpr auto cZoekPersoneelProvider = "DSPZoekPersoneelslidID";
constexpr auto cInUitProvider = "DSPSelInUit";
constexpr auto cDomicilNrProvider = "DSPSelDomicilNr";
constexpr auto cTweedeMandaatProvider = "DSPTweedeMandaat";
constexpr auto cAdresLLProvider = "DSPSelAdresMandaatLL";
constexpr auto cAdresPSProvider = "DSPSelAdresMandaatPS";
// The commands for pupils and staff take the same parameters, MD_ID, IBAN and BIC, so the caller
// only has to choose the name.
constexpr auto cRekeningLLCommand = "DSPMandaatRekeningLL";
constexpr auto cRekeningPSCommand = "DSPMandaatRekeningPS";
constexpr auto cMaakNaamCommand = "DSPMaakSchuldeiserNaam";
constexpr auto cKoppelNaamCommand = "DSPKoppelSchuldeiserNaam";
constexpr auto cNaamGenerator = "GEN_SCHULDEISERNAAM";
// List and fiche have a rights key each, so access to one can differ from access to the other.
constexpr auto cMandatenRights = "ToMandatenForm";
constexpr auto cMandaatRights = "TfMandaatForm";

constexpr auto cOverzicht = "Overzicht mandaten";
constexpr auto cAfdrukMandaten = "Afdruk mandaten";
constexpr auto cAfdrukMandaat = "Afdruk mandaat";

// Shown when ZoekPersoonViaCode returns true, which means it has replaced an account and marked
// the old one for reporting.
constexpr auto cInfoBankrekening =
    "INFO : de oorspronkelijke bankrekening zal worden doorgegeven bij de eerstvolgende invordering om te melden "
    "dat de bankrekening is gewijzigd. Indien dat niet van toepassing is, gelieve op Iban Wijzig te drukken en "
    "'Wijziging te melden' te veranderen naar 'Gemeld / Nvt'.";
// BBankrekeningClick fills %1 with the fiche the account comes from and %2 with an extra
// paragraph, which is empty for pupils. Both places must stay in the text.
constexpr auto cVraagBankrekening =
    "Ter info : de bankrekening maakt deel uit van het mandaat en is afkomstig uit de %1. \r\n\r\nBij de "
    "eerstvolgende invordering zal zowel de vorige als de nieuwe bankrekening worden gemeld. \r\n\r\n%2Wenst u "
    "de bankrekening te wijzigen ?";
constexpr auto cZerozuBericht =
    "Wil eventueel ook een RL14 Zerozu bericht aanmaken naar aanleiding van de wijziging van het "
    "bankrekeningnummer.";
constexpr auto cVraagReferte = "Ter info : bij de eerstvolgende invordering zal zowel de vorige als nieuwe referte "
                               "gemeld worden.\r\n\r\nWenst u de mandaatreferte te wijzigen ?";
constexpr auto cVraagIdentificatie =
    "Bij de eerstvolgende invordering zal zowel de vorige als nieuwe identificatie en/of naam gemeld worden, tenzij "
    "identificatie en naam gelijk is aan huidige identificatie en naam van schuldeiser.\r\n\r\nWenst u de "
    "identificatie en/of naam te wijzigen ?";
constexpr auto cTweedeMandaten =
    "Wil ook volgende mandaten nakijken met betrekking tot type invordering en iban :";

// The length at which ZoekPersoonViaCode cuts the account holder's name that it composes.
constexpr int cRekeninghouderLengte = 70;
constexpr int cAdresLengte = 250;

// The debtor's address as the list shows it: "[type] street number/box, post  town".
QString AdresTekst(TDataSet& adres)
{
    // An address of type D, Kerkstraat 12, box 3, 1000 Brussel becomes "[D] Kerkstraat 12/3, 1000
    // Brussel". With a blank box the number stays "12", without the slash.
    QString nummer = adres.FieldByName(S("ADRES_NR"))->AsString();
    const QString bus = adres.FieldByName(S("ADRES_BUS"))->AsString();
    if (!bus.trimmed().isEmpty())
        nummer += S("/") + bus;
    // The texts go into one arg call, which replaces all places in a single pass; a percent sign
    // with a digit inside a street name is therefore not taken for a place.
    const QString straat = S("[%1] %2 %3")
                               .arg(adres.FieldByName(S("ADRES_TYPE"))->AsString(),
                                    adres.FieldByName(S("ADRES_STRAAT"))->AsString(), nummer);
    return S("%1, %2  %3")
        .arg(straat, adres.FieldByName(S("ADRES_POSTNUMMER"))->AsString(),
             adres.FieldByName(S("ADRES_GEMEENTE"))->AsString())
        .left(cAdresLengte);
}

// Gives a field the behaviour of an IBAN: grouped for display, trimmed on input and checked before
// it is accepted. The stored text is the trimmed one, which is what the comparisons in BeforePost
// work with.
void IbanField(TField* field)
{
    // TryCheckIban returns an empty text for a valid number. Anything else is shown as stored, so
    // that formatting does not disguise a wrong number.
    field->OnGetText = [](TField& f, QString& text, bool) {
        text = f.AsString();
        if (!text.isEmpty() && Bankiban::TryCheckIban(text).isEmpty())
            text = Bankiban::FormatIban(text);
    };
    field->OnSetText = [](TField& f, const QString& text) { f.SetAsString(Bankiban::TrimIban(text)); };
    // Empty passes, so the field can be cleared. That the current account is present is checked at
    // posting, and the previous account may stay empty.
    field->OnValidate = [](TField& f) {
        if (!f.AsString().isEmpty())
            Bankiban::CheckIban(f.AsString());
    };
}

// Typed codes are stored trimmed and in capitals, " abcdbe22 " as "ABCDBE22", because BeforePost
// compares the new and previous BIC by plain equality.
void BicField(TField* field)
{
    field->OnSetText = [](TField& f, const QString& text) { f.SetAsString(text.trimmed().toUpper()); };
}

} // namespace

// --- the list

ToMandatenForm::ToMandatenForm(QWidget* parent)
    : TQumoDBForm(parent)
{
    SetCaption(S("Fact : Basisgevens-Mandaten Europese domiciliëring : overzicht "));
    SetGroup(S(Pricelistconst::Groep));
    SetRightsKey(S(cMandatenRights));
    CDSMandaten = CreateClientDataSet(S(cMandatenProvider), S("CDSMandaten"));
    CDSMandaten->SetIDField(S("MD_ID"));
    CDSMandaten->SetReadOnly(true);
    CDSMandaten->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"MD_IDENTIFICATIE", "Mandaatreferte"},
                                  {"MD_TYPEIDEN", "Type"},
                                  {"NAAM", "Naam"},
                                  {"VOORNAAM", "Voornaam"},
                                  {"CODE", "Code"},
                                  {"MD_EERSTE", "Invordering"},
                                  {"MD_MIGRATIEDOM80", "Migratie Dom'80"},
                                  {"MD_ACTIVE", "Actief"}});
        dataSet.HideFields({"MD_ID", "MD_IDEN_FK", "LL_ID", "PS_ID"});
    };
    // The list is selected by its creditor. ReadSchuldeiser in the fiche reads this same SH_ID
    // parameter back, so the name must match there.
    SetMasterKey(CDSMandaten, S("SH_ID"));
    GRMandaten = Ficheoverzicht::Bouw(*this, CDSMandaten, TfMandaatForm::StaticClassName(), S("TBMandaten"),
                                      S("GRMandaten"));
    // No mandate can be deleted from the list, whatever the row.
    OnCanDelete = [](TQumoDBForm&) { return false; };
    AddReportDef(S(cOverzicht), S("MandaatOverzicht.arf"), true);
    AddReportDef(S(cAfdrukMandaten), S("MandaatSepa.arf"));
    // The name of the report is noted here because DoOnGetPrintParams is not told which report is
    // being printed. Returning true lets the print go on.
    OnBeforePrint = [this](TQumoForm&, const QString& reportName) {
        FLaatsteRapport = reportName;
        return true;
    };
    resize(800, 560);
}

void ToMandatenForm::InitDataModule()
{
    // The list may already have been opened with its creditor; it is then not read a second time.
    if (!CDSMandaten->Active())
        CDSMandaten->Open();
}

// Passes the creditor of the list and, as title, the report name noted by OnBeforePrint, which
// therefore has to run first. The base class adds its own parameters last.
void ToMandatenForm::DoOnGetPrintParams(QStringList& params)
{
    params << S("SH_ID=") + CDSMandaten->ParamByName(S("SH_ID"))->Value().toString();
    params << S("Titel=") + FLaatsteRapport;
    TQumoDBForm::DoOnGetPrintParams(params);
}

// --- the fiche

TfMandaatForm::TfMandaatForm(QWidget* parent)
    : TQumoDBForm(parent)
{
    SetCaption(S("Fact : Basisgevens-Mandaten Europese domiciliëring-Mandaten : fiche"));
    SetGroup(S(Pricelistconst::Groep));
    SetRightsKey(S(cMandaatRights));
    CDSMandaat = CreateClientDataSet(S(cMandaatProvider), S("CDSMandaat"));
    CDSMandaat->SetIDField(S("MD_ID"));
    // One set of names for pupils and staff, so ShowCode need not know the type of person. The 10
    // characters of Code match the maximum length of ECode.
    CDSMandaat->AddCalcField(S("Code"), TFieldType::ftString, 10);
    CDSMandaat->AddCalcField(S("Naam"), TFieldType::ftString, 50);
    CDSMandaat->AddCalcField(S("Voornaam"), TFieldType::ftString, 50);
    CDSMandaat->OnCalcFields = [this](TDataSet& dataSet) { CDSMandaatCalcFields(dataSet); };
    // The creditor has to be known before its names can be loaded. The flags are cleared so that
    // each opened mandate starts locked.
    CDSMandaat->BeforeOpen = [this](TDataSet&) {
        ReadSchuldeiser();
        OpenNamen();
        gWijzigBankrekening = false;
        gWijzigMandaatreferte = false;
        gWijzigSchuldeiserIdentificatie = false;
    };
    // InitFields attaches its hooks to the fields of the opened set, so it comes first. The rest
    // reads the current record to fill the addresses, the person and the state of the controls.
    CDSMandaat->AfterOpen = [this](TDataSet& dataSet) {
        InitFields(dataSet);
        OpenAdressen();
        ShowCode();
        Action1Update();
    };
    // Another row is another mandate: permission to change the former one must not carry over, and
    // the addresses belong to a different person.
    CDSMandaat->AfterScroll = [this](TDataSet&) {
        gWijzigBankrekening = false;
        gWijzigMandaatreferte = false;
        gWijzigSchuldeiserIdentificatie = false;
        OpenAdressen();
        ShowCode();
        Action1Update();
    };
    CDSMandaat->AfterInsert = [this](TDataSet& dataSet) { CDSMandaatAfterInsert(dataSet); };
    CDSMandaat->BeforePost = [this](TDataSet& dataSet) { CDSMandaatBeforePost(dataSet); };
    // The type is kept as the starting value for the next new mandate. gWijzigBankrekening is left
    // standing here, because CDSMandaatAfterAutoCommit still needs it to decide on the message
    // about other mandates.
    CDSMandaat->AfterPost = [this](TDataSet& dataSet) {
        gTypeIden = dataSet.FieldByName(S("MD_TYPEIDEN"))->AsString();
        gWijzigMandaatreferte = false;
        gWijzigSchuldeiserIdentificatie = false;
    };
    // The person's edits and the address choices are not restored by the data set, so they are
    // filled again from the record. A focus still waiting after an insert is dropped.
    CDSMandaat->AfterCancel = [this](TDataSet&) {
        gAfterInsert = false;
        OpenAdressen();
        ShowCode();
        Action1Update();
    };
    // Runs after the changes have been applied rather than after posting, since the commands it
    // sends refer to the mandate by its ID at the server.
    CDSMandaat->AddAppliedNotification([this](TQumoClientDataSet&) { CDSMandaatAfterAutoCommit(); });
    DSMandaat = CreateDataSource(CDSMandaat);
    // State and data changes both lead to Action1Update, which itself touches bound controls; its
    // FUpdating flag breaks that circle.
    DSMandaat->OnStateChange = [this](TDataSource&) { Action1Update(); };
    DSMandaat->OnDataChange = [this](TDataSource&, TField*) { Action1Update(); };
    SetMainDataSource(DSMandaat);
    SetMasterKey(CDSMandaat, S("MD_ID"));
    CDSNamen = CreateClientDataSet(S(cNamenProvider), S("CDSNamen"));
    CDSNamen->SetReadOnly(true);
    // Starts with the provider for pupils. OpenAdressen exchanges it when the mandate belongs to a
    // staff member.
    CDSAdressen = CreateClientDataSet(S(cAdresLLProvider), S("CDSAdressen"));
    CDSAdressen->SetReadOnly(true);
    AddReportDef(S(cAfdrukMandaat), S("MandaatSepa.arf"), true);

    // --- controls
    const auto edit = [this](const char* field, const char* name) {
        auto* e = Named<TQumoDBEdit>(S(name), this);
        e->Bind(DSMandaat, S(field));
        return e;
    };
    const auto combo = [this](const char* field, const char* name, const QStringList& items,
                              const QStringList& values) {
        auto* c = Named<TQumoDBComboBox>(S(name), this);
        c->SetItems(items, values);
        c->Bind(DSMandaat, S(field));
        return c;
    };
    const auto knop = [this](const char* name, const QString& text) {
        auto* b = Named<QPushButton>(S(name), text, this);
        return b;
    };
    // Paired with plusMin by position: "+" means a change still has to be reported, "-" that it
    // has been reported or does not apply.
    const QStringList melden{S("Wijziging melden"), S("Gemeld / Nvt")};
    const QStringList plusMin{S("+"), S("-")};

    CBType = combo("MD_TYPEIDEN", "CBType", {S("Leerling"), S("Personeelslid")}, {S("L"), S("P")});
    // Code and names are not bound to fields: they show the person and also take what the user
    // types to search for. ShowCode fills them, ECodeExit and BZoekenClick read them.
    ECode = new QLineEdit(this);
    ECode->setObjectName(S("ECode"));
    ECode->setMaxLength(10);
    ENaam = new QLineEdit(this);
    ENaam->setObjectName(S("ENaam"));
    EVoornaam = new QLineEdit(this);
    EVoornaam->setObjectName(S("EVoornaam"));
    BZoeken = knop("BZoeken", S("Z&oeken"));
    EDMandaatreferte = edit("MD_IDENTIFICATIE", "EDMandaatreferte");
    EDMandaatreferteVorig = edit("MD_IDENTIFICATIEVORIG", "EDMandaatreferteVorig");
    CBWijzigIdentificatie = combo("MD_WIJZIGIDENTIFICATIE", "CBWijzigIdentificatie", melden, plusMin);
    BMandaatreferte = knop("BMandaatreferte", S("Wijzig"));
    // Not bound yet: OpenNamen gives it the names of the creditor first and then binds it. CBAdres
    // goes the same way in OpenAdressen.
    CBSchuldeiserNaam = new TQumoDBComboBox(this);
    CBSchuldeiserNaam->setObjectName(S("CBSchuldeiserNaam"));
    BIdentificatie = knop("BIdentificatie", S("Wijzig"));
    EDRekeninghouder = edit("MD_REKENINGHOUDER", "EDRekeninghouder");
    CBAdres = new TQumoDBComboBox(this);
    CBAdres->setObjectName(S("CBAdres"));
    EDIbanLL = edit("LL_BANKREKENING", "EDIbanLL");
    EDBicLL = edit("LL_BANKREKENINGBIC", "EDBicLL");
    EDIbanPS = edit("PS_BANKREKENING", "EDIbanPS");
    EDBicPS = edit("PS_BANKREKENINGBIC", "EDBicPS");
    SBSelectBIC = new QToolButton(this);
    SBSelectBIC->setObjectName(S("SBSelectBIC"));
    SBSelectBIC->setText(S("..."));
    SBSelectBIC->setToolTip(S("BIC zoeken"));
    EDIbanVorig = edit("MD_BANKREKENINGVORIG", "EDIbanVorig");
    EDBicVorig = edit("MD_BANKREKENINGBICVORIG", "EDBicVorig");
    SBSelectBICVorig = new QToolButton(this);
    SBSelectBICVorig->setObjectName(S("SBSelectBICVorig"));
    SBSelectBICVorig->setText(S("..."));
    SBSelectBICVorig->setToolTip(S("BIC zoeken"));
    CBWijzigBankrekening = combo("MD_WIJZIGBANKREKENING", "CBWijzigBankrekening", melden, plusMin);
    BBankrekening = knop("BBankrekening", S("Wijzig"));
    EDDomiciliering = edit("MD_IDENTIFICATIEDOM80", "EDDomiciliering");
    // Twelve digits in groups of 3, 7 and 2. The dashes belong to the mask and are taken out again
    // by the field's OnSetText.
    EDDomiciliering->setInputMask(S("000-0000000-00;_"));
    CBMigratieDom80 = combo("MD_MIGRATIEDOM80", "CBMigratieDom80", {S("Migratie melden"), S("Gemeld / Nvt")}, plusMin);
    CBEerste = combo("MD_EERSTE", "CBEerste", {S("Eerste"), S("Volgende")}, plusMin);
    CBActief = combo("MD_ACTIVE", "CBActief", {S("Ja"), S("Nee")}, plusMin);
    auto* ondertekening = Named<TQumoDBDateEdit>(S("EDOndertekening"), this);
    ondertekening->Bind(DSMandaat, S("MD_ONDERTEKENING"));
    EDOndertekening = ondertekening;
    LOndertekening = new QLabel(S("Datum ondertekening"), this);
    LOndertekening->setObjectName(S("LOndertekening"));
    auto* eersteInvordering = Named<TQumoDBDateEdit>(S("EDEersteInvordering"), this);
    eersteInvordering->Bind(DSMandaat, S("MD_EERSTEINVORDERING"));
    // The dates of the first and last collection are shown for information and can't be entered in
    // this screen.
    eersteInvordering->setEnabled(false);
    auto* laatsteInvordering = Named<TQumoDBDateEdit>(S("EDLaatsteInvordering"), this);
    laatsteInvordering->Bind(DSMandaat, S("MD_LAATSTEINVORDERING"));
    laatsteInvordering->setEnabled(false);
    auto* memo = Named<TQumoDBMemo>(S("MEMemo"), this);
    memo->Bind(DSMandaat, S("MD_MEMO"));
    memo->setMaximumHeight(80);

    // In these four edits Escape clears the field; eventFilter handles it and must know the same
    // edits.
    for (QLineEdit* e : std::initializer_list<QLineEdit*>{EDIbanLL, EDIbanPS, EDIbanVorig, EDDomiciliering})
        e->installEventFilter(this);
    // Qt emits editingFinished on Enter as well as on leaving the edit, so ECodeExit has to cope
    // with being called again for the same text.
    connect(ECode, &QLineEdit::editingFinished, this, Guarded([this] { ECodeExit(); }));
    connect(BZoeken, &QPushButton::clicked, this, Guarded([this] { BZoekenClick(); }));
    connect(BBankrekening, &QPushButton::clicked, this, Guarded([this] { BBankrekeningClick(); }));
    connect(BMandaatreferte, &QPushButton::clicked, this, Guarded([this] { BMandaatreferteClick(); }));
    connect(BIdentificatie, &QPushButton::clicked, this, Guarded([this] { BIdentificatieClick(); }));
    connect(SBSelectBIC, &QToolButton::clicked, this, Guarded([this] { SelectBIC(false); }));
    connect(SBSelectBICVorig, &QToolButton::clicked, this, Guarded([this] { SelectBIC(true); }));

    auto* grid = new QGridLayout;
    int row = 0;
    // Places up to three widgets beside a caption and moves to the next row. The first widget
    // becomes the label's buddy, so a shortcut in the caption would lead to it.
    const auto add = [&](const QString& caption, QWidget* a, QWidget* b = nullptr, QWidget* c = nullptr) {
        auto* label = new QLabel(caption, this);
        label->setBuddy(a);
        grid->addWidget(label, row, 0);
        grid->addWidget(a, row, 1);
        if (b)
            grid->addWidget(b, row, 2);
        if (c)
            grid->addWidget(c, row, 3);
        ++row;
        return label;
    };
    add(S("Type"), CBType);
    add(S("Code"), ECode, BZoeken);
    add(S("Naam"), ENaam, EVoornaam);
    add(S("Mandaatreferte"), EDMandaatreferte, BMandaatreferte);
    add(S("Vorige mandaatreferte"), EDMandaatreferteVorig, CBWijzigIdentificatie);
    add(S("Schuldeiser"), CBSchuldeiserNaam, BIdentificatie);
    add(S("Rekeninghouder"), EDRekeninghouder);
    add(S("Adres"), CBAdres);
    // The staff member's account lies over the pupil's: one pair shows.
    auto* iban = new QWidget(this);
    auto* ibanLayout = new QGridLayout(iban);
    ibanLayout->setContentsMargins(0, 0, 0, 0);
    ibanLayout->addWidget(EDIbanLL, 0, 0);
    ibanLayout->addWidget(EDIbanPS, 0, 0);
    auto* bic = new QWidget(this);
    auto* bicLayout = new QGridLayout(bic);
    bicLayout->setContentsMargins(0, 0, 0, 0);
    bicLayout->addWidget(EDBicLL, 0, 0);
    bicLayout->addWidget(EDBicPS, 0, 0);
    add(S("Iban / Bic"), iban, bic, SBSelectBIC);
    add(S("Vorige iban / bic"), EDIbanVorig, EDBicVorig, SBSelectBICVorig);
    add(S("Wijziging iban"), CBWijzigBankrekening, BBankrekening);
    add(S("Domicilieringsnr Dom'80"), EDDomiciliering, CBMigratieDom80);
    add(S("Invordering"), CBEerste, CBActief);
    // Placed by hand because this label is a member: Action1Update hides it together with its
    // date, whereas the labels made by add are not kept.
    grid->addWidget(LOndertekening, row, 0);
    grid->addWidget(EDOndertekening, row, 1);
    ++row;
    add(S("Eerste / laatste invordering"), eersteInvordering, laatsteInvordering);
    add(S("Memo"), memo);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(CreateRecordToolBar(S("TBMandaat")));
    layout->addLayout(grid);
    layout->addStretch(1);
    resize(820, 640);
    // Gives the controls their locked state while no mandate has been opened.
    Action1Update();
}

// Turns Escape into clearing the field for the edits that have this filter. The event is then
// consumed, so the key does not also act on the form; other keys and other moments go to the base
// class.
bool TfMandaatForm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        const std::pair<QObject*, const char*> velden[] = {{EDIbanLL, "LL_BANKREKENING"},
                                                           {EDIbanPS, "PS_BANKREKENING"},
                                                           {EDIbanVorig, "MD_BANKREKENINGVORIG"},
                                                           {EDDomiciliering, "MD_IDENTIFICATIEDOM80"}};
        for (const auto& [edit, veld] : velden)
            if (watched == edit && CDSMandaat->Active() && !CDSMandaat->IsEmpty()) {
                // The field name is copied to a plain variable, because a structured binding can't
                // be captured by a lambda before C++20.
                const char* naam = veld;
                RunUserAction([this, naam] {
                    // Entering edit mode may not succeed, hence the test afterwards; clearing a
                    // field needs a record in edit or insert.
                    EnsureEdit();
                    if (Bewerkt())
                        CDSMandaat->FieldByName(S(naam))->Clear();
                });
                return true;
            }
    }
    return TQumoDBForm::eventFilter(watched, event);
}

void TfMandaatForm::InitDataModule()
{
    ReadSchuldeiser();
    // Without an MD_ID there is no mandate to read yet, and opening is left to showEvent.
    if (!CDSMandaat->Active() && !CDSMandaat->ParamByName(S("MD_ID"))->IsNull())
        CDSMandaat->Open();
}

// The creditor is read again at each showing, since the list above may have moved to another one.
// A set that InitDataModule did not open is opened here, before the state of the controls is
// worked out.
void TfMandaatForm::showEvent(QShowEvent* event)
{
    TQumoDBForm::showEvent(event);
    ReadSchuldeiser();
    if (!CDSMandaat->Active())
        CDSMandaat->Open();
    Action1Update();
}

QString TfMandaatForm::Veld(const char* name) const
{
    return CDSMandaat->FieldByName(S(name))->AsString();
}

// The creditor is the one whose mandates the list shows.
void TfMandaatForm::ReadSchuldeiser()
{
    // Walks up from the nearest master, and the first form that knows a creditor wins. Forms of
    // another kind are passed over. If none knows one, FSchuldeiserID keeps the value it had.
    for (TQumoForm* form = GetMasterBrowserForm(); form; form = form->GetMasterBrowserForm()) {
        auto* dbForm = dynamic_cast<TQumoDBForm*>(form);
        if (!dbForm)
            continue;
        if (auto* lijst = dynamic_cast<ToMandatenForm*>(dbForm)) {
            // Taken from the list's parameter and not from a row, so the creditor is also known
            // when it has no mandates yet.
            const QVariant id = lijst->CDSMandaten->ParamByName(S("SH_ID"))->Value();
            if (id.isValid() && !id.isNull()) {
                FSchuldeiserID = id.toInt();
                return;
            }
        }
        // Any other data form counts if its main set is open and its current row has a non-null
        // SH_ID.
        if (TDataSet* main = dbForm->MainDataSet(); main && main->Active() && main->FindField(S("SH_ID"))
                                                   && !main->FieldByName(S("SH_ID"))->IsNull()) {
            FSchuldeiserID = main->FieldByName(S("SH_ID"))->AsInteger();
            return;
        }
    }
}

void TfMandaatForm::OpenNamen()
{
    // The names are reread only for another creditor. Code that has added a name must change
    // FNamenVan first to get past this test, as CDSMandaatAfterAutoCommit does.
    if (FNamenVan == FSchuldeiserID && CDSNamen->Active())
        return;
    FNamenVan = FSchuldeiserID;
    CDSNamen->RefreshParam(S("SHN_Schuldeiser_FK"), FSchuldeiserID);
    // The blank first choice stands for "-1", the value BeforePost stores for a mandate without a
    // creditor name.
    QStringList items{QString()};
    QStringList values{S("-1")};
    // Each row adds one caption and one value, so that the two lists keep matching by position.
    for (CDSNamen->First(); !CDSNamen->Eof(); CDSNamen->Next()) {
        items << CDSNamen->FieldByName(S("SHN_IDENTIFICATIE"))->AsString() + S(" - ")
                     + CDSNamen->FieldByName(S("SHN_NAAM"))->AsString();
        values << CDSNamen->FieldByName(S("SHN_ID"))->AsString();
    }
    CBSchuldeiserNaam->SetItems(items, values);
    CBSchuldeiserNaam->Bind(DSMandaat, S("MD_SCHULDEISERNAAM_FK"));
}

void TfMandaatForm::OpenAdressen()
{
    if (!CDSMandaat->Active())
        return;
    // Everything other than "P" is treated as a pupil, an empty type included.
    const QString type = Veld("MD_TYPEIDEN") == S("P") ? S("P") : S("L");
    const QString provider = S(type == S("P") ? cAdresPSProvider : cAdresLLProvider);
    // The set is closed before its provider changes, because rows of the other kind of person must
    // not stay in it.
    if (CDSAdressen->ProvName() != provider) {
        CDSAdressen->Close();
        CDSAdressen->SetProvName(provider);
    }
    // This parameter is set first, as the RefreshParam that follows rereads the set with both
    // values.
    CDSAdressen->ParamByName(S("MD_TypeIden"))->SetValue(type);
    // A mandate without a person asks for the addresses of -1 instead of passing null.
    CDSAdressen->RefreshParam(S("MD_Iden_FK"), CDSMandaat->FieldByName(S("MD_IDEN_FK"))->IsNull()
                                                    ? QVariant(-1)
                                                    : CDSMandaat->FieldByName(S("MD_IDEN_FK"))->Value());
    // The blank choice has an empty value here, and not the "-1" used for the creditor names.
    QStringList items{QString()};
    QStringList values{QString()};
    for (CDSAdressen->First(); !CDSAdressen->Eof(); CDSAdressen->Next()) {
        items << AdresTekst(*CDSAdressen);
        values << CDSAdressen->FieldByName(S("ADRES_ID"))->AsString();
    }
    CBAdres->SetItems(items, values);
    CBAdres->Bind(DSMandaat, S("MD_ADRES_FK"));
}

// Attaches captions, input rules and the links between fields. It runs at each opening, and the
// changes of one field that follow from another are concentrated here.
void TfMandaatForm::InitFields(TDataSet& dataSet)
{
    dataSet.SetDisplayLabels({{"MD_IDENTIFICATIE", "Mandaatreferte"},
                              {"MD_IDENTIFICATIEVORIG", "Vorige mandaatreferte"},
                              {"MD_REKENINGHOUDER", "Rekeninghouder"},
                              {"MD_ONDERTEKENING", "Datum ondertekening"},
                              {"MD_IDENTIFICATIEDOM80", "Domicilieringsnr Dom'80"},
                              {"LL_BANKREKENING", "Iban"},
                              {"LL_BANKREKENINGBIC", "Bic"},
                              {"PS_BANKREKENING", "Iban"},
                              {"PS_BANKREKENINGBIC", "Bic"},
                              {"MD_BANKREKENINGVORIG", "Vorige iban"},
                              {"MD_BANKREKENINGBICVORIG", "Vorige bic"}});
    for (const char* name : {"LL_BANKREKENING", "PS_BANKREKENING", "MD_BANKREKENINGVORIG"})
        IbanField(dataSet.FieldByName(S(name)));
    for (const char* name : {"LL_BANKREKENINGBIC", "PS_BANKREKENINGBIC", "MD_BANKREKENINGBICVORIG"})
        BicField(dataSet.FieldByName(S(name)));
    // A changed IBAN overwrites the BIC beside it, with an empty text when CheckBIC finds none.
    // Code that sets both must therefore set the IBAN first and the BIC after it.
    dataSet.FieldByName(S("LL_BANKREKENING"))->OnChange = [this](TField& f) {
        CDSMandaat->FieldByName(S("LL_BANKREKENINGBIC"))->SetAsString(CheckBIC(f.AsString()));
    };
    dataSet.FieldByName(S("PS_BANKREKENING"))->OnChange = [this](TField& f) {
        CDSMandaat->FieldByName(S("PS_BANKREKENINGBIC"))->SetAsString(CheckBIC(f.AsString()));
    };
    // The previous account works like the current one. Clearing it also withdraws the change to be
    // reported, since there is no old account left to mention.
    dataSet.FieldByName(S("MD_BANKREKENINGVORIG"))->OnChange = [this](TField& f) {
        CDSMandaat->FieldByName(S("MD_BANKREKENINGBICVORIG"))->SetAsString(CheckBIC(f.AsString()));
        if (f.AsString().isEmpty())
            CDSMandaat->FieldByName(S("MD_WIJZIGBANKREKENING"))->SetAsString(S("-"));
    };
    // The Dom'80 number: digits only, shown with its mask, checked when given.
    TField* dom80 = dataSet.FieldByName(S("MD_IDENTIFICATIEDOM80"));
    dom80->OnGetText = [](TField& f, QString& text, bool) {
        // The dashes exist on the screen only: a stored "123456789012" is shown as
        // "123-4567890-12". A number of another length appears as stored.
        const QString nummer = f.AsString();
        text = nummer.size() == 12 ? nummer.left(3) + S("-") + nummer.mid(3, 7) + S("-") + nummer.mid(10) : nummer;
    };
    // Keeps the digits alone. A masked edit that is left empty still returns its dashes, "--", so
    // the field is cleared when no digit remains and not just when the text is blank.
    dom80->OnSetText = [](TField& f, const QString& text) {
        QString cijfers;
        for (const QChar ch : text)
            if (ch.isDigit())
                cijfers += ch;
        if (text.trimmed().isEmpty() || cijfers.isEmpty())
            f.Clear();
        else
            f.SetAsString(cijfers);
    };
    // An empty number passes here; BeforePost asks for it when a migration has to be reported.
    dom80->OnValidate = [](TField& f) {
        if (!f.AsString().trimmed().isEmpty())
            Dbchecks::CheckAccountNumber(f.AsString().trimmed(), S("Ongeldig domicilieringsnummer"));
    };
    // A number given on a new mandate marks it as a migration at once. On a stored mandate the
    // choice is left to the user.
    dom80->OnChange = [this](TField& f) {
        if (CDSMandaat->State() == dsInsert && !f.AsString().trimmed().isEmpty())
            CDSMandaat->FieldByName(S("MD_MIGRATIEDOM80"))->SetAsString(S("+"));
    };
    // Each of these flags has a second field that receives the same value when the flag changes. A
    // new flag of this kind needs its pair in this table.
    const std::pair<const char*, const char*> intern[] = {{"MD_EERSTE", "MD_EERSTEINTERN"},
                                                          {"MD_MIGRATIEDOM80", "MD_MIGRATIEDOM80INTERN"},
                                                          {"MD_WIJZIGBANKREKENING", "MD_WIJZIGBANKREKENINGINTERN"},
                                                          {"MD_WIJZIGIDENTIFICATIE", "MD_WIJZIGIDENTIFICATIEINTERN"}};
    for (const auto& [veld, kopie] : intern) {
        // Copied to a string of its own, which the hook holds on to after the loop has ended.
        const QString naam = S(kopie);
        dataSet.FieldByName(S(veld))->OnChange = [this, naam](TField& f) {
            CDSMandaat->FieldByName(naam)->SetAsString(f.AsString());
        };
    }
    // The last date given is kept as the starting value for the next new mandate. Clearing the
    // field does not erase it.
    dataSet.FieldByName(S("MD_ONDERTEKENING"))->OnChange = [this](TField& f) {
        if (!f.IsNull())
            gOndertekening = f.AsDate();
    };
    // An ID of a pupil means nothing among the staff, so a change of type empties the person
    // before the addresses of the new type are loaded.
    dataSet.FieldByName(S("MD_TYPEIDEN"))->OnChange = [this](TField&) {
        IniIndividueel();
        OpenAdressen();
        Action1Update();
    };
}

// Fills the three common fields from the columns of the right kind of person. Staff have a code of
// their own; a pupil is known by LL_ID, cut to the 10 characters the field can hold.
void TfMandaatForm::CDSMandaatCalcFields(TDataSet& dataSet)
{
    const bool personeel = dataSet.FieldByName(S("MD_TYPEIDEN"))->AsString() == S("P");
    dataSet.FieldByName(S("Code"))->SetAsString(
        personeel ? dataSet.FieldByName(S("PS_CODE"))->AsString() : dataSet.FieldByName(S("LL_ID"))->AsString().left(10));
    dataSet.FieldByName(S("Naam"))->SetAsString(dataSet.FieldByName(S(personeel ? "PS_NAAM" : "LL_NAAM"))->AsString());
    dataSet.FieldByName(S("Voornaam"))
        ->SetAsString(dataSet.FieldByName(S(personeel ? "PS_VOORNAAM" : "LL_VOORNAAM"))->AsString());
}

void TfMandaatForm::ShowCode()
{
    // The hooks of the data set are attached before the edits are made, so this can be reached
    // without them.
    if (!ECode)
        return;
    const bool rij = CDSMandaat->Active() && !CDSMandaat->IsEmpty();
    // setText also resets the modified mark of a QLineEdit, which is how ECodeExit can tell a
    // filled code from a typed one.
    ECode->setText(rij ? Veld("Code") : QString());
    ENaam->setText(rij ? Veld("Naam") : QString());
    EVoornaam->setText(rij ? Veld("Voornaam") : QString());
}

// True while inserting, and also when the current record has no MD_ID. Action1Update then leaves
// all the locks open.
bool TfMandaatForm::IsNieuw() const
{
    return CDSMandaat->Active()
           && (CDSMandaat->State() == dsInsert || CDSMandaat->FieldByName(S("MD_ID"))->IsNull());
}

bool TfMandaatForm::Bewerkt() const
{
    return CDSMandaat->Active() && (CDSMandaat->State() == dsEdit || CDSMandaat->State() == dsInsert);
}

// Starts editing from browse on an existing row and otherwise does nothing. It reports no result,
// so callers that go on to write test Bewerkt.
void TfMandaatForm::EnsureEdit()
{
    if (CDSMandaat->Active() && CDSMandaat->State() == dsBrowse && !CDSMandaat->IsEmpty())
        CDSMandaat->Edit();
}

// Prepares a new mandate: creditor, next reference, flags, date and creditor name. The three
// lookups use data sets of their own in separate blocks, so each is gone before the next step.
void TfMandaatForm::CDSMandaatAfterInsert(TDataSet& dataSet)
{
    ReadSchuldeiser();
    dataSet.FieldByName(S("MD_SCHULDEISER_FK"))->SetAsInteger(FSchuldeiserID);
    QString referte;
    {
        TQumoClientDataSet eerste(S(cEersteMandaatProvider), GetConnection());
        eerste.ParamByName(S("MD_Schuldeiser_FK"))->SetValue(FSchuldeiserID);
        eerste.Open();
        if (!eerste.IsEmpty())
            referte = eerste.FieldByName(S("MD_IDENTIFICATIE"))->AsString();
    }
    QString shIdentificatie;
    QString shNaam;
    QString patroon;
    {
        TQumoClientDataSet schuldeiser(S("DSPSchuldeiser"), GetConnection());
        schuldeiser.Open();
        // When the creditor is not found the three texts stay empty, and so does the reference if
        // there is no earlier mandate.
        if (schuldeiser.Locate(S("SH_ID"), FSchuldeiserID)) {
            shIdentificatie = schuldeiser.FieldByName(S("SH_IDENTIFICATIE"))->AsString();
            shNaam = schuldeiser.FieldByName(S("SH_NAAM"))->AsString();
            patroon = schuldeiser.FieldByName(S("SH_EERSTEMANDAAT"))->AsString();
        }
    }
    // With an earlier mandate its reference is carried on to the next one. The first mandate of a
    // creditor takes SH_EERSTEMANDAAT literally, without counting on.
    dataSet.FieldByName(S("MD_IDENTIFICATIE"))
        ->SetAsString(referte.isEmpty() ? patroon : Omrekening::MaakVolgendeReferte(referte));
    // The type of the mandate saved last is taken over, which saves a choice when a series of the
    // same kind is entered.
    dataSet.FieldByName(S("MD_TYPEIDEN"))->SetAsString(gTypeIden);
    dataSet.FieldByName(S("MD_ACTIVE"))->SetAsString(S("+"));
    dataSet.FieldByName(S("MD_EERSTE"))->SetAsString(S("+"));
    // A new mandate has no earlier data, so nothing has to be reported.
    for (const char* name : {"MD_WIJZIGIDENTIFICATIE", "MD_WIJZIGBANKREKENING", "MD_MIGRATIEDOM80"})
        dataSet.FieldByName(S(name))->SetAsString(S("-"));
    dataSet.FieldByName(S("MD_ONDERTEKENING"))->SetAsDate(gOndertekening);
    dataSet.FieldByName(S("SH_IDENTIFICATIE"))->SetAsString(shIdentificatie);
    dataSet.FieldByName(S("SH_NAAM"))->SetAsString(shNaam);
    // Stays -1 when the creditor's present identification and name have no record among the
    // creditor names. BeforePost recognises that value, and the record is then made after saving.
    int naamID = -1;
    {
        TQumoClientDataSet naam(S(cSelNaamProvider), GetConnection());
        naam.ParamByName(S("SHN_Schuldeiser_FK"))->SetValue(FSchuldeiserID);
        naam.ParamByName(S("SHN_Identificatie"))->SetValue(shIdentificatie);
        naam.ParamByName(S("SHN_Naam"))->SetValue(shNaam);
        naam.Open();
        if (!naam.IsEmpty() && !naam.FieldByName(S("SHN_ID"))->IsNull())
            naamID = naam.FieldByName(S("SHN_ID"))->AsInteger();
    }
    dataSet.FieldByName(S("MD_SCHULDEISERNAAM_FK"))->SetAsInteger(naamID);
    // Set before Action1Update, which uses it once to put the focus on the reference.
    gAfterInsert = true;
    OpenAdressen();
    ShowCode();
    Action1Update();
}

// Empties whatever identifies the person, for both kinds, so nothing of a former choice remains.
// Outside edit and insert it does nothing, as the fields can't be written then.
void TfMandaatForm::IniIndividueel()
{
    if (!Bewerkt())
        return;
    for (const char* name : {"MD_IDEN_FK", "LL_ID", "LL_NAAM", "LL_VOORNAAM", "PS_CODE", "PS_NAAM", "PS_VOORNAAM"})
        CDSMandaat->FieldByName(S(name))->Clear();
    ShowCode();
}

// Looks up the BIC in the bank data of the session. Without an IBAN, a session of this type or
// bank data the answer is empty, and the user has to fill in the BIC, since posting requires one.
QString TfMandaatForm::CheckBIC(const QString& iban) const
{
    if (iban.isEmpty())
        return {};
    if (auto* session = dynamic_cast<TQumoAdminDataModule*>(DMQumo()))
        if (TIBANData* banken = session->GetIBanData())
            return banken->BIBANToBIC(iban);
    return {};
}

void TfMandaatForm::ECodeExit()
{
    // The code is not bound, so typing in it does not start an edit. A code that differs from the
    // record's does so here.
    if (!Bewerkt() && CDSMandaat->Active() && ECode->text() != Veld("Code"))
        EnsureEdit();
    // Leaving the edit untouched does nothing. Typing the same code again does count, because the
    // modified mark is set, and fetches the person's data anew.
    if (!Bewerkt() || (ECode->text() == Veld("Code") && !ECode->isModified()))
        return;
    // Cleared before the search, so that a second editingFinished, for example when the message
    // takes the focus, does not repeat it.
    ECode->setModified(false);
    if (ZoekPersoonViaCode(ECode->text().trimmed()))
        Qumodlg::ShowMessage(S(cInfoBankrekening));
}

// Copies a person with holder, address, account and old direct debit number into the mandate. The
// result does not say whether the person was found: it is true only when an existing account was
// replaced and marked as a change to report.
bool TfMandaatForm::ZoekPersoonViaCode(const QString& code)
{
    if (!Bewerkt())
        return false;
    TDataSet& md = *CDSMandaat;
    if (code.isEmpty()) {
        IniIndividueel();
        return false;
    }
    const bool personeel = Veld("MD_TYPEIDEN") == S("P");
    TQumoClientDataSet persoon(S(personeel ? cZoekPersoneelProvider : cZoekLeerlingProvider), GetConnection());
    if (personeel)
        persoon.ParamByName(S("PS_Code"))->SetValue(code);
    else {
        // A pupil's code must be a whole number. "12a" is searched as -1, and when no row comes
        // back the person is emptied.
        bool ok = false;
        const int id = code.toInt(&ok);
        persoon.ParamByName(S("LL_ID"))->SetValue(ok ? id : -1);
    }
    persoon.Open();
    if (persoon.IsEmpty()) {
        IniIndividueel();
        return false;
    }
    // Reads from the person found, while Veld reads from the mandate; the two sets have columns of
    // the same name.
    const auto waarde = [&persoon](const char* name) { return persoon.FieldByName(S(name))->AsString(); };
    QString houder;
    QString iban;
    QString bic;
    if (personeel) {
        md.FieldByName(S("MD_IDEN_FK"))->SetValue(persoon.FieldByName(S("PS_ID"))->Value());
        md.FieldByName(S("PS_CODE"))->SetAsString(waarde("PS_CODE"));
        md.FieldByName(S("PS_NAAM"))->SetAsString(waarde("PS_NAAM"));
        md.FieldByName(S("PS_VOORNAAM"))->SetAsString(waarde("PS_VOORNAAM"));
        houder = (waarde("PS_NAAM") + S(" ") + waarde("PS_VOORNAAM")).trimmed();
        iban = waarde("PS_BANKREKENING");
        bic = waarde("PS_BANKREKENINGBIC");
        if (!persoon.FieldByName(S("PA_ID"))->IsNull())
            md.FieldByName(S("MD_ADRES_FK"))->SetValue(persoon.FieldByName(S("PA_ID"))->Value());
    } else {
        md.FieldByName(S("MD_IDEN_FK"))->SetValue(persoon.FieldByName(S("LL_ID"))->Value());
        md.FieldByName(S("LL_ID"))->SetValue(persoon.FieldByName(S("LL_ID"))->Value());
        md.FieldByName(S("LL_NAAM"))->SetAsString(waarde("LL_NAAM"));
        md.FieldByName(S("LL_VOORNAAM"))->SetAsString(waarde("LL_VOORNAAM"));
        // For a pupil the father is preferred as account holder. If both his names are blank the
        // outer trim leaves nothing, and the pupil's own name is used.
        houder = (waarde("LL_VADERNAAM").trimmed() + S(" ") + waarde("LL_VADERVOORNAAM").trimmed()).trimmed();
        if (houder.isEmpty())
            houder = (waarde("LL_NAAM") + S(" ") + waarde("LL_VOORNAAM")).trimmed();
        iban = waarde("LL_BANKREKENING");
        bic = waarde("LL_BANKREKENINGBIC");
        if (!persoon.FieldByName(S("LA_ID"))->IsNull())
            md.FieldByName(S("MD_ADRES_FK"))->SetValue(persoon.FieldByName(S("LA_ID"))->Value());
    }
    md.FieldByName(S("MD_REKENINGHOUDER"))->SetAsString(houder.left(cRekeninghouderLengte));
    // Comes after MD_IDEN_FK has been set, because the addresses are selected by that field.
    OpenAdressen();

    const char* ibanVeld = personeel ? "PS_BANKREKENING" : "LL_BANKREKENING";
    const char* bicVeld = personeel ? "PS_BANKREKENINGBIC" : "LL_BANKREKENINGBIC";
    bool gewijzigd = false;
    const QString huidig = Veld(ibanVeld);
    // An old account has to be reported only for a stored mandate that is past its first
    // collection, has no change waiting, and whose known account differs from the person's. With
    // account A on the mandate and B at the person, A moves to the previous account and B takes
    // its place below.
    if (md.State() == dsEdit && Veld("MD_EERSTE") == S("-") && Veld("MD_WIJZIGBANKREKENING") == S("-")
        && !huidig.isEmpty() && !iban.isEmpty() && huidig != iban) {
        // Must happen before the current account is overwritten. The previous BIC follows its
        // IBAN, whose OnChange would otherwise replace it.
        md.FieldByName(S("MD_BANKREKENINGVORIG"))->SetAsString(huidig);
        md.FieldByName(S("MD_BANKREKENINGBICVORIG"))->SetAsString(Veld(bicVeld));
        md.FieldByName(S("MD_WIJZIGBANKREKENING"))->SetAsString(S("+"));
        gewijzigd = true;
    }
    // IBAN first: its change fills in a BIC from the bank data, which the BIC recorded with the
    // person then replaces.
    md.FieldByName(S(ibanVeld))->SetAsString(iban);
    md.FieldByName(S(bicVeld))->SetAsString(bic);

    QString dom80;
    if (personeel) {
        TQumoClientDataSet nummers(S(cDomicilNrProvider), GetConnection());
        nummers.ParamByName(S("DI_Iden_FK"))->SetValue(md.FieldByName(S("MD_IDEN_FK"))->Value());
        nummers.Open();
        if (!nummers.IsEmpty()) {
            // When there are several numbers the last row counts, here as well as for the pupils
            // below.
            nummers.Last();
            dom80 = nummers.FieldByName(S("DI_ACCOUNT"))->AsString().trimmed();
        }
    } else {
        TQumoClientDataSet inuit(S(cInUitProvider), GetConnection());
        inuit.ParamByName(S("IU_Leerling_FK"))->SetValue(md.FieldByName(S("MD_IDEN_FK"))->Value());
        inuit.Open();
        if (!inuit.IsEmpty()) {
            inuit.Last();
            dom80 = inuit.FieldByName(S("IU_DOMICILIERING"))->AsString().trimmed();
        }
    }
    // Set as text, so that it goes through the field's input rule and a number with dashes is
    // stored as digits. If nothing was found the present number stays.
    if (!dom80.isEmpty())
        md.FieldByName(S("MD_IDENTIFICATIEDOM80"))->SetText(dom80);
    ShowCode();
    return gewijzigd;
}

// Searches a person by name, starting from what is typed in the name edits. The choice fills the
// identifying fields, and ZoekPersoonViaCode then reads the person again for the holder, address
// and account.
void TfMandaatForm::BZoekenClick()
{
    EnsureEdit();
    if (!Bewerkt())
        return;
    auto* session = dynamic_cast<TQumoAdminDataModule*>(DMQumo());
    if (Veld("MD_TYPEIDEN") == S("P")) {
        TZoekPersoneelslidForm zoek(this);
        // The dialog lives on the stack, so Qt must not delete it on closing; its result is also
        // read after that.
        zoek.setAttribute(Qt::WA_DeleteOnClose, false);
        zoek.SetConnection(GetConnection());
        Q_UNUSED(session);
        zoek.fNaam = ENaam->text();
        zoek.fVoornaam = EVoornaam->text();
        // Closing with OK is not enough: an ID of -1 means that nobody was chosen.
        if (zoek.ShowModal() != mrOk || zoek.ZfPS_ID == -1)
            return;
        CDSMandaat->FieldByName(S("MD_IDEN_FK"))->SetAsInteger(zoek.ZfPS_ID);
        CDSMandaat->FieldByName(S("PS_CODE"))->SetAsString(zoek.ZfPS_Code);
        CDSMandaat->FieldByName(S("PS_NAAM"))->SetAsString(zoek.ZfNaam);
        CDSMandaat->FieldByName(S("PS_VOORNAAM"))->SetAsString(zoek.ZfVoornaam);
        ShowCode();
        if (ZoekPersoonViaCode(zoek.ZfPS_Code))
            Qumodlg::ShowMessage(S(cInfoBankrekening));
        return;
    }
    TZoekLeerlingForm zoek(this);
    zoek.setAttribute(Qt::WA_DeleteOnClose, false);
    zoek.SetConnection(GetConnection());
    zoek.fNaam = ENaam->text();
    zoek.fVoornaam = EVoornaam->text();
    if (zoek.ShowModal() != mrOk || zoek.ZfLL_ID == -1)
        return;
    CDSMandaat->FieldByName(S("MD_IDEN_FK"))->SetAsInteger(zoek.ZfLL_ID);
    CDSMandaat->FieldByName(S("LL_ID"))->SetAsInteger(zoek.ZfLL_ID);
    CDSMandaat->FieldByName(S("LL_NAAM"))->SetAsString(zoek.ZfNaam);
    CDSMandaat->FieldByName(S("LL_VOORNAAM"))->SetAsString(zoek.ZfVoornaam);
    ShowCode();
    // A pupil has no separate code, so the ID is passed as text and turned back into a number in
    // the search.
    if (ZoekPersoonViaCode(QString::number(zoek.ZfLL_ID)))
        Qumodlg::ShowMessage(S(cInfoBankrekening));
}

// Works out visibility and locks afresh from the record and the flags, so it can be called at any
// moment and in any order. Code that changes a gWijzig flag has to call it for the effect to show.
void TfMandaatForm::Action1Update()
{
    // Changing the controls can cause a data event that leads back here. The second test covers
    // calls made before the edits exist.
    if (FUpdating || !EDIbanLL)
        return;
    FUpdating = true;
    const bool actief = CDSMandaat->Active();
    const bool rij = actief && (!CDSMandaat->IsEmpty() || CDSMandaat->State() == dsInsert);
    const bool personeel = actief && Veld("MD_TYPEIDEN") == S("P");
    EDIbanLL->setVisible(!personeel);
    EDBicLL->setVisible(!personeel);
    EDIbanPS->setVisible(personeel);
    EDBicPS->setVisible(personeel);

    const bool nieuw = IsNieuw();
    // Without an account there is nothing to replace or report, so the fields are open and the
    // button with its question is not needed.
    const bool geenRekening = rij && Veld(personeel ? "PS_BANKREKENING" : "LL_BANKREKENING").isEmpty();
    // For a stored mandate with an IBAN the fields are disabled and the button is visible; after a
    // yes to its question this turns round. The reference and the creditor name below follow the
    // same pattern, without the exception for an empty value.
    const bool rekening = nieuw || gWijzigBankrekening || geenRekening;
    for (QWidget* w : std::initializer_list<QWidget*>{EDIbanLL, EDBicLL, EDIbanPS, EDBicPS, EDIbanVorig, EDBicVorig,
                                                      CBWijzigBankrekening, SBSelectBIC, SBSelectBICVorig})
        w->setEnabled(rekening);
    BBankrekening->setVisible(!rekening);
    BBankrekening->setEnabled(rij && !rekening);

    const bool referte = nieuw || gWijzigMandaatreferte;
    for (QWidget* w : std::initializer_list<QWidget*>{EDMandaatreferte, EDMandaatreferteVorig, CBWijzigIdentificatie})
        w->setEnabled(referte);
    BMandaatreferte->setVisible(!referte);
    BMandaatreferte->setEnabled(rij && !referte);

    const bool naam = nieuw || gWijzigSchuldeiserIdentificatie;
    CBSchuldeiserNaam->setEnabled(naam);
    BIdentificatie->setVisible(!naam);
    BIdentificatie->setEnabled(rij && !naam);

    // A migrated mandate does not show its signing date. If that date is null, BeforePost still
    // fills it.
    const bool ondertekening = !actief || Veld("MD_MIGRATIEDOM80") != S("+");
    LOndertekening->setVisible(ondertekening);
    EDOndertekening->setVisible(ondertekening);
    // Waits until the reference is enabled, as a disabled edit can't take the focus. The flag is
    // cleared first, so the focus moves once per insert.
    if (gAfterInsert && referte) {
        gAfterInsert = false;
        EDMandaatreferte->setFocus();
    }
    FUpdating = false;
}

void TfMandaatForm::BBankrekeningClick()
{
    const bool personeel = Veld("MD_TYPEIDEN") == S("P");
    const QString tekst = S(cVraagBankrekening)
                              .arg(personeel ? S("personeelsfiche") : S("leerlingfiche"),
                                   personeel ? S(cZerozuBericht) + S("\r\n\r\n") : QString());
    // Any answer but yes leaves both record and lock as they were.
    if (Qumodlg::MessageDlg(tekst, mtInformation, mbYesNo) != mrYes)
        return;
    EnsureEdit();
    gWijzigBankrekening = true;
    // The previous account is recorded only when no change is waiting. If A became B and has not
    // been reported yet, a further change to C keeps A as the previous account, the one used at
    // the last collection.
    if (Veld("MD_WIJZIGBANKREKENING") == S("-")) {
        CDSMandaat->FieldByName(S("MD_BANKREKENINGVORIG"))->SetAsString(Veld(personeel ? "PS_BANKREKENING" : "LL_BANKREKENING"));
        // After the IBAN, because that one's OnChange has just filled in a BIC of its own.
        CDSMandaat->FieldByName(S("MD_BANKREKENINGBICVORIG"))
            ->SetAsString(Veld(personeel ? "PS_BANKREKENINGBIC" : "LL_BANKREKENINGBIC"));
        CDSMandaat->FieldByName(S("MD_WIJZIGBANKREKENING"))->SetAsString(S("+"));
    }
    Action1Update();
}

void TfMandaatForm::BMandaatreferteClick()
{
    if (Qumodlg::MessageDlg(S(cVraagReferte), mtInformation, mbYesNo) != mrYes)
        return;
    EnsureEdit();
    gWijzigMandaatreferte = true;
    // As with the account, a reference that still waits to be reported is not overwritten by a
    // later one.
    if (Veld("MD_WIJZIGIDENTIFICATIE") == S("-")) {
        CDSMandaat->FieldByName(S("MD_IDENTIFICATIEVORIG"))->SetAsString(Veld("MD_IDENTIFICATIE"));
        CDSMandaat->FieldByName(S("MD_WIJZIGIDENTIFICATIE"))->SetAsString(S("+"));
    }
    Action1Update();
}

// Only unlocks the choice. Unlike the other two buttons it records no previous value and sets no
// flag in the mandate.
void TfMandaatForm::BIdentificatieClick()
{
    if (Qumodlg::MessageDlg(S(cVraagIdentificatie), mtInformation, mbYesNo) != mrYes)
        return;
    EnsureEdit();
    gWijzigSchuldeiserIdentificatie = true;
    Action1Update();
}

void TfMandaatForm::SelectBIC(bool vorig)
{
    if (!CDSMandaat->Active())
        return;
    // One dialog serves three fields: the previous BIC, or the current one of the kind of person
    // the mandate is for.
    const char* veld = vorig ? "MD_BANKREKENINGBICVORIG"
                             : (Veld("MD_TYPEIDEN") == S("P") ? "PS_BANKREKENINGBIC" : "LL_BANKREKENINGBIC");
    TSelectBICForm dialog(this);
    dialog.setAttribute(Qt::WA_DeleteOnClose, false);
    dialog.SetQumoAdmin(dynamic_cast<TQumoAdminDataModule*>(DMQumo()));
    dialog.SetBIC(Veld(veld));
    if (dialog.ShowModal() != mrOk)
        return;
    // Editing starts only after OK, so a cancelled search leaves the record untouched. SetText
    // lets the code pass through the same input rule as typing.
    EnsureEdit();
    CDSMandaat->FieldByName(S(veld))->SetText(dialog.GetBIC());
}

// Checks the mandate in order and stops at the first error, so the user gets one message at a
// time. Past the checks it completes empty fields and stores what CDSMandaatAfterAutoCommit needs.
void TfMandaatForm::CDSMandaatBeforePost(TDataSet& dataSet)
{
    const auto f = [&dataSet](const char* name) { return dataSet.FieldByName(S(name))->AsString(); };
    const bool personeel = f("MD_TYPEIDEN") == S("P");
    const QString iban = f(personeel ? "PS_BANKREKENING" : "LL_BANKREKENING");
    const QString bic = f(personeel ? "PS_BANKREKENINGBIC" : "LL_BANKREKENINGBIC");
    if (iban.isEmpty())
        Qumoutils::RaiseClientError(S("Iban ontbreekt"));
    if (bic.isEmpty())
        Qumoutils::RaiseClientError(S("Bic ontbreekt"));
    const bool eerste = f("MD_EERSTE") == S("+");
    const bool migratie = f("MD_MIGRATIEDOM80") == S("+");
    const bool wijzigBank = f("MD_WIJZIGBANKREKENING") == S("+");
    const bool wijzigReferte = f("MD_WIJZIGIDENTIFICATIE") == S("+");
    // A migration is reported with the first collection, so it can't go together with "Volgende".
    if (!eerste && migratie)
        Qumoutils::RaiseClientError(S("Migratie dom'80 mandaat vereist Invordering Eerste"));
    if (wijzigBank && migratie)
        Qumoutils::RaiseClientError(S("Wijziging van iban samen met migratie dom'80 kan niet samen. Er dient in dat "
                                      "geval \r\neen nieuw mandaat met de nieuwe gegevens van de schuldenaar opgemaakt "
                                      "te worden."));
    if (f("MD_IDENTIFICATIEDOM80").trimmed().isEmpty() && migratie)
        Qumoutils::RaiseClientError(S("Gelieve het Dom'80 nr in te vullen"));
    if (f("MD_IDENTIFICATIEVORIG").isEmpty() && wijzigReferte)
        Qumoutils::RaiseClientError(S("U wenst een wijziging van de mandaatreferte te melden, maar de vorige "
                                      "mandaatreferte is niet ingevuld."));
    // For a following collection the IBAN may change as long as the BIC stays equal to the
    // previous one. A different BIC demands that the collection is set to "Eerste" again.
    if (!eerste && wijzigBank && bic != f("MD_BANKREKENINGBICVORIG"))
        Qumoutils::RaiseClientError(S("Wijziging Bic vereist Invordering Eerste"));
    if (wijzigReferte && migratie)
        Qumoutils::RaiseClientError(S("Wijziging mandaatreferte tegelijkertijd met migratie Dom'80 niet aanvaard. "
                                      "Vul gewoon in het veld Mandaatreferte de correcte referte in en meld dat het om "
                                      "een migratie Dom'80 gaat."));
    // A change to report needs two different values. The same holds for the IBAN in the next
    // check.
    if (wijzigReferte && f("MD_IDENTIFICATIE") == f("MD_IDENTIFICATIEVORIG"))
        Qumoutils::RaiseClientError(S("Mandaatreferte is gelijk aan vorige mandaatreferte ???"));
    if (wijzigBank && iban == f("MD_BANKREKENINGVORIG"))
        Qumoutils::RaiseClientError(S("Iban is gelijk aan vorige iban ???"));
    // What the database needs besides the bank's rules.
    if (dataSet.FieldByName(S("MD_IDEN_FK"))->IsNull())
        Qumoutils::RaiseClientError(S("Gelieve een leerling of personeelslid te kiezen."));
    if (f("MD_IDENTIFICATIE").trimmed().isEmpty())
        Qumoutils::RaiseClientError(S("Gelieve de mandaatreferte in te vullen."));
    if (f("MD_REKENINGHOUDER").trimmed().isEmpty())
        Qumoutils::RaiseClientError(S("Gelieve de rekeninghouder in te vullen."));
    // An empty date becomes the one used last, which also covers a migration, where the date is
    // hidden.
    if (dataSet.FieldByName(S("MD_ONDERTEKENING"))->IsNull())
        dataSet.FieldByName(S("MD_ONDERTEKENING"))->SetAsDate(gOndertekening);
    // Kept apart from the record, since the account is sent by a command of its own after the
    // mandate has been applied.
    FBewaardeIban = iban;
    FBewaardeBic = bic;
    // Null and -1 both mean that no creditor name is linked. This is noted before a null is
    // replaced by -1 below.
    FWasZonderNaam = dataSet.FieldByName(S("MD_SCHULDEISERNAAM_FK"))->AsInteger() == -1
                     || dataSet.FieldByName(S("MD_SCHULDEISERNAAM_FK"))->IsNull();
    if (dataSet.FieldByName(S("MD_SCHULDEISERNAAM_FK"))->IsNull())
        dataSet.FieldByName(S("MD_SCHULDEISERNAAM_FK"))->SetAsInteger(-1);
    // Set as the last step, so that a refused post leaves no work behind for
    // CDSMandaatAfterAutoCommit.
    FBewaard = true;
}

void TfMandaatForm::CDSMandaatAfterAutoCommit()
{
    // Acts once for each post that passed the checks; other notifications find the flag down. It
    // is lowered at once, before the commands and the rereading below.
    if (!FBewaard)
        return;
    FBewaard = false;
    IQumoAppServer& server = GetConnection()->Server();
    const QVariant id = CDSMandaat->FieldByName(S("MD_ID"))->Value();
    const bool personeel = Veld("MD_TYPEIDEN") == S("P");
    // Sends the account remembered at posting, to the command for the kind of person.
    server.ExecuteCommand(S(personeel ? cRekeningPSCommand : cRekeningLLCommand),
                          {{S("MD_ID"), id}, {S("IBAN"), FBewaardeIban}, {S("BIC"), FBewaardeBic}});
    // The name record gets its new ID first, and the second command then links the mandate to it;
    // the order can't be turned round.
    if (FWasZonderNaam) {
        server.ExecuteCommand(S(cMaakNaamCommand),
                              {{S("MD_ID"), id}, {S("SHN_ID"), GetConnection()->GetNewID(S(cNaamGenerator))}});
        server.ExecuteCommand(S(cKoppelNaamCommand), {{S("MD_ID"), id}});
        // A number different from the creditor's makes OpenNamen read the list again, so that the
        // new name is among the choices.
        FNamenVan = -2;
        OpenNamen();
    }
    // These values are copied first: rereading the mandate runs BeforeOpen, which lowers
    // gWijzigBankrekening.
    const bool rekening = gWijzigBankrekening;
    const QString type = Veld("MD_TYPEIDEN");
    const QVariant persoon = CDSMandaat->FieldByName(S("MD_IDEN_FK"))->Value();
    // The commands worked at the server, outside this data set, so the record is read again to
    // show their result.
    CDSMandaat->RefreshParam(S("MD_ID"), id);
    // After a changed account the user is shown the mandates found for the same type and person,
    // to be looked at as well. If there are none, no message appears.
    if (rekening) {
        TQumoClientDataSet tweede(S(cTweedeMandaatProvider), GetConnection());
        tweede.ParamByName(S("MD_ID"))->SetValue(id);
        tweede.ParamByName(S("MD_TypeIden"))->SetValue(type);
        tweede.ParamByName(S("MD_IDEN_FK"))->SetValue(persoon);
        tweede.Open();
        if (!tweede.IsEmpty()) {
            QString tekst = S(cTweedeMandaten) + S("\r\n\r\n");
            for (tweede.First(); !tweede.Eof(); tweede.Next())
                tekst += tweede.FieldByName(S("SH_IDENTIFICATIE"))->AsString() + S(" - ")
                         + tweede.FieldByName(S("MD_IDENTIFICATIE"))->AsString() + S(" (")
                         + tweede.FieldByName(S("SH_NAAM"))->AsString() + S(")\r\n");
            Qumodlg::ShowMessage(tekst);
        }
    }
    // Lowered here at the latest, so the account is locked again after saving.
    gWijzigBankrekening = false;
    Action1Update();
}

void TfMandaatForm::DoOnGetPrintParams(QStringList& params)
{
    // The report takes a range of mandates; the same reference as start and end limits it to this
    // one. With the set closed both are empty.
    const QString referte = CDSMandaat->Active() ? Veld("MD_IDENTIFICATIE") : QString();
    params << S("SH_ID=") + QString::number(FSchuldeiserID);
    params << S("VanafMandaat=") + referte;
    params << S("TotMetMandaat=") + referte;
    TQumoDBForm::DoOnGetPrintParams(params);
}
