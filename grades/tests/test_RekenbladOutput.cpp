// Cell texts, fonts, HTML and the key list of computed cells.
#include "Rekenblad.h"
#include "Testhulp.h"
#include "test_RekenbladHulp.h"

#include "rtl/Stringlist.h"

#include <QBuffer>

#include <gtest/gtest.h>

#include <functional>

using namespace RekenbladHulp;

TEST(RekenbladTekst, NumberTextOfAResult)
{
    struct TCase
    {
        TScriptValue Waarde;
        int Digits;
        bool SkipDigits;
        bool SkipZero;
        const char* Tekst;
    };
    const TCase cases[] = {
        {TScriptValue(7.456), 2, false, false, "7,46"},
        {TScriptValue(7.004), 2, true, false, "7"},
        {TScriptValue(7.02), 2, true, false, "7,02"},
        {TScriptValue(0), 2, false, false, "0"},
        {TScriptValue(0), 2, false, true, ""},
        {TScriptValue(-3), 2, false, false, "0"},
        {TScriptValue(-3), 2, false, true, ""},
        {TScriptValue(0.009), 1, false, false, "0"},
        {TScriptValue(0.01), 1, false, false, "0,0"},
        {TScriptValue(2.5), 0, false, false, "3"},
        {TScriptValue(0.5), 0, false, true, ""},
        {TScriptValue(1.5), 0, false, true, "2"},
        {TScriptValue(15), 0, false, false, "15"},
        {TScriptValue(15), 1, false, false, "15,0"},
        {TScriptValue(Currency::FromRaw(123456)), 2, false, false, "12,35"},
        {TScriptValue(qint64(70000)), 2, false, false, "70000,00"},
        // Free Pascal keeps fixed notation above five integer digits.
        {TScriptValue(123456.0), 2, false, false, "123456,00"},
        {TScriptValue(123456.5), 0, false, false, "123457"},
        {TScriptValue::Null(), 2, false, false, ""},
        {TScriptValue(), 2, false, false, ""},
        {TScriptValue(S("tekst")), 2, false, false, "tekst"},
        {TScriptValue(true), 2, false, false, "True"},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(TRekenBlad::CellResultToString(c.Waarde, c.Digits, c.SkipDigits, c.SkipZero), S(c.Tekst))
            << Variants::VarToStr(c.Waarde).toStdString() << " digits " << c.Digits;
    }
}

namespace {

struct TCelGeval
{
    const char* Naam;
    const char* Code;
    const char* Tekort;
    std::function<void(TCellFormat&)> Opmaak;
    const char* MetTekorten;
    const char* ZonderTekorten;
    const char* ZonderOpmaak;
};

} // namespace

