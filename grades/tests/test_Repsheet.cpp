// The older report spreadsheet: names, generated unit, standard source,
// point texts, streams of every version, and computing a compiled sheet.
#include "Dmrapportscripts.h"
#include "Dmrekenbladscripts.h"
#include "Repsheet.h"
#include "Testhulp.h"
#include "test_RekenbladHulp.h"

#include "db/Qumoclientdataset.h"
#include "rtl/Stringlist.h"
#include "script/Scriptexec.h"

#include <QBuffer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// Inside the unit's namespace, so TCell and friends are the older sheet's.
namespace Repsheet {


namespace {

QByteArray Opslaan(const TReportSpreadSheet& sheet)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    sheet.SaveToStream(buffer);
    return bytes;
}

void Laden(TReportSpreadSheet& sheet, QByteArray bytes)
{
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    sheet.LoadFromStream(buffer);
}

QStringList Regels(const TStringList& lines)
{
    return lines.ToQStringList();
}

// The lines of the cell's function in the unit CreateUnit made.
QStringList Functie(const TStringList& unit, const TCell& cell)
{
    QStringList result;
    for (int i = cell.StartLine(); i <= cell.StopLine(); ++i)
        result.append(unit.Strings(i - 1));
    return result;
}

::testing::AssertionResult Gelijk(const TScriptValue& actual, const TScriptValue& expected)
{
    if (actual.Identical(expected))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actual.KindName().toStdString() << '(' << Variants::VarToStr(actual).toStdString()
                                         << ") in plaats van " << expected.KindName().toStdString() << '('
                                         << Variants::VarToStr(expected).toStdString() << ')';
}

template <class TFunc>
void ExpectReportError(TFunc&& func, const QString& message)
{
    try {
        func();
        ADD_FAILURE() << "geen fout, verwacht: " << message.toStdString();
    } catch (const Repsheet::EReportError& e) {
        EXPECT_EQ(e.Message(), message);
    }
}

} // namespace

TEST(Repsheet, CellNamesAndColumnLetters)
{
    const std::pair<int, const char*> letters[] = {{1, "A"}, {26, "Z"}, {27, "AA"}, {52, "AZ"}, {53, "BA"},
                                                   {702, "ZZ"}, {0, ""}};
    for (const auto& [col, name] : letters)
        EXPECT_EQ(ColIndexName(col), S(name)) << col;

    int col = 0;
    int row = 0;
    ASSERT_TRUE(CellNameToColRow(S("ab12"), col, row));
    EXPECT_EQ(col, 28);
    EXPECT_EQ(row, 12);
    ASSERT_TRUE(CellNameToColRow(S("ZZ3"), col, row));
    EXPECT_EQ(col, 702);
    for (const char* bad : {"A0", "A", "", "A-1", "A1B", "A 1"})
        EXPECT_FALSE(CellNameToColRow(S(bad), col, row)) << bad;
    EXPECT_EQ(ColRowToCellName(4, 12), S("D12"));

    TReportSpreadSheet sheet;
    sheet.AddCell(4, 12);
    EXPECT_EQ(sheet.FindCellByName(S("d12")), sheet.FindCell(4, 12));
    EXPECT_EQ(sheet.CellByName(S("E1")), nullptr);
    ExpectReportError([&] { sheet.CellByName(S("12D")); }, S("Ongeldige cel naam : \"12D\"."));
}

TEST(Repsheet, SplitDescriptionValues)
{
    struct TCase
    {
        const char* Tekst;
        const char* Type;
        const char* Omschrijving;
        int ID;
    };
    const TCase cases[] = {
        {"V,12,Wiskunde", "V", "Wiskunde", 12},
        {"O,x,Meetkunde, algebra", "O", "Meetkunde, algebra", -1},
        {"PS,,Geschaald", "PS", "Geschaald", -1},
        {"X,alleen", "", "alleen", -1},
        {"zonder komma", "", "zonder komma", -1},
    };
    for (const TCase& c : cases) {
        QString type;
        QString omschrijving;
        int id = 0;
        SplitRowInfo(S(c.Tekst), type, omschrijving, id);
        EXPECT_EQ(type, S(c.Type)) << c.Tekst;
        EXPECT_EQ(omschrijving, S(c.Omschrijving)) << c.Tekst;
        EXPECT_EQ(id, c.ID) << c.Tekst;
        SplitColInfo(S(c.Tekst), type, omschrijving, id);
        EXPECT_EQ(type, S(c.Type)) << c.Tekst;
        EXPECT_EQ(ExtractColType(S(c.Tekst)), S(c.Type)) << c.Tekst;
    }
}

