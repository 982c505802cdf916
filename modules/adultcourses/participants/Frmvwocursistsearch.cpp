/*
 * Searches participants by name, birth date or number, and by extra criteria that count only once
 * an institution is chosen. The editors report each change through UpdateSearch, while the
 * look-ups also keep their chosen ids in fields, where -1 means no choice. Choosing an institution
 * searches at once, then reloads the dependent look-ups and enables the other extra editors.
 * SetParams turns all criteria into query parameters, after a first query has shown that the extra
 * criteria match anything. The enrolment and career screens opened from a result are remembered,
 * so that a new search can close them.
 */
#include "Frmvwocursistsearch.h"

#include "Adminprefs.h"
#include "Dmqumoadmin.h"
#include "Pickerbasis.h"
#include "Zoekcriteria.h"
#include "checks/Omrekening.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "types/Dbchecks.h"
#include "types/Qumoadmindbparams.h"
#include "widgets/Buddylabel.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Dmqumo.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"
#include "comn/Qumoutils.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTime>
#include <QToolBar>

namespace {

constexpr auto cSearchLeerling = "DSPSearchLeerling";
constexpr auto cModuleVarianten = "DSPVWOSearchModuleVarianten";
constexpr auto cInstellingen = "DSPBrowseVWOInstellingen";
constexpr auto cVestigingen = "DSPSelectVPPerIS";
constexpr auto cOpleidingen = "DSPSelectVWOIngerichteOpleiding";
constexpr auto cLesgevers = "DSPBrowseVWOLeerkrachtenInJaar";
constexpr auto cInschrijfmomenten = "Inschrijfmomenten";
constexpr auto cLoopbanen = "Loopbanen";
constexpr auto cWizard = "Inschrijfwizard";
constexpr auto cGeenCursist = "Geen enkele cursist voldoet aan de ingebrachte criteria";
constexpr auto cTijdFormaat = "hh:mm";

// The names are used again elsewhere: DoCreateLinkForm compares them with cInschrijfmomenten and
// cLoopbanen, and the constructor finds the wizard by cWizard. A name changed here must change
// there too.
constexpr TSearchBaseForm::TLink cLinks[] = {
    {"Fiche", "TVWOSearchCursistFicheForm"},
    {"Bezochte scholen", "TVWOSearchCursistInuitForm"},
    {"Inschrijfmomenten", "TVWOSearchCursistVWOInschrijvingenForm"},
    {"Loopbanen", "TVWOSearchCursistLoopbaanForm"},
    {"Inschrijfwizard", "TVWOSearchInschrijfWizardForm"},
};

// The lesson moments' windows, after the empty choice.
struct TLesmoment
{
    const char* Caption;
    QTime Van;
    QTime Tot;
};
// The order is that of the combo box, which has an empty entry in front: entry 1 is element 0, so
// SetLesmoment subtracts one. Each window begins where the one before it ends.
const TLesmoment cLesmomenten[] = {
    {"Voormiddag", QTime(8, 0), QTime(12, 0)},
    {"Namiddag", QTime(12, 0), QTime(18, 0)},
    {"Avond", QTime(18, 0), QTime(23, 0)},
};

// Text that is empty, incomplete or out of range, such as "25:00", gives an invalid time, which
// TimesGiven tests for.
QTime TijdVan(const QLineEdit* edit)
{
    return QTime::fromString(edit->text().trimmed(), S(cTijdFormaat));
}

// Clearing first removes the value of an earlier search. An empty text therefore leaves the
// parameter without a value instead of passing an empty string.
void SetText(TParam* param, const QString& text)
{
    param->Clear();
    if (!text.isEmpty())
        param->SetValue(text);
}

// A negative id stands for no choice and leaves the parameter cleared; 0 is passed on as an
// ordinary id.
void SetID(TParam* param, int id)
{
    param->Clear();
    if (id >= 0)
        param->SetValue(id);
}

// Hides every field and then shows the listed ones, so a column added to the query stays out of
// the look-up until it is named here. It needs the fields of an open set, which is why it is
// called from AfterOpen handlers.
void ShowOnly(TDataSet& dataSet, std::initializer_list<std::pair<const char*, const char*>> shown)
{
    for (int i = 0; i < dataSet.FieldCount(); ++i)
        dataSet.Fields(i)->SetVisible(false);
    for (const auto& [field, label] : shown) {
        dataSet.FieldByName(S(field))->SetVisible(true);
        dataSet.FieldByName(S(field))->SetDisplayLabel(S(label));
    }
}

} // namespace

