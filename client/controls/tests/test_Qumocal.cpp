// The month calendar, its day cells and the calendar grid: the layout of a
// month, the period's ends and their coverage, the hit test of each
// orientation, the week numbers against the ISO weeks Python gives, the
// range, and pixels of drawn days.
#include "Calendargrid.h"
#include "Daypanel.h"
#include "Iscolor.h"
#include "Qumocal.h"
#include "Qumocalcolors.h"

#include "rtl/Inifiles.h"
#include "Testpaths.h"

#include <QApplication>
#include <QFile>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// TColor keeps red in the lowest byte and blue in the third, so 0xFF is decimal 255 and 0xFF0000
// is 16711680. The colour code lists in the tests below use those decimal forms.
constexpr TColor Red = 0x000000FF;
constexpr TColor Blue = 0x00FF0000;
constexpr TColor Green = 0x0000FF00;

// The time is pinned to midnight because the tests compare whole QDateTime values: a period end
// carrying another time of day would not be equal.
QDateTime Day(int y, int m, int d)
{
    return QDateTime(QDate(y, m, d), QTime(0, 0));
}

// The cell of a date in the shown month's grid.
int IndexOf(const TQumoCalendar& k, const QDate& date)
{
    // The grid is 6 rows of 7 columns, numbered row by row: i = 16 is row 2, column 2.
    for (int i = 0; i < 42; ++i)
        if (k.CellDate(i / 7, i % 7) == date)
            return i;
    return -1;
}

// Gives nullptr for a date outside the 42 cells. Most callers use the result directly, so they
// must pass a date that the shown month's grid contains.
TDayPanel* Panel(const TQumoCalendar& k, const QDate& date)
{
    const int i = IndexOf(k, date);
    return i < 0 ? nullptr : k.DayPanel(i / 7, i % 7);
}

// sendEvent delivers before it returns, so an expectation can follow at once, and it leaves
// ownership with the caller, so the event may live on the stack. No release is sent: whatever a
// test sees happens on the press or double click alone.
void Click(QWidget* w, const QPoint& at, QEvent::Type type = QEvent::MouseButtonPress,
           Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QMouseEvent e(type, at, w->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, modifiers);
    QApplication::sendEvent(w, &e);
}

class Kalender : public ::testing::Test
{
protected:
    // googletest builds a new fixture for each test, so the period, range and handlers set on K do
    // not carry over. Tests that need a Sunday start must switch it themselves.
    void SetUp() override
    {
        K.resize(280, 240);
        K.SetStartOnMonday(true);
    }
    TQumoCalendar K;
};

} // namespace

TEST_F(Kalender, AMonthStartingOnMondayHasNoCellsOfThePreviousMonthWithAMondayStart)
{
    // 1 September 2025 is a Monday, so the grid begins with it. The last cell lies 41 days later:
    // 29 of them reach 30 September, the other 12 give 12 October.
    K.SetDisplayDate(QDate(2025, 9, 1));
    EXPECT_EQ(K.CellDate(0, 0), QDate(2025, 9, 1));
    // The tag of a cell is the month number of its own date, so it tells the trailing October
    // cells from those of September.
    EXPECT_EQ(K.DayPanel(0, 0)->Tag(), 9);
    EXPECT_EQ(K.DayPanel(0, 0)->Caption(), QStringLiteral("1"));
    EXPECT_EQ(K.CellDate(5, 6), QDate(2025, 10, 12));
    EXPECT_EQ(K.DayPanel(5, 6)->Tag(), 10);
    EXPECT_EQ(K.DayPanel(5, 6)->Color(), Qumocalcolors::clSilver);
    // With a Sunday start the 1st stands in the second column.
    K.SetStartOnMonday(false);
    EXPECT_EQ(K.CellDate(0, 1), QDate(2025, 9, 1));
    EXPECT_EQ(K.CellDate(0, 0), QDate(2025, 8, 31));
    // Heading 0 belongs to the week column and 1 to 7 to the days. The names count from Sunday =
    // 0, so a Monday start shows name 1 first and name 0 in heading 7.
    EXPECT_EQ(K.HeadingPanel(1)->text(), K.Headers().Days[0]);
    K.SetStartOnMonday(true);
    EXPECT_EQ(K.HeadingPanel(1)->text(), K.Headers().Days[1]);
    EXPECT_EQ(K.HeadingPanel(7)->text(), K.Headers().Days[0]);
    EXPECT_EQ(K.HeadingPanel(0)->text(), QStringLiteral("Wk"));
}

