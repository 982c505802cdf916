#include "Tenantgraphjobs.h"

#include "Embeddedserver.h"
#include "Graphtenantcall.h"
#include "MSGraphMessage.h"
#include "comn/Qumoutils.h"
#include "jobs/Tenantmailjobs.h"
#include "rtl/Literal.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QSqlQuery>
#include <QUrl>
#include <QVariantList>

namespace {

using namespace Tenantgraphjobs;

QString Text(const QJsonObject& object, const char* name)
{
    return object.value(QLatin1String(name)).toString();
}

int Number(const QJsonObject& object, const char* name)
{
    return object.value(QLatin1String(name)).toInt();
}

void BewaarDomeinen(TEmbeddedSession& session, int tenant, const QJsonObject& answer)
{
    QStringList domeinen;
    for (const QJsonValue& value : answer.value(S("value")).toArray()) {
        const QString domein = Text(value.toObject(), "id").trimmed();
        if (!domein.isEmpty() && !domeinen.contains(domein, Qt::CaseInsensitive))
            domeinen << domein;
    }
    QSet<QString> bestaand;
    QSqlQuery q = session.Exec(S("SELECT ES_ID, ES_DOMAIN FROM EXTERNSYSTEEM WHERE ES_AZUREAD_FK = :AAD_ID"),
                               {{S("AAD_ID"), tenant}});
    QList<int> weg;
    while (q.next()) {
        const QString domein = q.value(1).toString();
        if (domeinen.contains(domein, Qt::CaseInsensitive))
            bestaand.insert(domein.toLower());
        else
            weg << q.value(0).toInt();
    }
    for (int id : std::as_const(weg)) {
        // A domain an entity makes its accounts in stays.
        QSqlQuery gebruikt = session.Exec(S("SELECT COUNT(*) FROM OFFICECOMMENTITEIT WHERE OCE_EXTERNSYSTEEM_FK = :ES_ID"),
                                          {{S("ES_ID"), id}});
        if (gebruikt.next() && gebruikt.value(0).toInt() == 0)
            session.Exec(S("DELETE FROM EXTERNSYSTEEM WHERE ES_ID = :ES_ID"), {{S("ES_ID"), id}});
    }
    for (const QString& domein : std::as_const(domeinen)) {
        if (bestaand.contains(domein.toLower()))
            continue;
        session.Exec(S("INSERT INTO EXTERNSYSTEEM (ES_ID, ES_DOMAIN, ES_TYPE, ES_AZUREAD_FK, ES_VERANDERDDOOR, "
                       "ES_VERANDERDOP) VALUES (:ES_ID, :DOMEIN, 0, :AAD_ID, :QUMO_USER, :QUMO_NOW)"),
                     {{S("ES_ID"), session.NextGeneratorValue(S("GEN_EXTERNSYSTEEM"))},
                      {S("DOMEIN"), domein.left(150)},
                      {S("AAD_ID"), tenant}});
    }

    // The sites screen's table of the same domains follows.
    session.Exec(S("DELETE FROM AZUREADDOMEIN WHERE ADD_AZUREAD_FK = :AAD_ID"), {{S("AAD_ID"), tenant}});
    QSqlQuery alle = session.Exec(S("SELECT ES_DOMAIN FROM EXTERNSYSTEEM WHERE ES_AZUREAD_FK = :AAD_ID ORDER BY ES_ID"),
                                  {{S("AAD_ID"), tenant}});
    QStringList kopie;
    while (alle.next())
        kopie << alle.value(0).toString();
    for (const QString& domein : std::as_const(kopie))
        session.Exec(S("INSERT INTO AZUREADDOMEIN (ADD_ID, ADD_AZUREAD_FK, ADD_DOMEIN, ADD_VERANDERDDOOR, "
                       "ADD_VERANDERDOP) VALUES (:ADD_ID, :AAD_ID, :DOMEIN, :QUMO_USER, :QUMO_NOW)"),
                     {{S("ADD_ID"), session.NextGeneratorValue(S("GEN_AZUREADDOMEIN"))},
                      {S("AAD_ID"), tenant},
                      {S("DOMEIN"), domein}});
}

void BewaarLicenties(TEmbeddedSession& session, int tenant, const QJsonObject& answer)
{
    session.Exec(S("DELETE FROM OFFICESERVICEPLAN WHERE OFSP_SUBSCRIBEDSKU_FK IN "
                   "(SELECT SKU_ID FROM SUBSCRIBEDSKU WHERE SKU_AZUREAD_FK = :AAD_ID)"),
                 {{S("AAD_ID"), tenant}});
    session.Exec(S("DELETE FROM SUBSCRIBEDSKU WHERE SKU_AZUREAD_FK = :AAD_ID"), {{S("AAD_ID"), tenant}});
    for (const QJsonValue& value : answer.value(S("value")).toArray()) {
        const QJsonObject sku = value.toObject();
        const QJsonObject prepaid = sku.value(S("prepaidUnits")).toObject();
        const qint64 id = session.NextGeneratorValue(S("GEN_SUBSCRIBEDSKU"));
        session.Exec(S("INSERT INTO SUBSCRIBEDSKU (SKU_ID, SKU_AZUREAD_FK, SKU_AID, SKU_SKUID, SKU_PARTNUMBER, "
                       "SKU_APPLIESTO, SKU_CAPABILITYSTATUS, SKU_PREPAIDUNITSENABLED, SKU_PREPAIDUNITSSUSPENDED, "
                       "SKU_PREPAIDUNITSWARNING, SKU_CONSUMEDUNITS, SKU_VERANDERDDOOR, SKU_VERANDERDOP) VALUES "
                       "(:SKU_ID, :AAD_ID, :AID, :SKUID, :PART, :APPLIES, :STATUS, :ENABLED, :SUSPENDED, :WARNING, "
                       ":CONSUMED, :QUMO_USER, :QUMO_NOW)"),
                     {{S("SKU_ID"), id},
                      {S("AAD_ID"), tenant},
                      {S("AID"), Text(sku, "id").left(100)},
                      {S("SKUID"), Text(sku, "skuId").left(50)},
                      {S("PART"), Text(sku, "skuPartNumber").left(100)},
                      {S("APPLIES"), Text(sku, "appliesTo").left(30)},
                      {S("STATUS"), Text(sku, "capabilityStatus").left(30)},
                      {S("ENABLED"), Number(prepaid, "enabled")},
                      {S("SUSPENDED"), Number(prepaid, "suspended")},
                      {S("WARNING"), Number(prepaid, "warning")},
                      {S("CONSUMED"), Number(sku, "consumedUnits")}});
        for (const QJsonValue& planValue : sku.value(S("servicePlans")).toArray()) {
            const QJsonObject plan = planValue.toObject();
            session.Exec(S("INSERT INTO OFFICESERVICEPLAN (OFSP_ID, OFSP_SUBSCRIBEDSKU_FK, OFSP_APPLIESTO, "
                           "OFSP_PROVISIONINGSTATUS, OFSP_SERVICEPLANID, OFSP_SERVICEPLANNAME, OFSP_VERANDERDDOOR, "
                           "OFSP_VERANDERDOP) VALUES (:OFSP_ID, :SKU_ID, :APPLIES, :STATUS, :PLANID, :NAAM, "
                           ":QUMO_USER, :QUMO_NOW)"),
                         {{S("OFSP_ID"), session.NextGeneratorValue(S("GEN_OFFICESERVICEPLAN"))},
                          {S("SKU_ID"), id},
                          {S("APPLIES"), Text(plan, "appliesTo").left(30)},
                          {S("STATUS"), Text(plan, "provisioningStatus").left(30)},
                          {S("PLANID"), Text(plan, "servicePlanId").left(50)},
                          {S("NAAM"), Text(plan, "servicePlanName").left(100)}});
        }
    }
}

TJobResult DirectoryRequest(TEmbeddedSession& session, int, const QVariant& jobData)
{
    const QVariantList data = jobData.toList();
    if (data.size() < 4)
        Qumoutils::RaiseServerError(S("Serverjob %d: ongeldige jobgegevens"), {JobDirectoryRequest});
    if (data.at(1).toInt() != KindGeenEntiteit)
        Qumoutils::RaiseServerError(S("Serverjob %d: de eerste waarde moet een tenant zijn"), {JobDirectoryRequest});
    const int tenant = data.at(0).toInt();
    const int kind = data.at(3).toInt();
    TGraphTenantCall call(session, tenant, data.at(2).toString());
    if (kind == CallDomeinen)
        BewaarDomeinen(session, tenant, call.Get(kind, S("domains")));
    else if (kind == CallLicenties)
        BewaarLicenties(session, tenant, call.Get(kind, S("subscribedSkus")));
    else
        Qumoutils::RaiseServerError(S("Serverjob %d: onbekende aanroep %d"), {JobDirectoryRequest, kind});
    return TJobResult{};
}

// Graph leaves out what the message does not set.
QJsonValue WithoutNulls(const QJsonValue& value)
{
    if (value.isObject()) {
        QJsonObject result;
        const QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it)
            if (!it.value().isNull())
                result.insert(it.key(), WithoutNulls(it.value()));
        return result;
    }
    if (value.isArray()) {
        QJsonArray result;
        for (const QJsonValue& item : value.toArray())
            result.append(WithoutNulls(item));
        return result;
    }
    return value;
}

