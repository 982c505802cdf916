/*
 * Drives three arts-school screens, each built round a job whose number is requested once per
 * form: PrepareJob is given the choices, a dataset opened on that number shows the result,
 * ExecuteJob carries the work out and CleanJob clears up. The first shows the timetable on a date,
 * filters it by teacher and writes it for the website; the second edits the lesson moments of a
 * teacher's pupils; the third moves ticked lessons to another teacher. While rows are loaded the
 * controls behind them are locked, since the job data are read from those controls again at
 * execution. UpdateActies derives what may be pressed from the controls and the dataset, so it is
 * called after changes to either.
 */
#include "Frmdkouurrooster.h"

#include "Screenrights.h"
#include "Schermdelen.h"
#include "Adminprefs.h"
#include "Dkouurroosterregels.h"
#include "Pickerbasis.h"
#include "comn/Qumoutils.h"
#include "db/Qumoclientdataset.h"
#include "Newparts.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "types/Dbchecks.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumostatus.h"

#include <QAction>
#include <QCheckBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr auto cRoosterProvider = "DSPDKOUurRooster";
constexpr auto cWebsiteProvider = "DSPDKOUurroosterWebsite";
constexpr auto cVestigingenProvider = "DSPSelectVPPerIS";
constexpr auto cLesmomentenProvider = "DSPDKOLesmomentPerLeraar";
constexpr auto cLeerkrachtenInJaarProvider = "DSPDKOBrowseLeerkrachtenInJaar";
constexpr auto cLessenProvider = "DSPDKOWijzigNietKlassikaleLessen";
constexpr auto cPersoneelProvider = "DSPSelectHuidigPersoneelIndienst";
constexpr auto cSelectieBrowser = "TDKOBrowseSelectieInstellingenForm";
constexpr auto cLeerkrachtenBrowser = "TDKOBrowseLeerkrachtenInJaarForm";
constexpr auto cInstellingenBrowser = "TDKOBrowseInstellingenForm";
constexpr auto cShipped = ":/artscourses/structure/reports";
// These numbers are the positions in which the constructor adds the two tabs. A tab inserted
// before them would make TabGekozen and UpdateActies act on the wrong page.
constexpr int cTabSituatie = 0;
constexpr int cTabWebsite = 1;

namespace R = Dkouurroosterregels;

// Makes a date field that starts on the work date of Adminprefs instead of the computer's date.
// The date is set before a caller connects its signal, so it causes no change event.
QDateEdit* DatumEdit(QWidget* parent, const char* naam)
{
    auto* edit = Named<QDateEdit>(S(naam), parent);
    edit->setCalendarPopup(true);
    edit->setDisplayFormat(S("dd/MM/yyyy"));
    edit->setDate(Adminprefs::WerkDatum().date());
    return edit;
}

// The value of a field of the look-up's chosen row; null without a choice.
QVariant Gekozen(const TQumoLookupEdit* lookup, const char* veld)
{
    // A look-up without a list, with a closed list, without a choice or with a list that lacks the
    // field gives null instead of an error. The callers turn that null into -1.
    TDataSet* lijst = lookup->LookupDataSet();
    if (!lijst || !lijst->Active() || lookup->GetLookupID() < 0 || !lijst->FindField(S(veld)))
        return {};
    return lijst->Lookup(lookup->IDField(), lookup->GetLookupID(), S(veld));
}

// A time field shown and typed as "hh:mm".
void TijdVeld(TField* veld)
{
    // The flag for shown or edited text is ignored, so the user edits the same text that the grid
    // shows. Typing takes the reverse way: the text is read as a time and stored as a moment.
    veld->OnGetText = [](TField& field, QString& text, bool) { text = R::TijdTekst(R::TijdVan(field.Value())); };
    veld->OnSetText = [](TField& field, const QString& tekst) { field.SetValue(R::Tijdstip(R::LeesTijd(tekst))); };
}

// The subject columns of a timetable row: its organised subject, else the
// class's subjects.
void VakKolommen(TDataSet& rij, const char* codeVeld, const char* naamVeld)
{
    // The target fields are parameters because the timetable and the website data name them
    // differently. Both datasets must supply the four source fields under the names used here.
    const R::TVakken vakken =
        R::LesVakken(rij.FieldByName(S("IV_CODE"))->AsString(), rij.FieldByName(S("IV_NAAMGEBRUIKER"))->AsString(),
                     rij.FieldByName(S("KLASVAKCODES"))->AsString(), rij.FieldByName(S("KLASVAKKEN"))->AsString());
    rij.FieldByName(S(codeVeld))->SetAsString(vakken.Codes);
    rij.FieldByName(S(naamVeld))->SetAsString(vakken.Namen);
}

} // namespace

// --- the timetable

