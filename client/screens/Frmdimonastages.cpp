/*
 * Drives one server job whose rows fill five pages of Dimona declarations. GetDimonas prepares the
 * job for an institution and school year, ShowDimonas opens all lists on its id, and the user's
 * marks are written back to those rows. An action then runs the job with a short parameter list,
 * after which RefreshDimonas cleans, prepares and reopens everything. The page index ties lists,
 * grids, counters and actions together. FSelecting silences the field and scroll handlers during
 * bulk marking, and FInitializing holds back refreshes until the first show has set both look-ups.
 */
#include "Frmdimonastages.h"

#include "Adminprefs.h"
#include "Dlgdimonacalls.h"
#include "Dmqumoadmin.h"
#include "Pickerbasis.h"
#include "types/Qumoadmindbparams.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "files/Zending.h"
#include "rtl/Format.h"
#include "types/Admtypescodes.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"
#include "widgets/Qumostatus.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QShowEvent>
#include <QSplitter>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <typeinfo>

namespace {

// The same number goes to PrepareJob, ExecuteJob and CleanJob, together with the job id.
constexpr int cJobDimona = 494;
// Holds "+" for a marked row and "-" for one whose mark was taken away.
constexpr auto cCheckField = "CHECKFIELD";
// These three fixed values are shown above the submitting pages and sent along with each
// submission.
constexpr auto cParitairComite = "XXX";
constexpr auto cTypeWerknemer = "STG";
constexpr auto cStatusWerknemer = "F2";
// A condition no row meets, used to keep the pupil list empty while no class is marked.
constexpr auto cGeenKlassen = "1 = 2";

// This array and the two below are indexed by page, so an entry must hold the same position in all
// three.
constexpr const char* cListProviders[] = {"DSPOverviewDimonas", "DSPNewDimonas", "DSPNewDimonasKlas",
                                          "DSPFailedDimonas", "DSPCancelDimonas"};
constexpr const char* cListNames[] = {"CDSOverviewDimonas", "CDSNewDimonasStage", "CDSNewDimonasKlas",
                                      "CDSFailedDimonas", "CDSCancelDimonas"};
constexpr const char* cPageCaptions[] = {"Overzicht", "Nieuwe aangiftes (o.b.v. contracten)",
                                         "Nieuwe aangiftes (o.b.v. klas)",
                                         "Mislukte, geweigerde of geannuleerde aangiftes", "Aangiftes annuleren"};

// The detail filter of a key: "<field> = <value>", -1 when empty.
QString KeyFilter(const char* field, const TField* key)
{
    // The value goes in unquoted, so the key must be numeric: key 57 of DIM_ID gives "DIM_ID =
    // 57", while an absent, null or blank key gives "DIM_ID = -1".
    const QString value = key && !key->IsNull() && !key->AsString().isEmpty() ? key->AsString() : QStringLiteral("-1");
    return S(field) + QStringLiteral(" = ") + value;
}

TQumoDBgrid* NewGrid(QWidget* parent, const QString& name, TDataSource* source)
{
    auto* grid = Named<TQumoDBgrid>(name, parent);
    grid->SetDataSource(source);
    return grid;
}

QWidget* Boxed(const QString& title, QWidget* content, QWidget* parent)
{
    auto* box = new QGroupBox(title, parent);
    auto* layout = new QVBoxLayout(box);
    layout->addWidget(content);
    return box;
}

} // namespace

