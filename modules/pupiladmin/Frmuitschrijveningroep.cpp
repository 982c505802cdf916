/*
 * Collects pupils from two selection tabs into one list of withdrawals and has the server carry it
 * out as a job. Voorbereiden copies the selected enrolments of the active tab into
 * CDSTempUitschrijving; Verwerken optionally looks up later enrolments for each row and then
 * executes the job. FJobTab remembers which tab supplied the rows, because a job holds rows of one
 * tab. FExecuted marks a job that has run: going back to a selection tab then cleans it and
 * reloads that list. FWissel must be set around page changes made by the code, or TabGewisseld
 * would handle them as the user's.
 */
#include "Frmuitschrijveningroep.h"

#include "Jobrijen.h"
#include "Gekozenrijen.h"
#include "Adminprefs.h"
#include "Pickerbasis.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "types/Dbchecks.h"
#include "widgets/Dbgrid.h"
#include "widgets/Dmqumo.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"
#include "widgets/Qumostatus.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QAction>
#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr auto cInstellingProvider = "DSPSelectIS";
constexpr auto cSchooljaarProvider = "DSPSelectSJ";
constexpr auto cKlasProvider = "DSPSelectKlas";
constexpr auto cKlasLeerlingenProvider = "DSPSelectIngeschrevenKlasLeerlingen";
constexpr auto cGeenLoopbaanProvider = "DSPSelectNietMeerIngeschrevenLeerlingen";
constexpr auto cJobProvider = "DSPTempUitschrijving";
// The Discimus call that fetches the later school careers of a pupil.
constexpr int cOphalenSchoolloopbanen = 16;

// Selection works on whole rows and allows several at once, because the selected rows are the
// input of Voorbereiden. The grid itself changes no data.
TQumoDBgrid* KeuzeGrid(QWidget* parent, const char* name, TDataSource* source)
{
    auto* grid = Named<TQumoDBgrid>(S(name), parent);
    grid->SetDataSource(source);
    grid->SetReadOnly(true);
    grid->setSelectionMode(QAbstractItemView::ExtendedSelection);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    return grid;
}

// Gives a null date when the field holds no valid one, so callers can test the result with
// isValid().
QDate DatumVan(TDataSet* dataSet, const char* veld)
{
    const QDate datum = dataSet->FieldByName(S(veld))->AsDate();
    return datum.isValid() ? datum : QDate();
}

} // namespace

