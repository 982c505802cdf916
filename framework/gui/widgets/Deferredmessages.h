#pragma once
// Messages that wait for the event loop. While a TDeferMessages lives, a
// message of Qumodlg (a dialog with one button: nothing to wait for) is shown
// once the event loop runs again instead of at once; questions are still
// asked at once:
//
//     connect(line, &QLineEdit::textEdited, line, [this](const QString& text) {
//         Qumodlg::TDeferMessages defer;
//         Qumodlg::RunAction([&] { OnChange(text); });
//     });
//
// The handlers of an editor's change signals run under one: a modal dialog
// there would run the event loop inside the editor's own signal, where the
// dialog taking the focus closes and deletes the editor.

#include "qumogui_export.h"

namespace Qumodlg {

class QUMOGUI_EXPORT TDeferMessages
{
public:
    TDeferMessages();
    ~TDeferMessages();
    TDeferMessages(const TDeferMessages&) = delete;
    TDeferMessages& operator=(const TDeferMessages&) = delete;
};

} // namespace Qumodlg
