#pragma once
// What a bar chart shows and where its parts go, without widgets: the
// chart's caption, its depth and its bars (label, value, colour), the bars
// read from a dataset, the geometry of a horizontal bar chart in a
// rectangle, and the chart as a printed page. The chart control of the
// screens (TBarChart, widgets/Qumoctrls.h) paints from the same geometry,
// so the screen and the print show one chart.
//
//     TBarChartData data;
//     data.Caption = "Leerlingen per klas";
//     data.Bars = Barchartdata::BarsFromDataSet(cds, "KL_CODE", "THECOUNT", Qt::blue);
//     TPreparedReport report = Barchartdata::ChartReport(data);
//
// The bars run from top to bottom in the order of the list, each from the
// zero line to its value; labels sit left of the bars, values right of them.

#include "qumodata_export.h"
#include "report/Preparedreport.h"

#include <QColor>
#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>

class TDataSet;

struct QUMODATA_EXPORT TChartBar
{
    QString Label;
    double Value = 0;
    QColor Color;
};

struct QUMODATA_EXPORT TBarChartData
{
    QString Caption;
    // The offset of the bars' third dimension (top and right face), in the
    // units of the geometry; 0 draws flat bars.
    int Depth = 0;
    QList<TChartBar> Bars;
};

// Where the parts of a chart go in its rectangle.
struct QUMODATA_EXPORT TBarChartGeometry
{
    struct TBarBox
    {
        QRectF Bar;       // the front face; empty for a value of 0
        QRectF LabelRect; // left of the plot, right aligned
        QRectF ValueRect; // right of the bar's end, left aligned
    };
    struct TTick
    {
        double Value = 0;
        double X = 0;
    };

    QRectF CaptionRect;
    // The area the bars and the scale lines take.
    QRectF PlotRect;
    // Where the value 0 lies.
    double ZeroX = 0;
    QList<TBarBox> Bars;
    QList<TTick> Ticks;
};

namespace Barchartdata {

// The field names of a label list: separated by ";", blanks around a name
// left out, empty names skipped ("OV_RUBRICERING;OV_CODE; OV_OMSCHRIJVING").
QUMODATA_EXPORT QStringList LabelFieldNames(const QString& labelFields);
// The label of the dataset's current row: the shown texts of the fields,
// those that are not empty, joined by " - ". An unknown field raises the
// dataset's field error.
QUMODATA_EXPORT QString JoinLabel(const TDataSet& dataSet, const QString& labelFields);
// One bar per row, first to last, labelled with JoinLabel and of the value
// of `valueField` (null counts 0), all in `color`. Leaves the dataset on
// its first row.
QUMODATA_EXPORT QList<TChartBar> BarsFromDataSet(TDataSet& dataSet, const QString& labelFields,
                                                 const QString& valueField, const QColor& color);

// The text a value shows: whole numbers without decimals, others with two
// and a decimal comma.
QUMODATA_EXPORT QString ValueText(double value);
// A step of 1, 2 or 5 times a power of ten that divides `range` in at most
// `maxTicks` steps; 1 for an empty range.
QUMODATA_EXPORT double NiceStep(double range, int maxTicks);

// The geometry of the chart in `area`: the caption on top (`captionHeight`,
// none when 0), the labels in a column of `labelWidth`, room for the values
// (`valueWidth`) right of the longest bar, one band of equal height per bar
// with the bar in its middle, and the scale from the lowest value or 0 to
// the highest or 0 (a chart without bars, or with only zeros, scales 0 to
// 1), in steps of at least 1 when every value is a whole number.
QUMODATA_EXPORT TBarChartGeometry Layout(const TBarChartData& data, const QRectF& area, double captionHeight,
                                         double labelWidth, double valueWidth);

// The chart on A4 pages (portrait, texts as text): the caption on every
// page and at most `barsPerPage` bars per page.
QUMODATA_EXPORT TPreparedReport ChartReport(const TBarChartData& data, int barsPerPage = 36);

} // namespace Barchartdata
