/*
 * Builds the pupil search screen and turns its edits into the parameters of the pupil query. The
 * constructor creates the lookup datasets, then the two criteria pages that use them, and wires
 * the edits to UpdateSearch. The ids of the chosen institution steer the rest: InstellingChanged
 * sets them, EnableExtra enables the second tab and the links that need them, and SetParams uses
 * the criteria of that tab just while they are set. Before the pupil query gets its values,
 * SetParams closes the courses and wizard screens and lets CheckKlassen stop a search that no
 * class can meet.
 */
#include "Frmdkozoekleerling.h"

#include "Adminprefs.h"
#include "Dkozoekregels.h"
#include "Dmqumoadmin.h"
#include "Zoekcriteria.h"
#include "Newparts.h"
#include "checks/Omrekening.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "types/Dbchecks.h"
#include "types/Qumoadmindbparams.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Dmqumo.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumostatus.h"

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

constexpr auto cSearchLeerling = "DSPDKOSearchLeerling";
constexpr auto cSearchKlassen = "DSPDKOSearchKlassen";
constexpr auto cInstellingen = "DSPBrowseDKOInstelling";
constexpr auto cVestigingen = "DSPSelectVPPerIS";
constexpr auto cLesgevers = "DSPDKOBrowseLeerkrachtenInJaar";
// This name and the next must stay equal to the link names in cLinks: EnableExtra finds the links
// and their toolbar actions by them, and DoCreateLinkForm compares them with the link being
// opened.
constexpr auto cCursussen = "Gevolgde cursussen";
constexpr auto cWizard = "Inschrijfwizard";
constexpr auto cGeenKlas = "Geen enkele klas voldoet aan de ingebrachte criteria";

// The second text is the class name of the form a link opens. The compiler does not check it, so
// renaming one of these classes means changing it here too.
constexpr TSearchBaseForm::TLink cLinks[] = {
    {"Fiche", "TDKOZoekLeerlingFicheForm"},
    {"Bezochte scholen", "TDKOZoekLeerlingInuitForm"},
    {"Gezin", "TDKOZoekLeerlingGezinForm"},
    {"Gevolgde cursussen", "TDKOZoekLeerlingCursussenForm"},
    {"Inschrijfwizard", "TDKOInschrijfWizardForm"},
};

// Clearing first matters: the parameter objects are reused from search to search, so an empty text
// must wipe the value left by the one before.
void SetText(TParam* param, const QString& text)
{
    param->Clear();
    if (!text.isEmpty())
        param->SetValue(text);
}

// Ids count from 0 here: -1, the mark for "not chosen", leaves the parameter cleared, while 0 is
// passed on as a real id.
void SetID(TParam* param, int id)
{
    param->Clear();
    if (id >= 0)
        param->SetValue(id);
}

// Hides the whole field list first, so a column added to the query later stays out of the lookup
// list until it is named in shown.
void ShowOnly(TDataSet& dataSet, std::initializer_list<std::pair<const char*, const char*>> shown)
{
    for (int i = 0; i < dataSet.FieldCount(); ++i)
        dataSet.Fields(i)->SetVisible(false);
    for (const auto& [field, label] : shown) {
        dataSet.FieldByName(S(field))->SetVisible(true);
        dataSet.FieldByName(S(field))->SetDisplayLabel(S(label));
    }
}

// The classes' texts as the queries compare them.
QString Hoofdletters(const QLineEdit* edit) { return edit->text().trimmed().toUpper(); }

} // namespace

