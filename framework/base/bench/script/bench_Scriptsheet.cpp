#include "script/Scriptcompiler.h"
#include "script/Scriptexec.h"
#include "script/Scriptlibs.h"
#include "script/Scriptvalue.h"

#include <benchmark/benchmark.h>

extern "C" {
#include <lauxlib.h>
#include <lua.h>
#include <lualib.h>
}

#include <QString>
#include <QStringList>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

// A report card is a grade sheet whose cells are script functions that call
// each other and the grade host functions; printing a class computes every
// cell for every pupil. This program measures that with our engine and,
// in the same run, with Lua 5.4 doing the same arithmetic through the same
// host look-up, so the ratio shows how far our executor is from a mature
// interpreter. Three plain workloads get the same comparison: ten million
// passes of real arithmetic, fib(27) by recursion, and a text built from
// 100,000 pieces ("ratio" = our time / Lua's; the goal is at most 1.5). It
// also measures compiling a sheet of 5000 cells.
//
// The sheet: one row per subject, one column per period holding the grade
// (Punt), a weighted total (SCALEDSUM), a scaled period (SCALEDPOINT) and a
// shortage test per grade; a last row sums each period over the subjects.

namespace {

constexpr int kPupils = 40;
constexpr int kSubjects = 30;
constexpr int kPeriods = 4;

// --- Grades and the host look-up both engines call --------------------------------

struct TGrades
{
    std::vector<int> Values; // pupil x subject x period, 0..10000
    int Current = 0;

    TGrades()
    {
        Values.resize(size_t(kPupils) * kSubjects * kPeriods);
        quint32 seed = 12345;
        for (int& v : Values) {
            seed = seed * 1103515245u + 12345u;
            v = int((seed >> 8) % 10001);
        }
    }

