/*
 * Drives a school report in steps: the user picks an institution and a school year and ticks
 * domains and grades, a job lists the matching administrative groups, and a second run of that job
 * yields the pupil rows to print. Voorbereiden, Uitvoeren and Afdrukken hang in turn on one
 * toolbar button, and Leegmaken takes the form back to the start. The steps share FJobID and
 * FJobData, so the criteria are locked once a job is prepared. UpdateActies derives what is
 * enabled from the state of the data sets, whose open, close and post events call it.
 */
#include "Frmdkopv.h"

#include "Screenrights.h"
#include "Schermdelen.h"
#include "Adminprefs.h"
#include "Dkocriteriaregels.h"
#include "Pickerbasis.h"
#include "Newparts.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Buddylabel.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"
#include "widgets/Qumostatus.h"

#include <QAction>
#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr auto cInstellingenProvider = "DSPSelectIS";
constexpr auto cSchooljarenProvider = "DSPSelectSJ";
constexpr auto cCodesProvider = "DSPDKOPVCodetabel";
constexpr auto cAdmGroepProvider = "DSPDKOAdmGroepPV";
constexpr auto cVakkenProvider = "DSPDKOVakkenPV";
constexpr auto cBrowser = "TDKOBrowseInstellingenForm";
constexpr auto cRapport = "Proces-verbaal";
constexpr auto cTick = "P_SELECTED";
constexpr int cJobProcesVerbaal = 260;

} // namespace