TEST(Repsheet, GeneratedUnitWrapsSingleLines)
{
    TReportSpreadSheet sheet;
    sheet.CommonCode().Add(S("{ eigen code }"));
    TCell* d5 = sheet.AddCell(4, 5);
    d5->SetCodeText(S("7"));
    TCell* e5 = sheet.AddCell(5, 5);
    e5->SetCodeText(S("D5*2"));
    TCell* f5 = sheet.AddCell(6, 5);
    f5->SetCodeText(S("Result := D5"));
    TCell* g5 = sheet.AddCell(7, 5);
    TCell* h5 = sheet.AddCell(8, 5);
    h5->SetCodeText(S("Begin\r\n  Result := 1;\r\nEnd;"));

    TStringList unit;
    sheet.CreateUnit(unit);
    const QStringList lines = Regels(unit);
    EXPECT_EQ(lines.mid(0, 9),
              (QStringList{S("{ Report code generated automatically. Do not edit.}"), S("{ eigen code }"),
                           S("Function D5 : Variant;Forward;"), S("Function E5 : Variant;Forward;"),
                           S("Function F5 : Variant;Forward;"), S("Function G5 : Variant;Forward;"),
                           S("Function H5 : Variant;Forward;"), QString(), S("Function D5 : Variant;")}));
    EXPECT_EQ(Functie(unit, *e5), (QStringList{S("Function E5 : Variant;"), S("Begin"), S("  Result:=D5*2;"), S("End;")}));
    EXPECT_EQ(Functie(unit, *f5), (QStringList{S("Function F5 : Variant;"), S("Begin"), S("Result := D5"), S("End;")}));
    EXPECT_EQ(Functie(unit, *g5), (QStringList{S("Function G5 : Variant;"), S("Begin"), S("  Result:=Null;"), S("End;")}));
    EXPECT_EQ(Functie(unit, *h5), (QStringList{S("Function H5 : Variant;"), S("Begin"), S("  Result := 1;"), S("End;")}));
    EXPECT_EQ(unit.Strings(e5->StartLine() - 1), S("Function E5 : Variant;"));

    // A compiler message's row finds its cell; lines outside the cells'
    // functions find none.
    EXPECT_EQ(sheet.FindCellWithPos(TPosObject(e5->StartLine() + 1, 3)), e5);
    EXPECT_EQ(sheet.FindCellWithPos(TPosObject(e5->StopLine(), 1)), e5);
    EXPECT_EQ(sheet.FindCellWithPos(TPosObject(2, 1)), nullptr);

    // One cell's unit holds only that body.
    TStringList one;
    sheet.CreateUnit(one, e5);
    EXPECT_EQ(one.Count(), 8 + 1 + 3);

    sheet.ClearProgram();
    EXPECT_EQ(e5->StartLine(), 0);
    EXPECT_EQ(e5->StopLine(), 0);

    EXPECT_EQ(e5->ShortText(), S("D5*2"));
    EXPECT_EQ(h5->ShortText(), S("(complexe formule)"));
    EXPECT_EQ(g5->ShortText(), QString());
    EXPECT_TRUE(e5->Modified());
}

TEST(Repsheet, StandardSourceAndDescription)
{
    TReportSpreadSheet sheet;
    TStringList description;
    sheet.AddStandardDescription(description);
    ASSERT_EQ(description.Count(), 17);
    EXPECT_EQ(description.Strings(3), S("  Function Punt(Vak,Periode : String): Variant"));
    EXPECT_EQ(description.Strings(13), S("  Function PuntenTekort(D : Double; Scale : Integer): String;"));
    EXPECT_EQ(description.Strings(14), S("  Function AppendPointScale(D : Double; Scale : Integer): String;"));

    TStringList plain;
    Dmrapportscripts::RapportScripts().GetStandardSource(plain, false, S("niet geslaagd"), 50, false);
    const QStringList sum = Dmrekenbladscripts::RekenbladScripts().ScaledSum().Strings().ToQStringList();
    EXPECT_EQ(Regels(plain).mid(0, int(sum.size())), sum);
    const QString plainText = Regels(plain).join(QLatin1Char('\n'));
    EXPECT_TRUE(plainText.contains(S("    Result := D;"))) << plainText.toStdString();
    EXPECT_FALSE(plainText.contains(S("PuntenTekort")));
    EXPECT_TRUE(plainText.contains(S("If A >= 5000 then")));
    EXPECT_TRUE(plainText.contains(S("Result := 'niet geslaagd';")));

    TStringList shortage;
    Dmrapportscripts::RapportScripts().GetStandardSource(shortage, true, S("d'l"), 45, true);
    const QString shortageText = Regels(shortage).join(QLatin1Char('\n'));
    EXPECT_TRUE(shortageText.contains(S("If A >= 4500 then")));
    EXPECT_TRUE(shortageText.contains(S("Result := PuntenTekort(D, Scale);")));
    EXPECT_TRUE(shortageText.contains(S("Result := AppendPointScale(D,Scale)")));
    // A quote in the indicator stays inside the script string.
    EXPECT_TRUE(shortageText.contains(S("Result := 'd''l';")));
    EXPECT_FALSE(shortageText.contains(QLatin1Char('%')));
}

