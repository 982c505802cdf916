#pragma once
// The service plans of a bought licence (SKU).

#include "tenantmodel_export.h"

#include "classes/Classes.h"

#include <QJsonValue>
#include <QString>

class TServicePlans;

class TENANTMODEL_EXPORT TServicePlan : public TCollectionItem
{
    QUMO_CLASS(TServicePlan)
public:
    TServicePlan() = default;
    ~TServicePlan() override;

    const QString& servicePlanId() const { return FservicePlanId; }
    const QString& servicePlanName() const { return FservicePlanName; }
    const QString& provisioningStatus() const { return FprovisioningStatus; }
    const QString& appliesTo() const { return FappliesTo; }

private:
    friend class TServicePlans;
    QString FservicePlanId;
    QString FservicePlanName;
    QString FprovisioningStatus;
    QString FappliesTo;
};

class TENANTMODEL_EXPORT TServicePlans : public TCollectionOf<TServicePlan>
{
public:
    TServicePlans() = default;
    ~TServicePlans() override;

    TServicePlan* GetItem(int index) const { return Items(index); }
    // An element whose plan id is already held updates that plan instead of
    // adding one.
    bool FromJSon(const QJsonValue& AJValue);
    // The first plan with exactly this id; nullptr when none.
    TServicePlan* SearchservicePlanId(const QString& AID);

private:
    TServicePlan* FSearchPlan = nullptr;
};
