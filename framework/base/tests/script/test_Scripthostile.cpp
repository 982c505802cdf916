// Scripts written to hurt: endless loops, operator chains as long as a file
// allows, else-if chains and routines of thousands of statements, runaway
// recursion, arrays nested a million deep. Each must end in code or a clear
// error, never in a crash or a hang, also on a thread with a small stack
// (where the program computes sheets in the background).

#include "script/Scriptcompiler.h"
#include "script/Scriptexec.h"

#include <QThread>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// The ways a script can end. The same type holds the expected end in THostileCase and the actual
// one in TOutcome, so Check can compare them directly.
enum class TEnd : quint8 {
    Value,        // runs to the expected value
    CompileError, // refused by the compiler with the expected text
    RuntimeError, // compiles, stops with the expected error text (start)
    Budget,       // compiles, stops at the budget
    CallDepth,    // compiles, stops at the call-depth limit
    Size,         // compiles, stops at the value size limit (Text: the message's start)
    Memory,       // compiles, stops at the memory budget (Text: the message's start)
};

// One script and how it must end. Rows in the table may stop after End, because the last two
// members have defaults: Budget and CallDepth need neither of them.
struct THostileCase
{
    const char* Name;
    // A function and not a text, so that sources of many thousands of characters are built when
    // their test runs and not for the whole table at program start.
    std::function<QString()> Source; // a unit with a parameterless function F
    TEnd End;
    TScriptValue Expected = {}; // Value
    // Compared in full for CompileError, but as a prefix for RuntimeError, Size and Memory.
    const char* Text = "";      // CompileError, RuntimeError
};

// Puts the separator between the pieces and not after the last: three times "x" with "+" gives
// "x+x+x". A count of 0 gives an empty text.
QString Repeat(const QString& piece, int count, const QString& separator = QString())
{
    QStringList parts;
    parts.reserve(count);
    for (int i = 0; i < count; ++i)
        parts << piece;
    return parts.join(separator);
}

// What happened, as one line to compare with the case.
struct TOutcome
{
    // Starts as Value, so CompileAndRun has to change it only when something stops the script.
    TEnd End = TEnd::Value;
    TScriptValue Value;
    QString Text;
};

// Takes a source through compiler, byte output, loading and a run of F, and reports the first
// stage that stopped it. Script errors become data here, so the caller can do the checking on
// another thread than the one that ran the script.
TOutcome CompileAndRun(const QString& source)
{
    TOutcome out;
    TScriptCompiler compiler;
    if (!compiler.Compile(source)) {
        out.End = TEnd::CompileError;
        out.Text = compiler.LastErrorText();
        return out;
    }
    TScriptExec exec;
    // Far below the default, so the endless cases end quickly.
    exec.SetInstructionBudget(2'000'000);
    // Loads the byte form and not the program object, so long and deeply chained code is also
    // written out and read back. A refusal here is reported as CompileError, since the script did
    // not get to run.
    if (!exec.LoadData(compiler.GetOutput())) {
        out.End = TEnd::CompileError;
        out.Text = exec.LastError();
        return out;
    }
    try {
        out.Value = exec.RunProcByName(QStringLiteral("F"));
    } catch (const EScriptRuntimeError& e) {
        // The kind decides the end, not the text. Kinds without an entry of their own in TEnd,
        // such as a failed conversion, count as RuntimeError.
        out.End = e.Kind() == TScriptErrorKind::BudgetExhausted     ? TEnd::Budget
                  : e.Kind() == TScriptErrorKind::CallDepthExceeded ? TEnd::CallDepth
                  : e.Kind() == TScriptErrorKind::SizeExceeded      ? TEnd::Size
                  : e.Kind() == TScriptErrorKind::MemoryExceeded    ? TEnd::Memory
                                                                    : TEnd::RuntimeError;
        out.Text = e.ErrorText();
    }
    return out;
}

