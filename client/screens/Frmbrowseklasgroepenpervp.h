#pragma once
// The class groups of one establishment location in the school year of
// the work date.

#include "basescreens_export.h"
#include "Frmbrowseklasgroepen.h"

class BASESCREENS_EXPORT TBrowseKlasgroepenPerVPForm : public TBrowseKlasgroepenForm
{
    QUMO_FORM_CLASS(TBrowseKlasgroepenPerVPForm)
public:
    explicit TBrowseKlasgroepenPerVPForm(QWidget* parent = nullptr);
};
