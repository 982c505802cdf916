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
//
// Editing with the mouse: in add mode a press and drag draws a new spot
// (the collection makes it with CreateItem), which is then selected and
// reported through OnNewHotSpot; the editor leaves add mode. Otherwise a
// press selects the topmost spot under the mouse (or none, on the bare
// picture) and reports a change of selection through OnSelectHotSpot;
// dragging the selected spot moves it, dragging its lower right corner
// resizes it, and the release reports a changed spot through
// OnChangeHotSpot. Escape while the mouse is held drops the drawing or
// puts the spot back where the drag started, without an event.

#include "qumogui_export.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

namespace Qumohotspots {

// Pixels at a resolution to hot-spot units, and back (rounded).
QUMOGUI_EXPORT int ToUnits(int pixels, int pixelsPerInch);
QUMOGUI_EXPORT int ToPixels(int units, int pixelsPerInch);
// Hot-spot units to points of a screen at that resolution (its pixels), as
// stored positions are kept: the inverse of ToUnits.
QUMOGUI_EXPORT int ToPoints(int units, int pixelsPerInch);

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
    // A new item of the collection's own kind (CreateItem), added at the end.
    THotSpotItem* AddNew();
    int Count() const { return int(FItems.size()); }
    THotSpotItem* Item(int index) const;
    // -1 when the item is not (or no longer) in the collection.
    int IndexOf(const THotSpotItem* item) const;
    // Removes and frees the item; false when it is not in the collection.
    bool Remove(const THotSpotItem* item);
    void Delete(int index);
    void Clear() { FItems.clear(); }

protected:
    // The item the editor draws in add mode; a collection of frames of its
    // own kind makes those.
    virtual std::unique_ptr<THotSpotItem> CreateItem() const;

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
    // The picture with every spot drawn on it, as the editor shows it
    // (without the selection's outline).
    QImage Render() const;

    // --- editing
    // In add mode the next press and drag draws a new spot.
    bool AddMode() const { return FAddMode; }
    void SetAddMode(bool value);
    // A new spot is being drawn (the mouse is held in add mode).
    bool Drawing() const { return FDrag == TDrag::dDraw; }
    // The selected spot; nullptr when none (or when it left the collection).
    THotSpotItem* Selected() const;
    // Selects a spot of the collection (nullptr: none) without an event.
    void SetSelected(THotSpotItem* item);
    // The topmost spot under a point of the editor; nullptr when none.
    THotSpotItem* ItemAt(const QPoint& pixels) const;

    std::function<void(QPainter& painter, THotSpotItem& item, const QRect& pixels)> OnDrawHotSpot;
    // A spot was drawn in add mode (it is in the collection and selected).
    std::function<void(THotSpotItem& item)> OnNewHotSpot;
    // Another spot was selected with the mouse, or nullptr: the selection
    // was cleared.
    std::function<void(THotSpotItem* item)> OnSelectHotSpot;
    // The selected spot was moved or resized with the mouse.
    std::function<void(THotSpotItem& item)> OnChangeHotSpot;

protected:
    void paintEvent(QPaintEvent* event) override;
    QSize sizeHint() const override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    enum class TDrag { dNone, dDraw, dMove, dSize };

    void Paint(QPainter& painter, bool withSelection) const;
    QRect DragRect(const QPoint& to) const;

    THotSpots* FSpots = nullptr;
    QImage FPicture;
    int FPixelsPerInch = 0;
    bool FAddMode = false;
    THotSpotItem* FSelected = nullptr;
    TDrag FDrag = TDrag::dNone;
    QPoint FDragStart;
    // The selected spot's pixels when the drag began.
    QRect FDragOriginal;
    // The frame being drawn.
    QRect FRubber;
};
