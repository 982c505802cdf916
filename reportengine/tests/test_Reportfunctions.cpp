/*
 * Runs small scripts against the core report functions and compares their results as text.
 * TTestFunctions supplies the parts that TCoreReportFunctions leaves to a descendant, a parameter
 * cache and a debug output, and TTestRun ties it to a script. Further tests inspect the function
 * table that the constructor fills, and the settings folder. The last group covers the registry of
 * function libraries, which is shared by the whole process, so each test there unregisters what it
 * registered.
 */
#include "Reportengine.Functionlibs.h"
#include "Reportengine.Paramlookup.h"
#include "Reportengine.Reportfunctions.h"

#include "Reporttesthelpers.h"

#include "Scriptrun.h"
#include "Testserver.h"
#include "comn/Mgrapp.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Currency.h"
#include "rtl/Rtlerrors.h"
#include "script/Scriptcompiler.h"
#include "script/Scriptexec.h"
#include "script/Scriptlibs.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using PLParamValue = Reportengine::Paramlookup::TParamValue;

// The core functions over the parameter look-up of a connection.
class TTestFunctions : public TCoreReportFunctions
{
public:
    explicit TTestFunctions(TScriptFunctionTable& script)
        : TCoreReportFunctions(script)
    {
    }

    // Params works on this data set through a plain pointer. Query is declared first so that it is
    // destroyed last.
    std::unique_ptr<TQumoClientDataSet> Query;
    std::unique_ptr<TQumoParamLookupTable> Params;
    // Collects the lines that scripts send with SendDebug, in order of arrival.
    QStringList Debug;

protected:
    // ParameterCode, ParameterOmschrijving and ParameterExtra find their parameter by id through
    // this override.
    PLParamValue* LookupParamValue(TComponent*, int id) override
    {
        return Table().LookupParamID(id);
    }
    TScriptValue CallCacheParameterType(TComponent*, const QString&, const QString&, TReportCallArgs args) override
    {
        return Table().CacheParamType(args[0].ToString());
    }
    // Stores the function name with its text and returns an empty value, so a script calls it as a
    // statement.
    TScriptValue CallSendDebug(TComponent*, const QString&, const QString& name, TReportCallArgs args) override
    {
        Debug << name + QStringLiteral(": ") + args[0].ToString();
        return TScriptValue();
    }

private:
    // Builds the look-up at its first use. Tests that never touch parameters then need no
    // connection, and the one that does has made its server the default by that time.
    TQumoParamLookupTable& Table()
    {
        if (!Params) {
            Query = std::make_unique<TQumoClientDataSet>();
            Params = std::make_unique<TQumoParamLookupTable>(Query.get());
        }
        return *Params;
    }
};

using TTestRun = TScriptRun<TTestFunctions>;

} // namespace