// Runs `work` on a thread whose stack is `stackSize` bytes.
void OnSmallStack(unsigned stackSize, const std::function<void()>& work)
{
    // QThread::create hands the thread object to the caller, so the unique_ptr deletes it.
    std::unique_ptr<QThread> thread(QThread::create(work));
    // Has to come before start: the stack size is fixed when the thread begins.
    thread->setStackSize(stackSize);
    thread->start();
    // Waits for the end because the callers' lambdas write to local variables, which are read
    // right after this returns. The wait is bounded at 120 seconds. As this is a void helper, a
    // failed ASSERT returns from here and not from the calling test.
    ASSERT_TRUE(thread->wait(QDeadlineTimer(120'000)));
}

// Each row runs twice, on the normal stack and on a small one. The size limit of 16,777,216
// characters is 2 to the power 24 and may itself be reached: a text doubled from 'x' gets that
// far, and the next doubling, to 33,554,432, is refused. The same holds from 'ab', one doubling
// sooner. The row below the limit ends at 2 * 4,000,000 + 100 = 8,000,100 characters.
const THostileCase Cases[] = {
    // Endless loops end at the budget (a loop pass is a step).
    {"while true", [] { return QStringLiteral("Function F : Integer; begin while True do ; end;"); }, TEnd::Budget},
    {"repeat until false", [] { return QStringLiteral("Function F : Integer; begin repeat Result := Result + 1 until False; end;"); },
     TEnd::Budget},
    {"for to MaxInt", [] { return QStringLiteral("Function F : Integer; var i : Integer; begin for i := 1 to MaxInt do ; end;"); },
     TEnd::Budget},
    {"loop with continue",
     [] { return QStringLiteral("Function F : Integer; begin while True do begin Result := 1; Continue; end; end;"); },
     TEnd::Budget},
    {"calls without loops",
     // Each call makes two more: the call count explodes without any loop.
     [] {
         // G(40) would take 2 to the power 41, minus 1, calls, yet is at most 41 calls deep. The
         // depth limit therefore cannot end it; counting each call as a step does.
         return QStringLiteral("Function G(N : Integer) : Integer; begin if N > 0 then Result := G(N - 1) + G(N - 1); end;"
                               "Function F : Integer; begin Result := G(40); end;");
     },
     TEnd::Budget},
    // Texts that would take gigabytes end at the value size limit, before
    // they are made.
    {"StringOfChar of two billion",
     [] { return QStringLiteral("Function F : Integer; begin Result := Length(StringOfChar('x', 2000000000)); end;"); },
     TEnd::Size, {}, "Een tekst van het script zou 2.000.000.000 tekens lang worden, meer dan de grens van 16.777.216 tekens"},
    {"a text doubled in a loop",
     [] { return QStringLiteral("Function F : Integer; var s : String; begin s := 'x'; while True do s := s + s; end;"); },
     TEnd::Size, {}, "Een tekst van het script zou 33.554.432 tekens lang worden"},
    {"a variant doubled in a loop",
     [] { return QStringLiteral("Function F : Variant; var v : Variant; begin v := 'ab'; repeat v := v + v until False; end;"); },
     TEnd::Size, {}, "Een tekst van het script zou 33.554.432 tekens lang worden"},
    {"a text that grows by itself",
     [] { return QStringLiteral("Function F : Integer; var s, t : String; begin s := 'xy'; while True do begin t := s; s := s + t; end; end;"); },
     TEnd::Size, {}, "Een tekst van het script zou"},
    {"Insert into itself",
     [] { return QStringLiteral("Function F : Integer; var s : String; begin s := 'abc'; while True do Insert(s, s, 2); end;"); },
     TEnd::Size, {}, "Een tekst van het script zou"},
    {"Format with a width of two billion",
     [] { return QStringLiteral("Function F : String; begin Result := Format('%2000000000d', [1]); end;"); },
     TEnd::Size, {}, "Een tekst van het script zou"},
    {"Format with a width from the arguments",
     [] { return QStringLiteral("Function F : String; begin Result := Format('%*d', [2000000000, 1]); end;"); },
     TEnd::Size, {}, "Een tekst van het script zou"},
    {"IntToHex with two billion digits",
     [] { return QStringLiteral("Function F : String; begin Result := IntToHex(255, 2000000000); end;"); },
     TEnd::Size, {}, "Een tekst van het script zou"},
    {"a long text below the limit",
     [] { return QStringLiteral("Function F : Integer; var s : String; begin s := StringOfChar('x', 4000000); s := s + s; Result := Length(s + Format('%100d', [1])); end;"); },
     TEnd::Value, TScriptValue(8000100)},
    // Many texts below the size limit each, that together would take
    // gigabytes, end at the memory budget of the run (the standard one).
    {"many large texts kept in an array",
     [] { return QStringLiteral("Function F : Integer; var s : String; a : Variant; begin s := StringOfChar('x', 1000000); a := 0; repeat a := [a, s + 'y'] until False; end;"); },
     TEnd::Memory, {}, "Het script zou meer dan 256 MB geheugen gebruiken, de grens voor één berekening."},
    {"recursion with a large local",
     [] { return QStringLiteral("Function G(N : Integer) : Integer; var s : String; begin s := StringOfChar('x', 1000000) + IntToStr(N); Result := G(N + 1) + Length(s); end;"
                                "Function F : Integer; begin Result := G(1); end;"); },
     TEnd::Memory, {}, "Het script zou meer dan 256 MB geheugen gebruiken"},
    {"a list literal of large texts in a loop",
     [] { return QStringLiteral("Function F : Integer; var s : String; a, b : Variant; i : Integer; begin s := StringOfChar('x', 4000000); a := 0; for i := 1 to 1000 do begin b := [s + '1', s + '2', s + '3']; a := [a, b]; end; end;"); },
     TEnd::Memory, {}, "Het script zou meer dan 256 MB geheugen gebruiken"},
    // Runaway recursion ends at the call-depth limit.
    {"recursion without end", [] { return QStringLiteral("Function F : Integer; begin Result := F + 1; end;"); }, TEnd::CallDepth},
    {"cells in a cycle",
     [] {
         // B3 needs the Forward line because C3 uses it before its body appears. F stands outside
         // the cycle and enters it through B3.
         return QStringLiteral("Function B3 : Variant; Forward; Function C3 : Variant; begin Result := B3 * 2; end;"
                               "Function B3 : Variant; begin Result := C3 + 1; end; Function F : Variant; begin Result := B3; end;");
     },
     TEnd::CallDepth},
    // Flat chains compile however long they are.
    {"100000 additions",
     [] { return QStringLiteral("Function F : Integer; var x : Integer; begin x := 1; Result := %1; end;").arg(Repeat(QStringLiteral("x"), 100000, QStringLiteral("+"))); },
     TEnd::Value, TScriptValue(100000)},
    {"100000 additions of constants",
     [] { return QStringLiteral("const C = %1; Function F : Integer; begin Result := C; end;").arg(Repeat(QStringLiteral("1"), 100000, QStringLiteral("+"))); },
     TEnd::Value, TScriptValue(100000)},
    {"100000 ands",
     [] { return QStringLiteral("Function F : Boolean; var b : Boolean; begin b := True; Result := %1; end;").arg(Repeat(QStringLiteral("b"), 100000, QStringLiteral(" and "))); },
     TEnd::Value, TScriptValue(true)},
    {"100000 ands of variants",
     [] { return QStringLiteral("Function F : Variant; var v : Variant; begin v := 6; Result := %1; end;").arg(Repeat(QStringLiteral("v"), 100000, QStringLiteral(" and "))); },
     TEnd::Value, TScriptValue(6)},
    {"100000 indexes",
     [] { return QStringLiteral("Function F : Variant; var v : Variant; begin v := [[1]]; Result := v%1; end;").arg(Repeat(QStringLiteral("[0]"), 100000)); },
     TEnd::RuntimeError, {}, "Variant is not an array"},
    {"100000 indexes in one bracket",
     [] { return QStringLiteral("Function F : Variant; var s : String; begin s := 'abc'; Result := s[%1]; end;").arg(Repeat(QStringLiteral("1"), 100000, QStringLiteral(","))); },
     TEnd::CompileError, {}, "Array type required"},
    {"100000 texts joined",
     [] { return QStringLiteral("Function F : Integer; var s : String; begin s := %1; Result := Length(s); end;").arg(Repeat(QStringLiteral("'ab'"), 100000, QStringLiteral("+"))); },
     TEnd::Value, TScriptValue(200000)},
    // Nesting is bounded: an error, not a crash.
    {"100000 parentheses",
     [] { return QStringLiteral("Function F : Integer; begin Result := ") + Repeat(QStringLiteral("("), 100000) + u'1' + Repeat(QStringLiteral(")"), 100000) + QStringLiteral("; end;"); },
     TEnd::CompileError, {}, "Nesting too deep"},
    {"100000 nested ifs",
     [] { return QStringLiteral("Function F : Integer; begin %1Result := 1; end;").arg(Repeat(QStringLiteral("if True then "), 100000)); },
     TEnd::CompileError, {}, "Nesting too deep"},
    {"100000 nested blocks",
     [] { return QStringLiteral("Function F : Integer; begin %1Result := 1;%2 end;").arg(Repeat(QStringLiteral("begin "), 100000), Repeat(QStringLiteral(" end"), 100000)); },
     TEnd::CompileError, {}, "Nesting too deep"},
    {"100000 minus signs",
     [] { return QStringLiteral("Function F : Integer; begin Result := ") + Repeat(QStringLiteral("- "), 100000) + QStringLiteral("1; end;"); },
     TEnd::CompileError, {}, "Nesting too deep"},
    // Long chains of statements.
    {"1000 else ifs",
     [] {
         // x is 998, so nearly all of the chain is walked before a condition holds, and the result
         // is 998 * 2 = 1996.
         QString s = QStringLiteral("Function F : Integer; var x : Integer; begin x := 998; ");
         // Every piece ends in "else", so the pieces form one long chain and not a thousand
         // separate statements.
         for (int i = 0; i < 1000; ++i)
             s += QStringLiteral("if x = %1 then Result := %2 else ").arg(i).arg(i * 2);
         // Closes the last open else. A result of -1 would mean that no condition matched.
         return s + QStringLiteral("Result := -1; end;");
     },
     TEnd::Value, TScriptValue(1996)},
    {"100000 else ifs",
     [] { return QStringLiteral("Function F : Integer; begin %1Result := 7; end;").arg(Repeat(QStringLiteral("if False then Exit else "), 100000)); },
     TEnd::Value, TScriptValue(7)},
    {"5000 for statements",
     [] { return QStringLiteral("Function F : Integer; var i : Integer; begin %1 end;").arg(Repeat(QStringLiteral("for i := 1 to 2 do Result := Result + i;"), 5000)); },
     TEnd::Value, TScriptValue(15000)},
    {"5000 case statements",
     [] { return QStringLiteral("Function F : Integer; var i : Integer; begin i := 2; %1 end;").arg(Repeat(QStringLiteral("case i of 1: Result := 0; 2: Result := Result + 1; end;"), 5000)); },
     TEnd::Value, TScriptValue(5000)},
    {"5000 nested-loop pairs",
     [] { return QStringLiteral("Function F : Integer; var i, j : Integer; begin %1 end;").arg(Repeat(QStringLiteral("for i := 1 to 1 do for j := 1 to 1 do case j of 1: Inc(Result); end;"), 5000)); },
     TEnd::Value, TScriptValue(5000)},
    {"100000 statements",
     [] { return QStringLiteral("Function F : Integer; begin %1 end;").arg(Repeat(QStringLiteral("Result := Result + 1;"), 100000)); },
     TEnd::Value, TScriptValue(100000)},
    // Values a script can grow at run time.
    {"arrays nested a million deep",
     [] { return QStringLiteral("Function F : Integer; var v : Variant; i : Integer; begin v := 0; for i := 1 to 1000000 do v := [v]; Result := 1; end;"); },
     TEnd::Value, TScriptValue(1)},
    {"text grown a million times",
     [] { return QStringLiteral("Function F : Integer; var s : String; i : Integer; begin for i := 1 to 1000000 do s := s + 'x'; Result := Length(s); end;"); },
     TEnd::Value, TScriptValue(1000000)},
    // Declarations out of bounds.
    {"5000 variables",
     [] {
         // Makes v0 to v4999, all in one declaration. Different names are needed, so that the
         // count is what the compiler objects to and not a duplicate.
         QStringList names;
         for (int i = 0; i < 5000; ++i)
             names << QStringLiteral("v%1").arg(i);
         // The body is empty: the declarations alone must lead to the error.
         return QStringLiteral("Function F : Integer; var %1 : Integer; begin end;").arg(names.join(QLatin1Char(',')));
     },
     TEnd::CompileError, {}, "Too many variables in routine"},
    {"missing end at the end of a long text",
     [] { return QStringLiteral("Function F : Integer; begin %1").arg(Repeat(QStringLiteral("Result := 1;"), 10000)); },
     TEnd::CompileError, {}, "'END' expected but end of file found"},
};

// Makes a test name from the case name by replacing whatever is not a letter or digit, as
// GoogleTest requires: "while true" becomes "while_true". Names in the table must stay different
// after that.
std::string CaseName(const ::testing::TestParamInfo<THostileCase>& info)
{
    std::string name = info.param.Name;
    for (char& ch : name) {
        // std::isalnum is undefined for negative values, hence the cast to unsigned char.
        if (!std::isalnum(static_cast<unsigned char>(ch)))
            ch = '_';
    }
    return name;
}

// Compares an outcome with its case, first the way it ended and then the detail that belongs to
// that end. Both parameterized tests use it, so they hold a script to the same result on either
// stack.
void Check(const THostileCase& c, const TOutcome& out)
{
    // An ASSERT, so that a wrong end returns at once and the value or text of another kind of end
    // is not compared. The actual error text goes into the message, as it tells most about what
    // happened.
    ASSERT_EQ(int(out.End), int(c.End)) << c.Name << ": " << out.Text.toStdString();
    switch (c.End) {
    case TEnd::Value:
        EXPECT_TRUE(out.Value.Identical(c.Expected)) << c.Name << ": " << Variants::VarToStr(out.Value).toStdString();
        break;
    case TEnd::CompileError:
        // Compile errors must match to the letter, so a longer or more detailed message fails the
        // case.
        EXPECT_EQ(out.Text.toStdString(), c.Text) << c.Name;
        break;
    case TEnd::RuntimeError:
    case TEnd::Size:
    case TEnd::Memory:
        // Compares the start only, which lets a row leave out the part of the message with
        // changing numbers. Read as UTF-8 because some of the expected texts contain accented
        // letters.
        EXPECT_TRUE(out.Text.startsWith(QString::fromUtf8(c.Text))) << c.Name << ": " << out.Text.toStdString();
        break;
    // For these two the end itself is the whole expectation.
    case TEnd::Budget:
    case TEnd::CallDepth:
        break;
    }
}

// Carries the case to the TEST_P bodies. The plain TESTs further down share the name but not this
// class: TEST derives from ::testing::Test, and the table's instances run under the prefix
// "Table/".
class HostileScripts : public ::testing::TestWithParam<THostileCase>
{
};

// Runs the case on the test's own thread, with whatever stack that has.
TEST_P(HostileScripts, EndInCodeOrAClearError)
{
    const THostileCase& c = GetParam();
    Check(c, CompileAndRun(c.Source()));
}

// The same on a 512 KB stack, where a recursion of one frame per term would
// have failed long before the end of the chain.
TEST_P(HostileScripts, EndTheSameOnASmallStack)
{
    const THostileCase& c = GetParam();
    // Built here, outside the small stack, so that only compiling and running are put to the test
    // there.
    const QString source = c.Source();
    TOutcome out;
    // The thread fills out through the reference. OnSmallStack waits for the thread, so out can be
    // read once it returns, and the checks are made on the test's own thread.
    OnSmallStack(512 * 1024, [&] { out = CompileAndRun(source); });
    Check(c, out);
}

// One instantiation serves both TEST_P bodies, so a row added to the table is tested on both
// stacks without further work.
INSTANTIATE_TEST_SUITE_P(Table, HostileScripts, ::testing::ValuesIn(Cases), CaseName);

// F calls the host, the host runs F again, and so on. The limit has to act on the number of runs
// inside each other, as each round uses native stack in the executor and in the handler.
TEST(HostileScripts, HostCallbacksWithoutEndStopOnASmallStack)
{
    // A host function that runs the script that called it: every round is a
    // C++ call, so the rounds are limited well below what a small stack holds.
    TScriptCompiler compiler;
    compiler.OnUses = [](TScriptCompiler& c, const QString&) {
        c.AddFunction(QStringLiteral("Function Herbereken(Cel : String) : Variant;"));
        return true;
    };
    // Compiled on the test's thread; the executor is created, used and destroyed inside the
    // small-stack thread.
    ASSERT_TRUE(compiler.Compile(QStringLiteral("Function F : Variant; begin Result := Herbereken('F'); end;")));
    TOutcome out;
    OnSmallStack(512 * 1024, [&] {
        TScriptExec exec;
        exec.RegisterFunction(QStringLiteral("Function Herbereken(Cel : String) : Variant;"),
                              [&](std::span<TScriptValue> a) { return exec.RunProcByName(a[0].RawString()); });
        exec.LoadProgram(compiler.Program());
        try {
            exec.RunProcByName(QStringLiteral("F"));
        } catch (const EScriptRuntimeError& e) {
            // Any kind but the depth limit is folded into RuntimeError, which is enough to make
            // the check at the end fail.
            out.End = e.Kind() == TScriptErrorKind::CallDepthExceeded ? TEnd::CallDepth : TEnd::RuntimeError;
            out.Text = e.ErrorText();
        }
        // Usable afterwards.
        exec.RegisterFunction(QStringLiteral("Function Herbereken(Cel : String) : Variant;"),
                              [](std::span<TScriptValue>) { return TScriptValue(4); });
        // The second registration has replaced the handler without loading the program again. F
        // now gets 4 from the host and returns it, which also shows that the count of nested runs
        // went back after the error.
        out.Value = exec.RunProcByName(QStringLiteral("F"));
    });
    EXPECT_EQ(int(out.End), int(TEnd::CallDepth));
    // The count of 64 in the text belongs to nested runs, and differs from the "Maximum call
    // depth" message for calls within one run.
    EXPECT_TRUE(out.Text.startsWith(QStringLiteral("More than 64 runs inside each other"))) << out.Text.toStdString();
    EXPECT_TRUE(out.Value.Identical(TScriptValue(4)));
}

// The default is read when an executor is created. Changing it later, or putting it back, does not
// touch executors that already exist.
TEST(HostileScripts, EveryExecutorStartsWithTheDefaultBudget)
{
    TScriptCompiler compiler;
    ASSERT_TRUE(compiler.Compile(QStringLiteral("Function F : Integer; begin while True do ; end;")));
    // The default is shared by the whole process, so it is kept here to be put back for the tests
    // that follow.
    const qint64 saved = TScriptExec::DefaultInstructionBudget();
    // Also fails if a test that ran earlier in the same process left another default behind.
    EXPECT_EQ(saved, TScriptExec::StandardInstructionBudget);
    TScriptExec::SetDefaultInstructionBudget(5000);
    TScriptExec exec;
    // Restored straight after the constructor, before any check that could leave the test early.
    // The next line shows that exec still has the 5000 it started with.
    TScriptExec::SetDefaultInstructionBudget(saved);
    EXPECT_EQ(exec.InstructionBudget(), 5000);
    ASSERT_TRUE(exec.LoadProgram(compiler.Program()));
    try {
        exec.RunProcByName(QStringLiteral("F"));
        FAIL();
    } catch (const EScriptRuntimeError& e) {
        EXPECT_EQ(e.Kind(), TScriptErrorKind::BudgetExhausted);
    }
}

// Follows the same pattern as the budget test: the default is changed, an executor is created, and
// the default is put back at once.
TEST(HostileScripts, TheValueSizeLimitIsSetLikeTheBudget)
{
    TScriptCompiler compiler;
    // The text is 1000 characters long, to be tried against limits of 999, 1000 and 0: one too
    // few, exactly enough, and none.
    ASSERT_TRUE(compiler.Compile(QStringLiteral("Function F : Integer; begin Result := Length(StringOfChar('x', 1000)); end;")));
    const qint64 saved = TScriptExec::DefaultValueSizeLimit();
    EXPECT_EQ(saved, TScriptExec::StandardValueSizeLimit);
    // One less than the script needs, so the refusal comes at the smallest possible excess.
    TScriptExec::SetDefaultValueSizeLimit(999);
    TScriptExec exec;
    TScriptExec::SetDefaultValueSizeLimit(saved);
    EXPECT_EQ(exec.ValueSizeLimit(), 999);
    ASSERT_TRUE(exec.LoadProgram(compiler.Program()));
    try {
        exec.RunProcByName(QStringLiteral("F"));
        FAIL();
    } catch (const EScriptRuntimeError& e) {
        EXPECT_EQ(e.Kind(), TScriptErrorKind::SizeExceeded);
        // Compared in full, including the dot that groups thousands in 1.000 and the closing words
        // about a single value.
        EXPECT_EQ(e.ErrorText(), QStringLiteral("Een tekst van het script zou 1.000 tekens lang worden, meer dan de "
                                                "grens van 999 tekens voor één waarde."));
        // The source is a single line, so row 1 is the place of the call.
        EXPECT_EQ(e.Row(), 1);
    }
    // Set for the executor, and off with 0; outside a run nothing is limited.
    exec.SetValueSizeLimit(1000);
    // A text exactly as long as the limit is allowed. The new limit applies to the next run
    // without loading again.
    EXPECT_TRUE(exec.RunProcByName(QStringLiteral("F")).Identical(TScriptValue(1000)));
    exec.SetValueSizeLimit(0);
    EXPECT_TRUE(exec.RunProcByName(QStringLiteral("F")).Identical(TScriptValue(1000)));
    // The limit that the value code itself looks at is 0 between runs: the executor sets it for a
    // run and takes it away afterwards, also after the run that failed above.
    EXPECT_EQ(Scriptvalue::ValueSizeLimit(), 0);
}

} // namespace

namespace {

// Groei wraps the old array in a new one on every pass, together with a text of just over 100,000
// characters, so all earlier texts stay in use. At two bytes a character that is about 200,000
// bytes a pass.
TEST(HostileScripts, AStoppedRunGivesItsMemoryBackAndTheNextRunGoesOn)
{
    TScriptCompiler compiler;
    ASSERT_TRUE(compiler.Compile(QStringLiteral(
        "Function Groei(N : Integer) : Integer; var a : Variant; i : Integer; begin a := 0;"
        " for i := 1 to N do a := [a, StringOfChar('x', 100000) + IntToStr(i)]; Result := N; end;")));
    TScriptExec exec;
    EXPECT_EQ(exec.MemoryBudget(), TScriptExec::StandardMemoryBudget);
    // Eight megabytes leaves room for some 41 passes, far fewer than the 100,000 asked for below
    // but more than the 10 of the run after it.
    exec.SetMemoryBudget(8 * 1024 * 1024);
    ASSERT_TRUE(exec.LoadProgram(compiler.Program()));
    // Measured after loading, so that what the program itself holds is not taken for something the
    // run left behind.
    const qint64 before = Scriptvalue::HeldBytes();
    try {
        exec.RunProcByName(QStringLiteral("Groei"), std::vector<TScriptValue>{TScriptValue(100000)});
        FAIL();
    } catch (const EScriptRuntimeError& e) {
        // Memory has a kind of its own, apart from SizeExceeded: no single text here comes near
        // the size limit, but together they are too much.
        EXPECT_EQ(e.Kind(), TScriptErrorKind::MemoryExceeded);
        EXPECT_EQ(e.ErrorText(), QStringLiteral("Het script zou meer dan 8 MB geheugen gebruiken, de grens voor één "
                                                "berekening."));
        EXPECT_EQ(e.Row(), 1);
    }
    // What the run made is gone again; the executor runs the next one.
    EXPECT_LT(Scriptvalue::HeldBytes() - before, 64 * 1024);
    // The thread's limit is removed when the run ends, also when it ends by an exception. Values
    // made outside a run are then not held to it.
    EXPECT_EQ(Scriptvalue::ThreadMemoryBudget().Limit, 0);
    EXPECT_TRUE(exec.RunProcByName(QStringLiteral("Groei"), std::vector<TScriptValue>{TScriptValue(10)})
                    .Identical(TScriptValue(10)));
    // Off with 0.
    exec.SetMemoryBudget(0);
    // 200 passes need about 40 MB, five times the budget that stopped the first run, so success
    // here means that 0 lifts the limit.
    EXPECT_TRUE(exec.RunProcByName(QStringLiteral("Groei"), std::vector<TScriptValue>{TScriptValue(200)})
                    .Identical(TScriptValue(200)));
}

// The same pattern once more: an executor copies the default at creation, and restoring the
// default afterwards leaves that copy alone.
TEST(HostileScripts, TheMemoryBudgetIsSetLikeTheBudget)
{
    const qint64 saved = TScriptExec::DefaultMemoryBudget();
    TScriptExec::SetDefaultMemoryBudget(1024 * 1024);
    TScriptExec exec;
    TScriptExec::SetDefaultMemoryBudget(saved);
    EXPECT_EQ(exec.MemoryBudget(), 1024 * 1024);
    // Makes sure that the restored default is the standard one, so that no changed value leaks
    // into other tests.
    EXPECT_EQ(TScriptExec::DefaultMemoryBudget(), TScriptExec::StandardMemoryBudget);
}

// Texts and arrays are counted as they are made and freed: copies, nested
// arrays, an item replaced in a shared array and a text grown in place all
// give back what they took.
TEST(HostileScripts, HeldBytesComeBackToWhereTheyWere)
{
    // The counter may already include values from elsewhere, so the test compares with this
    // starting point and not with 0.
    const qint64 before = Scriptvalue::HeldBytes();
    {
        // The inner block matters: its closing brace destroys all the values, and the last check
        // must come after that.
        TScriptValue s(QString(1000, QLatin1Char('x')));
        // A thousand characters take two bytes each, so at least 2000 bytes must have been added;
        // anything extra for bookkeeping is allowed.
        EXPECT_GE(Scriptvalue::HeldBytes() - before, 2000);
        TScriptValue copy = s;
        TScriptValue array = Variants::VarArrayOf({s, copy, TScriptValue(1)});
        // The two start out as the same array. Replacing an item in one of them next is the case
        // where a shared array has to be counted correctly for both.
        TScriptValue shared = array;
        shared.SetArrayItem(0, TScriptValue(QStringLiteral("kort")));
        // Holds both arrays as items, so freeing it has to go down through the nested ones.
        TScriptValue nested = Variants::VarArrayOf({array, shared});
        // The text grows from 1000 to 6000 characters in an existing value, so the count has to
        // follow a change of size as well as creation and destruction.
        copy.AppendString(QString(5000, QLatin1Char('y')));
        // Overwrites a text with an integer: the text's share must be given up at the assignment,
        // not at the end of the block.
        s = TScriptValue(2);
        // After the move both objects are still destroyed, and the bytes must be given back once,
        // not twice or not at all.
        TScriptValue moved = std::move(nested);
    }
    // Exact equality, where the test of a stopped run allows a difference of 64 KB: even one text
    // counted wrongly in either direction shows up here.
    EXPECT_EQ(Scriptvalue::HeldBytes(), before);
}

} // namespace