// The order counts. BuildExtraPage hands the datasets to the lookup edits, so they are created
// before it, and the edits are null until both pages are built, so the signals are connected after
// that. The closing EnableExtra runs with FISID still -1 and so starts the screen with the
// institution's criteria disabled.
TDKOZoekLeerlingForm::TDKOZoekLeerlingForm(QWidget* parent) : TSearchBaseForm(parent)
{
    SetCaption(S("DKO Zoek leerlingen"));
    SetTabCaption(S("DKO leerling zoeken"));
    SetGroup(S("Zoeken"));

    TDataSource* source = CreateSearch(cSearchLeerling);
    SetStatusFields({S("LL_NAAM"), S("LL_VOORNAAM"), S("LL_GEBOORTEDATUM")});
    FSearch->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"LL_NAAM", "Naam"},
                                  {"LL_VOORNAAM", "Voornaam"},
                                  {"LL_GEBOORTEDATUM", "Geboortedatum"},
                                  {"LL_RIJKSREGISTERNR", "Rijksregisternummer"},
                                  {"LL_GEBOORTEGEMEENTE", "Geboortegemeente"}});
        dataSet.HideFields({"LL_ID", "LL_EMAIL", "LL_VADEREMAIL", "LL_MOEDEREMAIL", "LL_VOOGDEMAIL", "LL_NAAMSORT",
                            "LL_VOORNAAMSORT", "IS_ID", "SC_ID"});
        dataSet.FieldByName(S("LL_GEBOORTEDATUM"))->SetDisplayFormat(S("dd/mm/yyyy"));
        dataSet.SetIndexFieldNames(S("LL_NAAM;LL_VOORNAAM"));
    };

    FInstellingen = Basescreens::NewReadOnlyDataSet(*this, S(cInstellingen), S("CDSInstellingen"));
    FVestigingen = Basescreens::NewReadOnlyDataSet(*this, S(cVestigingen), S("CDSVestigingen"));
    FLesgevers = Basescreens::NewReadOnlyDataSet(*this, S(cLesgevers), S("CDSLesgevers"));
    // No control shows this dataset; CheckKlassen opens it just to see whether it has a row.
    FKlassen = CreateClientDataSet(QString(), S("CDSKlassen"));
    FKlassen->SetQueryName(S(cSearchKlassen));
    FKlassen->SetReadOnly(true);

    CreateLinks(cLinks);
    for (const char* name : {"Fiche", "Bezochte scholen"})
        if (TQumoFormLink* link = FindFormLink(S(name)))
            link->ReadOnly = true;
    if (TQumoFormLink* wizard = FindFormLink(S(cWizard)))
        wizard->Snapshot = true;

    FTabs = Named<QTabWidget>(S("PCZoeken"), this);
    // The doubled ampersand shows as a plain "&"; the single one marks the shortcut letter.
    FTabs->addTab(BuildNaamPage(), S("&Naam && GeboorteDatum"));
    FExtra = BuildExtraPage();
    FTabs->addTab(FExtra, S("E&xtra"));
    auto* criteria = new QWidget(this);
    auto* criteriaLayout = new QVBoxLayout(criteria);
    criteriaLayout->setContentsMargins(0, 0, 0, 0);
    criteriaLayout->addWidget(FTabs);
    auto* info = new QLabel(S("Gevolgde cursussen en inschrijfwizard kunnen alleen worden getoond indien er een "
                              "instelling is geselecteerd.\nSelectie instelling gebeurt via de tab 'Extra'."),
                            criteria);
    info->setObjectName(S("LInfo"));
    criteriaLayout->addWidget(info);
    CreateScreen(criteria, source, true, QSize(900, 640));

    // textChanged also fires when code sets the text, so the id that BeforeSearch rewrites passes
    // through UpdateSearch as well.
    for (QLineEdit* edit : {FNaam, FVoornaam, FID, FKlas, FLokaal, FStraat, FEmail[0], FEmail[1], FEmail[2], FEmail[3]})
        connect(edit, &QLineEdit::textChanged, this, [this] { UpdateSearch(); });
    // textEdited fires for the user's typing and not for setText, so the reformatting reacts to
    // typing alone; the textChanged connection below covers both.
    connect(FTelefoon, &QLineEdit::textEdited, this, [this] { TelefoonEdited(); });
    connect(FTelefoon, &QLineEdit::textChanged, this, [this] { UpdateSearch(); });
    FGeboorte->OnChange = [this] { UpdateSearch(); };
    FInstelling->OnChange = [this] { InstellingChanged(); };
    FVestiging->OnChange = [this] {
        FVPID = static_cast<int>(FVestiging->GetLookupID());
        UpdateSearch();
    };
    FLesgever->OnChange = [this] {
        FPSID = static_cast<int>(FLesgever->GetLookupID());
        UpdateSearch();
    };
    Zoekcriteria::SearchOnEnter({FNaam, FVoornaam, FGeboorte->DEGeboorte(), FGeboorte->EYear(), FID,
                                 FKlas, FLokaal, FTelefoon, FStraat, FEmail[0], FEmail[1], FEmail[2], FEmail[3]},
                                FSearchAction);
    EnableExtra();
    UpdateSearch();
}

