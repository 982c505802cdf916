/*
 * Fills a collection of service plans from a JSON array, matching on servicePlanId, so reading a
 * later array refreshes the plans already held and adds the rest. FromJSon looks up each element
 * through SearchservicePlanId before it adds one. Plans that the new array no longer mentions stay
 * in the collection.
 */
#include "MSGraphServicePlan.h"

#include "MSGraphJson.h"
#include "MSGraphTypes.h"

#include <QJsonArray>
#include <QJsonObject>

QUMO_BEGIN_CLASS(TServicePlan, TCollectionItem)
    .String("servicePlanId", &TServicePlan::servicePlanId, nullptr)
    .String("servicePlanName", &TServicePlan::servicePlanName, nullptr)
    .String("provisioningStatus", &TServicePlan::provisioningStatus, nullptr)
    .String("appliesTo", &TServicePlan::appliesTo, nullptr)
QUMO_END_CLASS

TServicePlan::~TServicePlan() = default;
TServicePlans::~TServicePlans() = default;

TServicePlan* TServicePlans::SearchservicePlanId(const QString& AID)
{
    // The member outlives the call, so without this reset a search without a match would return
    // the previous hit.
    FSearchPlan = nullptr;
    for (int i = 0; i < Count(); ++i) {
        if (Items(i)->servicePlanId() == AID) {
            FSearchPlan = Items(i);
            break;
        }
    }
    return FSearchPlan;
}

bool TServicePlans::FromJSon(const QJsonValue& AJValue)
{
    QJsonArray array;
    if (!MSGraphJson::MemberArray(
            AJValue, QStringLiteral("Fout bij parsen van ServicePlans. Niet de verwachtte array structuur"), array))
        return false;
    for (const QJsonValue& element : array) {
        if (!element.isObject())
            continue;
        const QJsonObject jo = element.toObject();
        const QString id = TMSGraphTypes::JStringToString(jo, QStringLiteral("servicePlanId"));
        // An element without servicePlanId has the empty id, so a second such element updates the
        // plan of the first.
        TServicePlan* plan = SearchservicePlanId(id);
        if (!plan) {
            plan = Add();
            plan->FservicePlanId = id;
        }
        plan->FservicePlanName = TMSGraphTypes::JStringToString(jo, QStringLiteral("servicePlanName"));
        plan->FprovisioningStatus = TMSGraphTypes::JStringToString(jo, QStringLiteral("provisioningStatus"));
        plan->FappliesTo = TMSGraphTypes::JStringToString(jo, QStringLiteral("appliesTo"));
    }
    return true;
}
