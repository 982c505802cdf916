/*
 * Sets the browse base up for establishment locations: provider and key go to the base
 * constructor, the body adds captions, columns, sort order and the master link.
 */
#include "Frmbrowsevestigingsplaats.h"

#include "db/Db.h"
#include "db/Qumoclientdataset.h"

TBrowseVestigingsPlaatsForm::TBrowseVestigingsPlaatsForm(QWidget* parent)
    : TBrowseBasisForm(parent, QStringLiteral("DSPBrowseVestigingsPlaats"), QStringLiteral("VP_ID"))
{
    SetCaption(QStringLiteral("Overzicht vestigingsplaatsen"));
    SetTabCaption(QStringLiteral("Vestigingen"));
    SetGroup(QStringLiteral("Instellingen"));
    SetDefaultBrowserForm(QStringLiteral("TBrowseInstellingenForm"));
    SetColumns({{QStringLiteral("IS_CODE"), QStringLiteral("Instelling")},
                {QStringLiteral("VP_CODE"), QStringLiteral("Code")},
                {QStringLiteral("VP_NAAM"), QStringLiteral("Vestigingsplaats")}});
    SetSortField(QStringLiteral("VP_CODE"));
    // The rows follow the institution through IS_ID, which the columns leave out.
    SetMasterKey(CDSBrowse(), QStringLiteral("IS_ID"));
}