TEST(RekenbladTekst, CellTextFollowsTheFormatInItsOrder)
{
    const TCelGeval cases[] = {
        {"decimalen", "7.456", "", [](TCellFormat&) {}, "7,46", "7,46", "7,46"},
        {"zonder decimalen", "7.004", "", [](TCellFormat& f) { f.SetSkipDigits(true); }, "7", "7", "7"},
        {"nul", "0", "", [](TCellFormat&) {}, "0", "0", "0"},
        {"nul overslaan", "0", "", [](TCellFormat& f) { f.SetSkipZero(true); }, "", "", ""},
        {"negatief", "-3", "", [](TCellFormat&) {}, "0", "0", "0"},
        {"schaal", "15", "",
         [](TCellFormat& f) {
             f.SetDecimals(0);
             f.SetAppendScale(true);
             f.SetScaleSep(S("/"));
             f.SetScale(20);
         },
         "15/20", "15/20", "15"},
        {"schaal zonder tekst", "Null", "",
         [](TCellFormat& f) {
             f.SetAppendScale(true);
             f.SetScaleSep(S("/"));
         },
         "", "", ""},
        {"tekort", "8", "True",
         [](TCellFormat& f) {
             f.SetDecimals(0);
             f.SetShowShortage(true);
             f.SetShortageCharBefore(S("("));
             f.SetShortageCharAfter(S(")"));
         },
         "(8)", "8", "8"},
        {"geen tekort", "8", "False",
         [](TCellFormat& f) {
             f.SetDecimals(0);
             f.SetShowShortage(true);
             f.SetShortageCharBefore(S("("));
             f.SetShortageCharAfter(S(")"));
         },
         "8", "8", "8"},
        {"tekortformule faalt", "8", "1 / (A1 - A1) > 0",
         [](TCellFormat& f) {
             f.SetDecimals(0);
             f.SetShowShortage(true);
             f.SetShortageCharBefore(S("("));
         },
         "8", "8", "8"},
        {"schaal en tekort", "9", "True",
         [](TCellFormat& f) {
             f.SetDecimals(0);
             f.SetAppendScale(true);
             f.SetScaleSep(S("/"));
             f.SetScale(20);
             f.SetFormatShortage(true);
             f.SetShortageCharBefore(S("<"));
             f.SetShortageCharAfter(S(">"));
         },
         "<9/20>", "9/20", "9"},
        {"deliberatie", "8", "True",
         [](TCellFormat& f) {
             f.SetDecimals(0);
             f.SetDelibIndicator(S("D"));
             f.SetShortageCharBefore(S("("));
         },
         "D", "D", "8"},
        {"deliberatie zonder tekort", "8", "False", [](TCellFormat& f) { f.SetDelibIndicator(S("D")); }, "8,00",
         "8,00", "8,00"},
        {"tekst", "Opmerking('WIS', 'P1')", "True",
         [](TCellFormat& f) {
             f.SetAppendScale(true);
             f.SetScaleSep(S("/"));
             f.SetShowShortage(true);
             f.SetShortageCharBefore(S("("));
             f.SetDelibIndicator(S("D"));
         },
         "Goed <b>gewerkt</b> & \"netjes\"", "Goed <b>gewerkt</b> & \"netjes\"",
         "Goed <b>gewerkt</b> & \"netjes\""},
    };
    TRekenBlad blad;
    VulKlas(*blad.Punten());
    MaakBlad(blad, 1, int(std::size(cases)));
    int r = 0;
    for (const TCelGeval& c : cases) {
        TCell* cel = blad.GetCell(0, r++);
        cel->SetCode(S(c.Code));
        cel->SetTekortCode(S(c.Tekort));
        c.Opmaak(cel->Formatting());
    }
    CompileerEnLaad(blad);
    r = 0;
    for (const TCelGeval& c : cases) {
        EXPECT_EQ(blad.CalcCellAsString(0, r, true, true), S(c.MetTekorten)) << c.Naam;
        EXPECT_EQ(blad.CalcCellAsString(0, r, true, false), S(c.ZonderTekorten)) << c.Naam;
        EXPECT_EQ(blad.CalcCellAsString(0, r, false, true), S(c.ZonderOpmaak)) << c.Naam;
        ++r;
    }
}

TEST(RekenbladTekst, FontsAndColoursOfTheStyle)
{
    TRekenBlad blad;
    MaakBlad(blad, 2, 1);
    ZetFormules(blad, {{"A1", "1"}, {"B1", "2"}});
    blad.GetCell(0, 0)->SetStyleCode(S("fiTekort"));
    blad.GetCell(1, 0)->SetStyleCode(S("42"));
    blad.SetColor(6, 0x0000FF);
    CompileerEnLaad(blad);

    TFontDef font;
    qint32 kleur = 0;
    EXPECT_EQ(blad.CalcCellData(0, 0, font, kleur, true, true), S("1,00"));
    EXPECT_EQ(font.Size(), 14);
    EXPECT_EQ(kleur, 0x0000FF);
    EXPECT_EQ(blad.CalcCellData(1, 0, font, kleur, true, true), S("2,00"));
    EXPECT_EQ(font.Size(), 11);
    EXPECT_EQ(blad.CalcFontDef(0, 0).Size(), 14);
    EXPECT_EQ(blad.CalcFontDefByName(S("a1")).Size(), 14);
    EXPECT_EQ(blad.CalcFontDefByName(S("B0")).Size(), 11);
    EXPECT_EQ(blad.CalcColorByName(S("A1")), 0x0000FF);
    EXPECT_EQ(blad.CalcColorByName(S("?")), Rekenblad::clWindow);
}

