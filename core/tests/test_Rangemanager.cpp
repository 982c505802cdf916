/*
 * Exercises date ranges cut into half days, where hour 1 is the morning and hour 2 the afternoon,
 * together with the manager that maps calendar rows to day codes and plans changes to them. The
 * free routines and code merging are tested without a server; the calendar tests share a fixture
 * that fills a test server with absence codes and an empty calendar. Those tests add rows through
 * the fixture's dataset, then either map days to "morning@afternoon" texts or let DetermineActions
 * build a plan that ApplyActions carries out. Results of applying are read back through a second
 * dataset, so they show what reached the server and not just what the first dataset holds.
 */
#include "types/Rangemanager.h"

#include "Testserver.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"

#include <gtest/gtest.h>

#include <QDate>

#include <type_traits>

using namespace Rangemanager;

namespace {

// Weekdays matter in the expected values below: 1 March 2025 is a Saturday, so 3, 10 and 17 March
// are Mondays. A day outside 1 to 31 gives an invalid QDate.
QDate March(int day)
{
    return QDate(2025, 3, day);
}

// Puts each hour next to its date, while GetRange takes both dates first and then both hours.
// R(March(3), 2, March(5), 1) runs from the afternoon of the 3rd up to and including the morning
// of the 5th.
TDateHourRange R(const QDate& start, int startHour, const QDate& end, int endHour)
{
    return GetRange(start, end, startHour, endHour);
}

// The INSERT in SetUp spells this id out as 9001 in its SQL text, so the two must change together.
constexpr int cKalender = 9001;

// googletest builds a new fixture for each TEST_F, so rows, filters and handlers set in one test
// do not reach the next. The ids of the four codes are known only after SetUp has run.
class RangeManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The datasets are given no server of their own, so the default has to be in place before
        // the first one is opened.
        Server.MakeDefault();
        // The codes of the test only, not those of the demo school's
        // institutions.
        Server.Session()->Exec(QStringLiteral("DELETE FROM ABSENTIECODE"));
        // This dataset ends with SetUp, while the tests go on using the manager's lookup list that
        // was filled from it.
        TQumoClientDataSet codes(QStringLiteral("DSPAbsentieCodes"));
        codes.SetIDField(QStringLiteral("AC_ID"));
        codes.Open();
        // Returns the id of the new row. AC_ID is not assigned here, so it is read back after
        // Post, while the dataset still stands on that row.
        const auto addCode = [&](const char* code, const char* discimus, int voorrang) {
            codes.Append();
            codes.FieldByName(QStringLiteral("AC_CODE"))->SetAsString(QLatin1String(code));
            codes.FieldByName(QStringLiteral("AC_DISCIMUS"))->SetAsString(QLatin1String(discimus));
            codes.FieldByName(QStringLiteral("AC_VOORRANG"))->SetAsInteger(voorrang);
            codes.Post();
            return codes.FieldByName(QStringLiteral("AC_ID"))->AsInteger();
        };
        // The priorities differ on purpose: 5 beats 2, 2 beats 1 and 1 beats 0. The mapping tests
        // rely on Ziek winning from Weekly, and on Weekly winning from Laag.
        Ziek = addCode("Z", "B", 5);
        Lesvrij = addCode("L", "L", 2);
        Weekly = addCode("W", "W", 1);
        Laag = addCode("O", "O", 0);
        // Must follow the addCode calls; a code added later is not in the manager's list, which
        // the weekly test uses to get a "?".
        Manager.InitLookupList(&codes, true);

