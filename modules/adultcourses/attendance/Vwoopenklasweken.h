#pragma once
// The weeks an open class's attendance is entered for, and the number of
// lesson moments a class has in a week.
//
// An open class counts attendance per week: the list offers every school
// week (Monday to Friday) of the school year of the work date, from the one
// whose Friday is on or after 1 September up to the one whose Monday is on
// or before 30 June, each as "dd/mm/yyyy - dd/mm/yyyy (week n)" with its ISO
// week number. The week holding the server date is the current one; on a
// weekend there is none.

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

namespace Vwoopenklasweken {

// Kept in the unit's namespace: the attendance module has a week of its own.
struct TWeek
{
    // Monday, and the end of Friday.
    QDate fStartDatum;
    QDateTime fEindDatum;
    // The ISO year and week number.
    int fJaar = 0;
    int fWeekNummer = 0;
    QString fOmschrijving;
    bool fCurrentWeek = false;
};

// The weeks of the school year of `werkdatum`; `serverDatum` marks the
// current one.
QList<TWeek> Weken(const QDate& werkdatum, const QDateTime& serverDatum);
// The index of the current week, -1 when there is none.
int HuidigeWeek(const QList<TWeek>& weken);

// The number of lesson moments of a class with `aantalLessen` lessons in
// the week and `aantalIMVs` organised module variants: when the first lesson
// has a parallel one, the lessons divided by the variants, rounded half to
// even; otherwise every lesson is a moment.
int Momenten(int aantalLessen, int aantalIMVs, bool eersteHeeftParallel);
// The class list's line of a class: "id=N" with N the variants when the
// lessons come in parallel, "=1" when not, "=0" without lessons.
QString KlasLijn(int klasID, int aantalLessen, int aantalIMVs, bool eersteHeeftParallel);

} // namespace Vwoopenklasweken
