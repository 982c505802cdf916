/*
 * Runs the report data module from definition to printed page: definitions are filled in code,
 * their data sources get client datasets, parameters and macros go into layout and SQL, and the
 * result is read back as page texts or as a PDF. TTestReportModule supplies the overrides and logs
 * the calls it receives. A full run sets the report file, loads and initialises it, opens the
 * datasets with masters first, and then prepares or exports. Tests that need rows start a
 * TTestServer; the others work without a connection. Parameter hooks and script modules are
 * registered for the whole process, so a test that adds one removes it again.
 */
#include "Reportengine.Appreport.h"
#include "Reportengine.Dmcorereport.h"
#include "Reportengine.Paramlookup.h"
#include "Reportengine.Reportfunctions.h"

#include "Reporttesthelpers.h"

#include "Pdftext.h"
#include "Testserver.h"
#include "comn/Parameterhooks.h"
#include "db/Qumoclientdataset.h"
#include "report/Reportlayout.h"
#include "rtl/Rtlerrors.h"
#include "rtl/Textutils.h"
#include "script/Scriptlibs.h"

#include <QBuffer>
#include <QDateTime>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The data module as the report package would derive it: client datasets on
// the server's free selects, parameters from the report's.
class TTestReportModule : public TCoreReportDatamodule
{
public:
    explicit TTestReportModule(std::shared_ptr<TCustomQumoConnection> connection = nullptr)
        : FConnection(std::move(connection))
    {
        // Called from this constructor and not from a base one, because virtual calls made during
        // base construction would not reach the overrides below. By now SetupCalls and Calls are
        // initialised too, so the first SetupReport() is counted.
        DataModuleCreate(this);
    }

    // Stands at 1 after creation and at 2 once a layout has been loaded; a load without a layout
    // leaves it at 1.
    int SetupCalls = 0;
    QStringList Calls;

    // Returns the client dataset behind a data source, or null as long as no trio was made for it.
    // The casts check nothing: they hold because NewDataTrio() and CreateReportDataset() below
    // create exactly these types.
    static TQumoClientDataSet* Query(TReportData& data)
    {
        auto* trio = static_cast<TDataTrio*>(data.Data());
        return trio ? static_cast<TQumoClientDataSet*>(trio->DataSet()) : nullptr;
    }

    // Opens the datasets, masters first (a detail follows its master).
    void OpenAll()
    {
        // Pass 0 opens the data sources without a master, pass 1 those that have one. Within a
        // pass the order is that of the report file, so a detail of a detail must be listed after
        // its own master. Trios must exist, as the result of Query() is used unchecked.
        for (int pass = 0; pass < 2; ++pass)
            for (int i = 0; i < FReportFile->ReportData().Count(); ++i) {
                TReportData* data = FReportFile->ReportData().Data(i);
                if (data->Master().isEmpty() == (pass == 0))
                    Query(*data)->Open();
            }
    }

protected:
    TDataTrio* NewDataTrio() override { return new TDataTrio(this); }

    TDataSet* CreateReportDataset(TDataTrio&, TReportData& data) override
    {
        auto* query = new TQumoClientDataSet();
        query->SetName(data.Name());
        // Only SQL sources get a provider and, if one was passed, the connection. Other types stay
        // bare datasets, which is how ReportQuery() comes to refuse "Lokaal" further down.
        if (data.DataType() == rdtSQL) {
            query->SetProvName(QStringLiteral("DSPReports"));
            if (FConnection)
                query->SetConnection(FConnection);
        }
        return query;
    }

    void SetupReport() override { ++SetupCalls; }

    void ConfigureDataset(TReportData& data) override
    {
        // Logged before the type is looked at, so sources that need no configuring show up in
        // Calls as well.
        Calls << QStringLiteral("configure ") + data.Name();
        TQumoClientDataSet* query = Query(data);
        if (data.DataType() != rdtSQL)
            return;
        // Macros have to go first. A macro such as [:Instelling:] contains a colon followed by a
        // name, which the pattern below would take for a placeholder. This call also adds the
        // MACRO_ parameters that its result refers to.
        const QString sql = ReplaceSQLMacros(data.Source(), query->Params());
        static const QRegularExpression placeholder(QStringLiteral(":([A-Za-z_][A-Za-z0-9_]*)"));
        for (auto it = placeholder.globalMatch(sql); it.hasNext();) {
            const QString name = it.next().captured(1);
            // Skips names that already have a parameter: the MACRO_ ones just added, and
            // placeholders that occur more than once.
            if (!query->Params().FindParam(name))
                query->Params().CreateParam(TFieldType::ftUnknown, name);
        }
        query->SetCommandText(sql);
        // Comes last because it fills parameters that exist already and creates none.
        ApplyReportParams(query->Params());
    }

    void LinkMasterDetail(TReportData& detail, TReportData* master, TDataSet* dataSet) override
    {
        // The log writes "nil" for a master name that matches no data source, so a test can tell
        // that case from a source that was never linked.
        Calls << QStringLiteral("link %1 to %2").arg(detail.Name(), master ? master->Name() : QStringLiteral("nil"));
        if (!master)
            return;
        // The parameters no report parameter feeds follow the master's fields.
        auto* query = static_cast<TQumoClientDataSet*>(dataSet);
        // Collects the parameters that neither a report parameter nor a macro supplies; what is
        // left must be a field of the master. For "Leerlingen" that is KL_ID alone. A report
        // parameter with the name of a master field would take its place, and the link on that
        // field would be lost.
        QStringList fields;
        for (int i = 0; i < query->Params().Count(); ++i) {
            const QString name = query->Params().Items(i)->Name();
            if (!FReportFile->Params().FindParam(name) && !name.startsWith(QLatin1String("MACRO_")))
                fields << name;
        }
        query->SetMasterdataSource(static_cast<TDataTrio*>(master->Data())->DataSource(), fields.join(u';'));
    }

private:
    std::shared_ptr<TCustomQumoConnection> FConnection;
};

