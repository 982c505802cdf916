/*
 * Four server jobs on enrolments: cancelling one, marking the eldest child of a family, recording
 * a certificate and adding later enrolments in other schools. Each handler takes its job data
 * through Gegevens, which refuses missing values, and three of them load or check the enrolment
 * with Inschrijving. Dates are bound as ISO text throughout. Queries whose rows lead to further
 * writes are first read into a list and finished. Registration decides whether one right or either
 * of two rights opens a job.
 */
#include "Inschrijvingjobs.h"

#include "Embeddedserver.h"
#include "comn/Qumoutils.h"
#include "rtl/Literal.h"

#include <QDate>
#include <QSqlQuery>

namespace {

using namespace Inschrijvingjobs;

// The edit right on this form opens all four jobs; two of them also accept the right on another
// form (see the registration at the end).
constexpr auto cRights = "TInUitschrijvingForm";

// Returns the job data as a list; a single value becomes a list of one. The first "minimum"
// elements must exist and not be Null, so handlers may read them with at() unchecked. Elements
// beyond that are not looked at.
QVariantList Gegevens(const QVariant& jobData, int jobType, int minimum)
{
    QVariantList data = jobData.typeId() == QMetaType::QVariantList ? jobData.toList() : QVariantList{jobData};
    if (data.size() < minimum)
        Qumoutils::RaiseServerError(S("Serverjob %d: ongeldige jobgegevens"), {jobType});
    for (int i = 0; i < minimum; ++i)
        if (data.at(i).isNull())
            Qumoutils::RaiseServerError(S("Serverjob %d: ongeldige jobgegevens"), {jobType});
    return data;
}

// ISO text sorts in the same order as the dates, so comparisons in SQL hold even where dates are
// compared as text.
QString Iso(const QVariant& date)
{
    return date.toDate().toString(Qt::ISODate);
}

QString Iso(const QDate& date)
{
    return date.toString(Qt::ISODate);
}

// The part of an enrolment that the jobs need. Inschrijving fills it by position, so the order of
// these fields must match the order of the columns in its SELECT.
struct TInschrijving
{
    int Leerling = -1;
    int School = -1;
    QDate Van;
    QDate Tot;
};

// Loads an enrolment or raises an error with the number of the calling job. It therefore also
// serves as a plain check that the enrolment exists.
TInschrijving Inschrijving(TEmbeddedSession& session, int jobType, int iuID)
{
    QSqlQuery q = session.Exec(S("SELECT IU_LEERLING_FK, IU_SCHOOL_FK, IU_DATUMINSCHRIJVING, IU_DATUMUITSCHRIJVING "
                                 "FROM INUIT WHERE IU_ID = :IU_ID"),
                               {{S("IU_ID"), iuID}});
    if (!q.next())
        Qumoutils::RaiseServerError(S("Serverjob %d: inschrijving met ID %d bestaat niet."), {jobType, iuID});
    return {q.value(0).toInt(), q.value(1).toInt(), q.value(2).toDate(), q.value(3).toDate()};
}

// --- 365 ---------------------------------------------------------------------------------

// The call type that cancels a record of each kind in the register.
int AnnuleerCall(int idType)
{
    // ExecuteAnnuleer collects the types 1, 2, 3, 4 and 8, so the default branch is the one for
    // type 8. A new type in that query needs its own case here, or it would be sent as a support
    // record.
    switch (idType) {
    case 1:
        return 3;   // Annuleer geregistreerd persoon
    case 2:
        return 8;   // Annuleer Inschrijving
    case 3:
        return 12;  // Annuleer Inschrijving Adm
    case 4:
        return 102; // Annuleren aanwezigheidsinformatie
    default:
        return 600; // Synchroniseer ondersteuningen
    }
}

// Works in two halves whose order matters: first it queues a cancelling call for each registered
// record, then it deletes the data. The records are found through the rows that the second half
// removes.
TJobResult ExecuteAnnuleer(TEmbeddedSession& session, int, const QVariant& jobData)
{
    const QVariantList data = Gegevens(jobData, JobAnnuleerInschrijving, 2);
    const int iuID = data.at(0).toInt();
    const int reden = data.at(1).toInt();
    const TInschrijving iu = Inschrijving(session, JobAnnuleerInschrijving, iuID);
    // One parameter list serves the register query and all the deletes, though most of them use
    // only a few of its names.
    const TParamValues params{{S("IU_ID"), iuID},
                              {S("LL_ID"), iu.Leerling},
                              {S("SC_ID"), iu.School},
                              {S("VAN"), Iso(iu.Van)},
                              {S("TOT"), Iso(iu.Tot)}};
    // Absences refer to the pupil and a day, not to the enrolment, so its period picks them, first
    // and last day included. The same text is used for the calls and for the delete, which keeps
    // both on the same rows.
    const QString afwezigheden = S("SELECT LAF_ID FROM LEERLINGAFWEZIGHEID WHERE LAF_LEERLING_FK = :LL_ID "
                                   "AND LAF_DATUM >= :VAN AND LAF_DATUM <= :TOT");
    // ID_TYPE tells which table ID_DATA_FK points into: 2 the enrolment, 3 a career line, 4 an
    // absence, 8 a support. Each kind therefore needs its own subquery.
    QString welke = S("(ID_TYPE = 2 AND ID_DATA_FK = :IU_ID)"
                      " OR (ID_TYPE = 3 AND ID_DATA_FK IN (SELECT LB_ID FROM LOOPBAAN WHERE LB_INUIT_FK = :IU_ID))"
                      " OR (ID_TYPE = 4 AND ID_DATA_FK IN (%1))"
                      " OR (ID_TYPE = 8 AND ID_DATA_FK IN (SELECT LLO_ID FROM LEERLINGONDERSTEUNING WHERE LLO_INUIT_FK = :IU_ID))")
                        .arg(afwezigheden);
    // With reason 0 the person's own record is cancelled too, but only if the pupil has no other
    // enrolment in any school. The enrolment itself still exists at this point, hence the
    // exclusion of its id.
    if (reden == 0)
        welke += S(" OR (ID_TYPE = 1 AND ID_LEERLING_FK = :LL_ID AND NOT EXISTS (SELECT 1 FROM INUIT A "
                   "WHERE A.IU_LEERLING_FK = :LL_ID AND A.IU_ID <> :IU_ID))");
    QList<QPair<qint64, int>> bekend;
    // Records without an ID_ID2 get no call. The descending type puts supports, absences and
    // career lines before the enrolment, and the person last, so the calls are created from the
    // dependent records upwards.
    QSqlQuery q = session.Exec(S("SELECT ID_ID, ID_TYPE FROM DISCIMUSID WHERE ID_SCHOOL_FK = :SC_ID "
                                 "AND ID_ID2 IS NOT NULL AND (%1) ORDER BY ID_TYPE DESC, ID_ID")
                                   .arg(welke),
                               params);
    while (q.next())
        bekend << qMakePair(q.value(0).toLongLong(), q.value(1).toInt());
    q.finish();
    // The parameters :QUMO_USERID, :QUMO_USER and :QUMO_NOW are not in the list here; the session
    // has to supply them.
    for (const auto& [discimusID, type] : std::as_const(bekend))
        session.Exec(S("INSERT INTO WEBSERVICECALL (WC_ID, WC_CALLTYPE, WC_CALLSTATUS, WC_CALLFOUTCODE, WC_DISCIMUSID_FK, "
                       "WC_SCHOOL_FK, WC_AANMAAKDOOR, WC_AANMAAKOP, WC_FLAGS, WC_VERANDERDDOOR, WC_VERANDERDOP) "
                       "VALUES (:WC_ID, :CALLTYPE, 'X', 'X', :ID_ID, :SC_ID, :QUMO_USERID, :QUMO_NOW, 0, :QUMO_USER, :QUMO_NOW)"),
                     {{S("WC_ID"), session.NextGeneratorValue(S("GEN_WEBSERVICECALL"))},
                      {S("CALLTYPE"), AnnuleerCall(type)},
                      {S("ID_ID"), discimusID},
                      {S("SC_ID"), iu.School}});
    // What hangs on the enrolment goes before it.
    session.Exec(S("DELETE FROM LEERLINGAFWEZIGHEID WHERE LAF_ID IN (%1)").arg(afwezigheden), params);
    session.Exec(S("DELETE FROM INUITAANWEZIGHEIDSREGISTER WHERE IAR_INUIT_FK = :IU_ID"), params);
    session.Exec(S("DELETE FROM LEERLINGONDERSTEUNING WHERE LLO_INUIT_FK = :IU_ID"), params);
    // Certificates are found through the career lines, so they must go while those lines are still
    // there.
    session.Exec(S("DELETE FROM GETUIGSCHRIFT WHERE GT_LOOPBAAN_FK IN (SELECT LB_ID FROM LOOPBAAN WHERE LB_INUIT_FK = :IU_ID)"),
                 params);
    session.Exec(S("DELETE FROM LOOPBAAN WHERE LB_INUIT_FK = :IU_ID"), params);
    // The enrolment goes last: the statements before it remove rows that refer to it.
    session.Exec(S("DELETE FROM INUIT WHERE IU_ID = :IU_ID"), params);
    return TJobResult{};
}

// --- 117 ---------------------------------------------------------------------------------

// Marks the eldest of one pupil's family in the school on the date.
void MarkeerGezin(TEmbeddedSession& session, const QString& datum, int leerling, int school)
{
    const TParamValues params{{S("DATUM"), datum}, {S("LL_ID"), leerling}, {S("SC_ID"), school}};
    // The family: the pupil and everyone linked to him as brother or sister.
    const QString gezin = S("SELECT :LL_ID UNION SELECT BZ_NAARLL_FK FROM LEERLINGBROERZUS WHERE BZ_VANLL_FK = :LL_ID "
                            "UNION SELECT BZ_VANLL_FK FROM LEERLINGBROERZUS WHERE BZ_NAARLL_FK = :LL_ID");
    // Only family members enrolled in this school on the date take part, both in choosing the
    // eldest and in the update. An older sister in another school does not count.
    const QString ingeschreven = S("SELECT IU_ID FROM INUIT WHERE IU_SCHOOL_FK = :SC_ID AND IU_LEERLING_FK IN (%1) "
                                   "AND IU_DATUMINSCHRIJVING <= :DATUM AND IU_DATUMUITSCHRIJVING >= :DATUM")
                                     .arg(gezin);
    // Pupils without a date of birth come last. With births on 12/05/2008, 01/03/2010 and one
    // unknown, the first is chosen; twins are decided by the lowest pupil id, so that the outcome
    // is the same on each run.
    QSqlQuery oudste = session.Exec(S("SELECT IU_ID FROM INUIT JOIN LEERLING ON LL_ID = IU_LEERLING_FK WHERE IU_ID IN (%1) "
                                      "ORDER BY CASE WHEN LL_GEBOORTEDATUM IS NULL THEN 1 ELSE 0 END, LL_GEBOORTEDATUM, "
                                      "LL_ID, IU_ID LIMIT 1")
                                        .arg(ingeschreven),
                                    params);
    // If nobody is enrolled on the date the id stays -1, and the update below then matches no
    // rows, since it uses the same selection.
    const int oudsteIU = oudste.next() ? oudste.value(0).toInt() : -1;
    oudste.finish();
    TParamValues metOudste = params;
    metOudste << TParamValue{S("OUDSTE"), oudsteIU};
    // One enrolment gets '+' and the others in the selection '-', in a single statement, so a mark
    // from an earlier run is cleared as well. Enrolments not running on the date keep the mark
    // they had.
    session.Exec(S("UPDATE INUIT SET IU_GEZINSOUDSTE = CASE WHEN IU_ID = :OUDSTE THEN '+' ELSE '-' END, "
                   "IU_VERANDERDDOOR = :QUMO_USER, IU_VERANDERDOP = :QUMO_NOW WHERE IU_ID IN (%1)")
                     .arg(ingeschreven),
                 metOudste);
}

// Pupil -1: every family with a pupil enrolled in the school on the date.
TJobResult ExecuteGezinsoudste(TEmbeddedSession& session, int, const QVariant& jobData)
{
    const QVariantList data = Gegevens(jobData, JobGezinsoudste, 3);
    const QString datum = Iso(data.at(0));
    const int leerling = data.at(1).toInt();
    const int school = data.at(2).toInt();
    // Gegevens refuses Null, so "all pupils" is sent as -1. A real pupil id handles just his
    // family.
    if (leerling != -1) {
        MarkeerGezin(session, datum, leerling, school);
        return TJobResult{};
    }
    QList<int> leerlingen;
    QSqlQuery q = session.Exec(S("SELECT DISTINCT IU_LEERLING_FK FROM INUIT WHERE IU_SCHOOL_FK = :SC_ID "
                                 "AND IU_DATUMINSCHRIJVING <= :DATUM AND IU_DATUMUITSCHRIJVING >= :DATUM "
                                 "ORDER BY IU_LEERLING_FK"),
                               {{S("SC_ID"), school}, {S("DATUM"), datum}});
    while (q.next())
        leerlingen << q.value(0).toInt();
    q.finish();
    // Runs once per pupil, not per family: three enrolled siblings are handled three times, with
    // the same result when all three are linked to each other.
    for (int ll : std::as_const(leerlingen))
        MarkeerGezin(session, datum, ll, school);
    return TJobResult{};
}

// --- 111 ---------------------------------------------------------------------------------

TJobResult ExecuteAttest(TEmbeddedSession& session, int, const QVariant& jobData)
{
    const QVariantList data = Gegevens(jobData, JobAttestUitschrijving, 5);
    const int instelling = data.at(0).toInt();
    const int iuID = data.at(1).toInt();
    const QString datum = Iso(data.at(2));
    // The id of the new certificate comes from the job data, so the caller must have reserved it;
    // only the ATTEST row below draws an id from a generator.
    const qint64 gtID = data.at(3).toLongLong();
    // 1 asks for the certificate of withdrawal (code UIT); any other number gives the orientation
    // certificate C.
    const bool uitschrijving = data.at(4).toInt() == 1;
    // The result is not used. The call is there to refuse an unknown enrolment with its own
    // message, before the search for a career line fails with another.
    Inschrijving(session, JobAttestUitschrijving, iuID);
    QSqlQuery lb = session.Exec(S("SELECT LB_ID FROM LOOPBAAN WHERE LB_INUIT_FK = :IU_ID AND LB_VAN <= :DATUM "
                                  "ORDER BY CASE WHEN LB_TOT >= :DATUM THEN 0 ELSE 1 END, LB_VAN DESC, LB_ID DESC LIMIT 1"),
                                {{S("IU_ID"), iuID}, {S("DATUM"), datum}});
    if (!lb.next())
        Qumoutils::RaiseServerError(S("Geen loopbaan gevonden voor de inschrijving op %s"),
                                    {data.at(2).toDate().toString(S("dd/MM/yyyy"))});
    const int loopbaan = lb.value(0).toInt();
    lb.finish();
    const QString code = uitschrijving ? S("UIT") : S("C");
    QSqlQuery at = session.Exec(S("SELECT AT_ID FROM ATTEST WHERE AT_INSTELLING_FK = :IS_ID AND AT_CODE = :CODE ORDER BY AT_ID"),
                                {{S("IS_ID"), instelling}, {S("CODE"), code}});
    // If an institution has several rows with the code, the lowest id is used; -1 means it has
    // none yet.
    qint64 attest = at.next() ? at.value(0).toLongLong() : -1;
    at.finish();
    // The certificate type is created the first time an institution needs it, and later jobs then
    // find that row by its code.
    if (attest < 0) {
        attest = session.NextGeneratorValue(S("GEN_ATTEST"));
        session.Exec(S("INSERT INTO ATTEST (AT_ID, AT_INSTELLING_FK, AT_CODE, AT_NAAMOFFICIEEL) VALUES (:AT_ID, :IS_ID, :CODE, :NAAM)"),
                     {{S("AT_ID"), attest},
                      {S("IS_ID"), instelling},
                      {S("CODE"), code},
                      {S("NAAM"), uitschrijving ? S("Attest van uitschrijving tijdens het schooljaar") : S("Oriënteringsattest C")}});
    }
    session.Exec(S("INSERT INTO GETUIGSCHRIFT (GT_ID, GT_LOOPBAAN_FK, GT_ATTEST_FK, GT_DATUMUITGEREIKT, GT_VERANDERDDOOR, "
                   "GT_VERANDERDOP) VALUES (:GT_ID, :LB_ID, :AT_ID, :DATUM, :QUMO_USER, :QUMO_NOW)"),
                 {{S("GT_ID"), gtID}, {S("LB_ID"), loopbaan}, {S("AT_ID"), attest}, {S("DATUM"), datum}});
    return TJobResult{};
}

// --- 447 ---------------------------------------------------------------------------------

TJobResult ExecuteSchoolloopbanen(TEmbeddedSession& session, int, const QVariant& jobData)
{
    // The second element is the id of an earlier job of type 409, whose rows in JOBDATA are the
    // input here. The last is the pupil's own enrolment, used for its school.
    const QVariantList data = Gegevens(jobData, JobInvoegenSchoolloopbanen, 4);
    const int leerling = data.at(0).toInt();
    const int job409 = data.at(1).toInt();
    const QString datum = Iso(data.at(2));
    const TInschrijving eigen = Inschrijving(session, JobInvoegenSchoolloopbanen, data.at(3).toInt());
    struct TRij
    {
        QString Nummer;
        QString Van;
        QString Tot;
    };
    QList<TRij> rijen;
    // Only careers that begin after the date count; one that begins on the date itself is left
    // out.
    QSqlQuery q = session.Exec(S("SELECT J_SHORTTEXT1, J_DATE1, J_DATE2 FROM JOBDATA WHERE J_JOBTYPE = 409 "
                                 "AND J_JOBID = :JOBID AND J_TYPERECORD = :TYPE AND J_DATE1 > :DATUM ORDER BY J_DATE1, J_ID"),
                               {{S("JOBID"), job409}, {S("TYPE"), RecordTypeSchoolloopbaan}, {S("DATUM"), datum}});
    // A career without an end gets 30/06/2999, so the enrolment made from it always has an end
    // date.
    while (q.next())
        rijen << TRij{q.value(0).toString().trimmed(), Iso(q.value(1)),
                      q.value(2).isNull() ? S("2999-06-30") : Iso(q.value(2))};
    q.finish();
    QStringList toegevoegd;
    for (const TRij& rij : std::as_const(rijen)) {
        // Rows name a school by its institution number. A number that is not known here is skipped
        // without a message; if several schools share it, the lowest id is used.
        QSqlQuery sc = session.Exec(S("SELECT SC_ID FROM SCHOOL WHERE SC_INSTELLINGSNUMMER = :NUMMER ORDER BY SC_ID"),
                                    {{S("NUMMER"), rij.Nummer}});
        if (!sc.next())
            continue;
        const int school = sc.value(0).toInt();
        sc.finish();
        // A later career in the school of the given enrolment is not a move to another school, so
        // it adds nothing.
        if (school == eigen.School)
            continue;
        // An enrolment counts as present when pupil, school and start date match; the end is not
        // compared. This makes the job repeatable, and it also catches two equal rows in one run,
        // as the first has been inserted by then.
        QSqlQuery al = session.Exec(S("SELECT 1 FROM INUIT WHERE IU_LEERLING_FK = :LL_ID AND IU_SCHOOL_FK = :SC_ID "
                                      "AND IU_DATUMINSCHRIJVING = :VAN"),
                                    {{S("LL_ID"), leerling}, {S("SC_ID"), school}, {S("VAN"), rij.Van}});
        if (al.next())
            continue;
        al.finish();
        session.Exec(S("INSERT INTO INUIT (IU_ID, IU_LEERLING_FK, IU_SCHOOL_FK, IU_DATUMINSCHRIJVING, IU_DATUMUITSCHRIJVING, "
                       "IU_VERANDERDDOOR, IU_VERANDERDOP) VALUES (:IU_ID, :LL_ID, :SC_ID, :VAN, :TOT, :QUMO_USER, :QUMO_NOW)"),
                     {{S("IU_ID"), session.NextGeneratorValue(S("GEN_INUIT"))},
                      {S("LL_ID"), leerling},
                      {S("SC_ID"), school},
                      {S("VAN"), rij.Van},
                      {S("TOT"), rij.Tot}});
        // Collects one line per enrolment added. They become the text of the result, or a fixed
        // sentence when nothing was added.
        toegevoegd << S("Inschrijving in school %1 vanaf %2 toegevoegd.")
                          .arg(rij.Nummer, QDate::fromString(rij.Van, Qt::ISODate).toString(S("dd/MM/yyyy")));
    }
    TJobResult result;
    result.Text = toegevoegd.isEmpty() ? S("Geen volgende inschrijvingen in een andere school gevonden.")
                                       : toegevoegd.join(QLatin1Char('\n'));
    return result;
}

} // namespace

