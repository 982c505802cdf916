#include "Leerlingkaartjobs.h"

#include "Embeddedserver.h"
#include "comn/Qumoutils.h"

#include <QDate>
#include <QSqlQuery>

namespace {

using namespace Leerlingkaartjobs;

QVariantList JobData(const QVariant& jobData, int jobType, int minimum)
{
    const QVariantList data = jobData.toList();
    if (data.size() < minimum)
        Qumoutils::RaiseServerError(QStringLiteral("Serverjob %d: ongeldige jobgegevens"), {jobType});
    return data;
}

QDate Today(TEmbeddedSession& session)
{
    return session.GetServerDateTime().date();
}

// The pupils enrolled today in the school of the institution.
const char* const cIngeschreven =
    "EXISTS (SELECT 1 FROM INUIT WHERE IU_LEERLING_FK = LL_ID "
    "          AND IU_DATUMINSCHRIJVING <= :VANDAAG AND IU_DATUMUITSCHRIJVING >= :VANDAAG "
    "          AND IU_SCHOOL_FK IN (SELECT IS_SCHOOL_FK FROM INSTELLING WHERE IS_ID = :IS_ID))";

void PrepareBroerZus(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    const QVariantList data = JobData(jobData, JobUpdateBroerZus, 3);
    if (jobID <= 0)
        Qumoutils::RaiseServerError(QStringLiteral("Serverjob %d heeft een jobnummer nodig"), {JobUpdateBroerZus});
    // The family of a pupil is read by those who may read his card.
    session.RequireRight(QStringLiteral("TLeerlingFicheForm"), urRead);
    session.Exec(QStringLiteral("DELETE FROM JOBDATA WHERE J_JOBTYPE = :JOBTYPE AND J_JOBID = :JOBID"),
                 {{QStringLiteral("JOBTYPE"), JobUpdateBroerZus}, {QStringLiteral("JOBID"), jobID}});
    // Same father or mother: both names given and equal.
    const QString same = QStringLiteral(
        "CASE WHEN COALESCE(B.LL_%1NAAM, '') <> '' AND UPPER(B.LL_%1NAAM) = UPPER(L.LL_%1NAAM) "
        "      AND UPPER(COALESCE(B.LL_%1VOORNAAM, '')) = UPPER(COALESCE(L.LL_%1VOORNAAM, '')) "
        "     THEN '+' ELSE '-' END");
    QSqlQuery q = session.Exec(
        QStringLiteral("SELECT B.LL_ID, B.LL_NAAM, B.LL_VOORNAAM, B.LL_GESLACHT, %1, %2 "
                       "FROM LEERLING L JOIN LEERLING B ON B.LL_ID <> L.LL_ID "
                       "  AND (B.LL_ID IN (SELECT BZ_NAARLL_FK FROM LEERLINGBROERZUS WHERE BZ_VANLL_FK = L.LL_ID) "
                       "    OR B.LL_ID IN (SELECT BZ_VANLL_FK FROM LEERLINGBROERZUS WHERE BZ_NAARLL_FK = L.LL_ID)) "
                       "WHERE L.LL_ID = :LL_ID AND EXISTS (SELECT 1 FROM INUIT WHERE IU_LEERLING_FK = B.LL_ID "
                       "  AND IU_DATUMINSCHRIJVING <= :VANDAAG AND IU_DATUMUITSCHRIJVING >= :VANDAAG "
                       "  AND IU_SCHOOL_FK IN (SELECT IS_SCHOOL_FK FROM INSTELLING WHERE IS_ID = :IS_ID)) "
                       "ORDER BY B.LL_NAAMSORT, B.LL_VOORNAAMSORT, B.LL_ID")
            .arg(same.arg(QStringLiteral("VADER")), same.arg(QStringLiteral("MOEDER"))),
        {{QStringLiteral("LL_ID"), data.at(0).toInt()},
         {QStringLiteral("IS_ID"), data.at(1).toInt()},
         {QStringLiteral("VANDAAG"), Today(session)}});
    QList<TParamValues> rows;
    while (q.next())
        rows << TParamValues{{QStringLiteral("J_INTEGER1"), q.value(0).toInt()},
                             {QStringLiteral("J_TEXT2"), q.value(1).toString()},
                             {QStringLiteral("J_TEXT1"), q.value(2).toString()},
                             {QStringLiteral("J_SHORTTEXT1"), q.value(3).toString()},
                             {QStringLiteral("J_BOOLEAN1"), QStringLiteral("-")},
                             {QStringLiteral("J_BOOLEAN2"), q.value(4).toString()},
                             {QStringLiteral("J_BOOLEAN3"), q.value(5).toString()}};
    q.finish();
    for (const TParamValues& row : std::as_const(rows))
        session.InsertJobRow(JobUpdateBroerZus, jobID, 0, row);
}

TJobResult ExecuteBroerZus(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    const QVariantList data = JobData(jobData, JobUpdateBroerZus, 3);
    const int items = data.at(2).toInt();
    if ((items & ~BroerZusNoodtelefoon) != 0)
        Qumoutils::RaiseServerError(QStringLiteral("Serverjob %d: onbekende wijziging %d"),
                                    {JobUpdateBroerZus, items & ~BroerZusNoodtelefoon});
    const TParamValues params{{QStringLiteral("LL_ID"), data.at(0).toInt()},
                              {QStringLiteral("JOBID"), jobID},
                              {QStringLiteral("JOBTYPE"), JobUpdateBroerZus},
                              {QStringLiteral("GEBRUIKER"), session.UserName()},
                              {QStringLiteral("NU"), session.GetServerDateTime()}};
    const QString ticked = QStringLiteral("LL_ID IN (SELECT J_INTEGER1 FROM JOBDATA WHERE J_JOBID = :JOBID "
                                          "AND J_JOBTYPE = :JOBTYPE AND J_BOOLEAN1 = '+')");
    if ((items & BroerZusNoodtelefoon) != 0) {
        session.RequireRight(QStringLiteral("TLeerlingFicheForm"), urEdit);
        session.Exec(QStringLiteral("UPDATE LEERLING SET "
                                    "LL_NOODTELEFOON = (SELECT P.LL_NOODTELEFOON FROM LEERLING P WHERE P.LL_ID = :LL_ID), "
                                    "LL_NOODTELEFOONBIJ_FKP = (SELECT P.LL_NOODTELEFOONBIJ_FKP FROM LEERLING P "
                                    "                           WHERE P.LL_ID = :LL_ID), "
                                    "LL_VERANDERDDOOR = :GEBRUIKER, LL_VERANDERDOP = :NU WHERE ")
                         + ticked,
                     params);
    }
    return TJobResult{};
}

TJobResult InitStatusPersonalia(TEmbeddedSession& session, int, const QVariant& jobData)
{
    const QVariantList data = JobData(jobData, JobInitStatusPersonalia, 2);
    const int institution = data.at(0).toInt();
    if (institution <= 0)
        Qumoutils::RaiseServerError(QStringLiteral("Kies eerst de instelling waarvan de status personalia "
                                                   "geïnitialiseerd moet worden."));
    const bool all = data.at(1).toInt() == 1;
    session.Exec(
        QStringLiteral("UPDATE LEERLING SET LL_STATUSPERSONALIA = 'INIT', LL_VERANDERDDOOR = :GEBRUIKER, "
                       "LL_VERANDERDOP = :NU WHERE %1 %2")
            .arg(QString::fromLatin1(cIngeschreven),
                 all ? QString() : QStringLiteral("AND LL_STATUSPERSONALIA IS NULL")),
        {{QStringLiteral("IS_ID"), institution},
         {QStringLiteral("VANDAAG"), Today(session)},
         {QStringLiteral("GEBRUIKER"), session.UserName()},
         {QStringLiteral("NU"), session.GetServerDateTime()}});
    return TJobResult{};
}

} // namespace

namespace Leerlingkaartjobs {

void RegisterLeerlingkaartJobs(TEmbeddedServer& server)
{
    TServerJobHandler broerZus;
    broerZus.Prepare = &PrepareBroerZus;
    broerZus.Execute = &ExecuteBroerZus;
    // Preparing needs the right to read the card, copying the right of
    // each item.
    broerZus.RightsKey = QStringLiteral("*");
    server.RegisterJobHandler(JobUpdateBroerZus, std::move(broerZus));

    TServerJobHandler status;
    status.Execute = &InitStatusPersonalia;
    status.RightsKey = QStringLiteral("TLLInitPersonaliaForm");
    server.RegisterJobHandler(JobInitStatusPersonalia, std::move(status));
}

} // namespace Leerlingkaartjobs