TVWOCursistSearchForm::TVWOCursistSearchForm(QWidget* parent) : TSearchBaseForm(parent)
{
    SetCaption(S("Zoeken Cursisten"));
    SetTabCaption(S("Cursist zoeken"));
    SetGroup(S("Zoeken"));

    TDataSource* source = CreateSearch(cSearchLeerling);
    SetStatusFields({S("LL_NAAM"), S("LL_VOORNAAM"), S("LL_GEBOORTEDATUM")});
    FSearch->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"LL_NAAM", "Naam"},
                                  {"LL_VOORNAAM", "Voornaam"},
                                  {"LL_GEBOORTEDATUM", "Geboortedatum"},
                                  {"LL_RIJKSREGISTERNR", "Rijksregisternummer"},
                                  {"LL_GEBOORTEGEMEENTE", "Geboortegemeente"},
                                  {"LL_GSM", "Telefoon"},
                                  {"LL_NUMMERPLAAT", "Nummerplaat"}});
        dataSet.HideFields({"LL_ID", "LL_EMAIL", "LL_VADEREMAIL", "LL_MOEDEREMAIL", "LL_VOOGDEMAIL", "LL_VADERNAAM",
                            "LL_VADERVOORNAAM", "LL_MOEDERNAAM", "LL_MOEDERVOORNAAM", "IS_ID", "SC_ID"});
        dataSet.FieldByName(S("LL_GEBOORTEDATUM"))->SetDisplayFormat(S("dd/mm/yyyy"));
        for (const auto& [field, width] : {std::pair{"LL_NAAM", 50}, std::pair{"LL_VOORNAAM", 30},
                                           std::pair{"LL_RIJKSREGISTERNR", 12}, std::pair{"LL_GEBOORTEGEMEENTE", 50},
                                           std::pair{"LL_GSM", 15}, std::pair{"LL_NUMMERPLAAT", 10}})
            dataSet.FieldByName(S(field))->SetDisplayWidth(width);
        dataSet.SetIndexFieldNames(S("LL_NAAM;LL_VOORNAAM"));
    };

    FInstellingen = CreateClientDataSet(S(cInstellingen), S("CDSInstellingen"));
    FInstellingen->SetReadOnly(true);
    FVestigingen = CreateClientDataSet(S(cVestigingen), S("CDSVestigingen"));
    FVestigingen->SetReadOnly(true);
    FOpleidingen = CreateClientDataSet(S(cOpleidingen), S("CDSOpleidingen"));
    FOpleidingen->SetReadOnly(true);
    FLesgevers = CreateClientDataSet(S(cLesgevers), S("CDSLesgevers"));
    FLesgevers->SetReadOnly(true);
    // This set is never shown. SetParams opens it only to learn whether the extra criteria match
    // anything, then closes it.
    FModuleVarianten = CreateClientDataSet(QString(), S("CDSModuleVarianten"));
    FModuleVarianten->SetQueryName(S(cModuleVarianten));
    FModuleVarianten->SetReadOnly(true);

    CreateLinks(cLinks);
    if (TQumoFormLink* wizard = FindFormLink(S(cWizard)))
        wizard->Snapshot = true;

    FTabs = Named<QTabWidget>(S("PCZoeken"), this);
    FTabs->addTab(BuildNaamPage(), S("&Naam && GeboorteDatum"));
    FExtra = BuildExtraPage();
    FTabs->addTab(FExtra, S("E&xtra"));
    CreateScreen(FTabs, source, true, QSize(900, 600));

    for (QLineEdit* edit : {FNaam, FVoornaam, FID, FKlas, FTussen, FEn, FLokaal, FNummerplaat})
        connect(edit, &QLineEdit::textChanged, this, [this] { UpdateSearch(); });
    // textEdited comes only from the user's typing, so the text that TelefoonEdited writes back
    // does not start the formatting again. textChanged comes in both cases and keeps the search
    // state up to date.
    connect(FTelefoon, &QLineEdit::textEdited, this, [this] { TelefoonEdited(); });
    connect(FTelefoon, &QLineEdit::textChanged, this, [this] { UpdateSearch(); });
    FGeboorte->OnChange = [this] { UpdateSearch(); };
    // activated is sent only for a choice by the user, so the setCurrentIndex calls in
    // SetLesmoment and ClearLesmoment do not come back here.
    connect(FLesmoment, &QComboBox::activated, this, [this](int index) { SetLesmoment(index); });
    // Ticking the box fills in today's date; clearing it empties the date, also when another one
    // had been typed meanwhile.
    connect(FVandaag, &QCheckBox::toggled, this, [this](bool today) {
        FOp->SetDate(today ? QDate::currentDate() : QDate());
    });
    // The dependent look-ups are read again each time the extra page comes to the front, so they
    // follow a work date changed in between.
    connect(FTabs, &QTabWidget::currentChanged, this, Guarded([this] {
                if (FTabs->currentWidget() == FExtra)
                    EnableExtra();
            }));
    FInstelling->OnChange = [this] { InstellingChanged(); };
    FVestiging->OnChange = [this] { VestigingChanged(); };
    FOpleiding->OnChange = [this] {
        FCIOID = static_cast<int>(FOpleiding->GetLookupID());
        UpdateSearch();
    };
    FLesgever->OnChange = [this] {
        FPSID = static_cast<int>(FLesgever->GetLookupID());
        UpdateSearch();
    };
    // These three belong together: Escape in one of them clears them all, see eventFilter.
    for (QWidget* widget : {static_cast<QWidget*>(FLesmoment), static_cast<QWidget*>(FTussen),
                            static_cast<QWidget*>(FEn)})
        widget->installEventFilter(this);
    Zoekcriteria::SearchOnEnter({FNaam, FVoornaam, FGeboorte->DEGeboorte(), FGeboorte->EYear(), FID, FKlas, FLokaal,
                                 FTelefoon, FNummerplaat},
                                FSearchAction);
    // Gives the extra page and the tool buttons their starting state before the user has touched
    // anything.
    EnableExtra();
    UpdateSearch();
}

