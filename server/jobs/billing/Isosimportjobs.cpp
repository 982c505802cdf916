#include "billing/Isosimportjobs.h"

#include "Embeddedserver.h"
#include "comn/Qumoutils.h"
#include "jobs/Builtinjobs.h"
#include "rtl/Literal.h"

#include <QSqlQuery>
#include <QVariantList>

namespace {

using Isosimportjobs::JobImportIsos;

constexpr int cWaarden = 11;
constexpr int cVelden = 7;

TJobResult Dom80(TEmbeddedSession& session, const QVariantList& rijen)
{
    session.RequireRight(S(Isosimportjobs::Dom80Rights), urEdit);
    QVariant schuldeiser;
    int gemarkeerd = 0;
    for (const QVariant& rijWaarde : rijen) {
        const QVariantList rij = rijWaarde.toList();
        if (rij.size() != cVelden)
            Builtinjobs::RaiseBadJobData(JobImportIsos);
        const QString iban = rij.at(0).toString().trimmed();
        const QString nummer = rij.at(1).toString().trimmed();
        if (iban.isEmpty() && nummer.isEmpty()) {
            const QString identificatie = rij.at(2).toString().trimmed();
            QSqlQuery q = session.Exec(S("SELECT SH_ID FROM SCHULDEISER WHERE SH_IDENTIFICATIEDOM80 = :NR ORDER BY SH_ID"),
                                       {{S("NR"), identificatie}});
            if (!q.next())
                Qumoutils::RaiseServerError(S("Er is geen schuldeiser met identificatienr Dom'80 %s."), {identificatie});
            schuldeiser = q.value(0);
            continue;
        }
        if (!schuldeiser.isValid())
            Builtinjobs::RaiseBadJobData(JobImportIsos);
        QSqlQuery q = session.Exec(S("UPDATE MANDAAT SET MD_MIGRATIEDOM80 = '+', MD_MIGRATIEDOM80INTERN = '+', "
                                     "MD_VERANDERDDOOR = :QUMO_USER, MD_VERANDERDOP = :QUMO_NOW "
                                     "WHERE MD_SCHULDEISER_FK = :SH_ID AND MD_IDENTIFICATIEDOM80 = :NR AND MD_EERSTE = '+' "
                                     "AND MD_MIGRATIEDOM80 <> '+'"),
                                   {{S("SH_ID"), schuldeiser}, {S("NR"), nummer}});
        gemarkeerd += q.numRowsAffected() > 0 ? q.numRowsAffected() : 0;
    }
    Q_UNUSED(gemarkeerd);
    return {};
}

TJobResult Execute(TEmbeddedSession& session, int, const QVariant& jobData)
{
    const QVariantList data = jobData.toList();
    if (data.size() != cWaarden)
        Builtinjobs::RaiseBadJobData(JobImportIsos);
    const int soort = Builtinjobs::JobInt(data, 2, JobImportIsos);
    if (soort != Isosimportjobs::KindDom80)
        Qumoutils::RaiseServerError(S("Serverjob %d: import van soort %d wordt niet ondersteund."), {JobImportIsos, soort});
    return Dom80(session, data.at(1).toList());
}

} // namespace

namespace Isosimportjobs {

void RegisterIsosimportJobs(TEmbeddedServer& server)
{
    TServerJobHandler handler;
    handler.Execute = &Execute;
    // Each kind checks its own right.
    handler.RightsKey = S("*");
    server.RegisterJobHandler(JobImportIsos, std::move(handler));
}

} // namespace Isosimportjobs
