/*
 * Sets up a photo cabinet form for pupils: it supplies the wording, the data names and the
 * institution choice, while fetching and copying stay in the base form. The public constructor
 * passes the pupils' texts to the protected one, which builds the screen. Opening the institution
 * list or attaching a master list can preset the choice. A change of choice renews the name label,
 * closes the pupil list unless the form is busy, and updates the actions.
 */
#include "Frmleerlingfotoinkast.h"

#include "Adminprefs.h"
#include "Mgrfoto.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Lookupedit.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>

namespace {

TFotoKastTeksten LeerlingTeksten()
{
    TFotoKastTeksten t;
    t.Caption = S("LL Leerling foto transfer naar kast");
    t.TabCaption = S("Leerling foto transfer naar kast");
    t.Group = S("Leerlingen");
    t.Browser = S("TLLHulpBrowseISForm");
    Fotokast::VulTeksten(t, S("Leerling"), S("leerling"), Fotokast::TSpelling::Nieuw);
    // Set after VulTeksten, so this sentence stands whatever that call left in the field.
    t.GeenBeschikbaar = S("Er is geen foto beschikbaar voor deze leerling");
    return t;
}

} // namespace

TLeerlingFotoInKastForm::TLeerlingFotoInKastForm(QWidget* parent) : TLeerlingFotoInKastForm(parent, LeerlingTeksten()) {}

static TFotoInKastBasisForm::TKastOpzet LeerlingKast()
{
    TFotoInKastBasisForm::TKastOpzet opzet;
    opzet.Provider = S("DSPSelectLeerlingMetFoto");
    opzet.DataSetName = S("CDSLeerlingFotos");
    opzet.Veld = S("LL_");
    // The same name as the key field of LEInstelling's lookup: the choice is passed on as a school
    // key, not as an IS_ID.
    opzet.KeuzeParam = S("SC_ID");
    opzet.GridNaam = S("DBGLeerlingen");
    opzet.LogNaam = S("MBerichten");
    opzet.AOphalenNaam = S("AFetch");
    opzet.ANaarKastNaam = S("ACopyTo");
    opzet.AUitKastNaam = S("ACopyFrom");
    return opzet;
}

TLeerlingFotoInKastForm::TLeerlingFotoInKastForm(QWidget* parent, const TFotoKastTeksten& teksten)
    : TFotoInKastBasisForm(parent, LeerlingKast(), teksten), FTeksten(teksten)
{
    SetCaption(FTeksten.Caption);
    SetTabCaption(FTeksten.TabCaption);
    SetGroup(FTeksten.Group);
    SetDefaultBrowserForm(FTeksten.Browser);

    CDSInstelling = CreateClientDataSet(S("DSPBrowseInstelling"), S("CDSInstelling"));
    CDSInstelling->SetReadOnly(true);
    MaakPersonen(new TLeerlingFotoManager(this));
    // Another name for the base form's own dataset, so it is taken only after MaakPersonen has
    // run.
    CDSLeerlingFotos = Personen();

    auto* selectie = Named<QWidget>(S("PSelectie"), this);
    LEInstelling = new TQumoLookupEdit(selectie);
    LEInstelling->setObjectName(S("LEInstelling"));
    LEInstelling->SetLookupDataSet(CDSInstelling, S("SC_ID"), S("IS_CODE"));
    LEInstelling->SetSearchTitle(S("Selecteer een instelling"));
    LEInstelling->OnChange = [this] { RunUserAction([this] { LEInstellingChange(); }); };
    FNaam = Named<QLabel>(S("LInstellingNaam"), selectie);
    auto* instelling = new QHBoxLayout();
    instelling->addWidget(LEInstelling);
    instelling->addWidget(FNaam, 1);
    auto* form = new QFormLayout(selectie);
    // A row of a layout gets no buddy of itself: the label names its field.
    auto* instellingLabel = new QLabel(S("&Instelling"), selectie);
    instellingLabel->setBuddy(LEInstelling);
    form->addRow(instellingLabel, instelling);

    MaakScherm(selectie, form, LEInstelling);
    AFetch = AOphalen;
    ACopyTo = ANaarKast;
    ACopyFrom = AUitKast;
}