TEST(RekenbladTekst, HtmlIsEscapedAndTheKeyListQuotedAsACommaText)
{
    TRekenBlad blad;
    VulKlas(*blad.Punten());
    MaakBlad(blad, 1, 2);
    blad.RowInfo().Items(0)->SetRowType(rtColHeader);
    blad.ColInfo().Items(0)->SetColType(ctOpmerking);
    ZetFormules(blad, {{"A1", "Opmerking('WIS', 'P1')"}, {"A2", "7.5"}});
    blad.GetCell(0, 0)->SetStyleCode(S("fiOpmerking"));
    CompileerEnLaad(blad);

    EXPECT_EQ(blad.CalcCellAsHtml(0, 0),
              S("<div style=\"color:#7; size:15px; \">Goed &lt;b&gt;gewerkt&lt;/b&gt; &amp; &quot;netjes&quot;</div>"));
    EXPECT_EQ(blad.CalcCellAsHtml(0, 1), S("<div style=\"color:#3; size:11px; \">7,50</div>"));

    const QString lijst = blad.CalcCellAsPreJSON(0, 0);
    EXPECT_EQ(lijst, S("\"INHOUD=Goed <b>gewerkt</b> & \"\"netjes\"\"\",\"CELLSTYLING=color:#7; size:15px; \","
                       "\"ROWTYPE=Kolomhoofding\",\"COLTYPE=Opm.\""));
    TStringList terug;
    terug.SetCommaText(lijst);
    EXPECT_EQ(terug.ToQStringList(),
              QStringList({S("INHOUD=Goed <b>gewerkt</b> & \"netjes\""), S("CELLSTYLING=color:#7; size:15px; "),
                           S("ROWTYPE=Kolomhoofding"), S("COLTYPE=Opm.")}));
    EXPECT_EQ(blad.CalcCellAsPreJSON(0, 1),
              S("\"INHOUD=7,50\",\"CELLSTYLING=color:#3; size:11px; \",\"ROWTYPE=Ond.\",\"COLTYPE=Opm.\""));
}

TEST(RekenbladTekst, SheetSerialisationsWriteOneRecordPerCellColumnByColumn)
{
    TRekenBlad blad;
    MaakBlad(blad, 2, 3);
    ZetFormules(blad, {{"A1", "1"}, {"A2", "2"}, {"A3", "3"}, {"B1", "4"}, {"B2", "A1 / (A1 - 1)"}, {"B3", "6"}});
    CompileerEnLaad(blad);

    const auto records = [](QByteArray bytes) {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        QStringList list;
        while (!buffer.atEnd())
            list.append(Rekenblad::ReadString(buffer));
        return list;
    };
    QByteArray html;
    {
        QBuffer buffer(&html);
        buffer.open(QIODevice::WriteOnly);
        blad.SaveHTMLtoStream(buffer);
    }
    const QStringList h = records(html);
    ASSERT_EQ(h.size(), 6);
    const char* waarden[] = {"1,00", "2,00", "3,00", "4,00", nullptr, "6,00"};
    for (int i = 0; i < 6; ++i) {
        if (waarden[i]) {
            EXPECT_EQ(h[i], S("<div style=\"color:#3; size:11px; \">%1</div>").arg(S(waarden[i]))) << i;
        }
    }
    EXPECT_TRUE(h[4].startsWith(S("Fout in berekening: "))) << h[4].toStdString();
    EXPECT_TRUE(h[4].contains(S("B2"))) << h[4].toStdString();

    QByteArray json;
    {
        QBuffer buffer(&json);
        buffer.open(QIODevice::WriteOnly);
        blad.SavePreJSONtoStream(buffer);
    }
    const QStringList j = records(json);
    ASSERT_EQ(j.size(), 6);
    EXPECT_TRUE(j[1].startsWith(S("\"INHOUD=2,00\"")));
    EXPECT_TRUE(j[3].startsWith(S("\"INHOUD=4,00\"")));
    EXPECT_EQ(j[4], h[4]);

    // A sheet without columns writes nothing.
    TRekenBlad leeg;
    QByteArray niets;
    QBuffer buffer(&niets);
    buffer.open(QIODevice::WriteOnly);
    leeg.SaveHTMLtoStream(buffer);
    leeg.SavePreJSONtoStream(buffer);
    EXPECT_TRUE(niets.isEmpty());
}
