#pragma once
// The wallpaper and layout assistant of a window: keeps the window's
// position and size between runs, and paints a picture (tiled or centred)
// behind the screens of the main window's MDI area.
//
//     auto* assist = new TPlixFormAssist(mainWindow);   // the window owns it
//     assist->SetOptions(faoLayout | faoWallpaper);
//     assist->Loaded();                                 // restores the layout, hooks the painting
//     assist->SetWallpaper(QImage(fileName));
//     assist->SetWallpaperMode(wmCentre);
//
// The painted widget is the viewport of the MDI area for a main window that
// has one, else the window itself. Painting goes through one event filter
// shared by all assistants (TPlixFormAssistList): a paint of a hooked widget
// whose assistant holds a picture draws the picture in place of the
// widget's own background; any other event, and any paint while the picture
// is empty, takes the widget's normal course.
//
// Layout: a section per window, named after its class, with "Left", "Top",
// "Width" and "Height", in "<program name>.INI" in the user's settings
// folder (Cliconf::GetConfigDirectory). A window seen for the first time
// opens at 0,0 inside the MDI area, or centred on the screen when it is a
// window of its own. A window that always opens centred (dynamic property
// "Position" = "psScreenCenter") cannot have its layout restored.

#include "uicontrols_export.h"

#include <QFlags>
#include <QImage>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSize>
#include <QString>

#include <functional>
#include <memory>

class QPainter;
class QWidget;
class TPlixFormAssist;

enum TFormAssistOption { faoLayout = 0x1, faoWallpaper = 0x2 };
Q_DECLARE_FLAGS(TFormAssistOptions, TFormAssistOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(TFormAssistOptions)

enum TWallpaperMode { wmTile, wmCentre };

// A picture that says when it was changed in place.
class UICONTROLS_EXPORT TWallpaperBitmap
{
public:
    TWallpaperBitmap() = default;
    explicit TWallpaperBitmap(const QImage& image) : FImage(image) {}

    const QImage& Image() const { return FImage; }
    bool Empty() const { return FImage.isNull() || FImage.width() == 0 || FImage.height() == 0; }
    int Width() const { return FImage.width(); }
    int Height() const { return FImage.height(); }

    // Replaces the picture, then raises OnChange.
    void Assign(const QImage& image);
    // Draws on the picture (its canvas), then raises OnChange.
    void Draw(const std::function<void(QPainter& canvas)>& paint);

    std::function<void(TWallpaperBitmap& sender)> OnChange;

private:
    friend class TPlixFormAssist;
    QImage FImage;
};

class UICONTROLS_EXPORT TPlixFormAssist : public QObject
{
public:
    // The owner must be a window (a QWidget); it frees the assistant.
    explicit TPlixFormAssist(QObject* owner);
    // Leaves the list; saves the layout (faoLayout) and unhooks the painted
    // widget.
    ~TPlixFormAssist() override;

    TFormAssistOptions Options() const { return FOptions; }
    void SetOptions(TFormAssistOptions value) { FOptions = value; }
    const TWallpaperBitmap& Wallpaper() const { return *FWallpaper; }
    // The picture, to change in place (Draw, Assign): the assistant repaints.
    TWallpaperBitmap& WallpaperBitmap() { return *FWallpaper; }
    // Takes a copy (an empty picture for nullptr) and paints.
    void SetWallpaper(const TWallpaperBitmap* bitmap);
    void SetWallpaper(const QImage& image);
    TWallpaperMode WallpaperMode() const { return FWallpaperMode; }
    // A change of mode paints; the same mode again does nothing.
    void SetWallpaperMode(TWallpaperMode value);

    // After each paint of the wallpaper.
    std::function<void(TPlixFormAssist& sender)> OnWallpaperPaint;

    // Once the owner is set up: raises Exception "Owner must be a TForm" for
    // an owner that is not a window; restores the layout (faoLayout) and
    // hooks the painting (faoWallpaper).
    void Loaded();
    void LayoutSave();
    // Raises Exception "Layout cannot be restored when Position =
    // psScreenCenter" for a window that always opens centred.
    void LayoutRestore();

    // The owner window and the widget painted on (nullptr before Loaded).
    QWidget* OwnerForm() const { return FOwnerForm.data(); }
    QWidget* PaintedWidget() const { return FPaintedWidget.data(); }
    bool Hooked() const { return FHooked; }
    const QString& IniFileName() const { return FIniFileName; }

    // Asks the painted widget to repaint the wallpaper (hooking it first when
    // needed); the picture is drawn by the paint that follows.
    void WallpaperPaint(QWidget* window);
    // Hooks the painted widget. Raises Exception "Unable to install message
    // handler - " + the reason when the widget cannot be watched.
    void WallpaperInit();

protected:
    // The size of the screen a new window is centred on.
    virtual QSize ScreenSize() const;

private:
    friend class TPlixFormAssistList;
    void GetOwnerhandle();
    QWidget* LayoutWidget() const;
    std::unique_ptr<TWallpaperBitmap> WallpaperCreate();
    void WallpaperChange(TWallpaperBitmap& sender);
    // Draws the wallpaper during a paint of the hooked widget.
    void DoPaint(QWidget& window);
    void WallpaperPaintTile(QPainter& painter, const QSize& area);
    void WallpaperPaintCentre(QPainter& painter, const QSize& area);
    void Unhook();

    TFormAssistOptions FOptions = faoLayout;
    std::unique_ptr<TWallpaperBitmap> FWallpaper;
    TWallpaperMode FWallpaperMode = wmTile;
    QPointer<QWidget> FOwnerForm;
    QPointer<QWidget> FPaintedWidget;
    QString FIniFileName;
    bool FHooked = false;
    bool FCanPaint = false;
    bool FChanging = false;
    bool FPainting = false;
};

// All assistants of the run, and the event filter their painted widgets
// share. One instance exists while the program runs (FormAssistList);
// freeing it frees the assistants still in it, last first.
class UICONTROLS_EXPORT TPlixFormAssistList : public QObject
{
public:
    TPlixFormAssistList();
    ~TPlixFormAssistList() override;

    void Add(TPlixFormAssist* assist);
    void Remove(TPlixFormAssist* assist);
    int Count() const { return int(FItems.size()); }
    // The first assistant painting on the widget; nullptr when none.
    TPlixFormAssist* GetFormAssistFromHWND(const QObject* window) const;

    static TPlixFormAssistList* FormAssistList();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QList<TPlixFormAssist*> FItems;
};
