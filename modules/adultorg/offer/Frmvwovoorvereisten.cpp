/*
 * Lets a user put together the prerequisites of one module group or one module by moving rows from
 * two lists into a third. Opening the prerequisites drives the rest: BeforeOpen sets the school
 * and opens the lists, the opened lists are copied into two hashes, and Bereken takes the texts of
 * a prerequisite from those copies. The tab shown links three things that must agree: the
 * selection manager, the record type of a new row and the list its id comes from. Two small
 * subclasses supply the field names, providers and messages through TSoort.
 */
#include "Frmvwovoorvereisten.h"

#include "Schermdelen.h"
#include "Fravwokeuzelijst.h"
#include "Vwoaanbod.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbgrid.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSplitter>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

constexpr auto cModulesProvider = "DSPSelectVWOModule";
constexpr auto cIngerichtProvider = "DSPSelectVWOIngerichteModules";
constexpr auto cGroepenProvider = "DSPSelectVWOModuleGroep";

} // namespace

// The handlers set here use members that are created further down, such as FModuleLijst and
// FGroepLijst, so no data set may be opened before the constructor has finished.
TVWOVoorvereistenForm::TVWOVoorvereistenForm(QWidget* parent, const TSoort& soort)
    : TVWOSelectieForm(parent), FSoort(soort), FGroepSelectie(std::make_unique<TRecSelectionManager>())
{
    SetRightsKey(S(soort.Rights));

    FVereisten = CreateClientDataSet(S(soort.Provider), S("CDSVoorvereisten"));
    FVereisten->SetIDField(S("VWV_ID"));
    FVereisten->SetChangedByField(S("VWV_VERANDERDDOOR"));
    FVereisten->SetChangedOnField(S("VWV_VERANDERDOP"));
    // These three are not stored. The table holds just a record type and an id, and Bereken
    // derives the texts from them.
    FVereisten->AddCalcField(S("VWV_CODE"), TFieldType::ftString, 10);
    FVereisten->AddCalcField(S("VWV_OMSCHRIJVING"), TFieldType::ftString, 80);
    FVereisten->AddCalcField(S("VWV_TYPE"), TFieldType::ftString, 10);
    FVereisten->OnCalcFields = [this](TDataSet& dataSet) { Bereken(dataSet); };
    FVereisten->BeforeOpen = [this](TDataSet&) {
        // The school of the prerequisites, and the lists their texts come from.
        FVereisten->ParamByName(S("SC_ID"))->SetAsInteger(School());
        FModuleLijst->Open();
        FModuleLijst->VolgInstelling();
        // The groups depend on the school alone, so they are fetched again only when closed or
        // when the school differs. Going from one module of school 12 to another of school 12
        // keeps the open list; going to school 15 reopens it, which also refills FGroepCopie
        // through AfterOpen.
        if (!FGroepen->Active() || FGroepen->ParamByName(S("SC_ID"))->Value().toInt() != School()) {
            FGroepen->Close();
            FGroepen->ParamByName(S("SC_ID"))->SetAsInteger(School());
            FGroepen->Open();
            FGroepLijst->PasFilterToe();
        }
    };
    FVereisten->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.ShowOnlyFields({{"VWV_RECORDTYPE", "Soort"}, {"VWV_CODE", "Code"}, {"VWV_TYPE", "Type"},
                                {"VWV_OMSCHRIJVING", "Omschrijving"}});
        Geopend();
    };
    // Gives a new row its owner, its master and its type. The id of the requirement itself is
    // filled by the copy field of the selection manager. The master key comes from the parameter
    // the set was opened with, so the new row belongs to the same master as the rows around it.
    FVereisten->OnNewRecord = [this](TDataSet& dataSet) {
        dataSet.FieldByName(S("VWV_SCHOOL_FK"))->SetAsInteger(School());
        dataSet.FieldByName(S("VWV_VOOR_FK"))->SetValue(FVereisten->ParamByName(S(FSoort.Sleutel))->Value());
        dataSet.FieldByName(S("VWV_RECORDTYPE"))->SetAsString(NieuwRecordType());
    };
    // Whether a row may be removed can differ per row (see MagVerwijderen), so a move to another
    // row has to update the buttons.
    FVereisten->AfterScroll = [this](TDataSet&) { BijwerkenKnoppen(); };
    FDSVereisten = CreateDataSource(FVereisten);
    FDSVereisten->OnStateChange = [this](TDataSource&) { BijwerkenKnoppen(); };
    SetMainDataSource(FDSVereisten);
    SetMasterKey(FVereisten, S(soort.Sleutel));

    FModules = CreateClientDataSet(S(cModulesProvider), S("CDSModules"));
    FModules->SetReadOnly(true);
    FModules->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.ShowOnlyFields({{"VOM_CODE", "Code"}, {"VOM_OMSCHRIJVING", "Omschrijving"}});
        KopieerModules();
    };
    FModules->AfterScroll = [this](TDataSet&) { BijwerkenKnoppen(); };
    TDataSource* modules = CreateDataSource(FModules);
    FGroepen = CreateClientDataSet(S(cGroepenProvider), S("CDSGroepen"));
    FGroepen->SetReadOnly(true);
    FGroepen->SetIndexFieldNames(S("P_CODE;VMG_CODE"));
    FGroepen->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.ShowOnlyFields({{"P_CODE", "Type"}, {"VMG_CODE", "Code"}, {"VMG_OMSCHRIJVING", "Omschrijving"}});
        KopieerGroepen();
    };
    FGroepen->AfterScroll = [this](TDataSet&) { BijwerkenKnoppen(); };
    TDataSource* groepen = CreateDataSource(FGroepen);

    // Both managers write into the same set and the same field, VWV_VEREIST_FK. Module 15 and
    // group 15 therefore look alike there, and VWV_RECORDTYPE is what tells them apart.
    FSelectie->SetListDatasource(modules);
    FSelectie->SetSelectionDatasource(FDSVereisten);
    FSelectie->AddCopyField(S("VOM_ID"), S("VWV_VEREIST_FK"));
    FGroepSelectie->SetListDatasource(groepen);
    FGroepSelectie->SetSelectionDatasource(FDSVereisten);
    FGroepSelectie->AddCopyField(S("VMG_ID"), S("VWV_VEREIST_FK"));
    // A requirement the list holds already (of the same record type) is
    // not added again.
    const auto dubbel = [this](const char* sleutel) {
        // The returned function holds its own copy of the pointer, not of the text, so the key
        // name must outlive the form; the string literals passed below do.
        return [this, sleutel](TDataSet& lijst, TDataSet& vereisten) {
            const QString type = NieuwRecordType();
            const int id = lijst.FieldByName(S(sleutel))->AsInteger();
            // The search moves the cursor of the prerequisites, so the current row is remembered
            // first. On a match the loop still runs Next once before it stops, which leaves the
            // cursor past the row found.
            const TBookmark plaats = vereisten.GetBookmark();
            bool gevonden = false;
            for (vereisten.First(); !vereisten.Eof() && !gevonden; vereisten.Next())
                gevonden = vereisten.FieldByName(S("VWV_RECORDTYPE"))->AsString() == type
                           && vereisten.FieldByName(S("VWV_VEREIST_FK"))->AsInteger() == id;
            if (plaats != 0 && vereisten.BookmarkValid(plaats))
                vereisten.GotoBookmark(plaats);
            // Thrown after the cursor is back in its place, so a refused choice leaves the user on
            // the row where he was.
            if (gevonden)
                throw EAbort();
        };
    };
    FSelectie->BeforeSelect = dubbel("VOM_ID");
    FGroepSelectie->BeforeSelect = dubbel("VMG_ID");

    // --- left: the modules and the groups to choose from
    FPagina = Named<QTabWidget>(S("PCBeschikbaar"), this);
    TVWOKeuzeLijstOpties moduleOpties;
    moduleOpties.Naam = S("Modules");
    moduleOpties.FilterCaption = S("O&mschrijving");
    moduleOpties.Filter = [](const QString& tekst) { return Vwoaanbod::ModuleFilter(tekst); };
    moduleOpties.WisselCaption = S("Alleen &ingerichte");
    moduleOpties.Provider = S(cModulesProvider);
    moduleOpties.WisselProvider = S(cIngerichtProvider);
    // A function and not a value, because FInstelling stays null until DoSetMasterBrowser has run.
    moduleOpties.Instelling = [this] { return Huidig(FInstelling, "IS_ID"); };
    FModuleLijst = new TVWOKeuzeLijst(FPagina, FModules, modules, std::move(moduleOpties));
    TVWOKeuzeLijstOpties groepOpties;
    groepOpties.Naam = S("Groepen");
    groepOpties.FilterCaption = S("&Type");
    // On the group screen the text typed is searched for within the code and the description of a
    // group; on the module screen it must equal the type code of the group.
    if (soort.VoorGroep)
        groepOpties.Filter = [](const QString& tekst) { return Vwoaanbod::GroepFilter(tekst); };
    else
        groepOpties.Filter = [](const QString& tekst) { return Vwoaanbod::GroepTypeFilter(tekst); };
    groepOpties.Provider = S(cGroepenProvider);
    FGroepLijst = new TVWOKeuzeLijst(FPagina, FGroepen, groepen, std::move(groepOpties));
    // The order of the tabs matters: NieuwRecordType and Selectie take index 1 to be the groups.
    FPagina->addTab(FModuleLijst, S(soort.ModulesTab));
    FPagina->addTab(FGroepLijst, S("Beschikbare &groepen"));
    FPagina->setCurrentIndex(0);
    // Another tab means another list and another selection manager, so the buttons have to be
    // judged again.
    connect(FPagina, &QTabWidget::currentChanged, this, [this] { BijwerkenKnoppen(); });
    for (TVWOKeuzeLijst* lijst : {FModuleLijst, FGroepLijst}) {
        lijst->Grid()->OnDblClick = Guarded([this] { Toevoegen(); });
        lijst->Grid()->installEventFilter(this);
    }

    // --- between: add and remove
    QWidget* midden = MaakKnoppen();

    // --- right: the prerequisites
    auto* rechts = new QWidget(this);
    auto* rv = new QVBoxLayout(rechts);
    rv->setContentsMargins(0, 0, 0, 0);
    FTitel = Named<QLabel>(S("LTitel"), rechts);
    rv->addWidget(FTitel);
    FVereistenGrid = Schermdelen::Grid(rechts, "GRVoorvereisten", FDSVereisten);
    FVereistenGrid->SetReadOnly(true);
    FVereistenGrid->OnDblClick = Guarded([this] { Verwijderen(); });
    FVereistenGrid->installEventFilter(this);
    // The title holds an & before one of its letters; with the grid as buddy that shortcut puts
    // the focus in the grid.
    FTitel->setBuddy(FVereistenGrid);
    rv->addWidget(FVereistenGrid, 1);
    // On the group screen FSchoolEigen stays null, which PasSchoolFilterToe tests for.
    if (!soort.VoorGroep) {
        FSchoolEigen = Named<QCheckBox>(S("CBSchoolEigen"), S("Alleen school-eigen voorvereisten"), rechts);
        connect(FSchoolEigen, &QCheckBox::toggled, this, Guarded([this] { PasSchoolFilterToe(); }));
        rv->addWidget(FSchoolEigen);
    }

    QSplitter* splitter = Naast(this, FPagina, midden, rechts);
    // Only the group screen keeps the width of its lists.
    if (soort.VoorGroep)
        SetLinkerDeel(splitter);
    Schik(splitter);
    BijwerkenKnoppen();
}

