/*
 * Moves one server job through the states held in FJobID and FVoorbereid. VoorbereidenClick takes
 * a fresh id, prepares the job and opens its rows; ToekennenClick posts a pending tick and
 * executes the same id with the same FJobData; CleanHeldJob is the shared way back to holding no
 * job. The row data set is tied to the job by its JOBID and JOBTYPE parameters and has to be
 * closed and reopened to see what the server changed. UpdateActions derives the state of the
 * actions from these members, so it must run after they change.
 */
#include "Frmstamboektoekennen.h"

#include "Adminprefs.h"
#include "Pickerbasis.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QAction>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr auto cLeerlingenProvider = "DSPDiscimusStamboekSelectLeerlingen";

} // namespace

TStamboekToekennenForm::TStamboekToekennenForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("LL Stamboek nummers toekennen"));
    SetTabCaption(S("Stamboeknummers toekennen"));
    SetHelpContext(600100);
    SetDefaultBrowserForm(S("TLLStamBrowseISForm"));

    CDSDiscimusStamboekSelectLeerlingen = CreateClientDataSet(S(cLeerlingenProvider));
    CDSDiscimusStamboekSelectLeerlingen->SetIDField(S("J_ID"));
    CDSDiscimusStamboekSelectLeerlingen->SetCheckField(S("J_BOOLEAN1"));
    // The pupil of the row, for the links to the pupil file.
    CDSDiscimusStamboekSelectLeerlingen->AddCalcField(S("LL_ID"), TFieldType::ftInteger);
    CDSDiscimusStamboekSelectLeerlingen->OnCalcFields = [](TDataSet& dataSet) {
        dataSet.FieldByName(S("LL_ID"))->SetValue(dataSet.FieldByName(S("J_INTEGER1"))->Value());
    };
    CDSDiscimusStamboekSelectLeerlingen->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"J_BOOLEAN1", "Selectie"},
                                  {"J_LONGTEXT1", "Naam"},
                                  {"J_LONGTEXT2", "Voornaam"},
                                  {"J_DATE1", "Geboortedatum"},
                                  {"J_DATE4", "Aanmelddatum"},
                                  {"J_DATE2", "Inschrijfdatum"},
                                  {"J_DATE3", "Uitschrijfdatum"},
                                  {"J_SHORTTEXT2", "Stamboeknummer"},
                                  {"J_EXTRALONGTEXT1", "Acties"}});
        // J_BOOLEAN1 is hidden as an ordinary column while the data set and the grid both name it
        // as their check field. LL_ID stays in the data set for the links although the user does
        // not see it.
        dataSet.HideFields({"J_ID", "J_JOBID", "J_JOBTYPE", "J_INTEGER1", "J_INTEGER4", "LL_ID", "J_BOOLEAN1"});
        for (const char* datum : {"J_DATE1", "J_DATE2", "J_DATE3", "J_DATE4"})
            dataSet.FieldByName(S(datum))->SetDisplayFormat(S("dd/mm/yyyy"));
        // Runs after each open and leaves the tick as the one field that can be edited; a column
        // added to the provider later is locked without further work here.
        for (int i = 0; i < dataSet.FieldCount(); ++i)
            dataSet.Fields(i)->SetReadOnly(dataSet.Fields(i)->FieldName() != QLatin1String("J_BOOLEAN1"));
    };
    FDSLeerlingen = CreateDataSource(CDSDiscimusStamboekSelectLeerlingen);
    FDSLeerlingen->OnStateChange = [this](TDataSource&) { UpdateActions(); };
    SetMainDataSource(FDSLeerlingen);
    AddFormLink(S("Leerling Fiche"), S("Leerling Fiche"), S("TLeerlingFicheForm"), true);
    AddFormLink(S("Leerling Inschrijvingen"), S("Leerling Inschrijvingen"), S("TInUitschrijvingForm"));
    AddReportDef(S("Overzicht van de gegevens"), S("OSBToek.arf"), true);

    using Basescreens::NewAction;
    FAVoorbereiden = NewAction(this, S("&Voorbereiden"), S("AVoorbereiden"), [this] { VoorbereidenClick(); });
    FAToekennen = NewAction(this, S("&Toekennen"), S("AToekennen"), [this] { ToekennenClick(); });
    FAAnnuleren = NewAction(this, S("&Annuleren"), S("AAnnuleren"), [this] { AnnulerenClick(); });
    FASelectieAlles = NewAction(this, S("Selectie &alles"), S("ASelectieAlles"), [this] { SelecteerAlles(true); });
    FASelectieNiets = NewAction(this, S("Selectie &niets"), S("ASelectieNiets"), [this] { SelecteerAlles(false); });
    FAVoorbereiden->setIcon(Basescreens::AdminIcon(abmRefreshCaption));
    FAToekennen->setIcon(Basescreens::AdminIcon(abmCheck));
    FAAnnuleren->setIcon(Basescreens::AdminIcon(abmStop));
    FASelectieAlles->setIcon(Basescreens::AdminIcon(abmSelectAll));
    FASelectieNiets->setIcon(Basescreens::AdminIcon(abmSelectNone));

    FLEInstelling = Named<TQumoLookupEdit>(S("LEInstelling"), this);
    // The lookup has no data set yet; DoSetMasterBrowser hands it to
    // Adminprefs::InitInstellingLookup.
    FLEInstelling->SetLookupDataSet(nullptr, S("IS_ID"), S("IS_CODE"));
    FLEInstelling->SetSearchTitle(S("Selecteer een instelling"));
    FLEInstelling->OnChange = [this] { RunUserAction([this] { InstellingChange(); }); };
    auto* instellingLabel = new QLabel(S("&Instelling"), this);
    instellingLabel->setBuddy(FLEInstelling);
    FRBToekomstig =
        Named<QRadioButton>(S("RBToekomstig"), S("Inschrijvingen met toekomstige inschrijfdatum"), this);
    // Radio buttons with the same parent exclude each other in Qt, so with this one checked at the
    // start VoorbereidenClick needs to read only FRBVerstreken.
    FRBToekomstig->setChecked(true);
    FRBVerstreken =
        Named<QRadioButton>(S("RBVerstreken"), S("Inschrijvingen met verstreken inschrijfdatum"), this);
    auto* keuze = new QFormLayout();
    keuze->addRow(instellingLabel, FLEInstelling);
    keuze->addRow(QString(), FRBToekomstig);
    keuze->addRow(QString(), FRBVerstreken);

    FGrid = Named<TQumoDBgrid>(S("DBGLeerlingen"), this);
    FGrid->SetDataSource(FDSLeerlingen);
    FGrid->SetCheckField(S("J_BOOLEAN1"));
    FGrid->OnDblClick = Guarded([this] { OpenDefaultFormLink(); });

    FBUitvoeren = Basescreens::ActionButton(this, FAVoorbereiden, S("BUitvoeren"));
    auto* knoppen = new QHBoxLayout();
    knoppen->addWidget(Basescreens::ActionButton(this, FASelectieAlles, S("BSelectieAlles")));
    knoppen->addWidget(Basescreens::ActionButton(this, FASelectieNiets, S("BSelectieNiets")));
    knoppen->addStretch(1);
    knoppen->addWidget(FBUitvoeren);
    knoppen->addWidget(Basescreens::ActionButton(this, FAAnnuleren, S("BAnnuleren")));

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(keuze);
    layout->addWidget(FGrid, 1);
    layout->addLayout(knoppen);
    resize(900, 560);
    UpdateActions();
}

