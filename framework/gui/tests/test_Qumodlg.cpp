/*
 * Checks the message, question and input routines, the guard around user actions, the cursor and
 * status stacks, and the dialog base class. A routine turns its arguments into a request and hands
 * it to the installed handler, so a test can swap the handler: one keeps the last request, the
 * scripted one records requests and gives queued answers, and with none installed real Qt boxes
 * appear. The handler is shared by the whole program, so a test handler puts the previous one back
 * when it goes. Problems a scripted handler still holds at its end reach a reporter that fails the
 * running test.
 */
#include "db/Db.h"
#include "comn/Qumoutils.h"
#include "rtl/Rtlerrors.h"
#include "db/Netappserver.h"
#include "widgets/Qumodlg.h"
#include "widgets/Qumostatus.h"
#include "widgets/Scripteddialogs.h"

#include <QApplication>
#include <QGuiApplication>
#include <QInputDialog>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <stdexcept>

// Readable QString values in failure messages.
static void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace {

// Uses a non-fatal failure, so the code that was cleaning up when it was called goes on.
void ReportToGtest(const std::string& problems)
{
    ADD_FAILURE() << "scripted dialogs: " << problems;
}

// A scripted handler that goes away with unverified problems fails the
// running test, in every GUI test of this program.
const bool GReporterInstalled = (TScriptedDialogs::SetFailureReporter(ReportToGtest), true);

// Keeps the last request, to check how the routines build them.
class TCapture final : public IDialogHandler
{
public:
    // Installs itself and keeps the handler it replaces, to put it back in the destructor.
    // Captures must therefore go in the reverse order of their making, as locals do; otherwise an
    // old pointer is restored.
    TCapture() { FPrevious = Qumodlg::SetDialogHandler(this); }
    ~TCapture() override { Qumodlg::SetDialogHandler(FPrevious); }
    TModalResult Show(const TDialogRequest& request) override
    {
        Last = request;
        // Answers like pressing the default button, so the routine returns at once and nothing is
        // shown.
        return request.DefaultResult;
    }
    bool Input(const TDialogRequest& request, QString&) override
    {
        Last = request;
        return false;
    }
    TDialogRequest Last;

private:
    IDialogHandler* FPrevious;
};

} // namespace

TEST(Qumodlg, MessageDlgShowsStandardButtonsInOrderWithDutchCaptions)
{
    struct Case
    {
        TMsgDlgButtons Buttons;
        QStringList Captions;
        QList<TModalResult> Results;
        TModalResult Default;
        TModalResult Cancel;
    };
    // The buttons follow a fixed order, whatever the order in the set: No and Yes still give "Ja",
    // "Nee". An empty set gives OK, and a single button serves as default and cancel at once.
    // Without a Cancel button, cancelling means No, or Ignore for abort, retry and ignore.
    const Case cases[] = {
        {{mbYes, mbNo}, {"Ja", "Nee"}, {mrYes, mrNo}, mrYes, mrNo},
        {{mbNo, mbYes}, {"Ja", "Nee"}, {mrYes, mrNo}, mrYes, mrNo},
        {mbYesNoCancel, {"Ja", "Nee", "Annuleren"}, {mrYes, mrNo, mrCancel}, mrYes, mrCancel},
        {mbOKCancel, {"OK", "Annuleren"}, {mrOk, mrCancel}, mrOk, mrCancel},
        {{}, {"OK"}, {mrOk}, mrOk, mrOk},
        {{mbClose}, {"Sluiten"}, {mrClose}, mrClose, mrClose},
        {mbAbortRetryIgnore, {"Afbreken", "Opnieuw", "Negeren"}, {mrAbort, mrRetry, mrIgnore}, mrAbort, mrIgnore},
        {{mbYesToAll, mbNoToAll, mbAll, mbNo, mbYes, mbHelp},
         {"Ja", "Nee", "Alle", "Nee voor alle", "Ja voor alle", "Help"},
         {mrYes, mrNo, mrAll, mrNoToAll, mrYesToAll, mrHelp},
         mrYes,
         mrNo},
    };
    TCapture capture;
    for (const Case& c : cases) {
        Qumodlg::MessageDlg("tekst", mtWarning, c.Buttons, 12);
        const TDialogRequest& r = capture.Last;
        SCOPED_TRACE(c.Captions.join('/').toStdString());
        EXPECT_EQ(r.ButtonCaptions(), c.Captions);
        QList<TModalResult> results;
        for (const TQuestionButton& b : r.Buttons)
            results << b.Result;
        EXPECT_EQ(results, c.Results);
        EXPECT_EQ(r.DefaultResult, c.Default);
        EXPECT_EQ(r.CancelResult, c.Cancel);
        EXPECT_EQ(r.Caption, "Waarschuwing");
        EXPECT_EQ(r.HelpCtx, 12);
        EXPECT_EQ(r.Kind, TDialogKind::MessageDlg);
    }
}

