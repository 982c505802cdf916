// Style sheets and print recipes against Free Pascal's own component
// writer: data/webrap/oracle_webrap.pas declares the same published
// properties, sets the same values and prints the streams it writes; our
// reader must read them and our writer must write the same bytes.

#include "pupils/WebRapAfdruk.h"
#include "pupils/WebRapStylesheet.h"

#include "classes/Componentstream.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "Testpaths.h"

#include <QDir>
#include <QMap>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

using enum TWebRapVaktype;
using enum TWebRapStyleDefTypes;

namespace {

// The vectors of the oracle program, compiled and run once per test run.
const QMap<QString, QByteArray>& OracleVectors()
{
    // The lambda runs on the first call and its result is kept for the life of the process,
    // whichever return it takes. After a failed compile the empty map is what stays, so later
    // tests fail on their missing vector instead of compiling again.
    static const QMap<QString, QByteArray> vectors = [] {
        QMap<QString, QByteArray> result;
        const QString fpc = QStandardPaths::findExecutable(QStringLiteral("fpc"));
        if (fpc.isEmpty()) {
            // ADD_FAILURE records the failure and carries on. The ASSERT macros cannot be used
            // here, because they return without a value and this lambda must return a map.
            ADD_FAILURE() << "Free Pascal (fpc) is needed for the web-report stream comparison";
            return result;
        }
        // A folder of its own: CTest may run several cases at once.
        QDir().mkpath(Testpaths::Path(Testpaths::BinaryDir));
        // QTemporaryDir does not create parent folders, hence the mkpath before it. Being static,
        // the folder lasts until the process ends and is then removed with the compiled program in
        // it.
        static QTemporaryDir dir(Testpaths::Path(Testpaths::BinaryDir, "/webrap_oracle_XXXXXX"));
        const QString work = dir.path();
        const QString source = Testpaths::Path(Testpaths::DataDir, "/webrap/oracle_webrap.pas");
        const QString program = work + QStringLiteral("/oracle_webrap");
        QProcess compile;
        // Both the unit output and the program go to the temporary folder, so the data folder with
        // the Pascal source stays free of build products.
        compile.start(fpc, {QStringLiteral("-Mobjfpc"), QStringLiteral("-Sh"), QStringLiteral("-O1"),
                            QStringLiteral("-v0"), QStringLiteral("-FU") + work, QStringLiteral("-o") + program,
                            source});
        // waitForFinished also returns false when the compiler could not be started or needs more
        // than 120 seconds; the exit code is looked at only after a normal wait.
        if (!compile.waitForFinished(120000) || compile.exitCode() != 0) {
            ADD_FAILURE() << "fpc failed: " << compile.readAllStandardOutput().toStdString()
                          << compile.readAllStandardError().toStdString();
            return result;
        }
        QProcess run;
        run.start(program, {});
        if (!run.waitForFinished(60000) || run.exitCode() != 0) {
            ADD_FAILURE() << "oracle_webrap failed: " << run.readAllStandardError().toStdString();
            return result;
        }
        for (const QByteArray& line : run.readAllStandardOutput().split('\n')) {
            // A line is a name, one blank and the bytes in hex: "recipe 5450" would become the key
            // "recipe" with the two bytes "TP". Lines without a blank, such as the empty piece
            // after the last newline, are skipped, and so are lines that begin with one. fromHex
            // ignores characters that are not hex digits, so a trailing carriage return does no
            // harm.
            const qsizetype blank = line.indexOf(' ');
            if (blank > 0)
                result.insert(QString::fromLatin1(line.left(blank)), QByteArray::fromHex(line.mid(blank + 1)));
        }
        return result;
    }();
    return vectors;
}

QByteArray Vector(const char* name)
{
    // An unknown name and a vector without bytes look the same here: both give an empty array. The
    // failure is recorded but the caller continues with that array, so further mismatches may
    // follow in the same test.
    const QByteArray bytes = OracleVectors().value(QString::fromLatin1(name));
    if (bytes.isEmpty())
        ADD_FAILURE() << "no oracle vector " << name;
    return bytes;
}

// A one-row dataset with a blob column, the way the screens hand one over.
struct TBlobRow
{
    // The row is appended and not posted; the tests write and read the field on this pending row.
    TBlobRow()
    {
        DataSet.FieldDefs().Add(QStringLiteral("BLOB"), TFieldType::ftBlob);
        DataSet.CreateDataSet();
        DataSet.Append();
    }
    TField* Field() const { return DataSet.FieldByName(QStringLiteral("BLOB")); }
    // Returns the field it has just filled, so that a load call can take it directly. The field
    // comes from DataSet, so the TBlobRow has to outlive its use.
    TField* With(const QByteArray& bytes)
    {
        Field()->SetAsBytes(bytes);
        return Field();
    }
    TQumoClientDataSet DataSet;
};

// The same changes the oracle's Customise makes.
void Customise(TWebRapStyleSheet& sheet)
{
    // Each value from here on must match the Pascal side exactly, since the streams are compared
    // byte for byte. A change on one side needs the same change in oracle_webrap.pas.
    TWebRapSSKolomStyleSheet* k = sheet.GetKolomStyleSheet();
    k->SetTotaalOverBlokken(true);
    k->SetAfdrukOp(QStringLiteral("20"));
    k->SetTotaalFixedSchaal(true);
    k->SetTotaalOnderaan(true);
    k->SetShowBlok(true);
    k->SetBlokOnderaan(true);
    k->SetShowVak(true);
    k->SetVakNoTotals(true);
    k->SetOPmerkingInVakOnderdeel(true);
    k->SetPeriodeOmschrijving(true);
    TWebRapSSFontTypeStyleSheet* f = sheet.GetFontTypeStyleSheet();
    TWebRapFontDef* punt = f->GetStyle(Punt)->FontDef();
    punt->SetName(QStringLiteral("Times New Roman"));
    punt->SetSize(-12);
    // Colours keep red in the lowest byte, so 0x0000FF is red and the 0xFF0000 below is blue.
    punt->SetColor(0x0000FF);
    punt->SetStyle(WebRapStyleBit(TWebRapFontDefStyle::fdsUnderline) | WebRapStyleBit(TWebRapFontDefStyle::fdsStrikeOut));
    f->GetStyle(Totaal)->SetColor(0xFF0000);
    // A system colour is stored as its own constant and not as the RGB value it stands for; the
    // custom test reads the same constant back.
    f->GetStyle(Tekort)->FontDef()->SetColor(WebRapTypes::clWindowText);
    f->GetStyle(Opmerking)->SetColor(0);
    TWebRapCellOpmaak* c = sheet.GetopmaakStyleSheet()->GetCellOpmaak();
    c->SetAantalDecimalen(2);
    c->SetGeenDecimalenBijGeheelgetal(true);
    c->SetTekortOnder(50);
    c->SetTekortTonenMetTekst(true);
    c->SetTekortTekstVoor(QStringLiteral("("));
    c->SetTekortTekstNa(QStringLiteral(")"));
    c->SetMaximumTonen(true);
    c->SetScheidingsteken(QStringLiteral("/"));
}

TEST(WebRapOracle, DefaultStyleSheetIsWrittenAndReadAsFreePascalDoes)
{
    // The comparisons go through toHex so that a mismatch prints as readable text.
    const QByteArray fpc = Vector("stylesheet_default");
    TWebRapStyleSheet sheet;
    EXPECT_EQ(Componentstream::ObjectToBytes(sheet).toHex(), fpc.toHex());

    // Reading the default stream over a changed sheet gives the defaults back.
    TWebRapStyleSheet read;
    // Empty strings are left out of a stream, so the default stream holds nothing that would clear
    // the "20" in AfdrukOp. The load has to reset the sheet before it reads.
    Customise(read);
    TBlobRow blob;
    read.LoadFromBlobField(blob.With(fpc));
    EXPECT_EQ(Componentstream::ObjectToBytes(read).toHex(), fpc.toHex());
    // Eight and not sixteen: the style definitions in the stream replace those already present
    // instead of being added to them.
    EXPECT_EQ(read.GetFontTypeStyleSheet()->GetStyleDefs()->Count(), 8);
}

TEST(WebRapOracle, CustomStyleSheetIsWrittenAndReadAsFreePascalDoes)
{
    const QByteArray fpc = Vector("stylesheet_custom");
    TWebRapStyleSheet sheet;
    Customise(sheet);
    EXPECT_EQ(Componentstream::ObjectToBytes(sheet).toHex(), fpc.toHex());

    TWebRapStyleSheet read;
    TBlobRow blob;
    read.LoadFromBlobField(blob.With(fpc));
    EXPECT_EQ(read.GetKolomStyleSheet()->AfdrukOp(), QStringLiteral("20"));
    EXPECT_TRUE(read.GetKolomStyleSheet()->PeriodeOmschrijving());
    const TWebRapFontDef* punt = read.GetFontTypeStyleSheet()->GetStyle(Punt)->FontDef();
    EXPECT_EQ(punt->Name(), QStringLiteral("Times New Roman"));
    EXPECT_EQ(punt->Size(), -12);
    EXPECT_EQ(punt->Color(), 0xFF);
    EXPECT_TRUE(punt->HasStyle(TWebRapFontDefStyle::fdsStrikeOut));
    EXPECT_FALSE(punt->HasStyle(TWebRapFontDefStyle::fdsBold));
    EXPECT_EQ(read.GetFontTypeStyleSheet()->GetStyle(Tekort)->FontDef()->Color(), WebRapTypes::clWindowText);
    // Customise leaves Vaktotaal alone, so this one shows that an unchanged definition keeps its
    // default background next to changed ones.
    EXPECT_EQ(read.GetFontTypeStyleSheet()->GetStyle(Vaktotaal)->Color(), WebRapTypes::clWindow);
    EXPECT_EQ(read.GetopmaakStyleSheet()->GetCellOpmaak()->TekortOnder(), 50);
    EXPECT_EQ(read.GetopmaakStyleSheet()->GetCellOpmaak()->Scheidingsteken(), QStringLiteral("/"));
    // Writing the loaded sheet again covers the properties that have no check of their own above.
    EXPECT_EQ(Componentstream::ObjectToBytes(read).toHex(), fpc.toHex());
}

// Fills a recipe with four rows, two columns and a cell for each pair, eight in all. The order of
// the Add calls fixes the order in the stream, so it must stay that of the Pascal program.
void BuildRecipe(TWebRapAfdrukRecept& r)
{
    const TWebRapVaktype types[] = {vtBlokTotaal, vtBlok, vtVak, vtOnderdeel};
    const int ids[] = {-1, 10, 12, 121};
    const bool selected[] = {true, true, false, true};
    for (int i = 0; i < 4; ++i) {
        TWebRapAfdrukRow* row = r.Rows()->Add();
        row->SetVaktype(types[i]);
        row->SetVakID(ids[i]);
        row->SetSelected(selected[i]);
    }
    TWebRapAfdrukPeriodesItem* col = r.Periodes()->Add();
    col->SetPeriodeType(TWebRapKOLOMSJABLOONType::rksPunt);
    col->SetNoemer(20);
    // Dates are day numbers with the time of day as the fraction, so .5 is noon. The fractions
    // used here are exact in binary, which lets the test compare them with EXPECT_EQ.
    col->SetPublicerenOudersVanDate(45000.5);
    col->SetPublicerenLeerlingTotDate(45100);
    col->SetPuntType(TWebRapPunttype::ptSom);
    col->SetCode(QStringLiteral("P1"));
    col->SetOmschrijving(QStringLiteral("Résultaat 1"));
    col->SetRelatief(true);
    col = r.Periodes()->Add();
    col->SetPeriodeType(TWebRapKOLOMSJABLOONType::rksOpmerking);
    col->SetKolomIdxBerekendOver(1);
    col->SetCode(QStringLiteral("OPM"));
    col->SetNoemerWegingVoorVertTotalen(true);
    for (int i = 0; i < 4; ++i) {
        for (int k = 0; k < 2; ++k) {
            // The column index comes first, then the ID and type of the row. Cells are added row
            // by row, so the cell for row i and column k ends up at index 2 * i + k.
            TWebRapAfdrukPuntenCellItem* cel = r.PuntenCellen()->Add(k, ids[i], types[i]);
            cel->SetEvaluatieverwijzingID(1000 * i + k);
            // Gives 20 in column 0 and 0 in column 1, while the next line gives 0 and 7, so both
            // properties occur with a zero and a non-zero value.
            cel->SetAfdrukNoemer(20 * (1 - k));
            cel->SetQuotatielijstID(7 * k);
            // Only the cells of the third row get dates; the others go into the stream with their
            // defaults. The -1.5 adds a negative date with a fraction.
            if (i == 2) {
                cel->SetPublicerenOudersVanDate(45001);
                cel->SetPublicerenOudersTotDate(45002.25);
                cel->SetPublicerenLeerlingVanDate(-1.5);
                cel->SetPublicerenLeerlingTotDate(45003);
            }
        }
    }
    Customise(*r.StyleSheet());
}

TEST(WebRapOracle, RecipeWithRowsColumnsAndCellsIsWrittenAndReadAsFreePascalDoes)
{
    const QByteArray fpc = Vector("recipe");
    TWebRapAfdrukRecept recept;
    BuildRecipe(recept);
    EXPECT_EQ(Componentstream::ObjectToBytes(recept).toHex(), fpc.toHex());

    TWebRapAfdrukRecept read;
    TBlobRow blob;
    read.LoadFromBlob(blob.With(fpc));
    // The counts are asserted, because the lines after them index into the collections and must
    // not run on a shorter one.
    ASSERT_EQ(read.Rows()->Count(), 4);
    EXPECT_EQ(read.Rows()->GetRow(3)->Vaktype(), vtOnderdeel);
    EXPECT_EQ(read.Rows()->GetRow(3)->VakID(), 121);
    EXPECT_FALSE(read.Rows()->GetRow(2)->Selected());
    ASSERT_EQ(read.Periodes()->Count(), 2);
    EXPECT_EQ(read.Periodes()->GetItem(0)->Omschrijving(), QStringLiteral("Résultaat 1"));
    EXPECT_EQ(read.Periodes()->GetItem(0)->PublicerenOudersVanDate(), 45000.5);
    EXPECT_EQ(read.Periodes()->GetItem(1)->PeriodeType(), TWebRapKOLOMSJABLOONType::rksOpmerking);
    ASSERT_EQ(read.PuntenCellen()->Count(), 8);
    // Index 5 is row 2, column 1 (2 * 2 + 1), which was given 1000 * 2 + 1 = 2001.
    EXPECT_EQ(read.PuntenCellen()->getItem(5)->EvaluatieverwijzingID(), 2001);
    EXPECT_EQ(read.PuntenCellen()->getItem(5)->PublicerenLeerlingVanDate(), -1.5);
    EXPECT_EQ(read.StyleSheet()->GetKolomStyleSheet()->AfdrukOp(), QStringLiteral("20"));
    // Filling the recipe from a blob does not count as a change by the user, even though it sets
    // rows, cells and style sheet.
    EXPECT_FALSE(read.Dirty());
    EXPECT_EQ(Componentstream::ObjectToBytes(read).toHex(), fpc.toHex());
}

} // namespace
