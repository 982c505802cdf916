/*
 * Sends text messages and mails to lists of recipients and keeps the registry of messengers that
 * can do so. The manager looks up a definition, has its factory build a messenger and gives that
 * the values read from the settings file. SendToAll then drives SendMessage for each recipient and
 * records the outcome on the recipient itself. SendMail and SendSMS read those outcomes back
 * afterwards and turn the first failure into a client error, so an error there does not mean that
 * nothing was sent.
 */
#include "messaging/Messengers.h"

#include "comn/Cliconf.h"
#include "comn/Qumoutils.h"
#include "net/Mailer.h"
#include "net/Secrets.h"
#include "rtl/Inifiles.h"

// --- TMessenger

TMessenger::TMessenger() = default;
TMessenger::~TMessenger() = default;

// Replaces the whole set: a setting missing from values is gone afterwards, and GetSetting then
// gives an empty string. Both sides lower the name, which makes "Host" and "HOST" one setting.
void TMessenger::SetSettings(const QMap<QString, QString>& values)
{
    FSettings.clear();
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        FSettings.insert(it.key().toLower(), it.value());
}

QString TMessenger::GetSetting(const QString& name) const
{
    return FSettings.value(name.toLower());
}

void TMessenger::StartSending()
{
    FSending = true;
}

void TMessenger::DoneSending()
{
    FSending = false;
}

// An exception from SendMessage becomes that recipient's status text and the loop goes on. The
// outer catch is for what escapes this, such as an exception not derived from std::exception; it
// ends the run before passing the error on.
int TMessenger::SendToAll(TRecipients& recipients, const QStringList& lines)
{
    int sent = 0;
    StartSending();
    try {
        for (int i = 0; i < recipients.Count(); ++i) {
            TRecipient& recipient = *recipients.GetRecipient(i);
            // Clears the text of an earlier run, which would otherwise stay beside a new status.
            recipient.SetStatusText(QString());
            // Starts as failed because a throwing SendMessage never assigns it.
            TMessageStatus status = msFailed;
            try {
                status = SendMessage(recipient, lines);
            } catch (const std::exception& e) {
                // One recipient's failure does not stop the others.
                recipient.SetStatusText(QString::fromUtf8(e.what()));
            }
            recipient.SetStatus(status);
            if (status == msSent)
                ++sent;
        }
    } catch (...) {
        DoneSending();
        throw;
    }
    DoneSending();
    return sent;
}

// --- TSMSMessenger

QString TSMSMessenger::FormatAddress(const QString& address, bool international, bool withPlus,
                                     const QString& defaultCountryCode)
{
    const QString text = address.trimmed();
    QString digits;
    for (const QChar c : text)
        if (c.isDigit())
            digits.append(c);
    if (digits.isEmpty())
        return QString();
    // Brings each notation to country code plus number first. With default "32", "0478/12.34.56",
    // "+32 478 123456" and "0032478123456" all become "32478123456". Digits without "+" or a
    // leading zero are taken to start with a country code already.
    QString full; // country code and number
    if (text.startsWith(QLatin1Char('+')))
        full = digits;
    else if (digits.startsWith(QLatin1String("00")))
        full = digits.mid(2);
    else if (digits.startsWith(QLatin1Char('0')))
        full = defaultCountryCode + digits.mid(1);
    else
        full = digits;
    if (international)
        return withPlus ? QLatin1Char('+') + full : full;
    // "32478123456" goes back to "0478123456"; a number of another country, such as "31612345678",
    // becomes "0031612345678".
    if (full.startsWith(defaultCountryCode))
        return QLatin1Char('0') + full.mid(defaultCountryCode.size());
    return QStringLiteral("00") + full;
}

// The line ends count towards maxLength: with 10, the lines "abcd" and "efgh" give "abcd", CR LF
// and "efgh", without the last CR LF.
QString TSMSMessenger::MessageText(const QStringList& lines, int maxLength)
{
    QString text;
    for (const QString& line : lines)
        text += line + QStringLiteral("\r\n");
    return text.left(maxLength);
}

// --- TMailMessenger

TMailMessenger::TMailMessenger() = default;
TMailMessenger::~TMailMessenger() = default;

void TMailMessenger::SetSMTPSettings(const TSMTPSettings& settings)
{
    FSMTP = std::make_unique<TSMTPSettings>(settings);
}

