// The executor: host functions bound by declaration, runtime errors with
// routine and line, the call-depth limit against formulas that refer to each
// other in a cycle, the instruction budget, and calls with arguments.

#include "script/Scriptcompiler.h"
#include "script/Scriptexec.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// CompileSheet gives this text to the compiler and most tests here give it to RegisterFunction as
// well, so both sides work from one declaration. LoadData refuses code whose host function is
// declared differently from the registered one.
const char* const PuntDecl = "Function Punt(Vak,Periode : ansistring): Variant";

// Compiles with the grade host functions declared for "SYSTEM".
QByteArray CompileSheet(const QString& source)
{
    TScriptCompiler compiler;
    // The callback supplies the host functions when the compiler asks for a unit. The sources in
    // this file have no uses clause, so the request for "SYSTEM" comes from the compiler itself.
    compiler.OnUses = [](TScriptCompiler& c, const QString& unit) {
        if (unit.compare(QLatin1String("SYSTEM"), Qt::CaseInsensitive) == 0) {
            c.AddFunction(QString::fromLatin1(PuntDecl));
            // Teller is a var parameter: the handler's new value for it has to come back to the
            // caller's variable. Stap is passed by value.
            c.AddFunction(QStringLiteral("Procedure Noteer(var Teller : Integer; Stap : Integer);"));
            c.AddFunction(QStringLiteral("Function Herbereken(Cel : String) : Variant;"));
        }
        return true;
    };
    // Must be checked before GetOutput, which is read after a successful compile.
    if (!compiler.Compile(source)) {
        // ADD_FAILURE records the failure and goes on, whereas FAIL and the ASSERT macros contain
        // a bare return and do not compile in a function with a result. constLast needs a
        // non-empty list, so a failed compile has to leave at least one message.
        ADD_FAILURE() << compiler.Messages().constLast().ToString().toStdString();
        return {};
    }
    return compiler.GetOutput();
}

// The host side of Punt, with a log, so that a test can check both what a formula returns and what
// arguments the host was given.
struct TPunten
{
    // One entry per call in call order, each holding the two argument texts: subject first, then
    // period.
    QList<QStringList> Calls;

    // Gives the integer 7500 for 'WIS' and Null for any other subject. D7 therefore computes 7500
    // * 2 = 15000, while D8 asks for 'FRA' and carries a Null through * 2 + 1.
    TScriptValue Punt(std::span<TScriptValue> a)
    {
        Calls << QStringList{a[0].RawString(), a[1].RawString()};
        if (a[0].RawString() == QLatin1String("WIS"))
            return TScriptValue(7500);
        return TScriptValue::Null(); // no grade
    }
};

// Covers the whole path of a host call: the declaration goes to the compiler, the same function is
// registered with a handler, LoadData matches the two, and RunProc then reaches the handler.
TEST(ScriptExec, HostFunctionsBindByDeclaration)
{
    // Declared before exec because the registered handler refers to it: locals are destroyed in
    // reverse order, so punten outlives the executor that holds the handler.
    TPunten punten;
    const QByteArray code = CompileSheet(QStringLiteral(
        "Function D7 : Variant; var p : Variant; begin p := 1; Result := Punt('WIS', p) * 2; end;\n"
        "Function D8 : Variant; begin Result := Punt('FRA', 'P1') * 2 + 1; end;\n"
        "Function D9 : Integer; begin Result := 40; Noteer(Result, 2); end;"));
    TScriptExec exec;
    // The lambda is needed to bind the member function to this punten object. Registration comes
    // before LoadData, which compares the declarations.
    ASSERT_TRUE(exec.RegisterFunction(QString::fromLatin1(PuntDecl), [&](std::span<TScriptValue> a) { return punten.Punt(a); }));
    // Registered without the closing semicolon that CompileSheet gives to the compiler; the two
    // still have to count as the same declaration.
    ASSERT_TRUE(exec.RegisterFunction(QStringLiteral("Procedure Noteer(var Teller : Integer; Stap : Integer)"),
                                      [](std::span<TScriptValue> a) {
                                          // Assigning to a[0] is how a handler sets a var
                                          // parameter. D9 passes its own Result, so 40 + 2 = 42
                                          // ends up there.
                                          a[0] = TScriptValue(a[0].RawInteger() + a[1].RawInteger());
                                          // A procedure has no result, but the handler must still
                                          // return a value; an unassigned one is given.
                                          return TScriptValue();
                                      }));
    // The message is streamed because LoadData reports trouble through its result and LastError,
    // not by an exception.
    ASSERT_TRUE(exec.LoadData(code)) << exec.LastError().toStdString();

    // A Variant holding 1 reaches the host as the declared ansistring.
    EXPECT_TRUE(exec.RunProc(exec.GetProcNo(QStringLiteral("d7"))).Identical(TScriptValue(15000)));
    // An ASSERT, because the next check reads Calls[0] and that needs an entry. It also shows that
    // one run of D7 calls the host once, not twice.
    ASSERT_EQ(punten.Calls.size(), 1);
    EXPECT_EQ(punten.Calls[0], QStringList({QStringLiteral("WIS"), QStringLiteral("1")}));
    // A missing grade (Null) stays Null through the formula.
    EXPECT_TRUE(exec.RunProc(exec.GetProcNo(QStringLiteral("D8"))).IsNull());
    // A var parameter is written back.
    EXPECT_TRUE(exec.RunProc(exec.GetProcNo(QStringLiteral("D9"))).Identical(TScriptValue(42)));
}

