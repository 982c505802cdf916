/*
 * Sets the captions of two derived institution lists and, for the structure screens, hides the
 * inherited links by name. A name that FindFormLink does not find is passed over, so the list may
 * contain names without a link.
 */
#include "Frmhbostrucinstellingen.h"

#include "rtl/Literal.h"

THBOStrucISOverzichtForm::THBOStrucISOverzichtForm(QWidget* parent) : TISOverzichtForm(parent)
{
    SetCaption(S("Struc BVPK Overzicht instellingen"));
    SetHelpContext(400004);
    // The institution's own screens are not reached from here.
    for (const char* link : {"Fiche", "Contactpersonen", "Memo", "Vestigingsplaatsen", "Lokalen", "Gebouwen",
                             "Persona configuratie"})
        if (TQumoFormLink* found = FindFormLink(S(link)))
            found->Hidden = true;
}

TBrowseHBOInstellingenForm::TBrowseHBOInstellingenForm(QWidget* parent) : TBrowseInstellingenForm(parent)
{
    SetCaption(S("BVPK Overzicht instellingen"));
}
