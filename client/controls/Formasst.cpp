#include "Formasst.h"

#include "comn/Cliconf.h"
#include "widgets/Qumoform.h"
#include "rtl/Inifiles.h"
#include "rtl/Rtlerrors.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QScreen>
#include <QThread>
#include <QWidget>

// ---------------------------------------------------------------------------
// TWallpaperBitmap

void TWallpaperBitmap::Assign(const QImage& image)
{
    FImage = image;
    if (OnChange)
        OnChange(*this);
}

void TWallpaperBitmap::Draw(const std::function<void(QPainter& canvas)>& paint)
{
    if (FImage.isNull())
        return;
    {
        QPainter canvas(&FImage);
        paint(canvas);
    }
    if (OnChange)
        OnChange(*this);
}

// ---------------------------------------------------------------------------
// TPlixFormAssist

namespace {

QString LayoutIniFileName()
{
    // Beside the program would be a folder users cannot write to; the
    // user's settings folder keeps the same file name.
    try {
        const QString program = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
        return Cliconf::GetConfigDirectory() + (program.isEmpty() ? QStringLiteral("qumoadmin") : program)
               + QStringLiteral(".INI");
    } catch (const Exception&) {
        return QString();
    }
}

QString FormClassName(const QWidget& form)
{
    if (const auto* qumoForm = dynamic_cast<const TQumoForm*>(&form))
        return qumoForm->ClassName();
    return QString::fromLatin1(form.metaObject()->className());
}

} // namespace

TPlixFormAssist::TPlixFormAssist(QObject* owner)
    : QObject(owner)
    , FWallpaper(WallpaperCreate())
    , FIniFileName(LayoutIniFileName())
{
    TPlixFormAssistList::FormAssistList()->Add(this);
}

TPlixFormAssist::~TPlixFormAssist()
{
    if (auto* list = TPlixFormAssistList::FormAssistList())
        list->Remove(this);
    if (FOwnerForm) {
        if (FOptions.testFlag(faoLayout)) {
            try {
                LayoutSave();
            } catch (const Exception&) {
                // The layout is a convenience; closing goes on without it.
            }
        }
        Unhook();
    }
}

std::unique_ptr<TWallpaperBitmap> TPlixFormAssist::WallpaperCreate()
{
    auto bitmap = std::make_unique<TWallpaperBitmap>();
    bitmap->OnChange = [this](TWallpaperBitmap& sender) { WallpaperChange(sender); };
    return bitmap;
}

void TPlixFormAssist::WallpaperChange(TWallpaperBitmap& sender)
{
    if (FChanging)
        return;
    FChanging = true;
    try {
        SetWallpaper(QImage(sender.Image()));
    } catch (...) {
        FChanging = false;
        throw;
    }
    FChanging = false;
}

void TPlixFormAssist::SetWallpaper(const TWallpaperBitmap* bitmap)
{
    SetWallpaper(bitmap ? bitmap->Image() : QImage());
}

void TPlixFormAssist::SetWallpaper(const QImage& image)
{
    // The bitmap object stays (its change event may be running); its
    // picture becomes an owned copy, set without raising that event again.
    FWallpaper->FImage = image.copy();
    WallpaperPaint(FPaintedWidget);
}

void TPlixFormAssist::SetWallpaperMode(TWallpaperMode value)
{
    if (value == FWallpaperMode)
        return;
    FWallpaperMode = value;
    WallpaperPaint(FPaintedWidget);
}

void TPlixFormAssist::Loaded()
{
    auto* form = qobject_cast<QWidget*>(parent());
    if (!form)
        throw Exception(QStringLiteral("Owner must be a TForm"));
    FOwnerForm = form;
    GetOwnerhandle();
    if (FOptions.testFlag(faoLayout))
        LayoutRestore();
    if (FOptions.testFlag(faoWallpaper))
        WallpaperInit();
}

void TPlixFormAssist::GetOwnerhandle()
{
    QWidget* form = FOwnerForm.data();
    if (!form) {
        form = qobject_cast<QWidget*>(parent());
        FOwnerForm = form;
    }
    if (!form)
        return;
    QMdiArea* area = nullptr;
    if (auto* main = qobject_cast<QMainWindow*>(form))
        area = qobject_cast<QMdiArea*>(main->centralWidget());
    if (!area)
        area = form->findChild<QMdiArea*>(QString(), Qt::FindDirectChildrenOnly);
    FPaintedWidget = area ? area->viewport() : form;
}

QWidget* TPlixFormAssist::LayoutWidget() const
{
    QWidget* form = FOwnerForm.data();
    if (!form)
        return nullptr;
    if (auto* sub = qobject_cast<QMdiSubWindow*>(form->parentWidget()))
        return sub;
    return form;
}

QSize TPlixFormAssist::ScreenSize() const
{
    const QScreen* screen = FOwnerForm ? FOwnerForm->screen() : nullptr;
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->size() : QSize();
}

void TPlixFormAssist::LayoutSave()
{
    QWidget* window = LayoutWidget();
    if (!window)
        return;
    TIniFile ini(FIniFileName);
    const QString section = FormClassName(*FOwnerForm);
    ini.WriteInteger(section, QStringLiteral("Left"), window->x());
    ini.WriteInteger(section, QStringLiteral("Top"), window->y());
    ini.WriteInteger(section, QStringLiteral("Width"), window->width());
    ini.WriteInteger(section, QStringLiteral("Height"), window->height());
}

