// Which assignments and interruptions a seniority value takes, the TBS age
// thresholds, the year limits and interruption budgets, and the timeline cut
// from them, over small assignment and interruption fixtures.

#include "staff/Ancienselectie.h"
#include "staff/Ancientimeline.h"

#include "comn/Qumoperiodes.h"
#include "rtl/Currency.h"

#include <QDate>
#include <QString>

#include <gtest/gtest.h>

#include <vector>

using namespace Ancienselectie;

namespace {

QDate D(int y, int m, int d)
{
    return QDate(y, m, d);
}

// Holds what one calculation reads: the assignments, three interruption lists and the bron that
// ties them together. Periods added later are seen through bron, so it refers to these lists and
// does not copy them. The lists must stay declared before it, because members are initialised in
// that order.
struct Lijsten
{
    TQumoPeriodeList opdrachten = TQumoPeriodeList::Of<TPeriodeOpdracht>();
    TQumoPeriodeList mutualiteit = TQumoPeriodeList::Of<TPeriodeDienstOnderbreking>();
    TQumoPeriodeList tbspa = TQumoPeriodeList::Of<TPeriodeDienstOnderbreking>();
    TQumoPeriodeList dos = TQumoPeriodeList::Of<TPeriodeDienstOnderbreking>();
    TAncBron bron{opdrachten, mutualiteit, tbspa, dos, {}, {}, {}};

    // Lies after the default assignment of 2021-2022. The tests that call Bereken set their own
    // date.
    Lijsten() { bron.Referentie = D(2024, 6, 30); }

    // SG 10 and Ambt 1000 + code match the Groep and AmbtID that Rij() fills in, so by default the
    // group fits. IM is 20, so a row per governing body needs Groep 20. The list keeps the object;
    // the returned pointer serves to change fields before the selection runs.
    TPeriodeOpdracht* Opdracht(int ambtCode, const QDate& van = D(2021, 9, 1), const QDate& tot = D(2022, 6, 30))
    {
        // The cast holds because the list was made with Of<TPeriodeOpdracht>(), so AddPeriode
        // creates that type.
        auto* o = static_cast<TPeriodeOpdracht*>(opdrachten.AddPeriode(van, tot, opdrachten.GetCount() + 1));
        o->Ambt = 1000 + ambtCode;
        o->AmbtCode = ambtCode;
        o->SG = 10;
        o->IM = 20;
        o->Uren = 22;
        o->TotaalUren = 22;
        o->ATO = 1;
        o->Vevo = true;
        o->Van = van;
        o->Tot = tot;
        return o;
    }
    // Ids start at 500 here and at 1 for assignments, which keeps the two apart. An alleenAmbt of
    // 0 leaves the interruption open to every ambt.
    TPeriodeDienstOnderbreking* DO(TQumoPeriodeList& lijst, const QDate& van, const QDate& tot, int alleenAmbt = 0)
    {
        auto* d = new TPeriodeDienstOnderbreking(van, tot, 500 + lijst.GetCount());
        d->AlleenAmbt = alleenAmbt;
        lijst.AddPeriode(d);
        return d;
    }
    int Telt(TAncSoort soort, const TAncRij& rij)
    {
        // The source lists keep the periods; the selection, made with false, only borrows them.
        TQumoPeriodeList selectie(TQumoPeriodeList::ClassOf<TQumoPeriode>(), false);
        Selecteer(soort, rij, bron, selectie);
        return selectie.GetCount();
    }
};

// The description matters for ambt 5: with OV3 in the text the row takes assignments with OV 3 and
// leaves OV 2, as the table below shows.
TAncRij Rij(int ambtCode, bool hs321 = false, const char* omschrijving = "")
{
    TAncRij rij;
    rij.AmbtID = 1000 + ambtCode;
    rij.AmbtCode = ambtCode;
    rij.Groep = 10;
    rij.HS321 = hs321;
    rij.AmbtOmschrijving = QString::fromUtf8(omschrijving);
    return rij;
}

} // namespace

