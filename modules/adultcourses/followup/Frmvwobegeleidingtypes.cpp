/*
 * Builds and runs the screen that maintains guidance types: a grid of types with a page of details
 * for the current one. Each type keeps its settings in integer masks: VLT_COMBINATIES holds the
 * active bit and the motive and status choices, and four other columns hold one bit per role. The
 * constructor creates datasets and widgets but opens none of the datasets; InitDataModule opens
 * them, and TypeScrolled then brings the choice boxes and the two detail lists in line with the
 * current type. A choice by the user goes the other way, through Kies, which changes the record
 * but does not post it.
 */
#include "Frmvwobegeleidingtypes.h"

#include "Veldrijen.h"
#include "Pickerbasis.h"
#include "Volgrollen.h"
#include "db/Booleanfields.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "report/Appqumoglue.h"
#include "report/Printmanager.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"

#include <QAction>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

constexpr auto cTypesProvider = "DSPVWOBegeleidingsTypes";
constexpr auto cRollenProvider = "DSPVWOSelectRol";
constexpr auto cCombinatiesProvider = "DSPLVSTypeCombinaties";
constexpr auto cCodeProvider = "ParmDropDown";
constexpr auto cRights = "TVWOBegeleidingTypesForm";
// A new type: every motive and status allowed (bits 4 and 7), bit 1 set,
// not active.
constexpr int cNieuweCombinaties = 146;
// Each choice takes three neighbouring bits of VLT_COMBINATIES, in the order of the items in the
// combo boxes: everything, nothing, a selection. Motives use bits 4 to 6 and statuses bits 7 to 9.
constexpr int cEersteMotief = 4;
constexpr int cEersteStatus = 7;

// The four masks of a type and the names of their boxes.
struct TMasker
{
    const char* Veld;
    // Only the start of the object name: the role number is appended, as in CBBegLezen1.
    // SetVWORolCaptions finds the boxes again by that full name.
    const char* Box;
};
const TMasker cBegeleidingLezen{"VLT_LEESROLLEN", "CBBegLezen"};
const TMasker cBegeleidingSchrijven{"VLT_ROLLEN", "CBBegSchrijven"};
const TMasker cInterventieLezen{"VLT_LEESROLLENINTERVENTIE", "CBIntLezen"};
const TMasker cInterventieSchrijven{"VLT_ROLLENINTERVENTIE", "CBIntSchrijven"};

// Translates the three bits from `eerste` on into a combo box index; the lowest set bit wins. With
// 146 (bits 1, 4 and 7) and `eerste` 4 the result is 0, with 32 it is 1. Without any of the three
// it is -1, which leaves the combo box without a current item.
int Gekozen(int combinaties, int eerste)
{
    for (int item = 0; item < 3; ++item)
        if (TBitBooleanField::Bit(combinaties, eerste + item))
            return item;
    return -1;
}

} // namespace

