/*
 * Stateless functions that filter competences, number a new indicator and cut text into lines.
 */
#include "Competentieregels.h"

#include <QRegularExpression>

namespace Competentieregels {

bool CompetentieToont(qint64 cluster, const QString& naam, qint64 gekozenCluster, const QString& tekst)
{
    if (gekozenCluster >= 0 && cluster != gekozenCluster)
        return false;
    return tekst.length() <= 2 || naam.contains(tekst, Qt::CaseInsensitive);
}

int NieuweVolgorde(int geladen)
{
    return geladen + 1;
}

QStringList SnelleLijnen(const QString& tekst)
{
    QStringList lijnen;
    // Blank lines are dropped, but kept lines are not trimmed: " a" stays " a" with its leading
    // blank.
    for (const QString& lijn : tekst.split(QRegularExpression(QStringLiteral("\r\n|\n|\r"))))
        if (!lijn.trimmed().isEmpty())
            lijnen << lijn;
    return lijnen;
}

} // namespace Competentieregels
