/*
 * Turns a JSON array of service plans into collection items, one for each element that is an
 * object. MemberArray first sorts out absent, null and wrongly typed input, so the loop sees only
 * a real array.
 */
#include "MSGraphProvisionedPlan.h"

#include "MSGraphJson.h"
#include "MSGraphTypes.h"

#include <QJsonArray>
#include <QJsonObject>

QUMO_BEGIN_CLASS(TProvisionedPlan, TCollectionItem)
    .String("capabilityStatus", &TProvisionedPlan::capabilityStatus, &TProvisionedPlan::SetcapabilityStatus)
    .String("provisioningStatus", &TProvisionedPlan::provisioningStatus, &TProvisionedPlan::SetprovisioningStatus)
    .String("service", &TProvisionedPlan::service, &TProvisionedPlan::Setservice)
QUMO_END_CLASS

TProvisionedPlan::~TProvisionedPlan() = default;
TProvisionedPlans::~TProvisionedPlans() = default;

bool TProvisionedPlans::FromJSon(const QJsonValue& AJValue)
{
    QJsonArray array;
    // Absent or null input returns false and adds nothing; another kind raises EMSGraphException
    // with this text.
    if (!MSGraphJson::MemberArray(
            AJValue, QStringLiteral("Fout bij parsen van ProvisionedPlans. Niet de verwachtte array structuur"), array))
        return false;
    for (const QJsonValue& element : array) {
        // Skipped before Add(), so a stray element leaves no blank plan behind.
        if (!element.isObject())
            continue;
        const QJsonObject jo = element.toObject();
        // Nothing is cleared first: reading an array of three plans twice adds six items.
        TProvisionedPlan* item = Add();
        item->SetcapabilityStatus(TMSGraphTypes::JStringToString(jo, QStringLiteral("capabilityStatus")));
        item->Setservice(TMSGraphTypes::JStringToString(jo, QStringLiteral("service")));
        item->SetprovisioningStatus(TMSGraphTypes::JStringToString(jo, QStringLiteral("provisioningStatus")));
    }
    // Also true for an empty array, so true does not mean that plans were added.
    return true;
}
