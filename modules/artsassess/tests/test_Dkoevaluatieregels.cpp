// The rules of the evaluation screens without widgets: the choice list of a
// model, the quick entry of parts, the order of copied criteria, the
// checks of a criterion and the years a transfer proposes.

#include "Dkoevaluatieregels.h"
#include "rtl/Literal.h"

#include <gtest/gtest.h>

namespace {

using namespace Dkoevaluatieregels;

TEST(Dkoevaluatieregels, TheLabelNamesTheWorkYearAndTheNext)
{
    EXPECT_EQ(ModellenLabel(2024), S("Evaluatiemodellen voor schooljaar 2024-2025"));
}

TEST(Dkoevaluatieregels, TheChoiceListIsCheckedLineByLine)
{
    const QString dubbel = S("Fout in selectie: dubbele code");
    const QString ontbreekt = S("Fout in selectie: code en/of omschrijving ontbreekt");
    const struct
    {
        QStringList Lijnen;
        QString Fout;
    } gevallen[] = {
        {{}, {}},
        {{S("G=Goed"), S("V=Voldoende")}, {}},
        {{S("G=Goed"), S("g=goed")}, dubbel},
        {{S("G=Goed"), S("O=")}, ontbreekt},
        {{S("G=Goed"), S("Onvoldoende")}, ontbreekt},
        {{S("=Goed")}, ontbreekt},
        // The first failing line decides: the duplicate comes first.
        {{S("A=x"), S("a="), S("=")}, dubbel},
        {{S("A="), S("A=x")}, ontbreekt},
        // Only the first "=" splits.
        {{S("A=x=y"), S("B==")}, {}},
    };
    for (const auto& geval : gevallen)
        EXPECT_EQ(SelectieFout(geval.Lijnen), geval.Fout) << geval.Lijnen.join(u'|').toStdString();
}

TEST(Dkoevaluatieregels, QuickEntryNumbersThePartsByTen)
{
    QStringList lijnen;
    for (int i = 1; i <= 12; ++i)
        lijnen << S("Onderdeel %1").arg(i);
    const QList<TSnelOnderdeel> delen = SnelleIngave(lijnen, false);
    ASSERT_EQ(delen.size(), 12);
    EXPECT_EQ(delen.first().Code, S("V010"));
    EXPECT_EQ(delen.at(9).Code, S("V100"));
    EXPECT_EQ(delen.last().Code, S("V120"));
    EXPECT_EQ(delen.first().Volgorde, 10);
    EXPECT_EQ(delen.last().Volgorde, 120);
    EXPECT_EQ(delen.last().Omschrijving, S("Onderdeel 12"));
}

TEST(Dkoevaluatieregels, QuickEntryTakesTheFirstWordAsCode)
{
    const struct
    {
        const char* Lijn;
        const char* Code;
    } gevallen[] = {
        {"Piano voor gevorderden", "Piano"},
        {"Klaviertechniek", "Klavi"},
        {"Notenleer en theorie", "Noten"},
        {" Ritme", " Ritm"},
        {"Zang", "Zang"},
    };
    for (const auto& geval : gevallen)
        EXPECT_EQ(SnelleCode(S(geval.Lijn), 0, true), S(geval.Code)) << geval.Lijn;
}

TEST(Dkoevaluatieregels, MemoLinesDropOnlyTheLastEmptyLine)
{
    EXPECT_EQ(MemoLijnen(QString()), QStringList());
    EXPECT_EQ(MemoLijnen(S("a\nb\n")), (QStringList{S("a"), S("b")}));
    EXPECT_EQ(MemoLijnen(S("a\r\n\nb")), (QStringList{S("a"), QString(), S("b")}));
}

TEST(Dkoevaluatieregels, ACriterionNeedsATypeAndANumericOneAWeightAndOneTotal)
{
    const int lk = 1 << BitTotaalLeerkracht;
    const int jury = 1 << BitTotaalJury;
    const struct
    {
        QVariant Type;
        int Flags;
        QVariant Gewicht;
        const char* Fout;
    } gevallen[] = {
        {QVariant(), 0, 10, "Type is verplicht"},
        {7, 0, 10, "Type is verplicht"},
        {0, lk | jury, 20, "Totaal leerkracht en totaal jury mogen niet beiden aangevinkt zijn"},
        {0, lk, QVariant(), "Gewicht is verplicht"},
        {0, jury, 0, "Gewicht is verplicht"},
        {0, lk, 20, ""},
        {1, lk | jury, QVariant(), ""},
        {2, 0, QVariant(), ""},
    };
    for (const auto& geval : gevallen)
        EXPECT_EQ(CriteriumFout(geval.Type, geval.Flags, geval.Gewicht), S(geval.Fout)) << geval.Fout;
}

TEST(Dkoevaluatieregels, TheCalculatedColumnsOfACriterion)
{
    EXPECT_EQ(TypeOmschrijving(0), S("Numeriek punt"));
    EXPECT_EQ(TypeOmschrijving(1), S("Lijst"));
    EXPECT_EQ(TypeOmschrijving(2), S("Tekst (memo)"));
    EXPECT_EQ(TypeOmschrijving(3), QString());
    EXPECT_EQ(TypeOmschrijving(QVariant()), QString());
    EXPECT_EQ(FlagChar(2 | 8, BitTotaalLeerkracht), S("+"));
    EXPECT_EQ(FlagChar(2 | 8, BitTotaalJury), S("-"));
    EXPECT_EQ(FlagChar(2 | 8, BitAfgewerktIndienIngevuld), S("+"));
    EXPECT_EQ(KopieVolgorde(4), 50);
    EXPECT_EQ(KopieVolgorde(5), 60);
}

TEST(Dkoevaluatieregels, TheTransferProposesTheYearsOfTheWorkDate)
{
    const struct
    {
        QDate Werkdatum;
        int Van;
        int Naar;
    } gevallen[] = {
        {QDate(2025, 7, 15), 2024, 2025},
        {QDate(2025, 6, 1), 2024, 2025},
        {QDate(2025, 8, 31), 2024, 2025},
        {QDate(2025, 10, 1), 2024, 2025},
        {QDate(2025, 9, 1), 2024, 2025},
        {QDate(2026, 5, 31), 2024, 2025},
    };
    for (const auto& geval : gevallen) {
        const TOverdrachtJaren jaren = VoorgesteldeJaren(geval.Werkdatum);
        EXPECT_EQ(jaren.Van, geval.Van) << geval.Werkdatum.toString(Qt::ISODate).toStdString();
        EXPECT_EQ(jaren.Naar, geval.Naar) << geval.Werkdatum.toString(Qt::ISODate).toStdString();
    }
}

} // namespace
