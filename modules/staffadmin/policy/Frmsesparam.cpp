/*
 * Shows, for one institution on one date, summary counts and the pupils behind them, for either
 * primary or secondary education. One class serves both levels: a flag set at construction picks
 * the texts, reports, visible tabs and summary rows. Two actions lead to the same Fetch, which
 * runs the job and opens both datasets; Bereken prepares the job first, whereas Ophalen has Fetch
 * clean the old rows. The nine tab pages share one pupil dataset, and changing tabs only moves its
 * filter to another record type. A change of institution or date closes the rows, so they never
 * stand beside a choice they were not fetched for.
 */
#include "policy/Frmsesparam.h"

#include "Adminprefs.h"
#include "Pickerbasis.h"
#include "Schermdelen.h"
#include "Screenrights.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Datetime.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QAction>
#include <QDateTime>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSplitter>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

using Frmsesparam::JobSESParameters;

// Summary rows of secondary education; the primary screen shows the others.
constexpr int cSecundairTotaal = 13;
// The first tab of secondary education.
constexpr int cEersteSecTab = 6;

// The position in this array carries meaning: it is the tab index, it gives the record type
// through TypeRecordOfTab, and cEersteSecTab marks where secondary begins. Moving or inserting a
// title shifts all three.
const char* const cTabs[] = {"Kleuter niv moeder", "Kleuter nt Ned.",     "Kleuter schooltoelage",
                             "Lager niv moeder",   "Lager nt Ned.",       "Lager schooltoelage",
                             "Sec niv moeder",     "Sec nt Ned.",         "Sec schooltoelage"};
constexpr int cTabCount = int(std::size(cTabs));

} // namespace

namespace Frmsesparam {

// Maps a tab to the record type of its pupils: tab 0 gives 4, tab 6 gives 10 and tab 8 gives 12.
// Positions outside the array, such as the -1 of a tab widget without a current page, give 0.
int TypeRecordOfTab(int position)
{
    return position >= 0 && position < cTabCount ? 4 + position : 0;
}

} // namespace Frmsesparam

TBeleidsInformatieBOSESparamForm::TBeleidsInformatieBOSESparamForm(QWidget* parent)
    : TBeleidsInformatieBOSESparamForm(false, parent)
{
}

// The flag is set in the initialiser list because Build reads it from its first line on; the level
// can't be changed afterwards.
TBeleidsInformatieBOSESparamForm::TBeleidsInformatieBOSESparamForm(bool secundair, QWidget* parent)
    : TQumoDBForm(parent), FSecundair(secundair)
{
    Build();
}

