#pragma once
// The three adult-education institution lists the structure screens open
// on: the structure screens themselves ("VWO instellingen", with a link to
// each), the auxiliary screens and the Davinci screens (which also show the
// institution's flags). Each only adds its caption and its links to the
// adult-education institution list, whose current row (IS_ID, SC_ID)
// drives the linked screens.

#include "Frmbrowsevwoinstelling.h"

class TBrowseVWOStructInstellingForm : public TBrowseVWOInstellingForm
{
    QUMO_FORM_CLASS(TBrowseVWOStructInstellingForm)
public:
    explicit TBrowseVWOStructInstellingForm(QWidget* parent = nullptr);
};

class TBrowseVWOInstellingStructHulpschermenForm : public TBrowseVWOInstellingForm
{
    QUMO_FORM_CLASS(TBrowseVWOInstellingStructHulpschermenForm)
public:
    explicit TBrowseVWOInstellingStructHulpschermenForm(QWidget* parent = nullptr);
};

class TBrowseVWOStructInstellingDavinciForm : public TBrowseVWOInstellingForm
{
    QUMO_FORM_CLASS(TBrowseVWOStructInstellingDavinciForm)
public:
    explicit TBrowseVWOStructInstellingDavinciForm(QWidget* parent = nullptr);
};
