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

#include <functional>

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

} // namespace Modaldialogs
