/*
 * Turns labelled values into a horizontal bar chart on prepared report pages. BarsFromDataSet
 * collects the bars from a data set, Layout computes the rectangles and scale for one set of bars
 * without drawing, and ChartReport measures the texts, splits the bars over pages and turns each
 * Layout result into text, box and line items. Positions are in layout units of 96 per inch, with
 * y growing downwards.
 */
#include "report/Barchartdata.h"

#include "db/Db.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>

namespace Barchartdata {

namespace {

// Room under the plot for the scale's numbers.
constexpr double cScaleHeight = 16;
// Between the labels and the plot, and between a bar and its value.
constexpr double cGap = 6;
// The thickest a bar gets.
constexpr double cMaxThickness = 28;

// A4 portrait in layout units (96 per inch) and its margins.
constexpr double cPageWidth = 210.0 / 25.4 * 96.0;
constexpr double cPageHeight = 297.0 / 25.4 * 96.0;
// Applied on all four sides: about 717.7 units of the page width are left for labels, plot and
// values.
constexpr double cMargin = 38;
constexpr double cCaptionHeight = 34;

TReportFont ReportFont(double pointSize, bool bold)
{
    TReportFont font;
    font.PointSize = pointSize;
    font.Bold = bold;
    return font;
}

// Measured with the font at 96 dots per inch, so the width comes out in the layout's own units.
double TextWidth(const QString& text, const TReportFont& font)
{
    return QFontMetricsF(Preparedreport::ToQFont(font, 96)).horizontalAdvance(text);
}

TPreparedItem TextItem(const QRectF& rect, const QString& text, const TReportFont& font, Qt::Alignment alignment)
{
    TPreparedItem item;
    item.Kind = TPreparedItemKind::ikText;
    item.Rect = rect;
    item.Text = text;
    item.Font = font;
    item.Alignment = alignment;
    item.WordWrap = false;
    return item;
}

TPreparedItem BoxItem(const QRectF& rect, const QColor& fill, const QColor& frame)
{
    TPreparedItem item;
    item.Kind = TPreparedItemKind::ikShape;
    item.Shape = TShapeKind::skRectangle;
    item.Rect = rect;
    item.FillColor = fill;
    item.FrameColor = frame;
    item.FrameWidth = 0.5;
    return item;
}

TPreparedItem LineItem(const QPointF& from, const QPointF& to, const QColor& color)
{
    TPreparedItem item;
    item.Kind = TPreparedItemKind::ikLine;
    item.P1 = from;
    item.P2 = to;
    // Normalized because a line may run left or upwards, which would give the rectangle a negative
    // width or height.
    item.Rect = QRectF(from, to).normalized();
    item.FrameColor = color;
    item.FrameWidth = 0.5;
    return item;
}

} // namespace

// Blanks and empty parts are dropped: "Naam; Plaats;;" gives "Naam" and "Plaats".
QStringList LabelFieldNames(const QString& labelFields)
{
    QStringList names;
    for (const QString& part : labelFields.split(QLatin1Char(';'))) {
        const QString name = part.trimmed();
        if (!name.isEmpty())
            names << name;
    }
    return names;
}

// Fields without text are skipped, so "A", "" and "B" become "A - B" without a double separator.
QString JoinLabel(const TDataSet& dataSet, const QString& labelFields)
{
    QStringList texts;
    for (const QString& name : LabelFieldNames(labelFields)) {
        const QString text = dataSet.FieldByName(name)->DisplayText().trimmed();
        if (!text.isEmpty())
            texts << text;
    }
    return texts.join(QStringLiteral(" - "));
}

// Walks the whole data set and leaves it on the first record, not on the one that was current
// before. A closed data set gives no bars.
QList<TChartBar> BarsFromDataSet(TDataSet& dataSet, const QString& labelFields, const QString& valueField,
                                 const QColor& color)
{
    QList<TChartBar> bars;
    if (!dataSet.Active())
        return bars;
    // Looked up once: the field object gives the value of whichever record is current.
    TField* value = dataSet.FieldByName(valueField);
    for (dataSet.First(); !dataSet.Eof(); dataSet.Next())
        bars.append(TChartBar{JoinLabel(dataSet, labelFields), value->AsFloat(), color});
    dataSet.First();
    return bars;
}

// Whole numbers lose their decimals and others get two with a comma: 3 gives "3", 2.5 gives
// "2,50". The small tolerance hides rounding noise from calculations.
QString ValueText(double value)
{
    const double rounded = std::round(value);
    if (std::abs(value - rounded) < 1e-9)
        return QString::number(static_cast<qint64>(rounded));
    return QString::number(value, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(','));
}

// Gives the smallest of 1, 2, 5 or 10 times a power of ten that covers the range in about maxTicks
// steps: range 37 with 5 ticks is 7.4 raw and becomes 10, range 12 is 2.4 raw and becomes 5.
double NiceStep(double range, int maxTicks)
{
    // Written as a negation so that NaN also ends here.
    if (!(range > 0) || maxTicks < 1)
        return 1;
    const double raw = range / maxTicks;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (const double factor : {1.0, 2.0, 5.0, 10.0})
        if (factor * power >= raw - 1e-12)
            return factor * power;
    return 10 * power;
}

TBarChartGeometry Layout(const TBarChartData& data, const QRectF& area, double captionHeight, double labelWidth,
                         double valueWidth)
{
    TBarChartGeometry geometry;
    // The back face of a bar is shifted right and up by the depth, so the plot gives up that much
    // at its top and right edge.
    const double depth = std::max(0, data.Depth);
    geometry.CaptionRect = QRectF(area.left(), area.top(), area.width(), std::max(0.0, captionHeight));
    const double left = area.left() + labelWidth + cGap;
    // The plot keeps at least one unit of width and height, however small the area, so its edges
    // never swap.
    const double right = std::max(left + 1, area.right() - valueWidth - cGap - depth);
    const double top = geometry.CaptionRect.bottom() + depth;
    const double bottom = std::max(top + 1, area.bottom() - cScaleHeight);
    geometry.PlotRect = QRectF(QPointF(left, top), QPointF(right, bottom));

    // Starting both ends at 0 keeps the zero line on the scale, even when the values are all
    // positive or all negative.
    double lo = 0;
    double hi = 0;
    for (const TChartBar& bar : data.Bars) {
        lo = std::min(lo, bar.Value);
        hi = std::max(hi, bar.Value);
    }
    // Without bars, or with only zeros, the range would be 0 and x() below would divide by it.
    if (hi - lo <= 0)
        hi = lo + 1;
    // Counts keep whole steps.
    const bool heel = std::all_of(data.Bars.cbegin(), data.Bars.cend(),
                                  [](const TChartBar& bar) { return bar.Value == std::round(bar.Value); });
    // With a highest count of 2, NiceStep gives 0.5; this raises it to 1.
    const double step = heel ? std::max(1.0, NiceStep(hi - lo, 5)) : NiceStep(hi - lo, 5);
    // Widens the scale to whole steps: values from -3 to 12 give step 5 and a scale from -5 to 15.
    // The 1e-9 keeps a quotient that is a hair off a whole number from adding an extra step.
    lo = std::floor(lo / step + 1e-9) * step;
    hi = std::ceil(hi / step - 1e-9) * step;
    const auto x = [&](double value) { return left + (value - lo) / (hi - lo) * (right - left); };
    geometry.ZeroX = x(0);
    // The half step of slack keeps the last tick in spite of rounding in the repeated addition.
    // For the same reason a tick very near zero is stored as exactly 0.
    for (double tick = lo; tick <= hi + step / 2; tick += step)
        geometry.Ticks.append({std::abs(tick) < step / 1e6 ? 0.0 : tick, x(tick)});

    const int count = static_cast<int>(data.Bars.size());
    if (count == 0)
        return geometry;
    const double band = (bottom - top) / count;
    // A few bars in a high chart stay bars, not blocks.
    const double thickness = std::min(band * 0.6, cMaxThickness);
    // The boxes are added in the order of data.Bars, and ChartReport pairs the two by index.
    for (int i = 0; i < count; ++i) {
        const double bandTop = top + i * band;
        const double end = x(data.Bars[i].Value);
        TBarChartGeometry::TBarBox box;
        // A negative bar runs left from the zero line, so its edges are sorted. Its value text
        // then stands right of the zero line.
        box.Bar = QRectF(QPointF(std::min(geometry.ZeroX, end), bandTop + (band - thickness) / 2),
                         QPointF(std::max(geometry.ZeroX, end), bandTop + (band + thickness) / 2));
        box.LabelRect = QRectF(area.left(), bandTop, labelWidth, band);
        box.ValueRect = QRectF(box.Bar.right() + depth + cGap, bandTop, valueWidth, band);
        geometry.Bars.append(box);
    }
    return geometry;
}

TPreparedReport ChartReport(const TBarChartData& data, int barsPerPage)
{
    TPreparedReport report;
    report.Title = data.Caption;
    const TReportFont captionFont = ReportFont(12, true);
    const TReportFont textFont = ReportFont(9, false);
    double labelWidth = 40;
    double valueWidth = 30;
    // Measured over all bars, not per page, so that the label and value columns are equally wide
    // on each page.
    for (const TChartBar& bar : data.Bars) {
        labelWidth = std::max(labelWidth, TextWidth(bar.Label, textFont) + 4);
        valueWidth = std::max(valueWidth, TextWidth(ValueText(bar.Value), textFont) + 4);
    }
    // Long labels get at most 45% of the usable width, about 323 units, so that the plot keeps
    // room.
    labelWidth = std::min(labelWidth, (cPageWidth - 2 * cMargin) * 0.45);
    const int perPage = std::max(1, barsPerPage);
    // Bands are 24 units high up to 41 bars per page; from 42 on they shrink to fit the page
    // height.
    const double bandHeight = std::min(24.0, (cPageHeight - 2 * cMargin - cCaptionHeight - cScaleHeight) / perPage);
    const int count = static_cast<int>(data.Bars.size());
    // The test on 0 gives an empty chart one page with caption and scale. 45 bars at 20 per page
    // give pages of 20, 20 and 5.
    for (int first = 0; first == 0 || first < count; first += perPage) {
        TBarChartData part = data;
        part.Bars = data.Bars.mid(first, perPage);
        // The height adds exactly what Layout takes off again, so each band comes out at
        // bandHeight and a short last page is not stretched.
        const QRectF area(cMargin, cMargin, cPageWidth - 2 * cMargin,
                          cCaptionHeight + data.Depth + cScaleHeight + std::max<qsizetype>(1, part.Bars.size()) * bandHeight);
        // Layout sees only the bars of this page, so the scale follows them and can differ from
        // page to page.
        const TBarChartGeometry geometry = Layout(part, area, cCaptionHeight, labelWidth, valueWidth);
        TPreparedPage page;
        page.Items.append(TextItem(geometry.CaptionRect, data.Caption, captionFont, Qt::AlignLeft | Qt::AlignTop));
        const QRectF& plot = geometry.PlotRect;
        for (const TBarChartGeometry::TTick& tick : geometry.Ticks) {
            page.Items.append(LineItem(QPointF(tick.X, plot.top()), QPointF(tick.X, plot.bottom()), QColor(200, 200, 200)));
            page.Items.append(TextItem(QRectF(tick.X - 30, plot.bottom() + 2, 60, cScaleHeight - 2),
                                       ValueText(tick.Value), textFont, Qt::AlignHCenter | Qt::AlignTop));
        }
        // Added after the grey tick lines, one of which lies at the same place.
        page.Items.append(LineItem(QPointF(geometry.ZeroX, plot.top()), QPointF(geometry.ZeroX, plot.bottom()), Qt::black));
        for (int i = 0; i < part.Bars.size(); ++i) {
            const TChartBar& bar = part.Bars[i];
            const TBarChartGeometry::TBarBox& box = geometry.Bars[i];
            // The back face goes into the list ahead of the front one. A bar of value 0 has no
            // width and gets no box, but still its label and value.
            if (data.Depth > 0 && box.Bar.width() > 0)
                page.Items.append(BoxItem(box.Bar.translated(data.Depth, -data.Depth), bar.Color.darker(150),
                                          bar.Color.darker(200)));
            if (box.Bar.width() > 0)
                page.Items.append(BoxItem(box.Bar, bar.Color, bar.Color.darker(200)));
            page.Items.append(TextItem(box.LabelRect.adjusted(0, 0, -2, 0), bar.Label, textFont,
                                       Qt::AlignRight | Qt::AlignVCenter));
            page.Items.append(TextItem(box.ValueRect, ValueText(bar.Value), textFont, Qt::AlignLeft | Qt::AlignVCenter));
        }
        report.Pages.append(page);
        if (count == 0)
            break;
    }
    return report;
}

} // namespace Barchartdata
