// The loadable plug-in of the module: the loader finds the module's entry
// point here, and the module's code in its library.
#include "Regapplicants.h"

#include "widgets/Formmanager.h"

QUMO_MODULE_ENTRY(Regapplicants::Initialize)