TUitschrijvenInGroepForm::TUitschrijvenInGroepForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("LL Hulpschermen Leerlingen uitschrijven in groep"));
    SetTabCaption(S("Uitschrijven in groep"));
    SetGroup(S("Hulpschermen"));
    SetDefaultBrowserForm(S("TLLHulpBrowseISForm"));
    SetSaveOnPrint(true);
    AddReportDef(S("Verslag leerlingen uitschrijven in groep"), S("LLuitschIG.arf"), true);

    // Each tab has its own data set on the same provider, and CDSGetSCID is a third one for
    // School. Locate moves the cursor, so with a shared set a search for one purpose would shift
    // the current row of another.
    CDSSelectIS = CreateClientDataSet(S(cInstellingProvider), S("CDSSelectIS"));
    CDSSelectIS->SetIndexFieldNames(S("IS_CODE"));
    CDSSelectISGeenLB = CreateClientDataSet(S(cInstellingProvider), S("CDSSelectISGeenLB"));
    CDSSelectISGeenLB->SetIndexFieldNames(S("IS_CODE"));
    CDSGetSCID = CreateClientDataSet(S(cInstellingProvider), S("CDSGetSCID"));
    CDSSelectSchooljaar = CreateClientDataSet(S(cSchooljaarProvider), S("CDSSelectSchooljaar"));
    CDSSelectSchooljaar->SetIndexFieldNames(S("SJ_GELDIGTOT"));
    CDSSelectSchooljaarGeenLB = CreateClientDataSet(S(cSchooljaarProvider), S("CDSSelectSchooljaarGeenLB"));
    CDSSelectSchooljaarGeenLB->SetIndexFieldNames(S("SJ_GELDIGTOT"));
    CDSSelectKlas = CreateClientDataSet(S(cKlasProvider), S("CDSSelectKlas"));
    CDSSelectKlas->SetIndexFieldNames(S("KL_CODE"));

    CDSSelectIngeschrevenKlasleerlingen = CreateClientDataSet(S(cKlasLeerlingenProvider), S("CDSSelectIngeschrevenKlasleerlingen"));
    CDSSelectIngeschrevenKlasleerlingen->SetReadOnly(true);
    CDSSelectIngeschrevenKlasleerlingen->SetIndexFieldNames(S("LB_KLASNUMMER;LL_NAAM;LL_VOORNAAM"));
    CDSSelectIngeschrevenKlasleerlingen->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"LB_KLASNUMMER", "Nr."},
                                  {"LL_NAAM", "Naam"},
                                  {"LL_VOORNAAM", "Voornaam"},
                                  {"LL_GESLACHT", "Geslacht"},
                                  {"IU_STAMBOEKNUMMER", "Stamboeknr."},
                                  {"KL_CODE", "Klas"},
                                  {"IU_DATUMINSCHRIJVING", "Ingeschreven"},
                                  {"IU_DATUMUITSCHRIJVING", "Uitgeschreven"},
                                  {"LB_VAN", "Van"},
                                  {"LB_TOT", "Tot"},
                                  {"ATTEST", "Attest"}});
        dataSet.HideFields({"LL_ID", "IU_ID", "KL_ID", "KL_OMSCHRIJVING", "KG_ID", "KG_CODE", "KG_OMSCHRIJVING", "LB_ID"});
    };
    FDSKlasLeerlingen = CreateDataSource(CDSSelectIngeschrevenKlasleerlingen);
    FDSKlasLeerlingen->OnStateChange = [this](TDataSource&) { UpdateActions(); };

    CDSNietMeerIngeschrevenLeerlingen = CreateClientDataSet(S(cGeenLoopbaanProvider), S("CDSNietMeerIngeschrevenLeerlingen"));
    CDSNietMeerIngeschrevenLeerlingen->SetReadOnly(true);
    CDSNietMeerIngeschrevenLeerlingen->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"IU_STAMBOEKNUMMER", "Stamboeknr."},
                                  {"LL_NAAM", "Naam"},
                                  {"LL_VOORNAAM", "Voornaam"},
                                  {"LL_GESLACHT", "Geslacht"},
                                  {"IU_DATUMUITSCHRIJVING", "Uitgeschreven"}});
        dataSet.HideFields({"LL_ID", "IU_ID"});
    };
    FDSGeenLB = CreateDataSource(CDSNietMeerIngeschrevenLeerlingen);
    FDSGeenLB->OnStateChange = [this](TDataSource&) { UpdateActions(); };

    CDSTempUitschrijving = CreateClientDataSet(S(cJobProvider), S("CDSTempUitschrijving"));
    CDSTempUitschrijving->SetIDField(S("J_ID"));
    CDSTempUitschrijving->SetIndexFieldNames(S("J_TEXT1;J_TEXT2"));
    CDSTempUitschrijving->AfterOpen = [](TDataSet& dataSet) {
        dataSet.ShowOnlyFields({{"J_TEXT1", "Naam"},
                                  {"J_TEXT2", "Voornaam"},
                                  {"J_TEXT3", "Huidige klas"},
                                  {"J_DATE3", "Datum uitschrijving"},
                                  {"J_LONGTEXT4", "Opmerkingen"},
                                  {"J_LONGTEXT1", "Toegevoegde inschrijvingen/loopbanen"}});
        dataSet.FieldByName(S("J_DATE3"))->SetDisplayFormat(S("dd/mm/yyyy"));
        dataSet.FieldByName(S("J_DATE3"))->SetDisplayWidth(18);
        dataSet.FieldByName(S("J_LONGTEXT1"))->SetDisplayWidth(40);
        dataSet.FieldByName(S("J_LONGTEXT4"))->SetDisplayWidth(50);
    };
    // The last row gone: back to the first tab.
    CDSTempUitschrijving->AfterDelete = [this](TDataSet& dataSet) {
        if (dataSet.IsEmpty()) {
            // The page change comes from the code here, so FWissel keeps TabGewisseld out. FJobID
            // is kept: a next preparation adds its rows to the same, now empty, job, and with
            // FJobTab at -1 it may come from either tab without a question.
            FWissel = true;
            FPages->setCurrentWidget(FTSPerKlas);
            FPages->setTabVisible(FPages->indexOf(FTSDetails), false);
            FWissel = false;
            FJobTab = -1;
        }
        UpdateActions();
    };
    FDSTempUitschrijving = CreateDataSource(CDSTempUitschrijving);
    FDSTempUitschrijving->OnStateChange = [this](TDataSource&) { UpdateActions(); };
    SetMainDataSource(FDSTempUitschrijving);
    // Rows come only from the pupil lists.
    OnCanInsert = [](TQumoDBForm&) { return false; };
    // VoegRijToe and Raadplegen write to the data set directly and do not ask these two handlers.
    // Deletion is not refused here, which is how AfterDelete above gets its work.
    OnCanEdit = [](TQumoDBForm&) { return false; };

    FAUitschrijven = Basescreens::NewAction(this, S("&Uitschrijven voorbereiden"), S("AUitschrijven"), [this] { Voorbereiden(); });
    FAServerJob = Basescreens::NewAction(this, S("Ver&werken"), S("AServerJob"), [this] { Verwerken(); });
    FAServerJob->setIcon(Basescreens::AdminIcon(abmCheck));
    FASelectAll = Basescreens::NewAction(this, S("Selectie &alles"), S("ASelectAll"), [this] {
        if (TQumoDBgrid* grid = ActiefGrid())
            grid->selectAll();
        UpdateActions();
    });
    FASelectNone = Basescreens::NewAction(this, S("Selectie &niets"), S("ASelectNone"), [this] {
        if (TQumoDBgrid* grid = ActiefGrid())
            grid->clearSelection();
        UpdateActions();
    });
    // One action with two meanings: FOpgehaald decides whether a click fills or empties the list,
    // and Ophalen and Leegmaken change the caption along with it.
    FAOphalen = Basescreens::NewAction(this, S("Leerlingen ophalen"), S("AOphalen"), [this] {
        if (FOpgehaald)
            Leegmaken();
        else
            Ophalen();
    });

    FPages = Named<QTabWidget>(S("PCMain"), this);
    FTSPerKlas = Named<QWidget>(S("TSPerKlas"), FPages);
    FTSGeenLB = Named<QWidget>(S("TSGeenLB"), FPages);
    FTSDetails = Named<QWidget>(S("TSDetails"), FPages);
    FPages->addTab(FTSPerKlas, S("&Per klas"));
    FPages->addTab(FTSGeenLB, S("&Geen loopbaan"));
    FPages->addTab(FTSDetails, S("&Details"));
    // Index 2 is the Details page, the third one added; it stays hidden until Voorbereiden has
    // rows to show. The signal is connected after this line, so building the pages does not reach
    // TabGewisseld.
    FPages->setTabVisible(2, false);
    connect(FPages, &QTabWidget::currentChanged, this, [this](int index) { TabGewisseld(index); });

    BuildPerKlas(FTSPerKlas);
    BuildGeenLoopbaan(FTSGeenLB);

    FGRJob = Named<TQumoDBgrid>(S("GRJob"), FTSDetails);
    FGRJob->SetDataSource(FDSTempUitschrijving);
    FGRJob->SetReadOnly(true);
    (new QVBoxLayout(FTSDetails))->addWidget(FGRJob);

    // Sits on the form and not on a page, so one tick counts for rows from either tab.
    FCBDiscimus = Named<QCheckBox>(
        S("CBDiscimus"),
        S("Volgende inschrijvingen in een andere school ophalen en toevoegen (werkt voor BO vanaf 1 juli)"),
        this);

    auto* knoppen = new QHBoxLayout();
    knoppen->addWidget(Basescreens::ActionButton(this, FASelectAll, S("BSelectAll")));
    knoppen->addWidget(Basescreens::ActionButton(this, FASelectNone, S("BSelectNone")));
    knoppen->addStretch(1);
    knoppen->addWidget(Basescreens::ActionButton(this, FAUitschrijven, S("BUitschrijven")));
    knoppen->addWidget(Basescreens::ActionButton(this, FAServerJob, S("BServerJob")));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FPages, 1);
    layout->addWidget(FCBDiscimus);
    layout->addLayout(knoppen);
    resize(900, 620);
    UpdateActions();
}