// The name, the result type and the first parameter agree with the compiled declaration; the
// second parameter is an Integer here and an ansistring there. That one difference has to be
// enough for a refusal.
TEST(ScriptExec, HostDeclarationMustMatchTheCompiledOne)
{
    const QByteArray code = CompileSheet(QStringLiteral("Function D7 : Variant; begin Result := Punt('WIS', 'P1'); end;"));
    TScriptExec exec;
    // Registration itself succeeds: at this point there is no loaded code to compare with, so the
    // conflict shows up in LoadData.
    ASSERT_TRUE(exec.RegisterFunction(QStringLiteral("Function Punt(Vak : ansistring; Periode : Integer): Variant"),
                                      [](std::span<TScriptValue>) { return TScriptValue(); }));
    EXPECT_FALSE(exec.LoadData(code));
    // Looks for the function's name and not the full text, so the wording may change as long as
    // the message tells which function is concerned.
    EXPECT_TRUE(exec.LastError().contains(QLatin1String("Punt"))) << exec.LastError().toStdString();
    // Text that does not parse as a declaration is refused at once by RegisterFunction, without
    // waiting for a load.
    EXPECT_FALSE(exec.RegisterFunction(QStringLiteral("Function (X"), [](std::span<TScriptValue>) { return TScriptValue(); }));
}

// A declared function without a handler is no reason to refuse the code: LoadData succeeds,
// routines that do not use it run, and the error comes at the call.
TEST(ScriptExec, UnregisteredHostFunctionFailsWhenCalled)
{
    const QByteArray code = CompileSheet(QStringLiteral(
        "Function Rustig : Integer; begin Result := 1; end;\n"
        "Function D7 : Variant;\nbegin\n  Result := Punt('WIS', 'P1');\nend;"));
    TScriptExec exec;
    ASSERT_TRUE(exec.LoadData(code)) << exec.LastError().toStdString();
    // Runs first to show that a routine which does not touch Punt is not affected by the missing
    // handler.
    EXPECT_EQ(exec.RunProcByName(QStringLiteral("Rustig")).ToInteger(), 1);
    try {
        exec.RunProcByName(QStringLiteral("D7"));
        // FAIL records the failure and returns from the test. The checks in the handler below are
        // thus reached through an exception and in no other way.
        FAIL() << "no exception";
    } catch (const EScriptRuntimeError& e) {
        EXPECT_EQ(e.ProcName(), QStringLiteral("D7"));
        EXPECT_EQ(e.Row(), 4);
        EXPECT_EQ(e.ErrorText(), QStringLiteral("Host function 'Punt' is not registered"));
    }
}

// One script that must fail in a known way. Besides F, each source defines a function Ok that
// returns 1, because the test runs it after the failure on the same executor.
struct TRuntimeCase
{
    // Also becomes part of the test's name, so two cases must still differ after their spaces are
    // replaced by underscores.
    const char* Name;
    const char* Source; // the failing statement is on row 3 of routine F
    const char* Text;
};

// Empty, because the test needs no setup; the class is there to pass a TRuntimeCase to TEST_P.
class RuntimeErrors : public ::testing::TestWithParam<TRuntimeCase>
{
};

