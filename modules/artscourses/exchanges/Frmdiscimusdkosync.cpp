/*
 * Drives a fetch, tick and resend cycle over two client datasets, one per step, of which one at a
 * time sits behind the shared data source that the grid, details box and form links follow. A
 * fetch prepares the server job under this form's job number and then opens the active dataset on
 * that number. While rows are shown the choices are locked, so the rows, the stored ids and the
 * values sent with the job stay in agreement. Clearing closes the dataset, unlocks the choices and
 * cleans the job; a new institution or school year also leads there.
 */
#include "Frmdiscimusdkosync.h"

#include "Schermdelen.h"
#include "Adminprefs.h"
#include "Dlgdepartementcalls.h"
#include "Pickerbasis.h"
#include "Newparts.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Format.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbgrid.h"
#include "widgets/Dmqumo.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"

#include <QAction>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr auto cProviderGRP = "DSPDiscimusDKOSyncGRP";
constexpr auto cProviderINS = "DSPDiscimusDKOSyncINS";
constexpr auto cProviderSchooljaar = "DSPSelectSJ";
constexpr auto cProviderCalls = "DSPDiscimusDKOLL";
// Ticking is stored in this field of the row itself, which is why ticks reach the server through
// ApplyUpdates. It is also the single column left writable in the grid.
constexpr auto cTick = "J_BOOLEAN1";

} // namespace

