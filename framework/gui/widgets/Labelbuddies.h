#pragma once
// Captions with a mnemonic ("&Instelling") that name no control: each gets
// the control beside it in its layout as its buddy (the field of its form
// row, the next cell of its grid row, the next item of its box), so the
// mnemonic moves the focus there instead of showing as a "&". A caption
// with no control beside it shows its text without the mnemonic.

#include "qumogui_export.h"

class QWidget;

namespace Labelbuddies {

// For every label under `root`; labels that have a buddy stay as they are.
QUMOGUI_EXPORT void Attach(QWidget* root);

} // namespace Labelbuddies
