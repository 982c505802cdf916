#include "Tenantgraphjobs.h"

#include "Embeddedserver.h"
#include "Graphtenantcall.h"
#include "MSGraphMessage.h"
#include "comn/Qumoutils.h"
#include "jobs/Builtinjobs.h"
#include "jobs/Tenantmailjobs.h"
#include "net/Secrets.h"
#include "rtl/Literal.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QHash>
#include <QSet>
#include <QSqlQuery>
#include <QUrl>
#include <QVariantList>

namespace {

using Builtinjobs::PacketField;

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

void BewaarPlannen(TEmbeddedSession& session, qint64 sku, const QJsonArray& plannen)
{
    QHash<QString, qint64> bestaand;
    QSqlQuery q = session.Exec(S("SELECT OFSP_ID, OFSP_SERVICEPLANID FROM OFFICESERVICEPLAN "
                                 "WHERE OFSP_SUBSCRIBEDSKU_FK = :SKU_ID"),
                               {{S("SKU_ID"), sku}});
    while (q.next())
        bestaand.insert(q.value(1).toString().toLower(), q.value(0).toLongLong());
    QSet<qint64> gezien;
    for (const QJsonValue& planValue : plannen) {
        const QJsonObject plan = planValue.toObject();
        const QString planID = Text(plan, "servicePlanId").left(50);
        qint64 id = bestaand.value(planID.toLower(), -1);
        const TParamValues waarden = {{S("APPLIES"), Text(plan, "appliesTo").left(30)},
                                      {S("STATUS"), Text(plan, "provisioningStatus").left(30)},
                                      {S("PLANID"), planID},
                                      {S("NAAM"), Text(plan, "servicePlanName").left(100)}};
        if (id < 0 || gezien.contains(id)) {
            id = session.NextGeneratorValue(S("GEN_OFFICESERVICEPLAN"));
            session.Exec(S("INSERT INTO OFFICESERVICEPLAN (OFSP_ID, OFSP_SUBSCRIBEDSKU_FK, OFSP_APPLIESTO, "
                           "OFSP_PROVISIONINGSTATUS, OFSP_SERVICEPLANID, OFSP_SERVICEPLANNAME, OFSP_VERANDERDDOOR, "
                           "OFSP_VERANDERDOP) VALUES (:OFSP_ID, :SKU_ID, :APPLIES, :STATUS, :PLANID, :NAAM, "
                           ":QUMO_USER, :QUMO_NOW)"),
                         waarden + TParamValues{{S("OFSP_ID"), id}, {S("SKU_ID"), sku}});
        } else {
            session.Exec(S("UPDATE OFFICESERVICEPLAN SET OFSP_APPLIESTO = :APPLIES, OFSP_PROVISIONINGSTATUS = :STATUS, "
                           "OFSP_SERVICEPLANID = :PLANID, OFSP_SERVICEPLANNAME = :NAAM, "
                           "OFSP_VERANDERDDOOR = :QUMO_USER, OFSP_VERANDERDOP = :QUMO_NOW WHERE OFSP_ID = :OFSP_ID"),
                         waarden + TParamValues{{S("OFSP_ID"), id}});
        }
        gezien.insert(id);
    }
    for (auto it = bestaand.cbegin(); it != bestaand.cend(); ++it) {
        if (gezien.contains(it.value()))
            continue;
        session.Exec(S("DELETE FROM OFFICELICPROFPLAN WHERE OLPD_OFFICESERVICEPLAN_FK = :OFSP_ID"),
                     {{S("OFSP_ID"), it.value()}});
        session.Exec(S("DELETE FROM OFFICESERVICEPLAN WHERE OFSP_ID = :OFSP_ID"), {{S("OFSP_ID"), it.value()}});
    }
}

// The licences are matched on their SKU id and their plans on the plan id,
// so the licence profiles that name them keep them; what Graph no longer
// lists goes, with the profiles' references to it.
void BewaarLicenties(TEmbeddedSession& session, int tenant, const QJsonObject& answer)
{
    QHash<QString, qint64> bestaand;
    QSqlQuery q = session.Exec(S("SELECT SKU_ID, SKU_SKUID FROM SUBSCRIBEDSKU WHERE SKU_AZUREAD_FK = :AAD_ID"),
                               {{S("AAD_ID"), tenant}});
    while (q.next())
        bestaand.insert(q.value(1).toString().toLower(), q.value(0).toLongLong());
    QSet<qint64> gezien;
    for (const QJsonValue& value : answer.value(S("value")).toArray()) {
        const QJsonObject sku = value.toObject();
        const QJsonObject prepaid = sku.value(S("prepaidUnits")).toObject();
        const QString skuID = Text(sku, "skuId").left(50);
        qint64 id = bestaand.value(skuID.toLower(), -1);
        const TParamValues waarden = {{S("AID"), Text(sku, "id").left(100)},
                                      {S("SKUID"), skuID},
                                      {S("PART"), Text(sku, "skuPartNumber").left(100)},
                                      {S("APPLIES"), Text(sku, "appliesTo").left(30)},
                                      {S("STATUS"), Text(sku, "capabilityStatus").left(30)},
                                      {S("ENABLED"), Number(prepaid, "enabled")},
                                      {S("SUSPENDED"), Number(prepaid, "suspended")},
                                      {S("WARNING"), Number(prepaid, "warning")},
                                      {S("CONSUMED"), Number(sku, "consumedUnits")}};
        if (id < 0 || gezien.contains(id)) {
            id = session.NextGeneratorValue(S("GEN_SUBSCRIBEDSKU"));
            session.Exec(S("INSERT INTO SUBSCRIBEDSKU (SKU_ID, SKU_AZUREAD_FK, SKU_AID, SKU_SKUID, SKU_PARTNUMBER, "
                           "SKU_APPLIESTO, SKU_CAPABILITYSTATUS, SKU_PREPAIDUNITSENABLED, SKU_PREPAIDUNITSSUSPENDED, "
                           "SKU_PREPAIDUNITSWARNING, SKU_CONSUMEDUNITS, SKU_VERANDERDDOOR, SKU_VERANDERDOP) VALUES "
                           "(:SKU_ID, :AAD_ID, :AID, :SKUID, :PART, :APPLIES, :STATUS, :ENABLED, :SUSPENDED, "
                           ":WARNING, :CONSUMED, :QUMO_USER, :QUMO_NOW)"),
                         waarden + TParamValues{{S("SKU_ID"), id}, {S("AAD_ID"), tenant}});
        } else {
            session.Exec(S("UPDATE SUBSCRIBEDSKU SET SKU_AID = :AID, SKU_SKUID = :SKUID, SKU_PARTNUMBER = :PART, "
                           "SKU_APPLIESTO = :APPLIES, SKU_CAPABILITYSTATUS = :STATUS, "
                           "SKU_PREPAIDUNITSENABLED = :ENABLED, SKU_PREPAIDUNITSSUSPENDED = :SUSPENDED, "
                           "SKU_PREPAIDUNITSWARNING = :WARNING, SKU_CONSUMEDUNITS = :CONSUMED, "
                           "SKU_VERANDERDDOOR = :QUMO_USER, SKU_VERANDERDOP = :QUMO_NOW WHERE SKU_ID = :SKU_ID"),
                         waarden + TParamValues{{S("SKU_ID"), id}});
        }
        gezien.insert(id);
        BewaarPlannen(session, id, sku.value(S("servicePlans")).toArray());
    }
    for (auto it = bestaand.cbegin(); it != bestaand.cend(); ++it) {
        if (gezien.contains(it.value()))
            continue;
        const TParamValues sku = {{S("SKU_ID"), it.value()}};
        session.Exec(S("DELETE FROM OFFICELICPROFPLAN WHERE OLPD_OFFICELICPROFDET_FK IN "
                       "(SELECT OPD_ID FROM OFFICELICPROFDET WHERE OPD_OFFICESUBSCRIBEDSKU_FK = :SKU_ID)"),
                     sku);
        session.Exec(S("DELETE FROM OFFICELICPROFDET WHERE OPD_OFFICESUBSCRIBEDSKU_FK = :SKU_ID"), sku);
        session.Exec(S("DELETE FROM OFFICELICPROFPLAN WHERE OLPD_OFFICESERVICEPLAN_FK IN "
                       "(SELECT OFSP_ID FROM OFFICESERVICEPLAN WHERE OFSP_SUBSCRIBEDSKU_FK = :SKU_ID)"),
                     sku);
        session.Exec(S("DELETE FROM OFFICESERVICEPLAN WHERE OFSP_SUBSCRIBEDSKU_FK = :SKU_ID"), sku);
        session.Exec(S("DELETE FROM SUBSCRIBEDSKU WHERE SKU_ID = :SKU_ID"), sku);
    }
}

TJobResult DirectoryRequest(TEmbeddedSession& session, int, const QVariant& jobData)
{
    const QVariantList data = jobData.toList();
    if (data.size() < 4)
        Qumoutils::RaiseServerError(S("Serverjob %d: ongeldige jobgegevens"), {JobDirectoryRequest});
    int tenant = data.at(0).toInt();
    if (data.at(1).toInt() == KindEntiteit) {
        // An entity's licences are those of its tenant.
        QSqlQuery q = session.Exec(S("SELECT OCE_AZUREAD_FK FROM OFFICECOMMENTITEIT WHERE OCE_ID = :OCE_ID"),
                                   {{S("OCE_ID"), tenant}});
        if (!q.next() || q.value(0).isNull())
            Qumoutils::RaiseServerError(S("Communicatie entiteit %d hoort bij geen tenant"), {tenant});
        tenant = q.value(0).toInt();
    } else if (data.at(1).toInt() != KindGeenEntiteit) {
        Qumoutils::RaiseServerError(S("Serverjob %d: de eerste waarde moet een tenant of een communicatie entiteit zijn"),
                                    {JobDirectoryRequest});
    }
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

QVariant Param(const TParamValues& params, const char* name)
{
    for (const TParamValue& param : params)
        if (param.Name.compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
            return param.Value;
    return QVariant();
}

// Stores what a client hands over sealed; nothing of it is ever read back.
TDataPacket BewaarGeheim(TEmbeddedSession& session, const TParamValues& params)
{
    const int tenant = Param(params, "AAD_ID").toInt();
    const int soort = Param(params, "SOORT").toInt();
    const QString waarde = Param(params, "WAARDE").toString();
    QSqlQuery q = session.Exec(S("SELECT AAD_ID FROM AZUREAD WHERE AAD_ID = :AAD_ID"), {{S("AAD_ID"), tenant}});
    if (!q.next())
        Qumoutils::RaiseServerError(S("Tenant %d niet gevonden"), {tenant});
    const QVariant verzegeld = waarde.isEmpty() ? QVariant() : QVariant(Secrets::Seal(waarde));
    if (soort == GeheimTokensWissen)
        session.Exec(S("UPDATE AZUREAD SET AAD_ACCESSTOKEN = NULL, AAD_ACCESSTOKENEXPIRESONUTC = NULL, "
                       "AAD_REFRESHTOKEN = NULL, AAD_SCOPES = NULL, AAD_ACCTOKENCLIENTEXPIRESONUTC = NULL, "
                       "AAD_ACCESSTOKENCLIENT = NULL WHERE AAD_ID = :AAD_ID"),
                     {{S("AAD_ID"), tenant}});
    else if (soort == GeheimClientSecret)
        session.Exec(S("UPDATE AZUREAD SET AAD_CLIENTSECRET = :WAARDE, AAD_ACCESSTOKEN = NULL, "
                       "AAD_ACCESSTOKENEXPIRESONUTC = NULL, AAD_SCOPES = NULL, AAD_REFRESHTOKEN = NULL, "
                       "AAD_VERANDERDDOOR = :QUMO_USER, AAD_VERANDERDOP = :QUMO_NOW WHERE AAD_ID = :AAD_ID"),
                     {{S("WAARDE"), verzegeld}, {S("AAD_ID"), tenant}});
    else if (soort == GeheimRefreshToken)
        session.Exec(S("UPDATE AZUREAD SET AAD_REFRESHTOKEN = :WAARDE, AAD_VERANDERDDOOR = :QUMO_USER, "
                       "AAD_VERANDERDOP = :QUMO_NOW WHERE AAD_ID = :AAD_ID"),
                     {{S("WAARDE"), verzegeld}, {S("AAD_ID"), tenant}});
    else
        Qumoutils::RaiseServerError(S("Onbekende soort gegeven %d"), {soort});
    TDataPacket packet;
    packet.Fields = {PacketField("AAD_ID", TFieldType::ftInteger)};
    packet.Rows.append(QVariantList{tenant});
    return packet;
}

// Whether a tenant holds a secret and a refresh token, and when its tokens
// expire (UTC); never the tokens.
TDataPacket TenantTokens(TEmbeddedSession& session, const TParamValues& params)
{
    TDataPacket packet;
    packet.Fields = {PacketField("AAD_ID", TFieldType::ftInteger), PacketField("AAD_HEEFTSECRET", TFieldType::ftInteger),
                     PacketField("AAD_HEEFTREFRESHTOKEN", TFieldType::ftInteger),
                     PacketField("AAD_ACCESSTOKENEXPIRESONUTC", TFieldType::ftDateTime),
                     PacketField("AAD_ACCTOKENCLIENTEXPIRESONUTC", TFieldType::ftDateTime)};
    QSqlQuery q = session.Exec(S("SELECT AAD_ID, AAD_CLIENTSECRET, AAD_REFRESHTOKEN, AAD_ACCESSTOKENEXPIRESONUTC, "
                                 "AAD_ACCTOKENCLIENTEXPIRESONUTC FROM AZUREAD WHERE AAD_ID = :AAD_ID"),
                               {{S("AAD_ID"), Param(params, "AAD_ID").toInt()}});
    if (q.next()) {
        const auto moment = [](const QVariant& value) {
            return value.isNull() ? QVariant() : QVariant(value.toDateTime());
        };
        packet.Rows.append(QVariantList{q.value(0).toInt(), q.value(1).toString().isEmpty() ? 0 : 1,
                                        q.value(2).toString().isEmpty() ? 0 : 1, moment(q.value(3)),
                                        moment(q.value(4))});
    }
    return packet;
}

} // namespace

namespace Tenantgraphjobs {

void RegisterTenantgraphJobs(TEmbeddedServer& server)
{
    server.RegisterJobHandler(
        JobDirectoryRequest,
        {.Execute = &DirectoryRequest, .RightsKey = S(RightsKey) + S("|TO365LicentieProfielenForm")});
    Tenantmailjobs::SetGraphSender(&ViaGraph, &MailViaGraph);

    TComputedProvider geheim;
    geheim.Params = {PacketField("AAD_ID", TFieldType::ftInteger), PacketField("SOORT", TFieldType::ftInteger),
                     PacketField("WAARDE", TFieldType::ftMemo)};
    geheim.Rows = &BewaarGeheim;
    geheim.RightsKey = S(RightsKey);
    geheim.Writes = true;
    server.RegisterComputedProvider(S(BewaarGeheimProvider), std::move(geheim));
    TComputedProvider tokens;
    tokens.Params = {PacketField("AAD_ID", TFieldType::ftInteger)};
    tokens.Rows = &TenantTokens;
    tokens.RightsKey = S(RightsKey);
    server.RegisterComputedProvider(S(TokensProvider), std::move(tokens));
}

} // namespace Tenantgraphjobs
