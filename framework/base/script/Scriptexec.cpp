/*
 * Executes compiled script routines on a stack machine and reports what goes wrong as an
 * EScriptRuntimeError with the routine and the line. Load verifies a program, binds its imports
 * and prepares tables per routine; Run then lays the arguments on the value stack and hands over
 * to Execute, a threaded loop over the instruction words. A host function called from that loop
 * may start another run on the same executor, which builds its frames above those in progress and
 * draws on the same step count. Sp and FrameCount must therefore match the frames still in
 * progress whenever a run starts or ends. DutchErrorText stands apart and turns known error texts
 * into Dutch.
 */
#include "Scriptexec.h"

#include "script/Scriptbuiltins.h"
#include "script/Scriptcompiler.h"
#include "script/Scriptparser.h"

#include <QHash>
#include <QList>
#include <QRegularExpression>

#include <atomic>
#include <cmath>
#include <iterator>
#include <limits>
#include <vector>

using Op = TScriptOpcode;
using T = TScriptType;
using Scriptvalue::TScriptOp;

// The base class is initialised before the members, so the message is composed while procName and
// text still hold their contents; they are moved into the fields afterwards. A row of 0 or less
// means that no line is known and leaves the line out of the message.
EScriptRuntimeError::EScriptRuntimeError(QString procName, int row, QString text, TScriptErrorKind kind)
    : Exception(row > 0 ? QStringLiteral("Runtime error in %1 at line %2: %3").arg(procName).arg(row).arg(text)
                        : QStringLiteral("Runtime error in %1: %2").arg(procName, text)),
      FProcName(std::move(procName)), FRow(row), FText(std::move(text)), FKind(kind)
{
}

EScriptRuntimeError::~EScriptRuntimeError() = default;

