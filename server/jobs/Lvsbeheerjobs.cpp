/*
 * Registers two write guards that refuse a change by raising a server error. Each guard selects
 * the row again by its key, so it judges the values as they stand after the write.
 */
#include "Lvsbeheerjobs.h"

#include "Embeddedserver.h"
#include "comn/Qumoutils.h"
#include "rtl/Literal.h"

#include <QSqlQuery>
#include <QVariant>

namespace Lvsbeheerjobs {

void RegisterLvsbeheerJobs(TEmbeddedServer& server)
{
    server.RegisterWriteGuard(S("LVSROL"), [](TEmbeddedSession& session, const QVariant& key, const QVariantHash& before) {
        // The record type from before the write decides, so a change that also alters
        // LVR_TYPERECORD is still checked.
        if (before.isEmpty() || before.value(S("LVR_TYPERECORD")).toString().trimmed() != QLatin1String("O"))
            return;
        QSqlQuery q = session.Exec(S("SELECT LVR_CODE FROM LVSROL WHERE LVR_ID = :ID"), {{S("ID"), key}});
        if (q.next() && q.value(0).toString() != before.value(S("LVR_CODE")).toString())
            Qumoutils::RaiseServerError(S(OfficieleCodeRefused));
    });
    server.RegisterWriteGuard(S("LVSTYPE"), [](TEmbeddedSession& session, const QVariant& key, const QVariantHash&) {
        QSqlQuery q = session.Exec(S("SELECT LVT_ROLLEN, LVT_LEESROLLEN FROM LVSTYPE WHERE LVT_ID = :ID"), {{S("ID"), key}});
        if (!q.next())
            return;
        // Both columns are bit masks in which bit n stands for the role with LVR_ID n: 12 and 8
        // share 8, so rol stops at 3.
        const int beide = q.value(0).toInt() & q.value(1).toInt();
        if (beide == 0)
            return;
        int rol = 1;
        while (rol < 31 && (beide & (1 << rol)) == 0)
            ++rol;
        QSqlQuery r = session.Exec(S("SELECT LVR_OMSCHRIJVING FROM LVSROL WHERE LVR_ID = :ID"), {{S("ID"), rol}});
        const QString naam = r.next() ? r.value(0).toString() : QString::number(rol);
        Qumoutils::RaiseServerError(S(LezenEnSchrijvenRefused), {naam});
    });
}

} // namespace Lvsbeheerjobs
