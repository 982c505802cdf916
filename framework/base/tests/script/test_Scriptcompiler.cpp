// The compiler: its messages (row, column, text), the uses and per-line
// hooks, host declarations, and the byte form of compiled code (round trip,
// foreign and damaged code refused).

#include "script/Scriptcompiler.h"
#include "script/Scriptexec.h"

#include <QDataStream>
#include <QFile>
#include <QIODevice>

#include <gtest/gtest.h>

namespace {

// Row and Col count from 1. In the first case, row 3 is "  Result := Teller;" and Teller starts in
// column 13, after two spaces, "Result", a space, ":=" and another space.
struct TMessageCase
{
    const char* Name;
    const char* Source;
    int Row;
    int Col;
    const char* Text;
};

// Has no state of its own; it exists to give the test below its parameter.
class CompileMessages : public ::testing::TestWithParam<TMessageCase>
{
};

TEST_P(CompileMessages, ReportsRowColumnAndText)
{
    const TMessageCase& c = GetParam();
    TScriptCompiler compiler;
    ASSERT_FALSE(compiler.Compile(QString::fromUtf8(c.Source))) << c.Name;
    ASSERT_FALSE(compiler.Messages().isEmpty());
    // The last message is the one compared, so a case says nothing about messages that may come
    // before it.
    const TScriptMessage& m = compiler.Messages().constLast();
    EXPECT_TRUE(m.IsError);
    EXPECT_EQ(m.Row, c.Row) << c.Name;
    EXPECT_EQ(m.Col, c.Col) << c.Name;
    EXPECT_EQ(m.Text.toStdString(), c.Text) << c.Name;
    // A failed compile must leave neither bytes nor a program behind, so that a caller who ignores
    // the result has nothing to run.
    EXPECT_TRUE(compiler.GetOutput().isEmpty());
    EXPECT_EQ(compiler.Program(), nullptr);
}

// The position is that of the token at fault, and which token that is depends on the error. A
// surplus argument is reported at that argument (column 44, the 2 in "G(1, 2)"), a missing one at
// the routine's name (column 39, the G). Wrong operands are reported at the operator, and an
// unclosed string or comment where it opens. A missing END at the end of the text is reported on
// the row after the last line break. Identifiers appear as the source spells them there, so Inc(I)
// names "I" although the loop says i.
const TMessageCase MessageCases[] = {
    {"undeclared", "Function F : Integer;\nbegin\n  Result := Teller;\nend;", 3, 13, "Undeclared identifier: 'Teller'"},
    {"missing semicolon", "Function F : Integer;\nbegin\n  Result := 1\n  Result := 2;\nend;", 4, 3,
     "';' expected but identifier 'Result' found"},
    {"main block refused", "Function F : Integer; begin end;\nbegin\nend.", 2, 1,
     "A main block is not allowed: the unit holds declarations only"},
    {"final end refused", "Function F : Integer; begin end;\nend.", 2, 1, "Declaration expected but 'END' found"},
    {"incompatible assignment", "Function F : Integer;\nvar s : String;\nbegin\n  Result := s;\nend;", 4, 13,
     "Incompatible types: 'Integer' and 'String'"},
    {"incompatible operands", "Function F : Variant;\nbegin\n  Result := 'a' + 1;\nend;", 3, 17,
     "Incompatible types: 'Char' and 'Integer'"},
    {"too many arguments", "Function G(A : Integer) : Integer; begin Result := A; end;\nFunction F : Integer; begin Result := G(1, 2); end;",
     2, 44, "Too many actual parameters"},
    {"not enough arguments", "Function G(A, B : Integer) : Integer; begin Result := A; end;\nFunction F : Integer; begin Result := G(1); end;",
     2, 39, "Not enough actual parameters"},
    {"unsatisfied forward", "Function B3 : Variant;Forward;\n", 1, 10, "Unsatisfied forward or external declaration: 'B3'"},
    {"forward differs", "Function G(A : Integer) : Integer; Forward;\nFunction G(A : String) : Integer; begin end;", 2, 10,
     "Declaration of 'G' differs from previous declaration"},
    {"redeclared", "var X : Integer;\nFunction X : Integer; begin end;", 2, 10, "Identifier redeclared: 'X'"},
    {"unterminated string", "Function F : String;\nbegin\n  Result := 'abc;\nend;", 3, 13, "Unterminated string"},
    {"unterminated comment", "Function F : String;\n{ never closed\nbegin end;", 2, 1, "Unterminated comment"},
    {"stray character", "Function F : Integer; begin Result := 1 ? 2; end;", 1, 41, "Unexpected character '?'"},
    {"break outside loop", "Procedure P;\nbegin\n  Break;\nend;", 3, 3, "BREAK or CONTINUE outside of loop"},
    // A one-line formula "X := result" is wrapped as Result:=X := result;.
    {"wrapped assignment", "Function B3 : Variant;\nBegin\n  Result:=X := result;\nEnd;", 3, 13, "';' expected but ':=' found"},
    {"assign to constant", "const C = 1;\nProcedure P;\nbegin\n  C := 2;\nend;", 4, 3, "Left side cannot be assigned to"},
    {"procedure as value", "Procedure P; begin end;\nFunction F : Variant; begin Result := P; end;", 2, 39, "Expression expected"},
    {"var argument needs variable", "Procedure P(var X : Integer); begin end;\nProcedure Q; begin P(1 + 2); end;", 2, 22,
     "Variable required"},
    {"var argument type", "Procedure P(var X : Integer); begin end;\nProcedure Q; var D : Double; begin P(D); end;", 2, 38,
     "Types of actual and formal var parameters must be identical"},
    {"case label not constant", "Function F(X : Integer) : Integer;\nbegin\n  case X of\n    X: Result := 1;\n  end;\nend;", 4, 5,
     "Constant expression expected"},
    {"condition must be boolean", "Procedure P;\nbegin\n  if 1 then Exit;\nend;", 3, 6, "Incompatible types: 'Boolean' and 'Integer'"},
    {"for needs local ordinal", "Procedure P;\nvar D : Double;\nbegin\n  for D := 1 to 2 do ;\nend;", 4, 7,
     "For loop control variable must have ordinal type"},
    {"div on double", "Function F : Variant;\nbegin\n  Result := 1.5 div 2;\nend;", 3, 17, "Operator not applicable to this operand type"},
    {"unknown type", "Function F : Number; begin end;", 1, 14, "Unknown type 'Number'"},
    {"constant division by zero", "const X = 1 div 0;", 1, 13, "Division by zero"},
    {"nested routine", "Procedure P;\n  Procedure Q; begin end;\nbegin end;", 2, 3, "Nested routines are not supported"},
    // Pascal's rules for loops and case labels.
    {"for variable assigned", "Procedure P;\nvar i : Integer;\nbegin\n  for i := 1 to 3 do\n    i := 5;\nend;", 5, 5,
     "Illegal assignment to for-loop variable \"i\""},
    {"for variable passed by reference", "Procedure P;\nvar i : Integer;\nbegin\n  for i := 1 to 3 do begin\n    Inc(I);\n  end;\nend;",
     5, 9, "Illegal assignment to for-loop variable \"I\""},
    {"for variable as out argument", "Procedure Q(out X : Integer); begin X := 1; end;\nProcedure P; var i : Integer; begin for i := 1 to 3 do Q(i); end;",
     2, 58, "Illegal assignment to for-loop variable \"i\""},
    {"for over an undeclared name", "Procedure P;\nbegin\n  for k := 1 to 3 do ;\nend;", 3, 7, "Undeclared identifier: 'k'"},
    {"duplicate case label", "Function F(X : Integer) : Integer;\nbegin\n  case X of\n    1, 2: Result := 1;\n    3, 2: Result := 2;\n  end;\nend;",
     5, 8, "Duplicate case label"},
    {"overlapping case ranges", "Function F(X : String) : Integer;\nbegin\n  case X of\n    'a'..'f': ;\n    'c': ;\n  end;\nend;", 5, 5,
     "Duplicate case label"},
    {"missing final end", "Function F : Integer;\nbegin\n  if True then begin\n    Result := 1;\n  end;\n", 6, 1,
     "'END' expected but end of file found"},
    {"missing end before the next routine", "Function F : Integer;\nbegin\n  Result := 1;\nFunction G : Integer; begin end;", 4, 1,
     "'END' expected but 'FUNCTION' found"},
    {"missing end of a case", "Function F(X : Integer) : Integer;\nbegin\n  case X of\n    1: Result := 1;\n", 5, 1,
     "'END' expected but end of file found"},
    {"missing until", "Procedure P;\nbegin\n  repeat\n", 4, 1, "'UNTIL' expected but end of file found"},
};

// Each row becomes a test of its own, named after the row, so a failure can be found and rerun by
// name.
INSTANTIATE_TEST_SUITE_P(Table, CompileMessages, ::testing::ValuesIn(MessageCases),
                         [](const ::testing::TestParamInfo<TMessageCase>& info) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, so "not enough arguments" becomes "not_enough_arguments".
                             // The names must stay unique after this replacement; two rows that
                             // differ only in punctuation would clash.
                             std::string name = info.param.Name;
                             for (char& ch : name) {
                                 // The cast matters because std::isalnum is undefined for negative
                                 // values, which a plain char can hold.
                                 if (!std::isalnum(static_cast<unsigned char>(ch)))
                                     ch = '_';
                             }
                             return name;
                         });

