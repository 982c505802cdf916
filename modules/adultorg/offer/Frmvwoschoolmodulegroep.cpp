/*
 * Builds three screens on one pattern: the constructor creates a client data set, ties it to a key
 * of the master screen and binds grids and editors to it through a data source. The first edits
 * the module groups of a school, keyed by SC_ID. The second fills one group, keyed by VMG_ID, by
 * copying modules from a left list to a right one, and has the first as its default master. The
 * third lists the modules of an institution, keyed by IS_ID, without editing. Handlers set in the
 * constructors do the work once data opens, and the master keys also feed the report parameters.
 */
#include "Frmvwoschoolmodulegroep.h"

#include "Schermdelen.h"
#include "Fravwokeuzelijst.h"
#include "Vwoaanbod.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"

#include <QFormLayout>
#include <QLabel>
#include <QSplitter>
#include <QVBoxLayout>

namespace {

constexpr auto cGroepenProvider = "DSPVWOModuleGroepen";
constexpr auto cGroepenRights = "TVWOSchoolModuleGroepForm";
constexpr auto cDetailsProvider = "DSPVWOModuleGroepenDetails";
constexpr auto cDetailsRights = "TVWOSchoolModulegroepDetailsForm";
constexpr auto cModulesProvider = "DSPSelectVWOModule";
// Handed to the choice list as the alternative to cModulesProvider, behind its "Alleen ingerichte"
// option.
constexpr auto cIngerichtProvider = "DSPSelectVWOIngerichteModules";
constexpr auto cSchoolModulesProvider = "DSPBrowseVWOIngModules";
constexpr auto cSchoolModulesRights = "TVWOSchoolModuleForm";

} // namespace

// --- the module groups

TVWOSchoolModuleGroepForm::TVWOSchoolModuleGroepForm(QWidget* parent) : TVWOAanbodForm(parent)
{
    SetCaption(S("Struc VWO: School-specifieke groepen modules"));
    SetTabCaption(S("Groepen modules"));
    SetRightsKey(S(cGroepenRights));

    FGroepen = CreateClientDataSet(S(cGroepenProvider), S("CDSGroepen"));
    FGroepen->SetIDField(S("VMG_ID"));
    FGroepen->SetChangedByField(S("VMG_VERANDERDDOOR"));
    FGroepen->SetChangedOnField(S("VMG_VERANDERDOP"));
    FGroepen->SetIndexFieldNames(S("VMG_CODE"));
    // The list shows VMG_TYPE, while the editor below works on VMG_TYPE_FKP, so only the latter
    // gets an edit label. The ampersands mark the shortcut letters of those labels, and the grid
    // captions repeat the texts without them.
    FGroepen->AfterOpen = [](TDataSet& dataSet) {
        dataSet.ShowOnlyFields({{"VMG_CODE", "Code"}, {"VMG_TYPE", "Type"}, {"VMG_OMSCHRIJVING", "Omschrijving"}});
        dataSet.SetDisplayLabels({{"VMG_CODE", "&Code"}, {"VMG_OMSCHRIJVING", "&Omschrijving"}, {"VMG_TYPE_FKP", "&Type"}});
        dataSet.SetGridCaptions({{"VMG_CODE", "Code"}, {"VMG_OMSCHRIJVING", "Omschrijving"}});
    };
    // The school comes from the parameter the set was opened with, not from a neighbouring row, so
    // the first group of a school without groups gets its key too.
    FGroepen->OnNewRecord = [this](TDataSet& dataSet) {
        dataSet.FieldByName(S("VMG_SCHOOL_FK"))->SetValue(FGroepen->ParamByName(S("SC_ID"))->Value());
    };
    // Trimming serves the test only: a description of three spaces counts as empty and is refused,
    // but an accepted one keeps its outer spaces. A type id of 0 or lower counts as not chosen.
    FGroepen->BeforePost = [](TDataSet& dataSet) {
        if (dataSet.FieldByName(S("VMG_OMSCHRIJVING"))->AsString().trimmed().isEmpty())
            Qumoutils::RaiseClientError(S("De omschrijving van de groep is verplicht."));
        if (dataSet.FieldByName(S("VMG_TYPE_FKP"))->AsInteger() <= 0)
            Qumoutils::RaiseClientError(S("Het type van de groep is verplicht."));
    };
    TDataSource* groepen = CreateDataSource(FGroepen);
    SetMainDataSource(groepen);
    SetMasterKey(FGroepen, S("SC_ID"));
    SetDefaultBrowserForm(S("TBrowseVWOStructInstellingForm"));
    AddFormLink(S("Modules in groep"), S("Modules in groep"), S("TVWOSchoolModulegroepDetailsForm"), true);
    AddFormLink(S("Voorvereisten"), S("Voorvereisten"), S("TVWOSchoolModuleGroepVoorVereistenForm"));
    AddReportDef(S("Fiche"), S("vwogroepenmodules.arf"), true);

    auto* grid = Schermdelen::Grid(this, "GRGroepen", groepen);
    // Editing happens in the panel below, which shares the grid's data source and so shows the
    // current row.
    grid->SetReadOnly(true);
    auto* panel = new QWidget(this);
    auto* form = new QFormLayout(panel);
    auto* code = Schermdelen::Veld<TQumoDBEdit>(panel, "EDCode", groepen, "VMG_CODE");
    auto* omschrijving = Schermdelen::Veld<TQumoDBEdit>(panel, "EDOmschrijving", groepen, "VMG_OMSCHRIJVING");
    auto* type = Schermdelen::Codelijst(panel, "CBType", "TPMG", groepen, "VMG_TYPE_FKP");
    // The order of this list is the order of the rows on screen: code, type, description. The
    // buddy makes a label's shortcut letter move the focus to its editor.
    for (const auto& [veld, editor] : {std::pair<const char*, QWidget*>{"VMG_CODE", code},
                                       std::pair<const char*, QWidget*>{"VMG_TYPE_FKP", type},
                                       std::pair<const char*, QWidget*>{"VMG_OMSCHRIJVING", omschrijving}}) {
        auto* label = new TQumoFieldLabel(panel);
        label->Bind(groepen, S(veld));
        label->setBuddy(editor);
        form->addRow(label, editor);
    }
    auto* inhoud = new QWidget(this);
    auto* v = new QVBoxLayout(inhoud);
    v->setContentsMargins(0, 0, 0, 0);
    v->addWidget(grid, 1);
    v->addWidget(panel);
    Schik(inhoud);
}