TEST(ReportFunctions, ExpressionsGiveTheirResults)
{
    // The last two digits of BankMessage are the number modulo 97, with 97 standing in for 0:
    // 1234567890 leaves 2 and gives 02, while 97 leaves 0 and gives 97. The text is cut into
    // groups of three, four and the rest, so '12345' becomes 123/45/ with nothing left for the
    // third group but its check digits, 26.
    const struct
    {
        // Mod and Div round towards zero, so -7 by 2 gives -3. Shifts work on 32 bits: a count of
        // 33 acts as 1, and Shr fills with zeros, so -1 shifted by 28 leaves 15. BitSet and SetBit
        // take a bit number, FlagSet and ClearFlag a mask: bit 2 is set in 4, and clearing mask 2
        // in 7 leaves 5. DaysBetween subtracts the first date from the second and drops the
        // fraction: -8.5 becomes -8.
        const char* expression;
        // Results are compared as text, so a Boolean reads "True" or "False". In AlignCenter an
        // odd space goes to the right: 'ab' in 5 has one before and two after. Text that is too
        // long keeps its left part, even with AlignRight.
        const char* expected;
    } cases[] = {
        {"BankMessage('0000000097')", "+++000/0000/09797+++"},
        {"BankMessage('1234567890')", "+++123/4567/89002+++"},
        // Above the 32-bit range the check digits still come from the whole number.
        {"BankMessage('9999999999')", "+++999/9999/99948+++"},
        // Groups are taken from S as it is; a text that is no number counts as 0.
        {"BankMessage('12345')", "+++123/45/26+++"},
        {"BankMessage('12a4567890')", "+++12a/4567/89097+++"},
        {"BankMessage('')", "+++//97+++"},
        {"'[' + AlignCenter('ab', 5) + ']'", "[ ab  ]"},
        {"'[' + AlignCenter('ab', 6) + ']'", "[  ab  ]"},
        {"'[' + AlignCenter('abcdef', 3) + ']'", "[abc]"},
        {"'[' + AlignLeft('ab', 4) + ']'", "[ab  ]"},
        {"'[' + AlignRight('ab', 4) + ']'", "[  ab]"},
        {"'[' + AlignRight('abcdef', 4) + ']'", "[abcd]"},
        {"CommaTextToText('a,b,,c')", "a\r\nb\r\n\r\nc\r\n"},
        {"CommaTextToText('x y,\"p,q\"')", "x y\r\np,q\r\n"},
        {"StringReplace('aXbxc', 'x', '-', True, True)", "a-b-c"},
        {"StringReplace('aXbxc', 'x', '-', True, False)", "aXb-c"},
        {"StringReplace('aXbxc', 'x', '-', False, True)", "a-bxc"},
        {"StringReplace('abc', '', '-', True, False)", "abc"},
        {"Mod(-7, 3)", "-1"},
        {"Div(-7, 2)", "-3"},
        {"Shl(1, 33)", "2"},
        {"Shr(-1, 28)", "15"},
        {"Bin_And(12, 10)", "8"},
        {"Bin_Or(12, 10)", "14"},
        {"Bin_Xor(12, 10)", "6"},
        {"Bin_Not(0)", "-1"},
        {"BitSet(4, 2)", "True"},
        {"FlagSet(6, 4)", "True"},
        {"SetBit(0, 3)", "8"},
        {"ClearFlag(7, 2)", "5"},
        {"Earlier(EncodeDate(2025, 1, 2), EncodeDate(2025, 1, 2))", "True"},
        {"DaysBetween(EncodeDate(2025, 1, 10), EncodeDate(2025, 1, 1) + 0.5)", "-8"},
        {"ExtractFileName('/a/b.c/rapport.fs3')", "rapport.fs3"},
        {"ExtractFileExt('/a/b.c/rapport')", ""},
        {"ExtractFileExt('/a/b/rapport.tar.gz')", ".gz"},
        {"BedragVoluit(12, False)", "twaalf"},
        {"GetReportDir + GetPictureDir + GetLocalReportDir + GetDataDir", ""},
        {"EnableQuery('Q')", "False"},
        {"SetQuerySQL('Q', 'DELETE FROM LEERLING')", "False"},
        {"OpenQuery('Q')", "False"},
    };
    for (const auto& c : cases) {
        // A new run for each expression, so that no counter or variable of an earlier one can
        // influence the result.
        TTestRun run;
        EXPECT_EQ(run.Eval(QString::fromUtf8(c.expression)), QString::fromUtf8(c.expected)) << c.expression;
    }
}

