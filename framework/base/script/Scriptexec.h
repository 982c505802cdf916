#pragma once
// Executor of compiled script programs (Scriptcompiler.h).
//
//     TScriptExec exec;
//     exec.RegisterFunction("Function Punt(Vak,Periode : ansistring): Variant",
//                           [&](std::span<TScriptValue> a) { return punten.Punt(a[0].RawString(), ...); });
//     if (!exec.LoadData(code)) ... exec.LastError()
//     int no = exec.GetProcNo("B3");          // -1 when unknown
//     TScriptValue v = exec.RunProc(no);      // or RunProc(no, {arg1, arg2})
//
// Host functions are registered by their declaration text; a program that
// was compiled against another declaration of the same name does not load.
// Arguments reach the host converted to the declared parameter types, and the
// host's result is converted to the declared result type. A by-reference
// (var/out) parameter is written back to the caller's variable after the
// host returns. A host function the program calls but nobody registered
// fails when it is called, not at load.
//
// A failure while running (division by zero, type mismatch, index out of
// range, a host function's exception, the call-depth limit, the budget)
// raises EScriptRuntimeError naming the routine and the source row; its
// Kind() tells the two limits from other failures. The executor stays
// usable afterwards.
//
// Calls between script routines run in one loop, without C++ recursion; the
// call-depth limit (default 1000) turns runaway recursion, such as formulas
// that refer to each other in a cycle, into an error. A host function may
// run script code of the same executor (RunProc from inside a run), at most
// 64 runs deep.
//
// The budget bounds how long one RunProc may compute: every loop pass (a
// jump back) and every call of a script routine is a step, and a run that
// takes more steps than the budget stops. Runs that host functions start
// from inside a run share the outer run's budget. Every executor starts with
// the process-wide DefaultInstructionBudget() (100 million steps unless the
// program sets another), so no script can keep its caller busy for good;
// SetInstructionBudget changes it for one executor (0 = no limit). Memory is
// bounded twice: no text of a run grows past the value size limit
// (SetValueSizeLimit), so StringOfChar('x', 2000000000) or a text doubled
// in a loop stops with a message; and all that the values made during a run
// hold together stays under the memory budget (SetMemoryBudget, counted as
// values are made and freed, Scriptvalue.h), so many large texts kept in an
// array or a recursion with a large local stop with a Dutch message of kind
// MemoryExceeded instead of taking the machine's memory. The values the
// stopped run left behind are freed at once.

#include "qumobase_export.h"
#include "rtl/Rtlerrors.h"
#include "script/Scriptvalue.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <initializer_list>
#include <memory>
#include <span>

class TScriptProgram;

enum class TScriptErrorKind : quint8 {
    Failure,          // the script's own error or a host function's
    BudgetExhausted,  // more steps than the budget allows
    CallDepthExceeded, // recursion beyond the call-depth limit or the stack
    SizeExceeded,      // a text longer than the value size limit
    MemoryExceeded     // the run's values hold more than the memory budget
};

class QUMOBASE_EXPORT EScriptRuntimeError : public Exception
{
public:
    // Message: "Runtime error in B3 at line 12: Division by zero" (without
    // "at line" when the row is not known).
    EScriptRuntimeError(QString procName, int row, QString text, TScriptErrorKind kind = TScriptErrorKind::Failure);
    ~EScriptRuntimeError() override;
    const QString& ProcName() const noexcept { return FProcName; }
    int Row() const noexcept { return FRow; }
    // The error itself, without routine and row.
    const QString& ErrorText() const noexcept { return FText; }
    TScriptErrorKind Kind() const noexcept { return FKind; }

private:
    QString FProcName;
    int FRow;
    QString FText;
    TScriptErrorKind FKind;
};

using TScriptHostFunction = std::function<TScriptValue(std::span<TScriptValue> args)>;

