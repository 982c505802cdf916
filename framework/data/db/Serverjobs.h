#pragma once
// Server jobs as screens drive them: take a job id, pack the job data, let
// the server prepare rows (read back through a job-data provider), execute,
// and clean the job's rows when done.
//
//     const int jobID = Serverjobs::GetJobID(*conn);
//     Serverjobs::TJobGuard guard(conn, 14, jobID);   // cleans on leaving
//     const QVariant data = Serverjobs::CreateJobData({isID, datum, 0, "+"});
//     Serverjobs::PrepareJob(*conn, 14, jobID, data);
//     ... read and tick the rows through "DSPKlasSelector" (JobID) ...
//     Serverjobs::ExecuteJob(*conn, 14, jobID, data);
//
// Every call raises the server's error (EServerError) unchanged; the screen
// shows it and keeps its state.

#include "qumodata_export.h"
#include "comn/Qumoutils.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

#include <memory>

class TCustomQumoConnection;

namespace Serverjobs {

// The generator every job id comes from.
inline constexpr const char* JobIDGenerator = "GEN_JOBID";

// A new job id.
QUMODATA_EXPORT int GetJobID(TCustomQumoConnection& connection);

// The job-data value of an ordered list: positions are the job's contract.
// Nested lists stay lists; an invalid QVariant becomes a null (empty) value.
QUMODATA_EXPORT QVariant CreateJobData(const QVariantList& values);

QUMODATA_EXPORT void PrepareJob(TCustomQumoConnection& connection, int jobType, int jobID,
                                     const QVariant& jobData);
QUMODATA_EXPORT QString ExecuteJob(TCustomQumoConnection& connection, int jobType, int jobID,
                                        const QVariant& jobData);
QUMODATA_EXPORT TJobResult ExecuteJobWithResult(TCustomQumoConnection& connection, int jobType, int jobID,
                                                     const QVariant& jobData);
// The messages a preparation leaves for its screen: job-data rows of the
// record type MessageRecordType, one line each in J_MEMO, read back in the
// order of their ids through the provider MessagesProvider (parameters
// J_JOBID and J_JOBTYPE). Review providers of a job that leaves messages
// keep to their own record types.
inline constexpr int MessageRecordType = -1000;
inline constexpr const char* MessagesProvider = "DSPJobMeldingen";
QUMODATA_EXPORT QStringList PrepareMessages(TCustomQumoConnection& connection, int jobType, int jobID);

// Removes the job's rows on the server; a screen passes null job data when it
// cleans on closing.
QUMODATA_EXPORT void CleanJob(TCustomQumoConnection& connection, int jobType, int jobID,
                                   const QVariant& jobData = QVariant());

// Cleans a job when it goes out of scope, unless released: the screen that
// took the id cleans its job however it closes. Errors of that last clean
// are swallowed (the screen is going away; the rows go with the next clean).
class QUMODATA_EXPORT TJobGuard
{
public:
    TJobGuard() = default;
    TJobGuard(std::shared_ptr<TCustomQumoConnection> connection, int jobType, int jobID);
    TJobGuard(const TJobGuard&) = delete;
    TJobGuard& operator=(const TJobGuard&) = delete;
    TJobGuard(TJobGuard&& other) noexcept;
    TJobGuard& operator=(TJobGuard&& other) noexcept;
    ~TJobGuard();

    int JobType() const { return FJobType; }
    // -1 when the guard holds no job.
    int JobID() const { return FJobID; }
    bool Active() const { return FConnection != nullptr && FJobID != -1; }
    // Cleans now (errors raise) and holds no job any more.
    void Clean();
    // Holds no job any more, without cleaning.
    void Release();
    // The job data the clean sends (none unless set).
    void SetCleanData(const QVariant& data) { FCleanData = data; }

private:
    void CleanQuietly() noexcept;

    std::shared_ptr<TCustomQumoConnection> FConnection;
    int FJobType = 0;
    int FJobID = -1;
    QVariant FCleanData;
};

} // namespace Serverjobs
