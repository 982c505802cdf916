// The bar chart of the statistics screens: bars filled from a dataset with
// their joined labels, the geometry and the scale, updates held back until
// the last EndUpdate, the height a caller grows, painting and the printed
// chart.
#include "widgets/Qumoctrls.h"

#include "db/Db.h"
#include "report/Barchartdata.h"
#include "report/Reportoutput.h"
#include "reportview/Reportpreview.h"

#include <QApplication>
#include <QImage>

#include <gtest/gtest.h>

namespace {

// Rows of a class count: code, grade and count (null in the last row).
void FillKlassen(TDataSet& ds)
{
    // The definitions must be complete before CreateDataSet, which makes the dataset from them.
    ds.FieldDefs().Add(QStringLiteral("KL_CODE"), TFieldType::ftString, 10);
    ds.FieldDefs().Add(QStringLiteral("LB_GRAAD"), TFieldType::ftString, 10);
    ds.FieldDefs().Add(QStringLiteral("THECOUNT"), TFieldType::ftLargeint);
    ds.CreateDataSet();
    // A count of -1 stands for null and is never stored; the empty grade of 1B tests the joining
    // of labels.
    const struct
    {
        const char* Code;
        const char* Graad;
        int Count;
    } rows[] = {{"1A", "1", 24}, {"1B", "", 12}, {"2A", "1", -1}};
    for (const auto& row : rows) {
        ds.Append();
        ds.FieldByName(QStringLiteral("KL_CODE"))->SetAsString(QString::fromLatin1(row.Code));
        ds.FieldByName(QStringLiteral("LB_GRAAD"))->SetAsString(QString::fromLatin1(row.Graad));
        // A field that is not set stays null, which the chart is expected to draw as 0.
        if (row.Count >= 0)
            ds.FieldByName(QStringLiteral("THECOUNT"))->SetAsInteger(row.Count);
        ds.Post();
    }
    // Leaves the dataset on its last row, so that a fill that starts at the current row instead of
    // the first would be caught.
    ds.Last();
}

// Counts exact matches only: a pixel blended at an edge or painted in another shade does not
// count.
int CountPixels(const QImage& image, const QColor& color)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == color)
                ++count;
    return count;
}

} // namespace

TEST(Barchart, FillMakesOneBarPerRowWithTheFieldsJoinedInDatasetOrder)
{
    TDataSet ds;
    FillKlassen(ds);
    TBarChart chart;
    // The field list has a blank after the semicolon and the value field is written in another
    // case than its definition; both must still be found.
    Qumoctrls::FillBarChart(chart, ds, QStringLiteral("KL_CODE; LB_GRAAD"), QStringLiteral("TheCount"), Qt::blue);
    ASSERT_EQ(chart.BarCount(), 3);
    // The empty grade of 1B leaves no loose " - " behind the code, and the null count of 2A
    // becomes 0.
    const struct
    {
        const char* Label;
        double Value;
    } expected[] = {{"1A - 1", 24}, {"1B", 12}, {"2A - 1", 0}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(chart.Bar(i).Label, QString::fromLatin1(expected[i].Label)) << i;
        EXPECT_EQ(chart.Bar(i).Value, expected[i].Value) << i;
        EXPECT_EQ(chart.Bar(i).Color, QColor(Qt::blue)) << i;
    }
    // The dataset stood on row 3 before the fill, so 1 shows that the fill went back to the first
    // row.
    EXPECT_EQ(ds.RecNo(), 1);
    // A second fill adds to the bars; Clear empties the chart.
    Qumoctrls::FillBarChart(chart, ds, QStringLiteral("KL_CODE"), QStringLiteral("THECOUNT"), Qt::red);
    // 3 bars from the first fill and 3 from the second; index 5 is therefore the last row again,
    // now labelled with the code alone.
    EXPECT_EQ(chart.BarCount(), 6);
    EXPECT_EQ(chart.Bar(5).Label, QStringLiteral("2A"));
    chart.Clear();
    EXPECT_EQ(chart.BarCount(), 0);
    EXPECT_THROW(Qumoctrls::FillBarChart(chart, ds, QStringLiteral("GEEN_VELD"), QStringLiteral("THECOUNT"), Qt::blue),
                 std::exception);
}

