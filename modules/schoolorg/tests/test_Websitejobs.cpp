// The dialogs of the scheduled jobs around the teachers' website: the
// reservation reminder mails (478) and the Bingel synchronisation (472),
// opened as the scheduler opens them, on the demo school's websites.

#include "Dlgbingelsyncjob.h"
#include "Dlgleerkrachtwebconfig.h"
#include "Framailsettings.h"
#include "Frasmtpsettings.h"
#include "Dlgreservatiessendmail.h"
#include "Frmwebsites.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Inifiles.h"
#include "widgets/Formmanager.h"
#include "Moduletest.h"
#include "widgets/Scheduledjobform.h"
#include "rtl/Literal.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QPushButton>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Returns the visible texts from top to bottom, so a comparison checks the order of the rows as
// well as their presence.
QStringList Items(QListWidget* list)
{
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        items << list->item(i)->text();
    return items;
}

// Sets up the websites on which the job dialogs choose. Website 1, leerkrachten.demoschool.be, is
// there once the module is loaded; SetUp adds 2 and 3. Only 1 and 3 are of type 1, so website 2
// shows whether a list filters on the type.
class WebsitejobsTest : public TModuleTest
{
protected:
    WebsitejobsTest() : TModuleTest("WebsitejobsTest") {}

    void SetUp() override
    {
        TModuleTest::SetUp();
        LoadModule("schoolorg");
        Exec(S("INSERT INTO WEBSITE (WW_ID, WW_DNS, WW_TYPESITE) VALUES (2, 'ouders.demoschool.be', 2), "
               "(3, 'b.leerkrachten.demoschool.be', 1)"));
    }

    // Creates the dialog through the job number, so the link between number and form class is
    // tested too. If the number yields another class, the cast gives null, and the ASSERT_NE in
    // the test stops it before the pointer is used.
    template <class T>
    std::unique_ptr<T> Dialog(int job)
    {
        TScheduledJobList jobs;
        return std::unique_ptr<T>(dynamic_cast<T*>(jobs.CreateDialog(nullptr, job)));
    }
};

TEST_F(WebsitejobsTest, TheReminderJobKeepsTheChosenTeacherWebsitesThatStillExist)
{
    auto dialog = Dialog<TReservatiesSendMailDialog>(478);
    ASSERT_NE(dialog, nullptr);
    // Stored ids of a website deleted since (99) are left out.
    dialog->SetExecuteConfigData(TQumoForm::CreateJobData({S("3,99")}));
    // Of the stored "3,99" only website 3 is found, so it is the one chosen; website 1 stays on
    // offer, and website 2 is in neither list because of its type.
    EXPECT_EQ(Items(dialog->LBGekozen()), QStringList{S("b.leerkrachten.demoschool.be")});
    EXPECT_EQ(Items(dialog->LBWebsites()), QStringList{S("leerkrachten.demoschool.be")}) << "only teacher websites";
    dialog->LBWebsites()->setCurrentRow(0);
    dialog->BToevoegen()->click();
    EXPECT_TRUE(Items(dialog->LBWebsites()).isEmpty());
    // The ids come out in ascending order, 1 before 3, although website 3 stands first in the
    // chosen list.
    EXPECT_EQ(dialog->GetExecuteConfigData().toList(), QVariantList{S("1,3")});
    // The chosen list follows the names: "b.leerkrachten..." (3) comes first.
    dialog->LBGekozen()->setCurrentRow(0);
    // Row 0 is website 3, so it goes back on offer and "1" remains to be stored.
    dialog->BVerwijderen()->click();
    EXPECT_EQ(Items(dialog->LBWebsites()), QStringList{S("b.leerkrachten.demoschool.be")});
    EXPECT_EQ(dialog->GetExecuteConfigData().toList(), QVariantList{S("1")});
    // Passes when the clean configuration is either invalid or null; a real value would mean that
    // chosen websites survive the cleaning.
    EXPECT_FALSE(dialog->GetCleanConfigData().isValid() && !dialog->GetCleanConfigData().isNull());
}

