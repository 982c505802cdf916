#pragma once
// The demo's arts school without Mathis Hermans's late enrolments, for
// cases whose fixture counts its pupils as they stood before the demo had
// him: his enrolments of October (with his two first options and their
// course lines) and of next school year go.
//
//     Dkodemo::ZonderLateInschrijving([this](const QString& sql) { Exec(sql); });

#include <QString>

#include <functional>

namespace Dkodemo {

inline void ZonderLateInschrijving(const std::function<void(const QString&)>& exec)
{
    const QString inschrijvingen = QStringLiteral("(28701, 28702)");
    exec(QStringLiteral("DELETE FROM DKOLOOPBAAN WHERE DKB_DKOVERIFICATIE_FK IN "
                        "(SELECT DKV_ID FROM DKOVERIFICATIE WHERE DKV_INUIT_FK IN %1)")
             .arg(inschrijvingen));
    exec(QStringLiteral("DELETE FROM DKOVERIFICATIE WHERE DKV_INUIT_FK IN %1").arg(inschrijvingen));
    exec(QStringLiteral("DELETE FROM DKOINUIT WHERE DIU_INUIT_FK IN %1").arg(inschrijvingen));
    exec(QStringLiteral("DELETE FROM INUIT WHERE IU_ID IN %1").arg(inschrijvingen));
}

} // namespace Dkodemo