TDimonaStagesForm::TDimonaStagesForm(QWidget* parent) : TQumoDBForm(parent)
{
    // Create (step 1).
    FInitializing = true;
    // -1 means that no job exists; GetDimonas then asks for an id and ClearDimonas does nothing.
    FJobID = -1;
    // One counter of marked rows per page, which decides whether the page's action is enabled.
    FCheckedDimonas.fill(0);
    SetDefaultBrowserForm(QStringLiteral("TLLBrowseInstellingenForm"));

    for (int tag = 0; tag < pgAantal; ++tag) {
        TQumoClientDataSet* list = CreateClientDataSet(S(cListProviders[tag]), S(cListNames[tag]));
        // Marks stay pending in the list until ApplyMarks or MarkAll applies them.
        list->SetAutoCommit(false);
        list->SetCheckField(S(cCheckField));
        // Only these three lists get the status as text; a null status becomes an empty text
        // instead of being converted.
        if (tag == pgOverzicht || tag == pgMislukt || tag == pgAnnuleren) {
            list->AddCalcField(QStringLiteral("STATUSASSTRING"), TFieldType::ftString, 40);
            list->OnCalcFields = [](TDataSet& ds) {
                const TField* status = ds.FieldByName(QStringLiteral("STATUS"));
                ds.FieldByName(QStringLiteral("STATUSASSTRING"))
                    ->SetAsString(status->IsNull() ? QString()
                                                   : Admtypes::DimonaStatusToString(TDimonaStatus(status->AsInteger())));
            };
        }
        // The page is captured by value, so one pair of handlers serves all five lists.
        list->AfterOpen = [this, tag](TDataSet&) { ListAfterOpen(tag); };
        list->AfterScroll = [this, tag](TDataSet&) { ListAfterScroll(tag); };
        // A mark set by hand is applied and the actions are re-evaluated as soon as its row is
        // posted; MarkAll does both itself at the end.
        list->AfterPost = [this](TDataSet&) {
            if (!FSelecting)
                RunUserAction([this] { ADeclarationsActionUpdate(); });
        };
        FLists.at(size_t(tag)) = list;
        FSources.at(size_t(tag)) = CreateDataSource(list);
    }
    // The pupils of the class page show only those of the marked classes.
    FLists.at(pgNieuwKlas)->SetFilter(S(cGeenKlassen));
    FLists.at(pgNieuwKlas)->SetFiltered(true);
    // Closing resets the filter, so after a refresh the pupils stay hidden until a class is marked
    // again.
    FLists.at(pgNieuwKlas)->AfterClose = [](TDataSet& ds) { ds.SetFilter(QStringLiteral("1=2")); };

    FCDSKlas = CreateClientDataSet(QStringLiteral("DSPKlasData"), QStringLiteral("CDSKlas"));
    FCDSKlas->SetAutoCommit(false);
    FCDSKlas->SetCheckField(S(cCheckField));
    FCDSKlas->AfterOpen = [this](TDataSet& ds) {
        ds.SetDisplayLabels({{"KL_CODE", "Klascode"}, {"KL_OMSCHRIJVING", "Omschrijving"}});
        ds.HideFields({"J_ID", "CHECKFIELD", "KL_ID"});
        // Hooked up at each opening, when the field is there to be found.
        ds.FieldByName(S(cCheckField))->OnChange = [this](TField&) {
            if (!FSelecting)
                KlasCheckChanged();
        };
    };
    FCDSOverviewWScallData = CreateClientDataSet(QStringLiteral("DSPWebservicecallData"),
                                                 QStringLiteral("CDSOverviewWScallData"));
    FCDSFailedDimonasWScallData = CreateClientDataSet(QStringLiteral("DSPWebservicecallData"),
                                                      QStringLiteral("CDSFailedDimonasWScallData"));
    for (TQumoClientDataSet* calls : {FCDSOverviewWScallData, FCDSFailedDimonasWScallData}) {
        calls->SetReadOnly(true);
        // Shows no calls until ListAfterScroll fills in the key of the current declaration.
        calls->SetFilter(QStringLiteral("DIM_ID = -1"));
        calls->SetFiltered(true);
        calls->AfterOpen = [](TDataSet& ds) {
            ds.SetDisplayLabels({{"DWD_VERANDERDOP", "Tijdstip"},
                                 {"CALLTYPE", "Call type"},
                                 {"CALLSTATUS", "Status"},
                                 {"CALLSTATUSMESSAGE", "Status message"},
                                 {"DETAIL1", "Detail (1)"},
                                 {"DETAIL2", "Detail (2)"}});
            ds.HideFields({"J_ID", "DIM_ID"});
            ds.FieldByName(QStringLiteral("CALLSTATUSMESSAGE"))->SetDisplayWidth(30);
            ds.FieldByName(QStringLiteral("DETAIL1"))->SetDisplayWidth(35);
            ds.FieldByName(QStringLiteral("DETAIL2"))->SetDisplayWidth(35);
        };
    }
    FCDSLeerlingContract = CreateClientDataSet(QStringLiteral("DSPLeerlingContractData"),
                                               QStringLiteral("CDSLeerlingContract"));
    FCDSLeerlingContract->SetReadOnly(true);
    FCDSLeerlingContract->SetFilter(QStringLiteral("LL_ID = -1"));
    FCDSLeerlingContract->SetFiltered(true);
    FCDSLeerlingContract->AfterOpen = [](TDataSet& ds) {
        ds.SetDisplayLabels({{"VAN", "Van"}, {"TOT", "Tot"}, {"BEDRIJF", "Bedrijf"}, {"PROJECT", "Project"}});
        ds.HideFields({"J_ID", "LL_ID"});
    };
    FCDSSchooljaar = CreateClientDataSet(QStringLiteral("DSPSelectSJ"), QStringLiteral("CDSSchooljaar"));
    FCDSSchooljaar->SetReadOnly(true);
    // One data set for each of the three combos that FillAardCombos fills.
    for (auto& aard : FCDSAard)
        aard = AdoptClientDataSet(std::make_unique<TQumoParamClientDataset>(QStringLiteral("TPWN")));
    FCDSWebserviceURL = AdoptClientDataSet(std::make_unique<TQumoParamClientDataset>(QStringLiteral("DBPAR")));

    // --- the top: institution, school year, the service's address
    auto* top = new QHBoxLayout();
    FLUInstelling = Named<TQumoLookupEdit>(QStringLiteral("LUInstelling"), this);
    // No data set yet: DoSetMasterBrowser sets this look-up up from the master.
    FLUInstelling->SetLookupDataSet(nullptr, QStringLiteral("IS_ID"), QStringLiteral("IS_CODE"));
    FLUInstelling->OnChange = [this] { InstellingChanged(); };
    top->addWidget(new QLabel(QStringLiteral("Instelling"), this));
    top->addWidget(FLUInstelling);
    FLUSchooljaar = Named<TQumoCustomLookupEdit>(QStringLiteral("LUSchooljaar"), this);
    FLUSchooljaar->SetLookupDataSet(FCDSSchooljaar, QStringLiteral("SJ_ID"), QStringLiteral("SJ_OMSCHRIJVING"));
    FLUSchooljaar->OnChange = [this] { SchooljaarChanged(); };
    top->addWidget(new QLabel(QStringLiteral("Schooljaar"), this));
    top->addWidget(FLUSchooljaar);
    top->addWidget(new QLabel(QStringLiteral("URL"), this));
    FLURL = Named<QLabel>(QStringLiteral("LURL"), this);
    top->addWidget(FLURL, 1);
    FLTestOmgeving = Named<QLabel>(QStringLiteral("LTestOmgeving"),
                                   QStringLiteral("U gebruikt momenteel de testomgeving!"), this);
    FLTestOmgeving->setStyleSheet(QStringLiteral("QLabel { color: red; font-weight: bold; }"));
    FLTestOmgeving->setVisible(false);
    top->addWidget(FLTestOmgeving);

    // --- the pages
    FPcDimona = Named<QTabWidget>(QStringLiteral("pcDimona"), this);
    for (int tag = 0; tag < pgAantal; ++tag) {
        // The grid takes the list's name without its first three letters: "CDSNewDimonasKlas"
        // gives "GRNewDimonasKlas".
        FGrids.at(size_t(tag)) = NewGrid(FPcDimona, QStringLiteral("GR") + S(cListNames[tag]).mid(3),
                                         FSources.at(size_t(tag)));
        FGrids.at(size_t(tag))->SetCheckField(S(cCheckField));
    }
    // Just the three submitting pages need a kind of employment; their combos and labels are
    // stored at page - 1.
    for (int page = pgNieuwContract; page <= pgMislukt; ++page) {
        auto* combo = Named<QComboBox>(QStringLiteral("cbAardTewerkstelling%1").arg(page), this);
        // The choice is a condition for submitting, so each change re-evaluates the actions.
        connect(combo, &QComboBox::currentIndexChanged, this,
                [this] { RunUserAction([this] { ADeclarationsActionUpdate(); }); });
        FAard.at(size_t(page - 1)) = combo;
        auto* fixed = new QLabel(Sysutils::Format(QStringLiteral("Joint commission number: %s   Type werknemer: %s   "
                                                                 "Status werknemer: %s"),
                                                  {S(cParitairComite), S(cTypeWerknemer), S(cStatusWerknemer)}),
                                 this);
        fixed->setObjectName(QStringLiteral("LFixedValues%1").arg(page));
        FFixed.at(size_t(page - 1)) = fixed;
    }
    // Adding the label and combo to this layout also moves them from the screen to the row as
    // their parent.
    auto fixedRow = [this](int page, QWidget* parent) {
        auto* row = new QWidget(parent);
        auto* layout = new QHBoxLayout(row);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(FFixed.at(size_t(page - 1)));
        layout->addStretch();
        layout->addWidget(new QLabel(QStringLiteral("Aard tewerkstelling"), row));
        layout->addWidget(FAard.at(size_t(page - 1)));
        return row;
    };

    // A page of a list with a detail grid below; the pages that submit
    // show the fixed values and the kind of employment above.
    auto detailPage = [&](int page, const QString& title, const QString& gridName, TQumoClientDataSet* detail) {
        auto* widget = new QWidget(FPcDimona);
        auto* layout = new QVBoxLayout(widget);
        if (page != pgOverzicht)
            layout->addWidget(fixedRow(page, widget));
        auto* split = new QSplitter(Qt::Vertical, widget);
        split->addWidget(FGrids.at(size_t(page)));
        split->addWidget(Boxed(title, NewGrid(split, gridName, CreateDataSource(detail)), split));
        layout->addWidget(split, 1);
        FPcDimona->addTab(widget, S(cPageCaptions[page]));
    };
    // The tabs must be added in page order, because ActivePage uses the tab index directly as
    // index for the lists, counters and actions.
    detailPage(pgOverzicht, QStringLiteral("Informatie"), QStringLiteral("GROverviewWScallData"),
               FCDSOverviewWScallData);
    detailPage(pgNieuwContract, QStringLiteral("Leerlingcontracten"), QStringLiteral("GRLeerlingContract"),
               FCDSLeerlingContract);

    // Built by hand because it has no detail grid below: the classes on the left decide which
    // pupils appear on the right.
    auto* klas = new QWidget(FPcDimona);
    auto* klasLayout = new QVBoxLayout(klas);
    klasLayout->addWidget(fixedRow(pgNieuwKlas, klas));
    auto* klasSplit = new QSplitter(Qt::Horizontal, klas);
    auto* klassen = new QWidget(klasSplit);
    auto* klassenLayout = new QVBoxLayout(klassen);
    klassenLayout->setContentsMargins(0, 0, 0, 0);
    FcbAlleKlassen =
        Named<QCheckBox>(QStringLiteral("cbAlleKlassen"), QStringLiteral("Alle klassen selecteren"), klassen);
    // Reacts to clicked, which setChecked does not emit, so RefreshDimonas can clear the box
    // without starting another marking round.
    connect(FcbAlleKlassen, &QCheckBox::clicked, this, [this](bool checked) {
        RunUserAction([this, checked] {
            MarkAll(FCDSKlas, checked);
            KlasCheckChanged();
        });
    });
    FGRKlas = NewGrid(klassen, QStringLiteral("GRKlas"), CreateDataSource(FCDSKlas));
    FGRKlas->SetCheckField(S(cCheckField));
    klassenLayout->addWidget(FcbAlleKlassen);
    klassenLayout->addWidget(FGRKlas, 1);
    klasSplit->addWidget(klassen);
    klasSplit->addWidget(FGrids.at(pgNieuwKlas));
    klasLayout->addWidget(klasSplit, 1);
    FPcDimona->addTab(klas, S(cPageCaptions[pgNieuwKlas]));

    detailPage(pgMislukt, QStringLiteral("Informatie"), QStringLiteral("GRFailedDimonasWScallData"),
               FCDSFailedDimonasWScallData);
    FPcDimona->addTab(FGrids.at(pgAnnuleren), S(cPageCaptions[pgAnnuleren]));

    // --- the actions
    const struct
    {
        const char* Name;
        const char* Caption;
    } actions[] = {{"AGetDeclarationStatuses", "Status(sen) ophalen"},
                   {"ASubmitDeclarationsStage", "Aangifte(s) indienen"},
                   {"ASubmitDeclarationsKlas", "Aangifte(s) indienen"},
                   {"AResubmitDeclarations", "Aangifte(s) indienen"},
                   {"ACancelDeclarations", "Annuleer aangifte(s)"}};
    // The action of page i carries number i + 3, the one ADeclarationsActionExecute switches on:
    // the class page, index 2, sends 5.
    for (int i = 0; i < 5; ++i) {
        auto* action = Named<QAction>(S(actions[i].Name), S(actions[i].Caption), this);
        action->setData(i + 3);
        action->setEnabled(false);
        const int tag = i + 3;
        connect(action, &QAction::triggered, this,
                [this, tag] { RunUserAction([this, tag] { ADeclarationsActionExecute(tag); }); });
        FActions.at(size_t(i)) = action;
    }
    FASelectAll = Named<QAction>(QStringLiteral("ASelectAll"), QStringLiteral("Alles selecteren"), this);
    connect(FASelectAll, &QAction::triggered, this,
            [this] { RunUserAction([this] { SelectAll(ActivePage(), true, true); }); });
    FAUnselectAll = Named<QAction>(QStringLiteral("AUnselectAll"), QStringLiteral("Niets selecteren"), this);
    connect(FAUnselectAll, &QAction::triggered, this,
            [this] { RunUserAction([this] { SelectAll(ActivePage(), false, true); }); });
    FACommunicationOverview = Named<QAction>(QStringLiteral("ACommunicationOverview"),
                                             QStringLiteral("Overzicht communicatie"), this);
    connect(FACommunicationOverview, &QAction::triggered, this,
            [this] { RunUserAction([this] { CommunicationOverview(); }); });

    auto* bottom = new QHBoxLayout();
    FBActionButton = Named<QToolButton>(QStringLiteral("BActionButton"), this);
    FBActionButton->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // One button serves all pages; PageChanged gives it the action of the page shown.
    FBActionButton->setDefaultAction(FActions.at(0));
    bottom->addWidget(FBActionButton);
    for (QAction* action : {FASelectAll, FAUnselectAll, FACommunicationOverview}) {
        auto* button = Named<QToolButton>(QStringLiteral("B") + action->objectName().mid(1), this);
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
        button->setDefaultAction(action);
        bottom->addWidget(button);
    }
    bottom->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(FPcDimona, 1);
    layout->addLayout(bottom);
    // Connected after the tabs are in place, because adding the first tab already emits
    // currentChanged and would run PageChanged on a half-built screen.
    connect(FPcDimona, &QTabWidget::currentChanged, this, [this](int page) {
        RunUserAction([this, page] { PageChanged(page); });
    });
    resize(900, 600);
}

