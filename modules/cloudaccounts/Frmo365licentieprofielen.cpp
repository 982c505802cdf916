/*
 * Runs the licence profile screen as a chain of linked data sets: the entity from the master
 * browser selects the profiles and the available licences, the current profile selects its
 * licences, and the current licence selects its service plans and the plans switched off for it.
 * DoSetMasterBrowser sets up the entity link and opens the sets in dependency order, because
 * calculated names and the plan filter look values up in sets opened earlier. Two record selection
 * managers move rows between the lists. Changes in those lists lead to UpdateButtons, and a plan
 * change also goes through Herfilter, which rebuilds the list of switched-on plans.
 */
#include "Frmo365licentieprofielen.h"

#include "Adminprefs.h"
#include "O365utils.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"

#include <QAction>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QSplitter>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

using O365utils::PijlKnop;

namespace {

constexpr auto cProfielenProvider = "DSPO365LicProf";
constexpr auto cBeschikbaarProvider = "DSPO365SelectSKUFromOCE";
constexpr auto cLicentiesProvider = "DSPO365LicProfDet";
// Serves two data sets, a filtered list of switched-on plans and a complete one for looking up
// names.
constexpr auto cPlannenProvider = "DSPO365SelectServicePlan";
constexpr auto cUitProvider = "DSPO365DisabledPlan";
constexpr int cJobDirectoryRequest = 418;
constexpr int cEntiteit = 0;
constexpr int cLicentiesOphalen = 2;

// The grids only display rows. Changes go through the edit fields, the arrow buttons and double
// clicks, so each goes through the checks of the method behind it.
TQumoDBgrid* Grid(QWidget* parent, const char* name, TDataSource* source)
{
    auto* grid = Named<TQumoDBgrid>(S(name), parent);
    grid->SetDataSource(source);
    grid->SetReadOnly(true);
    return grid;
}

} // namespace

