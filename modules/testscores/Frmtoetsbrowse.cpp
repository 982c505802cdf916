/*
 * Sets up two ready-made browse lists for the test screens by configuring their base classes, and
 * adds the institution to the class list's print parameters.
 */
#include "Frmtoetsbrowse.h"

#include "Pickerbasis.h"
#include "Toetsschermen.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"

TToetsBrowseInstellingenForm::TToetsBrowseInstellingenForm(QWidget* parent) : TBrowseInstellingenForm(parent)
{
    SetCaption(S("Toets Overzicht instellingen"));
    SetFieldsToParams({S("IS_ID")});
}

TToetsBrowseKlassenForm::TToetsBrowseKlassenForm(QWidget* parent) : TBrowseKlassenForm(parent)
{
    SetCaption(S("Toets Overzicht alle klassen"));
    SetHelpContext(800102);
    SetDefaultBrowserForm(S("TToetsBrowseInstellingenForm"));
    AddFormLink(S("Rapport commentaar"), S("Rapport commentaar"), S("TToetsRapportCommentaarForm"), true);
    SetDefaultLink(S("Rapport commentaar"));
    SetFieldsToParams({S("KL_ID")});
}

void TToetsBrowseKlassenForm::DoOnGetPrintParams(QStringList& params)
{
    // Read from the browse dataset at the moment of printing, so it follows the current row. It
    // goes in ahead of the parameters the base class adds.
    params << S("IS_ID=") + QString::number(Basescreens::CurrentID(CDSBrowse(), "IS_ID"));
    TBrowseKlassenForm::DoOnGetPrintParams(params);
}
