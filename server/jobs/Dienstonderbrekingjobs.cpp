#include "jobs/Dienstonderbrekingjobs.h"

#include "Builtinjobs.h"
#include "Embeddedserver.h"
#include "comn/Qumoutils.h"
#include "rtl/Literal.h"

#include <QDate>
#include <QSqlQuery>
#include <QVariantList>

namespace {

using Dienstonderbrekingjobs::JobAanmakenRL1;
using Dienstonderbrekingjobs::JobAanmakenRL2;
using Dienstonderbrekingjobs::JobDOVerlengen;

constexpr auto cDORights = "TPersoneelDOForm";
constexpr auto cOpdrachtRights = "TPersoneelOpdrachtenForm";
constexpr auto cRLRights = "TRLPerPersoneelForm";

using Builtinjobs::JobInt;
using Builtinjobs::RaiseBadJobData;

QDate Date(const QVariantList& data, int index, int jobType)
{
    const QVariant value = index < data.size() ? data.at(index) : QVariant();
    QDate date = value.toDate();
    if (!date.isValid())
        date = QDate::fromString(value.toString().left(10), Qt::ISODate);
    if (!date.isValid())
        RaiseBadJobData(jobType);
    return date;
}

QString Iso(const QDate& date)
{
    return date.toString(Qt::ISODate);
}

// What job 83 was given; the same layout for prepare and execute.
struct TVerlengData
{
    int DOID = -1;
    QDate Nieuw;
    QDate Oud;
    int ISID = -1;
    int PSID = -1;
    bool AlleInstellingen = false;
};

TVerlengData ReadVerlengData(const QVariant& jobData)
{
    const QVariantList data = jobData.toList();
    if (data.size() != 4 && data.size() != 6)
        RaiseBadJobData(JobDOVerlengen);
    TVerlengData result;
    result.DOID = JobInt(data, 0, JobDOVerlengen);
    result.Nieuw = Date(data, 1, JobDOVerlengen);
    result.Oud = Date(data, 2, JobDOVerlengen);
    result.ISID = JobInt(data, 3, JobDOVerlengen);
    result.AlleInstellingen = data.size() == 6;
    if (result.AlleInstellingen)
        result.PSID = JobInt(data, 4, JobDOVerlengen);
    if (result.Nieuw <= result.Oud)
        Qumoutils::RaiseServerError(S("De nieuwe einddatum moet na de vorige einddatum liggen."));
    return result;
}

// The interruption's staff member and begin; raises for an unknown one.
std::pair<int, QString> Onderbreking(TEmbeddedSession& session, int doID)
{
    QSqlQuery q = session.Exec(S("SELECT DO_PERSONEEL_FK, DO_BEGINDATUM FROM DIENSTONDERBREKING WHERE DO_ID = :DO_ID"),
                               {{S("DO_ID"), doID}});
    if (!q.next())
        Qumoutils::RaiseServerError(S("Dienstonderbreking %d bestaat niet."), {doID});
    return {q.value(0).toInt(), q.value(1).toString()};
}

// The id of the only row a query gives, -1 when it gives none or several.
QVariantList EnigeRij(TEmbeddedSession& session, const QString& sql, int isID, const char* type = nullptr)
{
    TParamValues params{{S("IS_ID"), isID}};
    if (type)
        params.append({S("TYPECP"), S(type)});
    QSqlQuery q = session.Exec(sql, params);
    QVariantList row;
    if (!q.next())
        return row;
    for (int i = 0; i < 4; ++i)
        row << q.value(i);
    if (q.next())
        row.clear();
    return row;
}

void PrepareVerlengen(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    session.RequireRight(S(cDORights), urEdit);
    const TVerlengData data = ReadVerlengData(jobData);
    const auto [psID, begin] = Onderbreking(session, data.DOID);
    session.Exec(S("DELETE FROM JOBDATA WHERE J_JOBTYPE = :JOBTYPE AND J_JOBID = :JOBID"),
                 {{S("JOBTYPE"), JobDOVerlengen}, {S("JOBID"), jobID}});

    QSqlQuery q = session.Exec(
        S("SELECT OP_ID, OP_PERSONEEL_FK, PS_NAAM || ' ' || PS_VOORNAAM, OP_BEGINDATUM, OP_EINDDATUM, OP_AANTALUREN, "
          "       HS.P_CODE, GR.P_CODE, ONV.P_CODE, RU.P_CODE, AM_OMSCHRIJVING, OV_OMSCHRIJVING, IS_NAAMGEBRUIKER, "
          "       DV_INSTELLING_FK "
          "FROM OPDRACHT "
          "JOIN PERSONEEL ON PS_ID = OP_PERSONEEL_FK "
          "LEFT JOIN DIENSTVERBAND ON DV_ID = OP_DIENSTVERBAND_FK "
          "LEFT JOIN INSTELLING ON IS_ID = DV_INSTELLING_FK "
          "LEFT JOIN AMBT ON AM_ID = OP_AMBT_FK "
          "LEFT JOIN OFFICIEELVAK ON OV_ID = OP_VAK_FK "
          "LEFT JOIN PARMTAB RU ON RU.P_ID = OV_RUBRICERING_FKP "
          "LEFT JOIN PARMTAB HS ON HS.P_ID = OP_HOOFDSTRUCTUUR_FKP "
          "LEFT JOIN PARMTAB GR ON GR.P_ID = OP_GRAAD_FKP "
          "LEFT JOIN PARMTAB ONV ON ONV.P_ID = OP_ONDERWIJSVORM_FKP "
          "WHERE OP_VERVANGTDO_FK = :DO_ID AND OP_BEGINDATUM <= :OUD AND OP_EINDDATUM >= :OUD "
          "  AND (:IS_ID = -1 OR DV_INSTELLING_FK = :IS_ID) "
          "ORDER BY PS_NAAM, PS_VOORNAAM, OP_BEGINDATUM, OP_ID"),
        {{S("DO_ID"), data.DOID}, {S("OUD"), Iso(data.Oud)}, {S("IS_ID"), data.ISID}});
    QList<TParamValues> rows;
    while (q.next())
        rows.append({{S("J_BOOLEAN1"), S("+")},
                     {S("J_INTEGER1"), q.value(0)},
                     {S("J_INTEGER2"), q.value(1)},
                     {S("J_LONGTEXT1"), q.value(2).toString().left(80)},
                     {S("J_DATE1"), q.value(3)},
                     {S("J_DATE2"), q.value(4)},
                     {S("J_DATE3"), Iso(data.Nieuw)},
                     {S("J_FLOAT1"), q.value(5).toLongLong() / 10000.0},
                     {S("J_SHORTTEXT1"), q.value(6)},
                     {S("J_SHORTTEXT2"), q.value(7)},
                     {S("J_SHORTTEXT3"), q.value(8)},
                     {S("J_SHORTTEXT4"), q.value(9)},
                     {S("J_LONGTEXT2"), q.value(10).toString().left(80)},
                     {S("J_LONGTEXT3"), q.value(11).toString().left(80)},
                     {S("J_LONGTEXT4"), q.value(12).toString().left(80)},
                     {S("J_INTEGER3"), q.value(13)}});
    for (const TParamValues& row : std::as_const(rows))
        session.InsertJobRow(JobDOVerlengen, jobID, 0, row);
    if (!data.AlleInstellingen)
        return;

    // The institutions of the member's assignments during the interruption,
    // its extension included.
    QSqlQuery inst = session.Exec(S("SELECT DISTINCT DV_INSTELLING_FK FROM OPDRACHT "
                                    "JOIN DIENSTVERBAND ON DV_ID = OP_DIENSTVERBAND_FK "
                                    "WHERE OP_PERSONEEL_FK = :PS_ID AND OP_BEGINDATUM <= :NIEUW AND OP_EINDDATUM >= :BEGIN "
                                    "  AND DV_INSTELLING_FK IS NOT NULL "
                                    "ORDER BY DV_INSTELLING_FK"),
                                  {{S("PS_ID"), data.PSID == -1 ? psID : data.PSID},
                                   {S("NIEUW"), Iso(data.Nieuw)},
                                   {S("BEGIN"), begin}});
    QList<int> instellingen;
    while (inst.next())
        instellingen << inst.value(0).toInt();
    const QString contactSql = S("SELECT IC_ID, IC_PERSONEEL_FK, IC_NAAM, IC_VOORNAAM FROM INSTELLINGCP "
                                 "JOIN PARMTAB TP ON TP.P_ID = IC_TYPE_FKP "
                                 "WHERE IC_INSTELLING_FK = :IS_ID AND TP.P_CODE = :TYPECP");
    for (int isID : std::as_const(instellingen)) {
        TParamValues row{{S("J_BOOLEAN1"), S("+")}, {S("J_INTEGER1"), isID}};
        const QVariantList hoof = EnigeRij(
            session,
            S("SELECT IP_ID, NULL, NULL, NULL FROM INSTELLINGPARMTAB WHERE IP_INSTELLING_FK = :IS_ID AND IP_TYPE = 'HOOF'"),
            isID);
        if (!hoof.isEmpty())
            row.append({S("J_INTEGER2"), hoof.at(0)});
        const QVariantList contact = EnigeRij(session, contactSql, isID, "EDIS");
        if (!contact.isEmpty())
            row.append({S("J_INTEGER3"), contact.at(0)});
        const QVariantList handtekening = EnigeRij(session, contactSql, isID, "VOLMIM");
        if (!handtekening.isEmpty()) {
            row.append({S("J_INTEGER4"), handtekening.at(0)});
            row.append({S("J_INTEGER5"), handtekening.at(1).isNull() ? QVariant(-1) : handtekening.at(1)});
            row.append({S("J_LONGTEXT1"), handtekening.at(2)});
            row.append({S("J_LONGTEXT2"), handtekening.at(3)});
        }
        session.InsertJobRow(JobDOVerlengen, jobID, 1, row);
    }
}

TJobResult ExecuteVerlengen(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    session.RequireRight(S(cDORights), urEdit);
    const TVerlengData data = ReadVerlengData(jobData);
    Onderbreking(session, data.DOID);
    session.Exec(S("UPDATE DIENSTONDERBREKING SET DO_VORIGEEINDDATUM = :OUD, DO_EINDDATUM = :NIEUW, "
                   "DO_VERANDERDDOOR = :QUMO_USER, DO_VERANDERDOP = :QUMO_NOW WHERE DO_ID = :DO_ID"),
                 {{S("OUD"), Iso(data.Oud)}, {S("NIEUW"), Iso(data.Nieuw)}, {S("DO_ID"), data.DOID}});
    // Only the replacements of this interruption that the job prepared.
    QSqlQuery q = session.Exec(S("SELECT J_INTEGER1, J_DATE3 FROM JOBDATA "
                                 "JOIN OPDRACHT ON OP_ID = J_INTEGER1 AND OP_VERVANGTDO_FK = :DO_ID "
                                 "WHERE J_JOBTYPE = :JOBTYPE AND J_JOBID = :JOBID AND J_TYPERECORD = 0 "
                                 "  AND J_BOOLEAN1 = '+'"),
                               {{S("DO_ID"), data.DOID}, {S("JOBTYPE"), JobDOVerlengen}, {S("JOBID"), jobID}});
    QList<std::pair<QVariant, QVariant>> opdrachten;
    while (q.next())
        opdrachten.append({q.value(0), q.value(1)});
    if (!opdrachten.isEmpty())
        session.RequireRight(S(cOpdrachtRights), urEdit);
    for (const auto& [opID, einde] : std::as_const(opdrachten))
        session.Exec(S("UPDATE OPDRACHT SET OP_EINDDATUM = :EINDE, OP_VERANDERDDOOR = :QUMO_USER, "
                       "OP_VERANDERDOP = :QUMO_NOW WHERE OP_ID = :OP_ID"),
                     {{S("EINDE"), einde}, {S("OP_ID"), opID}});
    return TJobResult{};
}

TJobResult ExecuteRL(TEmbeddedSession& session, int jobType, const QVariant& jobData)
{
    session.RequireRight(S(cRLRights), urInsert);
    const QVariantList data = jobData.toList();
    if (data.size() != (jobType == JobAanmakenRL1 ? 15 : 17))
        RaiseBadJobData(jobType);
    const int rlID = JobInt(data, 2, jobType);
    const int psID = JobInt(data, 6, jobType);
    if (rlID <= 0 || psID <= 0)
        RaiseBadJobData(jobType);
    const auto optional = [&data](int index) { return data.at(index).isNull() ? QVariant() : data.at(index); };
    const QVariant geldig = data.at(11).isNull() ? QVariant() : QVariant(Iso(Date(data, 11, jobType)));
    session.Exec(S("INSERT INTO RLPERPERSONEEL (RL_ID, RL_PERSONEEL_FK, RL_INSTELLING_FK, RL_TYPE, RL_GEBEURTENISCODE, "
                   "RL_HOOFDSTRUCTUUR_FKP, RL_CONTACTPERSOON_FK, RL_HANDTEKENINGPERSONEEL_FK, RL_HANDTEKENINGNAAM, "
                   "RL_HANDTEKENINGVOORNAAM, RL_GELDIGHEIDSDATUM, RL_DIENSTONDERBREKING_FK, RL_STATUS, "
                   "RL_VERANDERDDOOR, RL_VERANDERDOP) "
                   "VALUES (:RL_ID, :PS_ID, :IS_ID, :TYPE, :CODE, :HS, :CP, :VI, :NAAM, :VOORNAAM, :GELDIG, :DO_ID, 0, "
                   ":QUMO_USER, :QUMO_NOW)"),
                 {{S("RL_ID"), rlID},
                  {S("PS_ID"), psID},
                  {S("IS_ID"), JobInt(data, 0, jobType)},
                  {S("TYPE"), JobInt(data, 3, jobType)},
                  {S("CODE"), JobInt(data, 4, jobType)},
                  {S("HS"), optional(5)},
                  {S("CP"), optional(7)},
                  {S("VI"), optional(8)},
                  {S("NAAM"), optional(9)},
                  {S("VOORNAAM"), optional(10)},
                  {S("GELDIG"), geldig},
                  {S("DO_ID"), jobType == JobAanmakenRL2 ? optional(15) : QVariant()}});
    return TJobResult{};
}

} // namespace

namespace Dienstonderbrekingjobs {

void RegisterDienstonderbrekingJobs(TEmbeddedServer& server)
{
    TServerJobHandler verlengen;
    verlengen.Prepare = &PrepareVerlengen;
    verlengen.Execute = &ExecuteVerlengen;
    verlengen.Clean = [](TEmbeddedSession&, int, const QVariant&) {};
    verlengen.RightsKey = S("*");
    server.RegisterJobHandler(JobDOVerlengen, std::move(verlengen));
    for (int job : {JobAanmakenRL1, JobAanmakenRL2}) {
        TServerJobHandler rl;
        rl.Execute = [job](TEmbeddedSession& session, int, const QVariant& jobData) {
            return ExecuteRL(session, job, jobData);
        };
        rl.Clean = [](TEmbeddedSession&, int, const QVariant&) {};
        rl.RightsKey = S("*");
        server.RegisterJobHandler(job, std::move(rl));
    }
}

} // namespace Dienstonderbrekingjobs
