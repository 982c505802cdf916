/*
 * Finds the staff member behind the signed-in user, lists his institutions and shows pupil lists
 * for the chosen one. The lists share a base class that copies the institution and staff ids from
 * the master row into FIS_ID and FPS_ID, which then feed the query parameters. One list waits for
 * the user to fetch it and closes as soon as a filter or the master changes; the other opens by
 * itself and queries again for a new master. The work date from the preferences goes into the
 * queries of both.
 */
#include "Frmllstages.h"

#include "Adminprefs.h"
#include "Pickerbasis.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbgrid.h"
#include "widgets/Dmqumo.h"
#include "widgets/Lookupedit.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QAction>
#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Called from the shared base constructor, so both pupil lists offer the same links.
void PupilLinks(TQumoDBForm& form)
{
    form.AddFormLink(S("Mijn contracten"), S("Mijn contracten"), S("TLeerlingMijnContractForm"), true);
    form.AddFormLink(S("Leerling contactgegevens"), S("Leerling contactgegevens"), S("TSearchLeerlingContactForm"));
}

} // namespace

// --- the supervisor's institutions

TBrowseInstBegeleiderForm::TBrowseInstBegeleiderForm(QWidget* parent)
    : TBrowseInstellingenForm(parent, S("DSPBrowseInstBegeleider"))
{
    SetCaption(S("Overzicht instellingen van begeleider/coördinator"));
    SetTabCaption(S("Instellingen"));
    SetGroup(S("Leerlingen"));
    CDSSelectPersoneelID = CreateClientDataSet(S("DSPUserlinkPersoneel"), S("CDSSelectPersoneelID"));
    CDSSelectPersoneelID->SetReadOnly(true);
    AddFormLink(S("Mijn stages"), S("Mijn stages"), S("TLLMijnStagesForm"), true);
    AddFormLink(S("Nieuwe stages"), S("Nieuwe stages"), S("TLLNieuweStagesForm"));
}

TBrowseInstBegeleiderForm::~TBrowseInstBegeleiderForm() = default;

// Prepares the institution query in two steps: the user id gives the staff id, and the staff id
// goes into the parameter of the list. Without a DMQumo the lookup runs with user -1. If no staff
// row is found the error is raised before the list's parameters are touched.
void TBrowseInstBegeleiderForm::DoBeforeOpen()
{
    // Closed first, so that Open runs the query again with the current user instead of keeping
    // earlier rows.
    CDSSelectPersoneelID->Close();
    CDSSelectPersoneelID->ParamByName(S("U_ID"))->SetValue(DMQumo() ? DMQumo()->GetUserID() : -1);
    CDSSelectPersoneelID->Open();
    if (CDSSelectPersoneelID->IsEmpty())
        Qumoutils::RaiseClientError(S("Ingelogde gebruiker heeft geen personeelsID."));
    FPS_ID = CDSSelectPersoneelID->FieldByName(S("PS_ID"))->AsInteger();
    CDSBrowse()->ParamByName(S("PS_ID"))->SetValue(FPS_ID);
    CDSBrowse()->ParamByName(S("serverdatum"))->SetValue(Adminprefs::WerkDatum().date());
}

TLLStagesBrowseInstellingForm::TLLStagesBrowseInstellingForm(QWidget* parent) : TBrowseInstellingenForm(parent)
{
    SetCaption(S("LL Stages overzicht instellingen"));
    SetGroup(S("Leerlingen"));
}

TLLStagesBrowseInstellingForm::~TLLStagesBrowseInstellingForm() = default;

// --- the lists below it