// Owns: the job's rows of the Dimona declarations on the server.
TDimonaStagesForm::~TDimonaStagesForm()
{
    // Does nothing when closeEvent has already cleaned the job, since that sets the id back to -1.
    ClearDimonas();
}

// --- setting up (steps 2 to 4)

void TDimonaStagesForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    if (!master)
        Qumoutils::RaiseClientError(QStringLiteral("Kon de instelling niet bepalen"));
    Adminprefs::InitInstellingLookup(FLUInstelling, master);
    // Read after the look-up is set up. A change it reports before the first show only stores the
    // id, as FInitializing still holds.
    FISID = int(FLUInstelling->GetLookupID());
}

void TDimonaStagesForm::showEvent(QShowEvent* event)
{
    TQumoDBForm::showEvent(event);
    // Showing the screen again keeps the job, the lists and the marks; only the first show builds
    // them.
    if (FShown)
        return;
    FShown = true;
    RunUserAction([this] { FormShow(); });
}

void TDimonaStagesForm::FormShow()
{
    if (!MasterBrowserSource())
        Qumoutils::RaiseClientError(QStringLiteral("Kon de instelling niet bepalen"));
    FillAardCombos();
    FCDSSchooljaar->Open();
    // The school years must be open before the current one can be selected.
    FLUSchooljaar->SetLookupID(Adminprefs::WerkJaarID());
    FSJID = int(FLUSchooljaar->GetLookupID());
    ShowWebserviceURL();
    // Released only after both look-ups have their value, so that setting them does not trigger a
    // refresh and the job is prepared once, just below.
    FInitializing = false;
    GetDimonas();
    ShowDimonas();
}

