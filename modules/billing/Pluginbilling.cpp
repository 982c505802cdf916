// The loadable plug-in of the package: the loader finds the package's entry
// point here, and the package's code in its library.
#include "Regbilling.h"

#include "widgets/Formmanager.h"

QUMO_MODULE_ENTRY(Regbilling::Register)
