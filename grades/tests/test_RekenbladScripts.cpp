// The standard functions and host functions, each as a one-formula sheet
// over a small class grade matrix.
#include "Dmrekenbladscripts.h"
#include "Rekenblad.h"
#include "Testhulp.h"
#include "test_RekenbladHulp.h"

#include "rtl/Stringlist.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace RekenbladHulp;

namespace {

// Pairs one formula with the value its cell must give. Code is script text, so an expression, a
// quoted literal or a whole Begin/End block all fit.
struct TFormule
{
    const char* Code;
    TScriptValue Verwacht;
};

// Every formula in its own cell of one sheet (compiled once).
class RekenbladFuncties : public ::testing::Test
{
protected:
    // Builds a new sheet and grade matrix on every call, so a test may change PickList and call
    // this again without leftovers from the first run. With huidigeLeerling false the matrix stays
    // filled but no pupil is selected.
    void Reken(std::initializer_list<TFormule> formules, bool huidigeLeerling = true)
    {
        TRekenBlad blad;
        VulKlas(*blad.Punten());
        if (!huidigeLeerling)
            blad.Punten()->SetCurrentLeerling(-1);
        // One column wide, with a row per formula: formula number r lives in cell (0, r), and both
        // loops below rely on that.
        MaakBlad(blad, 1, int(formules.size()));
        // The list period's column: its code is the period's.
        blad.ColInfo().Items(0)->SetCode(S("ATT"));
        // An empty PickList leaves the column without a list, which is a case of its own in the
        // tests.
        if (!PickList.isEmpty())
            blad.ColInfo().Items(0)->PickList().SetText(PickList);
        int r = 0;
        for (const TFormule& f : formules)
            blad.GetCell(0, r++)->SetCode(S(f.Code));
        // Compiling comes after the last SetCode, as the cells are calculated from the compiled
        // sheet.
        CompileerEnLaad(blad);
        r = 0;
        for (const TFormule& f : formules) {
            const TScriptValue v = blad.CalcCell(0, r++);
            // The tolerance applies just when both sides are doubles. Any other pair, an integer
            // against a double included, must pass Identical, so the expected value has to be
            // written in the kind the formula returns.
            if (f.Verwacht.Kind() == TScriptKind::Double && v.Kind() == TScriptKind::Double)
                EXPECT_NEAR(v.RawDouble(), f.Verwacht.RawDouble(), 1e-9) << f.Code;
            else
                EXPECT_TRUE(v.Identical(f.Verwacht)) << f.Code << " gaf " << v.KindName().toStdString() << " "
                                                      << Variants::VarToStr(v).toStdString();
        }
    }

    // A text grade is stored as a code of -1000 or lower that counts down from the first entry:
    // -1000 is "goed" and -1002 is the third entry, "zwak".
    QString PickList = S("goed\r\nvoldoende\r\nzwak\r\n");
};

// The expected value for "no grade". The word Null inside the formula texts is the script's own
// and has nothing to do with this constant.
const TScriptValue Null = TScriptValue::Null();

} // namespace

