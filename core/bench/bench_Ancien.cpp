// One staff member's 40-year career (300 assignments, 100 interruptions, a
// third of them partial) through the seniority screen's whole path: the
// loaders, the timeline cut and link, the effective interruption days, the
// years, and each of the six computations with its totals. One iteration is
// one career.

#include "staff/Ancienloaders.h"
#include "staff/Ancientimeline.h"

#include "comn/Qumoperiodes.h"
#include "db/Db.h"

#include <benchmark/benchmark.h>

#include <QDate>
#include <QString>
#include <QVariant>

#include <utility>
#include <vector>

namespace {

// The year formulas below divide by these counts in integers. Changing them shifts how many
// assignments and interruptions fall in a year: now 7 or 8 and 2 or 3.
constexpr int cOpdrachten = 300;
constexpr int cOnderbrekingen = 100;
constexpr int cEersteJaar = 1983;
constexpr int cJaren = 40;

// Adds a column definition, so it has to be called before CreateDataSet. Text columns are 40 wide;
// the other types take size 0.
void Kolom(TDataSet& ds, const char* naam, TFieldType type)
{
    ds.FieldDefs().Add(QString::fromLatin1(naam), type, type == TFieldType::ftString ? 40 : 0);
}

// Writes into the current record, so it belongs between Append and Post. The name must be one that
// Kolom has defined for the same dataset.
void Zet(TDataSet& ds, const char* naam, const QVariant& waarde)
{
    ds.FieldByName(QString::fromLatin1(naam))->SetValue(waarde);
}

void MaakOpdrachten(TDataSet& ds)
{
    for (const char* naam : {"OP_ID", "OP_AMBT_FK", "OP_VAK_FK", "OP_GELIJKSTELVAK_FK", "SC_INRICHTENDEMACHT_FK",
                             "SC_SCHOLENGEMEENSCHAP_FK", "IM_FLAGS", "SC_ID", "IS_ID", "OP_OFFOSPOpleiding_FK",
                             "OP_VWOModule_FK", "AM_ANCIENNITEITSAMBT", "DV_ID"})
        Kolom(ds, naam, TFieldType::ftInteger);
    for (const char* naam : {"AM_CODE", "OP_VAKCODE", "OP_VakOmschrijving", "OP_GELIJKSTELVAKCODE",
                             "OP_GelijkstelVakOmschr", "IM_Code", "IM_Type", "SG_Nummer", "AC_VakVerplicht",
                             "SC_instellingsnummer", "IS_Code", "OP_ADMTOESTAND", "OP_VEVO", "OP_Hoofdstructuur",
                             "OP_OV", "AM_PERSONEELSCATEGORIE"})
        Kolom(ds, naam, TFieldType::ftString);
    Kolom(ds, "OP_BEGINDATUM", TFieldType::ftDate);
    Kolom(ds, "OP_EINDDATUM", TFieldType::ftDate);
    Kolom(ds, "OP_AANTALUREN", TFieldType::ftFloat);
    Kolom(ds, "OP_VOLLEDIGEUREN", TFieldType::ftFloat);
    ds.CreateDataSet();

    // Both tables have five entries and are read with i % 5, so a given vevo value always goes
    // with the same ato value.
    static const char* const vevo[] = {"VO", "A", "VE", "OMVO", ""};
    static const char* const ato[] = {"0", "1", "2", "1", "4"};
    for (int i = 0; i < cOpdrachten; ++i) {
        // Spreads the assignments evenly over the years by integer division: i = 7 gives 280 / 300
        // = 0, so 1983, and i = 8 gives 320 / 300 = 1, so 1984.
        const int jaar = cEersteJaar + i * cJaren / cOpdrachten;
        // The first index that falls in this year, which is a division rounded up: for 1984 it is
        // (300 + 39) / 40 = 8. Subtracting it from i makes every school year start again on 1
        // September.
        const int eerste = ((jaar - cEersteJaar) * cOpdrachten + cJaren - 1) / cJaren;
        const QDate begin = QDate(jaar, 9, 1).addDays((i - eerste) * 35);
        // Starts lie 35 days apart and lengths run from 90 to 180 days, so assignments in a year
        // overlap. The end is capped at 30 June; the latest start, 245 days after 1 September, is
        // early in May, so the end never comes before the start.
        QDate einde = begin.addDays(90 + (i % 4) * 30);
        if (einde > QDate(jaar + 1, 6, 30))
            einde = QDate(jaar + 1, 6, 30);
        ds.Append();
        Zet(ds, "OP_ID", i + 1);
        Zet(ds, "OP_BEGINDATUM", begin);
        Zet(ds, "OP_EINDDATUM", einde);
        // Gives 4 to 20 hours, always below the 22 of a full assignment, so every assignment is
        // part-time.
        Zet(ds, "OP_AANTALUREN", 4.0 + (i * 7) % 17);
        Zet(ds, "OP_VOLLEDIGEUREN", 22.0);
        Zet(ds, "OP_AMBT_FK", 40 + i % 3);
        Zet(ds, "AM_CODE", QString::number(4 + i % 3));
        Zet(ds, "OP_VAK_FK", 500 + i % 5);
        Zet(ds, "OP_VAKCODE", QString::number(55 + i % 5));
        Zet(ds, "OP_VakOmschrijving", QStringLiteral("Vak %1").arg(i % 5));
        Zet(ds, "SC_INRICHTENDEMACHT_FK", 3);
        Zet(ds, "IM_Code", QStringLiteral("IM3"));
        Zet(ds, "IM_Type", QStringLiteral("2"));
        Zet(ds, "SC_SCHOLENGEMEENSCHAP_FK", 10 + i % 2);
        Zet(ds, "SG_Nummer", QStringLiteral("SG%1").arg(10 + i % 2));
        Zet(ds, "IM_FLAGS", 0);
        Zet(ds, "SC_ID", 1);
        Zet(ds, "SC_instellingsnummer", QStringLiteral("12345"));
        Zet(ds, "IS_ID", 2);
        Zet(ds, "IS_Code", QStringLiteral("A"));
        Zet(ds, "OP_ADMTOESTAND", QString::fromLatin1(ato[i % 5]));
        Zet(ds, "OP_VEVO", QString::fromLatin1(vevo[i % 5]));
        Zet(ds, "OP_Hoofdstructuur", QStringLiteral("311"));
        Zet(ds, "OP_OV", QStringLiteral("1"));
        Zet(ds, "AM_PERSONEELSCATEGORIE", QStringLiteral("03"));
        Zet(ds, "OP_OFFOSPOpleiding_FK", 0);
        Zet(ds, "OP_VWOModule_FK", 0);
        Zet(ds, "AM_ANCIENNITEITSAMBT", 4 + i % 3);
        Zet(ds, "DV_ID", 8);
        ds.Post();
    }
}

void MaakOnderbrekingen(TDataSet& ds)
{
    for (const char* naam : {"DO_ID", "OP_ID"})
        Kolom(ds, naam, TFieldType::ftInteger);
    for (const char* naam : {"DO_CODE", "DO_Omschrijving", "AM_Code"})
        Kolom(ds, naam, TFieldType::ftString);
    for (const char* naam : {"DO_BEGINDATUM", "DO_EINDDATUM", "OD_EINDDATUM"})
        Kolom(ds, naam, TFieldType::ftDate);
    for (const char* naam : {"OP_VOLLEDIGEUREN", "OD_UREN"})
        Kolom(ds, naam, TFieldType::ftFloat);
    ds.CreateDataSet();

    static const int codes[] = {3, 5, 46, 61, 109, 113, 47};
    for (int j = 0; j < cOnderbrekingen; ++j) {
        // The same even spread as for the assignments: j = 0 to 2 fall in 1983, j = 3 and 4 in
        // 1984. Within a year the start moves by 0, 60 or 120 days from 1 October.
        const int jaar = cEersteJaar + j * cJaren / cOnderbrekingen;
        const QDate begin = QDate(jaar, 10, 1).addDays((j % 3) * 60);
        ds.Append();
        Zet(ds, "DO_ID", 1000 + j);
        Zet(ds, "DO_BEGINDATUM", begin);
        Zet(ds, "DO_EINDDATUM", begin.addDays(20));
        Zet(ds, "DO_CODE", QString::number(codes[j % 7]));
        Zet(ds, "DO_Omschrijving", QStringLiteral("Onderbreking"));
        // True for 34 of the 100 rows. The other rows leave the assignment and the hours unset,
        // which is how a full interruption differs from a partial one here.
        if (j % 3 == 0) {
            // Partial: an assignment of the same school year.
            Zet(ds, "OP_ID", (jaar - cEersteJaar) * cOpdrachten / cJaren + 2);
            Zet(ds, "OP_VOLLEDIGEUREN", 22.0);
            Zet(ds, "OD_UREN", 4.0);
            Zet(ds, "OD_EINDDATUM", begin.addDays(15));
        }
        ds.Post();
    }
}

// The datasets and the judgements are made once, outside the timed loop, and are reused by all
// iterations. Everything the computation builds from them is made anew inside the loop, so its
// construction is part of the measured time.
void BM_Loopbaan(benchmark::State& state)
{
    TDataSet opdrachtenDS;
    MaakOpdrachten(opdrachtenDS);
    TDataSet onderbrekingenDS;
    MaakOnderbrekingen(onderbrekingenDS);
    TBeoordelingsDictionary beoordelingen;
    auto lijst = std::make_unique<TBeoordelingList>();
    lijst->Add(std::make_unique<TBeoordeling>(1, 8, 40, 4, 10, QDate(2001, 3, 1), QStringLiteral("NEGATIEF")));
    // Hands the list over to the dictionary under key 4; lijst must not be used after this.
    beoordelingen.AddBeoordelingsList(4, std::move(lijst));

    const QDate geboren(1961, 5, 20);
    for (auto _ : state) {
        TQumoPeriodeList opdrachten = TQumoPeriodeList::Of<TPeriodeOpdracht>();
        TQumoPeriodeList onderbrekingen = TQumoPeriodeList::Of<TPeriodeDienstOnderbreking>();
        Ancienloaders::LoadOpdrachten(opdrachtenDS, opdrachten, beoordelingen, false);
        // Takes the loaded assignments as well, so it has to come after LoadOpdrachten.
        Ancienloaders::LoadDienstonderbrekingen(onderbrekingenDS, onderbrekingen, opdrachten);

        TQumoDatumList datums;
        datums.AddDatumsFrom(opdrachten);
        datums.EnsureDate(9, 1);
        // The birthdays become cutting dates, so that a period does not run across one. With this
        // birth date they are 20 May of 1982, 1984, 1985 and 1986; the first lies before the
        // career begins. BerekenTBS gets the same four dates below.
        for (int leeftijd : {21, 23, 24, 25})
            datums.Add(geboren.addYears(leeftijd));
        TAncienTimeLine ancien;
        // The periods must exist before anything can be linked to them, so the cut on the dates
        // comes first and the assignments and interruptions follow.
        ancien.MakePeriodesFrom(datums);
        ancien.LinkPeriodesFrom(opdrachten);
        ancien.LinkPeriodesFrom(onderbrekingen);
        ancien.SetEffectiefInDO(Currency(1000));
        Ancientimeline::CleanUpAncien(ancien);
        TJaarTimeline jaren;
        // The years are copied from the timeline after its clean-up and then cleaned up
        // themselves, so the first CleanUpAncien decides what the copy starts from.
        jaren.CopyPeriodesFrom(ancien);
        Ancientimeline::CleanUpAncien(jaren);
        jaren.SetFactor(Currency::FromDouble(1.2));
        jaren.SetLimiet(Currency(303));

        const QDate van(1980, 1, 1);
        const QDate tot(2030, 12, 31);
        // All six computations work on the same jaren object, so each total is read straight after
        // its own computation. DoNotOptimize keeps the compiler from dropping a result that
        // nothing else uses.
        jaren.BerekenDienstAncienniteit();
        benchmark::DoNotOptimize(jaren.DagenAantal());
        jaren.BerekenADD(10, van, tot);
        benchmark::DoNotOptimize(jaren.DagenEffectief());
        jaren.BerekenADDVOVak(10, van, tot);
        benchmark::DoNotOptimize(jaren.DagenAantal());
        jaren.BerekenVBSG(10, van, tot);
        benchmark::DoNotOptimize(jaren.DagenAantal());
        jaren.BerekenVBIM(van, tot);
        benchmark::DoNotOptimize(jaren.DagenTotaal());
        jaren.BerekenTBS(geboren.addYears(25), geboren.addYears(24), geboren.addYears(23), geboren.addYears(21));
        benchmark::DoNotOptimize(jaren.DagenAantal());
    }
    // One item is one career, so the reported items per second are careers per second.
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Loopbaan)->Unit(benchmark::kMillisecond);

} // namespace
