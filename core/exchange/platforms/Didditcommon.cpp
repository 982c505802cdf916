#include "Didditcommon.h"

#include <QTime>

namespace Didditcommon {

QString StrDidditType(TDidditIDType type)
{
    switch (type) {
    case TDidditIDType::diLeerling:
        return QStringLiteral("Leerling");
    case TDidditIDType::diPersoneel:
        return QStringLiteral("Personeelslid");
    case TDidditIDType::diKlasgroep:
        return QStringLiteral("Klasgroep");
    case TDidditIDType::diStudiegroep:
        return QStringLiteral("Studiegroep");
    }
    return QString();
}

QDate TheDidditDatum(const QDate& date)
{
    if (!date.isValid())
        return date;
    if (date.month() == 8)
        return QDate(date.year(), 9, 1);
    if (date.month() == 7)
        return QDate(date.year(), 6, 30);
    return date;
}

QDateTime TheDidditDatum(const QDateTime& dateTime)
{
    if (!dateTime.isValid())
        return dateTime;
    const QDate day = dateTime.date();
    if (day.month() != 7 && day.month() != 8)
        return dateTime;
    QDateTime result = dateTime;
    result.setTime(QTime(0, 0));
    result.setDate(TheDidditDatum(day));
    return result;
}

} // namespace Didditcommon