TEST(Repsheet, PointFormat)
{
    struct TCase
    {
        double Waarde;
        int Digits;
        bool SkipDigits;
        bool SkipZero;
        const char* Tekst;
    };
    const TCase cases[] = {
        {7, 2, true, false, "7"},
        {7.5, 2, true, false, "7,50"},
        {7, 2, false, false, "7,00"},
        {7.004, 2, true, false, "7"},
        {0, 2, false, true, ""},
        {0, 2, false, false, "0"},
        {-3, 1, false, false, "0"},
        {-3, 1, false, true, ""},
        {0.009, 1, false, false, "0"},
        {0.01, 1, false, false, "0,0"},
        // Halves to even, as the runtime's Round.
        {2.5, 0, false, false, "2"},
        {3.5, 0, false, false, "4"},
        {0.5, 0, false, true, ""},
        {1.5, 0, false, true, "2"},
        {12.345, 1, false, false, "12,3"},
        {123456.5, 0, false, false, "123456"},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(FormatPunt(c.Waarde, c.Digits, c.SkipDigits, c.SkipZero), S(c.Tekst))
            << c.Waarde << " digits " << c.Digits << " skip digits " << c.SkipDigits << " skip zero " << c.SkipZero;
    }

    TReportSpreadSheet sheet;
    sheet.SetDigits(1);
    EXPECT_EQ(sheet.CellResultToString(TScriptValue(7.25)), S("7,3"));
    EXPECT_EQ(sheet.CellResultToString(TScriptValue(3)), S("3,0"));
    EXPECT_EQ(sheet.CellResultToString(TScriptValue(Currency::FromRaw(12500))), S("1,3"));
    EXPECT_EQ(sheet.CellResultToString(TScriptValue::Null()), QString());
    EXPECT_EQ(sheet.CellResultToString(TScriptValue()), QString());
    EXPECT_EQ(sheet.CellResultToString(TScriptValue(S("A"))), S("A"));
    EXPECT_EQ(sheet.CellResultToString(TScriptValue(true)), S("True"));

    // The shortage text: the marks (character 0 is none), then the scale.
    EXPECT_EQ(sheet.PuntenTekort(8, 20), S("*8,0"));
    sheet.SetDigits(0);
    sheet.SetShortageCharBefore(QChar());
    sheet.SetShortageCharAfter(QLatin1Char('!'));
    sheet.SetAppendScale(true);
    sheet.SetScaleSeparator(S("/"));
    EXPECT_EQ(sheet.PuntenTekort(8, 20), S("8!/20"));
    EXPECT_EQ(sheet.AppendPointScale(15, 20), S("15/20"));
}

TEST(Repsheet, SettersRefuseOutOfRange)
{
    TReportSpreadSheet sheet;
    EXPECT_EQ(sheet.Digits(), 0);
    EXPECT_EQ(sheet.ShortageLevel(), 50);
    EXPECT_EQ(sheet.ShortageCharBefore(), QLatin1Char('*'));
    EXPECT_TRUE(sheet.ShortageCharAfter().isNull());
    sheet.SetDigits(2);
    sheet.SetShortageLevel(100);
    ExpectReportError([&] { sheet.SetDigits(3); }, S("Aantal cijfers na de komma is maximaal 2"));
    ExpectReportError([&] { sheet.SetShortageLevel(101); }, S("Percent van punten is maximaal 100"));
    EXPECT_EQ(sheet.Digits(), 2);
    EXPECT_EQ(sheet.ShortageLevel(), 100);
}