TEST_F(WebsitejobsTest, TheBingelJobTakesItsLogFileAndMayRunWithItsDefaults)
{
    auto dialog = Dialog<TBingelSyncSchedulerDialog>(472);
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->CanUseDefault());
    // The job data are three values in a fixed order with the log file first. The test changes
    // that first one and expects -1 and false to come back untouched.
    dialog->SetExecuteConfigData(TQumoForm::CreateJobData({S("/var/log/bingel.log"), -1, false}));
    EXPECT_EQ(dialog->ELogbestand()->text(), S("/var/log/bingel.log"));
    dialog->ELogbestand()->setText(S("sync.log"));
    // The extra parentheses are needed: the preprocessor would otherwise take the commas between
    // the braces as separators of macro arguments.
    EXPECT_EQ(dialog->GetExecuteConfigData().toList(), (QVariantList{S("sync.log"), -1, false}));
    // Cleaning empties the log file but keeps the list at three values, so the positions still
    // hold.
    EXPECT_EQ(dialog->GetCleanConfigData().toList(), (QVariantList{QString(), -1, false}));
}

// Runs the web configuration dialog on website 1: Open plants a configuration text and loads it,
// the test works the dialog, and Config reads back what OK has stored.
class WebconfigTest : public WebsitejobsTest
{
protected:
    // Only WW_CONFIG is overwritten here. Settings that an earlier OK stored in WW_EXTRA survive a
    // second Open, and the reminder test relies on that. Quotes are doubled because the text goes
    // into an SQL literal.
    std::unique_ptr<TLeerkrachtWebConfigDialog> Open(const QString& config)
    {
        // An empty text is stored as no configuration at all (the server reads back '' as no value).
        if (config.isEmpty())
            Exec(S("UPDATE WEBSITE SET WW_CONFIG = NULL WHERE WW_ID = 1"));
        else
            Exec(S("UPDATE WEBSITE SET WW_CONFIG = '%1' WHERE WW_ID = 1").arg(QString(config).replace(S("'"), S("''"))));
        auto dialog = std::make_unique<TLeerkrachtWebConfigDialog>();
        dialog->SetConnection(FServer.Connection());
        dialog->LoadWebsite(1);
        return dialog;
    }

    // Reads the database again at each call, so it shows the stored text and not what the dialog
    // holds; a NULL comes back as an empty string.
    QString Config() { return Value(S("SELECT WW_CONFIG FROM WEBSITE WHERE WW_ID = 1")).toString(); }
};

TEST_F(WebconfigTest, WithoutAPlatformThePrintingSectionGoesAndAnUnselectablePlatformShowsNone)
{
    auto dialog = Open(S("[Printing]\r\nPlatformType=1\r\nPrinterUserID=5\r\n[Andere]\r\nX=1\r\n"));
    // Platform type 1 is not among the three entries of the list, so no entry is selected, while
    // the user id of the same section is still shown.
    EXPECT_EQ(dialog->CBPlatform()->currentIndex(), -1) << "qumo cannot be chosen";
    EXPECT_EQ(dialog->EPrintUserID()->text(), S("5"));
    EXPECT_EQ(dialog->CBPlatform()->count(), 3);
    dialog->OKClick();
    // This notice shows that OK went through, so the configuration read next is the newly written
    // one.
    EXPECT_EQ(FDialogs.Last().Text, S("Wijzigingen in de website worden pas van kracht na herstart website!!!"));
    const QString config = Config();
    EXPECT_FALSE(config.contains(S("[Printing]"))) << config.toStdString();
    // Section [Andere] is unknown to the dialog and must survive the rewriting. CampusIDS was not
    // in the text planted above, so the dialog adds it itself.
    EXPECT_TRUE(config.contains(S("X=1")));
    EXPECT_TRUE(config.contains(S("CampusIDS=1")));
}

