#pragma once
// Every participant of adult education, bound to no institution: neither
// the institution tabs nor the career tabs are offered, and the period
// choice is hidden.

#include "Frmbrowsevwocursisten.h"

class TBrowseVWOAlleCursistenForm : public TBrowseVWOCursistenForm
{
    QUMO_FORM_CLASS(TBrowseVWOAlleCursistenForm)
public:
    explicit TBrowseVWOAlleCursistenForm(QWidget* parent = nullptr);
};