namespace {

// Room for the frames of the deepest allowed recursion of ordinary formulas;
// a call that would not fit fails as a stack overflow.
constexpr int StackCapacity = 1 << 16;

// Runs started by host functions from inside a run (each one a C++ call
// over the previous): enough for any sensible callback, and a small part of
// a worker thread's stack.
constexpr int MaxNestedRuns = 64;

// These defaults are shared by all threads and copied into an executor when it is created, so a
// change reaches executors made later and not existing ones. Relaxed order is enough because each
// is a number on its own that guards no other data.
std::atomic<qint64> DefaultBudget{TScriptExec::StandardInstructionBudget};
std::atomic<qint64> DefaultSizeLimit{TScriptExec::StandardValueSizeLimit};
std::atomic<qint64> DefaultMemory{TScriptExec::StandardMemoryBudget};

// The settings texts meeting numbers are read with, looked up once (the
// reference stays valid; changes to the settings show through it).
const TFormatSettings& Settings = DefaultFormatSettings();

// One of the executor's limits, raised inside the loop and turned into an
// EScriptRuntimeError of its kind.
struct TLimitReached
{
    // Travels through the handler in Execute into the EScriptRuntimeError, so that a caller can
    // tell a reached limit from an ordinary failure.
    TScriptErrorKind Kind;
    QString Text;
};

// Takes 64 bits so that an Int64 index appears in the message uncut. Callers count on it not
// returning: they use the index directly after the check.
[[noreturn]] void RaiseIndex(qint64 index)
{
    throw EVariantBadIndexError(QStringLiteral("Index out of bounds (%1)").arg(index));
}

// Brings v to a static type in place, or throws what the conversion throws. Each case tests the
// kind first, because a value that already fits must stay as it is. Void and Variant ask for
// nothing, so there any kind passes.
[[gnu::noinline]] void ConvertSlow(TScriptValue& v, T type)
{
    const TFormatSettings& fs = Settings;
    switch (type) {
    case T::Void:
    case T::Variant:
        return;
    case T::Integer:
        if (v.Kind() != TScriptKind::Integer)
            v = TScriptValue(v.ToInteger(fs));
        return;
    case T::Int64:
        if (v.Kind() != TScriptKind::Int64)
            v = TScriptValue(v.ToInt64(fs));
        return;
    case T::Double:
        if (v.Kind() != TScriptKind::Double)
            v = TScriptValue(v.ToDouble(fs));
        return;
    case T::Currency:
        if (v.Kind() != TScriptKind::Currency)
            v = TScriptValue(v.ToCurrency(fs));
        return;
    case T::Boolean:
        if (v.Kind() != TScriptKind::Boolean)
            v = TScriptValue(v.ToBoolean(fs));
        return;
    case T::String:
        if (v.Kind() != TScriptKind::String)
            v = TScriptValue(v.ToString(fs));
        return;
    case T::Char:
        // A Char is held as a String of exactly one character. Other values are turned into text
        // first and then measured, so the Integer 7 passes as the text 7 while 42 is refused.
        if (v.Kind() != TScriptKind::String || v.RawString().size() != 1) {
            QString s = v.ToString(fs);
            if (s.size() != 1)
                throw EConvertError(QStringLiteral("'%1' is not a single character").arg(s));
            v = TScriptValue(std::move(s));
        }
        return;
    case T::DateTime:
        if (v.Kind() != TScriptKind::DateTime)
            v = TScriptValue::FromDateTime(v.ToDateTime(fs));
        return;
    case T::Array:
        // There is no conversion into an array: an array passes unchanged and another kind is a
        // cast error.
        if (v.Kind() != TScriptKind::Array)
            Scriptvalue::RaiseCastError(v, Variants::varArray | Variants::varVariant);
        return;
    }
}

// The kind a value of each static type holds (Char: a String of one
// character, checked in ConvertSlow).
constexpr TScriptKind KindOfType[] = {
    TScriptKind::Unassigned, // Void
    TScriptKind::Unassigned, // Variant
    TScriptKind::Integer,  TScriptKind::Int64,   TScriptKind::Double, TScriptKind::Currency,
    TScriptKind::Boolean,  TScriptKind::String,  TScriptKind::Null, // Char
    TScriptKind::DateTime, TScriptKind::Array,
};
// The table is indexed by the numeric value of TScriptType, so its order must follow that enum.
// The assertion catches a missing or extra entry, but not two entries that changed places.
static_assert(std::size(KindOfType) == size_t(T::Array) + 1);

// The inlined quick test before ConvertSlow. Comparing with T::Variant relies on Void and Variant
// being the first two enumerators. A String on its way to Char does not match its table entry and
// so goes on to the length check.
Q_ALWAYS_INLINE void ConvertTo(TScriptValue& v, T type)
{
    if (type <= T::Variant || v.Kind() == KindOfType[size_t(type)])
        return;
    ConvertSlow(v, type);
}

// Decides conditions for the jumps and for AndThen and OrElse. A value that is not a Boolean is
// converted by the variant rules, which may throw, so a condition can end the run.
inline bool Truth(const TScriptValue& v)
{
    return v.Kind() == TScriptKind::Boolean ? v.RawBoolean() : v.ToBoolean(Settings);
}

// Boolean is not counted as ordinal here, so arithmetic with a Boolean takes the general path.
inline bool IsOrdinalKind(TScriptKind k)
{
    return k == TScriptKind::Integer || k == TScriptKind::Int64;
}

// The kind must have been checked with IsOrdinalKind first: whatever is not an Integer is read as
// an Int64.
inline qint64 OrdinalOf(const TScriptValue& v)
{
    return v.Kind() == TScriptKind::Integer ? v.RawInteger() : v.RawInt64();
}

// Compares instead of subtracting, because the difference between two far apart Int64 values would
// not fit in 64 bits.
template<typename N>
inline int Sign(N x, N y)
{
    return x < y ? -1 : (y < x ? 1 : 0);
}

// Turns the -1, 0 or 1 of Sign into the outcome of one operator, chosen at compile time. With cmp
// = -1, NotEqual, Less and LessEqual hold and the other three do not. The last branch stands for
// GreaterEqual, so OP must be a comparison.
template<TScriptOp OP>
inline bool Decide(int cmp)
{
    if constexpr (OP == TScriptOp::Equal)
        return cmp == 0;
    else if constexpr (OP == TScriptOp::NotEqual)
        return cmp != 0;
    else if constexpr (OP == TScriptOp::Less)
        return cmp < 0;
    else if constexpr (OP == TScriptOp::LessEqual)
        return cmp <= 0;
    else if constexpr (OP == TScriptOp::Greater)
        return cmp > 0;
    else
        return cmp >= 0;
}

// x OP y for the four real operations, checked as Scriptvalue::RealOp.
template<TScriptOp OP>
Q_ALWAYS_INLINE double Real(double x, double y)
{
    double r;
    if constexpr (OP == TScriptOp::Add)
        r = x + y;
    else if constexpr (OP == TScriptOp::Subtract)
        r = x - y;
    else if constexpr (OP == TScriptOp::Multiply)
        r = x * y;
    else
        r = x / y;
    // One test after the operation covers overflow, division by zero and undefined results: 1 / 0
    // gives infinity and ends up in CheckReal, which gets the operands as well as the result to
    // decide on.
    if (!std::isfinite(r)) [[unlikely]]
        return Scriptvalue::CheckReal(OP, x, y, r);
    return r;
}

// The four operations that Real can do. IntDivide and Modulus are left out because they work on
// whole numbers and have a branch of their own in Bin.
constexpr bool IsArithmetic(TScriptOp op)
{
    return op == TScriptOp::Add || op == TScriptOp::Subtract || op == TScriptOp::Multiply || op == TScriptOp::Divide;
}

// Relies on the six comparisons standing last in TScriptOp, with Equal as the first of them. An
// operator added after them would be taken for a comparison.
constexpr bool IsComparison(TScriptOp op)
{
    return op >= TScriptOp::Equal;
}

// Kept out of line because Test is expanded into every comparison handler; the call would
// otherwise repeat its set-up code in each of them.
template<TScriptOp OP>
[[gnu::noinline]] bool TestGeneral(const TScriptValue& a, const TScriptValue& b)
{
    return Scriptvalue::Compare(OP, a, b, Settings);
}

// a OP b for the six comparisons, as Scriptvalue::Compare decides it.
template<TScriptOp OP>
Q_ALWAYS_INLINE bool Test(const TScriptValue& a, const TScriptValue& b)
{
    // The kinds are read once and the commonest pair, two Integers, is tested first. A pair that
    // none of the branches settles reaches TestGeneral at the end, so leaving out a pair costs
    // time and not correctness.
    const TScriptKind ka = a.Kind();
    const TScriptKind kb = b.Kind();
    if (ka == TScriptKind::Integer && kb == TScriptKind::Integer)
        return Decide<OP>(Sign(a.RawInteger(), b.RawInteger()));
    if (ka == TScriptKind::Double || kb == TScriptKind::Double) {
        // An Integer converts to double exactly, so mixing it with a Double loses nothing. An
        // Int64 may have more digits than a double can hold; a Double with an Int64 therefore goes
        // to TestGeneral.
        if ((ka == TScriptKind::Double || ka == TScriptKind::Integer)
            && (kb == TScriptKind::Double || kb == TScriptKind::Integer)) {
            const double x = ka == TScriptKind::Double ? a.RawDouble() : double(a.RawInteger());
            const double y = kb == TScriptKind::Double ? b.RawDouble() : double(b.RawInteger());
            return Decide<OP>(Sign(x, y));
        }
    } else if (IsOrdinalKind(ka) && IsOrdinalKind(kb)) {
        return Decide<OP>(Sign(OrdinalOf(a), OrdinalOf(b)));
    } else if constexpr (OP == TScriptOp::Equal || OP == TScriptOp::NotEqual) {
        // Equality of two texts can be decided directly, character by character. For the ordering
        // operators two texts go to TestGeneral.
        if (ka == TScriptKind::String && kb == TScriptKind::String) {
            const bool same = a.RawString() == b.RawString();
            return OP == TScriptOp::Equal ? same : !same;
        }
    }
    return TestGeneral<OP>(a, b);
}

// dst := a + b for two texts: in place when dst is a (a text that no other
// value shares grows without a copy).
[[gnu::noinline]] void JoinTexts(TScriptValue& dst, const TScriptValue& a, const TScriptValue& b)
{
    // The length is checked before the text is built, so a result over the limit is refused before
    // its memory is spent. Adding as qint64 keeps the sum itself from overflowing.
    Scriptvalue::CheckLength(qint64(a.RawString().size()) + b.RawString().size());
    if (&dst == &a)
        dst.AppendString(b.RawString());
    else
        dst = TScriptValue(a.RawString() + b.RawString());
}

// dst := a OP b. The kinds formulas compute with most (Integer, Int64,
// Double, their mixes, texts) are done here in place; everything else goes
// through the variant rules of Scriptvalue::BinaryOp, which give the same
// results. dst may be a or b.
template<TScriptOp OP>
[[gnu::noinline]] void BinGeneral(TScriptValue& dst, const TScriptValue& a, const TScriptValue& b)
{
    // The result is complete before it is assigned, which is why dst may be one of the operands.
    dst = Scriptvalue::BinaryOp(OP, a, b, Settings);
}

// Each quick path returns as soon as it has stored its result, and whatever remains falls through
// to BinGeneral on the last line. Shl and Shr have no quick path at all. In every path the
// operands must be read before dst is written, because the handlers pass the same value as dst and
// as operand.
template<TScriptOp OP>
Q_ALWAYS_INLINE void Bin(TScriptValue& dst, const TScriptValue& a, const TScriptValue& b)
{
    const TScriptKind ka = a.Kind();
    const TScriptKind kb = b.Kind();
    if constexpr (IsArithmetic(OP)) {
        if (ka == TScriptKind::Double) {
            if (kb == TScriptKind::Double) {
                dst.SetDouble(Real<OP>(a.RawDouble(), b.RawDouble()));
                return;
            }
            if (kb == TScriptKind::Integer) {
                dst.SetDouble(Real<OP>(a.RawDouble(), double(b.RawInteger())));
                return;
            }
        } else if (ka == TScriptKind::Integer) {
            if (kb == TScriptKind::Integer) {
                // Widening to 64 bits comes before the operation. The sum 2147483647 + 1 thus
                // reaches SetIntegerResult as 2147483648 instead of overflowing, and even the
                // product of two Integers fits.
                const qint64 x = a.RawInteger();
                const qint64 y = b.RawInteger();
                if constexpr (OP == TScriptOp::Add) {
                    dst.SetIntegerResult(x + y);
                    return;
                } else if constexpr (OP == TScriptOp::Subtract) {
                    dst.SetIntegerResult(x - y);
                    return;
                } else if constexpr (OP == TScriptOp::Multiply) {
                    dst.SetIntegerResult(x * y);
                    return;
                } else {
                    // Dividing two Integers gives a Double: 7 / 2 becomes 3.5. The quotient of two
                    // Integers is finite for any y but 0, so no check as in Real is needed; y = 0
                    // falls through to BinGeneral, which applies the variant rules for it.
                    if (y != 0) {
                        dst.SetDouble(double(x) / double(y));
                        return;
                    }
                }
            } else if (kb == TScriptKind::Double) {
                dst.SetDouble(Real<OP>(double(a.RawInteger()), b.RawDouble()));
                return;
            }
        }
        // Two Integers have already returned for the other three operators, so at least one side
        // is an Int64 in this block. Division is excluded, and with an Int64 it goes to
        // BinGeneral.
        if constexpr (OP != TScriptOp::Divide) {
            if (IsOrdinalKind(ka) && IsOrdinalKind(kb)) {
                // With an Int64 on either side; beyond 64 bits is the variant
                // overflow of the general path.
                const qint64 x = OrdinalOf(a);
                const qint64 y = OrdinalOf(b);
                qint64 r;
                bool overflow;
                if constexpr (OP == TScriptOp::Add)
                    overflow = __builtin_add_overflow(x, y, &r);
                else if constexpr (OP == TScriptOp::Subtract)
                    overflow = __builtin_sub_overflow(x, y, &r);
                else
                    overflow = __builtin_mul_overflow(x, y, &r);
                // The result may be used only when the builtin reports no overflow, since
                // otherwise r holds the wrapped value. With 9223372036854775807 + 1 the flag is
                // set, dst stays untouched and BinGeneral receives the original operands.
                if (!overflow) {
                    dst.SetInt64(r);
                    return;
                }
            }
        }
        if constexpr (OP == TScriptOp::Add) {
            // Both sides must be texts. A text with a number is left to BinGeneral, where the
            // variant rules decide between adding and joining.
            if (ka == TScriptKind::String && kb == TScriptKind::String) {
                JoinTexts(dst, a, b);
                return;
            }
        }
    } else if constexpr (IsComparison(OP)) {
        dst.SetBoolean(Test<OP>(a, b));
        return;
    } else if constexpr (OP == TScriptOp::IntDivide || OP == TScriptOp::Modulus) {
        if (IsOrdinalKind(ka) && IsOrdinalKind(kb)) {
            const qint64 x = OrdinalOf(a);
            const qint64 y = OrdinalOf(b);
            // 0 and -1 (overflow of the lowest Int64) take the general path.
            if (y != 0 && y != -1) {
                // C++ division rounds towards zero and the remainder takes the sign of x: -7 and 2
                // give -3 and -1.
                const qint64 r = OP == TScriptOp::IntDivide ? x / y : x % y;
                // One Int64 operand makes the result an Int64, even when the number is small, so
                // the kind does not depend on the values.
                if (ka == TScriptKind::Int64 || kb == TScriptKind::Int64)
                    dst.SetInt64(r);
                else
                    dst.SetIntegerResult(r);
                return;
            }
        }
    } else if constexpr (OP == TScriptOp::And || OP == TScriptOp::Or || OP == TScriptOp::Xor) {
        // Both operands have been evaluated by now. Skipping the right side is the work of AndThen
        // and OrElse, not of this operator.
        if (ka == TScriptKind::Boolean && kb == TScriptKind::Boolean) {
            const bool x = a.RawBoolean();
            const bool y = b.RawBoolean();
            dst.SetBoolean(OP == TScriptOp::And ? (x && y) : OP == TScriptOp::Or ? (x || y) : (x != y));
            return;
        }
        // Two Integers are combined bit by bit: 6 and 3 give 2 for And, 7 for Or and 5 for Xor.
        // Any mixture with another kind is left to BinGeneral.
        if (ka == TScriptKind::Integer && kb == TScriptKind::Integer) {
            const int x = a.RawInteger();
            const int y = b.RawInteger();
            dst.SetInteger(OP == TScriptOp::And ? (x & y) : OP == TScriptOp::Or ? (x | y) : (x ^ y));
            return;
        }
    }
    BinGeneral<OP>(dst, a, b);
}

// dst := container[index]; dst may be the index.
inline void IndexValue(TScriptValue& dst, const TScriptValue& container, const TScriptValue& index)
{
    // The index is taken out before dst is written, because IndexLocal passes the index slot as
    // dst as well.
    const qint64 i = index.Kind() == TScriptKind::Integer ? index.RawInteger() : index.ToInt64(Settings);
    if (container.IsArray()) {
        // Arrays count from 0 and texts from 1. An array of three accepts 0 to 2, while the text
        // abc gives a for 1 and c for 3 and raises for 0 and 4.
        if (i < 0 || i >= container.ArrayLength())
            RaiseIndex(i);
        dst = container.ArrayItem(int(i));
    } else if (container.IsString()) {
        const QString& s = container.RawString();
        if (i < 1 || i > s.size())
            RaiseIndex(i);
        // A new text of one character is complete before the assignment. That matters in the Index
        // instruction, where dst is the container that s refers into.
        dst = TScriptValue(QString(s[qsizetype(i - 1)]));
    } else {
        throw EVariantInvalidOpError(QStringLiteral("Variant is not an array"));
    }
}

// A registered host function with the declaration it was registered under, which Bind compares
// with what the script was compiled against.
struct THost
{
    TScriptProcDecl Decl;
    TScriptHostFunction Function;
};

// What a call instruction finds behind its import number. The entries stand in the same order as
// the imports of the program, so the number indexes both lists.
struct TBoundImport
{
    // Points into the import list of the loaded program and is valid as long as Private holds on
    // to that program.
    const TScriptProcDecl* Decl = nullptr;
    // Empty while no function of that name is registered. This is allowed until the call is
    // actually reached.
    TScriptHostFunction Host;             // host functions
    TScriptBuiltinHandler Builtin = nullptr; // built-ins
};

// What a call has to remember of its caller. L_Call pushes one and L_Return takes it off again;
// positions are kept as indexes rather than pointers.
struct TFrame
{
    // The caller's routine, or -1 in the frame that Run pushes for an entry from outside.
    int Routine;
    // Index into the code of the instruction after the call.
    qint32 ReturnPc;
    // Stack index of the caller's first slot.
    int Base;
};

// What a call needs of a routine, in one place.
struct TRoutineRun
{
    qint32 Entry = 0;
    // SlotCount covers the parameters, the result and the locals; StackSize is the extra room for
    // operands above them. A call checks their sum once, so that the handlers can push without
    // testing.
    qint32 SlotCount = 0;
    qint32 StackSize = 0;
    qint32 ParamCount = 0;
    // This pointer and the two below lead into SlotDefaults, ParamTypes and ParamByRef of Private.
    // Whoever rebuilds those must fill this table again, as Load does.
    const TScriptValue* Defaults = nullptr; // SlotCount values
    const T* ParamTypes = nullptr;          // ParamCount
    const bool* ParamByRef = nullptr;       // ParamCount
};

} // namespace

