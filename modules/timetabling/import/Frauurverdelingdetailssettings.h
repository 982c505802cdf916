#pragma once
// The preference page "Uurverdeling" (no screen of the module offers it yet): at which level the pupil-group dialog proposes the pupil groups of an hour distribution.
//
// The page shows the choice and keeps nothing: Load and Save store no value.

#include "simulation/Fralesverdelingdetailssettings.h"

class TUurVerdelingDetailsSettingsframe : public TLesverdelingDetailsSettingsFrame
{
public:
    explicit TUurVerdelingDetailsSettingsframe(QWidget* parent = nullptr);
};
