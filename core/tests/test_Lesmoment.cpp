/*
 * Checks how timetable rows become lesson moments and how their texts are put together. The
 * loading tests fill an in-memory dataset with just the columns they need and pass it to
 * LoadFromDataset, whose lo options settle the texts of subject, teacher, class and room during
 * the load. GetDescription then joins those texts, with do options choosing the parts. A load runs
 * from the current record to the end, so a dataset that is used twice must be rewound in between,
 * and it replaces the earlier moments unless loNoClear is given.
 */
#include "pupils/Lesmoment.h"

#include "db/Db.h"
#include "rtl/Datetime.h"

#include <gtest/gtest.h>

#include <QVariant>

namespace {

// An in-memory dataset with the named columns (integers for *_ID, *_FK and
// LTD_DAG, date-times for the hours, texts otherwise) and one row per list
// of values, in column order; a null QVariant leaves the field null.
class TMomentRows : public TDataSet
{
public:
    // Values are matched to columns by position, and a row shorter than the column list leaves the
    // remaining fields null. The final First matters: after the last Post the cursor is on the
    // last row, and a load from there would miss the rows before it.
    TMomentRows(const QStringList& columns, const QList<QVariantList>& rows)
    {
        for (const QString& c : columns) {
            if (c.endsWith(QLatin1String("_ID")) || c.endsWith(QLatin1String("_FK")) || c == QLatin1String("LTD_DAG"))
                FieldDefs().Add(c, TFieldType::ftInteger);
            else if (c.endsWith(QLatin1String("UUR")))
                FieldDefs().Add(c, TFieldType::ftDateTime);
            else
                FieldDefs().Add(c, TFieldType::ftString, 60);
        }
        CreateDataSet();
        for (const QVariantList& row : rows) {
            Append();
            for (int i = 0; i < row.size(); ++i) {
                if (!row.at(i).isNull())
                    FieldByName(columns.at(i))->SetValue(row.at(i));
            }
            Post();
        }
        First();
    }
};

// The hour columns are date-time fields, so a clock time is encoded as a TDateTime first and then
// turned into a QDateTime that a QVariant can hold.
QDateTime Time(int hour, int minute)
{
    return Sysutils::DateTimeToQDateTime(Sysutils::EncodeTime(hour, minute, 0, 0));
}

QString Monday()
{
    return QStringLiteral("ma");
}

} // namespace

// AddToText puts the separator in just when there is text already, and skips an empty addition or
// one equal to the whole text so far. That is why the second "a" and the empty string leave no
// trace in "a - b".
TEST(Lesmoment, JoiningRuleAndInitials)
{
    QString text;
    Lesmoment::AddToText(text, QStringLiteral("a"), QStringLiteral(" - "));
    Lesmoment::AddToText(text, QStringLiteral("a"), QStringLiteral(" - "));   // equals the whole text
    Lesmoment::AddToText(text, QString(), QStringLiteral(" - "));
    Lesmoment::AddToText(text, QStringLiteral("b"), QStringLiteral(" - "));
    EXPECT_EQ(text, QStringLiteral("a - b"));

    // Spaces and hyphens both start a new name, and the case of the letter is kept. A digit or an
    // accented letter is passed over for the next plain letter: "1anna" gives "a." and "Émile"
    // gives "m.".
    const QList<std::pair<QString, QString>> cases = {
        {QStringLiteral("Jan-Pieter karel"), QStringLiteral("J. P. k.")},
        {QStringLiteral(""), QStringLiteral("")},
        {QStringLiteral("  1anna -- Émile"), QStringLiteral("a. m.")},
        {QStringLiteral("Jan Jef"), QStringLiteral("J.")},   // the second "J." equals the text so far
        {QStringLiteral("Ann Bert Cis"), QStringLiteral("A. B. C.")},
    };
    for (const auto& [names, initials] : cases)
        EXPECT_EQ(Lesmoment::Initials(names), initials) << names.toStdString();
}

