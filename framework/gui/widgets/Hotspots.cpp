/*
 * Converts rectangles between pixels and stored units, owns them in an ordered list and lets the
 * mouse edit them over a picture. A press picks the drag state and records where it began; moves
 * and the release both compute their rectangle from that start through DragRect, so rounding does
 * not add up along the way. The editor borrows the collection and looks the selected pointer up in
 * it before use, since the owner may remove spots at any time. The screen and Render share one
 * Paint routine, which differs only in the selection outline.
 */
#include "Hotspots.h"

#include "Qumodlg.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace {

// How near the lower right corner (in pixels) a press resizes instead of
// moving the spot.
constexpr int cCornerGrip = 6;
// A drawn frame smaller than this (in pixels) was a click, not a frame.
constexpr int cSmallestFrame = 3;

// The corner is one pixel past the last one, and the grip also reaches outside the spot. For a
// spot at 10, 20 of 30 x 40 the corner is 40, 60: a press at 37, 57 (distance 6) resizes, one at
// 36, 57 (distance 7) does not.
bool OnCornerGrip(const QRect& pixels, const QPoint& at)
{
    const QPoint corner = pixels.topLeft() + QPoint(pixels.width(), pixels.height());
    return (at - corner).manhattanLength() <= cCornerGrip;
}

} // namespace

namespace Qumohotspots {

int ToUnits(int pixels, int pixelsPerInch)
{
    // At 96 pixels per inch, 10 pixels become 104 units, and ToPixels turns 9.984 back into 10.
    // Below 1000 pixels per inch this round trip returns the same pixel. A resolution of zero or
    // less passes the value through unchanged.
    return pixelsPerInch > 0 ? int(std::lround(pixels * 1000.0 / pixelsPerInch)) : pixels;
}

int ToPixels(int units, int pixelsPerInch)
{
    return pixelsPerInch > 0 ? int(std::lround(units * pixelsPerInch / 1000.0)) : units;
}

int ToPoints(int units, int pixelsPerInch)
{
    return ToPixels(units, pixelsPerInch);
}

} // namespace Qumohotspots

THotSpotItem::~THotSpotItem() = default;

void THotSpotItem::SetPixels(const QRect& pixels, int pixelsPerInch)
{
    // Position and size are rounded separately, so a move that keeps the pixel size also keeps the
    // stored size.
    Left = Qumohotspots::ToUnits(pixels.left(), pixelsPerInch);
    Top = Qumohotspots::ToUnits(pixels.top(), pixelsPerInch);
    Width = Qumohotspots::ToUnits(pixels.width(), pixelsPerInch);
    Height = Qumohotspots::ToUnits(pixels.height(), pixelsPerInch);
}

QRect THotSpotItem::Pixels(int pixelsPerInch) const
{
    return QRect(Qumohotspots::ToPixels(Left, pixelsPerInch), Qumohotspots::ToPixels(Top, pixelsPerInch),
                 Qumohotspots::ToPixels(Width, pixelsPerInch), Qumohotspots::ToPixels(Height, pixelsPerInch));
}

THotSpots::~THotSpots() = default;

THotSpotItem* THotSpots::Add(std::unique_ptr<THotSpotItem> item)
{
    // The list owns the item. The returned pointer stays valid while the list grows, because only
    // the unique_ptr moves, until the item is removed.
    FItems.push_back(std::move(item));
    return FItems.back().get();
}

THotSpotItem* THotSpots::AddNew()
{
    return Add(CreateItem());
}

std::unique_ptr<THotSpotItem> THotSpots::CreateItem() const
{
    return std::make_unique<THotSpotItem>();
}

THotSpotItem* THotSpots::Item(int index) const
{
    return index >= 0 && index < Count() ? FItems.at(size_t(index)).get() : nullptr;
}

int THotSpots::IndexOf(const THotSpotItem* item) const
{
    if (!item)
        return -1;
    // Compares addresses and reads nothing through the pointer, so Selected can ask about a spot
    // that has already been freed.
    for (int i = 0; i < Count(); ++i)
        if (FItems.at(size_t(i)).get() == item)
            return i;
    return -1;
}

bool THotSpots::Remove(const THotSpotItem* item)
{
    const int index = IndexOf(item);
    if (index < 0)
        return false;
    Delete(index);
    return true;
}

void THotSpots::Delete(int index)
{
    // An index out of range does nothing. Erasing frees the item and moves the later ones down by
    // one.
    if (index >= 0 && index < Count())
        FItems.erase(FItems.begin() + index);
}

THotSpotEditor::THotSpotEditor(QWidget* parent) : QWidget(parent)
{
    // Escape reaches keyPressEvent only when the editor has the focus, which a click gives it.
    setFocusPolicy(Qt::ClickFocus);
    // Without tracking, move events come only while a button is held.
    setMouseTracking(false);
}

