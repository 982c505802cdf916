/*
 * Binds the shared enrolment screen to the old decree's wizard frame, caption and preference page.
 */
#include "Frmdkoinschrijfwizard.h"

#include "Fradkoinschrijfwizard.h"
#include "Fradkoinschrijfwizardprefs.h"
#include "rtl/Literal.h"
#include "widgets/Settingsframe.h"

TDKOInschrijfWizardForm::TDKOInschrijfWizardForm(QWidget* parent)
    : TDKOInschrijfWizardBaseForm(new TDKOInschrijfWizardFrame, S("DKO Inschrijf wizard"), parent)
{
}

TDKOInschrijfWizardForm::~TDKOInschrijfWizardForm() = default;

TDKOInschrijfWizardFrame* TDKOInschrijfWizardForm::WizardOD() const
{
    // The cast needs no check: the constructor gave the base exactly this frame type.
    return static_cast<TDKOInschrijfWizardFrame*>(FWizard);
}

TSettingsFrameClass TDKOInschrijfWizardForm::SettingsFrameClass() const
{
    return SettingsFrameClassOf<TDKOInschrijfwizardPrefsFrame>(S("TDKOInschrijfwizardPrefsFrame"));
}