TVWOCursistSearchForm::~TVWOCursistSearchForm() = default;

QWidget* TVWOCursistSearchForm::BuildNaamPage()
{
    auto* page = Named<QWidget>(S("TSNaam"), this);
    QGridLayout* grid = PersoonRijen(page, FNaam, FVoornaam, FGeboorte, 9);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(4, 1);
    return page;
}

QWidget* TVWOCursistSearchForm::BuildExtraPage()
{
    auto* page = Named<QWidget>(S("TSExtra"), this);
    const auto lookup = [page](const char* name, const char* title) {
        auto* edit = Named<TQumoCustomLookupEdit>(S(name), page);
        edit->SetSearchTitle(S(title));
        return edit;
    };
    FInstelling = lookup("LEInstelling", "Ingeschreven in school");
    // The look-up returns the school's id, not the institution's; InstellingChanged finds the
    // IS_ID that goes with it.
    FInstelling->SetLookupDataSet(FInstellingen, S("SC_ID"), S("IS_CODE"));
    FKlas = Edit(page, "EKlas", 50);
    FLesmoment = Named<QComboBox>(S("CBLesmoment"), page);
    // The empty first entry means no lesson moment and makes moment n sit at index n.
    FLesmoment->addItem(QString());
    for (const TLesmoment& moment : cLesmomenten)
        FLesmoment->addItem(S(moment.Caption));
    // Five characters are just enough for one time, such as 08:00.
    FTussen = Edit(page, "ETussen", 5);
    FEn = Edit(page, "EEn", 5);
    FOp = Basescreens::DateBox(page, S("DEOp"));
    FVandaag = Named<QCheckBox>(S("CBVandaag"), S("V&andaag"), page);
    FLokaal = Edit(page, "ELokaal", 80);
    FOpleiding = lookup("LEOpleiding", "Opleiding");
    FOpleiding->SetLookupDataSet(FOpleidingen, S("CIO_ID"), S("VOO_CODE"));
    FTelefoon = Edit(page, "ETelefoon", 30);
    FTelefoon->setToolTip(S("Zoek op (een deel van het) telefoonnummer"));
    FVestiging = lookup("LEVestiging", "Vestiging");
    FVestiging->SetLookupDataSet(FVestigingen, S("VP_ID"), S("VP_CODE"));
    FLesgever = lookup("LELesgever", "Selecteer een personeelslid");
    FLesgever->SetLookupDataSet(FLesgevers, S("PS_ID"), S("PS_NAAM"));
    FNummerplaat = Edit(page, "ENummerplaat", 10);
    FNummerplaat->setToolTip(S("Zoek op (een deel van de) nummerplaat"));

    auto* grid = new QGridLayout(page);
    AddRow(grid, page, 0, "Ingeschreven in &school", FInstelling);
    AddRow(grid, page, 1, "&Klas", FKlas);
    AddRow(grid, page, 2, "Les&moment", FLesmoment);
    auto* tijden = new QHBoxLayout();
    auto* tussen = Buddylabel::Label(S("T&ussen"), FTussen, page);
    auto* en = Buddylabel::Label(S("E&n"), FEn, page);
    tijden->addWidget(tussen);
    tijden->addWidget(FTussen);
    tijden->addWidget(en);
    tijden->addWidget(FEn);
    tijden->addStretch();
    grid->addLayout(tijden, 3, 1);
    auto* op = new QHBoxLayout();
    op->addWidget(FOp);
    op->addWidget(FVandaag);
    op->addStretch();
    auto* opLabel = Buddylabel::Label(S("&Op"), FOp, page);
    grid->addWidget(opLabel, 4, 0);
    grid->addLayout(op, 4, 1);
    AddRow(grid, page, 5, "Lo&kaal", FLokaal);
    AddRow(grid, page, 6, "O&pleiding", FOpleiding);
    AddRow(grid, page, 7, "Tele&foon", FTelefoon);
    AddRow(grid, page, 8, "V&estiging", FVestiging);
    AddRow(grid, page, 9, "&Lesgever", FLesgever);
    AddRow(grid, page, 10, "&Nummerplaat", FNummerplaat);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(11, 1);
    return page;
}

