// Layouts as schools saved them: decimal commas, Windows-1252 and declared
// encodings, objects on the page, and hostile layouts that must end in a
// clear error instead of a crash or a hang.

#include "Pdftext.h"
#include "Reporttesting.h"

#include "report/Preparedreport.h"
#include "report/Reportlayout.h"
#include "report/Reportrender.h"
#include "report/Reportstyles.h"

#include <gtest/gtest.h>

#include <QDataStream>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtEndian>

using namespace Reporttesting;

namespace {

// Exports under the name given and reads the text back from the PDF. All calls share one
// directory, so a name used twice would overwrite the earlier file.
QList<TPdfLine> PdfLinesOf(const TPreparedReport& report, const QString& name)
{
    static QTemporaryDir dir;
    const QString pdf = dir.filePath(name + QStringLiteral(".pdf"));
    Preparedreport::ExportToPDF(report, pdf);
    return Pdftext::Lines(pdf);
}

// Puts a whole print into a failure message, a line for each text with its page and place. The
// text is filled in last, so that a percent marker inside it is not taken for one of the places
// still open.
QString Describe(const QList<TPdfLine>& lines)
{
    QString text;
    for (const TPdfLine& l : lines)
        text += QStringLiteral("p%1 (%2,%3) %4\n").arg(l.Page).arg(l.Left, 0, 'f', 1).arg(l.Top, 0, 'f', 1).arg(l.Text);
    return text;
}

// Same text on the same page at the same place, line for line.
void ExpectSamePdf(const QList<TPdfLine>& expected, const QList<TPdfLine>& actual, const char* what)
{
    // A differing count ends this helper, because the loop indexes both lists with one counter. It
    // does not end the test that called it, which goes on with its next statement.
    ASSERT_EQ(actual.size(), expected.size()) << what << "\n" << Describe(expected).toStdString() << "---\n"
                                              << Describe(actual).toStdString();
    for (qsizetype i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(actual.at(i).Text, expected.at(i).Text) << what << " line " << i;
        EXPECT_EQ(actual.at(i).Page, expected.at(i).Page) << what << " line " << i;
        // Places may differ by up to half a point, so rounding in the PDF does not count as a
        // difference.
        EXPECT_NEAR(actual.at(i).Left, expected.at(i).Left, 0.5) << what << " line " << i;
        EXPECT_NEAR(actual.at(i).Top, expected.at(i).Top, 0.5) << what << " line " << i;
    }
}

// Loads a fixture, prints it with the pupils and returns the prepared report. The data set stays
// the caller's; a test that prints the same pupils again first sets them back with First().
TPreparedReport Render(const QString& fixture, TDataSet* pupils, TReportLoadLog* log = nullptr)
{
    TReportRenderer renderer;
    renderer.LoadLayoutFromFile(DataFile(fixture));
    renderer.SetDataSet(QStringLiteral("Leerlingen"), pupils);
    TPreparedReport report = renderer.Prepare();
    // The renderer ends with this function, so a caller who wants the log gets a copy of it.
    if (log)
        *log = renderer.Log();
    return report;
}

// A report definition container holding `inner` as its layout block.
QByteArray Container(const QByteArray& inner)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // Must come before the numbers are written, since QDataStream writes the high byte first
    // unless told otherwise.
    out.setByteOrder(QDataStream::LittleEndian);
    // A header of 16 bytes: four 32-bit numbers, the last of which is the length of the block that
    // follows.
    out << qint32(2) << qint32(1) << qint32(4) << qint32(inner.size());
    // Writes the bare bytes. Streaming the array with << would put a length of its own in front of
    // them, after the one already in the header.
    out.writeRawData(inner.constData(), int(inner.size()));
    return bytes;
}

// A file that cannot be opened gives empty data. The case that uses it then fails on its expected
// message, so a missing fixture does not go unnoticed.
QByteArray ReadFixture(const char* name)
{
    QFile file(DataFile(QString::fromUtf8(name)));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The smallest layout that prints a text. It serves as the innermost block of the container tests,
// where "Binnenin" on the page proves that the unwrapping reached it.
const QByteArray SmallLayout = "<TfrxReport><TfrxReportPage Name=\"P\"><TfrxReportTitle Name=\"T\" Height=\"20\">"
                               "<TfrxMemoView Name=\"M\" Width=\"200\" Height=\"18\" Text=\"Binnenin\"/>"
                               "</TfrxReportTitle></TfrxReportPage></TfrxReport>";

} // namespace

