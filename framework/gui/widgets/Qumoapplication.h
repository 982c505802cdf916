#pragma once
// The application object of the program: a QApplication whose event
// delivery is the last safety net for errors. A handler that still lets an
// exception go (a plain Qt connection of a screen, a control of a module)
// does not end the program: the error is shown as any other (EAbort stays
// silent, an unknown one is an internal fault), logged with the receiver's
// class, and the event counts as handled.
//
// Handlers are guarded where the framework calls them (Guarded,
// RunUserAction, the controls and grids); this net only catches what slips
// past them.

#include "qumogui_export.h"

#include <QApplication>

#include <functional>

class QUMOGUI_EXPORT TQumoApplication : public QApplication
{
public:
    TQumoApplication(int& argc, char** argv);
    ~TQumoApplication() override;

    bool notify(QObject* receiver, QEvent* event) override;

    // What notify does around one delivery: runs it, and reports an
    // exception (receiver names the object in the log) instead of passing
    // it on; false then.
    static bool Deliver(const QObject* receiver, const std::function<bool()>& delivery);
};