namespace Scriptexec {

// The text of a run-time error (EScriptRuntimeError::ErrorText, or the
// message of a runtime-library error) in Dutch for the user: the errors of
// the runtime library keep its English wording in the exception, as the
// comparisons with it need; screens and reports show this one. A text that
// is Dutch already, or not known here, comes back as it is.
QUMOBASE_EXPORT QString DutchErrorText(const QString& text);

} // namespace Scriptexec

class QUMOBASE_EXPORT TScriptExec
{
public:
    TScriptExec();
    ~TScriptExec();
    TScriptExec(const TScriptExec&) = delete;
    TScriptExec& operator=(const TScriptExec&) = delete;

    // Registers (or replaces) a host function under the name of its
    // declaration. False when the declaration does not parse.
    bool RegisterFunction(const QString& declaration, TScriptHostFunction function);
    // The same under another name than the declaration's.
    bool RegisterFunction(const QString& name, const QString& declaration, TScriptHostFunction function);

    // Loads a compiled program (TScriptCompiler::GetOutput). False with
    // LastError() set when the bytes are not ours, are damaged, or import a
    // registered host function with another declaration.
    bool LoadData(const QByteArray& data);
    bool LoadProgram(std::shared_ptr<const TScriptProgram> program);
    const QString& LastError() const noexcept;
    bool Loaded() const noexcept;

    // The number of a routine by name (without regard to case); -1 when
    // the program has none of that name.
    int GetProcNo(const QString& name) const;
    QString GetProcName(int procNo) const;

    // Runs routine `procNo` with the arguments (converted to the declared
    // parameter types; by-reference parameters get a copy) and returns its
    // result (Unassigned for a procedure). Raises EScriptRuntimeError.
    TScriptValue RunProc(int procNo, std::span<const TScriptValue> args = {});
    TScriptValue RunProc(int procNo, std::initializer_list<TScriptValue> args);
    TScriptValue RunProcByName(const QString& name, std::span<const TScriptValue> args = {});

    void SetMaxCallDepth(int depth);
    int MaxCallDepth() const noexcept;
    // Steps (loop passes and calls) one RunProc may take; 0 for no limit.
    void SetInstructionBudget(qint64 budget);
    qint64 InstructionBudget() const noexcept;

    // The budget new executors start with, for the whole process; every
    // caller of the script engine runs under it unless it sets its own.
    static qint64 DefaultInstructionBudget() noexcept;
    static void SetDefaultInstructionBudget(qint64 budget) noexcept;
    static constexpr qint64 StandardInstructionBudget = 100'000'000;

    // The longest text (characters) one value of a run may hold; 0 for no
    // limit. A run that would make a longer one stops with
    // EScriptRuntimeError of kind SizeExceeded (a Dutch text). Like the
    // budget: every executor starts with the process-wide default (16 Mi
    // characters unless the program sets another).
    void SetValueSizeLimit(qint64 characters);
    qint64 ValueSizeLimit() const noexcept;
    static qint64 DefaultValueSizeLimit() noexcept;
    static void SetDefaultValueSizeLimit(qint64 characters) noexcept;
    static constexpr qint64 StandardValueSizeLimit = 16 * 1024 * 1024;

    // The bytes the values made during one RunProc may hold (texts and
    // arrays, counted as they are made and freed; runs that host functions
    // start inside it share it); 0 for no limit. A run that passes it stops
    // with EScriptRuntimeError of kind MemoryExceeded (a Dutch text). Every
    // executor starts with the process-wide default (256 MiB unless the
    // program sets another).
    void SetMemoryBudget(qint64 bytes);
    qint64 MemoryBudget() const noexcept;
    static qint64 DefaultMemoryBudget() noexcept;
    static void SetDefaultMemoryBudget(qint64 bytes) noexcept;
    static constexpr qint64 StandardMemoryBudget = qint64(256) * 1024 * 1024;

    // Global variables of the program, by name (without regard to case).
    TScriptValue GetGlobal(const QString& name) const;
    bool SetGlobal(const QString& name, const TScriptValue& value);

private:
    class Private;
    std::unique_ptr<Private> d;
};
