/*
 * Configures two variants of the institution list: one with a bar of links to classes, trainings
 * and participants, the other with no more than its own caption.
 */
#include "Frmbrowsevwocursinstelling.h"

#include "rtl/Literal.h"

TBrowseVWOCursInstellingForm::TBrowseVWOCursInstellingForm(QWidget* parent) : TBrowseVWOInstellingForm(parent)
{
    SetCaption(S("VWO: Cursist overzicht instellingen"));
    AddFormLink(S("Klassen"), S("Klassen"), S("TBrowseVWOKlasForm"));
    AddFormLink(S("Opleidingen"), S("Opleidingen"), S("TBrowseVWOIngerichteOpleidingsVariantenForm"));
    // The extra true makes this the default link; the other three leave it out.
    AddFormLink(S("Ingeschreven cursisten"), S("Ingeschreven cursisten"), S("TBrowseVWOInstellingCursistenForm"),
                true);
    AddFormLink(S("Ooit ingeschreven cursisten"), S("Ooit ingeschreven cursisten"),
                S("TBrowseVWOCursistenOoitInSchoolForm"));
    // Called once the four links have been added.
    ShowLinkBar();
}

TBrowseVWOInstellingWizardForm::TBrowseVWOInstellingWizardForm(QWidget* parent) : TBrowseVWOInstellingForm(parent)
{
    SetCaption(S("VWO Hulpschermen: Overzicht instellingen inschrijfwizard"));
}
