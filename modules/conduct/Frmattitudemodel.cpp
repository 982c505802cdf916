/*
 * Lets a school build its attitude models: the models themselves, the attitudes configured in a
 * model and the motivations configured for such an attitude. The model list hands DM_ID to both
 * attitude screens, and the list of configured attitudes hands OT_ID on to the motivations. The
 * two choosing screens pair a read-only official dataset with an editable configured one through a
 * selection manager, which copies rows from the first to the second. A new row gets its model key
 * in OnNewRecord and its other values from the copy fields, and a refresh then fetches what the
 * server filled in.
 */
#include "Frmattitudemodel.h"

#include "Adminprefs.h"
#include "Attituderegels.h"
#include "Attitudeschermen.h"
#include "Dmqumoadmin.h"
#include "Pickerbasis.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Dmqumo.h"
#include "widgets/Lookupedit.h"

#include <QAction>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QScopeGuard>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr auto cModellenProvider = "DSPAttitudeModellen";
constexpr auto cBrowseIngAttitudesProvider = "DSPBrowseIngAttitudes";
constexpr auto cIngAttitudesProvider = "DSPIngAttitudes";
constexpr auto cOffAttitudesProvider = "DSPOffAttidutes";
constexpr auto cIngMotivatiesProvider = "DSPIngMotivatiePerAtt";
constexpr auto cOffMotivatiesProvider = "DSPSelectOffMotivatie";
constexpr auto cGroepen = "ARGR";
// One template shared by the four screens below; each of them names DM_ID in SetFieldsToParams.
constexpr auto cInvulformulier = "attitudemodel.arf";

QGroupBox* Paneel(QWidget* owner, const QString& titel, const QString& naam)
{
    auto* paneel = Named<QGroupBox>(naam, titel, owner);
    return paneel;
}

// A null button is skipped, since the callers pass the result of findChild, which is null when no
// button has that name.
void ZetGlyph(QToolButton* button, TAdminBitmapType glyph)
{
    if (button)
        button->setIcon(Basescreens::AdminIcon(glyph));
}

} // namespace

// --------------------------------------------------------------- the models

