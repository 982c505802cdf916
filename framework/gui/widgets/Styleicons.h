#pragma once
// The style's standard pictures for actions: one shared icon per picture,
// read from the style only when it is first drawn. The main window gives
// dozens of actions such a picture while it is made, before the login; most
// of them sit in menus nobody has opened yet.

#include "qumogui_export.h"

#include <QIcon>
#include <QStyle>

namespace Styleicons {

QUMOGUI_EXPORT QIcon StandardIcon(QStyle::StandardPixmap picture);

} // namespace Styleicons