TDKOZoekLeerlingForm::~TDKOZoekLeerlingForm() = default;

QWidget* TDKOZoekLeerlingForm::BuildNaamPage()
{
    auto* page = Named<QWidget>(S("TSNaam"), this);
    // PersoonRijen fills the three member pointers passed to it; the constructor relies on them
    // right after.
    QGridLayout* grid = PersoonRijen(page, FNaam, FVoornaam, FGeboorte, 20);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(4, 1);
    return page;
}

// The edits are made as direct children of the page, and EnableExtra depends on that: it walks the
// direct children to enable or disable them.
QWidget* TDKOZoekLeerlingForm::BuildExtraPage()
{
    auto* page = Named<QWidget>(S("TSExtra"), this);
    const auto lookup = [page](const char* name, const char* title) {
        auto* edit = Named<TQumoCustomLookupEdit>(S(name), page);
        edit->SetSearchTitle(S(title));
        return edit;
    };
    FInstelling = lookup("LEInstelling", "Ingeschreven in school");
    FInstelling->SetLookupDataSet(FInstellingen, S("SC_ID"), S("IS_CODE"));
    FKlas = Edit(page, "EKlas", 50);
    FLokaal = Edit(page, "ELokaal", 80);
    FTelefoon = Edit(page, "ETelefoon", 30);
    FVestiging = lookup("LEVestiging", "Vestiging");
    FVestiging->SetLookupDataSet(FVestigingen, S("VP_ID"), S("VP_CODE"));
    FLesgever = lookup("LELesgever", "Selecteer een personeelslid");
    FLesgever->SetLookupDataSet(FLesgevers, S("PS_ID"), S("PS_NAAM"));
    FStraat = Edit(page, "EStraat", 80);
    const char* const emailNamen[] = {"EEmailLeerling", "EEmailVader", "EEmailMoeder", "EEmailVoogd"};
    for (int i = 0; i < 4; ++i)
        FEmail[i] = Edit(page, emailNamen[i], 100);
    const char* const koppelNamen[] = {"", "CBVader", "CBMoeder", "CBVoogd"};
    // Starts at 1 because the pupil's own address has no earlier one to be joined to;
    // FKoppeling[0] stays null. The order of the items is fixed by SetParams, which reads index 1
    // as "en".
    for (int i = 1; i < 4; ++i) {
        FKoppeling[i] = Named<QComboBox>(S(koppelNamen[i]), page);
        FKoppeling[i]->addItems({S("of"), S("en")});
    }

    auto* grid = new QGridLayout(page);
    AddRow(grid, page, 0, "Ingeschreven in &school", FInstelling);
    AddRow(grid, page, 1, "&Klas", FKlas);
    AddRow(grid, page, 2, "Lo&kaal", FLokaal);
    AddRow(grid, page, 3, "Leerling tele&foon", FTelefoon);
    AddRow(grid, page, 4, "V&estiging", FVestiging);
    AddRow(grid, page, 5, "&Lesgever", FLesgever);
    AddRow(grid, page, 6, "Leerling adres straat", FStraat);
    AddRow(grid, page, 7, "&Email leerling", FEmail[0]);
    const char* const emailCaptions[] = {"", "Email &vader", "Email &moeder", "Emai&l voogd"};
    // The parents and the guardian follow the pupil's row 7: i = 1 gives row 8 and i = 3 gives row
    // 10, which leaves row 11 to take the spare height.
    for (int i = 1; i < 4; ++i) {
        AddRow(grid, page, 7 + i, emailCaptions[i], FEmail[i]);
        grid->addWidget(FKoppeling[i], 7 + i, 2);
    }
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(11, 1);
    return page;
}

