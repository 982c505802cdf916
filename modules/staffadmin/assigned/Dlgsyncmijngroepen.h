#pragma once
// The scheduled fills of the assigned pupils and groups: for one
// institution or for all of them, the server fills every teacher's list
// at the scheduled time.
//
//     TScheduledJobList jobs;
//     jobs.Edit(this, 180);   // "Mijn leerlingen opvullen uit mijn groepen"
//     jobs.Edit(this, 448);   // "Mijn groepen Vakleerkracht opvullen uit lesverdeling"

#include "Dlgsyncmijnlijst.h"

class TSyncLeerlingenMijnGroepenForm : public TSyncMijnLijstForm
{
    QUMO_FORM_CLASS(TSyncLeerlingenMijnGroepenForm)
public:
    explicit TSyncLeerlingenMijnGroepenForm(QWidget* parent = nullptr);
};

class TSyncMijnGroepenUitLesverdelingForm : public TSyncMijnGroepenBaseForm
{
    QUMO_FORM_CLASS(TSyncMijnGroepenUitLesverdelingForm)
public:
    explicit TSyncMijnGroepenUitLesverdelingForm(QWidget* parent = nullptr);
};
