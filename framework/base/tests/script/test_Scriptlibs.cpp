/*
 * Checks the path a host function takes from declaration text to a call in a script.
 * ParseDeclaration turns the text into a TScriptProcDecl, TScriptFunctionTable pairs that with a
 * C++ handler under a unit name, and compiler and executor then declare and bind it. Modules and
 * function libraries are registered through Scriptlibs itself, not through an object a test owns,
 * so the tests that add them use names starting with "Test" and remove them again.
 * FillFunctionTable applies the registered modules to the table it is given, so these tests fill a
 * new table after each change.
 */
#include "script/Scriptlibs.h"

#include "script/Scriptcompiler.h"
#include "script/Scriptexec.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <stdexcept>

namespace {

using V = TScriptValue;

// Flattens the parsed parameters into one string, so a whole list can be compared in a single
// check. The mode is repeated for each parameter: "var A, B : Variant" gives "var A:Variant;var
// B:Variant". An empty list gives an empty string.
QString ParamText(const TScriptProcDecl& d)
{
    QStringList parts;
    for (const TScriptParam& p : d.Params) {
        // A mode other than these three adds no prefix, so a plain parameter starts with its name.
        const char* mode = p.Mode == TScriptParamMode::Var     ? "var "
                           : p.Mode == TScriptParamMode::Const ? "const "
                           : p.Mode == TScriptParamMode::Out   ? "out "
                                                               : "";
        parts << QString::fromLatin1(mode) + p.Name + QLatin1Char(':') + Scriptparser::TypeName(p.Type);
    }
    return parts.join(QLatin1Char(';'));
}

} // namespace

// The declaration texts hosts actually give, in their spacing and casing.
TEST(Scriptlibs, ParsesHostDeclarations)
{
    struct Case
    {
        const char* Text;
        const char* Name;
        bool IsFunction;
        // Void for a procedure, which has no result type.
        TScriptType Result;
        // Written in the form ParamText produces: names that share one type are split up, and
        // ansistring and string both appear as String.
        const char* Params;
    };
    const Case cases[] = {
        {"function PuntVan(LLID: Integer; VakID: Integer; Periode: Integer): Variant", "PuntVan", true,
         TScriptType::Variant, "LLID:Integer;VakID:Integer;Periode:Integer"},
        {"Function BedragVoluit(Getal : Currency; Bedrag : Boolean) : String", "BedragVoluit", true,
         TScriptType::String, "Getal:Currency;Bedrag:Boolean"},
        {"Function Punt(Vak,Periode : ansistring): Variant", "Punt", true, TScriptType::Variant,
         "Vak:String;Periode:String"},
        {"Function LeerlingPunt(LLID : Integer;Vak,Periode : ansistring): Variant;", "LeerlingPunt", true,
         TScriptType::Variant, "LLID:Integer;Vak:String;Periode:String"},
        {"Procedure SendDebug(Msg : ansistring);", "SendDebug", false, TScriptType::Void, "Msg:String"},
        {"Function GetReportDir : String", "GetReportDir", true, TScriptType::String, ""},
        {"Function Earlier(D1,D2 : TDateTime) : Boolean", "Earlier", true, TScriptType::Boolean,
         "D1:TDateTime;D2:TDateTime"},
        {"Function StringReplace(const SourceString, OldPattern, NewPattern : string; ReplaceAll : Boolean; "
         "IgnoreCase : boolean) : String",
         "StringReplace", true, TScriptType::String,
         "const SourceString:String;const OldPattern:String;const NewPattern:String;ReplaceAll:Boolean;"
         "IgnoreCase:Boolean"},
        {"Procedure Swap(var A, B : Variant)", "Swap", false, TScriptType::Void, "var A:Variant;var B:Variant"},
        {"Function SetQueryParam(QueryName, ParamName, ParamValue: Variant) : Boolean;", "SetQueryParam", true,
         TScriptType::Boolean, "QueryName:Variant;ParamName:Variant;ParamValue:Variant"},
        {"Function ScaledSum(Args : array of Variant) : Variant", "ScaledSum", true, TScriptType::Variant,
         "Args:array of Variant"},
    };
    for (const Case& c : cases) {
        TScriptProcDecl d;
        QString error;
        // Stops the test at the first text that is refused, because the checks below would
        // otherwise read a declaration that was not parsed.
        ASSERT_TRUE(Scriptlibs::ParseDeclaration(QString::fromLatin1(c.Text), d, error))
            << c.Text << ": " << error.toStdString();
        EXPECT_EQ(d.Name, QString::fromLatin1(c.Name)) << c.Text;
        EXPECT_EQ(d.IsFunction, c.IsFunction) << c.Text;
        EXPECT_EQ(d.ResultType, c.Result) << c.Text;
        // Type names as the parser spells them; compare loosely on the few aliases.
        QString params = ParamText(d);
        // Two steps make both spellings end up the same. "D1:DateTime" becomes "D1:TDateTime" at
        // once; "D1:TDateTime" first becomes "D1:TTDateTime", which the second replace brings back
        // to "D1:TDateTime". With the first step alone the second spelling would keep its double
        // T.
        params.replace(QStringLiteral("DateTime"), QStringLiteral("TDateTime")).replace(QStringLiteral("TTDateTime"), QStringLiteral("TDateTime"));
        EXPECT_EQ(params, QString::fromLatin1(c.Params)) << c.Text;
    }
}

