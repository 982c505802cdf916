#pragma once
// The rules of the absences view of a pupil's follow-up file, without
// widgets: the texts of an absence row, the class year calendar of the
// pupil's careers, the year overview's cells outside the careers, the week
// of a periodic absence, the months the server collects the codes of, the
// end of the counts and the dates actions may carry.
//
// The school year runs from 1 September of the work year to 31 August; a
// year of day codes has 31 slots per month from September (372 slots), the
// slot of a date being 31 times its month's place from September plus the
// day minus 1. A day code is the morning code, "@" and the afternoon code.

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

namespace Lloafwezigregels {

constexpr int cSlotsPerMaand = 31;
constexpr int cSlotsPerJaar = 12 * cSlotsPerMaand;
// The cell of a day outside every career in the year overview.
inline constexpr auto cNietIngeschreven = "_@_";

// 0 "?", 1 "VM", 2 "NM" (any other "?").
QString HalveDagNaam(int half);
// The weekday taken modulo 8: 0 "?", 1 "Maandag" ... 7 "Zondag".
QString WeekdagNaam(int weekdag);
// "dd/mm/yyyy" and the half's name (AF_VANAF, AF_TOTENMET).
QString DatumHalf(const QDate& datum, int half);
// The weekday's name, one space, and "VM" or "NM" for half 1 or 2
// (nothing otherwise): AF_VanWeekdagDescr and AF_TotWeekDagDescr.
QString WeekdagHalf(int weekdag, int half);
// The code shown: the institution's own code for the pupil's own school,
// the department's code for another school.
QString GetoondeCode(int schoolID, int eigenSchoolID, const QString& eigenCode, const QString& discimusCode);

// The first day of the school year of the work year (1 September).
QDate WerkjaarStart(int werkjaar);
// The slot of a date in the year of the work year; -1 outside it.
int Slot(const QDate& datum, int werkjaar);
// Whether the date lies in the work year (1 September to 31 August).
bool InWerkjaar(const QDate& datum, int werkjaar);

// A career of the pupil in the work year with its class calendar text.
struct TLoopbaan
{
    QDate Van;
    QDate Tot;
    QString KalenderDetails;
};

// The class calendar of the careers (in date order) over the work year: for
// every day of September to August the line of its slot of the current
// career's calendar text (empty when the text has not that many lines),
// moving to the next career on the first day after the current one's end;
// 31 codes a month, the days a month lacks empty.
QStringList KlasJaarKalender(const QList<TLoopbaan>& loopbanen, int werkjaar);

// The year overview's codes: every existing day that lies outside the
// career current on it (the careers walked in date order while their end
// lies before the day) becomes "_@_"; the slots of days a month lacks keep
// their code.
QStringList MarkeerNietIngeschreven(const QStringList& codes, const QList<TLoopbaan>& loopbanen, int werkjaar);

// The Monday of a periodic record's week: its start when it is a Monday,
// else the next Monday.
QDate EersteMaandag(const QDate& van);

// The first days of the months job 129 collects: from the start to the end
// (30 June) of the school year of `werkDatum`, narrowed to the enrolment
// when its dates are given (the later start, the earlier end), ended at
// `frameDatum` when that is earlier; an end on 30 June takes in July and
// August. Months in order from September.
QList<QDate> VerzamelMaanden(const QDate& werkDatum, const QDate& inschrijving, const QDate& uitschrijving,
                             const QDate& frameDatum);

// The end of the counts: today, or the end of the work year (31 August)
// when today lies after it.
QDate TelTot(const QDate& vandaag, int werkjaar);

} // namespace Lloafwezigregels