TEST(Barchart, LabelFieldListsSkipBlanksAndEmptyNames)
{
    EXPECT_EQ(Barchartdata::LabelFieldNames(QStringLiteral("OV_RUBRICERING;OV_CODE; OV_OMSCHRIJVING; OP_GRAAD")),
              (QStringList{QStringLiteral("OV_RUBRICERING"), QStringLiteral("OV_CODE"), QStringLiteral("OV_OMSCHRIJVING"),
                           QStringLiteral("OP_GRAAD")}));
    // Splitting gives a blank, EXTRACT and an empty text; only the real name is left.
    EXPECT_EQ(Barchartdata::LabelFieldNames(QStringLiteral(" ;EXTRACT;")), QStringList{QStringLiteral("EXTRACT")});
    EXPECT_EQ(Barchartdata::ValueText(12), QStringLiteral("12"));
    // A whole number is written without decimals, a fraction with two and a decimal comma.
    EXPECT_EQ(Barchartdata::ValueText(2.5), QStringLiteral("2,50"));
    EXPECT_EQ(Barchartdata::ValueText(-3), QStringLiteral("-3"));
}

TEST(Barchart, TheScaleRunsFromZeroToARoundedMaximumAndBarsFillTheirBands)
{
    // The expected steps are range / 5 rounded up to 1, 2 or 5 times a power of ten: 7 / 5 = 1.4
    // gives 2, 24 / 5 = 4.8 gives 5 and 360 / 5 = 72 gives 100. A range of 0 has no such step and
    // gives 1.
    const struct
    {
        double Range;
        double Step;
    } steps[] = {{0, 1}, {1, 0.2}, {7, 2}, {24, 5}, {100, 20}, {360, 100}};
    for (const auto& c : steps)
        EXPECT_DOUBLE_EQ(Barchartdata::NiceStep(c.Range, 5), c.Step) << c.Range;

    TBarChartData data;
    data.Bars = {{QStringLiteral("a"), 24, Qt::blue}, {QStringLiteral("b"), 0, Qt::blue}, {QStringLiteral("c"), 12, Qt::blue}};
    const TBarChartGeometry g = Barchartdata::Layout(data, QRectF(0, 0, 500, 316), 0, 80, 40);
    ASSERT_EQ(g.Bars.size(), 3);
    ASSERT_FALSE(g.Ticks.isEmpty());
    EXPECT_EQ(g.Ticks.first().Value, 0);
    // The highest value, 24, is rounded up to the next multiple of the step 5, so the axis ends at
    // 25 and the longest bar stays just inside the plot.
    EXPECT_EQ(g.Ticks.last().Value, 25);
    EXPECT_DOUBLE_EQ(g.ZeroX, g.PlotRect.left());
    EXPECT_DOUBLE_EQ(g.Bars[0].Bar.left(), g.ZeroX);
    // Widths are shares of the whole scale: 24 / 25 is 96% of the plot and 12 / 25 is 48%.
    EXPECT_NEAR(g.Bars[0].Bar.width(), g.PlotRect.width() * 24 / 25, 1e-6);
    EXPECT_NEAR(g.Bars[2].Bar.width(), g.PlotRect.width() * 12 / 25, 1e-6);
    // A value of 0 has no width but keeps its place in the order, as the band checks below show.
    EXPECT_EQ(g.Bars[1].Bar.width(), 0);
    // Top to bottom in order, each in its own band.
    EXPECT_LT(g.Bars[0].Bar.bottom(), g.Bars[1].Bar.top());
    EXPECT_LT(g.Bars[1].Bar.bottom(), g.Bars[2].Bar.top());
    // The 80 passed to Layout is where the labels end.
    EXPECT_DOUBLE_EQ(g.Bars[0].LabelRect.right(), 80);
    // A negative value lies left of the zero line.
    data.Bars[1].Value = -10;
    const TBarChartGeometry n = Barchartdata::Layout(data, QRectF(0, 0, 500, 316), 0, 80, 40);
    EXPECT_GT(n.ZeroX, n.PlotRect.left());
    // The bar for -10 runs from the left up to zero, so it is its right edge that touches the zero
    // line.
    EXPECT_DOUBLE_EQ(n.Bars[1].Bar.right(), n.ZeroX);
    // No bars: a scale of 0 to 1 and nothing else.
    const TBarChartGeometry empty = Barchartdata::Layout(TBarChartData{}, QRectF(0, 0, 500, 300), 20, 80, 40);
    EXPECT_TRUE(empty.Bars.isEmpty());
    EXPECT_EQ(empty.Ticks.last().Value, 1);
    // Whole counts keep whole steps; fractions get finer ones.
    TBarChartData een;
    een.Bars = {{QStringLiteral("a"), 1, Qt::blue}};
    // For a highest value of 1 the plain step would be 0.2, with 6 ticks. Whole values keep a step
    // of 1, which leaves the ticks 0 and 1.
    EXPECT_EQ(Barchartdata::Layout(een, QRectF(0, 0, 500, 300), 0, 80, 40).Ticks.size(), 2);
    een.Bars[0].Value = 0.5;
    // 0.5 is no whole value: 0.5 / 5 gives a step of 0.1 and the 6 ticks from 0 to 0.5.
    EXPECT_EQ(Barchartdata::Layout(een, QRectF(0, 0, 500, 300), 0, 80, 40).Ticks.size(), 6);
}

