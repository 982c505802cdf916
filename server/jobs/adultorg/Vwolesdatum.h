#pragma once
// The dates the adult-education lesson jobs read from their job data and
// write to their queries, and the leave period a lesson date falls in.

#include <QDate>
#include <QString>
#include <QVariant>

namespace Vwolesdatum {

// A date sent as a date, a date-time or a text, or as the days since 30
// December 1899; invalid for anything else.
QDate DatumVan(const QVariant& value);

// The date as the queries bind it: "yyyy-mm-dd".
QString Iso(const QDate& date);

// The leave period (1 to 4) of a lesson date: September to December,
// January to March, April to June, July and August.
int Verlofperiode(const QDate& datum);

} // namespace Vwolesdatum
