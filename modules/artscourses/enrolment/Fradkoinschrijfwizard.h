#pragma once
// The enrolment wizard of the old decree (up to school year 2017): nine
// pages, the training choice split over a grade-and-year page and an
// administrative-group page; no capacity or debug button
// (Fradkoinschrijfwizardbase.h).

#include "Fradkoinschrijfwizardbase.h"

class TDKOInschrijfWizardFrame : public TDKOInschrijfWizardBaseFrame
{
public:
    explicit TDKOInschrijfWizardFrame(QWidget* parent = nullptr);
    ~TDKOInschrijfWizardFrame() override;
};
