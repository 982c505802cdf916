/*
 * Tests the way from dataset rows to sent messages. The first half registers recipient types with
 * the shared RecipientManager and collects recipients from datasets, reading from a test server
 * where columns are lacking. The second half builds messengers, through a local TMessengerManager
 * or directly, and runs them over a recipient list. TTestSMS and the replaced mail Transport
 * record what would be sent, so the tests can compare the exact address and text, and the status
 * left on each recipient.
 */
#include "messaging/Messengers.h"
#include "messaging/Recipients.h"

#include "Testserver.h"
#include "comn/Idlist.h"
#include "db/Qumoclientdataset.h"
#include "net/Mailer.h"
#include "rtl/Inifiles.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Names the column behind each recipient field. The table name matters when a dataset has the id
// but not the other columns, as in MissingFieldsAreReadFromTheServer.
class TTestLeerlingRecipient : public TRecipientMap
{
public:
    QString GetFieldName(TRecipientField field) const override
    {
        switch (field) {
        case rfID: return QStringLiteral("LL_ID");
        case rfFirstName: return QStringLiteral("LL_VOORNAAM");
        case rfLastName: return QStringLiteral("LL_NAAM");
        case rfAddress: return QStringLiteral("LL_EMAIL");
        }
        return {};
    }
    QString GetTableName() const override { return QStringLiteral("LEERLING"); }
};

// One pupil gives two recipients: the pupil and a copy with a label.
class TTestTweeRecipients : public TRecipients
{
public:
    TMapFactory GetFieldMapClass() const override
    {
        // Hands out a function that makes maps, not a map, so the caller creates and owns each
        // one.
        return [] { return std::unique_ptr<TRecipientMap>(new TTestLeerlingRecipient()); };
    }
    // Adds two recipients per row, so the three pupils of Leerlingen give six, each copy directly
    // after its original.
    void MapToRecipients(TRecipientMap& map) override
    {
        AddFromMap(map);
        // The second call reads the same row again and gives a separate recipient. The pointer is
        // used to alter the copy after it joined the list, and leaves the first one untouched.
        TRecipient* copy = AddFromMap(map);
        copy->SetName(copy->GetName() + QStringLiteral(" (Kopie)"));
        copy->SetRemark(QStringLiteral("kopie"));
    }
};

// Builds a dataset in memory whose rows cover the edge cases: pupil 2 has spaces around the
// address, pupil 3 has no address.
std::unique_ptr<TQumoClientDataSet> Leerlingen()
{
    auto cds = std::make_unique<TQumoClientDataSet>();
    cds->FieldDefs().Add(QStringLiteral("LL_ID"), TFieldType::ftInteger);
    cds->FieldDefs().Add(QStringLiteral("LL_VOORNAAM"), TFieldType::ftString, 30);
    cds->FieldDefs().Add(QStringLiteral("LL_NAAM"), TFieldType::ftString, 30);
    cds->FieldDefs().Add(QStringLiteral("LL_EMAIL"), TFieldType::ftString, 60);
    cds->CreateDataSet();
    const QList<QStringList> rows = {{"1", "An", "Aerts", "an@x.be"}, {"2", "Bert", "Bos", " bert@x.be "},
                                     {"3", "Cas", "Claes", ""}};
    for (const QStringList& row : rows) {
        cds->Append();
        // Values are matched to columns by position, so the rows must keep the order of the field
        // definitions above. The id is set as text too.
        for (int i = 0; i < row.size(); ++i)
            cds->Fields(i)->SetAsString(row.at(i));
        cds->Post();
    }
    return cds;
}

// RecipientManager is shared by the whole process, so it is emptied before and after each test to
// keep registrations from leaking.
class Messaging : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RecipientManager().Clear();
        // Registers a map alone, which gives one recipient per row; the registration below brings
        // a class that decides for itself how many a row gives.
        RecipientManager().RegisterRecipientMap<TTestLeerlingRecipient>(QStringLiteral("LLEMAIL"), QStringLiteral("Leerling"),
                                                                       TMessageKind::mkEmail);
        RecipientManager().RegisterRecipientClass<TTestTweeRecipients>(QStringLiteral("LLTWEE"), QStringLiteral("Twee"),
                                                                       TMessageKind::mkEmail);
    }
    void TearDown() override { RecipientManager().Clear(); }
};

} // namespace

