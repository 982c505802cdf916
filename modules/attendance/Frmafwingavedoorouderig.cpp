/*
 * Gives the group variant its caption and registers it, by class name and with salAfwIDOIG, to
 * open after login; PerInstellingGroep in the header marks it as the group form.
 */
#include "Frmafwingavedoorouderig.h"

#include "Adminprefs.h"
#include "Regattendance.h"

TAfwIngaveDoorOuderIGForm::TAfwIngaveDoorOuderIGForm(QWidget* parent) : TAfwIngaveDoorOuderForm(parent)
{
    SetCaption(QStringLiteral("LL Afwezigheden ingegeven door ouder"));
}

namespace Frmafwingavedoorouderig {

void RegisterLoginEvent(TFormManager& manager)
{
    Regattendance::RegisterOpenAfterLogin(manager, QStringLiteral("AfwIngaveDoorOuderIG"), salAfwIDOIG,
                                          TAfwIngaveDoorOuderIGForm::StaticClassName());
}

} // namespace Frmafwingavedoorouderig
