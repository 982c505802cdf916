/*
 * Tells the forms apart by the variant's stored type; any other type goes through the first ten
 * characters of its text.
 */
#include "artscourses/Dkojobdatum.h"

#include <QDateTime>

namespace Dkojobdatum {

QDate Datum(const QVariant& value)
{
    if (value.isNull())
        return {};
    if (value.typeId() == QMetaType::QDateTime)
        return value.toDateTime().date();
    if (value.typeId() == QMetaType::QDate)
        return value.toDate();
    // The cast drops the time of day: 45000.75 gives 15 March 2023.
    if (value.typeId() == QMetaType::Double)
        return QDate(1899, 12, 30).addDays(qint64(value.toDouble()));
    return QDate::fromString(value.toString().left(10), Qt::ISODate);
}

} // namespace Dkojobdatum