TStamboekToekennenForm::~TStamboekToekennenForm() = default;

void TStamboekToekennenForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    Adminprefs::InitInstellingLookup(FLEInstelling, master);
    UpdateActions();
}

void TStamboekToekennenForm::UpdateActions()
{
    // The handlers are installed before the buttons are made, so a call can arrive during
    // construction. FBUitvoeren is the last member created of those used below, which makes it the
    // one to test.
    if (!FBUitvoeren)
        return;
    const bool rijen = CDSDiscimusStamboekSelectLeerlingen->Active() && !CDSDiscimusStamboekSelectLeerlingen->IsEmpty();
    FAVoorbereiden->setEnabled(FLEInstelling->GetLookupID() >= 0);
    // A job can be held without rows, for example when no enrolment met the choice: Annuleren is
    // then enabled while Toekennen and both selection actions are not.
    FAToekennen->setEnabled(FJobID != -1 && rijen);
    FAAnnuleren->setEnabled(FJobID != -1);
    FASelectieAlles->setEnabled(rijen);
    FASelectieNiets->setEnabled(rijen);
    Basescreens::SwitchAction(FBUitvoeren, FVoorbereid ? FAToekennen : FAVoorbereiden);
}

void TStamboekToekennenForm::SetKeuzeEnabled(bool enabled)
{
    FLEInstelling->setEnabled(enabled);
    FRBToekomstig->setEnabled(enabled);
    FRBVerstreken->setEnabled(enabled);
}

void TStamboekToekennenForm::CleanHeldJob()
{
    if (FJobID == -1)
        return;
    // The id is copied because the members are reset before the server call: if CleanJob throws,
    // the form no longer holds the job and will not try to clean or execute it again.
    const int job = FJobID;
    CDSDiscimusStamboekSelectLeerlingen->Close();
    FJobID = -1;
    FVoorbereid = false;
    CleanJob(JobStamboekToekennen, job, QVariant());
    UpdateActions();
}

