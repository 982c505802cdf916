/*
 * Runs the administration functions for reports through script expressions and checks their
 * results along with the queries behind them. Two descendants of the base functions fill in what
 * it leaves open: a bare one that knows no data, and one that works over look-up tables and
 * datasets and records its queries, role calls and living datasets. Tests with data use a fixture
 * that starts a server, makes it the default connection and loads its rows before an expression is
 * evaluated. Within one run the look-up tables stay alive, so an earlier expression can fill the
 * cache for a later one.
 */
#include "reportfunctions/Schoolcore.Rapportutils.h"
#include "reportfunctions/Schoolcore.Reportfunctions.h"

#include "Scriptrun.h"
#include "Testserver.h"
#include "comn/Contactvalidation.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Rtlerrors.h"
#include "script/Scriptcompiler.h"
#include "script/Scriptexec.h"
#include "script/Scriptlibs.h"
#include "Testpaths.h"

#include <QFile>
#include <QSqlQuery>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using PLParamValue = Reportengine::Paramlookup::TParamValue;

// A client dataset that counts how many of its kind are alive.
class TCountedDataSet : public TQumoClientDataSet
{
public:
    // The counter belongs to the creator and is held by reference, so it must outlive every
    // dataset that counts on it.
    explicit TCountedDataSet(int& live) : FLive(live) { ++FLive; }
    ~TCountedDataSet() override { --FLive; }

private:
    int& FLive;
};

// The look-up tables as the session package drives them: over the
// framework's client dataset, counting the queries they put on it.
template<class Base>
class TClientTable : public Base
{
public:
    // The qualified call runs this class's own check without virtual dispatch; from a constructor
    // an override further down could not be reached anyway. The dataset is only borrowed, and its
    // owner has to keep it alive as long as the table.
    explicit TClientTable(TDataSet* dataset) : Base(dataset) { TClientTable::CheckDatasetClass(); }
    // Holds the queries in the order they were set. Its size is the number of times the table had
    // to go to the database, which is how the tests tell a cached answer from a fresh one.
    QList<TLookupQuery> Queries;

    using Base::GetQuery;

protected:
    void SetSQL(const TLookupQuery& query) override
    {
        // Noted before the query is handed on, so a query that fails is counted too.
        Queries << query;
        Reportengine::Paramlookup::SetClientDataSetQuery(this->FDataset, query);
    }
    void CheckDatasetClass() override
    {
        Reportengine::Paramlookup::CheckClientDataSet(this->FDataset, QStringLiteral("TClientTable"));
    }
};

using TGemeenteTable = TClientTable<TBaseGemeenteLookupTable>;
using TVWOTable = TClientTable<TBaseVWOParamLookupTable>;
using TISTable = TClientTable<TBaseISParamLookupTable>;

// The administration functions over the default connection, with role
// checks that record their calls.
class TTestAdminFunctions : public TBaseAdminFunctions
{
public:
    explicit TTestAdminFunctions(TScriptFunctionTable& script) : TBaseAdminFunctions(script) {}

    // Counts the datasets made by CreateDataset that still exist. Zero after an evaluation means
    // that the function released all of them.
    int LiveDatasets = 0;
    // Names of the queries set through this class's SetSQL, in order. The look-up tables keep
    // their own record in Queries, so a municipality query does not appear here.
    QStringList QueriesRun;
    // A catalog query that is sent under a name the server does not know.
    QString BrokenQuery;
    // One text per role check, in the form written by Call.
    QStringList RoleCalls;

    // These accessors create their table on first use, so a test may ask for Queries before a
    // look-up has taken place and then sees an empty list instead of a null pointer.
    TGemeenteTable& Gemeenten() { return Table(FGemeenten, FGemeenteQuery); }
    TVWOTable& VWOParams() { return Table(FVWOParams, FVWOQuery); }
    TISTable& ISParams() { return Table(FISParams, FISQuery); }

protected:
    // The first argument is the institution and the second the type, as in the script declaration.
    // The result is the number of rows read for them.
    TScriptValue CallISCacheParameterType(TComponent*, const QString&, const QString&, TReportCallArgs args) override
    {
        return ISParams().CacheISParamType(args[0].ToInteger(), args[1].ToString());
    }
    // Uses the same table as the variant for one institution, so a later look-up by id finds its
    // entry whichever of the two loaded it.
    TScriptValue CallCacheParameterType(TComponent*, const QString&, const QString&, TReportCallArgs args) override
    {
        return ISParams().CacheParamType(args[0].ToString());
    }
    TGemeenteValue* GetGemeenteValue(int id) override { return Gemeenten().LookupGemeenteID(id); }
    // Ownership goes to the base, which has to let the dataset go on failure too; the counting
    // class makes that visible.
    std::unique_ptr<TDataSet> CreateDataset() override { return std::make_unique<TCountedDataSet>(LiveDatasets); }
    TScriptValue CallBegeleidingRolIsOK(TComponent*, const QString& className, const QString& methodName,
                                        TReportCallArgs args) override
    {
        RoleCalls << Call(className, methodName, args);
        // The second argument is the level. Levels below 3 pass, so 2 and 3 give different answers
        // and a mix-up in the argument order would show.
        return args[1].ToInteger() < 3;
    }
    TScriptValue CallInterventieRolIsOK(TComponent*, const QString& className, const QString& methodName,
                                        TReportCallArgs args) override
    {
        RoleCalls << Call(className, methodName, args);
        // The third argument is the intervention type, and only 7 is accepted, so the answer
        // depends on the last argument arriving in its place.
        return args[2].ToInteger() == 7;
    }
    void SetSQL(TDataSet* dataset, const TLookupQuery& query) override
    {
        // The name is recorded as the base asked for it, before it may be replaced below.
        QueriesRun << query.Name;
        // The query is const and the caller's, so the failing name goes into a copy. Parameters
        // stay the same, and the failure then comes from the server and not from this class.
        TLookupQuery sent = query;
        if (sent.Name == BrokenQuery)
            sent.Name = QStringLiteral("DSPBestaatNiet");
        Reportengine::Paramlookup::SetClientDataSetQuery(dataset, sent);
    }
    // This and the next override connect the parameter functions to the tables. Without them the
    // base finds no parameter and the script gets an empty text, as the bare class shows.
    PLParamValue* GetParamValue(int id) override { return ISParams().LookupParamID(id); }
    TVWOParamValue* GetVWOParamValue(int id) override { return VWOParams().LookupParamID(id); }

private:
    // Writes a call as class, bar, method and arguments, for example
    // "|InterventieRolISOK(15,1,7)". A plain function call has an empty class name, hence the
    // leading bar.
    static QString Call(const QString& className, const QString& methodName, TReportCallArgs args)
    {
        QStringList parts;
        for (const TScriptValue& a : args)
            parts << a.ToString();
        return className + QLatin1Char('|') + methodName + QLatin1Char('(') + parts.join(QLatin1Char(',')) +
               QLatin1Char(')');
    }
    // Creates the table with its own dataset on the first call and returns the same one
    // afterwards. Keeping it for the life of the functions object is what makes caching across
    // expressions possible.
    template<class T>
    T& Table(std::unique_ptr<T>& table, std::unique_ptr<TQumoClientDataSet>& query)
    {
        if (!table) {
            // The dataset comes first because the table's constructor already checks it.
            query = std::make_unique<TQumoClientDataSet>();
            table = std::make_unique<T>(query.get());
        }
        return *table;
    }