// The state of one executor. Nothing in it is locked, so two threads must not use the same
// executor at once. Runs started from inside a run share all of it, above all Stack, Frames and
// Remaining.
class TScriptExec::Private
{
public:
    // Held for as long as it is loaded, because Imports points into it.
    std::shared_ptr<const TScriptProgram> Program;
    // Keyed by the lower case name. Loading another program leaves it alone, so functions can be
    // registered before any program is loaded and serve the next one too.
    QHash<QString, THost> Hosts;
    std::vector<TBoundImport> Imports;
    // Owns the initial values that Routines points to; the two lists below own the parameter types
    // and the by-reference flags in the same way.
    std::vector<QList<TScriptValue>> SlotDefaults;
    std::vector<std::vector<T>> ParamTypes;
    std::vector<std::unique_ptr<bool[]>> ParamByRef;
    std::vector<TRoutineRun> Routines;
    // Keeps its values from one run to the next; Load sets them back to the defaults of their
    // types.
    std::vector<TScriptValue> Globals;
    // Keyed by the lower case name, which makes lookups blind to case. When two names coincide,
    // the later one wins.
    QHash<QString, int> ProcIndex;
    QHash<QString, int> GlobalIndex;
    // Why the last load failed; a new load clears it first.
    QString LastError;

    // One block that does not grow. The pointers into it that Execute keeps, and the argument span
    // a host function holds, therefore stay valid while a nested run uses the part above.
    std::unique_ptr<TScriptValue[]> Stack;
    // Per stack slot: the variable a by-reference argument stands for, as a
    // stack index (>= 0) or a global (-2 - index); -1 for none.
    std::unique_ptr<qint32[]> Refs;
    // The first free position as Run sees it. Execute works with a local copy and writes this one
    // before a host or built-in call and when it returns, so in between it lags behind.
    int Sp = 0;
    // The frames of the calls in progress: FrameCount of them, in an array
    // that always has room for MaxCallDepth + 1.
    std::vector<TFrame> Frames;
    // Counts the frames of all runs in progress together, including the one each Run pushes for
    // itself. The limit on call depth therefore spans nested runs.
    int FrameCount = 0;
    // Counted separately from the frames, since every nested run also uses the C++ stack of the
    // thread, which a script call inside Execute does not.
    int NestedRuns = 0;
    int MaxCallDepth = 1000;
    // Read once, at creation. A value of 0 means no limit on steps; Run turns it into the largest
    // qint64.
    qint64 Budget = DefaultBudget.load(std::memory_order_relaxed);
    qint64 SizeLimit = DefaultSizeLimit.load(std::memory_order_relaxed);
    qint64 MemoryBudget = DefaultMemory.load(std::memory_order_relaxed);
    // Steps left to the outermost run (shared by the runs host functions
    // start inside it).
    qint64 Remaining = 0;

    // The stack is allocated at the first run and then kept, so an executor that is only loaded
    // and asked for names does not pay for it.
    void EnsureStack()
    {
        if (Stack)
            return;
        Stack = std::make_unique<TScriptValue[]>(StackCapacity);
        Refs = std::make_unique<qint32[]>(StackCapacity);
        // The new array starts at zero, and 0 would mean the variable in stack slot 0. It must be
        // filled with -1, which stands for none.
        std::fill_n(Refs.get(), StackCapacity, -1);
    }

    // Frees the values left in the stack from `from` on.
    void ClearStack(int from) noexcept
    {
        // Goes on to the end of the stack and not just to Sp: popping only moves the pointer, so
        // values may still lie above it. The test spares an assignment for slots that are empty
        // already.
        for (int i = from; i < StackCapacity; ++i)
            if (!Stack[i].IsUnassigned())
                Stack[i] = TScriptValue();
    }

    // Turns an entry of Refs back into the variable. 12 is stack slot 12, -2 is global 0 and -5 is
    // global 3; -1 and numbers outside both ranges throw.
    TScriptValue& Deref(qint32 ref)
    {
        if (ref >= 0 && ref < StackCapacity)
            return Stack[ref];
        // Widened before the sign is changed, because the negative of the lowest qint32 does not
        // fit in 32 bits.
        const qint64 g = -qint64(ref) - 2;
        if (ref <= -2 && g < qint64(Globals.size()))
            return Globals[size_t(g)];
        throw Exception(QStringLiteral("Invalid variable reference"));
    }

    // Looks up a function for every import of the current Program. The new list replaces Imports
    // only after all of them have passed, so a failure leaves Imports as it was and puts the
    // reason in error.
    bool Bind(QString& error)
    {
        std::vector<TBoundImport> bound;
        bound.reserve(size_t(Program->Imports.size()));
        for (const TScriptImport& imp : Program->Imports) {
            TBoundImport b;
            b.Decl = &imp.Decl;
            if (imp.Builtin) {
                const TScriptBuiltin* builtin = Scriptbuiltins::Find(imp.Decl.Name);
                const TScriptProcDecl* decl = Scriptcompiler::BuiltinDecl(imp.Decl.Name);
                // Calls were compiled for the signature stored in the import. If the built-in now
                // takes other parameters, the arguments on the stack would no longer match, so the
                // program is refused.
                if (!builtin || !decl || !decl->SameSignature(imp.Decl)) {
                    error = QStringLiteral("Built-in '%1' is unknown or changed; recompile the script").arg(imp.Decl.Name);
                    return false;
                }
                b.Builtin = builtin->Handler;
            } else {
                const auto it = Hosts.constFind(imp.Decl.Name.toLower());
                // A host function that is not registered yet is no error here. Its entry stays
                // empty; RegisterFunction can still fill it, and otherwise the call itself fails.
                if (it != Hosts.constEnd()) {
                    if (!it->Decl.SameSignature(imp.Decl)) {
                        error = QStringLiteral("Host function '%1' is registered as '%2' but the script was compiled against '%3'")
                                    .arg(imp.Decl.Name, it->Decl.ToString(), imp.Decl.ToString());
                        return false;
                    }
                    b.Host = it->Function;
                }
            }
            bound.push_back(std::move(b));
        }
        Imports = std::move(bound);
        return true;
    }

    // Installs a program in place of the current one. On failure it returns false with the reason
    // in LastError, and the earlier program with its globals stays in use.
    bool Load(std::shared_ptr<const TScriptProgram> program)
    {
        LastError.clear();
        if (!program) {
            LastError = QStringLiteral("No program");
            return false;
        }
        QString why;
        // Must come before anything else uses the program: Execute indexes code, slots, constants
        // and imports without testing them and relies on this check.
        if (!program->Verify(why)) {
            LastError = QStringLiteral("Compiled code is damaged (%1)").arg(why);
            return false;
        }
        // Bind reads Program, so the new one has to be in place before it is known to be usable.
        // If binding fails, the previous program goes back and is bound again; that call gets why
        // as its error text, so LastError keeps the reason that matters.
        auto previous = std::move(Program);
        Program = std::move(program);
        if (!Bind(LastError)) {
            Program = std::move(previous);
            if (Program)
                Bind(why);
            return false;
        }
        const qsizetype count = Program->Routines.size();
        SlotDefaults.clear();
        // Reserved for all routines, so that adding one does not move the entries whose buffers
        // are already pointed to from Routines.
        SlotDefaults.reserve(size_t(count));
        ParamTypes.clear();
        ParamTypes.reserve(size_t(count));
        ParamByRef.clear();
        ParamByRef.reserve(size_t(count));
        Routines.assign(size_t(count), TRoutineRun());
        ProcIndex.clear();
        for (qsizetype i = 0; i < count; ++i) {
            const TScriptRoutineInfo& r = Program->Routines[i];
            QList<TScriptValue> defaults;
            defaults.reserve(r.SlotCount);
            for (T t : r.SlotTypes)
                defaults.append(Scriptparser::DefaultValue(t));
            SlotDefaults.push_back(std::move(defaults));
            std::vector<T> types;
            // A plain array of bool, because std::vector<bool> packs its bits and cannot hand out
            // a pointer to bool. The extra element keeps the array from being empty for a routine
            // without parameters.
            auto byRef = std::make_unique<bool[]>(size_t(r.Decl.Params.size()) + 1);
            for (qsizetype j = 0; j < r.Decl.Params.size(); ++j) {
                types.push_back(r.Decl.Params[j].Type);
                byRef[size_t(j)] = r.Decl.Params[j].ByRef();
            }
            ParamTypes.push_back(std::move(types));
            ParamByRef.push_back(std::move(byRef));
            // Gathers what L_Call needs, so that a call reads one compact record instead of
            // walking through the routine information.
            TRoutineRun& run = Routines[size_t(i)];
            run.Entry = r.Entry;
            run.SlotCount = r.SlotCount;
            run.StackSize = r.StackSize;
            run.ParamCount = qint32(r.Decl.Params.size());
            run.Defaults = SlotDefaults.back().constData();
            run.ParamTypes = ParamTypes.back().data();
            run.ParamByRef = ParamByRef.back().get();
            ProcIndex.insert(r.Decl.Name.toLower(), int(i));
        }
        // From here on nothing can refuse the program any more, so the old globals may go.
        Globals.clear();
        GlobalIndex.clear();
        for (qsizetype i = 0; i < Program->GlobalTypes.size(); ++i) {
            Globals.push_back(Scriptparser::DefaultValue(Program->GlobalTypes[i]));
            // QList::value returns an empty name when the list of names is shorter than the list
            // of types, where plain indexing would go out of range.
            GlobalIndex.insert(Program->GlobalNames.value(i).toLower(), int(i));
        }
        return true;
    }

