#pragma once
// One day of an absence calendar: a caption strip with the day number and a
// morning and an afternoon half, each in the colour of its code.
//
//     auto* day = new TDayPanel(parent);
//     day->OnGetDayColorCode = [](const QString& code) { return code == "Z" ? 0x0000FF : clWindow; };
//     day->SetBeforeNoonCode(QStringLiteral("Z"));
//     if (day->MouseToDayArea(x, y) == daAfterNoon) ...
//
// DrawDay paints such a cell on any painter; the calendar grid
// (Calendargrid.h) draws its cells with it too. The halves are split by
// the orientation: doVertical morning above, doHorizontal morning left,
// doDiagonal morning in the upper-left triangle. Lines use the
// workstation's separator style and colour (Qumocalcolors.h).

#include "uicontrols_export.h"
#include "Adminprefs.h"

#include <QRect>
#include <QString>
#include <QWidget>

#include <functional>

class QPainter;

// The part of a day cell under a point.
enum TDayArea : quint8
{
    daHeader,
    daBeforeNoon,
    daAfterNoon
};

// Which halves of a day are selected; also how a selection end covers its day.
enum TDaySelected : quint8
{
    dsNone,
    dsBeforeNoon,
    dsAfterNoon,
    dsAll
};

// The caption strip selects the whole day.
UICONTROLS_EXPORT TDaySelected AreaToSelect(TDayArea area);

// What DrawDay paints.
struct TDayData
{
    QPainter* Canvas = nullptr;
    QRect Rect;
    bool ShowCaption = true;
    bool ShowCode = true;
    QString Caption;
    QString BeforeNoonCode;
    QString AfterNoonCode;
    TColor HeaderColor = 0;
    TColor AfterNoonColor = 0;
    TColor BeforeNoonColor = 0;
    TDayOrientation DayOrientation = doDiagonal;
};

namespace Daypanel {
UICONTROLS_EXPORT void DrawDay(const TDayData& data);
} // namespace Daypanel

using TGetDayColorCodeEvent = std::function<TColor(const QString& code)>;

class UICONTROLS_EXPORT TDayPanel : public QWidget
{
public:
    explicit TDayPanel(QWidget* parent = nullptr);
    ~TDayPanel() override;

    const QString& BeforeNoonCode() const { return FBeforeNoonCode; }
    void SetBeforeNoonCode(const QString& value);
    const QString& AfterNoonCode() const { return FAfterNoonCode; }
    void SetAfterNoonCode(const QString& value);
    TDayOrientation DayOrientation() const { return FDayOrientation; }
    void SetDayOrientation(TDayOrientation value);
    bool ShowCode() const { return FShowCode; }
    void SetShowCode(bool value);
    bool ShowCaption() const { return FShowCaption; }
    void SetShowCaption(bool value);
    TColor SelectedColor() const { return FSelectedColor; }
    void SetSelectedColor(TColor value);
    TDaySelected Selected() const { return FSelected; }
    void SetSelected(TDaySelected value);
    // The panel's own colour (clBtnFace at creation) and its caption.
    TColor Color() const { return FColor; }
    void SetColor(TColor value);
    const QString& Caption() const { return FCaption; }
    void SetCaption(const QString& value);
    // The month (1 to 12) of the day the panel shows.
    int Tag() const { return FTag; }
    void SetTag(int value) { FTag = value; }

    TGetDayColorCodeEvent OnGetDayColorCode;

    TDayArea MouseToDayArea(int X, int Y) const;
    // The handler's colour of a code; clWindow without a handler.
    TColor GetDayColorCode(const QString& code) const;
    // Both half colours again from the codes.
    void ResetColors();

    TColor BeforeNoonColor() const { return FBeforeNoonColor; }
    TColor AfterNoonColor() const { return FAfterNoonColor; }
    // The colours Paint gives the halves.
    TColor PaintedBeforeNoonColor() const;
    TColor PaintedAfterNoonColor() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TColor CodeColor(const QString& code) const;
    int CaptionHeight() const;

    QString FBeforeNoonCode;
    QString FAfterNoonCode;
    QString FCaption;
    TDayOrientation FDayOrientation = doDiagonal;
    bool FShowCode = true;
    bool FShowCaption = true;
    TColor FSelectedColor = 0;
    TDaySelected FSelected = dsNone;
    TColor FColor;
    TColor FBeforeNoonColor;
    TColor FAfterNoonColor;
    int FTag = 0;
};
