// Seniority timelines: the day counts of one seniority period for every kind
// of seniority (loads, factors, interruptions, age dates), the year sums and
// limits, the effective interruption days, the year timeline and the texts.
// Expected values are worked out by hand with four-decimal rounding, halves
// to even, at every step.

#include "staff/Ancientimeline.h"

#include "comn/Qumoperiodes.h"
#include "comn/Qumoutils.h"
#include "rtl/Currency.h"
#include "rtl/Rtlerrors.h"

#include <QDate>
#include <QString>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Compared by their raw 1/10000 units, so a failure shows the exact value.
#define EXPECT_DAGEN(actual, expected) EXPECT_EQ((actual).Raw(), Currency::FromDouble(expected).Raw())

// An impossible date, such as 31 June, gives an invalid QDate without an error, so a slip in a
// case shows up only in a later expectation.
QDate D(int y, int m, int d)
{
    return QDate(y, m, d);
}

// The id is the number of entries already in the list plus one, so the first assignment gets 1 and
// the second 2; the CopyFrom case relies on that. Van and Tot are fields apart from the period's
// own start and end, so both are filled with the same dates. Vevo starts true, so a case has to
// switch the qualification off itself.
TPeriodeOpdracht* Opdracht(TQumoPeriodeList& list, const QDate& van, const QDate& tot, double uren, double totaal,
                           int ato, int sg = 1)
{
    // AddPeriode returns the list's base type. The static_cast has no run-time check and holds
    // only for lists made with Of<TPeriodeOpdracht>().
    auto* a = static_cast<TPeriodeOpdracht*>(list.AddPeriode(van, tot, list.GetCount() + 1));
    a->Uren = uren;
    a->TotaalUren = totaal;
    a->ATO = quint8(ato);
    a->SG = sg;
    a->Van = van;
    a->Tot = tot;
    a->Vevo = true;
    return a;
}

// Unlike Opdracht, this builds the object itself and hands it to the list. Ids start at 100, which
// keeps them apart from the assignment ids, which start at 1.
TPeriodeDienstOnderbreking* Onderbreking(TQumoPeriodeList& list, const QDate& van, const QDate& tot, int code,
                                         bool mutualiteit = false)
{
    auto* d = new TPeriodeDienstOnderbreking(van, tot, 100 + list.GetCount());
    d->Code = code;
    d->InMutualiteit = mutualiteit;
    list.AddPeriode(d);
    return d;
}

// The loaders' lists and one seniority period holding what the case links.
struct Periode
{
    TQumoPeriodeList opdrachten = TQumoPeriodeList::Of<TPeriodeOpdracht>();
    TQumoPeriodeList onderbrekingen = TQumoPeriodeList::Of<TPeriodeDienstOnderbreking>();
    // Declared after the lists, so it is destroyed before them: members go in reverse order, and p
    // links entries that sit in those lists.
    TPeriodeAncien p;

    Periode(const QDate& start, const QDate& eind)
        : p(start, eind, -1)
    {
    }
    // The assignment starts with the period, and its default end of 30 June 2022 keeps it inside
    // school year 2021-2022, which the factor needs. A case in another year has to pass its own
    // end date.
    TPeriodeOpdracht* Voeg(double uren, double totaal, int ato, const QDate& tot = D(2022, 6, 30))
    {
        TPeriodeOpdracht* a = Opdracht(opdrachten, p.GetStart(), tot, uren, totaal, ato);
        p.AddItem(a);
        return a;
    }
    // The interruption is linked whatever its dates are; nothing here checks that it overlaps the
    // period. The corona cases use this to hang a 2020 interruption on an October 2021 period.
    TPeriodeDienstOnderbreking* DO(int code, const QDate& van, const QDate& tot, bool mutualiteit = false)
    {
        TPeriodeDienstOnderbreking* d = Onderbreking(onderbrekingen, van, tot, code, mutualiteit);
        p.AddItem(d);
        return d;
    }
    // Uses SG 1, the value Opdracht gives by default, and bounds far outside the dates of the
    // cases, so neither of them keeps an assignment out.
    void ADD() { p.BerekenADD(1, D(1990, 1, 1), D(2099, 12, 31)); }
};

using Soort = std::function<void(TPeriodeAncien&)>;

// The six computations with bounds that let every period count.
const std::vector<std::pair<const char*, Soort>>& AlleSoorten()
{
    // Built on the first call and kept for the whole run, so the returned reference stays valid.
    // The TBS dates are the 25th, 24th, 23rd and 21st birthdays in that order, all long before the
    // 2021 periods, so no age bound holds back an assignment whose category has one.
    static const std::vector<std::pair<const char*, Soort>> soorten = {
        {"DienstAncienniteit", [](TPeriodeAncien& p) { p.BerekenDienstAncienniteit(); }},
        {"ADD", [](TPeriodeAncien& p) { p.BerekenADD(1, D(1990, 1, 1), D(2099, 12, 31)); }},
        {"ADDVOVak", [](TPeriodeAncien& p) { p.BerekenADDVOVak(1, D(1990, 1, 1), D(2099, 12, 31)); }},
        {"VBSG", [](TPeriodeAncien& p) { p.BerekenVBSG(1, D(1990, 1, 1), D(2099, 12, 31)); }},
        {"VBIM", [](TPeriodeAncien& p) { p.BerekenVBIM(D(1990, 1, 1), D(2099, 12, 31)); }},
        {"TBS", [](TPeriodeAncien& p) { p.BerekenTBS(D(1980, 1, 1), D(1979, 1, 1), D(1978, 1, 1), D(1976, 1, 1)); }},
    };
    return soorten;
}

