/*
 * Turns script text into syntax trees by recursive descent with a single token of lookahead, FTok.
 * Control runs from Next through the statement methods down to ParseExpression, ParseSimple,
 * ParseTerm and ParseFactor, one level per operator precedence, and the trees come back up as
 * owning pointers. Each parse method expects its first token already in FTok and leaves FTok on
 * the first token it did not use, so the order of Advance calls matters throughout. Errors leave
 * by a throw from any depth; ParseDeclaration catches them and hands back a message instead.
 */
#include "Scriptparser.h"

#include <QHash>

namespace {

using K = TScriptTokenKind;

// Wording for the "found" half of an error message. Identifiers are quoted with their text, while
// number and string literals are named by sort only, so a long string never lands in the message.
QString FoundText(const TScriptToken& t)
{
    switch (t.Kind) {
    case K::Identifier: return QStringLiteral("identifier '%1'").arg(t.Text);
    case K::Integer:
    case K::Float: return QStringLiteral("number");
    case K::String: return QStringLiteral("string constant");
    case K::Eof: return QStringLiteral("end of file");
    default: return TScriptLexer::KindText(t.Kind);
    }
}

// Exit, break and continue have no token kind of their own; they arrive as identifiers and are
// told apart here without regard to case.
bool IsWord(const TScriptToken& t, const char* word)
{
    return t.Kind == K::Identifier && t.Text.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
}

// The position is copied from the token, so it must be called with the token the node should point
// at: the operator for a Binary, the opening bracket for an Index.
TScriptExprPtr MakeExpr(TScriptExprKind kind, const TScriptToken& at)
{
    auto e = std::make_unique<TScriptExpr>();
    e->Kind = kind;
    e->Row = at.Row;
    e->Col = at.Col;
    return e;
}

TScriptStmtPtr MakeStmt(TScriptStmtKind kind, int row, int col)
{
    auto s = std::make_unique<TScriptStmt>();
    s->Kind = kind;
    s->Row = row;
    s->Col = col;
    return s;
}

// Marks an operator node whose operands hold a call (see TScriptExpr::HasCall).
void NoteCalls(TScriptExpr& e)
{
    // Looks at direct operands only. That is enough because operands are complete, with their own
    // flag set, before they are put in Args; it has to run after the last operand is added.
    for (const TScriptExprPtr& a : e.Args)
        e.HasCall = e.HasCall || (a && a->HasCall);
}

} // namespace

// --- Syntax tree -----------------------------------------------------------------------

TScriptExpr::~TScriptExpr()
{
    // A leaf returns before the work list is built, which also ends the destructor calls made from
    // the loop below.
    if (Args.empty())
        return;
    std::vector<TScriptExprPtr> pending = std::move(Args);
    while (!pending.empty()) {
        TScriptExprPtr e = std::move(pending.back());
        pending.pop_back();
        for (TScriptExprPtr& a : e->Args) {
            if (a)
                pending.push_back(std::move(a));
        }
        // The moves leave null slots behind. Without the clear, e's own destructor would take
        // those slots into its pending list and dereference a null pointer.
        e->Args.clear();
    }
}

// Child statements are moved to a work list, and each one is stripped of its own children before
// it is freed. Its destructor then finds nothing to detach, so the call depth stays constant even
// for an else-if chain of a thousand links. Expressions hanging on a statement are freed by their
// own destructor.
TScriptStmt::~TScriptStmt()
{
    std::vector<TScriptStmtPtr> pending;
    auto detach = [&pending](TScriptStmt& s) {
        if (s.Then)
            pending.push_back(std::move(s.Then));
        if (s.Else)
            pending.push_back(std::move(s.Else));
        for (TScriptStmtPtr& b : s.Body) {
            if (b)
                pending.push_back(std::move(b));
        }
        s.Body.clear();
        // Only the bodies are taken; the case labels stay in Branches and are freed with the
        // statement.
        for (TScriptCaseBranch& b : s.Branches) {
            if (b.Body)
                pending.push_back(std::move(b.Body));
        }
    };
    detach(*this);
    while (!pending.empty()) {
        TScriptStmtPtr s = std::move(pending.back());
        pending.pop_back();
        detach(*s);
    }
}

// --- Types ---------------------------------------------------------------------------

