#pragma once
// The rules of the arts-school payment overviews, without widgets: the
// period of the cash report, the two orders its reports print in and the
// job data of jobs 247 and 234.

#include <QDate>
#include <QString>
#include <QVariantList>

namespace Dkobetalingsoverzichtregels {

// "&Ophalen" of the cash report: an institution and both dates given.
bool KanOphalen(bool instellingGekozen, const QDate& begin, const QDate& eind);
// The refusal of a period whose end lies before its begin; empty when the
// period is fine (one day, begin = end, is).
QString PeriodeFout(const QDate& begin, const QDate& eind);

// The two orders of the cash report. The screen passes the report only the
// name of its order ("Sortering"); the report maps the name to the sort of
// its rows (web payments first, then by date and name or by name and date).
enum class TKasSortering { DatumNaam, NaamDatum };
QString SorteringNaam(TKasSortering sortering);
// The sort of the rows for a name; an unknown name sorts by date and name.
QString SorteringVelden(const QString& naam);

// The job data of job 247: the school and the work date.
QVariantList VerschuldigdeBedragenData(int scID, const QDate& werkdatum);
// The job data of job 234: institution, school, the school year's code as a
// number (0 when it is none) and the work date.
QVariantList OpleidingschequesData(int isID, int scID, const QString& schooljaarCode, const QDate& werkdatum);

} // namespace Dkobetalingsoverzichtregels
