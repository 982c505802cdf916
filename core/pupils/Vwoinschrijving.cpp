/*
 * Expands the instantiation macro for TVWOTraits, counterpart of the header's
 * CURSISTINSCHRIJVING_EXTERN.
 */
#include "pupils/Vwoinschrijving.h"

#include "pupils/Cursistinschrijving_impl.h"

CURSISTINSCHRIJVING_INSTANTIEER(Vwoinschrijving::TVWOTraits)