TLeerlingFotoInKastForm::~TLeerlingFotoInKastForm() = default;

void TLeerlingFotoInKastForm::InitDataModule()
{
    // The preset is called by hand here and not hung on the dataset's AfterOpen, so a list that is
    // already open keeps the user's choice.
    if (!CDSInstelling->Active()) {
        CDSInstelling->Open();
        CDSInstellingAfterOpen(*CDSInstelling);
    }
}

void TLeerlingFotoInKastForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    // A master list replaces the screen's own institutions only if the texts ask for it and it
    // carries SC_ID, the key of the choice.
    if (FTeksten.KeuzeUitMaster && master && master->DataSet() && master->DataSet()->FindField(S("SC_ID")))
        LEInstelling->SetLookupDataSet(master->DataSet(), S("SC_ID"), S("IS_CODE"));
    // An existing choice is never overruled. If the own list is still closed, InitDataModule does
    // the preset later.
    if (CDSInstelling->Active() && LEInstelling->GetLookupID() <= 0)
        CDSInstellingAfterOpen(*CDSInstelling);
}

void TLeerlingFotoInKastForm::CDSInstellingAfterOpen(TDataSet& own)
{
    // The preset comes from the choice's own list.
    TDataSet& list = LEInstelling->LookupDataSet() ? *LEInstelling->LookupDataSet() : own;
    if (!list.Active())
        return;
    // A single record is chosen outright, before the preference is looked at. With more records
    // the preferred institution is translated to its school: preference 7 on a record with SC_ID
    // 31 selects 31. No preference, or one that is not in the list, leaves the choice as it was.
    if (list.RecordCount() == 1) {
        list.First();
        LEInstelling->SetLookupID(list.FieldByName(S("SC_ID"))->AsLargeInt());
        return;
    }
    if (Adminprefs::VoorkeurInstelling() <= 0)
        return;
    const QVariant school = list.Lookup(S("IS_ID"), Adminprefs::VoorkeurInstelling(), S("SC_ID"));
    if (school.isValid() && !school.isNull())
        LEInstelling->SetLookupID(school.toLongLong());
}

void TLeerlingFotoInKastForm::LEInstellingChange()
{
    QString naam;
    const QVariant id = LEInstelling->GetLookupID();
    if (LEInstelling->GetLookupID() > 0) {
        const QVariant nummer = CDSInstelling->Lookup(S("SC_ID"), id, S("SC_INSTELLINGSNUMMER"));
        const QVariant gebruiker = CDSInstelling->Lookup(S("SC_ID"), id, S("IS_NAAMGEBRUIKER"));
        naam = nummer.toString() + S(" ") + gebruiker.toString();
    }
    // Trimming removes the joining space when number or name is empty; an ID that CDSInstelling
    // does not hold gives an empty label.
    FNaam->setText(naam.trimmed());
    if (!FBusy)
        CDSLeerlingFotos->Close();
    UpdateActions();
}

TLeerlingFotoManager* TLeerlingFotoInKastForm::FotoManager() const
{
    // Unchecked cast: it relies on the constructor handing MaakPersonen a TLeerlingFotoManager.
    return static_cast<TLeerlingFotoManager*>(FotoBeheer());
}

void TLeerlingFotoInKastForm::PersonenLabels(TDataSet& dataSet)
{
    dataSet.SetDisplayLabels({{"LL_NAAM", "Naam"},
                              {"LL_VOORNAAM", "Voornaam"},
                              {"LL_GEBOORTEDATUM", "Geboortedatum"},
                              {"LL_FOTO", "Foto"}});
    dataSet.HideFields({"LL_ID"});
}
