#include "Frmbrowseinstellingsgroep.h"

#include "db/Db.h"
#include "db/Qumoclientdataset.h"

TBrowseInstellingsgroepForm::TBrowseInstellingsgroepForm(QWidget* parent)
    : TBrowseBasisForm(parent, QStringLiteral("DSPBrowseInstellingGroep"), QStringLiteral("IG_ID"))
{
    SetCaption(QStringLiteral("Overzicht instellingsgroepen"));
    SetTabCaption(QStringLiteral("Instellingsgroepen"));
    SetGroup(QStringLiteral("Structuur"));
    SetColumns({{QStringLiteral("IG_CODE"), QStringLiteral("Code")},
                {QStringLiteral("IG_NAAM"), QStringLiteral("Naam")}});
    SetSortField(QStringLiteral("IG_CODE"));
}

int TBrowseInstellingsgroepForm::GetSchooljaarID()
{
    return -1;
}

void TBrowseInstellingsgroepForm::InitDataModule()
{
    if (FormLinkByName(QStringLiteral("Fiche")))
        SetDefaultLink(QStringLiteral("Fiche"));
    TBrowseBasisForm::InitDataModule();
}

void TBrowseInstellingsgroepForm::DoBeforeOpen()
{
    CDSBrowse()->ParamByName(QStringLiteral("IG_SCHOOLJAAR_FK"))->SetValue(GetSchooljaarID());
}
