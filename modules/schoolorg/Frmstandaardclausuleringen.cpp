/*
 * Builds two master-detail forms, one for clauses and one for specifications, both kept per
 * institution. In each, the main dataset drives read-only detail datasets: a scroll or refresh
 * runs OpenDetails, which hands the current ID to the detail queries. The details themselves are
 * edited in a modal dialog that BewerkDetails opens after saving the record. FVanuitDetails is
 * raised during that save, so that BeforePost lets a record through that has no flags yet.
 * Afterwards the record is looked up again, and deleted if the dialog did not end in mrOk.
 */
#include "Frmstandaardclausuleringen.h"

#include "Schermdelen.h"
#include "Clausuleringtekst.h"
#include "Dlgclausuleringdetails.h"
#include "Dlgspecificatiedetails.h"
#include "Schoolorgutils.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"
#include "rtl/Named.h"

#include <QAction>
#include <QFormLayout>
#include <QPushButton>
#include <QLabel>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

#include <memory>


namespace {

constexpr auto cClausuleringenProvider = "DSPClausuleringen";
constexpr auto cDetailsProvider = "DSPSelectClausuleringDetails";
constexpr auto cSpecificatiesProvider = "DSPSpecificaties";
constexpr auto cSpecificatieDetailsProvider = "DSPSelectSpecificaties";
constexpr auto cParmProvider = "ParmDropDown";
// The record type that Wijzigbaar refuses to change. New records get type "3" instead, and the
// clause query is given both types as TYPE1 and TYPE2, so the two kinds share one list.
constexpr auto cOfficieel = "4";

// Stacks the pairs from top to bottom in the order given; a null label is skipped, so that grid
// stands without a heading. setParent moves each widget to the new tab, which then owns it, so
// callers may pass a label without a parent or a grid made on the form. The returned page lets a
// caller find the tab again later.
QWidget* GridTab(QTabWidget* tabs, const QString& caption, std::initializer_list<std::pair<QLabel*, TQumoDBgrid*>> grids)
{
    auto* tab = new QWidget(tabs);
    auto* layout = new QVBoxLayout(tab);
    for (const auto& [label, grid] : grids) {
        if (label) {
            label->setParent(tab);
            layout->addWidget(label);
        }
        grid->setParent(tab);
        layout->addWidget(grid);
    }
    tabs->addTab(tab, caption);
    return tab;
}

// The grid does not block editing by itself. That comes from the detail datasets passed in here,
// each of which is set read-only where it is created.
TQumoDBgrid* ReadOnlyGrid(QWidget* parent, const char* name, TDataSource* source)
{
    auto* grid = Schermdelen::Grid(parent, name, source);
    grid->setEnabled(true);
    return grid;
}

} // namespace

