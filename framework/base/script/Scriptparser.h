#pragma once
// Parser of the script language: a unit of declarations only (uses, const,
// var, Function and Procedure with Forward;), no main block and no final
// "end.". It reads one top-level declaration at a time into a small syntax
// tree that the compiler (Scriptcompiler.h) turns into code right away, so a
// sheet of thousands of formula functions never holds more than one routine's
// tree.
//
// A syntax error throws TScriptParseError with the row and column (from 1) of
// the offending token and an English text ("';' expected but 'END' found").
// Nesting of expressions and statements is limited (MaxNesting), so hostile
// input cannot exhaust the C++ stack. What may grow without nesting stays
// flat or is walked without recursion: operator chains (x+x+...+x) and
// index chains (a[1][2]...) become left-leaning trees that the compiler and
// the destructors walk in loops, and an else-if chain is read in a loop, so
// a chain of a thousand branches counts as one level.
//
// ParseDeclaration reads a routine header on its own, as hosts write the
// declarations of the functions they offer:
//     "Function Punt(Vak,Periode : ansistring): Variant;"

#include "qumobase_export.h"
#include "script/Scriptlexer.h"
#include "script/Scriptvalue.h"

#include <QList>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

// The static types of the language. Char is held as a one-character String
// and Array is the open "array of Variant".
enum class TScriptType : quint8 {
    Void, // a procedure's result
    Variant,
    Integer,
    Int64,
    Double,
    Currency,
    Boolean,
    String,
    Char,
    DateTime,
    Array,
};

namespace Scriptparser {

// "Integer", "String", "array of Variant", ...
QUMOBASE_EXPORT QString TypeName(TScriptType type);
// Integer, LongInt, SmallInt, ShortInt, Byte, Word, Cardinal, LongWord,
// Int64, Double, Extended, Real, Single, Currency, Boolean, String,
// AnsiString, WideString, UnicodeString, Char, AnsiChar, WideChar, Variant,
// OleVariant, TDateTime, TDate, TTime (without regard to case).
QUMOBASE_EXPORT bool TypeFromName(const QString& name, TScriptType& type);
// The value a variable of the type starts with (0, '', False, Unassigned,
// an empty array).
QUMOBASE_EXPORT TScriptValue DefaultValue(TScriptType type);

} // namespace Scriptparser

enum class TScriptParamMode : quint8 { Value, Const, Var, Out };

struct TScriptParam
{
    QString Name;
    TScriptType Type = TScriptType::Variant;
    TScriptParamMode Mode = TScriptParamMode::Value;
    bool ByRef() const noexcept { return Mode == TScriptParamMode::Var || Mode == TScriptParamMode::Out; }
};

// A routine's header.
struct QUMOBASE_EXPORT TScriptProcDecl
{
    QString Name;
    bool IsFunction = false;
    TScriptType ResultType = TScriptType::Void;
    QList<TScriptParam> Params;
    int Row = 0;
    int Col = 0;

    // Same kind, result and parameter types and modes (names may differ).
    bool SameSignature(const TScriptProcDecl& other) const;
    // "Function Name(A : Integer; var B : String) : Variant"
    QString ToString() const;
};

struct TScriptParseError
{
    int Row = 0;
    int Col = 0;
    QString Text;
};

// --- Syntax tree ---------------------------------------------------------------

struct TScriptExpr;
struct TScriptStmt;
using TScriptExprPtr = std::unique_ptr<TScriptExpr>;
using TScriptStmtPtr = std::unique_ptr<TScriptStmt>;

enum class TScriptExprKind : quint8 {
    Literal, // Value
    Name,    // Name: a variable, constant or a call without parentheses
    Call,    // Name(Args...)
    Index,   // Args[0][Args[1]]
    Unary,   // Op Args[0] (Minus, Plus, KwNot)
    Binary,  // Args[0] Op Args[1]
    ArrayLit // [Args...]
};

struct QUMOBASE_EXPORT TScriptExpr
{
    TScriptExpr() = default;
    TScriptExpr(const TScriptExpr&) = delete;
    TScriptExpr& operator=(const TScriptExpr&) = delete;
    // Frees the subtree without recursion (a flat chain is as deep as long).
    ~TScriptExpr();

    TScriptExprKind Kind = TScriptExprKind::Literal;
    TScriptTokenKind Op = TScriptTokenKind::Eof;
    int Row = 0;
    int Col = 0;
    QString Name;
    TScriptValue Value;
    // For a Literal: Char when it came from a one-character string literal.
    TScriptType LiteralType = TScriptType::Variant;
    // The subtree holds a call with arguments (which may change a variable
    // passed by reference), so its operands cannot be read out of order.
    bool HasCall = false;
    std::vector<TScriptExprPtr> Args;
};

