// The pupil counts sent to the maker: job 107 on the demo school, the
// message text, the order of the channels and the fax message when none
// of them works.

#include "Frmgetleerlingaantal.h"
#include "Moduletest.h"
#include "Pdftext.h"
#include "Peerprocess.h"
#include "net/Mailer.h"
#include "comn/Cliconf.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Inifiles.h"
#include "widgets/Formmanager.h"
#include "rtl/Literal.h"
#include "Testpaths.h"

#include <QAction>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Compared for equality with the last dialog text, so the wording and both \r\n breaks have to
// match the form's message character for character.
const char* const cFax = "Kon de leerlingenaantallen niet doorsturen.\r\nIndien het probleem zich blijft voordoen, "
                         "gelieve de gegevens af te drukken\r\nen op te sturen per fax met het daartoe bestemde formulier.";

// Gives the tests a form, a way to change the settings and a way to write rows of job 107. Tests
// that need known numbers fetch first, because that yields the job id and opens the dataset. They
// then delete the fetched rows, add their own with AddRow and reopen the dataset.
class LeerlingaantalTest : public TModuleTest
{
protected:
    LeerlingaantalTest() : TModuleTest("LeerlingaantalTest") {}

    void SetUp() override
    {
        TModuleTest::SetUp();
        LoadModule("schoolorg");
    }

    TGetLeerlingAantalForm* OpenForm()
    {
        // The cast gives null when the manager returns nothing or a form of another class, which
        // is why callers assert on the result before using it.
        return dynamic_cast<TGetLeerlingAantalForm*>(FormManager().CreateForm(nullptr, S("TGetLeerlingAantalForm")));
    }

    // UpdateFile runs before the method returns, so a value is written out before the test
    // triggers the next attempt to send.
    static void SetSetting(const char* key, const QString& value)
    {
        auto ini = Cliconf::CreateIniFile(QString(), false);
        ini->WriteString(S("LeerlingenAantallen"), S(key), value);
        ini->UpdateFile();
    }

    // Adds one count row under the given job. A null mail becomes SQL NULL and an empty one
    // becomes '', so both kinds of missing address can be tested. The texts go into the SQL
    // literals as they are and so may not contain an apostrophe.
    void AddRow(int jobID, const char* databank, const char* nummer, const char* structuur, int aantal,
                const char* mail)
    {
        // The arg calls fill the markers from the lowest number up, so their order must follow %1
        // to %6. With nummer 012346, structuur 311, aantal 80 and no mail the values end in
        // '012346', '311', 80, 'Gebruiker', 'Officieel', NULL.
        Exec(S("INSERT INTO JOBDATA (J_JOBID, J_JOBTYPE, J_TYPERECORD, J_DATE1, J_TEXT1, J_INTEGER1, J_SHORTTEXT1, "
               "J_SHORTTEXT2, J_INTEGER2, J_LONGTEXT1, J_LONGTEXT2, J_LONGTEXT3) VALUES (%1, 107, 0, '2026-12-18', "
               "'%2', 1, '%3', '%4', %5, 'Gebruiker', 'Officieel', %6)")
                 .arg(jobID)
                 .arg(S(databank), S(nummer), S(structuur))
                 .arg(aantal)
                 .arg(mail ? S("'%1'").arg(S(mail)) : S("NULL")));
    }
};

TEST_F(LeerlingaantalTest, TheServerCountsTheEnrolledPupilsPerInstitutionAndMainStructure)
{
    auto* form = OpenForm();
    ASSERT_NE(form, nullptr);
    EXPECT_FALSE(form->ADoorsturen()->isEnabled()) << "nothing fetched yet";
    form->AOphalen()->trigger();
    // No dialog may have appeared, so a fetch that reports an error fails here and not at the
    // counts further on.
    EXPECT_EQ(FDialogs.Texts(), QStringList());
    ASSERT_TRUE(form->CDSLLnAantal()->Active());
    const int job = form->JobID();
    EXPECT_GT(job, 0);
    // COALESCE turns the sum of no rows into 0, so the comparison also holds when nobody is
    // enrolled today. The job id is filled in here, and the same text is run again after the
    // second fetch.
    const QString totaal = S("SELECT COALESCE(SUM(J_INTEGER2), 0) FROM JOBDATA WHERE J_JOBTYPE = 107 AND J_JOBID = %1").arg(job);
    // Every pupil with a career line running today is counted once in his institution's main structure.
    const int verwacht = Value(S("SELECT COUNT(*) FROM (SELECT DISTINCT IS_ID, IU_LEERLING_FK, AG_HOOFDSTRUCTUUR_FKP "
                                 "FROM INSTELLING JOIN INUIT ON IU_SCHOOL_FK = IS_SCHOOL_FK "
                                 "JOIN LOOPBAAN ON LB_INUIT_FK = IU_ID AND LB_VAN <= '%1' AND LB_TOT >= '%1' "
                                 "JOIN ADMGROEP ON AG_ID = LB_ADMGROEP_FK "
                                 "WHERE IS_ID <> 0 AND AG_HOOFDSTRUCTUUR_FKP IS NOT NULL) T")
                                   .arg(QDate::currentDate().toString(Qt::ISODate)))
                             .toInt();
    EXPECT_EQ(Value(totaal).toInt(), verwacht);
    // Written as a comparison because sending depends on the data: with an expected count of 0 the
    // action has to stay off.
    EXPECT_EQ(form->ADoorsturen()->isEnabled(), verwacht > 0);

    // A second fetch reuses the job id and replaces the rows.
    form->AOphalen()->trigger();
    EXPECT_EQ(form->JobID(), job);
    // Had the second fetch added its rows to the first ones, this sum would be twice the expected
    // count.
    EXPECT_EQ(Value(totaal).toInt(), verwacht);
}

