#pragma once
// The values a stored statistics query receives for its markers, by the
// marker's name in lower case: the work date, the first and last day of its
// school year, the institution and its school, the school year's record id
// and its number, and the signed-in user's id. Another name raises
// "Parameter naam "%s" niet ondersteund", before anything is opened.

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <utility>

namespace Cubeparams {

struct TCubeContext
{
    QDate WerkDatum;
    int ISID = -1;
    int SCID = -1;
    int UserID = -1;
};

// The value of one marker (any case).
QVariant Value(const QString& name, const TCubeContext& context);
// Every marker with its value, in the order given; raises at the first
// name that is not supported.
QList<std::pair<QString, QVariant>> Bind(const QStringList& names, const TCubeContext& context);

} // namespace Cubeparams
