/*
 * Runs three jobs that edit the membership of a group through a list of ticks. Prepare writes one
 * job row per candidate, marked "+" when it is a member now and "-" when not. Execute reads the
 * marks back, compares them with the membership at that moment and inserts or deletes just the
 * differences. The job rows, found by job type and job id, are the state the two steps share, so
 * Execute without prepared rows changes nothing. Members outside the list of candidates are left
 * alone.
 */
#include "jobs/Facturatiejobs.h"

#include "Embeddedserver.h"
#include "comn/Qumoutils.h"
#include "jobs/Builtinjobs.h"
#include "rtl/Literal.h"

#include <QDate>
#include <QSet>
#include <QSqlQuery>
#include <QVariantList>

namespace {

using Facturatiejobs::JobArtikelenDoelgroep;
using Facturatiejobs::JobKlasgroepenDoelgroep;
using Facturatiejobs::JobPersoneelGroepen;

// Turns the job data into a list of exactly the expected length, so the callers can use fixed
// indexes. A value that is no list converts to an empty one and is refused in the same way.
QVariantList Data(const QVariant& jobData, int size, int jobType)
{
    const QVariantList data = jobData.toList();
    if (data.size() != size)
        Builtinjobs::RaiseBadJobData(jobType);
    return data;
}

// The Prepare steps call this after their checks and before their inserts. Without it a second
// Prepare under the same job id would list the candidates twice.
void DropRows(TEmbeddedSession& session, int jobType, int jobID)
{
    Builtinjobs::ClearJobRows(session, jobType, jobID);
}

// Collects the first column of a query. Duplicates merge, and an empty set means that no record
// was found, which ExecutePersoneel uses as an existence test.
QSet<qint64> Ids(TEmbeddedSession& session, const QString& sql, const TParamValues& params)
{
    QSet<qint64> ids;
    QSqlQuery q = session.Exec(sql, params);
    while (q.next())
        ids.insert(q.value(0).toLongLong());
    return ids;
}

// The candidates of the job's rows with their ticks.
QList<std::pair<qint64, bool>> Ticks(TEmbeddedSession& session, int jobType, int jobID)
{
    // The list is read to the end before the caller starts to write. Just the exact text "+"
    // counts as ticked; null, "-" or anything else means not ticked.
    QList<std::pair<qint64, bool>> ticks;
    QSqlQuery q = session.Exec(S("SELECT J_INTEGER1, J_BOOLEAN1 FROM JOBDATA "
                                 "WHERE J_JOBTYPE = :JOBTYPE AND J_JOBID = :JOBID ORDER BY J_ID"),
                               {{S("JOBTYPE"), jobType}, {S("JOBID"), jobID}});
    while (q.next())
        ticks.append({q.value(0).toLongLong(), q.value(1).toString() == QLatin1String("+")});
    return ticks;
}

// Makes the members among the candidates exactly the ticked ones: `members`
// the present members, `add` and `remove` write one.
void ApplyTicks(const QList<std::pair<qint64, bool>>& ticks, const QSet<qint64>& members,
                const std::function<void(qint64)>& add, const std::function<void(qint64)>& remove)
{
    // With members 5, 8 and 9 and rows 5 "+", 6 "+" and 8 "-", this adds 6, removes 8, leaves 5 as
    // it is and does not touch 9, which has no row. `members` is a snapshot that is not updated in
    // the loop, so a candidate must occur once: a new one ticked twice would be added twice.
    for (const auto& [id, ticked] : ticks) {
        if (ticked && !members.contains(id))
            add(id);
        else if (!ticked && members.contains(id))
            remove(id);
    }
}

// Writes the same "+" that Ticks tests for; the two must change together.
QString Mark(bool value)
{
    return value ? S("+") : S("-");
}

// --- 201: articles of a rubric in an articles' target group

void RequireTargetGroup(TEmbeddedSession& session, int grID, const QList<int>& kinds, int jobType)
{
    // A missing group and a group of the wrong kind give the same error. The check matters because
    // each membership table stores bare ids, and a group of another kind would receive ids that
    // mean something else.
    QSqlQuery q = session.Exec(S("SELECT GR_TYPE FROM DOELGROEP WHERE GR_ID = :GR_ID"), {{S("GR_ID"), grID}});
    if (!q.next() || !kinds.contains(q.value(0).toInt()))
        Qumoutils::RaiseServerError(S("Serverjob %d: doelgroep %d bestaat niet of is van een andere soort"),
                                    {jobType, grID});
}

void PrepareArtikelen(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    const QVariantList data = Data(jobData, 2, JobArtikelenDoelgroep);
    const int agID = Builtinjobs::JobInt(data, 0, JobArtikelenDoelgroep);
    const int grID = Builtinjobs::JobInt(data, 1, JobArtikelenDoelgroep);
    // Checked before the rows are dropped, so a refused group leaves the rows of an earlier
    // Prepare in place.
    RequireTargetGroup(session, grID, {4}, JobArtikelenDoelgroep);
    DropRows(session, JobArtikelenDoelgroep, jobID);
    // Read once as a set, so marking the articles below takes no query per article.
    const QSet<qint64> members = Ids(session, S("SELECT GRA_ARTICLE_FK FROM DOELGROEPARTIKEL WHERE GRA_TARGETGROUP_FK = :GR_ID"),
                                     {{S("GR_ID"), grID}});
    QSqlQuery q = session.Exec(S("SELECT AR_ID, AR_CODE, AR_DESCRIPTION FROM ARTIKEL WHERE AR_ARTICLEGROUP_FK = :AG_ID "
                                 "ORDER BY AR_CODE, AR_ID"),
                               {{S("AG_ID"), agID}});
    // The rows are gathered first and inserted after the select has been read to its end, so
    // reading and writing do not run through each other. The inserts follow the order by code.
    QList<TParamValues> rows;
    while (q.next())
        rows.append({{S("J_INTEGER1"), q.value(0)},
                     {S("J_INTEGER2"), grID},
                     {S("J_TEXT1"), q.value(1)},
                     {S("J_TEXT2"), q.value(2)},
                     {S("J_BOOLEAN1"), Mark(members.contains(q.value(0).toLongLong()))}});
    for (const TParamValues& row : std::as_const(rows))
        session.InsertJobRow(JobArtikelenDoelgroep, jobID, 0, row);
}

// The rubric is not used again here: the prepared rows decide which articles are looked at. The
// target group does come from the job data, so it must be the same one as in Prepare.
TJobResult ExecuteArtikelen(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    const QVariantList data = Data(jobData, 2, JobArtikelenDoelgroep);
    const int grID = Builtinjobs::JobInt(data, 1, JobArtikelenDoelgroep);
    RequireTargetGroup(session, grID, {4}, JobArtikelenDoelgroep);
    // Both rights are required before the first write, even when the ticks lead to additions alone
    // or to no change. This way the job does not stop halfway for lack of a right.
    session.RequireRight(S("TfDoelgroepARSCForm"), urInsert);
    session.RequireRight(S("TfDoelgroepARSCForm"), urDelete);
    // The membership is read again and not taken from Prepare. An article that was added in the
    // meantime and is ticked is therefore not inserted a second time.
    const QSet<qint64> members = Ids(session, S("SELECT GRA_ARTICLE_FK FROM DOELGROEPARTIKEL WHERE GRA_TARGETGROUP_FK = :GR_ID"),
                                     {{S("GR_ID"), grID}});
    ApplyTicks(
        Ticks(session, JobArtikelenDoelgroep, jobID), members,
        [&](qint64 arID) {
            // Each new membership gets its own id from the generator; group and article together
            // say what it links.
            session.Exec(S("INSERT INTO DOELGROEPARTIKEL (GRA_ID, GRA_TARGETGROUP_FK, GRA_ARTICLE_FK, GRA_CHANGEDBY, "
                           "GRA_CHANGEDON) VALUES (:ID, :GR_ID, :AR_ID, :QUMO_USER, :QUMO_NOW)"),
                         {{S("ID"), session.NextGeneratorValue(S("GEN_DOELGROEPARTIKEL"))},
                          {S("GR_ID"), grID},
                          {S("AR_ID"), arID}});
        },
        [&](qint64 arID) {
            // Deletes by group and article, so if the pair is stored more than once all of its
            // records go.
            session.Exec(S("DELETE FROM DOELGROEPARTIKEL WHERE GRA_TARGETGROUP_FK = :GR_ID AND GRA_ARTICLE_FK = :AR_ID"),
                         {{S("GR_ID"), grID}, {S("AR_ID"), arID}});
        });
    return TJobResult{};
}

// --- 204: staff of a main institution in a staff group

void PreparePersoneel(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    const QVariantList data = Data(jobData, 3, JobPersoneelGroepen);
    const int isID = Builtinjobs::JobInt(data, 0, JobPersoneelGroepen);
    const QDate datum = Builtinjobs::DateOf(data.at(1));
    const int ppID = Builtinjobs::JobInt(data, 2, JobPersoneelGroepen);
    // The date bounds the employment query below, so an invalid one is refused before any rows are
    // dropped.
    if (!datum.isValid())
        Builtinjobs::RaiseBadJobData(JobPersoneelGroepen);
    DropRows(session, JobPersoneelGroepen, jobID);
    const QSet<qint64> members =
        Ids(session, S("SELECT PGL_PERSONEEL_FK FROM PERSGROEPLID WHERE PGL_PERSGROEP_FK = :PP_ID"), {{S("PP_ID"), ppID}});
    // Lists the staff employed on the given date, where an open start or end counts as unlimited.
    // Employment without an institution counts too when its school is that of the institution.
    // DISTINCT keeps someone with two matching employments to one row, which ApplyTicks relies on.
    // The sort names are selected as well because the result is ordered by them.
    QSqlQuery q = session.Exec(
        S("SELECT DISTINCT PS_ID, PS_CODE, PS_NAAM, PS_VOORNAAM, PS_NAAMSORT, PS_VOORNAAMSORT "
          "FROM DIENSTVERBAND JOIN PERSONEEL ON PS_ID = DV_PERSONEEL_FK "
          "JOIN INSTELLING ON IS_ID = :IS_ID "
          "WHERE (DV_INSTELLING_FK = IS_ID OR (DV_INSTELLING_FK IS NULL AND DV_SCHOOL_FK = IS_SCHOOL_FK)) "
          "  AND (DV_VAN IS NULL OR DV_VAN <= :DATUM) AND (DV_TOT IS NULL OR DV_TOT >= :DATUM) "
          "ORDER BY PS_NAAMSORT, PS_VOORNAAMSORT, PS_ID"),
        {{S("IS_ID"), isID}, {S("DATUM"), datum.toString(Qt::ISODate)}});
    QList<TParamValues> rows;
    // The sort names are stored next to the display names, so the rows can be sorted again later
    // without going back to the staff table.
    while (q.next())
        rows.append({{S("J_INTEGER1"), q.value(0)},
                     {S("J_INTEGER2"), ppID},
                     {S("J_SHORTTEXT1"), q.value(1)},
                     {S("J_LONGTEXT1"), q.value(2)},
                     {S("J_LONGTEXT2"), q.value(3)},
                     {S("J_LONGTEXT3"), q.value(4)},
                     {S("J_LONGTEXT4"), q.value(5)},
                     {S("J_BOOLEAN1"), Mark(members.contains(q.value(0).toLongLong()))}});
    for (const TParamValues& row : std::as_const(rows))
        session.InsertJobRow(JobPersoneelGroepen, jobID, 0, row);
}

TJobResult ExecutePersoneel(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    const QVariantList data = Data(jobData, 3, JobPersoneelGroepen);
    const int ppID = Builtinjobs::JobInt(data, 2, JobPersoneelGroepen);
    // Tested before the rights and the writes, so a group deleted since Prepare gives a clear
    // error instead of memberships that point to nothing.
    if (Ids(session, S("SELECT PP_ID FROM PERSGROEP WHERE PP_ID = :PP_ID"), {{S("PP_ID"), ppID}}).isEmpty())
        Qumoutils::RaiseServerError(S("Serverjob %d: personeelsgroep %d bestaat niet"), {JobPersoneelGroepen, ppID});
    session.RequireRight(S("TfPersGroepLidForm"), urInsert);
    session.RequireRight(S("TfPersGroepLidForm"), urDelete);
    // Taken at the time of execution, so memberships changed since Prepare are compared as they
    // are now. Someone who is unticked and already gone needs no delete.
    const QSet<qint64> members =
        Ids(session, S("SELECT PGL_PERSONEEL_FK FROM PERSGROEPLID WHERE PGL_PERSGROEP_FK = :PP_ID"), {{S("PP_ID"), ppID}});
    // Staff who are in the group but were not employed on the date have no job row, and so they
    // keep their membership.
    ApplyTicks(
        Ticks(session, JobPersoneelGroepen, jobID), members,
        [&](qint64 psID) {
            session.Exec(S("INSERT INTO PERSGROEPLID (PGL_ID, PGL_PERSGROEP_FK, PGL_PERSONEEL_FK, PGL_CHANGEDBY, "
                           "PGL_CHANGEDON) VALUES (:ID, :PP_ID, :PS_ID, :QUMO_USER, :QUMO_NOW)"),
                         {{S("ID"), session.NextGeneratorValue(S("GEN_PERSGROEPLID"))},
                          {S("PP_ID"), ppID},
                          {S("PS_ID"), psID}});
        },
        [&](qint64 psID) {
            session.Exec(S("DELETE FROM PERSGROEPLID WHERE PGL_PERSGROEP_FK = :PP_ID AND PGL_PERSONEEL_FK = :PS_ID"),
                         {{S("PP_ID"), ppID}, {S("PS_ID"), psID}});
        });
    return TJobResult{};
}

// --- 210: class groups or classes of an institution and school year in a
// target group

int KindOfTargetGroup(const QString& kind)
{
    // Translates the kind letter of the job data to the GR_TYPE that the target group must have.
    if (kind == QLatin1String("L"))
        return 1;
    if (kind == QLatin1String("O"))
        return 5;
    if (kind == QLatin1String("V"))
        return 6;
    if (kind == QLatin1String("D"))
        return 7;
    // An unknown or empty letter ends here. This call must not return, since the function has no
    // value to give after it.
    Builtinjobs::RaiseBadJobData(JobKlasgroepenDoelgroep);
}

// The checked job data of job 210, filled by ReadKlasData for both steps. The -1 defaults are
// placeholders until then.
struct TKlasData
{
    int ISID = -1;
    int SJID = -1;
    QString Kind;
    int GRID = -1;
};

// Prepare and Execute both read their data through this function, so they accept exactly the same
// input. Kind and group must match: "V" with a target group of type 6 passes, while "V" with one
// of type 1 is refused.
TKlasData ReadKlasData(TEmbeddedSession& session, const QVariant& jobData)
{
    const QVariantList data = Data(jobData, 4, JobKlasgroepenDoelgroep);
    TKlasData result;
    result.ISID = Builtinjobs::JobInt(data, 0, JobKlasgroepenDoelgroep);
    result.SJID = Builtinjobs::JobInt(data, 1, JobKlasgroepenDoelgroep);
    result.Kind = data.at(2).toString();
    result.GRID = Builtinjobs::JobInt(data, 3, JobKlasgroepenDoelgroep);
    RequireTargetGroup(session, result.GRID, {KindOfTargetGroup(result.Kind)}, JobKlasgroepenDoelgroep);
    return result;
}

void PrepareKlasgroepen(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    const TKlasData data = ReadKlasData(session, jobData);
    DropRows(session, JobKlasgroepenDoelgroep, jobID);
    // GRI_IDENGROUP_FK holds ids from KLASGROEP, VWOKLAS or KLAS, depending on the kind of the
    // group. The ids can be compared with the candidates below because ReadKlasData has matched
    // kind and group.
    const QSet<qint64> members = Ids(session, S("SELECT GRI_IDENGROUP_FK FROM DOELGROEPIDEN WHERE GRI_TARGETGROUP_FK = :GR_ID"),
                                     {{S("GR_ID"), data.GRID}});
    const TParamValues params{{S("IS_ID"), data.ISID}, {S("SJ_ID"), data.SJID}};
    // All three queries return seven columns in the same order, with NULL where a kind has no such
    // value, because the loop below reads them by position. "O" and "D" share the last query. The
    // "V" classes have their own period and are chosen by overlap with the school year, so a class
    // that runs across two school years is listed under both.
    QString sql;
    if (data.Kind == QLatin1String("L"))
        sql = S("SELECT KG_ID, KG_CODE, KG_OMSCHRIJVING, KL_OMSCHRIJVING, NULL, NULL, NULL FROM KLASGROEP "
                "JOIN KLAS ON KL_ID = KG_KLAS_FK "
                "WHERE KL_INSTELLING_FK = :IS_ID AND KL_SCHOOLJAAR_FK = :SJ_ID ORDER BY KG_CODE, KG_ID");
    else if (data.Kind == QLatin1String("V"))
        sql = S("SELECT VWK_ID, VWK_CODE, SUBSTR(VWK_OMSCHRIJVING, 1, 50), NULL, VWK_OMSCHRIJVING, VWK_VAN, VWK_TOT "
                "FROM VWOKLAS JOIN SCHOOLJAAR ON SJ_ID = :SJ_ID "
                "WHERE VWK_INSTELLING_FK = :IS_ID AND VWK_VAN <= SJ_GELDIGTOT AND VWK_TOT >= SJ_GELDIGVAN "
                "ORDER BY VWK_CODE, VWK_ID");
    else
        sql = S("SELECT KL_ID, KL_CODE, SUBSTR(KL_OMSCHRIJVING, 1, 50), KL_OMSCHRIJVING, NULL, NULL, NULL FROM KLAS "
                "WHERE KL_INSTELLING_FK = :IS_ID AND KL_SCHOOLJAAR_FK = :SJ_ID ORDER BY KL_CODE, KL_ID");
    QSqlQuery q = session.Exec(sql, params);
    QList<TParamValues> rows;
    // The kind is stored on each row, since an id by itself does not show which table it comes
    // from.
    while (q.next())
        rows.append({{S("J_INTEGER1"), q.value(0)},
                     {S("J_INTEGER2"), data.GRID},
                     {S("J_SHORTTEXT1"), data.Kind},
                     {S("J_TEXT1"), q.value(1)},
                     {S("J_TEXT2"), q.value(2)},
                     {S("J_LONGTEXT2"), q.value(3)},
                     {S("J_EXTRALONGTEXT1"), q.value(4)},
                     {S("J_DATE1"), q.value(5)},
                     {S("J_DATE2"), q.value(6)},
                     {S("J_BOOLEAN1"), Mark(members.contains(q.value(0).toLongLong()))}});
    for (const TParamValues& row : std::as_const(rows))
        session.InsertJobRow(JobKlasgroepenDoelgroep, jobID, 0, row);
}

// Institution and school year must be valid numbers here too, but the candidates come from the
// prepared rows. Classes of other institutions or years that are in the group have no row and stay
// members.
TJobResult ExecuteKlasgroepen(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    const TKlasData data = ReadKlasData(session, jobData);
    // Required up front for both kinds of change, before the first record is written.
    session.RequireRight(S("TfDoelgroepIGForm"), urInsert);
    session.RequireRight(S("TfDoelgroepIGForm"), urDelete);
    const QSet<qint64> members = Ids(session, S("SELECT GRI_IDENGROUP_FK FROM DOELGROEPIDEN WHERE GRI_TARGETGROUP_FK = :GR_ID"),
                                     {{S("GR_ID"), data.GRID}});
    ApplyTicks(
        Ticks(session, JobKlasgroepenDoelgroep, jobID), members,
        [&](qint64 id) {
            // The same insert serves all four kinds; what the id refers to follows from the type
            // of the target group.
            session.Exec(S("INSERT INTO DOELGROEPIDEN (GRI_ID, GRI_TARGETGROUP_FK, GRI_IDENGROUP_FK, GRI_CHANGEDBY, "
                           "GRI_CHANGEDON) VALUES (:ID, :GR_ID, :IG_ID, :QUMO_USER, :QUMO_NOW)"),
                         {{S("ID"), session.NextGeneratorValue(S("GEN_DOELGROEPIDEN"))},
                          {S("GR_ID"), data.GRID},
                          {S("IG_ID"), id}});
        },
        [&](qint64 id) {
            session.Exec(S("DELETE FROM DOELGROEPIDEN WHERE GRI_TARGETGROUP_FK = :GR_ID AND GRI_IDENGROUP_FK = :IG_ID"),
                         {{S("GR_ID"), data.GRID}, {S("IG_ID"), id}});
        });
    return TJobResult{};
}

// Gives the three jobs the same handler shape. Clean does nothing, so the rows stay after Execute
// until a new Prepare under the same job id drops them.
void Register(TEmbeddedServer& server, int job, TServerJobHandler::TStep prepare, TServerJobHandler::TExecute execute)
{
    // The handlers check the rights on what they write.
    server.RegisterJobHandler(job, {
                                       .Prepare = std::move(prepare),
                                       .Execute = std::move(execute),
                                       .Clean = [](TEmbeddedSession&, int, const QVariant&) {},
                                       .RightsKey = S("*"),
                                   });
}

} // namespace

namespace Facturatiejobs {

void RegisterFacturatieJobs(TEmbeddedServer& server)
{
    // Each Prepare is paired with the Execute that reads the rows of the same job type; a mixed
    // pair would find no rows of its own.
    Register(server, JobArtikelenDoelgroep, &PrepareArtikelen, &ExecuteArtikelen);
    Register(server, JobPersoneelGroepen, &PreparePersoneel, &ExecutePersoneel);
    Register(server, JobKlasgroepenDoelgroep, &PrepareKlasgroepen, &ExecuteKlasgroepen);
}

} // namespace Facturatiejobs
