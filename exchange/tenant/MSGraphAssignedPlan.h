#pragma once
// The service plans assigned to a user or a tenant.

#include "tenantmodel_export.h"

#include "classes/Classes.h"
#include "rtl/Datetime.h"

#include <QJsonValue>
#include <QString>

class TENANTMODEL_EXPORT TAssignedPlan : public TCollectionItem
{
    QUMO_CLASS(TAssignedPlan)
public:
    TAssignedPlan() = default;
    ~TAssignedPlan() override;

    // UTC.
    TDateTime assignedDateTime() const { return FassignedDateTime; }
    void SetassignedDateTime(TDateTime value) { FassignedDateTime = value; }
    // The same moment in local time; 0 stays 0.
    TDateTime assignedDateTimeLT() const;
    const QString& CapabilityStatus() const { return FCapabilityStatus; }
    void SetCapabilityStatus(const QString& value) { FCapabilityStatus = value; }
    const QString& Service() const { return Fservice; }
    void SetService(const QString& value) { Fservice = value; }
    const QString& ServicePlanID() const { return FServicePlanID; }
    void SetServicePlanID(const QString& value) { FServicePlanID = value; }

private:
    QString FCapabilityStatus;
    QString FServicePlanID;
    QString Fservice;
    TDateTime FassignedDateTime = 0;
};

class TENANTMODEL_EXPORT TAssignedPlans : public TCollectionOf<TAssignedPlan>
{
public:
    TAssignedPlans() = default;
    ~TAssignedPlans() override;

    TAssignedPlan* GetItem(int index) const { return Items(index); }
    // As the other array readers (see TAssignedLicenses::FromJSon).
    bool FromJSon(const QJsonValue& AJValue);
    void DoAfterGetAssignedPlan(const QJsonValue& AResponse);
};

namespace MSGraphAssignedPlan {
// A UTC TDateTime in local time; 0 stays 0.
TENANTMODEL_EXPORT TDateTime UtcToLocal(TDateTime AValue);
} // namespace MSGraphAssignedPlan