void TDimonaStagesForm::FillAardCombos()
{
    for (int i = 0; i < 3; ++i) {
        TQumoParamClientDataset* aard = FCDSAard.at(size_t(i));
        QComboBox* combo = FAard.at(size_t(i));
        if (aard->OwnConnection() != GetConnection())
            aard->SetConnection(GetConnection());
        aard->Sort(QStringLiteral("P_CODE"));
        aard->Open();
        // Without the block, adding items and clearing the index would each run
        // ADeclarationsActionUpdate.
        combo->blockSignals(true);
        combo->clear();
        for (aard->First(); !aard->Eof(); aard->Next())
            combo->addItem(aard->FieldByName(QStringLiteral("P_OMSCHRIJVING"))->AsString(),
                           aard->FieldByName(QStringLiteral("P_ID"))->AsLargeInt());
        // The first item added becomes current by itself. Clearing it makes AardKey return -1,
        // which keeps submitting disabled until a kind is chosen.
        combo->setCurrentIndex(-1);
        combo->blockSignals(false);
    }
}

void TDimonaStagesForm::ShowWebserviceURL()
{
    // Stays false when the data module is of another type; the screen then shows the test address
    // and the red warning.
    bool production = false;
    if (auto* dm = dynamic_cast<TQumoAdminDataModule*>(DMQumo()))
        production = dm->GetDBParams().DimonaToProductionURL();
    if (FCDSWebserviceURL->OwnConnection() != GetConnection())
        FCDSWebserviceURL->SetConnection(GetConnection());
    FCDSWebserviceURL->Open();
    const QString code = production ? QStringLiteral("DIMPROD") : QStringLiteral("DIMTEST");
    // A code that is not in the parameter table leaves the address blank.
    FLURL->setText(FCDSWebserviceURL->Locate(QStringLiteral("P_CODE"), QVariant(code))
                       ? FCDSWebserviceURL->FieldByName(QStringLiteral("P_OMSCHRIJVING"))->AsString()
                       : QString());
    FLTestOmgeving->setVisible(!production);
}

