#include "department/Rlterugzendingjobs.h"

#include "Builtinjobs.h"
#include "Embeddedserver.h"
#include "comn/Qumoutils.h"
#include "rtl/Literal.h"
#include "types/Admtypes.h"

#include <QDate>
#include <QSqlQuery>
#include <QVariantList>

namespace {

using namespace Rlterugzendingjobs;

using Builtinjobs::RaiseBadJobData;

TJobResult UploadUitvoeren(TEmbeddedSession& session, int, const QVariant& jobData)
{
    session.RequireRight(S("TUploadZendingForm"), urEdit);
    const QVariantList data = jobData.toList();
    if (data.size() != 4)
        RaiseBadJobData(JobUploadZending);
    bool okIS = false;
    bool okDoc = false;
    const int isID = data.at(0).toInt(&okIS);
    const int docID = data.at(1).toInt(&okDoc);
    const QString type = data.at(2).toString().trimmed();
    const QString referentie = data.at(3).toString();
    if (!okIS || !okDoc || docID <= 0)
        RaiseBadJobData(JobUploadZending);
    QSqlQuery instelling =
        session.Exec(S("SELECT 1 FROM INSTELLING WHERE IS_ID = :IS_ID AND IS_ID <> 0"), {{S("IS_ID"), isID}});
    if (!instelling.next())
        Qumoutils::RaiseServerError(S("Onbekende instelling %d."), {isID});
    QSqlQuery soort = session.Exec(S("SELECT MIN(P_ID) FROM PARMTAB WHERE P_TYPE = 'DOCT' AND P_CODE = :CODE"),
                                   {{S("CODE"), type}});
    if (!soort.next() || soort.value(0).isNull())
        Qumoutils::RaiseServerError(S("Onbekend documenttype '%s'."), {type});
    QSqlQuery bestaand =
        session.Exec(S("SELECT 1 FROM INSTELLINGDOCUMENT WHERE DC_ID = :DC_ID"), {{S("DC_ID"), docID}});
    if (bestaand.next())
        Qumoutils::RaiseServerError(S("Document %d bestaat al."), {docID});
    session.Exec(
        S("INSERT INTO INSTELLINGDOCUMENT (DC_ID, DC_INSTELLING_FK, DC_DATUM, DC_TYPE_FKP, DC_OMSCHRIJVING, "
          "DC_MAGBEWERKT, DC_REFERENTIE, DC_VERZONDEN, DC_VERANDERDDOOR, DC_VERANDERDOP) VALUES (:DC_ID, "
          ":IS_ID, :DATUM, :TYPE, :OMSCHRIJVING, '-', :REFERENTIE, '-', :QUMO_USER, :QUMO_NOW)"),
        {{S("DC_ID"), docID},
         {S("IS_ID"), isID},
         {S("DATUM"), QDate::currentDate()},
         {S("TYPE"), soort.value(0)},
         {S("OMSCHRIJVING"), S("Ingelezen zending ") + referentie.trimmed()},
         {S("REFERENTIE"), referentie}});
    return {};
}

} // namespace

namespace Rlterugzendingjobs {

void RegisterRlterugzendingJobs(TEmbeddedServer& server)
{
    TServerJobHandler upload;
    upload.Execute = &UploadUitvoeren;
    upload.RightsKey = S("*");
    server.RegisterJobHandler(JobUploadZending, std::move(upload));
}

} // namespace Rlterugzendingjobs