namespace Scriptparser {

// With no default label, a compiler's switch warning can point out an enumerator added later; the
// return after the switch covers values outside the enumeration.
QString TypeName(TScriptType type)
{
    switch (type) {
    case TScriptType::Void: return QStringLiteral("untyped");
    case TScriptType::Variant: return QStringLiteral("Variant");
    case TScriptType::Integer: return QStringLiteral("Integer");
    case TScriptType::Int64: return QStringLiteral("Int64");
    case TScriptType::Double: return QStringLiteral("Double");
    case TScriptType::Currency: return QStringLiteral("Currency");
    case TScriptType::Boolean: return QStringLiteral("Boolean");
    case TScriptType::String: return QStringLiteral("String");
    case TScriptType::Char: return QStringLiteral("Char");
    case TScriptType::DateTime: return QStringLiteral("TDateTime");
    case TScriptType::Array: return QStringLiteral("array of Variant");
    }
    return QStringLiteral("?");
}

// Many names fold into one type, so Byte or SmallInt brings no range of its own and is a plain
// Integer. Cardinal and LongWord go to Int64, since 4294967295 does not fit a signed 32-bit
// integer. On an unknown name the result is false and type keeps its old value.
bool TypeFromName(const QString& name, TScriptType& type)
{
    static const QHash<QString, TScriptType> types = {
        {QStringLiteral("integer"), TScriptType::Integer},
        {QStringLiteral("longint"), TScriptType::Integer},
        {QStringLiteral("smallint"), TScriptType::Integer},
        {QStringLiteral("shortint"), TScriptType::Integer},
        {QStringLiteral("byte"), TScriptType::Integer},
        {QStringLiteral("word"), TScriptType::Integer},
        {QStringLiteral("cardinal"), TScriptType::Int64},
        {QStringLiteral("longword"), TScriptType::Int64},
        {QStringLiteral("int64"), TScriptType::Int64},
        {QStringLiteral("double"), TScriptType::Double},
        {QStringLiteral("extended"), TScriptType::Double},
        {QStringLiteral("real"), TScriptType::Double},
        {QStringLiteral("single"), TScriptType::Double},
        {QStringLiteral("currency"), TScriptType::Currency},
        {QStringLiteral("boolean"), TScriptType::Boolean},
        {QStringLiteral("string"), TScriptType::String},
        {QStringLiteral("ansistring"), TScriptType::String},
        {QStringLiteral("widestring"), TScriptType::String},
        {QStringLiteral("unicodestring"), TScriptType::String},
        {QStringLiteral("char"), TScriptType::Char},
        {QStringLiteral("ansichar"), TScriptType::Char},
        {QStringLiteral("widechar"), TScriptType::Char},
        {QStringLiteral("variant"), TScriptType::Variant},
        {QStringLiteral("olevariant"), TScriptType::Variant},
        {QStringLiteral("tdatetime"), TScriptType::DateTime},
        {QStringLiteral("tdate"), TScriptType::DateTime},
        {QStringLiteral("ttime"), TScriptType::DateTime},
    };
    // The keys in the table are lower case, so a new entry must be too or it is never found.
    const auto it = types.constFind(name.toLower());
    if (it == types.constEnd())
        return false;
    type = *it;
    return true;
}

// The C++ type of the argument selects the TScriptValue constructor, which is why zero is spelled
// differently for Integer, Int64 and Double.
TScriptValue DefaultValue(TScriptType type)
{
    switch (type) {
    case TScriptType::Integer: return TScriptValue(0);
    case TScriptType::Int64: return TScriptValue(qint64(0));
    case TScriptType::Double: return TScriptValue(0.0);
    case TScriptType::Currency: return TScriptValue(Currency());
    case TScriptType::Boolean: return TScriptValue(false);
    case TScriptType::String: return TScriptValue(QString());
    // A Char must be one character long, so it starts as a string holding a single NUL character
    // and not as an empty string.
    case TScriptType::Char: return TScriptValue(QString(QChar(0)));
    case TScriptType::DateTime: return TScriptValue::FromDateTime(0.0);
    case TScriptType::Array: return TScriptValue(TScriptArray());
    case TScriptType::Void:
    case TScriptType::Variant: break;
    }
    return {};
}

} // namespace Scriptparser

// Modes are compared through ByRef, so Value matches Const and Var matches Out: "(const A :
// Integer)" equals "(B : Integer)", but "(var A : Integer)" does not.
bool TScriptProcDecl::SameSignature(const TScriptProcDecl& other) const
{
    // The sizes are compared before the loop, which makes the index valid in both lists.
    if (IsFunction != other.IsFunction || ResultType != other.ResultType || Params.size() != other.Params.size())
        return false;
    for (qsizetype i = 0; i < Params.size(); ++i) {
        if (Params[i].Type != other.Params[i].Type || Params[i].ByRef() != other.Params[i].ByRef())
            return false;
    }
    return true;
}

