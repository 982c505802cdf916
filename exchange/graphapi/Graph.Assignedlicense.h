#pragma once
// A licence assigned to a user, and a list of them. The tenant model has
// classes of these names (differing only in case), hence the unit's
// namespace.

#include "cloudapi_export.h"
#include "Graph.Types.h"

namespace Graph::Assignedlicense {

class CLOUDAPI_EXPORT TassignedLicense : public TGraphObject
{
    QUMO_CLASS(TassignedLicense)
public:
    TassignedLicense();
    ~TassignedLicense() override;

    const TGraphGuidArray& disabledPlans() const { return FdisabledPlans; }
    void SetdisabledPlans(const TGraphGuidArray& value) { FdisabledPlans = value; }
    const TGraphGuid& skuId() const { return FskuId; }
    void SetskuId(const TGraphGuid& value) { FskuId = value; }

private:
    TGraphGuidArray FdisabledPlans;
    TGraphGuid FskuId;
};

class CLOUDAPI_EXPORT TassignedLicenses : public TCollectionOf<TassignedLicense>
{
public:
    TassignedLicenses();
    ~TassignedLicenses() override;
};

} // namespace Graph::Assignedlicense
