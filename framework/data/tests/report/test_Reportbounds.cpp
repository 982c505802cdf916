// Layouts from outside that ask too much or say things the engine reads in
// its own way: millions of pages, errors in expressions, the clock
// variables and every barcode kind the designer offers.

#include "Reporttesting.h"

#include "report/Preparedreport.h"
#include "report/Reportbarcode.h"
#include "report/Reportdocument.h"
#include "report/Reportlayout.h"
#include "report/Reportrender.h"
#include "reportdesigner/Designprops.h"
#include "reportview/Reportpreview.h"
#include "rtl/Datetime.h"
#include "rtl/FormatSettings.h"
#include "rtl/Literal.h"
#include "script/Scriptexec.h"

#include <QLabel>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Reporttesting;

namespace {

QByteArray TitleLayout(const QByteArray& memo, const QByteArray& reportAttributes = QByteArray())
{
    return "<TfrxReport " + reportAttributes + "><TfrxReportPage Name=\"P\"><TfrxReportTitle Name=\"T\" Height=\"20\">" + memo
           + "</TfrxReportTitle></TfrxReportPage></TfrxReport>";
}

QString ErrorOf(const QByteArray& layout)
{
    try {
        TReportRenderer renderer;
        renderer.LoadLayoutFromData(layout);
        renderer.Prepare();
        return QString();
    } catch (const Exception& e) {
        return e.Message();
    }
}

} // namespace

// A row count of a billion (or a band of no height that never fills a
// page) stops at the page limit with the pages made so far; the preview and
// the PDF say how far the report got.
TEST(ReportBounds, ALayoutThatAsksForMillionsOfPagesStopsAtThePageLimit)
{
    EXPECT_EQ(TReportRenderer::DefaultPageLimit(), 10000);
    const QByteArray billion = "<TfrxReport><TfrxReportPage Name=\"P\">"
                               "<TfrxMasterData Name=\"D\" Height=\"18\" RowCount=\"1000000000\">"
                               "<TfrxMemoView Name=\"M\" Width=\"200\" Height=\"18\" Text=\"Rij [Line#] van [TotalPages#]\"/>"
                               "</TfrxMasterData></TfrxReportPage></TfrxReport>";
    TReportRenderer renderer;
    renderer.LoadLayoutFromData(billion);
    renderer.SetPageLimit(25);
    const TPreparedReport report = renderer.Prepare();
    EXPECT_EQ(report.PageCount(), 25);
    EXPECT_EQ(renderer.PassCount(), 1);
    EXPECT_EQ(report.Incomplete, S("Het rapport is gestopt na 25 pagina's: de lay-out vraagt meer dan 25 pagina's, de "
                                   "grens voor één rapport. Beperk de selectie of verhoog de grens in de instellingen."));
    EXPECT_TRUE(renderer.Log().Lines().contains(S("E - ") + report.Incomplete));
    EXPECT_EQ(report.PageTexts(0).first(), S("Rij 1 van 0"));

    // The process-wide limit applies when the renderer sets none.
    TReportRenderer::SetDefaultPageLimit(3);
    TReportRenderer byDefault;
    byDefault.LoadLayoutFromData(billion);
    const TPreparedReport three = byDefault.Prepare();
    TReportRenderer::SetDefaultPageLimit(10000);
    EXPECT_EQ(three.PageCount(), 3);
    EXPECT_TRUE(three.Incomplete.startsWith(S("Het rapport is gestopt na 3 pagina's")));

    // A band of no height never fills a page: its prints are bounded.
    TReportRenderer flat;
    flat.LoadLayoutFromData("<TfrxReport><TfrxReportPage Name=\"P\"><TfrxMasterData Name=\"Plat\" Height=\"0\" "
                            "RowCount=\"2000000000\"/></TfrxReportPage></TfrxReport>");
    flat.SetPageLimit(5);
    const TPreparedReport flatReport = flat.Prepare();
    EXPECT_EQ(flatReport.PageCount(), 1);
    EXPECT_EQ(flatReport.Incomplete, S("Het rapport is gestopt na 1 pagina's: band Plat werd meer dan 5.000 keer "
                                       "afgedrukt, te veel voor 5 pagina's. Beperk de selectie of verhoog de grens in "
                                       "de instellingen."));

    TReportRenderer hidden;
    hidden.LoadLayoutFromData("<TfrxReport><TfrxReportPage Name=\"P\"><TfrxMasterData Name=\"Verborgen\" Height=\"18\" "
                              "Visible=\"False\" RowCount=\"2000000000\"/></TfrxReportPage></TfrxReport>");
    hidden.SetPageLimit(2);
    EXPECT_TRUE(hidden.Prepare().Incomplete.contains(S("band Verborgen werd meer dan 2.000 keer afgedrukt")));

    // A layout within the limit is whole.
    TReportRenderer small;
    small.LoadLayoutFromData(TitleLayout("<TfrxMemoView Name=\"M\" Width=\"200\" Height=\"18\" Text=\"Klein\"/>"));
    small.SetPageLimit(1);
    EXPECT_TRUE(small.Prepare().Incomplete.isEmpty());

    // The PDF ends with a page that says where the report stopped.
    QTemporaryDir dir;
    const QString pdf = dir.filePath(S("onvolledig.pdf"));
    Preparedreport::ExportToPDF(report, pdf);
    EXPECT_EQ(PdfPages(pdf), 26);
    EXPECT_TRUE(PdfText(pdf).simplified().contains(S("Het rapport is gestopt na 25 pagina's")));

    // The preview says it above the pages and beside the page count.
    TReportPreviewForm preview(report);
    auto* label = preview.findChild<QLabel*>(S("LOnvolledig"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), report.Incomplete);
    EXPECT_EQ(preview.findChild<QLabel*>(S("LPagina"))->text(), S(" van 25 (onvolledig) "));
    TReportPreviewForm whole(small.Prepare());
    EXPECT_EQ(whole.findChild<QLabel*>(S("LOnvolledig")), nullptr);
}

