#include "Regattendance.h"

#include "Adminprefs.h"

#include "Frmafwbrowseinstellingen.h"
#include "Frmafwbrowseinstellingsgroep.h"
#include "Frmafwingavedoorouderig.h"
#include "Frmafwingavedoorouderis.h"
#include "widgets/Formmanager.h"
#include "widgets/Qumoform.h"

namespace Regattendance {

void Register(TFormManager& manager)
{
    const QString module = QString::fromLatin1(ModuleName);
    // The lists the screens open from, and the screens of the parents'
    // reports: none in a menu; they open after login or by class name.
    manager.RegisterForm(FormClass<TAfwBrowseInstellingenForm>(), module, QString());
    manager.RegisterForm(FormClass<TAfwIngaveBrowseInstForm>(), module, QString());
    manager.RegisterForm(FormClass<TAfwBrowseInstellingsGroepForm>(), module, QString());
    manager.RegisterForm(FormClass<TAfwIngaveDoorOuderISForm>(), module, QString());
    manager.RegisterForm(FormClass<TAfwIngaveDoorOuderIGForm>(), module, QString());
    Frmafwingavedoorouderis::RegisterLoginEvent(manager);
    Frmafwingavedoorouderig::RegisterLoginEvent(manager);
}

void RegisterOpenAfterLogin(TFormManager& manager, const QString& eventName, int showAfterLogin,
                            const QString& className)
{
    manager.RegisterLoginEvent(eventName, QString::fromLatin1(ModuleName), [showAfterLogin, className] {
        if (int(Adminprefs::ShowAfterLogin()) != showAfterLogin)
            return;
        TQumoForm* form = Mgrdock::NewQumoFormWithBrowser(nullptr, className);
        Mgrdock::ShowQumoForm(*form);
    });
}

} // namespace Regattendance

QUMO_MODULE_ENTRY(Regattendance::Register)