// Grouped parameters are written out one by one: a header read as "(A, B : Integer)" comes back as
// "(A : Integer; B : Integer)". The parentheses are left out when there are no parameters.
QString TScriptProcDecl::ToString() const
{
    QString s = (IsFunction ? QStringLiteral("Function ") : QStringLiteral("Procedure ")) + Name;
    if (!Params.isEmpty()) {
        QStringList parts;
        for (const TScriptParam& p : Params) {
            QString prefix;
            if (p.Mode == TScriptParamMode::Var)
                prefix = QStringLiteral("var ");
            else if (p.Mode == TScriptParamMode::Const)
                prefix = QStringLiteral("const ");
            else if (p.Mode == TScriptParamMode::Out)
                prefix = QStringLiteral("out ");
            parts << prefix + p.Name + QStringLiteral(" : ") + Scriptparser::TypeName(p.Type);
        }
        s += u'(' + parts.join(QStringLiteral("; ")) + u')';
    }
    if (IsFunction)
        s += QStringLiteral(" : ") + Scriptparser::TypeName(ResultType);
    return s;
}

// --- Parser ----------------------------------------------------------------------------

TScriptParser::TScriptParser(QStringView source, std::function<bool(int row)> onLine)
    : FLexer(source), FOnLine(std::move(onLine))
{
    // Loads the first token, which the other methods rely on. This can already throw, on a bad
    // first token or when the callback aborts, so construction belongs inside the caller's try
    // block.
    Advance();
}

// The one place that changes FTok. A lexer error becomes an exception here, so no parse method has
// to handle the Error kind itself.
void TScriptParser::Advance()
{
    FTok = FLexer.Next();
    if (FTok.Kind == K::Error)
        throw TScriptParseError{FTok.Row, FTok.Col, FTok.Text};
    if (FOnLine) {
        // At the end of the text the lexer's own row is used in place of the token's row as the
        // last one to report.
        const int upTo = FTok.Kind == K::Eof ? FLexer.Row() : FTok.Row;
        // Rows without a token are reported too: if row 3 was the last one and the next token is
        // on row 6, the callback gets 4, 5 and 6. Further tokens on row 6 report nothing.
        while (FLineReported < upTo) {
            ++FLineReported;
            if (FOnLine(FLineReported))
                throw TScriptParseError{FTok.Row, FTok.Col, QStringLiteral("Compilation aborted")};
        }
    }
}

// Reports at the current token, so it must be called before that token is consumed. Where the
// fault lies further back, ParseStatement throws with a saved position instead.
void TScriptParser::Fail(const QString& text) const
{
    throw TScriptParseError{FTok.Row, FTok.Col, text};
}

void TScriptParser::Expected(const QString& what) const
{
    // Both texts go into a single arg call, which fills them in together; a percent sign inside
    // the second text is therefore not taken for a placeholder.
    Fail(QStringLiteral("%1 expected but %2 found").arg(what, FoundText(FTok)));
}

void TScriptParser::Expect(TScriptTokenKind kind)
{
    if (FTok.Kind != kind)
        Expected(TScriptLexer::KindText(kind));
    Advance();
}

// On a mismatch nothing is consumed, so callers can try several kinds in a row.
bool TScriptParser::Accept(TScriptTokenKind kind)
{
    if (FTok.Kind != kind)
        return false;
    Advance();
    return true;
}

QString TScriptParser::ExpectIdentifier()
{
    if (FTok.Kind != K::Identifier)
        Expected(QStringLiteral("Identifier"));
    // The text is copied first because Advance overwrites FTok.
    QString name = FTok.Text;
    Advance();
    return name;
}

// Each Enter is paired with Leave on the normal way out. Statements, expressions and factors each
// count one, so a pair of parentheses costs two levels. In an outermost assignment, a number
// inside 98 pairs reaches 1 + 2 * 99 = 199 and passes; 99 pairs reach 201 and fail.
void TScriptParser::Enter()
{
    if (++FDepth > MaxNesting)
        Fail(QStringLiteral("Nesting too deep"));
}

// "array of const" and "array of Variant" both give Array. OleVariant is accepted as the element
// as well, because TypeFromName maps it to Variant.
TScriptType TScriptParser::ParseType()
{
    if (FTok.Kind == K::KwArray) {
        Advance();
        Expect(K::KwOf);
        if (FTok.Kind == K::KwConst) {
            Advance();
            return TScriptType::Array;
        }
        TScriptType element;
        // The order of the tests matters: element is set only when TypeFromName succeeds, so it
        // may be read only after that call.
        if (FTok.Kind != K::Identifier || !Scriptparser::TypeFromName(FTok.Text, element) || element != TScriptType::Variant) {
            if (FTok.Kind == K::Identifier)
                Fail(QStringLiteral("Only 'array of Variant' is supported"));
            Expected(QStringLiteral("Type"));
        }
        Advance();
        return TScriptType::Array;
    }
    if (FTok.Kind != K::Identifier)
        Expected(QStringLiteral("Type"));
    TScriptType type;
    if (!Scriptparser::TypeFromName(FTok.Text, type))
        Fail(QStringLiteral("Unknown type '%1'").arg(FTok.Text));
    Advance();
    return type;
}

