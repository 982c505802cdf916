#include "Frmbrowsevwoklashulpschermen.h"

#include "rtl/Literal.h"

TBrowseVWOInstellingKlasHulpschermenForm::TBrowseVWOInstellingKlasHulpschermenForm(QWidget* parent)
    : TBrowseVWOInstellingForm(parent)
{
    SetCaption(S("VWO Hulpschermen: Lijst instellingen klassikaal"));
    AddFormLink(S("Getuigschriften toekennen"), S("Getuigschriften toekennen"), S("TVWOGetuigschriftInGroepForm"));
    AddFormLink(S("Herinschrijven"), S("Herinschrijven"), S("TVWOKlasHerinschrijvenForm"));
    ShowLinkBar();
}
