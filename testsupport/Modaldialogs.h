#pragma once
// Answering a modal dialog of the code under test as the user would: the
// test queues what to do with the next modal dialog, then triggers the
// action that runs it (QDialog::exec). Header only, for widget tests.
//
//     Modaldialogs::OnModal<QColorDialog>([](QColorDialog& dialog) {
//         dialog.setCurrentColor(Qt::red);
//         dialog.accept();
//     });
//     frame.ButScheiding->click();
//
// A modal dialog of another type is rejected.

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <QWidget>

#include <exception>
#include <functional>

#include <gtest/gtest.h>

namespace Modaldialogs {

template <class T>
void OnModal(std::function<void(T&)> act)
{
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            timer->stop();
            timer->deleteLater();
            if (auto* typed = dynamic_cast<T*>(dialog))
                act(*typed);
            else
                dialog->reject();
        }
    });
    timer->start();
}

// The same for a modal window that is no QDialog (a screen shown modally):
// waits until a modal window of class T shows and hands it to `act`.
template <class T>
void OnModalWindow(std::function<void(T&)> act)
{
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        auto* window = dynamic_cast<T*>(QApplication::activeModalWidget());
        if (!window)
            return;
        timer->stop();
        timer->deleteLater();
        act(*window);
    });
    timer->start();
}

// Runs `action` (which shows a window of class T, modal or not) while
// `onDialog` gets that window once it shows; false when none showed.
template <class T>
bool WithModal(const std::function<void()>& action, const std::function<void(T&)>& onDialog)
{
    bool shown = false;
    QTimer timer;
    timer.setInterval(0);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* dialog = dynamic_cast<T*>(w); dialog && dialog->isVisible() && !shown) {
                shown = true;
                onDialog(*dialog);
            }
    });
    timer.start();
    action();
    timer.stop();
    return shown;
}

// Runs `action`, which shows a modal dialog of class T, and hands that
// dialog to `act`; a failure in `act` fails the test, and a dialog `act`
// left open is rejected. False when no such dialog showed.
template <class T>
bool Answer(const std::function<void()>& action, std::function<void(T&)> act)
{
    bool shown = false;
    OnModal<T>([&shown, act](T& dialog) {
        shown = true;
        try {
            act(dialog);
        } catch (const std::exception& e) {
            ADD_FAILURE() << e.what();
        }
        if (dialog.isVisible())
            dialog.reject();
    });
    action();
    return shown;
}

} // namespace Modaldialogs
