#include "Frmbrowseklassenpervp.h"

#include "db/Db.h"
#include "db/Qumoclientdataset.h"

TBrowseKlassenPerVPForm::TBrowseKlassenPerVPForm(QWidget* parent)
    : TBrowseKlassenForm(parent, QStringLiteral("DSPBrowseKlassenPerVP"), QStringLiteral("VP_ID"))
{
    SetCaption(QStringLiteral("Klassen per vestigingsplaats"));
    SetDefaultBrowserForm(QStringLiteral("TBrowseVestigingsPlaatsForm"));
}