TEST(Repsheet, SizeArrays)
{
    TReportSpreadSheet sheet;
    EXPECT_EQ(sheet.GetColWidth(0), -1);
    sheet.SetColWidth(3, 80);
    EXPECT_EQ(sheet.ColWidthCount(), 4);
    EXPECT_EQ(sheet.GetColWidth(2), -1);
    EXPECT_EQ(sheet.GetColWidth(3), 80);
    EXPECT_EQ(sheet.GetColWidth(4), -1);
    sheet.SetRowHeightCapacity(6);
    sheet.SetRowHeight(1, 20);

    TReportSpreadSheet copy;
    Laden(copy, Opslaan(sheet));
    EXPECT_EQ(copy.ColWidthCount(), 4);
    EXPECT_EQ(copy.RowHeightCount(), 6);
    EXPECT_EQ(copy.GetColWidth(3), 80);
    EXPECT_EQ(copy.GetRowHeight(1), 20);
    EXPECT_EQ(copy.GetRowHeight(5), -1);
}

TEST(Repsheet, Version3StreamConvertsDesignLines)
{
    TReportSpreadSheet sheet;
    Laden(sheet, LeesHexFixture(S("repsheet/repsheet_v3.hex")));
    EXPECT_TRUE(sheet.SumBlocks());
    // Bit 1 means nothing before version 4; the level and marks stay.
    EXPECT_FALSE(sheet.ShowShortage());
    EXPECT_EQ(sheet.ShortageLevel(), 50);
    EXPECT_EQ(sheet.ShortageCharBefore(), QLatin1Char('*'));
    EXPECT_TRUE(sheet.ShortageCharAfter().isNull());

    ASSERT_EQ(sheet.RowInfo().Count(), 2);
    const TRowInfoItem* header = sheet.RowInfo().Items(0);
    EXPECT_EQ(header->RowType(), rtColHeader);
    EXPECT_EQ(header->ID(), -1);
    EXPECT_EQ(header->Location(), 1);
    const TRowInfoItem* blok = sheet.RowInfo().Items(1);
    EXPECT_EQ(blok->RowType(), rtBlokTotaal);
    EXPECT_EQ(blok->ID(), 7);
    EXPECT_EQ(blok->Location(), 2);
    EXPECT_EQ(blok->Omschrijving(), S("Blok wiskunde"));
    EXPECT_EQ(sheet.RowForBlokID(7), 2);
    ASSERT_EQ(sheet.ColInfo().Count(), 1);
    EXPECT_EQ(sheet.ColInfo().Items(0)->ColType(), ctPeriode);
    EXPECT_EQ(sheet.ColForPeriodeID(1), 2);
    EXPECT_EQ(sheet.ColForTotaalID(1), -1);

    ASSERT_EQ(sheet.CellCount(), 1);
    EXPECT_EQ(sheet.CellByName(S("B2"))->Code().ToQStringList(), QStringList{S("Punt('WIS','P1')")});
    EXPECT_EQ(sheet.CellByName(S("B2"))->FontIndex(), -1);
}

TEST(Repsheet, Version4StreamReadsShortageAndFonts)
{
    TReportSpreadSheet sheet;
    Laden(sheet, LeesHexFixture(S("repsheet/repsheet_v4.hex")));
    EXPECT_FALSE(sheet.SumBlocks());
    EXPECT_TRUE(sheet.ShowShortage());
    EXPECT_EQ(sheet.ShortageLevel(), 60);
    EXPECT_EQ(sheet.ShortageCharBefore(), QLatin1Char('+'));
    EXPECT_EQ(sheet.ShortageCharAfter(), QLatin1Char('!'));
    EXPECT_EQ(Regels(sheet.CommonCode()), QStringList{S("// eigen code")});

    // Only the column header row: the design has no Row lines.
    ASSERT_EQ(sheet.RowInfo().Count(), 1);
    ASSERT_EQ(sheet.ColInfo().Count(), 3);
    const TColType types[] = {ctScaledPeriode, ctUnknown, ctScaledTotaal};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(sheet.ColInfo().Items(i)->ColType(), types[i]) << i;
        EXPECT_EQ(sheet.ColInfo().Items(i)->Location(), i + 2);
    }
    EXPECT_EQ(sheet.ColInfo().Items(0)->Code(), S("PS3"));
    EXPECT_EQ(sheet.ColInfo().Items(1)->ID(), -1);
    EXPECT_EQ(sheet.ColInfo().Items(1)->Omschrijving(), S("X"));

    ASSERT_EQ(sheet.CellCount(), 2);
    EXPECT_EQ(sheet.Cells(0)->CellName(), S("D3"));
    EXPECT_EQ(sheet.Cells(0)->Code().Count(), 2);
    EXPECT_EQ(sheet.Cells(1)->Code().Count(), 0);
    EXPECT_EQ(sheet.RowCount(), 3);
    EXPECT_EQ(sheet.ColCount(), 4);

    ASSERT_EQ(sheet.FontDefCount(), 1);
    EXPECT_EQ(sheet.GetFont(0).Name(), S("Arial"));
    EXPECT_EQ(sheet.GetFont(0).Size(), 10);
    EXPECT_EQ(sheet.GetFont(0).Color(), 255);
    EXPECT_EQ(sheet.GetFont(0).Style(), TFontDefStyles(fdsBold | fdsUnderline));
    EXPECT_EQ(sheet.RowHeightCount(), 2);
    EXPECT_EQ(sheet.GetRowHeight(0), 20);
    EXPECT_EQ(sheet.ColWidthCount(), 1);
}

