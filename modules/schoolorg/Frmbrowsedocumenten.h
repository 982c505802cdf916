#pragma once
// The documents of an institution, read only.

#include "Frmbrowsebasis.h"

class TBrowseDocumentenForm : public TBrowseBasisForm
{
    QUMO_FORM_CLASS(TBrowseDocumentenForm)
public:
    explicit TBrowseDocumentenForm(QWidget* parent = nullptr);
};