TLLStagesLijstForm::TLLStagesLijstForm(QWidget* parent, const QString& provider, const QString& dataSetName)
    : TQumoDBForm(parent)
{
    SetGroup(S("Leerlingen"));
    SetDefaultBrowserForm(S("TBrowseInstBegeleiderForm"));
    FLijst = CreateClientDataSet(provider, dataSetName);
    FLijst->SetReadOnly(true);
    FLijst->SetIDField(S("LL_ID"));
    // IS_ID is calculated here and has the same value in each row. The handler reads FIS_ID when
    // it runs, not when it is set, so it follows the last LeesMaster.
    FLijst->AddCalcField(S("IS_ID"), TFieldType::ftInteger);
    FLijst->OnCalcFields = [this](TDataSet& dataSet) { dataSet.FieldByName(S("IS_ID"))->SetAsInteger(FIS_ID); };
    TDataSource* source = CreateDataSource(FLijst);
    SetMainDataSource(source);
    PupilLinks(*this);
    FGrid = Named<TQumoDBgrid>(S("DBGLeerlingen"), this);
    FGrid->SetDataSource(source);
    FGrid->SetReadOnly(true);
}

TLLStagesLijstForm::~TLLStagesLijstForm() = default;

void TLLStagesLijstForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    LeesMaster();
}

// Resets both ids to -1 before looking at the master, so a closed or empty master cannot leave the
// ids of an earlier row behind. A field that the master lacks also stays at -1; callers treat only
// a positive FIS_ID as an institution where they test it.
void TLLStagesLijstForm::LeesMaster()
{
    TDataSource* master = MasterBrowserSource();
    TDataSet* rij = master ? master->DataSet() : nullptr;
    FIS_ID = -1;
    FPS_ID = -1;
    if (!rij || !rij->Active() || rij->IsEmpty())
        return;
    if (TField* is = rij->FindField(S("IS_ID")))
        FIS_ID = is->AsInteger();
    if (TField* ps = rij->FindField(S("PS_ID")))
        FPS_ID = ps->AsInteger();
}

// --- my internships

TLLMijnStagesForm::TLLMijnStagesForm(QWidget* parent)
    : TLLStagesLijstForm(parent, S("DSPLLMijnStages"), S("CDSLLMijnStages"))
{
    SetCaption(S("Mijn stages"));
    SetTabCaption(S("Mijn stages"));
    // UpdateActions is called after opening and after closing, so the caption of the fetch button
    // follows the list whichever code opened or closed it.
    FLijst->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"LL_NAAM", "Naam"},
                                  {"LL_VOORNAAM", "Voornaam"},
                                  {"LL_RIJKSREGISTERNR", "Rijksregisternummer"},
                                  {"LL_GEBOORTEDATUM", "Geboortedatum"}});
        dataSet.HideFields({"LL_ID", "IU_ID", "IS_ID"});
        FLijst->Sort(S("LL_NAAM;LL_VOORNAAM"));
        UpdateActions();
    };
    FLijst->AfterClose = [this](TDataSet&) { UpdateActions(); };
    CDSSelectKlas = CreateClientDataSet(S("DSPBrowseKlassen"), S("CDSSelectKlas"));
    CDSSelectKlas->SetReadOnly(true);
    CDSSelectBedrijf = CreateClientDataSet(S("DSPBrowseBedrijvenMijnStages"), S("CDSSelectBedrijf"));
    CDSSelectBedrijf->SetReadOnly(true);

    GBFilter = new QGroupBox(S("Filteren op ..."), this);
    GBFilter->setObjectName(S("GBFilter"));
    CBActief = new QCheckBox(S("Actieve stage"), GBFilter);
    CBActief->setObjectName(S("CBActief"));
    CBDossierNOK = new QCheckBox(S("Dossier nog niet OK"), GBFilter);
    CBDossierNOK->setObjectName(S("CBDossierNOK"));
    LEKlas = new TQumoLookupEdit(GBFilter);
    LEKlas->setObjectName(S("LEKlas"));
    LEKlas->SetLookupDataSet(CDSSelectKlas, S("KL_ID"), S("KL_CODE"));
    LEBedrijf = new TQumoLookupEdit(GBFilter);
    LEBedrijf->setObjectName(S("LEBedrijf"));
    LEBedrijf->SetLookupDataSet(CDSSelectBedrijf, S("BD_ID"), S("BD_NAAM"));
    // Each of the four filter controls ends in FilterChanged, so a new one must be connected there
    // too, or the list would keep rows fetched with the old choice.
    connect(CBActief, &QCheckBox::toggled, this, [this] { FilterChanged(); });
    connect(CBDossierNOK, &QCheckBox::toggled, this, [this] { FilterChanged(); });
    LEKlas->OnChange = [this] { FilterChanged(); };
    LEBedrijf->OnChange = [this] { FilterChanged(); };
    auto* filter = new QFormLayout(GBFilter);
    filter->addRow(QString(), CBActief);
    filter->addRow(QString(), CBDossierNOK);
    filter->addRow(S("Klas"), LEKlas);
    filter->addRow(S("Bedrijf"), LEBedrijf);

    AOphalen = Basescreens::NewAction(this, S("Ophalen"), S("AOphalen"), [this] { AOphalenExecute(); });
    AFilter = Basescreens::NewAction(this, S("Verberg filter"), S("AFilter"), [this] { AFilterExecute(); });
    auto* tools = new QToolBar(this);
    tools->addWidget(Basescreens::ActionButton(this, AOphalen, S("BOphalen")));
    tools->addWidget(Basescreens::ActionButton(this, AFilter, S("BFilter")));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(GBFilter);
    layout->addWidget(tools);
    layout->addWidget(FGrid, 1);
    resize(820, 600);
    UpdateActions();
}

