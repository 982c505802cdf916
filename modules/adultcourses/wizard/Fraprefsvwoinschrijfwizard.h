#pragma once
// The enrolment wizard's page in the preferences dialog ("VWO
// Inschrijvingswizard"), shown while the wizard screen is open. It keeps no
// value of its own: Load shows the open wizard's settings, Save writes the
// choices straight back into the wizard's pages and the screen, which
// stores them with its settings.

#include "widgets/Screendata.h"
#include "widgets/Settingsframe.h"

class QCheckBox;
class QComboBox;
class QListWidget;
class QPushButton;
class QSpinBox;
class TQumoClientDataSet;
class TQumoLookupEdit;
class TVWOInschrijfWizardForm;

class TVWOInschrijfwizardPrefsFrame : public TFormSettingsFrame
{
public:
    explicit TVWOInschrijfwizardPrefsFrame(QWidget* parent = nullptr);

    QString GetTabCaption() override;
    void Load() override;
    bool Modified() override;
    void Save() override;

    QCheckBox* CBControleRijksregisternr = nullptr;
    QCheckBox* CBGebDatGeslachtUitRR = nullptr;
    QCheckBox* cbControleVerblijfsdocument = nullptr;
    QCheckBox* CBAutoVoorvereisten = nullptr;
    QCheckBox* CBAutoTariefSuggestie = nullptr;
    QCheckBox* CBAutoAantalInschrijvingen = nullptr;
    QCheckBox* cbGeenControleDerden = nullptr;
    QCheckBox* CBPrintExtra = nullptr;
    QListWidget* LBExtraForms = nullptr;
    TQumoLookupEdit* LENAtionaliteit = nullptr;
    TQumoLookupEdit* LEHoogsteDiploma = nullptr;
    TQumoLookupEdit* SCLandDiploma = nullptr;
    TQumoLookupEdit* LEWerksituatie = nullptr;
    QComboBox* cmbToestemmingPub = nullptr;
    QCheckBox* CBRVAC98 = nullptr;
    TQumoLookupEdit* SCVestiging = nullptr;
    TQumoLookupEdit* SCPaymentTerminal = nullptr;
    QCheckBox* CBControleTebetalenBetaald = nullptr;
    QCheckBox* CBBetaalwijzeOnbekend = nullptr;
    QCheckBox* CBBEV = nullptr;
    QCheckBox* CBBVV = nullptr;
    QSpinBox* SEAantalInschrijvingsBewijzen = nullptr;
    QSpinBox* SEAantalAanvragenEV = nullptr;
    QCheckBox* CBSkipPrintInvoice = nullptr;
    QPushButton* BHerladen = nullptr;

    TQumoClientDataSet* CDSvestigingen = nullptr;
    TQumoClientDataSet* CDSPaymentTerminal = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TVWOInschrijfWizardForm* Wizard() const;
    // Whether the ticks differ from the screen's extra forms.
    bool ExtraFormsGewijzigd() const;
    int Beeldmateriaal() const;
    void SetBeeldmateriaal(int value);

    TScreenData FData{this};
};
