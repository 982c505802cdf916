/*
 * Runs one of nine administrative checks for an institution and a period, and shows the answer in
 * the grid that belongs to that check. A static table describes the checks, and its order ties
 * everything together: the same index selects the combo box entry, the dataset, the data source
 * and the grid page. The constructor builds all of these from the table, after which the screen
 * alternates between two states held in FOpgehaald. Ophalen() fills the parameters of the chosen
 * list, opens it and locks the input; Leegmaken() closes the lists and unlocks it. In between,
 * OpleidingFilter() narrows the open list on the client without a new fetch.
 */
#include "Frmvwocontrolescherm.h"

#include "Screenrights.h"
#include "Vwodatumbereik.h"
#include "Pickerbasis.h"
#include "Vwoinstellingkeuze.h"
#include "db/Connection.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Inifiles.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Buddylabel.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSet>
#include <QSpinBox>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>
#include <utility>
#include <vector>

namespace {

constexpr auto cRights = "TVWOControleSchermForm";
constexpr auto cMasterBrowser = "TBrowseVWOInstellingCursistHulpschermenForm";
constexpr auto cInstellingenProvider = "DSPBrowseVWOInstellingen";
constexpr auto cOpleidingenProvider = "DSPVWOVerificatieIngerichteOpleidingen";
// Appended to the caller's section with a dot, so a section "X" stores its dates under
// "X.Settings".
constexpr auto cSection = "Settings";

// One check as plain data. The constructor turns each entry into a dataset, a combo box entry and
// a grid, so a new check mostly means a new entry here, a matching constant and, if it has
// parameters of its own, a case in Ophalen().
struct TControleDef
{
    const char* Tekst;
    const char* Provider;
    // The dataset's name. Its first three characters are cut off to name the grid, so a name here
    // has to keep a prefix of that length.
    const char* Naam;
    // Pairs of field name and column title. The two lists of module variants leave this empty
    // because they share cVariantKolommen.
    std::vector<std::pair<const char*, const char*>> Kolommen;
    // Index fields separated by semicolons. An empty string means no client-side order is set; a
    // null pointer is not allowed, as the constructor dereferences it.
    const char* Volgorde;
};

// Built on the first call and kept for the life of the program, so references to its entries stay
// valid. The entries must stand in the order of the form's check constants, since those constants
// index the lists made from this table. The array has a fixed size: leaving an entry out still
// compiles, but yields null pointers at the end.
const std::array<TControleDef, TVWOControleSchermForm::AantalControles>& Controles()
{
    static const std::array<TControleDef, TVWOControleSchermForm::AantalControles> controles = {{
        {"Lessen met minder participaties dan cursisten", "DSPVWOSelectKlassenZonderParticipaties", "CDSZonderParticipaties",
         {{"VWK_CODE", "VWK_CODE"}, {"VWK_OMSCHRIJVING", "VWK_OMSCHRIJVING"}, {"VWL_DATUM", "Lesdatum zonder participatie"},
          {"PARTICIPATIES", "Aantal Participaties"}, {"LOOPBANEN", "Aantal cursisten"}, {"PS_NAAM", "PS_NAAM"},
          {"PS_VOORNAAM", "PS_VOORNAAM"}, {"PS_CODE", "PS_CODE"}, {"VWK_VAN", "VWK_VAN"}, {"VWK_TOT", "VWK_TOT"},
          {"VOM_CODE", "VOM_CODE"}, {"VOM_OMSCHRIJVING", "VOM_OMSCHRIJVING"}, {"IMV_AFKORTING", "IMV_AFKORTING"},
          {"AANTALINSOPLESDAG", "Cursisten die op lesdag gestart zijn"}},
         "VWK_CODE;VWL_DATUM"},
        {"Klassen zonder punten", "DSPVWOSelectKlassenZonderPunten", "CDSZonderPunten",
         {{"VWK_CODE", "VWK_CODE"}, {"VWK_OMSCHRIJVING", "VWK_OMSCHRIJVING"}, {"VWK_VAN", "VWK_VAN"}, {"VWK_TOT", "VWK_TOT"},
          {"IMV_OMSCHRIJVING", "IMV_OMSCHRIJVING"}, {"VOM_OMSCHRIJVING", "VOM_OMSCHRIJVING"}, {"PS_NAAM", "PS_NAAM"},
          {"PS_VOORNAAM", "PS_VOORNAAM"}},
         "VWK_CODE"},
        {"Cursisten zonder punten voor toelatingsproef", "DSPVWOSelectCursZonderPuntenToelatingsproef",
         "CDSZonderToelatingsproef",
         {{"VWK_CODE", "Klas code"}, {"VWK_OMSCHRIJVING", "VWK_OMSCHRIJVING"}, {"VWK_VAN", "VWK_VAN"}, {"VWK_TOT", "VWK_TOT"},
          {"LL_NAAM", "LL_NAAM"}, {"LL_VOORNAAM", "LL_VOORNAAM"}, {"IMV_OMSCHRIJVING", "IMV_OMSCHRIJVING"},
          {"VOM_OMSCHRIJVING", "VOM_OMSCHRIJVING"}, {"TOELATINGSVOORWAARDE", "TOELATINGSVOORWAARDE"}},
         "VWK_CODE;LL_NAAMSORT;LL_VOORNAAMSORT"},
        {"Cursisten zonder studiebewijzen (na einddatum cursus)", "DSPVWOSelectCursZonderStudiebewijs",
         "CDSZonderStudiebewijs",
         {{"VWK_CODE", "Klas code"}, {"VWK_OMSCHRIJVING", "VWK_OMSCHRIJVING"}, {"VWK_VAN", "VWK_VAN"}, {"VWK_TOT", "VWK_TOT"},
          {"LL_NAAM", "Naam cursist"}, {"LL_VOORNAAM", "Voornaam cursist"}, {"IMV_OMSCHRIJVING", "IMV_OMSCHRIJVING"},
          {"VOM_OMSCHRIJVING", "VOM_OMSCHRIJVING"}, {"Voorlopig", "Voorlopig"}, {"VWA_CODE", "VWA_CODE"},
          {"VAT_CODE", "VAT_CODE"}},
         "VWK_CODE;LL_NAAMSORT;LL_VOORNAAMSORT"},
        {"Ingerichte modulevarianten waarvan het aantal cursisten lager is dan", "DSPVWOSelectIMVAantalCursisten",
         "CDSAantalCursisten", {}, ""},
        {"Ingerichte modulevarianten waarvan het aantal vrije plaatsen lager is dan", "DSPVWOSelectIMVVrijePlaatsen",
         "CDSVrijePlaatsen", {}, ""},
        {"Lessen met dubbel geboekte lokalen", "DSPVWOSelectLessenDubbeleLokalen", "CDSDubbeleLokalen",
         {{"LK_CODE", "Lokaal"}, {"DATUM", "Datum"}, {"KLASCODE1", "Klascode 1"}, {"OMSCHRIJVING1", "Omschrijving 1"},
          {"VAN1", "Van"}, {"TOT1", "Tot"}, {"KLASCODE2", "Klascode 2"}, {"OMSCHRIJVING2", "Omschrijving 2"},
          {"VAN2", "Van"}, {"TOT2", "Tot"}},
         ""},
        {"Lessen met dubbel geboekte lesgevers", "DSPVWOSelectLessenDubbeleLesgever", "CDSDubbeleLesgevers",
         {{"PS_CODE", "Code"}, {"PS_NAAM", "Naam"}, {"PS_VOORNAAM", "Voornaam"}, {"DATUM", "Datum"},
          {"KLASCODE1", "Klas1 code"}, {"VAN1", "Klas1 lesuur van"}, {"TOT1", "Klas1 lesuur tot"},
          {"OMSCHRIJVING1", "Klas1 Omschrijving"}, {"KLASCODE2", "Klas2 code"}, {"VAN2", "Klas2 lesuur van"},
          {"TOT2", "Klas2 lesuur tot"}, {"OMSCHRIJVING2", "Klas2 Omschrijving"}},
         ""},
        {"Cursisten zonder goedkeuring evaluatie", "DSPVWOSelectCursZonderGoedkeuringEvaluatie",
         "CDSZonderGoedkeuring",
         {{"VWK_CODE", "VWK_CODE"}, {"VWK_VAN", "VWK_VAN"}, {"VWK_TOT", "VWK_TOT"}, {"VWK_OMSCHRIJVING", "VWK_OMSCHRIJVING"},
          {"LL_NAAM", "LL_NAAM"}, {"LL_VOORNAAM", "LL_VOORNAAM"}, {"IMV_OMSCHRIJVING", "IMV_OMSCHRIJVING"},
          {"VOM_OMSCHRIJVING", "VOM_OMSCHRIJVING"}, {"VWA_CODE", "VWA_CODE"}},
         "VWK_CODE;LL_NAAMSORT;LL_VOORNAAMSORT"},
    }};
    return controles;
}

// The columns of the two lists of organised module variants.
const std::vector<std::pair<const char*, const char*>> cVariantKolommen = {
    {"VWK_CODE", "Code klas"}, {"VWK_OMSCHRIJVING", "Klas"}, {"VOM_OMSCHRIJVING", "Module"},
    {"IMV_OMSCHRIJVING", "Ing modulevariant"}, {"IMV_VAN", "Van"}, {"IMV_TOT", "Tot"},
    {"IMV_AANTALLEERLINGEN", "Aantal leerlingen"}, {"IMV_MAXLEERLINGEN", "Max leerlingen"},
    {"VrijePlaatsen", "Vrije plaatsen"}, {"IMV_PLAATSENVOORDERDEN", "Plaatsen voor derden"},
    {"AANTALDERDEN", "Aantal leerlingen derden"}};

// Tells the two lists that take a number as threshold and share one set of columns. It also gives
// false for -1, the combo box index when no check is chosen.
bool IsVariantenLijst(int controle)
{
    return controle == TVWOControleSchermForm::kAantalCursisten || controle == TVWOControleSchermForm::kVrijePlaatsen;
}

} // namespace

