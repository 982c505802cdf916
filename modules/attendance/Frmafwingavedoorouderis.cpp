#include "Frmafwingavedoorouderis.h"

#include "Adminprefs.h"
#include "Regattendance.h"
#include "widgets/Formmanager.h"
#include "widgets/Qumoform.h"

TAfwIngaveDoorOuderISForm::TAfwIngaveDoorOuderISForm(QWidget* parent) : TAfwIngaveDoorOuderForm(parent)
{
    SetCaption(QStringLiteral("LL Afwezigheden ingegeven door ouder"));
}

namespace Frmafwingavedoorouderis {

void RegisterLoginEvent(TFormManager& manager)
{
    manager.RegisterLoginEvent(QStringLiteral("AfwIngaveDoorOuderIS"), QString::fromLatin1(Regattendance::ModuleName), [] {
        if (Adminprefs::ShowAfterLogin() != salAfwIDOIS)
            return;
        TQumoForm* form = Mgrdock::NewQumoFormWithBrowser(nullptr, TAfwIngaveDoorOuderISForm::StaticClassName());
        Mgrdock::ShowQumoForm(*form);
    });
}

} // namespace Frmafwingavedoorouderis