TDKOPVForm::TDKOPVForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("DKO proces-verbaal"));
    SetTabCaption(S("Proces-verbaal"));
    SetGroup(S("DKO"));
    SetRightsKey(StaticClassName());
    SetDefaultBrowserForm(S(cBrowser));
    Screenrights::NoInsertOrDelete(*this);

    FInstellingen = Basescreens::NewReadOnlyDataSet(*this, S(cInstellingenProvider), S("CDSInstellingen"));
    FSchooljaren = AdoptClientDataSet(std::make_unique<TQumoCachedClientDataSet>(S(cSchooljarenProvider)));
    FSchooljaren->SetName(S("CDSSchooljaren"));
    // Runs when FSchooljaren opens, by which time FLESchooljaar has to exist; it is created
    // further down, so the data set must not be opened in between.
    FSchooljaren->AfterOpen = [this](TDataSet&) { FLESchooljaar->SetLookupID(Adminprefs::WerkJaarID()); };

    // Builds a tickable code list. Both lists come from the same provider and differ in P_TYPE, so
    // that parameter must be set before the list is opened.
    const auto codes = [this](const char* type, const char* naam) {
        TQumoClientDataSet* lijst = CreateClientDataSet(S(cCodesProvider), S(naam));
        lijst->ParamByName(S("P_TYPE"))->SetAsString(S(type));
        // The ticks are the user's choice, never the server's.
        lijst->SetAutoCommit(false);
        lijst->SetIDField(S("P_ID"));
        lijst->SetCheckField(S(cTick));
        lijst->SetIndexFieldNames(S("P_CODE"));
        lijst->AfterOpen = [](TDataSet& dataSet) {
            dataSet.SetDisplayLabels({{cTick, "?"}, {"P_CODE", "Code"}, {"P_OMSCHRIJVING", "Omschrijving"}});
            dataSet.HideFields({"P_ID", "P_EXTRA", "P_GELDIGVAN", "P_GELDIGTOT", cTick});
            // With code and description read-only and the other fields hidden, the tick is what
            // remains for the user to change.
            for (const char* veld : {"P_CODE", "P_OMSCHRIJVING"})
                dataSet.FieldByName(S(veld))->SetReadOnly(true);
        };
        // A changed tick counts for the form once its row is posted; the number of ticks then
        // decides whether Voorbereiden is available.
        lijst->AfterPost = [this](TDataSet&) { UpdateActies(); };
        return lijst;
    };
    FDomeinen = codes("DKDO", "CDSDOMEINEN");
    FGraden = codes("DKGR", "CDSGraad");
    FDSDomeinen = CreateDataSource(FDomeinen);
    FDSGraden = CreateDataSource(FGraden);

    FAdmGroep = CreateClientDataSet(S(cAdmGroepProvider), S("CDSAdmGroep"));
    FAdmGroep->SetIDField(S("J_ID"));
    // Ticks on groups stay local until Uitvoeren sends them with ApplyUpdates, just before the job
    // runs.
    FAdmGroep->SetAutoCommit(false);
    FAdmGroep->SetIndexFieldNames(S("AG_CODE"));
    FAdmGroep->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"J_BOOLEAN1", "?"},
                                  {"AG_CODE", "Adm. groep"},
                                  {"DKOGRAAD_EXTRA", "Graad"},
                                  {"DKOOPTIE_OMSCHRIJVING", "Optie"},
                                  {"DKOOPTIEONDERVEDELING_OMSCHRIJV", "Onderverdeling optie"},
                                  {"LEERJAAR_CODE", "Leerjaar"},
                                  {"SECTIE_OMSCHRIJVING", "Sectie"}});
        dataSet.HideFields({"J_ID", "J_JOBID", "J_JOBTYPE", "J_TYPERECORD", "AG_ID", "J_BOOLEAN1"});
        UpdateActies();
    };
    FAdmGroep->AfterClose = [this](TDataSet&) { UpdateActies(); };
    FDSAdmGroep = CreateDataSource(FAdmGroep);

    FVakken = CreateClientDataSet(S(cVakkenProvider), S("CDSVakken"));
    FVakken->SetIDField(S("J_ID"));
    FVakken->SetReadOnly(true);
    FVakken->SetIndexFieldNames(S("LL_NAAM;LL_VOORNAAM"));
    FVakken->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"LL_NAAM", "Naam"},
                                  {"LL_VOORNAAM", "Voornaam"},
                                  {"OV_OMSCHRIJVING", "Off. vak"},
                                  {"J_INTEGER1", "Max"},
                                  {"J_FLOAT1", "Ptn"},
                                  {"J_FLOAT2", "%"}});
        // LL_NAAMSORT and LL_VOORNAAMSORT are hidden but must stay in the data set, since the grid
        // sorts on them.
        dataSet.HideFields({"J_ID", "J_JOBID", "LL_ID", "LL_NAAMSORT", "LL_VOORNAAMSORT", "AG_CODE",
                            "AG_OMSCHRIJVING"});
        for (const char* veld : {"J_FLOAT1", "J_FLOAT2"})
            dataSet.FieldByName(S(veld))->SetDisplayFormat(S("0.00"));
        UpdateActies();
    };
    FVakken->AfterClose = [this](TDataSet&) { UpdateActies(); };
    FDSVakken = CreateDataSource(FVakken);
    SetMainDataSource(FDSVakken);

    SetShippedReportFolder(S(":/artscourses/results/reports"));
    AddReportDef(S(cRapport), S("dkoprocesverbaal.arf"), true);
    SetSaveOnPrint(true);

    FAVoorbereiden = Basescreens::NewAction(this, S("V&oorbereiden"), S("AVoorbereiden"), [this] { Voorbereiden(); });
    FAUitvoeren = Basescreens::NewAction(this, S("&Uitvoeren"), S("AUitvoeren"), [this] { Uitvoeren(); });
    FAAfdrukken = Basescreens::NewAction(this, S("&Afdrukken"), S("AAfdrukkenPV"), [this] { Afdrukken(); });
    FALeegmaken = Basescreens::NewAction(this, S("&Leegmaken"), S("ALeegmaken"), [this] { Leegmaken(); });
    FAAllesSelecteren =
        Basescreens::NewAction(this, S("A&lles selecteren"), S("AAllesSelecteren"), [this] { AllesSelecteren(true); });
    FANietsSelecteren =
        Basescreens::NewAction(this, S("&Niets selecteren"), S("ANietsSelecteren"), [this] { AllesSelecteren(false); });

    // The institution and the school year.
    auto* keuze = new QWidget(this);
    auto* keuzeLayout = new QFormLayout(keuze);
    FLESelectIS = Schermdelen::Keuze(keuze, "LESelectIS", FInstellingen, "SC_ID", "IS_NAAMGEBRUIKER");
    FLESelectIS->OnChange = [this] { InstellingGewijzigd(); };
    auto* instelling = Buddylabel::Label(S("&Instelling"), FLESelectIS->Editor(), keuze);
    keuzeLayout->addRow(instelling, FLESelectIS);
    FLESchooljaar = Schermdelen::Keuze(keuze, "LESchooljaar", FSchooljaren, "SJ_ID", "SJ_OMSCHRIJVING");
    FLESchooljaar->OnChange = [this] { SchooljaarGewijzigd(); };
    auto* schooljaar = Buddylabel::Label(S("&Schooljaar"), FLESchooljaar->Editor(), keuze);
    keuzeLayout->addRow(schooljaar, FLESchooljaar);

    auto* bar = Named<QToolBar>(S("TBProcesVerbaal"), this);
    FBActie = Basescreens::ActionButton(bar, FAVoorbereiden, S("BActie"));
    bar->addWidget(FBActie);
    bar->addAction(FALeegmaken);
    bar->addSeparator();
    bar->addAction(FAAllesSelecteren);
    bar->addAction(FANietsSelecteren);

    FTabs = Named<QTabWidget>(S("PCProcesVerbaal"), this);
    FTabVoorkeuren = new QWidget(FTabs);
    auto* voorkeuren = new QVBoxLayout(FTabVoorkeuren);
    auto* lijsten = new QHBoxLayout;
    const auto lijst = [this, lijsten](const char* titel, TDataSource* bron, const char* naam) {
        auto* kolom = new QVBoxLayout;
        auto* label = new QLabel(S(titel), FTabVoorkeuren);
        auto* grid = Named<TQumoDBgrid>(S(naam), FTabVoorkeuren);
        grid->SetDataSource(bron);
        grid->SetCheckField(S(cTick));
        label->setBuddy(grid);
        kolom->addWidget(label);
        kolom->addWidget(grid, 1);
        lijsten->addLayout(kolom);
        return grid;
    };
    FGRDomeinen = lijst("&Domeinen", FDSDomeinen, "GRDomeinen");
    FGRGraden = lijst("&Graden", FDSGraden, "GRGraden");
    voorkeuren->addLayout(lijsten, 1);
    FCBOnderscheiding =
        Named<QCheckBox>(S("CBOnderscheiding"), S("O&nderscheiding vermelden"), FTabVoorkeuren);
    FCBLeerkrachten = Named<QCheckBox>(S("CBLeerkrachten"), S("Leer&krachten afdrukken"), FTabVoorkeuren);
    voorkeuren->addWidget(FCBOnderscheiding);
    voorkeuren->addWidget(FCBLeerkrachten);
    FTabs->addTab(FTabVoorkeuren, S("Voorkeuren"));

    FTabGroepen = new QWidget(FTabs);
    auto* groepen = new QVBoxLayout(FTabGroepen);
    FGRAdmGroep = Schermdelen::Grid(FTabGroepen, "GRAdmGroep", FDSAdmGroep);
    FGRAdmGroep->SetCheckField(S("J_BOOLEAN1"));
    groepen->addWidget(FGRAdmGroep);
    FTabs->addTab(FTabGroepen, S("Adm. groepen"));

    FTabVerslag = new QWidget(FTabs);
    auto* verslag = new QVBoxLayout(FTabVerslag);
    FGRVakken = Schermdelen::Grid(FTabVerslag, "GRVakken", FDSVakken);
    // Names sort as the pupil lists sort them.
    FGRVakken->OnGetSortField = [](QString& veld) {
        // The field name is passed by reference: LL_NAAM goes out as LL_NAAMSORT, while a field
        // such as OV_OMSCHRIJVING stays as it came in.
        if (veld.compare(S("LL_NAAM"), Qt::CaseInsensitive) == 0)
            veld = S("LL_NAAMSORT");
        else if (veld.compare(S("LL_VOORNAAM"), Qt::CaseInsensitive) == 0)
            veld = S("LL_VOORNAAMSORT");
    };
    verslag->addWidget(FGRVakken);
    FTabs->addTab(FTabVerslag, S("Proces-verbaal"));
    // These pages appear once their step has produced rows. indexOf finds a page only after
    // addTab, so the order matters.
    FTabs->setTabVisible(FTabs->indexOf(FTabGroepen), false);
    FTabs->setTabVisible(FTabs->indexOf(FTabVerslag), false);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(keuze);
    layout->addWidget(bar);
    layout->addWidget(FTabs, 1);
    UpdateActies();
}