TEST_F(Kalender, TheCodesOfADayAreKeptPerDayOfTheShownMonthOnly)
{
    K.SetDisplayDate(QDate(2025, 10, 1));
    // Each entry is a code, an equals sign and a decimal TColor. Z gives 255, which is Red; the
    // text after B does not parse as a number.
    K.ColorCodes() << QStringLiteral("Z=255") << QStringLiteral("B=abc");
    K.SetBeforeNoonCode(15, QStringLiteral("Z"));
    K.SetAfterNoonCode(15, QStringLiteral("B"));
    // October has days 1 to 31. Codes for 32 and 0 are ignored without an error, and reading day
    // 32 gives an empty string.
    K.SetBeforeNoonCode(32, QStringLiteral("Z"));
    K.SetBeforeNoonCode(0, QStringLiteral("Z"));
    EXPECT_EQ(K.GetBeforeNoonCode(15), QStringLiteral("Z"));
    EXPECT_EQ(K.GetAfterNoonCode(15), QStringLiteral("B"));
    EXPECT_EQ(K.GetBeforeNoonCode(32), QString());
    TDayPanel* day = Panel(K, QDate(2025, 10, 15));
    EXPECT_EQ(day->BeforeNoonColor(), Red);
    // A colour that is no number, and an unknown code: the window colour.
    EXPECT_EQ(day->AfterNoonColor(), Adminprefs::clWindow);
    EXPECT_EQ(K.GetDayColorCode(QStringLiteral("Q")), Adminprefs::clWindow);
}

TEST_F(Kalender, ALowerHalfClickInTheVerticalLayoutSelectsTheAfternoon)
{
    K.SetDayOrientation(doVertical);
    K.SetDisplayDate(QDate(2025, 10, 1));
    TDayPanel* day = Panel(K, QDate(2025, 10, 14));
    ASSERT_NE(day, nullptr);
    // The vertical layout puts the morning above the afternoon, so a point two pixels above the
    // bottom edge is in the afternoon half.
    Click(day, QPoint(day->width() / 2, day->height() - 2));
    // A plain click sets both ends of the period to the clicked day.
    EXPECT_EQ(K.StartDate(), Day(2025, 10, 14));
    EXPECT_EQ(K.FinishDate(), Day(2025, 10, 14));
    EXPECT_EQ(K.StartSelected(), dsAfterNoon);
    EXPECT_EQ(day->Selected(), dsAfterNoon);
    // Only the selected half is painted in the range colour; the other half keeps the cell's own
    // colour.
    EXPECT_EQ(day->PaintedAfterNoonColor(), K.RangeColor());
    EXPECT_EQ(day->PaintedBeforeNoonColor(), day->Color());
    // The caption strip selects the whole day.
    Click(day, QPoint(day->width() / 2, 1));
    // y = 1 is within the caption's text height, so the hit is the header area, which AreaToSelect
    // turns into dsAll.
    EXPECT_EQ(K.StartSelected(), dsAll);
}

