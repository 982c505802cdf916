/*
 * Picks the organisation out of a Graph answer and passes its domain array on to the
 * TVerifiedDomains object.
 */
#include "MSGraphOrganization.h"

#include "MSGraphAssignedPlan.h"
#include "MSGraphProvisionedPlan.h"
#include "MSGraphVerifiedDomains.h"

#include <QJsonArray>
#include <QJsonObject>

// All three parts are made at once, so the getters never return null.
TMSGraphOrganization::TMSGraphOrganization()
    : FAssignedPlans(std::make_unique<TAssignedPlans>())
    , FProvisionedPlans(std::make_unique<TProvisionedPlans>())
    , FVerifiedDomains(std::make_unique<TVerifiedDomains>())
{
}

// Defined here because the headers above complete the types that the unique_ptr members delete.
TMSGraphOrganization::~TMSGraphOrganization() = default;

void TMSGraphOrganization::DoAfterGetOrgDetails(const QJsonValue& AResponse)
{
    if (!AResponse.isObject())
        return;
    const QJsonObject answer = AResponse.toObject();
    const QJsonValue value = answer.value(QStringLiteral("value"));
    if (!value.isArray())
        return;
    const QJsonValue first = value.toArray().isEmpty() ? QJsonValue() : value.toArray().first();
    // With an empty "value" array, or a first element that is no object, the domains are looked up
    // in the answer itself.
    const QJsonObject org = first.isObject() ? first.toObject() : answer;
    const QJsonValue domains = org.value(QStringLiteral("verifiedDomains"));
    // Without a domain array the earlier domains stay untouched.
    if (domains.isArray())
        FVerifiedDomains->FromJSon(domains);
}