TEST(Qumodlg, TheRoutinesSetKindTypeAndCaption)
{
    // The name is the caption of the routines without a title of their own; it has to be set
    // before the calls.
    QCoreApplication::setApplicationName("QUMO Administratie");
    TCapture capture;
    struct Case
    {
        std::function<void()> Call;
        TDialogKind Kind;
        TMsgDlgType Type;
        QString Caption;
        QStringList Buttons;
    };
    const Case cases[] = {
        {[] { Qumodlg::ShowMessage("x"); }, TDialogKind::ShowMessage, mtCustom, "QUMO Administratie", {"OK"}},
        {[] { Qumodlg::QumoMessage("x"); }, TDialogKind::QumoMessage, mtInformation, "QUMO Administratie", {"OK"}},
        {[] { Qumodlg::QumoError("x"); }, TDialogKind::QumoError, mtError, "Fout", {"OK"}},
        {[] { Qumodlg::QumoQuestion("x"); }, TDialogKind::QumoQuestion, mtConfirmation, "QUMO Administratie",
         {"Ja", "Nee"}},
        {[] { Qumodlg::MessageDlg("x", mtConfirmation, mbYesNo); }, TDialogKind::MessageDlg, mtConfirmation,
         "Bevestigen", {"Ja", "Nee"}},
        {[] { Qumodlg::MessageDlg("x", mtInformation, mbOK); }, TDialogKind::MessageDlg, mtInformation, "Informatie",
         {"OK"}},
        {[] { Qumodlg::MessageDlg("Eigen titel", "x", mtError, mbOK); }, TDialogKind::MessageDlg, mtError,
         "Eigen titel", {"OK"}},
        {[] { Qumodlg::MessageDlg("x", mtCustom, mbOK); }, TDialogKind::MessageDlg, mtCustom, "QUMO Administratie",
         {"OK"}},
    };
    for (const Case& c : cases) {
        c.Call();
        SCOPED_TRACE(DialogKindName(c.Kind));
        EXPECT_EQ(capture.Last.Kind, c.Kind);
        EXPECT_EQ(capture.Last.Type, c.Type);
        EXPECT_EQ(capture.Last.Caption, c.Caption);
        EXPECT_EQ(capture.Last.Text, "x");
        EXPECT_EQ(capture.Last.ButtonCaptions(), c.Buttons);
    }
    Qumodlg::QumoMessageFmt("Er zijn %d leerlingen in %s", {3, QString("1A")});
    EXPECT_EQ(capture.Last.Text, "Er zijn 3 leerlingen in 1A");
}

// A message never opens on an empty line, whichever routine shows it; the
// lines inside it stay as they are.
TEST(Qumodlg, MessagesStartWithTheirFirstWords)
{
    TCapture capture;
    struct Case
    {
        const char* Text;
        const char* Shown;
    };
    // Blank lines at the start go, with the break that ends them, and nothing else does. In the
    // third case the line of two spaces disappears but the tab before "Regel" stays, as does the
    // empty line further on. The final break in "Gewoon" stays too. A text of just a break becomes
    // empty.
    const Case cases[] = {
        {"\nDe klas heeft nog leerlingen.", "De klas heeft nog leerlingen."},
        {"\r\n\r\nTwee lege regels.", "Twee lege regels."},
        {"  \n\tRegel\n\nna een lege regel", "\tRegel\n\nna een lege regel"},
        {"Gewoon\n", "Gewoon\n"},
        {"  ingesprongen", "  ingesprongen"},
        {"\n", ""},
    };
    const std::function<void(const QString&)> routines[] = {
        [](const QString& t) { Qumodlg::ShowMessage(t); },
        [](const QString& t) { Qumodlg::MessageDlg(t, mtWarning, mbOK); },
        [](const QString& t) { Qumodlg::QumoMessage(t); },
        [](const QString& t) { Qumodlg::QumoError(t); },
        [](const QString& t) { Qumodlg::QumoQuestion(t); },
        [](const QString& t) { Qumodlg::QuestionDlg(QString(), t, mtConfirmation, {{mrOk, QStringLiteral("OK")}}); },
    };
    for (const Case& c : cases)
        for (const auto& routine : routines) {
            SCOPED_TRACE(c.Text);
            routine(QString::fromUtf8(c.Text));
            EXPECT_EQ(capture.Last.Text, QString::fromUtf8(c.Shown));
        }
}

