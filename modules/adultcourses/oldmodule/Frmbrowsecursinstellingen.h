#pragma once
// "Curs Cursist overzicht instellingen": the adult-education centres whose
// participants the older module lists. Its one link, "Ooit ingeschreven
// cursisten" (also a double click), opens the participants ever enrolled
// in the row's school.

#include "Frmbrowseospinstelling.h"

class TBrowseCursInstellingForm : public TBrowseOSPInstellingForm
{
    QUMO_FORM_CLASS(TBrowseCursInstellingForm)
public:
    explicit TBrowseCursInstellingForm(QWidget* parent = nullptr);
};