// Datasets and handlers come first, then the controls bound to them. The handlers capture this and
// reach members filled near the end, such as LOnderverdeling through OpenDetails and
// UpdateCaptions, so the clause dataset must not be opened while the constructor is still running.
TClausuleringDiscimusForm::TClausuleringDiscimusForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("Struc Keuzelijsten Clausuleringen per instelling"));
    SetTabCaption(S("Standaard clausuleringen"));
    SetGroup(S("Schoolstructuur"));
    SetDefaultBrowserForm(S("TISKeuzelijstenForm"));

    // Made before the clause dataset, because the Leerjaar look-up field further down takes this
    // pointer.
    CDSKGLJ = CreateClientDataSet(S(cParmProvider), S("CDSKGLJ"));
    CDSKGLJ->SetReadOnly(true);
    CDSKGLJ->ParamByName(S("P_TYPE"))->SetAsString(S("KGLJ"));
    // A clause is for levels 1 to 5.
    CDSKGLJ->OnFilterRecord = [](TDataSet& dataSet, bool& accept) {
        const QString code = dataSet.FieldByName(S("P_CODE"))->AsString();
        // The comparison is on text, so the length test matters: "10" sorts between "1" and "5"
        // and would pass without it. "3" is accepted; "6" and an empty code are not.
        accept = code.size() == 1 && code >= S("1") && code <= S("5");
    };
    CDSKGLJ->SetFiltered(true);

    CDSClausuleringen = CreateClientDataSet(S(cClausuleringenProvider), S("CDSClausuleringen"));
    CDSClausuleringen->SetIDField(S("TC_ID"));
    CDSClausuleringen->ParamByName(S("TYPE1"))->SetAsString(S("3"));
    CDSClausuleringen->ParamByName(S("TYPE2"))->SetAsString(S(cOfficieel));
    // Leerjaar gives the P_CODE of the level whose P_ID equals TC_LEERJAAR_FKP. UpdateCaptions
    // compares that code with "2", and BewerkDetails turns it into a number for the dialog.
    CDSClausuleringen->AddLookupField(S("Leerjaar"), TFieldType::ftString, 10, S("TC_LEERJAAR_FKP"), CDSKGLJ, S("P_ID"),
                                      S("P_CODE"));
    for (const char* name : {"Onderwijsvorm", "Onderverdeling", "Finaliteit"})
        CDSClausuleringen->AddCalcField(S(name), TFieldType::ftBoolean);
    // Splits TC_FLAGS into three yes/no columns for the grid. The fiche shows the same field
    // through check boxes that use bit numbers, so the masks here and the bit order there have to
    // stay in step.
    CDSClausuleringen->OnCalcFields = [](TDataSet& dataSet) {
        const int flags = dataSet.FieldByName(S("TC_FLAGS"))->AsInteger();
        dataSet.FieldByName(S("Onderwijsvorm"))->SetAsBoolean((flags & Clausuleringtekst::cFlagOnderwijsvorm) != 0);
        dataSet.FieldByName(S("Onderverdeling"))->SetAsBoolean((flags & Clausuleringtekst::cFlagOnderverdeling) != 0);
        dataSet.FieldByName(S("Finaliteit"))->SetAsBoolean((flags & Clausuleringtekst::cFlagFinaliteit) != 0);
    };
    CDSClausuleringen->AfterOpen = [](TDataSet& dataSet) {
        dataSet.ShowOnlyFields({{"TC_CODE", "Code"},
                                {"TC_KORTEOMSCHRIJVING", "Omschrijving"},
                                {"Leerjaar", "Leerjaar"},
                                {"Onderwijsvorm", "Onderwijsvorm"},
                                {"Onderverdeling", "Onderverdeling"},
                                {"Finaliteit", "Finaliteit"}});
        Schoolorgutils::SetRequired(dataSet, {"TC_CODE"});
    };
    // A new clause belongs to the institution the form is currently filtered on, taken from the
    // IS_ID parameter. It starts with flags 0, which BeforePostClausulering refuses on an ordinary
    // save, so a new clause gets stored by way of BewerkDetails.
    CDSClausuleringen->OnNewRecord = [this](TDataSet& dataSet) {
        dataSet.FieldByName(S("TC_INSTELLING_FK"))->SetValue(CDSClausuleringen->ParamByName(S("IS_ID"))->Value());
        dataSet.FieldByName(S("TC_TYPE"))->SetAsString(S("3"));
        dataSet.FieldByName(S("TC_OMSCHRIJVING"))->SetAsString(S(" "));
        dataSet.FieldByName(S("TC_FLAGS"))->SetAsInteger(0);
    };
    // Guards the dataset itself, so that an edit or delete started from code meets the same rule
    // as one started from a button. BewerkDetails also passes through it when it calls Delete.
    const auto wijzigbaar = [this](TDataSet&) {
        if (!Wijzigbaar())
            Qumoutils::RaiseClientError(S("Een officiële clausulering kan niet gewijzigd of verwijderd worden."));
    };
    CDSClausuleringen->BeforeEdit = wijzigbaar;
    CDSClausuleringen->BeforeDelete = wijzigbaar;
    CDSClausuleringen->BeforePost = [this](TDataSet& dataSet) { BeforePostClausulering(dataSet); };
    CDSClausuleringen->AfterScroll = [this](TDataSet&) { RunUserAction([this] { OpenDetails(); }); };
    CDSClausuleringen->AfterRefresh = [this](TDataSet&) { RunUserAction([this] { OpenDetails(); }); };
    DSClausuleringen = CreateDataSource(CDSClausuleringen);
    SetMainDataSource(DSClausuleringen);
    // Ties the clause query to the institution. OnNewRecord and Wijzigbaar both read the IS_ID
    // parameter that is named here.
    SetMasterKey(CDSClausuleringen, S("IS_ID"));
    OnCanEdit = [this](TQumoDBForm&) { return Wijzigbaar(); };
    OnCanDelete = [this](TQumoDBForm&) { return Wijzigbaar(); };

    // The four kinds of detail row, each read on its own.
    const auto details = [this](const char* name, std::function<bool(TDataSet&)> kind) {
        TQumoClientDataSet* cds = CreateClientDataSet(S(cDetailsProvider), S(name));
        cds->SetReadOnly(true);
        cds->OnFilterRecord = [kind](TDataSet& dataSet, bool& accept) { accept = kind(dataSet); };
        cds->SetFiltered(true);
        return cds;
    };
    const auto leeg = [](TDataSet& dataSet, const char* field) { return dataSet.FieldByName(S(field))->IsNull(); };
    const auto uitzondering = [](TDataSet& dataSet) { return (dataSet.FieldByName(S("TCD_FLAGS"))->AsInteger() & 1) != 0; };
    // Together the four tests put each detail row in exactly one dataset. With TCD_ADMGROEP_FK
    // filled, the lowest bit of TCD_FLAGS decides: flags 3 gives 3 & 1 = 1, an exception, while
    // flags 2 gives 0, a subdivision. With it empty, a filled TCD_FINALITEIT_FKP means CDSFINA and
    // an empty one means CDSONDV. A change to one test needs a matching change in the others, or
    // rows vanish or show up twice.
    CDSONDV = details("CDSONDV", [leeg](TDataSet& d) { return leeg(d, "TCD_ADMGROEP_FK") && leeg(d, "TCD_FINALITEIT_FKP"); });
    CDSUitzonderingen = details("CDSUitzonderingen",
                                [leeg, uitzondering](TDataSet& d) { return !leeg(d, "TCD_ADMGROEP_FK") && uitzondering(d); });
    CDSOnderverdelingen = details(
        "CDSOnderverdelingen", [leeg, uitzondering](TDataSet& d) { return !leeg(d, "TCD_ADMGROEP_FK") && !uitzondering(d); });
    CDSFINA = details("CDSFINA", [leeg](TDataSet& d) { return !leeg(d, "TCD_FINALITEIT_FKP") && leeg(d, "TCD_ADMGROEP_FK"); });
    CDSONDV->AfterOpen = [](TDataSet& d) { d.ShowOnlyFields({{"ONDVCODE", "Code"}, {"ONDVOMSCHRIJVING", "Omschrijving"}}); };
    const auto groepen = [](TDataSet& d) {
        d.ShowOnlyFields({{"AG_CODE", "Code"},
                          {"AG_OMSCHRIJVING", "Omschrijving"},
                          {"ONDVCODE", "Onderwijsvorm"},
                          {"STUDIERICHTINGOMSCHRIJVING", "Studierichting"}});
    };
    CDSUitzonderingen->AfterOpen = groepen;
    CDSOnderverdelingen->AfterOpen = groepen;
    CDSFINA->AfterOpen = [](TDataSet& d) {
        d.ShowOnlyFields({{"FINALITEITCODE", "Code"}, {"FINALITEITOMSCHRIJVING", "Omschrijving"}});
    };

    AddFormLink(S("Standaard clausuleringen (tem 2014)"), S("Standaard clausuleringen (tem 2014)"),
                S("TClausuleringForm"));
    AddReportDef(S("Fiche clausulering"), S("Fclause.arf"));
    AddReportDef(S("Overzicht clausuleringen"), S("oclause.arf"), true);
    // Adds the current clause and its institution as name=value pairs, for instance "TC_ID=12" and
    // "IS_ID=7". The institution comes from the record and not from the form's filter. With no
    // clause on screen the list is left as it was.
    OnGetPrintParams = [this](TQumoForm&, QStringList& params) {
        if (CDSClausuleringen->Active() && !CDSClausuleringen->IsEmpty())
            params << S("TC_ID=") + CDSClausuleringen->FieldByName(S("TC_ID"))->AsString()
                   << S("IS_ID=") + CDSClausuleringen->FieldByName(S("TC_INSTELLING_FK"))->AsString();
    };

    // --- controls
    auto* tools = CreateRecordToolBar(S("TBClausuleringen"));
    auto* grid = Schermdelen::Grid(this, "GClausuleringen", DSClausuleringen);
    PCClausulering = new QTabWidget(this);
    PCClausulering->setObjectName(S("PCClausulering"));
    auto* fiche = new QWidget(PCClausulering);
    auto* layout = new QFormLayout(fiche);
    Schoolorgutils::AddEdit(layout, fiche, "EDCode", DSClausuleringen, "TC_CODE", "&Code");
    Schoolorgutils::AddEdit(layout, fiche, "EDOmschrijving", DSClausuleringen, "TC_KORTEOMSCHRIJVING", "&Omschrijving");
    auto* leerjaar = Schermdelen::Keuze(fiche, "LELeerjaar", CDSKGLJ, "P_ID", "P_CODE");
    leerjaar->Bind(DSClausuleringen, S("TC_LEERJAAR_FKP"));
    layout->addRow(S("Clausulering voor &leerjaar"), leerjaar);
    auto* tekst = Named<TQumoDBMemo>(S("MTekst"), fiche);
    tekst->setReadOnly(true);
    tekst->Bind(DSClausuleringen, S("TC_OMSCHRIJVING"));
    layout->addRow(S("&Tekst clausulering"), tekst);
    const std::pair<const char*, const char*> vlaggen[] = {{"CBOnderwijsvorm", "Clausulering onderwijsvorm"},
                                                           {"CBOnderverdeling", "Clausulering onderverdeling"},
                                                           {"CBFinaliteit", "Clausulering finaliteit"}};
    // The place in the table above is the bit number: the first box shows bit 0, the second bit 1,
    // the third bit 2. Putting a new entry in the middle would shift the boxes after it to another
    // bit. The boxes are disabled, so they show the flags without letting the user set them here.
    int bit = 0;
    for (const auto& [name, caption] : vlaggen) {
        auto* box = Named<TQumoDBCheckFlags>(S(name), fiche);
        box->setText(S(caption));
        box->Bind(DSClausuleringen, S("TC_FLAGS"), bit++);
        box->setEnabled(false);
        layout->addRow(QString(), box);
    }
    ActBewerkDetails = Schermdelen::Actie(this, S("&Bewerk details"), "ActBewerkDetails", [this] { BewerkDetails(); });
    // The button holds no state of its own: a click triggers the action, and each change of the
    // action copies its enabled state to the button. The connection has to exist before
    // UpdateBewerkDetails runs at the end of the constructor, or the button would miss that first
    // change.
    const auto bewerkKnop = [this](QWidget* parent, const char* name) {
        auto* knop = Named<QPushButton>(S(name), S("&Bewerk details"), parent);
        connect(knop, &QPushButton::clicked, ActBewerkDetails, &QAction::trigger);
        connect(ActBewerkDetails, &QAction::changed, knop, [this, knop] { knop->setEnabled(ActBewerkDetails->isEnabled()); });
        return knop;
    };
    layout->addRow(QString(), bewerkKnop(fiche, "BBewerkDetails"));
    // Any event from the data source rechecks the action, so filling in the level or moving to
    // another clause takes effect at once.
    DSClausuleringen->AddObserver([this](TDataEvent, TField*) { UpdateBewerkDetails(); });
    PCClausulering->addTab(fiche, S("Fiche"));
    GridTab(PCClausulering, S("Niet toegelaten tot onderwijsvorm(en)"),
            {{nullptr, ReadOnlyGrid(this, "GONDV", CreateDataSource(CDSONDV))},
             {new QLabel(S("Uitgezonderd")), ReadOnlyGrid(this, "GUitzonderingen", CreateDataSource(CDSUitzonderingen))}});
    // This label and its tab page are kept as members because their wording depends on the level
    // of the current clause; UpdateCaptions rewrites them.
    LOnderverdeling = new QLabel(this);
    LOnderverdeling->setObjectName(S("LOnderverdeling"));
    GOnderverdelingen = ReadOnlyGrid(this, "GOnderverdelingen", CreateDataSource(CDSOnderverdelingen));
    TSOnderverdeling = GridTab(PCClausulering, S("Niet toegelaten tot onderverdeling(en)"),
                               {{LOnderverdeling, GOnderverdelingen}});
    GridTab(PCClausulering, S("Niet toegelaten tot finaliteit(en)"),
            {{nullptr, ReadOnlyGrid(this, "GFINA", CreateDataSource(CDSFINA))}});
    Schoolorgutils::StackLayout(this, {tools, grid, PCClausulering});
    // These two calls come last because they use the label, the tab page and the action made
    // above.
    UpdateCaptions();
    UpdateBewerkDetails();
}

