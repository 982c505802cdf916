#include "Psnummers.h"

#include "comn/Qumoutils.h"
#include "types/Dbchecks.h"

namespace Psnummers {

QString VoorlopigStamboekNummer(const QDate& geboorteDatum, const QString& theMax)
{
    const int yy = geboorteDatum.year() % 100;
    bool ok = false;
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
    const int check = value % 97 == 0 ? 97 : int(value % 97);
    return QStringLiteral("%1%2").arg(value, 9, 10, QLatin1Char('0')).arg(check, 2, 10, QLatin1Char('0'));
}

QString StamboekPrefix(const QDate& geboorteDatum)
{
    return QStringLiteral("0%1%2%3%")
        .arg(geboorteDatum.year() % 100, 2, 10, QLatin1Char('0'))
        .arg(geboorteDatum.month(), 2, 10, QLatin1Char('0'))
        .arg(geboorteDatum.day(), 2, 10, QLatin1Char('0'));
}

QString CodeKandidaat(const QString& naam, const QString& voornaam, const QDate& geboorteDatum, int i)
{
    return naam.left(1) + voornaam.left(1) + QString::number(geboorteDatum.year() % 100) + QChar(65 + i);
}

void VoorgesteldeDatums(const QDate& vandaag, QDate& van, QDate& tot)
{
    if (vandaag.month() == 7 || vandaag.month() == 8) {
        tot = Dbchecks::GetSchooljaarEndFrom(vandaag.addYears(1));
        van = Dbchecks::GetSchooljaarStartFrom(vandaag.addYears(1));
    } else {
        tot = Dbchecks::GetSchooljaarEndFrom(vandaag);
        van = vandaag;
    }
}

} // namespace Psnummers
