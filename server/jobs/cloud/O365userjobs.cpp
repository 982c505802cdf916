/*
 * Handles one server job that performs a single Microsoft Graph call for the Office 365 account of
 * a pupil or staff member. The request passes a rights check, range checks, the tenant lookup and
 * the account lookup, in that order, before a switch on the call number talks to Graph. The
 * account is read once into a value that the later steps share, and changes of state, flags or
 * Guid are written back to its OFFICEID row after the Graph call. Answers are kind 1 with JSON
 * text or kind 0 with a message for the user.
 */
#include "O365userjobs.h"

#include "CommunicatieEntiteit.h"
#include "Embeddedserver.h"
#include "Graphtenantcall.h"
#include "MSGraphTypes.h"
#include "jobs/Office365jobs.h"
#include "comn/Qumoutils.h"
#include "rtl/Literal.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlQuery>
#include <QStringList>
#include <QUrl>
#include <QVariantList>

namespace {

using namespace O365userjobs;

// A right on one of these screens is enough for CheckRecht. The list is built once, on first use.
const QStringList& Accountschermen()
{
    static const QStringList schermen{S(Office365jobs::RightsKey), S("TO365OverzichtUserForm")};
    return schermen;
}

// Reading calls need the read bit and the others the edit bit. The screens are tried in turn and
// the first match returns, so the error is raised only when no screen gives the right.
void CheckRecht(TEmbeddedSession& session, int call)
{
    const int recht = Office365jobs::IsReadingCall(call) ? urRead : urEdit;
    for (const QString& scherm : Accountschermen())
        if ((session.UserRights(scherm) & recht) != 0)
            return;
    Qumoutils::RaiseServerError(S("Geen rechten voor deze Office 365 gebruiker aanroep"));
}

QString Pad(const QString& id)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(id));
}