TEST(Qumodlg, QuestionDlgKeepsTheCallersButtons)
{
    TCapture capture;
    Qumodlg::QuestionDlg("Kaart", "Afdrukken?", mtConfirmation,
                         {{mrYes, "Ja, druk leerlingegegevens af"}, {mrNo, "Neen, de kaart uit het toestel werpen."}});
    EXPECT_EQ(capture.Last.Kind, TDialogKind::QuestionDlg);
    EXPECT_EQ(capture.Last.Caption, "Kaart");
    EXPECT_EQ(capture.Last.ButtonCaptions(),
              QStringList({"Ja, druk leerlingegegevens af", "Neen, de kaart uit het toestel werpen."}));
    // The first button is the default. A No answer serves as cancel here, since there is no Cancel
    // button.
    EXPECT_EQ(capture.Last.DefaultResult, mrYes);
    EXPECT_EQ(capture.Last.CancelResult, mrNo);

    Qumodlg::QuestionDlg("", "t", mtWarning, {{mrRetry, "Opnieuw"}, {mrCancel, "Stop"}, {mrIgnore, "Verder"}});
    EXPECT_EQ(capture.Last.Caption, "Waarschuwing");
    EXPECT_EQ(capture.Last.DefaultResult, mrRetry);
    // Cancel wins though it stands in the middle and is neither the first nor the last button.
    EXPECT_EQ(capture.Last.CancelResult, mrCancel);

    Qumodlg::QuestionDlg("c", "t", mtWarning, {{mrYes, "Doen"}, {mrAll, "Allemaal"}});
    // With neither Cancel nor No among the results, the last button takes that part.
    EXPECT_EQ(capture.Last.CancelResult, mrAll);
}

TEST(ScriptedDialogs, RecordsMessagesAndAnswersQueuedQuestionsInOrder)
{
    TScriptedDialogs dialogs;
    // Answers are taken in the order they are queued. A text given with one has to occur in the
    // question that takes it.
    dialogs.ExpectQuestion(mrYes, "verwijderd");
    dialogs.ExpectQuestion(mrNo);
    dialogs.ExpectQuestion(13);

    Qumodlg::ShowMessage("Eerste");
    EXPECT_EQ(Qumodlg::QumoQuestion("Moet het adres verwijderd worden?"), 6);
    // A box with only OK asks nothing, so it is recorded but leaves the queue alone; mrNo stays
    // for the next question.
    EXPECT_EQ(Qumodlg::MessageDlg("Info", mtInformation, mbOK), mrOk);
    EXPECT_EQ(Qumodlg::MessageDlg("Bewaren?", mtConfirmation, mbYesNoCancel), mrNo);
    // Results needn't be standard ones: 13 is accepted since one of the buttons carries it.
    EXPECT_EQ(Qumodlg::QuestionDlg("c", "Kaart?", mtConfirmation, {{12, "Alle"}, {13, "Geen"}}), 13);
    Qumodlg::QumoError("Fout!");

    EXPECT_EQ(dialogs.Verify(), "");
    EXPECT_EQ(dialogs.Texts(),
              QStringList({"Eerste", "Moet het adres verwijderd worden?", "Info", "Bewaren?", "Kaart?", "Fout!"}));
    const QList<TDialogRecord>& r = dialogs.Records();
    ASSERT_EQ(r.size(), 6);
    EXPECT_EQ(r[1].Kind, TDialogKind::QumoQuestion);
    EXPECT_EQ(r[1].Answer, mrYes);
    EXPECT_EQ(r[3].Buttons, QStringList({"Ja", "Nee", "Annuleren"}));
    EXPECT_EQ(r[3].Answer, mrNo);
    EXPECT_EQ(r[5].Kind, TDialogKind::QumoError);
    EXPECT_EQ(r[5].Type, mtError);
    EXPECT_EQ(dialogs.Last().Text, "Fout!");
    EXPECT_FALSE(r[1].Unexpected);
}

// A runtime-library error reaches the user in Dutch; other texts as they are.
TEST(ScriptedDialogs, ShownErrorsOfTheRuntimeLibraryAreDutch)
{
    TScriptedDialogs dialogs;
    Qumodlg::ShowException(EConvertError(QStringLiteral("'abc' is not a valid integer value")));
    Qumodlg::ShowException(Exception(QStringLiteral("Het record werd niet bewaard.")));
    EXPECT_EQ(dialogs.Texts(),
              QStringList({"'abc' is geen geldig geheel getal", "Het record werd niet bewaard."}));
}

