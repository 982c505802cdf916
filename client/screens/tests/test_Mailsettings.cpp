// The mail settings frames: the mail-server frame (settings in an ini
// section with a sealed password, the mandatory check, the test mail against
// a loopback SMTP peer with STARTTLS and AUTH), the template frame (merge
// fields, content type, its test mail) and the mail editor on the demo
// school, whose stored form is checked against Free Pascal's string list.
#include "Basescreensconst.h"
#include "Basescreenstypes.h"
#include "Dlgfieldselector.h"
#include "Framaileditorsettings.h"
#include "Framailsettings.h"
#include "Frasmtpsettings.h"
#include "OracleVectors.h"
#include "Schermtest.h"
#include "rtl/Literal.h"

#include "Peerprocess.h"
#include "comn/Qumoutils.h"
#include "db/Qumoclientdataset.h"
#include "net/Secrets.h"
#include "rtl/Inifiles.h"
#include "widgets/Dbgrid.h"
#include "widgets/Qumodbform.h"
#include "Testpaths.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>

#include <optional>

namespace {

// One address serves as login name, envelope sender and From address, so the tests compare the
// same constant in all three places.
const QString cUser = S("secretariaat@school.test");
// Given both to the peer's command line and to the frame, so that AUTH can succeed. It must not
// show up in the ini text as it stands.
const QString cPassword = S("Zeer-Geheim-7731");

// The framework tests' SMTP peer: STARTTLS required, AUTH of one user.
class SmtpPeer
{
public:
    // A failure is kept in FError instead of asserted, because a constructor cannot leave a test.
    // A test checks Ok() before it uses the peer: when the certificate fails, FPeer stays empty
    // and Port() would dereference an empty optional.
    SmtpPeer()
    {
        QString error;
        // Comes before the start of the peer, since the certificate and key paths are among its
        // arguments.
        if (!TestCertificate::Make(FDir.path(), S("smtp"), FCert, &error)) {
            FError = error;
            return;
        }
        // The peer gets this directory as --outdir and NextMail() reads from it, so it is made
        // before the process starts.
        QDir(FDir.path()).mkdir(S("out"));
        FPeer.emplace(Testpaths::Path(Testpaths::SmtpPeer),
                      QStringList{S("--outdir"), OutDir(), S("--cert"), FCert.CertFile, S("--key"), FCert.KeyFile,
                                  S("--mode"), S("starttls"), S("--user"), cUser, S("--password"), cPassword});
        if (!FPeer->Started())
            FError = FPeer->Error();
    }

    bool Ok() const { return FError.isEmpty(); }
    QString Error() const { return FError; }
    QString OutDir() const { return FDir.path() + S("/out"); }
    // Needs a started peer, so call it after Ok() has returned true.
    quint16 Port() const { return FPeer->Port(); }
    const QString& CertFile() const { return FCert.CertFile; }

    // The mail's summary as Python's mail parser reads it, and its envelope.
    bool NextMail(QJsonObject& summary, QStringList& envelope)
    {
        // The peer announces a mail with a line that holds RECEIVED and a base name. An empty line
        // means that none came in time, and the caller's summary and envelope stay as they were.
        const QByteArray line = FPeer->WaitForLine("RECEIVED", 8000);
        if (line.isEmpty())
            return false;
        // Position 9 is just past the eight letters of RECEIVED and the space: "RECEIVED 3" gives
        // "3", so the files are 3.json and 3.env in the output directory.
        const QString base = OutDir() + QLatin1Char('/') + QString::fromLatin1(line.mid(9).trimmed());
        QFile json(base + S(".json")), env(base + S(".env"));
        // Both files must open before either result is written, so a failure never leaves a half
        // filled answer.
        if (!json.open(QIODevice::ReadOnly) || !env.open(QIODevice::ReadOnly))
            return false;
        summary = QJsonDocument::fromJson(json.readAll()).object();
        // One entry for each line. Skipping empty parts keeps a closing line break from adding an
        // empty last entry, which would break the exact comparison of the envelope.
        envelope = QString::fromUtf8(env.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        return true;
    }

private:
    // Declared first and so destroyed last: the peer is gone before the directory with its
    // certificate and output is removed.
    QTemporaryDir FDir;
    TestCertificate FCert;
    // Optional because the process can be started only in the constructor's body, once the
    // certificate exists.
    std::optional<PeerProcess> FPeer;
    QString FError;
};

class MailSettingsTest : public SchermTest
{
protected:
    // Each test starts with fresh frames. The server frame is made first because the template
    // frame is given a pointer to it.
    void SetUp() override
    {
        SchermTest::SetUp();
        Smtp = new TSMTPSettingsFrame(&Host);
        Smtp->Init(S("LVS"));
        Mail = new TMailSettingsFrame(&Host);
        // The template frame sends its test mail through the settings of Smtp, so a test that
        // fills the server frame has prepared both.
        Mail->Init(S("Mail aan ouders"), cMailFieldsBegeleiding, S("LVS"), Smtp);
    }