// Assigned is on unless stated otherwise, because outside design mode an unassigned parameter is
// not passed on to the datasets.
TReportParam* AddParam(TReportFile& file, const QString& name, TParamType type, const QString& value,
                       bool assigned = true)
{
    TReportParam* p = file.Params().AddParam();
    p->SetName(name);
    p->SetParamType(type);
    p->SetValue(value);
    p->SetAssigned(assigned);
    return p;
}

// Adds an SQL data source. An empty master makes it a top-level one, which OpenAll() opens in its
// first pass.
TReportData* AddData(TReportFile& file, const QString& name, const QString& sql, const QString& master = QString())
{
    TReportData* d = file.ReportData().AddData();
    d->SetName(name);
    d->SetDataType(rdtSQL);
    d->SetSource(sql);
    d->SetMaster(master);
    return d;
}

// The buffer gets its data before it is opened, since QBuffer refuses new data while open, and is
// handed over ready for reading from the start. The report file owns it from then on.
void SetLayout(TReportFile& file, const QByteArray& layout)
{
    auto stream = std::make_unique<QBuffer>();
    stream->setData(layout);
    stream->open(QIODevice::ReadOnly);
    file.SetReportStream(std::move(stream));
}

// The class list definition: classes of an institution, their pupils.
void FillClassList(TReportFile& file)
{
    AddParam(file, QStringLiteral("Titel"), ptString, QStringLiteral("Klassen van juf O'Brien"));
    AddParam(file, QStringLiteral("Instelling"), ptInteger, QStringLiteral("1"));
    // The quotes in this value are intended. Taken as one text it equals no class code, so both
    // classes of the institution stay in the list; read as SQL it would change the condition.
    AddParam(file, QStringLiteral("Uitsluiten"), ptString, QStringLiteral("6A' OR '1'='1"));
    AddData(file, QStringLiteral("Klassen"),
            QStringLiteral("SELECT KL_ID, KL_CODE FROM KLAS WHERE KL_SCHOOLJAAR_FK = 1 AND KL_INSTELLING_FK = [:Instelling:] "
                           "AND KL_CODE <> '[:Uitsluiten:]' ORDER BY KL_CODE"));
    // :KL_ID is no parameter of the report, so LinkMasterDetail() ties it to the field of that
    // name in "Klassen", and each class gets its own pupils.
    AddData(file, QStringLiteral("Leerlingen"),
            QStringLiteral("SELECT LL_NAAM, LL_VOORNAAM FROM LOOPBAAN JOIN KLASGROEP ON KG_ID = LB_KLASGROEP_FK "
                           "JOIN INUIT ON IU_ID = LB_INUIT_FK JOIN LEERLING ON LL_ID = IU_LEERLING_FK "
                           "WHERE KG_KLAS_FK = :KL_ID ORDER BY LL_NAAMSORT"),
            QStringLiteral("Klassen"));
    SetLayout(file, Reporttest::ReadData("klaslijst.xml"));
}

// Returns what the tool prints, or a text in angle brackets with its error output when it does not
// start, takes longer than 30 seconds or ends with a code other than 0. The caller's comparison
// then fails and shows the reason.
QString RunTool(const QString& program, const QStringList& args)
{
    QProcess tool;
    tool.start(program, args);
    if (!tool.waitForFinished(30000) || tool.exitCode() != 0)
        return QStringLiteral("<%1 failed: %2>").arg(program, QString::fromUtf8(tool.readAllStandardError()));
    return QString::fromUtf8(tool.readAllStandardOutput());
}

} // namespace

// ---------------------------------------------------------------- trios

TEST(CoreReportDatamodule, TriosGetUniqueNamesAndJoinTheReportOnce)
{
    TReportFile file;
    // Three sources with one name: the first trio keeps it and the next two get the number 2 and 3
    // behind it.
    for (int i = 0; i < 3; ++i)
        AddData(file, QStringLiteral("N"), QString());
    TTestReportModule dm;
    dm.SetReportFile(&file);
    dm.CreateDatatrios(file.ReportData());
    QStringList names;
    for (int i = 0; i < 3; ++i) {
        auto* trio = static_cast<TDataTrio*>(file.ReportData().Data(i)->Data());
        ASSERT_NE(trio, nullptr);
        names << trio->DBDataset()->Name();
        // The trio is a chain: the report's data set reads from the data source, and that one from
        // the dataset. A break in either link would leave the report without rows.
        EXPECT_EQ(trio->DBDataset()->DataSource(), trio->DataSource());
        EXPECT_EQ(trio->DataSource()->DataSet(), trio->DataSet());
    }
    EXPECT_EQ(names, (QStringList{"N", "N2", "N3"}));
    // A second call must neither add the data sets to the report again nor rename them: the first
    // would otherwise become another number, as its own name is already in use.
    dm.CreateDatatrios(file.ReportData());
    EXPECT_EQ(dm.Rpt()->DataSets().size(), 3);
    EXPECT_EQ(static_cast<TDataTrio*>(file.ReportData().Data(0)->Data())->DBDataset()->Name(), QStringLiteral("N"));

    // A component of the module takes a name too.
    TReportData extra;
    extra.SetName(QStringLiteral("frxPDF"));
    // With true the trio gets a unique name, with false it stays unnamed. "frxPDF" is taken by the
    // export component, so the first free name is "frxPDF2".
    EXPECT_EQ(dm.CreateDataTrio(extra, true)->DBDataset()->Name(), QStringLiteral("frxPDF2"));
    EXPECT_TRUE(dm.CreateDataTrio(extra, false)->DBDataset()->Name().isEmpty());
}

