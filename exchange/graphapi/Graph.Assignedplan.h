#pragma once
// A service plan assigned to a user, and a list of them. The tenant model
// has classes of these names, hence the unit's namespace.

#include "cloudapi_export.h"
#include "Graph.Types.h"

#include <QDateTime>

namespace Graph::Assignedplan {

class CLOUDAPI_EXPORT TAssignedPlan : public TGraphObject
{
    QUMO_CLASS(TAssignedPlan)
public:
    TAssignedPlan();
    ~TAssignedPlan() override;

    const QDateTime& assignedDateTime() const { return FassignedDateTime; }
    void SetassignedDateTime(const QDateTime& value) { FassignedDateTime = value; }
    const QString& capabilityStatus() const { return FcapabilityStatus; }
    void SetcapabilityStatus(const QString& value) { FcapabilityStatus = value; }
    const QString& service() const { return Fservice; }
    void Setservice(const QString& value) { Fservice = value; }
    const TGraphGuid& servicePlanId() const { return FservicePlanId; }
    void SetservicePlanId(const TGraphGuid& value) { FservicePlanId = value; }

private:
    QDateTime FassignedDateTime;
    QString FcapabilityStatus;
    QString Fservice;
    TGraphGuid FservicePlanId;
};

class CLOUDAPI_EXPORT TAssignedPlans : public TCollectionOf<TAssignedPlan>
{
public:
    TAssignedPlans();
    ~TAssignedPlans() override;
};

} // namespace Graph::Assignedplan