        // A calendar of its own in the demo school's first year; new rows
        // belong to it.
        Server.Session()->Exec(QStringLiteral("INSERT INTO SCHOOLKALENDER (AK_ID, AK_CODE, AK_OMSCHRIJVING, "
                                              "AK_INSTELLING_FK, AK_SCHOOLJAAR_FK) VALUES (9001, 'TEST', 'Test', 1, 1)"));
        Calendar.SetIDField(QStringLiteral("KD_ID"));
        // The parameter limits the dataset to the test calendar and has to be set before Open.
        Calendar.ParamByName(QStringLiteral("AK_ID"))->SetValue(cKalender);
        // AddRow does not fill in the calendar key, and neither do the tests, so this handler does
        // it for each appended row. Without it the rows would not be tied to calendar 9001, the
        // one ServerRows asks for.
        Calendar.OnNewRecord = [](TDataSet& dataSet) {
            dataSet.FieldByName(QStringLiteral("KD_KALENDER_FK"))->SetAsInteger(cKalender);
        };
        Calendar.Open();
        Source.SetDataSet(&Calendar);
        Manager.SetDataSource(&Source);
        // No other field name is set here: the manager derives the rest from the "KD_" prefix of
        // this id, as FieldNamesFollowThePrefix checks.
        Manager.SetID(QStringLiteral("KD_ID"));
    }

    // Adds one calendar row and returns its id. With both weekdays left at 0 the row is a dated
    // one that covers its range without a break. Other values make it a weekly row: 3, 3 repeats
    // on Wednesdays and 1, 5 on Monday to Friday, within the dates of the range.
    int AddRow(const TDateHourRange& range, int code, const QString& description = QString(), int weekStart = 0,
               int weekEnd = 0)
    {
        Calendar.Append();
        Calendar.FieldByName(QStringLiteral("KD_VAN"))->SetAsDate(range.StartDate);
        Calendar.FieldByName(QStringLiteral("KD_TOT"))->SetAsDate(range.EndDate);
        Calendar.FieldByName(QStringLiteral("KD_VANUUR"))->SetAsInteger(range.StartHour);
        Calendar.FieldByName(QStringLiteral("KD_TOTUUR"))->SetAsInteger(range.EndHour);
        Calendar.FieldByName(QStringLiteral("KD_VANWEEKDAG"))->SetAsInteger(weekStart);
        Calendar.FieldByName(QStringLiteral("KD_TOTWEEKDAG"))->SetAsInteger(weekEnd);
        Calendar.FieldByName(QStringLiteral("KD_CODE_FKP"))->SetAsInteger(code);
        Calendar.FieldByName(QStringLiteral("KD_AGENDAOMSCHRIJVING"))->SetAsString(description);
        Calendar.Post();
        // Read after Post, since the id is not assigned above; tests compare it with the ids in a
        // plan.
        return Calendar.FieldByName(QStringLiteral("KD_ID"))->AsInteger();
    }

    // The rows as the server holds them, "range code description", in date order.
    QStringList ServerRows()
    {
        // A fresh dataset leaves the cursor and filter of Calendar alone, and shows rows that were
        // really saved.
        TQumoClientDataSet probe(QStringLiteral("DSPKalenderDetails"));
        probe.ParamByName(QStringLiteral("AK_ID"))->SetValue(cKalender);
        probe.Open();
        QStringList rows;
        // Nothing is sorted here, so the expected lists also depend on the order in which the
        // dataset delivers its rows.
        for (probe.First(); !probe.Eof(); probe.Next()) {
            const TDateHourRange range =
                R(probe.FieldByName(QStringLiteral("KD_VAN"))->AsDate(),
                  probe.FieldByName(QStringLiteral("KD_VANUUR"))->AsInteger(),
                  probe.FieldByName(QStringLiteral("KD_TOT"))->AsDate(),
                  probe.FieldByName(QStringLiteral("KD_TOTUUR"))->AsInteger());
            const TCodeData* code = Manager.LookupList().FindID(probe.FieldByName(QStringLiteral("KD_CODE_FKP"))->AsInteger());
            // An empty description still leaves the separating space, which is why some expected
            // rows end in "Z ".
            rows << RangeToString(range) + QLatin1Char(' ') + (code ? code->Code() : QStringLiteral("?"))
                        + QLatin1Char(' ') + probe.FieldByName(QStringLiteral("KD_AGENDAOMSCHRIJVING"))->AsString();
        }
        return rows;
    }

    // Reduces a plan to its action kinds in plan order, so that a test can compare the number, the
    // kinds and the order in one go.
    static QList<TRangeAction> Kinds(const TRangeActions& actions)
    {
        QList<TRangeAction> kinds;
        for (int i = 0; i < actions.Count(); ++i)
            kinds << actions.Items(i)->Action();
        return kinds;
    }

    // Members are destroyed in reverse order: the manager goes before its source, the source
    // before its dataset, and the server last. Keep this order when adding members.
    TTestServer Server;
    TQumoClientDataSet Calendar{QStringLiteral("DSPKalenderDetails")};
    TDataSource Source;
    TRangeManager Manager;
    int Ziek = 0;
    int Lesvrij = 0;
    int Weekly = 0;
    int Laag = 0;
};

} // namespace

// --- free routines