// Defined here because the header merely declares TRecSelectionManager, and the unique_ptr needs
// the full type to delete it.
TVWOVoorvereistenForm::~TVWOVoorvereistenForm() = default;

void TVWOVoorvereistenForm::DoSetMasterBrowser(TDataSource* master)
{
    // The sources are looked up before the base takes over, so that School() and ZetTitel can use
    // them as soon as the prerequisites open.
    if (master) {
        FSchool = Bron(master, "SC_ID", FSoort.GeenSchool);
        FMaster = Bron(master, FSoort.MasterVeld, FSoort.GeenMaster);
        FInstelling = Bron(master, "IS_ID", "Kon de huidige school niet bepalen !");
    }
    TVWOSelectieForm::DoSetMasterBrowser(master);
}

// Read again from the master on each call, so the answer can change when the master moves to
// another row.
int TVWOVoorvereistenForm::School() const { return Huidig(FSchool, "SC_ID"); }

QString TVWOVoorvereistenForm::NieuwRecordType() const
{
    // The groups tab gives "7" on the group screen and "5" on the module screen; the modules tab
    // gives "6" and "4". Until the tab widget exists the modules tab is assumed.
    return FPagina && FPagina->currentIndex() == 1 ? Vwoaanbod::RecordTypeGroep(FSoort.VoorGroep)
                                        : Vwoaanbod::RecordTypeModule(FSoort.VoorGroep);
}

