/*
 * Runs three jobs: clearing out website accounts, queueing a search for a pupil's characteristics,
 * and setting an account password. The clean-up has two steps that meet in JOBDATA: preparing
 * writes one unticked row per candidate, and executing deletes the accounts whose rows have been
 * ticked since. The other two run in one step, without a job number, on the job data alone. Code
 * that follows a failed check counts on RaiseServerError not returning.
 */
#include "jobs/Leerlingdossierjobs.h"

#include "Embeddedserver.h"
#include "Passwordhash.h"
#include "comn/Qumoutils.h"
#include "db/Appserver.h"
#include "rtl/Literal.h"

#include <QDate>
#include <QSqlQuery>
#include <QVariantList>

namespace {

using namespace Leerlingdossierjobs;
using Qumoutils::RaiseServerError;

constexpr auto cWebRechten = "TUsersWebForm";
constexpr auto cLeerlingWebRechten = "TLeerlingGebruikersForm";
constexpr auto cKenmerkRechten = "TLeerlingkenmerkenForm";
constexpr int cRechtEdit = 4;
constexpr int cRechtDelete = 8;

// Checks only the minimum length, so callers may read indexes 0 to count - 1. A value that holds
// no list turns into an empty one and is refused as well.
QVariantList Data(const QVariant& jobData, int count, int job)
{
    const QVariantList data = jobData.toList();
    if (data.size() < count)
        RaiseServerError(S("Serverjob %d: ongeldige jobgegevens"), {job});
    return data;
}

void PrepareOpkuisen(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    const bool geenIngeschreven = Data(jobData, 1, JobOnderhoudWebgebruikers).at(0).toBool();
    const QString gekoppeld = S("EXISTS (SELECT 1 FROM WEBGEBRUIKERKOPPELING WHERE UK_USER_FK = U_ID)");
    // An open leaving date counts as enrolled and both bounds include today, so a pupil who leaves
    // today still keeps the account off the list.
    const QString ingeschreven =
        S("EXISTS (SELECT 1 FROM WEBGEBRUIKERKOPPELING JOIN INUIT ON IU_LEERLING_FK = UK_SOURCE_FK "
          "WHERE UK_USER_FK = U_ID AND UK_TYPE = 0 AND IU_DATUMINSCHRIJVING <= :VANDAAG "
          "AND (IU_DATUMUITSCHRIJVING IS NULL OR IU_DATUMUITSCHRIJVING >= :VANDAAG))");
    // With true, an account without links is listed too, since it has no enrolled pupil either.
    // With false, one link of whatever kind keeps an account off the list, even when the pupil has
    // left.
    const QString waar = geenIngeschreven ? S("NOT ") + ingeschreven : S("NOT ") + gekoppeld;
    QSqlQuery q = session.Exec(S("SELECT U_ID, U_NAAM, U_NAAMVOLLEDIG FROM WEBGEBRUIKER "
                                 "WHERE U_LEERLING_FK IS NULL AND ")
                                   + waar + S(" ORDER BY U_NAAM, U_ID"),
                               {{S("VANDAAG"), QDate::currentDate()}});
    // Columns go in by position: 2 is the full name, 1 the login, 0 the id that the deletion reads
    // back from J_INTEGER1.
    while (q.next())
        session.InsertJobRow(JobOnderhoudWebgebruikers, jobID, 0,
                             {{S("J_BOOLEAN1"), S("-")},
                              {S("J_LONGTEXT1"), q.value(2).toString().left(80)},
                              {S("J_LONGTEXT2"), q.value(1).toString().left(80)},
                              {S("J_INTEGER1"), q.value(0)}});
}

// The ticked ids are not fetched; the statements on the accounts select them again from JOBDATA.
// That fixes the order: references to the accounts first, then the accounts, and the ticked job
// rows last, because without them the subqueries would find nothing.
TJobResult VerwijderGebruikers(TEmbeddedSession& session, int jobID)
{
    session.RequireRight(S(cWebRechten), cRechtDelete);
    const TParamValues job{{S("J_JOBID"), jobID}, {S("J_JOBTYPE"), JobOnderhoudWebgebruikers}};
    const QString gekozen = S("SELECT J_INTEGER1 FROM JOBDATA WHERE J_JOBID = :J_JOBID AND J_JOBTYPE = :J_JOBTYPE "
                              "AND J_BOOLEAN1 = '+'");
    // Only parent accounts go: a pupil's own account is the pupil's.
    const QString accounts = S("SELECT U_ID FROM WEBGEBRUIKER WHERE U_LEERLING_FK IS NULL AND U_ID IN (") + gekozen
                             + S(")");
    session.Exec(S("UPDATE AFWEZIGHEID SET AF_WEBGEBRUIKER_FK = NULL WHERE AF_WEBGEBRUIKER_FK IN (") + accounts
                     + S(")"),
                 job);
    session.Exec(S("DELETE FROM WEBGEBRUIKERKOPPELING WHERE UK_USER_FK IN (") + accounts + S(")"), job);
    const QSqlQuery weg = session.Exec(
        S("DELETE FROM WEBGEBRUIKER WHERE U_LEERLING_FK IS NULL AND U_ID IN (") + gekozen + S(")"), job);
    session.Exec(S("DELETE FROM JOBDATA WHERE J_JOBID = :J_JOBID AND J_JOBTYPE = :J_JOBTYPE AND J_BOOLEAN1 = '+'"),
                 job);
    Q_UNUSED(weg);
    return {};
}

void ZoekLeerlingkenmerken(TEmbeddedSession& session, const QVariant& jobData)
{
    const QVariantList data = Data(jobData, 4, JobZoekLeerlingkenmerken);
    const int scID = data.at(0).toInt();
    const int llID = data.at(1).toInt();
    const int iuID = data.at(2).toInt();
    const int isID = data.at(3).toInt();
    const TParamValues keys{{S("SC_ID"), scID}, {S("LL_ID"), llID}, {S("IU_ID"), iuID}, {S("IS_ID"), isID}};
    // The range 200 to 204 includes the type queued at the end of this function, so a request made
    // here blocks the next one for the same pupil and school as long as its status stays X.
    QSqlQuery wacht = session.Exec(
        S("SELECT COUNT(*) FROM WEBSERVICECALL JOIN DISCIMUSID ON ID_ID = WC_DISCIMUSID_FK "
          "WHERE ID_LEERLING_FK = :LL_ID AND WC_SCHOOL_FK = :SC_ID AND WC_CALLSTATUS = 'X' "
          "AND WC_CALLTYPE BETWEEN 200 AND 204"),
        keys);
    if (wacht.next() && wacht.value(0).toInt() > 0)
        RaiseServerError(S("Er staat nog een registreer leerlingkenmerk formulier in de wachtrij.\r\n"
                           "Probeer later opnieuw"));
    // The enrolment must also belong to the given pupil; a pair that does not match finds no row
    // and is refused as unknown.
    QSqlQuery id = session.Exec(S("SELECT ID_ID FROM DISCIMUSID WHERE ID_TYPE = 2 AND ID_DATA_FK = :IU_ID "
                                  "AND ID_LEERLING_FK = :LL_ID ORDER BY ID_ID"),
                                keys);
    if (!id.next())
        RaiseServerError(S("Inschrijving %d is niet gekend bij het departement"), {iuID});
    const qint64 discimusID = id.value(0).toLongLong();
    QSqlQuery contact = session.Exec(
        S("SELECT IC_PERSONEEL_FK FROM INSTELLINGCONTACT JOIN INSTELLINGPARMTAB ON IP_ID = IC_TYPE_FKP "
          "WHERE IC_INSTELLING_FK = :IS_ID AND IP_CODE = 'CDISC' ORDER BY IC_ID"),
        keys);
    if (!contact.next())
        RaiseServerError(S("Geen discimus contactpersoon gevonden"));
    if (contact.value(0).isNull())
        RaiseServerError(S("Geen personeelslid gevonden voor discimus contactpersoon"));
    // Comes after all the checks, so a refused request queues nothing. The :QUMO_ values are not
    // in the list passed here; the statement counts on session.Exec to supply them.
    session.Exec(S("INSERT INTO WEBSERVICECALL (WC_ID, WC_CALLTYPE, WC_CALLSTATUS, WC_CALLFOUTCODE, WC_DISCIMUSID_FK, "
                   "WC_PERSONEEL_FK, WC_SCHOOL_FK, WC_AANMAAKDOOR, WC_AANMAAKOP, WC_FLAGS, WC_VERANDERDDOOR, "
                   "WC_VERANDERDOP) VALUES (:WC_ID, :WC_CALLTYPE, 'X', 'X', :ID_ID, :PS_ID, :SC_ID, :QUMO_USERID, "
                   ":QUMO_NOW, 0, :QUMO_USER, :QUMO_NOW)"),
                 {{S("WC_ID"), session.NextGeneratorValue(S("GEN_WEBSERVICECALL"))},
                  {S("WC_CALLTYPE"), CallZoekLeerlingkenmerken},
                  {S("ID_ID"), discimusID},
                  {S("PS_ID"), contact.value(0)},
                  {S("SC_ID"), scID}});
}

void ZetWachtwoord(TEmbeddedSession& session, const QVariant& jobData)
{
    // The edit right on either form will do: the error needs both bits to be missing. The job is
    // registered under "*", which names neither form, so the test has to stand here.
    if ((session.UserRights(S(cWebRechten)) & cRechtEdit) == 0
        && (session.UserRights(S(cLeerlingWebRechten)) & cRechtEdit) == 0)
        RaiseServerError(S("Onvoldoende rechten om een wachtwoord in te stellen"));
    const QVariantList data = Data(jobData, 2, JobWebgebruikerWachtwoord);
    const QString wachtwoord = data.at(1).toString();
    if (wachtwoord.isEmpty())
        RaiseServerError(S("Het wachtwoord mag niet leeg zijn"));
    const Passwordhash::TPasswordHash hash = Passwordhash::Create(wachtwoord);
    // Iterations, salt and hash are joined with $, a character base64 does not use, so the value
    // can be split again without doubt. With 1000 iterations and the bytes "salt" it starts as
    // 1000$c2FsdA==$.
    const QString opgeslagen = S("%1$%2$%3").arg(QString::number(hash.Iterations),
                                                 QString::fromLatin1(hash.Salt.toBase64()),
                                                 QString::fromLatin1(hash.Hash.toBase64()));
    const QSqlQuery update = session.Exec(
        S("UPDATE WEBGEBRUIKER SET U_PASWOORDHASH = :HASH, U_ATTEMPTS = 0, U_VERANDERDDOOR = :QUMO_USER, "
          "U_VERANDERDOP = :QUMO_NOW WHERE U_ID = :U_ID"),
        {{S("HASH"), opgeslagen}, {S("U_ID"), data.at(0).toInt()}});
    // An UPDATE on an unknown id is no SQL error; the row count of zero is what shows that the
    // account does not exist.
    if (update.numRowsAffected() == 0)
        RaiseServerError(S("Gebruiker %d bestaat niet"), {data.at(0).toInt()});
}

} // namespace