    // The datasets are declared before the tables on purpose. Members are destroyed in reverse
    // order, so each table goes before the dataset it points to; swapping these lines would leave
    // a table with a dangling pointer during destruction.
    std::unique_ptr<TQumoClientDataSet> FGemeenteQuery, FVWOQuery, FISQuery;
    std::unique_ptr<TGemeenteTable> FGemeenten;
    std::unique_ptr<TVWOTable> FVWOParams;
    std::unique_ptr<TISTable> FISParams;
};

// A descendant that leaves the parameter look-ups to the base.
class TBareAdminFunctions : public TBaseAdminFunctions
{
public:
    using TBaseAdminFunctions::TBaseAdminFunctions;

protected:
    TScriptValue CallISCacheParameterType(TComponent*, const QString&, const QString&, TReportCallArgs) override
    {
        // Nothing is cached, so the count is 0. The overrides in this class exist to make it
        // complete, with the least that satisfies the base.
        return 0;
    }
    TScriptValue CallCacheParameterType(TComponent*, const QString&, const QString&, TReportCallArgs) override
    {
        return 0;
    }
    // A null municipality has to reach the script as an empty text, which the test without
    // parameters checks for GemeentePostCode.
    TGemeenteValue* GetGemeenteValue(int) override { return nullptr; }
    std::unique_ptr<TDataSet> CreateDataset() override { return std::make_unique<TQumoClientDataSet>(); }
    TScriptValue CallBegeleidingRolIsOK(TComponent*, const QString&, const QString&, TReportCallArgs) override
    {
        return false;
    }
    TScriptValue CallInterventieRolIsOK(TComponent*, const QString&, const QString&, TReportCallArgs) override
    {
        return false;
    }
    void SetSQL(TDataSet* dataset, const TLookupQuery& query) override
    {
        Reportengine::Paramlookup::SetClientDataSetQuery(dataset, query);
    }
};

using TAdminRun = TScriptRun<TTestAdminFunctions>;

// The embedded server with the curricula, municipalities and code rows of
// data/reportfunctions/curricula.sql.
class AdminFunctionsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Comes before anything that uses the database: look-ups and absence queries run over the
        // default connection, and without this they would not reach the fixture's rows.
        server.MakeDefault();
        // The fixture's municipalities stand in for the demo school's.
        server.ClearGemeenten();
        QFile file(Testpaths::Path(Testpaths::DataDir, "/reportfunctions/curricula.sql"));
        // A fatal failure in SetUp keeps the test body from running, so a missing file is reported
        // as such and not as a series of wrong results.
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        QString statement;
        // Splits the file into statements line by line. Lines starting with two dashes are
        // skipped, the others are gathered until one ends in a semicolon. A semicolon in the
        // middle of a line does not end a statement, so each statement has to finish at the end of
        // a line, and text after the last such line is not run.
        for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
            if (line.trimmed().startsWith(QLatin1String("--")))
                continue;
            statement += line + QLatin1Char('\n');
            if (line.trimmed().endsWith(QLatin1Char(';'))) {
                // Trimming comes first so that the one character cut off is the semicolon and not
                // the line break added above.
                server.Session()->Exec(statement.trimmed().chopped(1));
                statement.clear();
            }
        }
    }

    // The test framework builds a new fixture object per test, so each test has its own server
    // object and loads the rows again.
    TTestServer server;
};

// Puts a text between the script's quote marks. A quote inside the text is not doubled, so it
// suits only texts without one.
QString Quoted(const char* text)
{
    return QLatin1Char('\'') + QString::fromUtf8(text) + QLatin1Char('\'');
}

} // namespace

// ---------------------------------------------------------------- declarations

