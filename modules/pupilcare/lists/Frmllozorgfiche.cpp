#include "Frmllozorgfiche.h"

#include "Screenrights.h"
#include "Frallobase.h"
#include "Frmllolijsten.h"
#include "Llozorgregels.h"
#include "Pickerbasis.h"
#include "comn/Idlist.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

constexpr auto cSoortenProvider = "DSPSelectZorgficheTypes";
constexpr auto cItemsProvider = "DSPSelectZorgficheItems";
constexpr auto cLeerlingenProvider = "DSPLLOLeerlingenMetZorgfiche";
constexpr auto cTypesProvider = "DSPLVSInterventieTypes";

} // namespace

TLLOLeerlingMetZorgficheForm::TLLOLeerlingMetZorgficheForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("LLvolg Overzicht leerlingen met zorgfiche"));
    SetTabCaption(S("Leerlingen met zorgfiche"));
    SetGroup(S("Leerling"));
    AddReportDef(S("Leerlingen met zorgfiche"), S("LLOLLmetZorgFiche.arf"), true);
    Screenrights::NoRecordChanges(*this);

    FSoorten = CreateClientDataSet(S(cSoortenProvider), S("CDSSoorten"));
    FSoorten->SetReadOnly(true);
    FItems = CreateClientDataSet(S(cItemsProvider), S("CDSItems"));
    FItems->SetReadOnly(true);
    FLeerlingen = CreateClientDataSet(S(cLeerlingenProvider), S("CDSLeerlingen"));
    FLeerlingen->SetIDField(S("LL_ID"));
    FLeerlingen->SetReadOnly(true);
    FLeerlingen->BeforeOpen = [this](TDataSet&) {
        FLeerlingen->ParamByName(S("ZORGGEBIED"))->SetValue(Zorggebied());
        FLeerlingen->ParamByName(S("TYPEZORG"))->SetValue(FItem->GetLookupID() >= 0 ? int(FItem->GetLookupID()) : -1);
    };
    FLeerlingen->AfterOpen = [](TDataSet& dataSet) {
        dataSet.ShowOnlyFields({{"LL_NAAM", "Naam"}, {"LL_VOORNAAM", "Voornaam"}, {"KL_CODE", "Klas"},
                                {"KG_CODE", "Klasgroep"}, {"IS_CODE", "Instelling"}, {"IS_NAAMGEBRUIKER", "Naam instelling"}});
    };
    TDataSource* bron = CreateDataSource(FLeerlingen);
    SetMainDataSource(bron);

    FSoort = Named<TQumoLookupEdit>(S("LUSoort"), this);
    FSoort->SetLookupDataSet(FSoorten, S("P_ID"), S("P_OMSCHRIJVING"));
    FSoort->OnChange = [this] { RunUserAction([this] { KiesSoort(FSoort->GetLookupID()); }); };
    FItem = Named<TQumoLookupEdit>(S("LUItem"), this);
    FItem->SetLookupDataSet(FItems, S("P_ID"), S("P_OMSCHRIJVING"));
    FToepassen = Named<QPushButton>(S("BToepassen"), S("T&oepassen"), this);
    FToepassen->setToolTip(S("Filtervoorwaarden toepassen"));
    FToepassen->setEnabled(false);
    connect(FToepassen, &QPushButton::clicked, this, Guarded([this] { Toepassen(); }));
    auto* leeg = Named<QPushButton>(S("BLeegmaken"), S("&Leegmaken"), this);
    leeg->setToolTip(S("Filtervoorwaarden leegmaken"));
    connect(leeg, &QPushButton::clicked, this, Guarded([this] { Leegmaken(); }));

    auto* grid = Named<TQumoDBgrid>(S("GRLeerlingen"), this);
    grid->SetDataSource(bron);
    grid->SetReadOnly(true);
    grid->OnGetSortField = [](QString& veld) {
        if (veld.compare(S("LL_NAAM"), Qt::CaseInsensitive) == 0)
            veld = S("LL_NAAMSORT");
        else if (veld.compare(S("LL_VOORNAAM"), Qt::CaseInsensitive) == 0)
            veld = S("LL_VOORNAAMSORT");
    };
    grid->OnDblClick = Guarded([this] { OpenDefaultFormLink(); });
    Llolijsten::VoegVolgLinksToe(*this, bron, Llolijsten::TLinks::Zorgfiche);

    auto* filter = new QHBoxLayout();
    filter->addWidget(new QLabel(S("Soort"), this));
    filter->addWidget(FSoort, 1);
    filter->addWidget(new QLabel(S("Item"), this));
    filter->addWidget(FItem, 1);
    filter->addWidget(FToepassen);
    filter->addWidget(leeg);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(CreateRecordToolBar(S("TBLijst")));
    layout->addLayout(filter);
    layout->addWidget(grid, 1);
}

void TLLOLeerlingMetZorgficheForm::InitDataModule()
{
    FSoorten->Open();
    KiesSoort(-1);
}

int TLLOLeerlingMetZorgficheForm::Zorggebied() const
{
    const qint64 soort = FSoort->GetLookupID();
    if (soort < 0 || !FSoorten->Active())
        return -1;
    return Llozorgregels::ZorgGebied(FSoorten->Lookup(S("P_ID"), QVariant(soort), S("P_CODE")).toString().trimmed());
}

