/*
 * Gives report scripts their standard functions: flags, dates, text, arithmetic, code look-ups,
 * variables, counters, folders and control over a report's queries. The TCoreReportFunctions
 * constructor registers a handler for each declaration in the script's function table; a handler
 * converts the script arguments, does the work or passes it to a Call method, and wraps the answer
 * as a script value. Variables and counters belong to the functions object, so they are shared by
 * the handlers of one object and last as long as it does. The running report is asked for at each
 * call, not at registration. Methods of the report object go through CallMethod, which picks the
 * handler by name.
 */
#include "Reportengine.Reportfunctions.h"

#include "Reportengine.Appreport.h"
#include "Reportengine.Dmcorereport.h"
#include "Reportengine.Paramlookup.h"

#include "classes/Classes.h"
#include "comn/Mgrapp.h"
#include "comn/Qumoflags.h"
#include "comn/Qumoutils.h"
#include "db/Qumoclientdataset.h"
#include "Shellfolders.h"
#include "rtl/Format.h"
#include "rtl/Rtlerrors.h"
#include "rtl/Textutils.h"
#include "script/Scriptlibs.h"

#include <QDir>
#include <QFileInfo>

#include <cmath>

namespace {

// Raised as an exception because an integer division by zero is undefined in C++. As it never
// returns, the callers can divide right after their test.
[[noreturn]] void DivisionByZero()
{
    throw EMathError(QStringLiteral("Division by zero"));
}

} // namespace

// ---------------------------------------------------------------- counters

TReportCounter::TReportCounter() = default;
TReportCounter::~TReportCounter() = default;

void TReportCounter::Inc(int step)
{
    // The sum is taken unsigned, where overflow wraps instead of being undefined: 2147483647 plus
    // 1 gives -2147483648 on the usual two's complement conversion. A negative step counts down in
    // the same way.
    FValue = int(quint32(FValue) + quint32(step));
}

TReportCounters::TReportCounters() = default;
TReportCounters::~TReportCounters() = default;

TReportCounter* TReportCounters::Counters(int index) const
{
    if (index < 0 || index >= Count())
        throw EListError(Sysutils::Format(QStringLiteral("Lijstindex buiten bereik (%d)"), {index}));
    return FCounters[size_t(index)].get();
}

int TReportCounters::IndexOfCounter(const QString& name) const
{
    // Compares without regard to case and from the end, so the counter added last wins if two
    // share a name.
    for (int i = Count() - 1; i >= 0; --i)
        if (Sysutils::AnsiSameText(FCounters[size_t(i)]->Name(), name))
            return i;
    return -1;
}

TReportCounter* TReportCounters::FindCounter(const QString& name) const
{
    const int i = IndexOfCounter(name);
    return i >= 0 ? FCounters[size_t(i)].get() : nullptr;
}

// Adds without looking for the name first; GetCounter does that. The counter is allocated on its
// own, so the returned pointer stays valid when the vector grows.
TReportCounter* TReportCounters::AddCounter(const QString& name)
{
    FCounters.push_back(std::make_unique<TReportCounter>());
    FCounters.back()->SetName(name);
    return FCounters.back().get();
}

// ---------------------------------------------------------------- TCoreReportFunctions

