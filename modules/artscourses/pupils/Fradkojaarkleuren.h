#pragma once
// The two colours arts-school screens paint course lines in by school year
// (the current year and the earlier ones), and the settings page that edits
// them for any screen that keeps such a pair (the pupil's courses, the
// verification, the pupil selection).

#include "Adminprefs.h"
#include "widgets/Settingsframe.h"

class TColorButton;

class TDKOJaarKleuren
{
public:
    virtual ~TDKOJaarKleuren() = default;
    virtual TColor Kleur1() const = 0;
    virtual TColor Kleur2() const = 0;
    virtual void SetKleuren(TColor kleur1, TColor kleur2) = 0;
};

// The settings page of such a screen: its two row colours.
class TDKOJaarKleurenSettingsFrame : public TFormSettingsFrame
{
public:
    void Load() override;
    bool Modified() override;
    void Save() override;

    TColorButton* BKleur1 = nullptr;
    TColorButton* BKleur2 = nullptr;

protected:
    TDKOJaarKleurenSettingsFrame(QWidget* parent, const QString& objectName);
};
