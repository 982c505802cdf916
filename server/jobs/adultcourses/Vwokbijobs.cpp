/*
 * Queues calls for the KBI exchange and lists how earlier ones fared. One handler asks for a
 * person's dossier, one lists test results and sends the marked ones, and one only refuses. Both
 * queueing paths first need a DISCIMUSID record, looked up or made, and then add a WEBSERVICECALL
 * row that points to it. For the test results the JOBDATA rows are the shared state: Prepare
 * writes them unmarked, the marks are set between the two runs, and Execute reads back just the
 * rows with "+". The two queueing handlers check rights before they read the job data.
 */
#include "Vwokbijobs.h"

#include "Builtinjobs.h"
#include "Embeddedserver.h"
#include "Vwodavincijobs.h"
#include "comn/Qumoutils.h"
#include "rtl/Literal.h"
#include "types/Departementconst.h"

#include <QDate>
#include <QDateTime>
#include <QSqlQuery>
#include <QVariantList>

namespace {

using Builtinjobs::DateOf;
using Builtinjobs::RaiseBadJobData;
using namespace Vwokbijobs;
using Vwodavincijobs::Contactpersoon;
using Vwodavincijobs::NieuwObject;
using Vwodavincijobs::SchoolVan;

constexpr auto cSyncRights = "TVWOKBISynchronisatieForm";
// The read right on one of these is enough for job 439. The first is also the one a refusal is
// raised on, so the order matters.
const char* const cKBISchermen[] = {"TVWOCursistKBIForm", "TVWOHVNKBIForm", "TVWOInschrijfWizardKBIForm"};
constexpr int cStatusOK = 3;
constexpr int cOptiesRaadpleegDossier = 3;

// Strict conversion: text such as "abc" raises an error for the given job. A plain toInt would
// turn it into 0, which SyncVoorbereiden would take as the check on test results.
int Geheel(const QVariant& v, int jobType)
{
    bool ok = false;
    const int waarde = v.toInt(&ok);
    if (!ok)
        RaiseBadJobData(jobType);
    return waarde;
}

// Gives the newest record when several exist for the same school, type and data. Without one the
// result is an invalid QVariant, which callers test before they make a new object.
QVariant ObjectVan(TEmbeddedSession& session, int sc, int idType, qint64 data)
{
    QSqlQuery q = session.Exec(S("SELECT ID_ID FROM DISCIMUSID WHERE ID_SCHOOL_FK = :SC AND ID_TYPE = :TYPE "
                                 "AND ID_DATA_FK = :DATA ORDER BY ID_ID DESC LIMIT 1"),
                               {{S("SC"), sc}, {S("TYPE"), idType}, {S("DATA"), data}});
    return q.next() ? q.value(0) : QVariant();
}

// Adds one call for an object that must already exist, since the row refers to it. Status and
// error code both start as "X", a pair that SyncVoorbereiden does not count as a failure.
void ZetInWachtrij(TEmbeddedSession& session, int callType, const QVariant& object, int sc, const QVariant& personeel,
                   int opties)
{
    // The :QUMO_ names are not among the values bound here, so the statement relies on
    // session.Exec to fill them. The creation moment is today at midnight, without the time of
    // day.
    session.Exec(S("INSERT INTO WEBSERVICECALL (WC_ID, WC_CALLTYPE, WC_CALLSTATUS, WC_CALLFOUTCODE, WC_DISCIMUSID_FK, "
                   "WC_PERSONEEL_FK, WC_SCHOOL_FK, WC_AANMAAKDOOR, WC_AANMAAKOP, WC_FLAGS, WC_VERANDERDDOOR, "
                   "WC_VERANDERDOP) VALUES (:WC_ID, :TYPE, 'X', 'X', :ID, :PS, :SC, :QUMO_USERID, :NU, :OPTIES, "
                   ":QUMO_USER, :QUMO_NOW)"),
                 {{S("WC_ID"), session.NextGeneratorValue(S("GEN_WEBSERVICECALL"))},
                  {S("TYPE"), callType},
                  {S("ID"), object},
                  {S("PS"), personeel},
                  {S("SC"), sc},
                  {S("NU"), QDateTime(QDate::currentDate(), QTime(0, 0))},
                  {S("OPTIES"), opties}});
}

// Drops points, dashes and spaces and keeps all else: "12.34.56-789.01" becomes "12345678901". The
// dossier query strips the same three characters from the stored number, so the two must change
// together.
QString ZonderOpmaak(const QString& insz)
{
    QString cijfers;
    for (const QChar c : insz)
        if (c != u'.' && c != u'-' && c != u' ')
            cijfers += c;
    return cijfers;
}

// --- 439: queue a consultation of the dossier

TJobResult RaadpleegDossier(TEmbeddedSession& session, int, const QVariant& jobData)
{
    bool recht = false;
    for (const char* scherm : cKBISchermen)
        recht = recht || (session.UserRights(S(scherm)) & urRead) != 0;
    // Reached when none of the screens gives the read right; RequireRight then produces the
    // refusal.
    if (!recht)
        session.RequireRight(S(cKBISchermen[0]), urRead);
    const QVariantList d = jobData.toList();
    if (d.size() < 2)
        RaiseBadJobData(JobKBIRaadpleegDossier);
    const int is = Geheel(d.at(0), JobKBIRaadpleegDossier);
    const int leerling = Geheel(d.at(1), JobKBIRaadpleegDossier);
    const QString insz = d.size() > 2 ? ZonderOpmaak(d.at(2).toString().trimmed()) : QString();
    // One of the two keys is needed: a positive participant id, or a number that is not empty once
    // stripped. With both given, the participant decides the search and the number is used only
    // for a new dossier.
    if (leerling <= 0 && insz.isEmpty())
        RaiseBadJobData(JobKBIRaadpleegDossier);
    const int sc = SchoolVan(session, is);

    QVariant dossier;
    QVariant persoon = leerling > 0 ? QVariant(leerling) : QVariant();
    if (leerling > 0) {
        // MAX returns a row even when there is no dossier, holding null, so testing next() alone
        // would not be enough.
        QSqlQuery q = session.Exec(S("SELECT MAX(KBD_ID) FROM KBIDOSSIER WHERE KBD_LEERLING_FK = :LL"),
                                   {{S("LL"), leerling}});
        if (q.next() && !q.value(0).isNull())
            dossier = q.value(0);
    } else {
        QSqlQuery q = session.Exec(S("SELECT MAX(KBD_ID) FROM KBIDOSSIER WHERE REPLACE(REPLACE(REPLACE(KBD_INSZ, '.', "
                                     "''), '-', ''), ' ', '') = :INSZ"),
                                   {{S("INSZ"), insz}});
        if (q.next() && !q.value(0).isNull())
            dossier = q.value(0);
    }
    // Nothing found, so an empty dossier is made for the call to refer to. The number given goes
    // first; else it comes from the participant, with the bis number standing in when the national
    // number is null.
    if (!dossier.isValid()) {
        QString nummer = insz;
        if (nummer.isEmpty()) {
            QSqlQuery ll = session.Exec(S("SELECT COALESCE(LL_RIJKSREGISTERNR, LL_BISNUMMER) FROM LEERLING "
                                          "WHERE LL_ID = :LL"),
                                        {{S("LL"), leerling}});
            if (!ll.next())
                Qumoutils::RaiseServerError(S("Cursist %d bestaat niet"), {leerling});
            nummer = ll.value(0).toString();
        }
        const qint64 id = session.NextGeneratorValue(S("GEN_KBIDOSSIER"));
        // When only a number was given, persoon is null and the dossier is stored without a
        // participant.
        session.Exec(S("INSERT INTO KBIDOSSIER (KBD_ID, KBD_LEERLING_FK, KBD_INSZ, KBD_VERANDERDDOOR, "
                       "KBD_VERANDERDOP) VALUES (:ID, :LL, :INSZ, :QUMO_USER, :QUMO_NOW)"),
                     {{S("ID"), id}, {S("LL"), persoon}, {S("INSZ"), nummer}});
        dossier = id;
    }
    // The order is fixed: the dossier's id is needed to find or make its object, and the object's
    // id is needed for the call.
    QVariant object = ObjectVan(session, sc, IdTypeDossier, dossier.toLongLong());
    if (!object.isValid())
        object = NieuwObject(session, sc, IdTypeDossier, dossier.toLongLong(), persoon);
    ZetInWachtrij(session, CallRaadpleegDossier, object, sc, Contactpersoon(session, is), cOptiesRaadpleegDossier);
    return {};
}

// --- 404: the synchronisation of the test results

struct TSync
{
    int IS = -1;
    bool EnkelFouten = false;
    QDate Begin;
    QDate Eind;
    // Only 0 makes Prepare list anything; Execute reads this value but does not use it.
    int Controle = 0;
};

// Shared by Prepare and Execute, so Execute also refuses an invalid period although it selects
// rows by their mark alone.
TSync LeesSync(const QVariant& jobData)
{
    const QVariantList d = jobData.toList();
    if (d.size() < 5)
        RaiseBadJobData(JobKBISync);
    TSync s;
    s.IS = Geheel(d.at(0), JobKBISync);
    s.EnkelFouten = d.at(1).toString() == S("+");
    s.Begin = DateOf(d.at(2));
    s.Eind = DateOf(d.at(3));
    s.Controle = Geheel(d.at(4), JobKBISync);
    if (!s.Begin.isValid() || !s.Eind.isValid())
        RaiseBadJobData(JobKBISync);
    return s;
}

void SyncVoorbereiden(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    session.RequireRight(S(cSyncRights), urRead);
    const TSync s = LeesSync(jobData);
    // Clearing comes before the test on the check, so a run with another check leaves an empty
    // list instead of the rows of an earlier run.
    Builtinjobs::ClearJobRows(session, JobKBISync, jobID);
    // Only the test results are checked.
    if (s.Controle != 0)
        return;
    const int sc = SchoolVan(session, s.IS);
    const QVariant contact = Contactpersoon(session, s.IS);
    // The MAX subqueries take the newest stay and the newest object, which keeps a result from
    // appearing twice. The left joins keep results without an object, and both end dates belong to
    // the period.
    QSqlQuery q = session.Exec(
        S("SELECT KBR_ID, KBR_LEERLING_FK, KBR_GETESTOP, KBT_CODE, LL_NAAM, LL_VOORNAAM, LL_GEBOORTEDATUM, "
          "(SELECT MAX(IU_ID) FROM INUIT WHERE IU_LEERLING_FK = KBR_LEERLING_FK AND IU_SCHOOL_FK = :SC), "
          "ID_ID, ID_STATUSOBJECT "
          "FROM KBITESTRESULTAAT "
          "LEFT JOIN KBITEST ON KBT_ID = KBR_TESTCODE_FK "
          "LEFT JOIN LEERLING ON LL_ID = KBR_LEERLING_FK "
          "LEFT JOIN DISCIMUSID ON ID_ID = (SELECT MAX(D.ID_ID) FROM DISCIMUSID D WHERE D.ID_SCHOOL_FK = :SC "
          "  AND D.ID_TYPE = :TYPE AND D.ID_DATA_FK = KBR_ID) "
          "WHERE KBR_INGAVEDOORINSTELLING_FK = :IS AND KBR_GETESTOP >= :BEGIN AND KBR_GETESTOP <= :EIND "
          "ORDER BY LL_NAAM, LL_VOORNAAM, KBR_GETESTOP, KBR_ID"),
        {{S("SC"), sc}, {S("TYPE"), IdTypeTestresultaat}, {S("IS"), s.IS}, {S("BEGIN"), s.Begin}, {S("EIND"), s.Eind}});
    struct TRij
    {
        QVariant Resultaat, Leerling, Getest, Code, Naam, Voornaam, Geboorte, Inuit, Object, Status;
    };
    QList<TRij> rijen;
    while (q.next())
        rijen.append({q.value(0), q.value(1), q.value(2), q.value(3), q.value(4), q.value(5), q.value(6), q.value(7),
                      q.value(8), q.value(9)});
    for (const TRij& r : std::as_const(rijen)) {
        QVariant call, callStatus, foutcode, personeel, boodschap, memo;
        if (!r.Object.isNull()) {
            // The last call is the one with the highest id. Message and details both come from its
            // newest detail row, so they belong together.
            QSqlQuery c = session.Exec(
                S("SELECT WC_ID, WC_CALLSTATUS, WC_CALLFOUTCODE, WC_PERSONEEL_FK, "
                  "(SELECT D.WCD_FOUTBOODSCHAP FROM WEBSERVICECALLDETAIL D WHERE D.WCD_WEBSERVICECALL_FK = WC_ID "
                  " ORDER BY D.WCD_ID DESC LIMIT 1), "
                  "(SELECT D.WCD_DETAILS FROM WEBSERVICECALLDETAIL D WHERE D.WCD_WEBSERVICECALL_FK = WC_ID "
                  " ORDER BY D.WCD_ID DESC LIMIT 1) "
                  "FROM WEBSERVICECALL WHERE WC_DISCIMUSID_FK = :ID ORDER BY WC_ID DESC LIMIT 1"),
                {{S("ID"), r.Object}});
            if (c.next()) {
                call = c.value(0);
                callStatus = c.value(1);
                foutcode = c.value(2);
                personeel = c.value(3);
                boodschap = c.value(4);
                memo = c.value(5);
            }
        }
        // A result without an object gets status 0, which differs from cStatusOK and so counts as
        // an error below.
        const int status = r.Status.isNull() ? 0 : r.Status.toInt();
        const QString code = foutcode.toString().toUpper();
        // Example: object status 3 with a freshly queued call ("X", "X") is no error and drops out
        // of an errors-only list. The same object with error code "F" or call status "R" stays in
        // it.
        const bool fout = status != cStatusOK || code == S("C") || code == S("D") || code == S("F") || code == S("I")
                          || callStatus.toString().toUpper() == S("R");
        if (s.EnkelFouten && !fout)
            continue;
        // SyncUitvoeren reads J_BIGINT1, J_INTEGER1, J_INTEGER4 and J_INTEGER5 back, so their
        // meaning must stay the same in both. An empty J_BIGINT1 tells it to make the object. The
        // staff member of the last call goes before the contact person.
        session.InsertJobRow(JobKBISync, jobID, 0,
                             {{S("J_TEXT1"), r.Naam},
                              {S("J_TEXT2"), r.Voornaam},
                              {S("J_TEXT3"), r.Code},
                              {S("J_DATE1"), r.Geboorte},
                              {S("J_DATE2"), r.Getest},
                              {S("J_BOOLEAN1"), S("-")},
                              {S("J_TEXT5"), r.Object.isNull() ? QVariant()
                                                               : QVariant(Departementconst::GetDiscimusIDStatusdescription(status))},
                              {S("J_SHORTTEXT1"), callStatus},
                              {S("J_SHORTTEXT2"), foutcode},
                              {S("J_EXTRALONGTEXT2"), boodschap.isNull() ? QVariant() : QVariant(boodschap.toString().left(255))},
                              {S("J_MEMO"), memo},
                              {S("J_INTEGER1"), r.Leerling},
                              {S("J_INTEGER2"), r.Inuit},
                              {S("J_BIGINT1"), r.Object},
                              {S("J_INTEGER3"), r.Object.isNull() ? QVariant() : QVariant(status)},
                              {S("J_INTEGER4"), r.Resultaat},
                              {S("J_INTEGER5"), personeel.isNull() ? contact : personeel}});
    }
}

// Works from the marked rows alone and does not query the test results again, so Prepare must have
// run under the same job id.
TJobResult SyncUitvoeren(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    session.RequireRight(S(cSyncRights), urEdit);
    const TSync s = LeesSync(jobData);
    const int sc = SchoolVan(session, s.IS);
    const QVariant contact = Contactpersoon(session, s.IS);
    QSqlQuery q = session.Exec(S("SELECT J_BIGINT1, J_INTEGER4, J_INTEGER1, J_INTEGER5 FROM JOBDATA WHERE "
                                 "J_JOBID = :JOB AND J_JOBTYPE = :TYPE AND J_BOOLEAN1 = '+' ORDER BY J_ID"),
                               {{S("JOB"), jobID}, {S("TYPE"), JobKBISync}});
    struct TRij
    {
        QVariant Object, Resultaat, Leerling, Personeel;
    };
    QList<TRij> rijen;
    while (q.next())
        rijen.append({q.value(0), q.value(1), q.value(2), q.value(3)});
    for (const TRij& r : std::as_const(rijen)) {
        // Without a result id there is nothing an object could refer to, so the row is passed
        // over.
        if (r.Resultaat.isNull())
            continue;
        QVariant object = r.Object;
        if (object.isNull())
            object = NieuwObject(session, sc, IdTypeTestresultaat, r.Resultaat.toLongLong(), r.Leerling);
        ZetInWachtrij(session, CallRegistreerTestresultaat, object, sc, r.Personeel.isNull() ? contact : r.Personeel,
                      0);
    }
    return {};
}

} // namespace

namespace Vwokbijobs {

void RegisterVwokbiJobs(TEmbeddedServer& server)
{
    // Job 400 stays registered so that a request for it ends in a clear message; its Execute does
    // nothing but raise it.
    TServerJobHandler document;
    document.Execute = [](TEmbeddedSession&, int, const QVariant&) -> TJobResult {
        Qumoutils::RaiseServerError(S("Het ophalen van KBI-documenten is niet beschikbaar op de ingebouwde server"));
    };
    document.RightsKey = S("*");
    server.RegisterJobHandler(JobKBIDocument, std::move(document));

    server.RegisterJobHandler(JobKBISync,
                              {.Prepare = &SyncVoorbereiden, .Execute = &SyncUitvoeren, .RightsKey = S("*")});

    server.RegisterJobHandler(JobKBIRaadpleegDossier, {.Execute = &RaadpleegDossier, .RightsKey = S("*")});
}

} // namespace Vwokbijobs
