// Where bands print: sub-reports in their place (side by side, across
// pages, nested), keep-together with page totals of the rows that stayed,
// the placement flags of page headers, footers and summaries, and columns of
// pages and of bands.

#include "Pdftext.h"
#include "Reporttesting.h"

#include "report/Preparedreport.h"
#include "report/Reportlayout.h"
#include "report/Reportrender.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QTemporaryDir>

using namespace Reporttesting;

namespace {

// Points from the page's left edge of a position in layout units.
double Points(double units)
{
    // Layout units run 96 to the inch and PDF points 72, so a unit is three quarters of a point:
    // 120 units give 90 points.
    return units * 72.0 / 96.0;
}

// Exports the report and reads the text back from the PDF, so that the checks see where texts were
// printed and not just what was prepared.
QList<TPdfLine> PdfLines(const TPreparedReport& report)
{
    // The directory is made on the first call and removed with its files when the program ends.
    // The counter gives each call its own file name, so no export overwrites an earlier one.
    static QTemporaryDir dir;
    static int count = 0;
    const QString pdf = dir.filePath(QStringLiteral("plaatsing%1.pdf").arg(++count));
    Preparedreport::ExportToPDF(report, pdf);
    return Pdftext::Lines(pdf);
}

// Lists page, left, top and text of each line. The tests attach it to their checks, so a failure
// shows the whole print and not only the line that differed.
QString Describe(const QList<TPdfLine>& lines)
{
    QString text;
    // The text goes in with the last arg(): a text holding a marker such as %2 would otherwise be
    // filled in by the calls after it.
    for (const TPdfLine& l : lines)
        text += QStringLiteral("p%1 (%2,%3) %4\n").arg(l.Page).arg(l.Left, 0, 'f', 1).arg(l.Top, 0, 'f', 1).arg(l.Text);
    return text;
}

// Keeps the data of a master-detail report alive together. Pupils points to Source and Source to
// Classes, so all three must live until the report is prepared. They sit on the heap, so moving
// the struct out of MakeClasses leaves those pointers valid.
struct TClasses
{
    std::unique_ptr<TDataSet> Pupils;
    std::unique_ptr<TDataSet> Classes;
    std::unique_ptr<TDataSource> Source;
};

// Classes 1A, 1B and 2A with their pupils as a detail.
TClasses MakeClasses(int perClass)
{
    TClasses c;
    c.Pupils = MakePupils(perClass);
    c.Classes = std::make_unique<TDataSet>();
    c.Classes->SetName(QStringLiteral("Klassen"));
    c.Classes->FieldDefs().Add(QStringLiteral("KLAS"), TFieldType::ftString, 10);
    // KLAS is defined before the data set is created, as the loop below looks the field up by name
    // in each new row.
    c.Classes->CreateDataSet();
    for (const QString& k : {QStringLiteral("1A"), QStringLiteral("1B"), QStringLiteral("2A")}) {
        c.Classes->Append();
        c.Classes->FieldByName(QStringLiteral("KLAS"))->SetAsString(k);
        c.Classes->Post();
    }
    c.Source = std::make_unique<TDataSource>(c.Classes.get());
    // Links the pupils to the current class row through KLAS. The sub-report test counts on this:
    // under the heading of a class it expects the pupils of that class and no others.
    c.Pupils->SetMasterSource(c.Source.get());
    c.Pupils->SetMasterFields(QStringLiteral("KLAS"));
    return c;
}

double ParseAmount(const QString& text)
{
    QString t = text;
    // The points must go before the comma becomes one; the other way round the new decimal point
    // would be removed too, and 10,25 would be read as 1025.
    t.remove(QLatin1Char('.')).replace(QLatin1Char(','), QLatin1Char('.'));
    return t.toDouble();
}

} // namespace