THotSpotEditor::~THotSpotEditor() = default;

void THotSpotEditor::SetHotSpots(THotSpots* spots)
{
    FSpots = spots;
    // The selection and a drag under way belong to the previous collection.
    FSelected = nullptr;
    FDrag = TDrag::dNone;
    update();
}

void THotSpotEditor::SetPicture(const QImage& picture)
{
    FPicture = picture.convertToFormat(QImage::Format_ARGB32);
    // The widget is as large as the picture, which is drawn at 0, 0, so mouse positions are
    // picture pixels without conversion. The minimum size keeps a layout from shrinking it.
    resize(FPicture.size());
    setMinimumSize(FPicture.size());
    update();
}

void THotSpotEditor::Clear()
{
    FPicture = QImage();
    setMinimumSize(0, 0);
    update();
}

int THotSpotEditor::PixelsPerInch() const
{
    return FPixelsPerInch > 0 ? FPixelsPerInch : logicalDpiX();
}

QImage THotSpotEditor::Render() const
{
    QSize size = FPicture.size();
    if (FSpots)
        for (int i = 0; i < FSpots->Count(); ++i) {
            const QRect spot = FSpots->Item(i)->Pixels(PixelsPerInch());
            // Spots may stick out of the picture, so the image grows to hold them. right() and
            // bottom() name the last pixel inside, hence the + 1.
            size = size.expandedTo(QSize(spot.right() + 1, spot.bottom() + 1));
        }
    // An image without area cannot be painted on, so with nothing to show the result is one white
    // pixel.
    QImage image(size.isEmpty() ? QSize(1, 1) : size, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    Paint(painter, false);
    return image;
}

void THotSpotEditor::SetAddMode(bool value)
{
    // Leaving add mode drops a frame being drawn, but a move or resize goes on.
    if (!value && FDrag == TDrag::dDraw)
        FDrag = TDrag::dNone;
    FAddMode = value;
    setCursor(value ? Qt::CrossCursor : Qt::ArrowCursor);
    update();
}

THotSpotItem* THotSpotEditor::Selected() const
{
    // The owner may have emptied or rebuilt the collection meanwhile.
    return FSpots && FSpots->IndexOf(FSelected) >= 0 ? FSelected : nullptr;
}

void THotSpotEditor::SetSelected(THotSpotItem* item)
{
    // An item from outside the collection selects nothing.
    FSelected = FSpots && FSpots->IndexOf(item) >= 0 ? item : nullptr;
    // The recorded rectangle is that of the former selection; if the drag went on, it would put
    // the new spot there.
    if (FDrag == TDrag::dMove || FDrag == TDrag::dSize)
        FDrag = TDrag::dNone;
    update();
}

THotSpotItem* THotSpotEditor::ItemAt(const QPoint& pixels) const
{
    if (!FSpots)
        return nullptr;
    // The last one is drawn on top.
    for (int i = FSpots->Count() - 1; i >= 0; --i) {
        THotSpotItem* item = FSpots->Item(i);
        if (item->Pixels(PixelsPerInch()).contains(pixels))
            return item;
    }
    return nullptr;
}

QRect THotSpotEditor::DragRect(const QPoint& to) const
{
    // Measured from the press, not from the last move. Drawing from 50, 60 to 20, 90 gives a frame
    // at 20, 60 of 30 x 30.
    const QPoint delta = to - FDragStart;
    switch (FDrag) {
    case TDrag::dDraw:
        // From corner to corner, whichever way the mouse went.
        return QRect(QPoint(qMin(FDragStart.x(), to.x()), qMin(FDragStart.y(), to.y())),
                     QSize(qAbs(delta.x()), qAbs(delta.y())));
    case TDrag::dMove:
        return FDragOriginal.translated(delta);
    case TDrag::dSize:
        // The top left corner stays put, and a drag beyond it stops at one pixel.
        return QRect(FDragOriginal.topLeft(),
                     QSize(qMax(1, FDragOriginal.width() + delta.x()), qMax(1, FDragOriginal.height() + delta.y())));
    case TDrag::dNone:
        break;
    }
    return {};
}

void THotSpotEditor::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !FSpots) {
        QWidget::mousePressEvent(event);
        return;
    }
    const QPoint at = event->position().toPoint();
    FDragStart = at;
    if (FAddMode) {
        FDrag = TDrag::dDraw;
        FRubber = QRect(at, QSize(0, 0));
        update();
        return;
    }
    THotSpotItem* hit = ItemAt(at);
    // The selected spot keeps the press when its corner grip lies under
    // the mouse, also where another spot overlaps it.
    THotSpotItem* current = Selected();
    if (current && OnCornerGrip(current->Pixels(PixelsPerInch()), at))
        hit = current;
    if (hit != current) {
        FSelected = hit;
        update();
        // The selection is already updated when the owner hears of it. The drag starts only after
        // the call, and only if the same spot is still selected.
        if (OnSelectHotSpot)
            Qumodlg::RunAction([&] { OnSelectHotSpot(hit); });
        // The owner may have changed the collection or the selection.
        if (Selected() != hit || !hit)
            return;
    }
    if (!hit)
        return;
    FDragOriginal = hit->Pixels(PixelsPerInch());
    FDrag = OnCornerGrip(FDragOriginal, at) ? TDrag::dSize : TDrag::dMove;
}

