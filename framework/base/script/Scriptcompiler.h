#pragma once
// Compiler of the script language: source text of a unit of declarations to
// a compiled program (stack-machine code with every name resolved to a slot,
// constant or routine number), which serialises to a byte string and loads
// back for the executor (Scriptexec.h).
//
//     TScriptCompiler c;
//     c.OnUses = [](TScriptCompiler& c, const QString& unit) {
//         if (unit.compare("SYSTEM", Qt::CaseInsensitive) == 0)
//             c.AddFunction("Function Punt(Vak,Periode : ansistring): Variant");
//         return true; // other units are accepted without declarations
//     };
//     if (!c.Compile(text)) for (auto& m : c.Messages()) ... m.Row, m.Col, m.Text
//     QByteArray code = c.GetOutput();
//
// The unit "SYSTEM" is asked for before the first declaration, and every unit
// of a `uses` clause when it is read. OnLine is called once per source row as
// the compiler reaches it (progress); returning true aborts the compilation.
// Compilation stops at the first error; Messages() then ends with it (rows and
// columns count from 1; a message about a host declaration has row 0).
//
// Where the language is Pascal's, it follows Free Pascal in Delphi mode: a
// for loop takes its start and its limit once, before the variable is set;
// assigning the control variable inside its loop, or passing it by
// reference (Inc(I)), is the error 'Illegal assignment to for-loop variable
// "I"', so no loop runs past its limit; two case labels that share a value
// are "Duplicate case label". Code is typed where the types are known: the
// executor does Integer, Int64 and Double arithmetic without the variant
// rules' detours, "X := A op B" is one instruction, a comparison that
// decides a branch jumps itself, and "S := S + A + B" on a local text adds
// the pieces in place. Temporaries of for and case statements are reused by
// later statements, so the length of a routine is not limited by them.
//
// The byte string starts with a header of our own and a checksum; code that
// is not ours (stored by an earlier engine, damaged) is refused by
// TScriptProgram::Load with a reason, so the caller knows to recompile.

#include "qumobase_export.h"
#include "rtl/Rtlerrors.h"
#include "script/Scriptparser.h"
#include "script/Scriptvalue.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

struct QUMOBASE_EXPORT TScriptMessage
{
    int Row = 0;
    int Col = 0;
    QString Text;
    bool IsError = true;

    // "[Error] (3:12): Undeclared identifier: 'X'"
    QString ToString() const;
};

// A compilation failed; Messages() holds what the compiler reported.
class QUMOBASE_EXPORT EScriptCompileError : public Exception
{
public:
    explicit EScriptCompileError(QList<TScriptMessage> messages);
    ~EScriptCompileError() override;
    const QList<TScriptMessage>& Messages() const noexcept { return FMessages; }

private:
    QList<TScriptMessage> FMessages;
};

// The instruction set. Operands follow the opcode as 32-bit words.
//
// Binary operators are one opcode per operator and operand form, so the
// executor dispatches once per operation: opcode BinaryFirst + form *
// BinaryOpCount + op (Scriptvalue::TScriptOp). The forms say where the two
// operands come from: the operand stack (S), a local slot (L) or a constant
// (K); L and K operands are read in place, the result replaces the stack
// operands or is pushed when there are none:
//     SS  (no operands)      pops two, pushes the result
//     SL  slot               stack top op local
//     SK  k                  stack top op constant
//     LS  slot               local op stack top
//     LL  slot, slot         pushes local op local
//     LK  slot, k            pushes local op constant
// and the same six with the result stored into a local instead of left on
// the stack (an assignment "X := A op B" in one instruction): SSV ... LKV
// take two more operands, the local's slot and its TScriptType; and, for
// the six comparisons only, the same six as a conditional jump (an "if A <
// B then" in one instruction): SSJ ... LKJ take one more operand, the
// target they jump to when the comparison is False.
enum class TScriptBinaryForm : qint32 { SS, SL, SK, LS, LL, LK, SSV, SLV, SKV, LSV, LLV, LKV, SSJ, SLJ, SKJ, LSJ, LLJ, LKJ, Count };

enum class TScriptOpcode : qint32 {
    Nop,
    PushConst,      // k
    PushInt,        // value
    PushLocal,      // slot
    PushGlobal,     // index
    PushRef,        // slot (a by-reference parameter)
    StoreLocal,     // slot, TScriptType  (pops; converts to the type)
    StoreGlobal,    // index, TScriptType
    StoreRef,       // slot, TScriptType
    PushLocalAddr,  // slot (for a by-reference argument)
    PushGlobalAddr, // index
    PushRefAddr,    // slot
    Pop,
    Negate,
    Not,
    Convert,        // TScriptType
    Jump,           // target
    JumpIfFalse,    // target (pops)
    JumpIfTrue,     // target (pops)
    Call,           // routine, argument count
    CallHost,       // import, argument count
    CallBuiltin,    // import, argument count
    Return,
    MakeArray,      // count
    Index,          // (pops index and base)
    IndexLocal,     // slot: the local's item at the index it pops
    StoreIndexLocal,  // slot (pops value and index)
    StoreIndexGlobal, // index
    StoreIndexRef,    // slot
    ForTestLocal,   // slot, limit slot, downto flag, target: jumps past the loop when it runs zero times
    ForStepLocal,   // slot, limit slot, downto flag, target: unless at the limit, steps and jumps to the body
    AndThen,        // target: pops a Boolean; when False pushes False and jumps
    OrElse,         // target: pops a Boolean; when True pushes True and jumps
    AppendLocal,    // slot, TScriptType: pops a value and adds it to the local (a text grows in place)
    CopyLocal,      // slot, source slot, TScriptType: local := local
    SetLocal,       // slot, k, TScriptType: local := constant
    BinaryFirst,    // the binary operators, see above
    OpcodeCount = BinaryFirst + qint32(TScriptBinaryForm::Count) * (qint32(Scriptvalue::TScriptOp::GreaterEqual) + 1)
};