// --- the job and its lists (steps 5 to 7)

void TDimonaStagesForm::ShowError(const std::exception& error)
{
    // The application's own exceptions carry their text as a QString; for others what() is read as
    // UTF-8.
    const auto* known = dynamic_cast<const Exception*>(&error);
    const QString message = known ? known->Message() : QString::fromUtf8(error.what());
    Qumodlg::MessageDlg(Zending::ClassNameOf(typeid(error)) + QStringLiteral(" error raised, with message: ") + message,
                        mtError, {mbOK});
}

void TDimonaStagesForm::GetDimonas()
{
    try {
        // An existing id is reused, so a refresh prepares the same job again with the current
        // institution and school year.
        if (FJobID == -1)
            FJobID = GetJobID();
        PrepareJob(cJobDimona, FJobID,
                   CreateJobData({FISID, FSJID, QString(), 0, 0, 0, 0, 0, Adminprefs::WerkDatum()}));
    } catch (const std::exception& e) {
        // Shown and not passed on, so the callers still continue with ShowDimonas after a failure.
        ShowError(e);
    }
}

void TDimonaStagesForm::ShowDimonas()
{
    const bool vwo = IsVWO();
    // Both parameters must be set before the loop below opens the data sets; their values depend
    // on IsVWO.
    FLists.at(pgNieuwKlas)->ParamByName(QStringLiteral("TypeDimonaData"))->SetValue(vwo ? 3 : 2);
    FCDSKlas->ParamByName(QStringLiteral("SoortKlasdata"))->SetValue(vwo ? 4 : 3);
    QList<TQumoClientDataSet*> all(FLists.begin(), FLists.end());
    all << FCDSKlas << FCDSOverviewWScallData << FCDSFailedDimonasWScallData << FCDSLeerlingContract;
    for (TQumoClientDataSet* ds : std::as_const(all)) {
        // Each data set is closed first, so that opening it reads the rows of the job id just set.
        ds->Close();
        ds->ParamByName(QStringLiteral("JOBID"))->SetValue(FJobID);
        ds->Open();
    }
    // The lists were opened before their detail data sets, so the detail filters are set once more
    // now that everything is open.
    ListAfterScroll(pgOverzicht);
    ListAfterScroll(pgMislukt);
    ListAfterScroll(pgNieuwContract);
    ADeclarationsActionUpdate();
}

void TDimonaStagesForm::CloseDatasets()
{
    // Closing the pupil list also resets its filter through AfterClose.
    for (TQumoClientDataSet* list : FLists)
        list->Close();
    for (TQumoClientDataSet* ds : {FCDSKlas, FCDSOverviewWScallData, FCDSFailedDimonasWScallData, FCDSLeerlingContract})
        ds->Close();
}

void TDimonaStagesForm::ClearDimonas()
{
    if (FJobID == -1)
        return;
    try {
        // Runs from the destructor and from closing, so a failing clean-up is swallowed here and
        // must not stop either.
        CleanJob(cJobDimona, FJobID, CreateJobData({0}));
    } catch (const std::exception&) {
        // The screen goes; the server cleans what it can later.
    }
}

