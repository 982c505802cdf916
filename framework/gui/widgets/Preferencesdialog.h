#pragma once
// The preferences dialog: one tab per registered preference page
// (RegisterSettings, Settingsframe.h), and, when opened from a screen, that
// screen's own page in front.
//
//     TPreferencesDialog::Execute(mainWindow, activeScreen);   // a TQumoForm, or nullptr
//
// The pages are made, Init-ed and Load-ed when the dialog is built. "OK"
// (BOK) saves every page that says it is modified and then writes the
// settings file; a page whose Save throws keeps the dialog open on its tab,
// with the error shown. "Annuleren" (BCancel) saves nothing. Every page gets
// Final once when the dialog closes.

#include "qumogui_export.h"
#include "Settingsframe.h"

#include "Qumodlg.h"
#include <QList>

#include <memory>

class QPushButton;
class QTabWidget;
class TCustomIniFile;
class TQumoForm;

class QUMOGUI_EXPORT TPreferencesDialog : public TQumoDlg
{
public:
    // `ini` is the settings file the pages read and write (the caller keeps
    // it); without one the dialog opens the user's settings file itself.
    explicit TPreferencesDialog(QWidget* parent = nullptr, TCustomIniFile* ini = nullptr);
    ~TPreferencesDialog() override;

    // Adds the page of one screen and brings it to the front; nullptr when
    // the class is null or the page failed to load (the error was shown).
    TSettingsFrame* AddFormFrame(QWidget* form, const TSettingsFrameClass& frameClass);

    QList<TSettingsFrame*> Frames() const;
    TSettingsFrame* FrameByCaption(const QString& caption) const;
    TCustomIniFile* IniFile() const { return FIni; }

    // Brings the page of that class (a registered page) to the front; false
    // when the dialog has none.
    bool ShowPage(const QString& className);

    // What OK does before closing: false when a page refused.
    bool SaveChanges();

    // Shows the dialog modally, with the page of `form` (its
    // SettingsFrameClass) when given; true when the user pressed OK.
    static bool Execute(QWidget* parent, TQumoForm* form = nullptr);
    static bool Execute(QWidget* parent, QWidget* form, const TSettingsFrameClass& formFrame);
    // Shows the dialog with the registered page of that class in front
    // (added when it is not registered).
    static bool ExecutePage(QWidget* parent, const TSettingsFrameClass& page);

    void done(int result) override;

private:
    // Makes, initialises and loads a page; nullptr when that failed.
    TSettingsFrame* AddFrame(const TSettingsFrameClass& frameClass, QWidget* form);
    void FinalAll();

    std::unique_ptr<TCustomIniFile> FOwnIni;
    TCustomIniFile* FIni = nullptr;
    QTabWidget* FTabs = nullptr;
    QPushButton* FOK = nullptr;
    QPushButton* FCancel = nullptr;
    bool FFinalDone = false;
};
