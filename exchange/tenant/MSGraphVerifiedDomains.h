/*
 * Declares one domain and the collection that holds such domains. The collection builds its items
 * itself in FromJSon, and callers then read them by index through GetItem. Each item owns its
 * capabilities list.
 */
#pragma once
// The verified domains of a tenant.

#include "tenantmodel_export.h"

#include "classes/Classes.h"
#include "rtl/Stringlist.h"

#include <QJsonValue>
#include <QString>

#include <memory>

class TENANTMODEL_EXPORT TVerifiedDomain : public TCollectionItem
{
    QUMO_CLASS(TVerifiedDomain)
public:
    TVerifiedDomain() = default;
    ~TVerifiedDomain() override;

    // Created on first read.
    TStringList* Capabilities();
    bool IsDefault() const { return FIsDefault; }
    void SetIsDefault(bool value) { FIsDefault = value; }
    bool Initial() const { return FInitial; }
    void SetInitial(bool value) { FInitial = value; }
    const QString& Name() const { return FName; }
    void SetName(const QString& value) { FName = value; }
    const QString& DType() const { return FDType; }
    void SetDType(const QString& value) { FDType = value; }

private:
    // Empty until Capabilities() is first called, which is why that getter is not const. The
    // getter hands out a bare pointer that stays owned here, so callers must not delete it or keep
    // it beyond the item's life.
    std::unique_ptr<TStringList> FCapabilities;
    bool FIsDefault = false;
    bool FInitial = false;
    QString FName;
    QString FDType;
};

class TENANTMODEL_EXPORT TVerifiedDomains : public TCollectionOf<TVerifiedDomain>
{
public:
    TVerifiedDomains() = default;
    ~TVerifiedDomains() override;

    TVerifiedDomain* GetItem(int index) const { return Items(index); }
    bool FromJSon(const QJsonValue& AJValue);
};