void TDimonaStagesForm::RefreshDimonas()
{
    // Remembers the current declaration, so that the user returns to it after the rebuild; it
    // stays null when the overview is closed or empty.
    QVariant dimID;
    TQumoClientDataSet* overzicht = FLists.at(pgOverzicht);
    if (overzicht->Active() && !overzicht->IsEmpty())
        dimID = overzicht->FieldByName(QStringLiteral("DIM_ID"))->Value();
    // Not caught here, unlike in ClearDimonas: a failure ends the refresh while the lists and
    // counters are still untouched.
    if (FJobID != -1)
        CleanJob(cJobDimona, FJobID, CreateJobData({0}));
    // The marks go with the cleaned rows, so the counters have to start from zero too.
    FCheckedDimonas.fill(0);
    CloseDatasets();
    GetDimonas();
    ShowDimonas();
    if (!dimID.isNull())
        overzicht->Locate(QStringLiteral("DIM_ID"), dimID);
    FcbAlleKlassen->setChecked(false);
}

void TDimonaStagesForm::closeEvent(QCloseEvent* event)
{
    TQumoDBForm::closeEvent(event);
    // A refused close keeps the job, because the screen stays in use.
    if (event->isAccepted()) {
        ClearDimonas();
        // Tells the destructor that nothing is left to clean.
        FJobID = -1;
        for (TQumoParamClientDataset* aard : FCDSAard)
            aard->Close();
    }
}

void TDimonaStagesForm::ListAfterOpen(int tag)
{
    TQumoClientDataSet* list = FLists.at(size_t(tag));
    // The lists share their labels; each has its own fields of them.
    const std::pair<const char*, const char*> labels[] = {
        {"DIM_ID", "Dimona ID"}, {"DIM_VERANDERDOP", "Laatste call"}, {"VOORNAAM", "Voornaam"},
        {"NAAM", "Naam"},        {"INSZ", "INSZ"},                    {"TYPEWERKNEMER", "Type werknemer"},
        {"STATUSASSTRING", "Status aangifte"}, {"KL_CODE", "Klas"}};
    // FindField lets a list skip the labels of fields it does not have.
    for (const auto& [name, label] : labels)
        if (TField* field = list->FindField(S(name)))
            field->SetDisplayLabel(S(label));
    if (TField* status = list->FindField(QStringLiteral("STATUSASSTRING")))
        status->SetDisplayWidth(25);
    for (const char* name : {"J_ID", "CHECKFIELD", "STATUS", "LL_ID", "KL_ID"})
        if (TField* field = list->FindField(S(name)))
            field->SetVisible(false);
    // Here FieldByName is used on purpose: every list must have the check field, whose changes
    // keep the page's counter.
    list->FieldByName(S(cCheckField))->OnChange = [this, tag](TField& field) {
        if (!FSelecting)
            CheckChanged(tag, field.AsString());
    };
}

void TDimonaStagesForm::ListAfterScroll(int tag)
{
    // MarkAll walks the whole list, and resetting the detail filter for each row would be wasted
    // work.
    if (FSelecting)
        return;
    TQumoClientDataSet* list = FLists.at(size_t(tag));
    if (!list->Active())
        return;
    const bool rows = !list->IsEmpty();
    if (tag == pgOverzicht || tag == pgMislukt) {
        TQumoClientDataSet* calls = tag == pgOverzicht ? FCDSOverviewWScallData : FCDSFailedDimonasWScallData;
        // An empty list passes no key, so the filter becomes "DIM_ID = -1" and the calls of the
        // former row disappear.
        calls->SetFilter(KeyFilter("DIM_ID", rows ? list->FieldByName(QStringLiteral("DIM_ID")) : nullptr));
        calls->SetFiltered(true);
    }
    if (tag == pgNieuwContract) {
        // The contracts follow the pupil in the same way, through LL_ID.
        FCDSLeerlingContract->SetFilter(KeyFilter("LL_ID", rows ? list->FieldByName(QStringLiteral("LL_ID")) : nullptr));
        FCDSLeerlingContract->SetFiltered(true);
    }
    if (tag == pgMislukt && rows) {
        // The kind of employment that matches the declaration; none that
        // matches leaves the choice.
        const QString type = list->FieldByName(QStringLiteral("TYPEWERKNEMER"))->AsString();
        // The texts are compared without regard to case and the first match wins. When this
        // changes the index, the combo's handler re-evaluates the actions.
        QComboBox* combo = FAard.at(size_t(pgMislukt - 1));
        for (int i = 0; i < combo->count(); ++i)
            if (combo->itemText(i).compare(type, Qt::CaseInsensitive) == 0) {
                combo->setCurrentIndex(i);
                break;
            }
    }
}

// --- marking (steps 8 to 10)

void TDimonaStagesForm::CheckChanged(int tag, const QString& value)
{
    // Counts from the new value alone: three rows set to "+" and one of them back to "-" leaves 2.
    // Another value changes nothing.
    int& count = FCheckedDimonas.at(size_t(tag));
    if (value == QLatin1String("+"))
        ++count;
    else if (value == QLatin1String("-"))
        --count;
}

