// The spreadsheet engine: names, the generated program, compiling, machine
// code, evaluation errors and the stored forms.
#include "Dmrekenbladscripts.h"
#include "Rekenblad.h"
#include "Testhulp.h"
#include "test_RekenbladHulp.h"

#include "compress/Compression.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "script/Scriptcompiler.h"
#include "script/Scriptexec.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

using namespace RekenbladHulp;

namespace {

template <class E, class F>
QString FoutTekst(F&& f)
{
    try {
        f();
    } catch (const E& e) {
        return e.Message();
    }
    return S("<geen fout>");
}

} // namespace

// --------------------------------------------------------------------- names

TEST(RekenbladNamen, ColumnsAndCellNames)
{
    const std::pair<int, const char*> kolommen[] = {{1, "A"}, {26, "Z"}, {27, "AA"}, {52, "AZ"}, {53, "BA"}, {702, "ZZ"}};
    for (const auto& [kolom, naam] : kolommen)
        EXPECT_EQ(Rekenblad::ColIndexName(kolom), S(naam)) << kolom;
    EXPECT_EQ(Rekenblad::ColRowToCellName(2, 3), S("B3"));
    EXPECT_EQ(Rekenblad::ColRowToCellName(0, 3), S("Ongeldige cel naam : \"%s\"."));
    EXPECT_EQ(Rekenblad::ColRowToCellName(2, 0), S("Ongeldige cel naam : \"%s\"."));

    struct TCase
    {
        const char* Naam;
        bool Geldig;
        int Kolom;
        int Rij;
    };
    const TCase cases[] = {{"b12", true, 2, 12}, {"AA7", true, 27, 7}, {"ba1", true, 53, 1}, {"12", true, 0, 12},
                           {"B0", false, 0, 0},  {"AA", false, 0, 0},  {"B-1", false, 0, 0}, {"", false, 0, 0},
                           {"B1x", false, 0, 0}};
    for (const TCase& c : cases) {
        int kolom = -5;
        int rij = -5;
        EXPECT_EQ(Rekenblad::CellNameToColRow(S(c.Naam), kolom, rij), c.Geldig) << c.Naam;
        if (c.Geldig) {
            EXPECT_EQ(kolom, c.Kolom) << c.Naam;
            EXPECT_EQ(rij, c.Rij) << c.Naam;
        }
    }

    TRekenBlad blad;
    MaakBlad(blad, 3, 12);
    int kolom = 0;
    int rij = 0;
    ASSERT_TRUE(blad.CellNameToColRowIndex(S("b12"), kolom, rij));
    EXPECT_EQ(kolom, 1);
    EXPECT_EQ(rij, 11);
    EXPECT_EQ(blad.FindCellByName(S("b12")), blad.GetCell(1, 11));
    EXPECT_FALSE(blad.CellNameToColRowIndex(S("12"), kolom, rij));
    for (const char* naam : {"12", "B0", "D1", "A13"})
        EXPECT_EQ(blad.FindCellByName(S(naam)), nullptr) << naam;
    EXPECT_EQ(FoutTekst<EReportError>([&] { blad.CellByName(S("B0")); }), S("Ongeldige cel naam : \"B0\"."));
    EXPECT_EQ(blad.GetCell(1, 2)->CellName(), S("B3"));
    EXPECT_EQ(Rekenblad::FormulaDecl(ftStyle, 27, 4), S("Function StyleAA4 : Integer;"));
    EXPECT_EQ(Rekenblad::FormulaDecl(ftTekort, 2, 3), S("Function TekortB3 : Boolean;"));
}