void TVWOSchoolModuleGroepForm::DoOnGetPrintParams(QStringList& params)
{
    // An open list with rows gives the school of its current row. An empty or closed list falls
    // back on the SC_ID parameter, so the report still receives a school.
    const QString school = FGroepen->Active() && !FGroepen->IsEmpty()
                               ? FGroepen->FieldByName(S("VMG_SCHOOL_FK"))->AsString()
                               : FGroepen->ParamByName(S("SC_ID"))->Value().toString();
    params << S("SC_ID=") + school;
    TVWOAanbodForm::DoOnGetPrintParams(params);
}

// --- the modules of a group

TVWOSchoolModulegroepDetailsForm::TVWOSchoolModulegroepDetailsForm(QWidget* parent) : TVWOSelectieForm(parent)
{
    SetCaption(S("Struc VWO: School-specifieke modulegroep details"));
    SetTabCaption(S("Module groep details"));
    SetRightsKey(S(cDetailsRights));
    SetDefaultBrowserForm(S("TVWOSchoolModuleGroepForm"));

    FDetails = CreateClientDataSet(S(cDetailsProvider), S("CDSDetails"));
    FDetails->SetIDField(S("VMD_ID"));
    FDetails->SetChangedByField(S("VMD_VERANDERDDOOR"));
    FDetails->SetChangedOnField(S("VMD_VERANDERDOP"));
    FDetails->SetIndexFieldNames(S("VOM_CODE"));
    // FBeschikbaar is created further down in this constructor, as is the label ZetTitel writes
    // to, so FDetails must not be opened before the constructor is done. Each opening refreshes
    // the title, the institution of the left list and the buttons together.
    FDetails->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.ShowOnlyFields({{"VOM_CODE", "Code"}, {"VOM_OMSCHRIJVING", "Omschrijving"}});
        ZetTitel();
        FBeschikbaar->VolgInstelling();
        BijwerkenKnoppen();
    };
    // Only the link to the group is set here; the module fields of an added row come from the copy
    // fields of FSelectie.
    FDetails->OnNewRecord = [this](TDataSet& dataSet) {
        dataSet.FieldByName(S("VMD_VWOMODULEGROEP_FK"))->SetValue(FDetails->ParamByName(S("VMG_ID"))->Value());
    };
    FDetails->AfterScroll = [this](TDataSet&) { BijwerkenKnoppen(); };
    TDataSource* details = CreateDataSource(FDetails);
    details->OnStateChange = [this](TDataSource&) { BijwerkenKnoppen(); };
    SetMainDataSource(details);
    SetMasterKey(FDetails, S("VMG_ID"));

    FModules = CreateClientDataSet(S(cModulesProvider), S("CDSModules"));
    // The left list is only a source to pick from; additions are written to FDetails.
    FModules->SetReadOnly(true);
    FModules->SetIndexFieldNames(S("VOM_CODE"));
    FModules->AfterOpen = [](TDataSet& dataSet) {
        dataSet.ShowOnlyFields({{"VOM_CODE", "Code"}, {"VOM_OMSCHRIJVING", "Omschrijving"}});
    };
    FModules->AfterScroll = [this](TDataSet&) { BijwerkenKnoppen(); };
    TDataSource* modules = CreateDataSource(FModules);

    FSelectie->SetListDatasource(modules);
    FSelectie->SetSelectionDatasource(details);
    // A module with VOM_ID 12 becomes a detail row with VMD_VWOMODULE_FK 12. Code and description
    // are copied along because the right grid shows them and FDetails is sorted on VOM_CODE.
    FSelectie->AddCopyField(S("VOM_ID"), S("VMD_VWOMODULE_FK"));
    FSelectie->AddCopyField(S("VOM_CODE"), S("VOM_CODE"));
    FSelectie->AddCopyField(S("VOM_OMSCHRIJVING"), S("VOM_OMSCHRIJVING"));
    FSelectie->SetUniqueListKey(S("VOM_ID"));

    AddReportDef(S("Overzicht modules in groep"), S("vwomodulesingroep.arf"), true);

    TVWOKeuzeLijstOpties opties;
    opties.Naam = S("Modules");
    opties.FilterCaption = S("&Filter");
    opties.Filter = [](const QString& tekst) { return Vwoaanbod::ModuleFilter(tekst); };
    opties.WisselCaption = S("Alleen &ingerichte");
    opties.Provider = S(cModulesProvider);
    opties.WisselProvider = S(cIngerichtProvider);
    // Read at the moment of the call, because FInstelling is only filled in DoSetMasterBrowser,
    // after construction.
    opties.Instelling = [this] { return Huidig(FInstelling, "IS_ID"); };
    auto* links = new QWidget(this);
    auto* lv = new QVBoxLayout(links);
    lv->setContentsMargins(0, 0, 0, 0);
    lv->addWidget(new QLabel(S("Be&schikbare modules"), links));
    // The options are moved into the list, so opties must not be used after this line.
    FBeschikbaar = new TVWOKeuzeLijst(links, FModules, modules, std::move(opties));
    lv->addWidget(FBeschikbaar, 1);
    FBeschikbaar->Grid()->OnDblClick = Guarded([this] { Toevoegen(); });
    // The filter makes Enter do the same as a double click; see eventFilter.
    FBeschikbaar->Grid()->installEventFilter(this);

    QWidget* midden = MaakKnoppen();

    auto* rechts = new QWidget(this);
    auto* rv = new QVBoxLayout(rechts);
    rv->setContentsMargins(0, 0, 0, 0);
    FTitel = Named<QLabel>(S("LTitel"), S("Modules in de groep "), rechts);
    rv->addWidget(FTitel);
    FDetailGrid = Schermdelen::Grid(rechts, "GRDetails", details);
    FDetailGrid->SetReadOnly(true);
    FDetailGrid->OnDblClick = Guarded([this] { Verwijderen(); });
    FDetailGrid->installEventFilter(this);
    rv->addWidget(FDetailGrid, 1);

    QSplitter* splitter = Naast(this, links, midden, rechts);
    SetLinkerDeel(splitter);
    Schik(splitter);
    // Sets the buttons for the state before any data is open, and therefore comes after
    // MaakKnoppen.
    BijwerkenKnoppen();
}

