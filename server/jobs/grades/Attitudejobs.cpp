/*
 * Fills, stores and lists the attitude quotations of a class. The two entry jobs share
 * Voorbereiden and Verwerken; the job type, bound in by Ingave, decides whether the rows run over
 * the pupils for one attitude or over the attitudes for one pupil. JOBDATA links the two steps:
 * preparing writes the stored values twice, as editable values and as a baseline, and executing
 * takes a row as changed when they differ. LeesSelectie runs in both steps, so class, period and
 * model are looked up again before anything is stored. Samenvatting stands apart and reads the
 * stored evaluations directly.
 */
#include "grades/Attitudejobs.h"

#include "Builtinjobs.h"
#include "Embeddedserver.h"
#include "comn/Qumoutils.h"
#include "rtl/Literal.h"

#include <QDate>
#include <QSet>
#include <QSqlQuery>
#include <QVariantList>

using Qumoutils::RaiseServerError;

namespace {

using namespace Attitudejobs;

constexpr auto cRechtenPerAttitude = "TIngaveAttitudesForm";
constexpr auto cRechtenPerLeerling = "TIngaveAttitudesLeerlingenForm";
constexpr auto cRechtenSamenvatting = "TAfdrukAttitudeInGroepForm";

// The quotation's text in the school's words (code table "ATTQ", A0 for 10
// up to A3 for 40), the standard word where the school has none.
constexpr auto cTekstQuotering =
    "COALESCE((SELECT MIN(Q.P_OMSCHRIJVING) FROM PARMTAB Q "
    "WHERE Q.P_TYPE = 'ATTQ' AND Q.P_CODE = 'A' || CAST(AE_QUOTERING / 10 - 1 AS VARCHAR(2))), "
    "CASE AE_QUOTERING WHEN 10 THEN 'Onvoldoende' WHEN 20 THEN 'Matig' WHEN 30 THEN 'Goed' "
    "WHEN 40 THEN 'Zeer goed' END)";

// What a run works on, as checked by LeesSelectie. Keuze is an IA_ID or an LL_ID, so it means
// nothing without JobType; Model is looked up through the class and is not in the job data.
struct TSelectie
{
    int JobType = 0;
    int Klas = -1;
    int Periode = -1;
    int Personeel = -1;
    QDate Werkdatum;
    int Keuze = -1; // the configured attitude (158) or the pupil (194)
    int Model = -1;
};

// Anything other than 158 gets the key of the entry per pupil, so another entry job would need a
// case here.
QString RechtenVan(int jobType)
{
    return S(jobType == JobIngaveAttitudes ? cRechtenPerAttitude : cRechtenPerLeerling);
}

// Turns the job data into a selection, or raises. Values 4 and 5 of the list are not read and
// extra values are ignored.
TSelectie LeesSelectie(TEmbeddedSession& session, int jobType, const QVariant& jobData)
{
    const QVariantList data = jobData.toList();
    if (data.size() < 7)
        Builtinjobs::RaiseBadJobData(jobType);
    TSelectie result;
    result.JobType = jobType;
    result.Klas = Builtinjobs::JobInt(data, 0, jobType);
    result.Periode = Builtinjobs::JobInt(data, 1, jobType);
    // A missing staff member is no error: null gives -1 and a text that is no number gives 0, and
    // Verwerken stores both as null.
    result.Personeel = data.at(2).isNull() ? -1 : data.at(2).toInt();
    result.Werkdatum = Builtinjobs::DateOf(data.at(3));
    result.Keuze = Builtinjobs::JobInt(data, 6, jobType);
    if (!result.Werkdatum.isValid())
        Builtinjobs::RaiseBadJobData(jobType);

    QSqlQuery klas = session.Exec(S("SELECT MU_ATTITUDEMODEL_FK, MU_PERIODEMODEL_FK FROM KLAS "
                                    "JOIN PUNTENMODEL ON MU_ID = KL_PUNTENMODEL_FK WHERE KL_ID = :KL_ID"),
                                  {{S("KL_ID"), result.Klas}});
    // An unknown class, a class without a points model and a points model without an attitude
    // model all end here.
    if (!klas.next() || klas.value(0).isNull())
        RaiseServerError(S("De klas heeft geen attitudemodel."));
    result.Model = klas.value(0).toInt();
    QSqlQuery periode = session.Exec(S("SELECT PE_OPTIES FROM PERIODEMODELPERIODE "
                                       "WHERE PE_ID = :PE_ID AND PE_PERIODEMODEL_FK = :MP_ID"),
                                     {{S("PE_ID"), result.Periode}, {S("MP_ID"), klas.value(1)}});
    // The period must be of the class's period model and have bit 0x20 in its options: 33 & 32 =
    // 32 passes, 31 & 32 = 0 is refused. A null period model matches no row and is refused too.
    if (!periode.next() || (periode.value(0).toInt() & 0x20) == 0)
        RaiseServerError(S("De periode is geen attitudeperiode van de klas."));
    return result;
}

// The configured attitudes of the class's model: IA_ID, OT_ID, group.
QSqlQuery Attitudes(TEmbeddedSession& session, const TSelectie& selectie)
{
    // The left join serves the sort on the group's code and keeps attitudes without a group. The
    // result is the whole model; for 158 the callers pick the one in Keuze.
    return session.Exec(S("SELECT IA_ID, OT_ID, OT_GROEP_FKP FROM INGERICHTEATTITUDE "
                          "JOIN OFFICIELEATTITUDE ON OT_ID = IA_OFFATTITUDE_FK "
                          "LEFT JOIN PARMTAB ON P_ID = OT_GROEP_FKP "
                          "WHERE IA_ATTITUDEMODEL_FK = :DM_ID "
                          "ORDER BY P_CODE, IA_VOLGORDE, IA_ID"),
                        {{S("DM_ID"), selectie.Model}});
}

// The pupils of the class on the work date (one of them for 194).
QSqlQuery Leerlingen(TEmbeddedSession& session, const TSelectie& selectie)
{
    // Both ends of a career line count, so a pupil whose line ends on the work date is still
    // found.
    QString sql = S("SELECT LL_ID, IU_ID, LB_ID, LB_KLASNUMMER, IU_STAMBOEKNUMMER, LL_VOORNAAM, LL_NAAM, "
                    "LL_VOORNAAMSORT, LL_NAAMSORT FROM LOOPBAAN "
                    "JOIN KLASGROEP ON KG_ID = LB_KLASGROEP_FK "
                    "JOIN INUIT ON IU_ID = LB_INUIT_FK "
                    "JOIN LEERLING ON LL_ID = IU_LEERLING_FK "
                    "WHERE KG_KLAS_FK = :KL_ID AND LB_VAN <= :DATUM AND LB_TOT >= :DATUM");
    TParamValues params{{S("KL_ID"), selectie.Klas}, {S("DATUM"), selectie.Werkdatum}};
    // The class and date conditions stay in force, so a pupil outside the class gives no row; the
    // refusals in both steps rest on that.
    if (selectie.JobType == JobIngaveAttitudesLeerlingen) {
        sql += S(" AND LL_ID = :LL_ID");
        params.append({S("LL_ID"), selectie.Keuze});
    }
    sql += S(" ORDER BY LB_KLASNUMMER, LL_NAAMSORT, LL_VOORNAAMSORT, LB_ID");
    return session.Exec(sql, params);
}

// Held as QVariant so that no value stays distinct from 0. A null ID means nothing is stored.
struct TEvaluatie
{
    QVariant ID;
    QVariant Quotering;
    QVariant Motivatie;
};

// Searches by pupil, period and attitude. The class is not a condition, so an evaluation stored
// under another class is found as well.
TEvaluatie Opgeslagen(TEmbeddedSession& session, const TSelectie& selectie, int leerling, int attitude)
{
    QSqlQuery q = session.Exec(S("SELECT AE_ID, AE_QUOTERING, AE_OFFMOTIVATIE_FK FROM ATTITUDEEVALUATIE "
                                 "WHERE AE_LEERLING_FK = :LL_ID AND AE_PERIODE_FK = :PE_ID "
                                 "AND AE_INGATTITUDE_FK = :IA_ID"),
                               {{S("LL_ID"), leerling}, {S("PE_ID"), selectie.Periode}, {S("IA_ID"), attitude}});
    if (!q.next())
        return {};
    return {q.value(0), q.value(1), q.value(2)};
}

// Writes one row for each pair of pupil and attitude, looking up the stored evaluation for each.
// The right and the selection are checked before the old rows are cleared, so a refused selection
// does not get that far.
void Voorbereiden(TEmbeddedSession& session, int jobType, int jobID, const QVariant& jobData)
{
    session.RequireRight(RechtenVan(jobType), urRead);
    const TSelectie selectie = LeesSelectie(session, jobType, jobData);
    Builtinjobs::ClearJobRows(session, jobType, jobID);

    struct TAttitude
    {
        int IA;
        int OT;
        QVariant Groep;
    };
    QList<TAttitude> attitudes;
    QSqlQuery a = Attitudes(session, selectie);
    while (a.next())
        if (jobType == JobIngaveAttitudesLeerlingen || a.value(0).toInt() == selectie.Keuze)
            attitudes.append({a.value(0).toInt(), a.value(1).toInt(), a.value(2)});
    // For 194 a model without attitudes is no error and simply gives no rows.
    if (jobType == JobIngaveAttitudes && attitudes.isEmpty())
        RaiseServerError(S("De attitude hoort niet bij het attitudemodel van de klas."));

    QSqlQuery ll = Leerlingen(session, selectie);
    bool gevonden = false;
    while (ll.next()) {
        // Set before the loop over the attitudes, so a pupil whose class has an empty model is not
        // reported as absent.
        gevonden = true;
        const int leerling = ll.value(0).toInt();
        for (const TAttitude& attitude : std::as_const(attitudes)) {
            const TEvaluatie opgeslagen = Opgeslagen(session, selectie, leerling, attitude.IA);
            // Columns 5 and 6 are what Verwerken stores, 10 and 11 what it compares them with.
            // Another editable value would need such a second column as well.
            TParamValues rij{{S("J_INTEGER1"), leerling},
                             {S("J_INTEGER2"), ll.value(1)},
                             {S("J_INTEGER3"), ll.value(2)},
                             {S("J_INTEGER4"), opgeslagen.ID},
                             {S("J_INTEGER5"), opgeslagen.Quotering},
                             {S("J_INTEGER6"), opgeslagen.Motivatie},
                             {S("J_INTEGER7"), attitude.IA},
                             {S("J_INTEGER8"), attitude.OT},
                             // What was stored when prepared, out of the screens' reach.
                             {S("J_INTEGER10"), opgeslagen.Quotering},
                             {S("J_INTEGER11"), opgeslagen.Motivatie},
                             {S("J_BOOLEAN1"), S("-")}};
            // The rows of 158 differ by pupil and carry the names; those of 194 differ by attitude
            // and carry its group. J_INTEGER9 therefore has another meaning in each job.
            if (jobType == JobIngaveAttitudes) {
                rij.append({S("J_INTEGER9"), ll.value(3)});
                rij.append({S("J_SHORTTEXT1"), ll.value(4)});
                rij.append({S("J_LONGTEXT1"), ll.value(5)});
                rij.append({S("J_LONGTEXT2"), ll.value(6)});
                rij.append({S("J_LONGTEXT3"), ll.value(7)});
                rij.append({S("J_LONGTEXT4"), ll.value(8)});
            } else {
                rij.append({S("J_INTEGER9"), attitude.Groep});
            }
            session.InsertJobRow(jobType, jobID, 0, rij);
        }
    }
    if (jobType == JobIngaveAttitudesLeerlingen && !gevonden)
        RaiseServerError(S("De leerling zit op de werkdatum niet in de klas."));
}

// Null equals only null. Without the first test a null would convert to 0 and equal a real 0; 20
// and "20" do count as the same.
bool Zelfde(const QVariant& a, const QVariant& b)
{
    if (a.isNull() || b.isNull())
        return a.isNull() == b.isNull();
    return a.toInt() == b.toInt();
}

// Works in two passes: the first drops the unchanged rows, the second checks each remaining row
// and then inserts, updates, deletes or does nothing. The pupil and attitude ids in the rows are
// tested against sets read from the database.
TJobResult Verwerken(TEmbeddedSession& session, int jobType, int jobID, const QVariant& jobData)
{
    session.RequireRight(RechtenVan(jobType), urEdit);
    const TSelectie selectie = LeesSelectie(session, jobType, jobData);

    // What the job may store: its pupils and attitudes as prepared.
    QSet<int> leerlingen;
    for (QSqlQuery ll = Leerlingen(session, selectie); ll.next();)
        leerlingen.insert(ll.value(0).toInt());
    // The OT_ID is kept because a motivation hangs on the official attitude, not on the configured
    // one.
    QHash<int, int> attitudes; // IA_ID -> OT_ID
    for (QSqlQuery a = Attitudes(session, selectie); a.next();)
        if (jobType == JobIngaveAttitudesLeerlingen || a.value(0).toInt() == selectie.Keuze)
            attitudes.insert(a.value(0).toInt(), a.value(1).toInt());

    QSqlQuery rijen = session.Exec(S("SELECT J_INTEGER1, J_INTEGER5, J_INTEGER6, J_INTEGER7, J_INTEGER10, J_INTEGER11 "
                                     "FROM JOBDATA WHERE J_JOBID = :JOBID AND J_JOBTYPE = :JOBTYPE ORDER BY J_ID"),
                                   {{S("JOBID"), jobID}, {S("JOBTYPE"), jobType}});
    struct TRij
    {
        int Leerling;
        QVariant Quotering;
        QVariant Motivatie;
        int Attitude;
    };
    QList<TRij> lijst;
    while (rijen.next()) {
        QVariant quotering = rijen.value(1);
        QVariant motivatie = rijen.value(2);
        // Zero and negative ids mean no motivation. This has to come before the comparison: a row
        // prepared with null and returned with 0 or -1 would otherwise seem changed.
        if (!motivatie.isNull() && motivatie.toInt() <= 0)
            motivatie = QVariant();
        // A row as it was prepared leaves what others stored since alone.
        if (Zelfde(quotering, rijen.value(4)) && Zelfde(motivatie, rijen.value(5)))
            continue;
        lijst.append({rijen.value(0).toInt(), quotering, motivatie, rijen.value(3).toInt()});
    }
    for (const TRij& rij : std::as_const(lijst)) {
        if (!leerlingen.contains(rij.Leerling) || !attitudes.contains(rij.Attitude))
            RaiseServerError(S("De ingave bevat een leerling of attitude die niet bij de klas hoort."));
        // Null is allowed and clears the quotation. Other values must match exactly, so 15 is
        // refused, and so is 0, which is turned into null for the motivation only.
        if (!rij.Quotering.isNull() && !QList<int>{10, 20, 30, 40}.contains(rij.Quotering.toInt()))
            RaiseServerError(QStringLiteral("Ongeldige quotering %1.").arg(rij.Quotering.toString()));
        if (!rij.Motivatie.isNull()) {
            QSqlQuery m = session.Exec(S("SELECT OM_OFFATTITUDE_FK FROM OFFICIELEMOTIVATIE WHERE OM_ID = :OM_ID"),
                                       {{S("OM_ID"), rij.Motivatie}});
            // If configured attitude 5 has official attitude 2, a motivation with
            // OM_OFFATTITUDE_FK 3 is refused, as is an unknown OM_ID.
            if (!m.next() || m.value(0).toInt() != attitudes.value(rij.Attitude))
                RaiseServerError(S("De motivatie hoort niet bij de attitude."));
        }
        // Read again here, not taken from J_INTEGER4, so an evaluation that someone else added or
        // removed since preparing leads to an update or an insert as needed. Should two changed
        // rows name the same pupil and attitude, the last in J_ID order stands.
        const TEvaluatie opgeslagen = Opgeslagen(session, selectie, rij.Leerling, rij.Attitude);
        // With only one of the two filled in, the row is not empty and is stored with the other as
        // null.
        const bool leeg = rij.Quotering.isNull() && rij.Motivatie.isNull();
        if (opgeslagen.ID.isNull()) {
            if (leeg)
                continue;
            session.Exec(S("INSERT INTO ATTITUDEEVALUATIE (AE_ID, AE_LEERLING_FK, AE_PERIODE_FK, AE_INGATTITUDE_FK, "
                           "AE_KLAS_FK, AE_PERSONEEL_FK, AE_QUOTERING, AE_OFFMOTIVATIE_FK, AE_VERANDERDDOOR, "
                           "AE_VERANDERDOP) VALUES (:AE_ID, :LL_ID, :PE_ID, :IA_ID, :KL_ID, :PS_ID, :Q, :OM, "
                           ":QUMO_USER, :QUMO_NOW)"),
                         {{S("AE_ID"), session.NextGeneratorValue(S("GEN_ATTITUDEEVALUATIE"))},
                          {S("LL_ID"), rij.Leerling},
                          {S("PE_ID"), selectie.Periode},
                          {S("IA_ID"), rij.Attitude},
                          {S("KL_ID"), selectie.Klas},
                          {S("PS_ID"), selectie.Personeel > 0 ? QVariant(selectie.Personeel) : QVariant()},
                          {S("Q"), rij.Quotering},
                          {S("OM"), rij.Motivatie}});
        } else if (leeg) {
            session.Exec(S("DELETE FROM ATTITUDEEVALUATIE WHERE AE_ID = :AE_ID"), {{S("AE_ID"), opgeslagen.ID}});
        } else if (!Zelfde(opgeslagen.Quotering, rij.Quotering) || !Zelfde(opgeslagen.Motivatie, rij.Motivatie)) {
            // Reached only when the table differs from the row, so entering what is already stored
            // leaves the change stamp alone. Otherwise the evaluation also takes over this job's
            // class and staff member, whatever it had before.
            session.Exec(S("UPDATE ATTITUDEEVALUATIE SET AE_QUOTERING = :Q, AE_OFFMOTIVATIE_FK = :OM, "
                           "AE_KLAS_FK = :KL_ID, AE_PERSONEEL_FK = :PS_ID, AE_VERANDERDDOOR = :QUMO_USER, "
                           "AE_VERANDERDOP = :QUMO_NOW WHERE AE_ID = :AE_ID"),
                         {{S("AE_ID"), opgeslagen.ID},
                          {S("KL_ID"), selectie.Klas},
                          {S("PS_ID"), selectie.Personeel > 0 ? QVariant(selectie.Personeel) : QVariant()},
                          {S("Q"), rij.Quotering},
                          {S("OM"), rij.Motivatie}});
        }
    }
    return {};
}

// Does not go through LeesSelectie: a class or period without evaluations gives no rows and no
// error. The job has no Prepare, so it clears the rows of an earlier run itself.
TJobResult Samenvatting(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    session.RequireRight(S(cRechtenSamenvatting), urRead);
    const QVariantList data = jobData.toList();
    const int klas = Builtinjobs::JobInt(data, 0, JobAfdrukAttitudes);
    const int periode = Builtinjobs::JobInt(data, 1, JobAfdrukAttitudes);
    const int opties = Builtinjobs::JobInt(data, 2, JobAfdrukAttitudes);
    Builtinjobs::ClearJobRows(session, JobAfdrukAttitudes, jobID);
    // Selects on the class stored with the evaluation, not on the pupil's career line. Left joins
    // keep evaluations without motivation or staff member, and LL_ID in the sort keeps pupils of
    // the same name apart. Quotation 30 gives 30 / 10 - 1 = 2, so the text of code A2, or 'Goed'
    // where that is lacking.
    QSqlQuery q = session.Exec(
        S("SELECT AE_LEERLING_FK, AE_INGATTITUDE_FK, AE_QUOTERING, IA_VOLGORDE, LL_NAAM, LL_VOORNAAM, OT_TITEL, ")
            + S(cTekstQuotering)
            + S(", PS_NAAM || ' ' || PS_VOORNAAM, KL_CODE, OM_MOTIVATIE FROM ATTITUDEEVALUATIE "
                "JOIN LEERLING ON LL_ID = AE_LEERLING_FK "
                "JOIN KLAS ON KL_ID = AE_KLAS_FK "
                "JOIN INGERICHTEATTITUDE ON IA_ID = AE_INGATTITUDE_FK "
                "JOIN OFFICIELEATTITUDE ON OT_ID = IA_OFFATTITUDE_FK "
                "LEFT JOIN OFFICIELEMOTIVATIE ON OM_ID = AE_OFFMOTIVATIE_FK "
                "LEFT JOIN PERSONEEL ON PS_ID = AE_PERSONEEL_FK "
                "WHERE AE_KLAS_FK = :KL_ID AND AE_PERIODE_FK = :PE_ID "
                "ORDER BY LL_NAAM, LL_VOORNAAM, LL_ID, IA_VOLGORDE, IA_ID"),
        {{S("KL_ID"), klas}, {S("PE_ID"), periode}});
    while (q.next()) {
        // The two optional columns are null when their bit is off: options 2 gives the staff name
        // without the motivation, 3 gives both.
        session.InsertJobRow(JobAfdrukAttitudes, jobID, 0,
                             {{S("J_INTEGER1"), q.value(0)},
                              {S("J_INTEGER2"), klas},
                              {S("J_INTEGER3"), periode},
                              {S("J_INTEGER4"), q.value(1)},
                              {S("J_INTEGER5"), q.value(2)},
                              {S("J_INTEGER6"), q.value(3)},
                              {S("J_LONGTEXT1"), q.value(4)},
                              {S("J_LONGTEXT2"), q.value(5)},
                              {S("J_LONGTEXT3"), q.value(6)},
                              {S("J_LONGTEXT4"), q.value(7)},
                              {S("J_LONGTEXT5"), (opties & 2) != 0 ? q.value(8) : QVariant()},
                              {S("J_SHORTTEXT1"), q.value(9)},
                              {S("J_EXTRALONGTEXT1"), (opties & 1) != 0 ? q.value(10) : QVariant()}});
    }
    return {};
}

// The handlers are called without a job type, so the lambdas capture it, by value because they
// outlive this call.
void Ingave(TEmbeddedServer& server, int jobType)
{
    TServerJobHandler handler;
    handler.Prepare = [jobType](TEmbeddedSession& session, int jobID, const QVariant& jobData) {
        Voorbereiden(session, jobType, jobID, jobData);
    };
    handler.Execute = [jobType](TEmbeddedSession& session, int jobID, const QVariant& jobData) {
        return Verwerken(session, jobType, jobID, jobData);
    };
    handler.Clean = [](TEmbeddedSession&, int, const QVariant&) {};
    // The handlers check the entry screen's read right (prepare) or edit right (execute).
    handler.RightsKey = S("*");
    server.RegisterJobHandler(jobType, std::move(handler));
}

} // namespace

namespace Attitudejobs {

void RegisterAttitudeJobs(TEmbeddedServer& server)
{
    Ingave(server, JobIngaveAttitudes);
    Ingave(server, JobIngaveAttitudesLeerlingen);
    // Samenvatting checks its read right itself, as the entry jobs do; a handler registered with
    // this key has to do so.
    server.RegisterJobHandler(JobAfdrukAttitudes, {
                                                      .Execute = &Samenvatting,
                                                      .Clean = [](TEmbeddedSession&, int, const QVariant&) {},
                                                      .RightsKey = S("*"),
                                                  });
}

} // namespace Attitudejobs
