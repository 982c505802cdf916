// The grid over the demo pupils and local datasets, and the selection manager.
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Treelist.h"
#include "widgets/Scripteddialogs.h"

#include "comn/Idlist.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Inifiles.h"
#include "Testserver.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPixmap>
#include <QScrollBar>
#include <QStandardItem>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTest>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <tuple>
#include <utility>

namespace {

// Gives the text of one cell by grid row and field name. Grid rows count from 0 while the
// dataset's RecNo counts from 1, so row 2 here is record 3. The field must have a column, since
// ColumnByName gives -1 for one that is hidden.
QString Cell(const TQumoDBgrid& grid, int row, const QString& field)
{
    // Model() is called on a non-const grid, hence the cast; the helper itself does no more than
    // read a cell.
    auto& model = const_cast<TQumoDBgrid&>(grid).Model();
    return model.data(model.index(row, grid.ColumnByName(field))).toString();
}

// The pupils are read from a fresh server for each test, and the grid is attached to them through
// one data source. Destruction runs backwards from FGrid to FServer, so the grid lets go while its
// source and dataset still exist. The grid is not shown here; a test that needs real positions on
// screen shows it itself.
class DbGrid : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Has to come before Open, as FPupils has a dataset name but no connection of its own.
        FServer.MakeDefault();
        FPupils.Open();
        FGrid.resize(600, 400);
        FGrid.SetDataSource(&FSource);
    }

    void TearDown() override { EXPECT_EQ(FDialogs.Verify(), ""); }

    TScriptedDialogs FDialogs;
    TTestServer FServer;
    TQumoClientDataSet FPupils{QStringLiteral("DSPLeerlingen")};
    TDataSource FSource{&FPupils};
    TQumoDBgrid FGrid;
};

// A field may title its column otherwise than its label: the grid, a tree
// list and the look-up list of a grid cell read the grid caption, a field
// label and an editor keep the display label.
TEST_F(DbGrid, AColumnShowsTheGridCaptionAndTheFieldLabelTheDisplayLabel)
{
    TField* klas = FPupils.FieldByName(QStringLiteral("KL_CODE"));
    TQumoFieldLabel label;
    label.Bind(&FSource, QStringLiteral("KL_CODE"));
    TQumoDBEdit edit;
    edit.Bind(&FSource, QStringLiteral("KL_CODE"));
    TQumoTreeList tree;
    // Of this tree just the headers are read, so the nesting by the second field plays no part.
    // KL_CODE is the second field listed, which makes it tree column 1.
    tree.SetDataSource(&FSource, QStringLiteral("LL_ID"), QStringLiteral("LL_FLAGS"),
                       {QStringLiteral("LL_NAAM"), QStringLiteral("KL_CODE")});
    const int column = FGrid.ColumnByName(QStringLiteral("KL_CODE"));
    ASSERT_GE(column, 0);
    // Collects the four captions anew at each call, in a fixed order: grid header, tree header,
    // field label, and the edit's placeholder.
    const auto shown = [&] {
        return QStringList{FGrid.Model().headerData(column, Qt::Horizontal).toString(),
                           tree.model()->headerData(1, Qt::Horizontal).toString(), label.text(), edit.placeholderText()};
    };

    // Display label and grid caption get different texts, "Klascode" and "Klas", so each reader
    // shows by its text which of the two it uses.
    FPupils.SetDisplayLabels({{"KL_CODE", "Klascode"}});
    EXPECT_EQ(klas->GridCaption(), QStringLiteral("Klascode")) << "none set: the display label";
    FPupils.SetGridCaptions({{"KL_CODE", "Klas"}});
    // The tree is set up again after the captions changed; the grid has to pick them up without
    // such a call.
    tree.SetDataSource(&FSource, QStringLiteral("LL_ID"), QStringLiteral("LL_FLAGS"),
                       {QStringLiteral("LL_NAAM"), QStringLiteral("KL_CODE")});
    // The field label adds a colon to the display label, while the edit's placeholder shows it
    // bare.
    EXPECT_EQ(shown(), (QStringList{QStringLiteral("Klas"), QStringLiteral("Klas"), QStringLiteral("Klascode:"),
                                    QStringLiteral("Klascode")}));
    EXPECT_EQ(klas->DisplayLabel(), QStringLiteral("Klascode"));

    // A change reaches the open grid's header at once; clearing it brings
    // the display label back.
    int headerChanges = 0;
    // A model may announce a new header through any of these three signals. They share one
    // counter, and a single signal of any kind is enough.
    QObject::connect(&FGrid.Model(), &QAbstractItemModel::headerDataChanged, [&] { ++headerChanges; });
    QObject::connect(&FGrid.Model(), &QAbstractItemModel::modelReset, [&] { ++headerChanges; });
    QObject::connect(&FGrid.Model(), &QAbstractItemModel::layoutChanged, [&] { ++headerChanges; });
    klas->SetGridCaption(QString());
    EXPECT_GT(headerChanges, 0);
    EXPECT_EQ(FGrid.Model().headerData(column, Qt::Horizontal).toString(), QStringLiteral("Klascode"));
    // An unknown field name is an error here, whereas hiding an unknown column in a grid is passed
    // over.
    EXPECT_THROW(FPupils.SetGridCaptions({{"BESTAATNIET", "x"}}), EDatabaseError);
}

TEST_F(DbGrid, ShowsTheRowsAndVisibleFieldsWithTheirLabels)
{
    ASSERT_EQ(FGrid.Model().rowCount(), FPupils.RecordCount());
    EXPECT_EQ(FGrid.Model().rowCount(), 40); // the pupils and the adult-education participants
    EXPECT_EQ(FGrid.Model().columnCount(), FPupils.FieldCount());

    // The fields are changed while the dataset is closed and must keep their settings through the
    // next Open, when the grid works out its columns again.
    FPupils.Close();
    FPupils.FieldByName(QStringLiteral("LL_RIJKSREGISTERNR"))->SetVisible(false);
    FPupils.FieldByName(QStringLiteral("LL_NAAM"))->SetDisplayLabel(QStringLiteral("Naam"));
    FPupils.Open();
    EXPECT_EQ(FGrid.ColumnByName(QStringLiteral("LL_RIJKSREGISTERNR")), -1);
    // The name is given in lower case: columns are found whatever the case.
    const int naam = FGrid.ColumnByName(QStringLiteral("ll_naam"));
    ASSERT_GE(naam, 0);
    EXPECT_EQ(FGrid.Model().headerData(naam, Qt::Horizontal).toString(), QStringLiteral("Naam"));
    // A field nobody captioned is titled in words, never by its column name.
    FPupils.FieldByName(QStringLiteral("LL_VOORNAAM"))->SetDisplayLabel(QString());
    EXPECT_EQ(FGrid.Model().headerData(FGrid.ColumnByName(QStringLiteral("LL_VOORNAAM")), Qt::Horizontal).toString(),
              QStringLiteral("Voornaam"));

    // Every cell shows what the dataset holds on that row.
    for (int row = 0; row < FPupils.RecordCount(); row += 7) {
        // Every seventh row is sampled. Record numbers start at 1, hence row + 1.
        FPupils.SetRecNo(row + 1);
        const QString expected = FPupils.FieldByName(QStringLiteral("LL_VOORNAAM"))->DisplayText();
        // The cursor is parked on record 3, which is grid row 2 and not among the rows sampled (0,
        // 7, 14 and so on). Each cell compared is thus read from a row that is not current.
        FPupils.SetRecNo(3);
        EXPECT_EQ(Cell(FGrid, row, QStringLiteral("LL_VOORNAAM")), expected) << row;
    }
}

TEST_F(DbGrid, ReadingRowsNeitherMovesTheCursorNorFiresScrollEvents)
{
    FPupils.SetRecNo(5);
    int scrolls = 0;
    FPupils.AfterScroll = [&scrolls](TDataSet&) { ++scrolls; };
    // Makes the model read its rows anew, so that the loop below really goes to the dataset
    // instead of to rows read before.
    FGrid.Model().Invalidate();
    for (int row = 0; row < FGrid.Model().rowCount(); ++row)
        Cell(FGrid, row, QStringLiteral("LL_NAAM"));
    EXPECT_EQ(FPupils.RecNo(), 5);
    EXPECT_EQ(scrolls, 0);
    // A real move must still be reported, once. The zero above therefore does not come from a
    // handler that was lost while the rows were read.
    FPupils.Next();
    EXPECT_EQ(scrolls, 1) << "the handler is back in place";
}