TAttitudeModelForm::TAttitudeModelForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("Rapport Attitudemodel"));
    SetTabCaption(S("Attitudemodellen"));
    SetGroup(S("Rapporten"));
    SetDefaultBrowserForm(S("TBrowseAttitudeInstellingenForm"));

    FModellen = CreateClientDataSet(S(cModellenProvider), S("CDSAttitudeModellen"));
    FModellen->SetIDField(S("DM_ID"));
    FModellen->SetChangedByField(S("DM_VERANDERDDOOR"));
    FModellen->SetChangedOnField(S("DM_VERANDERDOP"));
    FModellen->Sort(S("DM_CODE"));
    // Runs after every open. The ampersands in the display labels become the shortcuts of the edit
    // labels below the grid, so the grid gets captions of its own without them.
    FModellen->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"DM_CODE", "&Code"}, {"DM_OMSCHRIJVING", "&Omschrijving"}});
        dataSet.SetGridCaptions({{"DM_CODE", "Code"}, {"DM_OMSCHRIJVING", "Omschrijving"}});
        dataSet.HideFields({"DM_ID", "DM_INSTELLING_FK", "DM_VERANDERDDOOR", "DM_VERANDERDOP"});
        for (const char* veld : {"DM_CODE", "DM_OMSCHRIJVING", "DM_INSTELLING_FK"})
            dataSet.FieldByName(S(veld))->SetRequired(true);
    };
    // The institution is required but hidden, so the user could never fill it in. It is taken from
    // the IS_ID parameter the list was opened with, which puts a new model in the institution
    // whose models are on screen.
    FModellen->OnNewRecord = [this](TDataSet& dataSet) {
        dataSet.FieldByName(S("DM_INSTELLING_FK"))->SetValue(FModellen->ParamByName(S("IS_ID"))->Value());
    };
    TDataSource* source = CreateDataSource(FModellen);
    SetMainDataSource(source);
    SetMasterKey(FModellen, S("IS_ID"));
    SetStatusFields({S("DM_CODE"), S("DM_OMSCHRIJVING")});
    SetRecordDescriptionEvent(FModellen, [](TDataSet& dataSet) {
        return dataSet.FieldByName(S("DM_CODE"))->AsString() + u' '
               + dataSet.FieldByName(S("DM_OMSCHRIJVING"))->AsString();
    });
    SetFieldsToParams({S("DM_ID"), S("IS_ID")});
    AddReportDef(S("Invulformulier"), S(cInvulformulier), true);
    AddReportDef(S("Attitudemodellen"), S("oattitudemodel.arf"));
    AddFormLink(S("Ingerichte attitudes"), S("Ingerichte attitudes"), S("TBrowseIngerichteAttitudesForm"), true);
    AddFormLink(S("Ingerichte attitudes kiezen"), S("Ingerichte attitudes kiezen"),
                S("TSelectIngerichteAttitudesForm"));

    auto* tools = CreateRecordToolBar(S("TBModellen"));
    tools->addSeparator();
    // The texts must equal the link names given to AddFormLink above, because OpenFormLink finds
    // the link by that name. The action's name drops the spaces: "Ingerichte attitudes kiezen"
    // becomes "ALinkIngerichteattitudeskiezen". The lambda keeps its own copy of the text, as it
    // runs long after the loop has ended.
    for (const char* link : {"Ingerichte attitudes", "Ingerichte attitudes kiezen"}) {
        QAction* action = Basescreens::NewAction(this, S(link), S("ALink") + S(link).remove(u' '),
                                                 [this, naam = S(link)] { OpenFormLink(naam); });
        tools->addAction(action);
    }
    auto* grid = Named<TQumoDBgrid>(S("GRAttitudeModellen"), this);
    grid->SetDataSource(source);
    grid->SetReadOnly(true);
    grid->OnDblClick = Guarded([this] { OpenDefaultFormLink(); });
    auto* fiche = new QWidget(this);
    auto* form = new QFormLayout(fiche);
    // The label takes its text from the field's display label. With the edit as its buddy, the
    // ampersand in "&Code" makes Alt+C jump to EDCode.
    for (const auto& [veld, naam] : {std::pair{"DM_CODE", "EDCode"}, std::pair{"DM_OMSCHRIJVING", "EDOmschrijving"}}) {
        auto* edit = Named<TQumoDBEdit>(S(naam), fiche);
        edit->Bind(source, S(veld));
        auto* label = new TQumoFieldLabel(fiche);
        label->Bind(source, S(veld));
        label->setBuddy(edit);
        form->addRow(label, edit);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tools);
    layout->addWidget(grid, 1);
    layout->addWidget(fiche);
    resize(800, 550);
}

// --------------------------------------------------- the configured attitudes

TBrowseIngerichteAttitudesForm::TBrowseIngerichteAttitudesForm(QWidget* parent)
    : TBrowseBasisForm(parent, S(cBrowseIngAttitudesProvider), S("IA_ID"))
{
    SetCaption(S("Rapport Attitudemodel Ingerichte attitudes"));
    SetTabCaption(S("Ingerichte attitudes"));
    SetGroup(S("Structuur"));
    SetDefaultBrowserForm(S("TAttitudeModelForm"));
    SetColumns({{S("OT_CODE"), S("Code")},
                {S("OT_TITEL"), S("Titel")},
                {S("OT_DESCRIPTION"), S("Omschrijving")},
                {S("P_CODE"), S("Code groep")},
                {S("P_OMSCHRIJVING"), S("Omschrijving groep")}});
    SetSortField(S("OT_CODE"));
    // The list is read-only; the motivations it opens are not.
    CDSBrowse()->SetReadOnly(true);
    SetMasterKey(CDSBrowse(), S("DM_ID"));
    // Both keys are needed further down: the motivations screen has OT_ID as its master key and
    // searches the chain for a source with DM_ID.
    SetFieldsToParams({S("DM_ID"), S("OT_ID")});
    AddReportDef(S("Invulformulier"), S(cInvulformulier), true);
    AddFormLink(S("Ingerichte motivaties"), S("Ingerichte motivaties"), S("TIngerichteMotivatiesForm"), true);
    ShowLinkBar();
}

// ---------------------------------------------- choosing the configured ones

