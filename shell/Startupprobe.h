#pragma once
// The start-up probe: with QUMO_STARTUP_PROBE set, the program ends as soon
// as the first dialog of the start (the login, or the first start on a new
// database) has painted, so a benchmark can time the start from exec to
// that window. Header only and QtWidgets only: the bare Qt program the
// benchmark compares with uses the same probe.

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QObject>

#include <cstdio>
#include <cstdlib>

namespace Startupprobe {

class TProbe final : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && qobject_cast<QDialog*>(watched)) {
            std::fputs("startup-probe: dialog painted\n", stdout);
            std::fflush(stdout);
            // Only the start is measured: no teardown.
            std::_Exit(0);
        }
        return false;
    }
};

// Installs the probe when the environment asks for it.
inline void InstallIfAsked(QApplication& app)
{
    if (qEnvironmentVariableIsSet("QUMO_STARTUP_PROBE"))
        app.installEventFilter(new TProbe(&app));
}

} // namespace Startupprobe
