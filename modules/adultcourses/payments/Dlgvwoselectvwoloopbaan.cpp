/*
 * Shows the rows of a caller's data source and closes with OK once there is a row to choose. The
 * OK button and a double click both go through Kies, and the choice itself is simply the dataset's
 * current row.
 */
#include "Dlgvwoselectvwoloopbaan.h"

#include "db/Db.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbgrid.h"

#include <QVBoxLayout>

TVWOSelectVWOLoopbaanForm::TVWOSelectVWOLoopbaanForm(QWidget* parent) : TQumoDlg(parent)
{
    setObjectName(S("VWOSelectVWOLoopbaanForm"));
    setWindowTitle(S("Selecteer een loopbaan"));
    auto* layout = new QVBoxLayout(this);
    FGrid = Named<TQumoDBgrid>(S("GCurricula"), this);
    FGrid->SetReadOnly(true);
    FGrid->OnDblClick = Guarded([this] { Kies(); });
    layout->addWidget(FGrid, 1);
    AddOkButton(S("&OK"), S("BOK"), [this] { Kies(); });
    AddCancelButton();
    layout->addWidget(ButtonRow());
    SetPlacement(TDialogPlacement::Screen);
    resize(600, 320);
}

void TVWOSelectVWOLoopbaanForm::SetC(TDataSource* source)
{
    FSource = source;
    FGrid->SetDataSource(source);
}

void TVWOSelectVWOLoopbaanForm::Kies()
{
    // Nothing to choose: the dialog stays open.
    if (FSource == nullptr || FSource->DataSet() == nullptr || !FSource->DataSet()->Active()
        || FSource->DataSet()->IsEmpty())
        return;
    accept();
}
