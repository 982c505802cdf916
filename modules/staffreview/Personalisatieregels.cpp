/*
 * Pure functions over kinds, flag bits and text; they share no state and can be called in any
 * order.
 */
#include "Personalisatieregels.h"

#include <QStringList>

namespace Personalisatieregels {

bool AardWijzigbaar(bool gekopieerd, int aard)
{
    return !gekopieerd || aard == 2 || aard == 3;
}

bool EvaluerenMogelijk(int aard)
{
    return aard != 0;
}

bool EigenAardToegestaan(int aard)
{
    return aard == 2 || aard == 3;
}

int FlagsBijBewaren(int aard, int flags)
{
    // Only the evaluate bit goes: flags 3 become 1 for each kind, while kind 1 with flags 2 keeps
    // 2.
    if (aard == 0 || (flags & FlagNietVanToepassing) != 0)
        return flags & ~FlagEvalueren;
    return flags;
}

QString KorteOmschrijving(const QString& omschrijving)
{
    QString kort = omschrijving;
    // CR LF has to go first, or a Windows line end would leave two blanks.
    kort.replace(QLatin1String("\r\n"), QLatin1String(" "));
    kort.replace(QLatin1Char('\n'), QLatin1Char(' '));
    kort.replace(QLatin1Char('\r'), QLatin1Char(' '));
    return kort.left(255);
}

QString AardFilter(const QList<int>& aarden)
{
    if (aarden.isEmpty())
        return QString();
    QStringList ids;
    for (int aard : aarden)
        ids << QString::number(aard);
    return QStringLiteral("(DUD_TYPERECORD IN (%1))").arg(ids.join(QLatin1Char(',')));
}

} // namespace Personalisatieregels