// A seniority timeline and its years cut from the lists as the seniority
// screen does it.
struct Loopbaan
{
    // The order of these members matters at destruction: the years go first, then the periods they
    // hold, then the lists whose entries those periods link.
    TQumoPeriodeList opdrachten = TQumoPeriodeList::Of<TPeriodeOpdracht>();
    TQumoPeriodeList onderbrekingen = TQumoPeriodeList::Of<TPeriodeDienstOnderbreking>();
    TAncienTimeLine ancien;
    TJaarTimeline jaren;

    // The steps depend on each other. Linking needs the cut periods, and marking effective leave
    // needs the linked interruptions and can cut a period in two, so it comes before the years are
    // made. Cleaning before linking would find every period empty. With the default maximum of
    // zero the marking step is skipped.
    void Snij(Currency maxDagen = Currency())
    {
        TQumoDatumList datums;
        datums.AddDatumsFrom(opdrachten);
        datums.AddDatumsFrom(onderbrekingen);
        // Adds a cut at each 1 September, so a long assignment is split per school year. One from
        // 1 September 2023 to 31 August 2025 gives two years.
        datums.EnsureDate(9, 1);
        ancien.MakePeriodesFrom(datums);
        ancien.LinkPeriodesFrom(opdrachten);
        ancien.LinkPeriodesFrom(onderbrekingen);
        if (maxDagen > Currency())
            ancien.SetEffectiefInDO(maxDagen);
        Ancientimeline::CleanUpAncien(ancien);
        jaren.Clear();
        jaren.CopyPeriodesFrom(ancien);
        Ancientimeline::CleanUpAncien(jaren);
    }
};

} // namespace

// The worked cases, one fixture each: the days a period or a year counts.
TEST(Ancientimeline, WorkedCases)
{
    // Each bereken builds its own fixture, so no state passes from one case to the next. The
    // lambdas hold s and e by reference and must therefore run inside this test.
    struct Geval
    {
        const char* naam;
        std::function<Currency()> bereken;
        double verwacht;
    };
    const QDate s = D(2021, 10, 1);
    const QDate e = D(2021, 10, 10); // 10 days
    const std::vector<Geval> gevallen = {
        {"10 dagen halftijds, ATO 0", [&] {
             // 11/22 is exactly 0.5, and half-time already counts in full: 10 days, not 5.
             Periode f(s, e);
             f.Voeg(11, 22, 0);
             f.ADD();
             return f.p.DagenAantal();
         }, 10},
        {"last 0.45 telt half", [&] {
             // 9/20 = 0.45 is below half-time, so the 10 days are halved to 5.
             Periode f(s, e);
             f.Voeg(9, 20, 0);
             f.ADD();
             return f.p.DagenAantal();
         }, 5},
        {"factor 1.2, tijdelijk binnen het schooljaar", [&] {
             // The whole load falls under the factor: 10 x 1.2 = 12. The assignment ends on the
             // default 30 June, inside the school year.
             Periode f(s, e);
             f.p.SetFactor(Currency::FromDouble(1.2));
             f.Voeg(20, 20, 1);
             f.ADD();
             return f.p.DagenAantal();
         }, 12},
        {"factor 1.2 met 0.25 buiten de factortest", [&] {
             // Load 0.75 has ATO 1 and takes the factor, 0.25 has ATO 0 and does not. Only half of
             // the extra 0.2 is then added: 10 x 1.1 = 11.
             Periode f(s, e);
             f.p.SetFactor(Currency::FromDouble(1.2));
             f.Voeg(15, 20, 1);
             f.Voeg(5, 20, 0);
             f.ADD();
             return f.p.DagenAantal();
         }, 11},
        {"factor 1.2 met 0.499 buiten de factortest", [&] {
             // Here 0.501 takes the factor and 0.499 does not. Where 0.25 outside the factor still
             // left half of the extra, 0.499 leaves none, so the count stays at 10.
             Periode f(s, e);
             f.p.SetFactor(Currency::FromDouble(1.2));
             f.Voeg(501, 1000, 1);
             f.Voeg(499, 1000, 0);
             f.ADD();
             return f.p.DagenAantal();
         }, 10},
        {"factor 1.2, opdracht loopt voorbij het schooljaar", [&] {
             // The same full load as the case that gives 12, but the end of 31 July is past the
             // school year, so the factor is not applied.
             Periode f(s, e);
             f.p.SetFactor(Currency::FromDouble(1.2));
             f.Voeg(20, 20, 1, D(2022, 7, 31));
             f.ADD();
             return f.p.DagenAantal();
         }, 10},
        {"code 46 voorjaar 2020, effectief in DO", [&] {
             // The leave of 1 April to 30 May lies wholly inside the spring 2020 window for code
             // 46. Together with the effective flag that keeps all 10 days effective.
             Periode f(D(2020, 4, 1), D(2020, 4, 10));
             f.p.SetIsEffectiefInDO(true);
             f.Voeg(20, 20, 1, D(2020, 6, 30));
             f.DO(46, D(2020, 4, 1), D(2020, 5, 30));
             f.ADD();
             return f.p.DagenEffectief();
         }, 10},
        {"code 46 najaar 2021, effectief in DO", [&] {
             // Same code and same flag, but the leave starts in September 2021, after the last
             // corona window, so no effective day remains.
             Periode f(D(2021, 9, 1), D(2021, 9, 10));
             f.p.SetIsEffectiefInDO(true);
             f.Voeg(20, 20, 1);
             f.DO(46, D(2021, 9, 1), D(2021, 10, 1));
             f.ADD();
             return f.p.DagenEffectief();
         }, 0},
        {"SetLimiet 303 in 2023-2024 (schrikkeljaar)", [&] {
             // 29 February 2024 falls in the school year that starts on 1 September 2023, so that
             // year's limit becomes 303 + 1 = 304. The next case reads the second year of the same
             // timeline, which has no leap day and keeps 303.
             Loopbaan l;
             Opdracht(l.opdrachten, D(2023, 9, 1), D(2025, 8, 31), 20, 20, 0);
             l.Snij();
             l.jaren.SetLimiet(303);
             return l.jaren.Jaar(0)->Limiet;
         }, 304},
        {"SetLimiet 303 in 2024-2025", [&] {
             Loopbaan l;
             Opdracht(l.opdrachten, D(2023, 9, 1), D(2025, 8, 31), 20, 20, 0);
             l.Snij();
             l.jaren.SetLimiet(303);
             return l.jaren.Jaar(1)->Limiet;
         }, 303},
        {"jaar onder halftijds, limiet 360", [&] {
             // 8/20 = 0.4 all year, so no period reaches half-time and the cap is half the limit,
             // 360 / 2 = 180.
             Loopbaan l;
             Opdracht(l.opdrachten, D(2021, 9, 1), D(2022, 8, 31), 8, 20, 0);
             l.Snij();
             l.jaren.SetLimiet(360);
             l.jaren.BerekenDienstAncienniteit();
             return l.jaren.DagenAantal(); // 365 / 2 = 182.5, capped at 180
         }, 180},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        EXPECT_DAGEN(g.bereken(), g.verwacht);
    }
}