// One layout saved in five ways must give one and the same print. The reference is first checked
// against known texts and sizes, so that five prints that are wrong in the same way do not pass.
TEST(ReportReading, LayoutsSavedWithCommasOrInOtherEncodingsPrintLikeTheirTwin)
{
    auto pupils = MakePupils(6);
    TReportLoadLog log;
    const TPreparedReport reference = Render(QStringLiteral("tweeling_punt.xml"), pupils.get(), &log);
    EXPECT_EQ(log.WarningCount(), 0) << log.Lines().join(QLatin1Char('\n')).toStdString();
    const QList<TPdfLine> expected = PdfLinesOf(reference, QStringLiteral("punt"));
    ASSERT_FALSE(expected.isEmpty()) << "pdftotext read nothing";
    // The reference itself is what the layout says: sizes with decimals, the
    // title with the characters that differ between the encodings.
    EXPECT_EQ(expected.first().Text, QStringLiteral("Leerlingenlijst Sint-Jozef Hénin € 12 Œuvre Šaric"));
    EXPECT_EQ(reference.Pages.first().PaperSize, QSizeF(148.5, 105.25));
    // More than one page, so the comparison with the twins covers page breaks as well.
    EXPECT_GE(reference.PageCount(), 2);
    EXPECT_TRUE(Describe(expected).contains(QStringLiteral("1. Naam1A01 éèë 10,25")));

    for (const char* twin : {"tweeling_komma.xml", "tweeling_ansi.xml", "tweeling_cp1252.xml", "tweeling_latin9.xml"}) {
        // The previous print has gone through the pupils; each twin has to start from the first
        // record like the reference.
        pupils->First();
        TReportLoadLog twinLog;
        const TPreparedReport report = Render(QString::fromUtf8(twin), pupils.get(), &twinLog);
        EXPECT_EQ(twinLog.WarningCount(), 0) << twin << "\n" << twinLog.Lines().join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(report.PageCount(), reference.PageCount()) << twin;
        ExpectSamePdf(expected, PdfLinesOf(report, QString::fromUtf8(twin)), twin);
    }
}

