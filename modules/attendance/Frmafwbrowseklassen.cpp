/*
 * Opens the absence entry of a class from the class list: the row's key is stored before the entry
 * screen is made and handed to its look-up afterwards.
 */
#include "Frmafwbrowseklassen.h"

#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Lookupedit.h"
#include "rtl/Literal.h"

TAfwBrowseKlassenForm::TAfwBrowseKlassenForm(QWidget* parent)
    : TBrowseKlassenForm(parent, S("DSPBrowseKlassen"), S("IS_ID"))
{
    SetCaption(S("LL Afwezigheden ingave overzicht klassen"));
    SetGroup(S("Afwezigheden"));
    SetDefaultBrowserForm(S("TAfwIngaveBrowseInstForm"));
    AddFormLink(S("Ingave"), S("Ingave"), S("TKlasAfwezigheidsIngaveForm"), true);
    ShowLinkBar();
}

void TAfwBrowseKlassenForm::DoBeforeCreateLinkForm(const TQumoFormLink& link)
{
    // Stored here because DoCreateLinkForm works from this member, not from the list's row.
    FSelectedKlas = CDSBrowse()->FieldByName(S("KL_ID"))->AsInteger();
    TBrowseKlassenForm::DoBeforeCreateLinkForm(link);
}

void TAfwBrowseKlassenForm::DoCreateLinkForm(TQumoForm& form, const TQumoFormLink& link)
{
    auto* klas = form.findChild<TQumoCustomLookupEdit*>(S("LEKlas"));
    // The look-up is found by object name, so a linked screen lacking a LEKlas child raises an
    // error.
    if (!klas)
        Qumoutils::RaiseClientError(S("Scherm %s heeft geen klaskeuze"), {form.ClassName()});
    klas->SetLookupID(FSelectedKlas);
    TBrowseKlassenForm::DoCreateLinkForm(form, link);
}
