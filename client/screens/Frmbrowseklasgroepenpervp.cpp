#include "Frmbrowseklasgroepenpervp.h"

#include "db/Db.h"
#include "db/Qumoclientdataset.h"

TBrowseKlasgroepenPerVPForm::TBrowseKlasgroepenPerVPForm(QWidget* parent)
    : TBrowseKlasgroepenForm(parent, QStringLiteral("DSPBrowseKlasgroepenPerVP"), QStringLiteral("VP_ID"))
{
    SetCaption(QStringLiteral("Klasgroepen per vestigingsplaats"));
    SetDefaultBrowserForm(QStringLiteral("TBrowseKlassenForm"));
}
