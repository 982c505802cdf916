/*
 * Shows the caller's dataset of export profiles in a read-only grid and reports the id of its
 * current row. The dataset's own cursor is the selection, so moving the grid moves the caller's
 * dataset too.
 */
#include "Dlgselectexportprofiel.h"

#include "Schoolorgutils.h"
#include "db/Db.h"
#include "widgets/Dbgrid.h"
#include "widgets/Qumodlg.h"
#include "rtl/Named.h"

#include <QDialogButtonBox>
#include <QVBoxLayout>


TSelectExportProfielForm::TSelectExportProfielForm(QWidget* parent) : TQumoDlg(parent)
{
    setObjectName(S("SelectExportProfielForm"));
    setWindowTitle(S("Selecteer een exportprofiel"));
    FSource = std::make_unique<TDataSource>();
    FGrid = Named<TQumoDBgrid>(S("GRProfielen"), this);
    FGrid->SetReadOnly(true);
    FGrid->SetDataSource(FSource.get());
    FGrid->OnDblClick = [this] { accept(); };
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FGrid, 1);
    AddOkButton(S("OK"));
    AddCancelButton(S("Annuleren"));
    layout->addWidget(ButtonRow());
    resize(420, 300);
}

TSelectExportProfielForm::~TSelectExportProfielForm() = default;

void TSelectExportProfielForm::SetDataSet(TDataSet* dataSet)
{
    FDataSet = dataSet;
    FSource->SetDataSet(dataSet);
}

int TSelectExportProfielForm::Profiel() const
{
    // No dataset, a closed one and an empty one all give -1, so OK on an empty list still yields
    // an id the caller can reject.
    if (!FDataSet || !FDataSet->Active() || FDataSet->IsEmpty())
        return -1;
    return FDataSet->FieldByName(S("IE_ID"))->AsInteger();
}

void TSelectExportProfielForm::SetProfiel(int id)
{
    // Without an open dataset the request is dropped; it is not remembered for later.
    if (FDataSet && FDataSet->Active())
        FDataSet->Locate(S("IE_ID"), id);
}
