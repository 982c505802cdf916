/*
 * Gives the inherited list its captions and one link, to TLesVerdelingForm, which in turn names
 * this form as its browser.
 */
#include "Frmbrowselesverdelinginstellingen.h"

#include "rtl/Literal.h"

TBrowseLesVerdelingInstellingenForm::TBrowseLesVerdelingInstellingenForm(QWidget* parent)
    : TBrowseInstellingenForm(parent)
{
    SetCaption(S("PS Lesverdeling Overzicht instellingen"));
    SetGroup(S("Lesverdeling"));
    ShowLinkBar();
    AddFormLink(S("Lesverdeling simulaties"), S("Lesverdeling simulaties"), S("TLesVerdelingForm"), true);
}
