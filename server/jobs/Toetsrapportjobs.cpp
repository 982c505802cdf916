#include "jobs/Toetsrapportjobs.h"

#include "Embeddedserver.h"
#include "jobs/Builtinjobs.h"
#include "rtl/Literal.h"

#include <QHash>
#include <QSqlQuery>

#include <algorithm>

namespace {

using namespace Toetsrapportjobs;

constexpr int cOpmerkingen = 1;
constexpr int cKlasnummer = 2;
constexpr int cGemiddelde = 4;
constexpr int cMediaan = 8;
constexpr int cVakresultaat = 16;
constexpr int cRapportOpmerking = 32;

// The average (halves away from zero) or the median of the points; the
// median of an even count is the mean of the middle two.
qint64 Statistiek(QList<qint64> punten, bool mediaan)
{
    if (punten.isEmpty())
        return 0;
    if (!mediaan) {
        qint64 som = 0;
        for (const qint64 p : std::as_const(punten))
            som += p;
        return (som + punten.size() / 2) / punten.size();
    }
    std::sort(punten.begin(), punten.end());
    const qsizetype n = punten.size();
    return n % 2 ? punten.at(n / 2) : (punten.at(n / 2 - 1) + punten.at(n / 2) + 1) / 2;
}

TJobResult ToetsenRapport(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    const QVariantList data = jobData.toList();
    Builtinjobs::JobInt(data, 0, JobToetsenRapport);
    const int klas = Builtinjobs::JobInt(data, 1, JobToetsenRapport);
    const int periode = Builtinjobs::JobInt(data, 2, JobToetsenRapport);
    const int opties = Builtinjobs::JobInt(data, 3, JobToetsenRapport);
    if (jobID <= 0)
        Builtinjobs::RaiseBadJobData(JobToetsenRapport);
    session.Exec(S("DELETE FROM JOBDATA WHERE J_JOBTYPE = :JOBTYPE AND J_JOBID = :JOBID"),
                 {{S("JOBTYPE"), JobToetsenRapport}, {S("JOBID"), jobID}});

    struct TLeerling
    {
        QVariant LL, LB, IU;
    };
    QList<TLeerling> leerlingen;
    QSqlQuery ll = session.Exec(
        S("SELECT LL_ID, LB_ID, LB_INUIT_FK FROM LOOPBAAN JOIN KLASGROEP ON KG_ID = LB_KLASGROEP_FK "
          "JOIN INUIT ON IU_ID = LB_INUIT_FK JOIN LEERLING ON LL_ID = IU_LEERLING_FK "
          "WHERE KG_KLAS_FK = :KL_ID AND LB_ID = (SELECT MIN(L2.LB_ID) FROM LOOPBAAN L2 JOIN KLASGROEP K2 "
          "ON K2.KG_ID = L2.LB_KLASGROEP_FK WHERE L2.LB_INUIT_FK = LOOPBAAN.LB_INUIT_FK AND K2.KG_KLAS_FK = :KL_ID) ")
            + ((opties & cKlasnummer) ? S("ORDER BY LB_KLASNUMMER, LL_NAAM, LL_VOORNAAM, LL_ID")
                                      : S("ORDER BY LL_NAAM, LL_VOORNAAM, LL_ID")),
        {{S("KL_ID"), klas}});
    while (ll.next())
        leerlingen.append({ll.value(0), ll.value(1), ll.value(2)});

    // The tests of the period in the groups of the class's pupils, with the
    // points every member got (for the class average and median).
    QHash<qint64, QList<qint64>> puntenPerToets;
    QSqlQuery alle = session.Exec(S("SELECT TR_TOETS_FK, TR_PUNTEN FROM TOETSRESULTAAT JOIN TOETS ON TT_ID = TR_TOETS_FK "
                                    "WHERE TT_PERIODE_FK = :PE_ID AND TR_PUNTEN IS NOT NULL AND TR_PUNTEN >= 0"),
                                  {{S("PE_ID"), periode}});
    while (alle.next())
        puntenPerToets[alle.value(0).toLongLong()].append(alle.value(1).toLongLong());

    QList<std::pair<int, TParamValues>> rijen;
    int volgnummer = 0;
    for (const TLeerling& l : std::as_const(leerlingen)) {
        ++volgnummer;
        QVariant commentaar;
        if (opties & cRapportOpmerking) {
            QSqlQuery c = session.Exec(S("SELECT TO_OPMERKING FROM TOETSRAPPORTOPMERKING WHERE TO_INUIT_FK = :IU_ID "
                                         "AND TO_PERIODE_FK = :PE_ID"),
                                       {{S("IU_ID"), l.IU}, {S("PE_ID"), periode}});
            if (c.next())
                commentaar = c.value(0);
        }
        QSqlQuery t = session.Exec(
            S("SELECT TT_ID, TT_INGLEERDOMEIN_FK, TR_PUNTEN, TR_LETTER, TR_APPRECIATIE, TV_PUNTEN FROM TOETS "
              "JOIN TOETSLEERLINGGROEPDETAIL ON TLD_TOETSLEERLINGGROEP_FK = TT_LEERLINGGROEP_FK "
              "AND TLD_INUIT_FK = :IU_ID "
              "LEFT JOIN INGLEERDOMEIN ON ILM_ID = TT_INGLEERDOMEIN_FK "
              "LEFT JOIN INGLEERGEBIED ON ILG_ID = COALESCE(TT_INGLEERGEBIED_FK, ILM_INGLEERGEBIED_FK) "
              "LEFT JOIN TOETSRESULTAAT ON TR_TOETS_FK = TT_ID AND TR_INUIT_FK = :IU_ID "
              "LEFT JOIN TOETSVAKRESULTAAT ON TV_INUIT_FK = :IU_ID AND TV_PERIODE_FK = :PE_ID "
              "AND TV_INGLEERGEBIED_FK = ILG_ID "
              "WHERE TT_PERIODE_FK = :PE_ID ORDER BY ILG_VOLGORDE, ILG_ID, ILM_VOLGORDE, ILM_ID, TT_DATUM, TT_ID"),
            {{S("IU_ID"), l.IU}, {S("PE_ID"), periode}});
        bool toetsen = false;
        while (t.next()) {
            toetsen = true;
            TParamValues rij = {{S("J_INTEGER1"), l.LL}, {S("J_INTEGER2"), l.LB}, {S("J_INTEGER3"), l.IU},
                                {S("J_INTEGER4"), t.value(0)}, {S("J_INTEGER5"), t.value(1)},
                                {S("J_INTEGER6"), volgnummer}, {S("J_INTEGER7"), periode},
                                {S("J_CURRENCY1"), t.value(2)}, {S("J_SHORTTEXT1"), t.value(3)}};
            if (opties & cOpmerkingen)
                rij.append({S("J_EXTRALONGTEXT1"), t.value(4)});
            if (opties & (cGemiddelde | cMediaan)) {
                const QList<qint64> punten = puntenPerToets.value(t.value(0).toLongLong());
                if (!punten.isEmpty())
                    rij.append({S("J_CURRENCY2"), Statistiek(punten, (opties & cMediaan) != 0)});
            }
            if (opties & cVakresultaat)
                rij.append({S("J_CURRENCY3"), t.value(5)});
            if (opties & cRapportOpmerking)
                rij.append({S("J_MEMO"), commentaar});
            rijen.append({1, rij});
        }
        if (!toetsen)
            rijen.append({2, {{S("J_INTEGER1"), l.LL}, {S("J_INTEGER2"), l.LB}, {S("J_INTEGER3"), l.IU},
                              {S("J_INTEGER6"), volgnummer}, {S("J_INTEGER7"), periode}, {S("J_MEMO"), commentaar}}});
    }
    for (const auto& [type, rij] : std::as_const(rijen))
        session.InsertJobRow(JobToetsenRapport, jobID, type, rij);
    return TJobResult{};
}

} // namespace

namespace Toetsrapportjobs {

void RegisterToetsrapportJobs(TEmbeddedServer& server)
{
    TServerJobHandler rapport;
    rapport.Execute = &ToetsenRapport;
    rapport.RightsKey = S("*");
    server.RegisterJobHandler(JobToetsenRapport, std::move(rapport));
}

} // namespace Toetsrapportjobs