// The report library declares functions named like operators ("Mod", "Div",
// "Shl", "Shr"); the declaration parser does not accept a reserved word as a
// routine name yet. Enable once it does.
TEST(Scriptlibs, AcceptsOperatorNamesAsFunctionNames)
{
    for (const char* text : {"Function Mod(X,Y : Integer) : Integer", "Function Div(X,Y : Integer) : Integer",
                             "Function Shl(X,Y : Integer) : Integer", "Function Shr(X,Y : Integer) : Integer"}) {
        TScriptProcDecl d;
        QString error;
        EXPECT_TRUE(Scriptlibs::ParseDeclaration(QString::fromLatin1(text), d, error)) << text << ": "
                                                                                       << error.toStdString();
    }
}

TEST(Scriptlibs, RefusesMalformedDeclarations)
{
    // The last two entries mark the limits for semicolons: one may close a declaration, but no
    // text may follow it, and a parameter list may not start with one.
    const char* const texts[] = {
        "",
        "Punt(Vak : String) : Variant",            // no Function/Procedure
        "Function (Vak : String) : Variant",       // no name
        "Function Punt(Vak : String)",             // a function needs a result
        "Procedure P(A : Integer) : Integer",      // a procedure has none
        "Function Punt(Vak String) : Variant",     // ':' missing
        "Function Punt(Vak : Onbekend) : Variant", // unknown type
        "Function Punt(Vak : String : Variant",    // ')' missing
        "Function Punt(Vak : String) : Variant; extra",
        "Function Punt(; Vak : String) : Variant",
    };
    for (const char* text : texts) {
        TScriptProcDecl d;
        // Declared anew in each round, so a message left by an earlier text cannot satisfy the
        // check that a refusal comes with an error.
        QString error;
        EXPECT_FALSE(Scriptlibs::ParseDeclaration(QString::fromLatin1(text), d, error)) << text;
        EXPECT_FALSE(error.isEmpty()) << text;
    }
}

TEST(Scriptlibs, FunctionTableHoldsFunctionsByUnit)
{
    TScriptFunctionTable table;
    table.AddFunction(QStringLiteral("Function Punt(Vak,Periode : ansistring): Variant"),
                      [](std::span<V> a) { return V(a[0].ToString() + a[1].ToString()); });
    table.AddFunction(QStringLiteral("Function Modulo(X,Y : Integer) : Integer"),
                      [](std::span<V> a) { return V(a[0].ToInteger() % a[1].ToInteger()); }, QStringLiteral("ctMath"),
                      QStringLiteral("Geeft X modulo Y terug."));
    table.AddFunction(QStringLiteral("Function Extra : Integer"), [](std::span<V>) { return V(1); }, {}, {},
                      QStringLiteral("Rapport"));

    ASSERT_EQ(table.Count(), 3);
    // Lookup ignores case: the function was declared as "Modulo".
    const THostFunction* mod = table.Find(QStringLiteral("MODULO"));
    ASSERT_NE(mod, nullptr);
    EXPECT_EQ(mod->Category, QStringLiteral("ctMath"));
    EXPECT_EQ(mod->Help, QStringLiteral("Geeft X modulo Y terug."));
    // The unit was left out when Modulo was added, so it falls under SYSTEM; only Extra names a
    // unit of its own.
    EXPECT_EQ(mod->Unit, QStringLiteral("SYSTEM"));
    EXPECT_EQ(mod->Declaration, QStringLiteral("Function Modulo(X,Y : Integer) : Integer"));
    // A named vector is needed because the handler takes a span of mutable values, which cannot be
    // made from a temporary vector. The call computes 7 % 3 = 1.
    std::vector<V> args{7, 3};
    EXPECT_TRUE(mod->Handler(args).Identical(1));

    // The uses hook's question: which functions does a unit hold?
    const auto system = table.FunctionsOfUnit(QStringLiteral("system"));
    // An assert, since the next lines index into the list. The functions come back in the order
    // they were added.
    ASSERT_EQ(system.size(), 2);
    EXPECT_EQ(system[0]->Name(), QStringLiteral("Punt"));
    EXPECT_EQ(system[1]->Name(), QStringLiteral("Modulo"));
    EXPECT_EQ(table.FunctionsOfUnit(QStringLiteral("RAPPORT")).size(), 1);
    EXPECT_TRUE(table.FunctionsOfUnit(QStringLiteral("Other")).isEmpty());
    // Units keep the spelling they were added with, in order of first use, although the lookups
    // above found them as "system" and "RAPPORT".
    EXPECT_EQ(table.Units(), (QStringList{QStringLiteral("SYSTEM"), QStringLiteral("Rapport")}));

    // A later declaration of the same name in the same unit replaces the first.
    table.AddFunction(QStringLiteral("Function punt(Vak : String): Variant"), [](std::span<V>) { return V(2); });
    EXPECT_EQ(table.Count(), 3);
    // The count stays at 3 for a replacement, so the parameter count shows that it took place: the
    // first Punt had two parameters, the new one has one.
    EXPECT_EQ(table.Find(QStringLiteral("Punt"))->Decl.Params.size(), 1);

    EXPECT_THROW(table.AddFunction(QStringLiteral("Function Kapot("), [](std::span<V>) { return V(); }),
                 EScriptDeclarationError);
    // A declaration that fails to parse throws and leaves the table as it was.
    EXPECT_EQ(table.Count(), 3);
}

