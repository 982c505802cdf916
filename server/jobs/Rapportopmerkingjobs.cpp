/*
 * Lets a user edit one type of report remark for a whole class at once. Prepare lists the pupils
 * in the class on the work date, with their present remark, as job rows; Execute writes the
 * remarks in those rows back to RAPPORTOPMERKING. The career id in J_INTEGER1 and the text in
 * J_MEMO are all that Execute reads from the rows. The remark type must be the same in both steps,
 * since it is taken from the job data and not from the rows.
 */
#include "Rapportopmerkingjobs.h"

#include "Builtinjobs.h"
#include "Embeddedserver.h"
#include "comn/Qumoutils.h"
#include "rtl/Literal.h"

#include <QDate>
#include <QSqlQuery>
#include <QVariantList>

#include <utility>

using Qumoutils::RaiseServerError;

namespace {

using namespace Rapportopmerkingjobs;

constexpr auto cRechten = "TMemoPerKlasForm";

struct TVraag
{
    int Klas = -1;
    QDate Werkdatum;
    int Type = -1;
    bool Wissen = false;
};

// Positions 0 and 4 of the job data are not read, but they count towards the minimum of six. The
// class is not checked here: an unknown one simply yields no pupils in Prepare.
TVraag LeesVraag(const QVariant& jobData)
{
    const QVariantList data = jobData.toList();
    if (data.size() < 6)
        RaiseServerError(S("Ongeldige jobdata voor de opmerkingen per klas"));
    TVraag v;
    v.Klas = data.at(1).toInt();
    // A null work date means today; another value goes through DateOf.
    v.Werkdatum = data.at(2).isNull() ? QDate::currentDate() : Builtinjobs::DateOf(data.at(2));
    v.Type = data.at(3).toInt();
    v.Wissen = data.at(5).toBool();
    // Text that is no number converts to 0 and is therefore refused here as well.
    if (v.Type <= 0)
        RaiseServerError(S("Geen type opmerking gekozen"));
    return v;
}

void Prepare(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    session.RequireRight(S(cRechten), urRead);
    const TVraag v = LeesVraag(jobData);
    Builtinjobs::ClearJobRows(session, JobMemoPerKlas, jobID);
    // The remark type stands in the join condition, so pupils without such a remark are listed
    // too, with a null RO_ID and text. Both ends of the career period count: one that ends on 30
    // June still matches work date 30 June.
    QSqlQuery q = session.Exec(
        S("SELECT LB_ID, RO_ID, IU_ID, LL_ID, LB_KLASNUMMER, LL_NAAM, LL_VOORNAAM, IU_STAMBOEKNUMMER, RO_OPMERKING "
          "FROM LOOPBAAN JOIN KLASGROEP ON KG_ID = LB_KLASGROEP_FK JOIN INUIT ON IU_ID = LB_INUIT_FK "
          "JOIN LEERLING ON LL_ID = IU_LEERLING_FK "
          "LEFT JOIN RAPPORTOPMERKING ON RO_LOOPBAAN_FK = LB_ID AND RO_TYPE_FKP = :TP "
          "WHERE KG_KLAS_FK = :KL AND LB_VAN <= :D AND LB_TOT >= :D "
          "ORDER BY LB_KLASNUMMER, LL_NAAMSORT, LL_VOORNAAMSORT, LB_ID"),
        {{S("TP"), v.Type}, {S("KL"), v.Klas}, {S("D"), v.Werkdatum}});
    while (q.next())
        session.InsertJobRow(JobMemoPerKlas, jobID, 0,
                             {{S("J_INTEGER1"), q.value(0)},
                              {S("J_INTEGER2"), q.value(1)},
                              {S("J_INTEGER3"), q.value(2)},
                              {S("J_INTEGER4"), q.value(3)},
                              {S("J_INTEGER5"), q.value(4)},
                              {S("J_LONGTEXT1"), q.value(5)},
                              {S("J_LONGTEXT2"), q.value(6)},
                              {S("J_SHORTTEXT1"), q.value(7)},
                              {S("J_MEMO"), q.value(8)}});
}

TJobResult Execute(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    session.RequireRight(S(cRechten), urEdit);
    const TVraag v = LeesVraag(jobData);
    QSqlQuery q = session.Exec(S("SELECT J_INTEGER1, J_MEMO FROM JOBDATA WHERE J_JOBID = :J AND J_JOBTYPE = :T"),
                               {{S("J"), jobID}, {S("T"), JobMemoPerKlas}});
    // All rows are read before the loop starts changing remarks on the same session.
    QList<std::pair<int, QString>> rijen;
    while (q.next())
        rijen << std::pair{q.value(0).toInt(), q.value(1).toString()};
    for (const auto& [lbID, opmerking] : rijen) {
        const TParamValues sleutel{{S("LB"), lbID}, {S("TP"), v.Type}};
        // Clearing a text is how a single remark is removed; Wissen removes the remarks of all
        // listed pupils, whatever their text. A text of spaces counts as empty, but other texts
        // are stored untrimmed.
        if (v.Wissen || opmerking.trimmed().isEmpty()) {
            session.Exec(S("DELETE FROM RAPPORTOPMERKING WHERE RO_LOOPBAAN_FK = :LB AND RO_TYPE_FKP = :TP"), sleutel);
            continue;
        }
        // The remark is looked up anew and the RO_ID from Prepare is not used, so one that was
        // added in the meantime is updated and not doubled.
        QSqlQuery bestaand = session.Exec(
            S("SELECT RO_ID FROM RAPPORTOPMERKING WHERE RO_LOOPBAAN_FK = :LB AND RO_TYPE_FKP = :TP"), sleutel);
        if (bestaand.next())
            session.Exec(S("UPDATE RAPPORTOPMERKING SET RO_OPMERKING = :O, RO_VERANDERDDOOR = :QUMO_USER, "
                           "RO_VERANDERDOP = :QUMO_NOW WHERE RO_ID = :ID"),
                         {{S("O"), opmerking}, {S("ID"), bestaand.value(0)}});
        else
            session.Exec(S("INSERT INTO RAPPORTOPMERKING (RO_ID, RO_LOOPBAAN_FK, RO_TYPE_FKP, RO_OPMERKING, "
                           "RO_VERANDERDDOOR, RO_VERANDERDOP) VALUES (:ID, :LB, :TP, :O, :QUMO_USER, :QUMO_NOW)"),
                         {{S("ID"), session.NextGeneratorValue(S("GEN_RAPPORTOPMERKING"))},
                          {S("LB"), lbID},
                          {S("TP"), v.Type},
                          {S("O"), opmerking}});
    }
    return {};
}

} // namespace

namespace Rapportopmerkingjobs {

void RegisterRapportopmerkingJobs(TEmbeddedServer& server)
{
    TServerJobHandler handler;
    handler.Prepare = &Prepare;
    handler.Execute = &Execute;
    // Removes the same rows that Prepare clears at its start, so the listed names and remarks do
    // not stay behind after the job.
    handler.Clean = [](TEmbeddedSession& session, int jobID, const QVariant&) {
        Builtinjobs::ClearJobRows(session, JobMemoPerKlas, jobID);
    };
    handler.RightsKey = S("*");
    server.RegisterJobHandler(JobMemoPerKlas, std::move(handler));
}

} // namespace Rapportopmerkingjobs
