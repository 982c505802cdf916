// The framework's session module against the embedded server: rights of
// the user and his profiles for the screens, his values, the database's
// parameter rows, the data dictionary and the report parameters.
#include "widgets/Dmqumo.h"

#include "Testserver.h"
#include "db/Datadictionary.h"
#include "comn/Mgrapp.h"
#include "comn/Parameterhooks.h"
#include "comn/Qumodbparams.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Qumodbform.h"
#include "widgets/Qumoform.h"

#include <QSqlQuery>

#include <gtest/gtest.h>

namespace {

// A bare screen whose class name is chosen by the test. That name is the key under which its
// rights are looked up, so no real form is needed.
class TProbeScreen : public TQumoDBForm
{
public:
    explicit TProbeScreen(const QString& className) { SetClassName(className); }
};

// Starts a test with a filled database and a logged-in user, els, who has rights of her own and
// more through a profile. The tests build their own TDMQumo on that connection.
class DMQumoTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The numbers are sums of bits: 1 is read, and the profile's 6 below adds insert and edit.
        // The user's number is kept because the rows that follow refer to it.
        UserID = Server.CreateUser(QStringLiteral("els"), {{QStringLiteral("TLeerlingBrowseForm"), 1},
                                                           {QStringLiteral("TKlassenForm"), 5}});
        Server.Server().CreateProfile(QStringLiteral("Secretariaat"));
        Server.Server().SetProfileRights(QStringLiteral("Secretariaat"), QStringLiteral("TLeerlingBrowseForm"), 6);
        Server.Server().SetProfileRights(QStringLiteral("Secretariaat"), QStringLiteral("TPersoneelBrowseForm"), 1);
        Server.Server().AddUserToProfile(QStringLiteral("els"), QStringLiteral("Secretariaat"));
        // The one call of arg fills both places marked %1, so the two values belong to the same
        // user.
        Exec(QStringLiteral("INSERT INTO GEBRUIKERWAARDE (GW_GB_FK, GW_NAAM, GW_WAARDE) VALUES (%1, 'LLISID', '2,3'), "
                            "(%1, 'Thema', 'donker')")
                 .arg(UserID));
        // The V row gives a column its caption; the P row gives the parameter KGGR its class PARM.
        // The tests below rely on both.
        Exec(QStringLiteral("INSERT INTO DATADICTIONARY (DD_ID, DD_SOORT, DD_TABEL, DD_NAAM, DD_WAARDE) VALUES "
                            "(10, 'V', 'LEERLING', 'LL_NAAM', 'Familienaam'), (11, 'P', NULL, 'KGGR', 'PARM')"));
        Exec(QStringLiteral("INSERT INTO QUMOWEBSITE (QW_GB_FK, QW_NAAM, QW_URL) VALUES (%1, 'Velmora', "
                            "'https://school.example/')")
                 .arg(UserID));
        // The login comes last, so the session finds the rights, values and website rows already
        // in place.
        Els = Server.Login(QStringLiteral("els"));
    }

    void TearDown() override
    {
        // The dictionary and the rights resolver are shared by the whole program. Left filled,
        // they would give a later test the captions and rights of this one.
        Datadictionary::Clear();
        TQumoDBForm::SetRightsResolver({});
    }

    void Exec(const QString& sql) { Server.Session()->Exec(sql); }

    TTestServer Server;
    int UserID = -1;
    std::shared_ptr<TCustomQumoConnection> Els;
};