// Compiles and loads the case, runs F, compares every part of the error, and then runs Ok to see
// that the failed run left nothing behind that blocks the next one.
TEST_P(RuntimeErrors, NameRoutineAndLine)
{
    const TRuntimeCase& c = GetParam();
    TScriptCompiler compiler;
    ASSERT_TRUE(compiler.Compile(QString::fromUtf8(c.Source))) << compiler.LastErrorText().toStdString();
    TScriptExec exec;
    // LoadProgram takes the compiler's program directly, so the byte form that CompileSheet and
    // LoadData use plays no part here.
    ASSERT_TRUE(exec.LoadProgram(compiler.Program()));
    try {
        exec.RunProcByName(QStringLiteral("F"));
        FAIL() << c.Name << ": no exception";
    } catch (const EScriptRuntimeError& e) {
        EXPECT_EQ(e.ProcName(), QStringLiteral("F")) << c.Name;
        EXPECT_EQ(e.Row(), 3) << c.Name;
        EXPECT_EQ(e.ErrorText().toStdString(), c.Text) << c.Name;
        // Pins down how the message is built: routine, line, then the same text that ErrorText
        // gives alone.
        EXPECT_EQ(e.Message().toStdString(), std::string("Runtime error in F at line 3: ") + c.Text);
    }
    // The executor stays usable.
    EXPECT_TRUE(exec.RunProcByName(QStringLiteral("Ok")).Identical(TScriptValue(1)));
}

const TRuntimeCase RuntimeCases[] = {
    {"division by zero", "Function Ok : Integer; begin Result := 1; end;\nFunction F : Variant; var n : Integer;\nbegin Result := 10 div n; end;",
     "Division by zero"},
    {"type mismatch", "Function Ok : Integer; begin Result := 1; end;\nFunction F : Integer; var v : Variant;\nbegin v := 'abc'; Result := v; end;",
     "Could not convert variant of type (String) into type (Integer)"},
    {"null into integer", "Function Ok : Integer; begin Result := 1; end;\nFunction F : Integer;\nbegin Result := Null; end;",
     "Could not convert variant of type (Null) into type (Integer)"},
    {"string index", "Function Ok : Integer; begin Result := 1; end;\nFunction F : Variant; var s : String;\nbegin s := 'ab'; Result := s[3]; end;",
     "Index out of bounds (3)"},
    {"array index", "Function Ok : Integer; begin Result := 1; end;\nFunction F : Variant; var a : Variant;\nbegin a := [1, 2]; Result := a[-1]; end;",
     "Index out of bounds (-1)"},
    {"null condition", "Function Ok : Integer; begin Result := 1; end;\nFunction F : Variant;\nbegin if Null then Result := 1; end;",
     "Could not convert variant of type (Null) into type (Boolean)"},
    {"float division by zero",
     "Function Ok : Integer; begin Result := 1; end;\nFunction F : Variant;\nbegin Result := 1.5 / 0; end;",
     "Floating point division by zero"},
    {"real overflow", "Function Ok : Integer; begin Result := 1; end;\nFunction F : Double; var x : Double;\nbegin x := 1e300; Result := x * 1e10; end;",
     "Floating point overflow"},
    {"real overflow of a variant", "Function Ok : Integer; begin Result := 1; end;\nFunction F : Variant; var v : Variant;\nbegin v := 1e308; Result := v + v; end;",
     "Floating point overflow"},
    {"invalid real operation", "Function Ok : Integer; begin Result := 1; end;\nFunction F : Double; var x : Double;\nbegin Result := x / x; end;",
     "Invalid floating point operation"},
    {"integer result out of range", "Function Ok : Integer; begin Result := 1; end;\nFunction F : Integer;\nbegin Result := 2147483647; Result := Result + 1; end;",
     "Variant overflow"},
};

INSTANTIATE_TEST_SUITE_P(Table, RuntimeErrors, ::testing::ValuesIn(RuntimeCases),
                         [](const ::testing::TestParamInfo<TRuntimeCase>& info) {
                             // GoogleTest accepts only ASCII letters, digits and underscores in
                             // the name of a parameterized test, so "division by zero" becomes
                             // "division_by_zero".
                             std::string name = info.param.Name;
                             for (char& ch : name) {
                                 // The cast matters: std::isalnum has undefined behaviour for a
                                 // negative value, and a plain char may be negative.
                                 if (!std::isalnum(static_cast<unsigned char>(ch)))
                                     ch = '_';
                             }
                             return name;
                         });

TEST(ScriptExec, ErrorInCalleeNamesTheCallee)
{
    TScriptCompiler compiler;
    ASSERT_TRUE(compiler.Compile(QStringLiteral(
        "Function Deel(A, B : Integer) : Integer;\nbegin\n  Result := A div B;\nend;\n"
        "Function F : Integer;\nbegin\n  Result := Deel(1, 0);\nend;")));
    TScriptExec exec;
    ASSERT_TRUE(exec.LoadProgram(compiler.Program()));
    try {
        exec.RunProcByName(QStringLiteral("F"));
        FAIL();
    } catch (const EScriptRuntimeError& e) {
        EXPECT_EQ(e.ProcName(), QStringLiteral("Deel"));
        EXPECT_EQ(e.Row(), 3);
    }
}

