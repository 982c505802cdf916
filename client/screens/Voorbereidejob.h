#pragma once
// A server job that a screen prepares, shows and cleans: the payment
// overviews of adult and arts education (the voucher statements, the
// refunds due) keep one of these per job instead of a job id, its data and
// a "prepared" flag of their own.
//
//     TVoorbereideJob FCheques{*this, 234};
//     FCheques.Prepare({isID, scID, jaar, werkdatum});   // takes an id once
//     CDSCheques->ParamByName("JobID")->SetValue(FCheques.JobID());
//     FCheques.Execute();                                // same id and data
//     FCheques.Clean();                                  // "&Leegmaken"
//
// The id is -1 until the first preparation. With `nieuweID` each
// preparation cleans the previous job first and takes a new id, so a
// screen never holds more than one prepared job. The screen's own job
// tracking cleans what is still prepared when the screen closes.

#include "basescreens_export.h"

#include <QVariant>
#include <QVariantList>

class TQumoForm;

class BASESCREENS_EXPORT TVoorbereideJob
{
public:
    TVoorbereideJob(TQumoForm& form, int jobType);

    int JobType() const { return FJobType; }
    int JobID() const { return FJobID; }
    const QVariantList& JobData() const { return FJobData; }
    bool Voorbereid() const { return FVoorbereid; }

    // Prepares the job with `data` on the screen's id (one taken when there
    // is none). With `nieuweID` a job prepared before is cleaned first and
    // a new id taken.
    void Prepare(const QVariantList& data, bool nieuweID = false);
    // Executes the job on the id and data of the last preparation.
    QString Execute();
    // Cleans the prepared job (nothing when none is prepared); the id stays
    // the screen's for the next preparation.
    void Clean();

private:
    TQumoForm& FForm;
    int FJobType;
    int FJobID = -1;
    QVariantList FJobData;
    bool FVoorbereid = false;
};
