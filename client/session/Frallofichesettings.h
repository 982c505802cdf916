#pragma once
// The preference page "Foto's uit kast halen": whether the photo panels of
// the pupil follow-up file fetch the photo from the document cabinet, after
// how many seconds (1 to 600), and whether "no photo" is shown.

#include "serverlink_export.h"
#include "widgets/Settingsframe.h"

class QCheckBox;
class QSpinBox;

class SERVERLINK_EXPORT TLLOLeerlingFicheSettingsFrame : public TSettingsFrame
{
public:
    explicit TLLOLeerlingFicheSettingsFrame(QWidget* parent = nullptr);
    ~TLLOLeerlingFicheSettingsFrame() override;

    QString GetTabCaption() override;
    void Load() override;
    void Save() override;
    bool Modified() override;

    QCheckBox* CBUitKastHalen = nullptr;
    QSpinBox* SETimerInterval = nullptr;
    QCheckBox* CBNoFotoTomen = nullptr;
};