TRecSelectionManager& TVWOVoorvereistenForm::Selectie() const
{
    // Must use the same test as NieuwRecordType. If the two differed, an id from one list would be
    // stored under the record type of the other.
    return FPagina && FPagina->currentIndex() == 1 ? *FGroepSelectie : TVWOSelectieForm::Selectie();
}

void TVWOVoorvereistenForm::Geopend()
{
    // Title and filter both use parameters of the set, which may have changed with this opening,
    // so both are made anew.
    ZetTitel();
    PasSchoolFilterToe();
    BijwerkenKnoppen();
}

void TVWOVoorvereistenForm::ZetTitel()
{
    TDataSet* master = FMaster ? FMaster->DataSet() : nullptr;
    QString code;
    QString omschrijving;
    // Without a current master row both texts stay empty, and the title then falls back on the id
    // in the parameter.
    if (master && master->Active() && !master->IsEmpty()) {
        // FindField and the null test allow a master without this field. Trimming makes a text of
        // blanks count as empty.
        if (TField* f = master->FindField(S(FSoort.MasterCode)))
            code = f->AsString().trimmed();
        if (TField* f = master->FindField(S(FSoort.MasterOmschrijving)))
            omschrijving = f->AsString().trimmed();
    }
    FTitel->setText(Vwoaanbod::VoorvereistenTitel(FSoort.VoorGroep, code, omschrijving,
                                                  FVereisten->ParamByName(S(FSoort.Sleutel))->Value().toInt()));
}

