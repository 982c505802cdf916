#pragma once
// The classes of an institution on the work date, from which the absence
// entry of a class opens ("Ingave"): the entry screen gets the chosen class.

#include "Frmbrowseklassen.h"

class TAfwBrowseKlassenForm : public TBrowseKlassenForm
{
    QUMO_FORM_CLASS(TAfwBrowseKlassenForm)
public:
    explicit TAfwBrowseKlassenForm(QWidget* parent = nullptr);

    // The class (KL_ID) the last link was opened on; -1 before.
    int SelectedKlas() const { return FSelectedKlas; }

protected:
    void DoBeforeCreateLinkForm(const TQumoFormLink& link) override;
    // The entry screen's class look-up (LEKlas) takes the class, which loads
    // it there.
    void DoCreateLinkForm(TQumoForm& form, const TQumoFormLink& link) override;

private:
    int FSelectedKlas = -1;
};
