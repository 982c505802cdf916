#pragma once
// What the attitude module's tests share: readable values in failure
// messages and the values of one field over a list.

#include "Qtprint.h"
#include "db/Db.h"
#include "rtl/Literal.h"

#include <QString>
#include <QStringList>

namespace Attitudetest {

// The field's values over the rows, the cursor left where it was.
inline QStringList Column(TDataSet& dataSet, const char* field)
{
    QStringList values;
    const TBookmark bookmark = dataSet.GetBookmark();
    for (dataSet.First(); !dataSet.Eof(); dataSet.Next())
        values << dataSet.FieldByName(S(field))->AsString();
    dataSet.GotoBookmark(bookmark);
    return values;
}

} // namespace Attitudetest
