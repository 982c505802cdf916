#pragma once
// The licences assigned to a user: the SKU and the service plans switched off.

#include "tenantmodel_export.h"

#include "classes/Classes.h"
#include "rtl/Stringlist.h"

#include <QJsonArray>
#include <QJsonValue>
#include <QString>

#include <memory>

class TENANTMODEL_EXPORT TAssignedLicense : public TCollectionItem
{
    QUMO_CLASS(TAssignedLicense)
public:
    TAssignedLicense() = default;
    ~TAssignedLicense() override;

    // Created on first read.
    TStringList* disabledPlans();
    bool HasDisabledPlans() const { return FdisabledPlans && FdisabledPlans->Count() > 0; }
    const QString& skuID() const { return FskuID; }
    void SetskuID(const QString& value) { FskuID = value; }

private:
    std::unique_ptr<TStringList> FdisabledPlans;
    QString FskuID;
};

class TENANTMODEL_EXPORT TAssignedLicenses : public TCollectionOf<TAssignedLicense>
{
public:
    TAssignedLicenses() = default;
    ~TAssignedLicenses() override;

    TAssignedLicense* GetItem(int index) const { return Items(index); }
    // True when the value is an array; only object elements make items,
    // appended to those held. Another kind of value raises EMSGraphException.
    bool FromJSon(const QJsonValue& AJValue);
    void ToJSonArray(QJsonArray& AJArray) const;
    // The answer's "value" when the answer is an object.
    void DoAfterGetAssignedLicense(const QJsonValue& AResponse);
    // The first licence with exactly this SKU id; nullptr when none.
    TAssignedLicense* FindskuID(const QString& ASkuID) const;
};