TSelectIngerichteAttitudesForm::TSelectIngerichteAttitudesForm(QWidget* parent)
    : TQumoDBForm(parent), FSelectie(std::make_unique<TRecSelectionManager>())
{
    SetCaption(S("Struc Ingerichte attitudes kiezen"));
    SetTabCaption(S("Ingerichte attitudes kiezen"));
    SetGroup(S("Structuur"));
    SetDefaultBrowserForm(S("TAttitudeModelForm"));

    // The groups serve twice: as the choices of the group box and as the source of the description
    // in OT_GROEP. They are opened in InitDataModule, not here.
    FGroepen = AdoptClientDataSet(std::make_unique<TQumoParamClientDataset>(S(cGroepen)));
    FGroepen->SetName(S("CDSGroepen"));

    FOfficieel = CreateClientDataSet(S(cOffAttitudesProvider), S("CDSOffAttitudes"));
    FOfficieel->SetReadOnly(true);
    FOfficieel->Sort(S("OT_CODE"));
    FOfficieel->AddCalcField(S("OT_GROEP"), TFieldType::ftString, 1024);
    // An attitude without a group gets an empty text and no lookup is done for it.
    FOfficieel->OnCalcFields = [this](TDataSet& dataSet) {
        const TField* groep = dataSet.FieldByName(S("OT_GROEP_FKP"));
        dataSet.FieldByName(S("OT_GROEP"))
            ->SetAsString(groep->IsNull() ? QString() : FGroepen->DescriptionFromID(groep->AsLargeInt()));
    };
    FOfficieel->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"OT_CODE", "Code"}, {"OT_TITEL", "Titel"}, {"OT_VOLGORDE", "Volgorde"}});
        // Everything is hidden first and three columns are shown again, so a field the provider
        // gains later does not turn up in the grid by itself.
        for (int i = 0; i < dataSet.FieldCount(); ++i)
            dataSet.Fields(i)->SetVisible(false);
        for (const char* veld : {"OT_CODE", "OT_TITEL", "OT_VOLGORDE"})
            dataSet.FieldByName(S(veld))->SetVisible(true);
    };

    FIngericht = CreateClientDataSet(S(cIngAttitudesProvider), S("CDSIngAttitudes"));
    FIngericht->SetIDField(S("IA_ID"));
    FIngericht->SetChangedByField(S("IA_VERANDERDDOOR"));
    FIngericht->SetChangedOnField(S("IA_VERANDERDOP"));
    FIngericht->Sort(S("IA_GROEP"));
    // The official list has no master key here, so it is opened along with the first configured
    // list and then stays open while the configured list is reopened for other models. Opening it
    // first means the selection manager has both sides to compare once the configured rows arrive.
    FIngericht->BeforeOpen = [this](TDataSet&) {
        if (!FOfficieel->Active())
            FOfficieel->Open();
    };
    FIngericht->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"IA_GROEP", "Groep"},
                                  {"IA_VOLGORDE", "Volgorde &afdruk"},
                                  {"IA_CODE", "Code"},
                                  {"IA_TITEL", "Titel"},
                                  {"IA_OMSCHRIJVING", "Omschrijving"}});
        dataSet.SetGridCaptions({{"IA_VOLGORDE", "Volgorde afdruk"}});
        dataSet.HideFields({"IA_ID", "IA_ATTITUDEMODEL_FK", "IA_OFFATTITUDE_FK", "IA_OPTIES", "IA_VERANDERDDOOR",
                            "IA_VERANDERDOP", "IA_GROEP_FKP", "OT_ID"});
        // These must be filled before a row can be posted. The model key comes from OnNewRecord
        // and the other three from the copy fields of the selection manager, so dropping one of
        // those pairs would make adding fail.
        for (const char* veld : {"IA_ATTITUDEMODEL_FK", "IA_OFFATTITUDE_FK", "IA_OPTIES", "IA_VOLGORDE"})
            dataSet.FieldByName(S(veld))->SetRequired(true);
    };
    // DM_ID is the parameter the list was opened with, so an added attitude lands in the model
    // being shown.
    FIngericht->OnNewRecord = [this](TDataSet& dataSet) {
        dataSet.FieldByName(S("IA_ATTITUDEMODEL_FK"))->SetValue(FIngericht->ParamByName(S("DM_ID"))->Value());
    };
    TDataSource* officieel = CreateDataSource(FOfficieel);
    TDataSource* ingericht = CreateDataSource(FIngericht);
    SetMainDataSource(ingericht);
    SetMasterKey(FIngericht, S("DM_ID"));
    SetStatusFields({S("IA_CODE"), S("IA_TITEL")});
    SetFieldsToParams({S("DM_ID")});
    AddReportDef(S("Invulformulier"), S(cInvulformulier), true);

    FSelectie->SetListDatasource(officieel);
    FSelectie->SetSelectionDatasource(ingericht);
    FSelectie->SetUniqueListKey(S("OT_ID"));
    // Each pair reads from the official row and writes to the new configured one. An official
    // attitude with OT_VOLGORDE 30 starts with IA_VOLGORDE 30, which the user can then change for
    // this model in the edit below the grid without touching the official row.
    for (const auto& [van, naar] : {std::pair{"OT_ID", "IA_OFFATTITUDE_FK"}, std::pair{"OT_OPTIES", "IA_OPTIES"},
                                    std::pair{"OT_TITEL", "IA_TITEL"}, std::pair{"OT_CODE", "IA_CODE"},
                                    std::pair{"OT_DESCRIPTION", "IA_OMSCHRIJVING"},
                                    std::pair{"OT_VOLGORDE", "IA_VOLGORDE"}})
        FSelectie->AddCopyField(S(van), S(naar));
    // Moving through either list can change what may be added or removed, so both sources report
    // to the same method.
    officieel->OnDataChange = [this](TDataSource&, TField*) { UpdateActions(); };
    ingericht->OnDataChange = [this](TDataSource&, TField*) { UpdateActions(); };

    // --- controls
    auto* top = new QWidget(this);
    auto* topLayout = new QHBoxLayout(top);
    auto* groepLabel = new QLabel(S("&Groep"), top);
    FGroep = Named<TQumoCustomLookupEdit>(S("LUGroep"), top);
    FGroep->SetLookupDataSet(FGroepen, S("P_ID"), S("P_CODE"));
    FGroep->OnChange = [this] { GroepGewijzigd(); };
    groepLabel->setBuddy(FGroep->Editor());
    topLayout->addWidget(groepLabel);
    topLayout->addWidget(FGroep);
    topLayout->addStretch(1);

    // The server gives an added attitude its code, title and group.
    FAdd = Basescreens::NewAction(this, QString(), S("AAdd"), [this] {
        if (FSelectie->SelectCurrent())
            FIngericht->Refresh();
    });
    FAdd->setToolTip(S("Voeg toe aan lijst ingerichte attitudes"));
    FAdd->setShortcut(QKeySequence(S("Ctrl+A")));
    // No refresh follows a removal, since there are no server values to fetch for a row that is
    // gone.
    FDelete = Basescreens::NewAction(this, QString(), S("ADelete"), [this] { FSelectie->UnSelectCurrent(); });
    FDelete->setToolTip(S("Verwijder uit lijst ingerichte attitudes"));
    FDelete->setShortcut(QKeySequence(S("Ctrl+U")));

    auto* links = Paneel(this, S("Officiële attitudes"), S("PNOfficieel"));
    auto* linksLayout = new QHBoxLayout(links);
    auto* officieelGrid = Named<TQumoDBgrid>(S("GROffAttitudes"), links);
    officieelGrid->SetDataSource(officieel);
    officieelGrid->SetReadOnly(true);
    auto* knoppen = new QVBoxLayout();
    knoppen->addStretch(1);
    // The object names matter: showEvent finds the buttons by them to set their icons.
    knoppen->addWidget(Basescreens::ActionButton(links, FAdd, S("BAdd")));
    knoppen->addWidget(Basescreens::ActionButton(links, FDelete, S("BDelete")));
    knoppen->addStretch(1);
    linksLayout->addWidget(officieelGrid, 1);
    linksLayout->addLayout(knoppen);

    auto* rechts = Paneel(this, S("Ingerichte attitudes"), S("PNIngericht"));
    auto* rechtsLayout = new QVBoxLayout(rechts);
    auto* ingerichtGrid = Named<TQumoDBgrid>(S("GRIngAttitudes"), rechts);
    ingerichtGrid->SetDataSource(ingericht);
    ingerichtGrid->SetReadOnly(true);
    auto* volgorde = Named<TQumoDBEdit>(S("EDVolgorde"), rechts);
    volgorde->Bind(ingericht, S("IA_VOLGORDE"));
    auto* volgordeLabel = new TQumoFieldLabel(rechts);
    volgordeLabel->Bind(ingericht, S("IA_VOLGORDE"));
    volgordeLabel->setBuddy(volgorde);
    auto* volgordeRij = new QHBoxLayout();
    volgordeRij->addWidget(volgordeLabel);
    volgordeRij->addWidget(volgorde);
    volgordeRij->addStretch(1);
    rechtsLayout->addWidget(ingerichtGrid, 1);
    rechtsLayout->addLayout(volgordeRij);

    auto* midden = new QHBoxLayout();
    midden->addWidget(links, 1);
    midden->addWidget(rechts, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(CreateRecordToolBar(S("TBIngAttitudes")));
    layout->addWidget(top);
    layout->addLayout(midden, 1);
    resize(1000, 600);
}