TEST(ReportReading, NumbersAndTextsThatCannotBeReadGiveDutchErrorsWithTheirLine)
{
    double value = 0;
    // A decimal comma is read like a point, spaces around the number are ignored and an exponent
    // may follow a comma: "1,5E-2" is 0.015.
    EXPECT_TRUE(Reportlayout::ParseNumber(QStringLiteral("22,67718"), value));
    EXPECT_DOUBLE_EQ(value, 22.67718);
    EXPECT_TRUE(Reportlayout::ParseNumber(QStringLiteral(" -16 "), value));
    EXPECT_DOUBLE_EQ(value, -16);
    EXPECT_TRUE(Reportlayout::ParseNumber(QStringLiteral("1,5E-2"), value));
    EXPECT_DOUBLE_EQ(value, 0.015);
    // Refused are a comma and a point together, two commas, words, empty text, nan, and 1e999,
    // which is too large for a double.
    for (const char* bad : {"1,234.5", "1,2,3", "abc", "", "nan", "1e999"})
        EXPECT_FALSE(Reportlayout::ParseNumber(QString::fromUtf8(bad), value)) << bad;

    struct TCase
    {
        const char* Name;
        QByteArray Data;
        const char* Error;
    };
    const QByteArray body = "<TfrxReport>\n<TfrxReportPage Name=\"P\">\n<TfrxReportTitle Name=\"T\" Height=\"20\">\n";
    // The first two cases are not well-formed XML either, yet must report the encoding: text is
    // decoded before its structure is judged. In Shift_JIS the byte 81 opens a pair that 20 cannot
    // complete. The third case holds é as the single byte E9 and no declared encoding, and still
    // has to get as far as the closing tag that does not match.
    const TCase cases[] = {
        {"unknown encoding", "<?xml version=\"1.0\" encoding=\"x-geen-codering\"?>\n" + body,
         "De rapportlay-out is opgeslagen in de tekencodering 'x-geen-codering', die hier niet gelezen kan worden."},
        {"bad sequence on line 5", "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\n" + body + "<TfrxMemoView Text=\"\x81\x20\"/>\n",
         "De rapportlay-out bevat op regel 5 tekens die niet bestaan in de tekencodering 'shift_jis'."},
        {"Windows-1252 tag mismatch on line 4", "<?xml version=\"1.0\"?>\n<TfrxReport>\n<TfrxReportPage Name=\"\xe9t\xe9\">\n</TfrxMasterData>\n",
         "De rapportlay-out is geen geldige XML (regel 4, kolom 17): een onderdeel wordt afgesloten met de naam van een "
         "ander onderdeel."},
        {"attribute twice", "<TfrxReport>\n<TfrxReportPage Name=\"P\" Name=\"Q\"/>\n</TfrxReport>",
         "De rapportlay-out is geen geldige XML (regel 2, kolom 33): een eigenschap staat twee keer in hetzelfde "
         "onderdeel."},
    };
    for (const TCase& c : cases) {
        TReportLoadLog log;
        try {
            // Only the error type for layouts is caught here; any other exception leaves the test
            // and fails it.
            Reportlayout::LoadFromData(c.Data, log);
            ADD_FAILURE() << c.Name << ": loaded";
        } catch (const EReportLayoutError& e) {
            // The column is where the XML reader noticed; the line is what the user needs.
            static const QRegularExpression column(QStringLiteral("kolom \\d+"));
            EXPECT_EQ(QString(e.Message()).replace(column, QStringLiteral("kolom N")).toStdString(),
                      QString::fromUtf8(c.Error).replace(column, QStringLiteral("kolom N")).toStdString())
                << c.Name;
            // The log is filled even though loading throws: its last line repeats the message
            // behind the mark "F - ".
            EXPECT_EQ(log.Lines().last(), QStringLiteral("F - ") + e.Message()) << c.Name;
        }
    }
}

// ASCII has no bytes above 7F, so E9 and 80 contradict the declaration. Read as Windows-1252 they
// are é and €.
TEST(ReportReading, PlainAsciiDeclaredButWindowsCodePageWrittenIsReadAsTheCodePage)
{
    TReportRenderer renderer;
    // The space after each hexadecimal escape is needed: a digit or a letter from a to f right
    // behind it would be read as part of the escape.
    renderer.LoadLayoutFromData("<?xml version=\"1.0\" encoding=\"us-ascii\"?>\n"
                                "<TfrxReport><TfrxReportPage Name=\"P\"><TfrxReportTitle Name=\"T\" Height=\"20\">"
                                "<TfrxMemoView Name=\"M\" Width=\"200\" Height=\"18\" Text=\"Caf\xe9 \x80 5\"/>"
                                "</TfrxReportTitle></TfrxReportPage></TfrxReport>");
    EXPECT_EQ(renderer.Prepare().PageTexts(0), QStringList{QStringLiteral("Café € 5")});
}