TEST_F(DMQumoTest, TheUsersRightsAndThoseOfHisProfilesAreTheScreensRights)
{
    TDMQumo dm(Els);
    EXPECT_EQ(DMQumo(), &dm);
    EXPECT_EQ(dm.GetUserID(), UserID);
    EXPECT_FALSE(dm.IsBeheerder());
    // Made before the session starts and asked again afterwards, which shows that a screen looks
    // its rights up when asked and does not keep those from its creation.
    TProbeScreen pupils(QStringLiteral("TLeerlingBrowseForm"));
    // Before the session the framework's default: read only.
    EXPECT_EQ(pupils.RightsMask(), TQumoDBForm::RightRead);

    dm.StartSession(QStringLiteral("start"));
    struct TCase
    {
        const char* Key;
        int Rights;
    };
    const TCase cases[] = {
        {"TLeerlingBrowseForm", 7}, // his read, the profile's insert and edit
        {"tklassenform", 5},        // keys without regard to case
        {"TPersoneelBrowseForm", 1},
        {"TInstellingForm", 0},
    };
    // The module and a new screen must give the same number for a key. MayOpen looks at the read
    // bit alone: 5 & 1 is 1, so that screen opens, while 0 keeps TInstellingForm shut.
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Key);
        const QString key = QString::fromLatin1(c.Key);
        EXPECT_EQ(dm.GetRights(key), c.Rights);
        EXPECT_EQ(dm.MayOpen(key), (c.Rights & 1) != 0);
        EXPECT_EQ(TProbeScreen(key).RightsMask(), c.Rights);
    }
    EXPECT_TRUE(pupils.CanEdit());
    // The user's 1 joined with the profile's 6 gives 7, which holds no right to delete.
    EXPECT_FALSE(pupils.CanDelete());
    // The user's two rows and the profile's two stay separate records here, although both name
    // TLeerlingBrowseForm; they are joined when the rights are asked for.
    EXPECT_EQ(dm.CDSProfileRights()->RecordCount(), 4);

    // After the logout the screens fall back to the framework's rule.
    EXPECT_TRUE(dm.DoLogout());
    // The module itself now answers 0, while a screen goes back to read only, so the two answers
    // differ after a logout.
    EXPECT_EQ(dm.GetRights(QStringLiteral("TPersoneelBrowseForm")), 0);
    EXPECT_EQ(pupils.RightsMask(), TQumoDBForm::RightRead);

    // An administrator has every right.
    TDMQumo admin(Server.Connection());
    admin.StartSession(QString());
    // This is the same screen for which els got 0.
    EXPECT_EQ(admin.GetRights(QStringLiteral("TInstellingForm")), TQumoDBForm::RightsAll);
}

TEST_F(DMQumoTest, ValuesDictionaryParametersAndWebsitesOfTheSession)
{
    TDMQumo dm(Els);
    dm.StartSession(QString());
    EXPECT_EQ(dm.SessionValues(), (QStringList{"LLISID=2,3", "Thema=donker"}));
    EXPECT_TRUE(dm.HasSessionValue(QStringLiteral("llisid")));
    EXPECT_EQ(dm.GetSessionValue(QStringLiteral("LLISID")), QStringLiteral("2,3"));
    EXPECT_FALSE(dm.HasSessionValue(QStringLiteral("LLBAES")));
    // A missing value reads as an empty string, so HasSessionValue is the call that tells missing
    // from empty.
    EXPECT_EQ(dm.GetSessionValue(QStringLiteral("LLBAES")), QString());

    // Client datasets take the dictionary's captions.
    EXPECT_EQ(dm.GetParamClass(QStringLiteral("OIFVC")), QStringLiteral("INST"));
    TQumoClientDataSet pupils(QStringLiteral("DSPLeerlingen"), Els);
    pupils.Open();
    EXPECT_EQ(pupils.FieldByName(QStringLiteral("LL_NAAM"))->DisplayLabel(), QStringLiteral("Familienaam"));
    // SetUp gave a caption to LL_NAAM but not to this column, which therefore keeps its own name
    // as label.
    EXPECT_EQ(pupils.FieldByName(QStringLiteral("LL_VOORNAAM"))->DisplayLabel(), QStringLiteral("LL_VOORNAAM"));
    // A parameter of the class PARM gets its code table, others nothing.
    const std::unique_ptr<TDataSet> grades = dm.GetDatasetForParam(QStringLiteral("KGGR"), nullptr);
    ASSERT_NE(dynamic_cast<TQumoParamClientDataset*>(grades.get()), nullptr);
    // The assertion above has proved the type, so the static cast may follow.
    EXPECT_EQ(static_cast<TQumoParamClientDataset*>(grades.get())->ParamType(), QStringLiteral("KGGR"));
    EXPECT_EQ(dm.GetDatasetForParam(QStringLiteral("ONBEKEND"), nullptr), nullptr);

    // The database's parameter rows, with their number column, and the
    // password rules of its option row under their column names.
    dm.LoadDBParams();
    // The codes come in alphabetical order, with the DBP_ columns of the option row sorted among
    // the parameter rows.
    EXPECT_EQ(dm.GetQumoDBParams().GetParamCodes(),
              (QStringList{"DBP_PWGELDIGMAANDEN", "DBP_PWMINLENGTE", "DBP_PWTEKENSOORTEN", "DIMPROD", "DIMTEST", "LLBAES",
                           "LVSNIV", "MAGDAPROD", "MAGDATEST", "PLAFONFV", "PSBAES", "TEAMVIEWERURL"}));
    EXPECT_EQ(dm.GetQumoDBParams().GetParam(QStringLiteral("DBP_PWMINLENGTE")).toInt(), 8);
    EXPECT_EQ(dm.GetQumoDBParams().GetParam(QStringLiteral("TEAMVIEWERURL")).toString(), QString()) << "no address in the demo";
    // LLBAES was missing among the session values above; database parameters are a separate store.
    EXPECT_EQ(dm.GetQumoDBParams().GetParam(QStringLiteral("LLBAES")).toString(), QStringLiteral("LLISID"));
    EXPECT_EQ(dm.GetQumoDBParams().GetParamExtra(QStringLiteral("LVSNIV")), QStringLiteral("1"));

    dm.GetMyQumoWebsites();
    // Asserted so that the field below is not read from an empty dataset.
    ASSERT_EQ(dm.CDSQumoWebsites()->RecordCount(), 1);
    EXPECT_EQ(dm.CDSQumoWebsites()->FieldByName(QStringLiteral("QW_NAAM"))->AsString(), QStringLiteral("Velmora"));

    // Every report gets the user and the database; lines of the same name
    // are replaced.
    QStringList params{QStringLiteral("Gebruiker=iemand"), QStringLiteral("Ander=1")};
    TProbeScreen screen(QStringLiteral("TRapportForm"));
    screen.GetGlobalParams(params);
    // Gebruiker is replaced in its place, Ander is left alone, and the two missing lines are added
    // at the end.
    EXPECT_EQ(params, (QStringList{"Gebruiker=els", "Ander=1", QStringLiteral("GebruikerID=%1").arg(UserID),
                                   "Databank=QUMO"}));
}