TEST(RekenbladNamen, RowTypeSetsAndUnknownBooleans)
{
    TRowTypes types;
    EXPECT_EQ(Rekenblad::RowTypesToInt(types), 0);
    types.set(rtUnknown);
    EXPECT_EQ(Rekenblad::RowTypesToInt(types), 128);
    types.reset();
    types.set(rtColCode);
    types.set(rtVakTotaal);
    EXPECT_EQ(Rekenblad::RowTypesToInt(types), 1 + 8);
    for (int v : {0, 1, 5, 128, 200, 255})
        EXPECT_EQ(Rekenblad::RowTypesToInt(Rekenblad::IntToRowTypes(quint8(v))), v);
    EXPECT_TRUE(Rekenblad::IntToRowTypes(64).test(rtColHeader));
    EXPECT_EQ(Rekenblad::BSZ[true], ubTrue);
    EXPECT_EQ(Rekenblad::BSZ[false], ubFalse);
    EXPECT_FALSE(Rekenblad::SZB[ubUnassigned]);
    EXPECT_FALSE(Rekenblad::SZB[ubFalse]);
    EXPECT_TRUE(Rekenblad::SZB[ubTrue]);
    EXPECT_STREQ(Rekenblad::RowTypeNames[rtColCode], "Kolom code");
    EXPECT_STREQ(Rekenblad::ColTypeNames[ctScaledTotaal], "[Tot.]");
}

// --------------------------------------------------------------------- the program text

TEST(RekenbladProgramma, CellFunctionsFollowTheForwardDeclarationsAndCommonCode)
{
    TRekenBlad blad;
    MaakBlad(blad, 2, 3);
    ZetFormules(blad, {{"B3", "B2+1"}});
    blad.CommonCode().Add(S("Const Drempel = 5;"));
    TStringList lines;
    blad.CreateUnit(lines);
    const QStringList l = lines.ToQStringList();
    ASSERT_GT(l.size(), 10);
    EXPECT_EQ(l.first(), S("{ Report code generated automatically. Do not edit.}"));
    TStringList standaard;
    Dmrekenbladscripts::RekenbladScripts().GetStandardSource(standaard);
    EXPECT_EQ(l.mid(1, standaard.Count()), standaard.ToQStringList());

    // Forward declarations column by column, three per cell.
    int i = 1 + standaard.Count();
    const char* volgorde[] = {"A1", "A2", "A3", "B1", "B2", "B3"};
    for (const char* naam : volgorde) {
        EXPECT_EQ(l[i++], S("Function %1 : Variant;Forward;").arg(S(naam)));
        EXPECT_EQ(l[i++], S("Function Style%1 : Integer;Forward;").arg(S(naam)));
        EXPECT_EQ(l[i++], S("Function Tekort%1 : Boolean;Forward;").arg(S(naam)));
    }
    EXPECT_EQ(l[i++], S("Const Drempel = 5;"));
    EXPECT_EQ(l[i++], QString());
    EXPECT_EQ(l[i], S("Function A1 : Variant;"));
    EXPECT_EQ(blad.GetCell(0, 0)->StartLine(), i);

    const TCell* b3 = blad.GetCell(1, 2);
    const QStringList verwacht = {S("Function B3 : Variant;"),        S("Begin"), S("  Result:=B2+1;"), S("End;"),
                                  S("Function StyleB3 : Integer;"),   S("Begin"), S("  Result:=3;"),    S("End;"),
                                  S("Function TekortB3 : Boolean;"), S("Begin"), S("  Result:=False;"), S("End;")};
    EXPECT_EQ(l.mid(b3->StartLine(), b3->StopLine() - b3->StartLine() + 1), verwacht);
    EXPECT_EQ(b3->StopLine(), l.size() - 1);

    // One cell only: every forward declaration, that cell's bodies.
    blad.CreateUnit(lines, b3);
    EXPECT_EQ(lines.Count(), i + 12);
    EXPECT_EQ(lines.Strings(i), S("Function B3 : Variant;"));
}

