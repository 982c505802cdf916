/*
 * Runs a server job in steps around one grid of candidate rows: HaalOp prepares the job and shows
 * its rows, Verwerk executes it, and Opkuisen cleans it and empties the grid. FPrepared tells
 * whether the grid holds a job that may be executed, and FPreparedMaster for which master row it
 * was made. A changed choice or another master row leads to Opkuisen, so a job is not executed for
 * a selection it was not prepared for. Subclasses supply the job's values, the test for complete
 * choices and the master's key field.
 */
#include "Toewijzingbasis.h"

#include "Screenrights.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "widgets/Dbgrid.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

TToewijzingBasisForm::TToewijzingBasisForm(QWidget* parent, int jobType, const QString& rowsProvider)
    : TQumoDBForm(parent)
    , FJobType(jobType)
    , FMasterWatch(std::make_unique<TDataSourceWatch>())
{
    CDSToewijzing = CreateClientDataSet(rowsProvider, S("CDSToewijzing"));
    CDSToewijzing->SetIDField(S("J_ID"));
    CDSToewijzing->ParamByName(S("J_JOBID"))->SetValue(0);
    // Runs after each opening, so a reopened grid gets its locks and its button states again. Only
    // J_BOOLEAN1, the tick, stays writable.
    CDSToewijzing->AfterOpen = [this](TDataSet& dataSet) {
        for (int i = 0; i < dataSet.FieldCount(); ++i)
            if (dataSet.Fields(i)->FieldName().compare(S("J_BOOLEAN1"), Qt::CaseInsensitive) != 0)
                dataSet.Fields(i)->SetReadOnly(true);
        UpdateButtons();
    };
    auto* source = CreateDataSource(CDSToewijzing);
    SetMainDataSource(source);
    // Only the tick is edited.
    Screenrights::NoInsertOrDelete(*this);

    // A change event can also come while the master stays on the same row, so the ids are compared
    // before the job is dropped. Once Opkuisen has cleared FPrepared, further scrolling does
    // nothing until the next HaalOp.
    FMasterWatch->OnEvent = [this](TDataEvent event, TField*) {
        if ((event == deDataSetScroll || event == deDataSetChange) && FPrepared && MasterID() != FPreparedMaster)
            RunUserAction([this] { Opkuisen(); });
    };

    BHaalOp = new QPushButton(S("Haal op"), this);
    BHaalOp->setObjectName(S("BHaalOp"));
    connect(BHaalOp, &QPushButton::clicked, this, Guarded([this] { HaalOp(); }));
    BSelectieAlles = new QPushButton(S("Selectie &alles"), this);
    BSelectieAlles->setObjectName(S("BSelectieAlles"));
    connect(BSelectieAlles, &QPushButton::clicked, this,
            Guarded([this] { CDSToewijzing->SetSelectedField(S("J_BOOLEAN1"), true); }));
    BSelectieNiets = new QPushButton(S("Selectie &niets"), this);
    BSelectieNiets->setObjectName(S("BSelectieNiets"));
    connect(BSelectieNiets, &QPushButton::clicked, this,
            Guarded([this] { CDSToewijzing->SetSelectedField(S("J_BOOLEAN1"), false); }));
    BVerwerk = new QPushButton(S("Verwerk"), this);
    BVerwerk->setObjectName(S("BVerwerk"));
    connect(BVerwerk, &QPushButton::clicked, this, Guarded([this] { Verwerk(); }));
    GRToewijzing = new TQumoDBgrid(this);
    GRToewijzing->setObjectName(S("GRToewijzing"));
    GRToewijzing->SetDataSource(source);
    GRToewijzing->SetCheckField(S("J_BOOLEAN1"));

    FChoices = new QVBoxLayout;
    auto* knoppen = new QHBoxLayout;
    for (QPushButton* button : {BHaalOp, BSelectieAlles, BSelectieNiets, BVerwerk})
        knoppen->addWidget(button);
    knoppen->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(FChoices);
    layout->addLayout(knoppen);
    layout->addWidget(GRToewijzing, 1);
}

