// Communication entities, account names and group records from small
// datasets, and the password prefixes kept in the settings ini.

#include "CommunicatieEntiteit.h"
#include "Office365UserData.h"
#include "Qumoo365groep.h"

#include "comn/Mgrapp.h"
#include "db/Db.h"
#include "rtl/Datetime.h"
#include "types/Dbchecks.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

#include <functional>
#include <map>

namespace {

// The settings of one test: a config folder of its own and an application
// key, so the settings ini is a file the test writes.
class SettingsScope
{
public:
    explicit SettingsScope(const QString& iniText = QString())
    {
        // An environment variable holds for the whole process, so the destructor has to take it
        // away again before the next test.
        qputenv("QUMO_CONFIG_DIR", FDir.path().toUtf8());
        FOldKey = Mgrapp::ApplicationManager().ApplicationKey();
        Mgrapp::ApplicationManager().SetApplicationKey(QStringLiteral("CSQumoAdmin"));
        // Without text no file is written, and the test starts with an empty folder. The QFile
        // closes at the end of its block, so the text is on disk before the test body runs.
        if (!iniText.isEmpty()) {
            QFile file(FDir.path() + QStringLiteral("/CSQumoAdmin.ini"));
            if (file.open(QIODevice::WriteOnly | QIODevice::Text))
                file.write(iniText.toUtf8());
        }
    }
    // The folder itself is a member and is removed after this body, so it still exists while the
    // old key is put back.
    ~SettingsScope()
    {
        Mgrapp::ApplicationManager().SetApplicationKey(FOldKey);
        qunsetenv("QUMO_CONFIG_DIR");
    }

private:
    QTemporaryDir FDir;
    QString FOldKey;
};

// Collects the warnings written to Qt's log while it lives.
class WarningCatcher
{
public:
    // The list outlives each catcher because it is static, so it is emptied before the handler
    // goes in; otherwise warnings of an earlier test would be counted.
    WarningCatcher()
    {
        Messages().clear();
        FOld = qInstallMessageHandler(&WarningCatcher::Handler);
    }
    ~WarningCatcher() { qInstallMessageHandler(FOld); }
    // Static because Qt takes a plain function as message handler, which has no object to store
    // its messages in.
    static QStringList& Messages()
    {
        static QStringList messages;
        return messages;
    }

private:
    static void Handler(QtMsgType type, const QMessageLogContext&, const QString& text)
    {
        // Messages of other types are dropped, not passed on to the old handler, so they stay out
        // of the log while a catcher lives.
        if (type == QtWarningMsg)
            Messages().append(text);
    }
    QtMessageHandler FOld = nullptr;
};

// One entity row with every column of the map.
struct EntiteitRow
{
    TDataSet ds;

