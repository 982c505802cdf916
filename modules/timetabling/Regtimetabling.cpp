#include "Regtimetabling.h"

#include "widgets/Formmanager.h"

namespace Regtimetabling {

void Register(TFormManager& manager)
{
    // The module holds the teaching-load model so far; its screens register
    // here as they come.
    Q_UNUSED(manager);
}

} // namespace Regtimetabling