TEST_F(Messaging, RecipientsMappedFromTheSelectedRows)
{
    auto cds = Leerlingen();
    // Puts the dataset on pupil 3, so that the check further down can see whether collecting
    // restores the row.
    cds->Last();
    TIDList ids(4);
    ids.Add(2);
    ids.Add(3);
    TRecipients out;
    // The code is given in lower case and must still find LLEMAIL.
    RecipientManager().CollectRecipients(QStringLiteral("llemail"), *cds, &ids, out);
    ASSERT_EQ(out.Count(), 2);
    EXPECT_EQ(out.GetRecipient(0)->GetID(), 2);
    // The spaces around the stored address are gone.
    EXPECT_EQ(out.GetRecipient(0)->GetAddress(), QStringLiteral("bert@x.be"));
    EXPECT_EQ(out.GetRecipient(0)->FullName(), QStringLiteral("Bert Bos"));
    // A pupil without an address is still collected; it is the sending that deals with the gap.
    EXPECT_EQ(out.GetRecipient(1)->GetAddress(), QString());
    EXPECT_EQ(cds->FieldByName(QStringLiteral("LL_ID"))->AsInteger(), 3) << "the dataset keeps its row";

    TRecipients all;
    // Without an id list every row counts: 3 rows times 2 recipients is 6, and index 1 is the
    // first pupil's copy.
    RecipientManager().CollectRecipients(QStringLiteral("LLTWEE"), *cds, nullptr, all);
    ASSERT_EQ(all.Count(), 6);
    EXPECT_EQ(all.GetRecipient(1)->GetName(), QStringLiteral("Aerts (Kopie)"));
    EXPECT_EQ(all.GetRecipient(1)->GetRemark(), QStringLiteral("kopie"));
}

TEST_F(Messaging, MissingFieldsAreReadFromTheServer)
{
    TTestServer server;
    server.MakeDefault();
    TQumoClientDataSet klas;
    // The dataset holds only the id, so names and addresses have to come from the LEERLING table
    // on the default server.
    klas.FieldDefs().Add(QStringLiteral("LL_ID"), TFieldType::ftInteger);
    klas.CreateDataSet();
    for (int id : {1, 2}) {
        klas.Append();
        klas.FieldByName(QStringLiteral("LL_ID"))->SetAsInteger(id);
        klas.Post();
    }
    TRecipients out;
    RecipientManager().CollectRecipients(QStringLiteral("LLEMAIL"), klas, nullptr, out);
    ASSERT_EQ(out.Count(), 2);
    EXPECT_EQ(out.GetRecipient(0)->FullName(), QStringLiteral("Lotte Peeters"));
    EXPECT_EQ(out.GetRecipient(0)->GetAddress(), QStringLiteral("lotte.peeters@leerling.zonnedal.be"));
}

TEST_F(Messaging, TypesRegistrationAndDescriptions)
{
    // The same code in a second registration takes over the first one's place: there are still two
    // types, and the first carries the new description.
    RecipientManager().RegisterRecipientMap<TTestLeerlingRecipient>(QStringLiteral("LLEMAIL"), QStringLiteral("Opnieuw"),
                                                                   TMessageKind::mkEmail);
    EXPECT_EQ(RecipientManager().Types().size(), 2) << "a code registered again replaces its type";
    EXPECT_EQ(RecipientManager().Types().first().Description, QStringLiteral("Opnieuw"));
    // The type is addressed by its map class here, not by its code.
    RecipientManager().UpdateDescription<TTestLeerlingRecipient>(QStringLiteral("Moeder leerling"));
    EXPECT_EQ(RecipientManager().FindType(QStringLiteral("LLEMAIL"))->Description, QStringLiteral("Moeder leerling"));

    auto cds = Leerlingen();
    // Both types need LL_ID, which this dataset has, and both are registered for e-mail, so the
    // SMS list is empty.
    EXPECT_EQ(RecipientManager().TypesForDataset(*cds, TMessageKind::mkEmail).size(), 2);
    EXPECT_EQ(RecipientManager().TypesForDataset(*cds, TMessageKind::mkSMS).size(), 0);
    TQumoClientDataSet zonder;
    // A dataset without LL_ID is offered no types, and collecting from it by code raises an error
    // instead of giving an empty list.
    zonder.FieldDefs().Add(QStringLiteral("PS_ID"), TFieldType::ftInteger);
    zonder.CreateDataSet();
    EXPECT_EQ(RecipientManager().TypesForDataset(zonder, TMessageKind::mkEmail).size(), 0);
    TRecipients out;
    EXPECT_THROW(RecipientManager().CollectRecipients(QStringLiteral("LLEMAIL"), zonder, nullptr, out), EClientError);
    EXPECT_THROW(RecipientManager().CollectRecipients(QStringLiteral("ONBEKEND"), *cds, nullptr, out), EClientError);
}

