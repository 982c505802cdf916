/*
 * Turns the marker names of a stored query into values drawn from one context. The work date
 * decides the school-year values, while the ids pass through as they stand. Bind calls Value once
 * per name, so an unsupported name ends the whole binding and no partial list comes back.
 */
#include "Cubeparams.h"

#include "comn/Qumoutils.h"
#include "rtl/Literal.h"
#include "types/Dbchecks.h"

#include <QDateTime>

namespace Cubeparams {

namespace {

// Dates go as moments at the start of their day.
QVariant Moment(const QDate& date)
{
    return QDateTime(date, QTime(0, 0));
}

} // namespace

QVariant Value(const QString& name, const TCubeContext& context)
{
    const QString lower = name.toLower();
    if (lower == QLatin1String("werkdatum"))
        return Moment(context.WerkDatum);
    if (lower == QLatin1String("begindatum"))
        return Moment(Dbchecks::GetSchooljaarStartFrom(context.WerkDatum));
    if (lower == QLatin1String("einddatum"))
        return Moment(Dbchecks::GetSchooljaarEndFrom(context.WerkDatum));
    if (lower == QLatin1String("is_id"))
        return context.ISID;
    if (lower == QLatin1String("sc_id"))
        return context.SCID;
    if (lower == QLatin1String("sj_id"))
        return Dbchecks::GetSchooljaarIDFrom(context.WerkDatum);
    if (lower == QLatin1String("sj_code") || lower == QLatin1String("jaar"))
        return Dbchecks::GetSchooljaarFrom(context.WerkDatum);
    if (lower == QLatin1String("u_id") || lower == QLatin1String("uid") || lower == QLatin1String("userid"))
        return context.UserID;
    // No return follows, so this call has to throw. The message shows the name in lower case, not
    // as it was given.
    Qumoutils::RaiseClientError(S("Parameter naam \"%s\" niet ondersteund"), {lower});
}

QList<std::pair<QString, QVariant>> Bind(const QStringList& names, const TCubeContext& context)
{
    QList<std::pair<QString, QVariant>> values;
    // Names keep their given spelling and repeated names stay, so entry i belongs to name i.
    for (const QString& name : names)
        values.append({name, Value(name, context)});
    return values;
}

} // namespace Cubeparams
