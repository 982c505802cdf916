/*
 * Moves a website's two ini texts between its server row and a dialog. LoadWebsite must run first:
 * it finds the row, creates the extra data object and hands each text to the hooks as an in-memory
 * ini file. OKClick takes the reverse path on that same current row, so a derived dialog only
 * fills in the hooks.
 */
#include "Frmwebsiteconfig.h"

#include "comn/Qumoutils.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Inifiles.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Qumodlg.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr auto cWebsitesProvider = "DSPQumoWebsites";

} // namespace

TEXtraWebsiteData::TEXtraWebsiteData() = default;
TEXtraWebsiteData::~TEXtraWebsiteData() = default;

void TEXtraWebsiteData::Load(TCustomIniFile& ini)
{
    Q_UNUSED(ini);
}

void TEXtraWebsiteData::Save(TCustomIniFile& ini)
{
    Q_UNUSED(ini);
}

TWebsiteConfigForm::TWebsiteConfigForm(QWidget* parent) : TQumoForm(parent)
{
    SetCaption(S("Website configuratie"));
    FCDSWebsite = CreateClientDataSet(S(cWebsitesProvider), S("CDSWebsite"));
    FCDSWebsite->SetIDField(S("WW_ID"));

    auto* layout = new QVBoxLayout(this);
    FPageLayout = new QVBoxLayout;
    layout->addLayout(FPageLayout, 1);
    auto* knoppen = new QHBoxLayout;
    knoppen->addStretch(1);
    FBOK = Named<QPushButton>(S("BOK"), S("OK"), this);
    FBOK->setDefault(true);
    connect(FBOK, &QPushButton::clicked, this, Guarded([this] { OKClick(); }));
    FBAnnuleren = Named<QPushButton>(S("BAnnuleren"), S("Annuleren"), this);
    connect(FBAnnuleren, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    knoppen->addWidget(FBOK);
    knoppen->addWidget(FBAnnuleren);
    layout->addLayout(knoppen);
}

TWebsiteConfigForm::~TWebsiteConfigForm() = default;

std::unique_ptr<TEXtraWebsiteData> TWebsiteConfigForm::CreateExtraData()
{
    return std::make_unique<TEXtraWebsiteData>();
}

void TWebsiteConfigForm::ConfigToScreen(TCustomIniFile& ini)
{
    Q_UNUSED(ini);
}

void TWebsiteConfigForm::ScreenToConfig(TCustomIniFile& ini)
{
    Q_UNUSED(ini);
}

void TWebsiteConfigForm::CheckOK() {}

void TWebsiteConfigForm::LoadWebsite(int websiteID)
{
    FWebsiteID = websiteID;
    FCDSWebsite->Close();
    FCDSWebsite->SetConnection(GetConnection());
    FCDSWebsite->Open();
    if (!FCDSWebsite->Locate(S("WW_ID"), websiteID))
        Qumoutils::RaiseClientError(S("Website %d niet gevonden"), {websiteID});
    // Created at the first load, because a virtual call in the base constructor would not reach
    // the CreateExtraData of the derived dialog. Later loads reuse the same object.
    if (!FExtraData)
        FExtraData = CreateExtraData();
    TMemIniFile ini{QString()};
    ini.SetText(FCDSWebsite->FieldByName(S("WW_CONFIG"))->AsString());
    ConfigToScreen(ini);
    TMemIniFile extra{QString()};
    extra.SetText(FCDSWebsite->FieldByName(S("WW_EXTRA"))->AsString());
    FExtraData->Load(extra);
}

void TWebsiteConfigForm::OKClick()
{
    // FWebsiteID starts at -1, so OK before LoadWebsite raises here and does not reach the still
    // empty FExtraData.
    if (FWebsiteID < 0 || !FCDSWebsite->Active())
        Qumoutils::RaiseClientError(S("Interne fout: geen website geladen"));
    CheckOK();
    // Both ini files start from the stored text, so keys that the hooks leave alone are written
    // back along with the changed ones.
    TMemIniFile ini{QString()};
    ini.SetText(FCDSWebsite->FieldByName(S("WW_CONFIG"))->AsString());
    ScreenToConfig(ini);
    TMemIniFile extra{QString()};
    extra.SetText(FCDSWebsite->FieldByName(S("WW_EXTRA"))->AsString());
    FExtraData->Save(extra);
    // Editing starts only after CheckOK and both hooks have succeeded; an exception from them
    // leaves the row untouched and the dialog open.
    FCDSWebsite->Edit();
    FCDSWebsite->FieldByName(S("WW_CONFIG"))->SetValue(ini.Text());
    FCDSWebsite->FieldByName(S("WW_EXTRA"))->SetValue(extra.Text());
    FCDSWebsite->Post();
    Qumodlg::MessageDlg(S("Wijzigingen in de website worden pas van kracht na herstart website!!!"), mtInformation,
                        {mbOK}, 0);
    SetModalResult(mrOk);
}
