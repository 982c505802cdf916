/*
 * Lists the cancellation rows of one institution and one step through job 412, lets the user tick
 * rows and runs the job on that list. Ophalen prepares the job under a job id and loads the rows
 * of that id; the institution and step then stay locked until Leegmaken. OpnieuwVersturen stores
 * the ticks, executes the job and clears the list, and closing the screen clears it too. The
 * derived form supplies the steps as radio buttons, whose index goes into the job data.
 * UpdateKnoppen has to follow a change of institution, step or list, since the buttons do not
 * follow by themselves.
 */
#include "discimus/Frmdiscimussyncverwijder.h"

#include "Adminprefs.h"
#include "Pickerbasis.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

constexpr int cJobAnnulaties = 412;
constexpr auto cRijenProvider = "DSPDiscimusSyncDeletes";

} // namespace

TDiscimusSyncVerwijderBaseForm::TDiscimusSyncVerwijderBaseForm(QWidget* parent)
    : TQumoDBForm(parent)
{
    SetDefaultBrowserForm(S("TInstellingenDepartementForm"));
    FCDSInstellingen = CreateClientDataSet(S("DSPSelectInstellingSchool"), S("CDSInstellingen"));
    FCDSRijen = CreateClientDataSet(S(cRijenProvider), S("CDSRijen"));
    FCDSRijen->SetCheckField(S("J_BOOLEAN1"));
    FCDSRijen->AfterOpen = [](TDataSet& ds) {
        ds.SetDisplayLabels({{"J_BOOLEAN1", "Geselecteerd"},
                             {"J_BIGINT1", "DiscimusId ID"},
                             {"J_TEXT1", "Davinci ID"},
                             {"J_TEXT2", "Concurrency token"},
                             {"J_SHORTTEXT1", "Status"},
                             {"J_SHORTTEXT2", "Foutcode"},
                             {"J_EXTRALONGTEXT3", "Fout"},
                             {"J_MEMO", "Details foutmelding"},
                             {"J_TEXT3", "Naam"},
                             {"J_TEXT4", "Voornaam"}});
        ds.SetGridCaptions({{"J_TEXT1", "Discimus ID"}});
        // The tick shows in the grid's check column, the memo under the grid.
        ds.HideFields({"J_ID", "J_JOBID", "J_JOBTYPE", "J_TYPERECORD", "J_MEMO", "J_BOOLEAN1"});
        // Only the tick can be edited; the other fields show what the job delivered and must not
        // end up in the updates that are applied.
        for (int i = 0; i < ds.FieldCount(); ++i)
            ds.Fields(i)->SetReadOnly(ds.Fields(i)->FieldName() != S("J_BOOLEAN1"));
    };
    auto* source = CreateDataSource(FCDSRijen);
    SetMainDataSource(source);

    auto* layout = new QVBoxLayout(this);
    auto* top = new QFormLayout();
    FLEInstelling = Named<TQumoLookupEdit>(S("LEInstelling"), this);
    FLEInstelling->SetLookupDataSet(FCDSInstellingen, S("SC_ID"), S("IS_CODE"));
    FLEInstelling->OnChange = [this] {
        // The id is kept apart from the editor because Ophalen, OpnieuwVersturen and UpdateKnoppen
        // all read it; zero or less counts as no institution.
        FSCID = int(FLEInstelling->GetLookupID());
        UpdateKnoppen();
    };
    top->addRow(S("Instelling:"), FLEInstelling);
    layout->addLayout(top);
    FPNKeuze = Named<QWidget>(S("PNKeuze"), this);
    layout->addWidget(FPNKeuze);
    auto* knoppen = new QHBoxLayout();
    FBOphalen = Basescreens::AddButton(this, knoppen, S("&Ophalen"), S("BOphalen"));
    FBAlles = Basescreens::AddButton(this, knoppen, S("Selectie &alles"), S("BSelectieAlles"));
    FBNiets = Basescreens::AddButton(this, knoppen, S("Selectie &niets"), S("BSelectieNiets"));
    FBOpnieuw = Basescreens::AddButton(this, knoppen, S("Opnieuw ver&sturen"), S("BOpnieuwVersturen"));
    knoppen->addStretch(1);
    layout->addLayout(knoppen);
    FGrid = Named<TQumoDBgrid>(S("GRRijen"), this);
    FGrid->SetDataSource(source);
    FGrid->SetCheckField(S("J_BOOLEAN1"));
    layout->addWidget(FGrid, 1);
    FMMemo = Named<QPlainTextEdit>(S("MMemo"), this);
    FMMemo->setReadOnly(true);
    FMMemo->setMaximumHeight(120);
    layout->addWidget(FMMemo);
    // J_MEMO is hidden in the grid, so the full error text of the current row is shown here. An
    // empty list clears the memo instead of reading a field without a row.
    FCDSRijen->AfterScroll = [this](TDataSet& ds) {
        FMMemo->setPlainText(ds.IsEmpty() ? QString() : ds.FieldByName(S("J_MEMO"))->AsString());
    };

    // One button does both jobs: FGetoond decides, and ZetKeuzeAan changes the caption along with
    // it.
    connect(FBOphalen, &QPushButton::clicked, this, Guarded([this] {
                if (FGetoond)
                    Leegmaken();
                else
                    Ophalen();
            }));
    connect(FBAlles, &QPushButton::clicked, this, Guarded([this] {
                // The ticks are applied at once, so they do not wait for OpnieuwVersturen.
                FCDSRijen->SetSelectedField(S("J_BOOLEAN1"), true);
                FCDSRijen->ApplyUpdates(0);
            }));
    connect(FBNiets, &QPushButton::clicked, this, Guarded([this] {
                FCDSRijen->SetSelectedField(S("J_BOOLEAN1"), false);
                FCDSRijen->ApplyUpdates(0);
            }));
    connect(FBOpnieuw, &QPushButton::clicked, this, Guarded([this] { OpnieuwVersturen(); }));
    // In this constructor the virtual GetSyncTYpe still resolves to the base version, which gives
    // -1, so fetching starts disabled. The derived constructor calls UpdateKnoppen again once its
    // steps exist.
    UpdateKnoppen();
}

