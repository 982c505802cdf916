#include "Dlgleerlinglb.h"

#include "db/Db.h"
#include "widgets/Dbgrid.h"
#include "widgets/Qumodlg.h"
#include "rtl/Literal.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TLeerlingLBForm::TLeerlingLBForm(QWidget* parent)
    : TQumoForm(parent)
{
    SetCaption(S("Leerling loopbanen verwijderen"));
    setWindowFlags(Qt::Dialog);
    auto* layout = new QVBoxLayout(this);
    auto* uitleg = new QLabel(S("Onderstaande loopbanen zullen verwijderd worden indien u de inschrijfdatum wijzigt."), this);
    uitleg->setObjectName(S("LUitleg"));
    layout->addWidget(uitleg);
    FGrid = new TQumoDBgrid(this);
    FGrid->setObjectName(S("GRLoopbanen"));
    layout->addWidget(FGrid);
    auto* knoppen = new QHBoxLayout;
    knoppen->addStretch();
    auto* ok = new QPushButton(S("&OK"), this);
    ok->setObjectName(S("BOK"));
    ok->setDefault(true);
    auto* annuleren = new QPushButton(S("&Annuleren"), this);
    annuleren->setObjectName(S("BAnnuleren"));
    knoppen->addWidget(ok);
    knoppen->addWidget(annuleren);
    layout->addLayout(knoppen);
    connect(ok, &QPushButton::clicked, this, Guarded([this] { OK(); }));
    connect(annuleren, &QPushButton::clicked, this, Guarded([this] { Annuleren(); }));
    if (QWidget* main = parent ? parent->window() : nullptr)
        move(main->geometry().center() - rect().center());
}

TLeerlingLBForm::~TLeerlingLBForm() = default;

void TLeerlingLBForm::SetDataSource(TDataSource* source)
{
    if (TDataSet* dataSet = source ? source->DataSet() : nullptr; dataSet && dataSet->Active()) {
        dataSet->SetDisplayLabels({{"LB_VAN", "Loopbaan Van"},
                                   {"LB_TOT", "Loopbaan tot"},
                                   {"SJ_CODE", "Schooljaar"},
                                   {"AG_CODE", "Admgroep"},
                                   {"VK_CODE", "Vakkenpakketcode"},
                                   {"KL_CODE", "Klascode"},
                                   {"KG_CODE", "Klasgroep"},
                                   {"LB_KLASNUMMER", "Klasnummer"}});
        dataSet->HideFields({"LB_ID", "SJ_ID", "AG_ID", "AG_OMSCHRIJVING", "VK_ID", "KL_ID", "KL_OMSCHRIJVING", "KG_ID"});
    }
    FGrid->SetDataSource(source);
}

void TLeerlingLBForm::OK()
{
    SetModalResult(mrOk);
}

void TLeerlingLBForm::Annuleren()
{
    SetModalResult(mrCancel);
}