TEST(ScriptCompiler, DeepNestingIsAnErrorNotACrash)
{
    // Four ways to nest an expression: parentheses, a sign, not, and an array bracket. Each needs
    // to be stopped by the depth limit, as a recursive parser without one would run out of stack.
    for (const char* open : {"(", "-", "not ", "["}) {
        QString expr;
        for (int i = 0; i < 100000; ++i)
            expr += QLatin1String(open);
        TScriptCompiler compiler;
        EXPECT_FALSE(compiler.Compile(QStringLiteral("Function F : Variant; begin Result := ") + expr + QStringLiteral("1; end;")));
        // The exact text matters: the brackets are never closed, so a compile could also fail for
        // that reason, and a bare failure would not prove that the depth limit stopped it.
        EXPECT_EQ(compiler.LastErrorText(), QStringLiteral("Nesting too deep")) << open;
    }
    // Statements nest too. This source is complete, since "if True then" needs nothing to close
    // it, so depth is the only ground for refusing it.
    QString stmts;
    for (int i = 0; i < 100000; ++i)
        stmts += QStringLiteral("if True then ");
    TScriptCompiler compiler;
    EXPECT_FALSE(compiler.Compile(QStringLiteral("Procedure P; begin ") + stmts + QStringLiteral("Exit; end;")));
    EXPECT_EQ(compiler.LastErrorText(), QStringLiteral("Nesting too deep"));
}