TEST(RekenbladProgramma, OneLineFormulasAreWrappedUnlessTheyAssignResult)
{
    struct TCase
    {
        const char* Code;
        QStringList Body;
    };
    const TCase cases[] = {
        {"B2+1", {S("Begin"), S("  Result:=B2+1;"), S("End;")}},
        {"Result := B2", {S("Begin"), S("Result := B2"), S("End;")}},
        {"RESULT:=B2*2", {S("Begin"), S("RESULT:=B2*2"), S("End;")}},
        {"X := result", {S("Begin"), S("  Result:=X := result;"), S("End;")}},
        {"", {S("Begin"), S("  Result:=Null;"), S("End;")}},
        {"Begin\n  Result := 4;\nEnd;", {S("Begin"), S("  Result := 4;"), S("End;")}},
    };
    for (const TCase& c : cases) {
        TRekenBlad blad;
        MaakBlad(blad, 2, 2);
        ZetFormules(blad, {{"A1", c.Code}});
        TStringList lines;
        blad.CreateUnit(lines);
        const TCell* a1 = blad.GetCell(0, 0);
        EXPECT_EQ(lines.ToQStringList().mid(a1->StartLine() + 1, c.Body.size()), c.Body) << c.Code;
    }
}

TEST(RekenbladProgramma, ACompileErrorIsKeptWithItsPlaceAndLeadsBackToTheCell)
{
    TRekenBlad blad;
    MaakBlad(blad, 2, 2);
    ZetFormules(blad, {{"A1", "7"}, {"B2", "X := result"}});
    const QString fout = FoutTekst<EReportError>([&] { blad.Compile(); });
    ASSERT_FALSE(blad.CompileErrors().isEmpty());
    const TCompileError& e = blad.CompileErrors().last();
    EXPECT_TRUE(fout.startsWith(S("An error occurred when compiling : \""))) << fout.toStdString();
    EXPECT_TRUE(fout.endsWith(S("\"."))) << fout.toStdString();
    EXPECT_TRUE(e.Text.contains(QString::number(e.Pos.Row))) << e.Text.toStdString();
    const TCell* b2 = blad.GetCell(1, 1);
    // The wrapped line, right after the declaration.
    EXPECT_EQ(e.Pos.Row - 1, b2->StartLine() + 2);
    EXPECT_GT(e.Pos.Col, 0);
    EXPECT_EQ(blad.FindCellWithPos(e.Pos), b2);
    EXPECT_EQ(blad.FindCellWithPos(TPosObject(1, 1)), nullptr);
    EXPECT_FALSE(blad.HaveMachineCode());
    EXPECT_EQ(blad.CompileErrorLines().size(), blad.CompileErrors().size());
}

// The environment variable is read when the library loads, so the writing
// side runs in a child process that has it set.
TEST(RekenbladProgramma, SaveDirChild)
{
    if (Rekenblad::ReportSaveDir().isEmpty())
        GTEST_SKIP() << "runs as the child of ProgramIsWrittenToTheSaveDir";
    TRekenBlad blad;
    MaakBlad(blad, 1, 1);
    ZetFormules(blad, {{"A1", "'\xc3\xa9\xc3\xa9n'"}});
    blad.Compile();
}

TEST(RekenbladProgramma, ProgramIsWrittenToTheSaveDir)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile oud(dir.filePath(S("reportprog.txt")));
    ASSERT_TRUE(oud.open(QIODevice::WriteOnly));
    oud.write("oude inhoud die overschreven wordt\r\n");
    oud.close();

    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(S("QUMOADMINREPORTSAVEDIR"), dir.path() + QLatin1Char('/'));
    child.setProcessEnvironment(env);
    child.start(QFileInfo(S("/proc/self/exe")).symLinkTarget(),
                {S("--gtest_filter=RekenbladProgramma.SaveDirChild")});
    ASSERT_TRUE(child.waitForFinished(60000));
    ASSERT_EQ(child.exitCode(), 0) << child.readAll().toStdString();
    EXPECT_FALSE(child.readAllStandardOutput().contains("SKIPPED"));

    QFile file(dir.filePath(S("reportprog.txt")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.startsWith("{ Report code generated automatically. Do not edit.}\r\n"));
    // Windows-1252 and CR LF.
    EXPECT_TRUE(bytes.contains("  Result:='\xe9\xe9n';\r\nEnd;\r\n"));
    EXPECT_FALSE(bytes.contains("oude inhoud"));
    // This process had no save dir.
    EXPECT_TRUE(Rekenblad::ReportSaveDir().isEmpty());
}

// --------------------------------------------------------------------- compiling and machine code