TClausuleringDiscimusForm::~TClausuleringDiscimusForm() = default;

void TClausuleringDiscimusForm::InitDataModule()
{
    TQumoDBForm::InitDataModule();
    // The levels before the clauses: their look-up reads them.
    CDSKGLJ->Open();
}

// Answers whether the current clause may be edited or deleted. With a closed or empty dataset
// there is nothing to protect, so the answer is true. An official clause gives false whatever its
// institution. Otherwise the clause must belong to the institution in IS_ID: owner 12 with IS_ID
// 12 is allowed, owner 15 is not. A clause without an owner, or a query without that parameter, is
// allowed too.
bool TClausuleringDiscimusForm::Wijzigbaar()
{
    if (!CDSClausuleringen->Active() || CDSClausuleringen->IsEmpty())
        return true;
    if (CDSClausuleringen->FieldByName(S("TC_TYPE"))->AsString() == S(cOfficieel))
        return false;
    TParam* instelling = CDSClausuleringen->FindParam(S("IS_ID"));
    TField* eigen = CDSClausuleringen->FieldByName(S("TC_INSTELLING_FK"));
    return !instelling || eigen->IsNull() || eigen->AsLargeInt() == instelling->AsLargeInt();
}

void TClausuleringDiscimusForm::BeforePostClausulering(TDataSet& dataSet)
{
    // Checked before the FVanuitDetails test, so the level is required for a save from
    // BewerkDetails as well; that method passes the level on to the dialog.
    if (dataSet.FieldByName(S("TC_LEERJAAR_FKP"))->IsNull())
        Qumoutils::RaiseClientError(S("Leerjaar is verplicht in te vullen"));
    // BewerkDetails has to store the clause before its details can be entered, and at that point
    // TC_FLAGS may still be 0. On any other save, 0 or null is refused with the message below.
    if (FVanuitDetails)
        return;
    TField* flags = dataSet.FieldByName(S("TC_FLAGS"));
    if (flags->IsNull() || flags->AsInteger() == 0)
        Qumoutils::RaiseClientError(
            S("Niet toegelaten onderwijsvorm(en) en/of onderverdeling(en) zijn verplicht in te vullen\n\r"
              "(via knoppen 'Bewerk details' op de tabbladen 'Fiche', 'Niet toegelaten tot onderwijsvorm(en)' en "
              "'Niet toegelaten tot onderverdeling(en)')"));
}

