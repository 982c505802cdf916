/*
 * Turns each message, question and text prompt into a TDialogRequest and gives it to the current
 * handler, which is the Qt one unless SetDialogHandler put another in its place. Messages and
 * questions pass through ShowRequest, which may hold back a one-button message until the event
 * loop runs; text prompts go straight to the handler. File name dialogs have replaceable functions
 * of their own. RunAction is the shared guard for user actions: it turns exceptions into dialogs,
 * and TQumoDlg sends its button clicks, key presses and close events through it.
 */
#include "Qumodlg.h"

#include "Deferredmessages.h"

#include "db/Db.h"
#include "db/Netappserver.h"
#include "rtl/Format.h"
#include "rtl/Rtlerrors.h"
#include "script/Scriptexec.h"
#include "rtl/Named.h"

#include <QAbstractButton>
#include <QDialog>
#include <QDialogButtonBox>
#include <QApplication>
#include <QCloseEvent>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHash>
#include <QInputDialog>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMetaObject>
#include <QPushButton>
#include <QScreen>
#include <QThread>
#include <QTimer>
#include <utility>
#include <QtDebug>

#include <cstdio>

IDialogHandler::~IDialogHandler() = default;

const char* DialogKindName(TDialogKind kind)
{
    switch (kind) {
    case TDialogKind::ShowMessage: return "ShowMessage";
    case TDialogKind::MessageDlg: return "MessageDlg";
    case TDialogKind::QuestionDlg: return "QuestionDlg";
    case TDialogKind::QumoMessage: return "QumoMessage";
    case TDialogKind::QumoQuestion: return "QumoQuestion";
    case TDialogKind::QumoError: return "QumoError";
    case TDialogKind::InputQuery: return "InputQuery";
    }
    return "?";
}

QStringList TDialogRequest::ButtonCaptions() const
{
    QStringList captions;
    for (const TQuestionButton& b : Buttons)
        captions << b.Caption;
    return captions;
}

// The request builders ask this before they name a default or cancel result, so that result
// belongs to a button that is really there.
bool TDialogRequest::HasResult(TModalResult result) const
{
    for (const TQuestionButton& b : Buttons)
        if (b.Result == result)
            return true;
    return false;
}

namespace {

QMessageBox::Icon IconOf(TMsgDlgType type)
{
    switch (type) {
    case mtWarning: return QMessageBox::Warning;
    case mtError: return QMessageBox::Critical;
    case mtInformation: return QMessageBox::Information;
    case mtConfirmation: return QMessageBox::Question;
    case mtCustom: break;
    }
    return QMessageBox::NoIcon;
}

// The role only decides where the platform's layout puts the button; the
// result we return comes from our own map.
QMessageBox::ButtonRole RoleOf(TModalResult result)
{
    switch (result) {
    case mrOk:
    case mrAll:
    case mrRetry:
    case mrIgnore: return QMessageBox::AcceptRole;
    case mrYes:
    case mrYesToAll: return QMessageBox::YesRole;
    case mrNo:
    case mrNoToAll: return QMessageBox::NoRole;
    case mrCancel:
    case mrAbort:
    case mrClose: return QMessageBox::RejectRole;
    case mrHelp: return QMessageBox::HelpRole;
    default: return QMessageBox::ActionRole;
    }
}

// False without an application object, and also for a plain QCoreApplication or QGuiApplication:
// Qt widgets can only be made under a QApplication.
bool HaveWidgets()
{
    return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
}

// Dialogs asked for from a worker thread are shown by the GUI thread, which
// the worker waits for.
template <class Fn>
auto InGuiThread(Fn fn) -> decltype(fn())
{
    // On the GUI thread itself the call must be direct: a blocking queued call to the own thread
    // would wait for itself forever. Without an application object there is no thread to hand over
    // to, so fn runs here as well.
    QCoreApplication* app = QCoreApplication::instance();
    if (app == nullptr || QThread::currentThread() == app->thread())
        return fn();
    // The result type needs a default value, because it is filled in by the other thread.
    // Capturing by reference works since this frame stays alive until the blocking call returns.
    decltype(fn()) result{};
    QMetaObject::invokeMethod(app, [&] { result = fn(); }, Qt::BlockingQueuedConnection);
    return result;
}

class TQtDialogHandler final : public IDialogHandler
{
public:
    TModalResult Show(const TDialogRequest& request) override
    {
        return InGuiThread([&] { return ShowHere(request); });
    }