TEST(Repsheet, Version5StreamReadsRowCodes)
{
    TReportSpreadSheet sheet;
    Laden(sheet, LeesHexFixture(S("repsheet/repsheet_v5.hex")));
    EXPECT_EQ(sheet.DelibIndicator(), S("delib."));
    EXPECT_EQ(sheet.ScaleSeparator(), S("/"));
    EXPECT_TRUE(sheet.ShortageCharAfter().isNull());

    // Header, Row2, Row3; Row5 is not reached without a Row4.
    ASSERT_EQ(sheet.RowInfo().Count(), 3);
    const TRowInfoItem* wis = sheet.RowInfo().Items(1);
    EXPECT_EQ(wis->RowType(), rtVakTotaal);
    EXPECT_EQ(wis->ID(), 12);
    EXPECT_EQ(wis->Location(), 2);
    EXPECT_EQ(wis->Code(), S("WIS"));
    EXPECT_EQ(wis->Omschrijving(), S("Wiskunde"));
    const TRowInfoItem* ond = sheet.RowInfo().Items(2);
    EXPECT_EQ(ond->RowType(), rtVakOnderdeel);
    EXPECT_EQ(ond->ID(), -1);
    EXPECT_EQ(ond->Omschrijving(), S("Meetkunde, algebra"));
    EXPECT_EQ(sheet.RowForVakID(12), 2);
    EXPECT_EQ(sheet.RowInfo().InfoByLocation(3), ond);
    EXPECT_EQ(sheet.RowInfo().InfoByLocation(5), nullptr);
    ASSERT_EQ(sheet.ColInfo().Count(), 1);
    EXPECT_EQ(sheet.ColInfo().Items(0)->ColType(), ctTotaal);
    EXPECT_EQ(sheet.ColInfo().Items(0)->Code(), S("JR"));
    EXPECT_EQ(sheet.ColForTotaalID(4), 2);
}

TEST(Repsheet, Version6StreamAndRoundTrip)
{
    TReportSpreadSheet sheet;
    const QByteArray fixture = LeesHexFixture(S("repsheet/repsheet_v6.hex"));
    Laden(sheet, fixture);
    EXPECT_TRUE(sheet.ShowShortage());
    EXPECT_TRUE(sheet.AppendScale());
    EXPECT_EQ(sheet.ShortageLevel(), 45);
    ASSERT_EQ(sheet.RowInfo().Count(), 1);
    EXPECT_EQ(sheet.RowInfo().Items(0)->Code(), S("WIS"));
    EXPECT_EQ(sheet.RowInfo().IndexOfTypeID(12, rtVakTotaal), 0);
    EXPECT_EQ(sheet.RowInfo().IndexOfTypeID(-1, rtVakTotaal), -1);
    ASSERT_EQ(sheet.ColInfo().Count(), 1);
    EXPECT_EQ(sheet.ColInfo().Items(0)->Omschrijving(), S("Periode 1"));
    ASSERT_EQ(sheet.CustomCodes().Count(), 1);
    EXPECT_EQ(sheet.CustomCodes().Items(0)->ID(), 9);
    EXPECT_EQ(sheet.CustomCodes().Items(0)->Code(), S("X9"));

    // Version 6 is what the sheet writes: the same bytes come back.
    EXPECT_EQ(Opslaan(sheet).toHex(' '), fixture.toHex(' '));

    // Loading replaces everything, also descriptions and codes.
    Laden(sheet, LeesHexFixture(S("repsheet/repsheet_v4.hex")));
    EXPECT_EQ(sheet.CustomCodes().Count(), 0);
    EXPECT_EQ(sheet.RowInfo().Count(), 1);
    EXPECT_EQ(sheet.CellCount(), 2);
}

