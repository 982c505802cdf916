// The session data module on the demo school: the server's answer about
// Discimus, the user's contracts and the values they give, the edit rules
// of pupils and staff, administrative groups, institution colours, roles,
// the parents' captions, what a logout keeps and the report parameters.
#include "Dmqumoadmin.h"

#include "Iscolor.h"
#include "Qumorecipients.h"

#include "Testserver.h"
#include "checks/Bankiban.h"
#include "db/Datadictionary.h"
#include "comn/Idlist.h"
#include "comn/Parameterhooks.h"
#include "db/Qumoclientdataset.h"
#include "messaging/Recipients.h"
#include "pupils/Mijnleerlingen.h"
#include "pupils/Studiebewijzen.h"
#include "reportfunctions/Schoolcore.Rapportutils.h"
#include "rtl/FormatSettings.h"
#include "rtl/Stringlist.h"
#include "types/Admflags.h"
#include "types/Dbchecks.h"
#include "types/Qumoadmindbparams.h"

#include <QLocale>
#include <QSqlQuery>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Tests the session data module against a test server that is new for each test. A test first
// arranges rows with SQL, then makes a module with JanModule (an ordinary user) or AdminModule
// (the administrator), and then asks that module for its answers. The order matters, because the
// module reads many facts once and keeps them for the session, some even past a logout.
// Preferences, colours, captions and parameter hooks are shared by the whole process, so the
// fixture and several tests put them back.
class SessieModuleTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Server = std::make_unique<TTestServer>();
        UserID = Server->CreateUser(QStringLiteral("jan"));
        // The preferences are process-wide and tests below change the work date and the preferred
        // institution, so a test starts from the defaults and from -1, no preferred institution.
        Adminprefs::SetDefaultAdminPrefs();
        Adminprefs::VoorkeurInstelling() = -1;
    }

    void TearDown() override
    {
        // Colours and display names live outside the module and would reach the next test. A
        // test's modules are local to its body, so they are gone before the server is released
        // here.
        Iscolor::ClearColorCodes();
        Iscolor::UnknownInstellingColor() = Adminprefs::clWindow;
        Datadictionary::Clear();
        Server.reset();
    }

    void Exec(const QString& sql) { Server->Session()->Exec(sql); }

    // Jan is the staff member (or members) given.
    void LinkJan(const QString& staff)
    {
        // The list goes straight into IN (...), so "1, 4" makes Jan two staff members at once.
        // Links made earlier stay.
        Exec(QStringLiteral("UPDATE PERSONEEL SET PS_USER_FK = %1 WHERE PS_ID IN (%2)").arg(UserID).arg(staff));
    }

    void SetValue(const QString& name, const QString& value)
    {
        // This inserts and does not update, so a second call with the same name adds a second row.
        // The two texts are filled in together, so a percent sign in the name is not taken for a
        // placeholder.
        Exec(QStringLiteral("INSERT INTO GEBRUIKERWAARDE (GW_GB_FK, GW_NAAM, GW_WAARDE) VALUES (%1, '%2', '%3')")
                 .arg(UserID)
                 .arg(name, value));
    }

    // The rule that keeps users to their own institutions, on or off.
    void Restrict(const char* code, bool on)
    {
        // Changes an existing option row and does nothing when the code has none. It has to run
        // before the module loads its options.
        Exec(QStringLiteral("UPDATE PARMTAB SET P_EXTRA = '%1' WHERE P_TYPE = 'DBPAR' AND P_CODE = '%2'")
                 .arg(on ? 1 : 0)
                 .arg(QString::fromLatin1(code)));
    }

    // A module over Jan's own session, started and with its options read.
    std::unique_ptr<TQumoAdminDataModule> JanModule()
    {
        // Each call logs Jan in anew, so a new module does not inherit what an earlier one has
        // read. The caller owns the module and must let it go before the server.
        auto dm = std::make_unique<TQumoAdminDataModule>(Server->Login(QStringLiteral("jan")));
        dm->StartSession(QStringLiteral("start"));
        dm->LoadDBParams();
        return dm;
    }

    std::unique_ptr<TQumoAdminDataModule> AdminModule()
    {
        // Works on the server's own connection, whose user is "beheerder" with id 1.
        auto dm = std::make_unique<TQumoAdminDataModule>(Server->Connection());
        dm->StartSession(QString());
        dm->LoadDBParams();
        return dm;
    }

    std::unique_ptr<TTestServer> Server;
    int UserID = -1;
};

QString Hook(const char* name, bool sqlForm = false)
{
    // The marker tells a parameter that nobody filled in from a hook that answered with an empty
    // string.
    QString value = QStringLiteral("<geen hook>");
    Parameterhooks::GetParameterValue(nullptr, QString::fromLatin1(name), sqlForm, value);
    return value;
}