// Covers recursion through two routines (B3 and C3) and through one routine with an argument
// (Zelf). The Forward lines are needed because B3 uses C3 before C3 has a body.
TEST(ScriptExec, CellsReferringToEachOtherInACycleStopWithAnError)
{
    // B3 = C3 + 1, C3 = B3 * 2: the shape a user creates by mistake.
    const char* source =
        "Function B3 : Variant;Forward;\nFunction C3 : Variant;Forward;\n"
        "Function B3 : Variant;\nBegin\n  Result:=C3+1;\nEnd;\n"
        "Function C3 : Variant;\nBegin\n  Result:=B3*2;\nEnd;\n"
        "Function Zelf(N : Integer) : Integer;\nBegin\n  Result:=Zelf(N + 1);\nEnd;\n";
    TScriptCompiler compiler;
    ASSERT_TRUE(compiler.Compile(QString::fromLatin1(source)));
    TScriptExec exec;
    ASSERT_TRUE(exec.LoadProgram(compiler.Program()));
    // Goes from a high limit to a low one on the same executor, so the second round shows that a
    // new limit takes effect without loading the program again.
    for (int depth : {1000, 50}) {
        exec.SetMaxCallDepth(depth);
        for (const char* start : {"B3", "Zelf"}) {
            try {
                // Zelf takes one parameter and B3 none, and a wrong number of arguments is an
                // error of its own that would hide the one tested here.
                if (QLatin1String(start) == QLatin1String("Zelf"))
                    exec.RunProcByName(QString::fromLatin1(start), std::vector<TScriptValue>{TScriptValue(0)});
                else
                    exec.RunProcByName(QString::fromLatin1(start));
                FAIL() << start;
            } catch (const EScriptRuntimeError& e) {
                // The limit in force is part of the message, so 1000 and 50 must each appear in
                // their own round. Only the start of the text is compared.
                EXPECT_TRUE(e.ErrorText().startsWith(QStringLiteral("Maximum call depth of %1 exceeded").arg(depth)))
                    << e.ErrorText().toStdString();
                // Callers can tell this stop from other runtime errors by its kind, without
                // reading the text.
                EXPECT_EQ(e.Kind(), TScriptErrorKind::CallDepthExceeded);
            }
        }
    }
    // After the error the same executor still computes.
    TScriptCompiler c2;
    ASSERT_TRUE(c2.Compile(QStringLiteral("Function Een : Integer; begin Result := 1; end;")));
    // Loading a second program into an executor that has just failed four times replaces the
    // first; Een exists in the new program alone.
    ASSERT_TRUE(exec.LoadProgram(c2.Program()));
    EXPECT_EQ(exec.RunProcByName(QStringLiteral("Een")).ToInteger(), 1);
}

// Shows what counts as a step, that each run from outside starts with a full budget, and that a
// run started by a host function shares the budget of the run around it.
TEST(ScriptExec, BudgetStopsEndlessLoops)
{
    TScriptCompiler compiler;
    // Ignores the unit name and adds the function for whatever unit is asked for; these scripts
    // name no units of their own.
    compiler.OnUses = [](TScriptCompiler& c, const QString&) {
        c.AddFunction(QStringLiteral("Function Herbereken(Cel : String) : Variant;"));
        return true;
    };
    // Kort and Tien add to Result without setting it first, which relies on an Integer result
    // starting at 0. Kort gives 1 + 2 + ... + 10 = 55, and Tien(60) gives 60.
    ASSERT_TRUE(compiler.Compile(QStringLiteral(
        "Procedure Eindeloos;\nbegin\n  while True do ;\nend;\n"
        "Function Kort : Integer; var i : Integer; begin for i := 1 to 10 do Result := Result + i; end;\n"
        "Function Tien(N : Integer) : Integer; var i : Integer; begin for i := 1 to N do Result := Result + 1; end;\n"
        "Function Binnen : Integer; begin Result := Tien(60); end;\n"
        "Function Buiten : Integer; begin Result := Tien(60) + Herbereken('Binnen'); end;")));
    TScriptExec exec;
    EXPECT_EQ(exec.InstructionBudget(), TScriptExec::DefaultInstructionBudget());
    // The handler runs another routine on the same executor, in the middle of the run that called
    // it. It refers to exec, so it may be used only as long as exec exists.
    exec.RegisterFunction(QStringLiteral("Function Herbereken(Cel : String) : Variant;"),
                          [&](std::span<TScriptValue> a) { return exec.RunProcByName(a[0].RawString()); });
    ASSERT_TRUE(exec.LoadProgram(compiler.Program()));
    exec.SetInstructionBudget(100);
    try {
        exec.RunProcByName(QStringLiteral("Eindeloos"));
        FAIL();
    } catch (const EScriptRuntimeError& e) {
        EXPECT_EQ(e.ErrorText(), QStringLiteral("Budget of 100 steps exhausted (loop passes and calls)"));
        EXPECT_EQ(e.Kind(), TScriptErrorKind::BudgetExhausted);
        EXPECT_EQ(e.Row(), 3);
    }
    // The budget counts per run, so short runs keep working; a loop pass and
    // a call are a step each: 1 call + 60 passes fits, twice that plus the
    // host's own run inside the same budget does not.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(exec.RunProcByName(QStringLiteral("Kort")).ToInteger(), 55);
    // Binnen takes 61 of the 100 steps. The earlier run of Eindeloos used up its whole budget, so
    // this could not succeed if steps were carried over from run to run.
    EXPECT_EQ(exec.RunProcByName(QStringLiteral("Binnen")).ToInteger(), 60);
    try {
        // Tien(60) takes 61 steps here, and the handler then runs Binnen for about as many again:
        // at least 122 in total, so the limit of 100 is passed inside the inner run.
        exec.RunProcByName(QStringLiteral("Buiten"));
        FAIL();
    } catch (const EScriptRuntimeError& e) {
        // The error starts in the inner run and goes out through the host handler and the outer
        // run; its kind must survive that, or the caller would take it for an ordinary failure.
        EXPECT_EQ(e.Kind(), TScriptErrorKind::BudgetExhausted);
    }
    // A budget of 0 means no limit: the same call now finishes and gives 60 + 60 = 120.
    exec.SetInstructionBudget(0);
    EXPECT_EQ(exec.RunProcByName(QStringLiteral("Buiten")).ToInteger(), 120);
}