TEST_F(Kalender, APeriodFromTuesdayAfternoonToThursdayMorning)
{
    K.SetDisplayDate(QDate(2025, 10, 1));
    K.SetStart(Day(2025, 10, 7), dsAfterNoon);
    K.SetFinish(Day(2025, 10, 9), dsBeforeNoon);
    // Days outside the period have no coverage and days strictly between the ends are covered
    // whole. Each end shows just its own half, as long as the two ends are on different days.
    EXPECT_EQ(Panel(K, QDate(2025, 10, 6))->Selected(), dsNone);
    EXPECT_EQ(Panel(K, QDate(2025, 10, 7))->Selected(), dsAfterNoon);
    EXPECT_EQ(Panel(K, QDate(2025, 10, 8))->Selected(), dsAll);
    EXPECT_EQ(Panel(K, QDate(2025, 10, 9))->Selected(), dsBeforeNoon);
    EXPECT_EQ(Panel(K, QDate(2025, 10, 10))->Selected(), dsNone);
    // Lower-case mm is the month in this format, unlike in Qt's own date formats, where it means
    // minutes.
    K.SetDateFormat(QStringLiteral("dd/mm/yyyy"));
    EXPECT_EQ(K.StartPanel()->text(), QStringLiteral(" Start:   07/10/2025"));
    EXPECT_EQ(K.FinishPanel()->text(), QStringLiteral(" Finish: 09/10/2025"));
    // The end's coverage widens towards the other end: a start covering
    // the morning also covers the afternoon of a day before the finish.
    K.SetStartSelected(dsBeforeNoon);
    EXPECT_EQ(Panel(K, QDate(2025, 10, 7))->Selected(), dsAll);
    // Its row's week number is in the range colour.
    EXPECT_TRUE(K.WeekPanel(1)->styleSheet().contains(Iscolor::ColorToQColor(K.RangeColor()).name()));
    // Date 0 clears the period.
    int changes = 0;
    // Clearing the start also clears the finish, yet the handler must run once for the whole
    // change, not once per end.
    K.OnChange = [&changes](TQumoCustomCalendar&) { ++changes; };
    K.SetStartDate(QDateTime());
    EXPECT_FALSE(K.StartDate().isValid());
    EXPECT_FALSE(K.FinishDate().isValid());
    EXPECT_EQ(K.StartPanel()->text(), QString());
    EXPECT_EQ(K.FinishPanel()->text(), QString());
    EXPECT_EQ(changes, 1);
}

TEST_F(Kalender, TheEndsStayInOrder)
{
    K.SetDisplayDate(QDate(2025, 10, 1));
    K.SetStartDate(Day(2025, 10, 7));
    K.SetFinishDate(Day(2025, 10, 9));
    // A start after the finish takes the finish along.
    K.SetStart(Day(2025, 10, 20), dsAfterNoon);
    // The finish takes over the half as well as the date. With its old half it could still end
    // before an afternoon start on the same day.
    EXPECT_EQ(K.FinishDate(), Day(2025, 10, 20));
    EXPECT_EQ(K.FinishSelected(), dsAfterNoon);
    // A finish before the start takes the start along.
    K.SetFinish(Day(2025, 10, 3), dsBeforeNoon);
    EXPECT_EQ(K.StartDate(), Day(2025, 10, 3));
    EXPECT_EQ(K.StartSelected(), dsBeforeNoon);
    // Same day, afternoon start and morning finish: the finish follows.
    K.SetFinish(Day(2025, 10, 3), dsAfterNoon);
    K.SetStart(Day(2025, 10, 3), dsAfterNoon);
    K.SetFinish(Day(2025, 10, 3), dsBeforeNoon);
    EXPECT_EQ(K.StartSelected(), dsBeforeNoon);
    // The handler may change the date.
    K.OnStartClick = [](TQumoCustomCalendar&, QDateTime& date) { date = date.addDays(1); };
    K.SetStartDate(Day(2025, 10, 10));
    EXPECT_EQ(K.StartDate(), Day(2025, 10, 11));
    // Removed so that the click below is tested without the one-day shift.
    K.OnStartClick = nullptr;
    // A shift click moves the finish only.
    TDayPanel* day = Panel(K, QDate(2025, 10, 16));
    Click(day, QPoint(1, day->height() - 1), QEvent::MouseButtonPress, Qt::ShiftModifier);
    EXPECT_EQ(K.StartDate(), Day(2025, 10, 11));
    EXPECT_EQ(K.FinishDate(), Day(2025, 10, 16));
}