TDKOUurRoosterForm::TDKOUurRoosterForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("DKO Uurrooster"));
    SetTabCaption(S("Uurrooster afdrukken"));
    SetRightsKey(StaticClassName());
    SetDefaultBrowserForm(S(cSelectieBrowser));
    SetShippedReportFolder(S(cShipped));
    AddReportDef(S("Uurrooster gesorteerd op leerkracht"), S("dkouurrooster.arf"), true);
    // DoBeforePrint recognises this report by its name to choose the sort order, so a change of
    // the text has to be made there too.
    AddReportDef(S("Uurrooster gesorteerd op klas"), S("dkouurroosterklas.arf"));
    AddReportDef(S("Uurrooster leerkracht"), S("dkouurroosterLK.arf"));

    FVestigingen = Basescreens::NewReadOnlyDataSet(*this, S(cVestigingenProvider), S("CDSVestigingen"));

    FRooster = Basescreens::NewReadOnlyDataSet(*this, S(cRoosterProvider), S("CDSUurrooster"));
    FRooster->AddCalcField(S("IngVakCode"), TFieldType::ftString, 255);
    FRooster->AddCalcField(S("IVVakken"), TFieldType::ftString, 255);
    FRooster->AddCalcField(S("LESDAGNAAM"), TFieldType::ftString, 20);
    FRooster->AddCalcField(S("VANUUR"), TFieldType::ftString, 5);
    FRooster->AddCalcField(S("TOTUUR"), TFieldType::ftString, 5);
    // VANUUR and TOTUUR hold the times as plain text next to the time fields themselves. The grid
    // shows the time fields, and the text versions are hidden on opening.
    FRooster->OnCalcFields = [](TDataSet& rij) {
        VakKolommen(rij, "IngVakCode", "IVVakken");
        rij.FieldByName(S("LESDAGNAAM"))->SetAsString(R::Lesdag(rij.FieldByName(S("LESDAG"))->AsInteger()));
        rij.FieldByName(S("VANUUR"))->SetAsString(R::TijdTekst(R::TijdVan(rij.FieldByName(S("LESBEGINUUR"))->Value())));
        rij.FieldByName(S("TOTUUR"))->SetAsString(R::TijdTekst(R::TijdVan(rij.FieldByName(S("LESEINDUUR"))->Value())));
    };
    FRooster->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"VP_CODE", "Vestiging"}, {"VP_NAAM", "Vestigingsplaats"}, {"PS_CODE", "Code"},
                                  {"PS_NAAM", "Naam"}, {"PS_VOORNAAM", "Voornaam"}, {"KL_CODE", "Klas"},
                                  {"AANTALLEERLINGEN", "Aantal leerlingen"}, {"LESDAGNAAM", "Lesdag"},
                                  {"FREQUENTIE", "Frequentie"}, {"LESBEGINUUR", "Van"}, {"LESEINDUUR", "Tot"},
                                  {"LESAANTALUUR", "Aantal uur"}, {"IngVakCode", "Vakcode"}, {"IVVakken", "Vak"}});
        // Hidden fields stay in use: PS_ID feeds the teacher list and LESDAG the sort order of the
        // prints. The day is shown through LESDAGNAAM.
        dataSet.HideFields({"J_ID", "VP_ID", "PS_ID", "LESDAG", "KLASVAKKEN", "KLASVAKCODES", "IV_CODE",
                            "IV_NAAMGEBRUIKER", "DATUM", "VANUUR", "TOTUUR"});
        // The text handlers hang on the field objects, so they are attached at opening, when the
        // fields are there, and again at each later opening.
        TijdVeld(dataSet.FieldByName(S("LESBEGINUUR")));
        TijdVeld(dataSet.FieldByName(S("LESEINDUUR")));
        // The establishment is a column only when all were asked.
        const bool alle = FGevraagdeVestiging <= 0;
        // The establishment that was asked for decides, not the present state of the radio
        // buttons, so Ophalen has to record it before it opens the dataset. With -1 both columns
        // show; with 12 they would repeat one establishment on each row and are hidden.
        dataSet.FieldByName(S("VP_CODE"))->SetVisible(alle);
        dataSet.FieldByName(S("VP_NAAM"))->SetVisible(alle);
    };
    TDataSource* rooster = CreateDataSource(FRooster);
    SetMainDataSource(rooster);
    Screenrights::NoInsertOrDelete(*this);

    FWebsite = Basescreens::NewReadOnlyDataSet(*this, S(cWebsiteProvider), S("CDSWebsite"));
    FWebsite->AddCalcField(S("IVCODES"), TFieldType::ftString, 255);
    FWebsite->AddCalcField(S("IVOMSCHRIJVINGEN"), TFieldType::ftString, 255);
    FWebsite->AddCalcField(S("DAGNAAM"), TFieldType::ftString, 20);
    FWebsite->OnCalcFields = [](TDataSet& rij) {
        VakKolommen(rij, "IVCODES", "IVOMSCHRIJVINGEN");
        rij.FieldByName(S("DAGNAAM"))->SetAsString(R::Lesdag(rij.FieldByName(S("DKU_DAG"))->AsInteger()));
    };
    FWebsite->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"DKU_DATUM", "Datum"}, {"DAGNAAM", "Lesdag"}, {"DKU_BEGINUUR", "Van"},
                                  {"DKU_EINDUUR", "Tot"}, {"DKU_DUUR", "Aantal uur"}, {"DKU_AANTAL", "Aantal leerlingen"},
                                  {"DKU_FREQUENTIE", "Frequentie"}, {"VP_CODE", "Vestiging"},
                                  {"VP_NAAM", "Vestigingsplaats"}, {"KL_CODE", "Klas"}, {"PS_CODE", "Code"},
                                  {"PS_NAAM", "Naam"}, {"PS_VOORNAAM", "Voornaam"}, {"IVCODES", "Vakcode"},
                                  {"IVOMSCHRIJVINGEN", "Vak"}});
        dataSet.HideFields({"DKU_ID", "DKU_DAG", "KL_OMSCHRIJVING", "PS_NAAMSORT", "PS_VOORNAAMSORT",
                            "PS_STAMBOEKNUMMER", "IV_CODE", "IV_NAAMGEBRUIKER", "KLASVAKCODES", "KLASVAKKEN",
                            "DKU_VERANDERDDOOR", "DKU_VERANDERDOP"});
        TijdVeld(dataSet.FieldByName(S("DKU_BEGINUUR")));
        TijdVeld(dataSet.FieldByName(S("DKU_EINDUUR")));
        // TabGekozen opens this dataset with the current VestigingID(), so here the controls
        // themselves are the right source.
        const bool alle = VestigingID() <= 0;
        dataSet.FieldByName(S("VP_CODE"))->SetVisible(alle);
        dataSet.FieldByName(S("VP_NAAM"))->SetVisible(alle);
    };
    TDataSource* website = CreateDataSource(FWebsite);

    // The teachers found in the result, for the filter.
    FLeerkrachten = std::make_unique<TDataSet>();
    FLeerkrachten->FieldDefs().Add(S("PS_ID"), TFieldType::ftInteger, 0);
    FLeerkrachten->FieldDefs().Add(S("PS_CODE"), TFieldType::ftString, 10);
    FLeerkrachten->FieldDefs().Add(S("PS_NAAM"), TFieldType::ftString, 80);
    FLeerkrachten->FieldDefs().Add(S("PS_VOORNAAM"), TFieldType::ftString, 80);
    // Builds an empty dataset in memory from the definitions above; it has no provider.
    // BouwLeerkrachten fills it from the fetched rows and Leegmaken empties it.
    FLeerkrachten->CreateDataSet();
    FLeerkrachten->SetIndexFieldNames(S("PS_CODE"));

    auto* keuze = new QWidget(this);
    auto* velden = new QFormLayout(keuze);
    // The look-up starts without a list. DoSetMasterBrowser hands it to InitInstellingLookup as
    // soon as there is a browser.
    FLEInstelling = Schermdelen::Keuze(keuze, "LEInstelling", nullptr, "IS_ID", "IS_CODE");
    FLEInstelling->OnChange = [this] { InstellingGekozen(); };
    velden->addRow(S("&Instelling"), FLEInstelling);
    FEDatum = DatumEdit(keuze, "EDatum");
    connect(FEDatum, &QDateEdit::dateChanged, this, [this](const QDate&) { UpdateActies(); });
    velden->addRow(S("Op &datum"), FEDatum);
    auto* vestiging = new QWidget(keuze);
    auto* vestigingRij = new QHBoxLayout(vestiging);
    vestigingRij->setContentsMargins(0, 0, 0, 0);
    FRBAlle = Named<QRadioButton>(S("RBAlleVestigingen"), S("Alle vestigingen"), vestiging);
    FRBAlle->setChecked(true);
    FRBVestiging = Named<QRadioButton>(S("RBAlleenVestiging"), S("Alleen vestiging"), vestiging);
    FLEVestiging = Schermdelen::Keuze(vestiging, "LEVestiging", FVestigingen, "VP_ID", "VP_NAAM");
    FLEVestiging->setEnabled(false);
    FLEVestiging->OnChange = [this] { UpdateActies(); };
    // The two radio buttons share a parent and exclude each other, so this one signal covers both
    // directions. Going back to all establishments also drops the chosen one, which would
    // otherwise linger in the disabled field.
    connect(FRBVestiging, &QRadioButton::toggled, this, [this](bool aan) {
        FLEVestiging->setEnabled(aan && !FRooster->Active());
        if (!aan)
            FLEVestiging->SetLookupID(-1);
        UpdateActies();
    });
    vestigingRij->addWidget(FRBAlle);
    vestigingRij->addWidget(FRBVestiging);
    vestigingRij->addWidget(FLEVestiging, 1);
    velden->addRow(S("Vestiging"), vestiging);
    FLELeerkracht = Schermdelen::Keuze(keuze, "LELeerkracht", FLeerkrachten.get(), "PS_ID", "PS_NAAM");
    // The filter has nothing to choose from until rows are fetched. Vergrendel enables it at the
    // moment when it locks the other fields.
    FLELeerkracht->setEnabled(false);
    FLELeerkracht->OnChange = [this] { FilterLeerkracht(); };
    velden->addRow(S("Leerkracht"), FLELeerkracht);

    FAOphalen = Basescreens::NewAction(this, S("&Ophalen"), S("AOphalen"), [this] { Ophalen(); });
    FALeegmaken = Basescreens::NewAction(this, S("&Leegmaken"), S("ALeegmaken"), [this] { Leegmaken(); });
    FAWegschrijven = Basescreens::NewAction(this, S("&Wegschrijven website"), S("AWegschrijven"),
                                            [this] { Wegschrijven(); });
    auto* bar = new QToolBar(this);
    // One button serves two actions: SwitchAction gives it Leegmaken after fetching and Ophalen
    // after emptying. That is why Leegmaken is not added to the bar separately.
    FBOphalen = Basescreens::ActionButton(bar, FAOphalen, S("BOphalen"));
    bar->addWidget(FBOphalen);
    bar->addAction(FAWegschrijven);

    FTabs = Named<QTabWidget>(S("PCUurrooster"), this);
    auto* gridRooster = Schermdelen::Grid(FTabs, "GRUurrooster", rooster);
    auto* gridWebsite = Schermdelen::Grid(FTabs, "GRWebsite", website);
    FTabs->addTab(gridRooster, S("Situatie op"));
    FTabs->addTab(gridWebsite, S("Website"));
    // Chosen before the signal is connected, so that building the screen does not load the website
    // data.
    FTabs->setCurrentIndex(cTabSituatie);
    connect(FTabs, &QTabWidget::currentChanged, this, [this](int index) { RunUserAction([=, this] { TabGekozen(index); }); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(bar);
    layout->addWidget(keuze);
    layout->addWidget(FTabs, 1);
    resize(1000, 650);
    // Comes last, because it reads controls, actions and tabs that have to exist by then.
    UpdateActies();
}

// Gives -1 for all establishments, and also when a single one is asked for but none is chosen yet.
// The button on with establishment 12 gives 12; the button on with an empty field gives -1 and so
// counts as all.
int TDKOUurRoosterForm::VestigingID() const
{
    return FRBVestiging->isChecked() && FLEVestiging->GetLookupID() > 0 ? int(FLEVestiging->GetLookupID()) : -1;
}

// Reads the controls anew at each call. Fetching and writing get the same values because
// Vergrendel keeps these controls disabled in between.
QVariantList TDKOUurRoosterForm::JobWaarden() const
{
    return R::UurroosterJobData(int(FLEInstelling->GetLookupID()), FSCID, FEDatum->date(), VestigingID());
}

void TDKOUurRoosterForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    if (master)
        Adminprefs::InitInstellingLookup(FLEInstelling, master);
    UpdateActies();
}

