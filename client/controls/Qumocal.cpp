/*
 * Shows one month as six weeks of day panels with week numbers, and keeps a period with a start
 * and a finish that may cover half days. Navigation ends in ApplyDisplay, which stores the month,
 * reports it and calls SetupMonth to fill the cells. Mouse events on days, week numbers and the
 * month and year buttons come in through eventFilter and become calls of SetStart and SetFinish.
 * Those two call one another to keep the ends in order, so their early returns matter. Until a
 * month has been applied FDisplayYear is 0, and SetupMonth and UpdateCaptions do nothing.
 */
#include "Qumocal.h"

#include "Iscolor.h"
#include "Qumocalcolors.h"

#include "rtl/Datetime.h"
#include "rtl/FormatSettings.h"
#include "widgets/Qumodlg.h"
#include "rtl/Named.h"

#include <QCursor>
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolButton>

#include <algorithm>

namespace {

constexpr int HeaderHeight = 26;
constexpr int StatusLineHeight = 19;
constexpr int MinYear = 1900;
constexpr int MaxYear = 2100;

QString ColorStyle(TColor color)
{
    return Iscolor::ColorToQColor(color).name();
}

// Replaces the label's whole style sheet, so any other style given to a week number or heading
// this way is lost at the next SetupMonth.
void SetTextColor(QLabel* label, TColor color)
{
    label->setStyleSheet(QStringLiteral("color: %1;").arg(ColorStyle(color)));
}

// Puts a clicked day together with the time of an existing end of the period, so that picking
// another day keeps the time of day. Without such an end the time is midnight.
QDateTime WithTime(const QDate& date, const QDateTime& timeOf)
{
    return QDateTime(date, timeOf.isValid() ? timeOf.time() : QTime(0, 0));
}

// The three arrays share one index with FNav, FGlyphs and the cases of NavClick: 0 year back, 1
// month back, 2 month on, 3 year on. Reordering one means reordering them all.
const char* const NavTexts[4] = {"<<", "<", ">", ">>"};
const char* const NavHints[4] = {"- Year", "- Month", "+ Month", "+ Year"};
const char* const NavGlyphs[4] = {"PREVYEAR", "PREVMONTH", "NEXTMONTH", "NEXTYEAR"};

} // namespace

TQumoMonthNames::TQumoMonthNames()
{
    Names = DefaultFormatSettings().LongMonthNames;
}

TQumoCalendarHeaders::TQumoCalendarHeaders()
{
    Days = DefaultFormatSettings().ShortDayNames;
}

// Builds all the parts first and lays them out afterwards. The setters at the end reach into the
// header, grid and footer, so they must stay behind the creation of those parts. The days are
// handed the orientation, range colour and code lookup here; later changes reach them through the
// setters.
TQumoCustomCalendar::TQumoCustomCalendar(QWidget* parent)
    : QFrame(parent)
    , FRangeColor(Qumocalcolors::clAqua)
    , FWeekColor(Qumocalcolors::clWhite)
    , FDayOrientation(Adminprefs::AfwOrientatie())
{
    setLineWidth(1);
    FHeader = Named<QWidget>(QStringLiteral("HeaderPanel"), this);
    QFont bold = font();
    bold.setBold(true);
    FHeader->setFont(bold);
    for (int i = 0; i < 4; ++i) {
        auto* button = Named<QToolButton>(QString::fromLatin1(NavGlyphs[i]), FHeader);
        button->setToolTip(QString::fromLatin1(NavHints[i]));
        button->setAutoRaise(true);
        const QString resource = QStringLiteral(":/uicontrols/glyphs/%1.png").arg(QString::fromLatin1(NavGlyphs[i]));
        // A missing picture leaves the glyph null, and SetGlyph then shows the text from NavTexts
        // instead.
        if (QFile::exists(resource))
            FGlyphs[i] = QIcon(resource);
        connect(button, &QToolButton::clicked, this, TQumoDlg::Guarded([this, i] { NavClick(i); }));
        // Must come before SetGlyph, which finds the button through FNav.
        FNav[i] = button;
        SetGlyph(i, FGlyphs[i]);
    }
    FMonthButton = Named<QPushButton>(QStringLiteral("MonthButton"), FHeader);
    FMonthButton->setFlat(true);
    FMonthButton->installEventFilter(this);
    FYearButton = Named<QPushButton>(QStringLiteral("YearButton"), FHeader);
    FYearButton->setFlat(true);
    FYearButton->installEventFilter(this);
    FHeaderCaption = new QLabel(FHeader);
    FHeaderCaption->setAlignment(Qt::AlignCenter);
    FHeaderCaption->hide();

    FGrid = Named<QWidget>(QStringLiteral("GridPanel"), this);
    for (int i = 0; i < 8; ++i) {
        FHeadings[i] = new QLabel(FGrid);
        FHeadings[i]->setAlignment(Qt::AlignCenter);
    }
    for (int i = 0; i < 6; ++i) {
        FWeeks[i] = Named<QLabel>(QStringLiteral("Week%1").arg(i), FGrid);
        FWeeks[i]->setAlignment(Qt::AlignCenter);
        FWeeks[i]->installEventFilter(this);
    }
    for (int i = 0; i < 42; ++i) {
        auto* day = Named<TDayPanel>(QStringLiteral("Day%1").arg(i), FGrid);
        day->SetDayOrientation(FDayOrientation);
        day->SetSelectedColor(FRangeColor);
        // The day asks the calendar for the colour of a code, so the list in FColorCodes is kept
        // in one place.
        day->OnGetDayColorCode = [this](const QString& code) { return GetDayColorCode(code); };
        day->installEventFilter(this);
        // Without tracking, Qt sends moves just while a button is held down, which is all that
        // dragging needs.
        day->setMouseTracking(false);
        FDays[i] = day;
    }

    FFooter = Named<QWidget>(QStringLiteral("FooterPanel"), this);
    FStartPanel = Named<QLabel>(QStringLiteral("StartPanel"), FFooter);
    FFinishPanel = Named<QLabel>(QStringLiteral("FinishPanel"), FFooter);

    SetPlain(false);
    resize(236, 206);
    UpdateCaptions();
    // The first call that really shows a month: it gives FDisplayYear a value, and from then on
    // the captions and cells are filled.
    SetDisplayDate(QDate::currentDate());
}