TEST_F(Kalender, TheSchoolYearRangeKeepsThePreviousMonthButtonInSeptember)
{
    // The range admits the months September 2025 to August 2026. Navigation beyond it is clamped
    // to the nearest allowed month.
    K.SetCalendarBeginDate(Day(2025, 9, 1));
    K.SetCalendarEndDate(Day(2026, 8, 31));
    K.SetDisplayDate(QDate(2025, 9, 1));
    int changes = 0;
    K.OnChangeMonth = [&changes](TQumoCustomCalendar&, int, int) { ++changes; };
    // Buttons 0 to 3 are year back, month back, month forward and year forward. From the first
    // allowed month neither backward step moves, and OnChangeMonth must stay silent when the month
    // remains the same.
    K.NavButton(1)->click();
    EXPECT_EQ(K.GetDisplayDate(), QDate(2025, 9, 1));
    K.NavButton(0)->click();
    EXPECT_EQ(K.GetDisplayDate(), QDate(2025, 9, 1));
    EXPECT_EQ(changes, 0);
    // A year on from September 2025 is September 2026, one month past the range, so the display
    // stops at August 2026. That is a real change and is reported once.
    K.NavButton(3)->click();
    EXPECT_EQ(K.GetDisplayDate(), QDate(2026, 8, 1));
    EXPECT_EQ(changes, 1);
    K.NavButton(2)->click();
    EXPECT_EQ(K.DisplayMonth(), 8);
    // The glyphs of the library; a button without one shows its text.
    EXPECT_FALSE(K.PrevYearGlyph().isNull());
    EXPECT_EQ(K.NavButton(0)->text(), QString());
    // A null icon makes the button fall back to its text; the tooltip does not depend on the
    // glyph.
    K.SetPrevYearGlyph(QIcon());
    EXPECT_EQ(K.NavButton(0)->text(), QStringLiteral("<<"));
    EXPECT_EQ(K.NavButton(0)->toolTip(), QStringLiteral("- Year"));
    EXPECT_EQ(K.NavButton(1)->toolTip(), QStringLiteral("- Month"));
    EXPECT_EQ(K.NavButton(2)->toolTip(), QStringLiteral("+ Month"));
    EXPECT_EQ(K.NavButton(3)->toolTip(), QStringLiteral("+ Year"));
    K.SetDisplayMonth(1);
    EXPECT_EQ(K.GetDisplayDate(), QDate(2026, 1, 1));
    // The display is at January 2026, so this asks for January 2030. Clamping works on the whole
    // month, not on the year alone, and therefore gives August 2026 instead of January 2026.
    K.SetDisplayYear(2030);
    EXPECT_EQ(K.GetDisplayDate(), QDate(2026, 8, 1));
    // A new bound moves the period and the month inside it.
    K.SetStartDate(Day(2025, 10, 1));
    // The start of 1 October now lies before the range and is moved up to the new first day.
    K.SetCalendarBeginDate(Day(2025, 11, 1));
    EXPECT_EQ(K.StartDate(), Day(2025, 11, 1));
}

TEST_F(Kalender, YearsAreKeptBetween1900And2100)
{
    // No calendar range is set here, so these are the calendar's own year limits. A year outside
    // them is clamped: 1850 becomes 1900.
    K.SetDisplayDate(QDate(2100, 12, 1));
    K.NavButton(3)->click();
    EXPECT_EQ(K.DisplayYear(), 2100);
    K.SetDisplayYear(1850);
    EXPECT_EQ(K.DisplayYear(), 1900);
}

