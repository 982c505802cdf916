#pragma once
// The moment the first dialog of the start (the login, or the first start
// on a new database) has painted, and the start-up probe that ends the
// program there: with QUMO_STARTUP_PROBE set, a benchmark can time the
// start from exec to that window. Header only and QtWidgets only: the bare
// Qt program the benchmark compares with uses the same probe.

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QObject>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <utility>

namespace Startupprobe {

// Calls its action once, when the first dialog has painted, and goes.
class TFirstDialogPainted final : public QObject
{
public:
    TFirstDialogPainted(std::function<void()> action, QObject* parent)
        : QObject(parent)
        , FAction(std::move(action))
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (FAction && event->type() == QEvent::Paint && qobject_cast<QDialog*>(watched)) {
            std::exchange(FAction, nullptr)();
            deleteLater();
        }
        return false;
    }

private:
    std::function<void()> FAction;
};

// Runs the action once the first dialog of the application has painted.
inline void WhenFirstDialogPainted(QApplication& app, std::function<void()> action)
{
    app.installEventFilter(new TFirstDialogPainted(std::move(action), &app));
}

// Installs the probe when the environment asks for it.
inline void InstallIfAsked(QApplication& app)
{
    if (!qEnvironmentVariableIsSet("QUMO_STARTUP_PROBE"))
        return;
    WhenFirstDialogPainted(app, [] {
        std::fputs("startup-probe: dialog painted\n", stdout);
        std::fflush(stdout);
        // Only the start is measured: no teardown.
        std::_Exit(0);
    });
}

} // namespace Startupprobe