TQumoCustomCalendar::~TQumoCustomCalendar() = default;

TQumoCalendar::TQumoCalendar(QWidget* parent)
    : TQumoCustomCalendar(parent)
{
}

TQumoCalendar::~TQumoCalendar() = default;

// --- week arithmetic

int TQumoCustomCalendar::AdjustedWeekday(const QDate& date) const
{
    const int iso = date.dayOfWeek(); // Monday 1 .. Sunday 7
    return FStartOnMonday ? iso : iso % 7 + 1;
}

int TQumoCustomCalendar::DaysInMonth(int month, int year)
{
    static constexpr int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // A month outside 1 to 12 has 0 days, so the code getters and setters refuse any day number
    // for it.
    if (month < 1 || month > 12)
        return 0;
    if (month == 2 && QDate::isLeapYear(year))
        return 29;
    return days[month - 1];
}

// Counts the weeks from the columns of 1 January and 31 December. The first week belongs to the
// year when 1 January lies in the first four columns, the last one when 31 December lies in column
// 4 or later. With Monday weeks, 2020 runs from column 3 to column 4: A = 366 - 3 + 7 = 370 and
// (370 - 4 + 7) / 7 = 53.
int TQumoCustomCalendar::WeeksInYear(int year) const
{
    const int F1 = AdjustedWeekday(QDate(year, 1, 1));
    const int L = AdjustedWeekday(QDate(year, 12, 31));
    int A = QDate(year, 1, 1).daysInYear() - F1;
    if (F1 < 5)
        A += 7;
    const int W = L < 4 ? (A - L) / 7 : (A - L + 7) / 7;
    // The division can come out one short when 1 January belongs to the last week of the year
    // before. For 2021 both columns are 5: A = 360, (360 - 5 + 7) / 7 = 51, and the year has 52
    // weeks.
    return W == 51 ? 52 : W;
}

// The number of the week in the first row of a month in the displayed year, before any wrap at the
// year's end. S counts the days before the month. For March 2024 with Monday weeks S = 60 and F1 =
// 1, so (60 + 1 - 1) / 7 + 1 = 9. SetupMonth handles January itself, since its first row may
// belong to the previous year.
int TQumoCustomCalendar::MonthToWeek(int month) const
{
    const int year = FDisplayYear;
    const int F1 = AdjustedWeekday(QDate(year, 1, 1));
    int S = 0;
    for (int m = 1; m < month; ++m)
        S += DaysInMonth(m, year);
    if (FStartOnMonday) {
        // The week of the row's Monday: in a year whose first week starts
        // after 1 January, a month starting on Sunday has its row's Monday
        // in the week before.
        const int A = F1 < 5 ? (S + F1 - 1) / 7 : (S + F1 - 8) / 7;
        return A + 1;
    }
    const int A = (S + F1 - (F1 < 5 ? 1 : 7)) / 7;
    if (QDate(year, month, 1).dayOfWeek() == 6)
        return A;
    return A + 1;
}

// --- the month