TUitschrijvenInGroepForm::~TUitschrijvenInGroepForm() = default;

void TUitschrijvenInGroepForm::BuildPerKlas(QWidget* page)
{
    FLEInstelling = Named<TQumoLookupEdit>(S("LEInstelling"), page);
    FLEInstelling->SetLookupDataSet(CDSSelectIS, S("IS_ID"), S("IS_CODE"));
    FLEInstelling->OnChange = [this] {
        RunUserAction([this] {
            // FInstelling must be set before VernieuwKlassen, which fills the query parameters
            // from the members and not from the lookup.
            FInstelling = FLEInstelling->GetLookupID();
            VernieuwKlassen();
        });
    };
    FLESchooljaar = Named<TQumoLookupEdit>(S("LESchooljaar"), page);
    FLESchooljaar->SetLookupDataSet(CDSSelectSchooljaar, S("SJ_ID"), S("SJ_OMSCHRIJVING"));
    FLESchooljaar->OnChange = [this] { RunUserAction([this] { SchooljaarGekozen(); }); };
    FLEKlas = Named<TQumoLookupEdit>(S("LEKlas"), page);
    FLEKlas->SetLookupDataSet(CDSSelectKlas, S("KL_ID"), S("KL_CODE"));
    FLEKlas->OnChange = [this] {
        RunUserAction([this] {
            FKlas = FLEKlas->GetLookupID();
            VernieuwLeerlingen();
        });
    };
    FGRKlasLeerlingen = KeuzeGrid(page, "GRKlasLeerlingen", FDSKlasLeerlingen);
    // Selecting rows does not change the state of the data source, so the actions need this signal
    // as well; otherwise FAUitschrijven would not follow the selection.
    connect(FGRKlasLeerlingen->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { UpdateActions(); });

    auto* keuze = new QFormLayout();
    const auto rij = [&](const char* tekst, QWidget* veld) {
        auto* label = new QLabel(S(tekst), page);
        label->setBuddy(veld);
        keuze->addRow(label, veld);
    };
    rij("In&stelling", FLEInstelling);
    // The user picks a school year under a label that speaks of a date: SchooljaarGekozen takes
    // the SJ_GELDIGTOT of that year as the withdrawal date.
    rij("&Uitschrijfdatum", FLESchooljaar);
    rij("&Klas", FLEKlas);
    auto* lijst = new QGroupBox(S("Bes&chikbare leerlingen"), page);
    (new QVBoxLayout(lijst))->addWidget(FGRKlasLeerlingen);
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(keuze);
    layout->addWidget(lijst, 1);
}