TLLMijnStagesForm::~TLLMijnStagesForm() = default;

// Loads the choices of the two filter lookups from the master row: the classes by institution and
// work date, the companies by staff member. LeesMaster must come first because it supplies both
// ids.
void TLLMijnStagesForm::InitDataModule()
{
    LeesMaster();
    CDSSelectKlas->Close();
    CDSSelectKlas->ParamByName(S("IS_ID"))->SetValue(FIS_ID);
    CDSSelectKlas->ParamByName(S("WerkDatum"))->SetValue(Adminprefs::WerkDatum().date());
    CDSSelectKlas->Open();
    CDSSelectBedrijf->Close();
    CDSSelectBedrijf->ParamByName(S("PS_ID"))->SetValue(FPS_ID);
    CDSSelectBedrijf->Open();
    UpdateActions();
}

// Closes the list because its pupils belong to the previous master; the user has to fetch again.
void TLLMijnStagesForm::DoSetMasterBrowser(TDataSource* master)
{
    TLLStagesLijstForm::DoSetMasterBrowser(master);
    FLijst->Close();
    UpdateActions();
}

// A lookup counts as set only with a positive id, the same test that AOphalenExecute uses for its
// parameters.
bool TLLMijnStagesForm::FilterGezet() const
{
    return CBActief->isChecked() || CBDossierNOK->isChecked() || LEKlas->GetLookupID() > 0
        || LEBedrijf->GetLookupID() > 0;
}

// Drops the fetched rows instead of querying at once, so the list does not show rows that disagree
// with the filter, and changing several filters costs a single query.
void TLLMijnStagesForm::FilterChanged()
{
    FLijst->Close();
    UpdateActions();
}

void TLLMijnStagesForm::UpdateActions()
{
    // The action is created late in the constructor, after the handlers that can call this method
    // have been set.
    if (!AOphalen)
        return;
    // A list that is open without rows counts as not open: after a fetch that finds nothing the
    // button still reads "Ophalen", and it is enabled as long as there is an institution.
    const bool open = FLijst->Active() && !FLijst->IsEmpty();
    AOphalen->setText(open ? S("Leegmaken") : S("Ophalen"));
    AOphalen->setEnabled(open ? (FilterGezet() || FLijst->Active()) : FIS_ID > 0);
}