void TQumoCustomCalendar::SetupMonth()
{
    if (FDisplayYear == 0)
        return;
    const QDate first(FDisplayYear, FDisplayMonth, 1);
    const int F = AdjustedWeekday(first);
    const QDate today = QDate::currentDate();
    const QDate start = FStartDate.isValid() ? FStartDate.date() : QDate();
    const QDate finish = FFinishDate.isValid() ? FFinishDate.date() : QDate();
    // Cleared first, so that a month without today among its cells marks no week as the current
    // one.
    FTodayRow = -1;
    for (int k = 0; k < 42; ++k) {
        TDayPanel* day = FDays[k];
        // The first of the month lands in column F of the top row and the cells before it run back
        // into the previous month. For January 2021 with Monday weeks F = 5: cell 0 is 28 December
        // and cell 4 is 1 January.
        const QDate date = first.addDays(k - (F - 1));
        FCellDates[k] = date;
        // DragOver compares this month with the displayed one to see that a drag has reached a
        // neighbouring month.
        day->SetTag(date.month());
        day->SetCaption(QString::number(date.day()));
        const bool otherMonth = date.month() != FDisplayMonth;
        // Cells outside the month lose their codes. Those inside keep them, because an
        // OnChangeMonth handler may have set them just before; codes belong to the cell, so such a
        // handler has to replace those of the month before.
        if (otherMonth) {
            day->SetBeforeNoonCode(QString());
            day->SetAfterNoonCode(QString());
        }
        TColor color = FDayColor;
        QString hint;
        // Runs for all 42 cells, those of the neighbouring months included. The colour it starts
        // from is the normal day colour.
        if (OnSetupDay)
            OnSetupDay(*this, date, color, hint);
        const bool inRange = start.isValid() && finish.isValid() && start <= date && date <= finish;
        TDaySelected selected = dsNone;
        if (inRange) {
            // On a single day, equal halves stay that half and different ones make the whole day:
            // a start before noon with a finish after noon gives dsAll.
            if (date == start && date == finish)
                selected = FStartSelected == FFinishSelected ? FStartSelected : dsAll;
            else if (date == finish)
                selected = FFinishSelected == dsAfterNoon ? dsAll : FFinishSelected;
            else if (date == start)
                selected = FStartSelected == dsBeforeNoon ? dsAll : FStartSelected;
            else
                selected = dsAll;
        }
        day->SetSelected(selected);
        if (date == today) {
            // Today keeps its own colour whatever OnSetupDay chose, but the handler's hint is
            // still shown behind the word Today.
            day->SetColor(otherMonth ? Qumocalcolors::clBtnFace : FTodayColor);
            day->setToolTip(hint.isEmpty() ? QStringLiteral("Today") : QStringLiteral("Today - ") + hint);
            FTodayRow = k / 7;
        } else {
            if (otherMonth)
                day->SetColor(Qumocalcolors::clSilver);
            else if (!inRange)
                day->SetColor(FDayColor);
            // The handler's colour is applied just to a cell that has the normal day colour, so
            // the silver of the neighbouring months stays.
            if (day->Color() == FDayColor)
                day->SetColor(color);
            day->setToolTip(hint);
        }
        day->ResetColors();
    }
    // Week numbers.
    for (int i = 0; i < 6; ++i) {
        int week;
        // January's first row is week 1 when at least four of its days lie in January (F below 5).
        // Otherwise it is the last week of the year before and the next row starts at 1: January
        // 2021 with Monday weeks shows 53, 1, 2 and so on.
        if (FDisplayMonth == 1) {
            if (F < 5)
                week = i + 1;
            else
                week = i == 0 ? WeeksInYear(FDisplayYear - 1) : i;
        } else {
            week = MonthToWeek(FDisplayMonth) + i;
            const int weeks = WeeksInYear(FDisplayYear);
            // The last rows can run into the next year. December 2024 with Monday weeks starts at
            // week 48, so its sixth row would be 53; the year has 52 weeks, and the row shows 1.
            if (week > weeks)
                week -= weeks;
        }
        QLabel* label = FWeeks[i];
        label->setText(QString::number(week));
        if (i == FTodayRow) {
            label->setToolTip(QStringLiteral("This week"));
            SetTextColor(label, FTodayColor);
        } else {
            label->setToolTip(QString());
            const QDate rowStart = FCellDates[i * 7];
            // The row's seven days and the period share at least one day, both ends counted.
            const bool overlaps = start.isValid() && finish.isValid() && rowStart <= finish && rowStart.addDays(6) >= start;
            SetTextColor(label, overlaps ? FRangeColor : FWeekColor);
        }
    }
    FHeadings[0]->setText(FHeaders.Week);
    SetTextColor(FHeadings[0], FWeekColor);
    for (int i = 0; i < 7; ++i) {
        // The names start with Sunday. With Monday weeks the index runs 1 to 6 and then 0, which
        // puts Sunday in the last column.
        const int dayIndex = FStartOnMonday ? (i + 1) % 7 : i;
        FHeadings[i + 1]->setText(FHeaders.Days[dayIndex]);
    }
}

void TQumoCustomCalendar::UpdateCaptions()
{
    if (FDisplayYear == 0)
        return;
    FMonthButton->setText(FMonthNames.Names[FDisplayMonth - 1]);
    FYearButton->setText(Sysutils::FormatDateTime(QStringLiteral("yyy"), QDate(FDisplayYear, FDisplayMonth, 1)));
    FHeaderCaption->setText(FMonthNames.Names[FDisplayMonth - 1] + QLatin1Char(' ') + QString::number(FDisplayYear));
    FMonthButton->setVisible(!FSingleDate);
    FYearButton->setVisible(!FSingleDate);
    FHeaderCaption->setVisible(FSingleDate);
    // The month and year buttons share the header by the length of their texts, so a new caption
    // needs a new layout.
    LayoutParts();
}