// The hook is asked about SYSTEM first, even where the source has no uses clause, which gives a
// host a place to declare its functions before the source is read.
TEST(ScriptCompiler, UsesHookDeclaresHostFunctions)
{
    // Declared before the compiler because the hook holds a reference to it and appends to it
    // during Compile.
    QStringList asked;
    TScriptCompiler compiler;
    compiler.OnUses = [&](TScriptCompiler& c, const QString& unit) {
        asked << unit;
        if (unit.compare(QLatin1String("SYSTEM"), Qt::CaseInsensitive) == 0) {
            // A declaration is enough to compile a call; no implementation is supplied, as nothing
            // is run here.
            EXPECT_TRUE(c.AddFunction(QStringLiteral("Function Punt(Vak,Periode : ansistring): Variant")));
        }
        // Returning false marks the unit as unknown and makes Compile fail.
        return unit != QLatin1String("Onbekend");
    };
    // PUNT finds Punt, so host functions are matched without regard to case.
    EXPECT_TRUE(compiler.Compile(QStringLiteral("uses Extra;\nFunction F : Variant; begin Result := PUNT('WIS', 'P1'); end;")));
    // Compared before the next Compile, because later runs add to the same list.
    EXPECT_EQ(asked, QStringList({QStringLiteral("SYSTEM"), QStringLiteral("Extra")}));

    // Calls are checked against the declaration.
    EXPECT_FALSE(compiler.Compile(QStringLiteral("Function F : Variant; begin Result := Punt('WIS'); end;")));
    EXPECT_EQ(compiler.LastErrorText(), QStringLiteral("Not enough actual parameters"));

    EXPECT_FALSE(compiler.Compile(QStringLiteral("uses Onbekend;")));
    EXPECT_EQ(compiler.Messages().constLast().Row, 1);
    // Column 6 is where the unit's name starts in "uses Onbekend;", not where the clause starts.
    EXPECT_EQ(compiler.Messages().constLast().Col, 6);
    EXPECT_EQ(compiler.LastErrorText(), QStringLiteral("Unknown unit 'Onbekend'"));
}