    bool Input(const TDialogRequest& request, QString& value) override
    {
        // The dialog works on a copy, so a cancelled prompt leaves the caller's text as it was.
        QString typed = value;
        const bool ok = InGuiThread([&] { return InputHere(request, typed); });
        if (ok)
            value = typed;
        return ok;
    }

private:
    static TModalResult ShowHere(const TDialogRequest& request)
    {
        if (!HaveWidgets()) {
            // A console run (a tool, a server-side test) has nobody to ask.
            std::fprintf(stderr, "%s: %s\n", qPrintable(request.Caption), qPrintable(request.Text));
            // The answer is the cautious one: a question with Yes and No gets mrNo here, a plain
            // message mrOk.
            return request.CancelResult;
        }
        QMessageBox box(IconOf(request.Type), request.Caption, request.Text, QMessageBox::NoButton,
                        QApplication::activeWindow());
        // Results are looked up by button, not by role or caption: mrOk and mrRetry share
        // AcceptRole, and captions are free text. The first button with its own result is
        // therefore found whatever order the platform lays them out in.
        QHash<QAbstractButton*, TModalResult> results;
        for (const TQuestionButton& b : request.Buttons) {
            QPushButton* button = box.addButton(b.Caption, RoleOf(b.Result));
            results.insert(button, b.Result);
            // When several buttons carry the default result, the last one added becomes the
            // default, since each call replaces the one before. The escape button below works the
            // same way.
            if (b.Result == request.DefaultResult)
                box.setDefaultButton(button);
            if (b.Result == request.CancelResult)
                box.setEscapeButton(button);
        }
        box.exec();
        QAbstractButton* clicked = box.clickedButton();
        // Without a clicked button the answer is the cancel result, so the caller gets a usable
        // result however the box ended.
        return clicked != nullptr ? results.value(clicked, request.CancelResult) : request.CancelResult;
    }

    static bool InputHere(const TDialogRequest& request, QString& value)
    {
        if (!HaveWidgets())
            return false;
        QInputDialog dialog(QApplication::activeWindow());
        dialog.setWindowTitle(request.Caption);
        dialog.setLabelText(request.Text);
        dialog.setTextValue(value);
        // Qt's own captions would follow its translations; these keep the prompt's buttons worded
        // like those of the messages.
        dialog.setOkButtonText(Qumodlg::ButtonCaption(mbOK));
        dialog.setCancelButtonText(Qumodlg::ButtonCaption(mbCancel));
        if (dialog.exec() != QDialog::Accepted)
            return false;
        value = dialog.textValue();
        return true;
    }
};

TQtDialogHandler& QtHandler()
{
    static TQtDialogHandler handler;
    return handler;
}

// Null means the Qt handler. The pointer is only borrowed: nothing here deletes it, so an
// installed handler must live until it is replaced.
IDialogHandler* GCurrentHandler = nullptr;

// A message reads from its first words: the empty lines some texts are
// built with in front (a list put together line by line) go.
QString WithoutLeadingEmptyLines(const QString& text)
{
    // start moves only past a line break, so the indent of the first real line stays. For "\n  \n
    // Naam" it becomes 1 and then 4, the N ends the loop, and "  Naam" is left. A text of line
    // breaks alone becomes empty.
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\n'))
            start = i + 1;
        else if (!c.isSpace())
            break;
    }
    return start == 0 ? text : text.mid(start);
}

