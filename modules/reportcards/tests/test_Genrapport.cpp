// Older-format report sheets generated from a subject model and a period
// model: the cell formulas for the layouts the generator knows, the
// options dialog and its rules, and the screen that writes the sheets of
// many old-model points models at once (institution 2 of the demo school,
// Sint-Michiels, with its old-model PM1 and models the tests add).

#include "pointsmodel/Frmrapportgenoptions.h"
#include "pointsmodel/Frmspreadsheetingroep.h"
#include "pointsmodel/Genrapport.h"
#include "rtl/Literal.h"

#include "Modaldialogs.h"
#include "Moduletest.h"
#include "Rapporten.h"
#include "Repsheet.h"
#include "comn/Cliconf.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Inifiles.h"
#include "rtl/Stringlist.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "Testpaths.h"

#include <QBuffer>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QKeyEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

using namespace Genrapport;

// The parts made here share block 1 (weight 2, printed on 100) and subject 11 (weight 3, printed
// on 50). The numbers in the expected formulas come from these values: [B3,2] and [B4,3] are the
// two weights. Only the code, weight and print maximum of the part vary.
TVakRij Onderdeel(const char* code, int weging = 1, int afdrukop = 10)
{
    TVakRij rij;
    rij.MBID = 1;
    rij.MBOmschrijving = S("Talen");
    rij.MBVolgorde = 1;
    rij.MBWeging = 2;
    rij.MBAfdrukOp = 100;
    rij.MAID = 11;
    rij.MACode = S("WIS");
    rij.MAOmschrijving = S("Wiskunde");
    rij.MAVolgorde = 1;
    rij.MAWeging = 3;
    rij.MAAfdrukOp = 50;
    rij.MNID = 100 + rij.MNVolgorde;
    rij.MNCode = S(code);
    rij.MNOmschrijving = S(code);
    rij.MNWeging = weging;
    rij.MNAfdrukOp = afdrukop;
    return rij;
}

// The code also serves as the description, so a header reading P1 doesn't show which of the two
// was used.
TPeriodeRij Periode(int id, const char* code, int volgorde, int schaal, const char* relatief)
{
    return TPeriodeRij{id, S(code), S(code), volgorde, schaal, S(relatief)};
}

// Gives the script of a cell with its lines joined. A missing cell gives "<geen cel>" and a cell
// without script an empty text, so a test can tell the two apart.
QString Code(const Repsheet::TReportSpreadSheet& sheet, const char* cell)
{
    const Repsheet::TCell* c = sheet.CellByName(S(cell));
    return c ? c->Code().ToQStringList().join(QLatin1Char('\n')) : S("<geen cel>");
}

// Describes one period total in a form that can be written inline. The pairs in Periodes are a
// period id and its weight, in that order.
struct TTotaalDef
{
    TTotaalType Type;
    int Positie;
    const char* Naam;
    QList<std::pair<int, int>> Periodes;
};

