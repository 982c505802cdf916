/*
 * Ties school persons to Office accounts from text lines, shows logs, and works off the queues
 * that other jobs fill. Actions and member synchronisations go through the Graph handlers
 * registered on the server, while distribution lists become PowerShell commands stored for a
 * script. Each queue row is marked processed only after its step succeeded, so a failed Graph call
 * returns in the next run. The queue jobs first check that the named database is one of this
 * server's and report their progress in the scheduler log.
 */
#include "O365powershelljobs.h"

#include "Embeddedserver.h"
#include "O365powershell.h"
#include "comn/Qumoutils.h"
#include "jobs/Office365jobs.h"
#include "net/Secrets.h"
#include "rtl/Format.h"
#include "rtl/Literal.h"

#include <QDateTime>
#include <QSqlQuery>
#include <QStringList>
#include <QVariantList>

#include <exception>

namespace {

using namespace O365powershelljobs;

// Job numbers under which the Graph handlers are looked up on the server at run time; 420 must
// stay equal to JobGroupRequest in O365groepjobs.h.
constexpr int cGraphUserRequest = 419;
constexpr int cGraphGroupRequest = 420;
// The call kind of job 420 that compares a group's members with Graph's list.
constexpr int cSyncGroepsleden = 46;
// A bit of OFF_FLAGS: 4 is the third bit, so the lower two are untouched when it is set or
// cleared.
constexpr int cLicentieBit = 4;
// Stored in OPS_FLAGS with a queued moderator command; it has nothing to do with the account flags
// above.
constexpr int cModeratorBit = 1;
// The OGR_GROEPTYPE value that is handled as a team and so follows the team flags of job 428.
constexpr int cTeam = 23;

// The log types of the scheduler log.
enum TLogType { ltStart = 0, ltStop = 1, ltTelling = 2, ltFout = 3, ltLog = 4, ltDetail = 6 };

// Marked noreturn because RaiseServerError throws; callers read the job data right after it
// without a further guard.
[[noreturn]] void OngeldigeData(int job)
{
    Qumoutils::RaiseServerError(S("Serverjob %d: ongeldige jobgegevens"), {job});
}

QString Foutmelding(const std::exception& e)
{
    return QString::fromUtf8(e.what());
}

// User id 0 stands above the administrator: debug logging and threads are reserved for it, and it
// may import in bulk too.
bool IsTopBeheerder(TEmbeddedSession& session)
{
    return session.UserID() == 0;
}

// The configuration names this server's database.
void CheckDatabank(TEmbeddedSession& session, const QVariantList& data, int job)
{
    // Guards the at(0) below, so callers may pass the data unchecked. Names are compared without
    // regard to case.
    if (data.isEmpty())
        OngeldigeData(job);
    const QString naam = data.at(0).toString();
    for (const QString& db : session.GetDatabaseNames())
        if (db.compare(naam, Qt::CaseInsensitive) == 0)
            return;
    Qumoutils::RaiseServerError(S("Serverjob %d: databank %s is niet gekend op deze server"), {job, naam});
}

// The last three arguments tie a line to the call that caused it and are stored as null when left
// out. Mind their order: the type of the source comes before its id. Descriptions are cut at 255
// characters.
void SchedulerLog(TEmbeddedSession& session, const QString& databank, int logType, const QString& tekst,
                  const QVariant& requestType = QVariant(), const QVariant& bronType = QVariant(),
                  const QVariant& bronID = QVariant())
{
    session.Exec(S("INSERT INTO SCHEDULERLOG (SL_ID, SL_DATABASENAME, SL_SCHEDULERTYPE, SL_TIMESTAMP, SL_DESCRIPTION, "
                   "SL_LOGTYPE, SL_REQUESTTYPE, SL_SOURCEID_FK, SL_SOURCETYPE) VALUES (:ID, :DB, :TYPE, :QUMO_NOW, "
                   ":TEKST, :LOGTYPE, :REQUEST, :BRON, :BRONTYPE)"),
                 {{S("ID"), session.NextGeneratorValue(S("GEN_SCHEDULERLOG"))},
                  {S("DB"), databank},
                  {S("TYPE"), SchedulerTypeOffice365},
                  {S("TEKST"), tekst.left(255)},
                  {S("LOGTYPE"), logType},
                  {S("REQUEST"), requestType},
                  {S("BRON"), bronID},
                  {S("BRONTYPE"), bronType}});
}

// ---------------------------------------------------------------- 443

struct TKoppeling
{
    // Must be above 0; LeesLijn refuses anything else, so -1 never reaches the database.
    qint64 Persoon = -1;
    int Soort = 0; // 0 pupil, 1 staff
    // The address split at the @, in lower case; Koppel compares the domain with a lowered column.
    QString Gebruiker;
    QString Domein;
    // Empty when the line gives none; an existing account then keeps its own.
    QString ObjectId;
    // "J" sets the licence bit, "N" clears it, empty leaves it as it is.
    QString Licentie;
};

// The line as a link, or the reason it is refused.
QString LeesLijn(const QStringList& velden, TKoppeling& k)
{
    // Exactly five fields are required, which makes every at() below valid. On a refusal k may be
    // half filled, so the caller must look at the reason before using it.
    if (velden.size() != 5)
        return S("bevat geen 5 velden");
    bool ok = false;
    // The conversion flag is needed next to the range test, since a text that is no number would
    // otherwise only show as 0.
    k.Persoon = velden.at(0).toLongLong(&ok);
    if (!ok || k.Persoon <= 0)
        return Sysutils::Format(S("QumoID %s is geen geldig id"), {velden.at(0)});
    const QString soort = velden.at(1).toUpper();
    if (soort != QLatin1String("L") && soort != QLatin1String("P"))
        return Sysutils::Format(S("LL_PS bevat niet L of P (huidige waarde: %s)"), {velden.at(1)});
    // The number doubles as OFF_TYPE and OCE_TYPE in Koppel: "l" or "L" gives 0, "p" or "P" gives
    // 1.
    k.Soort = soort == QLatin1String("L") ? 0 : 1;
    const QString adres = velden.at(2).trimmed().toLower();
    const qsizetype at = adres.indexOf(QLatin1Char('@'));
    if (at <= 0 || at == adres.size() - 1)
        return Sysutils::Format(S("geen geldig mailadres (huidige waarde: %s)"), {velden.at(2)});
    k.Gebruiker = adres.left(at);
    k.Domein = adres.mid(at + 1);
    k.ObjectId = velden.at(3).trimmed();
    k.Licentie = velden.at(4).toUpper();
    // Empty is allowed and means no change to the licence.
    if (!k.Licentie.isEmpty() && k.Licentie != QLatin1String("J") && k.Licentie != QLatin1String("N"))
        return Sysutils::Format(S("Licentie bevat niet J of N (huidige waarde: %s)"), {velden.at(4)});
    return QString();
}

// Ties the account to the person; the reason when it cannot.
QString Koppel(TEmbeddedSession& session, const TKoppeling& k)
{
    // Finds the person, then the entity, then inserts or updates the Office object. Nothing is
    // written before the first two are found, so a refused line leaves no trace.
    const bool leerling = k.Soort == 0;
    QSqlQuery persoon = session.Exec(leerling ? S("SELECT LL_ID FROM LEERLING WHERE LL_ID = :ID")
                                              : S("SELECT PS_ID FROM PERSONEEL WHERE PS_ID = :ID"),
                                     {{S("ID"), k.Persoon}});
    // The id in the line is free text from outside; without this check an account could point to a
    // person that does not exist.
    if (!persoon.next())
        return Sysutils::Format(leerling ? S("leerling %d bestaat niet") : S("personeelslid %d bestaat niet"),
                                {k.Persoon});
    persoon.finish();
    // The entity of the population whose domain is the address's: the one
    // that holds the person's account already, else the first.
    QSqlQuery entiteit = session.Exec(
        S("SELECT OCE_ID, OCE_AZUREAD_FK, (SELECT MAX(OFF_ID) FROM OFFICEID WHERE OFF_SOURCE_FK = :BRON "
          "AND OFF_TYPE = :TYPE AND OFF_OFFICECOMMENTITEIT_FK = OCE_ID) FROM OFFICECOMMENTITEIT "
          "JOIN EXTERNSYSTEEM ON ES_ID = OCE_EXTERNSYSTEEM_FK "
          "WHERE LOWER(ES_DOMAIN) = :DOMEIN AND OCE_TYPE = :TYPE ORDER BY OCE_ID"),
        {{S("BRON"), k.Persoon}, {S("DOMEIN"), k.Domein}, {S("TYPE"), k.Soort}});
    // -1 means not found for both the entity and the account; tenant stays null when the entity
    // has none.
    int oce = -1;
    QVariant tenant;
    qint64 id = -1;
    while (entiteit.next()) {
        const bool account = !entiteit.value(2).isNull();
        // The first entity is taken provisionally and replaced once, by the first that holds an
        // account. With entities 3 (no account), 5 (account 70) and 8 (account 90), 3 is taken, 5
        // replaces it and 8 is ignored because id is already 70.
        if (oce < 0 || (account && id < 0)) {
            oce = entiteit.value(0).toInt();
            tenant = entiteit.value(1);
            id = account ? entiteit.value(2).toLongLong() : -1;
        }
    }
    entiteit.finish();
    if (oce < 0)
        return Sysutils::Format(S("geen communicatie entiteit voor %s met domein %s"),
                                {leerling ? S("leerlingen") : S("personeel"), k.Domein});
    // Starts from the account's stored flags so that the other bits survive. Stored 5 with "N"
    // becomes 1, stored 1 with "J" becomes 5, and an empty licence changes nothing. A new account
    // starts from 0.
    int flags = 0;
    if (id >= 0) {
        QSqlQuery account = session.Exec(S("SELECT OFF_FLAGS FROM OFFICEID WHERE OFF_ID = :ID"), {{S("ID"), id}});
        if (account.next())
            flags = account.value(0).toInt();
    }
    if (k.Licentie == QLatin1String("J"))
        flags |= cLicentieBit;
    else if (k.Licentie == QLatin1String("N"))
        flags &= ~cLicentieBit;
    // The values for a new account; here a missing object id or tenant is simply stored as null.
    const TParamValues waarden{{S("GEBRUIKER"), k.Gebruiker},
                               {S("DOMEIN"), k.Domein},
                               {S("FLAGS"), flags},
                               {S("TENANT"), tenant},
                               {S("GUID"), k.ObjectId.isEmpty() ? QVariant() : QVariant(k.ObjectId)}};
    // A new object takes state 3 at once, since the account is taken to exist in the tenant
    // already and needs no creation.
    if (id < 0) {
        TParamValues nieuw = waarden;
        nieuw << TParamValue{S("ID"), session.NextGeneratorValue(S("GEN_OFFICEID"))} << TParamValue{S("BRON"), k.Persoon}
              << TParamValue{S("TYPE"), k.Soort} << TParamValue{S("OCE"), oce};
        session.Exec(S("INSERT INTO OFFICEID (OFF_ID, OFF_SOURCE_FK, OFF_TYPE, OFF_OFFICECOMMENTITEIT_FK, OFF_USERNAME, "
                       "OFF_DOMAIN, OFF_GUID, OFF_STATUSOBJECT, OFF_FLAGS, OFF_AZUREAD_FK, OFF_VERANDERDDOOR, "
                       "OFF_VERANDERDOP) VALUES (:ID, :BRON, :TYPE, :OCE, :GEBRUIKER, :DOMEIN, :GUID, 3, :FLAGS, "
                       ":TENANT, :QUMO_USER, :QUMO_NOW)"),
                     nieuw);
    } else {
        // An empty object id or a tenant the entity lacks keeps the account's.
        TParamValues velden{{S("GEBRUIKER"), k.Gebruiker}, {S("DOMEIN"), k.Domein}, {S("FLAGS"), flags}, {S("ID"), id}};
        QString sql = S("UPDATE OFFICEID SET OFF_USERNAME = :GEBRUIKER, OFF_DOMAIN = :DOMEIN, OFF_STATUSOBJECT = 3, "
                        "OFF_FLAGS = :FLAGS, OFF_VERANDERDDOOR = :QUMO_USER, OFF_VERANDERDOP = :QUMO_NOW");
        // The column and its value are added together, so the statement never names a parameter
        // that is not bound, and vice versa.
        if (!k.ObjectId.isEmpty()) {
            sql += S(", OFF_GUID = :GUID");
            velden << TParamValue{S("GUID"), k.ObjectId};
        }
        if (!tenant.isNull()) {
            sql += S(", OFF_AZUREAD_FK = :TENANT");
            velden << TParamValue{S("TENANT"), tenant.toInt()};
        }
        session.Exec(sql + S(" WHERE OFF_ID = :ID"), velden);
    }
    // An empty reason means success, as in LeesLijn; ImportUsers relies on that for both.
    return QString();
}

// Serves two uses. For a single link the edit right suffices and the first refusal is raised as an
// error. A bulk import needs an administrator or user 0, goes on after a refusal and collects the
// reasons.
TJobResult ImportUsers(TEmbeddedSession& session, const QVariant& jobData)
{
    const QVariantList data = jobData.toList();
    if (data.size() != 2)
        OngeldigeData(JobImportUsers);
    const bool enkel = data.at(1).toBool();
    if (enkel)
        session.RequireRight(S(Office365jobs::RightsKey), urEdit);
    else if (!session.IsAdministrator() && !IsTopBeheerder(session))
        Qumoutils::RaiseServerError(S("Import mag enkel uitgevoerd worden door beheerder"));
    const QStringList lijnen = data.at(0).toString().split(QLatin1Char('\n'));
    // In single mode the first line must at least look like a link, so an empty text is reported
    // as bad job data instead of ending with zero links. LeesLijn still asks for all five fields.
    if (enkel && O365powershell::SplitsLijn(lijnen.value(0)).size() < 3)
        OngeldigeData(JobImportUsers);
    QStringList meldingen;
    int gekoppeld = 0;
    int geweigerd = 0;
    // The index runs over all lines, blank ones and the heading included, so that the number in a
    // message is the line number in the user's file.
    for (int i = 0; i < lijnen.size(); ++i) {
        const QString lijn = lijnen.at(i);
        if (lijn.trimmed().isEmpty())
            continue;
        const QStringList velden = O365powershell::SplitsLijn(lijn);
        // A heading is recognised on the very first line of a bulk import only; anywhere else
        // "QumoID" is refused as an invalid id.
        if (i == 0 && !enkel && velden.value(0).compare(S("QumoID"), Qt::CaseInsensitive) == 0)
            continue;
        // Fresh for each line, so no value of a refused line carries over to the next.
        TKoppeling k;
        QString reden = LeesLijn(velden, k);
        // Runs only for a line that was read completely; both steps share one reason, so the code
        // below need not know which of them refused.
        if (reden.isEmpty())
            reden = Koppel(session, k);
        if (reden.isEmpty()) {
            ++gekoppeld;
            continue;
        }
        if (enkel)
            Qumoutils::RaiseServerError(reden);
        ++geweigerd;
        // With a heading, two good lines and a bad one on the third line of the file, the answer
        // is "lijn 3: ..." followed by "2 gebruikers gekoppeld, 1 lijnen geweigerd".
        meldingen << Sysutils::Format(S("lijn %d: %s"), {i + 1, reden});
    }
    meldingen << Sysutils::Format(S("%d gebruikers gekoppeld, %d lijnen geweigerd"), {gekoppeld, geweigerd});
    return TJobResult{meldingen.join(QLatin1Char('\n')), 0};
}

// ---------------------------------------------------------------- 426

const char* LogScherm(int soort, int kind)
{
    // The scheduler log has one screen, whatever the kind. The communication log has a screen per
    // kind, and each carries its own read right.
    if (soort == 1)
        return "TO365SchedulerLogboekForm";
    switch (kind) {
    case 0:
        return "TO365CommunicatieLogboekLLForm";
    case 1:
        return "TO365CommunicatieLogboekPSForm";
    // Logboek admits kinds 0 to 2 only, so this is kind 2.
    default:
        return "TO365CommunicatieLogboekGroepenForm";
    }
}

// Whether a logged moment lies in the period (no end: open). The database
// narrows the rows by day; the moment itself is compared here, whatever
// text form the database keeps it in.
bool Binnen(const QVariant& moment, const QDateTime& van, const QDateTime& tot)
{
    // Both ends belong to the period. A value that is no valid moment falls outside it, even when
    // the period has no end.
    const QDateTime m = moment.toDateTime();
    return m.isValid() && m >= van && (!tot.isValid() || m <= tot);
}

// Answers through job rows, not text: record type 0 for the communication log and 1 for the
// scheduler log. The two fill the same columns with different things; J_INTEGER2, for one, is the
// kind in the first and the request type in the second.
TJobResult Logboek(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    const QVariantList data = jobData.toList();
    if (data.size() != 5)
        OngeldigeData(JobLogboek);
    const int soort = data.at(0).toInt();
    const int kind = data.at(1).toInt();
    // The kind counts for the communication log alone and may be anything for the scheduler log. A
    // positive job id is required because the rows are stored under it.
    if ((soort != 0 && soort != 1) || (soort == 0 && (kind < 0 || kind > 2)) || jobID <= 0)
        OngeldigeData(JobLogboek);
    // Comes after the checks above because the screen to test depends on the validated values.
    session.RequireRight(S(LogScherm(soort, kind)), urRead);
    const QString databank = data.at(2).toString();
    const QDateTime van = data.at(3).toDateTime();
    const QDateTime tot = data.at(4).toDateTime();
    if (soort == 0) {
        // Selects from the day before the start, a margin that Binnen then trims. For a start on
        // 10 March at 08:00 the query begins at 9 March, and a line of 9 March 23:00 is fetched
        // but not shown.
        QSqlQuery q = session.Exec(
            S("SELECT CL_ID, OFF_ID, CL_REQUESTTYPE, CL_STATUS, CL_TIMESTAMP, CL_STATUSDESCRIPTION "
              "FROM COMMUNICATIONLOG JOIN OFFICEID ON OFF_ID = CL_SOURCEID_FK "
              "WHERE CL_SOURCETYPE = 1 AND CL_SCHEDULERTYPE = 0 AND OFF_TYPE = :KIND AND CL_DATABASENAME = :DB "
              "AND CL_TIMESTAMP >= :VANDAG ORDER BY CL_ID"),
            {{S("KIND"), kind}, {S("DB"), databank}, {S("VANDAG"), van.date().addDays(-1)}});
        // Rows are gathered first and inserted once the query is finished, so no insert runs while
        // the log is still being read.
        QList<TParamValues> rijen;
        while (q.next())
            if (Binnen(q.value(4), van, tot))
                rijen << TParamValues{{S("J_BIGINT1"), q.value(0)},
                                  {S("J_BIGINT2"), q.value(1)},
                                  {S("J_INTEGER2"), kind},
                                  {S("J_INTEGER3"), q.value(2)},
                                  {S("J_INTEGER4"), q.value(3)},
                                  {S("J_DATE1"), q.value(4).toDateTime().date()},
                                  {S("J_EXTRALONGTEXT1"), q.value(5).toString().left(255)}};
        q.finish();
        for (const TParamValues& rij : std::as_const(rijen))
            session.InsertJobRow(JobLogboek, jobID, 0, rij);
    } else {
        // No kind is applied here: the scheduler log of the database is shown as a whole.
        QSqlQuery q = session.Exec(
            S("SELECT SL_ID, SL_TIMESTAMP, SL_LOGTYPE, SL_REQUESTTYPE, SL_SOURCETYPE, SL_SOURCEID_FK, SL_DESCRIPTION "
              "FROM SCHEDULERLOG WHERE SL_SCHEDULERTYPE = :TYPE AND SL_DATABASENAME = :DB AND SL_TIMESTAMP >= :VANDAG "
              "ORDER BY SL_ID"),
            {{S("TYPE"), SchedulerTypeOffice365}, {S("DB"), databank}, {S("VANDAG"), van.date().addDays(-1)}});
        // Passing an invalid end to Binnen leaves the period open, so data.at(4) has no effect on
        // the scheduler log. The log id goes into both J_INTEGER1 and J_BIGINT2.
        QList<TParamValues> rijen;
        while (q.next())
            if (Binnen(q.value(1), van, QDateTime()))
                rijen << TParamValues{{S("J_INTEGER1"), q.value(0)},
                                  {S("J_BIGINT2"), q.value(0)},
                                  {S("J_DATE1"), q.value(1).toDateTime().date()},
                                  {S("J_INTEGER4"), q.value(2)},
                                  {S("J_INTEGER2"), q.value(3)},
                                  {S("J_INTEGER3"), q.value(4)},
                                  {S("J_BIGINT1"), q.value(5)},
                                  {S("J_EXTRALONGTEXT1"), q.value(6).toString().left(255)}};
        q.finish();
        for (const TParamValues& rij : std::as_const(rijen))
            session.InsertJobRow(JobLogboek, jobID, 1, rij);
    }
    return TJobResult{};
}

// ---------------------------------------------------------------- 425

TJobResult ActiesVerwerken(TEmbeddedServer& server, TEmbeddedSession& session, const QVariant& jobData)
{
    // Takes one to five values: the database, the threads flag and, as the fifth, the log level.
    // Missing ones fall back to a default, so a short configuration remains valid.
    const QVariantList data = jobData.toList();
    if (data.isEmpty() || data.size() > 5)
        OngeldigeData(JobActiesVerwerken);
    CheckDatabank(session, data, JobActiesVerwerken);
    const QString databank = data.at(0).toString();
    // value() yields an invalid variant past the end of the list, which reads as false; at() would
    // not allow that.
    const bool threads = data.value(1).toBool();
    // Fewer than five values or a negative level give level 1. So [db] logs at 1, a fifth value of
    // -1 also at 1, 0 at 0, and 3 is refused below.
    const int niveau = data.size() == 5 && data.at(4).toInt() >= 0 ? data.at(4).toInt() : 1;
    if (niveau > 2)
        OngeldigeData(JobActiesVerwerken);
    if (niveau == 2 && !IsTopBeheerder(session))
        Qumoutils::RaiseServerError(S("Logniveau debug kan enkel ingesteld worden door qumo beheerder"));
    if (threads && !IsTopBeheerder(session))
        Qumoutils::RaiseServerError(S("Threads kunnen enkel ingesteld worden door qumo beheerder"));

    // Fetched by number, so this job needs no link to the module that registers it. Whether it
    // exists is tested per action below.
    const TServerJobHandler graph = server.JobHandler(cGraphUserRequest);
    // Level 0 drops the start, count and stop lines, 1 writes them, 2 adds a line per action.
    // Errors are logged at every level.
    if (niveau >= 1)
        SchedulerLog(session, databank, ltStart, S("Start verwerken Office 365 acties"));
    struct TActie
    {
        qint64 ID;
        int Call;
        int Soort;
        qint64 Bron;
        int Entiteit;
        // Null for an action without a profile; only a present one is added as a seventh value to
        // the call.
        QVariant Profiel;
    };
    QList<TActie> acties;
    {
        // The whole queue is read before the first call, and the block closes the query before the
        // loop updates the same table. Actions queued in the meantime wait for the next run. The
        // order of OQ_ID keeps them in the order in which they were queued.
        QSqlQuery q = session.Exec(S("SELECT OQ_ID, OQ_CALLTYPE, OQ_SOURCETYPE, OQ_SOURCE_FK, OQ_OFFICECOMMENTITEIT_FK, "
                                     "OQ_OFFICELICPROF_FK FROM OFFICEQUEUE WHERE OQ_VERWERKTOP IS NULL ORDER BY OQ_ID"));
        while (q.next())
            acties << TActie{q.value(0).toLongLong(), q.value(1).toInt(), q.value(2).toInt(),
                             q.value(3).toLongLong(), q.value(4).toInt(), q.value(5)};
    }
    if (niveau >= 1)
        SchedulerLog(session, databank, ltTelling, Sysutils::Format(S("%d acties te verwerken"), {int(acties.size())}));
    int verwerkt = 0;
    int fouten = 0;
    for (const TActie& a : std::as_const(acties)) {
        // One try per action: a failure is logged and counted, its row stays open for the next
        // run, and the remaining actions still get their turn.
        try {
            // Tested inside the try, so a missing handler is logged against each action. With an
            // empty queue it goes unnoticed and the job ends normally.
            if (!graph.Execute)
                Qumoutils::RaiseServerError(S("Serverjob %d is niet gekend"), {cGraphUserRequest});
            // The position of each value is the contract with the handler: entity, 0, database,
            // call kind, source kind, source id.
            QVariantList call{a.Entiteit, 0, databank, a.Call, a.Soort, a.Bron};
            if (!a.Profiel.isNull())
                call << a.Profiel;
            const TJobResult antwoord = graph.Execute(session, -1, call);
            // A kind-0 answer is a message: the call was not made.
            if (antwoord.Status == 0 && !antwoord.Text.isEmpty())
                Qumoutils::RaiseServerError(antwoord.Text);
            // Must stay after the test of the answer: marking the row earlier would lose an action
            // whose call was refused.
            session.Exec(S("UPDATE OFFICEQUEUE SET OQ_VERWERKTOP = :QUMO_NOW, OQ_VERANDERDDOOR = :QUMO_USER, "
                           "OQ_VERANDERDOP = :QUMO_NOW WHERE OQ_ID = :ID"),
                         {{S("ID"), a.ID}});
            ++verwerkt;
            if (niveau >= 2)
                SchedulerLog(session, databank, ltDetail, Sysutils::Format(S("Actie %d verwerkt"), {a.ID}), a.Call,
                             a.Soort, a.Bron);
        } catch (const std::exception& e) {
            ++fouten;
            // Request type, source type and source id go along, so the line can be traced to the
            // object that failed.
            SchedulerLog(session, databank, ltFout,
                         Sysutils::Format(S("Actie %d: %s"), {a.ID, Foutmelding(e)}), a.Call, a.Soort, a.Bron);
        }
    }
    const QString einde = Sysutils::Format(S("Einde verwerken Office 365 acties: %d verwerkt, %d fouten"),
                                           {verwerkt, fouten});
    if (niveau >= 1)
        SchedulerLog(session, databank, ltStop, einde);
    return TJobResult{einde, 0};
}

// ---------------------------------------------------------------- 428

bool IsDistributieLijst(int type)
{
    // The same five types stand in the query of SyncPowershell. The two must change together, or a
    // type would be synchronised by both jobs or by neither.
    return type == 2 || type == 6 || type == 10 || type == 14 || type == 17;
}

TJobResult SyncGroepsleden(TEmbeddedServer& server, TEmbeddedSession& session, const QVariant& jobData)
{
    // Of the at most seven values the first four are used: the database, the flag to skip groups
    // and the two that together skip teams.
    const QVariantList data = jobData.toList();
    if (data.isEmpty() || data.size() > 7)
        OngeldigeData(JobSyncGroepsleden);
    CheckDatabank(session, data, JobSyncGroepsleden);
    const QString databank = data.at(0).toString();
    const bool groepenOverslaan = data.value(1).toBool();
    // Teams are skipped only if both flags are set; with one of them set they are still
    // synchronised.
    const bool teamsOverslaan = data.value(2).toBool() && data.value(3).toBool();
    const TServerJobHandler graph = server.JobHandler(cGraphGroupRequest);
    // This job has no log level: start, stop and errors are always written, successes only as a
    // count.
    SchedulerLog(session, databank, ltStart, S("Start synchronisatie groepsleden"));
    struct TSync
    {
        qint64 ID;
        int Groep;
        int Type;
        int Entiteit;
    };
    QList<TSync> syncs;
    {
        // A group must have an Office object in one of these states. Other open rows are not
        // picked up and stay pending until the object reaches such a state. The list is read
        // completely before the calls start.
        QSqlQuery q = session.Exec(
            S("SELECT OGS_ID, OGR_ID, OGR_GROEPTYPE, OGR_OFFICECOMMENTITEIT_FK FROM OFFICEGROEPSYNC "
              "JOIN OFFICEGROEP ON OGR_ID = OGS_OFFICEGROEP_FK "
              "JOIN OFFICEID ON OFF_TYPE = 2 AND OFF_SOURCE_FK = OGR_ID "
              "WHERE OGS_VERWERKTOP IS NULL AND OFF_STATUSOBJECT IN (3, 4, 5, 7) ORDER BY OGS_ID"));
        while (q.next())
            syncs << TSync{q.value(0).toLongLong(), q.value(1).toInt(), q.value(2).toInt(), q.value(3).toInt()};
    }
    int verwerkt = 0;
    int fouten = 0;
    // A skipped row is neither counted nor marked. It remains open for a run with other flags or,
    // for a distribution list, for SyncPowershell.
    for (const TSync& s : std::as_const(syncs)) {
        // Distribution lists are the PowerShell synchronisation's.
        if (IsDistributieLijst(s.Type) || (s.Type == cTeam ? teamsOverslaan : groepenOverslaan))
            continue;
        // A failing group does not stop the others and keeps its row open, as with the actions of
        // job 425.
        try {
            if (!graph.Execute)
                Qumoutils::RaiseServerError(S("Serverjob %d is niet gekend"), {cGraphGroupRequest});
            // Runs GroupRequest of O365groepjobs.cpp in this session, so the user of the session
            // also needs the edit right on one of the group screens there.
            const TJobResult antwoord =
                graph.Execute(session, -1, QVariantList{s.Entiteit, 0, databank, cSyncGroepsleden, 2, s.Groep});
            // A group whose entity has no tenant comes back as a kind-0 text; without this test
            // its synchronisation would be marked as done.
            if (antwoord.Status == 0 && !antwoord.Text.isEmpty())
                Qumoutils::RaiseServerError(antwoord.Text);
            session.Exec(S("UPDATE OFFICEGROEPSYNC SET OGS_VERWERKTOP = :QUMO_NOW, OGS_VERANDERDDOOR = :QUMO_USER, "
                           "OGS_VERANDERDOP = :QUMO_NOW WHERE OGS_ID = :ID"),
                         {{S("ID"), s.ID}});
            ++verwerkt;
        } catch (const std::exception& e) {
            ++fouten;
            SchedulerLog(session, databank, ltFout, Sysutils::Format(S("Groep %d: %s"), {s.Groep, Foutmelding(e)}),
                         cSyncGroepsleden, 2, s.Groep);
        }
    }
    const QString einde = Sysutils::Format(S("Einde synchronisatie groepsleden: %d verwerkt, %d fouten"),
                                           {verwerkt, fouten});
    SchedulerLog(session, databank, ltStop, einde);
    return TJobResult{einde, 0};
}

// ---------------------------------------------------------------- 434

// Queues the command for the object unless it is queued already.
bool QueueCommando(TEmbeddedSession& session, const QVariant& tenant, qint64 officeID, const QString& commando,
                   int flags)
{
    // Compares object and command text, so the same command is not queued twice, while a changed
    // address or member list makes a new one. The result says whether a row was added; callers sum
    // it, false counting as 0.
    QSqlQuery q = session.Exec(S("SELECT 1 FROM OFFICEPOWERSHELL WHERE OPS_OFFICEID_FK = :OFF AND OPS_COMMAND = :CMD"),
                               {{S("OFF"), officeID}, {S("CMD"), commando}});
    if (q.next())
        return false;
    q.finish();
    session.Exec(S("INSERT INTO OFFICEPOWERSHELL (OPS_ID, OPS_AZUREAD_FK, OPS_COMMAND, OPS_OFFICEID_FK, OPS_FLAGS, "
                   "OPS_VERANDERDDOOR, OPS_VERANDERDOP) VALUES (:ID, :TENANT, :CMD, :OFF, :FLAGS, :QUMO_USER, :QUMO_NOW)"),
                 {{S("ID"), session.NextGeneratorValue(S("GEN_OFFICEPOWERSHELL"))},
                  {S("TENANT"), tenant},
                  {S("CMD"), commando.left(2048)},
                  {S("OFF"), officeID},
                  {S("FLAGS"), flags}});
    return true;
}

// Prepares text only; nothing is sent to the tenant from here. For each list it chooses commands
// by the state of the Office object: creation, removal, or members and moderator.
TJobResult SyncPowershell(TEmbeddedSession& session, const QVariant& jobData)
{
    const QVariantList data = jobData.toList();
    if (data.size() != 1)
        OngeldigeData(JobSyncPowershell);
    CheckDatabank(session, data, JobSyncPowershell);
    const QString databank = data.at(0).toString();
    SchedulerLog(session, databank, ltStart, S("Start powershell synchronisatie"));
    struct TLijst
    {
        int Groep;
        QString Naam;
        QString Alias;
        // The OFF_ID of the list's own object, to which the queued commands are attached; Groep is
        // the OGR_ID.
        qint64 Office;
        int Status;
        QString Adres;
        QVariant Tenant;
        // Empty when the group has no moderator, in which case no moderation command is made.
        QString Moderator;
    };
    QList<TLijst> lijsten;
    {
        // The Office objects are joined twice: G is the list's own and required, M is the
        // moderator's and optional, so a list without one is still returned. The tenant of the
        // object goes before that of the entity. The types match IsDistributieLijst.
        QSqlQuery q = session.Exec(
            S("SELECT OGR_ID, OGR_OMSCHRIJVING, OGR_NICKNAME, G.OFF_ID, G.OFF_STATUSOBJECT, G.OFF_USERNAME, "
              "G.OFF_DOMAIN, COALESCE(G.OFF_AZUREAD_FK, OCE_AZUREAD_FK), M.OFF_USERNAME, M.OFF_DOMAIN "
              "FROM OFFICEGROEP JOIN OFFICEID G ON G.OFF_TYPE = 2 AND G.OFF_SOURCE_FK = OGR_ID "
              "JOIN OFFICECOMMENTITEIT ON OCE_ID = OGR_OFFICECOMMENTITEIT_FK "
              "LEFT JOIN OFFICEID M ON M.OFF_ID = OGR_MODERATOR_FK "
              "WHERE OGR_GROEPTYPE IN (2, 6, 10, 14, 17) ORDER BY OGR_ID"));
        while (q.next()) {
            TLijst l{q.value(0).toInt(), q.value(1).toString(), q.value(2).toString(), q.value(3).toLongLong(),
                     q.value(4).toInt(), q.value(5).toString() + QLatin1Char('@') + q.value(6).toString(),
                     q.value(7), QString()};
            // Tested for null first, since joining two empty parts would leave "@" and pass for a
            // moderator.
            if (!q.value(8).isNull())
                l.Moderator = q.value(8).toString() + QLatin1Char('@') + q.value(9).toString();
            lijsten << l;
        }
    }
    int commandos = 0;
    using O365powershell::PsString;
    for (const TLijst& l : std::as_const(lijsten)) {
        // A command is stored per tenant, so a list without one is logged and passed over; its
        // synchronisations stay open.
        if (l.Tenant.isNull()) {
            SchedulerLog(session, databank, ltFout, Sysutils::Format(S("Groep %d heeft geen tenant"), {l.Groep}),
                         QVariant(), 2, l.Groep);
            continue;
        }
        // The same states that SyncGroepsleden accepts. State 4 belongs to them but is taken out
        // again below, because for such a list a removal is queued.
        const bool gemaakt = l.Status == 3 || l.Status == 4 || l.Status == 5 || l.Status == 7;
        // State 1 queues only a creation and leaves open synchronisations alone; they are taken up
        // in a later run, once the state is among the created ones. PsString is applied to every
        // value that goes into a command.
        if (l.Status == 1) {
            commandos += QueueCommando(session, l.Tenant, l.Office,
                                       S("New-DistributionGroup -Name ") + PsString(l.Naam) + S(" -Alias ")
                                           + PsString(l.Alias) + S(" -PrimarySmtpAddress ") + PsString(l.Adres),
                                       0);
        } else if (l.Status == 4) {
            commandos += QueueCommando(session, l.Tenant, l.Office,
                                       S("Remove-DistributionGroup -Identity ") + PsString(l.Adres) + S(" -Confirm:$false"),
                                       0);
        }
        // States 3, 5 and 7 remain: the list exists and is not about to be removed.
        if (gemaakt && l.Status != 4) {
            QSqlQuery open = session.Exec(S("SELECT OGS_ID FROM OFFICEGROEPSYNC WHERE OGS_OFFICEGROEP_FK = :GROEP "
                                            "AND OGS_VERWERKTOP IS NULL ORDER BY OGS_ID"),
                                          {{S("GROEP"), l.Groep}});
            // All open rows are gathered, because one command with the full member list settles
            // them together.
            QList<qint64> syncs;
            while (open.next())
                syncs << open.value(0).toLongLong();
            open.finish();
            if (!syncs.isEmpty()) {
                QStringList leden;
                // Reads individuals only, as detail kind 5 refers to an Office object. The fixed
                // order matters: the same members always give the same text, which is how
                // QueueCommando recognises a command already queued.
                QSqlQuery q = session.Exec(S("SELECT OFF_USERNAME, OFF_DOMAIN FROM OFFICEGROEPDET "
                                             "JOIN OFFICEID ON OFF_ID = OGRD_SOURCE_FK "
                                             "WHERE OGRD_OFFICEGROEP_FK = :GROEP AND OGRD_DETAILTYPE = 5 "
                                             "ORDER BY OFF_USERNAME, OFF_DOMAIN"),
                                           {{S("GROEP"), l.Groep}});
                while (q.next())
                    leden << PsString(q.value(0).toString() + QLatin1Char('@') + q.value(1).toString());
                q.finish();
                // An empty list makes no command, since there would be nothing after -Members; a
                // log line tells why.
                if (leden.isEmpty())
                    SchedulerLog(session, databank, ltLog,
                                 Sysutils::Format(S("Groep %d heeft geen individuele leden"), {l.Groep}), QVariant(),
                                 2, l.Groep);
                else
                    commandos += QueueCommando(session, l.Tenant, l.Office,
                                               S("Update-DistributionGroupMember -Identity ") + PsString(l.Adres)
                                                   + S(" -Members ") + leden.join(QLatin1Char(','))
                                                   + S(" -Confirm:$false"),
                                               0);
                // Closed in every case, also when the command was already queued or there were no
                // members, so the group does not return each run.
                for (const qint64 sync : std::as_const(syncs))
                    session.Exec(S("UPDATE OFFICEGROEPSYNC SET OGS_VERWERKTOP = :QUMO_NOW, OGS_VERANDERDDOOR = "
                                   ":QUMO_USER, OGS_VERANDERDOP = :QUMO_NOW WHERE OGS_ID = :ID"),
                                 {{S("ID"), sync}});
            }
            // Independent of the open synchronisations: every run offers this command, and the
            // comparison in QueueCommando keeps it from being stored again.
            if (!l.Moderator.isEmpty())
                commandos += QueueCommando(session, l.Tenant, l.Office,
                                           S("Set-DistributionGroup -Identity ") + PsString(l.Adres)
                                               + S(" -ModerationEnabled $true -ModeratedBy ") + PsString(l.Moderator),
                                           cModeratorBit);
        }
    }
    // Counts the commands added in this run; those that were already queued are not in it.
    const QString einde = Sysutils::Format(S("Einde powershell synchronisatie: %d commando's klaargezet"), {commandos});
    SchedulerLog(session, databank, ltStop, einde);
    return TJobResult{einde, 0};
}

// ---------------------------------------------------------------- the script's password

// The PowerShell password of a tenant (an encrypted standard string of
// Windows, kept sealed or as it was stored), for the export alone.
TDataPacket PowershellWachtwoord(TEmbeddedSession& session, const TParamValues& params)
{
    // Stays -1 when the parameter is not given. Parameter names are matched without regard to
    // case.
    int tenant = -1;
    for (const TParamValue& p : params)
        if (p.Name.compare(S("AAD_ID"), Qt::CaseInsensitive) == 0)
            tenant = p.Value.toInt();
    TDataPacket packet;
    TPacketField id;
    id.Name = S("AAD_ID");
    id.DataType = TFieldType::ftInteger;
    TPacketField wachtwoord;
    wachtwoord.Name = S("AAD_POWERSHELLPASSWORD");
    wachtwoord.DataType = TFieldType::ftMemo;
    // The order of the fields is the order of the values in each row below.
    packet.Fields = {id, wachtwoord};
    QSqlQuery q = session.Exec(S("SELECT AAD_ID, AAD_POWERSHELLPASSWORD FROM AZUREAD WHERE AAD_ID = :AAD_ID"),
                               {{S("AAD_ID"), tenant}});
    // An unknown tenant gives a packet with its two fields and no rows, not an error.
    if (q.next()) {
        // Only the seal is removed. What is returned is still the encrypted string, and a value
        // stored without a seal passes unchanged.
        const QString stored = q.value(1).toString();
        packet.Rows.append(
            QVariantList{q.value(0).toInt(), Secrets::IsSealed(stored) ? Secrets::Open(stored) : stored});
    }
    return packet;
}

} // namespace

