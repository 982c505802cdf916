#pragma once
// The detail books the article, rubric and class totals open as their
// master ("Detailboeken"): the sales books of deliveries or of invoices and
// credit notes, and for the totals per class the pupils' books of those
// kinds.

#include "books/Frmodetailboek.h"

class ToArtTotaalRekAdmLevDbkform : public ToDetailboekSelForm
{
    QUMO_FORM_CLASS(ToArtTotaalRekAdmLevDbkform)
public:
    explicit ToArtTotaalRekAdmLevDbkform(QWidget* parent = nullptr);
};

class ToArtTotaalRekAdmLevRubDbkform : public ToDetailboekSelLevForm
{
    QUMO_FORM_CLASS(ToArtTotaalRekAdmLevRubDbkform)
public:
    explicit ToArtTotaalRekAdmLevRubDbkform(QWidget* parent = nullptr);
};

class ToArtTotaalRekAdmFacDbkForm : public ToDetailboekSelForm
{
    QUMO_FORM_CLASS(ToArtTotaalRekAdmFacDbkForm)
public:
    explicit ToArtTotaalRekAdmFacDbkForm(QWidget* parent = nullptr);
};

class ToArtTotaalRekAdmFacRubDbkForm : public ToDetailboekSelFacForm
{
    QUMO_FORM_CLASS(ToArtTotaalRekAdmFacRubDbkForm)
public:
    explicit ToArtTotaalRekAdmFacRubDbkForm(QWidget* parent = nullptr);
};

class ToArtTotaalKlasAdmLevDbkForm : public ToDetailboekSelForm
{
    QUMO_FORM_CLASS(ToArtTotaalKlasAdmLevDbkForm)
public:
    explicit ToArtTotaalKlasAdmLevDbkForm(QWidget* parent = nullptr);
};

class ToArtTotaalKlasAdmFacDbkForm : public ToDetailboekSelForm
{
    QUMO_FORM_CLASS(ToArtTotaalKlasAdmFacDbkForm)
public:
    explicit ToArtTotaalKlasAdmFacDbkForm(QWidget* parent = nullptr);

protected:
    // caption and group: the menu entry.
    ToArtTotaalKlasAdmFacDbkForm(QWidget* parent, const QString& entry);
};

class ToArtTotaalKlasAdmFacOpenDbkForm : public ToArtTotaalKlasAdmFacDbkForm
{
    QUMO_FORM_CLASS(ToArtTotaalKlasAdmFacOpenDbkForm)
public:
    explicit ToArtTotaalKlasAdmFacOpenDbkForm(QWidget* parent = nullptr);
};