// Turns the definitions into the byte stream in which a period model keeps its totals, by way of
// the real classes. The generator then has to read the stored format and not a structure made for
// the test.
QByteArray Totalen(const QList<TTotaalDef>& defs)
{
    TPeriodeTotalen totalen;
    for (const TTotaalDef& def : defs) {
        TPeriodeTotaal* t = totalen.AddPeriodeTotaal();
        t->TotaalType = def.Type;
        t->Positie = def.Positie;
        t->Naam = S(def.Naam);
        // The same for all totals, which is why the scaled columns of totals end in ",20)" in the
        // expected formulas.
        t->AfdrukOp = 20;
        for (const auto& [id, weging] : def.Periodes)
            t->Periodes.AddPeriode(id, weging);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    totalen.SaveToStream(buffer);
    return bytes;
}

// Switches on the three kinds of extra rows: report total, blocks and subjects. The scale of 10
// returns as SCALEDPOINT(B2,10) in the row of the report total.
TGenOpties AlleRijen()
{
    TGenOpties opties;
    opties.ShowBlocks = true;
    opties.ShowSubjects = true;
    opties.TotalOverBlocks = true;
    opties.TotalPrintScale = 10;
    return opties;
}

// Two periods P1 (B, C) and P2 (D, E); with every row: the report total in
// row 2, the block in 3, the subject in 4, WIS1 (weight 1) in 5 and WIS2
// (weight 0) in 6.
void BouwVolledig(Repsheet::TReportSpreadSheet& sheet, const QByteArray& totalen = {},
                  const char* code1 = "WIS1", const char* periode1 = "P1")
{
    // WIS2 belongs to the same block and subject and gets the next order, so it lands below WIS1.
    // Its weight of 0 lets the tests see a part that is shown without counting.
    TVakRij wis2 = Onderdeel("WIS2", 0);
    wis2.MNVolgorde = 2;
    BuildSheet(sheet, {Onderdeel(code1), wis2},
               {Periode(1, periode1, 1, 1, "+"), Periode(2, "P2", 2, 1, "+")}, totalen, AlleRijen());
}

// ------------------------------------------------------------------ formulas

TEST(GenRapport, TheScaleOfAPeriodGivesThePrintMaximumOfItsScaledPoint)
{
    // With maximum 10 for the part, a relative scale of 2 gives 2 * 10 = 20 and an absolute one
    // gives 2. A scale of 0 would make a useless maximum, so the part's own 10 is used for either
    // sign.
    struct TCase
    {
        const char* Relatief;
        int Schaal;
        const char* Verwacht;
    } const cases[] = {
        {"+", 2, "SCALEDPOINT(B2,20)"}, // relative: the part's maximum times the scale
        {"-", 2, "SCALEDPOINT(B2,2)"},  // absolute: the scale itself
        {"+", 0, "SCALEDPOINT(B2,10)"}, // no scale: the part's own maximum
        {"-", 0, "SCALEDPOINT(B2,10)"},
    };
    for (const TCase& c : cases) {
        Repsheet::TReportSpreadSheet sheet;
        // Default options give no total, block or subject rows, so the single part sits in row 2
        // under the headers.
        BuildSheet(sheet, {Onderdeel("WIS1", 1, 10)}, {Periode(1, "P1", 1, c.Schaal, c.Relatief)}, {}, TGenOpties());
        EXPECT_EQ(Code(sheet, "B2"), S("PUNT('WIS1','P1')")) << c.Relatief << c.Schaal;
        EXPECT_EQ(Code(sheet, "C2"), S(c.Verwacht)) << c.Relatief << c.Schaal;
        EXPECT_EQ(Code(sheet, "A2"), S("'WIS1'"));
        // A period takes two columns: B with brackets in its header holds the grade itself, and C
        // with the plain name holds the grade scaled for print.
        EXPECT_EQ(Code(sheet, "B1"), S("'[P1]'"));
        EXPECT_EQ(Code(sheet, "C1"), S("'P1'"));
    }
}

// Totals are built from the bottom up: B4 sums the parts, B3 the subjects by way of B4 with weight
// 3, and B2 the blocks by way of B3 with weight 2. Each scaled cell refers to the cell on its
// left.
TEST(GenRapport, BlocksSubjectsAndTheReportTotalTakeTheirRowsAndWeights)
{
    Repsheet::TReportSpreadSheet sheet;
    BouwVolledig(sheet);
    const std::pair<const char*, const char*> cellen[] = {
        {"A3", "'Talen'"},
        {"A4", "'Wiskunde'"},
        {"A5", "'WIS1'"},
        {"A6", "'WIS2'"},
        // The report total in row 2 over the block with its weight.
        {"B2", "SCALEDSUM([B3,2])"},
        {"C2", "SCALEDPOINT(B2,10)"},
        {"B3", "SCALEDSUM([B4,3])"},
        {"C3", "SCALEDPOINT(B3,100)"},
        // WIS2 weighs 0: it has its cells but is left out of the total.
        {"B4", "SCALEDSUM([B5,1])"},
        {"C4", "SCALEDPOINT(B4,50)"},
        {"B5", "PUNT('WIS1','P1')"},
        {"C5", "SCALEDPOINT(B5,10)"},
        {"B6", "PUNT('WIS2','P1')"},
        {"D6", "PUNT('WIS2','P2')"},
        {"E6", "SCALEDPOINT(D6,10)"},
    };
    for (const auto& [cel, code] : cellen)
        EXPECT_EQ(Code(sheet, cel), S(code)) << cel;
    // Fatal, because the lines below use the returned pointers directly and a null would end the
    // whole test program.
    ASSERT_NE(sheet.RowInfo().InfoByLocation(2), nullptr);
    EXPECT_EQ(sheet.RowInfo().InfoByLocation(2)->RowType(), Repsheet::rtRapportTotaal);
    EXPECT_EQ(sheet.RowInfo().InfoByLocation(3)->RowType(), Repsheet::rtBlokTotaal);
    EXPECT_EQ(sheet.RowInfo().InfoByLocation(5)->RowType(), Repsheet::rtVakOnderdeel);
    EXPECT_EQ(sheet.ColInfo().InfoByLocation(4)->ColType(), Repsheet::ctPeriode);
    EXPECT_EQ(sheet.ColInfo().InfoByLocation(5)->ColType(), Repsheet::ctScaledPeriode);
    // The fonts of block, subject, part, points, period and total.
    EXPECT_EQ(sheet.FontDefCount(), 6);
    EXPECT_EQ(sheet.CellByName(S("A3"))->FontIndex(), gfBlok);
    EXPECT_EQ(sheet.CellByName(S("B2"))->FontIndex(), gfTotaal);
    EXPECT_EQ(sheet.CellByName(S("B4"))->FontIndex(), gfPunten);
}

// The row of the report total isn't reserved when it is off. All rows then move up by one: block
// 2, subject 3, part 4, and the references in the formulas move along.
TEST(GenRapport, WithoutTheReportTotalDataStartsInRowTwo)
{
    Repsheet::TReportSpreadSheet sheet;
    TGenOpties opties;
    opties.ShowBlocks = true;
    opties.ShowSubjects = true;
    opties.NoBlockTotals = true;
    opties.SubjectTotalsAsText = true;
    BuildSheet(sheet, {Onderdeel("WIS1")}, {Periode(1, "P1", 1, 1, "+")}, {}, opties);
    EXPECT_EQ(Code(sheet, "A2"), S("'Talen'"));
    EXPECT_EQ(Code(sheet, "B2"), QString()); // no block total: an empty cell
    EXPECT_EQ(Code(sheet, "B3"), S("SCALEDSUM([B4,1])"));
    // With SubjectTotalsAsText the subject total takes the subject's own font, where otherwise it
    // has the font for points, as B4 has in the full sheet.
    EXPECT_EQ(sheet.CellByName(S("B3"))->FontIndex(), gfVak);
    EXPECT_EQ(Code(sheet, "B4"), S("PUNT('WIS1','P1')"));
}

// A total takes two columns behind the periods, in order of position: Jaar is F and G, Enkel H and
// I, Nul J and K, Opm L and M, Delib N and O, Gem P and Q, Med R and S. The sum for Jaar in F5
// weighs B5 with 1 and D5 with 2. Of the two periods listed for Opm only P2 appears.
TEST(GenRapport, PeriodTotalsFromTheLegacyListOfThePeriodModel)
{
    Repsheet::TReportSpreadSheet sheet;
    BouwVolledig(sheet, Totalen({{ttSom, 3, "Jaar", {{1, 1}, {2, 2}}},
                                 {ttSom, 4, "Enkel", {{2, 1}}},
                                 {ttSom, 5, "Nul", {{1, 0}, {2, 0}}},
                                 {ttOpmerking, 6, "Opm", {{1, 1}, {2, 1}}},
                                 {ttdeliberatiePunt, 7, "Delib", {{1, 1}}},
                                 {ttklasgemiddelde, 8, "Gem", {{1, 1}, {2, 1}}},
                                 {ttmediaan, 9, "Med", {{1, 1}, {99, 1}}}}));
    const std::pair<const char*, const char*> cellen[] = {
        {"F1", "'[Jaar]'"},
        {"G1", "'Jaar'"},
        {"F5", "SCALEDSUM([B5,1,D5,2])"},
        {"G5", "SCALEDPOINT(F5,20)"},
        // In a total column a part of weight 0 is listed with 0.
        {"F4", "SCALEDSUM([F5,1,F6,0])"},
        {"G4", "SCALEDPOINT(F4,20)"},
        {"F2", "SCALEDSUM([F3,2])"},
        // One period: the term without weight and without SCALEDSUM.
        {"H5", "D5"},
        {"I5", "SCALEDPOINT(H5,20)"},
        // All weights 0: only the headers.
        {"J1", "'[Nul]'"},
        {"J5", ""},
        {"K5", ""},
        {"L5", "''"},
        {"M5", "OPMERKING('WIS1','P2')"},
        {"M6", "OPMERKING('WIS2','P2')"},
        {"N5", "B5"},
        {"O5", "SCALEDDELIBPOINT(N5,20)"},
        {"P5", "SCALEDSUM([Klasgemiddelde('WIS1','P1'),1,Klasgemiddelde('WIS1','P2'),1])"},
        // A period not in the model is skipped.
        {"R6", "KlasMediaan('WIS2','P1')"},
    };
    for (const auto& [cel, code] : cellen)
        EXPECT_EQ(Code(sheet, cel), S(code)) << cel;
    // The types are given to the columns of totals too, which lets other screens pick the scaled
    // one of each pair.
    EXPECT_EQ(sheet.ColInfo().InfoByLocation(6)->ColType(), Repsheet::ctTotaal);
    EXPECT_EQ(sheet.ColInfo().InfoByLocation(7)->ColType(), Repsheet::ctScaledTotaal);
}

// The options have to arrive on the sheet itself, since they take effect when it is shown or
// printed. The indicator is given as 'D'x and arrives as Dx: quotes are dropped from it.
TEST(GenRapport, SheetOptionsFollowTheGenerationOptions)
{
    Repsheet::TReportSpreadSheet sheet;
    TGenOpties opties;
    opties.DelibIndicator = S("'D'x");
    opties.ShowShortage = true;
    opties.ShortageLevel = 60;
    opties.CharBefore = QLatin1Char('<');
    opties.ShowMaximum = true;
    opties.Separator = S(" op ");
    BuildSheet(sheet, {Onderdeel("WIS1")}, {Periode(1, "P1", 1, 1, "+")}, {}, opties);
    EXPECT_EQ(sheet.DelibIndicator(), S("Dx"));
    EXPECT_TRUE(sheet.ShowShortage());
    EXPECT_EQ(sheet.ShortageLevel(), 60);
    EXPECT_EQ(sheet.ShortageCharBefore(), QLatin1Char('<'));
    EXPECT_TRUE(sheet.AppendScale());
    EXPECT_EQ(sheet.ScaleSeparator(), S(" op "));

    // Anything above 100 percent is refused with an exception. The text is compared exactly
    // because it is a message for the user.
    opties.ShortageLevel = 300;
    try {
        BuildSheet(sheet, {Onderdeel("WIS1")}, {Periode(1, "P1", 1, 1, "+")}, {}, opties);
        // Reached only when BuildSheet returned normally, so a missing exception can't pass
        // unnoticed.
        ADD_FAILURE() << "a level above 100 was accepted";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "Percent van punten is maximaal 100");
    }
}