// Defined here because destroying the owned TRecSelectionManager needs its complete type.
TSelectIngerichteAttitudesForm::~TSelectIngerichteAttitudesForm() = default;

void TSelectIngerichteAttitudesForm::InitDataModule()
{
    // The labels and hidden fields are set after the open, when the fields are there. The call to
    // UpdateActions at the end gives the buttons their first state, before any row has moved.
    FGroepen->Open();
    FGroepen->SetDisplayLabels({{"P_CODE", "Code"}, {"P_OMSCHRIJVING", "Omschrijving"}});
    FGroepen->HideFields({"P_ID", "P_TYPE", "P_EXTRA", "P_RECORDTYPE", "P_GELDIGVAN", "P_GELDIGTOT", "P_STANDAARD",
                          "P_VERANDERDDOOR", "P_VERANDERDOP"});
    UpdateActions();
}

// The buttons get their icons at each show, looked up by object name. A button renamed in the
// constructor would lose its icon without an error. The arrows point right and left, as the two
// lists stand side by side.
void TSelectIngerichteAttitudesForm::showEvent(QShowEvent* event)
{
    TQumoDBForm::showEvent(event);
    ZetGlyph(findChild<QToolButton*>(S("BAdd")), abmNext);
    ZetGlyph(findChild<QToolButton*>(S("BDelete")), abmPrevious);
}