void TQumoCustomCalendar::UpdateStatus()
{
    FStartPanel->setText(FStartDate.isValid()
                             ? (FSingleDate ? QStringLiteral(" Date") : QStringLiteral(" Start")) + QStringLiteral(":   ")
                                   + Sysutils::FormatDateTime(FDateFormat, FStartDate)
                             : QString());
    FFinishPanel->setText(FFinishDate.isValid()
                              ? QStringLiteral(" Finish: ") + Sysutils::FormatDateTime(FDateFormat, FFinishDate)
                              : QString());
}

// --- display

QDate TQumoCustomCalendar::ClipToRange(const QDate& date) const
{
    if (FCalendarBeginDate.isValid() && date < FCalendarBeginDate.date())
        return FCalendarBeginDate.date();
    if (FCalendarEndDate.isValid() && date > FCalendarEndDate.date())
        return FCalendarEndDate.date();
    return date;
}

// Shows a month without checking it against the calendar's range or the year limits; callers that
// need those apply them first. The fields are set before OnChangeMonth, so a handler that sets
// codes by day number reaches the cells of the new month. SetupMonth follows, so the handler's
// data is there when the days are coloured.
void TQumoCustomCalendar::ApplyDisplay(int year, int month)
{
    FDisplayYear = year;
    FDisplayMonth = month;
    UpdateCaptions();
    if (OnChangeMonth)
        OnChangeMonth(*this, year, month);
    SetupMonth();
}

// Shows the month of a date, moved into the calendar's range first and into the years 1900 to 2100
// after that. An invalid date changes nothing.
void TQumoCustomCalendar::SetDisplayDate(const QDate& date)
{
    if (!date.isValid())
        return;
    QDate clipped = ClipToRange(date);
    if (clipped.year() < MinYear)
        clipped = QDate(MinYear, 1, 1);
    if (clipped.year() > MaxYear)
        clipped = QDate(MaxYear, 12, 1);
    if (FDisplayYear != 0 && GetDisplayDate() == clipped)
        return;
    ApplyDisplay(clipped.year(), clipped.month());
}

void TQumoCustomCalendar::ShowMonth(int year, int month)
{
    // Between the months of the range, each bound only when set.
    const int key = year * 12 + (month - 1);
    int bounded = key;
    if (FCalendarBeginDate.isValid())
        bounded = std::max(bounded, FCalendarBeginDate.date().year() * 12 + FCalendarBeginDate.date().month() - 1);
    if (FCalendarEndDate.isValid())
        bounded = std::min(bounded, FCalendarEndDate.date().year() * 12 + FCalendarEndDate.date().month() - 1);
    int y = std::clamp(bounded / 12, MinYear, MaxYear);
    int m = std::clamp(bounded % 12 + 1, 1, 12);
    if (y == FDisplayYear && m == FDisplayMonth)
        return;
    ApplyDisplay(y, m);
}

void TQumoCustomCalendar::SetDisplayYear(int value)
{
    ShowMonth(value, FDisplayMonth);
}

void TQumoCustomCalendar::SetDisplayMonth(int value)
{
    ShowMonth(FDisplayYear, std::clamp(value, 1, 12));
}

// Steps from the displayed month by the button's index. SetDisplayDate stops the step at the
// range, so a year back from just after the begin date shows the month of the begin date.
void TQumoCustomCalendar::NavClick(int index)
{
    QDate target = GetDisplayDate();
    switch (index) {
    case 0:
        target = target.addYears(-1);
        break;
    case 1:
        target = target.addMonths(-1);
        break;
    case 2:
        target = target.addMonths(1);
        break;
    default:
        target = target.addYears(1);
        break;
    }
    SetDisplayDate(target);
}

// --- range

void TQumoCustomCalendar::SetCalendarBeginDate(const QDateTime& value)
{
    if (value.isValid()) {
        const QDate bound = value.date();
        if (FStartDate.isValid() && FStartDate.date() < bound)
            SetStart(QDateTime(bound, QTime(0, 0)), dsAll);
        if (FFinishDate.isValid() && FFinishDate.date() < bound)
            SetFinish(QDateTime(bound, QTime(0, 0)), dsAll);
        // Goes straight to ApplyDisplay, because SetDisplayDate would still clip against the old
        // bound.
        if (FDisplayYear != 0 && GetDisplayDate() < bound)
            ApplyDisplay(bound.year(), bound.month());
    }
    FCalendarBeginDate = value;
}

void TQumoCustomCalendar::SetCalendarEndDate(const QDateTime& value)
{
    if (value.isValid()) {
        const QDate bound = value.date();
        // A period wholly after the bound is moved start first: 20 to 25 March with a bound of 10
        // March becomes 10 to 25 and then 10 to 10.
        if (FStartDate.isValid() && FStartDate.date() > bound)
            SetStart(QDateTime(bound, QTime(0, 0)), dsAll);
        if (FFinishDate.isValid() && FFinishDate.date() > bound)
            SetFinish(QDateTime(bound, QTime(0, 0)), dsAll);
        if (FDisplayYear != 0 && GetDisplayDate() > bound)
            ApplyDisplay(bound.year(), bound.month());
    }
    FCalendarEndDate = value;
}

// --- the period