// A code holding a quote stays one string literal in every call it is
// pasted into, so a code cannot add script of its own.
TEST(GenRapport, ACodeWithAQuoteStaysOneLiteral)
{
    // In a Pascal string literal a quote is written twice: the code A'B has to appear as 'A''B'.
    // The kinds of call are tested separately, because the codes are pasted into each of them.
    Repsheet::TReportSpreadSheet sheet;
    BouwVolledig(sheet, Totalen({{ttklasgemiddelde, 3, "Gem", {{1, 1}}}, {ttOpmerking, 4, "Opm", {{1, 1}}}}),
                 "A'B", "P'1");
    EXPECT_EQ(Code(sheet, "B5"), S("PUNT('A''B','P''1')"));
    EXPECT_EQ(Code(sheet, "F5"), S("Klasgemiddelde('A''B','P''1')"));
    EXPECT_EQ(Code(sheet, "I5"), S("OPMERKING('A''B','P''1')"));

    // The code X'); looks like the end of a string and of the call. With its quote doubled it
    // stays inside the literal, and the call is closed after the period as usual.
    Repsheet::TReportSpreadSheet boos;
    BouwVolledig(boos, Totalen({{ttmediaan, 3, "Med", {{1, 1}}}}), "X');", "P1");
    EXPECT_EQ(Code(boos, "B5"), S("PUNT('X'');','P1')"));
    EXPECT_EQ(Code(boos, "F5"), S("KlasMediaan('X'');','P1')"));
}