// The office table, the ambt-5 rule and the special-secondary rule: does
// one assignment count for one row?
TEST(Ancienselectie, OfficeRulesPerRow)
{
    struct Geval
    {
        const char* naam;
        TAncSoort soort;
        TAncRij rij;
        int ambtCode;
        int vakCode;
        int hs;
        int ov;
        int imType;
        bool telt;
    };
    // After the row come the assignment's ambt, subject, HS, OV and governing body type. The first
    // case sets ambt 7 with subject 187 in HS 311 against a row for ambt 4. The two after it
    // change one value each, the kind of seniority and then the subject, and either change makes
    // the assignment drop out.
    const std::vector<Geval> gevallen = {
        {"TADD 4 takes 7 with subject 187", TAncSoort::TADDAmbt, Rij(4), 7, 187, 311, 0, 0, true},
        {"permanent appointment 4 does not take 7/187", TAncSoort::VBSG, Rij(4), 7, 187, 311, 0, 0, false},
        {"TADD 4 leaves 7 with another subject", TAncSoort::TADDAmbt, Rij(4), 7, 100, 311, 0, 0, false},
        {"TADD 7 takes 7 with another subject", TAncSoort::TADDAmbt, Rij(7), 7, 100, 311, 0, 0, true},
        {"TADD 7 takes 6 at a governing body of type 2", TAncSoort::TADDAmbt, Rij(7), 6, 0, 311, 0, 2, true},
        {"permanent 7 takes 6 at type 2", TAncSoort::VBSG, Rij(7), 6, 0, 311, 0, 2, true},
        {"TADD 25 flag - leaves 306 in 321", TAncSoort::TADDAmbt, Rij(25), 306, 0, 321, 0, 0, false},
        {"TADD 25 flag + takes 306 in 321", TAncSoort::TADDAmbt, Rij(25, true), 306, 0, 321, 0, 0, true},
        {"TADD 25 flag - takes 306 outside 321", TAncSoort::TADDAmbt, Rij(25), 306, 0, 311, 0, 0, true},
        {"TADD 25 flag + leaves 306 outside 321", TAncSoort::TADDAmbt, Rij(25, true), 306, 0, 311, 0, 0, false},
        {"98 takes 18 in 316", TAncSoort::TADDAmbt, Rij(98), 18, 0, 316, 0, 0, true},
        {"98 leaves 18 in 311", TAncSoort::TADDAmbt, Rij(98), 18, 0, 311, 0, 0, false},
        {"253 takes 257", TAncSoort::TADDAmbt, Rij(253), 257, 0, 311, 0, 0, true},
        {"253 leaves 258", TAncSoort::TADDAmbt, Rij(253), 258, 0, 311, 0, 0, false},
        {"ambt 6 OV 2 in 321 not with flag -", TAncSoort::TADDAmbt, Rij(6), 6, 0, 321, 2, 0, false},
        {"ambt 6 OV 2 in 321 with flag +", TAncSoort::TADDAmbt, Rij(6, true), 6, 0, 321, 2, 0, true},
        {"ambt 6 OV 2 outside 321 only with flag -", TAncSoort::TADDAmbt, Rij(6, true), 6, 0, 311, 2, 0, false},
        {"ambt 5 OV3 row takes OV 3", TAncSoort::TADDAmbt, Rij(5, false, "leermeester OV3"), 5, 0, 321, 3, 0, true},
        {"ambt 5 OV3 row leaves OV 2", TAncSoort::TADDAmbt, Rij(5, false, "leermeester OV3"), 5, 0, 321, 2, 0, false},
        {"ambt 5 flag + takes only OV 2", TAncSoort::TADDAmbt, Rij(5, true, "leermeester OV3"), 5, 0, 321, 3, 0, false},
        {"ambt 5 plain row takes every OV", TAncSoort::TADDAmbt, Rij(5, false, "leermeester"), 5, 0, 321, 1, 0, true},
        {"ambt 5 per governing body", TAncSoort::VBIM, Rij(5), 5, 0, 311, 1, 0, true},
    };
    for (const Geval& g : gevallen) {
        // A new fixture per case keeps one assignment in the list, so the count can only be 1 or
        // 0.
        Lijsten l;
        TPeriodeOpdracht* o = l.Opdracht(g.ambtCode);
        o->VakCode = g.vakCode;
        o->HS = g.hs;
        o->OV = g.ov;
        o->IMtype = g.imType;
        TAncRij rij = g.rij;
        // VBIM compares Groep with the assignment's IM, which is 20. With the 10 from Rij() the
        // case would fail on the group, whatever the ambt rule says.
        if (g.soort == TAncSoort::VBIM)
            rij.Groep = 20;
        EXPECT_EQ(l.Telt(g.soort, rij), g.telt ? 1 : 0) << g.naam;
    }
}

