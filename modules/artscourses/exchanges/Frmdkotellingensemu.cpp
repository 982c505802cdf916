/*
 * Runs one counting job for a governing body, a school year and optionally one institution, and
 * shows the resulting rows on three tabs. The tabs share a single dataset: changing tab changes
 * its filter and its visible columns, not the data. One button alternates between running and
 * clearing, so the rows under the reused job id are cleaned before the next run. The data the job
 * was started with is kept, because cleaning passes it along again.
 */
#include "Frmdkotellingensemu.h"

#include "Schermdelen.h"
#include "Adminprefs.h"
#include "Dkodocumentregels.h"
#include "Pickerbasis.h"
#include "Newparts.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumostatus.h"

#include <QAction>
#include <QDateTime>
#include <QGridLayout>
#include <QLabel>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr auto cTellingProvider = "DSPDKOTellingSEMU";
constexpr auto cMachtProvider = "DSPSelectIM";
constexpr auto cInstellingProvider = "DSPBrowseDKOInstelling";
constexpr auto cSchooljaarProvider = "DSPSelectSJ";
constexpr auto cVestigingProvider = "DSPSelectVP";

// The count columns and their captions, the same on the three pages.
constexpr std::pair<const char*, const char*> cTellers[] = {
    {"J_INTEGER3", "Regelmatig volledig tarief"},
    {"J_INTEGER4", "Regelmatig verminderd tarief"},
    {"J_INTEGER5", "L1 jongeren volledig tarief"},
    {"J_INTEGER6", "L1 jongeren verminderd tarief"},
    {"J_INTEGER7", "Muziekgeschiedenis volledig tarief"},
    {"J_INTEGER8", "Muziekgeschiedenis verminderd tarief"},
    {"J_INTEGER9", "Muziektheorie volledig tarief"},
    {"J_INTEGER10", "Muziektheorie verminderd tarief"},
    {"J_INTEGER11", "Optie AMT volledig tarief"},
    {"J_INTEGER12", "Optie AMT verminderd tarief"},
    {"J_INTEGER13", "Optie AMC volledig tarief"},
    {"J_INTEGER14", "Optie AMC verminderd tarief"},
    {"J_INTEGER15", "Muziektheorie Jazz en LM volledig tarief"},
    {"J_INTEGER16", "Muziektheorie Jazz en LM verminderd tarief"},
    {"J_INTEGER17", "Vrije lln muziek"},
};

} // namespace

