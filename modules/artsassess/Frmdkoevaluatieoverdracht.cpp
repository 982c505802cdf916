/*
 * Builds two screens: one keeps the start and end dates of the evaluation periods, the other
 * copies evaluation models to another school year. In the transfer screen an institution and two
 * different years drive two lists from one provider, the source models and those the target year
 * holds. Opening the target list collects its codes, and these filter the source list, so a model
 * is offered only while its code is absent from the target. The ids of the ticked models go to the
 * job, after which the target list is opened again and the filter follows it.
 */
#include "Frmdkoevaluatieoverdracht.h"

#include "Adminprefs.h"
#include "Dkoevaluatieregels.h"
#include "Pickerbasis.h"
#include "Newparts.h"
#include "comn/Idlist.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "types/Dbchecks.h"
#include "widgets/Buddylabel.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"

#include <QAction>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr auto cPeriodeDataProvider = "DSPDKOPeriodeData";
constexpr auto cJarenProvider = "DSPSelectSJ";
// The source and the target list both use this provider; they differ only in the SJ_ID they are
// given.
constexpr auto cModellenProvider = "DSPDKOSelectEvaluatieModel";
constexpr auto cGroep = "DKO Evaluatie";
constexpr auto cInstellingenBrowser = "TDKOEvaluatieInstellingenForm";
constexpr int cJobOverdracht = 304;

// Shared by the source and the target list, so both show the same columns. DEM_ID and DEM_SELECTED
// are hidden but still needed: the job takes the ids and the grid's check box works on the tick.
void Labels(TDataSet& dataSet)
{
    dataSet.SetDisplayLabels({{"DEM_CODE", "Code"}, {"DEM_OMSCHRIJVING", "Omschrijving"}, {"DEM_SELECTED", "Overzetten"}});
    dataSet.HideFields({"DEM_ID", "DEM_SELECTED"});
    dataSet.FieldByName(S("DEM_OMSCHRIJVING"))->SetDisplayWidth(40);
}

} // namespace

// --------------------------------------------------------- period dates

