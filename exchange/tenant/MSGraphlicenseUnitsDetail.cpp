/*
 * Copies three licence counts out of a JSON object; an absent value leaves the counts as they
 * were, so after a first false result they still hold -1.
 */
#include "MSGraphlicenseUnitsDetail.h"

#include "MSGraphTypes.h"

#include <QJsonObject>

bool TLicenseUnitsDetail::FromJSon(const QJsonValue& AJValue)
{
    if (AJValue.isUndefined() || AJValue.isNull())
        return false;
    if (!AJValue.isObject())
        throw EMSGraphException(QStringLiteral("Fout bij parsen van LicenseUnitsDetail. Niet de verwachte structuur"));
    const QJsonObject jo = AJValue.toObject();
    Fenabled = TMSGraphTypes::JIntToInt(jo, QStringLiteral("enabled"));
    Fsuspended = TMSGraphTypes::JIntToInt(jo, QStringLiteral("suspended"));
    Fwarning = TMSGraphTypes::JIntToInt(jo, QStringLiteral("warning"));
    return true;
}
