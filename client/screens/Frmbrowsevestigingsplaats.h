#pragma once
// The list of the establishment locations of an institution, which
// feature screens derive from; it follows the institution list it was
// opened from (its default browser screen).

#include "basescreens_export.h"
#include "Frmbrowsebasis.h"

class BASESCREENS_EXPORT TBrowseVestigingsPlaatsForm : public TBrowseBasisForm
{
    QUMO_FORM_CLASS(TBrowseVestigingsPlaatsForm)
public:
    explicit TBrowseVestigingsPlaatsForm(QWidget* parent = nullptr);
};