void TDKOPVForm::InitDataModule()
{
    FDomeinen->Open();
    FGraden->Open();
    FSchooljaren->Open();
    // AfterOpen already sets the work year; this covers a lookup that still has no year, shown by
    // a negative ID, and leaves a chosen year alone.
    if (FSchooljaren->Active() && FLESchooljaar->GetLookupID() < 0)
        FLESchooljaar->SetLookupID(Adminprefs::WerkJaarID());
}

// The institution comes from the master's data. Its source chain must contain SC_ID; a master
// without it is treated like no master at all.
void TDKOPVForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    if (master && TQumoDBForm::FindDataSourceInChain(master, S("SC_ID"))) {
        Adminprefs::InitInstellingLookup(FLESelectIS, master);
    } else {
        // Without a master there is no institution to choose.
        FLESelectIS->SetLookupDataSet(nullptr, S("SC_ID"), S("IS_NAAMGEBRUIKER"));
        FLESelectIS->SetLookupID(-1);
    }
}

// Translates the chosen SC_ID into the institution's IS_ID and flags, then narrows the domains by
// those flags. With nothing chosen, FISID is -1 and the flags are 0.
void TDKOPVForm::InstellingGewijzigd()
{
    FSCID = FLESelectIS->GetLookupID();
    FISID = -1;
    FISFlags = 0;
    // The lookup may have no data set, as after DoSetMasterBrowser without a master, so the
    // pointer is tested before use. A row without IS_ID also gives -1, and empty flags convert to
    // 0.
    if (TDataSet* lijst = FLESelectIS->LookupDataSet(); lijst && lijst->Active() && FSCID >= 0) {
        const QVariant is = lijst->Lookup(S("SC_ID"), FSCID, S("IS_ID"));
        const QVariant flags = lijst->Lookup(S("SC_ID"), FSCID, S("IS_FLAGS"));
        FISID = is.isNull() ? -1 : is.toLongLong();
        FISFlags = flags.toInt();
    }
    if (!FDomeinen->Active())
        FDomeinen->Open();
    const QString filter = Dkocriteriaregels::DomeinFilter(FISFlags);
    // An institution without domain bits has an empty filter: every domain.
    FDomeinen->SetFiltered(false);
    FDomeinen->SetFilter(filter);
    FDomeinen->SetFiltered(!filter.isEmpty());
    UpdateActies();
}