void TQumoCustomCalendar::ClearPeriod()
{
    FStartDate = FFinishDate = QDateTime();
    FStartPanel->clear();
    FFinishPanel->clear();
    SetupMonth();
    if (OnChange)
        OnChange(*this);
}

// The rule that SetStart and SetFinish restore: the start is not after the finish, a single day
// does not run from afternoon to morning, and in single-date mode both ends are the same day.
bool TQumoCustomCalendar::EndsOutOfOrder() const
{
    const QDate s = FStartDate.date();
    const QDate f = FFinishDate.date();
    return s > f || (s == f && FStartSelected == dsAfterNoon && FFinishSelected == dsBeforeNoon)
        || (FSingleDate && f != s);
}

// Sets the start and, when the finish is missing or the ends no longer fit, makes the finish equal
// to it. With a period of 10 to 15, a start on the 20th gives 20 to 20. The nested SetFinish then
// redraws the month and fires OnChange itself, so handlers must expect OnChange twice for one
// call.
void TQumoCustomCalendar::SetStart(const QDateTime& date, TDaySelected covers)
{
    // An unchanged end returns without events, so setting the same day again is free of side
    // effects. The validity test lets an invalid date match just an invalid one.
    if (date == FStartDate && covers == FStartSelected && (date.isValid() || !FStartDate.isValid()))
        return;
    if (!date.isValid()) {
        ClearPeriod();
        return;
    }
    FPrevStartDate = FStartDate;
    FStartDate = date;
    FStartSelected = covers;
    if (OnStartClick)
        OnStartClick(*this, FStartDate);
    UpdateStatus();
    if (!FFinishDate.isValid() || EndsOutOfOrder())
        SetFinish(FStartDate, FStartSelected);
    else
        SetupMonth();
    if (OnChange)
        OnChange(*this);
}

// The counterpart of SetStart: a finish before the start pulls the start back onto it, so 10 to 15
// with a finish on the 5th becomes 5 to 5, not 5 to 10.
void TQumoCustomCalendar::SetFinish(const QDateTime& date, TDaySelected covers)
{
    if (date == FFinishDate && covers == FFinishSelected && (date.isValid() || !FFinishDate.isValid()))
        return;
    if (!date.isValid()) {
        ClearPeriod();
        return;
    }
    FPrevFinishDate = FFinishDate;
    FFinishDate = date;
    FFinishSelected = covers;
    if (OnFinishClick)
        OnFinishClick(*this, FFinishDate);
    UpdateStatus();
    // Without a start the finish is stored and reported but no days are redrawn; DayClick and
    // WeekClick rely on this and set the start right after it.
    if (FStartDate.isValid()) {
        if (EndsOutOfOrder())
            SetStart(FFinishDate, FFinishSelected);
        else
            SetupMonth();
    }
    if (OnChange)
        OnChange(*this);
}

// --- codes

void TQumoCustomCalendar::SetBeforeNoonCode(int day, const QString& code)
{
    if (day < 1 || day > DaysInMonth(FDisplayMonth, FDisplayYear))
        return;
    // Day numbers count from 1 and so do columns, hence the 2: with the first of the month in
    // column 5, day 1 is cell 4. The highest case, day 31 with the first in column 7, is cell 36.
    // It uses the displayed month and not FCellDates, so it already works inside OnChangeMonth.
    FDays[day + AdjustedWeekday(GetDisplayDate()) - 2]->SetBeforeNoonCode(code);
}

void TQumoCustomCalendar::SetAfterNoonCode(int day, const QString& code)
{
    if (day < 1 || day > DaysInMonth(FDisplayMonth, FDisplayYear))
        return;
    FDays[day + AdjustedWeekday(GetDisplayDate()) - 2]->SetAfterNoonCode(code);
}

QString TQumoCustomCalendar::GetBeforeNoonCode(int day) const
{
    if (day < 1 || day > DaysInMonth(FDisplayMonth, FDisplayYear))
        return {};
    return FDays[day + AdjustedWeekday(GetDisplayDate()) - 2]->BeforeNoonCode();
}

QString TQumoCustomCalendar::GetAfterNoonCode(int day) const
{
    if (day < 1 || day > DaysInMonth(FDisplayMonth, FDisplayYear))
        return {};
    return FDays[day + AdjustedWeekday(GetDisplayDate()) - 2]->AfterNoonCode();
}

TColor TQumoCustomCalendar::GetDayColorCode(const QString& code) const
{
    return Qumocalcolors::ColorOfCode(FColorCodes, code);
}

void TQumoCustomCalendar::SetColorCodes(const QStringList& value)
{
    // Stored before the loop, since the days' colour lookup reads FColorCodes.
    FColorCodes = value;
    for (TDayPanel* day : FDays)
        day->ResetColors();
}

// --- look

void TQumoCustomCalendar::SetDayColor(TColor value)
{
    FDayColor = value;
    SetupMonth();
}

void TQumoCustomCalendar::SetTodayColor(TColor value)
{
    FTodayColor = value;
    SetupMonth();
}

void TQumoCustomCalendar::SetRangeColor(TColor value)
{
    FRangeColor = value;
    for (TDayPanel* day : FDays)
        day->SetSelectedColor(value);
    SetupMonth();
}

