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
    // De Zonnebloem's staffing of that year.
    exec(QStringLiteral("DELETE FROM INSTELLINGURENPAKKET WHERE IT_SCHOOLJAAR_FK IN "
                        "(SELECT SJ_ID FROM SCHOOLJAAR WHERE SJ_CODE = '2027')"));
    exec(QStringLiteral("DELETE FROM SCHOOLJAAR WHERE SJ_CODE = '2027'"));
}

} // namespace Demojaren
