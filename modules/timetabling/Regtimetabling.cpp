#include "Regtimetabling.h"

#include "simulation/Dlgmatchlesverdelinggroepen.h"
#include "simulation/Frmlesverdelinggroepen.h"

#include "widgets/Formmanager.h"

namespace Regtimetabling {

void Register(TFormManager& manager)
{
    // The simulation screens open these; they have no menu place.
    manager.RegisterDialog(FormClass<TLesVerdelingGroepForm>(), QString::fromLatin1(ModuleName));
    manager.RegisterDialog(FormClass<TOverzettenGroepenDialoog>(), QString::fromLatin1(ModuleName));
}

} // namespace Regtimetabling
