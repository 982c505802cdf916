/*
 * Passes one job's type, id and data to the form's job calls and remembers whether a preparation
 * succeeded.
 */
#include "Voorbereidejob.h"

#include "widgets/Qumoform.h"

TVoorbereideJob::TVoorbereideJob(TQumoForm& form, int jobType) : FForm(form), FJobType(jobType) {}

void TVoorbereideJob::Prepare(const QVariantList& data, bool nieuweID)
{
    if (nieuweID) {
        // Must run before FJobData is replaced, because CleanJob gets the old id with the old
        // data.
        Clean();
        FJobID = -1;
    }
    FJobData = data;
    if (FJobID == -1)
        FJobID = FForm.GetJobID();
    // Stays false if PrepareJob throws, so Clean then sends nothing.
    FVoorbereid = false;
    FForm.PrepareJob(FJobType, FJobID, TQumoForm::CreateJobData(FJobData));
    FVoorbereid = true;
}

QString TVoorbereideJob::Execute()
{
    return FForm.ExecuteJob(FJobType, FJobID, TQumoForm::CreateJobData(FJobData));
}

void TVoorbereideJob::Clean()
{
    if (FJobID == -1 || !FVoorbereid)
        return;
    FVoorbereid = false;
    FForm.CleanJob(FJobType, FJobID, TQumoForm::CreateJobData(FJobData));
}
