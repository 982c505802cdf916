/*
 * Turns the stored values of a course line into the signs, number and colour of the history, each
 * from its arguments alone.
 */
#include "Dkoleerlingverleden.h"

#include "types/Dbchecks.h"

namespace Dkoleerlingverleden {

QString VakGeslaagd(int score, const QString& domeinCode)
{
    const int drempel = domeinCode.trimmed() == QLatin1String("1") ? 5000 : 6000;
    return score >= drempel ? QStringLiteral("+") : QStringLiteral("-");
}

QString Vrijgesteld(const QString& vrijstellingCode)
{
    return vrijstellingCode.trimmed() == QLatin1String("2") ? QStringLiteral("+") : QStringLiteral("-");
}

double Score(int score)
{
    return score / 100.0;
}

int KleurIndex(const QDate& van)
{
    // Without a valid date there is no school year, so colour 1 is the fallback.
    if (!van.isValid())
        return 1;
    return Dbchecks::GetSchooljaarFrom(van) % 2 != 0 ? 1 : 2;
}

} // namespace Dkoleerlingverleden
