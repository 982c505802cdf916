#pragma once
// Every message, question and input box of the program goes through here.
//
//     Qumodlg::QumoMessage("Er zijn geen leerlingen geselecteerd.");
//     if (Qumodlg::QumoQuestion("Wijzigingen bewaren?") != mrYes)
//         return;
//     switch (Qumodlg::MessageDlg(text, mtConfirmation, {mbYes, mbNo, mbCancel}, 0)) ...
//     Qumodlg::QuestionDlg("Kaart", text, mtConfirmation,
//                          {{mrYes, "Ja, druk af"}, {mrNo, "Neen, werp de kaart uit"}}, 0);
//
// The routines build a TDialogRequest and hand it to the current
// IDialogHandler. The program uses Qt message boxes (Dutch buttons); tests
// install TScriptedDialogs (Scripteddialogs.h), which records every text and
// answers what the test queued. A handler is a plain interface so a plug-in
// test can swap it without touching widgets.
//
// At the boundary of a user action (a button's click handler, a menu entry)
// wrap the work in RunAction, or catch and call ShowException: EAbort stays
// silent, the program's own exceptions show their message, anything else is
// an internal fault.

#include "qumogui_export.h"

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>

#include <exception>
#include <functional>
#include <initializer_list>

namespace Sysutils {
class FormatArg;
}

// The modal results of the platform, with its numbers: code compares the
// answer of a dialog or of a modal screen with these.
using TModalResult = int;
inline constexpr TModalResult mrNone = 0;
inline constexpr TModalResult mrOk = 1;
inline constexpr TModalResult mrCancel = 2;
inline constexpr TModalResult mrAbort = 3;
inline constexpr TModalResult mrRetry = 4;
inline constexpr TModalResult mrIgnore = 5;
inline constexpr TModalResult mrYes = 6;
inline constexpr TModalResult mrNo = 7;
inline constexpr TModalResult mrClose = 8;
inline constexpr TModalResult mrHelp = 9;
inline constexpr TModalResult mrAll = 12;
inline constexpr TModalResult mrNoToAll = 13;
inline constexpr TModalResult mrYesToAll = 14;

enum TMsgDlgType
{
    mtWarning,
    mtError,
    mtInformation,
    mtConfirmation,
    mtCustom
};

// In the order the buttons appear on a message dialog.
enum TMsgDlgBtn
{
    mbYes,
    mbNo,
    mbOK,
    mbCancel,
    mbAbort,
    mbRetry,
    mbIgnore,
    mbAll,
    mbNoToAll,
    mbYesToAll,
    mbHelp,
    mbClose
};

// A set of buttons, written as the Pascal set it stands for: {mbYes, mbNo}.
class TMsgDlgButtons
{
public:
    constexpr TMsgDlgButtons() = default;
    constexpr TMsgDlgButtons(std::initializer_list<TMsgDlgBtn> buttons) // NOLINT(google-explicit-constructor)
    {
        for (TMsgDlgBtn b : buttons)
            FBits |= Bit(b);
    }
    constexpr TMsgDlgButtons(TMsgDlgBtn button) : FBits(Bit(button)) {} // NOLINT(google-explicit-constructor)

    constexpr bool Contains(TMsgDlgBtn button) const { return (FBits & Bit(button)) != 0; }
    constexpr bool IsEmpty() const { return FBits == 0; }
    constexpr TMsgDlgButtons operator+(TMsgDlgButtons other) const { return FromBits(FBits | other.FBits); }
    constexpr TMsgDlgButtons operator-(TMsgDlgButtons other) const { return FromBits(FBits & ~other.FBits); }
    friend constexpr bool operator==(TMsgDlgButtons, TMsgDlgButtons) = default;

private:
    static constexpr unsigned Bit(TMsgDlgBtn b) { return 1u << unsigned(b); }
    static constexpr TMsgDlgButtons FromBits(unsigned bits)
    {
        TMsgDlgButtons result;
        result.FBits = bits;
        return result;
    }
    unsigned FBits = 0;
};

