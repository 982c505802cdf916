#pragma once
// The detail books the reminders of open documents open as their master
// (ToOpenFactDbkForm, "Detailboeken"): the sales books of invoices and
// credit notes of a main group, with the subject and body of their
// reminder mails.

#include "books/Frmodetailboek.h"

class ToOpenFactDbkForm : public ToDetailboekSelForm
{
    QUMO_FORM_CLASS(ToOpenFactDbkForm)
public:
    explicit ToOpenFactDbkForm(QWidget* parent = nullptr);
};
