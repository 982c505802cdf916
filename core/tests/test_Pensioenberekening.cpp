// Pension and waiting-allowance estimates and the month routines.

#include "staff/Pensioenberekening.h"

#include "comn/Qumoutils.h"
#include "db/Db.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QVariant>

#include <functional>
#include <vector>

using Pensioenberekening::MaandenToJaarMaandDag;
using Pensioenberekening::MaandenToJaarMaandDagStr;
using Pensioenberekening::MaandPeriode;

namespace {

QDate D(int y, int m, int d)
{
    return QDate(y, m, d);
}

// Currency holds four decimals, so expected values in this file are written rounded to four
// places, such as 1.0484 or 872.7273, and compared exactly.
Currency C(double value)
{
    return Currency::FromDouble(value);
}

// The list creates the line and keeps it; the returned pointer is only for reading or changing it,
// and callers don't delete it. With breuk left at 1.0 the line counts as a full assignment. A test
// passes 0.0 where the line must drop out of the waiting-allowance sums.
TPensioenLijn* Lijn(TPensioenLijnen& lijnen, QDate van, QDate tot, TTantieme t, double duur, double voordeel,
                    double breuk = 1.0)
{
    TPensioenLijn* lijn = lijnen.AddLijn();
    lijn->SetVan(van);
    lijn->SetTot(tot);
    lijn->SetTantieme(t);
    lijn->SetDuur(C(duur));
    lijn->SetPensioenVoordeel(C(voordeel));
    lijn->SetOpdrachtBreuk(C(breuk));
    return lijn;
}

// Two switches shape the table. Without optional, the remark and the numerator column are absent,
// which loading accepts. Without noemer, the denominator column is absent, which loading refuses.
void DefineLijnFields(TDataSet& ds, bool optional, bool noemer = true)
{
    auto& defs = ds.FieldDefs();
    defs.Add(QStringLiteral("PID_OMSCHRIJVING"), TFieldType::ftString, 40);
    defs.Add(QStringLiteral("PID_VAN"), TFieldType::ftDate);
    defs.Add(QStringLiteral("PID_TYPELIJN"), TFieldType::ftInteger);
    defs.Add(QStringLiteral("PID_TOT"), TFieldType::ftDate);
    defs.Add(QStringLiteral("PID_TANTIEME"), TFieldType::ftInteger);
    defs.Add(QStringLiteral("PID_ID"), TFieldType::ftInteger);
    defs.Add(QStringLiteral("PID_WERKELIJKEDUUR"), TFieldType::ftCurrency);
    defs.Add(QStringLiteral("PID_RELATIEVEDUUR"), TFieldType::ftCurrency);
    if (noemer)
        defs.Add(QStringLiteral("PID_OPDRACHTNOEMER"), TFieldType::ftInteger);
    if (optional) {
        defs.Add(QStringLiteral("PID_OPMERKING"), TFieldType::ftString, 40);
        defs.Add(QStringLiteral("PID_OPDRACHTTELLER"), TFieldType::ftInteger);
    }
    // The field definitions have to be complete before this call, because the dataset's fields are
    // made from them.
    ds.CreateDataSet();
}

// The denominator is reached with FieldByName, which raises when the column is absent, so this
// helper needs a dataset defined with noemer left on. The period and both durations are the same
// in each record; the id, tantième, type and fraction are what tell the records apart.
void AppendLijn(TDataSet& ds, int id, int tantieme, int type, int teller, int noemer)
{
    ds.Append();
    ds.FieldByName(QStringLiteral("PID_ID"))->SetAsInteger(id);
    ds.FieldByName(QStringLiteral("PID_OMSCHRIJVING"))->SetAsString(QStringLiteral("Lijn %1").arg(id));
    ds.FieldByName(QStringLiteral("PID_VAN"))->SetAsDate(D(2000, 9, 1));
    ds.FieldByName(QStringLiteral("PID_TOT"))->SetAsDate(D(2001, 6, 30));
    ds.FieldByName(QStringLiteral("PID_TANTIEME"))->SetAsInteger(tantieme);
    ds.FieldByName(QStringLiteral("PID_TYPELIJN"))->SetAsInteger(type);
    ds.FieldByName(QStringLiteral("PID_WERKELIJKEDUUR"))->SetAsCurrency(C(10.5));
    ds.FieldByName(QStringLiteral("PID_RELATIEVEDUUR"))->SetAsCurrency(C(9.25));
    ds.FieldByName(QStringLiteral("PID_OPDRACHTNOEMER"))->SetAsInteger(noemer);
    // FindField gives null for an absent column, so on a table without the optional columns the
    // teller argument is dropped.
    if (TField* f = ds.FindField(QStringLiteral("PID_OPDRACHTTELLER")))
        f->SetAsInteger(teller);
    if (TField* f = ds.FindField(QStringLiteral("PID_OPMERKING")))
        f->SetAsString(QStringLiteral("opm"));
    ds.Post();
}

} // namespace