// The display handlers are set before a dataset opens, or its first opening would show the raw
// columns. Just the institutions open here; the establishments and teachers need ids of a chosen
// institution and wait for EnableExtra. With another kind of data module FDoFormatTel stays false
// and phone numbers are left as typed.
void TDKOZoekLeerlingForm::InitDataModule()
{
    if (auto* dm = dynamic_cast<TQumoAdminDataModule*>(DMQumo()))
        FDoFormatTel = dm->AdminDBParams().DoFormatTel();
    FInstellingen->AfterOpen = [](TDataSet& dataSet) {
        ShowOnly(dataSet, {{"IS_CODE", "Code"}, {"IS_NAAMGEBRUIKER", "Naam"}});
    };
    FVestigingen->AfterOpen = [](TDataSet& dataSet) {
        ShowOnly(dataSet, {{"VP_CODE", "Code"}, {"VP_NAAM", "Naam"}});
    };
    FLesgevers->AfterOpen = [](TDataSet& dataSet) {
        ShowOnly(dataSet, {{"PS_CODE", "Code"}, {"PS_NAAM", "Naam"}, {"PS_VOORNAAM", "Voornaam"}});
    };
    FInstellingen->Open();
}

// Passes the texts as typed and leaves the decision to Dkozoekregels::KanZoeken. The institution,
// establishment and teacher are given as mere yes or no, with id 0 counting as chosen.
bool TDKOZoekLeerlingForm::CriteriaGiven() const
{
    Dkozoekregels::TCriteria c;
    c.Naam = FNaam->text();
    c.Voornaam = FVoornaam->text();
    c.ID = FID->text();
    c.Geboorte = FGeboorte->HasValue();
    c.Instelling = FISID >= 0;
    c.Telefoon = FTelefoon->text();
    c.Straat = FStraat->text();
    c.Lokaal = FLokaal->text();
    c.Klas = FKlas->text();
    c.Vestiging = FVPID >= 0;
    c.Lesgever = FPSID >= 0;
    c.EmailLeerling = FEmail[0]->text();
    c.EmailVader = FEmail[1]->text();
    c.EmailMoeder = FEmail[2]->text();
    c.EmailVoogd = FEmail[3]->text();
    return Dkozoekregels::KanZoeken(c);
}

void TDKOZoekLeerlingForm::TelefoonEdited()
{
    if (!FDoFormatTel || FFormattingTel)
        return;
    FFormattingTel = true;
    const QString formatted = Omrekening::ChangePhoneFormat(FTelefoon->text());
    // An unchanged text is not set again, because setText moves the cursor to the end and clears
    // the undo history.
    if (formatted != FTelefoon->text())
        FTelefoon->setText(formatted);
    FFormattingTel = false;
}

// The lookup yields the SC_ID; the matching IS_ID is read from the row that Locate makes current.
// Both ids are reset first, so they are either set together or both -1, also when the school is
// not found.
void TDKOZoekLeerlingForm::InstellingChanged()
{
    const qint64 school = FInstelling->GetLookupID();
    FSCID = -1;
    FISID = -1;
    if (school >= 0 && FInstellingen->Active() && FInstellingen->Locate(S("SC_ID"), school)) {
        FSCID = static_cast<int>(school);
        FISID = FInstellingen->FieldByName(S("IS_ID"))->AsInteger();
    }
    // The establishment and teacher belong to the previous institution, so they are dropped before
    // EnableExtra reloads their lists and before the criteria are judged again.
    FVPID = -1;
    FPSID = -1;
    FVestiging->SetLookupID(-1);
    FLesgever->SetLookupID(-1);
    EnableExtra();
    UpdateSearch();
}

