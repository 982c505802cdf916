/*
 * Draws a report page as an editable picture and turns mouse, keyboard and drop input into changes
 * of the report's nodes. PaperRect, BandRect and ObjectRect convert report units to pixels, and
 * painting and hit testing share them, so a click lands on what is drawn. Edits go the other way:
 * pixel distances are divided by FZoom and mostly snapped to the grid. Begin and End enclose an
 * edit and inform the owner through callbacks. TDesignDataTree supplies expressions to drag, and a
 * dropped one becomes a memo.
 */
#include "reportdesigner/Designcanvas.h"

#include "reportdesigner/Designprops.h"
#include "report/Preparedreport.h"
#include "report/Reportdocument.h"
#include "db/Db.h"
#include "script/Scriptlibs.h"
#include "rtl/Literal.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMap>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

constexpr double cMargin = 24;    // pixels around the paper
constexpr double cHandle = 5;     // half the size of a resize handle
constexpr double cCaption = 15;   // height of a band's caption strip

// Kinds that belong together share a tint. PaintBand uses it for the band and, darkened, for the
// caption strip.
QColor BandTint(TReportBandType type)
{
    switch (type) {
    case TReportBandType::btMasterData:
    case TReportBandType::btDetailData:
    case TReportBandType::btSubDetailData:
        return QColor(0xE8, 0xF0, 0xFF);
    case TReportBandType::btGroupHeader:
    case TReportBandType::btGroupFooter:
        return QColor(0xE8, 0xFF, 0xE8);
    case TReportBandType::btPageHeader:
    case TReportBandType::btPageFooter:
    case TReportBandType::btReportTitle:
    case TReportBandType::btReportSummary:
        return QColor(0xFF, 0xF4, 0xE0);
    default:
        return QColor(0xF2, 0xF2, 0xF2);
    }
}

} // namespace

TDesignCanvas::TDesignCanvas(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(S("DesignCanvas"));
    // Lets the canvas take the keyboard focus by click or Tab, which keyPressEvent needs for the
    // arrow keys.
    setFocusPolicy(Qt::StrongFocus);
    setAcceptDrops(true);
    // Without tracking, Qt sends move events only while a button is down, and the cursor could not
    // change over handles, objects and band edges.
    setMouseTracking(true);
    // Fills the widget with the palette's window colour before paintEvent, which paints no
    // background of its own; with no page this colour is all that shows.
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(0x90, 0x98, 0xA0));
    setPalette(p);
}

TDesignCanvas::~TDesignCanvas() = default;

void TDesignCanvas::SetDocument(TReportDocument* document)
{
    FDocument = document;
    // A null document or one without pages leaves FPage null, on which painting and hit testing
    // return at once. The selection points at nodes of the previous document, so it is emptied
    // too, here without a call of OnSelectionChanged.
    FPage = document && !document->Pages().isEmpty() ? document->Pages().front() : nullptr;
    FSelected.clear();
    FSelectedBand = nullptr;
    Reload();
}

void TDesignCanvas::SetPage(TReportXmlNode* page)
{
    if (page == FPage)
        return;
    // Set before ClearSelection, so the OnSelectionChanged handler already finds the new page.
    FPage = page;
    ClearSelection();
    Reload();
}

// Objects and a band are never selected together: this clears the band, and SelectBand clears the
// objects. The callback comes at each call, also when the selection stays the same.
void TDesignCanvas::SelectObjects(const QList<TReportXmlNode*>& objects)
{
    FSelected = objects;
    FSelectedBand = nullptr;
    update();
    if (OnSelectionChanged)
        OnSelectionChanged();
}

void TDesignCanvas::SelectBand(TReportXmlNode* band)
{
    FSelected.clear();
    FSelectedBand = band;
    update();
    if (OnSelectionChanged)
        OnSelectionChanged();
}

void TDesignCanvas::ClearSelection()
{
    SelectObjects({});
}

// Picks the band for a new object: the selected band, else the band that holds the first selected
// object, else the page's first band. An object that lies directly on the page has no band as
// parent and falls through to that last choice. Null when the page has no bands.
TReportXmlNode* TDesignCanvas::TargetBand() const
{
    if (FSelectedBand)
        return FSelectedBand;
    if (!FSelected.isEmpty() && TReportDocument::IsBand(FSelected.front()->Parent()))
        return FSelected.front()->Parent();
    const QList<TReportXmlNode*> bands = FDocument ? FDocument->Bands(FPage) : QList<TReportXmlNode*>();
    return bands.isEmpty() ? nullptr : bands.front();
}

void TDesignCanvas::SetGridSize(double units)
{
    // Snap divides by FGrid, so zero must not get in; a request for 0 gives a grid of 1.
    FGrid = std::max(1.0, units);
    update();
}

void TDesignCanvas::SetZoom(double zoom)
{
    // Limits the zoom to 0.25 to 4, so a request for 10 gives 4. The lower bound also keeps the
    // divisions by FZoom valid. The paper's size in pixels depends on the zoom, hence UpdateSize.
    FZoom = std::clamp(zoom, 0.25, 4.0);
    UpdateSize();
    update();
}

// Arms one insertion: the next left press places the object or, outside the bands, reports that it
// cannot; both disarm it, and so does Escape.
void TDesignCanvas::StartInsert(TReportObjectType type)
{
    FInsertType = type;
    setCursor(Qt::CrossCursor);
}

QPointF TDesignCanvas::Origin() const
{
    return {cMargin, cMargin};
}

// Rounds to the nearest grid line in report units, not pixels. With a grid of 5, 12.4 becomes 10
// and 12.6 becomes 15. With FSnap off the value passes unchanged.
double TDesignCanvas::Snap(double value) const
{
    return FSnap ? std::round(value / FGrid) * FGrid : value;
}