// Every step rounded to four decimals, halves to even: extra = 0.0001 / 2 is
// 0.00005, which rounds to 0, so the factor adds nothing; one exact
// computation rounded at the end would give 10.0005, and halves away from
// zero 10.001. 3.5 days times 1.0003 is 3.50105: 3.5010, not 3.5011.
TEST(Ancientimeline, RoundsEveryStepHalfToEven)
{
    // Loads 0.8 with the factor and 0.2 without it make a full load, so the halved extra is used
    // and its rounding decides the result.
    Periode f(D(2021, 10, 1), D(2021, 10, 10));
    f.p.SetFactor(Currency::FromDouble(1.0001));
    f.Voeg(16, 20, 1);
    f.Voeg(4, 20, 0);
    f.ADD();
    EXPECT_DAGEN(f.p.DagenAantal(), 10);

    // Seven days at load 8/20 = 0.4 are halved to 3.5 before the factor is applied. The raw value
    // 35010 stands for 3.5010.
    Periode h(D(2021, 10, 1), D(2021, 10, 7));
    h.p.SetFactor(Currency::FromDouble(1.0003));
    h.Voeg(8, 20, 1);
    h.ADD();
    EXPECT_EQ(h.p.DagenAantal().Raw(), 35010);
    EXPECT_EQ(h.p.DagenEffectief().Raw(), 35010);

    // Three thirds are 0.3333 each: 0.9999, below 1 but not half-time.
    Periode t(D(2021, 10, 1), D(2021, 10, 10));
    // The rounded loads add up to 0.9999, of which 0.6666 takes the factor. That is over
    // half-time, so the 10 days count in full and become 10 x 1.1 = 11.
    t.p.SetFactor(Currency::FromDouble(1.2));
    t.Voeg(1, 3, 1);
    t.Voeg(1, 3, 1);
    t.Voeg(1, 3, 0);
    t.ADD();
    // urenGeenFactor 0.3333 > 0 and load > 0.499: extra = 0.1.
    EXPECT_DAGEN(t.p.DagenAantal(), 11);
    EXPECT_NEAR(t.p.Uren, 0.9999, 1e-6);
}

// Code 61 and a sickness-insurance period stop every kind with nothing.
TEST(Ancientimeline, Code61AndSicknessInsuranceCountNothing)
{
    // The two reasons are tested apart: either code 61 without sickness insurance, or code 0 with
    // it, so neither can hide behind the other.
    for (bool mutualiteit : {false, true}) {
        for (const auto& [naam, bereken] : AlleSoorten()) {
            SCOPED_TRACE(std::string(naam) + (mutualiteit ? " mutualiteit" : " code 61"));
            Periode f(D(2021, 10, 1), D(2021, 10, 10));
            TPeriodeOpdracht* a = f.Voeg(20, 20, 1);
            // Category 02 is there for TBS and IsVOVak for ADDVOVak. Without them those kinds
            // would give 0 anyway, and the interruption would prove nothing.
            a->PersoneelsCategorie = QStringLiteral("02");
            a->IsVOVak = true;
            f.DO(mutualiteit ? 0 : 61, D(2021, 9, 1), D(2021, 12, 31), mutualiteit);
            bereken(f.p);
            EXPECT_DAGEN(f.p.DagenAantal(), 0);
            EXPECT_DAGEN(f.p.DagenEffectief(), 0);
            // The calendar length is kept even when nothing counts, so a zero count can be told
            // from a computation that never ran.
            EXPECT_DAGEN(f.p.DagenTotaal(), 10);
            EXPECT_EQ(f.p.Uren, 0.0f);

            // Without the interruption each kind counts this assignment.
            Periode zonder(D(2021, 10, 1), D(2021, 10, 10));
            TPeriodeOpdracht* b = zonder.Voeg(20, 20, 1);
            b->PersoneelsCategorie = QStringLiteral("02");
            b->IsVOVak = true;
            bereken(zonder.p);
            EXPECT_DAGEN(zonder.p.DagenAantal(), 10);
        }
    }
}