void TUitschrijvenInGroepForm::BuildGeenLoopbaan(QWidget* page)
{
    FLEInstellingGeenLB = Named<TQumoLookupEdit>(S("LEInstellingGeenLB"), page);
    FLEInstellingGeenLB->SetLookupDataSet(CDSSelectISGeenLB, S("IS_ID"), S("IS_CODE"));
    // Unlike the institution on the other tab, this one fetches nothing by itself; it only decides
    // whether FAOphalen is available.
    FLEInstellingGeenLB->OnChange = [this] {
        FInstellingGeenLB = FLEInstellingGeenLB->GetLookupID();
        UpdateActions();
    };
    FLESchooljaarGeenLB = Named<TQumoLookupEdit>(S("LESchooljaarGeenLB"), page);
    FLESchooljaarGeenLB->setToolTip(S("Schooljaar waarin de leerlingen niet meer gestart zijn"));
    FLESchooljaarGeenLB->SetLookupDataSet(CDSSelectSchooljaarGeenLB, S("SJ_ID"), S("SJ_OMSCHRIJVINGKORT"));
    FLESchooljaarGeenLB->OnChange = [this] { RunUserAction([this] { SchooljaarGeenLBGekozen(); }); };
    FGRGeenLB = KeuzeGrid(page, "GRGeenLB", FDSGeenLB);
    connect(FGRGeenLB->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { UpdateActions(); });

    auto* keuze = new QFormLayout();
    auto* instelling = new QLabel(S("Instelling"), page);
    instelling->setBuddy(FLEInstellingGeenLB);
    keuze->addRow(instelling, FLEInstellingGeenLB);
    auto* jaar = new QLabel(S("Schooljaar"), page);
    jaar->setBuddy(FLESchooljaarGeenLB);
    keuze->addRow(jaar, FLESchooljaarGeenLB);
    keuze->addRow(QString(), Basescreens::ActionButton(this, FAOphalen, S("BOphalen")));
    auto* lijst = new QGroupBox(S("Leerlingen zonder loopbaan"), page);
    (new QVBoxLayout(lijst))->addWidget(FGRGeenLB);
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(keuze);
    layout->addWidget(lijst, 1);
}

void TUitschrijvenInGroepForm::InitDataModule()
{
    // The four lists have to be open before KiesWerkjaar can search them. The class and pupil
    // lists wait for a choice, and School opens CDSGetSCID when it is first needed.
    TQumoDBForm::InitDataModule();
    CDSSelectIS->Open();
    CDSSelectISGeenLB->Open();
    CDSSelectSchooljaar->Open();
    CDSSelectSchooljaarGeenLB->Open();
    KiesWerkjaar();
}

// Both school-year lists start on the school year of the work date.
void TUitschrijvenInGroepForm::KiesWerkjaar()
{
    // The number of the school year is compared as text with SJ_CODE. A list without that year
    // leaves its lookup as it was.
    const QString code = QString::number(Dbchecks::GetSchooljaarFrom(Adminprefs::WerkDatum().date()));
    if (CDSSelectSchooljaar->Locate(S("SJ_CODE"), code))
        FLESchooljaar->SetLookupID(CDSSelectSchooljaar->FieldByName(S("SJ_ID"))->AsLargeInt());
    if (CDSSelectSchooljaarGeenLB->Locate(S("SJ_CODE"), code))
        FLESchooljaarGeenLB->SetLookupID(CDSSelectSchooljaarGeenLB->FieldByName(S("SJ_ID"))->AsLargeInt());
}

void TUitschrijvenInGroepForm::SchooljaarGekozen()
{
    // Cleared first, so a missing or unknown school year leaves no old date behind; VulKlasParams
    // then clears the date parameters and queries that need them stay closed.
    FDatum = QDate();
    const qint64 id = FLESchooljaar->GetLookupID();
    if (id >= 0 && CDSSelectSchooljaar->Locate(S("SJ_ID"), id))
        FDatum = DatumVan(CDSSelectSchooljaar, "SJ_GELDIGTOT");
    VernieuwKlassen();
}

void TUitschrijvenInGroepForm::SchooljaarGeenLBGekozen()
{
    FDatumGeenLB = QDate();
    const qint64 id = FLESchooljaarGeenLB->GetLookupID();
    if (id >= 0 && CDSSelectSchooljaarGeenLB->Locate(S("SJ_ID"), id)) {
        bool ok = false;
        // The date is 30 June of the year in SJ_CODE: code 2024 gives 30/06/2024. A code that is
        // not a plain number, such as 2023-2024, fails the conversion and leaves the date null.
        const int jaar = CDSSelectSchooljaarGeenLB->FieldByName(S("SJ_CODE"))->AsString().toInt(&ok);
        if (ok)
            FDatumGeenLB = QDate(jaar, 6, 30);
    }
    UpdateActions();
}