// --- months --------------------------------------------------------------------------------

TEST(Pensioenberekening, MaandPeriode)
{
    // The end date belongs to the period: 1 September up to and including 31 August is twelve
    // whole months.
    EXPECT_EQ(MaandPeriode(D(2020, 9, 1), D(2021, 8, 31)), Currency(12));
    // A partial month counts as a share of its own length. 15 to 31 January is 17 of 31 days,
    // 0.5484, and 1 to 14 February is 14 of 28 days, 0.5; together 1.0484.
    EXPECT_EQ(MaandPeriode(D(2021, 1, 15), D(2021, 2, 14)), C(1.0484));
    // The leap day is needed to fill this month: 29 of 29 days is exactly 1.
    EXPECT_EQ(MaandPeriode(D(2024, 2, 1), D(2024, 2, 29)), Currency(1));
}

TEST(Pensioenberekening, MaandenToJaarMaandDag)
{
    // Starting at 9, a value that is not expected in any of the three, shows that each output is
    // really written.
    quint16 j = 9;
    quint16 m = 9;
    quint16 d = 9;
    // 26.5 months holds 24 months, so 2 years, then 2 whole months, and the remaining half month
    // becomes 15 days.
    MaandenToJaarMaandDag(C(26.5), j, m, d);
    EXPECT_EQ(j, 2);
    EXPECT_EQ(m, 2);
    EXPECT_EQ(d, 15);
    EXPECT_EQ(MaandenToJaarMaandDagStr(C(26.5)), QStringLiteral("2 jaar 2 maand 15 dagen"));
    // The year part is left out when it is zero. The quarter month gives 7 days, not 8, so the
    // days are cut off and not rounded.
    EXPECT_EQ(MaandenToJaarMaandDagStr(C(5.25)), QStringLiteral("5 maand 7 dagen"));
    // Once there is a year, months and days are written even when they are zero.
    EXPECT_EQ(MaandenToJaarMaandDagStr(Currency(12)), QStringLiteral("1 jaar 0 maand 0 dagen"));
}

// --- lines -------------------------------------------------------------------------------------

TEST(Pensioenberekening, LoadLinesFromDataset)
{
    TDataSet ds;
    DefineLijnFields(ds, true);
    AppendLijn(ds, 1, 50, tlOpdracht, 3, 4);
    // The denominator of 0 is there to reach the division guard: the fraction becomes zero and no
    // error follows.
    AppendLijn(ds, 2, 55, tlDO, 3, 0);
    AppendLijn(ds, 3, 60, tlCumul, 11, 22);
    ds.Last();

    TPensioenLijnen lijnen;
    lijnen.LoadFromDataSet(ds); // from the first record, wherever the cursor was
    ASSERT_EQ(lijnen.Count(), 3);
    const TPensioenLijn* eerste = lijnen.Lijn(0);
    EXPECT_EQ(eerste->ID(), 1);
    EXPECT_EQ(eerste->Omschrijving(), QStringLiteral("Lijn 1"));
    EXPECT_EQ(eerste->Van(), D(2000, 9, 1));
    EXPECT_EQ(eerste->Tot(), D(2001, 6, 30));
    EXPECT_EQ(eerste->Tantieme(), t50);
    EXPECT_EQ(eerste->TypeLijn(), tlOpdracht);
    // The two durations come from different columns: Duur from PID_WERKELIJKEDUUR (10.5) and
    // PensioenVoordeel from PID_RELATIEVEDUUR (9.25). Swapping them would show here.
    EXPECT_EQ(eerste->Duur(), C(10.5));
    EXPECT_EQ(eerste->PensioenVoordeel(), C(9.25));
    EXPECT_EQ(eerste->Opmerking(), QStringLiteral("opm"));
    EXPECT_EQ(eerste->OpdrachtBreuk(), C(0.75));
    EXPECT_EQ(lijnen.Lijn(1)->Tantieme(), T55);
    EXPECT_EQ(lijnen.Lijn(1)->TypeLijn(), tlDO);
    EXPECT_EQ(lijnen.Lijn(1)->OpdrachtBreuk(), Currency()); // denominator 0
    EXPECT_EQ(lijnen.Lijn(2)->Tantieme(), T60);
    EXPECT_EQ(lijnen.Lijn(2)->OpdrachtBreuk(), C(0.5));

    // Without the optional columns: no remark, no fraction.
    TDataSet kaal;
    DefineLijnFields(kaal, false);
    AppendLijn(kaal, 4, 55, tlOpdracht, 0, 4);
    // Loading replaces the contents. The list still held three lines, and afterwards it holds just
    // the one from this dataset.
    lijnen.LoadFromDataSet(kaal);
    ASSERT_EQ(lijnen.Count(), 1);
    EXPECT_EQ(lijnen.Lijn(0)->Opmerking(), QString());
    EXPECT_EQ(lijnen.Lijn(0)->OpdrachtBreuk(), Currency());
}