TCoreReportFunctions::TCoreReportFunctions(TScriptFunctionTable& script)
    : FScript(script)
    , FVariables(std::make_unique<TStringList>())
    , FCounters(std::make_unique<TReportCounters>())
{
    using namespace Reportengine::Reportfunctions;
    using Args = TReportCallArgs;
    const QString Qumo = QStringLiteral("QUMO");
    const QString Math = QStringLiteral("ctMath");
    const QString Strings = QStringLiteral("ctString");
    // Used during construction only, which is why it may hold the table by reference. The handlers
    // themselves are stored in the table and must capture by value whatever they need later.
    const auto add = [&script](const QString& declaration, TScriptHandler handler, const QString& category,
                               const QString& help) { script.AddFunction(declaration, std::move(handler), category, help); };
    // Evaluated inside the handlers, at the moment the script calls. Taking the report here once
    // would tie the functions to whichever report ran during registration.
    const auto instance = [] { return static_cast<TComponent*>(TCoreReport::Running()); };
    // Shared by the three Parameter functions, which must cope with a null result. It captures
    // this, as do the variable, counter and folder handlers, so the object has to live as long as
    // the table that holds them.
    const auto param = [this, instance](Args a) { return LookupParamValue(instance(), a[0].ToInteger()); };

    add(QStringLiteral("Function BitSet(Flags : Integer; Bit : Integer) : Boolean"),
        [](Args a) { return TScriptValue(Qumoflags::BitSet(a[0].ToInteger(), a[1].ToInteger())); }, Qumo,
        QStringLiteral("Is de bit op locatie bit gezet."));
    add(QStringLiteral("Function FlagSet(Flags : Integer; Flag : Integer) : Boolean"),
        [](Args a) { return TScriptValue(Qumoflags::FlagSet(a[0].ToInteger(), a[1].ToInteger())); }, Qumo,
        QStringLiteral("Is de vlag gezet."));
    add(QStringLiteral("Function SetBit(Flags : Integer; Bit : Integer) : Integer"),
        [](Args a) { return TScriptValue(Qumoflags::SetBit(a[0].ToInteger(), a[1].ToInteger())); }, Qumo,
        QStringLiteral("Zet de bit op locatie bit."));
    add(QStringLiteral("Function SetFlag(Flags : Integer; Flag : Integer) : Integer"),
        [](Args a) { return TScriptValue(Qumoflags::SetFlag(a[0].ToInteger(), a[1].ToInteger())); }, Qumo,
        QStringLiteral("Zet de vlag."));
    add(QStringLiteral("Function ClearBit(Flags : Integer; Bit : Integer) : Integer"),
        [](Args a) { return TScriptValue(Qumoflags::ClearBit(a[0].ToInteger(), a[1].ToInteger())); }, Qumo,
        QStringLiteral("Zet de bit op locatie bit af."));
    add(QStringLiteral("Function ClearFlag(Flags : Integer; Flag : Integer) : Integer"),
        [](Args a) { return TScriptValue(Qumoflags::ClearFlag(a[0].ToInteger(), a[1].ToInteger())); }, Qumo,
        QStringLiteral("Zet de vlag af."));
    // Equal moments count as earlier: the test is D1 <= D2.
    add(QStringLiteral("Function Earlier(D1,D2 : TDateTime) : Boolean"),
        [](Args a) { return TScriptValue(a[0].ToDateTime() <= a[1].ToDateTime()); }, Qumo,
        QStringLiteral("Geeft True terug als D1<=D2."));
    add(QStringLiteral("Function DaysBetween(D1,D2 : TDateTime) : Integer"),
        [](Args a) {
            // Counts whole periods of 24 hours, not calendar dates, and drops the fraction towards
            // zero. From 10.75 to 12.5 the difference is 1.75, which gives 1; with the arguments
            // swapped it is -1.75, which gives -1.
            const double days = std::trunc(a[1].ToDateTime() - a[0].ToDateTime());
            return TScriptValue::FromInteger(qint64(days));
        },
        Qumo, QStringLiteral("Geeft het aantal dagen tussen D1 en D2 terug."));
    add(QStringLiteral("Function CommaTextToText(S : String) : String"),
        [](Args a) { return TScriptValue(CommaTextToText(a[0].ToString())); }, Qumo,
        QStringLiteral("Zet een comma-gescheiden lijst om naar een CRLF-gescheiden lijst."));
    add(QStringLiteral("Function AlignLeft(S : String; len : Integer) : String"),
        [](Args a) { return TScriptValue(AlignLeft(a[0].ToString(), a[1].ToInteger())); }, Qumo,
        QStringLiteral("Voegt langs rechts van S spaties toe tot de totale lengte Len is."));
    add(QStringLiteral("Function AlignRight(S : String; len : Integer) : String"),
        [](Args a) { return TScriptValue(AlignRight(a[0].ToString(), a[1].ToInteger())); }, Qumo,
        QStringLiteral("Voegt langs links van S spaties toe tot de totale lengte Len is."));
    add(QStringLiteral("Function AlignCenter(S : String; len : Integer) : String"),
        [](Args a) { return TScriptValue(AlignCenter(a[0].ToString(), a[1].ToInteger())); }, Qumo,
        QStringLiteral("Voegt langs links en rechts van S spaties toe tot de totale lengte Len is."));
    add(QStringLiteral("Function BankMessage(S : String) : String"),
        [](Args a) { return TScriptValue(BankMessage(a[0].ToString())); }, Qumo,
        QStringLiteral("Maakt een gestructureerde mededeling van het factuurnummer S."));
    add(QStringLiteral("Function Mod(X,Y : Integer) : Integer"),
        [](Args a) {
            // Widened to 64 bits because the smallest integer modulo -1 is undefined in 32 bits;
            // here it gives 0. The result takes the sign of X: -7 modulo 3 is -1.
            const qint64 y = a[1].ToInteger();
            if (y == 0)
                DivisionByZero();
            return TScriptValue(int(qint64(a[0].ToInteger()) % y));
        },
        Math, QStringLiteral("Geeft X modulo Y terug."));
    add(QStringLiteral("Function Div(X,Y : Integer) : Integer"),
        [](Args a) {
            // In 64 bits the quotient of the smallest integer and -1 still fits, as 2147483648,
            // before it is cut back to 32 bits. Other quotients are cut towards zero: -7 div 2 is
            // -3.
            const qint64 y = a[1].ToInteger();
            if (y == 0)
                DivisionByZero();
            // MinInt div -1 wraps, as a 32-bit division does.
            return TScriptValue(int(quint32(qint64(a[0].ToInteger()) / y)));
        },
        Math, QStringLiteral("Geeft X div Y terug."));
    // The count is masked to 0..31, since shifting a 32-bit value by 32 or more is undefined in
    // C++. A count of 33 therefore shifts by 1. Working unsigned keeps a shift into the sign bit
    // defined.
    add(QStringLiteral("Function Shl(X,Y : Integer) : Integer"),
        [](Args a) { return TScriptValue(int(quint32(a[0].ToInteger()) << (a[1].ToInteger() & 31))); }, Math,
        QStringLiteral("Geeft X shl Y terug."));
    // Shifts in zeros from the left, also for a negative X, because the value is made unsigned
    // first: -1 shr 28 gives 15, not -1.
    add(QStringLiteral("Function Shr(X,Y : Integer) : Integer"),
        [](Args a) { return TScriptValue(int(quint32(a[0].ToInteger()) >> (a[1].ToInteger() & 31))); }, Math,
        QStringLiteral("Geeft X shr Y terug."));
    add(QStringLiteral("Function Bin_And(X,Y : Integer) : Integer"),
        [](Args a) { return TScriptValue(a[0].ToInteger() & a[1].ToInteger()); }, Math,
        QStringLiteral("Geeft bitwijze X and Y terug."));
    add(QStringLiteral("Function Bin_Xor(X,Y : Integer) : Integer"),
        [](Args a) { return TScriptValue(a[0].ToInteger() ^ a[1].ToInteger()); }, Math,
        QStringLiteral("Geeft bitwijze X xor Y terug."));
    add(QStringLiteral("Function Bin_Or(X,Y : Integer) : Integer"),
        [](Args a) { return TScriptValue(a[0].ToInteger() | a[1].ToInteger()); }, Math,
        QStringLiteral("Geeft bitwijze X or Y terug."));
    add(QStringLiteral("Function Bin_Not(X : Integer) : Integer"),
        [](Args a) { return TScriptValue(~a[0].ToInteger()); }, Math, QStringLiteral("Geeft bitwijze Not X terug."));
    add(QStringLiteral("Function CacheParameterType(AType : String) : Integer"),
        [this, instance](Args a) {
            return CallCacheParameterType(instance(), QString(), QStringLiteral("CacheParameterType"), a);
        },
        Qumo, QStringLiteral("Vult de parameter lookup lijst aan met de waarden voor parameter met type AType."));
    add(QStringLiteral("Function ParameterCode(ID : Integer) : String"),
        [param](Args a) {
            // An id without a code row gives an empty string rather than an error, so the script
            // cannot tell it from a row whose code is empty. The two functions below do the same.
            const auto* v = param(a);
            return TScriptValue(v ? v->Code() : QString());
        },
        Qumo, QStringLiteral("Haalt de parameter code op vertrekkend van de ID."));
    add(QStringLiteral("Function ParameterOmschrijving(ID : Integer) : String"),
        [param](Args a) {
            const auto* v = param(a);
            return TScriptValue(v ? v->Omschrijving() : QString());
        },
        Qumo, QStringLiteral("Haalt de parameter omschrijving op vertrekkend van de ID."));
    add(QStringLiteral("Function ParameterExtra(ID : Integer) : String"),
        [param](Args a) {
            const auto* v = param(a);
            return TScriptValue(v ? v->Extra() : QString());
        },
        Qumo, QStringLiteral("Haalt de parameter extra waarde op vertrekkend van de ID."));
    add(QStringLiteral("Function GetVar(VarName : String) : String"),
        [this](Args a) { return TScriptValue(FVariables->Values(a[0].ToString())); }, Qumo,
        QStringLiteral("Haalt de waarde op van de variable met naam VarName."));
    add(QStringLiteral("Function FileExists(FileName : String) : Boolean"),
        [](Args a) {
            const QString name = a[0].ToString();
            // A directory answers False, even when it exists: the name must lead to a file.
            return TScriptValue(!name.isEmpty() && QFileInfo(name).isFile());
        },
        Qumo, QStringLiteral("Kijkt na of de opgegeven bestandsnaam bestaat."));
    add(QStringLiteral("Function ExtractFileName(FileName : String) : String"),
        [](Args a) {
            const QString name = a[0].ToString();
            // Without a '/' lastIndexOf gives -1, so the copy starts at 0 and the whole name comes
            // back. "map/a.txt" gives "a.txt", and a name ending in '/' gives an empty string.
            return TScriptValue(name.mid(name.lastIndexOf(QLatin1Char('/')) + 1));
        },
        Qumo, QStringLiteral("Geeft het bestandsnaam deel van de volledige filenaam."));
    add(QStringLiteral("Function ExtractFileExt(FileName : String) : String"),
        [](Args a) {
            const QString name = a[0].ToString();
            const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
            // The last dot counts only when it comes after the last '/', so a dot in a folder name
            // is no extension: "a.b/c" has its dot at 1 and its slash at 3 and gives an empty
            // string. Without either, both are -1 and the result is empty too. The dot is part of
            // the answer: "x.tar.gz" gives ".gz".
            return TScriptValue(dot > name.lastIndexOf(QLatin1Char('/')) ? name.mid(dot) : QString());
        },
        Qumo, QStringLiteral("Geeft het extensie deel van de volledige filenaam."));
    add(QStringLiteral("Function SetVar(VarName : String; Value : String) : Boolean"),
        [this](Args a) {
            // The value goes into the same list that GetVar reads. The True that follows carries
            // no information; it is there because the declaration is a function.
            FVariables->SetValues(a[0].ToString(), a[1].ToString());
            return TScriptValue(true);
        },
        Qumo, QStringLiteral("Zet de waarde van de variable met naam VarName op Value."));
    add(QStringLiteral("Function GetCounter(CounterName : String) : Integer"),
        [this](Args a) {
            // Reading does not create: an unknown counter answers 0 and the list stays as it was.
            const TReportCounter* counter = GetCounter(a[0].ToString(), false);
            return TScriptValue(counter ? counter->Value() : 0);
        },
        Qumo, QStringLiteral("Haalt de waarde van teller Countername op."));
    add(QStringLiteral("Function SetCounter(CounterName : String; Value : Integer) : Boolean"),
        [this](Args a) {
            // With create set GetCounter does not return null, so the result can be used directly.
            GetCounter(a[0].ToString(), true)->SetValue(a[1].ToInteger());
            return TScriptValue(true);
        },
        Qumo, QStringLiteral("Stelt de waarde van teller Countername in op Value."));
    add(QStringLiteral("Function IncCounter(CounterName : String; Value : Integer) : Integer"),
        [this](Args a) {
            TReportCounter* counter = GetCounter(a[0].ToString(), true);
            counter->Inc(a[1].ToInteger());
            // Read after the increment, so the script receives the new value, including any
            // wrap-around.
            return TScriptValue(counter->Value());
        },
        Qumo, QStringLiteral("Verhoogt teller Countername met Value en geeft de nieuwe waarde terug."));
    // The folder functions and SendDebug pass an empty class name, because they are plain script
    // functions; the report's own methods further down pass the class name.
    add(QStringLiteral("Function GetReportDir : String"),
        [this, instance](Args a) { return CallGetReportDir(instance(), QString(), QStringLiteral("GetReportDir"), a); },
        Qumo, QStringLiteral("Geeft de naam van de map voor de formulieren van qumo."));
    add(QStringLiteral("Function GetPictureDir : String"),
        [this, instance](Args a) { return CallGetPictureDir(instance(), QString(), QStringLiteral("GetPictureDir"), a); },
        Qumo, QStringLiteral("Geeft de naam van de map voor de beeldjes."));
    add(QStringLiteral("Function GetLocalReportDir : String"),
        [this, instance](Args a) {
            return CallGetLocalReportDir(instance(), QString(), QStringLiteral("GetLocalReportDir"), a);
        },
        Qumo, QStringLiteral("Geeft de naam van de map voor de eigen formulieren."));
    add(QStringLiteral("Function GetDataDir : String"),
        [this, instance](Args a) { return CallGetDataDir(instance(), QString(), QStringLiteral("GetDataDir"), a); },
        Qumo, QStringLiteral("Geeft de naam van de map waar rapportgegevens terecht komen."));
    add(QStringLiteral("Procedure SendDebug(S : String)"),
        [this, instance](Args a) { return CallSendDebug(instance(), QString(), QStringLiteral("SendDebug"), a); }, Qumo,
        QStringLiteral("Zend een tekst naar het debug venster (QUMO intern gebruik)"));
    add(QStringLiteral("Function BedragVoluit(Getal : Currency; Bedrag : Boolean) : String"),
        [](Args a) { return TScriptValue(Qumoutils::BedragVoluitNL(a[0].ToCurrency(), a[1].ToBoolean())); }, Qumo,
        QStringLiteral("Maak een tekst met het getal als een nederlandse volzin. Indien Bedrag True, dan wordt EUR en "
                       "cent toevoegd"));
    add(QStringLiteral("Function GetSettingsDir : String"), [](Args) { return TScriptValue(GetSettingsDir()); }, Qumo,
        QStringLiteral("De map met configuratiebestanden van de gebruiker."));
    add(QStringLiteral("Function StringReplace(const SourceString, OldPattern, NewPattern : string; ReplaceAll : "
                       "Boolean; IgnoreCase : boolean) : String"),
        [](Args a) {
            return TScriptValue(StringReplace(a[0].ToString(), a[1].ToString(), a[2].ToString(), a[3].ToBoolean(),
                                              a[4].ToBoolean()));
        },
        Strings,
        QStringLiteral("Vervangt de eerste of alle exemplaren van een subtekenreeks OldPattern in SourceString met "
                       "NewPattern"));

    // The methods of the report object.
    const QString report = ReportClassName();
    // Registers a declaration under the report's class, which makes it a method of the report
    // object in scripts. The handler keeps its own copy of the name, since it runs long after this
    // constructor has returned; report is held by reference because it is used during registration
    // only.
    const auto method = [this, &script, &report](const QString& declaration, const QString& name) {
        script.AddFunction(declaration, [this, name](Args a) { return CallMethod(name, a); }, QString(), QString(),
                           report);
    };
    // The second argument has to match a name tested in CallMethod letter for letter, as that
    // comparison is case-sensitive.
    method(QStringLiteral("Function EnableQuery(QueryName : String) : Boolean;"), QStringLiteral("EnableQuery"));
    method(QStringLiteral("Function DisableQuery(QueryName : String) : Boolean;"), QStringLiteral("DisableQuery"));
    method(QStringLiteral("Function SetQueryParam(QueryName, ParamName, ParamValue: Variant) : Boolean;"),
           QStringLiteral("SetQueryParam"));
    method(QStringLiteral("Function SetQuerySQL(QueryName, SQL: String) : Boolean;"), QStringLiteral("SetQuerySQL"));
    method(QStringLiteral("Function GetQuerySQL(QueryName: String) : String;"), QStringLiteral("GetQuerySQL"));
    method(QStringLiteral("Function OpenQuery(QueryName: String) : Boolean;"), QStringLiteral("OpenQuery"));
    method(QStringLiteral("Function CloseQuery(QueryName: String) : Boolean;"), QStringLiteral("CloseQuery"));
}

