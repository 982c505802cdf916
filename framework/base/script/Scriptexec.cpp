#include "Scriptexec.h"

#include "script/Scriptbuiltins.h"
#include "script/Scriptcompiler.h"
#include "script/Scriptparser.h"

#include <QHash>
#include <QList>

#include <limits>
#include <vector>

using Op = TScriptOpcode;
using T = TScriptType;
using Scriptvalue::TScriptOp;

EScriptRuntimeError::EScriptRuntimeError(QString procName, int row, QString text)
    : Exception(row > 0 ? QStringLiteral("Runtime error in %1 at line %2: %3").arg(procName).arg(row).arg(text)
                        : QStringLiteral("Runtime error in %1: %2").arg(procName, text)),
      FProcName(std::move(procName)), FRow(row), FText(std::move(text))
{
}

EScriptRuntimeError::~EScriptRuntimeError() = default;

namespace {

// Room for the frames of the deepest allowed recursion of ordinary formulas;
// a call that would not fit fails as a stack overflow.
constexpr int StackCapacity = 1 << 16;

[[noreturn]] void RaiseIndex(qint64 index)
{
    throw EVariantBadIndexError(QStringLiteral("Index out of bounds (%1)").arg(index));
}

void ConvertTo(TScriptValue& v, T type)
{
    switch (type) {
    case T::Void:
    case T::Variant:
        return;
    case T::Integer:
        if (v.Kind() != TScriptKind::Integer)
            v = TScriptValue(v.ToInteger());
        return;
    case T::Int64:
        if (v.Kind() != TScriptKind::Int64)
            v = TScriptValue(v.ToInt64());
        return;
    case T::Double:
        if (v.Kind() != TScriptKind::Double)
            v = TScriptValue(v.ToDouble());
        return;
    case T::Currency:
        if (v.Kind() != TScriptKind::Currency)
            v = TScriptValue(v.ToCurrency());
        return;
    case T::Boolean:
        if (v.Kind() != TScriptKind::Boolean)
            v = TScriptValue(v.ToBoolean());
        return;
    case T::String:
        if (v.Kind() != TScriptKind::String)
            v = TScriptValue(v.ToString());
        return;
    case T::Char:
        if (v.Kind() != TScriptKind::String || v.RawString().size() != 1) {
            QString s = v.ToString();
            if (s.size() != 1)
                throw EConvertError(QStringLiteral("'%1' is not a single character").arg(s));
            v = TScriptValue(std::move(s));
        }
        return;
    case T::DateTime:
        if (v.Kind() != TScriptKind::DateTime)
            v = TScriptValue::FromDateTime(v.ToDateTime());
        return;
    case T::Array:
        if (v.Kind() != TScriptKind::Array)
            Scriptvalue::RaiseCastError(v, Variants::varArray | Variants::varVariant);
        return;
    }
}

bool Truth(const TScriptValue& v)
{
    return v.Kind() == TScriptKind::Boolean ? v.RawBoolean() : v.ToBoolean();
}

struct THost
{
    TScriptProcDecl Decl;
    TScriptHostFunction Function;
};

struct TBoundImport
{
    const TScriptProcDecl* Decl = nullptr;
    TScriptHostFunction Host;             // host functions
    TScriptBuiltinHandler Builtin = nullptr; // built-ins
};

struct TFrame
{
    int Routine;
    qint32 ReturnPc;
    int Base;
};

} // namespace

class TScriptExec::Private
{
public:
    std::shared_ptr<const TScriptProgram> Program;
    QHash<QString, THost> Hosts;
    std::vector<TBoundImport> Imports;
    std::vector<QList<TScriptValue>> SlotDefaults;
    std::vector<TScriptValue> Globals;
    QHash<QString, int> ProcIndex;
    QHash<QString, int> GlobalIndex;
    QString LastError;