void TQumoCustomCalendar::SetWeekColor(TColor value)
{
    FWeekColor = value;
    SetupMonth();
}

void TQumoCustomCalendar::SetStartOnMonday(bool value)
{
    FStartOnMonday = value;
    SetupMonth();
}

void TQumoCustomCalendar::SetDayOrientation(TDayOrientation value)
{
    FDayOrientation = value;
    for (TDayPanel* day : FDays)
        day->SetDayOrientation(value);
}

QFont TQumoCustomCalendar::TitleFont() const { return FMonthButton->font(); }

void TQumoCustomCalendar::SetTitleFont(const QFont& font)
{
    FMonthButton->setFont(font);
    FYearButton->setFont(font);
    LayoutParts();
}

QFont TQumoCustomCalendar::StartFont() const { return FStartPanel->font(); }
void TQumoCustomCalendar::SetStartFont(const QFont& font) { FStartPanel->setFont(font); }
QFont TQumoCustomCalendar::FinishFont() const { return FFinishPanel->font(); }
void TQumoCustomCalendar::SetFinishFont(const QFont& font) { FFinishPanel->setFont(font); }

// Takes an index from 0 to 3, unchecked. A null icon brings back the text arrows, so a button does
// not end up blank.
void TQumoCustomCalendar::SetGlyph(int index, const QIcon& glyph)
{
    FGlyphs[index] = glyph;
    QToolButton* button = FNav[index];
    button->setIcon(glyph);
    button->setText(glyph.isNull() ? QString::fromLatin1(NavTexts[index]) : QString());
}

void TQumoCustomCalendar::SetDateFormat(const QString& value)
{
    FDateFormat = value;
    UpdateStatus();
}

void TQumoCustomCalendar::SetMonthNames(const TQumoMonthNames& value)
{
    FMonthNames = value;
    UpdateCaptions();
}

void TQumoCustomCalendar::SetHeaders(const TQumoCalendarHeaders& value)
{
    FHeaders = value;
    SetupMonth();
}

void TQumoCustomCalendar::SetSingleDate(bool value)
{
    FSingleDate = value;
    if (value)
        FFinishDate = FStartDate;
    if (FFinishDate.isValid()) {
        const QDateTime day = FFinishDate;
        // Emptied so that SetStart sees a change and does not return early; it then redraws the
        // days and raises the events even when the day stays the same.
        FStartDate = QDateTime();
        SetStart(day, dsAll);
        if (!value)
            SetFinish(day, dsAll);
    }
    UpdateStatus();
    UpdateCaptions();
}

void TQumoCustomCalendar::SetPlain(bool value)
{
    FPlain = value;
    setFrameStyle(value ? QFrame::NoFrame : (QFrame::Panel | QFrame::Sunken));
    for (QWidget* inner : {FHeader, FGrid}) {
        inner->setAutoFillBackground(!value);
    }
    LayoutParts();
}

void TQumoCustomCalendar::SetShowStatus(bool value)
{
    FShowStatus = value;
    LayoutParts();
}

void TQumoCustomCalendar::SetShowYearBtns(bool value)
{
    FShowYearBtns = value;
    LayoutParts();
}

// --- layout

void TQumoCustomCalendar::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    LayoutParts();
}

