#pragma once
// A date as the arts-school jobs receive it in their job data: a date, a
// date-time, the days since 30 December 1899, or an ISO text.

#include <QDate>
#include <QVariant>

namespace Dkojobdatum {

// Invalid for null or for a text that is no date.
QDate Datum(const QVariant& value);

} // namespace Dkojobdatum
