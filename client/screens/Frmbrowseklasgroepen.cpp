#include "Frmbrowseklasgroepen.h"

#include "db/Db.h"
#include "db/Qumoclientdataset.h"

TBrowseKlasgroepenForm::TBrowseKlasgroepenForm(QWidget* parent)
    : TBrowseKlasgroepenForm(parent, QStringLiteral("DSPBrowseKlasGroepen"), QStringLiteral("IS_ID"))
{
    SetCaption(QStringLiteral("Overzicht klasgroepen per instelling"));
    SetDefaultBrowserForm(QStringLiteral("TBrowseInstellingenForm"));
}

TBrowseKlasgroepenForm::TBrowseKlasgroepenForm(QWidget* parent, const QString& providerName,
                                               const QString& masterParam)
    : TBrowseBasisForm(parent, providerName, QStringLiteral("KG_ID"))
{
    SetTabCaption(QStringLiteral("Klasgroepen"));
    SetGroup(QStringLiteral("Instellingen"));
    SetColumns({{QStringLiteral("IS_CODE"), QString()},
                {QStringLiteral("VP_CODE"), QString()},
                {QStringLiteral("KL_CODE"), QString()},
                {QStringLiteral("KG_CODE"), QString()},
                {QStringLiteral("KG_OMSCHRIJVING"), QString()}});
    SetSortField(QStringLiteral("KG_CODE"));
    SetMasterKey(CDSBrowse(), masterParam);
}

void TBrowseKlasgroepenForm::DoBeforeOpen()
{
    // The list per class has no work date.
    SetWerkdatumParam();
}
