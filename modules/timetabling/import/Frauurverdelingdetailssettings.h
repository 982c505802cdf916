#pragma once
// The preference page "Uurverdeling" (no screen of the module offers it yet): at which level the pupil-group dialog proposes the pupil groups of an hour distribution.
//
// The page shows the choice and keeps nothing: Load and Save store no value.

#include "widgets/Settingsframe.h"

class QRadioButton;

class TUurVerdelingDetailsSettingsframe : public TFormSettingsFrame
{
public:
    explicit TUurVerdelingDetailsSettingsframe(QWidget* parent = nullptr);
    ~TUurVerdelingDetailsSettingsframe() override;

    QString GetTabCaption() override;
    void Load() override;
    void Save() override;

private:
    QRadioButton* FRBKlas = nullptr;
    QRadioButton* FRBKlasgroepen = nullptr;
    QRadioButton* FRBLeseenheden = nullptr;
};