// The interruption rules by code: which kinds keep the effective days.
TEST(Ancientimeline, InterruptionRulesPerKind)
{
    // The three numbers are effective days only; the days counted stay at 10 in every row, as the
    // loop checks for ADD. Service seniority keeps its effective days whatever the code or flag.
    struct Geval
    {
        int code;
        QDate van, tot;
        bool effInDO;
        double add, vbsg, dienst; // effective days
    };
    // In the corona rows the interruption's own dates are held against the window, not those of
    // the October 2021 period. The last row starts on 15 March 2020, one day before the window
    // opens, and so loses its effective days. VBSG does not know the windows and gives 0 in all
    // four.
    const std::vector<Geval> gevallen = {
        {3, D(2021, 9, 1), D(2021, 12, 31), true, 10, 10, 10},
        {3, D(2021, 9, 1), D(2021, 12, 31), false, 0, 0, 10},
        {109, D(2021, 9, 1), D(2021, 12, 31), true, 10, 10, 10},
        {113, D(2021, 9, 1), D(2021, 12, 31), false, 0, 0, 10},
        {5, D(2021, 9, 1), D(2021, 12, 31), true, 0, 0, 10},
        // The corona windows: 46 and 47 in spring 2020, 46 alone up to June 2021.
        {47, D(2020, 3, 16), D(2020, 6, 30), true, 10, 0, 10},
        {47, D(2020, 7, 1), D(2021, 6, 30), true, 0, 0, 10},
        {46, D(2020, 7, 1), D(2021, 6, 30), true, 10, 0, 10},
        {46, D(2020, 3, 15), D(2020, 6, 30), true, 0, 0, 10},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(testing::Message() << "code " << g.code << " van " << g.van.toString().toStdString());
        // Each kind gets a newly built period, so the result of one computation cannot leak into
        // the next expectation.
        auto maak = [&](Periode& f) {
            f.p.SetIsEffectiefInDO(g.effInDO);
            f.Voeg(20, 20, 1);
            f.DO(g.code, g.van, g.tot);
        };
        Periode add(D(2021, 10, 1), D(2021, 10, 10));
        maak(add);
        add.ADD();
        EXPECT_DAGEN(add.p.DagenEffectief(), g.add);
        EXPECT_DAGEN(add.p.DagenAantal(), 10);
        Periode vbsg(D(2021, 10, 1), D(2021, 10, 10));
        maak(vbsg);
        vbsg.p.BerekenVBSG(1, D(1990, 1, 1), D(2099, 12, 31));
        EXPECT_DAGEN(vbsg.p.DagenEffectief(), g.vbsg);
        Periode dienst(D(2021, 10, 1), D(2021, 10, 10));
        maak(dienst);
        dienst.p.BerekenDienstAncienniteit();
        EXPECT_DAGEN(dienst.p.DagenEffectief(), g.dienst);
    }
}

// Items are visited from the last to the first: the first interruption in
// item order has the last word.
TEST(Ancientimeline, FirstInterruptionInItemOrderDecides)
{
    // Code 3 keeps the effective days here and code 5 takes them. With 3 added first, the backward
    // walk meets 5, then 3, and ends on 10. The second half swaps the two and ends on 0.
    Periode eerstEffectief(D(2021, 10, 1), D(2021, 10, 10));
    eerstEffectief.p.SetIsEffectiefInDO(true);
    eerstEffectief.Voeg(20, 20, 1);
    eerstEffectief.DO(3, D(2021, 9, 1), D(2021, 12, 31));
    eerstEffectief.DO(5, D(2021, 9, 1), D(2021, 12, 31));
    eerstEffectief.ADD();
    EXPECT_DAGEN(eerstEffectief.p.DagenEffectief(), 10);

    Periode eerstNiet(D(2021, 10, 1), D(2021, 10, 10));
    eerstNiet.p.SetIsEffectiefInDO(true);
    eerstNiet.Voeg(20, 20, 1);
    eerstNiet.DO(5, D(2021, 9, 1), D(2021, 12, 31));
    eerstNiet.DO(3, D(2021, 9, 1), D(2021, 12, 31));
    eerstNiet.ADD();
    EXPECT_DAGEN(eerstNiet.p.DagenEffectief(), 0);
}