// Arguments from outside are converted to the declared parameter types before the routine starts.
// A wrong count, a value that cannot be converted and an invalid routine number each raise a
// runtime error.
TEST(ScriptExec, RunProcConvertsArgumentsAndChecksTheirNumber)
{
    TScriptCompiler compiler;
    ASSERT_TRUE(compiler.Compile(QStringLiteral(
        "Function Som(A : Integer; B : Double; var C : String) : Variant; begin C := C + '!'; Result := A + B; end;\n"
        "Procedure Niets; begin end;")));
    TScriptExec exec;
    ASSERT_TRUE(exec.LoadProgram(compiler.Program()));
    const int som = exec.GetProcNo(QStringLiteral("SOM"));
    // Stops the test if the lookup failed, since som is used as a routine number in the calls
    // below.
    ASSERT_GE(som, 0);
    // Lookup ignores case, but the name comes back as it was declared: found as "SOM", returned as
    // "Som".
    EXPECT_EQ(exec.GetProcName(som), QStringLiteral("Som"));
    // An unknown name gives -1 and no exception, so callers have to check the number.
    EXPECT_EQ(exec.GetProcNo(QStringLiteral("Onbekend")), -1);
    // The text "2" becomes the Integer 2 and the integer 1 becomes the Double 1.0, so the sum is
    // the Double 3.0. C is a var parameter that the routine writes to, although the host passes no
    // variable for it.
    EXPECT_TRUE(exec.RunProc(som, {TScriptValue(QStringLiteral("2")), TScriptValue(1), TScriptValue(QStringLiteral("x"))})
                    .Identical(TScriptValue(3.0)));
    EXPECT_TRUE(exec.RunProcByName(QStringLiteral("Niets")).IsUnassigned());
    EXPECT_THROW(exec.RunProc(som, {TScriptValue(1)}), EScriptRuntimeError);
    // -1 is what GetProcNo gives for an unknown name, so a lookup that was not checked ends in an
    // error here.
    EXPECT_THROW(exec.RunProc(-1), EScriptRuntimeError);
    // The count is right this time, but "x" cannot become the Integer that A asks for.
    EXPECT_THROW(exec.RunProc(som, {TScriptValue(QStringLiteral("x")), TScriptValue(1), TScriptValue(QStringLiteral("x"))}),
                 EScriptRuntimeError);
}

