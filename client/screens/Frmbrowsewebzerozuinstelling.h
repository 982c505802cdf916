#pragma once
// The institution list of the department's web service screens: the
// institution list under its own caption.

#include "basescreens_export.h"
#include "Frmbrowseinstelling.h"

class BASESCREENS_EXPORT TBrowseWebZerozuInstellingenForm : public TBrowseInstellingenForm
{
    QUMO_FORM_CLASS(TBrowseWebZerozuInstellingenForm)
public:
    explicit TBrowseWebZerozuInstellingenForm(QWidget* parent = nullptr);
};
