#pragma once
// Preference pages. Each page is a TSettingsFrame: a widget that the
// preferences dialog (Preferencesdialog.h) shows as one tab, in this life
// cycle:
//
//     Init()          once, after creation: build what Load needs
//     Load()          copy the current values into the controls
//     ShowFrame()     each time its tab comes to the front
//     Modified()      asked when the user presses OK ...
//     Save()          ... and only for modified pages: write the controls back
//     Final()         once, before the page goes away (OK or Cancel)
//
// Modified() answers by default whether any edit, check box, combo, spin box
// or date edit on the page changed since Load (StartWatching); a page that
// knows better overrides it.
//
// Application-wide pages register once (RegisterSettings) and appear for
// every user. A screen's own page is a TFormSettingsFrame named by the
// screen's SettingsFrameClass; it knows its screen (Form, FormAs) and reads
// and writes the screen's section of the settings ini:
//
//     class TOpdrachtenSettingsFrame : public TFormSettingsFrame { ... };
//     TSettingsFrameClass TPersoneelOpdrachtenForm::SettingsFrameClass()
//     { return SettingsFrameClassOf<TOpdrachtenSettingsFrame>("TOpdrachtenSettingsFrame"); }
//     RegisterSettings(SettingsFrameClassOf<TAdminPrefsFrame>("TAdminPrefsFrame"));

#include "qumogui_export.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <utility>

class TCustomIniFile;

class QUMOGUI_EXPORT TSettingsFrame : public QWidget
{
public:
    explicit TSettingsFrame(QWidget* parent = nullptr);
    ~TSettingsFrame() override;

    // The tab's caption; by default the widget's window title.
    virtual QString GetTabCaption();
    virtual void Init();
    virtual void Final();
    virtual void Load();
    virtual void Save();
    virtual bool Modified();
    virtual void ShowFrame();

    // The settings file the host opened for this page (nullptr when none).
    TCustomIniFile* IniFile() const { return FIniFile; }
    void SetIniFile(TCustomIniFile* ini) { FIniFile = ini; }

    // Marks the page changed (or not); what Modified() answers by default.
    void SetModified(bool modified) { FModified = modified; }
    // Called by the host after Load: from now on a change in any of the
    // page's editing controls marks it modified. The flag starts cleared.
    void StartWatching();

private:
    TCustomIniFile* FIniFile = nullptr;
    bool FModified = false;
    bool FWatching = false;
};

// The page of one screen's settings.
class QUMOGUI_EXPORT TFormSettingsFrame : public TSettingsFrame
{
public:
    explicit TFormSettingsFrame(QWidget* parent = nullptr);
    ~TFormSettingsFrame() override;

    // Ties the page to its screen; the host does so before Init, so Init,
    // Load and Save can reach the screen.
    void SetForm(QWidget* form) { FForm = form; }

    QWidget* Form() const { return FForm.data(); }
    template <class T>
    T* FormAs() const
    {
        return dynamic_cast<T*>(FForm.data());
    }

    // The screen's section of the settings ini: the one set, else the
    // screen's own (TQumoForm::SettingsSection), else for another widget its
    // dynamic property "SettingsSection" or its objectName.
    QString Section() const;
    void SetSection(const QString& section) { FSection = section; }

    // Values of the screen's section; without an ini file the reads give the
    // default and the writes are lost (logged).
    QString ReadString(const QString& ident, const QString& defaultValue) const;
    int ReadInteger(const QString& ident, int defaultValue) const;
    bool ReadBool(const QString& ident, bool defaultValue) const;
    void WriteString(const QString& ident, const QString& value);
    void WriteInteger(const QString& ident, int value);
    void WriteBool(const QString& ident, bool value);

private:
    QPointer<QWidget> FForm;
    QString FSection;
};

// A page class: its name and how to make one.
struct TSettingsFrameClass
{
    TSettingsFrameClass() = default;
    TSettingsFrameClass(QString className, std::function<TSettingsFrame*(QWidget* parent)> create)
        : ClassName(std::move(className)), Create(std::move(create))
    {
    }
    // A screen's page as the screen names it (TQumoForm::SettingsFrameClass).
    TSettingsFrameClass(std::function<TFormSettingsFrame*(QWidget* parent)> create) // NOLINT(google-explicit-constructor)
    {
        if (create)
            Create = [create = std::move(create)](QWidget* parent) -> TSettingsFrame* { return create(parent); };
    }

    QString ClassName;
    std::function<TSettingsFrame*(QWidget* parent)> Create;

    bool IsNull() const { return !Create; }
    explicit operator bool() const { return !IsNull(); }
};

template <class T>
TSettingsFrameClass SettingsFrameClassOf(const QString& className)
{
    return {className, [](QWidget* parent) -> TSettingsFrame* { return new T(parent); }};
}

// The page of the signed-in user's own preferences ("Gebruiker"): the
// preferences dialog shows the page of the class the program names here
// while a user is logged in. The base shows who is logged in.
class QUMOGUI_EXPORT TBaseUserPrefsFrame : public TSettingsFrame
{
public:
    explicit TBaseUserPrefsFrame(QWidget* parent = nullptr);
    ~TBaseUserPrefsFrame() override;

    QString GetTabCaption() override;
    void Init() override;

    // The class the dialog shows; none until the program sets one.
    static TSettingsFrameClass& UserPrefsFrameClass();

protected:
    // Where a derived page puts its controls (below the user's name).
    QWidget* Body() const { return FBody; }

private:
    QWidget* FBody = nullptr;
};

// Adds an application-wide page. Pages appear by ascending order, and in
// registration order within one order. A class registered again keeps its
// first place (units may register a page that a registration unit lists too).
QUMOGUI_EXPORT void RegisterSettings(const TSettingsFrameClass& frameClass, int order = 0);
// Drops a page (its module is unloaded); false when it was not registered.
QUMOGUI_EXPORT bool UnRegisterSettings(const QString& className);
// The registered pages in the order they appear.
QUMOGUI_EXPORT QList<TSettingsFrameClass> RegisteredSettings();