// Serves both the class list and the pupil list by filling whichever known parameters the query
// has, compared in upper case. The data set is closed first and ends up open only when no
// parameter is null.
void TUitschrijvenInGroepForm::VulKlasParams(TQumoClientDataSet* dataSet)
{
    dataSet->Close();
    TParams& params = dataSet->Params();
    for (int i = 0; i < params.Count(); ++i) {
        TParam* p = params.Items(i);
        const QString naam = p->Name().toUpper();
        if (naam == QLatin1String("IS_ID"))
            FInstelling >= 0 ? p->SetValue(FInstelling) : p->Clear();
        else if (naam == QLatin1String("WERKDATUM") || naam == QLatin1String("STARTDAT") || naam == QLatin1String("STARTDAT2"))
            FDatum.isValid() ? p->SetValue(FDatum) : p->Clear();
        else if (naam == QLatin1String("KL_ID"))
            FKlas >= 0 ? p->SetValue(FKlas) : p->Clear();
    }
    // With institution 12 and a valid date but no class, FKlas is -1, KL_ID is cleared and a query
    // with that parameter stays closed, which shows as an empty list. A parameter whose name is
    // not handled above also keeps the query closed while it is null.
    for (int i = 0; i < params.Count(); ++i)
        if (params.Items(i)->IsNull())
            return;
    dataSet->Open();
}

void TUitschrijvenInGroepForm::VernieuwKlassen()
{
    TCursorGuard wacht;
    // The old class belongs to the former institution or year. It is dropped before the queries
    // are filled, or the pupil list could be fetched with a class that no longer fits the choice.
    FKlas = -1;
    FLEKlas->SetLookupID(-1);
    VulKlasParams(CDSSelectKlas);
    VernieuwLeerlingen();
}

// Reloads the pupils for the current choice and drops the selection, so rows picked in the former
// list cannot be prepared by accident.
void TUitschrijvenInGroepForm::VernieuwLeerlingen()
{
    VulKlasParams(CDSSelectIngeschrevenKlasleerlingen);
    FGRKlasLeerlingen->clearSelection();
    UpdateActions();
}

void TUitschrijvenInGroepForm::Ophalen()
{
    const qint64 id = FLESchooljaarGeenLB->GetLookupID();
    // Locate does more than check: it puts the cursor on the chosen year, from which the
    // SJ_GELDIGVAN and SJ_GELDIGTOT below are read.
    if (FInstellingGeenLB < 0 || id < 0 || !CDSSelectSchooljaarGeenLB->Locate(S("SJ_ID"), id))
        return;
    TCursorGuard wacht;
    TQumoClientDataSet* lijst = CDSNietMeerIngeschrevenLeerlingen;
    lijst->Close();
    const QDate begin = DatumVan(CDSSelectSchooljaarGeenLB, "SJ_GELDIGVAN");
    // Two date ranges start on the first day of the chosen year. The first runs on to 31/08/2999,
    // the second stops at the end of that year.
    lijst->ParamByName(S("ISID"))->SetValue(FInstellingGeenLB);
    lijst->ParamByName(S("BEGINSCHOOLJAAR1"))->SetValue(begin);
    lijst->ParamByName(S("EINDESCHOOLJAAR1"))->SetValue(QDate(2999, 8, 31));
    lijst->ParamByName(S("BEGINSCHOOLJAAR2"))->SetValue(begin);
    lijst->ParamByName(S("EINDESCHOOLJAAR2"))->SetValue(DatumVan(CDSSelectSchooljaarGeenLB, "SJ_GELDIGTOT"));
    lijst->Open();
    // An empty result counts as not fetched: the choice stays open and the action keeps its
    // meaning, so the user can try another year at once.
    if (lijst->IsEmpty()) {
        lijst->Close();
        Qumodlg::ShowMessage(S("Geen leerlingen gevonden"));
        UpdateActions();
        return;
    }
    // From here until Leegmaken the institution and year are locked. VoegRijToe takes the
    // institution and date from the members, so they must keep matching the pupils in the list.
    FOpgehaald = true;
    FAOphalen->setText(S("Lijst leegmaken"));
    FLEInstellingGeenLB->setEnabled(false);
    FLESchooljaarGeenLB->setEnabled(false);
    UpdateActions();
}

// Undoes what Ophalen did to the screen. Rows already prepared in CDSTempUitschrijving are not
// touched.
void TUitschrijvenInGroepForm::Leegmaken()
{
    CDSNietMeerIngeschrevenLeerlingen->Close();
    FOpgehaald = false;
    FAOphalen->setText(S("Leerlingen ophalen"));
    FLEInstellingGeenLB->setEnabled(true);
    FLESchooljaarGeenLB->setEnabled(true);
    UpdateActions();
}