TO365LicentieProfielenForm::TO365LicentieProfielenForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("Office365: Licentie profielen"));
    SetTabCaption(S("Licentie profielen"));
    SetGroup(S("Office365"));
    SetDefaultBrowserForm(S("TO365COEForm"));

    FCDSProfielen = CreateClientDataSet(S(cProfielenProvider), S("CDSProfielen"));
    FCDSProfielen->SetIDField(S("OLP_ID"));
    FCDSProfielen->SetChangedByField(S("OLP_VERANDERDDOOR"));
    FCDSProfielen->SetChangedOnField(S("OLP_VERANDERDOP"));
    FCDSProfielen->SetIndexFieldNames(S("OLP_CODE"));
    // The screen's entity owns the new profile.
    FCDSProfielen->OnNewRecord = [this](TDataSet& dataSet) {
        dataSet.FieldByName(S("OLP_OFFICECOMMENTITEIT_FK"))->SetValue(FCDSProfielen->ParamByName(S("OCE_ID"))->Value());
    };
    // The fields are set up after opening, when they exist. The entity key is required although it
    // is hidden: OnNewRecord fills it, so the user never has to.
    FCDSProfielen->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"OLP_CODE", "Code"}, {"OLP_OMSCHRIJVING", "Omschrijving"}});
        dataSet.HideFields({"OLP_ID", "OLP_OFFICECOMMENTITEIT_FK", "OLP_VERANDERDDOOR", "OLP_VERANDERDOP"});
        for (const char* veld : {"OLP_CODE", "OLP_OMSCHRIJVING", "OLP_OFFICECOMMENTITEIT_FK"})
            dataSet.FieldByName(S(veld))->SetRequired(true);
    };
    FCDSProfielen->AfterScroll = [this](TDataSet&) {
        // The data set can scroll before BuildLayout has made the label, hence the null test. With
        // no profile at all the caption keeps its fixed part and loses the description.
        if (FLToeTeKennen)
            FLToeTeKennen->setText(S("Toe te kennen licenties voor ")
                                   + (FCDSProfielen->IsEmpty()
                                          ? QString()
                                          : FCDSProfielen->FieldByName(S("OLP_OMSCHRIJVING"))->AsString()));
    };
    FDSProfielen = CreateDataSource(FCDSProfielen);
    // The licence arrows depend on whether the profile is being edited, so a change of state has
    // to recompute them even when the current row stays the same.
    FDSProfielen->OnStateChange = [this](TDataSource&) { UpdateButtons(); };
    SetMainDataSource(FDSProfielen);
    SetStatusFields({S("OLP_CODE"), S("OLP_OMSCHRIJVING")});

    FCDSBeschikbaar = CreateClientDataSet(S(cBeschikbaarProvider), S("CDSBeschikbaar"));
    FCDSBeschikbaar->SetReadOnly(true);
    FCDSBeschikbaar->SetIndexFieldNames(S("SKU_PARTNUMBER"));
    FCDSBeschikbaar->AfterOpen = [](TDataSet& dataSet) {
        dataSet.ShowOnlyFields({{"SKU_PARTNUMBER", "Licenties"},
                                {"SKU_CONSUMEDUNITS", "Consumed Units"},
                                {"SKU_PREPAIDUNITSENABLED", "Prepaid units"}});
        dataSet.FieldByName(S("SKU_PARTNUMBER"))->SetDisplayWidth(40);
    };
    FDSBeschikbaar = CreateDataSource(FCDSBeschikbaar);

    FCDSLicenties = CreateClientDataSet(S(cLicentiesProvider), S("CDSLicenties"));
    FCDSLicenties->SetIDField(S("OPD_ID"));
    FCDSLicenties->SetChangedByField(S("OPD_VERANDERDDOOR"));
    FCDSLicenties->SetChangedOnField(S("OPD_VERANDERDOP"));
    // The detail row stores only the key of the licence. The name shown is calculated by looking
    // that key up in the list of available licences.
    FCDSLicenties->AddCalcField(S("OLPD_LICENTIE"), TFieldType::ftString, 40);
    FCDSLicenties->OnCalcFields = [this](TDataSet& dataSet) {
        // Gives an empty name while the available licences are closed, and also when the key is
        // not in that list, since a lookup without a match yields a null value.
        dataSet.FieldByName(S("OLPD_LICENTIE"))
            ->SetAsString(FCDSBeschikbaar->Active()
                              ? FCDSBeschikbaar
                                    ->Lookup(S("SKU_ID"), dataSet.FieldByName(S("OPD_OFFICESUBSCRIBEDSKU_FK"))->Value(),
                                             S("SKU_PARTNUMBER"))
                                    .toString()
                              : QString());
    };
    // Ties a new licence row to the current profile. The selection manager copies only the licence
    // key, so the profile key has to come from here.
    FCDSLicenties->OnNewRecord = [this](TDataSet& dataSet) {
        dataSet.FieldByName(S("OPD_OFFICELICPROF_FK"))->SetValue(FCDSProfielen->FieldByName(S("OLP_ID"))->Value());
    };
    FCDSLicenties->AfterOpen = [](TDataSet& dataSet) {
        dataSet.ShowOnlyFields({{"OLPD_LICENTIE", "Licentie"}});
    };
    FDSLicenties = CreateDataSource(FCDSLicenties);
    // The licences follow the current profile: scrolling the profile list changes which rows this
    // set holds.
    FCDSLicenties->SetMasterdataSource(FDSProfielen, S("OLP_ID"));

    FCDSPlannen = CreateClientDataSet(S(cPlannenProvider), S("CDSPlannen"));
    FCDSPlannen->SetReadOnly(true);
    FCDSPlannen->SetFilterOptions(TFilterOptions{TFilterOption::foCaseInsensitive});
    // Keeps a plan when no switched-off row points to it. If plan 12 has a row in FCDSUit, the
    // lookup returns that row's OLPD_ID and the plan is hidden; without such a row the result is
    // null and the plan stays. While FCDSUit is closed every plan is accepted.
    FCDSPlannen->OnFilterRecord = [this](TDataSet& dataSet, bool& accept) {
        accept = !FCDSUit->Active()
                 || FCDSUit->Lookup(S("OLPD_OFFICESERVICEPLAN_FK"), dataSet.FieldByName(S("OFSP_ID"))->Value(),
                                    S("OLPD_ID"))
                        .isNull();
    };
    // Both this handler and the one of FCDSUit call Herfilter, so the list comes out right
    // whichever of the two sets opens last.
    FCDSPlannen->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.ShowOnlyFields({{"OFSP_SERVICEPLANNAME", "Onderdeel"},
                                {"OFSP_APPLIESTO", "Applies to"},
                                {"OFSP_PROVISIONINGSTATUS", "Provisioningstatus"}});
        Herfilter();
    };
    FDSPlannen = CreateDataSource(FCDSPlannen);
    // The two sides of the link have different names, so it is written as a pair: SKU_ID takes the
    // licence key held by the current profile licence.
    FCDSPlannen->SetMasterdataSource(FDSLicenties, S("SKU_ID=OPD_OFFICESUBSCRIBEDSKU_FK"));
    // Same provider and same link as FCDSPlannen, but without a filter. FCDSPlannen hides exactly
    // the plans whose names the switched-off list needs, so a lookup there could come up empty.
    FCDSAllePlannen = CreateClientDataSet(S(cPlannenProvider), S("CDSAllePlannen"));
    FCDSAllePlannen->SetReadOnly(true);
    FCDSAllePlannen->SetMasterdataSource(FDSLicenties, S("SKU_ID=OPD_OFFICESUBSCRIBEDSKU_FK"));

    FCDSUit = CreateClientDataSet(S(cUitProvider), S("CDSUitgeschakeld"));
    FCDSUit->SetIDField(S("OLPD_ID"));
    FCDSUit->SetChangedByField(S("OLPD_VERANDERDDOOR"));
    FCDSUit->SetChangedOnField(S("OLPD_VERANDERDOP"));
    FCDSUit->AddCalcField(S("OFSP_SERVICEPLANNAME"), TFieldType::ftString, 50);
    // Looks the plan name up by key in the unfiltered set, and leaves it empty while that set is
    // closed.
    FCDSUit->OnCalcFields = [this](TDataSet& dataSet) {
        dataSet.FieldByName(S("OFSP_SERVICEPLANNAME"))
            ->SetAsString(FCDSAllePlannen->Active()
                              ? FCDSAllePlannen
                                    ->Lookup(S("OFSP_ID"), dataSet.FieldByName(S("OLPD_OFFICESERVICEPLAN_FK"))->Value(),
                                             S("OFSP_SERVICEPLANNAME"))
                                    .toString()
                              : QString());
    };
    // The new row hangs under the current licence row of the profile; the plan key itself is
    // copied by FSelPlannen.
    FCDSUit->OnNewRecord = [this](TDataSet& dataSet) {
        dataSet.FieldByName(S("OLPD_OFFICELICPROFDET_FK"))->SetValue(FCDSLicenties->FieldByName(S("OPD_ID"))->Value());
    };
    FCDSUit->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.ShowOnlyFields({{"OFSP_SERVICEPLANNAME", "Onderdeel"}});
        Herfilter();
    };
    FDSUit = CreateDataSource(FCDSUit);
    // Linked on the licence row of the profile, not on the licence itself, so the switched-off
    // plans belong to one profile. If two profiles both hold licence 7, through rows 31 and 32,
    // each keeps its own list, while both show the same full set of plans.
    FCDSUit->SetMasterdataSource(FDSLicenties, S("OPD_ID"));

    // Selecting copies the key of the current list row into a row of the selection set. The unique
    // key identifies a list row, so that a licence or plan already chosen can be recognised.
    FSelLicenties = std::make_unique<TRecSelectionManager>();
    FSelLicenties->SetListDatasource(FDSBeschikbaar);
    FSelLicenties->SetSelectionDatasource(FDSLicenties);
    FSelLicenties->AddCopyField(S("SKU_ID"), S("OPD_OFFICESUBSCRIBEDSKU_FK"));
    FSelLicenties->SetUniqueListKey(S("SKU_ID"));
    FSelPlannen = std::make_unique<TRecSelectionManager>();
    FSelPlannen->SetListDatasource(FDSPlannen);
    FSelPlannen->SetSelectionDatasource(FDSUit);
    FSelPlannen->AddCopyField(S("OFSP_ID"), S("OLPD_OFFICESERVICEPLAN_FK"));
    FSelPlannen->SetUniqueListKey(S("OFSP_ID"));
    // Whether a row can be moved depends on the current row and the state of both lists, so all
    // four sources recompute the buttons.
    for (TDataSource* source : {FDSBeschikbaar, FDSLicenties, FDSPlannen, FDSUit}) {
        source->OnDataChange = [this](TDataSource&, TField*) { UpdateButtons(); };
        source->OnStateChange = [this](TDataSource&) { UpdateButtons(); };
    }

    // Must exist before BuildLayout, which hangs it on a tool button as its default action.
    FAOphalen = Named<QAction>(S("ALicentiesOphalen"), S("Licenties ophalen"), this);
    connect(FAOphalen, &QAction::triggered, this, Guarded([this] { LicentiesOphalen(); }));
    BuildLayout();
    UpdateButtons();
}

