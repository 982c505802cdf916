/*
 * Reuses the base institution list unchanged apart from the caption set at construction.
 */
#include "Frmbrowsevwoinstellingklashulpschermen.h"

#include "rtl/Literal.h"

TBrowseVWOInstellingKlasHulpschermenForm::TBrowseVWOInstellingKlasHulpschermenForm(QWidget* parent)
    : TBrowseVWOInstellingForm(parent)
{
    SetCaption(S("VWO Hulpschermen: Lijst instellingen"));
}