// B1 runs, calls the host, and the host runs A1 on the same executor before B1 goes on. The state
// of the outer run has to survive the inner one, also when the inner one fails.
TEST(ScriptExec, HostMayCallBackIntoTheExecutor)
{
    const QByteArray code = CompileSheet(QStringLiteral(
        "Function A1 : Variant; begin Result := 20; end;\n"
        "Function Deel : Variant; begin Result := 1 div 0; end;\n"
        "Function B1 : Variant; begin Result := Herbereken('A1') + 1; end;\n"
        "Function C1 : Variant; begin Result := Herbereken('Deel'); end;"));
    TScriptExec exec;
    exec.RegisterFunction(QStringLiteral("Function Herbereken(Cel : String) : Variant;"),
                          [&](std::span<TScriptValue> a) { return exec.RunProcByName(a[0].RawString()); });
    ASSERT_TRUE(exec.LoadData(code)) << exec.LastError().toStdString();
    // A1 gives 20 in the inner run, and B1 adds 1 to it after the host returns.
    EXPECT_TRUE(exec.RunProcByName(QStringLiteral("B1")).Identical(TScriptValue(21)));
    try {
        // C1 calls the host, which runs Deel, where 1 div 0 fails. The exception passes through
        // the handler and the run of C1.
        exec.RunProcByName(QStringLiteral("C1"));
        FAIL();
    } catch (const EScriptRuntimeError& e) {
        // The innermost place is kept.
        EXPECT_EQ(e.ProcName(), QStringLiteral("Deel"));
    }
    // The same call as before the failure: after an error that ended two runs at once, a nested
    // run must work again.
    EXPECT_TRUE(exec.RunProcByName(QStringLiteral("B1")).Identical(TScriptValue(21)));
}

// A handler may throw its own kind of exception. The executor turns it into an EScriptRuntimeError
// that keeps the text and adds the place of the calling statement.
TEST(ScriptExec, HostExceptionsBecomeRuntimeErrors)
{
    const QByteArray code = CompileSheet(QStringLiteral("Function D7 : Variant;\nbegin\n  Result := Punt('X', 'Y');\nend;"));
    TScriptExec exec;
    exec.RegisterFunction(QString::fromLatin1(PuntDecl),
                          [](std::span<TScriptValue>) -> TScriptValue { throw EConvertError(QStringLiteral("kapot")); });
    ASSERT_TRUE(exec.LoadData(code));
    try {
        exec.RunProcByName(QStringLiteral("D7"));
        FAIL();
    } catch (const EScriptRuntimeError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Runtime error in D7 at line 3: kapot"));
    }
}

// Declares a host function named after the operator mod, so that the compiler has to tell the call
// Mod(17, 5) from the expression 17 mod 5. The builtins that change a variable in place are
// checked in the same run.
TEST(ScriptExec, BuiltinsAndOperatorNamedHostFunctions)
{
    TScriptCompiler compiler;
    compiler.OnUses = [](TScriptCompiler& c, const QString&) {
        c.AddFunction(QStringLiteral("Function Mod(X,Y : Integer) : Integer"));
        return true;
    };
    // i goes 5, 6, 16. Delete removes three characters from position 2, so 'abcdef' becomes 'aef'.
    // Copy asks for five characters from position 2 of 'xyz' and gets the two that exist, 'yz'.
    ASSERT_TRUE(compiler.Compile(QStringLiteral(
        "Function F : Variant; var i : Integer; s : String;\n"
        "begin i := 5; Inc(i); Inc(i, 10); s := 'abcdef'; Delete(s, 2, 3);\n"
        "  Result := IntToStr(i) + s + IntToStr(Mod(17, 5)) + IntToStr(17 mod 5) + Copy('xyz', 2, 5); end;")));
    TScriptExec exec;
    exec.RegisterFunction(QStringLiteral("Function Mod(X,Y : Integer) : Integer"),
                          [](std::span<TScriptValue> a) { return TScriptValue(a[0].RawInteger() % a[1].RawInteger() * 100); });
    ASSERT_TRUE(exec.LoadProgram(compiler.Program()));
    // Reads as 16, aef, 200, 2 and yz, the five parts in the order of the expression.
    EXPECT_EQ(exec.RunProcByName(QStringLiteral("F")).ToString(), QStringLiteral("16aef2002yz"));
}

