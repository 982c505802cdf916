#include "Dlgselectcurriculum.h"

#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbgrid.h"

#include <QVBoxLayout>

TSelectCurriculumForm::TSelectCurriculumForm(QWidget* parent)
    : TQumoDlg(parent)
{
    setObjectName(S("SelectCurriculumForm"));
    setWindowTitle(S("Selecteer een curriculum"));
    auto* layout = new QVBoxLayout(this);
    FGrid = Named<TQumoDBgrid>(S("GRCurricula"), this);
    FGrid->SetReadOnly(true);
    FGrid->OnDblClick = [this] { accept(); };
    layout->addWidget(FGrid, 1);
    AddOkButton(S("&OK"), S("BOK"), [this] { accept(); });
    AddCancelButton();
    layout->addWidget(ButtonRow());
    SetPlacement(TDialogPlacement::MainWindow);
    resize(700, 400);
}

void TSelectCurriculumForm::SetCurricula(TDataSource* source)
{
    FCurricula = source;
    FGrid->SetDataSource(source);
}
