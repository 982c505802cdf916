#pragma once
// The connection of the screen a widget sits on: frames and dialogs that
// make their own datasets read where their screen reads.
//
//     auto* cds = new TQumoClientDataSet(provider, Screenconnection::Of(parentWidget()));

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