TDKOEvaluatiePeriodeDataForm::TDKOEvaluatiePeriodeDataForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("DKO Periodes data"));
    SetTabCaption(S("Periodes data"));
    SetGroup(S(cGroep));
    SetDefaultBrowserForm(S(cInstellingenBrowser));

    FPeriodeData = CreateClientDataSet(S(cPeriodeDataProvider), S("CDSPeriodeData"));
    FPeriodeData->SetIDField(S("DPD_ID"));
    FPeriodeData->SetChangedByField(S("DPD_VERANDERDDOOR"));
    FPeriodeData->SetChangedOnField(S("DPD_VERANDERDOP"));
    // The year is set once, when the screen is built, from the working year of the preferences.
    // The institution arrives later, through the master key IS_ID.
    FPeriodeData->ParamByName(S("SJ_ID"))->SetValue(Adminprefs::WerkJaarID());
    FPeriodeData->AfterOpen = [](TDataSet& dataSet) {
        // The ampersands mark the shortcut keys for the labels of the entry form. The grid gets
        // separate captions for the two dates, without them.
        dataSet.SetDisplayLabels(
            {{"DPD_PERIODE_FKP", "&Periode"}, {"DPD_VAN", "&Van"}, {"DPD_TOT", "&Tot"}, {"DPD_PERIODE_OMS", "Periode"}});
        dataSet.SetGridCaptions({{"DPD_VAN", "Van"}, {"DPD_TOT", "Tot"}});
        // The key DPD_PERIODE_FKP is hidden in the grid, which shows the description
        // DPD_PERIODE_OMS in its place; the form below the grid still edits the key.
        dataSet.HideFields({"DPD_ID", "DPD_INSTELLING_FK", "DPD_SCHOOLJAAR_FK", "DPD_PERIODE_FKP", "DPD_PERIODE_CODE",
                            "DPD_VERANDERDDOOR", "DPD_VERANDERDOP"});
        for (const char* veld : {"DPD_PERIODE_FKP", "DPD_VAN", "DPD_TOT"})
            dataSet.FieldByName(S(veld))->SetRequired(true);
        for (const char* veld : {"DPD_VAN", "DPD_TOT"})
            dataSet.FieldByName(S(veld))->SetDisplayFormat(S("dd/mm/yyyy"));
        dataSet.FieldByName(S("DPD_PERIODE_OMS"))->SetDisplayWidth(30);
        dataSet.SetIndexFieldNames(S("DPD_PERIODE_OMS"));
    };
    FPeriodeData->OnNewRecord = [this](TDataSet& dataSet) {
        // A new record takes its institution and year from the parameters of the open query, so it
        // belongs to the set on screen. Both fields are hidden, and without this they would stay
        // empty.
        dataSet.FieldByName(S("DPD_INSTELLING_FK"))->SetValue(FPeriodeData->ParamByName(S("IS_ID"))->Value());
        dataSet.FieldByName(S("DPD_SCHOOLJAAR_FK"))->SetValue(FPeriodeData->ParamByName(S("SJ_ID"))->Value());
    };
    // The period's description is the server's: read again once stored.
    FPeriodeData->AddAppliedNotification([](TQumoClientDataSet& dataSet) {
        // Only in browse state, so that the reload does not cut into a record that is being edited
        // or inserted.
        if (dataSet.State() == dsBrowse)
            dataSet.Refresh();
    });
    TDataSource* data = CreateDataSource(FPeriodeData);
    SetMainDataSource(data);
    SetMasterKey(FPeriodeData, S("IS_ID"));
    SetStatusFields({S("DPD_PERIODE_OMS")});

    auto* tools = CreateRecordToolBar(S("TBPeriodeData"));
    auto* grid = Basescreens::NewReadOnlyGrid(this, "GRPeriodeData", data);
    grid->SetSearchField(S("DPD_PERIODE_OMS"));
    auto* fiche = new QWidget(this);
    auto* form = new QFormLayout(fiche);
    auto* periode = Named<TQumoParamLookupCombo>(S("CBPeriode"), fiche);
    periode->Bind(data, S("DPD_PERIODE_FKP"));
    periode->SetParamType(S("DKEP"));
    // The standard period cannot be picked, so this screen offers no way to give it dates.
    periode->SetExcludedCodes({S(Dkoevaluatieregels::StandaardPeriode)});
    Basescreens::FieldRow(form, fiche, data, "DPD_PERIODE_FKP", periode);
    for (const auto& [veld, naam] : {std::pair{"DPD_VAN", "DEVan"}, std::pair{"DPD_TOT", "DETot"}}) {
        TQumoDBDateEdit* datum = Basescreens::DateBox(fiche, S(naam));
        datum->Bind(data, S(veld));
        Basescreens::FieldRow(form, fiche, data, veld, datum);
    }

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tools);
    layout->addWidget(grid, 1);
    layout->addWidget(fiche);
    resize(640, 460);
}

// ------------------------------------------------------- model transfer

