/*
 * Checks the helper functions and classes of the synchronisation types. The first test reads
 * changed fields out of a bit mask; the second splits a text of old values into a string list and
 * reads typed values back from it. The third builds data sets to see which columns the queue log
 * map needs, and the last looks at the group sets and at the school credentials that a
 * configuration object hands out. The tests share no objects, so their order does not matter.
 */
#include "exchange/sync/Admsynctypes.h"
#include "exchange/sync/Llinkidtypes.h"

#include "db/Db.h"
#include "rtl/Inifiles.h"
#include "rtl/Stringlist.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Admsynctypes;

TEST(SyncTypes, FieldsChangedAndSourceTexts)
{
    // The mask holds one bit per field number: 8 is 1 << 3, so field 3 changed. One hit in the
    // list is enough, which is why {1, 3} gives true although bit 1 is clear.
    EXPECT_TRUE(FieldsChanged(8, {1, 3}));
    EXPECT_FALSE(FieldsChanged(8, {0, 1, 2}));
    EXPECT_FALSE(FieldsChanged(8, {}));
    // The shift is done in qint64 because 1 << 31 does not fit the positive range of a 32-bit int.
    EXPECT_TRUE(FieldChanged(qint64(1) << 31, 31));
    EXPECT_FALSE(FieldChanged(8, 2));
    EXPECT_EQ(StringSyncSourceType(sstAuthentication), QStringLiteral("Authentication"));
    EXPECT_EQ(StringSyncSourceType(sstLESVERDELINGVERVANGING), QStringLiteral("Lesverdeling vervanging"));
    EXPECT_EQ(StringSyncSourceType(sstInstellingGroep), QStringLiteral("Instellinggroep"));
    EXPECT_EQ(int(aaAgendaCreateBehla), 21);
}

TEST(SyncTypes, OldValues)
{
    TStringList lijst;
    // B holds 30 February, which is no date; C holds text where a number or a date is asked; D is
    // absent. The getters answer these with -1, a null QDate or an empty string and do not throw.
    ConvertOldValuesToStrings(QStringLiteral("A=1|B=2020-02-30|C=x|E=2021-03-04"), lijst);
    ASSERT_EQ(lijst.Count(), 4);
    EXPECT_EQ(GetIntegerFromOldvalues(lijst, QStringLiteral("A")), 1);
    EXPECT_EQ(GetIntegerFromOldvalues(lijst, QStringLiteral("C")), -1);
    EXPECT_EQ(GetIntegerFromOldvalues(lijst, QStringLiteral("D")), -1);
    EXPECT_EQ(GetDateFromOldvalues(lijst, QStringLiteral("B")), QDate());
    EXPECT_EQ(GetDateFromOldvalues(lijst, QStringLiteral("C")), QDate());
    EXPECT_EQ(GetDateFromOldvalues(lijst, QStringLiteral("E")), QDate(2021, 3, 4));
    EXPECT_EQ(GetStringFromOldvalues(lijst, QStringLiteral("D")), QString());
    EXPECT_EQ(GetStringFromOldvalues(lijst, QStringLiteral("C")), QStringLiteral("x"));

    // A comma or a blank inside a value stays inside its pair.
    ConvertOldValuesToStrings(QStringLiteral("LL_NAAM=Van Dam, Jr.|LL_VOORNAAM=Piet"), lijst);
    // Two, not six: the conversion replaces what the list held from the earlier call.
    ASSERT_EQ(lijst.Count(), 2);
    EXPECT_EQ(GetStringFromOldvalues(lijst, QStringLiteral("LL_NAAM")), QStringLiteral("Van Dam, Jr."));
    EXPECT_EQ(GetStringFromOldvalues(lijst, QStringLiteral("LL_VOORNAAM")), QStringLiteral("Piet"));
}

TEST(SyncTypes, QueueLogMapNeedsEveryColumn)
{
    const char* kolommen[] = {"SQL_ID", "SQL_TimeStamp", "SQL_Source_FK", "SQL_Type", "SQL_SCHEDULERS",
                              "SQL_SourceType", "SQL_Changes", "SQL_OldValues"};
    for (const char* ontbrekend : kolommen) {
        SCOPED_TRACE(ontbrekend);
        TDataSet ds;
        // The inner loop compares addresses, not texts; that works because both pointers come from
        // the same array.
        for (const char* k : kolommen)
            if (k != ontbrekend)
                ds.FieldDefs().Add(QString::fromLatin1(k), TFieldType::ftString, 20);
        ds.CreateDataSet();
        EXPECT_THROW(TQumoSyncQueueLogFieldmap map(&ds), EDatabaseError);
    }
    TDataSet ds;
    for (const char* k : kolommen)
        ds.FieldDefs().Add(QString::fromLatin1(k), TFieldType::ftString, 20);
    ds.CreateDataSet();
    TQumoSyncQueueLogFieldmap map(&ds);
    EXPECT_EQ(map.SQLOldValues, ds.FindField(QStringLiteral("SQL_OldValues")));
}

TEST(SyncTypes, InstitutionGroupsAndCredentials)
{
    EXPECT_TRUE(QumoadIGConfigTypes.Contains(igtLLinkID));
    EXPECT_FALSE(QumoadIGConfigTypes.Contains(igtRapport));
    EXPECT_TRUE(VelmoraIGConfigTypes.Contains(igtRapport));
    EXPECT_EQ(QString::fromLatin1(cInstellingGroeptypes[igtPedagogischeEntiteit].Omschrijving),
              QStringLiteral("Pedagogische entiteit"));

    TLLinkIDSchoolConfig config;
    TSchoolCredentials* eerste = config.GetSchoolCredentials();
    // The credentials are made once and kept, so a second call returns the same object.
    EXPECT_EQ(config.GetSchoolCredentials(), eerste);
    EXPECT_NE(dynamic_cast<TLLinkIDSchoolCredentials*>(eerste), nullptr);
    auto* ander = new TLLinkIDSchoolCredentials;
    ander->SetAPIKey(QStringLiteral("k"));
    config.SetSchoolCredentials(ander);
    EXPECT_EQ(config.GetSchoolCredentials()->APIKey(), QStringLiteral("k"));

    // The scrambling key comes from the settings, with a seven-character default.
    TMemIniFile ini(QString{});
    EXPECT_EQ(TLLinkIDSchoolCredentials::ReadEncryptKey(ini).length(), 7);
    ini.WriteString(QStringLiteral("LLinkID"), QStringLiteral("EncryptKey"), QStringLiteral("anders1"));
    EXPECT_EQ(TLLinkIDSchoolCredentials::ReadEncryptKey(ini), QStringLiteral("anders1"));
}
