#pragma once
// The connection of the screen a widget sits on: for what works on the
// server outside the screen's datasets. Frames and dialogs make their
// datasets through TScreenData (Screendata.h), which follows the screen's
// connection.
//
//     auto connection = Screenconnection::Of(parentWidget());

#include "qumogui_export.h"

#include <memory>

class QWidget;
class TCustomQumoConnection;

namespace Screenconnection {
// The connection of the nearest screen (TQumoForm) among the widget and its
// parents; nullptr when there is none or it has none (the datasets then use
// the process-wide default).
QUMOGUI_EXPORT std::shared_ptr<TCustomQumoConnection> Of(QWidget* widget);
} // namespace Screenconnection