TEST(ScriptedDialogs, WrongOrMissingAnswersStopTheCodeAndFailVerify)
{
    struct Case
    {
        const char* Name;
        std::function<void(TScriptedDialogs&)> Queue;
        std::function<void()> Ask;
        const char* Problem;
    };
    // Each case pairs what is queued with what is asked, and names a part of the problem text. In
    // the second, mrOk has the value 1 and the question offers only Yes and No, so the answer
    // can't be given.
    const Case cases[] = {
        {"nothing queued", [](TScriptedDialogs&) {}, [] { Qumodlg::QumoQuestion("Zeker?"); }, "unexpected question"},
        {"answer not a button", [](TScriptedDialogs& d) { d.ExpectQuestion(mrOk); },
         [] { Qumodlg::QumoQuestion("Zeker?"); }, "queued answer 1 is none of the buttons"},
        {"other text", [](TScriptedDialogs& d) { d.ExpectQuestion(mrYes, "verwijderen"); },
         [] { Qumodlg::QumoQuestion("Zeker?"); }, "without the queued text"},
        {"input queued", [](TScriptedDialogs& d) { d.ExpectInput("x"); },
         [] { Qumodlg::MessageDlg("Zeker?", mtConfirmation, mbYesNo); }, "question where an input box was queued"},
        {"question queued", [](TScriptedDialogs& d) { d.ExpectQuestion(mrYes); },
         [] {
             QString v;
             Qumodlg::InputQuery("c", "Naam:", v);
         },
         "input box where a question was queued"},
        {"no input queued", [](TScriptedDialogs&) {}, [] { Qumodlg::InputBox("c", "Naam:", "d"); },
         "unexpected input box"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TScriptedDialogs dialogs;
        c.Queue(dialogs);
        // Stays false when the call throws. It shows that the code after a wrong dialog doesn't
        // run on with a made-up answer.
        bool reachedEnd = false;
        EXPECT_THROW(
            {
                c.Ask();
                reachedEnd = true;
            },
            EUnexpectedDialog);
        EXPECT_FALSE(reachedEnd);
        ASSERT_EQ(dialogs.Count(), 1);
        EXPECT_TRUE(dialogs.Last().Unexpected);
        const std::string problems = dialogs.Verify();
        EXPECT_NE(problems.find(c.Problem), std::string::npos) << problems;
        // A first Verify empties the list. Without that the handler would pass the same problems
        // to the reporter at the end of the loop body and fail this test.
        EXPECT_EQ(dialogs.Verify(), "") << "reported problems are forgotten";
    }
}

TEST(ScriptedDialogs, AnswersNobodyAskedForAreReported)
{
    TScriptedDialogs dialogs;
    dialogs.ExpectQuestion(mrNo, "bewaren");
    dialogs.ExpectInputCancel();
    Qumodlg::ShowMessage("Geen vraag");
    EXPECT_EQ(dialogs.PendingAnswers(), 2);
    const std::string problems = dialogs.Verify();
    EXPECT_NE(problems.find("question (answer 7) was never asked (text with \"bewaren\")"), std::string::npos)
        << problems;
    EXPECT_NE(problems.find("input box (cancel) was never asked"), std::string::npos) << problems;
}

TEST(ScriptedDialogs, UnverifiedProblemsReachTheFailureReporterAndHandlersNest)
{
    std::string reported;
    // The usual reporter would fail this test, as the inner handler is meant to end with a
    // problem. The replacement holds a reference to a local, so the usual one must be back before
    // the test ends.
    TScriptedDialogs::SetFailureReporter([&](const std::string& p) { reported = p; });
    {
        TScriptedDialogs outer;
        {
            TScriptedDialogs inner;
            EXPECT_EQ(&Qumodlg::DialogHandler(), &inner);
            // Nobody asks this, so the handler's end, at the closing brace, is what fills the
            // text.
            inner.ExpectQuestion(mrYes);
        }
        EXPECT_NE(reported.find("never asked"), std::string::npos);
        EXPECT_EQ(&Qumodlg::DialogHandler(), &outer);
        Qumodlg::ShowMessage("buiten");
        EXPECT_EQ(outer.Texts(), QStringList({"buiten"}));
        reported.clear();
    }
    EXPECT_EQ(reported, "") << "a clean handler reports nothing";
    TScriptedDialogs::SetFailureReporter(ReportToGtest);
}

TEST(ScriptedDialogs, InputBoxesTakeQueuedValues)
{
    TScriptedDialogs dialogs;
    dialogs.ExpectInput("3B", "klas");
    dialogs.ExpectInputCancel();
    // An empty text is an answer; only ExpectInputCancel stands for a cancel.
    dialogs.ExpectInput("");

    QString value = "oud";
    EXPECT_TRUE(Qumodlg::InputQuery("Klas", "Naam van de klas:", value));
    EXPECT_EQ(value, "3B");
    // On a cancel InputBox gives back the default it was called with, so the caller can't tell
    // that from accepting it unchanged.
    EXPECT_EQ(Qumodlg::InputBox("Klas", "Naam:", "standaard"), "standaard");
    EXPECT_EQ(Qumodlg::InputBox("Klas", "Naam:", "standaard"), "") << "an emptied box is not a cancel";

    EXPECT_EQ(dialogs.Verify(), "");
    ASSERT_EQ(dialogs.Count(), 3);
    EXPECT_EQ(dialogs.Records()[0].Kind, TDialogKind::InputQuery);
    EXPECT_EQ(dialogs.Records()[0].Text, "Naam van de klas:");
    EXPECT_EQ(dialogs.Records()[0].Input, "3B");
    EXPECT_EQ(dialogs.Records()[1].Answer, mrCancel);
    // A cancelled box keeps the default as its input, and mrCancel as its answer.
    EXPECT_EQ(dialogs.Records()[1].Input, "standaard");
}

TEST(Qumodlg, ExceptionsAtAnActionBoundary)
{
    struct Case
    {
        const char* Name;
        std::function<void()> Throw;
        QStringList Shown;
    };
    // The exception type decides what is shown: an abort nothing, the program's own errors their
    // text, and other things a text marked as an internal fault. The one that isn't an exception
    // object has no text to show, so it gets a general one.
    const Case cases[] = {
        {"abort", [] { throw EAbort(); }, {}},
        {"client error", [] { Qumoutils::RaiseClientError("Geen klas gekozen"); }, {"Geen klas gekozen"}},
        {"framework error", [] { Qumoutils::RaiseQumoError("(12) %s", {QString("fout")}); }, {"(12) fout"}},
        {"other", [] { throw std::runtime_error("vector index"); }, {"Interne fout: vector index"}},
        {"not an exception", [] { throw 42; }, {"Interne fout: onbekende uitzondering"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TScriptedDialogs dialogs;
        // False for an abort too, though the user sees nothing: the action didn't finish.
        EXPECT_FALSE(Qumodlg::RunAction(c.Throw));
        EXPECT_EQ(dialogs.Texts(), c.Shown);
        if (!c.Shown.isEmpty()) {
            EXPECT_EQ(dialogs.Last().Kind, TDialogKind::QumoError);
        }
    }
    TScriptedDialogs dialogs;
    EXPECT_TRUE(Qumodlg::RunAction([] {}));
    EXPECT_EQ(dialogs.Count(), 0);
}

TEST(Qumodlg, ALostConnectionOffersToRunTheActionAgain)
{
    int runs = 0;
    const auto action = [&] {
        // Only the first run fails, so a second one can succeed; runs tells how often the action
        // was started.
        if (++runs == 1)
            throw EConnectionLost(QStringLiteral("De applicatieserver is niet bereikbaar."));
    };
    {
        TScriptedDialogs dialogs;
        dialogs.ExpectQuestion(mrRetry, QStringLiteral("niet bereikbaar"));
        // The retry answer starts the whole action again. Run 2 succeeds, and that gives the
        // result of RunAction. An action must therefore bear a second start from its beginning.
        EXPECT_TRUE(Qumodlg::RunAction(action));
        EXPECT_EQ(runs, 2);
        EXPECT_EQ(dialogs.Verify(), "");
    }
    runs = 0;
    TScriptedDialogs dialogs;
    dialogs.ExpectQuestion(mrCancel);
    EXPECT_FALSE(Qumodlg::RunAction(action));
    EXPECT_EQ(runs, 1);
    ASSERT_EQ(dialogs.Count(), 1);
    EXPECT_EQ(dialogs.Last().Buttons, (QStringList{QStringLiteral("Opnieuw proberen"), QStringLiteral("Annuleren")}));
    EXPECT_EQ(dialogs.Verify(), "");
}

TEST(Qumodlg, SoftAssertLogsAndRunsTheRecovery)
{
    // Static because a Qt message handler is a plain function pointer: a lambda with captures
    // doesn't convert to one, but it can use a static without capturing it. The list outlives the
    // test, hence the clear.
    static QStringList logged;
    logged.clear();
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& text) { logged << text; });
    auto check = [](int index) {
        // The second argument is the statement to run when the condition fails, here leaving the
        // lambda with false.
        QUMO_ASSERT(index >= 0, return false);
        return true;
    };
    const bool good = check(1);
    const bool bad = check(-1);
    // Restored before the checks, so that what they or later tests log isn't swallowed.
    qInstallMessageHandler(previous);
    EXPECT_TRUE(good);
    EXPECT_FALSE(bad);
    ASSERT_EQ(logged.size(), 1);
    EXPECT_TRUE(logged[0].startsWith("Interne fout: \"index >= 0\" in ")) << logged[0].toStdString();
    EXPECT_TRUE(logged[0].contains("test_Qumodlg.cpp:")) << logged[0].toStdString();
}

namespace {

// Runs `step` from the event loop each time a modal widget is up, until it
// returns true; used to press buttons of the real dialogs.
void WhenModal(std::function<bool(QWidget*)> step)
{
    auto* timer = new QTimer(qApp);
    timer->setInterval(5);
    // The dialog call blocks in its own event loop, which still fires timers; that is how a step
    // gets to work on the open box. A step that returns false is tried again 5 ms later.
    // deleteLater is used because the timer is still inside its own signal.
    QObject::connect(timer, &QTimer::timeout, timer, [timer, step] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal != nullptr && step(modal))
            timer->deleteLater();
    });
    timer->start();
}

