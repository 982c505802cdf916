#include "Attitudeschermen.h"

#include "Dmqumoadmin.h"
#include "widgets/Dmqumo.h"

namespace Attitudeschermen {

void CheckAttitudes()
{
    if (auto* session = dynamic_cast<TQumoAdminDataModule*>(DMQumo()))
        session->CheckAttitudes();
}

} // namespace Attitudeschermen
