/*
 * Runs a server job that checks the register numbers of one institution and shows the rows it
 * yields, each a possible error. OphalenClick sets the parameters and opens the dataset;
 * BeforeOpen runs the job and AfterClose cleans up after it. FJobID is fetched once and reused for
 * every run, while FJobGedraaid tells whether a run still has to be cleaned. Closing the dataset
 * is therefore the way to release a run, also on another institution and when the screen closes.
 */
#include "Frmstamboekcontrole.h"

#include "Adminprefs.h"
#include "Pickerbasis.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"
#include "widgets/Qumostatus.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QAction>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr auto cControleProvider = "DSPStamboekControle";

} // namespace

TStamboekControleForm::TStamboekControleForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("LL Stamboek Controle stamboeknummers"));
    SetTabCaption(S("Controle stamboeknummers"));
    SetHelpContext(600090);
    SetDefaultBrowserForm(S("TLLStamBrowseISForm"));

    CDSStamboekControle = CreateClientDataSet(S(cControleProvider));
    CDSStamboekControle->SetIDField(S("IU_ID"));
    CDSStamboekControle->SetReadOnly(true);
    // The job runs just before the rows are read.
    CDSStamboekControle->BeforeOpen = [this](TDataSet&) {
        // An earlier run under the same job ID has to be gone before the new one starts.
        CleanHeldJob();
        ExecuteJob(JobStamboekControle, FJobID, CreateJobData({FISID}));
        // Set only once ExecuteJob has returned, so a job that threw is not marked as held.
        FJobGedraaid = true;
    };
    CDSStamboekControle->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"LL_NAAM", "Naam"},
                                  {"LL_VOORNAAM", "Voornaam"},
                                  {"LL_GEBOORTEDATUM", "Geboortedatum"},
                                  {"IU_DATUMINSCHRIJVING", "Inschrijfdatum"},
                                  {"IU_DATUMUITSCHRIJVING", "Uitschrijfdatum"},
                                  {"IU_STAMBOEKNUMMER", "Stamboeknummer"}});
        dataSet.HideFields({"LL_ID", "IU_ID"});
        for (const char* datum : {"LL_GEBOORTEDATUM", "IU_DATUMINSCHRIJVING", "IU_DATUMUITSCHRIJVING"})
            dataSet.FieldByName(S(datum))->SetDisplayFormat(S("dd/mm/yyyy"));
        UpdateActions();
    };
    CDSStamboekControle->AfterClose = [this](TDataSet&) { RunUserAction([this] { CleanHeldJob(); }); };
    TDataSource* source = CreateDataSource(CDSStamboekControle);
    SetMainDataSource(source);
    AddFormLink(S("Leerling Fiche"), S("Leerling Fiche"), S("TLeerlingFicheForm"), true);
    AddFormLink(S("Leerling Inschrijving"), S("Leerling Inschrijving"), S("TInUitschrijvingForm"));
    AddReportDef(S("Overzicht foute stamboeknummers"), S("osbfout.arf"), true);

    FAOphalen = Basescreens::NewAction(this, S("&Ophalen"), S("AOphalen"), [this] { OphalenClick(); });
    FAOphalen->setIcon(Basescreens::AdminIcon(abmRefreshCaption));

    FLEInstelling = Named<TQumoLookupEdit>(S("LEInstelling"), this);
    // Has no dataset yet; InitInstellingLookup sets the lookup up when the master is known.
    FLEInstelling->SetLookupDataSet(nullptr, S("IS_ID"), S("IS_CODE"));
    FLEInstelling->SetSearchTitle(S("Selecteer een instelling"));
    FLEInstelling->OnChange = [this] { RunUserAction([this] { InstellingChange(); }); };
    auto* instellingLabel = new QLabel(S("&Instelling"), this);
    instellingLabel->setBuddy(FLEInstelling);
    auto* ophalen = Basescreens::ActionButton(this, FAOphalen, S("BOphalen"));
    auto* keuze = new QHBoxLayout();
    keuze->addWidget(instellingLabel);
    keuze->addWidget(FLEInstelling);
    keuze->addWidget(ophalen);
    keuze->addStretch(1);

    FGrid = Named<TQumoDBgrid>(S("DBGControle"), this);
    FGrid->SetDataSource(source);
    FGrid->OnDblClick = Guarded([this] { OpenDefaultFormLink(); });

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(keuze);
    layout->addWidget(FGrid, 1);
    resize(820, 520);
    UpdateActions();
}

