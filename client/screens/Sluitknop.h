#pragma once
// The "Sluiten" button of a screen that only shows (BSluiten, right-aligned
// at the bottom of `layout`); Escape closes the screen too.

#include "basescreens_export.h"

class QBoxLayout;
class QWidget;

namespace Sluitknop {

BASESCREENS_EXPORT void Voeg(QWidget& screen, QBoxLayout* layout);

} // namespace Sluitknop