TEST(ScriptCompiler, BadHostDeclarationIsReported)
{
    TScriptCompiler compiler;
    compiler.OnUses = [](TScriptCompiler& c, const QString&) {
        // The name between "Function" and the parenthesis is missing, so the declaration cannot be
        // parsed.
        EXPECT_FALSE(c.AddFunction(QStringLiteral("Function (X : Integer) : Integer")));
        // Returns true in spite of the refused declaration, so the failure expected below cannot
        // come from an unknown unit. The compiler itself has to remember that AddFunction failed.
        return true;
    };
    // The source is valid on its own; what makes this compile fail is the bad declaration from the
    // hook.
    EXPECT_FALSE(compiler.Compile(QStringLiteral("Procedure P; begin end;")));
    EXPECT_TRUE(compiler.LastErrorText().startsWith(QStringLiteral("Invalid host declaration"))) << compiler.LastErrorText().toStdString();
}

TEST(ScriptCompiler, LineHookSeesEveryRowAndCanAbort)
{
    QList<int> rows;
    TScriptCompiler compiler;
    compiler.OnLine = [&](TScriptCompiler&, int row) {
        rows << row;
        // False lets the compile go on; true stops it.
        return false;
    };
    ASSERT_TRUE(compiler.Compile(QStringLiteral("Function F : Integer;\n\nbegin\n  Result := 1;\nend;\n")));
    // The empty row 2 counts, and so does row 6, the empty one that the final line break opens.
    // Rows come in order, each once.
    EXPECT_EQ(rows, QList<int>({1, 2, 3, 4, 5, 6}));

    // Stops at row 3, halfway through a source that compiled without error just above, so the
    // abort is the sole cause of the failure.
    compiler.OnLine = [](TScriptCompiler&, int row) { return row == 3; };
    EXPECT_FALSE(compiler.Compile(QStringLiteral("Function F : Integer;\n\nbegin\n  Result := 1;\nend;\n")));
    EXPECT_EQ(compiler.LastErrorText(), QStringLiteral("Compilation aborted"));
}

TEST(ScriptCompiler, CompileOrThrowCarriesTheMessages)
{
    TScriptCompiler compiler;
    try {
        compiler.CompileOrThrow(QStringLiteral("Function F : Integer;\nbegin\n  Result := Y;\nend;"));
        // Reached when nothing was thrown; without it the test would pass having checked nothing.
        FAIL() << "no exception";
    } catch (const EScriptCompileError& e) {
        // An assert, since the next line reads the first message. The source has one fault, the
        // undeclared Y.
        ASSERT_EQ(e.Messages().size(), 1);
        EXPECT_EQ(e.Messages()[0].Row, 3);
        // The exception's own text carries the severity and the position as (row:column) in front
        // of the message.
        EXPECT_EQ(e.Message(), QStringLiteral("[Error] (3:13): Undeclared identifier: 'Y'"));
    }
}

