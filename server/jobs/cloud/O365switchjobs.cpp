/*
 * Registers two server jobs that act on a tenant through Graph and keep the OFFICEID table in step
 * with it. Both decode their job data with TenantData. The domain switch runs in two stages joined
 * by JOBDATA rows: PrepareSwitch writes unticked proposals and ExecuteSwitch picks up the ticked
 * ones under the same job id, so both must agree on what each column holds. ContactRequest has no
 * prepare stage; it either refreshes the contacts through BewaarContacten or deletes one. Graph is
 * called before the matching row is changed, so a call that throws leaves that row as it was.
 */
#include "O365switchjobs.h"

#include "Embeddedserver.h"
#include "Graphtenantcall.h"
#include "MSGraphTypes.h"
#include "comn/Qumoutils.h"
#include "rtl/Literal.h"

#include <QDate>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QSqlQuery>
#include <QStringList>
#include <QUrl>
#include <QVariantList>

namespace {

using namespace O365switchjobs;

// A value that does not convert to a date directly is tried as a date with time, and the time is
// dropped. Null or unreadable input gives an invalid QDate, so callers test isValid() or rely on
// how it compares.
QDate Datum(const QVariant& value)
{
    if (value.isNull())
        return QDate();
    const QDate date = value.toDate();
    return date.isValid() ? date : value.toDateTime().date();
}

// Decoded job data. In Soort and Object, -1 means that the value was absent or, for Object, null;
// an absent date is invalid.
struct TTenantData
{
    int Tenant = -1;
    QString Database;
    int Call = 0;
    int Soort = -1;
    qint64 Object = -1;
    QDate Datum;
};

// The entries are positional: 0 tenant, 1 the kind of entry 0, 2 database, 3 call, 4 object kind,
// 5 object id, 6 date. minimum must be at least 4, because entries 0 to 3 are read without a size
// check of their own; the later ones fall back to their defaults. Job 505 passes 7 and job 433
// passes 6.
TTenantData TenantData(int job, const QVariant& jobData, int minimum)
{
    const QVariantList data = jobData.toList();
    if (data.size() < minimum)
        Qumoutils::RaiseServerError(S("Serverjob %d: ongeldige jobgegevens"), {job});
    if (data.at(1).toInt() != int(TGetEntiteitFrom::ETFGeenEntiteit))
        Qumoutils::RaiseServerError(S("Serverjob %d: de eerste waarde moet een tenant zijn"), {job});
    TTenantData result;
    result.Tenant = data.at(0).toInt();
    result.Database = data.at(2).toString();
    result.Call = data.at(3).toInt();
    result.Soort = data.size() > 4 ? data.at(4).toInt() : -1;
    // A null id becomes -1, where toLongLong() would have turned it into 0.
    result.Object = data.size() > 5 && !data.at(5).isNull() ? data.at(5).toLongLong() : -1;
    result.Datum = data.size() > 6 ? Datum(data.at(6)) : QDate();
    return result;
}

// Text without an @ is returned whole; with several, the part before the first one counts.
QString LocalPart(const QString& address)
{
    const qsizetype at = address.indexOf(QLatin1Char('@'));
    return at < 0 ? address : address.left(at);
}

// --- job 505 ---------------------------------------------------------------

void PrepareSwitch(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    const TTenantData data = TenantData(JobSwitchDomein, jobData, 7);
    if (data.Call != CallDomeinSwitch)
        Qumoutils::RaiseServerError(S("Serverjob %d: onbekende aanroep %d"), {JobSwitchDomein, data.Call});
    if (!data.Datum.isValid())
        Qumoutils::RaiseServerError(S("Serverjob %d: geen datum"), {JobSwitchDomein});

    // The live accounts of pupils in the tenant's entities, by pupil.
    struct TAccount
    {
        int ID;
        QString Username;
        QString Domain;
    };
    // Keyed on OFF_SOURCE_FK, which holds the pupil id when OFF_TYPE is 0. A pupil may have
    // several accounts, kept in OFF_ID order. Filling this once saves a query per pupil in the
    // loop below.
    QHash<int, QList<TAccount>> accounts;
    QSqlQuery a = session.Exec(S("SELECT OFF_ID, OFF_SOURCE_FK, OFF_USERNAME, OFF_DOMAIN, OFF_STATUSOBJECT FROM OFFICEID "
                                 "JOIN OFFICECOMMENTITEIT ON OCE_ID = OFF_OFFICECOMMENTITEIT_FK "
                                 "WHERE OFF_TYPE = 0 AND OCE_AZUREAD_FK = :AAD_ID ORDER BY OFF_ID"),
                               {{S("AAD_ID"), data.Tenant}});
    // Rows whose status is not in CreatedStatus are dropped here, so no switch is proposed for
    // them.
    while (a.next())
        if (MSGraphTypes::CreatedStatus.contains(static_cast<TOfficeIDStatusObject>(a.value(4).toInt())))
            accounts[a.value(1).toInt()].append({a.value(0).toInt(), a.value(2).toString(), a.value(3).toString()});

    // ES_DOMAIN, reached through the institution's pupil entity, is the target domain. The query
    // yields a row per career (LOOPBAAN), so a pupil can occur several times; the dates are tested
    // in the loop, not in the SQL.
    QSqlQuery q = session.Exec(
        S("SELECT LL_ID, LL_NAAM, LL_VOORNAAM, IS_CODE, KL_CODE, ES_DOMAIN, OCE_ID, LB_VAN, LB_TOT, IU_DATUMINSCHRIJVING, "
          "IU_DATUMUITSCHRIJVING FROM LOOPBAAN JOIN INUIT ON IU_ID = LB_INUIT_FK JOIN LEERLING ON LL_ID = IU_LEERLING_FK "
          "JOIN KLASGROEP ON KG_ID = LB_KLASGROEP_FK JOIN KLAS ON KL_ID = KG_KLAS_FK "
          "JOIN INSTELLING ON IS_ID = KL_INSTELLING_FK JOIN OFFICECOMMENTITEIT ON OCE_ID = IS_OFFICECOMMENTITEITLL_FK "
          "JOIN EXTERNSYSTEEM ON ES_ID = OCE_EXTERNSYSTEEM_FK WHERE OCE_AZUREAD_FK = :AAD_ID "
          "ORDER BY LL_NAAM, LL_VOORNAAM, LL_ID, IS_CODE, LB_ID"),
        {{S("AAD_ID"), data.Tenant}});
    QSet<QString> gezien;
    while (q.next()) {
        const QDate van = Datum(q.value(7));
        // An open end date is replaced by 2999-12-31, so the comparison below needs no null case.
        const QDate tot = q.value(8).isNull() ? QDate(2999, 12, 31) : Datum(q.value(8));
        const QDate uit = q.value(10).isNull() ? QDate(2999, 12, 31) : Datum(q.value(10));
        // Both the career and the registration must cover the date, end days included. For 15
        // January, a career that ends on 15 January still counts and one that ended on 14 January
        // does not. A null start date is an invalid QDate, which sorts before valid dates, so it
        // counts as started.
        if (van > data.Datum || tot < data.Datum || Datum(q.value(9)) > data.Datum || uit < data.Datum)
            continue;
        const int pupil = q.value(0).toInt();
        const QString domein = q.value(5).toString().trimmed();
        // value() gives an empty list for a pupil without accounts, so he gets no row.
        for (const TAccount& account : accounts.value(pupil)) {
            // Domains are compared without regard to case or surrounding spaces, and an account
            // already at the target is skipped.
            if (account.Domain.trimmed().compare(domein, Qt::CaseInsensitive) == 0)
                continue;
            // One row per registration and account, however many careers.
            const QString sleutel = S("%1|%2|%3").arg(pupil).arg(q.value(3).toString()).arg(account.ID);
            // Two careers of pupil 12 in institution A1 with account 90 both give the key
            // 12|A1|90, so only the first makes a row. A second institution gives another key and
            // its own row.
            if (gezien.contains(sleutel))
                continue;
            gezien.insert(sleutel);
            // The row starts unticked, and ExecuteSwitch reads just the '+' rows. It takes account
            // and entity from J_INTEGER3 and J_INTEGER4 and the current local part from
            // J_EXTRALONGTEXT1, so these columns cannot change on one side alone.
            session.InsertJobRow(JobSwitchDomein, jobID, 0,
                                 {{S("J_BOOLEAN1"), S("-")},
                                  {S("J_TEXT1"), q.value(1).toString().left(50)},
                                  {S("J_TEXT2"), q.value(2).toString().left(50)},
                                  {S("J_SHORTTEXT1"), q.value(3).toString().left(10)},
                                  {S("J_SHORTTEXT2"), q.value(4).toString().left(10)},
                                  {S("J_EXTRALONGTEXT1"), (account.Username + QLatin1Char('@') + account.Domain).left(255)},
                                  {S("J_EXTRALONGTEXT2"), domein.left(255)},
                                  {S("J_INTEGER1"), pupil},
                                  {S("J_INTEGER2"), pupil},
                                  {S("J_INTEGER3"), account.ID},
                                  {S("J_INTEGER4"), q.value(6).toInt()}});
        }
    }
}

// Each ticked row is handled on its own: find a free name, PATCH the user, then update OFFICEID
// and the job row. An EServerError from Graph is collected and the loop goes on, so the result can
// list failures while other pupils have been switched.
TJobResult ExecuteSwitch(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    const TTenantData data = TenantData(JobSwitchDomein, jobData, 7);
    QSqlQuery rows = session.Exec(S("SELECT J_ID, J_INTEGER2, J_INTEGER3, J_INTEGER4, J_EXTRALONGTEXT1, J_EXTRALONGTEXT2, "
                                    "J_TEXT1, J_TEXT2 FROM JOBDATA WHERE J_JOBID = :J_JOBID AND J_JOBTYPE = :J_JOBTYPE "
                                    "AND J_BOOLEAN1 = '+' ORDER BY J_ID"),
                                  {{S("J_JOBID"), jobID}, {S("J_JOBTYPE"), JobSwitchDomein}});
    struct TRij
    {
        qint64 ID;
        int Pupil;
        int Account;
        int Entiteit;
        QString Huidig;
        QString Domein;
        QString Naam;
    };
    // Read out completely before the loop runs further statements. Column 7 is the first name and
    // column 6 the surname, put in that order for the error list.
    QList<TRij> rijen;
    while (rows.next())
        rijen.append({rows.value(0).toLongLong(), rows.value(1).toInt(), rows.value(2).toInt(), rows.value(3).toInt(),
                      rows.value(4).toString(), rows.value(5).toString(),
                      rows.value(7).toString() + QLatin1Char(' ') + rows.value(6).toString()});
    if (rijen.isEmpty())
        return TJobResult{S("Er is geen leerling aangevinkt."), 0};
    TGraphTenantCall call(session, data.Tenant, data.Database);
    QStringList problemen;
    for (const TRij& rij : std::as_const(rijen)) {
        QSqlQuery guid = session.Exec(S("SELECT OFF_GUID FROM OFFICEID WHERE OFF_ID = :OFF_ID"), {{S("OFF_ID"), rij.Account}});
        // Graph accepts either the object id or the user principal name after users/, so the
        // current address serves when no id is stored.
        const QString id = guid.next() && !guid.value(0).toString().isEmpty() ? guid.value(0).toString() : rij.Huidig;
        // The local part stays unless the tenant has that name at the new domain already.
        const QString lokaal = LocalPart(rij.Huidig).trimmed();
        QString nieuw;
        // Candidates are tried in turn, leerling, leerling1, leerling2, until no other OFFICEID
        // row in the tenant has that name at the new domain. The account's own row is excluded.
        // Rows handled earlier in this job have stored their new names by then, so two pupils with
        // the same local part get different addresses.
        for (int volgnummer = 0;; ++volgnummer) {
            const QString kandidaat = lokaal + (volgnummer == 0 ? QString() : QString::number(volgnummer));
            QSqlQuery bezet = session.Exec(S("SELECT COUNT(*) FROM OFFICEID JOIN OFFICECOMMENTITEIT ON OCE_ID = "
                                             "OFF_OFFICECOMMENTITEIT_FK WHERE OCE_AZUREAD_FK = :AAD_ID AND OFF_ID <> :OFF_ID "
                                             "AND LOWER(OFF_USERNAME) = LOWER(:NAAM) AND LOWER(OFF_DOMAIN) = LOWER(:DOMEIN)"),
                                           {{S("AAD_ID"), data.Tenant},
                                            {S("OFF_ID"), rij.Account},
                                            {S("NAAM"), kandidaat},
                                            {S("DOMEIN"), rij.Domein}});
            if (bezet.next() && bezet.value(0).toInt() == 0) {
                nieuw = kandidaat;
                break;
            }
        }
        const QString upn = nieuw + QLatin1Char('@') + rij.Domein;
        try {
            // The fallback address contains an @, which percent-encoding turns into %40 for the
            // URL path.
            call.Patch(CallDomeinSwitch, S("users/") + QString::fromLatin1(QUrl::toPercentEncoding(id)),
                       QJsonDocument(QJsonObject{{S("userPrincipalName"), upn}}).toJson(QJsonDocument::Compact));
        } catch (const EServerError& error) {
            problemen << S("%1: %2").arg(rij.Naam, error.Message());
            continue;
        }
        // Runs only after the PATCH went through, so a refused account keeps its stored name. The
        // search for a free name in the next rows depends on this update.
        session.Exec(S("UPDATE OFFICEID SET OFF_USERNAME = :NAAM, OFF_DOMAIN = :DOMEIN, OFF_OFFICECOMMENTITEIT_FK = :OCE_ID, "
                       "OFF_VERANDERDDOOR = :QUMO_USER, OFF_VERANDERDOP = :QUMO_NOW WHERE OFF_ID = :OFF_ID"),
                     {{S("NAAM"), nieuw}, {S("DOMEIN"), rij.Domein}, {S("OCE_ID"), rij.Entiteit}, {S("OFF_ID"), rij.Account}});
        session.Exec(S("UPDATE JOBDATA SET J_EXTRALONGTEXT3 = :UPN WHERE J_ID = :J_ID"),
                     {{S("UPN"), upn.left(255)}, {S("J_ID"), rij.ID}});
    }
    if (problemen.isEmpty())
        return TJobResult{};
    return TJobResult{S("De domein switch lukte niet voor:\n") + problemen.join(QLatin1Char('\n')), 0};
}

// --- job 433 ---------------------------------------------------------------

void BewaarContacten(TEmbeddedSession& session, int tenant, TGraphTenantCall& call)
{
    // Graph id to OFF_ID for the tenant's stored contacts. Rows already marked deleted are
    // included, so a contact that returns gets its old row back.
    QHash<QString, qint64> bestaand;
    QSqlQuery q = session.Exec(S("SELECT OFF_ID, OFF_GUID FROM OFFICEID WHERE OFF_TYPE = 3 AND OFF_AZUREAD_FK = :AAD_ID"),
                               {{S("AAD_ID"), tenant}});
    while (q.next())
        bestaand.insert(q.value(1).toString(), q.value(0).toLongLong());
    QSet<QString> gelezen;
    QString endPoint = S("contacts");
    const QString base = S("/contacts");
    // Ends when an answer has no next link, or after 1000 pages at the latest.
    for (int pagina = 0; !endPoint.isEmpty() && pagina < 1000; ++pagina) {
        const QJsonObject answer = call.Get(CallOphalenContacten, endPoint);
        for (const QJsonValue& value : answer.value(S("value")).toArray()) {
            const QJsonObject contact = value.toObject();
            const QString guid = contact.value(S("id")).toString();
            const QString mail = contact.value(S("mail")).toString().trimmed();
            // A contact without a mail address does not enter gelezen, so a stored row with its id
            // is marked deleted at the end.
            if (guid.isEmpty() || mail.isEmpty())
                continue;
            gelezen.insert(guid);
            // Text without an @ goes whole into the name and leaves the domain empty. The name is
            // cut to 50 characters and the domain to 100.
            const qsizetype at = mail.indexOf(QLatin1Char('@'));
            const QString naam = (at < 0 ? mail : mail.left(at)).left(50);
            const QString domein = (at < 0 ? QString() : mail.mid(at + 1)).left(100);
            const auto found = bestaand.constFind(guid);
            if (found == bestaand.constEnd()) {
                session.Exec(S("INSERT INTO OFFICEID (OFF_ID, OFF_SOURCE_FK, OFF_TYPE, OFF_USERNAME, OFF_DOMAIN, OFF_GUID, "
                               "OFF_AZUREAD_FK, OFF_STATUSOBJECT, OFF_FLAGS, OFF_VERANDERDDOOR, OFF_VERANDERDOP) VALUES "
                               "(:OFF_ID, 0, 3, :NAAM, :DOMEIN, :GUID, :AAD_ID, 3, 0, :QUMO_USER, :QUMO_NOW)"),
                             {{S("OFF_ID"), session.NextGeneratorValue(S("GEN_OFFICEID"))},
                              {S("NAAM"), naam},
                              {S("DOMEIN"), domein},
                              {S("GUID"), guid.left(36)},
                              {S("AAD_ID"), tenant}});
            } else {
                // Setting status 3 also revives a row that an earlier run had marked deleted (6).
                session.Exec(S("UPDATE OFFICEID SET OFF_USERNAME = :NAAM, OFF_DOMAIN = :DOMEIN, OFF_STATUSOBJECT = 3, "
                               "OFF_VERANDERDDOOR = :QUMO_USER, OFF_VERANDERDOP = :QUMO_NOW WHERE OFF_ID = :OFF_ID"),
                             {{S("NAAM"), naam}, {S("DOMEIN"), domein}, {S("OFF_ID"), *found}});
            }
        }
        // The next page, on the same base.
        const QString next = answer.value(S("@odata.nextLink")).toString();
        // The link is absolute, while Get is given a path. In .../contacts?$skiptoken=abc the
        // search finds /contacts and the +1 drops the slash, which leaves contacts?$skiptoken=abc.
        // Without a link the search gives -1, the path becomes empty and the loop ends.
        const qsizetype at = next.indexOf(base);
        endPoint = at < 0 ? QString() : next.mid(at + 1);
    }
    // Must come after the page loop, since gelezen has to be filled first; if a Get throws, this
    // step is not reached. Rows already at 6 are left out, so their change stamp stays as it was.
    for (auto it = bestaand.constBegin(); it != bestaand.constEnd(); ++it)
        if (!gelezen.contains(it.key()))
            session.Exec(S("UPDATE OFFICEID SET OFF_STATUSOBJECT = 6, OFF_VERANDERDDOOR = :QUMO_USER, "
                           "OFF_VERANDERDOP = :QUMO_NOW WHERE OFF_ID = :OFF_ID AND OFF_STATUSOBJECT <> 6"),
                         {{S("OFF_ID"), it.value()}});
}

// Fetching returns early, so the object kind and object id in the job data matter only for a
// removal.
TJobResult ContactRequest(TEmbeddedSession& session, int, const QVariant& jobData)
{
    const TTenantData data = TenantData(JobContactRequest, jobData, 6);
    if (data.Call == CallOphalenContacten) {
        TGraphTenantCall call(session, data.Tenant, data.Database);
        BewaarContacten(session, data.Tenant, call);
        return TJobResult{};
    }
    if (data.Call != CallVerwijderContact)
        Qumoutils::RaiseServerError(S("Serverjob %d: onbekende aanroep %d"), {JobContactRequest, data.Call});
    if (data.Soort != OfficeContact)
        Qumoutils::RaiseServerError(S("Serverjob %d: enkel contacten kunnen verwijderd worden"), {JobContactRequest});
    // Type and tenant are part of the condition, so the id of another kind of object, or of a
    // contact in another tenant, finds nothing and ends in the error below.
    QSqlQuery q = session.Exec(S("SELECT OFF_GUID FROM OFFICEID WHERE OFF_ID = :OFF_ID AND OFF_TYPE = 3 "
                                 "AND OFF_AZUREAD_FK = :AAD_ID"),
                               {{S("OFF_ID"), data.Object}, {S("AAD_ID"), data.Tenant}});
    if (!q.next())
        Qumoutils::RaiseServerError(S("Contact %d van tenant %d niet gevonden"), {data.Object, data.Tenant});
    const QString guid = q.value(0).toString();
    // Without a Graph id the path would be just contacts/, so the job stops before any call.
    if (guid.isEmpty())
        Qumoutils::RaiseServerError(S("Contact %d heeft geen Office 365 id"), {data.Object});
    TGraphTenantCall call(session, data.Tenant, data.Database);
    // Deleting comes before marking: if the call throws, the update is skipped and the row keeps
    // its status.
    call.Delete(CallVerwijderContact, S("contacts/") + QString::fromLatin1(QUrl::toPercentEncoding(guid)));
    session.Exec(S("UPDATE OFFICEID SET OFF_STATUSOBJECT = 6, OFF_VERANDERDDOOR = :QUMO_USER, OFF_VERANDERDOP = :QUMO_NOW "
                   "WHERE OFF_ID = :OFF_ID"),
                 {{S("OFF_ID"), data.Object}});
    return TJobResult{};
}

} // namespace

namespace O365switchjobs {

// The switch gets a Prepare and an Execute, which belong together through their JOBDATA rows; the
// contact job only has an Execute.
void RegisterO365switchJobs(TEmbeddedServer& server)
{
    server.RegisterJobHandler(
        JobSwitchDomein,
        {.Prepare = &PrepareSwitch, .Execute = &ExecuteSwitch, .RightsKey = S("TO365DomeinSwitchLLForm")});

    server.RegisterJobHandler(JobContactRequest,
                              {.Execute = &ContactRequest, .RightsKey = S("TO365ContactpersonenForm")});
}

} // namespace O365switchjobs