    // Builds a complete row, since the entity's map raises on a missing column. The values are the
    // starting point of the tests, which alter single columns with Change.
    EntiteitRow()
    {
        auto& defs = ds.FieldDefs();
        defs.Add(QStringLiteral("OCE_ID"), TFieldType::ftInteger);
        defs.Add(QStringLiteral("OCE_FLAGS"), TFieldType::ftInteger);
        defs.Add(QStringLiteral("OCE_CODE"), TFieldType::ftString, 20);
        defs.Add(QStringLiteral("OCE_NAAM"), TFieldType::ftString, 60);
        defs.Add(QStringLiteral("OCE_SCHEIDINGGROEPEN"), TFieldType::ftString, 1);
        defs.Add(QStringLiteral("OCE_EXTERNSYSTEEM_FK"), TFieldType::ftInteger);
        defs.Add(QStringLiteral("OCE_TYPE"), TFieldType::ftInteger);
        defs.Add(QStringLiteral("OCE_OPBOUWGEBRUIKERSNAAM"), TFieldType::ftInteger);
        defs.Add(QStringLiteral("OCE_OPBOUWWEERGAVENAAM"), TFieldType::ftInteger);
        defs.Add(QStringLiteral("OCE_OPBOUWGROEPSNAAM"), TFieldType::ftInteger);
        defs.Add(QStringLiteral("ES_DOMAIN"), TFieldType::ftString, 100);
        defs.Add(QStringLiteral("ES_ID"), TFieldType::ftInteger);
        defs.Add(QStringLiteral("OCE_ISGROEPVAKANTIESYNCDATE"), TFieldType::ftInteger);
        defs.Add(QStringLiteral("ES_SOURCE_FK"), TFieldType::ftInteger);
        defs.Add(QStringLiteral("AAD_FLAGS"), TFieldType::ftInteger);
        defs.Add(QStringLiteral("AAD_LOGUNTIL"), TFieldType::ftDateTime);
        defs.Add(QStringLiteral("OCE_FLAGSBIS"), TFieldType::ftInteger);
        ds.CreateDataSet();
        ds.Append();
        // Append has already put the dataset in an editing state, so these calls write straight
        // into the new record, and the one Post at the end stores it. The keys 7, 3, 11 and 5
        // differ on purpose of telling columns apart: a getter reading the wrong one shows up.
        Set("OCE_ID", 7);
        Set("OCE_FLAGS", 0);
        Set("OCE_CODE", QStringLiteral("LLN"));
        Set("OCE_NAAM", QStringLiteral("Leerlingen scholengroep"));
        Set("OCE_SCHEIDINGGROEPEN", QStringLiteral("_"));
        Set("OCE_EXTERNSYSTEEM_FK", 3);
        Set("OCE_TYPE", 0);
        Set("OCE_OPBOUWGEBRUIKERSNAAM", 8);
        Set("OCE_OPBOUWWEERGAVENAAM", 4);
        Set("OCE_OPBOUWGROEPSNAAM", 2);
        Set("ES_DOMAIN", QStringLiteral("school.example.be"));
        Set("ES_ID", 11);
        Set("OCE_ISGROEPVAKANTIESYNCDATE", 1);
        Set("ES_SOURCE_FK", 5);
        Set("AAD_FLAGS", 1);
        // Written through SetAsDateTime as the sum of a date and a time of day; the test compares
        // LogUntil with the same sum.
        ds.FieldByName(QStringLiteral("AAD_LOGUNTIL"))
            ->SetAsDateTime(Sysutils::EncodeDate(2025, 3, 4) + Sysutils::EncodeTime(12, 30, 0, 0));
        Set("OCE_FLAGSBIS", 0);
        ds.Post();
    }
    // Opens the record for editing when needed but does not post, so several values can go into
    // one Post.
    void Set(const char* name, const QVariant& value)
    {
        if (ds.State() == dsBrowse)
            ds.Edit();
        ds.FieldByName(QString::fromLatin1(name))->SetValue(value);
    }
    // Set and Post in one step, after which the dataset is browsing again and the next load reads
    // the new value.
    void Change(const char* name, const QVariant& value)
    {
        Set(name, value);
        ds.Post();
    }
};

} // namespace

// --- the entity -----------------------------------------------------------------------------------

TEST(CommunicatieEntiteit, LoadsEveryColumnInPlace)
{
    // Loading also settles the password prefix, which depends on the settings, so the scope comes
    // before the entity. With no ini text the shipped default applies.
    SettingsScope settings;
    EntiteitRow row;
    // The map is tied to the dataset, not to one state of the row, so the same map serves again
    // after each Change.
    TCommunicatieEntiteitFieldMap map(&row.ds);
    TCommunicatieEntiteit e;
    e.LoadFromFieldMap(map);
    EXPECT_EQ(e.ID(), 7);
    EXPECT_EQ(e.Domain(), "school.example.be");
    EXPECT_EQ(e.DomainID(), 11);
    EXPECT_EQ(e.EntiteitType(), TCommunicatieEntiteitType::cetLeerling);
    EXPECT_EQ(e.ScheidingGroepen(), "_");
    EXPECT_EQ(e.ExternSysteem(), 3);
    EXPECT_EQ(e.Code(), "LLN");
    EXPECT_EQ(e.Naam(), "Leerlingen scholengroep");
    // The row holds 8 for the user name, 4 for the display name and 2 for the group name; these
    // three lines fix which pattern each number stands for.
    EXPECT_EQ(e.OpbouwGebruikersNaam(), TOpbouwGebruikersNaam::ognVNPuntAchternaam);
    EXPECT_EQ(e.OpbouwWeergaveNaam(), TOpbouwWeergaveNaam::ownVoornaamAchternaam);
    EXPECT_EQ(e.OpbouwGroepsNaam(), TOpbouwGroepsNaam::ogrCode);
    EXPECT_EQ(e.VakantieSyncDate(), TVakantieSynDate::vsdDertigZes);
    EXPECT_EQ(e.AADID(), 5);
    EXPECT_TRUE(e.KeepLog());
    EXPECT_DOUBLE_EQ(e.LogUntil(), Sysutils::EncodeDate(2025, 3, 4) + Sysutils::EncodeTime(12, 30, 0, 0));

    // Clear empties domain, separator, id and option bits, and keeps the rest.
    row.Change("OCE_FLAGS", 0x7FFFFFFF);
    e.LoadFromFieldMap(map);
    e.Clear();
    EXPECT_EQ(e.ID(), -1);
    EXPECT_EQ(e.Domain(), "");
    EXPECT_EQ(e.ScheidingGroepen(), "");
    // The last load set bits 0 to 30, so a zero here can only come from Clear.
    EXPECT_EQ(e.Flags(), 0);
    EXPECT_EQ(e.Code(), "LLN");
    EXPECT_EQ(e.DomainID(), 11);
    EXPECT_EQ(e.PaswoordPrefix(), "k842_AB");
}

