// The band-report engine: a grouped fixture rendered to PDF and read back,
// expressions and display formats, layouts that are broken or richer than
// the engine, stretching and page breaks, master-detail and the generic list.

#include "Pdftext.h"
#include "Reporttesting.h"

#include "report/Preparedreport.h"
#include "report/Reportlayout.h"
#include "report/Reportrender.h"
#include "script/Scriptexec.h"
#include "script/Scriptlibs.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDataStream>
#include <QFontDatabase>
#include <QFontInfo>
#include <QTemporaryDir>
#include <QtEndian>

using namespace Reporttesting;

namespace {

// A layout with one title memo (attributes as given) and, when asked, a
// data band over Leerlingen with one memo.
QByteArray TitleLayout(const QString& text, const QString& attributes = QString())
{
    // Both values go in with one call of arg, which replaces the two markers in a single pass.
    // That matters for attributes such as FormatStr="%2.2n": with two chained calls the second
    // would take the "%2" of the pattern for its own marker. The text is escaped here, so quotes
    // and < in an expression survive the XML; the attributes go in raw and must already be valid
    // XML.
    return QStringLiteral("<?xml version=\"1.0\"?>\n<TfrxReport>\n"
                          "<TfrxReportPage Name=\"Page1\">\n"
                          "<TfrxReportTitle Name=\"ReportTitle1\" Height=\"20\">\n"
                          "<TfrxMemoView Name=\"Memo1\" Width=\"600\" Height=\"18\" %1 Text=\"%2\"/>\n"
                          "</TfrxReportTitle>\n"
                          "<TfrxMasterData Name=\"MasterData1\" Top=\"40\" Height=\"18\" DataSetName=\"Leerlingen\"/>\n"
                          "</TfrxReportPage>\n</TfrxReport>\n")
        .arg(attributes, text.toHtmlEscaped())
        .toUtf8();
}

// Loads the layout into the caller's renderer, so datasets, variables and functions must be set on
// it before the call. The result is the first text item of the first page. Errors from loading or
// preparing pass through to the caller, which several tests rely on.
QString RenderTitle(TReportRenderer& renderer, const QString& text, const QString& attributes = QString())
{
    renderer.LoadLayoutFromData(TitleLayout(text, attributes));
    const TPreparedReport report = renderer.Prepare();
    // The title stands above the data band, so the first text found is that of Memo1. Items of
    // other kinds are stepped over.
    for (const TPreparedItem& item : report.Pages.first().Items)
        if (item.Kind == TPreparedItemKind::ikText)
            return item.Text;
    // A marker that differs from the empty string, so a memo that prints an empty text (the
    // "hidden zero" case) can be told from a page without any text.
    return QStringLiteral("<geen tekst>");
}

} // namespace

// Follows one report from a layout file through preparing and PDF export back to plain text, so
// the prepared pages and the written file are checked against each other.
TEST(ReportRender, GroupedReportPrintsAsMultiPagePdfThatReadsBack)
{
    // Eight pupils in each of the classes 1A, 1B and 2A make 24 rows, which is why the last
    // numbered line expected below starts with "24.".
    auto pupils = MakePupils(8);
    TReportRenderer renderer;
    renderer.LoadLayoutFromFile(DataFile(QStringLiteral("groepen.xml")));
    renderer.SetDataSet(QStringLiteral("Leerlingen"), pupils.get());
    const TPreparedReport report = renderer.Prepare();
    EXPECT_EQ(renderer.PassCount(), 2); // TotalPages# needs the count first
    // Asserted and not just expected: with one page the page-break checks further down would prove
    // nothing.
    ASSERT_GE(report.PageCount(), 2);
    EXPECT_EQ(renderer.Log().WarningCount(), 0) << renderer.Log().Lines().join(QLatin1Char('\n')).toStdString();

    // The directory and the PDF in it are removed when dir goes out of scope, so the file must be
    // read back before the end of the test.
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("groepen.pdf"));
    Preparedreport::ExportToPDF(report, pdf);
    EXPECT_EQ(PdfPages(pdf), report.PageCount());
    const QString text = PdfText(pdf);
    // Stops here when nothing could be read, otherwise every expected text below would fail for
    // the same reason.
    ASSERT_FALSE(text.isEmpty()) << "pdftotext read nothing";
    // The numbers belong together: the class totals 362,00, 370,00 and 378,00 add up to the grand
    // total of 1110. The class lines also show that count and last name start again for each
    // group.
    for (const QString& expected :
         {QStringLiteral("Leerlingen per klas 2024-2025"), QStringLiteral("Klas 1A"), QStringLiteral("Klas 1B"),
          QStringLiteral("Klas 2A"), QStringLiteral("1. Naam1A01 Voornaam1"), QStringLiteral("24. Naam2A08 Voornaam8"),
          QStringLiteral("10,25"), QStringLiteral("Totaal 1A (8 lln., laatste Naam1A08)"),
          QStringLiteral("Totaal 1B (8 lln., laatste Naam1B08)"), QStringLiteral("Totaal 2A (8 lln., laatste Naam2A08)"),
          QStringLiteral("362,00"), QStringLiteral("370,00"), QStringLiteral("378,00"),
          QStringLiteral("Algemeen totaal: 1110 euro")})
        EXPECT_TRUE(text.contains(expected)) << expected.toStdString() << "\n" << text.toStdString();
    // Pages are numbered from 1 in the footer but from 0 in PageTexts, hence p - 1. The footer
    // must be the last text of its page in the prepared report, and must also occur in the PDF
    // text.
    for (int p = 1; p <= report.PageCount(); ++p) {
        const QString footer = QStringLiteral("Pagina %1 van %2").arg(p).arg(report.PageCount());
        EXPECT_TRUE(text.contains(footer)) << footer.toStdString();
        EXPECT_EQ(report.PageTexts(p - 1).last(), footer);
    }
    // A group header never stays behind alone at the foot of a page.
    for (int p = 0; p < report.PageCount(); ++p) {
        // Reads the prepared report and not the PDF, because there the texts are still divided by
        // page and by memo.
        const QStringList texts = report.PageTexts(p);
        for (const QString& klas : {QStringLiteral("1A"), QStringLiteral("1B"), QStringLiteral("2A")})
            if (texts.contains(QStringLiteral("Klas ") + klas)) {
                // The header is looked up as a whole text, the pupils by a part of theirs: a page
                // with "Klas 1B" must also hold a text containing "Naam1B".
                EXPECT_FALSE(texts.filter(QStringLiteral("Naam") + klas).isEmpty()) << "page " << p + 1;
            }
    }
}