// Brings everything that depends on the institution in line with it: the school id, the list of
// establishments and the choice between all and one.
void TDKOUurRoosterForm::InstellingGekozen()
{
    const QVariant school = Gekozen(FLEInstelling, "SC_ID");
    FSCID = school.isNull() ? -1 : school.toInt();
    // Closed first, so that the establishments of the previous institution disappear even if no
    // new one is chosen. The list is reopened only for a real id.
    FVestigingen->Close();
    FVestigingen->ParamByName(S("IS_ID"))->SetAsInteger(int(FLEInstelling->GetLookupID()));
    if (FLEInstelling->GetLookupID() > 0)
        FVestigingen->Open();
    // An establishment of the previous institution means nothing here, so the choice falls back to
    // all.
    FLEVestiging->SetLookupID(-1);
    FRBAlle->setChecked(true);
    UpdateActies();
}

// Fetches the timetable in a fixed order: clear the old result, prepare the job, open the rows on
// its number, collect the teachers from them and lock the choices. Each step uses what the
// previous one left.
void TDKOUurRoosterForm::Ophalen()
{
    if (FLEInstelling->GetLookupID() <= 0 || !FEDatum->date().isValid())
        return;
    TCursorGuard cursor;
    // The value -1 means that no number was requested yet. Later fetches reuse the number, so the
    // rows of the previous one are cleaned up first and cannot mix with the new ones.
    if (FJobID == -1)
        FJobID = GetJobID();
    else
        CleanJob(JobDKOUurrooster, FJobID);
    // Kept apart from the controls, because the visible columns and the print parameters must
    // describe the rows that were fetched.
    FGevraagdeVestiging = VestigingID();
    PrepareJob(JobDKOUurrooster, FJobID, CreateJobData(JobWaarden()));
    FRooster->Close();
    FRooster->ParamByName(S("JOBID"))->SetAsInteger(FJobID);
    FRooster->Open();
    BouwLeerkrachten();
    Vergrendel(true);
    Basescreens::SwitchAction(FBOphalen, FALeegmaken);
    UpdateActies();
}

// Fills the teacher filter with the people who occur in the fetched rows, so a choice cannot lead
// to an empty timetable. It moves through the rows and ends on the first one.
void TDKOUurRoosterForm::BouwLeerkrachten()
{
    // The choice is dropped before the list that it points into is emptied.
    FLELeerkracht->SetLookupID(-1);
    FLeerkrachten->EmptyDataSet();
    FRooster->DisableControls();
    const auto klaar = qScopeGuard([this] { FRooster->EnableControls(); });
    FRooster->First();
    while (!FRooster->Eof()) {
        const QVariant id = FRooster->FieldByName(S("PS_ID"))->Value();
        // Lessons without a teacher are skipped, and a teacher is added at the first lesson found.
        // Rows with PS_ID 4, 4 and 9 give two entries.
        if (!id.isNull() && !FLeerkrachten->LocateID(id.toLongLong(), S("PS_ID"))) {
            FLeerkrachten->Append();
            for (const char* veld : {"PS_ID", "PS_CODE", "PS_NAAM", "PS_VOORNAAM"})
                FLeerkrachten->FieldByName(S(veld))->SetValue(FRooster->FieldByName(S(veld))->Value());
            FLeerkrachten->Post();
        }
        FRooster->Next();
    }
    FRooster->First();
}

// Narrows the rows already fetched, without running the job again. The actions are updated
// afterwards because writing depends on whether rows are left.
void TDKOUurRoosterForm::FilterLeerkracht()
{
    if (FRooster->Active())
        FRooster->MaybeApplyFilter(R::LeerkrachtFilter(FLELeerkracht->GetLookupID()));
    UpdateActies();
}

