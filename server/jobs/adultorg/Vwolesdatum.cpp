/*
 * Reads dates from job values, writes them as query text and sorts them into leave periods by
 * month alone.
 */
#include "adultorg/Vwolesdatum.h"

#include "Builtinjobs.h"
#include "rtl/Datetime.h"

#include <QDateTime>

#include <cmath>

namespace Vwolesdatum {

QDate DatumVan(const QVariant& value)
{
    // The type is tested before the number, because a text of digits would also convert to a
    // double and pass for a day count.
    const int type = value.metaType().id();
    if (type == QMetaType::QString || type == QMetaType::QDate || type == QMetaType::QDateTime)
        return Builtinjobs::DateOf(value);
    bool ok = false;
    const double d = value.toDouble(&ok);
    if (!ok || !std::isfinite(d))
        return {};
    return Sysutils::DateTimeToQDateTime(d).date();
}

QString Iso(const QDate& date)
{
    return date.toString(Qt::ISODate);
}

int Verlofperiode(const QDate& datum)
{
    const int maand = datum.month();
    if (maand >= 9)
        return 1;
    if (maand <= 3)
        return 2;
    if (maand <= 6)
        return 3;
    return 4;
}

} // namespace Vwolesdatum