// One row of the expression table. Attributes is raw XML for the memo, usually a display format,
// and Expected is the complete printed text.
struct TExpressionCase
{
    const char* Name;
    const char* Text;
    const char* Attributes;
    const char* Expected;
};

// Prints each expression through a title memo with a fresh renderer, so no variable, function or
// warning carries over from one case to the next.
TEST(ReportRender, ExpressionsFormatsAndFunctions)
{
    // Some rows settle a choice of rules. "Start" is the expression 1 + 2, and [Start * 2] must
    // give 6: the variable is worked out first, since pasting its text in would give 1 + 2 * 2 =
    // 5. In "Nee,Ja" the word for false comes first. The "<" in [3 < 4] opens no reference, and a
    // bracket that is not closed is printed as it stands. Patterns are written with a decimal
    // point, while the output has a comma.
    const TExpressionCase cases[] = {
        {"field", "[Leerlingen.\"NAAM\"]", "", "Naam1A01"},
        {"field in angle brackets", "[<Leerlingen.\"VOORNAAM\">]", "", "Voornaam1"},
        {"literal around fields", "Naam: [Leerlingen.\"NAAM\"] ([Leerlingen.\"KLAS\"])", "", "Naam: Naam1A01 (1A)"},
        {"currency unformatted", "[Leerlingen.\"BEDRAG\"]", "", "10,25"},
        {"Format pattern", "[Leerlingen.\"BEDRAG\" * 100]",
         "DisplayFormat.Kind=\"fkNumeric\" DisplayFormat.FormatStr=\"%2.2n\"", "1.025,00"},
        {"FormatFloat pattern", "[Leerlingen.\"BEDRAG\"]",
         "DisplayFormat.Kind=\"fkNumeric\" DisplayFormat.FormatStr=\"0.000\"", "10,250"},
        {"integer pattern", "[7]", "DisplayFormat.Kind=\"fkNumeric\" DisplayFormat.FormatStr=\"%3.3d\"", "007"},
        {"date pattern", "[Leerlingen.\"GEBOREN\"]",
         "DisplayFormat.Kind=\"fkDateTime\" DisplayFormat.FormatStr=\"dd/mm/yyyy\"", "01/01/2010"},
        {"boolean words", "[Leerlingen.\"ACTIEF\"]", "DisplayFormat.Kind=\"fkBoolean\" DisplayFormat.FormatStr=\"Nee,Ja\"",
         "Ja"},
        {"hidden zero", "[Leerlingen.\"BEDRAG\" - Leerlingen.\"BEDRAG\"]", "HideZeros=\"True\"", ""},
        {"value variable with a quote", "[Titel]", "", "O'Brien"},
        {"variable in angle brackets", "[<Titel> + '!']", "", "O'Brien!"},
        {"expression variable", "[Start * 2]", "", "6"},
        {"built-in routines", "[UpperCase(Leerlingen.\"NAAM\")] [Copy('abcdef', 2, 3)]", "", "NAAM1A01 bcd"},
        {"comparison is no reference", "[3 < 4]", "", "True"},
        {"library function", "[Dubbel(21)]", "", "42"},
        {"renderer function", "[Groet('Jan')]", "", "Dag Jan"},
        {"page numbers", "[Page#]/[TotalPages#]", "", "1/1"},
        {"no expressions", "[Leerlingen.\"NAAM\"]", "AllowExpressions=\"False\"", "[Leerlingen.\"NAAM\"]"},
        {"unclosed bracket", "Prijs [ 5", "", "Prijs [ 5"},
    };
    // Registers Dubbel with the script libraries, outside any renderer, so the renderers made in
    // the loop below find it without being told. It has to happen before the first expression that
    // calls it.
    Scriptlibs::AddModule(QStringLiteral("TReportTestFunctions"), [](TScriptFunctionTable& table) {
        // The declaration is Pascal text; the arguments arrive as script values in the declared
        // order, so a[0] is X.
        table.AddFunction(QStringLiteral("Function Dubbel(X : Integer) : Integer"),
                          [](std::span<TScriptValue> a) { return TScriptValue(a[0].ToInteger() * 2); });
    });
    auto pupils = MakePupils(2);
    for (const TExpressionCase& c : cases) {
        TReportRenderer renderer;
        renderer.SetDataSet(QStringLiteral("Leerlingen"), pupils.get());
        // The quote in the value shows that a variable is passed as a value: placed unescaped in a
        // Pascal string literal, O'Brien would end the literal early.
        renderer.SetVariable(QStringLiteral("Titel"), QStringLiteral("O'Brien"));
        renderer.SetVariableExpression(QStringLiteral("Start"), QStringLiteral("1 + 2"));
        // Unlike Dubbel, Groet belongs to this one renderer and has to be added again for every
        // case.
        renderer.AddFunction(QStringLiteral("Function Groet(N : String) : String"),
                             [](std::span<TScriptValue> a) { return TScriptValue(QStringLiteral("Dag ") + a[0].ToString()); });
        // All cases share one dataset. The title prints fields of the current record, so the
        // cursor is put on the first one before every render; the expected Naam1A01 and 10,25
        // depend on it.
        pupils->First();
        EXPECT_EQ(RenderTitle(renderer, QString::fromUtf8(c.Text), QString::fromUtf8(c.Attributes)).toStdString(),
                  c.Expected)
            << c.Name;
        // A right text is not enough: none of these cases, including the unclosed bracket, may
        // leave a warning in the log.
        EXPECT_EQ(renderer.Log().WarningCount(), 0) << c.Name;
    }
    // The registration outlives the test unless it is taken back. A failed EXPECT does not leave
    // the function, so this line is still reached after a wrong case.
    Scriptlibs::RemoveModule(QStringLiteral("TReportTestFunctions"));
}