    std::unique_ptr<TScriptValue[]> Stack;
    // Per stack slot: the variable a by-reference argument stands for, as a
    // stack index (>= 0) or a global (-2 - index); -1 for none.
    std::unique_ptr<qint32[]> Refs;
    int Sp = 0;
    std::vector<TFrame> Frames;
    int MaxCallDepth = 1000;
    qint64 Budget = 0;

    void EnsureStack()
    {
        if (Stack)
            return;
        Stack = std::make_unique<TScriptValue[]>(StackCapacity);
        Refs = std::make_unique<qint32[]>(StackCapacity);
        std::fill_n(Refs.get(), StackCapacity, -1);
    }

    TScriptValue& Deref(qint32 ref)
    {
        if (ref >= 0 && ref < StackCapacity)
            return Stack[ref];
        const qint64 g = -qint64(ref) - 2;
        if (ref <= -2 && g < qint64(Globals.size()))
            return Globals[size_t(g)];
        throw Exception(QStringLiteral("Invalid variable reference"));
    }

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
                if (!builtin || !decl || !decl->SameSignature(imp.Decl)) {
                    error = QStringLiteral("Built-in '%1' is unknown or changed; recompile the script").arg(imp.Decl.Name);
                    return false;
                }
                b.Builtin = builtin->Handler;
            } else {
                const auto it = Hosts.constFind(imp.Decl.Name.toLower());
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

    bool Load(std::shared_ptr<const TScriptProgram> program)
    {
        LastError.clear();
        if (!program) {
            LastError = QStringLiteral("No program");
            return false;
        }
        QString why;
        if (!program->Verify(why)) {
            LastError = QStringLiteral("Compiled code is damaged (%1)").arg(why);
            return false;
        }
        auto previous = std::move(Program);
        Program = std::move(program);
        if (!Bind(LastError)) {
            Program = std::move(previous);
            if (Program)
                Bind(why);
            return false;
        }
        SlotDefaults.clear();
        SlotDefaults.reserve(size_t(Program->Routines.size()));
        ProcIndex.clear();
        for (qsizetype i = 0; i < Program->Routines.size(); ++i) {
            const TScriptRoutineInfo& r = Program->Routines[i];
            QList<TScriptValue> defaults;
            defaults.reserve(r.SlotCount);
            for (T t : r.SlotTypes)
                defaults.append(Scriptparser::DefaultValue(t));
            SlotDefaults.push_back(std::move(defaults));
            ProcIndex.insert(r.Decl.Name.toLower(), int(i));
        }
        Globals.clear();
        GlobalIndex.clear();
        for (qsizetype i = 0; i < Program->GlobalTypes.size(); ++i) {
            Globals.push_back(Scriptparser::DefaultValue(Program->GlobalTypes[i]));
            GlobalIndex.insert(Program->GlobalNames.value(i).toLower(), int(i));
        }
        return true;
    }

    [[noreturn]] void RaiseAt(int routine, qint32 pc, const QString& text)
    {
        const QString name = routine >= 0 ? Program->Routines[routine].Decl.Name : QStringLiteral("?");
        throw EScriptRuntimeError(name, pc >= 0 ? Program->RowAt(pc) : 0, text);
    }

    TScriptValue Run(int procNo, std::span<const TScriptValue> args);
    void Execute(int routine, qint32 pc, int base, std::size_t entryFrames);
};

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
    if (int(Frames.size()) >= MaxCallDepth)
        throw EScriptRuntimeError(r.Decl.Name, 0, QStringLiteral("Maximum call depth of %1 exceeded").arg(MaxCallDepth));
    const int entrySp = Sp;
    const std::size_t entryFrames = Frames.size();
    if (entrySp + r.SlotCount + r.StackSize > StackCapacity)
        throw EScriptRuntimeError(r.Decl.Name, 0, QStringLiteral("Stack overflow"));
    try {
        for (int i = 0; i < r.SlotCount; ++i) {
            TScriptValue& slot = Stack[entrySp + i];
            if (i < qsizetype(args.size())) {
                slot = args[size_t(i)];
                ConvertTo(slot, r.Decl.Params[i].Type);
                // A by-reference parameter of an outside call refers to its own slot.
                Refs[entrySp + i] = r.Decl.Params[i].ByRef() ? entrySp + i : -1;
            } else {
                slot = SlotDefaults[size_t(procNo)][i];
            }
        }
    } catch (const Exception& e) {
        throw EScriptRuntimeError(r.Decl.Name, 0, e.Message());
    }
    Frames.push_back(TFrame{-1, -1, entrySp});
    Sp = entrySp + r.SlotCount;
    try {
        Execute(procNo, r.Entry, entrySp, entryFrames);
    } catch (...) {
        Frames.resize(entryFrames);
        Sp = entrySp;
        throw;
    }
    TScriptValue result = std::move(Stack[entrySp]);
    Sp = entrySp;
    return result;
}