TEST(CommunicatieEntiteit, EachOptionBitHasItsProperty)
{
    SettingsScope settings;
    using Getter = std::function<bool(const TCommunicatieEntiteit&)>;
    // Pairs each bit number with the getter that must answer to it. std::function can hold a
    // pointer to a const member function and call it with the entity as argument. A new option bit
    // needs a line here to be tested.
    const std::vector<std::pair<int, Getter>> flags = {
        {0, &TCommunicatieEntiteit::CreateLeerlingGebruiker},
        {1, &TCommunicatieEntiteit::CreatePersoneelGebruiker},
        {2, &TCommunicatieEntiteit::VaderAlsContact},
        {3, &TCommunicatieEntiteit::MoederAlsContact},
        {4, &TCommunicatieEntiteit::VoogdAlsContact},
        {5, &TCommunicatieEntiteit::ExternAdresAlsContact},
        {6, &TCommunicatieEntiteit::EnkelGroepIndienLeerling},
        {7, &TCommunicatieEntiteit::GroepMailSecInstellingLL},
        {8, &TCommunicatieEntiteit::GroepUnifiedInstellingLL},
        {9, &TCommunicatieEntiteit::GroepDistribInstellingOuders},
        {10, &TCommunicatieEntiteit::GroepMailSecKlasLL},
        {11, &TCommunicatieEntiteit::GroepUnifiedKlasLL},
        {12, &TCommunicatieEntiteit::GroepDistribKlasOuders},
        {13, &TCommunicatieEntiteit::GroepMailSecKlasgroepLL},
        {14, &TCommunicatieEntiteit::GroepUnifiedKlasgroepLL},
        {15, &TCommunicatieEntiteit::GroepDistribKlasgroepOuders},
        {16, &TCommunicatieEntiteit::GroepMailSecLeseenheidLL},
        {17, &TCommunicatieEntiteit::GroepUnifiedLeseenheidLL},
        {18, &TCommunicatieEntiteit::GroepDistribLeseenheidOuders},
        {19, &TCommunicatieEntiteit::GroepMailSecLeerlinggroepLL},
        {20, &TCommunicatieEntiteit::GroepDistribLeerlinggroepOuders},
        {21, &TCommunicatieEntiteit::GroepUnifiedInstellingPS},
        {22, &TCommunicatieEntiteit::GroepUnifiedKlasPS},
        {23, &TCommunicatieEntiteit::GroepUnifiedKlasgroepPS},
        {24, &TCommunicatieEntiteit::GroepUnifiedLeseenheidPS},
        {25, &TCommunicatieEntiteit::GroepUnifiedLeerlingGroepLL},
        {26, &TCommunicatieEntiteit::GroepMailSecInstellingPS},
        {27, &TCommunicatieEntiteit::GroepMailSecKlasPS},
        {28, &TCommunicatieEntiteit::GroepMailSecKlasgroepPS},
        {29, &TCommunicatieEntiteit::GroepMailSecLeseenheidPS},
        {30, &TCommunicatieEntiteit::IgnoreEmailOntvanger},
    };
    // Bit 3 has no getter and is left out, though the loop further down still sets it.
    const std::vector<std::pair<int, Getter>> flagsBis = {
        {0, &TCommunicatieEntiteit::AddTituToDistrKlas},
        {1, &TCommunicatieEntiteit::SyncPSStamboek},
        {2, &TCommunicatieEntiteit::SyncPSGebDatum},
        {4, &TCommunicatieEntiteit::SyncTeamsOn3006},
        {5, &TCommunicatieEntiteit::GeenExtraGebruiker},
    };
    EntiteitRow row;
    TCommunicatieEntiteitFieldMap map(&row.ds);
    TCommunicatieEntiteit e;
    // Sets one bit in one column with the three flag columns otherwise zero, reloads, and asks
    // every listed getter. With bit 5 of OCE_FLAGS, ExternAdresAlsContact must be true and all the
    // others false, those of OCE_FLAGSBIS included.
    const auto check = [&](const char* column, int bit, const char* what) {
        SCOPED_TRACE(testing::Message() << what << " bit " << bit);
        // The row is shared by all rounds, so the bit of the previous round has to be wiped first.
        row.Change("OCE_FLAGS", 0);
        row.Change("OCE_FLAGSBIS", 0);
        row.Change("AAD_FLAGS", 0);
        // The shift is done unsigned because bit 31 is the sign bit of an int; the column then
        // receives a negative number.
        row.Change(column, int(1u << bit));
        e.LoadFromFieldMap(map);
        // The column name is turned into a std::string so that == compares the text and not two
        // pointers.
        for (const auto& [b, get] : flags)
            EXPECT_EQ(get(e), std::string(column) == "OCE_FLAGS" && b == bit) << "OCE_FLAGS " << b;
        for (const auto& [b, get] : flagsBis)
            EXPECT_EQ(get(e), std::string(column) == "OCE_FLAGSBIS" && b == bit) << "OCE_FLAGSBIS " << b;
        // KeepLog is checked in each round too, so bits of the other two columns must not switch
        // it on.
        EXPECT_EQ(e.KeepLog(), std::string(column) == "AAD_FLAGS" && bit == 0);
    };
    // Bit 31 has no entry in the table, so in that round every getter must give false.
    for (int bit = 0; bit <= 31; ++bit)
        check("OCE_FLAGS", bit, "OCE_FLAGS");
    // Bits 3, 6 and 31 have no getter either; setting them must change nothing that is read.
    for (int bit : {0, 1, 2, 3, 4, 5, 6, 31})
        check("OCE_FLAGSBIS", bit, "OCE_FLAGSBIS");
    // Bit 1 shows that KeepLog looks at its own bit and not at the whole number being non-zero.
    for (int bit : {0, 1})
        check("AAD_FLAGS", bit, "AAD_FLAGS");
}