namespace Leerlingdossierjobs {

void RegisterLeerlingdossierJobs(TEmbeddedServer& server)
{
    TServerJobHandler opkuisen;
    opkuisen.Prepare = PrepareOpkuisen;
    opkuisen.Execute = [](TEmbeddedSession& session, int jobID, const QVariant&) {
        return VerwijderGebruikers(session, jobID);
    };
    opkuisen.Clean = [](TEmbeddedSession&, int, const QVariant&) {};
    opkuisen.RightsKey = S(cWebRechten);
    server.RegisterJobHandler(JobOnderhoudWebgebruikers, std::move(opkuisen));

    TServerJobHandler zoek;
    zoek.Execute = [](TEmbeddedSession& session, int, const QVariant& jobData) {
        ZoekLeerlingkenmerken(session, jobData);
        return TJobResult{};
    };
    zoek.Clean = [](TEmbeddedSession&, int, const QVariant&) {};
    zoek.RightsKey = S(cKenmerkRechten);
    // This job writes no rows to JOBDATA, so it has no Prepare and can do without a job number.
    zoek.RunsWithoutJobID = true;
    server.RegisterJobHandler(JobZoekLeerlingkenmerken, std::move(zoek));

    TServerJobHandler wachtwoord;
    wachtwoord.Execute = [](TEmbeddedSession& session, int, const QVariant& jobData) {
        ZetWachtwoord(session, jobData);
        return TJobResult{};
    };
    wachtwoord.Clean = [](TEmbeddedSession&, int, const QVariant&) {};
    wachtwoord.RightsKey = S("*");
    wachtwoord.RunsWithoutJobID = true;
    server.RegisterJobHandler(JobWebgebruikerWachtwoord, std::move(wachtwoord));
}

} // namespace Leerlingdossierjobs
