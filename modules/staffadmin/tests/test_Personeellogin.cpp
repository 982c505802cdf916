// The login of a staff member: what the server keeps of it (a salted hash,
// never a password to read back) and the rights it checks on every write.

#include "Modaldialogs.h"
#include "Staffmoduletest.h"
#include "db/Appserver.h"
#include "db/Connection.h"
#include "rtl/Rtlerrors.h"
#include "rtl/Literal.h"

#include <QDate>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Job numbers as ExecuteJob takes them. They must equal the numbers the server knows these jobs
// by, since nothing but the number selects the job.
constexpr int cBewaren = 10830;
constexpr int cOntkoppelen = 10831;
constexpr int cPogingenReset = 10832;
constexpr int cWachtwoord = 10833;

// Calls the jobs directly on a connection, without a form, so that a refusal seen here is the
// server's own. The login tab tests further on build on this class too.
class PersoneelLoginTest : public TStaffModuleTest
{
protected:
    PersoneelLoginTest() : TStaffModuleTest("PersoneelLoginTest") {}

    // The job reads its data by position, so the order here is part of the contract: index 1 is
    // the user name, 3 the password, 4 the application flags and 9 the list of profiles. The full
    // name and mail address are the same for whichever member is passed.
    static QVariantList NieuweLogin(int psID, const char* naam, const char* wachtwoord)
    {
        return {psID, S(naam), S("Katrien Van Acker"), S(wachtwoord), 0, QDate(2030, 6, 30), S("+"), QDate(),
                S("katrien.vanacker@zonnedal.be"), QVariantList{}};
    }

    // The error text of a job run on the connection; empty when it ran.
    static QString Run(const std::shared_ptr<TCustomQumoConnection>& connection, int job, const QVariantList& data)
    {
        // Turns a refusal into a value that can be compared in one line. An exception of another
        // type is not caught and fails the test.
        try {
            connection->AppServer()->ExecuteJob(job, -1, data);
        } catch (const Exception& e) {
            return e.Message();
        }
        return QString();
    }
};

} // namespace

TEST_F(PersoneelLoginTest, ANewLoginKeepsAHashOnlyAndASecondOneIsRefused)
{
    const auto admin = FServer.Connection();
    EXPECT_EQ(Run(admin, cBewaren, NieuweLogin(1, "PS00001", "kort")), S("Het wachtwoord moet minstens 8 tekens lang zijn"));
    EXPECT_TRUE(Value(S("SELECT PS_USER_FK FROM PERSONEEL WHERE PS_ID = 1")).isNull());
    EXPECT_EQ(Run(admin, cBewaren, NieuweLogin(1, "PS00001", "Geheim-wachtwoord1")), QString());
    // The job returns no id here, so the new user is found through the link it wrote on the staff
    // member.
    const int userID = Value(S("SELECT PS_USER_FK FROM PERSONEEL WHERE PS_ID = 1")).toInt();
    // Rows gives one string for each record with the columns joined by a bar, in the order of the
    // select.
    EXPECT_EQ(Rows(S("SELECT GB_NAAM, GB_NAAMVOLLEDIG, GB_KANVERANDERPASW, GB_APPFLAGS, GB_GELDIGTOT, GB_EMAIL "
                     "FROM GEBRUIKER WHERE GB_ID = %1")
                       .arg(userID)),
              QStringList{"PS00001|Katrien Van Acker|+|0|2030-06-30|katrien.vanacker@zonnedal.be"});
    // The server holds a salted hash, not the password.
    const QByteArray hash = Value(S("SELECT GB_HASH FROM GEBRUIKER WHERE GB_ID = %1").arg(userID)).toByteArray();
    EXPECT_FALSE(hash.isEmpty());
    // An encoding that merely wraps the password in other bytes would still contain it, so being
    // filled is not enough.
    EXPECT_FALSE(hash.contains("Geheim-wachtwoord1"));
    // The new login can sign in with it.
    EXPECT_NE(FServer.Login(S("PS00001"), S("Geheim-wachtwoord1")), nullptr);

    // The provider gives no password back.
    const TDataPacket login =
        FServer.Session()->GetRecords(S("DSPPersoneelLoginInfo"), {{S("PS_ID"), 1}});
    ASSERT_EQ(login.Rows.size(), 1);
    // The packet does have a password field, for the client to write into, but its value is null.
    // The loop after it checks that the hash is not sent under its own column name either.
    EXPECT_TRUE(login.Rows[0][login.FieldIndex(S("U_PASWOORD"))].isNull());
    for (const TPacketField& field : login.Fields)
        EXPECT_NE(field.Name.toUpper(), S("GB_HASH"));

    // A taken user name is refused for another member.
    EXPECT_EQ(Run(admin, cBewaren, NieuweLogin(2, "PS00001", "Geheim-wachtwoord2")), S("De gebruiker PS00001 bestaat al"));
    // Saving again changes the login and ignores the password.
    QVariantList wijziging = NieuweLogin(1, "kvanacker", "");
    // Index 4 holds the application flags. Bit 11 gives 2048, the same value the tab fills in when
    // its setting asks for a password change.
    wijziging[4] = 1 << 11;
    EXPECT_EQ(Run(admin, cBewaren, wijziging), QString());
    // Both names are counted together: one row means that the existing user was renamed, two would
    // mean that saving had made a second user.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM GEBRUIKER WHERE GB_NAAM IN ('PS00001', 'kvanacker')")).toInt(), 1);
    EXPECT_EQ(Value(S("SELECT GB_APPFLAGS FROM GEBRUIKER WHERE GB_ID = %1").arg(userID)).toInt(), 1 << 11);
    // The second save carried an empty password. It was neither refused as too short nor stored,
    // since the first password still works under the new name.
    EXPECT_NE(FServer.Login(S("kvanacker"), S("Geheim-wachtwoord1")), nullptr);
}