void TPlixFormAssist::LayoutRestore()
{
    QWidget* window = LayoutWidget();
    if (!window)
        return;
    if (FOwnerForm->property("Position").toString() == QLatin1String("psScreenCenter"))
        throw Exception(QStringLiteral("Layout cannot be restored when Position = psScreenCenter"));
    TIniFile ini(FIniFileName);
    const QString section = FormClassName(*FOwnerForm);
    if (ini.ReadInteger(section, QStringLiteral("Left"), -1) == -1) {
        if (window != FOwnerForm.data()) {
            window->move(0, 0);
        } else {
            const QSize screen = ScreenSize();
            window->move((screen.width() - window->width()) / 2, (screen.height() - window->height()) / 2);
        }
        return;
    }
    const QRect now = window->geometry();
    window->move(ini.ReadInteger(section, QStringLiteral("Left"), now.x()),
                 ini.ReadInteger(section, QStringLiteral("Top"), now.y()));
    window->resize(ini.ReadInteger(section, QStringLiteral("Width"), now.width()),
                   ini.ReadInteger(section, QStringLiteral("Height"), now.height()));
}

void TPlixFormAssist::WallpaperInit()
{
    if (!FPaintedWidget)
        GetOwnerhandle();
    QWidget* window = FPaintedWidget.data();
    if (!window)
        return;
    TPlixFormAssistList* list = TPlixFormAssistList::FormAssistList();
    // An event filter only sees events of objects in its own thread.
    if (!list || list->thread() != window->thread())
        throw Exception(QStringLiteral("Unable to install message handler - ")
                        + QStringLiteral("Cannot filter events for objects in a different thread."));
    if (!FHooked) {
        window->installEventFilter(list);
        FHooked = true;
    }
    FCanPaint = true;
}

void TPlixFormAssist::Unhook()
{
    if (!FHooked)
        return;
    FHooked = false;
    FCanPaint = false;
    QWidget* window = FPaintedWidget.data();
    TPlixFormAssistList* list = TPlixFormAssistList::FormAssistList();
    if (!window || !list)
        return;
    // Another assistant may paint the same widget.
    if (!list->GetFormAssistFromHWND(window))
        window->removeEventFilter(list);
    window->update();
}

void TPlixFormAssist::WallpaperPaint(QWidget* window)
{
    if (!FHooked)
        WallpaperInit();
    if (!FHooked || !FCanPaint || !window)
        return;
    // Also when the picture became empty, so the widget's own background
    // comes back.
    window->update();
}

void TPlixFormAssist::DoPaint(QWidget& window)
{
    {
        QPainter painter(&window);
        if (FWallpaperMode == wmCentre)
            WallpaperPaintCentre(painter, window.size());
        else
            WallpaperPaintTile(painter, window.size());
    }
    if (FPainting)
        return;
    FPainting = true;
    try {
        if (OnWallpaperPaint)
            OnWallpaperPaint(*this);
    } catch (...) {
        FPainting = false;
        throw;
    }
    FPainting = false;
}

void TPlixFormAssist::WallpaperPaintTile(QPainter& painter, const QSize& area)
{
    const QImage& image = FWallpaper->Image();
    const int w = image.width();
    const int h = image.height();
    for (int y = 0; y < area.height(); y += h) {
        for (int x = 0; x < area.width(); x += w)
            painter.drawImage(x, y, image);
    }
}

void TPlixFormAssist::WallpaperPaintCentre(QPainter& painter, const QSize& area)
{
    const QImage& image = FWallpaper->Image();
    painter.fillRect(QRect(QPoint(0, 0), area), QColor(192, 192, 192));
    painter.drawImage((area.width() - image.width()) / 2, (area.height() - image.height()) / 2, image);
}

// ---------------------------------------------------------------------------
// TPlixFormAssistList

namespace {

// The one list of the run; freed when the program ends.
struct TListHolder
{
    TPlixFormAssistList* List = nullptr;
    bool Finished = false;
    ~TListHolder()
    {
        Finished = true;
        delete List;
    }
};

TListHolder& Holder()
{
    static TListHolder holder;
    return holder;
}

} // namespace

TPlixFormAssistList* TPlixFormAssistList::FormAssistList()
{
    TListHolder& holder = Holder();
    if (!holder.List && !holder.Finished)
        holder.List = new TPlixFormAssistList;
    return holder.List;
}

TPlixFormAssistList::TPlixFormAssistList() = default;

TPlixFormAssistList::~TPlixFormAssistList()
{
    TListHolder& holder = Holder();
    if (holder.List == this)
        holder.List = nullptr;
    while (!FItems.isEmpty()) {
        TPlixFormAssist* assist = FItems.takeLast();
        delete assist;
    }
}

void TPlixFormAssistList::Add(TPlixFormAssist* assist)
{
    FItems.append(assist);
}

void TPlixFormAssistList::Remove(TPlixFormAssist* assist)
{
    FItems.removeOne(assist);
}

TPlixFormAssist* TPlixFormAssistList::GetFormAssistFromHWND(const QObject* window) const
{
    for (TPlixFormAssist* assist : FItems) {
        if (assist->FPaintedWidget.data() == window)
            return assist;
    }
    return nullptr;
}

bool TPlixFormAssistList::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Paint)
        return false;
    TPlixFormAssist* assist = GetFormAssistFromHWND(watched);
    auto* window = qobject_cast<QWidget*>(watched);
    if (!assist || !window || !assist->FHooked || !assist->FCanPaint || assist->FWallpaper->Empty())
        return false;
    try {
        assist->DoPaint(*window);
    } catch (const std::exception& e) {
        // Nothing may cross the event loop; the picture is drawn anyway.
        qWarning("Interne fout: %s", e.what());
    }
    return true;
}