// Datasets and the data source come before the widgets, because the grid and the form links are
// bound to the data source here. The school years are not opened until InitDataModule, when the
// lookup that AfterOpen fills already exists.
TDiscimusDKOSyncForm::TDiscimusDKOSyncForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("DKO Discimus synchronisatie"));
    SetTabCaption(S("Discimus DKO Synchronisatie"));
    SetGroup(S("DKO Leerlingen"));
    SetDefaultBrowserForm(S("TDKOBrowseInstellingenForm"));
    FWerkdatum = Adminprefs::WerkDatum();

    FCDSGRP = NewStepDataSet(cProviderGRP, "CDSDiscimusDKOSyncGRP", false);
    FCDSINS = NewStepDataSet(cProviderINS, "CDSDiscimusDKOSyncINS", true);
    // Matches the first radio button, which is checked below, so the form starts consistently on
    // step 1.
    FActiveCDS = FCDSGRP;
    FDSActive = CreateDataSource(FActiveCDS);
    SetMainDataSource(FDSActive);

    FCDSSchooljaar = CreateClientDataSet(S(cProviderSchooljaar), S("CDSSelectSchoolJaar"));
    // Only the school years of the new decree.
    FCDSSchooljaar->OnFilterRecord = [](TDataSet& dataSet, bool& accept) {
        // The comparison is strict: a year valid from 1 September 2018 is kept, one valid from 1
        // September 2017 is dropped.
        accept = dataSet.FieldByName(S("SJ_GELDIGVAN"))->AsDate() > QDate(2018, 8, 31);
    };
    FCDSSchooljaar->AfterOpen = [this](TDataSet& dataSet) {
        // The filter is switched on before the search, so that the working year is looked up among
        // the selectable years. When it is not found the lookup gets -1, and UpdateActions then
        // keeps fetching disabled.
        dataSet.SetFiltered(true);
        const int werkjaar = Adminprefs::WerkJaarID();
        FESchooljaar->SetLookupID(dataSet.Locate(S("SJ_ID"), werkjaar) ? werkjaar : -1);
        // Called directly so that FSJID is filled whether or not setting the lookup fires
        // OnChange. A second call with the same year returns at once.
        SchooljaarGekozen();
    };

    // --- the choices
    FPSelectie = Named<QWidget>(S("PSelectie"), this);
    FLEInstelling = Schermdelen::Keuze(FPSelectie, "LEinstelling", nullptr, "SC_ID", "IS_CODE");
    FLEInstelling->SetSearchTitle(S("Instelling"));
    FLEInstelling->OnChange = [this] { InstellingGekozen(); };
    FESchooljaar = Schermdelen::Keuze(FPSelectie, "ESchooljaar", FCDSSchooljaar, "SJ_ID", "SJ_OMSCHRIJVING");
    FESchooljaar->OnChange = [this] { SchooljaarGekozen(); };
    auto* keuze = Named<QGroupBox>(S("RGKeuzeControle"), S("Keuze controle"), FPSelectie);
    auto* keuzeLayout = new QVBoxLayout(keuze);
    FRBStap1 = Named<QRadioButton>(S("RBStap1"), S("Stap 1: Geregistreerd persoon"), keuze);
    FRBStap2 = Named<QRadioButton>(S("RBStap2"), S("Stap 2: Inschrijving"), keuze);
    FRBStap1->setChecked(true);
    keuzeLayout->addWidget(FRBStap1);
    keuzeLayout->addWidget(FRBStap2);
    // One connection covers both directions, since this button toggles when it is checked and when
    // the other one takes over. It is made after setChecked, so the initial state does not trigger
    // StapGekozen during construction.
    connect(FRBStap1, &QRadioButton::toggled, this, [this] { StapGekozen(); });
    FCBToonFouten = Named<QCheckBox>(S("CBToonFouten"), S("Toon enkel wijzigingen en fouten"), FPSelectie);
    FCBToonFouten->setChecked(true);

    auto* selectie = new QGridLayout(FPSelectie);
    selectie->addWidget(new QLabel(S("Instelling"), FPSelectie), 0, 0);
    selectie->addWidget(FLEInstelling, 0, 1);
    selectie->addWidget(new QLabel(S("Schooljaar"), FPSelectie), 1, 0);
    selectie->addWidget(FESchooljaar, 1, 1);
    selectie->addWidget(keuze, 0, 2, 2, 1);
    selectie->addWidget(FCBToonFouten, 2, 1);
    selectie->setColumnStretch(3, 1);

    // --- the actions
    FAOphalen = Basescreens::NewAction(this, S("&Ophalen"), S("AOphalen"), [this] { Ophalen(); });
    FALeegmaken = Basescreens::NewAction(this, S("&Leegmaken"), S("ALeegmaken"), [this] { ClearData(); });
    FAExecute = Basescreens::NewAction(this, S("Opnieuw ver&sturen"), S("AExecute"), [this] { Execute(); });
    FASelectAll = Basescreens::NewAction(this, S("Selecteer alles"), S("ASelectAll"), [this] { SelectAll(true); });
    FASelectNone = Basescreens::NewAction(this, S("Selecteer niets"), S("ASelectNone"), [this] { SelectAll(false); });
    FAToon = Basescreens::NewAction(this, S("Toon selectie"), S("AToon"), [this] {
        FPSelectie->setVisible(true);
        // The button carries one action at a time; each of the two actions installs the other
        // after it has run.
        Basescreens::SwitchAction(FBSelectie, FAVerberg);
    });
    FAVerberg = Basescreens::NewAction(this, S("Verberg selectie"), S("AVerberg"), [this] {
        FPSelectie->setVisible(false);
        Basescreens::SwitchAction(FBSelectie, FAToon);
    });
    FBOphalen = Basescreens::ActionButton(this, FAOphalen, S("BOphalen"));
    FBSelectie = Basescreens::ActionButton(this, FAVerberg, S("BSelectie"));
    auto* knoppen = new QHBoxLayout;
    knoppen->addWidget(FBOphalen);
    knoppen->addWidget(FBSelectie);
    knoppen->addWidget(Basescreens::ActionButton(this, FAExecute, S("BExecute")));
    knoppen->addWidget(Basescreens::ActionButton(this, FASelectAll, S("BSelectAll")));
    knoppen->addWidget(Basescreens::ActionButton(this, FASelectNone, S("BSelectNone")));
    knoppen->addStretch(1);

    // --- the list and the details of its focused row
    FGrid = Schermdelen::Grid(this, "GDiscimusSync", FDSActive);
    FGrid->SetCheckField(S(cTick));
    FGrid->SetReadOnly(false);
    FGrid->OnDblClick = Guarded([this] { ToonHistoriek(); });
    FMemo = Named<QPlainTextEdit>(S("mmFoutLaatsteCall"), this);
    FMemo->setReadOnly(true);
    FMemo->setMaximumHeight(120);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FPSelectie);
    layout->addLayout(knoppen);
    layout->addWidget(FGrid, 1);
    layout->addWidget(FMemo);

    const QList<std::pair<const char*, const char*>> links = {{"Leerling Fiche", "TDKOLeerlingFicheForm"},
                                                              {"Inschrijvingen", "TDKOInuitForm"},
                                                              {"Cursussen", "TDKOLeerlingCursussenForm"},
                                                              {"Betalingen", "TDKOBetalingForm"}};
    for (const auto& [name, form] : links) {
        AddFormLink(S(name), S(name), S(form));
        // Linked to the data source and not to a dataset, so a linked screen keeps its master when
        // the step, and with it the dataset, changes.
        FindFormLink(S(name))->MasterSource = FDSActive;
    }
    UpdateActions();
}