TEST(Repsheet, OlderVersionsAreRefused)
{
    TReportSpreadSheet sheet;
    ExpectReportError([&] { Laden(sheet, LeesHexFixture(S("repsheet/repsheet_v2.hex"))); },
                      S("Ongeldige versie van rapport stream: 2"));
    // The shortage level goes through its setter while loading too.
    QByteArray level = LeesHexFixture(S("repsheet/repsheet_v4.hex"));
    level[8] = char(101);
    ExpectReportError([&] { Laden(sheet, level); }, S("Percent van punten is maximaal 100"));
}

TEST(Repsheet, FileAndBlobKeepTheSheet)
{
    TReportSpreadSheet sheet;
    sheet.SetDelibIndicator(S("déliberatie"));
    sheet.AddCell(2, 3)->SetCodeText(S("Punt('Wiskunde','Periode 1')"));
    TFontDef font;
    font.SetName(S("Tahoma"));
    font.SetStyle(fdsItalic | fdsStrikeOut);
    sheet.AddFont(font);

    QTemporaryDir dir;
    const QString file = dir.filePath(S("blad.rep"));
    sheet.SaveToFile(file);
    TReportSpreadSheet fromFile;
    fromFile.LoadFromFile(file);
    EXPECT_EQ(fromFile.DelibIndicator(), S("déliberatie"));
    EXPECT_EQ(fromFile.GetFont(0), font);

    TQumoClientDataSet data;
    data.FieldDefs().Add(S("BLAD"), TFieldType::ftBlob);
    data.CreateDataSet();
    data.Append();
    sheet.SaveToBlobField(*data.FieldByName(S("BLAD")));
    data.Post();
    TReportSpreadSheet fromBlob;
    fromBlob.LoadFromBlobField(*data.FieldByName(S("BLAD")));
    EXPECT_EQ(Opslaan(fromBlob), Opslaan(sheet));
}

namespace {

// A sheet over the fixture class with the given cells, compiled.
void Compileer(TReportSpreadSheet& sheet, std::initializer_list<std::pair<const char*, const char*>> cellen)
{
    for (const auto& [naam, code] : cellen) {
        int col = 0;
        int row = 0;
        ASSERT_TRUE(CellNameToColRow(S(naam), col, row));
        sheet.AddCell(col, row)->SetCodeText(S(code));
    }
    sheet.ClearProgram();
    ASSERT_TRUE(sheet.Compile());
}

} // namespace

TEST(Repsheet, CompiledSheetComputesForTheCurrentPupil)
{
    TReportSpreadSheet sheet;
    RekenbladHulp::VulKlas(sheet.Punten());
    Compileer(sheet, {
                         {"A1", "Punt('Wiskunde','Periode 1')"},
                         {"A2", "A1 * 2"},
                         {"A3", "Punt('FR','P1')"},
                         {"A4", "LeerlingPunt(102,'WIS','P1')"},
                         {"A5", "KlasGemiddelde('WIS','EX')"},
                         {"A6", "PuntenAantal('WIS','P1')"},
                         {"A7", "Opmerking('Wiskunde','Periode 1')"},
                         {"A8", "ScaledPoint(Punt('WIS','P1'), 20)"},
                         {"A9", "Punt('WIS','P1') + Punt('WIS','LG')"},
                         // Failing look-ups: unknown subject, unknown pupil.
                         {"B1", "KlasGemiddelde('Onbekend','P1')"},
                         {"B2", "Opmerking('Onbekend','P1')"},
                         {"B3", "LeerlingPunt(999,'WIS','P1')"},
                         {"B4", "LeerlingOpmerking(999,'Onbekend','P1')"},
                     });
    EXPECT_TRUE(sheet.Compiled());
    EXPECT_TRUE(Gelijk(sheet.CalcCellByName(S("A1")), TScriptValue(7500)));
    EXPECT_TRUE(Gelijk(sheet.CalcCell(1, 2), TScriptValue(15000)));
    EXPECT_TRUE(Gelijk(sheet.CalcCellByName(S("A3")), TScriptValue(S("A"))));
    EXPECT_TRUE(Gelijk(sheet.CalcCellByName(S("A4")), TScriptValue(4000)));
    EXPECT_TRUE(Gelijk(sheet.CalcCellByName(S("A5")), TScriptValue(9000)));
    EXPECT_TRUE(Gelijk(sheet.CalcCellByName(S("A6")), TScriptValue(4)));
    EXPECT_TRUE(Gelijk(sheet.CalcCellByName(S("A7")), TScriptValue(S("Goed <b>gewerkt</b> & \"netjes\""))));
    EXPECT_EQ(sheet.CellResultToString(sheet.CalcCellByName(S("A8"))), S("15"));
    EXPECT_TRUE(sheet.CalcCellByName(S("A9")).IsNull());
    EXPECT_TRUE(sheet.CalcCellByName(S("B1")).IsNull());
    EXPECT_TRUE(Gelijk(sheet.CalcCellByName(S("B2")), TScriptValue(QString())));
    EXPECT_TRUE(sheet.CalcCellByName(S("B3")).IsNull());
    EXPECT_TRUE(Gelijk(sheet.CalcCellByName(S("B4")), TScriptValue(QString())));

    // The next pupil: the grade of 4000 and no letter.
    sheet.Punten().SetCurrentLeerling(1);
    EXPECT_TRUE(Gelijk(sheet.CalcCellByName(S("A1")), TScriptValue(4000)));
    EXPECT_TRUE(sheet.CalcCellByName(S("A3")).IsNull());
}

