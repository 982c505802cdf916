#include "Frmvwoingmodules.h"

#include "Fravwokeuzelijst.h"
#include "Vwoaanbod.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

constexpr auto cIngerichtProvider = "DSPVWOIngerichteModules";
constexpr auto cModulesProvider = "DSPSelectVWOModuleVarInOplVar";
constexpr auto cBevoegdProvider = "DSPSelectVWOBevoegdeModulesVarInOplVar";
constexpr auto cRights = "TVWOIngmodulesForm";

} // namespace

TVWOIngmodulesForm::TVWOIngmodulesForm(QWidget* parent)
    : TVWOAanbodForm(parent), FSelectie(std::make_unique<TRecSelectionManager>())
{
    SetCaption(S("Struc VWO: Ingerichte modules"));
    SetTabCaption(S("Ingerichte modules"));
    SetRightsKey(S(cRights));

    FIngericht = CreateClientDataSet(S(cIngerichtProvider), S("CDSIngericht"));
    FIngericht->SetIDField(S("VIM_ID"));
    FIngericht->SetChangedByField(S("VIM_VERANDERDDOOR"));
    FIngericht->SetChangedOnField(S("VIM_VERANDERDOP"));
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
    FDSIngericht = CreateDataSource(FIngericht);
    FDSIngericht->OnStateChange = [this](TDataSource&) { BijwerkenKnoppen(); };
    SetMainDataSource(FDSIngericht);
    SetMasterKey(FIngericht, S("IS_ID"));

    FModules = CreateClientDataSet(S(cModulesProvider), S("CDSModules"));
    FModules->SetReadOnly(true);
    FModules->AfterOpen = [](TDataSet& dataSet) {
        dataSet.ShowOnlyFields({{"VOM_CODE", "Code"}, {"VOM_OMSCHRIJVING", "Omschrijving"},
                                {"VMV_CODE", "Variant"}, {"VOO_OMSCHRIJVING", "Opleiding"}});
    };
    FModules->AfterScroll = [this](TDataSet&) { BijwerkenKnoppen(); };
    FDSModules = CreateDataSource(FModules);

    FSelectie->SetListDatasource(FDSModules);
    FSelectie->SetSelectionDatasource(FDSIngericht);
    FSelectie->AddCopyField(S("VOM_ID"), S("VIM_VWOMODULE_FK"));
    FSelectie->AddCopyField(S("VOM_CODE"), S("VOM_CODE"));
    FSelectie->AddCopyField(S("VOM_OMSCHRIJVING"), S("VOM_OMSCHRIJVING"));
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
    opties.Instelling = [this] { return Instelling(); };
    auto* links = new QWidget(this);
    auto* lv = new QVBoxLayout(links);
    lv->setContentsMargins(0, 0, 0, 0);
    lv->addWidget(new QLabel(S("Beschikbare VWO modules"), links));
    FBeschikbaar = new TVWOKeuzeLijst(links, FModules, FDSModules, std::move(opties));
    lv->addWidget(FBeschikbaar, 1);
    FBeschikbaar->Grid()->OnDblClick = Guarded([this] { Toevoegen(); });

    // --- between: add and remove
    FToevoegen = Knop(this, "BToevoegen", "Toevoegen", 11, [this] { Toevoegen(); });
    FVerwijderen = Knop(this, "BVerwijderen", "Verwijderen", 12, [this] { Verwijderen(); });
    QWidget* midden = KnoppenKolom(this, {FToevoegen, FVerwijderen});

    // --- right: the organised modules and the Edenred code
    auto* rechts = new QWidget(this);
    auto* rv = new QVBoxLayout(rechts);
    rv->setContentsMargins(0, 0, 0, 0);
    rv->addWidget(new QLabel(S("Ingerichte VWO modules"), rechts));
    FIngerichtGrid = new TQumoDBgrid(rechts);
    FIngerichtGrid->setObjectName(S("GRIngericht"));
    FIngerichtGrid->SetDataSource(FDSIngericht);
    FIngerichtGrid->SetReadOnly(true);
    FIngerichtGrid->OnDblClick = Guarded([this] { Verwijderen(); });
    rv->addWidget(FIngerichtGrid, 1);
    auto* velden = new QFormLayout;
    auto* edenred = new TQumoDBEdit(rechts);
    edenred->setObjectName(S("EDEdenred"));
    edenred->Bind(FDSIngericht, S("VIM_EDENRED"));
    auto* label = new TQumoFieldLabel(rechts);
    label->Bind(FDSIngericht, S("VIM_EDENRED"));
    label->setBuddy(edenred);
    velden->addRow(label, edenred);
    rv->addLayout(velden);

    QSplitter* splitter = Naast(this, links, midden, rechts);
    SetLinkerDeel(splitter);

    auto* bar = new QToolBar(this);
    bar->addActions(RecordActions());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(bar);
    layout->addWidget(splitter, 1);
    BijwerkenKnoppen();
}

TVWOIngmodulesForm::~TVWOIngmodulesForm() = default;

void TVWOIngmodulesForm::DoSetMasterBrowser(TDataSource* master)
{
    if (master) {
        FInstelling = FindDataSourceWithField(master, S("IS_ID"));
        if (!FInstelling)
            Qumoutils::RaiseClientError(S("Kan de instelling niet vinden"));
    }
    TVWOAanbodForm::DoSetMasterBrowser(master);
    FBeschikbaar->Open();
}

int TVWOIngmodulesForm::Instelling() const
{
    TDataSet* ds = FInstelling ? FInstelling->DataSet() : nullptr;
    if (ds && ds->Active() && !ds->IsEmpty())
        return ds->FieldByName(S("IS_ID"))->AsInteger();
    return FIngericht->ParamByName(S("IS_ID"))->Value().toInt();
}

void TVWOIngmodulesForm::Toevoegen()
{
    if (!CanInsert())
        return;
    FSelectie->SelectCurrent();
    BijwerkenKnoppen();
}

void TVWOIngmodulesForm::Verwijderen()
{
    if (!CanDelete())
        return;
    FSelectie->UnSelectCurrent();
    BijwerkenKnoppen();
}

void TVWOIngmodulesForm::BijwerkenKnoppen()
{
    if (!FToevoegen)
        return;
    FToevoegen->setEnabled(FSelectie->GetAllowSelectCurrent());
    FVerwijderen->setEnabled(FSelectie->GetAllowUnSelectCurrent());
}

void TVWOIngmodulesForm::DoOnGetPrintParams(QStringList& params)
{
    params << S("IS_ID=%1").arg(Instelling());
    TVWOAanbodForm::DoOnGetPrintParams(params);
}
