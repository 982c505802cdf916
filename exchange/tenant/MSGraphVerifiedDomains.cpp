/*
 * Fills a collection of domain items from a JSON array and names the item's four simple properties
 * for the class system. FromJSon checks the array as a whole first, then adds one item per object
 * and fills it through the TMSGraphTypes converters. The capabilities have no entry in the
 * property table; FromJSon writes them straight into the item's own list.
 */
#include "MSGraphVerifiedDomains.h"

#include "MSGraphJson.h"
#include "MSGraphTypes.h"

#include <QJsonArray>
#include <QJsonObject>

QUMO_BEGIN_CLASS(TVerifiedDomain, TCollectionItem)
    .Bool("IsDefault", &TVerifiedDomain::IsDefault, &TVerifiedDomain::SetIsDefault)
    .Bool("Initial", &TVerifiedDomain::Initial, &TVerifiedDomain::SetInitial)
    .String("Name", &TVerifiedDomain::Name, &TVerifiedDomain::SetName)
    .String("DType", &TVerifiedDomain::DType, &TVerifiedDomain::SetDType)
QUMO_END_CLASS

TVerifiedDomain::~TVerifiedDomain() = default;

TStringList* TVerifiedDomain::Capabilities()
{
    if (!FCapabilities)
        FCapabilities = std::make_unique<TStringList>();
    return FCapabilities.get();
}

TVerifiedDomains::~TVerifiedDomains() = default;

// Nothing here clears the collection, so the domains are added behind the items it already holds.
// A false result comes before the first Add and leaves the collection as it was.
bool TVerifiedDomains::FromJSon(const QJsonValue& AJValue)
{
    QJsonArray array;
    if (!MSGraphJson::MemberArray(
            AJValue, QStringLiteral("Fout bij parsen van VerifiedDomains. Niet de verwachtte array structuur"), array))
        return false;
    for (const QJsonValue& element : array) {
        // Tested before Add, so an element of another kind leaves no blank item behind.
        if (!element.isObject())
            continue;
        const QJsonObject jo = element.toObject();
        TVerifiedDomain* item = Add();
        TMSGraphTypes::JStringToStringList(*item->Capabilities(), QStringLiteral("capabilities"), jo);
        item->SetIsDefault(TMSGraphTypes::JStringToBool(jo, QStringLiteral("isDefault")));
        item->SetInitial(TMSGraphTypes::JStringToBool(jo, QStringLiteral("isInitial")));
        item->SetName(TMSGraphTypes::JStringToString(jo, QStringLiteral("name")));
        item->SetDType(TMSGraphTypes::JStringToString(jo, QStringLiteral("type")));
    }
    return true;
}