TDialogRequest StandardRequest(TDialogKind kind, const QString& caption, const QString& text, TMsgDlgType type,
                               TMsgDlgButtons buttons, int helpCtx)
{
    // An empty set becomes OK, which guarantees at least one button; first() and last() below
    // depend on that.
    if (buttons.IsEmpty())
        buttons = mbOK;
    TDialogRequest r;
    r.Kind = kind;
    r.Type = type;
    r.Caption = caption.isEmpty() ? Qumodlg::TypeCaption(type) : caption;
    r.Text = WithoutLeadingEmptyLines(text);
    r.HelpCtx = helpCtx;
    // Buttons come in the order of the enum, whatever order the caller named them in. The loop
    // needs mbYes and mbClose to remain the ends of the range: a button value outside it would be
    // dropped.
    for (int b = mbYes; b <= mbClose; ++b) {
        const auto button = TMsgDlgBtn(b);
        if (buttons.Contains(button))
            r.Buttons.append({Qumodlg::ButtonResult(button), Qumodlg::ButtonCaption(button)});
    }
    // Gives the result of the first preferred button that is in the set, else the fallback.
    auto pick = [&](std::initializer_list<TMsgDlgBtn> preference, TModalResult fallback) {
        for (TMsgDlgBtn b : preference)
            if (buttons.Contains(b))
                return Qumodlg::ButtonResult(b);
        return fallback;
    };
    // Yes, No and Cancel give mrYes as default and mrCancel as cancel result; Yes and No give
    // mrYes and mrNo. OK alone gives mrOk for both, so escaping a message counts as having read
    // it. Abort with Retry matches no preference, so the first and last button in enum order
    // decide.
    r.DefaultResult = pick({mbOK, mbYes}, r.Buttons.first().Result);
    r.CancelResult = pick({mbCancel, mbNo, mbOK}, r.Buttons.last().Result);
    return r;
}

} // namespace

