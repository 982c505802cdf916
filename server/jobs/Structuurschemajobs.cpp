/*
 * Turns a text of training ids into one job row per distinct module. The registration ties Execute
 * to the job number and the rights key; Execute has Opleidingen read the text, then drops the rows
 * of an earlier run, and then queries the modules training by training. Reading comes before
 * dropping, so a bad text raises while the earlier rows are still there.
 */
#include "jobs/Structuurschemajobs.h"
#include "jobs/Builtinjobs.h"
#include "rtl/Literal.h"

#include "Embeddedserver.h"
#include "comn/Qumoutils.h"

#include <QRegularExpression>
#include <QSet>
#include <QSqlQuery>
#include <QVariantList>

namespace {

using Structuurschemajobs::JobVWOModulesStructuurschema;

constexpr auto cRightsKey = "TStructuurSchemasForm";

// The training ids of the job's text; each id is bound as a value, never
// put into the statement.
QList<int> Opleidingen(const QVariant& jobData)
{
    // A null variant gives an empty list here, so missing data fails the size check just like a
    // list with too many values.
    const QVariantList data = jobData.toList();
    if (data.size() != 1)
        Qumoutils::RaiseServerError(QStringLiteral("Serverjob %d: ongeldige jobgegevens"), {JobVWOModulesStructuurschema});
    static const QRegularExpression scheiding(QStringLiteral("[\\s,;]+"));
    QList<int> ids;
    // Empty parts are skipped, so "12, 15;12" yields 12, 15 and 12, and an empty text yields no
    // ids at all. The job then only drops the old rows.
    for (const QString& deel : data.at(0).toString().split(scheiding, Qt::SkipEmptyParts)) {
        bool ok = false;
        const int id = deel.toInt(&ok);
        if (!ok)
            Qumoutils::RaiseServerError(QStringLiteral("Serverjob %d: '%s' is geen opleiding"),
                                        {JobVWOModulesStructuurschema, deel});
        // A repeated id keeps its first place, so the text above ends as 12, 15. The order
        // matters, because Execute ties a shared module to the first training that has it.
        if (!ids.contains(id))
            ids << id;
    }
    return ids;
}

TJobResult Execute(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    const QList<int> opleidingen = Opleidingen(jobData);
    Builtinjobs::ClearJobRows(session, JobVWOModulesStructuurschema, jobID);
    // Kept across all trainings, not per training: a module of both 12 and 15 gets one row, with
    // 12 in J_INTEGER2.
    QSet<int> gezien;
    for (const int opleiding : opleidingen) {
        QSqlQuery q = session.Exec(S("SELECT M.VOM_ID, M.VOM_CODE, M.VOM_OMSCHRIJVING "
                                     "FROM VWOOPLEIDING O "
                                     "JOIN VWOMODULEOPLEIDING MO ON MO.VMO_OSPOFFOPLEIDING_FK = O.VO_OSPOFFOPLEIDING_FK "
                                     "JOIN VWOMODULE M ON M.VOM_ID = MO.VMO_VWOMODULE_FK "
                                     "WHERE O.VO_ID = :VO_ID ORDER BY M.VOM_CODE, M.VOM_ID"),
                                   {{S("VO_ID"), opleiding}});
        // The result is read to its end first, so no insert runs while the query is still being
        // fetched.
        QList<QVariantList> modules;
        while (q.next())
            modules << QVariantList{q.value(0), q.value(1), q.value(2)};
        for (const QVariantList& module : modules) {
            if (gezien.contains(module.at(0).toInt()))
                continue;
            gezien.insert(module.at(0).toInt());
            session.InsertJobRow(JobVWOModulesStructuurschema, jobID, 0,
                                 {{S("J_INTEGER1"), module.at(0)},
                                  {S("J_INTEGER2"), opleiding},
                                  {S("J_TEXT1"), module.at(1).toString().left(50)},
                                  {S("J_EXTRALONGTEXT1"), module.at(2).toString().left(255)}});
        }
    }
    return {};
}

} // namespace

namespace Structuurschemajobs {

void RegisterStructuurschemaJobs(TEmbeddedServer& server)
{
    // Cleaning (data -1) drops every row of the job id.
    server.RegisterJobHandler(JobVWOModulesStructuurschema,
                              {
                                  .Execute = &Execute,
                                  .Clean = [](TEmbeddedSession&, int, const QVariant&) {},
                                  .RightsKey = S(cRightsKey),
                              });
}

} // namespace Structuurschemajobs
