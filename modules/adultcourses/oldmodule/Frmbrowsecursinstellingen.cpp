/*
 * Gives the inherited institution list its caption and single link, added before the link bar is
 * shown.
 */
#include "Frmbrowsecursinstellingen.h"

#include "rtl/Literal.h"

TBrowseCursInstellingForm::TBrowseCursInstellingForm(QWidget* parent)
    : TBrowseOSPInstellingForm(parent)
{
    SetCaption(S("Curs Cursist overzicht instellingen"));
    AddFormLink(S("Ooit ingeschreven cursisten"), S("Ooit ingeschreven cursisten"),
                S("TBrowseCursistenOoitInSchoolForm"), true);
    ShowLinkBar();
}
