/*
 * Maintains the types of pupil tracking in three screens on one base: guidance types, guidance
 * subtypes and intervention types. The base builds the grid, the info page and the selection
 * pages; the derived constructors fill these in, and InitDataModule opens the data in a fixed
 * order, calling OpenLijsten just before the types open. LVT_COMBINATIES is shared state: one
 * integer holds the active bit and the choice made on each selection page. A move to another type
 * runs through TypeScrolled, which updates the radio buttons and points each list of allowed items
 * at that type.
 */
#include "Frmlvstypes.h"

#include "Lvstyperegels.h"
#include "Lvsutils.h"
#include "Pickerbasis.h"
#include "Volgrollen.h"
#include "comn/Qumoutils.h"
#include "db/Booleanfields.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "report/Appqumoglue.h"
#include "report/Printmanager.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"

#include <QAction>
#include <QButtonGroup>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

constexpr auto cRollenProvider = "DSPLVSSelectRol";
constexpr auto cCombinatiesProvider = "DSPLVSTypeCombinaties";
constexpr auto cInterventieTypesProvider = "DSPLVSInterventieTypes";
constexpr auto cSelectBegeleidingTypeProvider = "DSPLVSSelectBegeleidingType";
constexpr auto cLezenEnSchrijven = "Lezen en schrijven kan niet beide gezet zijn voor %s";
// The combinations of the pupils' follow-up under the shared provider name.
constexpr int cLeerlingVolgsysteem = 1;

} // namespace

// --- the base ------------------------------------------------------------------------------------