TEST(AdminFunctions, DeclaresTheFunctionsInOrderWithCategoryAndHelp)
{
    // The order counts: entry i is compared with function i of the table, and a function added in
    // the middle needs its entry at the same place. Texts are compared character by character,
    // down to whether a declaration ends in a semicolon.
    const struct
    {
        const char* declaration;
        const char* category;
        const char* help;
    } expected[] = {
        {"Function SchoolJaar(D : TDateTime) : Integer;", "Qum@d", "Geeft het schooljaar terug waarin D ligt"},
        {"Function StartSchoolJaar(D : TDateTime) : TDateTime;", "Qum@d",
         "Geeft 1 september van het schooljaar terug waarin D ligt"},
        {"Function EindSchoolJaar(D : TDateTime) : TDateTime;", "Qum@d",
         "Geeft 30 juni van het schooljaar terug waarin D ligt"},
        {"Function ExtraSchoolJaar(D : TDateTime) : TDateTime;", "Qum@d",
         "Geeft 31 augustus van het schooljaar terug waarin D ligt"},
        {"Function LeerlingStartSchoolJaar(D1,D2 : TDateTime) : TDateTime;", "Qum@d",
         "Geeft 1 september van het schooljaar terug waarin D1 ligt, of D2 als die later valt."},
        {"Function LeerlingEindSchoolJaar(D1,D2 : TDateTime) : TDateTime;", "Qum@d",
         "Geeft 30 juni van het schooljaar terug waarin D ligt, of D2 als die vroeger valt."},
        {"Function CacheInstellingParameterType(ISID : Integer;AType : String) : Integer", "Qum@d",
         "Vult de instellingparameter lookup lijst aan met de waarden voor parameter met type AType van instelling "
         "ISID."},
        {"Function CacheInstellingParameterTypeAll(AType : String) : Integer", "Qum@d",
         "Vult de instellingparameter lookup lijst aan met de waarden voor parameter met type AType van alle "
         "instellingen."},
        {"Function InstellingParameterCode(ID : Integer) : String", "Qum@d",
         "Haalt de instellingparameter code op vertrekkend van de ID."},
        {"Function InstellingParameterOmschrijving(ID : Integer) : String", "Qum@d",
         "Haalt de instellingparameter omschrijving op vertrekkend van de ID."},
        {"Function InstellingParameterExtra(ID : Integer) : String", "Qum@d",
         "Haalt de instellingparameter extra waarde op vertrekkend van de ID."},
        {"Function GemeentePostCode(ID : Integer) : String", "Qum@d",
         "Haalt de postcode van de gemeente op, vertrekkend van de ID."},
        {"Function GemeenteDeelgemeente(ID : Integer) : String", "Qum@d",
         "Haalt de deelgemeente van de gemeente op, vertrekkend van de ID."},
        {"Function GemeenteFusieGemeente(ID : Integer) : String", "Qum@d",
         "Haalt de fusiegemeente van de gemeente op, vertrekkend van de ID."},
        {"Function RapportStijlNaam(Index : Integer) : String", "Qum@d",
         "Geeft de naam van de formulier stijl, corresponderend met rapport stijl Index"},
        {"Function AttitudeQuotering(Index : Integer) : String", "Qum@d",
         "Zet een numerieke attitude quotering om in een tekstwaarde"},
        {"Function MaakZerozuCursusCode(Index : Integer) : String", "Qum@d",
         "Zet de klaseenheid ID (KH_ID) om in een Zerozu cursuscode"},
        {"Function MaakMatrixCursusCode(Index : Integer) : String", "Qum@d",
         "Zet de klas ID (KL_ID) om in een M@trix cursuscode"},
        {"Function LeerlingVoornaam(S : String) : String", "Qum@d",
         "Geeft leerling voornaam of leeg indien geen voornaam (onbekend/geen)"},
        {"Function OSPAfwezighedenCurriculum(CU_ID : Integer; Formaat : Integer; Negeercodes : String) : String",
         "Qum@d", "Geef CVO cursist afwezigheden per curriculum weer in afdrukbaar formaat"},
        {"Function OSPAfwezighedenOSPInschrijving(OI_ID : Integer; Formaat : Integer; Negeercodes : String) : String",
         "Qum@d", "Geef CVO cursist afwezigheden per inschrijving weer in afdrukbaar formaat"},
        {"Function OSPAfwezighedenCurriculumPeriode(CU_ID : Integer; Van,Tot : TDateTime; Formaat : Integer; "
         "Negeercodes : String) : String",
         "Qum@d", "Geef CVO cursist afwezigheden in een periode per curriculum weer in afdrukbaar formaat"},
        {"Function OSPAfwezighedenOSPInschrijvingPeriode(OI_ID : Integer; Van,Tot : TDateTime;Formaat : Integer; "
         "Negeercodes : String) : String",
         "Qum@d", "Geef CVO cursist afwezigheden in een periode per inschrijving weer in afdrukbaar formaat"},
        {"Function BegeleidingRolISOK(LeerlingID,Niveau,BegeleidingType,BegeleidingSubType : Integer) : Boolean",
         "Qum@d", "Begeleiding record met gegeven niveau,type,subtype mag getoond worden voor huidige gebruiker."},
        {"Function InterventieRolISOK(LeerlingID,Niveau,InterventieType : Integer) : Boolean", "Qum@d",
         "Interventie record met gegeven niveau,type mag getoond worden voor huidige gebruiker."},
        {"Function Leeftijd(GeboorteDatum,Datum : TDateTime) : Integer", "Qum@d",
         "Leeftijd (in volledige jaren) tussen op datum, gegeven geboortedatum."},
        {"Function IncMonth(ADate : TDateTime; AMonths : Integer) : TDateTime", "QUMO",
         "Telt AMonhts maanden op bij de opgegeven datum."},
        {"Function DiscimusJobName(JobType : integer) : String", "Qum@d",
         "Beschrijving van een numeriek Discimus job type"},
        {"Function DiscimusStatus(StatusCode : String) : String", "Qum@d",
         "Omschrijving van een discimus aanroep status code"},
        {"Function DiscimusFoutcode(FoutCode : String) : String", "Qum@d",
         "Omschrijving van een discimus aanroep foutstatus code"},
        {"Function IncYear(ADate : TDateTime; AYears : Integer) : TDateTime", "QUMO",
         "Telt AYears jaren op bij de opgegeven datum."},
        {"Function VWOParameterCode(ID : Integer) : String", "Qum@d",
         "Haalt de parameter code op vertrekkend van de ID."},
        {"Function VWOParameterOmschrijving(ID : Integer) : String", "Qum@d",
         "Haalt de parameter omschrijving op vertrekkend van de ID."},
        {"Function CheckMail(Email : String) : String", "Qum@d",
         "Kijkt na of een mailadres geldig is. Het adres is geldig indien het resultaat een lege string is, anders "
         "wordt de reden gegeven."},
        {"Function Is1AB(AGCode : String) : Boolean", "Qum@d",
         "Kijkt na of de  opgegeven administratieve groep 1A of 1B is."},
    };
    TScriptFunctionTable table;
    // Constructing the functions object is what fills the table; no further call is needed.
    TBareAdminFunctions functions(table);
    // Must be an ASSERT: with more functions than entries the loop would read past the end of
    // expected.
    ASSERT_EQ(table.Count(), int(std::size(expected)));
    for (int i = 0; i < table.Count(); ++i) {
        const THostFunction& f = table.Function(i);
        EXPECT_EQ(f.Declaration, QString::fromUtf8(expected[i].declaration)) << i;
        EXPECT_EQ(f.Category, QString::fromUtf8(expected[i].category)) << i;
        EXPECT_EQ(f.Help, QString::fromUtf8(expected[i].help)) << i;
    }
}

