#pragma once
// The detail books the print and mail screens of documents and deliveries
// open as their master ("Detailboeken"): the sales books of invoices and
// credit notes for the document prints (ToPrintCommCSCDbkForm) and the
// list print (ToPrintCommCSCDetDbkform), the delivery books for the
// delivery prints and mails (ToPrintLevform), which also offers the hidden
// filter "MailenToegestaan" (books that mail electronically) and the
// book's header and footer texts.

#include "books/Frmodetailboek.h"

class ToPrintCommCSCDbkForm : public ToDetailboekSelForm
{
    QUMO_FORM_CLASS(ToPrintCommCSCDbkForm)
public:
    explicit ToPrintCommCSCDbkForm(QWidget* parent = nullptr);

protected:
    ToPrintCommCSCDbkForm(QWidget* parent, const QString& caption, const QString& group);
};

class ToPrintCommCSCDetDbkform : public ToPrintCommCSCDbkForm
{
    QUMO_FORM_CLASS(ToPrintCommCSCDetDbkform)
public:
    explicit ToPrintCommCSCDetDbkform(QWidget* parent = nullptr);
};

class ToPrintLevform : public ToDetailboekSelForm
{
    QUMO_FORM_CLASS(ToPrintLevform)
public:
    explicit ToPrintLevform(QWidget* parent = nullptr);
};