// UTF-8 with a few bytes of a code page (a printer name and one memo saved on
// another machine): the UTF-8 texts stay as they are, only the stray bytes
// are read as Windows-1252, and the log says where.
TEST(ReportReading, StrayCodePageBytesInUtf8AreReadAloneAndWarned)
{
    TReportRenderer renderer;
    renderer.LoadLayoutFromFile(DataFile(QStringLiteral("gemengd.xml")));
    EXPECT_EQ(renderer.Prepare().PageTexts(0),
              (QStringList{QStringLiteral("Leerlingenlijst Hénin € 12 Œuvre"), QStringLiteral("Printer: éè €")}));
    const QStringList warnings = renderer.Log().Lines().filter(QStringLiteral("W - "));
    // Exactly one warning for the whole file, which names both lines, 2 and 6. The test stops here
    // otherwise, since first() needs an entry.
    ASSERT_EQ(warnings.size(), 1) << renderer.Log().Lines().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(warnings.first(), QStringLiteral("W - De rapportlay-out is UTF-8, maar regel 2, 6 bevat tekens die geen "
                                               "UTF-8 zijn; die zijn als Windows-1252 gelezen."));

    // A sequence cut short, an overlong form and a lone continuation byte
    // are stray bytes too; the valid sequences around them stay.
    const QByteArray edge = "<TfrxReport><TfrxReportPage Name=\"P\"><TfrxReportTitle Name=\"T\" Height=\"20\">"
                            "<TfrxMemoView Name=\"M\" Width=\"400\" Height=\"18\" Text=\"\xc3\xa9|\xc3|\xc0\xaf|\xa9|\xe2\x82\xac\"/>"
                            "</TfrxReportTitle></TfrxReportPage></TfrxReport>";
    TReportRenderer edges;
    edges.LoadLayoutFromData(edge);
    // Traced from left to right: C3 A9 is a valid é; C3 before a bar is cut short and becomes Ã;
    // C0 AF is an overlong form and becomes À and ¯; a lone A9 becomes ©; E2 82 AC is a valid €.
    EXPECT_EQ(edges.Prepare().PageTexts(0), QStringList{QStringLiteral("é|Ã|À¯|©|€")});
    // Four stray bytes, but still a single warning.
    EXPECT_EQ(edges.Log().WarningCount(), 1);

    QStringList decoded;
    // C5 92 is valid UTF-8 for Œ and stays whole, although each of its bytes is also a character
    // in Windows-1252. The lone 9C is not valid and becomes œ. The list receives one entry about
    // it.
    EXPECT_EQ(Reportlayout::DecodeLayoutText("<a b=\"\xc5\x92 \x9c\"/>", decoded), QStringLiteral("<a b=\"Œ œ\"/>"));
    EXPECT_EQ(decoded.size(), 1);
}

// Prints two layouts from the same pupils, one with its objects on the page itself and one with
// them in bands, and compares the PDFs line by line. The order of the prepared items is checked
// apart, because the PDF's text does not tell what lies in front.
TEST(ReportReading, ObjectsOnThePagePrintOnEveryPageLikeTheirInBandTwin)
{
    auto pupils = MakePupils(5); // 15 rows: more than one page
    TReportLoadLog log;
    const TPreparedReport onPage = Render(QStringLiteral("paginaobjecten.xml"), pupils.get(), &log);
    EXPECT_EQ(log.WarningCount(), 0) << log.Lines().join(QLatin1Char('\n')).toStdString();
    ASSERT_GE(onPage.PageCount(), 2);
    // The first print has used the pupils up to their end, so they go back to the start for the
    // second.
    pupils->First();
    const TPreparedReport inBand = Render(QStringLiteral("paginaobjecten_band.xml"), pupils.get());
    const QList<TPdfLine> lines = PdfLinesOf(onPage, QStringLiteral("opdepagina"));
    ExpectSamePdf(PdfLinesOf(inBand, QStringLiteral("inband")), lines, "page objects");

    for (int p = 0; p < onPage.PageCount(); ++p) {
        const QStringList texts = onPage.PageTexts(p);
        EXPECT_TRUE(texts.contains(QStringLiteral("Attest van inschrijving"))) << p;
        EXPECT_TRUE(texts.contains(QStringLiteral("Blad %1").arg(p + 1))) << p;
        // The frame and the grey "KOPIE" were listed before the bands: they
        // lie behind the rows; the heading after them lies in front.
        const QList<TPreparedItem>& items = onPage.Pages.at(p).Items;
        // Items are drawn in list order, so the first two lie at the back and the last two in
        // front of the rows.
        EXPECT_EQ(items.first().Kind, TPreparedItemKind::ikShape) << p;
        EXPECT_EQ(items.at(1).Text, QStringLiteral("KOPIE")) << p;
        EXPECT_EQ(items.at(items.size() - 2).Text, QStringLiteral("Attest van inschrijving")) << p;
        EXPECT_EQ(items.last().Text, QStringLiteral("Blad %1").arg(p + 1)) << p;
    }
}

// A layout that must be refused. Data is a byte array and not a plain string because the headers
// of the containers hold zero bytes, at which a plain string would end.
struct THostileCase
{
    const char* Name;
    QByteArray Data;
    const char* Error; // the message starts with it
};