// Brings the captions and the four detail datasets in line with the current clause. The captions
// come before the early return because the level can change while the ID stays the same. An ID of
// -1 stands for no current clause.
void TClausuleringDiscimusForm::OpenDetails()
{
    UpdateCaptions();
    const qint64 id = CDSClausuleringen->Active() && !CDSClausuleringen->IsEmpty()
        ? CDSClausuleringen->FieldByName(S("TC_ID"))->AsLargeInt()
        : -1;
    // Scroll and refresh can both lead here for the same clause, and this spares a second read of
    // all four datasets. The Active test makes sure the first call still opens them, even if the
    // ID happens to match the starting value of FDetailsVan.
    if (id == FDetailsVan && CDSONDV->Active())
        return;
    FDetailsVan = id;
    for (TQumoClientDataSet* cds : {CDSONDV, CDSUitzonderingen, CDSOnderverdelingen, CDSFINA})
        cds->RefreshParam(S("TC_ID"), id);
}

// Details can be edited only for a clause of type "3" with a level filled in, on a form that
// allows editing or inserting. The Active and IsEmpty tests stand first so that no field is read
// without a current record.
void TClausuleringDiscimusForm::UpdateBewerkDetails()
{
    ActBewerkDetails->setEnabled(CDSClausuleringen->Active() && !CDSClausuleringen->IsEmpty()
                                 && (CanEdit() || CanInsert())
                                 && CDSClausuleringen->FieldByName(S("TC_TYPE"))->AsString() == S("3")
                                 && !CDSClausuleringen->FieldByName(S("TC_LEERJAAR_FKP"))->IsNull());
}