TEST(RangeRoutines, OverlapOrderAndTexts)
{
    // Two ranges and the text of what they share; "Leeg" is the text of an empty range.
    struct Case
    {
        TDateHourRange a, b;
        QString overlap;
    };
    const QList<Case> cases = {
        {R(March(1), 1, March(10), 2), R(March(3), 1, March(5), 2), QStringLiteral("03/03/2025 1 - 05/03/2025 2")},
        // Touching ends share no half day.
        {R(March(1), 1, March(3), 1), R(March(3), 2, March(5), 2), QStringLiteral("Leeg")},
        {R(March(1), 1, March(3), 2), R(March(4), 1, March(5), 2), QStringLiteral("Leeg")},
        // One shared half day.
        {R(March(1), 1, March(3), 2), R(March(3), 2, March(5), 2), QStringLiteral("03/03/2025 2 - 03/03/2025 2")},
        {R(March(3), 2, March(9), 1), R(March(1), 1, March(20), 2), QStringLiteral("03/03/2025 2 - 09/03/2025 1")},
    };
    for (const Case& c : cases) {
        // Checked in both argument orders, because the overlap may not depend on which range comes
        // first.
        EXPECT_EQ(RangeToString(GetRangeOverlap(c.a, c.b)), c.overlap);
        EXPECT_EQ(RangeToString(GetRangeOverlap(c.b, c.a)), c.overlap);
        // True exactly when they share something.
        EXPECT_EQ(RangesOverlap(c.a, c.b), c.overlap != QLatin1String("Leeg")) << c.overlap.toStdString();
    }
    // Ranges made without hours count in whole days: sharing 3 March is an overlap, while ending
    // on the 3rd and starting on the 4th is not. Their text leaves the hours out as well.
    EXPECT_TRUE(RangesOverlap(GetRange(March(1), March(3)), GetRange(March(3), March(4))));
    EXPECT_FALSE(RangesOverlap(GetRange(March(1), March(3)), GetRange(March(4), March(5))));
    EXPECT_EQ(RangeToString(GetRange(March(1), March(3))), QStringLiteral("01/03/2025 - 03/03/2025"));

    // The second argument is the last hour of a day. Stepping on from hour 2 rolls over to hour 1
    // of the next day, and stepping back from hour 1 gives hour 2 of the day before.
    EXPECT_TRUE(EqualDateHour(NextDateHour(GetDateHour(March(3), 1), 2), GetDateHour(March(3), 2)));
    EXPECT_TRUE(EqualDateHour(NextDateHour(GetDateHour(March(3), 2), 2), GetDateHour(March(4), 1)));
    EXPECT_TRUE(EqualDateHour(PreviousDateHour(GetDateHour(March(3), 1), 2), GetDateHour(March(2), 2)));
    EXPECT_TRUE(DateHourBefore(GetDateHour(March(3), 1), GetDateHour(March(3), 2)));
    // The comparison is strict: a moment does not come before itself.
    EXPECT_FALSE(DateHourBefore(GetDateHour(March(3), 2), GetDateHour(March(3), 2)));
    EXPECT_TRUE(DateInRange(March(3), GetRange(March(3), March(3))));

    QString morning;
    QString afternoon;
    // The split is at the first "@", so whatever follows, a further "@" included, belongs to the
    // afternoon.
    GetDayCodes(QStringLiteral("Z@L@x"), morning, afternoon);
    EXPECT_EQ(morning, QStringLiteral("Z"));
    EXPECT_EQ(afternoon, QStringLiteral("L@x"));
    // A text without "@" has no halves. Both outputs are emptied, so the "Z" and "L@x" of the call
    // before do not linger.
    GetDayCodes(QStringLiteral("ZL"), morning, afternoon);
    EXPECT_TRUE(morning.isEmpty() && afternoon.isEmpty());
    // Each setter replaces its own half and keeps the other; clearing a half leaves the "@" in
    // place.
    EXPECT_EQ(SetBeforeNoonCode(QStringLiteral("@L"), QStringLiteral("Z")), QStringLiteral("Z@L"));
    EXPECT_EQ(SetAfterNoonCode(QStringLiteral("Z@L"), QString()), QStringLiteral("Z@"));
    EXPECT_EQ(HourName(1), QStringLiteral("VM"));
    EXPECT_EQ(HourName(2), QStringLiteral("NM"));
    EXPECT_EQ(HourName(0), QString());
}