// Starts behind the word 'function' or 'procedure', so Row and Col are those of the name. The
// closing ';' is left to the caller, as Next requires it and ParseDeclaration does not. Parameters
// are appended, so decl must come in fresh.
void TScriptParser::ParseHeader(TScriptProcDecl& decl, bool isFunction)
{
    decl.IsFunction = isFunction;
    decl.Row = FTok.Row;
    decl.Col = FTok.Col;
    if (FTok.Kind == K::KwMod || FTok.Kind == K::KwDiv || FTok.Kind == K::KwShl || FTok.Kind == K::KwShr) {
        // Report libraries offer Mod, Div, Shl and Shr as functions.
        decl.Name = TScriptLexer::KindText(FTok.Kind).mid(1).chopped(1);
        // The keyword's text has lost its first and last character, the quotes; now all letters
        // but the first are lowered, so MOD becomes Mod.
        decl.Name = decl.Name.left(1) + decl.Name.mid(1).toLower();
        Advance();
    } else {
        decl.Name = ExpectIdentifier();
    }
    if (Accept(K::LParen)) {
        // An empty pair of parentheses is accepted and gives the same result as no parentheses at
        // all.
        if (FTok.Kind != K::RParen) {
            for (;;) {
                TScriptParamMode mode = TScriptParamMode::Value;
                if (Accept(K::KwVar))
                    mode = TScriptParamMode::Var;
                else if (Accept(K::KwConst))
                    mode = TScriptParamMode::Const;
                else if (Accept(K::KwOut))
                    mode = TScriptParamMode::Out;
                // The type follows the names, so they are collected first. Mode and type then hold
                // for the whole group: "var A, B : Integer" adds two Var parameters.
                QStringList names;
                names << ExpectIdentifier();
                while (Accept(K::Comma))
                    names << ExpectIdentifier();
                Expect(K::Colon);
                const TScriptType type = ParseType();
                for (const QString& n : names)
                    decl.Params.append(TScriptParam{n, type, mode});
                // A ';' promises another group, so "(A : Integer;)" fails with an identifier
                // expected.
                if (!Accept(K::Semicolon))
                    break;
            }
        }
        Expect(K::RParen);
    }
    if (isFunction) {
        Expect(K::Colon);
        decl.ResultType = ParseType();
    } else {
        decl.ResultType = TScriptType::Void;
        // Tested here to give a clearer message than the caller's complaint about a missing ';'.
        if (FTok.Kind == K::Colon)
            Fail(QStringLiteral("A procedure cannot have a result type"));
    }
}

// Entered with 'var' already consumed. New entries go behind those already in vars, so a routine
// may have several var sections. The section ends at the first token after a ';' that is not an
// identifier.
void TScriptParser::ParseVarSection(std::vector<TScriptVarDecl>& vars)
{
    // After 'var': one or more "a, b : Type;" groups.
    do {
        // The names wait here until their shared type is known; each keeps its own row and column
        // for later messages.
        std::vector<TScriptVarDecl> group;
        for (;;) {
            TScriptVarDecl v;
            v.Row = FTok.Row;
            v.Col = FTok.Col;
            v.Name = ExpectIdentifier();
            group.push_back(std::move(v));
            if (!Accept(K::Comma))
                break;
        }
        Expect(K::Colon);
        const TScriptType type = ParseType();
        for (TScriptVarDecl& v : group) {
            v.Type = type;
            vars.push_back(std::move(v));
        }
        Expect(K::Semicolon);
    } while (FTok.Kind == K::Identifier);
}

// Like ParseVarSection, but each name has its own value. That value is kept as an expression tree
// and is not evaluated here, so "A = 1 + 2;" stores a Binary node.
void TScriptParser::ParseConstSection(std::vector<TScriptConstDecl>& consts)
{
    do {
        TScriptConstDecl c;
        c.Row = FTok.Row;
        c.Col = FTok.Col;
        c.Name = ExpectIdentifier();
        if (FTok.Kind == K::Colon)
            Fail(QStringLiteral("Typed constants are not supported"));
        // This takes the first '='; a second one belongs to the value, so "A = B = C;" defines A
        // as the comparison of B and C.
        Expect(K::Equal);
        c.Value = ParseExpression();
        Expect(K::Semicolon);
        consts.push_back(std::move(c));
    } while (FTok.Kind == K::Identifier);
}

