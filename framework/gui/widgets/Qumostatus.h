#pragma once
// The wait cursor and the status-bar text, as stacks: long work pushes a
// cursor and a text and pops them when done, whatever happens. Use the
// guards, which pop in their destructor:
//
//     TCursorGuard cursor;                      // hourglass
//     TStatusGuard status("Leerlingen laden...");
//     ...
//
// or the Pascal pairs PushCursor/PopCursor and PushStatus/PopStatus. Nested
// pushes show the innermost; popping shows the one below again.
//
// This unit keeps the stacks; a replaceable IStatusHandler shows them. The
// program's handler sets the application's override cursor and writes the
// top text in the status bar given to SetStatusBar (the main window's);
// tests install TScriptedStatus (Scripteddialogs.h), which records what
// happened. The stacks belong to the GUI thread.

#include "qumogui_export.h"

#include <QString>
#include <QtCore/qnamespace.h>

class QLabel;
class QStatusBar;

// The cursors of the original code, by their names there.
inline constexpr Qt::CursorShape crDefault = Qt::ArrowCursor;
inline constexpr Qt::CursorShape crHourGlass = Qt::WaitCursor;
inline constexpr Qt::CursorShape crSQLWait = Qt::BusyCursor;
inline constexpr Qt::CursorShape crAppStart = Qt::BusyCursor;

namespace Qumostatus {

// Shows what the stacks hold. CursorPushed/CursorPopped come in stack order;
// StatusChanged gives the text now on top (empty when the stack is empty).
class QUMOGUI_EXPORT IStatusHandler
{
public:
    virtual ~IStatusHandler();
    virtual void CursorPushed(Qt::CursorShape cursor) = 0;
    virtual void CursorPopped() = 0;
    virtual void StatusChanged(const QString& text) = 0;
};

// Installs `handler` (nullptr: the program's) and returns the one it
// replaces; the caller keeps ownership. Cursors still pushed move over: the
// old handler sees them popped, the new one sees them pushed, and the new one
// gets the current text.
QUMOGUI_EXPORT IStatusHandler* SetStatusHandler(IStatusHandler* handler);
// Where the program's handler writes texts; nullptr when the bar goes away.
QUMOGUI_EXPORT void SetStatusBar(QStatusBar* statusBar);
// The panel of the status bar that shows the texts (the main window's
// third panel); without one they go to the bar's message area.
QUMOGUI_EXPORT void SetStatusPanel(QLabel* panel);
// Shows one message until the next text (the stacks stay as they are).
QUMOGUI_EXPORT void ShowStatus(const QString& text);

QUMOGUI_EXPORT void PushCursor(Qt::CursorShape cursor = crHourGlass);
// Popping an empty stack is a programming fault: logged, otherwise ignored.
QUMOGUI_EXPORT void PopCursor();
QUMOGUI_EXPORT void PushStatus(const QString& text);
QUMOGUI_EXPORT void PopStatus();
// Replaces the text on top (progress of a long run); pushes when empty.
QUMOGUI_EXPORT void UpdateStatus(const QString& text);

QUMOGUI_EXPORT int CursorDepth();
QUMOGUI_EXPORT int StatusDepth();
// The text on top, empty when none.
QUMOGUI_EXPORT QString CurrentStatus();

} // namespace Qumostatus

class QUMOGUI_EXPORT TCursorGuard
{
public:
    explicit TCursorGuard(Qt::CursorShape cursor = crHourGlass);
    ~TCursorGuard();
    TCursorGuard(const TCursorGuard&) = delete;
    TCursorGuard& operator=(const TCursorGuard&) = delete;
};

class QUMOGUI_EXPORT TStatusGuard
{
public:
    explicit TStatusGuard(const QString& text);
    ~TStatusGuard();
    TStatusGuard(const TStatusGuard&) = delete;
    TStatusGuard& operator=(const TStatusGuard&) = delete;
    // Replaces this guard's text while it is on top.
    void Update(const QString& text);

private:
    int FDepth;
};

namespace Qumostatus {
using ::TCursorGuard;
using ::TStatusGuard;
} // namespace Qumostatus
