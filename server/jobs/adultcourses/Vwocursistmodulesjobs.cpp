/*
 * Lists, for one participant and one training, each module once with the state the participant
 * reached in it. The handler checks the read right and passes the job data on; one query gives the
 * modules, and for each of them two more look up the latest career line and the exemptions. The
 * answers are combined into one job row per module, which the screen then reads under the job id.
 */
#include "Vwocursistmodulesjobs.h"

#include "Builtinjobs.h"
#include "Embeddedserver.h"
#include "rtl/Literal.h"

#include <QSqlQuery>
#include <QVariantList>

namespace {

using Builtinjobs::JobInt;
using Builtinjobs::RaiseBadJobData;
using namespace Vwocursistmodulesjobs;

constexpr auto cRights = "TVWOCursistModulesForm";
// Bit 0 of VL_FLAGS: the line waits on the waiting list.
constexpr int cWachtlijst = 1;

// The three values are read before the old rows are cleared, so bad job data leaves an earlier
// result in place.
void HaalModules(TEmbeddedSession& session, int jobID, const QVariantList& data)
{
    if (data.size() < 3)
        RaiseBadJobData(JobModulesOpleidingCursist);
    const int leerling = JobInt(data, 0, JobModulesOpleidingCursist);
    const int opleiding = JobInt(data, 1, JobModulesOpleidingCursist);
    const int variant = JobInt(data, 2, JobModulesOpleidingCursist);
    Builtinjobs::ClearJobRows(session, JobModulesOpleidingCursist, jobID);
    // Several variants of a module can belong to the training, hence DISTINCT on the module. A
    // variant of 0 or below switches the variant filter off, and an empty MIO_GEANNULEERD counts
    // as not cancelled.
    QSqlQuery modules = session.Exec(
        S("SELECT DISTINCT VOM_ID, VOM_CODE FROM VWOMODULEVARINOPLEIDINGSVAR "
          "JOIN VWOOPLEIDINGSVARIANT ON VOO_ID = MIO_OPLEIDINGSVARIANT_FK "
          "JOIN VWOMODULEVARIANT ON VMV_ID = MIO_MODULEVARIANT_FK "
          "JOIN VWOMODULE ON VOM_ID = VMV_VWOMODULE_FK "
          "WHERE VOO_VWOOPLEIDING_FK = :VO AND (:VOO <= 0 OR VOO_ID = :VOO) "
          "  AND COALESCE(MIO_GEANNULEERD, '-') <> '+' "
          "ORDER BY VOM_CODE, VOM_ID"),
        {{S("VO"), opleiding}, {S("VOO"), variant}});
    while (modules.next()) {
        const int module = modules.value(0).toInt();
        // The search runs over the module, not the variant, so a line followed in another variant
        // or another training counts too. The line with the latest end wins, then the latest
        // start, then the highest id. Lines on the waiting list are left out, so waiting alone
        // does not count as having followed the module.
        QSqlQuery lijn = session.Exec(
            S("SELECT VL_ID, COALESCE((SELECT VWA_CODE FROM VWOPARAMS WHERE VWA_ID = VL_EVALUATIERESULTAAT_FK), ''), "
              "  COALESCE((SELECT MIN(VAT_CODE) FROM VWOGETUIGSCHRIFT JOIN VWOATTEST ON VAT_ID = VGT_VWOATTEST_FK "
              "            WHERE VGT_VWOLOOPBAAN_FK = VL_ID), '') "
              "FROM VWOLOOPBAAN "
              "JOIN VWOINSCHRIJVING ON VWI_ID = VL_VWOINSCHRIJVING_FK "
              "JOIN VWOINGMODULEVARIANT ON IMV_ID = VL_INGMODULEVARIANT_FK "
              "JOIN VWOMODULEVARIANT ON VMV_ID = IMV_VWOMODULEVARIANT_FK "
              "WHERE VWI_LEERLING_FK = :LL AND VMV_VWOMODULE_FK = :VOM AND (VL_FLAGS & :WACHT) = 0 "
              "ORDER BY VL_TOT DESC, VL_VAN DESC, VL_ID DESC LIMIT 1"),
            {{S("LL"), leerling}, {S("VOM"), module}, {S("WACHT"), cWachtlijst}});
        // The exemption hangs on a school enrolment, so it is found through INUIT by participant,
        // again for any variant of the module.
        QSqlQuery vrij = session.Exec(
            S("SELECT COUNT(*) FROM VWOVRIJSTELLING "
              "JOIN INUIT ON IU_ID = VVS_INUIT_FK "
              "JOIN VWOMODULEVARIANT ON VMV_ID = VVS_VWOMODULEVARIANT_FK "
              "WHERE IU_LEERLING_FK = :LL AND VMV_VWOMODULE_FK = :VOM"),
            {{S("LL"), leerling}, {S("VOM"), module}});
        const bool vrijgesteld = vrij.next() && vrij.value(0).toInt() > 0;
        const bool gevolgd = lijn.next();
        // The two marks are never both "+". Not followed and not exempted gives "+" and "-";
        // exempted gives "-" and "+", whether or not there is a career line; followed without
        // exemption gives "-" and "-".
        TParamValues velden{{S("J_INTEGER1"), module},
                            {S("J_SHORTTEXT2"), !gevolgd && !vrijgesteld ? S("+") : S("-")},
                            {S("J_SHORTTEXT3"), vrijgesteld ? S("+") : S("-")}};
        // Without a career line these fields are not set at all, which lets the reader tell "never
        // followed" from "followed without a result", where the texts are empty.
        if (gevolgd) {
            velden.append({S("J_INTEGER2"), lijn.value(0).toInt()});
            velden.append({S("J_TEXT2"), lijn.value(1).toString()});
            velden.append({S("J_TEXT1"), lijn.value(2).toString()});
        }
        session.InsertJobRow(JobModulesOpleidingCursist, jobID, RecordModule, velden);
    }
}

} // namespace

namespace Vwocursistmodulesjobs {

void RegisterVwocursistmodulesJobs(TEmbeddedServer& server)
{
    // Reading how far a participant got changes nothing: the screen's read
    // right runs it; the rows are the session's own.
    TServerJobHandler handler;
    handler.RightsKey = S("*");
    handler.Execute = [](TEmbeddedSession& session, int jobID, const QVariant& jobData) {
        session.RequireRight(S(cRights), urRead);
        HaalModules(session, jobID, jobData.toList());
        return TJobResult{};
    };
    handler.Clean = [](TEmbeddedSession&, int, const QVariant&) {};
    server.RegisterJobHandler(JobModulesOpleidingCursist, handler);
}

} // namespace Vwocursistmodulesjobs