// Walks through the PDF lines in reading order and expects for each class a heading, eight pupil
// rows, a count and a closing line: 11 lines a class, 33 in all.
TEST(ReportPlacement, SubReportsPrintInTheirPlaceBetweenTheBandsRowsAboveAndBelow)
{
    TClasses data = MakeClasses(8);
    TReportRenderer renderer;
    renderer.LoadLayoutFromFile(DataFile(QStringLiteral("subrapport.xml")));
    // The renderer gets plain pointers. The data is declared before the renderer and so outlives
    // it.
    renderer.SetDataSet(QStringLiteral("Klassen"), data.Classes.get());
    renderer.SetDataSet(QStringLiteral("Leerlingen"), data.Pupils.get());
    const TPreparedReport report = renderer.Prepare();
    EXPECT_EQ(renderer.Log().WarningCount(), 0) << renderer.Log().Lines().join(QLatin1Char('\n')).toStdString();
    ASSERT_GE(report.PageCount(), 2); // the third class goes on on the next page

    const QList<TPdfLine> lines = PdfLines(report);
    // Texts begin after their memo's gap (2 units) from its left edge.
    const double margin = TReportLayout::MMToUnits(10) + 2;
    // The page number lines are left out because one falls between two rows wherever a page ends,
    // which would upset the fixed order expected below.
    QList<TPdfLine> body;
    for (const TPdfLine& l : lines)
        if (!l.Text.startsWith(QLatin1String("Pagina ")))
            body << l;
    qsizetype i = 0;
    // Hands out the next line and moves on. Past the end it gives an empty line, static so that
    // the reference stays valid; a print that is too short then fails on its texts instead of
    // reading outside the list.
    const auto next = [&]() -> const TPdfLine& {
        static const TPdfLine none;
        return i < body.size() ? body.at(i++) : none;
    };
    const QStringList klassen = {QStringLiteral("1A"), QStringLiteral("1B"), QStringLiteral("2A")};
    for (int k = 0; k < klassen.size(); ++k) {
        const TPdfLine head = next();
        EXPECT_EQ(head.Text, QStringLiteral("Klas ") + klassen.at(k)) << Describe(body).toStdString();
        EXPECT_NEAR(head.Left, Points(margin), 1);
        TPdfLine previous = head;
        for (int p = 1; p <= 8; ++p) {
            // Name and amount, the two sub-reports side by side, on one line
            // at the sub-report's place, below what came before.
            const TPdfLine row = next();
            // The amount follows from the pupil's number and the class: the third pupil of 1B (p =
            // 3, k = 1) has 31.25, so the whole line reads "Naam1B03 31,25".
            const double amount = (10 * p + k) + 0.25;
            EXPECT_EQ(row.Text, QStringLiteral("Naam%1%2 %3")
                                    .arg(klassen.at(k))
                                    .arg(p, 2, 10, QLatin1Char('0'))
                                    .arg(QString::number(amount, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(','))))
                << Describe(body).toStdString();
            // The rows begin 120 units, or 90 points, to the right of the class heading, which
            // stands at the margin itself.
            EXPECT_NEAR(row.Left, Points(margin + 120), 1) << row.Text.toStdString();
            // Top starts small again on a new page, so a row counts as below the previous one when
            // its page is later or, on the same page, its top is greater. Two rows printed at the
            // same height fail.
            EXPECT_TRUE(row.Page > previous.Page || row.Top > previous.Top) << row.Text.toStdString();
            previous = row;
        }
        const TPdfLine count = next();
        EXPECT_EQ(count.Text, QStringLiteral("8 leerlingen"));
        EXPECT_NEAR(count.Left, Points(margin + 120), 1);
        const TPdfLine end = next();
        EXPECT_EQ(end.Text, QStringLiteral("Einde klas ") + klassen.at(k));
        EXPECT_NEAR(end.Left, Points(margin), 1);
        EXPECT_TRUE(end.Page > count.Page || end.Top > count.Top);
    }
    // The cursor stops at the end of the list, so this check finds lines left over, such as a band
    // printed once too often; missing lines have failed above.
    EXPECT_EQ(i, body.size()) << Describe(body).toStdString();
    // Every page has its own footer, also the page the sub-reports ran on to.
    for (int p = 1; p <= report.PageCount(); ++p)
        EXPECT_EQ(report.PageTexts(p - 1).count(QStringLiteral("Pagina %1 van %2").arg(p).arg(report.PageCount())), 1);
}