TDKOEvaluatiemodelOverdrachtForm::TDKOEvaluatiemodelOverdrachtForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("DKO Overdracht evaluatiemodellen"));
    SetTabCaption(S("Overdracht evaluatiemodellen"));
    SetGroup(S(cGroep));
    SetDefaultBrowserForm(S(cInstellingenBrowser));

    FJaren = Basescreens::NewReadOnlyDataSet(*this, S(cJarenProvider), S("CDSJaren"));
    FBron = CreateClientDataSet(S(cModellenProvider), S("CDSBron"));
    // The ticks are the screen's own, never written back.
    FBron->SetAutoCommit(false);
    FBron->SetCheckField(S("DEM_SELECTED"));
    // Hides a source model when the target year already holds its code. With the codes A and B in
    // the target, a source of A, B and C shows only C.
    FBron->OnFilterRecord = [this](TDataSet& dataSet, bool& accept) {
        accept = !FDoelCodes.contains(dataSet.FieldByName(S("DEM_CODE"))->AsString());
    };
    FBron->AfterOpen = [this](TDataSet& dataSet) {
        Labels(dataSet);
        dataSet.SetIndexFieldNames(S("DEM_CODE"));
        // The list opens without counted ticks, so the count starts at 0 before the handler below
        // begins to follow it.
        FAantal = 0;
        dataSet.FieldByName(S("DEM_SELECTED"))->OnChange = [this](TField& tick) {
            // Keeps the count up to date per change, so UpdateKnoppen need not walk the list. A
            // plus adds one, any other value takes one off, with 0 as the floor: from 2, clearing
            // a tick gives 1.
            FAantal = tick.AsString() == S("+") ? FAantal + 1 : qMax(FAantal - 1, 0);
            UpdateKnoppen();
        };
        UpdateKnoppen();
    };
    FBron->AfterClose = [this](TDataSet&) { UpdateKnoppen(); };
    FDoel = Basescreens::NewReadOnlyDataSet(*this, S(cModellenProvider), S("CDSDoel"));
    FDoel->AfterOpen = [this](TDataSet& dataSet) {
        Labels(dataSet);
        dataSet.SetIndexFieldNames(S("DEM_CODE"));
        // The codes are read row by row from the open target list, so this can only run once it is
        // open.
        DoelGeopend();
    };
    FDoel->AfterClose = [this](TDataSet&) { UpdateKnoppen(); };
    TDataSource* bron = CreateDataSource(FBron);
    TDataSource* doel = CreateDataSource(FDoel);
    SetMainDataSource(doel);
    AddReportDef(S("Overzicht klassen"), S("OISDKOKlas.arf"), true);

    FVerwerken = Basescreens::NewAction(this, S("Ver&werken"), S("AVerwerken"), [this] { Verwerken(); });
    FAlles = Basescreens::NewAction(this, S("&Alles selecteren"), S("AAllesSelecteren"), [this] { SelecteerAlles(true); });
    FAlles->setToolTip(S("Selecteer alles"));
    FNiets = Basescreens::NewAction(this, S("&Niets selecteren"), S("ANietsSelecteren"), [this] { SelecteerAlles(false); });
    FNiets->setToolTip(S("Selecteer niets"));

    auto* top = new QWidget(this);
    auto* form = new QFormLayout(top);
    FInstelling = Named<TQumoLookupEdit>(S("LUInstelling"), top);
    // The institutions are the master's list; without a master there are none.
    FInstelling->SetLookupDataSet(nullptr, S("IS_ID"), S("IS_NAAMGEBRUIKER"));
    FInstelling->OnChange = [this] { SelectieGewijzigd(); };
    FVanJaar = Named<TQumoCustomLookupEdit>(S("LUVanJaar"), top);
    FVanJaar->SetLookupDataSet(FJaren, S("SJ_ID"), S("SJ_CODE"));
    FVanJaar->OnChange = [this] { SelectieGewijzigd(); };
    FNaarJaar = Named<TQumoCustomLookupEdit>(S("LUNaarJaar"), top);
    FNaarJaar->SetLookupDataSet(FJaren, S("SJ_ID"), S("SJ_CODE"));
    FNaarJaar->OnChange = [this] { SelectieGewijzigd(); };
    const auto rij = [&](const char* tekst, TQumoCustomLookupEdit* edit) {
        auto* label = Buddylabel::Label(S(tekst), edit->Editor(), top);
        form->addRow(label, edit);
    };
    rij("&Instelling", FInstelling);
    rij("Van &jaar", FVanJaar);
    rij("&Naar jaar", FNaarJaar);

    auto* bronBox = new QGroupBox(S("Selecteer over te zetten evaluatiemodellen"), this);
    auto* bronLayout = new QVBoxLayout(bronBox);
    FBronGrid = Basescreens::NewReadOnlyGrid(bronBox, "GRBron", bron);
    FBronGrid->SetCheckField(S("DEM_SELECTED"));
    bronLayout->addWidget(FBronGrid, 1);
    auto* knoppen = new QHBoxLayout();
    knoppen->addWidget(Basescreens::ActionButton(bronBox, FAlles, S("BAllesSelecteren")));
    knoppen->addWidget(Basescreens::ActionButton(bronBox, FNiets, S("BNietsSelecteren")));
    knoppen->addStretch(1);
    knoppen->addWidget(Basescreens::ActionButton(bronBox, FVerwerken, S("BVerwerken")));
    bronLayout->addLayout(knoppen);
    auto* doelBox = new QGroupBox(S("Overzicht overgezette evaluatiemodellen"), this);
    auto* doelLayout = new QVBoxLayout(doelBox);
    auto* doelGrid = Basescreens::NewReadOnlyGrid(doelBox, "GRDoel", doel);
    doelLayout->addWidget(doelGrid, 1);
    auto* lijsten = new QHBoxLayout();
    lijsten->addWidget(bronBox, 1);
    lijsten->addWidget(doelBox, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(top);
    layout->addLayout(lijsten, 1);
    resize(900, 520);
    UpdateKnoppen();
}

