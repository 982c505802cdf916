/*
 * Provides the date and skin settings shared by the controls, and a bar chart widget. The settings
 * live in function-local statics, with hooks through which the program supplies dates or hears of
 * a skin change. The chart keeps its content in FData; each change goes through Changed, which
 * repaints at once or waits for the last EndUpdate. Painting asks Geometry for the layout each
 * time, while report and preview are built from the same FData.
 */
#include "widgets/Qumoctrls.h"

#include "report/Reportoutput.h"
#include "widgets/Qumoform.h"

#include <QContextMenuEvent>
#include <QFontMetricsF>
#include <QMenu>
#include <QPainter>
#include <QPolygonF>
#include <QScopeGuard>

#include <algorithm>

namespace Qumoctrls {

// Returns the hook itself by reference, so it is installed by assigning to the call. It is made on
// first use, so it can be set at any moment, also during static initialisation; an empty one means
// no hook.
std::function<void(QDate& date)>& OnGetDateFirstTime()
{
    static std::function<void(QDate&)> hook;
    return hook;
}

std::function<QDate()>& OnGetWerkdatum()
{
    static std::function<QDate()> hook;
    return hook;
}

// The hook receives today's date and may change it or leave it. In Werkdatum the hook gets nothing
// and its result is used as it is.
QDate DateFirstTime()
{
    QDate date = QDate::currentDate();
    if (OnGetDateFirstTime())
        OnGetDateFirstTime()(date);
    return date;
}

QDate Werkdatum()
{
    return OnGetWerkdatum() ? OnGetWerkdatum()() : QDate::currentDate();
}

namespace {
struct TSkin
{
    bool Use = false;
    QString Name;
};
TSkin& Skin()
{
    static TSkin skin;
    return skin;
}
void SkinChange()
{
    if (OnSkinChange())
        OnSkinChange()();
}
} // namespace

bool GetUseSkins()
{
    return Skin().Use;
}

void SetUseSkins(bool value)
{
    // An equal value returns before the hook, so a repeated call causes no needless restyling. The
    // new value is stored first, so the hook can read it back through the getter.
    if (Skin().Use == value)
        return;
    Skin().Use = value;
    SkinChange();
}

QString GetSkinName()
{
    return Skin().Name;
}

void SetSkinName(const QString& name)
{
    // This comparison is case-sensitive: going from "fusion" to "Fusion" counts as a change and
    // calls the hook.
    if (Skin().Name == name)
        return;
    Skin().Name = name;
    SkinChange();
}

std::function<void()>& OnSkinChange()
{
    static std::function<void()> hook;
    return hook;
}

} // namespace Qumoctrls

// --- TBarChart

namespace {

constexpr int cChartMargin = 8;

} // namespace

TBarChart::TBarChart(QWidget* parent) : QWidget(parent)
{
    setMinimumHeight(FChartHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::MinimumExpanding);
}

TBarChart::~TBarChart() = default;

void TBarChart::SetCaption(const QString& caption)
{
    FData.Caption = caption;
    Changed();
}

void TBarChart::SetDepth(int depth)
{
    FData.Depth = std::max(0, depth);
    Changed();
}

void TBarChart::AddBar(const QString& label, double value, const QColor& color)
{
    FData.Bars.append(TChartBar{label, value, color});
    Changed();
}

void TBarChart::Clear()
{
    FData.Bars.clear();
    Changed();
}

void TBarChart::BeginUpdate()
{
    ++FUpdateCount;
}

// Calls nest: after two BeginUpdate calls the first EndUpdate only lowers the count to 1, and the
// second repaints if something changed meanwhile. An EndUpdate too many is ignored, so the count
// cannot go below 0.
void TBarChart::EndUpdate()
{
    if (FUpdateCount == 0)
        return;
    if (--FUpdateCount == 0 && FPending) {
        FPending = false;
        updateGeometry();
        update();
    }
}

void TBarChart::SetChartHeight(int height)
{
    // Takes effect at once, also between BeginUpdate and EndUpdate, because it does not go through
    // Changed.
    FChartHeight = std::max(0, height);
    setMinimumHeight(FChartHeight);
    updateGeometry();
}

void TBarChart::Changed()
{
    if (FUpdateCount > 0) {
        FPending = true;
        return;
    }
    updateGeometry();
    update();
}

TBarChartGeometry TBarChart::Geometry() const
{
    const QFontMetricsF metrics(font());
    // Both columns are at least 20 wide and grow to the widest text plus 4.
    double labelWidth = 20;
    double valueWidth = 20;
    for (const TChartBar& bar : FData.Bars) {
        labelWidth = std::max(labelWidth, metrics.horizontalAdvance(bar.Label) + 4);
        valueWidth = std::max(valueWidth, metrics.horizontalAdvance(Barchartdata::ValueText(bar.Value)) + 4);
    }
    const QRectF area = QRectF(rect()).adjusted(cChartMargin, cChartMargin, -cChartMargin, -cChartMargin);
    // Long labels may take at most 40% of the width, so that room is left for the bars: a widget
    // 416 wide has an area of 400 and a label column of at most 160.
    labelWidth = std::min(labelWidth, area.width() * 0.4);
    const double captionHeight = FData.Caption.isEmpty() ? 0 : metrics.height() * 1.8;
    return Barchartdata::Layout(FData, area, captionHeight, labelWidth, valueWidth);
}