TEST_F(WebconfigTest, VersionOneBlocksOKAndTheLdapIdThatIsNoNumberIsStoredAsMinusOne)
{
    // Everything here is acceptable except the version: an old version 1 may be shown, but not
    // confirmed. HostLoginSource=1 is what makes the LDAP id compulsory in the last case below.
    auto dialog = Open(S("[Printing]\r\nPlatformType=4\r\nPrinterUserID=12\r\nPlatformVersion=1\r\nExportFormat=XML\r\n"
                         "HostLoginSource=1\r\nLDAPID=abc\r\nExtraCC=800.Examens,801.Reizen\r\n"));
    EXPECT_EQ(dialog->CBPlatform()->currentText(), S("Papercut"));
    EXPECT_EQ(dialog->CBVersie()->currentText(), S("1"));
    EXPECT_EQ(dialog->LBExtraCC()->count(), 2);
    // Each case repairs what stopped the one before, so the next check is reached: first the
    // version, then the user id (0 and x are both refused), then the empty LDAP id.
    struct Case { const char* Versie; const char* User; const char* Ldap; const char* Error; };
    for (const Case& c :
         {Case{"1", "12", "abc", "Voor nieuwe configuraties moet platform versie minstens 2 zijn."},
          Case{"2", "0", "abc", "Geldige print userid nodig"}, Case{"2", "x", "abc", "Geldige print userid nodig"},
          Case{"2", "12", "", "Externsysteem ID nodig voor dit type HostLogin"}}) {
        dialog->CBVersie()->setCurrentText(S(c.Versie));
        dialog->EPrintUserID()->setText(S(c.User));
        dialog->ELDAPID()->setText(S(c.Ldap));
        try {
            dialog->CheckOK();
            // Reached only when CheckOK accepts the input. ADD_FAILURE records the failure without
            // throwing, so the remaining cases still run.
            ADD_FAILURE() << c.Error;
        } catch (const std::exception& e) {
            // Only the start of the message is compared, so text that follows it does not matter.
            EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith(S(c.Error))) << e.what();
        }
    }
    // The last case left the LDAP id empty; without this, CheckOK would stop there and not reach
    // the printers. Any text passes this check, "abc" included.
    dialog->ELDAPID()->setText(S("abc"));
    // Printers of another platform type stop a change of platform.
    Exec(S("INSERT INTO WEBSITEPRINTER (WPR_ID, WPR_QUMOWEBSITE_FK, WPR_TYPEPRINTER, WPR_NAAM) VALUES (1, 1, 2, 'Canon A')"));
    try {
        dialog->CheckOK();
        ADD_FAILURE() << "printers of another type";
    } catch (const std::exception& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith(S("Er zijn voor deze website reeds printers aangemaakt"))) << e.what();
    }
    // With the printer on type 4, the same as the chosen platform, nothing stands in the way of OK
    // any more.
    Exec(S("UPDATE WEBSITEPRINTER SET WPR_TYPEPRINTER = 4"));
    dialog->OKClick();
    const QString config = Config();
    // "abc" was accepted as filled in, but it is no number and is therefore written as -1.
    EXPECT_TRUE(config.contains(S("LDAPID=-1"))) << config.toStdString();
    EXPECT_TRUE(config.contains(S("PlatformType=4")));
    // Version 2 is what the last case of the loop left in the dialog.
    EXPECT_TRUE(config.contains(S("PlatformVersion=2")));
    EXPECT_TRUE(config.contains(S("ExtraCC=800.Examens,801.Reizen")));
}

TEST_F(WebconfigTest, ClearingThePrintSettingsAsksFirstAndTheCampusesAreStoredSorted)
{
    auto dialog = Open(S("[Printing]\r\nPlatformType=2\r\nPrinterUserID=3\r\nPlatformVersion=2\r\nIncludeStaff=1\r\n"));
    // The answer must be set up before the click, because the question is asked while the click is
    // being handled. With No the platform stays Canon, with Yes the print fields are emptied.
    FDialogs.ExpectQuestion(mrNo, S("Bent u zeker?"));
    dialog->findChild<QPushButton*>(S("BPrintLeegmaken"))->click();
    EXPECT_EQ(dialog->CBPlatform()->currentText(), S("Canon"));
    FDialogs.ExpectQuestion(mrYes, S("Bent u zeker?"));
    dialog->findChild<QPushButton*>(S("BPrintLeegmaken"))->click();
    EXPECT_EQ(dialog->CBPlatform()->currentIndex(), -1);
    EXPECT_FALSE(dialog->CKStaff()->isChecked());
    EXPECT_TRUE(dialog->EPrintUserID()->text().isEmpty());

    Exec(S("INSERT INTO CAMPUS (CA_ID, CA_CODE, CA_OMSCHRIJVING, CA_FLAGS) VALUES (7, 'ZZZ', 'Campus Z', 0)"));
    // The cleared fields were not confirmed with OK, so Config still gives the planted text. The
    // dialog is opened anew so that it loads with campus 7 present.
    dialog = Open(Config());
    dialog->CDSCampussen()->Locate(S("CA_ID"), 7);
    dialog->findChild<QPushButton*>(S("BCampusToevoegen"))->click();
    // The second click adds the same campus again and must change nothing: campus 1 was selected
    // already, so 1 and 7 make two records.
    dialog->findChild<QPushButton*>(S("BCampusToevoegen"))->click();
    EXPECT_EQ(dialog->CDSGeselecteerd()->RecordCount(), 2) << "each campus once";
    dialog->OKClick();
    EXPECT_TRUE(Config().contains(S("CampusIDS=1,7"))) << Config().toStdString();
    // The selection is stored twice, as CampusIDS in the configuration and as one WEBSITEDETAIL
    // row for each campus; both must agree.
    EXPECT_EQ(Rows(S("SELECT WWD_BRON_FK FROM WEBSITEDETAIL WHERE WWD_QUMOWEBSITE_FK = 1 ORDER BY WWD_BRON_FK")),
              (QStringList{S("1"), S("7")}));
}

