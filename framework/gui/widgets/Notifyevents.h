#pragma once
// Notifications to the open screens: a type, the sender's name and a key,
// sent synchronously to every open screen (TQumoForm) of the program.
//
//     Notifyevents::SendNotifyEvent(Notifyevents::WerkDatum());      // the work date changed
//
//     // in a screen that follows the work date:
//     Notifyevents::Listen(this, [this](const TNotifyEventInfo& event) {
//         if (event.Matches(Notifyevents::WerkDatum()))
//             ReopenList();
//     });
//
// A receiver compares sender and key without regard to case (Matches); the
// events the framework knows are defined once here.

#include "qumogui_export.h"

#include <QString>

#include <functional>

class QWidget;

struct QUMOGUI_EXPORT TNotifyEventInfo
{
    int Type = 0;
    QString Sender;
    QString Key;

    // Same type, sender and key (the texts without regard to case).
    bool Matches(const TNotifyEventInfo& other) const;
};

namespace Notifyevents {

// The work date changed: type 3 from "MainForm", key "WerkDatum".
QUMOGUI_EXPORT const TNotifyEventInfo& WerkDatum();

// Sends the event to every open screen, in no particular order; returns
// how many screens listen to notifications. A listener that throws is
// shown and the others still receive the event.
QUMOGUI_EXPORT int SendNotifyEvent(int type, const QString& sender, const QString& key);
QUMOGUI_EXPORT int SendNotifyEvent(const TNotifyEventInfo& event);

// Lets the screen (or any widget inside one) receive the notifications
// while it lives; several listeners per widget are allowed.
QUMOGUI_EXPORT void Listen(QWidget* receiver, std::function<void(const TNotifyEventInfo& event)> handler);

} // namespace Notifyevents