TEST(ReportFunctions, CountersAndVariablesLastForTheFunctionsObject)
{
    TTestRun run;
    EXPECT_EQ(run.Eval(QStringLiteral("GetCounter('Blad')")), QStringLiteral("0"));
    EXPECT_EQ(run.Functions->Counters().Count(), 0) << "reading a counter must not create it";
    EXPECT_EQ(run.Eval(QStringLiteral("IncCounter('Blad', 5)")), QStringLiteral("5"));
    // Names ignore case: BLAD adds 2 to the 5 of Blad. IncCounter returns the new value, not the
    // old one.
    EXPECT_EQ(run.Eval(QStringLiteral("IncCounter('BLAD', 2)")), QStringLiteral("7"));
    EXPECT_EQ(run.Eval(QStringLiteral("SetCounter('Regel', -3)")), QStringLiteral("True"));
    // Both counters are read in a later script than the ones that set them. They live in the
    // functions object, which stays the same for the whole run.
    EXPECT_EQ(run.Eval(QStringLiteral("IntToStr(GetCounter('blad')) + '/' + IntToStr(GetCounter('regel'))")),
              QStringLiteral("7/-3"));

    EXPECT_EQ(run.Eval(QStringLiteral("SetVar('Klas', '1A')")), QStringLiteral("True"));
    EXPECT_EQ(run.Eval(QStringLiteral("GetVar('KLAS')")), QStringLiteral("1A"));
    run.Eval(QStringLiteral("SetVar('Klas', '')"));
    EXPECT_EQ(run.Eval(QStringLiteral("GetVar('Klas')")), QString());
    // The second SetVar has removed the entry itself, not just its text.
    EXPECT_EQ(run.Functions->Variables().Count(), 0);

    run.Run(QStringLiteral("SendDebug('hallo');"));
    EXPECT_EQ(run.Functions->Debug, QStringList{QStringLiteral("SendDebug: hallo")});
}

TEST(ReportFunctions, DivisionByZeroIsAScriptError)
{
    for (const char* expression : {"Mod(5, 0)", "Div(5, 0)"}) {
        TTestRun run;
        try {
            run.Eval(QString::fromLatin1(expression));
            ADD_FAILURE() << expression << " did not fail";
        } catch (const EScriptRuntimeError& e) {
            // The error has to arrive as a script error with this exact text; an integer division
            // by zero in C++ would be undefined behaviour instead.
            EXPECT_EQ(e.ErrorText(), QStringLiteral("Division by zero")) << expression;
        }
    }
}

TEST(ReportFunctions, DeclaresEveryFunctionWithItsCategoryAndHelp)
{
    TScriptFunctionTable table;
    // Constructing the object is what declares its functions in the table; no script is needed for
    // that.
    TTestFunctions functions(table);
    const QList<const THostFunction*> core = table.FunctionsOfUnit(QStringLiteral("SYSTEM"));
    // The exact number makes an added or dropped function show up here, after which its category
    // and help are checked below.
    ASSERT_EQ(core.size(), 41);
    QSet<QString> math;
    int helpless = 0;
    for (const THostFunction* f : core) {
        if (f->Category == QLatin1String("ctMath"))
            math.insert(f->Name());
        else if (f->Category != QLatin1String("QUMO") && f->Category != QLatin1String("ctString"))
            ADD_FAILURE() << f->Name().toStdString() << " in category " << f->Category.toStdString();
        helpless += f->Help.isEmpty() ? 1 : 0;
    }
    // Compared as a set, so the order of declaration does not matter, but a missing or extra name
    // does.
    EXPECT_EQ(math, (QSet<QString>{"Mod", "Div", "Shl", "Shr", "Bin_And", "Bin_Xor", "Bin_Or", "Bin_Not"}));
    EXPECT_EQ(helpless, 0);
    EXPECT_EQ(table.Find(QStringLiteral("StringReplace"))->Category, QStringLiteral("ctString"));
    // The declaration is kept literally, with its own spacing and mixed capitals, and is not
    // rebuilt from the parsed types.
    EXPECT_EQ(table.Find(QStringLiteral("StringReplace"))->Declaration,
              QStringLiteral("Function StringReplace(const SourceString, OldPattern, NewPattern : string; "
                             "ReplaceAll : Boolean; IgnoreCase : boolean) : String"));
    EXPECT_EQ(table.Find(QStringLiteral("SendDebug"))->Help,
              QStringLiteral("Zend een tekst naar het debug venster (QUMO intern gebruik)"));

    // The query functions are declared as methods of the report, in a unit of their own, and carry
    // no category or help. Their names are compared as a list, so here the order counts.
    const QList<const THostFunction*> methods = table.FunctionsOfUnit(QStringLiteral("TfrxReport"));
    QStringList names;
    for (const THostFunction* f : methods) {
        names << f->Name();
        EXPECT_TRUE(f->Category.isEmpty() && f->Help.isEmpty()) << f->Name().toStdString();
    }
    EXPECT_EQ(names, (QStringList{"EnableQuery", "DisableQuery", "SetQueryParam", "SetQuerySQL", "GetQuerySQL",
                                  "OpenQuery", "CloseQuery"}));
}

