#include "jobs/Dimonajobs.h"

#include "Builtinjobs.h"
#include "Embeddedserver.h"
#include "comn/Qumoutils.h"
#include "rtl/Literal.h"

#include <QDate>
#include <QDateTime>
#include <QSet>
#include <QSqlQuery>
#include <QVariantList>

using Builtinjobs::DateOf;
using Qumoutils::RaiseServerError;

namespace {

using namespace Dimonajobs;

constexpr auto cLeerlingScherm = "TDimonaLeerlingStagesForm";
constexpr auto cCursistScherm = "TVWODimonaCursistStagesForm";

// Declaration statuses: not received well, refused, cancelled.
bool IsMislukt(int status)
{
    return status == 2 || status == 5 || status == 7;
}

// A declaration the service holds: received, accepted, with a warning.
bool IsAnnuleerbaar(int status)
{
    return status == 1 || status == 3 || status == 4;
}

void RequireRight(TEmbeddedSession& session, int right)
{
    if ((session.UserRights(S(cLeerlingScherm)) & right) == 0
        && (session.UserRights(S(cCursistScherm)) & right) == 0)
        RaiseServerError(QStringLiteral("Onvoldoende rechten voor de Dimona-aangiftes"));
}

struct TContext
{
    TEmbeddedSession& Session;
    int JobID;
    int ISID;
    int SJID;
    QDate Van;
    QDate Tot;