TEST(CommunicatieEntiteit, StrictMapRefusesAMissingColumn)
{
    TDataSet ds;
    ds.FieldDefs().Add(QStringLiteral("OCE_ID"), TFieldType::ftInteger);
    ds.FieldDefs().Add(QStringLiteral("OCE_FLAGS"), TFieldType::ftInteger);
    ds.CreateDataSet();
    try {
        // The constructor itself has to raise; no row is needed and no load is done.
        TCommunicatieEntiteitFieldMap map(&ds);
        // FAIL leaves the test at once, so reaching this line is reported as such and does not end
        // up in the catch.
        FAIL() << "a missing column was accepted";
    } catch (const EDatabaseError& e) {
        // Looks for the column name only, so the rest of the message may change freely.
        EXPECT_TRUE(e.Message().contains(QStringLiteral("OCE_CODE"))) << e.Message().toStdString();
    }
}

TEST(CommunicatieEntiteit, UnknownTypeAndPatternsAreRefused)
{
    SettingsScope settings;
    EntiteitRow row;
    TCommunicatieEntiteitFieldMap map(&row.ds);
    TCommunicatieEntiteit e;
    // The rows of these tests use 0 and 1 as types; 2 is the first number past them.
    row.Change("OCE_TYPE", 2);
    try {
        e.LoadFromFieldMap(map);
        FAIL() << "type 2 accepted";
    } catch (const Exception& ex) {
        EXPECT_EQ(ex.Message(), "Interne fout: onbekende entiteitype in TCommunicatieEntiteit.SetEntiteit");
    }
    // The type must be valid again, or its error could hide the one about the pattern.
    row.Change("OCE_TYPE", 1);
    // MailNickname knows sixteen patterns, so counted from 0 the number 16 is just past the last.
    row.Change("OCE_OPBOUWGEBRUIKERSNAAM", 16);
    try {
        e.LoadFromFieldMap(map);
        FAIL() << "pattern 16 accepted";
    } catch (const Exception& ex) {
        // The message carries the entity's code, the column and the value, so the faulty record
        // can be found from the text alone.
        EXPECT_EQ(ex.Message(), "Communicatie-entiteit LLN: ongeldige waarde 16 in OCE_OPBOUWGEBRUIKERSNAAM");
    }
}

// --- password prefixes ----------------------------------------------------------------------------