TVWOBegeleidingTypesForm::TVWOBegeleidingTypesForm(QWidget* parent)
    : TQumoDBForm(parent), FMotiefSelectie(std::make_unique<TRecSelectionManager>()),
      FStatusSelectie(std::make_unique<TRecSelectionManager>())
{
    SetCaption(S("VWO Hulpschermen: VWO Begeleidingstypes"));
    SetTabCaption(S("VWO Begeleidingstypes"));
    SetGroup(S("Officiele tabellen"));
    SetRightsKey(S(cRights));
    AddReportDef(S("Overzicht interventietypes"), S("olvsintvtypes.arf"), true);

    // Read-only, as the roles only supply captions here.
    CDSRollen = CreateClientDataSet(S(cRollenProvider), S("CDSRollen"));
    CDSRollen->SetReadOnly(true);

    CDSTypes = CreateClientDataSet(S(cTypesProvider), S("CDSTypes"));
    CDSTypes->SetIDField(S("VLT_ID"));
    CDSTypes->SetChangedByField(S("VLT_VERANDERDDOOR"));
    CDSTypes->SetChangedOnField(S("VLT_VERANDERDOP"));
    CDSTypes->SetIndexFieldNames(S("VLT_CODE"));
    // Provides the columns per role, VLT_ROLLEN1 and on, which the captions and the column order
    // in InitDataModule refer to by name.
    Volgrollen::AddFields(*CDSTypes, S("VLT_ROLLEN"), S("VLT_ROLLEN"));
    // Not a column of its own but a view on bit 0 of VLT_COMBINATIES, the same bit that the check
    // box CBActief is bound to.
    TField* actief = TBitBooleanField::Create(*CDSTypes, S("VLT_ACTIEF"), S("VLT_COMBINATIES"), 0);
    actief->SetDisplayLabel(S("Actief"));
    actief->SetDisplayWidth(5);
    // Gives all masks a number from the start, so a new type allows no role at all until boxes are
    // ticked.
    CDSTypes->OnNewRecord = [](TDataSet& dataSet) {
        for (const char* veld : {"VLT_ROLLEN", "VLT_LEESROLLEN", "VLT_ROLLENINTERVENTIE", "VLT_LEESROLLENINTERVENTIE"})
            dataSet.FieldByName(S(veld))->SetValue(0);
        dataSet.FieldByName(S("VLT_COMBINATIES"))->SetValue(cNieuweCombinaties);
    };
    // Connected before the combo boxes exist, which is why TypeScrolled tests FMotief first.
    CDSTypes->AfterScroll = [this](TDataSet&) { TypeScrolled(); };
    FDSTypes = CreateDataSource(CDSTypes);
    SetMainDataSource(FDSTypes);

    // The allowed motives (1) and statuses (2) of the current type, chosen
    // from their code tables.
    const auto combinaties = [this](const char* name, int soort) {
        // Both lists come from the same provider and differ only in `soort`, which is used as a
        // query parameter and again as the record type of new rows.
        TQumoClientDataSet* cds = CreateClientDataSet(S(cCombinatiesProvider), S(name));
        cds->SetIDField(S("LVC_ID"));
        cds->SetChangedByField(S("LVC_VERANDERDDOOR"));
        cds->SetChangedOnField(S("LVC_VERANDERDOP"));
        cds->ParamByName(S("TYPERECORD"))->SetValue(2);
        cds->ParamByName(S("C_TYPERECORD"))->SetValue(soort);
        // A placeholder that stands for no type; the real id is filled in once the types are open.
        cds->ParamByName(S("PARENT_ID"))->SetValue(-1);
        // A row added to the list is tied to the type that is current at that moment. `soort` is
        // captured by value because the handler outlives this lambda's call.
        cds->OnNewRecord = [this, soort](TDataSet& dataSet) {
            dataSet.FieldByName(S("LVC_PARENT_FK"))->SetValue(CDSTypes->FieldByName(S("VLT_ID"))->Value());
            dataSet.FieldByName(S("LVC_TYPERECORD"))->SetValue(soort);
        };
        return cds;
    };
    CDSMotieven = combinaties("CDSMotieven", 1);
    CDSStatussen = combinaties("CDSStatussen", 2);
    const auto codes = [this](const char* name, const char* type) {
        TQumoClientDataSet* cds = CreateClientDataSet(S(cCodeProvider), S(name));
        cds->SetReadOnly(true);
        // The two code tables share one provider as well; P_TYPE decides which codes arrive.
        cds->ParamByName(S("P_TYPE"))->SetValue(S(type));
        return cds;
    };
    CDSTPMI = codes("CDSTPMI", "TPMI");
    CDSLIST = codes("CDSLIST", "LIST");

    auto* tools = new QToolBar(this);
    tools->addActions(RecordActions());
    auto* grid = Named<TQumoDBgrid>(S("GRTypes"), this);
    grid->SetDataSource(FDSTypes);
    grid->SetReadOnly(true);
    FGrid = grid;

    // The page "Info": the type's own fields and its four role masks.
    auto* info = Named<QWidget>(S("TSInfo"), this);
    auto* infoLayout = new QHBoxLayout(info);
    auto* velden = new QFormLayout();
    for (const char* veld : {"VLT_CODE", "VLT_OMSCHRIJVING", "VLT_ALTMOTIEF", "VLT_ALTSTATUS"}) {
        // Dropping the first four characters removes "VLT_", so VLT_CODE gets an edit named
        // EDCODE.
        auto* edit = Named<TQumoDBEdit>(S("ED") + S(veld).mid(4), info);
        edit->Bind(FDSTypes, S(veld));
        Veldrijen::Rij(*velden, info, FDSTypes, veld, edit);
    }
    auto* actiefBox = Named<TQumoDBCheckFlags>(S("CBActief"), info);
    actiefBox->setText(S("Actief"));
    actiefBox->Bind(FDSTypes, S("VLT_COMBINATIES"), 0);
    velden->addRow(QString(), actiefBox);
    FMotief = Named<QComboBox>(S("RGMotief"), info);
    FStatus = Named<QComboBox>(S("RGStatus"), info);
    // The position of each text is its meaning: Gekozen and Kies use the index as the offset of
    // the bit. Reordering or inserting items would change what stored types mean.
    for (QComboBox* keuze : {FMotief, FStatus})
        keuze->addItems({S("Alles toelaten"), S("Niets toelaten"), S("Selectie toelaten")});
    velden->addRow(S("Motief"), FMotief);
    velden->addRow(S("Status"), FStatus);
    // Uses `activated`, which Qt emits for a choice by the user and not for setCurrentIndex, so
    // scrolling through the types does not edit them.
    connect(FMotief, &QComboBox::activated, this, [this](int item) { RunUserAction([this, item] { KiesMotief(item); }); });
    connect(FStatus, &QComboBox::activated, this, [this](int item) { RunUserAction([this, item] { KiesStatus(item); }); });
    infoLayout->addLayout(velden, 1);

    auto* rollen = new QWidget(info);
    auto* rollenLayout = new QGridLayout(rollen);
    auto* begeleiding = new QLabel(S("Begeleiding"), rollen);
    auto* interventies = new QLabel(S("Onderliggende interventies"), rollen);
    rollenLayout->addWidget(begeleiding, 0, 0, 1, 2);
    rollenLayout->addWidget(interventies, 0, 2, 1, 2);
    int kolom = 0;
    for (const char* kop : {"Lezen", "Schrijven", "Lezen", "Schrijven"})
        rollenLayout->addWidget(new QLabel(S(kop), rollen), 1, kolom++);
    // Rows 0 and 1 of the grid hold the headings, so role 1 lands in row 2. Every role gets four
    // boxes, in the column order of the headings above.
    for (int rol = 1; rol <= Volgrollen::RolCount; ++rol) {
        kolom = 0;
        for (const TMasker& masker : {cBegeleidingLezen, cBegeleidingSchrijven, cInterventieLezen, cInterventieSchrijven}) {
            auto* box = Named<TQumoDBCheckFlags>(S(masker.Box) + QString::number(rol), rollen);
            // The row of a role is labelled at its right end.
            if (kolom == 1 || kolom == 3)
                box->setText(S("Rol %1").arg(rol));
            // Role n is bit n of the mask, counted from 0, so bit 0 stays unused: role 1 is the
            // value 2 and role 3 the value 8.
            box->Bind(FDSTypes, S(masker.Veld), rol);
            rollenLayout->addWidget(box, 1 + rol, kolom++);
        }
    }
    auto* scroll = new QScrollArea(info);
    scroll->setWidget(rollen);
    scroll->setWidgetResizable(true);
    infoLayout->addWidget(scroll, 2);

    FPages = Named<QTabWidget>(S("PCTypes"), this);
    // The order in which the tabs are added matters: "Info" becomes 0, and the two selection pages
    // are hidden further down by their indexes 1 and 2.
    FPages->addTab(info, S("Info"));
    // Maps the columns of the code table to those of the combination row: the id of the code
    // becomes the child key, while code and description are copied along.
    FMotiefSelectie->AddCopyField(S("P_ID"), S("LVC_CHILD_FK"));
    FMotiefSelectie->AddCopyField(S("P_CODE"), S("LVC_CODE"));
    FMotiefSelectie->AddCopyField(S("P_OMSCHRIJVING"), S("LVC_OMSCHRIJVING"));
    FMotiefSelectie->SetUniqueListKey(S("P_ID"));
    FStatusSelectie->AddCopyField(S("P_ID"), S("LVC_CHILD_FK"));
    FStatusSelectie->AddCopyField(S("P_CODE"), S("LVC_CODE"));
    FStatusSelectie->AddCopyField(S("P_OMSCHRIJVING"), S("LVC_OMSCHRIJVING"));
    FStatusSelectie->SetUniqueListKey(S("P_ID"));
    FPages->addTab(MaakSelectiePagina(S("Motieven"), CDSTPMI, CDSMotieven, *FMotiefSelectie,
                                      S("Voeg toe aan de lijst met toegelaten motieven"), FMotiefActies),
                   S("Toegelaten Motieven"));
    FPages->addTab(MaakSelectiePagina(S("Statussen"), CDSLIST, CDSStatussen, *FStatusSelectie,
                                      S("Voeg toe aan de lijst met toegelaten statussen"), FStatusActies),
                   S("Toegelaten Statussen"));
    // The motive and status selections are kept, not offered.
    FPages->setTabVisible(1, false);
    FPages->setTabVisible(2, false);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tools);
    layout->addWidget(grid, 1);
    layout->addWidget(FPages, 2);
    resize(1000, 700);
}

