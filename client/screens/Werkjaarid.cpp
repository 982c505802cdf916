/*
 * Caches the id with the work year text it belongs to; a negative id is never reused, so a failed
 * look-up is tried again at the next call.
 */
#include "Werkjaarid.h"

#include "Adminprefs.h"
#include "comn/Qumoutils.h"
#include "rtl/Literal.h"

int TWerkjaarID::ID()
{
    const QString werkJaar = Adminprefs::WerkJaarAsString();
    if (werkJaar != FWerkJaar || FID < 0) {
        FWerkJaar = werkJaar;
        FID = Adminprefs::WerkJaarID();
        if (FID < 0) {
            FID = -1;
            Qumoutils::RaiseClientError(S("Kon de id van schooljaar %s niet bepalen"), {werkJaar});
        }
    }
    return FID;
}
