/*
 * Paints prepared report pages on a QPainter, be it for an image, a PDF or another paged device,
 * and measures text in matching fonts. The items hold coordinates in units of 1/96 inch;
 * RenderPage, PaintPage, ExportToPDF and PaintPages each work out a scale and hand over to
 * PaintOnDevice, which paints the items in list order. Font sizes pass through ToQFont, which
 * cancels the device's own resolution so that only the scale enlarges text. The chosen font
 * families and the font metrics are kept in static tables for the life of the program. A report
 * with a text in Incomplete gets one extra page with that text in the PDF and on paged devices.
 */
#include "report/Preparedreport.h"

#include "comn/Qumoutils.h"
#include "report/Reportrichtext.h"

#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QHash>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QPolygonF>
#include <QTextDocumentFragment>

#include <cmath>

// Takes PaperSize as it stands, without looking at Landscape, so a landscape page must already
// have its longer side as the width.
QSizeF TPreparedPage::SizeInUnits() const
{
    return QSizeF(TReportLayout::MMToUnits(PaperSize.width()), TReportLayout::MMToUnits(PaperSize.height()));
}

// Gives the texts in item order, as a reader would see them: a barcode counts only when its text
// is shown, and rich text is stripped of its HTML. An index outside the pages gives an empty list.
QStringList TPreparedReport::PageTexts(int pageIndex) const
{
    QStringList texts;
    if (pageIndex < 0 || pageIndex >= PageCount())
        return texts;
    for (const TPreparedItem& item : Pages.at(pageIndex).Items) {
        if (item.Text.isEmpty())
            continue;
        if (item.Kind == TPreparedItemKind::ikText || (item.Kind == TPreparedItemKind::ikBarcode && item.ShowText))
            texts << item.Text;
        else if (item.Kind == TPreparedItemKind::ikRichText)
            texts << QTextDocumentFragment::fromHtml(item.Text).toPlainText();
    }
    return texts;
}

