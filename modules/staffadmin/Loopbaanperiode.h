#pragma once
// The career periods the staff lists filter on (service interruptions,
// assignments): the dates a period shows and the wider span their choice
// lists read, and the period menu's items.

#include "types/Admtypesperiodes.h"

#include <QDate>

namespace Loopbaanperiode {

// What the list shows (Begin to Eind) and what its choice lists read
// (SelBegin to SelEind).
struct TDatums
{
    QDate Begin, Eind, SelBegin, SelEind;
};

// The dates of `periode` on `werkdatum` in the work year `start` to
// `einde`: all of them from 1900 to `alleEinde`; from the start of the year
// to the work date (choices: the whole year); the whole year; the work date
// (choices: the whole year); a period of one's own, `eigenBegin` to
// `eigenEind` (the work date where one is not set), whose choices read the
// school years it starts and ends in.
TDatums Datums(TLoopbaanPeriode periode, const QDate& eigenBegin, const QDate& eigenEind, const QDate& werkdatum,
               const QDate& start, const QDate& einde, const QDate& alleEinde);

// The items of the period menu, in the order of the periods.
struct TMenuItem
{
    const char* Name;
    const char* Caption;
    TLoopbaanPeriode Periode;
};
inline constexpr TMenuItem cMenuItems[] = {{"miAlle", "&Alle", opAlle},
                                           {"miBeginSchooljaar", "&Begin schooljaar", opBeginSchooljaar},
                                           {"miVolledigSchooljaar", "&Volledig schooljaar", opVolledigSchooljaar},
                                           {"miHuidig", "&Huidig", opHuidig},
                                           {"miPeriode", "&Periode", opCustom}};

} // namespace Loopbaanperiode
