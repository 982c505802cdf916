#include "Cursoudemodulejobs.h"

#include "Builtinjobs.h"
#include "Embeddedserver.h"
#include "comn/Qumoutils.h"
#include "rtl/Literal.h"

#include <QSqlQuery>
#include <QVariantList>

#include <algorithm>

namespace {

using Builtinjobs::JobInt;
using Builtinjobs::RaiseBadJobData;
using namespace Cursoudemodulejobs;

constexpr auto cInuitRights = "TCursistInuitForm";

bool ZevenCijfers(const QString& nummer)
{
    return nummer.size() == 7 && std::all_of(nummer.begin(), nummer.end(), [](QChar c) { return c.isDigit(); });
}

TJobResult StamboeknummerToekennen(TEmbeddedSession& session, int, const QVariant& jobData)
{
    constexpr int job = JobStamboeknummerToekennen;
    const QVariantList data = jobData.toList();
    if (data.isEmpty())
        RaiseBadJobData(job);
    const int inuit = JobInt(data, 0, job);
    session.RequireRight(S(cInuitRights), urEdit);

    QSqlQuery q = session.Exec(S("SELECT IU_LEERLING_FK, IU_SCHOOL_FK, IU_STAMBOEKNUMMER, IU_DATUMINSCHRIJVING "
                                 "FROM INUIT WHERE IU_ID = :IU_ID"),
                               {{S("IU_ID"), inuit}});
    if (!q.next())
        Qumoutils::RaiseServerError(S("Serverjob %d: inschrijving %d bestaat niet"), {job, inuit});
    const int leerling = q.value(0).toInt();
    const int school = q.value(1).toInt();
    const QString huidig = q.value(2).toString().trimmed();
    const QVariant inschrijfdatum = q.value(3);
    q.finish();
    if (!huidig.isEmpty())
        return TJobResult{};

    QString nummer;
    QSqlQuery eerder = session.Exec(
        S("SELECT IU_STAMBOEKNUMMER FROM INUIT WHERE IU_LEERLING_FK = :LL_ID AND IU_SCHOOL_FK = :SC_ID "
          "AND IU_ID <> :IU_ID AND IU_STAMBOEKNUMMER IS NOT NULL AND IU_STAMBOEKNUMMER <> '' "
          "ORDER BY CASE WHEN IU_DATUMINSCHRIJVING <= :DATUM THEN 0 ELSE 1 END, IU_DATUMINSCHRIJVING DESC, IU_ID DESC"),
        {{S("LL_ID"), leerling}, {S("SC_ID"), school}, {S("IU_ID"), inuit}, {S("DATUM"), inschrijfdatum}});
    if (eerder.next())
        nummer = eerder.value(0).toString().trimmed();
    eerder.finish();
    if (nummer.isEmpty()) {
        QSqlQuery alle = session.Exec(S("SELECT IU_STAMBOEKNUMMER FROM INUIT WHERE IU_SCHOOL_FK = :SC_ID "
                                        "AND IU_STAMBOEKNUMMER IS NOT NULL"),
                                      {{S("SC_ID"), school}});
        qint64 hoogste = 0;
        while (alle.next()) {
            const QString n = alle.value(0).toString().trimmed();
            if (ZevenCijfers(n))
                hoogste = std::max(hoogste, n.toLongLong());
        }
        alle.finish();
        if (hoogste >= 9999999)
            Qumoutils::RaiseServerError(S("Er zijn geen vrije stamboeknummers meer in deze school"));
        nummer = S("%1").arg(hoogste + 1, 7, 10, QLatin1Char('0'));
    }
    session.Exec(S("UPDATE INUIT SET IU_STAMBOEKNUMMER = :NUMMER, IU_VERANDERDDOOR = :QUMO_USER, "
                   "IU_VERANDERDOP = :QUMO_NOW WHERE IU_ID = :IU_ID"),
                 {{S("NUMMER"), nummer}, {S("IU_ID"), inuit}});
    return TJobResult{};
}

} // namespace

namespace Cursoudemodulejobs {

void RegisterCursoudemoduleJobs(TEmbeddedServer& server)
{
    TServerJobHandler stamboek;
    stamboek.Execute = StamboeknummerToekennen;
    stamboek.Clean = [](TEmbeddedSession&, int, const QVariant&) {};
    stamboek.RightsKey = S(cInuitRights);
    server.RegisterJobHandler(JobStamboeknummerToekennen, std::move(stamboek));
}

} // namespace Cursoudemodulejobs