TEST(ReportFunctions, ParameterLookupsGoThroughTheDescendantsCache)
{
    TTestServer server;
    // Has to come before the first look-up, since the data sets are created without naming a
    // connection.
    server.MakeDefault();
    TTestRun run;
    const int count = run.Run(QStringLiteral("Result := CacheParameterType('GESLACHT');")).ToInteger();
    EXPECT_GT(count, 0);
    // Fetches the same parameters directly, so the test takes an existing id and its texts from
    // the server instead of fixing them here.
    TQumoClientDataSet rows(QStringLiteral("ParmDropDown"));
    rows.RefreshParam(QStringLiteral("P_TYPE"), QStringLiteral("GESLACHT"));
    const int id = rows.FieldByName(QStringLiteral("P_ID"))->AsInteger();
    const QString expected = rows.FieldByName(QStringLiteral("P_CODE"))->AsString() + QLatin1Char('|') +
                             rows.FieldByName(QStringLiteral("P_OMSCHRIJVING"))->AsString();
    // arg replaces both places marked %1 with the same id, so code and description must come from
    // one parameter.
    EXPECT_EQ(run.Eval(QStringLiteral("ParameterCode(%1) + '|' + ParameterOmschrijving(%1)").arg(id)), expected);
    // An id that is not found gives empty texts, not an error; the brackets make that visible.
    EXPECT_EQ(run.Eval(QStringLiteral("'[' + ParameterCode(999999) + ParameterExtra(999999) + ']'")),
              QStringLiteral("[]"));
}