TEST_F(WebconfigTest, ActiveRemindersAreCheckedInOrderAndASenderOfAnotherTenantIsRefused)
{
    auto dialog = Open(QString());
    // Not active: nothing is checked, not even an invalid CC address.
    dialog->LBCC()->addItem(S("geen adres"));
    dialog->OKClick();
    EXPECT_EQ(FDialogs.Last().Text, S("Wijzigingen in de website worden pas van kracht na herstart website!!!"));

    // The second tenant gives anderschool.be an owner, so the sender below is refused for
    // belonging to another tenant and not for having an unknown domain.
    Exec(S("INSERT INTO AZUREAD (AAD_ID, AAD_TENANT) VALUES (2, 'ander.onmicrosoft.com')"));
    Exec(S("INSERT INTO AZUREADDOMEIN (ADD_ID, ADD_AZUREAD_FK, ADD_DOMEIN) VALUES (2, 2, 'anderschool.be')"));
    dialog = Open(QString());
    dialog->CKMailActief()->setChecked(true);
    // Open has just emptied WW_CONFIG, so the CC entry that comes back was stored outside it.
    ASSERT_EQ(dialog->LBCC()->count(), 1) << "the inactive settings were kept";
    dialog->LBCC()->clear();
    dialog->LBCC()->addItem(S("cc@demoschool.be"));
    // This invalid BCC address is present during every case but is reported only in the last one,
    // which proves that the BCC is checked after all the other settings.
    dialog->LBBCC()->addItem(S("geen adres"));
    const QString h = S("Reservaties - herinneringsmails: ");
    // A null Tenant means no selection, and SendTo is the index in the list, with -1 for no
    // choice. The rows follow the order of the checks, each one getting past the error of the row
    // before.
    struct Case { const char* Tenant; const char* Sender; const char* Reply; int SendTo; QString Error; };
    for (const Case& c : {Case{nullptr, "juf@demoschool.be", "", 0, h + S("Er moet een tenant opgegeven worden")},
                          Case{"demoschool.onmicrosoft.com", " ", "", 0, h + S("Er moet een geldig account afzender opgegeven worden")},
                          Case{"demoschool.onmicrosoft.com", "juf@anderschool.be", "", 0,
                               S("Domein van de afzender moet een domein zijn dat behoort tot de tenant")},
                          Case{"demoschool.onmicrosoft.com", "juf@demoschool.be", "fout", 0, S("Geen geldig reply adres")},
                          Case{"demoschool.onmicrosoft.com", "juf@demoschool.be", "", -1,
                               h + S("Geef een keuze voor 'Mail versturen naar'")},
                          Case{"demoschool.onmicrosoft.com", "juf@demoschool.be", "antwoord@demoschool.be", 2,
                               h + S("BCC bevat een ongeldig mailadres")}}) {
        dialog->CBTenant()->setCurrentIndex(c.Tenant ? dialog->CBTenant()->findText(S(c.Tenant)) : -1);
        dialog->EAfzender()->setText(S(c.Sender));
        dialog->EReply()->setText(S(c.Reply));
        dialog->CBVersturenNaar()->setCurrentIndex(c.SendTo);
        try {
            dialog->CheckReminders();
            ADD_FAILURE() << c.Error.toStdString();
        } catch (const std::exception& e) {
            EXPECT_EQ(QString::fromUtf8(e.what()), c.Error);
        }
    }
    // Deleting the item also takes it out of its list in Qt, so the BCC is empty and OK can go
    // through.
    delete dialog->LBBCC()->item(0);
    dialog->OKClick();
    const QString extra = Value(S("SELECT WW_EXTRA FROM WEBSITE WHERE WW_ID = 1")).toString();
    EXPECT_TRUE(extra.contains(S("FromAdres=juf@demoschool.be"))) << extra.toStdString();
    // The index 2 set by the last case is what gets stored; AzureADID=1 is the demo school's own
    // tenant, not the one added above.
    EXPECT_TRUE(extra.contains(S("SendToAdresTypes=2")));
    EXPECT_TRUE(extra.contains(S("AzureADID=1")));

    // Read back on a new dialog; the test mail goes through the tenant, which has no mail connection.
    dialog = Open(Value(S("SELECT WW_CONFIG FROM WEBSITE WHERE WW_ID = 1")).toString());
    EXPECT_EQ(dialog->EAfzender()->text(), S("juf@demoschool.be"));
    EXPECT_EQ(dialog->CBTenant()->currentText(), S("demoschool.onmicrosoft.com"));
    dialog->findChild<QPushButton*>(S("BTestMail"))->click();
    EXPECT_EQ(FDialogs.Last().Text, S("De tenant demoschool.onmicrosoft.com heeft geen mailverbinding ingesteld"));
}

