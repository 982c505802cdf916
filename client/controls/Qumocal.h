#pragma once
// A month of an absence calendar: 6 weeks of 7 days (TDayPanel), the week
// numbers, buttons for the previous and next month and year, and a footer
// with the selected period. The period's ends are whole or half days and
// stay inside an optional range (the school year).
//
//     auto* kalender = new TQumoCalendar(this);
//     kalender->SetStartOnMonday(true);
//     kalender->SetCalendarBeginDate(QDateTime(Adminprefs::StartOfWerkJaar(), QTime()));
//     kalender->SetCalendarEndDate(QDateTime(Adminprefs::EndOfWerkJaar(), QTime()));
//     kalender->ColorCodes().append(QStringLiteral("Z=255"));
//     kalender->OnChangeMonth = [this](TQumoCustomCalendar&, int year, int month) { FillCodes(year, month); };
//     kalender->OnChange = [this](TQumoCustomCalendar& k) { Show(k.StartDate(), k.FinishDate()); };
//     kalender->SetDisplayDate(Adminprefs::WerkDatum());
//
// Screens fill the morning and afternoon codes of every day of the shown
// month (SetBeforeNoonCode, SetAfterNoonCode) after each OnChangeMonth and
// read the period in OnChange. Dates without a value are null QDateTimes;
// the ends of the period may carry a time of day, which clicks keep.
// Week numbers with StartOnMonday are the weeks of the rows' Mondays.

#include "uicontrols_export.h"
#include "Adminprefs.h"
#include "Daypanel.h"

#include <QDateTime>
#include <QFrame>
#include <QIcon>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>

class QLabel;
class QPushButton;
class QToolButton;
class QWidget;

// The month names the month button shows.
struct TQumoMonthNames
{
    std::array<QString, 12> Names;
    TQumoMonthNames();
};

// The week column's heading and the weekday headings (Sunday first).
struct TQumoCalendarHeaders
{
    QString Week = QStringLiteral("Wk");
    std::array<QString, 7> Days;
    TQumoCalendarHeaders();
};

class TQumoCustomCalendar;
using TQumoCalendarEvent = std::function<void(TQumoCustomCalendar& Sender)>;
using TQumoSelectDateEvent = std::function<void(TQumoCustomCalendar& Sender, QDateTime& ADate)>;
using TQumoDateEvent = std::function<void(TQumoCustomCalendar& Sender, const QDateTime& ADate)>;
using TQumoChangeMonthEvent = std::function<void(TQumoCustomCalendar& Sender, int Year, int Month)>;
using TQumoSelectYearEvent =
    std::function<void(TQumoCustomCalendar& Sender, int Year, QDateTime& YearStart, QDateTime& YearFinish)>;
using TQumoSetupDayEvent =
    std::function<void(TQumoCustomCalendar& Sender, const QDate& DayDate, TColor& DayColor, QString& DayHint)>;

class UICONTROLS_EXPORT TQumoCustomCalendar : public QFrame
{
public:
    explicit TQumoCustomCalendar(QWidget* parent = nullptr);
    ~TQumoCustomCalendar() override;

    // --- the month shown
    int DisplayYear() const { return FDisplayYear; }
    void SetDisplayYear(int value);
    int DisplayMonth() const { return FDisplayMonth; }
    void SetDisplayMonth(int value);
    // The 1st of the month shown.
    QDate GetDisplayDate() const { return QDate(FDisplayYear, FDisplayMonth, 1); }
    void SetDisplayDate(const QDate& date);
    void SetDisplayDate(const QDateTime& date) { SetDisplayDate(date.date()); }

    // --- the period
    const QDateTime& StartDate() const { return FStartDate; }
    const QDateTime& FinishDate() const { return FFinishDate; }
    TDaySelected StartSelected() const { return FStartSelected; }
    TDaySelected FinishSelected() const { return FFinishSelected; }
    // The whole day; a null date clears the period.
    void SetStartDate(const QDateTime& value) { SetStart(value, dsAll); }
    void SetFinishDate(const QDateTime& value) { SetFinish(value, dsAll); }
    void SetStartSelected(TDaySelected value) { SetStart(FStartDate, value); }
    void SetFinishSelected(TDaySelected value) { SetFinish(FFinishDate, value); }
    // An end with the halves it covers.
    void SetStart(const QDateTime& date, TDaySelected covers);
    void SetFinish(const QDateTime& date, TDaySelected covers);