TEST(Scriptlibs, ModulesFillEveryNewTableWithTheirOwnState)
{
    const QString module = QStringLiteral("TestTellerModule");
    Scriptlibs::AddModule(module, [](TScriptFunctionTable& t) {
        // The counter is created inside the fill callback, which runs once for each table filled,
        // so a and b each get their own. Created outside it, the counter would be shared and b's
        // first call below would give 3 instead of 1.
        auto counter = t.Keep(std::make_shared<int>(0));
        t.AddFunction(QStringLiteral("Function Volgende : Integer"), [counter](std::span<V>) { return V(++*counter); });
    });
    TScriptFunctionTable a;
    TScriptFunctionTable b;
    Scriptlibs::FillFunctionTable(a);
    Scriptlibs::FillFunctionTable(b);
    const THostFunction* fa = a.Find(QStringLiteral("Volgende"));
    const THostFunction* fb = b.Find(QStringLiteral("Volgende"));
    ASSERT_NE(fa, nullptr);
    ASSERT_NE(fb, nullptr);
    EXPECT_TRUE(fa->Handler({}).Identical(1));
    EXPECT_TRUE(fa->Handler({}).Identical(2));
    EXPECT_TRUE(fb->Handler({}).Identical(1)); // each script counts on its own
    EXPECT_TRUE(Scriptlibs::ModuleNames().contains(module));

    // Module names ignore case too. The result tells whether something was removed, so the second
    // call with the same name returns false.
    EXPECT_TRUE(Scriptlibs::RemoveModule(module.toUpper()));
    EXPECT_FALSE(Scriptlibs::RemoveModule(module));
    TScriptFunctionTable c;
    Scriptlibs::FillFunctionTable(c);
    EXPECT_EQ(c.Find(QStringLiteral("Volgende")), nullptr);
}

TEST(Scriptlibs, RegisterFunctionLibReusesTheNameAndSwallowsErrors)
{
    int registered = 0;
    int unregistered = 0;
    const QString name = QStringLiteral("TestBibliotheek");
    // The register procedure runs during this call, not at some later moment, so the counter is
    // already 1 on the next line.
    const int id = Scriptlibs::RegisterFunctionLib(name, [&] { ++registered; }, [&] { ++unregistered; });
    EXPECT_EQ(registered, 1);
    // Same name in another case: the same entry, the new procedures, called again.
    const int again = Scriptlibs::RegisterFunctionLib(
        name.toLower(), [&] { registered += 10; throw std::runtime_error("kapot"); }, [&] { unregistered += 10; });
    EXPECT_EQ(again, id);
    // Adding 10 instead of 1 shows which procedure ran: 1 + 10 = 11 means the new one ran once and
    // the old one was not repeated. The increment comes before the throw, so it counts although
    // the exception is swallowed.
    EXPECT_EQ(registered, 11);
    // Matches the whole name in either case, so a second entry stored under the lower-case
    // spelling would make this 2.
    EXPECT_EQ(Scriptlibs::FunctionLibNames().filter(QRegularExpression(QStringLiteral("^TestBibliotheek$"), QRegularExpression::CaseInsensitiveOption)).size(), 1);
    EXPECT_GE(Scriptlibs::IndexOfFunctionLib(name.toUpper()), 0);

    Scriptlibs::UnRegisterFunctionLibByName(name);
    // Exactly 10: only the replacement procedure ran. If the first one were still attached, this
    // would be 11.
    EXPECT_EQ(unregistered, 10);
    EXPECT_EQ(Scriptlibs::IndexOfFunctionLib(name), -1);
    Scriptlibs::UnRegisterFunctionLibByName(name); // unknown now: nothing happens
    EXPECT_EQ(unregistered, 10);

    // By id; an unregister procedure that throws does not stop the removal.
    const int other = Scriptlibs::RegisterFunctionLib(QStringLiteral("TestAnder"), nullptr,
                                                      [&] { ++unregistered; throw 1; });
    // This library was registered with a null register procedure, which is accepted. Its
    // unregister procedure throws an int, so swallowing only std::exception would not be enough
    // here. The counter goes from 10 to 11 before the throw.
    Scriptlibs::UnRegisterFunctionLib(other);
    EXPECT_EQ(unregistered, 11);
    EXPECT_EQ(Scriptlibs::IndexOfFunctionLib(QStringLiteral("TestAnder")), -1);
}