// Returns to the state before fetching. The job keeps its number, and its rows are cleaned up only
// when Ophalen runs again.
void TDKOUurRoosterForm::Leegmaken()
{
    FLELeerkracht->SetLookupID(-1);
    // Closed before the controls are released, because the radio button handler and UpdateActies
    // both look at whether the dataset is open.
    FRooster->Close();
    FLeerkrachten->EmptyDataSet();
    FLEVestiging->SetLookupID(-1);
    FRBAlle->setChecked(true);
    Vergrendel(false);
    Basescreens::SwitchAction(FBOphalen, FAOphalen);
    UpdateActies();
}

void TDKOUurRoosterForm::Wegschrijven()
{
    TCursorGuard cursor;
    ExecuteJob(JobDKOUurrooster, FJobID, CreateJobData(JobWaarden()));
    // The website tab loads its data when it is chosen. If it is already in front no such signal
    // comes, so it is reloaded here to show what was just written.
    if (FTabs->currentIndex() == cTabWebsite)
        TabGekozen(cTabWebsite);
}

void TDKOUurRoosterForm::TabGekozen(int index)
{
    if (index != cTabWebsite)
        return;
    // Reopened at each visit, so the tab shows the stored state and not an earlier copy.
    FWebsite->Close();
    // The website data are asked for per school year, so the date serves only to find that year.
    // Two dates in the same year give the same list.
    FWebsite->ParamByName(S("SJ_ID"))->SetAsInteger(Dbchecks::GetSchooljaarIDFrom(FEDatum->date()));
    FWebsite->ParamByName(S("IS_ID"))->SetAsInteger(int(FLEInstelling->GetLookupID()));
    FWebsite->ParamByName(S("VP_ID"))->SetAsInteger(VestigingID());
    FWebsite->Open();
}

void TDKOUurRoosterForm::Vergrendel(bool vergrendeld)
{
    FLEInstelling->setEnabled(!vergrendeld);
    FRBAlle->setEnabled(!vergrendeld);
    FRBVestiging->setEnabled(!vergrendeld);
    // The establishment needs two conditions, unlocked and asked for singly, so unlocking alone
    // must not enable it.
    FLEVestiging->setEnabled(!vergrendeld && FRBVestiging->isChecked());
    FEDatum->setEnabled(!vergrendeld);
    // The teacher filter works on fetched rows, so it is available exactly when the other fields
    // are locked.
    FLELeerkracht->setEnabled(vergrendeld);
}

void TDKOUurRoosterForm::UpdateActies()
{
    const bool klaar = FLEInstelling->GetLookupID() > 0 && FEDatum->date().isValid();
    FAOphalen->setEnabled(klaar && !FRooster->Active());
    FALeegmaken->setEnabled(FRooster->Active());
    // An opened but empty timetable offers nothing to write. A teacher filter that hides the rows
    // counts as empty too.
    FAWegschrijven->setEnabled(FRooster->Active() && !FRooster->IsEmpty());
    FTabs->setTabEnabled(cTabWebsite, klaar);
}

void TDKOUurRoosterForm::DoOnGetPrintParams(QStringList& params)
{
    // The establishment is the one recorded at fetching. A teacher who is not chosen is passed as
    // -1. The own parameters are added before those of the base form.
    params << S("IS_ID=%1").arg(FLEInstelling->GetLookupID()) << S("SC_ID=%1").arg(FSCID)
           << S("VP_ID=%1").arg(FGevraagdeVestiging) << S("WerkDatum=") + FEDatum->date().toString(S("dd/MM/yyyy"))
           << S("PS_ID=%1").arg(FLELeerkracht->GetLookupID() >= 0 ? FLELeerkracht->GetLookupID() : -1)
           << S("jobid=%1").arg(FJobID);
    TQumoDBForm::DoOnGetPrintParams(params);
}

bool TDKOUurRoosterForm::DoBeforePrint(const QString& reportName)
{
    // The prints read the fetched rows, so without them an error stops the print before the sort
    // order is touched.
    if (!FRooster->Active())
        Qumoutils::RaiseClientError(S("Haal eerst het uurrooster op."));
    // The class print lists the lessons by class, the others by teacher.
    FRooster->SetIndexFieldNames(reportName == S("Uurrooster gesorteerd op klas")
                                     ? S("KL_CODE;LESDAG;LESBEGINUUR")
                                     : S("PS_NAAM;PS_VOORNAAM;LESDAG;LESBEGINUUR"));
    return TQumoDBForm::DoBeforePrint(reportName);
}

// --- the lesson moments of a teacher's pupils

