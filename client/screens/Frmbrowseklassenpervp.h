#pragma once
// The classes of one establishment location in the school year of the
// work date, following the location list it was opened from.

#include "basescreens_export.h"
#include "Frmbrowseklassen.h"

class BASESCREENS_EXPORT TBrowseKlassenPerVPForm : public TBrowseKlassenForm
{
    QUMO_FORM_CLASS(TBrowseKlassenPerVPForm)
public:
    explicit TBrowseKlassenPerVPForm(QWidget* parent = nullptr);
};
