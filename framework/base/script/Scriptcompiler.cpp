#include "Scriptcompiler.h"

#include "script/Scriptbuiltins.h"

#include <QDataStream>
#include <QHash>
#include <QIODevice>

#include <zlib.h>

#include <algorithm>
#include <optional>

using Op = TScriptOpcode;
using T = TScriptType;
using K = TScriptTokenKind;
using Scriptvalue::TScriptOp;

// --- Messages and errors ---------------------------------------------------------------

QString TScriptMessage::ToString() const
{
    return QStringLiteral("[%1] (%2:%3): %4").arg(IsError ? QStringLiteral("Error") : QStringLiteral("Hint")).arg(Row).arg(Col).arg(Text);
}

namespace {

QString CompileErrorText(const QList<TScriptMessage>& messages)
{
    for (auto it = messages.crbegin(); it != messages.crend(); ++it) {
        if (it->IsError)
            return it->ToString();
    }
    return QStringLiteral("Compilation failed");
}

} // namespace

EScriptCompileError::EScriptCompileError(QList<TScriptMessage> messages)
    : Exception(CompileErrorText(messages)), FMessages(std::move(messages))
{
}

EScriptCompileError::~EScriptCompileError() = default;

// --- Instruction set facts shared by the compiler, the verifier and the executor ----------

namespace {

int OperandCount(Op op)
{
    switch (op) {
    case Op::Nop:
    case Op::Pop:
    case Op::Negate:
    case Op::Not:
    case Op::Return:
    case Op::Index:
        return 0;
    case Op::StoreLocal:
    case Op::StoreGlobal:
    case Op::StoreRef:
    case Op::Call:
    case Op::CallHost:
    case Op::CallBuiltin:
        return 2;
    case Op::ForTestLocal:
    case Op::ForStepLocal:
        return 4;
    default:
        return 1;
    }
}

bool IsNumeric(T t)
{
    return t == T::Integer || t == T::Int64 || t == T::Double || t == T::Currency;
}

bool IsIntegral(T t)
{
    return t == T::Integer || t == T::Int64;
}

bool IsText(T t)
{
    return t == T::String || t == T::Char;
}

// Rank for the result of mixed arithmetic, as the variant operators compute it.
int NumericRank(T t)
{
    switch (t) {
    case T::Integer: return 1;
    case T::Int64: return 2;
    case T::Double: return 3;
    case T::Currency: return 4;
    default: return 0;
    }
}

bool Assignable(T target, T source)
{
    if (target == source || target == T::Variant || source == T::Variant)
        return true;
    switch (target) {
    // Pascal lets an Int64 (Trunc, Round) narrow into an Integer.
    case T::Integer: return source == T::Int64;
    case T::Int64: return source == T::Integer;
    case T::Double: return IsNumeric(source) || source == T::DateTime;
    case T::Currency: return IsNumeric(source);
    case T::DateTime: return IsIntegral(source) || source == T::Double;
    case T::String: return source == T::Char;
    default: return false;
    }
}

constexpr quint32 MaxRoutineSlots = 4096;

} // namespace

// --- Built-in declarations ----------------------------------------------------------------

namespace {

struct TBuiltinDecls
{
    QHash<QString, TScriptProcDecl> Decls;
    QHash<QString, int> MinArgs;

    TBuiltinDecls()
    {
        for (const TScriptBuiltin& b : Scriptbuiltins::All()) {
            TScriptProcDecl decl;
            QString error;
            if (!TScriptParser::ParseDeclaration(QString::fromUtf8(b.Declaration), decl, error))
                continue; // a broken table entry is simply not offered
            const QString key = QString::fromUtf8(b.Name).toLower();
            Decls.insert(key, decl);
            MinArgs.insert(key, b.MinArgs);
        }
    }
};

const TBuiltinDecls& BuiltinDecls()
{
    static const TBuiltinDecls decls;
    return decls;
}

} // namespace

const TScriptProcDecl* Scriptcompiler::BuiltinDecl(QStringView name, int* minArgs)
{
    const TBuiltinDecls& all = BuiltinDecls();
    const QString key = name.toString().toLower();
    const auto it = all.Decls.constFind(key);
    if (it == all.Decls.constEnd())
        return nullptr;
    if (minArgs)
        *minArgs = all.MinArgs.value(key);
    return &*it;
}

// --- The compiler ---------------------------------------------------------------------------

class TScriptCompiler::Private
{
public:
    enum class SymKind : quint8 { Const, Global, Routine, Host };

    struct Symbol
    {
        SymKind Kind;
        int Index = -1; // global, routine; host: import index or -1 before first use
        T Type = T::Variant;
        TScriptValue Value; // Const
    };

    struct Local
    {
        int Slot = 0;
        T Type = T::Variant;
        bool ByRef = false;
        bool IsConst = false;
        TScriptValue Value;
    };

    struct Loop
    {
        std::vector<int> BreakPatches;
        std::vector<int> ContinuePatches;
    };

    struct CompileFailure
    {
        int Row;
        int Col;
        QString Text;
    };

    TScriptCompiler* Q = nullptr;
    QList<TScriptMessage> Messages;
    std::shared_ptr<TScriptProgram> Program;
    std::shared_ptr<TScriptProgram> Result;

    QHash<QString, Symbol> Globals;
    QHash<QString, TScriptProcDecl> HostDecls; // declared, not yet used
    QHash<QString, int> ConstIndex;             // dedup of simple constants

    // The routine being compiled.
    const TScriptProcDecl* Routine = nullptr;
    int RoutineIndex = -1;
    QHash<QString, Local> Locals;
    QList<T> SlotTypes;
    int Depth = 0;
    int MaxDepth = 0;
    std::vector<Loop> Loops;
    int LastLineRow = -1;
    T LastAddressType = T::Variant;

    [[noreturn]] static void Fail(int row, int col, const QString& text) { throw CompileFailure{row, col, text}; }
    [[noreturn]] static void Fail(const TScriptExpr& e, const QString& text) { Fail(e.Row, e.Col, text); }

    // --- Emission -------------------------------------------------------------------------

    std::vector<qint32>& Code() { return Program->Code; }
    int Here() const { return int(Program->Code.size()); }

    void Adjust(int delta)
    {
        Depth += delta;
        MaxDepth = std::max(MaxDepth, Depth);
    }

    void Emit(Op op, int delta)
    {
        Code().push_back(qint32(op));
        Adjust(delta);
    }
    void Emit(Op op, qint32 a, int delta)
    {
        Code().push_back(qint32(op));
        Code().push_back(a);
        Adjust(delta);
    }
    void Emit(Op op, qint32 a, qint32 b, int delta)
    {
        Code().push_back(qint32(op));
        Code().push_back(a);
        Code().push_back(b);
        Adjust(delta);
    }
    // Emits a jump with an open target; returns the operand's offset.
    int EmitJump(Op op, int delta)
    {
        Emit(op, -1, delta);
        return Here() - 1;
    }
    void Patch(int at, int target) { Code()[size_t(at)] = target; }

    void MarkLine(int row)
    {
        if (row == LastLineRow && !Program->LinePcs.empty() && Program->LinePcs.back() == Here())
            return;
        if (!Program->LinePcs.empty() && Program->LinePcs.back() == Here()) {
            Program->LineRows.back() = row;
        } else {
            Program->LinePcs.push_back(Here());
            Program->LineRows.push_back(row);
        }
        LastLineRow = row;
    }

    int AddConstant(const TScriptValue& v)
    {
        // Numbers and short texts recur (0, 1, 'A'); share them.
        QString key;
        switch (v.Kind()) {
        case TScriptKind::Integer: key = QStringLiteral("i") + QString::number(v.RawInteger()); break;
        case TScriptKind::Int64: key = QStringLiteral("l") + QString::number(v.RawInt64()); break;
        case TScriptKind::Double: key = QStringLiteral("d") + QString::number(v.RawDouble(), 'g', 17); break;
        case TScriptKind::Boolean: key = v.RawBoolean() ? QStringLiteral("bT") : QStringLiteral("bF"); break;
        case TScriptKind::Null: key = QStringLiteral("n"); break;
        case TScriptKind::Unassigned: key = QStringLiteral("u"); break;
        case TScriptKind::String: key = QStringLiteral("s") + v.RawString(); break;
        default: break;
        }
        if (!key.isEmpty()) {
            const auto it = ConstIndex.constFind(key);
            if (it != ConstIndex.constEnd())
                return *it;
        }
        Program->Constants.append(v);
        const int index = int(Program->Constants.size() - 1);
        if (!key.isEmpty())
            ConstIndex.insert(key, index);
        return index;
    }