// Another school community or governing body never counts.
TEST(Ancienselectie, GroupMustMatch)
{
    Lijsten l;
    l.Opdracht(4)->SG = 11;
    EXPECT_EQ(l.Telt(TAncSoort::TADDAmbt, Rij(4)), 0);
    TAncRij im = Rij(4);
    im.Groep = 20;
    // Now IM is compared, so the SG of 11 no longer matters.
    EXPECT_EQ(l.Telt(TAncSoort::VBIM, im), 1);
    // Service seniority looks at neither group nor ambt: SG 11 differs from Groep 10 and ambt 4
    // from 0, and the assignment still counts.
    EXPECT_EQ(l.Telt(TAncSoort::DienstAnc, Rij(0)), 1);
}

// An interruption restricted to ambt 251 is dropped for a 253 row, kept for
// service seniority; one bound to an assignment follows it; one outside every
// selected assignment is dropped, and with no assignment at all every
// unrestricted one is taken.
TEST(Ancienselectie, FilterDOList)
{
    Lijsten l;
    l.Opdracht(253, D(2021, 9, 1), D(2022, 6, 30));
    // Lies inside the assignment, so for the 253 row only its restriction to 251 can keep it out.
    TPeriodeDienstOnderbreking* beperkt = l.DO(l.dos, D(2021, 10, 1), D(2021, 10, 10), 251);
    l.DO(l.dos, D(2023, 1, 1), D(2023, 1, 10)); // overlaps nothing

    TQumoPeriodeList tadd(TQumoPeriodeList::ClassOf<TQumoPeriode>(), false);
    Selecteer(TAncSoort::TADDAmbt, Rij(253), l.bron, tadd);
    // The selection is both input and output: the assignments already in it decide which
    // interruptions are appended. Selecteer has to run first, because an empty list is treated as
    // having no assignments to compare with.
    FilterDOList(l.dos, tadd, 253);
    EXPECT_EQ(tadd.IndexOf(beperkt), -1);
    EXPECT_EQ(tadd.GetCount(), 1);

    TQumoPeriodeList dienst(TQumoPeriodeList::ClassOf<TQumoPeriode>(), false);
    Selecteer(TAncSoort::DienstAnc, Rij(0), l.bron, dienst);
    // -1 stands for no particular ambt, so the interruption restricted to 251 is kept. The count
    // of 2 is the assignment plus that one; January 2023 overlaps nothing and is dropped.
    FilterDOList(l.dos, dienst, -1);
    EXPECT_GE(dienst.IndexOf(beperkt), 0);
    EXPECT_EQ(dienst.GetCount(), 2);

    TQumoPeriodeList leeg(TQumoPeriodeList::ClassOf<TQumoPeriode>(), false);
    FilterDOList(l.dos, leeg, -1);
    // With no assignment there is nothing to overlap, so January 2023 is taken as well, and -1
    // lets the restricted one through.
    EXPECT_EQ(leeg.GetCount(), 2);

    // Bound to an assignment: only with that assignment.
    Lijsten m;
    // Both assignments have the same dates. The interruption overlaps one as much as the other, so
    // only its link to b can decide.
    TPeriodeOpdracht* a = m.Opdracht(4);
    TPeriodeOpdracht* b = m.Opdracht(6);
    auto* doop = new TPeriodeDOOP(D(2021, 10, 1), D(2021, 10, 31), 900);
    // The link is laid in both directions: the interruption names its assignment, and the
    // assignment holds the interruption as an item.
    doop->Opdracht = b;
    b->AddItem(doop);
    m.dos.AddPeriode(doop);
    TQumoPeriodeList alleenA(TQumoPeriodeList::ClassOf<TQumoPeriode>(), false);
    alleenA.AddPeriode(a);
    FilterDOList(m.dos, alleenA, -1);
    EXPECT_EQ(alleenA.GetCount(), 1);
    alleenA.AddPeriode(b);
    // With b in the list the interruption follows: a, b and doop make 3. The first call appended
    // nothing.
    FilterDOList(m.dos, alleenA, -1);
    EXPECT_EQ(alleenA.GetCount(), 3);
}

