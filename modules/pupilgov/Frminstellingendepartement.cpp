/*
 * Sets up two institution lists on top of existing browse forms: the base classes do the browsing,
 * and the code here only supplies names, captions, a group and column settings.
 */
#include "Frminstellingendepartement.h"

#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"

TInstellingenDepartementForm::TInstellingenDepartementForm(QWidget* parent)
    : TBrowseInstellingenForm(parent, S("DSPBrowseInstellingDepartement"))
{
    SetCaption(S("LL Zerozu overzicht instellingen"));
    SetGroup(S("Leerlingen"));
}

TInstellingenDepartementForm::~TInstellingenDepartementForm() = default;

void TInstellingenDepartementForm::DoAfterOpen()
{
    // SC_ID is hidden rather than left out, so its value stays available in the rows.
    CDSBrowse()->SetDisplayLabels({{"IS_FLAGS", "Vlaggen"}, {"SC_ID", "School ID"}});
    CDSBrowse()->HideFields({"SC_ID"});
    TBrowseInstellingenForm::DoAfterOpen();
}

TLLBrowseWebZerozuInstellingenForm::TLLBrowseWebZerozuInstellingenForm(QWidget* parent)
    : TBrowseWebZerozuInstellingenForm(parent)
{
    SetCaption(S("LL WebZerozu overzicht instellingen"));
}

TLLBrowseWebZerozuInstellingenForm::~TLLBrowseWebZerozuInstellingenForm() = default;
