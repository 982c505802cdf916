#pragma once
// The preference page "Afwezigheden": how the days of absence calendars
// look (orientation of the halves, separator line, font and column width of
// the year overview, Qumocalcolors.h) and how absence codes are entered.

#include "serverlink_export.h"
#include "widgets/Settingsframe.h"

class QCheckBox;
class QListWidget;
class QPushButton;
class QSpinBox;
class TColorButton;

class SERVERLINK_EXPORT TAfwezigSettingsFrame : public TSettingsFrame
{
public:
    explicit TAfwezigSettingsFrame(QWidget* parent = nullptr);
    ~TAfwezigSettingsFrame() override;

    QString GetTabCaption() override;
    void Load() override;
    void Save() override;
    bool Modified() override;

    // The font button's work: the font dialog, and FontChanged when the
    // user confirmed.
    void ButFontClick();
    bool FontChanged() const { return FFontChanged; }
    bool KleurCodesChanged() const { return FKleurCodesChanged; }

    QListWidget* LBOrientatie = nullptr;
    QPushButton* ButFont = nullptr;
    QSpinBox* EBreedte = nullptr;
    QListWidget* LBScheidingType = nullptr;
    TColorButton* ButScheiding = nullptr;
    QCheckBox* CBOverwrite = nullptr;
    QCheckBox* CBVraag = nullptr;

private:
    bool FFontChanged = false;
    bool FKleurCodesChanged = false;
};