// The datasets are made first because the pickers and lookup fields refer to them. They stay
// closed here: their handlers use controls that are created further down, and InitDataModule opens
// the lists.
TDKOTellingenSEMUForm::TDKOTellingenSEMUForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("DKO Tellingen SEMU"));
    SetTabCaption(S("Tellingen SEMU"));
    SetGroup(S("DKO Structuur"));
    SetShippedReportFolder(S(":/artscourses/exchanges/reports"));
    AddReportDef(S("Contractuele aangifte"), S("DKOSEMU.arf"), true);

    FMachten = Basescreens::NewReadOnlyDataSet(*this, S(cMachtProvider), S("CDSSelectIM"));
    FMachten->Sort(S("IM_CODE;IM_NAAMGEBRUIKER"));
    FInstellingen = Basescreens::NewReadOnlyDataSet(*this, S(cInstellingProvider), S("CDSSelectIS"));
    FInstellingen->Sort(S("IS_CODE;IS_NAAMGEBRUIKER"));
    FSchooljaren = Basescreens::NewReadOnlyDataSet(*this, S(cSchooljaarProvider), S("CDSSelectSJ"));
    // Selects the working year as soon as the list is open, when Locate has rows to search.
    FSchooljaren->AfterOpen = [this](TDataSet&) { ZetSchooljaar(); };
    FVestigingen = Basescreens::NewReadOnlyDataSet(*this, S(cVestigingProvider), S("CDSSelectVP"));

    FTelling = Basescreens::NewReadOnlyDataSet(*this, S(cTellingProvider), S("CDSTellingSEMU"));
    FTelling->AfterOpen = [this](TDataSet& dataSet) {
        // The two name fields are added to the shared captions in a local list. FindField is used
        // so that a column absent from the dataset is skipped.
        QList<std::pair<const char*, const char*>> labels(std::begin(cTellers), std::end(cTellers));
        labels << std::pair<const char*, const char*>{"J_INSTELLING", "Instelling"}
               << std::pair<const char*, const char*>{"J_VESTIGING", "Vestiging"};
        for (const auto& [veld, caption] : labels)
            if (TField* field = dataSet.FindField(S(veld)))
                field->SetDisplayLabel(S(caption));
        dataSet.HideFields({"J_ID", "J_JOBID", "J_JOBTYPE", "J_TYPERECORD", "J_INTEGER1", "J_INTEGER2"});
        ZetTabs();
    };
    FTelling->AfterClose = [this](TDataSet&) { SetControlsEnabled(); };
    // The institution and location names beside the counts.
    FTelling->AddLookupField(S("J_INSTELLING"), TFieldType::ftString, 60, S("J_INTEGER1"), FInstellingen, S("IS_ID"),
                             S("IS_NAAMGEBRUIKER"));
    // Both names are found through the ids in J_INTEGER1 and J_INTEGER2, which AfterOpen hides.
    // FInstellingen therefore has two roles, list of the picker and source of names, and its
    // filter touches both.
    FTelling->AddLookupField(S("J_VESTIGING"), TFieldType::ftString, 60, S("J_INTEGER2"), FVestigingen, S("VP_ID"), S("VP_NAAM"));
    FDSTelling = CreateDataSource(FTelling);
    SetMainDataSource(FDSTelling);

    auto* keuze = Named<QWidget>(S("PTop"), this);
    FLEMacht = Schermdelen::Keuze(keuze, "LEInrichtendeMacht", FMachten, "IM_ID", "IM_NAAMGEBRUIKER");
    FLEMacht->SetSearchTitle(S("Inrichtende macht"));
    FLEMacht->OnChange = [this] { MachtChange(); };
    FLEInstelling = Schermdelen::Keuze(keuze, "LEInstelling", FInstellingen, "IS_ID", "IS_NAAMGEBRUIKER");
    FLEInstelling->SetSearchTitle(S("Instelling"));
    FLEInstelling->OnChange = [this] { ZetTabs(); };
    // Opened by MachtChange once a governing body is chosen, when the list can be narrowed to it.
    FLEInstelling->setEnabled(false);
    FLESchooljaar = Schermdelen::Keuze(keuze, "LESchooljaar", FSchooljaren, "SJ_ID", "SJ_CODE");
    FLESchooljaar->SetSearchTitle(S("Schooljaar"));
    FLESchooljaar->OnChange = [this] { SetControlsEnabled(); };

    FAExecute = Basescreens::NewAction(this, S("&Uitvoeren"), S("AExecute"), [this] { Uitvoeren(); });
    FAClear = Basescreens::NewAction(this, S("&Leegmaken"), S("AClear"), [this] { Leegmaken(); });
    FBExecute = Basescreens::ActionButton(this, FAExecute, S("BExecute"));

    auto* grid = new QGridLayout(keuze);
    grid->addWidget(new QLabel(S("Inrichtende &macht"), keuze), 0, 0);
    grid->addWidget(FLEMacht, 0, 1);
    grid->addWidget(new QLabel(S("&Instelling"), keuze), 1, 0);
    grid->addWidget(FLEInstelling, 1, 1);
    grid->addWidget(new QLabel(S("&Schooljaar"), keuze), 2, 0);
    grid->addWidget(FLESchooljaar, 2, 1);
    grid->addWidget(FBExecute, 0, 2);
    grid->setColumnStretch(3, 1);

    FPagina = Named<QTabWidget>(S("PCTellingSEMU"), this);
    const char* paginas[3][2] = {{"TSInrichtendeMacht", "Inrichtende macht"},
                                 {"TSInstelling", "Instelling"},
                                 {"TSVestigingen", "Vestigingen"}};
    for (int i = 0; i < 3; ++i) {
        auto* pagina = Named<QWidget>(S(paginas[i][0]), FPagina);
        // The grid is named after its page with the first two letters replaced: "TSInstelling"
        // gives "GRInstelling".
        FGrids[i] = Named<TQumoDBgrid>(S("GR%1").arg(S(paginas[i][0]).mid(2)), pagina);
        // One data source for the three grids, so a filter or a hidden field applies to all of
        // them at once.
        FGrids[i]->SetDataSource(FDSTelling);
        auto* layout = new QVBoxLayout(pagina);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(FGrids[i]);
        FPagina->addTab(pagina, S(paginas[i][1]));
    }
    FTSInrichtendeMacht = FPagina->widget(0);
    // The institution (and location) stay in sight at the left, in grey.
    FGrids[1]->SetFrozenColumns(1);
    // Counts columns from the left, so it relies on Uitvoeren moving J_INSTELLING to 0 and
    // J_VESTIGING to 1.
    FGrids[2]->SetFrozenColumns(2);
    for (TQumoDBgrid* grid : {FGrids[1], FGrids[2]})
        for (const char* veld : {"J_INSTELLING", "J_VESTIGING"})
            grid->SetColumnColor(S(veld), Qt::lightGray);
    // Connected after the pages are added, so the first page becoming current does not call
    // ZetFilter during construction.
    connect(FPagina, &QTabWidget::currentChanged, this, [this](int) { RunUserAction([this] { ZetFilter(); }); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(keuze);
    layout->addWidget(FPagina, 1);
    resize(1100, 600);
    SetControlsEnabled();
}

// The name lists have to be open before a count is shown, since the lookup fields read from them.
void TDKOTellingenSEMUForm::InitDataModule()
{
    TQumoDBForm::InitDataModule();
    FMachten->Open();
    FInstellingen->Open();
    FVestigingen->Open();
    FSchooljaren->Open();
    SetControlsEnabled();
}

void TDKOTellingenSEMUForm::ZetSchooljaar()
{
    const int werkjaar = Adminprefs::WerkJaarID();
    // A working year missing from the list leaves the picker at -1, which disables the run.
    FLESchooljaar->SetLookupID(FSchooljaren->Locate(S("SJ_ID"), werkjaar) ? werkjaar : -1);
}

// Narrows the institutions to those of the chosen body: id 42 gives the filter
// "SC_INRICHTENDEMACHT_FK=42". Without a body the filter is removed and the institution picker is
// disabled, which PrepareJobData takes as no institution.
void TDKOTellingenSEMUForm::MachtChange()
{
    const qint64 macht = FLEMacht->GetLookupID();
    const bool gekozen = macht > 0;
    FLEInstelling->setEnabled(gekozen);
    if (gekozen) {
        FInstellingen->SetFilter(S("SC_INRICHTENDEMACHT_FK=%1").arg(macht));
        FInstellingen->SetFiltered(true);
    } else {
        FInstellingen->SetFiltered(false);
        FInstellingen->SetFilter(QString());
    }
    SetControlsEnabled();
}

bool TDKOTellingenSEMUForm::MachtPagina() const
{
    return FPagina->isTabVisible(0);
}

// The page of the governing body is only there while no institution is chosen. It is hidden, not
// removed, so the page indexes 0, 1 and 2 used elsewhere keep their meaning.
void TDKOTellingenSEMUForm::ZetTabs()
{
    const bool geen = FLEInstelling->GetLookupID() <= 0;
    FPagina->setTabVisible(0, geen);
    // Leaves the hidden page for the institution page; a change of page also brings in the filter
    // of the new one.
    if (!geen && FPagina->currentIndex() == 0)
        FPagina->setCurrentIndex(1);
    ZetKolommen();
}

// The three pages show one dataset: the names beside the counts follow the
// page shown. The body's page has only counts; the institution stays in
// sight only while every institution of the body counts.
void TDKOTellingenSEMUForm::ZetKolommen()
{
    if (!FTelling->Active())
        return;
    const int pagina = FPagina->currentIndex();
    const bool geen = FLEInstelling->GetLookupID() <= 0;
    // With no institution chosen, page 1 shows the institution and page 2 shows both names. With
    // one chosen, page 1 shows neither and page 2 only the location.
    FTelling->FieldByName(S("J_INSTELLING"))->SetVisible(pagina != 0 && geen);
    FTelling->FieldByName(S("J_VESTIGING"))->SetVisible(pagina == 2);
}

// Selects the rows belonging to the current page by its index, then adapts the columns. It does
// nothing before a run, so Uitvoeren calls it once the dataset is open.
void TDKOTellingenSEMUForm::ZetFilter()
{
    if (!FTelling->Active())
        return;
    FTelling->SetFilter(Dkodocumentregels::SEMUFilter(FPagina->currentIndex()));
    FTelling->SetFiltered(true);
    ZetKolommen();
}

// Fills FJobData by position: body, institution or -1, and the reference date at midnight derived
// from the year's code. The result is kept as a field because CleanThisJob needs it after the
// pickers may have changed.
void TDKOTellingenSEMUForm::PrepareJobData()
{
    QString code;
    if (FSchooljaren->Active() && FLESchooljaar->GetLookupID() > 0)
        code = FSchooljaren->Lookup(S("SJ_ID"), FLESchooljaar->GetLookupID(), S("SJ_CODE")).toString();
    const qint64 instelling = FLEInstelling->GetLookupID();
    // A disabled picker counts as no choice even when it still holds an id.
    FJobData = {int(FLEMacht->GetLookupID()), instelling > 0 && FLEInstelling->isEnabled() ? int(instelling) : -1,
                QDateTime(Dkodocumentregels::SEMUPeildatum(code), QTime(0, 0))};
}

// Runs the job, reopens the dataset on its id and arranges the columns. On an exception the button
// is not switched and the cursor is restored before the error goes on.
void TDKOTellingenSEMUForm::Uitvoeren()
{
    if (FLEMacht->GetLookupID() <= 0 || FLESchooljaar->GetLookupID() <= 0)
        return;
    Qumostatus::PushCursor();
    try {
        PrepareJobData();
        // The id is asked for once and kept for the life of the form.
        if (FJobID == -1)
            FJobID = GetJobID();
        ExecuteJob(JobTellingSEMU, FJobID, CreateJobData(FJobData));
        FTelling->RefreshParam(S("jobid"), FJobID);
        FGrids[1]->MoveColumn(S("J_INSTELLING"), 0);
        // The institution goes first and the location second, matching the two frozen columns of
        // this grid.
        FGrids[2]->MoveColumn(S("J_INSTELLING"), 0);
        FGrids[2]->MoveColumn(S("J_VESTIGING"), 1);
        ZetFilter();
        // Comes last in the block, so clearing is offered only after every step has succeeded.
        Basescreens::SwitchAction(FBExecute, FAClear);
    } catch (...) {
        Qumostatus::PopCursor();
        throw;
    }
    Qumostatus::PopCursor();
    SetControlsEnabled();
}

void TDKOTellingenSEMUForm::CleanThisJob()
{
    if (FJobID != -1)
        CleanJob(JobTellingSEMU, FJobID, CreateJobData(FJobData));
}

// Returns to the starting state, with the working year chosen again. The dataset is closed before
// its rows are cleaned; cleaning uses FJobData, so resetting the pickers first does not affect it.
void TDKOTellingenSEMUForm::Leegmaken()
{
    FLEMacht->SetLookupID(-1);
    FLEInstelling->SetLookupID(-1);
    ZetSchooljaar();
    FTelling->Close();
    FInstellingen->SetFiltered(false);
    FInstellingen->SetFilter(QString());
    CleanThisJob();
    Basescreens::SwitchAction(FBExecute, FAExecute);
    FPagina->setCurrentIndex(0);
    SetControlsEnabled();
}

void TDKOTellingenSEMUForm::SetControlsEnabled()
{
    // The handlers set in the constructor can call this before the actions exist.
    if (FAExecute == nullptr)
        return;
    FAExecute->setEnabled(FLEMacht->GetLookupID() > 0 && FLESchooljaar->GetLookupID() > 0);
    // Follows the dataset, so Uitvoeren and AfterClose both have to call this method after its
    // state changes.
    FAClear->setEnabled(FTelling->Active());
}

void TDKOTellingenSEMUForm::DoOnGetPrintParams(QStringList& params)
{
    // The school year after the chosen one by its code: the ids need not
    // follow each other.
    QString volgend;
    if (FSchooljaren->Active() && FLESchooljaar->GetLookupID() > 0) {
        const QString code = FSchooljaren->Lookup(S("SJ_ID"), FLESchooljaar->GetLookupID(), S("SJ_CODE")).toString();
        const QVariant id = FSchooljaren->Lookup(S("SJ_CODE"), Dkodocumentregels::VolgendSchooljaarCode(code), S("SJ_ID"));
        // If the chosen year has id 7 and the following one id 12, the report gets SJ_ID=12; when
        // the list has no following year it gets -1. With no year chosen the value stays empty.
        volgend = id.isValid() && !id.isNull() ? id.toString() : S("-1");
    }
    params << S("J_JOBID=%1").arg(FJobID) << S("IM_ID=%1").arg(FLEMacht->GetLookupID())
           << S("SJ_ID=%1").arg(volgend);
    TQumoDBForm::DoOnGetPrintParams(params);
}

bool TDKOTellingenSEMUForm::CanClose()
{
    if (!TQumoDBForm::CanClose())
        return false;
    // Cleans only after the base class has agreed to close, and does nothing when no job was run.
    RunUserAction([this] { CleanThisJob(); });
    return true;
}
