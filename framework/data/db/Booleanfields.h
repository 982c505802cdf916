#pragma once
// Boolean views on other fields, for check columns and check boxes:
//
// - TBitBooleanField: one bit of an integer field (a flags or mask field);
//   bit n is the value 2 to the power n.
// - TCheckBooleanField: a "+"/"-" character field (an empty or other text
//   reads as false).
//
//     TBitBooleanField::Create(*cds, QStringLiteral("FA_ROL3"), QStringLiteral("FA_EXTRADATA"), 3);
//     TCheckBooleanField::Create(*cds, QStringLiteral("DV_ACTIEFCHECK"), QStringLiteral("DV_ACTIEF"));
//
// Both are calculated fields added while the dataset is closed (they chain
// its OnCalcFields, so set that first). Setting the boolean while the row
// is edited writes the source field: the bit set or cleared, "+" or "-".

#include "qumodata_export.h"

#include <QString>

class TDataSet;
class TField;

class QUMODATA_EXPORT TBitBooleanField
{
public:
    static TField* Create(TDataSet& dataSet, const QString& name, const QString& sourceField, int bit);
    static bool Bit(qint64 value, int bit) { return (value & (qint64(1) << bit)) != 0; }
    static qint64 WithBit(qint64 value, int bit, bool set)
    {
        return set ? value | (qint64(1) << bit) : value & ~(qint64(1) << bit);
    }
};

class QUMODATA_EXPORT TCheckBooleanField
{
public:
    static TField* Create(TDataSet& dataSet, const QString& name, const QString& sourceField);
};
