/*
 * Computes what a weekly staff timetable shows, from plain dates, times and bit masks. MaakWeken
 * lists the weeks of a school year, WeekIndex finds a date in that list, and LetterVanWeek turns
 * the index into a week letter that picks the intervals for FilterTekst and IntervalGetoond.
 * TDagRooster holds the day grid: InitWeekInfo must run first, because it sizes the grid and sets
 * the hour times, and VoegToe then places lessons by the overlap test of TeltInSlot. Leeg clears
 * the lessons but keeps the hours, so another week can be filled in without a new InitWeekInfo.
 */
#include "Weekrooster.h"

#include "rtl/Literal.h"

#include <algorithm>

namespace Weekrooster {

// The week that holds 1 September is in the lists of both school years, as the last week of one
// and the first of the next, unless that day is a Monday; then it only opens the new year. The
// list can have 53 entries, so don't assume 52.
QList<TWekenInfo> MaakWeken(int schooljaar)
{
    QList<TWekenInfo> weken;
    const QDate start(schooljaar, 9, 1);
    const QDate einde(schooljaar + 1, 9, 1);
    // dayOfWeek() runs from 1 for Monday to 7 for Sunday, so adding 1 - dayOfWeek() steps back to
    // the Monday. For 2024, 1 September is a Sunday: 1 - 7 = -6 gives 26 August 2024. The last
    // Monday is then 25 August 2025, since 1 September 2025 is itself a Monday and fails the
    // strict comparison.
    for (QDate maandag = start.addDays(1 - start.dayOfWeek()); maandag < einde; maandag = maandag.addDays(7))
        weken.append({maandag.weekNumber(), maandag, maandag.addDays(6)});
    return weken;
}

// Relies on the weeks being in ascending order, as MaakWeken makes them. A date before the first
// week therefore gives 0, not an error. In the list for 2024, 1 September gives 0 (the first
// Sunday is that day) and 2 September gives 1.
int WeekIndex(const QList<TWekenInfo>& weken, const QDate& datum)
{
    for (qsizetype i = 0; i < weken.size(); ++i)
        if (weken[i].Zondag >= datum)
            return static_cast<int>(i);
    // Reached when the date lies after the last Sunday, and also for an empty list, where 0 - 1
    // gives the -1 that LetterVanWeek accepts as "no week".
    return static_cast<int>(weken.size()) - 1;
}

// The index is the position in the list of MaakWeken, not the ISO week number. When both masks
// have the bit, A wins because it is tested first: with wekenA = 5 (bits 0 and 2) and wekenB = 6
// (bits 1 and 2), week 0 is A, week 1 is B, week 2 is A and week 3 is neither.
TWeekLetter LetterVanWeek(int index, std::int64_t wekenA, std::int64_t wekenB)
{
    // A mask has 64 bits, and shifting by a negative count or by 64 or more is undefined, so this
    // test must come before the shift.
    if (index < 0 || index > 63)
        return TWeekLetter::Geen;
    // Unsigned arithmetic keeps week 63 an ordinary bit, although it is the sign bit of the signed
    // masks.
    const std::uint64_t mask = std::uint64_t{1} << index;
    if (static_cast<std::uint64_t>(wekenA) & mask)
        return TWeekLetter::A;
    if (static_cast<std::uint64_t>(wekenB) & mask)
        return TWeekLetter::B;
    return TWeekLetter::Geen;
}

// The result is pasted as it stands into the SQL "in (...)" list of FilterTekst. It must name the
// same intervals as IntervalGetoond accepts; change the two together. The numbers are those of
// TWeekAB.
QString Intervallen(TWeekLetter letter)
{
    switch (letter) {
    case TWeekLetter::A: return S("0, 1, 3");
    case TWeekLetter::B: return S("0, 2, 3");
    case TWeekLetter::Geen: break;
    }
    // A week without a letter drops both the A-only and the B-only entries and keeps 0 and 3,
    // which are shown in every week.
    return S("0, 3");
}

QString WeekTekst(TWeekLetter letter)
{
    switch (letter) {
    case TWeekLetter::A: return S("Week A");
    case TWeekLetter::B: return S("Week B");
    case TWeekLetter::Geen: break;
    }
    return S("Geen A/B ingevuld");
}

// The same choice as Intervallen, for an entry already at hand instead of in a query. Interval 1
// passes only in an A week and 2 only in a B week; a number outside 0..3 is refused.
bool IntervalGetoond(int interval, TWeekLetter letter)
{
    return interval == 0 || interval == 3 || (interval == 1 && letter == TWeekLetter::A) ||
           (interval == 2 && letter == TWeekLetter::B);
}

// Two periods overlap when each starts no later than the other ends, which is why the start of
// validity is compared with `tot` and the end with `van`. For 2 to 8 September 2024 in an A week
// the result is ((LTI_geldigVan <= '08/09/2024') and (LTI_GeldigTot >= '02/09/2024')) and
// (LTI_Interval in (0, 1, 3)). Both bounds are inclusive, so an entry that ends on the Monday
// still counts.
QString FilterTekst(const QDate& van, const QDate& tot, TWeekLetter letter)
{
    return S("((LTI_geldigVan <= '%1') and (LTI_GeldigTot >= '%2')) %3")
        .arg(tot.toString(S("dd/MM/yyyy")), van.toString(S("dd/MM/yyyy")),
             S("and (LTI_Interval in (") + Intervallen(letter) + S("))"));
}

// The measure is half of the slot, not half of the lesson: a 20-minute lesson doesn't count in a
// 50-minute slot even when it lies wholly inside it. One long lesson can count in several slots.
bool TeltInSlot(const QTime& uurvan, const QTime& uurtot, const QTime& van, const QTime& tot)
{
    // An invalid QTime gives 0 milliseconds since the start of the day, so without this test a
    // missing time would be reckoned as midnight.
    if (!uurvan.isValid() || !uurtot.isValid() || !van.isValid() || !tot.isValid())
        return false;
    // Periods that merely touch get past this test; their overlap of 0 is refused at the end.
    if (tot < uurvan || van > uurtot)
        return false;
    // From the later of the two starts to the earlier of the two ends, in whole seconds.
    const int overlap = std::min(tot, uurtot).msecsSinceStartOfDay() / 1000 -
                        std::max(van, uurvan).msecsSinceStartOfDay() / 1000;
    // For a slot from 08:30 to 09:20 this is 3000 / 2 = 1500 seconds. A lesson from 08:55 to 09:45
    // overlaps it by exactly 1500 and counts; one from 08:56 overlaps by 1440 and does not.
    const int helft = uurvan.secsTo(uurtot) / 2;
    // The test on 0 matters for a slot whose start equals its stop: its half is 0, which an
    // overlap of 0 would otherwise satisfy.
    return overlap > 0 && overlap >= helft;
}

// Works in two passes, since the number of days and hours must be known before a cell can be
// addressed. Calling it again discards the former grid with its lessons. An empty schema leaves 5
// days of 0 hours, so there are no cells, VoegToe returns 0 and GetUren returns false.
void TDagRooster::InitWeekInfo(const QList<TLesuur>& uren)
{
    FDagen = 5;
    FUren = 0;
    for (const TLesuur& uur : uren) {
        // One Saturday hour is enough to add both weekend columns; a grid of 6 days does not
        // occur.
        if (uur.Dag > 5)
            FDagen = 7;
        FUren = std::max(FUren, uur.Uur);
    }
    // The cells lie day after day, each day taking FUren places, and Info() computes its index
    // from that. Both counts must therefore be final here.
    FInfo = QList<TInfo>(static_cast<qsizetype>(FDagen) * FUren);
    // Cells for which the schema has no hour get their position too; their times stay null, and
    // HeeftUur() tells them apart.
    for (int col = 0; col < FDagen; ++col)
        for (int row = 0; row < FUren; ++row) {
            TInfo& info = Info(col, row);
            info.Col = col;
            info.Row = row;
        }
    for (const TLesuur& uur : uren) {
        // Day and hour count from 1 in the schema and from 0 in the grid. Hours outside the grid
        // are skipped, as Info() does no range check; an hour number can't be too high, because
        // FUren is the maximum. With 8 hours a day, day 3 hour 2 becomes Info(2, 1), place 2 * 8 +
        // 1 = 17. If a day and hour occur twice, the last one sets the times.
        if (uur.Dag < 1 || uur.Dag > FDagen || uur.Uur < 1)
            continue;
        TInfo& info = Info(uur.Dag - 1, uur.Uur - 1);
        info.uurvan = uur.Start;
        info.uurtot = uur.Stop;
        info.helft = uur.Start.isValid() && uur.Stop.isValid() ? uur.Start.secsTo(uur.Stop) / 2 : 0;
    }
}

void TDagRooster::Leeg()
{
    // Position, times and half duration stay, so VoegToe can be called again at once.
    for (TInfo& info : FInfo) {
        info.uuraantal = 0;
        info.uurcurrent = 0;
        info.uur = {};
    }
}

// Each slot receives its own copy of the lesson. With hours 08:30 to 09:20 and 09:20 to 10:10, a
// lesson from 08:30 to 10:10 goes into both and the result is 2. A result of 0 means that the day
// is outside the grid, or that no slot was both matched and had room. Adding the same lesson twice
// takes two places, as duplicates are not looked for.
int TDagRooster::VoegToe(int dag, const TUur& les)
{
    if (dag < 0 || dag >= FDagen)
        return 0;
    int sloten = 0;
    for (int row = 0; row < FUren; ++row) {
        TInfo& info = Info(dag, row);
        if (!info.HeeftUur() || !TeltInSlot(info.uurvan, info.uurtot, les.lesuurvan, les.lesuurtot))
            continue;
        // `uur` has room for three, so this test guards the write below. It skips only the full
        // slot; later hours of the day can still take the lesson.
        if (info.uuraantal >= 3)
            continue;
        info.uur[static_cast<std::size_t>(info.uuraantal)] = les;
        ++info.uuraantal;
        // Goes from 0 to 1 with the first lesson of a slot; later lessons leave it alone, until
        // Leeg puts it back to 0.
        if (info.uurcurrent == 0)
            info.uurcurrent = 1;
        ++sloten;
    }
    return sloten;
}

// Counts slots, not lessons: three lessons in one slot add 1, and one lesson spread over two slots
// adds 2.
int TDagRooster::GevuldeSloten() const
{
    return static_cast<int>(std::count_if(FInfo.begin(), FInfo.end(), [](const TInfo& i) { return i.uuraantal > 0; }));
}

// Mind the two bases: `dag` is a grid column from 0, `uur` an hour number from 1. On false, `van`
// and `tot` keep the values the caller gave them.
bool TDagRooster::GetUren(int dag, int uur, QTime& van, QTime& tot) const
{
    if (dag < 0 || dag >= FDagen || uur < 1 || uur > FUren)
        return false;
    const TInfo& info = Info(dag, uur - 1);
    if (!info.HeeftUur())
        return false;
    van = info.uurvan;
    tot = info.uurtot;
    return true;
}

// Takes the numbering of QDate::dayOfWeek() and of TLesuur::Dag, so a 0-based grid column needs 1
// added. Any other number gives a null string.
QString DagNaam(int dag)
{
    static const char* const namen[] = {"maandag", "dinsdag", "woensdag", "donderdag", "vrijdag", "zaterdag", "zondag"};
    return dag >= 1 && dag <= 7 ? S(namen[dag - 1]) : QString();
}

// The index follows the school year, not the calendar: calendar month m has index (m + 3) % 12, so
// September (9) gives 0 and January (1) gives 4. Both tables must keep this order and their 12
// entries, since one index serves either. An index outside 0..11 gives a null string.
QString MaandNaam(int index, bool voluit)
{
    static const char* const lang[] = {"september", "oktober", "november", "december", "januari", "februari",
                                       "maart", "april", "mei", "juni", "juli", "augustus"};
    static const char* const kort[] = {"sep", "okt", "nov", "dec", "jan", "feb", "maa", "apr", "mei", "jun", "jul", "aug"};
    if (index < 0 || index > 11)
        return QString();
    return S(voluit ? lang[index] : kort[index]);
}

} // namespace Weekrooster
