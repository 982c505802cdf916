/*
 * Gives the single-institution variant its caption and registers it, by class name and with
 * salAfwIDOIS, to open after login; PerInstellingGroep returning false separates it from the group
 * form.
 */
#include "Frmafwingavedoorouderis.h"

#include "Adminprefs.h"
#include "Regattendance.h"

TAfwIngaveDoorOuderISForm::TAfwIngaveDoorOuderISForm(QWidget* parent) : TAfwIngaveDoorOuderForm(parent)
{
    SetCaption(QStringLiteral("LL Afwezigheden ingegeven door ouder"));
}

namespace Frmafwingavedoorouderis {

void RegisterLoginEvent(TFormManager& manager)
{
    Regattendance::RegisterOpenAfterLogin(manager, QStringLiteral("AfwIngaveDoorOuderIS"), salAfwIDOIS,
                                          TAfwIngaveDoorOuderISForm::StaticClassName());
}

} // namespace Frmafwingavedoorouderis
