/*
 * Adapts the general institution group screen to report entities: it adds a school year column and
 * a row on the first tab for choosing a point-book site, and hides the configuration tab.
 * InitDataModule opens the years and sites before the base initialises, because the group rows
 * look their texts up in them. Opening, scrolling and choosing another site all end in
 * ToonBaseUrl, which keeps the URL label in step with the current group.
 */
#include "Frmwebrapinstellingsgroepen.h"

#include "Screenrights.h"
#include "Adminprefs.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "types/Dbchecks.h"

#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Lookupedit.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QTabWidget>

namespace {

constexpr auto cWebsitesProvider = "DSPQumoWebsites";
constexpr int cTabConfiguratie = 2;

} // namespace

TWebRapInstellingsGroepenForm::TWebRapInstellingsGroepenForm(QWidget* parent) : TInstellingGroepenForm(parent)
{
    SetCaption(S("Web rapporten: Entiteiten"));
    SetTabCaption(S("Entiteiten rapporten"));
    SetGroup(S("Web rapporten"));
    SetRightsKey(ClassName());
    Screenrights::NoInsertOrDelete(*this);

    // Every institution may join, the unknown one excepted.
    CDSBeschikbaar()->MaybeApplyFilter(S("IS_ID <> 0"));

    FSchooljaren = CreateClientDataSet(S("DSPSelectSJ"), S("CDSSelectSchooljaar"));
    FSchooljaren->SetReadOnly(true);
    CDSGroepen()->AddLookupField(S("IG_SCHOOLJAAR"), TFieldType::ftString, 5, S("IG_SCHOOLJAAR_FK"), FSchooljaren,
                                 S("SJ_ID"), S("SJ_CODE"));
    // Assigning AfterOpen replaces the handler already there, so that one is kept and called
    // first. Without it the setup attached to these rows earlier would be lost.
    const auto basis = CDSGroepen()->AfterOpen;
    CDSGroepen()->AfterOpen = [this, basis](TDataSet& dataSet) {
        if (basis)
            basis(dataSet);
        dataSet.FieldByName(S("IG_QVPUNTENBOEKSITE_FK"))->SetDisplayLabel(S("QV Puntenboek site"));
        dataSet.FieldByName(S("IG_QVPUNTENBOEKSITE_FK"))->SetVisible(false);
        dataSet.FieldByName(S("IG_SCHOOLJAAR"))->SetDisplayLabel(S("Schooljaar"));
        ToonBaseUrl();
    };
    // Chained in the same way as AfterOpen. Each move to another group can mean another site,
    // hence the refresh.
    const auto scroll = CDSGroepen()->AfterScroll;
    CDSGroepen()->AfterScroll = [this, scroll](TDataSet& dataSet) {
        if (scroll)
            scroll(dataSet);
        ToonBaseUrl();
    };

    // The teachers' sites only.
    CDSQumoWebsites = CreateClientDataSet(S(cWebsitesProvider), S("DSPQumoWebsites"));
    CDSQumoWebsites->SetReadOnly(true);
    CDSQumoWebsites->Sort(S("WW_DNS"));
    CDSQumoWebsites->MaybeApplyFilter(S("WW_TYPESITE = 1"));

    auto* fiche = PCGroep()->widget(0);
    auto* rij = new QWidget(fiche);
    LESite = Named<TQumoLookupEdit>(S("LEQVSitePB"), rij);
    LESite->SetLookupDataSet(CDSQumoWebsites, S("WW_ID"), S("WW_DNS"));
    LESite->Bind(MainDataSource(), S("IG_QVPUNTENBOEKSITE_FK"));
    LESite->setToolTip(S("Velmora leerkrachten site waarop de server moet aanmelden om rapporten af te drukken"));
    // Choosing another site does not move to another row, so AfterScroll alone would leave the old
    // URL on screen.
    LESite->OnChange = [this] { ToonBaseUrl(); };
    LBaseUrl = new QLabel(rij);
    LBaseUrl->setObjectName(S("LBaseUrl"));
    auto* rijLayout = new QHBoxLayout(rij);
    rijLayout->setContentsMargins(0, 0, 0, 0);
    rijLayout->addWidget(LESite, 1);
    rijLayout->addWidget(LBaseUrl, 1);
    // The row is only added when the page of the base has a form layout; with another layout the
    // cast gives null and the label is not made.
    if (auto* layout = qobject_cast<QFormLayout*>(fiche->layout())) {
        auto* label = new QLabel(S("QV site PB"), fiche);
        label->setBuddy(LESite->Editor());
        layout->addRow(label, rij);
    }
    // The configuration lives on the sister platform.
    PCGroep()->setTabVisible(cTabConfiguratie, false);
}

void TWebRapInstellingsGroepenForm::InitDataModule()
{
    FSchooljaren->Open();
    CDSQumoWebsites->Open();
    TInstellingGroepenForm::InitDataModule();
}

// There is no configuration class, so the next three overrides are neutral too: nothing is copied
// to or from the screen and no change is reported.
TInstellingGroepConfigClass TWebRapInstellingsGroepenForm::ConfigClass()
{
    return nullptr;
}

void TWebRapInstellingsGroepenForm::ConfigToScreen() {}

void TWebRapInstellingsGroepenForm::ScreenToConfig() {}

bool TWebRapInstellingsGroepenForm::ConfigChanged()
{
    return false;
}

int TWebRapInstellingsGroepenForm::GetSchooljaarID()
{
    if (!FSchooljaren->Active())
        FSchooljaren->Open();
    return Dbchecks::GetSchooljaarIDFrom(FSchooljaren, Adminprefs::WerkDatum().date());
}

TInstellingGroepType TWebRapInstellingsGroepenForm::GroepType()
{
    return igtRapport;
}

void TWebRapInstellingsGroepenForm::ToonBaseUrl()
{
    // The data set handlers are attached in the constructor before the label is made, so a call in
    // between must find nothing to do.
    if (!LBaseUrl)
        return;
    // With the sites closed or no positive id chosen, the empty QVariant becomes an empty text,
    // which clears the URL of the previous group.
    const QVariant url = CDSQumoWebsites->Active() && LESite->GetLookupID() > 0
                             ? CDSQumoWebsites->Lookup(S("WW_ID"), QVariant(LESite->GetLookupID()), S("WW_BASEURL"))
                             : QVariant();
    LBaseUrl->setText(url.toString());
}
