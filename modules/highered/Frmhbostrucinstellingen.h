#pragma once
// The two institution lists of the nursing module. The structure screens
// that work per institution open on THBOStrucISOverzichtForm ("Struc BVPK
// Overzicht instellingen"), the institutions overview of the school
// structure without any of its links; the pupil overviews open on
// TBrowseHBOInstellingenForm ("BVPK Overzicht instellingen"). Both only
// change what the list they derive from shows; the screens take IS_ID from
// the current row.

#include "Frmbrowseinstelling.h"
#include "Frmisoverzicht.h"

class THBOStrucISOverzichtForm : public TISOverzichtForm
{
    QUMO_FORM_CLASS(THBOStrucISOverzichtForm)
public:
    explicit THBOStrucISOverzichtForm(QWidget* parent = nullptr);
};

class TBrowseHBOInstellingenForm : public TBrowseInstellingenForm
{
    QUMO_FORM_CLASS(TBrowseHBOInstellingenForm)
public:
    explicit TBrowseHBOInstellingenForm(QWidget* parent = nullptr);
};

namespace Frmhbostrucinstellingen {

// The master browser of the structure screens that work per institution.
inline constexpr const char* StructuurBrowser = "THBOStrucISOverzichtForm";

} // namespace Frmhbostrucinstellingen
