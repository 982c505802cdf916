#pragma once
// The rules of an arts-school pupil's instrument rentals, without widgets:
// the enrolment a rental belongs to (that of the school year of its return
// date), the order of the two dates, and the steps of an extension (the
// enrolment of the next year, whether it lies in the past, the dates of the
// new rental).

#include <QDate>
#include <QList>
#include <QString>

namespace Dkohuurregels {

// One of the pupil's enrolments at the school, in the order of his list.
struct TInschrijving
{
    int IUID = -1;
    QDate Inschrijving;
};

// The school year of a date: its calendar year, minus one for January to
// August.
int SchooljaarVan(const QDate& datum);
// The first enrolment whose enrolment date lies in the calendar year of the
// school year; -1 when there is none.
int InschrijvingVoor(const QList<TInschrijving>& inschrijvingen, int schooljaar);
// "Gelieve de leerling eerst in te schrijven voor het schooljaar 2023 - 2024".
QString GeenInschrijvingTekst(int schooljaar);
// The lending date lies on or before the return date (an empty date counts
// as the earliest of all).
bool DatumsInOrde(const QDate& ontlening, const QDate& inlevering);
constexpr auto DatumsFout = "Datum ontlening moet kleiner of gelijk zijn aan datum inlevering.";

// The whole years from `van` to `tot`: the days between them divided by
// 365.25 and truncated, negative when `tot` lies before `van`.
int HeleJaren(const QDate& van, const QDate& tot);
// The extension asks first when the return date lies one whole year or more
// before today; a return date in the future asks nothing.
bool VerlengingInVerleden(const QDate& inlevering, const QDate& vandaag);
constexpr auto VerledenVraag = "Opgelet, de verlenging zal niet gebeuren op het huidige schooljaar (maar in het "
                               "verleden).\r\nWilt u toch doorgaan? ";
constexpr auto ReedsIngeleverd = "Verlenging niet mogelijk: instrument reeds ingeleverd";

// The new rental of an extension: from the day after the old return date
// to 30 June of the calendar year after that date's year.
struct TVerlenging
{
    QDate Ontlening;
    QDate Inlevering;
};
TVerlenging Verlenging(const QDate& oudeInlevering);

} // namespace Dkohuurregels
