// The session's data dictionary and named parameter hooks.
#include "db/Datadictionary.h"
#include "comn/Parameterhooks.h"
#include "db/Db.h"

#include <gtest/gtest.h>

namespace {

// Both registries are global to the process, so what one test registers would be visible in the
// next. This fixture empties them after each test.
class SessionRegistries : public ::testing::Test
{
protected:
    void TearDown() override
    {
        // Runs even when an ASSERT leaves a test early. That matters for the hooks: one of them
        // captures local variables of its test by reference and must not stay registered once
        // those are gone.
        Datadictionary::Clear();
        for (const QString& name : Parameterhooks::ParameterHookNames())
            Parameterhooks::UnRegisterParameterHook(name);
    }
};

// Follows captions from the dictionary to the fields of a dataset. Table and field names match in
// any case and are reported in upper case, sorted: LL_MOEDERGSM comes first although it was set
// last.
TEST_F(SessionRegistries, DatasetsTakeTheDictionarysCaptionsButKeepTheirOwn)
{
    Datadictionary::SetFieldDisplayName(QStringLiteral("LEERLING"), QStringLiteral("ll_vadergsm"),
                                        QStringLiteral("Vader GSM"));
    Datadictionary::SetFieldDisplayName(QStringLiteral("LEERLING"), QStringLiteral("LL_MOEDERGSM"),
                                        QStringLiteral("Moeder GSM"));
    EXPECT_EQ(Datadictionary::GetFieldDisplayName(QStringLiteral("LL_VADERGSM")), QStringLiteral("Vader GSM"));
    EXPECT_EQ(Datadictionary::GetFieldDisplayName(QStringLiteral("leerling"), QStringLiteral("LL_VADERGSM")),
              QStringLiteral("Vader GSM"));
    // When a table is given, only that table is searched; a caption of the same field under
    // LEERLING does not count.
    EXPECT_EQ(Datadictionary::GetFieldDisplayName(QStringLiteral("PERSONEEL"), QStringLiteral("LL_VADERGSM")), QString());
    EXPECT_EQ(Datadictionary::FieldsWithDisplayName(QStringLiteral("LEERLING")),
              (QStringList{"LL_MOEDERGSM", "LL_VADERGSM"}));

    TDataSet ds;
    ds.FieldDefs().Add(QStringLiteral("LL_VADERGSM"), TFieldType::ftString, 20);
    ds.FieldDefs().Add(QStringLiteral("LL_MOEDERGSM"), TFieldType::ftString, 20);
    ds.FieldDefs().Add(QStringLiteral("LL_NAAM"), TFieldType::ftString, 20);
    ds.CreateDataSet();
    // Set before the dictionary is applied, so ApplyDisplayNames finds a label that is not its own
    // and has to leave it alone. LL_NAAM has no caption anywhere and keeps showing its field name.
    ds.FieldByName(QStringLiteral("LL_MOEDERGSM"))->SetDisplayLabel(QStringLiteral("GSM van mama"));
    Datadictionary::ApplyDisplayNames(ds);
    EXPECT_EQ(ds.FieldByName(QStringLiteral("LL_VADERGSM"))->DisplayLabel(), QStringLiteral("Vader GSM"));
    EXPECT_EQ(ds.FieldByName(QStringLiteral("LL_MOEDERGSM"))->DisplayLabel(), QStringLiteral("GSM van mama"));
    EXPECT_EQ(ds.FieldByName(QStringLiteral("LL_NAAM"))->DisplayLabel(), QStringLiteral("LL_NAAM"));

    // A caption the dictionary gave follows the dictionary when it changes.
    Datadictionary::SetFieldDisplayName(QStringLiteral("LEERLING"), QStringLiteral("LL_VADERGSM"),
                                        QStringLiteral("Papa GSM"));
    // The label is now "Vader GSM", no longer the field name. Replacing only labels equal to the
    // field name would therefore miss this change; a label the dictionary gave has to be told
    // apart from one the program set.
    Datadictionary::ApplyDisplayNames(ds);
    EXPECT_EQ(ds.FieldByName(QStringLiteral("LL_VADERGSM"))->DisplayLabel(), QStringLiteral("Papa GSM"));

    Datadictionary::SetParamClass(QStringLiteral("oifvc"), QStringLiteral("INST"));
    EXPECT_EQ(Datadictionary::GetParamClass(QStringLiteral("OIFVC")), QStringLiteral("INST"));
    EXPECT_EQ(Datadictionary::GetParamClass(QStringLiteral("KGGR")), QString());
    // One call empties the captions and the parameter classes together.
    Datadictionary::Clear();
    EXPECT_EQ(Datadictionary::GetParamClass(QStringLiteral("OIFVC")), QString());
    EXPECT_EQ(Datadictionary::GetFieldDisplayName(QStringLiteral("LL_VADERGSM")), QString());
}

// The field list is the union of what three separate setters recorded, so a field needs only one
// of them to appear.
TEST_F(SessionRegistries, ATablesFieldsAreThoseWithACaptionACodeTableOrAKindOfContents)
{
    using namespace Datadictionary;
    SetFieldDisplayName(QStringLiteral("LEERLING"), QStringLiteral("LL_EMAIL"), QStringLiteral("E-mail"));
    SetFieldParamType(QStringLiteral("leerling"), QStringLiteral("ll_moedertaal_fkp"), QStringLiteral("MOET"));
    SetFieldContentsType(QStringLiteral("LEERLING"), QStringLiteral("LL_GSM"), fcText);
    SetFieldContentsType(QStringLiteral("LOOPBAAN"), QStringLiteral("LB_KLASNUMMER"), fcInteger);
    // LB_KLASNUMMER is absent because it was recorded under LOOPBAAN.
    EXPECT_EQ(GetTableFieldList(QStringLiteral("Leerling")),
              (QStringList{"LL_EMAIL", "LL_GSM", "LL_MOEDERTAAL_FKP"}));
    EXPECT_EQ(FindParamType(QStringLiteral("LL_MOEDERTAAL_FKP")), QStringLiteral("MOET"));
    EXPECT_EQ(FindParamType(QStringLiteral("LL_GSM")), QString());
    // By "TABLE.FIELD" as well as by the field alone.
    EXPECT_EQ(GetFieldContentsType(QStringLiteral("loopbaan.LB_KLASNUMMER")), fcInteger);
    EXPECT_EQ(GetFieldContentsType(QStringLiteral("LL_GSM")), fcText);
    // Being known through a caption does not give a field a kind of contents.
    EXPECT_EQ(GetFieldContentsType(QStringLiteral("LL_EMAIL")), fcUnknown);
    // An out-of-range kind is no kind.
    SetFieldContentsType(QStringLiteral("LEERLING"), QStringLiteral("LL_GSM"), 7);
    // The earlier fcText is gone too: the bad value resets the kind instead of being ignored.
    EXPECT_EQ(GetFieldContentsType(QStringLiteral("LL_GSM")), fcUnknown);
    Clear();
    EXPECT_TRUE(GetTableFieldList(QStringLiteral("LEERLING")).isEmpty());
    EXPECT_EQ(FindParamType(QStringLiteral("LL_MOEDERTAAL_FKP")), QString());
}

TEST_F(SessionRegistries, HooksAnswerByNameWhateverTheCase)
{
    const void* seenSender = nullptr;
    QString seenName;
    bool seenSql = false;
    // The lambda records its arguments in the locals above, so the test can see what a hook is
    // handed. The flag selects the form of the answer, month first for SQL and day first
    // otherwise.
    Parameterhooks::RegisterParameterHook(QStringLiteral("WerkDatum"),
                                          [&](const void* sender, const QString& name, bool sqlForm) {
                                              seenSender = sender;
                                              seenName = name;
                                              seenSql = sqlForm;
                                              return sqlForm ? QStringLiteral("08/31/2024") : QStringLiteral("31/08/2024");
                                          });
    int asker = 0;
    QString value = QStringLiteral("ongewijzigd");
    ASSERT_TRUE(Parameterhooks::GetParameterValue(&asker, QStringLiteral("WERKDATUM"), true, value));
    EXPECT_EQ(value, QStringLiteral("08/31/2024"));
    EXPECT_EQ(seenSender, &asker);
    // The hook receives the name as the asker spelled it, not as it was registered. A hook that
    // serves several names must therefore compare without regard to case.
    EXPECT_EQ(seenName, QStringLiteral("WERKDATUM"));
    EXPECT_TRUE(seenSql);
    ASSERT_TRUE(Parameterhooks::GetParameterValue(nullptr, QStringLiteral("werkdatum"), false, value));
    EXPECT_EQ(value, QStringLiteral("31/08/2024"));

    value = QStringLiteral("ongewijzigd");
    // Without a hook the result is false and value is left as it was, so a caller may fill in a
    // default beforehand.
    EXPECT_FALSE(Parameterhooks::GetParameterValue(nullptr, QStringLiteral("DVIDS"), false, value));
    EXPECT_EQ(value, QStringLiteral("ongewijzigd"));

    // Registering again replaces; an empty hook removes.
    Parameterhooks::RegisterParameterHook(QStringLiteral("werkdatum"), [](const void*, const QString&, bool) {
        return QStringLiteral("vervangen");
    });
    // Two spellings have been registered by now and there is still one entry, listed in upper
    // case.
    EXPECT_EQ(Parameterhooks::ParameterHookNames(), QStringList{"WERKDATUM"});
    ASSERT_TRUE(Parameterhooks::GetParameterValue(nullptr, QStringLiteral("WerkDatum"), false, value));
    EXPECT_EQ(value, QStringLiteral("vervangen"));
    Parameterhooks::RegisterParameterHook(QStringLiteral("WerkDatum"), {});
    EXPECT_FALSE(Parameterhooks::HasParameterHook(QStringLiteral("WerkDatum")));
}

} // namespace
