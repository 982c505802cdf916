/*
 * Makes the mail settings known to the property system by name and copies them between objects.
 * The table ties each name straight to its field, for reading and for writing, so the setters are
 * bypassed.
 */
#include "Schoolcore.Reservatietypes.h"

// The enum texts follow the order of TSendReservatieMailsTo, so a new value needs its text at the
// same position.
QUMO_BEGIN_CLASS(TReservatieMailConfig, TPersistent)
    .Int("AzureADID", &TReservatieMailConfig::FAzureADID, &TReservatieMailConfig::FAzureADID)
    .String("FromAdres", &TReservatieMailConfig::FFromAdres, &TReservatieMailConfig::FFromAdres)
    .String("SendToCC", &TReservatieMailConfig::FSendToCC, &TReservatieMailConfig::FSendToCC)
    .String("SendToBCC", &TReservatieMailConfig::FSendToBCC, &TReservatieMailConfig::FSendToBCC)
    .Bool("SaveToSendItems", &TReservatieMailConfig::FSaveToSendItems, &TReservatieMailConfig::FSaveToSendItems)
    .Enum<TSendReservatieMailsTo>("SendToAdresTypes", {"Office365", "Psfiche", "Both"},
                                  &TReservatieMailConfig::FSendToAdresTypes,
                                  &TReservatieMailConfig::FSendToAdresTypes)
    .Bool("MailActive", &TReservatieMailConfig::FMailActive, &TReservatieMailConfig::FMailActive)
    .String("ReplyTo", &TReservatieMailConfig::FReplyTo, &TReservatieMailConfig::FReplyTo)
    .String("Afsluiter", &TReservatieMailConfig::FAfsluiter, &TReservatieMailConfig::FAfsluiter)
QUMO_END_CLASS

TReservatieMailConfig::TReservatieMailConfig() = default;
TReservatieMailConfig::~TReservatieMailConfig() = default;

void TReservatieMailConfig::Assign(const TPersistent& source)
{
    // A source of this class or a descendant is copied property by property; other types go to the
    // base class.
    if (source.InheritsFrom<TReservatieMailConfig>()) {
        Typinfo::CopyProperties(*this, source);
        return;
    }
    TPersistent::Assign(source);
}
