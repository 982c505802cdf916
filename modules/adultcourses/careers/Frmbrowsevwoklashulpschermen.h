#pragma once
// The institutions above the class-wise auxiliary screens of adult
// education.
//
// The list "VWO Hulpschermen: Lijst instellingen klassikaal" leads to the
// re-enrolment of a class and the award of study certificates per class,
// each opened with the chosen institution as its master.

#include "Frmbrowsevwoinstelling.h"

class TDataSource;
class TQumoClientDataSet;
class TQumoLookupEdit;

class TBrowseVWOInstellingKlasHulpschermenForm : public TBrowseVWOInstellingForm
{
    QUMO_FORM_CLASS(TBrowseVWOInstellingKlasHulpschermenForm)
public:
    explicit TBrowseVWOInstellingKlasHulpschermenForm(QWidget* parent = nullptr);
};

namespace Frmbrowsevwoklashulpschermen {

// Reads the institutions of a screen's own look-up again and chooses the
// institution of the list above (`master` and the sources it follows), when
// it has one; the look-up's change event runs as for a choice by hand.
void KiesInstellingVanLijst(TQumoClientDataSet& instellingen, TQumoLookupEdit& lookup, TDataSource* master);

} // namespace Frmbrowsevwoklashulpschermen