TEST_F(SessieModuleTest, TheServersAnswerAboutDiscimus)
{
    struct TCase
    {
        const char* Discimus;        // nullptr: no such setting
        const char* Location;
        bool UseDiscimus;
        bool Etio;
    };
    // Discimus is off only for the exact text "0": a missing setting, "", "00" and "false" leave
    // it on. The Etio location needs exactly "1", so "2", " 1" and a missing setting give false.
    const TCase cases[] = {
        {"0", "0", false, false}, {"1", "1", true, true},     {nullptr, "1", true, true},
        {"", "2", true, false},   {"00", nullptr, true, false}, {"false", " 1", true, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::string(c.Discimus ? c.Discimus : "<geen>") + " / " + (c.Location ? c.Location : "<geen>"));
        // Clears the previous case's settings, so that a nullptr in the table really means a
        // setting that is absent.
        Exec(QStringLiteral("DELETE FROM SERVERINSTELLING"));
        if (c.Discimus)
            Server->Server().SetServerSetting(QStringLiteral("Discimus"), QString::fromLatin1(c.Discimus));
        if (c.Location)
            Server->Server().SetServerSetting(QStringLiteral("DiscimusUrlLocation"), QString::fromLatin1(c.Location));
        const auto dm = JanModule();
        EXPECT_EQ(dm->UseDiscumus(), c.UseDiscimus);
        EXPECT_EQ(dm->DiscimusEtio(), c.Etio);
    }
    EXPECT_EQ(JanModule()->GetServerID(), QStringLiteral("SQumoAdminServer"));
}

TEST_F(SessieModuleTest, AUserWithoutContracts)
{
    const auto dm = JanModule();
    EXPECT_EQ(dm->MijnPersoneelID(), -1);
    EXPECT_EQ(Hook("DVIDS"), QString());
    // Hook names ignore case, and the empty answers show that the hooks exist: an unknown one
    // would give the marker text.
    EXPECT_EQ(Hook("dvisids"), QString());
    EXPECT_EQ(Hook("DVSCIDS", true), QString());
    TIDList list;
    // The 99 put in beforehand must disappear: the call replaces the list's content even when it
    // finds no contracts.
    list.Add(99);
    dm->GetDienstverbandInfo(list, dviDienstVerband);
    EXPECT_TRUE(list.IsEmpty());
}

TEST_F(SessieModuleTest, AUserWithSeveralContracts)
{
    // Jan is both Katrien (contracts 1 and 2) and Pieter (contract 5, the
    // oldest); a fourth contract of Pieter, the newest, has no institution.
    LinkJan(QStringLiteral("1, 4"));
    Exec(QStringLiteral("INSERT INTO DIENSTVERBAND (DV_ID, DV_PERSONEEL_FK, DV_SCHOOL_FK, DV_INSTELLING_FK, DV_VAN) "
                        "VALUES (7, 4, 1, NULL, '2021-09-01')"));
    const auto dm = JanModule();
    // Rows of staff 1 and staff 4 are both read. The last one, contract 30901, is Pieter's, so 4
    // remains.
    EXPECT_EQ(dm->GetmijnpersoneelID(), 4) << "the staff id of the last row counts";
    // Pieter also teaches dance at the demo's arts academy (contract 30901).
    EXPECT_EQ(Hook("DVIDS"), QStringLiteral("5,1,2,7,30901"));
    // One school per contract, in the order of DVIDS and with duplicates kept: 5 gives 2, 1 gives
    // 1, 2 gives 2, 7 gives 1 and 30901 gives 7702.
    EXPECT_EQ(Hook("DVSCIDS"), QStringLiteral("2,1,2,1,7702"));
    // Contract 7 has no institution and is left out, so this list is one shorter than DVIDS and
    // cannot be matched to it by position.
    EXPECT_EQ(Hook("DVISIDS"), QStringLiteral("2,1,2,7702"));
    TIDList list;
    dm->GetDienstverbandInfo(list, dviInstelling);
    EXPECT_EQ(list.GetAsString(), QStringLiteral("2,1,2,7702"));
    // The same list object is used again; the institutions in it are replaced, not added to.
    dm->GetDienstverbandInfo(list, dviSchool);
    EXPECT_EQ(list.GetAsString(), QStringLiteral("2,1,2,1,7702"));
}