bool TScriptParser::Next(TScriptDecl& decl)
{
    // The reset lets a caller reuse one TScriptDecl without parts of the previous declaration
    // showing through. At the end of the text it holds just the position.
    decl = TScriptDecl();
    decl.Row = FTok.Row;
    decl.Col = FTok.Col;
    switch (FTok.Kind) {
    case K::Eof:
        return false;
    case K::KwUses:
        Advance();
        decl.Kind = TScriptDeclKind::Uses;
        for (;;) {
            // UnitRows, UnitCols and Units grow together, so the same index in all three describes
            // one unit.
            decl.UnitRows << FTok.Row;
            decl.UnitCols << FTok.Col;
            decl.Units << ExpectIdentifier();
            if (!Accept(K::Comma))
                break;
        }
        Expect(K::Semicolon);
        return true;
    case K::KwVar:
        Advance();
        decl.Kind = TScriptDeclKind::Vars;
        ParseVarSection(decl.Vars);
        return true;
    case K::KwConst:
        Advance();
        decl.Kind = TScriptDeclKind::Consts;
        ParseConstSection(decl.Consts);
        return true;
    case K::KwFunction:
    case K::KwProcedure: {
        // Saved before Advance replaces the keyword in FTok.
        const bool isFunction = FTok.Kind == K::KwFunction;
        Advance();
        decl.Kind = TScriptDeclKind::Routine;
        ParseHeader(decl.Proc, isFunction);
        Expect(K::Semicolon);
        // A forward declaration ends here with a null Body and no locals, so Forward has to be
        // looked at before Body is used.
        if (FTok.Kind == K::KwForward) {
            Advance();
            Expect(K::Semicolon);
            decl.Forward = true;
            return true;
        }
        // Local var and const sections may come in any order and more than once. They end up in
        // two separate lists, so the order between a variable and a constant is kept only in their
        // positions.
        for (;;) {
            if (Accept(K::KwVar))
                ParseVarSection(decl.Vars);
            else if (Accept(K::KwConst))
                ParseConstSection(decl.Consts);
            else
                break;
        }
        // Tested ahead of the 'begin' check, which would otherwise report the nested routine with
        // a less helpful message.
        if (FTok.Kind == K::KwFunction || FTok.Kind == K::KwProcedure)
            Fail(QStringLiteral("Nested routines are not supported"));
        if (FTok.Kind != K::KwBegin)
            Expected(TScriptLexer::KindText(K::KwBegin));
        decl.Body = ParseCompound();
        // Taken before the ';' is consumed, so the end position is that of the ';' behind the
        // routine's last 'end'.
        decl.EndRow = FTok.Row;
        decl.EndCol = FTok.Col;
        Expect(K::Semicolon);
        return true;
    }
    case K::KwBegin:
        Fail(QStringLiteral("A main block is not allowed: the unit holds declarations only"));
    default:
        Expected(QStringLiteral("Declaration"));
    }
}

// Reads statements separated by ';'. A ';' right before 'end' is allowed and adds an Empty
// statement: "begin x; end" has two entries in Body and "begin end" has one.
TScriptStmtPtr TScriptParser::ParseCompound()
{
    auto s = MakeStmt(TScriptStmtKind::Compound, FTok.Row, FTok.Col);
    Expect(K::KwBegin);
    for (;;) {
        // Without this test a following 'function' or 'var' would be reported as a bad statement
        // and not as the missing 'end'.
        if (EndsBlock())
            Expected(TScriptLexer::KindText(K::KwEnd));
        s->Body.push_back(ParseStatement());
        if (Accept(K::Semicolon))
            continue;
        // After a statement without ';' the cause is either a missing 'end' or a missing
        // separator; EndsBlock decides which of the two is named.
        if (FTok.Kind != K::KwEnd)
            Expected(EndsBlock() ? TScriptLexer::KindText(K::KwEnd) : TScriptLexer::KindText(K::Semicolon));
        break;
    }
    Expect(K::KwEnd);
    return s;
}

// Only looks at FTok and consumes nothing. 'begin' is not in the list because it can also start a
// nested block.
bool TScriptParser::EndsBlock() const
{
    // What can only follow a block that is complete: the block's 'end' is
    // missing.
    switch (FTok.Kind) {
    case K::Eof:
    case K::KwFunction:
    case K::KwProcedure:
    case K::KwVar:
    case K::KwConst:
    case K::KwUses:
        return true;
    default:
        return false;
    }
}

