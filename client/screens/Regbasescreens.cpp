#include "Regbasescreens.h"

#include "Dlgannuleerdepartementobject.h"
#include "Dlgdepartementcalldetailinfo.h"
#include "Dlgdepartementcallinfo.h"
#include "Dlgdepartementcalls.h"

#include "widgets/Formmanager.h"

namespace Regbasescreens {

void Register(TFormManager& manager)
{
    const QString module = QString::fromLatin1(ModuleName);
    manager.RegisterDialog(FormClass<TDepartementCallsDialog>(), module);
    manager.RegisterDialog(FormClass<TDepartementCallInfo>(), module);
    manager.RegisterDialog(FormClass<TWebserviceCallDetailInfoDialog>(), module);
    manager.RegisterDialog(FormClass<TAnnuleerDepartementObjectDlg>(), module).Number = 401;
}

} // namespace Regbasescreens