// Deleting the selection managers needs their complete type at this point.
TVWOBegeleidingTypesForm::~TVWOBegeleidingTypesForm() = default;

// Builds one page with the allowed codes at the left, the available codes at the right and the two
// buttons between them, and connects `manager` to both lists. The actions keep a reference to
// `manager`, so it has to live as long as they can be triggered; the form passes its own members.
// The new actions are returned through `acties`.
QWidget* TVWOBegeleidingTypesForm::MaakSelectiePagina(const QString& naam, TQumoClientDataSet* lijst,
                                                      TQumoClientDataSet* selectie, TRecSelectionManager& manager,
                                                      const QString& hint, QList<QAction*>& acties)
{
    auto* pagina = Named<QWidget>(S("TS") + naam, this);
    TDataSource* lijstSource = CreateDataSource(lijst);
    TDataSource* selectieSource = CreateDataSource(selectie);
    manager.SetListDatasource(lijstSource);
    manager.SetSelectionDatasource(selectieSource);
    // Moving in either list can change what may be added or removed, so both sources refresh the
    // actions.
    lijstSource->OnDataChange = [this](TDataSource&, TField*) { UpdateSelectieActions(); };
    selectieSource->OnDataChange = [this](TDataSource&, TField*) { UpdateSelectieActions(); };
    QAction* toevoegen = Basescreens::NewAction(pagina, S("&Toevoegen"), S("AToevoegen") + naam,
                                                [this, &manager] { RunUserAction([&manager] { manager.SelectCurrent(); }); });
    toevoegen->setToolTip(hint);
    QAction* verwijderen = Basescreens::NewAction(pagina, S("Ver&wijderen"), S("AVerwijderen") + naam,
                                                  [this, &manager] { RunUserAction([&manager] { manager.UnSelectCurrent(); }); });
    verwijderen->setShortcut(QKeySequence(S("Ctrl+U")));
    // Adding comes first and removing second; UpdateSelectieActions relies on these positions.
    acties = {toevoegen, verwijderen};
    auto* gekozen = Named<TQumoDBgrid>(S("GRToegelaten") + naam, pagina);
    gekozen->SetDataSource(selectieSource);
    gekozen->SetReadOnly(true);
    auto* beschikbaar = Named<TQumoDBgrid>(S("GRBeschikbaar") + naam, pagina);
    beschikbaar->SetDataSource(lijstSource);
    beschikbaar->SetReadOnly(true);
    auto* knoppen = new QVBoxLayout();
    knoppen->addWidget(Basescreens::ActionButton(pagina, toevoegen, S("BToevoegen") + naam));
    knoppen->addWidget(Basescreens::ActionButton(pagina, verwijderen, S("BVerwijderen") + naam));
    knoppen->addStretch(1);
    auto* layout = new QHBoxLayout(pagina);
    layout->addWidget(gekozen, 1);
    layout->addLayout(knoppen);
    layout->addWidget(beschikbaar, 1);
    return pagina;
}

