#pragma once
// The enrolment wizard's page in "Voorkeurinstellingen huidig scherm": the
// initial values of a run ("Standaard waarden"), what reading an identity
// card does ("Acties"), the documents printed after a run ("Afdrukken") and
// the place of the button bar. It edits the wizard's own values; the wizard
// keeps them in its settings.

#include "widgets/Settingsframe.h"

class QCheckBox;
class QComboBox;
class TIWPrintReportsFrame;
class TInschrijvingsWizardForm;
class TQumoParamLookupCombo;

class TInschrijfWizardSettingsFrame : public TFormSettingsFrame
{
public:
    explicit TInschrijfWizardSettingsFrame(QWidget* parent = nullptr);

    QString GetTabCaption() override;
    void Load() override;
    bool Modified() override;
    void Save() override;

private:
    TInschrijvingsWizardForm* Wizard() const;
    // The type object of the chosen enrolment type; no choice counts as the
    // first item.
    int GekozenType() const;
    int GekozenLevensbeschouwing() const;
    bool ExtraFormsGewijzigd() const;

    QCheckBox* CBKnoppenBovenaan;
    QComboBox* CBInitieleKeuzeTypeInschrijving;
    QCheckBox* CBElektronischeFactuur;
    QCheckBox* CBVorigeLoopbanen;
    TQumoParamLookupCombo* EInitieleKeuzeLevensbeschouwing;
    QCheckBox* CBNeemPasfoto;
    QCheckBox* CBFotoNaarKast;
    QCheckBox* CBKoppelEID;
    TIWPrintReportsFrame* fraPrintIWReports;
};
