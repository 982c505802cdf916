#pragma once
// The adult-education institutions of the class-wise auxiliary screens: the
// list the award of study certificates in group opens under.

#include "Frmbrowsevwoinstelling.h"

class TBrowseVWOInstellingKlasHulpschermenForm : public TBrowseVWOInstellingForm
{
    QUMO_FORM_CLASS(TBrowseVWOInstellingKlasHulpschermenForm)
public:
    explicit TBrowseVWOInstellingKlasHulpschermenForm(QWidget* parent = nullptr);
};