    void PushValue(const TScriptValue& v)
    {
        if (v.Kind() == TScriptKind::Integer)
            Emit(Op::PushInt, v.RawInteger(), 1);
        else
            Emit(Op::PushConst, AddConstant(v), 1);
    }

    int NewTemp(T type)
    {
        SlotTypes.append(type);
        if (quint32(SlotTypes.size()) > MaxRoutineSlots)
            Fail(Routine->Row, Routine->Col, QStringLiteral("Too many variables in routine"));
        return int(SlotTypes.size() - 1);
    }

    // --- Constants ---------------------------------------------------------------------------

    static T TypeOfValue(const TScriptValue& v)
    {
        switch (v.Kind()) {
        case TScriptKind::Boolean: return T::Boolean;
        case TScriptKind::Integer: return T::Integer;
        case TScriptKind::Int64: return T::Int64;
        case TScriptKind::Double: return T::Double;
        case TScriptKind::Currency: return T::Currency;
        case TScriptKind::DateTime: return T::DateTime;
        case TScriptKind::String: return v.RawString().size() == 1 ? T::Char : T::String;
        case TScriptKind::Array: return T::Array;
        default: return T::Variant;
        }
    }

    // Evaluates an expression made of literals, constants and operators.
    std::optional<TScriptValue> ConstValue(const TScriptExpr& e)
    {
        switch (e.Kind) {
        case TScriptExprKind::Literal:
            return e.Value;
        case TScriptExprKind::Name: {
            const QString key = e.Name.toLower();
            const auto l = Locals.constFind(key);
            if (l != Locals.constEnd())
                return l->IsConst ? std::optional<TScriptValue>(l->Value) : std::nullopt;
            const auto g = Globals.constFind(key);
            if (g != Globals.constEnd())
                return g->Kind == SymKind::Const ? std::optional<TScriptValue>(g->Value) : std::nullopt;
            if (const TScriptBuiltinConstant* c = Scriptbuiltins::FindConstant(e.Name))
                return c->Value;
            return std::nullopt;
        }
        case TScriptExprKind::Unary: {
            auto v = ConstValue(*e.Args[0]);
            if (!v)
                return std::nullopt;
            try {
                if (e.Op == K::Minus)
                    return Scriptvalue::UnaryOp(Scriptvalue::TScriptUnaryOp::Negate, *v);
                if (e.Op == K::KwNot)
                    return Scriptvalue::UnaryOp(Scriptvalue::TScriptUnaryOp::Not, *v);
                return v;
            } catch (const Exception& ex) {
                Fail(e, ex.Message());
            }
        }
        case TScriptExprKind::Binary: {
            auto a = ConstValue(*e.Args[0]);
            if (!a)
                return std::nullopt;
            auto b = ConstValue(*e.Args[1]);
            if (!b)
                return std::nullopt;
            try {
                return Scriptvalue::BinaryOp(BinaryOpOf(e.Op), *a, *b);
            } catch (const Exception& ex) {
                Fail(e, ex.Message());
            }
        }
        default:
            return std::nullopt;
        }
    }

    static TScriptOp BinaryOpOf(K k)
    {
        switch (k) {
        case K::Plus: return TScriptOp::Add;
        case K::Minus: return TScriptOp::Subtract;
        case K::Star: return TScriptOp::Multiply;
        case K::Slash: return TScriptOp::Divide;
        case K::KwDiv: return TScriptOp::IntDivide;
        case K::KwMod: return TScriptOp::Modulus;
        case K::KwAnd: return TScriptOp::And;
        case K::KwOr: return TScriptOp::Or;
        case K::KwXor: return TScriptOp::Xor;
        case K::KwShl: return TScriptOp::Shl;
        case K::KwShr: return TScriptOp::Shr;
        case K::Equal: return TScriptOp::Equal;
        case K::NotEqual: return TScriptOp::NotEqual;
        case K::Less: return TScriptOp::Less;
        case K::LessEqual: return TScriptOp::LessEqual;
        case K::Greater: return TScriptOp::Greater;
        default: return TScriptOp::GreaterEqual;
        }
    }

    // --- Name resolution ---------------------------------------------------------------------

    bool IsResultName(const QString& key) const
    {
        return Routine && Routine->IsFunction && key == QLatin1String("result");
    }

    int ResultSlot() const { return int(Routine->Params.size()); }

    // Binds a host function on first use.
    int HostImport(Symbol& sym, const QString& key)
    {
        if (sym.Index < 0) {
            TScriptImport imp;
            imp.Decl = HostDecls.value(key);
            Program->Imports.append(imp);
            sym.Index = int(Program->Imports.size() - 1);
        }
        return sym.Index;
    }

    // --- Expressions ---------------------------------------------------------------------------

    T CompileExpr(const TScriptExpr& e)
    {
        switch (e.Kind) {
        case TScriptExprKind::Literal:
            PushValue(e.Value);
            return e.LiteralType == T::Char ? T::Char : TypeOfValue(e.Value) == T::Char ? T::String : TypeOfValue(e.Value);
        case TScriptExprKind::Name:
            return CompileName(e);
        case TScriptExprKind::Call:
            return CompileCall(e, false);
        case TScriptExprKind::Index: {
            const T base = CompileExpr(*e.Args[0]);
            if (base != T::String && base != T::Array && base != T::Variant)
                Fail(e, QStringLiteral("Array type required"));
            const T index = CompileExpr(*e.Args[1]);
            if (!IsIntegral(index) && index != T::Variant)
                Fail(*e.Args[1], QStringLiteral("Incompatible types: 'Integer' and '%1'").arg(Scriptparser::TypeName(index)));
            Emit(Op::Index, -1);
            return base == T::String ? T::Char : T::Variant;
        }
        case TScriptExprKind::ArrayLit: {
            for (const auto& item : e.Args) {
                const T t = CompileExpr(*item);
                if (t == T::Void)
                    Fail(*item, QStringLiteral("Expression expected"));
            }
            Emit(Op::MakeArray, qint32(e.Args.size()), 1 - int(e.Args.size()));
            return T::Array;
        }
        case TScriptExprKind::Unary:
            return CompileUnary(e);
        case TScriptExprKind::Binary:
            return CompileBinary(e);
        }
        Fail(e, QStringLiteral("Expression expected"));
    }

    T CompileName(const TScriptExpr& e)
    {
        const QString key = e.Name.toLower();
        const auto l = Locals.constFind(key);
        if (l != Locals.constEnd()) {
            if (l->IsConst) {
                PushValue(l->Value);
                return TypeOfValue(l->Value) == T::Char && l->Type != T::Char ? T::String : l->Type;
            }
            Emit(l->ByRef ? Op::PushRef : Op::PushLocal, l->Slot, 1);
            return l->Type;
        }
        if (IsResultName(key)) {
            Emit(Op::PushLocal, ResultSlot(), 1);
            return Routine->ResultType;
        }
        const auto g = Globals.constFind(key);
        if (g != Globals.constEnd()) {
            switch (g->Kind) {
            case SymKind::Const:
                PushValue(g->Value);
                return g->Type;
            case SymKind::Global:
                Emit(Op::PushGlobal, g->Index, 1);
                return g->Type;
            case SymKind::Routine:
            case SymKind::Host:
                return CompileCall(e, false);
            }
        }
        if (Scriptcompiler::BuiltinDecl(e.Name))
            return CompileCall(e, false);
        if (const TScriptBuiltinConstant* c = Scriptbuiltins::FindConstant(e.Name)) {
            PushValue(c->Value);
            return TypeOfValue(c->Value);
        }
        Fail(e, QStringLiteral("Undeclared identifier: '%1'").arg(e.Name));
    }

    // The first token of an expression (an operator node sits at its operator).
    static const TScriptExpr& StartOf(const TScriptExpr& e)
    {
        const TScriptExpr* at = &e;
        while ((at->Kind == TScriptExprKind::Binary || at->Kind == TScriptExprKind::Index) && !at->Args.empty())
            at = at->Args[0].get();
        return *at;
    }