    int Punt(int subject, int period) const
    {
        if (subject < 1 || subject > kSubjects || period < 1 || period > kPeriods)
            return -1;
        return Values[(size_t(Current) * kSubjects + size_t(subject - 1)) * kPeriods + size_t(period - 1)];
    }
};

TGrades& Grades()
{
    static TGrades grades;
    return grades;
}

// "V12" -> 12; the codes are ours, so a plain digit scan is enough.
int CodeNumber(const char* text, size_t size)
{
    int n = 0;
    for (size_t i = 1; i < size; ++i)
        n = n * 10 + (text[i] - '0');
    return n;
}

int CodeNumber(const QString& text)
{
    int n = 0;
    for (qsizetype i = 1; i < text.size(); ++i)
        n = n * 10 + (text.at(i).unicode() - u'0');
    return n;
}

// --- Sheet generation -----------------------------------------------------------------

QString ColName(int col) // 1-based
{
    QString name;
    if (col > 26)
        name += QChar(u'A' + (col - 1) / 26 - 1);
    name += QChar(u'A' + (col - 1) % 26);
    return name;
}

struct TCellDef
{
    QString Name;
    QString Ours;   // an expression in our script language
    std::string Lua; // the same in Lua
    bool IsTekort = false;
};

// Columns: B..E periods, F weighted total, G scaled last period; rows 2..31
// subjects, row 32 the period sums. Each grade cell also gets a shortage test.
std::vector<TCellDef> GradeSheet()
{
    std::vector<TCellDef> cells;
    const int totalRow = kSubjects + 2;
    for (int s = 1; s <= kSubjects; ++s) {
        const int row = s + 1;
        auto ref = [&](int col) { return ColName(col) + QString::number(row); };
        for (int p = 1; p <= kPeriods; ++p) {
            const QString call = QStringLiteral("Punt('V%1','P%2')").arg(s).arg(p);
            cells.push_back({ref(p + 1), call, call.toStdString(), false});
            const QString tekort = QStringLiteral("IsTekort(%1, 50)").arg(ref(p + 1));
            cells.push_back({QStringLiteral("Tekort") + ref(p + 1), tekort, (tekort.chopped(5) + QStringLiteral("(), 50)")).toStdString(), true});
        }
        const QString sum = QStringLiteral("%1,1,%2,1,%3,2,%4,2").arg(ref(2), ref(3), ref(4), ref(5));
        const QString luaSum = QStringLiteral("%1(),1,%2(),1,%3(),2,%4(),2").arg(ref(2), ref(3), ref(4), ref(5));
        cells.push_back({ref(6), QStringLiteral("SCALEDSUM([%1])").arg(sum),
                         QStringLiteral("ScaledSum({%1})").arg(luaSum).toStdString(), false});
        cells.push_back({ref(7), QStringLiteral("SCALEDPOINT(%1,20)").arg(ref(5)),
                         QStringLiteral("ScaledPoint(%1(),20)").arg(ref(5)).toStdString(), false});
    }
    for (int p = 1; p <= kPeriods; ++p) {
        QStringList ours;
        QStringList lua;
        for (int s = 1; s <= kSubjects; ++s) {
            ours << ColName(p + 1) + QString::number(s + 1);
            lua << ColName(p + 1) + QString::number(s + 1) + QStringLiteral("()");
        }
        cells.push_back({ColName(p + 1) + QString::number(totalRow), ours.join(QLatin1Char('+')),
                         lua.join(QLatin1Char('+')).toStdString(), false});
    }
    return cells;
}

// A big sheet for the compile benchmark: `count` cells of mixed formulas.
std::vector<TCellDef> BigSheet(int count)
{
    std::vector<TCellDef> cells;
    const int cols = 50;
    for (int i = 0; cells.size() < size_t(count); ++i) {
        const int col = i % cols + 2;
        const int row = i / cols + 2;
        const QString name = ColName(col) + QString::number(row);
        QString code;
        switch (col == 2 ? 0 : i % 4) {
        case 0: code = QStringLiteral("Punt('V%1','P%2')").arg(row % kSubjects + 1).arg(col % kPeriods + 1); break;
        case 1: code = QStringLiteral("SCALEDSUM([%1,1,%2,2])").arg(ColName(col - 1) + QString::number(row), ColName(col - 1) + QString::number(row)); break;
        case 2: code = QStringLiteral("SCALEDPOINT(%1,20)").arg(ColName(col - 1) + QString::number(row)); break;
        default: code = QStringLiteral("IsTekort(%1, 50)").arg(ColName(col - 1) + QString::number(row)); break;
        }
        cells.push_back({name, code, {}, false});
    }
    return cells;
}

const char* const kStandardSource = R"(
Const
  fiBlok = 0; fiVak = 1; fiVakOnderdeel = 2; fiPunt = 3;

Function ScaledSum(Args : array of Variant) : Variant;
Var
  I, Teller, Noemer, R : Integer;
  A, B : Variant;
Begin
  Teller := 0;
  Noemer := 0;
  For I := 0 to (GetArrayLength(Args) - 1) div 2 do
  Begin
    A := Args[2 * I];
    B := Args[2 * I + 1];
    If not VarIsNull(A) and not VarIsNull(B)
      and ((VarType(A) = varInteger) or (VarType(A) = varSmallint) or (VarType(A) = varInt64))
      and ((VarType(B) = varInteger) or (VarType(B) = varSmallint) or (VarType(B) = varInt64)) then
    Begin
      R := A * B;
      If R >= 0 then
      Begin
        Teller := Teller + R;
        Noemer := Noemer + B;
      End;
    End;
  End;
  If Noemer = 0 then
    Result := Null
  else
    Result := Teller / Noemer;
End;

Function ScaledPoint(A : Variant; Scale : Integer) : Variant;
Begin
  If VarIsNull(A) then
    Result := Null
  else if (VarType(A) = varInteger) or (VarType(A) = varSmallint) or (VarType(A) = varInt64) then
    Result := A * Scale / 10000
  else
    Result := A;
End;

Function IsTekort(A : Variant; Scale : Integer) : Boolean;
Begin
  If VarIsNull(A) then
    Result := False
  else if (VarType(A) = varInteger) or (VarType(A) = varSmallint) or (VarType(A) = varInt64) then
    Result := A < Scale * 100
  else
    Result := False;
End;
)";