// Looks for the exact caption, so a missing or differently marked button gives false and WhenModal
// tries again.
bool Press(QWidget* modal, const QString& caption)
{
    for (QPushButton* b : modal->findChildren<QPushButton*>())
        if (b->text() == caption) {
            b->click();
            return true;
        }
    return false;
}

} // namespace

TEST(Qumodlg, TheProgramsHandlerShowsQtMessageBoxes)
{
    // Removing the handler returns the one that was installed. Null proves that the tests before
    // this one put everything back, and makes the calls below open real boxes.
    ASSERT_EQ(Qumodlg::SetDialogHandler(nullptr), nullptr) << "no test handler left installed";

    // Set up before the call, since MessageDlg returns only after a button was pressed.
    WhenModal([](QWidget* modal) { return Press(modal, "Nee"); });
    EXPECT_EQ(Qumodlg::MessageDlg("Bewaren?", mtConfirmation, mbYesNoCancel), mrNo);

    WhenModal([](QWidget* modal) { return Press(modal, "Neen, uitwerpen"); });
    EXPECT_EQ(Qumodlg::QuestionDlg("Kaart", "Afdrukken?", mtConfirmation,
                                   {{mrYes, "Ja, afdrukken"}, {mrNo, "Neen, uitwerpen"}}),
              mrNo);

    // Closing the box answers as Escape does.
    WhenModal([](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (box == nullptr)
            return false;
        EXPECT_EQ(box->windowTitle(), "Bevestigen");
        EXPECT_EQ(box->text(), "Verder?");
        box->reject();
        return true;
    });
    // With just Yes and No, the cancel result is No.
    EXPECT_EQ(Qumodlg::MessageDlg("Verder?", mtConfirmation, mbYesNo), mrNo);

    WhenModal([](QWidget* modal) {
        auto* input = qobject_cast<QInputDialog*>(modal);
        if (input == nullptr)
            return false;
        EXPECT_EQ(input->textValue(), "oud");
        input->setTextValue("nieuw");
        return Press(modal, "OK");
    });
    QString value = "oud";
    EXPECT_TRUE(Qumodlg::InputQuery("Klas", "Naam:", value));
    EXPECT_EQ(value, "nieuw");

    WhenModal([](QWidget* modal) { return Press(modal, "Annuleren"); });
    EXPECT_EQ(Qumodlg::InputBox("Klas", "Naam:", "standaard"), "standaard");
}