    // Pushes the address of a variable for a by-reference argument.
    void CompileAddress(const TScriptExpr& e, T formal)
    {
        if (e.Kind != TScriptExprKind::Name)
            Fail(StartOf(e), QStringLiteral("Variable required"));
        const QString key = e.Name.toLower();
        T actual;
        const auto l = Locals.constFind(key);
        if (l != Locals.constEnd() && !l->IsConst) {
            Emit(l->ByRef ? Op::PushRefAddr : Op::PushLocalAddr, l->Slot, 1);
            actual = l->Type;
        } else if (l == Locals.constEnd() && IsResultName(key)) {
            Emit(Op::PushLocalAddr, ResultSlot(), 1);
            actual = Routine->ResultType;
        } else {
            const auto g = Globals.constFind(key);
            if (l != Locals.constEnd() || g == Globals.constEnd() || g->Kind != SymKind::Global)
                Fail(e, QStringLiteral("Variable required"));
            Emit(Op::PushGlobalAddr, g->Index, 1);
            actual = g->Type;
        }
        LastAddressType = actual;
        if (formal != actual && formal != T::Void)
            Fail(e, QStringLiteral("Types of actual and formal var parameters must be identical"));
    }

    void CompileArguments(const TScriptExpr& e, const TScriptProcDecl& decl)
    {
        const int given = int(e.Args.size());
        if (given < decl.Params.size())
            Fail(e, QStringLiteral("Not enough actual parameters"));
        if (given > decl.Params.size())
            Fail(*e.Args[size_t(decl.Params.size())], QStringLiteral("Too many actual parameters"));
        for (int i = 0; i < given; ++i) {
            const TScriptParam& p = decl.Params[i];
            const TScriptExpr& arg = *e.Args[size_t(i)];
            if (p.ByRef()) {
                CompileAddress(arg, p.Type);
                continue;
            }
            const T t = CompileExpr(arg);
            CheckAssignable(p.Type, t, arg);
        }
    }

    void CheckAssignable(T target, T source, const TScriptExpr& at)
    {
        if (source == T::Void)
            Fail(at, QStringLiteral("Expression expected"));
        if (!Assignable(target, source))
            Fail(at, QStringLiteral("Incompatible types: '%1' and '%2'")
                         .arg(Scriptparser::TypeName(target), Scriptparser::TypeName(source)));
    }

    T CompileCall(const TScriptExpr& e, bool statement)
    {
        const QString key = e.Name.toLower();
        const auto g = Globals.find(key);
        if (g != Globals.end() && (g->Kind == SymKind::Routine || g->Kind == SymKind::Host)) {
            const TScriptProcDecl& decl = g->Kind == SymKind::Routine
                ? Program->Routines[g->Index].Decl
                : HostDecls[key];
            if (!statement && !decl.IsFunction)
                Fail(e, QStringLiteral("Expression expected"));
            // Arguments may add host imports; take the index after them.
            const TScriptProcDecl copy = decl;
            CompileArguments(e, copy);
            const int argc = int(copy.Params.size());
            if (g->Kind == SymKind::Routine) {
                Emit(Op::Call, g->Index, argc, 1 - argc);
            } else {
                Symbol& sym = Globals[key];
                Emit(Op::CallHost, HostImport(sym, key), argc, 1 - argc);
            }
            return copy.IsFunction ? copy.ResultType : T::Void;
        }
        if (Locals.contains(key) || (g != Globals.end()))
            Fail(e, QStringLiteral("'%1' is not a routine").arg(e.Name));
        int minArgs = 0;
        const TScriptProcDecl* builtin = Scriptcompiler::BuiltinDecl(e.Name, &minArgs);
        if (!builtin)
            Fail(e, QStringLiteral("Undeclared identifier: '%1'").arg(e.Name));
        return CompileBuiltinCall(e, *builtin, minArgs, statement);
    }

    T CompileBuiltinCall(const TScriptExpr& e, const TScriptProcDecl& decl, int minArgs, bool statement)
    {
        const int given = int(e.Args.size());
        if (given < minArgs)
            Fail(e, QStringLiteral("Not enough actual parameters"));
        if (given > decl.Params.size())
            Fail(*e.Args[size_t(decl.Params.size())], QStringLiteral("Too many actual parameters"));
        if (!statement && !decl.IsFunction)
            Fail(e, QStringLiteral("Expression expected"));
        for (int i = 0; i < given; ++i) {
            const TScriptParam& p = decl.Params[i];
            const TScriptExpr& arg = *e.Args[size_t(i)];
            if (p.ByRef()) {
                // Built-ins such as Inc take any variable their parameter
                // type converts to and from.
                CompileAddress(arg, T::Void);
                const T actual = LastAddressType;
                if (!Assignable(p.Type, actual) || !Assignable(actual, p.Type))
                    Fail(arg, QStringLiteral("Types of actual and formal var parameters must be identical"));
                continue;
            }
            const T t = CompileExpr(arg);
            CheckAssignable(p.Type, t, arg);
        }
        // Built-ins are imported by name and bound by the executor at load.
        int index = -1;
        for (qsizetype i = 0; i < Program->Imports.size(); ++i) {
            const TScriptImport& imp = Program->Imports[i];
            if (imp.Builtin && imp.Decl.Name.compare(decl.Name, Qt::CaseInsensitive) == 0) {
                index = int(i);
                break;
            }
        }
        if (index < 0) {
            TScriptImport imp;
            imp.Builtin = true;
            imp.Decl = decl;
            Program->Imports.append(imp);
            index = int(Program->Imports.size() - 1);
        }
        Emit(Op::CallBuiltin, index, given, 1 - given);
        // A built-in's var parameter may be wider than the variable (Inc's
        // Variant); bring the variable back to its own type.
        for (int i = 0; i < given; ++i) {
            if (!decl.Params[i].ByRef())
                continue;
            const TScriptExpr& arg = *e.Args[size_t(i)];
            const QString key = arg.Name.toLower();
            const auto l = Locals.constFind(key);
            if (l != Locals.constEnd()) {
                if (l->Type != decl.Params[i].Type && l->Type != T::Variant) {
                    Emit(l->ByRef ? Op::PushRef : Op::PushLocal, l->Slot, 1);
                    Emit(l->ByRef ? Op::StoreRef : Op::StoreLocal, l->Slot, qint32(l->Type), -1);
                }
            } else if (IsResultName(key)) {
                if (Routine->ResultType != decl.Params[i].Type && Routine->ResultType != T::Variant) {
                    Emit(Op::PushLocal, ResultSlot(), 1);
                    Emit(Op::StoreLocal, ResultSlot(), qint32(Routine->ResultType), -1);
                }
            } else {
                const Symbol& g = Globals[key];
                if (g.Type != decl.Params[i].Type && g.Type != T::Variant) {
                    Emit(Op::PushGlobal, g.Index, 1);
                    Emit(Op::StoreGlobal, g.Index, qint32(g.Type), -1);
                }
            }
        }
        return decl.IsFunction ? decl.ResultType : T::Void;
    }

    T CompileUnary(const TScriptExpr& e)
    {
        if (e.Args[0]->Kind == TScriptExprKind::Literal && e.Op == K::Minus) {
            if (auto v = ConstValue(e)) {
                PushValue(*v);
                return TypeOfValue(*v);
            }
        }
        const T t = CompileExpr(*e.Args[0]);
        if (e.Op == K::KwNot) {
            if (t != T::Boolean && !IsIntegral(t) && t != T::Variant)
                Fail(e, QStringLiteral("Operator not applicable to this operand type"));
            Emit(Op::Not, 0);
            return t;
        }
        if (!IsNumeric(t) && t != T::Variant && t != T::DateTime)
            Fail(e, QStringLiteral("Operator not applicable to this operand type"));
        if (e.Op == K::Minus)
            Emit(Op::Negate, 0);
        return t;
    }

    T CompileBinary(const TScriptExpr& e)
    {
        const TScriptOp op = BinaryOpOf(e.Op);
        const T a = CompileExpr(*e.Args[0]);
        if (a == T::Void)
            Fail(*e.Args[0], QStringLiteral("Expression expected"));
        // Boolean and/or evaluate their right side only when needed.
        if (a == T::Boolean && (op == TScriptOp::And || op == TScriptOp::Or)) {
            const int patch = EmitJump(op == TScriptOp::And ? Op::AndThen : Op::OrElse, -1);
            const T b = CompileExpr(*e.Args[1]);
            if (b != T::Boolean && b != T::Variant)
                Fail(e, QStringLiteral("Incompatible types: 'Boolean' and '%1'").arg(Scriptparser::TypeName(b)));
            if (b == T::Variant)
                Emit(Op::Convert, qint32(T::Boolean), 0);
            Patch(patch, Here());
            return T::Boolean;
        }
        const T b = CompileExpr(*e.Args[1]);
        if (b == T::Void)
            Fail(*e.Args[1], QStringLiteral("Expression expected"));
        const T result = BinaryResult(op, a, b, e);
        Emit(Op::Binary, qint32(op), -1);
        return result;
    }