TLVSTypesBaseForm::TLVSTypesBaseForm(QWidget* parent, const char* provider, const char* soort) : TQumoDBForm(parent)
{
    SetGroup(S("Officiele tabellen"));
    FRollen = CreateClientDataSet(S(cRollenProvider), S("CDSRollen"));
    FRollen->SetReadOnly(true);

    FTypes = CreateClientDataSet(S(provider), S("CDSTypes"));
    FTypes->SetIDField(S("LVT_ID"));
    FTypes->SetChangedByField(S("LVT_VERANDERDDOOR"));
    FTypes->SetChangedOnField(S("LVT_VERANDERDOP"));
    Volgrollen::AddFields(*FTypes, S("LVT_ROLLEN"), S("LVT_ROLLEN"));
    // Bit 0 of LVT_COMBINATIES is the active switch. The same integer carries the choices that
    // Kies writes, so code that sets the whole value must keep this bit in mind.
    TField* actief = TBitBooleanField::Create(*FTypes, S("LVT_ACTIEF"), S("LVT_COMBINATIES"), 0);
    actief->SetDisplayLabel(S("Actief"));
    actief->SetDisplayWidth(5);
    const QString soortCode = S(soort);
    // The kind marks which screen a row belongs to. Derived screens that need more defaults wrap
    // this handler and call it first, so replacing it without that call loses the kind.
    FTypes->OnNewRecord = [soortCode](TDataSet& dataSet) {
        dataSet.FieldByName(S("LVT_SOORT"))->SetAsString(soortCode);
        dataSet.FieldByName(S("LVT_ROLLEN"))->SetAsInteger(0);
    };
    FTypes->AfterScroll = [this](TDataSet&) { TypeScrolled(); };
    // The radio buttons are not bound to the data, so after a cancel they would still show the
    // abandoned choice; the same routine as for a scroll brings them back to the record.
    FTypes->AfterCancel = [this](TDataSet&) { TypeScrolled(); };
    FDSTypes = CreateDataSource(FTypes);
    SetMainDataSource(FDSTypes);

    auto* tools = Named<QToolBar>(S("TBTypes"), this);
    tools->addActions(RecordActions());
    auto* grid = Named<TQumoDBgrid>(S("GRTypes"), this);
    grid->SetDataSource(FDSTypes);
    grid->SetReadOnly(true);

    FInfo = Named<QWidget>(S("TSInfo"), this);
    auto* infoLayout = new QHBoxLayout(FInfo);
    FVelden = new QFormLayout();
    infoLayout->addLayout(FVelden, 1);
    AddEdit("LVT_CODE", "EDCode");
    AddEdit("LVT_OMSCHRIJVING", "EDOmschrijving");
    FPages = Named<QTabWidget>(S("PCTypes"), this);
    FPages->addTab(FInfo, S("Info"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tools);
    layout->addWidget(grid, 1);
    layout->addWidget(FPages, 2);
    resize(1000, 700);
}

TLVSTypesBaseForm::~TLVSTypesBaseForm() = default;

// Without a parent the controls land on the info page. The row goes into FVelden in either case,
// so the order of the calls is the order of the rows. The buddy makes the label's access key jump
// to the edit box.
void TLVSTypesBaseForm::AddEdit(const char* field, const char* name, QWidget* parent)
{
    auto* edit = Named<TQumoDBEdit>(S(name), parent ? parent : FInfo);
    edit->Bind(FDSTypes, S(field));
    auto* label = new TQumoFieldLabel(parent ? parent : FInfo);
    label->Bind(FDSTypes, S(field));
    label->setBuddy(edit);
    FVelden->addRow(label, edit);
}

// Uses the same bit 0 as the LVT_ACTIEF column, so box and grid show one value.
void TLVSTypesBaseForm::AddActief()
{
    auto* box = Named<TQumoDBCheckFlags>(S("CBActief"), FInfo);
    box->setText(S("Actief"));
    box->Bind(FDSTypes, S("LVT_COMBINATIES"), 0);
    FVelden->addRow(QString(), box);
}

void TLVSTypesBaseForm::AddRolBoxes()
{
    auto* rollen = new QWidget(FInfo);
    auto* grid = new QGridLayout(rollen);
    Volgrollen::AddBoxes(rollen, grid, 0, FDSTypes, S("LVT_ROLLEN"));
    auto* scroll = new QScrollArea(FInfo);
    scroll->setWidget(rollen);
    scroll->setWidgetResizable(true);
    // The cast relies on the constructor having given the info page a QHBoxLayout. The stretch of
    // 2 against 1 for the fields gives the roles the larger share of the width.
    static_cast<QHBoxLayout*>(FInfo->layout())->addWidget(scroll, 2);
}

// Builds the three-way choice of a selection page. The button ids run from eerste, so with eerste
// 4 they would be 4, 5 and 6; Kies receives the id and TypeScrolled subtracts eerste to get the
// item 0, 1 or 2 back.
QWidget* TLVSTypesBaseForm::MaakKeuze(QWidget* parent, const QString& naam, int eerste)
{
    auto* box = Named<QGroupBox>(S("RG") + naam, parent);
    auto* layout = new QVBoxLayout(box);
    auto* groep = new QButtonGroup(box);
    const char* items[] = {"Alles toelaten", "Niets toelaten", "Selectie toelaten"};
    for (int item = 0; item < 3; ++item) {
        auto* knop = Named<QRadioButton>(S("RB") + naam + QString::number(item), S(items[item]), box);
        groep->addButton(knop, eerste + item);
        layout->addWidget(knop);
    }
    // Qt emits idClicked for a click and not for setChecked, so showing a record's choice does not
    // come back here as a change by the user.
    connect(groep, &QButtonGroup::idClicked, this,
            [this, eerste](int waarde) { RunUserAction([this, eerste, waarde] { Kies(eerste, waarde); }); });
    // Registering the group is what makes TypeScrolled keep it in step with the current type.
    FKeuzes << TKeuze{groep, eerste};
    return box;
}

// Translates a clicked button into a new value of LVT_COMBINATIES. Without a current type there is
// nothing to change. The new value is computed before the dataset is touched, so a click for which
// the rule returns no value does not put the record in edit.
void TLVSTypesBaseForm::Kies(int eerste, int waarde)
{
    if (!FTypes->Active() || FTypes->IsEmpty())
        return;
    TField* field = FTypes->FieldByName(S("LVT_COMBINATIES"));
    const std::optional<int> nieuw = Lvstyperegels::Kies(field->AsInteger(), eerste, waarde);
    if (!nieuw)
        return;
    // A record being inserted or edited stays in its state; a browsing one must enter edit before
    // the field is set.
    if (FTypes->State() != TDataSetState::dsEdit && FTypes->State() != TDataSetState::dsInsert)
        FTypes->Edit();
    field->SetAsInteger(*nieuw);
}

// Builds one page where items from the available list on the right are allowed for the current
// type on the left. The list dataset stays with the caller, which opens it in OpenLijsten; the
// dataset of allowed items is created here and opened by InitDataModule. The caller must still add
// the returned page to the tabs.
QWidget* TLVSTypesBaseForm::MaakSelectiePagina(const QString& naam, TQumoClientDataSet* lijst, const char* idVeld,
                                                const char* codeVeld, const char* omschrijvingVeld, int typeRecord,
                                                int cTypeRecord, const QString& beschikbaar, const QString& toegelaten,
                                                bool ctrlA)
{
    auto selectie = std::make_shared<TSelectie>();
    selectie->Lijst = lijst;
    TQumoClientDataSet* combinaties = CreateClientDataSet(S(cCombinatiesProvider), S("CDSCombinaties") + naam);
    combinaties->SetIDField(S("LVC_ID"));
    combinaties->SetChangedByField(S("LVC_VERANDERDDOOR"));
    combinaties->SetChangedOnField(S("LVC_VERANDERDOP"));
    combinaties->ParamByName(S("TYPERECORD"))->SetValue(typeRecord);
    combinaties->ParamByName(S("C_TYPERECORD"))->SetValue(cTypeRecord);
    // No type is current yet; -1 is also what TypeScrolled passes when the list of types is empty.
    combinaties->ParamByName(S("PARENT_ID"))->SetValue(-1);
    combinaties->ParamByName(S("VOLGSYSTEEM"))->SetValue(cLeerlingVolgsysteem);
    // Parent and record type are read from the parameters when the row is made, not when the page
    // is built, so a new row belongs to the type shown at that moment. LVC_TYPERECORD takes
    // C_TYPERECORD and not TYPERECORD: on the motives page, built with 2 and 1, a new row gets 1.
    combinaties->OnNewRecord = [combinaties](TDataSet& dataSet) {
        dataSet.FieldByName(S("LVC_PARENT_FK"))->SetValue(combinaties->ParamByName(S("PARENT_ID"))->Value());
        dataSet.FieldByName(S("LVC_TYPERECORD"))->SetValue(combinaties->ParamByName(S("C_TYPERECORD"))->Value());
    };
    combinaties->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"LVC_CODE", "Code"}, {"LVC_OMSCHRIJVING", "Omschrijving"}});
        dataSet.HideFields({"LVC_ID", "LVC_PARENT_FK", "LVC_CHILD_FK", "LVC_TYPERECORD", "LVC_VERANDERDDOOR",
                            "LVC_VERANDERDOP"});
    };
    selectie->Combinaties = combinaties;
    selectie->Manager = std::make_unique<TRecSelectionManager>();
    TRecSelectionManager& manager = *selectie->Manager;
    // Adding an item copies its id into LVC_CHILD_FK, and its code and description along with it
    // so the left grid can show the new row.
    manager.AddCopyField(S(idVeld), S("LVC_CHILD_FK"));
    manager.AddCopyField(S(codeVeld), S("LVC_CODE"));
    manager.AddCopyField(S(omschrijvingVeld), S("LVC_OMSCHRIJVING"));
    manager.SetUniqueListKey(S(idVeld));

    auto* pagina = Named<QWidget>(S("TS") + naam, this);
    TDataSource* lijstSource = CreateDataSource(lijst);
    TDataSource* selectieSource = CreateDataSource(combinaties);
    manager.SetListDatasource(lijstSource);
    manager.SetSelectionDatasource(selectieSource);
    // Both cursors matter: the one in the available list for adding, the one in the allowed list
    // for removing. Hence both sources refresh the buttons.
    lijstSource->OnDataChange = [this](TDataSource&, TField*) { UpdateSelectieActies(); };
    selectieSource->OnDataChange = [this](TDataSource&, TField*) { UpdateSelectieActies(); };
    // The actions hold a plain pointer to the manager. It stays valid because the selection that
    // owns it is kept in FSelecties at the end of this method.
    TRecSelectionManager* m = selectie->Manager.get();
    selectie->Toevoegen = Basescreens::NewAction(pagina, S("&Toevoegen"), S("AToevoegen") + naam,
                                                 [this, m] { RunUserAction([m] { m->SelectCurrent(); }); });
    selectie->Verwijderen = Basescreens::NewAction(pagina, S("Ver&wijderen"), S("AVerwijderen") + naam,
                                                   [this, m] { RunUserAction([m] { m->UnSelectCurrent(); }); });
    if (ctrlA)
        selectie->Toevoegen->setShortcut(QKeySequence(S("Ctrl+A")));
    selectie->Verwijderen->setShortcut(QKeySequence(S("Ctrl+U")));
    // Pages of one screen share Ctrl+U, so the shortcut is limited to the page and its children; a
    // wider context would make it ambiguous between motives and statuses.
    for (QAction* actie : {selectie->Toevoegen, selectie->Verwijderen})
        actie->setShortcutContext(Qt::WidgetWithChildrenShortcut);

    auto* links = new QVBoxLayout();
    // Picks the part of LVT_COMBINATIES this page controls: 0 and 0 give the intervention types, 2
    // and 1 the motives, 2 and 2 the statuses. A further kind of page needs its own branch, as
    // whatever is left falls to the statuses.
    links->addWidget(MaakKeuze(pagina, naam, typeRecord == 0 ? Lvstyperegels::InterventieTypes
                                                              : cTypeRecord == 1 ? Lvstyperegels::Motieven
                                                                                 : Lvstyperegels::Statussen));
    auto* gekozenTitel = new QLabel(toegelaten, pagina);
    links->addWidget(gekozenTitel);
    auto* gekozen = Named<TQumoDBgrid>(S("GRToegelaten") + naam, pagina);
    gekozen->SetDataSource(selectieSource);
    gekozen->SetReadOnly(true);
    links->addWidget(gekozen, 1);
    auto* knoppen = new QVBoxLayout();
    knoppen->addStretch(1);
    knoppen->addWidget(Basescreens::ActionButton(pagina, selectie->Toevoegen, S("BToevoegen") + naam));
    knoppen->addWidget(Basescreens::ActionButton(pagina, selectie->Verwijderen, S("BVerwijderen") + naam));
    knoppen->addStretch(1);
    auto* rechts = new QVBoxLayout();
    rechts->addWidget(new QLabel(beschikbaar, pagina));
    auto* beschikbaarGrid = Named<TQumoDBgrid>(S("GRBeschikbaar") + naam, pagina);
    beschikbaarGrid->SetDataSource(lijstSource);
    beschikbaarGrid->SetReadOnly(true);
    rechts->addWidget(beschikbaarGrid, 1);
    auto* layout = new QHBoxLayout(pagina);
    layout->addLayout(links, 1);
    layout->addLayout(knoppen);
    layout->addLayout(rechts, 1);
    // From here on the page takes part in opening, scrolling and the enabling of its buttons; the
    // shared pointer also keeps its manager alive.
    FSelecties << selectie;
    return pagina;
}