// Grades are in ten-thousandths, so ScaledPoint(7500, 20) is 7500 / 10000 * 20 = 15. IsTekortRound
// rounds the percentage before comparing: 4995 is 49.95, which becomes 50.0 at one decimal and is
// no shortage, while 4994 becomes 49.9 and is one. BuisPunt gives the points below half times the
// weight: 4000 is one point short of 5 out of 10, so weight 2 gives 2.
TEST_F(RekenbladFuncties, StandardFunctions)
{
    // ScaledSum takes value and weight in turn and returns the weighted mean: (7500 * 2 + 5000 *
    // 1) / 3 = 20000 / 3. A pair whose value is -1, Null or text drops out together with its
    // weight, and so does the pair with weight 1.5, leaving 7500. With no pair left the result is
    // Null. The fi sum of 28 is what the codes 0 to 7 add up to, so it would not notice two of
    // them swapped.
    Reken({
        {"ScaledSum([7500, 2, 5000, 1])", TScriptValue(20000.0 / 3)},
        {"ScaledSum([-1, 2, 5000, 1])", TScriptValue(5000.0)},
        {"ScaledSum([-1, 2])", Null},
        {"ScaledSum([Null, 2, 'A', 1, 6000, 1])", TScriptValue(6000.0)},
        // A sum of sums: the mean of a subject with parts counts with its fraction.
        {"ScaledSum([ScaledSum([7500, 2, 5000, 1]), 1, 5000, 1])", TScriptValue((20000.0 / 3 + 5000) / 2)},
        {"ScaledSum([7500, 2, 2.5, 1])", TScriptValue(15002.5 / 3)},
        {"ScaledSum([7500, 2, 5000, 1.5])", TScriptValue(7500.0)},
        {"ScaledSum([])", Null},
        {"ScaledPoint(7500, 20)", TScriptValue(15.0)},
        {"ScaledPoint(Null, 20)", Null},
        {"ScaledPoint('abc', 20)", TScriptValue(S("abc"))},
        {"ScaledPoint(6500.0, 20)", TScriptValue(13.0)},
        {"IsTekort(4999, 50)", TScriptValue(true)},
        {"IsTekort(5000, 50)", TScriptValue(false)},
        {"IsTekort(Null, 50)", TScriptValue(false)},
        {"IsTekort('A', 50)", TScriptValue(false)},
        {"IsTekort(4999.5, 50)", TScriptValue(true)},
        {"IsTekort(5000.0, 50)", TScriptValue(false)},
        {"IsTekortRound(4995, 50, 1)", TScriptValue(false)},
        {"IsTekortRound(4994, 50, 1)", TScriptValue(true)},
        {"IsTekortRound(4949, 50, 0)", TScriptValue(true)},
        {"IsTekortRound(4950, 50, 0)", TScriptValue(false)},
        {"IsTekortRound(4999, 50, 2)", TScriptValue(true)},
        {"IsTekortRound(Null, 50, 0)", TScriptValue(false)},
        {"IsTekortRound(4994.9, 50, 1)", TScriptValue(true)},
        {"IsTekortRound(4995.2, 50, 1)", TScriptValue(false)},
        {"BuisPunt(4000, 1)", TScriptValue(1.0)},
        {"BuisPunt(4000, 2)", TScriptValue(2.0)},
        {"BuisPunt(5000, 1)", TScriptValue(0.0)},
        {"BuisPunt(6000, 3)", TScriptValue(0)},
        {"BuisPunt(Null, 1)", TScriptValue(0)},
        {"BuisPunt(4000.0, 1)", TScriptValue(1.0)},
        {"BuisPunt('x', 1)", TScriptValue(0)},
        {"fiBlok + fiVak + fiVakOnderdeel + fiPunt + fiPeriode + fiTotaal + fiTekort + fiOpmerking", TScriptValue(28)},
        {"fiCustom", TScriptValue(8)},
    });
}

// Subjects and periods are found by name or by code. An unknown subject, period or pupil gives the
// text "?-9999", whereas a known one without a grade gives Null; remarks give an empty text in
// both cases.
TEST_F(RekenbladFuncties, GradesOfTheCurrentAndOfAGivenPupil)
{
    Reken({
        {"Punt('Wiskunde', 'Periode 1')", TScriptValue(7500)},
        {"Punt('WIS', 'P1')", TScriptValue(7500)},
        {"Punt('FR', 'P1')", TScriptValue(S("A"))},
        {"Punt('FR', 'EX')", Null},
        {"Punt('WIS', 'ATT')", TScriptValue(S("zwak"))},
        {"Punt('WIS', 'ONBEKEND')", TScriptValue(S("?-9999"))},
        {"Punt('ONBEKEND', 'P1')", TScriptValue(S("?-9999"))},
        {"LeerlingPunt(102, 'WIS', 'P1')", TScriptValue(4000)},
        {"LeerlingPunt(102, 'WIS', 'ATT')", TScriptValue(S("goed"))},
        {"LeerlingPunt(105, 'WIS', 'P1')", Null},
        {"LeerlingPunt(999, 'WIS', 'P1')", TScriptValue(S("?-9999"))},
        {"Opmerking('WIS', 'P1')", TScriptValue(S("Goed <b>gewerkt</b> & \"netjes\""))},
        {"Opmerking('WIS', 'EX')", TScriptValue(QString())},
        {"Opmerking('ONBEKEND', 'P1')", TScriptValue(QString())},
        {"LeerlingOpmerking(101, 'Wiskunde', 'P1')", TScriptValue(S("Goed <b>gewerkt</b> & \"netjes\""))},
        {"LeerlingOpmerking(102, 'WIS', 'P1')", TScriptValue(QString())},
    });
}

TEST_F(RekenbladFuncties, TextCodeBeyondTheListAndNoPickList)
{
    // -1002 in a list of two entries.
    PickList = S("goed\r\nzwak\r\n");
    // The entry number is -1000 - (-1002) = 2, but a list of two entries ends at number 1, so the
    // number comes back behind a question mark.
    Reken({{"Punt('WIS', 'ATT')", TScriptValue(S("?-2"))}});
    // A column without a pick list: the code as a number.
    PickList = QString();
    Reken({{"Punt('WIS', 'ATT')", TScriptValue(S("?-1002"))}});
}

TEST_F(RekenbladFuncties, WithoutACurrentPupilGradesAreNullAndRemarksEmpty)
{
    // Functions that name a pupil or work on the class do not depend on the selection, so they
    // still answer here.
    Reken({{"Punt('WIS', 'P1')", Null},
           {"Opmerking('WIS', 'P1')", TScriptValue(QString())},
           {"LeerlingPunt(103, 'WIS', 'P1')", TScriptValue(9000)},
           {"KlasMaximum('WIS', 'P1')", TScriptValue(9000)}},
          false);
}