TEST(Qumostatus, GuardsNestAndUnwind)
{
    TScriptedStatus status;
    try {
        // The guards are undone in reverse order when the exception leaves the block: first the
        // status, then the cursor. That gives the "status " and "cursor-" at the end of the
        // events.
        TCursorGuard cursor;
        TStatusGuard outer("Leerlingen laden");
        EXPECT_EQ(Qumostatus::CurrentStatus(), "Leerlingen laden");
        {
            TCursorGuard inner(crSQLWait);
            TStatusGuard detail("Foto's laden");
            // Replaces the top text and adds no level, so one pop later brings back "Leerlingen
            // laden".
            detail.Update("Foto's laden (2/5)");
            EXPECT_EQ(Qumostatus::CursorDepth(), 2);
        }
        EXPECT_EQ(Qumostatus::CurrentStatus(), "Leerlingen laden");
        Qumoutils::RaiseClientError("stop");
    } catch (const EClientError&) {
    }
    EXPECT_EQ(Qumostatus::CursorDepth(), 0);
    EXPECT_EQ(Qumostatus::StatusDepth(), 0);
    EXPECT_EQ(status.CursorDepth(), 0);
    EXPECT_EQ(status.MaxCursorDepth(), 2);
    // Texts leaves the empty ones out; the events below do show them.
    EXPECT_EQ(status.Texts(),
              QStringList({"Leerlingen laden", "Foto's laden", "Foto's laden (2/5)", "Leerlingen laden"}));
    // A new handler is first told the current text (none).
    EXPECT_EQ(status.Events(),
              QStringList({"status ", QString("cursor+ %1").arg(int(Qt::WaitCursor)), "status Leerlingen laden",
                           QString("cursor+ %1").arg(int(Qt::BusyCursor)), "status Foto's laden",
                           "status Foto's laden (2/5)", "status Leerlingen laden", "cursor-", "status ", "cursor-"}));
}

