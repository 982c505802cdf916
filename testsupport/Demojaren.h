#pragma once
// The demo school without its coming school year 2027-2028, for cases made
// before the demo had it: the rows the demo keeps of that year go first, so
// that the year itself can go.
//
//     Demojaren::ZonderSchooljaar2027([this](const QString& sql) { Exec(sql); });

#include <QString>

#include <functional>

namespace Demojaren {

inline void ZonderSchooljaar2027(const std::function<void(const QString&)>& exec)
{
    const QString jaar = QStringLiteral("(SELECT SJ_ID FROM SCHOOLJAAR WHERE SJ_CODE = '2027')");
    // De Zonnebloem's staffing of that year, and the arts school's fees and
    // Saturday piano class of that year (with its subject).
    exec(QStringLiteral("DELETE FROM INSTELLINGURENPAKKET WHERE IT_SCHOOLJAAR_FK IN %1").arg(jaar));
    exec(QStringLiteral("DELETE FROM DKOINSCHRIJFGELD WHERE DKG_SCHOOLJAAR_FK IN %1").arg(jaar));
    exec(QStringLiteral("DELETE FROM KLASINGVAK WHERE KIV_KLAS_FK IN (SELECT KL_ID FROM KLAS WHERE KL_SCHOOLJAAR_FK IN %1)")
             .arg(jaar));
    exec(QStringLiteral("DELETE FROM KLAS WHERE KL_SCHOOLJAAR_FK IN %1").arg(jaar));
    exec(QStringLiteral("DELETE FROM SCHOOLJAAR WHERE SJ_CODE = '2027'"));
}

} // namespace Demojaren
