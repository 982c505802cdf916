/*
 * Reads one setting with a bound query through the caller's session, keeping no copy between
 * calls.
 */
#include "Serversettings.h"

#include "Embeddedserver.h"

#include <QSqlQuery>

namespace Serversettings {

QString Value(TEmbeddedSession& session, const QString& name)
{
    QSqlQuery q = session.Exec(QStringLiteral("SELECT SI_WAARDE FROM SERVERINSTELLING WHERE SI_NAAM = :NAAM"),
                               {{QStringLiteral("NAAM"), name}});
    // A stored NULL or blank value also gives "", just like a missing row.
    return q.next() ? q.value(0).toString().trimmed() : QString();
}

} // namespace Serversettings
