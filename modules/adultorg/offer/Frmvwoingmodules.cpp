/*
 * Lets an institution choose which official modules it organises: available modules on the left,
 * organised ones on the right. Adding and removing run through the selection manager of
 * TVWOSelectieForm, by button or by double click. The master's IS_ID drives both sides: it is the
 * key of the organised list, and the choice list asks for it through Instelling. Opening the
 * organised list also tells the choice list that the institution has changed, so the two stay in
 * step.
 */
#include "Frmvwoingmodules.h"

#include "Schermdelen.h"
#include "Fravwokeuzelijst.h"
#include "Vwoaanbod.h"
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

constexpr auto cIngerichtProvider = "DSPVWOIngerichteModules";
constexpr auto cModulesProvider = "DSPSelectVWOModuleVarInOplVar";
constexpr auto cBevoegdProvider = "DSPSelectVWOBevoegdeModulesVarInOplVar";
constexpr auto cRights = "TVWOIngmodulesForm";

} // namespace

TVWOIngmodulesForm::TVWOIngmodulesForm(QWidget* parent) : TVWOSelectieForm(parent)
{
    SetCaption(S("Struc VWO: Ingerichte modules"));
    SetTabCaption(S("Ingerichte modules"));
    SetRightsKey(S(cRights));

    FIngericht = CreateClientDataSet(S(cIngerichtProvider), S("CDSIngericht"));
    FIngericht->SetIDField(S("VIM_ID"));
    FIngericht->SetChangedByField(S("VIM_VERANDERDDOOR"));
    FIngericht->SetChangedOnField(S("VIM_VERANDERDOP"));
    // The handler uses FBeschikbaar, which is created further down, so the organised list must not
    // be opened before that.
    FIngericht->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.ShowOnlyFields({{"VOM_CODE", "Code"}, {"VOM_OMSCHRIJVING", "Omschrijving"}});
        dataSet.FieldByName(S("VIM_EDENRED"))->SetDisplayLabel(S("Code &EDENRED"));
        // Another institution: the authorised modules are its own.
        FBeschikbaar->InstellingGewijzigd();
        BijwerkenKnoppen();
    };
    FIngericht->OnNewRecord = [this](TDataSet& dataSet) {
        dataSet.FieldByName(S("VIM_INSTELLING_FK"))->SetValue(FIngericht->ParamByName(S("IS_ID"))->Value());
    };
    FIngericht->AfterScroll = [this](TDataSet&) { BijwerkenKnoppen(); };
    TDataSource* ingericht = CreateDataSource(FIngericht);
    ingericht->OnStateChange = [this](TDataSource&) { BijwerkenKnoppen(); };
    SetMainDataSource(ingericht);
    SetMasterKey(FIngericht, S("IS_ID"));

    FModules = CreateClientDataSet(S(cModulesProvider), S("CDSModules"));
    FModules->SetReadOnly(true);
    FModules->AfterOpen = [](TDataSet& dataSet) {
        dataSet.ShowOnlyFields({{"VOM_CODE", "Code"}, {"VOM_OMSCHRIJVING", "Omschrijving"},
                                {"VMV_CODE", "Variant"}, {"VOO_OMSCHRIJVING", "Opleiding"}});
    };
    FModules->AfterScroll = [this](TDataSet&) { BijwerkenKnoppen(); };
    TDataSource* modules = CreateDataSource(FModules);

    FSelectie->SetListDatasource(modules);
    FSelectie->SetSelectionDatasource(ingericht);
    // Only the first pair links the new row to its module. The other two fill the columns the
    // right-hand grid shows, so that the row has a code and description at once.
    FSelectie->AddCopyField(S("VOM_ID"), S("VIM_VWOMODULE_FK"));
    FSelectie->AddCopyField(S("VOM_CODE"), S("VOM_CODE"));
    FSelectie->AddCopyField(S("VOM_OMSCHRIJVING"), S("VOM_OMSCHRIJVING"));
    // The list also has columns for variant and training, so one module can occur in several rows.
    // The key is therefore the module's id, the same value that is copied as the link.
    FSelectie->SetUniqueListKey(S("VOM_ID"));

    AddReportDef(S("Overzicht Ingerichte modules"), S("vwoingmodules.arf"), true);

    // --- left: the official modules
    TVWOKeuzeLijstOpties opties;
    opties.Naam = S("Modules");
    opties.FilterCaption = S("&Filter");
    opties.Filter = [](const QString& tekst) { return Vwoaanbod::ModuleFilter(tekst); };
    opties.Live = true;
    opties.WisselCaption = S("Alleen modules waarvoor bevoegdheid is");
    opties.Provider = S(cModulesProvider);
    opties.WisselProvider = S(cBevoegdProvider);
    // A function rather than a number: the institution is not known yet here and can change while
    // the screen is open.
    opties.Instelling = [this] { return Instelling(); };
    auto* links = new QWidget(this);
    auto* lv = new QVBoxLayout(links);
    lv->setContentsMargins(0, 0, 0, 0);
    lv->addWidget(new QLabel(S("Beschikbare VWO modules"), links));
    // The options are moved into the list and must not be used after this line.
    FBeschikbaar = new TVWOKeuzeLijst(links, FModules, modules, std::move(opties));
    lv->addWidget(FBeschikbaar, 1);
    FBeschikbaar->Grid()->OnDblClick = Guarded([this] { Toevoegen(); });

    // --- between: add and remove
    QWidget* midden = MaakKnoppen();

    // --- right: the organised modules and the Edenred code
    auto* rechts = new QWidget(this);
    auto* rv = new QVBoxLayout(rechts);
    rv->setContentsMargins(0, 0, 0, 0);
    rv->addWidget(new QLabel(S("Ingerichte VWO modules"), rechts));
    auto* grid = Schermdelen::Grid(rechts, "GRIngericht", ingericht);
    // Organised modules are not edited in the grid; the Edenred code of the current row is edited
    // in the field below it.
    grid->SetReadOnly(true);
    grid->OnDblClick = Guarded([this] { Verwijderen(); });
    rv->addWidget(grid, 1);
    auto* velden = new QFormLayout;
    auto* edenred = Schermdelen::Veld<TQumoDBEdit>(rechts, "EDEdenred", ingericht, "VIM_EDENRED");
    auto* label = new TQumoFieldLabel(rechts);
    label->Bind(ingericht, S("VIM_EDENRED"));
    label->setBuddy(edenred);
    velden->addRow(label, edenred);
    rv->addLayout(velden);

    QSplitter* splitter = Naast(this, links, midden, rechts);
    // Hands the splitter to the base, which then keeps the width of the left part in the settings.
    SetLinkerDeel(splitter);
    Schik(splitter);
    // Sets the first state of the buttons, before any list has been opened.
    BijwerkenKnoppen();
}

void TVWOIngmodulesForm::DoSetMasterBrowser(TDataSource* master)
{
    // The source is found before the base gets the master, so whatever that call sets off can
    // already ask Instelling for the new institution.
    if (master)
        FInstelling = Bron(master, "IS_ID", "Kan de instelling niet vinden");
    TVWOSelectieForm::DoSetMasterBrowser(master);
    FBeschikbaar->Open();
}

int TVWOIngmodulesForm::Instelling() const
{
    const int instelling = Huidig(FInstelling, "IS_ID");
    // Huidig gives -1 when there is no current row, and then the parameter of the organised list
    // decides. With 12 in the current row the result is 12; with no row and no parameter value it
    // is 0.
    return instelling > 0 ? instelling : FIngericht->ParamByName(S("IS_ID"))->Value().toInt();
}

void TVWOIngmodulesForm::DoOnGetPrintParams(QStringList& params)
{
    // Uses the same number as the choice list, so the report covers the institution on screen.
    params << S("IS_ID=%1").arg(Instelling());
    TVWOSelectieForm::DoOnGetPrintParams(params);
}