// The personnel category is a number: the two-character forms get 303 days
// as the one-character ones do.
TEST(Ancienselectie, LimietPerCategory)
{
    struct Geval
    {
        const char* soort;
        const char* cat;
        int dagen;
    };
    // Both arguments must fit. Categories 3, 6 and 7 give 303 together with "1", but "03" with "2"
    // gives 360, and so does category 02 with "1".
    for (const Geval& g : std::vector<Geval>{{"1", "3", 303},
                                             {"1", "03", 303},
                                             {"1", "06", 303},
                                             {"1", "07", 303},
                                             {"1", "7", 303},
                                             {"1", "02", 360},
                                             {"2", "03", 360},
                                             {"1", "", 360}})
        EXPECT_EQ(Limiet(QString::fromLatin1(g.soort), QString::fromLatin1(g.cat)), Currency(g.dagen))
            << g.soort << "/" << g.cat;
}

TEST(Ancienselectie, BudgetOfInterruptionDays)
{
    struct Geval
    {
        const char* code;
        QDate eos;
        int dagen;
    };
    // For NVT the date decides: 70 for 31 August 2022 and 2023, 140 for 31 August 2021. CAT1 and
    // CAT3 give 210. Case matters, so the lower-case code falls back to 140.
    for (const Geval& g : std::vector<Geval>{{"NVT", D(2023, 8, 31), 70},
                                             {"NVT", D(2022, 8, 31), 70},
                                             {"NVT", D(2021, 8, 31), 140},
                                             {"TADD19CAT1", D(2023, 8, 31), 210},
                                             {"TADD19CAT3", D(2021, 8, 31), 210},
                                             {"TADD19CAT2", D(2023, 8, 31), 140},
                                             {"tadd19cat1", D(2023, 8, 31), 140},
                                             {"", D(2023, 8, 31), 140}})
        EXPECT_EQ(LimietEffectiefDO(QString::fromLatin1(g.code), g.eos), Currency(g.dagen))
            << g.code << " " << g.eos.toString().toStdString();
}

// Born on 29 February: the 21st, 23rd and 25th birthdays on 28 February,
// the 24th on 29 February; the category and structure pick the threshold.
TEST(Ancienselectie, TBSThresholds)
{
    const TTBSDrempels d = TTBSDrempels::Van(D(1980, 2, 29));
    EXPECT_EQ(d.Dag21, D(2001, 2, 28));
    EXPECT_EQ(d.Dag23, D(2003, 2, 28));
    EXPECT_EQ(d.Dag24, D(2004, 2, 29));
    EXPECT_EQ(d.Dag25, D(2005, 2, 28));
    // A null birth date still yields dates. Integer division of the year by 10 gives 192 for 1920
    // to 1929, so the check asks only for that decade.
    EXPECT_EQ(TTBSDrempels::Van(QDate()).Dag25.year() / 10, 192);

    struct Geval
    {
        const char* cat;
        int hs;
        int ambtCode;
        QDate verwacht;
    };
    // Some categories need a second value. For 03 the HS decides: 111 gives the 21st birthday, 311
    // the 24th and 411 none. For 09 it is the ambt: 142 gives the 23rd, 169 the 25th and 1 none.
    // An invalid QDate() means that no threshold applies.
    for (const Geval& g : std::vector<Geval>{{"06", 311, 0, d.Dag21},
                                             {"03", 111, 0, d.Dag21},
                                             {"03", 311, 0, d.Dag24},
                                             {"17", 417, 0, d.Dag24},
                                             {"03", 411, 0, QDate()},
                                             {"09", 311, 142, d.Dag23},
                                             {"09", 311, 169, d.Dag25},
                                             {"09", 311, 1, QDate()},
                                             {"12", 311, 0, d.Dag25},
                                             {"99", 311, 0, QDate()}}) {
        // The dates are the same in each case, so a different outcome can come only from the three
        // fields set below.
        TPeriodeOpdracht o(D(2000, 9, 1), D(2001, 6, 30), 1);
        o.PersoneelsCategorie = QString::fromLatin1(g.cat);
        o.HS = g.hs;
        o.AmbtCode = g.ambtCode;
        EXPECT_EQ(d.DrempelVoor(o), g.verwacht) << g.cat << " " << g.hs << " " << g.ambtCode;
    }
}

