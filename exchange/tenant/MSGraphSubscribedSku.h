#pragma once
// The licences (SKUs) a tenant has bought, with their units and plans.

#include "tenantmodel_export.h"

#include "MSGraphTypes.h"
#include "classes/Classes.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <memory>

class TLicenseUnitsDetail;
class TServicePlans;

class TENANTMODEL_EXPORT ESubscribedSkuSException : public EMSGraphException
{
public:
    using EMSGraphException::EMSGraphException;
    ~ESubscribedSkuSException() override;
};

class TENANTMODEL_EXPORT TSubscribedSku : public TCollectionItem
{
    QUMO_CLASS(TSubscribedSku)
public:
    TSubscribedSku();
    ~TSubscribedSku() override;

    // False for anything but an object. Errors while reading raise
    // ESubscribedSkuSException.
    bool FromJSon(const QJsonValue& AJValue);
    bool FromJSon(const QJsonObject& AJO);

    const QString& CapabilityStatus() const { return FCapabilityStatus; }
    const QString& ID() const { return FID; }
    const QString& SkuId() const { return FSkuID; }
    const QString& SkuPartNumber() const { return FSkuPartNumber; }
    const QString& AppliesTo() const { return FAppliesTo; }
    int ConsumedUnits() const { return FConsumedUnits; }
    // Created on first read.
    TLicenseUnitsDetail* PrepaidUnits();
    TServicePlans* ServicePlans();
    // The object last read.
    const QJsonObject& JO() const { return FJO; }

private:
    QString FSkuPartNumber;
    QString FSkuID;
    QString FCapabilityStatus;
    std::unique_ptr<TLicenseUnitsDetail> FPrepaidUnits;
    QString FAppliesTo;
    QString FID;
    int FConsumedUnits = -1;
    std::unique_ptr<TServicePlans> FServicePlans;
    QJsonObject FJO;
};

class TENANTMODEL_EXPORT TSubscribedSkuS : public TCollectionOf<TSubscribedSku>
{
public:
    TSubscribedSkuS() = default;
    ~TSubscribedSkuS() override;

    TSubscribedSku* GetItem(int index) const { return Items(index); }
    // Every element of the answer's "value" array into a new item.
    void DoAfterListSubscribedSKUS(const QJsonValue& AResponse);
    // An object answer into one new item.
    void DoAfterGetSubscribedSku(const QJsonValue& AResponse);
    // The first item with exactly this SKU id / id; nullptr when none.
    TSubscribedSku* GetSubscibedSKUFromSKUID(const QString& ASkuID) const;
    TSubscribedSku* getSubscibedSKUFromID(const QString& AID) const;
};
