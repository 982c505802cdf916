#pragma once
// A prepared report: the pages the engine laid out, each a list of items
// with their final positions and texts, ready to paint on any device (PDF,
// printer, the preview, an image).
//
//     TPreparedReport report = engine.Prepare();
//     Preparedreport::ExportToPDF(report, "/tmp/lijst.pdf");   // text stays text
//     QImage page = Preparedreport::RenderPage(report, 0, 1.0); // 96 dpi
//
// Coordinates are layout units (96 per inch) from the paper's top-left
// corner; painting scales them to the device.

#include "qumodata_export.h"
#include "report/Reportbarcode.h"
#include "report/Reportlayout.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

class QFont;
class QPainter;
class QPagedPaintDevice;

enum class TPreparedItemKind
{
    ikText,
    ikLine,
    ikShape,
    ikImage,
    ikRichText, // Text holds the document as HTML (Reportrichtext.h)
    ikBarcode,  // Bars in the item's own units, Text the line under them
    ikCheckBox
};

struct QUMODATA_EXPORT TPreparedItem
{
    TPreparedItemKind Kind = TPreparedItemKind::ikText;
    QRectF Rect;
    // Text
    QString Text;
    TReportFont Font;
    Qt::Alignment Alignment = Qt::AlignLeft | Qt::AlignTop;
    bool WordWrap = true;
    double GapX = 0;
    double GapY = 0;
    // Frame and fill of a text or shape; the pen of a line.
    int FrameSides = 0;
    double FrameWidth = 1;
    QColor FrameColor = Qt::black;
    QColor FillColor;
    // Line: from P1 to P2.
    QPointF P1;
    QPointF P2;
    TShapeKind Shape = TShapeKind::skRectangle;
    // Image
    QImage Image;
    bool Stretched = true;
    bool KeepAspectRatio = true;
    bool Center = false;
    // Counter-clockwise about the item's centre: 0, 90, 180 or 270. The
    // content is laid out in the rectangle turned back (width and height
    // swapped for 90 and 270).
    int Rotation = 0;
    // Barcode: the shapes relative to the unrotated rectangle's top-left
    // corner, and whether the text line is shown (Text, below the bars).
    TVectorShapes Bars;
    bool ShowText = false;
    // Check box
    bool Checked = false;
    TCheckStyle CheckStyle = TCheckStyle::csCross;
    TUncheckStyle UncheckStyle = TUncheckStyle::usEmpty;
    QColor CheckColor = Qt::black;
};

struct QUMODATA_EXPORT TPreparedPage
{
    // Millimetres, as printed (landscape pages are wider than high).
    QSizeF PaperSize = QSizeF(210, 297);
    bool Landscape = false;
    QList<TPreparedItem> Items;

    // In layout units.
    QSizeF SizeInUnits() const;
};

class QUMODATA_EXPORT TPreparedReport
{
public:
    QString Title;
    QList<TPreparedPage> Pages;
    // Empty when the report is whole; else why it stopped after its last
    // page (Dutch, for the user: the preview shows it, a PDF ends with it).
    QString Incomplete;

    int PageCount() const { return static_cast<int>(Pages.size()); }
    // Every text of the page in the order it was placed (for tests and search).
    QStringList PageTexts(int pageIndex) const;
};

namespace Preparedreport {

// The installed family that text of a layout's font `name` prints in. A
// family installed here is used as named. Any other is replaced by a fixed
// choice instead of what this machine's font configuration would pick: the
// metric-compatible Liberation family for Arial/Helvetica, Times (New Roman)
// and Courier (New), else the DejaVu family of the same kind (sans, serif or
// monospace; unknown names are sans). So a report measures and breaks lines
// the same on every machine set up with those fonts. Answers `name` when not
// even DejaVu is installed. Needs a QGuiApplication.
QUMODATA_EXPORT QString ReportFontFamily(const QString& name);

// The font for a device of `logicalDpi` dots per inch whose painter draws in
// layout units (scaled by logicalDpi / 96): the point size is adjusted so
// that text has the same size on every device. Its family is
// ReportFontFamily(font.Name).
QUMODATA_EXPORT QFont ToQFont(const TReportFont& font, double logicalDpi);

// The height a text needs in a box of that width (layout units), as
// PaintPage lays it out.
QUMODATA_EXPORT double TextHeight(const QString& text, const TReportFont& font, double width, bool wordWrap);

// The rectangle an item's content is laid out in before it is turned by
// `rotation`: rect itself, or for 90 and 270 degrees its size transposed
// about the same centre.
QUMODATA_EXPORT QRectF UnrotatedRect(const QRectF& rect, int rotation);

// Paints one page with the painter; (0,0) of the painter is the paper's
// top-left corner and `scale` device pixels make one layout unit.
QUMODATA_EXPORT void PaintPage(QPainter& painter, const TPreparedPage& page, double scale);

// The page as an image; zoom 1 is 96 dots per inch.
QUMODATA_EXPORT QImage RenderPage(const TPreparedReport& report, int pageIndex, double zoom);

// A page of the paper of the report's last page that says why the report is
// incomplete (TPreparedReport::Incomplete).
QUMODATA_EXPORT TPreparedPage IncompleteNotice(const TPreparedReport& report);

// Writes a PDF (texts as text, so it can be searched and copied); a report
// that stopped early ends with its IncompleteNotice page. Raises
// EClientError when the file cannot be written or there are no pages.
QUMODATA_EXPORT void ExportToPDF(const TPreparedReport& report, const QString& fileName);

// Paints every page on a paged device that is set up already (a printer
// with its name and copies, a PDF writer), each page in its own paper
// layout, and the IncompleteNotice page of a report that stopped early;
// `resolution` is the device's dots per inch. Raises EClientError with
// `failure` when the device cannot be started.
QUMODATA_EXPORT void PaintPages(const TPreparedReport& report, QPagedPaintDevice& device, double resolution,
                                const QString& failure);

} // namespace Preparedreport
