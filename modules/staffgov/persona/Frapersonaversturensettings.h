#pragma once
// The page "Persona versturen meldingen" in the settings dialog of the
// Persona sending screens: whether the print dialog shows before the first
// print after a send run.

#include "widgets/Settingsframe.h"

class QCheckBox;

class TPersonaVersturenMeldingenSettingsFrame : public TFormSettingsFrame
{
public:
    explicit TPersonaVersturenMeldingenSettingsFrame(QWidget* parent = nullptr);
    ~TPersonaVersturenMeldingenSettingsFrame() override;

    QString GetTabCaption() override;
    void Load() override;
    void Save() override;
    bool Modified() override;

private:
    QCheckBox* FCBShowPrintDialog = nullptr;
};