// Runs sub-reports inside sub-reports: Page1 holds Page2, which holds Page3, which holds Page4.
// Both the order of the texts and the indent of each level are checked.
TEST(ReportPlacement, SubReportsNestThreeLevelsDeep)
{
    // The sub-report objects are only 18 units high, while their rows need far more. "na rij" lies
    // under S1 in the band, so it comes out below the nested rows only if the band grows and
    // pushes it down.
    const QByteArray xml = R"(<TfrxReport>
      <TfrxReportPage Name="Page1"><TfrxMasterData Name="M1" Height="60" RowCount="2">
        <TfrxMemoView Name="T1" Width="100" Height="18" Text="Rij [Line#]"/>
        <TfrxSubreport Name="S1" Left="40" Top="20" Width="300" Height="18" Page="Page2"/>
        <TfrxMemoView Name="E1" Top="40" Width="100" Height="18" Text="na rij [Line#]"/></TfrxMasterData></TfrxReportPage>
      <TfrxReportPage Name="Page2"><TfrxMasterData Name="M2" Height="40" RowCount="2">
        <TfrxMemoView Name="T2" Width="100" Height="18" Text="A[Line#]"/>
        <TfrxSubreport Name="S2" Left="40" Top="20" Width="300" Height="18" Page="Page3"/></TfrxMasterData></TfrxReportPage>
      <TfrxReportPage Name="Page3"><TfrxMasterData Name="M3" Height="40" RowCount="2">
        <TfrxMemoView Name="T3" Width="100" Height="18" Text="B[Line#]"/>
        <TfrxSubreport Name="S3" Left="40" Top="20" Width="300" Height="18" Page="Page4"/></TfrxMasterData></TfrxReportPage>
      <TfrxReportPage Name="Page4"><TfrxMasterData Name="M4" Height="20" RowCount="1">
        <TfrxMemoView Name="T4" Width="100" Height="18" Text="C[Line#]"/></TfrxMasterData></TfrxReportPage>
    </TfrxReport>)";
    TReportRenderer renderer;
    renderer.LoadLayoutFromData(xml);
    const TPreparedReport report = renderer.Prepare();
    EXPECT_EQ(renderer.Log().WarningCount(), 0) << renderer.Log().Lines().join(QLatin1Char('\n')).toStdString();
    // Texts and depths are filled side by side, one depth for each text. One outer row gives Rij
    // 1, A1, B1, C1, B2, C1, A2, B1, C1, B2, C1, na rij 1. The line numbers start again at 1 in
    // each nested run, and C has a single row, so it stays C1.
    QStringList expected;
    QList<int> depth;
    for (int r = 1; r <= 2; ++r) {
        expected << QStringLiteral("Rij %1").arg(r);
        depth << 0;
        for (int a = 1; a <= 2; ++a) {
            expected << QStringLiteral("A%1").arg(a);
            depth << 1;
            for (int b = 1; b <= 2; ++b) {
                expected << QStringLiteral("B%1").arg(b) << QStringLiteral("C1");
                depth << 2 << 3;
            }
        }
        expected << QStringLiteral("na rij %1").arg(r);
        depth << 0;
    }
    // Takes the items in the order in which they were prepared. The comparison also proves that a
    // sub-report object leaves no item of its own behind.
    QStringList texts;
    for (const TPreparedPage& page : report.Pages)
        for (const TPreparedItem& item : page.Items)
            texts << item.Text;
    // This must stop the test on a difference, because the loop below uses the position of an item
    // as an index into the depths.
    ASSERT_EQ(texts, expected);
    // Lies above every place on the page, so the first item passes the comparison.
    double lastTop = -1;
    int n = 0;
    for (const TPreparedPage& page : report.Pages) {
        for (const TPreparedItem& item : page.Items) {
            // Each level moves 40 units to the right of the one around it: C1, at depth 3, starts
            // 120 units from the margin.
            EXPECT_DOUBLE_EQ(item.Rect.left(), TReportLayout::MMToUnits(10) + 40 * depth.at(n)) << item.Text.toStdString();
            // Tops are compared on the first page only; on a next page they start again from the
            // top.
            if (&page == &report.Pages.first()) {
                EXPECT_GT(item.Rect.top(), lastTop) << item.Text.toStdString();
                lastTop = item.Rect.top();
            }
            ++n;
        }
    }
}