TEST(RangeRoutines, ActionTexts)
{
    TRangeActions actions;
    // One action with both ranges filled serves all the kinds. The text is built from the current
    // kind, which decides whether the old range, the new one or both appear.
    TRangeActionDescription* a = actions.Add();
    a->SetOld(R(March(1), 1, March(10), 2));
    a->SetNew(R(March(3), 1, March(5), 2));
    const QList<std::pair<TRangeAction, QString>> texts = {
        {raEmpty, QStringLiteral("Leeg maken van (01/03/2025 VM - 10/03/2025 NM)")},
        {raDelete, QStringLiteral("Verwijderen van (01/03/2025 VM - 10/03/2025 NM)")},
        {raCropEnd, QStringLiteral("Einde van (01/03/2025 VM - 10/03/2025 NM) aanpassen naar (03/03/2025 VM - 05/03/2025 NM)")},
        {raCropStart, QStringLiteral("Begin van (01/03/2025 VM - 10/03/2025 NM) aanpassen naar (03/03/2025 VM - 05/03/2025 NM)")},
        {raSplit, QStringLiteral("Verwijderen van (03/03/2025 VM - 05/03/2025 NM) uit (01/03/2025 VM - 10/03/2025 NM)")},
        {raAdd, QStringLiteral("Toevoegen van (03/03/2025 VM - 05/03/2025 NM)")},
        {raUpdate, QStringLiteral("Aanpassen van (03/03/2025 VM - 05/03/2025 NM)")},
    };
    for (const auto& [action, text] : texts) {
        a->SetAction(action);
        EXPECT_EQ(a->AsString(), text);
    }
}

// --- codes

TEST(RangeCodes, LookupListMergeAndDiscimus)
{
    // This manager has no data source; the defaults and the code routines work without one.
    TRangeManager manager;
    EXPECT_EQ(manager.MinHour(), 1);
    EXPECT_EQ(manager.MaxHour(), 2);
    EXPECT_EQ(manager.WeekendCode(), QStringLiteral("WE"));

    // Without the register and priority columns the code stands in.
    TDataSet codes;
    codes.FieldDefs().Add(QStringLiteral("AC_ID"), TFieldType::ftInteger);
    codes.FieldDefs().Add(QStringLiteral("AC_CODE"), TFieldType::ftString, 5);
    codes.CreateDataSet();
    // The lower case "b" shows that codes are matched by case: looking up "B" further on finds
    // nothing.
    for (const auto& [id, code] : QList<std::pair<int, const char*>>{{1, "A"}, {2, "b"}}) {
        codes.Append();
        codes.FieldByName(QStringLiteral("AC_ID"))->SetAsInteger(id);
        codes.FieldByName(QStringLiteral("AC_CODE"))->SetAsString(QLatin1String(code));
        codes.Post();
    }
    manager.InitLookupList(&codes, true);
    ASSERT_EQ(manager.LookupList().Count(), 2);
    EXPECT_EQ(manager.LookupList().GetCodeData(1)->Discimus(), QStringLiteral("b"));
    EXPECT_EQ(manager.LookupList().GetCodeData(1)->Zerozu(), QStringLiteral("b"));
    // Without a priority column each code gets priority 0, which makes "A" and "b" tie in the
    // merges below.
    EXPECT_EQ(manager.GetPrioriteit(QStringLiteral("A")), 0);
    EXPECT_EQ(manager.LookupList().IndexOf(QStringLiteral("B")), -1);

    manager.AddLookup(3, QStringLiteral("H"), 9);
    manager.AddLookup(3, QStringLiteral("X"), 1); // the id is known: ignored
    EXPECT_EQ(manager.LookupList().Count(), 3);
    EXPECT_EQ(manager.GetPrioriteit(QStringLiteral("H")), 9);
    // A known code gives its register code, "#" passes through unchanged and "?" becomes empty.
    EXPECT_EQ(manager.GetDiscimusCode(QStringLiteral("H")), QStringLiteral("H"));
    EXPECT_EQ(manager.GetDiscimusCode(QStringLiteral("#")), QStringLiteral("#"));
    EXPECT_EQ(manager.GetDiscimusCode(QStringLiteral("?")), QString());

    // Priority decides; ties keep the first; an empty first half takes the second.
    bool fromSecondAM = false;
    bool fromSecondPM = false;
    // Each half is decided on its own, and "A" and "b" both have priority 0, so both halves of the
    // first text stay.
    EXPECT_EQ(manager.MergeCodes(QStringLiteral("A@b"), QStringLiteral("b@A")), QStringLiteral("A@b"));
    // In the morning "H" with 9 beats "A" with 0; in the afternoon the first text is empty, so "b"
    // is taken. Both flags then report the second text as the source.
    EXPECT_EQ(manager.MergeCodes(QStringLiteral("A@"), QStringLiteral("H@b"), fromSecondAM, fromSecondPM),
              QStringLiteral("H@b"));
    EXPECT_TRUE(fromSecondAM && fromSecondPM);
    // Here "H" wins the morning and the empty second afternoon does not displace "A". The flags
    // were true from the last call, so this also shows that each call sets them anew.
    EXPECT_EQ(manager.MergeCodes(QStringLiteral("H@A"), QStringLiteral("A@"), fromSecondAM, fromSecondPM),
              QStringLiteral("H@A"));
    EXPECT_FALSE(fromSecondAM || fromSecondPM);

    QStringList days = {QStringLiteral("H@b"), QStringLiteral("@"), QStringLiteral("#@?")};
    manager.AddLookup(4, QStringLiteral("Q"), 0);
    // Index 3 is the fourth code, "Q", after "A", "b" and "H". Its register code now differs from
    // the code itself, so the conversion below becomes visible.
    manager.LookupList().GetCodeData(3)->SetDiscimus(QStringLiteral("q"));
    days << QStringLiteral("Q@Q");
    // Converts the list in place, half by half: "#@?" becomes "#@" because "#" is kept and "?"
    // dropped, and "Q@Q" becomes "q@q".
    manager.TransFormCodes(days);
    EXPECT_EQ(days, (QStringList{"H@b", "@", "#@", "q@q"}));
}