TEST_F(RekenbladFuncties, ClassStatistics)
{
    // Period P1 holds the four grades 4000, 6000, 7500 and 9000: their sum is 26500, the mean
    // 26500 / 4 = 6625 and the median (6000 + 7500) / 2 = 6750. Pupils without a grade do not
    // count. A known column without grades has count 0 but a Null sum and mean; an unknown column
    // has a Null count as well.
    Reken({
        {"KlasGemiddelde('WIS', 'P1')", TScriptValue(6625)},
        {"KlasMediaan('WIS', 'P1')", TScriptValue(6750)},
        {"KlasMinimum('WIS', 'P1')", TScriptValue(4000)},
        {"KlasMaximum('Wiskunde', 'Periode 1')", TScriptValue(9000)},
        {"PuntenAantal('WIS', 'P1')", TScriptValue(4)},
        {"PuntenSom('WIS', 'P1')", TScriptValue(26500)},
        // Above 16 bits.
        {"PuntenSom('WIS', 'EX')", TScriptValue(45000)},
        {"KlasGemiddelde('WIS', 'EX')", TScriptValue(9000)},
        {"PuntenAantal('WIS', 'LG')", TScriptValue(0)},
        {"PuntenSom('WIS', 'LG')", Null},
        {"KlasGemiddelde('WIS', 'LG')", Null},
        {"KlasMinimum('ONBEKEND', 'P1')", Null},
        {"PuntenAantal('WIS', 'ONBEKEND')", Null},
    });
}

TEST_F(RekenbladFuncties, DebugProceduresDoNothing)
{
    // The 5 is assigned after both calls, so it also shows that the script runs on past them.
    Reken({{"Begin\n  SendDebug('test');\n  SendVariant(Null);\n  Result := 5;\nEnd;", TScriptValue(5)}});
}

TEST(RekenbladHostFuncties, DeclarationsAndDescription)
{
    const QStringList& d = Dmrekenbladscripts::HostDeclarations();
    ASSERT_EQ(d.size(), 13);
    EXPECT_EQ(d[0], S("Function Punt(Vak,Periode : ansistring): Variant"));
    EXPECT_EQ(d[1], S("Function LeerlingPunt(LLID : Integer;Vak,Periode : ansistring): Variant;"));
    EXPECT_EQ(d[10], S("Function AppendPointScale(D : Double; Scale : Integer): ansistring;"));
    EXPECT_EQ(d[12], S("Procedure SendVariant(V : Variant);"));
    // One name fewer than there are declarations: AppendPointScale is declared but not bound.
    EXPECT_EQ(Dmrekenbladscripts::BoundHostNames().size(), 12);
    EXPECT_FALSE(Dmrekenbladscripts::BoundHostNames().contains(S("AppendPointScale")));

    TStringList lines;
    TRekenBlad blad;
    blad.AddStandardDescription(lines);
    QStringList verwacht = {S("{ ---------------------------------------------------------------------"),
                            S("  Standaard gekende functies : "), QString()};
    // The description lists the first ten declarations; AppendPointScale and the debug procedures
    // after it stay out.
    for (int i = 0; i < 10; ++i)
        verwacht.append(S("  ") + d[i]);
    verwacht.append(QString());
    verwacht.append(S("  ---------------------------------------------------------------------}"));
    EXPECT_EQ(lines.ToQStringList(), verwacht);
    // Index 12 is the three heading lines plus declaration 9, which pins the last function listed.
    EXPECT_EQ(verwacht[12], S("  Function PuntenSom(Vak,Periode : ansistring): Variant;"));

    // AppendPointScale is known to the compiler, but nothing answers it.
    MaakBlad(blad, 1, 1);
    ZetFormules(blad, {{"A1", "AppendPointScale(1.5, 20)"}});
    CompileerEnLaad(blad);
    EXPECT_THROW(blad.CalcCell(0, 0), Exception);
}

TEST(RekenbladHostFuncties, StandardSourceComesInItsOrder)
{
    TStringList lines;
    Dmrekenbladscripts::RekenbladScripts().GetStandardSource(lines);
    const QString tekst = lines.ToQStringList().join(QLatin1Char('\n'));
    // Starting at -1 lets the first text stand at position 0, yet still fails a text that is
    // missing, since indexOf then returns -1 and that is not greater.
    qsizetype vorige = -1;
    for (const char* deel : {"fiCustom = 8", "Function ScaledSum(", "Function ScaledPoint(", "Function IsTekort(",
                             "Function BuisPunt(", "Function IsTekortRound("}) {
        const qsizetype pos = tekst.indexOf(S(deel));
        EXPECT_GT(pos, vorige) << deel;
        vorige = pos;
    }
}