void TClausuleringDiscimusForm::BewerkDetails()
{
    // The state is worked out afresh instead of relying on the last data event, as the steps below
    // need a current clause with a level.
    UpdateBewerkDetails();
    if (!ActBewerkDetails->isEnabled())
        return;
    // Raised only around the Post. It is lowered on both the normal and the failing path; if it
    // stayed up, later ordinary saves would skip the check on empty flags.
    FVanuitDetails = true;
    try {
        if (CDSClausuleringen->State() != TDataSetState::dsBrowse)
            CDSClausuleringen->Post();
    } catch (...) {
        FVanuitDetails = false;
        throw;
    }
    FVanuitDetails = false;
    // Read after the Post, when the record has been stored, and kept in locals because the Refresh
    // below can move the cursor. A level "2" reaches the dialog as the number 2; text that is not
    // a number would become 0.
    const qint64 id = CDSClausuleringen->FieldByName(S("TC_ID"))->AsLargeInt();
    const int leerjaar = CDSClausuleringen->FieldByName(S("Leerjaar"))->AsString().toInt();
    const QString titel = S("Clausulering details voor:\r\n%1 - %2")
                              .arg(CDSClausuleringen->FieldByName(S("TC_CODE"))->AsString(),
                                   CDSClausuleringen->FieldByName(S("TC_KORTEOMSCHRIJVING"))->AsString());
    auto dialog = std::make_unique<TClausuleringDetailsDialog>(this);
    // The unique_ptr owns the dialog. If Qt also deleted it on closing, it would be destroyed
    // twice.
    dialog->setAttribute(Qt::WA_DeleteOnClose, false);
    dialog->SetConnection(GetConnection());
    dialog->Init(nullptr, false, titel, id, leerjaar);
    const int result = dialog->ShowModal();
    dialog.reset();
    CDSClausuleringen->Refresh();
    // Puts the cursor back on the edited clause after the refresh. The outcome is needed below:
    // when the clause is no longer in the list, another one is current, and that one must not be
    // deleted.
    const bool gevonden = CDSClausuleringen->Locate(S("TC_ID"), QVariant(id));
    // A clause left without details does not survive.
    if (result != mrOk && gevonden)
        CDSClausuleringen->Delete();
}

