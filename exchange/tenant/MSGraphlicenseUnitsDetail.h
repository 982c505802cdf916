#pragma once
// The unit counts of a bought licence (SKU).

#include "tenantmodel_export.h"

#include <QJsonValue>

class TENANTMODEL_EXPORT TLicenseUnitsDetail
{
public:
    // False for no value or null; an object sets the three counts. Another
    // kind raises EMSGraphException.
    bool FromJSon(const QJsonValue& AJValue);

    int enabled() const { return Fenabled; }
    int suspended() const { return Fsuspended; }
    int warning() const { return Fwarning; }

private:
    int Fenabled = -1;
    int Fsuspended = -1;
    int Fwarning = -1;
};