TEST(RekenbladCompileren, CheckCompileKeepsNoCodeSheetCompileDoesAndLoadingMakesCellsComputable)
{
    TRekenBlad blad;
    MaakBlad(blad, 2, 2);
    ZetFormules(blad, {{"A1", "7500"}, {"A2", "A1 + 1"}, {"B1", "A2 * 2"}, {"B2", "'tekst'"}});
    blad.GetCell(0, 0)->SetStyleCode(S("fiTekort"));
    blad.GetCell(0, 0)->SetTekortCode(S("IsTekort(A1, 80)"));

    int progress = 0;
    Rekenblad::OnReportCompileProgress = [&](TScriptCompiler* sender) {
        EXPECT_NE(sender, nullptr);
        ++progress;
    };
    blad.Compile(blad.GetCell(1, 0));
    Rekenblad::OnReportCompileProgress = nullptr;
    EXPECT_GT(progress, 10);
    EXPECT_FALSE(blad.HaveMachineCode());
    EXPECT_TRUE(blad.Compiled());
    EXPECT_EQ(blad.ProgramCode().Count(), 0);
    EXPECT_EQ(FoutTekst<EReportError>([&] { blad.LoadMachineCode(); }), S("No machine code. Compile report program first"));

    blad.Compile();
    EXPECT_TRUE(blad.HaveMachineCode());
    EXPECT_GT(blad.ProgramCode().Count(), 0);
    // Compiling resolves no procedures.
    EXPECT_TRUE(blad.CalcCell(0, 0).IsNull());

    blad.LoadMachineCode();
    EXPECT_TRUE(blad.CalcCell(0, 0).Identical(TScriptValue(7500)));
    EXPECT_TRUE(blad.CalcCell(0, 1).Identical(TScriptValue(7501)));
    EXPECT_TRUE(blad.CalcCell(1, 0).Identical(TScriptValue(15002)));
    EXPECT_TRUE(blad.CalcCellByName(S("b2")).Identical(TScriptValue(S("tekst"))));
    EXPECT_TRUE(blad.CalcCellByName(S("B0")).IsNull());
    EXPECT_TRUE(blad.CalcCellTekort(0, 0));
    EXPECT_FALSE(blad.CalcCellTekort(1, 0));
    EXPECT_EQ(blad.CalcStyle(0, 0), Rekenblad::fiTekort);
    EXPECT_EQ(blad.CalcStyle(1, 1), 3);
    for (int ft = ftPunt; ft <= ftTekort; ++ft)
        EXPECT_GE(blad.GetCell(1, 1)->ProcNo(TFormulaType(ft)), 0);
}

TEST(RekenbladCompileren, StyleOutsideTheListFallsBackToTheGradeStyle)
{
    struct TCase
    {
        const char* Code;
        int Stijl;
    };
    const TCase cases[] = {{"1", 1}, {"8", 8}, {"9", 3}, {"-1", 3}, {"0", 0}};
    TRekenBlad blad;
    MaakBlad(blad, 1, 5);
    int r = 0;
    for (const TCase& c : cases)
        blad.GetCell(0, r++)->SetStyleCode(S(c.Code));
    CompileerEnLaad(blad);
    r = 0;
    for (const TCase& c : cases)
        EXPECT_EQ(blad.CalcStyle(0, r++), c.Stijl) << c.Code;
}

TEST(RekenbladCompileren, ErrorsWhileComputing)
{
    TRekenBlad blad;
    MaakBlad(blad, 1, 3);
    ZetFormules(blad, {{"A1", "5"}, {"A2", "A1 / (A1 - 5)"}, {"A3", "A1 * 2"}});
    // Without an executor; a cell whose procedure is not known yet is Null.
    EXPECT_TRUE(blad.CalcCell(0, 0).IsNull());
    EXPECT_EQ(FoutTekst<EReportError>([&] { blad.CalcFunctionByNo(0); }), S("Execute engine not assigned."));
    blad.SetIgnoreCalcErrors(true);
    EXPECT_TRUE(blad.CalcFunctionByNo(0).IsNull());
    blad.SetIgnoreCalcErrors(false);

    CompileerEnLaad(blad);
    EXPECT_FALSE(FoutTekst<Exception>([&] { blad.CalcCell(0, 1); }).isEmpty());
    EXPECT_THROW(blad.CalcCell(0, 1), Exception);
    blad.SetIgnoreCalcErrors(true);
    EXPECT_TRUE(blad.CalcCell(0, 1).IsNull());
    EXPECT_TRUE(blad.CalcCell(0, 2).Identical(TScriptValue(10)));
}

