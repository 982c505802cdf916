// The hot-spot editor driven with the mouse: drawing a frame in add mode,
// selecting the topmost frame, moving and resizing it (positions kept in
// units that give the same points back at the editor's resolution),
// clearing the selection and Escape dropping a drag, with the events the
// owner gets.
#include "widgets/Hotspots.h"

#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// A kind of its own, so that a dynamic_cast can tell whether a drawn frame came from CreateItem
// below or was built as a plain THotSpotItem.
struct TMijnSpot : THotSpotItem
{
    int Nummer = -1;
};

class TMijnSpots : public THotSpots
{
protected:
    std::unique_ptr<THotSpotItem> CreateItem() const override { return std::make_unique<TMijnSpot>(); }
};

class HotspotsTest : public ::testing::Test
{
protected:
    // Every test starts with an empty collection and an editor that is already shown. The picture
    // is 300 by 200, so the points used in the tests lie inside it, bare spots such as (250, 150)
    // included.
    void SetUp() override
    {
        QImage beeld(300, 200, QImage::Format_RGB32);
        beeld.fill(Qt::white);
        FEditor = std::make_unique<THotSpotEditor>();
        // At 120 points to the inch one point is 8.33 units, not a whole number, so the frames in
        // these tests also depend on the rounding. Spot and Punten use the same 120.
        FEditor->SetPixelsPerInch(120);
        FEditor->SetHotSpots(&FSpots);
        FEditor->SetPicture(beeld);
        // The three handlers note the address of the item, not its contents, so a test can check
        // which item was reported, how often and in what order.
        FEditor->OnNewHotSpot = [this](THotSpotItem& item) { FNieuw.push_back(&item); };
        FEditor->OnSelectHotSpot = [this](THotSpotItem* item) { FGekozen.push_back(item); };
        FEditor->OnChangeHotSpot = [this](THotSpotItem& item) { FGewijzigd.push_back(&item); };
        FEditor->show();
    }

    // Puts a frame straight into the collection, without the mouse. The pixels are taken at the
    // editor's resolution, so the mouse positions in a test can be read against the same
    // rectangle.
    THotSpotItem* Spot(const QRect& pixels)
    {
        THotSpotItem* item = FSpots.AddNew();
        item->SetPixels(pixels, 120);
        return item;
    }

    // One whole drag with the left button. The stop halfway gives the editor two moves before the
    // release: from (40, 30) to (10, 10) it goes by way of (25, 20).
    void Sleep(const QPoint& van, const QPoint& naar)
    {
        QTest::mousePress(FEditor.get(), Qt::LeftButton, Qt::NoModifier, van);
        QTest::mouseMove(FEditor.get(), (van + naar) / 2);
        QTest::mouseMove(FEditor.get(), naar);
        QTest::mouseRelease(FEditor.get(), Qt::LeftButton, Qt::NoModifier, naar);
    }

    // Reads a frame back from its units. Width and height are converted by themselves, not as the
    // difference of two edges.
    QRect Punten(const THotSpotItem& item) const
    {
        return QRect(Qumohotspots::ToPoints(item.Left, 120), Qumohotspots::ToPoints(item.Top, 120),
                     Qumohotspots::ToPoints(item.Width, 120), Qumohotspots::ToPoints(item.Height, 120));
    }

    // Declared before the editor, which points at it: members go in reverse order, so the
    // collection outlives the editor.
    TMijnSpots FSpots;
    std::unique_ptr<THotSpotEditor> FEditor;
    std::vector<THotSpotItem*> FNieuw;
    std::vector<THotSpotItem*> FGekozen;
    std::vector<THotSpotItem*> FGewijzigd;
};

TEST(HotspotUnits, PointsComeBackFromUnitsAtEachResolution)
{
    struct TCase {
        int Punten;
        int Ppi;
        int Eenheden;
    };
    // Units are thousandths of an inch, rounded to the nearest both ways. 7 points at 144 give
    // 48.6, so 49, and 49 gives 7.06, so 7. 250 points at 72 give 3472, which comes back as
    // 249.98: cutting off instead of rounding would lose a point.
    const TCase cases[] = {{96, 96, 1000}, {48, 96, 500}, {120, 120, 1000}, {7, 144, 49}, {0, 96, 0}, {250, 72, 3472}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Punten);
        EXPECT_EQ(Qumohotspots::ToUnits(c.Punten, c.Ppi), c.Eenheden);
        EXPECT_EQ(Qumohotspots::ToPoints(c.Eenheden, c.Ppi), c.Punten);
    }
}

TEST_F(HotspotsTest, AFrameDrawnInAddModeIsAddedSelectedAndReported)
{
    FEditor->SetAddMode(true);
    // Drawn from the lower right to the upper left, so the corners have to be put in order: left
    // 10, top 10, width 40 - 10 = 30, height 30 - 10 = 20.
    Sleep(QPoint(40, 30), QPoint(10, 10));
    ASSERT_EQ(FSpots.Count(), 1);
    ASSERT_EQ(FNieuw.size(), 1u);
    EXPECT_EQ(FNieuw.front(), FSpots.Item(0));
    // Made by the collection, as its own kind.
    EXPECT_NE(dynamic_cast<TMijnSpot*>(FSpots.Item(0)), nullptr);
    EXPECT_EQ(Punten(*FSpots.Item(0)), QRect(10, 10, 30, 20));
    EXPECT_EQ(FEditor->Selected(), FSpots.Item(0));
    EXPECT_FALSE(FEditor->AddMode());
    // The new frame is selected, yet the owner hears of it through OnNewHotSpot alone, not as a
    // selection or a change as well.
    EXPECT_TRUE(FGekozen.empty());
    EXPECT_TRUE(FGewijzigd.empty());

    // A click without dragging draws nothing and stays in add mode.
    FEditor->SetAddMode(true);
    QTest::mouseClick(FEditor.get(), Qt::LeftButton, Qt::NoModifier, QPoint(100, 100));
    EXPECT_EQ(FSpots.Count(), 1);
    EXPECT_TRUE(FEditor->AddMode());

    // Escape while drawing drops the frame.
    QTest::mousePress(FEditor.get(), Qt::LeftButton, Qt::NoModifier, QPoint(100, 100));
    QTest::mouseMove(FEditor.get(), QPoint(150, 150));
    EXPECT_TRUE(FEditor->Drawing());
    QTest::keyClick(FEditor.get(), Qt::Key_Escape);
    EXPECT_FALSE(FEditor->Drawing());
    // The button was still down at Escape. Its release must not add the dropped frame after all,
    // so the counts stay at the one frame drawn first.
    QTest::mouseRelease(FEditor.get(), Qt::LeftButton, Qt::NoModifier, QPoint(150, 150));
    EXPECT_EQ(FSpots.Count(), 1);
    EXPECT_EQ(FNieuw.size(), 1u);
}