TEST(AdminFunctions, ARegisteredModuleGivesEveryNewScriptItsFunctions)
{
    // The registration lives outside this test, in a list that fills the function table of new
    // scripts. It is therefore removed again at the end, where the result also confirms that it
    // was there.
    TBaseAdminFunctions::AddModule<TBareAdminFunctions>(QStringLiteral("TBareAdminFunctions"));
    TScriptFunctionTable table;
    Scriptlibs::FillFunctionTable(table);
    // Searched in small letters while the declaration says Is1AB, so a lookup must ignore case, as
    // the script language does.
    EXPECT_NE(table.Find(QStringLiteral("is1ab")), nullptr);
    EXPECT_NE(table.Find(QStringLiteral("OSPAfwezighedenCurriculumPeriode")), nullptr);
    EXPECT_TRUE(Scriptlibs::RemoveModule(QStringLiteral("TBareAdminFunctions")));
}

// ---------------------------------------------------------------- plain functions

TEST(AdminFunctions, FunctionsWithoutDataGiveTheirResults)
{
    // Results are compared as text, so numbers and Booleans are written as the script prints them.
    // The school year turns on 1 September: 1 March 2025 still belongs to 2024. A style index
    // outside 0 to 7 gives "Punt", the same as index 3. The course codes are hexadecimal with a
    // fixed width: 255 becomes 0000FF in six digits and 00000000FF in ten. Born on 1 March 2010, a
    // pupil is 13 on 29 February 2024 and 14 a day later.
    const struct
    {
        const char* expression;
        const char* expected;
    } cases[] = {
        {"SchoolJaar(EncodeDate(2024, 10, 15))", "2024"},
        {"SchoolJaar(EncodeDate(2025, 3, 1))", "2024"},
        {"SchoolJaar(EncodeDate(2024, 9, 1))", "2024"},
        {"RapportStijlNaam(-1)", "Punt"},
        {"RapportStijlNaam(0)", "Bloktotaal"},
        {"RapportStijlNaam(1)", "Vaktotaal"},
        {"RapportStijlNaam(2)", "Vakonderdeel"},
        {"RapportStijlNaam(3)", "Punt"},
        {"RapportStijlNaam(4)", "Periode"},
        {"RapportStijlNaam(5)", "Totaal"},
        {"RapportStijlNaam(6)", "Tekort"},
        {"RapportStijlNaam(7)", "Opmerking"},
        {"RapportStijlNaam(8)", "Punt"},
        {"LeerlingVoornaam('Onbekend')", ""},
        {"LeerlingVoornaam('GEEN')", ""},
        {"LeerlingVoornaam('ongekend')", ""},
        {"LeerlingVoornaam('Jan')", "Jan"},
        {"LeerlingVoornaam('Geena')", "Geena"},
        {"LeerlingVoornaam('')", ""},
        {"Is1AB('6246')", "False"},
        {"Is1AB('006246')", "True"},
        {"Is1AB('006247')", "True"},
        {"Is1AB('016500')", "True"},
        {"Is1AB('016501')", "True"},
        {"Is1AB(' 006246')", "False"},
        {"Is1AB('016502')", "False"},
        {"DiscimusJobName(1)", "Dubbele inschrijvingen"},
        {"DiscimusJobName(11)", "Raadpleeg schoolloopbanen"},
        {"AttitudeQuotering(40)", "Zeer goed"},
        {"AttitudeQuotering(25)", ""},
        {"AttitudeQuotering(0)", ""},
        {"MaakMatrixCursusCode(255)", "0000FF"},
        {"MaakZerozuCursusCode(255)", "00000000FF"},
        {"MaakMatrixCursusCode(0)", "000000"},
        {"Leeftijd(EncodeDate(2010, 3, 1), EncodeDate(2024, 2, 29))", "13"},
        {"Leeftijd(EncodeDate(2010, 3, 1), EncodeDate(2024, 3, 1))", "14"},
        {"CheckMail('jan.peeters@school.be')", ""},
        // The department's status and error letters, any case.
        {"DiscimusStatus('B')", "In behandeling"},
        {"DiscimusStatus('c')", "Geannuleerd"},
        {"DiscimusStatus('R')", "Opnieuw proberen"},
        {"DiscimusStatus('v')", "Verwerkt"},
        {"DiscimusStatus('Xyz')", "Te verzenden"},
        {"DiscimusStatus('')", "Onbekend : \"\""},
        {"DiscimusStatus('Q')", "Onbekend : \"Q\""},
        {"DiscimusFoutcode('C')", "Communicatiefout"},
        {"DiscimusFoutcode('d')", "Gegevens ontbreken"},
        {"DiscimusFoutcode('F')", "Fout opgetreden"},
        {"DiscimusFoutcode('I')", "Onvolledige gegevens"},
        {"DiscimusFoutcode('o')", "OK"},
        {"DiscimusFoutcode('X')", "Nog niet verzonden"},
        {"DiscimusFoutcode('V')", "Onbekend : \"V\""},
    };
    // The bare descendant is enough, since none of these functions needs a database. One run
    // serves all cases.
    TScriptRun<TBareAdminFunctions> run;
    for (const auto& c : cases)
        EXPECT_EQ(run.Eval(QString::fromUtf8(c.expression)), QString::fromUtf8(c.expected)) << c.expression;
    // An address that is not valid gives the framework's reason.
    EXPECT_EQ(run.Eval(QStringLiteral("CheckMail('jan@')")), TQumoEmail::CheckEmail(QStringLiteral("jan@")));
    // Gives the comparison above its meaning: two empty reasons would be equal as well, and the
    // address would then count as valid.
    EXPECT_FALSE(TQumoEmail::CheckEmail(QStringLiteral("jan@")).isEmpty());
}