TCoreReportFunctions::~TCoreReportFunctions() = default;

// Looks up the running report and routes the call by method name. The instance may be null when no
// report runs; it is passed on as it is, so the Call methods have to deal with that, as
// GetModuleFromReport does.
TScriptValue TCoreReportFunctions::CallMethod(const QString& methodName, TReportCallArgs args)
{
    TComponent* instance = TCoreReport::Running();
    const QString cls = ReportClassName();
    if (methodName == QLatin1String("EnableQuery"))
        return CallEnableQuery(instance, cls, methodName, args);
    if (methodName == QLatin1String("DisableQuery"))
        return CallDisableQuery(instance, cls, methodName, args);
    if (methodName == QLatin1String("SetQueryParam"))
        return CallSetQueryParams(instance, cls, methodName, args);
    if (methodName == QLatin1String("SetQuerySQL"))
        return CallSetQuerySQL(instance, cls, methodName, args);
    if (methodName == QLatin1String("GetQuerySQL"))
        return CallGetQuerySQL(instance, cls, methodName, args);
    if (methodName == QLatin1String("OpenQuery"))
        return CallOpenQuery(instance, cls, methodName, args);
    // CloseQuery is the remaining case and is not tested for. A method added to the constructor
    // without a branch above would therefore end up here and act as CloseQuery.
    return CallCloseQuery(instance, cls, methodName, args);
}

