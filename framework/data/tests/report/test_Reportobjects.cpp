// Every kind of object a school's layouts hold, printed to PDF and read back:
// barcodes (decoded again from the printed page), rich text with fields,
// check boxes, highlights and rotated texts and pictures.

#include "Pdftext.h"
#include "Reporttesting.h"

#include "report/Preparedreport.h"
#include "report/Reportbarcode.h"
#include "report/Reportlayout.h"
#include "report/Reportrender.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QXmlStreamReader>

using namespace Reporttesting;

namespace {

struct TWordBox
{
    int Page = 0;
    QRectF Box;
    QString Text;
};

// Every word pdftotext finds, with its box in points.
QList<TWordBox> Words(const QString& pdf)
{
    QList<TWordBox> words;
    QXmlStreamReader xml(Pdftext::Run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")}));
    int page = 0;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("page")) {
            ++page;
        } else if (xml.name() == QLatin1String("word")) {
            const auto a = xml.attributes();
            const QPointF topLeft(a.value(QLatin1String("xMin")).toDouble(), a.value(QLatin1String("yMin")).toDouble());
            const QPointF bottomRight(a.value(QLatin1String("xMax")).toDouble(), a.value(QLatin1String("yMax")).toDouble());
            words << TWordBox{page, QRectF(topLeft, bottomRight), xml.readElementText()};
        }
    }
    return words;
}

const TPreparedItem* FindItem(const TPreparedPage& page, TPreparedItemKind kind, int nth = 0)
{
    for (const TPreparedItem& item : page.Items)
        if (item.Kind == kind && nth-- == 0)
            return &item;
    return nullptr;
}

// Share of dark pixels in a rectangle (layout units) of a page image.
double Darkness(const QImage& image, const QRectF& rect, double zoom)
{
    const QRect r = QRectF(rect.topLeft() * zoom, rect.size() * zoom).toAlignedRect().intersected(image.rect());
    int dark = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            dark += qGray(image.pixel(x, y)) < 128;
    return r.isEmpty() ? 0 : double(dark) / (r.width() * r.height());
}

} // namespace