TEST_F(DMQumoTest, HooksAndLoginEventsLiveWithTheModule)
{
    // Declared outside the block because the login events refer to it and it must outlive the
    // module that holds them.
    QStringList ran;
    {
        TDMQumo dm(Els);
        dm.RegisterParameterHook(QStringLiteral("Schooljaar"),
                                 [](const void*, const QString&, bool) { return QStringLiteral("2025"); });
        QString value;
        // The hook was registered as Schooljaar; it is found without regard to case.
        EXPECT_TRUE(Parameterhooks::GetParameterValue(nullptr, QStringLiteral("SCHOOLJAAR"), false, value));
        EXPECT_EQ(value, QStringLiteral("2025"));
        dm.AddLoginEvent([&](TDMQumo&) { ran << QStringLiteral("eerste"); });
        dm.AddLoginEvent([&](TDMQumo&) { throw EClientError(QStringLiteral("mislukt")); });
        dm.AddLoginEvent([&](TDMQumo&) { ran << QStringLiteral("derde"); });
        // An error in the second event does not stop the third. It is raised once the events have
        // run, so the list holds the first and the third.
        EXPECT_THROW(dm.DoLoginEvents(), EClientError);
        EXPECT_EQ(ran, (QStringList{"eerste", "derde"}));
        EXPECT_EQ(dm.GetServerID(), Mgrapp::ApplicationManager().ServerName());
    }
    // The end of the block destroyed the module, which took its hook with it and left DMQumo()
    // without a module to return.
    EXPECT_FALSE(Parameterhooks::HasParameterHook(QStringLiteral("Schooljaar")));
    EXPECT_EQ(DMQumo(), nullptr);

    qputenv("QUMO_DATA_DIR", "/tmp/qumo-gegevens//");
    // Two slashes at the end of the variable become one, so a file name can be appended directly.
    EXPECT_EQ(TDMQumo::LocalDataFolder(), QStringLiteral("/tmp/qumo-gegevens/"));
    // The variable belongs to the whole process. Removing it brings back the default folder
    // checked next and keeps later tests unaffected.
    qunsetenv("QUMO_DATA_DIR");
    EXPECT_TRUE(TDMQumo::LocalDataFolder().endsWith(QStringLiteral("/qumo/")));
}

} // namespace
