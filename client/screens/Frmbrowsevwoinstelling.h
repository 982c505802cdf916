#pragma once
// The adult-education institutions under the caption of the current name
// of adult education.

#include "basescreens_export.h"
#include "Frmbrowseospinstelling.h"

class BASESCREENS_EXPORT TBrowseVWOInstellingForm : public TBrowseOSPInstellingForm
{
    QUMO_FORM_CLASS(TBrowseVWOInstellingForm)
public:
    explicit TBrowseVWOInstellingForm(QWidget* parent = nullptr);
};
