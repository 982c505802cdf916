#include "Frmvwodubbelecursist.h"

#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "widgets/Dbgrid.h"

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
    const char* File;
};
constexpr TKeuze cKeuzes[] = {
    {"Cursisten &zonder rijksregisternummers", "RBZonderRR", "DSPSelectLeerlingDubbelZRR",
     "Lijst Cursisten zonder rijksregisternr", "LLDBZRR.arf"},
    {"Cursisten met zelfde &rijksregisternummers", "RBZelfdeRR", "DSPSelectLeerlingDubbelRR",
     "Lijst Cursisten zelfde rijksregisternr", "LLDBRR.arf"},
    {"Cursisten met zelfde &naam, voornaam en geboortedatum", "RBZelfdeNaam", "DSPSelectLeerlingDubbelNaam",
     "Lijst Cursisten zelfde naam - voornaam - geboortedatum", "LLDBNM.arf"},
};

} // namespace

TVWODubbeleCursistForm::TVWODubbeleCursistForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("VWO Hulpschermen: Dubbele Cursisten"));
    SetTabCaption(S("Dubbele Cursisten"));
    SetGroup(S("Cursisten"));
    // Printing saves pending changes first.
    SetSaveOnPrint(true);
    FList = CreateClientDataSet(S(cKeuzes[0].Provider), S("CDSSelectLeerlingDubbel"));
    FList->SetIDField(S("LL_ID"));
    FList->SetReadOnly(true);
    FList->AfterOpen = [this](TDataSet& dataSet) {
        FList->Sort(S("BRONLLNAAM;BRONLLVOORNAAM"));
        dataSet.SetDisplayLabels({{"LL_ID", "Id"},
                                  {"BRONLLNAAM", "Naam"},
                                  {"BRONLLVOORNAAM", "Voornaam"},
                                  {"BRONLLGESLACHT", "Geslacht"},
                                  {"BRONLLRIJKSREGISTERNR", "Rijksregisternummer"},
                                  {"BRONLLNAAMSORT", "Sorteernaam"},
                                  {"BRONLLVOORNAAMSORT", "Sorteervoornaam"},
                                  {"BRONLLVERANDERDDOOR", "Veranderd door"},
                                  {"BRONLLVERANDERDOP", "Veranderd op"},
                                  {"BRONLLGEBOORTEDATUM", "Geboortedatum"}});
        dataSet.SetGridCaptions({{"BRONLLGESLACHT", "Gslt."}, {"BRONLLRIJKSREGISTERNR", "Rijksregisternr."}});
        dataSet.HideFields({"BRONLLNAAMSORT", "BRONLLVOORNAAMSORT", "BRONLLVERANDERDDOOR", "BRONLLVERANDERDOP"});
        dataSet.FieldByName(S("BRONLLGEBOORTEDATUM"))->SetDisplayFormat(S("dd/mm/yyyy"));
        if (FGrid)
            FGrid->SetColumnOrder({S("LL_ID"), S("BRONLLNAAM"), S("BRONLLVOORNAAM"), S("BRONLLGESLACHT"),
                                   S("BRONLLGEBOORTEDATUM"), S("BRONLLRIJKSREGISTERNR")});
    };
    FList->AfterClose = [this](TDataSet&) { UpdateActions(); };
    FDSList = CreateDataSource(FList);
    SetMainDataSource(FDSList);

    for (int i = 0; i < int(std::size(cKeuzes)); ++i)
        AddReportDef(S(cKeuzes[i].Report), S(cKeuzes[i].File), i == 0);
    AddFormLink(S("Cursist Fiche"), S("Cursist Fiche"), S("TVWOFicheCursistForm"), true);
    AddFormLink(S("Bezochte scholen"), S("Bezochte scholen"), S("TVWOCursistInuitForm"));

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
        keuzes->addWidget(knop);
    }
    keuzes->addStretch();
    FGrid = new TQumoDBgrid(this);
    FGrid->setObjectName(S("GRDubbel"));
    FGrid->SetReadOnly(true);
    FGrid->SetDataSource(FDSList);
    FGrid->OnDblClick = Guarded([this] { OpenDefaultFormLink(); });
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(bar);
    layout->addLayout(keuzes);
    layout->addWidget(FGrid, 1);
    UpdateActions();
    resize(900, 600);
}

QString TVWODubbeleCursistForm::DefaultReportName() const { return S(cKeuzes[FKeuze].Report); }

void TVWODubbeleCursistForm::Kies(int keuze)
{
    // 1. to 4.
    FList->Close();
    FKeuze = keuze;
    FList->SetProvName(S(cKeuzes[keuze].Provider));
    FList->Open();
    UpdateActions();
}

void TVWODubbeleCursistForm::UpdateActions() { FHernieuwen->setEnabled(FList->Active()); }