    [[noreturn]] static void Incompatible(const TScriptExpr& e, T a, T b)
    {
        Fail(e, QStringLiteral("Incompatible types: '%1' and '%2'").arg(Scriptparser::TypeName(a), Scriptparser::TypeName(b)));
    }

    [[noreturn]] static void NotApplicable(const TScriptExpr& e)
    {
        Fail(e, QStringLiteral("Operator not applicable to this operand type"));
    }

    T BinaryResult(TScriptOp op, T a, T b, const TScriptExpr& e)
    {
        const bool variant = a == T::Variant || b == T::Variant;
        if (a == T::Array || b == T::Array) {
            if (op == TScriptOp::Equal || op == TScriptOp::NotEqual)
                return T::Boolean;
            NotApplicable(e);
        }
        auto numericResult = [&]() { return NumericRank(a) >= NumericRank(b) ? a : b; };
        switch (op) {
        case TScriptOp::Equal:
        case TScriptOp::NotEqual:
        case TScriptOp::Less:
        case TScriptOp::LessEqual:
        case TScriptOp::Greater:
        case TScriptOp::GreaterEqual:
            if (!variant && a != b) {
                const bool numbers = (IsNumeric(a) || a == T::DateTime) && (IsNumeric(b) || b == T::DateTime);
                if (!numbers && !(IsText(a) && IsText(b)))
                    Incompatible(e, a, b);
            }
            return T::Boolean;
        case TScriptOp::Add:
            if (variant)
                return T::Variant;
            if (IsText(a) && IsText(b))
                return T::String;
            if (a == T::DateTime && (IsNumeric(b) || b == T::DateTime))
                return T::DateTime;
            if (b == T::DateTime && IsNumeric(a))
                return T::DateTime;
            if (IsNumeric(a) && IsNumeric(b))
                return numericResult();
            Incompatible(e, a, b);
        case TScriptOp::Subtract:
            if (variant)
                return T::Variant;
            if (a == T::DateTime && b == T::DateTime)
                return T::Double;
            if (a == T::DateTime && IsNumeric(b))
                return T::DateTime;
            if ((IsNumeric(a) || a == T::DateTime) && (IsNumeric(b) || b == T::DateTime))
                return numericResult() == T::DateTime ? T::Double : numericResult();
            Incompatible(e, a, b);
        case TScriptOp::Multiply:
            if (variant)
                return T::Variant;
            if ((IsNumeric(a) || a == T::DateTime) && (IsNumeric(b) || b == T::DateTime)) {
                const T r = numericResult();
                return r == T::DateTime ? T::Double : r;
            }
            Incompatible(e, a, b);
        case TScriptOp::Divide:
            if (variant)
                return T::Variant;
            if ((IsNumeric(a) || a == T::DateTime) && (IsNumeric(b) || b == T::DateTime))
                return a == T::Currency || b == T::Currency ? T::Currency : T::Double;
            Incompatible(e, a, b);
        case TScriptOp::IntDivide:
        case TScriptOp::Modulus:
        case TScriptOp::Shl:
        case TScriptOp::Shr:
            if (variant)
                return T::Variant;
            if (IsIntegral(a) && IsIntegral(b))
                return a == T::Int64 || b == T::Int64 ? T::Int64 : T::Integer;
            NotApplicable(e);
        case TScriptOp::And:
        case TScriptOp::Or:
        case TScriptOp::Xor:
            if (variant)
                return T::Variant;
            if (a == T::Boolean && b == T::Boolean)
                return T::Boolean;
            if (IsIntegral(a) && IsIntegral(b))
                return a == T::Int64 || b == T::Int64 ? T::Int64 : T::Integer;
            Incompatible(e, a, b);
        }
        NotApplicable(e);
    }

    // --- Statements --------------------------------------------------------------------------

    void CompileStmt(const TScriptStmt& s)
    {
        switch (s.Kind) {
        case TScriptStmtKind::Empty:
            return;
        case TScriptStmtKind::Compound:
            for (const auto& child : s.Body)
                CompileStmt(*child);
            return;
        case TScriptStmtKind::Assign:
            MarkLine(s.Row);
            CompileAssign(s);
            return;
        case TScriptStmtKind::Call: {
            MarkLine(s.Row);
            const TScriptExpr& call = *s.Target;
            CompileCall(call, true);
            Emit(Op::Pop, -1);
            return;
        }
        case TScriptStmtKind::If: {
            MarkLine(s.Row);
            CompileCondition(*s.Expr);
            const int toElse = EmitJump(Op::JumpIfFalse, -1);
            CompileStmt(*s.Then);
            if (s.Else) {
                const int toEnd = EmitJump(Op::Jump, 0);
                Patch(toElse, Here());
                CompileStmt(*s.Else);
                Patch(toEnd, Here());
            } else {
                Patch(toElse, Here());
            }
            return;
        }
        case TScriptStmtKind::While: {
            const int top = Here();
            MarkLine(s.Row);
            CompileCondition(*s.Expr);
            const int toEnd = EmitJump(Op::JumpIfFalse, -1);
            Loops.emplace_back();
            CompileStmt(*s.Then);
            Emit(Op::Jump, top, 0);
            CloseLoop(Here(), top);
            Patch(toEnd, Here());
            return;
        }
        case TScriptStmtKind::Repeat: {
            const int top = Here();
            Loops.emplace_back();
            for (const auto& child : s.Body)
                CompileStmt(*child);
            const int test = Here();
            MarkLine(s.Expr->Row);
            CompileCondition(*s.Expr);
            Emit(Op::JumpIfFalse, top, -1);
            CloseLoop(Here(), test);
            return;
        }
        case TScriptStmtKind::For:
            MarkLine(s.Row);
            CompileFor(s);
            return;
        case TScriptStmtKind::Case:
            MarkLine(s.Row);
            CompileCase(s);
            return;
        case TScriptStmtKind::Exit:
            MarkLine(s.Row);
            if (s.Expr) {
                if (!Routine->IsFunction)
                    Fail(*s.Expr, QStringLiteral("A procedure cannot return a value"));
                const T t = CompileExpr(*s.Expr);
                CheckAssignable(Routine->ResultType, t, *s.Expr);
                Emit(Op::StoreLocal, ResultSlot(), qint32(Routine->ResultType), -1);
            }
            Emit(Op::Return, 0);
            return;
        case TScriptStmtKind::Break:
        case TScriptStmtKind::Continue: {
            if (Loops.empty())
                Fail(s.Row, s.Col, QStringLiteral("BREAK or CONTINUE outside of loop"));
            MarkLine(s.Row);
            const int patch = EmitJump(Op::Jump, 0);
            if (s.Kind == TScriptStmtKind::Break)
                Loops.back().BreakPatches.push_back(patch);
            else
                Loops.back().ContinuePatches.push_back(patch);
            return;
        }
        }
    }

    void CloseLoop(int breakTarget, int continueTarget)
    {
        for (int p : Loops.back().BreakPatches)
            Patch(p, breakTarget);
        for (int p : Loops.back().ContinuePatches)
            Patch(p, continueTarget);
        Loops.pop_back();
    }

    void CompileCondition(const TScriptExpr& e)
    {
        const T t = CompileExpr(e);
        if (t == T::Variant)
            Emit(Op::Convert, qint32(T::Boolean), 0);
        else if (t != T::Boolean)
            Fail(e, QStringLiteral("Incompatible types: 'Boolean' and '%1'").arg(Scriptparser::TypeName(t)));
    }

