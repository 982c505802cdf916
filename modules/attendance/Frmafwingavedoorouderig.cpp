#include "Frmafwingavedoorouderig.h"

#include "Adminprefs.h"
#include "Regattendance.h"
#include "widgets/Formmanager.h"
#include "widgets/Qumoform.h"

TAfwIngaveDoorOuderIGForm::TAfwIngaveDoorOuderIGForm(QWidget* parent) : TAfwIngaveDoorOuderForm(parent)
{
    SetCaption(QStringLiteral("LL Afwezigheden ingegeven door ouder"));
}

namespace Frmafwingavedoorouderig {

void RegisterLoginEvent(TFormManager& manager)
{
    manager.RegisterLoginEvent(QStringLiteral("AfwIngaveDoorOuderIG"), QString::fromLatin1(Regattendance::ModuleName), [] {
        if (Adminprefs::ShowAfterLogin() != salAfwIDOIG)
            return;
        TQumoForm* form = Mgrdock::NewQumoFormWithBrowser(nullptr, TAfwIngaveDoorOuderIGForm::StaticClassName());
        Mgrdock::ShowQumoForm(*form);
    });
}

} // namespace Frmafwingavedoorouderig