void TDimonaStagesForm::SelectAll(int tag, bool select, bool setCounter)
{
    TQumoClientDataSet* list = FLists.at(size_t(tag));
    if (!list->Active())
        return;
    MarkAll(list, select);
    // CheckChanged is silent during MarkAll, so the counter is set here; with setCounter false the
    // caller has to do that, as FilterKlassen does.
    if (setCounter)
        FCheckedDimonas.at(size_t(tag)) = select ? list->RecordCount() : 0;
    ADeclarationsActionUpdate();
}

void TDimonaStagesForm::MarkAll(TQumoClientDataSet* list, bool select)
{
    const QString want = select ? QStringLiteral("+") : QStringLiteral("-");
    const TBookmark bookmark = list->GetBookmark();
    // Must be set before the first row moves or changes, since the handlers for scrolling,
    // changing and posting all test it.
    FSelecting = true;
    list->DisableControls();
    try {
        for (list->First(); !list->Eof(); list->Next()) {
            TField* check = list->FieldByName(S(cCheckField));
            // Rows that already have the wanted mark are not edited, so they add nothing to the
            // changes to apply.
            if (check->AsString() != want) {
                list->Edit();
                check->SetAsString(want);
                list->Post();
            }
        }
        // All marks go out in one call after the loop, not row by row.
        if (list->ChangeCount() > 0)
            list->ApplyUpdates(0);
    } catch (...) {
        // The flag and the controls are restored before the exception goes on; otherwise the
        // handlers would stay silent for good.
        list->EnableControls();
        FSelecting = false;
        throw;
    }
    // Goes back while FSelecting still holds: the row is the one the details already show, so they
    // need no new filter.
    if (list->BookmarkValid(bookmark))
        list->GotoBookmark(bookmark);
    list->EnableControls();
    FSelecting = false;
}

void TDimonaStagesForm::ApplyMarks(TQumoClientDataSet* list)
{
    if (!list->Active())
        return;
    // A row still in edit is posted first, so that its mark is among the changes to apply.
    if (list->State() == dsEdit || list->State() == dsInsert)
        list->Post();
    if (list->ChangeCount() > 0)
        list->ApplyUpdates(0);
}

void TDimonaStagesForm::ADeclarationsActionUpdate()
{
    if (FSelecting)
        return;
    const int page = ActivePage();
    // The job data names no declarations, so the marks must have reached the job's rows before an
    // action can run on them.
    ApplyMarks(FLists.at(size_t(page)));
    if (page == pgNieuwKlas)
        ApplyMarks(FCDSKlas);
    const bool marked = FCheckedDimonas.at(size_t(page)) > 0;
    // The overview and cancel pages need no kind of employment. Two marks enable the action there
    // at once, while on a submitting page they do so only after a kind is chosen.
    const bool kind = page == pgOverzicht || page == pgAnnuleren || AardKey(page) != -1;
    // At most one action is enabled, that of the active page.
    for (QAction* action : FActions)
        action->setEnabled(action == FActions.at(size_t(page)) && marked && kind);
    const bool rows = FLists.at(size_t(page))->Active() && !FLists.at(size_t(page))->IsEmpty();
    FASelectAll->setEnabled(rows);
    FAUnselectAll->setEnabled(rows);
    // Restricted to the three pages that list existing declarations.
    FACommunicationOverview->setEnabled(rows && (page == pgOverzicht || page == pgMislukt || page == pgAnnuleren));
}

void TDimonaStagesForm::KlasCheckChanged()
{
    // The class row has to be out of edit before FilterKlassen walks the classes to collect the
    // marked ones.
    ApplyMarks(FCDSKlas);
    FilterKlassen();
}

void TDimonaStagesForm::FilterKlassen()
{
    QStringList ids;
    // The walk moves the class list, so the user's row is kept and restored.
    const TBookmark bookmark = FCDSKlas->GetBookmark();
    FCDSKlas->DisableControls();
    for (FCDSKlas->First(); !FCDSKlas->Eof(); FCDSKlas->Next())
        if (FCDSKlas->FieldByName(S(cCheckField))->AsString() == QLatin1String("+"))
            ids << FCDSKlas->FieldByName(QStringLiteral("KL_ID"))->AsString();
    if (FCDSKlas->BookmarkValid(bookmark))
        FCDSKlas->GotoBookmark(bookmark);
    FCDSKlas->EnableControls();

    TQumoClientDataSet* pupils = FLists.at(pgNieuwKlas);
    // With no class left, the filter is lifted first: MarkAll reaches only the rows the filter
    // lets through, and every pupil must lose the mark before all of them are hidden.
    if (ids.isEmpty()) {
        pupils->SetFilter(QString());
        pupils->SetFiltered(false);
        SelectAll(pgNieuwKlas, false, true);
        pupils->SetFilter(S(cGeenKlassen));
        pupils->SetFiltered(true);
        ADeclarationsActionUpdate();
        return;
    }
    // Classes 12 and 15 give "KL_ID IN (12, 15)". The list is shown first with the opposite
    // condition and then with this one.
    const QString filter = QStringLiteral("KL_ID IN (") + ids.join(QStringLiteral(", ")) + QLatin1Char(')');
    // Pupils of classes no longer marked lose their mark.
    pupils->SetFilter(QStringLiteral("NOT (") + filter + QLatin1Char(')'));
    pupils->SetFiltered(true);
    // Looks for at least one mark outside the chosen classes, so that the marking round is skipped
    // when there is nothing to clear.
    bool any = false;
    for (pupils->First(); !pupils->Eof() && !any; pupils->Next())
        any = pupils->FieldByName(S(cCheckField))->AsString() == QLatin1String("+");
    // Leaves the counter alone, because pupils in the classes still chosen keep their marks and
    // are counted below.
    if (any)
        SelectAll(pgNieuwKlas, false, false);
    pupils->SetFilter(filter);
    pupils->SetFiltered(true);
    // Counted anew over the visible pupils: with 5 marked, of whom 2 are in a class just dropped,
    // the result is 3.
    int count = 0;
    for (pupils->First(); !pupils->Eof(); pupils->Next())
        if (pupils->FieldByName(S(cCheckField))->AsString() == QLatin1String("+"))
            ++count;
    pupils->First();
    FCheckedDimonas.at(pgNieuwKlas) = count;
    // Repeated after the recount, since the update inside SelectAll still saw the old counter.
    ADeclarationsActionUpdate();
}