    void CompileAssign(const TScriptStmt& s)
    {
        const TScriptExpr& target = *s.Target;
        if (target.Kind == TScriptExprKind::Index) {
            const TScriptExpr& base = *target.Args[0];
            if (base.Kind != TScriptExprKind::Name)
                Fail(target, QStringLiteral("Left side cannot be assigned to"));
            const QString key = base.Name.toLower();
            Op op;
            int operand;
            T type;
            const auto l = Locals.constFind(key);
            if (l != Locals.constEnd() && !l->IsConst) {
                op = l->ByRef ? Op::StoreIndexRef : Op::StoreIndexLocal;
                operand = l->Slot;
                type = l->Type;
            } else if (l == Locals.constEnd() && IsResultName(key)) {
                op = Op::StoreIndexLocal;
                operand = ResultSlot();
                type = Routine->ResultType;
            } else {
                const auto g = Globals.constFind(key);
                if (l != Locals.constEnd() || g == Globals.constEnd() || g->Kind != SymKind::Global)
                    Fail(target, QStringLiteral("Left side cannot be assigned to"));
                op = Op::StoreIndexGlobal;
                operand = g->Index;
                type = g->Type;
            }
            if (type != T::String && type != T::Array && type != T::Variant)
                Fail(target, QStringLiteral("Array type required"));
            const T index = CompileExpr(*target.Args[1]);
            if (!IsIntegral(index) && index != T::Variant)
                Fail(*target.Args[1], QStringLiteral("Incompatible types: 'Integer' and '%1'").arg(Scriptparser::TypeName(index)));
            const T value = CompileExpr(*s.Expr);
            CheckAssignable(type == T::String ? T::Char : T::Variant, value, *s.Expr);
            Emit(op, operand, -2);
            return;
        }
        const QString key = target.Name.toLower();
        const auto l = Locals.constFind(key);
        if (l != Locals.constEnd()) {
            if (l->IsConst)
                Fail(target, QStringLiteral("Left side cannot be assigned to"));
            const T t = CompileExpr(*s.Expr);
            CheckAssignable(l->Type, t, *s.Expr);
            Emit(l->ByRef ? Op::StoreRef : Op::StoreLocal, l->Slot, qint32(l->Type), -1);
            return;
        }
        if (IsResultName(key) || (Routine->IsFunction && key == Routine->Name.toLower())) {
            const T t = CompileExpr(*s.Expr);
            CheckAssignable(Routine->ResultType, t, *s.Expr);
            Emit(Op::StoreLocal, ResultSlot(), qint32(Routine->ResultType), -1);
            return;
        }
        const auto g = Globals.constFind(key);
        if (g == Globals.constEnd()) {
            if (Scriptcompiler::BuiltinDecl(target.Name) || Scriptbuiltins::FindConstant(target.Name))
                Fail(target, QStringLiteral("Left side cannot be assigned to"));
            Fail(target, QStringLiteral("Undeclared identifier: '%1'").arg(target.Name));
        }
        if (g->Kind != SymKind::Global)
            Fail(target, QStringLiteral("Left side cannot be assigned to"));
        const T t = CompileExpr(*s.Expr);
        CheckAssignable(g->Type, t, *s.Expr);
        Emit(Op::StoreGlobal, g->Index, qint32(g->Type), -1);
    }

    void CompileFor(const TScriptStmt& s)
    {
        const TScriptExpr& var = *s.Target;
        const auto l = Locals.constFind(var.Name.toLower());
        if (l == Locals.constEnd() || l->IsConst || l->ByRef)
            Fail(var, QStringLiteral("For loop control variable must be simple local variable"));
        if (!IsIntegral(l->Type))
            Fail(var, QStringLiteral("For loop control variable must have ordinal type"));
        const int slot = l->Slot;
        const T type = l->Type;
        T t = CompileExpr(*s.Expr);
        CheckAssignable(type, t, *s.Expr);
        Emit(Op::StoreLocal, slot, qint32(type), -1);
        const int limit = NewTemp(type);
        t = CompileExpr(*s.Limit);
        CheckAssignable(type, t, *s.Limit);
        Emit(Op::StoreLocal, limit, qint32(type), -1);
        Code().insert(Code().end(), {qint32(Op::ForTestLocal), slot, limit, s.Downto ? 1 : 0, -1});
        const int toEnd = Here() - 1;
        const int body = Here();
        Loops.emplace_back();
        CompileStmt(*s.Then);
        const int step = Here();
        Code().insert(Code().end(), {qint32(Op::ForStepLocal), slot, limit, s.Downto ? 1 : 0, body});
        CloseLoop(Here(), step);
        Patch(toEnd, Here());
    }

    void CompileCase(const TScriptStmt& s)
    {
        const T selType = CompileExpr(*s.Expr);
        if (selType == T::Void || selType == T::Array || selType == T::Double || selType == T::Currency)
            Fail(*s.Expr, QStringLiteral("Ordinal type required"));
        const int sel = NewTemp(T::Variant);
        Emit(Op::StoreLocal, sel, qint32(T::Variant), -1);
        std::vector<int> toEnd;
        for (const TScriptCaseBranch& branch : s.Branches) {
            std::vector<int> toBody;
            for (const TScriptCaseLabel& label : branch.Labels) {
                auto labelValue = [&](const TScriptExpr& e) {
                    auto v = ConstValue(e);
                    if (!v)
                        Fail(e, QStringLiteral("Constant expression expected"));
                    const T lt = TypeOfValue(*v);
                    if (selType != T::Variant && !(IsIntegral(selType) && IsIntegral(lt))
                        && !(IsText(selType) && IsText(lt)) && selType != lt)
                        Fail(e, QStringLiteral("Incompatible types: '%1' and '%2'")
                                    .arg(Scriptparser::TypeName(selType), Scriptparser::TypeName(lt)));
                    return *v;
                };
                const TScriptValue low = labelValue(*label.Low);
                if (!label.High) {
                    Emit(Op::PushLocal, sel, 1);
                    PushValue(low);
                    Emit(Op::Binary, qint32(TScriptOp::Equal), -1);
                    toBody.push_back(EmitJump(Op::JumpIfTrue, -1));
                } else {
                    const TScriptValue high = labelValue(*label.High);
                    Emit(Op::PushLocal, sel, 1);
                    PushValue(low);
                    Emit(Op::Binary, qint32(TScriptOp::GreaterEqual), -1);
                    const int skip = EmitJump(Op::JumpIfFalse, -1);
                    Emit(Op::PushLocal, sel, 1);
                    PushValue(high);
                    Emit(Op::Binary, qint32(TScriptOp::LessEqual), -1);
                    toBody.push_back(EmitJump(Op::JumpIfTrue, -1));
                    Patch(skip, Here());
                }
            }
            const int toNext = EmitJump(Op::Jump, 0);
            for (int p : toBody)
                Patch(p, Here());
            CompileStmt(*branch.Body);
            toEnd.push_back(EmitJump(Op::Jump, 0));
            Patch(toNext, Here());
        }
        if (s.Else)
            CompileStmt(*s.Else);
        for (int p : toEnd)
            Patch(p, Here());
    }

    // --- Declarations ------------------------------------------------------------------------

    void DeclareGlobalName(const QString& name, int row, int col)
    {
        if (Globals.contains(name.toLower()))
            Fail(row, col, QStringLiteral("Identifier redeclared: '%1'").arg(name));
    }

    void CompileDecl(TScriptDecl& decl)
    {
        switch (decl.Kind) {
        case TScriptDeclKind::Uses:
            for (qsizetype i = 0; i < decl.Units.size(); ++i) {
                if (!AskUnit(decl.Units[i]))
                    Fail(decl.UnitRows[i], decl.UnitCols[i], QStringLiteral("Unknown unit '%1'").arg(decl.Units[i]));
            }
            return;
        case TScriptDeclKind::Vars:
            for (const TScriptVarDecl& v : decl.Vars) {
                DeclareGlobalName(v.Name, v.Row, v.Col);
                Symbol sym{SymKind::Global, int(Program->GlobalTypes.size()), v.Type, {}};
                Program->GlobalTypes.append(v.Type);
                Program->GlobalNames.append(v.Name);
                Globals.insert(v.Name.toLower(), sym);
            }
            return;
        case TScriptDeclKind::Consts:
            for (const TScriptConstDecl& c : decl.Consts) {
                DeclareGlobalName(c.Name, c.Row, c.Col);
                auto v = ConstValue(*c.Value);
                if (!v)
                    Fail(*c.Value, QStringLiteral("Constant expression expected"));
                T type = TypeOfValue(*v);
                if (type == T::Char && c.Value->Kind == TScriptExprKind::Literal && c.Value->LiteralType != T::Char)
                    type = T::String;
                Globals.insert(c.Name.toLower(), Symbol{SymKind::Const, -1, type, *v});
            }
            return;
        case TScriptDeclKind::Routine:
            CompileRoutine(decl);
            return;
        }
    }

