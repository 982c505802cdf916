// The loadable plug-in of qumotestafgeleid.
#include "widgets/Formmanager.h"

namespace Testafgeleid {
void Register(TFormManager& manager);
}

QUMO_MODULE_ENTRY(Testafgeleid::Register)
