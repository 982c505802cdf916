/*
 * Sends a separate mail to each collected recipient with shared text and attachments, and keeps a
 * result per mail. A run begins with StartSending, which claims the FSending flag and empties the
 * previous run; recipients and attachments follow, then ShowExample if wanted, SendMail and
 * StopSending. ComposeFor builds the message for both the example and the real sending, so they
 * agree. The results outlive StopSending and can be reported until the next run starts.
 */
#include "Massmailer.h"

#include "comn/Qumoutils.h"

#include <QScopeGuard>

TQumoMassMailer::TQumoMassMailer() = default;

TQumoMassMailer::TQumoMassMailer(const TSMTPSettings& settings)
    : FSettings(settings)
{
}

TQumoMassMailer::~TQumoMassMailer() = default;

void TQumoMassMailer::SetSettings(const TSMTPSettings& settings)
{
    // SendMail reads the settings again for every recipient, so a change halfway would split one
    // run over two servers or senders.
    if (FSending.load())
        Qumoutils::RaiseClientError(QStringLiteral("De mailinstellingen kunnen niet wijzigen tijdens het versturen."));
    FSettings = settings;
}

QStringList TQumoMassMailer::DirectMailerTypes()
{
    return {QStringLiteral("SMTP (STARTTLS)"), QStringLiteral("SMTP over TLS")};
}

bool TQumoMassMailer::HasDirectMailer(const QString& text)
{
    return HasDirectMailer(text, QString());
}

// Looks just at whether a host is filled in; no connection is tried. When there is none, the
// message shows the text, the two supported kinds and, if given, the last line.
bool TQumoMassMailer::HasDirectMailer(const QString& text, const QString& lastLine)
{
    if (FSettings.IsConfigured())
        return true;
    if (OnShowMessage) {
        QStringList lines{text};
        lines << DirectMailerTypes();
        if (!lastLine.isEmpty())
            lines << lastLine;
        OnShowMessage(lines.join(QLatin1Char('\n')));
    }
    return false;
}

void TQumoMassMailer::StartSending()
{
    bool expected = false;
    // Test and set happen in one step, so of two callers at the same moment one gets the run and
    // the other is refused. A separate load and store could let both through.
    if (!FSending.compare_exchange_strong(expected, true))
        Qumoutils::RaiseClientError(QStringLiteral("Er worden al mails verstuurd."));
    FConfirmed = false;
    FFixedText = false;
    FFixedSubject.clear();
    FFixedBody.clear();
    FRecipients.clear();
    FSubject.clear();
    FBody.clear();
    FAttachments.clear();
    FResults.clear();
}

// Leaves FResults alone, so the outcome can still be shown after the run has ended.
void TQumoMassMailer::StopSending()
{
    FSending.store(false);
    FRecipients.clear();
    FAttachments.clear();
}

void TQumoMassMailer::Addrecipient(const QString& address, const QString& firstName, const QString& name,
                                   bool main)
{
    const QString a = address.trimmed();
    // A person without an address is skipped silently and so doesn't appear in the results either.
    // Duplicate addresses are kept and get a mail each.
    if (a.isEmpty())
        return;
    FRecipients.append(TRecipient{a, firstName.trimmed(), name.trimmed(), main});
}

void TQumoMassMailer::CreateAtt(const QString& reportName, const QString& format, bool embedFonts,
                                const QString& shortCode, const QString& fileName)
{
    Q_UNUSED(shortCode) // the old program used it to name its temporary file; we keep the print in memory
    if (!OnCreateAttachment)
        Qumoutils::RaiseClientError(QStringLiteral("Het rapport \"%1\" kan niet als bijlage afgedrukt worden.")
                                        .arg(reportName));
    const QByteArray data = OnCreateAttachment(reportName, format, embedFonts);
    // An empty print stops here, before a mail could go out with an empty attachment.
    if (data.isEmpty())
        Qumoutils::RaiseClientError(QStringLiteral("Het rapport \"%1\" gaf geen bijlage.").arg(reportName));
    // "pdf" and "PDF" both count. Other formats pass an empty type, which the mailer sends as
    // application/octet-stream.
    const bool pdf = format.compare(QLatin1String("PDF"), Qt::CaseInsensitive) == 0;
    AddAttachment(fileName, data, pdf ? QStringLiteral("application/pdf") : QString());
}

void TQumoMassMailer::AddAttachment(const QString& fileName, const QByteArray& data, const QString& contentType)
{
    FAttachments.append(TMailAttachment{fileName, contentType, data});
}

// Works from the stored fields alone and checks no address; that happens when the mail is really
// composed. Date and message id stay empty, so each mail gets its own at sending.
TMailMessage TQumoMassMailer::ComposeFor(const TRecipient& recipient) const
{
    TMailMessage m;
    m.From = TMailAddress{FSettings.EffectiveSender(), FSettings.DisplayName};
    QString shown = recipient.FirstName;
    // The blank comes in only between two filled names: "Jan" and "Peeters" give "Jan Peeters", a
    // missing first name gives "Peeters".
    if (!recipient.Name.isEmpty())
        shown += (shown.isEmpty() ? QString() : QStringLiteral(" ")) + recipient.Name;
    m.To << TMailAddress{recipient.Address, shown};
    // Added to every message, so these addresses receive one copy per recipient and not one per
    // run.
    for (const QString& bcc : Mailer::SplitAddressList(FSettings.Bcc))
        m.Bcc << TMailAddress{bcc, QString()};
    m.Subject = FFixedText ? FFixedSubject : FSubject;
    const QString body = (FFixedText ? FFixedBody : FBody).join(QLatin1Char('\n'));
    if (FHtml)
        m.HtmlBody = body;
    else
        m.PlainBody = body;
    m.Attachments = FAttachments;
    return m;
}

