// The planner: the days each view shows, items moved, resized, deleted and
// opened in an item editor, and a bound planner following its rows.
#include "widgets/Planner.h"

#include "db/Db.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace {

QDateTime At(int d, int h, int m = 0)
{
    return QDateTime(QDate(2025, 10, d), QTime(h, m));
}

// Stands in for a real item editor: it opens nothing, notes the order in which the planner calls
// its steps, and answers QueryEdit and Execute with the two flags below. The one step that changes
// the item sets a fixed caption, so a test can see whether the item was really written.
class TRecordingEditor final : public TPlannerItemEditor
{
public:
    void CreateEditor(QWidget*) override { Calls << QStringLiteral("CreateEditor"); }
    bool QueryEdit(TPlannerItem&) override
    {
        Calls << QStringLiteral("QueryEdit");
        return Allow;
    }
    void PlannerItemToEdit(TPlannerItem&) override { Calls << QStringLiteral("PlannerItemToEdit"); }
    bool Execute() override
    {
        Calls << QStringLiteral("Execute");
        return Ok;
    }
    void EditToPlannerItem(TPlannerItem& item) override
    {
        Calls << QStringLiteral("EditToPlannerItem");
        item.Caption = QStringLiteral("bewerkt");
    }
    QStringList Calls;
    bool Allow = true;
    bool Ok = true;
};

} // namespace

TEST(Planner, TheDaysOfEachView)
{
    TQumoPlanner planner;
    int changes = 0;
    planner.OnDatesChanged = [&changes] { ++changes; };
    planner.SetDate(QDate(2025, 10, 15));
    // No mode was set, and the planner shows a month as six full weeks from Monday on: 1 October
    // 2025 is a Wednesday, so it starts on 29 September and ends 41 days later, on 9 November.
    EXPECT_EQ(planner.FirstDate(), QDate(2025, 9, 29));
    EXPECT_EQ(planner.LastDate(), QDate(2025, 11, 9));
    EXPECT_EQ(changes, 1);
    planner.SetDate(QDate(2025, 10, 20));
    // 20 October lies in the same month, so the days shown stay the same and nothing is reported.
    EXPECT_EQ(changes, 1);
    planner.SetMode(TQumoPlanner::pmWeek);
    // 20 October is itself a Monday; the week runs to Sunday.
    EXPECT_EQ(planner.FirstDate(), QDate(2025, 10, 20));
    EXPECT_EQ(planner.LastDate(), QDate(2025, 10, 26));
    planner.SetMode(TQumoPlanner::pmDay);
    EXPECT_EQ(planner.FirstDate(), QDate(2025, 10, 20));
    EXPECT_EQ(planner.LastDate(), QDate(2025, 10, 20));
}

TEST(Planner, ItemsAreMovedResizedAndOpenedInTheEditorInOrder)
{
    TQumoPlanner planner;
    planner.resize(740, 620);
    planner.SetMode(TQumoPlanner::pmWeek);
    planner.SetHours(8, 20);
    planner.SetDate(QDate(2025, 10, 6));
    TPlannerItem* item = planner.AddItem();
    item->ItemStart = At(7, 9);
    item->ItemEnd = At(7, 11, 30);
    int moved = 0;
    planner.OnItemMoved = [&moved](TPlannerItem&) { ++moved; };
    planner.MoveItem(item, At(8, 13));
    EXPECT_EQ(item->ItemStart, At(8, 13));
    // A move keeps the length: 9:00 to 11:30 is two and a half hours, so a start at 13:00 ends at
    // 15:30.
    EXPECT_EQ(item->ItemEnd, At(8, 15, 30));
    planner.ResizeItem(item, At(8, 12));
    // 12:00 lies before the start, so the end stops at the start, 13:00, and the item gets no
    // length. It still counts as a move: OnItemMoved is called for both.
    EXPECT_EQ(item->ItemEnd, At(8, 13));
    EXPECT_EQ(moved, 2);
    // The item lies in its day's column, from its start hour on.
    const QRect column = planner.DayRect(QDate(2025, 10, 8));
    const QRect box = planner.ItemRect(item);
    EXPECT_TRUE(column.contains(box.center()));
    EXPECT_EQ(planner.PointToTime(QPoint(column.center().x(), box.top() + 1)), At(8, 13));

    TRecordingEditor editor;
    planner.SetItemEditor(&editor);
    // Opened twice, to show that CreateEditor runs only the first time while the other four steps
    // run again.
    planner.OpenItem(item);
    planner.OpenItem(item);
    EXPECT_EQ(editor.Calls, (QStringList{"CreateEditor", "QueryEdit", "PlannerItemToEdit", "Execute",
                                         "EditToPlannerItem", "QueryEdit", "PlannerItemToEdit", "Execute",
                                         "EditToPlannerItem"}));
    EXPECT_EQ(item->Caption, QStringLiteral("bewerkt"));
    editor.Calls.clear();
    editor.Ok = false;
    // Emptied so that the refused Execute can be seen to leave the item untouched.
    item->Caption.clear();
    planner.OpenItem(item);
    EXPECT_EQ(editor.Calls, (QStringList{"QueryEdit", "PlannerItemToEdit", "Execute"}));
    EXPECT_EQ(item->Caption, QString());

    EXPECT_EQ(planner.SelectedItem(), item);
    planner.DeleteSelectedItem();
    EXPECT_TRUE(planner.Items().isEmpty());
}

