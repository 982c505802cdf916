#pragma once
// What the tests module's tests share: readable values in failure
// messages and the values of one field over a list.

#include "db/Db.h"
#include "rtl/Literal.h"

#include <QString>
#include <QStringList>

#include <ostream>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QStringList& texts, std::ostream* os)
{
    *os << '{' << texts.join(QStringLiteral(" | ")).toStdString() << '}';
}
QT_END_NAMESPACE

namespace Toetstest {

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

} // namespace Toetstest