constexpr qint32 BinaryOpCount = qint32(Scriptvalue::TScriptOp::GreaterEqual) + 1;

constexpr TScriptOpcode BinaryOpcode(TScriptBinaryForm form, Scriptvalue::TScriptOp op)
{
    return TScriptOpcode(qint32(TScriptOpcode::BinaryFirst) + qint32(form) * BinaryOpCount + qint32(op));
}

// One routine of a program.
struct TScriptRoutineInfo
{
    TScriptProcDecl Decl;
    qint32 Entry = -1;      // code offset of the first instruction
    qint32 CodeEnd = -1;    // code offset after the last instruction
    qint32 SlotCount = 0;   // result + parameters + locals + temporaries
    qint32 StackSize = 0;   // operand stack the code needs at most
    // Types of all slots: the parameters, the result (Void for a
    // procedure), then locals and temporaries.
    QList<TScriptType> SlotTypes;
};

// A host function or built-in the program calls, bound by name at load.
struct TScriptImport
{
    TScriptProcDecl Decl;
    bool Builtin = false;
};

// The compiled form. Immutable once built; executors share it.
class QUMOBASE_EXPORT TScriptProgram
{
public:
    QList<TScriptRoutineInfo> Routines;
    QList<TScriptImport> Imports;
    QList<TScriptValue> Constants;
    QList<TScriptType> GlobalTypes;
    QStringList GlobalNames;
    std::vector<qint32> Code;
    // Code offsets where a statement starts, ascending, with its source row.
    std::vector<qint32> LinePcs;
    std::vector<qint32> LineRows;

    // The routine whose code holds `pc` (-1 when none) and the source row of
    // the statement at `pc` (0 when unknown).
    int RoutineAt(qint32 pc) const;
    int RowAt(qint32 pc) const;

    QByteArray Save() const;
    // False with a reason when the bytes are not a program of this engine or
    // are damaged; `program` is then unchanged.
    static bool Load(const QByteArray& data, TScriptProgram& program, QString& error);
    // Checks every operand (slots, constants, jumps, routines, imports) so
    // that running the code cannot reach outside the program.
    bool Verify(QString& error) const;
};

namespace Scriptcompiler {

// The parsed declaration of a built-in routine (Scriptbuiltins.h); null when
// there is none of that name. `minArgs` receives how many arguments a call
// must pass at least.
QUMOBASE_EXPORT const TScriptProcDecl* BuiltinDecl(QStringView name, int* minArgs = nullptr);

} // namespace Scriptcompiler

class QUMOBASE_EXPORT TScriptCompiler
{
public:
    TScriptCompiler();
    ~TScriptCompiler();
    TScriptCompiler(const TScriptCompiler&) = delete;
    TScriptCompiler& operator=(const TScriptCompiler&) = delete;

    // Asked for "SYSTEM" and for each unit of a uses clause; declare the
    // unit's functions with AddFunction. False: "Unknown unit 'X'".
    std::function<bool(TScriptCompiler& compiler, const QString& unitName)> OnUses;
    // Called once per source row reached; true aborts the compilation.
    std::function<bool(TScriptCompiler& compiler, int row)> OnLine;

    // Declares a host function by its declaration text (for instance
    // "Function Opmerking(Vak,Periode : ansistring): ansistring;"). False when
    // the text is no valid declaration (an error message is added).
    bool AddFunction(const QString& declaration);
    // Declares a named constant of the unit being compiled.
    void AddConstant(const QString& name, const TScriptValue& value);

    // Compiles a unit; true on success. Earlier messages and output are
    // dropped first.
    bool Compile(const QString& source);
    // The same, throwing EScriptCompileError on failure.
    void CompileOrThrow(const QString& source);

    const QList<TScriptMessage>& Messages() const noexcept;
    // The last error message's text ("" when none).
    QString LastErrorText() const;
    // The compiled program (null before a successful compilation).
    std::shared_ptr<const TScriptProgram> Program() const;
    // The program as a byte string (empty before a successful compilation).
    QByteArray GetOutput() const;

private:
    class Private;
    std::unique_ptr<Private> d;
};