    // Gives an error its place: the routine by number and the line through the code position. A
    // negative routine is shown as a question mark, and a negative position leaves the line out.
    [[noreturn]] void RaiseAt(int routine, qint32 pc, const QString& text, TScriptErrorKind kind = TScriptErrorKind::Failure)
    {
        const QString name = routine >= 0 ? Program->Routines[routine].Decl.Name : QStringLiteral("?");
        throw EScriptRuntimeError(name, pc >= 0 ? Program->RowAt(pc) : 0, text, kind);
    }

    // Throws the internal TLimitReached because the position is known only in Execute, whose
    // handler adds it. The text names the whole budget, not what was left.
    [[noreturn]] void BudgetExhausted() const
    {
        throw TLimitReached{TScriptErrorKind::BudgetExhausted,
                            QStringLiteral("Budget of %1 steps exhausted (loop passes and calls)").arg(Budget)};
    }

    TScriptValue Run(int procNo, std::span<const TScriptValue> args);
    // Runs until the frame count is back at entryFrames, which marks the return of the routine
    // that this call started.
    void Execute(int routine, qint32 entryPc, int entryBase, int entryFrames);
};

// Runs one routine from outside the loop. The checks come first and change no run state, so a
// refused call leaves a run in progress as it was. Afterwards everything raised here is put back
// on both the normal and the failing way out.
TScriptValue TScriptExec::Private::Run(int procNo, std::span<const TScriptValue> args)
{
    if (!Program)
        throw EScriptRuntimeError(QStringLiteral("?"), 0, QStringLiteral("No program loaded"));
    if (procNo < 0 || procNo >= Program->Routines.size())
        throw EScriptRuntimeError(QStringLiteral("?"), 0, QStringLiteral("Unknown procedure number %1").arg(procNo));
    EnsureStack();
    const TScriptRoutineInfo& r = Program->Routines[procNo];
    if (qsizetype(args.size()) != r.Decl.Params.size())
        throw EScriptRuntimeError(r.Decl.Name, 0, QStringLiteral("Expected %1 arguments, got %2").arg(r.Decl.Params.size()).arg(args.size()));
    if (FrameCount >= MaxCallDepth)
        throw EScriptRuntimeError(r.Decl.Name, 0, QStringLiteral("Maximum call depth of %1 exceeded").arg(MaxCallDepth),
                                  TScriptErrorKind::CallDepthExceeded);
    if (NestedRuns >= MaxNestedRuns)
        throw EScriptRuntimeError(r.Decl.Name, 0,
                                  QStringLiteral("More than %1 runs inside each other (host functions calling back "
                                                 "into the script without end)")
                                      .arg(MaxNestedRuns),
                                  TScriptErrorKind::CallDepthExceeded);
    // In a nested run Sp lies just above the arguments of the host call, because Execute stored it
    // there. The new frame thus starts clear of everything the outer run still needs.
    const int entrySp = Sp;
    const int entryFrames = FrameCount;
    // Tests the slots and the operand room together. Starting at 65530 with 4 slots and 3 operands
    // would need 65537 positions and is refused, as the stack has 65536.
    if (entrySp + r.SlotCount + r.StackSize > StackCapacity)
        throw EScriptRuntimeError(r.Decl.Name, 0, QStringLiteral("Stack overflow"), TScriptErrorKind::CallDepthExceeded);
    // An argument that cannot be converted is reported with the name of the routine but without a
    // line, since no instruction has run yet. Sp and FrameCount have not moved, so there is
    // nothing to undo.
    try {
        for (int i = 0; i < r.SlotCount; ++i) {
            TScriptValue& slot = Stack[entrySp + i];
            if (i < qsizetype(args.size())) {
                slot = args[size_t(i)];
                ConvertTo(slot, r.Decl.Params[i].Type);
                // A by-reference parameter of an outside call refers to its own slot.
                Refs[entrySp + i] = r.Decl.Params[i].ByRef() ? entrySp + i : -1;
            } else {
                // Slots beyond the arguments are the result and the locals. They must be set on
                // every run because values of earlier runs may still lie there.
                slot = SlotDefaults[size_t(procNo)][i];
            }
        }
    } catch (const Exception& e) {
        throw EScriptRuntimeError(r.Decl.Name, 0, e.Message());
    }
    // Only the outermost run fills the step count. If a nested run did so too, a script could
    // renew its budget by calling a host function that calls back.
    if (entryFrames == 0)
        Remaining = Budget > 0 ? Budget : std::numeric_limits<qint64>::max();
    // Done on each run because the array starts empty. Frames are addressed by index, so growing
    // it does not disturb an outer run.
    if (Frames.size() < size_t(MaxCallDepth) + 1)
        Frames.resize(size_t(MaxCallDepth) + 1);
    // A frame without a caller. Its -1 values are never used to resume, since L_Return leaves
    // Execute as soon as this frame is taken off.
    Frames[size_t(FrameCount++)] = TFrame{-1, -1, entrySp};
    Sp = entrySp + r.SlotCount;
    ++NestedRuns;
    // The builtins and the operators read the limit of the run from the
    // thread; a nested run keeps the outer one's.
    const qint64 previousLimit = Scriptvalue::SetThreadValueSizeLimit(
        entryFrames == 0 ? SizeLimit : Scriptvalue::ValueSizeLimit());
    // The memory budget counts from what the values hold when the outermost
    // run starts.
    const Scriptvalue::TMemoryBudget previousMemory = Scriptvalue::SetThreadMemoryBudget(
        entryFrames == 0 ? Scriptvalue::TMemoryBudget{MemoryBudget, Scriptvalue::HeldBytes()}
                         : Scriptvalue::ThreadMemoryBudget());
    // Both handlers restore the same five things; the first one also looks at the kind of error.
    // Setting FrameCount and Sp back drops the frames of all script calls that were broken off at
    // once.
    try {
        Execute(procNo, r.Entry, entrySp, entryFrames);
    } catch (const EScriptRuntimeError& e) {
        Scriptvalue::SetThreadValueSizeLimit(previousLimit);
        Scriptvalue::SetThreadMemoryBudget(previousMemory);
        --NestedRuns;
        FrameCount = entryFrames;
        Sp = entrySp;
        // What the stopped run built goes at once, so that the memory is
        // there again for the next one.
        if (e.Kind() == TScriptErrorKind::MemoryExceeded)
            ClearStack(entrySp);
        throw;
    } catch (...) {
        Scriptvalue::SetThreadValueSizeLimit(previousLimit);
        Scriptvalue::SetThreadMemoryBudget(previousMemory);
        --NestedRuns;
        FrameCount = entryFrames;
        Sp = entrySp;
        throw;
    }
    Scriptvalue::SetThreadValueSizeLimit(previousLimit);
    Scriptvalue::SetThreadMemoryBudget(previousMemory);
    --NestedRuns;
    // L_Return has put the result in the first slot of the frame. It is moved out and not copied,
    // because the slot is given up right after.
    TScriptValue result = std::move(Stack[entrySp]);
    Sp = entrySp;
    return result;
}

// The operators in the order of TScriptOp, for the dispatch table and the
// handlers (X is called with the form, the operator's name, and C for a
// comparison or A for any other).
#define SCRIPT_BINARY_OPS(X, F)                                                                                 \
    X(F, Add, A) X(F, Subtract, A) X(F, Multiply, A) X(F, Divide, A) X(F, IntDivide, A) X(F, Modulus, A)       \
        X(F, And, A) X(F, Or, A) X(F, Xor, A) X(F, Shl, A) X(F, Shr, A) X(F, Equal, C) X(F, NotEqual, C)       \
            X(F, Less, C) X(F, LessEqual, C) X(F, Greater, C) X(F, GreaterEqual, C)