// Deletes the three parts of a trio one by one from outside. After each the trio must return null
// for that part, because deleting the trio at the end would otherwise free it a second time.
TEST(CoreReportDatamodule, ATrioForgetsWhatIsDestroyedElsewhere)
{
    TTestReportModule dm;
    TReportData data;
    data.SetName(QStringLiteral("D"));
    data.SetEnabled(false);
    TDataTrio* trio = dm.CreateDataTrio(data, true);
    EXPECT_FALSE(trio->DBDataset()->Enabled());
    dm.Rpt()->AddDataSet(trio->DBDataset());

    delete trio->DataSource();
    EXPECT_EQ(trio->DataSource(), nullptr);
    EXPECT_EQ(trio->DBDataset()->DataSource(), nullptr) << "the report data set is detached first";

    delete trio->DataSet();
    EXPECT_EQ(trio->DataSet(), nullptr);

    // The report listed this data set too, so its list has to be empty afterwards and not hold a
    // dangling pointer.
    delete trio->DBDataset();
    EXPECT_EQ(trio->DBDataset(), nullptr);
    EXPECT_TRUE(dm.Rpt()->DataSets().isEmpty());
    delete trio; // nothing left to free twice
}

// ---------------------------------------------------------------- variables and parameters

TEST(CoreReportDatamodule, ParametersBecomeVariablesByType)
{
    TReportFile file;
    SetLayout(file, Reporttest::ReadData("klaslijst.xml"));
    AddParam(file, QStringLiteral("Titel"), ptString, QStringLiteral("Klas van O'Brien"));
    AddParam(file, QStringLiteral("Instelling"), ptInteger, QString());
    AddParam(file, QStringLiteral("Vanaf"), ptDate, QStringLiteral("15/03/2025"));
    AddParam(file, QStringLiteral("Actief"), ptBoolean, QStringLiteral("ja"));
    // The layout has no variable of this name, so the value is never converted. If it were,
    // "onzin" would raise an error, as the next test shows for a boolean.
    AddParam(file, QStringLiteral("GeenVariabele"), ptBoolean, QStringLiteral("onzin"));
    TTestReportModule dm;
    dm.SetReportFile(&file);
    dm.LoadReport(true, false);
    TCoreReport& rpt = *dm.Rpt();
    // A text variable is stored as a script literal: enclosed in quotes, with the inner quote
    // doubled. The printed page further down shows it plain again.
    EXPECT_EQ(rpt.VariableValue(QStringLiteral("Titel")), QVariant(QStringLiteral("'Klas van O''Brien'")));
    EXPECT_EQ(rpt.VariableValue(QStringLiteral("Instelling")), QVariant(QStringLiteral("0"))) << "empty: left alone";
    EXPECT_EQ(rpt.VariableValue(QStringLiteral("Vanaf")).toDateTime(), QDateTime(QDate(2025, 3, 15), QTime(0, 0)));
    EXPECT_EQ(rpt.VariableValue(QStringLiteral("Actief")), QVariant(true));
    EXPECT_EQ(rpt.IndexOfVariable(QStringLiteral("GeenVariabele")), -1);
    EXPECT_EQ(dm.SetupCalls, 2) << "at creation and after the layout";

    // The report prints exactly the text.
    const QStringList texts = dm.PrepareReport().PageTexts(0);
    EXPECT_TRUE(texts.contains(QStringLiteral("Titel: Klas van O'Brien"))) << texts.join(u'|').toStdString();

    // Anything but a whole number gives -1 for the integer-like types, as "1,5" does. Booleans
    // accept the words registered by the library as well as numbers, where 2 counts as true. A
    // combo value is quoted like a text, and a ptsqlDate parameter leaves the variable as it was.
    const struct
    {
        TParamType type;
        const char* value;
        QVariant expected;
    } cases[] = {
        {ptInteger, "12", 12},    {ptSearch, "1,5", -1},          {ptLookup, "-4", -4},
        {ptBoolean, "Y", true},   {ptBoolean, "+", true},         {ptBoolean, "nein", false},
        {ptBoolean, "N", false},  {ptBoolean, "2", true},         {ptCombo, "a'b", QStringLiteral("'a''b'")},
        {ptsqlDate, "2025-01-01", QStringLiteral("0")},
    };
    for (const auto& c : cases) {
        TReportParams params;
        TReportParam* p = params.AddParam();
        p->SetName(QStringLiteral("Instelling"));
        p->SetParamType(c.type);
        p->SetValue(QString::fromLatin1(c.value));
        // Back to "0" before each case, so a value from the case before cannot pass for the
        // result. The ptsqlDate case depends on it, since there "0" means untouched.
        rpt.SetVariable(QStringLiteral("Instelling"), QStringLiteral("0"));
        dm.SetReportVariables(params);
        EXPECT_EQ(rpt.VariableValue(QStringLiteral("Instelling")), c.expected) << c.value;
    }
}