// The paper in pixels, empty when there is no page. Only the height can outgrow the real paper:
// with margins of 40, a band at 1100 that is 100 high needs 1280, which wins over a paper height
// of 1120.
QRectF TDesignCanvas::PaperRect() const
{
    if (!FPage)
        return {};
    const Designprops::TPageGeometry g = Designprops::PageGeometry(*FPage);
    double height = g.PaperHeight;
    // Bands below the paper's foot stay reachable.
    for (const TReportXmlNode* band : FDocument->Bands(FPage))
        height = std::max(height, g.TopMargin + band->Number(S("Top")) + band->Number(S("Height")) + g.BottomMargin);
    return {Origin(), QSizeF(g.PaperWidth * FZoom, height * FZoom)};
}

// Band positions count from the corner of the printable area, and the width is that of the
// printable area, whatever the band itself says. At zoom 2 with a left margin of 40, a band at
// Left 0 starts at pixel 24 + 80 = 104. Needs a page.
QRectF TDesignCanvas::BandRect(const TReportXmlNode* band) const
{
    const Designprops::TPageGeometry g = Designprops::PageGeometry(*FPage);
    const QPointF o = Origin();
    return {o.x() + (g.LeftMargin + band->Number(S("Left"))) * FZoom,
            o.y() + (g.TopMargin + band->Number(S("Top"))) * FZoom, g.PrintableWidth * FZoom,
            band->Number(S("Height")) * FZoom};
}

// An object's position counts from its parent: the band's corner, or the printable area's corner
// for an object on the page itself. Objects therefore follow when their band moves, and a change
// of parent needs a new Top, as in RehomeObjects.
QRectF TDesignCanvas::ObjectRect(const TReportXmlNode* object) const
{
    const TReportXmlNode* parent = object->Parent();
    QPointF base;
    if (TReportDocument::IsBand(parent)) {
        base = BandRect(parent).topLeft();
    } else {
        const Designprops::TPageGeometry g = Designprops::PageGeometry(*FPage);
        base = Origin() + QPointF(g.LeftMargin, g.TopMargin) * FZoom;
    }
    // Normalized, so top-left and bottom-right keep their meaning when a width or height is
    // negative.
    return QRectF(base + QPointF(object->Number(S("Left")), object->Number(S("Top"))) * FZoom,
                  QSizeF(object->Number(S("Width")), object->Number(S("Height"))) * FZoom)
        .normalized();
}

TReportXmlNode* TDesignCanvas::BandAt(const QPointF& pos) const
{
    if (!FDocument || !FPage)
        return nullptr;
    const QList<TReportXmlNode*> bands = FDocument->Bands(FPage);
    // The caption strip above a band counts as part of it. Where bands touch, the strip of the
    // lower one covers the last 15 pixels of the upper one; walking from the last band back gives
    // the band whose strip was painted on top there.
    for (qsizetype i = bands.size() - 1; i >= 0; --i) {
        QRectF r = BandRect(bands[i]);
        r.setTop(r.top() - cCaption);
        if (r.contains(pos))
            return bands[i];
    }
    return nullptr;
}

TReportXmlNode* TDesignCanvas::ObjectAt(const QPointF& pos) const
{
    if (!FDocument || !FPage)
        return nullptr;
    // The topmost first: page objects in front, then the bands' objects from
    // the last drawn.
    QList<TReportXmlNode*> candidates = FDocument->Objects(FPage);
    const QList<TReportXmlNode*> bands = FDocument->Bands(FPage);
    for (qsizetype b = bands.size() - 1; b >= 0; --b)
        candidates += FDocument->Objects(bands[b]);
    for (TReportXmlNode* object : candidates) {
        // Lines are thin: a few pixels around them count.
        const QRectF r = ObjectRect(object).adjusted(-3, -3, 3, 3);
        if (r.contains(pos))
            return object;
    }
    return nullptr;
}

// The order is a contract: clockwise from the top-left corner. HandleAt returns the index plus
// one, and the cursor table and the edge rules in mouseMoveEvent depend on those numbers, for
// example 1 for top-left and 5 for bottom-right.
QList<QRectF> TDesignCanvas::HandleRects(const QRectF& r) const
{
    const QPointF points[] = {r.topLeft(),
                              QPointF(r.center().x(), r.top()),
                              r.topRight(),
                              QPointF(r.right(), r.center().y()),
                              r.bottomRight(),
                              QPointF(r.center().x(), r.bottom()),
                              r.bottomLeft(),
                              QPointF(r.left(), r.center().y())};
    QList<QRectF> rects;
    for (const QPointF& p : points)
        rects.append(QRectF(p.x() - cHandle, p.y() - cHandle, 2 * cHandle, 2 * cHandle));
    return rects;
}

// Gives 1 to 8, or 0 for no handle. Handles exist only for a single selected object, as in
// paintEvent. On a tiny object they overlap, and the lowest number wins.
int TDesignCanvas::HandleAt(const QPointF& pos) const
{
    if (FSelected.size() != 1)
        return 0;
    const QList<QRectF> rects = HandleRects(ObjectRect(FSelected.front()));
    for (int i = 0; i < rects.size(); ++i)
        if (rects[i].contains(pos))
            return i + 1;
    return 0;
}

void TDesignCanvas::Reload()
{
    if (FDocument) {
        // Nodes that went (undo, a deleted band) drop out of the selection.
        const QList<TReportXmlNode*> pages = FDocument->Pages();
        // A page that is no longer in the document gives way to the first page, or to none when
        // the document has no pages.
        if (!pages.contains(FPage))
            FPage = pages.isEmpty() ? nullptr : pages.front();
    }
    UpdateSize();
    update();
}

void TDesignCanvas::UpdateSize()
{
    const QRectF paper = PaperRect();
    setMinimumSize(int(paper.right() + cMargin), int(paper.bottom() + cMargin));
    // Only grows the widget: one that is already larger than the paper needs keeps its size, for
    // instance after zooming out.
    resize(std::max(width(), minimumWidth()), std::max(height(), minimumHeight()));
}