void TQumoCustomCalendar::LayoutParts()
{
    // A resize or a setter can ask for a layout while the parts are still being made; the footer
    // is the last of the three panels to exist.
    if (!FFooter)
        return;
    const QRect inner = contentsRect();
    const int footerHeight = !FShowStatus ? 0 : (FSingleDate ? StatusLineHeight : 2 * StatusLineHeight);
    FHeader->setGeometry(inner.left(), inner.top(), inner.width(), HeaderHeight);
    // QRect's bottom is the last row inside the rectangle, hence the 1.
    FFooter->setGeometry(inner.left(), inner.bottom() + 1 - footerHeight, inner.width(), footerHeight);
    FFooter->setVisible(footerHeight > 0);
    FStartPanel->setGeometry(0, 0, inner.width(), StatusLineHeight);
    FFinishPanel->setGeometry(0, StatusLineHeight, inner.width(), StatusLineHeight);
    FFinishPanel->setVisible(!FSingleDate);
    FGrid->setGeometry(inner.left(), inner.top() + HeaderHeight, inner.width(),
                       std::max(0, inner.height() - HeaderHeight - footerHeight));

    // Header: the previous buttons at the left, the next ones at the right.
    const int bw = HeaderHeight - 4;
    const int w = FHeader->width();
    FNav[0]->setVisible(FShowYearBtns);
    FNav[3]->setVisible(FShowYearBtns);
    int left = 2;
    if (FShowYearBtns) {
        FNav[0]->setGeometry(left, 2, bw, bw);
        left += bw;
    }
    FNav[1]->setGeometry(left, 2, bw, bw);
    left += bw;
    int right = w - 2;
    if (FShowYearBtns) {
        FNav[3]->setGeometry(right - bw, 2, bw, bw);
        right -= bw;
    }
    FNav[2]->setGeometry(right - bw, 2, bw, bw);
    right -= bw;
    const int space = std::max(0, right - left);
    const QString monthText = FMonthButton->text();
    const double monthShare = monthText.size() * (monthText.size() < 4 ? 1.1 : 0.9);
    const double yearShare = FYearButton->text().size();
    // The month and year divide the space by weighted text length: a month of five letters counts
    // 4.5 against 4 for a four-digit year and gets 53 percent. The layout made in the constructor
    // has no texts yet, and the test avoids a division by zero there.
    const int monthWidth = monthShare + yearShare > 0 ? int(space * monthShare / (monthShare + yearShare)) : space / 2;
    FMonthButton->setGeometry(left, 2, monthWidth, bw);
    FYearButton->setGeometry(left + monthWidth, 2, space - monthWidth, bw);
    FHeaderCaption->setGeometry(left, 2, space, bw);

    // Grid: six rows of days under the headings, the week column at the left.
    const int gh = FGrid->height();
    const int gw = FGrid->width();
    // Whole-pixel cells, with the remainders given to the heading row and week column so that no
    // gap is left. At 236 by 206 with a frame of one pixel and no status lines the grid is 234 by
    // 178: cells are 29 by 27, the headings 16 high and the week column 31 wide.
    const int cellHeight = std::max(0, (gh - height() / 14) / 6);
    const int headingHeight = gh - 6 * cellHeight;
    const int cellWidth = gw / 8;
    const int weekWidth = gw - 7 * cellWidth;
    FHeadings[0]->setGeometry(0, 0, weekWidth, headingHeight);
    for (int c = 0; c < 7; ++c)
        FHeadings[c + 1]->setGeometry(weekWidth + c * cellWidth, 0, cellWidth, headingHeight);
    for (int r = 0; r < 6; ++r) {
        const int y = headingHeight + r * cellHeight;
        FWeeks[r]->setGeometry(0, y, weekWidth, cellHeight);
        for (int c = 0; c < 7; ++c)
            FDays[r * 7 + c]->setGeometry(weekWidth + c * cellWidth, y, cellWidth, cellHeight);
    }
}

// --- mouse

void TQumoCustomCalendar::DayClick(int index, TDayArea area, bool shift)
{
    const QDate date = FCellDates[index];
    const TDaySelected covers = AreaToSelect(area);
    if (shift && !FSingleDate) {
        SetFinish(WithTime(date, FFinishDate), covers);
        return;
    }
    const QDateTime at = WithTime(date, FStartDate);
    SetFinish(at, covers);
    SetStart(at, covers);
}

void TQumoCustomCalendar::WeekClick(int row, bool shift)
{
    const QDate first = FCellDates[row * 7];
    const QDate last = first.addDays(6);
    if (shift && !FSingleDate) {
        // Shift extends to whole weeks: the start moves back if it lies after the row's first day
        // and otherwise stays.
        if (FStartDate.isValid() && FStartDate.date() > first)
            SetStart(WithTime(first, FStartDate), dsAll);
        SetFinish(WithTime(last, FFinishDate), dsAll);
        return;
    }
    // A click on a week number selects that week, wherever the period was.
    if (!FFinishDate.isValid() || last > FFinishDate.date()) {
        SetFinish(WithTime(last, FFinishDate), dsAll);
        SetStart(WithTime(first, FStartDate), dsAll);
    } else {
        SetStart(WithTime(first, FStartDate), dsAll);
        SetFinish(WithTime(last, FFinishDate), dsAll);
    }
}

void TQumoCustomCalendar::DayDblClick(int index)
{
    if (OnDayDblClick)
        OnDayDblClick(*this, QDateTime(FCellDates[index], QTime(0, 0)));
}

// The left button sets the start to the month's first day, the right one the finish to its last;
// the other end moves just when it is missing or falls short. With March shown and a period of 10
// February to 20 May, left gives 1 March to 20 May and right gives 10 February to 31 March.
void TQumoCustomCalendar::MonthButtonClick(bool right)
{
    const QDate first = GetDisplayDate();
    const QDate last = first.addDays(DaysInMonth(FDisplayMonth, FDisplayYear) - 1);
    if (!right) {
        SetStart(WithTime(first, FStartDate), dsAll);
        if (!FFinishDate.isValid() || last > FFinishDate.date())
            SetFinish(WithTime(last, FFinishDate), dsAll);
    } else {
        if (!FStartDate.isValid() || first < FStartDate.date())
            SetStart(WithTime(first, FStartDate), dsAll);
        SetFinish(WithTime(last, FFinishDate), dsAll);
    }
}

void TQumoCustomCalendar::YearButtonClick(bool right)
{
    QDateTime yearStart = WithTime(QDate(FDisplayYear, 1, 1), FStartDate);
    QDateTime yearFinish = WithTime(QDate(FDisplayYear, 12, 31), FFinishDate);
    // Called before either end is touched, with the calendar year as the proposed period.
    if (OnSelectYear)
        OnSelectYear(*this, FDisplayYear, yearStart, yearFinish);
    if (!right) {
        SetStart(yearStart, dsAll);
        if (!FFinishDate.isValid() || yearFinish > FFinishDate)
            SetFinish(yearFinish, dsAll);
    } else {
        if (!FStartDate.isValid() || yearStart < FStartDate)
            SetStart(yearStart, dsAll);
        SetFinish(yearFinish, dsAll);
    }
}

