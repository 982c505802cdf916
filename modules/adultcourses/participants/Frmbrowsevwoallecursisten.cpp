/*
 * Sets up the participant list without a period choice: ShowSituatie is not called, so Situatie
 * gives -1 and both period dates fall back to the work date.
 */
#include "Frmbrowsevwoallecursisten.h"

#include "rtl/Literal.h"

namespace {

constexpr auto cProvider = "DSPBrowseVWOCursisten";

} // namespace

TBrowseVWOAlleCursistenForm::TBrowseVWOAlleCursistenForm(QWidget* parent)
    : TBrowseVWOCursistenForm(parent, S(cProvider))
{
    SetCaption(S("VWO: Overzicht alle cursisten"));
    SetTabCaption(S("Alle cursisten"));
    SetColumns({{S("LL_NAAM"), S("Naam")},
                {S("LL_VOORNAAM"), S("Voornaam")},
                {S("LL_RIJKSREGISTERNR"), S("Rijksregisternummer")},
                {S("LL_GESLACHT"), S("Geslacht")},
                {S("LL_GEBOORTEDATUM"), S("Geboortedatum")}});
    // Only the participant's id is passed on; the lists of stays pass IU_ID as well.
    SetFieldsToParams({S("LL_ID")});
}