// Takes the first and last day of the chosen year, which Voorbereiden puts in the job data.
// Without a year both dates are invalid and the grades are left unfiltered.
void TDKOPVForm::SchooljaarGewijzigd()
{
    FBegindatum = QDate();
    FEinddatum = QDate();
    const qint64 id = FLESchooljaar->GetLookupID();
    if (id >= 0 && FSchooljaren->Active()) {
        FBegindatum = FSchooljaren->Lookup(S("SJ_ID"), id, S("SJ_GELDIGVAN")).toDate();
        FEinddatum = FSchooljaren->Lookup(S("SJ_ID"), id, S("SJ_GELDIGTOT")).toDate();
    }
    // The grades valid on the first day of the year.
    FGraden->Close();
    FGraden->Open();
    // The filter is off while its text changes, and goes on again for a valid start date.
    FGraden->SetFiltered(false);
    if (FBegindatum.isValid()) {
        FGraden->SetFilter(Dkocriteriaregels::GeldigOpFilter(FBegindatum));
        FGraden->SetFiltered(true);
    } else {
        FGraden->SetFilter(QString());
    }
    UpdateActies();
}

// Collects the P_ID of the ticked rows by walking the list. Rows 3, 5 and 8 with a plus on 3 and 8
// give 3 and 8. A closed list gives an empty result.
QList<qint64> TDKOPVForm::Aangevinkt(TQumoClientDataSet* lijst) const
{
    QList<qint64> ids;
    if (!lijst->Active())
        return ids;
    // The walk moves the cursor, so the current row is remembered and found again afterwards; -1
    // stands for an empty list, which has no value to read.
    const qint64 huidig = lijst->IsEmpty() ? -1 : lijst->FieldByName(S("P_ID"))->AsLargeInt();
    // Keeps the grid from following the walk; EnableControls comes after the cursor is back in
    // place.
    lijst->DisableControls();
    for (lijst->First(); !lijst->Eof(); lijst->Next())
        if (lijst->FieldByName(S(cTick))->AsString() == S("+"))
            ids << lijst->FieldByName(S("P_ID"))->AsLargeInt();
    if (huidig >= 0)
        lijst->LocateID(huidig);
    lijst->EnableControls();
    return ids;
}