TEST(SMSMessenger, FormatAddress)
{
    // Separators are dropped first. The international form swaps the leading 0 for 32, so
    // "0478/12.34.56" becomes 32478123456, with a plus when asked. The national form turns +32
    // back into 0 and writes a foreign number with 00 in front. Text without digits gives an empty
    // result.
    struct { const char* In; bool Intl; bool Plus; const char* Out; } cases[] = {
        {"0478 12 34 56", true, false, "32478123456"},
        {"0478/12.34.56", true, true, "+32478123456"},
        {"+32 478 12 34 56", false, false, "0478123456"},
        {"0032478123456", true, false, "32478123456"},
        {"+31 6 12345678", false, false, "0031612345678"},
        {"geen", true, false, ""}};
    for (const auto& c : cases)
        EXPECT_EQ(TSMSMessenger::FormatAddress(QString::fromUtf8(c.In), c.Intl, c.Plus), QString::fromUtf8(c.Out)) << c.In;
    // Every line gets a line end, the last one included.
    EXPECT_EQ(TSMSMessenger::MessageText({QStringLiteral("a"), QStringLiteral("b")}), QStringLiteral("a\r\nb\r\n"));
    // Text that is too long is cut, not refused: 200 characters come back as 153.
    EXPECT_EQ(TSMSMessenger::MessageText({QString(200, QLatin1Char('x'))}).size(), 153);
}

namespace {

// Records messages instead of sending them and counts the runs. The start and end overrides still
// call the base class, so its own handling of a run stays in force.
class TTestSMS : public TSMSMessenger
{
public:
    QStringList Sent;
    int Starts = 0, Dones = 0;
    void StartSending() override { TSMSMessenger::StartSending(); ++Starts; }
    void DoneSending() override { TSMSMessenger::DoneSending(); ++Dones; }
    QString FinalAddress(const QString& address) override { return FormatAddress(address, true, false); }
    TMessageStatus SendMessage(TRecipient& recipient, const QStringList& lines) override
    {
        // Gives the run a failing recipient; SendToAll is expected to catch this and keep the text
        // as that recipient's status.
        if (recipient.GetAddress().isEmpty())
            throw Exception(QStringLiteral("Geen nummer"));
        // The + operators bind before <<, so one string is added per message. The setting is asked
        // for as FROM although the test supplies it as "from".
        Sent << FinalAddress(recipient.GetAddress()) + QLatin1Char(':') + MessageText(lines) + GetSetting(QStringLiteral("FROM"));
        return msSent;
    }
};

} // namespace

TEST(SMSMessenger, SendingRunMarksEveryRecipient)
{
    TMessengerManager manager;
    // Each setting is written as name=label, and the last member is the factory CreateMessenger
    // uses.
    manager.RegisterMessenger({QStringLiteral("Test"), mtSMSTools, QStringLiteral("Testdienst"), TMessageKind::mkSMS,
                               {QStringLiteral("UserName=Gebruiker"), QStringLiteral("password=Wachtwoord"), QStringLiteral("From=Afzender")},
                               [] { return std::unique_ptr<TMessenger>(new TTestSMS()); }});
    auto messenger = manager.CreateMessenger(QStringLiteral("TEST"), {{QStringLiteral("from"), QStringLiteral("School")}});
    // The cast is valid because the factory above makes a TTestSMS. The unique_ptr keeps
    // ownership, so sms is usable only as long as messenger lives.
    auto* sms = static_cast<TTestSMS*>(messenger.get());
    TRecipients recipients;
    recipients.AddRecipient(QStringLiteral("0478123456"), QStringLiteral("An"), QStringLiteral("Aerts"), true);
    recipients.AddRecipient(QString(), QStringLiteral("Bert"), QStringLiteral("Bos"), true);
    // Returns the number sent, 1 of 2; the exception for the second recipient does not escape.
    EXPECT_EQ(messenger->SendToAll(recipients, {QStringLiteral("Hallo")}), 1);
    // Number 0478123456 becomes 32478123456, then come the colon, "Hallo" with its line end, and
    // the sender setting.
    EXPECT_EQ(sms->Sent, QStringList{QStringLiteral("32478123456:Hallo\r\nSchool")});
    EXPECT_EQ(recipients.GetRecipient(0)->GetStatus(), msSent);
    EXPECT_EQ(recipients.GetRecipient(1)->GetStatus(), msFailed);
    EXPECT_EQ(recipients.GetRecipient(1)->GetStatusText(), QStringLiteral("Geen nummer"));
    // Start and end run once per sending run, not per recipient, and the end is reached although
    // one recipient failed.
    EXPECT_EQ(sms->Starts, 1);
    EXPECT_EQ(sms->Dones, 1);
    EXPECT_FALSE(messenger->Sending());

    manager.RemoveMessenger(QStringLiteral("test"));
    EXPECT_EQ(manager.FindDefinition(QStringLiteral("Test")), nullptr);
    EXPECT_THROW(manager.CreateMessenger(QStringLiteral("Test"), {}), EClientError);
}

