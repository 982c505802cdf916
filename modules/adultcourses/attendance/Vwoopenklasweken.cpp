/*
 * Works out the school weeks around a work date and the lesson moments of a class in a week. Weken
 * walks the ISO weeks of two calendar years, turns each into a Monday with Maandag and describes
 * it with Week; HuidigeWeek later looks up the flag that Week set. Momenten and KlasLijn are plain
 * calculations that share no state with the weeks.
 */
#include "Vwoopenklasweken.h"

#include "rtl/Literal.h"

namespace Vwoopenklasweken {

namespace {

// The Monday of ISO week `week` of `jaar`.
QDate Maandag(int jaar, int week)
{
    // 4 January always lies in week 1.
    const QDate vier(jaar, 1, 4);
    // For 2025, 4 January is a Saturday (day 6), so five days back gives 30 December 2024, the
    // Monday of week 1.
    return vier.addDays(1 - vier.dayOfWeek()).addDays(7 * (week - 1));
}

int WekenInJaar(int jaar)
{
    // 28 December always lies in the last week.
    return QDate(jaar, 12, 28).weekNumber();
}

TWeek Week(const QDate& maandag, const QDateTime& serverDatum)
{
    TWeek week;
    week.fStartDatum = maandag;
    const QDate vrijdag = maandag.addDays(4);
    week.fEindDatum = QDateTime(vrijdag, QTime(23, 59, 59, 999));
    // The ISO year can differ from the Monday's own year: 30 December 2024 gives week 1 of 2025.
    week.fWeekNummer = maandag.weekNumber(&week.fJaar);
    week.fOmschrijving = S("%1 - %2 (week %3)")
                             .arg(maandag.toString(S("dd/MM/yyyy")), vrijdag.toString(S("dd/MM/yyyy")))
                             .arg(week.fWeekNummer);
    week.fCurrentWeek = QDateTime(maandag, QTime(0, 0)) <= serverDatum && serverDatum <= week.fEindDatum;
    return week;
}

} // namespace

QList<TWeek> Weken(const QDate& werkdatum, const QDateTime& serverDatum)
{
    // January to August belong to the school year that began the previous September: 15 March 2024
    // gives 2023.
    const int jaar = werkdatum.month() >= 9 ? werkdatum.year() : werkdatum.year() - 1;
    const QDate start(jaar, 9, 1);
    const QDate eind(jaar + 1, 6, 30);
    QList<TWeek> weken;
    for (int w = start.weekNumber(); w <= WekenInJaar(jaar); ++w) {
        const QDate maandag = Maandag(jaar, w);
        if (maandag.addDays(4) >= start)
            weken << Week(maandag, serverDatum);
    }
    for (int w = 1; w <= WekenInJaar(jaar + 1); ++w) {
        const QDate maandag = Maandag(jaar + 1, w);
        if (maandag <= eind)
            weken << Week(maandag, serverDatum);
        if (maandag.addDays(6) > eind)
            break;
    }
    return weken;
}

int HuidigeWeek(const QList<TWeek>& weken)
{
    for (int i = 0; i < weken.size(); ++i)
        if (weken.at(i).fCurrentWeek)
            return i;
    return -1;
}

int Momenten(int aantalLessen, int aantalIMVs, bool eersteHeeftParallel)
{
    if (aantalLessen <= 0)
        return 0;
    if (!eersteHeeftParallel || aantalIMVs <= 0)
        return aantalLessen;
    const int q = aantalLessen / aantalIMVs;
    const int r = aantalLessen % aantalIMVs;
    // Half rounds to even: 5 lessons over 2 variants give 2 moments, 7 over 2 give 4.
    if (2 * r > aantalIMVs || (2 * r == aantalIMVs && q % 2 == 1))
        return q + 1;
    return q;
}

QString KlasLijn(int klasID, int aantalLessen, int aantalIMVs, bool eersteHeeftParallel)
{
    if (aantalLessen <= 0)
        return S("%1=0").arg(klasID);
    if (eersteHeeftParallel)
        return S("%1=%2").arg(klasID).arg(aantalIMVs);
    return S("%1=1").arg(klasID);
}

} // namespace Vwoopenklasweken