// Level "2" speaks of fields of study, every other level of subdivisions. The same choice is
// applied to the label, the tab title and the grid column. With no current clause the wording for
// subdivisions is used.
void TClausuleringDiscimusForm::UpdateCaptions()
{
    const bool studierichting = CDSClausuleringen->Active() && !CDSClausuleringen->IsEmpty()
        && CDSClausuleringen->FieldByName(S("Leerjaar"))->AsString() == S("2");
    LOnderverdeling->setText(studierichting ? S("Niet toegelaten tot de studierichting(en)")
                                            : S("Niet toegelaten tot de onderverdeling(en)"));
    PCClausulering->setTabText(PCClausulering->indexOf(TSOnderverdeling),
                               studierichting ? S("Niet toegelaten tot studierichting(en)")
                                              : S("Niet toegelaten tot onderverdeling(en)"));
    // The column heading belongs to a field of the dataset, so it is set only while that dataset
    // is open and has the field.
    if (CDSOnderverdelingen->Active())
        if (TField* field = CDSOnderverdelingen->FindField(S("STUDIERICHTINGOMSCHRIJVING")))
            field->SetDisplayLabel(studierichting ? S("Studierichting") : S("Onderverdeling"));
}

// Built along the same lines as the clause form, with two kinds of detail row and no level look-up
// or official type. As there, nothing may open the main dataset before the constructor is done
// with the action and the detail datasets.
TSpecificatieDiscimusForm::TSpecificatieDiscimusForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("Struc Keuzelijsten Specificaties per instelling"));
    SetTabCaption(S("Standaard specificaties"));
    SetGroup(S("Schoolstructuur"));
    SetDefaultBrowserForm(S("TISKeuzelijstenForm"));

    CDSSpecificaties = CreateClientDataSet(S(cSpecificatiesProvider), S("CDSSpecificaties"));
    CDSSpecificaties->SetIDField(S("SP_ID"));
    for (const char* name : {"Basisoptie", "Pakket", "Remediering"})
        CDSSpecificaties->AddCalcField(S(name), TFieldType::ftBoolean);
    CDSSpecificaties->OnCalcFields = [](TDataSet& dataSet) {
        const int flags = dataSet.FieldByName(S("SP_FLAGS"))->AsInteger();
        dataSet.FieldByName(S("Basisoptie"))->SetAsBoolean((flags & Clausuleringtekst::cFlagBasisoptie) != 0);
        dataSet.FieldByName(S("Pakket"))->SetAsBoolean((flags & Clausuleringtekst::cFlagPakket) != 0);
        dataSet.FieldByName(S("Remediering"))->SetAsBoolean((flags & Clausuleringtekst::cFlagRemediering) != 0);
    };
    CDSSpecificaties->AfterOpen = [](TDataSet& dataSet) {
        dataSet.ShowOnlyFields({{"SP_CODE", "Code"},
                                {"SP_OMSCHRIJVING", "Omschrijving"},
                                {"Basisoptie", "Basisoptie"},
                                {"Pakket", "Pakket"},
                                {"Remediering", "Remediëring"}});
        Schoolorgutils::SetRequired(dataSet, {"SP_CODE"});
    };
    CDSSpecificaties->OnNewRecord = [this](TDataSet& dataSet) {
        dataSet.FieldByName(S("SP_INSTELLING_FK"))->SetValue(CDSSpecificaties->ParamByName(S("IS_ID"))->Value());
        dataSet.FieldByName(S("SP_TEKSTSPECIFICATIE"))->SetAsString(S(" "));
        dataSet.FieldByName(S("SP_FLAGS"))->SetAsInteger(0);
    };
    CDSSpecificaties->BeforePost = [this](TDataSet& dataSet) {
        // The save made by BewerkDetails may still have flags 0; an ordinary save may not, so a
        // new specification also gets stored by way of the details.
        if (FVanuitDetails)
            return;
        TField* flags = dataSet.FieldByName(S("SP_FLAGS"));
        if (flags->IsNull() || flags->AsInteger() == 0)
            Qumoutils::RaiseClientError(
                S("Niet toegelaten basisoptie(s) en/of pakket(ten) zijn verplicht in te vullen\n\r"
                  "(via knoppen 'Bewerk details' op de tabbladen 'Fiche', 'Niet toegelaten tot basisoptie(s)' en "
                  "'Niet toegelaten tot pakketten(ten)')"));
    };
    CDSSpecificaties->AfterScroll = [this](TDataSet&) { RunUserAction([this] { OpenDetails(); }); };
    CDSSpecificaties->AfterRefresh = [this](TDataSet&) { RunUserAction([this] { OpenDetails(); }); };
    DSSpecificaties = CreateDataSource(CDSSpecificaties);
    SetMainDataSource(DSSpecificaties);
    SetMasterKey(CDSSpecificaties, S("IS_ID"));

    // Both datasets read the same rows and split them on PBO_CODE. An empty code gives true !=
    // false for CDSBasisopties, so the row is shown there; a filled code gives false != true for
    // CDSPakketten. The two filters are each other's opposite, so no row is lost or doubled.
    const auto details = [this](const char* name, bool pakket) {
        TQumoClientDataSet* cds = CreateClientDataSet(S(cSpecificatieDetailsProvider), S(name));
        cds->SetReadOnly(true);
        cds->OnFilterRecord = [pakket](TDataSet& dataSet, bool& accept) {
            accept = dataSet.FieldByName(S("PBO_CODE"))->AsString().isEmpty() != pakket;
        };
        cds->SetFiltered(true);
        return cds;
    };
    CDSBasisopties = details("CDSBasisopties", false);
    CDSBasisopties->AfterOpen = [](TDataSet& d) {
        d.ShowOnlyFields({{"BO_ADMGRCLUSTER", "Cluster"}, {"BO_CODE", "Code"}, {"BO_OMSCHRIJVING", "Omschrijving"}});
    };
    CDSPakketten = details("CDSPakketten", true);
    CDSPakketten->AfterOpen = [](TDataSet& d) {
        d.ShowOnlyFields({{"BO_ADMGRCLUSTER", "Cluster"},
                          {"PBO_CODE", "Code"},
                          {"PBO_SCHOOLCODE", "Schoolcode"},
                          {"PBO_OMSCHRIJVING", "Omschrijving"}});
    };

    auto* tools = CreateRecordToolBar(S("TBSpecificaties"));
    auto* grid = Schermdelen::Grid(this, "GSpecificaties", DSSpecificaties);
    auto* tabs = Named<QTabWidget>(S("PCSpecificatie"), this);
    auto* fiche = new QWidget(tabs);
    auto* layout = new QFormLayout(fiche);
    Schoolorgutils::AddEdit(layout, fiche, "EDCode", DSSpecificaties, "SP_CODE", "Code");
    Schoolorgutils::AddEdit(layout, fiche, "EDOmschrijving", DSSpecificaties, "SP_OMSCHRIJVING", "Omschrijving");
    auto* tekst = Named<TQumoDBMemo>(S("MTekst"), fiche);
    tekst->setReadOnly(true);
    tekst->Bind(DSSpecificaties, S("SP_TEKSTSPECIFICATIE"));
    layout->addRow(S("Tekst specificatie"), tekst);
    const std::pair<const char*, const char*> vlaggen[] = {{"CBBasisoptie", "Specificatie basisoptie"},
                                                           {"CBPakket", "Specificatie pakket"},
                                                           {"CBRemediering", "Verplichte remediëring"}};
    // As on the clause form, the order of the table sets the bit of SP_FLAGS: 0, 1 and 2 from top
    // to bottom.
    int bit = 0;
    for (const auto& [name, caption] : vlaggen) {
        auto* box = Named<TQumoDBCheckFlags>(S(name), fiche);
        box->setText(S(caption));
        box->Bind(DSSpecificaties, S("SP_FLAGS"), bit++);
        box->setEnabled(false);
        layout->addRow(QString(), box);
    }
    ActBewerkDetails = Schermdelen::Actie(this, S("Bewerk details"), "ActBewerkDetails", [this] { BewerkDetails(); });
    auto* bewerk = Named<QPushButton>(S("BBewerkDetails"), S("Bewerk details"), fiche);
    connect(bewerk, &QPushButton::clicked, ActBewerkDetails, &QAction::trigger);
    connect(ActBewerkDetails, &QAction::changed, bewerk, [this, bewerk] { bewerk->setEnabled(ActBewerkDetails->isEnabled()); });
    layout->addRow(QString(), bewerk);
    DSSpecificaties->AddObserver([this](TDataEvent, TField*) { UpdateBewerkDetails(); });
    // Comes after the button is connected to the action, so that this first change of state
    // reaches the button.
    UpdateBewerkDetails();
    tabs->addTab(fiche, S("Fiche"));
    GridTab(tabs, S("Niet toegelaten tot basisoptie(s)"),
            {{nullptr, ReadOnlyGrid(this, "GBasisopties", CreateDataSource(CDSBasisopties))}});
    GridTab(tabs, S("Niet toegelaten tot pakket(ten)"),
            {{nullptr, ReadOnlyGrid(this, "GPakketten", CreateDataSource(CDSPakketten))}});
    Schoolorgutils::StackLayout(this, {tools, grid, tabs});
}

