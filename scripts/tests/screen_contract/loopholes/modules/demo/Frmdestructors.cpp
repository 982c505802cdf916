#include "Frmdestructors.h" // Fixture: destructors that only do what the base does.

// Owns: nothing, it only silences.
TStilForm::~TStilForm()
{
    SilenceData();
}

TVolgordeForm::TVolgordeForm(QWidget* parent) : TQumoDBForm(parent)
{
    FGrid = new TQumoDBgrid(this);
}

// Owns: the grid and the list, freed in order.
TVolgordeForm::~TVolgordeForm()
{
    SilenceData();
    FGrid->SetDataSource(nullptr);
    delete FGrid;
    FLijst.reset();
}

TStatusOverzicht::~TStatusOverzicht()
{
    FGrid->SetDataSource(nullptr);
}
