#pragma once
// The RL wizard's page "RL Wizard" in the settings dialog: print and sign
// after create, preparing switched off, and the standard values (the last
// choice, or an institution, main structure, contact person and signatory
// chosen here from the wizard's own lists).

#include "widgets/Settingsframe.h"

class QCheckBox;
class QRadioButton;
class QWidget;
class TQumoLookupEdit;
class TRLWizardForm;

class TRLWizardSettingsFrame : public TFormSettingsFrame
{
public:
    explicit TRLWizardSettingsFrame(QWidget* parent = nullptr);
    ~TRLWizardSettingsFrame() override;

    QString GetTabCaption() override;
    void Load() override;
    bool Modified() override;
    void Save() override;

private:
    TRLWizardForm* Wizard() const;
    void EnableControls();
    void InstellingChosen();

    QCheckBox* FCBUseStandard = nullptr;
    QCheckBox* FCBPrint = nullptr;
    QCheckBox* FCBSign = nullptr;
    QCheckBox* FCBDisablePrepare = nullptr;
    QWidget* FPanel = nullptr;
    QRadioButton* FRBLast = nullptr;
    QRadioButton* FRBValues = nullptr;
    TQumoLookupEdit* FLEInstelling = nullptr;
    TQumoLookupEdit* FLEHoofdStructuur = nullptr;
    TQumoLookupEdit* FLEContactPersoon = nullptr;
    TQumoLookupEdit* FLEGevolmachtigde = nullptr;
    int FISID = -1;
    int FHSID = -1;
    int FCPID = -1;
    int FVIID = -1;
    bool FLoading = false;
};