// Separates two levels of trouble: an expression that cannot be compiled or a field that cannot be
// found is logged and the report still prints, while an error during evaluation ends Prepare with
// an exception.
TEST(ReportRender, BadExpressionsAreLoggedNotFatal)
{
    auto pupils = MakePupils(1);
    struct TCase
    {
        // What is printed depends on the kind of mistake. An expression that does not compile
        // stays visible with its brackets, as in "A[1 +]B"; a field or dataset that is missing
        // prints as nothing, so "x[...]y" becomes "xy".
        const char* Text;
        const char* Printed;
        // A part of a log line, not the whole: the log puts a prefix before its messages.
        const char* Warning;
    } cases[] = {
        {"A[1 +]B", "A[1 +]B", "Expressie [1 +] van Memo1 is niet geldig"},
        {"[Onbekend + 1]", "[Onbekend + 1]", "Undeclared identifier"},
        {"x[Leerlingen.\"GEENVELD\"]y", "xy", "Dataset 'Leerlingen' heeft geen veld 'GEENVELD'"},
        {"x[Elders.\"NAAM\"]y", "xy", "Dataset 'Elders' (veld NAAM) is niet aan het rapport gekoppeld."},
    };
    for (const TCase& c : cases) {
        TReportRenderer renderer;
        renderer.SetDataSet(QStringLiteral("Leerlingen"), pupils.get());
        EXPECT_EQ(RenderTitle(renderer, QString::fromUtf8(c.Text)).toStdString(), c.Printed) << c.Text;
        EXPECT_TRUE(renderer.Log().Lines().join(QLatin1Char('\n')).contains(QString::fromUtf8(c.Warning)))
            << c.Text << ": " << renderer.Log().Lines().join(QLatin1Char('\n')).toStdString();
    }

    // A failure while running names the expression and the object.
    TReportRenderer renderer;
    renderer.SetDataSet(QStringLiteral("Leerlingen"), pupils.get());
    try {
        // The divisor is a field minus itself. It compiles without trouble and becomes zero only
        // while running, which is what makes this a run-time error and not a logged one.
        RenderTitle(renderer, QStringLiteral("[1 div (Leerlingen.\"BEDRAG\" - Leerlingen.\"BEDRAG\")]"));
        ADD_FAILURE() << "no error";
    } catch (const EReportRenderError& e) {
        // Compares just the start, with expression and object; what follows the colon is the text
        // of the underlying error.
        EXPECT_TRUE(e.Message().startsWith(
            QStringLiteral("Fout in expressie [1 div (Leerlingen.\"BEDRAG\" - Leerlingen.\"BEDRAG\")] van Memo1: ")))
            << e.Message().toStdString();
    }

    // Variables that refer to each other stop with a clear error.
    TReportRenderer cycle;
    // Working out A needs B, and B needs A again. Without a check the evaluation would have no
    // end, so an exception of the engine's own type is required here.
    cycle.SetVariableExpression(QStringLiteral("A"), QStringLiteral("B + 1"));
    cycle.SetVariableExpression(QStringLiteral("B"), QStringLiteral("A + 1"));
    EXPECT_THROW(RenderTitle(cycle, QStringLiteral("[A]")), EReportRenderError);
}

TEST(ReportRender, AScriptThatDoesNotEndStopsWithTheExpressionAndTheReport)
{
    // A layout whose script has a loop that never ends, used by one memo.
    const QByteArray layout =
        QStringLiteral("<?xml version=\"1.0\"?>\n"
                       "<TfrxReport ReportOptions.Name=\"Klaslijst\" ScriptText.Text=\"%1\">\n"
                       "<TfrxReportPage Name=\"Page1\">\n"
                       "<TfrxReportTitle Name=\"ReportTitle1\" Height=\"20\">\n"
                       "<TfrxMemoView Name=\"Memo1\" Width=\"600\" Height=\"18\" Text=\"[Teller(3)]\"/>\n"
                       "</TfrxReportTitle>\n</TfrxReportPage>\n</TfrxReport>\n")
            .arg(QStringLiteral("function Teller(N : Integer) : Integer;&#10;begin&#10;  Result := 0;&#10;"
                                "  while Result &lt;&gt; N do&#10;    Result := Result + 2;&#10;end;&#10;begin&#10;end."))
            .toUtf8();
    // The budget every script runs under, made small for the test.
    const qint64 saved = TScriptExec::DefaultInstructionBudget();
    // The default is shared by all script runs in the process, so it is lowered before the
    // renderer does any work and the old value is kept to put back. The same number returns in the
    // message as "100.000".
    TScriptExec::SetDefaultInstructionBudget(100000);
    TReportRenderer renderer;
    renderer.LoadLayoutFromData(layout);
    try {
        renderer.Prepare();
        // Reached only when Prepare comes back normally, which would mean that the budget did not
        // stop the loop.
        ADD_FAILURE() << "no error";
    } catch (const EReportRenderError& e) {
        // The whole message is compared, since it has to lead a user to the place: expression,
        // memo, report name, routine and line. Both sides are standard strings so that a failure
        // shows readable text.
        EXPECT_EQ(e.Message().toStdString(),
                  "De expressie [Teller(3)] van Memo1 in rapport 'Klaslijst' is gestopt: ze rekende langer dan 100.000 "
                  "stappen (in Teller, regel 5). Kijk na of elke lus in het script van het rapport eindigt.");
    }
    // Put back before the next render, so the check below and the tests that follow run under the
    // normal budget.
    TScriptExec::SetDefaultInstructionBudget(saved);
    // The program goes on: the same renderer prints a report that ends.
    EXPECT_EQ(RenderTitle(renderer, QStringLiteral("[2 + 3]")).toStdString(), "5");
}

// Data is a byte array and not a string because some cases are binary containers. Error holds the
// beginning of the expected message; the message may go on after it.
struct TBrokenLayout
{
    const char* Name;
    QByteArray Data;
    const char* Error;
};