// --- calendars

TEST_F(RangeManagerTest, FieldNamesFollowThePrefix)
{
    EXPECT_EQ(Manager.StartDate(), QStringLiteral("KD_VAN"));
    EXPECT_EQ(Manager.EndDate(), QStringLiteral("KD_TOT"));
    EXPECT_EQ(Manager.StartHour(), QStringLiteral("KD_VANUUR"));
    EXPECT_EQ(Manager.EndHour(), QStringLiteral("KD_TOTUUR"));
    EXPECT_EQ(Manager.StartWeekDay(), QStringLiteral("KD_VANWEEKDAG"));
    EXPECT_EQ(Manager.EndWeekDay(), QStringLiteral("KD_TOTWEEKDAG"));
    EXPECT_EQ(Manager.Code(), QStringLiteral("KD_CODE_FKP"));
    EXPECT_EQ(Manager.Description(), QStringLiteral("KD_AGENDAOMSCHRIJVING"));

    // Names already given stay.
    TRangeManager other;
    other.SetDataSource(&Source);
    // Given before SetID and different from the derived KD_CODE_FKP, so a name that was
    // overwritten would show.
    other.SetCode(QStringLiteral("KD_VANUUR"));
    other.SetID(QStringLiteral("KD_ID"));
    EXPECT_EQ(other.Code(), QStringLiteral("KD_VANUUR"));

    // A source freed under a manager is forgotten, not used.
    {
        // Destroyed at the closing brace while still attached to the manager.
        TDataSource shortLived(&Calendar);
        other.SetDataSource(&shortLived);
        EXPECT_EQ(other.DataSource(), &shortLived);
    }
    EXPECT_EQ(other.DataSource(), nullptr);
}

TEST_F(RangeManagerTest, MapWeekFromAFriday)
{
    // Monday 10 March afternoon to Wednesday 12 March morning.
    AddRow(R(March(10), 2, March(12), 1), Ziek);
    // The entry already present shows that MapWeek appends its seven days and does not clear the
    // list.
    QStringList week = {QStringLiteral("kept")};
    Manager.MapWeek(March(7), week);
    // After "kept" come Friday the 7th, the weekend, then Monday with only the afternoon, a full
    // Tuesday, Wednesday with only the morning, and a free Thursday.
    EXPECT_EQ(week, (QStringList{"kept", "@", "WE@WE", "WE@WE", "@Z", "Z@Z", "Z@", "@"}));
}

TEST_F(RangeManagerTest, MapMonthAndYear)
{
    AddRow(R(QDate(2025, 2, 27), 1, QDate(2025, 3, 2), 2), Ziek);
    QStringList month;
    // Any day of the month will do: mapping starts at the 1st. The result has 31 entries for
    // February too, and indexes 28 to 30 are filled with "@".
    Manager.MapMonth(QDate(2025, 2, 14), month);
    ASSERT_EQ(month.size(), 31);
    EXPECT_EQ(month.at(0), QStringLiteral("WE@WE")); // Saturday 1 February
    EXPECT_EQ(month.at(2), QStringLiteral("@"));
    EXPECT_EQ(month.at(26), QStringLiteral("Z@Z"));  // 27 February
    EXPECT_EQ(month.at(27), QStringLiteral("Z@Z"));
    EXPECT_EQ(month.mid(28), (QStringList{"@", "@", "@"}));

    // Ties go to the row: the row's code covers the weekend too.
    Manager.MapMonth(QDate(2025, 3, 1), month);
    // The list was not cleared in between, yet it starts with 1 March: unlike MapWeek, MapMonth
    // replaces the contents.
    EXPECT_EQ(month.mid(0, 3), (QStringList{"Z@Z", "Z@Z", "@"}));

    QStringList year;
    Manager.MapYear(QDate(2024, 10, 20), year);
    // Twelve blocks of 31 entries, so a day is found at block * 31 + day - 1, with October as
    // block 0. For 27 February that is 4 * 31 + 26 = 150.
    ASSERT_EQ(year.size(), 372);
    EXPECT_EQ(year.at(0), QStringLiteral("@"));        // Tuesday 1 October 2024
    EXPECT_EQ(year.at(4), QStringLiteral("WE@WE"));    // Saturday 5 October
    EXPECT_EQ(year.at(31 + 30), QStringLiteral("@")); // "31 November"
    EXPECT_EQ(year.at(3 * 31), QStringLiteral("@"));   // Wednesday 1 January 2025
    EXPECT_EQ(year.at(4 * 31 + 26), QStringLiteral("Z@Z")); // 27 February 2025
    EXPECT_EQ(year.at(11 * 31 + 29), QStringLiteral("@")); // 30 September 2025, the last month
    QStringList none = {QStringLiteral("x")};
    Manager.MapDate(March(1), none);
    EXPECT_EQ(none, QStringList{QStringLiteral("x")});
}