TEST(Lesmoment, BareMomentAndFallbackFieldNames)
{
    // Asks for every part while the row has a day and hours alone: parts without data leave no
    // separator or loose word behind, and ids without a column read -1.
    TMomentRows rows({"LTD_DAG", "LTD_VANUUR", "LTD_TOTUUR"}, {{1, Time(8, 30), Time(10, 10)}});
    TLesMomenten momenten;
    momenten.LoadFromDataset(&rows, {});
    ASSERT_EQ(momenten.Count(), 1);
    const TLesMoment* m = momenten.GetLesMoment(0);
    EXPECT_EQ(m->GetDescription(doKlas | doVak | doPersoon | doLokaal | doKlasGroep | doLesEenheid),
              Monday() + QStringLiteral(": 08:30 - 10:10"));
    EXPECT_EQ(m->IVID(), -1);
    EXPECT_EQ(m->PSID(), -1);
    // The field references serve during the load alone and are dropped afterwards, so they cannot
    // point into a dataset that is gone.
    EXPECT_EQ(momenten.LoadFields(), nullptr);

    // The second names of the ids; the first name wins when both are there.
    TMomentRows fallback({"LTD_VAK_FK", "LTD_PERSONEEL_FK", "LTD_LOKAAL_FK", "LTD_EENHEID_FK", "LTD_ADMGROEP_FK",
                          "LTD_DAG"},
                         {{12, 0, 5, 3, 4, 9}, {13, 44, QVariant(), QVariant(), QVariant(), QVariant()}});
    momenten.LoadFromDataset(&fallback, {});
    ASSERT_EQ(momenten.Count(), 2);
    EXPECT_EQ(momenten.GetLesMoment(0)->IVID(), 12);
    EXPECT_EQ(momenten.GetLesMoment(0)->PSID(), -1);   // teacher 0 is none
    EXPECT_EQ(momenten.GetLesMoment(0)->LKID(), 5);
    // Without hour columns the start still prints as 00:00, but no end time and no dash follow.
    EXPECT_EQ(momenten.GetLesMoment(0)->GetDescription({}), QStringLiteral("00:00"));   // day 9: no day name
    EXPECT_EQ(momenten.GetLesMoment(1)->PSID(), 44);
    EXPECT_EQ(momenten.GetLesMoment(1)->LKID(), -1);
    EXPECT_EQ(momenten.GetLesMoment(1)->Dag(), -1);

    TMomentRows both({"IV_ID", "LTD_VAK_FK"}, {{7, 8}});
    momenten.LoadFromDataset(&both, {});
    EXPECT_EQ(momenten.GetLesMoment(0)->IVID(), 7);
}

TEST(Lesmoment, SubjectTextByOptions)
{
    const QStringList columns = {"OV_CODE", "OV_OMSCHRIJVING", "IV_ID",  "IV_CODE", "IV_NAAMGEBRUIKER",
                                 "EE_ID",   "EE_CODE",         "EE_NAAMGEBRUIKER", "AG_ID", "AG_CODE",
                                 "AG_OMSCHRIJVING"};
    // The two datasets differ in EE_ID alone. The second keeps the unit's code and name, so the
    // cases below show that the id, not the texts, decides whether there is a unit.
    TMomentRows withUnit(columns, {{"OWI", "Officieel", 3, "WIS", "Wiskunde", 6, "E1", "Eenheid", 9, "AG", "Groep"}});
    TMomentRows noUnit(columns,
                       {{"OWI", "Officieel", 3, "WIS", "Wiskunde", QVariant(), "E1", "Eenheid", 9, "AG", "Groep"}});
    struct Case
    {
        TDataSet* rows;
        TLMLoadOptions options;
        const char* vak;
    };
    // Parts come in a fixed order: official subject, own subject, unit, administrative group.
    // loCodesOnly keeps the code of each part, so "OWI Officieel WIS Wiskunde" shrinks to "OWI
    // WIS".
    const QList<Case> cases = {
        {&withUnit, loUseOffVak, "OWI Officieel"},
        {&withUnit, loUseOffVak | loUseIngVak | loCodesOnly, "OWI WIS"},
        {&withUnit, loUseIngVak | loUseEenheid, "WIS Wiskunde E1 Eenheid"},
        {&withUnit, loUseEenheid | loUseAdmGroep, "E1 Eenheid AG Groep"},
        {&noUnit, loUseEenheid | loUseAdmGroep, "AG Groep"},
        // Without a unit the administrative group stands in for it, once.
        {&noUnit, loUseEenheid, "AG Groep"},
        {&noUnit, loUseIngVak | loUseEenheid | loCodesOnly, "WIS AG"},
        {&noUnit, {}, ""},
    };
    for (const Case& c : cases) {
        TLesMomenten momenten;
        // The cases share their datasets and an earlier load ran to the end, so without this
        // rewind there would be no moment to read.
        c.rows->First();
        momenten.LoadFromDataset(c.rows, c.options);
        EXPECT_EQ(momenten.GetLesMoment(0)->Vak(), QString::fromUtf8(c.vak)) << c.vak;
    }
}

