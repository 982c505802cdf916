/*
 * Lays out the family screen in code and puts the field rules on the family record. The
 * constructor passes the base its address filters, sets the captions, rights key and reports, and
 * ends with BuildControls, which binds the editors to the inherited source FDSLeerlingGezin and
 * takes the sibling grid from FDSBroerZus. BindFields gives the dataset's fields their labels,
 * read-only marks and checks, so an editor made in BuildControls gets its restrictions from there.
 * InitDataModule opens the nationality lists and, when no master drives the screen, the family
 * itself.
 */
#include "Frmdkoleerlinggezin.h"

#include "Schermdelen.h"
#include "Veldrijen.h"
#include "Dkogezinregels.h"
#include "Newparts.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QAction>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

constexpr auto cRechten = "TDKOLeerlingGezinForm";
constexpr auto cRapporten = ":/artscourses/pupils/reports";

// The fields this screen shows without editing them.
constexpr const char* cAlleenLezen[] = {
    "LL_VOOGDNAAM",          "LL_VOOGDVOORNAAM",    "LL_LASTENDRAGER",        "LL_EENOUDERGEZIN",
    "LL_VERVANGINGSINKOMEN", "LL_PARTICIPATIERAAD", "LL_KINDPERSONEELSLID",   "LL_REKENINGHOUDER_FKP",
    "LL_OUDERVERENIGING_FKP", "LL_VOOGDADRES_FK",
};

} // namespace

// Each pair names an address key and the condition for its list. The father's list takes types 'O'
// and 'AP', the mother's 'O' and 'AM', so an address of type 'AP' can't be chosen for the mother.
// BuildControls asks AdresLookup for the same two field names; keep them equal in both places.
TDKOLeerlingGezinForm::TDKOLeerlingGezinForm(QWidget* parent)
    : TLeerlingGezinBaseForm(parent, {{"LL_VADERADRES_FK", "(LA_TYPEADRES = 'O') or (LA_TYPEADRES = 'AP')"},
                                      {"LL_MOEDERADRES_FK", "(LA_TYPEADRES = 'O') or (LA_TYPEADRES = 'AM')"}})
{
    SetCaption(S("DKO LL Steekkaart Gezin"));
    SetTabCaption(S("Gezin"));
    SetGroup(S("DKO Leerlingen"));
    SetRightsKey(S(cRechten));
    SetDefaultBrowserForm(S("TLeerlingOverzichtForm"));
    SetShippedReportFolder(S(cRapporten));
    CDSLeerlingBroerZus()->SetChangedOnField(S("BZ_VERANDERDOP"));
    // Editing a link chooses its brother or sister again.
    SetKiesBijWijzigen(true);

    AddReportDef(S("Fiche van de leerling"), S("LLFiche.arf"), true);
    AddReportDef(S("Overzicht adressen van de leerling"), S("OLLAdres.arf"));
    AddReportDef(S("Brief GOK indicatoren"), S("Vragenlijst_lln.arf"));
    BuildControls();
}

