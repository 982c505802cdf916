/*
 * Judges addresses without sending: SendMessage returns the verdict for one recipient, and
 * CountRejected runs a whole list through SendToAll and counts the skipped ones.
 */
#include "messaging/Testmailmessenger.h"

#include "comn/Contactvalidation.h"

TMessageStatus TTestMailMessenger::SendMessage(TRecipient& recipient, const QStringList&)
{
    const QString address = FinalAddress(recipient.GetAddress());
    if (address.isEmpty()) {
        recipient.SetStatusText(QStringLiteral("Geen e-mailadres"));
        return msSkipped;
    }
    TMailParts parts;
    QString error;
    if (!TQumoEmail::SplitEmail(address, parts, error, true)) {
        recipient.SetStatusText(error);
        return msSkipped;
    }
    // Clears a reason left by an earlier test of the same recipient.
    recipient.SetStatusText(QString());
    return msSent;
}

// The list keeps its recipients, so the caller can read the reasons afterwards.
int TTestMailMessenger::CountRejected(TListedRecipients& list, const QStringList& addresses)
{
    list.Clear();
    list.AddFromList(addresses, 0, 0);
    if (list.Count() == 0)
        return 0;
    SendToAll(list, {});
    int rejected = 0;
    for (int i = 0; i < list.Count(); ++i)
        if (list.GetRecipient(i)->GetStatus() == msSkipped)
            ++rejected;
    return rejected;
}