// Gives -1 on the Details page, where there is nothing to select; ActiefGrid and ActieveLijst turn
// that into a null pointer which their callers must test.
int TUitschrijvenInGroepForm::ActieveTab() const
{
    const QWidget* pagina = FPages->currentWidget();
    if (pagina == FTSPerKlas)
        return TabPerKlas;
    if (pagina == FTSGeenLB)
        return TabGeenLoopbaan;
    return -1;
}

TQumoDBgrid* TUitschrijvenInGroepForm::ActiefGrid() const
{
    switch (ActieveTab()) {
    case TabPerKlas:
        return FGRKlasLeerlingen;
    case TabGeenLoopbaan:
        return FGRGeenLB;
    default:
        return nullptr;
    }
}

// Has to stay paired with ActiefGrid: Voorbereiden takes the ids from the selection in that grid
// and searches for them in this list.
TQumoClientDataSet* TUitschrijvenInGroepForm::ActieveLijst() const
{
    switch (ActieveTab()) {
    case TabPerKlas:
        return CDSSelectIngeschrevenKlasleerlingen;
    case TabGeenLoopbaan:
        return CDSNietMeerIngeschrevenLeerlingen;
    default:
        return nullptr;
    }
}

void TUitschrijvenInGroepForm::UpdateActions()
{
    // Handlers set in the constructor can call this before the pages and actions exist. FAOphalen
    // is the last action made, so once it is there the others are too.
    if (!FAOphalen || !FPages)
        return;
    TQumoDBgrid* grid = ActiefGrid();
    TQumoClientDataSet* lijst = ActieveLijst();
    const bool lijstGevuld = lijst != nullptr && lijst->Active() && !lijst->IsEmpty();
    FAUitschrijven->setEnabled(grid != nullptr && lijstGevuld && !Gekozenrijen::Rijen(grid).isEmpty());
    const bool rijen = CDSTempUitschrijving->Active() && !CDSTempUitschrijving->IsEmpty();
    // Verwerken is offered on Details and on the tab that supplied the rows, but not on the other
    // selection tab, where it would act on rows the user is not looking at. A job that has run
    // cannot be started a second time.
    FAServerJob->setEnabled(rijen && !FExecuted && (ActieveTab() == -1 || ActieveTab() == FJobTab));
    FASelectAll->setEnabled(lijstGevuld);
    FASelectNone->setEnabled(lijstGevuld);
    // With a filled list the action serves to empty it and needs no choice; otherwise it asks for
    // the same two values that Ophalen checks.
    FAOphalen->setEnabled(FOpgehaald
                          || (FInstellingGeenLB >= 0 && FLESchooljaarGeenLB->GetLookupID() >= 0));
}

void TUitschrijvenInGroepForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    if (master) {
        Adminprefs::InitInstellingLookup(FLEInstelling, master);
        Adminprefs::InitInstellingLookup(FLEInstellingGeenLB, master);
    }
    UpdateActions();
}

// Reopening is what makes the new id count: the parameter is filled while the data set is closed.
// FJobID must therefore be set beforehand.
void TUitschrijvenInGroepForm::OpenJobTable()
{
    CDSTempUitschrijving->Close();
    CDSTempUitschrijving->ParamByName(S("J_JOBID"))->SetValue(FJobID);
    CDSTempUitschrijving->Open();
}

// Finds the SC_ID of an institution, or -1 when the id is negative, unknown or has no SC_ID. It
// searches CDSGetSCID, so the lists behind the lookups keep their place.
int TUitschrijvenInGroepForm::School(qint64 instelling)
{
    if (!CDSGetSCID->Active())
        CDSGetSCID->Open();
    if (instelling < 0 || !CDSGetSCID->Locate(S("IS_ID"), instelling) || CDSGetSCID->FieldByName(S("SC_ID"))->IsNull())
        return -1;
    return CDSGetSCID->FieldByName(S("SC_ID"))->AsInteger();
}

