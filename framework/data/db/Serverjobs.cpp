/*
 * Passes job calls on to the server object of a connection and looks after the id and arguments
 * they share. GetJobID supplies the number, CreateJobData packs the positional values, and the
 * same type, id and data then go through preparing, executing and cleaning. TJobGuard ties the
 * cleaning to a scope; an id of -1 or a null connection marks it as empty. Server errors pass
 * through, except where the guard cleans quietly.
 */
#include "Serverjobs.h"

#include "db/Connection.h"

#include <limits>
#include <utility>

namespace Serverjobs {

int GetJobID(TCustomQumoConnection& connection)
{
    const qint64 id = connection.GetNewID(QString::fromLatin1(JobIDGenerator));
    // The generator counts in 64 bits but a job id is an int, so 2147483648 raises here instead of
    // wrapping to a negative id.
    if (id <= 0 || id > std::numeric_limits<int>::max())
        Qumoutils::RaiseServerError(QStringLiteral("De server gaf een ongeldig jobnummer: %d"), {id});
    return static_cast<int>(id);
}

QVariant CreateJobData(const QVariantList& values)
{
    // Every input value yields exactly one output value, so positions hold: {5, invalid, {"a",
    // "b"}} stays three long, with a null in the middle and a nested list at the end.
    QVariantList packed;
    packed.reserve(values.size());
    for (const QVariant& value : values) {
        if (!value.isValid())
            packed << QVariant();
        else if (value.metaType().id() == QMetaType::QVariantList)
            packed << CreateJobData(value.toList());
        else if (value.metaType().id() == QMetaType::QStringList)
            // A list of texts travels as a list of values, as any nested list.
            packed << CreateJobData(QVariant(value.toStringList()).toList());
        else
            packed << value;
    }
    return QVariant(packed);
}

void PrepareJob(TCustomQumoConnection& connection, int jobType, int jobID, const QVariant& jobData)
{
    connection.RequireServer()->PrepareJob(jobType, jobID, jobData);
}

QString ExecuteJob(TCustomQumoConnection& connection, int jobType, int jobID, const QVariant& jobData)
{
    return connection.RequireServer()->ExecuteJob(jobType, jobID, jobData);
}

TJobResult ExecuteJobWithResult(TCustomQumoConnection& connection, int jobType, int jobID, const QVariant& jobData)
{
    return connection.RequireServer()->ExecuteJobWithResult(jobType, jobID, jobData);
}

QStringList PrepareMessages(TCustomQumoConnection& connection, int jobType, int jobID)
{
    const TDataPacket packet = connection.RequireServer()->GetRecords(
        QString::fromLatin1(MessagesProvider),
        {{QStringLiteral("J_JOBID"), jobID}, {QStringLiteral("J_JOBTYPE"), jobType}});
    const int memo = packet.FieldIndex(QStringLiteral("J_MEMO"));
    QStringList lines;
    // Without the column there is nothing to show, so the caller gets an empty list and no error.
    if (memo < 0)
        return lines;
    for (const QVariantList& row : packet.Rows)
        lines << row.value(memo).toString();
    return lines;
}

void CleanJob(TCustomQumoConnection& connection, int jobType, int jobID, const QVariant& jobData)
{
    connection.RequireServer()->CleanJob(jobType, jobID, jobData);
}

// --- TJobGuard

TJobGuard::TJobGuard(std::shared_ptr<TCustomQumoConnection> connection, int jobType, int jobID)
    : FConnection(std::move(connection)), FJobType(jobType), FJobID(jobID)
{
}

TJobGuard::TJobGuard(TJobGuard&& other) noexcept
    : FConnection(std::move(other.FConnection)), FJobType(other.FJobType), FJobID(other.FJobID),
      FCleanData(std::move(other.FCleanData))
{
    // The emptied source must not clean the job a second time when it is destroyed.
    other.FJobID = -1;
}

TJobGuard& TJobGuard::operator=(TJobGuard&& other) noexcept
{
    if (this != &other) {
        // The job held so far is cleaned before its id is overwritten, as afterwards nothing here
        // would know it. The self-assignment test keeps this from cleaning the job that is to be
        // kept.
        CleanQuietly();
        FConnection = std::move(other.FConnection);
        FJobType = other.FJobType;
        FJobID = other.FJobID;
        FCleanData = std::move(other.FCleanData);
        other.FJobID = -1;
    }
    return *this;
}

TJobGuard::~TJobGuard()
{
    CleanQuietly();
}

void TJobGuard::Clean()
{
    if (!Active())
        return;
    // The guard is emptied before the server call, so when CleanJob raises, the destructor does
    // not try again. The local pointer keeps the connection alive during the call.
    const std::shared_ptr<TCustomQumoConnection> connection = std::move(FConnection);
    const int jobID = std::exchange(FJobID, -1);
    CleanJob(*connection, FJobType, jobID, FCleanData);
}

void TJobGuard::Release()
{
    FConnection.reset();
    FJobID = -1;
}

void TJobGuard::CleanQuietly() noexcept
{
    // This runs from the destructor and the noexcept move assignment, where an escaping exception
    // would end the program.
    try {
        Clean();
    } catch (...) {
        // Closing must not fail over rows the server will lose with the next clean.
    }
}

} // namespace Serverjobs
