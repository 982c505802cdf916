// Mail: MIME composition, SMTP over STARTTLS and implicit TLS against an
// aiosmtpd peer on loopback, and the mass mailer. The peer parses every mail
// it receives with Python's strict mail parser, so the checks below read the
// message as another mail program would.

#include "Netpeers.h"

#include "comn/Qumoutils.h"
#include "net/Mailer.h"
#include "net/Massmailer.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <optional>

namespace {

// The peer is started with this name and password and Settings() hands the same pair to the
// mailer, so the login succeeds unless a test changes one side. The name doubles as the sender
// address.
const QString cUser = QStringLiteral("secretariaat@school.test");
const QString cPassword = QStringLiteral("Zeer-Geheim-7731");

// Takes the space away together with the line break. That suits adjacent encoded words, because
// white space between two of them does not belong to the text.
QString Unfold(const QByteArray& header)
{
    return QString::fromLatin1(header).remove(QStringLiteral("\r\n "));
}

// The text of one RFC 2047 header value, decoded (UTF-8, base64 words only).
QString DecodeWords(const QByteArray& value)
{
    // Group 1 captures just the base64 between the markers, and an empty word also matches.
    static const QRegularExpression word(QStringLiteral("=\\?UTF-8\\?B\\?([A-Za-z0-9+/=]*)\\?="));
    QByteArray bytes;
    QString rest = Unfold(value);
    // A value without any encoded word comes back unfolded but otherwise as it is, so plain and
    // encoded headers can be compared through the same call.
    if (!rest.contains(QLatin1String("=?")))
        return rest;
    auto it = word.globalMatch(rest);
    // The bytes of all words are joined before the UTF-8 conversion, so a character split over two
    // words would still come out right here. The compose test therefore also decodes every word by
    // itself.
    while (it.hasNext())
        bytes += QByteArray::fromBase64(it.next().captured(1).toLatin1());
    return QString::fromUtf8(bytes);
}

// Runs one SMTP peer in a temporary directory for as long as the object lives. A failed start is
// kept in FError and not thrown, so a test must check Ok() before it uses Settings(), Peer() or
// NextMail(), which all dereference FPeer. Members are destroyed in reverse order, so the peer
// process goes before the directory that holds its certificate and mails.
class MailPeer
{
public:
    // Filling altNames gives the peer a certificate for other hosts than the loopback, which a
    // test uses to provoke a name mismatch. withAuth decides only what the peer is told:
    // Settings() fills in the user name and password either way.
    explicit MailPeer(TMailSecurity security, bool withAuth = true, const QStringList& altNames = {})
    {
        QString error;
        const bool made = altNames.isEmpty() ? TestCertificate::Make(FDir.path(), QStringLiteral("smtp"), FCert, &error)
                                             : TestCertificate::Make(FDir.path(), QStringLiteral("smtp"), FCert, &error,
                                                                     altNames);
        // Returning here leaves FPeer empty, and the error text is what makes Ok() false.
        if (!made) {
            FError = error;
            return;
        }
        // The peer gets this directory as its --outdir, so it is made before the process starts.
        QDir(FDir.path()).mkdir(QStringLiteral("out"));
        QStringList args{QStringLiteral("--outdir"), OutDir(), QStringLiteral("--cert"), FCert.CertFile,
                         QStringLiteral("--key"), FCert.KeyFile, QStringLiteral("--mode"),
                         security == TMailSecurity::StartTls ? QStringLiteral("starttls") : QStringLiteral("tls")};
        if (withAuth)
            args << QStringLiteral("--user") << cUser << QStringLiteral("--password") << cPassword;
        // The process can only be built now, because its arguments depend on the certificate made
        // above. That is why the member is optional.
        FPeer.emplace(PeerScript(QStringLiteral("smtp_peer.py")), args);
        if (!FPeer->Started())
            FError = FPeer->Error();
        FSecurity = security;
    }

    bool Ok() const { return FError.isEmpty(); }
    QString Error() const { return FError; }
    QString OutDir() const { return FDir.path() + QStringLiteral("/out"); }
    PeerProcess& Peer() { return *FPeer; }