void TUitschrijvenInGroepForm::Voorbereiden()
{
    const int tab = ActieveTab();
    TQumoDBgrid* grid = ActiefGrid();
    TQumoClientDataSet* lijst = ActieveLijst();
    if (grid == nullptr || lijst == nullptr || !lijst->Active())
        return;
    // Rows of the two tabs may not be mixed in one job. After a yes, CleanHeldJob sets FJobID to
    // -1, so the loop below starts a new job; after a no, nothing has changed.
    if (FJobTab != -1 && FJobTab != tab && CDSTempUitschrijving->Active() && !CDSTempUitschrijving->IsEmpty()) {
        // FJobTab is used as a page index here, so TabPerKlas and TabGeenLoopbaan must equal the
        // order in which the pages were added. The first character of the caption is its
        // ampersand: &Per klas becomes Per klas.
        const QString tabblad = FPages->tabText(FJobTab).mid(1);
        const QString vraag = S("Er is al een uitschrijving voorbereid op het tabblad '") + tabblad + S("'. ") + S("\n\r")
                              + S("Er kan maar één type uitschrijving in groep tegelijk gebeuren ('Per klas' of 'Geen "
                                  "loopbaan'). Wilt u die voorbereiding ongedaan maken?");
        if (Qumodlg::MessageDlg(vraag, mtConfirmation, {mbYes, mbNo}, 0) != mrYes)
            return;
        CleanHeldJob(true);
    }
    TCursorGuard wacht;
    // Called only to open CDSGetSCID before the loop; the result for -1 is not used. VoegRijToe
    // then does not have to open it halfway through filling a row.
    School(-1);
    // The ids are gathered before the loop, because each Locate moves the cursor of the list that
    // the grid shows.
    const QList<qint64> inschrijvingen = Gekozenrijen::IDs(grid, *lijst, S("IU_ID"));
    for (qint64 inschrijving : inschrijvingen) {
        if (!lijst->Locate(S("IU_ID"), inschrijving))
            continue;
        // The job is created at the first enrolment found, so an empty selection uses no id. A
        // later preparation from the same tab finds FJobID set and adds to the same job. The table
        // must be open before VoegRijToe, which searches it and appends to it.
        if (FJobID == -1) {
            FJobID = GetJobID();
            FExecuted = false;
            CleanJob(JobUitschrijven, FJobID, QVariant());
            OpenJobTable();
        }
        VoegRijToe(tab);
    }
    FJobTab = tab;
    if (CDSTempUitschrijving->Active() && !CDSTempUitschrijving->IsEmpty())
        FPages->setTabVisible(FPages->indexOf(FTSDetails), true);
    UpdateActions();
}

// One row per enrolment and date.
void TUitschrijvenInGroepForm::VoegRijToe(int tab)
{
    TQumoClientDataSet* ll = tab == TabPerKlas ? CDSSelectIngeschrevenKlasleerlingen : CDSNietMeerIngeschrevenLeerlingen;
    TQumoClientDataSet* rij = CDSTempUitschrijving;
    const qint64 inschrijving = ll->FieldByName(S("IU_ID"))->AsLargeInt();
    const QDate datum = tab == TabPerKlas ? FDatum : FDatumGeenLB;
    // Preparing enrolment 501 for 30/06/2024 twice gives one row, while the same enrolment with
    // another date gives a second. The loop moves the cursor, which does no harm because a row is
    // appended afterwards.
    for (rij->First(); !rij->Eof(); rij->Next())
        if (rij->FieldByName(S("J_INTEGER6"))->AsLargeInt() == inschrijving
            && rij->FieldByName(S("J_DATE3"))->AsDate() == datum)
            return;
    const qint64 instelling = tab == TabPerKlas ? FInstelling : FInstellingGeenLB;
    const auto zet = [rij](const char* veld, const QVariant& waarde) { rij->FieldByName(S(veld))->SetValue(waarde); };
    rij->Append();
    zet("J_JOBID", FJobID);
    zet("J_JOBTYPE", JobUitschrijven);
    zet("J_TYPERECORD", 1);
    zet("J_INTEGER1", ll->FieldByName(S("LL_ID"))->Value());
    zet("J_INTEGER3", instelling);
    zet("J_INTEGER4", School(instelling));
    zet("J_INTEGER6", inschrijving);
    zet("J_TEXT1", ll->FieldByName(S("LL_NAAM"))->Value());
    zet("J_TEXT2", ll->FieldByName(S("LL_VOORNAAM"))->Value());
    zet("J_DATE3", datum);
    if (tab == TabPerKlas) {
        // The fields in this block are read only for the tab Per klas, whose query supplies the
        // class and school career. Without an LB_ID, J_INTEGER2 is left unset.
        if (!ll->FieldByName(S("LB_ID"))->IsNull())
            zet("J_INTEGER2", ll->FieldByName(S("LB_ID"))->Value());
        QString klas = ll->FieldByName(S("KL_CODE"))->AsString();
        // With class groups shown, class 3A and group 1 become 3A 1; otherwise the text is just
        // 3A.
        if (Adminprefs::ToonKlasGroepen())
            klas += S(" ") + ll->FieldByName(S("KG_CODE"))->AsString();
        zet("J_TEXT3", klas);
    }
    rij->Post();
}