// Feeds the loader input that is empty, foreign, cut off or binary. Each must end in an
// EReportLayoutError with its own explanation, which also has to be in the log.
TEST(ReportLayout, MalformedLayoutsGiveClearErrors)
{
    // A container that promises more than it holds: the block announces 100 bytes and just the
    // four of one number follow. The loader has to notice this before it reads past the end.
    QByteArray cutContainer;
    {
        QDataStream out(&cutContainer, QIODevice::WriteOnly);
        // QDataStream writes big-endian by default, so the byte order must be set before the first
        // number goes out.
        out.setByteOrder(QDataStream::LittleEndian);
        out << qint32(2) << qint32(2) << qint32(1) << qint32(100) << qint32(0);
    }
    // A well-formed container whose layout block has length 0, to tell "no layout" apart from
    // "incomplete".
    QByteArray emptyLayoutContainer;
    {
        QDataStream out(&emptyLayoutContainer, QIODevice::WriteOnly);
        out.setByteOrder(QDataStream::LittleEndian);
        out << qint32(2) << qint32(1) << qint32(4) << qint32(0);
    }
    // The position in the "cut XML" case can be counted: the text ends on its third line after
    // "<TfrxMasterData", which is 15 characters long, hence "regel 3, kolom 15".
    const TBrokenLayout cases[] = {
        {"empty", QByteArray(), "De rapportlay-out is leeg."},
        {"plain text", "dit is geen rapport", "Het bestand is geen rapportlay-out."},
        {"cut XML", "<TfrxReport>\n<TfrxReportPage Name=\"P\">\n<TfrxMasterData",
         "De rapportlay-out is geen geldige XML (regel 3, kolom 15): het bestand houdt op midden in een onderdeel."},
        {"other XML", "<html><body/></html>", "Het bestand is geen rapportlay-out (hoofdelement 'html')."},
        {"no pages", "<TfrxReport><Variables/></TfrxReport>", "De rapportlay-out bevat geen pagina's."},
        {"binary form", "TPF0\x0aTfrxReport", "Deze rapportlay-out is in een binair formaat opgeslagen"},
        {"container cut short", cutContainer, "De rapportdefinitie is onvolledig."},
        {"container without layout", emptyLayoutContainer, "De rapportdefinitie bevat geen lay-out."},
    };
    for (const TBrokenLayout& c : cases) {
        // A new log for each case, so the last line checked below comes from this load.
        TReportLoadLog log;
        try {
            Reportlayout::LoadFromData(c.Data, log);
            ADD_FAILURE() << c.Name << ": loaded";
        } catch (const EReportLayoutError& e) {
            EXPECT_TRUE(e.Message().startsWith(QString::fromUtf8(c.Error))) << c.Name << ": " << e.Message().toStdString();
            // Must be an assertion: last() on an empty list is not allowed.
            ASSERT_FALSE(log.Lines().isEmpty()) << c.Name;
            // A fatal error is both thrown and logged, with the same text behind "F - ", and it
            // closes the log.
            EXPECT_EQ(log.Lines().last(), QStringLiteral("F - ") + e.Message()) << c.Name;
        }
    }
    TReportLoadLog log;
    // A path that cannot be opened gives the same exception type as bad content, so a caller needs
    // one handler for both.
    EXPECT_THROW(Reportlayout::LoadFromFile(QStringLiteral("/geen/map/lijst.arf"), log), EReportLayoutError);
}

// Unknown parts and bad values cost one warning each and the rest of the report still prints. The
// layout mixes them with things that are supported: the two columns and the overlay must stay out
// of the log.
TEST(ReportLayout, RicherLayoutsLoadWithWarnings)
{
    // Only what no feature of the engine covers is logged.
    const QByteArray xml = R"(<?xml version="1.0"?>
<TfrxReport>
  <TfrxReportPage Name="Page1" Columns="2" Onzin="1">
    <TfrxOverlay Name="Overlay1" Height="10"/>
    <TfrxDialogPage Name="Dialoog1" Height="10"/>
    <TfrxMasterData Name="MasterData1" Height="abc" RowCount="2">
      <TfrxBarCodeView Name="BarCode1" Left="0" Top="0" Width="50" Height="20" BarType="bcCodeOnbekend"/>
      <TfrxChartView Name="Chart1" Left="0" Top="0" Width="50" Height="20"/>
      <TfrxMemoView Name="Memo1" Width="100" Height="18" Glans="True" HAlign="haNergens" Rotation="45" Text="Rij [Line#]"/>
    </TfrxMasterData>
    <TfrxGroupFooter Name="GroupFooter1" Height="10"/>
  </TfrxReportPage>
</TfrxReport>
)";
    TReportRenderer renderer;
    renderer.LoadLayoutFromData(xml);
    const TPreparedReport report = renderer.Prepare();
    // The band has no dataset, so RowCount alone decides that it runs twice. Its height "abc" was
    // refused, yet the rows still print, and the skipped chart leaves no text behind.
    EXPECT_EQ(report.PageTexts(0), (QStringList{QStringLiteral("Rij 1"), QStringLiteral("Rij 2")}));
    const QStringList expected = {
        QStringLiteral("W - Eigenschap 'Onzin' van pagina Page1 wordt genegeerd (regel 3)."),
        QStringLiteral("W - Onbekend onderdeel 'TfrxDialogPage' (Dialoog1) overgeslagen (regel 5)."),
        QStringLiteral("W - Eigenschap 'Height' van MasterData1 wordt genegeerd (regel 6)."),
        QStringLiteral("W - Onbekende soort streepjescode 'bcCodeOnbekend' van BarCode1; er wordt een leeg kader "
                       "afgedrukt (regel 7)."),
        QStringLiteral("W - Onbekend object 'TfrxChartView' (Chart1) overgeslagen (regel 8)."),
        QStringLiteral("W - Eigenschap 'Glans' van Memo1 wordt genegeerd (regel 9)."),
        QStringLiteral("W - Eigenschap 'HAlign' van Memo1 wordt genegeerd (regel 9)."),
        QStringLiteral("W - Eigenschap 'Rotation' van Memo1 wordt genegeerd (regel 9)."),
        QStringLiteral("W - Groepsvoet GroupFooter1 hoort bij geen groep en wordt niet afgedrukt."),
    };
    // Compares the complete log, order included, so an extra warning about a supported feature
    // fails the test as much as one that is absent.
    EXPECT_EQ(renderer.Log().Lines(), expected);
    // The barcode of unknown kind is an empty frame in its place.
    const TPreparedItem& frame = report.Pages.first().Items.first();
    // The barcode comes before the memo in its band and is therefore the first item of the page.
    EXPECT_EQ(frame.Kind, TPreparedItemKind::ikBarcode);
    // No bars but a frame on all sides: the reader sees that something belongs here, without a
    // code that would scan as a wrong value.
    EXPECT_TRUE(frame.Bars.IsEmpty());
    EXPECT_EQ(frame.FrameSides, int(fsAll));
}