void TScriptExec::Private::Execute(int routine, qint32 pc, int base, std::size_t entryFrames)
{
    const TScriptProgram& prog = *Program;
    const qint32* code = prog.Code.data();
    TScriptValue* const stack = Stack.get();
    qint32* const refs = Refs.get();
    TScriptValue* fp = stack + base;
    int sp = Sp;
    qint64 remaining = Budget > 0 ? Budget : std::numeric_limits<qint64>::max();
    qint32 opPc = pc;

    try {
        for (;;) {
            opPc = pc;
            if (--remaining < 0)
                throw Exception(QStringLiteral("Instruction budget of %1 exhausted").arg(Budget));
            const Op op = Op(code[pc]);
            switch (op) {
            case Op::Nop:
                pc += 1;
                break;
            case Op::PushConst:
                stack[sp++] = prog.Constants[code[pc + 1]];
                pc += 2;
                break;
            case Op::PushInt:
                stack[sp++] = TScriptValue(int(code[pc + 1]));
                pc += 2;
                break;
            case Op::PushLocal:
                stack[sp++] = fp[code[pc + 1]];
                pc += 2;
                break;
            case Op::PushGlobal:
                stack[sp++] = Globals[size_t(code[pc + 1])];
                pc += 2;
                break;
            case Op::PushRef:
                stack[sp++] = Deref(refs[base + code[pc + 1]]);
                pc += 2;
                break;
            case Op::StoreLocal: {
                TScriptValue& v = stack[--sp];
                ConvertTo(v, T(code[pc + 2]));
                fp[code[pc + 1]] = std::move(v);
                pc += 3;
                break;
            }
            case Op::StoreGlobal: {
                TScriptValue& v = stack[--sp];
                ConvertTo(v, T(code[pc + 2]));
                Globals[size_t(code[pc + 1])] = std::move(v);
                pc += 3;
                break;
            }
            case Op::StoreRef: {
                TScriptValue& v = stack[--sp];
                ConvertTo(v, T(code[pc + 2]));
                Deref(refs[base + code[pc + 1]]) = std::move(v);
                pc += 3;
                break;
            }
            case Op::PushLocalAddr:
                refs[sp] = base + code[pc + 1];
                stack[sp++] = TScriptValue();
                pc += 2;
                break;
            case Op::PushGlobalAddr:
                refs[sp] = -2 - code[pc + 1];
                stack[sp++] = TScriptValue();
                pc += 2;
                break;
            case Op::PushRefAddr:
                refs[sp] = refs[base + code[pc + 1]];
                stack[sp++] = TScriptValue();
                pc += 2;
                break;
            case Op::Pop:
                --sp;
                pc += 1;
                break;
            case Op::Binary: {
                TScriptValue& a = stack[sp - 2];
                const TScriptValue& b = stack[sp - 1];
                const TScriptOp bop = TScriptOp(code[pc + 1]);
                if (a.Kind() == TScriptKind::Integer && b.Kind() == TScriptKind::Integer) {
                    const int x = a.RawInteger(), y = b.RawInteger();
                    int r;
                    switch (bop) {
                    case TScriptOp::Add:
                        if (!__builtin_add_overflow(x, y, &r)) {
                            a = TScriptValue(r);
                            goto done;
                        }
                        break;
                    case TScriptOp::Subtract:
                        if (!__builtin_sub_overflow(x, y, &r)) {
                            a = TScriptValue(r);
                            goto done;
                        }
                        break;
                    case TScriptOp::Multiply:
                        if (!__builtin_mul_overflow(x, y, &r)) {
                            a = TScriptValue(r);
                            goto done;
                        }
                        break;
                    case TScriptOp::Equal: a = TScriptValue(x == y); goto done;
                    case TScriptOp::NotEqual: a = TScriptValue(x != y); goto done;
                    case TScriptOp::Less: a = TScriptValue(x < y); goto done;
                    case TScriptOp::LessEqual: a = TScriptValue(x <= y); goto done;
                    case TScriptOp::Greater: a = TScriptValue(x > y); goto done;
                    case TScriptOp::GreaterEqual: a = TScriptValue(x >= y); goto done;
                    default: break;
                    }
                }
                a = Scriptvalue::BinaryOp(bop, a, b);
            done:
                --sp;
                pc += 2;
                break;
            }
            case Op::Negate:
                stack[sp - 1] = Scriptvalue::UnaryOp(Scriptvalue::TScriptUnaryOp::Negate, stack[sp - 1]);
                pc += 1;
                break;
            case Op::Not:
                stack[sp - 1] = Scriptvalue::UnaryOp(Scriptvalue::TScriptUnaryOp::Not, stack[sp - 1]);
                pc += 1;
                break;
            case Op::Convert:
                ConvertTo(stack[sp - 1], T(code[pc + 1]));
                pc += 2;
                break;
            case Op::Jump:
                pc = code[pc + 1];
                break;
            case Op::JumpIfFalse:
                pc = Truth(stack[--sp]) ? pc + 2 : code[pc + 1];
                break;
            case Op::JumpIfTrue:
                pc = Truth(stack[--sp]) ? code[pc + 1] : pc + 2;
                break;
            case Op::AndThen:
                if (!Truth(stack[sp - 1])) {
                    stack[sp - 1] = TScriptValue(false);
                    pc = code[pc + 1];
                } else {
                    --sp;
                    pc += 2;
                }
                break;
            case Op::OrElse:
                if (Truth(stack[sp - 1])) {
                    stack[sp - 1] = TScriptValue(true);
                    pc = code[pc + 1];
                } else {
                    --sp;
                    pc += 2;
                }
                break;
            case Op::Call: {
                const int callee = code[pc + 1];
                const int argc = code[pc + 2];
                const TScriptRoutineInfo& r = prog.Routines[callee];
                if (int(Frames.size()) >= MaxCallDepth)
                    throw Exception(QStringLiteral("Maximum call depth of %1 exceeded (a routine calling itself without end, "
                                                   "or formulas that refer to each other in a cycle)")
                                        .arg(MaxCallDepth));
                const int newBase = sp - argc;
                if (newBase + r.SlotCount + r.StackSize > StackCapacity)
                    throw Exception(QStringLiteral("Stack overflow"));
                for (int i = 0; i < argc; ++i) {
                    if (!r.Decl.Params[i].ByRef())
                        ConvertTo(stack[newBase + i], r.Decl.Params[i].Type);
                }
                const QList<TScriptValue>& defaults = SlotDefaults[size_t(callee)];
                for (int i = argc; i < r.SlotCount; ++i)
                    stack[newBase + i] = defaults[i];
                Frames.push_back(TFrame{routine, pc + 3, base});
                routine = callee;
                base = newBase;
                fp = stack + base;
                sp = base + r.SlotCount;
                pc = r.Entry;
                break;
            }
            case Op::Return: {
                const int resultSlot = int(prog.Routines[routine].Decl.Params.size());
                if (resultSlot != 0)
                    fp[0] = std::move(fp[resultSlot]);
                sp = base + 1;
                const TFrame f = Frames.back();
                Frames.pop_back();
                if (Frames.size() == entryFrames) {
                    Sp = sp;
                    return;
                }
                routine = f.Routine;
                pc = f.ReturnPc;
                base = f.Base;
                fp = stack + base;
                break;
            }
            case Op::CallHost:
            case Op::CallBuiltin: {
                const TBoundImport& imp = Imports[size_t(code[pc + 1])];
                const int argc = code[pc + 2];
                const int argBase = sp - argc;
                const TScriptProcDecl& decl = *imp.Decl;
                if (op == Op::CallHost && !imp.Host)
                    throw Exception(QStringLiteral("Host function '%1' is not registered").arg(decl.Name));
                for (int i = 0; i < argc; ++i) {
                    const TScriptParam& p = decl.Params[i];
                    if (p.ByRef())
                        stack[argBase + i] = Deref(refs[argBase + i]);
                    ConvertTo(stack[argBase + i], p.Type);
                }
                Sp = sp; // a host may run script code on top of ours
                std::span<TScriptValue> args(stack + argBase, size_t(argc));
                TScriptValue result = op == Op::CallHost ? imp.Host(args) : imp.Builtin(args);
                for (int i = 0; i < argc; ++i) {
                    const TScriptParam& p = decl.Params[i];
                    if (p.ByRef()) {
                        ConvertTo(stack[argBase + i], p.Type);
                        Deref(refs[argBase + i]) = std::move(stack[argBase + i]);
                    }
                }
                if (decl.IsFunction)
                    ConvertTo(result, decl.ResultType);
                else
                    result = TScriptValue();
                stack[argBase] = std::move(result);
                sp = argBase + 1;
                pc += 3;
                break;
            }
            case Op::MakeArray: {
                const int n = code[pc + 1];
                TScriptArray items;
                items.reserve(n);
                for (int i = sp - n; i < sp; ++i)
                    items.append(std::move(stack[i]));
                sp -= n;
                stack[sp++] = TScriptValue(std::move(items));
                pc += 2;
                break;
            }
            case Op::Index: {
                TScriptValue& container = stack[sp - 2];
                const TScriptValue& index = stack[sp - 1];
                if (container.IsString()) {
                    const qint64 i = index.ToInt64();
                    const QString& s = container.RawString();
                    if (i < 1 || i > s.size())
                        RaiseIndex(i);
                    container = TScriptValue(QString(s[qsizetype(i - 1)]));
                } else if (container.IsArray()) {
                    const qint64 i = index.ToInt64();
                    if (i < 0 || i >= container.ArrayLength())
                        RaiseIndex(i);
                    container = TScriptValue(container.ArrayItem(int(i)));
                } else {
                    throw EVariantInvalidOpError(QStringLiteral("Variant is not an array"));
                }
                --sp;
                pc += 1;
                break;
            }
            case Op::StoreIndexLocal:
            case Op::StoreIndexGlobal:
            case Op::StoreIndexRef: {
                TScriptValue& target = op == Op::StoreIndexLocal ? fp[code[pc + 1]]
                    : op == Op::StoreIndexGlobal                ? Globals[size_t(code[pc + 1])]
                                                                : Deref(refs[base + code[pc + 1]]);
                TScriptValue& value = stack[sp - 1];
                const qint64 i = stack[sp - 2].ToInt64();
                if (target.IsString()) {
                    ConvertTo(value, T::Char);
                    if (i < 1 || i > target.RawString().size())
                        RaiseIndex(i);
                    QString s = target.RawString();
                    s[qsizetype(i - 1)] = value.RawString()[0];
                    target = TScriptValue(std::move(s));
                } else if (target.IsArray()) {
                    if (i < 0 || i >= target.ArrayLength())
                        RaiseIndex(i);
                    target.SetArrayItem(int(i), std::move(value));
                } else {
                    throw EVariantInvalidOpError(QStringLiteral("Variant is not an array"));
                }
                sp -= 2;
                pc += 2;
                break;
            }
            case Op::ForTestLocal:
            case Op::ForStepLocal: {
                TScriptValue& var = fp[code[pc + 1]];
                const TScriptValue& limit = fp[code[pc + 2]];
                const bool down = code[pc + 3] != 0;
                const qint64 v = var.Kind() == TScriptKind::Integer ? var.RawInteger() : var.ToInt64();
                const qint64 l = limit.Kind() == TScriptKind::Integer ? limit.RawInteger() : limit.ToInt64();
                if (op == Op::ForTestLocal) {
                    pc = (down ? v < l : v > l) ? code[pc + 4] : pc + 5;
                } else if (v == l) {
                    pc += 5;
                } else {
                    const qint64 next = down ? v - 1 : v + 1;
                    var = var.Kind() == TScriptKind::Integer ? TScriptValue(int(next)) : TScriptValue(next);
                    pc = code[pc + 4];
                }
                break;
            }
            case Op::OpcodeCount:
                throw Exception(QStringLiteral("Invalid instruction"));
            }
        }
    } catch (const EScriptRuntimeError&) {
        // From a nested run (a host function that called back into us): it
        // already names the routine and line where it happened.
        throw;
    } catch (const Exception& e) {
        RaiseAt(routine, opPc, e.Message());
    } catch (const std::exception& e) {
        RaiseAt(routine, opPc, QString::fromLocal8Bit(e.what()));
    }
}