TEST(ScriptCompiler, ParseDeclarationReadsHostHeaders)
{
    TScriptProcDecl d;
    QString error;
    ASSERT_TRUE(TScriptParser::ParseDeclaration(
        QStringLiteral("Function StringReplace(const SourceString, OldPattern, NewPattern : string; ReplaceAll : Boolean; "
                       "IgnoreCase : boolean) : String"),
        d, error));
    EXPECT_EQ(d.Name, QStringLiteral("StringReplace"));
    // Names that share a type count one by one: three in the const group and two Booleans make
    // five.
    ASSERT_EQ(d.Params.size(), 5);
    // Index 2 is NewPattern, the last of the const group, so the mode holds for the whole group
    // and not just for the name next to the keyword.
    EXPECT_EQ(d.Params[2].Mode, TScriptParamMode::Const);
    EXPECT_EQ(d.Params[3].Type, TScriptType::Boolean);
    EXPECT_EQ(d.ResultType, TScriptType::String);

    // The closing semicolon is optional: it is present here and absent above. The same d is filled
    // again, so the parser has to reset what the previous header left, or IsFunction would still
    // be true and Params still hold entries.
    ASSERT_TRUE(TScriptParser::ParseDeclaration(QStringLiteral("Procedure SendDebug(Msg : ansistring);"), d, error));
    EXPECT_FALSE(d.IsFunction);
    ASSERT_TRUE(TScriptParser::ParseDeclaration(QStringLiteral("Function GetReportDir : String"), d, error));
    EXPECT_TRUE(d.Params.isEmpty());
    // Host libraries name functions after operators.
    ASSERT_TRUE(TScriptParser::ParseDeclaration(QStringLiteral("Function Mod(X,Y : Integer) : Integer"), d, error));
    EXPECT_EQ(d.Name, QStringLiteral("Mod"));
    // A parameter without a type is refused.
    EXPECT_FALSE(TScriptParser::ParseDeclaration(QStringLiteral("Function F(X) : Integer"), d, error));
    // So is text after the header, even where the header itself is correct.
    EXPECT_FALSE(TScriptParser::ParseDeclaration(QStringLiteral("Function F : Integer; begin"), d, error));
}

// --- The byte form ---------------------------------------------------------------------

const char* const RoundTripSource =
    "const Naam = 'Jan'; Pi2 = 6.28; Groot = 5000000000;\n"
    "var Teller : Integer;\n"
    "Function Lijst : Variant; begin Result := [1, 'twee', 3.5, Null, True]; end;\n"
    "Function Tel(var N : Integer) : Integer; begin N := N + 1; Result := N; end;\n"
    "Function F : Variant;\n"
    "var i : Integer; s : String;\n"
    "begin\n"
    "  for i := 1 to 3 do s := s + Naam[i];\n"
    "  Tel(Teller); Tel(Teller);\n"
    "  Result := s + IntToStr(Teller) + FloatToStr(Pi2) + IntToStr(Groot) + VarToStr(Lijst[1]);\n"
    "end;\n";

// Checks the bytes in two ways: loading and saving again must give the same bytes, and an executor
// that gets the bytes alone must compute the right result.
TEST(ScriptCompiler, OutputRoundTripsThroughBytes)
{
    TScriptCompiler compiler;
    ASSERT_TRUE(compiler.Compile(QString::fromUtf8(RoundTripSource)));
    const QByteArray bytes = compiler.GetOutput();

    TScriptProgram loaded;
    QString error;
    ASSERT_TRUE(TScriptProgram::Load(bytes, loaded, error)) << error.toStdString();
    // Equal bytes show that nothing was lost in loading and that saving the same program gives a
    // stable result.
    EXPECT_EQ(loaded.Save(), bytes);
    EXPECT_EQ(loaded.Routines.size(), compiler.Program()->Routines.size());

    TScriptExec exec;
    ASSERT_TRUE(exec.LoadData(bytes)) << exec.LastError().toStdString();
    // In parts: "Jan" from the loop over Naam, "2" from Teller after two calls of Tel, "6,28" from
    // Pi2, "5000000000" from Groot, which needs more than 32 bits, and "twee" from element 1 of an
    // array that counts from 0. The routine is found as "f" although it was declared as F.
    EXPECT_EQ(exec.RunProcByName(QStringLiteral("f")).ToString(), QStringLiteral("Jan26,285000000000twee"));
    // Read after the run, because the two calls of Tel change the global through its var
    // parameter. It shows that the change reached the global itself and not a copy.
    EXPECT_EQ(exec.GetGlobal(QStringLiteral("TELLER")).ToInteger(), 2);
}

