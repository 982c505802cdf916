#pragma once
// The list of the pupils financed at 50% ("DKO 50% leerlingen"): the pupils
// of the school enrolled this year or on the work date whose option is
// financed at 50%, with the other academy where they follow the rest; a
// member of the arts-school pupil lists.

#include "Frmdkoleerlingen.h"

class TDKOPercentLeerlingenForm : public TDKOLeerlingenForm
{
    QUMO_FORM_CLASS(TDKOPercentLeerlingenForm)
public:
    explicit TDKOPercentLeerlingenForm(QWidget* parent = nullptr);
};