namespace Qumodlg {

namespace {
// Declared early because SetDialogHandler must empty the queue, which is defined further down.
void ShowWaiting();
} // namespace

IDialogHandler* SetDialogHandler(IDialogHandler* handler)
{
    // A waiting message goes to the handler that was in place when it was given.
    ShowWaiting();
    // The old value is returned so that a temporary handler can be taken out again by passing it
    // back. Null is a valid previous value and brings the Qt handler back.
    IDialogHandler* previous = GCurrentHandler;
    GCurrentHandler = handler;
    return previous;
}

IDialogHandler& DialogHandler()
{
    // Looked up at every call, so a new handler takes effect from the next dialog on.
    return GCurrentHandler != nullptr ? *GCurrentHandler : QtHandler();
}

QString ButtonCaption(TMsgDlgBtn button)
{
    switch (button) {
    case mbYes: return QStringLiteral("Ja");
    case mbNo: return QStringLiteral("Nee");
    case mbOK: return QStringLiteral("OK");
    case mbCancel: return QStringLiteral("Annuleren");
    case mbAbort: return QStringLiteral("Afbreken");
    case mbRetry: return QStringLiteral("Opnieuw");
    case mbIgnore: return QStringLiteral("Negeren");
    case mbAll: return QStringLiteral("Alle");
    case mbNoToAll: return QStringLiteral("Nee voor alle");
    case mbYesToAll: return QStringLiteral("Ja voor alle");
    case mbHelp: return QStringLiteral("Help");
    case mbClose: return QStringLiteral("Sluiten");
    }
    return {};
}

TModalResult ButtonResult(TMsgDlgBtn button)
{
    switch (button) {
    case mbYes: return mrYes;
    case mbNo: return mrNo;
    case mbOK: return mrOk;
    case mbCancel: return mrCancel;
    case mbAbort: return mrAbort;
    case mbRetry: return mrRetry;
    case mbIgnore: return mrIgnore;
    case mbAll: return mrAll;
    case mbNoToAll: return mrNoToAll;
    case mbYesToAll: return mrYesToAll;
    case mbHelp: return mrHelp;
    case mbClose: return mrClose;
    }
    return mrNone;
}

// The caption for a dialog that was given none; a custom type has no word of its own and takes the
// application's title.
QString TypeCaption(TMsgDlgType type)
{
    switch (type) {
    case mtWarning: return QStringLiteral("Waarschuwing");
    case mtError: return QStringLiteral("Fout");
    case mtInformation: return QStringLiteral("Informatie");
    case mtConfirmation: return QStringLiteral("Bevestigen");
    case mtCustom: break;
    }
    return ApplicationTitle();
}

QString ApplicationTitle()
{
    const QString name = QCoreApplication::applicationName();
    return name.isEmpty() ? QStringLiteral("QUMO") : name;
}

namespace {

// A count and not a flag, so that with nested TDeferMessages objects messages stay deferred until
// the outermost one is gone.
int GDeferDepth = 0;

// Messages waiting for the event loop, in the order they were given.
QList<TDialogRequest>& Waiting()
{
    static QList<TDialogRequest> waiting;
    return waiting;
}

void ShowWaiting()
{
    // The queue is emptied before anything shows. A dialog runs its own event loop, in which new
    // messages can be queued: they land in an empty list and start a timer of their own, and
    // nothing is shown twice.
    const QList<TDialogRequest> waiting = std::exchange(Waiting(), {});
    for (const TDialogRequest& request : waiting) {
        // Each message is guarded on its own, so one that fails does not take the rest with it,
        // and no exception escapes into the event loop when the timer calls this. The failure is
        // only logged, since showing it would need another dialog.
        try {
            DialogHandler().Show(request);
        } catch (const std::exception& e) {
            qWarning("Interne fout: bericht tonen: %s", e.what());
        }
    }
}

// A message while messages are deferred waits for the event loop; anything
// that needs an answer is asked at once.
TModalResult ShowRequest(const TDialogRequest& request)
{
    QCoreApplication* app = QCoreApplication::instance();
    // All four conditions are needed: a second button means the caller needs a real answer, and
    // the queue and its timer are used from the GUI thread only. A message from a worker goes
    // straight to the handler, also while messages are deferred.
    if (GDeferDepth > 0 && request.Buttons.size() <= 1 && app != nullptr
        && QThread::currentThread() == app->thread()) {
        Waiting().append(request);
        // Only the message that makes the queue non-empty starts the timer. Three messages in a
        // row give one timer, which shows all three in order.
        if (Waiting().size() == 1)
            QTimer::singleShot(0, app, [] { ShowWaiting(); });
        // The caller gets the result of the single button at once, as if it had been pressed,
        // though nobody has seen the message yet.
        return request.Buttons.isEmpty() ? mrOk : request.Buttons.first().Result;
    }
    return DialogHandler().Show(request);
}

} // namespace

TDeferMessages::TDeferMessages()
{
    ++GDeferDepth;
}

TDeferMessages::~TDeferMessages()
{
    // Shows nothing itself: messages already queued wait for their timer. That timer can also fire
    // while this object still exists, if an event loop runs in the meantime.
    --GDeferDepth;
}

void ShowMessage(const QString& text)
{
    ShowRequest(StandardRequest(TDialogKind::ShowMessage, ApplicationTitle(), text, mtCustom, mbOK, 0));
}

TModalResult MessageDlg(const QString& text, TMsgDlgType type, TMsgDlgButtons buttons, int helpCtx)
{
    // The empty caption makes StandardRequest choose one by type, such as "Waarschuwing" for
    // mtWarning.
    return MessageDlg(QString(), text, type, buttons, helpCtx);
}

TModalResult MessageDlg(const QString& caption, const QString& text, TMsgDlgType type, TMsgDlgButtons buttons,
                        int helpCtx)
{
    return ShowRequest(StandardRequest(TDialogKind::MessageDlg, caption, text, type, buttons, helpCtx));
}

namespace {

// The counterpart of StandardRequest for buttons with captions of their own. The caller's order is
// kept and has meaning: the first button is the default. Escape gives mrCancel when a button has
// it, else mrNo, else the last button's result, so a list without either should end with the
// harmless choice.
TDialogRequest QuestionRequest(const QString& caption, const QString& text, TMsgDlgType type,
                               const QList<TQuestionButton>& buttons, int helpCtx)
{
    TDialogRequest r;
    r.Kind = TDialogKind::QuestionDlg;
    r.Type = type;
    r.Caption = caption.isEmpty() ? TypeCaption(type) : caption;
    r.Text = WithoutLeadingEmptyLines(text);
    r.HelpCtx = helpCtx;
    r.Buttons = buttons;
    if (r.Buttons.isEmpty())
        r.Buttons.append({mrOk, ButtonCaption(mbOK)});
    r.DefaultResult = r.Buttons.first().Result;
    r.CancelResult = r.HasResult(mrCancel) ? mrCancel : r.HasResult(mrNo) ? mrNo : r.Buttons.last().Result;
    return r;
}

} // namespace

TModalResult QuestionDlg(const QString& caption, const QString& text, TMsgDlgType type,
                         const QList<TQuestionButton>& buttons, int helpCtx)
{
    return ShowRequest(QuestionRequest(caption, text, type, buttons, helpCtx));
}

TModalResult QuestionDlgDefault(const QString& caption, const QString& text, TMsgDlgType type,
                                const QList<TQuestionButton>& buttons, TModalResult defaultResult)
{
    TDialogRequest r = QuestionRequest(caption, text, type, buttons, 0);
    // A default that no button has is ignored, and the first button stays the default.
    if (r.HasResult(defaultResult))
        r.DefaultResult = defaultResult;
    return ShowRequest(r);
}

void QumoMessage(const QString& text)
{
    ShowRequest(StandardRequest(TDialogKind::QumoMessage, ApplicationTitle(), text, mtInformation, mbOK, 0));
}

void QumoMessageFmt(const QString& format, std::initializer_list<Sysutils::FormatArg> args)
{
    QumoMessage(Sysutils::Format(format, args));
}

TModalResult QumoQuestion(const QString& text, TMsgDlgButtons buttons)
{
    return ShowRequest(
        StandardRequest(TDialogKind::QumoQuestion, ApplicationTitle(), text, mtConfirmation, buttons, 0));
}

void QumoError(const QString& text)
{
    ShowRequest(StandardRequest(TDialogKind::QumoError, QString(), text, mtError, mbOK, 0));
}

bool InputQuery(const QString& caption, const QString& prompt, QString& value)
{
    // Goes to the handler directly and is never deferred, because the caller needs the typed text.
    // The buttons are listed for handlers that look at the request; the Qt handler makes its own
    // OK and Cancel.
    TDialogRequest r;
    r.Kind = TDialogKind::InputQuery;
    r.Caption = caption;
    r.Text = prompt;
    r.Buttons = {{mrOk, ButtonCaption(mbOK)}, {mrCancel, ButtonCaption(mbCancel)}};
    return DialogHandler().Input(r, value);
}

QString InputBox(const QString& caption, const QString& prompt, const QString& defaultValue)
{
    QString value = defaultValue;
    // Cancelling and accepting the default unchanged look the same to the caller; use InputQuery
    // when the difference matters.
    return InputQuery(caption, prompt, value) ? value : defaultValue;
}

namespace {
// Held in a function so that it exists at first use, even when that happens during the start-up of
// another source file. Empty means the Qt dialog.
TSaveFileNameHandler& SaveFileNameHandler()
{
    static TSaveFileNameHandler handler;
    return handler;
}
} // namespace

QString SaveFileName(const QString& caption, const QString& suggested, const QString& filter)
{
    // The installed function goes first, so it also answers in a run without widgets. An empty
    // name means that no file was chosen. Unlike messages, this is not handed to the GUI thread:
    // call it from there.
    if (SaveFileNameHandler())
        return SaveFileNameHandler()(caption, suggested, filter);
    if (!HaveWidgets())
        return QString();
    return QFileDialog::getSaveFileName(QApplication::activeWindow(), caption, suggested, filter);
}

TSaveFileNameHandler SetSaveFileNameHandler(TSaveFileNameHandler handler)
{
    // Returns the function that was installed, to be put back later; an empty one brings the Qt
    // dialog back.
    return std::exchange(SaveFileNameHandler(), std::move(handler));
}

namespace {
TOpenFileNameHandler& OpenFileNameHandler()
{
    static TOpenFileNameHandler handler;
    return handler;
}
} // namespace

QString OpenFileName(const QString& caption, const QString& start, const QString& filter)
{
    // Follows the same order as SaveFileName: installed function, then an empty name without
    // widgets, then the Qt dialog.
    if (OpenFileNameHandler())
        return OpenFileNameHandler()(caption, start, filter);
    if (!HaveWidgets())
        return QString();
    return QFileDialog::getOpenFileName(QApplication::activeWindow(), caption, start, filter);
}

TOpenFileNameHandler SetOpenFileNameHandler(TOpenFileNameHandler handler)
{
    return std::exchange(OpenFileNameHandler(), std::move(handler));
}

void ShowException(const std::exception& error)
{
    // EAbort ends an action silently. It has to be tested first, or the branches below would show
    // it as an error.
    if (dynamic_cast<const EAbort*>(&error) != nullptr)
        return;
    // The runtime library's errors keep their English wording in the
    // exception (comparisons rely on it); the user reads them in Dutch.
    if (const auto* own = dynamic_cast<const Exception*>(&error))
        QumoError(Scriptexec::DutchErrorText(own->Message()));
    else
        QumoError(QStringLiteral("Interne fout: ") + QString::fromLocal8Bit(error.what()));
}

// A lost connection to the application server offers "Opnieuw proberen",
// which runs the action again.
bool RunAction(const std::function<void()>& action)
{
    // True only when the action ran to its end; after any exception, EAbort included, the answer
    // is false. An empty function throws when called and is reported as an internal error, so
    // callers pass a real one.
    try {
        action();
        return true;
    } catch (const EConnectionLost& e) {
        // The server could not be reached: the user may try again once it
        // is back (the next call connects anew).
        if (QuestionDlg(QStringLiteral("Verbinding met de server"), e.Message(), mtError,
                        {{mrRetry, QStringLiteral("Opnieuw proberen")}, {mrCancel, QStringLiteral("Annuleren")}})
            == mrRetry)
            return RunAction(action);
    } catch (const std::exception& e) {
        ShowException(e);
    } catch (...) {
        QumoError(QStringLiteral("Interne fout: onbekende uitzondering"));
    }
    return false;
}

void AssertFailed(const char* condition, const char* file, int line)
{
    // Only logs and returns: the code after a failed check goes on running.
    qWarning("Interne fout: \"%s\" in %s:%d", condition, file, line);
}

} // namespace Qumodlg