// An error names the cell and the line of the formula as the user wrote it
// (a formula of several lines, a one-line formula, the style formula, the
// common code), in Dutch, never the line of the generated program.
TEST(RekenbladCompileren, ErrorsNameTheCellAndTheLineOfItsFormula)
{
    TRekenBlad blad;
    MaakBlad(blad, 2, 3);
    ZetFormules(blad, {{"A1", "5"},
                       {"B1", "Begin\n  Result := A1;\n  Result := Result div (A1 - 5);\nEnd;"},
                       {"A2", "StrToInt('vijf')"},
                       {"B2", "Deel(A1)"}});
    blad.GetCell(0, 1)->SetStyleCode(S("Begin\n  Result := 0;\n\n  Result := 1 div Result;\nEnd;"));
    blad.CommonCode().Add(S("Function Deel(X : Variant) : Variant;"));
    blad.CommonCode().Add(S("Begin"));
    blad.CommonCode().Add(S("  Result := X div 0;"));
    blad.CommonCode().Add(S("End;"));
    CompileerEnLaad(blad);
    EXPECT_EQ(FoutTekst<EReportError>([&] { blad.CalcCell(1, 0); }),
              S("De berekening van cel B1 faalt (in B1, regel 3): deling door nul"));
    EXPECT_EQ(FoutTekst<EReportError>([&] { blad.CalcCell(0, 1); }),
              S("De berekening van cel A2 faalt (in A2, regel 1): 'vijf' is geen geldig geheel getal"));
    EXPECT_EQ(FoutTekst<EReportError>([&] { blad.CalcStyle(0, 1); }),
              S("De berekening van cel A2 faalt (in StyleA2, regel 4): deling door nul"));
    EXPECT_EQ(FoutTekst<EReportError>([&] { blad.CalcCell(1, 1); }),
              S("De berekening van cel B2 faalt (in de gemeenschappelijke code, regel 3): deling door nul"));

    // A compile error, and a formula that does not end.
    TRekenBlad fout;
    MaakBlad(fout, 2, 2);
    ZetFormules(fout, {{"A1", "7"}, {"B2", "Begin\n  Result := 1;\n  Result := Onbekend;\nEnd;"}});
    EXPECT_TRUE(FoutTekst<EReportError>([&] { fout.Compile(); }).startsWith(S("An error occurred when compiling : \"B2, regel 3: ")));

    const qint64 saved = TScriptExec::DefaultInstructionBudget();
    TScriptExec::SetDefaultInstructionBudget(1000);
    TRekenBlad lus;
    MaakBlad(lus, 1, 1);
    ZetFormules(lus, {{"A1", "Begin\n  Result := 0;\n  while True do\n    Result := 1;\nEnd;"}});
    CompileerEnLaad(lus);
    TScriptExec::SetDefaultInstructionBudget(saved);
    const QString stop = FoutTekst<EReportError>([&] { lus.CalcCell(0, 0); });
    EXPECT_TRUE(QRegularExpression(S("^De berekening van cel A1 is gestopt: ze duurde langer dan 1\\.000 stappen "
                                     "\\(in A1, regel [34]\\)\\."))
                    .match(stop)
                    .hasMatch())
        << stop.toStdString();
}