namespace O365powershelljobs {

// The import and the log use the key "*" and check rights themselves, because the right needed
// depends on the job data. The others name the one screen that guards them.
void RegisterO365powershellJobs(TEmbeddedServer& server)
{
    // Has an empty Clean, as the import leaves no job rows behind.
    server.RegisterJobHandler(
        JobImportUsers, {
                            .Execute = [](TEmbeddedSession& session, int,
                                          const QVariant& jobData) { return ImportUsers(session, jobData); },
                            .Clean = [](TEmbeddedSession&, int, const QVariant&) {},
                            .RightsKey = S("*"),
                        });

    TServerJobHandler logboek;
    logboek.Execute = [](TEmbeddedSession& session, int jobID, const QVariant& jobData) {
        return Logboek(session, jobID, jobData);
    };
    // Does nothing by itself, although Logboek does insert rows under its job id.
    logboek.Clean = [](TEmbeddedSession&, int, const QVariant&) {};
    logboek.RightsKey = S("*");
    server.RegisterJobHandler(JobLogboek, std::move(logboek));

    // The two jobs that call Graph need the server to look up handlers. The lambdas copy this
    // pointer, so the server must live as long as the handlers registered on it.
    TEmbeddedServer* core = &server;
    TServerJobHandler acties;
    acties.Execute = [core](TEmbeddedSession& session, int, const QVariant& jobData) {
        return ActiesVerwerken(*core, session, jobData);
    };
    // An empty Prepare: all the work is in Execute, and there is no proposal for a user to tick
    // first. The two synchronisation jobs below do the same.
    acties.Prepare = [](TEmbeddedSession&, int, const QVariant&) {};
    acties.Clean = [](TEmbeddedSession&, int, const QVariant&) {};
    acties.RightsKey = S("TOffice365ScheduleConfigDialog");
    server.RegisterJobHandler(JobActiesVerwerken, std::move(acties));

    TServerJobHandler leden;
    leden.Execute = [core](TEmbeddedSession& session, int, const QVariant& jobData) {
        return SyncGroepsleden(*core, session, jobData);
    };
    leden.Prepare = [](TEmbeddedSession&, int, const QVariant&) {};
    leden.Clean = [](TEmbeddedSession&, int, const QVariant&) {};
    leden.RightsKey = S("TOffice365ScheduleSyncMembersDialog");
    server.RegisterJobHandler(JobSyncGroepsleden, std::move(leden));

    // A computed provider and not a job: the rows come from a function that receives the tenant id
    // as its one declared parameter.
    TComputedProvider wachtwoord;
    TPacketField tenant;
    tenant.Name = S("AAD_ID");
    tenant.DataType = TFieldType::ftInteger;
    wachtwoord.Params = {tenant};
    wachtwoord.Rows = &PowershellWachtwoord;
    // The password is given out under the key of the export screen alone, apart from the keys of
    // the jobs.
    wachtwoord.RightsKey = S("TO365ExportPowerShellForm");
    server.RegisterComputedProvider(S(WachtwoordProvider), std::move(wachtwoord));

    // Needs no server pointer, since this job only reads tables and queues commands.
    TServerJobHandler powershell;
    powershell.Execute = [](TEmbeddedSession& session, int, const QVariant& jobData) {
        return SyncPowershell(session, jobData);
    };
    powershell.Prepare = [](TEmbeddedSession&, int, const QVariant&) {};
    powershell.Clean = [](TEmbeddedSession&, int, const QVariant&) {};
    powershell.RightsKey = S("TOffice365ScheduleSyncPowerShellDialog");
    server.RegisterJobHandler(JobSyncPowershell, std::move(powershell));
}

} // namespace O365powershelljobs
