#pragma once
// Notifications that every open screen hears: a change that screens showing
// other data may have to follow, such as a new work date.
//
//     Notifyevents::SendNotifyEvent(QStringLiteral("WerkDatum"), QStringLiteral("MainForm"));
//
//     void TKlassenForm::NotifyEvent(TQumoNotifyEvent& event)     // a screen
//     {
//         if (event.Is(QStringLiteral("WerkDatum"), QStringLiteral("MainForm"))) {
//             CDSKlassen->Reopen();
//             event.Handled = true;
//         }
//     }
//
// The event goes to every screen (TQumoForm) that exists, oldest first,
// through TQumoForm::NotifyEvent (whose default calls OnNotifyEvent); each
// may mark it handled, and every screen hears it all the same. An error of a
// screen is shown and does not keep the others from hearing it.
// User-interface thread only.

#include "qumogui_export.h"

#include <QString>
#include <QVariant>

struct QUMOGUI_EXPORT TQumoNotifyEvent
{
    QString Type;   // what happened ("WerkDatum")
    QString Sender; // who says so ("MainForm")
    QVariant Key;   // the row or value it is about; null when none
    bool Handled = false;

    // Type and sender compare without regard to case; an empty sender
    // matches any.
    bool Is(const QString& type, const QString& sender = QString()) const;
};

namespace Notifyevents {

// The event as sent to every screen; true when one marked it handled.
QUMOGUI_EXPORT bool SendNotifyEvent(const QString& type, const QString& sender,
                                    const QVariant& key = QVariant());

} // namespace Notifyevents