TDKOLesmomentPerLeerkrachtForm::TDKOLesmomentPerLeerkrachtForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("DKO LL Lesmoment per leerkracht"));
    SetTabCaption(S("Lesmoment per leerkracht"));
    SetRightsKey(StaticClassName());
    SetDefaultBrowserForm(S(cLeerkrachtenBrowser));
    SetShippedReportFolder(S(cShipped));
    AddReportDef(S("Leerlingen lesmoment per leerkracht"), S("DKOLLperlesmomentPLK.arf"), true);

    FVestigingen = Basescreens::NewReadOnlyDataSet(*this, S(cVestigingenProvider), S("CDSVestigingen"));
    FLeerkrachten =
        Basescreens::NewReadOnlyDataSet(*this, S(cLeerkrachtenInJaarProvider), S("CDSLeerkrachten"));
    FLeerkrachten->AddCalcField(S("PS_Omschrijving"), TFieldType::ftString, 161);
    // Joins both names for the look-up, which shows a single field. Trimming removes the loose
    // space when one of the two is empty.
    FLeerkrachten->OnCalcFields = [](TDataSet& rij) {
        rij.FieldByName(S("PS_Omschrijving"))
            ->SetAsString((rij.FieldByName(S("PS_NAAM"))->AsString() + S(" ") + rij.FieldByName(S("PS_VOORNAAM"))->AsString())
                              .trimmed());
    };

    FLesmomenten = CreateClientDataSet(S(cLesmomentenProvider), S("CDSLesmomenten"));
    FLesmomenten->SetIDField(S("J_ID"));
    // Edits stay in the client dataset until Uitvoeren applies them together, so emptying the
    // screen can still discard them.
    FLesmomenten->SetAutoCommit(false);
    FLesmomenten->AddCalcField(S("VESTIGING"), TFieldType::ftString, 80);
    // The day and the times as the prints show them.
    FLesmomenten->AddCalcField(S("LESDAGNAAM"), TFieldType::ftString, 20);
    FLesmomenten->AddCalcField(S("VANUUR"), TFieldType::ftString, 5);
    FLesmomenten->AddCalcField(S("TOTUUR"), TFieldType::ftString, 5);
    FLesmomenten->OnCalcFields = [this](TDataSet& rij) {
        rij.FieldByName(S("LESDAGNAAM"))->SetAsString(R::Lesdag(rij.FieldByName(S("J_INTEGER6"))->AsInteger()));
        rij.FieldByName(S("VANUUR"))->SetAsString(R::TijdTekst(R::TijdVan(rij.FieldByName(S("J_DATE1"))->Value())));
        rij.FieldByName(S("TOTUUR"))->SetAsString(R::TijdTekst(R::TijdVan(rij.FieldByName(S("J_DATE2"))->Value())));
        // The row stores the id of the establishment, and its name is looked up for display. A
        // missing id or a closed list gives an empty text.
        const QVariant vp = rij.FieldByName(S("J_INTEGER5"))->Value();
        rij.FieldByName(S("VESTIGING"))
            ->SetAsString(vp.isNull() || !FVestigingen->Active()
                              ? QString()
                              : FVestigingen->Lookup(S("VP_ID"), vp, S("VP_NAAM")).toString());
    };
    FLesmomenten->AfterOpen = [this](TDataSet& dataSet) { Geopend(dataSet); };
    // The begin and the end are tested as a pair at posting, because during typing one of them may
    // still hold its old value.
    FLesmomenten->BeforePost = [](TDataSet& rij) {
        R::ControleerLesmoment(R::TijdVan(rij.FieldByName(S("J_DATE1"))->Value()),
                               R::TijdVan(rij.FieldByName(S("J_DATE2"))->Value()));
    };
    // Looks for a real difference in the begin, the end, the establishment or the day, so posting
    // a row without a change does not count as work to carry out. Once set, the flag stays until
    // the next fetch or emptying.
    FLesmomenten->AfterPost = [this](TDataSet& rij) {
        for (const char* veld : {"J_DATE1", "J_DATE2", "J_INTEGER5", "J_INTEGER6"}) {
            const TField* f = rij.FieldByName(S(veld));
            if (f->Value() != f->OldValue())
                FGewijzigd = true;
        }
        UpdateActies();
    };
    FLesmomenten->AfterScroll = [this](TDataSet&) { UpdateActies(); };
    TDataSource* lesmomenten = CreateDataSource(FLesmomenten);
    SetMainDataSource(lesmomenten);
    Screenrights::NoInsertOrDelete(*this);
    // Entering or leaving edit mode changes whether Uitvoeren is available, and no scroll or post
    // event reports that moment.
    lesmomenten->OnStateChange = [this](TDataSource&) { UpdateActies(); };

    auto* keuze = new QWidget(this);
    auto* velden = new QFormLayout(keuze);
    FLEInstelling = Schermdelen::Keuze(keuze, "LEInstelling", nullptr, "IS_ID", "IS_CODE");
    FLEInstelling->OnChange = [this] { InstellingGekozen(); };
    velden->addRow(S("&Instelling"), FLEInstelling);
    FEDatum = DatumEdit(keuze, "EDatum");
    // The list of teachers belongs to a school year, so another date may call for another list.
    // HeropenLeerkrachten decides whether it really has to be loaded again.
    connect(FEDatum, &QDateEdit::dateChanged, this,
            [this](const QDate&) { RunUserAction([this] { HeropenLeerkrachten(); UpdateActies(); }); });
    velden->addRow(S("&Datum"), FEDatum);
    FLELeerkracht = Schermdelen::Keuze(keuze, "LELeerkracht", FLeerkrachten, "PS_ID", "PS_Omschrijving");
    FLELeerkracht->OnChange = [this] { UpdateActies(); };
    velden->addRow(S("&Leerkracht"), FLELeerkracht);

    FAOphalen = Basescreens::NewAction(this, S("&Ophalen"), S("AOphalen"), [this] { Ophalen(); });
    FAUitvoeren = Basescreens::NewAction(this, S("Uitvoeren"), S("AUitvoeren"), [this] { Uitvoeren(); });
    FALeegmaken = Basescreens::NewAction(this, S("Lee&gmaken"), S("ALeegmaken"), [this] { Leegmaken(); });
    auto* bar = new QToolBar(this);
    // This button changes from Ophalen to Uitvoeren once rows are loaded. Leegmaken therefore has
    // its own place on the bar, unlike on the timetable screen.
    FBOphalen = Basescreens::ActionButton(bar, FAOphalen, S("BOphalen"));
    bar->addWidget(FBOphalen);
    bar->addAction(FALeegmaken);

    FGrid = Schermdelen::Grid(this, "GRLesmomenten", lesmomenten);
    // Clicking a name column sorts on the field meant for sorting, while the column goes on
    // showing the name itself.
    FGrid->OnGetSortField = [](QString& veld) {
        if (veld.compare(S("LL_NAAM"), Qt::CaseInsensitive) == 0)
            veld = S("LL_NAAMSORT");
        else if (veld.compare(S("LL_VOORNAAM"), Qt::CaseInsensitive) == 0)
            veld = S("LL_VOORNAAMSORT");
    };

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(bar);
    layout->addWidget(keuze);
    layout->addWidget(FGrid, 1);
    resize(1000, 650);
    UpdateActies();
}