    // --- the range (null: unbounded)
    const QDateTime& CalendarBeginDate() const { return FCalendarBeginDate; }
    void SetCalendarBeginDate(const QDateTime& value);
    const QDateTime& CalendarEndDate() const { return FCalendarEndDate; }
    void SetCalendarEndDate(const QDateTime& value);

    // --- look
    TColor DayColor() const { return FDayColor; }
    void SetDayColor(TColor value);
    TColor TodayColor() const { return FTodayColor; }
    void SetTodayColor(TColor value);
    TColor RangeColor() const { return FRangeColor; }
    void SetRangeColor(TColor value);
    TColor WeekColor() const { return FWeekColor; }
    void SetWeekColor(TColor value);
    QFont TitleFont() const;
    void SetTitleFont(const QFont& font);
    QFont StartFont() const;
    void SetStartFont(const QFont& font);
    QFont FinishFont() const;
    void SetFinishFont(const QFont& font);
    const QIcon& PrevYearGlyph() const { return FGlyphs[0]; }
    void SetPrevYearGlyph(const QIcon& glyph) { SetGlyph(0, glyph); }
    const QIcon& PrevMonthGlyph() const { return FGlyphs[1]; }
    void SetPrevMonthGlyph(const QIcon& glyph) { SetGlyph(1, glyph); }
    const QIcon& NextMonthGlyph() const { return FGlyphs[2]; }
    void SetNextMonthGlyph(const QIcon& glyph) { SetGlyph(2, glyph); }
    const QIcon& NextYearGlyph() const { return FGlyphs[3]; }
    void SetNextYearGlyph(const QIcon& glyph) { SetGlyph(3, glyph); }
    const QString& DateFormat() const { return FDateFormat; }
    void SetDateFormat(const QString& value);
    const TQumoMonthNames& MonthNames() const { return FMonthNames; }
    void SetMonthNames(const TQumoMonthNames& value);
    const TQumoCalendarHeaders& Headers() const { return FHeaders; }
    void SetHeaders(const TQumoCalendarHeaders& value);
    bool SingleDate() const { return FSingleDate; }
    void SetSingleDate(bool value);
    bool AutoPage() const { return FAutoPage; }
    void SetAutoPage(bool value) { FAutoPage = value; }
    bool Plain() const { return FPlain; }
    void SetPlain(bool value);
    bool ShowStatus() const { return FShowStatus; }
    void SetShowStatus(bool value);
    bool ShowYearBtns() const { return FShowYearBtns; }
    void SetShowYearBtns(bool value);
    bool StartOnMonday() const { return FStartOnMonday; }
    void SetStartOnMonday(bool value);
    // Lowered unless Plain (the inner panels raised).
    bool BevelEdgeLowered() const { return !FPlain; }
    TDayOrientation DayOrientation() const { return FDayOrientation; }
    void SetDayOrientation(TDayOrientation value);
    // "code=colour" lines, the colour in decimal.
    QStringList& ColorCodes() { return FColorCodes; }
    void SetColorCodes(const QStringList& value);

    // --- events
    TQumoCalendarEvent OnChange;
    TQumoSelectDateEvent OnStartClick;
    TQumoSelectDateEvent OnFinishClick;
    TQumoDateEvent OnDayDblClick;
    TQumoChangeMonthEvent OnChangeMonth;
    TQumoSelectYearEvent OnSelectYear;
    TQumoSetupDayEvent OnSetupDay;

    // --- codes of the shown month's days (1 .. days of the month; other
    // numbers are ignored, their getters give "")
    void SetBeforeNoonCode(int day, const QString& code);
    void SetAfterNoonCode(int day, const QString& code);
    QString GetBeforeNoonCode(int day) const;
    QString GetAfterNoonCode(int day) const;
    // The colour of a code in ColorCodes; clWindow when absent or no number.
    TColor GetDayColorCode(const QString& code) const;

    // --- week arithmetic, by the week start of the calendar
    static int DaysInMonth(int month, int year);
    int WeeksInYear(int year) const;
    // The week of the first row of a month of the shown year.
    int MonthToWeek(int month) const;

