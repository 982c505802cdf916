/*
 * Edits the family data of a pupil: parents, brothers and sisters, guardian, bank account and the
 * payer of the childcare attest. BindFields hangs checks and change markers on the fields, so a
 * value is checked as it enters the record, and GezinBeforePost checks what depends on several
 * fields together. Once a save is applied, AfterApplied turns the markers into a bit mask and
 * offers the changes to the brothers and sisters. The account stays locked while a mandate is
 * linked to it, until the user confirms. The payer edits have no fixed field:
 * LastendragerTypeChanged binds them again for the payer type of the record.
 */
#include "Frmleerlinggezin.h"

#include "Adminprefs.h"
#include "Fichevelden.h"
#include "Dlgselectbic.h"
#include "Dlgupdatebroerzus.h"
#include "Dmqumoadmin.h"
#include "checks/Bankiban.h"
#include "checks/Insz.h"
#include "checks/Omrekening.h"
#include "comn/Contactvalidation.h"
#include "comn/Qumoutils.h"
#include "db/Connection.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "devices/Desktop.h"
#include "types/Qumoadmindbparams.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Dmqumo.h"
#include "widgets/Formmanager.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QAction>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>

namespace {

constexpr auto cMemoProvider = "DSPLLMemoViaCode";
constexpr auto cMandatenProvider = "DSPMeerdereMandaten";
constexpr auto cGezinMemo = "W_GEZIN";
constexpr auto cOverledenHint =
    "Het vinkje \"overleden\" is informatief, dus er wordt bij de verdere administratie \r\n(zoals e-mails, sms, "
    "velmora) geen rekening mee gehouden. \r\nFormulieren kunnen wel aangepast worden, \r\ngelieve hiervoor contact "
    "op te nemen met de helpdesk.";
constexpr auto cMandaatVerplicht = "Bankrekening dient ingevuld te blijven omdat er een mandaat Europese domiciliëring is";
// A bit position within LL_FLAGS2, not a mask: the tests shift it, 1 << 5 = 32, while the check
// box is bound with the position itself.
constexpr int cBitCoouderschap = 5;

// The change markers in the order of their description, with their bit.
struct TWijziging
{
    // A mask value, unlike cBitCoouderschap, so it is tested directly against the result of
    // WijzigingMasker.
    int Bit;
    const char* Omschrijving;
};
// The order here fixes the order of the words in WijzigingOmschrijving. The bits must stay equal
// to those in WijzigingMasker; a bit missing here would be passed on without being named in the
// text.
constexpr TWijziging cWijzigingen[] = {
    {0x8, "gsm moeder"},
    {0x2, "gsm vader"},
    {0x10, "e-mail moeder"},
    {0x4, "e-mail vader"},
    {0x100, "beroep vader"},
    {0x200, "beroep moeder"},
    {0x400, "nationaliteit vader"},
    {0x800, "nationaliteit moeder"},
    {0x1000, "burgerlijke staat vader"},
    {0x2000, "burgerlijke staat moeder"},
};

// What the payer edits show for each payer type.
struct TLastendragerBinding
{
    const char* Code;
    const char* Naam;
    const char* Voornaam;
    const char* Rijksregister;
    const char* Adres;
    // Null for a payer who cannot share custody; the percentage edit is then left unbound.
    const char* Percentage;
};
// Code "3", for instance, makes the payer edits show the guardian's fields and leaves the
// percentage empty. CheckLastendragerValues tests the same four codes, so a new payer type has to
// be added there too.
constexpr TLastendragerBinding cLastendragers[] = {
    {"1", "LL_VADERNAAM", "LL_VADERVOORNAAM", "LL_RIJKSREGISTERNRVADER", "LL_VADERADRES_FK", "LL_COOUDERSCHAPPERCENTAGE"},
    {"2", "LL_MOEDERNAAM", "LL_MOEDERVOORNAAM", "LL_RIJKSREGISTERNRMOEDER", "LL_MOEDERADRES_FK",
     "LL_COOUDERSCHAPPERCENTAGE"},
    {"3", "LL_VOOGDNAAM", "LL_VOOGDVOORNAAM", "LL_RIJKSREGISTERNRVOOGD", "LL_VOOGDADRES_FK", nullptr},
    {"4", "LL_LASTENDRAGER", "LL_LASTENDRAGERVOORNAAM", "LL_RIJKSREGISTERNRLASTENDRAGER", "LL_LASTENDRAGERADRES_FK",
     nullptr},
};

// Accepts surrounding spaces, so " 60 " gives 60, while "60,5" or an empty text gives false. On
// failure the target is left untouched, which lets callers set a fallback value beforehand.
bool IsInteger(const QString& text, int* value)
{
    bool ok = false;
    const int v = text.trimmed().toInt(&ok);
    if (ok && value != nullptr)
        *value = v;
    return ok;
}

} // namespace