TEST(SMSMessenger, SecretSettingsAreSealedInTheSettingsFile)
{
    QTemporaryDir tmp;
    // The factory is left empty because only settings are saved and loaded here.
    const TMessengerDefinition definition{QStringLiteral("SMSTools"), mtSMSTools, QString(), TMessageKind::mkSMS,
                                          {QStringLiteral("UserName=Gebruiker"), QStringLiteral("password=Wachtwoord")}, {}};
    TMemIniFile ini(tmp.filePath(QStringLiteral("instellingen.ini")));
    TMessengerManager::SaveSettings(ini, definition, {{QStringLiteral("username"), QStringLiteral("school")},
                                                      {QStringLiteral("Password"), QStringLiteral("geheim123")}});
    // The section is "Messenger " followed by the definition's name. The user name is stored as
    // plain text, unlike the password below.
    EXPECT_EQ(ini.ReadString(QStringLiteral("Messenger SMSTools"), QStringLiteral("UserName"), QString()), QStringLiteral("school"));
    const QString stored = ini.ReadString(QStringLiteral("Messenger SMSTools"), QStringLiteral("password"), QString());
    EXPECT_FALSE(stored.contains(QLatin1String("geheim123")));
    // Loading must undo the sealing, so callers get the password back as it was entered.
    const auto values = TMessengerManager::LoadSettings(ini, definition);
    EXPECT_EQ(values.value(QStringLiteral("password")), QStringLiteral("geheim123"));
}

TEST(MailMessenger, SendsThroughTheTransport)
{
    TMailMessenger mail;
    mail.SetSettings({{QStringLiteral("Host"), QStringLiteral("smtp.school.be")}, {QStringLiteral("From"), QStringLiteral("secretariaat@school.be")}});
    mail.SetSubject(QStringLiteral("Oudercontact"));
    QStringList sent;
    // Stands in for the mail connection and receives the settings already filled from Host and
    // From. It captures sent by reference, so that list must outlive the sending.
    mail.Transport = [&](const TSMTPSettings& s, const QString& to, const QString& subject, const QStringList& body) {
        sent << s.Host + QLatin1Char('|') + s.SenderAddress + QLatin1Char('|') + to + QLatin1Char('|') + subject + QLatin1Char('|') + body.join(QLatin1Char('/'));
    };
    TRecipients recipients;
    recipients.AddRecipient(QStringLiteral("ouder@x.be"), QString(), QStringLiteral("Ouder"), true);
    recipients.AddRecipient(QString(), QString(), QStringLiteral("Zonder"), true);
    EXPECT_EQ(mail.SendToAll(recipients, {QStringLiteral("Beste"), QStringLiteral("Tot dan")}), 1);
    EXPECT_EQ(sent, QStringList{QStringLiteral("smtp.school.be|secretariaat@school.be|ouder@x.be|Oudercontact|Beste/Tot dan")});
    // A mail recipient without an address is skipped before the transport is called, whereas
    // TTestSMS reports a failure for a missing number.
    EXPECT_EQ(recipients.GetRecipient(1)->GetStatus(), msSkipped);
}

TEST(MessengerManager, SendMailTakesTheSubjectLineAndMailsEveryAddress)
{
    TMessengerManager manager;
    QStringList sent;
    // SendMail obtains its messenger from this factory, which is how the recording transport gets
    // in.
    manager.MailMessengerFactory = [&sent] {
        auto mail = std::make_unique<TMailMessenger>();
        mail->Transport = [&sent](const TSMTPSettings&, const QString& to, const QString& subject, const QStringList& body) {
            sent << to + QLatin1Char('|') + subject + QLatin1Char('|') + body.join(QLatin1Char('/'));
        };
        return mail;
    };
    // The first line supplies the subject and leaves the body together with the blank line after
    // it. The later blank line stays, and shows as the double slash in the expected text.
    manager.SendMail({QStringLiteral("a@x.be"), QStringLiteral("b@x.be")},
                     {QStringLiteral("Subject: Opvolging"), QString(), QStringLiteral("Regel 1"), QString(), QStringLiteral("Regel 2")},
                     TSMTPSettings());
    // The extra parentheses keep the macro from splitting its argument at the comma between the
    // list items.
    EXPECT_EQ(sent, (QStringList{QStringLiteral("a@x.be|Opvolging|Regel 1//Regel 2"),
                                 QStringLiteral("b@x.be|Opvolging|Regel 1//Regel 2")}));

    // Without a mail server nothing leaves, and the caller hears why.
    manager.MailMessengerFactory = nullptr;
    // The settings name no host and the test's factory is gone, so SendMail has to raise. The
    // message is compared literally, so rewording it breaks this test.
    try {
        manager.SendMail({QStringLiteral("a@x.be")}, {QStringLiteral("Subject: x")}, TSMTPSettings());
        ADD_FAILURE() << "no error";
    } catch (const std::exception& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), QStringLiteral("Er is geen mailserver ingesteld"));
    }
}
