#pragma once
// The address test of the mail screens: a messenger that sends nothing and
// only judges each recipient's address by the program's own e-mail check,
// and the plain recipient list it judges.
//
//     TListedRecipients lijst;
//     lijst.AddFromList({vader, moeder, voogd}, 0, 0);
//     TTestMailMessenger test;
//     test.SendToAll(lijst, {});
//     // a recipient whose address is refused has the status msSkipped (3)

#include "qumodata_export.h"
#include "messaging/Messengers.h"

#include <QStringList>

// A list of recipients added one by one or from a list of addresses; it
// reads no records.
class QUMODATA_EXPORT TListedRecipients : public TRecipients
{
};

class QUMODATA_EXPORT TTestMailMessenger : public TMessenger
{
public:
    // msSent for an address the e-mail check accepts (one address or several
    // separated by ";" or ","); msSkipped (3) with the check's reason as the
    // status text for one it refuses or an empty one. Nothing is sent.
    TMessageStatus SendMessage(TRecipient& recipient, const QStringList& lines) override;

    // The number of the addresses (empty ones not counted) that the test
    // refuses: the list cleared, filled with the addresses, tested.
    int CountRejected(TListedRecipients& list, const QStringList& addresses);
};