TEST(Lesmoment, TeacherRoomClassAndDescriptions)
{
    TMomentRows rows({"LTD_DAG", "LTD_VANUUR", "LTD_TOTUUR", "IV_ID", "IV_CODE", "PS_ID", "PS_CODE", "PS_VOORNAAM",
                      "PS_NAAM", "PS_STAMBOEKNUMMER", "LK_ID", "LK_CODE", "LK_OMSCHRIJVING", "KL_ID", "KL_CODE",
                      "KL_OMSCHRIJVING", "KG_ID", "KG_CODE", "KG_OMSCHRIJVING", "LE_ID", "LE_CODE",
                      "LE_OMSCHRIJVING"},
                     {{2, Time(9, 0), Time(9, 50), 3, "WIS", 8, "JPK", "Jan-Pieter karel", "Peeters", "123",
                       4, "B12", "Bio-lab", 5, "3A", "Derde A", 6, "3A1", "Groep 1", 7, "LE", "Eenheid"}});
    TLesMomenten momenten;
    // The teacher text is built as code, initials, surname and register number in brackets, each
    // extra part by its own option. The class group shows its code alone even without loCodesOnly,
    // unlike class and room.
    momenten.LoadFromDataset(&rows, loUseIngVak | loUseInitials | loUseStamboek | loUsePSCode);
    const TLesMoment* m = momenten.GetLesMoment(0);
    EXPECT_EQ(m->Personeel(), QStringLiteral("JPK J. P. k. Peeters (123)"));
    EXPECT_EQ(m->Lokaal(), QStringLiteral("B12 Bio-lab"));
    EXPECT_EQ(m->Klas(), QStringLiteral("3A Derde A"));
    EXPECT_EQ(m->Klasgroep(), QStringLiteral("3A1"));
    EXPECT_EQ(m->LesEenheid(), QStringLiteral("LE Eenheid"));
    EXPECT_EQ(m->GetDescription(doKlas | doKlasGroep | doLesEenheid | doVak | doPersoon | doLokaal),
              QStringLiteral("3A Derde A - 3A1 - LE Eenheid : di: 09:00 - 09:50: WIS door JPK J. P. k. Peeters (123)"
                             " in B12 Bio-lab"));

    rows.First();
    // loCodesOnly shortens class and room but not the teacher, who without the other options gets
    // the full first name and surname.
    momenten.LoadFromDataset(&rows, loCodesOnly);
    EXPECT_EQ(momenten.GetLesMoment(0)->Personeel(), QStringLiteral("Jan-Pieter karel Peeters"));
    EXPECT_EQ(momenten.GetLesMoment(0)->Klas(), QStringLiteral("3A"));
    EXPECT_EQ(momenten.GetLesMoment(0)->Lokaal(), QStringLiteral("B12"));
}

