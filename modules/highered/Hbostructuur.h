#pragma once
// The rules of the nursing programme's structure screens, without widgets:
// which semester a semester list starts on, the code, description and
// display text of an organised course unit, the period filter of the
// organised units, the period check before one is posted, and how the
// two-list tabs share their width.

#include <QDate>
#include <QList>
#include <QString>

#include <utility>

namespace Hbostructuur {

// One semester of code table "HBOSM": its id and its first and last day.
struct TSemester
{
    qint64 ID = -1;
    QDate GeldigVan;
    QDate GeldigTot;
};

// The semester a semester list starts on, walking it in code order from
// the first: the first whose period holds the work date, else the first
// that begins after it; a walk that finds neither stops at the end of the
// list, on its last semester. -1 for an empty list.
qint64 PreselectSemester(const QList<TSemester>& semesters, const QDate& werkdatum);

// The code or description of a course unit organised in a semester: the
// semester's code, a blank and the unit's code or description.
QString SemesterTekst(const QString& semesterCode, const QString& tekst);

// How an organised course unit shows its course unit: the trimmed code,
// " | " and the trimmed description.
QString OpleidingsonderdeelTekst(const QString& code, const QString& beschrijving);

// The local filter of the organised units that lie within a period, with
// both dates as quoted date texts (the filter compares them as dates).
QString PeriodeFilter(const QDate& begin, const QDate& einde);

// Before an organised unit is posted: with a semester (both its dates
// given) the unit's dates must lie within it, else "Start en einddatum
// moeten binnen het semester vallen."; without one, within the work year,
// else "Start en einddatum moeten binnen het schooljaar vallen.". Raises a
// client error; a missing start or end date counts as outside.
void CheckPeriode(const QDate& start, const QDate& einde, const QDate& semesterVan, const QDate& semesterTot,
                  bool metSemester, const QDate& werkjaarStart, const QDate& werkjaarEinde);

// The widths of the two lists of a tab whose middle column keeps `midden`
// pixels: the left list gets `teller`/`noemer` of the rest (rounded), the
// right list what remains. Never below zero.
std::pair<int, int> LijstBreedtes(int totaal, int midden, int teller, int noemer);

} // namespace Hbostructuur
