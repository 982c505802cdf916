/*
 * Shows the weighting models of one institution in a grid, with an entry form and a usage tree on
 * two tabs below it. Choosing a master fills the IS_ID parameter of the main dataset, and new
 * records take their institution from that same parameter. Scrolling to another model, or turning
 * to the usage tab, runs a second read-only query for the current WG_ID and rebuilds the tree from
 * its flat rows. The tree is built only while its tab is the current one, so the two triggers have
 * to stay together.
 */
#include "models/Frmwegingmodel.h"

#include "Schermdelen.h"
#include "Adminprefs.h"
#include "types/Dbchecks.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "models/Modelfiche.h"
#include "rtl/Format.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QFormLayout>
#include <QIcon>
#include <QLabel>
#include <QStyle>
#include <QTabWidget>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

constexpr auto cWegingModelProvider = "DSPWegingModel";
constexpr auto cGebruiktInProvider = "DSPWegingGebruiktIn";
// Must equal the position of the tree among the addTab calls in the constructor: the form is tab
// 0, the tree tab 1.
constexpr int cPaginaGebruiktIn = 1;

QString NodeText(TDataSet& dataSet, const char* prefix)
{
    return Sysutils::Format(S("%s %s"), {dataSet.FieldByName(S(prefix) + S("CODE"))->AsString(),
                                         dataSet.FieldByName(S(prefix) + S("OMSCHRIJVING"))->AsString()});
}

// The item is created under its parent first, because treeWidget() gives the tree only for an item
// that already hangs in one; otherwise the icon stays empty. The mark is also kept as 1 or 0 under
// StateRole, so it can be read without looking at the icon.
QTreeWidgetItem* AddNode(QTreeWidgetItem* parent, const QString& text, bool marked)
{
    auto* item = new QTreeWidgetItem(parent, {text});
    item->setData(0, TWegingModelForm::StateRole, marked ? 1 : 0);
    if (marked)
        item->setIcon(0, item->treeWidget() ? item->treeWidget()->style()->standardIcon(QStyle::SP_DialogApplyButton)
                                            : QIcon());
    return item;
}

void ExpandAll(QTreeWidgetItem* item)
{
    item->setExpanded(true);
    for (int i = 0; i < item->childCount(); ++i)
        ExpandAll(item->child(i));
}

bool IsEmptyID(TDataSet& dataSet, const char* field)
{
    return dataSet.FieldByName(S(field))->IsNull();
}

} // namespace

TWegingModelForm::TWegingModelForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("Rapport  Wegingmodellen"));
    SetGroup(S("Rapporten"));
    SetTabCaption(S("Weging modellen"));
    SetDefaultBrowserForm(S("TRapBrowseInstellingForm"));

    FWegingModel = CreateClientDataSet(S(cWegingModelProvider));
    FWegingModel->SetIDField(S("WG_ID"));
    FWegingModel->Sort(S("WG_CODE"));
    FWegingModel->OnNewRecord = [this](TDataSet& dataSet) { NewRecord(dataSet); };
    FWegingModel->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"WG_CODE", "Code"}, {"WG_OMSCHRIJVING", "Omschrijving"}, {"WG_VAN", "Geldig van"},
                                  {"WG_TOT", "Geldig tot"}, {"WG_VERANDERDDOOR", "Veranderd door"},
                                  {"WG_VERANDERDOP", "Veranderd op"}});
        dataSet.HideFields({"WG_ID", "WG_INSTELLING_FK", "WG_VERANDERDDOOR", "WG_VERANDERDOP"});
        for (const char* veld : {"WG_CODE", "WG_OMSCHRIJVING", "WG_VAN", "WG_TOT"})
            dataSet.FieldByName(S(veld))->SetRequired(true);
        dataSet.FieldByName(S("WG_VAN"))->SetDisplayFormat(S("dd/mm/yyyy"));
        dataSet.FieldByName(S("WG_TOT"))->SetDisplayFormat(S("dd/mm/yyyy"));
    };
    // FPages is still null when this handler is set, so the dataset may not scroll before the tabs
    // are created further down. With the form tab in front nothing is queried; the currentChanged
    // handler catches up later.
    FWegingModel->AfterScroll = [this](TDataSet&) {
        if (FPages->currentIndex() == cPaginaGebruiktIn)
            RunUserAction([this] { BouwGebruiktIn(); });
    };
    FDSWegingModel = CreateDataSource(FWegingModel);
    SetMainDataSource(FDSWegingModel);
    SetMasterKey(FWegingModel, S("IS_ID"));

    FGebruikt = CreateClientDataSet(S(cGebruiktInProvider));
    FGebruikt->SetReadOnly(true);

    auto* tools = new QToolBar(this);
    tools->addActions(RecordActions());
    FGrid = Schermdelen::Grid(this, "GRWegingModel", FDSWegingModel);

    FPages = Named<QTabWidget>(S("PCDetails"), this);
    auto* fiche = Named<QWidget>(S("TSFiche"), FPages);
    auto* form = new QFormLayout(fiche);
    Modelfiche::AddModelFields(form, fiche, FDSWegingModel, S("WG_"), "Geldig &van", "Geldig &tot");
    FPages->addTab(fiche, S("Fiche"));
    FTree = Named<QTreeWidget>(S("TVGebruiktIn"), FPages);
    FTree->setHeaderHidden(true);
    FTree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FPages->addTab(FTree, S("Gebruikt in"));
    connect(FPages, &QTabWidget::currentChanged, this, [this](int index) {
        if (index == cPaginaGebruiktIn)
            RunUserAction([this] { BouwGebruiktIn(); });
    });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tools);
    layout->addWidget(FGrid, 1);
    layout->addWidget(FPages);
}