// Builds the dataset of one step. Both share the tick, labels and event handlers; step 2 adds a
// calculated column and shows that one in place of STATUSOBJECT.
TQumoClientDataSet* TDiscimusDKOSyncForm::NewStepDataSet(const char* provider, const char* name, bool step2)
{
    TQumoClientDataSet* ds = CreateClientDataSet(S(provider), S(name));
    ds->SetIDField(S("J_ID"));
    ds->SetCheckField(S(cTick));
    if (step2) {
        ds->AddCalcField(S("Wijzigingen"), TFieldType::ftBoolean);
        ds->OnCalcFields = [](TDataSet& dataSet) {
            // Only the lowest bit counts: 3 & 1 gives 1, so true, while 2 & 1 gives 0, so false,
            // whatever the higher bits hold.
            dataSet.FieldByName(S("Wijzigingen"))
                ->SetAsBoolean((dataSet.FieldByName(S("J_INTEGER4"))->AsInteger() & 1) != 0);
        };
    }
    // Labels, visibility and formats are set after each opening, when the fields can be found by
    // name. Fields outside the list, such as DETAILS and LL_ID, are hidden but still read by
    // ToonDetails and ToonHistoriek.
    ds->AfterOpen = [step2](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"J_BOOLEAN1", "?"},
                                  {"LL_NAAM", "Naam"},
                                  {"LL_VOORNAAM", "Voornaam"},
                                  {"IU_STAMBOEKNUMMER", "Stamboeknummer"},
                                  {"IU_DATUMINSCHRIJVING", "Datum inschrijving"},
                                  {"IU_DATUMUITSCHRIJVING", "Datum uitschrijving"},
                                  {"CALLSTATUS", "Callstatus"},
                                  {"CALLFOUTCODE", "Foutcode"},
                                  {"STATUSOBJECT", "Status object"},
                                  {"FOUTBOODSCHAP", "Foutboodschap"}});
        QStringList zichtbaar{S("J_BOOLEAN1"), S("LL_NAAM"), S("LL_VOORNAAM"), S("IU_STAMBOEKNUMMER"),
                              S("IU_DATUMINSCHRIJVING"), S("IU_DATUMUITSCHRIJVING"), S("CALLSTATUS"),
                              S("CALLFOUTCODE"), S("FOUTBOODSCHAP")};
        if (step2) {
            dataSet.FieldByName(S("Wijzigingen"))->SetDisplayLabel(S("Wijzigingen"));
            zichtbaar << S("Wijzigingen");
        } else {
            zichtbaar << S("STATUSOBJECT");
        }
        for (int i = 0; i < dataSet.FieldCount(); ++i) {
            TField* field = dataSet.Fields(i);
            field->SetVisible(zichtbaar.contains(field->FieldName()));
            // The grid itself is not read-only, so this is what limits editing to the tick.
            field->SetReadOnly(field->FieldName() != QLatin1String(cTick));
        }
        for (const char* date : {"IU_DATUMINSCHRIJVING", "IU_DATUMUITSCHRIJVING"})
            dataSet.FieldByName(S(date))->SetDisplayFormat(S("dd/mm/yyyy"));
    };
    ds->AfterScroll = [this](TDataSet&) { ToonDetails(); };
    ds->AfterClose = [this](TDataSet&) {
        FMemo->clear();
        UpdateActions();
    };
    return ds;
}