// Works out the enabled state of the actions afresh from the data sets and lookups, so it can be
// called after any change.
void TDKOPVForm::UpdateActies()
{
    // Guards against a call that comes before the constructor has made the actions.
    if (!FAVoorbereiden)
        return;
    const bool groepen = FAdmGroep->Active();
    const bool rijen = FVakken->Active() && !FVakken->IsEmpty();
    // Preparing needs a closed group list, an institution, a year and at least one tick on both
    // sides: two domains with no grade keep it disabled.
    FAVoorbereiden->setEnabled(!groepen && FLESelectIS->GetLookupID() >= 0 && FLESchooljaar->GetLookupID() >= 0 &&
                               FDomeinen->Active() && FGraden->Active() && FDomeinen->GetCheckedCount() > 0 &&
                               FGraden->GetCheckedCount() > 0);
    FAUitvoeren->setEnabled(groepen && !FAdmGroep->IsEmpty());
    FAAfdrukken->setEnabled(rijen);
    FALeegmaken->setEnabled(groepen);
    FAAllesSelecteren->setEnabled(groepen && !FAdmGroep->IsEmpty());
    FANietsSelecteren->setEnabled(groepen && !FAdmGroep->IsEmpty());
}

// Locks the criteria while a job is in progress, as FJobData was built from them. The two check
// boxes are not in the job data but are read at print time, so they too have to be set before
// Voorbereiden.
void TDKOPVForm::Vergrendel(bool vergrendeld)
{
    for (QWidget* w : {static_cast<QWidget*>(FLESelectIS), static_cast<QWidget*>(FLESchooljaar),
                       static_cast<QWidget*>(FGRDomeinen), static_cast<QWidget*>(FGRGraden),
                       static_cast<QWidget*>(FCBOnderscheiding), static_cast<QWidget*>(FCBLeerkrachten)})
        w->setEnabled(!vergrendeld);
}

// Freezes the criteria into FJobData, has the job list the groups and moves to the groups tab.
// Uitvoeren and Leegmaken later pass the same FJobData, so it must not be rebuilt in between.
void TDKOPVForm::Voorbereiden()
{
    TCursorGuard wacht;
    const QList<qint64> domeinen = Aangevinkt(FDomeinen);
    const QList<qint64> graden = Aangevinkt(FGraden);
    SLDomeinen.clear();
    SLGraden.clear();
    for (qint64 id : domeinen)
        SLDomeinen << QString::number(id);
    for (qint64 id : graden)
        SLGraden << QString::number(id);
    FJobData = CreateJobData(
        Dkocriteriaregels::PVJobData(FISID, FBegindatum, FEinddatum, domeinen, graden, FSCID));
    // A job number is fetched once and reused for later runs of this form; -1 means none has been
    // fetched yet.
    if (FJobID == -1)
        FJobID = GetJobID();
    PrepareJob(cJobProcesVerbaal, FJobID, FJobData);
    // The groups are read by job number, so PrepareJob has to come first.
    FAdmGroep->RefreshParam(S("J_JOBID"), FJobID);
    FAdmGroep->First();
    if (FAdmGroep->IsEmpty()) {
        // With the list closed again and nothing locked, the form is still at its first step and
        // the user can change the ticks.
        FAdmGroep->Close();
        Qumodlg::ShowMessage(S("Geen administratieve groepen gevonden"));
        UpdateActies();
        return;
    }
    Vergrendel(true);
    Basescreens::SwitchAction(FBActie, FAUitvoeren);
    FTabs->setTabVisible(FTabs->indexOf(FTabGroepen), true);
    FTabs->setCurrentWidget(FTabGroepen);
    UpdateActies();
}

