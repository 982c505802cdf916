#pragma once
// The Dimona declarations of pupils' internships: the shared declaration
// screen for the pupils of the institution chosen in the pupil file's
// institution list.

#include "Frmdimonastages.h"

class TDimonaLeerlingStagesForm : public TDimonaStagesForm
{
    QUMO_FORM_CLASS(TDimonaLeerlingStagesForm)
public:
    explicit TDimonaLeerlingStagesForm(QWidget* parent = nullptr);
    ~TDimonaLeerlingStagesForm() override;

    bool IsVWO() override { return false; }
};