namespace Qumodlg {

// For a plain QDialog that is not a TQumoDlg. OK does not close the dialog by itself: onOk has to
// call accept() once its checks pass. Cancel rejects directly. The dialog owns the box, but the
// caller still has to place it in a layout.
QDialogButtonBox* AddOkCancelButtons(QDialog* dialog, std::function<void()> onOk, QPushButton** okButton)
{
    auto* buttons = new QDialogButtonBox(dialog);
    QPushButton* ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("BOK"));
    ok->setDefault(true);
    QPushButton* cancel = buttons->addButton(QStringLiteral("Annuleren"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("BAnnuleren"));
    // The OK check runs guarded: an error is shown and the dialog stays open.
    QObject::connect(ok, &QPushButton::clicked, dialog, [onOk = std::move(onOk)] { RunAction(onOk); });
    QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    // The pointer is optional, for callers that want to enable or disable OK later.
    if (okButton)
        *okButton = ok;
    return buttons;
}

} // namespace Qumodlg

// --- TQumoDlg ----------------------------------------------------------------

TQumoDlg::TQumoDlg(QWidget* parent, Qt::WindowFlags flags) : QDialog(parent, flags) {}

TQumoDlg::~TQumoDlg() = default;

QWidget* TQumoDlg::ButtonRow()
{
    // Made at first use, so a dialog without buttons has no empty row. The stretch goes in first
    // and pushes the buttons to the right, in the order they are added.
    if (!FButtonRow) {
        FButtonRow = Named<QWidget>(QStringLiteral("PNButtons"), this);
        FButtonLayout = new QHBoxLayout(FButtonRow);
        FButtonLayout->setContentsMargins(0, 0, 0, 0);
        FButtonLayout->addStretch();
    }
    return FButtonRow;
}