TEST(Planner, ABoundPlannerShowsAndWritesItsRows)
{
    TDataSet rows;
    rows.FieldDefs().Add(QStringLiteral("ID"), TFieldType::ftInteger);
    rows.FieldDefs().Add(QStringLiteral("VAN"), TFieldType::ftDateTime);
    rows.FieldDefs().Add(QStringLiteral("TOT"), TFieldType::ftDateTime);
    rows.FieldDefs().Add(QStringLiteral("ONDERWERP"), TFieldType::ftString, 40);
    rows.CreateDataSet();
    rows.Open();
    auto add = [&rows](int id, const QDateTime& van, const QDateTime& tot, const char* onderwerp) {
        rows.Append();
        rows.FieldByName(QStringLiteral("ID"))->SetAsInteger(id);
        rows.FieldByName(QStringLiteral("VAN"))->SetValue(van);
        rows.FieldByName(QStringLiteral("TOT"))->SetValue(tot);
        rows.FieldByName(QStringLiteral("ONDERWERP"))->SetAsString(QString::fromUtf8(onderwerp));
        rows.Post();
    };
    add(1, At(6, 0), At(8, 0), "Sportweek");
    TDataSource source(&rows);
    TQumoPlanner planner;
    planner.SetDate(QDate(2025, 10, 1));
    // The names go by position: start, end, key and caption, with the last one left empty.
    planner.SetDataSource(&source, {QStringLiteral("VAN"), QStringLiteral("TOT"), QStringLiteral("ID"),
                                    QStringLiteral("ONDERWERP"), QString()});
    ASSERT_EQ(planner.Items().size(), 1);
    EXPECT_EQ(planner.Items()[0]->Caption, QStringLiteral("Sportweek"));
    // A row added elsewhere shows up.
    add(2, At(14, 0), At(14, 0), "Oudercontact");
    ASSERT_EQ(planner.Items().size(), 2);
    // Sportweek lasts two days, so a start on the 13th gives an end on the 15th. The move is
    // written to the row, not only to the item on screen.
    planner.MoveItem(planner.Items()[0], At(13, 0));
    // The row is looked up by key, as the cursor may stand on the other row by now.
    ASSERT_TRUE(rows.Locate(QStringLiteral("ID"), 1));
    EXPECT_EQ(rows.FieldByName(QStringLiteral("VAN"))->Value().toDateTime(), At(13, 0));
    EXPECT_EQ(rows.FieldByName(QStringLiteral("TOT"))->Value().toDateTime(), At(15, 0));
    EXPECT_EQ(planner.SelectedItem()->DBKey.toInt(), 1);
    // Deleting the item also deletes its row; the row with key 2 stays.
    planner.DeleteSelectedItem();
    EXPECT_EQ(rows.RecordCount(), 1);
    EXPECT_EQ(planner.Items().size(), 1);
}