// Returns a statement that is never null and leaves the ';' behind it to the caller. Each case has
// to end in break, or throw, so that Leave below balances Enter.
TScriptStmtPtr TScriptParser::ParseStatement()
{
    Enter();
    const int row = FTok.Row, col = FTok.Col;
    TScriptStmtPtr s;
    switch (FTok.Kind) {
    case K::KwBegin:
        s = ParseCompound();
        break;
    case K::KwIf: {
        // An else-if chain is read in this loop, each If hung on the Else of
        // the one before, so its length does not count as nesting.
        s = MakeStmt(TScriptStmtKind::If, row, col);
        // Points at the If that is being filled. The tree under s owns it, so moving to the next
        // link transfers nothing.
        TScriptStmt* link = s.get();
        for (;;) {
            Advance();
            link->Expr = ParseExpression();
            Expect(K::KwThen);
            // This call takes an 'else' first if it reads an If itself, so in "if a then if b then
            // x else y" the 'else' belongs to the inner If.
            link->Then = ParseStatement();
            if (!Accept(K::KwElse))
                break;
            if (FTok.Kind != K::KwIf) {
                link->Else = ParseStatement();
                break;
            }
            link->Else = MakeStmt(TScriptStmtKind::If, FTok.Row, FTok.Col);
            link = link->Else.get();
        }
        break;
    }
    case K::KwWhile: {
        Advance();
        s = MakeStmt(TScriptStmtKind::While, row, col);
        s->Expr = ParseExpression();
        Expect(K::KwDo);
        s->Then = ParseStatement();
        break;
    }
    case K::KwRepeat: {
        Advance();
        s = MakeStmt(TScriptStmtKind::Repeat, row, col);
        // No 'begin' is needed here: the list runs until a statement is not followed by ';', and
        // then 'until' must come.
        for (;;) {
            s->Body.push_back(ParseStatement());
            if (Accept(K::Semicolon))
                continue;
            break;
        }
        Expect(K::KwUntil);
        s->Expr = ParseExpression();
        break;
    }
    case K::KwFor: {
        Advance();
        s = MakeStmt(TScriptStmtKind::For, row, col);
        // The node is made before the identifier is consumed, to get its position. As ':=' must
        // follow the name directly, an indexed loop variable is refused.
        s->Target = MakeExpr(TScriptExprKind::Name, FTok);
        s->Target->Name = ExpectIdentifier();
        Expect(K::Assign);
        s->Expr = ParseExpression();
        if (Accept(K::KwDownto))
            s->Downto = true;
        else
            Expect(K::KwTo);
        s->Limit = ParseExpression();
        Expect(K::KwDo);
        s->Then = ParseStatement();
        break;
    }
    case K::KwCase: {
        Advance();
        s = MakeStmt(TScriptStmtKind::Case, row, col);
        s->Expr = ParseExpression();
        Expect(K::KwOf);
        // Also stops after the ';' behind the last branch. A case without branches is accepted.
        while (FTok.Kind != K::KwElse && FTok.Kind != K::KwEnd) {
            if (EndsBlock())
                Expected(TScriptLexer::KindText(K::KwEnd));
            TScriptCaseBranch branch;
            for (;;) {
                TScriptCaseLabel label;
                // A single value leaves High null: "1, 3..5:" gives one label with Low 1 and one
                // running from 3 to 5.
                label.Low = ParseExpression();
                if (Accept(K::DotDot))
                    label.High = ParseExpression();
                branch.Labels.push_back(std::move(label));
                if (!Accept(K::Comma))
                    break;
            }
            Expect(K::Colon);
            // If the body is an If without ';' behind it, a following 'else' goes to that If; with
            // the ';' it goes to the case.
            branch.Body = ParseStatement();
            s->Branches.push_back(std::move(branch));
            if (!Accept(K::Semicolon))
                break;
        }
        if (Accept(K::KwElse)) {
            // Unlike the 'else' of an If, this one holds a list of statements up to 'end'. The
            // list is wrapped in a Compound so that it fits the single Else pointer.
            auto block = MakeStmt(TScriptStmtKind::Compound, FTok.Row, FTok.Col);
            for (;;) {
                block->Body.push_back(ParseStatement());
                if (Accept(K::Semicolon))
                    continue;
                break;
            }
            s->Else = std::move(block);
        }
        if (FTok.Kind != K::KwEnd && EndsBlock())
            Expected(TScriptLexer::KindText(K::KwEnd));
        Expect(K::KwEnd);
        break;
    }
    case K::Identifier: {
        // Checked before anything else that starts with an identifier, so at the start of a
        // statement these words cannot be used as names. "exit" and "exit()" both leave Expr null.
        if (IsWord(FTok, "exit")) {
            Advance();
            s = MakeStmt(TScriptStmtKind::Exit, row, col);
            if (Accept(K::LParen)) {
                if (FTok.Kind != K::RParen)
                    s->Expr = ParseExpression();
                Expect(K::RParen);
            }
            break;
        }
        if (IsWord(FTok, "break") || IsWord(FTok, "continue")) {
            s = MakeStmt(IsWord(FTok, "break") ? TScriptStmtKind::Break : TScriptStmtKind::Continue, row, col);
            Advance();
            break;
        }
        // A factor is read and not an expression, since only a name, a call or an indexed value
        // can open such a statement. For "x + 1" the factor ends at x, and the '+' is then
        // rejected by the caller.
        TScriptExprPtr target = ParseFactor();
        if (FTok.Kind == K::Assign) {
            Advance();
            // FTok is already behind the ':=', so the position comes from the target itself.
            if (target->Kind != TScriptExprKind::Name && target->Kind != TScriptExprKind::Index)
                throw TScriptParseError{target->Row, target->Col, QStringLiteral("Left side cannot be assigned to")};
            s = MakeStmt(TScriptStmtKind::Assign, row, col);
            s->Target = std::move(target);
            s->Expr = ParseExpression();
        } else {
            // A bare Name is accepted because it may be a call without parentheses; something like
            // "a[1];" is refused.
            if (target->Kind != TScriptExprKind::Name && target->Kind != TScriptExprKind::Call)
                throw TScriptParseError{row, col, QStringLiteral("Statement expected but expression found")};
            s = MakeStmt(TScriptStmtKind::Call, row, col);
            s->Target = std::move(target);
        }
        break;
    }
    // The token is left in place. It closes the surrounding construct, or makes the caller report
    // what is missing, as at the end of the text.
    case K::Semicolon:
    case K::KwEnd:
    case K::KwUntil:
    case K::KwElse:
    case K::Eof:
        s = MakeStmt(TScriptStmtKind::Empty, row, col);
        break;
    default:
        Expected(QStringLiteral("Statement"));
    }
    Leave();
    return s;
}