// The executor's own arithmetic must give what the variant rules give, for
// every pair of kinds and every operator, whichever form the compiler chose:
// both operands read in place (L), the left one from the stack (S), both
// from the stack (T), the left one in place and the right one from the stack
// (I), and a comparison that decides a branch (J).
TEST(ScriptExec, OperatorsGiveTheVariantRulesResults)
{
    using Scriptvalue::TScriptOp;
    // The position in this table becomes the number in the routine names, so L0 is the addition.
    // The comparisons stand last, and the tests below pick them out with >= TScriptOp::Equal,
    // which relies on the order of the enum.
    const std::pair<const char*, TScriptOp> ops[] = {
        {"+", TScriptOp::Add},          {"-", TScriptOp::Subtract},    {"*", TScriptOp::Multiply},
        {"/", TScriptOp::Divide},       {"div", TScriptOp::IntDivide}, {"mod", TScriptOp::Modulus},
        {"and", TScriptOp::And},        {"or", TScriptOp::Or},         {"xor", TScriptOp::Xor},
        {"shl", TScriptOp::Shl},        {"shr", TScriptOp::Shr},       {"=", TScriptOp::Equal},
        {"<>", TScriptOp::NotEqual},    {"<", TScriptOp::Less},        {"<=", TScriptOp::LessEqual},
        {">", TScriptOp::Greater},      {">=", TScriptOp::GreaterEqual},
    };
    // One or more values of each kind, chosen for the edges: zero as a divisor, negative numbers,
    // the largest 32-bit integer and one beyond it, a double close to overflow, text that is a
    // number and text that is not, and an array.
    const TScriptValue values[] = {
        TScriptValue(), TScriptValue::Null(), TScriptValue(true), TScriptValue(7), TScriptValue(-3), TScriptValue(0),
        TScriptValue(2147483647), TScriptValue(qint64(5000000000LL)), TScriptValue(qint64(-2)), TScriptValue(2.5),
        TScriptValue(-0.5), TScriptValue(0.0), TScriptValue(1e308), TScriptValue(Currency::FromRaw(15000)),
        TScriptValue::FromDateTime(45000.5), TScriptValue(QStringLiteral("12")), TScriptValue(QStringLiteral("abc")),
        TScriptValue(QString()), Variants::VarArrayOf({1, 2}),
    };
    // Id returns its argument unchanged. Its use is that the operand then comes from a call result
    // and not from a variable, which forces the stack forms.
    QString source = QStringLiteral("Function Id(V : Variant) : Variant; begin Result := V; end;\n");
    for (size_t i = 0; i < std::size(ops); ++i) {
        const QString op = QString::fromLatin1(ops[i].first);
        source += QStringLiteral("Function L%1(A, B : Variant) : Variant; begin Result := A %2 B; end;\n").arg(i).arg(op);
        source += QStringLiteral("Function S%1(A, B : Variant) : Variant; begin Result := Id(A) %2 B; end;\n").arg(i).arg(op);
        source += QStringLiteral("Function T%1(A, B : Variant) : Variant; begin Result := A %2 Id(B); end;\n").arg(i).arg(op);
        // Puts B in an array of one item and takes that item out again: the value is still B, but
        // it has to be computed, and without a call.
        source += QStringLiteral("Function I%1(A, B : Variant) : Variant; begin Result := A %2 [B][0]; end;\n").arg(i).arg(op);
        // Limited to comparisons because the expression is used as an if condition. The branch
        // writes True or False, which must equal the value that the plain comparison gives.
        if (ops[i].second >= TScriptOp::Equal)
            source += QStringLiteral("Function J%1(A, B : Variant) : Variant; begin if A %2 B then Result := True else Result := False; end;\n")
                          .arg(i)
                          .arg(op);
    }
    TScriptCompiler compiler;
    ASSERT_TRUE(compiler.Compile(source)) << compiler.LastErrorText().toStdString();
    TScriptExec exec;
    ASSERT_TRUE(exec.LoadProgram(compiler.Program()));
    // Turns a result or an exception into a pair that can be compared; the text is empty on
    // success. For a script error it takes ErrorText, without routine and line, because BinaryOp
    // called directly has no such place in its message.
    auto outcome = [](const std::function<TScriptValue()>& f) -> std::pair<TScriptValue, QString> {
        try {
            return {f(), QString()};
        } catch (const EScriptRuntimeError& e) {
            return {TScriptValue(), e.ErrorText()};
        } catch (const Exception& e) {
            return {TScriptValue(), e.Message()};
        }
    };
    // Used for failure messages. Arrays are shown as a fixed mark and do not go through the text
    // conversion.
    auto describe = [](const TScriptValue& v) {
        return v.KindName().toStdString() + " " + (v.IsArray() ? std::string("[...]") : Variants::VarToStrDef(v, "?").toStdString());
    };
    int checked = 0;
    for (size_t i = 0; i < std::size(ops); ++i) {
        for (const TScriptValue& a : values) {
            for (const TScriptValue& b : values) {
                // The reference result: the variant rules called directly from C++, without
                // compiler or executor.
                const auto expected = outcome([&] { return Scriptvalue::BinaryOp(ops[i].second, a, b); });
                QStringList forms = {QStringLiteral("L"), QStringLiteral("S"), QStringLiteral("T"), QStringLiteral("I")};
                if (ops[i].second >= TScriptOp::Equal)
                    forms << QStringLiteral("J");
                for (const QString& form : forms) {
                    // Builds the routine's name from the form and the operator's position, such as
                    // "S3" for a division with the left operand from the stack.
                    const int proc = exec.GetProcNo(form + QString::number(i));
                    const auto got = outcome([&] { return exec.RunProc(proc, {a, b}); });
                    const std::string what =
                        std::string(ops[i].first) + " " + form.toStdString() + ": " + describe(a) + ", " + describe(b);
                    EXPECT_EQ(got.second.toStdString(), expected.second.toStdString()) << what;
                    // After an expected error there is no value to compare; the texts were
                    // compared just before.
                    if (expected.second.isEmpty()) {
                        EXPECT_TRUE(got.first.Identical(expected.first))
                            << what << " gives " << describe(got.first) << ", expected " << describe(expected.first);
                    }
                    ++checked;
                }
            }
        }
    }
    // Guards against loops that silently do nothing. With 17 operators, 19 values on each side and
    // a fifth form for the 6 comparisons, the count is 361 * 74 = 26714.
    EXPECT_GT(checked, 4000);
}