// The three rows cover an address, a NULL address and an empty one. The last two must give no
// Email line at all, not a line without a value.
TEST_F(LeerlingaantalTest, TheTextGroupsTheDatabasesAndLeavesOutAnEmptyAddress)
{
    auto* form = OpenForm();
    ASSERT_NE(form, nullptr);
    form->AOphalen()->trigger();
    const int job = form->JobID();
    // Clears what the fetch brought in, so the text is made of the three rows below and nothing of
    // the demo school.
    Exec(S("DELETE FROM JOBDATA WHERE J_JOBTYPE = 107 AND J_JOBID = %1").arg(job));
    AddRow(job, "QUMO", "012345", "211", 120, "info@school.be");
    AddRow(job, "QUMO", "012346", "311", 80, nullptr);
    AddRow(job, "TWEEDE", "054321", "111", 7, "");
    // The dataset still holds the fetched rows; reopening it reads the new ones from the table.
    form->CDSLLnAantal()->Reopen();
    const QStringList text = TGetLeerlingAantalForm::ComposeText(*form->CDSLLnAantal());
    // Taken from the field itself, so the expected first line follows the field's own date format.
    const QString datum = form->CDSLLnAantal()->FieldByName(S("J_DATE1"))->AsString();
    // Each database starts with an empty line, its name and a rule as long as that name line: 14
    // dashes for "Databank: QUMO", 16 for "Databank: TWEEDE". Each school block closes with an
    // empty line. The spaces at the end of the School and Naam lines count in the comparison.
    EXPECT_EQ(text, (QStringList{S("Tellinggegevens aangemaakt op: ") + datum, S(""),
                                 S(""), S("Databank: QUMO"), S("--------------"),
                                 S("School: 012345 (211) Aantal: 120 "), S("Naam  : Officieel (Gebruiker) "),
                                 S("Email : info@school.be"), S(""),
                                 S("School: 012346 (311) Aantal: 80 "), S("Naam  : Officieel (Gebruiker) "), S(""),
                                 S(""), S("Databank: TWEEDE"), S("----------------"),
                                 S("School: 054321 (111) Aantal: 7 "), S("Naam  : Officieel (Gebruiker) "), S("")}));
}

TEST_F(LeerlingaantalTest, WhenEveryChannelFailsTheFaxMessageShowsAndTheRowsStay)
{
    auto* form = OpenForm();
    ASSERT_NE(form, nullptr);
    form->AOphalen()->trigger();
    const int job = form->JobID();
    Exec(S("DELETE FROM JOBDATA WHERE J_JOBTYPE = 107 AND J_JOBID = %1").arg(job));
    AddRow(job, "QUMO", "012345", "211", 120, "info@school.be");
    form->CDSLLnAantal()->Reopen();
    form->AOphalen()->setEnabled(true);
    ASSERT_TRUE(form->ADoorsturen()->isEnabled());

    struct Case { const char* HttpURL; };
    // Nothing set up; an address without TLS; a peer that is down.
    for (const Case& c : {Case{""}, Case{"http://127.0.0.1:9"}, Case{"https://127.0.0.1:9"}}) {
        // The settings change while the same form stays open, so the three attempts run on one
        // form and one job.
        SetSetting("HttpURL", S(c.HttpURL));
        SetSetting("TellingPwd", S("1234567"));
        form->ADoorsturen()->trigger();
        EXPECT_EQ(FDialogs.Last().Text, S(cFax)) << c.HttpURL;
        EXPECT_FALSE(form->Verstuurd());
        EXPECT_TRUE(form->ADoorsturen()->isEnabled());
        // The row must outlive a failed attempt, otherwise there would be nothing left to send
        // again or to print on the fax form.
        EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBTYPE = 107 AND J_JOBID = %1").arg(job)).toInt(), 1);
    }
    // Every attempt composed its text anew: never twice the same lines in one message.
    ASSERT_EQ(form->Attempts().size(), 3);
    // The size check above also guards first(), which may not be called on an empty list.
    for (const QStringList& attempt : form->Attempts())
        EXPECT_EQ(attempt, form->Attempts().first());
    EXPECT_EQ(form->Attempts().first().count(S("Databank: QUMO")), 1);
}