TEST_F(DbGrid, HeaderClickSortsTheDatasetAndAgainDescending)
{
    const int column = FGrid.ColumnByName(QStringLiteral("LL_VOORNAAM"));
    // Emits the signal that a mouse click on the header ends in. The first click sorts ascending,
    // the same column again adds DESC.
    emit FGrid.horizontalHeader()->sectionClicked(column);
    EXPECT_EQ(FPupils.IndexFieldNames(), QStringLiteral("LL_VOORNAAM"));
    QStringList shown;
    for (int row = 0; row < FGrid.Model().rowCount(); ++row)
        shown.append(Cell(FGrid, row, QStringLiteral("LL_VOORNAAM")));
    // The expected order is made from the very texts on show, compared without regard to case.
    QStringList sorted = shown;
    std::sort(sorted.begin(), sorted.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    EXPECT_EQ(shown, sorted);

    emit FGrid.horizontalHeader()->sectionClicked(column);
    EXPECT_EQ(FPupils.IndexFieldNames(), QStringLiteral("LL_VOORNAAM DESC"));
    // The first row in descending order must show what came last in ascending order.
    EXPECT_EQ(Cell(FGrid, 0, QStringLiteral("LL_VOORNAAM")), sorted.last());
}

TEST_F(DbGrid, CurrentRowFollowsTheCursorBothWays)
{
    // From dataset to grid: record 8 is row 7. Further down it goes the other way, where choosing
    // row 3 puts the dataset on record 4.
    FPupils.SetRecNo(8);
    EXPECT_EQ(FGrid.currentIndex().row(), 7);
    FPupils.Last();
    EXPECT_EQ(FGrid.currentIndex().row(), FPupils.RecordCount() - 1);

    FGrid.setCurrentIndex(FGrid.Model().index(3, 1));
    EXPECT_EQ(FPupils.RecNo(), 4);
    EXPECT_EQ(FPupils.FieldByName(QStringLiteral("LL_NAAM"))->DisplayText(), Cell(FGrid, 3, QStringLiteral("LL_NAAM")));
}

// The mouse as the window system sends a double click: press, release,
// double click, release.
void DoubleClick(TQumoDBgrid& grid, const QPoint& at)
{
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                              QEvent::MouseButtonRelease}) {
        // The first button argument is the one that changed, the second the ones still held down.
        // On a release that is none, although the left button caused it.
        QMouseEvent event(type, at, grid.viewport()->mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(grid.viewport(), &event);
    }
}

TEST_F(DbGrid, ADoubleClickOnARowCountsOnceAlsoWhenTheRowsWereReadAgainAfterTheFirstClick)
{
    // The last click must fall below the final row, so the grid is made higher than the 400 of the
    // fixture.
    FGrid.resize(600, 1000);
    FGrid.show();
    // Showing the grid and running the events gives it a layout; visualRect below depends on that
    // for usable positions.
    QApplication::processEvents();
    int clicks = 0;
    FGrid.OnDblClick = [&clicks] { ++clicks; };
    const auto centre = [this](int row) { return FGrid.visualRect(FGrid.Model().index(row, 1)).center(); };
    DoubleClick(FGrid, centre(0));
    EXPECT_EQ(clicks, 1) << "on the current row";

    // A screen that reads its rows again when the dataset moves.
    FPupils.AfterScroll = [this](TDataSet&) { FGrid.Model().SetDataSource(&FSource); };
    // Row 3 is not current, so the first press moves the dataset, and the handler sets the model's
    // source again in the middle of the double click. The gesture must still count once, and for
    // the row that was clicked: record 4.
    DoubleClick(FGrid, centre(3));
    EXPECT_EQ(clicks, 2) << "on another row";
    EXPECT_EQ(FPupils.RecNo(), 4);

    DoubleClick(FGrid, QPoint(5, FGrid.viewport()->height() - 5));
    EXPECT_EQ(clicks, 2) << "below the rows";
    // The handler reaches into FGrid, which is destroyed before FPupils, so it is taken off while
    // both still exist.
    FPupils.AfterScroll = nullptr;
}

TEST_F(DbGrid, EditsOfTheCurrentRowShowBeforeThePost)
{
    FPupils.SetRecNo(2);
    // Record 2 is grid row 1. The new name must show there while it still sits in the edit buffer,
    // and again after the post.
    FPupils.Edit();
    FPupils.FieldByName(QStringLiteral("LL_NAAM"))->SetAsString(QStringLiteral("Gewijzigd"));
    EXPECT_EQ(Cell(FGrid, 1, QStringLiteral("LL_NAAM")), QStringLiteral("Gewijzigd"));
    FPupils.Post();
    EXPECT_EQ(Cell(FGrid, 1, QStringLiteral("LL_NAAM")), QStringLiteral("Gewijzigd"));

    // Appending keeps the other rows on show; the new row comes with the post.
    const QString first = Cell(FGrid, 0, QStringLiteral("LL_NAAM"));
    FPupils.Append();
    // While the new record is being filled in, the first row must keep its own text and not show
    // the empty record.
    EXPECT_EQ(Cell(FGrid, 0, QStringLiteral("LL_NAAM")), first);
    FPupils.FieldByName(QStringLiteral("LL_NAAM"))->SetAsString(QStringLiteral("Nieuw"));
    FPupils.FieldByName(QStringLiteral("LL_VOORNAAM"))->SetAsString(QStringLiteral("Kind"));
    FPupils.Post();
    // The 40 rows from the server and the new one.
    EXPECT_EQ(FGrid.Model().rowCount(), 41);
    // The rows come again in the server's order (by the sort name the
    // server gave the new pupil).
    ASSERT_TRUE(FPupils.Locate(QStringLiteral("LL_NAAM"), QStringLiteral("Nieuw")));
    // The place of the new row is looked up with Locate rather than taken to be the last. The
    // grid's current row must agree with the record found.
    EXPECT_EQ(Cell(FGrid, FPupils.RecNo() - 1, QStringLiteral("LL_NAAM")), QStringLiteral("Nieuw"));
    EXPECT_EQ(FGrid.currentIndex().row(), FPupils.RecNo() - 1);
}

TEST_F(DbGrid, LayoutIsSavedAndRestoredPerSection)
{
    QTemporaryDir dir;
    // The settings file lives in a temporary directory that is removed at the end of the test.
    TMemIniFile ini(dir.filePath(QStringLiteral("instellingen.ini")));
    // The user hides two columns; an unknown name is passed over.
    for (const QString& name : {QStringLiteral("LL_ID"), QStringLiteral("LL_NAAMSORT"), QStringLiteral("ONBEKEND")})
        FGrid.SetColumnVisible(name, false);
    FGrid.SetColumnWidth(QStringLiteral("LL_NAAM"), 211);
    QHeaderView* header = FGrid.horizontalHeader();
    // moveSection works with positions on screen, while ColumnByName gives the column's number in
    // the model. visualIndex translates between them before the column is moved to the front.
    header->moveSection(header->visualIndex(FGrid.ColumnByName(QStringLiteral("LL_EMAIL"))), 0);
    const QStringList visible = FGrid.VisibleColumns();
    EXPECT_EQ(visible.first(), QStringLiteral("LL_EMAIL"));
    EXPECT_FALSE(visible.contains(QStringLiteral("LL_ID")));
    FGrid.SaveLayout(ini, QStringLiteral("TLeerlingBrowseForm"));

    // A second grid on the same source has none of the first grid's settings, so what it shows
    // after restoring comes from the file.
    TQumoDBgrid other;
    other.SetDataSource(&FSource);
    // Nothing was saved under this section, and restoring from it must leave the columns as they
    // are.
    other.RestoreLayout(ini, QStringLiteral("TAnderForm"));
    EXPECT_TRUE(other.ColumnVisible(QStringLiteral("LL_ID"))) << "another screen's section is its own";
    other.RestoreLayout(ini, QStringLiteral("TLeerlingBrowseForm"));
    // The comparison covers order as well as hiding: LL_EMAIL comes first again and the hidden
    // columns are missing.
    EXPECT_EQ(other.VisibleColumns(), visible);
    EXPECT_EQ(other.ColumnWidth(QStringLiteral("LL_NAAM")), 211);
}

TEST_F(DbGrid, RowColoursComeFromTheCallback)
{
    // The callback gets the row asked for, not the current record. An invalid QColor means no
    // colour of its own, and the model then gives an invalid value for the background.
    FGrid.SetOnGetRowColor([](const TGridRow& row) {
        return row.AsString(QStringLiteral("LL_GESLACHT")) == QStringLiteral("V") ? QColor(Qt::yellow) : QColor();
    });
    int coloured = 0;
    for (int row = 0; row < FGrid.Model().rowCount(); ++row) {
        const QVariant colour = FGrid.Model().data(FGrid.Model().index(row, 0), Qt::BackgroundRole);
        // The dataset is moved to the same row to read LL_GESLACHT independently of the grid, and
        // the two answers are compared.
        FPupils.SetRecNo(row + 1);
        const bool girl = FPupils.FieldByName(QStringLiteral("LL_GESLACHT"))->AsString() == QStringLiteral("V");
        EXPECT_EQ(colour.isValid(), girl) << row;
        if (colour.isValid()) {
            EXPECT_EQ(colour.value<QColor>(), QColor(Qt::yellow));
            ++coloured;
        }
    }
    // Guards the loop above: without a single "V" among the rows it would pass while showing
    // nothing.
    EXPECT_GT(coloured, 0);
}

TEST_F(DbGrid, TypingLocatesOnTheSortedColumn)
{
    // Typing searches in the column the grid is sorted on, so the sort comes first.
    FGrid.SortByColumn(FGrid.ColumnByName(QStringLiteral("LL_VOORNAAM")));
    // The target is the last name in the order and the search starts from the first, so the cursor
    // has to travel.
    FPupils.Last();
    const QString target = FPupils.FieldByName(QStringLiteral("LL_VOORNAAM"))->AsString();
    FPupils.First();
    // Three letters are sent one by one in lower case. Each is added to the search text, and the
    // match ignores case.
    for (const QChar ch : target.left(3).toLower()) {
        QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(&FGrid, &key);
    }
    EXPECT_EQ(FGrid.SearchText(), target.left(3).toLower());
    // Compares the first letters and not the whole name, since another pupil whose name starts the
    // same may come first.
    EXPECT_TRUE(FPupils.FieldByName(QStringLiteral("LL_VOORNAAM"))->AsString().startsWith(target.left(3), Qt::CaseInsensitive));
    EXPECT_EQ(FGrid.currentIndex().row(), FPupils.RecNo() - 1);
    // A text that fits no row gives false.
    EXPECT_FALSE(FGrid.IncrementalSearch(QStringLiteral("zzzzzz")));
}

