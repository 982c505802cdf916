/*
 * Turns what is typed and chosen on two tab pages into the parameters of one pupil query. The
 * constructor builds the data sets first, then the pages that use them, and connects the change
 * signals last, so that a change of a criterion leads to UpdateSearch. CriteriaGiven tells whether
 * there is something to search on, and SetParams fills the query from the controls. The look-up
 * lists open in InitDataModule, where there is a connection.
 */
#include "Frmleerlingsearch.h"

#include "Adminprefs.h"
#include "Pickerbasis.h"
#include "Zoekcriteria.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Formmanager.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QAction>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QToolBar>

#include <utility>

namespace {

constexpr auto cSearchLeerling = "SearchLeerling";
constexpr auto cInstellingProvider = "DSPSelectInstellingSchool";
constexpr auto cLeerjaren = "KGLJ";
constexpr auto cNieuweInterventie = "Nieuwe interventie";

// The links to the pupil file's screens: name, class.
constexpr TSearchBaseForm::TLink cLinks[] = {
    {"Contactgegevens", "TSearchLeerlingContactForm"},
    {"Fiche", "TSearchLeerlingFicheForm"},
    {"Adressen", "TSearchLeerlingAdresForm"},
    {"Gezin", "TSearchLeerlingGezinForm"},
    {"Inschrijvingen", "TSearchInUitschrijvingForm"},
    {"Loopbanen", "TSearchLoopbaanForm"},
    {"Vrije velden", "TSearchLeerlingVrijveldForm"},
    {"Nieuwe interventie", "TNieuweInterventieForm"},
};

// The parent's name or first name as the query takes it: equal with
// "Volledig woord", contained otherwise.
void SetParentParam(TQumoClientDataSet& dataSet, const QString& part, const QString& typed, bool wholeWord)
{
    // Both parameters are emptied first, so at most one of the pair holds a value. For the part
    // OUDERNAAM and the typed text " Jans " the value "Jans" goes to OUDERNAAM with whole words
    // and to OUDERNAAMDEEL without. Blank text leaves both empty, which asks nothing of the
    // parent.
    TParam* equal = dataSet.ParamByName(part);
    TParam* contained = dataSet.ParamByName(part + S("DEEL"));
    equal->Clear();
    contained->Clear();
    const QString text = typed.trimmed();
    if (!text.isEmpty())
        (wholeWord ? equal : contained)->SetValue(text);
}

} // namespace

TSearchLeerlingForm::TSearchLeerlingForm(QWidget* parent) : TSearchBaseForm(parent)
{
    SetCaption(S("Zoeken Leerlingen"));
    SetTabCaption(S("Leerling zoeken"));
    SetGroup(S("Zoeken"));

    TDataSource* source = CreateSearch(cSearchLeerling);
    FSearch->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"LL_NAAM", "Naam"},
                                  {"LL_VOORNAAM", "Voornaam"},
                                  {"LL_GEBOORTEDATUM", "Geboortedatum"},
                                  {"LL_RIJKSREGISTERNR", "Rijksregisternummer"},
                                  {"LL_GEBOORTEGEMEENTE", "Geboortegemeente"},
                                  {"LL_VADERNAAM", "Naam vader"},
                                  {"LL_VADERVOORNAAM", "Voornaam vader"},
                                  {"LL_MOEDERNAAM", "Naam moeder"},
                                  {"LL_MOEDERVOORNAAM", "Voornaam moeder"}});
        dataSet.HideFields({"LL_ID", "LL_EMAIL", "LL_VADEREMAIL", "LL_MOEDEREMAIL", "LL_VOOGDEMAIL", "LL_GSM",
                            "LL_NUMMERPLAAT"});
        dataSet.FieldByName(S("LL_GEBOORTEDATUM"))->SetDisplayFormat(S("dd/mm/yyyy"));
        for (const auto& [field, width] : {std::pair{"LL_NAAM", 18}, std::pair{"LL_VOORNAAM", 14},
                                           std::pair{"LL_GEBOORTEDATUM", 12}, std::pair{"LL_RIJKSREGISTERNR", 14},
                                           std::pair{"LL_GEBOORTEGEMEENTE", 16}})
            dataSet.FieldByName(S(field))->SetDisplayWidth(width);
        dataSet.SetIndexFieldNames(S("LL_NAAM;LL_VOORNAAM"));
        // Read from the edits when the result opens, so the parents' columns are judged again with
        // each new result.
        const bool parents = ParentAsked();
        for (const char* field : {"LL_VADERNAAM", "LL_VADERVOORNAAM", "LL_MOEDERNAAM", "LL_MOEDERVOORNAAM"})
            dataSet.FieldByName(S(field))->SetVisible(parents);
    };

    // Created before the pages, because BuildExtraPage hands this data set to the school look-up.
    FInstellingen = CreateClientDataSet(S(cInstellingProvider), S("CDSSelectIS"));
    FInstellingen->SetReadOnly(true);
    FInstellingen->AfterOpen = [](TDataSet& dataSet) { dataSet.SetIndexFieldNames(S("IS_CODE")); };

    CreateLinks(cLinks);

    FTabs = Named<QTabWidget>(S("PCZoeken"), this);
    FTabs->addTab(BuildNaamPage(), S("&Naam && GeboorteDatum"));
    FTabs->addTab(BuildExtraPage(), S("Extra"));
    CreateScreen(FTabs, source, true, QSize(860, 560));

    // The signal textChanged also fires when code sets or clears the text, so an edit filled by
    // another screen through its getter updates the search as typing does.
    for (QLineEdit* edit : {FNaam, FVoornaam, FID, FOuderNaam, FOuderVoornaam, FKlasCode})
        connect(edit, &QLineEdit::textChanged, this, [this] { UpdateSearch(); });
    FGeboorte->OnChange = [this] { UpdateSearch(); };
    FInstelling->OnChange = [this] { InstellingChanged(); };
    FLeerjaar->OnChange = [this] { UpdateSearch(); };
    Zoekcriteria::SearchOnEnter({FNaam, FVoornaam, FGeboorte->DEGeboorte(), FGeboorte->EYear(), FID, FOuderNaam,
                                 FOuderVoornaam, FKlasCode},
                                FSearchAction);
    // The handlers above run on later changes, so the starting state with empty criteria is set by
    // this call.
    UpdateSearch();
}