TEST_F(LeerlingaantalTest, TheFaxFormListsTheCounts)
{
    auto* form = OpenForm();
    ASSERT_NE(form, nullptr);
    form->AOphalen()->trigger();
    const int job = form->JobID();
    Exec(S("DELETE FROM JOBDATA WHERE J_JOBTYPE = 107 AND J_JOBID = %1").arg(job));
    AddRow(job, "QUMO", "012345", "211", 120, "info@school.be");
    form->CDSLLnAantal()->Reopen();
    // The default report name carries the database name of the row added above.
    EXPECT_EQ(form->DefaultReportName(), S("Fax voor QUMO"));
    QTemporaryDir dir;
    const QString pdf = dir.filePath(S("fax.pdf"));
    form->ReportExport(QString(), S("PDF"), pdf, false);
    const QString tekst = Pdftext::Text(pdf);
    EXPECT_TRUE(tekst.contains(S("012345"))) << tekst.toStdString();
    EXPECT_TRUE(tekst.contains(S("120")));
}

TEST_F(LeerlingaantalTest, WhenOnlyTheMailPeerAnswersTheCountsGoByMailOnceAndTheJobIsCleaned)
{
    QTemporaryDir dir;
    TestCertificate cert;
    QString error;
    // The certificate files have to exist before the peer starts, since their paths are on its
    // command line.
    ASSERT_TRUE(TestCertificate::Make(dir.path(), S("smtp"), cert, &error)) << error.toStdString();
    QDir(dir.path()).mkdir(S("out"));
    const QString out = dir.filePath(S("out"));
    PeerProcess peer(Testpaths::Path(Testpaths::NetPeers, "/smtp_peer.py"),
                     {S("--outdir"), out, S("--cert"), cert.CertFile, S("--key"), cert.KeyFile, S("--mode"),
                      S("starttls"), S("--user"), S("school@demoschool.be"), S("--password"), S("Telling-Geheim-77")});
    ASSERT_TRUE(peer.Started()) << peer.Error().toStdString();
    {
        // The inner block ends the life of the settings object before the form is opened.
        auto ini = Cliconf::CreateIniFile(QString(), false);
        TSMTPSettings smtp;
        smtp.Host = S("127.0.0.1");
        // The port is asked of the running peer, so the settings can be written no earlier than
        // its start.
        smtp.Port = peer.Port();
        smtp.UserName = S("school@demoschool.be");
        smtp.Password = S("Telling-Geheim-77");
        // The peer's own certificate serves as the authority, so the TLS check can accept a
        // certificate made for this test.
        smtp.CAFile = cert.CertFile;
        Mailer::SaveSMTPConfig(*ini, S("LeerlingenAantallen"), S("LeerlingenAantallen"), smtp);
        ini->WriteString(S("LeerlingenAantallen"), S("MailTo"), S("tellingen@maker.test"));
        // The web address of the maker is down.
        ini->WriteString(S("LeerlingenAantallen"), S("HttpURL"), S("https://127.0.0.1:9"));
        ini->UpdateFile();
    }
    auto* form = OpenForm();
    ASSERT_NE(form, nullptr);
    form->AOphalen()->trigger();
    const int job = form->JobID();
    Exec(S("DELETE FROM JOBDATA WHERE J_JOBTYPE = 107 AND J_JOBID = %1").arg(job));
    AddRow(job, "QUMO", "012345", "211", 120, "info@school.be");
    form->CDSLLnAantal()->Reopen();
    form->ADoorsturen()->trigger();
    EXPECT_EQ(FDialogs.Last().Text, S("De gegevens werden met succes doorgestuurd."));
    // Waits up to 8 seconds for the peer to report the message; an empty line means that it did
    // not arrive, and the peer's error output is then shown.
    const QByteArray line = peer.WaitForLine("RECEIVED", 8000);
    ASSERT_FALSE(line.isEmpty()) << peer.StandardError().toStdString();
    // "RECEIVED" and a space take 9 characters, so mid(9) leaves the name of the message. A line
    // "RECEIVED abc" leads to abc.json in the out folder.
    QFile json(out + QLatin1Char('/') + QString::fromLatin1(line.mid(9).trimmed()) + S(".json"));
    ASSERT_TRUE(json.open(QIODevice::ReadOnly));
    const QJsonObject mail = QJsonDocument::fromJson(json.readAll()).object();
    EXPECT_EQ(mail.value(S("subject")).toString(), S("Leerlingenaantallen"));
    EXPECT_TRUE(mail.value(S("to")).toString().contains(S("tellingen@maker.test")));
    const QString body = mail.value(S("plain")).toString();
    EXPECT_TRUE(body.contains(S("School: 012345 (211) Aantal: 120"))) << body.toStdString();
    // The web address was tried with the same counts, so a text built up twice would show the
    // database heading twice here.
    EXPECT_EQ(body.count(S("Databank: QUMO")), 1);

    // Sent: the job is cleaned and sending stays off, also after a new fetch.
    EXPECT_TRUE(form->Verstuurd());
    EXPECT_FALSE(form->ADoorsturen()->isEnabled());
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBTYPE = 107 AND J_JOBID = %1").arg(job)).toInt(), 0);
    // The demo school's pupils may come back as rows with this fetch, yet the sent state outweighs
    // them and the action stays off.
    form->AOphalen()->trigger();
    EXPECT_FALSE(form->ADoorsturen()->isEnabled());
}

} // namespace