// Asks each page's manager anew whether its current rows can be added or removed. Before the first
// page is registered the loop has nothing to do, so an early data event does no harm.
void TLVSTypesBaseForm::UpdateSelectieActies()
{
    for (const auto& selectie : std::as_const(FSelecties)) {
        selectie->Toevoegen->setEnabled(selectie->Manager->GetAllowSelectCurrent());
        selectie->Verwijderen->setEnabled(selectie->Manager->GetAllowUnSelectCurrent());
    }
}

// Brings everything that hangs on the current type in line with it: first the choices, then the
// allowed items, then the buttons. It runs after a scroll, after a cancel and once at the end of
// InitDataModule; a derived screen may extend it.
void TLVSTypesBaseForm::TypeScrolled()
{
    if (!FTypes->Active())
        return;
    const int combinaties = FTypes->IsEmpty() ? 0 : FTypes->FieldByName(S("LVT_COMBINATIES"))->AsInteger();
    for (const TKeuze& keuze : std::as_const(FKeuzes)) {
        // checkedId is -1 while no button is chosen, and that must stay -1 rather than have the
        // offset subtracted. With Eerste 4 and button 6 checked, huidig is 2.
        const int huidig = keuze.Groep->checkedId() < 0 ? -1 : keuze.Groep->checkedId() - keuze.Eerste;
        // The item now shown goes along as input, and a negative answer leaves the buttons as they
        // are.
        const int item = Lvstyperegels::Getoond(combinaties, keuze.Eerste, huidig);
        if (item >= 0 && item != huidig) {
            // Keeps the group silent while its button follows the record, so that moving through
            // the types cannot reach Kies and start an edit.
            const QSignalBlocker stil(keuze.Groep);
            keuze.Groep->button(keuze.Eerste + item)->setChecked(true);
        }
    }
    const QVariant id = FTypes->IsEmpty() ? QVariant(-1) : FTypes->FieldByName(S("LVT_ID"))->Value();
    for (const auto& selectie : std::as_const(FSelecties)) {
        // An open list is fetched again for the new type. A closed one just gets the id, so that
        // its first opening already reads the rows of the right type.
        if (selectie->Combinaties->Active())
            selectie->Combinaties->RefreshParam(S("PARENT_ID"), id);
        else
            selectie->Combinaties->ParamByName(S("PARENT_ID"))->SetValue(id);
    }
    UpdateSelectieActies();
}

