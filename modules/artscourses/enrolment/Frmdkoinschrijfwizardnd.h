#pragma once
// The enrolment-wizard screen of the new decree, "DKO Inschrijf wizard
// nieuw decreet" (Frmdkoinschrijfwizardbase.h), with its preference page.

#include "Frmdkoinschrijfwizardbase.h"

class TDKOInschrijfWizardNDFrame;

class TDKOInschrijfWizardNDForm : public TDKOInschrijfWizardBaseForm
{
    QUMO_FORM_CLASS(TDKOInschrijfWizardNDForm)
public:
    explicit TDKOInschrijfWizardNDForm(QWidget* parent = nullptr);
    ~TDKOInschrijfWizardNDForm() override;

    TDKOInschrijfWizardNDFrame* WizardND() const;
    TSettingsFrameClass SettingsFrameClass() const override;

protected:
    void DoSetMasterBrowser(TDataSource* master) override;
};