// Returns null only when the counter is unknown and create is false. Going through here keeps
// names unique, since AddCounter is reached after a failed search.
TReportCounter* TCoreReportFunctions::GetCounter(const QString& name, bool create)
{
    TReportCounter* counter = FCounters->FindCounter(name);
    if (!counter && create)
        counter = FCounters->AddCounter(name);
    return counter;
}

bool TCoreReportFunctions::GetModuleFromReport(TComponent* instance, TCoreReportDatamodule*& module)
{
    // Cleared first, so the caller finds null and not an old pointer after a False. A null
    // instance, an object that is no report and a report whose owner is another kind of object all
    // end in False, because dynamic_cast yields null for them.
    module = nullptr;
    if (auto* report = dynamic_cast<TCoreReport*>(instance))
        module = dynamic_cast<TCoreReportDatamodule*>(report->Owner());
    return module != nullptr;
}

// Finds the client dataset behind a named query of the report, or null when a link in the chain
// from report to datamodule to report data to dataset is absent. Callers have to test the result.
TQumoClientDataSet* TCoreReportFunctions::ReportQuery(TComponent* instance, const QString& queryName)
{
    TCoreReportDatamodule* module = nullptr;
    TReportData* data = nullptr;
    // The order of the tests matters: module is filled by the first and used by the second, which
    // in turn fills data for the third.
    if (!GetModuleFromReport(instance, module) || !module->FindReportData(queryName, data) || !data->Data())
        return nullptr;
    auto* query = dynamic_cast<TQumoClientDataSet*>(static_cast<TDataTrio*>(data->Data())->DataSet());
    // Only a dataset on the DSPReports provider is handed out, compared without regard to case. A
    // query on another provider is treated as if it did not exist, which keeps scripts away from
    // it.
    if (!query || query->ProvName().compare(QLatin1String("DSPReports"), Qt::CaseInsensitive) != 0)
        return nullptr;
    return query;
}