// Defined here because the header only forward-declares TDataSourceWatch, and unique_ptr needs the
// complete type to delete it.
TToewijzingBasisForm::~TToewijzingBasisForm() = default;

void TToewijzingBasisForm::InitDataModule()
{
    CDSToewijzing->Open();
}

void TToewijzingBasisForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    // Without a master the watch gets no source, and MasterID gives -1.
    FMasterWatch->SetSource(master ? FindDataSourceWithField(master, MasterKeyField()) : nullptr);
}

void TToewijzingBasisForm::showEvent(QShowEvent* event)
{
    TQumoDBForm::showEvent(event);
    // The id is fetched once and kept when the form is shown again. The grid's own parameter stays
    // 0 until HaalOp passes the id on.
    if (FJobID == 0)
        FJobID = GetJobID();
}

TCloseQueryResult TToewijzingBasisForm::CloseQuery()
{
    // A tick half made goes with the job, which the base cleans.
    CancelEdit();
    return TCloseQueryResult::cqDiscard;
}

int TToewijzingBasisForm::MasterID() const
{
    TDataSource* master = MasterBrowserSource();
    TDataSource* source = master ? FindDataSourceWithField(master, MasterKeyField()) : nullptr;
    if (!source || !source->DataSet() || !source->DataSet()->Active() || source->DataSet()->IsEmpty())
        return -1;
    return source->DataSet()->FieldByName(MasterKeyField())->AsInteger();
}

void TToewijzingBasisForm::HaalOp()
{
    // Read first because it raises an error when a choice is missing; the job and the grid are
    // then still untouched.
    const QVariantList values = JobValues();
    if (FJobID == 0)
        FJobID = GetJobID();
    CancelEdit();
    // The same job id serves every fetch, so the rows of the previous one have to go before new
    // ones are prepared.
    CleanJob(FJobType, FJobID);
    PrepareJob(FJobType, FJobID, CreateJobData(values));
    FPrepared = true;
    // Kept for the master watch, which compares later rows with this id.
    FPreparedMaster = MasterID();
    CDSToewijzing->RefreshParam(S("J_JOBID"), FJobID);
    UpdateButtons();
}

void TToewijzingBasisForm::Verwerk()
{
    if (!FPrepared)
        Qumoutils::RaiseClientError(S("Druk eerst op 'Haal op'."));
    // Posts a tick that is still being edited; without this the job would run without the last
    // change.
    CDSToewijzing->CheckBrowseMode();
    ExecuteJob(FJobType, FJobID, CreateJobData(JobValues()));
    // Not reached when ExecuteJob raises an error: FPrepared stays set and the user can try again.
    Opkuisen();
}

void TToewijzingBasisForm::ChoiceChanged()
{
    if (FPrepared)
        Opkuisen();
    UpdateButtons();
}

void TToewijzingBasisForm::CancelEdit()
{
    if (CDSToewijzing->Active() && (CDSToewijzing->State() == dsEdit || CDSToewijzing->State() == dsInsert))
        CDSToewijzing->Cancel();
}

void TToewijzingBasisForm::Opkuisen()
{
    CancelEdit();
    if (FJobID != 0)
        CleanJob(FJobType, FJobID);
    FPrepared = false;
    // The job id is unchanged, but its rows have been cleaned, so reopening leaves the grid empty.
    // A dataset that was never opened stays closed.
    if (CDSToewijzing->Active())
        CDSToewijzing->Reopen();
    UpdateButtons();
}

void TToewijzingBasisForm::UpdateButtons()
{
    // BVerwerk is the last button the constructor makes, so once it exists the other three do too.
    // An update before that moment has nothing to set.
    if (!BVerwerk)
        return;
    const bool rijen = CDSToewijzing->Active() && !CDSToewijzing->IsEmpty();
    BHaalOp->setEnabled(CanFetch());
    BSelectieAlles->setEnabled(rijen);
    BSelectieNiets->setEnabled(rijen);
    BVerwerk->setEnabled(rijen);
}