// Interprets instructions from entryPc until the routine returns. Each handler does its work first
// and moves ip last, so when something throws, ip still stands on the failing instruction and
// routine still names the routine it belongs to; the handlers at the end build the line number
// from that. A new instruction must keep to this order.
void TScriptExec::Private::Execute(int routine, qint32 entryPc, int entryBase, int entryFrames)
{
    // Only what every instruction needs lives in locals (so that they stay
    // in registers across the whole loop): the instruction pointer, the
    // operand stack pointer, the frame and the constants. The rest is read
    // from members where it is used.
    const qint32* const code = Program->Code.data();
    const TScriptValue* const consts = Program->Constants.constData();
    const qint32* ip = code + entryPc;
    TScriptValue* fp = Stack.get() + entryBase;
    TScriptValue* sp = Stack.get() + Sp;

    // Threaded dispatch: every handler jumps to the next one itself. The
    // verifier has checked that ip always lands on a valid opcode.
#define SCRIPT_LABEL(F, O, K) &&L_##F##_##O,
    // The jump forms exist for the comparisons only; the verifier refuses
    // the others.
#define SCRIPT_JUMP_LABEL(F, O, K) SCRIPT_JUMP_LABEL_##K(F, O)
// The table needs an entry for every operator in every form, also where the combination has no
// handler, or all later opcodes would shift.
#define SCRIPT_JUMP_LABEL_A(F, O) &&L_Invalid,
#define SCRIPT_JUMP_LABEL_C(F, O) &&L_##F##_##O,
    // Indexed by the opcode, so the order must be exactly that of TScriptOpcode. Nop is 0 and
    // SetLocal 35; after them each form takes 17 places in the order of the operators, so SS_Add
    // is 36 and SL_Add is 53. In a form the first two letters tell where the operands come from: S
    // for the stack, L for a local, K for a constant. A V stores the result in a local and a J
    // jumps on it.
    static const void* const dispatch[] = {
        &&L_Nop, &&L_PushConst, &&L_PushInt, &&L_PushLocal, &&L_PushGlobal, &&L_PushRef, &&L_StoreLocal,
        &&L_StoreGlobal, &&L_StoreRef, &&L_PushLocalAddr, &&L_PushGlobalAddr, &&L_PushRefAddr, &&L_Pop,
        &&L_Negate, &&L_Not, &&L_Convert, &&L_Jump, &&L_JumpIfFalse, &&L_JumpIfTrue, &&L_Call, &&L_CallHost,
        &&L_CallBuiltin, &&L_Return, &&L_MakeArray, &&L_Index, &&L_IndexLocal, &&L_StoreIndexLocal,
        &&L_StoreIndexGlobal, &&L_StoreIndexRef, &&L_ForTestLocal, &&L_ForStepLocal, &&L_AndThen, &&L_OrElse,
        &&L_AppendLocal, &&L_CopyLocal, &&L_SetLocal,
        SCRIPT_BINARY_OPS(SCRIPT_LABEL, SS) SCRIPT_BINARY_OPS(SCRIPT_LABEL, SL) SCRIPT_BINARY_OPS(SCRIPT_LABEL, SK)
        SCRIPT_BINARY_OPS(SCRIPT_LABEL, LS) SCRIPT_BINARY_OPS(SCRIPT_LABEL, LL) SCRIPT_BINARY_OPS(SCRIPT_LABEL, LK)
        SCRIPT_BINARY_OPS(SCRIPT_LABEL, SSV) SCRIPT_BINARY_OPS(SCRIPT_LABEL, SLV) SCRIPT_BINARY_OPS(SCRIPT_LABEL, SKV)
        SCRIPT_BINARY_OPS(SCRIPT_LABEL, LSV) SCRIPT_BINARY_OPS(SCRIPT_LABEL, LLV) SCRIPT_BINARY_OPS(SCRIPT_LABEL, LKV)
        SCRIPT_BINARY_OPS(SCRIPT_JUMP_LABEL, SSJ) SCRIPT_BINARY_OPS(SCRIPT_JUMP_LABEL, SLJ)
        SCRIPT_BINARY_OPS(SCRIPT_JUMP_LABEL, SKJ) SCRIPT_BINARY_OPS(SCRIPT_JUMP_LABEL, LSJ)
        SCRIPT_BINARY_OPS(SCRIPT_JUMP_LABEL, LLJ) SCRIPT_BINARY_OPS(SCRIPT_JUMP_LABEL, LKJ)
    };
#undef SCRIPT_LABEL
#undef SCRIPT_JUMP_LABEL
#undef SCRIPT_JUMP_LABEL_A
#undef SCRIPT_JUMP_LABEL_C
    // These two assertions check the length of the table and where the operators begin. Two labels
    // that changed places would go unnoticed and run the wrong handler.
    static_assert(std::size(dispatch) == size_t(Op::OpcodeCount));
    static_assert(qint32(Op::SetLocal) + 1 == qint32(Op::BinaryFirst));

// Jumps to a label address taken from the table, an extension of GCC and Clang. The opcode is not
// tested against the table size here.
#define NEXT() goto* dispatch[*ip]
// Operand n follows the opcode by n words and holds a slot number counted from the frame. It
// depends on ip, so it must be used before ip moves.
#define LOCAL(n) fp[ip[n]]
#define KONST(n) consts[ip[n]]
    // A jump back is a loop pass: one step of the budget.
#define JUMP_TO(offset)                                         \
    do {                                                        \
        const qint32* const to_ = code + (offset);              \
        if (to_ <= ip && --Remaining < 0)                       \
            BudgetExhausted();                                  \
        ip = to_;                                               \
    } while (false)

    // One try around all handlers costs nothing per instruction; the position comes from ip and
    // not from where the exception was caught.
    try {
        NEXT();

    L_Nop:
        ip += 1;
        NEXT();
    L_PushConst:
        (sp++)->AssignFrom(KONST(1));
        ip += 2;
        NEXT();
    L_PushInt:
        (sp++)->SetInteger(ip[1]);
        ip += 2;
        NEXT();
    L_PushLocal:
        (sp++)->AssignFrom(LOCAL(1));
        ip += 2;
        NEXT();
    L_PushGlobal:
        *sp++ = Globals[size_t(ip[1])];
        ip += 2;
        NEXT();
    // The slot of a by-reference parameter holds no usable value. The entry of Refs at the same
    // stack index leads to the variable itself.
    L_PushRef:
        *sp++ = Deref(Refs[fp - Stack.get() + ip[1]]);
        ip += 2;
        NEXT();
    // The value is converted while still on the operand stack and moved afterwards, so a failed
    // conversion does not touch the local.
    L_StoreLocal: {
        TScriptValue& v = *--sp;
        ConvertTo(v, T(ip[2]));
        LOCAL(1).MoveAssignFrom(v);
        ip += 3;
        NEXT();
    }
    L_StoreGlobal: {
        TScriptValue& v = *--sp;
        ConvertTo(v, T(ip[2]));
        Globals[size_t(ip[1])] = std::move(v);
        ip += 3;
        NEXT();
    }
    // Writes straight into the variable of the caller, which therefore sees the change at once and
    // not only after the return.
    L_StoreRef: {
        TScriptValue& v = *--sp;
        ConvertTo(v, T(ip[2]));
        Deref(Refs[fp - Stack.get() + ip[1]]) = std::move(v);
        ip += 3;
        NEXT();
    }
    // Passes a variable instead of a value. Refs records which one, at the position where the
    // argument will lie, and an empty value is pushed to keep that position. With the frame at 10,
    // local 2 is recorded as 12. At the call the position becomes the parameter slot, so the entry
    // is already in the right place.
    L_PushLocalAddr:
        Refs[sp - Stack.get()] = qint32(fp - Stack.get()) + ip[1];
        *sp++ = TScriptValue();
        ip += 2;
        NEXT();
    // Globals are recorded as -2 minus their index, so global 3 becomes -5; Deref turns this back.
    L_PushGlobalAddr:
        Refs[sp - Stack.get()] = -2 - ip[1];
        *sp++ = TScriptValue();
        ip += 2;
        NEXT();
    // Hands a by-reference parameter on to a further call. The entry is copied, so however deep
    // the calls go, it leads directly to the original variable.
    L_PushRefAddr:
        Refs[sp - Stack.get()] = Refs[fp - Stack.get() + ip[1]];
        *sp++ = TScriptValue();
        ip += 2;
        NEXT();
    // Only the pointer moves. The value stays in its slot until something overwrites it.
    L_Pop:
        --sp;
        ip += 1;
        NEXT();
    // Negating in 64 bits matters for the lowest Integer: the opposite of -2147483648 is
    // 2147483648, which does not fit in an Integer.
    L_Negate: {
        TScriptValue& v = sp[-1];
        if (v.Kind() == TScriptKind::Double)
            v.SetDouble(-v.RawDouble());
        else if (v.Kind() == TScriptKind::Integer)
            v.SetIntegerResult(-qint64(v.RawInteger()));
        else
            v = Scriptvalue::UnaryOp(Scriptvalue::TScriptUnaryOp::Negate, v);
        ip += 1;
        NEXT();
    }
    L_Not: {
        TScriptValue& v = sp[-1];
        if (v.Kind() == TScriptKind::Boolean)
            v.SetBoolean(!v.RawBoolean());
        else
            v = Scriptvalue::UnaryOp(Scriptvalue::TScriptUnaryOp::Not, v);
        ip += 1;
        NEXT();
    }
    L_Convert:
        ConvertTo(sp[-1], T(ip[1]));
        ip += 2;
        NEXT();
    L_Jump:
        JUMP_TO(ip[1]);
        NEXT();
    // The condition is popped whichever way it goes, so both paths continue with the same stack
    // height.
    L_JumpIfFalse:
        if (Truth(*--sp))
            ip += 2;
        else
            JUMP_TO(ip[1]);
        NEXT();
    L_JumpIfTrue:
        if (!Truth(*--sp))
            ip += 2;
        else
            JUMP_TO(ip[1]);
        NEXT();
    // On False the result is already certain: False stays on the stack and the right side is
    // jumped over. On True the left value is popped, and what the right side pushes becomes the
    // result. Either way there is one value at the end.
    L_AndThen:
        if (!Truth(sp[-1])) {
            sp[-1].SetBoolean(false);
            ip = code + ip[1];
        } else {
            --sp;
            ip += 2;
        }
        NEXT();
    // The mirror of AndThen: True stays on the stack and skips the right side, False makes way for
    // it.
    L_OrElse:
        if (Truth(sp[-1])) {
            sp[-1].SetBoolean(true);
            ip = code + ip[1];
        } else {
            --sp;
            ip += 2;
        }
        NEXT();
    // Opens a frame on top of the caller's operands. All limits are tested before routine, the
    // frame pointer or the frames change, so an error here is reported at the calling line.
    L_Call: {
        if (--Remaining < 0)
            BudgetExhausted();
        // A recursion that keeps large locals grows at its calls.
        Scriptvalue::CheckMemory();
        const int callee = ip[1];
        const int argc = ip[2];
        const TRoutineRun& r = Routines[size_t(callee)];
        if (FrameCount >= MaxCallDepth)
            throw TLimitReached{TScriptErrorKind::CallDepthExceeded,
                                QStringLiteral("Maximum call depth of %1 exceeded (a routine calling itself without end, "
                                               "or formulas that refer to each other in a cycle)")
                                    .arg(MaxCallDepth)};
        // The arguments already lie on the stack in order and become the first slots of the new
        // frame without being copied. With sp at 20, two arguments and five slots, the frame
        // starts at 18 and its operands at 23.
        TScriptValue* const newFp = sp - argc;
        if (newFp - Stack.get() + r.SlotCount + r.StackSize > StackCapacity)
            throw TLimitReached{TScriptErrorKind::CallDepthExceeded, QStringLiteral("Stack overflow")};
        for (int i = 0; i < argc; ++i) {
            // Arguments by reference are empty placeholders, so there is nothing to convert.
            if (!r.ParamByRef[i])
                ConvertTo(newFp[i], r.ParamTypes[i]);
        }
        // The result and the locals start from their defaults at every call, so each level of a
        // recursion has fresh ones.
        for (int i = argc; i < r.SlotCount; ++i)
            newFp[i].AssignFrom(r.Defaults[i]);
        // Frames has room: Run sized it for MaxCallDepth, checked above.
        Frames[size_t(FrameCount++)] = TFrame{routine, qint32(ip - code) + 3, int(fp - Stack.get())};
        routine = callee;
        fp = newFp;
        sp = newFp + r.SlotCount;
        ip = code + r.Entry;
        NEXT();
    }
    // The result lies in the slot right after the parameters. It is moved to the first slot, where
    // the caller had its first argument, so the caller finds one value in place of all arguments.
    // Without parameters it is there already.
    L_Return: {
        const int resultSlot = Routines[size_t(routine)].ParamCount;
        if (resultSlot != 0)
            fp[0].MoveAssignFrom(fp[resultSlot]);
        sp = fp + 1;
        const TFrame f = Frames[size_t(--FrameCount)];
        // Only the frame pushed by Run brings the count back to entryFrames; returns inside this
        // run go on below. Sp must be written first because it is what Run and its callers work
        // with.
        if (FrameCount == entryFrames) {
            Sp = int(sp - Stack.get());
            return;
        }
        routine = f.Routine;
        ip = code + f.ReturnPc;
        fp = Stack.get() + f.Base;
        NEXT();
    }
    // Both kinds of call treat arguments and results alike and differ only in which function is
    // called. In place of the arguments one value is left, whatever their number.
    L_CallHost:
    L_CallBuiltin: {
        const bool host = Op(*ip) == Op::CallHost;
        const TBoundImport& imp = Imports[size_t(ip[1])];
        const int argc = ip[2];
        TScriptValue* const args = sp - argc;
        const qint32 argBase = qint32(args - Stack.get());
        const TScriptProcDecl& decl = *imp.Decl;
        // Checked at the call and not while loading, so a program runs as long as it does not
        // reach the missing function.
        if (host && !imp.Host)
            throw Exception(QStringLiteral("Host function '%1' is not registered").arg(decl.Name));
        for (int i = 0; i < argc; ++i) {
            const TScriptParam& p = decl.Params[i];
            // The function works on a copy of the variable, which is written back after it
            // returns. If it throws, the variable keeps its old value.
            if (p.ByRef())
                args[i] = Deref(Refs[argBase + i]);
            // A host function sees a Null argument as Null (a report field
            // without a value), and decides itself what it stands for.
            if (host && !p.ByRef() && args[i].IsNull())
                continue;
            ConvertTo(args[i], p.Type);
        }
        Sp = int(sp - Stack.get()); // a host may run script code on top of ours
        {
            // Scoped: a threaded jump may not leave a value with a destructor.
            TScriptValue result = host ? imp.Host(std::span<TScriptValue>(args, size_t(argc)))
                                       : imp.Builtin(std::span<TScriptValue>(args, size_t(argc)));
            // Written back in the order of the parameters: when the same variable was passed
            // twice, the last one stays. Each value is converted to the declared type first, as
            // the function may have left another kind.
            for (int i = 0; i < argc; ++i) {
                const TScriptParam& p = decl.Params[i];
                if (p.ByRef()) {
                    ConvertTo(args[i], p.Type);
                    Deref(Refs[argBase + i]) = std::move(args[i]);
                }
            }
            // A procedure leaves an empty value, so the stack height after the call is the same as
            // for a function.
            if (decl.IsFunction)
                ConvertTo(result, decl.ResultType);
            else
                result = TScriptValue();
            // Without arguments this is the first free position of the operand stack, so the
            // result takes one place there too.
            args[0] = std::move(result);
        }
        Scriptvalue::CheckMemory();
        sp = args + 1;
        ip += 3;
        NEXT();
    }
    // Collects the top n values with the deepest one as item 0, which is the order in which they
    // were pushed. With n = 0 nothing is taken off and an empty array is pushed.
    L_MakeArray: {
        const int n = ip[1];
        {
            TScriptArray items;
            items.reserve(n);
            for (TScriptValue* v = sp - n; v < sp; ++v)
                items.append(std::move(*v));
            sp -= n;
            *sp++ = TScriptValue(std::move(items));
        }
        Scriptvalue::CheckMemory();
        ip += 2;
        NEXT();
    }
    // The element takes the place of the container, and the index above it is dropped.
    L_Index:
        IndexValue(sp[-2], sp[-2], sp[-1]);
        --sp;
        ip += 1;
        NEXT();
    // Reads the container where it is, in the local, so only the index has to be on the stack.
    L_IndexLocal:
        IndexValue(sp[-1], LOCAL(1), sp[-1]);
        ip += 2;
        NEXT();
    // Three opcodes with the same work, differing in where the target lives. The stack holds the
    // index below and the new value on top; both are dropped at the end.
    L_StoreIndexLocal:
    L_StoreIndexGlobal:
    L_StoreIndexRef: {
        const Op op = Op(*ip);
        TScriptValue& target = op == Op::StoreIndexLocal ? LOCAL(1)
            : op == Op::StoreIndexGlobal                ? Globals[size_t(ip[1])]
                                                        : Deref(Refs[fp - Stack.get() + ip[1]]);
        TScriptValue& value = sp[-1];
        const qint64 i = sp[-2].ToInt64(Settings);
        if (target.IsString()) {
            ConvertTo(value, T::Char);
            if (i < 1 || i > target.RawString().size())
                RaiseIndex(i);
            // Changes a copy of the text and puts it back. Counting from 1, storing x at 2 in abc
            // gives axc; the length does not change.
            QString s = target.RawString();
            s[qsizetype(i - 1)] = value.RawString()[0];
            target = TScriptValue(std::move(s));
        } else if (target.IsArray()) {
            if (i < 0 || i >= target.ArrayLength())
                RaiseIndex(i);
            // The value goes into the array as it is, without conversion, since items are
            // variants.
            target.SetArrayItem(int(i), std::move(value));
        } else {
            throw EVariantInvalidOpError(QStringLiteral("Variant is not an array"));
        }
        sp -= 2;
        ip += 2;
        NEXT();
    }
    // The test before the first pass. Operand 3 is non-zero when counting down. A loop from 1 to 0
    // upwards jumps past its body at once, while one from 1 to 1 goes on and runs once.
    L_ForTestLocal: {
        const TScriptValue& var = LOCAL(1);
        const TScriptValue& limit = LOCAL(2);
        const qint64 v = var.Kind() == TScriptKind::Integer ? var.RawInteger() : var.ToInt64(Settings);
        const qint64 l = limit.Kind() == TScriptKind::Integer ? limit.RawInteger() : limit.ToInt64(Settings);
        if (ip[3] != 0 ? v < l : v > l)
            ip = code + ip[4];
        else
            ip += 5;
        NEXT();
    }
    // Comes after each pass and compares before it steps. From 1 to 3 the body runs with 1, 2 and
    // 3, and the loop then ends with the variable still at 3. Stepping first would overflow when
    // the limit is the highest Integer.
    L_ForStepLocal: {
        TScriptValue& var = LOCAL(1);
        const TScriptValue& limit = LOCAL(2);
        if (var.Kind() == TScriptKind::Integer && limit.Kind() == TScriptKind::Integer) {
            const int v = var.RawInteger();
            if (v == limit.RawInteger()) {
                ip += 5;
            } else {
                var.SetInteger(ip[3] != 0 ? v - 1 : v + 1);
                JUMP_TO(ip[4]);
            }
            NEXT();
        }
        const qint64 v = var.ToInt64(Settings);
        const qint64 l = limit.ToInt64(Settings);
        if (v == l) {
            ip += 5;
        } else {
            const qint64 next = ip[3] != 0 ? v - 1 : v + 1;
            if (var.Kind() == TScriptKind::Integer)
                var.SetInteger(int(next));
            else
                var = TScriptValue(next);
            JUMP_TO(ip[4]);
        }
        NEXT();
    }
    // Adds to a local without first pushing the local on the stack, so a loop that builds up a
    // text need not copy it on each pass.
    L_AppendLocal: {
        TScriptValue& target = LOCAL(1);
        TScriptValue& piece = *--sp;
        const T type = T(ip[2]);
        // Only these two types let the joined text stay as it is. For a Char local the sum must go
        // through ConvertTo, which refuses more than one character.
        if (target.IsString() && piece.IsString() && (type == T::String || type == T::Variant)) {
            Scriptvalue::CheckLength(qint64(target.RawString().size()) + piece.RawString().size());
            target.AppendString(piece.RawString());
        } else {
            // The sum is calculated and converted apart from the local, which is replaced only
            // when both succeed.
            TScriptValue sum = Scriptvalue::BinaryOp(TScriptOp::Add, target, piece, Settings);
            ConvertTo(sum, type);
            target = std::move(sum);
        }
        ip += 3;
        NEXT();
    }
    // The operands are the target, the source and the type of the target. The value is converted
    // after it is in the local, unlike in StoreLocal.
    L_CopyLocal: {
        TScriptValue& v = LOCAL(1);
        v.AssignFrom(LOCAL(2));
        ConvertTo(v, T(ip[3]));
        ip += 4;
        NEXT();
    }
    L_SetLocal: {
        TScriptValue& v = LOCAL(1);
        v.AssignFrom(KONST(2));
        ConvertTo(v, T(ip[3]));
        ip += 4;
        NEXT();
    }

    // The binary operators, form by form (see TScriptBinaryForm).
#define SCRIPT_BIN_SS(O)                                                \
    {                                                                   \
        --sp;                                                           \
        Bin<TScriptOp::O>(sp[-1], sp[-1], *sp);                         \
        ip += 1;                                                        \
        NEXT();                                                         \
    }
#define SCRIPT_BIN_SL(O)                                                \
    {                                                                   \
        Bin<TScriptOp::O>(sp[-1], sp[-1], LOCAL(1));                    \
        ip += 2;                                                        \
        NEXT();                                                         \
    }
#define SCRIPT_BIN_SK(O)                                                \
    {                                                                   \
        Bin<TScriptOp::O>(sp[-1], sp[-1], KONST(1));                    \
        ip += 2;                                                        \
        NEXT();                                                         \
    }
#define SCRIPT_BIN_LS(O)                                                \
    {                                                                   \
        Bin<TScriptOp::O>(sp[-1], LOCAL(1), sp[-1]);                    \
        ip += 2;                                                        \
        NEXT();                                                         \
    }
// Pushes the result: it is written to the first free position, and the pointer moves past it
// afterwards. Both operands stay in their locals.
#define SCRIPT_BIN_LL(O)                                                \
    {                                                                   \
        Bin<TScriptOp::O>(*sp, LOCAL(1), LOCAL(2));                     \
        ++sp;                                                           \
        ip += 3;                                                        \
        NEXT();                                                         \
    }
#define SCRIPT_BIN_LK(O)                                                \
    {                                                                   \
        Bin<TScriptOp::O>(*sp, LOCAL(1), KONST(2));                     \
        ++sp;                                                           \
        ip += 3;                                                        \
        NEXT();                                                         \
    }
    // The store forms: the result goes straight into the local and is
    // converted to its type there (a failed conversion ends the run, and
    // with it the local).
#define SCRIPT_STORE(N)                                                 \
    {                                                                   \
        ConvertTo(LOCAL((N) - 1), T(ip[N]));                            \
        ip += (N) + 1;                                                  \
        NEXT();                                                         \
    }
// Lowering sp does not clear the two values, so they can still be read as sp[0] and sp[1].
#define SCRIPT_BIN_SSV(O)                                               \
    {                                                                   \
        sp -= 2;                                                        \
        Bin<TScriptOp::O>(LOCAL(1), sp[0], sp[1]);                      \
        SCRIPT_STORE(2)                                                 \
    }
// The words after the opcode are the right operand, the target local and its type. SCRIPT_STORE
// gets 3 as the position of the type, finds the local just before it and steps over 4 words.
#define SCRIPT_BIN_SLV(O)                                               \
    {                                                                   \
        --sp;                                                           \
        Bin<TScriptOp::O>(LOCAL(2), *sp, LOCAL(1));                     \
        SCRIPT_STORE(3)                                                 \
    }
#define SCRIPT_BIN_SKV(O)                                               \
    {                                                                   \
        --sp;                                                           \
        Bin<TScriptOp::O>(LOCAL(2), *sp, KONST(1));                     \
        SCRIPT_STORE(3)                                                 \
    }
#define SCRIPT_BIN_LSV(O)                                               \
    {                                                                   \
        --sp;                                                           \
        Bin<TScriptOp::O>(LOCAL(2), LOCAL(1), *sp);                     \
        SCRIPT_STORE(3)                                                 \
    }
// The target may also be one of the operands, since Bin reads both before it writes.
#define SCRIPT_BIN_LLV(O)                                               \
    {                                                                   \
        Bin<TScriptOp::O>(LOCAL(3), LOCAL(1), LOCAL(2));                \
        SCRIPT_STORE(4)                                                 \
    }
#define SCRIPT_BIN_LKV(O)                                               \
    {                                                                   \
        Bin<TScriptOp::O>(LOCAL(3), LOCAL(1), KONST(2));                \
        SCRIPT_STORE(4)                                                 \
    }
    // The jump forms: on False to the target, the last operand.
#define SCRIPT_JUMP(TEST, N)                                            \
    {                                                                   \
        if (TEST)                                                       \
            ip += (N) + 1;                                              \
        else                                                            \
            JUMP_TO(ip[N]);                                             \
        NEXT();                                                         \
    }
// The outcome decides the jump directly, so no Boolean is pushed and popped. When the test holds,
// the code after the instruction goes on.
#define SCRIPT_BIN_SSJ(O)                                               \
    {                                                                   \
        sp -= 2;                                                        \
        SCRIPT_JUMP((Test<TScriptOp::O>(sp[0], sp[1])), 1)              \
    }
#define SCRIPT_BIN_SLJ(O)                                               \
    {                                                                   \
        --sp;                                                           \
        SCRIPT_JUMP((Test<TScriptOp::O>(*sp, LOCAL(1))), 2)             \
    }
#define SCRIPT_BIN_SKJ(O)                                               \
    {                                                                   \
        --sp;                                                           \
        SCRIPT_JUMP((Test<TScriptOp::O>(*sp, KONST(1))), 2)             \
    }
#define SCRIPT_BIN_LSJ(O)                                               \
    {                                                                   \
        --sp;                                                           \
        SCRIPT_JUMP((Test<TScriptOp::O>(LOCAL(1), *sp)), 2)             \
    }
#define SCRIPT_BIN_LLJ(O) SCRIPT_JUMP((Test<TScriptOp::O>(LOCAL(1), LOCAL(2))), 3)
#define SCRIPT_BIN_LKJ(O) SCRIPT_JUMP((Test<TScriptOp::O>(LOCAL(1), KONST(2))), 3)
// Joins the label that the dispatch table refers to with the body of its form.
#define SCRIPT_HANDLER(F, O, K) L_##F##_##O : SCRIPT_BIN_##F(O)
#define SCRIPT_JUMP_HANDLER(F, O, K) SCRIPT_JUMP_HANDLER_##K(F, O)
// Expands to nothing for operators that are not comparisons, whose table entries point to
// L_Invalid.
#define SCRIPT_JUMP_HANDLER_A(F, O)
#define SCRIPT_JUMP_HANDLER_C(F, O) L_##F##_##O : SCRIPT_BIN_##F(O)
        SCRIPT_BINARY_OPS(SCRIPT_HANDLER, SS)
        SCRIPT_BINARY_OPS(SCRIPT_HANDLER, SL)
        SCRIPT_BINARY_OPS(SCRIPT_HANDLER, SK)
        SCRIPT_BINARY_OPS(SCRIPT_HANDLER, LS)
        SCRIPT_BINARY_OPS(SCRIPT_HANDLER, LL)
        SCRIPT_BINARY_OPS(SCRIPT_HANDLER, LK)
        SCRIPT_BINARY_OPS(SCRIPT_HANDLER, SSV)
        SCRIPT_BINARY_OPS(SCRIPT_HANDLER, SLV)
        SCRIPT_BINARY_OPS(SCRIPT_HANDLER, SKV)
        SCRIPT_BINARY_OPS(SCRIPT_HANDLER, LSV)
        SCRIPT_BINARY_OPS(SCRIPT_HANDLER, LLV)
        SCRIPT_BINARY_OPS(SCRIPT_HANDLER, LKV)
        SCRIPT_BINARY_OPS(SCRIPT_JUMP_HANDLER, SSJ)
        SCRIPT_BINARY_OPS(SCRIPT_JUMP_HANDLER, SLJ)
        SCRIPT_BINARY_OPS(SCRIPT_JUMP_HANDLER, SKJ)
        SCRIPT_BINARY_OPS(SCRIPT_JUMP_HANDLER, LSJ)
        SCRIPT_BINARY_OPS(SCRIPT_JUMP_HANDLER, LLJ)
        SCRIPT_BINARY_OPS(SCRIPT_JUMP_HANDLER, LKJ)
    L_Invalid:
        throw Exception(QStringLiteral("Invalid instruction"));
#undef SCRIPT_HANDLER
#undef SCRIPT_JUMP_HANDLER
#undef SCRIPT_JUMP_HANDLER_A
#undef SCRIPT_JUMP_HANDLER_C
#undef SCRIPT_BIN_SS
#undef SCRIPT_BIN_SL
#undef SCRIPT_BIN_SK
#undef SCRIPT_BIN_LS
#undef SCRIPT_BIN_LL
#undef SCRIPT_BIN_LK
#undef SCRIPT_STORE
#undef SCRIPT_BIN_SSV
#undef SCRIPT_BIN_SLV
#undef SCRIPT_BIN_SKV
#undef SCRIPT_BIN_LSV
#undef SCRIPT_BIN_LLV
#undef SCRIPT_BIN_LKV
#undef SCRIPT_JUMP
#undef SCRIPT_BIN_SSJ
#undef SCRIPT_BIN_SLJ
#undef SCRIPT_BIN_SKJ
#undef SCRIPT_BIN_LSJ
#undef SCRIPT_BIN_LLJ
#undef SCRIPT_BIN_LKJ
    } catch (const EScriptRuntimeError&) {
        // From a nested run (a host function that called back into us): it
        // already names the routine and line where it happened.
        throw;
    } catch (const TLimitReached& limit) {
        // The order of these handlers matters: errors with a kind of their own are caught before
        // the general Exception, which would report them as an ordinary failure.
        RaiseAt(routine, qint32(ip - code), limit.Text, limit.Kind);
    } catch (const EScriptSizeError& e) {
        RaiseAt(routine, qint32(ip - code), e.Message(), TScriptErrorKind::SizeExceeded);
    } catch (const EScriptMemoryError& e) {
        RaiseAt(routine, qint32(ip - code), e.Message(), TScriptErrorKind::MemoryExceeded);
    } catch (const Exception& e) {
        // Conversion errors, bad indexes and whatever else a host function raises as an Exception
        // get the place of the instruction under way and the default kind.
        RaiseAt(routine, qint32(ip - code), e.Message());
    } catch (const std::bad_alloc&) {
        // Counts as MemoryExceeded, so Run also clears the stack and frees what the run had built.
        RaiseAt(routine, qint32(ip - code), QStringLiteral("Er is niet genoeg geheugen voor de berekening."),
                TScriptErrorKind::MemoryExceeded);
    } catch (const std::exception&) {
        // The C++ text means nothing to the user.
        RaiseAt(routine, qint32(ip - code), QStringLiteral("De berekening stopt door een interne fout."));
    }
#undef NEXT
#undef LOCAL
#undef KONST
#undef JUMP_TO
}