// Comparisons bind weakest and do not chain: in "a < b < c" the second '<' is left over for the
// caller to reject. For the same reason "a = 1 and b = 2" needs parentheses, as it is read as a =
// (1 and b) followed by a stray '='.
TScriptExprPtr TScriptParser::ParseExpression()
{
    Enter();
    TScriptExprPtr left = ParseSimple();
    switch (FTok.Kind) {
    case K::Equal:
    case K::NotEqual:
    case K::Less:
    case K::Greater:
    case K::LessEqual:
    case K::GreaterEqual: {
        auto e = MakeExpr(TScriptExprKind::Binary, FTok);
        e->Op = FTok.Kind;
        Advance();
        e->Args.push_back(std::move(left));
        e->Args.push_back(ParseSimple());
        NoteCalls(*e);
        left = std::move(e);
        break;
    }
    default:
        break;
    }
    Leave();
    return left;
}

// Each new node takes the tree so far as its left operand, so 10 - 3 - 2 becomes (10 - 3) - 2 = 5.
// 'or' and 'xor' have the same rank as '+' and '-'.
TScriptExprPtr TScriptParser::ParseSimple()
{
    TScriptExprPtr left = ParseTerm();
    while (FTok.Kind == K::Plus || FTok.Kind == K::Minus || FTok.Kind == K::KwOr || FTok.Kind == K::KwXor) {
        auto e = MakeExpr(TScriptExprKind::Binary, FTok);
        e->Op = FTok.Kind;
        Advance();
        e->Args.push_back(std::move(left));
        e->Args.push_back(ParseTerm());
        NoteCalls(*e);
        left = std::move(e);
    }
    return left;
}

// Works like ParseSimple one rank higher, so in 1 + 2 * 3 the product is complete before it
// becomes the right operand of '+'. 'and', 'div', 'mod' and the shifts share the rank of '*'.
TScriptExprPtr TScriptParser::ParseTerm()
{
    TScriptExprPtr left = ParseFactor();
    while (FTok.Kind == K::Star || FTok.Kind == K::Slash || FTok.Kind == K::KwDiv || FTok.Kind == K::KwMod
           || FTok.Kind == K::KwAnd || FTok.Kind == K::KwShl || FTok.Kind == K::KwShr) {
        auto e = MakeExpr(TScriptExprKind::Binary, FTok);
        e->Op = FTok.Kind;
        Advance();
        e->Args.push_back(std::move(left));
        e->Args.push_back(ParseFactor());
        NoteCalls(*e);
        left = std::move(e);
    }
    return left;
}

