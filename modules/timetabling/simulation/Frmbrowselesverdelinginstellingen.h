#pragma once
// The institution list the simulations of the teaching load open from.

#include "Frmbrowseinstelling.h"

class TBrowseLesVerdelingInstellingenForm : public TBrowseInstellingenForm
{
    QUMO_FORM_CLASS(TBrowseLesVerdelingInstellingenForm)
public:
    explicit TBrowseLesVerdelingInstellingenForm(QWidget* parent = nullptr);
};
