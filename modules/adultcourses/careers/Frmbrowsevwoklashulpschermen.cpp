#include "Frmbrowsevwoklashulpschermen.h"

#include "rtl/Literal.h"

#include <utility>

TBrowseVWOInstellingKlasHulpschermenForm::TBrowseVWOInstellingKlasHulpschermenForm(QWidget* parent)
    : TBrowseVWOInstellingForm(parent)
{
    SetCaption(S("VWO Hulpschermen: Lijst instellingen klassikaal"));
    // A link is offered once a loaded module registers its screen.
    const std::pair<const char*, const char*> links[] = {
        {"Klas herverdelen", "TVWOKlasHerverdelenForm"},
        {"Ingeven punten", "TVWOPuntenPerKlasForm"},
        {"Ingeven resultaten toelatingsproef", "TVWOToelatingsproefInGroepForm"},
        {"Getuigschriften toekennen", "TVWOGetuigschriftInGroepForm"},
        {"Afdrukken maken", "TVWOAfdrukPerKlasForm"},
        {"Getuigschriften afdrukken", "TVWOAfdrukGetuigschriftPerKlasForm"},
        {"Herinschrijven", "TVWOKlasHerinschrijvenForm"},
    };
    for (const auto& [naam, scherm] : links)
        AddFormLink(S(naam), S(naam), S(scherm));
    ShowLinkBar();
}