TPreparedReport TBarChart::Report() const
{
    return Barchartdata::ChartReport(FData);
}

void TBarChart::Preview()
{
    TReportOutputRequest request;
    request.Mode = TReportOutputMode::omPreview;
    Reportoutput::Output(Report(), request);
}

QSize TBarChart::sizeHint() const
{
    return QSize(400, FChartHeight);
}

QSize TBarChart::minimumSizeHint() const
{
    return QSize(100, FChartHeight);
}

void TBarChart::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event);
    QPainter painter(this);
    painter.fillRect(rect(), palette().base());
    const TBarChartGeometry geometry = Geometry();
    QFont captionFont = font();
    captionFont.setBold(true);
    painter.setFont(captionFont);
    painter.setPen(palette().text().color());
    painter.drawText(geometry.CaptionRect, Qt::AlignHCenter | Qt::AlignVCenter, FData.Caption);
    painter.setFont(font());
    const QRectF& plot = geometry.PlotRect;
    for (const TBarChartGeometry::TTick& tick : geometry.Ticks) {
        painter.setPen(QColor(210, 210, 210));
        painter.drawLine(QPointF(tick.X, plot.top()), QPointF(tick.X, plot.bottom()));
        painter.setPen(palette().text().color());
        painter.drawText(QRectF(tick.X - 40, plot.bottom() + 1, 80, 15), Qt::AlignHCenter | Qt::AlignTop,
                         Barchartdata::ValueText(tick.Value));
    }
    painter.setPen(palette().text().color());
    painter.drawLine(QPointF(geometry.ZeroX, plot.top()), QPointF(geometry.ZeroX, plot.bottom()));
    const double depth = FData.Depth;
    // Box i belongs to bar i, so this relies on the layout giving the boxes in the order of
    // FData.Bars and no more of them than there are bars.
    for (int i = 0; i < geometry.Bars.size(); ++i) {
        const TChartBar& bar = FData.Bars[i];
        const TBarChartGeometry::TBarBox& box = geometry.Bars[i];
        // A bar without width, such as one for the value 0, gets no block, but its label and value
        // are still written below.
        if (box.Bar.width() > 0) {
            if (depth > 0) {
                // The top and the right face of the block.
                const QRectF& front = box.Bar;
                // Screen y grows downwards, so the back edge lies at (+depth, -depth): with depth
                // 6 a corner at (50, 20) goes to (56, 14).
                const QPolygonF top({front.topLeft(), front.topLeft() + QPointF(depth, -depth),
                                     front.topRight() + QPointF(depth, -depth), front.topRight()});
                const QPolygonF side({front.topRight(), front.topRight() + QPointF(depth, -depth),
                                      front.bottomRight() + QPointF(depth, -depth), front.bottomRight()});
                painter.setPen(bar.Color.darker(200));
                painter.setBrush(bar.Color.lighter(130));
                painter.drawPolygon(top);
                painter.setBrush(bar.Color.darker(150));
                painter.drawPolygon(side);
            }
            painter.setPen(bar.Color.darker(200));
            painter.setBrush(bar.Color);
            painter.drawRect(box.Bar);
        }
        painter.setPen(palette().text().color());
        painter.drawText(box.LabelRect.adjusted(0, 0, -2, 0), Qt::AlignRight | Qt::AlignVCenter, bar.Label);
        painter.drawText(box.ValueRect, Qt::AlignLeft | Qt::AlignVCenter, Barchartdata::ValueText(bar.Value));
    }
}

void TBarChart::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu menu(this);
    QAction* preview = menu.addAction(QStringLiteral("Afdrukvoorbeeld"));
    // A menu closed without a choice returns null, which never equals the action.
    if (menu.exec(event->globalPos()) == preview)
        TQumoForm::RunUserAction([this] { Preview(); });
}

namespace Qumoctrls {

void FillBarChart(TBarChart& chart, TDataSet& dataSet, const QString& labelFields, const QString& valueField,
                  const QColor& color)
{
    chart.BeginUpdate();
    // The guard ends the update even when reading the data set throws; otherwise the count would
    // stay above 0 and the chart would no longer repaint on changes. Existing bars are kept, so a
    // caller that wants a fresh chart calls Clear first.
    const auto done = qScopeGuard([&chart] { chart.EndUpdate(); });
    for (const TChartBar& bar : Barchartdata::BarsFromDataSet(dataSet, labelFields, valueField, color))
        chart.AddBar(bar.Label, bar.Value, bar.Color);
}

} // namespace Qumoctrls