TEST_F(DbGrid, AHeaderClickSortsOnTheFieldTheScreenNames)
{
    // A name column sorts on its sort name; other columns on themselves.
    FGrid.OnGetSortField = [](QString& fieldName) {
        // The handler gets the field name by reference and may put another in its place; names it
        // leaves alone are sorted on as they are.
        if (fieldName == QStringLiteral("LL_VOORNAAM"))
            fieldName = QStringLiteral("LL_NAAM");
    };
    FGrid.SortByColumn(FGrid.ColumnByName(QStringLiteral("LL_VOORNAAM")));
    EXPECT_EQ(FPupils.IndexFieldNames(), QStringLiteral("LL_NAAM"));
    // The same column again turns the order round, even though the index names LL_NAAM and not the
    // column that was clicked.
    FGrid.SortByColumn(FGrid.ColumnByName(QStringLiteral("LL_VOORNAAM")));
    EXPECT_EQ(FPupils.IndexFieldNames(), QStringLiteral("LL_NAAM DESC"));
    // A column the handler does not rename sorts on itself, and starts ascending again.
    FGrid.SortByColumn(FGrid.ColumnByName(QStringLiteral("KL_CODE")));
    EXPECT_EQ(FPupils.IndexFieldNames(), QStringLiteral("KL_CODE"));
    FGrid.OnGetSortField = nullptr;
}

TEST_F(DbGrid, CheckColumnOnAListOfIds)
{
    TIDList ids;
    // The ticks get a column of their own at position 0, so the dataset's columns move up by one
    // and LL_ID is found at 1.
    FGrid.SetCheckList(&ids, QStringLiteral("LL_ID"));
    auto& model = FGrid.Model();
    EXPECT_EQ(model.columnCount(), FPupils.FieldCount() + 1);
    EXPECT_EQ(FGrid.ColumnByName(QStringLiteral("LL_ID")), 1);
    EXPECT_EQ(model.data(model.index(2, 0), Qt::CheckStateRole).toInt(), Qt::Unchecked);
    // Ticking grid row 2 adds the LL_ID of record 3 to the list. The state shown is read back from
    // that list, and clearing the tick takes the id out again.
    ASSERT_TRUE(model.setData(model.index(2, 0), Qt::Checked, Qt::CheckStateRole));
    ASSERT_EQ(ids.Count(), 1);
    FPupils.SetRecNo(3);
    EXPECT_EQ(ids.GetID(0), FPupils.FieldByName(QStringLiteral("LL_ID"))->AsInteger());
    EXPECT_EQ(model.data(model.index(2, 0), Qt::CheckStateRole).toInt(), Qt::Checked);
    model.setData(model.index(2, 0), Qt::Unchecked, Qt::CheckStateRole);
    EXPECT_TRUE(ids.IsEmpty());
}

