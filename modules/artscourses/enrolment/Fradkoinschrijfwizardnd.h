#pragma once
// The enrolment wizard of the new decree (school year 2018 and later):
// eight pages from identifying the pupil to committing the enrolment, the
// capacity button and the debug button (Fradkoinschrijfwizardbase.h).

#include "Fradkoinschrijfwizardbase.h"

class TDKOInschrijfWizardNDFrame : public TDKOInschrijfWizardBaseFrame
{
public:
    explicit TDKOInschrijfWizardNDFrame(QWidget* parent = nullptr);
    ~TDKOInschrijfWizardNDFrame() override;

    // Every page's current option follows the wizard's.
    void SetCurrentOptieEvents();
    // The class, training, courses and payments pages get the option.
    void SetCurrentOptie(TDKOOptie* optie);
};