// Variables are set in the order of the parameters, and nothing is undone when one fails. "Titel"
// before the bad value has its new text, while "Instelling" after it still has the "0" of the
// layout. 31 February is no date, and "misschien" is in neither list of boolean words.
TEST(CoreReportDatamodule, ABadDateOrBooleanStopsTheVariables)
{
    for (const auto& [type, value] : {std::pair{ptDate, "31/02/2025"}, std::pair{ptBoolean, "misschien"}}) {
        TReportFile file;
        SetLayout(file, Reporttest::ReadData("klaslijst.xml"));
        AddParam(file, QStringLiteral("Titel"), ptString, QStringLiteral("Eerst"));
        AddParam(file, type == ptDate ? QStringLiteral("Vanaf") : QStringLiteral("Actief"), type,
                 QString::fromLatin1(value));
        AddParam(file, QStringLiteral("Instelling"), ptInteger, QStringLiteral("5"));
        TTestReportModule dm;
        dm.SetReportFile(&file);
        EXPECT_THROW(dm.LoadReport(true, false), EConvertError) << value;
        EXPECT_EQ(dm.Rpt()->VariableValue(QStringLiteral("Titel")), QVariant(QStringLiteral("'Eerst'")));
        EXPECT_EQ(dm.Rpt()->VariableValue(QStringLiteral("Instelling")), QVariant(QStringLiteral("0")));
    }
}

// Filling dataset parameters is more lenient than setting variables: a bad boolean becomes false
// here and raises nothing. Outside design mode only assigned report parameters are passed on;
// while designing, the others are as well.
TEST(CoreReportDatamodule, DatasetParametersTakeAssignedValuesOrAllWhileDesigning)
{
    TReportFile file;
    AddParam(file, QStringLiteral("Naam"), ptString, QStringLiteral("O'Brien"));
    AddParam(file, QStringLiteral("Leeg"), ptInteger, QString());
    AddParam(file, QStringLiteral("Actief"), ptBoolean, QStringLiteral("misschien"));
    AddParam(file, QStringLiteral("Datum"), ptDate, QString(), false);
    AddParam(file, QStringLiteral("SqlDatum"), ptsqlDate, QStringLiteral("2025-01-01"));
    TTestReportModule dm;
    dm.SetReportFile(&file);
    TParams params;
    // Each starts as "oud", so an untouched parameter can be recognised afterwards. "NAAM" is in
    // capitals to show that names match in any case.
    for (const char* name : {"NAAM", "Leeg", "Actief", "Datum", "SqlDatum", "Onbekend"})
        params.CreateParam(TFieldType::ftUnknown, QString::fromLatin1(name))->SetValue(QStringLiteral("oud"));

    dm.ApplyReportParams(params);
    EXPECT_EQ(params.ParamByName(QStringLiteral("NAAM"))->Value(), QVariant(QStringLiteral("O'Brien")));
    // An empty integer does not stay empty but becomes -1.
    EXPECT_EQ(params.ParamByName(QStringLiteral("Leeg"))->AsInteger(), -1);
    EXPECT_EQ(params.ParamByName(QStringLiteral("Actief"))->Value(), QVariant(false));
    EXPECT_EQ(params.ParamByName(QStringLiteral("Datum"))->Value(), QVariant(QStringLiteral("oud")))
        << "unassigned outside design mode";
    EXPECT_EQ(params.ParamByName(QStringLiteral("SqlDatum"))->Value(), QVariant(QStringLiteral("oud")));
    EXPECT_EQ(params.ParamByName(QStringLiteral("Onbekend"))->Value(), QVariant(QStringLiteral("oud")));

    dm.SetDesigning(true);
    dm.ApplyReportParams(params);
    // The parameter is still unassigned and empty, but in design mode it is filled all the same,
    // with today at midnight.
    EXPECT_EQ(params.ParamByName(QStringLiteral("Datum"))->AsDateTime(), QDateTime(QDate::currentDate(), QTime(0, 0)));
    file.Params().FindParam(QStringLiteral("Datum"))->SetValue(QStringLiteral("01/09/2025"));
    dm.ApplyReportParams(params);
    EXPECT_EQ(params.ParamByName(QStringLiteral("Datum"))->AsDateTime(), QDateTime(QDate(2025, 9, 1), QTime(0, 0)));
}

// ---------------------------------------------------------------- macros