TEST(CommunicatieEntiteitPrefix, ChangedSettingIsUsedAndNotWarned)
{
    // Only the pupil prefix is in the ini; the staff prefix is left out so that one test covers
    // both the set and the unset case.
    SettingsScope settings(QStringLiteral("[Office365]\nPaswoordPrefixLL=Zq7!sch\n"));
    // The warning comes once per run, so one given in an earlier test would keep it away here
    // without this reset.
    CommunicatieEntiteit::ResetShippedPrefixWarning();
    WarningCatcher warnings;
    TCommunicatieEntiteit e;
    e.SetEntiteit(TCommunicatieEntiteitType::cetLeerling);
    EXPECT_EQ(e.PaswoordPrefix(), "Zq7!sch");
    EXPECT_TRUE(WarningCatcher::Messages().isEmpty());
    // The default password is the prefix followed directly by the number, with nothing in between.
    EXPECT_EQ(TMSGraphTypes::GenerateDefaultPassword(e.PaswoordPrefix(), 42), "Zq7!sch42");

    // The staff prefix is not set: the shipped default, and a warning.
    e.SetEntiteit(TCommunicatieEntiteitType::cetPersoneel);
    EXPECT_EQ(e.PaswoordPrefix(), "k842_CD");
    // The pupil prefix gave no warning above, so the single message belongs to the staff prefix.
    EXPECT_EQ(WarningCatcher::Messages().size(), 1);
}

TEST(CommunicatieEntiteitPrefix, ShippedDefaultIsWarnedOncePerRunWithoutThePrefix)
{
    SettingsScope settings;
    CommunicatieEntiteit::ResetShippedPrefixWarning();
    WarningCatcher warnings;
    // Two entities and three calls follow, for both types, and together they may give one warning:
    // the count is kept per run, not per entity or type.
    TCommunicatieEntiteit a;
    a.SetEntiteit(TCommunicatieEntiteitType::cetLeerling);
    TCommunicatieEntiteit b;
    b.SetEntiteit(TCommunicatieEntiteitType::cetPersoneel);
    a.SetEntiteit(TCommunicatieEntiteitType::cetLeerling);
    EXPECT_EQ(a.PaswoordPrefix(), "k842_AB");
    EXPECT_EQ(b.PaswoordPrefix(), "k842_CD");
    // ASSERT and not EXPECT, because first() on an empty list is not allowed.
    ASSERT_EQ(WarningCatcher::Messages().size(), 1);
    const QString warning = WarningCatcher::Messages().first();
    // The first call was for pupils, so the text names the pupil setting. It must name the setting
    // and not the prefix, which is part of passwords and has no place in a log.
    EXPECT_TRUE(warning.contains(QStringLiteral("PaswoordPrefixLL")));
    EXPECT_FALSE(warning.contains(QStringLiteral("k842")));
    EXPECT_TRUE(CommunicatieEntiteit::IsShippedPaswoordPrefix(QStringLiteral("k842_AB")));
    EXPECT_TRUE(CommunicatieEntiteit::IsShippedPaswoordPrefix(QStringLiteral("k842_CD")));
    // Differs from a shipped prefix in letter case alone, so the comparison has to be
    // case-sensitive.
    EXPECT_FALSE(CommunicatieEntiteit::IsShippedPaswoordPrefix(QStringLiteral("k842_ab")));
    EXPECT_FALSE(CommunicatieEntiteit::ShippedPaswoordPrefixWarning(TCommunicatieEntiteitType::cetPersoneel)
                     .contains(QStringLiteral("k842")));
}

TEST(CommunicatieEntiteitPrefix, SettingsAreWrittenToTheIniAndEmptyRestoresTheDefault)
{
    SettingsScope settings;
    // Only the staff setting is written; the pupil prefix read below must still be the default.
    CommunicatieEntiteit::SetPaswoordPrefixPS(QStringLiteral("Pers_9x"));
    EXPECT_EQ(CommunicatieEntiteit::PaswoordPrefixPS(), "Pers_9x");
    EXPECT_EQ(CommunicatieEntiteit::PaswoordPrefixLL(), "k842_AB");
    // A null string counts as empty and brings the default back, so an empty prefix cannot be set.
    CommunicatieEntiteit::SetPaswoordPrefixPS(QString());
    EXPECT_EQ(CommunicatieEntiteit::PaswoordPrefixPS(), "k842_CD");
}

TEST(CommunicatieEntiteitPrefix, WithoutSettingsFileTheDefaultsApply)
{
    // No SettingsScope here, as that would set a key; the old key is kept and put back by hand.
    const QString oldKey = Mgrapp::ApplicationManager().ApplicationKey();
    // With an empty application key there is no settings file to read from.
    Mgrapp::ApplicationManager().SetApplicationKey(QString());
    EXPECT_EQ(CommunicatieEntiteit::PaswoordPrefixLL(), "k842_AB");
    EXPECT_EQ(CommunicatieEntiteit::PaswoordPrefixPS(), "k842_CD");
    // Reached even when a check above fails, since EXPECT lets the test go on; with ASSERT the
    // empty key would stay for the tests that follow.
    Mgrapp::ApplicationManager().SetApplicationKey(oldKey);
}