// A library whose register procedure adds a module: the usual shape.
TEST(Scriptlibs, LibraryRegistrationAddsAndRemovesItsModule)
{
    const QString lib = QStringLiteral("TestRapportFuncties");
    Scriptlibs::RegisterFunctionLib(
        lib,
        [] {
            // Registering the library only adds the module; Bin_And reaches a table when
            // FillFunctionTable runs this inner callback.
            Scriptlibs::AddModule(QStringLiteral("TestRapportModule"), [](TScriptFunctionTable& t) {
                t.AddFunction(QStringLiteral("Function Bin_And(X,Y : Integer) : Integer"),
                              [](std::span<V> a) { return V(a[0].ToInteger() & a[1].ToInteger()); },
                              QStringLiteral("ctMath"), QStringLiteral("Geeft bitwijze X and Y terug."));
            });
        },
        [] { Scriptlibs::RemoveModule(QStringLiteral("TestRapportModule")); });
    TScriptFunctionTable with;
    Scriptlibs::FillFunctionTable(with);
    EXPECT_NE(with.Find(QStringLiteral("Bin_And")), nullptr);

    // Runs the unregister procedure, which removes the module. The check then needs a new table,
    // as the one above was filled while the module was still there.
    Scriptlibs::UnRegisterFunctionLibByName(lib);
    TScriptFunctionTable without;
    Scriptlibs::FillFunctionTable(without);
    EXPECT_EQ(without.Find(QStringLiteral("Bin_And")), nullptr);
}

// The table wired into a compiler and an executor, as the spreadsheet does:
// the uses hook declares the SYSTEM functions, RegisterAll binds them, and
// the built-ins (with var parameters) work next to them.
TEST(Scriptlibs, TableServesCompilerAndExecutor)
{
    TScriptFunctionTable table;
    // Gives a number for one subject and Null for the others, so B2 and B3 below cover both
    // outcomes.
    table.AddFunction(QStringLiteral("Function Punt(Vak,Periode : ansistring): Variant"), [](std::span<V> a) {
        return a[0].RawString() == QStringLiteral("WIS") ? V(7500) : V::Null();
    });
    const QString source = QStringLiteral(
        "Function B2 : Variant;\n"
        "Var S : String; N : Integer;\n"
        "Begin\n"
        "  S := 'abcdef';\n"
        "  Delete(S, 2, 3);\n"
        "  N := 1;\n"
        "  Inc(N, 4);\n"
        "  Result := Format('%s-%d-%d', [S, N, Round(Punt('WIS', 'P1') / 1000)]);\n"
        "End;\n"
        "Function B3 : Variant;\n"
        "Begin\n"
        "  Result := Punt('FRA', 'P1') + 1;\n"
        "End;\n");
    TScriptCompiler compiler;
    // Must be set before Compile, which needs the declaration of Punt to accept the source. The
    // script has no uses clause, so the hook is also asked for SYSTEM without one. The table is
    // captured by reference and has to outlive the compilation.
    compiler.OnUses = [&](TScriptCompiler& c, const QString& unit) { return table.DeclareUnit(c, unit); };
    ASSERT_TRUE(compiler.Compile(source)) << compiler.LastErrorText().toStdString();
    TScriptExec exec;
    table.RegisterAll(exec);
    ASSERT_TRUE(exec.LoadData(compiler.GetOutput())) << exec.LastError().toStdString();
    // Delete removes three characters from position 2, turning "abcdef" into "aef"; Inc makes N 1
    // + 4 = 5; and 7500 / 1000 = 7.5 rounds to 8.
    EXPECT_TRUE(exec.RunProc(exec.GetProcNo(QStringLiteral("B2"))).Identical(QStringLiteral("aef-5-8")));
    // Punt gives Null for "FRA", and adding 1 to Null stays Null rather than becoming 1 or raising
    // an error.
    EXPECT_TRUE(exec.RunProc(exec.GetProcNo(QStringLiteral("B3"))).IsNull());
}
