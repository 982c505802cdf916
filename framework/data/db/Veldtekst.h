#pragma once
// The text of a field of the current row found by name, empty when the
// dataset has no such field (the optional columns of an export or a
// provider that differs per screen).

#include "db/Db.h"

#include <QString>

namespace Veldtekst {

inline QString Veld(const TDataSet& dataSet, const char* name)
{
    const TField* field = dataSet.FindField(QString::fromLatin1(name));
    return field ? field->AsString() : QString();
}

// The date of a field as "yyyy-MM-dd", empty when the dataset has no such
// field or it is null.
inline QString Datum(const TDataSet& dataSet, const char* name)
{
    const TField* field = dataSet.FindField(QString::fromLatin1(name));
    return field && !field->IsNull() ? field->AsDate().toString(QStringLiteral("yyyy-MM-dd")) : QString();
}

// The amount of a field, zero when the dataset has no such field.
inline Currency Geld(const TDataSet& dataSet, const char* name)
{
    const TField* field = dataSet.FindField(QString::fromLatin1(name));
    return field ? field->AsCurrency() : Currency();
}

} // namespace Veldtekst
