#pragma once
// The enrolment-wizard screen of the old decree, "DKO Inschrijf wizard"
// (Frmdkoinschrijfwizardbase.h), with its preference page.

#include "Frmdkoinschrijfwizardbase.h"

class TDKOInschrijfWizardFrame;

class TDKOInschrijfWizardForm : public TDKOInschrijfWizardBaseForm
{
    QUMO_FORM_CLASS(TDKOInschrijfWizardForm)
public:
    explicit TDKOInschrijfWizardForm(QWidget* parent = nullptr);
    ~TDKOInschrijfWizardForm() override;

    TDKOInschrijfWizardFrame* WizardOD() const;
    TSettingsFrameClass SettingsFrameClass() const override;
};