// A formula that keeps allocating stops at the memory budget with the cell
// and its line; the memory comes back and the next calculation runs.
TEST(RekenbladCompileren, AFormulaThatKeepsAllocatingStopsAndTheNextCalculationRuns)
{
    const qint64 saved = TScriptExec::DefaultMemoryBudget();
    TScriptExec::SetDefaultMemoryBudget(8 * 1024 * 1024);
    TRekenBlad blad;
    MaakBlad(blad, 2, 1);
    ZetFormules(blad, {{"A1", "21"},
                       {"B1", "Begin\n  Result := 0;\n  while True do\n    Result := [Result, StringOfChar('x', 100000) + "
                              "IntToStr(A1)];\nEnd;"}});
    CompileerEnLaad(blad);
    TScriptExec::SetDefaultMemoryBudget(saved);
    const qint64 before = Scriptvalue::HeldBytes();
    EXPECT_EQ(FoutTekst<EReportError>([&] { blad.CalcCell(1, 0); }),
              S("De berekening van cel B1 is gestopt (in B1, regel 4): Het script zou meer dan 8 MB geheugen "
                "gebruiken, de grens voor één berekening."));
    EXPECT_LT(Scriptvalue::HeldBytes() - before, 64 * 1024);
    EXPECT_EQ(blad.CalcCell(0, 0).ToInteger(), 21);
    EXPECT_TRUE(FoutTekst<EReportError>([&] { blad.CalcCell(1, 0); }).startsWith(S("De berekening van cel B1 is gestopt")));
}

TEST(RekenbladCompileren, CellsInACycleGiveAClearErrorAndTheSheetStaysUsable)
{
    TRekenBlad blad;
    MaakBlad(blad, 2, 2);
    ZetFormules(blad, {{"A1", "B1 + 1"}, {"B1", "A1 * 2"}, {"A2", "42"}});
    CompileerEnLaad(blad);
    const QString fout = FoutTekst<EReportError>([&] { blad.CalcCell(0, 0); });
    EXPECT_EQ(fout, S("De formules van cel A1 verwijzen in een kring naar elkaar (of zijn te diep genest); de "
                      "berekening is gestopt."));
    EXPECT_TRUE(FoutTekst<EReportError>([&] { blad.CalcCell(1, 0); }).contains(S("cel B1")));
    EXPECT_TRUE(blad.CalcCell(0, 1).Identical(TScriptValue(42)));
    blad.SetIgnoreCalcErrors(true);
    EXPECT_TRUE(blad.CalcCell(0, 0).IsNull());
    EXPECT_TRUE(blad.CalcCell(0, 1).Identical(TScriptValue(42)));
}

TEST(RekenbladCompileren, ForeignMachineCodeIsRefusedThenCompiledFromTheFormulas)
{
    TRekenBlad blad;
    MaakBlad(blad, 1, 1);
    ZetFormules(blad, {{"A1", "3 * 4"}});
    // The earlier engine's code, as an existing sheet stores it.
    blad.SetMachineCode(QByteArray("IFPS\x01\x00\x00\x00\x17\x00\x00\x00", 12));
    EXPECT_EQ(FoutTekst<EReportError>([&] { blad.LoadMachineCode(); }), S("Error loading data in execution engine"));
    EXPECT_FALSE(blad.Compiled());
    // Also after a stored round trip.
    TRekenBlad geladen;
    Laad(geladen, Bytes(blad));
    EXPECT_TRUE(geladen.HaveMachineCode());
    EXPECT_THROW(geladen.LoadMachineCode(), EReportError);
    EXPECT_FALSE(geladen.Compiled());
    geladen.Compile();
    geladen.LoadMachineCode();
    EXPECT_TRUE(geladen.CalcCell(0, 0).Identical(TScriptValue(12)));
}

TEST(RekenbladCompileren, AnAttachedMatrixIsForgottenWhenItIsDestroyed)
{
    TRekenBlad blad;
    EXPECT_TRUE(blad.OwnsPunten());
    auto* buiten = new TKlasPunten(nullptr);
    blad.SetPunten(buiten);
    EXPECT_EQ(blad.Punten(), buiten);
    EXPECT_FALSE(blad.OwnsPunten());
    delete buiten;
    ASSERT_NE(blad.Punten(), nullptr);
    EXPECT_NE(blad.Punten(), buiten);
    EXPECT_TRUE(blad.OwnsPunten());

    TKlasPunten tweede;
    blad.SetPunten(&tweede);
    blad.SetPunten(nullptr);
    EXPECT_TRUE(blad.OwnsPunten());
    EXPECT_NE(blad.Punten(), &tweede);
    {
        // A sheet that goes first unregisters itself.
        TRekenBlad kort;
        kort.SetPunten(&tweede);
    }
}