TEST(Barchart, ChangesWaitForTheLastEndUpdateAndTheHeightOnlyGrowsWhenAsked)
{
    TBarChart chart;
    chart.SetCaption(QStringLiteral("Leerlingen per klas"));
    chart.SetDepth(5);
    chart.resize(400, chart.ChartHeight());
    // Kept to compare with after the bars are added.
    const int height = chart.ChartHeight();
    EXPECT_GT(height, 0);
    EXPECT_EQ(chart.minimumHeight(), height);

    // Two nested updates: the first EndUpdate brings the depth from 2 to 1, so the chart is still
    // updating, and the second brings it to 0.
    chart.BeginUpdate();
    chart.BeginUpdate();
    for (int i = 0; i < 20; ++i)
        chart.AddBar(QStringLiteral("klas %1").arg(i), i, Qt::blue);
    chart.EndUpdate();
    EXPECT_TRUE(chart.Updating());
    chart.EndUpdate();
    EXPECT_FALSE(chart.Updating());
    chart.EndUpdate(); // one too many changes nothing
    EXPECT_FALSE(chart.Updating());
    EXPECT_EQ(chart.BarCount(), 20);
    // The chart does not grow by itself: the caller sets the height.
    EXPECT_EQ(chart.ChartHeight(), height);
    // 36 for each of the 20 bars makes 720, which the minimum height and the size hint must
    // follow.
    chart.SetChartHeight(20 * 36);
    EXPECT_EQ(chart.ChartHeight(), 720);
    EXPECT_EQ(chart.minimumHeight(), 720);
    EXPECT_EQ(chart.sizeHint().height(), 720);
}

TEST(Barchart, PaintsEachBarInItsColourAsABlock)
{
    TBarChart chart;
    chart.SetDepth(5);
    chart.resize(400, 250);
    const QColor blauw(0, 0, 255);
    chart.AddBar(QStringLiteral("1A"), 10, blauw);
    chart.AddBar(QStringLiteral("1B"), 5, blauw);
    // The widget is rendered without being shown. Its geometry is in widget coordinates, which
    // match the image's pixels as long as the device pixel ratio is 1.
    const QImage beeld = chart.grab().toImage();
    const TBarChartGeometry g = chart.Geometry();
    ASSERT_EQ(g.Bars.size(), 2);
    // The rectangle is widened to whole pixels, so a bar's partly covered edge falls inside the
    // part that is counted.
    const auto blauwIn = [&](const QRectF& rect) {
        return CountPixels(beeld.copy(rect.toAlignedRect()), blauw);
    };
    const int lang = blauwIn(g.Bars[0].Bar);
    const int kort = blauwIn(g.Bars[1].Bar);
    // Makes sure there is a real area to compare; with a count near 0 the next check would say
    // little.
    EXPECT_GT(kort, 100);
    // The values 10 and 5 must give areas of 2 to 1, with room for rounding at the edges: if the
    // short bar has 3000 pixels, the long one may have 5400 to 6600.
    EXPECT_NEAR(lang, 2 * kort, kort / 5);
    // The front faces are the only pure blue: the top and right faces are
    // other shades.
    EXPECT_NEAR(CountPixels(beeld, blauw), lang + kort, 4);
    // A bar of 0 paints no front face.
    chart.Clear();
    chart.AddBar(QStringLiteral("leeg"), 0, blauw);
    EXPECT_EQ(CountPixels(chart.grab().toImage(), blauw), 0);
}

