/*
 * Holds service plans as three plain texts each, in a typed collection that fills itself from
 * JSON.
 */
#pragma once
// The service plans provisioned for a user or a tenant.

#include "tenantmodel_export.h"

#include "classes/Classes.h"

#include <QJsonValue>
#include <QString>

// The texts are stored as given, without a check against known states.
class TENANTMODEL_EXPORT TProvisionedPlan : public TCollectionItem
{
    QUMO_CLASS(TProvisionedPlan)
public:
    TProvisionedPlan() = default;
    ~TProvisionedPlan() override;

    const QString& capabilityStatus() const { return FcapabilityStatus; }
    void SetcapabilityStatus(const QString& value) { FcapabilityStatus = value; }
    const QString& provisioningStatus() const { return FprovisioningStatus; }
    void SetprovisioningStatus(const QString& value) { FprovisioningStatus = value; }
    const QString& service() const { return Fservice; }
    void Setservice(const QString& value) { Fservice = value; }

private:
    QString FcapabilityStatus;
    QString FprovisioningStatus;
    QString Fservice;
};

class TENANTMODEL_EXPORT TProvisionedPlans : public TCollectionOf<TProvisionedPlan>
{
public:
    TProvisionedPlans() = default;
    ~TProvisionedPlans() override;

    // The item stays in the collection, so changes made through the pointer show there; do not
    // delete it.
    TProvisionedPlan* GetItem(int index) const { return Items(index); }
    // Appends to the present items. The result tells whether an array was given, not whether it
    // held plans.
    bool FromJSon(const QJsonValue& AJValue);
};