// Settings given through SetSMTPSettings win as a whole; the two sources are not mixed. A port
// that is not a number leaves the default of TSMTPSettings in place.
TSMTPSettings TMailMessenger::SMTP() const
{
    if (FSMTP)
        return *FSMTP;
    TSMTPSettings settings;
    settings.Host = GetSetting(QStringLiteral("Host"));
    bool ok = false;
    const int port = GetSetting(QStringLiteral("Port")).toInt(&ok);
    if (ok)
        settings.Port = port;
    settings.UserName = GetSetting(QStringLiteral("UserName"));
    settings.Password = GetSetting(QStringLiteral("Password"));
    settings.SenderAddress = GetSetting(QStringLiteral("From"));
    return settings;
}

TMessageStatus TMailMessenger::SendMessage(TRecipient& recipient, const QStringList& lines)
{
    const QString to = FinalAddress(recipient.GetAddress());
    // Skipped is not failed: SendToAll does not count this recipient, and SendMail raises no error
    // for it.
    if (to.isEmpty()) {
        recipient.SetStatusText(QStringLiteral("Geen e-mailadres"));
        return msSkipped;
    }
    const TSMTPSettings settings = SMTP();
    // Comes before the check on the mail server, so a replaced transport works without one. It is
    // not handed the attachments.
    if (Transport) {
        Transport(settings, to, FSubject, lines);
        return msSent;
    }
    if (!settings.IsConfigured()) {
        recipient.SetStatusText(QStringLiteral("Er is geen mailserver ingesteld"));
        return msFailed;
    }
    TMailMessage message;
    message.From = {settings.EffectiveSender(), settings.DisplayName};
    message.To.append({to, recipient.FullName()});
    message.Subject = FSubject;
    message.PlainBody = lines.join(QStringLiteral("\r\n"));
    message.Attachments = FAttachments;
    Mailer::SendMail(settings, message);
    return msSent;
}

// --- definitions and manager

QStringList TMessengerDefinition::SettingNames() const
{
    QStringList names;
    // "Host=Mail server" gives "Host"; a line without "=" is taken whole as the name.
    for (const QString& line : Settings)
        names << line.section(QLatin1Char('='), 0, 0).trimmed();
    return names;
}

void TMessengerManager::RegisterMessenger(TMessengerDefinition definition)
{
    for (TMessengerDefinition& existing : FDefinitions) {
        if (existing.Name.compare(definition.Name, Qt::CaseInsensitive) == 0) {
            // Replaced in its own position, since CreateDefaultMessenger picks the first
            // definition of a kind and the order therefore counts.
            existing = std::move(definition);
            return;
        }
    }
    FDefinitions.append(std::move(definition));
}

void TMessengerManager::RemoveMessenger(const QString& name)
{
    for (int i = 0; i < FDefinitions.size(); ++i) {
        if (FDefinitions.at(i).Name.compare(name, Qt::CaseInsensitive) == 0) {
            FDefinitions.removeAt(i);
            return;
        }
    }
}

// The pointer refers into FDefinitions: registering, removing or clearing definitions can leave it
// dangling, so use it at once.
const TMessengerDefinition* TMessengerManager::FindDefinition(const QString& name) const
{
    for (const TMessengerDefinition& definition : FDefinitions)
        if (definition.Name.compare(name, Qt::CaseInsensitive) == 0)
            return &definition;
    return nullptr;
}

QList<const TMessengerDefinition*> TMessengerManager::DefinitionsOfKind(TMessageKind kind) const
{
    QList<const TMessengerDefinition*> result;
    for (const TMessengerDefinition& definition : FDefinitions)
        if (definition.Kind == kind)
            result.append(&definition);
    return result;
}

std::unique_ptr<TMessenger> TMessengerManager::CreateMessenger(const QString& name,
                                                               const QMap<QString, QString>& values) const
{
    const TMessengerDefinition* definition = FindDefinition(name);
    // A definition registered without a factory is refused like an unknown name, because calling
    // an empty std::function would throw.
    if (definition == nullptr || !definition->Factory)
        Qumoutils::RaiseClientError(QStringLiteral("Onbekende berichtendienst \"%s\""), {name});
    std::unique_ptr<TMessenger> messenger = definition->Factory();
    messenger->SetSettings(values);
    return messenger;
}

std::unique_ptr<TMessenger> TMessengerManager::CreateDefaultMessenger(TMessageKind kind) const
{
    const QList<const TMessengerDefinition*> definitions = DefinitionsOfKind(kind);
    if (definitions.isEmpty())
        Qumoutils::RaiseClientError(kind == TMessageKind::mkSMS ? QStringLiteral("Er is geen SMS-dienst ingesteld.")
                                                                : QStringLiteral("Er is geen maildienst ingesteld."));
    const TMessengerDefinition* definition = definitions.first();
    QMap<QString, QString> settings;
    // Without a settings file the messenger is still created, with no values set.
    if (const auto ini = Cliconf::CreateIniFile(QString(), false))
        settings = LoadSettings(*ini, *definition);
    return CreateMessenger(definition->Name, settings);
}