TEST(Qumostatus, PascalPairsAndUnbalancedPops)
{
    TScriptedStatus status;
    Qumostatus::PushCursor();
    Qumostatus::PushStatus("A");
    Qumostatus::UpdateStatus("A2");
    Qumostatus::PopStatus();
    Qumostatus::PopCursor();
    // Popping more than was pushed is logged and changes nothing.
    const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    // The stacks are empty by now. The logging is silenced only around these two calls.
    Qumostatus::PopCursor();
    Qumostatus::PopStatus();
    qInstallMessageHandler(previous);
    // The depths stop at 0, so the two extra pops can't upset a later push.
    EXPECT_EQ(Qumostatus::CursorDepth(), 0);
    EXPECT_EQ(Qumostatus::StatusDepth(), 0);
    EXPECT_EQ(status.CursorDepth(), 0);
    // Updating with nothing on the stack pushes.
    Qumostatus::UpdateStatus("B");
    EXPECT_EQ(Qumostatus::StatusDepth(), 1);
    Qumostatus::PopStatus();
    EXPECT_EQ(status.Texts(), QStringList({"A", "A2", "B"}));
}

TEST(Qumostatus, SwitchingHandlersMovesOutstandingCursors)
{
    // Declared first and unhooked at the end: the status code keeps the pointer, which must not
    // outlive the bar.
    QStatusBar bar;
    Qumostatus::SetStatusBar(&bar);
    Qumostatus::PushCursor(crHourGlass);
    Qumostatus::PushStatus("Bezig");
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    EXPECT_EQ(bar.currentMessage(), "Bezig");
    {
        // The new handler takes over what is open: the cursor is lifted from the program and
        // counted here, and the current text is passed on.
        TScriptedStatus status;
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "the program's cursor was taken back";
        EXPECT_EQ(status.CursorDepth(), 1);
        EXPECT_EQ(status.Texts(), QStringList({"Bezig"}));
        Qumostatus::PushStatus("Binnen");
        Qumostatus::PopStatus();
        EXPECT_EQ(bar.currentMessage(), "Bezig") << "the bar is not the test handler's";
    }
    // When the scripted handler goes, the one cursor still pushed is set again for the program.
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    Qumostatus::PopStatus();
    Qumostatus::PopCursor();
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(bar.currentMessage(), "");
    Qumostatus::SetStatusBar(nullptr);
}

// --- the dialog base -----------------------------------------------------------

namespace {

// A dialog whose own accept() checks what was typed, as converted dialogs do.
class TCheckedDlg final : public TQumoDlg
{
public:
    // AddButton takes a function and leaves the dialog open; AddResultButton takes a number and
    // closes with it. The object names are what the tests look buttons up by.
    TCheckedDlg()
    {
        AddOkButton();
        AddCancelButton();
        AddResultButton(QStringLiteral("Nieuwe vermelding"), QStringLiteral("BNieuw"), 10);
        AddButton(QStringLiteral("&Standaardwaarden"), QStringLiteral("BStandaard"), [this] { ++Standaard; });
    }
    // A check that fails raises before the base accept is reached, and that is what keeps the
    // dialog open.
    void accept() override
    {
        if (Refuse)
            Qumoutils::RaiseClientError(QStringLiteral("Geef een code in."));
        TQumoDlg::accept();
    }
    QPushButton* Button(const char* name) const { return findChild<QPushButton*>(QString::fromLatin1(name)); }
    bool Refuse = false;
    int Standaard = 0;
};

} // namespace