// Runs the second half of the job on the ticked groups. The ticks must be sent before ExecuteJob,
// and the result is read after it, by the same job number.
void TDKOPVForm::Uitvoeren()
{
    TCursorGuard wacht;
    // A tick in a row that is still being edited must be posted, or ApplyUpdates would miss it.
    if (FAdmGroep->State() != dsBrowse)
        FAdmGroep->Post();
    FAdmGroep->ApplyUpdates(0);
    ExecuteJob(cJobProcesVerbaal, FJobID, FJobData);
    FVakken->RefreshParam(S("J_JOBID"), FJobID);
    FVakken->First();
    // No pupils: the button keeps Uitvoeren and the groups stay open, so the ticks can be changed
    // and the job run again.
    if (FVakken->IsEmpty()) {
        Qumodlg::ShowMessage(S("Geen leerlingen gevonden"));
        UpdateActies();
        return;
    }
    Basescreens::SwitchAction(FBActie, FAAfdrukken);
    FTabs->setTabVisible(FTabs->indexOf(FTabVerslag), true);
    FTabs->setCurrentWidget(FTabVerslag);
    UpdateActies();
}

void TDKOPVForm::Afdrukken()
{
    Print(S(cRapport));
}

// Ends the run and returns to the criteria. FJobID is kept, so the next Voorbereiden uses the same
// number again.
void TDKOPVForm::Leegmaken()
{
    FVakken->Close();
    FAdmGroep->Close();
    if (FJobID != -1)
        CleanJob(cJobProcesVerbaal, FJobID, FJobData);
    Vergrendel(false);
    FTabs->setTabVisible(FTabs->indexOf(FTabGroepen), false);
    FTabs->setTabVisible(FTabs->indexOf(FTabVerslag), false);
    for (TQumoClientDataSet* lijst : {FDomeinen, FGraden})
        if (lijst->Active()) {
            // Once the ticks are cleared, Voorbereiden stays disabled until new ones are set.
            lijst->SetSelectedField(S(cTick), false);
            lijst->First();
        }
    FTabs->setCurrentWidget(FTabVoorkeuren);
    Basescreens::SwitchAction(FBActie, FAVoorbereiden);
    UpdateActies();
}

void TDKOPVForm::AllesSelecteren(bool selecteren)
{
    if (FAdmGroep->Active())
        FAdmGroep->SetSelectedField(S("J_BOOLEAN1"), selecteren);
}

// Hands the report its parameters as name=value texts, for example J_JOBID=17. The form adds its
// own first and then lets the base class work on the list.
void TDKOPVForm::DoOnGetPrintParams(QStringList& params)
{
    params << S("IS_ID=%1").arg(FISID) << S("SC_ID=%1").arg(FSCID)
           << S("SJ_ID=%1").arg(FLESchooljaar->GetLookupID()) << S("J_JOBID=%1").arg(FJobID)
           << S("Onderscheiding=%1").arg(Dkocriteriaregels::BooleanTekst(FCBOnderscheiding->isChecked()))
           << S("Leerkracht=%1").arg(Dkocriteriaregels::BooleanTekst(FCBLeerkrachten->isChecked()));
    TQumoDBForm::DoOnGetPrintParams(params);
}

TDataSet* TDKOPVForm::ListReportDataSet(const QString& reportName)
{
    Q_UNUSED(reportName);
    return FVakken;
}