    // Points the server frame at the loopback peer. The peer must have started, since its port is
    // read here.
    void FillServer(const SmtpPeer& peer)
    {
        Smtp->EServer()->setText(S("127.0.0.1"));
        Smtp->EPoort()->setValue(peer.Port());
        Smtp->EUsername()->setText(cUser);
        Smtp->EPassword()->setText(cPassword);
        Smtp->EDisplayName()->setText(S("Secretariaat Sint-Jozef"));
        // Two addresses in one box, separated by a semicolon and a space. The peer must see them
        // as two recipients.
        Smtp->EBCC()->setText(S("archief@school.test; directie@school.test"));
        // The certificate is made for this run, so no system store knows it. The frame needs it as
        // CA file for the TLS handshake to be accepted.
        Smtp->SetCAFile(peer.CertFile());
    }

    // Parent of both frames, which it deletes when the fixture goes. The raw pointers below own
    // nothing.
    QWidget Host;
    TSMTPSettingsFrame* Smtp = nullptr;
    TMailSettingsFrame* Mail = nullptr;
};

} // namespace

// --- the mail-server frame

TEST_F(MailSettingsTest, ServerSettingsLoadWithTheirDefaultsAndKeepThePasswordSealed)
{
    TMemIniFile ini(QString{});
    // A marker text: if loading touched the box without finding the section, the marker would be
    // gone.
    Smtp->EServer()->setText(S("blijft"));
    Smtp->LoadSMTPConfig(ini, S("LVSMail"), S("LVS"));
    EXPECT_EQ(Smtp->EServer()->text(), S("blijft")); // no section: nothing changes

    // Writing one key makes the section exist. The keys still missing then show their defaults,
    // port 587 and an empty user name.
    ini.WriteString(S("LVSMail"), S("smtpserver"), S("smtp.school.test"));
    Smtp->LoadSMTPConfig(ini, S("LVSMail"), S("LVS"));
    EXPECT_EQ(Smtp->EServer()->text(), S("smtp.school.test"));
    EXPECT_EQ(Smtp->EPoort()->value(), 587);
    EXPECT_EQ(Smtp->EUsername()->text(), QString());

    Smtp->EUsername()->setText(cUser);
    Smtp->EPassword()->setText(cPassword);
    Smtp->EPoort()->setValue(2525);
    Smtp->EDisplayName()->setText(S("Secretariaat"));
    Smtp->EBCC()->setText(S("archief@school.test"));
    Smtp->SaveSMTPConfig(ini, S("LVSMail"), S("LVS"));
    // Read straight from the ini, past the frame, to see what is really stored: a sealed value
    // that does not contain the plain password.
    const QString stored = ini.ReadString(S("LVSMail"), S("smtpPassword"), QString());
    EXPECT_TRUE(Secrets::IsSealed(stored)) << stored.toStdString();
    EXPECT_FALSE(stored.contains(cPassword));
    // The port is kept under the key smtptls, whatever that name suggests. Renaming the key would
    // lose the port of existing settings.
    EXPECT_EQ(ini.ReadInteger(S("LVSMail"), S("smtptls"), 0), 2525);

    // A second frame with empty boxes, so that what it shows can have come only from the ini.
    TSMTPSettingsFrame again;
    again.LoadSMTPConfig(ini, S("LVSMail"), S("LVS"));
    EXPECT_EQ(again.EPassword()->text(), cPassword);
    EXPECT_EQ(again.EUsername()->text(), cUser);
    EXPECT_EQ(again.EPoort()->value(), 2525);
    EXPECT_EQ(again.EDisplayName()->text(), S("Secretariaat"));
    EXPECT_EQ(again.EBCC()->text(), S("archief@school.test"));

    // A value sealed under another screen's key is not read.
    TSMTPSettingsFrame other;
    // The third argument takes part in the sealing. With LESV instead of LVS the password comes
    // back empty, without an error, while the unsealed server name still loads.
    other.LoadSMTPConfig(ini, S("LVSMail"), S("LESV"));
    EXPECT_EQ(other.EPassword()->text(), QString());
    EXPECT_EQ(other.EServer()->text(), S("smtp.school.test"));
}

TEST_F(MailSettingsTest, MandatoryLabelsAreBoldAndTheCheckAllowsNoServerAtAll)
{
    // Compares both ways: the two mandatory labels must be bold and every other label must not be.
    for (QLabel* label : Smtp->findChildren<QLabel*>())
        EXPECT_EQ(label->font().bold(), label->text() == S("SMTP Server") || label->text() == S("Poort"))
            << label->text().toStdString();

    struct Case
    {
        const char* server;
        int port;
        bool passes;
    };
    const Case cases[] = {
        {"", 0, true},                  // nothing configured
        {"smtp.school.test", 0, true},  // a port of 0 is no number below 0
        {"smtp.school.test", 587, true},
        {"", 587, false},               // a port without a server
    };
    // Each case sets both boxes, so nothing carries over from the case before.
    for (const Case& c : cases) {
        Smtp->EServer()->setText(S(c.server));
        Smtp->EPoort()->setValue(c.port);
        try {
            // The check answers by throwing. Each outcome is held against c.passes, so both a
            // missing and an unwanted exception fail the case.
            Smtp->ControleVerplichteVelden(S("bij de mailserver"));
            EXPECT_TRUE(c.passes) << c.server << " " << c.port;
        } catch (const EClientError& e) {
            EXPECT_FALSE(c.passes) << c.server << " " << c.port;
            // The argument is the tail of the message, which lets the calling screen say where the
            // fields are.
            EXPECT_EQ(e.Message(), S("Kijk de verplichte velden na bij de mailserver"));
        }
    }

    // The last case left port 587 and an empty server, so it is the port going to 0 that shows the
    // button at work.
    Smtp->BLeegmaken()->click();
    EXPECT_EQ(Smtp->EServer()->text(), QString());
    EXPECT_EQ(Smtp->EPoort()->value(), 0);

    EXPECT_EQ(Smtp->EPassword()->echoMode(), QLineEdit::Password);
    Smtp->BToonPaswoord()->click();
    EXPECT_EQ(Smtp->EPassword()->echoMode(), QLineEdit::Normal);
    // isVisibleTo() asks whether the button would show if the frame did. Host is never shown here,
    // so isVisible() would be false for both buttons.
    EXPECT_TRUE(Smtp->BVerbergPaswoord()->isVisibleTo(Smtp));
    EXPECT_FALSE(Smtp->BToonPaswoord()->isVisibleTo(Smtp));
    Smtp->BVerbergPaswoord()->click();
    EXPECT_EQ(Smtp->EPassword()->echoMode(), QLineEdit::Password);
    EXPECT_TRUE(Smtp->BToonPaswoord()->isVisibleTo(Smtp));
}

TEST_F(MailSettingsTest, RecipientAndSenderAreAskedAndChecked)
{
    struct Case
    {
        bool sendTo;
        // An optional that holds an empty text means that the user confirmed an empty box. That
        // differs from no value, although both end in the same message.
        std::optional<QString> answer; // none: cancelled
        QString error;                 // empty: accepted
    };
    const Case cases[] = {
        {true, QString(), S("Ongeldig mailadres: ")},
        {true, std::nullopt, S("Ongeldig mailadres: ")},
        {true, S("geen adres"), S("Ongeldig mailadres: geen adres")},
        {true, S("ouder@voorbeeld.test"), QString()},
        {false, QString(), S("Ongeldig afzender mailadres: ")},
        {false, S("afzender@"), S("Ongeldig afzender mailadres: afzender@")},
        {false, S("afzender@school.test"), QString()},
    };
    // The answer is queued before the call, because the address is asked in the middle of
    // GetSendTo() or GetFrom().
    for (const Case& c : cases) {
        if (c.answer)
            Dialogs.ExpectInput(*c.answer);
        else
            Dialogs.ExpectInputCancel();
        try {
            const QString address = c.sendTo ? Smtp->GetSendTo() : Smtp->GetFrom();
            EXPECT_TRUE(c.error.isEmpty());
            // Reached only without an exception. The accepted cases all hold an answer, so the
            // optional may be dereferenced.
            EXPECT_EQ(address, *c.answer);
        } catch (const EClientError& e) {
            EXPECT_EQ(e.Message(), c.error);
        }
        // Checked after the try block, since the question is put whether its answer is accepted or
        // refused.
        EXPECT_EQ(Dialogs.Records().last().Caption, c.sendTo ? S("Mail versturen naar") : S("Afzender mailadres"));
    }
    // With a user the sender is not asked.
    Smtp->EUsername()->setText(cUser);
    // No answer is queued for this call: the user name is returned directly.
    EXPECT_EQ(Smtp->GetFrom(), cUser);
}

TEST_F(MailSettingsTest, AFailedConnectionIsReportedAsAFailedMail)
{
    Smtp->EServer()->setText(S("127.0.0.1"));
    Smtp->EPoort()->setValue(1); // a privileged port nobody listens on
    // With a user name the sender is not asked, so the single queued answer goes to the question
    // for the recipient.
    Smtp->EUsername()->setText(cUser);
    Dialogs.ExpectInput(S("ouder@voorbeeld.test"));
    Smtp->BTestmail()->click();
    ASSERT_FALSE(Dialogs.Records().isEmpty());
    // Only the start is compared, because the rest describes the network error and may differ
    // between systems.
    EXPECT_TRUE(Dialogs.Records().last().Text.startsWith(S("Fout bij versturen mail: ")))
        << Dialogs.Records().last().Text.toStdString();
    EXPECT_FALSE(Dialogs.Texts().contains(S("Mail verstuurd")));
}

TEST_F(MailSettingsTest, TheTestMailsReachThePeerOverStartTlsWithAuthentication)
{
    SmtpPeer peer;
    ASSERT_TRUE(peer.Ok()) << peer.Error().toStdString();
    FillServer(peer);

    // One answer is enough: the sender is the user name that FillServer() filled in.
    Dialogs.ExpectInput(S("ouder@voorbeeld.test"));
    Smtp->BTestmail()->click();
    EXPECT_EQ(Dialogs.Records().last().Text, S("Mail verstuurd"));
    QJsonObject mail;
    QStringList envelope;
    ASSERT_TRUE(peer.NextMail(mail, envelope));
    // The order is sender, recipient, the two BCC addresses, then the login the peer accepted. The
    // last entry proves that the mail was sent after authentication.
    EXPECT_EQ(envelope, (QStringList{cUser, S("ouder@voorbeeld.test"), S("archief@school.test"),
                                     S("directie@school.test"), S("AUTH ") + cUser}));
    EXPECT_EQ(mail.value(S("subject")).toString(), S("Onderwerp LVS"));
    EXPECT_EQ(mail.value(S("from")).toString(), S("Secretariaat Sint-Jozef <") + cUser + S(">"));
    EXPECT_EQ(mail.value(S("to")).toString(), S("ouder@voorbeeld.test"));
    EXPECT_EQ(mail.value(S("bcc")).toString(), QString()); // envelope only
    EXPECT_EQ(mail.value(S("content_type")).toString(), S("text/plain"));
    // Trimmed because a line end may be added to the text on its way.
    EXPECT_EQ(mail.value(S("plain")).toString().trimmed(), S("Testmail LVS"));
    EXPECT_TRUE(mail.value(S("defects")).toArray().isEmpty());

    // The template's test mail: merge fields in any case become descriptions.
    Mail->EOnderwerp()->setText(S("Over [:MFLLNAAM:] en [:mfLLNaam:]"));
    Mail->MBericht()->setPlainText(S("<p>[:mfKlCode:] / [:mfBegExtIden:] / [:mfILIPlaats:]</p>"));
    // Index 1 is ctTextHTML, which must arrive as text/html. The first mail, sent by the server
    // frame, was text/plain.
    Mail->CBMailType()->setCurrentIndex(1);
    Dialogs.ExpectInput(S("ouder@voorbeeld.test"));
    Mail->BTestMail()->click();
    EXPECT_EQ(Dialogs.Records().last().Text, S("Mail verstuurd"));
    // The same peer takes a second mail. Both variables are overwritten, so the checks below no
    // longer see the first one.
    ASSERT_TRUE(peer.NextMail(mail, envelope));
    EXPECT_EQ(mail.value(S("subject")).toString(), S("Over Leerling naam en Leerling naam"));
    EXPECT_EQ(mail.value(S("content_type")).toString(), S("text/html"));
    // Every field of the catalogue is replaced, also one outside the frame's set.
    EXPECT_EQ(mail.value(S("html")).toString().trimmed(),
              S("<p>Klascode / Begeleiding externe identificatie / Interventie plaats</p>"));
}

// --- the template frame

TEST_F(MailSettingsTest, TemplateFrameListsItsFieldsAndExchangesTheTemplate)
{
    // The set holds ordinals 0 to 5 and 17 to 31, which makes 6 + 15 = 21 rows. Row 6 is therefore
    // ordinal 17, and row 20 is ordinal 31.
    ASSERT_EQ(Mail->LBVelden()->count(), 21);
    QStringList shown;
    for (int i = 0; i < Mail->LBVelden()->count(); ++i)
        shown << Mail->LBVelden()->item(i)->text();
    EXPECT_EQ(shown.first(), S("Leerling naam"));
    EXPECT_EQ(shown.at(5), S("Tekst leerkracht"));
    EXPECT_EQ(shown.at(6), S("Verzender naam en voornaam")); // ordinals 6 to 16 are not in the set
    EXPECT_EQ(shown.last(), S("Begeleiding externe identificatie"));
    EXPECT_TRUE(shown.contains(S("Begeleiding achterliggen probleem")));
    EXPECT_EQ(Mail->LTitel()->text(), S("Mail aan ouders"));
    ASSERT_EQ(Mail->CBMailType()->count(), 2);
    EXPECT_EQ(Mail->CBMailType()->itemText(0), S("ctTextPlain"));
    EXPECT_EQ(Mail->CBMailType()->itemText(1), S("ctTextHTML"));

    // Nothing chosen: nothing inserted.
    Mail->EOnderwerp()->setText(S("Onderwerp"));
    // No row is current yet, so the button has no field to insert and the subject must stay the
    // same.
    Mail->BVeldOnderwerp()->click();
    EXPECT_EQ(Mail->EOnderwerp()->text(), S("Onderwerp"));
    // At the cursor, and over a selection.
    Mail->LBVelden()->setCurrentRow(1);
    // Position 4 lies between "Onde" and "rwerp", and the merge field must land exactly there.
    Mail->EOnderwerp()->setCursorPosition(4);
    Mail->BVeldOnderwerp()->click();
    EXPECT_EQ(Mail->EOnderwerp()->text(), S("Onde[:mfLLVoornaam:]rwerp"));
    // Selects the four letters "Onde". The inserted field replaces them and leaves the field that
    // follows untouched.
    Mail->EOnderwerp()->setSelection(0, 4);
    Mail->LBVelden()->setCurrentRow(0);
    Mail->BVeldOnderwerp()->click();
    EXPECT_EQ(Mail->EOnderwerp()->text(), S("[:mfLLNaam:][:mfLLVoornaam:]rwerp"));
    Mail->MBericht()->setPlainText(S("Beste ouders"));
    QTextCursor cursor = Mail->MBericht()->textCursor();
    // "Beste " takes positions 0 to 5, so 6 to 12 with the anchor kept selects "ouders".
    cursor.setPosition(6);
    cursor.setPosition(12, QTextCursor::KeepAnchor);
    Mail->MBericht()->setTextCursor(cursor);
    // Row 20 is the last one, mfBegExtIden.
    Mail->LBVelden()->setCurrentRow(20);
    Mail->BVeldBericht()->click();
    EXPECT_EQ(Mail->MBericht()->toPlainText(), S("Beste [:mfBegExtIden:]"));

    TMailConfig config;
    // Set to HTML beforehand, so that plain text afterwards can only come from SaveMailConfig()
    // and is not a value left alone.
    config.SetContentType(ctTextHTML);
    Mail->SaveMailConfig(&config); // no type chosen yet: plain
    EXPECT_EQ(config.ContentType(), ctTextPlain);
    EXPECT_EQ(Mail->CBMailType()->currentIndex(), 0);
    EXPECT_EQ(config.Subject(), S("[:mfLLNaam:][:mfLLVoornaam:]rwerp"));
    EXPECT_EQ(config.Msg(), S("Beste [:mfBegExtIden:]"));
    EXPECT_FALSE(config.MailInBCC());

    // Clears the message only. The subject keeps its merge fields, as the check after it shows.
    Mail->BMailLeegmaken()->click();
    EXPECT_EQ(Mail->MBericht()->toPlainText(), QString());
    EXPECT_EQ(Mail->EOnderwerp()->text(), S("[:mfLLNaam:][:mfLLVoornaam:]rwerp"));

    // A null configuration is accepted and changes nothing in the boxes.
    Mail->LoadMailConfig(nullptr);
    EXPECT_EQ(Mail->EOnderwerp()->text(), S("[:mfLLNaam:][:mfLLVoornaam:]rwerp"));
    TMailConfig stored;
    stored.SetSubject(S("Rapport"));
    stored.SetMsg(S("Lijn 1\nLijn 2"));
    stored.SetContentType(ctTextHTML);
    stored.SetMailInBCC(true);
    Mail->LoadMailConfig(&stored);
    EXPECT_EQ(Mail->CBMailType()->currentText(), S("ctTextHTML"));
    EXPECT_TRUE(Mail->CBMailInBCC()->isChecked());
    // Saved into a new object, so each value must have passed through the boxes of the frame, line
    // break included.
    TMailConfig back;
    Mail->SaveMailConfig(&back);
    EXPECT_EQ(back.Subject(), S("Rapport"));
    EXPECT_EQ(back.Msg(), S("Lijn 1\nLijn 2"));
    EXPECT_EQ(back.ContentType(), ctTextHTML);
    EXPECT_TRUE(back.MailInBCC());
}

TEST(MailFields, CatalogueSetsAndMergeText)
{
    EXPECT_EQ(Basescreenstypes::MergeFieldText(mfLLNaam), S("[:mfLLNaam:]"));
    EXPECT_EQ(Basescreenstypes::MailFieldName(mfBegExtIden), S("mfBegExtIden"));
    TMailFieldsSet interventie = 0, begeleiding = 0;
    // The bit number is the ordinal of the field. The unsigned 1u matters in the loop that runs to
    // 31, where a signed 1 would be shifted into the sign bit.
    for (int i = 0; i <= 18; ++i)
        interventie |= 1u << i;
    for (int i : {0, 1, 2, 3, 4, 5})
        begeleiding |= 1u << i;
    for (int i = 17; i <= 31; ++i)
        begeleiding |= 1u << i;
    EXPECT_EQ(cMailFieldsInterventie, interventie);
    EXPECT_EQ(cMailFieldsBegeleiding, begeleiding);
    EXPECT_EQ(Basescreensconst::MailFieldDescription(mfLLGeboorteDatum), S("Leerling geboorteDatum"));
    EXPECT_EQ(Basescreensconst::MailFieldDescription(mfILIBetrokkenPersonen), S("Interventie betrokken persoon"));
    // Names match in any case, two fields may touch without a space between them, and a name that
    // is not in the catalogue stays in the text with its brackets.
    EXPECT_EQ(TMailSettingsFrame::ReplaceMergeFields(S("[:MfIlITijd:][:mfILiTijd:] [:onbekend:]")),
              S("Interventie tijdInterventie tijd [:onbekend:]"));
}

// --- the mail editor on the demo school

namespace {

// The pupils of the primary school, as a screen that mails their families.
class TMailLeerlingenForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TMailLeerlingenForm)
public:
    explicit TMailLeerlingenForm(QWidget* parent = nullptr)
        : TQumoDBForm(parent)
    {
        // The data set comes first because the data source made after it is bound to it.
        CDSLeerlingen = CreateClientDataSet(S("DSPLeerlingen"));
        SetMainDataSource(CreateDataSource(CDSLeerlingen));
    }
    TQumoClientDataSet* CDSLeerlingen = nullptr;
};