TEST(Pensioenberekening, BadLinesLoseNothing)
{
    TDataSet zonderNoemer;
    DefineLijnFields(zonderNoemer, true, false);
    // The map looks up its columns in its constructor, so an absent required column fails before
    // any record is read.
    EXPECT_THROW(TPensioenLijnMap map(&zonderNoemer), EDatabaseError);

    TDataSet ds;
    DefineLijnFields(ds, true);
    AppendLijn(ds, 1, 55, tlOpdracht, 1, 1);
    // 45 is not one of the accepted tantièmes. The record before it is valid, so the load has
    // already read a good line when it fails.
    AppendLijn(ds, 2, 45, tlOpdracht, 1, 1);
    TPensioenLijnen lijnen;
    // This line was in the list before the load and must survive it. That holds only if the new
    // lines are gathered first and swapped in after the last record has been read without error.
    Lijn(lijnen, D(2000, 1, 1), D(2000, 12, 31), T60, 12, 12);
    try {
        lijnen.LoadFromDataSet(ds);
        FAIL() << "no error";
    } catch (const EQumoError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Ongeldig tantième 45 in pensioenlijn 2"));
    }
    ASSERT_EQ(lijnen.Count(), 1);
    EXPECT_EQ(lijnen.Lijn(0)->Tantieme(), T60);
}

// --- pension -----------------------------------------------------------------------------------------

TEST(Pensioenberekening, LineAcrossTheProfessionalPastCountsNowhere)
{
    TPensioenCalculator calc;
    // This date splits the sums. Lines that end before it go to TBV and SBV, lines that start on
    // or after it go to TRP and SRP; the T is the sum of durations, the S the sum of pension
    // benefit, each per tantième.
    calc.SetBeroepsVerleden(D(2003, 1, 1));
    // Starts before the date and ends after it, so it is in neither group. Were it counted, TBV
    // would read 82 or TRP 96.
    Lijn(*calc.PensioenLijnen(), D(2000, 1, 1), D(2005, 12, 31), T55, 72, 72);
    // Ends on the day before the date, the last day that still belongs to the earlier group.
    Lijn(*calc.PensioenLijnen(), D(1995, 1, 1), D(2002, 12, 31), T55, 10, 8);
    Lijn(*calc.PensioenLijnen(), D(2003, 1, 1), D(2004, 12, 31), T55, 24, 20);
    calc.Calculate();
    EXPECT_EQ(calc.TBV()[T55], Currency(10));
    EXPECT_EQ(calc.SBV()[T55], Currency(8));
    EXPECT_EQ(calc.TRP()[T55], Currency(24));
    EXPECT_EQ(calc.SRP()[T55], Currency(20));
    EXPECT_EQ(calc.TBV()[t50], Currency());
}