// Globals have a value of their declared type before anyone sets them, and values set from outside
// are converted to that type and stay between runs.
TEST(ScriptExec, GlobalsStartTypedAndCanBeSet)
{
    TScriptCompiler compiler;
    ASSERT_TRUE(compiler.Compile(QStringLiteral(
        "var Niveau : Integer; Naam : String; Iets : Variant;\n"
        "Function F : Variant; begin Result := Naam + IntToStr(Niveau) + VarToStr(Iets); end;")));
    TScriptExec exec;
    ASSERT_TRUE(exec.LoadProgram(compiler.Program()));
    // Before anything is set, Niveau gives "0", and Naam and Iets add nothing to the text.
    EXPECT_EQ(exec.RunProcByName(QStringLiteral("F")).ToString(), QStringLiteral("0"));
    // The name is found without regard to case, and the text "3" is stored as the Integer 3, which
    // the next check reads back.
    EXPECT_TRUE(exec.SetGlobal(QStringLiteral("niveau"), TScriptValue(QStringLiteral("3"))));
    EXPECT_TRUE(exec.GetGlobal(QStringLiteral("Niveau")).Identical(TScriptValue(3)));
    // An unknown name is reported by the result and does not create a global.
    EXPECT_FALSE(exec.SetGlobal(QStringLiteral("Onbekend"), TScriptValue(1)));
    EXPECT_TRUE(exec.SetGlobal(QStringLiteral("Naam"), TScriptValue(QStringLiteral("Jan"))));
    EXPECT_EQ(exec.RunProcByName(QStringLiteral("F")).ToString(), QStringLiteral("Jan3"));
}

} // namespace

// A Null passed by value reaches a host function as Null; other values are
// converted to the declared type, and a handler that converts the Null
// itself fails as a conversion would.
TEST(ScriptExec, HostFunctionsSeeNullArgumentsAsNull)
{
    // Given to both the compiler and the executor, so the two declarations cannot differ.
    const QString decl = QStringLiteral("Function Soort(A : Integer; B : String) : String;");
    TScriptCompiler compiler;
    compiler.OnUses = [&](TScriptCompiler& c, const QString&) {
        c.AddFunction(decl);
        return true;
    };
    const bool compiled = compiler.Compile(QStringLiteral(
        "Function MetNull : String; begin Result := Soort(Null, Null); end;\n"
        "Function MetTekst : String; var V, W : Variant; begin V := '12'; W := 5; Result := Soort(V, W); end;\n"
        "Function Streng : String; begin Result := Soort(Null, 'x') + 'y'; end;"));
    ASSERT_TRUE(compiled) << compiler.LastErrorText().toStdString();
    TScriptExec exec;
    // Captured by reference, so changing it later switches the handler's behaviour without
    // registering it again.
    bool strict = false;
    exec.RegisterFunction(decl, [&](std::span<TScriptValue> a) {
        // Asks for an integer from an argument that may be Null; this is the conversion that has
        // to fail in the last check.
        if (strict)
            return TScriptValue(QString::number(a[0].ToInteger()));
        auto kind = [](const TScriptValue& v) {
            return v.IsNull() ? QStringLiteral("null") : v.Kind() == TScriptKind::Integer ? QStringLiteral("int")
                                                                                           : QStringLiteral("str");
        };
        return TScriptValue(kind(a[0]) + QLatin1Char(',') + kind(a[1]));
    });
    ASSERT_TRUE(exec.LoadProgram(compiler.Program()));
    EXPECT_EQ(exec.RunProcByName(QStringLiteral("MetNull")).ToString(), QStringLiteral("null,null"));
    // Both arguments are converted before the handler sees them: the text '12' arrives as an
    // Integer and the number 5 as a String.
    EXPECT_EQ(exec.RunProcByName(QStringLiteral("MetTekst")).ToString(), QStringLiteral("int,str"));
    strict = true;
    // Streng passes Null for A, and the handler now converts it itself. Any exception type will
    // do, since the test is about the failure and not its wording.
    EXPECT_ANY_THROW(exec.RunProcByName(QStringLiteral("Streng")));
}