    void CompileRoutine(TScriptDecl& decl)
    {
        const QString key = decl.Proc.Name.toLower();
        int index;
        auto g = Globals.find(key);
        if (g != Globals.end()) {
            TScriptRoutineInfo* existing = g->Kind == SymKind::Routine ? &Program->Routines[g->Index] : nullptr;
            if (!existing || existing->Entry >= 0 || decl.Forward)
                Fail(decl.Proc.Row, decl.Proc.Col, QStringLiteral("Identifier redeclared: '%1'").arg(decl.Proc.Name));
            // The body of a Forward routine may repeat the header or leave out
            // the parameters; a repeated header must match.
            if ((!decl.Proc.Params.isEmpty() || decl.Proc.ResultType != existing->Decl.ResultType)
                && !decl.Proc.SameSignature(existing->Decl))
                Fail(decl.Proc.Row, decl.Proc.Col,
                     QStringLiteral("Declaration of '%1' differs from previous declaration").arg(decl.Proc.Name));
            index = g->Index;
        } else {
            for (qsizetype i = 0; i < decl.Proc.Params.size(); ++i) {
                for (qsizetype j = 0; j < i; ++j) {
                    if (decl.Proc.Params[i].Name.compare(decl.Proc.Params[j].Name, Qt::CaseInsensitive) == 0)
                        Fail(decl.Proc.Row, decl.Proc.Col,
                             QStringLiteral("Identifier redeclared: '%1'").arg(decl.Proc.Params[i].Name));
                }
            }
            TScriptRoutineInfo info;
            info.Decl = decl.Proc;
            Program->Routines.append(info);
            index = int(Program->Routines.size() - 1);
            Globals.insert(key, Symbol{SymKind::Routine, index, decl.Proc.ResultType, {}});
        }
        if (decl.Forward)
            return;

        TScriptRoutineInfo& info = Program->Routines[index];
        Routine = &info.Decl;
        RoutineIndex = index;
        Locals.clear();
        SlotTypes.clear();
        Depth = 0;
        MaxDepth = 0;
        Loops.clear();
        LastLineRow = -1;
        for (const TScriptParam& p : info.Decl.Params) {
            Locals.insert(p.Name.toLower(), Local{int(SlotTypes.size()), p.Type, p.ByRef(), false, {}});
            SlotTypes.append(p.Type);
        }
        SlotTypes.append(info.Decl.IsFunction ? info.Decl.ResultType : T::Void);
        for (const TScriptConstDecl& c : decl.Consts) {
            if (Locals.contains(c.Name.toLower()) || IsResultName(c.Name.toLower()))
                Fail(c.Row, c.Col, QStringLiteral("Identifier redeclared: '%1'").arg(c.Name));
            auto v = ConstValue(*c.Value);
            if (!v)
                Fail(*c.Value, QStringLiteral("Constant expression expected"));
            T type = TypeOfValue(*v);
            if (type == T::Char && c.Value->Kind == TScriptExprKind::Literal && c.Value->LiteralType != T::Char)
                type = T::String;
            Locals.insert(c.Name.toLower(), Local{-1, type, false, true, *v});
        }
        for (const TScriptVarDecl& v : decl.Vars) {
            if (Locals.contains(v.Name.toLower()) || IsResultName(v.Name.toLower()))
                Fail(v.Row, v.Col, QStringLiteral("Identifier redeclared: '%1'").arg(v.Name));
            Locals.insert(v.Name.toLower(), Local{NewTemp(v.Type), v.Type, false, false, {}});
        }
        info.Entry = Here();
        CompileStmt(*decl.Body);
        MarkLine(decl.EndRow);
        Emit(Op::Return, 0);
        // The info may have moved when routines were appended; fetch again.
        TScriptRoutineInfo& done = Program->Routines[index];
        done.CodeEnd = Here();
        done.SlotCount = qint32(SlotTypes.size());
        done.SlotTypes = SlotTypes;
        done.StackSize = MaxDepth;
        Routine = nullptr;
        RoutineIndex = -1;
    }

    bool AskUnit(const QString& name)
    {
        if (!Q->OnUses)
            return name.compare(QLatin1String("SYSTEM"), Qt::CaseInsensitive) == 0;
        return Q->OnUses(*Q, name);
    }

    bool Run(const QString& source)
    {
        Messages.clear();
        Result.reset();
        Program = std::make_shared<TScriptProgram>();
        Globals.clear();
        HostDecls.clear();
        ConstIndex.clear();
        Globals.insert(QStringLiteral("true"), Symbol{SymKind::Const, -1, T::Boolean, TScriptValue(true)});
        Globals.insert(QStringLiteral("false"), Symbol{SymKind::Const, -1, T::Boolean, TScriptValue(false)});
        Globals.insert(QStringLiteral("null"), Symbol{SymKind::Const, -1, T::Variant, TScriptValue::Null()});
        Globals.insert(QStringLiteral("unassigned"), Symbol{SymKind::Const, -1, T::Variant, TScriptValue()});
        try {
            try {
                if (!AskUnit(QStringLiteral("SYSTEM")))
                    Fail(1, 1, QStringLiteral("Unknown unit 'SYSTEM'"));
                if (HasError())
                    return false;
                std::function<bool(int)> onLine;
                if (Q->OnLine)
                    onLine = [this](int row) { return Q->OnLine(*Q, row); };
                TScriptParser parser(source, onLine);
                TScriptDecl decl;
                while (parser.Next(decl)) {
                    CompileDecl(decl);
                    if (HasError())
                        return false;
                }
                for (const TScriptRoutineInfo& r : Program->Routines) {
                    if (r.Entry < 0)
                        Fail(r.Decl.Row, r.Decl.Col, QStringLiteral("Unsatisfied forward or external declaration: '%1'").arg(r.Decl.Name));
                }
            } catch (const TScriptParseError& e) {
                Fail(e.Row, e.Col, e.Text);
            }
        } catch (const CompileFailure& f) {
            Messages.append(TScriptMessage{f.Row, f.Col, f.Text, true});
            Program.reset();
            return false;
        }
        Result = std::move(Program);
        return true;
    }

    bool HasError() const
    {
        return std::any_of(Messages.cbegin(), Messages.cend(), [](const TScriptMessage& m) { return m.IsError; });
    }
};

TScriptCompiler::TScriptCompiler() : d(std::make_unique<Private>())
{
    d->Q = this;
}

TScriptCompiler::~TScriptCompiler() = default;

bool TScriptCompiler::AddFunction(const QString& declaration)
{
    TScriptProcDecl decl;
    QString error;
    if (!TScriptParser::ParseDeclaration(declaration, decl, error)) {
        d->Messages.append(TScriptMessage{0, 0, QStringLiteral("Invalid host declaration '%1': %2").arg(declaration, error), true});
        return false;
    }
    const QString key = decl.Name.toLower();
    if (d->Globals.contains(key)) {
        d->Messages.append(TScriptMessage{0, 0, QStringLiteral("Identifier redeclared: '%1'").arg(decl.Name), true});
        return false;
    }
    d->HostDecls.insert(key, decl);
    d->Globals.insert(key, Private::Symbol{Private::SymKind::Host, -1, decl.ResultType, {}});
    return true;
}

void TScriptCompiler::AddConstant(const QString& name, const TScriptValue& value)
{
    d->Globals.insert(name.toLower(), Private::Symbol{Private::SymKind::Const, -1, Private::TypeOfValue(value), value});
}

bool TScriptCompiler::Compile(const QString& source)
{
    return d->Run(source);
}

void TScriptCompiler::CompileOrThrow(const QString& source)
{
    if (!Compile(source))
        throw EScriptCompileError(d->Messages);
}

const QList<TScriptMessage>& TScriptCompiler::Messages() const noexcept
{
    return d->Messages;
}

QString TScriptCompiler::LastErrorText() const
{
    for (auto it = d->Messages.crbegin(); it != d->Messages.crend(); ++it) {
        if (it->IsError)
            return it->Text;
    }
    return {};
}

std::shared_ptr<const TScriptProgram> TScriptCompiler::Program() const
{
    return d->Result;
}

QByteArray TScriptCompiler::GetOutput() const
{
    return d->Result ? d->Result->Save() : QByteArray();
}

// --- The program: look-ups, byte form, verification -----------------------------------------

