#pragma once
// The absences parents reported, for one institution; it opens from
// the list of institutions. After login it opens by itself when the
// user's preference "Openen na login" asks for it.

#include "Frmafwingavedoorouder.h"

class TFormManager;

class TAfwIngaveDoorOuderISForm : public TAfwIngaveDoorOuderForm
{
    QUMO_FORM_CLASS(TAfwIngaveDoorOuderISForm)
public:
    explicit TAfwIngaveDoorOuderISForm(QWidget* parent = nullptr);

    bool PerInstellingGroep() const override { return false; }
};

namespace Frmafwingavedoorouderis {

// The login event "AfwIngaveDoorOuderIS" of the module.
void RegisterLoginEvent(TFormManager& manager);

} // namespace Frmafwingavedoorouderis
