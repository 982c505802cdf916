/*
 * Makes and recognises provisional staff numbers of eleven digits: 0, the birth date as yymmdd, a
 * serial of two digits and two check digits.
 */
#include "Stamboeknummer.h"

#include "comn/Qumoutils.h"

namespace Stamboeknummer {

QString Voorlopig(const QDate& geboorteDatum, const QString& theMax)
{
    const int yy = geboorteDatum.year() % 100;
    bool ok = false;
    // The serial sits at index 7 and 8; an empty theMax starts at 1.
    int serial = theMax.mid(7, 2).toInt(&ok);
    if (!ok)
        serial = 0;
    ++serial;
    // The serial has two digits: a hundredth number would run into the day.
    if (serial > 99)
        Qumoutils::RaiseClientError(QStringLiteral("Er bestaan al 99 voorlopige stamboeknummers voor geboortedatum %s. "
                                                   "Gelieve het stamboeknummer zelf in te vullen."),
                                    {geboorteDatum.toString(QStringLiteral("dd/MM/yyyy"))});
    const qint64 value = ((qint64(yy) * 100 + geboorteDatum.month()) * 100 + geboorteDatum.day()) * 100 + serial;
    // Remainder 0 becomes 97. Born 15 March 1980, serial 1: 80031501 % 97 = 2, giving 08003150102.
    const int check = value % 97 == 0 ? 97 : int(value % 97);
    return QStringLiteral("%1%2").arg(value, 9, 10, QLatin1Char('0')).arg(check, 2, 10, QLatin1Char('0'));
}

QString Prefix(const QDate& geboorteDatum)
{
    // The last percent sign stays in the result, as in an SQL LIKE pattern: 0800315%.
    return QStringLiteral("0%1%2%3%")
        .arg(geboorteDatum.year() % 100, 2, 10, QLatin1Char('0'))
        .arg(geboorteDatum.month(), 2, 10, QLatin1Char('0'))
        .arg(geboorteDatum.day(), 2, 10, QLatin1Char('0'));
}

bool IsVoorlopig(const QString& nummer)
{
    // An empty number counts as provisional too.
    return nummer.isEmpty() || nummer.startsWith(QLatin1Char('0'));
}

} // namespace Stamboeknummer
