/*
 * Paints one calendar day and provides a widget around that painting. DrawDay works only from the
 * TDayData it receives, so the widget and other callers share one drawing routine. The widget
 * keeps a code and a looked-up colour for each half; its setters store the value and request a
 * repaint, and paintEvent gathers the state into a TDayData. Selection is applied at paint time
 * and leaves the stored colours alone. MouseToDayArea does the reverse of the painting, turning a
 * point into a part of the day.
 */
#include "Daypanel.h"

#include "Iscolor.h"
#include "Qumocalcolors.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QPolygon>

TDaySelected AreaToSelect(TDayArea area)
{
    switch (area) {
    case daHeader:
        return dsAll;
    case daBeforeNoon:
        return dsBeforeNoon;
    case daAfterNoon:
        return dsAfterNoon;
    }
    // Reached only by a value outside the enumeration, which then counts as the whole day.
    return dsAll;
}

namespace {

QPen SeparatorPen()
{
    return QPen(Iscolor::ColorToQColor(Qumocalcolors::SeparatorColor()), 1,
                Qumocalcolors::ToQtPenStyle(Qumocalcolors::SeparatorStyle()));
}

void CodeText(QPainter& p, const QRect& area, const QString& code)
{
    p.setPen(Qt::black);
    p.drawText(area, Qt::AlignCenter, code);
}

// In the side-by-side layout a "_" code is a line across its half.
void UnderscoreOrCode(QPainter& p, const QRect& area, const QString& code, bool showCode)
{
    if (code == QLatin1String("_")) {
        p.setPen(QPen(Qt::black, 1, Qt::SolidLine));
        const int y = area.top() + area.height() / 2;
        p.drawLine(area.left(), y, area.right(), y);
    } else if (showCode) {
        CodeText(p, area, code);
    }
}

} // namespace