TEST(ReportObjects, EveryObjectKindPrintsAndReadsBack)
{
    QTemporaryDir dir;
    // A picture whose left half is red and right half blue.
    QImage photo(40, 80, QImage::Format_RGB32);
    photo.fill(Qt::blue);
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 20; ++x)
            photo.setPixel(x, y, qRgb(255, 0, 0));
    const QString photoFile = dir.filePath(QStringLiteral("foto.png"));
    ASSERT_TRUE(photo.save(photoFile));

    auto pupils = MakePupils(2); // 1A01 1A02 1B01 1B02 2A01 2A02; odd pupils are active
    TReportRenderer renderer;
    renderer.LoadLayoutFromFile(DataFile(QStringLiteral("objecten.xml")));
    renderer.SetDataSet(QStringLiteral("Leerlingen"), pupils.get());
    renderer.SetVariable(QStringLiteral("Foto"), photoFile);
    const TPreparedReport report = renderer.Prepare();
    // Every object of the layout is one the engine prints.
    EXPECT_EQ(renderer.Log().WarningCount(), 0) << renderer.Log().Lines().join(QLatin1Char('\n')).toStdString();
    ASSERT_GE(report.PageCount(), 2);

    const QString pdf = dir.filePath(QStringLiteral("objecten.pdf"));
    Preparedreport::ExportToPDF(report, pdf);
    const QList<TPdfLine> lines = Pdftext::Lines(pdf);
    QStringList texts;
    for (const TPdfLine& l : lines)
        texts << QStringLiteral("%1|%2").arg(l.Page).arg(l.Text);

    // The title, then the text lines of the barcodes in their rows (the last
    // one encodes the first pupil's name), then the pupils.
    const QStringList firstPage = texts.filter(QRegularExpression(QStringLiteral("^1\\|")));
    ASSERT_GE(firstPage.size(), 4) << texts.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(firstPage.at(0), QStringLiteral("1|Objecten van een lay-out"));
    EXPECT_EQ(firstPage.at(1), QStringLiteral("1|QUMO-2024 ABC123"));
    EXPECT_EQ(firstPage.at(2), QStringLiteral("1|5901234123457 12345670")); // EAN-13 with its check digit
    EXPECT_EQ(firstPage.at(3), QStringLiteral("1|Naam1A01"));
    EXPECT_EQ(firstPage.at(4), QStringLiteral("1|Naam1A01 Actief Omgekeerd"));
    const QString all = texts.join(QLatin1Char('\n'));

    // Rich text: fields filled in, formats and alignment kept.
    for (const char* expected : {"Rapport van Naam1A01", "Klas 1A, bedrag 10,25", "Café € 5", "Rapport van Naam2A02",
                                 "Klas 2A, bedrag 22,25"})
        EXPECT_TRUE(all.contains(QString::fromUtf8(expected))) << expected << "\n" << all.toStdString();
    const auto lineOf = [&](const QString& text) {
        for (const TPdfLine& l : lines)
            if (l.Text.startsWith(text))
                return l;
        return TPdfLine();
    };
    EXPECT_GT(lineOf(QStringLiteral("Rapport van Naam1A01")).Left, lineOf(QStringLiteral("Klas 1A")).Left + 40)
        << "the first paragraph is centred";
    const TPreparedItem* rich = FindItem(report.Pages.first(), TPreparedItemKind::ikRichText);
    ASSERT_NE(rich, nullptr);
    EXPECT_TRUE(rich->Text.contains(QStringLiteral("font-weight:700;\">Rapport van Naam1A01")) ||
                rich->Text.contains(QStringLiteral("font-weight:700;\">Naam1A01")))
        << rich->Text.toStdString();
    EXPECT_TRUE(rich->Text.contains(QStringLiteral("color:#cc0000;\">10,25"))) << rich->Text.toStdString();

    // Highlights: amounts above 15 print the name bold in red on yellow; the
    // word "Actief" is left out for pupils who are not.
    int active = 0;
    for (const TPreparedPage& page : report.Pages) {
        for (const TPreparedItem& item : page.Items) {
            if (item.Kind != TPreparedItemKind::ikText || !item.Text.startsWith(QLatin1String("Naam")))
                continue;
            const bool high = item.Text.endsWith(QLatin1String("02")); // 20,25 and more
            EXPECT_EQ(item.Font.Bold, high) << item.Text.toStdString();
            EXPECT_EQ(item.Font.Color, high ? QColor(255, 0, 0) : QColor(Qt::black)) << item.Text.toStdString();
            EXPECT_EQ(item.FillColor, high ? QColor(255, 255, 0) : QColor()) << item.Text.toStdString();
        }
        active += int(std::count_if(page.Items.begin(), page.Items.end(), [](const TPreparedItem& i) {
                      return i.Kind == TPreparedItemKind::ikText && i.Text == QLatin1String("Actief");
                  }));
    }
    EXPECT_EQ(active, 3);
    EXPECT_EQ(all.count(QStringLiteral("Actief")), 3);

    // Check boxes: bound to ACTIEF (a check, nothing when unchecked) and a
    // fixed one (a cross in a frame).
    const double zoom = 3;
    const QImage firstImage = Preparedreport::RenderPage(report, 0, zoom);
    int boxes = 0;
    for (const TPreparedPage& page : report.Pages) {
        const int pageIndex = int(&page - &report.Pages.first());
        const QImage image = pageIndex == 0 ? firstImage : Preparedreport::RenderPage(report, pageIndex, zoom);
        for (const TPreparedItem& item : page.Items) {
            if (item.Kind != TPreparedItemKind::ikCheckBox || item.FrameSides != 0)
                continue;
            const bool expected = boxes % 2 == 0; // pupils 1, 3, 5 are active
            EXPECT_EQ(item.Checked, expected) << boxes;
            EXPECT_EQ(item.CheckStyle, TCheckStyle::csCheck);
            const double ink = Darkness(image, item.Rect, zoom);
            if (expected)
                EXPECT_GT(ink, 0.05) << boxes;
            else
                EXPECT_EQ(ink, 0) << boxes;
            ++boxes;
        }
    }
    EXPECT_EQ(boxes, 6);
    const TPreparedItem* fixed = nullptr;
    for (const TPreparedItem& item : report.Pages.first().Items)
        if (item.Kind == TPreparedItemKind::ikCheckBox && item.FrameSides == int(fsAll))
            fixed = &item;
    ASSERT_NE(fixed, nullptr);
    EXPECT_TRUE(fixed->Checked);
    EXPECT_GT(Darkness(firstImage, fixed->Rect.adjusted(5, 5, -5, -5), zoom), 0.05);

    // Rotated texts: 90 and 270 degrees stand upright in the PDF, 180 lies.
    const QList<TWordBox> words = Words(pdf);
    int rotated = 0;
    for (const TWordBox& w : words) {
        if (w.Text == QLatin1String("Omhoog") || w.Text == QLatin1String("Omlaag")) {
            EXPECT_GT(w.Box.height(), 2 * w.Box.width()) << w.Text.toStdString();
            ++rotated;
        } else if (w.Text == QLatin1String("Omgekeerd")) {
            EXPECT_GT(w.Box.width(), 2 * w.Box.height());
            ++rotated;
        }
    }
    EXPECT_EQ(rotated, 18);
    // The picture turned a quarter counter-clockwise: its red left half is
    // now the lower half of the frame.
    const TPreparedItem* picture = FindItem(report.Pages.first(), TPreparedItemKind::ikImage);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->Rotation, 90);
    const QRectF r = picture->Rect;
    const QRgb lower = firstImage.pixel(QPointF(r.center().x(), r.bottom() - 5).toPoint() * zoom);
    const QRgb upper = firstImage.pixel(QPointF(r.center().x(), r.top() + 5).toPoint() * zoom);
    EXPECT_GT(qRed(lower), 200);
    EXPECT_LT(qBlue(lower), 60);
    EXPECT_GT(qBlue(upper), 200);
    EXPECT_LT(qRed(upper), 60);

    // Barcodes: vectors in the PDF, read back from the printed page.
    const TPreparedItem* bars = FindItem(report.Pages.first(), TPreparedItemKind::ikBarcode);
    ASSERT_NE(bars, nullptr);
    EXPECT_GT(bars->Bars.Rects.size(), 10);
    const QString png = dir.filePath(QStringLiteral("pagina"));
    ASSERT_EQ(QProcess::execute(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("200"), QStringLiteral("-f"),
                                                            QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"),
                                                            QStringLiteral("-png"), QStringLiteral("-singlefile"), pdf, png}),
              0);
    // Only the photos are pictures in the PDF: the barcodes are drawn.
    const QStringList images = Pdftext::Run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), QStringLiteral("-f"),
                                                                          QStringLiteral("1"), QStringLiteral("-l"),
                                                                          QStringLiteral("1"), pdf})
                                   .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    int photos = 0;
    for (const TPreparedItem& item : report.Pages.first().Items)
        photos += item.Kind == TPreparedItemKind::ikImage;
    EXPECT_EQ(images.size() - 2, photos) << images.join(QLatin1Char('\n')).toStdString(); // two header lines
    const QString decoded = Pdftext::Run(QStringLiteral("zbarimg"), {QStringLiteral("-q"), png + QStringLiteral(".png")});
    ASSERT_FALSE(decoded.isEmpty()) << "zbarimg read nothing";
    for (const char* expected : {"CODE-128:QUMO-2024", "CODE-39:ABC123", "EAN-13:5901234123457", "I2/5:12345670",
                                 "QR-Code:Attest 2024-0007 Clémence", "CODE-128:Naam1A01"})
        EXPECT_TRUE(decoded.contains(QString::fromUtf8(expected))) << expected << "\n" << decoded.toStdString();
}