// The handlers are attached before the first opening, so every look-up shows only its chosen
// columns from the start. Only the institutions are opened here, since the other three need an
// institution and wait for EnableExtra. If the data module is of another type, FDoFormatTel keeps
// its value.
void TVWOCursistSearchForm::InitDataModule()
{
    if (auto* dm = dynamic_cast<TQumoAdminDataModule*>(DMQumo()))
        FDoFormatTel = dm->AdminDBParams().DoFormatTel();
    FInstellingen->AfterOpen = [](TDataSet& dataSet) {
        ShowOnly(dataSet, {{"IS_CODE", "Code"}, {"IS_NAAMGEBRUIKER", "Naam"}});
        dataSet.SetIndexFieldNames(S("IS_CODE"));
    };
    FVestigingen->AfterOpen = [](TDataSet& dataSet) {
        ShowOnly(dataSet, {{"VP_CODE", "Code"}, {"VP_NAAM", "Naam"}});
    };
    FOpleidingen->AfterOpen = [](TDataSet& dataSet) {
        ShowOnly(dataSet, {{"VOO_CODE", "Code"}, {"VOO_OMSCHRIJVING", "Opleiding"}, {"VVP_CODE", "Vestigingsplaats"},
                           {"VVP_GEOGRAFIE", "Geografie"}});
    };
    FLesgevers->AfterOpen = [](TDataSet& dataSet) {
        ShowOnly(dataSet, {{"PS_NAAM", "Naam"}, {"PS_VOORNAAM", "Voornaam"}, {"PS_CODE", "Code"},
                           {"PS_STAMBOEKNUMMER", "Stamboeknummer"}});
    };
    FInstellingen->Open();
}