class TFamilieMailFrame : public TMailEditorSettingsFrame
{
public:
    using TMailEditorSettingsFrame::TMailEditorSettingsFrame;
    // A field instead of a constant, so that a test can put in another type before Init() looks it
    // up.
    QString MemoType = S("DFAM");
    // This and getisid() tell the editor which templates to show and for which institution. The
    // base class answers with an empty text and -1.
    QString getmemotype() override { return MemoType; }
    int getisid() override { return 1; }
};

class MailEditorTest : public SchermTest
{
protected:
    void SetUp() override
    {
        SchermTest::SetUp();
        Form = std::make_unique<TMailLeerlingenForm>();
        Form->SetConnection(Server->Connection());
        // The parameter has to be set before Open(), which runs the query with it.
        Form->CDSLeerlingen->ParamByName(S("IS_ID"))->SetAsInteger(1);
        Form->CDSLeerlingen->Open();
        // The form is the parent and deletes the frame, so the fixture keeps only a raw pointer.
        Frame = new TFamilieMailFrame(Form.get());
        Frame->SetForm(Form.get());
    }

    // The templates of institution 1 on the server, by name.
    QMap<QString, QStringList> OnServer()
    {
        // A data set of its own, opened at each call, so the rows are what the server holds and
        // not what the frame has in memory.
        TQumoClientDataSet cds(S("DSPInstellingMemo"), Server->Connection());
        cds.ParamByName(S("IS_ID"))->SetAsInteger(1);
        cds.Open();
        // Keyed by description, so two templates of the same name would count as one in size().
        QMap<QString, QStringList> rows;
        for (cds.First(); !cds.Eof(); cds.Next())
            rows.insert(cds.FieldByName(S("IE_OMSCHRIJVING"))->AsString(),
                        {cds.FieldByName(S("IE_MEMO"))->AsString(), cds.FieldByName(S("IE_TYPE_FKP"))->AsString(),
                         cds.FieldByName(S("IE_FLAGS"))->AsString(), cds.FieldByName(S("IE_INSTELLING_FK"))->AsString(),
                         cds.FieldByName(S("IE_VERANDERDDOOR"))->AsString()});
        return rows;
    }