TEST(ReportObjects, BarcodeKindsAndDataThatDoNotFitGiveAnEmptyFrame)
{
    struct TCase
    {
        const char* Kind;
        const char* Data;
        bool Encodes;
        const char* Text;
    };
    const TCase cases[] = {
        {"bcCode128", "Klas 5A", true, "Klas 5A"},
        {"bcCode39", "abc", true, "ABC"}, // Code 39 has capitals only
        {"bcCodeEAN13", "5901234123457", true, "5901234123457"},
        {"bcCodeEAN13", "5901234123458", false, nullptr}, // wrong check digit
        {"bcCodeEAN13", "59012341234X", false, nullptr},
        {"bcCodeEAN8", "9638507", true, "96385074"},
        {"bcCode_2_5_interleaved", "123", true, "0123"},
        {"bcCodeQR", "Clémence", true, "Clémence"},
        {"bcCodeDataMatrix", "DM 1", true, "DM 1"},
        {"bcCodePDF417", "PDF 1", true, "PDF 1"},
        {"bcCodeAztec", "Az", true, "Az"},
        {"bcCodeMaxiCode", "Maxi", true, "Maxi"},
        {"bcCodeGeenCode", "1", false, nullptr},
        {"bcCode128", "", false, nullptr},
    };
    for (const TCase& c : cases) {
        TBarcodeSymbol symbol;
        QString error;
        const bool ok = Reportbarcode::Encode(QString::fromUtf8(c.Kind), QString::fromUtf8(c.Data), {}, symbol, error);
        EXPECT_EQ(ok, c.Encodes) << c.Kind << " " << c.Data << ": " << error.toStdString();
        if (ok) {
            EXPECT_EQ(symbol.Text.toStdString(), c.Text) << c.Kind;
            EXPECT_FALSE(symbol.Shapes.IsEmpty()) << c.Kind;
            EXPECT_GT(symbol.Size.width(), 0) << c.Kind;
        } else {
            EXPECT_FALSE(error.isEmpty()) << c.Kind;
        }
    }

    // In a report: data the kind cannot hold prints an empty frame, with one
    // warning per object and reason.
    auto pupils = MakePupils(2);
    TReportRenderer renderer;
    renderer.LoadLayoutFromData(
        R"(<TfrxReport><TfrxReportPage Name="P"><TfrxMasterData Name="D" Height="60" DataSetName="Leerlingen">
             <TfrxBarCodeView Name="BarCodeNaam" Width="200" Height="50" BarType="bcCodeEAN13" Expression="&lt;Leerlingen.&quot;NAAM&quot;&gt;"/>
           </TfrxMasterData></TfrxReportPage></TfrxReport>)");
    renderer.SetDataSet(QStringLiteral("Leerlingen"), pupils.get());
    const TPreparedReport report = renderer.Prepare();
    ASSERT_EQ(renderer.Log().WarningCount(), 6) << renderer.Log().Lines().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(renderer.Log().Lines().first().startsWith(
        QStringLiteral("W - Streepjescode BarCodeNaam: 'Naam1A01' kan niet als bcCodeEAN13 gecodeerd worden")))
        << renderer.Log().Lines().first().toStdString();
    for (const TPreparedItem& item : report.Pages.first().Items) {
        EXPECT_TRUE(item.Bars.IsEmpty());
        EXPECT_EQ(item.FrameSides, int(fsAll));
    }
}