// Opens in order of dependence: the roles and the lookup lists first, then the types, then the
// allowed items. OpenLijsten has to come before the types because the derived screens also set the
// AfterOpen handler of the types there. The closing TypeScrolled shows the first type once all
// lists are open.
void TLVSTypesBaseForm::InitDataModule()
{
    FRollen->Open();
    OpenLijsten();
    FTypes->Open();
    FTypes->SetDisplayLabels({{"LVT_CODE", "&Code"}, {"LVT_OMSCHRIJVING", "&Omschrijving"}});
    FTypes->SetGridCaptions({{"LVT_CODE", "Code"}, {"LVT_OMSCHRIJVING", "Omschrijving"}});
    FTypes->HideFields({"LVT_ID", "LVT_SOORT", "LVT_ROLLEN", "LVT_COMBINATIES", "LVT_VERANDERDDOOR", "LVT_VERANDERDOP"});
    // This column is looked up with FindField because it need not exist on each screen; a missing
    // one is passed over.
    if (TField* lezen = FTypes->FindField(S("LVT_LEESROLLEN")))
        lezen->SetVisible(false);
    FTypes->FieldByName(S("LVT_CODE"))->SetRequired(true);
    // Needs the role records and the type fields, so it comes after both datasets are open.
    Lvsutils::SetLVSRolCaptions(this, *FRollen, FTypes);
    for (const auto& selectie : std::as_const(FSelecties))
        selectie->Combinaties->Open();
    TypeScrolled();
}