// Defined here and not in the header, because destroying the selection managers needs their full
// type, which the header only declares.
TO365LicentieProfielenForm::~TO365LicentieProfielenForm() = default;

// Stacks the profile list above three tabs: the profile's own fields, its licences, and the plans
// per licence. All grids and edits share the data sources made in the constructor, so the current
// row is the same on every tab.
void TO365LicentieProfielenForm::BuildLayout()
{
    auto* profielen = Grid(this, "GRProfielen", FDSProfielen);
    auto* pages = Named<QTabWidget>(S("PCProfiel"), this);

    auto* fiche = new QWidget(pages);
    auto* form = new QFormLayout(fiche);
    auto* code = Named<TQumoDBEdit>(S("EDCode"), fiche);
    code->Bind(FDSProfielen, S("OLP_CODE"));
    form->addRow(S("Code:"), code);
    auto* omschrijving = Named<TQumoDBEdit>(S("EDOmschrijving"), fiche);
    omschrijving->Bind(FDSProfielen, S("OLP_OMSCHRIJVING"));
    form->addRow(S("Omschrijving:"), omschrijving);
    FLEntiteit = Named<QLabel>(S("LEntiteit"), fiche);
    form->addRow(S("Entiteit:"), FLEntiteit);
    pages->addTab(fiche, S("Fiche"));

    auto* licenties = new QWidget(pages);
    auto* beschikbaar = Grid(licenties, "GRBeschikbaar", FDSBeschikbaar);
    // A double click does the same as the arrow button. It can arrive while that button is
    // disabled, so the method tests this itself.
    beschikbaar->OnDblClick = Guarded([this] { LicentieToevoegen(); });
    auto* toeTeKennen = Grid(licenties, "GRLicenties", FDSLicenties);
    toeTeKennen->OnDblClick = Guarded([this] { LicentieVerwijderen(); });
    FBToevoegen = PijlKnop(licenties, "BLicentieToevoegen", ABMRIGHTARROW, S("Licentie toevoegen"));
    FBVerwijderen = PijlKnop(licenties, "BLicentieVerwijderen", ABMLEFTARROW, S("Licentie verwijderen"));
    connect(FBToevoegen, &QToolButton::clicked, this, Guarded([this] { LicentieToevoegen(); }));
    connect(FBVerwijderen, &QToolButton::clicked, this, Guarded([this] { LicentieVerwijderen(); }));
    auto* ophalen = new QToolButton(licenties);
    ophalen->setDefaultAction(FAOphalen);
    ophalen->setToolButtonStyle(Qt::ToolButtonTextOnly);
    auto* left = new QVBoxLayout;
    left->addWidget(new QLabel(S("Beschikbare licenties"), licenties));
    left->addWidget(beschikbaar, 1);
    left->addWidget(ophalen, 0, Qt::AlignLeft);
    auto* arrows = new QVBoxLayout;
    arrows->addStretch(1);
    arrows->addWidget(FBToevoegen);
    arrows->addWidget(FBVerwijderen);
    arrows->addStretch(1);
    auto* right = new QVBoxLayout;
    FLToeTeKennen = Named<QLabel>(S("LToeTeKennen"), S("Toe te kennen licenties voor "), licenties);
    right->addWidget(FLToeTeKennen);
    right->addWidget(toeTeKennen, 1);
    auto* licentiesLayout = new QHBoxLayout(licenties);
    licentiesLayout->addLayout(left, 1);
    licentiesLayout->addLayout(arrows);
    licentiesLayout->addLayout(right, 1);
    pages->addTab(licenties, S("Toe te kennen licenties"));

    auto* onderdelen = new QWidget(pages);
    // Shares its source with the licence grid on the previous tab. The row chosen here decides
    // which plans the two lists beside it show.
    auto* voor = Grid(onderdelen, "GRLicentiesVoor", FDSLicenties);
    auto* aan = Grid(onderdelen, "GRIngeschakeld", FDSPlannen);
    aan->OnDblClick = Guarded([this] { PlanUitschakelen(); });
    auto* uit = Grid(onderdelen, "GRUitgeschakeld", FDSUit);
    uit->OnDblClick = Guarded([this] { PlanInschakelen(); });
    FBUitschakelen = PijlKnop(onderdelen, "BUitschakelen", ABMDOUBLERIGHTARROW, S("Onderdeel uitschakelen"));
    // The two plan lists lie one above the other, so the arrows point down and up; Qt draws an
    // arrow type in place of a button's icon.
    FBUitschakelen->setArrowType(Qt::DownArrow);
    FBInschakelen = PijlKnop(onderdelen, "BInschakelen", ABMDOUBLELEFTARROW, S("Onderdeel inschakelen"));
    FBInschakelen->setArrowType(Qt::UpArrow);
    connect(FBUitschakelen, &QToolButton::clicked, this, Guarded([this] { PlanUitschakelen(); }));
    connect(FBInschakelen, &QToolButton::clicked, this, Guarded([this] { PlanInschakelen(); }));
    auto* links = new QVBoxLayout;
    links->addWidget(new QLabel(S("Licenties voor"), onderdelen));
    links->addWidget(voor, 1);
    auto* rechts = new QVBoxLayout;
    rechts->addWidget(new QLabel(S("Ingeschakelde onderdelen"), onderdelen));
    rechts->addWidget(aan, 1);
    auto* knoppen = new QHBoxLayout;
    knoppen->addWidget(FBUitschakelen);
    knoppen->addWidget(FBInschakelen);
    knoppen->addStretch(1);
    rechts->addLayout(knoppen);
    rechts->addWidget(new QLabel(S("Uitgeschakelde onderdelen"), onderdelen));
    rechts->addWidget(uit, 1);
    auto* onderdelenLayout = new QHBoxLayout(onderdelen);
    onderdelenLayout->addLayout(links, 1);
    onderdelenLayout->addLayout(rechts, 1);
    pages->addTab(onderdelen, S("Onderdelen in- uitschakelen"));

    auto* splitter = new QSplitter(Qt::Vertical, this);
    splitter->addWidget(profielen);
    splitter->addWidget(pages);
    splitter->setStretchFactor(1, 2);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(CreateRecordToolBar(S("TBProfielen")));
    layout->addWidget(splitter, 1);
    resize(850, 650);
}