// The small lambdas at the top each create one named editor, bind it and put it on the given form
// layout. The tabs below are made up almost wholly of calls to them. Widgets start with the screen
// as parent, and Qt moves them under the widget whose layout takes them in.
void TDKOLeerlingGezinForm::BuildControls()
{
    auto* bar = new QToolBar(this);
    bar->addActions(RecordActions());

    // No caption is passed on here: the row is known by its source and field name alone.
    const auto row = [this](QFormLayout* form, const char* field, QWidget* editor) {
        Veldrijen::Rij(*form, this, FDSLeerlingGezin, field, editor);
    };
    // The editor is returned so that a caller can go on with it, as the e-mail rows do with
    // TrimWhileTyping.
    const auto edit = [&](QFormLayout* form, const char* field, const QString& name) {
        auto* editor = Named<TQumoDBEdit>(name, this);
        editor->Bind(FDSLeerlingGezin, S(field));
        row(form, field, editor);
        return editor;
    };
    // The type, such as "BURG" for the civil status, chooses the code list of the combo and is set
    // before the combo is bound to its field.
    const auto code = [&](QFormLayout* form, const char* field, const char* type, const QString& name) {
        auto* combo = Named<TQumoParamLookupCombo>(name, this);
        combo->SetParamType(S(type));
        combo->Bind(FDSLeerlingGezin, S(field));
        row(form, field, combo);
    };
    // The field holds the text "+" or "-", not a boolean. The caption sits on the box itself, so
    // the label column of the row stays empty and the row helper is passed by.
    const auto check = [&](QFormLayout* form, const char* field, const char* caption, const QString& name) {
        auto* box = Named<TQumoDBCheckBox>(name, this);
        box->setText(S(caption));
        box->SetValueChecked(S("+"));
        box->SetValueUnchecked(S("-"));
        box->Bind(FDSLeerlingGezin, S(field));
        form->addRow(QString(), box);
    };

    // Parents.
    auto* ouders = new QWidget(this);
    auto* ouderRij = new QHBoxLayout(ouders);
    // One parent's group. The second argument fills the field names and the first the widget names
    // and group title: "Vader" with "VADER" binds EDVaderNaam to LL_VADERNAAM. A field added here
    // must therefore exist for both parents, or be set apart as the mother's education is.
    const auto ouder = [&](const char* wie, const char* veld) {
        auto* group = Named<QGroupBox>(S("GB") + S(wie), S(wie), this);
        auto* form = new QFormLayout(group);
        const QString w = S(wie);
        // Returns a temporary byte array. The pointer from constData() lasts until the end of the
        // statement that made it, so names needed again are first kept in a variable, as for the
        // nationality and the address.
        const auto f = [veld](const char* pattern) { return QString::fromLatin1(pattern).arg(S(veld)).toLatin1(); };
        edit(form, f("LL_%1NAAM").constData(), S("ED") + w + S("Naam"));
        edit(form, f("LL_%1VOORNAAM").constData(), S("ED") + w + S("Voornaam"));
        const QByteArray nationaliteit = f("LL_%1NATIONALITEIT_FK");
        row(form, nationaliteit.constData(),
            NationaliteitLookup(nationaliteit.constData(), (S("LE") + w + S("Nationaliteit")).toLatin1().constData()));
        code(form, f("LL_%1BURGERLIJKESTAAT_FKP").constData(), "BURG", S("LC") + w + S("BurgerlijkeStaat"));
        code(form, f("LL_%1BEROEP_FKP").constData(), "BRPO", S("LC") + w + S("Beroep"));
        // Only the mother has an education field; BindFields has no such label for the father
        // either.
        if (w == QLatin1String("Moeder"))
            code(form, "LL_MOEDEROPLEIDING_FKP", "OPLM", S("LCMoederOpleiding"));
        edit(form, f("LL_%1GSM").constData(), S("ED") + w + S("GSM"));
        TrimWhileTyping(edit(form, f("LL_%1EMAIL").constData(), S("ED") + w + S("Email")));
        const QByteArray adres = f("LL_%1ADRES_FK");
        TQumoLookupEdit* lookup = AdresLookup(adres.constData(), (S("LE") + w + S("Adres")).toLatin1().constData());
        // The address lookup is tied to the same address screen that the pupil selection links as
        // "Adressen".
        lookup->SetRecordForm(S("TLeerlingAdresForm"));
        row(form, adres.constData(), lookup);
        check(form, f("LL_%1OVERLEDEN").constData(), "Overleden", S("CB") + w + S("Overleden"));
        ouderRij->addWidget(group);
    };
    ouder("Vader", "VADER");
    ouder("Moeder", "MOEDER");

    // Brothers and sisters and the counts.
    auto* broerZus = new QWidget(this);
    auto* broerZusLayout = new QVBoxLayout(broerZus);
    auto* broerZusBar = new QToolBar(this);
    // The base returns the two actions as a pair, adding first and removing second; the names here
    // depend on that order.
    const auto [toevoegen, verwijderen] = CreateBroerZusActies(S("Broer of zus toevoegen"), S("Broer of zus verwijderen"));
    broerZusBar->addAction(toevoegen);
    broerZusBar->addAction(verwijderen);
    broerZusLayout->addWidget(broerZusBar);
    auto* grid = Schermdelen::Grid(this, "GRBroerZus", FDSBroerZus);
    broerZusLayout->addWidget(grid);
    // Made without a parent: the layout belongs to the tab once addLayout takes it in.
    auto* aantallen = new QFormLayout;
    edit(aantallen, "LL_AANTALKINDEREN", S("EDAantalKinderen"));
    edit(aantallen, "LL_AANTALOUDERE", S("EDAantalOudere"));
    edit(aantallen, "LL_AANTALJONGERE", S("EDAantalJongere"));
    broerZusLayout->addLayout(aantallen);

    // The family's account and what the pupils' card keeps.
    auto* andere = new QWidget(this);
    auto* andereLayout = new QHBoxLayout(andere);
    auto* links = new QFormLayout;
    // The account number is the one field of this tab that can be edited. The other nine are in
    // cAlleenLezen and turn read-only in BindFields; that list also holds LL_VOOGDADRES_FK, which
    // has no editor here.
    edit(links, "LL_BANKREKENING", S("EDBankrekening"));
    code(links, "LL_REKENINGHOUDER_FKP", "RKHO", S("LCRekeninghouder"));
    code(links, "LL_OUDERVERENIGING_FKP", "OUVE", S("LCOudervereniging"));
    check(links, "LL_EENOUDERGEZIN", "Eenoudergezin", S("CBEenoudergezin"));
    check(links, "LL_KINDPERSONEELSLID", "Kind van personeelslid", S("CBKindPersoneelslid"));
    check(links, "LL_PARTICIPATIERAAD", "Participatieraad", S("CBParticipatieraad"));
    check(links, "LL_VERVANGINGSINKOMEN", "Vervangingsinkomen", S("CBVervangingsinkomen"));
    auto* voogd = new QGroupBox(S("Voogd"), this);
    auto* voogdForm = new QFormLayout(voogd);
    edit(voogdForm, "LL_VOOGDNAAM", S("EDVoogdNaam"));
    edit(voogdForm, "LL_VOOGDVOORNAAM", S("EDVoogdVoornaam"));
    edit(voogdForm, "LL_LASTENDRAGER", S("EDLastendrager"));
    andereLayout->addLayout(links);
    andereLayout->addWidget(voogd);

    auto* tabs = Named<QTabWidget>(S("PCGezin"), this);
    tabs->addTab(ouders, S("Ou&ders"));
    tabs->addTab(broerZus, S("Broer/&Zus"));
    tabs->addTab(andere, S("&Andere"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(bar);
    layout->addWidget(tabs);
    resize(1000, 600);
}

// Both parents use the same short labels, such as "Naam", since the group box around them tells
// whose name it is. Fields are used straight from FieldByName without a null test, so each name
// listed here has to be in the dataset.
void TDKOLeerlingGezinForm::BindFields(TDataSet& dataSet)
{
    dataSet.SetDisplayLabels({{"LL_VADERNAAM", "Naam"},
                              {"LL_VADERVOORNAAM", "Voornaam"},
                              {"LL_VADERNATIONALITEIT_FK", "Nationaliteit"},
                              {"LL_VADERBURGERLIJKESTAAT_FKP", "Burgerlijke staat"},
                              {"LL_VADERBEROEP_FKP", "Beroep"},
                              {"LL_VADERGSM", "GSM"},
                              {"LL_VADEREMAIL", "E-mail"},
                              {"LL_VADERADRES_FK", "Adres"},
                              {"LL_MOEDERNAAM", "Naam"},
                              {"LL_MOEDERVOORNAAM", "Voornaam"},
                              {"LL_MOEDERNATIONALITEIT_FK", "Nationaliteit"},
                              {"LL_MOEDERBURGERLIJKESTAAT_FKP", "Burgerlijke staat"},
                              {"LL_MOEDERBEROEP_FKP", "Beroep"},
                              {"LL_MOEDEROPLEIDING_FKP", "Opleiding"},
                              {"LL_MOEDERGSM", "GSM"},
                              {"LL_MOEDEREMAIL", "E-mail"},
                              {"LL_MOEDERADRES_FK", "Adres"},
                              {"LL_VOOGDNAAM", "Naam"},
                              {"LL_VOOGDVOORNAAM", "Voornaam"},
                              {"LL_LASTENDRAGER", "Lastendrager"},
                              {"LL_AANTALKINDEREN", "Aantal kinderen"},
                              {"LL_AANTALOUDERE", "Aantal oudere"},
                              {"LL_AANTALJONGERE", "Aantal jongere"},
                              {"LL_OUDERVERENIGING_FKP", "Oudervereniging"},
                              {"LL_REKENINGHOUDER_FKP", "Rekeninghouder"},
                              {"LL_BANKREKENING", "Bank&rekening"}});
    for (const char* field : cAlleenLezen)
        dataSet.FieldByName(S(field))->SetReadOnly(true);
    // The mandate is the server's; it is never sent back.
    dataSet.FieldByName(S("MD_ID"))->SetReadOnly(true);
    // A wrong address is refused before it is kept.
    for (const char* field : {"LL_VADEREMAIL", "LL_MOEDEREMAIL"})
        dataSet.FieldByName(S(field))->OnValidate = [](TField& f) { ControleEmail(f); };
    // Typed text is stored in the form BewaarVorm makes of it. The check reads the field's value
    // and not the typed text, so ControleBankrekening has to accept what BewaarVorm gives.
    TField* rekening = dataSet.FieldByName(S("LL_BANKREKENING"));
    rekening->OnSetText = [](TField& field, const QString& text) {
        field.SetAsString(Dkogezinregels::BewaarVorm(text));
    };
    rekening->OnValidate = [](TField& field) { Dkogezinregels::ControleBankrekening(field.AsString()); };
}

// Static, so the handler set in BindFields needs no pointer to the screen. It only passes the
// field's text on; the rule itself is in Dkogezinregels.
void TDKOLeerlingGezinForm::ControleEmail(TField& field)
{
    Dkogezinregels::ControleEmail(field.AsString());
}

void TDKOLeerlingGezinForm::InitDataModule()
{
    // The lookup lists open before the family, so the nationalities are there when its record is
    // shown. The as_const keeps the loop from detaching a shared Qt container.
    for (TQumoClientDataSet* lijst : std::as_const(FNationaliteiten))
        lijst->Open();
    // With a master the family isn't opened here, as its record depends on the master's pupil. A
    // dataset that is already active is left as it is.
    if (!FCDSLeerlingGezin->Active() && MasterBrowserSource() == nullptr)
        FCDSLeerlingGezin->Open();
    // Comes last, so the actions are judged on the datasets as they stand after opening.
    UpdateActions();
}

// Starts with the siblings and adds the address list of each entry in FAdresLijsten, so a further
// address filter given to the base needs no change here. The list holds plain pointers and takes
// no ownership.
QList<TDataSet*> TDKOLeerlingGezinForm::ExtraReportDataSets() const
{
    QList<TDataSet*> sets{CDSLeerlingBroerZus()};
    for (const auto& [field, adressen] : FAdresLijsten)
        sets << adressen;
    return sets;
}