// Loading and saving both ask this function, so they agree on which values are sealed. Changing
// the words changes how values already stored under a matching name are read.
bool TMessengerManager::IsSecretSetting(const QString& name)
{
    const QString n = name.toLower();
    return n.contains(QLatin1String("password")) || n.contains(QLatin1String("wachtwoord"))
           || n.contains(QLatin1String("pwd")) || n.contains(QLatin1String("key"))
           || n.contains(QLatin1String("secret")) || n.contains(QLatin1String("token"))
           || QString(n).remove(QLatin1Char('_')).contains(QLatin1String("apiid"));
}

static QString SettingsSection(const TMessengerDefinition& definition)
{
    return QStringLiteral("Messenger ") + definition.Name;
}

QMap<QString, QString> TMessengerManager::LoadSettings(TCustomIniFile& ini, const TMessengerDefinition& definition)
{
    QMap<QString, QString> values;
    const QString section = SettingsSection(definition);
    for (const QString& name : definition.SettingNames()) {
        values.insert(name, IsSecretSetting(name) ? Secrets::ReadIni(ini, section, name)
                                                  : ini.ReadString(section, name, QString()));
    }
    return values;
}

// Writes every setting the definition names. One missing from values is written empty, so pass the
// full set; names the definition lacks are ignored.
void TMessengerManager::SaveSettings(TCustomIniFile& ini, const TMessengerDefinition& definition,
                                     const QMap<QString, QString>& values)
{
    const QString section = SettingsSection(definition);
    for (const QString& name : definition.SettingNames()) {
        QString value;
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            if (it.key().compare(name, Qt::CaseInsensitive) == 0)
                value = it.value();
        if (IsSecretSetting(name))
            Secrets::WriteIni(ini, section, name, value);
        else
            ini.WriteString(section, name, value);
    }
}

namespace Messengers {

TMessengerManager& MessengerManager()
{
    static TMessengerManager manager;
    return manager;
}

} // namespace Messengers

void TMessengerManager::SendMail(const QStringList& to, const QStringList& lines, const TSMTPSettings& settings)
{
    SendMail(to, lines, {}, settings);
}

void TMessengerManager::SendMail(const QStringList& to, const QStringList& lines,
                                 const QList<TMailAttachment>& attachments, const TSMTPSettings& settings)
{
    // A messenger from the factory keeps its own server settings; the settings argument is then
    // unused.
    std::unique_ptr<TMailMessenger> messenger = MailMessengerFactory ? MailMessengerFactory() : nullptr;
    if (!messenger) {
        messenger = std::make_unique<TMailMessenger>();
        messenger->SetSMTPSettings(settings);
    }
    messenger->SetAttachments(attachments);
    QStringList body = lines;
    const QString subject = QStringLiteral("Subject: ");
    // The lines "Subject: Rapport", "" and "Beste" give subject "Rapport" and body "Beste". The
    // match is case-sensitive and includes the space; only one empty line is dropped.
    if (!body.isEmpty() && body.first().startsWith(subject)) {
        messenger->SetSubject(body.takeFirst().mid(subject.size()));
        if (!body.isEmpty() && body.first().isEmpty())
            body.removeFirst();
    }
    TRecipients recipients;
    recipients.AddFromList(to, -1, 1);
    messenger->SendToAll(recipients, body);
    // Checked after the whole run, so the other recipients may already have their mail when this
    // raises; repeating the call would mail them again.
    for (int i = 0; i < recipients.Count(); ++i)
        if (recipients.GetRecipient(i)->GetStatus() == msFailed)
            Qumoutils::RaiseClientError(recipients.GetRecipient(i)->GetStatusText());
}

int TMessengerManager::SendSMS(const QStringList& numbers, const QString& text)
{
    TRecipients recipients;
    recipients.AddFromList(numbers, -1, 1);
    // Returns before a messenger is created, so an empty list raises nothing even when no SMS
    // service is set up.
    if (recipients.Count() == 0)
        return 0;
    std::unique_ptr<TMessenger> messenger = CreateDefaultMessenger(TMessageKind::mkSMS);
    const int sent = messenger->SendToAll(recipients, {text});
    for (int i = 0; i < recipients.Count(); ++i)
        if (recipients.GetRecipient(i)->GetStatus() == msFailed)
            Qumoutils::RaiseClientError(recipients.GetRecipient(i)->GetStatusText());
    return sent;
}