void TVWOVoorvereistenForm::KopieerModules()
{
    // Bereken looks texts up in this copy, so it neither moves the cursor of the list nor depends
    // on the filter the user has set there.
    FModuleCopie.clear();
    const TBookmark plaats = FModules->GetBookmark();
    FModules->DisableControls();
    const bool gefilterd = FModules->Filtered();
    // The filter must be off during the walk, or a prerequisite whose module is filtered out would
    // show without code and description.
    FModules->SetFiltered(false);
    for (FModules->First(); !FModules->Eof(); FModules->Next())
        FModuleCopie.insert(FModules->FieldByName(S("VOM_ID"))->AsInteger(),
                            {FModules->FieldByName(S("VOM_CODE"))->AsString(),
                             FModules->FieldByName(S("VOM_OMSCHRIJVING"))->AsString(), QString()});
    // The filter goes back on before the bookmark is tested, so the test applies to the list as
    // the user sees it.
    FModules->SetFiltered(gefilterd);
    if (plaats != 0 && FModules->BookmarkValid(plaats))
        FModules->GotoBookmark(plaats);
    FModules->EnableControls();
    // The grid may show texts from the former copy, so its model is told to drop them. The grid is
    // null while the constructor has not reached it.
    if (FVereistenGrid)
        FVereistenGrid->Model().Invalidate();
}

void TVWOVoorvereistenForm::KopieerGroepen()
{
    // Follows the same steps as KopieerModules, but also keeps P_CODE, which becomes the type
    // shown. Modules leave that text empty.
    FGroepCopie.clear();
    const TBookmark plaats = FGroepen->GetBookmark();
    FGroepen->DisableControls();
    const bool gefilterd = FGroepen->Filtered();
    FGroepen->SetFiltered(false);
    for (FGroepen->First(); !FGroepen->Eof(); FGroepen->Next())
        FGroepCopie.insert(FGroepen->FieldByName(S("VMG_ID"))->AsInteger(),
                           {FGroepen->FieldByName(S("VMG_CODE"))->AsString(),
                            FGroepen->FieldByName(S("VMG_OMSCHRIJVING"))->AsString(),
                            FGroepen->FieldByName(S("P_CODE"))->AsString()});
    FGroepen->SetFiltered(gefilterd);
    if (plaats != 0 && FGroepen->BookmarkValid(plaats))
        FGroepen->GotoBookmark(plaats);
    FGroepen->EnableControls();
    if (FVereistenGrid)
        FVereistenGrid->Model().Invalidate();
}

void TVWOVoorvereistenForm::Bereken(TDataSet& dataSet)
{
    const QString type = dataSet.FieldByName(S("VWV_RECORDTYPE"))->AsString();
    const int id = dataSet.FieldByName(S("VWV_VEREIST_FK"))->AsInteger();
    TOpzoek gevonden;
    // The record type chooses the copy: type "7" with id 15 looks up group 15, type "6" with id 15
    // module 15. An unknown id or type yields an empty TOpzoek, so the three texts become empty
    // and no error follows.
    if (Vwoaanbod::IsModuleType(type))
        gevonden = FModuleCopie.value(id);
    else if (Vwoaanbod::IsGroepType(type))
        gevonden = FGroepCopie.value(id);
    dataSet.FieldByName(S("VWV_CODE"))->SetAsString(gevonden.Code);
    dataSet.FieldByName(S("VWV_OMSCHRIJVING"))->SetAsString(gevonden.Omschrijving);
    dataSet.FieldByName(S("VWV_TYPE"))->SetAsString(gevonden.Type);
}