// The print manager may replace the base class's file name by the shipped report; when there is no
// manager, the base name stands.
QString TLVSTypesBaseForm::GetReportFileName(const QString& reportName)
{
    const QString fileName = TQumoDBForm::GetReportFileName(reportName);
    Appqumoglue::MaybeInitAppPrint();
    TPrintManager* manager = Printmanager::PrintManager();
    return manager ? manager->ReportFileOrShipped(fileName, S(":/pupilcare/types/reports")) : fileName;
}

// --- guidance types ------------------------------------------------------------------------------

TLVSBegeleidingsTypesForm::TLVSBegeleidingsTypesForm(QWidget* parent)
    : TLVSTypesBaseForm(parent, "DSPLVSBegeleidingTypes", "B")
{
    SetCaption(S("LVS Begeleidingstypes"));
    SetTabCaption(S("LVS Begeleidingstypes"));
    AddReportDef(S("Overzicht begeleidingstypes"), S("olvsbegtypes.arf"), true);
    AddEdit("LVT_ALTTYPE", "EDAltType");
    AddActief();
    AddRolBoxes();
    // The capture copies the base handler before the assignment replaces it. Calling it first sets
    // kind and roles; the starting combinations are added after that.
    CDSTypes()->OnNewRecord = [base = CDSTypes()->OnNewRecord](TDataSet& dataSet) {
        base(dataSet);
        dataSet.FieldByName(S("LVT_COMBINATIES"))->SetAsInteger(Lvstyperegels::NieuweCombinaties);
    };
    FInterventieTypes = CreateClientDataSet(S(cInterventieTypesProvider), S("CDSInterventieTypes"));
    FInterventieTypes->SetReadOnly(true);
    FInterventieTypes->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"LVT_CODE", "Code"}, {"LVT_OMSCHRIJVING", "Omschrijving"}});
        dataSet.HideFields({"LVT_ID", "LVT_SOORT", "LVT_ROLLEN", "LVT_LEESROLLEN", "LVT_COMBINATIES", "LVT_ALTMOTIEF",
                            "LVT_ALTSTATUS", "LVT_VERANDERDDOOR", "LVT_VERANDERDOP"});
    };
    // Record type 0 with child type 0 ties this page to the intervention types, and it is the one
    // page that gets Ctrl+A for adding.
    FPages->addTab(MaakSelectiePagina(S("Interventietypes"), FInterventieTypes, "LVT_ID", "LVT_CODE", "LVT_OMSCHRIJVING", 0,
                                      0, S("Beschikbare interventietypes"), S("Toegelaten interventietypes"), true),
                   S("Toegelaten Interventietypes"));
}