TEST(Repsheet, ShortageAndDeliberationForms)
{
    TReportSpreadSheet sheet;
    RekenbladHulp::VulKlas(sheet.Punten());
    sheet.SetShowShortage(true);
    sheet.SetDelibIndicator(S("delib."));
    Compileer(sheet, {
                         {"A1", "ScaledPoint(4500, 20)"},
                         {"A2", "ScaledPoint(5000, 20)"},
                         {"A3", "ScaledPoint(-1, 20)"},
                         {"A4", "ScaledDelibPoint(4500, 20)"},
                         {"A5", "ScaledDelibPoint(7500, 20)"},
                         {"A6", "ScaledPoint('A', 20)"},
                         {"A7", "ScaledSum([7500, 2, 5000, 1])"},
                     });
    // The example: grade 4500 on 20 with level 50 is short, *9.
    EXPECT_TRUE(Gelijk(sheet.CalcCellByName(S("A1")), TScriptValue(S("*9"))));
    EXPECT_TRUE(Gelijk(sheet.CalcCellByName(S("A2")), TScriptValue(10.0)));
    EXPECT_TRUE(sheet.CalcCellByName(S("A3")).IsNull());
    EXPECT_TRUE(Gelijk(sheet.CalcCellByName(S("A4")), TScriptValue(S("delib."))));
    EXPECT_TRUE(Gelijk(sheet.CalcCellByName(S("A5")), TScriptValue(15.0)));
    EXPECT_TRUE(Gelijk(sheet.CalcCellByName(S("A6")), TScriptValue(S("A"))));
    EXPECT_EQ(sheet.CellResultToString(sheet.CalcCellByName(S("A7"))), S("6667"));

    // With the scale appended both forms write the maximum.
    sheet.SetAppendScale(true);
    sheet.SetScaleSeparator(S("/"));
    sheet.ClearProgram();
    sheet.Compile();
    EXPECT_TRUE(Gelijk(sheet.CalcCellByName(S("A1")), TScriptValue(S("*9/20"))));
    EXPECT_TRUE(Gelijk(sheet.CalcCellByName(S("A2")), TScriptValue(S("10/20"))));
    EXPECT_TRUE(Gelijk(sheet.CalcCellByName(S("A5")), TScriptValue(S("15/20"))));
}

TEST(Repsheet, LoadedSheetCompilesBeforeUse)
{
    TReportSpreadSheet sheet;
    Laden(sheet, LeesHexFixture(S("repsheet/repsheet_v6.hex")));
    EXPECT_FALSE(sheet.Compiled());
    ExpectReportError([&] { sheet.CalcCellByName(S("B2")); }, S("Execute engine not assigned."));
    sheet.SetIgnoreCalcErrors(true);
    EXPECT_TRUE(sheet.CalcCellByName(S("B2")).IsNull());
    sheet.SetIgnoreCalcErrors(false);

    RekenbladHulp::VulKlas(sheet.Punten());
    sheet.Compile();
    // Level 45 with the scale appended: 7500 is 15/20, 4000 is short.
    EXPECT_TRUE(Gelijk(sheet.CalcCell(2, 2), TScriptValue(S("15/20"))));
    sheet.Punten().SetCurrentLeerling(1);
    EXPECT_TRUE(Gelijk(sheet.CalcCell(2, 2), TScriptValue(S("*8/20"))));
}