// Each case must end in its own message, either on loading or on preparing. After that come
// layouts that look alike but are in order and must print, so that the limits do not refuse too
// much.
TEST(ReportReading, HostileLayoutsEndInAClearError)
{
    // 50,000 containers inside each other, built in one pass.
    constexpr int levels = 50000;
    QByteArray nested;
    // A header of 16 bytes for each level, some 800 kB in all, set aside at once. Wrapping with
    // Container() would copy everything inside again at each level.
    nested.reserve(qsizetype(levels) * 16 + SmallLayout.size());
    // Counts down because the outermost header comes first in the data, and k is the number of
    // headers from this one inwards.
    for (int k = levels; k >= 1; --k) {
        char header[16];
        qToLittleEndian<qint32>(2, header);
        qToLittleEndian<qint32>(1, header + 4);
        qToLittleEndian<qint32>(4, header + 8);
        // The length covers all that follows this header: k - 1 inner headers and the layout. The
        // innermost (k = 1) gives just the size of the layout, the one around it 16 bytes more.
        qToLittleEndian<qint32>(qint32(SmallLayout.size() + 16 * (k - 1)), header + 12);
        nested.append(header, 16);
    }
    nested.append(SmallLayout);

    // A ring is reported with its own links only: the band or page that leads into it is left out,
    // and names are written as declared, so a reference to "child1" appears as Child1. Where a
    // layout has both a double name and a ring, as with the second "page2", the double name is
    // reported.
    const THostileCase cases[] = {
        {"child-band cycle",
         R"(<TfrxReport><TfrxReportPage Name="Page1">
             <TfrxMasterData Name="MasterData1" Height="18" RowCount="2" Child="Child1"/>
             <TfrxChild Name="Child1" Top="30" Height="18" Child="Child2"/>
             <TfrxChild Name="Child2" Top="60" Height="18" Child="child1"/>
           </TfrxReportPage></TfrxReport>)",
         "De vervolgbanden van pagina Page1 verwijzen in een kring naar elkaar: Child1 → Child2 → Child1."},
        {"band that is its own child",
         R"(<TfrxReport><TfrxReportPage Name="Page1">
             <TfrxChild Name="Child1" Top="60" Height="18" Child="Child1"/>
             <TfrxMasterData Name="MasterData1" Height="18" RowCount="2" Child="Child1"/>
           </TfrxReportPage></TfrxReport>)",
         "De vervolgbanden van pagina Page1 verwijzen in een kring naar elkaar: Child1 → Child1."},
        {"sub-report cycle between two pages",
         R"(<TfrxReport>
             <TfrxReportPage Name="Page1"><TfrxMasterData Name="MasterData1" Height="40" RowCount="1">
               <TfrxSubreport Name="Subreport1" Width="100" Height="20" Page="Page2"/></TfrxMasterData></TfrxReportPage>
             <TfrxReportPage Name="Page2"><TfrxMasterData Name="MasterData2" Height="40" RowCount="1">
               <TfrxSubreport Name="Subreport2" Width="100" Height="20" Page="Page3"/></TfrxMasterData></TfrxReportPage>
             <TfrxReportPage Name="Page3"><TfrxMasterData Name="MasterData3" Height="40" RowCount="1">
               <TfrxSubreport Name="Subreport3" Width="100" Height="20" Page="Page2"/></TfrxMasterData></TfrxReportPage>
           </TfrxReport>)",
         "De subrapporten van de lay-out verwijzen in een kring naar elkaar: pagina Page2 (MasterData2.Subreport2) → "
         "pagina Page3 (MasterData3.Subreport3) → pagina Page2."},
        {"sub-report of its own page",
         R"(<TfrxReport><TfrxReportPage Name="Page1"><TfrxMasterData Name="MasterData1" Height="40" RowCount="1">
               <TfrxSubreport Name="Subreport1" Width="100" Height="20" Page="PAGE1"/></TfrxMasterData></TfrxReportPage>
           </TfrxReport>)",
         "De subrapporten van de lay-out verwijzen in een kring naar elkaar: pagina Page1 (MasterData1.Subreport1) → "
         "pagina Page1."},
        {"child-band cycle through a second band of the same name",
         ReadFixture("dubbele_namen.xml"),
         "De lay-out heeft meer dan één band met dezelfde naam: Child1. Geef elke band een eigen naam."},
        {"bands of one name on two pages, any case",
         R"(<TfrxReport>
             <TfrxReportPage Name="Page1"><TfrxMasterData Name="Data" Height="18" RowCount="1"/>
               <TfrxReportTitle Name="Kop" Height="18"/></TfrxReportPage>
             <TfrxReportPage Name="Page2"><TfrxMasterData Name="DATA" Height="18" RowCount="1"/>
               <TfrxPageFooter Name="kop" Height="18"/></TfrxReportPage>
           </TfrxReport>)",
         "De lay-out heeft meer dan één band met dezelfde naam: Data, Kop. Geef elke band een eigen naam."},
        {"sub-report cycle through a second page of the same name",
         R"(<TfrxReport>
             <TfrxReportPage Name="Page1"><TfrxMasterData Name="MasterData1" Height="40" RowCount="1">
               <TfrxSubreport Name="Subreport1" Width="100" Height="20" Page="Page2"/></TfrxMasterData></TfrxReportPage>
             <TfrxReportPage Name="Page2"><TfrxMasterData Name="MasterData2" Height="40" RowCount="1">
               <TfrxSubreport Name="Subreport2" Width="100" Height="20" Page="Page3"/></TfrxMasterData></TfrxReportPage>
             <TfrxReportPage Name="Page3"><TfrxMasterData Name="MasterData3" Height="40" RowCount="1">
               <TfrxSubreport Name="Subreport3" Width="100" Height="20" Page="Page2"/></TfrxMasterData></TfrxReportPage>
             <TfrxReportPage Name="page2"><TfrxMasterData Name="MasterData4" Height="40" RowCount="1"/></TfrxReportPage>
           </TfrxReport>)",
         "De lay-out heeft meer dan één pagina met dezelfde naam: Page2. Geef elke pagina een eigen naam."},
        {"containers nested 50,000 levels", nested,
         "De rapportdefinitie zit meer dan 8 keer in een andere rapportdefinitie verpakt"},
        {"script function with an endless loop",
         R"(<TfrxReport ScriptText.Text="function Eindeloos: Integer;&#13;&#10;var i: Integer;&#13;&#10;begin&#13;&#10;  i := 0;&#13;&#10;  while True do i := i + 1;&#13;&#10;  Result := i;&#13;&#10;end;&#13;&#10;&#13;&#10;begin&#13;&#10;end.">
             <TfrxReportPage Name="Page1"><TfrxReportTitle Name="T" Height="20">
               <TfrxMemoView Name="Memo1" Width="200" Height="18" Text="[Eindeloos]"/></TfrxReportTitle></TfrxReportPage>
           </TfrxReport>)",
         "De expressie [Eindeloos] van Memo1 is gestopt: ze rekende langer dan 1.000.000 stappen"},
        {"main block with an endless loop",
         R"(<TfrxReport ScriptText.Text="var Teller: Integer;&#13;&#10;&#13;&#10;begin&#13;&#10;  repeat Teller := Teller + 1 until False;&#13;&#10;end.">
             <TfrxReportPage Name="Page1"><TfrxReportTitle Name="T" Height="20">
               <TfrxMemoView Name="Memo1" Width="200" Height="18" Text="Titel"/></TfrxReportTitle></TfrxReportPage>
           </TfrxReport>)",
         "Het script van de lay-out faalt: het script stopt niet (na 1.000.000 instructies afgebroken"},
        {"endless recursion",
         R"(<TfrxReport ScriptText.Text="function Diep(N: Integer): Integer;&#13;&#10;begin&#13;&#10;  Result := Diep(N + 1);&#13;&#10;end;&#13;&#10;begin end.">
             <TfrxReportPage Name="Page1"><TfrxReportTitle Name="T" Height="20">
               <TfrxMemoView Name="Memo1" Width="200" Height="18" Text="[Diep(1)]"/></TfrxReportTitle></TfrxReportPage>
           </TfrxReport>)",
         "Fout in expressie [Diep(1)] van Memo1: "},
    };
    for (const THostileCase& c : cases) {
        TReportRenderer renderer;
        // Makes the endless scripts stop soon. The expected messages contain this number as
        // 1.000.000, so the two must be changed together.
        renderer.SetScriptBudget(1000000);
        try {
            // Loading and preparing share one try block, because a layout may be refused at either
            // step.
            renderer.LoadLayoutFromData(c.Data);
            renderer.Prepare();
            // Reached only when nothing was thrown. It records a failure without throwing, and the
            // loop goes on with the next case.
            ADD_FAILURE() << c.Name << ": printed";
        } catch (const Exception& e) {
            // Only the beginning is compared, since some messages go on with details that the case
            // does not pin down.
            EXPECT_TRUE(e.Message().startsWith(QString::fromUtf8(c.Error)))
                << c.Name << ": " << e.Message().toStdString();
        }
    }

    // Layouts that only look deep still print: a container inside two
    // containers, and elements nested 50,000 levels inside a memo.
    TReportRenderer wrapped;
    // Three levels, well within the eight that the message above gives as the limit.
    wrapped.LoadLayoutFromData(Container(Container(Container(SmallLayout))));
    EXPECT_EQ(wrapped.Prepare().PageTexts(0), QStringList{QStringLiteral("Binnenin")});

    QByteArray deep = "<TfrxReport><TfrxReportPage Name=\"P\"><TfrxReportTitle Name=\"T\" Height=\"20\">"
                      "<TfrxMemoView Name=\"M\" Width=\"200\" Height=\"18\" Text=\"Diep\">";
    // First all opening tags, then as many closing ones. A reader that calls itself for each level
    // would need 50,000 calls deep of stack here.
    deep += QByteArray("<a>").repeated(levels) + QByteArray("</a>").repeated(levels);
    deep += "</TfrxMemoView></TfrxReportTitle></TfrxReportPage></TfrxReport>";
    TReportRenderer deepRenderer;
    deepRenderer.LoadLayoutFromData(deep);
    EXPECT_EQ(deepRenderer.Prepare().PageTexts(0), QStringList{QStringLiteral("Diep")});
    // The unknown elements give one warning together, not one for each level.
    EXPECT_EQ(deepRenderer.Log().WarningCount(), 1);

    // A layout put together in code is checked as well before it prints.
    auto layout = std::make_shared<TReportLayout>();
    TReportPage page;
    page.Name = QStringLiteral("P");
    TReportBand data;
    data.Type = TReportBandType::btMasterData;
    data.Name = QStringLiteral("D");
    data.RowCount = 1;
    data.ChildName = QStringLiteral("C");
    TReportBand child;
    child.Type = TReportBandType::btChild;
    child.Name = QStringLiteral("C");
    child.ChildName = QStringLiteral("C");
    // The bands are copied into the page, and the page into the layout. Later changes to the local
    // variables do not reach the layout, so the next part edits the layout itself.
    page.Bands = {data, child};
    layout->Pages.push_back(page);
    TReportRenderer coded;
    coded.SetLayout(layout);
    // SetLayout accepts the layout; the ring, in which C names itself as its child, is refused
    // when the report is prepared.
    EXPECT_THROW(coded.Prepare(), EReportLayoutError);

    // Two bands of one name are refused in code too, even where the chain
    // through the first would end.
    layout->Pages.front().Bands.back().ChildName.clear();
    // The local child still names itself as its child, because only the layout's copy was cleared.
    // Without clearing it here as well, the refusal could come from a ring instead of from the
    // double name.
    TReportBand twin = child;
    twin.ChildName.clear();
    layout->Pages.front().Bands.push_back(twin);
    TReportRenderer twins;
    twins.SetLayout(layout);
    EXPECT_THROW(twins.Prepare(), EReportLayoutError);
}