// Both lists show the group's rows only; no group shows them all.
void TSelectIngerichteAttitudesForm::GroepGewijzigd()
{
    // The same group key is held under a different field name in each list. With group 12 chosen,
    // the official list is filtered on OT_GROEP_FKP 12 and the configured one on IA_GROEP_FKP 12.
    // A list that is not open is left alone.
    const qint64 groep = FGroep->GetLookupID();
    if (FOfficieel->Active())
        Attituderegels::ZetFilter(*FOfficieel, Attituderegels::VeldFilter(S("OT_GROEP_FKP"), groep));
    if (FIngericht->Active())
        Attituderegels::ZetFilter(*FIngericht, Attituderegels::VeldFilter(S("IA_GROEP_FKP"), groep));
    // A filter can take away the current row of either list, so the buttons are judged again.
    UpdateActions();
}

void TSelectIngerichteAttitudesForm::UpdateActions()
{
    // The data sources get their change handlers before the constructor makes the actions, so a
    // call can come while there is nothing to enable yet.
    if (!FAdd)
        return;
    FAdd->setEnabled(FSelectie->GetAllowSelectCurrent());
    FDelete->setEnabled(FSelectie->GetAllowUnSelectCurrent());
}

// ------------------------------------------------ the configured motivations

TIngerichteMotivatiesForm::TIngerichteMotivatiesForm(QWidget* parent)
    : TQumoDBForm(parent), FSelectie(std::make_unique<TRecSelectionManager>())
{
    SetCaption(S("Rapport Attitudemodel Ingerichte motivaties"));
    SetTabCaption(S("Ingerichte motivaties"));
    SetGroup(S("Structuur"));
    SetDefaultBrowserForm(S("TBrowseIngerichteAttitudesForm"));

    FOfficieel = CreateClientDataSet(S(cOffMotivatiesProvider), S("CDSOffMotivaties"));
    FOfficieel->SetReadOnly(true);
    FOfficieel->Sort(S("OM_TEKSTQUOTERING"));
    FOfficieel->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"OM_TEKSTQUOTERING", "Quotering"}, {"OM_MOTIVATIE", "Motivatie"}});
        dataSet.HideFields({"OM_ID", "OM_OFFATTITUDE_FK", "OM_QUOTERING"});
    };

    FIngericht = CreateClientDataSet(S(cIngMotivatiesProvider), S("CDSIngMotivaties"));
    FIngericht->SetIDField(S("NM_ID"));
    FIngericht->SetChangedByField(S("NM_VERANDERDDOOR"));
    FIngericht->SetChangedOnField(S("NM_VERANDERDOP"));
    FIngericht->Sort(S("NM_TEKSTQUOTERING"));
    // The query takes two keys: OT_ID arrives through the master key and DM_ID is read from the
    // model source found in DoSetMasterBrowser. Reading it at each open keeps the list in step
    // when another model becomes current. The official motivations are opened once and reused.
    FIngericht->BeforeOpen = [this](TDataSet&) {
        if (!FOfficieel->Active())
            FOfficieel->Open();
        if (FModel && FModel->DataSet())
            FIngericht->ParamByName(S("DM_ID"))->SetValue(FModel->DataSet()->FieldByName(S("DM_ID"))->Value());
    };
    // The official list stays open while the user moves between attitudes, so it is narrowed again
    // after each open of the configured list. The filter uses the OT_ID that list was just opened
    // with, which keeps both lists on the same attitude. The buttons come last, because the filter
    // changes which official row is current.
    FIngericht->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"NM_TEKSTQUOTERING", "Quotering"}, {"NM_OFFMOTIVATIE", "Motivatie"}});
        dataSet.HideFields({"NM_ID", "NM_ATTITUDEMODEL_FK", "NM_OFFMOTIVATIE_FK", "NM_FLAGS", "NM_VERANDERDDOOR",
                            "NM_VERANDERDOP", "NM_QUOTERING"});
        Attituderegels::ZetFilter(*FOfficieel,
                                  Attituderegels::MotivatieFilter(FIngericht->ParamByName(S("OT_ID"))->AsLargeInt()));
        UpdateActions();
    };
    // Together with the copied NM_OFFMOTIVATIE_FK this completes the keys of a new row: the model
    // from the parameter, the motivation from the official list.
    FIngericht->OnNewRecord = [this](TDataSet& dataSet) {
        dataSet.FieldByName(S("NM_ATTITUDEMODEL_FK"))->SetValue(FIngericht->ParamByName(S("DM_ID"))->Value());
        dataSet.FieldByName(S("NM_FLAGS"))->SetAsInteger(0);
    };
    TDataSource* officieel = CreateDataSource(FOfficieel);
    TDataSource* ingericht = CreateDataSource(FIngericht);
    SetMainDataSource(ingericht);
    SetMasterKey(FIngericht, S("OT_ID"));
    SetFieldsToParams({S("DM_ID")});
    AddReportDef(S("Invulformulier"), S(cInvulformulier), true);

    FSelectie->SetListDatasource(officieel);
    FSelectie->SetSelectionDatasource(ingericht);
    FSelectie->SetUniqueListKey(S("OM_ID"));
    // Only the key is copied, unlike the attitudes, where the texts go along too.
    FSelectie->AddCopyField(S("OM_ID"), S("NM_OFFMOTIVATIE_FK"));
    officieel->OnDataChange = [this](TDataSource&, TField*) { UpdateActions(); };
    ingericht->OnDataChange = [this](TDataSource&, TField*) { UpdateActions(); };

    // The server gives an added motivation its sentence and quotation.
    FAdd = Basescreens::NewAction(this, S("&Toevoegen"), S("AAdd"), [this] {
        // Without the refresh an added row would show no sentence or quotation until the list was
        // next opened.
        if (FSelectie->SelectCurrent())
            FIngericht->Refresh();
    });
    FAdd->setToolTip(S("Voeg toe aan lijst ingerichte motivaties"));
    FAdd->setShortcut(QKeySequence(S("Ctrl+A")));
    FDelete = Basescreens::NewAction(this, S("Ver&wijderen"), S("ADelete"), [this] { FSelectie->UnSelectCurrent(); });
    FDelete->setToolTip(S("Verwijder uit lijst ingerichte motivaties"));
    FDelete->setShortcut(QKeySequence(S("Ctrl+U")));
    // The inner block matters: its guard switches the controls of the official list back on before
    // the configured list is refreshed, and also when SelectAll raises an exception. While they
    // are off the grid does not follow every row that is passed.
    FAddAll = Basescreens::NewAction(this, S("&Alles toevoegen"), S("AAddAll"), [this] {
        {
            FOfficieel->DisableControls();
            const auto vrij = qScopeGuard([this] { FOfficieel->EnableControls(); });
            FSelectie->SelectAll();
        }
        FIngericht->Refresh();
    });
    // The mirror image of adding all: here the rows go from the configured list, so it is that
    // dataset whose controls are switched off. The guard restores them on an exception as well.
    FDeleteAll = Basescreens::NewAction(this, S("Alles verwij&deren"), S("ADeleteAll"), [this] {
        FIngericht->DisableControls();
        const auto vrij = qScopeGuard([this] { FIngericht->EnableControls(); });
        FSelectie->UnSelectAll();
    });

    auto* boven = Paneel(this, S("Officiële motivaties"), S("PNOfficieel"));
    auto* bovenLayout = new QVBoxLayout(boven);
    FOfficieelGrid = Named<TQumoDBgrid>(S("GROffMotivaties"), boven);
    FOfficieelGrid->SetDataSource(officieel);
    FOfficieelGrid->SetReadOnly(true);
    bovenLayout->addWidget(FOfficieelGrid);
    auto* knoppen = new QHBoxLayout();
    knoppen->addStretch(1);
    for (const auto& [action, naam] : {std::pair{FAdd, "BAdd"}, std::pair{FDelete, "BDelete"},
                                       std::pair{FAddAll, "BAddAll"}, std::pair{FDeleteAll, "BDeleteAll"}})
        knoppen->addWidget(Basescreens::ActionButton(this, action, S(naam)));
    knoppen->addStretch(1);
    auto* onder = Paneel(this, S("Ingerichte motivaties"), S("PNIngericht"));
    auto* onderLayout = new QVBoxLayout(onder);
    FIngerichtGrid = Named<TQumoDBgrid>(S("GRIngMotivaties"), onder);
    FIngerichtGrid->SetDataSource(ingericht);
    FIngerichtGrid->SetReadOnly(true);
    onderLayout->addWidget(FIngerichtGrid);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(boven, 1);
    layout->addLayout(knoppen);
    layout->addWidget(onder, 1);
    resize(900, 650);
}