    std::unique_ptr<TMailLeerlingenForm> Form;
    TFamilieMailFrame* Frame = nullptr;
};

} // namespace

TEST_F(MailEditorTest, AnUnknownMemoTypeIsRefused)
{
    // Must come before Init(), which looks up the type and refuses one it does not find.
    Frame->MemoType = S("XXXX");
    try {
        Frame->Init();
        FAIL() << "Init passed";
    } catch (const EClientError& e) {
        EXPECT_EQ(e.Message(), S("Memotype (XXXX) niet gevonden."));
    }
    TMailEditorSettingsFrame base;
    EXPECT_EQ(base.getmemotype(), QString());
    EXPECT_EQ(base.getisid(), -1);
    EXPECT_EQ(base.GetTabCaption(), S("Mail editor"));
}

TEST_F(MailEditorTest, ShowsTheTemplatesOfItsTypeAndSavesANewOne)
{
    Frame->Init();
    // The ID belonging to DFAM. The same number is expected further on as the type of the saved
    // row.
    EXPECT_EQ(Frame->MemoTypeID(), 9480);
    ASSERT_EQ(Frame->CDSMemo()->RecordCount(), 2);
    EXPECT_EQ(Frame->FieldNames().first(), S("LL_ID"));
    EXPECT_TRUE(Frame->FieldNames().contains(S("LL_VOORNAAM")));
    Frame->CDSMemo()->First();
    EXPECT_EQ(Frame->EOmschrijving()->text(), S("Melding afwezigheid"));
    EXPECT_EQ(Frame->EOnderwerp()->text(), S("Afwezigheid van [:LL_VOORNAAM:]"));
    EXPECT_TRUE(Frame->AWijzigen()->isEnabled());
    EXPECT_TRUE(Frame->AVerwijderen()->isEnabled());

    // Adding empties the boxes, so the template shown before does not leak into the new one.
    Frame->AToevoegen()->trigger();
    EXPECT_EQ(Frame->CDSMemo()->State(), dsInsert);
    EXPECT_EQ(Frame->EOmschrijving()->text(), QString());
    EXPECT_EQ(Frame->EOnderwerp()->text(), QString());
    // The comma and the double quotes force the quoting rules of the stored form to show.
    const QString subject = S("Rapport, \"eerste\" trimester");
    Frame->EOmschrijving()->setText(S("Rapport"));
    Frame->EOnderwerp()->setText(subject);
    Frame->MBericht()->setPlainText(S("Beste ouders,\n\nHet rapport van [:LL_VOORNAAM:] is klaar."));
    Frame->Save();
    EXPECT_EQ(Frame->CDSMemo()->State(), dsBrowse);

    const auto rows = OnServer();
    ASSERT_TRUE(rows.contains(S("Rapport")));
    // Two quoted items joined by a comma, subject= and body=. A quote inside is doubled, and the
    // box's single line feeds are stored as carriage return plus line feed.
    EXPECT_EQ(rows.value(S("Rapport")),
              (QStringList{S("\"subject=Rapport, \"\"eerste\"\" trimester\",\"body=Beste ouders,\r\n\r\nHet rapport van "
                             "[:LL_VOORNAAM:] is klaar.\""),
                           S("9480"), S("0"), S("1"), TTestServer::AdminName}));

    // A second frame reads it back as it was written.
    auto* again = new TFamilieMailFrame(Form.get());
    again->SetForm(Form.get());
    again->Init();
    // The boxes follow the current record, so the new template has to be made current before they
    // are read.
    ASSERT_TRUE(again->CDSMemo()->Locate(S("IE_OMSCHRIJVING"), S("Rapport")));
    EXPECT_EQ(again->EOnderwerp()->text(), subject);
    EXPECT_EQ(again->MBericht()->toPlainText(), S("Beste ouders,\n\nHet rapport van [:LL_VOORNAAM:] is klaar."));

    // Entering a box starts editing; a change of the name is saved.
    again->EOmschrijving()->setFocus();
    // Without an active window setFocus() need not deliver a focus event, so one is sent by hand
    // to start the editing.
    QFocusEvent focusIn(QEvent::FocusIn);
    QApplication::sendEvent(again->EOmschrijving(), &focusIn);
    EXPECT_EQ(again->CDSMemo()->State(), dsEdit);
    again->EOmschrijving()->setText(S("Rapport trimester"));
    again->ABewaren()->trigger();
    EXPECT_TRUE(OnServer().contains(S("Rapport trimester")));

    again->AVerwijderen()->trigger();
    EXPECT_FALSE(OnServer().contains(S("Rapport trimester")));
    // Back to the two templates the test began with, so the deletion took no other row along.
    EXPECT_EQ(OnServer().size(), 2);
    again->Final();
    EXPECT_TRUE(again->FieldNames().isEmpty());
}

