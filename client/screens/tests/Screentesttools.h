#pragma once
// Waiting on the event loop in the screen tests, and finding a window that
// a modal dialog opened.

#include <QApplication>
#include <QDeadlineTimer>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace Screentesttools {

// Processes events until the condition holds or the time is up.
inline bool WaitFor(const std::function<bool()>& condition, int milliseconds = 5000)
{
    QDeadlineTimer deadline(milliseconds);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

// Runs `inspect` on the first visible window of class T once the modal loop
// that the next call opens is running, then closes that window.
template <class T>
void WhenShown(const std::function<void(T&)>& inspect, bool* seen)
{
    QTimer::singleShot(0, [inspect, seen] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* window = dynamic_cast<T*>(widget); window && window->isVisible()) {
                *seen = true;
                inspect(*window);
                window->close();
                return;
            }
        }
    });
}

} // namespace Screentesttools
