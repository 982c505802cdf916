/*
 * Turns script source into bytecode in one pass, and saves, reloads and checks the finished
 * program. Run asks for units, then takes declarations from the parser one by one, so a name must
 * be declared before its use. Expressions and statements append words to Program->Code, track the
 * operand stack depth and patch jump targets once they are known. This state lives in Private and
 * is reset per run or per routine; Result is set when the whole source has compiled. Save adds a
 * checksum to the program, and Load accepts it back after Verify has walked the code.
 */
#include "Scriptcompiler.h"

#include "script/Scriptbuiltins.h"

#include <QDataStream>
#include <QHash>
#include <QIODevice>

#include <zlib.h>

#include <algorithm>
#include <map>
#include <optional>

using Op = TScriptOpcode;
using T = TScriptType;
using K = TScriptTokenKind;
using Scriptvalue::TScriptOp;

// --- Messages and errors ---------------------------------------------------------------

QString TScriptMessage::ToString() const
{
    // Text is inserted by the last arg call. Inserted earlier, a "%3" inside the message would be
    // taken for a marker and replaced by a later call.
    return QStringLiteral("[%1] (%2:%3): %4").arg(IsError ? QStringLiteral("Error") : QStringLiteral("Hint")).arg(Row).arg(Col).arg(Text);
}

namespace {

// Searches from the end, so the exception carries the error added last, with its position. Hints
// are passed over, and a list without an error gives the fixed text.
QString CompileErrorText(const QList<TScriptMessage>& messages)
{
    for (auto it = messages.crbegin(); it != messages.crend(); ++it) {
        if (it->IsError)
            return it->ToString();
    }
    return QStringLiteral("Compilation failed");
}

} // namespace

// The base class is built before FMessages is initialised, so CompileErrorText reads the complete
// list before it is moved away.
EScriptCompileError::EScriptCompileError(QList<TScriptMessage> messages)
    : Exception(CompileErrorText(messages)), FMessages(std::move(messages))
{
}

EScriptCompileError::~EScriptCompileError() = default;

// --- Instruction set facts shared by the compiler, the verifier and the executor ----------

namespace {

// Binary opcodes are numbered as a table of forms times operators, starting at BinaryFirst:
// dividing by BinaryOpCount gives the form, the remainder gives the operator. With 17 operators,
// offset 40 would split into form 2 and operator 6. The opcode must not lie below BinaryFirst.
TScriptBinaryForm BinaryFormOf(Op op)
{
    return TScriptBinaryForm((qint32(op) - qint32(Op::BinaryFirst)) / BinaryOpCount);
}

// The operator half of the same split. EmitStoreLocal and EmitJumpIfFalse pass it back to
// BinaryOpcode with another form, so the operation stays the same while its result goes elsewhere.
TScriptOp BinaryOpOfCode(Op op)
{
    return TScriptOp((qint32(op) - qint32(Op::BinaryFirst)) % BinaryOpCount);
}

// A range test, so the order of the enumerators matters: the stack forms first, then the store
// forms from SSV to LKV, then the jump forms from SSJ on.
bool IsStoreForm(TScriptBinaryForm form)
{
    return form >= TScriptBinaryForm::SSV && form <= TScriptBinaryForm::LKV;
}

// There is no upper bound because the jump forms are the last group; a form added behind them
// would count as a jump.
bool IsJumpForm(TScriptBinaryForm form)
{
    return form >= TScriptBinaryForm::SSJ;
}

// The form that leaves its result on the stack.
TScriptBinaryForm StackForm(TScriptBinaryForm form)
{
    // The store and jump groups repeat the stack forms in the same order, so the number of SSV is
    // also the size of a group. If SSV is 6, store form 10 and jump form 16 both reduce to 4.
    const qint32 group = qint32(TScriptBinaryForm::SSV);
    return TScriptBinaryForm(qint32(form) % group);
}

// Moves a form into the group whose first member is given, SSV or SSJ, and keeps where its
// operands come from. With groups of six, form 4 and a group starting at 12 give 16.
TScriptBinaryForm WithForm(TScriptBinaryForm form, TScriptBinaryForm group)
{
    return TScriptBinaryForm(qint32(StackForm(form)) + qint32(group));
}

// The number of words behind an opcode. LastBinaryIsLast, ThreadJumpsToReturn and Verify use it to
// find where an instruction ends, so it has to equal what the emitting code pushes; a wrong count
// would make them read operands as opcodes.
int OperandCount(Op op)
{
    if (op >= Op::BinaryFirst) {
        const TScriptBinaryForm form = BinaryFormOf(op);
        // A store form carries the target slot and its type behind the operands, a jump form
        // carries the target offset. LKV therefore has 2 + 2 = 4 words and SSJ has 0 + 1 = 1.
        const int extra = IsStoreForm(form) ? 2 : IsJumpForm(form) ? 1 : 0;
        switch (StackForm(form)) {
        case TScriptBinaryForm::SS: return extra;
        case TScriptBinaryForm::LL:
        case TScriptBinaryForm::LK: return 2 + extra;
        default: return 1 + extra;
        }
    }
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
    case Op::AppendLocal:
        return 2;
    case Op::CopyLocal:
    case Op::SetLocal:
        return 3;
    case Op::ForTestLocal:
    case Op::ForStepLocal:
        return 4;
    // Opcodes not named above take one operand, so a new opcode with another count needs its own
    // case.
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
    // Currency outranks Double, so Currency * Double is typed Currency. DateTime and the
    // non-numeric types rank 0 and lose against a number, which is why BinaryResult treats dates
    // separately.
    switch (t) {
    case T::Integer: return 1;
    case T::Int64: return 2;
    case T::Double: return 3;
    case T::Currency: return 4;
    default: return 0;
    }
}

// Tells whether a source value may be stored in a target, and the direction matters: String takes
// a Char, but Char does not take a String. A Variant on either side passes here, and the type word
// in the store instructions carries the target type on to run time. Two equal types pass too, even
// Void, so CheckAssignable turns Void away first.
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

// Limit for the parameters, result, variables and temporaries of one routine together. NewTemp
// fails beyond it while compiling, and Load refuses a larger slot count.
constexpr quint32 MaxRoutineSlots = 4096;

} // namespace

// --- Built-in declarations ----------------------------------------------------------------

namespace {

// The headers of the built-in routines, parsed from their declaration texts and keyed by
// lower-case name because look-ups ignore case. MinArgs is kept beside them: it comes from the
// table entry and tells how many leading arguments a call has to give.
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
    // A local static is built on the first look-up and not changed afterwards, so the pointers
    // that BuiltinDecl returns into it stay valid until the process ends.
    static const TBuiltinDecls decls;
    return decls;
}

} // namespace