QString TQumoMassMailer::ExampleText(bool showAttachments) const
{
    QStringList lines;
    // Without recipients an empty one stands in, so the example can still show sender, subject and
    // text.
    const TRecipient first = FRecipients.isEmpty() ? TRecipient{} : FRecipients.first();
    const TMailMessage m = ComposeFor(first);
    lines << QStringLiteral("Van: %1").arg(m.From.Name.isEmpty() ? m.From.Address
                                                                 : m.From.Name + QStringLiteral(" <") + m.From.Address + QLatin1Char('>'));
    QStringList to;
    // Lists everybody in the run, although the actual mails carry one address each in To.
    for (const TRecipient& r : FRecipients)
        to << r.Address;
    lines << QStringLiteral("Aan: %1").arg(to.join(QStringLiteral("; ")));
    // AllRecipients puts To first and ComposeFor fills in exactly one To and no Cc, so dropping
    // one entry leaves the Bcc addresses.
    if (!m.Bcc.isEmpty())
        lines << QStringLiteral("Bcc: %1").arg(m.AllRecipients().mid(1).join(QStringLiteral("; ")));
    lines << QStringLiteral("Onderwerp: %1").arg(m.Subject);
    if (showAttachments)
        for (const TMailAttachment& a : m.Attachments)
            lines << QStringLiteral("Bijlage: %1 (%2 bytes)").arg(a.FileName).arg(a.Data.size());
    lines << QString();
    lines << (FHtml ? m.HtmlBody : m.PlainBody);
    return lines.join(QLatin1Char('\n'));
}

// The returned text is made before the question is asked, so it shows the mail as proposed,
// without the user's changes. Without a confirm handler the example counts as confirmed.
QString TQumoMassMailer::ShowExample(bool allowEdit, bool showAttachments)
{
    const QString text = ExampleText(showAttachments);
    if (!OnConfirmExample) {
        FConfirmed = true;
        return text;
    }
    // Starts from an earlier edit when there is one, so showing the example again doesn't lose it.
    QString subject = FFixedText ? FFixedSubject : FSubject;
    QStringList body = FFixedText ? FFixedBody : FBody;
    FConfirmed = OnConfirmExample(text, allowEdit, subject, body);
    if (FConfirmed && allowEdit && (subject != FSubject || body != FBody)) {
        // From here on ComposeFor and the results use the edited subject and body, until
        // StartSending clears them.
        FFixedText = true;
        FFixedSubject = subject;
        FFixedBody = body;
    }
    return text;
}

void TQumoMassMailer::SendMail()
{
    if (!FSending.load())
        Qumoutils::RaiseClientError(QStringLiteral("Het versturen van mails is niet gestart."));
    // Runs on every way out, so a second call doesn't mail the same people again. FSending stays
    // set; ending the run is up to StopSending.
    const auto clear = qScopeGuard([this] {
        FRecipients.clear();
        FAttachments.clear();
    });
    for (const TRecipient& r : std::as_const(FRecipients)) {
        // Filled in before the attempt, so a failed mail also has its address, name and subject in
        // the report.
        TMailResult result{r.Address, r.FirstName, r.Name, FFixedText ? FFixedSubject : FSubject, false, {}};
        try {
            // Composing and sending share the try inside the loop: an Exception for one recipient
            // is noted in their result and the next one still gets a mail.
            const TMailMessage m = ComposeFor(r);
            // A Transport that is set takes the place of the SMTP sending and gets the same
            // settings and message.
            if (Transport)
                Transport(FSettings, m);
            else
                Mailer::SendMail(FSettings, m);
            result.Sent = true;
        } catch (const Exception& e) {
            result.Error = e.Message();
        }
        FResults.append(result);
    }
}

int TQumoMassMailer::SentCount() const
{
    int n = 0;
    for (const TMailResult& r : FResults)
        n += r.Sent ? 1 : 0;
    return n;
}

QStringList TQumoMassMailer::ShowMailResult(const QString& title)
{
    QStringList lines;
    lines << title;
    for (const TMailResult& r : std::as_const(FResults)) {
        // The trim removes the loose blank when one of the two names is missing.
        const QString who = QStringList{r.Name, r.FirstName}.join(QLatin1Char(' ')).trimmed();
        // One call fills all four places at once, so a "%1" inside a subject or error text is left
        // as it is. The last column holds the subject of a sent mail or the reason of a failed
        // one.
        lines << QStringLiteral("%1\t%2\t%3\t%4")
                     .arg(r.Sent ? QStringLiteral("Verstuurd") : QStringLiteral("Niet verstuurd"), r.Address, who,
                          r.Sent ? r.Subject : r.Error);
    }
    // Counts attempts, not collected recipients: three results with one failure give "2 van de 3
    // mails verstuurd."
    lines << QStringLiteral("%1 van de %2 mails verstuurd.").arg(SentCount()).arg(FResults.size());
    if (OnShowResult)
        OnShowResult(title, lines);
    return lines;
}
