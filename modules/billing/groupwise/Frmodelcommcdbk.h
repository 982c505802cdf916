#pragma once
// The detail books the deletion of documents chooses from: the sales books
// (ToDelCommCDbkForm), the delivery books (ToDelCommCSCLevDbkForm) and the
// invoice and credit-note books (ToDelCommCSCFacDbkForm).

#include "books/Frmodetailboek.h"

class ToDelCommCDbkForm : public ToDetailboekSelForm
{
    QUMO_FORM_CLASS(ToDelCommCDbkForm)
public:
    explicit ToDelCommCDbkForm(QWidget* parent = nullptr);
};

class ToDelCommCSCLevDbkForm : public ToDetailboekSelForm
{
    QUMO_FORM_CLASS(ToDelCommCSCLevDbkForm)
public:
    explicit ToDelCommCSCLevDbkForm(QWidget* parent = nullptr);
};

class ToDelCommCSCFacDbkForm : public ToDetailboekSelForm
{
    QUMO_FORM_CLASS(ToDelCommCSCFacDbkForm)
public:
    explicit ToDelCommCSCFacDbkForm(QWidget* parent = nullptr);
};
