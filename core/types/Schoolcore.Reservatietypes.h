#pragma once
// The reminder mails of the room-reservation system of a teacher website:
// who sends them, to whom and how.

#include "schoolcore_export.h"
#include "classes/Classes.h"

#include <QString>

// Where a staff member's reminder goes: all of their cloud accounts, the
// address on their staff card, or both.
enum class TSendReservatieMailsTo : quint8 { Office365, Psfiche, Both };

class SCHOOLCORE_EXPORT TReservatieMailConfig : public TPersistent
{
    QUMO_CLASS(TReservatieMailConfig)
public:
    TReservatieMailConfig();
    ~TReservatieMailConfig() override;

    void Assign(const TPersistent& source) override;

    // The cloud tenant whose mail service sends the mails.
    int AzureADID() const { return FAzureADID; }
    void SetAzureADID(int value) { FAzureADID = value; }
    const QString& FromAdres() const { return FFromAdres; }
    void SetFromAdres(const QString& value) { FFromAdres = value; }
    // Comma-separated addresses.
    const QString& SendToCC() const { return FSendToCC; }
    void SetSendToCC(const QString& value) { FSendToCC = value; }
    const QString& SendToBCC() const { return FSendToBCC; }
    void SetSendToBCC(const QString& value) { FSendToBCC = value; }
    bool SaveToSendItems() const { return FSaveToSendItems; }
    void SetSaveToSendItems(bool value) { FSaveToSendItems = value; }
    TSendReservatieMailsTo SendToAdresTypes() const { return FSendToAdresTypes; }
    void SetSendToAdresTypes(TSendReservatieMailsTo value) { FSendToAdresTypes = value; }
    bool MailActive() const { return FMailActive; }
    void SetMailActive(bool value) { FMailActive = value; }
    const QString& ReplyTo() const { return FReplyTo; }
    void SetReplyTo(const QString& value) { FReplyTo = value; }
    // The closing text of the mail.
    const QString& Afsluiter() const { return FAfsluiter; }
    void SetAfsluiter(const QString& value) { FAfsluiter = value; }

private:
    int FAzureADID = 0;
    QString FFromAdres;
    QString FSendToCC;
    QString FSendToBCC;
    bool FSaveToSendItems = false;
    TSendReservatieMailsTo FSendToAdresTypes = TSendReservatieMailsTo::Office365;
    bool FMailActive = false;
    QString FReplyTo;
    QString FAfsluiter;
};