TEST(CoreReportDatamodule, MacrosInTextAreReplaced)
{
    TReportFile file;
    AddParam(file, QStringLiteral("LLID"), ptInteger, QStringLiteral("12"));
    AddParam(file, QStringLiteral("Ander"), ptString, QStringLiteral("[:LLID:]"));
    TTestReportModule dm;
    dm.SetReportFile(&file);
    // Names match in any case and an unknown one leaves nothing behind. An inserted value is not
    // searched again, so the text of "Ander" stays "[:LLID:]". An opening mark without a closing
    // one is left as it is, even after an earlier macro was replaced.
    const struct
    {
        const char* text;
        const char* expected;
    } cases[] = {
        {"ID=[:llid:]", "ID=12"},
        {"a[:Onbekend:]b", "ab"},
        {"[:Ander:]", "[:LLID:]"},
        {"x [:LLID", "x [:LLID"},
        {"[:LLID:] en [:LLID", "12 en [:LLID"},
        {"geen macro", "geen macro"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(dm.ReplaceMacros(QString::fromLatin1(c.text)), QString::fromLatin1(c.expected)) << c.text;
}

// In SQL the type of a parameter decides its form. Integers are written as digits, while texts,
// dates and booleans become a placeholder whose value travels separately in params.
TEST(CoreReportDatamodule, MacrosInSqlBecomeBoundParameters)
{
    TReportFile file;
    AddParam(file, QStringLiteral("LLID"), ptInteger, QStringLiteral("12"));
    // Not a whole number as it stands, so -1 goes into the statement and not the leading 12.
    AddParam(file, QStringLiteral("Fout"), ptInteger, QStringLiteral("12 OR 1=1"));
    AddParam(file, QStringLiteral("Naam"), ptString, QStringLiteral("x' OR '1'='1"));
    AddParam(file, QStringLiteral("Vanaf"), ptDate, QStringLiteral("01/09/2025"));
    AddParam(file, QStringLiteral("Actief"), ptBoolean, QStringLiteral("ja"));
    // This one holds a piece of SQL and goes in as text. A bound parameter could not do that, as
    // it stands for a value and not for a condition.
    AddParam(file, QStringLiteral("CustomWhereClause"), ptString, QStringLiteral(" AND LL_ID > 0"));
    TTestReportModule dm;
    dm.SetReportFile(&file);
    // A macro that fills a quoted literal replaces it with its quotes, and the placeholder ends in
    // _T. If the literal has more in it, the parts are joined with ||, so '%[:naam:]%' becomes
    // ('%' || :MACRO_NAAM_T || '%'). Literals without a macro keep their doubled quotes, and an
    // unknown name disappears, inside quotes and outside.
    const struct
    {
        const char* sql;
        const char* expected;
    } cases[] = {
        {"SELECT * FROM LEERLING WHERE ID=[:LLID:]", "SELECT * FROM LEERLING WHERE ID=12"},
        {"WHERE ID=[:Fout:]", "WHERE ID=-1"},
        {"WHERE N = [:Naam:]", "WHERE N = :MACRO_NAAM"},
        {"WHERE N = '[:Naam:]'", "WHERE N = :MACRO_NAAM_T"},
        {"WHERE N LIKE '%[:naam:]%' AND M = 'it''s'", "WHERE N LIKE ('%' || :MACRO_NAAM_T || '%') AND M = 'it''s'"},
        {"WHERE D >= [:Vanaf:] AND A = [:Actief:]", "WHERE D >= :MACRO_VANAF AND A = :MACRO_ACTIEF"},
        {"WHERE 1=1[:CustomWhereClause:]", "WHERE 1=1 AND LL_ID > 0"},
        {"WHERE X = '[:Onbekend:]'[:Onbekend:]", "WHERE X = ''"},
        {"WHERE X = [:Naam", "WHERE X = [:Naam"},
    };
    for (const auto& c : cases) {
        TParams params;
        EXPECT_EQ(dm.ReplaceSQLMacros(QString::fromLatin1(c.sql), params), QString::fromLatin1(c.expected)) << c.sql;
    }
    TParams params;
    dm.ReplaceSQLMacros(QStringLiteral("[:Naam:] '[:Naam:]' [:Vanaf:] [:Actief:]"), params);
    // The bare and the quoted use of "Naam" each have their own parameter with the same value;
    // with the date and the boolean that makes four.
    EXPECT_EQ(params.Count(), 4);
    EXPECT_EQ(params.ParamByName(QStringLiteral("MACRO_NAAM"))->Value(), QVariant(QStringLiteral("x' OR '1'='1")));
    EXPECT_EQ(params.ParamByName(QStringLiteral("MACRO_NAAM_T"))->Value(), QVariant(QStringLiteral("x' OR '1'='1")));
    EXPECT_EQ(params.ParamByName(QStringLiteral("MACRO_VANAF"))->AsDateTime(), QDateTime(QDate(2025, 9, 1), QTime(0, 0)));
    EXPECT_EQ(params.ParamByName(QStringLiteral("MACRO_ACTIEF"))->Value(), QVariant(true));
}

TEST(CoreReportDatamodule, BoundMacrosSelectWhatTheTextMeant)
{
    TTestServer server;
    TReportFile file;
    AddParam(file, QStringLiteral("LLID"), ptInteger, QStringLiteral("12"));
    AddParam(file, QStringLiteral("Naam"), ptString, QString());
    TTestReportModule dm;
    dm.SetReportFile(&file);
    // Uses a new dataset for each statement, because ReplaceSQLMacros() puts the values straight
    // into the parameters of that dataset; leftovers of an earlier statement would stay in a
    // shared one. The text must be set and the parameters filled before opening.
    const auto rows = [&](const QString& sql) {
        TQumoClientDataSet query(QStringLiteral("DSPReports"), server.Connection());
        query.SetCommandText(dm.ReplaceSQLMacros(sql, query.Params()));
        query.Open();
        return query.RecordCount();
    };
    EXPECT_EQ(rows(QStringLiteral("SELECT LL_ID FROM LEERLING WHERE LL_ID=[:LLID:]")), 1);
    // The same statement runs with different values of "Naam". Changing the report file's
    // parameter is enough, because the module reads it anew at each replacement.
    const QString byName = QStringLiteral("SELECT LL_ID FROM LEERLING WHERE LL_NAAM = '[:Naam:]'");
    file.Params().FindParam(QStringLiteral("Naam"))->SetValue(QStringLiteral("Peeters"));
    EXPECT_EQ(rows(byName), 1);
    file.Params().FindParam(QStringLiteral("Naam"))->SetValue(QStringLiteral("x' OR '1'='1"));
    EXPECT_EQ(rows(byName), 0) << "a typed quote must not change the statement";
    file.Params().FindParam(QStringLiteral("Naam"))->SetValue(QStringLiteral("eeter"));
    // "eeter" finds Peeters only if the percent signs stay part of the pattern and the value is
    // joined between them.
    EXPECT_EQ(rows(QStringLiteral("SELECT LL_ID FROM LEERLING WHERE LL_NAAM LIKE '%[:Naam:]%'")), 1);
}

// A name without a report parameter is asked of the registered hooks. This holds for macros in
// plain text, macros in SQL and dataset parameters alike; a name that no hook knows either gives
// an empty text or a null value.
TEST(CoreReportDatamodule, NamesTheReportLacksTakeTheSessionsValues)
{
    TTestServer server;
    TReportFile file;
    AddParam(file, QStringLiteral("Naam"), ptString, QStringLiteral("Peeters"));
    Parameterhooks::RegisterParameterHook(QStringLiteral("DVISIDS"),
                                          [](const void*, const QString&, bool) { return QStringLiteral("1,2"); });
    // Answers differently for SQL, so the checks below can tell which form was asked for:
    // ReplaceMacros() and ApplyReportParams() get "Els", ReplaceSQLMacros() the text with quotes.
    Parameterhooks::RegisterParameterHook(QStringLiteral("Gebruiker"), [](const void*, const QString&, bool sqlForm) {
        return sqlForm ? QStringLiteral("x' OR '1'='1") : QStringLiteral("Els");
    });
    TTestReportModule dm;
    dm.SetReportFile(&file);
    // The report's own parameter wins; a supplied name is used where the
    // report has none.
    EXPECT_EQ(dm.ReplaceMacros(QStringLiteral("[:Naam:] voor [:gebruiker:] [:Onbekend:]")),
              QStringLiteral("Peeters voor Els "));
    TParams params;
    // The list of numbers is written into the statement, because one bound parameter could not
    // stand for the two values inside IN. The text is bound, with separate placeholders for its
    // bare and its quoted use.
    EXPECT_EQ(dm.ReplaceSQLMacros(QStringLiteral("IS_ID IN ([:DVISIDS:]) AND U = [:Gebruiker:] AND T = '[:Gebruiker:]'"),
                                  params),
              QStringLiteral("IS_ID IN (1,2) AND U = :MACRO_GEBRUIKER AND T = :MACRO_GEBRUIKER_T"));
    EXPECT_EQ(params.ParamByName(QStringLiteral("MACRO_GEBRUIKER"))->AsString(), QStringLiteral("x' OR '1'='1"));
    const auto rows = [&](const QString& sql) {
        TQumoClientDataSet query(QStringLiteral("DSPReports"), server.Connection());
        query.SetCommandText(dm.ReplaceSQLMacros(sql, query.Params()));
        query.Open();
        return query.RecordCount();
    };
    EXPECT_EQ(rows(QStringLiteral("SELECT IS_ID FROM INSTELLING WHERE IS_ID IN ([:DVISIDS:])")), 2);
    EXPECT_EQ(rows(QStringLiteral("SELECT LL_ID FROM LEERLING WHERE LL_NAAM = [:Gebruiker:]")), 0)
        << "a supplied text is a value, never part of the statement";

    // Dataset parameters without a report parameter of their name.
    TParams datasetParams;
    datasetParams.CreateParam(TFieldType::ftString, QStringLiteral("Gebruiker"));
    datasetParams.CreateParam(TFieldType::ftString, QStringLiteral("Niemand"));
    dm.ApplyReportParams(datasetParams);
    EXPECT_EQ(datasetParams.ParamByName(QStringLiteral("Gebruiker"))->AsString(), QStringLiteral("Els"));
    EXPECT_TRUE(datasetParams.ParamByName(QStringLiteral("Niemand"))->IsNull());
    // The hooks belong to the process and not to dm. Left in place, they would supply these names
    // to later tests too.
    Parameterhooks::UnRegisterParameterHook(QStringLiteral("DVISIDS"));
    Parameterhooks::UnRegisterParameterHook(QStringLiteral("Gebruiker"));
}

// ---------------------------------------------------------------- loading and running

TEST(CoreReportDatamodule, ConfiguresEveryDatasetThenLinksDetails)
{
    TReportFile file;
    AddData(file, QStringLiteral("Detail"), QString(), QStringLiteral("Master"));
    AddData(file, QStringLiteral("Master"), QString());
    AddData(file, QStringLiteral("Wees"), QString(), QStringLiteral("Bestaatniet"));
    TTestReportModule dm;
    dm.SetReportFile(&file);
    dm.CreateDatatrios(file.ReportData());
    dm.ConfigureDatasets(file.ReportData());
    // All sources are configured before the first link is made, so a detail listed ahead of its
    // master still finds it ready. "Master" itself gets no link call; "Wees" does, but without a
    // master, since the name it gives does not exist.
    EXPECT_EQ(dm.Calls, (QStringList{"configure Detail", "configure Master", "configure Wees", "link Detail to Master",
                                     "link Wees to nil"}));
    EXPECT_EQ(file.ReportData().Data(0)->MasterData(), file.ReportData().Data(1));
    EXPECT_EQ(file.ReportData().Data(2)->MasterData(), nullptr);
    TReportData* found = nullptr;
    EXPECT_TRUE(dm.FindReportData(QStringLiteral("master"), found));
    EXPECT_EQ(found, file.ReportData().Data(1));
    EXPECT_FALSE(dm.FindReportData(QStringLiteral("Niets"), found));
}

TEST(CoreReportDatamodule, ExportFiltersAreFoundByClass)
{
    TTestReportModule dm;
    EXPECT_EQ(dm.GetExportFilter(TReportPDFExport::StaticClassInfo()), dm.frxPDF());
    // Asking for the base class finds the PDF filter as well, so the search accepts derived
    // classes. A class that is no export filter gives null.
    EXPECT_EQ(dm.GetExportFilter<TReportExportFilter>(), dm.frxPDF());
    EXPECT_EQ(dm.GetExportFilter(TDataTrio::StaticClassInfo()), nullptr);
    EXPECT_EQ(dm.frxPDF()->Author(), QStringLiteral("Qumo"));
    EXPECT_EQ(dm.frxPDF()->Subject(), QStringLiteral("QUMO PDF export"));
    // The space at the end belongs to the value; the check on the PDF's own properties expects it
    // too.
    EXPECT_EQ(dm.frxPDF()->Creator(), QStringLiteral("QUMO "));
    EXPECT_EQ(dm.Rpt()->ScriptLanguage(), QStringLiteral("PascalScript"));
}

// An empty layout is something other than no layout. The first is loaded and just has no
// variables, so "Titel" is passed over without an error. The second ends the load before
// SetupReport() is called again.
TEST(CoreReportDatamodule, AnEmptyLayoutBlockStillLoads)
{
    TReportFile file;
    SetLayout(file, QByteArray());
    AddParam(file, QStringLiteral("Titel"), ptString, QStringLiteral("x"));
    TTestReportModule dm;
    dm.SetReportFile(&file);
    EXPECT_NO_THROW(dm.LoadReport(true, true));
    EXPECT_TRUE(dm.Rpt()->Variables().isEmpty());

    TReportFile noLayout;
    TTestReportModule other;
    other.SetReportFile(&noLayout);
    other.LoadReport(true, true);
    EXPECT_EQ(other.SetupCalls, 1) << "nothing happens without a layout";
}

// These lists apply to the whole process and decide which words a boolean parameter accepts. The
// cases with "ja", "Y", "+", "nein" and "N" in the tests above depend on them.
TEST(CoreReportDatamodule, BooleanWordsAreSetWhenTheLibraryLoads)
{
    EXPECT_EQ(Sysutils::TrueBoolStrs(), (QStringList{"True", "yes", "ja", "+", "J", "Y"}));
    EXPECT_EQ(Sysutils::FalseBoolStrs(), (QStringList{"False", "no", "nein", "-", "N"}));
}

class ClassListReport : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The definition is saved and read back, so the tests work on what survives storage. The
        // file on disk is needed as well: the report takes its name from it, and the style sheet
        // is looked for beside it.
        FillClassList(file);
        fileName = dir.filePath(QStringLiteral("klaslijst.arf"));
        file.SaveToFile(fileName);
        loaded.LoadFromFile(fileName);
    }

    // A test's module is a local variable and is destroyed before these members, so the server and
    // the report file it refers to outlive it.
    TTestServer server;
    QTemporaryDir dir;
    TReportFile file;
    TReportFile loaded;
    QString fileName;
};