// The base class receives a filter for each address field, so a parent or the guardian can choose
// from type O plus one type of their own, and another payer from type ALA alone. The data sets and
// their handlers are set up first; BuildControls comes last because it binds editors to the data
// sources made here.
TLeerlingGezinForm::TLeerlingGezinForm(QWidget* parent)
    : TLeerlingGezinBaseForm(parent, {{"LL_VADERADRES_FK", "(LA_TYPEADRES = 'O') or (LA_TYPEADRES = 'AP')"},
                                      {"LL_MOEDERADRES_FK", "(LA_TYPEADRES = 'O') or (LA_TYPEADRES = 'AM')"},
                                      {"LL_VOOGDADRES_FK", "(LA_TYPEADRES = 'O') or (LA_TYPEADRES = 'AV')"},
                                      {"LL_LASTENDRAGERADRES_FK", "(LA_TYPEADRES = 'ALA')"}})
{
    SetCaption(S("LL Steekkaart Gezin"));
    SetTabCaption(S("Gezin"));
    SetDefaultBrowserForm(S("TLeerlingOverzichtForm"));

    for (const char* name : {"LL_LASTENDRAGERVADER", "LL_LASTENDRAGERMOEDER", "LL_LASTENDRAGERVOOGD", "LL_LASTENDRAGERANDERE"})
        FCDSLeerlingGezin->AddCalcField(S(name), TFieldType::ftString, 131);
    // Joins name and first name with a space for the four possible payers. With both parts empty
    // the result is a single space, not an empty string, so a test for emptiness has to trim
    // first.
    FCDSLeerlingGezin->OnCalcFields = [](TDataSet& dataSet) {
        const auto naam = [&dataSet](const char* naamVeld, const char* voornaamVeld) {
            return dataSet.FieldByName(S(naamVeld))->AsString() + S(" ") + dataSet.FieldByName(S(voornaamVeld))->AsString();
        };
        dataSet.FieldByName(S("LL_LASTENDRAGERVADER"))->SetAsString(naam("LL_VADERNAAM", "LL_VADERVOORNAAM"));
        dataSet.FieldByName(S("LL_LASTENDRAGERMOEDER"))->SetAsString(naam("LL_MOEDERNAAM", "LL_MOEDERVOORNAAM"));
        dataSet.FieldByName(S("LL_LASTENDRAGERVOOGD"))->SetAsString(naam("LL_VOOGDNAAM", "LL_VOOGDVOORNAAM"));
        dataSet.FieldByName(S("LL_LASTENDRAGERANDERE"))->SetAsString(naam("LL_LASTENDRAGER", "LL_LASTENDRAGERVOORNAAM"));
    };
    // A refresh can bring another payer type or another mandate, so the payer edits are bound
    // again and the lock on the account is worked out anew.
    FCDSLeerlingGezin->AfterRefresh = [this](TDataSet&) {
        LastendragerTypeChanged();
        UpdateBankControls();
    };
    // Without clearing the markers, changes that were cancelled would still be offered to the
    // brothers and sisters after the next save. The payer edits are bound again because the cancel
    // may have restored another type.
    FCDSLeerlingGezin->AfterCancel = [this](TDataSet&) {
        ClearMarkers();
        LastendragerTypeChanged();
    };
    FCDSLeerlingGezin->BeforePost = [this](TDataSet& dataSet) { GezinBeforePost(dataSet); };
    FCDSLeerlingGezin->AddAppliedNotification([this](TQumoClientDataSet&) { AfterApplied(); });

    FCDSGezinMemo = CreateClientDataSet(S(cMemoProvider), S("CDSGezinMemo"));
    FCDSGezinMemo->SetIDField(S("LM_ID"));
    // The code restricts the query to the family memo; MemoNewRecord writes the same code into a
    // new row, so that the row is found again later.
    FCDSGezinMemo->ParamByName(S("CODE"))->SetValue(S(cGezinMemo));
    // Typing in the empty memo makes the one memo row.
    FCDSGezinMemo->BeforeInsert = [](TDataSet& dataSet) {
        if (!dataSet.IsEmpty() || dataSet.State() != dsBrowse)
            Qumoutils::RaiseClientError(S("Er is al een memo over het gezin."));
    };
    FCDSGezinMemo->OnNewRecord = [this](TDataSet& dataSet) { MemoNewRecord(dataSet); };
    FDSGezinMemo = CreateDataSource(FCDSGezinMemo);
    // Ties the memo to the pupil of the current family record through LL_ID.
    FCDSGezinMemo->SetMasterdataSource(FDSLeerlingGezin, S("LL_ID"));

    FCDSMeerdereMandaten = CreateClientDataSet(S(cMandatenProvider), S("CDSMeerdereMandaten"));
    FLastendragerTypes = AdoptClientDataSet(std::make_unique<TQumoParamClientDataset>(S("LDTP")));
    FMemoTypes = AdoptClientDataSet(std::make_unique<TQumoParamClientDataset>(S("LLMM")));

    AddReportDef(S("Fiche van de leerling"), S("LLFiche.arf"), true);
    AddReportDef(S("Overzicht adressen van de leerling"), S("OLLAdres.arf"));
    BuildControls();
}

TLeerlingGezinForm::~TLeerlingGezinForm() = default;