void TDiscimusSyncVerwijderBaseForm::InitDataModule()
{
    TQumoDBForm::InitDataModule();
    FCDSInstellingen->Open();
    FCDSInstellingen->SetDisplayLabels({{"IS_CODE", "Code"}, {"IS_NAAMGEBRUIKER", "Naam"}});
}

void TDiscimusSyncVerwijderBaseForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    if (!master) {
        // Without a browser there is nothing to choose from.
        FLEInstelling->SetLookupID(-1);
        return;
    }
    if (TDataSource* instelling = FindDataSourceWithField(master, S("SC_ID")))
        Adminprefs::InitInstellingLookup(FLEInstelling, instelling);
    else
        FLEInstelling->SetLookupID(-1);
}

// Closes the list and cleans the job's data. An open edit is cancelled first, so a tick that was
// not posted is dropped. FJobID keeps its value for the next fetch; 0 means nothing was fetched
// yet, and then there is no job to clean.
void TDiscimusSyncVerwijderBaseForm::Wis()
{
    if (FCDSRijen->Active()) {
        if (FCDSRijen->State() == dsEdit || FCDSRijen->State() == dsInsert)
            FCDSRijen->Cancel();
        FCDSRijen->Close();
    }
    FMMemo->clear();
    if (FJobID > 0)
        CleanJob(cJobAnnulaties, FJobID, 0);
}

// FGetoond is the opposite of "the choices are open", so the lock, the flag and the caption change
// together here and nowhere else.
void TDiscimusSyncVerwijderBaseForm::ZetKeuzeAan(bool aan)
{
    FLEInstelling->setEnabled(aan);
    FPNKeuze->setEnabled(aan);
    FGetoond = !aan;
    FBOphalen->setText(aan ? S("&Ophalen") : S("&Leegmaken"));
}