namespace Daypanel {

// Canvas must point to an active painter. Pen and brush are changed along the way, and the save
// and restore pair gives them back to the caller as they were, which matters when one painter
// draws many cells.
void DrawDay(const TDayData& data)
{
    QPainter& p = *data.Canvas;
    p.save();
    QRect cell = data.Rect;
    if (data.ShowCaption) {
        const int h = p.fontMetrics().height();
        p.fillRect(QRect(cell.left(), cell.top(), cell.width(), h + 4), Iscolor::ColorToQColor(data.HeaderColor));
        p.setPen(SeparatorPen());
        p.drawLine(cell.left(), cell.top() + h + 3, cell.right(), cell.top() + h + 3);
        p.setPen(Qt::black);
        p.drawText(QRect(cell.left(), cell.top() + 2, cell.width(), h), Qt::AlignHCenter | Qt::AlignTop, data.Caption);
        // The halves share what is left under the strip. With a font height of 16 the strip takes
        // 20 pixels, its line lies on the last of them, at top + 19, and the halves start at top +
        // 20.
        cell.setTop(cell.top() + h + 4);
    }
    const QColor morning = Iscolor::ColorToQColor(data.BeforeNoonColor);
    const QColor afternoon = Iscolor::ColorToQColor(data.AfterNoonColor);
    switch (data.DayOrientation) {
    case doVertical: {
        const int half = cell.height() / 2;
        const QRect top(cell.left(), cell.top(), cell.width(), half);
        // The second half takes the odd pixel, so no row stays unpainted: a height of 21 splits
        // into 10 and 11.
        const QRect bottom(cell.left(), cell.top() + half, cell.width(), cell.height() - half);
        p.fillRect(top, morning);
        p.fillRect(bottom, afternoon);
        if (data.ShowCode) {
            CodeText(p, top, data.BeforeNoonCode);
            CodeText(p, bottom, data.AfterNoonCode);
        }
        // The separator comes after both fills, which would otherwise cover it.
        p.setPen(SeparatorPen());
        p.drawLine(cell.left(), cell.top() + half, cell.right(), cell.top() + half);
        break;
    }
    case doHorizontal: {
        const int half = cell.width() / 2;
        const QRect left(cell.left(), cell.top(), half, cell.height());
        const QRect right(cell.left() + half, cell.top(), cell.width() - half, cell.height());
        p.fillRect(left, morning);
        p.fillRect(right, afternoon);
        // The "_" line appears even with ShowCode off; the other two orientations print "_" as
        // ordinary text and only with ShowCode on.
        UnderscoreOrCode(p, left, data.BeforeNoonCode, data.ShowCode);
        UnderscoreOrCode(p, right, data.AfterNoonCode, data.ShowCode);
        p.setPen(SeparatorPen());
        p.drawLine(cell.left() + half, cell.top(), cell.left() + half, cell.bottom());
        break;
    }
    case doDiagonal: {
        const QPoint leftBottom(cell.left(), cell.bottom());
        const QPoint leftTop(cell.left(), cell.top());
        const QPoint rightTop(cell.right(), cell.top());
        const QPoint rightBottom(cell.right(), cell.bottom());
        // drawPolygon also strokes the outline, so the pen gets the fill colour to keep a leftover
        // pen from framing the triangle.
        p.setPen(morning);
        p.setBrush(morning);
        p.drawPolygon(QPolygon({leftBottom, leftTop, rightTop}));
        p.setPen(afternoon);
        p.setBrush(afternoon);
        p.drawPolygon(QPolygon({leftBottom, rightBottom, rightTop}));
        p.setBrush(Qt::NoBrush);
        if (data.ShowCode) {
            const QFontMetrics fm = p.fontMetrics();
            const int halfW = cell.width() / 2;
            const int halfH = cell.height() / 2;
            auto place = [&](const QRect& quarter, const QString& code) {
                const int w = fm.horizontalAdvance(code);
                const int h = fm.height();
                // A code is centred in its quarter but never starts left of or above the cell. In
                // a cell at 0 with a quarter 10 wide, a morning code of 14 pixels would start at
                // -2 and is moved to 0; in the afternoon quarter, starting at 10, it starts at 8.
                const int x = std::max(cell.left(), quarter.left() + (quarter.width() - w) / 2);
                const int y = std::max(cell.top(), quarter.top() + (quarter.height() - h) / 2);
                p.setPen(Qt::black);
                p.drawText(QRect(x, y, w, h), Qt::AlignLeft | Qt::AlignTop, code);
            };
            place(QRect(cell.left(), cell.top(), halfW, halfH), data.BeforeNoonCode);
            place(QRect(cell.left() + halfW, cell.top() + halfH, cell.width() - halfW, cell.height() - halfH),
                  data.AfterNoonCode);
        }
        p.setPen(SeparatorPen());
        p.drawLine(leftBottom, rightTop);
        break;
    }
    }
    p.restore();
}

} // namespace Daypanel

TDayPanel::TDayPanel(QWidget* parent)
    : QWidget(parent)
    , FColor(Qumocalcolors::clBtnFace)
    , FBeforeNoonColor(Qumocalcolors::clBtnFace)
    , FAfterNoonColor(Qumocalcolors::clBtnFace)
{
}

TDayPanel::~TDayPanel() = default;

// An empty code takes the panel's own colour and does not reach the handler.
TColor TDayPanel::CodeColor(const QString& code) const
{
    return code.isEmpty() ? FColor : GetDayColorCode(code);
}

void TDayPanel::SetBeforeNoonCode(const QString& value)
{
    // Setting the same code again does no new lookup. When the colour behind a code changes, or
    // the handler is assigned after the codes, ResetColors is needed to refresh the stored
    // colours.
    if (value == FBeforeNoonCode)
        return;
    FBeforeNoonCode = value;
    FBeforeNoonColor = CodeColor(value);
    update();
}

void TDayPanel::SetAfterNoonCode(const QString& value)
{
    if (value == FAfterNoonCode)
        return;
    FAfterNoonCode = value;
    FAfterNoonColor = CodeColor(value);
    update();
}