#undef SCRIPT_BINARY_OPS

// --- Public interface -----------------------------------------------------------------------

TScriptExec::TScriptExec() : d(std::make_unique<Private>()) {}

TScriptExec::~TScriptExec() = default;

// Takes the name from the declaration and leaves the rest to the overload below, which parses the
// text again.
bool TScriptExec::RegisterFunction(const QString& declaration, TScriptHostFunction function)
{
    TScriptProcDecl decl;
    QString error;
    if (!TScriptParser::ParseDeclaration(declaration, decl, error))
        return false;
    return RegisterFunction(decl.Name, declaration, std::move(function));
}

// Registers under the given name, whatever name the declaration contains. Returns false for a
// declaration that cannot be parsed or an empty function, before anything is changed.
bool TScriptExec::RegisterFunction(const QString& name, const QString& declaration, TScriptHostFunction function)
{
    TScriptProcDecl decl;
    QString error;
    if (!TScriptParser::ParseDeclaration(declaration, decl, error) || !function)
        return false;
    decl.Name = name;
    // Replaces an earlier function of the same name, in any mixture of upper and lower case.
    d->Hosts.insert(name.toLower(), THost{decl, std::move(function)});
    if (d->Program) {
        // Registered after loading: bind the program's imports of that name.
        for (std::size_t i = 0; i < d->Imports.size(); ++i) {
            const TScriptImport& imp = d->Program->Imports[qsizetype(i)];
            if (!imp.Builtin && imp.Decl.Name.compare(name, Qt::CaseInsensitive) == 0) {
                // The compiled calls lay out their arguments by the signature in the import, so a
                // function with another signature is not bound to it.
                if (!decl.SameSignature(imp.Decl))
                    return false;
                d->Imports[i].Host = d->Hosts[name.toLower()].Function;
            }
        }
    }
    return true;
}