TEST_F(PersoneelLoginTest, UnlinkResetAndPasswordNeedTheRightAndUnlinkTheAdministratorWhenSet)
{
    ASSERT_EQ(Run(FServer.Connection(), cBewaren, NieuweLogin(1, "PS00001", "Geheim-wachtwoord1")), QString());
    const int userID = Value(S("SELECT PS_USER_FK FROM PERSONEEL WHERE PS_ID = 1")).toInt();
    // A count above zero is needed to tell a refused reset, which leaves 3, from one that ran,
    // which gives 0.
    Exec(S("UPDATE GEBRUIKER SET GB_ATTEMPTS = 3 WHERE GB_ID = %1").arg(userID));
    FServer.CreateUser(S("lezer"), {{S("TPersoneelLoginForm"), 1}});
    // Rights are a sum of bits for each form: 1 for lezer, and 1 + 2 + 4 = 7 for beheer.
    FServer.CreateUser(S("beheer"), {{S("TPersoneelLoginForm"), 1 | 2 | 4}});
    const auto lezer = FServer.Login(S("lezer"));
    const auto beheer = FServer.Login(S("beheer"));

    // The data of each case is valid in itself, so the right is the one thing left to refuse it.
    // The new login is for member 2 because member 1 already has one, and saving that would be a
    // change instead.
    const struct
    {
        const char* What;
        int Job;
        QVariantList Data;
        const char* Refusal;
    } cases[] = {
        {"reset", cPogingenReset, {1}, "Onvoldoende rechten om de login pogingen te resetten"},
        {"password", cWachtwoord, {1, S("Nieuw-wachtwoord9")}, "Onvoldoende rechten om een wachtwoord in te stellen"},
        {"unlink", cOntkoppelen, {1}, "Onvoldoende rechten om de login te ontkoppelen"},
        {"new login", cBewaren, NieuweLogin(2, "PS00002", "Geheim-wachtwoord2"), "Onvoldoende rechten om een login aan te maken"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Run(lezer, c.Job, c.Data), S(c.Refusal)) << c.What;
    EXPECT_EQ(Value(S("SELECT GB_ATTEMPTS FROM GEBRUIKER WHERE GB_ID = %1").arg(userID)).toInt(), 3);
    // The old password still signs in, so the refused password job wrote nothing.
    EXPECT_NE(FServer.Login(S("PS00001"), S("Geheim-wachtwoord1")), nullptr);

    // With the edit right: reset and password.
    EXPECT_EQ(Run(beheer, cPogingenReset, {1}), QString());
    EXPECT_EQ(Value(S("SELECT GB_ATTEMPTS FROM GEBRUIKER WHERE GB_ID = %1").arg(userID)).toInt(), 0);
    // Having the right does not lift the length rule: a password that is set later is checked like
    // that of a new login.
    EXPECT_EQ(Run(beheer, cWachtwoord, {1, S("kort")}), S("Het wachtwoord moet minstens 8 tekens lang zijn"));
    EXPECT_EQ(Run(beheer, cWachtwoord, {1, S("Nieuw-wachtwoord9")}), QString());
    EXPECT_NE(FServer.Login(S("PS00001"), S("Nieuw-wachtwoord9")), nullptr);

    // Unlinking by an administrator only while the database says so.
    Exec(S("UPDATE DBPARAMS SET DBP_OPTIONS = 2"));
    // Right 7 is no longer enough once the option is set. The same job with the same data then
    // passes on the administrator's connection, so the kind of user decides here, not the data.
    EXPECT_EQ(Run(beheer, cOntkoppelen, {1}), S("Alleen een beheerder mag de login van een personeelslid ontkoppelen"));
    EXPECT_EQ(Value(S("SELECT PS_USER_FK FROM PERSONEEL WHERE PS_ID = 1")).toInt(), userID);
    EXPECT_EQ(Run(FServer.Connection(), cOntkoppelen, {1}), QString());
    EXPECT_TRUE(Value(S("SELECT PS_USER_FK FROM PERSONEEL WHERE PS_ID = 1")).isNull());
    // The user stays.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM GEBRUIKER WHERE GB_ID = %1").arg(userID)).toInt(), 1);
}

// --- the login tab ------------------------------------------------------------

#include "Frmpersoneellogin.h"

#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Formmanager.h"

#include <QAction>
#include <QLineEdit>
#include <QListWidget>

namespace {

// Runs the real tab on a master row in memory, against the same server. A test can so follow one
// action from the field on the tab to the row in the database.
class LoginTabTest : public PersoneelLoginTest
{
protected:
    // Staff member 42 as the master row, with the login-name method 2
    // ("PS" and the id in five digits) unless said otherwise.
    TPersoneelLoginForm* OpenTab(const char* methode = "2", const char* prefix = "")
    {
        // The member is needed twice: as a row on the server, where the job writes the link, and
        // as the master row below, from which the tab takes its defaults. The id and names must
        // agree in both.
        Exec(S("INSERT INTO PERSONEEL (PS_ID, PS_CODE, PS_NAAM, PS_VOORNAAM, PS_EMAIL) VALUES "
               "(42, 'JJA', 'Janssens', 'Jan', 'jan.janssens@zonnedal.be')"));
        // The code tables are filled before the tab is made, so that it finds the method and
        // prefix on opening. The ids are fixed, so a test that calls OpenTab again must first
        // delete these rows and member 42.
        Exec(S("INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING, P_EXTRA) VALUES "
               "(98301, 'LOGNM', 'DEF', 'Methode', '%1'), (98302, 'LOGNP', 'DEF', 'Prefix', '%2')")
                 .arg(S(methode), S(prefix)));
        // A second call replaces the dataset and its source, so the tab that uses the old ones has
        // to be closed before it.
        FMaster = std::make_unique<TDataSet>();
        for (const char* field : {"PS_CODE", "PS_NAAM", "PS_VOORNAAM", "PS_EMAIL"})
            FMaster->FieldDefs().Add(S(field), TFieldType::ftString, 100);
        FMaster->FieldDefs().Add(S("PS_ID"), TFieldType::ftInteger);
        FMaster->CreateDataSet();
        FMaster->Append();
        FMaster->FieldByName(S("PS_ID"))->SetAsInteger(42);
        FMaster->FieldByName(S("PS_CODE"))->SetAsString(S("JJA"));
        FMaster->FieldByName(S("PS_NAAM"))->SetAsString(S("Janssens"));
        FMaster->FieldByName(S("PS_VOORNAAM"))->SetAsString(S("Jan"));
        FMaster->FieldByName(S("PS_EMAIL"))->SetAsString(S("jan.janssens@zonnedal.be"));
        FMaster->Post();
        FSource = std::make_unique<TDataSource>(FMaster.get());
        // The tab gets a plain pointer to the source. The fixture stays the owner and must keep it
        // for as long as the tab is open.
        auto* tab = dynamic_cast<TPersoneelLoginForm*>(Mgrdock::NewQumoForm(nullptr, S("TPersoneelLoginForm"), FSource.get()));
        EXPECT_NE(tab, nullptr);
        if (tab)
            Mgrdock::ShowQumoForm(*tab);
        return tab;
    }

    // Members are destroyed in reverse order, so the source goes before the dataset it points to.
    // Keep FMaster above FSource.
    std::unique_ptr<TDataSet> FMaster;
    std::unique_ptr<TDataSource> FSource;
};

} // namespace

TEST_F(LoginTabTest, ANewLoginTakesItsDefaultsAndTheChecksRefuseBadInput)
{
    // Inserted before the tab opens, so that its list can show them. Further on item 0 stands for
    // 8301 and item 1 for 8302.
    Exec(S("INSERT INTO PROFIEL (PF_ID, PF_NAAM, PF_OMSCHRIJVING) VALUES (8301, 'LKR', 'Leerkrachten'), "
           "(8302, 'SEC', 'Secretariaat')"));
    TPersoneelLoginForm* tab = OpenTab();
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(tab->Caption(), S("PS Steekkaart Login informatie"));
    ASSERT_NE(tab->DefaultReportDef(), nullptr);
    EXPECT_EQ(tab->DefaultReportDef()->Name, S("logingegevens huidig personeelslid"));
    EXPECT_EQ(tab->ReportDefs().size(), 5);
    // The tab read code 2 from the LOGNM row as this method.
    EXPECT_EQ(tab->LoginNameMethod(), lnmPrefixPersoneelID);
    TQumoClientDataSet* login = tab->CDSLogin();
    ASSERT_TRUE(login->Active());
    EXPECT_TRUE(login->IsEmpty());
    // There is no login yet and so nothing to unlink. The action is enabled again once a login has
    // been saved.
    EXPECT_FALSE(tab->AOntkoppelen()->isEnabled());

    // Append alone fills the fields, from the master row and the code tables: the default prefix
    // PS and id 42 padded to five digits give PS00042, first name and surname give Jan Janssens.
    login->Append();
    EXPECT_EQ(login->FieldByName(S("U_NAAM"))->AsString(), S("PS00042"));
    EXPECT_EQ(login->FieldByName(S("U_NAAMVOLLEDIG"))->AsString(), S("Jan Janssens"));
    EXPECT_EQ(login->FieldByName(S("U_KANVERANDERPASW"))->AsString(), S("+"));
    EXPECT_EQ(login->FieldByName(S("U_APPFLAGS"))->AsInteger(), 0);
    EXPECT_EQ(login->FieldByName(S("U_EMAIL"))->AsString(), S("jan.janssens@zonnedal.be"));
    EXPECT_TRUE(tab->EPaswoord()->isEnabled());

    // The checks before the post, in order; the login stays in insert.
    const struct
    {
        const char* What;
        const char* Naam;
        const char* Paswoord;
        const char* Verificatie;
        const char* Error;
    } cases[] = {
        {"user name with an at sign", "jan@", "Geheim-wachtwoord1", "Geheim-wachtwoord1",
         "Veld Gebruikers&naam bevat geen geldig mailadres ("},
        {"verification differs", "PS00042", "Geheim-wachtwoord1", "Geheim-wachtwoord2",
         "Paswoord verschilt van verificatie. Probeer opnieuw."},
        {"server's minimum length", "PS00042", "kort", "kort", "Het wachtwoord moet minstens 8 tekens lang zijn"},
    };
    for (const auto& c : cases) {
        // A refused post leaves the record in insert with the values of the previous case, so all
        // three are set again each time.
        login->FieldByName(S("U_NAAM"))->SetAsString(S(c.Naam));
        tab->EPaswoord()->setText(S(c.Paswoord));
        tab->EVerificatie()->setText(S(c.Verificatie));
        QString error;
        try {
            login->Post();
        } catch (const Exception& e) {
            error = e.Message();
        }
        EXPECT_TRUE(error.startsWith(S(c.Error))) << c.What << ": " << error.toStdString();
        EXPECT_EQ(login->State(), dsInsert) << c.What;
        EXPECT_TRUE(Value(S("SELECT PS_USER_FK FROM PERSONEEL WHERE PS_ID = 42")).isNull()) << c.What;
    }

    login->FieldByName(S("U_NAAM"))->SetAsString(S("PS00042"));
    tab->EPaswoord()->setText(S("Geheim-wachtwoord1"));
    tab->EVerificatie()->setText(S("Geheim-wachtwoord1"));
    // The profiles, shown as name and description.
    QListWidget* profielen = tab->CLBProfielen();
    ASSERT_EQ(profielen->count(), 2);
    EXPECT_EQ(profielen->item(1)->text(), S("SEC  -  Secretariaat"));
    // Checked while the login is still in insert: the profile has to be saved together with the
    // new user, whose id does not exist before the post.
    profielen->item(1)->setCheckState(Qt::Checked);
    login->Post();
    EXPECT_EQ(Rows(S("SELECT GP_PF_FK FROM GEBRUIKERPROFIEL JOIN PERSONEEL ON PS_USER_FK = GP_GB_FK WHERE PS_ID = 42")),
              QStringList{"8302"});
    EXPECT_EQ(profielen->item(1)->checkState(), Qt::Checked);
    // Another profile: the login is edited and saved with it.
    profielen->item(0)->setCheckState(Qt::Checked);
    // The test never calls Edit here. The check mark itself takes the dataset from browse to edit,
    // otherwise the post after it would have nothing to save.
    EXPECT_EQ(login->State(), dsEdit);
    login->Post();
    // Saving sends the whole list of checked profiles: 8302 from the first post is kept and not
    // stored twice.
    EXPECT_EQ(Rows(S("SELECT GP_PF_FK FROM GEBRUIKERPROFIEL JOIN PERSONEEL ON PS_USER_FK = GP_GB_FK WHERE PS_ID = 42 "
                     "ORDER BY GP_PF_FK")),
              (QStringList{"8301", "8302"}));
    EXPECT_EQ(login->FieldByName(S("U_NAAM"))->AsString(), S("PS00042"));
    // The typed password does not stay behind in the dataset after the save, while the name does.
    EXPECT_TRUE(login->FieldByName(S("U_PASWOORD"))->IsNull());
    EXPECT_NE(FServer.Login(S("PS00042"), S("Geheim-wachtwoord1")), nullptr);
    EXPECT_TRUE(tab->AOntkoppelen()->isEnabled());

    // A second login is refused.
    QString error;
    // A member has at most one login, and the tab already says so at Append, before anything can
    // be typed.
    try {
        login->Append();
    } catch (const Exception& e) {
        error = e.Message();
    }
    EXPECT_EQ(error, S("Dit personeelslid heeft al een login"));

    // Unlinking asks first; No keeps the link.
    FDialogs.ExpectQuestion(mrNo, S("Wenst U de koppeling te verwijderen ?"));
    // Only the first expectation names the text. It is the same question both times, with another
    // answer.
    tab->AOntkoppelen()->trigger();
    EXPECT_FALSE(Value(S("SELECT PS_USER_FK FROM PERSONEEL WHERE PS_ID = 42")).isNull());
    FDialogs.ExpectQuestion(mrYes);
    tab->AOntkoppelen()->trigger();
    EXPECT_TRUE(Value(S("SELECT PS_USER_FK FROM PERSONEEL WHERE PS_ID = 42")).isNull());
    EXPECT_TRUE(login->IsEmpty());
    EXPECT_EQ(FDialogs.Verify(), std::string());
}

TEST_F(LoginTabTest, LoginNameMethodsFromTheCodeTables)
{
    // The expected names for code JJA and id 42: method 0 takes the staff code, 1 leaves the name
    // empty, 2 puts the prefix before the five-digit id, 3 puts it before the code, with PS for an
    // empty prefix, and 6 takes the mail address. An unknown number such as 9, or text that is no
    // number, falls back to the staff code.
    const struct
    {
        const char* Methode;
        const char* Prefix;
        const char* Naam;
    } cases[] = {
        {"0", "", "JJA"},       {"1", "", ""},           {"2", "X", "X00042"}, {"3", "", "PSJJA"},
        {"6", "", "jan.janssens@zonnedal.be"}, {"9", "", "JJA"}, {"geen", "", "JJA"},
    };
    for (const auto& c : cases) {
        TPersoneelLoginForm* tab = OpenTab(c.Methode, c.Prefix);
        ASSERT_NE(tab, nullptr);
        tab->CDSLogin()->Append();
        EXPECT_EQ(tab->CDSLogin()->FieldByName(S("U_NAAM"))->AsString(), S(c.Naam)) << c.Methode;
        // The append is given up, so no user is made and no link has to be undone before the next
        // case.
        tab->CDSLogin()->Cancel();
        CloseForms();
        // OpenTab inserts these same ids in every round and would run into duplicate keys without
        // the deletes. The tab is closed first, as its master row is replaced too.
        Exec(S("DELETE FROM PARMTAB WHERE P_ID IN (98301, 98302)"));
        Exec(S("DELETE FROM PERSONEEL WHERE PS_ID = 42"));
    }
}

TEST_F(LoginTabTest, TheSettingMakesANewLoginChangeItsPassword)
{
    TPersoneelLoginForm* tab = OpenTab();
    ASSERT_NE(tab, nullptr);
    EXPECT_FALSE(tab->ChangePassword());
    TPersoneelLoginSettingsFrame frame;
    // The frame works on the form it is given, so this comes before Load, which reads the current
    // setting from it, and Save, which writes it back.
    frame.SetForm(tab);
    EXPECT_EQ(frame.GetTabCaption(), S("Personeel login"));
    frame.Load();
    frame.CBChangePassword()->setChecked(true);
    // Load left the box unchecked, in line with the form, so checking it counts as a change.
    EXPECT_TRUE(frame.Modified());
    frame.Save();
    EXPECT_TRUE(tab->ChangePassword());
    tab->CDSLogin()->Append();
    // With the setting off the same Append gives 0. Now bit 11 is set, which makes 2048.
    EXPECT_EQ(tab->CDSLogin()->FieldByName(S("U_APPFLAGS"))->AsInteger(), 1 << 11);
    tab->CDSLogin()->Cancel();
}

// --- the database's password rules ----------------------------------------------

#include "Dmqumoadmin.h"
#include "Pdftext.h"
#include "types/Qumoadmindbparams.h"
#include "net/Qumoauthcomn.h"
#include "widgets/Frmresetuserwachtwoord.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTimer>

namespace {

// Shared by the job tests and the tab tests, which both expect exactly this text. It names the
// kinds of characters that ZetRegels asks for, so the two have to be changed together.
const char* const cBeleid =
    "Het wachtwoord voldoet niet aan het wachtwoordbeleid: het moet minstens een hoofdletter en een cijfer bevatten";

// Upper case and a digit, at least 10 characters, valid for 6 months.
void ZetRegels(TTestServer& server, TQumoAdminDataModule& dm)
{
    // The table is changed first and loaded after it: the data module works with the values it
    // last read and would otherwise go on with the old rules.
    server.Session()->Exec(S("UPDATE DBPARAMS SET DBP_PWMINLENGTE = 10, DBP_PWTEKENSOORTEN = 6, "
                             "DBP_PWGELDIGMAANDEN = 6 WHERE DBP_CODE = 'DBPAR'"));
    dm.LoadDBParams();
}

// Does for a post what Run does for a job: an empty string means that the record was saved.
QString PostError(TDataSet& dataSet)
{
    try {
        dataSet.Post();
    } catch (const Exception& e) {
        return e.Message();
    }
    return QString();
}

} // namespace

TEST_F(PersoneelLoginTest, TheServerRefusesAPasswordTheDatabaseRulesRefuse)
{
    ZetRegels(FServer, *FDM);
    // The jobs as a client that skips its own checks would send them.
    const struct
    {
        const char* What;
        const char* Wachtwoord;
        const char* Refusal;
    } cases[] = {
        {"shorter than the rules", "Kort-wac1", "Het wachtwoord moet minstens 10 tekens lang zijn"},
        {"no digit", "Geheim-wachtwoord", cBeleid},
        {"no upper case", "geheim-wachtwoord1", cBeleid},
        {"passes", "Geheim-wachtwoord1", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Run(FServer.Connection(), cBewaren, NieuweLogin(1, "PS00001", c.Wachtwoord)), S(c.Refusal))
            << "new login, " << c.What;
        // The link must be null exactly when a refusal is expected, so a refused job may not leave
        // half a login behind.
        EXPECT_EQ(Value(S("SELECT PS_USER_FK FROM PERSONEEL WHERE PS_ID = 1")).isNull(), *c.Refusal != '\0') << c.What;
    }
    // A new password of the login: the same rules; a refused one leaves the
    // old password working.
    for (const auto& c : cases) {
        // The replacement makes the passing password differ from the one in use. It minds upper
        // and lower case, so geheim-wachtwoord1 and Kort-wac1 stay as they are, and each case
        // keeps the refusal listed for it.
        const QString wachtwoord = S(c.Wachtwoord).replace(S("Geheim"), S("Nieuwer"));
        EXPECT_EQ(Run(FServer.Connection(), cWachtwoord, {1, wachtwoord}), S(c.Refusal)) << "new password, " << c.What;
        // The passing case is left out here, since after it the old password has been replaced.
        if (*c.Refusal != '\0') {
            EXPECT_NE(FServer.Login(S("PS00001"), S("Geheim-wachtwoord1")), nullptr) << c.What;
        }
    }
    EXPECT_NE(FServer.Login(S("PS00001"), S("Nieuwer-wachtwoord1")), nullptr);
}

TEST_F(LoginTabTest, TheDatabaseRulesAndTheExpiryDateAreCheckedBeforePost)
{
    ZetRegels(FServer, *FDM);
    TPersoneelLoginForm* tab = OpenTab();
    ASSERT_NE(tab, nullptr);
    TQumoClientDataSet* login = tab->CDSLogin();
    login->Append();
    // Counted from the date of the server, not of this computer, with the 6 months that ZetRegels
    // sets. When the target month is shorter, addMonths takes its last day: 31 August becomes the
    // last day of February.
    const QDate vervalt = FServer.Connection()->GetServerDateTime().date().addMonths(6);

    // A new password: the expiry date is filled in, then the rules ask.
    const struct
    {
        const char* What;
        const char* Wachtwoord;
        const char* Error;
    } nieuw[] = {
        {"result 2: shorter than the rules", "Kort-wac1", "Het wachtwoord moet minstens 10 tekens lang zijn"},
        {"result 1: no digit", "Geheim-wachtwoord", cBeleid},
        {"passes", "Geheim-wachtwoord1", ""},
    };
    for (const auto& c : nieuw) {
        // Emptied in each round, so that the date found after the post was filled in by that post
        // and not by an earlier one.
        login->FieldByName(S("U_PWGELDIGTOT"))->Clear();
        tab->EPaswoord()->setText(S(c.Wachtwoord));
        tab->EVerificatie()->setText(S(c.Wachtwoord));
        EXPECT_EQ(PostError(*login), S(c.Error)) << c.What;
        // Also holds for the refused passwords: the date is filled in before the rules are applied
        // and stays in the record when they refuse it.
        EXPECT_EQ(login->FieldByName(S("U_PWGELDIGTOT"))->AsDate(), vervalt) << c.What;
    }
    // The date must reach the user's own row as well, not just the dataset of the tab.
    EXPECT_EQ(Value(S("SELECT GB_PWGELDIGTOT FROM GEBRUIKER JOIN PERSONEEL ON PS_USER_FK = GB_ID WHERE PS_ID = 42"))
                  .toDate(),
              vervalt);
    EXPECT_NE(FServer.Login(S("PS00042"), S("Geheim-wachtwoord1")), nullptr);

    // The expiry date of a login that keeps its password: needed only while
    // the user may change the password himself.
    const struct
    {
        const char* What;
        QDate GeldigTot;
        const char* KanVeranderen;
        const char* Error;
    } verval[] = {
        {"cleared", QDate(), "+", "Er moet een 'Wachtwoord geldig tot' ingegeven worden"},
        {"cleared, the user may not change it", QDate(), "-", ""},
        {"filled", QDate(2027, 3, 1), "+", ""},
    };
    for (const auto& c : verval) {
        login->Edit();
        if (c.GeldigTot.isValid())
            login->FieldByName(S("U_PWGELDIGTOT"))->SetAsDate(c.GeldigTot);
        else
            login->FieldByName(S("U_PWGELDIGTOT"))->Clear();
        login->FieldByName(S("U_KANVERANDERPASW"))->SetAsString(S(c.KanVeranderen));
        EXPECT_EQ(PostError(*login), S(c.Error)) << c.What;
        // A refused post leaves the record in edit, an accepted one returns it to browse.
        EXPECT_EQ(login->State(), *c.Error ? dsEdit : dsBrowse) << c.What;
        // Drops the refused values, so that the next Edit starts from the row as it was last
        // saved.
        if (*c.Error)
            login->Cancel();
    }
    EXPECT_EQ(Value(S("SELECT GB_PWGELDIGTOT FROM GEBRUIKER JOIN PERSONEEL ON PS_USER_FK = GB_ID WHERE PS_ID = 42"))
                  .toDate(),
              QDate(2027, 3, 1));

    // Without rules a new password needs no date.
    CloseForms();
    Exec(S("UPDATE DBPARAMS SET DBP_PWGELDIGMAANDEN = 0, DBP_PWTEKENSOORTEN = 0, DBP_PWMINLENGTE = 8"));
    FDM->LoadDBParams();
    // The options are made from the parameters just loaded again: with 0 months as the period of
    // validity, passwords do not expire.
    EXPECT_FALSE(TQumoPasswordOptions::FromParams(FDM->GetQumoDBParams()).PasswordsExpire());
}

TEST_F(LoginTabTest, TheDemoLoginShowsOnItsStaffMemberAndGetsAPasswordOnlyFromAnAdministrator)
{
    ZetRegels(FServer, *FDM);
    // Method 0 needs no prefix, so the LOGNP row that OpenTab adds is left out.
    Exec(S("INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING, P_EXTRA) VALUES "
           "(98301, 'LOGNM', 'DEF', 'Methode', '0')"));
    // Sofie Martens of the demo school as the master row.
    FMaster = std::make_unique<TDataSet>();
    // Built here and not with OpenTab, because this member and her login are already in the demo
    // data. There is no mail field, and IS_ID is added for the report on the whole institution,
    // which is sent it as a parameter.
    for (const char* field : {"PS_CODE", "PS_NAAM", "PS_VOORNAAM"})
        FMaster->FieldDefs().Add(S(field), TFieldType::ftString, 100);
    FMaster->FieldDefs().Add(S("PS_ID"), TFieldType::ftInteger);
    FMaster->FieldDefs().Add(S("IS_ID"), TFieldType::ftInteger);
    FMaster->CreateDataSet();
    FMaster->Append();
    FMaster->FieldByName(S("PS_ID"))->SetAsInteger(3);
    FMaster->FieldByName(S("IS_ID"))->SetAsInteger(2);
    FMaster->FieldByName(S("PS_CODE"))->SetAsString(S("SMA"));
    FMaster->FieldByName(S("PS_NAAM"))->SetAsString(S("Martens"));
    FMaster->FieldByName(S("PS_VOORNAAM"))->SetAsString(S("Sofie"));
    FMaster->Post();
    FSource = std::make_unique<TDataSource>(FMaster.get());
    auto* tab = dynamic_cast<TPersoneelLoginForm*>(Mgrdock::NewQumoForm(nullptr, S("TPersoneelLoginForm"), FSource.get()));
    ASSERT_NE(tab, nullptr);
    Mgrdock::ShowQumoForm(*tab);
    TQumoClientDataSet* login = tab->CDSLogin();
    // The login is there as soon as the tab is shown, found by the PS_ID of the master row.
    ASSERT_EQ(login->RecordCount(), 1);
    EXPECT_EQ(login->FieldByName(S("U_NAAM"))->AsString(), S("smartens"));
    EXPECT_EQ(login->FieldByName(S("U_NAAMVOLLEDIG"))->AsString(), S("Sofie Martens"));
    EXPECT_EQ(login->FieldByName(S("U_APPFLAGS"))->AsInteger(), 1 << 11);
    EXPECT_TRUE(tab->AWachtwoord()->isEnabled());
    // No password is built in: nobody signs in with the demo logins.
    const auto kanAanmelden = [this](const char* naam, const char* wachtwoord) {
        auto connection = std::make_shared<TCustomQumoConnection>(FServer.Server().NewSession());
        return connection->Login(S(naam), S(wachtwoord));
    };
    for (const char* naam : {"smartens", "secretariaat2", "lclaes"})
        for (const char* wachtwoord : {"", "smartens", "Geheim-wachtwoord1"})
            EXPECT_FALSE(kanAanmelden(naam, wachtwoord)) << naam << " " << wachtwoord;

    // The administrator sets one; the dialog applies the rules first.
    QString fout;
    // The first function opens the dialog and the second one works in it while it is open. Both
    // attempts are made in the same dialog, since a refusal does not close it.
    EXPECT_TRUE(Modaldialogs::WithModal<TResetUserWachtwoordForm>(
        [&] { tab->AWachtwoord()->trigger(); },
        [&](TResetUserWachtwoordForm& dialog) {
            // Has a capital and is 19 characters long, so the digit is all it lacks.
            dialog.EWachtwoord()->setText(S("zonder-cijfer-Sofie"));
            dialog.EHerhaling()->setText(S("zonder-cijfer-Sofie"));
            // RunUserAction handles a refusal as it would for a real click, so the message ends up
            // in FDialogs and does not break off this function.
            TQumoForm::RunUserAction([&] { dialog.BOKClick(); });
            // Kept at once, because the success message of the second attempt becomes the last
            // dialog.
            fout = FDialogs.Last().Text;
            dialog.EWachtwoord()->setText(S("Sofie-2026-wacht"));
            dialog.EHerhaling()->setText(S("Sofie-2026-wacht"));
            dialog.BOKClick();
        }));
    EXPECT_EQ(fout, S(cBeleid));
    EXPECT_EQ(FDialogs.Last().Text, S("Wachtwoord werd succesvol gewijzigd"));
    EXPECT_NE(FServer.Login(S("smartens"), S("Sofie-2026-wacht")), nullptr);

    // The user no staff member has yet is offered for linking.
    TQumoClientDataSet vrij(S("DSPSelectUsersNotLinked"), FServer.Connection());
    // The date up to which users must be valid is a parameter of the query, so it has to be set
    // before Open.
    vrij.ParamByName(S("GeldigTOT"))->SetValue(QDate(2026, 12, 17));
    vrij.Open();
    EXPECT_TRUE(vrij.Locate(S("U_NAAM"), S("secretariaat2")));
    // The linked user is the counter-check: the provider leaves out users that a staff member has.
    EXPECT_FALSE(vrij.Locate(S("U_NAAM"), S("smartens")));

    // The profiles of the whole institution, offered for the custom work
    // only: a list of the logins of its staff with their profiles.
    EXPECT_EQ(tab->ReportDefs().size(), 5);
    Exec(S("INSERT INTO PROFIEL (PF_ID, PF_NAAM, PF_OMSCHRIJVING) VALUES (8301, 'LKR', 'Leerkrachten')"));
    // Found by name, since the test does not know the id this user has in the demo data.
    Exec(S("INSERT INTO GEBRUIKERPROFIEL (GP_GB_FK, GP_PF_FK) SELECT GB_ID, 8301 FROM GEBRUIKER "
           "WHERE GB_NAAM = 'smartens'"));
    // Bart De Wilde works in the other institution.
    Exec(S("UPDATE PERSONEEL SET PS_USER_FK = %1 WHERE PS_ID = 2").arg(FServer.CreateUser(S("bdewilde"))));
    CloseForms();
    FDM->GetDBParams().DoParam(S("MTWRK"), S("CLASS"), QString());
    // Made anew after the parameter is set, as the list of reports goes from 5 to 6 on a new tab.
    // The fixture's source is still there and can be used again.
    tab = dynamic_cast<TPersoneelLoginForm*>(Mgrdock::NewQumoForm(nullptr, S("TPersoneelLoginForm"), FSource.get()));
    ASSERT_NE(tab, nullptr);
    Mgrdock::ShowQumoForm(*tab);
    ASSERT_EQ(tab->ReportDefs().size(), 6);
    QStringList sent;
    // Keeps the parameters of the export, so that they can be checked apart from the contents of
    // the PDF.
    tab->OnGetPrintParams = [&](TQumoForm&, QStringList& params) { sent = params; };
    // The folder and the PDF in it are removed when dir goes out of scope, so the text has to be
    // read before that.
    QTemporaryDir dir;
    const QString pdf = dir.filePath(S("profielen.pdf"));
    tab->ReportExport(S("Overzicht profielen ganse instelling"), S("PDF"), pdf, false);
    // Both values come from the master row: PS_ID 3 and IS_ID 2.
    for (const char* param : {"ps_id=3", "is_id=2"})
        EXPECT_TRUE(sent.contains(S(param))) << param << " " << sent.join(S(", ")).toStdString();
    const QString tekst = Pdftext::Text(pdf);
    for (const char* part : {"smartens", "Martens", "LKR", "Leerkrachten"})
        EXPECT_TRUE(tekst.contains(S(part))) << part << ": " << tekst.toStdString();
    // The texts found above show that the report is not empty, which gives this check its meaning.
    EXPECT_FALSE(tekst.contains(S("bdewilde"))) << tekst.toStdString();
}