// A style sheet beside a layout: its styles survive the file and replace the
// font and fill of the objects that name them (any case), and of no others.
TEST(ReportReading, NamedStylesOfTheSheetBesideALayoutReachTheObjectsThatNameThem)
{
    // Add returns a reference into the sheet. Each style is filled in completely before the next
    // is added, so nothing depends on the first reference outlasting the second Add.
    TReportStyles styles;
    TReportStyle& punt = styles.Add(QStringLiteral("Punt"));
    punt.Font.Name = QStringLiteral("Courier");
    punt.Font.PointSize = 12;
    punt.Font.Bold = true;
    punt.Font.Color = QColor(0x11, 0x22, 0x33);
    punt.FillColor = QColor(0xAA, 0xBB, 0xCC);
    TReportStyle& tekort = styles.Add(QStringLiteral("Tekort"));
    // This style gives its size as a height, the one above in points, so that both ways go through
    // the file.
    tekort.FontHeight = -13;
    tekort.Font.Italic = true;

    QTemporaryDir dir;
    // No layout is ever written under this name; it only serves to derive the name of the style
    // sheet, which has the same base name in the same directory.
    const QString layoutFile = dir.filePath(QStringLiteral("rapport.arf"));
    EXPECT_EQ(Reportstyles::StyleFileName(layoutFile), dir.filePath(QStringLiteral("rapport.fs3")));
    styles.SaveToFile(Reportstyles::StyleFileName(layoutFile));

    TReportStyles terug;
    ASSERT_TRUE(terug.LoadFromFile(Reportstyles::StyleFileName(layoutFile)));
    // The checks below take items 0 and 1 from the sheet, so a different count has to stop the
    // test.
    ASSERT_EQ(terug.Count(), 2);
    EXPECT_EQ(terug.Item(0).Name, QStringLiteral("Punt"));
    // The size set in points comes back as a height too: 12 points at 96 units to the inch are 16
    // units, written as a negative number.
    EXPECT_EQ(terug.Item(0).FontHeight, -16);
    EXPECT_DOUBLE_EQ(terug.Item(0).Font.PointSize, 12);
    EXPECT_TRUE(terug.Item(0).Font.Bold);
    EXPECT_EQ(terug.Item(0).Font.Color, QColor(0x11, 0x22, 0x33));
    EXPECT_EQ(terug.Item(0).FillColor, QColor(0xAA, 0xBB, 0xCC));
    EXPECT_EQ(terug.Item(1).FontHeight, -13);
    EXPECT_TRUE(terug.Item(1).Font.Italic);
    // No fill was set for this style. It must come back as no colour at all, since a valid one
    // would paint over the objects that use the style.
    EXPECT_FALSE(terug.Item(1).FillColor.isValid());
    // Data without a style sheet is refused, and the two styles loaded before are gone afterwards.
    EXPECT_FALSE(terug.LoadFromData(QByteArrayLiteral("<TfrxReport/>")));
    EXPECT_EQ(terug.Count(), 0);

    TReportLoadLog log;
    // Three memos for three cases: A names the style in lower case, B names one that the sheet
    // does not have, and C names none.
    std::unique_ptr<TReportLayout> layout = Reportlayout::LoadFromData(
        QByteArrayLiteral("<TfrxReport><TfrxReportPage Name=\"P\"><TfrxMasterData Name=\"M\" Height=\"20\">"
                          "<TfrxMemoView Name=\"A\" Width=\"50\" Height=\"20\" Style=\"punt\" Text=\"a\"/>"
                          "<TfrxMemoView Name=\"B\" Width=\"50\" Height=\"20\" Style=\"Onbekend\" Text=\"b\"/>"
                          "<TfrxMemoView Name=\"C\" Width=\"50\" Height=\"20\" Text=\"c\"/>"
                          "</TfrxMasterData></TfrxReportPage></TfrxReport>"),
        log);
    // A style name without a style behind it is no reason for a warning, as the layout is loaded
    // before any sheet is applied.
    EXPECT_EQ(log.WarningCount(), 0) << log.Lines().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(Reportstyles::ApplyStylesBeside(layoutFile, *layout));
    const auto& objects = layout->Pages[0].Bands[0].Objects;
    EXPECT_EQ(objects[0].Font.Name, QStringLiteral("Courier"));
    EXPECT_TRUE(objects[0].Font.Bold);
    EXPECT_EQ(objects[0].FillColor, QColor(0xAA, 0xBB, 0xCC));
    // B and C keep the font of a newly made TReportFont: an unknown style name changes nothing,
    // just like no name.
    EXPECT_EQ(objects[1].Font.Name, TReportFont().Name);
    EXPECT_EQ(objects[2].Font.Name, TReportFont().Name);
    // There is no sheet beside this name, which is reported as false and not as an error.
    EXPECT_FALSE(Reportstyles::ApplyStylesBeside(dir.filePath(QStringLiteral("ander.arf")), *layout));
}
