#include "Frmdubbeleleerling.h"

#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbgrid.h"
#include "rtl/Literal.h"

#include <QAction>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

struct TKeuze
{
    const char* Caption;
    const char* Name;
    const char* Provider;
    const char* Report;
};
constexpr TKeuze cKeuzes[] = {
    {"Leerlingen &zonder rijksregisternummers", "RBZonderRR", "DSPSelectLeerlingDubbelZRR",
     "Lijst leerlingen zonder rijksregisternr"},
    {"Leerlingen met zelfde &rijksregisternummers", "RBZelfdeRR", "DSPSelectLeerlingDubbelRR",
     "Lijst leerlingen zelfde rijksregisternr"},
    {"Leerlingen met zelfde &naam, voornaam en geboortedatum", "RBZelfdeNaam", "DSPSelectLeerlingDubbelNaam",
     "Lijst leerlingen zelfde naam - voornaam - geboortedatum"},
};

} // namespace

TDubbeleLeerlingForm::TDubbeleLeerlingForm(QWidget* parent)
    : TQumoDBForm(parent)
{
    SetCaption(S("LL Hulpschermen Dubbele leerlingen"));
    SetTabCaption(S("Dubbele Leerlingen"));
    FList = CreateClientDataSet(S(cKeuzes[0].Provider), S("CDSSelectLeerlingDubbel"));
    FList->SetIDField(S("LL_ID"));
    FList->SetReadOnly(true);
    FList->AfterOpen = [this](TDataSet& dataSet) {
        FList->Sort(S("BRONLLNAAM;BRONLLVOORNAAM"));
        dataSet.SetDisplayLabels({{"BRONLLNAAM", "Naam"},
                                  {"BRONLLVOORNAAM", "Voornaam"},
                                  {"BRONLLGESLACHT", "Geslacht"},
                                  {"BRONLLGEBOORTEDATUM", "Geboortedatum"},
                                  {"BRONLLRIJKSREGISTERNR", "Rijksregisternr"},
                                  {"BRONLLVERANDERDDOOR", "Veranderd door"},
                                  {"BRONLLVERANDERDOP", "Veranderd op"}});
        dataSet.HideFields({"BRONLLNAAMSORT", "BRONLLVOORNAAMSORT"});
        dataSet.FieldByName(S("BRONLLGEBOORTEDATUM"))->SetDisplayFormat(S("dd/mm/yyyy"));
    };
    FList->AfterClose = [this](TDataSet&) { UpdateActions(); };
    FDSList = CreateDataSource(FList);
    SetMainDataSource(FDSList);

    AddReportDef(S(cKeuzes[0].Report), S("LLDBZRR.arf"), true);
    AddReportDef(S(cKeuzes[1].Report), S("LLDBRR.arf"));
    AddReportDef(S(cKeuzes[2].Report), S("LLDBNM.arf"));
    AddFormLink(S("Leerling Fiche"), S("Leerling Fiche"), S("TLeerlingFicheForm"), true);
    AddFormLink(S("Gezin"), S("Gezin"), S("TLeerlingGezinForm"));
    AddFormLink(S("Adres"), S("Adres"), S("TLeerlingAdresForm"));
    AddFormLink(S("In-uitschrijvingen"), S("In-uitschrijvingen"), S("TInUitschrijvingForm"));
    AddFormLink(S("Loopbaan"), S("Loopbaan"), S("TLoopbaanForm"));
    for (const char* link : {"Gezin", "Adres", "In-uitschrijvingen", "Loopbaan"})
        FindFormLink(S(link))->ReadOnly = true;

    auto* bar = new QToolBar(this);
    FHernieuwen = new QAction(S("&Hernieuwen"), this);
    FHernieuwen->setObjectName(S("AHernieuwen"));
    connect(FHernieuwen, &QAction::triggered, this, Guarded([this] {
                FList->Close();
                FList->Open();
                UpdateActions();
            }));
    addAction(FHernieuwen);
    bar->addAction(FHernieuwen);
    auto* keuzes = new QHBoxLayout;
    for (int i = 0; i < int(std::size(cKeuzes)); ++i) {
        auto* knop = new QRadioButton(S(cKeuzes[i].Caption), this);
        knop->setObjectName(S(cKeuzes[i].Name));
        connect(knop, &QRadioButton::clicked, this, Guarded([this, i] { Kies(i); }));
        FKeuzes << knop;
        keuzes->addWidget(knop);
    }
    keuzes->addStretch();
    auto* grid = new TQumoDBgrid(this);
    grid->setObjectName(S("GRDubbel"));
    grid->SetDataSource(FDSList);
    grid->OnDblClick = Guarded([this] { OpenDefaultFormLink(); });
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(bar);
    layout->addLayout(keuzes);
    layout->addWidget(grid, 1);
    UpdateActions();
    resize(900, 600);
}

TDubbeleLeerlingForm::~TDubbeleLeerlingForm() = default;

QString TDubbeleLeerlingForm::DefaultReportName() const
{
    return S(cKeuzes[FKeuze].Report);
}

void TDubbeleLeerlingForm::Kies(int keuze)
{
    FList->Close();
    FKeuze = keuze;
    FList->SetProvName(S(cKeuzes[keuze].Provider));
    FList->Open();
    UpdateActions();
}

void TDubbeleLeerlingForm::UpdateActions()
{
    FHernieuwen->setEnabled(FList->Active());
}
