#pragma once
// The tenant's organisation: its plans and verified domains.

#include "tenantmodel_export.h"

#include <QJsonValue>

#include <memory>

class TAssignedPlans;
class TProvisionedPlans;
class TVerifiedDomains;

class TENANTMODEL_EXPORT TMSGraphOrganization
{
public:
    TMSGraphOrganization();
    ~TMSGraphOrganization();
    TMSGraphOrganization(const TMSGraphOrganization&) = delete;
    TMSGraphOrganization& operator=(const TMSGraphOrganization&) = delete;

    // Reads the verified domains of the answer's first organisation (only
    // those; the plans are not read here).
    void DoAfterGetOrgDetails(const QJsonValue& AResponse);

    TAssignedPlans* AssignedPlans() const { return FAssignedPlans.get(); }
    TProvisionedPlans* ProvisionedPlans() const { return FProvisionedPlans.get(); }
    TVerifiedDomains* VerifiedDomains() const { return FVerifiedDomains.get(); }

private:
    std::unique_ptr<TAssignedPlans> FAssignedPlans;
    std::unique_ptr<TProvisionedPlans> FProvisionedPlans;
    std::unique_ptr<TVerifiedDomains> FVerifiedDomains;
};
