#pragma once
// The rules of the arts-school check lists and statistics: the period the
// lists of course lines without points or teacher ask, the reference date
// of the statistical documents (1 October or 1 February), the text of an
// age group, the totals of a count row, the record type of a document D
// tab and the pupil-list provider of its rows.

#include <QDate>
#include <QString>

namespace Dkostatistiekregels {

struct TPeriode
{
    QDate Begin;
    QDate Eind;
};

// The integer value of a school-year code ("2023"); -1 when not a number.
int Schooljaar(const QString& code);

// The period of the lists: the work date on both ends when only the pupils
// of the work date are asked, else 1 September of the year to 30 June
// after it (an invalid period for a year that is not above 0).
TPeriode Periode(int schooljaar, bool alleenWerkdatum, const QDate& werkdatum);

// The reference date of the statistics: 1 October of the year, or
// 1 February after it; none (invalid) for a year that is not above 0.
QDate Referentiedatum(int schooljaar, bool februari);

// "Jonger dan 6 jaar" (from 0), "Tussen 6 en 11 jaar" (up to 100),
// "65 jaar of ouder".
QString Leeftijdsgroep(int vanaf, int tot);

// The record type of a document D sub-tab: its index + 3.
int DocDRecordType(int tabIndex);

// The pupil-list provider behind a document D row of the record type (3 to
// 6) and tariff in 1/10000: the free-enrolment provider for a tariff of 0.
QString DocDProvider(int recordType, qint64 tarief);
// Whether the provider of that row takes the tariff as `bedrag`.
bool DocDMetBedrag(int recordType, qint64 tarief);
// The list title of a document D row: "Document D;bedragen per tarief;..."
QString DocDTitel(int recordType, const QString& omschrijving);

} // namespace Dkostatistiekregels