void TDiscimusSyncVerwijderBaseForm::Ophalen()
{
    if (FSCID <= 0 || GetSyncTYpe() < 0)
        return;
    // The first fetch asks for a job id; later ones reuse it, after Wis has removed the rows of
    // the previous fetch.
    if (FJobID > 0)
        Wis();
    else
        FJobID = GetJobID();
    // Whatever happens, the choices stay closed until the list is cleared.
    try {
        PrepareJob(cJobAnnulaties, FJobID, CreateJobData({FSCID, GetSyncTYpe()}));
        FCDSRijen->RefreshParam(S("JOBID"), FJobID);
    } catch (...) {
        // A failed fetch also counts as shown: the button then reads "Leegmaken", and through it
        // the user cleans the job before trying again.
        ZetKeuzeAan(false);
        UpdateKnoppen();
        throw;
    }
    ZetKeuzeAan(false);
    UpdateKnoppen();
}

void TDiscimusSyncVerwijderBaseForm::OpnieuwVersturen()
{
    if (!FCDSRijen->Active())
        return;
    // The order matters: a tick still being edited is posted, pending changes are applied, and
    // only then does the job run, so that it finds the ticks as the user left them.
    try {
        if (FCDSRijen->State() == dsEdit || FCDSRijen->State() == dsInsert)
            FCDSRijen->Post();
        if (FCDSRijen->ChangeCount() > 0)
            FCDSRijen->ApplyUpdates(0);
        ExecuteJob(cJobAnnulaties, FJobID, CreateJobData({FSCID, GetSyncTYpe()}));
    } catch (...) {
        // On failure the list is cleared as well, and the error still reaches the user.
        Leegmaken();
        throw;
    }
    Leegmaken();
}

void TDiscimusSyncVerwijderBaseForm::Leegmaken()
{
    Wis();
    ZetKeuzeAan(true);
    UpdateKnoppen();
}

void TDiscimusSyncVerwijderBaseForm::UpdateKnoppen()
{
    const bool open = FCDSRijen->Active();
    // After a failed fetch the list can be closed while FGetoond is true; the button stays enabled
    // then, or the choices could never be opened again.
    FBOphalen->setEnabled(FGetoond || (FSCID > 0 && !open && GetSyncTYpe() >= 0));
    FBAlles->setEnabled(open);
    FBNiets->setEnabled(open);
    FBOpnieuw->setEnabled(open);
}

bool TDiscimusSyncVerwijderBaseForm::CanClose()
{
    if (!TQumoDBForm::CanClose())
        return false;
    // Cleaning waits until the base class agrees to close; otherwise a refused close would leave
    // the screen without its list.
    Wis();
    return true;
}

TDiscimusSyncVerwijderForm::TDiscimusSyncVerwijderForm(QWidget* parent)
    : TDiscimusSyncVerwijderBaseForm(parent)
{
    SetCaption(S("LL Discimus Synchronisatie annulaties"));
    auto* layout = new QVBoxLayout(KeuzePaneel());
    layout->setContentsMargins(0, 0, 0, 0);
    auto* groep = Named<QGroupBox>(S("RGKeuzeControle"), S("Keuze controle"), KeuzePaneel());
    auto* groepLayout = new QVBoxLayout(groep);
    for (const char* stap : {"Stap 1: Loopbanen (inschr adm)", "Stap 2: Inschrijvingen",
                             "Stap 3: Afwezigheden/Aanwezigheden", "Stap 4: GOK leerlingkenmerken",
                             "Stap 5: Weigeringen"}) {
        // The name counts from 1 and the list from 0: "Stap 1" becomes RBStap1 but is FRBStappen
        // index 0, the value GetSyncTYpe returns for it.
        auto* rb = Named<QRadioButton>(S("RBStap%1").arg(FRBStappen.size() + 1), S(stap), groep);
        groepLayout->addWidget(rb);
        connect(rb, &QRadioButton::toggled, this, [this] { UpdateKnoppen(); });
        FRBStappen << rb;
    }
    layout->addWidget(groep);
    UpdateKnoppen();
}

// The order of the captions in the constructor fixes these numbers, so a new step in the middle
// would shift the value the job gets for the later ones.
int TDiscimusSyncVerwijderForm::GetSyncTYpe()
{
    for (int i = 0; i < FRBStappen.size(); ++i)
        if (FRBStappen.at(i)->isChecked())
            return i;
    return -1;
}