// Sets up the fields after each opening: labels, what may be edited, and how typed days, times and
// establishments become stored values.
void TDKOLesmomentPerLeerkrachtForm::Geopend(TDataSet& dataSet)
{
    dataSet.SetDisplayLabels({{"LL_NAAM", "Naam"}, {"LL_VOORNAAM", "Voornaam"}, {"AG_GRAAD", "Graad"},
                              {"AG_LEERJAAR", "Leerjaar"}, {"AG_OPTIE", "Optie"},
                              {"AG_OPTIEONDERVERDELING", "Optieonderverdeling"}, {"OV_OMSCHRIJVING", "Vak"},
                              {"J_INTEGER6", "Lesdag"}, {"J_DATE1", "Van"}, {"J_DATE2", "Tot"},
                              {"J_INTEGER5", "Vestiging"}, {"VESTIGING", "Vestiging"},
                              {"J_BOOLEAN1", "Lesmoment Gewijzigd"}});
    dataSet.HideFields({"J_ID", "LL_NAAMSORT", "LL_VOORNAAMSORT", "J_INTEGER5", "LESDAGNAAM", "VANUUR", "TOTUUR"});
    // The pupil and the lesson's subject and level are for reading only. The day, the times and
    // the establishment remain to be edited.
    for (const char* veld : {"LL_NAAM", "LL_VOORNAAM", "AG_GRAAD", "AG_LEERJAAR", "AG_OPTIE", "AG_OPTIEONDERVERDELING",
                             "OV_OMSCHRIJVING"})
        dataSet.FieldByName(S(veld))->SetReadOnly(true);
    TField* dag = dataSet.FieldByName(S("J_INTEGER6"));
    dag->OnGetText = [](TField& field, QString& text, bool) { text = R::Lesdag(field.AsInteger()); };
    // Accepts the name of a day or its number. The list counts from 0 and the field from 1, so the
    // name at index 2 stores 3, just as typing 3 does. A 0, an 8 or an unknown word raises an
    // error and leaves the field as it was.
    dag->OnSetText = [](TField& field, const QString& tekst) {
        const int index = R::Lesdagen().indexOf(tekst.trimmed().toLower());
        bool getal = false;
        const int nummer = tekst.trimmed().toInt(&getal);
        if (index >= 0)
            field.SetAsInteger(index + 1);
        else if (getal && nummer >= 1 && nummer <= 7)
            field.SetAsInteger(nummer);
        else
            Qumoutils::RaiseClientError(S("'%s' is geen lesdag."), {tekst});
    };
    // Marks the row as changed in the column "Lesmoment Gewijzigd". A new begin time does the
    // same.
    dag->OnChange = [](TField& field) { field.DataSet()->FieldByName(S("J_BOOLEAN1"))->SetAsString(S("+")); };
    TField* van = dataSet.FieldByName(S("J_DATE1"));
    TField* tot = dataSet.FieldByName(S("J_DATE2"));
    TijdVeld(van);
    TijdVeld(tot);
    // A new begin also replaces the end with what EenUurLater makes of it. An end that differs
    // from this has to be typed after the begin, as the next change of the begin overwrites it.
    van->OnChange = [this, tot](TField& field) {
        if (FBezig)
            return;
        // While the flag is set, a further change of the begin from within this handler is
        // ignored; the guard clears it even if setting the end fails.
        FBezig = true;
        const auto klaar = qScopeGuard([this] { FBezig = false; });
        tot->SetValue(R::Tijdstip(R::EenUurLater(R::TijdVan(field.Value()))));
        field.DataSet()->FieldByName(S("J_BOOLEAN1"))->SetAsString(S("+"));
    };
    // The establishment is typed by its name or code.
    TField* vestiging = dataSet.FieldByName(S("VESTIGING"));
    // VESTIGING is a calculated field, so it has to be opened for typing. What is typed is never
    // stored in it: the handler puts the id in J_INTEGER5, and the calculation turns that into the
    // name.
    vestiging->SetReadOnly(false);
    vestiging->OnSetText = [this](TField& field, const QString& tekst) {
        TField* id = field.DataSet()->FieldByName(S("J_INTEGER5"));
        if (tekst.trimmed().isEmpty()) {
            id->Clear();
            return;
        }
        // The name is tried first and the code second, so a text that fits both takes the
        // establishment with that name. If neither fits, the error leaves the id untouched.
        QVariant gevonden = FVestigingen->Lookup(S("VP_NAAM"), tekst.trimmed(), S("VP_ID"));
        if (gevonden.isNull())
            gevonden = FVestigingen->Lookup(S("VP_CODE"), tekst.trimmed(), S("VP_ID"));
        if (gevonden.isNull())
            Qumoutils::RaiseClientError(S("De vestiging '%s' bestaat niet."), {tekst});
        id->SetValue(gevonden);
    };
}

QVariantList TDKOLesmomentPerLeerkrachtForm::JobWaarden() const
{
    return R::LesmomentenJobData(FSCID, FEDatum->date(), int(FLELeerkracht->GetLookupID()));
}

void TDKOLesmomentPerLeerkrachtForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    if (!master)
        return;
    // The screen cannot work without an institution, so a browser that lacks the field is refused
    // before anything is taken from it.
    if (!FindDataSourceWithField(master, S("IS_ID")))
        Qumoutils::RaiseClientError(S("Geen instelling ID gevonden!"));
    // The teacher of the browser is remembered before the institution is set up, because loading
    // the list of teachers uses this preference.
    if (TDataSource* leerkracht = FindDataSourceWithField(master, S("PS_ID")))
        if (!leerkracht->DataSet()->FieldByName(S("PS_ID"))->IsNull())
            FVoorkeurLeerkracht = leerkracht->DataSet()->FieldByName(S("PS_ID"))->AsLargeInt();
    Adminprefs::InitInstellingLookup(FLEInstelling, master);
    // Covers a list that was already open and is not loaded again. If it is still closed, the
    // preference waits for HeropenLeerkrachten.
    if (FVoorkeurLeerkracht > 0 && FLeerkrachten->Active())
        FLELeerkracht->SetLookupID(FVoorkeurLeerkracht);
    UpdateActies();
}

void TDKOLesmomentPerLeerkrachtForm::InstellingGekozen()
{
    const QVariant school = Gekozen(FLEInstelling, "SC_ID");
    FSCID = school.isNull() ? -1 : school.toInt();
    FVestigingen->Close();
    FVestigingen->ParamByName(S("IS_ID"))->SetAsInteger(int(FLEInstelling->GetLookupID()));
    if (FLEInstelling->GetLookupID() > 0)
        FVestigingen->Open();
    // Comes after the school id is set, since the list of teachers is asked for by school.
    HeropenLeerkrachten();
    UpdateActies();
}

// Loads the teachers of the school for the school year that contains the date, and tries to keep
// the chosen teacher across the change.
void TDKOLesmomentPerLeerkrachtForm::HeropenLeerkrachten()
{
    const QDate begin = Dbchecks::GetSchooljaarStartFrom(FEDatum->date());
    const QDate einde = Dbchecks::GetSchooljaarEndFrom(FEDatum->date());
    if (FSCID <= 0 || !begin.isValid() || !einde.isValid())
        return;
    // Nothing is reloaded when the school and the year stay the same. Moving the date by two days
    // within a year gives the same begin and end, so the list and the choice are left alone.
    if (FLeerkrachten->Active() && FLeerkrachten->ParamByName(S("SC_ID"))->AsInteger() == FSCID
        && FLeerkrachten->ParamByName(S("BeginDatum"))->AsDate() == begin
        && FLeerkrachten->ParamByName(S("Einddatum"))->AsDate() == einde)
        return;
    // Read before the list closes. A teacher chosen by hand goes before the one the browser
    // suggested.
    const qint64 gekozen = FLELeerkracht->GetLookupID() > 0 ? FLELeerkracht->GetLookupID() : FVoorkeurLeerkracht;
    FLeerkrachten->Close();
    FLeerkrachten->ParamByName(S("SC_ID"))->SetAsInteger(FSCID);
    FLeerkrachten->ParamByName(S("BeginDatum"))->SetAsDate(begin);
    FLeerkrachten->ParamByName(S("Einddatum"))->SetAsDate(einde);
    FLeerkrachten->Open();
    // A teacher the new list lacks is no longer chosen.
    FLELeerkracht->SetLookupID(gekozen > 0 && FLeerkrachten->LocateID(gekozen, S("PS_ID")) ? gekozen : -1);
}

void TDKOLesmomentPerLeerkrachtForm::Ophalen()
{
    if (FLEInstelling->GetLookupID() <= 0 || !FEDatum->date().isValid() || FLELeerkracht->GetLookupID() <= 0)
        return;
    TCursorGuard cursor;
    // The number stays the same for the life of the form, so the parameter is set just once. On
    // later fetches the previous rows are cleaned up before new ones are prepared.
    if (FJobID == -1) {
        FJobID = GetJobID();
        FLesmomenten->ParamByName(S("JobID"))->SetAsInteger(FJobID);
    } else {
        CleanJob(JobDKOLesmomenten, FJobID, CreateJobData({0}));
    }
    PrepareJob(JobDKOLesmomenten, FJobID, CreateJobData(JobWaarden()));
    FLesmomenten->Close();
    FLesmomenten->Open();
    // Freshly fetched rows hold no changes, so Uitvoeren stays unavailable until something is
    // edited.
    FGewijzigd = false;
    Vergrendel(true);
    Basescreens::SwitchAction(FBOphalen, FAUitvoeren);
    UpdateActies();
}