void TDKOEvaluatiemodelOverdrachtForm::InitDataModule()
{
    // The list of years must be open first, because both proposed years are turned into ids by
    // looking them up in it.
    FJaren->Open();
    const Dkoevaluatieregels::TOverdrachtJaren jaren =
        Dkoevaluatieregels::VoorgesteldeJaren(Adminprefs::WerkDatum().date());
    FVanJaar->SetLookupID(Dbchecks::GetSchooljaarIDFrom(FJaren, jaren.Van));
    FNaarJaar->SetLookupID(Dbchecks::GetSchooljaarIDFrom(FJaren, jaren.Naar));
}

void TDKOEvaluatiemodelOverdrachtForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    Adminprefs::InitInstellingLookup(FInstelling, master);
}

void TDKOEvaluatiemodelOverdrachtForm::DoOnGetPrintParams(QStringList& params)
{
    // The report follows the target year, as the main list does, and not the source year.
    params << S("is_id=") + QString::number(FInstelling->GetLookupID())
           << S("sj_id=") + QString::number(FNaarJaar->GetLookupID());
    TQumoDBForm::DoOnGetPrintParams(params);
}

void TDKOEvaluatiemodelOverdrachtForm::SelectieGewijzigd()
{
    const qint64 instelling = FInstelling->GetLookupID();
    const qint64 van = FVanJaar->GetLookupID();
    const qint64 naar = FNaarJaar->GetLookupID();
    // Tested before the check on missing values, so equal years are refused even while no
    // institution is chosen. The test on van above 0 keeps two empty look-ups from counting as
    // equal years.
    if (van > 0 && van == naar)
        Qumoutils::RaiseClientError(S("<Van jaar> moet verschillend zijn van <Naar jaar>"));
    if (instelling <= 0 || van <= 0 || naar <= 0)
        return;
    // Both lists are closed while their parameters change; the target's new content then decides
    // which source rows stay visible.
    FBron->Close();
    FBron->ParamByName(S("IS_ID"))->SetValue(instelling);
    FBron->ParamByName(S("SJ_ID"))->SetValue(van);
    FDoel->Close();
    FDoel->ParamByName(S("IS_ID"))->SetValue(instelling);
    FDoel->ParamByName(S("SJ_ID"))->SetValue(naar);
    // The source opens before the target, because opening the target runs DoelGeopend, which
    // switches and refreshes the source's filter only when the source is active. In the other
    // order that step would be skipped.
    FBron->Open();
    FDoel->Open();
}

