// libFuzzer target over the script engine: any text must compile or fail with
// a message, never crash or recurse without end; what compiles must survive
// the byte form and run within a budget. Bytes that start with the compiled
// code's signature go to the loader instead, which must refuse or accept them
// without reaching outside the program. Text followed by a NUL byte and more
// bytes is compiled, then its code is damaged by those bytes (offset, xor
// pairs) with the checksum made right again, so the verifier behind the
// checksum gets exercised too.

#include "script/Scriptcompiler.h"
#include "script/Scriptexec.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstring>

#include <zlib.h>

namespace {

const char* const HostDecls[] = {
    "Function Punt(Vak,Periode : ansistring): Variant",
    "Function LeerlingPunt(LLID : Integer;Vak,Periode : ansistring): Variant;",
    "Procedure SendDebug(Msg : ansistring);",
    "Procedure Teller(var N : Integer);",
};

TScriptValue Host(std::span<TScriptValue> args)
{
    if (!args.empty() && args[0].IsOrdinal())
        args[0] = TScriptValue(args[0].ToInt64() + 1);
    return TScriptValue(7500);
}

void RunAll(TScriptExec& exec, const TScriptProgram& program)
{
    exec.SetInstructionBudget(20000);
    exec.SetMaxCallDepth(64);
    for (qsizetype i = 0; i < program.Routines.size() && i < 32; ++i) {
        std::vector<TScriptValue> args(size_t(program.Routines[i].Decl.Params.size()), TScriptValue(1));
        try {
            exec.RunProc(int(i), args);
        } catch (const Exception&) {
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    if (bytes.startsWith("QSCRIPT")) {
        TScriptProgram program;
        QString error;
        if (TScriptProgram::Load(bytes, program, error)) {
            TScriptExec exec;
            if (exec.LoadData(bytes))
                RunAll(exec, program);
        }
        return 0;
    }

    QByteArray source = bytes;
    QByteArray damage;
    if (const qsizetype nul = bytes.indexOf('\0'); nul >= 0) {
        source = bytes.left(nul);
        damage = bytes.mid(nul + 1);
    }

    TScriptCompiler compiler;
    compiler.OnUses = [](TScriptCompiler& c, const QString& unit) {
        if (unit.compare(QLatin1String("SYSTEM"), Qt::CaseInsensitive) == 0) {
            for (const char* d : HostDecls)
                c.AddFunction(QString::fromLatin1(d));
        }
        return unit.size() < 20;
    };
    if (!compiler.Compile(QString::fromLatin1(source)))
        return 0;
    QByteArray code = compiler.GetOutput();
    if (!damage.isEmpty()) {
        constexpr qsizetype header = 20;
        QByteArray payload = code.mid(header);
        for (qsizetype i = 0; i + 2 < damage.size() && !payload.isEmpty(); i += 3) {
            const qsizetype at = ((uchar(damage[i]) << 8) | uchar(damage[i + 1])) % payload.size();
            payload[at] = char(payload[at] ^ damage[i + 2]);
        }
        const quint32 crc = quint32(crc32(0L, reinterpret_cast<const Bytef*>(payload.constData()), uInt(payload.size())));
        QByteArray damaged = code.left(header - 4);
        for (int b = 0; b < 4; ++b)
            damaged.append(char((crc >> (8 * b)) & 0xFF));
        damaged += payload;
        TScriptProgram program;
        QString error;
        if (TScriptProgram::Load(damaged, program, error)) {
            TScriptExec exec;
            for (const char* d : HostDecls)
                exec.RegisterFunction(QString::fromLatin1(d), Host);
            if (exec.LoadData(damaged))
                RunAll(exec, program);
        }
        return 0;
    }
    TScriptExec exec;
    for (const char* d : HostDecls)
        exec.RegisterFunction(QString::fromLatin1(d), Host);
    if (!exec.LoadData(code))
        __builtin_trap(); // our own output must always load
    RunAll(exec, *compiler.Program());
    return 0;
}