TScriptValue TCoreReportFunctions::CallGetPictureDir(TComponent*, const QString&, const QString&, TReportCallArgs)
{
    // Answers an empty string whatever the report or the arguments, as do the three folder methods
    // below; the QString converts implicitly to a script value.
    return QString();
}

TScriptValue TCoreReportFunctions::CallGetReportDir(TComponent*, const QString&, const QString&, TReportCallArgs)
{
    return QString();
}

TScriptValue TCoreReportFunctions::CallGetLocalReportDir(TComponent*, const QString&, const QString&, TReportCallArgs)
{
    return QString();
}

TScriptValue TCoreReportFunctions::CallGetDataDir(TComponent*, const QString&, const QString&, TReportCallArgs)
{
    return QString();
}

TScriptValue TCoreReportFunctions::CallSendDebug(TComponent*, const QString&, const QString&, TReportCallArgs)
{
    // Drops the text and returns an empty script value, which suits a procedure without a result.
    return TScriptValue();
}

TScriptValue TCoreReportFunctions::CallEnableQuery(TComponent*, const QString&, const QString&, TReportCallArgs)
{
    // Answers False and leaves the report untouched, so a script that tests the result sees that
    // nothing was enabled.
    return false;
}

TScriptValue TCoreReportFunctions::CallDisableQuery(TComponent*, const QString&, const QString&, TReportCallArgs)
{
    return false;
}