void TLLOLeerlingMetZorgficheForm::KiesSoort(qint64 soort)
{
    if (FSoort->GetLookupID() != soort)
        FSoort->SetLookupID(soort);
    if (!FItems->Active())
        FItems->Open();
    // Only the items of the kind; none before a kind is chosen.
    const QString code = soort >= 0 && FSoorten->Active()
                             ? FSoorten->Lookup(S("P_ID"), QVariant(soort), S("P_CODE")).toString().trimmed()
                             : QString();
    FItems->OnFilterRecord = [code](TDataSet& dataSet, bool& accept) {
        accept = !code.isEmpty() && dataSet.FieldByName(S("P_TYPE"))->AsString().trimmed() == code;
    };
    FItems->SetFiltered(false);
    FItems->SetFiltered(true);
    if (FItem->GetLookupID() >= 0 && !FItems->Locate(S("P_ID"), FItem->GetLookupID()))
        FItem->SetLookupID(-1);
    FToepassen->setEnabled(soort >= 0);
}

void TLLOLeerlingMetZorgficheForm::Toepassen()
{
    FLeerlingen->Close();
    FLeerlingen->Open();
}

void TLLOLeerlingMetZorgficheForm::Leegmaken()
{
    FSoort->SetLookupID(-1);
    FItem->SetLookupID(-1);
    KiesSoort(-1);
    FLeerlingen->Close();
}

bool TLLOLeerlingMetZorgficheForm::DoBeforePrint(const QString& reportName)
{
    // Only an open list prints.
    return FLeerlingen->Active() && TQumoDBForm::DoBeforePrint(reportName);
}

void TLLOLeerlingMetZorgficheForm::DoOnGetPrintParams(QStringList& params)
{
    params << S("UserID=") + QString::number(GetUID()) << S("Zorggebied=") + QString::number(Zorggebied())
           << S("TYPEZORG=") + QString::number(FItem->GetLookupID() >= 0 ? FItem->GetLookupID() : -1);
    TQumoDBForm::DoOnGetPrintParams(params);
}

QString TLLOLeerlingMetZorgficheForm::GetReportFileName(const QString& reportName)
{
    return TLLOBaseForm::ShippedReportFileName(TQumoDBForm::GetReportFileName(reportName));
}

// --- the settings of job 471 ---------------------------------------------------------------------

TLLOMijnUnreadLeerlingConfigDialog::TLLOMijnUnreadLeerlingConfigDialog(QWidget* parent) : TQumoScheduledJobForm(parent)
{
    SetCaption(S("Instellingen job ongelezen interventies"));
    SetJobNumber(JobOngelezenInterventies);
    FTypes = CreateClientDataSet(S(cTypesProvider), S("CDSTypes"));
    FTypes->SetReadOnly(true);
    FTypes->SetIndexFieldNames(S("LVT_CODE"));
    FTypes->AfterOpen = [this](TDataSet&) { VulTypes(); };

    SEDagen = new QSpinBox(this);
    SEDagen->setObjectName(S("SEDagen"));
    SEDagen->setRange(0, 60);
    SEDagen->setValue(30);
    RBAlle = new QRadioButton(S("Alle"), this);
    RBAlle->setObjectName(S("RBAlle"));
    RBAlle->setChecked(true);
    RBGeselecteerd = new QRadioButton(S("Enkel geselecteerde"), this);
    RBGeselecteerd->setObjectName(S("RBGeselecteerd"));
    CLTypes = new QListWidget(this);
    CLTypes->setObjectName(S("CLTypes"));

    auto* dagen = new QHBoxLayout();
    dagen->addWidget(new QLabel(S("Ongelezen record indicaties verwijderen na"), this));
    dagen->addWidget(SEDagen);
    dagen->addWidget(new QLabel(S("dagen"), this));
    dagen->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(dagen);
    layout->addWidget(RBAlle);
    layout->addWidget(RBGeselecteerd);
    layout->addWidget(CLTypes, 1);
    QPushButton* ok = nullptr;
    QPushButton* annuleren = nullptr;
    Basescreens::AddOkAnnuleren(this, layout, ok, annuleren);

    OnGetExecuteConfig = [this](TQumoScheduledJobForm&) {
        TIDList ids;
        for (int i = 0; i < CLTypes->count(); ++i)
            if (CLTypes->item(i)->checkState() == Qt::Checked)
                ids.Add(CLTypes->item(i)->data(Qt::UserRole).toInt());
        return CreateJobData({SEDagen->value(), RBAlle->isChecked(), ids.GetAsString()});
    };
    OnSetExecuteConfig = [this](TQumoScheduledJobForm&, const QVariant& data) {
        if (data.isNull())
            return;
        const QVariantList waarden = data.toList();
        FAangevinkt = waarden.value(2).toString();
        if (!FTypes->Active())
            FTypes->Open();
        else
            VulTypes();
        SEDagen->setValue(waarden.value(0).toInt());
        (waarden.value(1).toBool() ? RBAlle : RBGeselecteerd)->setChecked(true);
    };
}

void TLLOMijnUnreadLeerlingConfigDialog::VulTypes()
{
    TIDList aangevinkt;
    aangevinkt.SetAsString(FAangevinkt);
    // Not a dataset: a check list of the types.
    CLTypes->clear();
    for (FTypes->First(); !FTypes->Eof(); FTypes->Next()) {
        auto* item = new QListWidgetItem(FTypes->FieldByName(S("LVT_OMSCHRIJVING"))->AsString(), CLTypes);
        const int id = FTypes->FieldByName(S("LVT_ID"))->AsInteger();
        item->setData(Qt::UserRole, id);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(aangevinkt.Contains(id) ? Qt::Checked : Qt::Unchecked);
    }
}
