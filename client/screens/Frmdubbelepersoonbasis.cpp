#include "Frmdubbelepersoonbasis.h"

#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbgrid.h"

#include <QAction>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QToolBar>
#include <QVBoxLayout>

#include <utility>

TDubbelePersoonBasisForm::TDubbelePersoonBasisForm(QWidget* parent, QList<TKeuze> keuzes)
    : TQumoDBForm(parent), FKeuzes(std::move(keuzes))
{
    FList = CreateClientDataSet(S(FKeuzes.at(0).Provider), S("CDSSelectLeerlingDubbel"));
    FList->SetIDField(S("LL_ID"));
    FList->SetReadOnly(true);
    FList->AfterOpen = [this](TDataSet& dataSet) {
        FList->Sort(S("BRONLLNAAM;BRONLLVOORNAAM"));
        DescribeFields(dataSet);
        dataSet.FieldByName(S("BRONLLGEBOORTEDATUM"))->SetDisplayFormat(S("dd/mm/yyyy"));
    };
    FList->AfterClose = [this](TDataSet&) { UpdateActions(); };
    FDSList = CreateDataSource(FList);
    SetMainDataSource(FDSList);

    for (int i = 0; i < FKeuzes.size(); ++i)
        AddReportDef(S(FKeuzes.at(i).Report), S(FKeuzes.at(i).File), i == 0);

    auto* bar = new QToolBar(this);
    FHernieuwen = Named<QAction>(S("AHernieuwen"), S("&Hernieuwen"), this);
    connect(FHernieuwen, &QAction::triggered, this, Guarded([this] {
                FList->Close();
                FList->Open();
                UpdateActions();
            }));
    addAction(FHernieuwen);
    bar->addAction(FHernieuwen);
    auto* knoppen = new QHBoxLayout;
    for (int i = 0; i < FKeuzes.size(); ++i) {
        auto* knop = Named<QRadioButton>(S(FKeuzes.at(i).Name), S(FKeuzes.at(i).Caption), this);
        connect(knop, &QRadioButton::clicked, this, Guarded([this, i] { Kies(i); }));
        knoppen->addWidget(knop);
    }
    knoppen->addStretch();
    FGrid = Named<TQumoDBgrid>(S("GRDubbel"), this);
    FGrid->SetDataSource(FDSList);
    FGrid->OnDblClick = Guarded([this] { OpenDefaultFormLink(); });
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(bar);
    layout->addLayout(knoppen);
    layout->addWidget(FGrid, 1);
    UpdateActions();
    resize(900, 600);
}

TDubbelePersoonBasisForm::~TDubbelePersoonBasisForm() = default;

QString TDubbelePersoonBasisForm::DefaultReportName() const
{
    return S(FKeuzes.at(FKeuze).Report);
}

void TDubbelePersoonBasisForm::Kies(int keuze)
{
    FList->Close();
    FKeuze = keuze;
    FList->SetProvName(S(FKeuzes.at(keuze).Provider));
    FList->Open();
    UpdateActions();
}

void TDubbelePersoonBasisForm::UpdateActions()
{
    FHernieuwen->setEnabled(FList->Active());
}