TEST(ScriptCompiler, ForeignOrDamagedCodeIsRefused)
{
    TScriptCompiler compiler;
    ASSERT_TRUE(compiler.Compile(QString::fromUtf8(RoundTripSource)));
    const QByteArray good = compiler.GetOutput();

    // Code stored by an earlier engine starts with its own signature.
    QByteArray earlier("IFPS\x17\x00\x00\x00", 8);
    earlier += QByteArray(200, '\x01');
    QByteArray otherVersion = good;
    // Byte 8 belongs to the version number, which is why the message below names 99. This must be
    // reported as another version, not as damage.
    otherVersion[8] = char(99);
    QByteArray flipped = good;
    // Changes a single bit in the middle and leaves the length and the start as they were, so a
    // check of the signature or the size would not notice. XOR with a non-zero mask changes the
    // byte whatever its value.
    flipped[flipped.size() / 2] = char(flipped[flipped.size() / 2] ^ 0x40);

    struct
    {
        const char* Name;
        QByteArray Bytes;
        // Compared as the beginning of the error, so the message may go on with details.
        const char* Start;
    } cases[] = {
        {"empty", QByteArray(), "Not compiled code of this script engine"},
        {"earlier engine", earlier, "Not compiled code of this script engine"},
        {"other version", otherVersion, "Compiled code of another engine version (99)"},
        {"truncated", good.left(good.size() - 7), "Compiled code is damaged"},
        {"flipped bit", flipped, "Compiled code is damaged"},
    };
    for (const auto& c : cases) {
        // A new executor for each case, so that nothing from an earlier load can affect the
        // checks.
        TScriptExec exec;
        EXPECT_FALSE(exec.LoadData(c.Bytes)) << c.Name;
        EXPECT_TRUE(exec.LastError().startsWith(QLatin1String(c.Start))) << c.Name << ": " << exec.LastError().toStdString();
        EXPECT_FALSE(exec.Loaded());
        // The source does contain F, so -1 shows that no routine of refused code can be reached.
        EXPECT_EQ(exec.GetProcNo(QStringLiteral("F")), -1);
    }
}

// Changes the compiled code one word at a time and expects Verify to refuse each change that could
// lead execution outside the program's own code or data.
TEST(ScriptCompiler, VerifierRejectsCodeThatWouldEscape)
{
    TScriptCompiler compiler;
    // A small routine that still has a parameter, a conditional jump and integer literals, so the
    // changes below hit different sorts of operand.
    ASSERT_TRUE(compiler.Compile(QStringLiteral("Function F(A : Integer) : Integer; begin if A > 0 then Result := A + 1; end;")));
    // A reference into the compiler, which therefore has to outlive it and must not compile again
    // meanwhile.
    const TScriptProgram& good = *compiler.Program();
    QString error;
    // The unchanged program must pass first; otherwise the refusals below would prove nothing.
    ASSERT_TRUE(good.Verify(error)) << error.toStdString();

    // Every single-word change of a jump, slot or constant operand to an out-of-range
    // value must be caught before it runs.
    for (size_t i = 0; i < good.Code.size(); ++i) {
        // One value below the valid indexes and one far above what this short routine can have.
        for (qint32 bad : {-5, 100000}) {
            // Starts from the good program each time, so exactly one word is wrong and a refusal
            // can be traced to it.
            TScriptProgram p = good;
            p.Code[i] = bad;
            if (!p.Verify(error))
                continue;
            // Accepted only where any value is harmless (an integer literal).
            ASSERT_GT(i, 0u);
            // The word before the changed one is still the original, so it tells what the changed
            // word is. After PushInt it is a literal, such as the 0 in "A > 0", and any number is
            // valid there. A new opcode whose operand may hold any value would have to be allowed
            // here too.
            EXPECT_EQ(TScriptOpcode(p.Code[i - 1]), TScriptOpcode::PushInt) << "word " << i;
        }
    }
}

} // namespace