TEST_F(ClassListReport, RendersLinkedDatasetsToPdf)
{
    TTestReportModule dm(server.Connection());
    dm.SetReportFile(&loaded);
    dm.LoadAndInitReport();
    EXPECT_EQ(dm.Rpt()->FileName(), QStringLiteral("klaslijst.arf"));
    EXPECT_TRUE(dm.Rpt()->StyleSheetFile().isEmpty()) << "a missing style sheet is no error";
    dm.OpenAll();

    // The folder "uit" does not exist yet, so the export has to create it.
    const QString pdf = dir.filePath(QStringLiteral("uit/klaslijst.pdf"));
    TReportOutputRequest request;
    request.Mode = TReportOutputMode::omExport;
    request.FileName = pdf;
    // An export gives no object back; the result is the file.
    EXPECT_EQ(dm.OutputReport(request), nullptr);

    // Both classes of institution 1 and nothing of institution 2 (the typed
    // quote did not widen the class query), every pupil indented under their
    // own class in name order, and nobody else. Indented means placed right of
    // the class line on the page; the spaces pdftotext would put there depend
    // on the fonts.
    const QList<TPdfLine> lines = Pdftext::Lines(pdf);
    ASSERT_FALSE(lines.isEmpty()) << "pdftotext read nothing";
    QStringList printed;
    // A line counts as indented when it starts more than 5 units to the right of the first line.
    // Smaller differences are ignored.
    for (const TPdfLine& line : lines)
        printed << (line.Left > lines.first().Left + 5 ? QStringLiteral("  ") : QString()) + line.Text;
    EXPECT_EQ(printed, (QStringList{"Titel: Klassen van juf O'Brien", "Instelling nummer 1",
                                    "Klas 5A", "  Lars Jacobs", "  Wout Janssens", "  Noor Maes", "  Fien Mertens",
                                    "  Lotte Peeters", "  Seppe Willems",
                                    "Klas 6A", "  Marie Claes", "  Jules De Smet", "  Louise Dubois",
                                    "  Arthur Goossens", "  Mathis Hermans", "  Elise Wouters"}));

    const QString info = RunTool(QStringLiteral("pdfinfo"), {pdf});
    // The line break in the pattern closes the value, so extra text behind it fails. For the
    // creator this also makes the space at its end count.
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Author:\\s+Qumo\\n")))) << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Subject:\\s+QUMO PDF export\\n")))) << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Creator:\\s+QUMO \\n")))) << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n")))) << info.toStdString();
}