// --- Public interface -----------------------------------------------------------------------

TScriptExec::TScriptExec() : d(std::make_unique<Private>()) {}

TScriptExec::~TScriptExec() = default;

bool TScriptExec::RegisterFunction(const QString& declaration, TScriptHostFunction function)
{
    TScriptProcDecl decl;
    QString error;
    if (!TScriptParser::ParseDeclaration(declaration, decl, error))
        return false;
    return RegisterFunction(decl.Name, declaration, std::move(function));
}

bool TScriptExec::RegisterFunction(const QString& name, const QString& declaration, TScriptHostFunction function)
{
    TScriptProcDecl decl;
    QString error;
    if (!TScriptParser::ParseDeclaration(declaration, decl, error) || !function)
        return false;
    decl.Name = name;
    d->Hosts.insert(name.toLower(), THost{decl, std::move(function)});
    if (d->Program) {
        // Registered after loading: bind the program's imports of that name.
        for (std::size_t i = 0; i < d->Imports.size(); ++i) {
            const TScriptImport& imp = d->Program->Imports[qsizetype(i)];
            if (!imp.Builtin && imp.Decl.Name.compare(name, Qt::CaseInsensitive) == 0) {
                if (!decl.SameSignature(imp.Decl))
                    return false;
                d->Imports[i].Host = d->Hosts[name.toLower()].Function;
            }
        }
    }
    return true;
}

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

TScriptValue TScriptExec::RunProc(int procNo, std::span<const TScriptValue> args)
{
    return d->Run(procNo, args);
}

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
    d->MaxCallDepth = std::max(1, depth);
}

int TScriptExec::MaxCallDepth() const noexcept
{
    return d->MaxCallDepth;
}

void TScriptExec::SetInstructionBudget(qint64 budget)
{
    d->Budget = std::max<qint64>(0, budget);
}

qint64 TScriptExec::InstructionBudget() const noexcept
{
    return d->Budget;
}

TScriptValue TScriptExec::GetGlobal(const QString& name) const
{
    const int i = d->GlobalIndex.value(name.toLower(), -1);
    return i < 0 ? TScriptValue() : d->Globals[size_t(i)];
}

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