TEST_F(RangeManagerTest, WeeklyRowsFirstThenDatedRowsByPriority)
{
    // Wednesday mornings in March (priority 1).
    AddRow(R(March(1), 1, March(31), 1), Weekly, QString(), 3, 3);
    // Wednesday 5 March whole day, higher priority: covers the weekly row.
    AddRow(R(March(5), 1, March(5), 2), Ziek);
    // Wednesday 12 March whole day, priority 0: only the free afternoon.
    AddRow(R(March(12), 1, March(12), 2), Laag);
    // A code the manager's list does not know.
    TQumoClientDataSet codes(QStringLiteral("DSPAbsentieCodes"));
    codes.SetIDField(QStringLiteral("AC_ID"));
    codes.Open();
    codes.Append();
    // Added after SetUp filled the manager's list, so the manager cannot translate this id and
    // maps it as "?".
    codes.FieldByName(QStringLiteral("AC_CODE"))->SetAsString(QStringLiteral("N"));
    codes.Post();
    AddRow(R(March(20), 2, March(20), 2), codes.FieldByName(QStringLiteral("AC_ID"))->AsInteger());
    QStringList week;
    Manager.MapWeek(March(3), week);  // Monday 3 .. Sunday 9 March
    // On Wednesday the 5th the weekly row first gives "W@"; Ziek, with 5 against 1, then takes
    // both halves.
    EXPECT_EQ(week, (QStringList{"@", "@", "Z@Z", "@", "@", "WE@WE", "WE@WE"}));
    // MapWeek appends, so the list is emptied before each new week.
    week.clear();
    Manager.MapWeek(March(10), week);
    // On the 12th "W" with 1 holds the morning against "O" with 0, and "O" fills the afternoon
    // that was still free.
    EXPECT_EQ(week, (QStringList{"@", "@", "W@O", "@", "@", "WE@WE", "WE@WE"}));
    week.clear();
    Manager.MapWeek(March(17), week);
    EXPECT_EQ(week, (QStringList{"@", "@", "W@", "@?", "@", "WE@WE", "WE@WE"}));
}

// --- planning and applying

TEST_F(RangeManagerTest, OverwriteSplitsTheRowAndAddsTheNewRange)
{
    AddRow(R(March(1), 1, March(10), 2), Ziek, QStringLiteral("griep"));
    TRangeActions actions;
    // Makes a plan and changes no row. The first flag chooses between overwriting existing rows
    // and filling the gaps around them; the last one turns on clear mode.
    Manager.DetermineActions(R(March(3), 1, March(5), 2), true, actions, false);
    ASSERT_EQ(Kinds(actions), (QList<TRangeAction>{raSplit, raAdd}));
    // For a split, New is the piece to be cut out of the old row, not one of the pieces that
    // remain.
    EXPECT_EQ(RangeToString(actions.Items(0)->New()), QStringLiteral("03/03/2025 1 - 05/03/2025 2"));
    // An added range has no row yet, hence the id -1.
    EXPECT_EQ(actions.Items(1)->ID(), -1);

    // The code and description given here go to the new range; both remaining pieces of the split
    // row keep "Z" and "griep".
    Manager.ApplyActions(actions, Lesvrij, QStringLiteral("lesvrij"));
    EXPECT_EQ(Manager.CurrentAction(), nullptr);
    EXPECT_EQ(ServerRows(), (QStringList{"01/03/2025 1 - 02/03/2025 2 Z griep",
                                         "03/03/2025 1 - 05/03/2025 2 L lesvrij",
                                         "06/03/2025 1 - 10/03/2025 2 Z griep"}));

    // The rows added are ordinary dated rows that later planning sees (as
    // the dataset holds them, before any reload).
    Manager.DetermineActions(R(March(4), 1, March(4), 2), false, actions, false);
    // The 4th lies within the row just added, so there is no gap to fill. The count of 0 also
    // shows that planning drops the actions left from the previous plan.
    EXPECT_EQ(actions.Count(), 0);
}

