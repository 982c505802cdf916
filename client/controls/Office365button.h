#pragma once
// The ready-made Office 365 button of the screens: flat, the Office 365
// glyph only, 42 by 36 pixels, with a separate drop-down arrow for its menu.

#include "uicontrols_export.h"
#include "widgets/Dbcontrols.h"

class UICONTROLS_EXPORT TOffice365Button : public TQumoSpeedButton
{
public:
    explicit TOffice365Button(QWidget* parent = nullptr);
    ~TOffice365Button() override;

    void SetDefaults();
};