enum class TScriptStmtKind : quint8 {
    Empty, Compound, Assign, Call, If, Case, For, While, Repeat, Exit, Break, Continue,
};

struct TScriptCaseLabel
{
    TScriptExprPtr Low;
    TScriptExprPtr High; // null unless a range a..b
};

struct TScriptCaseBranch
{
    std::vector<TScriptCaseLabel> Labels;
    TScriptStmtPtr Body;
};

struct QUMOBASE_EXPORT TScriptStmt
{
    TScriptStmt() = default;
    TScriptStmt(const TScriptStmt&) = delete;
    TScriptStmt& operator=(const TScriptStmt&) = delete;
    // Frees nested statements without recursion (else-if chains).
    ~TScriptStmt();

    TScriptStmtKind Kind = TScriptStmtKind::Empty;
    int Row = 0;
    int Col = 0;
    // Assign: target; Call: the call; For: the loop variable (a Name).
    TScriptExprPtr Target;
    // Assign: value; If/While/Repeat: condition; Case: selector; For: start;
    // Exit: the optional result.
    TScriptExprPtr Expr;
    TScriptExprPtr Limit; // For
    bool Downto = false;  // For
    TScriptStmtPtr Then;  // If: then; For/While: body
    TScriptStmtPtr Else;  // If (an else-if chain: an If here), Case
    std::vector<TScriptStmtPtr> Body; // Compound, Repeat
    std::vector<TScriptCaseBranch> Branches;
};

struct TScriptVarDecl
{
    QString Name;
    TScriptType Type = TScriptType::Variant;
    int Row = 0;
    int Col = 0;
};

struct TScriptConstDecl
{
    QString Name;
    TScriptExprPtr Value;
    int Row = 0;
    int Col = 0;
};

enum class TScriptDeclKind : quint8 { Uses, Vars, Consts, Routine };

// One top-level declaration as read by TScriptParser::Next.
struct TScriptDecl
{
    TScriptDeclKind Kind = TScriptDeclKind::Routine;
    int Row = 0;
    int Col = 0;
    // Uses
    QStringList Units;
    QList<int> UnitRows;
    QList<int> UnitCols;
    // Vars (also a routine's locals), Consts (also a routine's constants)
    std::vector<TScriptVarDecl> Vars;
    std::vector<TScriptConstDecl> Consts;
    // Routine
    TScriptProcDecl Proc;
    bool Forward = false;
    TScriptStmtPtr Body; // a Compound, null for Forward
    int EndRow = 0;
    int EndCol = 0;
};

class QUMOBASE_EXPORT TScriptParser
{
public:
    static constexpr int MaxNesting = 200;

    // `onLine` (may be empty) is called once for every source row the parser
    // reaches, in order; returning true aborts with the message
    // "Compilation aborted".
    explicit TScriptParser(QStringView source, std::function<bool(int row)> onLine = {});

    // Reads the next top-level declaration; false at the end of the text.
    // Throws TScriptParseError.
    bool Next(TScriptDecl& decl);

    // Parses a routine header on its own (a final ';' is optional).
    static bool ParseDeclaration(const QString& text, TScriptProcDecl& decl, QString& error);

private:
    void Advance();
    [[noreturn]] void Fail(const QString& text) const;
    [[noreturn]] void Expected(const QString& what) const;
    void Expect(TScriptTokenKind kind);
    bool Accept(TScriptTokenKind kind);
    QString ExpectIdentifier();
    TScriptType ParseType();
    void ParseHeader(TScriptProcDecl& decl, bool isFunction);
    void ParseVarSection(std::vector<TScriptVarDecl>& vars);
    void ParseConstSection(std::vector<TScriptConstDecl>& consts);
    bool EndsBlock() const;
    TScriptStmtPtr ParseCompound();
    TScriptStmtPtr ParseStatement();
    TScriptExprPtr ParseExpression();
    TScriptExprPtr ParseSimple();
    TScriptExprPtr ParseTerm();
    TScriptExprPtr ParseFactor();
    void Enter();
    void Leave() noexcept { --FDepth; }

    TScriptLexer FLexer;
    TScriptToken FTok;
    std::function<bool(int row)> FOnLine;
    int FLineReported = 0;
    int FDepth = 0;
};