TEST(Pensioenberekening, GetTotaalTakesTheBetterRatioBelow08)
{
    struct Case
    {
        double voordeelNa; // relative duration after the date, of 100 months
        Currency totaal;
        Currency relatief;
    };
    // The ratio after the date decides how the 120 earlier months count. At 90 / 100 they count in
    // full: 120 + 90 = 210, and 210 / 220 = 0.9545. At 50 / 100 they count at their own better
    // ratio, 90 / 120 = 0.75: 90 + 50 = 140, and 140 / 220 = 0.6364. Exactly 0.8 still counts in
    // full: 120 + 80 = 200.
    for (const Case& c : {Case{90, C(210), C(0.9545)}, Case{50, C(140), C(0.6364)}, Case{80, C(200), C(0.9091)}}) {
        TPensioenCalculator calc;
        calc.SetBeroepsVerleden(D(2000, 1, 1));
        Lijn(*calc.PensioenLijnen(), D(1980, 1, 1), D(1989, 12, 31), t50, 120, 90);
        Lijn(*calc.PensioenLijnen(), D(2000, 1, 1), D(2008, 4, 30), t50, 100, c.voordeelNa);
        calc.Calculate();
        EXPECT_EQ(calc.GetTotaal(t50), c.totaal) << c.voordeelNa;
        EXPECT_EQ(calc.GetTotaalRelatief(t50), c.relatief) << c.voordeelNa;
    }
    // With no lines the total duration is zero, and the relative total must come out as zero and
    // not as a division by zero.
    TPensioenCalculator leeg;
    leeg.Calculate();
    EXPECT_EQ(leeg.GetTotaal(T60), Currency());
    EXPECT_EQ(leeg.GetTotaalRelatief(T60), Currency());
}

TEST(Pensioenberekening, CareerBreak)
{
    TPensioenCalculator calc;
    calc.SetPercentLoopbaanKrediet(20);
    Lijn(*calc.LoopbaanKredietLijnen(), D(2010, 1, 1), D(2011, 12, 31), t50, 12, 1, 1.0);
    Lijn(*calc.LoopbaanKredietLijnen(), D(2012, 1, 1), D(2013, 12, 31), t50, 24, 1, 0.5);
    Lijn(*calc.LoopbaanKredietLijnen(), D(2014, 1, 1), D(2014, 12, 31), t50, 0, 1, 0.0);
    Currency srd;
    Currency spv;
    // The first result weighs each duration by its fraction: 12 x 1 + 24 x 0.5 + 0 = 24. The
    // second adds the benefits unweighted: 1 + 1 + 1 = 3.
    calc.GetLoopbaanKredietDuren(srd, spv);
    EXPECT_EQ(srd, Currency(24));
    EXPECT_EQ(spv, Currency(3));
    // The credit is the smaller of two amounts: 20 percent of 24 is 4.8, against a benefit of 3,
    // so 3.
    EXPECT_EQ(calc.CalcLoopbaanKrediet(), Currency(3));
    EXPECT_EQ(calc.LoopbaanKrediet(), Currency(3));
    EXPECT_EQ(calc.LoopbaanKredietDescription(),
              QStringLiteral("( 24,0000 * 20,00% =   4,8000 >   3,0000 ?) -> LBK   3,0000"));

    // A fraction above 1 counts the duration itself; a set value wins.
    calc.LoopbaanKredietLijnen()->Lijn(1)->SetOpdrachtBreuk(C(1.5));
    calc.GetLoopbaanKredietDuren(srd, spv);
    // 12 + 24, where multiplying by 1.5 would have given 48.
    EXPECT_EQ(srd, Currency(36));
    calc.SetPercentLoopbaanKrediet(5);
    // Now the percentage is the lower side: 5 percent of 36 is 1.8, against 3. The credit is
    // worked out again on reading, as long as no value was set.
    EXPECT_EQ(calc.LoopbaanKrediet(), C(1.8));
    // 6 is above both amounts, so reading it back shows that a set value is not limited by them.
    calc.SetLoopbaanKrediet(6);
    EXPECT_EQ(calc.LoopbaanKrediet(), Currency(6));
}

TEST(Pensioenberekening, YearlyPension)
{
    TPensioenCalculator calc;
    calc.SetBeroepsVerleden(D(2000, 1, 1));
    // A yearly wage; a twelfth of it, 1000, is the factor in the sums below, because the durations
    // are in months.
    calc.SetGemiddeldLoon(12000);
    calc.SetLeeftijdsComplement(10);
    calc.SetBegrensFractie(C(0.9));
    Lijn(*calc.PensioenLijnen(), D(2000, 1, 1), D(2009, 2, 28), T55, 110, 110);
    Lijn(*calc.LoopbaanKredietLijnen(), D(2010, 1, 1), D(2011, 12, 31), T60, 24, 3);
    calc.SetPercentLoopbaanKrediet(20);
    calc.SetLoopbaanKredietTantieme(T60);
    calc.Calculate();
    // (110 / 55 + 3 / 60) x 1000 = 2050, plus 10 percent.
    EXPECT_EQ(calc.Jaarpensioen(), Currency(2255));
    // The lowest of the limits applies. 0.9 x 2255 = 2029.5 while no maximum is set; with the
    // maximum of 2000 that one is lower.
    EXPECT_EQ(calc.JaarpensioenBegrensd(), C(2029.5));
    calc.SetMaxPensioen(2000);
    EXPECT_EQ(calc.JaarpensioenBegrensd(), Currency(2000));

    calc.SetDiplomaBonus(11);     // a fifth of a year at 1/55
    calc.SetMilitaireDiensten(6); // a tenth at 1/60
    // The tantième set on the calculator decides, not the one on the career-break line, which is
    // still T60. The same 3 months now count over 50. Calculate is not called again: these
    // settings take effect when the pension is read.
    calc.SetLoopbaanKredietTantieme(t50);
    // (3 / 50 + 121 / 55 + 6 / 60) x 1000 = 2360, plus 10 percent.
    EXPECT_EQ(calc.Jaarpensioen(), Currency(2596));
}