TSearchLeerlingForm::~TSearchLeerlingForm() = default;

QWidget* TSearchLeerlingForm::BuildNaamPage()
{
    auto* page = Named<QWidget>(S("TSNaam"), this);
    // PersoonRijen fills the three pointers passed to it and returns the grid it laid out; the
    // parents' rows are added to that same grid at 4 and 5.
    QGridLayout* grid = PersoonRijen(page, FNaam, FVoornaam, FGeboorte, 9, " LL");
    FOuderNaam = Edit(page, "EOuderNaam");
    FOuderVoornaam = Edit(page, "EOUderVoornaam");
    AddRow(grid, page, 4, "Naam ouder", FOuderNaam);
    AddRow(grid, page, 5, "Voornaam ouder", FOuderVoornaam);
    grid->setColumnStretch(1, 1);
    return page;
}

QWidget* TSearchLeerlingForm::BuildExtraPage()
{
    auto* page = Named<QWidget>(S("TSExtra"), this);
    FInstelling = Named<TQumoCustomLookupEdit>(S("LEInstelling"), page);
    // The look-up yields SC_ID, which SetParams passes on as the school, while IS_CODE is the
    // field it displays.
    FInstelling->SetLookupDataSet(FInstellingen, S("SC_ID"), S("IS_CODE"));
    FInstelling->SetSearchTitle(S("Ingeschreven in school"));
    FKlasCode = Edit(page, "EKlasCode", 10);
    FLeerjaar = Named<TQumoCustomLookupEdit>(S("LEJaar"), page);
    FLeerjaar->SetSearchTitle(S("Leerjaar"));
    FInVerleden = Named<QCheckBox>(S("CBInVerleden"), S("&Ook reeds uitgeschreven"), page);
    // The box has a meaning only together with a school, so InstellingChanged enables it once one
    // is chosen.
    FInVerleden->setEnabled(false);
    auto* grid = new QGridLayout(page);
    AddRow(grid, page, 0, "Ingeschreven in &school", FInstelling);
    grid->addWidget(FInVerleden, 1, 1);
    AddRow(grid, page, 2, "&Klas", FKlasCode);
    AddRow(grid, page, 3, "Leer&jaar", FLeerjaar);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(4, 1);
    return page;
}

void TSearchLeerlingForm::InitDataModule()
{
    FLeerjaren = std::make_unique<TQumoParamClientDataset>(S(cLeerjaren), GetConnection());
    FLeerjaren->SetName(S("CDSLeerjaar"));
    FLeerjaren->SetReadOnly(true);
    FLeerjaren->AfterOpen = [](TDataSet& dataSet) {
        // Hiding the whole row of fields first and then showing two keeps the picker at code and
        // description, whatever other fields the table has.
        for (int i = 0; i < dataSet.FieldCount(); ++i)
            dataSet.Fields(i)->SetVisible(false);
        dataSet.SetDisplayLabels({{"P_CODE", "Code"}, {"P_OMSCHRIJVING", "Omschrijving"}});
        dataSet.FieldByName(S("P_CODE"))->SetVisible(true);
        dataSet.FieldByName(S("P_OMSCHRIJVING"))->SetVisible(true);
    };
    // BuildExtraPage made this look-up without a list, because the grade years do not exist before
    // this method. It gets its list here, before the opening below.
    FLeerjaar->SetLookupDataSet(FLeerjaren.get(), S("P_ID"), S("P_CODE"));
    FInstellingen->AfterOpen = [](TDataSet& dataSet) {
        for (int i = 0; i < dataSet.FieldCount(); ++i)
            dataSet.Fields(i)->SetVisible(false);
        dataSet.SetDisplayLabels({{"IS_CODE", "Code"}, {"IS_NAAMGEBRUIKER", "Naam"}});
        dataSet.FieldByName(S("IS_CODE"))->SetVisible(true);
        dataSet.FieldByName(S("IS_NAAMGEBRUIKER"))->SetVisible(true);
        dataSet.SetIndexFieldNames(S("IS_CODE"));
    };
    FInstellingen->Open();
    FLeerjaren->Open();
}

