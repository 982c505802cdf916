#pragma once
// The two pages of the sister platform on which the digital signing of
// staff documents is followed: the documents the user made himself and all
// documents being signed.

#include "widgets/Velmoralinkform.h"

class TDocSignZelfAangemaaktForm : public TVelmoraLinkForm
{
    QUMO_FORM_CLASS(TDocSignZelfAangemaaktForm)
public:
    explicit TDocSignZelfAangemaaktForm(QWidget* parent = nullptr);
};

class TDocSignOpvolgingForm : public TVelmoraLinkForm
{
    QUMO_FORM_CLASS(TDocSignOpvolgingForm)
public:
    explicit TDocSignOpvolgingForm(QWidget* parent = nullptr);
};