// Opens the data in order of dependence: roles and codes first, then the types, and last the
// combinations, which need the id of the current type as their parameter. Display labels and
// hidden fields are set after each Open().
void TVWOBegeleidingTypesForm::InitDataModule()
{
    CDSRollen->Open();
    for (TQumoClientDataSet* codes : {CDSTPMI, CDSLIST}) {
        codes->Open();
        codes->SetDisplayLabels({{"P_CODE", "Code"}, {"P_OMSCHRIJVING", "Omschrijving"}});
        codes->HideFields({"P_ID", "P_TYPE", "P_EXTRA", "P_RECORDTYPE", "P_GELDIGVAN", "P_GELDIGTOT", "P_STANDAARD",
                           "P_VERANDERDDOOR", "P_VERANDERDOP"});
    }
    // If opening scrolls to a first row, TypeScrolled runs while the combination lists are still
    // closed; it then only sets their parameter.
    CDSTypes->Open();
    CDSTypes->SetDisplayLabels({{"VLT_CODE", "Code"},
                                {"VLT_OMSCHRIJVING", "Omschrijving"},
                                {"VLT_ALTMOTIEF", "Label Motief"},
                                {"VLT_ALTSTATUS", "Label Status"},
                                {"VLT_PARENT_FK", "Alleen tonen bij type"}});
    CDSTypes->HideFields({"VLT_ID", "VLT_ROLLEN", "VLT_LEESROLLEN", "VLT_ROLLENINTERVENTIE",
                          "VLT_LEESROLLENINTERVENTIE", "VLT_COMBINATIES", "VLT_PARENT_FK", "VLT_VERANDERDDOOR",
                          "VLT_VERANDERDOP"});
    // Needs both datasets open: the roles are read row by row and the captions go to fields of the
    // types.
    SetVWORolCaptions(this, *CDSRollen, *CDSTypes);
    // The roles and "Actief" between the description and the labels.
    QStringList kolommen{S("VLT_CODE"), S("VLT_OMSCHRIJVING")};
    for (int rol = 1; rol <= Volgrollen::RolCount; ++rol)
        kolommen << S("VLT_ROLLEN%1").arg(rol);
    kolommen << S("VLT_ACTIEF") << S("VLT_ALTMOTIEF") << S("VLT_ALTSTATUS");
    FGrid->SetColumnOrder(kolommen);
    for (TQumoClientDataSet* combinaties : {CDSMotieven, CDSStatussen}) {
        combinaties->ParamByName(S("PARENT_ID"))->SetValue(CDSTypes->FieldByName(S("VLT_ID"))->AsInteger());
        combinaties->Open();
        combinaties->SetDisplayLabels({{"LVC_CODE", "Code"}, {"LVC_OMSCHRIJVING", "Omschrijving"}});
        combinaties->HideFields({"LVC_ID", "LVC_PARENT_FK", "LVC_CHILD_FK", "LVC_TYPERECORD", "LVC_VERANDERDDOOR",
                                 "LVC_VERANDERDOP"});
    }
    // With the combination lists now open, this brings them, the two choice boxes and the actions
    // in line with the current type, also when there are no types at all.
    TypeScrolled();
}

