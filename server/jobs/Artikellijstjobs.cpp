#include "jobs/Artikellijstjobs.h"

#include "Embeddedserver.h"
#include "jobs/Builtinjobs.h"
#include "jobs/Jobrijen.h"
#include "rtl/Literal.h"

#include <QSqlQuery>
#include <QVariantList>

namespace {

using Artikellijstjobs::JobArtikellijst;
using Artikellijstjobs::RecordArtikel;

constexpr auto cRights = "TfDDocSCvForm";

TJobResult Execute(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    session.RequireRight(S(cRights), urRead);
    const QVariantList data = jobData.toList();
    if (data.size() != 2)
        Builtinjobs::RaiseBadJobData(JobArtikellijst);
    const int lijst = data.at(0).isNull() ? -1 : Builtinjobs::JobInt(data, 0, JobArtikellijst);
    Jobrijen::WisRijen(session, JobArtikellijst, jobID, RecordArtikel);
    const bool metLijst = lijst > 0;
    QSqlQuery q = session.Exec(
        S("SELECT AR_ID, AR_CODE, AR_DESCRIPTION, AG_DESCRIPTION FROM ARTIKEL "
          "LEFT JOIN RUBRIEK ON AG_ID = AR_ARTICLEGROUP_FK "
          "WHERE :LIJST <= 0 OR EXISTS (SELECT 1 FROM DOELGROEPARTIKEL JOIN DOELGROEP ON GR_ID = GRA_TARGETGROUP_FK "
          "WHERE GRA_TARGETGROUP_FK = :LIJST AND GR_TYPE = 4 AND GRA_ARTICLE_FK = AR_ID) "
          "ORDER BY AR_CODE, AR_ID"),
        {{S("LIJST"), lijst}});
    struct TRij
    {
        QVariant Id, Code, Omschrijving, Rubriek;
    };
    QList<TRij> rijen;
    while (q.next())
        rijen.append({q.value(0), q.value(1), q.value(2), q.value(3)});
    for (const TRij& rij : std::as_const(rijen))
        session.InsertJobRow(JobArtikellijst, jobID, RecordArtikel,
                             {{S("J_INTEGER1"), rij.Id},
                              {S("J_TEXT1"), rij.Code.toString().left(50)},
                              {S("J_LONGTEXT1"), rij.Omschrijving.toString().left(80)},
                              {S("J_LONGTEXT2"), rij.Rubriek.toString().left(80)},
                              {S("J_BOOLEAN1"), metLijst ? S("+") : S("-")}});
    return TJobResult{};
}

} // namespace

namespace Artikellijstjobs {

void RegisterArtikellijstJobs(TEmbeddedServer& server)
{
    server.RegisterJobHandler(JobArtikellijst, {.Execute = &Execute, .RightsKey = S("*")});
}

} // namespace Artikellijstjobs
