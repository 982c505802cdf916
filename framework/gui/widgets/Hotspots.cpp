#include "Hotspots.h"

#include <QPainter>

#include <cmath>

namespace Qumohotspots {

int ToUnits(int pixels, int pixelsPerInch)
{
    return pixelsPerInch > 0 ? int(std::lround(pixels * 1000.0 / pixelsPerInch)) : pixels;
}

int ToPixels(int units, int pixelsPerInch)
{
    return pixelsPerInch > 0 ? int(std::lround(units * pixelsPerInch / 1000.0)) : units;
}

} // namespace Qumohotspots

THotSpotItem::~THotSpotItem() = default;

void THotSpotItem::SetPixels(const QRect& pixels, int pixelsPerInch)
{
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
    FItems.push_back(std::move(item));
    return FItems.back().get();
}

THotSpotItem* THotSpots::Item(int index) const
{
    return index >= 0 && index < Count() ? FItems.at(size_t(index)).get() : nullptr;
}

THotSpotEditor::THotSpotEditor(QWidget* parent) : QWidget(parent) {}

THotSpotEditor::~THotSpotEditor() = default;

void THotSpotEditor::SetHotSpots(THotSpots* spots)
{
    FSpots = spots;
    update();
}

void THotSpotEditor::SetPicture(const QImage& picture)
{
    FPicture = picture.convertToFormat(QImage::Format_ARGB32);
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
            size = size.expandedTo(QSize(spot.right() + 1, spot.bottom() + 1));
        }
    QImage image(size.isEmpty() ? QSize(1, 1) : size, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    Paint(painter);
    return image;
}

void THotSpotEditor::Paint(QPainter& painter) const
{
    if (!FPicture.isNull())
        painter.drawImage(0, 0, FPicture);
    if (!FSpots || !OnDrawHotSpot)
        return;
    for (int i = 0; i < FSpots->Count(); ++i) {
        THotSpotItem* item = FSpots->Item(i);
        painter.save();
        OnDrawHotSpot(painter, *item, item->Pixels(PixelsPerInch()));
        painter.restore();
    }
}

void THotSpotEditor::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    Paint(painter);
}

QSize THotSpotEditor::sizeHint() const
{
    return FPicture.isNull() ? QSize(200, 150) : FPicture.size();
}
