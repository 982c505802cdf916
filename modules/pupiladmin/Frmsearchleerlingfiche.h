#pragma once
// The pupil's card below the pupil search: the same card, with the search
// variants of the identity-card and user screens and never the VT status.

#include "Frmleerlingfiche.h"

class TSearchLeerlingFicheForm : public TLeerlingFicheForm
{
    QUMO_FORM_CLASS(TSearchLeerlingFicheForm)
public:
    explicit TSearchLeerlingFicheForm(QWidget* parent = nullptr);
    bool ShowVtStatuutLink() const override { return false; }
};