TStamboekControleForm::~TStamboekControleForm() = default;

void TStamboekControleForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    Adminprefs::InitInstellingLookup(FLEInstelling, master);
    UpdateActions();
}

void TStamboekControleForm::UpdateActions()
{
    // The action is still null until the constructor has created it.
    if (FAOphalen)
        FAOphalen->setEnabled(FISID >= 0);
}

void TStamboekControleForm::InstellingChange()
{
    FISID = static_cast<int>(FLEInstelling->GetLookupID());
    // The rows belong to the previous institution. Closing removes them from view and cleans their
    // job through AfterClose.
    CDSStamboekControle->Close();
    UpdateActions();
}

void TStamboekControleForm::CleanHeldJob()
{
    if (FJobID == -1 || !FJobGedraaid)
        return;
    // Reset before the call, so a second call does nothing, even if CleanJob throws. OphalenClick
    // relies on this: it cleans first, and the Close that follows comes here again through
    // AfterClose.
    FJobGedraaid = false;
    CleanJob(JobStamboekControle, FJobID, QVariant());
}

void TStamboekControleForm::OphalenClick()
{
    if (FISID < 0)
        return;
    // Only the first fetch asks for an ID. Later ones keep it and clean the previous run instead.
    if (FJobID == -1)
        FJobID = GetJobID();
    else
        CleanHeldJob();
    Qumostatus::PushCursor();
    try {
        CDSStamboekControle->Close();
        // The institution and the job ID each go into two parameters, and both of a pair must get
        // the same value.
        CDSStamboekControle->ParamByName(S("IS_ID"))->SetValue(FISID);
        CDSStamboekControle->ParamByName(S("IS_ID2"))->SetValue(FISID);
        CDSStamboekControle->ParamByName(S("jobid"))->SetValue(FJobID);
        CDSStamboekControle->ParamByName(S("JobID2"))->SetValue(FJobID);
        // The job runs inside this call, through BeforeOpen, so the parameters and FJobID must be
        // set by now.
        CDSStamboekControle->Open();
    } catch (...) {
        Qumostatus::PopCursor();
        throw;
    }
    // Restored before the message appears, so the dialog does not show under a wait cursor.
    Qumostatus::PopCursor();
    // One row is one possible error: 0 rows give the information message, 3 rows a warning that
    // names 3.
    const int fouten = CDSStamboekControle->RecordCount();
    if (fouten == 0)
        Qumodlg::MessageDlg(S("Nakijken stamboeknummers compleet.\r\nEr werden geen fouten gevonden."), mtInformation,
                            {mbOK}, 0);
    else
        Qumodlg::MessageDlg(
            S("Nakijken stamboeknummers compleet.\r\nEr werden %1 mogelijke fouten gevonden.").arg(fouten), mtWarning,
            {mbOK}, 0);
}

void TStamboekControleForm::DoOnGetPrintParams(QStringList& params)
{
    // Taken from the dataset's own parameters, so the report gets the values of the last fetch, as
    // in IS_ID=12 and jobid=77. The names must match those set in OphalenClick.
    for (const char* naam : {"IS_ID", "jobid", "IS_ID2", "JobID2"})
        params << S("%1=%2").arg(S(naam), CDSStamboekControle->ParamByName(S(naam))->AsString());
    TQumoDBForm::DoOnGetPrintParams(params);
}

bool TStamboekControleForm::CanClose()
{
    // When the base class refuses, the list stays open and its job is kept. Otherwise the Close
    // below cleans the job before the screen goes.
    if (!TQumoDBForm::CanClose())
        return false;
    CDSStamboekControle->Close();
    return true;
}