// Decodes into a new program, so data that cannot be read leaves the loaded program in use and
// gives the reason in LastError.
bool TScriptExec::LoadData(const QByteArray& data)
{
    auto program = std::make_shared<TScriptProgram>();
    QString error;
    if (!TScriptProgram::Load(data, *program, error)) {
        d->LastError = error;
        return false;
    }
    return d->Load(std::move(program));
}

bool TScriptExec::LoadProgram(std::shared_ptr<const TScriptProgram> program)
{
    return d->Load(std::move(program));
}

const QString& TScriptExec::LastError() const noexcept
{
    return d->LastError;
}

bool TScriptExec::Loaded() const noexcept
{
    return d->Program != nullptr;
}

// Gives -1 for an unknown name, which RunProcByName turns into an error. Numbers belong to the
// loaded program and have to be asked for again after another load.
int TScriptExec::GetProcNo(const QString& name) const
{
    return d->ProcIndex.value(name.toLower(), -1);
}

QString TScriptExec::GetProcName(int procNo) const
{
    if (!d->Program || procNo < 0 || procNo >= d->Program->Routines.size())
        return {};
    return d->Program->Routines[procNo].Decl.Name;
}

// Failures inside the script arrive as EScriptRuntimeError; the return value is only the result of
// the routine.
TScriptValue TScriptExec::RunProc(int procNo, std::span<const TScriptValue> args)
{
    return d->Run(procNo, args);
}

