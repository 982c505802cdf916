#pragma once
// The detail books collective invoicing chooses from
// (ToVerzamelSCDbkform): the sales books of deliveries, invoices and credit
// notes, with the payment term of each.

#include "books/Frmodetailboek.h"

class ToVerzamelSCDbkform : public ToDetailboekSelForm
{
    QUMO_FORM_CLASS(ToVerzamelSCDbkform)
public:
    explicit ToVerzamelSCDbkform(QWidget* parent = nullptr);
};