// Carries the edits out in three steps that cannot be swapped: post the row still being edited,
// send the changed rows to the server, then run the job on them. A job run earlier would work
// without the latest edits.
void TDKOLesmomentPerLeerkrachtForm::Uitvoeren()
{
    TCursorGuard cursor;
    if (FLesmomenten->State() != dsBrowse)
        FLesmomenten->Post();
    // With 0 as the number of errors allowed, the first row that is refused stops the update.
    if (FLesmomenten->ChangeCount() > 0)
        FLesmomenten->ApplyUpdates(0);
    ExecuteJob(JobDKOLesmomenten, FJobID, CreateJobData(JobWaarden()));
    // Closes the rows and cleans up the job, after which another teacher can be chosen.
    Leegmaken();
}

// Drops what was not applied and releases the choices. It serves as the user's way out and as the
// last step of Uitvoeren, so it must cope with an open edit as well as with a clean state.
void TDKOLesmomentPerLeerkrachtForm::Leegmaken()
{
    // An edit still open is cancelled, so that closing does not try to keep it.
    if (FLesmomenten->Active() && FLesmomenten->State() != dsBrowse)
        FLesmomenten->Cancel();
    if (FJobID != -1)
        CleanJob(JobDKOLesmomenten, FJobID, CreateJobData({0}));
    FLesmomenten->Close();
    FGewijzigd = false;
    Vergrendel(false);
    Basescreens::SwitchAction(FBOphalen, FAOphalen);
    UpdateActies();
}

void TDKOLesmomentPerLeerkrachtForm::Vergrendel(bool vergrendeld)
{
    FLEInstelling->setEnabled(!vergrendeld);
    FEDatum->setEnabled(!vergrendeld);
    FLELeerkracht->setEnabled(!vergrendeld);
}

void TDKOLesmomentPerLeerkrachtForm::UpdateActies()
{
    const bool open = FLesmomenten->Active();
    FAOphalen->setEnabled(!open && FLEInstelling->GetLookupID() > 0 && FEDatum->date().isValid()
                          && FLELeerkracht->GetLookupID() > 0);
    // An open edit is enough to enable the action, although FGewijzigd is set only at posting;
    // Uitvoeren posts the row itself.
    FAUitvoeren->setEnabled(open && (FGewijzigd || FLesmomenten->State() != dsBrowse));
    FALeegmaken->setEnabled(open);
}

void TDKOLesmomentPerLeerkrachtForm::DoOnGetPrintParams(QStringList& params)
{
    params << S("JobID=%1").arg(FJobID);
    TQumoDBForm::DoOnGetPrintParams(params);
}

// --- the change of teacher of non-class lessons

TTDKOWijzigNietKlassikaleLessenForm::TTDKOWijzigNietKlassikaleLessenForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("DKO: Niet-klassikale lessen van leerkracht veranderen"));
    SetTabCaption(S("Niet-klassikale lessen van leerkracht veranderen"));
    SetRightsKey(StaticClassName());
    SetDefaultBrowserForm(S(cInstellingenBrowser));

    FPersoneel = Basescreens::NewReadOnlyDataSet(*this, S(cPersoneelProvider), S("CDSPersoneel"));
    FLessen = CreateClientDataSet(S(cLessenProvider), S("CDSLessen"));
    FLessen->SetIDField(S("J_ID"));
    FLessen->SetAutoCommit(false);
    // Names the field that holds the tick. The grid gets the same name further on, so both work on
    // one column.
    FLessen->SetCheckField(S("J_BOOLEAN1"));
    FLessen->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"J_BOOLEAN1", "Verplaatsen"}, {"LL_NAAM", "Naam"}, {"LL_VOORNAAM", "Voornaam"},
                                  {"IV_CODE", "Vakcode"}, {"IV_NAAMGEBRUIKER", "Vak"}, {"GRAAD_CODE", "Graad"},
                                  {"GRAAD_OMSCHRIJVING", "Graad omschrijving"}, {"LEERJAAR_CODE", "Leerjaar"},
                                  {"LEERJAAR_OMSCHRIJVNG", "Leerjaar omschrijving"}, {"OPTIE_CODE", "Optie"},
                                  {"OPTIE_OMSCHRIJVING", "Optie omschrijving"}});
        dataSet.HideFields({"J_ID", "LL_NAAMSORT", "LL_VOORNAAMSORT"});
        // Of the labelled columns only the tick can be changed. The rest describes the lesson and
        // is for reading.
        for (const char* veld : {"LL_NAAM", "LL_VOORNAAM", "IV_CODE", "IV_NAAMGEBRUIKER", "GRAAD_CODE",
                                 "GRAAD_OMSCHRIJVING", "LEERJAAR_CODE", "LEERJAAR_OMSCHRIJVNG", "OPTIE_CODE",
                                 "OPTIE_OMSCHRIJVING"})
            dataSet.FieldByName(S(veld))->SetReadOnly(true);
    };
    TDataSource* lessen = CreateDataSource(FLessen);
    SetMainDataSource(lessen);
    Screenrights::NoInsertOrDelete(*this);

    auto* keuze = new QWidget(this);
    auto* velden = new QFormLayout(keuze);
    FLEInstelling = Schermdelen::Keuze(keuze, "LEInstelling", nullptr, "IS_ID", "IS_CODE");
    FLEInstelling->OnChange = [this] { InstellingGekozen(); };
    velden->addRow(S("&Instelling"), FLEInstelling);
    FLELeerkracht = Schermdelen::Keuze(keuze, "LELeerkracht", FPersoneel, "PS_ID", "PS_OMSCHRIJVING");
    FLELeerkracht->OnChange = [this] { UpdateActies(); };
    velden->addRow(S("&Leerkracht"), FLELeerkracht);
    FEVanaf = DatumEdit(keuze, "EVanaf");
    connect(FEVanaf, &QDateEdit::dateChanged, this, [this](const QDate&) { UpdateActies(); });
    velden->addRow(S("&Vanaf"), FEVanaf);
    // Both teacher look-ups draw on the one personnel dataset. InstellingGekozen therefore clears
    // both choices before it reloads that list.
    FLENaar = Schermdelen::Keuze(keuze, "LENaarLeerkracht", FPersoneel, "PS_ID", "PS_OMSCHRIJVING");
    FLENaar->setEnabled(false);
    FLENaar->OnChange = [this] { UpdateActies(); };
    FLBNaar = Named<QLabel>(S("LBNaarLeerkracht"), S("&Naar leerkracht"), keuze);
    FLBNaar->setBuddy(FLENaar);
    velden->addRow(FLBNaar, FLENaar);
    FCBFiches = Named<QCheckBox>(S("CBFichesVerhangen"), S("evaluatiefiches verhangen"), keuze);
    FCBFiches->setEnabled(false);
    velden->addRow(QString(), FCBFiches);

    FAOphalen = Basescreens::NewAction(this, S("&Ophalen"), S("AOphalen"), [this] { Ophalen(); });
    FAUitvoeren = Basescreens::NewAction(this, S("&Uitvoeren"), S("AUitvoeren"), [this] { Uitvoeren(); });
    FALeegmaken = Basescreens::NewAction(this, S("&Leegmaken"), S("ALeegmaken"), [this] { Leegmaken(); });
    // Sets the tick through the dataset and not through the grid, then updates the actions.
    // Deselecting works the same way with false.
    FAAlles = Basescreens::NewAction(this, S("&Alles selecteren"), S("AAllesSelecteren"), [this] {
        FLessen->SetSelectedField(S("J_BOOLEAN1"), true);
        UpdateActies();
    });
    FANiets = Basescreens::NewAction(this, S("&Niets selecteren"), S("ANietsSelecteren"), [this] {
        FLessen->SetSelectedField(S("J_BOOLEAN1"), false);
        UpdateActies();
    });
    auto* bar = new QToolBar(this);
    FBOphalen = Basescreens::ActionButton(bar, FAOphalen, S("BOphalen"));
    bar->addWidget(FBOphalen);
    bar->addAction(FALeegmaken);
    bar->addSeparator();
    bar->addAction(FAAlles);
    bar->addAction(FANiets);

    auto* grid = Schermdelen::Grid(this, "GRLessen", lessen);
    grid->SetCheckField(S("J_BOOLEAN1"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(bar);
    layout->addWidget(keuze);
    layout->addWidget(grid, 1);
    resize(900, 600);
    UpdateActies();
}

// Derived from the chosen institution at each call, so there is no stored copy to keep up to date.
// Without a choice it is -1.
int TTDKOWijzigNietKlassikaleLessenForm::SchoolID() const
{
    const QVariant school = Gekozen(FLEInstelling, "SC_ID");
    return school.isNull() ? -1 : school.toInt();
}

// The job data have one place for a teacher, and the argument decides who goes there. Preparing
// and cleaning up pass false for the present teacher; executing passes true for the new one.
QVariantList TTDKOWijzigNietKlassikaleLessenForm::JobWaarden(bool naar) const
{
    return R::NietKlassikaleLessenJobData(SchoolID(), int((naar ? FLENaar : FLELeerkracht)->GetLookupID()),
                                          FEVanaf->date(), FCBFiches->isChecked());
}

void TTDKOWijzigNietKlassikaleLessenForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    if (master)
        Adminprefs::InitInstellingLookup(FLEInstelling, master);
    UpdateActies();
}

