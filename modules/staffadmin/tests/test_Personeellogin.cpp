// The login of a staff member: what the server keeps of it (a salted hash,
// never a password to read back) and the rights it checks on every write.

#include "Staffmoduletest.h"
#include "db/Appserver.h"
#include "db/Connection.h"
#include "rtl/Rtlerrors.h"

#include <QDate>

#include <gtest/gtest.h>

#include <functional>

namespace {

QString S(const char* text)
{
    return QString::fromUtf8(text);
}

constexpr int cBewaren = 10830;
constexpr int cOntkoppelen = 10831;
constexpr int cPogingenReset = 10832;
constexpr int cWachtwoord = 10833;

class PersoneelLoginTest : public TStaffModuleTest
{
protected:
    PersoneelLoginTest() : TStaffModuleTest("PersoneelLoginTest") {}

    static QVariantList NieuweLogin(int psID, const char* naam, const char* wachtwoord)
    {
        return {psID, S(naam), S("Katrien Van Acker"), S(wachtwoord), 0, QDate(2030, 6, 30), S("+"), QDate(),
                S("katrien.vanacker@zonnedal.be"), QVariantList{}};
    }

    // The error text of a job run on the connection; empty when it ran.
    static QString Run(const std::shared_ptr<TCustomQumoConnection>& connection, int job, const QVariantList& data)
    {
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
    const int userID = Value(S("SELECT PS_USER_FK FROM PERSONEEL WHERE PS_ID = 1")).toInt();
    EXPECT_EQ(Rows(S("SELECT GB_NAAM, GB_NAAMVOLLEDIG, GB_KANVERANDERPASW, GB_APPFLAGS, GB_GELDIGTOT, GB_EMAIL "
                     "FROM GEBRUIKER WHERE GB_ID = %1")
                       .arg(userID)),
              QStringList{"PS00001|Katrien Van Acker|+|0|2030-06-30|katrien.vanacker@zonnedal.be"});
    // The server holds a salted hash, not the password.
    const QByteArray hash = Value(S("SELECT GB_HASH FROM GEBRUIKER WHERE GB_ID = %1").arg(userID)).toByteArray();
    EXPECT_FALSE(hash.isEmpty());
    EXPECT_FALSE(hash.contains("Geheim-wachtwoord1"));
    // The new login can sign in with it.
    EXPECT_NE(FServer.Login(S("PS00001"), S("Geheim-wachtwoord1")), nullptr);

    // The provider gives no password back.
    const TDataPacket login =
        FServer.Session()->GetRecords(S("DSPPersoneelLoginInfo"), {{S("PS_ID"), 1}});
    ASSERT_EQ(login.Rows.size(), 1);
    EXPECT_TRUE(login.Rows[0][login.FieldIndex(S("U_PASWOORD"))].isNull());
    for (const TPacketField& field : login.Fields)
        EXPECT_NE(field.Name.toUpper(), S("GB_HASH"));

    // A taken user name is refused for another member.
    EXPECT_EQ(Run(admin, cBewaren, NieuweLogin(2, "PS00001", "Geheim-wachtwoord2")), S("De gebruiker PS00001 bestaat al"));
    // Saving again changes the login and ignores the password.
    QVariantList wijziging = NieuweLogin(1, "kvanacker", "");
    wijziging[4] = 1 << 11;
    EXPECT_EQ(Run(admin, cBewaren, wijziging), QString());
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM GEBRUIKER WHERE GB_NAAM IN ('PS00001', 'kvanacker')")).toInt(), 1);
    EXPECT_EQ(Value(S("SELECT GB_APPFLAGS FROM GEBRUIKER WHERE GB_ID = %1").arg(userID)).toInt(), 1 << 11);
    EXPECT_NE(FServer.Login(S("kvanacker"), S("Geheim-wachtwoord1")), nullptr);
}

TEST_F(PersoneelLoginTest, UnlinkResetAndPasswordNeedTheRightAndUnlinkTheAdministratorWhenSet)
{
    ASSERT_EQ(Run(FServer.Connection(), cBewaren, NieuweLogin(1, "PS00001", "Geheim-wachtwoord1")), QString());
    const int userID = Value(S("SELECT PS_USER_FK FROM PERSONEEL WHERE PS_ID = 1")).toInt();
    Exec(S("UPDATE GEBRUIKER SET GB_ATTEMPTS = 3 WHERE GB_ID = %1").arg(userID));
    FServer.CreateUser(S("lezer"), {{S("TPersoneelLoginForm"), 1}});
    FServer.CreateUser(S("beheer"), {{S("TPersoneelLoginForm"), 1 | 2 | 4}});
    const auto lezer = FServer.Login(S("lezer"));
    const auto beheer = FServer.Login(S("beheer"));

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
    EXPECT_NE(FServer.Login(S("PS00001"), S("Geheim-wachtwoord1")), nullptr);

    // With the edit right: reset and password.
    EXPECT_EQ(Run(beheer, cPogingenReset, {1}), QString());
    EXPECT_EQ(Value(S("SELECT GB_ATTEMPTS FROM GEBRUIKER WHERE GB_ID = %1").arg(userID)).toInt(), 0);
    EXPECT_EQ(Run(beheer, cWachtwoord, {1, S("kort")}), S("Het wachtwoord moet minstens 8 tekens lang zijn"));
    EXPECT_EQ(Run(beheer, cWachtwoord, {1, S("Nieuw-wachtwoord9")}), QString());
    EXPECT_NE(FServer.Login(S("PS00001"), S("Nieuw-wachtwoord9")), nullptr);

    // Unlinking by an administrator only while the database says so.
    Exec(S("UPDATE DBPARAMS SET DBP_OPTIONS = 2"));
    EXPECT_EQ(Run(beheer, cOntkoppelen, {1}), S("Alleen een beheerder mag de login van een personeelslid ontkoppelen"));
    EXPECT_EQ(Value(S("SELECT PS_USER_FK FROM PERSONEEL WHERE PS_ID = 1")).toInt(), userID);
    EXPECT_EQ(Run(FServer.Connection(), cOntkoppelen, {1}), QString());
    EXPECT_TRUE(Value(S("SELECT PS_USER_FK FROM PERSONEEL WHERE PS_ID = 1")).isNull());
    // The user stays.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM GEBRUIKER WHERE GB_ID = %1").arg(userID)).toInt(), 1);
}