TEST_F(Kalender, TheMonthAndYearButtonsSelectTheirPeriod)
{
    K.SetDisplayDate(QDate(2025, 10, 1));
    EXPECT_EQ(K.YearButton()->text(), QStringLiteral("2025"));
    // The month names count from 0, so October, month 10, is at index 9.
    EXPECT_EQ(K.MonthButton()->text(), K.MonthNames().Names[9]);
    Click(K.MonthButton(), QPoint(2, 2));
    EXPECT_EQ(K.StartDate(), Day(2025, 10, 1));
    EXPECT_EQ(K.FinishDate(), Day(2025, 10, 31));
    // The handler receives the shown year and may replace both ends through its references. With
    // 2025 it turns the calendar year into 1 September 2025 to 31 August 2026.
    K.OnSelectYear = [](TQumoCustomCalendar&, int year, QDateTime& start, QDateTime& finish) {
        start = Day(year, 9, 1);
        finish = Day(year + 1, 8, 31);
    };
    K.YearButtonClick(false);
    EXPECT_EQ(K.StartDate(), Day(2025, 9, 1));
    EXPECT_EQ(K.FinishDate(), Day(2026, 8, 31));
    // A week number selects its week.
    Click(K.WeekPanel(2), QPoint(2, 2));
    // Row 0 begins on Monday 29 September, so row 2 begins 14 days later, on 13 October. The month
    // shown is still October, although the period selected before began in September.
    EXPECT_EQ(K.StartDate(), Day(2025, 10, 13));
    EXPECT_EQ(K.FinishDate(), Day(2025, 10, 19));
}

TEST_F(Kalender, ADoubleClickInThePreviousMonthsCellsGivesThatDate)
{
    K.SetDisplayDate(QDate(2025, 10, 1));
    QDateTime clicked;
    K.OnDayDblClick = [&clicked](TQumoCustomCalendar&, const QDateTime& date) { clicked = date; };
    // 1 October 2025 is a Wednesday, so with a Monday start the first two cells hold 29 and 30
    // September.
    TDayPanel* day = K.DayPanel(0, 1);
    EXPECT_EQ(day->Caption(), QStringLiteral("30"));
    Click(day, QPoint(3, 3), QEvent::MouseButtonDblClick);
    EXPECT_EQ(clicked, Day(2025, 9, 30));
}

TEST_F(Kalender, TodayIsMarked)
{
    const QDate today = QDate::currentDate();
    // Installed before the month is set, so that laying out the days can call it. The hint it
    // returns is appended to the calendar's own text for today and does not replace it.
    K.OnSetupDay = [today](TQumoCustomCalendar&, const QDate& date, TColor&, QString& hint) {
        if (date == today)
            hint = QStringLiteral("Feest");
    };
    K.SetDisplayDate(today);
    TDayPanel* day = Panel(K, today);
    EXPECT_EQ(day->Color(), K.TodayColor());
    EXPECT_EQ(day->toolTip(), QStringLiteral("Today - Feest"));
    EXPECT_EQ(K.WeekPanel(K.TodayRow())->toolTip(), QStringLiteral("This week"));
}