inline constexpr TMsgDlgButtons mbYesNo{mbYes, mbNo};
inline constexpr TMsgDlgButtons mbYesNoCancel{mbYes, mbNo, mbCancel};
inline constexpr TMsgDlgButtons mbOKCancel{mbOK, mbCancel};
inline constexpr TMsgDlgButtons mbAbortRetryIgnore{mbAbort, mbRetry, mbIgnore};

// One button of a dialog: the result it gives and its caption.
struct TQuestionButton
{
    TModalResult Result = mrNone;
    QString Caption;
};

// Which routine asked: tests check it, the Qt handler ignores it.
enum class TDialogKind
{
    ShowMessage,
    MessageDlg,
    QuestionDlg,
    QumoMessage,
    QumoQuestion,
    QumoError,
    InputQuery
};

QUMOGUI_EXPORT const char* DialogKindName(TDialogKind kind);

// Everything a handler needs to show one dialog. Standard buttons arrive as
// result/caption pairs (Dutch captions) in the order they are shown.
struct QUMOGUI_EXPORT TDialogRequest
{
    TDialogKind Kind = TDialogKind::ShowMessage;
    TMsgDlgType Type = mtCustom;
    QString Caption;
    // The message, or the prompt of an input box.
    QString Text;
    QList<TQuestionButton> Buttons;
    // The button Enter presses, and the result of Escape or closing the window.
    TModalResult DefaultResult = mrOk;
    TModalResult CancelResult = mrCancel;
    int HelpCtx = 0;

    // True when the user has a real choice (more than one button): a scripted
    // handler answers such a dialog only from its queue.
    bool IsQuestion() const { return Buttons.size() > 1; }
    QStringList ButtonCaptions() const;
    bool HasResult(TModalResult result) const;
};

// Shows dialogs. Show returns the result of the button pressed (CancelResult
// when the window was closed); Input returns true and changes `value` only
// when the user confirmed.
class QUMOGUI_EXPORT IDialogHandler
{
public:
    virtual ~IDialogHandler();
    virtual TModalResult Show(const TDialogRequest& request) = 0;
    virtual bool Input(const TDialogRequest& request, QString& value) = 0;
};

class QDialogButtonBox;
class QHBoxLayout;
class QPushButton;

// Where a dialog of the program opens: over the window it was opened from
// (Qt's own placement), centred on the screen, or centred on the program's
// main window (the screen when there is none).
enum class TDialogPlacement
{
    Owner,
    Screen,
    MainWindow
};

