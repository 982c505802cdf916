// The loadable plug-in of qumotestbasis.
#include "Testbasis.h"

#include "widgets/Formmanager.h"

QUMO_MODULE_ENTRY(Testbasis::Register)