// Creates the datasets first, then the actions, then the widgets. That order matters: the grids
// need the data sources, and the change handlers end in UpdateActions(), which uses the action. No
// list is opened here; that waits for Ophalen().
TVWOControleSchermForm::TVWOControleSchermForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("VWO Hulpschermen: Controle administratieve taken"));
    SetTabCaption(S("Controle administratieve taken"));
    SetGroup(S("VWO Hulpschermen"));
    SetRightsKey(S(cRights));
    SetDefaultBrowserForm(S(cMasterBrowser));
    Screenrights::NoRecordChanges(*this);

    FInstellingen = CreateClientDataSet(S(cInstellingenProvider), S("CDSInstellingen"));
    FInstellingen->SetReadOnly(true);
    FOpleidingen = CreateClientDataSet(S(cOpleidingenProvider), S("CDSOpleidingen"));
    FOpleidingen->SetReadOnly(true);
    // Sorts on the code, although the lookup further down displays the description.
    FOpleidingen->SetIndexFieldNames(S("VO_CODE"));

    for (int i = 0; i < AantalControles; ++i) {
        const TControleDef& def = Controles()[i];
        TQumoClientDataSet* lijst = CreateClientDataSet(S(def.Provider), S(def.Naam));
        lijst->SetReadOnly(true);
        if (*def.Volgorde)
            lijst->SetIndexFieldNames(S(def.Volgorde));
        const bool varianten = IsVariantenLijst(i);
        if (varianten) {
            // The calculated field has to exist before the list opens, because AfterOpen looks it
            // up by name among the columns to show.
            lijst->AddCalcField(S("VrijePlaatsen"), TFieldType::ftInteger);
            // Free places are the maximum minus the enrolled: with a maximum of 20 and 17 enrolled
            // the column shows 3, and with 22 enrolled it shows -2.
            lijst->OnCalcFields = [](TDataSet& ds) {
                ds.FieldByName(S("VrijePlaatsen"))
                    ->SetAsInteger(ds.FieldByName(S("IMV_MAXLEERLINGEN"))->AsInteger()
                                   - ds.FieldByName(S("IMV_AANTALLEERLINGEN"))->AsInteger());
            };
        }
        // A copy, which the AfterOpen handler below captures by value, so the handler does not
        // depend on this loop's variables.
        const auto kolommen = varianten ? cVariantKolommen : def.Kolommen;
        // The fields are set up at opening, so titles and visibility are applied again at each
        // fetch.
        lijst->AfterOpen = [this, i, kolommen](TDataSet& ds) {
            // The columns of the check, with their titles; the rest hidden.
            QSet<TField*> getoond;
            for (const auto& [veld, titel] : kolommen) {
                TField* field = ds.FieldByName(S(veld));
                field->SetDisplayLabel(S(titel));
                getoond.insert(field);
            }
            // Fields outside the column list stay in the dataset and are merely hidden. The sort
            // fields LL_NAAMSORT and LL_VOORNAAMSORT and the filter field VO_ID still need to be
            // there.
            for (int f = 0; f < ds.FieldCount(); ++f)
                ds.Fields(f)->SetVisible(getoond.contains(ds.Fields(f)));
            // A new list forgets the training chosen for the former one.
            FOpleidingID = -1;
            if (i == kZonderStudiebewijs || i == kZonderGoedkeuring) {
                // Kept in a member because OpleidingFilter() later joins it to the training
                // filter. The checkbox is read at the moment of opening, and ZetInvoer() then
                // locks it, so the filter and the tick cannot drift apart while the list is shown.
                // The outer brackets around the OR let another condition be added with AND.
                FCertificaatFilter =
                    CKZonderEvaluatiecode->isChecked()
                        ? S("(VWA_TYPE = 'VWER') AND ((VWA_Extra = 'GESLAAGD') OR (VWA_Extra = '?'))")
                        : S("(VWA_TYPE = 'VWER') AND (VWA_Extra = 'GESLAAGD')");
                FLijsten[kZonderStudiebewijs]->MaybeApplyFilter(FCertificaatFilter);
            }
        };
        FLijsten[i] = lijst;
        FBronnen[i] = CreateDataSource(lijst);
    }
    AddFormLink(S("klas"), S("klas"), S("TVWOFicheKlasForm"), true);

    AOphalen = Basescreens::NewAction(this, S("&Ophalen"), S("AOphalen"), [this] { Ophalen(); });
    ACancel = Basescreens::NewAction(this, S("&Leegmaken"), S("ACancel"), [this] { Leegmaken(); });

    auto* layout = new QVBoxLayout(this);
    auto* kop = new QWidget(this);
    auto* form = new QGridLayout(kop);
    LEInstelling = new TQumoLookupEdit(kop);
    LEInstelling->setObjectName(S("LEInstelling"));
    LEInstelling->SetLookupDataSet(FInstellingen, S("IS_ID"), S("IS_CODE"));
    LEInstelling->OnChange = [this] { UpdateActions(); };
    auto* lInstelling = Buddylabel::Label(S("&Instelling"), LEInstelling->Editor(), kop);
    form->addWidget(lInstelling, 0, 0);
    form->addWidget(LEInstelling, 0, 1, 1, 3);
    DEVan = Basescreens::DateBox(kop, S("DEVan"));
    DETot = Basescreens::DateBox(kop, S("DETot"));
    for (TQumoDBDateEdit* d : {DEVan, DETot})
        connect(d, &QLineEdit::textChanged, this, [this] { UpdateActions(); });
    LVan = new QLabel(S("Lessen &van"), kop);
    LVan->setObjectName(S("LVan"));
    LVan->setBuddy(DEVan);
    auto* lTot = Buddylabel::Label(S("&tot"), DETot, kop);
    form->addWidget(LVan, 1, 0);
    form->addWidget(DEVan, 1, 1);
    form->addWidget(lTot, 1, 2);
    form->addWidget(DETot, 1, 3);
    CBControle = new QComboBox(kop);
    CBControle->setObjectName(S("CBControle"));
    for (const TControleDef& def : Controles())
        CBControle->addItem(S(def.Tekst));
    // Adding the first item to an empty combo box makes it current, so the choice is cleared to
    // make the user pick a check. This comes before the signal is connected, as ControleGekozen()
    // touches widgets that are created further down.
    CBControle->setCurrentIndex(-1);
    auto* lControle = Buddylabel::Label(S("&Controleer..."), CBControle, kop);
    form->addWidget(lControle, 2, 0);
    form->addWidget(CBControle, 2, 1, 1, 3);
    connect(CBControle, &QComboBox::currentIndexChanged, this, [this] { ControleGekozen(); });
    SEAantal = new QSpinBox(kop);
    SEAantal->setObjectName(S("SEAantal"));
    SEAantal->setRange(0, 100000);
    form->addWidget(SEAantal, 3, 1);
    CKZonderEvaluatiecode = new QCheckBox(S("Toon ook de cursisten zonder evaluatiecode"), kop);
    CKZonderEvaluatiecode->setObjectName(S("CKZonderEvaluatiecode"));
    CKOpenKlassen = new QCheckBox(S("Open klassen negeren"), kop);
    CKOpenKlassen->setObjectName(S("CKOpenKlassen"));
    CKAfstand = new QCheckBox(S("Afstands-lesmomenten weglaten"), kop);
    CKAfstand->setObjectName(S("CKAfstand"));
    CKAfwijkend = new QCheckBox(S("Toon enkel afwijkende uren"), kop);
    CKAfwijkend->setObjectName(S("CKAfwijkend"));
    form->addWidget(CKZonderEvaluatiecode, 4, 0, 1, 4);
    form->addWidget(CKOpenKlassen, 5, 0, 1, 2);
    form->addWidget(CKAfstand, 5, 2, 1, 2);
    form->addWidget(CKAfwijkend, 6, 0, 1, 4);
    layout->addWidget(kop);

    auto* knoppen = new QHBoxLayout();
    BOphalen = Basescreens::ActionButton(this, AOphalen, S("BOphalen"));
    // Replaces the text taken from the action, moving the shortcut from the O to the h. The label
    // "Filter op VWO &Opleiding" uses the O.
    BOphalen->setText(S("Op&halen"));
    knoppen->addWidget(BOphalen);
    PNFilter = new QWidget(this);
    PNFilter->setObjectName(S("PNFilter"));
    auto* filter = new QHBoxLayout(PNFilter);
    LEOpleiding = new TQumoLookupEdit(PNFilter);
    LEOpleiding->setObjectName(S("LEOpleiding"));
    LEOpleiding->SetLookupDataSet(FOpleidingen, S("VO_ID"), S("VO_OMSCHRIJVING"));
    LEOpleiding->OnChange = [this] { OpleidingFilter(); };
    auto* lOpleiding = Buddylabel::Label(S("Filter op VWO &Opleiding"), LEOpleiding->Editor(), PNFilter);
    filter->addWidget(lOpleiding);
    filter->addWidget(LEOpleiding, 1);
    knoppen->addWidget(PNFilter, 1);
    layout->addLayout(knoppen);

    FPaginas = Named<QStackedWidget>(S("PCLijsten"), this);
    // Pages are added in table order, so the check's index is also its page number. The name is
    // made from the dataset's: "CDSZonderPunten" gives "GRZonderPunten".
    for (int i = 0; i < AantalControles; ++i) {
        auto* grid = Named<TQumoDBgrid>(S("GR") + S(Controles()[i].Naam).mid(3), FPaginas);
        grid->SetDataSource(FBronnen[i]);
        FPaginas->addWidget(grid);
    }
    layout->addWidget(FPaginas, 1);
    FPaginas->setVisible(false);
    PNFilter->setVisible(false);
    // Called by hand because no choice has been signalled yet. With index -1 it hides the options
    // that belong to particular checks and disables fetching.
    ControleGekozen();
}

void TVWOControleSchermForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    // Read once here and reused by later fetches, so it does not move on while the screen stays
    // open.
    FServerDatum = GetConnection()->GetServerDatum();
    Vwoinstellingkeuze::Koppel(LEInstelling, *FInstellingen, master);
    UpdateActions();
}

// Shows just the options that the chosen check uses. A hidden option keeps its value, so returning
// to a check finds its earlier ticks.
void TVWOControleSchermForm::ControleGekozen()
{
    const int c = CBControle->currentIndex();
    SEAantal->setVisible(IsVariantenLijst(c));
    CKZonderEvaluatiecode->setVisible(c == kZonderStudiebewijs);
    CKOpenKlassen->setVisible(c == kZonderParticipaties);
    CKAfstand->setVisible(c == kZonderParticipaties || c == kDubbeleLokalen || c == kDubbeleLesgevers);
    CKAfwijkend->setVisible(c == kDubbeleLokalen || c == kDubbeleLesgevers);
    // The label tells what the start date applies to. The last branch tests a range, so it relies
    // on the checks numbered 1 to 3 standing next to each other.
    if (c == kZonderParticipaties || c == kDubbeleLokalen || c == kDubbeleLesgevers)
        LVan->setText(S("Lessen &van"));
    else if (IsVariantenLijst(c))
        LVan->setText(S("Startdatum &van"));
    else if (c >= kZonderPunten && c <= kZonderStudiebewijs)
        LVan->setText(S("Klassen &van"));
    UpdateActions();
}