TEST(AdminFunctions, DatesOfTheSchoolYearAndOfAPupilsStay)
{
    // For a pupil, D2 is compared with D1 and not with the start or end of the year. With D1 on 15
    // October 2024, a D2 of 10 September gives 1 September although it is later than that day,
    // while 20 October is returned itself. At the end of the year, 1 March 2025 gives 30 June
    // 2025, but 1 October 2024, which lies before D1, is returned itself.
    const struct
    {
        const char* expression;
        const char* expected;
    } cases[] = {
        {"StartSchoolJaar(EncodeDate(2024, 10, 15))", "01/09/2024"},
        {"EindSchoolJaar(EncodeDate(2024, 10, 15))", "30/06/2025"},
        {"ExtraSchoolJaar(EncodeDate(2024, 10, 15))", "31/08/2025"},
        {"StartSchoolJaar(EncodeDate(2025, 3, 1))", "01/09/2024"},
        {"EindSchoolJaar(EncodeDate(2025, 3, 1))", "30/06/2025"},
        {"ExtraSchoolJaar(EncodeDate(2025, 3, 1))", "31/08/2025"},
        {"LeerlingStartSchoolJaar(EncodeDate(2024, 10, 15), EncodeDate(2024, 9, 10))", "01/09/2024"},
        {"LeerlingStartSchoolJaar(EncodeDate(2024, 10, 15), EncodeDate(2024, 10, 20))", "20/10/2024"},
        {"LeerlingEindSchoolJaar(EncodeDate(2024, 10, 15), EncodeDate(2025, 3, 1))", "30/06/2025"},
        {"LeerlingEindSchoolJaar(EncodeDate(2024, 10, 15), EncodeDate(2024, 10, 1))", "01/10/2024"},
        // The platform's month addition clips the day to the month's length.
        {"IncMonth(EncodeDate(2025, 1, 31), 1)", "28/02/2025"},
        {"IncMonth(EncodeDate(2024, 1, 31), 1)", "29/02/2024"},
        {"IncMonth(EncodeDate(2025, 3, 31), -1)", "28/02/2025"},
        {"IncMonth(EncodeDate(2024, 11, 15), 3)", "15/02/2025"},
        {"IncYear(EncodeDate(2024, 2, 29), 1)", "28/02/2025"},
        {"IncYear(EncodeDate(2024, 10, 15), -2)", "15/10/2022"},
    };
    // EvalDate gives the date as day, month and year in text, so the expected values are written
    // that way.
    TScriptRun<TBareAdminFunctions> run;
    for (const auto& c : cases)
        EXPECT_EQ(run.EvalDate(QString::fromUtf8(c.expression)), QString::fromUtf8(c.expected)) << c.expression;

    // D2 comes back as passed, time and all.
    EXPECT_EQ(run.Eval(QStringLiteral("FormatDateTime('dd/mm/yyyy hh:nn', LeerlingStartSchoolJaar("
                                      "EncodeDate(2024, 10, 15), EncodeDate(2024, 10, 20) + 0.5))")),
              QStringLiteral("20/10/2024 12:00"));
}

// Unlike the style names, which fall back on a default, a job type outside the range stops the
// script. Both edges are tried, 0 and 12, and a negative number.
TEST(AdminFunctions, AJobTypeOutsideOneToElevenIsAScriptError)
{
    for (const char* expression : {"DiscimusJobName(0)", "DiscimusJobName(12)", "DiscimusJobName(-1)"}) {
        // Each expression gets its own run, so the state left by a failed evaluation cannot
        // influence the next one.
        TScriptRun<TBareAdminFunctions> run;
        try {
            run.Eval(QString::fromUtf8(expression));
            ADD_FAILURE() << expression << " did not fail";
        } catch (const EScriptRuntimeError& e) {
            EXPECT_EQ(e.ErrorText(), QStringLiteral("CallDiscimusJobtext: ongeldige index")) << expression;
        }
    }
}

TEST(AdminFunctions, AttitudeTextsFollowTheSchoolsWording)
{
    TScriptRun<TBareAdminFunctions> run;
    // The table of texts is shared by the process and this test has no fixture that restores it.
    // The old text is therefore kept and written back by hand; otherwise later tests would find
    // "Goed gedaan" at value 30.
    const QString old = TRapportUtils::SetAttitudeQuotering(2, QStringLiteral("Goed gedaan"));
    EXPECT_EQ(run.Eval(QStringLiteral("AttitudeQuotering(30)")), QStringLiteral("Goed gedaan"));
    TRapportUtils::SetAttitudeQuotering(2, old);
    EXPECT_EQ(run.Eval(QStringLiteral("AttitudeQuotering(30)")), QStringLiteral("Goed"));
}