TEST_F(MailEditorTest, FieldsAreInsertedThroughTheSelectorAndPreviewedOnTheCurrentRow)
{
    Frame->Init();
    Frame->AToevoegen()->trigger();
    Frame->EOnderwerp()->setText(S("Voor"));
    // Registered before the click, because the click blocks until the dialog is closed.
    WhenModal([](QWidget& dialog) {
        auto* selector = dynamic_cast<TFieldSelectorForm*>(&dialog);
        ASSERT_NE(selector, nullptr);
        // The list shows the fields in the order of Fields(), so an index there is also the row.
        selector->LBVelden()->setCurrentRow(selector->Fields().indexOf(S("LL_VOORNAAM")));
        selector->BToevoegen()->click();
    });
    Frame->BVeldOnderwerp()->click();
    // The field is set off by a space on both sides: "Voor" becomes "Voor [:LL_VOORNAAM:] ", ready
    // for typing on.
    EXPECT_EQ(Frame->EOnderwerp()->text(), S("Voor [:LL_VOORNAAM:] "));
    // Closing the dialog without a choice must leave the subject as it is.
    WhenModal([](QWidget& dialog) { dialog.close(); });
    Frame->BVeldOnderwerp()->click();
    EXPECT_EQ(Frame->EOnderwerp()->text(), S("Voor [:LL_VOORNAAM:] "));

    // The preview takes its values from the current row of the form's main data set, so the
    // expected texts are read from there too.
    const QString voornaam = Form->CDSLeerlingen->FieldByName(S("LL_VOORNAAM"))->AsString();
    const QString naam = Form->CDSLeerlingen->FieldByName(S("LL_NAAM"))->AsString();
    Frame->BVoorbeeldOnderwerp()->click();
    EXPECT_EQ(Dialogs.Records().last().Caption, S("Voorbeeld onderwerp"));
    EXPECT_EQ(Dialogs.Records().last().Text, S("Voor ") + voornaam + S(" "));

    // A repeated field is replaced each time, and an opening "[:" without an end stays as plain
    // text.
    Frame->MBericht()->setPlainText(S("[:LL_NAAM:], [:LL_VOORNAAM:] [:LL_NAAM:] [: open"));
    Frame->BVoorbeeldBericht()->click();
    EXPECT_EQ(Dialogs.Records().last().Caption, S("Voorbeeld bericht"));
    EXPECT_EQ(Dialogs.Records().last().Text, naam + S(", ") + voornaam + S(" ") + naam + S(" [: open"));

    // An unknown field gives an error instead of a preview, even though the first field does
    // exist.
    Frame->MBericht()->setPlainText(S("[:LL_NAAM:] [:LL_BESTAATNIET:]"));
    Frame->BVoorbeeldBericht()->click();
    EXPECT_EQ(Dialogs.Records().last().Text, S("Veld niet gevonden (LL_BESTAATNIET)."));

    // The number of dialogs is remembered because the check is that no new one appears.
    const int shown = Dialogs.Count();
    Frame->MBericht()->clear();
    Frame->BVoorbeeldBericht()->click();
    EXPECT_EQ(Dialogs.Count(), shown); // nothing for an empty text
}

TEST(MailEditorMemo, StoredFormMatchesFreePascalsStringList)
{
    const QList<QStringList> vectors = OracleVectors::Load(S("mailmemo"));
    // Guards against an empty or shortened vector file, with which the loop would pass without
    // testing much.
    ASSERT_GT(vectors.size(), 50);
    int withQuote = 0;
    for (const QStringList& v : vectors) {
        ASSERT_EQ(v.size(), 5);
        // The columns are subject, body, stored text, then the subject and body as read back.
        // Reading is checked against columns of its own, not against the input.
        EXPECT_EQ(TMailEditorSettingsFrame::MemoText(v[0], v[1]), v[2]) << v[0].toStdString();
        QString subject, body;
        TMailEditorSettingsFrame::ReadMemo(v[2], subject, body);
        EXPECT_EQ(subject, v[3]) << v[2].toStdString();
        EXPECT_EQ(body, v[4]) << v[2].toStdString();
        withQuote += v[0].contains(QLatin1Char('"')) ? 1 : 0;
    }
    // Makes sure that subjects with a double quote, where quoting is hardest, are among the
    // vectors.
    EXPECT_GT(withQuote, 0);
}
