#include "Frmbrowseklassen.h"

#include "Adminprefs.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Notifyevents.h"

namespace {

constexpr auto cWerkDatum = "WerkDatum";

QList<std::pair<QString, QString>> KlasKolommen()
{
    return {{QStringLiteral("IS_CODE"), QStringLiteral("Instelling")},
            {QStringLiteral("VP_CODE"), QStringLiteral("Vestiging")},
            {QStringLiteral("KL_CODE"), QStringLiteral("Code")},
            {QStringLiteral("KL_OMSCHRIJVING"), QStringLiteral("Omschrijving")}};
}

QList<std::pair<QString, QString>> KlasgroepKolommen()
{
    return {{QStringLiteral("IS_CODE"), QString()},
            {QStringLiteral("VP_CODE"), QString()},
            {QStringLiteral("KL_CODE"), QString()},
            {QStringLiteral("KG_CODE"), QString()},
            {QStringLiteral("KG_OMSCHRIJVING"), QString()}};
}

// "Werkdatum" := the work date, when the provider has the parameter.
void SetWerkdatum(TQumoClientDataSet& dataSet)
{
    if (TParam* param = dataSet.FindParam(QString::fromLatin1(cWerkDatum)))
        param->SetValue(Adminprefs::WerkDatum().date());
}

} // namespace

// --- locations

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
    SetMasterKey(CDSBrowse(), QStringLiteral("IS_ID"));
}

// --- classes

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
    SetColumns(KlasKolommen());
    SetSortField(QStringLiteral("KL_CODE"));
    SetMasterKey(CDSBrowse(), masterParam);
}

void TBrowseKlassenForm::DoBeforeOpen()
{
    SetWerkdatum(*CDSBrowse());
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

TBrowseKlassenPerVPForm::TBrowseKlassenPerVPForm(QWidget* parent)
    : TBrowseKlassenForm(parent, QStringLiteral("DSPBrowseKlassenPerVP"), QStringLiteral("VP_ID"))
{
    SetCaption(QStringLiteral("Klassen per vestigingsplaats"));
    SetDefaultBrowserForm(QStringLiteral("TBrowseVestigingsPlaatsForm"));
}

// --- class groups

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
    SetColumns(KlasgroepKolommen());
    SetSortField(QStringLiteral("KG_CODE"));
    SetMasterKey(CDSBrowse(), masterParam);
}

void TBrowseKlasgroepenForm::DoBeforeOpen()
{
    SetWerkdatum(*CDSBrowse());
}

TBrowseKlasgroepenPerVPForm::TBrowseKlasgroepenPerVPForm(QWidget* parent)
    : TBrowseKlasgroepenForm(parent, QStringLiteral("DSPBrowseKlasgroepenPerVP"), QStringLiteral("VP_ID"))
{
    SetCaption(QStringLiteral("Klasgroepen per vestigingsplaats"));
    SetDefaultBrowserForm(QStringLiteral("TBrowseKlassenForm"));
}

TBrowseKlasgroepenPerKlasForm::TBrowseKlasgroepenPerKlasForm(QWidget* parent)
    : TBrowseKlasgroepenForm(parent, QStringLiteral("DSPBrowseKlasGroepenPerKlas"), QStringLiteral("KL_ID"))
{
    SetCaption(QStringLiteral("Klasgroepen per klas"));
}
