#pragma once
// The participants enrolled in the school of the institution list's row
// in the chosen period (item 4 the next school year), with the lists of
// educational leave, C98, maximum invoice and fee exemption.

#include "Frmbrowsevwocursisten.h"

class TBrowseVWOInstellingCursistenForm : public TBrowseVWOCursistenForm
{
    QUMO_FORM_CLASS(TBrowseVWOInstellingCursistenForm)
public:
    explicit TBrowseVWOInstellingCursistenForm(QWidget* parent = nullptr);
    bool HaveInstelling() const override { return true; }
};