// Replaces the provisional "Rol n" texts by the names from the role table. The link is purely by
// name: VLR_ID 3 leads to CBBegSchrijven3, CBIntSchrijven3 and VLT_ROLLEN3. An id without such a
// box or field is skipped, and a role number without a row keeps its provisional text.
void TVWOBegeleidingTypesForm::SetVWORolCaptions(QWidget* owner, TDataSet& rollen, TDataSet& types)
{
    if (!rollen.Active())
        return;
    for (rollen.First(); !rollen.Eof(); rollen.Next()) {
        const QString id = rollen.FieldByName(S("VLR_ID"))->AsString();
        // The name of a role is shown once per row, at the far right, so the text in the middle is
        // cleared.
        if (auto* box = owner->findChild<QCheckBox*>(S(cBegeleidingSchrijven.Box) + id))
            box->setText(QString());
        if (auto* box = owner->findChild<QCheckBox*>(S(cInterventieSchrijven.Box) + id))
            box->setText(rollen.FieldByName(S("VLR_OMSCHRIJVING"))->AsString());
        // The grid column gets the short code, whereas the check box above gets the full
        // description.
        if (TField* field = types.FindField(S("VLT_ROLLEN") + id))
            field->SetDisplayLabel(rollen.FieldByName(S("VLR_CODE"))->AsString());
    }
    // Leaves the cursor on the first role instead of past the end.
    rollen.First();
}