TEST(Repsheet, CompileErrorsPointAtTheirCell)
{
    TReportSpreadSheet sheet;
    sheet.AddCell(1, 1)->SetCodeText(S("1"));
    TCell* bad = sheet.AddCell(2, 1);
    bad->SetCodeText(S("Onbekend(3)"));
    try {
        sheet.Compile();
        FAIL() << "compileerde";
    } catch (const Repsheet::EReportError& e) {
        EXPECT_TRUE(e.Message().startsWith(S("An error occurred when compiling : \""))) << e.Message().toStdString();
    }
    ASSERT_FALSE(sheet.CompileErrors().isEmpty());
    EXPECT_EQ(sheet.FindCellWithPos(sheet.CompileErrors().last().Pos), bad);
    EXPECT_FALSE(sheet.Compiled());

    // A run-time failure: raised, or Null when calculation errors are ignored.
    bad->SetCodeText(S("1 div 0"));
    sheet.ClearProgram();
    sheet.Compile();
    EXPECT_THROW(sheet.CalcCellByName(S("B1")), Exception);
    EXPECT_THROW(sheet.CalcCellByName(S("C9")), Exception);
    sheet.SetIgnoreCalcErrors(true);
    EXPECT_TRUE(sheet.CalcCellByName(S("B1")).IsNull());

    // Checking one cell compiles that cell's body only.
    sheet.SetIgnoreCalcErrors(false);
    EXPECT_TRUE(sheet.Compile(sheet.FindCell(1, 1)));
    EXPECT_TRUE(Gelijk(sheet.CalcCellByName(S("A1")), TScriptValue(1)));
    EXPECT_EQ(sheet.ProgramCode().Count() > 0, true);
}

TEST(Repsheet, ACellThatDoesNotEndStopsWithItsName)
{
    TReportSpreadSheet sheet;
    sheet.AddCell(1, 1)->SetCodeText(S("1"));
    sheet.AddCell(2, 1)->SetCodeText(S("Begin\n  Result := 1;\n  repeat\n    Result := Result + 1;\n  until Result = 0;\nEnd;"));
    // The budget every script runs under, made small for the test.
    const qint64 saved = TScriptExec::DefaultInstructionBudget();
    TScriptExec::SetDefaultInstructionBudget(50000);
    sheet.Compile();
    TScriptExec::SetDefaultInstructionBudget(saved);
    sheet.SetIgnoreCalcErrors(true);
    const QString message = S("De berekening van cel B1 is gestopt: ze duurde langer dan 50.000 stappen");
    for (const char* cell : {"B1", "A1"}) {
        try {
            sheet.CalcCellByName(S(cell));
            ADD_FAILURE() << cell;
        } catch (const Repsheet::EReportError& e) {
            // The other cell too, until the sheet is compiled again.
            EXPECT_TRUE(e.Message().startsWith(message)) << e.Message().toStdString();
        }
    }
    sheet.ClearProgram();
    sheet.Compile();
    EXPECT_TRUE(Gelijk(sheet.CalcCellByName(S("A1")), TScriptValue(1)));
}


// A cell that keeps allocating stops at the memory budget with the cell;
// the next calculation runs.
TEST(Repsheet, ACellThatKeepsAllocatingStopsAndTheNextCalculationRuns)
{
    const qint64 saved = TScriptExec::DefaultMemoryBudget();
    TScriptExec::SetDefaultMemoryBudget(8 * 1024 * 1024);
    TReportSpreadSheet sheet;
    RekenbladHulp::VulKlas(sheet.Punten());
    Compileer(sheet, {{"A1", "Begin\n  Result := 0;\n  while True do\n    Result := [Result, StringOfChar('x', 100000)];\nEnd;"},
                      {"A2", "3 + 4"}});
    TScriptExec::SetDefaultMemoryBudget(saved);
    try {
        sheet.CalcCellByName(S("A1"));
        ADD_FAILURE() << "no error";
    } catch (const Exception& e) {
        // The line of the formula as the user wrote it, not of the generated unit.
        EXPECT_TRUE(e.Message().startsWith(S("De berekening van cel A1 is gestopt (in A1, regel 4): ")))
            << e.Message().toStdString();
        EXPECT_TRUE(e.Message().endsWith(S("Het script zou meer dan 8 MB geheugen gebruiken, de grens voor één berekening.")))
            << e.Message().toStdString();
    }
    EXPECT_TRUE(Gelijk(sheet.CalcCellByName(S("A2")), TScriptValue(7)));
}

} // namespace Repsheet
