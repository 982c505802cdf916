#include "department/Discimusraadplegingjobs.h"

#include "Builtinjobs.h"
#include "Embeddedserver.h"
#include "comn/Qumoutils.h"
#include "rtl/Literal.h"

#include <QDateTime>
#include <QSqlQuery>
#include <QVariantList>

namespace {

using Builtinjobs::RaiseBadJobData;
using namespace Discimusraadplegingjobs;

constexpr auto cWizardRights = "TDiscimusJobWizardForm";
constexpr int cEersteJobType = 1;
constexpr int cLaatsteJobType = 11;
constexpr int cMaxExtraInfo = 125;

TJobResult RaadplegingAanmaken(TEmbeddedSession& session, int, const QVariant& jobData)
{
    const QVariantList data = jobData.toList();
    if (data.size() != 8)
        RaiseBadJobData(JobRaadplegingAanmaken);
    bool okID = false, okCall = false, okIS = false, okType = false;
    const int djID = data.at(0).toInt(&okID);
    const int callType = data.at(3).toInt(&okCall);
    const int instelling = data.at(4).toInt(&okIS);
    const int jobType = data.at(5).toInt(&okType);
    if (!okID || !okCall || !okIS || !okType || djID <= 0 || instelling <= 0)
        RaiseBadJobData(JobRaadplegingAanmaken);
    if (jobType < cEersteJobType || jobType > cLaatsteJobType)
        Qumoutils::RaiseServerError(S("Onbekend Discimus Jobtype : %d"), {jobType});
    QSqlQuery school = session.Exec(S("SELECT IS_SCHOOL_FK FROM INSTELLING WHERE IS_ID = :IS_ID"),
                                    {{S("IS_ID"), instelling}});
    if (!school.next())
        Qumoutils::RaiseServerError(S("De instelling %d bestaat niet."), {instelling});
    const QVariant scID = school.value(0);
    QSqlQuery bestaand = session.Exec(S("SELECT 1 FROM DISCIMUSJOB WHERE DJ_ID = :DJ_ID"), {{S("DJ_ID"), djID}});
    if (bestaand.next())
        Qumoutils::RaiseServerError(S("De Discimus raadpleging %d bestaat al."), {djID});
    const QDateTime nu = QDateTime::currentDateTime();
    const qint64 wcID = session.NextGeneratorValue(S("GEN_WEBSERVICECALL"));
    session.Exec(S("INSERT INTO WEBSERVICECALL (WC_ID, WC_CALLTYPE, WC_CALLSTATUS, WC_CALLFOUTCODE, WC_SCHOOL_FK, "
                   "WC_AANMAAKDOOR, WC_AANMAAKOP, WC_FLAGS, WC_VERANDERDDOOR, WC_VERANDERDOP) "
                   "VALUES (:WC_ID, :CALLTYPE, 'X', 'X', :SC_ID, :USER, :NU, 0, :USERNAME, :NU)"),
                 {{S("WC_ID"), wcID},
                  {S("CALLTYPE"), callType},
                  {S("SC_ID"), scID},
                  {S("USER"), session.UserID()},
                  {S("NU"), nu},
                  {S("USERNAME"), session.UserName()}});
    session.Exec(S("INSERT INTO DISCIMUSJOB (DJ_ID, DJ_TYPEJOB, DJ_WEBSERVICECALL_FK, DJ_PARAMS, DJ_EXTRAINFO, "
                   "DJ_INSTELLING_FK, DJ_FLAGS, DJ_AANMAAKOP, DJ_VERANDERDDOOR, DJ_VERANDERDOP) "
                   "VALUES (:DJ_ID, :TYPE, :WC_ID, :PARAMS, :EXTRA, :IS_ID, 0, :NU, :USER, :NU)"),
                 {{S("DJ_ID"), djID},
                  {S("TYPE"), jobType},
                  {S("WC_ID"), wcID},
                  {S("PARAMS"), data.at(6).toString()},
                  {S("EXTRA"), data.at(7).toString().left(cMaxExtraInfo)},
                  {S("IS_ID"), instelling},
                  {S("NU"), nu},
                  {S("USER"), session.UserID()}});
    return {};
}

} // namespace

namespace Discimusraadplegingjobs {

void RegisterDiscimusraadplegingJobs(TEmbeddedServer& server)
{
    TServerJobHandler aanmaken;
    aanmaken.Execute = &RaadplegingAanmaken;
    aanmaken.RightsKey = S(cWizardRights);
    server.RegisterJobHandler(JobRaadplegingAanmaken, std::move(aanmaken));
}

} // namespace Discimusraadplegingjobs
