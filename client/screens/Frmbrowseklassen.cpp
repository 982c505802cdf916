#include "Frmbrowseklassen.h"

#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Notifyevents.h"

TBrowseKlassenForm::TBrowseKlassenForm(QWidget* parent)
    : TBrowseKlassenForm(parent, QStringLiteral("DSPBrowseKlassen"), QStringLiteral("IS_ID"))
{
    SetCaption(QStringLiteral("Overzicht klassen per instelling"));
    SetDefaultBrowserForm(QStringLiteral("TBrowseInstellingenForm"));
}

TBrowseKlassenForm::TBrowseKlassenForm(QWidget* parent, const QString& providerName,
                                       const QString& masterParam)
    : TBrowseBasisForm(parent, providerName, QStringLiteral("KL_ID"))
{
    SetTabCaption(QStringLiteral("Klassen"));
    SetGroup(QStringLiteral("Instellingen"));
    SetColumns({{QStringLiteral("IS_CODE"), QStringLiteral("Instelling")},
                {QStringLiteral("VP_CODE"), QStringLiteral("Vestiging")},
                {QStringLiteral("KL_CODE"), QStringLiteral("Code")},
                {QStringLiteral("KL_OMSCHRIJVING"), QStringLiteral("Omschrijving")}});
    SetSortField(QStringLiteral("KL_CODE"));
    SetMasterKey(CDSBrowse(), masterParam);
}

void TBrowseKlassenForm::DoBeforeOpen()
{
    SetWerkdatumParam();
}

void TBrowseKlassenForm::NotifyEvent(TQumoNotifyEvent& event)
{
    TBrowseBasisForm::NotifyEvent(event);
    // Whatever changed, the list is read again (with the work date of now).
    TQumoClientDataSet* cds = CDSBrowse();
    if (cds->Active()) {
        cds->Close();
        cds->Open();
    }
    event.Handled = true;
}