// The program text as the spreadsheet engine generates it.
QString OurProgram(const std::vector<TCellDef>& cells)
{
    QStringList lines;
    lines << QStringLiteral("{ Report code generated automatically. Do not edit.}");
    lines << QString::fromLatin1(kStandardSource).split(QLatin1Char('\n'));
    for (const TCellDef& c : cells)
        lines << QStringLiteral("Function %1 : %2;Forward;").arg(c.Name, c.IsTekort ? QStringLiteral("Boolean") : QStringLiteral("Variant"));
    lines << QString();
    for (const TCellDef& c : cells) {
        lines << QStringLiteral("Function %1 : %2;").arg(c.Name, c.IsTekort ? QStringLiteral("Boolean") : QStringLiteral("Variant"));
        lines << QStringLiteral("Begin") << QStringLiteral("  Result:=") + c.Ours + QLatin1Char(';') << QStringLiteral("End;");
    }
    return lines.join(QLatin1Char('\n'));
}

const char* const kLuaStandardSource = R"(
function ScaledSum(args)
  local teller, noemer = 0, 0
  for i = 0, (#args - 1) // 2 do
    local a, b = args[2 * i + 1], args[2 * i + 2]
    if a ~= nil and b ~= nil and math.type(a) == "integer" and math.type(b) == "integer" then
      local r = a * b
      if r >= 0 then
        teller = teller + r
        noemer = noemer + b
      end
    end
  end
  if noemer == 0 then return nil end
  return teller / noemer
end

function ScaledPoint(a, scale)
  if a == nil then return nil end
  if math.type(a) == "integer" then return a * scale / 10000 end
  return a
end

function IsTekort(a, scale)
  if a == nil then return false end
  if math.type(a) == "integer" then return a < scale * 100 end
  return false
end
)";

std::string LuaProgram(const std::vector<TCellDef>& cells)
{
    std::string text = kLuaStandardSource;
    for (const TCellDef& c : cells)
        text += "function " + c.Name.toStdString() + "() return " + c.Lua + " end\n";
    return text;
}

// --- Our engine ---------------------------------------------------------------------------

const QString kPuntDecl = QStringLiteral("Function Punt(Vak,Periode : ansistring): Variant");

TScriptValue OurPunt(std::span<TScriptValue> a)
{
    const QString& vak = a[0].RawString();
    const QString& periode = a[1].RawString();
    const int v = Grades().Punt(CodeNumber(vak), CodeNumber(periode));
    return v < 0 ? TScriptValue::Null() : TScriptValue(v);
}

struct TOurSheet
{
    TScriptFunctionTable Functions;
    TScriptExec Exec;
    std::vector<int> Procs;
    QString Error;

    explicit TOurSheet(const std::vector<TCellDef>& cells)
    {
        Functions.AddFunction(kPuntDecl, OurPunt);
        TScriptCompiler compiler;
        compiler.OnUses = [this](TScriptCompiler& c, const QString& unit) { return Functions.DeclareUnit(c, unit); };
        if (!compiler.Compile(OurProgram(cells))) {
            Error = compiler.LastErrorText();
            return;
        }
        Functions.RegisterAll(Exec);
        if (!Exec.LoadData(compiler.GetOutput())) {
            Error = Exec.LastError();
            return;
        }
        for (const TCellDef& c : cells)
            Procs.push_back(Exec.GetProcNo(c.Name));
    }

    double EvaluateAll()
    {
        double sum = 0;
        for (const int proc : Procs) {
            const TScriptValue v = Exec.RunProc(proc);
            if (!v.IsNull())
                sum += v.ToDouble();
        }
        return sum;
    }
};

// --- Lua -------------------------------------------------------------------------------------

