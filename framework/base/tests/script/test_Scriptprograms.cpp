// Small programs run end to end (compile, save, load, run), with the value
// each must produce. The table covers the language as formulas and common
// code use it: operators and precedence, control flow, parameters, strings,
// open arrays, Variants with Null, and the spreadsheet's generated shape.

#include "script/Scriptcompiler.h"
#include "script/Scriptexec.h"

#include <gtest/gtest.h>

namespace {

struct TProgramCase
{
    const char* Name;
    const char* Source;
    TScriptValue Expected;
};

TScriptValue RunF(const QString& source)
{
    TScriptCompiler compiler;
    if (!compiler.Compile(source)) {
        ADD_FAILURE() << compiler.Messages().constLast().ToString().toStdString();
        return TScriptValue::Null();
    }
    TScriptExec exec;
    // Through the byte form, as the spreadsheet stores it.
    if (!exec.LoadData(compiler.GetOutput())) {
        ADD_FAILURE() << exec.LastError().toStdString();
        return TScriptValue::Null();
    }
    return exec.RunProc(exec.GetProcNo(QStringLiteral("F")));
}

class ScriptPrograms : public ::testing::TestWithParam<TProgramCase>
{
};

TEST_P(ScriptPrograms, GivesExpectedValue)
{
    const TProgramCase& c = GetParam();
    const TScriptValue got = RunF(QString::fromUtf8(c.Source));
    EXPECT_TRUE(got.Identical(c.Expected)) << c.Name << ": got " << got.KindName().toStdString() << " "
                                           << Variants::VarToStr(got).toStdString() << ", expected "
                                           << c.Expected.KindName().toStdString() << " "
                                           << Variants::VarToStr(c.Expected).toStdString();
}

const TProgramCase Cases[] = {
    // Precedence: * before +, relational last, unary minus, div/mod truncate.
    {"precedence", "Function F : Variant; begin Result := 2 + 3 * 4 - -1; end;", TScriptValue(15)},
    {"parentheses", "Function F : Variant; begin Result := (2 + 3) * 4; end;", TScriptValue(20)},
    {"div mod negative", "Function F : Variant; begin Result := (-7 div 2) * 10 + (-7 mod 2); end;", TScriptValue(-31)},
    {"slash gives double", "Function F : Variant; begin Result := 7 / 2; end;", TScriptValue(3.5)},
    {"shl shr xor", "Function F : Variant; begin Result := (1 shl 4) + (256 shr 2) + (6 xor 3); end;", TScriptValue(85)},
    {"and or not booleans", "Function F : Variant; begin Result := not (1 > 2) and ((3 = 3) or (1 / 0 > 0)); end;",
     TScriptValue(true)},
    {"and on integers is bitwise", "Function F : Variant; begin Result := 12 and 10; end;", TScriptValue(8)},
    {"relational on strings", "Function F : Variant; begin Result := ('abc' < 'abd') and ('B' > 'A'); end;",
     TScriptValue(true)},
    {"integer overflow widens", "Function F : Variant; begin Result := 2147483647 + 1; end;",
     TScriptValue(qint64(2147483648LL))},
    {"hex and float literals", "Function F : Variant; begin Result := $FF + 1.5e1; end;", TScriptValue(270.0)},
    // Names are compared without regard to case.
    {"case insensitive", "Function F : Variant; var Teller : Integer; BEGIN teller := 4; RESULT := TELLER * 2 END;",
     TScriptValue(8)},
    // The function name as result.
    {"function name as result", "Function F : Integer; begin F := 41; F := Result + 1; end;", TScriptValue(42)},
    // Control flow.
    {"if else chain",
     "Function F : Variant; var x : Integer; begin x := 5; if x < 3 then Result := 'a' else if x < 6 then Result := 'b' "
     "else Result := 'c'; end;",
     TScriptValue(QStringLiteral("b"))},
    {"for to", "Function F : Integer; var i : Integer; begin for i := 1 to 10 do Result := Result + i; end;", TScriptValue(55)},
    {"for downto", "Function F : String; var i : Integer; begin for i := 3 downto 1 do Result := Result + IntToStr(i); end;",
     TScriptValue(QStringLiteral("321"))},
    {"for empty range", "Function F : Integer; var i : Integer; begin Result := 7; for i := 5 to 4 do Result := 0; end;",
     TScriptValue(7)},
    {"for up to MaxInt ends", "Function F : Integer; var i, n : Integer; begin for i := 2147483646 to 2147483647 do n := n + 1; Result := n; end;",
     TScriptValue(2)},
    {"while with break",
     "Function F : Integer; var i : Integer; begin i := 0; while True do begin i := i + 1; if i = 7 then Break; end; Result := i; end;",
     TScriptValue(7)},
    {"continue skips",
     "Function F : Integer; var i : Integer; begin for i := 1 to 10 do begin if i mod 2 = 0 then Continue; Result := Result + i; end; end;",
     TScriptValue(25)},
    {"repeat until", "Function F : Integer; begin Result := 1; repeat Result := Result * 3 until Result > 100; end;",
     TScriptValue(243)},
    {"exit early", "Function F : Integer; begin Result := 1; Exit; Result := 2; end;", TScriptValue(1)},
    {"exit with value", "Function F : Integer; begin Exit(9); Result := 2; end;", TScriptValue(9)},
    {"case ordinals",
     "Function F : String; var i : Integer; begin for i := 0 to 6 do case i of 0: Result := Result + 'z'; 1, 2: Result := Result + "
     "'a'; 3..5: Result := Result + 'r'; else Result := Result + 'e'; end; end;",
     TScriptValue(QStringLiteral("zaarrre"))},
    {"case strings",
     "Function F : Integer; var s : String; begin s := 'per2'; case s of 'per1': Result := 1; 'per2': Result := 2; end; end;",
     TScriptValue(2)},
    {"case without match keeps result", "Function F : Integer; begin Result := 5; case 9 of 1: Result := 1; end; end;",
     TScriptValue(5)},
    // Parameters: by value, var, const; forward declarations; recursion.
    {"var parameter",
     "Procedure Twice(var X : Integer); begin X := X * 2; end; Function F : Integer; begin Result := 21; Twice(Result); end;",
     TScriptValue(42)},
    {"value parameter is a copy",
     "Procedure Clear(X : Integer); begin X := 0; end; Function F : Integer; var a : Integer; begin a := 3; Clear(a); Result := a; end;",
     TScriptValue(3)},
    {"var through var",
     "Procedure Inner(var S : String); begin S := S + '!'; end; Procedure Outer(var S : String); begin Inner(S); Inner(S); end; "
     "Function F : String; begin Result := 'hi'; Outer(Result); end;",
     TScriptValue(QStringLiteral("hi!!"))},
    {"const parameter", "Function Sq(const X : Double) : Double; begin Result := X * X; end; Function F : Variant; begin Result := Sq(1.5); end;",
     TScriptValue(2.25)},
    {"forward and recursion",
     "Function Fib(N : Integer) : Integer; Forward; Function F : Integer; begin Result := Fib(20); end; "
     "Function Fib(N : Integer) : Integer; begin if N < 2 then Result := N else Result := Fib(N - 1) + Fib(N - 2); end;",
     TScriptValue(6765)},
    {"parameterless call without parentheses",
     "Function Two : Integer; begin Result := 2; end; Function F : Integer; begin Result := Two * Two(); end;", TScriptValue(4)},
    // Globals and constants.
    {"global var and const",
     "const Base = 10; Factor = Base * 3; var Count : Integer; Procedure Bump; begin Count := Count + Factor; end; "
     "Function F : Integer; begin Bump; Bump; Result := Count; end;",
     TScriptValue(60)},
    {"local const", "Function F : String; const Sep = '-'; begin Result := 'a' + Sep + 'b'; end;", TScriptValue(QStringLiteral("a-b"))},
    // Strings: indexing from 1, assignment of a character, #codes, doubled quotes.
    {"string index", "Function F : Variant; var s : String; begin s := 'abc'; Result := s[2]; end;", TScriptValue(QStringLiteral("b"))},
    {"string index assign", "Function F : String; begin Result := 'abc'; Result[1] := 'X'; end;", TScriptValue(QStringLiteral("Xbc"))},
    {"char codes and quotes", "Function F : String; begin Result := 'it''s'#65#$42; end;", TScriptValue(QStringLiteral("it'sAB"))},
    {"string compare equal", "Function F : Boolean; begin Result := 'Ab' = 'Ab'; end;", TScriptValue(true)},
    // Open arrays.
    {"array literal and index",
     "Function Second(A : array of Variant) : Variant; begin Result := A[1]; end; Function F : Variant; begin Result := Second([1, 'two', 3]); end;",
     TScriptValue(QStringLiteral("two"))},
    {"array length loop",
     "Function Sum(Args : array of Variant) : Variant; var i : Integer; begin Result := 0; for i := 0 to GetArrayLength(Args) - 1 do "
     "Result := Result + Args[i]; end; Function F : Variant; begin Result := Sum([1, 2, 3.5]); end;",
     TScriptValue(6.5)},
    {"empty array", "Function N(A : array of Variant) : Integer; begin Result := GetArrayLength(A); end; Function F : Integer; begin Result := N([]); end;",
     TScriptValue(0)},
    // Variants: Null propagates through arithmetic, comparisons follow the loose rules.
    {"null propagates", "Function F : Variant; var v : Variant; begin v := Null; Result := v * 2 + 1; end;", TScriptValue::Null()},
    {"null equals null", "Function F : Variant; begin Result := Null = Null; end;", TScriptValue(true)},
    {"null not equal value", "Function F : Variant; var v : Variant; begin v := Null; Result := v = 1; end;", TScriptValue(false)},
    {"unassigned is zero", "Function F : Variant; var v : Variant; begin Result := v + 5; end;", TScriptValue(5)},
    {"vartype of null", "Function F : Variant; begin Result := VarType(Null) = varNull; end;", TScriptValue(true)},
    {"variant string plus number", "Function F : Variant; var v : Variant; begin v := '2'; Result := v + 3; end;", TScriptValue(5.0)},
    {"typed conversion on assignment", "Function F : Variant; var i : Integer; v : Variant; begin v := 2.5; i := v; Result := i; end;",
     TScriptValue(2)},
    {"currency arithmetic", "Function F : Variant; var c : Currency; begin c := 0.1; c := c + 0.2; Result := c = 0.3; end;",
     TScriptValue(true)},
    {"nil is null", "Function F : Variant; begin Result := nil; end;", TScriptValue::Null()},
    // For loops take their bounds once, before the variable is set.
    {"for bounds before the variable", "Function F : Integer; var n : Integer; begin n := 10; for n := 1 to n + 2 do Inc(Result); end;",
     TScriptValue(12)},
    {"for limit evaluated once",
     "var Calls : Integer; Function L : Integer; begin Calls := Calls + 1; Result := 3; end; "
     "Function F : Integer; var i : Integer; begin for i := 1 to L do Result := Result + i; Result := Result * 10 + Calls; end;",
     TScriptValue(61)},
    // Texts grow in place; the result is the one of adding from left to right.
    {"text added to itself", "Function F : String; var s : String; begin s := 'ab'; s := s + s + 'c'; Result := s; end;",
     TScriptValue(QStringLiteral("ababc"))},
    {"text read again after a piece", "Function F : String; var s : String; begin s := 'ab'; s := s + 'x' + s; Result := s; end;",
     TScriptValue(QStringLiteral("abxab"))},
    {"result built in a loop", "Function F : String; var i : Integer; begin for i := 1 to 3 do Result := Result + IntToStr(i) + ','; end;",
     TScriptValue(QStringLiteral("1,2,3,"))},
    {"variant number plus texts", "Function F : Variant; var v : Variant; begin v := 1; v := v + '2' + '3'; Result := v; end;",
     TScriptValue(6.0)},
    {"text plus a variant text", "Function F : String; var v : Variant; s : String; begin v := '1'; s := '2'; s := s + v + 'x'; Result := s; end;",
     TScriptValue(QStringLiteral("21x"))},
    {"function name piece is a call",
     "var Depth : Integer; Function F : String; begin Result := 'a'; Depth := Depth + 1; if Depth < 3 then Result := Result + F; end;",
     TScriptValue(QStringLiteral("aaa"))},
    // A comparison that decides a branch, with Null's rules.
    {"null below every value in a condition",
     "Function F : String; var v : Variant; begin v := Null; if v < 1 then Result := 'kleiner'; if v = 1 then Result := 'gelijk'; end;",
     TScriptValue(QStringLiteral("kleiner"))},
    {"mixed compare in a loop condition",
     "Function F : Integer; var x : Double; begin x := 0.5; while x < 10 do begin x := x * 2; Inc(Result); end; end;", TScriptValue(5)},
    {"int64 arithmetic", "Function F : Variant; var a : Int64; begin a := 3000000000; Result := a * 3 div 7 + a mod 7; end;",
     TScriptValue(qint64(1285714289))},
    // Calls to library routines named like operators.
    {"comments of all kinds", "{ a } Function F : Integer; (* b *) begin // c\n Result := 1 { d } + 1; end;", TScriptValue(2)},
    // The shape the grade spreadsheet generates: forward declarations, a
    // weighted sum over an open array, cells calling cells.
    {"generated sheet",
     "{ Report code generated automatically. Do not edit.}\n"
     "const fiBlok = 0; fiPunt = 3; fiTekort = 6;\n"
     "Function ScaledSum(Args : array of variant) : Variant;\n"
     "var i, Teller, Noemer : Integer; A, B, r : Variant;\n"
     "begin\n"
     "  Teller := 0; Noemer := 0;\n"
     "  for i := 0 to (GetArrayLength(Args) - 1) div 2 do begin\n"
     "    A := Args[2 * i]; B := Args[2 * i + 1];\n"
     "    if not VarIsNull(A) and not VarIsNull(B) and (VarType(A) = varInteger) and (VarType(B) = varInteger) then begin\n"
     "      r := A * B;\n"
     "      if r >= 0 then begin Teller := Teller + r; Noemer := Noemer + B; end;\n"
     "    end;\n"
     "  end;\n"
     "  if Noemer = 0 then Result := Null else Result := Teller / Noemer;\n"
     "end;\n"
     "Function B2 : Variant;Forward;\nFunction StyleB2 : Integer;Forward;\nFunction TekortB2 : Boolean;Forward;\n"
     "Function B3 : Variant;Forward;\nFunction StyleB3 : Integer;Forward;\nFunction TekortB3 : Boolean;Forward;\n"
     "Function F : Variant;Forward;\n\n"
     "Function B2 : Variant;\nBegin\n  Result:=7500;\nEnd;\n"
     "Function StyleB2 : Integer;\nBegin\n  Result:=3;\nEnd;\n"
     "Function TekortB2 : Boolean;\nBegin\n  Result:=False;\nEnd;\n"
     "Function B3 : Variant;\nBegin\n  Result:=SCALEDSUM([B2,2,5000,1,-1,4]);\nEnd;\n"
     "Function StyleB3 : Integer;\nBegin\n  If TekortB2 then Result:=fiTekort else Result:=fiPunt;\nEnd;\n"
     "Function TekortB3 : Boolean;\nBegin\n  Result:=False;\nEnd;\n"
     "Function F : Variant;\nBegin\n  Result:=B3 * 3 + StyleB3;\nEnd;\n",
     TScriptValue(20003.0)},
};

INSTANTIATE_TEST_SUITE_P(Table, ScriptPrograms, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<TProgramCase>& info) {
                             std::string name = info.param.Name;
                             for (char& ch : name) {
                                 if (!std::isalnum(static_cast<unsigned char>(ch)))
                                     ch = '_';
                             }
                             return name;
                         });

} // namespace