TScriptValue TCoreReportFunctions::CallSetQueryParams(TComponent*, const QString&, const QString&, TReportCallArgs)
{
    return false;
}

TScriptValue TCoreReportFunctions::CallSetQuerySQL(TComponent*, const QString&, const QString&, TReportCallArgs)
{
    return false;
}

TScriptValue TCoreReportFunctions::CallGetQuerySQL(TComponent*, const QString&, const QString&, TReportCallArgs)
{
    return false;
}

TScriptValue TCoreReportFunctions::CallOpenQuery(TComponent*, const QString&, const QString&, TReportCallArgs)
{
    return false;
}

TScriptValue TCoreReportFunctions::CallCloseQuery(TComponent*, const QString&, const QString&, TReportCallArgs)
{
    return false;
}

// ---------------------------------------------------------------- free routines

namespace Reportengine::Reportfunctions {

// Builds a structured payment reference: the digits laid out as 3/4/3, followed by a two-digit
// check number, the remainder modulo 97. Ten digits fill the layout: "1234567890" has remainder 2
// and gives "+++123/4567/89002+++".
QString BankMessage(const QString& s)
{
    // The remainder is taken digit by digit, so any length of digits counts
    // as its whole number.
    bool digits = !s.isEmpty();
    int remainder = 0;
    for (QChar c : s) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) {
            digits = false;
            break;
        }
        // The remainder is at most 96 before each step, so the product plus a digit stays within
        // 969 and cannot overflow. For "98" it goes from 0 to 9 and then to 98 modulo 97, which is
        // 1.
        remainder = (remainder * 10 + (c.unicode() - '0')) % 97;
    }
    // Throws away the partial remainder of the digits before an odd character. Empty or
    // non-numeric text thus gets check number 97 through the next line.
    if (!digits)
        remainder = 0;
    // A remainder of 0 is written as 97, so a check number lies in 1..97: "0000000097" ends in 97,
    // not 00.
    const int check = remainder == 0 ? 97 : remainder;
    return Sysutils::Format(QStringLiteral("+++%s/%s/%s%.2d+++"), {s.mid(0, 3), s.mid(3, 4), s.mid(7, 3), check});
}