// Shows the current type in everything that is not bound to the record: the two combo boxes, the
// parameter of the two combination lists and the enabled state of the actions.
void TVWOBegeleidingTypesForm::TypeScrolled()
{
    if (!FMotief || !CDSTypes->Active())
        return;
    const int combinaties = CDSTypes->FieldByName(S("VLT_COMBINATIES"))->AsInteger();
    {
        // Setting the indexes only displays the record, so the signals of both boxes are held back
        // until the end of this block.
        const QSignalBlocker motief(FMotief);
        const QSignalBlocker status(FStatus);
        FMotief->setCurrentIndex(Gekozen(combinaties, cEersteMotief));
        FStatus->setCurrentIndex(Gekozen(combinaties, cEersteStatus));
    }
    // An empty table has no id to read; -1 is the same "no type" value that the constructor uses.
    const int id = CDSTypes->IsEmpty() ? -1 : CDSTypes->FieldByName(S("VLT_ID"))->AsInteger();
    for (TQumoClientDataSet* lijst : {CDSMotieven, CDSStatussen}) {
        // An open list is fetched again for the new type; a closed one just remembers the id for
        // its first Open().
        if (lijst->Active())
            lijst->RefreshParam(S("PARENT_ID"), id);
        else
            lijst->ParamByName(S("PARENT_ID"))->SetValue(id);
    }
    UpdateSelectieActions();
}

void TVWOBegeleidingTypesForm::UpdateSelectieActions()
{
    // The lists of actions are filled near the end of MaakSelectiePagina, so a data change that
    // arrives during construction finds them empty and is ignored.
    if (FMotiefActies.size() == 2) {
        FMotiefActies.at(0)->setEnabled(FMotiefSelectie->GetAllowSelectCurrent());
        FMotiefActies.at(1)->setEnabled(FMotiefSelectie->GetAllowUnSelectCurrent());
    }
    if (FStatusActies.size() == 2) {
        FStatusActies.at(0)->setEnabled(FStatusSelectie->GetAllowSelectCurrent());
        FStatusActies.at(1)->setEnabled(FStatusSelectie->GetAllowUnSelectCurrent());
    }
}

// The item is an offset within bits 4 to 6: "Niets toelaten", item 1, becomes bit 5.
void TVWOBegeleidingTypesForm::KiesMotief(int item)
{
    Kies(cEersteMotief, item);
}

// Likewise within bits 7 to 9: "Selectie toelaten", item 2, becomes bit 9.
void TVWOBegeleidingTypesForm::KiesStatus(int item)
{
    Kies(cEersteStatus, item);
}

// One of the three bits from `eerste` on; an item already chosen leaves
// the type as it is.
void TVWOBegeleidingTypesForm::Kies(int eerste, int item)
{
    // Rejects -1 for no item, and does nothing without a current type to change.
    if (item < 0 || item > 2 || !CDSTypes->Active() || CDSTypes->IsEmpty())
        return;
    const int bit = eerste + item;
    TField* field = CDSTypes->FieldByName(S("VLT_COMBINATIES"));
    qint64 combinaties = field->AsInteger();
    // Leaving here keeps the record out of edit mode when the user picks the item that is already
    // shown.
    if (TBitBooleanField::Bit(combinaties, bit))
        return;
    // A record already being edited or inserted is used as it is. Nothing is posted here, so the
    // choice is saved or dropped together with the other changes to the type.
    if (CDSTypes->State() != dsEdit && CDSTypes->State() != dsInsert)
        CDSTypes->Edit();
    // Clears the whole group before setting one bit, so at most one of the three remains, and
    // leaves the other bits alone. Choosing item 2 for the motive in 146 clears bit 4, giving 130,
    // and then sets bit 6, giving 194.
    for (int i = 0; i < 3; ++i)
        combinaties = TBitBooleanField::WithBit(combinaties, eerste + i, false);
    field->SetValue(TBitBooleanField::WithBit(combinaties, bit, true));
}

// The report folder's layout, else the one shipped with the module.
QString TVWOBegeleidingTypesForm::GetReportFileName(const QString& reportName)
{
    const QString fileName = TQumoDBForm::GetReportFileName(reportName);
    // Comes before the print manager is requested, since that request may still yield null; in
    // that case the name found by the base class is used unchanged.
    Appqumoglue::MaybeInitAppPrint();
    TPrintManager* manager = Printmanager::PrintManager();
    return manager ? manager->ReportFileOrShipped(fileName, S(":/adultcourses/followup/reports")) : fileName;
}