// The base opens the types right after this call, so the handler set here is in place in time for
// the captions.
void TLVSBegeleidingsTypesForm::OpenLijsten()
{
    FInterventieTypes->Open();
    CDSTypes()->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"LVT_ALTTYPE", "&Label type"}});
        dataSet.SetGridCaptions({{"LVT_ALTTYPE", "Label Interventietypes"}});
    };
}

// --- guidance subtypes ---------------------------------------------------------------------------

TLVSBegeleidingSubTypesForm::TLVSBegeleidingSubTypesForm(QWidget* parent)
    : TLVSTypesBaseForm(parent, "DSPLVSBegeleidingSubTypes", "S")
{
    SetCaption(S("LVS Begeleiding subtypes"));
    SetTabCaption(S("LVS Begeleiding subtypes"));
    AddReportDef(S("Overzicht begeleiding subtypes"), S("olvsbegsubtypes.arf"), true);
    FBegeleidingTypes = CreateClientDataSet(S(cSelectBegeleidingTypeProvider), S("CDSBegeleidingTypes"));
    FBegeleidingTypes->SetReadOnly(true);
    FBegeleidingTypes->ParamByName(S("RolMask"))->SetValue(-1);
    // A lookup column for the grid: it finds the guidance type whose LVT_ID equals LVT_PARENT_FK
    // and shows its description. The edit control below is bound to the key itself, so a choice
    // there changes LVT_PARENT_FK.
    CDSTypes()->AddLookupField(S("LVT_PARENT"), TFieldType::ftString, 1024, S("LVT_PARENT_FK"), FBegeleidingTypes,
                               S("LVT_ID"), S("LVT_OMSCHRIJVING"));
    auto* type = Named<TQumoLookupEdit>(S("LUParent"), Info());
    type->SetLookupDataSet(FBegeleidingTypes, S("LVT_ID"), S("LVT_OMSCHRIJVING"));
    type->Bind(MainDataSource(), S("LVT_PARENT_FK"));
    InfoVelden()->addRow(new QLabel(S("Alleen bij t&ype"), Info()), type);
    AddRolBoxes();
}

// The guidance types open before the subtypes, so the lookup column has its source when the rows
// arrive. The raw key is hidden because LVT_PARENT shows the same in words.
void TLVSBegeleidingSubTypesForm::OpenLijsten()
{
    FBegeleidingTypes->Open();
    CDSTypes()->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"LVT_PARENT", "Alleen bij type"}});
        dataSet.HideFields({"LVT_PARENT_FK"});
    };
}

// --- intervention types --------------------------------------------------------------------------

