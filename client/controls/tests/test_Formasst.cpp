#include "Formasst.h"

#include "rtl/Inifiles.h"
#include "rtl/Rtlerrors.h"

#include <QApplication>
#include <QFile>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// Paints and posted events of the offscreen platform run here.
void Flush()
{
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

// A 30x20 picture whose four quadrants have their own colour.
QImage Quadrants()
{
    QImage image(30, 20, QImage::Format_RGB32);
    QPainter p(&image);
    p.fillRect(0, 0, 15, 10, Qt::red);
    p.fillRect(15, 0, 15, 10, Qt::green);
    p.fillRect(0, 10, 15, 10, Qt::blue);
    p.fillRect(15, 10, 15, 10, Qt::yellow);
    return image;
}

struct MainWindow
{
    MainWindow()
    {
        Area = new QMdiArea(&Window);
        Area->setBackground(QColor(Qt::black));
        Window.setCentralWidget(Area);
        Window.resize(200, 150);
        Window.show();
        Flush();
    }
    QRgb Pixel(int x, int y) { return Area->viewport()->grab().toImage().pixel(x, y); }

    QMainWindow Window;
    QMdiArea* Area = nullptr;
};

// The screen size is the platform's; a 1920 x 1080 screen for the tests.
class TWideScreenAssist : public TPlixFormAssist
{
public:
    using TPlixFormAssist::TPlixFormAssist;

protected:
    QSize ScreenSize() const override { return QSize(1920, 1080); }
};

} // namespace

TEST(Formasst, TheOwnerMustBeAWindow)
{
    QObject owner;
    auto* assist = new TPlixFormAssist(&owner);
    try {
        assist->Loaded();
        FAIL() << "no error";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Owner must be a TForm"));
    }
}

TEST(Formasst, TileAndCentrePaintTheMdiArea)
{
    MainWindow main;
    auto* assist = new TPlixFormAssist(&main.Window);
    assist->SetOptions(faoWallpaper);
    assist->Loaded();
    EXPECT_EQ(assist->PaintedWidget(), main.Area->viewport());
    EXPECT_TRUE(assist->Hooked());
    assist->SetWallpaper(Quadrants());

    // Tiles from the top-left corner in steps of 30 x 20.
    struct Probe
    {
        int x, y;
        QRgb colour;
    };
    const Probe tiles[] = {{0, 0, qRgb(255, 0, 0)},    {16, 0, qRgb(0, 255, 0)},  {31, 1, qRgb(255, 0, 0)},
                           {46, 21, qRgb(0, 255, 0)},  {5, 35, qRgb(0, 0, 255)},  {185, 15, qRgb(0, 0, 255)}};
    for (const Probe& p : tiles)
        EXPECT_EQ(main.Pixel(p.x, p.y), p.colour) << p.x << "," << p.y;

    // Centred on light grey, at ((w - 30) / 2, (h - 20) / 2).
    assist->SetWallpaperMode(wmCentre);
    const QSize area = main.Area->viewport()->size();
    const int left = (area.width() - 30) / 2;
    const int top = (area.height() - 20) / 2;
    EXPECT_EQ(main.Pixel(0, 0), qRgb(192, 192, 192));
    EXPECT_EQ(main.Pixel(left - 1, top), qRgb(192, 192, 192));
    EXPECT_EQ(main.Pixel(left, top), qRgb(255, 0, 0));
    EXPECT_EQ(main.Pixel(left + 29, top + 19), qRgb(255, 255, 0));
    EXPECT_EQ(main.Pixel(left + 30, top + 19), qRgb(192, 192, 192));

    // An empty picture leaves the hook, and the area paints itself again.
    assist->SetWallpaper(static_cast<const TWallpaperBitmap*>(nullptr));
    EXPECT_TRUE(assist->Hooked());
    EXPECT_EQ(main.Pixel(0, 0), qRgb(0, 0, 0));
}

TEST(Formasst, ChangesRepaintOnce)
{
    MainWindow main;
    auto* assist = new TPlixFormAssist(&main.Window);
    assist->SetOptions({});
    assist->Loaded();
    // Without faoWallpaper nothing is hooked at load ...
    EXPECT_FALSE(assist->Hooked());
    int paints = 0;
    assist->OnWallpaperPaint = [&paints](TPlixFormAssist&) { ++paints; };

    // ... the first change hooks and paints.
    assist->SetWallpaper(Quadrants());
    Flush();
    EXPECT_TRUE(assist->Hooked());
    EXPECT_EQ(paints, 1);

    assist->SetWallpaperMode(wmCentre);
    Flush();
    EXPECT_EQ(paints, 2);
    assist->SetWallpaperMode(wmCentre);
    Flush();
    EXPECT_EQ(paints, 2);

    // Drawing on the picture in place repaints once, without a loop.
    assist->WallpaperBitmap().Draw([](QPainter& canvas) { canvas.fillRect(0, 0, 30, 20, Qt::white); });
    Flush();
    EXPECT_EQ(paints, 3);
    EXPECT_EQ(main.Pixel(main.Area->viewport()->width() / 2, main.Area->viewport()->height() / 2),
              qRgb(255, 255, 255));
}

TEST(Formasst, LayoutOfNewWindowsAndItsRoundTrip)
{
    QFile::remove(TPlixFormAssist(nullptr).IniFileName());

    // A window of its own, seen for the first time, is centred.
    {
        QWidget form;
        form.resize(600, 400);
        auto* assist = new TWideScreenAssist(&form);
        assist->Loaded();
        EXPECT_EQ(form.pos(), QPoint(660, 340));
        form.move(100, 120);
        form.resize(640, 480);
        // Freeing the window saves its layout.
    }
    TMemIniFile ini(TPlixFormAssist(nullptr).IniFileName());
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("QWidget"), QStringLiteral("Left"), -1), 100);
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("QWidget"), QStringLiteral("Width"), -1), 640);
    {
        QWidget form;
        auto* assist = new TWideScreenAssist(&form);
        assist->Loaded();
        EXPECT_EQ(form.geometry(), QRect(100, 120, 640, 480));
    }

    // A screen in the MDI area starts at its top-left corner.
    {
        MainWindow main;
        auto* child = new QMainWindow;
        QMdiSubWindow* sub = main.Area->addSubWindow(child);
        sub->move(40, 30);
        auto* assist = new TPlixFormAssist(child);
        assist->Loaded();
        EXPECT_EQ(sub->pos(), QPoint(0, 0));
    }

    // A window that always opens centred cannot take a layout.
    QWidget centred;
    centred.setProperty("Position", QStringLiteral("psScreenCenter"));
    auto* assist = new TPlixFormAssist(&centred);
    try {
        assist->Loaded();
        FAIL() << "no error";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Layout cannot be restored when Position = psScreenCenter"));
    }
    assist->SetOptions({});
}