int TScriptProgram::RoutineAt(qint32 pc) const
{
    for (qsizetype i = 0; i < Routines.size(); ++i) {
        if (pc >= Routines[i].Entry && pc < Routines[i].CodeEnd)
            return int(i);
    }
    return -1;
}

int TScriptProgram::RowAt(qint32 pc) const
{
    const auto it = std::upper_bound(LinePcs.begin(), LinePcs.end(), pc);
    if (it == LinePcs.begin())
        return 0;
    return LineRows[size_t(it - LinePcs.begin() - 1)];
}

namespace {

// "QSCRIPT" and a format number; anything else is not ours.
constexpr char Magic[8] = {'Q', 'S', 'C', 'R', 'I', 'P', 'T', '\x1A'};
constexpr quint32 FormatVersion = 1;
constexpr int HeaderSize = 8 + 4 + 4 + 4;
constexpr int MaxValueNesting = 32;

void WriteValue(QDataStream& s, const TScriptValue& v)
{
    s << quint8(v.Kind());
    switch (v.Kind()) {
    case TScriptKind::Unassigned:
    case TScriptKind::Null: break;
    case TScriptKind::Boolean: s << v.RawBoolean(); break;
    case TScriptKind::Integer: s << qint32(v.RawInteger()); break;
    case TScriptKind::Int64: s << v.RawInt64(); break;
    case TScriptKind::Currency: s << v.RawCurrency().Raw(); break;
    case TScriptKind::Double:
    case TScriptKind::DateTime: s << v.RawDouble(); break;
    case TScriptKind::String: s << v.RawString(); break;
    case TScriptKind::Array: {
        const int n = v.ArrayLength();
        s << qint32(n);
        for (int i = 0; i < n; ++i)
            WriteValue(s, v.ArrayItem(i));
        break;
    }
    }
}

bool ReadValue(QDataStream& s, TScriptValue& v, int nesting)
{
    quint8 kind = 0;
    s >> kind;
    switch (TScriptKind(kind)) {
    case TScriptKind::Unassigned: v = TScriptValue(); return true;
    case TScriptKind::Null: v = TScriptValue::Null(); return true;
    case TScriptKind::Boolean: { bool b = false; s >> b; v = TScriptValue(b); return true; }
    case TScriptKind::Integer: { qint32 i = 0; s >> i; v = TScriptValue(int(i)); return true; }
    case TScriptKind::Int64: { qint64 i = 0; s >> i; v = TScriptValue(i); return true; }
    case TScriptKind::Currency: { qint64 i = 0; s >> i; v = TScriptValue(Currency::FromRaw(i)); return true; }
    case TScriptKind::Double: { double d = 0; s >> d; v = TScriptValue(d); return true; }
    case TScriptKind::DateTime: { double d = 0; s >> d; v = TScriptValue::FromDateTime(d); return true; }
    case TScriptKind::String: { QString t; s >> t; v = TScriptValue(std::move(t)); return true; }
    case TScriptKind::Array: {
        qint32 n = 0;
        s >> n;
        if (n < 0 || nesting > MaxValueNesting || n > s.device()->bytesAvailable())
            return false;
        TScriptArray items;
        items.reserve(n);
        for (qint32 i = 0; i < n; ++i) {
            TScriptValue item;
            if (!ReadValue(s, item, nesting + 1))
                return false;
            items.append(std::move(item));
        }
        v = TScriptValue(std::move(items));
        return true;
    }
    }
    return false;
}

void WriteDecl(QDataStream& s, const TScriptProcDecl& d)
{
    s << d.Name << d.IsFunction << quint8(d.ResultType) << qint32(d.Row) << qint32(d.Col) << qint32(d.Params.size());
    for (const TScriptParam& p : d.Params)
        s << p.Name << quint8(p.Type) << quint8(p.Mode);
}

bool ValidType(quint8 t)
{
    return t <= quint8(T::Array);
}

bool ReadDecl(QDataStream& s, TScriptProcDecl& d)
{
    quint8 result = 0;
    qint32 row = 0, col = 0, count = 0;
    s >> d.Name >> d.IsFunction >> result >> row >> col >> count;
    if (!ValidType(result) || count < 0 || count > 255)
        return false;
    d.ResultType = T(result);
    d.Row = row;
    d.Col = col;
    for (qint32 i = 0; i < count; ++i) {
        TScriptParam p;
        quint8 type = 0, mode = 0;
        s >> p.Name >> type >> mode;
        if (!ValidType(type) || mode > quint8(TScriptParamMode::Out))
            return false;
        p.Type = T(type);
        p.Mode = TScriptParamMode(mode);
        d.Params.append(p);
    }
    return s.status() == QDataStream::Ok;
}

template<typename Int>
bool ReadCount(QDataStream& s, Int& n, qint64 minBytesEach)
{
    qint32 count = 0;
    s >> count;
    if (count < 0 || qint64(count) * minBytesEach > s.device()->bytesAvailable())
        return false;
    n = Int(count);
    return true;
}

} // namespace

QByteArray TScriptProgram::Save() const
{
    QByteArray payload;
    {
        QDataStream s(&payload, QIODevice::WriteOnly);
        s.setVersion(QDataStream::Qt_6_0);
        s.setByteOrder(QDataStream::LittleEndian);
        s << qint32(Routines.size());
        for (const TScriptRoutineInfo& r : Routines) {
            WriteDecl(s, r.Decl);
            s << r.Entry << r.CodeEnd << r.SlotCount << r.StackSize;
            for (T t : r.SlotTypes)
                s << quint8(t);
        }
        s << qint32(Imports.size());
        for (const TScriptImport& i : Imports) {
            WriteDecl(s, i.Decl);
            s << i.Builtin;
        }
        s << qint32(Constants.size());
        for (const TScriptValue& v : Constants)
            WriteValue(s, v);
        s << qint32(GlobalTypes.size());
        for (qsizetype i = 0; i < GlobalTypes.size(); ++i)
            s << quint8(GlobalTypes[i]) << GlobalNames.value(i);
        s << qint32(Code.size());
        for (qint32 w : Code)
            s << w;
        s << qint32(LinePcs.size());
        for (size_t i = 0; i < LinePcs.size(); ++i)
            s << LinePcs[i] << LineRows[i];
    }
    QByteArray out;
    out.reserve(HeaderSize + payload.size());
    out.append(Magic, 8);
    QDataStream h(&out, QIODevice::Append);
    h.setByteOrder(QDataStream::LittleEndian);
    const quint32 crc = quint32(crc32(0L, reinterpret_cast<const Bytef*>(payload.constData()), uInt(payload.size())));
    h << FormatVersion << quint32(payload.size()) << crc;
    out.append(payload);
    return out;
}