namespace Inschrijvingjobs {

void RegisterInschrijvingJobs(TEmbeddedServer& server)
{
    // For jobs with a single form, the right is left to the server through RightsKey.
    const auto add = [&server](int jobType, TServerJobHandler::TExecute execute) {
        server.RegisterJobHandler(jobType, {.Execute = std::move(execute), .RightsKey = S(cRights)});
    };
    // A job that another screen runs too: the edit right on the tab or on
    // that screen.
    const auto addOok = [&server](int jobType, TServerJobHandler::TExecute execute, const char* ander) {
        TServerJobHandler handler;
        // The wrapper checks the rights before it calls the job itself. It keeps the pointer
        // "ander" for as long as the handler lives, so callers must pass a string literal.
        handler.Execute = [execute = std::move(execute), ander](TEmbeddedSession& session, int jobID,
                                                                 const QVariant& jobData) {
            // The other screen's right is only tested; without it, the call below requires the
            // right on this form and refuses the session that has neither.
            if ((session.UserRights(S(ander)) & urEdit) == 0)
                session.RequireRight(S(cRights), urEdit);
            return execute(session, jobID, jobData);
        };
        // The key names no form, because a form name here would shut out users who only have the
        // right on the other screen.
        handler.RightsKey = S("*");
        server.RegisterJobHandler(jobType, std::move(handler));
    };
    add(JobAnnuleerInschrijving, &ExecuteAnnuleer);
    addOok(JobGezinsoudste, &ExecuteGezinsoudste, "TGezinsOudsteForm");
    add(JobAttestUitschrijving, &ExecuteAttest);
    addOok(JobInvoegenSchoolloopbanen, &ExecuteSchoolloopbanen, "TUitschrijvenInGroepForm");
}

} // namespace Inschrijvingjobs
