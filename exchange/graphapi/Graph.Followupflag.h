/*
 * Holds a flag's status with its completion and due dates as three separate values; changing the
 * status does not touch the dates.
 */
#pragma once
// The follow-up flag of a mail message.

#include "cloudapi_export.h"
#include "Graph.Types.h"

#include <QDateTime>

// The order is tied to the list of names in the class description, so a new status needs a name at
// the same position there.
enum class TFollowupFlagStatus : quint8 { notFlagged, complete, flagged };

class CLOUDAPI_EXPORT TfollowupFlag : public TGraphObject
{
    QUMO_CLASS(TfollowupFlag)
public:
    TfollowupFlag();
    ~TfollowupFlag() override;

    const QDateTime& completedDateTime() const { return FcompletedDateTime; }
    void SetcompletedDateTime(const QDateTime& value) { FcompletedDateTime = value; }
    const QDateTime& dueDateTime() const { return FdueDateTime; }
    void SetdueDateTime(const QDateTime& value) { FdueDateTime = value; }
    TFollowupFlagStatus flagStatus() const { return FflagStatus; }
    void SetflagStatus(TFollowupFlagStatus value) { FflagStatus = value; }

private:
    // Null until set, as is the due date.
    QDateTime FcompletedDateTime;
    QDateTime FdueDateTime;
    TFollowupFlagStatus FflagStatus = TFollowupFlagStatus::notFlagged;
};