// Adds up the rows found on each page of the PDF and compares them with the total and count in
// that page's footer. Rows that moved to the next page must no longer count on the page they left.
TEST(ReportPlacement, PageTotalsCountTheRowsThatKeepTogetherLeftOnThePage)
{
    auto pupils = MakePupils(5);
    TReportRenderer renderer;
    renderer.LoadLayoutFromFile(DataFile(QStringLiteral("bijeenhouden.xml")));
    renderer.SetDataSet(QStringLiteral("Leerlingen"), pupils.get());
    const TPreparedReport report = renderer.Prepare();
    EXPECT_EQ(renderer.Log().WarningCount(), 0) << renderer.Log().Lines().join(QLatin1Char('\n')).toStdString();
    ASSERT_GE(report.PageCount(), 2);

    const QList<TPdfLine> lines = PdfLines(report);
    // Captures the class and the amount and skips the pupil's number in between: "Naam1B03 31,25"
    // gives 1B and 31,25.
    static const QRegularExpression row(QStringLiteral("^Naam(\\w\\w)\\d\\d (\\d+,\\d\\d)$"));
    static const QRegularExpression footer(QStringLiteral("^Paginatotaal (\\S+) (\\d+) rijen$"));
    // PDF pages count from 1, so the lists have one place more than there are pages and place 0
    // stays unused.
    QList<double> sums(report.PageCount() + 1, 0);
    QList<int> rows(report.PageCount() + 1, 0);
    QHash<QString, QSet<int>> pagesOfClass;
    int footers = 0;
    // A footer is compared the moment it is met, so this needs the lines page by page and from top
    // to bottom, with the rows of a page before its footer.
    for (const TPdfLine& l : lines) {
        const QRegularExpressionMatch r = row.match(l.Text);
        if (r.hasMatch()) {
            sums[l.Page] += ParseAmount(r.captured(2));
            ++rows[l.Page];
            pagesOfClass[r.captured(1)].insert(l.Page);
            continue;
        }
        const QRegularExpressionMatch f = footer.match(l.Text);
        if (f.hasMatch()) {
            ++footers;
            EXPECT_DOUBLE_EQ(ParseAmount(f.captured(1)), sums[l.Page]) << "page " << l.Page << "\n"
                                                                       << Describe(lines).toStdString();
            EXPECT_EQ(f.captured(2).toInt(), rows[l.Page]) << "page " << l.Page;
        }
    }
    // The loop checks only the footers it finds; without this count a page that lacks its footer
    // would pass.
    EXPECT_EQ(footers, report.PageCount());
    // Each class stayed together on one page: the third began on the first
    // page, did not fit and moved on whole, its rows with it.
    for (auto it = pagesOfClass.cbegin(); it != pagesOfClass.cend(); ++it)
        EXPECT_EQ(it.value().size(), 1) << it.key().toStdString();
    // Two whole classes of five, 1A and 1B.
    EXPECT_EQ(rows.at(1), 10);
    EXPECT_EQ(pagesOfClass.value(QStringLiteral("2A")), QSet<int>{2});
}

// The page is small on purpose: about 321 units lie between the margins, and header and footer
// take 44 of them, so some 13 rows of 20 units fit and 40 rows need several pages.
TEST(ReportPlacement, PageHeaderFooterAndSummaryFlagsAreFollowed)
{
    const QByteArray xml = R"(<TfrxReport>
      <TfrxReportPage Name="P" PaperWidth="148" PaperHeight="105" TitleBeforeHeader="False">
        <TfrxReportTitle Name="Titel" Height="20"><TfrxMemoView Name="MT" Width="200" Height="18" Text="Titel"/></TfrxReportTitle>
        <TfrxPageHeader Name="Kop" Top="30" Height="20" PrintOnLastPage="False">
          <TfrxMemoView Name="MK" Width="200" Height="18" Text="Kop [Page#]"/></TfrxPageHeader>
        <TfrxMasterData Name="Data" Top="60" Height="20" RowCount="40">
          <TfrxMemoView Name="MD" Width="200" Height="18" Text="Rij [Line#]"/></TfrxMasterData>
        <TfrxReportSummary Name="Samen" Top="90" Height="20" PrintAtBottom="True">
          <TfrxMemoView Name="MS" Width="200" Height="18" Text="Samenvatting"/></TfrxReportSummary>
        <TfrxPageFooter Name="Voet" Top="120" Height="24" PrintOnFirstPage="False" PrintOnLastPage="False">
          <TfrxMemoView Name="MV" Width="200" Height="18" Text="Voet [Page#]"/></TfrxPageFooter>
      </TfrxReportPage></TfrxReport>)";
    TReportRenderer renderer;
    renderer.LoadLayoutFromData(xml);
    const TPreparedReport report = renderer.Prepare();
    EXPECT_EQ(renderer.Log().WarningCount(), 0) << renderer.Log().Lines().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(renderer.PassCount(), 2); // the last page is known in the second pass
    const int pages = report.PageCount();
    // With fewer than three pages there is none that is neither first nor last, and the footer,
    // which is barred from both, would appear nowhere.
    ASSERT_GE(pages, 3);
    // The header above the title on the first page.
    EXPECT_EQ(report.PageTexts(0).mid(0, 3), (QStringList{QStringLiteral("Kop 1"), QStringLiteral("Titel"),
                                                          QStringLiteral("Rij 1")}));
    for (int p = 1; p <= pages; ++p) {
        const QStringList texts = report.PageTexts(p - 1);
        // On four pages the header stands on pages 1 to 3 and the footer on pages 2 and 3.
        EXPECT_EQ(texts.contains(QStringLiteral("Kop %1").arg(p)), p < pages) << p;
        EXPECT_EQ(texts.contains(QStringLiteral("Voet %1").arg(p)), p > 1 && p < pages) << p;
    }
    // The summary at the foot of the last page, where the footer's room begins.
    const TPreparedItem& summary = report.Pages.last().Items.last();
    EXPECT_EQ(summary.Text, QStringLiteral("Samenvatting"));
    // The paper is 105 mm high with a bottom margin of 10 mm, and the footer is 24 units high. Its
    // room stays free on the last page although the footer itself is not printed there.
    const double pageBottom = TReportLayout::MMToUnits(105 - 10) - 24;
    EXPECT_NEAR(summary.Rect.top(), pageBottom - 20, 0.01);
    // The rows are all there, in order.
    QStringList rows;
    for (int p = 0; p < pages; ++p)
        rows += report.PageTexts(p).filter(QRegularExpression(QStringLiteral("^Rij ")));
    ASSERT_EQ(rows.size(), 40);
    EXPECT_EQ(rows.last(), QStringLiteral("Rij 40"));
}

