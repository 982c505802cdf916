#pragma once
// The absences parents reported, for an institution group (its institutions' reports together); it opens from
// the list of institution groups. After login it opens by itself when the
// user's preference "Openen na login" asks for it.

#include "Frmafwingavedoorouder.h"

class TFormManager;

class TAfwIngaveDoorOuderIGForm : public TAfwIngaveDoorOuderForm
{
    QUMO_FORM_CLASS(TAfwIngaveDoorOuderIGForm)
public:
    explicit TAfwIngaveDoorOuderIGForm(QWidget* parent = nullptr);

    bool PerInstellingGroep() const override { return true; }
};

namespace Frmafwingavedoorouderig {

// The login event "AfwIngaveDoorOuderIG" of the module.
void RegisterLoginEvent(TFormManager& manager);

} // namespace Frmafwingavedoorouderig