void TDimonaStagesForm::PageChanged(int page)
{
    // Leaving a page clears its marks, so none wait unseen on a page left behind. On the class
    // page this covers the pupils; the classes stay marked.
    if (FPreviousPage != page && FPreviousPage >= 0 && FPreviousPage < pgAantal)
        SelectAll(FPreviousPage, false, true);
    FPreviousPage = page;
    FBActionButton->setDefaultAction(FActions.at(size_t(page)));
    ADeclarationsActionUpdate();
}

int TDimonaStagesForm::ActivePage() const
{
    // Gives page 0 before the tab widget exists or while it has no current tab, so the result can
    // serve as an index.
    const int page = FPcDimona ? FPcDimona->currentIndex() : 0;
    return page < 0 ? 0 : page;
}

int TDimonaStagesForm::AardKey(int page) const
{
    // -1 stands both for a page without a combo and for a combo without a choice.
    if (page < pgNieuwContract || page > pgMislukt)
        return -1;
    const QComboBox* combo = FAard.at(size_t(page - 1));
    return combo->currentIndex() < 0 ? -1 : combo->currentData().toInt();
}

// --- the actions (steps 11 and 12)

void TDimonaStagesForm::ADeclarationsActionExecute(int tag)
{
    QString database;
    if (TDMQumo* dm = DMQumo())
        database = dm->DatabaseName();
    // The list is positional: institution, school year and database come first, then the number of
    // the operation and what it needs.
    QVariantList data{FISID, FSJID, database};
    // 0 fetches statuses, 1 submits, 2 resubmits and 3 cancels. The contract and class pages share
    // 1 and differ only in the combo the kind is read from.
    switch (tag) {
    case 3:
        data << 0;
        break;
    case 4:
        data << 1 << AardKey(pgNieuwContract);
        break;
    case 5:
        data << 1 << AardKey(pgNieuwKlas);
        break;
    case 6:
        data << 2 << AardKey(pgMislukt);
        break;
    case 7:
        data << 3;
        break;
    default:
        return;
    }
    // The fixed values must follow the kind: resubmitting with kind 42 sends institution, school
    // year, database, 2, 42, "XXX", "STG", "F2".
    if (tag >= 4 && tag <= 6)
        data << S(cParitairComite) << S(cTypeWerknemer) << S(cStatusWerknemer);
    {
        // The inner block ends the cursor guard before the refresh starts.
        TCursorGuard cursor;
        try {
            ExecuteJob(cJobDimona, FJobID, CreateJobData(data));
        } catch (const std::exception& e) {
            ShowError(e);
        }
    }
    // Runs after a failure as well, so the lists are rebuilt and all marks are gone in both cases.
    RefreshDimonas();
}

void TDimonaStagesForm::CommunicationOverview()
{
    TQumoClientDataSet* list = FLists.at(size_t(ActivePage()));
    if (!list->Active() || list->IsEmpty())
        return;
    const TField* dim = list->FindField(QStringLiteral("DIM_ID"));
    // A list without DIM_ID counts as 0, and a number that is not positive opens no dialog.
    const int dimID = dim ? dim->AsInteger() : 0;
    if (dimID <= 0)
        return;
    TDimonaCallsDialog dialog(this);
    // The connection is handed over before Initialize, which receives the declaration's id.
    if (GetConnection())
        dialog.SetConnection(GetConnection());
    dialog.Initialize(DMQumo(), dimID);
    dialog.ShowModal();
}

// --- institution and school year

void TDimonaStagesForm::InstellingChanged()
{
    const int id = int(FLUInstelling->GetLookupID());
    // The look-up may report a change that leaves the id the same; rebuilding the job would then
    // only cost the user the marks.
    if (id == FISID)
        return;
    FISID = id;
    // Before the first show is complete the id is just stored, and FormShow prepares the job with
    // it.
    if (!FInitializing)
        RunUserAction([this] { RefreshDimonas(); });
}

void TDimonaStagesForm::SchooljaarChanged()
{
    const int id = int(FLUSchooljaar->GetLookupID());
    // The same two checks as for the institution: an unchanged year is ignored, and one set during
    // the first show does not refresh.
    if (id == FSJID)
        return;
    FSJID = id;
    if (!FInitializing)
        RunUserAction([this] { RefreshDimonas(); });
}