// Requires a master browser that offers the entity name. A missing master, field or data set
// raises an error before anything is linked or opened.
void TO365LicentieProfielenForm::DoSetMasterBrowser(TDataSource* master)
{
    FEntiteit = master ? FindDataSourceWithField(master, S("OCE_NAAM")) : nullptr;
    if (!FEntiteit || !FEntiteit->DataSet())
        Qumoutils::RaiseClientError(S("Interne fout: veld OCE_NAAM niet gevonden"));
    TQumoDBForm::DoSetMasterBrowser(master);
    TDataSet* entiteit = FEntiteit->DataSet();
    FLEntiteit->setText(entiteit->IsEmpty() ? QString() : entiteit->FieldByName(S("OCE_NAAM"))->AsString());
    FCDSBeschikbaar->SetMasterdataSource(FEntiteit, S("OCE_ID"));
    // This link also supplies the OCE_ID parameter that OnNewRecord and LicentiesOphalen read
    // later.
    FCDSProfielen->SetMasterdataSource(FEntiteit, S("OCE_ID"));
    // The order follows the lookups: available licences before the profile's licences, which take
    // their names from them; all plans before the switched-off ones, for the same reason; and the
    // filtered plans last, so that their filter already finds the switched-off rows.
    FCDSBeschikbaar->Open();
    FCDSProfielen->Open();
    FCDSLicenties->Open();
    FCDSAllePlannen->Open();
    FCDSUit->Open();
    FCDSPlannen->Open();
    UpdateButtons();
}

