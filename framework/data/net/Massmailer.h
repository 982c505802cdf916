#pragma once
// The mass mailer that screens use to mail a document to many people, one
// mail per recipient:
//
//     if (MM.Sending() || !MM.HasDirectMailer(QStringLiteral("Mailen kan enkel via:")))
//         return;
//     MM.StartSending();
//     for (each row) {
//         MM.Addrecipient(email, voornaam, naam, true);
//         MM.SetSubject(...);  MM.Body() = {...};
//         MM.CreateAtt(QStringLiteral("Evaluatierapport"), QStringLiteral("PDF"), true,
//                      QStringLiteral("pdf"), QStringLiteral("Evaluatierapport.pdf"));
//         if (!MM.ExampleConfirmed()) MM.ShowExample(false, false);
//         if (!MM.ExampleConfirmed()) break;
//         MM.SendMail();
//     }
//     MM.StopSending();
//     MM.ShowMailResult(QStringLiteral("Evaluatierapporten"));
//
// The mailer has no screen of its own: what it would show goes to the hooks
// (OnShowMessage, OnConfirmExample, OnShowResult), which the client sets to
// its dialogs. A failure for one recipient is recorded in the result and the
// run goes on with the next.

#include "qumodata_export.h"
#include "net/Mailer.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>

class QUMODATA_EXPORT TQumoMassMailer
{
public:
    struct TRecipient
    {
        QString Address;
        QString FirstName;
        QString Name;
        bool Main = false; // the person the mail is about (the pupil), not a parent or copy
    };

    struct TMailResult
    {
        QString Address;
        QString FirstName;
        QString Name;
        QString Subject;
        bool Sent = false;
        QString Error; // why it was not sent
    };

    TQumoMassMailer();
    explicit TQumoMassMailer(const TSMTPSettings& settings);
    ~TQumoMassMailer();
    TQumoMassMailer(const TQumoMassMailer&) = delete;
    TQumoMassMailer& operator=(const TQumoMassMailer&) = delete;

    const TSMTPSettings& Settings() const { return FSettings; }
    void SetSettings(const TSMTPSettings& settings);

    // True when mails can be sent directly (a mail server is configured).
    // Otherwise shows `text` followed by the kinds of mailer this client
    // offers, and answers false.
    bool HasDirectMailer(const QString& text);
    // The same with a last line after the kinds of mailer (where to set
    // the mail server up).
    bool HasDirectMailer(const QString& text, const QString& lastLine);
    // The kinds of mailer that HasDirectMailer names.
    static QStringList DirectMailerTypes();

    // Starts a run: results, recipients, subject, body, attachments and the
    // confirmation of the example are cleared. Raises EClientError while a
    // run is going on.
    void StartSending();
    void StopSending();
    bool Sending() const { return FSending.load(); }

    // A recipient of the next mail; an address that is empty after trimming is ignored.
    void Addrecipient(const QString& address, const QString& firstName, const QString& name, bool main);
    const QList<TRecipient>& Recipients() const { return FRecipients; }

    QString Subject() const { return FSubject; }
    void SetSubject(const QString& subject) { FSubject = subject; }
    QStringList& Body() { return FBody; }
    const QStringList& Body() const { return FBody; }
    void SetBody(const QStringList& lines) { FBody = lines; }
    bool Html() const { return FHtml; }
    void SetHtml(bool html) { FHtml = html; }

    // Attaches a report of the screen printed in `format` under `fileName`;
    // the printing is done by OnCreateAttachment (the print manager sets it).
    // Raises EClientError when no one can print, or the print gave nothing.
    void CreateAtt(const QString& reportName, const QString& format, bool embedFonts,
                   const QString& shortCode, const QString& fileName);
    void AddAttachment(const QString& fileName, const QByteArray& data, const QString& contentType);
    const QList<TMailAttachment>& Attachments() const { return FAttachments; }

    // Shows the next mail as the recipient will read it, asking the user to
    // confirm it (with `allowEdit` the user may change subject and body; the
    // changed text then goes to every following mail of the run). Returns the
    // text shown. Without OnConfirmExample nobody can refuse, so the example
    // counts as confirmed.
    QString ShowExample(bool allowEdit, bool showAttachments);
    bool ExampleConfirmed() const { return FConfirmed; }
    // The readable text ShowExample shows, for the first recipient.
    QString ExampleText(bool showAttachments = true) const;

    // Sends the mail composed so far to each recipient separately and records
    // one result per recipient; then clears recipients and attachments.
    // Raises EClientError outside a run.
    void SendMail();
    // Composes (without sending) the mail for one recipient, as SendMail does.
    TMailMessage ComposeFor(const TRecipient& recipient) const;

    const QList<TMailResult>& Results() const { return FResults; }
    int SentCount() const;
    // The result lines under `title` (title, then one line per recipient and a
    // count), handed to OnShowResult and returned.
    QStringList ShowMailResult(const QString& title);

    std::function<void(const QString& text)> OnShowMessage;
    std::function<bool(const QString& example, bool allowEdit, QString& subject, QStringList& body)> OnConfirmExample;
    std::function<void(const QString& title, const QStringList& lines)> OnShowResult;
    std::function<QByteArray(const QString& reportName, const QString& format, bool embedFonts)> OnCreateAttachment;
    // Replaces the transport (tests, or a mailer that goes through another service).
    std::function<void(const TSMTPSettings& settings, const TMailMessage& message)> Transport;

private:
    TSMTPSettings FSettings;
    std::atomic<bool> FSending{false};
    bool FConfirmed = false;
    bool FHtml = false;
    QList<TRecipient> FRecipients;
    QString FSubject;
    QStringList FBody;
    bool FFixedText = false; // the user edited the example: the edited text stays
    QString FFixedSubject;
    QStringList FFixedBody;
    QList<TMailAttachment> FAttachments;
    QList<TMailResult> FResults;
};