TEST(RekenbladCompileren, ClearKeepsDescriptionsAndOptionallyTheGrades)
{
    TRekenBlad blad;
    VulKlas(*blad.Punten());
    MaakBlad(blad, 2, 2);
    ZetFormules(blad, {{"A1", "1"}});
    blad.CommonCode().Add(S("{ gedeeld }"));
    CompileerEnLaad(blad);
    blad.Clear(false);
    EXPECT_EQ(blad.ColCount(), 2);
    EXPECT_EQ(blad.FindCell(1, 1), nullptr);
    EXPECT_FALSE(blad.Compiled());
    EXPECT_FALSE(blad.HaveMachineCode());
    EXPECT_EQ(blad.CommonCode().Count(), 0);
    EXPECT_EQ(blad.FontDefCount(), 0);
    EXPECT_EQ(blad.Punten()->VakCount(), 2);
    blad.Clear(true);
    EXPECT_EQ(blad.Punten()->VakMap().size(), 0);
    EXPECT_EQ(blad.Punten()->OpmerkingCount(), 0);
}

// --------------------------------------------------------------------- stored forms

namespace {

QByteArray VoorbeeldStream(TRekenBlad& blad)
{
    MaakBlad(blad, 2, 3);
    ZetFormules(blad, {{"A1", "Punt('WIS', 'P1')"}, {"B3", "A1 * 2"}});
    blad.GetCell(1, 2)->SetStyleCode(S("fiTotaal"));
    blad.GetCell(1, 2)->SetTekortCode(S("IsTekort(B3, 50)"));
    blad.GetCell(1, 2)->Formatting().SetDecimals(1);
    blad.GetCell(1, 2)->Formatting().SetShortageCharBefore(S("("));
    blad.ColInfo().Items(1)->SetCode(S("ATT"));
    blad.ColInfo().Items(1)->PickList().SetText(S("goed\r\nzwak\r\n"));
    blad.RowInfo().Items(2)->SetOmschrijving(S("Wiskunde \xe2\x82\xac"));
    blad.CommonCode().Add(S("{ gedeelde code }"));
    CompileerEnLaad(blad);
    return Bytes(blad);
}

} // namespace

TEST(RekenbladStream, RoundTripKeepsEverythingAndTheCodeRuns)
{
    TRekenBlad blad;
    VulKlas(*blad.Punten());
    const QByteArray bytes = VoorbeeldStream(blad);
    EXPECT_EQ(qFromLittleEndian<qint32>(bytes.constData()), 8);

    TRekenBlad geladen;
    Laad(geladen, bytes);
    EXPECT_EQ(Bytes(geladen), bytes);
    EXPECT_EQ(geladen.ColCount(), 2);
    EXPECT_EQ(geladen.RowCount(), 3);
    EXPECT_EQ(geladen.ColInfo().Items(1)->PickList().ToQStringList(), QStringList({S("goed"), S("zwak")}));
    EXPECT_FALSE(geladen.ColInfo().Items(0)->HasPickList());
    EXPECT_EQ(geladen.RowInfo().Items(2)->Omschrijving(), S("Wiskunde \xe2\x82\xac"));
    EXPECT_EQ(geladen.GetCell(1, 2)->Formatting().Decimals(), 1);
    EXPECT_EQ(geladen.GetCell(1, 2)->Formatting().ShortageCharBefore(), S("("));
    EXPECT_EQ(geladen.FontDefCount(), 9);
    // The grades come after the sheet.
    VulKlas(*geladen.Punten());
    geladen.LoadMachineCode();
    EXPECT_TRUE(geladen.CalcCell(1, 2).Identical(TScriptValue(15000)));
    EXPECT_EQ(geladen.CalcStyle(1, 2), Rekenblad::fiTotaal);
}