// Loads a layout packed in the binary container and checks two conversions on the way.
// &#195;&#169; are the bytes C3 A9, which together are the UTF-8 form of é, so two characters
// become one. The line break at the end of the memo must not print as part of the text.
TEST(ReportLayout, ReportDefinitionContainerAndDecodedTexts)
{
    // Memo texts stored as UTF-8 bytes, one character each, read back as text.
    const QByteArray xml = "<TfrxReport><TfrxReportPage Name=\"P\" Orientation=\"poLandscape\" PaperWidth=\"210\" "
                           "PaperHeight=\"297\"><TfrxReportTitle Name=\"T\" Height=\"20\"><TfrxMemoView Name=\"M\" "
                           "Width=\"200\" Height=\"18\" Memo.UTF8=\"Cl&#195;&#169;mence&#13;&#10;\"/></TfrxReportTitle>"
                           "</TfrxReportPage></TfrxReport>";
    // The second number is the count of blocks, and each block is a code, a length and that many
    // bytes. The first block has length 8 for its two 32-bit numbers; the layout follows in block
    // 4, with other blocks around it that the loader has to step over.
    QByteArray container;
    {
        QDataStream out(&container, QIODevice::WriteOnly);
        out.setByteOrder(QDataStream::LittleEndian);
        out << qint32(2) << qint32(3);
        out << qint32(1) << qint32(8) << qint32(1) << qint32(0);
        out << qint32(4) << qint32(xml.size());
        // Written raw because the stream operator for a byte array would put a length of its own
        // before the data, and the length is already written above.
        out.writeRawData(xml.constData(), int(xml.size()));
        out << qint32(7) << qint32(0);
    }
    TReportRenderer renderer;
    renderer.LoadLayoutFromData(container);
    // Guards the dereference on the next line.
    ASSERT_NE(renderer.Layout(), nullptr);
    const TReportPage& page = renderer.Layout()->Pages.front();
    // The layout gives the paper as 210 by 297 with a landscape orientation. Loading turns the
    // sides, so the width becomes 297, and the prepared page must carry the turned size as well.
    EXPECT_TRUE(page.Landscape);
    EXPECT_DOUBLE_EQ(page.PaperWidth, 297);
    const TPreparedReport report = renderer.Prepare();
    EXPECT_EQ(report.PageTexts(0), QStringList{QString::fromUtf8("Clémence")});
    EXPECT_EQ(report.Pages.first().PaperSize, QSizeF(297, 210));
}

// Four rows on a page of 100 by 100 mm, each with a text that needs far more than its 18 units.
// Checks for every row that it grows, that its neighbours follow, and that it stays whole within
// the page.
TEST(ReportRender, StretchedTextsGrowTheirBandAndPagesBreak)
{
    // Twenty words in a memo 150 units wide wrap over many lines; trimmed removes the last space
    // so that it plays no part in the wrapping.
    const QString longText = QStringLiteral("woord ").repeated(20).trimmed();
    const QByteArray xml = QStringLiteral(R"(<TfrxReport><TfrxReportPage Name="P" PaperWidth="100" PaperHeight="100"
      LeftMargin="10" RightMargin="10" TopMargin="10" BottomMargin="10">
      <TfrxMasterData Name="MasterData1" Height="20" RowCount="4" Stretched="True">
        <TfrxMemoView Name="Lang" Width="150" Height="18" StretchMode="smActualHeight" Text="%1"/>
        <TfrxMemoView Name="Naast" Left="160" Width="80" Height="18" StretchMode="smMaxHeight" Text="Rij [Line#]"/>
        <TfrxMemoView Name="Onder" Left="0" Top="20" Width="80" Height="10" Text="onder [Line#]"/>
      </TfrxMasterData></TfrxReportPage></TfrxReport>)")
                             .arg(longText)
                             .toUtf8();
    TReportRenderer renderer;
    renderer.LoadLayoutFromData(xml);
    const TPreparedReport report = renderer.Prepare();
    ASSERT_GE(report.PageCount(), 2);
    // The paper is 100 mm high with a bottom margin of 10 mm, so nothing may pass 90 mm.
    const double pageBottom = TReportLayout::MMToUnits(90);
    int rows = 0;
    for (const TPreparedPage& page : report.Pages) {
        // Each row leaves exactly three items, in the order of the layout: the long text, the one
        // beside it and the one below. The step of 3 needs that order and needs rows that are not
        // split over two pages.
        for (int i = 0; i < page.Items.size(); i += 3) {
            const TPreparedItem& lang = page.Items.at(i);
            const TPreparedItem& naast = page.Items.at(i + 1);
            const TPreparedItem& onder = page.Items.at(i + 2);
            ++rows;
            // More than three times the designed height, so more than 54 units; a smaller growth
            // would mean that the text did not wrap as intended.
            EXPECT_GT(lang.Rect.height(), 18 * 3) << "row " << rows;
            // Onder is designed at 20, just under the 18 units of Lang, and has to move down with
            // it. The 0.01 absorbs rounding in the coordinates.
            EXPECT_GE(onder.Rect.top(), lang.Rect.bottom() - 0.01);       // pushed below the grown text
            EXPECT_DOUBLE_EQ(naast.Rect.bottom(), onder.Rect.bottom()); // filled to the band's height
            EXPECT_LE(onder.Rect.bottom(), pageBottom + 0.01);
            if (i + 3 < page.Items.size()) {
                // On the same page the next row must start below the grown height of this one, not
                // at the designed height of 20.
                EXPECT_GE(page.Items.at(i + 3).Rect.top(), onder.Rect.bottom() - 0.01);
            }
        }
    }
    // Counted over all pages, so a row that is lost or printed twice at a page break shows up
    // here.
    EXPECT_EQ(rows, 4);

    // A band higher than the page still prints, one per page, and ends.
    TReportRenderer tall;
    // Moving to a new page does not help a band that fits on no page, so an engine that kept
    // breaking until it fitted would not end. Three rows must give exactly three pages.
    tall.LoadLayoutFromData("<TfrxReport><TfrxReportPage Name=\"P\" PaperHeight=\"50\"><TfrxMasterData Name=\"D\" "
                            "Height=\"400\" RowCount=\"3\"><TfrxMemoView Name=\"M\" Width=\"50\" Height=\"18\" "
                            "Text=\"[Line#]\"/></TfrxMasterData></TfrxReportPage></TfrxReport>");
    EXPECT_EQ(tall.Prepare().PageCount(), 3);
}