TLVSInterventieTypesForm::TLVSInterventieTypesForm(QWidget* parent)
    : TLVSTypesBaseForm(parent, "DSPLVSInterventieTypes", "I")
{
    SetCaption(S("LVS Interventie types"));
    SetTabCaption(S("LVS Interventie types"));
    AddReportDef(S("Overzicht interventietypes"), S("olvsintvtypes.arf"), true);
    AddEdit("LVT_ALTMOTIEF", "EDAltMotief");
    AddEdit("LVT_ALTSTATUS", "EDAltStatus");
    AddActief();
    // Extends the base defaults in the same way as the guidance types, and also empties the read
    // mask, which the base does not set.
    CDSTypes()->OnNewRecord = [base = CDSTypes()->OnNewRecord](TDataSet& dataSet) {
        base(dataSet);
        dataSet.FieldByName(S("LVT_LEESROLLEN"))->SetAsInteger(0);
        dataSet.FieldByName(S("LVT_COMBINATIES"))->SetAsInteger(Lvstyperegels::NieuweCombinaties);
    };
    // The last check before saving: a role may stand in the write mask or the read mask, not in
    // both. RollenGewijzigd settles this while the boxes are ticked; this catches what reaches the
    // post by another way.
    CDSTypes()->BeforePost = [this](TDataSet& dataSet) {
        const int rol = Lvstyperegels::DubbeleRol(dataSet.FieldByName(S("LVT_ROLLEN"))->AsInteger(),
                                                  dataSet.FieldByName(S("LVT_LEESROLLEN"))->AsInteger());
        // Roles count from 1, which leaves 0 free to mean that no role is in both masks.
        if (rol == 0)
            return;
        // The message names the role by its description; if the role is not in the list, its
        // number is shown, such as 3.
        const QVariant naam = CDSRollen()->Lookup(S("LVR_ID"), rol, S("LVR_OMSCHRIJVING"));
        Qumoutils::RaiseClientError(S(cLezenEnSchrijven), {naam.isValid() ? naam.toString() : QString::number(rol)});
    };
    // What has just been saved becomes the starting point for judging the next tick.
    CDSTypes()->AfterPost = [this](TDataSet&) { VergeetVorige(); };

    // A write box and a read box per role.
    auto* rollen = new QWidget(Info());
    auto* grid = new QGridLayout(rollen);
    grid->addWidget(new QLabel(S("Schrijven"), rollen), 0, 0);
    grid->addWidget(new QLabel(S("Lezen"), rollen), 0, 1);
    // The role number serves as bit number and as grid row alike: role 1 is bit 1 on row 1, under
    // the headings of row 0. Bit 0 of both masks has no box.
    for (int rol = 1; rol <= Volgrollen::RolCount; ++rol) {
        auto* schrijven = Named<TQumoDBCheckFlags>(S("CBSchrijven%1").arg(rol), rollen);
        schrijven->setText(S("Rol %1").arg(rol));
        schrijven->Bind(MainDataSource(), S("LVT_ROLLEN"), rol);
        auto* lezen = Named<TQumoDBCheckFlags>(S("CBLezen%1").arg(rol), rollen);
        lezen->setText(S("Lezen"));
        lezen->Bind(MainDataSource(), S("LVT_LEESROLLEN"), rol);
        grid->addWidget(schrijven, rol, 0);
        grid->addWidget(lezen, rol, 1);
    }
    auto* scroll = new QScrollArea(Info());
    scroll->setWidget(rollen);
    scroll->setWidgetResizable(true);
    static_cast<QHBoxLayout*>(Info()->layout())->addWidget(scroll, 2);

    // The form takes over both code lists, so the pages built below can hold plain pointers to
    // them.
    FMotieven = AdoptClientDataSet(std::make_unique<TQumoParamClientDataset>(S("TPMI")));
    FStatussen = AdoptClientDataSet(std::make_unique<TQumoParamClientDataset>(S("LIST")));
    for (TQumoClientDataSet* codes : {FMotieven, FStatussen})
        codes->AfterOpen = [](TDataSet& dataSet) {
            dataSet.SetDisplayLabels({{"P_CODE", "Code"}, {"P_OMSCHRIJVING", "Omschrijving"}});
            // Columns are hidden where present; a name the dataset lacks is skipped instead of
            // raising an error.
            for (const char* veld : {"P_ID", "P_TYPE", "P_EXTRA", "P_RECORDTYPE", "P_GELDIGVAN", "P_GELDIGTOT",
                                     "P_STANDAARD", "P_VERANDERDDOOR", "P_VERANDERDOP"})
                if (TField* field = dataSet.FindField(S(veld)))
                    field->SetVisible(false);
        };
    // Both code pages use record type 2; the child type, 1 here and 2 for the statuses, keeps
    // their rows and their choices apart.
    FPages->addTab(MaakSelectiePagina(S("Motieven"), FMotieven, "P_ID", "P_CODE", "P_OMSCHRIJVING", 2, 1,
                                      S("Beschikbare motieven"), S("Toegelaten motieven"), false),
                   S("Toegelaten Motieven"));
    FPages->addTab(MaakSelectiePagina(S("Statussen"), FStatussen, "P_ID", "P_CODE", "P_OMSCHRIJVING", 2, 2,
                                      S("Beschikbare statussen"), S("Toegelaten statussen"), false),
                   S("Toegelaten Statussen"));
}