void TVWOSchoolModulegroepDetailsForm::DoSetMasterBrowser(TDataSource* master)
{
    // The institution source is set before the base call, so that an opening of FDetails during
    // that call already finds it through FBeschikbaar->VolgInstelling. The left list opens last,
    // once the master is in place.
    if (master)
        FInstelling = Bron(master, "IS_ID", "Kon de huidige school niet bepalen !");
    TVWOSelectieForm::DoSetMasterBrowser(master);
    FBeschikbaar->Open();
}

void TVWOSchoolModulegroepDetailsForm::ZetTitel()
{
    TDataSource* groep = MasterBrowserSource();
    TDataSet* ds = groep ? groep->DataSet() : nullptr;
    // Without a source, with a closed set, or with a master that has no VMG_CODE field, the title
    // is built from two empty strings. The presence of VMG_CODE also stands for that of
    // VMG_OMSCHRIJVING, which is read below without a test.
    if (!ds || !ds->Active() || !ds->FindField(S("VMG_CODE"))) {
        FTitel->setText(Vwoaanbod::GroepTitel(QString(), QString()));
        return;
    }
    FTitel->setText(Vwoaanbod::GroepTitel(ds->FieldByName(S("VMG_CODE"))->AsString().trimmed(),
                                          ds->FieldByName(S("VMG_OMSCHRIJVING"))->AsString()));
}