void TDayPanel::SetDayOrientation(TDayOrientation value)
{
    FDayOrientation = value;
    update();
}

void TDayPanel::SetShowCode(bool value)
{
    FShowCode = value;
    update();
}

void TDayPanel::SetShowCaption(bool value)
{
    FShowCaption = value;
    update();
}

void TDayPanel::SetSelectedColor(TColor value)
{
    FSelectedColor = value;
    update();
}

void TDayPanel::SetSelected(TDaySelected value)
{
    FSelected = value;
    update();
}

void TDayPanel::SetColor(TColor value)
{
    // Halves without a code are painted from FColor directly, so they change at once. The stored
    // half colours keep their old value until ResetColors or a new code.
    FColor = value;
    update();
}

void TDayPanel::SetCaption(const QString& value)
{
    FCaption = value;
    update();
}

TColor TDayPanel::GetDayColorCode(const QString& code) const
{
    if (OnGetDayColorCode)
        return OnGetDayColorCode(code);
    return Adminprefs::clWindow;
}

void TDayPanel::ResetColors()
{
    FBeforeNoonColor = CodeColor(FBeforeNoonCode);
    FAfterNoonColor = CodeColor(FAfterNoonCode);
    update();
}

int TDayPanel::CaptionHeight() const
{
    return QFontMetrics(font()).height();
}

TDayArea TDayPanel::MouseToDayArea(int X, int Y) const
{
    int captionHeight = 0;
    if (FShowCaption) {
        captionHeight = CaptionHeight();
        Y -= captionHeight;
        // From here on Y counts from below the caption.
        if (Y < 0)
            return daHeader;
    }
    const int H = height() - captionHeight;
    const int W = width();
    switch (FDayOrientation) {
    case doVertical:
        return Y < H / 2 ? daBeforeNoon : daAfterNoon;
    case doHorizontal:
        return X < W / 2 ? daBeforeNoon : daAfterNoon;
    case doDiagonal:
        // Tests the side of the line from bottom left to top right without dividing, so a zero
        // width does no harm; 64 bits keep the products from overflowing. With W = 100 and H = 50,
        // point (20, 10) gives 1000 < 4000, the morning, and (80, 40) gives 4000 < 1000, which
        // fails, the afternoon. A point on the line counts as afternoon.
        return qint64(Y) * W < qint64(H) * (W - X) ? daBeforeNoon : daAfterNoon;
    }
    return daBeforeNoon;
}

TColor TDayPanel::PaintedBeforeNoonColor() const
{
    // Selection wins over the code's colour, also for a half without a code.
    if (FSelected == dsBeforeNoon || FSelected == dsAll)
        return FSelectedColor;
    return FBeforeNoonCode.isEmpty() ? FColor : FBeforeNoonColor;
}

TColor TDayPanel::PaintedAfterNoonColor() const
{
    if (FSelected == dsAfterNoon || FSelected == dsAll)
        return FSelectedColor;
    return FAfterNoonCode.isEmpty() ? FColor : FAfterNoonColor;
}

void TDayPanel::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.setFont(font());
    TDayData data;
    data.Canvas = &painter;
    data.Rect = rect();
    data.ShowCaption = FShowCaption;
    data.ShowCode = FShowCode;
    data.Caption = FCaption;
    data.BeforeNoonCode = FBeforeNoonCode;
    data.AfterNoonCode = FAfterNoonCode;
    data.HeaderColor = FColor;
    data.BeforeNoonColor = PaintedBeforeNoonColor();
    data.AfterNoonColor = PaintedAfterNoonColor();
    data.DayOrientation = FDayOrientation;
    Daypanel::DrawDay(data);
    // DrawDay draws no outer border. These left and top edges are solid whatever the separator
    // style, and come last so that the fills do not cover them.
    painter.setPen(QPen(Iscolor::ColorToQColor(Qumocalcolors::SeparatorColor()), 1, Qt::SolidLine));
    painter.drawLine(0, 0, 0, height() - 1);
    painter.drawLine(0, 0, width() - 1, 0);
}
