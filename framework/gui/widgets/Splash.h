#pragma once
// The splash window shown while the program starts: a picture above a line
// of progress text and a progress bar. The program chooses the class it
// shows (Basegui::SplashFormClass); the start sequence shows it, writes its
// progress and removes it once the main window exists.

#include "qumogui_export.h"

#include <QString>
#include <QWidget>

#include <functional>

class QLabel;
class QProgressBar;

class QUMOGUI_EXPORT TSplashForm : public QWidget
{
public:
    explicit TSplashForm(QWidget* parent = nullptr);
    ~TSplashForm() override;

    QString GetProgress() const;
    // percent < 0 keeps the bar where it is.
    virtual void SetProgress(const QString& text, int percent = -1);
    int GetPercent() const;
    // The picture shown above the progress text: a file name, a Qt
    // resource path, or a bare name: the resource ":/splash/<name>.png"; an
    // empty name (or a missing picture) shows the product
    // name in large type instead.
    virtual QString SplashPictureName() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void LoadPicture();

    QLabel* FPicture = nullptr;
    QLabel* FProgress = nullptr;
    QProgressBar* FBar = nullptr;
    bool FPictureLoaded = false;
};

namespace Basegui {

using TSplashFormFactory = std::function<TSplashForm*()>;

// The class of splash StartSplash shows; TSplashForm when none was set.
QUMOGUI_EXPORT TSplashFormFactory& SplashFormClass();

// Reads the picture of that name (as SplashPictureName gives it) on a
// thread of its own, so the splash that shows it finds it read. Only once
// the application object exists: image reading looks up Qt's plug-ins.
QUMOGUI_EXPORT void PreloadSplashPicture(const QString& name);
// Reads the system's font configuration on a thread of its own, so the
// first window that lays out a text finds it read: reading it is the
// largest part of a start. May come before the application object; a
// system without the font configuration library is left to Qt. The splash
// waits for it before it lays out its texts.
QUMOGUI_EXPORT void PreloadFontConfiguration();
// Shows the splash (again, if it was already up: the old one goes).
QUMOGUI_EXPORT void StartSplash();
// Removes the splash; nothing when none is up.
QUMOGUI_EXPORT void StopSplash();
// Progress text (and, when percent >= 0, the bar) on the splash, painted at
// once since the start does its work on the user-interface thread; nothing
// when no splash is up.
QUMOGUI_EXPORT void ShowSplashProgress(const QString& text, int percent = -1);
// The splash that is up, nullptr when none.
QUMOGUI_EXPORT TSplashForm* CurrentSplash();

// How long a tool tip stays visible (ms), for every widget that sets no
// time of its own; 0 (the start value): Qt's own rule.
QUMOGUI_EXPORT void SetHintHidePause(int ms);
QUMOGUI_EXPORT int HintHidePause();

} // namespace Basegui