// The span refers to the caller's list, which lives until this call has ended.
TScriptValue TScriptExec::RunProc(int procNo, std::initializer_list<TScriptValue> args)
{
    return d->Run(procNo, std::span<const TScriptValue>(args.begin(), args.size()));
}

TScriptValue TScriptExec::RunProcByName(const QString& name, std::span<const TScriptValue> args)
{
    const int no = GetProcNo(name);
    if (no < 0)
        throw EScriptRuntimeError(name, 0, QStringLiteral("Unknown procedure '%1'").arg(name));
    return d->Run(no, args);
}

void TScriptExec::SetMaxCallDepth(int depth)
{
    // Calls deeper than the stack holds fail as a stack overflow anyway.
    d->MaxCallDepth = std::clamp(depth, 1, StackCapacity);
    // Grown at once and not just at the next run: a host function may raise the limit while a run
    // is in progress, and L_Call relies on the room being there. The array is not made smaller for
    // a lower limit.
    if (d->Frames.size() < size_t(d->MaxCallDepth) + 1)
        d->Frames.resize(size_t(d->MaxCallDepth) + 1);
}

int TScriptExec::MaxCallDepth() const noexcept
{
    return d->MaxCallDepth;
}

// Negative values become 0. A new budget counts from the next outermost run, because Run reads it
// only at that start.
void TScriptExec::SetMemoryBudget(qint64 bytes)
{
    d->MemoryBudget = std::max<qint64>(0, bytes);
}

qint64 TScriptExec::MemoryBudget() const noexcept
{
    return d->MemoryBudget;
}

qint64 TScriptExec::DefaultMemoryBudget() noexcept
{
    return DefaultMemory.load(std::memory_order_relaxed);
}

// Applies to executors created afterwards; existing ones keep the value they copied.
void TScriptExec::SetDefaultMemoryBudget(qint64 bytes) noexcept
{
    DefaultMemory.store(std::max<qint64>(0, bytes), std::memory_order_relaxed);
}

// 0, and so also a negative value, means no limit on steps. A run in progress goes on with the
// count it started with.
void TScriptExec::SetInstructionBudget(qint64 budget)
{
    d->Budget = std::max<qint64>(0, budget);
}

qint64 TScriptExec::InstructionBudget() const noexcept
{
    return d->Budget;
}

qint64 TScriptExec::DefaultInstructionBudget() noexcept
{
    return DefaultBudget.load(std::memory_order_relaxed);
}

void TScriptExec::SetDefaultInstructionBudget(qint64 budget) noexcept
{
    DefaultBudget.store(std::max<qint64>(0, budget), std::memory_order_relaxed);
}

// Passed on to the thread when an outermost run starts, which is where the operators and built-ins
// read it; nested runs keep the outer limit.
void TScriptExec::SetValueSizeLimit(qint64 characters)
{
    d->SizeLimit = std::max<qint64>(0, characters);
}

qint64 TScriptExec::ValueSizeLimit() const noexcept
{
    return d->SizeLimit;
}

qint64 TScriptExec::DefaultValueSizeLimit() noexcept
{
    return DefaultSizeLimit.load(std::memory_order_relaxed);
}

void TScriptExec::SetDefaultValueSizeLimit(qint64 characters) noexcept
{
    DefaultSizeLimit.store(std::max<qint64>(0, characters), std::memory_order_relaxed);
}

// An unknown name gives an empty value and not an error, so the result alone does not tell whether
// the global exists.
TScriptValue TScriptExec::GetGlobal(const QString& name) const
{
    const int i = d->GlobalIndex.value(name.toLower(), -1);
    return i < 0 ? TScriptValue() : d->Globals[size_t(i)];
}

// Converts a copy to the type of the global before replacing it. A value that cannot be converted
// throws and leaves the global as it was; false means only that the name is unknown.
bool TScriptExec::SetGlobal(const QString& name, const TScriptValue& value)
{
    const int i = d->GlobalIndex.value(name.toLower(), -1);
    if (i < 0)
        return false;
    TScriptValue v = value;
    ConvertTo(v, d->Program->GlobalTypes[i]);
    d->Globals[size_t(i)] = std::move(v);
    return true;
}

// --- Dutch texts of run-time errors ---------------------------------------------------------

namespace Scriptexec {

// Translates the bare error text, without the part about routine and line. The first pattern that
// fits decides, and a text that fits none comes back unchanged.
QString DutchErrorText(const QString& text)
{
    struct TTranslation
    {
        QRegularExpression English;
        QString Dutch; // \1, \2: the captured parts
    };
    // Built at the first call and kept, so the patterns are prepared once; C++ guards this set-up
    // when several threads come here together.
    static const QList<TTranslation> translations = [] {
        const auto t = [](const char* english, const char* dutch) {
            // Anchored at both ends, so a pattern must cover the whole text. Without that, the
            // pattern for a date would also catch the message about a date and time.
            return TTranslation{QRegularExpression(QStringLiteral("^") + QString::fromUtf8(english) + QStringLiteral("$")),
                                QString::fromUtf8(dutch)};
        };
        return QList<TTranslation>{
            t("Could not convert variant of type \\((.*)\\) into type \\((.*)\\)",
              "een waarde van het type \\1 kan niet omgezet worden naar het type \\2"),
            t("Invalid variant type cast", "een waarde kan niet omgezet worden naar het gevraagde type"),
            t("Invalid variant operation", "die bewerking kan niet met deze waarden"),
            t("Variant overflow", "het resultaat is te groot voor zijn type"),
            t("Variant or safe array index out of bounds", "de index ligt buiten de reeks"),
            t("Index out of bounds \\((.*)\\)", "index \\1 ligt buiten de reeks of de tekst"),
            t("Variant is not an array", "de waarde is geen reeks"),
            t("Division by zero", "deling door nul"),
            t("Floating point division by zero", "deling door nul"),
            t("Floating point overflow", "het resultaat van de berekening is te groot"),
            t("Invalid floating point operation", "ongeldige berekening met kommagetallen"),
            t("'(.*)' is not a valid floating point value", "'\\1' is geen geldig getal"),
            t("'(.*)' is not a valid integer value", "'\\1' is geen geldig geheel getal"),
            t("'(.*)' is not a valid boolean value", "'\\1' is geen geldige waar/onwaar-waarde"),
            t("'(.*)' is not a valid date", "'\\1' is geen geldige datum"),
            t("'(.*)' is not a valid time", "'\\1' is geen geldig tijdstip"),
            t("'(.*)' is not a valid date and time", "'\\1' is geen geldige datum met tijdstip"),
            t("Format '(.*)' invalid or incompatible with argument",
              "het formaat '\\1' is ongeldig of past niet bij zijn argumenten"),
            t("No argument for format '(.*)'", "het formaat '\\1' heeft te weinig argumenten"),
            t("Maximum call depth of (\\d+) exceeded", "de routines roepen elkaar meer dan \\1 keer in elkaar aan"),
            t("Stack overflow", "de routines roepen elkaar te diep in elkaar aan"),
            t("Host function '(.*)' is not registered", "de functie '\\1' bestaat hier niet"),
        };
    }();
    for (const TTranslation& tr : translations) {
        const QRegularExpressionMatch m = tr.English.match(text);
        if (!m.hasMatch())
            continue;
        QString dutch = tr.Dutch;
        // Fills in the captured parts: "Index out of bounds (7)" becomes "index 7 ligt buiten de
        // reeks of de tekst". Going from the highest number down keeps \1 from matching the start
        // of a \10.
        for (int i = m.lastCapturedIndex(); i >= 1; --i)
            dutch.replace(QStringLiteral("\\%1").arg(i), m.captured(i));
        return dutch;
    }
    return text;
}

} // namespace Scriptexec
