#include "Splash.h"

#include <QCoreApplication>
#include <QEvent>

#include "comn/Mgrapp.h"
#include "rtl/Lazylibrary.h"
#include "rtl/Named.h"

#include <QApplication>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QProgressBar>
#include <QScreen>
#include <QVBoxLayout>

#include <future>

namespace {

// The splash picture read ahead (Basegui::PreloadSplashPicture), for the
// splash that shows the same name.
struct TPreparedPicture
{
    QString Name;
    std::future<QImage> Image;
};

TPreparedPicture& PreparedPicture()
{
    static TPreparedPicture prepared;
    return prepared;
}

QImage ReadImage(const QString& path)
{
    QImageReader reader(path);
    QImage image = reader.read();
    // The form the screen draws without converting it once more.
    if (!image.isNull() && image.hasAlphaChannel())
        image.convertTo(QImage::Format_ARGB32_Premultiplied);
    return image;
}

// A file name, a resource path, or a bare name: the resource
// ":/splash/<name>.png" when no such file is there.
QImage ReadPicture(const QString& name)
{
    if (name.isEmpty())
        return {};
    const bool bare = !name.contains(QLatin1Char('/'));
    QImage image;
    if (!bare || QFileInfo::exists(name))
        image = ReadImage(name);
    if (image.isNull() && bare)
        image = ReadImage(QStringLiteral(":/splash/%1.png").arg(name));
    return image;
}

} // namespace

TSplashForm::TSplashForm(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("SplashForm"));
    setAttribute(Qt::WA_DeleteOnClose, false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    FPicture = Named<QLabel>(QStringLiteral("ISplash"), this);
    FPicture->setAlignment(Qt::AlignCenter);
    FPicture->setMinimumSize(480, 240);
    FProgress = Named<QLabel>(QStringLiteral("LProgress"), this);
    FBar = Named<QProgressBar>(QStringLiteral("PBProgress"), this);
    FBar->setRange(0, 100);
    FBar->setValue(0);
    FBar->setTextVisible(false);
    layout->addWidget(FPicture, 1);
    layout->addWidget(FProgress);
    layout->addWidget(FBar);
}

TSplashForm::~TSplashForm() = default;

QString TSplashForm::GetProgress() const
{
    return FProgress->text();
}

void TSplashForm::SetProgress(const QString& text, int percent)
{
    FProgress->setText(text);
    if (percent >= 0)
        FBar->setValue(qBound(0, percent, 100));
}

int TSplashForm::GetPercent() const
{
    return FBar->value();
}

QString TSplashForm::SplashPictureName() const
{
    return {};
}

void TSplashForm::showEvent(QShowEvent* event)
{
    // The picture is chosen by a virtual, which a constructor cannot call.
    if (!FPictureLoaded)
        LoadPicture();
    QWidget::showEvent(event);
}

void TSplashForm::LoadPicture()
{
    FPictureLoaded = true;
    const QString name = SplashPictureName();
    QImage picture;
    TPreparedPicture& prepared = PreparedPicture();
    if (prepared.Image.valid() && prepared.Name == name)
        picture = prepared.Image.get();
    else
        picture = ReadPicture(name);
    if (!picture.isNull()) {
        FPicture->setPixmap(QPixmap::fromImage(std::move(picture)));
        return;
    }
    QString product = Mgrapp::ApplicationManager().ProductName();
    if (product.isEmpty())
        product = QApplication::applicationName();
    QFont font = FPicture->font();
    font.setPointSize(font.pointSize() * 2 + 4);
    font.setBold(true);
    FPicture->setFont(font);
    FPicture->setText(product);
}

namespace Basegui {

namespace {

QPointer<TSplashForm>& Current()
{
    static QPointer<TSplashForm> splash;
    return splash;
}

} // namespace

TSplashFormFactory& SplashFormClass()
{
    static TSplashFormFactory factory;
    return factory;
}

void PreloadSplashPicture(const QString& name)
{
    TPreparedPicture& prepared = PreparedPicture();
    if (prepared.Image.valid())
        return;
    prepared.Name = name;
    prepared.Image = std::async(std::launch::async, ReadPicture, name);
}

namespace {

// The reading PreloadFontConfiguration started; waited for when the program
// ends, so nothing is torn down under it.
std::future<void>& FontConfigurationReading()
{
    static std::future<void> reading;
    return reading;
}

// Lets the reading finish before the first text is laid out: Qt's font
// database would otherwise read the whole configuration once more itself.
void AwaitFontConfiguration()
{
    if (FontConfigurationReading().valid())
        FontConfigurationReading().wait();
}

} // namespace

void PreloadFontConfiguration()
{
    std::future<void>& reading = FontConfigurationReading();
    if (reading.valid())
        return;
    reading = std::async(std::launch::async, [] {
        // Qt's font database calls the same function and finds the
        // configuration made; the library keeps one for the whole process.
        static TLazyLibrary fontconfig(QStringLiteral("fontconfig"), 1);
        try {
            using TInit = int (*)();
            TInit init = nullptr;
            fontconfig.Bind(init, "FcInit");
            init();
        } catch (const ELibraryError&) {
        }
    });
}

void StartSplash()
{
    AwaitFontConfiguration();
    StopSplash();
    TSplashForm* splash = SplashFormClass() ? SplashFormClass()() : new TSplashForm;
    Current() = splash;
    splash->adjustSize();
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame = splash->frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        splash->move(frame.topLeft());
    }
    splash->show();
    splash->repaint();
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void StopSplash()
{
    if (TSplashForm* splash = Current()) {
        Current() = nullptr;
        splash->hide();
        delete splash;
    }
}

void ShowSplashProgress(const QString& text, int percent)
{
    if (TSplashForm* splash = Current()) {
        splash->SetProgress(text, percent);
        splash->repaint();
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
}

TSplashForm* CurrentSplash()
{
    return Current();
}

} // namespace Basegui

namespace {

int& HintPause()
{
    static int pause = 0;
    return pause;
}

// Gives a widget about to show its tool tip the program's time.
class THintPauseFilter final : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::ToolTip && HintPause() > 0)
            if (auto* widget = qobject_cast<QWidget*>(watched); widget && widget->toolTipDuration() < 0)
                widget->setToolTipDuration(HintPause());
        return false;
    }
};

} // namespace

namespace Basegui {

void SetHintHidePause(int ms)
{
    HintPause() = qMax(0, ms);
    static THintPauseFilter* filter = nullptr;
    if (!filter && QCoreApplication::instance()) {
        filter = new THintPauseFilter(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(filter);
    }
}

int HintHidePause()
{
    return HintPause();
}

} // namespace Basegui