TEST_F(DbGrid, CheckColumnOnAPlusMinusFieldReachesTheServer)
{
    TQumoClientDataSet job(QStringLiteral("DSPJobData"));
    job.SetIDField(QStringLiteral("J_ID"));
    // Uses a job number of its own, so the two counts below cover just the three rows made here.
    job.RefreshParam(QStringLiteral("J_JOBID"), 99);
    for (int i = 0; i < 3; ++i) {
        job.Append();
        job.FieldByName(QStringLiteral("J_JOBID"))->SetAsInteger(99);
        job.FieldByName(QStringLiteral("J_JOBTYPE"))->SetAsInteger(1);
        // Each row starts with an explicit "-", so no row counts as ticked beforehand.
        job.FieldByName(QStringLiteral("J_BOOLEAN1"))->SetAsString(QStringLiteral("-"));
        job.Post();
    }
    TDataSource source(&job);
    TQumoDBgrid grid;
    grid.SetDataSource(&source);
    grid.SetCheckField(QStringLiteral("J_BOOLEAN1"));
    auto& model = grid.Model();
    EXPECT_EQ(model.headerData(0, Qt::Horizontal).toString(), QString()) << "an untitled tick has no heading";
    job.FieldByName(QStringLiteral("J_BOOLEAN1"))->SetDisplayLabel(QStringLiteral("Geselecteerd"));
    EXPECT_EQ(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Geselecteerd"));
    // Ticks the second row. No Post follows in this test, so the tick itself has to edit and post
    // the row before the server can know of it.
    ASSERT_TRUE(model.setData(model.index(1, 0), Qt::Checked, Qt::CheckStateRole));
    EXPECT_EQ(model.data(model.index(1, 0), Qt::CheckStateRole).toInt(), Qt::Checked);
    EXPECT_EQ(job.GetCheckedCount(), 1);

    // A new dataset reads the job from the server: its count of 1 shows that the tick was stored
    // there and not just in the grid's own dataset.
    TQumoClientDataSet check(QStringLiteral("DSPJobData"));
    check.RefreshParam(QStringLiteral("J_JOBID"), 99);
    EXPECT_EQ(check.GetCheckedCount(), 1);
}

TEST(DbGridLocal, HundredThousandRowsAreReadOnlyWhereShown)
{
    TDataSet ds;
    ds.FieldDefs().Add(QStringLiteral("ID"), TFieldType::ftInteger);
    ds.FieldDefs().Add(QStringLiteral("NAAM"), TFieldType::ftString, 20);
    ds.CreateDataSet();
    // Keeps no change log and, with the controls disabled, sends no news while 100000 rows are
    // added; both would cost time on every row.
    ds.SetLogChanges(false);
    ds.DisableControls();
    for (int i = 0; i < 100000; ++i) {
        ds.Append();
        ds.FieldByName(QStringLiteral("ID"))->SetAsInteger(i);
        ds.FieldByName(QStringLiteral("NAAM"))->SetAsString(QStringLiteral("naam %1").arg(i));
        ds.Post();
    }
    ds.EnableControls();
    ds.First();
    TDataSource source(&ds);
    TQumoDBgrid grid;
    grid.resize(400, 300);
    grid.SetDataSource(&source);
    auto& model = grid.Model();
    ASSERT_EQ(model.rowCount(), 100000);
    // The last row and one in the middle are asked for directly. IDs were given from 0 in row
    // order, so row 54321 holds 54321.
    EXPECT_EQ(model.data(model.index(99999, 1)).toString(), QStringLiteral("naam 99999"));
    EXPECT_EQ(model.data(model.index(54321, 0)).toString(), QStringLiteral("54321"));
    // Reading rows far away leaves the dataset's cursor where First put it.
    EXPECT_EQ(ds.RecNo(), 1);
    // Scrolls to the end and paints into a picture, so the visible rows there are really drawn. No
    // value is compared: it has to get through without reading all rows.
    grid.scrollToBottom();
    grid.grab();
}

// A field hidden or shown while the rows are open: the other columns keep
// their place, width and hiding, and the field comes back where it stood.
TEST(DbGridLocal, AFieldHiddenAndShownAgainLeavesTheOtherColumnsAsArranged)
{
    TDataSet ds;
    for (const char* naam : {"A", "B", "C", "D", "E"})
        ds.FieldDefs().Add(QString::fromLatin1(naam), TFieldType::ftString, 5);
    ds.CreateDataSet();
    ds.Append();
    ds.FieldByName(QStringLiteral("A"))->SetAsString(QStringLiteral("a"));
    ds.Post();
    TDataSource source(&ds);
    TQumoDBgrid grid;
    grid.SetDataSource(&source);
    // The user's own arrangement (the grid's calls), which a field's change
    // must leave as it stands.
    grid.SetColumnOrder({QStringLiteral("E"), QStringLiteral("A")});
    // SetColumnOrder named E and A, which go to the front while the rest follow in their old
    // order: E, A, B, C, D. With B hidden, E, A, C and D remain.
    grid.SetColumnWidth(QStringLiteral("D"), 150);
    grid.SetColumnVisible(QStringLiteral("B"), false);
    ASSERT_EQ(grid.VisibleColumns(), (QStringList{QStringLiteral("E"), QStringLiteral("A"), QStringLiteral("C"),
                                                  QStringLiteral("D")}));

    // Hides C through its field while the dataset is open. B was hidden through the grid, and that
    // choice must survive this change and the next.
    ds.FieldByName(QStringLiteral("C"))->SetVisible(false);
    EXPECT_EQ(grid.VisibleColumns(), (QStringList{QStringLiteral("E"), QStringLiteral("A"), QStringLiteral("D")}));
    EXPECT_EQ(grid.ColumnWidth(QStringLiteral("D")), 150);
    EXPECT_FALSE(grid.ColumnVisible(QStringLiteral("B")));

    ds.FieldByName(QStringLiteral("C"))->SetVisible(true);
    // C comes back between A and D, its place from before, and not at the end.
    EXPECT_EQ(grid.VisibleColumns(), (QStringList{QStringLiteral("E"), QStringLiteral("A"), QStringLiteral("C"),
                                                  QStringLiteral("D")}));
    EXPECT_EQ(grid.ColumnWidth(QStringLiteral("D")), 150);
    EXPECT_FALSE(grid.ColumnVisible(QStringLiteral("B")));
}

TEST(DbGridLocal, EveryRowShowsTheFieldsDisplayText)
{
    TDataSet ds;
    ds.FieldDefs().Add(QStringLiteral("BEDRAG"), TFieldType::ftFloat);
    ds.FieldDefs().Add(QStringLiteral("CODE"), TFieldType::ftString, 5);
    ds.CreateDataSet();
    // The format applies to the text on show. For the third row, 3.5 appears as "3,50", with two
    // decimals and a decimal comma.
    ds.FieldByName(QStringLiteral("BEDRAG"))->SetDisplayFormat(QStringLiteral("0.00"));
    // A text hook of the field has to be used for rows other than the current one too, so "c3"
    // shows as "<c3>".
    ds.FieldByName(QStringLiteral("CODE"))->OnGetText = [](TField& field, QString& text, bool) {
        text = QStringLiteral("<%1>").arg(field.AsString());
    };
    for (int i = 1; i <= 3; ++i) {
        ds.Append();
        ds.FieldByName(QStringLiteral("BEDRAG"))->SetAsFloat(i + 0.5);
        ds.FieldByName(QStringLiteral("CODE"))->SetAsString(QStringLiteral("c%1").arg(i));
        ds.Post();
    }
    // Puts the cursor on the first row, so the cells read below at row 2 belong to a row that is
    // not current.
    ds.First();
    TDataSource source(&ds);
    TQumoDBgrid grid;
    grid.SetDataSource(&source);
    EXPECT_EQ(Cell(grid, 2, QStringLiteral("BEDRAG")), QStringLiteral("3,50")) << "not the current row";
    EXPECT_EQ(Cell(grid, 2, QStringLiteral("CODE")), QStringLiteral("<c3>"));
    // The edit role gives the number itself, free of the display format.
    EXPECT_EQ(grid.Model().data(grid.Model().index(2, 0), Qt::EditRole).toDouble(), 3.5);
}

// A loop that walked the rows leaves the dataset at its end on the last row;
// the grid still reads that row when it reads its rows again.
TEST(DbGridLocal, RowsShowAfterALoopLeftTheDatasetAtItsEnd)
{
    TDataSet ds;
    ds.FieldDefs().Add(QStringLiteral("CODE"), TFieldType::ftString, 5);
    ds.CreateDataSet();
    ds.Append();
    ds.FieldByName(QStringLiteral("CODE"))->SetAsString(QStringLiteral("c1"));
    ds.Post();
    TDataSource source(&ds);
    TQumoDBgrid grid;
    grid.SetDataSource(&source);
    // The body is empty on purpose: the walk alone leaves the dataset with Eof set on its single
    // row.
    for (ds.First(); !ds.Eof(); ds.Next()) {
    }
    ASSERT_TRUE(ds.Eof());
    // Makes the grid read its rows again while the dataset still stands at its end. The row must
    // come back with its text, not empty or missing.
    grid.Model().Invalidate();
    EXPECT_EQ(Cell(grid, 0, QStringLiteral("CODE")), QStringLiteral("c1"));
}

// A tri-state check column: "+", "-" and anything else (a null, another
// text) show as ticked, clear and greyed; ticking a greyed row ticks it.
// With postOnLeave the tick waits in the row until the check cell is left:
// for another cell of the row, another row or another widget.
TEST(DbGridLocal, ATriStateCheckColumnShowsTheUndeterminedGreyedAndPostsWhenTheCellIsLeft)
{
    TDataSet ds;
    ds.FieldDefs().Add(QStringLiteral("ID"), TFieldType::ftInteger);
    ds.FieldDefs().Add(QStringLiteral("SELECTED"), TFieldType::ftString, 1);
    ds.FieldDefs().Add(QStringLiteral("NAAM"), TFieldType::ftString, 20);
    ds.CreateDataSet();
    // One value for each row: ticked, clear, null, and a text that is neither. Row 2 is thus the
    // null and row 3 the "?".
    const QVariant waarden[] = {QStringLiteral("+"), QStringLiteral("-"), QVariant(), QStringLiteral("?")};
    for (int i = 0; i < 4; ++i) {
        ds.Append();
        ds.FieldByName(QStringLiteral("ID"))->SetAsInteger(i + 1);
        // For the null the field is left alone, as writing an empty text would be another way to
        // fill it.
        if (!waarden[i].isNull())
            ds.FieldByName(QStringLiteral("SELECTED"))->SetAsString(waarden[i].toString());
        ds.FieldByName(QStringLiteral("NAAM"))->SetAsString(QStringLiteral("rij %1").arg(i + 1));
        ds.Post();
    }
    ds.First();
    TDataSource source(&ds);
    QWidget window;
    // Grid and line edit are children of the window, which deletes them. The window is declared
    // after the dataset and the source, so the grid is gone before either of those.
    auto* grid = new TQumoDBgrid(&window);
    auto* elders = new QLineEdit(&window);
    grid->SetDataSource(&source);
    grid->SetReadOnly(false);
    auto& model = grid->Model();
    const auto state = [&](int row) { return model.data(model.index(row, 0), Qt::CheckStateRole).toInt(); };

    // A plain check column knows two states only.
    grid->SetCheckField(QStringLiteral("SELECTED"));
    EXPECT_EQ(state(2), Qt::Unchecked);
    EXPECT_EQ(state(3), Qt::Unchecked);

    // The same field now shows a third state, and the second argument makes a tick wait until its
    // cell is left.
    grid->SetTriStateCheckField(QStringLiteral("SELECTED"), true);
    EXPECT_EQ(state(0), Qt::Checked);
    EXPECT_EQ(state(1), Qt::Unchecked);
    EXPECT_EQ(state(2), Qt::PartiallyChecked);
    EXPECT_EQ(state(3), Qt::PartiallyChecked);
    EXPECT_TRUE(model.flags(model.index(2, 0)) & Qt::ItemIsUserCheckable);
    EXPECT_FALSE(model.flags(model.index(2, 0)) & Qt::ItemIsUserTristate) << "the user cannot make a row undetermined";

    window.show();
    grid->setFocus();
    // Moves to the check cell, which also moves the dataset to that row, and then presses the
    // space bar as a user would.
    const auto tick = [&](int row) {
        grid->setCurrentIndex(model.index(row, 0));
        QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
        QApplication::sendEvent(grid, &space);
    };
    // A click on the greyed box of a row ticks it as well.
    {
        const QModelIndex cel = model.index(3, 0);
        // The box fills just a part of its cell. Its rectangle is asked from the style with the
        // same kind of options a view uses, so that the click lands on the box and not beside it.
        QStyleOptionViewItem optie;
        optie.initFrom(grid->viewport());
        optie.rect = grid->visualRect(cel);
        optie.features |= QStyleOptionViewItem::HasCheckIndicator;
        const QRect vakje = grid->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &optie, grid);
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, vakje.center());
        EXPECT_EQ(state(3), Qt::Checked);
        // The tick shows but the row is still in edit, so the Cancel that follows can take it back
        // to greyed.
        EXPECT_EQ(ds.State(), dsEdit);
        // Back as it was, for what follows.
        ds.Cancel();
        EXPECT_EQ(state(3), Qt::PartiallyChecked);
    }
    // Ticking the greyed row: ticked on show, not yet posted.
    tick(2);
    EXPECT_EQ(state(2), Qt::Checked);
    EXPECT_EQ(ds.State(), dsEdit);
    // The model remembers which row has a tick waiting: row 2 now, and -1 again once it has been
    // posted.
    EXPECT_EQ(model.PendingCheckRow(), 2);
    // Another cell of the row leaves the check cell: posted.
    grid->setCurrentIndex(model.index(2, grid->ColumnByName(QStringLiteral("NAAM"))));
    EXPECT_EQ(ds.State(), dsBrowse);
    EXPECT_EQ(model.PendingCheckRow(), -1);
    EXPECT_EQ(ds.FieldByName(QStringLiteral("SELECTED"))->AsString(), QStringLiteral("+"));

    // Another row: the tick of the row left is posted.
    tick(0);
    // Row 0 held "+", so the space bar clears it. This shows that the key toggles the box and does
    // not just tick it.
    EXPECT_EQ(state(0), Qt::Unchecked);
    EXPECT_EQ(ds.State(), dsEdit);
    // The post has to reach row 0, the one being left, and not row 3, the one moved to. The row is
    // therefore looked up again by its ID below.
    grid->setCurrentIndex(model.index(3, 0));
    EXPECT_EQ(ds.State(), dsBrowse);
    ASSERT_TRUE(ds.Locate(QStringLiteral("ID"), 1));
    EXPECT_EQ(ds.FieldByName(QStringLiteral("SELECTED"))->AsString(), QStringLiteral("-"));
    EXPECT_EQ(state(3), Qt::PartiallyChecked) << "moving on ticks nothing";

    // Another widget.
    tick(3);
    EXPECT_EQ(ds.State(), dsEdit);
    elders->setFocus();
    // The event is also sent by hand, so the outcome does not depend on whether the window system
    // made this window active and moved the focus itself.
    QFocusEvent weg(QEvent::FocusOut, Qt::OtherFocusReason);
    QApplication::sendEvent(grid, &weg);
    EXPECT_EQ(ds.State(), dsBrowse);
    ASSERT_TRUE(ds.Locate(QStringLiteral("ID"), 4));
    EXPECT_EQ(ds.FieldByName(QStringLiteral("SELECTED"))->AsString(), QStringLiteral("+"));

    // Without postOnLeave a tick is posted at once, and a Boolean field's
    // null is its undetermined value.
    TDataSet vlaggen;
    vlaggen.FieldDefs().Add(QStringLiteral("VLAG"), TFieldType::ftBoolean);
    vlaggen.CreateDataSet();
    vlaggen.Append();
    // Posted without setting VLAG, so the row holds a null Boolean and shows greyed.
    vlaggen.Post();
    vlaggen.First();
    TDataSource vlagbron(&vlaggen);
    TQumoDBgrid vlaggrid;
    vlaggrid.SetDataSource(&vlagbron);
    vlaggrid.SetTriStateCheckField(QStringLiteral("VLAG"), false);
    auto& vlagmodel = vlaggrid.Model();
    EXPECT_EQ(vlagmodel.data(vlagmodel.index(0, 0), Qt::CheckStateRole).toInt(), Qt::PartiallyChecked);
    ASSERT_TRUE(vlagmodel.setData(vlagmodel.index(0, 0), Qt::Checked, Qt::CheckStateRole));
    // Back in browse straight after setData, as no leaving of the cell is awaited here.
    EXPECT_EQ(vlaggen.State(), dsBrowse);
    EXPECT_TRUE(vlaggen.FieldByName(QStringLiteral("VLAG"))->AsBoolean());
    EXPECT_EQ(vlagmodel.data(vlagmodel.index(0, 0), Qt::CheckStateRole).toInt(), Qt::Checked);
}

