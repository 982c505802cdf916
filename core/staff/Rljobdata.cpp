/*
 * Builds the value list of an RL job in two steps: Create sizes it and SetCommon fills the fixed
 * positions, after which the caller adds the items from 15 on. The small wrappers fix the variant
 * type of an element, which a plain QVariant of an int would not.
 */
#include "Rljobdata.h"

namespace Rljobdata {

QVariant Int8(int value)
{
    // The value has to fit -128 to 127, because the cast drops the higher bits.
    return QVariant::fromValue<qint8>(qint8(value));
}

QVariant UInt8(int value)
{
    return QVariant::fromValue<quint8>(quint8(value));
}

QVariant UInt16(int value)
{
    return QVariant::fromValue<quint16>(quint16(value));
}

QVariant Int32(qint64 value)
{
    return QVariant(int(value));
}

QVariant Money(const Currency& value)
{
    return QVariant::fromValue(value);
}

QVariant DateOrZero(const QDate& date)
{
    return QVariant(date.isValid() ? date : QDate(1899, 12, 30));
}

QVariantList Create(int n)
{
    // n counts the type's own items only: n = 4 gives 19 invalid variants, indexes 0 to 18.
    return QVariantList(15 + n);
}

// Writes by index, so the list must already hold at least 15 elements.
void SetCommon(QVariantList& data, const TRLCommon& common, const QVariant& eventCode)
{
    data[0] = Int32(common.ISID);
    data[1] = Int8(-1);
    data[2] = Int32(common.RLID);
    data[3] = Int32(common.TypeRL);
    data[4] = eventCode;
    data[5] = Int32(common.HSID);
    data[6] = Int32(common.PSID);
    data[7] = Int32(common.CPID);
    data[8] = Int32(common.VIPSID);
    data[9] = common.VINaam;
    data[10] = common.VIVoornaam;
    data[11] = common.Geldigheid;
    data[13] = UInt8(common.Flags);
    data[14] = common.Status;
}

int JobOfType(int typeRL)
{
    // The job numbers follow no fixed offset from the type: 2 gives 32, but 4 gives 33 and 13
    // gives 232.
    switch (typeRL) {
    case 1:
        return 31;
    case 2:
        return 32;
    case 4:
        return 33;
    case 5:
        return 34;
    case 8:
        return 37;
    case 10:
        return 39;
    case 11:
        return 40;
    case 13:
        return 232;
    case 16:
        return 444;
    case 17:
        return 492;
    case 18:
        return 493;
    default:
        return -1;
    }
}

} // namespace Rljobdata