TEST_F(RangeManagerTest, MergeAddsOnlyWhatIsNotCovered)
{
    AddRow(R(March(3), 1, March(5), 2), Ziek);
    TRangeActions actions;
    Manager.DetermineActions(R(March(1), 1, March(10), 2), false, actions, false);
    // The existing row covers the 3rd to the 5th, which leaves two gaps: the 1st up to the 2nd,
    // and the 6th up to the 10th.
    ASSERT_EQ(Kinds(actions), (QList<TRangeAction>{raAdd, raAdd}));
    Manager.ApplyActions(actions, Lesvrij, QStringLiteral("x"));
    EXPECT_EQ(ServerRows(), (QStringList{"01/03/2025 1 - 02/03/2025 2 L x", "03/03/2025 1 - 05/03/2025 2 Z ",
                                         "06/03/2025 1 - 10/03/2025 2 L x"}));

    // A range already covered adds nothing; half days are cut precisely.
    Manager.DetermineActions(R(March(4), 1, March(4), 2), false, actions, false);
    EXPECT_EQ(actions.Count(), 0);
    AddRow(R(March(12), 2, March(13), 1), Ziek);
    Manager.DetermineActions(R(March(11), 1, March(14), 1), false, actions, false);
    ASSERT_EQ(Kinds(actions), (QList<TRangeAction>{raAdd, raAdd}));
    // The row starts on the afternoon of the 12th, so the first gap ends that morning; it ends on
    // the morning of the 13th, so the second gap starts that afternoon.
    EXPECT_EQ(RangeToString(actions.Items(0)->New()), QStringLiteral("11/03/2025 1 - 12/03/2025 1"));
    EXPECT_EQ(RangeToString(actions.Items(1)->New()), QStringLiteral("13/03/2025 2 - 14/03/2025 1"));
}

TEST_F(RangeManagerTest, OverwriteCasesAndClearMode)
{
    const int before = AddRow(R(March(1), 1, March(4), 2), Ziek);   // end covered
    const int inside = AddRow(R(March(6), 1, March(7), 1), Ziek);   // inside
    const int after = AddRow(R(March(9), 2, March(12), 2), Ziek);   // start covered
    AddRow(R(March(20), 1, March(21), 2), Ziek);                     // elsewhere
    TRangeActions actions;
    Manager.DetermineActions(R(March(3), 2, March(10), 1), true, actions, false);
    // The actions follow the rows in date order, with the new range last; the row of 20 March is
    // not touched and gets no action.
    ASSERT_EQ(Kinds(actions), (QList<TRangeAction>{raCropEnd, raDelete, raCropStart, raAdd}));
    EXPECT_EQ(actions.Items(0)->ID(), before);
    // The new range starts on the afternoon of the 3rd, so the cropped row ends one half day
    // earlier, that same morning. At the other end the last row starts again on the afternoon of
    // the 10th.
    EXPECT_EQ(RangeToString(actions.Items(0)->New()), QStringLiteral("01/03/2025 1 - 03/03/2025 1"));
    EXPECT_EQ(actions.Items(1)->ID(), inside);
    EXPECT_EQ(actions.Items(2)->ID(), after);
    EXPECT_EQ(RangeToString(actions.Items(2)->New()), QStringLiteral("10/03/2025 2 - 12/03/2025 2"));
    Manager.ApplyActions(actions, Lesvrij, QStringLiteral("n"));
    EXPECT_EQ(ServerRows(), (QStringList{"01/03/2025 1 - 03/03/2025 1 Z ", "03/03/2025 2 - 10/03/2025 1 L n",
                                         "10/03/2025 2 - 12/03/2025 2 Z ", "20/03/2025 1 - 21/03/2025 2 Z "}));

    // The same range again: the row is updated, nothing added.
    Manager.DetermineActions(R(March(3), 2, March(10), 1), true, actions, false);
    ASSERT_EQ(Kinds(actions), (QList<TRangeAction>{raUpdate}));
    Manager.ApplyActions(actions, Ziek, QStringLiteral("u"));
    EXPECT_EQ(ServerRows().at(1), QStringLiteral("03/03/2025 2 - 10/03/2025 1 Z u"));

    // Clear mode deletes it instead and adds nothing.
    Manager.DetermineActions(R(March(3), 2, March(10), 1), false, actions, true);
    // Overwrite is off in this call, so the deletion comes from clear mode alone.
    ASSERT_EQ(Kinds(actions), (QList<TRangeAction>{raDelete}));
    Manager.ApplyActions(actions, Ziek, QString());
    EXPECT_EQ(ServerRows().size(), 3);
}