// Fetching needs an institution, two valid dates in order and a chosen check, and is possible only
// while no list is shown. Equal dates pass, so a period of a single day is allowed.
void TVWOControleSchermForm::UpdateActions()
{
    const QDate van = DEVan->Date();
    const QDate tot = DETot->Date();
    AOphalen->setEnabled(!FOpgehaald && LEInstelling->GetLookupID() != -1 && van.isValid() && tot.isValid()
                         && CBControle->currentIndex() >= 0 && tot >= van);
}

void TVWOControleSchermForm::ZetInvoer(bool aan)
{
    // The element type is written out because the widgets are of different classes, from which no
    // common type would be deduced.
    for (QWidget* w : std::initializer_list<QWidget*>{LEInstelling, DEVan, DETot, CBControle, SEAantal,
                                                      CKZonderEvaluatiecode, CKOpenKlassen, CKAfstand, CKAfwijkend})
        w->setEnabled(aan);
}

// Loads the chosen check. The order is: set the parameters while the list is closed, open it, show
// its page, then lock the input so that the criteria on screen stay those of the list.
void TVWOControleSchermForm::Ophalen()
{
    // The enabled state of the action doubles as the precondition. It is recomputed first, so a
    // direct call with incomplete input, or a second call before Leegmaken(), does nothing.
    UpdateActions();
    if (!AOphalen->isEnabled())
        return;
    const int c = CBControle->currentIndex();
    const int instelling = int(LEInstelling->GetLookupID());
    // The trainings to filter on depend on the institution and the start date, so they are fetched
    // anew along with the list.
    FOpleidingen->Close();
    FOpleidingen->ParamByName(S("IS_ID"))->SetValue(instelling);
    FOpleidingen->ParamByName(S("datum"))->SetValue(DEVan->Date());
    FOpleidingen->Open();
    TQumoClientDataSet* lijst = FLijsten[c];
    lijst->Close();
    lijst->SetFiltered(false);
    lijst->ParamByName(S("IS_ID"))->SetValue(instelling);
    lijst->ParamByName(S("begindatum"))->SetValue(DEVan->Date());
    lijst->ParamByName(S("einddatum"))->SetValue(DETot->Date());
    const int afstand = CKAfstand->isChecked() ? 0 : 1;
    // Parameters beyond the institution and the period differ per check. Checks that fall under
    // default need only those three.
    switch (c) {
    case kZonderParticipaties:
        lijst->ParamByName(S("ignoreAfstandslessen"))->SetValue(afstand);
        lijst->ParamByName(S("min"))->SetValue(0);
        lijst->ParamByName(S("max"))->SetValue(CKOpenKlassen->isChecked() ? 1 : 1000000);
        break;
    case kZonderStudiebewijs:
    case kZonderGoedkeuring:
        // The server's date is preferred; the clock of this computer serves only when no valid
        // server date was obtained.
        lijst->ParamByName(S("serverdatum"))->SetValue(FServerDatum.isValid() ? FServerDatum : QDate::currentDate());
        break;
    case kAantalCursisten:
    case kVrijePlaatsen:
        lijst->ParamByName(S("aantal"))->SetValue(SEAantal->value());
        break;
    case kDubbeleLokalen:
    case kDubbeleLesgevers:
        lijst->ParamByName(S("ignoreAfstandslessen"))->SetValue(afstand);
        lijst->ParamByName(S("ToonenkelUurAfwijking"))->SetValue(CKAfwijkend->isChecked() ? S("+") : S("-"));
        break;
    default:
        break;
    }
    // The form's main source and the link to the class form both have to follow the chosen list,
    // or they would keep pointing at the one fetched before.
    SetMainDataSource(FBronnen[c]);
    lijst->Open();
    FPaginas->setCurrentIndex(c);
    FPaginas->setVisible(true);
    if (TQumoFormLink* link = FindFormLink(S("klas")))
        link->MasterSource = FBronnen[c];
    ZetInvoer(false);
    // The two lists of double bookings get no training filter; OpleidingFilter() leaves them out
    // as well.
    PNFilter->setVisible(c != kDubbeleLokalen && c != kDubbeleLesgevers);
    // Set before UpdateActions() below, which reads it to disable fetching. The button is switched
    // to the clear action, making Leegmaken() the way to a next fetch.
    FOpgehaald = true;
    Basescreens::SwitchAction(BOphalen, ACancel);
    UpdateActions();
}