// The switched-on plans are the licence's minus the switched-off ones; with
// none switched off the list is not filtered at all.
void TO365LicentieProfielenForm::Herfilter()
{
    // A call made while the filter is being rebuilt returns at once, which stops recursion. A call
    // before the plans are open has nothing to do, because their AfterOpen calls this method
    // again.
    if (FHerfilteren || !FCDSPlannen->Active())
        return;
    FHerfilteren = true;
    FCDSPlannen->DisableControls();
    FCDSUit->DisableControls();
    // Switching the filter off first means the list stays complete once the last switched-off plan
    // has gone.
    FCDSPlannen->SetFiltered(false);
    if (FCDSUit->Active() && !FCDSUit->IsEmpty()) {
        FCDSPlannen->SetFiltered(true);
        // The filter depends on rows of another data set, so a change there has to be followed by
        // an explicit new evaluation.
        FCDSPlannen->RefreshFilter();
    }
    FCDSUit->EnableControls();
    FCDSPlannen->EnableControls();
    FHerfilteren = false;
    UpdateButtons();
}

// True only while the profile is being browsed. During an insert or edit the licence arrows stay
// disabled, so no licence rows are added under a profile that is not yet posted.
bool TO365LicentieProfielenForm::ProfielInRust() const
{
    return FCDSProfielen->Active() && FCDSProfielen->State() == dsBrowse;
}