// Returns the folder with a '/' at the end, ready for a file name to be appended, and creates it
// when needed. An empty string means that there is no application data folder or that the folder
// could not be made, so callers must test for it before building a path.
QString GetSettingsDir()
{
    QString folder = Shellfolders::GetShellFolder(ftAppData, true);
    if (folder.isEmpty())
        return QString();
    folder += QLatin1Char('/');
    const QString key = Mgrapp::ApplicationManager().ApplicationKey();
    // Without an application key the result is the application data folder itself, with no empty
    // path part added.
    if (!key.isEmpty())
        folder += key + QLatin1Char('/');
    // Creates missing parent folders as well and also succeeds when the folder already exists.
    if (!QDir().mkpath(folder))
        return QString();
    return folder;
}

// Gives exactly len characters: "abc" with 5 becomes "abc" and two spaces, while "abcdef" with 4
// is cut to "abcd". A len of 0 or less gives an empty string.
QString AlignLeft(const QString& s, int len)
{
    // The qMax is needed because QString::left returns the whole string for a negative length.
    if (s.size() >= len)
        return s.left(qMax(0, len));
    return s + QString(len - s.size(), QLatin1Char(' '));
}

QString AlignRight(const QString& s, int len)
{
    // Text that is too long loses its right end here as well: "abcdef" with 4 gives "abcd", not
    // "cdef".
    if (s.size() >= len)
        return s.left(qMax(0, len));
    return QString(len - s.size(), QLatin1Char(' ')) + s;
}