TEST(Barchart, PrintsCaptionLabelsAndValuesAsTextOnPagesOfItsOwn)
{
    TBarChart chart;
    chart.SetCaption(QStringLiteral("Leerlingen per geboortejaar"));
    chart.SetDepth(5);
    // Forty bars, 2000 to 2039, with the values 1 to 40. The first page takes 36 of them, up to
    // 2035, and the last four go to the second.
    for (int jaar = 2000; jaar < 2040; ++jaar)
        chart.AddBar(QString::number(jaar), jaar - 1999, Qt::blue);
    const TPreparedReport report = chart.Report();
    ASSERT_EQ(report.PageCount(), 2);
    EXPECT_EQ(report.Title, QStringLiteral("Leerlingen per geboortejaar"));
    const QStringList eerste = report.PageTexts(0);
    const QStringList tweede = report.PageTexts(1);
    EXPECT_TRUE(eerste.contains(QStringLiteral("Leerlingen per geboortejaar")));
    EXPECT_TRUE(tweede.contains(QStringLiteral("Leerlingen per geboortejaar")));
    EXPECT_TRUE(eerste.contains(QStringLiteral("2000")));
    EXPECT_TRUE(eerste.contains(QStringLiteral("2035")));
    EXPECT_TRUE(tweede.contains(QStringLiteral("2036")));
    // The value of the last bar, 2039 - 1999.
    EXPECT_TRUE(tweede.contains(QStringLiteral("40")));
    EXPECT_FALSE(eerste.contains(QStringLiteral("2039")));
    // Counts the shapes in the bars' own colour on the first page: one front face for each of its
    // 36 bars, since the other faces have other shades.
    int shapes = 0;
    for (const TPreparedItem& item : report.Pages[0].Items)
        if (item.Kind == TPreparedItemKind::ikShape && item.FillColor == QColor(Qt::blue))
            ++shapes;
    EXPECT_EQ(shapes, 36);
    // An empty chart still prints its caption.
    TBarChart leeg;
    leeg.SetCaption(QStringLiteral("Per graad"));
    ASSERT_EQ(leeg.Report().PageCount(), 1);
    EXPECT_TRUE(leeg.Report().PageTexts(0).contains(QStringLiteral("Per graad")));
}

TEST(Barchart, ThePreviewShowsThePrintedChart)
{
    TBarChart chart;
    chart.SetCaption(QStringLiteral("Per geslacht"));
    chart.AddBar(QStringLiteral("V"), 3, Qt::blue);
    chart.AddBar(QStringLiteral("M"), 1, Qt::blue);
    chart.Preview();
    TReportPreviewForm* preview = nullptr;
    // The preview is found among the application's top-level windows. The last match wins, so a
    // preview left open by an earlier test could be taken for this one.
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* form = dynamic_cast<TReportPreviewForm*>(widget))
            preview = form;
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->PageCount(), 1);
    EXPECT_TRUE(preview->Report().PageTexts(0).contains(QStringLiteral("Per geslacht")));
    EXPECT_TRUE(preview->Report().PageTexts(0).contains(QStringLiteral("V")));
    // The window deletes itself only when closed, which does not happen here, so the test removes
    // it and leaves none for the next search.
    delete preview;
}

// A desk without any printer: printing shows the preview instead of failing,
// so a run that prints on the way goes on.
TEST(Barchart, WithoutAnyPrinterAPrintShowsThePreview)
{
    // No test calls Install: the devices must be there from the loading of the widget library
    // alone.
    ASSERT_NE(Reportoutput::Devices(), nullptr);
    // With a printer present the call below would really print, so the test runs only where there
    // is none.
    if (!Reportoutput::Devices()->PrinterNames().isEmpty())
        GTEST_SKIP() << "this machine has a printer";
    TBarChart chart;
    chart.SetCaption(QStringLiteral("Per klas"));
    chart.AddBar(QStringLiteral("6A"), 7, Qt::blue);
    // Showing the preview counts as success, which is what lets a longer run continue.
    EXPECT_TRUE(Reportoutput::Print(chart.Report()));
    TReportPreviewForm* preview = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* form = dynamic_cast<TReportPreviewForm*>(widget))
            preview = form;
    ASSERT_NE(preview, nullptr);
    EXPECT_TRUE(preview->Report().PageTexts(0).contains(QStringLiteral("Per klas")));
    delete preview;
}