// A truth value, stored as a Boolean or as a "+"/"-" flag, shows as a check
// box without text in a check-box column; other columns keep their text.
TEST(DbGridLocal, ACheckBoxColumnShowsTheTruthValueAsACheckBox)
{
    TDataSet ds;
    ds.FieldDefs().Add(QStringLiteral("OUD"), TFieldType::ftBoolean);
    ds.FieldDefs().Add(QStringLiteral("VLAG"), TFieldType::ftString, 1);
    ds.FieldDefs().Add(QStringLiteral("TEKST"), TFieldType::ftBoolean);
    ds.CreateDataSet();
    for (const bool waar : {true, false}) {
        ds.Append();
        ds.FieldByName(QStringLiteral("OUD"))->SetAsBoolean(waar);
        ds.FieldByName(QStringLiteral("VLAG"))->SetAsString(waar ? QStringLiteral("+") : QStringLiteral("-"));
        ds.FieldByName(QStringLiteral("TEKST"))->SetAsBoolean(waar);
        ds.Post();
    }
    ds.First();
    TDataSource source(&ds);
    TQumoDBgrid grid;
    grid.SetDataSource(&source);
    // Given in lower case while the field is named OUD; the column must be found all the same.
    grid.SetCheckBoxColumn(QStringLiteral("oud"));
    grid.SetCheckBoxColumn(QStringLiteral("VLAG"));
    auto& model = grid.Model();
    // Returns the QVariant as it is and not a number. An invalid value, meaning no check box at
    // all, would otherwise look the same as Unchecked, which is 0.
    const auto state = [&](int row, const char* field) {
        return model.data(model.index(row, grid.ColumnByName(QString::fromLatin1(field))), Qt::CheckStateRole);
    };
    for (const char* field : {"OUD", "VLAG"}) {
        SCOPED_TRACE(field);
        EXPECT_EQ(state(0, field), QVariant(Qt::Checked));
        EXPECT_EQ(state(1, field), QVariant(Qt::Unchecked)) << "not the current row";
        EXPECT_EQ(Cell(grid, 0, QString::fromLatin1(field)), QString());
        // The box is for showing: without being made an edit column as well, it cannot be ticked
        // by the user.
        EXPECT_FALSE(model.flags(model.index(0, grid.ColumnByName(QString::fromLatin1(field)))) & Qt::ItemIsUserCheckable);
    }
    // TEKST is a Boolean field too but was not made a check-box column, so it has no check state
    // and keeps its text.
    EXPECT_FALSE(state(0, "TEKST").isValid());
    EXPECT_FALSE(Cell(grid, 0, QStringLiteral("TEKST")).isEmpty());
}

// A check-box column that is also an edit column is ticked by the user: the
// row is edited and posted at once, in a Boolean and in a "+"/"-" field; a
// read-only grid or a read-only check-box column keeps the tick.
TEST(DbGridLocal, AnEditableCheckBoxColumnIsTickedAndPosted)
{
    TDataSet ds;
    ds.FieldDefs().Add(QStringLiteral("OUD"), TFieldType::ftBoolean);
    ds.FieldDefs().Add(QStringLiteral("VLAG"), TFieldType::ftString, 1);
    ds.FieldDefs().Add(QStringLiteral("VAST"), TFieldType::ftBoolean);
    ds.CreateDataSet();
    for (int i = 0; i < 2; ++i) {
        ds.Append();
        ds.FieldByName(QStringLiteral("OUD"))->SetAsBoolean(false);
        ds.FieldByName(QStringLiteral("VLAG"))->SetAsString(QStringLiteral("-"));
        ds.FieldByName(QStringLiteral("VAST"))->SetAsBoolean(false);
        ds.Post();
    }
    ds.First();
    TDataSource source(&ds);
    TQumoDBgrid grid;
    grid.SetDataSource(&source);
    grid.SetReadOnly(false);
    // All three become check-box columns, but just OUD and VLAG are made edit columns below. VAST
    // is the one that has to refuse.
    for (const char* veld : {"OUD", "VLAG", "VAST"})
        grid.SetCheckBoxColumn(QString::fromLatin1(veld));
    grid.SetEditColumn(QStringLiteral("OUD"));
    grid.SetEditColumn(QStringLiteral("VLAG"));
    auto& model = grid.Model();
    const auto cel = [&](int row, const char* field) {
        return model.index(row, grid.ColumnByName(QString::fromLatin1(field)));
    };
    EXPECT_TRUE(model.flags(cel(1, "OUD")) & Qt::ItemIsUserCheckable);
    EXPECT_FALSE(model.flags(cel(1, "OUD")) & Qt::ItemIsEditable) << "ticked, not typed in";
    EXPECT_FALSE(model.flags(cel(1, "VAST")) & Qt::ItemIsUserCheckable);
    // The cursor stands on the first row while the second is ticked. The model moves the dataset
    // there, edits and posts, which is why RecNo is 2 and the state is browse afterwards.
    ASSERT_TRUE(model.setData(cel(1, "OUD"), Qt::Checked, Qt::CheckStateRole));
    ASSERT_TRUE(model.setData(cel(1, "VLAG"), Qt::Checked, Qt::CheckStateRole));
    // A refused tick returns false and leaves the value as it was.
    EXPECT_FALSE(model.setData(cel(1, "VAST"), Qt::Checked, Qt::CheckStateRole));
    EXPECT_EQ(ds.State(), dsBrowse);
    EXPECT_EQ(ds.RecNo(), 2);
    EXPECT_TRUE(ds.FieldByName(QStringLiteral("OUD"))->AsBoolean());
    EXPECT_EQ(ds.FieldByName(QStringLiteral("VLAG"))->AsString(), QStringLiteral("+"));
    EXPECT_FALSE(ds.FieldByName(QStringLiteral("VAST"))->AsBoolean());
    EXPECT_EQ(model.data(cel(1, "OUD"), Qt::CheckStateRole), QVariant(Qt::Checked));

    // Making the whole grid read-only overrules the edit columns: neither the flag nor setData
    // lets a tick through.
    grid.SetReadOnly(true);
    EXPECT_FALSE(model.flags(cel(0, "OUD")) & Qt::ItemIsUserCheckable);
    EXPECT_FALSE(model.setData(cel(0, "OUD"), Qt::Checked, Qt::CheckStateRole));
}

// A column's header shows the picture given for its field beside its title.
TEST(DbGridLocal, AHeaderPictureShowsBesideTheTitle)
{
    TDataSet ds;
    ds.FieldDefs().Add(QStringLiteral("A"), TFieldType::ftInteger);
    ds.FieldDefs().Add(QStringLiteral("B"), TFieldType::ftInteger);
    ds.CreateDataSet();
    TDataSource source(&ds);
    TQumoDBgrid grid;
    grid.SetDataSource(&source);
    QPixmap beeld(8, 8);
    beeld.fill(Qt::red);
    // The field is named in lower case and must match column B. The picture comes under the
    // decoration role, so the title keeps its own place.
    grid.SetHeaderPicture(QStringLiteral("b"), beeld);
    auto& model = grid.Model();
    const int a = grid.ColumnByName(QStringLiteral("A"));
    const int b = grid.ColumnByName(QStringLiteral("B"));
    EXPECT_FALSE(model.headerData(a, Qt::Horizontal, Qt::DecorationRole).isValid());
    EXPECT_EQ(model.headerData(b, Qt::Horizontal, Qt::DecorationRole).value<QPixmap>().size(), QSize(8, 8));
    EXPECT_FALSE(model.headerData(b, Qt::Horizontal, Qt::DisplayRole).toString().isEmpty());
    // An empty pixmap takes the picture away again.
    grid.SetHeaderPicture(QStringLiteral("B"), QPixmap());
    EXPECT_FALSE(model.headerData(b, Qt::Horizontal, Qt::DecorationRole).isValid());
}

// Local rows: a number, a code chosen from a list, a button.
void FillCodes(TDataSet& codes, TDataSet& rows)
{
    // The first dataset is the list to choose from: A is id 1 "Alfa" and B is id 2 "Beta". OMS
    // gets a label of its own so that a test can tell its header apart.
    codes.FieldDefs().Add(QStringLiteral("ID"), TFieldType::ftInteger);
    codes.FieldDefs().Add(QStringLiteral("CODE"), TFieldType::ftString, 5);
    codes.FieldDefs().Add(QStringLiteral("OMS"), TFieldType::ftString, 20);
    codes.CreateDataSet();
    codes.FieldByName(QStringLiteral("OMS"))->SetDisplayLabel(QStringLiteral("Omschrijving"));
    for (const auto& [id, code, oms] : {std::tuple{1, "A", "Alfa"}, std::tuple{2, "B", "Beta"}}) {
        codes.Append();
        codes.FieldByName(QStringLiteral("ID"))->SetAsInteger(id);
        codes.FieldByName(QStringLiteral("CODE"))->SetAsString(QString::fromLatin1(code));
        codes.FieldByName(QStringLiteral("OMS"))->SetAsString(QString::fromLatin1(oms));
        codes.Post();
    }
    rows.FieldDefs().Add(QStringLiteral("NR"), TFieldType::ftInteger);
    rows.FieldDefs().Add(QStringLiteral("CODE_ID"), TFieldType::ftInteger);
    rows.FieldDefs().Add(QStringLiteral("CODE"), TFieldType::ftString, 5);
    rows.FieldDefs().Add(QStringLiteral("KNOP"), TFieldType::ftString, 1);
    rows.CreateDataSet();
    // Each row starts on code A with both the id and the text filled in, which agrees with the
    // first list row. KNOP stays null.
    for (int nr = 1; nr <= 3; ++nr) {
        rows.Append();
        rows.FieldByName(QStringLiteral("NR"))->SetAsInteger(nr);
        rows.FieldByName(QStringLiteral("CODE_ID"))->SetAsInteger(1);
        rows.FieldByName(QStringLiteral("CODE"))->SetAsString(QStringLiteral("A"));
        rows.Post();
    }
    // The callers expect to start on the first row, not on the last one appended.
    rows.First();
}

