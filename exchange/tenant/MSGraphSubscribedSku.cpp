/*
 * Turns Graph answers about subscribed SKUs into collection items. The DoAfter methods unwrap the
 * answer and add an item for each SKU; FromJSon then copies the plain members and passes
 * prepaidUnits and servicePlans to child objects. Nothing checks for an SKU already held, so a
 * repeated answer adds it again and the lookups return the first match.
 */
#include "MSGraphSubscribedSku.h"

#include "MSGraphServicePlan.h"
#include "MSGraphlicenseUnitsDetail.h"

#include <QJsonArray>

QUMO_BEGIN_CLASS(TSubscribedSku, TCollectionItem)
    .String("CapabilityStatus", &TSubscribedSku::CapabilityStatus, nullptr)
    .String("ID", &TSubscribedSku::ID, nullptr)
    .String("SkuId", &TSubscribedSku::SkuId, nullptr)
    .String("SkuPartNumber", &TSubscribedSku::SkuPartNumber, nullptr)
    .String("AppliesTo", &TSubscribedSku::AppliesTo, nullptr)
    .Int("ConsumedUnits", &TSubscribedSku::ConsumedUnits, nullptr)
QUMO_END_CLASS

ESubscribedSkuSException::~ESubscribedSkuSException() = default;

// Constructor and destructor stand here because the header only forward-declares the two types
// held by unique_ptr, and destroying them needs the complete types included above.
TSubscribedSku::TSubscribedSku() = default;
TSubscribedSku::~TSubscribedSku() = default;

TLicenseUnitsDetail* TSubscribedSku::PrepaidUnits()
{
    // The SKU keeps ownership; the returned pointer is valid only as long as the SKU lives.
    if (!FPrepaidUnits)
        FPrepaidUnits = std::make_unique<TLicenseUnitsDetail>();
    return FPrepaidUnits.get();
}

TServicePlans* TSubscribedSku::ServicePlans()
{
    if (!FServicePlans)
        FServicePlans = std::make_unique<TServicePlans>();
    return FServicePlans.get();
}

bool TSubscribedSku::FromJSon(const QJsonValue& AJValue)
{
    if (!AJValue.isObject())
        return false;
    return FromJSon(AJValue.toObject());
}

bool TSubscribedSku::FromJSon(const QJsonObject& AJO)
{
    try {
        // Stored before the other members are read, so JO() already gives the new object when a
        // later read throws.
        FJO = AJO;
        FSkuPartNumber = TMSGraphTypes::JStringToString(AJO, QStringLiteral("skuPartNumber"));
        FSkuID = TMSGraphTypes::JStringToString(AJO, QStringLiteral("skuId"));
        FCapabilityStatus = TMSGraphTypes::JStringToString(AJO, QStringLiteral("capabilityStatus"));
        FAppliesTo = TMSGraphTypes::JStringToString(AJO, QStringLiteral("appliesTo"));
        FID = TMSGraphTypes::JStringToString(AJO, QStringLiteral("id"));
        // -1 stands for absent or unreadable, the same as the initial value, so a real 0 remains
        // distinguishable.
        FConsumedUnits = TMSGraphTypes::JIntToInt(AJO, QStringLiteral("consumedUnits"));
        PrepaidUnits()->FromJSon(AJO.value(QStringLiteral("prepaidUnits")));
        // Reading into the same item again merges plans by id into the existing collection.
        ServicePlans()->FromJSon(AJO.value(QStringLiteral("servicePlans")));
    } catch (const Exception& e) {
        // Its own class, so that callers can tell a bad SKU from a bad user;
        // both derive from EMSGraphException.
        throw ESubscribedSkuSException(QStringLiteral("Fout bij het parsen van JsonObject naar SubscribedSku\r\n")
                                       + e.Message());
    }
    return true;
}

TSubscribedSkuS::~TSubscribedSkuS() = default;

void TSubscribedSkuS::DoAfterListSubscribedSKUS(const QJsonValue& AResponse)
{
    if (!AResponse.isObject())
        return;
    const QJsonValue value = AResponse.toObject().value(QStringLiteral("value"));
    if (!value.isArray())
        return;
    // The item joins the collection before it is read, so an element that is no object still
    // leaves an item with its initial values. An exception ends the loop and keeps the items added
    // so far.
    for (const QJsonValue& element : value.toArray())
        Add()->FromJSon(element);
}

void TSubscribedSkuS::DoAfterGetSubscribedSku(const QJsonValue& AResponse)
{
    if (AResponse.isObject())
        Add()->FromJSon(AResponse.toObject());
}

TSubscribedSku* TSubscribedSkuS::GetSubscibedSKUFromSKUID(const QString& ASkuID) const
{
    for (int i = 0; i < Count(); ++i)
        if (Items(i)->SkuId() == ASkuID)
            return Items(i);
    return nullptr;
}

TSubscribedSku* TSubscribedSkuS::getSubscibedSKUFromID(const QString& AID) const
{
    for (int i = 0; i < Count(); ++i)
        if (Items(i)->ID() == AID)
            return Items(i);
    return nullptr;
}