int LuaPunt(lua_State* L)
{
    size_t vakLen = 0;
    size_t perLen = 0;
    const char* vak = luaL_checklstring(L, 1, &vakLen);
    const char* per = luaL_checklstring(L, 2, &perLen);
    const int v = Grades().Punt(CodeNumber(vak, vakLen), CodeNumber(per, perLen));
    if (v < 0)
        lua_pushnil(L);
    else
        lua_pushinteger(L, v);
    return 1;
}

struct TLuaSheet
{
    lua_State* L = nullptr;
    std::vector<int> Refs; // registry references of the cell functions, resolved once
    std::string Error;

    explicit TLuaSheet(const std::vector<TCellDef>& cells)
    {
        L = luaL_newstate();
        luaL_openlibs(L);
        lua_register(L, "Punt", LuaPunt);
        const std::string text = LuaProgram(cells);
        if (luaL_loadbuffer(L, text.data(), text.size(), "sheet") != LUA_OK || lua_pcall(L, 0, 0, 0) != LUA_OK) {
            Error = lua_tostring(L, -1);
            return;
        }
        for (const TCellDef& c : cells) {
            lua_getglobal(L, c.Name.toStdString().c_str());
            Refs.push_back(luaL_ref(L, LUA_REGISTRYINDEX));
        }
    }
    ~TLuaSheet() { lua_close(L); }
    TLuaSheet(const TLuaSheet&) = delete;
    TLuaSheet& operator=(const TLuaSheet&) = delete;

    double EvaluateAll()
    {
        double sum = 0;
        for (const int ref : Refs) {
            lua_rawgeti(L, LUA_REGISTRYINDEX, ref);
            if (lua_pcall(L, 0, 1, 0) != LUA_OK) {
                Error = lua_tostring(L, -1);
                lua_pop(L, 1);
                continue;
            }
            if (lua_isboolean(L, -1))
                sum += lua_toboolean(L, -1) ? -1 : 0; // as our Boolean counts
            else if (!lua_isnil(L, -1))
                sum += lua_tonumber(L, -1);
            lua_pop(L, 1);
        }
        return sum;
    }
};

template<typename Sheet>
double EvaluateClass(Sheet& sheet)
{
    double total = 0;
    for (int pupil = 0; pupil < kPupils; ++pupil) {
        Grades().Current = pupil;
        total += sheet.EvaluateAll();
    }
    return total;
}