void TDiscimusDKOSyncForm::InitDataModule()
{
    TQumoDBForm::InitDataModule();
    FCDSSchooljaar->Open();
}

void TDiscimusDKOSyncForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    // Without a master the current institution and its rows are left as they are.
    if (master == nullptr)
        return;
    if (FindDataSourceInChain(master, S("IS_ID")) == nullptr)
        Qumoutils::RaiseClientError(S("Kon de instelling niet bepalen"));
    Adminprefs::InitInstellingLookup(FLEInstelling, master);
    InstellingGekozen();
}

void TDiscimusDKOSyncForm::InstellingGekozen()
{
    const int scid = int(FLEInstelling->GetLookupID());
    // Choosing the same institution again keeps the fetched rows. Only a real change goes on to
    // clear them, so the list does not show pupils of one institution under the name of another.
    if (scid == FSCID)
        return;
    FSCID = scid;
    ClearData();
}

void TDiscimusDKOSyncForm::SchooljaarGekozen()
{
    const int sjid = int(FESchooljaar->GetLookupID());
    if (sjid == FSJID)
        return;
    FSJID = sjid;
    ClearData();
}

void TDiscimusDKOSyncForm::StapGekozen()
{
    // The grid shows the step's view; its rows come with the next fetch.
    if (FActiveCDS->Active())
        return;
    FTypeControle = FRBStap1->isChecked() ? 0 : 1;
    FActiveCDS = FTypeControle == 0 ? FCDSGRP : FCDSINS;
    FDSActive->SetDataSet(FActiveCDS);
    UpdateActions();
}

QVariantList TDiscimusDKOSyncForm::JobData() const
{
    // The order is fixed, as the values carry no names. They come from members, not from the
    // controls: FToonEnkelFouten is the value taken at the last fetch, so Execute sends what the
    // list was prepared with. The working date is read once, when the form is built.
    return {FSCID, FWerkdatum, FTypeControle, FSJID, FToonEnkelFouten};
}

void TDiscimusDKOSyncForm::SetChoicesEnabled(bool enabled)
{
    FRBStap1->setEnabled(enabled);
    FRBStap2->setEnabled(enabled);
    FCBToonFouten->setEnabled(enabled);
    FLEInstelling->setEnabled(enabled);
    FESchooljaar->setEnabled(enabled);
}

void TDiscimusDKOSyncForm::Ophalen()
{
    // Repeats the choice of step because StapGekozen skips it while a dataset is open.
    FTypeControle = FRBStap1->isChecked() ? 0 : 1;
    FActiveCDS = FTypeControle == 0 ? FCDSGRP : FCDSINS;
    FDSActive->SetDataSet(FActiveCDS);
    // A job number is requested once and then reused. On later fetches the previous contents of
    // the job are cleaned first, so that old and new rows do not mix under one number.
    if (FJobID > 0)
        ClearData();
    else
        FJobID = GetJobID();
    FActiveCDS->Close();
    FActiveCDS->ParamByName(S("JOBID"))->SetAsInteger(FJobID);
    // Has to be stored before JobData is built on the next line, which reads the member.
    FToonEnkelFouten = FCBToonFouten->isChecked();
    PrepareJob(JobDiscimusDKOSynchronisatie, FJobID, CreateJobData(JobData()));
    // Opened after PrepareJob, since the job produces the rows that are read under this number.
    FActiveCDS->Open();
    // With an empty result the fetch button and the choices stay available, so the user can adjust
    // the selection and try again directly.
    if (!FActiveCDS->IsEmpty()) {
        Basescreens::SwitchAction(FBOphalen, FALeegmaken);
        SetChoicesEnabled(false);
    }
    ToonDetails();
    UpdateActions();
}