void TStamboekToekennenForm::VoorbereidenClick()
{
    const qint64 instelling = FLEInstelling->GetLookupID();
    if (instelling < 0)
        return;
    // Institution 12 with future dates gives {12, 0}, with past dates {12, 1}. The value is kept
    // so that ToekennenClick executes with exactly the choice that was prepared.
    FJobData = CreateJobData({instelling, FRBVerstreken->isChecked() ? 1 : 0});
    CleanHeldJob();
    FJobID = GetJobID();
    SetKeuzeEnabled(false);
    PrepareJob(JobStamboekToekennen, FJobID, FJobData);
    // CleanHeldJob closes the rows only when a job was held, so they are closed here in any case
    // before the parameters change.
    CDSDiscimusStamboekSelectLeerlingen->Close();
    CDSDiscimusStamboekSelectLeerlingen->ParamByName(S("JOBID"))->SetValue(FJobID);
    CDSDiscimusStamboekSelectLeerlingen->ParamByName(S("JOBTYPE"))->SetValue(JobStamboekToekennen);
    CDSDiscimusStamboekSelectLeerlingen->Open();
    CDSDiscimusStamboekSelectLeerlingen->First();
    // Set only once the rows are open: if preparing or opening throws, the button keeps offering
    // Voorbereiden.
    FVoorbereid = true;
    UpdateActions();
}

void TStamboekToekennenForm::ToekennenClick()
{
    if (FJobID == -1 || !CDSDiscimusStamboekSelectLeerlingen->Active())
        return;
    // A tick still being edited exists only in the row buffer; without this Post the server would
    // execute the job without it.
    if (CDSDiscimusStamboekSelectLeerlingen->State() == dsEdit || CDSDiscimusStamboekSelectLeerlingen->State() == dsInsert)
        CDSDiscimusStamboekSelectLeerlingen->Post();
    ExecuteJob(JobStamboekToekennen, FJobID, FJobData);
    // The parameters still point at the held job, so reopening reads the same rows as the server
    // left them.
    CDSDiscimusStamboekSelectLeerlingen->Close();
    CDSDiscimusStamboekSelectLeerlingen->Open();
    // Turns the button back to Voorbereiden while FJobID stays held, so the results remain visible
    // and Annuleren or the next preparation can still clean them.
    FVoorbereid = false;
    UpdateActions();
}

void TStamboekToekennenForm::AnnulerenClick()
{
    if (FJobID == -1)
        return;
    CleanHeldJob();
    // The one place where the choice is released; after executing, the fields stay locked until
    // the job is cancelled.
    SetKeuzeEnabled(true);
    UpdateActions();
}

void TStamboekToekennenForm::SelecteerAlles(bool selected)
{
    TQumoClientDataSet* rijen = CDSDiscimusStamboekSelectLeerlingen;
    if (!rijen->Active() || rijen->IsEmpty())
        return;
    if (rijen->State() == dsEdit || rijen->State() == dsInsert)
        rijen->Post();
    const bool automatisch = rijen->AutoCommit();
    // With automatic commit off, the ticks of all rows are changed first and then sent by one
    // ApplyUpdates. The earlier setting is restored on success and on an exception alike, since
    // single ticks by the user depend on it.
    rijen->SetAutoCommit(false);
    try {
        rijen->SetSelectedField(S("J_BOOLEAN1"), selected);
        rijen->ApplyUpdates(0);
    } catch (...) {
        rijen->SetAutoCommit(automatisch);
        throw;
    }
    rijen->SetAutoCommit(automatisch);
}

void TStamboekToekennenForm::InstellingChange()
{
    const qint64 gekozen = FLEInstelling->GetLookupID();
    if (gekozen < 0 || gekozen == FLaatsteInstelling)
        AnnulerenClick();
    else
        FLaatsteInstelling = gekozen;
    UpdateActions();
}

void TStamboekToekennenForm::DoOnGetPrintParams(QStringList& params)
{
    // For institution 12 and job 4711 this adds IS_ID=12, JOBID=4711 and JOBTYPE=312; with no job
    // held it adds JOBID=-1.
    params << S("IS_ID=%1").arg(FLEInstelling->GetLookupID()) << S("JOBID=%1").arg(FJobID)
           << S("JOBTYPE=%1").arg(JobStamboekToekennen);
    TQumoDBForm::DoOnGetPrintParams(params);
}

bool TStamboekToekennenForm::CanClose()
{
    if (!TQumoDBForm::CanClose())
        return false;
    // Cleaned only after the base class has agreed to close, so a refused close keeps the job and
    // its rows.
    RunUserAction([this] { CleanHeldJob(); });
    return true;
}