TEST(KalenderWeken, TheWeekColumnWithAMondayStartIsTheIsoWeekOfEachRow)
{
    // Lines starting with # are skipped. A line starting with W holds a year and its number of
    // weeks; the others hold a year, a month and the week numbers of the six rows.
    QFile file(Testpaths::Path(Testpaths::DataDir, "/isoweken.txt"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
    TQumoCalendar k;
    k.SetStartOnMonday(true);
    int months = 0;
    while (!file.atEnd()) {
        const QString line = QString::fromLatin1(file.readLine()).trimmed();
        if (line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList f = line.split(QLatin1Char(' '));
        if (f[0] == QLatin1String("W")) {
            EXPECT_EQ(k.WeeksInYear(f[1].toInt()), f[2].toInt()) << f[1].toStdString();
            continue;
        }
        k.SetDisplayDate(QDate(f[0].toInt(), f[1].toInt(), 1));
        for (int row = 0; row < 6; ++row)
            EXPECT_EQ(k.WeekPanel(row)->text(), f[2 + row]) << line.toStdString() << " row " << row;
        ++months;
    }
    // Guards against a truncated data file, with which the loop would pass having checked too
    // little: 51 years of 12 months make 612.
    EXPECT_EQ(months, 51 * 12);
    // The two months that first showed a week too many.
    k.SetDisplayDate(QDate(1993, 8, 1));
    // 1 August 1993 is a Sunday, the last day of the ISO week that began on 26 July, so the month
    // opens in week 30. 1 April 2012 is likewise the Sunday that closes week 13.
    EXPECT_EQ(k.MonthToWeek(8), 30);
    k.SetDisplayDate(QDate(2012, 4, 1));
    EXPECT_EQ(k.MonthToWeek(4), 13);
    // An ISO year has 53 weeks when it starts on a Thursday, as 2015 does, or is a leap year
    // starting on a Wednesday, as 2020 is.
    EXPECT_EQ(k.WeeksInYear(2015), 53);
    EXPECT_EQ(k.WeeksInYear(2020), 53);
    EXPECT_EQ(k.WeeksInYear(2019), 52);
    EXPECT_EQ(k.WeeksInYear(2021), 52);
}

TEST(DayPanel, TheHitTestOfEachOrientation)
{
    TDayPanel day;
    day.resize(40, 40);
    day.SetShowCaption(false);
    // The points lie on both sides of each dividing line, and the line itself belongs to the
    // afternoon. On the diagonal of a 40 by 40 cell, (20, 19) gives 760 < 800 and is morning,
    // while (20, 20) gives 800 < 800, which is false.
    struct TCase
    {
        TDayOrientation Orientation;
        int X, Y;
        TDayArea Area;
    } cases[] = {
        {doVertical, 35, 19, daBeforeNoon},  {doVertical, 0, 20, daAfterNoon},
        {doHorizontal, 19, 39, daBeforeNoon}, {doHorizontal, 20, 0, daAfterNoon},
        // Y * W < H * (W - X)
        {doDiagonal, 10, 10, daBeforeNoon},  {doDiagonal, 30, 30, daAfterNoon},
        {doDiagonal, 20, 19, daBeforeNoon},  {doDiagonal, 20, 20, daAfterNoon},
    };
    for (const TCase& c : cases) {
        day.SetDayOrientation(c.Orientation);
        EXPECT_EQ(day.MouseToDayArea(c.X, c.Y), c.Area) << int(c.Orientation) << " " << c.X << "," << c.Y;
    }
    // With the caption strip its text height is taken off first.
    day.SetShowCaption(true);
    day.SetDayOrientation(doVertical);
    // Measured from the panel's own font, so the expectations hold whatever font the machine
    // supplies.
    const int h = QFontMetrics(day.font()).height();
    EXPECT_EQ(day.MouseToDayArea(5, h - 1), daHeader);
    EXPECT_EQ(day.MouseToDayArea(5, h), daBeforeNoon);
    // Only the space below the caption is halved. With h = 16, 24 pixels remain and the afternoon
    // begins at 16 + 12 = 28.
    EXPECT_EQ(day.MouseToDayArea(5, h + (40 - h) / 2), daAfterNoon);
    EXPECT_EQ(AreaToSelect(daHeader), dsAll);
}

namespace {

// Draws one cell straight into an image, without a widget, so the colours of the halves are given
// directly and no code has to be looked up.
QImage Draw(TDayOrientation orientation, const QString& morning, const QString& afternoon, bool showCode = false)
{
    QImage image(40, 40, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    TDayData data;
    // The data only points at the painter, which must stay alive and active until DrawDay returns.
    data.Canvas = &p;
    data.Rect = QRect(0, 0, 40, 40);
    data.ShowCaption = false;
    data.ShowCode = showCode;
    data.BeforeNoonCode = morning;
    data.AfterNoonCode = afternoon;
    data.BeforeNoonColor = Red;
    data.AfterNoonColor = Blue;
    data.DayOrientation = orientation;
    Daypanel::DrawDay(data);
    return image;
}

} // namespace

TEST(DayPanel, PixelsOfADrawnDay)
{
    const QImage vertical = Draw(doVertical, QString(), QString());
    // The probes stay well away from the middle, where the two halves meet.
    EXPECT_EQ(vertical.pixelColor(5, 5), QColor(Qt::red));
    EXPECT_EQ(vertical.pixelColor(5, 35), QColor(Qt::blue));
    const QImage horizontal = Draw(doHorizontal, QString(), QString());
    EXPECT_EQ(horizontal.pixelColor(5, 5), QColor(Qt::red));
    EXPECT_EQ(horizontal.pixelColor(35, 5), QColor(Qt::blue));
    const QImage diagonal = Draw(doDiagonal, QString(), QString());
    EXPECT_EQ(diagonal.pixelColor(5, 5), QColor(Qt::red));
    EXPECT_EQ(diagonal.pixelColor(35, 35), QColor(Qt::blue));
    // "_" is a black line across its half, in the side-by-side layout only
    // and also when codes are hidden.
    const QImage line = Draw(doHorizontal, QStringLiteral("_"), QString());
    // The line runs at mid-height, y = 20, and stops at the border of the morning half, so x = 30
    // still shows the afternoon colour.
    EXPECT_EQ(line.pixelColor(10, 20), QColor(Qt::black));
    EXPECT_EQ(line.pixelColor(30, 20), QColor(Qt::blue));
    const QImage noLine = Draw(doVertical, QStringLiteral("_"), QString());
    // In the vertical layout the morning half is 20 pixels high, so y = 10 is where its line would
    // be.
    EXPECT_EQ(noLine.pixelColor(10, 10), QColor(Qt::red));

    // The panel itself: its left and top border in the separator colour.
    TDayPanel panel;
    panel.resize(40, 40);
    panel.SetShowCaption(false);
    panel.SetDayOrientation(doHorizontal);
    // Any code but Z would give green. The afternoon has no code and must show the panel's own
    // colour, so green there would mean that an empty code had been looked up.
    panel.OnGetDayColorCode = [](const QString& code) { return code == QLatin1String("Z") ? Red : Green; };
    panel.SetBeforeNoonCode(QStringLiteral("Z"));
    // grab renders the panel without it being shown on screen.
    const QImage shot = panel.grab().toImage();
    EXPECT_EQ(shot.pixelColor(10, 30), QColor(Qt::red));
    EXPECT_EQ(shot.pixelColor(0, 30), Iscolor::ColorToQColor(Qumocalcolors::SeparatorColor()));
    EXPECT_EQ(shot.pixelColor(30, 30), Iscolor::ColorToQColor(panel.Color()));
}

TEST(CalendarGrid, CellsWithAtCodesAndASingleCode)
{
    TCalendarGrid grid;
    grid.resize(300, 200);
    grid.SetDayOrientation(doHorizontal);
    grid.setRowCount(3);
    grid.setColumnCount(4);
    grid.ColorCodes() << QStringLiteral("Z=255") << QStringLiteral("A=16711680");
    // SetCell takes the column first and then the row, the reverse of the model's index.
    grid.SetCell(1, 1, QStringLiteral("Z@A"));
    grid.SetCell(2, 1, QStringLiteral("A"));
    grid.SetCell(0, 1, QStringLiteral("Z@A"));
    QString morning;
    QString afternoon;
    TCalendarGrid::SplitCodes(QStringLiteral("Z@A"), morning, afternoon);
    EXPECT_EQ(morning, QStringLiteral("Z"));
    EXPECT_EQ(afternoon, QStringLiteral("A"));
    // The afternoon still holds the A of the previous split, so this also checks that a text
    // without @ empties it.
    TCalendarGrid::SplitCodes(QStringLiteral("A"), morning, afternoon);
    EXPECT_EQ(afternoon, QString());
    EXPECT_EQ(grid.columnWidth(1), Qumocalcolors::DayPanelWidth());
    // The grid must be shown and its pending events handled before the grab, so that the cell
    // rectangles match the drawn pixels.
    grid.show();
    QApplication::processEvents();
    const QImage shot = grid.viewport()->grab().toImage();
    // fx is a fraction of the cell's width: 0.2 falls in the morning half and 0.8 in the afternoon
    // half. The probe sits a quarter of the way down, clear of mid-height.
    auto probe = [&](int col, int row, double fx) {
        const QRect r = grid.visualRect(grid.model()->index(row, col));
        return shot.pixelColor(r.left() + int(r.width() * fx), r.top() + r.height() / 4);
    };
    EXPECT_EQ(probe(1, 1, 0.2), QColor(Qt::red));
    EXPECT_EQ(probe(1, 1, 0.8), QColor(Qt::blue));
    EXPECT_EQ(probe(2, 1, 0.2), QColor(Qt::blue));
    EXPECT_EQ(probe(2, 1, 0.8), Iscolor::ColorToQColor(Adminprefs::clWindow));
    // The fixed column is an ordinary cell.
    EXPECT_NE(probe(0, 1, 0.2), QColor(Qt::red));
    grid.SetFirstDayCol(1);
    EXPECT_EQ(grid.FirstDayCol(), -1);
    grid.SetFirstDayCol(2);
    EXPECT_EQ(grid.GetFirstDayCol(), 2);
}

TEST(Qumocalcolors, TheSettingsReadBackAndMissingKeysGiveTheFactoryValues)
{
    TMemIniFile ini{QString()};
    Qumocalcolors::ReadCalColors(ini);
    EXPECT_EQ(Qumocalcolors::SeparatorStyle(), psDot);
    EXPECT_EQ(Qumocalcolors::SeparatorColor(), Qumocalcolors::clSilver);
    EXPECT_EQ(Qumocalcolors::DayPanelWidth(), 30);
    EXPECT_EQ(Qumocalcolors::KalenderFont(), Qumocalcolors::DefaultKalenderFont());
    // The accessors return references to settings shared by the whole process, so an assignment
    // takes effect at once and outlasts this test.
    Qumocalcolors::SeparatorStyle() = psDashDot;
    Qumocalcolors::DayPanelWidth() = 44;
    Qumocalcolors::KalenderFont() = {QStringLiteral("DejaVu Sans"), Red, 11, quint8(fsBold | fsUnderline)};
    Qumocalcolors::WriteCalColors(ini);
    EXPECT_EQ(ini.ReadString(QStringLiteral("AfwKalenderFont"), QStringLiteral("AfwFontStyleUnderline"), {}),
              QStringLiteral("1"));
    // Overwritten between writing and reading, so that the read-back cannot pass on values left in
    // memory.
    Qumocalcolors::SeparatorStyle() = psSolid;
    Qumocalcolors::DayPanelWidth() = 1;
    Qumocalcolors::KalenderFont() = {};
    Qumocalcolors::ReadCalColors(ini);
    EXPECT_EQ(Qumocalcolors::SeparatorStyle(), psDashDot);
    EXPECT_EQ(Qumocalcolors::DayPanelWidth(), 44);
    EXPECT_EQ(Qumocalcolors::KalenderFont(),
              (TFontRecord{QStringLiteral("DejaVu Sans"), Red, 11, quint8(fsBold | fsUnderline)}));
    QWidget w;
    Qumocalcolors::SetKalenderFont(w);
    EXPECT_EQ(w.font().pointSize(), 11);
    EXPECT_TRUE(w.font().bold());
    // A QFont carries no colour, so the font colour applied to the widget is read back separately.
    EXPECT_EQ(Qumocalcolors::FontColorOf(w), Red);
    // Reading from a new ini that holds no keys puts the factory values back, so later tests do
    // not inherit the changed settings.
    Qumocalcolors::ReadCalColors(*std::make_unique<TMemIniFile>(QString()));
}