void TUitschrijvenInGroepForm::Raadplegen()
{
    TQumoClientDataSet* rijen = CDSTempUitschrijving;
    const QString database = DMQumo() != nullptr ? DMQumo()->DatabaseName() : QString();
    // The loop visits and edits each row; with the data source off, the grid does not follow
    // along. It is switched on again on the normal path and on the exception path.
    FDSTempUitschrijving->SetEnabled(false);
    try {
        bool eerste = true;
        for (rijen->First(); !rijen->Eof(); rijen->Next()) {
            // One id serves all rows of a run and is kept for later runs, which clean it before
            // use. An empty table never gets here, so FRaadpleegJobID can still be -1 after the
            // loop.
            if (eerste) {
                if (FRaadpleegJobID == -1)
                    FRaadpleegJobID = GetJobID();
                else
                    CleanJob(JobDiscimusLive, FRaadpleegJobID, QVariant());
                eerste = false;
            }
            const QVariant leerling = rijen->FieldByName(S("J_INTEGER1"))->Value();
            // The order of the two jobs matters: this one runs under FRaadpleegJobID, and the next
            // is given that id together with the pupil, the withdrawal date and the enrolment, and
            // returns the text for the row.
            ExecuteJob(JobDiscimusLive, FRaadpleegJobID,
                       CreateJobData({rijen->FieldByName(S("J_INTEGER3"))->Value(), rijen->FieldByName(S("J_INTEGER4"))->Value(),
                                      QVariant(database), QVariant(cOphalenSchoolloopbanen), leerling, QVariant(S("+")),
                                      QVariant(S("-")), QVariant(120), QVariant(-1), QVariant(QString()), QVariant(0)}));
            const QString tekst = ExecuteJob(JobSchoolloopbanen, -1,
                                             CreateJobData({leerling, FRaadpleegJobID,
                                                            QVariant(rijen->FieldByName(S("J_DATE3"))->AsDate()),
                                                            rijen->FieldByName(S("J_INTEGER6"))->Value(), QVariant(true)}));
            // The table is sorted on J_TEXT1 and J_TEXT2, so writing J_LONGTEXT1 does not move the
            // row. If the index contained the edited field, the loop could skip rows or visit them
            // twice.
            rijen->Edit();
            rijen->FieldByName(S("J_LONGTEXT1"))->SetValue(tekst);
            rijen->Post();
        }
    } catch (...) {
        if (FRaadpleegJobID != -1)
            CleanJob(JobDiscimusLive, FRaadpleegJobID, QVariant());
        FDSTempUitschrijving->SetEnabled(true);
        throw;
    }
    if (FRaadpleegJobID != -1)
        CleanJob(JobDiscimusLive, FRaadpleegJobID, QVariant());
    FDSTempUitschrijving->SetEnabled(true);
}

void TUitschrijvenInGroepForm::Verwerken()
{
    if (FJobID == -1)
        return;
    TCursorGuard wacht;
    // Comes before the job is executed, so the rows are complete when the server handles them. An
    // exception in Raadplegen leaves the job unexecuted and still available.
    if (FCBDiscimus->isChecked())
        Raadplegen();
    // The rows are shown on Details before the job runs. FWissel keeps this page change from being
    // taken for a choice by the user.
    FWissel = true;
    FPages->setTabVisible(FPages->indexOf(FTSDetails), true);
    FPages->setCurrentWidget(FTSDetails);
    FWissel = false;
    // The first function executes the job; the second sets FExecuted, which disables Verwerken and
    // makes a return to a selection tab start afresh.
    Jobrijen::VoerUitEnMeld(
        *FDSTempUitschrijving, *CDSTempUitschrijving,
        [this] { ExecuteJob(JobUitschrijven, FJobID, QVariant()); },
        [this] {
            FExecuted = true;
            UpdateActions();
        },
        S("Er zijn fouten opgetreden bij het leerlingen uitschrijven in groep"));
}

void TUitschrijvenInGroepForm::CleanHeldJob(bool details)
{
    if (FJobID == -1)
        return;
    // The members are reset before the server call, so if CleanJob throws the form does not go on
    // with a job it meant to drop. The copy keeps the id for that call.
    const int job = FJobID;
    FJobID = -1;
    FJobTab = -1;
    FExecuted = false;
    CDSTempUitschrijving->Close();
    // Hiding the current page makes Qt select another one and report the change, hence FWissel.
    // When the screen closes, CanClose passes false and the pages are left alone.
    if (details) {
        FWissel = true;
        FPages->setTabVisible(FPages->indexOf(FTSDetails), false);
        FWissel = false;
    }
    CleanJob(JobUitschrijven, job, QVariant());
    UpdateActions();
}

void TUitschrijvenInGroepForm::TabGewisseld(int index)
{
    if (FWissel)
        return;
    QWidget* pagina = FPages->widget(index);
    if (FExecuted && (pagina == FTSPerKlas || pagina == FTSGeenLB)) {
        // Back to a selection after the job ran: start again.
        RunUserAction([this, pagina] {
            CleanHeldJob(true);
            // The pupils are read again because the job may have changed their enrolments. The
            // other tab is reloaded only if its list was filled, and Leegmaken runs first so that
            // Ophalen starts from the unlocked state; if no pupils are left, the list stays empty
            // and the choice open.
            if (pagina == FTSPerKlas)
                VernieuwLeerlingen();
            else if (FOpgehaald) {
                Leegmaken();
                Ophalen();
            }
        });
    }
    UpdateActions();
}

void TUitschrijvenInGroepForm::DoOnGetPrintParams(QStringList& params)
{
    // Goes into the list before the base class adds its part; without a held job the report gets
    // JobID=-1.
    params << S("JobID=%1").arg(FJobID);
    TQumoDBForm::DoOnGetPrintParams(params);
}

bool TUitschrijvenInGroepForm::CanClose()
{
    if (!TQumoDBForm::CanClose())
        return false;
    // Comes after the base class has agreed, so a refused close keeps the prepared rows.
    RunUserAction([this] { CleanHeldJob(false); });
    return true;
}
