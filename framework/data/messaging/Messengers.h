#pragma once
// Messengers: how a message leaves the program for one recipient (a text
// message through an SMS gateway, an e-mail through the mail server).
//
// The messenger manager keeps one definition per messenger: its name, its
// type number, a description, the kind of message and the names of its
// settings as lines "name=description". The user fills the values in; they
// are kept in the settings file, those that are secrets (passwords, keys)
// sealed. A sending run creates the messenger, calls StartSending, then
// SendMessage per recipient, and DoneSending at the end.
//
//     MessengerManager().RegisterMessenger({QStringLiteral("SMSTools"), 1, ..., factory});
//     auto m = MessengerManager().CreateMessenger(QStringLiteral("SMSTools"), values);
//     m->SendToAll(recipients, lines);

#include "qumodata_export.h"
#include "messaging/Recipients.h"
#include "net/Mailer.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class TCustomIniFile;
struct TSMTPSettings;

// Messenger type numbers (their order is part of the stored definitions).
enum TMessengerType : int
{
    mtRingRing = 0,
    mtSMSTools = 1,
    mtSMS4less = 2,
    mtClickatell = 3,
    mtMail = 4
};

class QUMODATA_EXPORT TMessenger
{
public:
    TMessenger();
    virtual ~TMessenger();
    TMessenger(const TMessenger&) = delete;
    TMessenger& operator=(const TMessenger&) = delete;

    // Setting values by name; names compared without regard to case.
    void SetSettings(const QMap<QString, QString>& values);
    QString GetSetting(const QString& name) const;

    virtual void StartSending();
    virtual void DoneSending();
    // Sends the message to one recipient; a failure also sets the
    // recipient's status text.
    virtual TMessageStatus SendMessage(TRecipient& recipient, const QStringList& lines) = 0;
    // The recipient's address as the messenger sends to it.
    virtual QString FinalAddress(const QString& address) { return address.trimmed(); }

    bool Sending() const { return FSending; }
    // StartSending, SendMessage per recipient (its status set), DoneSending
    // (also after an error). Returns the number sent.
    int SendToAll(TRecipients& recipients, const QStringList& lines);

private:
    QMap<QString, QString> FSettings; // keys lower case
    bool FSending = false;
};

class QUMODATA_EXPORT TSMSMessenger : public TMessenger
{
public:
    // A telephone number in the form a gateway wants. international: the
    // country code and the number, digits only ("32478123456"); otherwise
    // the national form ("0478123456", or "00" and the digits for another
    // country). withPlus puts "+" before an international number. Spaces,
    // dots, slashes, dashes and brackets are dropped; a number without
    // country code gets the default country code. Empty when the address
    // holds no digits.
    static QString FormatAddress(const QString& address, bool international, bool withPlus,
                                 const QString& defaultCountryCode = QStringLiteral("32"));
    // The message text of the lines: each line followed by CR LF, cut to
    // maxLength characters.
    static QString MessageText(const QStringList& lines, int maxLength = 153);
};

class QUMODATA_EXPORT TMailMessenger : public TMessenger
{
public:
    TMailMessenger();
    ~TMailMessenger() override;

    // The mail server; the settings "Host", "Port", "UserName", "Password",
    // "From" fill it when none is given.
    void SetSMTPSettings(const TSMTPSettings& settings);
    const QString& GetSubject() const { return FSubject; }
    void SetSubject(const QString& value) { FSubject = value; }
    // The files every mail of the messenger carries.
    const QList<TMailAttachment>& Attachments() const { return FAttachments; }
    void SetAttachments(const QList<TMailAttachment>& attachments) { FAttachments = attachments; }

    TMessageStatus SendMessage(TRecipient& recipient, const QStringList& lines) override;

    // How the mail leaves; the mailer by default (tests replace it).
    std::function<void(const TSMTPSettings& settings, const QString& to, const QString& subject,
                       const QStringList& body)> Transport;

private:
    TSMTPSettings SMTP() const;

    std::unique_ptr<TSMTPSettings> FSMTP;
    QString FSubject;
    QList<TMailAttachment> FAttachments;
};

struct QUMODATA_EXPORT TMessengerDefinition
{
    QString Name;
    int Type = 0;
    QString Description;
    TMessageKind Kind = TMessageKind::mkSMS;
    QStringList Settings; // "name=description"
    std::function<std::unique_ptr<TMessenger>()> Factory;

    QStringList SettingNames() const;
};

class TMailMessenger;

class QUMODATA_EXPORT TMessengerManager
{
public:
    // A definition of the same name (without regard to case) is replaced.
    void RegisterMessenger(TMessengerDefinition definition);
    void RemoveMessenger(const QString& name);
    const TMessengerDefinition* FindDefinition(const QString& name) const;
    const QList<TMessengerDefinition>& Definitions() const { return FDefinitions; }
    QList<const TMessengerDefinition*> DefinitionsOfKind(TMessageKind kind) const;
    void Clear() { FDefinitions.clear(); }

    // A new messenger of the definition with the setting values; raises a
    // client error for an unknown name.
    std::unique_ptr<TMessenger> CreateMessenger(const QString& name, const QMap<QString, QString>& values) const;
    // The messenger the program sends messages of the kind through: the
    // first registered definition of that kind (the session registers the
    // school's gateways), with its setting values from the settings file.
    // Raises "Er is geen SMS-dienst ingesteld." (or the mail service's
    // text) when there is none.
    std::unique_ptr<TMessenger> CreateDefaultMessenger(TMessageKind kind) const;

    // The setting values of a definition in the settings file (section
    // "Messenger <name>"); settings whose name says it holds a secret
    // (password, key, secret, token) are sealed.
    static QMap<QString, QString> LoadSettings(TCustomIniFile& ini, const TMessengerDefinition& definition);
    static void SaveSettings(TCustomIniFile& ini, const TMessengerDefinition& definition,
                             const QMap<QString, QString>& values);
    static bool IsSecretSetting(const QString& name);

    // One mail of the lines to every address: a first line "Subject: ..."
    // is the subject (with the empty line after it left out), the rest the
    // text. It goes through the mail messenger of MailMessengerFactory, or
    // one on the mail server given. Raises a client error with the status
    // of the first address that could not be sent to.
    void SendMail(const QStringList& to, const QStringList& lines, const TSMTPSettings& settings);
    // The same with files attached to the mail.
    void SendMail(const QStringList& to, const QStringList& lines, const QList<TMailAttachment>& attachments,
                  const TSMTPSettings& settings);
    // Makes the mail messenger SendMail uses (a test records with its
    // Transport); empty: a messenger on the settings given.
    std::function<std::unique_ptr<TMailMessenger>()> MailMessengerFactory;

    // One text message to each number, as given, through the default SMS
    // messenger; returns the number sent. The caller keeps the text within
    // what one message holds. Every number is tried; then a client error
    // gives the status of the first one that could not be sent to.
    int SendSMS(const QStringList& numbers, const QString& text);

private:
    QList<TMessengerDefinition> FDefinitions;
};

namespace Messengers {
QUMODATA_EXPORT TMessengerManager& MessengerManager();
} // namespace Messengers

inline TMessengerManager& MessengerManager() { return Messengers::MessengerManager(); }