TEST(DbGridLocal, ALookupColumnCopiesTheChosenRowAndAButtonColumnActsOnItsRow)
{
    TDataSet codes, rows;
    FillCodes(codes, rows);
    TDataSource source(&rows);
    TQumoDBgrid grid;
    grid.resize(500, 300);
    grid.SetDataSource(&source);
    // Two columns are named and go to the front in the order given; the others follow in dataset
    // order.
    grid.SetColumnOrder({QStringLiteral("CODE"), QStringLiteral("NR")});
    EXPECT_EQ(grid.VisibleColumns(), (QStringList{"CODE", "NR", "CODE_ID", "KNOP"}));
    // The list shows the fields CODE and OMS. Each pair after that names a field of the grid's row
    // first and the list field it is filled from second, so one choice fills both the id and the
    // code.
    grid.SetLookupColumn(QStringLiteral("CODE"), &codes, {QStringLiteral("CODE"), QStringLiteral("OMS")},
                         {{QStringLiteral("CODE_ID"), QStringLiteral("ID")}, {QStringLiteral("CODE"), QStringLiteral("CODE")}});
    const QModelIndex cell = grid.Model().index(1, grid.ColumnByName(QStringLiteral("CODE")));
    // A read-only grid edits nothing; otherwise the look-up column only.
    EXPECT_FALSE(grid.Model().flags(cell) & Qt::ItemIsEditable);
    grid.SetReadOnly(false);
    EXPECT_TRUE(grid.Model().flags(cell) & Qt::ItemIsEditable);
    EXPECT_FALSE(grid.Model().flags(grid.Model().index(1, grid.ColumnByName(QStringLiteral("NR")))) & Qt::ItemIsEditable);

    grid.show();
    grid.setCurrentIndex(cell);
    grid.edit(cell);
    // While a cell is being edited, indexWidget gives its editor; for a look-up column that must
    // be a combo box.
    auto* combo = qobject_cast<QComboBox*>(grid.indexWidget(cell));
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->count(), 2);
    EXPECT_EQ(combo->currentIndex(), 0) << "the row's value is chosen";
    EXPECT_EQ(combo->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Omschrijving"));
    combo->setCurrentIndex(1);
    // The signal stands for the user's choice; moving the combo's index alone does not emit it.
    emit combo->activated(1);
    EXPECT_EQ(rows.RecNo(), 2);
    // The choice fills the fields of the second row but leaves it in edit. Posting is left to the
    // caller, as the next lines do.
    EXPECT_EQ(rows.State(), dsEdit);
    EXPECT_EQ(rows.FieldByName(QStringLiteral("CODE_ID"))->AsInteger(), 2);
    EXPECT_EQ(rows.FieldByName(QStringLiteral("CODE"))->AsString(), QStringLiteral("B"));
    rows.Post();

    QList<int> clicked;
    grid.SetButtonColumn(QStringLiteral("KNOP"), QStringLiteral("Toon"),
                         [&] { clicked << rows.FieldByName(QStringLiteral("NR"))->AsInteger(); });
    // Of these three calls just the first counts: row 2 with a button column, its name in lower
    // case. There is no row 7, and NR is not a button column.
    grid.ClickButton(2, QStringLiteral("knop"));
    grid.ClickButton(7, QStringLiteral("KNOP"));
    grid.ClickButton(0, QStringLiteral("NR"));
    EXPECT_EQ(clicked, QList<int>{3});
    // The dataset is moved to the clicked row before the callback runs, so the callback can read
    // that row's NR, here 3.
    EXPECT_EQ(rows.RecNo(), 3);
}

TEST(DbGridLocal, TypedColumnsTakeTheTextAndDeleteClearsTheCell)
{
    TDataSet codes, rows;
    FillCodes(codes, rows);
    TDataSource source(&rows);
    TQumoDBgrid grid;
    grid.resize(500, 300);
    grid.SetDataSource(&source);
    grid.SetReadOnly(false);
    // CODE stands first among the pairs, and the first pair's field is the one that takes a typed
    // text. The final argument lets the column accept a text that is not in the list.
    grid.SetLookupColumn(QStringLiteral("CODE"), &codes, {QStringLiteral("CODE"), QStringLiteral("OMS")},
                         {{QStringLiteral("CODE"), QStringLiteral("CODE")}, {QStringLiteral("CODE_ID"), QStringLiteral("ID")}},
                         true);
    grid.SetEditColumn(QStringLiteral("KNOP"));
    grid.show();
    // Types a text into a cell as a user does: go to the cell, open the editor with the first key,
    // send the rest, then commit.
    const auto type = [&](int row, const char* field, const QString& text) {
        const QModelIndex cell = grid.Model().index(row, grid.ColumnByName(QString::fromLatin1(field)));
        grid.setCurrentIndex(cell);
        // The first character opens the editor with it; the rest go to it.
        QKeyEvent first(QEvent::KeyPress, 0, Qt::NoModifier, text.left(1));
        QApplication::sendEvent(&grid, &first);
        ASSERT_NE(grid.indexWidget(cell), nullptr);
        auto* combo = qobject_cast<QComboBox*>(grid.indexWidget(cell));
        // A combo passes typing on to its inner line edit, so the keys are sent there; a plain
        // text column has the line edit itself as editor.
        QWidget* target = combo ? combo->lineEdit() : grid.indexWidget(cell);
        // Starts at 1, because the first character already went in when the editor opened.
        for (int i = 1; i < text.size(); ++i) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, text.mid(i, 1));
            QApplication::sendEvent(target, &press);
        }
        // The editor is asked for once more after the typing, which also checks that it is still
        // open before its text is written.
        QWidget* editor = grid.indexWidget(cell);
        ASSERT_NE(editor, nullptr);
        // Leaving the cell writes it.
        grid.itemDelegate()->setModelData(editor, grid.model(), cell);
    };
    // A text of no list row goes into the first field as typed; the id stays.
    type(1, "CODE", QStringLiteral("zz"));
    EXPECT_EQ(rows.RecNo(), 2);
    EXPECT_EQ(rows.FieldByName(QStringLiteral("CODE"))->AsString(), QStringLiteral("zz"));
    // "zz" belongs to no list row, so there is no id to copy and the old 1 remains.
    EXPECT_EQ(rows.FieldByName(QStringLiteral("CODE_ID"))->AsInteger(), 1);
    // A text column takes the text, starting from the typed character.
    type(1, "KNOP", QStringLiteral("x"));
    EXPECT_EQ(rows.FieldByName(QStringLiteral("KNOP"))->AsString(), QStringLiteral("x"));
    // Finishes the edited second row before the cursor moves to the third.
    rows.Post();
    // Delete clears every field the look-up column assigns.
    grid.setCurrentIndex(grid.Model().index(2, grid.ColumnByName(QStringLiteral("CODE"))));
    QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    // No editor is open for this cell: the key goes to the grid itself, which must put the row in
    // edit and clear both CODE and CODE_ID.
    QApplication::sendEvent(&grid, &del);
    EXPECT_EQ(rows.RecNo(), 3);
    EXPECT_TRUE(rows.FieldByName(QStringLiteral("CODE"))->IsNull());
    EXPECT_TRUE(rows.FieldByName(QStringLiteral("CODE_ID"))->IsNull());
    // Not on a column the user does not edit.
    rows.Post();
    grid.setCurrentIndex(grid.Model().index(0, grid.ColumnByName(QStringLiteral("NR"))));
    QApplication::sendEvent(&grid, &del);
    // NR is neither a look-up nor an edit column, so the same key leaves its value alone.
    EXPECT_EQ(rows.FieldByName(QStringLiteral("NR"))->AsInteger(), 1);
}