// The generated cells are the sheet script's own: the grade model's
// compiler takes every one of them.
TEST(GenRapport, TheGeneratedSheetCompiles)
{
    // Uses one total of each of five kinds and a code with a quote, so that the various forms of
    // generated formulas go through the compiler together.
    Repsheet::TReportSpreadSheet sheet;
    BouwVolledig(sheet,
                 Totalen({{ttSom, 3, "Jaar", {{1, 1}, {2, 2}}},
                          {ttOpmerking, 4, "Opm", {{2, 1}}},
                          {ttdeliberatiePunt, 5, "Delib", {{1, 1}}},
                          {ttklasgemiddelde, 6, "Gem", {{1, 1}, {2, 1}}},
                          {ttmediaan, 7, "Med", {{1, 1}}}}),
                 "A'B");
    EXPECT_TRUE(sheet.Compile()) << sheet.CompileErrors().size();
}

// A second opinion: the cells as a Pascal unit that Free Pascal compiles in
// Delphi mode against stubs of the functions they call.
TEST(GenRapport, TheGeneratedCellsCompileWithFreePascal)
{
    // The path of the compiler is fixed when the tests are built. An empty one means that there is
    // none, and the test is then skipped and not failed.
    const QString fpc = QString::fromUtf8(QUMO_FPC);
    if (fpc.isEmpty())
        GTEST_SKIP() << "no Free Pascal";
    Repsheet::TReportSpreadSheet sheet;
    BouwVolledig(sheet,
                 Totalen({{ttSom, 3, "Jaar", {{1, 1}, {2, 2}}},
                          {ttOpmerking, 4, "Opm", {{2, 1}}},
                          {ttdeliberatiePunt, 5, "Delib", {{1, 1}}},
                          {ttklasgemiddelde, 6, "Gem", {{1, 1}, {2, 1}}},
                          {ttmediaan, 7, "Med", {{1, 1}}}}),
                 "X');");
    QTemporaryDir dir;
    // The stub unit goes next to the program, where the compiler finds it through the working
    // directory set below.
    ASSERT_TRUE(QFile::copy(Testpaths::Path(Testpaths::GenrapportStub), dir.filePath(S("genrapportstub.pas"))));
    QByteArray unit = "program gencheck;\n{$mode delphi}\nuses SysUtils, Variants, genrapportstub;\n";
    // Cells refer to cells further on, such as B2 to B3 and B3 to B4, while Pascal wants a name
    // declared before its use. Declaring them all forward first makes the order of the cells
    // irrelevant.
    for (int i = 0; i < sheet.CellCount(); ++i)
        unit += "function " + sheet.Cells(i)->CellName().toUtf8() + ": Variant; forward;\n";
    // A cell becomes a function with the cell's name and its script as the result. A reference
    // such as B5 in a formula is then a valid call without arguments, so the script can be pasted
    // in unchanged.
    for (int i = 0; i < sheet.CellCount(); ++i) {
        const Repsheet::TCell* cell = sheet.Cells(i);
        const QString code = cell->Code().ToQStringList().join(QLatin1Char(' '));
        // A cell without script becomes Null, because an assignment without an expression would
        // not compile.
        unit += "function " + cell->CellName().toUtf8() + ": Variant;\nbegin\n  Result := " +
                (code.isEmpty() ? QByteArray("Null") : code.toUtf8()) + ";\nend;\n";
    }
    // The main block is empty: the program is only compiled, not run, so the stubs need not
    // calculate anything sensible.
    unit += "begin\nend.\n";
    QFile program(dir.filePath(S("gencheck.pas")));
    ASSERT_TRUE(program.open(QIODevice::WriteOnly));
    program.write(unit);
    // Closed before the compiler starts, so that the buffered text is really in the file when it
    // is read.
    program.close();
    QProcess proces;
    proces.setWorkingDirectory(dir.path());
    proces.start(fpc, {S("-Mdelphi"), S("-vew"), S("gencheck.pas")});
    // The limit of 120000 milliseconds keeps a compiler that hangs from holding up the whole run.
    ASSERT_TRUE(proces.waitForFinished(120000));
    // Errors and warnings are asked for with -vew and shown on failure, since the exit code alone
    // doesn't tell which cell is wrong.
    EXPECT_EQ(proces.exitCode(), 0) << proces.readAllStandardOutput().toStdString();
}

// ------------------------------------------------------------------ the options dialog

class GenOptionsTest : public TModuleTest
{
protected:
    GenOptionsTest() : TModuleTest("GenOptionsTest") {}
};