// --- waiting allowance ----------------------------------------------------------------------------------

TEST(Pensioenberekening, BonusSeniorityAndPeriod)
{
    TWachtgeldCalculator calc;
    // The 55th birthday falls on 10 March 2025, and counting runs to the first day of the month
    // after it.
    calc.SetGeboorteDatum(D(1970, 3, 10)); // counts up to 1 April 2025
    TPensioenLijnen& p = *calc.Periodes();
    Lijn(p, D(2000, 1, 1), D(2008, 4, 30), t50, 100, 100);
    Lijn(p, D(2010, 1, 1), D(2010, 12, 31), t50, 12, 12, 0.0);   // no assignment fraction
    Lijn(p, D(2025, 4, 1), D(2025, 12, 31), t50, 9, 9);          // from the first of the month on
    EXPECT_EQ(calc.BonusAncienniteit(), Currency(100));
    EXPECT_EQ(calc.BonusPeriode(), 7);

    p.Lijn(0)->SetDuur(80);
    // The period follows the changed duration at once, so it is worked out on each read: 100
    // months give 7, 80 give 6.
    EXPECT_EQ(calc.BonusPeriode(), 6);

    // A line across the date counts its days up to it, by 30.4375 a month.
    Lijn(p, D(2025, 1, 1), D(2025, 12, 31), t50, 12, 12);
    // 1 January to 1 April 2025 is 90 days, and 90 / 30.4375 = 2.9569. The duration of 12 on the
    // line itself is not used when the line crosses the date.
    EXPECT_EQ(calc.BonusAncienniteit(), C(80 + 2.9569));
}

TEST(Pensioenberekening, BonusStartDate)
{
    TWachtgeldCalculator calc;
    calc.SetDatumIngangTBS(D(2024, 9, 1));
    // He turned 55 in 2015, long before the dates below, so the birthday limit plays no part until
    // the birth date is changed.
    calc.SetGeboorteDatum(D(1960, 5, 5));
    Lijn(*calc.Periodes(), D(1990, 1, 1), D(1991, 8, 31), t50, 20, 20); // bonus of 2 months
    ASSERT_EQ(calc.BonusPeriode(), 2);
    // A full bonus goes back the period once, a half one twice and a quarter one four times: 2, 4
    // and 8 months. The date found then moves back to the nearest start date, here 1 January, 1
    // April or 1 September. A date that already is a start date stays, as 1 January does for
    // boKwart.
    EXPECT_EQ(calc.StartDatumBonus(boVolledig), D(2024, 4, 1));  // back to 1 July
    EXPECT_EQ(calc.StartDatumBonus(boHalf), D(2024, 4, 1));      // back to 1 May
    EXPECT_EQ(calc.StartDatumBonus(boKwart), D(2024, 1, 1));     // back to 1 January
    calc.SetDatumIngangTBS(D(2024, 11, 15));
    EXPECT_EQ(calc.StartDatumBonus(boVolledig), D(2024, 9, 1));  // back to 15 September

    // Not before the 55th birthday: the next start after it.
    struct Case
    {
        QDate geboorte;
        QDate start;
    };
    calc.SetDatumIngangTBS(D(2024, 9, 1));
    // The start without the limit is 1 April 2024. Turning 55 on 15 June moves it on to 1
    // September; on 15 March the birthday has passed and 1 April stands. Turning 55 on 1 October
    // gives 1 January 2025, which is even later than the start of the TBS itself.
    for (const Case& c : {Case{D(1969, 6, 15), D(2024, 9, 1)}, Case{D(1969, 3, 15), D(2024, 4, 1)},
                          Case{D(1969, 10, 1), D(2025, 1, 1)}}) {
        calc.SetGeboorteDatum(c.geboorte);
        EXPECT_EQ(calc.StartDatumBonus(boVolledig), c.start) << c.geboorte.toString().toStdString();
    }
}