    // Lays the month out again (colours, coverage, week numbers).
    void SetupMonth();

    // --- the parts, for screens and tests
    // Row 0..5, column 0..6.
    TDayPanel* DayPanel(int row, int col) const { return FDays[row * 7 + col]; }
    QLabel* WeekPanel(int row) const { return FWeeks[row]; }
    QLabel* HeadingPanel(int index) const { return FHeadings[index]; }
    QDate CellDate(int row, int col) const { return FCellDates[row * 7 + col]; }
    QToolButton* NavButton(int index) const { return FNav[index]; }
    QPushButton* MonthButton() const { return FMonthButton; }
    QPushButton* YearButton() const { return FYearButton; }
    QLabel* StartPanel() const { return FStartPanel; }
    QLabel* FinishPanel() const { return FFinishPanel; }
    QLabel* HeaderCaption() const { return FHeaderCaption; }
    QWidget* FooterPanel() const { return FFooter; }
    QWidget* GridPanel() const { return FGrid; }
    int TodayRow() const { return FTodayRow; }

    // What a click on a day or week does (the mouse handlers call these).
    void DayClick(int index, TDayArea area, bool shift);
    void WeekClick(int row, bool shift);
    void DayDblClick(int index);
    void MonthButtonClick(bool right);
    void YearButtonClick(bool right);
    // 0 previous year, 1 previous month, 2 next month, 3 next year.
    void NavClick(int index);

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int AdjustedWeekday(const QDate& date) const;
    void SetGlyph(int index, const QIcon& glyph);
    void UpdateCaptions();
    void UpdateStatus();
    void LayoutParts();
    QDate ClipToRange(const QDate& date) const;
    void ShowMonth(int year, int month);
    void ApplyDisplay(int year, int month);
    // Date 0: no period.
    void ClearPeriod();
    // The start lies after the finish, or only its afternoon before the
    // finish's morning of the same day, or (one date) on another day.
    bool EndsOutOfOrder() const;
    void DragOver(QWidget* panel, const QPoint& globalPos);

    int FDisplayYear = 0;
    int FDisplayMonth = 0;
    QDateTime FStartDate;
    QDateTime FFinishDate;
    TDaySelected FStartSelected = dsAll;
    TDaySelected FFinishSelected = dsAll;
    QDateTime FPrevStartDate;
    QDateTime FPrevFinishDate;
    QDateTime FCalendarBeginDate;
    QDateTime FCalendarEndDate;
    TColor FDayColor = Adminprefs::clWindow;
    TColor FTodayColor = 0x00FF8080;
    TColor FRangeColor;
    TColor FWeekColor;
    std::array<QIcon, 4> FGlyphs;
    QString FDateFormat = QStringLiteral("dddd, mmm d, yyyy");
    TQumoMonthNames FMonthNames;
    TQumoCalendarHeaders FHeaders;
    bool FSingleDate = false;
    bool FAutoPage = false;
    bool FPlain = false;
    bool FShowStatus = true;
    bool FShowYearBtns = true;
    bool FStartOnMonday = false;
    TDayOrientation FDayOrientation;
    QStringList FColorCodes;
    int FTodayRow = -1;

    QWidget* FHeader = nullptr;
    QLabel* FHeaderCaption = nullptr;
    std::array<QToolButton*, 4> FNav{};
    QPushButton* FMonthButton = nullptr;
    QPushButton* FYearButton = nullptr;
    QWidget* FGrid = nullptr;
    std::array<QLabel*, 8> FHeadings{};
    std::array<QLabel*, 6> FWeeks{};
    std::array<TDayPanel*, 42> FDays{};
    std::array<QDate, 42> FCellDates;
    QWidget* FFooter = nullptr;
    QLabel* FStartPanel = nullptr;
    QLabel* FFinishPanel = nullptr;
    QWidget* FDragPanel = nullptr;
    bool FDragging = false;
    bool FDoubleClicked = false;
};

class UICONTROLS_EXPORT TQumoCalendar : public TQumoCustomCalendar
{
public:
    explicit TQumoCalendar(QWidget* parent = nullptr);
    ~TQumoCalendar() override;
};