void TTDKOWijzigNietKlassikaleLessenForm::InstellingGekozen()
{
    // Both choices go before the list is closed, as neither teacher needs to work at the new
    // institution.
    FLELeerkracht->SetLookupID(-1);
    FLENaar->SetLookupID(-1);
    FPersoneel->Close();
    FPersoneel->ParamByName(S("IS_ID"))->SetAsInteger(int(FLEInstelling->GetLookupID()));
    // The personnel in service is taken on the work date, not on the date from which the lessons
    // move.
    FPersoneel->ParamByName(S("WERKDATUM"))->SetAsDate(Adminprefs::WerkDatum().date());
    if (FLEInstelling->GetLookupID() > 0)
        FPersoneel->Open();
    UpdateActies();
}

// Collects the lessons that the chosen teacher has from the given date. What follows depends on
// the result: only with rows does the screen move on to choosing the new teacher.
void TTDKOWijzigNietKlassikaleLessenForm::Ophalen()
{
    if (FLEInstelling->GetLookupID() <= 0 || FLELeerkracht->GetLookupID() <= 0 || !FEVanaf->date().isValid())
        return;
    TCursorGuard cursor;
    if (FJobID == -1)
        FJobID = GetJobID();
    PrepareJob(JobDKONietKlassikaleLessen, FJobID, CreateJobData(JobWaarden(false)));
    FLessen->Close();
    FLessen->ParamByName(S("J_JOBID"))->SetAsInteger(FJobID);
    FLessen->Open();
    // An empty result locks nothing, so another teacher or date can be tried at once with the same
    // button. UpdateActies keeps Ophalen enabled in that case.
    if (!FLessen->IsEmpty()) {
        FLEInstelling->setEnabled(false);
        FLELeerkracht->setEnabled(false);
        FEVanaf->setEnabled(false);
        FLENaar->setEnabled(true);
        FCBFiches->setEnabled(true);
        // The bold label points to the field that has to be filled in next.
        QFont vet = FLBNaar->font();
        vet.setBold(true);
        FLBNaar->setFont(vet);
        Basescreens::SwitchAction(FBOphalen, FAUitvoeren);
    }
    UpdateActies();
}

// Stores the ticks before the job runs: a row still in edit mode is posted, the changes are
// applied, and then the job is executed with the new teacher. Without the first two steps the last
// ticks would not reach the server.
void TTDKOWijzigNietKlassikaleLessenForm::Uitvoeren()
{
    TCursorGuard cursor;
    if (FLessen->State() != dsBrowse)
        FLessen->Post();
    if (FLessen->ChangeCount() > 0)
        FLessen->ApplyUpdates(0);
    ExecuteJob(JobDKONietKlassikaleLessen, FJobID, CreateJobData(JobWaarden(true)));
    Leegmaken();
}

// Puts the screen back in its first phase, after carrying out as well as on request. It therefore
// also works when nothing was fetched and there is no job number yet.
void TTDKOWijzigNietKlassikaleLessenForm::Leegmaken()
{
    if (FLessen->Active() && FLessen->State() != dsBrowse)
        FLessen->Cancel();
    FLessen->Close();
    // Cleaning up gets the same teacher as preparing did. The field was locked while there were
    // rows, so it still holds that value.
    if (FJobID != -1)
        CleanJob(JobDKONietKlassikaleLessen, FJobID, CreateJobData(JobWaarden(false)));
    FLEInstelling->setEnabled(true);
    FLELeerkracht->setEnabled(true);
    FEVanaf->setEnabled(true);
    FLENaar->setEnabled(false);
    FCBFiches->setEnabled(false);
    QFont normaal = FLBNaar->font();
    normaal.setBold(false);
    FLBNaar->setFont(normaal);
    Basescreens::SwitchAction(FBOphalen, FAOphalen);
    UpdateActies();
}

void TTDKOWijzigNietKlassikaleLessenForm::UpdateActies()
{
    const bool open = FLessen->Active();
    const bool rijen = open && !FLessen->IsEmpty();
    const bool datum = FEVanaf->date().isValid();
    // Looks at the rows and not at whether the dataset is open, so a fetch that found nothing can
    // be repeated. Leegmaken below does go by the open dataset and is available after an empty
    // fetch as well.
    FAOphalen->setEnabled(!rijen && FLEInstelling->GetLookupID() > 0 && FLELeerkracht->GetLookupID() > 0 && datum);
    // Carrying out needs a receiving teacher besides the rows. The number of ticks is not tested
    // here.
    FAUitvoeren->setEnabled(rijen && datum && FLENaar->GetLookupID() > 0);
    FALeegmaken->setEnabled(open);
    FAAlles->setEnabled(rijen);
    FANiets->setEnabled(rijen);
}