TEST(DbGridLocal, ATextColumnEditsThroughTheFieldsTextHooks)
{
    // A number shown and typed as tenths: 25 shows "2.5", "4.5" stores 45;
    // zero shows empty.
    TDataSet rows;
    rows.FieldDefs().Add(QStringLiteral("NR"), TFieldType::ftInteger);
    rows.FieldDefs().Add(QStringLiteral("WAARDE"), TFieldType::ftFloat);
    rows.CreateDataSet();
    // One row with a value to convert and one with zero, which looks empty in the grid but is not
    // null.
    for (const double waarde : {25.0, 0.0}) {
        rows.Append();
        rows.FieldByName(QStringLiteral("WAARDE"))->SetAsFloat(waarde);
        rows.Post();
    }
    rows.First();
    TField* waarde = rows.FieldByName(QStringLiteral("WAARDE"));
    // Null and zero both give an empty text; any other value is divided by ten, so 25 gives "2.5".
    waarde->OnGetText = [](TField& field, QString& text, bool) {
        text = field.IsNull() || field.AsFloat() == 0 ? QString() : QString::number(field.AsFloat() / 10);
    };
    // The way back: "4.5" times ten is stored as 45, and an empty text clears the field to null
    // instead of storing zero.
    waarde->OnSetText = [](TField& field, const QString& text) {
        if (text.isEmpty())
            field.Clear();
        else
            field.SetAsFloat(text.toDouble() * 10);
    };
    TDataSource source(&rows);
    TQumoDBgrid grid;
    grid.resize(500, 300);
    grid.SetDataSource(&source);
    grid.SetReadOnly(false);
    grid.SetEditColumn(QStringLiteral("WAARDE"));
    grid.show();
    const QModelIndex eerste = grid.Model().index(0, grid.ColumnByName(QStringLiteral("WAARDE")));
    grid.setCurrentIndex(eerste);
    // Called through the base class, so it is the edit(index) of QAbstractItemView that opens the
    // editor.
    static_cast<QAbstractItemView&>(grid).edit(eerste);
    auto* edit = qobject_cast<QLineEdit*>(grid.indexWidget(eerste));
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->text(), QStringLiteral("2.5")) << "the editor starts with the field's text";
    edit->setText(QStringLiteral("4.5"));
    // The delegate writes the editor's text to the model as it does when a cell is left. The text
    // has to pass through OnSetText, otherwise 4.5 would be stored instead of 45.
    grid.itemDelegate()->setModelData(edit, grid.model(), eerste);
    EXPECT_EQ(waarde->AsFloat(), 45.0);
    rows.Post();
    // An emptied cell clears a value that showed as empty.
    const QModelIndex tweede = grid.Model().index(1, eerste.column());
    grid.setCurrentIndex(tweede);
    static_cast<QAbstractItemView&>(grid).edit(tweede);
    edit = qobject_cast<QLineEdit*>(grid.indexWidget(tweede));
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->text(), QString());
    // The text was empty at the start and is not changed, yet it is written: the stored zero
    // becomes null.
    grid.itemDelegate()->setModelData(edit, grid.model(), tweede);
    EXPECT_EQ(rows.RecNo(), 2);
    EXPECT_TRUE(waarde->IsNull());
}

TEST(DbGridLocal, FrozenColumnsStayWhileTheGridScrollsSideways)
{
    TDataSet rows;
    for (int i = 0; i < 12; ++i)
        rows.FieldDefs().Add(QStringLiteral("F%1").arg(i), TFieldType::ftString, 10);
    rows.CreateDataSet();
    for (int r = 0; r < 30; ++r) {
        rows.Append();
        for (int i = 0; i < 12; ++i)
            rows.Fields(i)->SetAsString(QStringLiteral("%1-%2").arg(r).arg(i));
        rows.Post();
    }
    rows.First();
    TDataSource source(&rows);
    TQumoDBgrid grid;
    grid.resize(400, 200);
    grid.SetDataSource(&source);
    // Twelve columns of 80 make 960 pixels in a grid of 400, so there is something to scroll
    // sideways.
    for (int i = 0; i < 12; ++i)
        grid.setColumnWidth(i, 80);
    // F0 is hidden before freezing, to show that the two frozen columns are counted among the
    // visible ones.
    grid.SetColumnVisible(QStringLiteral("F0"), false);
    grid.SetFrozenColumns(2);
    grid.show();
    QApplication::processEvents();
    // The band is a table view of its own over the grid, so its hidden columns, widths and scroll
    // positions can be compared with the grid's.
    QTableView* frozen = grid.FrozenView();
    ASSERT_NE(frozen, nullptr);
    EXPECT_TRUE(frozen->isVisible());
    // The first two visible columns, as wide as the grid's.
    QStringList shown;
    for (int c = 0; c < 12; ++c)
        if (!frozen->isColumnHidden(c))
            shown << grid.Model().ColumnField(c)->FieldName();
    EXPECT_EQ(shown, (QStringList{"F1", "F2"}));
    // Two columns of 80.
    EXPECT_EQ(frozen->width(), 160);
    EXPECT_EQ(frozen->columnWidth(1), 80);
    // Scrolling sideways moves the grid but not the band; a cell that would
    // end under the band comes out from under it.
    grid.horizontalScrollBar()->setValue(grid.horizontalScrollBar()->maximum());
    // Taken after the grid was scrolled fully to the right, so that the band's place can be
    // compared once the grid scrolls back.
    const int x = frozen->x();
    grid.scrollTo(grid.Model().index(0, 3));
    // F3 is the first column beside the band. To be readable it must begin at or after 160, where
    // the band ends.
    EXPECT_GE(grid.columnViewportPosition(3), 160);
    EXPECT_EQ(frozen->x(), x);
    // Up and down the band follows the rows.
    grid.verticalScrollBar()->setValue(10);
    EXPECT_EQ(frozen->verticalScrollBar()->value(), 10);
    // A moved column joins the band when it comes first.
    grid.SetColumnOrder({QStringLiteral("F5")});
    shown.clear();
    // Walks the band in the order on screen, since a moved column keeps its number in the model.
    // With F5 in front the band is F5 and F1, and F2 drops out because the number of frozen
    // columns stays two.
    for (int visual = 0; visual < frozen->horizontalHeader()->count(); ++visual) {
        const int c = frozen->horizontalHeader()->logicalIndex(visual);
        if (!frozen->isColumnHidden(c))
            shown << grid.Model().ColumnField(c)->FieldName();
    }
    EXPECT_EQ(shown, (QStringList{"F5", "F1"}));
    // A column colour paints every cell of the column.
    grid.SetColumnColor(QStringLiteral("F3"), Qt::lightGray);
    // Row 4 is taken at random to stand for the column; the next column on the same row must stay
    // without a colour.
    EXPECT_EQ(grid.Model().data(grid.Model().index(4, 3), Qt::BackgroundRole).value<QColor>(), QColor(Qt::lightGray));
    EXPECT_FALSE(grid.Model().data(grid.Model().index(4, 4), Qt::BackgroundRole).isValid());
}

TEST(DbGridLocal, RowsAreDraggedOnlyBetweenGridsThatAcceptEachOther)
{
    TDataSet ds;
    ds.FieldDefs().Add(QStringLiteral("CODE"), TFieldType::ftString, 5);
    ds.CreateDataSet();
    for (int i = 1; i <= 3; ++i) {
        ds.Append();
        ds.FieldByName(QStringLiteral("CODE"))->SetAsString(QStringLiteral("c%1").arg(i));
        ds.Post();
    }
    ds.First();
    TDataSource source(&ds);
    TQumoDBgrid links;
    TQumoDBgrid rechts;
    TQumoDBgrid vreemd;
    // All three grids show the same dataset, so a difference in how they answer a drop comes from
    // the dragging rules and not from their rows.
    for (TQumoDBgrid* grid : {&links, &rechts, &vreemd}) {
        grid->resize(300, 200);
        grid->SetDataSource(&source);
    }
    // One call settles both ends: the source can now be dragged from, and the receiver takes its
    // rows. It works in one direction, so the receiver does not become draggable.
    rechts.AcceptDragsFrom(&links);
    EXPECT_TRUE(links.DragEnabled());
    EXPECT_FALSE(rechts.DragEnabled());
    QList<std::pair<TQumoDBgrid*, int>> drops;
    // The handler gets the grid the drag came from and the row under the drop point. Moving the
    // data is left to it; here it just goes to that row, which ends on "c3".
    rechts.OnDragDrop = [&](TQumoDBgrid& from, int row) {
        drops << std::pair{&from, row};
        rechts.GotoRow(row);
    };
    const QPoint derde = rechts.visualRect(rechts.Model().index(2, 0)).center();
    // The caller owns the drag data, so it is held in a unique_ptr and freed at the end of the
    // test.
    std::unique_ptr<QMimeData> uitLinks(links.CreateDragData());
    std::unique_ptr<QMimeData> uitVreemd(vreemd.CreateDragData());
    // Three drops at the same point: from the accepted grid, from one that was never named, and
    // onto a grid that accepts none. The refused ones return false and do not reach the handler.
    EXPECT_TRUE(rechts.DropAt(uitLinks.get(), derde));
    EXPECT_FALSE(rechts.DropAt(uitVreemd.get(), derde));
    EXPECT_FALSE(links.DropAt(uitLinks.get(), derde));
    ASSERT_EQ(drops.size(), 1);
    EXPECT_EQ(drops.first().first, &links);
    EXPECT_EQ(drops.first().second, 2);
    EXPECT_EQ(ds.FieldByName(QStringLiteral("CODE"))->AsString(), QStringLiteral("c3"));

    // The drag starts after DragThreshold pixels with the left button held,
    // over a data cell.
    int started = 0;
    links.OnStartDrag = [&](TQumoDBgrid&) { ++started; };
    const QPoint start = links.visualRect(links.Model().index(0, 0)).center();
    // Press, move and release at a given distance from the start. The distance is applied
    // downwards, and the move event carries the held button in its button state.
    const auto drag = [&](int dx, Qt::MouseButton button) {
        QMouseEvent press(QEvent::MouseButtonPress, start, links.viewport()->mapToGlobal(start), button, button,
                          Qt::NoModifier);
        QApplication::sendEvent(links.viewport(), &press);
        const QPoint to = start + QPoint(0, dx);
        QMouseEvent move(QEvent::MouseMove, to, links.viewport()->mapToGlobal(to), Qt::NoButton, button,
                         Qt::NoModifier);
        QApplication::sendEvent(links.viewport(), &move);
        QMouseEvent release(QEvent::MouseButtonRelease, to, links.viewport()->mapToGlobal(to), button,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(links.viewport(), &release);
    };
    // Two pixels with the left button are too few, and three with the right button do not count.
    // Three with the left button start one drag.
    drag(2, Qt::LeftButton);
    drag(3, Qt::RightButton);
    EXPECT_EQ(started, 0);
    drag(3, Qt::LeftButton);
    EXPECT_EQ(started, 1);
}

TEST(DbGridLocal, DisabledControlsHoldBackResets)
{
    TDataSet ds;
    ds.FieldDefs().Add(QStringLiteral("ID"), TFieldType::ftInteger);
    ds.CreateDataSet();
    TDataSource source(&ds);
    TQumoDBgrid grid;
    grid.SetDataSource(&source);
    int resets = 0;
    QObject::connect(&grid.Model(), &QAbstractItemModel::modelReset, [&resets] { ++resets; });
    // From here until EnableControls the grid is not told of changes: 50 appended and posted rows
    // bring no reset.
    ds.DisableControls();
    for (int i = 0; i < 50; ++i) {
        ds.Append();
        ds.FieldByName(QStringLiteral("ID"))->SetAsInteger(i);
        ds.Post();
    }
    EXPECT_EQ(resets, 0);
    ds.EnableControls();
    // The news that was held back must arrive at least once, so the grid learns of its rows, but
    // at most twice and not once for each row.
    EXPECT_GE(resets, 1);
    EXPECT_LE(resets, 2);
    EXPECT_EQ(grid.Model().rowCount(), 50);
}

// A list of three records and an empty selection, both in memory and with the same two fields. The
// manager works through their data sources and is declared last, so it is destroyed first.
class RecSelection : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (TDataSet* ds : {&FList, &FSelection}) {
            ds->FieldDefs().Add(QStringLiteral("ID"), TFieldType::ftInteger);
            ds->FieldDefs().Add(QStringLiteral("CODE"), TFieldType::ftString, 10);
            ds->CreateDataSet();
        }
        for (int i = 1; i <= 3; ++i) {
            FList.Append();
            FList.FieldByName(QStringLiteral("ID"))->SetAsInteger(i);
            FList.FieldByName(QStringLiteral("CODE"))->SetAsString(QStringLiteral("C%1").arg(i));
            FList.Post();
        }
        FList.First();
        FManager.SetListDatasource(&FListSource);
        FManager.SetSelectionDatasource(&FSelectionSource);
        // Each pair names a field of the list and the field of the selection it is copied to; a
        // field without a pair would not be carried over.
        FManager.AddCopyField(QStringLiteral("ID"), QStringLiteral("ID"));
        FManager.AddCopyField(QStringLiteral("CODE"), QStringLiteral("CODE"));
        // Makes ID decide whether a record has already been chosen, which keeps one from being
        // selected twice.
        FManager.SetUniqueListKey(QStringLiteral("ID"));
    }

    TDataSet FList;
    TDataSet FSelection;
    TDataSource FListSource{&FList};
    TDataSource FSelectionSource{&FSelection};
    TRecSelectionManager FManager;
};