// Without overrides for the look-ups the functions answer with an empty text and no error, so a
// report still runs where the data is not available.
TEST(AdminFunctions, TheBaseKnowsNoParameters)
{
    TScriptRun<TBareAdminFunctions> run;
    for (const char* expression : {"InstellingParameterCode(9201)", "InstellingParameterOmschrijving(9201)",
                                   "InstellingParameterExtra(9201)", "VWOParameterCode(9101)",
                                   "VWOParameterOmschrijving(9101)", "GemeentePostCode(9001)"})
        EXPECT_EQ(run.Eval(QString::fromUtf8(expression)), QString()) << expression;
}

// ---------------------------------------------------------------- look-ups

TEST_F(AdminFunctionsTest, LookUpFunctionsGiveTheRowsOfTheirIds)
{
    // An id without a row gives the same empty text as a row whose field is empty: compare 12345
    // with the extra value of 9202. A script cannot tell the two apart.
    const struct
    {
        const char* expression;
        const char* expected;
    } cases[] = {
        {"GemeentePostCode(9001)", "9031"},
        {"GemeenteDeelgemeente(9001)", "Drongen"},
        {"GemeenteFusieGemeente(9001)", "Gent"},
        {"GemeentePostCode(9002)", "2000"},
        {"GemeentePostCode(1)", ""},
        {"GemeenteFusieGemeente(-1)", ""},
        {"InstellingParameterCode(9201)", "L1"},
        {"InstellingParameterOmschrijving(9201)", "Lokaal een"},
        {"InstellingParameterExtra(9201)", "gelijkvloers"},
        {"InstellingParameterExtra(9202)", ""},
        {"InstellingParameterCode(12345)", ""},
        {"VWOParameterCode(9101)", "TAL"},
        {"VWOParameterOmschrijving(9102)", "Informatica"},
        {"VWOParameterOmschrijving(12345)", ""},
    };
    TAdminRun run;
    for (const auto& c : cases)
        EXPECT_EQ(run.Eval(QString::fromUtf8(c.expression)), QString::fromUtf8(c.expected)) << c.expression;
}

TEST_F(AdminFunctionsTest, AnIdIsQueriedOnceAndAMissingOneEachTime)
{
    TAdminRun run;
    // Three functions ask for the same id within one expression; the first one reads the row and
    // the others find it in the table, hence one query below.
    run.Eval(QStringLiteral("GemeentePostCode(9001) + GemeenteDeelgemeente(9001) + GemeenteFusieGemeente(9001)"));
    run.Eval(QStringLiteral("VWOParameterCode(9101) + VWOParameterOmschrijving(9101)"));
    run.Eval(QStringLiteral("InstellingParameterCode(9201) + InstellingParameterExtra(9201)"));
    EXPECT_EQ(run.Functions->Gemeenten().Queries.size(), 1);
    EXPECT_EQ(run.Functions->VWOParams().Queries.size(), 1);
    EXPECT_EQ(run.Functions->ISParams().Queries.size(), 1);
    EXPECT_EQ(run.Functions->Gemeenten().Queries.first(),
              (TLookupQuery{QStringLiteral("DSPReportGemeente"), {{QStringLiteral("GM_ID"), 9001}}}));

    // A missing id leaves nothing in the cache, so both calls go to the database: one query from
    // before plus two makes three, while the list still holds only 9001.
    run.Eval(QStringLiteral("GemeentePostCode(77) + GemeentePostCode(77)"));
    EXPECT_EQ(run.Functions->Gemeenten().Queries.size(), 3);
    EXPECT_EQ(run.Functions->Gemeenten().List().Count(), 1);
    // The table closes its dataset after a look-up, also when no row was found; the values live on
    // in the list.
    EXPECT_FALSE(run.Functions->Gemeenten().Dataset()->Active());
}

TEST_F(AdminFunctionsTest, CachingATypeFillsTheInstitutionParametersAtOnce)
{
    TAdminRun run;
    // The result is the number of rows loaded, here both rooms of institution 1.
    EXPECT_EQ(run.Eval(QStringLiteral("CacheInstellingParameterType(1, 'LOKAAL')")), QStringLiteral("2"));
    EXPECT_EQ(run.Functions->ISParams().Queries.last(),
              (TLookupQuery{QStringLiteral("DSPReportInstellingParamTypeIS"),
                            {{QStringLiteral("IS_ID"), 1}, {QStringLiteral("IP_TYPE"), QStringLiteral("LOKAAL")}}}));
    // 9202 came in with its type, so reading it by id adds no query.
    EXPECT_EQ(run.Eval(QStringLiteral("InstellingParameterOmschrijving(9202)")), QStringLiteral("Lokaal twee"));
    EXPECT_EQ(run.Functions->ISParams().Queries.size(), 1);
    // The sports hall belongs to institution 2: not cached yet.
    EXPECT_EQ(run.Eval(QStringLiteral("InstellingParameterCode(9203)")), QStringLiteral("S1"));
    EXPECT_EQ(run.Functions->ISParams().Queries.size(), 2);

    // Counts the rows read and not the new entries: the two of institution 1 were cached already
    // and are still part of the 3.
    EXPECT_EQ(run.Eval(QStringLiteral("CacheInstellingParameterTypeAll('LOKAAL')")), QStringLiteral("3"));
    EXPECT_EQ(run.Functions->ISParams().Queries.last(),
              (TLookupQuery{QStringLiteral("DSPReportInstellingParamType"),
                            {{QStringLiteral("IP_TYPE"), QStringLiteral("LOKAAL")}}}));
    // A type without rows gives 0 and no error.
    EXPECT_EQ(run.Eval(QStringLiteral("CacheInstellingParameterType(2, 'ONBEKEND')")), QStringLiteral("0"));
}