void TDKOZoekLeerlingForm::EnableExtra()
{
    const bool chosen = FISID >= 0;
    // The courses and the wizard are those of the institution.
    for (const char* name : {cCursussen, cWizard}) {
        if (TQumoFormLink* link = FindFormLink(S(name)))
            link->Available = chosen;
        // The action is found by object name, "A" plus the link name without blanks: "Gevolgde
        // cursussen" gives "AGevolgdecursussen".
        if (auto* action = FTools->findChild<QAction*>(S("A") + QString(S(name)).remove(QLatin1Char(' '))))
            action->setEnabled(chosen);
    }
    // The lists are closed and reopened so that they are read with the new ids. Without an
    // institution they are left as they are, since their edits are disabled below.
    if (chosen) {
        FVestigingen->Close();
        FVestigingen->ParamByName(S("IS_ID"))->SetValue(FISID);
        FVestigingen->Open();
        // The teachers are those of the school year around the work date, not of the calendar
        // year.
        const QDate werkDatum = Adminprefs::WerkDatum().date();
        FLesgevers->Close();
        FLesgevers->ParamByName(S("SC_ID"))->SetValue(FSCID);
        FLesgevers->ParamByName(S("BeginDatum"))->SetValue(Dbchecks::GetSchooljaarStartFrom(werkDatum));
        FLesgevers->ParamByName(S("Einddatum"))->SetValue(Dbchecks::GetSchooljaarEndFrom(werkDatum));
        FLesgevers->Open();
    }
    for (QWidget* widget : FExtra->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // The institution edit must stay enabled, or no institution could be chosen any more;
        // labels keep their normal look.
        if (widget == FInstelling || qobject_cast<QLabel*>(widget))
            continue;
        widget->setEnabled(chosen);
    }
}

// The QPointers turn null by themselves when a form has been destroyed, so a screen the user
// closed earlier is skipped instead of being closed through a dangling pointer.
void TDKOZoekLeerlingForm::CloseLinkedForms()
{
    for (QPointer<TQumoForm>* form : {&FCursussen, &FWizard}) {
        if (*form)
            (*form)->CloseForm();
        *form = nullptr;
    }
}

void TDKOZoekLeerlingForm::BeforeSearch()
{
    // The id is searched without its blanks, as the edit then shows it.
    const QString id = Dkozoekregels::ZonderSpaties(FID->text());
    if (id != FID->text())
        FID->setText(id);
    Dkozoekregels::ZoekID(id);
}

// The classes of the institution that meet the class criteria; none stops
// the search before it runs.
void TDKOZoekLeerlingForm::CheckKlassen()
{
    FKlassen->Close();
    FKlassen->ParamByName(S("IS_ID"))->SetValue(FISID);
    FKlassen->ParamByName(S("SJ_ID"))->SetValue(Adminprefs::WerkJaarID());
    // An establishment that is not chosen leaves the parameter cleared. The chosen teacher plays
    // no part in this check.
    SetID(FKlassen->ParamByName(S("VP_ID")), FVPID);
    SetText(FKlassen->ParamByName(S("KLAS")), Hoofdletters(FKlas));
    SetText(FKlassen->ParamByName(S("LOKAAL")), Hoofdletters(FLokaal));
    FKlassen->Open();
    // The result is kept and the dataset closed before the error is raised, so it does not stay
    // open when the search stops here.
    const bool geen = FKlassen->IsEmpty();
    FKlassen->Close();
    if (geen)
        Qumoutils::RaiseClientError(S(cGeenKlas));
}

