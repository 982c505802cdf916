#pragma once
// Rectangles ("hot spots") laid over a picture, such as the frames of a
// structure schema. Positions and sizes are kept in device-independent
// units (thousandths of an inch) so that they mean the same on every
// screen; the editor turns them into pixels of the picture it shows and
// leaves their drawing to its owner:
//
//     THotSpots spots;
//     spots.Add(std::make_unique<THotSpotItem>())->SetPixels(QRect(10, 20, 30, 40), 96);
//     auto* editor = new THotSpotEditor(scrollBox);
//     editor->SetHotSpots(&spots);
//     editor->SetPicture(image);
//     editor->OnDrawHotSpot = [](QPainter& p, THotSpotItem& item, const QRect& pixels) { ... };

#include "qumogui_export.h"

#include <QImage>
#include <QRect>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

namespace Qumohotspots {

// Pixels at a resolution to hot-spot units, and back (rounded).
QUMOGUI_EXPORT int ToUnits(int pixels, int pixelsPerInch);
QUMOGUI_EXPORT int ToPixels(int units, int pixelsPerInch);

} // namespace Qumohotspots

class QUMOGUI_EXPORT THotSpotItem
{
public:
    virtual ~THotSpotItem();
    // In hot-spot units.
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    // Sets the position and size from pixels at a resolution.
    void SetPixels(const QRect& pixels, int pixelsPerInch);
    QRect Pixels(int pixelsPerInch) const;
};

class QUMOGUI_EXPORT THotSpots
{
public:
    virtual ~THotSpots();
    THotSpotItem* Add(std::unique_ptr<THotSpotItem> item);
    int Count() const { return int(FItems.size()); }
    THotSpotItem* Item(int index) const;
    void Clear() { FItems.clear(); }

private:
    std::vector<std::unique_ptr<THotSpotItem>> FItems;
};

class QUMOGUI_EXPORT THotSpotEditor : public QWidget
{
public:
    explicit THotSpotEditor(QWidget* parent = nullptr);
    ~THotSpotEditor() override;

    void SetHotSpots(THotSpots* spots);
    THotSpots* HotSpots() const { return FSpots; }
    // The picture under the spots; the editor takes its size.
    void SetPicture(const QImage& picture);
    const QImage& Picture() const { return FPicture; }
    // No picture (the spots stay).
    void Clear();
    // The resolution the units are read with (the screen's by default).
    int PixelsPerInch() const;
    void SetPixelsPerInch(int value) { FPixelsPerInch = value; }
    // The picture with every spot drawn on it, as the editor shows it.
    QImage Render() const;

    std::function<void(QPainter& painter, THotSpotItem& item, const QRect& pixels)> OnDrawHotSpot;

protected:
    void paintEvent(QPaintEvent* event) override;
    QSize sizeHint() const override;

private:
    void Paint(QPainter& painter) const;

    THotSpots* FSpots = nullptr;
    QImage FPicture;
    int FPixelsPerInch = 0;
};
