/*
 * Makes, changes, unlinks and unblocks the login of one staff member, and sets its password. Each
 * job unpacks its data, checks a right, finds the user through the staff member's PS_USER_FK and
 * then writes to GEBRUIKER or PERSONEEL. All checks come before the first write of a job, so a
 * refusal leaves nothing half done. The two jobs that hash a password also receive the server's
 * iteration count, which is read when the job runs.
 */
#include "jobs/Personeelloginjobs.h"

#include "Embeddedserver.h"
#include "Passwordhash.h"
#include "comn/Qumoutils.h"
#include "db/Appserver.h"
#include "net/Qumoauthcomn.h"
#include "rtl/Literal.h"

#include <QDate>
#include <QDateTime>
#include <QSqlQuery>
#include <QVariantList>

namespace Personeelloginjobs {
namespace {

using Qumoutils::RaiseServerError;

// The rights of this one screen are looked up for all four jobs.
constexpr auto cRechten = "TPersoneelLoginForm";
// Bits of the rights mask: 2 allows making a login, 4 allows changing one. A mask of 4 can edit
// but not create, a mask of 6 can do both.
constexpr int cRechtInsert = 2;
constexpr int cRechtEdit = 4;
// DBP_OPTIONS: login data are cleared by an administrator only.
constexpr int cOptieOntkoppelenBeheerder = 1 << 1;

// The count is a minimum: a longer list passes and its extra values are ignored. After the call
// the positions 0 to count - 1 can be read without a further check. The job number only serves the
// message.
QVariantList Data(const QVariant& jobData, int count, int job)
{
    const QVariantList data = jobData.toList();
    if (data.size() < count)
        RaiseServerError(S("Serverjob %d: ongeldige jobgegevens"), {job});
    return data;
}

// The text in what finishes the Dutch sentence of the message, so it must read on after "om".
void NeedRight(TEmbeddedSession& session, int right, const char* what)
{
    if ((session.UserRights(S(cRechten)) & right) == 0)
        RaiseServerError(S("Onvoldoende rechten om %s"), {S(what)});
}

// The user linked to the staff member; -1 when none.
int LoginVan(TEmbeddedSession& session, int psID)
{
    QSqlQuery q = session.Exec(S("SELECT PS_USER_FK FROM PERSONEEL WHERE PS_ID = :PS_ID"), {{S("PS_ID"), psID}});
    // An unknown staff member raises, so a result of -1 always means an existing one without a
    // login.
    if (!q.next())
        RaiseServerError(S("Personeelslid %d bestaat niet"), {psID});
    return q.value(0).isNull() ? -1 : q.value(0).toInt();
}

// The database's password rules, as the client checked them (DBPARAMS).
TQumoPasswordOptions WachtwoordRegels(TEmbeddedSession& session)
{
    TQumoPasswordOptions options;
    QSqlQuery q = session.Exec(S("SELECT DBP_PWMINLENGTE, DBP_PWTEKENSOORTEN, DBP_PWGELDIGMAANDEN FROM DBPARAMS "
                                 "WHERE DBP_CODE = 'DBPAR'"));
    // Without the DBPAR row the options keep the defaults of their type.
    if (q.next()) {
        options.MinLength = q.value(0).toInt();
        options.CharKinds = q.value(1).toInt();
        options.ValidMonths = q.value(2).toInt();
    }
    return options;
}

void CheckWachtwoord(TEmbeddedSession& session, const QString& wachtwoord)
{
    // Tested apart from the policy, so an empty password is refused however lenient the database's
    // rules are.
    if (wachtwoord.isEmpty())
        RaiseServerError(S("Het wachtwoord mag niet leeg zijn"));
    const TQumoPasswordOptions options = WachtwoordRegels(session);
    // A result of 0 means the password passes; any other value is the reason, which PolicyMessage
    // turns into text.
    if (const int result = TQumoAuthComn::CheckPolicy(wachtwoord, options))
        RaiseServerError(TQumoAuthComn::PolicyMessage(result, options));
}

// Turns a date into ISO text, such as 2025-06-30. An empty or unreadable value becomes null
// without an error, so the column is cleared.
QVariant DatumOfNull(const QVariant& value)
{
    const QDate date = value.toDate();
    return date.isValid() ? QVariant(date.toString(Qt::ISODate)) : QVariant();
}

// Replaces the whole set: the old links go first, and an empty list leaves the user without
// profiles. The insert selects from PROFIEL, so an id that does not exist there adds no row
// instead of a broken link.
void ZetProfielen(TEmbeddedSession& session, int userID, const QVariant& profielen)
{
    session.Exec(S("DELETE FROM GEBRUIKERPROFIEL WHERE GP_GB_FK = :U_ID"), {{S("U_ID"), userID}});
    for (const QVariant& profiel : profielen.toList())
        session.Exec(S("INSERT INTO GEBRUIKERPROFIEL (GP_GB_FK, GP_PF_FK) SELECT :U_ID, PF_ID FROM PROFIEL "
                       "WHERE PF_ID = :PF_ID"),
                     {{S("U_ID"), userID}, {S("PF_ID"), profiel.toInt()}});
}

// The existing link decides the path: without one a user is made and linked, with one that user is
// changed. The right asked for therefore depends on what LoginVan finds, not on anything in the
// data.
void Bewaren(TEmbeddedSession& session, const QVariant& jobData, int iteraties)
{
    const QVariantList data = Data(jobData, 10, JobLoginBewaren);
    const int psID = data.at(0).toInt();
    const QString naam = data.at(1).toString().trimmed();
    if (naam.isEmpty())
        RaiseServerError(S("De gebruikersnaam mag niet leeg zijn"));
    const int userID = LoginVan(session, psID);
    // When changing, the user's own row is left out, so saving under an unchanged name passes.
    // When creating, userID is -1 and leaves out no user, so every holder of the name counts.
    QSqlQuery bezet = session.Exec(S("SELECT GB_ID FROM GEBRUIKER WHERE GB_NAAM = :NAAM AND GB_ID <> :U_ID"),
                                   {{S("NAAM"), naam}, {S("U_ID"), userID}});
    if (bezet.next())
        RaiseServerError(S("De gebruiker %s bestaat al"), {naam});
    // The values that insert and update share. The password is not among them, so the update path
    // cannot touch it by accident. For KANVERANDER anything other than "+" is stored as "-".
    const TParamValues velden{{S("NAAM"), naam},
                              {S("VOLLEDIG"), data.at(2).toString()},
                              {S("FLAGS"), data.at(4).toInt()},
                              {S("GELDIGTOT"), DatumOfNull(data.at(5))},
                              {S("KANVERANDER"), data.at(6).toString() == S("+") ? S("+") : S("-")},
                              {S("PWGELDIGTOT"), DatumOfNull(data.at(7))},
                              {S("EMAIL"), data.at(8).toString()}};
    if (userID < 0) {
        NeedRight(session, cRechtInsert, "een login aan te maken");
        const QString wachtwoord = data.at(3).toString();
        CheckWachtwoord(session, wachtwoord);
        const Passwordhash::TPasswordHash hash = Passwordhash::Create(wachtwoord, iteraties);
        TParamValues params = velden;
        params.append(TParamValue{S("SALT"), hash.Salt});
        params.append(TParamValue{S("HASH"), hash.Hash});
        // Stored beside the salt and hash because the password only gives the same hash again with
        // the same salt and count. Rows with different counts can so exist side by side.
        params.append(TParamValue{S("ITERATIES"), hash.Iterations});
        // GB_ADMIN is fixed at '-', so a login made here never starts as an administrator.
        session.Exec(S("INSERT INTO GEBRUIKER (GB_NAAM, GB_SALT, GB_HASH, GB_ITERATIES, GB_ADMIN, GB_NAAMVOLLEDIG, "
                       "GB_APPFLAGS, GB_GELDIGTOT, GB_KANVERANDERPASW, GB_PWGELDIGTOT, GB_EMAIL, GB_VERANDERDDOOR, "
                       "GB_VERANDERDOP) VALUES (:NAAM, :SALT, :HASH, :ITERATIES, '-', :VOLLEDIG, :FLAGS, :GELDIGTOT, "
                       ":KANVERANDER, :PWGELDIGTOT, :EMAIL, :QUMO_USER, :QUMO_NOW)"),
                     params);
        // The insert does not hand back the new id, so it is read by name. That finds the right
        // user because the name was shown to be free above.
        QSqlQuery nieuw = session.Exec(S("SELECT GB_ID FROM GEBRUIKER WHERE GB_NAAM = :NAAM"), {{S("NAAM"), naam}});
        nieuw.next();
        const int nieuwID = nieuw.value(0).toInt();
        // Only possible now: the link needs the id of the user that was just made.
        session.Exec(S("UPDATE PERSONEEL SET PS_USER_FK = :U_ID, PS_VERANDERDDOOR = :QUMO_USER, "
                       "PS_VERANDERDOP = :QUMO_NOW WHERE PS_ID = :PS_ID"),
                     {{S("U_ID"), nieuwID}, {S("PS_ID"), psID}});
        ZetProfielen(session, nieuwID, data.at(9));
        return;
    }
    // From here on the login exists. The update leaves salt, hash, attempts and GB_ADMIN as they
    // are.
    NeedRight(session, cRechtEdit, "de login te wijzigen");
    TParamValues params = velden;
    params.append(TParamValue{S("U_ID"), userID});
    session.Exec(S("UPDATE GEBRUIKER SET GB_NAAM = :NAAM, GB_NAAMVOLLEDIG = :VOLLEDIG, GB_APPFLAGS = :FLAGS, "
                   "GB_GELDIGTOT = :GELDIGTOT, GB_KANVERANDERPASW = :KANVERANDER, GB_PWGELDIGTOT = :PWGELDIGTOT, "
                   "GB_EMAIL = :EMAIL, GB_VERANDERDDOOR = :QUMO_USER, GB_VERANDERDOP = :QUMO_NOW WHERE GB_ID = :U_ID"),
                 params);
    ZetProfielen(session, userID, data.at(9));
}

void Ontkoppelen(TEmbeddedSession& session, const QVariant& jobData)
{
    NeedRight(session, cRechtEdit, "de login te ontkoppelen");
    QSqlQuery opties = session.Exec(S("SELECT DBP_OPTIONS FROM DBPARAMS"));
    // Without a DBPARAMS row the options count as 0, so no restriction applies.
    const int options = opties.next() ? opties.value(0).toInt() : 0;
    // The option is the bit with value 2: options of 2 or 3 demand an administrator, options of 1
    // do not. It comes on top of the edit right, which was already asked for.
    if ((options & cOptieOntkoppelenBeheerder) != 0 && !session.IsAdministrator())
        RaiseServerError(S("Alleen een beheerder mag de login van een personeelslid ontkoppelen"));
    const int psID = Data(jobData, 1, JobLoginOntkoppelen).at(0).toInt();
    // Called for its check only: an unknown staff member raises here, where the update would
    // silently change no row. One without a login passes, and its link simply stays null.
    LoginVan(session, psID);
    session.Exec(S("UPDATE PERSONEEL SET PS_USER_FK = NULL, PS_VERANDERDDOOR = :QUMO_USER, PS_VERANDERDOP = :QUMO_NOW "
                   "WHERE PS_ID = :PS_ID"),
                 {{S("PS_ID"), psID}});
}

// For the jobs that need a login: it turns the -1 of LoginVan into an error, so callers can use
// the id without testing it.
int BestaandeLogin(TEmbeddedSession& session, int psID)
{
    const int userID = LoginVan(session, psID);
    if (userID < 0)
        RaiseServerError(S("Dit personeelslid heeft geen login"));
    return userID;
}

void PogingenReset(TEmbeddedSession& session, const QVariant& jobData)
{
    NeedRight(session, cRechtEdit, "de login pogingen te resetten");
    const int userID = BestaandeLogin(session, Data(jobData, 1, JobLoginPogingenReset).at(0).toInt());
    // Only the counter changes; the password stays valid.
    session.Exec(S("UPDATE GEBRUIKER SET GB_ATTEMPTS = 0, GB_VERANDERDDOOR = :QUMO_USER, GB_VERANDERDOP = :QUMO_NOW "
                   "WHERE GB_ID = :U_ID"),
                 {{S("U_ID"), userID}});
}

void Wachtwoord(TEmbeddedSession& session, const QVariant& jobData, int iteraties)
{
    NeedRight(session, cRechtEdit, "een wachtwoord in te stellen");
    const QVariantList data = Data(jobData, 2, JobLoginWachtwoord);
    const int userID = BestaandeLogin(session, data.at(0).toInt());
    const QString wachtwoord = data.at(1).toString();
    CheckWachtwoord(session, wachtwoord);
    const Passwordhash::TPasswordHash hash = Passwordhash::Create(wachtwoord, iteraties);
    // Salt, hash and iterations belong together and are replaced in one statement. The failed
    // attempts go back to 0 as well, so a separate reset is not needed after a new password.
    session.Exec(S("UPDATE GEBRUIKER SET GB_SALT = :SALT, GB_HASH = :HASH, GB_ITERATIES = :ITERATIES, GB_ATTEMPTS = 0, "
                   "GB_VERANDERDDOOR = :QUMO_USER, GB_VERANDERDOP = :QUMO_NOW WHERE GB_ID = :U_ID"),
                 {{S("SALT"), hash.Salt}, {S("HASH"), hash.Hash}, {S("ITERATIES"), hash.Iterations}, {S("U_ID"), userID}});
}

// Wraps a function that knows no job id and returns nothing into the handler form of the server.
// The id is dropped and an empty result returned.
TServerJobHandler Handler(void (*run)(TEmbeddedSession&, const QVariant&))
{
    TServerJobHandler handler;
    handler.Execute = [run](TEmbeddedSession& session, int, const QVariant& jobData) {
        run(session, jobData);
        return TJobResult{};
    };
    // There is nothing to clean, since these jobs write no job rows.
    handler.Clean = [](TEmbeddedSession&, int, const QVariant&) {};
    // The handlers check the tab's rights themselves (insert or edit).
    handler.RightsKey = S("*");
    handler.RunsWithoutJobID = true;
    return handler;
}

} // namespace

void RegisterPersoneelLoginJobs(TEmbeddedServer& server)
{
    // New hashes take the server's iterations (lowered by test programs).
    const TEmbeddedServer* owner = &server;
    // Takes the clean function, key and flag from Handler and replaces Execute at once, so the
    // null pointer is never called. The count is asked from the server on each run and not at
    // registration, so a later change still applies to new hashes.
    const auto hashing = [owner](void (*run)(TEmbeddedSession&, const QVariant&, int)) {
        TServerJobHandler handler = Handler(nullptr);
        handler.Execute = [owner, run](TEmbeddedSession& session, int, const QVariant& jobData) {
            run(session, jobData, owner->PasswordIterations());
            return TJobResult{};
        };
        return handler;
    };
    // Saving and setting a password are the jobs that create a hash, so these two go through
    // hashing and the other two through Handler.
    server.RegisterJobHandler(JobLoginBewaren, hashing(Bewaren));
    server.RegisterJobHandler(JobLoginOntkoppelen, Handler(Ontkoppelen));
    server.RegisterJobHandler(JobLoginPogingenReset, Handler(PogingenReset));
    server.RegisterJobHandler(JobLoginWachtwoord, hashing(Wachtwoord));
}

} // namespace Personeelloginjobs