// Opens the two code lists and prepares the types that the base opens next. The change handlers
// sit on the two mask fields, so a tick in any write or read box reaches RollenGewijzigd, with the
// flag telling which mask it was.
void TLVSInterventieTypesForm::OpenLijsten()
{
    FMotieven->Open();
    FStatussen->Open();
    CDSTypes()->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"LVT_ALTMOTIEF", "&Label Motief"}, {"LVT_ALTSTATUS", "La&bel Status"}});
        dataSet.SetGridCaptions({{"LVT_ALTMOTIEF", "Label Motief"}, {"LVT_ALTSTATUS", "Label Status"}});
        dataSet.FieldByName(S("LVT_ROLLEN"))->OnChange = [this](TField&) { RollenGewijzigd(true); };
        dataSet.FieldByName(S("LVT_LEESROLLEN"))->OnChange = [this](TField&) { RollenGewijzigd(false); };
    };
}

// Despite its name this stores rather than clears: it remembers the masks of the current type, or
// 0 for both when there is none, as the state against which the next change is compared.
void TLVSInterventieTypesForm::VergeetVorige()
{
    TQumoClientDataSet* types = CDSTypes();
    const bool rij = types->Active() && !types->IsEmpty();
    FVorigeSchrijven = rij ? types->FieldByName(S("LVT_ROLLEN"))->AsInteger() : 0;
    FVorigeLezen = rij ? types->FieldByName(S("LVT_LEESROLLEN"))->AsInteger() : 0;
}

// Without the second step the masks of the previous type would remain, and the first tick on the
// new one would be compared with another record.
void TLVSInterventieTypesForm::TypeScrolled()
{
    TLVSTypesBaseForm::TypeScrolled();
    VergeetVorige();
}

// Keeps write and read exclusive per role while the user ticks. The remembered masks show which
// bits are new, so the other box of that role can give way instead of the one just ticked.
void TLVSInterventieTypesForm::RollenGewijzigd(bool schrijven)
{
    // Setting a mask below raises OnChange again; the flag ends that nested call at once, so the
    // correction is not taken for a new tick.
    if (FUitsluiten)
        return;
    TQumoClientDataSet* types = CDSTypes();
    TField* schrijfVeld = types->FieldByName(S("LVT_ROLLEN"));
    TField* leesVeld = types->FieldByName(S("LVT_LEESROLLEN"));
    // Only the mask that changed counts as new.
    const auto [nieuwSchrijven, nieuwLezen] =
        Lvstyperegels::SluitUit(schrijven ? FVorigeSchrijven : schrijfVeld->AsInteger(),
                                schrijven ? leesVeld->AsInteger() : FVorigeLezen, schrijfVeld->AsInteger(),
                                leesVeld->AsInteger());
    // For example, role 2 may read (read mask 4) and the user ticks write (0 to 4): the call above
    // gets 0, 4, 4, 4. The write mask has a new bit, and the read mask, passed twice with its
    // current value, shows no change.
    FUitsluiten = true;
    // Each field is written when its mask really differs, so an unaffected mask raises no further
    // change event.
    if (nieuwSchrijven != schrijfVeld->AsInteger())
        schrijfVeld->SetAsInteger(nieuwSchrijven);
    if (nieuwLezen != leesVeld->AsInteger())
        leesVeld->SetAsInteger(nieuwLezen);
    FUitsluiten = false;
    // The corrected masks, not the ticked ones, are the basis for the next change.
    FVorigeSchrijven = nieuwSchrijven;
    FVorigeLezen = nieuwLezen;
}