void TO365LicentieProfielenForm::UpdateButtons()
{
    // Data events can arrive before BuildLayout has made the buttons.
    if (!FBToevoegen || !FSelLicenties)
        return;
    FBToevoegen->setEnabled(ProfielInRust() && !FCDSProfielen->IsEmpty() && FSelLicenties->GetAllowSelectCurrent());
    FBVerwijderen->setEnabled(ProfielInRust() && FSelLicenties->GetAllowUnSelectCurrent());
    // Unlike the licence arrows, the plan buttons depend on their selection manager alone and not
    // on the state of the profile.
    FBUitschakelen->setEnabled(FSelPlannen->GetAllowSelectCurrent());
    FBInschakelen->setEnabled(FSelPlannen->GetAllowUnSelectCurrent());
    FAOphalen->setEnabled(FCDSProfielen->Active());
}

void TO365LicentieProfielenForm::LicentieToevoegen()
{
    // Relies on the state last set by UpdateButtons, so the conditions on profile and selection
    // stand in one place.
    if (!FBToevoegen->isEnabled())
        return;
    FSelLicenties->SelectCurrent();
    UpdateButtons();
}

void TO365LicentieProfielenForm::LicentieVerwijderen()
{
    if (!FBVerwijderen->isEnabled())
        return;
    FSelLicenties->UnSelectCurrent();
    UpdateButtons();
}

void TO365LicentieProfielenForm::PlanUitschakelen()
{
    // Asks the selection manager directly rather than the button, which applies the same
    // condition.
    if (!FSelPlannen->GetAllowSelectCurrent())
        return;
    FSelPlannen->SelectCurrent();
    // The plan now has a switched-off row, so it must leave the upper list; Herfilter also updates
    // the buttons.
    Herfilter();
}

void TO365LicentieProfielenForm::PlanInschakelen()
{
    if (!FSelPlannen->GetAllowUnSelectCurrent())
        return;
    FSelPlannen->UnSelectCurrent();
    // Removing the row lets the plan pass the filter again, and with no rows left the filter goes
    // off altogether.
    Herfilter();
}

void TO365LicentieProfielenForm::LicentiesOphalen()
{
    if (!FCDSProfielen->Active())
        return;
    // The job data is a bare list of values, so their order matters: entity key, cEntiteit,
    // database name, cLicentiesOphalen and two times -1.
    ExecuteJob(cJobDirectoryRequest, -1,
               CreateJobData({FCDSProfielen->ParamByName(S("OCE_ID"))->Value(), cEntiteit,
                              O365utils::DatabaseName(*this), cLicentiesOphalen, -1, -1}));
    // Reopened first, so that the refresh of the profile's licences below looks its names up in
    // the new list.
    FCDSBeschikbaar->Close();
    FCDSBeschikbaar->Open();
    FCDSLicenties->Refresh();
}
