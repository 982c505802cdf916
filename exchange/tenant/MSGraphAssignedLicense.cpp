#include "MSGraphAssignedLicense.h"

#include "MSGraphJson.h"
#include "MSGraphTypes.h"

#include <QJsonObject>

QUMO_BEGIN_CLASS(TAssignedLicense, TCollectionItem)
    .String("skuID", &TAssignedLicense::FskuID, &TAssignedLicense::FskuID)
QUMO_END_CLASS

TAssignedLicense::~TAssignedLicense() = default;

TStringList* TAssignedLicense::disabledPlans()
{
    if (!FdisabledPlans)
        FdisabledPlans = std::make_unique<TStringList>();
    return FdisabledPlans.get();
}

TAssignedLicenses::~TAssignedLicenses() = default;

bool TAssignedLicenses::FromJSon(const QJsonValue& AJValue)
{
    QJsonArray array;
    if (!MSGraphJson::MemberArray(
            AJValue, QStringLiteral("Fout bij parsen van AssignedLicenses. Niet de verwachtte array structuur"), array))
        return false;
    for (const QJsonValue& element : array) {
        if (!element.isObject())
            continue;
        const QJsonObject jo = element.toObject();
        TAssignedLicense* item = Add();
        item->SetskuID(TMSGraphTypes::JStringToString(jo, QStringLiteral("skuId")));
        TMSGraphTypes::JStringListToStringList(*item->disabledPlans(), jo, QStringLiteral("disabledPlans"));
    }
    return true;
}

void TAssignedLicenses::ToJSonArray(QJsonArray& AJArray) const
{
    for (int i = 0; i < Count(); ++i) {
        TAssignedLicense* item = Items(i);
        QJsonObject jo;
        jo.insert(QStringLiteral("skuId"), item->skuID());
        if (item->HasDisabledPlans())
            jo.insert(QStringLiteral("disabledPlans"), QJsonArray::fromStringList(item->disabledPlans()->ToQStringList()));
        AJArray.append(jo);
    }
}

void TAssignedLicenses::DoAfterGetAssignedLicense(const QJsonValue& AResponse)
{
    if (AResponse.isObject())
        FromJSon(AResponse.toObject().value(QStringLiteral("value")));
}

TAssignedLicense* TAssignedLicenses::FindskuID(const QString& ASkuID) const
{
    for (int i = 0; i < Count(); ++i)
        if (Items(i)->skuID() == ASkuID)
            return Items(i);
    return nullptr;
}