TEST_F(SessieModuleTest, WhoMayEditWhichPupilsAndStaff)
{
    // Jan is Bart De Wilde, whose one contract is in institution 1.
    LinkJan(QStringLiteral("2"));
    struct TCase
    {
        const char* Name;
        // May be left empty, for a case that needs no extra rows; the loop tests it before
        // calling.
        std::function<void()> Arrange;
        bool Pupils; // else staff
        QVariant Institution;
        bool Allowed;
        bool Administrator = false;
    };
    // An invalid QVariant, which makes the record's field NULL. That differs from institution 0:
    // staff without an institution may be edited, staff of institution 0 may not, while pupils
    // pass in both cases.
    const QVariant null;
    // Jan's own contract opens institution 1. His LLBAES or PSBAES value of 0 lifts the rule for
    // him, and 1 keeps it. LLISID and PSISID add institutions: "5,2" opens 2, while "2;5" is not a
    // valid list and opens nothing.
    const TCase cases[] = {
        {"a pupil of his institution", {}, true, 1, true},
        {"a pupil of another institution", {}, true, 2, false},
        {"a pupil of institution 0", {}, true, 0, true},
        {"a pupil without an institution", {}, true, null, true},
        {"the administrator", {}, true, 2, true, true},
        {"the rule switched off", [this] { Restrict("LLBAES", false); }, true, 2, true},
        {"his value LLBAES 0", [this] { SetValue(QStringLiteral("LLBAES"), QStringLiteral("0")); }, true, 2, true},
        {"his value LLBAES 1", [this] { SetValue(QStringLiteral("LLBAES"), QStringLiteral("1")); }, true, 2, false},
        {"institution 2 in LLISID", [this] { SetValue(QStringLiteral("LLISID"), QStringLiteral("5,2")); }, true, 2, true},
        {"a broken LLISID", [this] { SetValue(QStringLiteral("LLISID"), QStringLiteral("2;5")); }, true, 2, false},
        {"the option row names the value",
         [this] {
             // The option row's P_OMSCHRIJVING names the user value to read. With EXTRA in it,
             // Jan's value EXTRA of 2 opens institution 2.
             Exec(QStringLiteral("UPDATE PARMTAB SET P_OMSCHRIJVING = 'EXTRA' WHERE P_TYPE = 'DBPAR' AND P_CODE = 'LLBAES'"));
             SetValue(QStringLiteral("EXTRA"), QStringLiteral("2"));
         },
         true, 2, true},
        {"staff of his institution", {}, false, 1, true},
        {"staff of another institution", {}, false, 2, false},
        {"staff without an institution", {}, false, null, true},
        {"staff of institution 0", {}, false, 0, false},
        {"his value PSBAES 0", [this] { SetValue(QStringLiteral("PSBAES"), QStringLiteral("0")); }, false, 0, true},
        {"institution 0 in PSISID", [this] { SetValue(QStringLiteral("PSISID"), QStringLiteral("0")); }, false, 0, true},
        {"the staff rule switched off", [this] { Restrict("PSBAES", false); }, false, 2, true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // The cases share one server, so values, option names and both rules go back to their
        // starting state before a case arranges its own.
        Exec(QStringLiteral("DELETE FROM GEBRUIKERWAARDE"));
        Exec(QStringLiteral("UPDATE PARMTAB SET P_OMSCHRIJVING = P_CODE WHERE P_TYPE = 'DBPAR' AND P_CODE IN ('LLBAES', 'PSBAES')"));
        // Leaves the description empty, the state in which the default names such as LLISID count.
        Exec(QStringLiteral("UPDATE PARMTAB SET P_OMSCHRIJVING = '' WHERE P_TYPE = 'DBPAR' AND P_CODE IN ('LLBAES', 'PSBAES')"));
        Restrict("LLBAES", true);
        Restrict("PSBAES", true);
        if (c.Arrange)
            c.Arrange();
        // Made after Arrange has run, because the module reads the options when it starts and
        // builds its edit list once per session.
        const auto dm = c.Administrator ? AdminModule() : JanModule();
        // A one-row dataset in memory stands for the pupil or staff record; the rules look only at
        // the institution field passed to them.
        TDataSet record;
        record.FieldDefs().Add(QStringLiteral("IS_ID"), TFieldType::ftInteger);
        record.CreateDataSet();
        record.Append();
        record.FieldByName(QStringLiteral("IS_ID"))->SetValue(c.Institution);
        record.Post();
        const TField* field = record.FieldByName(QStringLiteral("IS_ID"));
        EXPECT_EQ(c.Pupils ? dm->AllowLeerlingEdit(field) : dm->AllowPersoneelEdit(field), c.Allowed);
    }
}

// The first question builds the list for Jan's institution 1. The LLISID row added afterwards
// therefore changes nothing until a logout has dropped that list.
TEST_F(SessieModuleTest, TheEditListsAreBuiltOncePerSession)
{
    LinkJan(QStringLiteral("2"));
    Restrict("LLBAES", true);
    const auto dm = JanModule();
    TDataSet record;
    record.FieldDefs().Add(QStringLiteral("IS_ID"), TFieldType::ftInteger);
    record.CreateDataSet();
    record.Append();
    record.FieldByName(QStringLiteral("IS_ID"))->SetAsInteger(2);
    record.Post();
    EXPECT_FALSE(dm->AllowLeerlingEdit(record.FieldByName(QStringLiteral("IS_ID"))));
    SetValue(QStringLiteral("LLISID"), QStringLiteral("2"));
    EXPECT_FALSE(dm->AllowLeerlingEdit(record.FieldByName(QStringLiteral("IS_ID"))));
    // The next login sees the new value.
    dm->DoLogout();
    // A new session is enough for the list to be built again with institution 2; LoadDBParams is
    // not repeated.
    dm->StartSession(QString());
    EXPECT_TRUE(dm->AllowLeerlingEdit(record.FieldByName(QStringLiteral("IS_ID"))));
}

TEST_F(SessieModuleTest, AdministrativeGroupFacts)
{
    // The demo may hold main structure 311 already; its (type, code) is unique.
    Exec(QStringLiteral("INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE) SELECT 900, 'HOOF', '311' "
                        "WHERE NOT EXISTS (SELECT 1 FROM PARMTAB WHERE P_TYPE = 'HOOF' AND P_CODE = '311')"));
    // The codes are awkward on purpose, to show how they are read: an empty degree becomes "?",
    // "1B" keeps its first character, "ASO-TSO" is cut to five characters and "XYZ" to two, and "
    // 15 " and " 12 " are read as numbers despite the spaces.
    Exec(QStringLiteral(
        "INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE) VALUES (901, 'KGGR', ''), "
        "(902, 'KGLG', '2'), (903, 'KGLJ', '1B'), (904, 'ONDV', 'ASO-TSO'), (905, 'OPLV', 'XYZ'), (906, 'SOLJ', ' 15 '), "
        "(907, 'AFDE', 'alter'), (908, 'STRI', ' 12 ')"));
    Exec(QStringLiteral("INSERT INTO OSPOFFOPLEIDING (OO_ID, OO_CODE) VALUES (900, ' 42 ')"));
    // Ids 901 to 908 refer to the parameter rows above, in the order of the columns. MIN(P_ID)
    // finds main structure 311 whether the demo had it already or it was added as 900.
    Exec(QStringLiteral(
        "INSERT INTO ADMGROEP (AG_ID, AG_CODE, AG_HOOFDSTRUCTUUR_FKP, AG_GRAAD_FKP, AG_LEERJAARINGRAAD_FKP, "
        "AG_LEERJAAR_FKP, AG_ONDERWIJSVORM_FKP, AG_OPLEIDINGSVORM_FKP, AG_SOORTLEERJAAR_FKP, AG_AFDELING_FKP, "
        "AG_STUDIERICHTING_FKP, AG_OFFOSPOPLEIDING_FK) SELECT 900, '000042', MIN(P_ID), 901, 902, 903, 904, 905, 906, 907, "
        "908, 900 FROM PARMTAB WHERE P_TYPE = 'HOOF' AND P_CODE = '311'"));
    const auto dm = AdminModule();
    TAdmgroepInfo info;
    // The code is the input and the other members are filled in. The number 42 finds the stored
    // text "000042".
    info.AdmGroepCode = 42;
    dm->GetAdmGroepInfo(info);
    EXPECT_EQ(info.hoofdstr, hs311);
    EXPECT_EQ(info.graad, QLatin1Char('?'));
    EXPECT_EQ(info.leerjaaringraad, QLatin1Char('2'));
    EXPECT_EQ(info.leerjaar, QLatin1Char('1'));
    EXPECT_EQ(info.Onderwijsvorm, QStringLiteral("ASO-T"));
    EXPECT_EQ(info.OPleidingsVorm, QStringLiteral("XY"));
    EXPECT_EQ(info.SoortLeerjaar, 15);
    EXPECT_TRUE(info.sense);
    EXPECT_TRUE(info.AltBeroepsOpl);
    EXPECT_EQ(info.studierichtingCode, 12);
    EXPECT_EQ(info.ospopleiding, 42);

    // An unknown group: the unknown values, the caller's other members kept.
    TAdmgroepInfo unknown;
    // No group has code 43. The members set here show which ones the call resets: the education
    // form becomes empty and the year type 0, but the degree stays "3". A caller that uses one
    // info again can thus keep a degree from an earlier group.
    unknown.AdmGroepCode = 43;
    unknown.graad = QLatin1Char('3');
    unknown.Onderwijsvorm = QStringLiteral("BSO");
    unknown.SoortLeerjaar = 9;
    dm->GetAdmGroepInfo(unknown);
    EXPECT_EQ(unknown.hoofdstr, hsOnbekend);
    EXPECT_EQ(unknown.Onderwijsvorm, QString());
    EXPECT_EQ(unknown.SoortLeerjaar, 0);
    EXPECT_EQ(unknown.graad, QLatin1Char('3'));
    // Known groups are cached; the table is read once and stays open.
    EXPECT_TRUE(dm->CDSAdmGroepInfo()->Active());
    // Moves the stored group to code 44; the next question for 42 is still answered from what was
    // read before.
    Exec(QStringLiteral("UPDATE ADMGROEP SET AG_CODE = '000044' WHERE AG_ID = 900"));
    TAdmgroepInfo again;
    again.AdmGroepCode = 42;
    dm->GetAdmGroepInfo(again);
    EXPECT_EQ(again.ospopleiding, 42);
    // The cache goes with the session.
    dm->DoLogout();
    // Asked after the logout and without a new session. The logout empties the cache but leaves
    // the table open, so the group is found again under its old code.
    TAdmgroepInfo afterLogout;
    afterLogout.AdmGroepCode = 42;
    dm->GetAdmGroepInfo(afterLogout);
    EXPECT_EQ(afterLogout.hoofdstr, hs311) << "the open table still holds the row as read";
}

TEST_F(SessieModuleTest, InstitutionColoursOfTheServer)
{
    const auto dm = AdminModule();
    dm->InitInstColorCodes();
    // The unknown institution and the demo's six.
    EXPECT_EQ(dm->InstColorCount(), 7);
    EXPECT_EQ(dm->GetInstColor(1), 12648447);
    // An id that is not in the list gets the colour of the unknown institution.
    EXPECT_EQ(dm->GetInstColor(99), Adminprefs::clWindow);
    EXPECT_EQ(Iscolor::UnknownInstellingColor(), -16777211);
    EXPECT_FALSE(dm->CDSColorCodes()->Active());
    // An unknown id is refused with false and adds nothing to the list. For a known id the new
    // colour is at once visible through Iscolor, because both use the same list.
    EXPECT_FALSE(dm->SetInstColor(99, 255));
    EXPECT_TRUE(dm->SetInstColor(2, 255));
    EXPECT_EQ(Iscolor::GetISColorFromID(2), 255);
    // Index 0 is the unknown institution, with id 0. Valid indexes run from 0 to InstColorCount()
    // - 1, here 6, and others give nullptr.
    EXPECT_EQ(dm->GetInstColorObj(0)->ID(), 0);
    EXPECT_EQ(dm->GetInstColorObj(7), nullptr);
    EXPECT_EQ(dm->GetInstColorObj(-1), nullptr);

    // The row of code "?" sets the unknown colour too; the later row wins.
    Exec(QStringLiteral("INSERT INTO INSTELLING (IS_ID, IS_CODE, IS_NAAMGEBRUIKER, IS_KLEUR) VALUES (5, ' ? ', 'Elders', 4210752)"));
    // Reading again replaces the list instead of adding to it: the count goes from 7 to 8, not to
    // 15. The code " ? " is matched without its spaces, and its row also counts as an institution
    // of its own.
    dm->InitInstColorCodes();
    EXPECT_EQ(dm->InstColorCount(), 8);
    EXPECT_EQ(Iscolor::UnknownInstellingColor(), 4210752);
    // SetInstColor changes the list in memory and not the server's row, so its 255 is lost here.
    EXPECT_EQ(dm->GetInstColor(2), 12648384) << "the server's colours again";
}

TEST_F(SessieModuleTest, RolesAndTheHighestLevel)
{
    const auto dm = JanModule();
    EXPECT_EQ(dm->GetMaxLVSUserNiveau(), 0) << "no pupils of his own";
    // The sixteen roles of the demo school; only the first four have levels.
    ASSERT_EQ(dm->LVSRollen()->Count(), 16);
    // Role n is bit n+1: bit 1 the teacher (1), bit 3 the care coordinator (3).
    struct TCase
    {
        int Mask;
        int Level;
    };
    // The level is the highest among the roles in the mask: 2 | 4 gives levels 1 and 2, so 2, and
    // 2 | 8 gives 3. Bit 0 belongs to no role and bit 20 lies beyond the sixteen, so both give 0.
    for (const TCase& c : {TCase{1, 0}, TCase{2, 1}, TCase{2 | 4, 2}, TCase{2 | 8, 3}, TCase{1 << 20, 0}}) {
        SCOPED_TRACE(c.Mask);
        Exec(QStringLiteral("DELETE FROM MIJNLEERLING"));
        // The second pupil has mask 0. It adds no role to the combined mask but does count as a
        // pupil, hence the count of 2 at the end.
        Exec(QStringLiteral("INSERT INTO MIJNLEERLING (FA_GB_FK, FA_SOURCE_FK, FA_SOURCE2_FK, FA_SOURCE3_FK, FA_EXTRADATA) "
                            "VALUES (%1, 1, 1, 1, %2), (%1, 2, 2, 2, 0)")
                 .arg(UserID)
                 .arg(c.Mask));
        // The pupils were already read for the first check of this test, so without this call the
        // new rows would not be seen.
        dm->RefreshMijnLeerlingenInfo();
        EXPECT_EQ(dm->GetAlleRollen(), c.Mask);
        EXPECT_EQ(dm->GetMaxLVSUserNiveau(), c.Level);
    }
    EXPECT_EQ(dm->MijnLeerlingenInfo()->Count(), 2);
    EXPECT_FALSE(dm->CDSMijnLeerlingenInfo()->Active());
}

TEST_F(SessieModuleTest, TheParentsCaptions)
{
    struct TCase
    {
        const char* Name;
        const char* Sql;
        const char* Vader;
        const char* Moeder;
    };
    // A missing row and an empty description both fall back to the built-in words. In the last
    // case the CASE gives "Ouder 1" to VADERVELD and "Ouder 2" to the other LLOO rows.
    const TCase cases[] = {
        {"the demo's rows", nullptr, "Vader", "Moeder"},
        {"no VADERVELD row", "DELETE FROM PARMTAB WHERE P_TYPE = 'LLOO' AND P_CODE = 'VADERVELD'", "Vader", "Moeder"},
        {"an empty VADERVELD", "UPDATE PARMTAB SET P_OMSCHRIJVING = '' WHERE P_TYPE = 'LLOO' AND P_CODE = 'VADERVELD'",
         "Vader", "Moeder"},
        {"the school's own words",
         "UPDATE PARMTAB SET P_OMSCHRIJVING = CASE P_CODE WHEN 'VADERVELD' THEN 'Ouder 1' ELSE 'Ouder 2' END "
         "WHERE P_TYPE = 'LLOO'",
         "Ouder 1", "Ouder 2"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Each case needs an unchanged demo school and an empty dictionary, so the fixture is
        // taken down and set up again. The previous module ended with its round of the loop,
        // before its server goes.
        TearDown();
        SetUp();
        if (c.Sql)
            Exec(QString::fromLatin1(c.Sql));
        // Making the module spreads the captions to the shared lists, so the SQL above has to come
        // first.
        const auto dm = AdminModule();
        const QString vader = QString::fromLatin1(c.Vader);
        const QString moeder = QString::fromLatin1(c.Moeder);
        EXPECT_EQ(dm->VaderCaption(), vader);
        EXPECT_EQ(dm->MoederCaption(), moeder);
        // Display names are put together from the caption and a fixed part, as in "Ouder 1 GSM".
        // They can be asked by field alone or by table and field.
        EXPECT_EQ(Datadictionary::GetFieldDisplayName(QStringLiteral("LL_VADERGSM")), vader + QStringLiteral(" GSM"));
        EXPECT_EQ(Datadictionary::GetFieldDisplayName(QStringLiteral("LEERLING"), QStringLiteral("LL_RIJKSREGISTERNRMOEDER")),
                  moeder + QStringLiteral(" Rijksregisternummer"));
        // Counts the display names of the whole LEERLING table, so registering another one there
        // changes this number.
        EXPECT_EQ(Datadictionary::FieldsWithDisplayName(QStringLiteral("LEERLING")).size(), 20);
        EXPECT_TRUE(Admflags::LeerlingFlags().contains(vader + QStringLiteral(" SMS ontvanger")));
        EXPECT_TRUE(Admflags::LeerlingFlags().contains(moeder + QStringLiteral(" Email ontvanger")));
        bool found = false;
        for (const TRecipientType& type : RecipientManager().Types())
            found = found || type.Description == moeder + QStringLiteral(" leerling");
        EXPECT_TRUE(found);
        EXPECT_FALSE(dm->CDSLLOO()->Active());
    }
}

TEST_F(SessieModuleTest, WhatALogoutKeeps)
{
    LinkJan(QStringLiteral("2"));
    const auto dm = JanModule();
    dm->InitInstColorCodes();
    // The addresses are kept to compare them after the logout: the objects have to be the same
    // ones, not fresh copies with equal content.
    TLVSRollen* roles = dm->GetLVSRollen();
    TIBANData* banks = dm->GetIBanData();
    TStudiebewijsControleData* certificates = dm->GetStudiebewijsControleData();
    EXPECT_EQ(dm->GetStudiebewijsControleData(), certificates);
    EXPECT_EQ(dm->MijnPersoneelID(), 2);
    EXPECT_EQ(banks->BIBANToBIC(QStringLiteral("BE43001000000101")), QStringLiteral("GEBABEBB"));

    // The staff id 2 was read above and must survive this change until the logout. Asked again
    // afterwards, the module reads the table anew and finds -1.
    Exec(QStringLiteral("UPDATE PERSONEEL SET PS_USER_FK = NULL WHERE PS_ID = 2"));
    // A second reading of the roles would show level 9. The 1 found after the logout proves that
    // they were not read again.
    Exec(QStringLiteral("UPDATE LVSROL SET LVR_USERNIVEAU = 9"));
    EXPECT_EQ(dm->MijnPersoneelID(), 2) << "read once per session";
    EXPECT_TRUE(dm->DoLogout());
    EXPECT_EQ(dm->GetLVSRollen(), roles);
    EXPECT_EQ(roles->GetR(0)->SecurityLevel(), 1) << "the roles are kept for the run";
    EXPECT_EQ(dm->GetIBanData(), banks);
    EXPECT_EQ(dm->GetStudiebewijsControleData(), certificates);
    EXPECT_EQ(dm->VaderCaption(), QStringLiteral("Vader"));
    EXPECT_EQ(dm->InstColorCount(), 7);
    // The session's lists are gone and read again.
    EXPECT_EQ(dm->MijnPersoneelID(), -1);
}

TEST_F(SessieModuleTest, TheAttitudeScoresOncePerSession)
{
    int value = 0;
    // The score texts are static in TRapportUtils and outlive this test, so the first one is saved
    // before the module changes it.
    const QString before = TRapportUtils::GetAttitudeQuoteringItem(0, value);
    const auto dm = AdminModule();
    dm->CheckAttitudes();
    EXPECT_EQ(TRapportUtils::GetAttitudeQuoteringItem(0, value), QStringLiteral("Werkt niet mee"));
    EXPECT_EQ(TRapportUtils::GetAttitudeQuoteringItem(3, value), QStringLiteral("Werkt uitstekend mee"));
    // The first CheckAttitudes has marked the session as done, so the second one leaves this new
    // text unread.
    Exec(QStringLiteral("UPDATE PARMTAB SET P_OMSCHRIJVING = 'Anders' WHERE P_TYPE = 'ATTQ' AND P_CODE = 'A0'"));
    // Neither row belongs to the four scores: A4 lies past A3, and AX has no number. Reading them
    // in the new session must not disturb the others.
    Exec(QStringLiteral("INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING) VALUES (950, 'ATTQ', 'A4', 'Te veel'), "
                        "(951, 'ATTQ', 'AX', 'Geen getal')"));
    dm->CheckAttitudes();
    EXPECT_EQ(TRapportUtils::GetAttitudeQuoteringItem(0, value), QStringLiteral("Werkt niet mee"));
    // Rows held by the cached datasets go first; the new session then lets CheckAttitudes read the
    // table again and pick up "Anders".
    TQumoCachedClientDataSet::ClearCaches();
    dm->StartSession(QString());
    dm->CheckAttitudes();
    EXPECT_EQ(TRapportUtils::GetAttitudeQuoteringItem(0, value), QStringLiteral("Anders"));
    EXPECT_FALSE(dm->CDSAttQ()->Active());
    TRapportUtils::SetAttitudeQuotering(0, before);
    const QStringList defaults{"Onvoldoende", "Matig", "Goed", "Zeer goed"};
    // Scores 0 to 3 go back to their texts, as later tests in the process share them.
    for (int i = 0; i < 4; ++i)
        TRapportUtils::SetAttitudeQuotering(i, defaults.at(i));
}

TEST_F(SessieModuleTest, ReportParametersAndTheWorkDateUnderADutchLocale)
{
    // Format settings and default locale hold for the whole process, so both are saved before they
    // are changed.
    const TFormatSettings saved = DefaultFormatSettings();
    const QLocale savedLocale;
    QLocale::setDefault(QLocale(QLocale::Dutch, QLocale::Netherlands));
    DefaultFormatSettings().DateSeparator = QLatin1Char('-');
    // The slash stands for the date separator, so 31 August 2024 shows as 31-8-2024.
    DefaultFormatSettings().ShortDateFormat = QStringLiteral("d/m/yyyy");
    Adminprefs::WerkDatum() = QDateTime(QDate(2024, 8, 31), QTime(10, 0));
    Adminprefs::VoorkeurInstelling() = 2;
    const auto dm = AdminModule();
    // The WerkDatum entry that is already there must be overwritten in its place, not doubled; the
    // other parameters are added behind it.
    QStringList params{QStringLiteral("WerkDatum=gisteren")};
    dm->GetGlobalParams(params);
    EXPECT_EQ(params, (QStringList{"WerkDatum=31-8-2024", "Gebruiker=beheerder", "GebruikerID=1", "Databank=QUMO",
                                   "SQLWerkDatum=08/31/2024", "VoorkeurInstelling=2"}));
    // The SQL form is month/day/year with leading zeros and ignores the Dutch settings; the plain
    // form follows them.
    EXPECT_EQ(Hook("WerkDatum", true), QStringLiteral("08/31/2024"));
    EXPECT_EQ(Hook("werkdatum"), QStringLiteral("31-8-2024"));
    EXPECT_EQ(Hook("VoorkeurInstelling"), QStringLiteral("2"));
    // EXPECT checks do not end a test, so this is reached even when one of them fails.
    DefaultFormatSettings() = saved;
    QLocale::setDefault(savedLocale);
}

TEST_F(SessieModuleTest, TheModuleOfTheApplication)
{
    {
        // The module lives in this inner block, so that the checks after it can see what its
        // destruction takes away.
        const auto dm = AdminModule();
        EXPECT_EQ(DMQumo(), dm.get());
        // The shared school years are the module's.
        EXPECT_EQ(Dbchecks::CDSSchooljaar(), dm->CDSSchooljaar());
        // The year id follows the work date through the module's school years: October 2025 falls
        // in year 1, and October 2030 in none, which gives -1.
        Adminprefs::WerkDatum() = QDateTime(QDate(2025, 10, 1), QTime());
        EXPECT_EQ(Adminprefs::WerkJaarID(), 1);
        Adminprefs::WerkDatum() = QDateTime(QDate(2030, 10, 1), QTime());
        EXPECT_EQ(Adminprefs::WerkJaarID(), -1);

        // The options of the database.
        EXPECT_TRUE(dm->AdminDBParams().LVSUseNiveau());
        EXPECT_FALSE(dm->AdminDBParams().PersonaActief());
        Exec(QStringLiteral("UPDATE DBPARAMS SET DBP_PERSONAOMGEVING = 2, DBP_OPTIONS = 1, DBP_SYNCFLAG = 4"));
        // Loading again on the running module replaces the options; no new session is needed.
        dm->LoadDBParams();
        EXPECT_TRUE(dm->AdminDBParams().PersonaActief());
        EXPECT_TRUE(dm->AdminDBParams().ShowRingRingClass());
        EXPECT_TRUE(dm->AdminDBParams().DoOfficeSync());
        EXPECT_FALSE(dm->CDSNewDBParams()->Active());

        // Single sign-on with one website or more.
        dm->GetMyQumoWebsites();
        EXPECT_FALSE(dm->EnableVelmoraSSO());
        Exec(QStringLiteral("INSERT INTO QUMOWEBSITE (QW_GB_FK, QW_NAAM, QW_URL) VALUES (1, 'Velmora', 'https://x.example/')"));
        // The websites are read again here, so the row just added for user 1, the administrator,
        // now counts.
        dm->GetMyQumoWebsites();
        EXPECT_TRUE(dm->EnableVelmoraSSO());

        // A parameter of the class INST: the code table of the institution
        // of the owner's row.
        Exec(QStringLiteral("INSERT INTO INSTELLINGPARMTAB (IP_ID, IP_INSTELLING_FK, IP_TYPE, IP_CODE, IP_OMSCHRIJVING) "
                            "VALUES (1, 1, 'OIFVC', 'A', 'Een'), (2, 2, 'OIFVC', 'B', 'Twee'), (3, 2, 'OIFVC', 'C', 'Drie')"));
        TQumoClientDataSet institutions(QStringLiteral("DSPSelectIS"), Server->Connection());
        institutions.Open();
        // The current row of this dataset decides which institution's codes the parameter table
        // shows; the owner reaches it through its master source.
        institutions.Locate(QStringLiteral("IS_ID"), 2);
        TDataSource source(&institutions);
        TQumoClientDataSet owner;
        owner.SetMasterSource(&source);
        // The caller owns the returned table. Declared last, it is destroyed before the owner, the
        // source and the institutions it depends on.
        std::unique_ptr<TDataSet> table = dm->GetDatasetForParam(QStringLiteral("OIFVC"), &owner);
        ASSERT_NE(dynamic_cast<TInstellingParamClientDataset*>(table.get()), nullptr);
        table->Open();
        EXPECT_EQ(table->RecordCount(), 2);
        // The open table follows the master row without being reopened: institution 2 has codes B
        // and C, institution 1 only A.
        institutions.Locate(QStringLiteral("IS_ID"), 1);
        EXPECT_EQ(table->RecordCount(), 1);
        // KGGR is not a parameter of the class INST, so there is no table for it and the answer is
        // nullptr.
        EXPECT_EQ(dm->GetDatasetForParam(QStringLiteral("KGGR"), &owner), nullptr);
    }
    // The destroyed module has withdrawn its shared school years, its place as the application's
    // module and its parameter hooks, so nothing points to it any more.
    EXPECT_EQ(Dbchecks::CDSSchooljaar(), nullptr);
    EXPECT_EQ(DMQumo(), nullptr);
    EXPECT_FALSE(Parameterhooks::HasParameterHook(QStringLiteral("DVIDS")));
}

} // namespace