// Links the pupils to a second dataset with classes and prints them as master and detail. The
// classes are 1A, 3C and 2A: 3C has no pupils, and 1B has pupils but is no master record, so its
// pupils must not appear.
TEST(ReportRender, DetailBandsFollowTheirMaster)
{
    auto pupils = MakePupils(2);
    TDataSet klassen;
    klassen.SetName(QStringLiteral("Klassen"));
    klassen.FieldDefs().Add(QStringLiteral("KLAS"), TFieldType::ftString, 10);
    klassen.CreateDataSet();
    for (const QString& k : {QStringLiteral("1A"), QStringLiteral("3C"), QStringLiteral("2A")}) {
        klassen.Append();
        klassen.FieldByName(QStringLiteral("KLAS"))->SetAsString(k);
        klassen.Post();
    }
    TDataSource source(&klassen);
    // Source and field together limit the pupils to the class of the current master record; the
    // report itself only names the two datasets.
    pupils->SetMasterSource(&source);
    pupils->SetMasterFields(QStringLiteral("KLAS"));
    // The quotes round the field names are written as &#34; because they stand inside an XML
    // attribute. The marker %1 is filled twice below, once for each setting of PrintIfDetailEmpty.
    const QString xml = QStringLiteral(R"(<TfrxReport><TfrxReportPage Name="P">
      <TfrxMasterData Name="MasterData1" Top="10" Height="18" DataSetName="Klassen" PrintIfDetailEmpty="%1">
        <TfrxMemoView Name="K" Width="200" Height="18" Text="Klas [Klassen.&#34;KLAS&#34;]"/></TfrxMasterData>
      <TfrxDetailData Name="DetailData1" Top="40" Height="18" DataSetName="Leerlingen">
        <TfrxMemoView Name="L" Width="200" Height="18" Text="- [Leerlingen.&#34;NAAM&#34;]"/></TfrxDetailData>
      <TfrxReportSummary Name="Summary1" Top="70" Height="18">
        <TfrxMemoView Name="F" Width="200" Height="18" Text="[COUNT(MasterData1)] klassen"/></TfrxReportSummary>
      </TfrxReportPage></TfrxReport>)");
    const QStringList withDetails = {QStringLiteral("Klas 1A"), QStringLiteral("- Naam1A01"), QStringLiteral("- Naam1A02"),
                                     QStringLiteral("Klas 2A"), QStringLiteral("- Naam2A01"), QStringLiteral("- Naam2A02")};
    TReportRenderer renderer;
    renderer.SetDataSet(QStringLiteral("Klassen"), &klassen);
    renderer.SetDataSet(QStringLiteral("Leerlingen"), pupils.get());
    renderer.LoadLayoutFromData(xml.arg(QStringLiteral("False")).toUtf8());
    // COUNT counts the master bands that were printed, not the records: 3C is left out, so three
    // records give "2 klassen".
    EXPECT_EQ(renderer.Prepare().PageTexts(0), withDetails + QStringList{QStringLiteral("2 klassen")});

    // With PrintIfDetailEmpty the class without pupils prints too.
    renderer.LoadLayoutFromData(xml.arg(QStringLiteral("True")).toUtf8());
    // The datasets are not set again: they stay with the renderer when a new layout is loaded.
    const QStringList texts = renderer.Prepare().PageTexts(0);
    // The first three texts are class 1A and its two pupils, so 3C comes at index 3. Taking it
    // with mid gives an empty list when there are too few texts, which fails the comparison and
    // nothing more.
    EXPECT_EQ(texts.mid(3, 1), QStringList{QStringLiteral("Klas 3C")});
    EXPECT_EQ(texts.last(), QStringLiteral("3 klassen"));
}

struct TListCase
{
    const char* Name;
    // Left empty for the wide case; the test then makes up fourteen text columns itself.
    QList<std::pair<QString, TFieldType>> Fields;
    bool Landscape;
};