void TDiscimusDKOSyncForm::ClearData()
{
    // The null checks let this run from a change handler before the button or the dataset exists;
    // without a job number there is nothing to clean.
    if (FActiveCDS)
        FActiveCDS->Close();
    if (FBOphalen)
        Basescreens::SwitchAction(FBOphalen, FAOphalen);
    SetChoicesEnabled(true);
    if (FJobID > 0)
        CleanJob(JobDiscimusDKOSynchronisatie, FJobID, 0);
    UpdateActions();
}

void TDiscimusDKOSyncForm::Execute()
{
    // A tick still being edited is posted first, then all changes are applied, so the server holds
    // the final ticks before the job runs. Clearing comes last, because it cleans the job that
    // ExecuteJob works on.
    if (FActiveCDS->State() != dsBrowse)
        FActiveCDS->Post();
    if (FActiveCDS->ChangeCount() > 0)
        FActiveCDS->ApplyUpdates(0);
    ExecuteJob(JobDiscimusDKOSynchronisatie, FJobID, CreateJobData(JobData()));
    Qumodlg::QumoMessage(S("De gegevens van de aangevinkte leerlingen \r\nzullen opnieuw verstuurd worden naar Discimus"));
    ClearData();
}

void TDiscimusDKOSyncForm::SelectAll(bool selected)
{
    if (!FActiveCDS->Active() || FActiveCDS->IsEmpty())
        return;
    // Controls are frozen so the grid does not redraw for each row. The catch block releases them
    // again before passing the error on; otherwise the grid would stay frozen.
    FActiveCDS->DisableControls();
    try {
        FActiveCDS->SetSelectedField(S(cTick), selected);
    } catch (...) {
        FActiveCDS->EnableControls();
        throw;
    }
    FActiveCDS->EnableControls();
    if (FActiveCDS->ChangeCount() > 0)
        FActiveCDS->ApplyUpdates(0);
}

void TDiscimusDKOSyncForm::ToonDetails()
{
    const bool rij = FActiveCDS && FActiveCDS->Active() && !FActiveCDS->IsEmpty();
    // Without a focused row the box is emptied, so no details of an earlier row remain.
    FMemo->setPlainText(rij ? FActiveCDS->FieldByName(S("DETAILS"))->AsString() : QString());
}

void TDiscimusDKOSyncForm::ToonHistoriek()
{
    if (!FActiveCDS->Active() || FActiveCDS->IsEmpty())
        return;
    const auto veld = [this](const char* name) { return FActiveCDS->FieldByName(S(name))->AsString(); };
    auto dialog = std::make_unique<TDepartementCallsDialog>(nullptr);
    dialog->SetConnection(GetConnection());
    dialog->SetHeader(S("Discimus DKO communicatie voor leerling %s %s"), {veld("LL_NAAM"), veld("LL_VOORNAAM")});
    // The parameters go as one text, for example LL_ID=12,SC_ID=5 for pupil 12 at school 5. FSCID
    // belongs to the shown rows, because changing the institution clears them.
    dialog->InitData(DMQumo(), S(cProviderCalls), S("LL_ID=") + veld("LL_ID") + S(",SC_ID=") + QString::number(FSCID));
    Qumodlg::CenterOnScreen(*dialog);
    dialog->ShowModal();
}

void TDiscimusDKOSyncForm::UpdateActions()
{
    // Can be reached through ClearData or AfterClose before the constructor has made the actions;
    // the constructor calls it again at its end.
    if (FAOphalen == nullptr)
        return;
    const bool rijen = FActiveCDS && FActiveCDS->Active() && !FActiveCDS->IsEmpty();
    // Ids start at -1, so both an institution and a school year must be chosen before fetching.
    // The other actions depend on rows being present.
    FAOphalen->setEnabled(FSCID > 0 && FSJID > 0);
    for (QAction* action : {FALeegmaken, FAExecute, FASelectAll, FASelectNone})
        action->setEnabled(rijen);
}
