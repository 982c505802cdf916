/*
 * Stands in for the program's dialog and status handlers while an object of these classes lives,
 * and puts the earlier handler back afterwards. The Expect methods fill a queue; Show and Input
 * take from its front, compare the answer with the dialog and record the outcome. A mismatch goes
 * through Unexpected, which records the dialog, notes the problem and throws. Verify joins those
 * problems with the answers left in the queue, and the destructor runs it once more for whatever
 * was not asked about.
 */
#include "Scripteddialogs.h"

#include <QtDebug>

#include <utility>

namespace {

std::function<void(const std::string&)>& FailureReporter()
{
    // One reporter for all handlers, built at first use, so it can be set before any handler
    // exists.
    static std::function<void(const std::string&)> reporter;
    return reporter;
}

QString Describe(const TDialogRecord& r)
{
    // One arg call fills all three places, so a "%1" inside a dialog's text stays as it is and is
    // not filled in.
    return QStringLiteral("%1 \"%2\" [%3]")
        .arg(QString::fromLatin1(DialogKindName(r.Kind)), r.Text, r.Buttons.join(QLatin1Char('/')));
}

} // namespace

EUnexpectedDialog::EUnexpectedDialog(std::string message) : FMessage(std::move(message)) {}

EUnexpectedDialog::~EUnexpectedDialog() = default;

const char* EUnexpectedDialog::what() const noexcept
{
    return FMessage.c_str();
}

TScriptedDialogs::TScriptedDialogs()
{
    // Handlers can be nested: each keeps the one it replaced, so they must go away in the reverse
    // order of their making.
    FPrevious = Qumodlg::SetDialogHandler(this);
}

TScriptedDialogs::~TScriptedDialogs()
{
    // Restored before the reporting, so a dialog shown by the reporter does not come back to this
    // half-destroyed handler.
    Qumodlg::SetDialogHandler(FPrevious);
    const std::string problems = Verify();
    if (problems.empty())
        return;
    // Runs inside a destructor, so a reporter must not throw: the exception would end the program.
    if (FailureReporter())
        FailureReporter()(problems);
    else
        qCritical("Scripted dialogs: %s", problems.c_str());
}

void TScriptedDialogs::SetFailureReporter(std::function<void(const std::string&)> reporter)
{
    FailureReporter() = std::move(reporter);
}

void TScriptedDialogs::ExpectQuestion(TModalResult answer, const QString& textContains)
{
    TExpectation e;
    e.Answer = answer;
    e.TextContains = textContains;
    FQueue.append(e);
}

void TScriptedDialogs::ExpectInput(const QString& value, const QString& promptContains)
{
    TExpectation e;
    e.IsInput = true;
    e.Value = value;
    e.TextContains = promptContains;
    FQueue.append(e);
}

void TScriptedDialogs::ExpectInputCancel(const QString& promptContains)
{
    TExpectation e;
    e.IsInput = true;
    e.Cancel = true;
    e.TextContains = promptContains;
    FQueue.append(e);
}

QStringList TScriptedDialogs::Texts() const
{
    QStringList texts;
    for (const TDialogRecord& r : FRecords)
        texts << r.Text;
    return texts;
}

const TDialogRecord& TScriptedDialogs::Last() const
{
    // Static because the caller gets a reference. A reference to a real record holds only until
    // the next dialog or Clear.
    static const TDialogRecord none;
    return FRecords.isEmpty() ? none : FRecords.last();
}

void TScriptedDialogs::Clear()
{
    FRecords.clear();
}

std::string TScriptedDialogs::Verify()
{
    QStringList problems = FProblems;
    for (const TExpectation& e : std::as_const(FQueue)) {
        const QString what = e.IsInput ? (e.Cancel ? QStringLiteral("input box (cancel)")
                                                   : QStringLiteral("input box (\"%1\")").arg(e.Value))
                                       : QStringLiteral("question (answer %1)").arg(e.Answer);
        // An unused ExpectInput("3B") gives: queued input box ("3B") was never asked.
        problems << QStringLiteral("queued %1 was never asked%2")
                        .arg(what, e.TextContains.isEmpty() ? QString()
                                                            : QStringLiteral(" (text with \"%1\")").arg(e.TextContains));
    }
    // Emptying both lists makes a second Verify return an empty string and keeps the destructor
    // quiet.
    FProblems.clear();
    FQueue.clear();
    return problems.join(QLatin1Char('\n')).toStdString();
}