TEST(Pensioenberekening, MissingBirthDate)
{
    TWachtgeldCalculator calc;
    calc.SetDatumIngangTBS(D(2024, 9, 1));
    Lijn(*calc.Periodes(), D(1990, 1, 1), D(1991, 8, 31), t50, 20, 20);
    // Everything but the birth date is filled in, so the message can only come from that. All
    // three entry points have to give the same text.
    for (const auto& call : std::vector<std::function<void()>>{[&] { calc.BonusAncienniteit(); },
                                                               [&] { calc.BonusPeriode(); },
                                                               [&] { calc.StartDatumBonus(boHalf); }}) {
        try {
            call();
            FAIL() << "no error";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("Geen geboortedatum ingevuld voor berekening bonusperiode."));
        }
    }
}

TEST(Pensioenberekening, WaitingAllowance)
{
    TWachtgeldCalculator calc;
    calc.SetGeboorteDatum(D(1969, 6, 15));
    calc.SetLaatsteLoon(3000);
    TPensioenLijnen& p = *calc.Periodes();
    Lijn(p, D(1990, 1, 1), D(1999, 12, 31), t50, 120, 120);
    Lijn(p, D(2000, 1, 1), D(2004, 12, 31), T55, 60, 60, 0.5);
    Lijn(p, D(2005, 1, 1), D(2009, 12, 31), T60, 60, 60, 0.0); // no assignment fraction
    EXPECT_EQ(calc.DienstAncienniteit(t50), Currency(120));
    // The fraction of 0.5 does not halve the 60 months. For seniority it only matters whether
    // there is a fraction at all: with 0.0 the T60 line counts for nothing.
    EXPECT_EQ(calc.DienstAncienniteit(T55), Currency(60));
    EXPECT_EQ(calc.DienstAncienniteit(T60), Currency());
    // 10 x 3000 / 50 + 5 x 3000 / 55
    EXPECT_EQ(calc.WachtgeldBedrag(), C(872.7273));

    struct Case
    {
        QDate op;
        int percentage;
    };
    // The percentage is a reduction that starts on the 55th birthday itself, 15 June 2024, and
    // changes on each birthday after it: 8, 7, 5, then 3, where it stays.
    for (const Case& c : {Case{D(2024, 6, 14), 0}, Case{D(2024, 6, 15), 8}, Case{D(2025, 6, 15), 7},
                          Case{D(2026, 6, 15), 5}, Case{D(2027, 6, 15), 3}, Case{D(2030, 1, 1), 3}})
        EXPECT_EQ(calc.WachtgeldBedragPercentage(c.op), Currency(c.percentage)) << c.op.toString().toStdString();
    // In the first year 8 percent is taken off: 872.7273 x 0.92 = 802.9091. The date in 2020 lies
    // before the 55th birthday, so there the full amount remains.
    EXPECT_EQ(calc.BonusBedragWachtgeld(D(2024, 7, 1)), C(802.9091));
    EXPECT_EQ(calc.BonusBedragWachtgeld(D(2020, 7, 1)), C(872.7273));
}

TEST(Pensioenberekening, PublishedProperties)
{
    TPensioenCalculator calc;
    Typinfo::SetPropValue(calc, QStringLiteral("GemiddeldLoon"), QVariant(1200.0));
    EXPECT_EQ(calc.GemiddeldLoon(), Currency(1200));
    EXPECT_TRUE(Typinfo::IsPublishedProp(calc, QStringLiteral("Jaarpensioen")));
    // The property is published but can't be written, which has to give an error instead of being
    // ignored.
    EXPECT_THROW(Typinfo::SetPropValue(calc, QStringLiteral("Jaarpensioen"), 5), EPropertyError);
    TPensioenLijnen lijnen;
    TPensioenLijn* lijn = Lijn(lijnen, D(2000, 1, 1), D(2000, 12, 31), T55, 12, 12);
    // An enumeration property reads as its member name, with the capitals as declared, not as a
    // number.
    EXPECT_EQ(Typinfo::GetPropText(*lijn, QStringLiteral("Tantieme")), QStringLiteral("T55"));
}
