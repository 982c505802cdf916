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

} // namespace Veldtekst