// Creates the datasets first, then the selection row, then the grids and tabs, as the later parts
// bind to the earlier ones.
void TBeleidsInformatieBOSESparamForm::Build()
{
    if (FSecundair) {
        SetCaption(S("PS Beleidsinformatie secundair onderwijs SES parameters"));
        SetTabCaption(S("Secundair onderwijs leerlingaantallen SES parameters"));
        SetDefaultBrowserForm(S("TPSBrowseInstellingenSecForm"));
    } else {
        SetCaption(S("PS Beleidsinformatie basisonderwijs SES parameters"));
        SetTabCaption(S("Basisonderwijs leerlingaantallen SES parameters"));
        SetDefaultBrowserForm(S("TPSBrowseInstellingenBasisForm"));
    }
    SetGroup(S("Personeel"));

    FSES = CreateClientDataSet(S("DSPPSSelectBeleidsInfoBOSESparam"), S("CDSLLSES"));
    FSES->SetReadOnly(true);
    FSES->AfterOpen = [](TDataSet& ds) {
        ds.SetDisplayLabels({{"RecordHoofding", " "},
                             {"AANTALOPLMOEDERLAAG", "Opleidingsniveau moeder laag"},
                             {"AANTALNIETNEDERLANDS", "Gezinstaal niet Nederlands"},
                             {"AANTALSCHOOLTOELAGE", "Schooltoelage ontvangen"}});
        // The record type is hidden from view but remains the field that Fetch filters on.
        ds.HideFields({"J_ID", "J_JOBID", "J_JOBTYPE", "J_TYPERECORD", "AANTALTOTAAL"});
    };
    FDetail = CreateClientDataSet(S("DSPPSSelectBeleidsInfoBOSESLL"), S("CDSSelectLLSESDetail"));
    FDetail->SetReadOnly(true);
    FDetail->AfterOpen = [](TDataSet& ds) {
        ds.SetDisplayLabels({{"LL_NAAM", "NAAM"}, {"LL_VOORNAAM", "VOORNAAM"}, {"KL_CODE", "Klascode"},
                             {"KG_CODE", "Klasgroepcode"}});
        ds.HideFields({"J_ID", "J_JOBID", "J_JOBTYPE", "J_TYPERECORD", "LL_ID"});
    };
    FInstellingen = CreateClientDataSet(S("DSPSelectIS"), S("CDSSelectIS"));
    FInstellingen->SetReadOnly(true);
    FInstellingen->AfterOpen = [](TDataSet& ds) {
        ds.SetDisplayLabels({{"IS_CODE", "Code"}, {"IS_NAAMGEBRUIKER", "Gebruikersnaam"}});
    };
    TDataSource* dsSES = CreateDataSource(FSES);
    TDataSource* dsDetail = CreateDataSource(FDetail);
    SetMainDataSource(dsSES);
    Screenrights::NoRecordChanges(*this);

    auto* selectie = Named<QWidget>(S("PSelectie"), this);
    auto* form = new QFormLayout(selectie);
    // The key here is IS_ID, the same one that goes to the job and to the reports.
    FLEInstelling = Schermdelen::Keuze(selectie, "LEInstelling", FInstellingen, "IS_ID", "IS_CODE");
    auto* naam = Named<QLabel>(S("LInstellingNaam"), selectie);
    FLEInstelling->OnChange = [this, naam] {
        RunUserAction([this, naam] {
            TDataSet* list = FLEInstelling->LookupDataSet();
            const qint64 id = FLEInstelling->GetLookupID();
            naam->setText(list && list->Active() && id > 0 && list->FindField(S("IS_NAAMGEBRUIKER"))
                              ? list->Lookup(S("IS_ID"), id, S("IS_NAAMGEBRUIKER")).toString()
                              : QString());
            // The rows go before the actions are set, so a new institution never shows the
            // previous one's counts.
            CloseRows();
            UpdateActions();
        });
    };
    auto* instRow = new QHBoxLayout;
    instRow->addWidget(FLEInstelling);
    instRow->addWidget(naam, 1);
    form->addRow(S("&Instelling : "), instRow);
    FDatum = Named<TQumoDBDateEdit>(S("EDDatum"), selectie);
    // Today's date is filled in before the handler is connected, so this first value does not
    // count as a change by the user.
    FDatum->SetDate(QDate::currentDate());
    // Reacts to each change of the text, also halfway through typing. The rows then close at once,
    // and the actions stay disabled until the text forms a valid date.
    QObject::connect(FDatum, &QLineEdit::textChanged, this, [this] {
        RunUserAction([this] {
            CloseRows();
            UpdateActions();
        });
    });
    form->addRow(S("&Situatie op : "), FDatum);
    FABereken = Basescreens::NewAction(this, S("&Bereken"), S("ABereken"), [this] { Bereken(); });
    FAOphalen = Basescreens::NewAction(this, S("&Ophalen"), S("AOphalen"), [this] { Ophalen(); });
    auto* knoppen = new QHBoxLayout;
    knoppen->addWidget(Basescreens::ActionButton(this, FABereken, S("BBereken")));
    knoppen->addWidget(Basescreens::ActionButton(this, FAOphalen, S("BOphalen")));
    knoppen->addStretch(1);
    form->addRow(QString(), knoppen);

    auto* split = new QSplitter(Qt::Vertical, this);
    auto* gridSES = Schermdelen::Grid(split, "GRSES", dsSES);
    FTabs = Named<QTabWidget>(S("PCLeerlingen"), split);
    // All nine pages are made on both screens and the other level's are only hidden, which keeps
    // the tab index equal to the position in cTabs. The number in each grid's name is what Fetch
    // uses to find it again.
    for (int i = 0; i < cTabCount; ++i) {
        auto* page = Named<QWidget>(S("TS%1").arg(i), FTabs);
        auto* pageLayout = new QVBoxLayout(page);
        auto* grid = Named<TQumoDBgrid>(S("GRLeerlingen%1").arg(i), page);
        grid->SetDataSource(dsDetail);
        pageLayout->addWidget(grid);
        FTabs->addTab(page, S(cTabs[i]));
        // Each screen shows the tabs of its own level.
        FTabs->setTabVisible(i, FSecundair ? i >= cEersteSecTab : i < cEersteSecTab);
    }
    // Connected after the pages are added, because adding the first page already changes the
    // current index.
    QObject::connect(FTabs, &QTabWidget::currentChanged, this, [this] { RunUserAction([this] { TabChanged(); }); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(selectie);
    layout->addWidget(split, 1);
    // The levels differ in their default report on lesson hours; the report per structure is the
    // same for both.
    if (FSecundair) {
        AddReportDef(S("Berekening lestijdenpakkket"), S("BeleidsondersteuningBerekenLestijdenSO.arf"), true);
        AddReportDef(S("SES-parameters per structuur"), S("LLKOverzichtSES.arf"));
    } else {
        AddReportDef(S("Berekening lestijdenpakket"), S("BeleidsondersteuningBerekenLestijden.arf"), true);
        AddReportDef(S("SES-parameters per structuur"), S("LLKOverzichtSES.arf"));
    }
    resize(900, 640);
    UpdateActions();
}

void TBeleidsInformatieBOSESparamForm::InitDataModule()
{
    if (!FInstellingen->Active())
        FInstellingen->Open();
}

void TBeleidsInformatieBOSESparamForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    Adminprefs::InitInstellingLookup(FLEInstelling, master);
}

// Both datasets read rows of the same job run, so they are closed together; one left open would
// show pupils that don't belong to the counts.
void TBeleidsInformatieBOSESparamForm::CloseRows()
{
    FSES->Close();
    FDetail->Close();
}

// Both actions need the same two things, an institution and a valid date, so they are enabled and
// disabled together.
void TBeleidsInformatieBOSESparamForm::UpdateActions()
{
    if (!FAOphalen)
        return;
    const bool ok = FLEInstelling->GetLookupID() > 0 && FDatum->Date().isValid();
    FAOphalen->setEnabled(ok);
    FABereken->setEnabled(ok);
}

// Runs the job afresh without a preparation step. The job id is taken at the first use of either
// action and then shared by both.
void TBeleidsInformatieBOSESparamForm::Ophalen()
{
    if (FLEInstelling->GetLookupID() <= 0 || !FDatum->Date().isValid())
        return;
    if (FSES->Active())
        CloseRows();
    if (FJobID == -1)
        FJobID = GetJobID();
    Fetch(true);
}

// Prepares the job before it is run. Cleaning has to come before PrepareJob, since afterwards it
// could remove what was prepared; a newly issued id has nothing to clean.
void TBeleidsInformatieBOSESparamForm::Bereken()
{
    if (FLEInstelling->GetLookupID() <= 0 || !FDatum->Date().isValid())
        return;
    if (FJobID == -1)
        FJobID = GetJobID();
    else
        CleanJob(JobSESParameters, FJobID, QVariant());
    if (FSES->Active())
        CloseRows();
    // Takes the same institution and date, at midnight, as the run in Fetch, so both steps concern
    // the same situation.
    PrepareJob(JobSESParameters, FJobID,
               CreateJobData({int(FLEInstelling->GetLookupID()), QDateTime(FDatum->Date(), QTime(0, 0))}));
    // Cleaning now could throw the fresh computation away: run it as it is.
    Fetch(false);
}

// Runs the job and shows its rows. The flag tells whether old rows must still be removed: Ophalen
// passes true, Bereken has already done it and passes false.
void TBeleidsInformatieBOSESparamForm::Fetch(bool clean)
{
    if (clean)
        CleanJob(JobSESParameters, FJobID, QVariant());
    ExecuteJob(JobSESParameters, FJobID,
               CreateJobData({int(FLEInstelling->GetLookupID()), QDateTime(FDatum->Date(), QTime(0, 0))}));
    // Both queries read the rows by job id and job number; the record type is left to the filters.
    for (TQumoClientDataSet* ds : {FSES, FDetail}) {
        ds->ParamByName(S("JobID"))->SetValue(FJobID);
        ds->ParamByName(S("JobType"))->SetValue(JobSESParameters);
    }
    FSES->Open();
    FSES->First();
    // The summary holds rows of both levels: secondary keeps only "(J_TYPERECORD=13)", primary
    // keeps all but that one.
    FSES->SetFilter(FSecundair ? S("(J_TYPERECORD=%1)").arg(cSecundairTotaal)
                               : S("(J_TYPERECORD<>%1)").arg(cSecundairTotaal));
    FSES->SetFiltered(true);
    FDetail->Open();
    if (TField* heading = FSES->FindField(S("RecordHoofding")))
        heading->SetDisplayPixels(180);
    // The heading first, the pupils by name.
    if (auto* grid = findChild<TQumoDBgrid*>(S("GRSES")))
        grid->SetColumnOrder({S("RecordHoofding"), S("AANTALOPLMOEDERLAAG"), S("AANTALNIETNEDERLANDS"),
                              S("AANTALSCHOOLTOELAGE")});
    // Covers the hidden pages too, which costs little and avoids a test for the level.
    for (int i = 0; i < cTabCount; ++i)
        if (auto* grid = findChild<TQumoDBgrid*>(S("GRLeerlingen%1").arg(i)))
            grid->SetColumnOrder({S("LL_NAAM"), S("LL_VOORNAAM"), S("KL_CODE"), S("KG_CODE")});
    // Setting the index that is already current raises no signal, so in that case the filter is
    // set directly; otherwise the pupils would keep the filter of the previous fetch, or none.
    if (FTabs->currentIndex() != 0)
        FTabs->setCurrentIndex(0); // refilters through the tab change
    else
        TabChanged();
    // Secondary ends on its own first tab, index 6, so the pupils shown are those of record type
    // 10.
    if (FSecundair)
        FTabs->setCurrentIndex(cEersteSecTab);
}

// Filters the pupils already fetched instead of querying again; tab 2 gives "J_TYPERECORD=6".
// While the dataset is closed nothing happens, and Fetch sets the filter after opening it.
void TBeleidsInformatieBOSESparamForm::TabChanged()
{
    if (!FDetail->Active())
        return;
    FDetail->SetFilter(S("J_TYPERECORD=%1").arg(Frmsesparam::TypeRecordOfTab(FTabs->currentIndex())));
    FDetail->SetFiltered(true);
}

// Hands the reports the job, the institution and the date as text. An invalid date gives an empty
// "Werkdatum=", and before the first fetch the job id is -1.
void TBeleidsInformatieBOSESparamForm::DoOnGetPrintParams(QStringList& params)
{
    const QDate datum = FDatum->Date();
    params << S("JobID=%1").arg(FJobID) << S("IS_ID=%1").arg(FLEInstelling->GetLookupID())
           << S("JobType=%1").arg(JobSESParameters)
           << S("Werkdatum=%1").arg(datum.isValid() ? Sysutils::DateToStr(Sysutils::QDateToDateTime(datum)) : QString());
    TQumoDBForm::DoOnGetPrintParams(params);
}

// Differs from the primary screen only in passing true; what follows from that is decided in the
// base class.
TBeleidsInformatieSOSESparamForm::TBeleidsInformatieSOSESparamForm(QWidget* parent)
    : TBeleidsInformatieBOSESparamForm(true, parent)
{
}