TEST_F(WebconfigTest, OnlyValidNewAddressesJoinTheListInView)
{
    auto dialog = Open(QString());
    // The second address is invalid and the third differs from the first only in case; both are
    // skipped without an exception, which would end the test here.
    for (const char* adres : {"a@demoschool.be", "geen adres", "A@demoschool.be", "b@demoschool.be"}) {
        dialog->ENieuwAdres()->setText(S(adres));
        dialog->AddAdres(false);
    }
    QStringList cc;
    for (int i = 0; i < dialog->LBCC()->count(); ++i)
        cc << dialog->LBCC()->item(i)->text();
    EXPECT_EQ(cc, (QStringList{S("a@demoschool.be"), S("b@demoschool.be")}));
    // AddAdres(false) fills the CC list, so the BCC list must stay empty.
    EXPECT_EQ(dialog->LBBCC()->count(), 0);
}

TEST_F(WebconfigTest, TheFollowUpMailServerKeepsItsPasswordSealedAndTheTemplatesTheirLines)
{
    auto dialog = Open(QString());
    dialog->SMTPFrame()->EServer()->setText(S("smtp.demoschool.be"));
    dialog->SMTPFrame()->EUsername()->setText(S("lvs@demoschool.be"));
    dialog->SMTPFrame()->EPassword()->setText(S("Geheim!123"));
    dialog->SMTPFrame()->EPoort()->setValue(587);
    dialog->MailFrame(3)->EOnderwerp()->setText(S("Begeleiding"));
    // The configuration is text made of lines, so a message with a line break is the hard case: it
    // must come back whole after being stored and loaded.
    dialog->MailFrame(3)->MBericht()->setPlainText(S("Beste ouder,\nregel twee"));
    dialog->OKClick();
    const QString config = Config();
    EXPECT_TRUE(config.contains(S("[LVSMailSMTP]"))) << config.toStdString();
    EXPECT_TRUE(config.contains(S("smtp.demoschool.be")));
    // Neither WW_CONFIG nor WW_EXTRA may hold the password as typed.
    EXPECT_FALSE(config.contains(S("Geheim!123"))) << "the password is sealed";
    EXPECT_FALSE(Value(S("SELECT WW_EXTRA FROM WEBSITE WHERE WW_ID = 1")).toString().contains(S("Geheim!123")));

    dialog = Open(config);
    // The sealing can be undone: a dialog opened on the stored text shows the password again.
    EXPECT_EQ(dialog->SMTPFrame()->EPassword()->text(), S("Geheim!123"));
    EXPECT_EQ(dialog->MailFrame(3)->EOnderwerp()->text(), S("Begeleiding"));
    EXPECT_EQ(dialog->MailFrame(3)->MBericht()->toPlainText(), S("Beste ouder,\nregel twee"));
    // Each template is kept under its own index; what was typed in frame 3 must not appear in
    // frame 0.
    EXPECT_TRUE(dialog->MailFrame(0)->EOnderwerp()->text().isEmpty());
}

} // namespace
