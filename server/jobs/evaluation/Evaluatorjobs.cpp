#include "evaluation/Evaluatorjobs.h"
#include "jobs/Builtinjobs.h"

#include "Embeddedserver.h"
#include "comn/Qumoutils.h"
#include "rtl/Literal.h"

#include <QDate>
#include <QSqlQuery>
#include <QVariantList>

namespace Evaluatorjobs {

namespace {

constexpr auto cRightsKey = "TPSEvaluatorInGroepISForm|TPSEvaluatorInGroepIMForm";

struct TJobData
{
    int Scope = 0;
    int ID = -1;
    QDate Werkdatum;
    int Evaluator = -1;
    bool Tweede = false;
};

TJobData Lees(const QVariant& jobData)
{
    const QVariantList data = jobData.toList();
    bool scopeOk = false, idOk = false, evaluatorOk = false;
    TJobData result;
    if (data.size() == 5) {
        result.Scope = data.at(0).toInt(&scopeOk);
        result.ID = data.at(1).toInt(&idOk);
        result.Werkdatum = data.at(2).toDate();
        result.Evaluator = data.at(3).toInt(&evaluatorOk);
        result.Tweede = data.at(4).toBool();
    }
    if (!scopeOk || !idOk || !evaluatorOk || !result.Werkdatum.isValid() || (result.Scope != 0 && result.Scope != 1))
        Qumoutils::RaiseServerError(QStringLiteral("Serverjob %d: ongeldige jobgegevens"), {JobZettenEvaluatoren});
    return result;
}

// The code, name and registration number of a staff member.
QVariantList Persoon(TEmbeddedSession& session, const QVariant& psID)
{
    if (psID.isNull())
        return {QVariant(), QVariant(), QVariant()};
    QSqlQuery q = session.Exec(S("SELECT PS_CODE, TRIM(PS_NAAM || ' ' || COALESCE(PS_VOORNAAM, '')), PS_STAMBOEKNUMMER "
                                 "FROM PERSONEEL WHERE PS_ID = :ID"),
                               {{S("ID"), psID}});
    if (!q.next())
        return {QVariant(), QVariant(), QVariant()};
    return {q.value(0).toString().left(10), q.value(1).toString().left(80), q.value(2).toString().left(50)};
}

void Prepare(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    session.RequireRight(S(cRightsKey), urEdit);
    const TJobData data = Lees(jobData);
    Builtinjobs::ClearJobRows(session, JobZettenEvaluatoren, jobID);
    struct TRij
    {
        QVariant DV, PS, Actief, Eval1, Eval2, ISCode, SCNummer, ISNaam;
    };
    QList<TRij> rijen;
    {
        QSqlQuery q = session.Exec(
            S("SELECT DV_ID, DV_PERSONEEL_FK, DV_ACTIEF, DV_EVALUATOR1_FK, DV_EVALUATOR2_FK, "
              "(SELECT MIN(I.IS_CODE) FROM INSTELLING I WHERE I.IS_ID = COALESCE(DV_INSTELLING_FK, "
              "  (SELECT MIN(J.IS_ID) FROM INSTELLING J WHERE J.IS_SCHOOL_FK = DV_SCHOOL_FK))), "
              "SC_INSTELLINGSNUMMER, "
              "(SELECT MIN(I.IS_NAAMGEBRUIKER) FROM INSTELLING I WHERE I.IS_ID = COALESCE(DV_INSTELLING_FK, "
              "  (SELECT MIN(J.IS_ID) FROM INSTELLING J WHERE J.IS_SCHOOL_FK = DV_SCHOOL_FK))) "
              "FROM DIENSTVERBAND JOIN PERSONEEL ON PS_ID = DV_PERSONEEL_FK JOIN SCHOOL ON SC_ID = DV_SCHOOL_FK "
              "WHERE ((:SCOPE = 0 AND DV_SCHOOL_FK = :ID) OR (:SCOPE = 1 AND SC_INRICHTENDEMACHT_FK = :ID)) "
              "  AND (DV_VAN IS NULL OR DV_VAN <= :WERKDATUM) AND (DV_TOT IS NULL OR DV_TOT >= :WERKDATUM) "
              "ORDER BY PS_NAAM, PS_VOORNAAM, PS_ID, DV_ID"),
            {{S("SCOPE"), data.Scope}, {S("ID"), data.ID}, {S("WERKDATUM"), data.Werkdatum}});
        while (q.next())
            rijen.append({q.value(0), q.value(1), q.value(2), q.value(3), q.value(4), q.value(5), q.value(6), q.value(7)});
    }
    for (const TRij& rij : std::as_const(rijen)) {
        const QVariantList persoon = Persoon(session, rij.PS);
        const QVariantList eerste = Persoon(session, rij.Eval1);
        const QVariantList tweede = Persoon(session, rij.Eval2);
        TParamValues fields{{S("J_INTEGER1"), rij.DV},          {S("J_INTEGER2"), rij.PS},
                            {S("J_BOOLEAN1"), S("-")},          {S("J_BOOLEAN2"), rij.Actief.toString() == S("-") ? S("-") : S("+")},
                            {S("J_SHORTTEXT1"), persoon.at(0)}, {S("J_LONGTEXT1"), persoon.at(1)},
                            {S("J_TEXT1"), persoon.at(2)},      {S("J_SHORTTEXT2"), eerste.at(0)},
                            {S("J_LONGTEXT2"), eerste.at(1)},   {S("J_TEXT2"), eerste.at(2)},
                            {S("J_SHORTTEXT3"), tweede.at(0)},  {S("J_LONGTEXT3"), tweede.at(1)},
                            {S("J_TEXT3"), tweede.at(2)}};
        if (data.Scope == 1) {
            fields.append({S("J_SHORTTEXT4"), rij.ISCode.toString().left(10)});
            fields.append({S("J_SHORTTEXT5"), rij.SCNummer.toString().left(10)});
            fields.append({S("J_LONGTEXT4"), rij.ISNaam.toString().left(80)});
        }
        session.InsertJobRow(JobZettenEvaluatoren, jobID, 0, fields);
    }
}

TJobResult Execute(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    session.RequireRight(S(cRightsKey), urEdit);
    const TJobData data = Lees(jobData);
    QSqlQuery zelf = session.Exec(S("SELECT 1 FROM JOBDATA WHERE J_JOBTYPE = :TYPE AND J_JOBID = :JOB "
                                    "AND J_BOOLEAN1 = '+' AND J_INTEGER2 = :EVALUATOR"),
                                  {{S("TYPE"), JobZettenEvaluatoren}, {S("JOB"), jobID}, {S("EVALUATOR"), data.Evaluator}});
    if (data.Evaluator > 0 && zelf.next())
        Qumoutils::RaiseServerError(QStringLiteral("Een personeelslid kan niet zijn eigen evaluator zijn."));
    const QString kolom = data.Tweede ? S("DV_EVALUATOR2") : S("DV_EVALUATOR1");
    const QVariant evaluator = data.Evaluator > 0 ? QVariant(data.Evaluator) : QVariant(QMetaType(QMetaType::Int));
    // The relation keeps the evaluator's code and name beside his id, as
    // the service relation's screen shows them.
    QVariant tekst(QMetaType(QMetaType::QString));
    if (data.Evaluator > 0) {
        QSqlQuery q = session.Exec(S("SELECT TRIM(COALESCE(PS_CODE, '') || ' ' || PS_NAAM || ' ' || COALESCE(PS_VOORNAAM, '')) "
                                     "FROM PERSONEEL WHERE PS_ID = :ID"),
                                   {{S("ID"), data.Evaluator}});
        if (!q.next())
            Qumoutils::RaiseServerError(QStringLiteral("Serverjob %d: personeelslid %d bestaat niet"),
                                        {JobZettenEvaluatoren, data.Evaluator});
        tekst = q.value(0).toString().left(107);
    }
    session.Exec(S("UPDATE DIENSTVERBAND SET %1_FK = :EVALUATOR, %1 = :TEKST, DV_VERANDERDDOOR = :QUMO_USER, "
                   "DV_VERANDERDOP = :QUMO_NOW WHERE DV_ID IN (SELECT J_INTEGER1 FROM JOBDATA WHERE J_JOBTYPE = :TYPE "
                   "AND J_JOBID = :JOB AND J_BOOLEAN1 = '+')")
                     .arg(kolom),
                 {{S("EVALUATOR"), evaluator}, {S("TEKST"), tekst}, {S("TYPE"), JobZettenEvaluatoren}, {S("JOB"), jobID}});
    const QVariantList persoon = Persoon(session, data.Evaluator > 0 ? QVariant(data.Evaluator) : QVariant());
    const QString nr = data.Tweede ? S("3") : S("2");
    session.Exec(S("UPDATE JOBDATA SET J_SHORTTEXT%1 = :CODE, J_LONGTEXT%1 = :NAAM, J_TEXT%1 = :STAMBOEK "
                   "WHERE J_JOBTYPE = :TYPE AND J_JOBID = :JOB AND J_BOOLEAN1 = '+'")
                     .arg(nr),
                 {{S("CODE"), persoon.at(0)},
                  {S("NAAM"), persoon.at(1)},
                  {S("STAMBOEK"), persoon.at(2)},
                  {S("TYPE"), JobZettenEvaluatoren},
                  {S("JOB"), jobID}});
    return {};
}

} // namespace

void RegisterEvaluatorJobs(TEmbeddedServer& server)
{
    server.RegisterJobHandler(JobZettenEvaluatoren,
                              {
                                  .Prepare = &Prepare,
                                  .Execute = &Execute,
                                  .Clean = [](TEmbeddedSession&, int, const QVariant&) {},
                                  .RightsKey = S(cRightsKey),
                              });
}

} // namespace Evaluatorjobs