bool TScriptProgram::Load(const QByteArray& data, TScriptProgram& program, QString& error)
{
    if (data.size() < HeaderSize || std::memcmp(data.constData(), Magic, 8) != 0) {
        error = QStringLiteral("Not compiled code of this script engine; recompile the script");
        return false;
    }
    QDataStream h(data.mid(8, 12));
    h.setByteOrder(QDataStream::LittleEndian);
    quint32 version = 0, size = 0, crc = 0;
    h >> version >> size >> crc;
    if (version != FormatVersion) {
        error = QStringLiteral("Compiled code of another engine version (%1); recompile the script").arg(version);
        return false;
    }
    const QByteArray payload = data.mid(HeaderSize);
    if (quint32(payload.size()) != size
        || quint32(crc32(0L, reinterpret_cast<const Bytef*>(payload.constData()), uInt(payload.size()))) != crc) {
        error = QStringLiteral("Compiled code is damaged; recompile the script");
        return false;
    }
    TScriptProgram p;
    QDataStream s(payload);
    s.setVersion(QDataStream::Qt_6_0);
    s.setByteOrder(QDataStream::LittleEndian);
    auto bad = [&]() {
        error = QStringLiteral("Compiled code is damaged; recompile the script");
        return false;
    };
    qint32 n = 0;
    if (!ReadCount(s, n, 8))
        return bad();
    for (qint32 i = 0; i < n; ++i) {
        TScriptRoutineInfo r;
        if (!ReadDecl(s, r.Decl))
            return bad();
        s >> r.Entry >> r.CodeEnd >> r.SlotCount >> r.StackSize;
        if (r.SlotCount < 0 || quint32(r.SlotCount) > MaxRoutineSlots || r.SlotCount > s.device()->bytesAvailable())
            return bad();
        for (qint32 j = 0; j < r.SlotCount; ++j) {
            quint8 t = 0;
            s >> t;
            if (!ValidType(t))
                return bad();
            r.SlotTypes.append(T(t));
        }
        p.Routines.append(std::move(r));
    }
    if (!ReadCount(s, n, 8))
        return bad();
    for (qint32 i = 0; i < n; ++i) {
        TScriptImport imp;
        if (!ReadDecl(s, imp.Decl))
            return bad();
        s >> imp.Builtin;
        p.Imports.append(std::move(imp));
    }
    if (!ReadCount(s, n, 1))
        return bad();
    for (qint32 i = 0; i < n; ++i) {
        TScriptValue v;
        if (!ReadValue(s, v, 0))
            return bad();
        p.Constants.append(std::move(v));
    }
    if (!ReadCount(s, n, 5))
        return bad();
    for (qint32 i = 0; i < n; ++i) {
        quint8 t = 0;
        QString name;
        s >> t >> name;
        if (!ValidType(t))
            return bad();
        p.GlobalTypes.append(T(t));
        p.GlobalNames.append(name);
    }
    if (!ReadCount(s, n, 4))
        return bad();
    p.Code.resize(size_t(n));
    for (qint32 i = 0; i < n; ++i)
        s >> p.Code[size_t(i)];
    if (!ReadCount(s, n, 8))
        return bad();
    p.LinePcs.resize(size_t(n));
    p.LineRows.resize(size_t(n));
    for (qint32 i = 0; i < n; ++i)
        s >> p.LinePcs[size_t(i)] >> p.LineRows[size_t(i)];
    if (s.status() != QDataStream::Ok || !s.atEnd())
        return bad();
    if (!std::is_sorted(p.LinePcs.begin(), p.LinePcs.end()))
        return bad();
    QString why;
    if (!p.Verify(why)) {
        error = QStringLiteral("Compiled code is damaged (%1); recompile the script").arg(why);
        return false;
    }
    program = std::move(p);
    return true;
}

bool TScriptProgram::Verify(QString& error) const
{
    const qint32 codeSize = qint32(Code.size());
    const qint32 constCount = qint32(Constants.size());
    const qint32 globalCount = qint32(GlobalTypes.size());
    for (qsizetype ri = 0; ri < Routines.size(); ++ri) {
        const TScriptRoutineInfo& r = Routines[ri];
        const qint32 params = qint32(r.Decl.Params.size());
        if (r.Entry < 0 || r.CodeEnd <= r.Entry || r.CodeEnd > codeSize || r.SlotCount != r.SlotTypes.size()
            || r.SlotCount < params + 1 || r.StackSize < 0 || r.StackSize > 65536) {
            error = QStringLiteral("routine %1").arg(r.Decl.Name);
            return false;
        }
        for (qint32 i = 0; i < params; ++i) {
            if (r.SlotTypes[i] != r.Decl.Params[i].Type) {
                error = QStringLiteral("routine %1").arg(r.Decl.Name);
                return false;
            }
        }
        // Pass 1: instruction boundaries and operands.
        std::vector<int> depthAt(size_t(r.CodeEnd - r.Entry), -1);
        std::vector<char> start(size_t(r.CodeEnd - r.Entry), 0);
        for (qint32 pc = r.Entry; pc < r.CodeEnd;) {
            const qint32 raw = Code[size_t(pc)];
            if (raw < 0 || raw >= qint32(Op::OpcodeCount)) {
                error = QStringLiteral("opcode at %1").arg(pc);
                return false;
            }
            start[size_t(pc - r.Entry)] = 1;
            pc += 1 + OperandCount(Op(raw));
            if (pc > r.CodeEnd) {
                error = QStringLiteral("truncated instruction");
                return false;
            }
        }
        auto slotOk = [&](qint32 s) { return s >= 0 && s < r.SlotCount; };
        auto refOk = [&](qint32 s) { return s >= 0 && s < params && r.Decl.Params[s].ByRef(); };
        auto typeOk = [&](qint32 t) { return t >= 0 && t <= qint32(T::Array) && t != qint32(T::Void); };
        auto targetOk = [&](qint32 t) { return t >= r.Entry && t < r.CodeEnd && start[size_t(t - r.Entry)]; };
        // Pass 2: operand stack depth along every path.
        std::vector<qint32> work{r.Entry};
        depthAt[0] = 0;
        auto flow = [&](qint32 to, int depth) {
            if (!targetOk(to))
                return false;
            int& known = depthAt[size_t(to - r.Entry)];
            if (known < 0) {
                known = depth;
                work.push_back(to);
                return true;
            }
            return known == depth;
        };
        while (!work.empty()) {
            const qint32 pc = work.back();
            work.pop_back();
            int depth = depthAt[size_t(pc - r.Entry)];
            const Op op = Op(Code[size_t(pc)]);
            const qint32 a = OperandCount(op) > 0 ? Code[size_t(pc + 1)] : 0;
            const qint32 b = OperandCount(op) > 1 ? Code[size_t(pc + 2)] : 0;
            const qint32 next = pc + 1 + OperandCount(op);
            bool ok = true;
            bool falls = true;
            int pops = 0, pushes = 0;
            switch (op) {
            case Op::Nop: break;
            case Op::PushConst: ok = a >= 0 && a < constCount; pushes = 1; break;
            case Op::PushInt: pushes = 1; break;
            case Op::PushLocal:
            case Op::PushLocalAddr: ok = slotOk(a); pushes = 1; break;
            case Op::PushGlobal:
            case Op::PushGlobalAddr: ok = a >= 0 && a < globalCount; pushes = 1; break;
            case Op::PushRef:
            case Op::PushRefAddr: ok = refOk(a); pushes = 1; break;
            case Op::StoreLocal: ok = slotOk(a) && typeOk(b); pops = 1; break;
            case Op::StoreGlobal: ok = a >= 0 && a < globalCount && typeOk(b); pops = 1; break;
            case Op::StoreRef: ok = refOk(a) && typeOk(b); pops = 1; break;
            case Op::Pop: pops = 1; break;
            case Op::Binary: ok = a >= 0 && a <= qint32(TScriptOp::GreaterEqual); pops = 2; pushes = 1; break;
            case Op::Negate:
            case Op::Not: pops = 1; pushes = 1; break;
            case Op::Convert: ok = typeOk(a); pops = 1; pushes = 1; break;
            case Op::Jump: ok = flow(a, depth); falls = false; break;
            case Op::JumpIfFalse:
            case Op::JumpIfTrue: ok = depth >= 1 && flow(a, depth - 1); pops = 1; break;
            case Op::AndThen:
            case Op::OrElse: ok = depth >= 1 && flow(a, depth); pops = 1; break;
            case Op::Call:
                ok = a >= 0 && a < Routines.size() && b == Routines[a].Decl.Params.size();
                pops = b;
                pushes = 1;
                break;
            case Op::CallHost:
                ok = a >= 0 && a < Imports.size() && !Imports[a].Builtin && b == Imports[a].Decl.Params.size();
                pops = b;
                pushes = 1;
                break;
            case Op::CallBuiltin:
                ok = a >= 0 && a < Imports.size() && Imports[a].Builtin && b >= 0 && b <= 255;
                pops = b;
                pushes = 1;
                break;
            case Op::Return: falls = false; break;
            case Op::MakeArray: ok = a >= 0; pops = a; pushes = 1; break;
            case Op::Index: pops = 2; pushes = 1; break;
            case Op::StoreIndexLocal: ok = slotOk(a); pops = 2; break;
            case Op::StoreIndexGlobal: ok = a >= 0 && a < globalCount; pops = 2; break;
            case Op::StoreIndexRef: ok = refOk(a); pops = 2; break;
            case Op::ForTestLocal:
            case Op::ForStepLocal:
                ok = slotOk(a) && slotOk(b) && flow(Code[size_t(pc + 4)], depth);
                break;
            case Op::OpcodeCount: ok = false; break;
            }
            if (ok && depth < pops)
                ok = false;
            depth += pushes - pops;
            if (ok && depth > r.StackSize)
                ok = false;
            if (ok && falls)
                ok = next < r.CodeEnd && flow(next, depth);
            if (!ok) {
                error = QStringLiteral("instruction at %1 in %2").arg(pc).arg(r.Decl.Name);
                return false;
            }
        }
    }
    return true;
}
