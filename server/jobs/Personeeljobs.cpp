#include "jobs/Personeeljobs.h"

#include "Embeddedserver.h"
#include "comn/Qumoutils.h"

#include <QDate>
#include <QSqlQuery>
#include <QVariantList>

namespace {

TJobResult BuildTACLijsten(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    using Personeeljobs::JobTACLijsten;
    // A list to print: reading the list is enough.
    session.RequireRight(QStringLiteral("TPersoneelPerInstellingForm"), urRead);
    const QVariantList data = jobData.toList();
    bool isOk = false;
    bool jaarOk = false;
    const int isID = data.size() == 2 ? data.at(0).toInt(&isOk) : 0;
    const int eindJaar = data.size() == 2 ? data.at(1).toInt(&jaarOk) : 0;
    if (!isOk || !jaarOk || eindJaar < 1900)
        Qumoutils::RaiseServerError(QStringLiteral("Serverjob %d: ongeldige jobgegevens"), {JobTACLijsten});
    const QDate van(eindJaar - 1, 9, 1);
    const QDate tot(eindJaar, 8, 31);
    session.Exec(QStringLiteral("DELETE FROM JOBDATA WHERE J_JOBTYPE = :JOBTYPE AND J_JOBID = :JOBID"),
                 {{QStringLiteral("JOBTYPE"), JobTACLijsten}, {QStringLiteral("JOBID"), jobID}});
    QSqlQuery q = session.Exec(
        QStringLiteral("SELECT PS_ID, DV_ID, PS_CODE, PS_NAAM, PS_VOORNAAM, DV_VAN, DV_TOT "
                       "FROM DIENSTVERBAND JOIN PERSONEEL ON PS_ID = DV_PERSONEEL_FK "
                       "JOIN INSTELLING ON IS_ID = :IS_ID "
                       "WHERE (DV_INSTELLING_FK = IS_ID OR (DV_INSTELLING_FK IS NULL AND DV_SCHOOL_FK = IS_SCHOOL_FK)) "
                       "  AND (DV_VAN IS NULL OR DV_VAN <= :TOT) AND (DV_TOT IS NULL OR DV_TOT >= :VAN) "
                       "ORDER BY PS_NAAM, PS_VOORNAAM, DV_ID"),
        {{QStringLiteral("IS_ID"), isID},
         {QStringLiteral("VAN"), van.toString(Qt::ISODate)},
         {QStringLiteral("TOT"), tot.toString(Qt::ISODate)}});
    QList<TParamValues> rows;
    while (q.next())
        rows.append({{QStringLiteral("J_INTEGER1"), q.value(0)},
                     {QStringLiteral("J_INTEGER2"), q.value(1)},
                     {QStringLiteral("J_SHORTTEXT1"), q.value(2)},
                     {QStringLiteral("J_TEXT1"), q.value(3)},
                     {QStringLiteral("J_TEXT2"), q.value(4)},
                     {QStringLiteral("J_DATE1"), q.value(5)},
                     {QStringLiteral("J_DATE2"), q.value(6)}});
    for (const auto& row : std::as_const(rows))
        session.InsertJobRow(JobTACLijsten, jobID, 0, row);
    return TJobResult{};
}

} // namespace

namespace Personeeljobs {

void RegisterPersoneelJobs(TEmbeddedServer& server)
{
    TServerJobHandler handler;
    handler.Execute = &BuildTACLijsten;
    handler.Clean = [](TEmbeddedSession&, int, const QVariant&) {};
    handler.RightsKey = QStringLiteral("*");
    server.RegisterJobHandler(JobTACLijsten, std::move(handler));
}

} // namespace Personeeljobs