TEST_F(ClassListReport, LoadsTheStyleSheetBesideTheDefinition)
{
    QFile styles(dir.filePath(QStringLiteral("klaslijst.fs3")));
    ASSERT_TRUE(styles.open(QIODevice::WriteOnly));
    styles.write("<TfrxStyleSheet/>");
    // Closed before loading, because the bytes could otherwise still be in the buffer of QFile
    // when the report reads the style sheet.
    styles.close();
    TTestReportModule dm(server.Connection());
    dm.SetReportFile(&loaded);
    dm.LoadAndInitReport();
    EXPECT_EQ(dm.Rpt()->StyleSheetFile(), styles.fileName());
    EXPECT_EQ(dm.Rpt()->StyleSheet(), QByteArray("<TfrxStyleSheet/>"));
}

namespace {

// AddModule() gets a class and no object, so the test has no instance to ask. What the call
// received is left in these variables instead.
TComponent* SeenInstance = nullptr;
TCoreReportDatamodule* SeenModule = nullptr;
QString SeenCall;

// The using line makes ReportQuery() public, so that tests can call it through this class. Of the
// overrides only CallEnableQuery() does anything; the other two return fixed values.
class TQueryFunctions : public TCoreReportFunctions
{
public:
    using TCoreReportFunctions::TCoreReportFunctions;
    using TCoreReportFunctions::ReportQuery;

protected:
    Reportengine::Paramlookup::TParamValue* LookupParamValue(TComponent*, int) override { return nullptr; }
    TScriptValue CallCacheParameterType(TComponent*, const QString&, const QString&, TReportCallArgs) override
    {
        return 0;
    }
    TScriptValue CallEnableQuery(TComponent* instance, const QString& className, const QString& name,
                                 TReportCallArgs args) override
    {
        SeenInstance = instance;
        // Finds the data module from the report the script runs in, which is how a function called
        // from a layout gets at its datasets.
        GetModuleFromReport(instance, SeenModule);
        SeenCall = className + QLatin1Char('.') + name + QLatin1Char('(') + args[0].ToString() + QLatin1Char(')');
        return true;
    }
};

} // namespace

