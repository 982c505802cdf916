/*
 * Declares six variants of ToDetailboekSelForm that hold nothing but the form macro and a
 * constructor, so they differ only in what that constructor passes and sets.
 */
#pragma once
// The detail books the group-wise creation, deletion and change of lines
// choose from: the delivery books, and the invoice and credit-note books.

#include "books/Frmodetailboek.h"

class ToGroepCreScLevDbkForm : public ToDetailboekSelForm
{
    // Repeats the class name, so the two have to be renamed together.
    QUMO_FORM_CLASS(ToGroepCreScLevDbkForm)
public:
    explicit ToGroepCreScLevDbkForm(QWidget* parent = nullptr);
};

class ToGroepCreScFacDbkForm : public ToDetailboekSelForm
{
    QUMO_FORM_CLASS(ToGroepCreScFacDbkForm)
public:
    explicit ToGroepCreScFacDbkForm(QWidget* parent = nullptr);
};

class ToGroepDelScLevDbkForm : public ToDetailboekSelForm
{
    QUMO_FORM_CLASS(ToGroepDelScLevDbkForm)
public:
    explicit ToGroepDelScLevDbkForm(QWidget* parent = nullptr);
};

// Spelled with SC in capitals, unlike the Sc of the other five classes here; uses of the name must
// keep that.
class ToGroepDelSCFacDbkForm : public ToDetailboekSelForm
{
    QUMO_FORM_CLASS(ToGroepDelSCFacDbkForm)
public:
    explicit ToGroepDelSCFacDbkForm(QWidget* parent = nullptr);
};

class ToGroepModScLevDbkForm : public ToDetailboekSelForm
{
    QUMO_FORM_CLASS(ToGroepModScLevDbkForm)
public:
    explicit ToGroepModScLevDbkForm(QWidget* parent = nullptr);
};

class ToGroepModScFacDbkForm : public ToDetailboekSelForm
{
    QUMO_FORM_CLASS(ToGroepModScFacDbkForm)
public:
    explicit ToGroepModScFacDbkForm(QWidget* parent = nullptr);
};