// The boxes are clicked and not set, so that the rules run in the way a user sets them off. One
// dialog is used throughout: later steps build on the state left by earlier ones.
TEST_F(GenOptionsTest, TheRulesOfTheDialog)
{
    TRapportGenOptionsForm dialog;
    // All boxes unticked; the subject totals follow the subject rows.
    EXPECT_FALSE(dialog.CBBlokHoofding->isChecked());
    EXPECT_FALSE(dialog.EAfdrukOp->isEnabled());
    EXPECT_FALSE(dialog.CBBlokTotaalTekst->isEnabled());
    EXPECT_FALSE(dialog.CBGeenVakTotalen->isEnabled());
    EXPECT_EQ(dialog.ETekortOnder->text(), S("50"));
    EXPECT_EQ(dialog.EKarVoor->text(), S("*"));

    // The report total asks a print maximum and shows the block rows, which
    // with totals make the subject rows with totals.
    dialog.CBTotaal->click();
    EXPECT_TRUE(dialog.EAfdrukOp->isEnabled());
    EXPECT_EQ(dialog.EAfdrukOp->text(), S("100"));
    EXPECT_TRUE(dialog.CBBlokHoofding->isChecked());
    EXPECT_TRUE(dialog.CBVakHoofding->isChecked());
    // As long as the blocks have totals the subject rows are required, so their box is ticked and
    // locked. Giving up the block totals just below releases it.
    EXPECT_FALSE(dialog.CBVakHoofding->isEnabled());
    EXPECT_FALSE(dialog.CBGeenVakTotalen->isEnabled());
    dialog.CBGeenBlokTotalen->click();
    EXPECT_TRUE(dialog.CBVakHoofding->isEnabled());
    EXPECT_TRUE(dialog.CBGeenVakTotalen->isEnabled());

    // Only digits in the number edits.
    dialog.EAfdrukOp->clear();
    for (const QChar c : S("1a2")) {
        // Keys are sent one by one because setText() would go round the handling of key presses.
        // Of "1a2" the letter is swallowed and 12 remains.
        QKeyEvent druk(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(dialog.EAfdrukOp, &druk);
    }
    EXPECT_EQ(dialog.EAfdrukOp->text(), S("12"));

    // The separator belongs to the printed maximum: ticking the box proposes "/", and unticking it
    // empties and disables the edit.
    dialog.CBAfdrukMax->click();
    EXPECT_EQ(dialog.EScheiding->text(), S("/"));
    dialog.CBAfdrukMax->click();
    EXPECT_EQ(dialog.EScheiding->text(), QString());
    EXPECT_FALSE(dialog.EScheiding->isEnabled());
    dialog.CBTekorten->click();
    EXPECT_TRUE(dialog.EKarNa->isEnabled());

    Genrapport::TGenOpties opties;
    dialog.EDelib->setText(S("'d'"));
    // Copies the state of the controls into the options. The maximum is the 12 typed above and the
    // level and the character before are the defaults 50 and *; an empty edit for the character
    // after gives a null QChar.
    dialog.ApplyTo(opties);
    EXPECT_TRUE(opties.TotalOverBlocks);
    EXPECT_EQ(opties.TotalPrintScale, 12);
    EXPECT_TRUE(opties.NoBlockTotals);
    EXPECT_TRUE(opties.ShowShortage);
    EXPECT_EQ(opties.CharBefore, QLatin1Char('*'));
    EXPECT_EQ(opties.CharAfter, QChar());
    EXPECT_EQ(opties.ShortageLevel, 50);
}

// With the report total on and no print maximum OK keeps the dialog open;
// "&Annuleren" closes it all the same.
TEST_F(GenOptionsTest, CancelAlwaysClosesOkNeedsAPrintMaximum)
{
    // An empty maximum and a zero are both refused, as there would be nothing to scale the report
    // total to.
    for (const char* maximum : {"", "0"}) {
        TRapportGenOptionsForm dialog;
        // Shown without running modally, so the test can go on and read isVisible(); the clicks on
        // the buttons then close it or leave it open.
        dialog.show();
        dialog.CBTotaal->click();
        dialog.EAfdrukOp->setText(S(maximum));
        dialog.BOK->click();
        EXPECT_TRUE(dialog.isVisible()) << maximum;
        dialog.BAnnuleren->click();
        EXPECT_FALSE(dialog.isVisible()) << maximum;
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
    }
    // The counterpart with a valid maximum, which proves that OK was held back by the value and
    // not by the button itself.
    TRapportGenOptionsForm dialog;
    dialog.show();
    dialog.CBTotaal->click();
    dialog.EAfdrukOp->setText(S("20"));
    dialog.BOK->click();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

// The first dialog lives in a block of its own, so it is gone before the settings are read. What
// the second one shows can then only come from the ini file.
TEST_F(GenOptionsTest, StandardOptionsAreKeptAndReadBack)
{
    {
        TRapportGenOptionsForm dialog;
        dialog.show();
        dialog.CBTotaal->click();
        dialog.EAfdrukOp->setText(S("40"));
        dialog.CBTekorten->click();
        dialog.EKarNa->setText(S("!"));
        dialog.EDelib->setText(S("DL"));
        // Without this tick OK would use the options once; with it they are written as the
        // defaults for the next time.
        dialog.CBStandaard->click();
        dialog.BOK->click();
    }
    // The boxes are stored together as bits in one number: 1 + 2 + 16 + 128 = 147. The subject bit
    // is in it although its box was not clicked, because the total ticks it.
    TStringList lines;
    TMemIniFile(Cliconf::GetSettingsIniFileName()).ReadSectionValues(S("TRapportGenOptionsForm"), lines);
    // Total (bit 0), blocks (1), subjects (4), shortages (7).
    EXPECT_EQ(lines.Values(S("Options")), S("147"));
    // The characters are stored as their codes: 33 for ! and 42 for *, so a character that means
    // something in an ini file can do no harm.
    EXPECT_EQ(lines.Values(S("Cafter")), S("33"));
    EXPECT_EQ(lines.Values(S("CBefore")), S("42"));

    // The constructor reads the stored options back, so the new dialog needs no call to load them.
    TRapportGenOptionsForm weer;
    EXPECT_TRUE(weer.CBTotaal->isChecked());
    EXPECT_EQ(weer.EAfdrukOp->text(), S("40"));
    EXPECT_TRUE(weer.CBTekorten->isChecked());
    EXPECT_EQ(weer.EKarNa->text(), S("!"));
    EXPECT_EQ(weer.EDelib->text(), S("DL"));
}

// ------------------------------------------------------------------ sheets in group

class SpreadSheetInGroepTest : public TModuleTest
{
protected:
    SpreadSheetInGroepTest() : TModuleTest("SpreadSheetInGroepTest") {}

    void SetUp() override
    {
        TModuleTest::SetUp();
        LoadModule("reportcards");
        // A period model TRIM (T1, T2 on 20) and a subject model EG (block
        // BASIS with WISK and NED) of Sint-Michiels.
        Exec(S("INSERT INTO PERIODEMODEL (MP_ID, MP_INSTELLING_FK, MP_CODE, MP_OMSCHRIJVING, MP_VAN, MP_TOT, MP_FLAGS) "
               "VALUES (15001, 2, 'TRIM', 'Trimesters', '2025-09-01', '2999-06-30', 1)"));
        // Both periods have the absolute scale 20, so the sheets made from them contain
        // SCALEDPOINT(...,20) whatever the maximum of the part.
        Exec(S("INSERT INTO PERIODEMODELPERIODE (PE_ID, PE_PERIODEMODEL_FK, PE_CODE, PE_OMSCHRIJVING, PE_VOLGORDE, "
               "PE_AFDRUKSCHAAL, PE_RELATIEVESCHAAL) VALUES (15001, 15001, 'T1', 'Trimester 1', 1, 20, '-'), "
               "(15002, 15001, 'T2', 'Trimester 2', 2, 20, '-')"));
        Exec(S("INSERT INTO VAKKENMODEL (MV_ID, MV_INSTELLING_FK, MV_CODE, MV_OMSCHRIJVING) "
               "VALUES (15001, 2, 'EG', 'Vakken eerste graad')"));
        Exec(S("INSERT INTO VAKKENBLOK (MB_ID, MB_VAKKENMODEL_FK, MB_CODE, MB_OMSCHRIJVING, MB_VOLGORDE, MB_AFDRUKOP) "
               "VALUES (15001, 15001, 'BASIS', 'Basisvorming', 1, 100)"));
        Exec(S("INSERT INTO VAKKENMODELVAK (MA_ID, MA_VAKKENBLOK_FK, MA_CODE, MA_OMSCHRIJVING, MA_VOLGORDE, MA_AFDRUKOP) "
               "VALUES (15001, 15001, 'WISK', 'Wiskunde', 1, 100), (15002, 15001, 'NED', 'Nederlands', 2, 100)"));
        // Each subject gets one part with the same code and description. In a sheet the two look
        // alike, and only the row tells them apart.
        Exec(S("INSERT INTO VAKONDERDEEL (MN_ID, MN_VAK_FK, MN_CODE, MN_OMSCHRIJVING, MN_VOLGORDE, MN_AFDRUKOP) "
               "VALUES (15001, 15001, 'WISK', 'Wiskunde', 1, 100), (15002, 15002, 'NED', 'Nederlands', 1, 100)"));
        // Five old-model points models of Sint-Michiels: PM1 of the demo
        // (on the demo's own models), four more on these models but PM1Z,
        // and a model of the newer kind that is not offered.
        Exec(S("INSERT INTO PUNTENMODEL (MU_ID, MU_CODE, MU_OMSCHRIJVING, MU_OPTIES, MU_INSTELLING_FK, MU_VAN, MU_TOT, "
               "MU_PERIODEMODEL_FK, MU_VAKKENMODEL_FK) VALUES "
               "(15001, 'PM1B', 'B', 2, 2, '2025-09-01', '2999-06-30', 15001, 15001), "
               "(15101, 'PM1C', 'C', 2, 2, '2025-09-01', '2999-06-30', 15001, 15001), "
               "(15102, 'PM1D', 'D', 2, 2, '2025-09-01', '2999-06-30', 15001, 15001), "
               "(15103, 'PM1Z', 'Z', 2, 2, '2025-09-01', '2999-06-30', NULL, NULL), "
               "(15104, 'PM1N', 'nieuw model', 0, 2, '2025-09-01', '2999-06-30', 15001, 15001)"));
    }

    // Opens the screen on institution 2. It returns null if the screen could not be made, so
    // callers assert the result.
    TSpreadSheetInGroepForm* Open()
    {
        TQumoForm* form = Mgrdock::NewQumoFormWithBrowser(nullptr, TSpreadSheetInGroepForm::StaticClassName());
        // The institution browser is the screen's master; a form that is null is passed on as null
        // and reported by the check below.
        auto* lijst = dynamic_cast<TQumoDBForm*>(form ? form->GetMasterBrowserForm() : nullptr);
        EXPECT_NE(lijst, nullptr);
        if (lijst) {
            // Moves the master to the institution before the screen uses it. Choosing it in the
            // lookup further down is what makes preparing possible.
            EXPECT_TRUE(lijst->MainDataSet()->Locate(S("IS_ID"), QVariant(2)));
        }
        auto* screen = dynamic_cast<TSpreadSheetInGroepForm*>(form);
        EXPECT_NE(screen, nullptr);
        if (!screen)
            return nullptr;
        screen->SetRightsMask(TQumoDBForm::RightsAll);
        screen->show();
        screen->LEInstelling()->SetLookupID(2);
        return screen;
    }

    // Joins a model's code to its tick mark, as in PM1B+ or PM1B-, so one comparison covers which
    // models are listed, their order and what is ticked. It leaves the dataset behind its last
    // record.
    static QStringList Codes(TQumoClientDataSet& ds)
    {
        QStringList codes;
        for (ds.First(); !ds.Eof(); ds.Next())
            codes << ds.FieldByName(S("MU_CODE"))->AsString() + ds.FieldByName(S("MU_SELECTED"))->AsString();
        return codes;
    }

    // Ticks the given codes through the grid's model, as a user would. A code that isn't in the
    // list is passed over silently. The function returns void because a fatal gtest check can't be
    // used in one that returns a value.
    static void Tick(TSpreadSheetInGroepForm* form, const QStringList& codes)
    {
        auto* grid = form->findChild<TQumoDBgrid*>(S("GModellen"));
        ASSERT_NE(grid, nullptr);
        TQumoClientDataSet& ds = *form->CDSPuntenModellen();
        int row = 0;
        // The row number runs along with the records, also for models that are not ticked, since
        // the grid is addressed by row and not by key.
        for (ds.First(); !ds.Eof(); ds.Next(), ++row)
            if (codes.contains(ds.FieldByName(S("MU_CODE"))->AsString()))
                grid->Model().SetRowChecked(row, true);
    }

    // Reads the stored sheet from the database; an empty result stands for a model that has none.
    QByteArray Sheet(int muID)
    {
        return Value(QStringLiteral("SELECT MU_SPREADSHEET FROM PUNTENMODEL WHERE MU_ID = %1").arg(muID)).toByteArray();
    }
};

// A run over part of the list: the three ticked models get their sheets, and PM1 must come out
// unchanged.
TEST_F(SpreadSheetInGroepTest, ThreeOfFiveModelsGetTheirSheetsInOneRun)
{
    TSpreadSheetInGroepForm* form = Open();
    ASSERT_NE(form, nullptr);
    Trigger(form, "AVoorbereiden");
    // Only old-model points models are offered, none ticked.
    EXPECT_EQ(Codes(*form->CDSPuntenModellen()),
              (QStringList{"PM1-", "PM1B-", "PM1C-", "PM1D-", "PM1Z-"}));
    // Taken before the run, to compare it byte for byte afterwards. PM1 is in the list but not
    // ticked.
    const QByteArray pm1 = Sheet(2);
    Tick(form, {S("PM1B"), S("PM1C"), S("PM1D")});
    // The handler is set before the action is triggered, because the options dialog is modal and
    // the action doesn't return until it is closed.
    Modaldialogs::OnModal<TRapportGenOptionsForm>([](TRapportGenOptionsForm& dialog) {
        dialog.CBVakHoofding->click();
        dialog.BOK->click();
    });
    Trigger(form, "AAanmaken");
    // Shows that the number and the total count the ticked models, three here, and not the five in
    // the list.
    EXPECT_EQ(form->Voortgang(),
              (QStringList{"Model 1 van 3: PM1B", "Model 2 van 3: PM1C", "Model 3 van 3: PM1D"}));
    for (int muID : {15001, 15101, 15102}) {
        const QByteArray bytes = Sheet(muID);
        ASSERT_FALSE(bytes.isEmpty()) << muID;
        // The stream as it was written, not compressed: it loads back.
        QByteArray kopie = bytes;
        // QBuffer works on the bytes it is given through a pointer that is not const, hence the
        // copy made above.
        QBuffer buffer(&kopie);
        buffer.open(QIODevice::ReadOnly);
        Repsheet::TReportSpreadSheet sheet;
        sheet.LoadFromStream(buffer);
        // The options ask for subject rows, so row 2 is the heading Wiskunde and the part follows
        // in row 3. T1 is printed on 20, absolute, which gives the 20 in C3.
        EXPECT_EQ(Code(sheet, "A2"), S("'Wiskunde'")) << muID;
        EXPECT_EQ(Code(sheet, "B3"), S("PUNT('WISK','T1')")) << muID;
        EXPECT_EQ(Code(sheet, "C3"), S("SCALEDPOINT(B3,20)")) << muID;
    }
    EXPECT_EQ(Sheet(2), pm1);
    EXPECT_FALSE(form->findChild<QWidget*>(S("PProgress"))->isVisible());
}

// PM1 uses the demo's own subject and period model, so this run covers data that the fixture did
// not add. Without subject rows A2 is the first part.
TEST_F(SpreadSheetInGroepTest, TheDemoModelPM1GetsTheSheetOfItsOwnModels)
{
    TSpreadSheetInGroepForm* form = Open();
    ASSERT_NE(form, nullptr);
    Trigger(form, "AVoorbereiden");
    Tick(form, {S("PM1")});
    Modaldialogs::OnModal<TRapportGenOptionsForm>([](TRapportGenOptionsForm& dialog) { dialog.BOK->click(); });
    Trigger(form, "AAanmaken");
    // The texts of any dialogs are printed on failure, since a failed run shows its reason there.
    EXPECT_TRUE(FDialogs.Texts().isEmpty()) << FDialogs.Texts().join(S(" | ")).toStdString();
    EXPECT_EQ(form->Voortgang(), QStringList{"Model 1 van 1: PM1"});
    QByteArray kopie = Sheet(2);
    ASSERT_FALSE(kopie.isEmpty());
    QBuffer buffer(&kopie);
    buffer.open(QIODevice::ReadOnly);
    Repsheet::TReportSpreadSheet sheet;
    sheet.LoadFromStream(buffer);
    EXPECT_EQ(Code(sheet, "A2"), S("'Wiskunde'"));
}

// PM1B comes before PM1Z in the list and is saved on its own before the next one starts. The
// failure of PM1Z therefore costs only its own sheet.
TEST_F(SpreadSheetInGroepTest, TheRunStopsAtTheFirstFailureAndKeepsTheEarlierSheets)
{
    TSpreadSheetInGroepForm* form = Open();
    ASSERT_NE(form, nullptr);
    Trigger(form, "AVoorbereiden");
    Tick(form, {S("PM1B"), S("PM1Z")});
    Modaldialogs::OnModal<TRapportGenOptionsForm>([](TRapportGenOptionsForm& dialog) { dialog.BOK->click(); });
    Trigger(form, "AAanmaken");
    ASSERT_GE(FDialogs.Count(), 1);
    // PM1Z has no subject model; the empty key is read as 0, which is the number in the message.
    EXPECT_EQ(FDialogs.Last().Text, S("Geen vakken voor vakkenmodel 0"));
    EXPECT_FALSE(Sheet(15001).isEmpty());
    EXPECT_TRUE(Sheet(15103).isEmpty());
    // The message was expected, so it is removed and does not count as an unforeseen dialog at the
    // end of the test.
    FDialogs.Clear();
}

// Two ways to stop before anything is written: no ticks gives a message at once, and cancelling
// the options ends the action without one.
TEST_F(SpreadSheetInGroepTest, NothingIsGeneratedWithoutTicksOrWhenTheOptionsAreCancelled)
{
    TSpreadSheetInGroepForm* form = Open();
    ASSERT_NE(form, nullptr);
    Trigger(form, "AVoorbereiden");
    Trigger(form, "AAanmaken");
    EXPECT_EQ(FDialogs.Last().Text, S("Geen puntenmodellen geselecteerd."));
    FDialogs.Clear();

    Tick(form, {S("PM1B")});
    Modaldialogs::OnModal<TRapportGenOptionsForm>([](TRapportGenOptionsForm& dialog) { dialog.BAnnuleren->click(); });
    Trigger(form, "AAanmaken");
    EXPECT_TRUE(Sheet(15001).isEmpty());
    // An empty progress list shows that the run did not start at all. It was not broken off
    // halfway.
    EXPECT_TRUE(form->Voortgang().isEmpty());
    // The tick of PM1B survives the cancel, so the user can try again without selecting once more.
    EXPECT_EQ(Codes(*form->CDSPuntenModellen()), (QStringList{"PM1-", "PM1B+", "PM1C-", "PM1D-", "PM1Z-"}));
}

// Cancelling returns the screen to its first step. The ticks are not remembered: preparing again
// for the same institution loads a fresh list.
TEST_F(SpreadSheetInGroepTest, CancelDropsTheTicksAndClosesTheList)
{
    TSpreadSheetInGroepForm* form = Open();
    ASSERT_NE(form, nullptr);
    Trigger(form, "AVoorbereiden");
    // Ticks the whole list, including PM1Z, although that model can't be generated; this only
    // shows during a run.
    Trigger(form, "AAlleModellen");
    EXPECT_EQ(Codes(*form->CDSPuntenModellen()), (QStringList{"PM1+", "PM1B+", "PM1C+", "PM1D+", "PM1Z+"}));
    Trigger(form, "AAnnuleren");
    EXPECT_FALSE(form->CDSPuntenModellen()->Active());
    EXPECT_EQ(form->LEInstelling()->GetLookupID(), -1);
    // The institution was emptied by the cancel, and preparing needs one, so the action is
    // disabled until it is chosen again.
    EXPECT_FALSE(Enabled(form, "AVoorbereiden"));
    EXPECT_EQ(form->findChild<QToolButton*>(S("BUitvoeren"))->defaultAction()->objectName(), S("AVoorbereiden"));
    form->LEInstelling()->SetLookupID(2);
    Trigger(form, "AVoorbereiden");
    EXPECT_EQ(Codes(*form->CDSPuntenModellen()), (QStringList{"PM1-", "PM1B-", "PM1C-", "PM1D-", "PM1Z-"}));
}

// Uses the generator without the screen, with just a connection and two model ids, to see its own
// messages and what it writes.
TEST_F(SpreadSheetInGroepTest, TheGeneratorNamesAMissingModel)
{
    TGenerateRapportDataModule generator;
    generator.SetConnection(FServer.Connection());
    QBuffer stream;
    stream.open(QIODevice::WriteOnly);
    // Runs the generator for a subject model mv and a period model mp and returns the message of
    // the exception, or an empty text on success. The same generator and stream are used each
    // time.
    const auto fout = [&](int mv, int mp) {
        generator.SetVakkenModelID(mv);
        generator.SetPeriodeModelID(mp);
        try {
            generator.Generate(stream);
        } catch (const std::exception& e) {
            return QString::fromUtf8(e.what());
        }
        return QString();
    };
    EXPECT_EQ(fout(999, 15001), S("Geen vakken voor vakkenmodel 999"));
    EXPECT_EQ(fout(15001, 999), S("Geen periodes voor periodemodel 999"));
    // Both models are checked before anything is written: after two failures the stream is still
    // empty, so a failed run can't leave half a sheet behind.
    EXPECT_EQ(stream.size(), 0);
    // The valid pair works on the generator that has just failed twice, so a failure leaves no
    // state behind that blocks the next run.
    EXPECT_EQ(fout(15001, 15001), QString());
    EXPECT_GT(stream.size(), 0);
}

} // namespace