namespace {

int TextFlags(const TPreparedItem& item)
{
    int flags = int(item.Alignment);
    if (item.WordWrap)
        flags |= Qt::TextWordWrap;
    return flags;
}

// A 96-dpi image that measuring happens on, so that measured and painted
// text agree.
const QImage& ReferenceDevice()
{
    // Made once and never painted on; only its resolution matters. 96 / 0.0254 is 3779.5, rounded
    // to 3780 dots per metre, which Qt reports as 96 dpi again.
    static const QImage image = [] {
        QImage i(1, 1, QImage::Format_ARGB32);
        const int dotsPerMeter = int(std::lround(96.0 / 0.0254));
        i.setDotsPerMeterX(dotsPerMeter);
        i.setDotsPerMeterY(dotsPerMeter);
        return i;
    }();
    return image;
}

// Callers test for a width above 0 first, because Qt draws a pen of width 0 as a line one pixel
// wide. The flat cap ends a line exactly at its end points.
QPen FramePen(const QColor& color, double width)
{
    QPen pen(color.isValid() ? color : QColor(Qt::black));
    pen.setWidthF(std::max(0.0, width));
    pen.setCapStyle(Qt::FlatCap);
    return pen;
}

void PaintFill(QPainter& painter, const TPreparedItem& item)
{
    if (item.FillColor.isValid())
        painter.fillRect(item.Rect, item.FillColor);
}

// FrameSides is a set of bits, one per side. The lines run along the edges of the rectangle, so
// half their width falls outside it. Called after the contents, so that these don't cover the
// frame.
void PaintFrame(QPainter& painter, const TPreparedItem& item)
{
    if (item.FrameSides != 0 && item.FrameWidth > 0) {
        painter.setPen(FramePen(item.FrameColor, item.FrameWidth));
        const QRectF& r = item.Rect;
        if (item.FrameSides & fsLeft)
            painter.drawLine(r.topLeft(), r.bottomLeft());
        if (item.FrameSides & fsRight)
            painter.drawLine(r.topRight(), r.bottomRight());
        if (item.FrameSides & fsTop)
            painter.drawLine(r.topLeft(), r.topRight());
        if (item.FrameSides & fsBottom)
            painter.drawLine(r.bottomLeft(), r.bottomRight());
    }
}

// Turns the painter so that `rect` (the unrotated layout box of the item)
// lands on the item's place; undone by the caller's restore.
QRectF BeginRotation(QPainter& painter, const TPreparedItem& item)
{
    // Saves even without rotation, so that callers can restore in each case; every call needs
    // exactly one restore.
    painter.save();
    if (item.Rotation == 0)
        return item.Rect;
    const QPointF centre = item.Rect.center();
    painter.translate(centre);
    // QPainter turns clockwise for positive angles, so the minus makes Rotation count
    // counter-clockwise. Moving to the centre and back makes the box turn about its own middle.
    painter.rotate(-item.Rotation);
    painter.translate(-centre);
    return Preparedreport::UnrotatedRect(item.Rect, item.Rotation);
}

// Fill and frame use the item's rectangle as placed; only the text is painted in the turned
// system. An empty text still gets its fill and frame.
void PaintText(QPainter& painter, const TPreparedItem& item, double logicalDpi)
{
    PaintFill(painter, item);
    if (!item.Text.isEmpty()) {
        const QRectF r = BeginRotation(painter, item);
        painter.setFont(Preparedreport::ToQFont(item.Font, logicalDpi));
        painter.setPen(item.Font.Color.isValid() ? item.Font.Color : QColor(Qt::black));
        // The gaps are taken off the unrotated box, so GapX always lies along the reading
        // direction, also for a text turned by 90 degrees.
        const QRectF inner = r.adjusted(item.GapX, item.GapY, -item.GapX, -item.GapY);
        painter.drawText(inner, TextFlags(item), item.Text);
        painter.restore();
    }
    PaintFrame(painter, item);
}

void PaintRichText(QPainter& painter, const TPreparedItem& item)
{
    PaintFill(painter, item);
    const QRectF r = BeginRotation(painter, item);
    Reportrichtext::PaintDocument(painter, item.Text, r.adjusted(item.GapX, item.GapY, -item.GapX, -item.GapY));
    painter.restore();
    PaintFrame(painter, item);
}

// Paints bars, polygons and rings in that order, with the font colour as ink. The text, when
// shown, comes last, at the bottom of the box.
void PaintBarcode(QPainter& painter, const TPreparedItem& item, double logicalDpi)
{
    PaintFill(painter, item);
    const QRectF r = BeginRotation(painter, item);
    // The shapes have coordinates relative to the corner of the barcode, so the origin moves
    // there. The text rectangle below counts from the same origin.
    painter.translate(r.topLeft());
    painter.setPen(Qt::NoPen);
    const QColor ink = item.Font.Color.isValid() ? item.Font.Color : QColor(Qt::black);
    painter.setBrush(ink);
    for (const QRectF& bar : item.Bars.Rects)
        painter.drawRect(bar);
    for (const QPolygonF& polygon : item.Bars.Polygons)
        painter.drawPolygon(polygon);
    // The order of the rings matters: a background ring paints white over the ink already there,
    // and a later ring can paint over it again.
    for (const TVectorShapes::TRing& ring : item.Bars.Rings) {
        const QColor colour = ring.Background ? QColor(Qt::white) : ink;
        if (ring.Width <= 0) {
            // A previous ring may have left its wide pen behind, which would make this disc larger
            // than its diameter.
            painter.setPen(Qt::NoPen);
            painter.setBrush(colour);
            painter.drawEllipse(ring.Center, ring.Diameter / 2, ring.Diameter / 2);
        } else {
            QPen pen(colour);
            pen.setWidthF(ring.Width);
            painter.setPen(pen);
            painter.setBrush(Qt::NoBrush);
            // Diameter is the inside of the ring, while the pen is centred on the ellipse it
            // draws. With diameter 10 and width 2 the radius is 6, and the ink runs from 5 to 7.
            const double radius = (ring.Diameter + ring.Width) / 2;
            painter.drawEllipse(ring.Center, radius, radius);
        }
    }
    painter.setBrush(Qt::NoBrush);
    if (item.ShowText && !item.Text.isEmpty()) {
        painter.setFont(Preparedreport::ToQFont(item.Font, logicalDpi));
        painter.setPen(ink);
        const double h = Preparedreport::TextHeight(item.Text, item.Font, r.width(), false);
        painter.drawText(QRectF(0, r.height() - h, r.width(), h), Qt::AlignHCenter | Qt::AlignBottom, item.Text);
    }
    painter.restore();
    PaintFrame(painter, item);
}

// Draws in the largest square that fits, centred in the item: 20 by 30 gives a box of 20 by 20.
// The item's rotation isn't used here.
void PaintCheckBox(QPainter& painter, const TPreparedItem& item)
{
    PaintFill(painter, item);
    const QRectF& r = item.Rect;
    const double side = std::min(r.width(), r.height());
    const QRectF box(r.center().x() - side / 2, r.center().y() - side / 2, side, side);
    // Leaves a fifth of the side free all round, so a box of 20 has a mark of 12. The styles with
    // "Line" in their name use the full box instead.
    const QRectF mark = box.adjusted(side * 0.2, side * 0.2, -side * 0.2, -side * 0.2);
    QPen pen(item.CheckColor.isValid() ? item.CheckColor : QColor(Qt::black));
    // The stroke grows with the box, 2 units for a side of 20, but never gets thinner than 1 unit.
    pen.setWidthF(std::max(1.0, side / 10));
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    painter.setPen(pen);
    const auto cross = [&](const QRectF& area) {
        painter.drawLine(area.topLeft(), area.bottomRight());
        painter.drawLine(area.bottomLeft(), area.topRight());
    };
    if (item.Checked) {
        switch (item.CheckStyle) {
        case TCheckStyle::csCross:
            cross(mark);
            break;
        case TCheckStyle::csLineCross:
            cross(box);
            break;
        case TCheckStyle::csCheck:
            // The tick goes from the middle of the left edge down to the bottom at 40% of the
            // width, then up to the top right corner.
            painter.drawPolyline(QPolygonF({QPointF(mark.left(), mark.center().y()),
                                            QPointF(mark.left() + mark.width() * 0.4, mark.bottom()),
                                            mark.topRight()}));
            break;
        case TCheckStyle::csPlus:
            painter.drawLine(QPointF(mark.center().x(), mark.top()), QPointF(mark.center().x(), mark.bottom()));
            painter.drawLine(QPointF(mark.left(), mark.center().y()), QPointF(mark.right(), mark.center().y()));
            break;
        }
    } else {
        switch (item.UncheckStyle) {
        case TUncheckStyle::usEmpty:
            break;
        case TUncheckStyle::usCross:
            cross(mark);
            break;
        case TUncheckStyle::usLineCross:
            cross(box);
            break;
        case TUncheckStyle::usMinus:
            painter.drawLine(QPointF(mark.left(), mark.center().y()), QPointF(mark.right(), mark.center().y()));
            break;
        }
    }
    PaintFrame(painter, item);
}

// Pen and brush do the work of PaintFrame and PaintFill here, so the outline follows the shape.
// With no frame width and no fill nothing shows; the diagonals consist of the pen line only.
void PaintShape(QPainter& painter, const TPreparedItem& item)
{
    painter.setPen(item.FrameWidth > 0 ? FramePen(item.FrameColor, item.FrameWidth) : QPen(Qt::NoPen));
    painter.setBrush(item.FillColor.isValid() ? QBrush(item.FillColor) : QBrush(Qt::NoBrush));
    const QRectF& r = item.Rect;
    switch (item.Shape) {
    case TShapeKind::skRectangle:
        painter.drawRect(r);
        break;
    case TShapeKind::skRoundRectangle: {
        // A quarter of the shorter side: a shape of 40 by 20 gets corners with a radius of 5.
        const double radius = std::min(r.width(), r.height()) / 4;
        painter.drawRoundedRect(r, radius, radius);
        break;
    }
    case TShapeKind::skEllipse:
        painter.drawEllipse(r);
        break;
    case TShapeKind::skTriangle:
        painter.drawPolygon(QPolygonF({QPointF(r.center().x(), r.top()), r.bottomRight(), r.bottomLeft()}));
        break;
    case TShapeKind::skDiamond:
        painter.drawPolygon(QPolygonF({QPointF(r.center().x(), r.top()), QPointF(r.right(), r.center().y()),
                                       QPointF(r.center().x(), r.bottom()), QPointF(r.left(), r.center().y())}));
        break;
    case TShapeKind::skDiagonal1:
        painter.drawLine(r.bottomLeft(), r.topRight());
        break;
    case TShapeKind::skDiagonal2:
        painter.drawLine(r.topLeft(), r.bottomRight());
        break;
    }
    // Items share one painter without a save around each, so the fill must not stay set for the
    // next one.
    painter.setBrush(Qt::NoBrush);
}

// An item without a picture returns before BeginRotation, so no save is left open.
void PaintImage(QPainter& painter, const TPreparedItem& item)
{
    if (item.Image.isNull())
        return;
    const QRectF r = BeginRotation(painter, item);
    QRectF target;
    if (item.Stretched) {
        target = r;
        if (item.KeepAspectRatio) {
            // Fits the whole picture in the box: 200 by 100 pixels in a box of 100 by 100 becomes
            // 100 by 50, at the top left unless Center moves it.
            QSizeF size = QSizeF(item.Image.size()).scaled(r.size(), Qt::KeepAspectRatio);
            target = QRectF(r.topLeft(), size);
        }
    } else {
        // Pixels of the picture are layout units.
        target = QRectF(r.topLeft(), QSizeF(item.Image.size()));
    }
    if (item.Center)
        target.moveCenter(r.center());
    // A picture at its own size can be larger than the box, so the rest is cut off. Intersecting
    // keeps a clip that the caller had set; the restore takes this one away.
    painter.setClipRect(r, Qt::IntersectClip);
    painter.drawImage(target, item.Image);
    painter.restore();
}

// `scale` turns layout units into device pixels, while `logicalDpi` serves only to correct the
// font sizes. Items are painted from first to last, later ones over earlier ones. The save and
// restore give the caller its painter back as it was.
void PaintOnDevice(QPainter& painter, const TPreparedPage& page, double scale, double logicalDpi)
{
    painter.save();
    painter.scale(scale, scale);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    for (const TPreparedItem& item : page.Items) {
        switch (item.Kind) {
        case TPreparedItemKind::ikText:
            PaintText(painter, item, logicalDpi);
            break;
        case TPreparedItemKind::ikLine:
            if (item.FrameWidth > 0) {
                painter.setPen(FramePen(item.FrameColor, item.FrameWidth));
                painter.drawLine(item.P1, item.P2);
            }
            break;
        case TPreparedItemKind::ikShape:
            PaintShape(painter, item);
            break;
        case TPreparedItemKind::ikImage:
            PaintImage(painter, item);
            break;
        case TPreparedItemKind::ikRichText:
            PaintRichText(painter, item);
            break;
        case TPreparedItemKind::ikBarcode:
            PaintBarcode(painter, item, logicalDpi);
            break;
        case TPreparedItemKind::ikCheckBox:
            PaintCheckBox(painter, item);
            break;
        }
    }
    painter.restore();
}

// QPageSize gets the portrait size and the orientation turns it: 297 by 210 mm becomes 210 by 297
// with Landscape. The margins are 0 because the items are placed from the corner of the paper.
QPageLayout LayoutOf(const TPreparedPage& page)
{
    const QSizeF size = page.PaperSize;
    const bool wide = size.width() > size.height();
    const QSizeF portrait = wide ? size.transposed() : size;
    return QPageLayout(QPageSize(portrait, QPageSize::Millimeter), wide ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

enum class TFontKind
{
    fkSans,
    fkSerif,
    fkMono
};

struct TFontSubstitute
{
    const char* Name;
    TFontKind Kind;
    // The family with the same character widths; null: none.
    const char* SameMetrics;
};

// Families that layouts name, with their kind; any other name counts as sans.
constexpr TFontSubstitute FontSubstitutes[] = {
    {"Arial", TFontKind::fkSans, "Liberation Sans"},
    {"Helvetica", TFontKind::fkSans, "Liberation Sans"},
    {"Times New Roman", TFontKind::fkSerif, "Liberation Serif"},
    {"Times", TFontKind::fkSerif, "Liberation Serif"},
    {"Courier New", TFontKind::fkMono, "Liberation Mono"},
    {"Courier", TFontKind::fkMono, "Liberation Mono"},
    {"Book Antiqua", TFontKind::fkSerif, nullptr},
    {"Bookman Old Style", TFontKind::fkSerif, nullptr},
    {"Cambria", TFontKind::fkSerif, nullptr},
    {"Century Schoolbook", TFontKind::fkSerif, nullptr},
    {"Garamond", TFontKind::fkSerif, nullptr},
    {"Georgia", TFontKind::fkSerif, nullptr},
    {"MS Serif", TFontKind::fkSerif, nullptr},
    {"Palatino Linotype", TFontKind::fkSerif, nullptr},
    {"Consolas", TFontKind::fkMono, nullptr},
    {"Fixedsys", TFontKind::fkMono, nullptr},
    {"Lucida Console", TFontKind::fkMono, nullptr},
    {"Lucida Sans Typewriter", TFontKind::fkMono, nullptr},
    {"Terminal", TFontKind::fkMono, nullptr},
};

// An installed family is used as it is. Otherwise comes the family with the same widths, which
// keeps line breaks in place, and then a DejaVu of the same kind: Georgia, when absent, becomes
// DejaVu Serif. If that is absent too, the name goes back unchanged and Qt picks a font.
QString ChooseFontFamily(const QString& name)
{
    if (!name.isEmpty() && QFontDatabase::hasFamily(name))
        return name;
    TFontKind kind = TFontKind::fkSans;
    for (const TFontSubstitute& s : FontSubstitutes) {
        if (name.compare(QLatin1String(s.Name), Qt::CaseInsensitive) != 0)
            continue;
        kind = s.Kind;
        if (s.SameMetrics && QFontDatabase::hasFamily(QLatin1String(s.SameMetrics)))
            return QLatin1String(s.SameMetrics);
        break;
    }
    const QString dejaVu = kind == TFontKind::fkSerif  ? QStringLiteral("DejaVu Serif")
                           : kind == TFontKind::fkMono ? QStringLiteral("DejaVu Sans Mono")
                                                       : QStringLiteral("DejaVu Sans");
    return QFontDatabase::hasFamily(dejaVu) ? dejaVu : name;
}

} // namespace

namespace Preparedreport {

QString ReportFontFamily(const QString& name)
{
    // A report asks for the same few names thousands of times.
    static QHash<QString, QString> chosen;
    // A choice stays for the life of the program, so a font installed later isn't picked up for a
    // name that was asked before.
    auto it = chosen.constFind(name);
    if (it == chosen.constEnd())
        it = chosen.insert(name, ChooseFontFamily(name));
    return *it;
}

QFont ToQFont(const TReportFont& font, double logicalDpi)
{
    QFont f(ReportFontFamily(font.Name));
    // Qt multiplies points by the device's dpi / 72, so the size is divided by that dpi first. At
    // 600 dpi, 12 points become 1.92, which Qt paints as 16 units; the scale of 6.25 then makes
    // 100 pixels, or 12 points on paper. Sizes below 1 count as 1, and an unknown dpi counts as
    // 96.
    f.setPointSizeF(std::max(1.0, font.PointSize) * 96.0 / (logicalDpi > 0 ? logicalDpi : 96.0));
    f.setBold(font.Bold);
    f.setItalic(font.Italic);
    f.setUnderline(font.Underline);
    f.setStrikeOut(font.StrikeOut);
    return f;
}

double TextHeight(const QString& text, const TReportFont& font, double width, bool wordWrap)
{
    // Fonts are looked up once per kind: a long list measures thousands of
    // texts in a handful of fonts.
    static QHash<QString, QFontMetricsF> cache;
    // The key must hold each font property that ToQFont uses, or two fonts would share one
    // measure. The colour is left out because it doesn't change the size.
    const QString key = QStringLiteral("%1|%2|%3%4%5%6")
                            .arg(font.Name)
                            .arg(font.PointSize)
                            .arg(font.Bold)
                            .arg(font.Italic)
                            .arg(font.Underline)
                            .arg(font.StrikeOut);
    auto it = cache.find(key);
    // QFontMetricsF has no default constructor, so the table is filled with find and insert rather
    // than with the index operator.
    if (it == cache.end())
        it = cache.insert(key, QFontMetricsF(ToQFont(font, 96.0), &ReferenceDevice()));
    // An empty text still takes the height of one line.
    if (text.isEmpty())
        return it->height();
    const int flags = wordWrap ? Qt::TextWordWrap : 0;
    // The height of 1e6 leaves the text free to grow downwards, and the width is at least 1. Line
    // breaks in the text count even without word wrap.
    return it->boundingRect(QRectF(0, 0, std::max(1.0, width), 1e6), flags, text).height();
}

QRectF UnrotatedRect(const QRectF& rect, int rotation)
{
    if (rotation != 90 && rotation != 270)
        return rect;
    // Swaps width and height around the same centre: a box of 20 by 100 at 90 degrees is laid out
    // as 100 by 20, and the rotation brings it back to its place.
    QRectF turned(QPointF(), rect.size().transposed());
    turned.moveCenter(rect.center());
    return turned;
}

// The caller chooses the scale, and the painter's device gives the dpi for the fonts. A painter
// without a device counts as 96 dpi.
void PaintPage(QPainter& painter, const TPreparedPage& page, double scale)
{
    PaintOnDevice(painter, page, scale, painter.device() ? painter.device()->logicalDpiY() : 96.0);
}

// An index outside the pages gives a null image. The zoom is kept between 0.05 and 8, which bounds
// the size of the image.
QImage RenderPage(const TPreparedReport& report, int pageIndex, double zoom)
{
    if (pageIndex < 0 || pageIndex >= report.PageCount())
        return {};
    const TPreparedPage& page = report.Pages.at(pageIndex);
    const QSizeF units = page.SizeInUnits();
    zoom = std::clamp(zoom, 0.05, 8.0);
    // Rounded up, so that a part of a pixel at the right or bottom edge isn't lost.
    QImage image(QSize(int(std::ceil(units.width() * zoom)), int(std::ceil(units.height() * zoom))),
                 QImage::Format_ARGB32_Premultiplied);
    // Must be set before the painter starts. Zoom 2 gives 7559 dots per metre, or 192 dpi; ToQFont
    // divides by it, so text grows by the zoom once and not twice.
    const int dotsPerMeter = int(std::lround(96.0 * zoom / 0.0254));
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    // A new QImage has undefined contents, so the paper has to be painted first.
    image.fill(Qt::white);
    QPainter painter(&image);
    PaintOnDevice(painter, page, zoom, image.logicalDpiY());
    return image;
}

// Takes the paper of the last page, so the notice fits in with the rest; without pages the
// defaults of TPreparedPage apply. The text gets a margin of 20 mm on each side and at least 10
// units of room on small paper.
TPreparedPage IncompleteNotice(const TPreparedReport& report)
{
    TPreparedPage page;
    if (!report.Pages.isEmpty()) {
        page.PaperSize = report.Pages.last().PaperSize;
        page.Landscape = report.Pages.last().Landscape;
    }
    const QSizeF size = page.SizeInUnits();
    const double margin = TReportLayout::MMToUnits(20);
    TPreparedItem item;
    item.Rect = QRectF(margin, margin, std::max(10.0, size.width() - 2 * margin), std::max(10.0, size.height() - 2 * margin));
    item.Text = report.Incomplete;
    item.Font.PointSize = 14;
    item.Font.Bold = true;
    page.Items.append(item);
    return page;
}

void ExportToPDF(const TPreparedReport& report, const QString& fileName)
{
    // Tested before the writer exists, so a report without pages doesn't touch the file.
    if (report.Pages.isEmpty())
        Qumoutils::RaiseClientError(QStringLiteral("Het rapport heeft geen pagina's om te bewaren."));
    QPdfWriter writer(fileName);
    writer.setResolution(600);
    writer.setTitle(report.Title);
    writer.setCreator(QStringLiteral("QUMO Administratie"));
    writer.setPageLayout(LayoutOf(report.Pages.first()));
    QPainter painter;
    // The painter is begun separately, so that a file that can't be opened is noticed here, before
    // the first page is painted.
    if (!painter.begin(&writer))
        Qumoutils::RaiseClientError(QStringLiteral("Het PDF-bestand '%s' kan niet geschreven worden."), {fileName});
    const double dpi = writer.resolution();
    for (int i = 0; i < report.PageCount(); ++i) {
        if (i > 0) {
            // A new layout holds from the next page on, so it must be set before newPage; this
            // lets portrait and landscape pages alternate in one file.
            writer.setPageLayout(LayoutOf(report.Pages.at(i)));
            writer.newPage();
        }
        PaintOnDevice(painter, report.Pages.at(i), dpi / 96.0, writer.logicalDpiY());
    }
    if (!report.Incomplete.isEmpty()) {
        const TPreparedPage notice = IncompleteNotice(report);
        writer.setPageLayout(LayoutOf(notice));
        writer.newPage();
        PaintOnDevice(painter, notice, dpi / 96.0, writer.logicalDpiY());
    }
    // Ending the painter completes the PDF, so the file can be looked for only after that.
    if (!painter.end() || !QFileInfo::exists(fileName))
        Qumoutils::RaiseClientError(QStringLiteral("Het PDF-bestand '%s' kan niet geschreven worden."), {fileName});
}

// The same walk through the pages as ExportToPDF, for a device that the caller has set up. The
// caller also gives the resolution (600 dpi makes a scale of 6.25) and the text of the error
// raised when painting can't begin. A report without pages does nothing here, where ExportToPDF
// raises an error.
void PaintPages(const TPreparedReport& report, QPagedPaintDevice& device, double resolution,
                const QString& failure)
{
    if (report.Pages.isEmpty())
        return;
    device.setPageLayout(LayoutOf(report.Pages.first()));
    QPainter painter;
    if (!painter.begin(&device))
        Qumoutils::RaiseClientError(failure);
    for (int i = 0; i < report.PageCount(); ++i) {
        if (i > 0) {
            device.setPageLayout(LayoutOf(report.Pages.at(i)));
            device.newPage();
        }
        PaintOnDevice(painter, report.Pages.at(i), resolution / 96.0, painter.device()->logicalDpiY());
    }
    if (!report.Incomplete.isEmpty()) {
        const TPreparedPage notice = IncompleteNotice(report);
        device.setPageLayout(LayoutOf(notice));
        device.newPage();
        PaintOnDevice(painter, notice, resolution / 96.0, painter.device()->logicalDpiY());
    }
    painter.end();
}

} // namespace Preparedreport
