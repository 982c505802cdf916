#include "Regtimetabling.h"

#include "simulation/Dlgmatchlesverdelinggroepen.h"
#include "simulation/Frmlesverdelinggroepen.h"

#include "rtl/Literal.h"
#include "widgets/Formmanager.h"

namespace Regtimetabling {

void Register(TFormManager& manager)
{
    // The simulation screens open these; they have no menu place.
    manager.RegisterDialog(FormClass<TLesVerdelingGroepForm>(), S("timetabling"));
    manager.RegisterDialog(FormClass<TOverzettenGroepenDialoog>(), S("timetabling"));
}

} // namespace Regtimetabling
