#pragma once
// The rules of the pupil verification screen: the moment of a work date,
// the date each moment sends to the selection, the course list's year
// filters, points as text and the alternating colours of the school years.

#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>

namespace Dkoverificatieregels {

// 0 "Oktober", 1 "Februari": February from 1 February of the work year + 1.
int MomentVoor(const QDate& werkdatum, int werkjaar);
// 1 October of the work year or 1 February of the year after; raises
// "Interne fout: ongeldige verificatieperiode" for any other moment.
QDate Werkdatum(int moment, int werkjaar);

// The course list's years: 0 this school year, 1 this and the previous
// one, 2 all; from and until (start and extended end of school years).
struct TJaren
{
    QDate Begin;
    QDate Eind;
};
TJaren FilterJaren(int filter, const QDate& werkdatum);
QString FilterNaam(int filter);

// Points of a course line (hundredths) as text: "%5.2f", or "%5.2f/%d"
// with the maximum, "%5.2f/100" when the maximum is 0; empty when null.
QString Score(const QVariant& punten);
QString Punten(const QVariant& punten, const QVariant& maximum);

// The colour index (1 or 2) of each row in its order: starting from colour
// 2 on the work year, switching at every change of school year.
QList<int> Jaarkleuren(const QList<QDate>& van, int werkjaar);

} // namespace Dkoverificatieregels
