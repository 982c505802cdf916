/*
 * Base for screens that prepare a job on the server, let the user tick its rows and then run or
 * clear it. A derived screen calls MaakJobLijst and MaakKnoppen before JobActiesBijwerken can run,
 * since that uses both the dataset and the actions. FJobID carries the state: OpenJob fetches the
 * rows of that job, and Leegmaken sets it back to -1.
 */
#include "pay/Frmgroepjob.h"

#include "Pickerbasis.h"
#include "Schermdelen.h"
#include "Screenrights.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbgrid.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QAction>
#include <QHBoxLayout>
#include <QToolButton>
#include <QVBoxLayout>

#include <exception>

TGroepJobForm::TGroepJobForm(int jobType, QWidget* parent) : TQumoDBForm(parent), FJobType(jobType)
{
}

TGroepJobForm::~TGroepJobForm() = default;

TDataSource* TGroepJobForm::MaakJobLijst(const QString& provider, const QString& name)
{
    FJob = CreateClientDataSet(provider, name);
    // Without auto-commit a posted tick only waits as a change in the client, until
    // WijzigingenBewaren applies them all together.
    FJob->SetAutoCommit(false);
    FJob->SetCheckField(S(CheckField));
    TDataSource* source = CreateDataSource(FJob);
    source->OnStateChange = [this](TDataSource&) { UpdateActions(); };
    SetMainDataSource(source);
    Screenrights::NoInsertOrDelete(*this);
    return source;
}

void TGroepJobForm::MaakKnoppen(QVBoxLayout* layout)
{
    FAPrepare = Basescreens::NewAction(this, S("&Voorbereiden"), S("APrepare"), [this] { Voorbereiden(); });
    FAExecute = Basescreens::NewAction(this, S("&Aanmaken"), S("AExecute"), [this] { Aanmaken(); });
    FALeegmaken = Basescreens::NewAction(this, S("Leeg&maken"), S("ALeegmaken"), [this] { Leegmaken(); });
    FASelectAll = Basescreens::NewAction(this, S("&Selectie alles"), S("ASelectAll"), [this] { SelecteerAlles(true); });
    FASelectNothing =
        Basescreens::NewAction(this, S("Selectie &niets"), S("ASelectNothing"), [this] { SelecteerAlles(false); });
    FBPrepare = Basescreens::ActionButton(this, FAPrepare, S("BPrepare"));
    auto* knoppen = new QHBoxLayout;
    knoppen->addWidget(FBPrepare);
    knoppen->addWidget(Basescreens::ActionButton(this, FALeegmaken, S("BLeegmaken")));
    knoppen->addWidget(Basescreens::ActionButton(this, FASelectAll, S("BSelectAll")));
    knoppen->addWidget(Basescreens::ActionButton(this, FASelectNothing, S("BSelectNothing")));
    knoppen->addStretch(1);
    layout->addLayout(knoppen);
}

void TGroepJobForm::MaakRaster(QWidget* top, TDataSource* source)
{
    FGrid = Schermdelen::Grid(this, "GRJob", source);
    FGrid->SetCheckField(S(CheckField));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(top);
    layout->addWidget(FGrid, 1);
    resize(900, 720);
}

void TGroepJobForm::JobActiesBijwerken()
{
    const bool rijen = FJob->Active() && !FJob->IsEmpty();
    // Running the job asks only for a prepared, open job, even one without rows; the other three
    // actions need rows to work on.
    FAExecute->setEnabled(FJobID != -1 && FJob->Active());
    FALeegmaken->setEnabled(rijen);
    FASelectAll->setEnabled(rijen);
    FASelectNothing->setEnabled(rijen);
}

void TGroepJobForm::WijzigingenBewaren()
{
    // The row being edited is posted before the changes are counted; the other way round, the last
    // tick could stay behind.
    if (FJob->State() == dsEdit || FJob->State() == dsInsert)
        FJob->Post();
    if (FJob->ChangeCount() > 0)
        FJob->ApplyUpdates(0);
}

void TGroepJobForm::OpenJob()
{
    FJob->Close();
    FJob->ParamByName(S("J_JOBID"))->SetValue(FJobID);
    FJob->ParamByName(S("J_JOBTYPE"))->SetValue(FJobType);
    FJob->Open();
}

void TGroepJobForm::Leegmaken()
{
    const int id = FJobID;
    // The number is given up before the server is called, so the screen counts as having no job
    // even when CleanJob throws. The error is kept, the reset below runs in full, and only then is
    // it raised again.
    FJobID = -1;
    std::exception_ptr fout;
    if (id != -1) {
        try {
            CleanJob(FJobType, id, CreateJobData(FJobData));
        } catch (...) {
            fout = std::current_exception();
        }
    }
    Basescreens::SwitchAction(FBPrepare, FAPrepare);
    KeuzesInschakelen(true);
    KeuzesLeegmaken();
    if (FJob->Active()) {
        if (FJob->State() == dsEdit || FJob->State() == dsInsert)
            FJob->Cancel();
        // Cancel drops the row being edited and CancelUpdates the posted changes not yet applied,
        // so nothing is pending when the rows close.
        FJob->CancelUpdates();
        FJob->Close();
    }
    UpdateActions();
    if (fout)
        std::rethrow_exception(fout);
}

void TGroepJobForm::SelecteerAlles(bool selected)
{
    if (!FJob->Active() || FJob->IsEmpty())
        return;
    FJob->SetSelectedField(S(CheckField), selected);
    UpdateActions();
}