// Builds datasets with different kinds of fields and prints them without a layout, checking
// orientation, captions, formatted values and that the columns stay within the margins.
TEST(ReportRender, GenericListPrintsAnyDataset)
{
    const TListCase cases[] = {
        {"texts", {{QStringLiteral("NAAM"), TFieldType::ftString}, {QStringLiteral("OPMERKING"), TFieldType::ftMemo}}, false},
        {"every type",
         {{QStringLiteral("ID"), TFieldType::ftInteger},
          {QStringLiteral("GROOT"), TFieldType::ftLargeint},
          {QStringLiteral("BEDRAG"), TFieldType::ftCurrency},
          {QStringLiteral("GEWICHT"), TFieldType::ftFloat},
          {QStringLiteral("ACTIEF"), TFieldType::ftBoolean},
          {QStringLiteral("DATUM"), TFieldType::ftDate},
          {QStringLiteral("FOTO"), TFieldType::ftBlob}},
         false},
        {"wide", {}, true},
    };
    for (const TListCase& c : cases) {
        TDataSet ds;
        QList<std::pair<QString, TFieldType>> fields = c.Fields;
        if (fields.isEmpty())
            for (int i = 0; i < 14; ++i)
                fields.append({QStringLiteral("KOLOM%1").arg(i), TFieldType::ftString});
        // Only text fields get a size; the other types have 0.
        for (const auto& f : fields)
            ds.FieldDefs().Add(f.first, f.second, f.second == TFieldType::ftString ? 30 : 0);
        ds.CreateDataSet();
        for (int row = 1; row <= 3; ++row) {
            ds.Append();
            for (const auto& f : fields) {
                TField* field = ds.FieldByName(f.first);
                switch (f.second) {
                case TFieldType::ftBoolean:
                    // True for the second row alone, so both words, Ja and Nee, occur in the
                    // output.
                    field->SetAsBoolean(row == 2);
                    break;
                case TFieldType::ftDate:
                    field->SetAsDate(QDate(2024, 9, row));
                    break;
                case TFieldType::ftCurrency:
                    // The raw value counts ten-thousandths: 12345000 is 1234,50, and the third row
                    // gives 37035000, or 3703,50. Both are looked for below with their thousands
                    // separator.
                    field->SetAsCurrency(Currency::FromRaw(row * 12345000LL));
                    break;
                case TFieldType::ftBlob:
                    field->SetAsBytes("\x01\x02");
                    break;
                default:
                    field->SetAsString(QString::number(row * 10));
                }
            }
            ds.Post();
        }
        // Puts the cursor in the middle, neither first nor last, so that a list which leaves it at
        // either end is noticed by the comparison after printing.
        ds.SetRecNo(2);
        const int recNo = ds.RecNo();
        const TPreparedReport report = Reportrender::PrepareListReport(ds, QStringLiteral("Lijst %1").arg(QString::fromUtf8(c.Name)));
        EXPECT_EQ(ds.RecNo(), recNo) << c.Name;
        ASSERT_EQ(report.PageCount(), 1) << c.Name;
        EXPECT_EQ(report.Pages.first().Landscape, c.Landscape) << c.Name;
        const QStringList texts = report.PageTexts(0);
        EXPECT_EQ(texts.first(), QStringLiteral("Lijst %1").arg(QString::fromUtf8(c.Name)));
        EXPECT_EQ(texts.last(), QStringLiteral("Pagina 1 van 1"));
        // Works both ways: the caption of an ordinary field must be there, and that of a blob
        // field must not.
        for (const auto& f : fields)
            EXPECT_EQ(texts.contains(f.first), f.second != TFieldType::ftBlob) << c.Name << " " << f.first.toStdString();
        // No item may pass the right margin of 10 mm, also with fourteen columns; the half unit
        // allows for rounding.
        for (const TPreparedItem& item : report.Pages.first().Items)
            EXPECT_LE(item.Rect.right(), report.Pages.first().SizeInUnits().width() - TReportLayout::MMToUnits(10) + 0.5)
                << c.Name;
        if (QString::fromUtf8(c.Name) == QLatin1String("every type")) {
            // Values taken from different rows: 1.234,50 from the first, the date 02/09/2024 and
            // Ja from the second, 3.703,50 and 30 from the third.
            for (const char* value : {"1.234,50", "3.703,50", "Ja", "Nee", "02/09/2024", "30"})
                EXPECT_TRUE(texts.contains(QString::fromUtf8(value))) << value << "\n" << texts.join(QLatin1Char('|')).toStdString();
        }
    }

    // Hidden fields stay out; an empty dataset still gives its title and captions.
    TDataSet empty;
    // Two fields that differ in visibility, and no records. The display label must replace the
    // field name as the caption.
    empty.FieldDefs().Add(QStringLiteral("ZICHTBAAR"), TFieldType::ftString, 10);
    empty.FieldDefs().Add(QStringLiteral("VERBORGEN"), TFieldType::ftString, 10);
    empty.CreateDataSet();
    empty.FieldByName(QStringLiteral("VERBORGEN"))->SetVisible(false);
    empty.FieldByName(QStringLiteral("ZICHTBAAR"))->SetDisplayLabel(QStringLiteral("Zichtbaar veld"));
    const QStringList texts = Reportrender::PrepareListReport(empty, QStringLiteral("Leeg")).PageTexts(0);
    // Compares the whole page, so neither the hidden field nor an empty row may add a text. In a
    // Qt date pattern MM is the month; mm would be minutes.
    EXPECT_EQ(texts, (QStringList{QStringLiteral("Leeg"), QStringLiteral("Zichtbaar veld"),
                                  QStringLiteral("Afgedrukt op ") + QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")),
                                  QStringLiteral("Pagina 1 van 1")}));
}

// Checks the choice of a replacement font at three points: the name that is chosen, the font that
// Qt really uses for it, and the fonts in the written PDF.
TEST(ReportRender, LayoutFontsMissingHerePrintInAFixedFamily)
{
    struct TFontCase
    {
        const char* Name;
        const char* Expected; // when the named family is not installed
    };
    // Names match regardless of case, as ARIAL shows. A name that is unknown or empty ends at
    // DejaVu Sans, and a replacement family that is asked for by its own name stays what it is.
    const TFontCase cases[] = {
        {"Arial", "Liberation Sans"},
        {"ARIAL", "Liberation Sans"},
        {"Helvetica", "Liberation Sans"},
        {"Times New Roman", "Liberation Serif"},
        {"Courier New", "Liberation Mono"},
        {"Georgia", "DejaVu Serif"},
        {"Lucida Console", "DejaVu Sans Mono"},
        {"Tahoma", "DejaVu Sans"},
        {"Geen Lettertype", "DejaVu Sans"},
        {"", "DejaVu Sans"},
        {"DejaVu Serif", "DejaVu Serif"},
        {"Liberation Mono", "Liberation Mono"},
    };
    for (const TFontCase& c : cases) {
        const QString name = QString::fromUtf8(c.Name);
        // An installed family wins over the replacement, so the result depends on the machine:
        // Arial stays Arial where it is present and becomes Liberation Sans elsewhere.
        const std::string expected =
            !name.isEmpty() && QFontDatabase::hasFamily(name) ? name.toStdString() : std::string(c.Expected);
        EXPECT_EQ(Preparedreport::ReportFontFamily(name).toStdString(), expected) << c.Name;
        TReportFont font;
        font.Name = name;
        // QFontInfo tells which font was really matched, while QFont would just repeat the family
        // that was asked for.
        EXPECT_EQ(QFontInfo(Preparedreport::ToQFont(font, 96)).family().toStdString(), expected) << c.Name;
    }

    // The PDF carries the chosen families.
    TReportRenderer renderer;
    renderer.LoadLayoutFromData(QByteArrayLiteral(
        "<TfrxReport><TfrxReportPage Name=\"P\"><TfrxReportTitle Name=\"T\" Height=\"60\">"
        "<TfrxMemoView Name=\"A\" Top=\"0\" Width=\"300\" Height=\"18\" Font.Name=\"Arial\" Text=\"Schreefloos\"/>"
        "<TfrxMemoView Name=\"B\" Top=\"20\" Width=\"300\" Height=\"18\" Font.Name=\"Georgia\" Text=\"Met schreef\"/>"
        "<TfrxMemoView Name=\"C\" Top=\"40\" Width=\"300\" Height=\"18\" Font.Name=\"Courier New\" Text=\"Vaste breedte\"/>"
        "</TfrxReportTitle></TfrxReportPage></TfrxReport>"));
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("letters.pdf"));
    Preparedreport::ExportToPDF(renderer.Prepare(), pdf);
    const QString fonts = Pdftext::Run(QStringLiteral("pdffonts"), {pdf});
    for (const char* name : {"Arial", "Georgia", "Courier New"}) {
        // Font names in a PDF have no spaces, so "Liberation Sans" is looked for as
        // "LiberationSans". A partial match is enough, since the name may carry a prefix or a
        // style.
        const QString embedded = Preparedreport::ReportFontFamily(QString::fromUtf8(name)).remove(QLatin1Char(' '));
        EXPECT_TRUE(fonts.contains(embedded)) << name << ": " << embedded.toStdString() << "\n" << fonts.toStdString();
    }
}