bool TVWOCursistSearchForm::TimesGiven() const
{
    return TijdVan(FTussen).isValid() && TijdVan(FEn).isValid();
}

// Name, first name, number and birth date each suffice alone. The other criteria count only with
// an institution: class "A1" without one gives false, with one it gives true. A single time is not
// enough, as TimesGiven wants both, and a lesson date alone does not count either.
bool TVWOCursistSearchForm::CriteriaGiven() const
{
    if (!FNaam->text().isEmpty() || !FVoornaam->text().isEmpty() || !FID->text().isEmpty() || FGeboorte->HasValue())
        return true;
    if (FISID < 0)
        return false;
    return !FTelefoon->text().isEmpty() || TimesGiven() || !FLokaal->text().isEmpty() || !FKlas->text().isEmpty()
        || FCIOID >= 0 || FVPID >= 0 || FPSID >= 0 || !FNummerplaat->text().isEmpty();
}

// Index 2 takes element 1 and fills in 12:00 and 18:00. Index 0, the empty entry, and any index
// beyond the table clear the moment and both times. The times remain ordinary text, so the user
// can still adjust them.
void TVWOCursistSearchForm::SetLesmoment(int index)
{
    if (index < 1 || index > static_cast<int>(std::size(cLesmomenten))) {
        ClearLesmoment();
        return;
    }
    FLesmoment->setCurrentIndex(index);
    FTussen->setText(cLesmomenten[index - 1].Van.toString(S(cTijdFormaat)));
    FEn->setText(cLesmomenten[index - 1].Tot.toString(S(cTijdFormaat)));
}

void TVWOCursistSearchForm::ClearLesmoment()
{
    FLesmoment->setCurrentIndex(0);
    FTussen->clear();
    FEn->clear();
}

// Returning true stops the key here, so Escape clears the lesson moment without having any further
// effect on the screen. Other keys, and Escape elsewhere, go to the base form.
bool TVWOCursistSearchForm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape
        && (watched == FLesmoment || watched == FTussen || watched == FEn)) {
        ClearLesmoment();
        return true;
    }
    return TSearchBaseForm::eventFilter(watched, event);
}

// Works only when the administration's settings ask for formatting. The text is written back only
// if it differs, because setText moves the cursor to the end. The flag keeps the method from
// entering itself during that write.
void TVWOCursistSearchForm::TelefoonEdited()
{
    if (!FDoFormatTel || FFormattingTel)
        return;
    FFormattingTel = true;
    const QString formatted = Omrekening::ChangePhoneFormat(FTelefoon->text());
    if (formatted != FTelefoon->text())
        FTelefoon->setText(formatted);
    FFormattingTel = false;
}

// Both ids are reset first, so an empty or unknown choice leaves no institution at all. Locate
// also moves the set to the found row, from which IS_ID is then read: school 12 belonging to
// institution 7 gives FSCID 12 and FISID 7.
void TVWOCursistSearchForm::InstellingChanged()
{
    const qint64 school = FInstelling->GetLookupID();
    FSCID = -1;
    FISID = -1;
    if (school >= 0 && FInstellingen->Active() && FInstellingen->Locate(S("SC_ID"), school)) {
        FSCID = static_cast<int>(school);
        FISID = FInstellingen->FieldByName(S("IS_ID"))->AsInteger();
    }
    UpdateSearch();
    // Choosing an institution searches at once; the extra criteria follow
    // whatever that search gives.
    // The choice stays when that search finds nothing: its message shows.
    if (FISID >= 0)
        Qumodlg::RunAction([this] { RunSearch(); });
    EnableExtra();
}

