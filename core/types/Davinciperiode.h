#pragma once
// The periods the Davinci synchronisation screens of adult education offer
// ("&Periode"): their items, the dates of each for the work year, and the
// title the screens show above their rows.
//
//     QDate begin, eind;
//     Davinciperiode::PeriodeDatums(Davinciperiode::p1steSemester, 2024, werkdatum, begin, eind);
//     // 01/09/2024 .. 31/01/2025
//     label->setText(Davinciperiode::PeriodeTitel(begin, eind));

#include "schoolcore_export.h"

#include <QDate>
#include <QString>
#include <QStringList>

namespace Davinciperiode {

// The items of "&Periode", in their order.
enum TPeriode { pSchooljaar, p1steSemester, p2deSemester, pHuidig, pPeriode, pVolgendSchooljaar };

SCHOOLCORE_EXPORT QStringList Periodes();
// The period of an item for the work year (the calendar year of its
// 1 September) and the work date; pPeriode leaves the two dates as they are.
SCHOOLCORE_EXPORT void PeriodeDatums(int periode, int werkjaar, const QDate& werkdatum, QDate& begin, QDate& eind);
// "Overzicht communicatie Davinci van %s tot %s", or "... op datum %s" when
// both dates are the same.
SCHOOLCORE_EXPORT QString PeriodeTitel(const QDate& begin, const QDate& eind);

} // namespace Davinciperiode