TEST(ReportPlacement, PagesAndBandsPrintInColumns)
{
    // Page columns: the rows go down the first column, then the second;
    // the page header spans the page, column header and footer repeat.
    const QByteArray pageColumns = R"(<TfrxReport>
      <TfrxReportPage Name="P" PaperWidth="210" PaperHeight="148" Columns="2" ColumnWidth="90"
                      ColumnPositions.Text="0&#13;&#10;100">
        <TfrxPageHeader Name="Kop" Height="24"><TfrxMemoView Name="MK" Width="700" Height="20" Text="Lijst in kolommen"/></TfrxPageHeader>
        <TfrxColumnHeader Name="KolomKop" Top="30" Height="20"><TfrxMemoView Name="MC" Width="300" Height="18" Text="Naam"/></TfrxColumnHeader>
        <TfrxMasterData Name="MasterData1" Top="60" Height="20" RowCount="40">
          <TfrxMemoView Name="MD" Width="300" Height="18" Text="Rij [Line#]"/></TfrxMasterData>
        <TfrxColumnFooter Name="KolomVoet" Top="90" Height="20">
          <TfrxMemoView Name="MCV" Width="300" Height="18" Text="[COUNT(MasterData1)] in kolom"/></TfrxColumnFooter>
        <TfrxPageFooter Name="Voet" Top="120" Height="20"><TfrxMemoView Name="MV" Width="300" Height="18" Text="Pagina [Page#]"/></TfrxPageFooter>
      </TfrxReportPage></TfrxReport>)";
    TReportRenderer renderer;
    renderer.LoadLayoutFromData(pageColumns);
    const TPreparedReport report = renderer.Prepare();
    EXPECT_EQ(renderer.Log().WarningCount(), 0) << renderer.Log().Lines().join(QLatin1Char('\n')).toStdString();
    ASSERT_GE(report.PageCount(), 2);
    const double left = TReportLayout::MMToUnits(10);
    // ColumnPositions gives one position in millimetres per line, here 0 and 100, measured from
    // the left margin.
    const double second = left + TReportLayout::MMToUnits(100);
    // Runs on through both columns and over all pages, so a row that is skipped, doubled or out of
    // order fails at once.
    int expectedRow = 1;
    for (const TPreparedPage& page : report.Pages) {
        // The page's index from its address, which works because the list keeps its pages next to
        // each other in memory.
        const int p = int(&page - &report.Pages.first());
        QList<const TPreparedItem*> columnOne, columnTwo;
        int headers = 0;
        QStringList footers;
        for (const TPreparedItem& item : page.Items) {
            if (item.Text == QLatin1String("Lijst in kolommen")) {
                EXPECT_DOUBLE_EQ(item.Rect.left(), left);
            } else if (item.Text == QLatin1String("Naam")) {
                ++headers;
            } else if (item.Text.endsWith(QLatin1String(" in kolom"))) {
                footers << item.Text;
            } else if (item.Text.startsWith(QLatin1String("Rij "))) {
                EXPECT_EQ(item.Text, QStringLiteral("Rij %1").arg(expectedRow++)) << "page " << p + 1;
                (item.Rect.left() < second - 1 ? columnOne : columnTwo).append(&item);
                // The line above only splits left from right; this check makes sure that a row
                // stands exactly at the start of one of the two columns.
                EXPECT_TRUE(qFuzzyCompare(item.Rect.left(), left) || qFuzzyCompare(item.Rect.left(), second));
            }
        }
        // A column without rows gets no header, as can happen when the last page ends in its first
        // column.
        EXPECT_EQ(headers, columnTwo.isEmpty() ? 1 : 2) << "page " << p + 1;
        EXPECT_FALSE(columnOne.isEmpty());
        // Down the first column, then from the top of the second.
        if (!columnTwo.isEmpty()) {
            // Both columns start at the same height, and the first goes on below that height, so
            // the rows really went down before they went across.
            EXPECT_DOUBLE_EQ(columnTwo.first()->Rect.top(), columnOne.first()->Rect.top());
            EXPECT_GT(columnOne.last()->Rect.top(), columnTwo.first()->Rect.top());
        }
        // COUNT starts again in each column: the footer gives the rows of its own column, not
        // those of the page or the report.
        QStringList counts = {QStringLiteral("%1 in kolom").arg(columnOne.size())};
        if (!columnTwo.isEmpty())
            counts << QStringLiteral("%1 in kolom").arg(columnTwo.size());
        EXPECT_EQ(footers, counts) << "page " << p + 1;
        EXPECT_EQ(report.PageTexts(p).last(), QStringLiteral("Pagina %1").arg(p + 1));
    }
    // Raised after each of the 40 rows, starting from 1.
    EXPECT_EQ(expectedRow, 41);

    // Band columns: rows go across three columns, then down a row; the
    // footer comes below the last row.
    const QByteArray bandColumns = R"(<TfrxReport><TfrxReportPage Name="P">
        <TfrxMasterData Name="MasterData1" Height="20" RowCount="7" Columns="3" ColumnWidth="200" ColumnGap="20">
          <TfrxMemoView Name="MD" Width="190" Height="18" Text="Rij [Line#]"/></TfrxMasterData>
        <TfrxFooter Name="Voet" Top="50" Height="20"><TfrxMemoView Name="MV" Width="300" Height="18" Text="Einde"/></TfrxFooter>
      </TfrxReportPage></TfrxReport>)";
    TReportRenderer across;
    across.LoadLayoutFromData(bandColumns);
    const TPreparedReport grid = across.Prepare();
    EXPECT_EQ(across.Log().WarningCount(), 0) << across.Log().Lines().join(QLatin1Char('\n')).toStdString();
    const QList<TPreparedItem>& items = grid.Pages.first().Items;
    // Seven rows and the footer; the loop below indexes the items without a check of its own.
    ASSERT_EQ(items.size(), 8);
    const double top = TReportLayout::MMToUnits(10);
    for (int r = 0; r < 7; ++r) {
        EXPECT_EQ(items.at(r).Text, QStringLiteral("Rij %1").arg(r + 1));
        // A column is 200 units wide with a gap of 20, hence steps of 220. Rij 5 (r = 4) stands in
        // the second column of the second line: 220 to the right and 20 down.
        EXPECT_DOUBLE_EQ(items.at(r).Rect.left(), left + (r % 3) * 220) << r;
        EXPECT_DOUBLE_EQ(items.at(r).Rect.top(), top + (r / 3) * 20) << r;
    }
    EXPECT_EQ(items.last().Text, QStringLiteral("Einde"));
    // Seven rows over three columns take three lines, the last with only Rij 7 on it. The footer
    // starts below that whole line, at 60 units.
    EXPECT_DOUBLE_EQ(items.last().Rect.top(), top + 3 * 20);

    // The PDF reads the first row of the grid as one line, left to right.
    const QList<TPdfLine> lines = PdfLines(grid);
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines.first().Text, QStringLiteral("Rij 1 Rij 2 Rij 3"));
}
