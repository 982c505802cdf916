#include "Zerozuregistratie.h"

#include "Aanwezigtelling.h"
#include "Goktelling.h"
#include "Gontelling.h"
#include "Internaat.h"
#include "Middelen.h"
#include "Probafw.h"
#include "Statistischetelling.h"
#include "Terugzending.h"
#include "Zerozuleerlingentelling.h"
#include "Zerozurl.h"

namespace Zerozuregistratie {

void RegisterBerichten()
{
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    // Message units register here, in this order. Each unit offers one
    // function that registers its kinds in the order they must take.
    // The pupil-count family comes first: its kinds keep the codes they
    // share with later units.
    Zerozuleerlingentelling::RegisterBerichten();
    Zerozurl::RegisterBerichten();
    Internaat::RegisterBerichten();
    Goktelling::RegisterBerichten();
    Gontelling::RegisterBerichten();
    Middelen::RegisterBerichten();
    Aanwezigtelling::RegisterBerichten();
    Terugzending::RegisterBerichten();
    Statistischetelling::RegisterBerichten();
    Probafw::RegisterBerichten();
}

} // namespace Zerozuregistratie

namespace {

// Static initialisers of different files run in no fixed order; this one is
// the only one that registers message kinds, so the order above holds.
[[maybe_unused]] const bool berichtenRegistered = (Zerozuregistratie::RegisterBerichten(), true);

} // namespace
