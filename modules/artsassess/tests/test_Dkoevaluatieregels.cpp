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

// The duplicate check ignores case and runs before the check for missing parts: "a=" after "A=x"
// fails both ways and is reported as a duplicate. The descriptions play no part in it. "B=="
// passes because its code is "B" and its description "=".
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
    // In these cases the code is at most the first five characters: "Klaviertechniek" gives
    // "Klavi" and "Zang" stays whole. A leading space is not trimmed and takes one of the five
    // places.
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
    // A null text gives no lines at all, not one empty line. Further on, "\r\n" counts as one
    // break and an empty line in between stays, so "a\r\n\nb" gives three lines.
    EXPECT_EQ(MemoLijnen(QString()), QStringList());
    EXPECT_EQ(MemoLijnen(S("a\nb\n")), (QStringList{S("a"), S("b")}));
    EXPECT_EQ(MemoLijnen(S("a\r\n\nb")), (QStringList{S("a"), QString(), S("b")}));
}

TEST(Dkoevaluatieregels, ACriterionNeedsATypeAndANumericOneAWeightAndOneTotal)
{
    const int lk = 1 << BitTotaalLeerkracht;
    const int jury = 1 << BitTotaalJury;
    // An absent type and the unknown type 7 get the same message. The checks on totals and weight
    // concern type 0: types 1 and 2 pass without a weight, and type 1 even with both totals set.
    // For type 0 a weight of 0 counts as missing, just like a null.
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
    // FlagChar takes the position of a bit, not a mask. 2 | 8 sets positions 1 and 3; a set
    // position reads "+", a clear one "-".
    EXPECT_EQ(FlagChar(2 | 8, BitTotaalLeerkracht), S("+"));
    EXPECT_EQ(FlagChar(2 | 8, BitTotaalJury), S("-"));
    EXPECT_EQ(FlagChar(2 | 8, BitAfgewerktIndienIngevuld), S("+"));
    EXPECT_EQ(KopieVolgorde(4), 50);
    EXPECT_EQ(KopieVolgorde(5), 60);
}