TEST(ReportFunctions, SettingsDirIsTheApplicationKeyUnderTheConfigFolder)
{
    QTemporaryDir home;
    // The environment variable and the application key hold for the whole process, so both are
    // kept here and put back at the end for the tests that follow.
    const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
    const QString oldKey = Mgrapp::ApplicationManager().ApplicationKey();
    Mgrapp::ApplicationManager().SetApplicationKey(QStringLiteral("CSQumoAdmin"));
    qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/config")).toUtf8());
    const QString dir = Reportengine::Reportfunctions::GetSettingsDir();
    EXPECT_EQ(dir, home.path() + QStringLiteral("/config/CSQumoAdmin/"));
    // Asking for the folder also creates it, along with the missing config folder above it.
    EXPECT_TRUE(QDir(dir).exists());
    TTestRun run;
    EXPECT_EQ(run.Eval(QStringLiteral("GetSettingsDir")), dir);

    // A folder that cannot be made gives an empty text.
    QFile blocker(home.path() + QStringLiteral("/bestand"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/bestand/config")).toUtf8());
    EXPECT_EQ(Reportengine::Reportfunctions::GetSettingsDir(), QString());

    qputenv("XDG_CONFIG_HOME", oldConfig);
    // qgetenv returns an empty array for a variable that was not set. Leaving it set to nothing
    // would differ from the starting state, so it is removed.
    if (oldConfig.isEmpty())
        qunsetenv("XDG_CONFIG_HOME");
    Mgrapp::ApplicationManager().SetApplicationKey(oldKey);
}

// ---------------------------------------------------------------- libraries

TEST(FunctionLibs, OneEntryPerNameAndEachRegistrationCallsItsProcedure)
{
    // The stored procedures hold references to these local counters, so the library has to be
    // unregistered before the test returns.
    int registered = 0;
    int unregisteredFirst = 0;
    int unregisteredSecond = 0;
    using namespace Reportengine::Functionlibs;
    const int id1 = RegisterFunctionLib(QStringLiteral("TestLib"), [&] { ++registered; }, [&] { ++unregisteredFirst; });
    const int id2 = RegisterFunctionLib(QStringLiteral("TESTLIB"), [&] { ++registered; }, [&] { ++unregisteredSecond; });
    EXPECT_EQ(id1, id2);
    // Names ignore case, so the second call finds the existing entry and returns its id. Its
    // registration procedure still runs at once, as the first one's did.
    EXPECT_EQ(registered, 2);
    TAppFunctionLibs& libs = TAppFunctionLibs::Instance();
    const int index = libs.IndexOfName(QStringLiteral("testlib"));
    ASSERT_GE(index, 0);
    // The entry keeps the spelling of the first registration, although the unregister procedure
    // comes from the second.
    EXPECT_EQ(libs.Libs(index)->Name(), QStringLiteral("TestLib"));
    EXPECT_EQ(libs.Libs(index)->ID(), id1);
    EXPECT_EQ(Scriptlibs::FunctionLibNames().count(QStringLiteral("TestLib")), 1);

    UnRegisterFunctionLibByName(QStringLiteral("testLib"));
    EXPECT_EQ(unregisteredFirst, 0) << "the procedure stored last is the one called";
    EXPECT_EQ(unregisteredSecond, 1);
    EXPECT_EQ(libs.IndexOfName(QStringLiteral("TestLib")), -1);
    EXPECT_EQ(Scriptlibs::IndexOfFunctionLib(QStringLiteral("TestLib")), -1);
    // The name is gone by now, so this call does nothing and the procedure does not run a second
    // time.
    UnRegisterFunctionLibByName(QStringLiteral("TestLib"));
    EXPECT_EQ(unregisteredSecond, 1);
}

TEST(FunctionLibs, ExceptionsOfTheProceduresAreSwallowed)
{
    using namespace Reportengine::Functionlibs;
    // One procedure throws the library's own Exception, the other a standard one, so both kinds
    // are covered. The entry must exist even though its registration procedure failed.
    const int id = RegisterFunctionLib(
        QStringLiteral("KapotteLib"), [] { throw Exception(QStringLiteral("kapot")); },
        [] { throw std::runtime_error("ook kapot"); });
    EXPECT_GE(TAppFunctionLibs::Instance().IndexOfName(QStringLiteral("KapotteLib")), 0);
    // An error in the unregister procedure must not stop the removal from either list.
    EXPECT_NO_THROW(UnRegisterFunctionLib(id));
    EXPECT_EQ(TAppFunctionLibs::Instance().IndexOfName(QStringLiteral("KapotteLib")), -1);
    EXPECT_EQ(Scriptlibs::IndexOfFunctionLib(QStringLiteral("KapotteLib")), -1);
}

TEST(FunctionLibs, ALibraryModuleGivesEveryNewScriptItsOwnFunctionsObject)
{
    using namespace Reportengine::Functionlibs;
    // Registering the library adds a module that creates a TTestFunctions for each table, and
    // unregistering takes that module away again.
    RegisterFunctionLib(
        QStringLiteral("CoreTestLib"), [] { TCoreReportFunctions::AddModule<TTestFunctions>(QStringLiteral("TTestFunctions")); },
        [] { Scriptlibs::RemoveModule(QStringLiteral("TTestFunctions")); });
    TScriptFunctionTable first;
    TScriptFunctionTable second;
    Scriptlibs::FillFunctionTable(first);
    Scriptlibs::FillFunctionTable(second);
    EXPECT_NE(first.Find(QStringLiteral("IncCounter")), nullptr);
    // Different addresses show that the tables do not share their entries; each was filled by an
    // object of its own.
    EXPECT_NE(first.Find(QStringLiteral("IncCounter")), second.Find(QStringLiteral("IncCounter")));
    UnRegisterFunctionLibByName(QStringLiteral("CoreTestLib"));
    EXPECT_FALSE(Scriptlibs::ModuleNames().contains(QStringLiteral("TTestFunctions")));
}