TEST_F(RecSelection, SelectCopiesOnceAndUnselectRemoves)
{
    // The selection is still empty, so there is nothing to take out.
    EXPECT_FALSE(FManager.GetAllowUnSelectCurrent());
    ASSERT_TRUE(FManager.GetAllowSelectCurrent());
    EXPECT_TRUE(FManager.SelectCurrent());
    EXPECT_EQ(FSelection.RecordCount(), 1);
    EXPECT_EQ(FSelection.FieldByName(QStringLiteral("CODE"))->AsString(), QStringLiteral("C1"));
    EXPECT_FALSE(FManager.GetAllowSelectCurrent()) << "unique on ID";
    // Choosing the same record again is refused by returning false, not by an exception, and adds
    // no row.
    EXPECT_FALSE(FManager.SelectCurrent());
    EXPECT_EQ(FSelection.RecordCount(), 1);

    // Returns how many records were added. The first is already chosen, so two come in and the
    // selection holds three.
    EXPECT_EQ(FManager.SelectAll(), 2);
    EXPECT_EQ(FSelection.RecordCount(), 3);
    EXPECT_EQ(FList.RecNo(), 1) << "the list's cursor returns";

    ASSERT_TRUE(FManager.GetAllowUnSelectCurrent());
    EXPECT_TRUE(FManager.UnSelectCurrent());
    EXPECT_EQ(FSelection.RecordCount(), 2);
    // One of the three was taken out above, so the two that remain are removed and counted.
    EXPECT_EQ(FManager.UnSelectAll(), 2);
    EXPECT_FALSE(FManager.GetAllowUnSelectCurrent());
}

TEST_F(RecSelection, RefusalsLeaveTheSelectionAsItWas)
{
    // Refuses the new row at its post. The error reaches the caller, but first the manager has to
    // drop the half-made row: the selection must be back in browse and empty.
    FSelection.BeforePost = [](TDataSet&) { throw EDatabaseError(QStringLiteral("geweigerd")); };
    EXPECT_THROW(FManager.SelectCurrent(), EDatabaseError);
    EXPECT_EQ(FSelection.State(), dsBrowse);
    EXPECT_TRUE(FSelection.IsEmpty());

    FSelection.BeforePost = nullptr;
    // The hook runs before a record is copied and can refuse it with EAbort. SelectAll takes that
    // as a quiet refusal, skips record 2 and goes on, so it returns 2.
    FManager.BeforeSelect = [](TDataSet& list, TDataSet&) {
        if (list.FieldByName(QStringLiteral("ID"))->AsInteger() == 2)
            throw EAbort();
    };
    EXPECT_EQ(FManager.SelectAll(), 2);
    EXPECT_FALSE(FSelection.Locate(QStringLiteral("ID"), 2));

    // A read-only selection can be neither added to nor taken from, even though it holds records
    // at this point.
    FSelection.SetReadOnly(true);
    EXPECT_FALSE(FManager.GetAllowSelectCurrent());
    EXPECT_FALSE(FManager.GetAllowUnSelectCurrent());
}

TEST(TreeList, NestsRowsByParentAndFollowsTheCursor)
{
    TDataSet ds;
    ds.FieldDefs().Add(QStringLiteral("ID"), TFieldType::ftInteger);
    ds.FieldDefs().Add(QStringLiteral("PARENT"), TFieldType::ftInteger);
    ds.FieldDefs().Add(QStringLiteral("NAAM"), TFieldType::ftString, 20);
    ds.CreateDataSet();
    // id, parent (0: none), name; 4 comes before its parent 5; 6 and 7 point
    // at each other; 8 at a parent that is not there.
    const QList<std::tuple<int, int, QString>> rows{
        {1, 0, QStringLiteral("school")}, {4, 5, QStringLiteral("klas 1A")}, {5, 1, QStringLiteral("graad 1")},
        {2, 1, QStringLiteral("graad 2")}, {6, 7, QStringLiteral("lus a")},  {7, 6, QStringLiteral("lus b")},
        {8, 99, QStringLiteral("wees")}};
    for (const auto& [id, parent, name] : rows) {
        ds.Append();
        ds.FieldByName(QStringLiteral("ID"))->SetAsInteger(id);
        // For 0 the field stays null, which is how a row without a parent is stored.
        if (parent)
            ds.FieldByName(QStringLiteral("PARENT"))->SetAsInteger(parent);
        ds.FieldByName(QStringLiteral("NAAM"))->SetAsString(name);
        ds.Post();
    }
    ds.First();
    TDataSource source(&ds);
    TQumoTreeList tree;
    // The second field name is the row's own key and the third its parent's key; the list at the
    // end gives the columns to show.
    tree.SetDataSource(&source, QStringLiteral("ID"), QStringLiteral("PARENT"), {QStringLiteral("NAAM")});
    // All seven rows have a node, including the pair that points at each other and the row with
    // the missing parent.
    ASSERT_EQ(tree.NodeCount(), 7);
    ASSERT_NE(tree.ItemOfID(4), nullptr);
    // Row 4 was read before its parent 5, so the tree cannot be built by hanging each row under a
    // node that already exists.
    EXPECT_EQ(tree.ItemOfID(4)->parent(), tree.ItemOfID(5));
    EXPECT_EQ(tree.ItemOfID(5)->parent(), tree.ItemOfID(1));
    EXPECT_EQ(tree.ItemOfID(1)->parent(), nullptr);
    EXPECT_EQ(tree.ItemOfID(8)->parent(), nullptr) << "a missing parent makes a top node";
    // Every row of the loop is still in the tree, reachable from the top.
    for (int id : {6, 7}) {
        // Climbs from the node to its topmost ancestor. With 6 and 7 left as each other's parent
        // this would not end; it must stop at an item that belongs to the tree's model.
        QStandardItem* top = tree.ItemOfID(id);
        while (top->parent())
            top = top->parent();
        EXPECT_EQ(top->model(), tree.model()) << id;
    }
    EXPECT_EQ(tree.SelectedID(), 1);

    // Choosing a node moves the dataset to its row; the Locate below goes the other way and must
    // move the selected node.
    tree.setCurrentIndex(tree.ItemOfID(4)->index());
    EXPECT_EQ(ds.FieldByName(QStringLiteral("ID"))->AsInteger(), 4);
    ds.Locate(QStringLiteral("ID"), 2);
    EXPECT_EQ(tree.SelectedID(), 2);

    // The row is added after the tree was built. It must appear with the post, without setting the
    // source again, and under its parent 2 rather than at the top.
    ds.Append();
    ds.FieldByName(QStringLiteral("ID"))->SetAsInteger(9);
    ds.FieldByName(QStringLiteral("PARENT"))->SetAsInteger(2);
    ds.Post();
    ASSERT_NE(tree.ItemOfID(9), nullptr) << "new rows appear";
    EXPECT_EQ(tree.ItemOfID(9)->parent(), tree.ItemOfID(2));
}

} // namespace
