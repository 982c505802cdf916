#pragma once
// The financial detail books (type 9) of the sales side under which the
// reading of CODA bank statements opens ("Detailboeken").

#include "books/Frmodetailboek.h"

class ToDetailboekSelFinanForm : public ToDetailboekSelForm
{
    QUMO_FORM_CLASS(ToDetailboekSelFinanForm)
public:
    explicit ToDetailboekSelFinanForm(QWidget* parent = nullptr);
};