TEST_F(AdminFunctionsTest, AdultEducationParametersCacheByTypeWithAQuoteInIt)
{
    TAdminRun run;
    TVWOTable& table = run.Functions->VWOParams();
    // Pasted into the SQL text, the apostrophe would end the literal too early. Finding one row
    // shows that the type arrives whole.
    EXPECT_EQ(table.CacheParamType(QStringLiteral("O'TYPE")), 1);
    EXPECT_EQ(table.CacheParamType(QStringLiteral("STUDIEGEBIED")), 2);
    EXPECT_EQ(table.CacheParamType(QStringLiteral("GEEN")), 0);
    // The type without rows is a query too, so three calls make three queries.
    EXPECT_EQ(table.Queries.size(), 3);
    EXPECT_EQ(run.Eval(QStringLiteral("VWOParameterOmschrijving(9103) + '/' + VWOParameterCode(9102)")),
              QStringLiteral("Met aanhalingsteken/INF"));
    // Both ids were loaded with their types, so the expression above needed no further query.
    EXPECT_EQ(table.Queries.size(), 3);
}

TEST_F(AdminFunctionsTest, AMunicipalityAlreadyCachedIsNotReadAgain)
{
    TAdminRun run;
    TGemeenteTable& table = run.Functions->Gemeenten();
    TGemeenteValue* drongen = table.LookupGemeenteID(9001);
    ASSERT_NE(drongen, nullptr);
    // A dataset on another municipality's row does not replace the cached id.
    TQumoClientDataSet other(QStringLiteral("DSPReportGemeente"));
    // Places this separate dataset on the row of 9002, outside the table's own dataset, so the
    // table does not count it as a query.
    other.RefreshParam(QStringLiteral("GM_ID"), 9002);
    // The id decides and not the row: 9001 is known, so its existing entry comes back without the
    // record being read. The postcode below is still 9031, where reading the row would have made
    // it 2000.
    EXPECT_EQ(table.RecordToData(&other, 9001), drongen);
    EXPECT_EQ(drongen->PostNummer(), QStringLiteral("9031"));
    // 9002 is not known yet, so now the row is read and a new entry is added; the look-up after it
    // returns that same pointer.
    TGemeenteValue* antwerpen = table.RecordToData(&other, 9002);
    EXPECT_EQ(antwerpen->FusieGemeente(), QStringLiteral("Antwerpen"));
    EXPECT_EQ(table.LookupGemeenteID(9002), antwerpen);
    // Only the first look-up of 9001 queried the database; 9002 came in through the other dataset.
    EXPECT_EQ(table.Queries.size(), 1);
}

// ---------------------------------------------------------------- roles

TEST(AdminFunctions, RoleChecksGoToTheDescendantWithTheirArguments)
{
    // No server is needed: the role checks use no data, and the look-up tables are not created
    // until they are asked for.
    TAdminRun run;
    EXPECT_EQ(run.Eval(QStringLiteral("BegeleidingRolISOK(15, 2, 4, 5)")), QStringLiteral("True"));
    EXPECT_EQ(run.Eval(QStringLiteral("BegeleidingRolISOK(15, 3, 4, 5)")), QStringLiteral("False"));
    EXPECT_EQ(run.Eval(QStringLiteral("InterventieRolISOK(15, 1, 7)")), QStringLiteral("True"));
    // Checks the order and the number of arguments as well as the calls themselves, each with an
    // empty class name.
    EXPECT_EQ(run.Functions->RoleCalls,
              (QStringList{QStringLiteral("|BegeleidingRolISOK(15,2,4,5)"), QStringLiteral("|BegeleidingRolISOK(15,3,4,5)"),
                           QStringLiteral("|InterventieRolISOK(15,1,7)")}));
}

// ---------------------------------------------------------------- absences

TEST_F(AdminFunctionsTest, AbsencesOfACurriculumAreTheDatesOfTheirLessonMoments)
{
    // The result lists dates as text, separated by a comma and a blank, per curriculum and then by
    // date. A period with day 0 on either side is dropped as a whole, not just at that end: from 0
    // to 5 October 2024 still gives 15 October. A bound of 0.4 counts as day 0 too, because only
    // its whole part is looked at.
    const struct
    {
        const char* expression;
        const char* expected;
    } cases[] = {
        // Three slots in use; Z is ignored. The old code in slot 4 is beyond
        // CF_AANTAL and the second row has no slot in use.
        {"OSPAfwezighedenCurriculum(601, 0, 'Z')", "01/10/2024, 15/10/2024"},
        {"OSPAfwezighedenCurriculum(601, 0, '')", "01/10/2024, 08/10/2024, 15/10/2024"},
        // Formaat changes nothing.
        {"OSPAfwezighedenCurriculum(601, 3, 'Z')", "01/10/2024, 15/10/2024"},
        // Only moments the class unit has count; a freed slot (a blank on -1)
        // is no absence. The same numbers in another unit are other dates.
        {"OSPAfwezighedenCurriculum(602, 0, '')", "05/11/2024"},
        // A class unit without lesson moments.
        {"OSPAfwezighedenCurriculum(603, 0, '')", ""},
        {"OSPAfwezighedenCurriculum(999, 0, '')", ""},
        // Every curriculum of the enrolment, each on its own lesson moments.
        {"OSPAfwezighedenOSPInschrijving(700, 0, 'Z')", "01/10/2024, 15/10/2024, 05/11/2024"},
        {"OSPAfwezighedenOSPInschrijving(701, 0, '')", ""},
        // Periods include both ends.
        {"OSPAfwezighedenCurriculumPeriode(601, EncodeDate(2024, 10, 5), EncodeDate(2024, 10, 31), 0, '')",
         "08/10/2024, 15/10/2024"},
        {"OSPAfwezighedenCurriculumPeriode(601, EncodeDate(2024, 10, 8), EncodeDate(2024, 10, 15), 0, '')",
         "08/10/2024, 15/10/2024"},
        {"OSPAfwezighedenCurriculumPeriode(601, EncodeDate(2024, 10, 9), EncodeDate(2024, 10, 14), 0, '')", ""},
        // A bound of day 0 leaves the period open.
        {"OSPAfwezighedenCurriculumPeriode(601, 0, EncodeDate(2024, 10, 5), 0, 'Z')", "01/10/2024, 15/10/2024"},
        {"OSPAfwezighedenCurriculumPeriode(601, EncodeDate(2024, 10, 5), 0.4, 0, 'Z')", "01/10/2024, 15/10/2024"},
        {"OSPAfwezighedenOSPInschrijvingPeriode(700, EncodeDate(2024, 11, 1), EncodeDate(2024, 11, 30), 0, '')",
         "05/11/2024"},
        {"OSPAfwezighedenOSPInschrijvingPeriode(700, EncodeDate(2024, 10, 10), EncodeDate(2024, 11, 30), 0, 'A')",
         "15/10/2024"},
    };
    TAdminRun run;
    for (const auto& c : cases)
        EXPECT_EQ(run.Eval(QString::fromUtf8(c.expression)), QString::fromUtf8(c.expected)) << c.expression;
    // Checked while the run still exists, so the datasets were released by the functions
    // themselves and not by the clean-up of the run.
    EXPECT_EQ(run.Functions->LiveDatasets, 0);
}