// Defined where TRecSelectionManager is complete, as the owned manager is destroyed here.
TIngerichteMotivatiesForm::~TIngerichteMotivatiesForm() = default;

// The model is the first source up the chain with DM_ID; the quotation
// texts are the school's.
void TIngerichteMotivatiesForm::DoSetMasterBrowser(TDataSource* master)
{
    // A null master ends in the same error as a chain without DM_ID, so this screen cannot be used
    // on its own. The check and CheckAttitudes both come before the base class takes the master,
    // so nothing is opened for a chain that turns out to be unusable.
    FModel = master ? FindDataSourceWithField(master, S("DM_ID")) : nullptr;
    if (!FModel)
        Qumoutils::RaiseClientError(S("Interne fout: kon het attitude model niet vinden"));
    Attitudeschermen::CheckAttitudes();
    TQumoDBForm::DoSetMasterBrowser(master);
}

// The official list stands above the configured one here, so adding points down and removing
// points up; the double arrows mark the buttons that move the whole list.
void TIngerichteMotivatiesForm::showEvent(QShowEvent* event)
{
    TQumoDBForm::showEvent(event);
    ZetGlyph(findChild<QToolButton*>(S("BAdd")), abmDownArrow);
    ZetGlyph(findChild<QToolButton*>(S("BDelete")), abmUpArrow);
    ZetGlyph(findChild<QToolButton*>(S("BAddAll")), abmDoubleDownArrow);
    ZetGlyph(findChild<QToolButton*>(S("BDeleteAll")), abmDoubleUpArrow);
}

// The selection manager decides for all four buttons: two look at the current row, two at the
// whole list. As in the attitude screen, a call that comes before the actions exist does nothing.
void TIngerichteMotivatiesForm::UpdateActions()
{
    if (!FAdd)
        return;
    FAdd->setEnabled(FSelectie->GetAllowSelectCurrent());
    FDelete->setEnabled(FSelectie->GetAllowUnSelectCurrent());
    FAddAll->setEnabled(FSelectie->GetAllowSelectAll());
    FDeleteAll->setEnabled(FSelectie->GetAllowUnSelectAll());
}
