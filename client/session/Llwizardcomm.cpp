/*
 * Tells a listener when LLID is set, and reads the registration object back from a Qt property
 * with a checked cast.
 */
#include "Llwizardcomm.h"

#include "rtl/Rtlerrors.h"

#include <QVariant>

TInschrijfRegInfo::TInschrijfRegInfo(QObject* parent) : QObject(parent) {}
TInschrijfRegInfo::~TInschrijfRegInfo() = default;

void TInschrijfRegInfo::SetLLID(int value)
{
    FLLID = value;
    // The field is already updated when the callback runs. Setting an equal value calls it again.
    if (LLIDChanged)
        LLIDChanged(this);
}

namespace Llwizardcomm {

TInschrijfRegInfo* GetIRInfoFromWizard(const QObject* object)
{
    if (object == nullptr)
        return nullptr;
    const QVariant value = object->property(IRInfoProperty);
    if (!value.isValid())
        return nullptr;
    QObject* held = value.value<QObject*>();
    if (held == nullptr)
        return nullptr;
    auto* info = dynamic_cast<TInschrijfRegInfo*>(held);
    if (info == nullptr)
        throw Exception(QStringLiteral("Invalid class typecast"));
    return info;
}

} // namespace Llwizardcomm