// Builds three tabs: parents, brothers and sisters, and the rest. The helper lambdas capture local
// variables by reference and may only be used inside this method; the lambdas given to connect
// capture this alone, since they run long after the locals are gone.
void TLeerlingGezinForm::BuildControls()
{
    auto* bar = new QToolBar(this);
    bar->addActions(RecordActions());

    const TFicheEditors velden(this, FDSLeerlingGezin);
    const auto nationaliteit = [&](QFormLayout* form, const char* field, const char* name) {
        velden.Rij(form, field, NationaliteitLookup(field, name));
    };
    const auto adres = [&](QFormLayout* form, const char* field, const char* name) {
        TQumoLookupEdit* lookup = AdresLookup(field, name);
        velden.Rij(form, field, lookup);
        return lookup;
    };
    const auto check = [&](QFormLayout* form, const char* field, const char* caption, const char* name) {
        auto* box = Named<TQumoDBCheckBox>(S(name), this);
        box->setText(S(caption));
        box->SetValueChecked(S("+"));
        box->SetValueUnchecked(S("-"));
        box->Bind(FDSLeerlingGezin, S(field));
        form->addRow(QString(), box);
        return box;
    };
    const auto flag = [&](QFormLayout* form, const char* field, int bit, const char* caption,
                          const char* name) {
        auto* box = Named<TQumoDBCheckFlags>(S(name), this);
        box->setText(S(caption));
        box->Bind(FDSLeerlingGezin, S(field), bit);
        form->addRow(QString(), box);
        return box;
    };
    const auto trimmed = [](QLineEdit* editor) { TrimWhileTyping(editor); };

    // Parents.
    auto* ouders = new QWidget(this);
    auto* oudersLayout = new QVBoxLayout(ouders);
    auto* ouderRij = new QHBoxLayout;
    // Builds the whole group for one parent from a single word. "Vader" gives the group GBVader,
    // the editor EDVaderNaam and the field LL_VADERNAAM. Control names keep the word as written,
    // field names use it in capitals, so the word must match the column names.
    const auto ouder = [&](const char* wie, const char* titel, QWidget** groupOut) {
        auto* group = Named<QGroupBox>(S("GB") + S(wie), S(titel), this);
        *groupOut = group;
        auto* form = new QFormLayout(group);
        const QString w = S(wie).toUpper();
        // Returns a temporary byte array. The pointer from constData() lives only until the end of
        // the statement, so it is passed on directly and must not be kept in a variable.
        const auto f = [&w](const char* pattern) { return S(pattern).arg(w).toUtf8(); };
        velden.Edit(form, f("LL_%1NAAM").constData(), (S("ED") + S(wie) + S("Naam")).toUtf8().constData());
        velden.Edit(form, f("LL_%1VOORNAAM").constData(), (S("ED") + S(wie) + S("Voornaam")).toUtf8().constData());
        velden.Edit(form, (S("LL_RIJKSREGISTERNR") + w).toUtf8().constData(), (S("ED") + S(wie) + S("RR")).toUtf8().constData());
        nationaliteit(form, f("LL_%1NATIONALITEIT_FK").constData(), (S("LE") + S(wie) + S("Nationaliteit")).toUtf8().constData());
        velden.Code(form, f("LL_%1BURGERLIJKESTAAT_FKP").constData(), "BURG", (S("LC") + S(wie) + S("BurgerlijkeStaat")).toUtf8().constData());
        velden.Code(form, f("LL_%1BEROEP_FKP").constData(), "BRPO", (S("LC") + S(wie) + S("Beroep")).toUtf8().constData());
        if (w == QLatin1String("MOEDER"))
            velden.Code(form, "LL_MOEDEROPLEIDING_FKP", "OPLM", "LCMoederOpleiding");
        // The relation fields do not follow the naming pattern: the father's is OUDER1 and the
        // mother's is OUDER2, so the name is chosen here instead of being put together by f.
        velden.Code(form, w == QLatin1String("VADER") ? "LL_OUDER1RELATIE_FKP" : "LL_OUDER2RELATIE_FKP", "LLOR",
             (S("LC") + S(wie) + S("Relatie")).toUtf8().constData());
        velden.Edit(form, f("LL_%1GSM").constData(), (S("ED") + S(wie) + S("GSM")).toUtf8().constData());
        QLineEdit* mail = velden.Edit(form, f("LL_%1EMAIL").constData(), (S("ED") + S(wie) + S("Email")).toUtf8().constData());
        trimmed(mail);
        adres(form, f("LL_%1ADRES_FK").constData(), (S("LE") + S(wie) + S("Adres")).toUtf8().constData())
            ->SetRecordForm(S("TLeerlingAdresForm"));
        check(form, f("LL_%1OVERLEDEN").constData(), "Overleden", (S("CB") + S(wie) + S("Overleden")).toUtf8().constData())
            ->setToolTip(S(cOverledenHint));
        // The receiver flags of both parents share LL_FLAGS, each at its own bit: 20 and 25 for
        // the father, 21 and 26 for the mother. Bit 27 of the same field belongs to the guardian's
        // e-mail.
        const bool vader = w == QLatin1String("VADER");
        flag(form, "LL_FLAGS", vader ? 20 : 21, "SMS ontvanger", (S("CB") + S(wie) + S("SMS")).toUtf8().constData());
        flag(form, "LL_FLAGS", vader ? 25 : 26, "E-mail ontvanger", (S("CB") + S(wie) + S("Email")).toUtf8().constData());
        ouderRij->addWidget(group);
    };
    ouder("Vader", "Vader", &FVader);
    ouder("Moeder", "Moeder", &FMoeder);
    oudersLayout->addLayout(ouderRij);
    oudersLayout->addWidget(new QLabel(S("Extra info over ouders"), this));
    auto* memo = Named<TQumoDBMemo>(S("MEGezinMemo"), this);
    memo->Bind(FDSGezinMemo, S("LM_MEMO"));
    oudersLayout->addWidget(memo);

    // Brothers and sisters.
    auto* broerZus = new QWidget(this);
    auto* broerZusLayout = new QVBoxLayout(broerZus);
    auto* broerZusBar = new QToolBar(this);
    const auto [toevoegen, verwijderen] = CreateBroerZusActies(S("Broer/zus toevoegen"), S("Broer/zus verwijderen"));
    broerZusBar->addAction(toevoegen);
    broerZusBar->addAction(verwijderen);
    broerZusLayout->addWidget(broerZusBar);
    auto* grid = Named<TQumoDBgrid>(S("GRBroerZus"), this);
    grid->SetDataSource(FDSBroerZus);
    broerZusLayout->addWidget(grid);
    auto* aantallen = new QFormLayout;
    velden.Edit(aantallen, "LL_AANTALKINDEREN", "EDAantalKinderen");
    velden.Edit(aantallen, "LL_AANTALOUDERE", "EDAantalOudere");
    velden.Edit(aantallen, "LL_AANTALJONGERE", "EDAantalJongere");
    broerZusLayout->addLayout(aantallen);

    // Other: family flags, bank, guardian, payer.
    auto* andere = new QWidget(this);
    auto* andereLayout = new QHBoxLayout(andere);
    auto* links = new QFormLayout;
    check(links, "LL_EENOUDERGEZIN", "Eenoudergezin", "CBEenoudergezin");
    check(links, "LL_KINDPERSONEELSLID", "Kind van personeelslid", "CBKindPersoneelslid");
    check(links, "LL_PARTICIPATIERAAD", "Participatieraad", "CBParticipatieraad");
    check(links, "LL_VERVANGINGSINKOMEN", "Vervangingsinkomen", "CBVervangingsinkomen");
    velden.Code(links, "LL_OUDERVERENIGING_FKP", "OUVE", "LCOudervereniging");
    velden.Code(links, "LL_REKENINGHOUDER_FKP", "RKHO", "LCRekeninghouder");
    FBankrekening = velden.Edit(links, "LL_BANKREKENING", "EDBankrekening");
    // Sends the key presses of the account edit through eventFilter, which gives Escape its own
    // meaning there.
    FBankrekening->installEventFilter(this);
    FBIC = velden.Edit(links, "LL_BANKREKENINGBIC", "EDBIC");
    FIbanButton = Named<QToolButton>(S("BIban"), this);
    FIbanButton->setToolTip(S("Belgisch rekeningnummer omzetten naar IBAN"));
    FIbanButton->setIcon(QIcon(QPixmap::fromImage(Adminprefs::GetAdminBitmap(abmFlashYellow))));
    connect(FIbanButton, &QToolButton::clicked, this, Guarded([this] { BBANToIBAN(); }));
    FBICButton = Named<QToolButton>(S("BBIC"), this);
    FBICButton->setToolTip(S("BIC zoeken"));
    FBICButton->setIcon(QIcon(QPixmap::fromImage(Adminprefs::GetAdminBitmap(ABMVIEW))));
    connect(FBICButton, &QToolButton::clicked, this, Guarded([this] { SelectBIC(); }));
    QAction* iban = NieuweActie("AIban", S("Wijzig"), [this] { AIbanExecute(); });
    // UpdateBankControls shows this button only while a mandate locks the account; the click runs
    // the action that asks for confirmation.
    FWijzig = Named<QPushButton>(S("BWijzig"), S("&Wijzig"), this);
    connect(FWijzig, &QPushButton::clicked, iban, &QAction::trigger);
    auto* bankKnoppen = new QHBoxLayout;
    bankKnoppen->addWidget(FIbanButton);
    bankKnoppen->addWidget(FBICButton);
    bankKnoppen->addWidget(FWijzig);
    bankKnoppen->addStretch();
    links->addRow(QString(), bankKnoppen);

    auto* voogd = new QGroupBox(S("Voogd"), this);
    auto* voogdForm = new QFormLayout(voogd);
    velden.Edit(voogdForm, "LL_VOOGDNAAM", "EDVoogdNaam");
    velden.Edit(voogdForm, "LL_VOOGDVOORNAAM", "EDVoogdVoornaam");
    velden.Edit(voogdForm, "LL_RIJKSREGISTERNRVOOGD", "EDVoogdRR");
    velden.Edit(voogdForm, "LL_VOOGDGSM", "EDVoogdGSM");
    trimmed(velden.Edit(voogdForm, "LL_VOOGDEMAIL", "EDVoogdEmail"));
    adres(voogdForm, "LL_VOOGDADRES_FK", "LEVoogdAdres")->SetRecordForm(S("TLeerlingGezinForm"));
    flag(voogdForm, "LL_FLAGS", 27, "Email ontvanger", "CBVoogdEmail");
    flag(voogdForm, "LL_FLAGS2", 3, "SMS ontvanger", "CBVoogdSMS");

    auto* lastendrager = new QGroupBox(S("Fiscaal attest kinderopvang - lastendrager"), this);
    auto* lastForm = new QFormLayout(lastendrager);
    velden.Code(lastForm, "LL_LASTENDRAGERTYPE_FKP", "LDTP", "LCLastendragerType");
    const auto payerEdit = [&](const char* caption, const char* name) {
        auto* editor = Named<TQumoDBEdit>(S(name), this);
        lastForm->addRow(S(caption), editor);
        return editor;
    };
    // The payer edits are created without a field. LastendragerTypeChanged binds them once the
    // payer type of the record is known, and disables them unless the type is "4".
    FLastendragerNaam = payerEdit("Naam", "EDLastendragerNaam");
    FLastendragerVoornaam = payerEdit("Voornaam", "EDLastendragerVoornaam");
    FLastendragerRR = payerEdit("Rijksregisternr", "EDLastendragerRR");
    FLastendragerAdres = Named<TQumoLookupEdit>(S("LELastendragerAdres"), this);
    FLastendragerAdres->SetRecordForm(S("TLeerlingGezinForm"));
    lastForm->addRow(S("Adres"), FLastendragerAdres);
    FCoouderschap = Named<TQumoDBCheckFlags>(S("CBCoouderschap"), this);
    FCoouderschap->setText(S("Co-ouderschap lastendrager"));
    FCoouderschap->Bind(FDSLeerlingGezin, S("LL_FLAGS2"), cBitCoouderschap);
    lastForm->addRow(QString(), FCoouderschap);
    FCoouderschapPercentage = payerEdit("Percentage", "EDCoouderschapPercentage");
    // Follows the text during typing, before the field itself has the new value. FRebinding holds
    // it back while the edits change field, when the text no longer belongs to the payer code kept
    // in FBoundCode.
    connect(FCoouderschapPercentage, &QLineEdit::textChanged, this, [this] {
        if (!FRebinding)
            RunUserAction([this] { ShowCoouderschapVerdeling(); });
    });
    FLCoouderschap = Named<QLabel>(S("LCoouderschap"), this);
    // Hidden until ShowCoouderschapVerdeling has a valid division to show.
    FLCoouderschap->setVisible(false);
    lastForm->addRow(QString(), FLCoouderschap);

    andereLayout->addLayout(links);
    auto* rechts = new QVBoxLayout;
    rechts->addWidget(voogd);
    rechts->addWidget(lastendrager);
    andereLayout->addLayout(rechts);

    auto* tabs = Named<QTabWidget>(S("PCGezin"), this);
    tabs->addTab(ouders, S("Ou&ders"));
    tabs->addTab(broerZus, S("Broer/&Zus"));
    tabs->addTab(andere, S("&Andere"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(bar);
    layout->addWidget(tabs);
    resize(1000, 650);
}

void TLeerlingGezinForm::OpenDetails()
{
    // An open memo set is left as it is, so calling this again does not reload it.
    if (!FCDSGezinMemo->Active())
        FCDSGezinMemo->Open();
}

// Brings the controls that depend on values of the record into step with it: the payer edits,
// which change field, and the bank edits, which a mandate locks.
void TLeerlingGezinForm::GezinChanged()
{
    LastendragerTypeChanged();
    UpdateBankControls();
}

// Sets labels and handlers on the fields of the family data set. A handler is assigned, not added,
// so a second assignment to the same event of a field would replace the first. The handlers refer
// to this form and its markers, which therefore must exist as long as the fields can fire.
void TLeerlingGezinForm::BindFields(TDataSet& dataSet)
{
    // Permission to change a mandated account does not carry over to newly bound fields; the user
    // has to confirm again.
    gWijzigBankrekening = false;
    dataSet.SetDisplayLabels({{"LL_VADERNAAM", "Naam"},
                              {"LL_VADERVOORNAAM", "Voornaam"},
                              {"LL_RIJKSREGISTERNRVADER", "Rijksregisternr"},
                              {"LL_VADERNATIONALITEIT_FK", "Nationaliteit"},
                              {"LL_VADERBURGERLIJKESTAAT_FKP", "Burgerlijke staat"},
                              {"LL_VADERBEROEP_FKP", "Beroep"},
                              {"LL_OUDER1RELATIE_FKP", "Relatie"},
                              {"LL_VADERGSM", "GSM"},
                              {"LL_VADEREMAIL", "E-mail"},
                              {"LL_VADERADRES_FK", "Adres"},
                              {"LL_MOEDERNAAM", "Naam"},
                              {"LL_MOEDERVOORNAAM", "Voornaam"},
                              {"LL_RIJKSREGISTERNRMOEDER", "Rijksregisternr"},
                              {"LL_MOEDERNATIONALITEIT_FK", "Nationaliteit"},
                              {"LL_MOEDERBURGERLIJKESTAAT_FKP", "Burgerlijke staat"},
                              {"LL_MOEDERBEROEP_FKP", "Beroep"},
                              {"LL_MOEDEROPLEIDING_FKP", "Opleiding"},
                              {"LL_OUDER2RELATIE_FKP", "Relatie"},
                              {"LL_MOEDERGSM", "GSM"},
                              {"LL_MOEDEREMAIL", "E-mail"},
                              {"LL_MOEDERADRES_FK", "Adres"},
                              {"LL_VOOGDNAAM", "Naam"},
                              {"LL_VOOGDVOORNAAM", "Voornaam"},
                              {"LL_RIJKSREGISTERNRVOOGD", "Rijksregisternr"},
                              {"LL_VOOGDGSM", "GSM"},
                              {"LL_VOOGDEMAIL", "E-mail"},
                              {"LL_VOOGDADRES_FK", "Adres"},
                              {"LL_AANTALKINDEREN", "Aantal kinderen"},
                              {"LL_AANTALOUDERE", "Aantal oudere"},
                              {"LL_AANTALJONGERE", "Aantal jongere"},
                              {"LL_OUDERVERENIGING_FKP", "Oudervereniging"},
                              {"LL_REKENINGHOUDER_FKP", "Rekeninghouder"},
                              {"LL_BANKREKENING", "Bank&rekening (IBAN)"},
                              {"LL_BANKREKENINGBIC", "BIC"},
                              {"LL_LASTENDRAGERTYPE_FKP", "Lastendrager"}});
    // The mandate is the server's; it is never sent back.
    dataSet.FieldByName(S("MD_ID"))->SetReadOnly(true);
    const auto rijksregister = [this, &dataSet](const char* field, const char* wie) {
        // Copied into a string that the handler captures by value, so the error can still name the
        // person when it fires later.
        const QString w = S(wie);
        dataSet.FieldByName(S(field))->OnValidate = [this, w](TField& f) { ControleRijksregister(f, w); };
    };
    rijksregister("LL_RIJKSREGISTERNRVADER", " vader");
    rijksregister("LL_RIJKSREGISTERNRMOEDER", " moeder");
    rijksregister("LL_RIJKSREGISTERNRVOOGD", " voogd");
    rijksregister("LL_RIJKSREGISTERNRLASTENDRAGER", " lastendrager");
    // A parent's mobile number also sets a marker, because it can be offered to the brothers and
    // sisters. The guardian's gets a null marker: it is checked and formatted, but not passed on.
    dataSet.FieldByName(S("LL_VADERGSM"))->OnChange = [this](TField& f) { ControleGSM(f, &FVaderGSMHasChange); };
    dataSet.FieldByName(S("LL_MOEDERGSM"))->OnChange = [this](TField& f) { ControleGSM(f, &FMoederGSMHasChange); };
    dataSet.FieldByName(S("LL_VOOGDGSM"))->OnChange = [this](TField& f) { ControleGSM(f, nullptr); };
    dataSet.FieldByName(S("LL_VADEREMAIL"))->OnChange = [this](TField& f) {
        FVaderEmailHasChange = true;
        ControleEmail(f);
    };
    dataSet.FieldByName(S("LL_MOEDEREMAIL"))->OnChange = [this](TField& f) {
        FMoederEmailHasChange = true;
        ControleEmail(f);
    };
    dataSet.FieldByName(S("LL_VOOGDEMAIL"))->OnChange = [this](TField& f) { ControleEmail(f); };
    // For fields that need no check, only a note that they changed. It is not meant for the mobile
    // and e-mail fields, whose OnChange already does the check and sets the marker in one handler.
    const auto marker = [&dataSet](const char* field, bool* flag) {
        dataSet.FieldByName(S(field))->OnChange = [flag](TField&) { *flag = true; };
    };
    marker("LL_VADERBEROEP_FKP", &FVaderBeroepHasChange);
    marker("LL_MOEDERBEROEP_FKP", &FMoederBeroepHasChange);
    marker("LL_VADERNATIONALITEIT_FK", &FVaderNationaliteitHasChange);
    marker("LL_MOEDERNATIONALITEIT_FK", &FMoederNationaliteitHasChange);
    marker("LL_VADERBURGERLIJKESTAAT_FKP", &FVaderBurgerlijkeStaatHasChange);
    marker("LL_MOEDERBURGERLIJKESTAAT_FKP", &FMoederBurgerlijkeStaatHasChange);

    // The account shows in groups of four when it is a valid IBAN and is
    // kept compact.
    TField* rekening = dataSet.FieldByName(S("LL_BANKREKENING"));
    // TryCheckIban gives an empty text when the account is valid. Any other value is shown just as
    // it is stored, so the user sees what is really in the record.
    rekening->OnGetText = [](TField& field, QString& text, bool) {
        text = field.AsString();
        if (!text.isEmpty() && Bankiban::TryCheckIban(text).isEmpty())
            text = Bankiban::FormatIban(text);
    };
    rekening->OnSetText = [](TField& field, const QString& text) { field.SetAsString(Bankiban::TrimIban(text)); };
    // An empty account passes, which makes clearing possible; whether it may stay empty depends on
    // the mandate and is decided in GezinBeforePost.
    rekening->OnValidate = [](TField& field) {
        if (!field.AsString().isEmpty())
            Bankiban::CheckIban(field.AsString());
    };
    rekening->OnChange = [this](TField& field) { BankrekeningChanged(field); };
    dataSet.FieldByName(S("LL_LASTENDRAGERTYPE_FKP"))->OnChange = [this](TField&) { LastendragerTypeChanged(); };
    // LL_FLAGS2 also holds other flags, such as bit 3 for SMS to the guardian. Going from 0 to 8
    // leaves co-parenting as it was and does nothing here; going from 8 to 40 sets bit 5 and calls
    // CoouderschapChanged. Without the comparison, the SMS box would also overwrite the
    // percentage.
    dataSet.FieldByName(S("LL_FLAGS2"))->OnChange = [this](TField& field) {
        const bool aan = (field.AsInteger() & (1 << cBitCoouderschap)) != 0;
        if (aan != FCoouderschapAan)
            CoouderschapChanged(aan);
    };
    // Covers changes to the percentage that do not come from typing, such as the remembered value
    // that CoouderschapChanged puts back.
    dataSet.FieldByName(S("LL_COOUDERSCHAPPERCENTAGE"))->OnChange = [this](TField&) {
        if (!FRebinding)
            ShowCoouderschapVerdeling();
    };
}

void TLeerlingGezinForm::InitDataModule()
{
    auto* session = dynamic_cast<TQumoAdminDataModule*>(DMQumo());
    // With another kind of data module there are no parameters to ask, and phone numbers then stay
    // as they were typed.
    FDoFormatTel = session != nullptr && session->GetDBParams().DoFormatTel();
    FLastendragerTypes->SetConnection(GetConnection());
    FMemoTypes->SetConnection(GetConnection());
    for (TQumoClientDataSet* lijst : std::as_const(FNationaliteiten))
        lijst->Open();
    // Under a master browser the family set is not opened here; only a form that stands on its own
    // opens it directly.
    if (!FCDSLeerlingGezin->Active() && MasterBrowserSource() == nullptr)
        FCDSLeerlingGezin->Open();
    UpdateBankControls();
    UpdateActions();
}

// The titles of the two parent groups come from the session and replace the fixed "Vader" and
// "Moeder" whenever the form is shown. The casts hold because BuildControls puts a QGroupBox in
// both pointers.
void TLeerlingGezinForm::showEvent(QShowEvent* event)
{
    if (auto* session = dynamic_cast<TQumoAdminDataModule*>(DMQumo())) {
        static_cast<QGroupBox*>(FVader)->setTitle(session->GetVaderCaption());
        static_cast<QGroupBox*>(FMoeder)->setTitle(session->GetMoederCaption());
    }
    TQumoDBForm::showEvent(event);
}

bool TLeerlingGezinForm::eventFilter(QObject* watched, QEvent* event)
{
    // Escape in the account edit clears the account.
    if (watched == FBankrekening && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape && FBankrekening->isEnabled()) {
        // Clearing needs a record in edit state, so a browsing set is switched first. The BIC
        // stays, since BankrekeningChanged ignores an empty account. A disabled edit is skipped by
        // the test above, so Escape cannot get round the lock of a mandate.
        RunUserAction([this] {
            if (FCDSLeerlingGezin->State() == dsBrowse)
                FCDSLeerlingGezin->Edit();
            FCDSLeerlingGezin->FieldByName(S("LL_BANKREKENING"))->Clear();
        });
        // The key ends here; passed on, Escape could also be handled as a cancel by the edit or a
        // surrounding window.
        return true;
    }
    return TQumoDBForm::eventFilter(watched, event);
}

// --- field checks --------------------------------------------------------------

void TLeerlingGezinForm::ControleRijksregister(TField& field, const QString& wie)
{
    // An empty or blank number is accepted. An error raised from OnValidate keeps the wrong number
    // out of the field, and the text in wie, which starts with a space, names the person in the
    // message.
    const QString nummer = field.AsString().trimmed();
    if (nummer.isEmpty())
        return;
    const TInszresult result = TINSZ::ControleINSZNummer(nummer);
    if (!result.Foutcode.isEmpty())
        Qumoutils::RaiseClientError(S("Fout ") + S("rijksregisternummer") + wie + S(": ") + result.Foutcode);
}

// Checks first, then marks, then formats: a refused number raises an error before its marker is
// set. An empty number skips the check but still counts as a change.
void TLeerlingGezinForm::ControleGSM(TField& field, bool* marker)
{
    if (!field.AsString().isEmpty()) {
        const QString fout = TQumoGSM::CheckGSMNummer(field.AsString());
        if (!fout.isEmpty())
            Qumoutils::RaiseClientError(fout);
    }
    if (marker != nullptr)
        *marker = true;
    TelefoonFormaat(field);
}

void TLeerlingGezinForm::TelefoonFormaat(TField& field)
{
    // Writing the formatted number fires OnChange, which comes back here through ControleGSM. The
    // flag ends that second round, so the formatted number is checked once more but not formatted
    // again.
    if (!FDoFormatTel || fFormatting)
        return;
    fFormatting = true;
    try {
        const QString formatted = Omrekening::ChangePhoneFormat(field.AsString());
        if (formatted != field.AsString())
            field.SetAsString(formatted);
    } catch (...) {
        // The flag must also drop on an error; left standing, it would switch off formatting for
        // the rest of the form's life.
        fFormatting = false;
        throw;
    }
    fFormatting = false;
}

void TLeerlingGezinForm::ControleEmail(TField& field)
{
    // Writing the cleaned address below fires OnChange again; FChangingEmail makes that second
    // call return at once. An empty address is allowed and needs no check.
    if (FChangingEmail || field.AsString().isEmpty())
        return;
    FChangingEmail = true;
    try {
        TMailParts parts;
        QString fout;
        if (!TQumoEmail::SplitEmail(field.AsString(), parts, fout, true))
            Qumoutils::RaiseClientError(fout);
        // The address is put together again from its parts and written back only if it differs in
        // more than upper and lower case, so the user's own capitals are kept.
        const QString adres = parts.Address();
        if (adres.compare(field.AsString(), Qt::CaseInsensitive) != 0)
            field.SetAsString(adres);
    } catch (...) {
        FChangingEmail = false;
        throw;
    }
    FChangingEmail = false;
}

// --- bank account and mandate --------------------------------------------------------

void TLeerlingGezinForm::BankrekeningChanged(TField& field)
{
    // Fills in the BIC that belongs to the new account. If the lookup yields nothing, the BIC
    // already present stays, and clearing the account does not clear the BIC either.
    if (field.AsString().isEmpty())
        return;
    if (auto* session = dynamic_cast<TQumoAdminDataModule*>(DMQumo()))
        if (TIBANData* banken = session->GetIBanData()) {
            const QString bic = banken->BIBANToBIC(field.AsString());
            if (!bic.isEmpty())
                FCDSLeerlingGezin->FieldByName(S("LL_BANKREKENINGBIC"))->SetAsString(bic);
        }
}

// Locks the account, the BIC and their buttons while the record has a mandate that the user has
// not agreed to touch. It must be called again whenever the record, its mandate or
// gWijzigBankrekening changes, because nothing here watches them.
void TLeerlingGezinForm::UpdateBankControls()
{
    // The data set handlers are set before BuildControls has made the edits, so a call may come
    // before there is anything to update.
    if (FBankrekening == nullptr)
        return;
    const bool open = FCDSLeerlingGezin->Active() && !FCDSLeerlingGezin->IsEmpty();
    // Without an open record there is no mandate to protect and the controls are free. MD_ID is
    // read only after that test, as there would be no record to read it from.
    const bool vrij = !open || FCDSLeerlingGezin->FieldByName(S("MD_ID"))->IsNull() || gWijzigBankrekening;
    for (QWidget* widget : std::initializer_list<QWidget*>{FBankrekening, FIbanButton, FBIC, FBICButton})
        widget->setEnabled(vrij);
    FWijzig->setVisible(!vrij);
    Action(S("AIban"))->setEnabled(!vrij);
}

void TLeerlingGezinForm::AIbanExecute()
{
    // Only Yes unlocks the account. No and Cancel change nothing, and the permission ends when the
    // save is applied.
    if (Qumodlg::MessageDlg(S("Opgelet : deze bankrekening is verbonden met een mandaat Europese domiciliëring. \r\n"
                              "Wenst u deze bankrekening te wijzigen ?"),
                            mtWarning, mbYesNoCancel)
        == mrYes)
        gWijzigBankrekening = true;
    UpdateBankControls();
}

void TLeerlingGezinForm::BBANToIBAN()
{
    // The record goes into edit state only after an IBAN has come back, so giving up leaves it
    // unchanged. Setting the field also runs its own handlers, which check the number and look up
    // the BIC.
    if (!FCDSLeerlingGezin->Active() || FCDSLeerlingGezin->IsEmpty())
        return;
    const QString iban = GetIBANFromBBAN(QString());
    if (iban.isEmpty())
        return;
    if (FCDSLeerlingGezin->State() == dsBrowse)
        FCDSLeerlingGezin->Edit();
    FCDSLeerlingGezin->FieldByName(S("LL_BANKREKENING"))->SetAsString(iban);
}

void TLeerlingGezinForm::SelectBIC()
{
    if (!FCDSLeerlingGezin->Active() || FCDSLeerlingGezin->IsEmpty())
        return;
    TSelectBICForm dialog(this);
    // The dialog lives on the stack. If Qt deleted it on closing, it would be destroyed twice, and
    // GetBIC below would read from a dead object.
    dialog.setAttribute(Qt::WA_DeleteOnClose, false);
    dialog.SetQumoAdmin(dynamic_cast<TQumoAdminDataModule*>(DMQumo()));
    dialog.SetBIC(FCDSLeerlingGezin->FieldByName(S("LL_BANKREKENINGBIC"))->AsString());
    if (dialog.ShowModal() != mrOk)
        return;
    if (FCDSLeerlingGezin->State() == dsBrowse)
        FCDSLeerlingGezin->Edit();
    FCDSLeerlingGezin->FieldByName(S("LL_BANKREKENINGBIC"))->SetAsString(dialog.GetBIC());
}

// Last check before the record is stored; an error raised here stops the post. A mandate demands
// an account even after the user has unlocked it: it may be replaced, but not emptied.
void TLeerlingGezinForm::GezinBeforePost(TDataSet& dataSet)
{
    if (!dataSet.FieldByName(S("MD_ID"))->IsNull()
        && dataSet.FieldByName(S("LL_BANKREKENING"))->AsString().trimmed().isEmpty())
        Qumoutils::RaiseClientError(S(cMandaatVerplicht));
    CheckLastendragerValues();
}

// --- payer of the childcare attest ----------------------------------------------------

QString TLeerlingGezinForm::LastendragerCode()
{
    // Gives an empty code for a closed set, an empty set or a record without payer type; callers
    // treat that as no payer. The stored value is an ID, which the parameter list translates into
    // a code such as "1".
    if (!FCDSLeerlingGezin->Active() || FCDSLeerlingGezin->IsEmpty())
        return QString();
    TField* type = FCDSLeerlingGezin->FieldByName(S("LL_LASTENDRAGERTYPE_FKP"));
    if (type->IsNull())
        return QString();
    // The payer type can be asked for before InitDataModule has given the list its connection, so
    // it is supplied here when needed.
    if (FLastendragerTypes->OwnConnection() == nullptr)
        FLastendragerTypes->SetConnection(GetConnection());
    return FLastendragerTypes->CodeFromID(type->AsLargeInt()).trimmed();
}

// Checks the payer only when the record has one of the four known types; without a type there is
// nothing to fill in. The name is joined from the current fields instead of being read from the
// calculated ones, which may lag behind the edit.
void TLeerlingGezinForm::CheckLastendragerValues()
{
    const QString code = LastendragerCode();
    const char* naamVeld = code == QLatin1String("1")   ? "LL_LASTENDRAGERVADER"
                           : code == QLatin1String("2") ? "LL_LASTENDRAGERMOEDER"
                           : code == QLatin1String("3") ? "LL_LASTENDRAGERVOOGD"
                           : code == QLatin1String("4") ? "LL_LASTENDRAGERANDERE"
                                                        : nullptr;
    if (naamVeld == nullptr)
        return;
    // The calculated names follow the record's values as they are now.
    const auto naam = [this](const char* a, const char* b) {
        return FCDSLeerlingGezin->FieldByName(S(a))->AsString() + S(" ") + FCDSLeerlingGezin->FieldByName(S(b))->AsString();
    };
    const QString waarde = code == QLatin1String("1")   ? naam("LL_VADERNAAM", "LL_VADERVOORNAAM")
                           : code == QLatin1String("2") ? naam("LL_MOEDERNAAM", "LL_MOEDERVOORNAAM")
                           : code == QLatin1String("3") ? naam("LL_VOOGDNAAM", "LL_VOOGDVOORNAAM")
                                                        : naam("LL_LASTENDRAGER", "LL_LASTENDRAGERVOORNAAM");
    // The joined name is blank only when both parts are blank, so a filled name or first name is
    // enough to pass.
    if (waarde.trimmed().isEmpty())
        Qumoutils::RaiseClientError(S("Naam en/of voornaam lastendrager moeten ingevuld zijn"));
    // The percentage matters only for a parent with co-parenting switched on. It must then be a
    // whole number from 0 up to and including 100; the start value -1 lies outside that range.
    if ((code == QLatin1String("1") || code == QLatin1String("2"))
        && (FCDSLeerlingGezin->FieldByName(S("LL_FLAGS2"))->AsInteger() & (1 << cBitCoouderschap)) != 0) {
        TField* percentage = FCDSLeerlingGezin->FieldByName(S("LL_COOUDERSCHAPPERCENTAGE"));
        int waardePct = -1;
        if (percentage->IsNull() || !IsInteger(percentage->AsString(), &waardePct) || waardePct < 0 || waardePct > 100)
            Qumoutils::RaiseClientError(S("Percentage co-ouderschap heeft een ongeldige waarde"));
    }
}

// Points the payer edits at the fields of the current payer type and settles which of them can be
// used. It runs when another record comes up, after a refresh or cancel and when the type changes.
// An unknown or empty code leaves the edits unbound and empty.
void TLeerlingGezinForm::LastendragerTypeChanged()
{
    if (FLastendragerNaam == nullptr)
        return;
    const QString code = LastendragerCode();
    const TLastendragerBinding* binding = nullptr;
    for (const TLastendragerBinding& b : cLastendragers)
        if (code == QLatin1String(b.Code))
            binding = &b;
    // Binding and clearing change the text of the percentage edit. The flag keeps those changes
    // from drawing the division, or giving a message about it, while the edits are half switched
    // over.
    FRebinding = true;
    const auto bind = [this](TQumoDBEdit* editor, const char* field) {
        if (field == nullptr) {
            // An unbound edit is cleared as well, so it cannot go on showing the value of the
            // former payer.
            editor->Bind(nullptr, QString());
            editor->clear();
        } else {
            editor->Bind(FDSLeerlingGezin, S(field));
        }
    };
    if (binding == nullptr) {
        for (TQumoDBEdit* editor : {FLastendragerNaam, FLastendragerVoornaam, FLastendragerRR, FCoouderschapPercentage})
            bind(editor, nullptr);
        FLastendragerAdres->Bind(nullptr, QString());
        FLastendragerAdres->SetLookupDataSet(nullptr, S("LA_ID"), S("omschrijving"));
    } else {
        bind(FLastendragerNaam, binding->Naam);
        bind(FLastendragerVoornaam, binding->Voornaam);
        bind(FLastendragerRR, binding->Rijksregister);
        bind(FCoouderschapPercentage, binding->Percentage);
        // The choice of addresses differs for each payer, so the list changes together with the
        // field, and it is in place before the field looks for its value in it.
        FLastendragerAdres->SetLookupDataSet(AdresLijst(S(binding->Adres)), S("LA_ID"), S("omschrijving"));
        FLastendragerAdres->Bind(FDSLeerlingGezin, S(binding->Adres));
    }
    const bool ouder = code == QLatin1String("1") || code == QLatin1String("2");
    // Taken afresh from the record, because the handler of LL_FLAGS2 compares against it to see
    // whether co-parenting really changed.
    FCoouderschapAan = FCDSLeerlingGezin->Active() && !FCDSLeerlingGezin->IsEmpty()
                       && (FCDSLeerlingGezin->FieldByName(S("LL_FLAGS2"))->AsInteger() & (1 << cBitCoouderschap)) != 0;
    // Without co-parenting (or for a guardian or another payer) no
    // percentage shows.
    if (!ouder || !FCoouderschapAan)
        FCoouderschapPercentage->clear();
    // A father, mother or guardian is only shown here, since their fields have their own editors
    // elsewhere on the form. Only payer type "4" is entered in this box.
    const bool andere = code == QLatin1String("4");
    for (QWidget* widget : std::initializer_list<QWidget*>{FLastendragerNaam, FLastendragerVoornaam, FLastendragerRR,
                                                          FLastendragerAdres})
        widget->setEnabled(andere);
    FCoouderschap->setEnabled(ouder);
    FCoouderschapPercentage->setEnabled(ouder && FCoouderschapAan);
    // Set before the last call, because the division is worked out from this code and not from the
    // record.
    FBoundCode = code;
    FRebinding = false;
    ShowCoouderschapVerdeling();
}

// Gives the father's share first and the mother's second, whoever pays. With code "1" and 60 the
// result is 60 and 40; with code "2" and 60 it is 40 and 60. The pair -1, -1 means there is
// nothing to show: an empty text, an invalid one, which also gives a message, or a payer who is
// not a parent.
std::pair<int, int> TLeerlingGezinForm::CoouderschapVerdeling(const QString& code, const QString& percentage)
{
    if (percentage.trimmed().isEmpty())
        return {-1, -1};
    int deel = 0;
    if (!IsInteger(percentage, &deel)) {
        Qumodlg::QumoMessage(S("Het percentage co-ouderschap van de lastendrager is ongeldig: ") + percentage);
        return {-1, -1};
    }
    if (code == QLatin1String("1"))
        return {deel, 100 - deel};
    if (code == QLatin1String("2"))
        return {100 - deel, deel};
    return {-1, -1};
}

void TLeerlingGezinForm::ShowCoouderschapVerdeling()
{
    if (FLCoouderschap == nullptr)
        return;
    // Uses the text in the edit and not the field, so the division follows the typing. Payer "1"
    // with 60 shows "(vader: 60%; moeder 40%)".
    const auto [vader, moeder] = CoouderschapVerdeling(FBoundCode, FCoouderschapPercentage->text());
    const bool zichtbaar = vader != -1 && moeder != -1 && FCoouderschapAan;
    FLCoouderschap->setText(zichtbaar ? QString::asprintf("(vader: %d%%; moeder %d%%)", vader, moeder) : QString());
    FLCoouderschap->setVisible(zichtbaar);
}

void TLeerlingGezinForm::CoouderschapChanged(bool checked)
{
    // Updated before the percentage field is touched, since a change to that field draws the
    // division again and must find the new state.
    FCoouderschapAan = checked;
    const QString code = FBoundCode;
    const bool ouder = code == QLatin1String("1") || code == QLatin1String("2");
    TField* percentage = FCDSLeerlingGezin->FieldByName(S("LL_COOUDERSCHAPPERCENTAGE"));
    FCoouderschapPercentage->setEnabled(ouder && checked);
    if (checked) {
        // Puts back the percentage remembered at the last switch-off: 60 before unticking is 60
        // again after ticking. For a payer who is not a parent the field is left alone.
        if (ouder)
            percentage->SetAsInteger(FPreviousCoouderschapPercentage);
    } else {
        int vorige = 0;
        // Must be read before the field and the edit are emptied below. A text that is not a whole
        // number leaves the earlier remembered value in place.
        if (IsInteger(FCoouderschapPercentage->text(), &vorige))
            FPreviousCoouderschapPercentage = vorige;
        FLCoouderschap->setVisible(false);
        if (!percentage->IsNull())
            percentage->Clear();
        FCoouderschapPercentage->clear();
    }
    ShowCoouderschapVerdeling();
}

// --- memo ---------------------------------------------------------------------------------

void TLeerlingGezinForm::MemoNewRecord(TDataSet& dataSet)
{
    // The ID of the memo type is looked up once and then kept; -1 means not yet known, so a failed
    // lookup is tried again with the next new memo.
    if (gIDfromCode == -1) {
        if (FMemoTypes->OwnConnection() == nullptr)
            FMemoTypes->SetConnection(GetConnection());
        gIDfromCode = FMemoTypes->IDFromCode(S(cGezinMemo));
    }
    dataSet.FieldByName(S("LM_LEERLING_FK"))->SetAsInteger(FCDSLeerlingGezin->FieldByName(S("LL_ID"))->AsInteger());
    dataSet.FieldByName(S("LM_CODE"))->SetAsString(S(cGezinMemo));
    // Without a known type the field stays empty, and the memo still has its code to be found by.
    if (gIDfromCode != -1)
        dataSet.FieldByName(S("LM_TYPE_FKP"))->SetAsLargeInt(gIDfromCode);
    // The date comes from the server, so a wrong clock on the workstation does not end up in the
    // memo.
    dataSet.FieldByName(S("LM_DATUM"))->SetAsDate(GetConnection()->GetServerDatum());
}

// --- saving: the change to the brothers and sisters ------------------------------------------

int TLeerlingGezinForm::WijzigingMasker() const
{
    // Adds up one bit for each marker that is set. A changed mobile number of the father and
    // e-mail of the mother give 2 + 0x10 = 0x12. Zero means there is nothing to offer to the
    // brothers and sisters.
    int masker = 0;
    const std::pair<bool, int> markers[] = {
        {FVaderGSMHasChange, 2},
        {FVaderEmailHasChange, 4},
        {FMoederGSMHasChange, 8},
        {FMoederEmailHasChange, 0x10},
        {FVaderBeroepHasChange, 0x100},
        {FMoederBeroepHasChange, 0x200},
        {FVaderNationaliteitHasChange, 0x400},
        {FMoederNationaliteitHasChange, 0x800},
        {FVaderBurgerlijkeStaatHasChange, 0x1000},
        {FMoederBurgerlijkeStaatHasChange, 0x2000},
    };
    for (const auto& [set, bit] : markers)
        if (set)
            masker |= bit;
    return masker;
}

// Makes a readable list with "en" before the last item only. Each new item first turns the earlier
// " en " into a comma: mask 0x1A grows from "gsm moeder" through "gsm moeder en gsm vader" to "gsm
// moeder, gsm vader en e-mail moeder". A description must therefore not contain " en " itself.
QString TLeerlingGezinForm::WijzigingOmschrijving(int masker)
{
    QString text;
    for (const TWijziging& w : cWijzigingen) {
        if ((masker & w.Bit) == 0)
            continue;
        if (text.isEmpty()) {
            text = S(w.Omschrijving);
        } else {
            text.replace(S(" en "), S(", "));
            text += S(" en ") + S(w.Omschrijving);
        }
    }
    return text;
}

// Names the same ten markers as WijzigingMasker; one left out here would be offered again after
// every later save.
void TLeerlingGezinForm::ClearMarkers()
{
    for (bool* marker : {&FVaderGSMHasChange, &FMoederGSMHasChange, &FVaderEmailHasChange, &FMoederEmailHasChange,
                         &FVaderBeroepHasChange, &FMoederBeroepHasChange, &FVaderNationaliteitHasChange,
                         &FMoederNationaliteitHasChange, &FVaderBurgerlijkeStaatHasChange,
                         &FMoederBurgerlijkeStaatHasChange})
        *marker = false;
}

int TLeerlingGezinForm::InstellingID() const
{
    // Searches upwards from the master browser for a source that has IS_ID. No source, a closed
    // set or an empty value gives -1.
    TDataSource* source = FindDataSourceInChain(MasterBrowserSource(), S("IS_ID"));
    if (source == nullptr || source->DataSet() == nullptr || !source->DataSet()->Active())
        return -1;
    TField* field = source->DataSet()->FindField(S("IS_ID"));
    return field == nullptr || field->IsNull() ? -1 : field->AsInteger();
}

// Runs once the changes have been applied. The mask, the mandate question and the pupil's ID are
// all taken before anything is reset or a message appears, since the later steps clear the state
// they come from.
void TLeerlingGezinForm::AfterApplied()
{
    const int masker = WijzigingMasker();
    // The markers go whatever happens below.
    ClearMarkers();
    // Other mandates matter only if the user unlocked the account in this round and the record
    // still has a mandate. It is worked out before the permission is withdrawn two lines below.
    const bool mandaten = gWijzigBankrekening && !FCDSLeerlingGezin->FieldByName(S("MD_ID"))->IsNull();
    const int llID = FCDSLeerlingGezin->FieldByName(S("LL_ID"))->AsInteger();
    gWijzigBankrekening = false;
    UpdateBankControls();
    if (mandaten) {
        // Closed first so that the new parameters take effect on opening; otherwise the rows of an
        // earlier pupil could remain.
        FCDSMeerdereMandaten->Close();
        FCDSMeerdereMandaten->ParamByName(S("MD_TypeIden"))->SetValue(S("L"));
        FCDSMeerdereMandaten->ParamByName(S("MD_Iden_FK"))->SetValue(llID);
        FCDSMeerdereMandaten->Open();
        QString lijnen;
        for (FCDSMeerdereMandaten->First(); !FCDSMeerdereMandaten->Eof(); FCDSMeerdereMandaten->Next())
            lijnen += FCDSMeerdereMandaten->FieldByName(S("SH_IDENTIFICATIE"))->AsString() + S(" - ")
                      + FCDSMeerdereMandaten->FieldByName(S("MD_IDENTIFICATIE"))->AsString() + S(" (")
                      + FCDSMeerdereMandaten->FieldByName(S("SH_NAAM"))->AsString() + S(")\r\n");
        // Counted before the set is closed. A single mandate gives no message, as there is then
        // nothing else to compare.
        const bool meerdere = FCDSMeerdereMandaten->RecordCount() > 1;
        FCDSMeerdereMandaten->Close();
        if (meerdere)
            Qumodlg::QumoMessage(S("Er zijn meerdere mandaten voor de leerling. Wil ze nakijken met betrekking tot type "
                                   "invordering en iban :\r\n\r\n")
                                 + lijnen);
    }
    // The brothers and sisters are updated only if something marked has changed and the form hangs
    // below a browser that knows the institution. They are given both the mask and its description
    // in words.
    if (masker == 0 || FindDataSourceInChain(MasterBrowserSource(), S("IS_ID")) == nullptr)
        return;
    Dlgupdatebroerzus::UpdateBroerZus(*this, llID, InstellingID(), masker, WijzigingOmschrijving(masker));
}

// --- below the search ----------------------------------------------------------------------------

TSearchLeerlingGezinForm::TSearchLeerlingGezinForm(QWidget* parent)
    : TLeerlingGezinForm(parent)
{
    SetCaption(S("Zoeken Leerling Gezin"));
    // The base constructor has already set TLeerlingOverzichtForm as default browser; the search
    // variant clears that again.
    SetDefaultBrowserForm(QString());
}