// Handles a drag that has entered another day or week number, as a Shift click on it. Moving on
// within the same panel does nothing. Dragging back before the start therefore puts both ends on
// the day reached, as SetFinish does.
void TQumoCustomCalendar::DragOver(QWidget* panel, const QPoint& globalPos)
{
    if (panel == FDragPanel)
        return;
    FDragPanel = panel;
    const auto dayIt = std::find(FDays.begin(), FDays.end(), panel);
    if (dayIt != FDays.end()) {
        int index = int(dayIt - FDays.begin());
        TDayPanel* day = *dayIt;
        if (FAutoPage && day->Tag() != FDisplayMonth) {
            const QDate date = FCellDates[index];
            const int oldRow = index / 7;
            ApplyDisplay(date.year(), date.month());
            // The same date in the newly shown month. Going from April to May 2024 with Monday
            // weeks, 2 May moves from cell 31 in row 4 to 1 + 3 - 1 = cell 3 in row 0. The column
            // stays the same, so the pointer needs to move just vertically.
            const int newIndex = int(GetDisplayDate().daysTo(date)) + AdjustedWeekday(GetDisplayDate()) - 1;
            if (newIndex >= 0 && newIndex < 42) {
                const int dy = (newIndex / 7 - oldRow) * day->height();
                QCursor::setPos(globalPos.x(), globalPos.y() + dy / 2);
                index = newIndex;
                // Remembers the cell in its new place, so that the next move over it does not
                // count as entering another panel.
                FDragPanel = FDays[index];
            }
        }
        const QPoint local = FDays[index]->mapFromGlobal(globalPos);
        DayClick(index, FDays[index]->MouseToDayArea(local.x(), local.y()), true);
        return;
    }
    const auto weekIt = std::find(FWeeks.begin(), FWeeks.end(), panel);
    if (weekIt != FWeeks.end())
        WeekClick(int(weekIt - FWeeks.begin()), true);
}

// Receives the mouse events of the day panels, week labels and the month and year buttons.
// Returning true keeps an event from the widget itself; other event types go on to the base class.
bool TQumoCustomCalendar::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick && type != QEvent::MouseMove
        && type != QEvent::MouseButtonRelease)
        return QFrame::eventFilter(watched, event);
    auto* mouse = static_cast<QMouseEvent*>(event);
    if (watched == FMonthButton || watched == FYearButton) {
        if (type == QEvent::MouseButtonPress && (mouse->button() == Qt::LeftButton || mouse->button() == Qt::RightButton)) {
            const bool right = mouse->button() == Qt::RightButton;
            if (watched == FMonthButton)
                MonthButtonClick(right);
            else
                YearButtonClick(right);
            // The press is used up here, so the flat button does not go through its own click.
            return true;
        }
        return QFrame::eventFilter(watched, event);
    }
    const auto dayIt = std::find(FDays.begin(), FDays.end(), watched);
    const auto weekIt = std::find(FWeeks.begin(), FWeeks.end(), watched);
    if (dayIt == FDays.end() && weekIt == FWeeks.end())
        return QFrame::eventFilter(watched, event);
    const bool shift = mouse->modifiers().testFlag(Qt::ShiftModifier);
    switch (type) {
    case QEvent::MouseButtonDblClick:
        // Qt sends the presses of a double click as a press and then a double click, so the day
        // has been selected by now. The flag keeps moves with the button still down from dragging
        // until the next press clears it.
        FDoubleClicked = true;
        FDragging = false;
        if (dayIt != FDays.end() && mouse->button() == Qt::LeftButton)
            DayDblClick(int(dayIt - FDays.begin()));
        return true;
    case QEvent::MouseButtonPress:
        if (mouse->button() != Qt::LeftButton)
            return false;
        FDoubleClicked = false;
        FDragging = false;
        // The press has already selected this panel, so moves that stay on it are ignored by
        // DragOver.
        FDragPanel = static_cast<QWidget*>(watched);
        if (dayIt != FDays.end()) {
            const QPoint p = mouse->position().toPoint();
            DayClick(int(dayIt - FDays.begin()), (*dayIt)->MouseToDayArea(p.x(), p.y()), shift);
        } else {
            WeekClick(int(weekIt - FWeeks.begin()), shift);
        }
        return true;
    case QEvent::MouseMove:
        if ((mouse->buttons() & Qt::LeftButton) && !FDoubleClicked) {
            FDragging = true;
            const QPoint global = mouse->globalPosition().toPoint();
            // While the button is held, Qt sends the moves to the panel that was pressed, so the
            // panel under the pointer has to be looked up in the grid. Outside the grid there is
            // none and the period stays as it was.
            QWidget* under = FGrid->childAt(FGrid->mapFromGlobal(global));
            if (under)
                DragOver(under, global);
        }
        return true;
    case QEvent::MouseButtonRelease:
        FDragging = false;
        FDragPanel = nullptr;
        return true;
    default:
        break;
    }
    return QFrame::eventFilter(watched, event);
}