QString AlignCenter(const QString& s, int len)
{
    if (s.size() >= len)
        return s.left(qMax(0, len));
    const int d = len - int(s.size());
    // An odd space goes to the right: "abc" with 6 leaves d at 3, so one space comes before the
    // text and two after it.
    return QString(d / 2, QLatin1Char(' ')) + s + QString(d / 2 + d % 2, QLatin1Char(' '));
}

QString CommaTextToText(const QString& s)
{
    TStringList list;
    // Delimiter, quote and strictness must be set before the text is assigned, as the assignment
    // does the splitting. Strict means that spaces do not separate items, and a comma within
    // quotes belongs to its item: a,"b,c" gives the two lines a and b,c.
    list.SetDelimiter(QLatin1Char(','));
    list.SetQuoteChar(QLatin1Char('"'));
    list.SetStrictDelimiter(true);
    list.SetDelimitedText(s);
    return list.Text();
}

// Searches the source and never the text already built, so a replacement that contains the pattern
// is not replaced again: "aa" with "a" replaced by "ab" gives "abab". Matches do not overlap:
// replacing "aa" by "b" in "aaa" gives "ba".
QString StringReplace(const QString& source, const QString& oldPattern, const QString& newPattern, bool replaceAll,
                      bool ignoreCase)
{
    // An empty pattern matches at every position without moving pos forward, so with replaceAll
    // the loop below would never end.
    if (oldPattern.isEmpty())
        return source;
    const Qt::CaseSensitivity cs = ignoreCase ? Qt::CaseInsensitive : Qt::CaseSensitive;
    QString result;
    qsizetype pos = 0;
    for (;;) {
        const qsizetype found = source.indexOf(oldPattern, pos, cs);
        if (found < 0)
            break;
        result += source.mid(pos, found - pos) + newPattern;
        pos = found + oldPattern.size();
        if (!replaceAll)
            break;
    }
    // Adds what follows the last match. Without a match pos is still 0 and this is the whole
    // source.
    return result + source.mid(pos);
}

// Registers a script module under a name. The factory is stored and runs when the module is
// applied to a function table, not at this call, so whatever it captures must still be valid then.
void AddFunctionsModule(const QString& name,
                        std::function<std::shared_ptr<TCoreReportFunctions>(TScriptFunctionTable&)> factory)
{
    Scriptlibs::AddModule(name, [factory = std::move(factory)](TScriptFunctionTable& table) {
        // The table is given shared ownership of the functions object. Its handlers hold a plain
        // this pointer, so the object must not go before the table does.
        table.Keep(factory(table));
    });
}

} // namespace Reportengine::Reportfunctions