void BM_GradeSheetLua(benchmark::State& state)
{
    TLuaSheet lua(GradeSheet());
    if (!lua.Error.empty()) {
        state.SkipWithError(lua.Error.c_str());
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(EvaluateClass(lua));
    state.counters["cells"] = double(lua.Refs.size() * kPupils);
    state.SetItemsProcessed(state.iterations() * qint64(lua.Refs.size()) * kPupils);
}
BENCHMARK(BM_GradeSheetLua)->Unit(benchmark::kMillisecond);

void BM_GradeSheetOurs(benchmark::State& state)
{
    TOurSheet ours(GradeSheet());
    if (!ours.Error.isEmpty()) {
        state.SkipWithError(ours.Error.toStdString().c_str());
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(EvaluateClass(ours));
    state.counters["cells"] = double(ours.Procs.size() * kPupils);
    state.SetItemsProcessed(state.iterations() * qint64(ours.Procs.size()) * kPupils);
}
BENCHMARK(BM_GradeSheetOurs)->Unit(benchmark::kMillisecond);

// Both engines on the same class in every iteration; "ratio" is our time over
// Lua's (1 = as fast as Lua). The totals must agree, or the comparison is void.
void BM_GradeSheetRatio(benchmark::State& state)
{
    const auto cells = GradeSheet();
    TOurSheet ours(cells);
    TLuaSheet lua(cells);
    if (!ours.Error.isEmpty() || !lua.Error.empty()) {
        state.SkipWithError((ours.Error.toStdString() + lua.Error).c_str());
        return;
    }
    const double a = EvaluateClass(ours);
    const double b = EvaluateClass(lua);
    if (std::fabs(a - b) > 1e-6 * std::fabs(b)) {
        state.SkipWithError(("results differ: ours " + std::to_string(a) + ", Lua " + std::to_string(b)).c_str());
        return;
    }
    using Clock = std::chrono::steady_clock;
    Clock::duration oursTime{};
    Clock::duration luaTime{};
    for (auto _ : state) {
        const auto t0 = Clock::now();
        benchmark::DoNotOptimize(EvaluateClass(ours));
        const auto t1 = Clock::now();
        benchmark::DoNotOptimize(EvaluateClass(lua));
        const auto t2 = Clock::now();
        oursTime += t1 - t0;
        luaTime += t2 - t1;
    }
    const double n = double(state.iterations());
    state.counters["ours_ms"] = std::chrono::duration<double, std::milli>(oursTime).count() / n;
    state.counters["lua_ms"] = std::chrono::duration<double, std::milli>(luaTime).count() / n;
    state.counters["ratio"] = std::chrono::duration<double>(oursTime).count()
                              / std::chrono::duration<double>(luaTime).count();
}
BENCHMARK(BM_GradeSheetRatio)->Unit(benchmark::kMillisecond);

// --- Language workloads, ours against Lua in the same run ------------------------------

// Runs both engines once per iteration and reports their times and our time
// over Lua's ("ratio"; 1 = as fast as Lua). The results must agree, or the
// comparison is void.
template<typename Ours, typename Lua>
void CompareWithLua(benchmark::State& state, Ours ours, Lua lua)
{
    const double a = ours();
    const double b = lua();
    if (std::fabs(a - b) > 1e-9 * std::max(1.0, std::fabs(b))) {
        state.SkipWithError(("results differ: ours " + std::to_string(a) + ", Lua " + std::to_string(b)).c_str());
        return;
    }
    using Clock = std::chrono::steady_clock;
    Clock::duration oursTime{};
    Clock::duration luaTime{};
    for (auto _ : state) {
        const auto t0 = Clock::now();
        benchmark::DoNotOptimize(ours());
        const auto t1 = Clock::now();
        benchmark::DoNotOptimize(lua());
        const auto t2 = Clock::now();
        oursTime += t1 - t0;
        luaTime += t2 - t1;
    }
    const double n = double(state.iterations());
    state.counters["ours_ms"] = std::chrono::duration<double, std::milli>(oursTime).count() / n;
    state.counters["lua_ms"] = std::chrono::duration<double, std::milli>(luaTime).count() / n;
    state.counters["ratio"] = std::chrono::duration<double>(oursTime).count()
                              / std::chrono::duration<double>(luaTime).count();
}

// One routine of our language, compiled once and run with an Integer argument.
struct TOurRoutine
{
    TScriptExec Exec;
    int Proc = -1;
    QString Error;

    TOurRoutine(const char* source, const char* name)
    {
        TScriptCompiler compiler;
        if (!compiler.Compile(QString::fromLatin1(source)) || !Exec.LoadProgram(compiler.Program())) {
            Error = compiler.LastErrorText() + Exec.LastError();
            return;
        }
        Exec.SetInstructionBudget(0);
        Proc = Exec.GetProcNo(QString::fromLatin1(name));
    }

    double Run(int n) { return Exec.RunProc(Proc, {TScriptValue(n)}).ToDouble(); }
};

// The same in Lua: a global function of one integer argument.
struct TLuaRoutine
{
    lua_State* L = nullptr;
    std::string Error;
    std::string Name;

    TLuaRoutine(const char* source, const char* name) : Name(name)
    {
        L = luaL_newstate();
        luaL_openlibs(L);
        if (luaL_dostring(L, source) != LUA_OK)
            Error = lua_tostring(L, -1);
    }
    ~TLuaRoutine() { lua_close(L); }
    TLuaRoutine(const TLuaRoutine&) = delete;
    TLuaRoutine& operator=(const TLuaRoutine&) = delete;

    double Run(int n)
    {
        lua_getglobal(L, Name.c_str());
        lua_pushinteger(L, n);
        if (lua_pcall(L, 1, 1, 0) != LUA_OK) {
            Error = lua_tostring(L, -1);
            lua_pop(L, 1);
            return -1;
        }
        const double r = lua_tonumber(L, -1);
        lua_pop(L, 1);
        return r;
    }
};

void CompareRoutine(benchmark::State& state, const char* ours, const char* lua, const char* name, int n)
{
    TOurRoutine o(ours, name);
    TLuaRoutine l(lua, name);
    if (!o.Error.isEmpty() || !l.Error.empty()) {
        state.SkipWithError((o.Error.toStdString() + l.Error).c_str());
        return;
    }
    CompareWithLua(state, [&] { return o.Run(n); }, [&] { return l.Run(n); });
}

// Ten million passes of real arithmetic, with an Integer loop counter mixed in.
void BM_RealLoopRatio(benchmark::State& state)
{
    CompareRoutine(state,
                   "Function RealLoop(N : Integer) : Double;\n"
                   "var I : Integer; X, S : Double;\n"
                   "begin\n"
                   "  S := 0; X := 0.5;\n"
                   "  for I := 1 to N do\n"
                   "  begin\n"
                   "    S := S + X * 1.000001 - I / 3.0;\n"
                   "    X := X + 0.25;\n"
                   "  end;\n"
                   "  Result := S;\n"
                   "end;\n",
                   "function RealLoop(n)\n"
                   "  local s, x = 0.0, 0.5\n"
                   "  for i = 1, n do\n"
                   "    s = s + x * 1.000001 - i / 3.0\n"
                   "    x = x + 0.25\n"
                   "  end\n"
                   "  return s\n"
                   "end\n",
                   "RealLoop", 10000000);
}
BENCHMARK(BM_RealLoopRatio)->Unit(benchmark::kMillisecond);

// Recursive calls: fib(27), about 630,000 calls.
void BM_FibRatio(benchmark::State& state)
{
    CompareRoutine(state,
                   "Function Fib(N : Integer) : Integer;\n"
                   "begin\n"
                   "  if N < 2 then Result := N else Result := Fib(N - 1) + Fib(N - 2);\n"
                   "end;\n",
                   "local function fib(n)\n"
                   "  if n < 2 then return n else return fib(n - 1) + fib(n - 2) end\n"
                   "end\n"
                   "Fib = fib\n",
                   "Fib", 27);
}
BENCHMARK(BM_FibRatio)->Unit(benchmark::kMillisecond);

// A text built from 100,000 pieces; Lua builds it the linear way it is
// written there (a table and one concat).
void BM_TextBuildRatio(benchmark::State& state)
{
    CompareRoutine(state,
                   "Function BuildText(N : Integer) : Integer;\n"
                   "var I : Integer; S : String;\n"
                   "begin\n"
                   "  for I := 1 to N do S := S + IntToStr(I);\n"
                   "  Result := Length(S);\n"
                   "end;\n",
                   "function BuildText(n)\n"
                   "  local t = {}\n"
                   "  for i = 1, n do t[#t + 1] = tostring(i) end\n"
                   "  return #table.concat(t)\n"
                   "end\n",
                   "BuildText", 100000);
}
BENCHMARK(BM_TextBuildRatio)->Unit(benchmark::kMillisecond);

void BM_Compile5000Cells(benchmark::State& state)
{
    const QString text = OurProgram(BigSheet(5000));
    TScriptFunctionTable functions;
    functions.AddFunction(kPuntDecl, OurPunt);
    for (auto _ : state) {
        TScriptCompiler compiler;
        compiler.OnUses = [&](TScriptCompiler& c, const QString& unit) { return functions.DeclareUnit(c, unit); };
        if (!compiler.Compile(text)) {
            state.SkipWithError(compiler.LastErrorText().toStdString().c_str());
            return;
        }
        benchmark::DoNotOptimize(compiler.GetOutput());
    }
    state.counters["lines"] = double(text.count(QLatin1Char('\n')) + 1);
}
BENCHMARK(BM_Compile5000Cells)->Unit(benchmark::kMillisecond);

} // namespace