    TParamValues Keys() const
    {
        return {{S("IS_ID"), ISID}, {S("SJ_ID"), SJID}, {S("VAN"), Van}, {S("TOT"), Tot}};
    }
    void Row(int typeRecord, TParamValues fields) const
    {
        fields.append({S("J_BOOLEAN1"), S("-")});
        Session.InsertJobRow(JobDimonaStages, JobID, typeRecord, fields);
    }
};

// Adult education (main structures 317 and 417) declares participants.
bool IsVolwassenenonderwijs(const TContext& c)
{
    QSqlQuery q = c.Session.Exec(S("SELECT COALESCE(HS.P_CODE, '') FROM INSTELLING "
                                   "LEFT JOIN SCHOOL ON SC_ID = IS_SCHOOL_FK "
                                   "LEFT JOIN PARMTAB HS ON HS.P_ID = SC_HOOFDSTRUCTUUR_FKP WHERE IS_ID = :IS_ID"),
                                 {{S("IS_ID"), c.ISID}});
    if (!q.next())
        RaiseServerError(QStringLiteral("De instelling %d bestaat niet"), {c.ISID});
    const QString code = q.value(0).toString();
    return code == QLatin1String("317") || code == QLatin1String("417");
}

void WriteDeclarations(const TContext& c)
{
    QSqlQuery q = c.Session.Exec(S("SELECT DIM_ID, DIM_VERANDERDOP, LL_VOORNAAM, LL_NAAM, LL_RIJKSREGISTERNR, "
                                   "DIM_TYPEWERKNEMER, DIM_STATUS FROM DIMONA "
                                   "JOIN LEERLING ON LL_ID = DIM_LEERLING_FK "
                                   "WHERE DIM_INSTELLING_FK = :IS_ID AND DIM_SCHOOLJAAR_FK = :SJ_ID "
                                   "ORDER BY LL_NAAM, LL_VOORNAAM, DIM_ID"),
                                 c.Keys());
    QList<TParamValues> rows;
    QList<int> statuses;
    while (q.next()) {
        const int status = q.value(6).toInt();
        rows.append({{S("J_INTEGER1"), q.value(0)},
                     {S("J_TEXT1"), q.value(2)},
                     {S("J_TEXT2"), q.value(3)},
                     {S("J_TEXT3"), q.value(4)},
                     {S("J_TEXT4"), q.value(5)},
                     {S("J_INTEGER2"), status}});
        rows.last().append({S("J_DATE1"), DateOf(q.value(1))});
        statuses << status;
    }
    for (int i = 0; i < rows.size(); ++i) {
        c.Row(RecordOverzicht, rows.at(i));
        TParamValues zonderDatum = rows.at(i);
        zonderDatum.removeLast();
        if (IsMislukt(statuses.at(i)))
            c.Row(RecordMislukt, zonderDatum);
        if (IsAnnuleerbaar(statuses.at(i)))
            c.Row(RecordAnnuleren, zonderDatum);
    }
}

// One row per call, with the texts of its first two details.
void WriteCalls(const TContext& c)
{
    QSqlQuery q = c.Session.Exec(
        S("SELECT DWC_ID, DWC_DIMONA_FK, DWC_AANMAAKOP, DWC_CALLTYPE, DWC_CALLSTATUS, DWC_CALLSTATUSMESSAGE "
          "FROM DIMONAWEBSERVICECALL JOIN DIMONA ON DIM_ID = DWC_DIMONA_FK "
          "WHERE DIM_INSTELLING_FK = :IS_ID AND DIM_SCHOOLJAAR_FK = :SJ_ID ORDER BY DWC_DIMONA_FK, DWC_ID"),
        c.Keys());
    QList<TParamValues> rows;
    QList<qint64> calls;
    while (q.next()) {
        calls << q.value(0).toLongLong();
        rows.append({{S("J_INTEGER1"), q.value(1)},
                     {S("J_DATE1"), DateOf(q.value(2))},
                     {S("J_TEXT5"), q.value(3)},
                     {S("J_SHORTTEXT1"), q.value(4)},
                     {S("J_EXTRALONGTEXT1"), q.value(5).toString().left(255)}});
    }
    for (int i = 0; i < rows.size(); ++i) {
        QSqlQuery d = c.Session.Exec(
            S("SELECT DWD_ERRORID, DWD_ERRORMESSAGE, DWD_INFORMATIETYPE, DWD_INFORMATIEDETAIL, DWD_RESPONSEMESSAGE "
              "FROM DIMONAWEBSERVICECALLDETAIL WHERE DWD_WEBSERVICECALL_FK = :DWC_ID ORDER BY DWD_ID"),
            {{S("DWC_ID"), calls.at(i)}});
        TParamValues row = rows.at(i);
        for (const char* column : {"J_EXTRALONGTEXT2", "J_EXTRALONGTEXT3"}) {
            if (!d.next())
                break;
            QString text;
            if (!d.value(1).toString().isEmpty())
                text = d.value(0).toString().isEmpty() ? d.value(1).toString()
                                                       : d.value(0).toString() + S(": ") + d.value(1).toString();
            else if (!d.value(3).toString().isEmpty())
                text = d.value(2).toString().isEmpty() ? d.value(3).toString()
                                                       : d.value(2).toString() + S(": ") + d.value(3).toString();
            else
                text = d.value(4).toString();
            row.append({S(column), text.left(255)});
        }
        c.Session.InsertJobRow(JobDimonaStages, c.JobID, RecordCalls, row);
    }
}

// The pupils with an internship contract in the school year that has no
// declaration yet, and those contracts.
void WriteContracts(const TContext& c)
{
    QSqlQuery q = c.Session.Exec(
        S("SELECT LC_ID, LL_ID, LL_VOORNAAM, LL_NAAM, LL_RIJKSREGISTERNR, LC_VAN, LC_TOT, BD_NAAM, PJ_OMSCHRIJVING "
          "FROM LEERLINGCONTRACT "
          "JOIN INUIT ON IU_ID = LC_INUIT_FK "
          "JOIN LEERLING ON LL_ID = IU_LEERLING_FK "
          "JOIN BEDRIJF ON BD_ID = LC_BEDRIJF_FK "
          "LEFT JOIN PROJECT ON PJ_ID = LC_PROJECT_FK "
          "WHERE LC_VAN <= :TOT AND LC_TOT >= :VAN "
          "  AND EXISTS (SELECT 1 FROM LOOPBAAN JOIN KLASGROEP ON KG_ID = LB_KLASGROEP_FK "
          "              JOIN KLAS ON KL_ID = KG_KLAS_FK "
          "              WHERE LB_INUIT_FK = IU_ID AND KL_INSTELLING_FK = :IS_ID AND KL_SCHOOLJAAR_FK = :SJ_ID) "
          "  AND NOT EXISTS (SELECT 1 FROM DIMONA WHERE DIM_LEERLINGCONTRACT_FK = LC_ID) "
          "ORDER BY LL_NAAM, LL_VOORNAAM, LL_ID, LC_VAN, LC_ID"),
        c.Keys());
    QSet<qint64> pupils;
    QList<TParamValues> pupilRows;
    QList<TParamValues> contractRows;
    while (q.next()) {
        const qint64 pupil = q.value(1).toLongLong();
        if (!pupils.contains(pupil)) {
            pupils.insert(pupil);
            pupilRows.append({{S("J_INTEGER1"), pupil},
                              {S("J_TEXT1"), q.value(2)},
                              {S("J_TEXT2"), q.value(3)},
                              {S("J_TEXT3"), q.value(4)}});
        }
        contractRows.append({{S("J_INTEGER1"), pupil},
                             {S("J_INTEGER2"), q.value(0)},
                             {S("J_DATE1"), DateOf(q.value(5))},
                             {S("J_DATE2"), DateOf(q.value(6))},
                             {S("J_TEXT1"), q.value(7).toString().left(50)},
                             {S("J_LONGTEXT1"), q.value(8).toString().left(80)}});
    }
    for (const TParamValues& row : std::as_const(pupilRows))
        c.Row(RecordNieuwContract, row);
    for (const TParamValues& row : std::as_const(contractRows))
        c.Session.InsertJobRow(JobDimonaStages, c.JobID, RecordContracten, row);
}

// The classes of the institution in the school year, and per class the
// pupils without a declaration there.
void WriteClasses(const TContext& c, int klasSoort, int lijstSoort)
{
    QSqlQuery k = c.Session.Exec(S("SELECT KL_ID, KL_CODE, KL_OMSCHRIJVING FROM KLAS "
                                   "WHERE KL_INSTELLING_FK = :IS_ID AND KL_SCHOOLJAAR_FK = :SJ_ID "
                                   "ORDER BY KL_CODE, KL_ID"),
                                 c.Keys());
    QList<TParamValues> classes;
    while (k.next())
        classes.append({{S("J_INTEGER1"), k.value(0)},
                        {S("J_SHORTTEXT1"), k.value(1).toString().left(10)},
                        {S("J_TEXT1"), k.value(2).toString().left(50)}});
    QSqlQuery p = c.Session.Exec(
        S("SELECT DISTINCT LL_ID, LL_VOORNAAM, LL_NAAM, LL_RIJKSREGISTERNR, KL_ID, KL_CODE "
          "FROM LOOPBAAN "
          "JOIN INUIT ON IU_ID = LB_INUIT_FK "
          "JOIN LEERLING ON LL_ID = IU_LEERLING_FK "
          "JOIN KLASGROEP ON KG_ID = LB_KLASGROEP_FK "
          "JOIN KLAS ON KL_ID = KG_KLAS_FK "
          "WHERE KL_INSTELLING_FK = :IS_ID AND KL_SCHOOLJAAR_FK = :SJ_ID "
          "  AND NOT EXISTS (SELECT 1 FROM DIMONA WHERE DIM_LEERLING_FK = LL_ID "
          "                  AND DIM_INSTELLING_FK = :IS_ID AND DIM_SCHOOLJAAR_FK = :SJ_ID) "
          "ORDER BY KL_CODE, LL_NAAM, LL_VOORNAAM, LL_ID"),
        c.Keys());
    QList<TParamValues> pupils;
    while (p.next())
        pupils.append({{S("J_INTEGER1"), p.value(0)},
                       {S("J_TEXT1"), p.value(1)},
                       {S("J_TEXT2"), p.value(2)},
                       {S("J_TEXT3"), p.value(3)},
                       {S("J_INTEGER2"), p.value(4)},
                       {S("J_SHORTTEXT1"), p.value(5).toString().left(10)}});
    for (const TParamValues& row : std::as_const(classes))
        c.Row(RecordKlasBasis + klasSoort, row);
    for (const TParamValues& row : std::as_const(pupils))
        c.Row(RecordNieuwKlasBasis + lijstSoort, row);
}

void Prepare(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    RequireRight(session, urRead);
    const QVariantList data = jobData.toList();
    if (data.size() < 2)
        RaiseServerError(QStringLiteral("Serverjob %d: ongeldige jobgegevens"), {JobDimonaStages});
    if (jobID <= 0)
        RaiseServerError(QStringLiteral("Serverjob %d heeft een jobnummer nodig"), {JobDimonaStages});
    TContext c{session, jobID, data.at(0).toInt(), data.at(1).toInt(), {}, {}};
    QSqlQuery sj = session.Exec(S("SELECT SJ_GELDIGVAN, COALESCE(SJ_GELDIGEXT, SJ_GELDIGTOT) FROM SCHOOLJAAR "
                                  "WHERE SJ_ID = :SJ_ID"),
                                {{S("SJ_ID"), c.SJID}});
    if (!sj.next())
        RaiseServerError(QStringLiteral("Het schooljaar %d bestaat niet"), {c.SJID});
    c.Van = DateOf(sj.value(0));
    c.Tot = DateOf(sj.value(1));
    const bool vwo = IsVolwassenenonderwijs(c);
    Builtinjobs::ClearJobRows(session, JobDimonaStages, jobID);
    WriteDeclarations(c);
    WriteCalls(c);
    WriteContracts(c);
    WriteClasses(c, vwo ? 4 : 3, vwo ? 3 : 2);
}

TJobResult Execute(TEmbeddedSession& session, int, const QVariant& jobData)
{
    RequireRight(session, urEdit);
    const QVariantList data = jobData.toList();
    bool ok = false;
    const int action = data.size() >= 4 ? data.at(3).toInt(&ok) : -1;
    if (!ok || action < 0 || action > 3)
        RaiseServerError(QStringLiteral("Serverjob %d: ongeldige jobgegevens"), {JobDimonaStages});
    RaiseServerError(QStringLiteral("De Dimona-dienst is niet bereikbaar vanaf de ingebouwde server"));
}

} // namespace

namespace Dimonajobs {

TServerJobHandler CreateHandler()
{
    TServerJobHandler handler;
    handler.Prepare = &Prepare;
    handler.Execute = &Execute;
    handler.Clean = [](TEmbeddedSession&, int, const QVariant&) {};
    // The handler checks the rights on the declaration screens itself.
    handler.RightsKey = QStringLiteral("*");
    return handler;
}

void RegisterDimonaJobs(TEmbeddedServer& server)
{
    server.RegisterJobHandler(JobDimonaStages, CreateHandler());
}

} // namespace Dimonajobs
