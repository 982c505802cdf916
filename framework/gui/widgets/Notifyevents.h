#pragma once
// Notifications to the open screens: a type, the sender's name and a key,
// sent synchronously to every screen (TQumoForm) of the program and to the
// widgets that listen, so that screens showing other data can follow a
// change such as a new work date.
//
//     Notifyevents::SendNotifyEvent(Notifyevents::WerkDatum());      // the work date changed
//
//     void TKlassenForm::NotifyEvent(TQumoNotifyEvent& event)        // a screen
//     {
//         if (event.Matches(Notifyevents::WerkDatum())) {
//             CDSKlassen->Reopen();
//             event.Handled = true;
//         }
//     }
//
//     Notifyevents::Listen(widget, [](const TNotifyEventInfo& event) { ... });   // any widget
//
// Screens hear the event oldest first, through TQumoForm::NotifyEvent (whose
// default calls OnNotifyEvent); each may mark it handled, and every screen
// hears it all the same. Listeners hear it after the screens. An error of a
// receiver is shown and does not keep the others from hearing it. The
// events the framework knows are defined once here. User-interface thread
// only.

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

// The event as a screen receives it.
struct QUMOGUI_EXPORT TQumoNotifyEvent : TNotifyEventInfo
{
    bool Handled = false;
};

namespace Notifyevents {

// The work date changed: type 3 from "MainForm", key "WerkDatum".
QUMOGUI_EXPORT const TNotifyEventInfo& WerkDatum();

// Sends the event to every open screen and listener; true when a screen
// marked it handled.
QUMOGUI_EXPORT bool SendNotifyEvent(int type, const QString& sender, const QString& key);
QUMOGUI_EXPORT bool SendNotifyEvent(const TNotifyEventInfo& event);

// Lets the widget receive the notifications while it lives; several
// listeners per widget are allowed.
QUMOGUI_EXPORT void Listen(QWidget* receiver, std::function<void(const TNotifyEventInfo& event)> handler);

} // namespace Notifyevents