// Which assignments each kind counts, and the bounds on the period's start.
TEST(Ancientimeline, AssignmentsCountedPerKind)
{
    // The assignment starts as full-time, ATO 1 and SG 1, and zet changes one property of it. A
    // false result is therefore due to that property, or, for the empty zet, to a property the
    // kind requires.
    auto telt = [](const std::function<void(TPeriodeOpdracht&)>& zet, const Soort& bereken) {
        Periode f(D(2021, 10, 1), D(2021, 10, 10));
        zet(*f.Voeg(20, 20, 1));
        bereken(f.p);
        return f.p.DagenAantal() > Currency();
    };
    const Soort add = [](TPeriodeAncien& p) { p.BerekenADD(1, D(1990, 1, 1), D(2099, 12, 31)); };
    const Soort vovak = [](TPeriodeAncien& p) { p.BerekenADDVOVak(1, D(1990, 1, 1), D(2099, 12, 31)); };
    const Soort vbsg = [](TPeriodeAncien& p) { p.BerekenVBSG(1, D(1990, 1, 1), D(2099, 12, 31)); };
    const Soort vbim = [](TPeriodeAncien& p) { p.BerekenVBIM(D(1990, 1, 1), D(2099, 12, 31)); };
    const Soort dienst = [](TPeriodeAncien& p) { p.BerekenDienstAncienniteit(); };

    EXPECT_FALSE(telt([](TPeriodeOpdracht& a) { a.ATO = 4; }, add));
    EXPECT_FALSE(telt([](TPeriodeOpdracht& a) { a.SG = 2; }, add));
    EXPECT_FALSE(telt([](TPeriodeOpdracht& a) { a.UitsluitingAmbt = true; }, add));
    EXPECT_TRUE(telt([](TPeriodeOpdracht& a) { a.UitsluitingAmbt = true; }, vbsg));
    EXPECT_FALSE(telt([](TPeriodeOpdracht& a) { a.SG = 2; }, vbsg));
    EXPECT_TRUE(telt([](TPeriodeOpdracht& a) { a.SG = 2; }, vbim));
    EXPECT_FALSE(telt([](TPeriodeOpdracht& a) { a.ATO = 3; }, vbim));
    EXPECT_TRUE(telt([](TPeriodeOpdracht& a) { a.ATO = 4; }, dienst));
    EXPECT_FALSE(telt([](TPeriodeOpdracht&) {}, vovak));
    // Either mark is enough for ADDVOVak: IsVOVak or VevoATeltMee. The line before shows that an
    // assignment with neither is left out.
    EXPECT_TRUE(telt([](TPeriodeOpdracht& a) { a.IsVOVak = true; }, vovak));
    EXPECT_TRUE(telt([](TPeriodeOpdracht& a) { a.VevoATeltMee = true; }, vovak));

    // Only periods starting from start to eind count.
    Periode f(D(2021, 10, 1), D(2021, 10, 10));
    f.Voeg(20, 20, 1);
    // The lower bound is one day after the period's start, so nothing counts although nine of the
    // ten days lie on or after it.
    f.p.BerekenADD(1, D(2021, 10, 2), D(2099, 12, 31));
    EXPECT_DAGEN(f.p.DagenAantal(), 0);
    EXPECT_DAGEN(f.p.DagenTotaal(), 10);
    // Both bounds equal the start date and the full 10 days still count: the bounds are inclusive,
    // and the period's end is not tested.
    f.p.BerekenVBIM(D(2021, 10, 1), D(2021, 10, 1));
    EXPECT_DAGEN(f.p.DagenAantal(), 10);

    // The factor: ADD needs ATO other than 0, service seniority ATO 1 or 2.
    Periode vast(D(2021, 10, 1), D(2021, 10, 10));
    vast.p.SetFactor(Currency::FromDouble(1.2));
    // ATO 4 counts for service seniority but takes no factor, so the result is 10 and not 12. VBIM
    // then leaves it out, and the 0 shows that a new computation replaces the previous result.
    vast.Voeg(20, 20, 4);
    vast.p.BerekenDienstAncienniteit();
    EXPECT_DAGEN(vast.p.DagenAantal(), 10);
    vast.p.BerekenVBIM(D(1990, 1, 1), D(2099, 12, 31));
    EXPECT_DAGEN(vast.p.DagenAantal(), 0);
}

// A partial interruption of the assignment takes its hours off when the
// period holds it too.
TEST(Ancientimeline, PartialInterruptionTakesHoursOff)
{
    // The same period is computed twice. The assignment knows the partial interruption both times,
    // but only after it is also an item of the period do its hours come off: (20 - 12) / 20 = 0.4,
    // below half-time, so 5 days.
    Periode f(D(2021, 10, 1), D(2021, 10, 10));
    TPeriodeOpdracht* a = f.Voeg(20, 20, 0);
    auto* doop = new TPeriodeDOOP(D(2021, 10, 1), D(2021, 10, 31), 7);
    doop->Uren = 12;
    doop->Code = 5;
    doop->Opdracht = a;
    f.onderbrekingen.AddPeriode(doop);
    a->AddItem(doop);
    f.ADD();
    // Not an item of the period: all 20 hours count.
    EXPECT_DAGEN(f.p.DagenAantal(), 10);
    f.p.AddItem(doop);
    f.ADD();
    EXPECT_NEAR(f.p.Uren, 0.4, 1e-6);
    EXPECT_DAGEN(f.p.DagenAantal(), 5);
    // The partial interruption is no whole interruption: code 5 does not
    // take the effective days.
    EXPECT_DAGEN(f.p.DagenEffectief(), 5);
}

TEST(Ancientimeline, TBSAgeDateByCategory)
{
    // The period ends after the 23rd birthday but before the 24th.
    const QDate geb25(2005, 3, 1), geb24(2004, 3, 1), geb23(2003, 3, 1), geb21(2001, 3, 1);
    // The last field says whether any day counts. Since only the 21st and 23rd birthdays have
    // passed, a category bound to the 24th or 25th gives false.
    struct Geval
    {
        const char* categorie;
        int hs;
        int ambtCode;
        bool vevo;
        bool telt;
    };
    const std::vector<Geval> gevallen = {
        {"09", 311, 142, true, true},   // 23rd
        {"09", 311, 249, true, true},   // 23rd
        {"03", 311, 100, true, false},  // 24th: secondary
        {"03", 111, 100, true, true},   // 21st: basic education
        {"17", 121, 100, true, true},   // 21st
        {"02", 311, 100, true, true},   // 21st
        {"02", 311, 100, false, false}, // no qualification that counts
        {"10", 311, 100, true, false},  // 25th
        {"09", 311, 141, true, false},  // 25th
        {"05", 311, 100, true, false},  // no age date
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(testing::Message() << g.categorie << " hs " << g.hs << " ambt " << g.ambtCode);
        Periode f(D(2003, 9, 1), D(2003, 12, 31));
        TPeriodeOpdracht* a = f.Voeg(20, 20, 0, D(2004, 6, 30));
        a->PersoneelsCategorie = QString::fromLatin1(g.categorie);
        a->HS = g.hs;
        a->AmbtCode = g.ambtCode;
        a->Vevo = g.vevo;
        f.p.BerekenTBS(geb25, geb24, geb23, geb21);
        EXPECT_EQ(f.p.DagenAantal() > Currency(), g.telt);
    }
    // Category 03 in secondary education counts from the 24th birthday.
    Periode later(D(2004, 9, 1), D(2004, 12, 31));
    // The period starts after the 24th birthday of 1 March 2004 and ends before the 25th, so only
    // the 24th can let it count. September to December is 30 + 31 + 30 + 31 = 122 days.
    TPeriodeOpdracht* a = later.Voeg(20, 20, 0, D(2005, 6, 30));
    a->PersoneelsCategorie = QStringLiteral("03");
    a->HS = 311;
    later.p.BerekenTBS(geb25, geb24, geb23, geb21);
    EXPECT_DAGEN(later.p.DagenAantal(), 122);
}