// Without an institution the look-ups are left as they are and the editors are only disabled. With
// one, each set is closed, given its parameters and opened again, as parameters take effect on
// opening. The teachers go by school id and the school year around the work date, the locations
// and courses by institution id.
void TVWOCursistSearchForm::EnableExtra()
{
    const bool chosen = FISID >= 0;
    // The enrolment moments and careers are those of the institution.
    for (const char* name : {"AInschrijfmomenten", "ALoopbanen"})
        if (auto* action = FTools->findChild<QAction*>(S(name)))
            action->setEnabled(chosen);
    if (chosen) {
        FVestigingen->Close();
        FVestigingen->ParamByName(S("IS_ID"))->SetValue(FISID);
        FVestigingen->Open();
        FOpleidingen->Close();
        FOpleidingen->ParamByName(S("IS_ID"))->SetValue(FISID);
        FOpleidingen->ParamByName(S("VP_ID"))->SetValue(FVPID);
        FOpleidingen->Open();
        const QDate werkDatum = Adminprefs::WerkDatum().date();
        FLesgevers->Close();
        FLesgevers->ParamByName(S("SC_ID"))->SetValue(FSCID);
        FLesgevers->ParamByName(S("BeginDatum"))->SetValue(Dbchecks::GetSchooljaarStartFrom(werkDatum));
        FLesgevers->ParamByName(S("Einddatum"))->SetValue(Dbchecks::GetSchooljaarEndFrom(werkDatum));
        FLesgevers->Open();
    }
    // Only direct children are visited, since disabling a widget also disables what is inside it.
    // The institution look-up must stay usable, or nobody could make the choice that enables the
    // rest.
    for (QWidget* widget : FExtra->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (widget == FInstelling || qobject_cast<QLabel*>(widget))
            continue;
        widget->setEnabled(chosen);
    }
}

// The courses offered depend on the location, so the chosen course is dropped together with its
// id. FCIOID is reset here itself and does not rely on the look-up reporting the change. The
// courses are then read again for the new location.
void TVWOCursistSearchForm::VestigingChanged()
{
    FVPID = static_cast<int>(FVestiging->GetLookupID());
    FCIOID = -1;
    FOpleiding->SetLookupID(-1);
    if (FISID >= 0) {
        FOpleidingen->Close();
        FOpleidingen->ParamByName(S("IS_ID"))->SetValue(FISID);
        FOpleidingen->ParamByName(S("VP_ID"))->SetValue(FVPID);
        FOpleidingen->Open();
    }
    UpdateSearch();
}

// A QPointer turns null by itself when its form is destroyed, so a form the user has already
// closed and that is gone is skipped.
void TVWOCursistSearchForm::CloseLinkedForms()
{
    for (QPointer<TQumoForm>* form : {&FInschrijfmomenten, &FLoopbanen}) {
        if (*form)
            (*form)->CloseForm();
        *form = nullptr;
    }
}

// Serves both the first query and the real search, so the two use the same extra criteria. Without
// an institution every parameter here is cleared, even if the disabled editors still hold text.
void TVWOCursistSearchForm::SetExtraParams(TQumoClientDataSet& dataSet) const
{
    const bool chosen = FISID >= 0;
    SetID(dataSet.ParamByName(S("IS_ID")), FISID);
    TParam* werkDatum = dataSet.ParamByName(S("WERKDATUM"));
    werkDatum->Clear();
    if (chosen)
        werkDatum->SetValue(Adminprefs::WerkDatum().date());
    SetID(dataSet.ParamByName(S("VP_ID")), chosen ? FVPID : -1);
    SetText(dataSet.ParamByName(S("KLAS")), chosen ? FKlas->text().trimmed() : QString());
    SetText(dataSet.ParamByName(S("LOKAAL")), chosen ? FLokaal->text().trimmed() : QString());
    // The times go in as a pair or not at all: "08:00" with an empty second field leaves both
    // parameters cleared.
    const bool times = chosen && TimesGiven();
    SetText(dataSet.ParamByName(S("TIJDVAN")), times ? TijdVan(FTussen).toString(S(cTijdFormaat)) : QString());
    SetText(dataSet.ParamByName(S("TIJDTOT")), times ? TijdVan(FEn).toString(S(cTijdFormaat)) : QString());
    const QDate op = chosen ? FOp->Date() : QDate();
    SetText(dataSet.ParamByName(S("LESDATUM")), op.isValid() ? op.toString(Qt::ISODate) : QString());
    SetID(dataSet.ParamByName(S("PS_ID")), chosen ? FPSID : -1);
    SetID(dataSet.ParamByName(S("CIO_ID")), chosen ? FCIOID : -1);
}

