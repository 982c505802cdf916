/*
 * Resolves a school year to its id through the caller's lookup and keeps the last answer; an empty
 * lookup counts as -1 and ends in the same client error.
 */
#include "Statregels.h"

#include "comn/Qumoutils.h"
#include "rtl/Literal.h"

namespace Statregels {

int TSchooljaarGeheugen::GetSchooljaarID(int schooljaar, const std::function<int(int schooljaar)>& lookup)
{
    const QString tekst = QString::number(schooljaar);
    if (tekst == FLastSchooljaar && FSchooljaarId != -1)
        return FSchooljaarId;
    FLastSchooljaar = tekst;
    FSchooljaarId = lookup ? lookup(schooljaar) : -1;
    if (FSchooljaarId < 0)
        Qumoutils::RaiseClientError(S(SErrGeenSchooljaarID).replace(S("%s"), tekst));
    return FSchooljaarId;
}

} // namespace Statregels
