#pragma once
// The enrolment wizards' page in the preferences dialog ("DKO
// Inschrijvingswizard"), shown while a wizard screen is open: the checks of
// the national number, (new decree) hiding the extra chosen subjects, the
// folder of enrolment mails, and a button that reloads the wizard's lists
// from the server. It keeps no value of its own: Load shows the wizard's,
// Save writes them back, and the screen stores them with its settings.

#include "widgets/Settingsframe.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class TDKOInschrijfWizardBaseForm;

class TDKOInschrijfwizardPrefsFrame : public TFormSettingsFrame
{
public:
    explicit TDKOInschrijfwizardPrefsFrame(QWidget* parent = nullptr);

    QString GetTabCaption() override;
    void Load() override;
    bool Modified() override;
    void Save() override;

    QCheckBox* CBControleRijksregisternr = nullptr;
    QCheckBox* CBGebdatGeslachtUitRR = nullptr;
    QCheckBox* cbHideKeuzevakken = nullptr; // new decree only
    QLineEdit* DEMailDir = nullptr;
    QPushButton* BMailDir = nullptr;
    QPushButton* BHerladen = nullptr;

protected:
    TDKOInschrijfwizardPrefsFrame(bool nieuwDecreet, QWidget* parent);

private:
    TDKOInschrijfWizardBaseForm* Wizard() const;
};

class TDKOInschrijfwizardNDPrefsFrame : public TDKOInschrijfwizardPrefsFrame
{
public:
    explicit TDKOInschrijfwizardNDPrefsFrame(QWidget* parent = nullptr);
};