TEST(Dkoevaluatieregels, TheTransferProposesTheYearsOfTheWorkDate)
{
    // The dates run from 1 June 2025 to 31 May 2026 and give one and the same pair, so passing 1
    // September or New Year does not change the proposal.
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

// ------------------------------------------------------ the server's jobs

#include "Artsassesstest.h"
#include "db/Serverjobs.h"

namespace {

class DkoevaluatiejobsTest : public ArtsassessTest
{
protected:
    DkoevaluatiejobsTest() : ArtsassessTest("DkoevaluatiejobsTest") {}

    int Aantal(const char* tabel) { return Value(S("SELECT COUNT(*) FROM %1").arg(S(tabel))).toInt(); }
};

TEST_F(DkoevaluatiejobsTest, TheJobsWriteOnlyWithTheRightsOfTheScreensWhoseRowsTheyWrite)
{
    const QVariantList kopie{cZonnedal, 2, cPiano, -1, S("PIA3"), S("Kopie"), 0};
    const QVariantList criteria{cTechniek, cMuzikaliteit, true};
    const QVariantList overdracht{cZonnedal, 1, S("30201,30202"), QVariant(), QVariant()};
    FServer.CreateUser(S("lezer"), {{S("TDKOEvaluatieModelForm"), 1}, {S("TDKOEvaluatieCriteriaForm"), 1},
                                    {S("TDKOEvaluatiemodelOverdrachtForm"), 1}});
    // May make models and criteria, but not remove criteria.
    FServer.CreateUser(S("secretariaat"), {{S("TDKOEvaluatieModelForm"), 15}, {S("TDKOEvaluatieCriteriaForm"), 3},
                                           {S("TDKOEvaluatiemodelOverdrachtForm"), 15}});
    auto lezer = FServer.Login(S("lezer"));
    // The job gets the session of the logged-in user, because the refusal depends on that user's
    // rights. The counts afterwards show that no model or criterion was left behind by a refused
    // job.
    EXPECT_THROW(Serverjobs::ExecuteJob(*lezer, 284, -1, kopie), std::exception);
    EXPECT_THROW(Serverjobs::ExecuteJob(*lezer, 285, -1, criteria), std::exception);
    EXPECT_THROW(Serverjobs::ExecuteJob(*lezer, 304, -1, overdracht), std::exception);
    EXPECT_EQ(Aantal("DKOEVALUATIEMODEL"), 2);
    EXPECT_EQ(Aantal("DKOEVALUATIECRITERIUM"), 7);

    auto secretariaat = FServer.Login(S("secretariaat"));
    // The 3 this user has on the criteria screen is too little for job 285, yet enough for jobs
    // 284 and 304, which add criteria.
    EXPECT_THROW(Serverjobs::ExecuteJob(*secretariaat, 285, -1, criteria), std::exception);
    EXPECT_EQ(Aantal("DKOEVALUATIECRITERIUM"), 7);
    Serverjobs::ExecuteJob(*secretariaat, 284, -1, kopie);
    Serverjobs::ExecuteJob(*secretariaat, 304, -1, overdracht);
    // Ordered by id, the new rows follow in the order of the two jobs: first the copy PIA3 in year
    // 2, then PIA and DANS in year 1. The old rows stay in year 2, so a transfer copies and does
    // not move.
    EXPECT_EQ(Rows(S("SELECT DEM_CODE, DEM_SCHOOLJAAR_FK, DEM_SELECTIE FROM DKOEVALUATIEMODEL ORDER BY DEM_ID")),
              (QStringList{S("PIA|2|G=Goed\nV=Voldoende\nO=Onvoldoende"), S("DANS|2|"),
                           S("PIA3|2|G=Goed\nV=Voldoende\nO=Onvoldoende"), S("PIA|1|G=Goed\nV=Voldoende\nO=Onvoldoende"),
                           S("DANS|1|")}));
    // The demo data starts with 4 rows here and 7 criteria. Transferring both models adds as many
    // again and the copy of PIA adds 2 and 5: 4 + 4 + 2 = 10 and 7 + 7 + 5 = 19.
    EXPECT_EQ(Aantal("DKOEVALUATIEVAK"), 10);
    EXPECT_EQ(Aantal("DKOEVALUATIECRITERIUM"), 19);
}

TEST_F(DkoevaluatiejobsTest, ARefusedTransferLeavesEveryModelWhereItWas)
{
    // The second model exists in the target year already: the first one does
    // not go over either.
    Exec(S("INSERT INTO DKOEVALUATIEMODEL (DEM_ID, DEM_CODE, DEM_OMSCHRIJVING, DEM_INSTELLING_FK, DEM_SCHOOLJAAR_FK) "
           "VALUES (30295, 'DANS', 'Dans', 7702, 1)"));
    const struct
    {
        QVariantList Data;
        const char* Fout;
    } gevallen[] = {
        {{cZonnedal, 1, S("30201,30202"), QVariant(), QVariant()}, "Evaluatiemodel is reeds overgezet"},
        {{7701, 1, S("30201"), QVariant(), QVariant()}, "Evaluatiemodel 30201 bestaat niet in deze instelling."},
        {{cZonnedal}, "Serverjob 304: ongeldige jobgegevens"},
    };
    for (const auto& geval : gevallen) {
        try {
            FServer.Session()->ExecuteJob(304, -1, geval.Data);
            ADD_FAILURE() << "no error: " << geval.Fout;
        } catch (const std::exception& e) {
            EXPECT_TRUE(QString::fromUtf8(e.what()).contains(S(geval.Fout))) << e.what();
        }
    }
    // Three models are the two of the demo data and the DANS row inserted above. The other table
    // stays at 4 rows, so nothing of the first model was kept either.
    EXPECT_EQ(Aantal("DKOEVALUATIEMODEL"), 3);
    EXPECT_EQ(Aantal("DKOEVALUATIEVAK"), 4);
}

} // namespace