// Reads one operand with its signs, 'not' and indexes. These bind tighter than any binary
// operator, so "not a = b" means (not a) = b.
TScriptExprPtr TScriptParser::ParseFactor()
{
    Enter();
    TScriptExprPtr e;
    // A copy, because the node is often made after Advance has replaced FTok.
    const TScriptToken at = FTok;
    switch (FTok.Kind) {
    case K::Integer:
        e = MakeExpr(TScriptExprKind::Literal, at);
        e->Value = TScriptValue::FromInteger(FTok.IntValue);
        // The type is read back from the value that FromInteger made, so the two agree.
        e->LiteralType = e->Value.Kind() == TScriptKind::Integer ? TScriptType::Integer : TScriptType::Int64;
        Advance();
        break;
    case K::Float:
        e = MakeExpr(TScriptExprKind::Literal, at);
        e->Value = TScriptValue(FTok.FloatValue);
        e->LiteralType = TScriptType::Double;
        Advance();
        break;
    case K::String:
        e = MakeExpr(TScriptExprKind::Literal, at);
        // Exactly one character makes a Char; an empty literal and longer ones are String.
        e->LiteralType = FTok.Text.size() == 1 ? TScriptType::Char : TScriptType::String;
        e->Value = TScriptValue(FTok.Text);
        Advance();
        break;
    case K::KwNil:
        e = MakeExpr(TScriptExprKind::Literal, at);
        e->Value = TScriptValue::Null();
        e->LiteralType = TScriptType::Variant;
        Advance();
        break;
    case K::LParen:
        Advance();
        // Parentheses leave no node of their own; the grouping survives in the shape of the tree,
        // and the position is that of the inner expression.
        e = ParseExpression();
        Expect(K::RParen);
        break;
    case K::KwNot:
    case K::Minus:
    case K::Plus:
        e = MakeExpr(TScriptExprKind::Unary, at);
        e->Op = FTok.Kind;
        Advance();
        // The operand reads its own indexes before it returns, so -a[1] negates the element and
        // does not index a negated a.
        e->Args.push_back(ParseFactor());
        NoteCalls(*e);
        break;
    case K::LBracket:
        Advance();
        e = MakeExpr(TScriptExprKind::ArrayLit, at);
        if (FTok.Kind != K::RBracket) {
            for (;;) {
                e->Args.push_back(ParseExpression());
                if (!Accept(K::Comma))
                    break;
            }
        }
        Expect(K::RBracket);
        NoteCalls(*e);
        break;
    case K::KwMod:
    case K::KwDiv:
    case K::KwShl:
    case K::KwShr:
    case K::Identifier: {
        // Host libraries offer functions named Mod, Div, Shl and Shr; in the
        // place of an operand these words can only be such a call.
        QString name = FTok.Text;
        if (FTok.Kind != K::Identifier) {
            // Only the quotes are removed here, while ParseHeader also lowers the letters, so the
            // two forms of a name match only when case is ignored.
            name = TScriptLexer::KindText(FTok.Kind).mid(1);
            name.chop(1);
            Advance();
            if (FTok.Kind != K::LParen)
                Expected(TScriptLexer::KindText(K::LParen));
        } else {
            Advance();
        }
        if (FTok.Kind == K::LParen) {
            Advance();
            e = MakeExpr(TScriptExprKind::Call, at);
            e->Name = name;
            if (FTok.Kind != K::RParen) {
                for (;;) {
                    e->Args.push_back(ParseExpression());
                    if (!Accept(K::Comma))
                        break;
                }
            }
            // Having arguments is enough to set the flag, so nested calls among them need no
            // separate look. A call without arguments leaves it false.
            e->HasCall = !e->Args.empty();
            Expect(K::RParen);
        } else {
            e = MakeExpr(TScriptExprKind::Name, at);
            e->Name = name;
        }
        break;
    }
    default:
        Expected(QStringLiteral("Expression"));
    }
    // Postfix indexes: s[i], a[i][j], a[i, j].
    while (FTok.Kind == K::LBracket) {
        const TScriptToken bracket = FTok;
        Advance();
        // Each index wraps the tree so far, so a[i, j] and a[i][j] both become Index(Index(a, i),
        // j). Being a loop, a long chain adds no nesting level.
        for (;;) {
            auto index = MakeExpr(TScriptExprKind::Index, bracket);
            index->Args.push_back(std::move(e));
            index->Args.push_back(ParseExpression());
            NoteCalls(*index);
            e = std::move(index);
            if (!Accept(K::Comma))
                break;
        }
        Expect(K::RBracket);
    }
    Leave();
    return e;
}

// Accepts a single header with nothing after the optional ';'. On failure error gets the position
// and text, and decl is unchanged because the header is read into a local first.
bool TScriptParser::ParseDeclaration(const QString& text, TScriptProcDecl& decl, QString& error)
{
    try {
        TScriptParser p(text);
        // Needs no starting value: the branch that does not set it calls Expected, which never
        // returns.
        bool isFunction;
        if (p.FTok.Kind == K::KwFunction)
            isFunction = true;
        else if (p.FTok.Kind == K::KwProcedure)
            isFunction = false;
        else
            p.Expected(QStringLiteral("'FUNCTION' or 'PROCEDURE'"));
        p.Advance();
        TScriptProcDecl result;
        p.ParseHeader(result, isFunction);
        p.Accept(K::Semicolon);
        if (p.FTok.Kind != K::Eof)
            p.Expected(TScriptLexer::KindText(K::Eof));
        decl = std::move(result);
        return true;
    } catch (const TScriptParseError& e) {
        // The message text is inserted last, so a percent sign from the source inside it is not
        // replaced by the row or column.
        error = QStringLiteral("(%1:%2): %3").arg(e.Row).arg(e.Col).arg(e.Text);
        return false;
    }
}