// A full year at the 303-day limit: 2023-2024 gets 304; the other years 303.
TEST(Ancienselectie, LeapSchoolYearLimit)
{
    Lijsten l;
    // Two full school years of 365 and 366 days, both above the limit, so the limit decides the
    // outcome. 29 February 2024 falls in the second, which is why that one gets 303 + 1.
    l.Opdracht(4, D(2022, 9, 1), D(2024, 8, 31));
    // Moved past the end of the assignment; the fixture's own date, 30 June 2024, lies before it.
    l.bron.Referentie = D(2025, 6, 30);
    TAncRij rij = Rij(4);
    rij.Limiet = Limiet(QStringLiteral("1"), QStringLiteral("03"));
    TAncienTimeLine ancien;
    TJaarTimeline jaren;
    // One call does the selection and the counting. It fills two results: ancien with the periods
    // of the timeline and jaren with an entry per school year.
    Bereken(TAncSoort::TADDAmbt, rij, l.bron, ancien, jaren);
    ASSERT_EQ(jaren.GetCount(), 2);
    EXPECT_EQ(jaren.Jaar(0)->Year(), 2022);
    EXPECT_EQ(jaren.Jaar(0)->GetDagenAantal(), Currency(303));
    EXPECT_EQ(jaren.Jaar(1)->GetDagenAantal(), Currency(304));
}

// TBS: nothing before the day after the start date counts; without a start
// date nothing is cut.
TEST(Ancienselectie, TBSStartDateCutsEarlierPeriods)
{
    Lijsten l;
    TPeriodeOpdracht* o = l.Opdracht(4, D(2019, 9, 1), D(2021, 8, 31));
    // Category 06 puts the threshold at the 21st birthday. For the birth date below that is 1
    // January 1991, long before the assignment, so age cuts nothing here.
    o->PersoneelsCategorie = QStringLiteral("06");
    l.bron.Geboorte = D(1970, 1, 1);
    l.bron.Referentie = D(2022, 6, 30);
    TAncienTimeLine ancien;
    TJaarTimeline jaren;
    // The row is left at its defaults: TBS takes the assignment without a matching ambt or group.
    Bereken(TAncSoort::TBS, TAncRij(), l.bron, ancien, jaren);
    ASSERT_GT(ancien.GetCount(), 0);
    EXPECT_EQ(ancien.GetPeriode(0)->GetStart(), D(2019, 9, 1));

    l.bron.TBSStartDatum = D(2020, 8, 31);
    // Both results are used again, so Bereken has to replace what they hold; otherwise the period
    // from 2019 would still be at index 0.
    Bereken(TAncSoort::TBS, TAncRij(), l.bron, ancien, jaren);
    ASSERT_GT(ancien.GetCount(), 0);
    EXPECT_EQ(ancien.GetPeriode(0)->GetStart(), D(2020, 9, 1));
    // 2019-2020 lies wholly before the first day that counts, which leaves one year.
    ASSERT_EQ(jaren.GetCount(), 1);
    EXPECT_EQ(jaren.Jaar(0)->Year(), 2020);
}

// The interruption budget by work year: with "NVT" 70 days of an
// interruption count from 2021-2022 on, 140 before.
TEST(Ancienselectie, BudgetMarksInterruptionDays)
{
    for (const auto& [eos, budget] : std::vector<std::pair<QDate, int>>{{D(2023, 8, 31), 70}, {D(2021, 8, 31), 140}}) {
        Lijsten l;
        l.Opdracht(4, D(2020, 9, 1), D(2021, 6, 30));
        // Longer than either budget and wholly inside the assignment, so the budget alone sets the
        // number of marked days: 70 leaves 112 of the 182 unmarked, 140 leaves 42.
        l.DO(l.dos, D(2020, 10, 1), D(2021, 3, 31))->Code = 3; // 182 days of a code that may count
        l.bron.Referentie = D(2021, 6, 30);
        TAncRij rij = Rij(4);
        // The date from the table goes into the budget only; the assignment and the interruption
        // are the same in both rounds.
        rij.Budget = LimietEffectiefDO(QStringLiteral("NVT"), eos);
        ASSERT_EQ(rij.Budget, Currency(budget));
        TAncienTimeLine ancien;
        TJaarTimeline jaren;
        Bereken(TAncSoort::TADDAmbt, rij, l.bron, ancien, jaren);
        // Marked days can be spread over several periods of the timeline, so their day counts are
        // summed.
        int gemarkeerd = 0;
        for (int i = 0; i < ancien.GetCount(); ++i)
            if (ancien.Periode(i)->IsEffectiefInDO())
                gemarkeerd += ancien.Periode(i)->GetDayCount();
        EXPECT_EQ(gemarkeerd, budget);
    }
}
