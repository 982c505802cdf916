#include "Frmafwbrowseinstellingen.h"

TAfwBrowseInstellingenForm::TAfwBrowseInstellingenForm(QWidget* parent) : TBrowseInstellingenForm(parent)
{
    SetCaption(QStringLiteral("LL Afwezigheden verzamelen/registers overzicht instellingen"));
    SetGroup(QStringLiteral("Afwezigheden"));
}

TAfwIngaveBrowseInstForm::TAfwIngaveBrowseInstForm(QWidget* parent) : TAfwBrowseInstellingenForm(parent)
{
    SetCaption(QStringLiteral("LL Afwezigheden ingave overzicht instellingen"));
    SetGroup(QStringLiteral("Ingave Afwezigheden"));
}