TSpecificatieDiscimusForm::~TSpecificatieDiscimusForm() = default;

// Works like its namesake on the clause form, with SP_ID as the key. Testing one dataset for
// Active is enough, as the two are refreshed together.
void TSpecificatieDiscimusForm::OpenDetails()
{
    const qint64 id = CDSSpecificaties->Active() && !CDSSpecificaties->IsEmpty()
        ? CDSSpecificaties->FieldByName(S("SP_ID"))->AsLargeInt()
        : -1;
    if (id == FDetailsVan && CDSBasisopties->Active())
        return;
    FDetailsVan = id;
    CDSBasisopties->RefreshParam(S("SP_ID"), id);
    CDSPakketten->RefreshParam(S("SP_ID"), id);
}

// Looks at the code alone. It is trimmed first, so a code of two spaces counts as empty and keeps
// the action disabled.
void TSpecificatieDiscimusForm::UpdateBewerkDetails()
{
    ActBewerkDetails->setEnabled(CDSSpecificaties->Active()
                                 && !CDSSpecificaties->FieldByName(S("SP_CODE"))->AsString().trimmed().isEmpty());
}

// Stores the specification, lets the dialog edit its details and then decides whether the record
// stays. The order is fixed: the dialog works on a saved SP_ID, and the refresh comes after the
// dialog has been destroyed. If the Post fails, the error goes on to the caller and no dialog
// opens.
void TSpecificatieDiscimusForm::BewerkDetails()
{
    if (!CDSSpecificaties->Active() || CDSSpecificaties->FieldByName(S("SP_CODE"))->AsString().trimmed().isEmpty())
        return;
    FVanuitDetails = true;
    try {
        if (CDSSpecificaties->State() != TDataSetState::dsBrowse)
            CDSSpecificaties->Post();
    } catch (...) {
        FVanuitDetails = false;
        throw;
    }
    FVanuitDetails = false;
    const qint64 id = CDSSpecificaties->FieldByName(S("SP_ID"))->AsLargeInt();
    // Where the clause dialog gets the level, this one gets the institution that owns the
    // specification, taken from the record itself.
    const qint64 instelling = CDSSpecificaties->FieldByName(S("SP_INSTELLING_FK"))->AsLargeInt();
    const QString titel = S("Specificatiedetails voor:\r\n%1 - %2")
                              .arg(CDSSpecificaties->FieldByName(S("SP_CODE"))->AsString(),
                                   CDSSpecificaties->FieldByName(S("SP_OMSCHRIJVING"))->AsString());
    auto dialog = std::make_unique<TSpecificatieDetailsDialog>(this);
    dialog->setAttribute(Qt::WA_DeleteOnClose, false);
    dialog->SetConnection(GetConnection());
    dialog->Init(nullptr, titel, id, instelling);
    const int result = dialog->ShowModal();
    dialog.reset();
    CDSSpecificaties->Refresh();
    // Without this result, a specification that dropped out of the list on refresh could cause a
    // different one to be deleted.
    const bool gevonden = CDSSpecificaties->Locate(S("SP_ID"), QVariant(id));
    // An exclusion note left without details does not survive.
    if (result != mrOk && gevonden)
        CDSSpecificaties->Delete();
}
