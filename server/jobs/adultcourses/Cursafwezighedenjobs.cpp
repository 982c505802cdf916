/*
 * Counts the absences of one curriculum, stores the count and report date on the curriculum and
 * adds a line to the list of reports. The count is made afresh from CURRICULUMAFWEZIG on every
 * run, so running the job again corrects the curriculum instead of adding to it, while each run
 * does add a new report line. The job data is checked completely before the first write.
 */
#include "Cursafwezighedenjobs.h"

#include "Builtinjobs.h"
#include "Embeddedserver.h"
#include "comn/Qumoutils.h"
#include "rtl/Literal.h"

#include <QDate>
#include <QSqlQuery>
#include <QVariantList>

#include <algorithm>

namespace {

using Builtinjobs::DateOf;
using Builtinjobs::JobInt;
using Builtinjobs::RaiseBadJobData;
using namespace Cursafwezighedenjobs;

constexpr auto cRights = "TCurriculumAfwezighedenForm";
// The number of column pairs CF_MOMENT and CF_CODE in a row; the select and the loop below both
// depend on it.
constexpr int cSlots = 10;

// The slots in use of the curriculum's rows that hold an absence: a letter
// that is no blank on a lesson moment above 0.
int TelAfwezigheden(TEmbeddedSession& session, int cu)
{
    QString kolommen;
    // arg fills both %1 marks with the slot number. As CF_AANTAL is column 0, slot n has its
    // moment at 2n - 1 and its code at 2n: slot 3 is read from columns 5 and 6.
    for (int i = 1; i <= cSlots; ++i)
        kolommen += S(", CF_MOMENT%1, CF_CODE%1").arg(i);
    QSqlQuery q = session.Exec(S("SELECT CF_AANTAL%1 FROM CURRICULUMAFWEZIG WHERE CF_CURRICULUM_FK = :CU").arg(kolommen),
                               {{S("CU"), cu}});
    int aantal = 0;
    while (q.next()) {
        // A stored count above 10 would read past the selected columns; a null count becomes 0 and
        // the row adds nothing.
        const int inGebruik = std::min(q.value(0).toInt(), cSlots);
        for (int slot = 1; slot <= inGebruik; ++slot) {
            const int moment = q.value(2 * slot - 1).toInt();
            const QString code = q.value(2 * slot).toString();
            // Both are needed: a letter without a lesson moment, or a moment with a blank code, is
            // no absence.
            if (moment > 0 && !code.trimmed().isEmpty())
                ++aantal;
        }
    }
    return aantal;
}

TJobResult VerwerkenAfwezigheden(TEmbeddedSession& session, int, const QVariant& jobData)
{
    constexpr int job = JobVerwerkenAfwezigheden;
    const QVariantList data = jobData.toList();
    // Extra values are accepted and ignored.
    if (data.size() < 4)
        RaiseBadJobData(job);
    const int cu = JobInt(data, 0, job);
    const int waarde2 = JobInt(data, 1, job);
    const int waarde3 = JobInt(data, 2, job);
    const QDate datum = DateOf(data.at(3));
    if (!datum.isValid())
        RaiseBadJobData(job);

    // An UPDATE of an unknown curriculum would change no row and pass unnoticed, so its existence
    // is checked first.
    QSqlQuery bestaat = session.Exec(S("SELECT CU_ID FROM CURRICULUM WHERE CU_ID = :CU"), {{S("CU"), cu}});
    if (!bestaat.next())
        Qumoutils::RaiseServerError(S("Serverjob %d: curriculum %d bestaat niet"), {job, cu});
    bestaat.finish();

    // One count serves both writes, so the curriculum and the report line agree.
    const int aantal = TelAfwezigheden(session, cu);
    session.Exec(S("UPDATE CURRICULUM SET CU_AANTALAFWEZIGHEDEN = :AANTAL, CU_LAATSTEMELDINGAFWEZIGHEDEN = :DATUM, "
                   "CU_VERANDERDDOOR = :QUMO_USER, CU_VERANDERDOP = :QUMO_NOW WHERE CU_ID = :CU"),
                 {{S("AANTAL"), aantal}, {S("DATUM"), datum}, {S("CU"), cu}});
    // The two numbers are stored unchanged and steer nothing in this job.
    session.Exec(S("INSERT INTO CURRICULUMAFWEZIGMELDING (CM_ID, CM_CURRICULUM_FK, CM_WAARDE2, CM_WAARDE3, CM_DATUM, "
                   "CM_AANTAL, CM_VERANDERDDOOR, CM_VERANDERDOP) "
                   "VALUES (:CM, :CU, :W2, :W3, :DATUM, :AANTAL, :QUMO_USER, :QUMO_NOW)"),
                 {{S("CM"), session.NextGeneratorValue(S("GEN_CURRICULUMAFWEZIGMELDING"))},
                  {S("CU"), cu},
                  {S("W2"), waarde2},
                  {S("W3"), waarde3},
                  {S("DATUM"), datum},
                  {S("AANTAL"), aantal}});
    return TJobResult{};
}

} // namespace

namespace Cursafwezighedenjobs {

void RegisterCursafwezighedenJobs(TEmbeddedServer& server)
{
    // Unlike a job with the key "*", this one names its right here, and the handler does no check
    // of its own.
    server.RegisterJobHandler(JobVerwerkenAfwezigheden,
                              {
                                  .Execute = VerwerkenAfwezigheden,
                                  .Clean = [](TEmbeddedSession&, int, const QVariant&) {},
                                  .RightsKey = S(cRights),
                              });
}

} // namespace Cursafwezighedenjobs
