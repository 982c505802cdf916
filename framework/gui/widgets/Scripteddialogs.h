#pragma once
// Dialogs and status for tests: no window opens, every text is recorded, and
// questions get the answers the test queued beforehand.
//
//     TScriptedDialogs dialogs;                 // installed until it goes away
//     dialogs.ExpectQuestion(mrYes, "verwijderen");
//     dialogs.ExpectInput("3B");
//     ... drive the screen ...
//     EXPECT_EQ(dialogs.Verify(), "");          // unexpected dialogs, unused answers
//     EXPECT_EQ(dialogs.Last().Text, "Klas 3B werd verwijderd.");
//
// A message (one button) is answered with its button. A question (more than
// one button) or an input box takes the next queued answer; queued answers
// are used in order and must match the kind of dialog (and the text, when the
// test gave part of it). A question nobody queued, or one whose queued
// answer is none of its buttons, is recorded as unexpected and throws
// EUnexpectedDialog, so the code under test stops there; Verify reports it.
// A handler that goes away with problems nobody asked Verify about passes
// them to the failure reporter (a test program sets it to its framework's
// failure call; the default writes to the log).
//
// TScriptedStatus records cursor and status changes the same way.

#include "qumogui_export.h"
#include "Qumodlg.h"
#include "Qumostatus.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <exception>
#include <functional>
#include <string>

// Thrown by the scripted handler at a dialog the test did not expect.
class QUMOGUI_EXPORT EUnexpectedDialog : public std::exception
{
public:
    explicit EUnexpectedDialog(std::string message);
    ~EUnexpectedDialog() override;
    const char* what() const noexcept override;

private:
    std::string FMessage;
};

// One dialog as the code under test showed it, and how it was answered.
struct TDialogRecord
{
    TDialogKind Kind = TDialogKind::ShowMessage;
    TMsgDlgType Type = mtCustom;
    QString Caption;
    QString Text;
    QStringList Buttons;
    TModalResult Answer = mrNone;
    // Input boxes: the value offered, then the value returned.
    QString Input;
    bool Unexpected = false;
};

class QUMOGUI_EXPORT TScriptedDialogs final : public IDialogHandler
{
public:
    TScriptedDialogs();
    ~TScriptedDialogs() override;
    TScriptedDialogs(const TScriptedDialogs&) = delete;
    TScriptedDialogs& operator=(const TScriptedDialogs&) = delete;

    // Queues the answer of the next question; with `textContains` the
    // question must contain that text.
    void ExpectQuestion(TModalResult answer, const QString& textContains = QString());
    // Queues the text typed in the next input box (OK pressed), or Cancel.
    void ExpectInput(const QString& value, const QString& promptContains = QString());
    void ExpectInputCancel(const QString& promptContains = QString());

    const QList<TDialogRecord>& Records() const { return FRecords; }
    // The texts of all records, in order.
    QStringList Texts() const;
    int Count() const { return int(FRecords.size()); }
    // The last record; a test that asks with none recorded gets an empty one.
    const TDialogRecord& Last() const;
    // Forgets the records (not the queued answers nor the problems).
    void Clear();
    int PendingAnswers() const { return int(FQueue.size()); }

    // Every problem so far, one per line, empty when none: unexpected dialogs
    // and queued answers nobody asked for. Reported problems are forgotten.
    std::string Verify();

    // Receives the problems of a handler destroyed without Verify.
    static void SetFailureReporter(std::function<void(const std::string&)> reporter);

    TModalResult Show(const TDialogRequest& request) override;
    bool Input(const TDialogRequest& request, QString& value) override;

private:
    struct TExpectation
    {
        bool IsInput = false;
        bool Cancel = false;
        TModalResult Answer = mrNone;
        QString Value;
        QString TextContains;
    };

    [[noreturn]] void Unexpected(TDialogRecord record, const QString& problem);
    static TDialogRecord RecordOf(const TDialogRequest& request);

    IDialogHandler* FPrevious = nullptr;
    QList<TDialogRecord> FRecords;
    QList<TExpectation> FQueue;
    QStringList FProblems;
};

class QUMOGUI_EXPORT TScriptedStatus final : public Qumostatus::IStatusHandler
{
public:
    TScriptedStatus();
    ~TScriptedStatus() override;
    TScriptedStatus(const TScriptedStatus&) = delete;
    TScriptedStatus& operator=(const TScriptedStatus&) = delete;

    // "cursor+ <shape number>", "cursor-", "status <text>" in order.
    const QStringList& Events() const { return FEvents; }
    // Every text that was shown (empty texts left out), in order.
    const QStringList& Texts() const { return FTexts; }
    int MaxCursorDepth() const { return FMaxDepth; }
    // Cursors this handler was given and not yet took back.
    int CursorDepth() const { return FDepth; }
    void Clear();

    void CursorPushed(Qt::CursorShape cursor) override;
    void CursorPopped() override;
    void StatusChanged(const QString& text) override;

private:
    Qumostatus::IStatusHandler* FPrevious = nullptr;
    QStringList FEvents;
    QStringList FTexts;
    int FDepth = 0;
    int FMaxDepth = 0;
};