void TSearchLeerlingForm::showEvent(QShowEvent* event)
{
    // The links the installed modules serve.
    for (const TLink& link : cLinks)
        if (TQumoFormLink* formLink = FindFormLink(S(link.Name)))
            formLink->Available = FormManager().FindFormDef(formLink->FormClassName) != nullptr;
    // An action is matched to its link by its text, so the text of the action must stay equal to
    // the name in cLinks. Actions that match no link, such as a search button, are left as they
    // are.
    for (QAction* action : FTools->actions())
        if (const TQumoFormLink* link = FormLinkByName(action->text()))
            action->setEnabled(link->Available);
    TQumoDBForm::showEvent(event);
}

// One criterion is enough. The look-ups give a negative id when nothing is chosen, so 0 counts as
// a choice. The box for ended enrolments is left out, since it only changes how a chosen school is
// searched.
bool TSearchLeerlingForm::CriteriaGiven() const
{
    return !FNaam->text().isEmpty() || !FVoornaam->text().isEmpty() || !FID->text().isEmpty()
        || FGeboorte->HasValue() || FInstelling->GetLookupID() >= 0 || !FKlasCode->text().isEmpty()
        || FLeerjaar->GetLookupID() >= 0 || !FOuderNaam->text().isEmpty() || !FOuderVoornaam->text().isEmpty();
}

void TSearchLeerlingForm::InstellingChanged()
{
    const bool chosen = FInstelling->GetLookupID() >= 0;
    // A disabled box keeps its tick, so without this the tick would count again as soon as another
    // school is chosen.
    if (!chosen)
        FInVerleden->setChecked(false);
    FInVerleden->setEnabled(chosen);
    UpdateSearch();
}

// Trims as SetParentParam does, so an edit with only blanks neither fills a parameter nor shows
// the parents' columns.
bool TSearchLeerlingForm::ParentAsked() const
{
    return !FOuderNaam->text().trimmed().isEmpty() || !FOuderVoornaam->text().trimmed().isEmpty();
}

void TSearchLeerlingForm::SetParams()
{
    const bool whole = FWholeWord->isChecked();
    const bool soundEx = FSoundEx->isChecked();
    Zoekcriteria::SetNameParams(*FSearch, S("NAAM"), FNaam->text(), whole, soundEx);
    Zoekcriteria::SetNameParams(*FSearch, S("VOORNAAM"), FVoornaam->text(), whole, soundEx);
    FGeboorte->SetParams(*FSearch);
    TParam* id = FSearch->ParamByName(S("LL_ID"));
    id->Clear();
    // The query gets the id that was checked, not the text of the edit; a negative value means
    // that no id is asked and leaves the parameter empty.
    if (FCheckedID >= 0)
        id->SetValue(FCheckedID);
    SetParentParam(*FSearch, S("OUDERNAAM"), FOuderNaam->text(), whole);
    SetParentParam(*FSearch, S("OUDERVOORNAAM"), FOuderVoornaam->text(), whole);
    TParam* school = FSearch->ParamByName(S("SC_ID"));
    TParam* werkDatum = FSearch->ParamByName(S("WERKDATUM"));
    school->Clear();
    werkDatum->Clear();
    // With school 12 and the box unchecked, SC_ID becomes 12 and WERKDATUM the work date. With the
    // box checked WERKDATUM stays empty, so ended enrolments are found too. Without a school both
    // stay empty and the box is not looked at.
    if (FInstelling->GetLookupID() >= 0) {
        school->SetValue(FInstelling->GetLookupID());
        if (!FInVerleden->isChecked())
            werkDatum->SetValue(Adminprefs::WerkDatum().date());
    }
    TParam* klas = FSearch->ParamByName(S("KL_CODE"));
    klas->Clear();
    if (const QString code = FKlasCode->text().trimmed(); !code.isEmpty())
        klas->SetValue(code);
    TParam* leerjaar = FSearch->ParamByName(S("LEERJAAR"));
    leerjaar->Clear();
    if (FLeerjaar->GetLookupID() >= 0)
        leerjaar->SetValue(FLeerjaar->GetLookupID());
}

void TSearchLeerlingForm::DoCreateLinkForm(TQumoForm& form, const TQumoFormLink& link)
{
    if (link.Name == QLatin1String(cNieuweInterventie) && FInstelling->GetLookupID() >= 0) {
        // The chosen school is offered as a default that the user can still change. The properties
        // are set before the base method gets the form, so they are there while it sets the form
        // up.
        form.setProperty("DefaultSchoolID", FInstelling->GetLookupID());
        form.setProperty("LockSchool", false);
    }
    TQumoDBForm::DoCreateLinkForm(form, link);
    // The date of birth is cleared after a link form is created for whichever link, not just for a
    // new intervention.
    FGeboorte->ClearDate();
}