// The base of the program's own dialogs: a QDialog with the program's
// buttons, its placement and its guard.
//
//     TKiesForm::TKiesForm(QWidget* parent) : TQumoDlg(parent)
//     {
//         setWindowTitle(S("Kies een model"));
//         auto* layout = new QVBoxLayout(this);
//         ...
//         AddOkButton(S("&OK"), S("BOK"), [this] {     // the default button
//             CheckKeuze();                              // raises: stays open
//             accept();
//         });
//         AddCancelButton();                             // "&Annuleren", BAnnuleren
//         layout->addWidget(ButtonRow());
//         SetPlacement(TDialogPlacement::MainWindow);
//     }
//     if (dialog.exec() == QDialog::Accepted) ...
//
// Every handler of a button runs guarded (Qumodlg::RunAction): an error is
// shown and the dialog stays open with what the user typed; nothing reaches
// the event loop. The same holds for Enter, Escape and closing the window,
// so a dialog's own accept() or reject() may raise its check. A dialog
// without buttons of its own (a list closed by a double click) adds none.
// It is the dialog base itself, so the one dialog class on QDialog directly.
class QUMOGUI_EXPORT TQumoDlg : public QDialog
{
public:
    explicit TQumoDlg(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~TQumoDlg() override;

    // The row of buttons, right-aligned in the order they were added; the
    // dialog puts it in its layout.
    QWidget* ButtonRow();
    // The default button (Enter). Runs onOk, or accept() without one.
    QPushButton* AddOkButton(const QString& caption = QStringLiteral("&OK"),
                             const QString& objectName = QStringLiteral("BOK"), std::function<void()> onOk = {});
    // Runs onCancel, or reject() without one.
    QPushButton* AddCancelButton(const QString& caption = QStringLiteral("&Annuleren"),
                                 const QString& objectName = QStringLiteral("BAnnuleren"),
                                 std::function<void()> onCancel = {});
    // A button that closes the dialog with `result` (done), as the buttons
    // of a question do.
    QPushButton* AddResultButton(const QString& caption, const QString& objectName, int result,
                                 bool isDefault = false);
    // A button of the dialog's own that runs `handler` and leaves it open.
    QPushButton* AddButton(const QString& caption, const QString& objectName, std::function<void()> handler);

    TDialogPlacement Placement() const { return FPlacement; }
    // Applied when the dialog shows for the first time.
    void SetPlacement(TDialogPlacement placement) { FPlacement = placement; }

    // The action wrapped for QObject::connect and for the framework's own
    // events of controls: an error is shown, never passed on.
    static std::function<void()> Guarded(std::function<void()> action);
    static bool RunUserAction(const std::function<void()>& action);

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QPushButton* NewButton(const QString& caption, const QString& objectName);

    QWidget* FButtonRow = nullptr;
    QHBoxLayout* FButtonLayout = nullptr;
    TDialogPlacement FPlacement = TDialogPlacement::Owner;
    bool FPlaced = false;
};

namespace Qumodlg {

// Places a window in the middle of the screen, or of the main window (the
// screen when there is none shown).
QUMOGUI_EXPORT void CenterOnScreen(QWidget& window);
QUMOGUI_EXPORT void CenterOnMainWindow(QWidget& window);

// The "OK" (BOK, default) and "Annuleren" (BAnnuleren) buttons of the
// program's own dialogs: OK runs onOk, Annuleren rejects the dialog. The
// caller adds the box to its layout; okButton receives the OK button.
QUMOGUI_EXPORT QDialogButtonBox* AddOkCancelButtons(QDialog* dialog, std::function<void()> onOk,
                                                          QPushButton** okButton = nullptr);


// Installs `handler` (nullptr: the program's Qt message boxes) and returns
// the one it replaces, for the caller to put back. The caller keeps ownership.
QUMOGUI_EXPORT IDialogHandler* SetDialogHandler(IDialogHandler* handler);
QUMOGUI_EXPORT IDialogHandler& DialogHandler();

// The Dutch caption of a standard button, its result, and the caption of a
// dialog type ("Waarschuwing", "Fout", "Informatie", "Bevestigen"; the
// program's title for mtCustom).
QUMOGUI_EXPORT QString ButtonCaption(TMsgDlgBtn button);
QUMOGUI_EXPORT TModalResult ButtonResult(TMsgDlgBtn button);
QUMOGUI_EXPORT QString TypeCaption(TMsgDlgType type);
// The title of message boxes without a caption of their own.
QUMOGUI_EXPORT QString ApplicationTitle();

// A plain message with an OK button.
QUMOGUI_EXPORT void ShowMessage(const QString& text);
// A message of the given type with the given buttons (none means OK); the
// result of the button pressed. Enter presses OK, else Yes, else the first
// button; Escape gives Cancel, else No, else OK, else the last button.
QUMOGUI_EXPORT TModalResult MessageDlg(const QString& text, TMsgDlgType type, TMsgDlgButtons buttons,
                                            int helpCtx = 0);
QUMOGUI_EXPORT TModalResult MessageDlg(const QString& caption, const QString& text, TMsgDlgType type,
                                            TMsgDlgButtons buttons, int helpCtx = 0);
// A dialog with buttons of the caller's captions. Enter presses the first;
// Escape gives the button with mrCancel, else mrNo, else the last one.
QUMOGUI_EXPORT TModalResult QuestionDlg(const QString& caption, const QString& text, TMsgDlgType type,
                                             const QList<TQuestionButton>& buttons, int helpCtx = 0);
// The same with the button Enter presses given by its result (a result no
// button has leaves the first).
QUMOGUI_EXPORT TModalResult QuestionDlgDefault(const QString& caption, const QString& text, TMsgDlgType type,
                                               const QList<TQuestionButton>& buttons, TModalResult defaultResult);

// The framework's information message, question (Yes and No unless other
// buttons are given; mrYes is 6) and error message.
QUMOGUI_EXPORT void QumoMessage(const QString& text);
QUMOGUI_EXPORT void QumoMessageFmt(const QString& format, std::initializer_list<Sysutils::FormatArg> args);
QUMOGUI_EXPORT TModalResult QumoQuestion(const QString& text, TMsgDlgButtons buttons = mbYesNo);
QUMOGUI_EXPORT void QumoError(const QString& text);

// One line of text: true and `value` changed when the user pressed OK.
QUMOGUI_EXPORT bool InputQuery(const QString& caption, const QString& prompt, QString& value);
// The text typed, or `defaultValue` when the user cancelled.
QUMOGUI_EXPORT QString InputBox(const QString& caption, const QString& prompt, const QString& defaultValue);

// Asks for the name of a file to write: the caption, a suggested name and a
// filter ("PDF-bestand (*.pdf)"); empty when the user cancelled. The file
// dialog of the desktop unless a handler was set (tests answer it).
QUMOGUI_EXPORT QString SaveFileName(const QString& caption, const QString& suggested, const QString& filter);
using TSaveFileNameHandler = std::function<QString(const QString& caption, const QString& suggested, const QString& filter)>;
// Empty restores the file dialog; returns the handler it replaced.
QUMOGUI_EXPORT TSaveFileNameHandler SetSaveFileNameHandler(TSaveFileNameHandler handler);

// Asks for the name of an existing file to read, the same way: the
// caption, the folder or file to start from and a filter; empty when the
// user cancelled. Tests answer it through their own handler.
QUMOGUI_EXPORT QString OpenFileName(const QString& caption, const QString& start, const QString& filter);
using TOpenFileNameHandler = std::function<QString(const QString& caption, const QString& start, const QString& filter)>;
QUMOGUI_EXPORT TOpenFileNameHandler SetOpenFileNameHandler(TOpenFileNameHandler handler);

// Shows an exception caught at a user-action boundary: EAbort shows nothing,
// the program's exceptions (Exception and descendants) their Message(), any
// other exception "Interne fout: " and its text.
QUMOGUI_EXPORT void ShowException(const std::exception& error);
// Runs a user action, showing whatever it throws. False when it threw
// (EAbort included).
QUMOGUI_EXPORT bool RunAction(const std::function<void()>& action);

// Logs a broken invariant; use QUMO_ASSERT.
QUMOGUI_EXPORT void AssertFailed(const char* condition, const char* file, int line);

} // namespace Qumodlg

// A soft assert: when `cond` is false, logs "Interne fout: <cond>" with the
// file and line (qWarning) and runs the optional recovery statement, in
// release builds too. The program goes on:
//     QUMO_ASSERT(index >= 0, return false);
// The recovery statement may return or throw; break and continue do not
// reach the caller's loop.
#define QUMO_ASSERT(cond, ...)                                      \
    do {                                                            \
        if (!(cond)) {                                              \
            ::Qumodlg::AssertFailed(#cond, __FILE__, __LINE__);     \
            __VA_ARGS__;                                            \
        }                                                           \
    } while (false)