bool ViaGraph(TEmbeddedSession& session, int tenant)
{
    QSqlQuery q = session.Exec(S("SELECT AAD_APPTYPE, AAD_CLIENTSECRET, AAD_MAILVERBINDING FROM AZUREAD "
                                 "WHERE AAD_ID = :AAD_ID"),
                               {{S("AAD_ID"), tenant}});
    return q.next() && q.value(0).toInt() == 1 && !q.value(1).toString().isEmpty()
           && q.value(2).toString().trimmed().isEmpty();
}

void MailViaGraph(TEmbeddedSession& session, int tenant, const QVariant& jobData)
{
    const QVariantList data = jobData.toList();
    const QString afzender = data.value(1).toString().trimmed();
    if (afzender.isEmpty())
        Qumoutils::RaiseServerError(S("Er moet een afzender opgegeven worden"));
    TMSGraphSendmail mail;
    TMSGraphMessage* message = mail._Message();
    message->AddRecipients(data.value(2).toString(), TMSGrapRecientType::rtTo);
    message->AddRecipients(data.value(3).toString(), TMSGrapRecientType::rtCC);
    message->AddRecipients(data.value(4).toString(), TMSGrapRecientType::rtBCC);
    message->body()->SetcontentType(TMSGraphBodyType::HTML);
    message->body()->Setcontent(data.value(5).toString());
    message->Setsubject(data.value(6).toString());
    const QString reply = data.value(8).toString().trimmed();
    if (!reply.isEmpty())
        message->AddRecipient(reply, QString(), TMSGrapRecientType::rtReplyTo);
    mail.SetsaveToSentItems(data.value(7).toBool());
    const QJsonValue body = WithoutNulls(QJsonDocument::fromJson(mail.ToJsonString().toUtf8()).object());
    TGraphTenantCall call(session, tenant, session.GetDatabaseNames().value(0));
    call.Post(CallVersturenMail,
              S("users/") + QString::fromLatin1(QUrl::toPercentEncoding(afzender)) + S("/sendMail"),
              QJsonDocument(body.toObject()).toJson(QJsonDocument::Compact));
}

} // namespace

namespace Tenantgraphjobs {

void RegisterTenantgraphJobs(TEmbeddedServer& server)
{
    TServerJobHandler handler;
    handler.Execute = &DirectoryRequest;
    handler.RightsKey = S(RightsKey);
    server.RegisterJobHandler(JobDirectoryRequest, std::move(handler));
    Tenantmailjobs::SetGraphSender(&ViaGraph, &MailViaGraph);
}

} // namespace Tenantgraphjobs