TEST_F(RangeManagerTest, PlanningLeavesWeeklyRowsAndRestoresTheFilter)
{
    AddRow(R(March(1), 1, March(31), 2), Weekly, QString(), 1, 5);
    AddRow(R(March(3), 1, March(4), 2), Ziek);
    AddRow(R(March(5), 1, March(6), 2), Lesvrij);
    // An active filter of the user's own, which hides the Lesvrij row from the planning as well.
    Calendar.SetFilter(QStringLiteral("KD_CODE_FKP <> %1").arg(Lesvrij));
    Calendar.SetFiltered(true);

    TRangeActions actions;
    Manager.DetermineActions(R(March(1), 1, March(10), 2), true, actions, false);
    // Only the dated row the old filter lets through.
    EXPECT_EQ(Kinds(actions), (QList<TRangeAction>{raDelete, raAdd}));
    EXPECT_EQ(Calendar.Filter(), QStringLiteral("KD_CODE_FKP <> %1").arg(Lesvrij));
    EXPECT_TRUE(Calendar.Filtered());
    // The weekly row and the Ziek row pass the filter. The plan was not applied, so all three rows
    // still exist.
    EXPECT_EQ(Calendar.RecordCount(), 2);

    // An inactive filter text stays inactive and is not joined.
    Calendar.SetFiltered(false);
    // Joined to the planning this text would hide the dated rows; the two deletes below show that
    // it was left out.
    Calendar.SetFilter(QStringLiteral("KD_ID = -5"));
    Manager.DetermineActions(R(March(1), 1, March(10), 2), true, actions, false);
    EXPECT_EQ(Kinds(actions), (QList<TRangeAction>{raDelete, raDelete, raAdd}));
    EXPECT_EQ(Calendar.Filter(), QStringLiteral("KD_ID = -5"));
    EXPECT_FALSE(Calendar.Filtered());

    // Planning that fails restores the filter too.
    Calendar.SetFilter(QStringLiteral("KD_ID > 0"));
    Calendar.SetFiltered(true);
    // A field the dataset does not have, to make planning throw partway.
    Manager.SetStartHour(QStringLiteral("KD_GEEN_VELD"));
    EXPECT_THROW(Manager.DetermineActions(R(March(1), 1, March(10), 2), true, actions, false), Exception);
    EXPECT_EQ(Calendar.Filter(), QStringLiteral("KD_ID > 0"));
    EXPECT_TRUE(Calendar.Filtered());
    EXPECT_EQ(Calendar.RecordCount(), 3);
}

TEST_F(RangeManagerTest, AVanishedRowStopsApplyingAndKeepsEarlierActions)
{
    AddRow(R(March(1), 1, March(3), 2), Ziek);
    const int gone = AddRow(R(March(8), 1, March(10), 2), Ziek);
    TRangeActions actions;
    // The plan refers to rows by id, so it can outlive a row that is deleted before it is applied,
    // as happens next.
    Manager.DetermineActions(R(March(2), 1, March(9), 2), true, actions, false);
    ASSERT_EQ(Kinds(actions), (QList<TRangeAction>{raCropEnd, raCropStart, raAdd}));

    ASSERT_TRUE(Calendar.LocateID(gone));
    Calendar.Delete();
    QList<TRangeAction> posted;
    // Set after the rows were added, so it records only the posts made while applying. The ASSERT
    // in it returns from the handler alone, not from the test.
    Calendar.AfterPost = [&](TDataSet&) {
        ASSERT_NE(Manager.CurrentAction(), nullptr);
        posted << Manager.CurrentAction()->Action();
    };
    // Written out instead of EXPECT_THROW because the message, which names the missing id, is
    // checked too.
    try {
        Manager.ApplyActions(actions, Lesvrij, QString());
        ADD_FAILURE() << "no error";
    } catch (const ERangeManagerError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Can code niet opzoeken voor veldwaarde %1").arg(gone));
        static_assert(std::is_base_of_v<EQumoError, ERangeManagerError>);
    }
    // Only the first crop was posted: the second action failed on its missing row, and the add
    // after it was not reached.
    EXPECT_EQ(posted, (QList<TRangeAction>{raCropEnd}));
    EXPECT_EQ(Manager.CurrentAction(), nullptr);
    // Nothing is rolled back. The first row stays cropped to 1 March, one half day before the
    // requested start on the morning of the 2nd.
    EXPECT_EQ(ServerRows(), (QStringList{"01/03/2025 1 - 01/03/2025 2 Z "}));
}
