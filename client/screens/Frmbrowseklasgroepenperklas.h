#pragma once
// The class groups of one class, whatever the work date.

#include "basescreens_export.h"
#include "Frmbrowseklasgroepen.h"

class BASESCREENS_EXPORT TBrowseKlasgroepenPerKlasForm : public TBrowseKlasgroepenForm
{
    QUMO_FORM_CLASS(TBrowseKlasgroepenPerKlasForm)
public:
    explicit TBrowseKlasgroepenPerKlasForm(QWidget* parent = nullptr);
};