// The mend: an assignment without full-time hours has no load and adds
// nothing, where dividing by it used to stop the computation.
TEST(Ancientimeline, AssignmentWithoutFullTimeHoursAddsNothing)
{
    for (const auto& [naam, bereken] : AlleSoorten()) {
        SCOPED_TRACE(naam);
        Periode f(D(2021, 10, 1), D(2021, 10, 10));
        // Ten hours over zero full-time hours. The category and the VOVak mark are set so that the
        // missing hours are the only reason for a zero count in every kind.
        TPeriodeOpdracht* leeg = f.Voeg(10, 0, 1);
        leeg->PersoneelsCategorie = QStringLiteral("02");
        leeg->IsVOVak = true;
        ASSERT_NO_THROW(bereken(f.p));
        EXPECT_DAGEN(f.p.DagenAantal(), 0);
        EXPECT_EQ(f.p.Uren, 0.0f);

        // The empty assignment stays in the period next to a half-time one. The load is 0 + 0.5,
        // so it neither blocks nor dilutes the other, and the 10 days count.
        TPeriodeOpdracht* half = f.Voeg(11, 22, 1);
        half->PersoneelsCategorie = QStringLiteral("02");
        half->IsVOVak = true;
        ASSERT_NO_THROW(bereken(f.p));
        EXPECT_DAGEN(f.p.DagenAantal(), 10);
        EXPECT_FLOAT_EQ(f.p.Uren, 0.5f);
    }
}

// Year sums: capped at the limit, at half of it when no period is half-time.
TEST(Ancientimeline, YearSumsAndLimits)
{
    Loopbaan l;
    // 2021-2022: half-time from September to December (122 days), then
    // below half-time from January to August (243 days / 2 = 121.5).
    Opdracht(l.opdrachten, D(2021, 9, 1), D(2021, 12, 31), 10, 20, 0);
    Opdracht(l.opdrachten, D(2022, 1, 1), D(2022, 8, 31), 8, 20, 0);
    l.Snij();
    ASSERT_EQ(l.jaren.GetCount(), 1);
    ASSERT_EQ(l.ancien.GetCount(), 2);
    l.jaren.BerekenDienstAncienniteit();
    EXPECT_DAGEN(l.jaren.DagenAantal(), 243.5);
    EXPECT_DAGEN(l.jaren.DagenEffectief(), 243.5);
    EXPECT_DAGEN(l.jaren.DagenTotaal(), 365);
    // A changed limit applies to sums already computed, with no new Bereken call. One half-time
    // period in the year is enough for the full limit of 200 instead of 100. The calendar total is
    // never capped, and a limit of 0 removes the cap.
    l.jaren.SetLimiet(200);
    EXPECT_DAGEN(l.jaren.DagenAantal(), 200); // one half-time period: the full limit
    EXPECT_DAGEN(l.jaren.DagenTotaal(), 365);
    l.jaren.SetLimiet(0);
    EXPECT_DAGEN(l.jaren.DagenAantal(), 243.5);

    // The factor reaches every period through the year.
    l.jaren.SetFactor(Currency(2));
    // The year holds the timeline's own period objects and not copies, so a factor set through the
    // years is seen in ancien.
    EXPECT_EQ(l.ancien.Periode(1)->Factor(), Currency(2));
    EXPECT_EQ(l.jaren.Jaar(0)->Factor(), Currency(2));
}

TEST(Ancientimeline, SetEffectiefInDOCutsAfterTheLastDay)
{
    Loopbaan l;
    Opdracht(l.opdrachten, D(2021, 9, 1), D(2022, 6, 30), 20, 20, 1);
    // 100 days of leave, code 3.
    Onderbreking(l.onderbrekingen, D(2021, 10, 1), D(2022, 1, 8), 3);
    // The leave has 31 + 30 days in October and November, so day 70 is 9 December. The cut falls
    // after it and leaves 30 days for the rest.
    l.Snij(Currency(70));
    // 1 Sep - 30 Sep, 1 Oct - 9 Dec (70 days), 10 Dec - 8 Jan, 9 Jan - 30 Jun.
    ASSERT_EQ(l.ancien.GetCount(), 4);
    TPeriodeAncien* eerste = l.ancien.Periode(1);
    TPeriodeAncien* rest = l.ancien.Periode(2);
    EXPECT_EQ(eerste->GetEnd(), D(2021, 12, 9));
    EXPECT_TRUE(eerste->IsEffectiefInDO());
    EXPECT_EQ(rest->GetStart(), D(2021, 12, 10));
    EXPECT_EQ(rest->GetEnd(), D(2022, 1, 8));
    EXPECT_FALSE(rest->IsEffectiefInDO());
    // The new piece has to carry the same assignment and interruption. Without them it would be
    // cleaned up as empty, and its 30 days would not count below.
    EXPECT_EQ(rest->GetItemCount(), eerste->GetItemCount());
    EXPECT_FALSE(l.ancien.Periode(0)->IsEffectiefInDO());

    // Computing through the years fills the periods in ancien, which is why eerste and rest can be
    // read directly. Both hold code 3 leave; only the flag makes the difference between 70 and 0
    // effective days.
    l.jaren.BerekenADD(1, D(1990, 1, 1), D(2099, 12, 31));
    EXPECT_DAGEN(eerste->DagenEffectief(), 70);
    EXPECT_DAGEN(rest->DagenEffectief(), 0);
    EXPECT_DAGEN(rest->DagenAantal(), 30);

    // A maximum that covers the whole period marks it without a cut, and a
    // sickness-insurance period does not qualify.
    Loopbaan heel;
    Opdracht(heel.opdrachten, D(2021, 9, 1), D(2022, 6, 30), 20, 20, 1);
    Onderbreking(heel.onderbrekingen, D(2021, 10, 1), D(2021, 10, 31), 47);
    // October uses 31 of the 70 days, and the 39 left would cover all 30 of November. The flag
    // stays off there because of the sickness insurance, not because the maximum ran out.
    Onderbreking(heel.onderbrekingen, D(2021, 11, 1), D(2021, 11, 30), 3, true);
    heel.Snij(Currency(70));
    ASSERT_EQ(heel.ancien.GetCount(), 4);
    EXPECT_TRUE(heel.ancien.Periode(1)->IsEffectiefInDO());
    EXPECT_FALSE(heel.ancien.Periode(2)->IsEffectiefInDO());
}