TDialogRecord TScriptedDialogs::RecordOf(const TDialogRequest& request)
{
    TDialogRecord r;
    r.Kind = request.Kind;
    r.Type = request.Type;
    r.Caption = request.Caption;
    r.Text = request.Text;
    r.Buttons = request.ButtonCaptions();
    return r;
}

void TScriptedDialogs::Unexpected(TDialogRecord record, const QString& problem)
{
    record.Unexpected = true;
    const QString text = problem + QStringLiteral(": ") + Describe(record);
    // The record is moved away here, so its description has to be made before this line.
    FRecords.append(std::move(record));
    FProblems << text;
    throw EUnexpectedDialog(text.toStdString());
}

TModalResult TScriptedDialogs::Show(const TDialogRequest& request)
{
    TDialogRecord record = RecordOf(request);
    if (!request.IsQuestion()) {
        // A message leaves the queue alone; without buttons it is answered with the request's
        // default result.
        record.Answer = request.Buttons.isEmpty() ? request.DefaultResult : request.Buttons.first().Result;
        FRecords.append(record);
        return record.Answer;
    }
    if (FQueue.isEmpty())
        Unexpected(record, QStringLiteral("unexpected question"));
    // Taken before it is checked, so a mismatch uses the answer up. With an input "3B" and then a
    // Yes queued, a first question throws and drops "3B"; the next question gets the Yes. Verify
    // reports the mismatch, not also an unused answer.
    const TExpectation e = FQueue.takeFirst();
    if (e.IsInput)
        Unexpected(record, QStringLiteral("question where an input box was queued"));
    if (!e.TextContains.isEmpty() && !request.Text.contains(e.TextContains))
        Unexpected(record, QStringLiteral("question without the queued text \"%1\"").arg(e.TextContains));
    if (!request.HasResult(e.Answer))
        Unexpected(record, QStringLiteral("queued answer %1 is none of the buttons").arg(e.Answer));
    record.Answer = e.Answer;
    FRecords.append(record);
    return e.Answer;
}

bool TScriptedDialogs::Input(const TDialogRequest& request, QString& value)
{
    TDialogRecord record = RecordOf(request);
    // The offered value stays in the record on a cancel or a mismatch; only OK replaces it with
    // the queued one.
    record.Input = value;
    if (FQueue.isEmpty())
        Unexpected(record, QStringLiteral("unexpected input box"));
    const TExpectation e = FQueue.takeFirst();
    if (!e.IsInput)
        Unexpected(record, QStringLiteral("input box where a question was queued"));
    if (!e.TextContains.isEmpty() && !request.Text.contains(e.TextContains))
        Unexpected(record, QStringLiteral("input box without the queued text \"%1\"").arg(e.TextContains));
    if (e.Cancel) {
        record.Answer = mrCancel;
        FRecords.append(record);
        return false;
    }
    record.Answer = mrOk;
    record.Input = e.Value;
    FRecords.append(record);
    // The caller's value changes only on OK; after a cancel it still holds what was offered.
    value = e.Value;
    return true;
}

TScriptedStatus::TScriptedStatus()
{
    FPrevious = Qumostatus::SetStatusHandler(this);
}

TScriptedStatus::~TScriptedStatus()
{
    Qumostatus::SetStatusHandler(FPrevious);
}

void TScriptedStatus::Clear()
{
    FEvents.clear();
    FTexts.clear();
    // Restarts from the cursors still pushed, not from zero, because their pops are yet to come:
    // cleared with two pushed, the maximum is 2.
    FMaxDepth = FDepth;
}

void TScriptedStatus::CursorPushed(Qt::CursorShape cursor)
{
    // The number is Qt's own enum value: Qt::WaitCursor gives "cursor+ 3".
    FEvents << QStringLiteral("cursor+ %1").arg(int(cursor));
    ++FDepth;
    FMaxDepth = std::max(FMaxDepth, FDepth);
}

void TScriptedStatus::CursorPopped()
{
    FEvents << QStringLiteral("cursor-");
    --FDepth;
}

void TScriptedStatus::StatusChanged(const QString& text)
{
    // Clearing the status is an event too, "status " with nothing behind it, though it adds
    // nothing to the texts.
    FEvents << QStringLiteral("status ") + text;
    if (!text.isEmpty())
        FTexts << text;
}