    // Settings that work with this peer as they stand. Tests take the copy and spoil a single
    // field to provoke one particular failure.
    TSMTPSettings Settings() const
    {
        TSMTPSettings s;
        s.Host = QStringLiteral("127.0.0.1");
        // The port is asked from the running peer, so no fixed port number is needed here.
        s.Port = FPeer->Port();
        s.Security = FSecurity;
        s.UserName = cUser;
        s.Password = cPassword;
        s.SenderAddress = QStringLiteral("secretariaat@school.test");
        s.DisplayName = QStringLiteral("Secretariaat Sint-Jozef");
        // The peer's own certificate serves as the trust anchor. Clearing this field is how a test
        // gets a certificate that is not trusted.
        s.CAFile = FCert.CertFile;
        s.TimeoutMs = 8000;
        return s;
    }

    // The next mail the peer received: its parsed summary, raw bytes and envelope.
    bool NextMail(QJsonObject& summary, QByteArray& raw, QStringList& envelope)
    {
        // Waits up to 8 seconds for the peer to report a mail; an empty line means that none came.
        // Successive calls walk through the mails in the order of those reports.
        const QByteArray line = FPeer->WaitForLine("RECEIVED", 8000);
        if (line.isEmpty())
            return false;
        // Skips the 8 letters of RECEIVED and the blank after them. A line "RECEIVED 3" would
        // leave "3", and the three files are then out/3.json, out/3.eml and out/3.env.
        const QString base = OutDir() + QLatin1Char('/') + QString::fromLatin1(line.mid(9).trimmed());
        QFile json(base + QStringLiteral(".json")), eml(base + QStringLiteral(".eml")),
            env(base + QStringLiteral(".env"));
        // All three files must open before an output argument is touched, so on false the caller's
        // variables keep their old values.
        if (!json.open(QIODevice::ReadOnly) || !eml.open(QIODevice::ReadOnly) || !env.open(QIODevice::ReadOnly))
            return false;
        summary = QJsonDocument::fromJson(json.readAll()).object();
        raw = eml.readAll();
        // The envelope has one entry per line: the sender, the recipients and, after a login, a
        // line with AUTH and the user name. Empty parts are skipped so that a newline at the end
        // adds no entry.
        envelope = QString::fromUtf8(env.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        return true;
    }

private:
    QTemporaryDir FDir;
    TestCertificate FCert;
    std::optional<PeerProcess> FPeer;
    TMailSecurity FSecurity = TMailSecurity::StartTls;
    QString FError;
};

// Mail travels with CRLF while the expected bodies are written with a bare LF, so the carriage
// returns go before the comparison.
QString NoCr(QString s)
{
    return s.remove(QLatin1Char('\r'));
}

// Attachment content that survives only if it is encoded for transport: every byte value from 0 to
// 255, then the sequence of a lone dot on a line that ends the data in SMTP, then a run of 5000
// characters without a line break. Together that is 256 + 5 + 5000 = 5261 bytes.
QByteArray AllBytes()
{
    QByteArray b;
    for (int i = 0; i < 256; ++i)
        b += char(i);
    return b + "\r\n.\r\n" + QByteArray(5000, 'x');
}

// One message that gathers the hard cases: names outside ASCII, a name with a comma, a subject too
// long for one encoded word, both a plain and an HTML body, and binary data. The compose test and
// the STARTTLS test share it, so a change here affects the expectations of both.
TMailMessage RichMessage()
{
    TMailMessage m;
    m.From = {QStringLiteral("secretariaat@school.test"), QStringLiteral("Secretariaat Sint-Jozef")};
    m.To << TMailAddress{QStringLiteral("ouder@voorbeeld.test"), QStringLiteral("Jürgen Van den Broeck-Ødegård")};
    m.Cc << TMailAddress{QStringLiteral("klastitularis@school.test"), QStringLiteral("Peeters, An")};
    // This address may appear in the envelope only. One test looks for it in the composed bytes,
    // another in the list of recipients the peer saw.
    m.Bcc << TMailAddress{QStringLiteral("archief@school.test"), QString()};
    m.Subject = QStringLiteral("Évaluatierapport 1ste trimester – Zoë Ğülşen 😀 met een onderwerp dat lang genoeg "
                               "is om over meerdere gecodeerde woorden verdeeld te worden");
    // The line that starts with a dot checks the dot doubling of SMTP: without it the receiver
    // would strip that dot.
    m.PlainBody = QStringLiteral("Beste,\n\n.een regel die met een punt begint\nGroeten – ë\n");
    m.HtmlBody = QStringLiteral("<p>Beste,</p><p>Groeten – ë</p>");
    m.Attachments << TMailAttachment{QStringLiteral("Evaluatierapport Zoë.pdf"), QStringLiteral("application/pdf"),
                                     AllBytes()};
    // The type is left empty on purpose: the receiving side is expected to see
    // application/octet-stream.
    m.Attachments << TMailAttachment{QStringLiteral("leeg.txt"), QString(), QByteArray("a")};
    return m;
}

} // namespace

// --- composition without a peer

TEST(MailerCompose, HeaderTextIsPlainForAsciiAndEncodedWordsOtherwise)
{
    struct Case
    {
        QString text;
        bool encoded;
    };
    // The 200 times ë make 400 bytes of UTF-8. A word of 75 characters spends 12 on its markers,
    // which leaves room for 60 base64 characters, or 45 bytes. That holds 22 of these two-byte
    // letters, so at least 10 words are needed. The mixed row puts two-byte and three-byte
    // characters together, so that word limits fall at varying places.
    const Case cases[] = {
        {QStringLiteral("Rapport 1ste trimester"), false},
        {QStringLiteral("Évaluatie"), true},
        {QStringLiteral("😀 emoji op de grens 😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀"), true},
        {QString(200, QChar(0x00EB)), true},                                 // many words needed
        {QStringLiteral("ééééééééééééééééééééééé€€€€€€€€€€€€€€€€€€€€€"), true}, // mixed widths
    };
    for (const Case& c : cases) {
        const QByteArray out = Mailer::EncodeHeaderText(c.text);
        EXPECT_EQ(out.startsWith("=?UTF-8?B?"), c.encoded) << out.constData();
        // RFC 2047 allows an encoded word 75 characters at most. Trimming removes the carriage
        // return and the folding blank, which do not count as part of the word.
        for (const QByteArray& line : out.split('\n'))
            EXPECT_LE(line.trimmed().size(), 75) << out.constData();
        // Each word decodes on its own: no character is split over two words.
        for (const QByteArray& w : out.split('\n')) {
            if (!c.encoded)
                break;
            // Cuts off the 10 characters of =?UTF-8?B? in front and the 2 of ?= at the end.
            const QByteArray b64 = w.trimmed().mid(10).chopped(2);
            const QByteArray bytes = QByteArray::fromBase64(b64);
            // Bytes that are not whole UTF-8 characters do not survive the round trip. The letter
            // ë is C3 AB; a word that ended after C3 would decode to the replacement character and
            // come back as EF BF BD.
            EXPECT_EQ(QString::fromUtf8(bytes).toUtf8(), bytes) << w.constData();
        }
        EXPECT_EQ(DecodeWords(out), c.text);
    }
}

// Puts line breaks into a display name and a subject, the two free texts that end up in headers.
// The injected text may remain inside a value, but it must not begin a line.
TEST(MailerCompose, LineBreaksInHeaderValuesCannotAddHeaders)
{
    TMailMessage m;
    m.From = {QStringLiteral("a@school.test"), QStringLiteral("Naam\r\nBcc: kaper@elders.test")};
    m.To << TMailAddress{QStringLiteral("b@school.test"), QString()};
    m.Subject = QStringLiteral("Onderwerp\r\nBcc: kaper@elders.test\nX-Extra: 1");
    const QByteArray raw = Mailer::ComposeMessage(m);
    // Only the part before the first blank line is header; the body could rightly contain such
    // lines.
    const QByteArray head = raw.left(raw.indexOf("\r\n\r\n"));
    // Splitting at LF alone also catches a break that was written without a carriage return.
    for (const QByteArray& line : head.split('\n'))
        EXPECT_FALSE(line.startsWith("Bcc:") || line.startsWith("X-Extra:")) << line.constData();
}

TEST(MailerCompose, AddressesAreQuotedEncodedOrRefused)
{
    struct Case
    {
        TMailAddress in;
        QByteArray out; // empty: refused
    };
    // Surrounding blanks are trimmed, and a comma or quote in a name forces a quoted string with
    // the inner quotes escaped. Zoë is 5A 6F C3 AB in UTF-8, which gives Wm/Dqw== in base64.
    // Refused are an address without @, without a part before it, with a blank or line break
    // inside, or with nothing in it.
    const Case cases[] = {
        {{QStringLiteral("jan@school.test"), QString()}, "jan@school.test"},
        {{QStringLiteral(" jan@school.test "), QStringLiteral("Jan Peeters")}, "Jan Peeters <jan@school.test>"},
        {{QStringLiteral("jan@school.test"), QStringLiteral("Peeters, Jan")}, "\"Peeters, Jan\" <jan@school.test>"},
        {{QStringLiteral("jan@school.test"), QStringLiteral("Jan \"de Smid\"")},
         "\"Jan \\\"de Smid\\\"\" <jan@school.test>"},
        {{QStringLiteral("jan@school.test"), QStringLiteral("Zoë")}, "=?UTF-8?B?Wm/Dqw==?= <jan@school.test>"},
        {{QStringLiteral("geen-apenstaart"), QString()}, {}},
        {{QStringLiteral("jan @school.test"), QString()}, {}},
        {{QStringLiteral("jan@school.test>\r\nRCPT TO:<x@y.z"), QString()}, {}},
        {{QStringLiteral("@school.test"), QString()}, {}},
        {{QString(), QString()}, {}},
    };
    for (const Case& c : cases) {
        if (c.out.isEmpty()) {
            EXPECT_THROW(Mailer::FormatAddress(c.in), EMailError) << c.in.Address.toStdString();
        } else {
            EXPECT_EQ(Mailer::FormatAddress(c.in), c.out);
        }
    }
    // Both the comma and the semicolon separate addresses; blanks around them and empty entries
    // disappear, so ",," and the final ";" add nothing.
    EXPECT_EQ(Mailer::SplitAddressList(QStringLiteral(" a@x.test; b@y.test,,c@z.test ;")),
              (QStringList{QStringLiteral("a@x.test"), QStringLiteral("b@y.test"), QStringLiteral("c@z.test")}));
}

TEST(MailerCompose, MessageUsesCrLfShortLinesAndNoBccHeader)
{
    const QByteArray raw = Mailer::ComposeMessage(RichMessage());
    // SMTP lines end in CRLF, so each LF needs a CR right before it. ASSERT stops at the first
    // bare one instead of reporting every line.
    for (qsizetype i = 0; i < raw.size(); ++i) {
        if (raw[i] == '\n') {
            ASSERT_TRUE(i > 0 && raw[i - 1] == '\r') << "bare LF at " << i;
        }
    }
    // Splitting at LF leaves the CR on the line, so a limit of 78 allows 77 visible characters
    // here.
    for (const QByteArray& line : raw.split('\n'))
        EXPECT_LE(line.size(), 78) << line.constData();
    EXPECT_FALSE(raw.contains("archief@school.test"));
    EXPECT_TRUE(raw.contains("\r\nMIME-Version: 1.0\r\n"));
    EXPECT_TRUE(raw.contains("multipart/mixed"));
    EXPECT_TRUE(raw.contains("multipart/alternative"));

    // A sender alone is not enough: composing a message without any recipient must throw.
    TMailMessage none;
    none.From = {QStringLiteral("a@school.test"), QString()};
    EXPECT_THROW(Mailer::ComposeMessage(none), EMailError);
}

// --- sending to the peer

TEST(MailerSend, StartTlsWithAuthDeliversEveryPartIntact)
{
    MailPeer peer(TMailSecurity::StartTls);
    ASSERT_TRUE(peer.Ok()) << peer.Error().toStdString();
    const TMailMessage m = RichMessage();
    Mailer::SendMail(peer.Settings(), m);

    QJsonObject mail;
    QByteArray raw;
    QStringList envelope;
    ASSERT_TRUE(peer.NextMail(mail, raw, envelope)) << peer.Peer().StandardError().constData();
    // The parser lists whatever it finds wrong with the structure, so an empty list is the overall
    // check on the MIME layout. The whole summary is printed when it fails.
    EXPECT_EQ(mail[QStringLiteral("defects")].toArray().size(), 0) << QJsonDocument(mail).toJson().constData();
    EXPECT_EQ(mail[QStringLiteral("subject")].toString(), m.Subject);
    EXPECT_EQ(mail[QStringLiteral("from")].toString(),
              QStringLiteral("Secretariaat Sint-Jozef <secretariaat@school.test>"));
    EXPECT_EQ(mail[QStringLiteral("to")].toString(),
              QStringLiteral("Jürgen Van den Broeck-Ødegård <ouder@voorbeeld.test>"));
    EXPECT_EQ(mail[QStringLiteral("cc")].toString(), QStringLiteral("\"Peeters, An\" <klastitularis@school.test>"));
    // A missing key and an empty value both read as an empty string here, so either form of an
    // absent Bcc header passes.
    EXPECT_EQ(mail[QStringLiteral("bcc")].toString(), QString());
    EXPECT_TRUE(mail[QStringLiteral("date_ok")].toBool());
    // The identifier has to end in the domain of the sender address, not in the name of the local
    // machine.
    EXPECT_TRUE(mail[QStringLiteral("message_id")].toString().endsWith(QStringLiteral("@school.test>")));
    EXPECT_EQ(NoCr(mail[QStringLiteral("plain")].toString()), m.PlainBody);
    // Trimming tolerates a line break that the transport adds after the HTML part.
    EXPECT_EQ(NoCr(mail[QStringLiteral("html")].toString()).trimmed(), m.HtmlBody);

    const QJsonArray atts = mail[QStringLiteral("attachments")].toArray();
    ASSERT_EQ(atts.size(), 2);
    EXPECT_EQ(atts[0][QStringLiteral("filename")].toString(), QStringLiteral("Evaluatierapport Zoë.pdf"));
    EXPECT_EQ(atts[0][QStringLiteral("type")].toString(), QStringLiteral("application/pdf"));
    EXPECT_EQ(QByteArray::fromBase64(atts[0][QStringLiteral("data")].toString().toLatin1()), AllBytes());
    EXPECT_EQ(atts[1][QStringLiteral("type")].toString(), QStringLiteral("application/octet-stream"));

    // Order matters in this comparison: the sender, then To, Cc and Bcc as separate recipients,
    // then the login. Here the Bcc address has to show up, although no header names it.
    EXPECT_EQ(envelope, (QStringList{QStringLiteral("secretariaat@school.test"), QStringLiteral("ouder@voorbeeld.test"),
                                     QStringLiteral("klastitularis@school.test"), QStringLiteral("archief@school.test"),
                                     QStringLiteral("AUTH ") + cUser}));
}

TEST(MailerSend, ImplicitTlsDeliversPlainTextMail)
{
    MailPeer peer(TMailSecurity::ImplicitTls);
    ASSERT_TRUE(peer.Ok()) << peer.Error().toStdString();
    TMailMessage m;
    m.From = {QStringLiteral("secretariaat@school.test"), QString()};
    m.To << TMailAddress{QStringLiteral("leerling@school.test"), QStringLiteral("Zoë")};
    m.Subject = QStringLiteral("Test");
    m.PlainBody = QStringLiteral("Testmail\r\ntweede regel");
    Mailer::SendMail(peer.Settings(), m);

    QJsonObject mail;
    QByteArray raw;
    QStringList envelope;
    ASSERT_TRUE(peer.NextMail(mail, raw, envelope));
    // With neither HTML nor attachments the message has to be a single text part, without a
    // multipart wrapper.
    EXPECT_EQ(mail[QStringLiteral("content_type")].toString(), QStringLiteral("text/plain"));
    EXPECT_EQ(NoCr(mail[QStringLiteral("plain")].toString()), QStringLiteral("Testmail\ntweede regel"));
    EXPECT_EQ(envelope.last(), QStringLiteral("AUTH ") + cUser);
}

// Each case spoils one thing in a setup that otherwise works, and expects the matching failure
// kind, a readable text and no delivery at all.
TEST(MailerSend, FailuresRaiseClearErrorWithoutThePassword)
{
    struct Case
    {
        const char* name;
        QStringList altNames; // certificate names; empty: the loopback names
        std::function<void(TSMTPSettings&, TMailMessage&)> change;
        TNetFailure failure;
    };
    // The wrong password contains the real one, so the later search for cPassword in the error
    // text finds a leak of either. In the last case one accepted recipient stands next to a
    // refused one: a single refusal must fail the whole mail.
    const Case cases[] = {
        {"wrong password", {}, [](TSMTPSettings& s, TMailMessage&) { s.Password = QStringLiteral("fout-") + cPassword; },
         TNetFailure::Login},
        {"certificate not trusted", {}, [](TSMTPSettings& s, TMailMessage&) { s.CAFile.clear(); },
         TNetFailure::Certificate},
        {"certificate for another host", {QStringLiteral("DNS:elders.example")},
         [](TSMTPSettings&, TMailMessage&) {}, TNetFailure::Certificate},
        {"recipient refused", {},
         [](TSMTPSettings&, TMailMessage& m) {
             m.To << TMailAddress{QStringLiteral("weiger@voorbeeld.test"), QString()};
         },
         TNetFailure::Protocol},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case gets a fresh peer, so a RECEIVED line cannot stem from an earlier case.
        MailPeer peer(TMailSecurity::StartTls, true, c.altNames);
        ASSERT_TRUE(peer.Ok()) << peer.Error().toStdString();
        TSMTPSettings s = peer.Settings();
        TMailMessage m;
        m.From = {s.SenderAddress, QString()};
        m.To << TMailAddress{QStringLiteral("ouder@voorbeeld.test"), QString()};
        m.Subject = QStringLiteral("x");
        c.change(s, m);
        try {
            Mailer::SendMail(s, m);
            ADD_FAILURE() << "no error";
        } catch (const EMailError& e) {
            EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Fout bij versturen mail: "))) << e.Message().toStdString();
            EXPECT_FALSE(e.Message().contains(cPassword));
            EXPECT_EQ(e.Failure(), c.failure) << e.Message().toStdString();
        }
        // Here the wait is expected to run out, so it is kept to 300 ms; each passing case spends
        // that time.
        EXPECT_TRUE(peer.Peer().WaitForLine("RECEIVED", 300).isEmpty()) << "a mail got through";
    }
}

TEST(MailerSend, ClosedPortAndNoServerAreErrors)
{
    TSMTPSettings s;
    s.Host = QStringLiteral("127.0.0.1");
    s.Port = 1; // nothing listens there
    s.TimeoutMs = 4000;
    TMailMessage m;
    m.From = {QStringLiteral("a@school.test"), QString()};
    m.To << TMailAddress{QStringLiteral("b@school.test"), QString()};
    try {
        Mailer::SendMail(s, m);
        ADD_FAILURE() << "no error";
    } catch (const EMailError& e) {
        EXPECT_EQ(e.Failure(), TNetFailure::Connect) << e.Message().toStdString();
    }
    // Without a host there is nothing to connect to, which must give the same exception type as a
    // failed connection.
    s.Host.clear();
    EXPECT_THROW(Mailer::SendMail(s, m), EMailError);
}

// --- the mass mailer

TEST(MassMailer, SendsOneMailPerRecipientAndRecordsEachResult)
{
    MailPeer peer(TMailSecurity::StartTls);
    ASSERT_TRUE(peer.Ok()) << peer.Error().toStdString();
    TSMTPSettings s = peer.Settings();
    // The Bcc of the settings is expected in the envelope of each mail of the run, not just the
    // first.
    s.Bcc = QStringLiteral("archief@school.test");
    TQumoMassMailer mm(s);
    // Stands in for the report printer. The bytes are made from the report name and the format, so
    // CreateAtt below yields "Evaluatierapport.PDF", which is compared with the received
    // attachment.
    mm.OnCreateAttachment = [](const QString& report, const QString& format, bool) {
        return (report + QLatin1Char('.') + format).toUtf8();
    };
    QStringList examples;
    // Plays the user who looks at the example: the text is kept for the checks, the subject is
    // changed through the reference, and returning true confirms it.
    mm.OnConfirmExample = [&](const QString& text, bool allowEdit, QString& subject, QStringList&) {
        examples << text;
        if (allowEdit)
            subject += QStringLiteral(" (nagekeken)");
        return true;
    };
    QStringList shown;
    mm.OnShowResult = [&](const QString&, const QStringList& lines) { shown = lines; };

    ASSERT_TRUE(mm.HasDirectMailer(QStringLiteral("Mailen kan enkel via:")));
    mm.StartSending();
    // A run that is still open cannot be started a second time; StopSending() has to come first.
    EXPECT_THROW(mm.StartSending(), EClientError);

    struct Row
    {
        QString pupil, father, first, name;
    };
    // The first row has a good address and one that the peer refuses, the second a blank address
    // and a good one. The blank one is dropped without a result, so the run ends with 2 + 1 = 3
    // results, two of them sent.
    const Row rows[] = {
        {QStringLiteral("zoe@school.test"), QStringLiteral("weiger@voorbeeld.test"), QStringLiteral("Zoë"),
         QStringLiteral("Peeters")},
        {QStringLiteral("  "), QStringLiteral("vader@voorbeeld.test"), QStringLiteral("Jan"), QStringLiteral("Janssens")},
    };
    for (const Row& r : rows) {
        mm.Addrecipient(r.pupil, r.first, r.name, true);
        mm.Addrecipient(r.father, r.first, r.name, false);
        mm.SetSubject(QStringLiteral("Evaluatierapport %1 %2").arg(r.name, r.first));
        mm.SetBody({QStringLiteral("Beste,"), QString(), QStringLiteral("In bijlage het rapport van %1.").arg(r.first)});
        mm.CreateAtt(QStringLiteral("Evaluatierapport"), QStringLiteral("PDF"), true, QStringLiteral("pdf"),
                     QStringLiteral("Evaluatierapport.pdf"));
        // Asked before each mail, but the confirmation holds for the rest of the run, so the
        // example is shown in the first round only.
        if (!mm.ExampleConfirmed())
            mm.ShowExample(true, true);
        ASSERT_TRUE(mm.ExampleConfirmed());
        mm.SendMail();
        // SendMail() empties the recipient list even when one of them was refused; otherwise the
        // next round would mail the first family again.
        EXPECT_TRUE(mm.Recipients().isEmpty());
    }
    mm.StopSending();

    ASSERT_EQ(examples.size(), 1); // confirmed once for the whole run
    EXPECT_TRUE(examples[0].contains(QStringLiteral("Onderwerp: Evaluatierapport Peeters Zoë")));
    EXPECT_TRUE(examples[0].contains(QStringLiteral("Bijlage: Evaluatierapport.pdf")));

    const QList<TQumoMassMailer::TMailResult>& results = mm.Results();
    ASSERT_EQ(results.size(), 3);
    EXPECT_TRUE(results[0].Sent);
    EXPECT_FALSE(results[1].Sent);
    EXPECT_EQ(results[1].Address, QStringLiteral("weiger@voorbeeld.test"));
    EXPECT_TRUE(results[1].Error.startsWith(QStringLiteral("Fout bij versturen mail: ")));
    EXPECT_TRUE(results[2].Sent);
    EXPECT_EQ(mm.SentCount(), 2);

    // Each recipient got a mail of its own, with the subject the user edited.
    const QStringList expectedTo{QStringLiteral("Zoë Peeters <zoe@school.test>"),
                                 QStringLiteral("Jan Janssens <vader@voorbeeld.test>")};
    // The refused address is missing from this list because its mail never reached the output
    // directory. The two others are read in sending order.
    for (const QString& to : expectedTo) {
        QJsonObject mail;
        QByteArray raw;
        QStringList envelope;
        ASSERT_TRUE(peer.NextMail(mail, raw, envelope));
        EXPECT_EQ(mail[QStringLiteral("to")].toString(), to);
        EXPECT_TRUE(mail[QStringLiteral("subject")].toString().endsWith(QStringLiteral("Peeters Zoë (nagekeken)")));
        EXPECT_TRUE(envelope.contains(QStringLiteral("archief@school.test")));
        const QJsonArray atts = mail[QStringLiteral("attachments")].toArray();
        ASSERT_EQ(atts.size(), 1);
        EXPECT_EQ(QByteArray::fromBase64(atts[0][QStringLiteral("data")].toString().toLatin1()),
                  QByteArray("Evaluatierapport.PDF"));
    }

    // Five lines are the title, one line per result and the total. A result line holds status,
    // address, name and error text separated by tabs, with the family name in front, unlike the To
    // header.
    const QStringList lines = mm.ShowMailResult(QStringLiteral("Evaluatierapporten"));
    EXPECT_EQ(lines, shown);
    ASSERT_EQ(lines.size(), 5);
    EXPECT_EQ(lines[0], QStringLiteral("Evaluatierapporten"));
    EXPECT_TRUE(lines[2].startsWith(QStringLiteral("Niet verstuurd\tweiger@voorbeeld.test\tPeeters Zoë\t")));
    EXPECT_EQ(lines[4], QStringLiteral("2 van de 3 mails verstuurd."));

    // A new run starts clean.
    mm.StartSending();
    // Results stay readable after StopSending() and are cleared only by the next StartSending(),
    // which also drops the confirmation of the example.
    EXPECT_TRUE(mm.Results().isEmpty());
    EXPECT_FALSE(mm.ExampleConfirmed());
    mm.StopSending();
}

TEST(MassMailer, RefusalsAndMissingSetup)
{
    TQumoMassMailer mm;
    QStringList messages;
    mm.OnShowMessage = [&](const QString& text) { messages << text; };
    // Built without settings, so there is no server to mail through. The refusal is both returned
    // and shown as text: the caller's opening line, the possible mailers one per line, and the
    // optional closing line.
    EXPECT_FALSE(mm.HasDirectMailer(QStringLiteral("Mailen kan enkel via:")));
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith(QStringLiteral("Mailen kan enkel via:\nSMTP")));
    EXPECT_FALSE(mm.HasDirectMailer(QStringLiteral("Mailen kan enkel via:"), QStringLiteral("Controleer dit.")));
    ASSERT_EQ(messages.size(), 2);
    EXPECT_EQ(messages[1], QStringLiteral("Mailen kan enkel via:\n") + TQumoMassMailer::DirectMailerTypes().join(QLatin1Char('\n'))
                               + QStringLiteral("\nControleer dit."));
    EXPECT_EQ(messages[0], QStringLiteral("Mailen kan enkel via:\n") + TQumoMassMailer::DirectMailerTypes().join(QLatin1Char('\n')));

    EXPECT_THROW(mm.SendMail(), EClientError); // not started
    mm.StartSending();
    // No OnCreateAttachment is set, so an attachment cannot be made and the call has to throw
    // instead of adding an empty one.
    EXPECT_THROW(mm.CreateAtt(QStringLiteral("Brief"), QStringLiteral("PDF"), true, QStringLiteral("lvp"),
                              QStringLiteral("Brief.pdf")),
                 EClientError); // nobody prints
    // A user who declines the example leaves the run open but unconfirmed.
    mm.OnConfirmExample = [](const QString&, bool, QString&, QStringList&) { return false; };
    mm.Addrecipient(QStringLiteral("a@school.test"), QString(), QString(), true);
    mm.ShowExample(false, false);
    EXPECT_FALSE(mm.ExampleConfirmed());
    mm.StopSending();
    EXPECT_FALSE(mm.Sending());
}