TEST(RekenbladStream, VersionsFromSevenAreRead)
{
    TRekenBlad blad;
    QByteArray bytes = VoorbeeldStream(blad);
    for (qint32 versie : {6, 0, -1}) {
        qToLittleEndian<qint32>(versie, bytes.data());
        TRekenBlad geladen;
        EXPECT_EQ(FoutTekst<EReportError>([&] { Laad(geladen, bytes); }),
                  S("Ongeldige versie van rapport stream: %1").arg(versie));
    }
    // The example formats set no text, so the layout of version 7 is the same.
    qToLittleEndian<qint32>(7, bytes.data());
    TRekenBlad zeven;
    blad.GetCell(1, 2)->Formatting().Reset();
    QByteArray zonderTekst = Bytes(blad);
    qToLittleEndian<qint32>(7, zonderTekst.data());
    Laad(zeven, zonderTekst);
    EXPECT_EQ(zeven.GetCell(0, 0)->Code(), S("Punt('WIS', 'P1')"));
    EXPECT_TRUE(zeven.HaveMachineCode());
}

TEST(RekenbladStream, DamagedStreamsRaiseAClearError)
{
    TRekenBlad blad;
    const QByteArray bytes = VoorbeeldStream(blad);
    for (int lengte : {4, 20, int(bytes.size()) / 2, int(bytes.size()) - 1}) {
        TRekenBlad geladen;
        EXPECT_THROW(Laad(geladen, bytes.left(lengte)), EQumoError) << lengte;
    }
    // A huge row count is refused before anything is allocated.
    TRekenBlad leeg;
    QByteArray kop;
    {
        QBuffer b(&kop);
        b.open(QIODevice::WriteOnly);
        Rekenblad::WriteInteger(b, 8);
        Rekenblad::WriteInteger(b, 0);
        Rekenblad::WriteInteger(b, 0x7FFFFFFF);
    }
    EXPECT_TRUE(FoutTekst<EQumoError>([&] { Laad(leeg, kop); }).startsWith(S("Ongeldige gegevensstroom: ")));
}

TEST(RekenbladStream, BlobIsZlibAtLevelNineAndFilesAreNotCompressed)
{
    TRekenBlad blad;
    const QByteArray bytes = VoorbeeldStream(blad);

    TQumoClientDataSet ds;
    ds.FieldDefs().Add(S("RB_BLAD"), TFieldType::ftBlob);
    ds.CreateDataSet();
    ds.Append();
    blad.SaveToBlobField(*ds.FieldByName(S("RB_BLAD")));
    ds.Post();
    const QByteArray blob = ds.FieldByName(S("RB_BLAD"))->AsBytes();
    EXPECT_EQ(blob, Compression::Deflate(bytes, 9));
    EXPECT_EQ(blob.left(2), QByteArray("\x78\xda"));

    TRekenBlad geladen;
    geladen.LoadFromBlobField(*ds.FieldByName(S("RB_BLAD")));
    EXPECT_EQ(Bytes(geladen), bytes);

    // Any zlib reader unpacks the blob.
    QProcess python;
    python.start(S("/usr/bin/python3"),
                 {S("-c"), S("import sys, zlib; sys.stdout.write(zlib.decompress(sys.stdin.buffer.read()).hex())")});
    if (!python.waitForStarted(10000))
        GTEST_SKIP() << "python3 is not installed";
    python.write(blob);
    python.closeWriteChannel();
    ASSERT_TRUE(python.waitForFinished(60000));
    ASSERT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    EXPECT_EQ(python.readAllStandardOutput(), bytes.toHex());

    QTemporaryDir dir;
    const QString file = dir.filePath(S("blad.rb"));
    blad.SaveToFile(file);
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), bytes);
    TRekenBlad uitBestand;
    uitBestand.LoadFromFile(file);
    EXPECT_EQ(Bytes(uitBestand), bytes);
    EXPECT_THROW(uitBestand.LoadFromFile(dir.filePath(S("ontbreekt.rb"))), EReportError);
}