void TDKOEvaluatiemodelOverdrachtForm::DoelGeopend()
{
    FDoelCodes.clear();
    for (FDoel->First(); !FDoel->Eof(); FDoel->Next())
        FDoelCodes.insert(FDoel->FieldByName(S("DEM_CODE"))->AsString());
    FDoel->First();
    if (FBron->Active()) {
        // Without codes there is nothing to hide and the filter goes off. The explicit refresh is
        // needed because the filter depends on FDoelCodes, a member of the screen, and the data
        // set cannot see that it changed.
        FBron->SetFiltered(!FDoelCodes.isEmpty());
        FBron->RefreshFilter();
    }
    UpdateKnoppen();
}

void TDKOEvaluatiemodelOverdrachtForm::UpdateKnoppen()
{
    // The actions are made late in the constructor; this return covers a call that comes before
    // them.
    if (!FVerwerken)
        return;
    const bool bron = FBron->Active();
    // A transfer needs both lists open and at least one tick, so the button goes grey again as
    // soon as the last tick is cleared.
    FVerwerken->setEnabled(bron && FDoel->Active() && FAantal > 0);
    FAlles->setEnabled(bron && !FBron->IsEmpty());
    FNiets->setEnabled(bron && !FBron->IsEmpty());
}

// Sets or clears the tick on the rows the filter lets through, then returns to the row the user
// was on.
void TDKOEvaluatiemodelOverdrachtForm::SelecteerAlles(bool aan)
{
    const int recNo = FBron->RecNo();
    FBron->DisableControls();
    for (FBron->First(); !FBron->Eof(); FBron->Next()) {
        // A row that already has the wanted state is left alone, so the running count does not
        // change for it. With 3 rows of which 1 is ticked, selecting all edits 2 rows and the
        // count goes from 1 to 3.
        if ((FBron->FieldByName(S("DEM_SELECTED"))->AsString() == S("+")) == aan)
            continue;
        FBron->Edit();
        FBron->FieldByName(S("DEM_SELECTED"))->SetAsString(Qumoutils::Boolchars(aan));
        FBron->Post();
    }
    if (recNo > 0)
        FBron->SetRecNo(recNo);
    FBron->EnableControls();
    UpdateKnoppen();
}

// Collects the ids of the ticked rows, runs the job for the chosen institution and target year,
// and reloads the target list.
void TDKOEvaluatiemodelOverdrachtForm::Verwerken()
{
    TIDList ids;
    bool overgezet = false;
    const int recNo = FBron->RecNo();
    FBron->DisableControls();
    for (FBron->First(); !FBron->Eof(); FBron->Next()) {
        if (FBron->FieldByName(S("DEM_SELECTED"))->AsString() != S("+"))
            continue;
        ids.Add(FBron->FieldByName(S("DEM_ID"))->AsInteger());
        // A second guard beside the filter: one ticked model whose code is in the target year is
        // enough to refuse the whole batch.
        overgezet = overgezet || FDoelCodes.contains(FBron->FieldByName(S("DEM_CODE"))->AsString());
    }
    if (recNo > 0)
        FBron->SetRecNo(recNo);
    FBron->EnableControls();
    // Raised only after the row position and the controls are restored, so that the error does not
    // leave the grid frozen.
    if (overgezet)
        Qumoutils::RaiseClientError(S("Evaluatiemodel is reeds overgezet"));
    if (ids.IsEmpty())
        return;
    // The source year is not passed on, since the ids already point at the models themselves.
    ExecuteJob(cJobOverdracht, -1,
               CreateJobData({FInstelling->GetLookupID(), FNaarJaar->GetLookupID(), ids.GetAsString(), QVariant(),
                              QVariant()}));
    FBron->ClearChecks();
    // Reopening runs DoelGeopend, which collects the codes again and so hides the source models
    // whose codes the target now holds.
    FDoel->Close();
    FDoel->Open();
    // Set outright, whatever change events the steps above did or did not raise.
    FAantal = 0;
    UpdateKnoppen();
}