QSize TDesignCanvas::sizeHint() const
{
    const QRectF paper = PaperRect();
    return {int(paper.right() + cMargin), int(paper.bottom() + cMargin)};
}

// --------------------------------------------------------------- painting

void TDesignCanvas::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (!FDocument || !FPage)
        return;
    painter.setRenderHint(QPainter::Antialiasing, false);
    // From here on, what is painted later covers what came before: shadow, paper, grid, bands with
    // their objects, page objects, selection, rubber band.
    const QRectF paper = PaperRect();
    // The shadow is shifted by 4 pixels and painted first, so the paper leaves only its right and
    // lower edge visible.
    painter.fillRect(paper.translated(4, 4), QColor(0x60, 0x60, 0x60));
    painter.fillRect(paper, Qt::white);

    // The printable area and the grid in it.
    const Designprops::TPageGeometry g = Designprops::PageGeometry(*FPage);
    // PaperRect may have stretched the height for low bands, so that height is taken back to
    // units, reduced by the margins and scaled again.
    const QRectF printable(paper.topLeft() + QPointF(g.LeftMargin, g.TopMargin) * FZoom,
                           QSizeF(g.PrintableWidth, paper.height() / FZoom - g.TopMargin - g.BottomMargin) * FZoom);
    // Dots closer than 4 pixels are left out: they would blur into grey, and their number grows
    // fast. A grid of 5 shows at zoom 1 but not at 0.5, where the step is 2.5 pixels.
    if (FGrid * FZoom >= 4) {
        painter.setPen(QColor(0xDD, 0xDD, 0xDD));
        for (double x = 0; x <= printable.width(); x += FGrid * FZoom)
            for (double y = 0; y <= printable.height(); y += FGrid * FZoom)
                painter.drawPoint(printable.topLeft() + QPointF(x, y));
    }
    painter.setPen(QPen(QColor(0xB0, 0xB0, 0xB0), 1, Qt::DashLine));
    painter.drawRect(printable);

    for (TReportXmlNode* band : FDocument->Bands(FPage))
        PaintBand(painter, band);
    for (TReportXmlNode* object : FDocument->Objects(FPage))
        PaintObject(painter, object);

    // The selection.
    painter.setRenderHint(QPainter::Antialiasing, false);
    if (FSelectedBand) {
        painter.setPen(QPen(QColor(0x20, 0x60, 0xD0), 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(BandRect(FSelectedBand));
    }
    for (TReportXmlNode* object : FSelected) {
        const QRectF r = ObjectRect(object);
        painter.setPen(QPen(QColor(0x20, 0x60, 0xD0), 1, Qt::DashLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(r);
        // Handles appear for a single object only, the same condition HandleAt uses for hits.
        if (FSelected.size() == 1) {
            painter.setPen(Qt::black);
            painter.setBrush(QColor(0x20, 0x60, 0xD0));
            for (const QRectF& h : HandleRects(r))
                painter.drawRect(h);
        }
    }
    if (FDrag == TDrag::Rubber) {
        painter.setPen(QPen(QColor(0x20, 0x60, 0xD0), 1, Qt::DotLine));
        painter.setBrush(QColor(0x20, 0x60, 0xD0, 30));
        // Normalized because a drag to the left or upwards gives the rectangle a negative size.
        painter.drawRect(FRubber.normalized());
    }
}

void TDesignCanvas::PaintBand(QPainter& painter, TReportXmlNode* band)
{
    // Preset, so the kind is defined whatever BandTypeOf finds.
    TReportBandType type = TReportBandType::btMasterData;
    TReportDocument::BandTypeOf(band, type);
    const QRectF r = BandRect(band);
    painter.fillRect(r, BandTint(type));
    painter.setPen(QPen(QColor(0x90, 0x90, 0x90), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(r);
    // The caption above the band: its kind, name and dataset.
    QString caption = TReportDocument::BandCaption(type) + S(": ") + band->Attribute(S("Name"));
    // The dataset goes before the condition: a band Master1 on Customers ends in "Master1
    // (Customers)", and a group header without a dataset shows its condition in square brackets.
    const QString dataSet = band->Attribute(S("DataSetName"));
    if (!dataSet.isEmpty())
        caption += S(" (") + dataSet + S(")");
    else if (type == TReportBandType::btGroupHeader && !band->Attribute(S("Condition")).isEmpty())
        caption += S(" [") + band->Attribute(S("Condition")) + S("]");
    // The strip is at most 420 pixels wide and lies above the band's own rectangle, where BandAt
    // also accepts hits.
    const QRectF captionRect(r.left(), r.top() - cCaption, std::min(r.width(), 420.0), cCaption);
    painter.fillRect(captionRect, BandTint(type).darker(115));
    QFont font = this->font();
    font.setPointSizeF(8);
    painter.setFont(font);
    painter.setPen(QColor(0x30, 0x30, 0x30));
    painter.drawText(captionRect.adjusted(4, 0, -4, 0), Qt::AlignVCenter | Qt::AlignLeft, caption);
    // Drawn right after their own band, so the next band paints over objects that hang down into
    // it.
    for (TReportXmlNode* object : FDocument->Objects(band))
        PaintObject(painter, object);
}

void TDesignCanvas::PaintObject(QPainter& painter, TReportXmlNode* object)
{
    TReportObjectType type = TReportObjectType::otMemo;
    TReportDocument::ObjectTypeOf(object, type);
    const QRectF r = ObjectRect(object);
    // The restore at the end undoes the clip, pen, brush, font and antialiasing set below; a clip
    // left behind would cut off whatever is painted next. The cases must leave by break, not
    // return, to reach it.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    const QColor frameColor = Designprops::ColorOf(*object, S("Frame.Color"), Qt::black);
    // At least one pixel, so a frame of width 1 stays visible at zoom 0.25.
    const double frameWidth = std::max(1.0, object->Number(S("Frame.Width"), 1) * FZoom);
    const QColor fill = Designprops::ColorOf(*object, S("Color"), QColor());
    // Color wins over Fill.BackColor. When both are invalid the object gets no fill.
    QColor fillColor = fill.isValid() ? fill : Designprops::ColorOf(*object, S("Fill.BackColor"), QColor());
    switch (type) {
    case TReportObjectType::otLine: {
        painter.setPen(QPen(frameColor, frameWidth));
        // Diagonal goes first. Otherwise a width of exactly zero makes a vertical line, and with
        // any other width the line runs along the top edge and the height plays no part.
        if (object->Flag(S("Diagonal")))
            painter.drawLine(r.topLeft(), r.bottomRight());
        else if (object->Number(S("Width")) == 0)
            painter.drawLine(r.topLeft(), r.bottomLeft());
        else
            painter.drawLine(r.topLeft(), r.topRight());
        break;
    }
    case TReportObjectType::otShape: {
        painter.setPen(QPen(frameColor, frameWidth));
        painter.setBrush(fillColor.isValid() ? QBrush(fillColor) : Qt::NoBrush);
        // An absent or unknown shape name is drawn as a rectangle.
        const QString shape = object->Attribute(S("Shape"), S("skRectangle"));
        if (shape == QLatin1String("skEllipse"))
            painter.drawEllipse(r);
        else if (shape == QLatin1String("skRoundRectangle"))
            painter.drawRoundedRect(r, 8 * FZoom, 8 * FZoom);
        else if (shape == QLatin1String("skTriangle"))
            painter.drawPolygon(QPolygonF({QPointF(r.center().x(), r.top()), r.bottomRight(), r.bottomLeft()}));
        else if (shape == QLatin1String("skDiamond"))
            painter.drawPolygon(QPolygonF({QPointF(r.center().x(), r.top()), QPointF(r.right(), r.center().y()),
                                           QPointF(r.center().x(), r.bottom()), QPointF(r.left(), r.center().y())}));
        else if (shape == QLatin1String("skDiagonal1"))
            painter.drawLine(r.bottomLeft(), r.topRight());
        else if (shape == QLatin1String("skDiagonal2"))
            painter.drawLine(r.topLeft(), r.bottomRight());
        else
            painter.drawRect(r);
        break;
    }
    case TReportObjectType::otCheckBox: {
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(Qt::white);
        painter.drawRect(r);
        if (object->Flag(S("Checked"), true)) {
            painter.setPen(QPen(Designprops::ColorOf(*object, S("CheckColor"), Qt::black), 2 * FZoom));
            // The cross keeps 3 pixels from the box at each zoom, while its pen width does scale.
            painter.drawLine(r.topLeft() + QPointF(3, 3), r.bottomRight() - QPointF(3, 3));
            painter.drawLine(r.topRight() + QPointF(-3, 3), r.bottomLeft() + QPointF(3, -3));
        }
        break;
    }
    default: {
        // Memos and the boxes of the other objects: fill, frame, text.
        if (fillColor.isValid())
            painter.fillRect(r, fillColor);
        // A set of bits, one for each side, so sides are drawn independently of one another.
        const int sides = Designprops::FrameSidesOf(*object);
        painter.setPen(QPen(frameColor, frameWidth));
        if (sides & fsLeft)
            painter.drawLine(r.topLeft(), r.bottomLeft());
        if (sides & fsRight)
            painter.drawLine(r.topRight(), r.bottomRight());
        if (sides & fsTop)
            painter.drawLine(r.topLeft(), r.topRight());
        if (sides & fsBottom)
            painter.drawLine(r.bottomLeft(), r.bottomRight());
        if (sides == 0) {
            // The designer shows where a frameless object lies.
            painter.setPen(QPen(QColor(0xA0, 0xA0, 0xA0), 1, Qt::DotLine));
            painter.drawRect(r);
        }
        QString text;
        Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop;
        switch (type) {
        case TReportObjectType::otMemo:
            text = Designprops::MemoText(*object);
            align = Designprops::AlignmentOf(*object);
            break;
        case TReportObjectType::otPicture:
            text = S("Afbeelding");
            // A bound field goes before a linked file; with neither, only the word itself is
            // shown.
            if (!object->Attribute(S("DataField")).isEmpty())
                text += S("\n") + object->Attribute(S("DataSetName")) + S(".") + object->Attribute(S("DataField"));
            else if (!object->Attribute(S("FileLink")).isEmpty())
                text += S("\n") + object->Attribute(S("FileLink"));
            align = Qt::AlignCenter;
            break;
        case TReportObjectType::otSubReport:
            text = S("Subrapport: ") + object->Attribute(S("Page"));
            painter.fillRect(r, QColor(0xE0, 0xE0, 0xF0));
            align = Qt::AlignCenter;
            break;
        case TReportObjectType::otBarcode: {
            // The expression, when there is one, is shown instead of the fixed text.
            const QString what = object->Attribute(S("Expression")).isEmpty() ? object->Attribute(S("Text"))
                                                                               : object->Attribute(S("Expression"));
            text = S("||| ") + object->Attribute(S("BarType")) + S(" |||\n") + what;
            align = Qt::AlignCenter;
            break;
        }
        case TReportObjectType::otRichText:
            text = Designprops::RtfPlainText(object->Attribute(S("Text")));
            break;
        default:
            break;
        }
        const TReportFont font = Designprops::FontOf(*object);
        QFont qfont(Preparedreport::ReportFontFamily(font.Name));
        // Points become pixels at 96 per inch: 10 points is 13.33, so 13 pixels at zoom 1 and 27
        // at zoom 2. The minimum of 1 is needed because Qt does not accept a pixel size of zero.
        qfont.setPixelSize(std::max(1, int(std::round(font.PointSize * 96.0 / 72.0 * FZoom))));
        qfont.setBold(font.Bold);
        qfont.setItalic(font.Italic);
        qfont.setUnderline(font.Underline);
        qfont.setStrikeOut(font.StrikeOut);
        painter.setFont(qfont);
        // Only memos show their own text colour; the text drawn for other kinds is grey.
        painter.setPen(type == TReportObjectType::otMemo ? font.Color : QColor(0x40, 0x40, 0x40));
        // Cuts long text off at the object's box. Fill and frame are painted already, so the clip
        // does not touch them.
        painter.setClipRect(r.adjusted(-1, -1, 1, 1));
        // The gaps are report units and scale with the zoom; they are taken off at both sides.
        const double gapX = object->Number(S("GapX"), 2) * FZoom;
        const double gapY = object->Number(S("GapY"), 1) * FZoom;
        const bool wrap = object->Flag(S("WordWrap"), true);
        painter.drawText(r.adjusted(gapX, gapY, -gapX, -gapY), int(align) | (wrap ? Qt::TextWordWrap : 0), text);
        break;
    }
    }
    painter.restore();
}

// --------------------------------------------------------------- changes

void TDesignCanvas::Begin()
{
    // Must run before the first change to a node, and an End must follow. A refused action
    // therefore returns before it calls Begin.
    if (OnBeginChange)
        OnBeginChange();
}

void TDesignCanvas::End(const QString& text)
{
    // Reload comes first, so the OnEndChange handler finds page and widget size up to date. An
    // empty text means that the edit changed nothing.
    Reload();
    if (OnEndChange)
        OnEndChange(text);
}

// Shifts by report units without snapping, the whole selection within one Begin and End. Each
// object stops at 0 by itself, so distances can shrink: with Left 2 and 10, a step of -5 gives 0
// and 5.
void TDesignCanvas::MoveSelection(double dx, double dy)
{
    if (FSelected.isEmpty())
        return;
    Begin();
    for (TReportXmlNode* object : FSelected) {
        object->SetNumber(S("Left"), std::max(0.0, object->Number(S("Left")) + dx));
        object->SetNumber(S("Top"), std::max(0.0, object->Number(S("Top")) + dy));
    }
    End(S("Verplaatsen"));
}

void TDesignCanvas::ResizeSelection(double dw, double dh)
{
    if (FSelected.isEmpty())
        return;
    Begin();
    for (TReportXmlNode* object : FSelected) {
        // A size stops at 0: a width of 3 reduced by 5 becomes 0, not negative.
        object->SetNumber(S("Width"), std::max(0.0, object->Number(S("Width")) + dw));
        object->SetNumber(S("Height"), std::max(0.0, object->Number(S("Height")) + dh));
    }
    End(S("Grootte wijzigen"));
}

// Puts a memo in the band under a pixel position and selects it; null, with a message, when no
// band lies there. Its width is the smaller of 45 mm and the room to its right, with that room
// counted as at least 20 units.
TReportXmlNode* TDesignCanvas::AddMemoAt(const QPointF& pos, const QString& text)
{
    TReportXmlNode* band = BandAt(pos);
    if (!band) {
        if (OnMessage)
            OnMessage(S("Zet het veld in een band."));
        return nullptr;
    }
    Begin();
    TReportXmlNode* memo = FDocument->AddObject(band, TReportObjectType::otMemo);
    const QRectF b = BandRect(band);
    // From pixels to units within the band: at zoom 2, a drop at x 224 in a band that starts at 64
    // gives (224 - 64) / 2 = 80.
    memo->SetNumber(S("Left"), std::max(0.0, Snap((pos.x() - b.left()) / FZoom)));
    // Keeps the memo's foot inside the band: with a band of 40 and a memo of 19, a drop at 35 ends
    // at 21. The inner max matters for a memo taller than the band, since std::clamp needs an
    // upper bound that is not below the lower one.
    memo->SetNumber(S("Top"), std::clamp(Snap((pos.y() - b.top()) / FZoom), 0.0,
                                         std::max(0.0, band->Number(S("Height")) - memo->Number(S("Height")))));
    memo->SetAttribute(S("Text"), text);
    // Wide enough for a field's name.
    memo->SetNumber(S("Width"), std::min(TReportLayout::MMToUnits(45), std::max(20.0, b.width() / FZoom - memo->Number(S("Left")))));
    // Set directly and not through SelectObjects, so OnSelectionChanged comes after End, when the
    // edit is complete.
    FSelected = {memo};
    FSelectedBand = nullptr;
    End(S("Veld invoegen"));
    if (OnSelectionChanged)
        OnSelectionChanged();
    return memo;
}

// Gives dragged objects to the band under their centre. Objects on the page itself are skipped,
// and an object whose centre is over no band stays with its old one.
void TDesignCanvas::RehomeObjects(const QList<TReportXmlNode*>& objects)
{
    for (TReportXmlNode* object : objects) {
        TReportXmlNode* from = object->Parent();
        if (!TReportDocument::IsBand(from))
            continue;
        // Measured while the object still has its old parent, because ObjectRect depends on it.
        const QRectF r = ObjectRect(object);
        TReportXmlNode* to = BandAt(r.center());
        if (!to || to == from)
            continue;
        const QRectF target = BandRect(to);
        // Top is converted so the object stays where it was dropped: at zoom 1, a pixel top of 300
        // over a band that starts at 280 becomes 20.
        object->SetNumber(S("Top"), std::max(0.0, Snap((r.top() - target.top()) / FZoom)));
        to->Insert(from->Take(object));
    }
}

// --------------------------------------------------------------- mouse

void TDesignCanvas::mousePressEvent(QMouseEvent* event)
{
    setFocus();
    if (event->button() != Qt::LeftButton || !FDocument || !FPage)
        return;
    const QPointF pos = event->position();
    // FPressPos stays fixed during the drag; mouseMoveEvent measures each distance from it.
    FPressPos = FLastPos = pos;
    FDragChanged = false;

    if (FInsertType) {
        // Copied out before reset empties it. The reset comes before the band test, so a click
        // outside the bands ends insert mode too.
        const TReportObjectType type = *FInsertType;
        FInsertType.reset();
        unsetCursor();
        TReportXmlNode* band = BandAt(pos);
        if (!band) {
            if (OnMessage)
                OnMessage(S("Klik in een band om het object te plaatsen."));
            return;
        }
        Begin();
        TReportXmlNode* object = FDocument->AddObject(band, type);
        const QRectF b = BandRect(band);
        object->SetNumber(S("Left"), std::max(0.0, Snap((pos.x() - b.left()) / FZoom)));
        object->SetNumber(S("Top"), std::max(0.0, Snap((pos.y() - b.top()) / FZoom)));
        FSelected = {object};
        FSelectedBand = nullptr;
        End(S("Object invoegen"));
        if (OnSelectionChanged)
            OnSelectionChanged();
        return;
    }

    // The order decides what a press means: handle, object, band, empty paper. Handles stick out 5
    // pixels around their object, so they must be tried before the objects next to it.
    if (const int handle = HandleAt(pos)) {
        FDrag = TDrag::Resize;
        FHandle = handle;
    } else if (TReportXmlNode* object = ObjectAt(pos)) {
        const bool toggle = event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier);
        if (toggle) {
            QList<TReportXmlNode*> selection = FSelected;
            if (selection.contains(object))
                selection.removeAll(object);
            else
                selection.append(object);
            // Shift or Ctrl only adds or removes the object. The return leaves FDrag at None, so
            // no drag starts and no change is opened.
            SelectObjects(selection);
            return;
        }
        // A press on an object that is already selected keeps the selection, so several objects
        // can be dragged together.
        if (!FSelected.contains(object))
            SelectObjects({object});
        FDrag = TDrag::Move;
    } else if (TReportXmlNode* band = BandAt(pos)) {
        const QRectF r = BandRect(band);
        if (std::abs(pos.y() - r.bottom()) <= 3) {
            // Begin waits for the first real movement in mouseMoveEvent, so a mere click on the
            // edge just selects the band.
            FDrag = TDrag::BandHeight;
            FDragBand = band;
            FStartBandHeight = band->Number(S("Height"));
            SelectBand(band);
            return;
        }
        // An empty spot of a band: selects the band, or starts a frame
        // around objects.
        SelectBand(band);
        // A rubber band changes no nodes, hence no Begin on this path.
        FDrag = TDrag::Rubber;
        FRubber = QRectF(pos, pos);
        return;
    } else {
        ClearSelection();
        FDrag = TDrag::Rubber;
        FRubber = QRectF(pos, pos);
        return;
    }
    // Only Move and Resize get here. The rectangles are in report units and in the order of
    // FSelected, since mouseMoveEvent pairs the two lists by index; the selection must not change
    // during the drag.
    FStartRects.clear();
    for (TReportXmlNode* object : FSelected)
        FStartRects.append(QRectF(object->Number(S("Left")), object->Number(S("Top")), object->Number(S("Width")),
                                  object->Number(S("Height"))));
    // Opened at the press, before it is known whether the mouse will move; mouseReleaseEvent
    // closes it in both cases.
    Begin();
}

void TDesignCanvas::mouseMoveEvent(QMouseEvent* event)
{
    const QPointF pos = event->position();
    if (FDrag == TDrag::None) {
        const int handle = HandleAt(pos);
        // Indexed by handle number, so entry 0 is never used. Opposite handles share a shape, such
        // as 1 and 5.
        static const Qt::CursorShape shapes[] = {Qt::ArrowCursor,    Qt::SizeFDiagCursor, Qt::SizeVerCursor,
                                                 Qt::SizeBDiagCursor, Qt::SizeHorCursor,  Qt::SizeFDiagCursor,
                                                 Qt::SizeVerCursor,  Qt::SizeBDiagCursor, Qt::SizeHorCursor};
        // Keeps the cross cursor while an insertion is armed.
        if (FInsertType)
            return;
        if (handle)
            setCursor(shapes[handle]);
        else if (ObjectAt(pos))
            setCursor(Qt::SizeAllCursor);
        else if (TReportXmlNode* band = BandAt(pos); band && std::abs(pos.y() - BandRect(band).bottom()) <= 3)
            setCursor(Qt::SplitVCursor);
        else
            unsetCursor();
        return;
    }
    // Distances in report units since the press: 30 pixels at zoom 2 are 15 units. Counting from
    // the press and not from the last event keeps snapping errors from adding up.
    const double dx = (pos.x() - FPressPos.x()) / FZoom;
    const double dy = (pos.y() - FPressPos.y()) / FZoom;
    switch (FDrag) {
    case TDrag::Move:
        for (qsizetype i = 0; i < FSelected.size(); ++i) {
            const QRectF& start = FStartRects[i];
            // The new position is snapped, not the distance: with a grid of 5, an object from 3
            // dragged by 4 lands on 5. Each object snaps by itself.
            FSelected[i]->SetNumber(S("Left"), std::max(0.0, Snap(start.left() + dx)));
            FSelected[i]->SetNumber(S("Top"), std::max(0.0, Snap(start.top() + dy)));
        }
        // Once set it stays set, so a drag that returns to its start still counts as a move.
        FDragChanged = FDragChanged || dx != 0 || dy != 0;
        break;
    case TDrag::Resize: {
        QRectF r = FStartRects.front();
        const int h = FHandle;
        // Handles 1-3 move the top, 5-7 the bottom, 1, 7, 8 the left and
        // 3-5 the right edge.
        if (h == 1 || h == 7 || h == 8)
            r.setLeft(Snap(r.left() + dx));
        if (h >= 3 && h <= 5)
            r.setRight(Snap(r.right() + dx));
        if (h >= 1 && h <= 3)
            r.setTop(Snap(r.top() + dy));
        if (h >= 5 && h <= 7)
            r.setBottom(Snap(r.bottom() + dy));
        // An edge dragged past its opposite turns the rectangle over: a left edge taken from 10 to
        // 40 with the right edge at 30 becomes left 30, width 10.
        r = r.normalized();
        TReportXmlNode* o = FSelected.front();
        o->SetNumber(S("Left"), std::max(0.0, r.left()));
        o->SetNumber(S("Top"), std::max(0.0, r.top()));
        o->SetNumber(S("Width"), r.width());
        o->SetNumber(S("Height"), r.height());
        FDragChanged = true;
        break;
    }
    case TDrag::BandHeight:
        // FDragChanged is still false at the first step, so Begin runs once for each drag.
        if (!FDragChanged)
            Begin();
        FDragBand->SetNumber(S("Height"), std::max(0.0, Snap(FStartBandHeight + dy)));
        FDragChanged = true;
        // A taller band can stretch the paper, and Reload comes only at the release.
        UpdateSize();
        break;
    case TDrag::Rubber:
        // The top-left corner stays at the press, so width and height may be negative until the
        // rectangle is normalized.
        FRubber.setBottomRight(pos);
        break;
    case TDrag::None:
        break;
    }
    FLastPos = pos;
    update();
    // Lets the owner follow the values while the drag is still going on.
    if (FDragChanged && OnSelectionChanged && FDrag != TDrag::Rubber)
        OnSelectionChanged();
}

void TDesignCanvas::mouseReleaseEvent(QMouseEvent* event)
{
    Q_UNUSED(event);
    // FDrag is cleared before the callbacks run, so they find the canvas without an active drag.
    const TDrag drag = FDrag;
    FDrag = TDrag::None;
    switch (drag) {
    case TDrag::Move:
        if (FDragChanged) {
            // Done at the release only, so objects keep their band during the drag, and before
            // End, so the change of band belongs to the same edit.
            RehomeObjects(FSelected);
            End(S("Verplaatsen"));
        } else {
            // Closes the Begin of the press; the empty text says that nothing was moved.
            End(QString());
        }
        break;
    case TDrag::Resize:
        End(FDragChanged ? S("Grootte wijzigen") : QString());
        break;
    case TDrag::BandHeight:
        // Without movement no Begin was made, so no End may follow.
        if (FDragChanged)
            End(S("Bandhoogte wijzigen"));
        break;
    case TDrag::Rubber: {
        const QRectF area = FRubber.normalized();
        // Up to 3 pixels counts as a click and keeps the selection made at the press.
        if (area.width() > 3 || area.height() > 3) {
            QList<TReportXmlNode*> inside;
            QList<TReportXmlNode*> all = FDocument->Objects(FPage);
            for (TReportXmlNode* band : FDocument->Bands(FPage))
                all += FDocument->Objects(band);
            // Touching the frame is enough, an object need not lie wholly inside. The extra pixel
            // is needed for lines: intersects gives false for a rectangle of zero width or height.
            for (TReportXmlNode* object : all)
                if (area.intersects(ObjectRect(object).adjusted(-1, -1, 1, 1)))
                    inside.append(object);
            // A frame that catches nothing leaves the band selected at the press as it is.
            if (!inside.isEmpty())
                SelectObjects(inside);
        }
        update();
        break;
    }
    case TDrag::None:
        break;
    }
    if (OnSelectionChanged && drag != TDrag::None && drag != TDrag::Rubber)
        OnSelectionChanged();
}

void TDesignCanvas::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Replaces Qt's default, which would treat the second press as a new mousePressEvent and start
    // a drag. The release that follows finds FDrag at None and changes nothing.
    if (TReportXmlNode* object = ObjectAt(event->position())) {
        SelectObjects({object});
        if (OnEditObject)
            OnEditObject(object);
    }
}

void TDesignCanvas::keyPressEvent(QKeyEvent* event)
{
    double dx = 0, dy = 0;
    switch (event->key()) {
    case Qt::Key_Left:
        dx = -1;
        break;
    case Qt::Key_Right:
        dx = 1;
        break;
    case Qt::Key_Up:
        dy = -1;
        break;
    case Qt::Key_Down:
        dy = 1;
        break;
    case Qt::Key_Escape:
        // Escape only ends insert mode; the selection stays.
        FInsertType.reset();
        unsetCursor();
        return;
    default:
        // Other keys go to the base class, so the parent widget can still handle them.
        QWidget::keyPressEvent(event);
        return;
    }
    if (FSelected.isEmpty())
        return;
    // A grid step, or one unit with Ctrl; Shift changes the size instead.
    const double step = (event->modifiers() & Qt::ControlModifier) ? 1.0 : FGrid;
    // With a grid of 5, Right moves by 5, Ctrl+Right by 1, and Ctrl+Shift+Right widens by 1. Steps
    // are relative and not snapped: an object at 3 goes to 8.
    if (event->modifiers() & Qt::ShiftModifier)
        ResizeSelection(dx * step, dy * step);
    else
        MoveSelection(dx * step, dy * step);
    if (OnSelectionChanged)
        OnSelectionChanged();
}

// --------------------------------------------------------------- drop

void TDesignCanvas::dragEnterEvent(QDragEnterEvent* event)
{
    // Accepts only the designer's own format; other drags, plain text included, are refused on
    // entry and give no drop here.
    if (event->mimeData()->hasFormat(QString::fromLatin1(Designprops::cExpressionMime)))
        event->acceptProposedAction();
}

void TDesignCanvas::dragMoveEvent(QDragMoveEvent* event)
{
    // Decided again at each move, so the cursor shows where a drop would find a band.
    if (BandAt(event->position()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void TDesignCanvas::dropEvent(QDropEvent* event)
{
    const QString expression =
        QString::fromUtf8(event->mimeData()->data(QString::fromLatin1(Designprops::cExpressionMime)));
    if (expression.isEmpty())
        return;
    // The expression arrives without brackets and gets them here: Customers."City" becomes the
    // memo text [Customers."City"]. The drop is accepted only when a memo was made.
    if (AddMemoAt(event->position(), QLatin1Char('[') + expression + QLatin1Char(']')))
        event->acceptProposedAction();
}

// --------------------------------------------------------------- data tree

TDesignDataTree::TDesignDataTree(QWidget* parent)
    : QTreeWidget(parent)
{
    setObjectName(S("TVData"));
    setHeaderHidden(true);
    setDragEnabled(true);
    // Expressions leave the tree; nothing can be dropped on it.
    setDragDropMode(QAbstractItemView::DragOnly);
    setSelectionMode(QAbstractItemView::SingleSelection);
}

TDesignDataTree::~TDesignDataTree() = default;

// Rebuilds the whole tree. An item keeps its expression under Qt::UserRole in column 0; headings,
// dataset names and the "no data" line have none, and mimeData refuses to drag those.
void TDesignDataTree::Fill(const QList<std::pair<QString, TDataSet*>>& dataSets,
                           const QList<TReportVariable>& variables)
{
    // Deletes all items, so pointers that FindExpression gave earlier are no longer valid.
    clear();
    auto add = [](QTreeWidgetItem* parent, const QString& text, const QString& expression,
                  const QString& tip = QString()) {
        // The parent item owns the new one, so nothing has to be freed here.
        auto* item = new QTreeWidgetItem(parent, {text});
        item->setData(0, Qt::UserRole, expression);
        if (!tip.isEmpty())
            item->setToolTip(0, tip);
        return item;
    };
    auto* data = new QTreeWidgetItem(this, {S("Gegevens")});
    for (const auto& [name, dataSet] : dataSets) {
        QTreeWidgetItem* set = add(data, name, QString());
        // A name without a dataset is still listed, but without fields.
        if (!dataSet)
            continue;
        for (int i = 0; i < dataSet->FieldCount(); ++i) {
            const QString field = dataSet->Fields(i)->FieldName();
            // The field name goes between double quotes: field City of Customers gives
            // Customers."City".
            add(set, field, name + S(".\"") + field + S("\""));
        }
    }
    if (dataSets.isEmpty())
        add(data, S("(geen gegevens gekoppeld)"), QString());
    auto* vars = new QTreeWidgetItem(this, {S("Variabelen")});
    for (const TReportVariable& v : variables)
        add(vars, v.Name, v.Name, v.Expression);
    // Hangs below the variables, as a group of its own after the report's variables.
    auto* system = new QTreeWidgetItem(vars, {S("Systeemvariabelen")});
    for (const char* name : {"Page#", "TotalPages#", "Line#", "Date", "Time"})
        add(system, S(name), S(name));
    auto* functions = new QTreeWidgetItem(this, {S("Functies")});
    TScriptFunctionTable table;
    // After an exception the loop below still lists what the table holds at that moment.
    try {
        Scriptlibs::FillFunctionTable(table);
    } catch (const std::exception&) {
        // A library that fails to declare its functions offers none here.
    }
    QMap<QString, QTreeWidgetItem*> categories;
    for (int i = 0; i < table.Count(); ++i) {
        const THostFunction& f = table.Function(i);
        const QString category = f.Category.isEmpty() ? S("Overige") : f.Category;
        // A reference into the map, so the assignment below also stores the new heading, and later
        // functions of the category find it.
        QTreeWidgetItem*& node = categories[category];
        if (!node)
            node = new QTreeWidgetItem(functions, {category});
        // Shows the full declaration but drags only the name with empty parentheses, so the
        // arguments are still to be typed.
        add(node, f.Declaration, f.Name() + S("()"), f.Help);
    }
    data->setExpanded(true);
    for (int i = 0; i < data->childCount(); ++i)
        data->child(i)->setExpanded(true);
    vars->setExpanded(true);
}

QString TDesignDataTree::Expression(const QTreeWidgetItem* item)
{
    return item ? item->data(0, Qt::UserRole).toString() : QString();
}

// Searches level by level without regard to case, so of several matches the one nearest the root
// is returned. An empty expression matches the first heading, since headings carry none.
QTreeWidgetItem* TDesignDataTree::FindExpression(const QString& expression) const
{
    QList<QTreeWidgetItem*> pending;
    for (int i = 0; i < topLevelItemCount(); ++i)
        pending.append(topLevelItem(i));
    while (!pending.isEmpty()) {
        QTreeWidgetItem* item = pending.takeFirst();
        if (Expression(item).compare(expression, Qt::CaseInsensitive) == 0)
            return item;
        // Children go to the end of the queue, which keeps the search level by level.
        for (int i = 0; i < item->childCount(); ++i)
            pending.append(item->child(i));
    }
    return nullptr;
}

QStringList TDesignDataTree::mimeTypes() const
{
    return {QString::fromLatin1(Designprops::cExpressionMime), S("text/plain")};
}

// Null for an item without an expression, and then Qt starts no drag.
QMimeData* TDesignDataTree::mimeData(const QList<QTreeWidgetItem*>& items) const
{
    if (items.isEmpty() || Expression(items.front()).isEmpty())
        return nullptr;
    auto* mime = new QMimeData;
    const QString expression = Expression(items.front());
    // The designer's own format carries the bare expression, because dropEvent adds the brackets;
    // the plain text has them already, for targets that just insert text.
    mime->setData(QString::fromLatin1(Designprops::cExpressionMime), expression.toUtf8());
    mime->setText(QLatin1Char('[') + expression + QLatin1Char(']'));
    return mime;
}