TEST_F(HotspotsTest, APressSelectsTheTopmostFrameAndTheBarePictureClearsTheSelection)
{
    THotSpotItem* onder = Spot(QRect(10, 10, 100, 60));
    // Overlaps the first frame from (80, 40) to (109, 69). Added later, it lies on top, so (90,
    // 50) belongs to this one.
    THotSpotItem* boven = Spot(QRect(80, 40, 60, 60));
    struct TCase {
        QPoint Waar;
        THotSpotItem* Verwacht;
    };
    // The order matters: each click has to change the selection, from nothing to onder, to boven
    // and back to nothing, or the single event expected per click would not come. Clearing is
    // reported too, with a null item.
    const TCase cases[] = {{QPoint(20, 20), onder}, {QPoint(90, 50), boven}, {QPoint(250, 150), nullptr}};
    for (const TCase& c : cases) {
        FGekozen.clear();
        QTest::mouseClick(FEditor.get(), Qt::LeftButton, Qt::NoModifier, c.Waar);
        ASSERT_EQ(FGekozen.size(), 1u);
        EXPECT_EQ(FGekozen.front(), c.Verwacht);
        EXPECT_EQ(FEditor->Selected(), c.Verwacht);
    }
    // Pressing the selected frame again reports nothing.
    QTest::mouseClick(FEditor.get(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    // Drops the event of the click that selected onder, so that what is left can come only from
    // the second click on it.
    FGekozen.clear();
    QTest::mouseClick(FEditor.get(), Qt::LeftButton, Qt::NoModifier, QPoint(25, 25));
    EXPECT_TRUE(FGekozen.empty());
    EXPECT_TRUE(FGewijzigd.empty());
}

TEST_F(HotspotsTest, DraggingMovesOrResizesTheFrameAndEscapePutsItBack)
{
    THotSpotItem* spot = Spot(QRect(50, 50, 40, 30));
    struct TCase {
        const char* Naam;
        QPoint Van;
        QPoint Naar;
        QRect Verwacht;
    };
    // The cases build on each other. The move by (15, -8) takes the frame from (50, 50) to (65,
    // 42); its lower right corner is then at (65 + 40, 42 + 30) = (105, 72), where the second drag
    // takes hold and adds 20 to both sizes.
    const TCase cases[] = {
        {"verplaatsen", QPoint(60, 60), QPoint(75, 52), QRect(65, 42, 40, 30)},
        {"hoek", QPoint(105, 72), QPoint(125, 92), QRect(65, 42, 60, 50)},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Naam);
        FGewijzigd.clear();
        Sleep(c.Van, c.Naar);
        EXPECT_EQ(Punten(*spot), c.Verwacht);
        // One event for the whole drag, although the mouse moved twice.
        ASSERT_EQ(FGewijzigd.size(), 1u);
        EXPECT_EQ(FGewijzigd.front(), spot);
    }

    FGewijzigd.clear();
    QTest::mousePress(FEditor.get(), Qt::LeftButton, Qt::NoModifier, QPoint(70, 50));
    QTest::mouseMove(FEditor.get(), QPoint(150, 120));
    // The frame follows the mouse before the release. It was gripped 5 to the right of and 8 below
    // its corner (65, 42), and keeps that distance: (150 - 5, 120 - 8) = (145, 112).
    EXPECT_EQ(Punten(*spot).topLeft(), QPoint(145, 112));
    QTest::keyClick(FEditor.get(), Qt::Key_Escape);
    QTest::mouseRelease(FEditor.get(), Qt::LeftButton, Qt::NoModifier, QPoint(150, 120));
    EXPECT_EQ(Punten(*spot), QRect(65, 42, 60, 50));
    EXPECT_TRUE(FGewijzigd.empty());
}

TEST_F(HotspotsTest, AFrameRemovedByItsOwnerIsNoLongerSelected)
{
    THotSpotItem* spot = Spot(QRect(10, 10, 40, 40));
    QTest::mouseClick(FEditor.get(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    ASSERT_EQ(FEditor->Selected(), spot);
    EXPECT_EQ(FSpots.IndexOf(spot), 0);
    EXPECT_TRUE(FSpots.Remove(spot));
    // The second call finds nothing to remove and says so. From the first Remove on, spot serves
    // as an address to look for and is not read through.
    EXPECT_FALSE(FSpots.Remove(spot));
    EXPECT_EQ(FEditor->Selected(), nullptr);
    // Dragging where it was moves nothing.
    Sleep(QPoint(20, 20), QPoint(60, 60));
    EXPECT_TRUE(FGewijzigd.empty());
    EXPECT_EQ(FSpots.Count(), 0);
}

} // namespace