QPushButton* TQumoDlg::NewButton(const QString& caption, const QString& objectName)
{
    // Must come first: the row and its layout are null until this has run.
    ButtonRow();
    auto* button = Named<QPushButton>(objectName, caption, FButtonRow);
    // Only the OK button answers Enter.
    button->setAutoDefault(false);
    FButtonLayout->addWidget(button);
    return button;
}

QPushButton* TQumoDlg::AddOkButton(const QString& caption, const QString& objectName, std::function<void()> onOk)
{
    QPushButton* button = NewButton(caption, objectName);
    button->setDefault(true);
    // Without a handler OK accepts the dialog. A handler replaces that, so it must call accept()
    // itself; when it throws, the error is shown and the dialog stays open.
    if (!onOk)
        onOk = [this] { accept(); };
    connect(button, &QPushButton::clicked, this, Guarded(std::move(onOk)));
    return button;
}

QPushButton* TQumoDlg::AddCancelButton(const QString& caption, const QString& objectName,
                                       std::function<void()> onCancel)
{
    QPushButton* button = NewButton(caption, objectName);
    // As with OK, a handler of its own replaces the closing and must call reject() when the dialog
    // should go.
    if (!onCancel)
        onCancel = [this] { reject(); };
    connect(button, &QPushButton::clicked, this, Guarded(std::move(onCancel)));
    return button;
}

