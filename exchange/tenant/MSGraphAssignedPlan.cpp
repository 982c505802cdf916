/*
 * Turns a JSON array of assigned plans into collection items and gives their UTC assignment moment
 * in local time. A whole answer enters through DoAfterGetAssignedPlan, which passes its "value"
 * member to FromJSon. The stored moment stays UTC; local time is worked out again on each call of
 * assignedDateTimeLT.
 */
#include "MSGraphAssignedPlan.h"

#include "MSGraphJson.h"
#include "MSGraphTypes.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QTimeZone>

QUMO_BEGIN_CLASS(TAssignedPlan, TCollectionItem)
    .DateTime("assignedDateTime", &TAssignedPlan::assignedDateTime, &TAssignedPlan::SetassignedDateTime)
    .String("CapabilityStatus", &TAssignedPlan::CapabilityStatus, &TAssignedPlan::SetCapabilityStatus)
    .String("Service", &TAssignedPlan::Service, &TAssignedPlan::SetService)
    .String("ServicePlanID", &TAssignedPlan::ServicePlanID, &TAssignedPlan::SetServicePlanID)
QUMO_END_CLASS

TDateTime MSGraphAssignedPlan::UtcToLocal(TDateTime AValue)
{
    // 0 is what a plan holds until its moment is set; converting it would shift it by the local
    // offset.
    if (AValue == 0)
        return 0;
    QDateTime utc = Sysutils::DateTimeToQDateTime(AValue);
    // Date and clock time are relabelled as UTC, not shifted. The shift comes in toLocalTime:
    // 10:00 becomes 12:00 in a zone two hours ahead.
    utc = QDateTime(utc.date(), utc.time(), QTimeZone::utc());
    return Sysutils::QDateTimeToDateTime(utc.toLocalTime());
}

TAssignedPlan::~TAssignedPlan() = default;

TDateTime TAssignedPlan::assignedDateTimeLT() const
{
    return MSGraphAssignedPlan::UtcToLocal(FassignedDateTime);
}

TAssignedPlans::~TAssignedPlans() = default;

bool TAssignedPlans::FromJSon(const QJsonValue& AJValue)
{
    QJsonArray array;
    if (!MSGraphJson::MemberArray(
            AJValue, QStringLiteral("Fout bij parsen van AssignedPlans. Niet de verwachtte array structuur"), array))
        return false;
    for (const QJsonValue& element : array) {
        if (!element.isObject())
            continue;
        const QJsonObject jo = element.toObject();
        // Nothing empties the collection first, so a second call adds to the items of the first.
        TAssignedPlan* item = Add();
        item->SetCapabilityStatus(TMSGraphTypes::JStringToString(jo, QStringLiteral("capabilityStatus")));
        item->SetServicePlanID(TMSGraphTypes::JStringToString(jo, QStringLiteral("servicePlanId")));
        item->SetService(TMSGraphTypes::JStringToString(jo, QStringLiteral("service")));
        item->SetassignedDateTime(TMSGraphTypes::JStringToDate(jo, QStringLiteral("assignedDateTime")));
    }
    return true;
}

void TAssignedPlans::DoAfterGetAssignedPlan(const QJsonValue& AResponse)
{
    if (!AResponse.isObject())
        return;
    const QJsonObject jo = AResponse.toObject();
    if (jo.contains(QStringLiteral("value")))
        FromJSon(jo.value(QStringLiteral("value")));
}