bool TVWOSchoolModulegroepDetailsForm::eventFilter(QObject* watched, QEvent* event)
{
    // Enter adds from the left grid and removes from the right one. Returning true ends the event
    // there, so the grid does not handle the key itself; everything else goes on to the base
    // class.
    if (IsEnter(event)) {
        if (watched == FBeschikbaar->Grid()) {
            RunUserAction([this] { Toevoegen(); });
            return true;
        }
        if (watched == FDetailGrid) {
            RunUserAction([this] { Verwijderen(); });
            return true;
        }
    }
    return TVWOSelectieForm::eventFilter(watched, event);
}

void TVWOSchoolModulegroepDetailsForm::DoOnGetPrintParams(QStringList& params)
{
    // The group id comes from the parameter rather than a row, so a group without modules can be
    // printed as well.
    params << S("VMG_ID=%1").arg(FDetails->ParamByName(S("VMG_ID"))->Value().toString());
    TVWOSelectieForm::DoOnGetPrintParams(params);
}

// --- the school modules

TVWOSchoolModuleForm::TVWOSchoolModuleForm(QWidget* parent) : TVWOAanbodForm(parent)
{
    SetCaption(S("Struc VWO: school-specifieke modules"));
    SetTabCaption(S("Modules"));
    SetRightsKey(S(cSchoolModulesRights));

    FModules = CreateClientDataSet(S(cSchoolModulesProvider), S("CDSIngericht"));
    FModules->SetIDField(S("VIM_ID"));
    // Nothing is added or changed here, so this set has no new-record or posting handlers, unlike
    // the two screens above.
    FModules->SetReadOnly(true);
    FModules->AfterOpen = [](TDataSet& dataSet) {
        dataSet.ShowOnlyFields({{"VOM_CODE", "Code"}, {"VOM_OMSCHRIJVING", "Omschrijving"}});
    };
    TDataSource* modules = CreateDataSource(FModules);
    SetMainDataSource(modules);
    // The key is the institution, not the school as with the groups; DoOnGetPrintParams reads the
    // same parameter back for the report.
    SetMasterKey(FModules, S("IS_ID"));
    AddFormLink(S("Voorvereisten module"), S("Voorvereisten module"), S("TVWOModuleVoorvereistenForm"), true);
    AddReportDef(S("Overzicht Ingerichte modules"), S("vwoingmodules.arf"), true);

    auto* grid = Schermdelen::Grid(this, "GRModules", modules);
    grid->SetReadOnly(true);
    Schik(grid);
}

void TVWOSchoolModuleForm::DoOnGetPrintParams(QStringList& params)
{
    params << S("IS_ID=%1").arg(FModules->ParamByName(S("IS_ID"))->Value().toString());
    TVWOAanbodForm::DoOnGetPrintParams(params);
}