void THotSpotEditor::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    switch (FDrag) {
    case TDrag::dNone:
        QWidget::mouseMoveEvent(event);
        return;
    case TDrag::dDraw:
        FRubber = DragRect(at);
        break;
    case TDrag::dMove:
    case TDrag::dSize:
        // The spot itself changes during the drag, so the owner's drawing follows the mouse. If
        // the spot has left the collection, the drag ends.
        if (THotSpotItem* item = Selected())
            item->SetPixels(DragRect(at), PixelsPerInch());
        else
            FDrag = TDrag::dNone;
        break;
    }
    update();
}

void THotSpotEditor::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || FDrag == TDrag::dNone) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    const TDrag drag = FDrag;
    // DragRect reads FDrag, so the rectangle must be taken before the state is reset; afterwards
    // it would be empty.
    const QRect rect = DragRect(event->position().toPoint());
    FDrag = TDrag::dNone;
    update();
    if (drag == TDrag::dDraw) {
        // A frame of 2 x 50 is dropped and one of 3 x 3 is kept. After a dropped frame add mode
        // stays on, so the user can try again.
        if (rect.width() < cSmallestFrame || rect.height() < cSmallestFrame || !FSpots)
            return;
        THotSpotItem* item = FSpots->AddNew();
        item->SetPixels(rect, PixelsPerInch());
        // Selection, add mode and cursor are settled before the owner is told, so the callback
        // sees the editor in its final state.
        FSelected = item;
        FAddMode = false;
        setCursor(Qt::ArrowCursor);
        if (OnNewHotSpot)
            Qumodlg::RunAction([&] { OnNewHotSpot(*item); });
        return;
    }
    THotSpotItem* item = Selected();
    if (!item)
        return;
    item->SetPixels(rect, PixelsPerInch());
    // A click without movement, or a drag back to its start, gives the original rectangle and
    // reports nothing.
    if (rect != FDragOriginal && OnChangeHotSpot)
        Qumodlg::RunAction([&] { OnChangeHotSpot(*item); });
}

void THotSpotEditor::keyPressEvent(QKeyEvent* event)
{
    // Without a drag the key goes to the base class, which leaves it to the parent widget.
    if (event->key() != Qt::Key_Escape || FDrag == TDrag::dNone) {
        QWidget::keyPressEvent(event);
        return;
    }
    // Moves have already changed the spot, so its starting rectangle is written back. A frame
    // being drawn is not in the collection yet and needs no undoing.
    if (FDrag != TDrag::dDraw)
        if (THotSpotItem* item = Selected())
            item->SetPixels(FDragOriginal, PixelsPerInch());
    FDrag = TDrag::dNone;
    update();
}

void THotSpotEditor::Paint(QPainter& painter, bool withSelection) const
{
    if (!FPicture.isNull())
        painter.drawImage(0, 0, FPicture);
    if (FSpots && OnDrawHotSpot)
        for (int i = 0; i < FSpots->Count(); ++i) {
            THotSpotItem* item = FSpots->Item(i);
            // Pen, brush or clipping set by the owner for one spot must not carry over to the
            // next.
            painter.save();
            OnDrawHotSpot(painter, *item, item->Pixels(PixelsPerInch()));
            painter.restore();
        }
    if (!withSelection)
        return;
    painter.save();
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::black, 1, Qt::DashLine));
    // A one-pixel pen draws one pixel beyond the width and height, so the outline is shrunk by one
    // to stay within the spot.
    if (const THotSpotItem* item = Selected())
        painter.drawRect(item->Pixels(PixelsPerInch()).adjusted(0, 0, -1, -1));
    if (FDrag == TDrag::dDraw && !FRubber.isEmpty())
        painter.drawRect(FRubber.adjusted(0, 0, -1, -1));
    painter.restore();
}

void THotSpotEditor::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    Paint(painter, true);
}

QSize THotSpotEditor::sizeHint() const
{
    return FPicture.isNull() ? QSize(200, 150) : FPicture.size();
}
