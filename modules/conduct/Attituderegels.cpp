#include "Attituderegels.h"

#include "reportfunctions/Schoolcore.Rapportutils.h"

namespace Attituderegels {

QString GroepFilter(qint64 groep)
{
    return groep == -1 ? QString() : QStringLiteral("OT_GROEP_FKP = ") + QString::number(groep);
}

QString VeldFilter(const QString& field, qint64 groep)
{
    return groep == -1 ? QString() : QStringLiteral("(%1=%2)").arg(field).arg(groep);
}

QString MotivatieFilter(qint64 attitude)
{
    return attitude > 0 ? QStringLiteral("(OM_OFFATTITUDE_FK=%1)").arg(attitude) : QString();
}

int VolgendeVolgorde(const QVariant& hoogste)
{
    return (hoogste.isNull() ? 0 : hoogste.toInt()) + 1;
}

QList<std::pair<QString, int>> Quoteringen()
{
    QList<std::pair<QString, int>> items;
    for (int i = 0; i < TRapportUtils::AttitudeQuoteringItemCount(); ++i) {
        int value = 0;
        const QString text = TRapportUtils::GetAttitudeQuoteringItem(i, value);
        items.append({text, value});
    }
    return items;
}

} // namespace Attituderegels