TEST(Lesmoment, CountsSinglesAndGroupedDescription)
{
    TMomentRows rows({"LTD_DAG", "LTD_VANUUR", "LTD_TOTUUR", "KL_ID", "KL_CODE", "PS_ID", "PS_NAAM", "IV_ID",
                      "IV_CODE"},
                     {{1, Time(8, 30), Time(9, 20), 4, "4A", 8, "Peeters", 3, "WIS"},
                      {3, Time(10, 0), Time(10, 50), QVariant(), QVariant(), 8, "Peeters", 3, "WIS"},
                      {5, Time(13, 0), Time(13, 50), 4, "4A", 9, "Janssens", 3, "WIS"},
                      {2, Time(8, 30), Time(9, 20), 7, "7B", 8, "Peeters", 3, "WIS"}});
    TLesMomenten momenten;
    momenten.LoadFromDataset(&rows, loUseIngVak);
    // Counts are of distinct ids, and -1 for a moment without a class is left out. The Single
    // checks accept zero as well as one, so a true answer does not promise that there is a text to
    // show.
    EXPECT_EQ(momenten.GetKlasCount(), 2);   // 4, -1, 4, 7
    EXPECT_EQ(momenten.GetleraarCount(), 2);
    EXPECT_EQ(momenten.GetLokaalCount(), 0);
    EXPECT_FALSE(momenten.SingleKlas());
    EXPECT_FALSE(momenten.SingleLeraar());
    EXPECT_TRUE(momenten.SingleVak());
    EXPECT_TRUE(momenten.SingleLokaal());   // none at all
    EXPECT_EQ(momenten.FirstKlas(), QStringLiteral("4A"));
    EXPECT_EQ(momenten.FirstLokaal(), QString());

    // Classes 4, -1, 4: one class.
    momenten.Delete(3);
    EXPECT_TRUE(momenten.SingleKlas());
    momenten.Delete(2);
    EXPECT_TRUE(momenten.SingleLeraar());
    // Grouping writes shared parts once: the class on top, a line for each moment's time, then
    // subject and teacher. The second moment has no class of its own but still falls under 4A,
    // because a missing class does not break SingleKlas.
    EXPECT_EQ(momenten.GetDescription(doKlas | doVak | doPersoon | doGroupItems),
              QStringLiteral("4A\r\nma: 08:30 - 09:20\r\nwo: 10:00 - 10:50\r\nWIS\r\ndoor Peeters"));
    // Without grouping every moment says it all.
    EXPECT_EQ(momenten.GetDescription(doKlas | doPersoon),
              QStringLiteral("4A : ma: 08:30 - 09:20 door Peeters\r\nwo: 10:00 - 10:50 door Peeters"));
}

TEST(Lesmoment, LoadStartsAtTheCurrentRecordAndKeepsWithNoClear)
{
    TMomentRows rows({"LTD_DAG", "KL_ID"}, {{1, 1}, {2, 2}, {3, 3}});
    TLesMomenten momenten;
    // Moving to the second record makes the first load take rows 2 and 3. The later load with
    // loNoClear adds all three behind them, so index 2 holds class 1 again.
    rows.Next();
    momenten.LoadFromDataset(&rows, {});
    ASSERT_EQ(momenten.Count(), 2);
    EXPECT_EQ(momenten.GetLesMoment(0)->KLID(), 2);
    rows.First();
    momenten.LoadFromDataset(&rows, loNoClear);
    ASSERT_EQ(momenten.Count(), 5);
    EXPECT_EQ(momenten.GetLesMoment(2)->KLID(), 1);
    EXPECT_EQ(momenten.GetLesMoment(4)->KLID(), 3);

    // A record that cannot be read stops the load; the fields are forgotten.
    TDataSet bad;
    bad.FieldDefs().Add(QStringLiteral("LTD_DAG"), TFieldType::ftString, 10);
    bad.CreateDataSet();
    bad.Append();
    bad.FieldByName(QStringLiteral("LTD_DAG"))->SetAsString(QStringLiteral("maandag"));
    bad.Post();
    bad.First();
    // The day column is text here and "maandag" is no number, so reading it throws. The field
    // references must be dropped on this path too, not just after a normal end.
    EXPECT_THROW(momenten.LoadFromDataset(&bad, {}), Exception);
    EXPECT_EQ(momenten.LoadFields(), nullptr);
}
