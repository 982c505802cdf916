// The counting of the course-participant statistics without a screen: tables
// of enrolments of both course models and the counts of their groups, the
// totals lines, the grouping a template's description asks for and the
// school-year flag of the print.

#include "Cursiststat.h"
#include "rtl/Literal.h"

#include <QDate>
#include <QVariantMap>

#include <gtest/gtest.h>

namespace {

using namespace Cursiststat;

// An enrolment row from its non-empty fields.
TVeld Velden(const QVariantMap& waarden)
{
    // The map is captured by value, so the reader stays valid after the temporary row it was made
    // from is gone. A name that is not in the row gives an invalid QVariant, which is how the
    // tests express an empty field.
    return [waarden](const char* name) { return waarden.value(S(name)); };
}

// "count/fin/notfin/persons/men/women/credit/c98/periods" of a group.
QString Tellers(const TStatistic& stat)
{
    // The order is fixed by this list and not by the enum; every expected string below relies on
    // it.
    QStringList tellers;
    for (TTeller teller : {TTeller::Count, TTeller::Fin, TTeller::NotFin, TTeller::Persoon, TTeller::Man,
                           TTeller::Vrouw, TTeller::Krediet, TTeller::C98, TTeller::Lesuren})
        tellers << QString::number(stat.GetTypeCount(teller));
    return tellers.join(u'/');
}

// Describes every id n as code "C<n>", description "Groep <n>", except 0
// and 99 (not found) and 77 (found without a code).
bool Beschrijf(int, int id, QString& code, QString& omschrijving)
{
    if (id == 99 || id == 0)
        return false;
    code = id == 77 ? QString() : S("C%1").arg(id);
    omschrijving = S("Groep %1").arg(id);
    return true;
}

// "id=code:counters" of every group of a grouping, by ascending id.
QStringList Groepen(const TTelling& telling, int groepering)
{
    QStringList groepen;
    // The list is walked by index, so the expected order is the order the list itself keeps. Code
    // and counters are filled in by one arg() call, so that a percent sign in a code is not
    // replaced in turn.
    const TStatLijst& lijst = telling.Lijst(groepering);
    for (int i = 0; i < lijst.Count(); ++i)
        groepen << S("%1=%2:%3").arg(lijst.Statistic(i).FSourceID).arg(lijst.Statistic(i).FCode,
                                                                          Tellers(lijst.Statistic(i)));
    return groepen;
}

// A curriculum of the older model in class 10, unit 20; the other ids as given.
QVariantMap Curriculum(int persoon, const char* geslacht, const char* financierbaarheid, int lestijden,
                       QVariantMap extra = {})
{
    QVariantMap rij{{S("LL_ID"), persoon},
                    {S("LL_GESLACHT"), S(geslacht)},
                    {S("CU_FINANCIERBAARHEID"), S(financierbaarheid)},
                    {S("EE_LESTIJDEN"), lestijden},
                    {S("KL_ID"), 10},
                    {S("OE_ID"), 20}};
    // Inserting a key that exists replaces its value, so extra can override a default as well as
    // add a field: {OE_ID, 77} moves the row from unit 20 to unit 77.
    for (auto it = extra.cbegin(); it != extra.cend(); ++it)
        rij.insert(it.key(), it.value());
    return rij;
}

// Positions of the groupings in the older model's telling, as passed to Lijst(); they are not the
// numbers KiesGroepering returns, which gives 2 for "klas".
constexpr int cKlas = 0;
constexpr int cEenheid = 2;
constexpr int cVrijstelling = 5;
constexpr int cLesplaatsOSP = 7;

// One case of the table: all rows go into one fresh telling, but only the named grouping is
// compared. Naam also becomes the test's name, so it may hold only letters, digits and
// underscores.
struct TTelGeval
{
    const char* Naam;
    QList<QVariantMap> Rijen;
    int Groepering;
    QStringList Verwacht;
};

class CursiststatOSPTest : public testing::TestWithParam<TTelGeval>
{
};

// In the first case man 1 enrols twice, with "12" for 40 periods and "11" for 30: count 2, one
// financeable and one not, one person and one man, and 40 periods because only the financeable row
// adds its own. In the default-periods case just one of three rows is both financeable and has a
// default, which gives 60. In the flags case 0x40000 and 0x40001 count for C98 and 0x1 does not,
// and person 1 counts there once.
TEST_P(CursiststatOSPTest, CountsTheEnrolmentsIntoTheGroups)
{
    TTelling telling(OSPModel());
    for (const QVariantMap& rij : GetParam().Rijen)
        telling.Tel(OSPRij(Velden(rij)), Beschrijf);
    EXPECT_EQ(Groepen(telling, GetParam().Groepering), GetParam().Verwacht);
}

// counters: count/fin/notfin/persons/men/women/credit/c98/periods
INSTANTIATE_TEST_SUITE_P(
    Tabel, CursiststatOSPTest,
    testing::Values(
        TTelGeval{"OneManTwiceInOneClassOnceFinanceable",
                  {Curriculum(1, "M", "12", 40), Curriculum(1, "M", "11", 30)},
                  cKlas,
                  {S("10=C10:2/1/1/1/1/0/0/0/40")}},
        TTelGeval{"EveryGenderButMCountsAsAWoman",
                  {Curriculum(1, "V", "12", 1), Curriculum(2, "O", "12", 1), Curriculum(3, "X", "12", 1),
                   Curriculum(4, "", "12", 1), Curriculum(5, "M", "12", 1)},
                  cKlas,
                  {S("10=C10:5/5/0/5/1/4/0/0/5")}},
        TTelGeval{"NoPeriodsTakeTheUnitsDefaultOnlyWhenFinanceable",
                  {Curriculum(1, "M", "12", 0, {{S("OE_DEFAULTLESTIJDEN"), 60}}),
                   Curriculum(2, "M", "11", 0, {{S("OE_DEFAULTLESTIJDEN"), 60}}),
                   Curriculum(3, "M", "12", 0)},
                  cKlas,
                  {S("10=C10:3/2/1/3/3/0/0/0/60")}},
        TTelGeval{"ACreditRequestCountsEveryEnrolmentAndC98EveryPerson",
                  {Curriculum(1, "M", "12", 10, {{S("CU_AANVRAAGKREDIETUREN"), S("+")}, {S("LL_FLAGS"), 0x40000}}),
                   Curriculum(1, "M", "12", 10, {{S("CU_AANVRAAGKREDIETUREN"), S("+")}, {S("LL_FLAGS"), 0x40001}}),
                   Curriculum(2, "V", "11", 10, {{S("LL_FLAGS"), 0x1}})},
                  cKlas,
                  {S("10=C10:3/2/1/2/1/1/2/1/20")}},
        TTelGeval{"NoExemptionIsGroupZeroAndAnUnknownIdIsNamedByIt",
                  {Curriculum(1, "M", "12", 1), Curriculum(2, "V", "12", 1, {{S("CU_OSPVRIJSTELLINGIG_FK"), 99}})},
                  cVrijstelling,
                  {S("0=? ID : 0:1/1/0/1/1/0/0/0/1"), S("99=? ID : 99:1/1/0/1/0/1/0/0/1")}},
        TTelGeval{"AnEmptyLessonPlaceIsLeftOutOfThatGroupingOnly",
                  {Curriculum(1, "M", "12", 1, {{S("KL_MATRIXLESPLAATS"), S("Campus Noord")}}),
                   Curriculum(2, "V", "12", 1),
                   Curriculum(3, "V", "12", 1, {{S("KL_MATRIXLESPLAATS"), S("Campus Zuid")}}),
                   Curriculum(4, "V", "12", 1, {{S("KL_MATRIXLESPLAATS"), S("Campus Noord")}})},
                  cLesplaatsOSP,
                  {S("0=Campus Noord:2/2/0/2/1/1/0/0/2"), S("1=Campus Zuid:1/1/0/1/0/1/0/0/1")}},
        TTelGeval{"AGroupWithoutCodeIsDescribedAgain",
                  {Curriculum(1, "M", "12", 1, {{S("OE_ID"), 77}}), Curriculum(2, "M", "12", 1, {{S("OE_ID"), 77}})},
                  cEenheid,
                  {S("77=:2/2/0/2/2/0/0/0/2")}}),
    [](const testing::TestParamInfo<TTelGeval>& info) { return std::string(info.param.Naam); });

TEST(CursiststatTest, TheUnitsGroupingSeesTheEmptyLessonPlaceRowToo)
{
    TTelling telling(OSPModel());
    telling.Tel(OSPRij(Velden(Curriculum(1, "M", "12", 5))), Beschrijf);
    EXPECT_EQ(Groepen(telling, cEenheid), QStringList{S("20=C20:1/1/0/1/1/0/0/0/5")});
    // The row has no lesson place, so this grouping gets no group at all, while the missing
    // exemption in the table above does get a group 0.
    EXPECT_EQ(telling.Lijst(cLesplaatsOSP).Count(), 0);
    telling.Clear();
    // Clear has to empty every grouping, so all lists are checked and not just the one that was
    // filled.
    for (int i = 0; i < telling.LijstCount(); ++i)
        EXPECT_EQ(telling.Lijst(i).Count(), 0);
}

TEST(CursiststatTest, AGroupIsDescribedOnceItHasACode)
{
    // The callback counts its calls and passes them on to Beschrijf, so the groups are still
    // described as in the other tests.
    int vragen = 0;
    const TBeschrijving tellend = [&vragen](int groepering, int id, QString& code, QString& omschrijving) {
        ++vragen;
        return Beschrijf(groepering, id, code, omschrijving);
    };
    TTelling telling(OSPModel());
    telling.Tel(OSPRij(Velden(Curriculum(1, "M", "12", 1))), tellend);
    // How many calls the first row takes depends on the number of groupings, so it is measured and
    // only the increase is compared.
    const int eerste = vragen;
    telling.Tel(OSPRij(Velden(Curriculum(2, "M", "12", 1))), tellend);
    // The second row falls in the same groups and asks nothing, not even for groups named by a
    // placeholder such as "? ID : 0": that text counts as a code.
    EXPECT_EQ(vragen, eerste);
    telling.Tel(OSPRij(Velden(Curriculum(3, "M", "12", 1, {{S("OE_ID"), 77}}))), tellend);
    telling.Tel(OSPRij(Velden(Curriculum(4, "M", "12", 1, {{S("OE_ID"), 77}}))), tellend);
    // The unit without code is asked for on both its rows.
    EXPECT_EQ(vragen, eerste + 2);
}

// A career of the newer model in class 10, module 20, training 30, training
// variant 40, tariff 50; the other ids as given.
QVariantMap Loopbaan(int persoon, const char* geslacht, int financierbaarheid, QVariantMap extra = {})
{
    // Each row carries 12 periods, so the expected period totals are 12 times the number of
    // financeable rows counted.
    QVariantMap rij{{S("LL_ID"), persoon},
                    {S("LL_GESLACHT"), S(geslacht)},
                    {S("FINANCIERBAARHEID"), financierbaarheid},
                    {S("VMV_LESTIJDENORGANISATIE"), 12},
                    {S("VWK_ID"), 10},
                    {S("VOM_ID"), 20},
                    {S("VO_ID"), 30},
                    {S("VOO_ID"), 40},
                    {S("VL_VWOTARIEF_FK"), 50}};
    // As in Curriculum, a key in extra replaces the default, which is how a test sets a single id
    // to 0.
    for (auto it = extra.cbegin(); it != extra.cend(); ++it)
        rij.insert(it.key(), it.value());
    return rij;
}

TEST(CursiststatTest, TheNewerModelCountsFinanceableAsEightAndLeavesOutTrainingsTariffsAndPersonsZero)
{
    TTelling telling(VWOModel());
    // Person 1 is financeable in the first row and not in the second; the second lacks a training,
    // the third lacks a variant and a tariff, and the fourth is person 0.
    const QList<QVariantMap> rijen = {
        Loopbaan(1, "M", 8),
        Loopbaan(1, "M", 12, {{S("VO_ID"), 0}}),
        Loopbaan(2, "V", 8, {{S("VOO_ID"), 0}, {S("VL_VWOTARIEF_FK"), 0}, {S("LL_FLAGS"), 0x40000}}),
        Loopbaan(0, "V", 8, {{S("VLP_OMSCHRIJVING"), S("Bibliotheek")}}),
    };
    for (const QVariantMap& rij : rijen)
        telling.Tel(VWORij(Velden(rij)), Beschrijf);
    // class, module, module variant, organised module variant, training,
    // training variant, tariff, location, lesson place
    EXPECT_EQ(Groepen(telling, 0), QStringList{S("10=C10:3/2/1/2/1/1/0/1/24")});
    // The rows have no id for this grouping, yet they are gathered under 0: leaving out a zero id
    // is particular to training, training variant and tariff.
    EXPECT_EQ(Groepen(telling, 2), QStringList{S("0=? ID : 0:3/2/1/2/1/1/0/1/24")});
    // The second row has training 0 and drops out here only, which leaves two financeable rows and
    // none that is not.
    EXPECT_EQ(Groepen(telling, 4), QStringList{S("30=C30:2/2/0/2/1/1/0/1/24")});
    // Now the third row drops out, so both remaining rows are person 1: one person, one man, and
    // 12 periods from the financeable row.
    EXPECT_EQ(Groepen(telling, 5), QStringList{S("40=C40:2/1/1/1/1/0/0/0/12")});
    EXPECT_EQ(Groepen(telling, 6), QStringList{S("50=C50:2/1/1/1/1/0/0/0/12")});
    // Person 0 counts nowhere, also not in the lesson places.
    EXPECT_EQ(telling.Lijst(8).Count(), 0);
}

TEST(CursiststatTest, TheTotalsLineJoinsTheSumsAndGivesZeroForNone)
{
    // A sum without a value, as a database gives over no rows, is written as 0 instead of being
    // left out.
    EXPECT_EQ(Totaalregel({{S("Lesuren cursist"), 40}, {S("Fin."), QVariant()}, {S("Vrouwen."), 3}}),
              S("Totalen :    Lesuren cursist: 40    Fin.: 0    Vrouwen.: 3"));
    EXPECT_EQ(Totaalregel({}), S("Totalen :    "));
}

TEST(CursiststatTest, TheNewerModelsTotalsGiveTheDistinctPersonsInPlaceOfTheirSums)
{
    const QList<TTotaal> totalen = {{S("Lesuren cursist"), 24}, {S("Fin. cursisten"), 2}, {S("Personen"), 2},
                                    {S("Mannen"), 0},           {S("Vrouwen"), 2},       {S("C98"), QVariant()}};
    // One woman in two classes.
    const TPersonen personen = TelPersonen({{5, S("V")}, {5, S("V")}});
    EXPECT_EQ(personen.Personen, 1);
    EXPECT_EQ(personen.Mannen, 0);
    EXPECT_EQ(personen.Vrouwen, 1);
    // The distinct counts take the place of the three sums, while the other totals keep their own
    // value. The wider gaps, eight and twelve spaces against the usual four, belong to the exact
    // text.
    EXPECT_EQ(TotaalregelPersonen(totalen, personen.Personen, personen.Mannen, personen.Vrouwen),
              S("Totalen :    Lesuren cursist: 24    Fin. cursisten: 2        Personen: 1    Mannen: 0    Vrouwen: 1"
                "            C98: 0"));
    // Person 0 is a person; another gender is neither man nor woman.
    const TPersonen anderen = TelPersonen({{0, S("M")}, {7, S("X")}, {8, QString()}, {9, S("M")}});
    // The ids 0, 7, 8 and 9 make four persons, of whom 0 and 9 are men; men and women together may
    // therefore be fewer than the persons. Unlike the counting of the newer model, person 0 is
    // included here.
    EXPECT_EQ(anderen.Personen, 4);
    EXPECT_EQ(anderen.Mannen, 2);
    EXPECT_EQ(anderen.Vrouwen, 0);
}

TEST(CursiststatTest, TheTemplatesDescriptionChoosesTheGroupingByItsFirstKeyword)
{
    const struct
    {
        const char* Omschrijving;
        int OSP;
        int VWO;
    } gevallen[] = {
        {"Statistiek per klas", 2, 3},
        {"Statistiek per adm. groep", 0, -1},
        {"Statistiek per eenheid", 1, -1},
        {"Statistiek per opleiding", 4, 5},
        {"Statistiek per type vrijstelling inschrijfgeld", 5, -1},
        {"Statistiek per vestigingsplaats", 6, 7},
        {"Statistiek per lesplaats", 7, 8},
        {"Statistiek per Studiegebied", 3, -1},
        {"Statistiek per opleidingsvariant", 4, 4},
        {"Statistiek per ingerichte modulevariant", -1, 0},
        {"Statistiek per modulevariant", -1, 1},
        {"Statistiek per module", -1, 2},
        {"Statistiek per tarief", -1, 6},
        {"Overzicht", -1, -1},
    };
    for (const auto& geval : gevallen) {
        // The result is the keyword's number, or -1 when none occurs in the text. Longer keywords
        // have to win from those they contain: for the newer model "opleidingsvariant" gives 4 and
        // not the 5 of "opleiding", and "modulevariant" gives 1 and not the 2 of "module".
        EXPECT_EQ(KiesGroepering(S(geval.Omschrijving), OSPSleutelwoorden()), geval.OSP) << geval.Omschrijving;
        EXPECT_EQ(KiesGroepering(S(geval.Omschrijving), VWOSleutelwoorden()), geval.VWO) << geval.Omschrijving;
    }
}

TEST(CursiststatTest, ARangeIsASchoolYearFromItsFirstDayToItsThirtiethOfJuneOrLater)
{
    const struct
    {
        QDate Vanaf;
        QDate Tot;
        const char* Verwacht;
    } gevallen[] = {
        {QDate(2026, 9, 1), QDate(2027, 6, 30), "1"},
        {QDate(2026, 9, 1), QDate(2027, 8, 31), "1"},
        {QDate(2026, 9, 1), QDate(2027, 6, 29), "2"},
        {QDate(2026, 9, 2), QDate(2027, 6, 30), "2"},
        {QDate(2027, 2, 1), QDate(2027, 6, 30), "2"},
    };
    for (const auto& geval : gevallen)
        EXPECT_EQ(IsSchoolJaar(geval.Vanaf, geval.Tot), S(geval.Verwacht)) << geval.Vanaf.toString().toStdString();
}

} // namespace