// The linked screens close first, as they belong to the previous result. With an institution
// chosen the first query then runs, and if it is empty the message is raised before any parameter
// of the search itself is changed.
void TVWOCursistSearchForm::SetParams()
{
    CloseLinkedForms();
    if (FISID >= 0) {
        FModuleVarianten->Close();
        SetExtraParams(*FModuleVarianten);
        FModuleVarianten->Open();
        const bool none = FModuleVarianten->IsEmpty();
        // Closed before the message is raised, so the set does not stay open when the search stops
        // there.
        FModuleVarianten->Close();
        if (none)
            Qumoutils::RaiseClientError(S(cGeenCursist));
    }
    const bool whole = FWholeWord->isChecked();
    const bool soundEx = FSoundEx->isChecked();
    Zoekcriteria::SetNameParams(*FSearch, S("NAAM"), FNaam->text(), whole, soundEx);
    Zoekcriteria::SetNameParams(*FSearch, S("VOORNAAM"), FVoornaam->text(), whole, soundEx);
    FGeboorte->SetParams(*FSearch);
    // The number is taken from FCheckedID and not from the text in the editor.
    SetID(FSearch->ParamByName(S("LL_ID")), FCheckedID);
    SetExtraParams(*FSearch);
    QString telefoon = FTelefoon->text();
    // Blanks, hyphens and slashes are only for reading: "012/34 56-78" is searched as "012345678".
    // This also undoes separators of these kinds put in by the formatting.
    telefoon.remove(QLatin1Char(' ')).remove(QLatin1Char('-')).remove(QLatin1Char('/'));
    SetText(FSearch->ParamByName(S("GSM")), FISID >= 0 ? telefoon : QString());
    SetText(FSearch->ParamByName(S("NUMMERPLAAT")), FISID >= 0 ? FNummerplaat->text().trimmed() : QString());
}

// The wizard gets the participant of the current search row before the general link handling runs.
// The two screens that depend on the institution are kept for CloseLinkedForms; the others stay
// open during a new search.
void TVWOCursistSearchForm::DoCreateLinkForm(TQumoForm& form, const TQumoFormLink& link)
{
    if (auto* wizard = dynamic_cast<TVWOInschrijfWizardForm*>(&form))
        wizard->SetleerlingID(FSearch->FieldByName(S("LL_ID"))->AsInteger());
    TQumoDBForm::DoCreateLinkForm(form, link);
    if (link.Name == QLatin1String(cInschrijfmomenten))
        FInschrijfmomenten = &form;
    else if (link.Name == QLatin1String(cLoopbanen))
        FLoopbanen = &form;
}

TVWOSearchCursistFicheForm::TVWOSearchCursistFicheForm(QWidget* parent) : TVWOFicheCursistForm(parent)
{
    SetCaption(S("Zoeken Cursist Fiche"));
}

// The base constructor has already built the whole screen and set its own caption; the caption set
// here replaces that one, and the tab caption and group remain.
TVWOSearchCursistInuitForm::TVWOSearchCursistInuitForm(QWidget* parent) : TVWOCursistInuitForm(parent)
{
    SetCaption(S("Zoeken Cursist Inschrijvingen"));
}

TVWOSearchInschrijfWizardForm::TVWOSearchInschrijfWizardForm(QWidget* parent) : TVWOInschrijfWizardForm(parent)
{
    SetCaption(S("VWOSearchInschrijfWizardForm"));
}