TEST(Ancientimeline, CopyPeriodesFromMakesSchoolOrCalendarYears)
{
    TAncienTimeLine ancien;
    ancien.AddPeriode(D(2020, 10, 15), D(2021, 8, 31), -1);
    ancien.AddPeriode(D(2021, 9, 1), D(2022, 8, 31), -1);
    TJaarTimeline jaren;
    // Years start on 1 September even when the first period starts later: 15 October 2020 gives a
    // year from 1 September 2020.
    jaren.CopyPeriodesFrom(ancien);
    ASSERT_EQ(jaren.GetCount(), 2);
    EXPECT_EQ(jaren.Jaar(0)->GetStart(), D(2020, 9, 1));
    EXPECT_EQ(jaren.Jaar(0)->GetEnd(), D(2021, 8, 31));
    EXPECT_EQ(jaren.Jaar(1)->GetStart(), D(2021, 9, 1));
    EXPECT_EQ(jaren.Jaar(1)->Year(), 2021);
    EXPECT_EQ(jaren.Jaar(1)->GetID(), -1);
    ASSERT_EQ(jaren.Jaar(0)->GetItemCount(), 1);
    // The same pointer, not a copy: the period timeline has to outlive the years made from it.
    EXPECT_EQ(jaren.Jaar(0)->GetItem(0), ancien.GetPeriode(0));

    // Starting in August reaches back one school year.
    TAncienTimeLine augustus;
    // 15 August 2020 still belongs to the school year that began in September 2019, and 30
    // September to the next one, so this one short period needs two years.
    augustus.AddPeriode(D(2020, 8, 15), D(2020, 9, 30), -1);
    TJaarTimeline jaren2;
    jaren2.CopyPeriodesFrom(augustus);
    ASSERT_EQ(jaren2.GetCount(), 2);
    EXPECT_EQ(jaren2.Jaar(0)->Year(), 2019);

    TJaarTimeline kalender;
    // Has to be set before CopyPeriodesFrom, because that call lays out the years. October 2020 to
    // August 2022 then touches three calendar years instead of two school years.
    kalender.SetKalenderJaren(true);
    kalender.CopyPeriodesFrom(ancien);
    ASSERT_EQ(kalender.GetCount(), 3);
    EXPECT_EQ(kalender.Jaar(0)->GetStart(), D(2020, 1, 1));
    EXPECT_EQ(kalender.Jaar(2)->GetEnd(), D(2022, 12, 31));

    TJaarTimeline leeg;
    // A temporary is fine here because it is empty: no year can be left holding one of its
    // periods.
    leeg.CopyPeriodesFrom(TAncienTimeLine());
    EXPECT_EQ(leeg.GetCount(), 0);
}

TEST(Ancientimeline, CleanUpDropsEmptyPeriodsAndYears)
{
    TQumoPeriodeList opdrachten = TQumoPeriodeList::Of<TPeriodeOpdracht>();
    Opdracht(opdrachten, D(2020, 9, 1), D(2021, 6, 30), 20, 20, 0);
    TAncienTimeLine ancien;
    ancien.AddPeriode(D(2020, 9, 1), D(2021, 6, 30), -1);
    // The assignment ends on 30 June 2021, the day before this period starts, so linking gives it
    // no item.
    ancien.AddPeriode(D(2021, 7, 1), D(2022, 8, 31), -1);
    ancien.LinkPeriodesFrom(opdrachten);
    TJaarTimeline jaren;
    jaren.CopyPeriodesFrom(ancien);
    ASSERT_EQ(jaren.GetCount(), 2);
    // Cleaning the years takes the empty period out of its year before ancien drops the same
    // object below.
    Ancientimeline::CleanUpAncien(jaren);
    // The second school year only held an empty period.
    ASSERT_EQ(jaren.GetCount(), 1);
    EXPECT_EQ(jaren.Jaar(0)->GetItemCount(), 1);
    Ancientimeline::CleanUpAncien(ancien);
    EXPECT_EQ(ancien.GetCount(), 1);
}