// An expression that fails names the report, the object and the expression,
// in Dutch, whatever failed: a cast, a division, a total over texts.
TEST(ReportBounds, ExpressionErrorsNameReportObjectAndExpressionInDutch)
{
    struct TCase
    {
        const char* Name;
        QByteArray Layout;
        const char* Error;
    };
    const TCase cases[] = {
        {"cast of a text to a number",
         TitleLayout("<TfrxMemoView Name=\"Bedrag\" Width=\"200\" Height=\"18\" Text=\"[Round(StrToFloat('abc') * 1.5)]\"/>",
                     "ReportOptions.Name=\"Klaslijst\""),
         "Fout in expressie [Round(StrToFloat('abc') * 1.5)] van Bedrag in rapport 'Klaslijst': 'abc' is geen geldig getal"},
        {"variant cast to a boolean",
         TitleLayout("<TfrxMemoView Name=\"Memo1\" Width=\"200\" Height=\"18\" Text=\"[VarArrayOf([1]) + 1]\"/>",
                     "ReportOptions.Name=\"Attest\""),
         "Fout in expressie [VarArrayOf([1]) + 1] van Memo1 in rapport 'Attest': die bewerking kan niet met deze "
         "waarden"},
        {"division by zero, report named by its title",
         TitleLayout("<TfrxMemoView Name=\"Memo2\" Width=\"200\" Height=\"18\" Text=\"[10 div (Length('') * 1)]\"/>",
                     "ReportOptions.Description.Text=\"Puntenlijst\""),
         "Fout in expressie [10 div (Length('') * 1)] van Memo2 in rapport 'Puntenlijst': deling door nul"},
        {"total over values that do not add up",
         "<TfrxReport ReportOptions.Name=\"Totalen\"><TfrxReportPage Name=\"P\">"
         "<TfrxMasterData Name=\"D\" Height=\"18\" RowCount=\"2\"/>"
         "<TfrxReportSummary Name=\"S\" Top=\"40\" Height=\"18\"><TfrxMemoView Name=\"Totaal\" Width=\"200\" "
         "Height=\"18\" Text=\"[SUM(VarArrayOf([&lt;Line#&gt;]), D)]\"/></TfrxReportSummary>"
         "</TfrxReportPage></TfrxReport>",
         "Fout in het totaal over [VarArrayOf([<Line#>])] van Totaal in rapport 'Totalen': "},
    };
    for (const TCase& c : cases) {
        const QString error = ErrorOf(c.Layout);
        EXPECT_TRUE(error.startsWith(QString::fromUtf8(c.Error))) << c.Name << ": " << error.toStdString();
        EXPECT_FALSE(error.contains(S("variant"))) << c.Name << ": " << error.toStdString();
    }

    // A layout read from a file without a name is named by its file.
    QTemporaryDir dir;
    const QString file = dir.filePath(S("leerlingenlijst.fr3"));
    {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(TitleLayout("<TfrxMemoView Name=\"Memo1\" Width=\"200\" Height=\"18\" Text=\"[StrToInt('x')]\"/>"));
    }
    TReportRenderer renderer;
    renderer.LoadLayoutFromFile(file);
    try {
        renderer.Prepare();
        ADD_FAILURE() << "printed";
    } catch (const EReportRenderError& e) {
        EXPECT_EQ(e.Message(), S("Fout in expressie [StrToInt('x')] van Memo1 in rapport 'leerlingenlijst': 'x' is "
                                 "geen geldig geheel getal"));
    }
    EXPECT_EQ(Scriptexec::DutchErrorText(S("Could not convert variant of type (String) into type (Double)")),
              S("een waarde van het type String kan niet omgezet worden naar het type Double"));
    EXPECT_EQ(Scriptexec::DutchErrorText(S("al in het Nederlands")), S("al in het Nederlands"));
}

