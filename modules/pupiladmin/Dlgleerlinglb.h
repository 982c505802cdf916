#pragma once
// The career lines that a later enrolment date would remove ("Leerling
// loopbanen verwijderen"), shown before the date is kept. The caller
// sets the grid's data source; "&OK" keeps the new date, "&Annuleren" puts
// the old one back.

#include "widgets/Qumoform.h"

class TDataSource;
class TQumoDBgrid;

class TLeerlingLBForm : public TQumoForm
{
    QUMO_FORM_CLASS(TLeerlingLBForm)
public:
    explicit TLeerlingLBForm(QWidget* parent = nullptr);
    ~TLeerlingLBForm() override;

    // Shows the lines of `source` under the columns' titles.
    void SetDataSource(TDataSource* source);
    TQumoDBgrid* Grid() const { return FGrid; }
    void OK();
    void Annuleren();

private:
    TQumoDBgrid* FGrid = nullptr;
};