TEST_F(ClassListReport, ReportMethodsActOnTheRunningReport)
{
    TCoreReportFunctions::AddModule<TQueryFunctions>(QStringLiteral("TQueryFunctions"));
    QByteArray layout = Reporttest::ReadData("klaslijst.xml");
    // Puts a function call into the title line of the layout. The true that it returns is printed
    // behind the title as "True", which proves that the call ran while the page was being made.
    layout.replace("Titel: [Titel]", "Titel: [Titel] [EnableQuery('Klassen')]");
    SetLayout(loaded, layout);
    TTestReportModule dm(server.Connection());
    dm.SetReportFile(&loaded);
    dm.LoadAndInitReport();
    dm.OpenAll();
    const QStringList texts = dm.PrepareReport().PageTexts(0);
    // Removed before the checks, so the functions do not stay registered for other tests, whatever
    // the checks find.
    Scriptlibs::RemoveModule(QStringLiteral("TQueryFunctions"));
    EXPECT_TRUE(texts.contains(QStringLiteral("Titel: Klassen van juf O'Brien True"))) << texts.join(u'|').toStdString();
    EXPECT_EQ(SeenCall, QStringLiteral("TfrxReport.EnableQuery(Klassen)"));
    EXPECT_EQ(SeenInstance, dm.Rpt());
    EXPECT_EQ(SeenModule, &dm);
    // A report counts as running only while it is being prepared, so nothing may be left here
    // afterwards.
    EXPECT_EQ(TCoreReport::Running(), nullptr);
}

TEST_F(ClassListReport, ScriptsReachOnlyFreeSelectQueries)
{
    TReportData* local = loaded.ReportData().AddData();
    // A source that is not SQL, to show that having a dataset is not enough for a script to get at
    // it.
    local->SetName(QStringLiteral("Lokaal"));
    local->SetDataType(rdtSimple);
    TTestReportModule dm(server.Connection());
    dm.SetReportFile(&loaded);
    dm.LoadAndInitReport();
    // The name matches in any case, and the result is the dataset the report itself uses, not a
    // copy, so a script's changes affect what is printed.
    TQumoClientDataSet* classes = TQueryFunctions::ReportQuery(dm.Rpt(), QStringLiteral("klassen"));
    ASSERT_NE(classes, nullptr);
    EXPECT_EQ(classes, TTestReportModule::Query(*loaded.ReportData().FindData(QStringLiteral("Klassen"))));
    EXPECT_EQ(TQueryFunctions::ReportQuery(dm.Rpt(), QStringLiteral("Lokaal")), nullptr);
    EXPECT_EQ(TQueryFunctions::ReportQuery(dm.Rpt(), QStringLiteral("Onbekend")), nullptr);
    EXPECT_EQ(TQueryFunctions::ReportQuery(nullptr, QStringLiteral("Klassen")), nullptr);

    // What a script puts there runs read-only: a write is refused by the server.
    classes->Close();
    classes->SetCommandText(QStringLiteral("DELETE FROM LEERLING"));
    EXPECT_THROW(classes->Open(), EQumoError);
    // Counts through a separate dataset to show that the refused statement removed no rows.
    TQumoClientDataSet count(QStringLiteral("DSPReports"), server.Connection());
    count.SetCommandText(QStringLiteral("SELECT COUNT(*) AS N FROM LEERLING"));
    count.Open();
    EXPECT_EQ(count.FieldByName(QStringLiteral("N"))->AsInteger(), 40); // the pupils and the adult-education participants
}
