/*
 * Sets up an institution list whose links lead to the class-wise screens, and offers a helper that
 * such a screen can use to take over the institution chosen above it. The helper follows the chain
 * of data sources from the given master until one holds IS_ID.
 */
#include "Frmbrowsevwoklashulpschermen.h"

#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "widgets/Lookupedit.h"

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

namespace Frmbrowsevwoklashulpschermen {

void KiesInstellingVanLijst(TQumoClientDataSet& instellingen, TQumoLookupEdit& lookup, TDataSource* master)
{
    // Closing first forces a fresh read, also when the list was already open.
    instellingen.Close();
    instellingen.Open();
    TDataSource* bron = master ? TQumoDBForm::FindDataSourceInChain(master, S("IS_ID")) : nullptr;
    TDataSet* ds = bron ? bron->DataSet() : nullptr;
    // Without a source, an open dataset, a row or a value, the look-up keeps its present choice.
    if (ds && ds->Active() && !ds->IsEmpty() && !ds->FieldByName(S("IS_ID"))->IsNull())
        lookup.SetLookupID(ds->FieldByName(S("IS_ID"))->AsInteger());
}

} // namespace Frmbrowsevwoklashulpschermen