// Returns the screen to its input state. The institution, period, check and options are kept, so
// the user can change one of them and fetch again.
void TVWOControleSchermForm::Leegmaken()
{
    LEOpleiding->SetLookupID(-1);
    // Goes through all lists rather than just the shown one, and drops their filters so that a
    // training chosen now does not narrow a later fetch.
    for (TQumoClientDataSet* lijst : FLijsten) {
        lijst->Close();
        lijst->MaybeApplyFilter(QString());
    }
    FOpleidingID = -1;
    // Has to precede UpdateActions() at the end, which would otherwise keep fetching disabled.
    FOpgehaald = false;
    Basescreens::SwitchAction(BOphalen, AOphalen);
    // Sets the button's own text again now that the fetch action is back, as the constructor did.
    BOphalen->setText(S("Op&halen"));
    ZetInvoer(true);
    PNFilter->setVisible(false);
    FPaginas->setVisible(false);
    UpdateActions();
}

// Filters the open list on the chosen training, on the client. Choosing id 12 gives "VO_ID = 12";
// choosing none gives an empty filter, which shows the full list again.
void TVWOControleSchermForm::OpleidingFilter()
{
    const qint64 opleiding = LEOpleiding->GetLookupID();
    // An unchanged choice is skipped. FOpleidingID goes back to -1 when a list opens or the screen
    // is cleared, so the comparison starts afresh for a new list.
    if (opleiding == FOpleidingID)
        return;
    FOpleidingID = opleiding;
    const QString filter = opleiding != -1 ? S("VO_ID = %1").arg(opleiding) : QString();
    for (int c : {int(kZonderParticipaties), int(kZonderPunten), int(kZonderToelatingsproef), int(kAantalCursisten),
                  int(kVrijePlaatsen), int(kZonderGoedkeuring)})
        if (FLijsten[c]->Active())
            FLijsten[c]->MaybeApplyFilter(filter);
    // This list already carries the certificate filter, which a plain training filter would
    // replace. The two are therefore joined, as in "(VWA_TYPE = 'VWER') AND (VWA_Extra =
    // 'GESLAAGD') AND VO_ID = 12", and without a training the certificate filter remains by
    // itself.
    if (FLijsten[kZonderStudiebewijs]->Active())
        FLijsten[kZonderStudiebewijs]->MaybeApplyFilter(
            filter.isEmpty() ? FCertificaatFilter : FCertificaatFilter + S(" AND ") + filter);
}

void TVWOControleSchermForm::DoOnGetPrintParams(QStringList& params)
{
    // Passes the dates as the text shown in the boxes, ahead of whatever the base class adds. The
    // boxes are locked while a list is shown, so the text matches the fetched period.
    params << S("vanafdatum=") + DEVan->text() << S("totdatum=") + DETot->text();
    TQumoDBForm::DoOnGetPrintParams(params);
}

void TVWOControleSchermForm::DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoSaveQumoFormSettings(ini, section);
    const QString sectie = section + S(".") + S(cSection);
    // Of the input, this override stores only the period, not the institution, the check or its
    // options.
    Vwodatumbereik::Save(ini, sectie, DEVan->Date(), DETot->Date());
}

void TVWOControleSchermForm::DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoRestoreQumoFormSettings(ini, section);
    const QString sectie = section + S(".") + S(cSection);
    Vwodatumbereik::Restore(ini, sectie, *DEVan, *DETot);
    // The restored dates may complete the input, so the fetch action is evaluated again.
    UpdateActions();
}