// [Date] prints the day and [Time] the time of day, both in the program's
// formats; a display format of the memo replaces them.
TEST(ReportBounds, DateAndTimePrintTheDayAndTheTimeOfDayInTheProgramsFormats)
{
    const auto texts = [](const QByteArray& text, const QByteArray& format = QByteArray()) {
        TReportRenderer renderer;
        renderer.LoadLayoutFromData(
            TitleLayout("<TfrxMemoView Name=\"M\" Width=\"400\" Height=\"18\" " + format + " Text=\"" + text + "\"/>"));
        return renderer.Prepare().PageTexts(0).join(QLatin1Char('|'));
    };
    const QString time = texts("[Time]");
    EXPECT_TRUE(QRegularExpression(S("^\\d{1,2}:\\d{2}:\\d{2}$")).match(time).hasMatch()) << time.toStdString();
    EXPECT_FALSE(texts("[TIME] [&lt;Time&gt;]").contains(S("1899")));
    const QString today = Sysutils::DateToStr(Sysutils::Date());
    const QString date = texts("Op [Date]");
    EXPECT_TRUE(date == S("Op ") + today || date == S("Op ") + Sysutils::DateToStr(Sysutils::Date())) << date.toStdString();

    TFormatSettings& settings = DefaultFormatSettings();
    const TFormatSettings saved = settings;
    settings.ShortDateFormat = S("yyyy-mm-dd");
    settings.DateSeparator = QLatin1Char('-');
    settings.LongTimeFormat = S("hh.nn");
    settings.TimeSeparator = QLatin1Char('.');
    const QString dateFormatted = texts("[Date]");
    const QString timeFormatted = texts("[Time]");
    settings = saved;
    EXPECT_TRUE(QRegularExpression(S("^\\d{4}-\\d{2}-\\d{2}$")).match(dateFormatted).hasMatch()) << dateFormatted.toStdString();
    EXPECT_TRUE(QRegularExpression(S("^\\d{2}\\.\\d{2}$")).match(timeFormatted).hasMatch()) << timeFormatted.toStdString();

    // The memo's own format wins; inside a longer expression Time is the
    // script's date-time value.
    EXPECT_EQ(texts("[Date]", "DisplayFormat.Kind=\"fkDateTime\" DisplayFormat.FormatStr=\"yyyy\""),
              QString::number(Dateutils::YearOf(Sysutils::Date())));
    EXPECT_EQ(texts("[Trunc(Time)]"), S("0"));
}

// Every kind the designer offers for a barcode is one the engine prints:
// the two share one list, and a layout saved with the designer's old name
// of Interleaved 2 of 5 prints too.
TEST(ReportBounds, EveryBarcodeKindTheDesignerOffersPrints)
{
    TReportDocument doc;
    doc.New();
    TReportXmlNode* band = doc.AddBand(doc.Pages().front(), TReportBandType::btReportTitle);
    TReportXmlNode* barcode = doc.AddObject(band, TReportObjectType::otBarcode);
    QStringList offered;
    for (const Designprops::TPropDef& prop : Designprops::PropertiesOf(*barcode))
        if (prop.Attribute == S("BarType"))
            offered = prop.Choices;
    EXPECT_EQ(offered, Reportbarcode::KindNames());
    ASSERT_GE(offered.size(), 30);
    offered << S("bcCode2_5interleaved");
    // Data that suits each kind: digits of several lengths, GS1 data.
    const QStringList samples = {S("12345670"), S("5901234123457"), S("123456"), S("1234567"), S("12"), S("12345"),
                                 S("(01)12345678901231"), S("01234567094987654321"), S("A1234B")};
    for (const QString& kind : offered) {
        SCOPED_TRACE(kind.toStdString());
        EXPECT_TRUE(Reportbarcode::IsKnownKind(kind));
        bool printed = false;
        for (const QString& sample : samples) {
            barcode->SetAttribute(S("BarType"), kind);
            barcode->SetAttribute(S("Text"), sample);
            TReportRenderer renderer;
            renderer.LoadLayoutFromData(doc.SaveToData());
            const TPreparedReport report = renderer.Prepare();
            for (const TPreparedItem& item : report.Pages.front().Items)
                printed = printed || (item.Kind == TPreparedItemKind::ikBarcode && !item.Bars.IsEmpty());
            if (printed)
                break;
        }
        EXPECT_TRUE(printed);
    }
}