// Linked screens close first, so they are gone even when CheckKlassen then raises its error; in
// that case the pupil query keeps its former parameters.
void TDKOZoekLeerlingForm::SetParams()
{
    Qumostatus::TCursorGuard wacht;
    CloseLinkedForms();
    // Text typed on the second tab stays in its edits when the institution is cleared. Each of its
    // criteria is therefore tested against chosen below, so a leftover class or street cannot
    // narrow the search unseen.
    const bool chosen = FISID >= 0 && FSCID >= 0;
    if (chosen)
        CheckKlassen();
    const bool whole = FWholeWord->isChecked();
    const bool soundEx = FSoundEx->isChecked();
    Zoekcriteria::SetNameParams(*FSearch, S("NAAM"), FNaam->text(), whole, soundEx);
    Zoekcriteria::SetNameParams(*FSearch, S("VOORNAAM"), FVoornaam->text(), whole, soundEx);
    FGeboorte->SetParams(*FSearch);
    SetID(FSearch->ParamByName(S("LL_ID")), FCheckedID);
    SetID(FSearch->ParamByName(S("IS_ID")), chosen ? FISID : -1);
    SetID(FSearch->ParamByName(S("SC_ID")), chosen ? FSCID : -1);
    SetID(FSearch->ParamByName(S("SJ_ID")), chosen ? Adminprefs::WerkJaarID() : -1);
    SetID(FSearch->ParamByName(S("VP_ID")), chosen ? FVPID : -1);
    SetID(FSearch->ParamByName(S("PS_ID")), chosen ? FPSID : -1);
    SetText(FSearch->ParamByName(S("KLAS")), chosen ? Hoofdletters(FKlas) : QString());
    SetText(FSearch->ParamByName(S("LOKAAL")), chosen ? Hoofdletters(FLokaal) : QString());
    SetText(FSearch->ParamByName(S("TELEFOON")),
            chosen ? Dkozoekregels::ZonderSpaties(FTelefoon->text().trimmed()) : QString());
    // The length is tested after the blanks are gone: "de " becomes "DE" and is ignored, while
    // "Kerk straat" is searched as "KERKSTRAAT".
    const QString straat = Dkozoekregels::ZonderSpaties(FStraat->text().trimmed()).toUpper();
    SetText(FSearch->ParamByName(S("STRAAT")), chosen && straat.length() > 2 ? straat : QString());
    QList<bool> gegeven;
    QList<bool> en;
    for (int i = 0; i < 4; ++i) {
        const QString adres = chosen ? FEmail[i]->text().trimmed() : QString();
        gegeven << !adres.isEmpty();
        // The test on i comes first because FKoppeling[0] is null; the pupil's address thus never
        // counts as joined by "en".
        en << (i > 0 && FKoppeling[i]->currentIndex() == 1);
        SetText(FSearch->ParamByName(S("EMAIL%1").arg(i + 1)), adres);
    }
    // The result is read by position and must hold a mode for each of the four addresses, in the
    // order pupil, father, mother, guardian.
    const QList<Dkozoekregels::TEmailKoppeling> koppelingen = Dkozoekregels::EmailKoppelingen(gegeven, en);
    bool groep = false;
    for (int i = 0; i < 4; ++i) {
        // The enum's number goes to the query as it is, so renumbering TEmailKoppeling would
        // change what the query receives.
        FSearch->ParamByName(S("MODE%1").arg(i + 1))->SetValue(int(koppelingen.at(i)));
        groep = groep || koppelingen.at(i) != Dkozoekregels::TEmailKoppeling::Geen;
    }
    // Becomes 1 as soon as one address has a mode other than Geen, and 0 when none has.
    FSearch->ParamByName(S("EMAILGROEP"))->SetValue(groep ? 1 : 0);
}

void TDKOZoekLeerlingForm::DoCreateLinkForm(TQumoForm& form, const TQumoFormLink& link)
{
    // The wizard gets the pupil of the current search row before the base class handles the link;
    // for other forms the cast gives null and this is skipped.
    if (auto* wizard = dynamic_cast<TDKOInschrijfWizardForm*>(&form))
        wizard->SetleerlingID(FSearch->FieldByName(S("LL_ID"))->AsInteger());
    TQumoDBForm::DoCreateLinkForm(form, link);
    // Remembers the two screens that depend on the institution, so that CloseLinkedForms can close
    // them at the next search. Screens of the other links are not tracked.
    if (link.Name == QLatin1String(cCursussen))
        FCursussen = &form;
    else if (link.Name == QLatin1String(cWizard))
        FWizard = &form;
}

// --- the screens the links open ----------------------------------------------------------

TDKOZoekLeerlingFicheForm::TDKOZoekLeerlingFicheForm(QWidget* parent) : TDKOLeerlingFicheForm(parent)
{
    SetCaption(S("DKO Zoek leerling leerling fiche"));
    // Refers to the search form by its class name as text, so it must follow a renaming of that
    // class.
    SetDefaultBrowserForm(S("TDKOZoekLeerlingForm"));
}

TDKOZoekLeerlingInuitForm::TDKOZoekLeerlingInuitForm(QWidget* parent) : TDKOInuitForm(parent)
{
    SetCaption(S("DKO Zoek leerling : bezochte scholen"));
}

TDKOZoekLeerlingGezinForm::TDKOZoekLeerlingGezinForm(QWidget* parent) : TDKOLeerlingGezinForm(parent)
{
    SetCaption(S("DKO Zoek leerling: Gezinsgegevens"));
}

TDKOZoekLeerlingCursussenForm::TDKOZoekLeerlingCursussenForm(QWidget* parent) : TDKOLeerlingCursussenForm(parent)
{
    SetCaption(S("DKO Zoek Leerling: Cursussen"));
}