namespace {

// A layout named Klaslijst with one memo and the given script.
QByteArray ScriptLayout(const QString& script, const QString& memo)
{
    // Script and memo are not escaped here, unlike the text in TitleLayout: the caller passes text
    // that is ready for an XML attribute, with line breaks as &#10;. Both are filled in one pass,
    // so a % in the script does no harm.
    return QStringLiteral("<?xml version=\"1.0\"?>\n"
                          "<TfrxReport ReportOptions.Name=\"Klaslijst\" ScriptText.Text=\"%1\">\n"
                          "<TfrxReportPage Name=\"Page1\">\n"
                          "<TfrxReportTitle Name=\"ReportTitle1\" Height=\"20\">\n"
                          "<TfrxMemoView Name=\"Memo1\" Width=\"600\" Height=\"18\" Text=\"%2\"/>\n"
                          "</TfrxReportTitle>\n</TfrxReportPage>\n</TfrxReport>\n")
        .arg(script, memo)
        .toUtf8();
}

} // namespace

// An expression or a layout script that keeps allocating stops at the memory
// budget with the expression, the object and the line; the renderer goes on.
TEST(ReportRender, AScriptThatKeepsAllocatingStopsWithTheExpressionAndTheReport)
{
    const QString groei = QStringLiteral(
        "function Groei(N : Integer) : Integer;&#10;var a : Variant;&#10;begin&#10;  a := 0;&#10;"
        "  while True do&#10;    a := [a, StringOfChar('x', 100000) + IntToStr(N)];&#10;end;&#10;");
    const qint64 saved = TScriptExec::DefaultMemoryBudget();
    // A process-wide default like the instruction budget: set before the scripts run and put back
    // afterwards. 8 * 1024 * 1024 bytes is the "8 MB" of the messages.
    TScriptExec::SetDefaultMemoryBudget(8 * 1024 * 1024);
    TReportRenderer renderer;
    // The main block is empty, so the routine first runs when the memo is evaluated, and the
    // message can name expression, memo and report.
    renderer.LoadLayoutFromData(ScriptLayout(groei + QStringLiteral("begin&#10;end."), QStringLiteral("[Groei(3)]")));
    try {
        renderer.Prepare();
        ADD_FAILURE() << "no error";
    } catch (const EReportRenderError& e) {
        EXPECT_EQ(e.Message().toStdString(),
                  "De expressie [Groei(3)] van Memo1 in rapport 'Klaslijst' is gestopt (in Groei, regel 6): Het script "
                  "zou meer dan 8 MB geheugen gebruiken, de grens voor één berekening.");
    }
    // The main block of the layout's script.
    TReportRenderer main;
    // Here the main block makes the call itself and the memo is plain text. There is no expression
    // to name, so the message speaks of the script of the layout.
    main.LoadLayoutFromData(ScriptLayout(groei + QStringLiteral("begin&#10;  Groei(1);&#10;end."), QStringLiteral("x")));
    try {
        main.Prepare();
        ADD_FAILURE() << "no error";
    } catch (const EReportRenderError& e) {
        EXPECT_EQ(e.Message().toStdString(),
                  "Het script van de lay-out faalt: Het script zou meer dan 8 MB geheugen gebruiken, de grens voor één "
                  "berekening. (in Groei, regel 6)");
    }
    // Put back first, then the renderer whose expression was stopped is used once more, to show
    // that the stop left nothing behind that blocks the next report.
    TScriptExec::SetDefaultMemoryBudget(saved);
    EXPECT_EQ(RenderTitle(renderer, QStringLiteral("[2 + 3]")).toStdString(), "5");
}

// An array where a text or a condition is needed: the Dutch expression
// error with the object, never the runtime's cast text.
TEST(ReportRender, AnArrayInAMemoOrAHighlightGivesTheExpressionError)
{
    // Attributes goes into the layout unescaped, so the highlight condition must be valid inside
    // an XML attribute. It is written there without brackets, while the message shows it with
    // them, like an expression in a text.
    const struct
    {
        const char* Name;
        const char* Text;
        const char* Attributes;
        const char* Expected;
    } cases[] = {
        {"memo", "[VarArrayOf([1, 2])]", "",
         "Fout in expressie [VarArrayOf([1, 2])] van Memo1: de expressie geeft een reeks van 2 waarden, waar een tekst, "
         "getal of voorwaarde nodig is."},
        {"highlight", "tekst", "Highlight.Condition=\"VarArrayOf([1, 2, 3])\"",
         "Fout in expressie [VarArrayOf([1, 2, 3])] van Memo1: de expressie geeft een reeks van 3 waarden, waar een tekst, getal of "
         "voorwaarde nodig is."},
    };
    // The two cases reach the same check by different roads: one value should become text, the
    // other a condition. Their arrays differ in length, so the number in the message must come
    // from the array itself.
    for (const auto& c : cases) {
        TReportRenderer renderer;
        try {
            RenderTitle(renderer, QString::fromUtf8(c.Text), QString::fromUtf8(c.Attributes));
            ADD_FAILURE() << c.Name << ": no error";
        } catch (const EReportRenderError& e) {
            EXPECT_EQ(e.Message().toStdString(), c.Expected) << c.Name;
        }
    }
}