TEST(TQumoDlg, ButtonsCloseWithTheirResultAndARefusedCheckKeepsTheDialogOpen)
{
    struct TCase
    {
        const char* Name;
        const char* Button;
        bool Refuse;
        bool Open;
        int Result;
        const char* Message;
    };
    // The result alone can't tell refused from cancelled: an open dialog also has Rejected, which
    // is 0, so the Open column is needed. Refuse is set for Annuleren and BNieuw to show that
    // these close without passing through the check.
    const TCase cases[] = {
        {"OK accepts", "BOK", false, false, QDialog::Accepted, nullptr},
        {"OK refused by the check", "BOK", true, true, QDialog::Rejected, "Geef een code in."},
        {"Annuleren rejects", "BAnnuleren", true, false, QDialog::Rejected, nullptr},
        {"a result button", "BNieuw", true, false, 10, nullptr},
        {"an own button stays open", "BStandaard", false, true, QDialog::Rejected, nullptr},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TScriptedDialogs dialogs;
        TCheckedDlg dialog;
        dialog.Refuse = c.Refuse;
        dialog.show();
        dialog.Button(c.Button)->click();
        EXPECT_EQ(dialog.isVisible(), c.Open);
        EXPECT_EQ(dialog.result(), c.Result);
        if (c.Message)
            EXPECT_EQ(dialogs.Texts(), QStringList{QString::fromUtf8(c.Message)});
        else
            EXPECT_TRUE(dialogs.Texts().isEmpty());
    }
}

TEST(TQumoDlg, OnlyOkIsTheDefaultAndKeysRunGuarded)
{
    TScriptedDialogs dialogs;
    TCheckedDlg dialog;
    dialog.show();
    EXPECT_TRUE(dialog.Button("BOK")->isDefault());
    // Qt makes push buttons in a dialog auto-default unless told otherwise, and one with the focus
    // would then take Enter away from OK.
    for (const char* other : {"BAnnuleren", "BNieuw", "BStandaard"})
        EXPECT_FALSE(dialog.Button(other)->isDefault() || dialog.Button(other)->autoDefault()) << other;
    EXPECT_EQ(dialog.findChild<QWidget*>(QStringLiteral("PNButtons")), dialog.ButtonRow());

    // Enter presses OK; its check raises inside accept(): shown, still open.
    dialog.Refuse = true;
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(&dialog, &enter);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialogs.Texts(), QStringList{QStringLiteral("Geef een code in.")});

    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // Refuse is still on, so this also shows that Escape doesn't go through the check.
    QApplication::sendEvent(&dialog, &escape);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

TEST(TQumoDlg, OpensWhereItsPlacementSays)
{
    QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    QMainWindow main;
    main.setGeometry(40, 30, 400, 300);
    main.show();
    struct TCase
    {
        TDialogPlacement Placement;
        QPoint Centre;
    };
    for (const TCase& c : {TCase{TDialogPlacement::Screen, screen->availableGeometry().center()},
                           TCase{TDialogPlacement::MainWindow, main.frameGeometry().center()}}) {
        TQumoDlg dialog;
        dialog.resize(120, 80);
        // Size and placement come before show, which is when the dialog takes its position.
        dialog.SetPlacement(c.Placement);
        dialog.show();
        const QPoint centre = dialog.frameGeometry().center();
        // The sum of both offsets may be 2: halving odd sizes can shift each direction by a pixel.
        EXPECT_LE((centre - c.Centre).manhattanLength(), 2) << int(c.Placement);
    }
}

// The OK of the framework's own button box runs its check guarded as well.
TEST(TQumoDlg, AddOkCancelButtonsShowsARefusedCheckAndStaysOpen)
{
    TScriptedDialogs dialogs;
    // A plain QDialog, not the base class above: the guard comes with the buttons.
    QDialog dialog;
    QPushButton* ok = nullptr;
    Qumodlg::AddOkCancelButtons(&dialog, [] { Qumoutils::RaiseClientError(QStringLiteral("Kies een map.")); }, &ok);
    dialog.show();
    ok->click();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialogs.Texts(), QStringList{QStringLiteral("Kies een map.")});
}
