/*
 * Presents a list of career rows that the caller supplies and reports the user's answer through
 * the modal result. The constructor builds an explanation, a grid and two buttons; SetDataSource
 * then attaches the rows, renaming and hiding columns on the dataset itself. Neither button
 * changes data: they set mrOk or mrCancel, and acting on the answer is left to the caller.
 */
#include "Dlgleerlinglb.h"

#include "db/Db.h"
#include "widgets/Dbgrid.h"
#include "widgets/Qumodlg.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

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
    auto* uitleg = Named<QLabel>(
        S("LUitleg"),
        S("Onderstaande loopbanen zullen verwijderd worden indien u de inschrijfdatum wijzigt."), this);
    layout->addWidget(uitleg);
    FGrid = Named<TQumoDBgrid>(S("GRLoopbanen"), this);
    layout->addWidget(FGrid);
    auto* knoppen = new QHBoxLayout;
    knoppen->addStretch();
    auto* ok = Named<QPushButton>(S("BOK"), S("&OK"), this);
    ok->setDefault(true);
    auto* annuleren = Named<QPushButton>(S("BAnnuleren"), S("&Annuleren"), this);
    knoppen->addWidget(ok);
    knoppen->addWidget(annuleren);
    layout->addLayout(knoppen);
    connect(ok, &QPushButton::clicked, this, Guarded([this] { OK(); }));
    connect(annuleren, &QPushButton::clicked, this, Guarded([this] { Annuleren(); }));
    // Centres the dialog on the parent's top-level window: with that centre at (960, 540) and a
    // dialog of 400 by 300, the corner goes to (761, 391). Without a parent the position is left
    // alone.
    if (QWidget* main = parent ? parent->window() : nullptr)
        move(main->geometry().center() - rect().center());
}

TLeerlingLBForm::~TLeerlingLBForm() = default;

void TLeerlingLBForm::SetDataSource(TDataSource* source)
{
    // The dataset must already be open here; with a null source or a closed dataset the columns
    // keep their own titles, though the grid is still attached.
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
