#pragma once
// The institution groups of every type and school year, with the name of
// their type: the list the group screen of the parents' reports opens from.

#include "Frmbrowseinstellingsgroep.h"

class TAfwBrowseInstellingsGroepForm : public TBrowseInstellingsgroepForm
{
    QUMO_FORM_CLASS(TAfwBrowseInstellingsGroepForm)
public:
    explicit TAfwBrowseInstellingsGroepForm(QWidget* parent = nullptr);

    // The text of a group type ("Vrije groep" for 3); "" for another number.
    static QString TypeDescription(int type);
};