void TWegingModelForm::InitDataModule()
{
    // The models open once the institution list is their master.
}

void TWegingModelForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    // Only a real master passes the group on; detaching with a null master leaves the browser's
    // group as it was.
    if (TQumoForm* browser = GetMasterBrowserForm(); browser && master)
        browser->SetGroup(Group());
}

void TWegingModelForm::NewRecord(TDataSet& dataSet)
{
    // A new model holds for the school year of the work date, to its
    // extended end.
    const QDate werkDatum = Adminprefs::WerkDatum().date();
    if (TParam* instelling = FWegingModel->FindParam(S("IS_ID")))
        dataSet.FieldByName(S("WG_INSTELLING_FK"))->SetValue(instelling->Value());
    dataSet.FieldByName(S("WG_VAN"))->SetAsDate(Dbchecks::GetSchooljaarStartFrom(werkDatum));
    dataSet.FieldByName(S("WG_TOT"))->SetAsDate(Dbchecks::GetSchooljaarEndExtFrom(werkDatum));
}

// Turns sorted rows into a tree by comparing each id with that of the row before. Rows with ids
// (MV 1, MB 4, MA 7, MN 9) and (1, 4, 7, 10) give one model, one block, one subject and two parts.
// The query must keep rows of the same parent together: an id that returns after another one gets
// a second node.
void TWegingModelForm::BouwGebruiktIn()
{
    FTree->clear();
    if (!FWegingModel->Active() || FWegingModel->IsEmpty())
        return;
    FGebruikt->Close();
    FGebruikt->ParamByName(S("WG_ID"))->SetValue(FWegingModel->FieldByName(S("WG_ID"))->AsInteger());
    // Closes the usage query on every way out, also when opening or reading it throws.
    struct TSluiten
    {
        TQumoClientDataSet* DataSet;
        ~TSluiten() { DataSet->Close(); }
    } sluiten{FGebruikt};
    FGebruikt->Open();
    QTreeWidgetItem* model = nullptr;
    QTreeWidgetItem* blok = nullptr;
    QTreeWidgetItem* vak = nullptr;
    int laatsteModel = -1;
    int laatsteBlok = -1;
    int laatsteVak = -1;
    for (FGebruikt->First(); !FGebruikt->Eof(); FGebruikt->Next()) {
        const QString soort = FGebruikt->FieldByName(S("SOORTRECORD"))->AsString();
        const int mvID = FGebruikt->FieldByName(S("MV_ID"))->AsInteger();
        if (mvID != laatsteModel) {
            // A model is expanded once all its descendants exist, that is when the next model
            // starts; the last one is done after the loop.
            if (model)
                ExpandAll(model);
            model = new QTreeWidgetItem(FTree, {NodeText(*FGebruikt, "MV_")});
            model->setData(0, StateRole, 0);
            laatsteModel = mvID;
            // Forgetting the lower ids forces new nodes under the new model. If model 2 began with
            // the same block id 4, its subjects would otherwise be hung under the block of model
            // 1.
            laatsteBlok = -1;
            laatsteVak = -1;
        }
        const int mbID = FGebruikt->FieldByName(S("MB_ID"))->AsInteger();
        if (mbID != laatsteBlok) {
            // The kind of row decides which level is marked: B the block, V the subject, O the
            // part. The mark is set only by the row that creates the node; a later row with the
            // same id does not change it.
            blok = AddNode(model, NodeText(*FGebruikt, "MB_"), soort == QLatin1String("B"));
            laatsteBlok = mbID;
            laatsteVak = -1;
        }
        // A row without a subject id stops at the block and adds nothing below it.
        if (!IsEmptyID(*FGebruikt, "MA_ID") && FGebruikt->FieldByName(S("MA_ID"))->AsInteger() != laatsteVak) {
            vak = AddNode(blok, NodeText(*FGebruikt, "MA_"), soort == QLatin1String("V"));
            laatsteVak = FGebruikt->FieldByName(S("MA_ID"))->AsInteger();
        }
        if (!IsEmptyID(*FGebruikt, "MN_ID") && vak)
            AddNode(vak, NodeText(*FGebruikt, "MN_"), soort == QLatin1String("O"));
    }
    if (model)
        ExpandAll(model);
}