// One button with two roles, decided by the same test as its caption in UpdateActions: with rows
// on screen it empties the list and stops, otherwise it fetches. Keep the two tests equal, or the
// caption will promise the wrong action.
void TLLMijnStagesForm::AOphalenExecute()
{
    if (FLijst->Active() && !FLijst->IsEmpty()) {
        FLijst->Close();
        UpdateActions();
        return;
    }
    // Read again at each fetch, since the current row of the master may have moved since the last
    // call.
    LeesMaster();
    if (FIS_ID <= 0)
        return;
    const QDate werkdatum = Adminprefs::WerkDatum().date();
    // The list can still be open here, namely when the last fetch found no rows.
    FLijst->Close();
    FLijst->ParamByName(S("IS_ID"))->SetValue(FIS_ID);
    FLijst->ParamByName(S("PS_ID"))->SetValue(FPS_ID);
    FLijst->ParamByName(S("werkdatum"))->SetValue(werkdatum);
    // The value runs opposite to the check box: ticked sends 0, unticked sends 1.
    FLijst->ParamByName(S("dossierNOK"))->SetValue(CBDossierNOK->isChecked() ? 0 : 1);
    // This parameter is text in both cases: the work date in ISO form when ticked, the text "1"
    // when not.
    FLijst->ParamByName(S("actief"))->SetValue(CBActief->isChecked() ? werkdatum.toString(Qt::ISODate) : S("1"));
    // No choice is sent as -1: a lookup id of 17 goes out as 17, an id of 0 as -1. The company
    // below follows the same rule.
    FLijst->ParamByName(S("KL_ID"))->SetValue(LEKlas->GetLookupID() > 0 ? LEKlas->GetLookupID() : -1);
    FLijst->ParamByName(S("BD_ID"))->SetValue(LEBedrijf->GetLookupID() > 0 ? LEBedrijf->GetLookupID() : -1);
    FLijst->Open();
    UpdateActions();
}

void TLLMijnStagesForm::AFilterExecute()
{
    // isVisibleTo tells whether the box would show if the form did. With isVisible a form that is
    // itself hidden would always report a hidden filter. Hiding does not clear the filter: its
    // values still count at the next fetch.
    const bool tonen = !GBFilter->isVisibleTo(this);
    GBFilter->setVisible(tonen);
    GBFilter->setEnabled(tonen);
    AFilter->setText(tonen ? S("Verberg filter") : S("Toon Filter"));
}

// --- new internships

TLLNieuweStagesForm::TLLNieuweStagesForm(QWidget* parent)
    : TLLStagesLijstForm(parent, S("DSPBrowseLLPerInstelling"), S("CDSLLNieuweStages"))
{
    SetCaption(S("Nieuwe stages"));
    SetTabCaption(S("Nieuwe stages"));
    FLijst->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"LL_NAAM", "Naam"},
                                  {"LL_VOORNAAM", "Voornaam"},
                                  {"IU_STAMBOEKNUMMER", "Stamboeknummer"},
                                  {"LB_KLASNUMMER", "Klasnummer"},
                                  {"KL_CODE", "Klas"},
                                  {"KG_CODE", "Klasgroep"}});
        // The cast holds because this handler is set only on FLijst, which is a
        // TQumoClientDataSet.
        static_cast<TQumoClientDataSet&>(dataSet).Sort(S("LL_NAAM;LL_VOORNAAM"));
    };
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FGrid, 1);
    resize(820, 600);
}

TLLNieuweStagesForm::~TLLNieuweStagesForm() = default;

void TLLNieuweStagesForm::InitDataModule()
{
    Open();
}

void TLLNieuweStagesForm::DoSetMasterBrowser(TDataSource* master)
{
    TLLStagesLijstForm::DoSetMasterBrowser(master);
    // Only a list that is already open is queried again here; the first opening is left to
    // InitDataModule.
    if (FLijst->Active())
        Open();
}

// Reads the master row and runs the query from scratch, so it serves the first opening and each
// later change of master. Without an institution the query still runs, with -1 as IS_ID.
void TLLNieuweStagesForm::Open()
{
    LeesMaster();
    const QDate werkdatum = Adminprefs::WerkDatum().date();
    FLijst->Close();
    FLijst->ParamByName(S("IS_ID"))->SetValue(FIS_ID);
    // The query takes the work date under two parameter names; both get the one value read above,
    // so they cannot differ.
    FLijst->ParamByName(S("WerkDatum"))->SetValue(werkdatum);
    FLijst->ParamByName(S("Werkdatum2"))->SetValue(werkdatum);
    FLijst->Open();
}
