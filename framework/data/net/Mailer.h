#pragma once
// Outgoing mail: messages composed as MIME here and sent over SMTP.
//
//     TSMTPSettings smtp;                     // or LoadSMTPConfig from the settings file
//     smtp.Host = "smtp.school.be";  smtp.UserName = ...;  smtp.Password = ...;
//     TMailMessage mail;
//     mail.From = {smtp.SenderAddress, smtp.DisplayName};
//     mail.To << TMailAddress{"ouder@voorbeeld.be", "Jan Peeters"};
//     mail.Subject = "Evaluatierapport";  mail.PlainBody = "Beste,\n...";
//     mail.Attachments << TMailAttachment{"Rapport.pdf", "application/pdf", pdfBytes};
//     Mailer::SendMail(smtp, mail);          // throws EMailError
//
// The connection is always encrypted: STARTTLS on the submission port, or TLS
// from the first byte (smtps). The server's certificate and name are checked
// against the system's trusted certificates, or only against CAFile when it
// is given; there is no way to switch the check off.

#include "qumodata_export.h"
#include "net/Restclient.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

class TCustomIniFile;

// Sending a mail failed; the message starts with "Fout bij versturen mail: ".
class QUMODATA_EXPORT EMailError : public ENetError
{
public:
    using ENetError::ENetError;
    ~EMailError() override;
};

enum class TMailSecurity {
    StartTls,    // plain connect, then STARTTLS, refused when the server does not offer it
    ImplicitTls, // TLS from the first byte (smtps, usually port 465)
};

struct QUMODATA_EXPORT TSMTPSettings
{
    QString Host;
    int Port = 587;
    TMailSecurity Security = TMailSecurity::StartTls;
    QString UserName;       // empty: no authentication
    QString Password;
    QString SenderAddress;  // the envelope and From address; UserName when empty
    QString DisplayName;
    QString Bcc;            // addresses that get every mail in BCC, comma or semicolon separated
    QString CAFile;         // PEM file of the only CAs trusted; empty: the system's
    int TimeoutMs = 60000;

    // A server is configured once it has a host.
    bool IsConfigured() const { return !Host.trimmed().isEmpty(); }
    QString EffectiveSender() const { return SenderAddress.isEmpty() ? UserName : SenderAddress; }
};

struct TMailAddress
{
    QString Address;
    QString Name;
};

struct TMailAttachment
{
    QString FileName;
    QString ContentType; // e.g. "application/pdf"; empty: application/octet-stream
    QByteArray Data;
};

struct QUMODATA_EXPORT TMailMessage
{
    TMailAddress From;
    QList<TMailAddress> To;
    QList<TMailAddress> Cc;
    QList<TMailAddress> Bcc;    // envelope only, never in the headers
    TMailAddress ReplyTo;       // left out when its address is empty
    QString Subject;
    QString PlainBody;          // lines end in "\n" or "\r\n"; sent with CR LF
    QString HtmlBody;           // both bodies: multipart/alternative
    QList<TMailAttachment> Attachments;
    QDateTime Date;             // invalid: the moment of composing
    QString MessageId;          // without <>; empty: made up from the sender's domain

    // Every envelope recipient: To, Cc and Bcc, addresses only.
    QStringList AllRecipients() const;
};

namespace Mailer {

// A header value as RFC 2047 encoded-words (UTF-8, base64) when it holds
// anything but printable ASCII, folded so no line passes 76 characters; the
// text unchanged otherwise. Line breaks in the value become blanks, so a value
// can never add a header of its own. `firstLineUsed` is what the header's
// name already takes of the first line ("Subject: " is 9).
QUMODATA_EXPORT QByteArray EncodeHeaderText(const QString& text, int firstLineUsed = 0);
// "Name <address>" with the name quoted or encoded as needed; the bare address
// without a name. Raises EMailError for an address that is not one
// (no "@", blanks, line breaks, angle brackets).
QUMODATA_EXPORT QByteArray FormatAddress(const TMailAddress& address);
// The addresses of a text such as "a@x.be; b@y.be, c@z.be", trimmed, empty entries left out.
QUMODATA_EXPORT QStringList SplitAddressList(const QString& text);
// The whole message as sent: headers, MIME parts, CR LF line ends.
QUMODATA_EXPORT QByteArray ComposeMessage(const TMailMessage& message);

// Sends one message to all its recipients. Raises EMailError ("Fout bij
// versturen mail: " and the reason) when the server cannot be reached, TLS
// or authentication fails, or the server refuses the sender or a recipient.
QUMODATA_EXPORT void SendMail(const TSMTPSettings& settings, const TMailMessage& message);

// The mail-server settings in a section of a settings file: keys
// "smtpserver", "smtpusername", "smtpPassword", "smtptls" (the port, 587 when
// missing), "smtpdisplayname", "smtpbcc", "smtpsecurity" ("starttls" or
// "tls") and "smtpcafile" (the only CAs trusted, for a server whose
// certificate a private authority signed). The password is kept encrypted through Secrets under the given
// key (see LoadPassword). A missing section leaves `settings` unchanged;
// without "smtpsecurity" port 465 means TLS from the start, any other port STARTTLS.
QUMODATA_EXPORT void LoadSMTPConfig(TCustomIniFile& ini, const QString& section,
                                         const QString& passwordKey, TSMTPSettings& settings);
QUMODATA_EXPORT void SaveSMTPConfig(TCustomIniFile& ini, const QString& section,
                                         const QString& passwordKey, const TSMTPSettings& settings);

// One password kept in a settings file, sealed through Secrets together with
// `passwordKey`. Loading gives "" when the value is missing, cannot be opened
// (an old scrambled value, another user's key) or was saved with another
// password key; the user then types it again. Saving "" removes the secret.
QUMODATA_EXPORT QString LoadPassword(TCustomIniFile& ini, const QString& section, const QString& ident,
                                          const QString& passwordKey);
QUMODATA_EXPORT void SavePassword(TCustomIniFile& ini, const QString& section, const QString& ident,
                                       const QString& passwordKey, const QString& password);

} // namespace Mailer
