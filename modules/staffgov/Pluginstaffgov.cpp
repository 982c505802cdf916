// The loadable plug-in of the staff exchange module: the loader finds the
// module's entry point here, and the module's code in its library.
#include "Regstaffgov.h"

#include "widgets/Formmanager.h"

QUMO_MODULE_ENTRY(Regstaffgov::Register)