QPushButton* TQumoDlg::AddResultButton(const QString& caption, const QString& objectName, int result, bool isDefault)
{
    QPushButton* button = NewButton(caption, objectName);
    button->setDefault(isDefault);
    // done() closes the dialog and makes exec() return this result, so one dialog can offer more
    // outcomes than accepted and rejected.
    connect(button, &QPushButton::clicked, this, Guarded([this, result] { done(result); }));
    return button;
}

QPushButton* TQumoDlg::AddButton(const QString& caption, const QString& objectName, std::function<void()> handler)
{
    QPushButton* button = NewButton(caption, objectName);
    // Leaves the dialog open unless the handler closes it.
    connect(button, &QPushButton::clicked, this, Guarded(std::move(handler)));
    return button;
}

std::function<void()> TQumoDlg::Guarded(std::function<void()> action)
{
    // The action moves into the returned function, which can outlive the caller. RunAction's
    // answer is dropped, as a click has no use for it; what counts is that no exception travels
    // through Qt's signal code.
    return [action = std::move(action)] { Qumodlg::RunAction(action); };
}

bool TQumoDlg::RunUserAction(const std::function<void()>& action)
{
    return Qumodlg::RunAction(action);
}

namespace {

void CenterOn(QWidget& window, const QRect& area)
{
    // Uses the frame, title bar included, because move() positions the frame too. A frame of 400
    // by 300 on an area of 1920 by 1080 at the origin lands at (760, 390).
    QRect frame = window.frameGeometry();
    frame.moveCenter(area.center());
    window.move(frame.topLeft());
}

} // namespace

void Qumodlg::CenterOnScreen(QWidget& window)
{
    // The available area leaves out task bars and docks. Without a screen the window stays where
    // it is.
    if (QScreen* screen = QGuiApplication::primaryScreen())
        CenterOn(window, screen->availableGeometry());
}

void Qumodlg::CenterOnMainWindow(QWidget& window)
{
    // Takes the first visible main window found; the window itself is skipped, so it is never
    // centred on its own old position. Without one the screen is used.
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top != &window && top->isVisible() && top->inherits("QMainWindow")) {
            CenterOn(window, top->frameGeometry());
            return;
        }
    CenterOnScreen(window);
}

void TQumoDlg::showEvent(QShowEvent* event)
{
    // The base class goes first, since it may place the dialog over its parent and would otherwise
    // undo the placement below. Owner placement leaves that result alone.
    QDialog::showEvent(event);
    // Show events come again when a hidden dialog returns; placing it only once keeps it where the
    // user dragged it.
    if (FPlaced)
        return;
    FPlaced = true;
    switch (FPlacement) {
    case TDialogPlacement::Owner: break;
    case TDialogPlacement::Screen: Qumodlg::CenterOnScreen(*this); break;
    case TDialogPlacement::MainWindow: Qumodlg::CenterOnMainWindow(*this); break;
    }
}

void TQumoDlg::keyPressEvent(QKeyEvent* event)
{
    // Escape rejects and Enter presses the default button here.
    if (!RunUserAction([&] { QDialog::keyPressEvent(event); }))
        event->accept();
}

void TQumoDlg::closeEvent(QCloseEvent* event)
{
    // The base class closes by calling reject(), which a dialog may override with code that
    // throws. Ignoring the event then keeps the dialog open, with the error shown.
    if (!RunUserAction([&] { QDialog::closeEvent(event); }))
        event->ignore();
}