TEST(Ancientimeline, Texts)
{
    TQumoPeriodeList opdrachten = TQumoPeriodeList::Of<TPeriodeOpdracht>();
    TPeriodeOpdracht* a = Opdracht(opdrachten, D(2021, 9, 1), D(2022, 6, 30), 11, 22, 1);
    a->SetID(12);
    a->AmbtCode = 4;
    a->SCCode = QStringLiteral("12345");
    a->ISCode = QStringLiteral("A");
    a->IMCode = QStringLiteral("IM1");
    a->SGCode = QStringLiteral("SG9");
    a->HS = 311;
    a->OV = 1;
    EXPECT_EQ(a->GetAsstring(),
              QStringLiteral("[id 12: 01/09/2021 - 30/06/2022 11,00/22,00] Ambt 4 ATO 1(12345/A/IM1/SG9) VEVO [hs 311, OV1]"));
    // The text shows VakCode 77 and not the Vak value 3. With Vevo now false it also ends without
    // the hs and OV part, although HS and OV have not changed.
    a->Vak = 3;
    a->VakCode = 77;
    a->AmbtCode = 7;
    a->Vevo = false;
    EXPECT_EQ(a->GetAsstring(),
              QStringLiteral("[id 12: 01/09/2021 - 30/06/2022 11,00/22,00] Ambt 7 (Vak 77) ATO 1(12345/A/IM1/SG9) Geen VEVO"));

    // The code is padded to three digits. The double space before the dates is where "in
    // mutualiteit" goes, so it belongs to the expected text.
    TPeriodeDienstOnderbreking d(D(2021, 10, 1), D(2021, 10, 31), 3);
    d.Omschrijving = QStringLiteral("Ziekte");
    d.Code = 5;
    EXPECT_EQ(d.GetAsstring(), QStringLiteral("DO Ziekte (005)  01/10/2021 - 31/10/2021"));
    d.InMutualiteit = true;
    d.AlleenAmbt = 7;
    EXPECT_EQ(d.GetAsstring(), QStringLiteral("DO Ziekte (005) in mutualiteit 01/10/2021 - 31/10/2021 voor ambt 7"));

    TPeriodeAncien p(D(2021, 10, 1), D(2021, 10, 10), -1);
    p.BerekenDienstAncienniteit();
    EXPECT_EQ(p.GetAsstring(), QStringLiteral("10 dagen zonder opdrachten,  01/10/2021 - 10/10/2021"));
    // 7/22 + 4/22 = 0.3182 + 0.1818 = 0.5: half-time shown as 5000.
    TPeriodeOpdracht* b = Opdracht(opdrachten, D(2021, 10, 1), D(2022, 6, 30), 7, 22, 0);
    TPeriodeOpdracht* c = Opdracht(opdrachten, D(2021, 10, 1), D(2022, 6, 30), 4, 22, 0);
    p.AddItem(b);
    p.AddItem(c);
    p.SetFactor(Currency::FromDouble(1.2));
    // The text reads the stored result, so each change of items or hours needs a new computation
    // before it shows.
    p.BerekenDienstAncienniteit();
    EXPECT_EQ(p.GetAsstring(), QStringLiteral("10 dagen,  01/10/2021 - 10/10/2021 voltijds (5000/10000), 10 dagen met factor 1,2"));
    c->Uren = 4.011; // 0.3182 + 0.1823 = 0.5005: shown as 5000
    p.BerekenDienstAncienniteit();
    EXPECT_EQ(p.GetAsstring(), QStringLiteral("10 dagen,  01/10/2021 - 10/10/2021 voltijds (5000/10000), 10 dagen met factor 1,2"));
    c->Uren = 4.0216; // 0.3182 + 0.1828 = 0.5010: shown as it is
    p.BerekenDienstAncienniteit();
    EXPECT_EQ(p.GetAsstring(), QStringLiteral("10 dagen,  01/10/2021 - 10/10/2021 voltijds (5010/10000), 10 dagen met factor 1,2"));
    // The first number is the days counted, now 5, and the last the calendar length, still 10.
    // Both assignments have ATO 0, so the factor is named in the text but adds nothing.
    c->Uren = 3.5; // 0.3182 + 0.1591 = 0.4773
    p.BerekenDienstAncienniteit();
    EXPECT_EQ(p.GetAsstring(), QStringLiteral("5 dagen,  01/10/2021 - 10/10/2021 halftijds (4773/10000), 10 dagen met factor 1,2"));

    TJaarTimeline jaren;
    TAncienTimeLine ancien;
    // Only b is linked, with load 7/22 = 0.3182, so the 10 days count for 5. The year text's
    // "totaal" is therefore the days counted, not the calendar days.
    ancien.AddPeriode(D(2021, 10, 1), D(2021, 10, 10), -1)->AddItem(b);
    jaren.CopyPeriodesFrom(ancien);
    jaren.BerekenDienstAncienniteit();
    EXPECT_EQ(jaren.Jaar(0)->GetAsstring(), QStringLiteral("2021 : 5 totaal, 5 effectief"));
}

TEST(Ancientimeline, CopyFromCopiesThePostOnly)
{
    TQumoPeriodeList opdrachten = TQumoPeriodeList::Of<TPeriodeOpdracht>();
    TPeriodeOpdracht* bron = Opdracht(opdrachten, D(2021, 9, 1), D(2022, 6, 30), 11, 22, 1, 5);
    bron->AmbtCode = 4;
    bron->VakOmschrijving = QStringLiteral("Wiskunde");
    bron->UitsluitingAmbt = true;
    bron->DVID = 9;
    bron->Opleiding = 3;
    bron->VevoATeltMee = true;
    // Every value differs from the source, so each check below tells a copied field from a kept
    // one. Being the second entry in the list, it has id 2, which CopyFrom must leave alone
    // together with its dates.
    TPeriodeOpdracht* doel = Opdracht(opdrachten, D(2023, 1, 1), D(2023, 2, 1), 1, 2, 0);
    doel->CopyFrom(*bron);
    EXPECT_EQ(doel->AmbtCode, 4);
    EXPECT_EQ(doel->SG, 5);
    EXPECT_EQ(doel->VakOmschrijving, QStringLiteral("Wiskunde"));
    EXPECT_TRUE(doel->UitsluitingAmbt);
    EXPECT_DOUBLE_EQ(doel->Uren, 11);
    // Not part of the post.
    EXPECT_EQ(doel->DVID, 0);
    EXPECT_EQ(doel->Opleiding, 0);
    EXPECT_FALSE(doel->VevoATeltMee);
    EXPECT_EQ(doel->GetStart(), D(2023, 1, 1));
    EXPECT_EQ(doel->Van, D(2023, 1, 1));
    EXPECT_EQ(doel->GetID(), 2);
}