// Gives the same compact JSON as Body, but as the QString a job answer holds; Body gives the UTF-8
// bytes a request sends.
QString Tekst(const QJsonObject& object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

QByteArray Body(const QJsonObject& object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

struct TAccount
{
    // Stays -1 when LeesAccount finds no row; GraphUserRequest tests for that before it uses the
    // other fields.
    qint64 ID = -1;
    QString Username;
    QString Domain;
    QString Guid;
    int Status = 0;
    int Flags = 0;
    QString Voornaam;
    QString Naam;
    int UserID = 0;

    QString Principal() const { return Username + QLatin1Char('@') + Domain; }
    // Graph accepts either the object id or the principal name after "users/". The Guid goes first
    // because it stays the same when the user is renamed; the name serves while no Guid is stored.
    QString GraphID() const { return Guid.isEmpty() ? Principal() : Guid; }
};

TAccount LeesAccount(TEmbeddedSession& session, int entiteit, int soort, qint64 eigenaar)
{
    // The type test sits in the join conditions, so at most one of LEERLING and PERSONEEL supplies
    // a row and each COALESCE takes the name and user of the matching kind. With several accounts
    // for one owner in the entity, the descending order makes the one with the highest OFF_ID
    // count.
    QSqlQuery q = session.Exec(
        S("SELECT OFF_ID, OFF_USERNAME, OFF_DOMAIN, OFF_GUID, OFF_STATUSOBJECT, OFF_FLAGS, "
          "COALESCE(LL_VOORNAAM, PS_VOORNAAM), COALESCE(LL_NAAM, PS_NAAM), COALESCE(LL_USER_FK, PS_USER_FK) "
          "FROM OFFICEID LEFT JOIN LEERLING ON OFF_TYPE = 0 AND LL_ID = OFF_SOURCE_FK "
          "LEFT JOIN PERSONEEL ON OFF_TYPE = 1 AND PS_ID = OFF_SOURCE_FK "
          "WHERE OFF_SOURCE_FK = :BRON AND OFF_TYPE = :TYPE AND OFF_OFFICECOMMENTITEIT_FK = :OCE_ID "
          "ORDER BY OFF_ID DESC"),
        {{S("BRON"), eigenaar}, {S("TYPE"), soort}, {S("OCE_ID"), entiteit}});
    TAccount account;
    if (!q.next())
        return account;
    account.ID = q.value(0).toLongLong();
    account.Username = q.value(1).toString();
    account.Domain = q.value(2).toString();
    account.Guid = q.value(3).toString();
    account.Status = q.value(4).toInt();
    account.Flags = q.value(5).toInt();
    account.Voornaam = q.value(6).toString();
    account.Naam = q.value(7).toString();
    account.UserID = q.value(8).toInt();
    return account;
}

bool Gemaakt(const TAccount& account)
{
    // The range is tested first, so that a number from the database outside the enumeration is
    // never cast to it.
    return account.Status >= 0 && account.Status < OfficeIDStatusObjectCount
           && MSGraphTypes::CreatedStatus.contains(static_cast<TOfficeIDStatusObject>(account.Status));
}

// Writes status, flags and Guid together, so a caller that changes one must pass the current
// values of the others. An empty guid is stored as NULL, which case 32 relies on when it selects
// groups with OFF_GUID IS NOT NULL. A textual GUID has 36 characters, hence the cut.
void ZetAccount(TEmbeddedSession& session, const TAccount& account, int status, int flags, const QString& guid)
{
    session.Exec(S("UPDATE OFFICEID SET OFF_STATUSOBJECT = :STATUS, OFF_FLAGS = :FLAGS, OFF_GUID = :GUID, "
                   "OFF_VERANDERDDOOR = :QUMO_USER, OFF_VERANDERDOP = :QUMO_NOW WHERE OFF_ID = :OFF_ID"),
                 {{S("STATUS"), status},
                  {S("FLAGS"), flags},
                  {S("GUID"), guid.isEmpty() ? QVariant() : QVariant(guid.left(36))},
                  {S("OFF_ID"), account.ID}});
}

QString StandaardPaswoord(int soort, const TAccount& account)
{
    // Creation and the password reset both come through here, so they set the same password for
    // the same person: a prefix for pupils or staff, combined with the user id.
    return TMSGraphTypes::GenerateDefaultPassword(
        soort == 0 ? CommunicatieEntiteit::PaswoordPrefixLL() : CommunicatieEntiteit::PaswoordPrefixPS(),
        account.UserID);
}

// Every page of a list Graph answers, as one "value" array.
QJsonArray AllePaginas(TGraphTenantCall& call, int soort, QString endPoint)
{
    QJsonArray result;
    // Ends when an answer has no next link. The limit of 1000 pages keeps a link that goes on
    // repeating from looping forever.
    for (int pagina = 0; !endPoint.isEmpty() && pagina < 1000; ++pagina) {
        const QJsonObject answer = call.Get(soort, endPoint);
        for (const QJsonValue& v : answer.value(S("value")).toArray())
            result.append(v);
        // The next page on the same base.
        const QString next = answer.value(S("@odata.nextLink")).toString();
        // Graph gives the next link as a full address, while Get takes the part after the version.
        // "/v1.0/" has 6 characters, so ".../v1.0/users?$skiptoken=X" becomes
        // "users?$skiptoken=X". A link without that part ends the list.
        const qsizetype at = next.indexOf(S("/v1.0/"));
        endPoint = at < 0 ? QString() : next.mid(at + 6);
    }
    return result;
}

QJsonObject Plannen(TGraphTenantCall& call, const TAccount& account)
{
    return call.Get(27, S("users/") + Pad(account.GraphID()) + S("?$select=assignedPlans"));
}

QJsonArray ProfielSkus(TEmbeddedSession& session, int entiteit, int profiel)
{
    // NULLIF turns profile -1 into NULL, and COALESCE then falls back to the entity's profile with
    // the lowest OLP_ID. If the entity has none, the comparison with NULL matches no row and the
    // result is empty.
    QSqlQuery q = session.Exec(
        S("SELECT SKU_SKUID FROM OFFICELICPROFDET JOIN SUBSCRIBEDSKU ON SKU_ID = OPD_OFFICESUBSCRIBEDSKU_FK "
          "WHERE OPD_OFFICELICPROF_FK = COALESCE(NULLIF(:OLP_ID, -1), "
          "(SELECT MIN(OLP_ID) FROM OFFICELICPROF WHERE OLP_OFFICECOMMENTITEIT_FK = :OCE_ID)) ORDER BY OPD_ID"),
        {{S("OLP_ID"), profiel}, {S("OCE_ID"), entiteit}});
    QJsonArray skus;
    while (q.next())
        skus.append(QJsonObject{{S("skuId"), q.value(0).toString()}, {S("disabledPlans"), QJsonArray{}}});
    return skus;
}

TJobResult GraphUserRequest(TEmbeddedSession& session, int, const QVariant& jobData)
{
    const QVariantList data = jobData.toList();
    // The six values read below with at() need this check first. The licence profile is an
    // optional seventh value; missing or null gives -1.
    if (data.size() < 6)
        Qumoutils::RaiseServerError(S("Serverjob %d verwacht 6 waarden"), {JobGraphUserRequest});
    const int entiteit = data.at(0).toInt();
    const QString database = data.at(2).toString();
    const int soort = data.at(3).toInt();
    const int eigenaarSoort = data.at(4).toInt();
    const qint64 eigenaar = data.at(5).toLongLong();
    const int profiel = data.size() > 6 && !data.at(6).isNull() ? data.at(6).toInt() : -1;
    // The rights come before anything else, so a user without them learns nothing about the tenant
    // or the account.
    CheckRecht(session, soort);
    if (soort < 20 || soort > 35)
        Qumoutils::RaiseServerError(S("Serverjob %d: onbekende aanroep %d"), {JobGraphUserRequest, soort});
    if (eigenaarSoort != 0 && eigenaarSoort != 1)
        Qumoutils::RaiseServerError(S("Serverjob %d: onbekende soort eigenaar %d"), {JobGraphUserRequest, eigenaarSoort});
    QSqlQuery t = session.Exec(S("SELECT OCE_AZUREAD_FK FROM OFFICECOMMENTITEIT WHERE OCE_ID = :OCE_ID"),
                               {{S("OCE_ID"), entiteit}});
    if (!t.next() || t.value(0).isNull())
        return TJobResult{Office365jobs::GeenTenantText(), 0};
    if (soort == 35)
        return TJobResult{S("Een domein switch gebeurt met de domein switch van leerlingen (serverjob 505)."), 0};
    // Lists all users of the tenant and concerns no single person, so it is answered before the
    // account lookup, which could otherwise refuse it.
    if (soort == 30) {
        TGraphTenantCall alle(session, t.value(0).toInt(), database);
        return TJobResult{Tekst(QJsonObject{{S("value"), AllePaginas(alle, 30, S("users"))}}), 1};
    }
    const TAccount account = LeesAccount(session, entiteit, eigenaarSoort, eigenaar);
    if (account.ID < 0)
        return TJobResult{S("Er is geen Office 365 account voor deze persoon in deze communicatie entiteit"), 0};
    // Calls 20 and 21 are let through because they can create the account themselves; the
    // remaining calls need one that exists in the tenant.
    if (soort != 20 && soort != 21 && !Gemaakt(account))
        return TJobResult{S("Het Office 365 account is nog niet gecreëerd"), 0};
    TGraphTenantCall call(session, t.value(0).toInt(), database);
    const QString gebruiker = S("users/") + Pad(account.GraphID());
    switch (soort) {
    case 20:
    case 21: {
        const QString naam = (account.Voornaam + QLatin1Char(' ') + account.Naam).trimmed();
        QJsonObject body{{S("displayName"), naam},
                         {S("givenName"), account.Voornaam},
                         {S("surname"), account.Naam},
                         {S("userPrincipalName"), account.Principal()}};
        QJsonObject answer;
        // The stored account decides between creating and updating, not the call number: 20 on an
        // existing account updates it, and 21 on one without a Guid that is not in a created state
        // creates it.
        if (account.Guid.isEmpty() && !Gemaakt(account)) {
            const QString paswoord = StandaardPaswoord(eigenaarSoort, account);
            call.AddSecretValue(paswoord);
            body.insert(S("accountEnabled"), true);
            body.insert(S("mailNickname"), account.Username);
            body.insert(S("usageLocation"), S("BE"));
            body.insert(S("passwordProfile"),
                        QJsonObject{{S("forceChangePasswordNextSignIn"), true}, {S("password"), paswoord}});
            answer = call.Post(20, S("users"), Body(body));
        } else {
            // Graph answers a PATCH of a user without content, so the user is read back to have
            // JSON and an id to return.
            call.Patch(21, gebruiker, Body(body));
            answer = call.Get(23, gebruiker);
        }
        const QString guid = answer.value(S("id")).toString();
        // An answer without an id keeps the Guid already known instead of clearing it.
        ZetAccount(session, account, 3, account.Flags, guid.isEmpty() ? account.Guid : guid);
        return TJobResult{Tekst(answer), 1};
    }
    case 22:
        call.Delete(22, gebruiker);
        ZetAccount(session, account, 6, account.Flags, account.Guid);
        return TJobResult{S("{}"), 1};
    case 23:
        return TJobResult{Tekst(call.Get(23, gebruiker)), 1};
    case 24: {
        const QString paswoord = StandaardPaswoord(eigenaarSoort, account);
        call.AddSecretValue(paswoord);
        call.Patch(24, gebruiker,
                   Body(QJsonObject{{S("passwordProfile"), QJsonObject{{S("forceChangePasswordNextSignIn"), true},
                                                                       {S("password"), paswoord}}}}));
        // Kind 0, although the reset has been done, because the answer is a text to show and not
        // JSON.
        return TJobResult{S("Het wachtwoord werd teruggezet naar het standaard wachtwoord."), 0};
    }
    case 25:
    case 26: {
        QJsonArray verwijder;
        // Graph removes licences by skuId, so the ones the user holds now are fetched first. Call
        // 25 leaves this list empty and removes nothing.
        if (soort == 26)
            for (const QJsonValue& l : call.Get(26, gebruiker + S("?$select=assignedLicenses"))
                                           .value(S("assignedLicenses"))
                                           .toArray())
                verwijder.append(l.toObject().value(S("skuId")));
        const QJsonArray toe = soort == 25 ? ProfielSkus(session, entiteit, profiel) : QJsonArray{};
        // Returns before any change, so an entity without licences to give keeps its flags as they
        // were.
        if (soort == 25 && toe.isEmpty())
            return TJobResult{S("Er is geen licentie profiel met licenties voor deze communicatie entiteit"), 0};
        call.Post(soort, gebruiker + S("/assignLicense"),
                  Body(QJsonObject{{S("addLicenses"), toe}, {S("removeLicenses"), verwijder}}));
        // Bit 4 records that licences were assigned: flags 2 become 6 with call 25 and go back to
        // 2 with call 26. The other bits are kept.
        ZetAccount(session, account, account.Status, soort == 25 ? account.Flags | 4 : account.Flags & ~4, account.Guid);
        return TJobResult{Tekst(Plannen(call, account)), 1};
    }
    case 27:
        return TJobResult{Tekst(QJsonObject{{S("value"), Plannen(call, account).value(S("assignedPlans"))}}), 1};
    case 33:
        return TJobResult{Tekst(QJsonObject{{S("value"), AllePaginas(call, 33, gebruiker + S("/joinedTeams"))}}), 1};
    case 34:
        return TJobResult{Tekst(call.Get(34, gebruiker + S("?$select=assignedLicenses"))), 1};
    case 28:
    case 29: {
        call.Patch(soort, gebruiker, Body(QJsonObject{{S("accountEnabled"), soort == 29}}));
        // Bit 2 is set while sign-in is blocked: flags 4 become 6 with call 28 and 4 again with
        // call 29.
        ZetAccount(session, account, account.Status, soort == 28 ? account.Flags | 2 : account.Flags & ~2, account.Guid);
        return TJobResult{S("{}"), 1};
    }
    case 32: {
        // The groups the school side gives this account (detail type 5), limited to those that
        // have a Guid and one of the listed states, since only an existing group can take a
        // member.
        QSqlQuery g = session.Exec(S("SELECT G.OFF_GUID FROM OFFICEGROEPDET JOIN OFFICEID G ON G.OFF_TYPE = 2 "
                                     "AND G.OFF_SOURCE_FK = OGRD_OFFICEGROEP_FK WHERE OGRD_DETAILTYPE = 5 "
                                     "AND OGRD_SOURCE_FK = :OFF_ID AND G.OFF_GUID IS NOT NULL "
                                     "AND G.OFF_STATUSOBJECT IN (3, 4, 5, 7) ORDER BY G.OFF_GUID"),
                                   {{S("OFF_ID"), account.ID}});
        QStringList groepen;
        while (g.next())
            groepen << g.value(0).toString();
        QStringList lid;
        for (const QJsonValue& v : AllePaginas(call, 31, gebruiker + S("/memberOf")))
            lid << v.toObject().value(S("id")).toString();
        // Adds only what is missing: with groups A and B here and A already in the tenant, one
        // POST goes out, for B. Memberships Graph has beyond this list are left alone. The
        // reference needs the directory object id, so nothing is added for an account without a
        // Guid.
        for (const QString& groep : std::as_const(groepen))
            if (!lid.contains(groep) && !account.Guid.isEmpty())
                call.Post(32, S("groups/") + Pad(groep) + S("/members/$ref"),
                          Body(QJsonObject{{S("@odata.id"),
                                            S("https://graph.microsoft.com/v1.0/directoryObjects/") + account.Guid}}));
        // Goes on into call 31, so the answer holds the memberships as read again after the
        // additions.
        [[fallthrough]];
    }
    case 31:
        return TJobResult{Tekst(QJsonObject{{S("value"), AllePaginas(call, 31, gebruiker + S("/memberOf"))}}), 1};
    default:
        break;
    }
    // Calls 20 to 35 have a case above or returned earlier. A number added to the accepted range
    // without its own case ends in this error.
    Qumoutils::RaiseServerError(S("Serverjob %d: onbekende aanroep %d"), {JobGraphUserRequest, soort});
}

} // namespace

namespace O365userjobs {

// Clean is empty because the handler returns its answer directly and leaves no job rows to remove.
void RegisterO365userJobs(TEmbeddedServer& server)
{
    // Reading and changing calls need different rights: the handler checks.
    server.RegisterJobHandler(JobGraphUserRequest,
                              {
                                  .Execute = &GraphUserRequest,
                                  .Clean = [](TEmbeddedSession&, int, const QVariant&) {},
                                  .RightsKey = S("*"),
                              });
}

} // namespace O365userjobs
