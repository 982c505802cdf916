#pragma once
// The institutions above the class-wise auxiliary screens of adult
// education.
//
// The list "VWO Hulpschermen: Lijst instellingen klassikaal" leads to the
// re-enrolment of a class and the award of study certificates per class,
// each opened with the chosen institution as its master.

#include "Frmbrowsevwoinstelling.h"

class TBrowseVWOInstellingKlasHulpschermenForm : public TBrowseVWOInstellingForm
{
    QUMO_FORM_CLASS(TBrowseVWOInstellingKlasHulpschermenForm)
public:
    explicit TBrowseVWOInstellingKlasHulpschermenForm(QWidget* parent = nullptr);
};