// Returns null for an unknown name and then leaves *minArgs as it was. A caller that just wants to
// know whether the name exists can leave minArgs out.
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
    // Decides how a global name compiles: Const pushes its value, Global reads a variable, Routine
    // and Host become calls.
    enum class SymKind : quint8 { Const, Global, Routine, Host };

    // What a global name stands for. A constant keeps its value here and has no index; otherwise
    // Type is the type of the variable or the result type of the routine.
    struct Symbol
    {
        SymKind Kind;
        int Index = -1; // global, routine; host: import index or -1 before first use
        T Type = T::Variant;
        TScriptValue Value; // Const
    };

    // A name inside the routine being compiled. Parameters and variables own a slot; a local
    // constant has Slot -1 and a Value, so IsConst has to be tested before Slot is used. With
    // ByRef the slot holds an address instead of the value and needs the Ref instructions.
    struct Local
    {
        int Slot = 0;
        T Type = T::Variant;
        bool ByRef = false;
        bool IsConst = false;
        TScriptValue Value;
    };

    // Offsets of the jump operands that Break and Continue left open, since their targets are not
    // known until the loop is complete. The innermost loop is at the back of Loops, and CloseLoop
    // patches and removes it.
    struct Loop
    {
        std::vector<int> BreakPatches;
        std::vector<int> ContinuePatches;
    };

    // Thrown by Fail and caught in Run, which turns it into an error message. The first such
    // failure ends the compile; there is no attempt to go on behind it.
    struct CompileFailure
    {
        int Row;
        int Col;
        QString Text;
    };

    TScriptCompiler* Q = nullptr;
    QList<TScriptMessage> Messages;
    // The program under construction. Run moves it to Result at the very end, so a compile that
    // fails leaves Result null.
    std::shared_ptr<TScriptProgram> Program;
    std::shared_ptr<TScriptProgram> Result;

    // Names that all routines can see, keyed in lower case because identifiers ignore case.
    QHash<QString, Symbol> Globals;
    // CompileCall reads the header of a host function here for each call it compiles, so an entry
    // has to stay after the function has been imported.
    QHash<QString, TScriptProcDecl> HostDecls; // declared, not yet used
    QHash<QString, int> ConstIndex;             // dedup of simple constants

    // The routine being compiled.
    const TScriptProcDecl* Routine = nullptr;
    int RoutineIndex = -1;
    // Parameters, constants and variables share this one map, so a name can be taken once per
    // routine. It hides globals and built-ins of the same name in CompileName.
    QHash<QString, Local> Locals;
    // The type of each slot in the frame, in slot order; its size is the number of the next free
    // slot.
    QList<T> SlotTypes;
    // Operand stack depth at the end of the code emitted so far. MaxDepth is its peak and becomes
    // StackSize, the limit to which Verify holds the routine.
    int Depth = 0;
    int MaxDepth = 0;
    std::vector<Loop> Loops;
    int LastLineRow = -1;
    // Left behind by CompileAddress for CompileBuiltinCall, which compares the types itself. It
    // describes the latest address, so it has to be read before another one is compiled.
    T LastAddressType = T::Variant;
    // Temporaries of finished statements, free for the next (slot, type).
    std::vector<std::pair<int, T>> FreeTemps;
    // The control variables of the for loops being compiled (slots).
    std::vector<int> ForSlots;
    // Where the last binary operator was emitted, and the last code offset
    // a jump was aimed at: an assignment may fold its store into that
    // operator when nothing jumps in between.
    int LastBinaryAt = -1;
    // When this equals Here(), some jump arrives at the instruction to be emitted next.
    int LabelAtEnd = -1;

    [[noreturn]] static void Fail(int row, int col, const QString& text) { throw CompileFailure{row, col, text}; }
    [[noreturn]] static void Fail(const TScriptExpr& e, const QString& text) { Fail(e.Row, e.Col, text); }

    // --- Emission -------------------------------------------------------------------------

    std::vector<qint32>& Code() { return Program->Code; }
    int Here() const { return int(Program->Code.size()); }

    // Notes the depth after an instruction, which is the same point at which Verify compares it
    // with StackSize, so the two agree.
    void Adjust(int delta)
    {
        Depth += delta;
        MaxDepth = std::max(MaxDepth, Depth);
    }

    // In the three overloads delta is the net stack change, pushes minus pops. It has to match
    // what Verify works out for the opcode, or StackSize comes out different from the depth found
    // there and a saved program may be refused on loading.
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
        // The -1 is a placeholder that lies outside any routine, so an operand that was forgotten
        // fails the target check in Verify.
        Emit(op, -1, delta);
        return Here() - 1;
    }
    // Writes the target into an open jump operand. A target at the current end is remembered in
    // LabelAtEnd, because folding the next step into the last instruction would move it to where
    // the jump skips it. Backward targets need no such note: loops begin between statements, where
    // no value is waiting to be folded.
    void Patch(int at, int target)
    {
        Code()[size_t(at)] = target;
        if (target == Here())
            LabelAtEnd = target;
    }

    // Opens an entry in the table that RowAt searches. Two marks at the same offset keep the later
    // row: if row 10 is entered at offset 40 and row 12 is marked before any code is added, the
    // entry becomes row 12. The offsets in LinePcs therefore rise strictly.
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

    // Returns the index of the value in the constant list, which only grows, so indexes already
    // written into code stay right. The prefix letter of the key keeps kinds apart: the Integer 1
    // is "i1" and the text '1' is "s1", two separate entries.
    int AddConstant(const TScriptValue& v)
    {
        // Numbers and short texts recur (0, 1, 'A'); share them.
        QString key;
        switch (v.Kind()) {
        case TScriptKind::Integer: key = QStringLiteral("i") + QString::number(v.RawInteger()); break;
        case TScriptKind::Int64: key = QStringLiteral("l") + QString::number(v.RawInt64()); break;
        // Seventeen significant digits tell two different finite doubles apart; with fewer, close
        // values would share one constant.
        case TScriptKind::Double: key = QStringLiteral("d") + QString::number(v.RawDouble(), 'g', 17); break;
        case TScriptKind::Boolean: key = v.RawBoolean() ? QStringLiteral("bT") : QStringLiteral("bF"); break;
        case TScriptKind::Null: key = QStringLiteral("n"); break;
        case TScriptKind::Unassigned: key = QStringLiteral("u"); break;
        case TScriptKind::String: key = QStringLiteral("s") + v.RawString(); break;
        // Other kinds, such as Currency, DateTime and arrays, get no key and are appended anew
        // each time.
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

    // An Integer fits into the operand word and needs no entry in the constant list; other kinds
    // are fetched by index.
    void PushValue(const TScriptValue& v)
    {
        if (v.Kind() == TScriptKind::Integer)
            Emit(Op::PushInt, v.RawInteger(), 1);
        else
            Emit(Op::PushConst, AddConstant(v), 1);
    }

    // Appends a slot and returns its number. Declared variables are created here as well as
    // temporaries, so the limit covers both. The error points at the routine header because a
    // temporary has no place in the source.
    int NewTemp(T type)
    {
        SlotTypes.append(type);
        if (quint32(SlotTypes.size()) > MaxRoutineSlots)
            Fail(Routine->Row, Routine->Col, QStringLiteral("Too many variables in routine"));
        return int(SlotTypes.size() - 1);
    }

    // A temporary for the length of one statement; a statement that comes
    // after it gets the same slot again (ReleaseTemp).
    int AcquireTemp(T type)
    {
        for (auto it = FreeTemps.begin(); it != FreeTemps.end(); ++it) {
            // The type has to match exactly, since a slot has one recorded type for the whole
            // routine. Two for loops over Integer variables, one after the other, share a limit
            // slot; nested ones need two, because the outer loop gives its slot back after its
            // body.
            if (it->second == type) {
                const int slot = it->first;
                FreeTemps.erase(it);
                return slot;
            }
        }
        return NewTemp(type);
    }

    // Call this after the last instruction that uses the slot has been emitted; from then on
    // another statement may overwrite it.
    void ReleaseTemp(int slot) { FreeTemps.emplace_back(slot, SlotTypes[slot]); }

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
        // The value alone cannot tell a character from a text of length one, so such a string
        // counts as Char. LiteralType and the constant declarations turn it back into String where
        // the source was not marked as Char.
        case TScriptKind::String: return v.RawString().size() == 1 ? T::Char : T::String;
        case TScriptKind::Array: return T::Array;
        default: return T::Variant;
        }
    }

    // The value of a constant name, with the type the compiler gives it;
    // false when the name is no constant.
    bool ConstantOfName(const QString& name, TScriptValue& value, T& type) const
    {
        // Searches in the same order as CompileName: local, Result, global, built-in routine,
        // built-in constant. A name found on the way that is no constant ends the search, so a
        // local variable hides a global constant of the same name instead of being replaced by its
        // value.
        const QString key = name.toLower();
        const auto l = Locals.constFind(key);
        if (l != Locals.constEnd()) {
            if (!l->IsConst)
                return false;
            value = l->Value;
            type = TypeOfValue(l->Value) == T::Char && l->Type != T::Char ? T::String : l->Type;
            return true;
        }
        if (IsResultName(key))
            return false;
        const auto g = Globals.constFind(key);
        if (g != Globals.constEnd()) {
            if (g->Kind != SymKind::Const)
                return false;
            value = g->Value;
            type = g->Type;
            return true;
        }
        if (Scriptcompiler::BuiltinDecl(name))
            return false;
        if (const TScriptBuiltinConstant* c = Scriptbuiltins::FindConstant(name)) {
            value = c->Value;
            type = TypeOfValue(c->Value);
            return true;
        }
        return false;
    }

    // Evaluates an expression made of literals, constants and operators.
    // Operator chains are walked in a loop: a chain is as deep as it is long.
    std::optional<TScriptValue> ConstValue(const TScriptExpr& e)
    {
        // An empty result means "not constant" and is no error here. DirectOperand then takes the
        // ordinary path, while case labels and const declarations report it.
        switch (e.Kind) {
        case TScriptExprKind::Literal:
            return e.Value;
        case TScriptExprKind::Name: {
            TScriptValue v;
            T type;
            if (ConstantOfName(e.Name, v, type))
                return v;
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
            std::vector<const TScriptExpr*> chain;
            for (const TScriptExpr* at = &e; at->Kind == TScriptExprKind::Binary; at = at->Args[0].get())
                chain.push_back(at);
            // For 10 - 4 - 3 the chain holds the outer subtraction first and 10 - 4 last. Starting
            // with 10 and going through it backwards gives 10 - 4 = 6 and then 6 - 3 = 3, the
            // order in which the source reads.
            auto acc = ConstValue(*chain.back()->Args[0]);
            for (auto it = chain.rbegin(); acc && it != chain.rend(); ++it) {
                const TScriptExpr& node = **it;
                auto b = ConstValue(*node.Args[1]);
                if (!b)
                    return std::nullopt;
                try {
                    acc = Scriptvalue::BinaryOp(BinaryOpOf(node.Op), *acc, *b);
                } catch (const Exception& ex) {
                    // An exception from the operation becomes a compile error at this operator,
                    // not at the top of the chain.
                    Fail(node, ex.Message());
                }
            }
            return acc;
        }
        default:
            return std::nullopt;
        }
    }

    // Maps the token of a Binary node to its operation. A token that is not listed comes out as
    // GreaterEqual, so a new operator has to be added here.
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
        // Result is special inside functions; in a procedure it is looked up like any other
        // identifier.
        return Routine && Routine->IsFunction && key == QLatin1String("result");
    }

    // Parameters take slots 0 to n-1, so the result is slot n: with two parameters it is slot 2.
    // CompileRoutine reserves that slot for procedures too.
    int ResultSlot() const { return int(Routine->Params.size()); }

    // Binds a host function on first use.
    int HostImport(Symbol& sym, const QString& key)
    {
        // The index is kept in the symbol, so later calls share one import, and host functions
        // that were declared but not called do not enter the program.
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
        // Emits code that leaves one value on the stack and returns its static type, on which the
        // caller bases its checks. Variant means that the type is known at run time alone.
        switch (e.Kind) {
        case TScriptExprKind::Literal:
            PushValue(e.Value);
            return LiteralType(e);
        case TScriptExprKind::Name:
            return CompileName(e);
        case TScriptExprKind::Call:
            return CompileCall(e, false);
        case TScriptExprKind::Index:
        case TScriptExprKind::Binary:
            return CompileChain(e);
        case TScriptExprKind::ArrayLit: {
            for (const auto& item : e.Args) {
                const T t = CompileExpr(*item);
                if (t == T::Void)
                    Fail(*item, QStringLiteral("Expression expected"));
            }
            // Takes the items and leaves one array: three items change the depth by 1 - 3 = -2, an
            // empty literal by +1.
            Emit(Op::MakeArray, qint32(e.Args.size()), 1 - int(e.Args.size()));
            return T::Array;
        }
        case TScriptExprKind::Unary:
            return CompileUnary(e);
        }
        Fail(e, QStringLiteral("Expression expected"));
    }

    static T LiteralType(const TScriptExpr& e)
    {
        // The mark set by the parser decides: a literal marked Char is a Char, while a text of
        // length one without that mark is a String.
        return e.LiteralType == T::Char ? T::Char : TypeOfValue(e.Value) == T::Char ? T::String : TypeOfValue(e.Value);
    }

    // An operand an instruction reads in place: a plain local variable (the
    // result too) or a constant.
    struct TDirect
    {
        bool IsLocal = false;
        int Slot = -1;
        TScriptValue Value;
        T Type = T::Variant;
    };

    // Describes an operand that needs no code of its own. It emits nothing, so callers can try it
    // and go on with the ordinary path when it returns false. A by-reference parameter is refused
    // because its slot holds an address, and the value has to be fetched with PushRef.
    bool DirectOperand(const TScriptExpr& e, TDirect& d)
    {
        switch (e.Kind) {
        case TScriptExprKind::Literal:
            d.IsLocal = false;
            d.Value = e.Value;
            d.Type = LiteralType(e);
            return true;
        case TScriptExprKind::Unary:
            // A negative literal, as CompileUnary folds it.
            if (e.Op == K::Minus && e.Args[0]->Kind == TScriptExprKind::Literal) {
                auto v = ConstValue(e);
                if (!v)
                    return false;
                d.IsLocal = false;
                d.Value = *v;
                d.Type = TypeOfValue(*v);
                return true;
            }
            return false;
        case TScriptExprKind::Name: {
            const QString key = e.Name.toLower();
            const auto l = Locals.constFind(key);
            // A local variable is settled here, before constants are considered. A local constant
            // goes on to ConstantOfName at the end of this case.
            if (l != Locals.constEnd() && !l->IsConst) {
                if (l->ByRef)
                    return false;
                d.IsLocal = true;
                d.Slot = l->Slot;
                d.Type = l->Type;
                return true;
            }
            if (l == Locals.constEnd() && IsResultName(key)) {
                d.IsLocal = true;
                d.Slot = ResultSlot();
                d.Type = Routine->ResultType;
                return true;
            }
            d.IsLocal = false;
            return ConstantOfName(e.Name, d.Value, d.Type);
        }
        default:
            return false;
        }
    }

    void PushDirect(const TDirect& d)
    {
        if (d.IsLocal)
            Emit(Op::PushLocal, d.Slot, 1);
        else
            PushValue(d.Value);
    }

    // A left side known to be Boolean is required. With an integer or a Variant on the left,
    // and/or may be an operation on integers, which needs both operands.
    static bool ShortCircuits(T left, TScriptOp op) { return left == T::Boolean && (op == TScriptOp::And || op == TScriptOp::Or); }

    void EmitBinary(TScriptBinaryForm form, TScriptOp op, std::initializer_list<qint32> operands, int delta)
    {
        // Remembers where the operator starts, so that EmitStoreLocal or EmitJumpIfFalse can
        // rewrite its opcode in place afterwards.
        LastBinaryAt = Here();
        Code().push_back(qint32(BinaryOpcode(form, op)));
        for (qint32 w : operands)
            Code().push_back(w);
        Adjust(delta);
    }

    // "X := Y" and "X := 5" for a local X in one instruction; false when
    // the value is not a plain local or constant.
    bool CompileCopy(int slot, T type, const TScriptExpr& value)
    {
        TDirect source;
        if (!DirectOperand(value, source))
            return false;
        // Nothing has been emitted when false is returned above, so CompileAssign can still choose
        // another way. The type check comes before the instruction, which then carries slot,
        // source and target type. Depth does not change because the value does not pass over the
        // stack.
        CheckAssignable(type, source.Type, value);
        if (source.IsLocal)
            Code().insert(Code().end(), {qint32(Op::CopyLocal), slot, source.Slot, qint32(type)});
        else
            Code().insert(Code().end(), {qint32(Op::SetLocal), slot, AddConstant(source.Value), qint32(type)});
        return true;
    }

    // Stores the value just computed into a local: folded into the binary
    // operator that computed it when that is the last instruction and no
    // jump lands after it, else a StoreLocal.
    void EmitStoreLocal(int slot, T type)
    {
        if (LastBinaryIsLast()) {
            // For X := A + B with plain locals, the operator is the LL form with the slots of A
            // and B. Its opcode is changed to the LLV form and the slot of X and its type are
            // appended: one instruction of five words. Adjust takes back the value the operator
            // had been counted as leaving.
            const Op op = Op(Code()[size_t(LastBinaryAt)]);
            Code()[size_t(LastBinaryAt)] = qint32(BinaryOpcode(WithForm(BinaryFormOf(op), TScriptBinaryForm::SSV), BinaryOpOfCode(op)));
            Code().push_back(slot);
            Code().push_back(qint32(type));
            Adjust(-1);
            // The rewritten instruction leaves no value any more, so it must not be offered for
            // folding again.
            LastBinaryAt = -1;
            return;
        }
        Emit(Op::StoreLocal, slot, qint32(type), -1);
    }

    // Whether the last instruction is a binary operator leaving its result
    // on the stack, with no jump landing after it.
    bool LastBinaryIsLast() const
    {
        // The label test matters for and/or. In "P and (A < B)" the AndThen jump lands right
        // behind the comparison with its own value on the stack. Folding a store or a jump into
        // the comparison would leave that path without it.
        if (LastBinaryAt < 0 || LastBinaryAt >= Here() || LabelAtEnd == Here())
            return false;
        const Op op = Op(Program->Code[size_t(LastBinaryAt)]);
        // The recorded operator counts when its last operand word ends exactly at the end of the
        // code. A Negate or Convert emitted behind it, for example, makes this false.
        return StackForm(BinaryFormOf(op)) == BinaryFormOf(op) && LastBinaryAt + 1 + OperandCount(op) == Here();
    }

    // Jumps when the Boolean just computed is False (the target is patched
    // later; returns the offset to patch). A comparison just before becomes
    // a comparing jump.
    int EmitJumpIfFalse()
    {
        if (LastBinaryIsLast()) {
            const Op op = Op(Code()[size_t(LastBinaryAt)]);
            const TScriptOp binary = BinaryOpOfCode(op);
            // The comparisons are the last operators in the enumeration, from Equal on, and Verify
            // accepts jump forms for these alone. Other operators keep their value on the stack,
            // and JumpIfFalse tests it.
            if (binary >= TScriptOp::Equal) {
                Code()[size_t(LastBinaryAt)] = qint32(BinaryOpcode(WithForm(BinaryFormOf(op), TScriptBinaryForm::SSJ), binary));
                Code().push_back(-1);
                Adjust(-1);
                LastBinaryAt = -1;
                return Here() - 1;
            }
        }
        return EmitJump(Op::JumpIfFalse, -1);
    }

    // Operator and index chains: x+y+z is ((x+y)+z) and a[1][2] is
    // (a[1])[2], trees that lean left as far as the chain is long. They are
    // compiled from the innermost left operand up in a loop; only right
    // operands (each a term or factor) recurse, and their nesting is bounded
    // by the parser.
    T CompileChain(const TScriptExpr& top)
    {
        // X + Y + Z with three plain locals becomes an LL Add of X and Y and an SL Add of Z: two
        // instructions and one stack entry. The chain is collected from the top node down and then
        // worked off backwards.
        std::vector<const TScriptExpr*> chain;
        for (const TScriptExpr* at = &top;
             at->Kind == TScriptExprKind::Binary || at->Kind == TScriptExprKind::Index; at = at->Args[0].get())
            chain.push_back(at);
        const TScriptExpr& first = *chain.back();
        const TScriptExpr& leaf = *first.Args[0];
        auto link = chain.rbegin();
        T acc;
        TDirect left;
        // The left side of a Boolean and/or is not read in place, because CompileStackBinary needs
        // it on the stack for AndThen or OrElse to test.
        if (first.Kind == TScriptExprKind::Binary && DirectOperand(leaf, left)
            && !ShortCircuits(left.Type, BinaryOpOf(first.Op))) {
            acc = CompileDirectBinary(first, left);
            ++link;
        } else if (first.Kind == TScriptExprKind::Index && DirectOperand(leaf, left) && left.IsLocal) {
            // The index is computed onto the stack and IndexLocal reads the variable in its slot,
            // replacing the index by the element. The whole text or array is not pushed.
            CheckIndexBase(first, left.Type);
            CompileIndexValue(first);
            Emit(Op::IndexLocal, left.Slot, 0);
            // An element of a String is a Char. Elements of an array have no declared type, so
            // they count as Variant.
            acc = left.Type == T::String ? T::Char : T::Variant;
            ++link;
        } else {
            acc = CompileExpr(leaf);
        }
        for (; link != chain.rend(); ++link) {
            const TScriptExpr& node = **link;
            if (node.Kind == TScriptExprKind::Index) {
                CheckIndexBase(node, acc);
                CompileIndexValue(node);
                Emit(Op::Index, -1);
                acc = acc == T::String ? T::Char : T::Variant;
            } else {
                acc = CompileStackBinary(node, acc);
            }
        }
        return acc;
    }

    static void CheckIndexBase(const TScriptExpr& e, T base)
    {
        // A Variant is let through because its content, text or array, is not known until run
        // time.
        if (base != T::String && base != T::Array && base != T::Variant)
            Fail(e, QStringLiteral("Array type required"));
    }

    // Leaves the index on top of the stack, above the base value if that was pushed.
    void CompileIndexValue(const TScriptExpr& e)
    {
        const T index = CompileExpr(*e.Args[1]);
        if (!IsIntegral(index) && index != T::Variant)
            Fail(*e.Args[1], QStringLiteral("Incompatible types: 'Integer' and '%1'").arg(Scriptparser::TypeName(index)));
    }

    // A binary operator whose left operand is read in place.
    T CompileDirectBinary(const TScriptExpr& e, const TDirect& left)
    {
        const TScriptOp op = BinaryOpOf(e.Op);
        const TScriptExpr& rightExpr = *e.Args[1];
        TDirect right;
        if (DirectOperand(rightExpr, right)) {
            const T result = BinaryResult(op, left.Type, right.Type, e);
            // There is no form with a constant on the left, so the constant is pushed and the
            // right operand is read in place: 5 - X becomes a push of 5 and an SL Subtract with
            // the slot of X.
            if (!left.IsLocal) {
                PushValue(left.Value);
                if (right.IsLocal)
                    EmitBinary(TScriptBinaryForm::SL, op, {right.Slot}, 0);
                else
                    EmitBinary(TScriptBinaryForm::SK, op, {AddConstant(right.Value)}, 0);
            } else if (right.IsLocal) {
                EmitBinary(TScriptBinaryForm::LL, op, {left.Slot, right.Slot}, 1);
            } else {
                EmitBinary(TScriptBinaryForm::LK, op, {left.Slot, AddConstant(right.Value)}, 1);
            }
            return result;
        }
        // The right side first, then the local: only when nothing on the
        // right can change that local (a call with a var argument).
        if (left.IsLocal && !rightExpr.HasCall) {
            const T b = CompileExpr(rightExpr);
            if (b == T::Void)
                Fail(rightExpr, QStringLiteral("Expression expected"));
            const T result = BinaryResult(op, left.Type, b, e);
            // The LS form takes its left operand from the slot and its right one from the stack.
            // So A - (B * C) still subtracts from A although the product was computed first.
            EmitBinary(TScriptBinaryForm::LS, op, {left.Slot}, 0);
            return result;
        }
        // In the remaining cases the left value is put on the stack before the right side runs,
        // and keeps the value it had at that moment.
        PushDirect(left);
        return CompileStackBinary(e, left.Type);
    }

    // A binary operator whose left operand (of type a) is on the stack.
    T CompileStackBinary(const TScriptExpr& e, T a)
    {
        const TScriptOp op = BinaryOpOf(e.Op);
        if (a == T::Void)
            Fail(*e.Args[0], QStringLiteral("Expression expected"));
        // Boolean and/or evaluate their right side only when needed.
        if (ShortCircuits(a, op)) {
            // When AndThen or OrElse jumps, the left value stays on the stack as the result; when
            // it falls through, the value is dropped and the right side supplies a new one. Both
            // paths meet at the patch with one value. Depth follows the falling path: -1 here and
            // +1 from the right side.
            const int patch = EmitJump(op == TScriptOp::And ? Op::AndThen : Op::OrElse, -1);
            const T b = CompileExpr(*e.Args[1]);
            if (b != T::Boolean && b != T::Variant)
                Fail(e, QStringLiteral("Incompatible types: 'Boolean' and '%1'").arg(Scriptparser::TypeName(b)));
            // The jumping path delivers a Boolean, so a Variant on the right is converted to make
            // both paths end with the same type.
            if (b == T::Variant)
                Emit(Op::Convert, qint32(T::Boolean), 0);
            Patch(patch, Here());
            return T::Boolean;
        }
        TDirect right;
        if (DirectOperand(*e.Args[1], right)) {
            const T result = BinaryResult(op, a, right.Type, e);
            if (right.IsLocal)
                EmitBinary(TScriptBinaryForm::SL, op, {right.Slot}, 0);
            else
                EmitBinary(TScriptBinaryForm::SK, op, {AddConstant(right.Value)}, 0);
            return result;
        }
        const T b = CompileExpr(*e.Args[1]);
        if (b == T::Void)
            Fail(*e.Args[1], QStringLiteral("Expression expected"));
        const T result = BinaryResult(op, a, b, e);
        EmitBinary(TScriptBinaryForm::SS, op, {}, -1);
        return result;
    }

    T CompileName(const TScriptExpr& e)
    {
        // The nearest declaration wins: local, Result, global, then built-ins. A script may thus
        // declare a global under the name of a built-in and gets its own. ConstantOfName has to
        // keep the same order, or a name could mean one thing when folded and another when
        // compiled.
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
                // A routine name without parentheses is a call with no arguments, and the argument
                // check applies to it as usual.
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
        // A plain variable name is what has an address here. An element such as A[1] or a larger
        // expression is refused, with the error placed at its first token.
        if (e.Kind != TScriptExprKind::Name)
            Fail(StartOf(e), QStringLiteral("Variable required"));
        const QString key = e.Name.toLower();
        T actual;
        const auto l = Locals.constFind(key);
        if (l != Locals.constEnd() && !l->IsConst) {
            // Handing the variable of a running for loop to a var parameter would let the callee
            // change it, so it is treated like an assignment. By-reference parameters are exempt
            // because CompileFor does not accept them as loop variables.
            if (!l->ByRef && IsForSlot(l->Slot))
                ForVariableAssigned(e, e.Name);
            // The slot of a by-reference parameter already contains an address. PushRefAddr passes
            // that one on, where PushLocalAddr would give the address of the slot itself.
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
        // The callee may read and write through the address, so the types have to be the same, not
        // merely assignable one way. A formal type of Void switches this test off: the parameter
        // is untyped or the caller makes its own check.
        if (formal != actual && formal != T::Void)
            Fail(e, QStringLiteral("Types of actual and formal var parameters must be identical"));
    }

    void CompileArguments(const TScriptExpr& e, const TScriptProcDecl& decl)
    {
        // Pushes the arguments from left to right, so the last one ends on top. Script and host
        // routines have no optional parameters and the count must match; with too many, the error
        // points at the first surplus argument.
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
                // A call takes its arguments and leaves one value, for a procedure as well, so
                // three arguments change the depth by 1 - 3 = -2. A call used as a statement pops
                // that value.
                Emit(Op::Call, g->Index, argc, 1 - argc);
            } else {
                Symbol& sym = Globals[key];
                Emit(Op::CallHost, HostImport(sym, key), argc, 1 - argc);
            }
            return copy.IsFunction ? copy.ResultType : T::Void;
        }
        // A variable or constant used like a routine ends here. It also hides a built-in routine
        // of the same name.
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
        // Built-ins may be called with fewer arguments than they declare, down to minArgs. The
        // number given goes into the instruction, since it cannot be read from the header.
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
                // The value goes in and comes back, so it has to fit both ways. An Integer
                // parameter takes an Int64 variable, but not a Double one, because Integer does
                // not accept a Double. A Variant parameter takes a variable of any type.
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
            // A built-in gets one import however often it is called. The flag is compared too,
            // because a host function may carry the same name.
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
            // For an Integer variable passed to a Variant parameter this adds a PushLocal and a
            // StoreLocal with type Integer. The pair leaves the stack as it was, so the result of
            // the call stays on top. It is left out when the types agree already or the variable
            // is a Variant itself.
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
        // A minus before a literal is worked out now, so -5 is a single push without a Negate.
        // DirectOperand folds the same shape, so both paths give it the same value and type.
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
            // The operand keeps its type: not on a Boolean gives a Boolean, and on an Int64 an
            // Int64.
            return t;
        }
        if (!IsNumeric(t) && t != T::Variant && t != T::DateTime)
            Fail(e, QStringLiteral("Operator not applicable to this operand type"));
        // A unary plus emits no code, but its operand has passed the type check above.
        if (e.Op == K::Minus)
            Emit(Op::Negate, 0);
        return t;
    }

    [[noreturn]] static void Incompatible(const TScriptExpr& e, T a, T b)
    {
        Fail(e, QStringLiteral("Incompatible types: '%1' and '%2'").arg(Scriptparser::TypeName(a), Scriptparser::TypeName(b)));
    }

    [[noreturn]] static void NotApplicable(const TScriptExpr& e)
    {
        Fail(e, QStringLiteral("Operator not applicable to this operand type"));
    }

    // Gives the static type of a result or fails when the operand types do not go together; it
    // emits nothing. Later checks rely on it, so it has to agree with what the operators compute
    // at run time. A Variant on either side makes arithmetic Variant, while comparisons stay
    // Boolean.
    T BinaryResult(TScriptOp op, T a, T b, const TScriptExpr& e)
    {
        const bool variant = a == T::Variant || b == T::Variant;
        // Arrays are settled before the Variant rule: they can be tested for equality and nothing
        // else, even against a Variant.
        if (a == T::Array || b == T::Array) {
            if (op == TScriptOp::Equal || op == TScriptOp::NotEqual)
                return T::Boolean;
            NotApplicable(e);
        }
        // Integer with Double has ranks 1 and 3 and gives Double. With equal ranks the left type
        // is taken.
        auto numericResult = [&]() { return NumericRank(a) >= NumericRank(b) ? a : b; };
        switch (op) {
        case TScriptOp::Equal:
        case TScriptOp::NotEqual:
        case TScriptOp::Less:
        case TScriptOp::LessEqual:
        case TScriptOp::Greater:
        case TScriptOp::GreaterEqual:
            // Numbers and dates compare with each other, and so do Char and String. A Boolean
            // compares with a Boolean or a Variant, but not with a number.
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
            // The difference of two dates is a plain number, while a date less a number is still a
            // date.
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
            // Slash does not give an integer type: Integer / Integer is typed Double. Whole-number
            // division is IntDivide, which takes integer operands.
            if ((IsNumeric(a) || a == T::DateTime) && (IsNumeric(b) || b == T::DateTime))
                return a == T::Currency || b == T::Currency ? T::Currency : T::Double;
            Incompatible(e, a, b);
        case TScriptOp::IntDivide:
        case TScriptOp::Modulus:
        case TScriptOp::Shl:
        case TScriptOp::Shr:
            if (variant)
                return T::Variant;
            // An Int64 on either side makes the result Int64, for shifts too, where the right side
            // is just the count.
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
        // A finished statement leaves the stack as deep as it found it. Paths that skip or repeat
        // a body therefore meet at equal depth, which Verify demands.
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
            // An else-if chain in a loop, however long.
            std::vector<int> toEnd;
            // In "if A ... else if B ... else C" a False A jumps to the test of B and a False B
            // jumps to C. The bodies of A and B end with a jump collected in toEnd, which is aimed
            // at the end once that is known. Without a final else, the last failed test goes to
            // the end itself.
            for (const TScriptStmt* link = &s;;) {
                MarkLine(link->Row);
                CompileCondition(*link->Expr);
                const int toElse = EmitJumpIfFalse();
                CompileStmt(*link->Then);
                if (!link->Else) {
                    Patch(toElse, Here());
                    break;
                }
                toEnd.push_back(EmitJump(Op::Jump, 0));
                Patch(toElse, Here());
                if (link->Else->Kind != TScriptStmtKind::If) {
                    CompileStmt(*link->Else);
                    break;
                }
                link = link->Else.get();
            }
            for (int p : toEnd)
                Patch(p, Here());
            return;
        }
        case TScriptStmtKind::While: {
            // The condition stands at the top and is tested before each round. Continue returns to
            // it, and Break goes behind the closing jump.
            const int top = Here();
            MarkLine(s.Row);
            CompileCondition(*s.Expr);
            const int toEnd = EmitJumpIfFalse();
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
            // Until ends the loop when its condition is True, so the False jump goes back to the
            // top. Continue is aimed at the test instead, so that the condition is still evaluated
            // in a round cut short.
            Patch(EmitJumpIfFalse(), top);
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
            // Return has no operand; the result is whatever its slot holds, set by this Exit or by
            // an earlier assignment.
            Emit(Op::Return, 0);
            return;
        case TScriptStmtKind::Break:
        case TScriptStmtKind::Continue: {
            // Case does not add an entry to Loops, so a Break inside a case branch leaves the loop
            // around the case.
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

    // Belongs to one Loops.emplace_back and runs when the code of the loop is complete. If it were
    // left out, a later Break of the enclosing loop would be added to the finished inner one.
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
        // The jump that follows tests a Boolean, so a Variant is converted first; other types are
        // refused here.
        if (t == T::Variant)
            Emit(Op::Convert, qint32(T::Boolean), 0);
        else if (t != T::Boolean)
            Fail(e, QStringLiteral("Incompatible types: 'Boolean' and '%1'").arg(Scriptparser::TypeName(t)));
    }

    // Whether the name reads the local variable `slot` (in an expression
    // the function's own name is a call, not its result).
    bool NamesSlot(const TScriptExpr& e, int slot) const
    {
        if (e.Kind != TScriptExprKind::Name)
            return false;
        const QString key = e.Name.toLower();
        const auto l = Locals.constFind(key);
        if (l != Locals.constEnd())
            return !l->IsConst && !l->ByRef && l->Slot == slot;
        return slot == ResultSlot() && IsResultName(key);
    }

    // Whether the tree mentions the variable `slot` anywhere (walked with a
    // list, not recursion).
    bool Mentions(const TScriptExpr& e, int slot) const
    {
        std::vector<const TScriptExpr*> work{&e};
        while (!work.empty()) {
            const TScriptExpr* at = work.back();
            work.pop_back();
            if (NamesSlot(*at, slot))
                return true;
            // In an expression the function's own name is a recursive call, yet it counts as a
            // mention of the result. The cost is small: CompileAppend gives up and the ordinary
            // path is taken.
            if ((at->Kind == TScriptExprKind::Call || at->Kind == TScriptExprKind::Name) && slot == ResultSlot()
                && at->Name.compare(Routine->Name, Qt::CaseInsensitive) == 0)
                return true;
            for (const TScriptExprPtr& a : at->Args)
                work.push_back(a.get());
        }
        return false;
    }

    // "S := S + A + B": the pieces are added to the variable where it is,
    // so a text built piece by piece grows in place instead of being copied
    // at every step. Only for a local String or Variant, only when every
    // piece is a text (the sum is then plain joining, step by step the same
    // as all at once) and no piece after the first reads the variable.
    // False, with nothing emitted, when the assignment is not of that shape.
    bool CompileAppend(int slot, T type, const TScriptExpr& value)
    {
        if (type != T::String && type != T::Variant)
            return false;
        std::vector<const TScriptExpr*> pieces;
        const TScriptExpr* at = &value;
        // Takes the right operands off one by one: S + A + B leaves at on S and pieces as B, A,
        // which the reverse below puts into source order.
        for (; at->Kind == TScriptExprKind::Binary && at->Op == K::Plus; at = at->Args[0].get())
            pieces.push_back(at->Args[1].get());
        if (pieces.empty() || !NamesSlot(*at, slot))
            return false;
        std::reverse(pieces.begin(), pieces.end());
        for (size_t i = 1; i < pieces.size(); ++i) {
            // With S = 'a', S := S + 'x' + S has to give 'axa'. Done in place, S would already be
            // 'ax' when the last piece is read, and the result 'axax'. The first piece is read
            // before anything is appended, so S := S + S may be done in place. A call that could
            // change S by reference has S among its arguments and is found here too.
            if (Mentions(*pieces[i], slot))
                return false;
        }
        // The type of a piece is known after it has been compiled, so the position and depths are
        // kept to take the code back.
        const size_t codeMark = Code().size();
        const int depthMark = Depth;
        const int maxDepthMark = MaxDepth;
        for (const TScriptExpr* piece : pieces) {
            const T t = CompileExpr(*piece);
            if (!IsText(t)) {
                // Not joining texts: compiled the ordinary way instead.
                Code().resize(codeMark);
                Depth = depthMark;
                MaxDepth = maxDepthMark;
                if (LastBinaryAt >= int(codeMark))
                    LastBinaryAt = -1;
                return false;
            }
            // Each piece is joined to the variable and taken off the stack before the next one is
            // computed, so the pieces do not pile up.
            Emit(Op::AppendLocal, slot, qint32(type), -1);
        }
        return true;
    }

    void CompileAssign(const TScriptStmt& s)
    {
        const TScriptExpr& target = *s.Target;
        if (target.Kind == TScriptExprKind::Index) {
            const TScriptExpr& base = *target.Args[0];
            // The store instructions reach their variable by slot or index, so the base has to be
            // a plain name. In A[1][2] := X the base is itself an index expression and is refused.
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
                // A local constant also ends up in this branch. The test on l stops it from
                // falling through to a global variable of the same name.
                if (l != Locals.constEnd() || g == Globals.constEnd() || g->Kind != SymKind::Global)
                    Fail(target, QStringLiteral("Left side cannot be assigned to"));
                op = Op::StoreIndexGlobal;
                operand = g->Index;
                type = g->Type;
            }
            if (type != T::String && type != T::Array && type != T::Variant)
                Fail(target, QStringLiteral("Array type required"));
            // The index is pushed before the value and the store takes both, which makes the
            // change of -2.
            const T index = CompileExpr(*target.Args[1]);
            if (!IsIntegral(index) && index != T::Variant)
                Fail(*target.Args[1], QStringLiteral("Incompatible types: 'Integer' and '%1'").arg(Scriptparser::TypeName(index)));
            const T value = CompileExpr(*s.Expr);
            // A position in a String takes a Char or a Variant. An element of an array takes a
            // value of any type.
            CheckAssignable(type == T::String ? T::Char : T::Variant, value, *s.Expr);
            Emit(op, operand, -2);
            return;
        }
        const QString key = target.Name.toLower();
        const auto l = Locals.constFind(key);
        if (l != Locals.constEnd()) {
            if (l->IsConst)
                Fail(target, QStringLiteral("Left side cannot be assigned to"));
            if (!l->ByRef && IsForSlot(l->Slot))
                ForVariableAssigned(target, target.Name);
            // The one-instruction copy is tried first, then the append in place; both leave the
            // code as it was when they return false. By-reference targets skip them because those
            // instructions write to the slot itself, which here holds an address.
            if (!l->ByRef && (CompileCopy(l->Slot, l->Type, *s.Expr) || CompileAppend(l->Slot, l->Type, *s.Expr)))
                return;
            const T t = CompileExpr(*s.Expr);
            CheckAssignable(l->Type, t, *s.Expr);
            if (l->ByRef)
                Emit(Op::StoreRef, l->Slot, qint32(l->Type), -1);
            else
                EmitStoreLocal(l->Slot, l->Type);
            return;
        }
        // On the left side the name of the function means its result. Without this test it would
        // be found in Globals as a routine and refused.
        if (IsResultName(key) || (Routine->IsFunction && key == Routine->Name.toLower())) {
            if (CompileCopy(ResultSlot(), Routine->ResultType, *s.Expr)
                || CompileAppend(ResultSlot(), Routine->ResultType, *s.Expr))
                return;
            const T t = CompileExpr(*s.Expr);
            CheckAssignable(Routine->ResultType, t, *s.Expr);
            EmitStoreLocal(ResultSlot(), Routine->ResultType);
            return;
        }
        const auto g = Globals.constFind(key);
        if (g == Globals.constEnd()) {
            // This just chooses the message: the name of a built-in does exist, although it is no
            // variable.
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

    bool IsForSlot(int slot) const { return std::find(ForSlots.begin(), ForSlots.end(), slot) != ForSlots.end(); }

    [[noreturn]] static void ForVariableAssigned(const TScriptExpr& at, const QString& name)
    {
        Fail(at, QStringLiteral("Illegal assignment to for-loop variable \"%1\"").arg(name));
    }

    // Lets CompileFor choose between the message for an unknown name and the one for a name that
    // exists but is no simple local variable.
    bool IsDeclared(const QString& name) const
    {
        const QString key = name.toLower();
        return Locals.contains(key) || IsResultName(key) || Globals.contains(key) || Scriptcompiler::BuiltinDecl(name)
               || Scriptbuiltins::FindConstant(name);
    }

    void CompileFor(const TScriptStmt& s)
    {
        const TScriptExpr& var = *s.Target;
        const auto l = Locals.constFind(var.Name.toLower());
        if (l == Locals.constEnd() && !IsDeclared(var.Name))
            Fail(var, QStringLiteral("Undeclared identifier: '%1'").arg(var.Name));
        // The loop instructions address the variable by its slot, so a constant, a by-reference
        // parameter, a global or Result cannot be used.
        if (l == Locals.constEnd() || l->IsConst || l->ByRef)
            Fail(var, QStringLiteral("For loop control variable must be simple local variable"));
        if (!IsIntegral(l->Type))
            Fail(var, QStringLiteral("For loop control variable must have ordinal type"));
        const int slot = l->Slot;
        const T type = l->Type;
        // An inner loop over the variable of an outer one would change it while the outer loop
        // runs.
        if (IsForSlot(slot))
            ForVariableAssigned(var, var.Name);
        // Start and limit are both evaluated before the variable is set
        // (for n := 1 to n + 2 takes the old n), and the limit only once.
        T t = CompileExpr(*s.Expr);
        CheckAssignable(type, t, *s.Expr);
        const int limit = AcquireTemp(type);
        t = CompileExpr(*s.Limit);
        CheckAssignable(type, t, *s.Limit);
        // The stack holds the start value below the limit, so the limit is stored first. With n =
        // 3, "for n := 1 to n + 2" stores 5 as the limit and then sets n to 1.
        Emit(Op::StoreLocal, limit, qint32(type), -1);
        Emit(Op::StoreLocal, slot, qint32(type), -1);
        // The operands are the variable, the limit, 1 for downto or 0 for to, and a target. This
        // test skips the loop when there is nothing to run and is passed once; the step
        // instruction below jumps to the body, not back to the test.
        Code().insert(Code().end(), {qint32(Op::ForTestLocal), slot, limit, s.Downto ? 1 : 0, -1});
        const int toEnd = Here() - 1;
        const int body = Here();
        Loops.emplace_back();
        // The body cannot change the variable, so the loop ends at the limit.
        ForSlots.push_back(slot);
        CompileStmt(*s.Then);
        ForSlots.pop_back();
        const int step = Here();
        Code().insert(Code().end(), {qint32(Op::ForStepLocal), slot, limit, s.Downto ? 1 : 0, body});
        // Continue goes to the step instruction, so the variable still moves on before the next
        // round.
        CloseLoop(Here(), step);
        Patch(toEnd, Here());
        ReleaseTemp(limit);
    }

    // The labels of one case statement, to find a value that two labels
    // share: ordinals and texts as ranges, anything else by identity.
    class TCaseLabels
    {
    public:
        // False when the range meets a label seen before.
        bool Add(const TScriptValue& low, const TScriptValue& high)
        {
            if (low.IsOrdinal() && high.IsOrdinal())
                return AddRange(FOrdinals, Ordinal(low), Ordinal(high));
            if (low.IsString() && high.IsString())
                return AddRange(FTexts, low.RawString(), high.RawString());
            if (&low == &high || low.Identical(high)) {
                for (const TScriptValue& v : FOthers) {
                    if (v.Identical(low))
                        return false;
                }
                FOthers.push_back(low);
            }
            return true;
        }

    private:
        static qint64 Ordinal(const TScriptValue& v) { return v.Kind() == TScriptKind::Integer ? v.RawInteger() : v.RawInt64(); }

        // The ranges seen are disjoint, so only the one starting last at or
        // before `high` can reach `low`.
        template<typename Key>
        static bool AddRange(std::map<Key, Key>& ranges, const Key& low, const Key& high)
        {
            // An empty range such as 5..3 matches no value, so it cannot meet another label and is
            // not recorded.
            if (high < low)
                return true;
            // With 1..3 and 7..9 seen, adding 4..8 finds 7..9 as the last range starting at or
            // before 8. That one ends at 9, not below 4, so the labels overlap. Adding 4..6 finds
            // 1..3, which ends below 4, and the range is stored.
            auto next = ranges.upper_bound(high);
            if (next != ranges.begin() && !(std::prev(next)->second < low))
                return false;
            ranges.emplace(low, high);
            return true;
        }

        std::map<qint64, qint64> FOrdinals;
        std::map<QString, QString> FTexts;
        std::vector<TScriptValue> FOthers;
    };

    void CompileCase(const TScriptStmt& s)
    {
        const T selType = CompileExpr(*s.Expr);
        if (selType == T::Void || selType == T::Array || selType == T::Double || selType == T::Currency)
            Fail(*s.Expr, QStringLiteral("Ordinal type required"));
        // The selector is evaluated once and kept in a slot. The label tests read it there, and
        // the branch bodies start with nothing extra on the stack. The slot is a Variant so that
        // it can hold whatever type the selector has.
        const int sel = AcquireTemp(T::Variant);
        Emit(Op::StoreLocal, sel, qint32(T::Variant), -1);
        TCaseLabels seen;
        std::vector<int> toEnd;
        for (const TScriptCaseBranch& branch : s.Branches) {
            std::vector<int> toBody;
            for (const TScriptCaseLabel& label : branch.Labels) {
                auto labelValue = [&](const TScriptExpr& e) {
                    auto v = ConstValue(e);
                    if (!v)
                        Fail(e, QStringLiteral("Constant expression expected"));
                    const T lt = TypeOfValue(*v);
                    // Integer and Int64 labels fit either integer selector, and Char and String
                    // mix as well; otherwise the types must be equal. A Variant selector takes
                    // constants of any type.
                    if (selType != T::Variant && !(IsIntegral(selType) && IsIntegral(lt))
                        && !(IsText(selType) && IsText(lt)) && selType != lt)
                        Fail(e, QStringLiteral("Incompatible types: '%1' and '%2'")
                                    .arg(Scriptparser::TypeName(selType), Scriptparser::TypeName(lt)));
                    return *v;
                };
                const TScriptValue low = labelValue(*label.Low);
                // A single label is checked for duplicates as a range that starts and ends at the
                // same value.
                const TScriptValue high = label.High ? labelValue(*label.High) : low;
                if (!seen.Add(low, high))
                    Fail(*label.Low, QStringLiteral("Duplicate case label"));
                // "sel = low" jumps to the body as "sel <> low" is False.
                if (!label.High) {
                    EmitBinary(TScriptBinaryForm::LK, TScriptOp::NotEqual, {sel, AddConstant(low)}, 1);
                    // EmitJumpIfFalse folds the comparison just emitted, so a single label costs
                    // one comparing jump.
                    toBody.push_back(EmitJumpIfFalse());
                } else {
                    // For the label 3..5, selector 2 fails the first test and skips the second.
                    // Selector 7 passes the first, and 7 > 5 is True, so it goes on to the next
                    // label. Selector 4 makes 4 > 5 False and jumps to the body.
                    EmitBinary(TScriptBinaryForm::LK, TScriptOp::GreaterEqual, {sel, AddConstant(low)}, 1);
                    const int skip = EmitJumpIfFalse();
                    EmitBinary(TScriptBinaryForm::LK, TScriptOp::Greater, {sel, AddConstant(high)}, 1);
                    toBody.push_back(EmitJumpIfFalse());
                    Patch(skip, Here());
                }
            }
            // Reached when no label of this branch matched: go on with the next branch. The body
            // follows directly behind this jump, and the matching labels are aimed there.
            const int toNext = EmitJump(Op::Jump, 0);
            for (int p : toBody)
                Patch(p, Here());
            CompileStmt(*branch.Body);
            // A finished body leaves the case statement; execution does not run on into the next
            // branch.
            toEnd.push_back(EmitJump(Op::Jump, 0));
            Patch(toNext, Here());
        }
        if (s.Else)
            CompileStmt(*s.Else);
        for (int p : toEnd)
            Patch(p, Here());
        ReleaseTemp(sel);
    }

    // --- Declarations ------------------------------------------------------------------------

    void DeclareGlobalName(const QString& name, int row, int col)
    {
        // Looks at Globals alone, so script names clash with each other and with host names but
        // may replace those of built-ins.
        if (Globals.contains(name.toLower()))
            Fail(row, col, QStringLiteral("Identifier redeclared: '%1'").arg(name));
    }

    void CompileDecl(TScriptDecl& decl)
    {
        switch (decl.Kind) {
        case TScriptDeclKind::Uses:
            for (qsizetype i = 0; i < decl.Units.size(); ++i) {
                // The handler may call AddFunction and AddConstant while it runs. Run looks for
                // errors they have reported once the declaration is done.
                if (!AskUnit(decl.Units[i]))
                    Fail(decl.UnitRows[i], decl.UnitCols[i], QStringLiteral("Unknown unit '%1'").arg(decl.Units[i]));
            }
            return;
        case TScriptDeclKind::Vars:
            for (const TScriptVarDecl& v : decl.Vars) {
                DeclareGlobalName(v.Name, v.Row, v.Col);
                // The index is the size before the append, and types and names are appended
                // together, so both lists are read with the same index.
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
                // A literal of length one that was not marked Char is a String. A value computed
                // by an operator keeps the type found from the value.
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

    // Covers a complete routine, a Forward header, and the body that follows one. The name is
    // entered before the body is compiled, so a routine can call itself, and two routines can call
    // each other when one is declared Forward first.
    void CompileRoutine(TScriptDecl& decl)
    {
        const QString key = decl.Proc.Name.toLower();
        int index;
        auto g = Globals.find(key);
        if (g != Globals.end()) {
            TScriptRoutineInfo* existing = g->Kind == SymKind::Routine ? &Program->Routines[g->Index] : nullptr;
            // Entry is set once a body is being compiled. A second body, a second Forward header
            // or a name that is no routine is therefore a redeclaration.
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
        // Points into Program->Routines. It stays valid because no routine is added to that list
        // until this body is finished.
        Routine = &info.Decl;
        RoutineIndex = index;
        // Nothing may carry over from the previous routine: its free temporaries, loop variables
        // and fold position refer to slots and code that are not part of this one.
        Locals.clear();
        SlotTypes.clear();
        Depth = 0;
        MaxDepth = 0;
        Loops.clear();
        LastLineRow = -1;
        FreeTemps.clear();
        ForSlots.clear();
        LastBinaryAt = -1;
        LabelAtEnd = -1;
        // Slots are given out in a fixed order. For a function F(A, B) with a variable X, A is
        // slot 0, B is 1, the result is 2, X is 3, and temporaries start at 4.
        for (const TScriptParam& p : info.Decl.Params) {
            Locals.insert(p.Name.toLower(), Local{int(SlotTypes.size()), p.Type, p.ByRef(), false, {}});
            SlotTypes.append(p.Type);
        }
        // A procedure gets a result slot as well, typed Void, so that ResultSlot and the minimum
        // of parameters + 1 in Verify hold for both kinds.
        SlotTypes.append(info.Decl.IsFunction ? info.Decl.ResultType : T::Void);
        for (const TScriptConstDecl& c : decl.Consts) {
            if (Locals.contains(c.Name.toLower()) || IsResultName(c.Name.toLower()))
                Fail(c.Row, c.Col, QStringLiteral("Identifier redeclared: '%1'").arg(c.Name));
            // Local constants are entered one by one, so a later one may be computed from an
            // earlier one.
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
        // A body that runs to its end needs this Return, since Verify refuses code that can run
        // past CodeEnd. It is given the row of the closing end.
        MarkLine(decl.EndRow);
        Emit(Op::Return, 0);
        // Runs after the final Return has been emitted, because jumps to the end of the body aim
        // at it and their target word is read.
        ThreadJumpsToReturn(info.Entry);
        // The info may have moved when routines were appended; fetch again.
        TScriptRoutineInfo& done = Program->Routines[index];
        done.CodeEnd = Here();
        done.SlotCount = qint32(SlotTypes.size());
        done.SlotTypes = SlotTypes;
        done.StackSize = MaxDepth;
        Routine = nullptr;
        RoutineIndex = -1;
    }

    // A jump to a Return returns at once (the end of an if whose branch
    // was the routine's last statement).
    void ThreadJumpsToReturn(int entry)
    {
        std::vector<qint32>& code = Code();
        for (int pc = entry; pc < Here(); pc += 1 + OperandCount(Op(code[size_t(pc)]))) {
            if (Op(code[size_t(pc)]) == Op::Jump && Op(code[size_t(code[size_t(pc + 1)])]) == Op::Return) {
                // Return has no operand, so the word that held the target becomes a Nop. The
                // length of the code and the other jump targets stay the same, and the code can
                // still be split into instructions from start to end.
                code[size_t(pc)] = qint32(Op::Return);
                code[size_t(pc + 1)] = qint32(Op::Nop);
            }
        }
    }

    bool AskUnit(const QString& name)
    {
        // Without a handler, SYSTEM is the one unit that is known; with one, the handler decides
        // about each name.
        if (!Q->OnUses)
            return name.compare(QLatin1String("SYSTEM"), Qt::CaseInsensitive) == 0;
        return Q->OnUses(*Q, name);
    }

    bool Run(const QString& source)
    {
        // Names added with AddFunction or AddConstant before this call are cleared here, so they
        // have to be added from the OnUses handler. It is asked for SYSTEM first, before any
        // source is read, and then for the units the script names.
        Messages.clear();
        Result.reset();
        Program = std::make_shared<TScriptProgram>();
        Globals.clear();
        HostDecls.clear();
        ConstIndex.clear();
        // These four are ordinary global constants, so a script that declares one of them again at
        // the top level gets "Identifier redeclared".
        Globals.insert(QStringLiteral("true"), Symbol{SymKind::Const, -1, T::Boolean, TScriptValue(true)});
        Globals.insert(QStringLiteral("false"), Symbol{SymKind::Const, -1, T::Boolean, TScriptValue(false)});
        Globals.insert(QStringLiteral("null"), Symbol{SymKind::Const, -1, T::Variant, TScriptValue::Null()});
        Globals.insert(QStringLiteral("unassigned"), Symbol{SymKind::Const, -1, T::Variant, TScriptValue()});
        // Two levels are needed: the inner handler turns a parse error into a CompileFailure, and
        // an exception thrown inside a handler is not caught by the same try. The outer one takes
        // both sorts and stores the message.
        try {
            try {
                if (!AskUnit(QStringLiteral("SYSTEM")))
                    Fail(1, 1, QStringLiteral("Unknown unit 'SYSTEM'"));
                // AddFunction reports its errors through Messages and does not throw, so they have
                // to be looked for after the handler has run.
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
                // Calls to a Forward routine are compiled before its body is seen. Whether the
                // body ever came can be told once the whole source has been read.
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
        // The one place where Result is filled, after the last check, so Program() does not hand
        // out a half-built program.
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
    // Gives Private access to the OnUses and OnLine handlers of its owner.
    d->Q = this;
}

TScriptCompiler::~TScriptCompiler() = default;

// Reports a bad or repeated declaration as an error message at position 0:0, since it has no place
// in the source, and returns false. When called from the OnUses handler, such an error makes Run
// stop.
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
    // The symbol starts with import index -1, which HostImport replaces when the first call is
    // compiled. The header itself waits in HostDecls.
    d->Globals.insert(key, Private::Symbol{Private::SymKind::Host, -1, decl.ResultType, {}});
    return true;
}

// Replaces an existing global entry of that name without a message, unlike AddFunction. The type
// is taken from the value, so a text of length one is a Char constant.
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

// Gives the text of the error added last, without its position, or an empty string when there is
// no error.
QString TScriptCompiler::LastErrorText() const
{
    for (auto it = d->Messages.crbegin(); it != d->Messages.crend(); ++it) {
        if (it->IsError)
            return it->Text;
    }
    return {};
}

// Null before a successful compile and again after a failed one. The caller shares ownership, so a
// program it holds is not affected by the next compile, which builds a new object.
std::shared_ptr<const TScriptProgram> TScriptCompiler::Program() const
{
    return d->Result;
}

// Yields an empty array when no compiled program is there.
QByteArray TScriptCompiler::GetOutput() const
{
    return d->Result ? d->Result->Save() : QByteArray();
}

// --- The program: look-ups, byte form, verification -----------------------------------------

int TScriptProgram::RoutineAt(qint32 pc) const
{
    for (qsizetype i = 0; i < Routines.size(); ++i) {
        // CodeEnd is the first offset behind the routine, so an offset equal to it belongs to the
        // next one. An offset outside all routines gives -1.
        if (pc >= Routines[i].Entry && pc < Routines[i].CodeEnd)
            return int(i);
    }
    return -1;
}

int TScriptProgram::RowAt(qint32 pc) const
{
    // Finds the last entry at or before pc. With entries at 0, 5 and 9, pc 6 makes upper_bound
    // point at 9, and the entry before it, 5, gives the row. An offset before the first entry
    // gives 0.
    const auto it = std::upper_bound(LinePcs.begin(), LinePcs.end(), pc);
    if (it == LinePcs.begin())
        return 0;
    return LineRows[size_t(it - LinePcs.begin() - 1)];
}

namespace {

// "QSCRIPT" and a format number; anything else is not ours.
constexpr char Magic[8] = {'Q', 'S', 'C', 'R', 'I', 'P', 'T', '\x1A'};
// Opcodes are saved as plain numbers, so a change in their numbering or in the layout written by
// Save needs a new number here for Load to turn old data away.
constexpr quint32 FormatVersion = 2;
// Magic, format number, payload size and checksum: 20 bytes.
constexpr int HeaderSize = 8 + 4 + 4 + 4;
// ReadValue calls itself for each level of nested arrays. The limit keeps damaged data from using
// up the call stack.
constexpr int MaxValueNesting = 32;

void WriteValue(QDataStream& s, const TScriptValue& v)
{
    // The kind goes first because ReadValue chooses by it how many bytes follow. The widths
    // written below have to match those read there.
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

// Returns false for an unknown kind or an impossible array length. Data that ends too early is not
// noticed here: the stream notes it in its status, which Load examines at the end.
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
        // An item takes at least the byte for its kind, so an array cannot have more items than
        // bytes are left. The test comes before reserve, which would otherwise be asked for
        // whatever size the data claims.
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
    // ReadDecl reads these fields in the same order and widths; a field added here has to be added
    // there.
    s << d.Name << d.IsFunction << quint8(d.ResultType) << qint32(d.Row) << qint32(d.Col) << qint32(d.Params.size());
    for (const TScriptParam& p : d.Params)
        s << p.Name << quint8(p.Type) << quint8(p.Mode);
}

bool ValidType(quint8 t)
{
    // Relies on Array being the last type. Void passes, since it is the result type of a procedure
    // and the type of its result slot.
    return t <= quint8(T::Array);
}

bool ReadDecl(QDataStream& s, TScriptProcDecl& d)
{
    quint8 result = 0;
    qint32 row = 0, col = 0, count = 0;
    s >> d.Name >> d.IsFunction >> result >> row >> col >> count;
    // Checked before the numbers are cast to the enumeration or used as a loop bound. The 255 is
    // also the limit that Verify sets for the arguments of a built-in call.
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
    // Compares the count with what the remaining bytes could hold, so memory is not reserved for
    // entries that cannot exist. A count of 1000 with at least 4 bytes each needs 4000 bytes left.
    // The product is computed in 64 bits and cannot overflow.
    if (count < 0 || qint64(count) * minBytesEach > s.device()->bytesAvailable())
        return false;
    n = Int(count);
    return true;
}

} // namespace

// Writes routines, imports, constants, globals, code and line table, in the order in which Load
// reads them. The payload is built first because the header contains its size and checksum.
QByteArray TScriptProgram::Save() const
{
    QByteArray payload;
    {
        QDataStream s(&payload, QIODevice::WriteOnly);
        // Pins the encoding of texts and numbers, so that it does not change with the Qt version
        // in use. Load sets the same version and byte order.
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
    // Append mode puts the three numbers behind the magic bytes already in the array.
    QDataStream h(&out, QIODevice::Append);
    h.setByteOrder(QDataStream::LittleEndian);
    const quint32 crc = quint32(crc32(0L, reinterpret_cast<const Bytef*>(payload.constData()), uInt(payload.size())));
    h << FormatVersion << quint32(payload.size()) << crc;
    out.append(payload);
    return out;
}

// Goes from cheap checks to thorough ones: magic, format number, size and checksum, then the
// sections with bounded counts, and Verify last. All is read into p and moved to program at the
// end, so after a failure the caller's program is unchanged and error tells why.
bool TScriptProgram::Load(const QByteArray& data, TScriptProgram& program, QString& error)
{
    if (data.size() < HeaderSize || std::memcmp(data.constData(), Magic, 8) != 0) {
        error = QStringLiteral("Not compiled code of this script engine; recompile the script");
        return false;
    }
    // Bytes 8 to 19, between the magic and the payload.
    QDataStream h(data.mid(8, 12));
    h.setByteOrder(QDataStream::LittleEndian);
    quint32 version = 0, size = 0, crc = 0;
    h >> version >> size >> crc;
    if (version != FormatVersion) {
        error = QStringLiteral("Compiled code of another engine version (%1); recompile the script").arg(version);
        return false;
    }
    const QByteArray payload = data.mid(HeaderSize);
    // The size must match exactly, so data that was cut off or has something added is refused as
    // well as data with changed bytes.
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
    // The number passed to ReadCount is a lower limit for the bytes of one entry. Below it is 1
    // for a constant (its kind), 5 for a global (type byte and text length), 4 for a code word and
    // 8 for a line pair.
    if (!ReadCount(s, n, 8))
        return bad();
    for (qint32 i = 0; i < n; ++i) {
        TScriptRoutineInfo r;
        if (!ReadDecl(s, r.Decl))
            return bad();
        s >> r.Entry >> r.CodeEnd >> r.SlotCount >> r.StackSize;
        // Each slot type is one byte, so the count is held against the bytes left as well as
        // against the limit for a routine.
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
    // Reads past the end have been collected in the status up to this point. Bytes left over mean
    // that the sections were not split the way Save wrote them.
    if (s.status() != QDataStream::Ok || !s.atEnd())
        return bad();
    // RowAt uses a binary search, which needs ascending offsets.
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

// Checks, routine by routine, that opcodes and operands are in range, that jumps land on
// instructions of the same routine, and that the stack neither runs empty nor exceeds StackSize.
// It stops at the first fault and names the place in error.
bool TScriptProgram::Verify(QString& error) const
{
    const qint32 codeSize = qint32(Code.size());
    const qint32 constCount = qint32(Constants.size());
    const qint32 globalCount = qint32(GlobalTypes.size());
    for (qsizetype ri = 0; ri < Routines.size(); ++ri) {
        const TScriptRoutineInfo& r = Routines[ri];
        const qint32 params = qint32(r.Decl.Params.size());
        // The slots must at least hold the parameters and the result. The bounds on Entry and
        // CodeEnd come first, because the vectors below are sized by their difference.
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
        // Marks the offsets at which an instruction begins, so that a jump into the operands of
        // another one is refused. In depthAt, -1 means that the offset has not been reached yet.
        std::vector<char> start(size_t(r.CodeEnd - r.Entry), 0);
        for (qint32 pc = r.Entry; pc < r.CodeEnd;) {
            const qint32 raw = Code[size_t(pc)];
            if (raw < 0 || raw >= qint32(Op::OpcodeCount)) {
                error = QStringLiteral("opcode at %1").arg(pc);
                return false;
            }
            start[size_t(pc - r.Entry)] = 1;
            // The opcode was checked just above, so OperandCount is asked about known opcodes.
            // Pass 2 can then read the operands without looking at the end of the code again.
            pc += 1 + OperandCount(Op(raw));
            if (pc > r.CodeEnd) {
                error = QStringLiteral("truncated instruction");
                return false;
            }
        }
        auto slotOk = [&](qint32 s) { return s >= 0 && s < r.SlotCount; };
        // The Ref instructions follow an address, and by-reference parameters are the slots that
        // contain one.
        auto refOk = [&](qint32 s) { return s >= 0 && s < params && r.Decl.Params[s].ByRef(); };
        auto typeOk = [&](qint32 t) { return t >= 0 && t <= qint32(T::Array) && t != qint32(T::Void); };
        auto targetOk = [&](qint32 t) { return t >= r.Entry && t < r.CodeEnd && start[size_t(t - r.Entry)]; };
        // Pass 2: operand stack depth along every path.
        std::vector<qint32> work{r.Entry};
        depthAt[0] = 0;
        // Notes the depth at the first arrival and queues the instruction; a later arrival has to
        // bring the same depth. An instruction is thus processed once, and the walk ends in spite
        // of backward jumps. If one branch of an if left an extra value, it would reach the common
        // end with depth 1 against 0 and fail here.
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
            // These describe the path that falls through to the next instruction. A jump passes
            // the depth at its target to flow itself.
            int pops = 0, pushes = 0;
            if (op >= Op::BinaryFirst) {
                const TScriptBinaryForm form = BinaryFormOf(op);
                switch (StackForm(form)) {
                case TScriptBinaryForm::SS: pops = 2; pushes = 1; break;
                case TScriptBinaryForm::SL: ok = slotOk(a); pops = 1; pushes = 1; break;
                case TScriptBinaryForm::SK: ok = a >= 0 && a < constCount; pops = 1; pushes = 1; break;
                case TScriptBinaryForm::LS: ok = slotOk(a); pops = 1; pushes = 1; break;
                case TScriptBinaryForm::LL: ok = slotOk(a) && slotOk(b); pushes = 1; break;
                case TScriptBinaryForm::LK: ok = slotOk(a) && b >= 0 && b < constCount; pushes = 1; break;
                default: ok = false; break;
                }
                const int n = OperandCount(op);
                if (IsStoreForm(form)) {
                    // Slot and type are the last two operand words. For LKV, n is 4: words 1 and 2
                    // are the operands, word 3 is the target slot and word 4 its type.
                    ok = ok && slotOk(Code[size_t(pc + n - 1)]) && typeOk(Code[size_t(pc + n)]);
                    pushes = 0;
                } else if (IsJumpForm(form)) {
                    // The depth is tested before flow is called, because a negative depth noted in
                    // depthAt would look like an offset not reached yet.
                    ok = ok && BinaryOpOfCode(op) >= TScriptOp::Equal && depth >= pops
                         && flow(Code[size_t(pc + n)], depth - pops);
                    pushes = 0;
                }
            } else {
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
            case Op::Negate:
            case Op::Not: pops = 1; pushes = 1; break;
            case Op::Convert: ok = typeOk(a); pops = 1; pushes = 1; break;
            case Op::Jump: ok = flow(a, depth); falls = false; break;
            case Op::JumpIfFalse:
            case Op::JumpIfTrue: ok = depth >= 1 && flow(a, depth - 1); pops = 1; break;
            // AndThen and OrElse keep the value when they jump and drop it when they fall through,
            // unlike JumpIfFalse. From depth 3 the target gets 3 and the next instruction 2.
            case Op::AndThen:
            case Op::OrElse: ok = depth >= 1 && flow(a, depth); pops = 1; break;
            case Op::Call:
                // The argument count in the code must equal that of the called routine, since that
                // many values are taken off the stack.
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
                // Built-ins may be called with fewer arguments than declared, so the count is
                // checked for its range alone.
                ok = a >= 0 && a < Imports.size() && Imports[a].Builtin && b >= 0 && b <= 255;
                pops = b;
                pushes = 1;
                break;
            case Op::Return: falls = false; break;
            case Op::MakeArray: ok = a >= 0; pops = a; pushes = 1; break;
            case Op::Index: pops = 2; pushes = 1; break;
            case Op::IndexLocal: ok = slotOk(a); pops = 1; pushes = 1; break;
            case Op::AppendLocal: ok = slotOk(a) && typeOk(b); pops = 1; break;
            case Op::CopyLocal: ok = slotOk(a) && slotOk(b) && typeOk(Code[size_t(pc + 3)]); break;
            case Op::SetLocal: ok = slotOk(a) && b >= 0 && b < constCount && typeOk(Code[size_t(pc + 3)]); break;
            case Op::StoreIndexLocal: ok = slotOk(a); pops = 2; break;
            case Op::StoreIndexGlobal: ok = a >= 0 && a < globalCount; pops = 2; break;
            case Op::StoreIndexRef: ok = refOk(a); pops = 2; break;
            case Op::ForTestLocal:
            case Op::ForStepLocal:
                // The loop instructions do not touch the stack, so the target and the next
                // instruction get the same depth.
                ok = slotOk(a) && slotOk(b) && flow(Code[size_t(pc + 4)], depth);
                break;
            default: ok = false; break;
                }
            }
            // One test for underflow serves all opcodes. It has to come before the depth is
            // changed, because an instruction that pushes as well could hide a missing value:
            // Index at depth 1 would end at 0.
            if (ok && depth < pops)
                ok = false;
            depth += pushes - pops;
            if (ok && depth > r.StackSize)
                ok = false;
            // Jump and Return do not continue behind themselves. Other instructions need a next
            // one inside the routine, so code cannot run into the routine that follows.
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