void TVWOVoorvereistenForm::PasSchoolFilterToe()
{
    if (!FSchoolEigen || !FVereisten->Active())
        return;
    // Switched off first, so that clearing the box shows all rows again and a new filter text is
    // set while no filter works.
    FVereisten->SetFiltered(false);
    if (!FSchoolEigen->isChecked())
        return;
    // Uses the school the rows were fetched for, not the current one of the master. For school 12
    // the rows of school 0 disappear from view.
    FVereisten->SetFilter(Vwoaanbod::SchoolFilter(FVereisten->ParamByName(S("SC_ID"))->Value().toInt()));
    FVereisten->SetFiltered(true);
}

bool TVWOVoorvereistenForm::eventFilter(QObject* watched, QEvent* event)
{
    // A handled Enter returns true, so that Qt does not pass the key on to the grid as well. Other
    // events go to the base.
    if (IsEnter(event)) {
        if (watched == FModuleLijst->Grid()) {
            RunUserAction([this] { Toevoegen(); });
            return true;
        }
        if (watched == FVereistenGrid) {
            RunUserAction([this] { Verwijderen(); });
            return true;
        }
    }
    return TVWOSelectieForm::eventFilter(watched, event);
}

// --- the prerequisites of a module group

TVWOSchoolModuleGroepVoorVereistenForm::TVWOSchoolModuleGroepVoorVereistenForm(QWidget* parent)
    : TVWOVoorvereistenForm(parent, {true, "DSPVWOModulegroepVoorvereisten", "TVWOSchoolModuleGroepVoorVereistenForm",
                                     "VMG_ID", "VMG_ID", "VMG_CODE", "VMG_OMSCHRIJVING",
                                     "Kon de huidige school niet bepalen !",
                                     "Kon de omschrijving van de modulegroep niet vinden.", "Beschikbare &modules"})
{
    SetCaption(S("Struc VWO: School-specifieke modulegroep voorvereisten"));
    SetTabCaption(S("Module groep voorvereisten"));
    SetDefaultBrowserForm(S("TVWOSchoolModuleGroepForm"));
    SetStatusFields({S("VWV_TYPE"), S("VWV_CODE")});
    AddReportDef(S("Fiche"), S("vwovoorvereistenmodulegroep.arf"), true);
}

void TVWOSchoolModuleGroepVoorVereistenForm::DoOnGetPrintParams(QStringList& params)
{
    // The id comes from the parameter of the open set, so the report covers the group whose
    // prerequisites are on screen.
    params << S("VMG_ID=%1").arg(CDSVoorvereisten()->ParamByName(S("VMG_ID"))->Value().toString());
    TVWOVoorvereistenForm::DoOnGetPrintParams(params);
}

// --- the prerequisites of a module

TVWOModuleVoorvereistenForm::TVWOModuleVoorvereistenForm(QWidget* parent)
    : TVWOVoorvereistenForm(parent, {false, "DSPVWOVoorvereistenModule", "TVWOModuleVoorvereistenForm", "VOM_ID",
                                     "VIM_ID", "VOM_CODE", "VOM_OMSCHRIJVING", "Kon de school niet bepalen.",
                                     "Kon de omschrijving van de module niet vinden.", "Beschikbare m&odules"})
{
    // Here the two keys differ: the master must have a VIM_ID, while the prerequisites are fetched
    // by its VOM_ID.
    SetCaption(S("Struc VWO: School-specifieke module voorvereisten"));
    SetTabCaption(S("Voorvereisten"));
    SetDefaultBrowserForm(S("TVWOSchoolModuleForm"));
    AddReportDef(S("Fiche"), S("vwovoorvereistenmodule.arf"), true);
}

bool TVWOModuleVoorvereistenForm::MagVerwijderen() const
{
    TQumoClientDataSet* ds = CDSVoorvereisten();
    // Open and not empty are tested first, since the school can be read only from a current row. A
    // row of school 12 may go, a row of school 0 stays.
    return ds->Active() && !ds->IsEmpty() && ds->FieldByName(S("VWV_SCHOOL_FK"))->AsInteger() != 0;
}

void TVWOModuleVoorvereistenForm::DoOnGetPrintParams(QStringList& params)
{
    params << S("VOM_ID=%1").arg(CDSVoorvereisten()->ParamByName(S("VOM_ID"))->Value().toString());
    // The module alone does not settle which prerequisites are meant, as they are kept per school.
    params << S("SC_ID=%1").arg(School());
    TVWOVoorvereistenForm::DoOnGetPrintParams(params);
}
