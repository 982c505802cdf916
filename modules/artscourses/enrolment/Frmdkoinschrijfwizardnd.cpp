/*
 * Binds the shared enrolment screen to the new decree's wizard frame and preference page, and
 * connects the option events.
 */
#include "Frmdkoinschrijfwizardnd.h"

#include "Fradkoinschrijfwizardnd.h"
#include "Fradkoinschrijfwizardprefs.h"
#include "rtl/Literal.h"
#include "widgets/Settingsframe.h"

TDKOInschrijfWizardNDForm::TDKOInschrijfWizardNDForm(QWidget* parent)
    : TDKOInschrijfWizardBaseForm(new TDKOInschrijfWizardNDFrame, S("DKO Inschrijf wizard nieuw decreet"), parent)
{
}

TDKOInschrijfWizardNDForm::~TDKOInschrijfWizardNDForm() = default;

TDKOInschrijfWizardNDFrame* TDKOInschrijfWizardNDForm::WizardND() const
{
    return static_cast<TDKOInschrijfWizardNDFrame*>(FWizard);
}

TSettingsFrameClass TDKOInschrijfWizardNDForm::SettingsFrameClass() const
{
    return SettingsFrameClassOf<TDKOInschrijfwizardNDPrefsFrame>(S("TDKOInschrijfwizardNDPrefsFrame"));
}

void TDKOInschrijfWizardNDForm::DoSetMasterBrowser(TDataSource* master)
{
    // The base call comes first: it gives the wizard its session module, user and job callbacks
    // before the option events are connected.
    TDKOInschrijfWizardBaseForm::DoSetMasterBrowser(master);
    // Every page follows the current option.
    WizardND()->SetCurrentOptieEvents();
}