TEST_F(AdminFunctionsTest, IgnoredCodesAreComparedAsWholeCodes)
{
    // Curriculum 601 has A on 01/10, Z on 08/10 and B on 15/10.
    const struct
    {
        // A comma, a semicolon and a blank each separate codes. As soon as one occurs, the parts
        // are whole codes: "AZ,X" ignores neither A nor Z. Without a separator each character is a
        // code: "AB" removes 1 and 15 October and leaves the Z of 8 October.
        const char* negeercodes;
        const char* expected;
    } cases[] = {
        // A and Z are part of the ignored code AZ but are other codes.
        {"AZ,X", "01/10/2024, 08/10/2024, 15/10/2024"},
        {"BA; Q", "01/10/2024, 08/10/2024, 15/10/2024"},
        {"A;Z", "15/10/2024"},
        {"A Z", "15/10/2024"},
        {" A , Z ", "15/10/2024"},
        // Without separators: one-character codes, as callers write them.
        {"ZB", "01/10/2024"},
        {"AB", "08/10/2024"},
        {"ABZ", ""},
        // Codes are compared as written.
        {"a", "01/10/2024, 08/10/2024, 15/10/2024"},
    };
    TAdminRun run;
    for (const auto& c : cases)
        EXPECT_EQ(run.Eval(QStringLiteral("OSPAfwezighedenCurriculum(601, 0, %1)").arg(Quoted(c.negeercodes))),
                  QString::fromUtf8(c.expected))
            << c.negeercodes;
}

TEST_F(AdminFunctionsTest, LessonMomentsAreLoadedOncePerCurriculum)
{
    TAdminRun run;
    // Enrolment 700 covers two curricula, 601 and 602. The absences of both come from one query,
    // followed by one query for the lesson moments of each curriculum. 601 has more than one
    // absence row, so loading per row would make the list longer.
    run.Eval(QStringLiteral("OSPAfwezighedenOSPInschrijving(700, 0, '')"));
    EXPECT_EQ(run.Functions->QueriesRun,
              (QStringList{QStringLiteral("DSPReportOSPInschrijvingAfwezig"),
                           QStringLiteral("DSPReportCurriculumLesmomenten"),
                           QStringLiteral("DSPReportCurriculumLesmomenten")}));
}

TEST_F(AdminFunctionsTest, AFailingQueryReachesTheScriptAndReleasesTheDatasets)
{
    // The first name fails on the absences themselves. The second fails when the lesson moments
    // are read, with the absence dataset already created, so the exception has to release a
    // dataset that is in use.
    for (const QString& broken : {TBaseAdminFunctions::AfwezigCurriculumQueryName(),
                                  TBaseAdminFunctions::LesmomentenQueryName()}) {
        TAdminRun run;
        // Set before the evaluation, since SetSQL compares each query name with it.
        run.Functions->BrokenQuery = broken;
        EXPECT_THROW(run.Eval(QStringLiteral("OSPAfwezighedenCurriculum(601, 0, '')")), EScriptRuntimeError)
            << broken.toStdString();
        // The run is still alive here, so a count of 0 proves that the datasets went while the
        // exception passed through the function.
        EXPECT_EQ(run.Functions->LiveDatasets, 0) << broken.toStdString();
    }
}

// Tests the splitting on its own. Without separators "AZ" falls apart into A and Z, but one comma
// anywhere keeps it whole. Leading, doubled and trailing separators leave no empty codes behind,
// and an empty text gives an empty list, so nothing is ignored.
TEST(AdminFunctionsNegeercodes, SplitAtSeparatorsOrIntoCharacters)
{
    using Schoolcore::Reportfunctions::SplitNegeercodes;
    EXPECT_EQ(SplitNegeercodes(QString()), QStringList());
    EXPECT_EQ(SplitNegeercodes(QStringLiteral("AZ")), (QStringList{QStringLiteral("A"), QStringLiteral("Z")}));
    EXPECT_EQ(SplitNegeercodes(QStringLiteral("AZ,X")), (QStringList{QStringLiteral("AZ"), QStringLiteral("X")}));
    EXPECT_EQ(SplitNegeercodes(QStringLiteral(",;A  B;;")), (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
}
