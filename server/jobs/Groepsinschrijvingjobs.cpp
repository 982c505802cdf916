/*
 * Ends or starts enrolments for the rows waiting in JOBDATA, and lists the pupils enrolled on a
 * date. ExecuteUitschrijven and ExecuteInschrijven check the right, read the job's rows into a
 * list and treat them one by one; a row that does not qualify yields a remark, which ZetOpmerking
 * writes back, so it does not stop the others. ExecuteHuidigeLeerlingen goes the other way and
 * fills JOBDATA from INUIT. The rows must be in place before the first two run.
 */
#include "Groepsinschrijvingjobs.h"

#include "Builtinjobs.h"
#include "Embeddedserver.h"
#include "comn/Qumoutils.h"
#include "rtl/Literal.h"

#include <QDate>
#include <QSqlQuery>

namespace {

using namespace Groepsinschrijvingjobs;
using Builtinjobs::DateOf;

QString Datum(const QDate& date)
{
    return date.toString(S("dd/MM/yyyy"));
}

// A bare value becomes a list of one, so the caller can read by index in both cases.
QVariantList Lijst(const QVariant& jobData)
{
    return jobData.typeId() == QMetaType::QVariantList ? jobData.toList() : QVariantList{jobData};
}

// End date of an enrolment that no later one follows. Stored in place of a null, so that tests
// like IU_DATUMUITSCHRIJVING >= :DATUM also hold for open enrolments.
const QDate cOpenEinde(2999, 6, 30);

// An empty remark is stored as null, which wipes the remark of an earlier run once the row
// succeeds. For a row that is not of record type 23 the subquery of the second update finds
// nothing, so that update changes no row.
void ZetOpmerking(TEmbeddedSession& session, qint64 jID, const QString& opmerking, const char* extraVeld = nullptr,
                  const QVariant& extra = QVariant())
{
    TParamValues params{{S("J_ID"), jID}, {S("OPMERKING"), opmerking.isEmpty() ? QVariant() : QVariant(opmerking)}};
    QString sql = S("UPDATE JOBDATA SET J_LONGTEXT4 = :OPMERKING");
    if (extraVeld != nullptr) {
        // A column name cannot be bound and becomes part of the statement, so pass a fixed name
        // from the code, such as J_DATE5.
        sql += S(", %1 = :EXTRA").arg(S(extraVeld));
        params.append({S("EXTRA"), extra});
    }
    session.Exec(sql + S(" WHERE J_ID = :J_ID"), params);
    // A row a transfer between institutions prepared (record type 23)
    // reports to the transfer's own row (J_INTEGER15), which its screen reads.
    session.Exec(S("UPDATE JOBDATA SET J_LONGTEXT4 = :OPMERKING WHERE J_ID = (SELECT R.J_INTEGER15 FROM JOBDATA R "
                   "WHERE R.J_ID = :J_ID AND R.J_TYPERECORD = 23)"),
                 {{S("J_ID"), jID}, {S("OPMERKING"), opmerking.isEmpty() ? QVariant() : QVariant(opmerking)}});
}

// The group screen or a screen that transfers pupils between institutions.
void RequireSchermRecht(TEmbeddedSession& session, const char* scherm)
{
    if (!session.LoggedIn())
        Qumoutils::RaiseServerError(S("Niet aangemeld"));
    // The edit right on one of the three screens is enough; the refusal names only the job's own
    // screen.
    for (const char* sleutel : {scherm, "TLeerlingInstJaarOverdrachtForm", "TLeerlingOverdrachtBinnenSchooljaarForm"})
        if ((session.UserRights(S(sleutel)) & urEdit) != 0)
            return;
    Qumoutils::RaiseServerError(S("Onvoldoende rechten: wijzigen voor %s"), {S(scherm)});
}

// --- job 1 ------------------------------------------------------------------------------

struct TUitschrijving
{
    qint64 JID = 0;
    QVariant Instelling;
    QVariant Inschrijving;
    QDate Datum;
};

// Returns an empty text when the enrolment was ended, otherwise the reason. The tests all come
// before the first delete, so a refused row leaves the enrolment and its careers as they were.
QString Uitschrijven(TEmbeddedSession& session, const TUitschrijving& rij)
{
    if (!rij.Datum.isValid())
        return S("Geen uitschrijvingsdatum opgegeven");
    QSqlQuery iu = session.Exec(S("SELECT IU_DATUMINSCHRIJVING, IU_DATUMUITSCHRIJVING, IU_SCHOOL_FK FROM INUIT "
                                  "WHERE IU_ID = :IU_ID"),
                                {{S("IU_ID"), rij.Inschrijving}});
    if (!iu.next())
        return S("Inschrijving niet gevonden");
    const QDate van = DateOf(iu.value(0));
    const QDate tot = DateOf(iu.value(1));
    const qint64 school = iu.value(2).toLongLong();
    iu.finish();
    QSqlQuery is = session.Exec(S("SELECT IS_SCHOOL_FK FROM INSTELLING WHERE IS_ID = :IS_ID"),
                                {{S("IS_ID"), rij.Instelling}});
    // An enrolment belongs to a school, so it passes for each institution with that IS_SCHOOL_FK.
    if (!is.next() || is.value(0).toLongLong() != school)
        return S("Leerling is niet ingeschreven in deze instelling");
    is.finish();
    if (rij.Datum < van)
        return S("De uitschrijvingsdatum %1 ligt voor de inschrijvingsdatum %2").arg(Datum(rij.Datum), Datum(van));
    // A date equal to the present end passes; only an earlier end counts as having left already.
    if (tot < rij.Datum)
        return S("Leerling is reeds uitgeschreven op %1").arg(Datum(tot));
    const TParamValues params{{S("IU_ID"), rij.Inschrijving}, {S("DATUM"), rij.Datum}};
    // These rows are found through their careers, so they must go before the careers do.
    session.Exec(S("DELETE FROM GETUIGSCHRIFT WHERE GT_LOOPBAAN_FK IN (SELECT LB_ID FROM LOOPBAAN "
                   "WHERE LB_INUIT_FK = :IU_ID AND LB_VAN > :DATUM)"),
                 params);
    // With date 15/01/2024 a career from 01/09/2024 is deleted, one from 01/01/2024 to 31/08/2024
    // stays and is cut to 15/01/2024 by the next update, and one that ended on 31/12/2023 is left
    // alone. A career that starts on the date itself also stays.
    session.Exec(S("DELETE FROM LOOPBAAN WHERE LB_INUIT_FK = :IU_ID AND LB_VAN > :DATUM"), params);
    // Comes after the delete: the careers left start on or before the date, so none gets an end
    // before its start.
    session.Exec(S("UPDATE LOOPBAAN SET LB_TOT = :DATUM, LB_VERANDERDDOOR = :QUMO_USER, LB_VERANDERDOP = :QUMO_NOW "
                   "WHERE LB_INUIT_FK = :IU_ID AND LB_TOT > :DATUM"),
                 params);
    // The last career of the enrolment is its last one again.
    session.Exec(S("UPDATE LOOPBAAN SET LB_LAATST = CASE WHEN LB_ID = (SELECT L.LB_ID FROM LOOPBAAN L "
                   "WHERE L.LB_INUIT_FK = :IU_ID ORDER BY L.LB_VAN DESC, L.LB_ID DESC LIMIT 1) THEN '+' ELSE '-' END "
                   "WHERE LB_INUIT_FK = :IU_ID"),
                 params);
    session.Exec(S("UPDATE INUIT SET IU_DATUMUITSCHRIJVING = :DATUM, IU_VERANDERDDOOR = :QUMO_USER, "
                   "IU_VERANDERDOP = :QUMO_NOW WHERE IU_ID = :IU_ID"),
                 params);
    return QString();
}

TJobResult ExecuteUitschrijven(TEmbeddedSession& session, int jobID, const QVariant&)
{
    RequireSchermRecht(session, "TUitschrijvenInGroepForm");
    QList<TUitschrijving> rijen;
    {
        // Read in full within its own block, so the query is gone before ZetOpmerking updates the
        // same table. The columns follow the field order of TUitschrijving.
        QSqlQuery q = session.Exec(S("SELECT J_ID, J_INTEGER3, J_INTEGER6, J_DATE3 FROM JOBDATA "
                                     "WHERE J_JOBTYPE = :JOBTYPE AND J_JOBID = :JOBID ORDER BY J_ID"),
                                   {{S("JOBTYPE"), JobUitschrijvenInGroep}, {S("JOBID"), jobID}});
        while (q.next())
            rijen << TUitschrijving{q.value(0).toLongLong(), q.value(1), q.value(2), DateOf(q.value(3))};
    }
    for (const TUitschrijving& rij : std::as_const(rijen))
        ZetOpmerking(session, rij.JID, Uitschrijven(session, rij));
    return TJobResult{};
}

// --- job 22 -----------------------------------------------------------------------------

struct TInschrijving
{
    qint64 JID = 0;
    QVariant Leerling;
    QVariant Instelling;
    QVariant Taal;
    QDate Datum;
};

// Holds either an end date and an empty remark, or a null end date and the reason.
struct TUitkomst
{
    QVariant Einde;
    QString Opmerking;
};

TUitkomst Inschrijven(TEmbeddedSession& session, const TInschrijving& rij)
{
    if (!rij.Datum.isValid())
        return {QVariant(), S("Geen inschrijvingsdatum opgegeven")};
    // Institution 0 stands for none; an unknown one, or one without a school, gets the same
    // remark.
    QSqlQuery is = session.Exec(S("SELECT IS_SCHOOL_FK FROM INSTELLING WHERE IS_ID = :IS_ID AND IS_ID <> 0"),
                                {{S("IS_ID"), rij.Instelling}});
    if (!is.next() || is.value(0).isNull())
        return {QVariant(), S("Geen instelling opgegeven")};
    const QVariant school = is.value(0);
    is.finish();
    QSqlQuery ll = session.Exec(S("SELECT 1 FROM LEERLING WHERE LL_ID = :LL_ID"), {{S("LL_ID"), rij.Leerling}});
    if (!ll.next())
        return {QVariant(), S("Leerling niet gevonden")};
    ll.finish();
    const TParamValues sleutel{{S("LL_ID"), rij.Leerling}, {S("SC_ID"), school}, {S("DATUM"), rij.Datum}};
    // Both bounds count: a pupil whose enrolment ends on the date itself is refused, while the day
    // after is accepted. The school decides, so an enrolment through another institution of the
    // same school counts too.
    QSqlQuery al = session.Exec(S("SELECT IU_DATUMINSCHRIJVING FROM INUIT WHERE IU_LEERLING_FK = :LL_ID "
                                  "AND IU_SCHOOL_FK = :SC_ID AND IU_DATUMINSCHRIJVING <= :DATUM "
                                  "AND IU_DATUMUITSCHRIJVING >= :DATUM"),
                                sleutel);
    if (al.next())
        return {QVariant(), S("Leerling is op %1 reeds ingeschreven (sinds %2)")
                                .arg(Datum(rij.Datum), Datum(DateOf(al.value(0))))};
    al.finish();
    // The new enrolment runs until the day before the pupil's next one in this school, so that the
    // two do not overlap: a start on 01/02/2025 with a later enrolment from 01/09/2025 gives
    // 31/08/2025. As that later one starts after the date, the end cannot fall before the start.
    QDate einde = cOpenEinde;
    QSqlQuery later = session.Exec(S("SELECT MIN(IU_DATUMINSCHRIJVING) FROM INUIT WHERE IU_LEERLING_FK = :LL_ID "
                                     "AND IU_SCHOOL_FK = :SC_ID AND IU_DATUMINSCHRIJVING > :DATUM"),
                                   sleutel);
    // MIN gives one row even when nothing matches, so it is the null test that tells the two cases
    // apart.
    if (later.next() && !later.value(0).isNull())
        einde = DateOf(later.value(0)).addDays(-1);
    later.finish();
    session.Exec(S("INSERT INTO INUIT (IU_ID, IU_LEERLING_FK, IU_SCHOOL_FK, IU_DATUMINSCHRIJVING, IU_DATUMUITSCHRIJVING, "
                   "IU_TAALINSCHRIJVING_FKP, IU_VERANDERDDOOR, IU_VERANDERDOP) "
                   "VALUES (:IU_ID, :LL_ID, :SC_ID, :DATUM, :EINDE, :TAAL, :QUMO_USER, :QUMO_NOW)"),
                 {{S("IU_ID"), session.NextGeneratorValue(S("GEN_INUIT"))},
                  {S("LL_ID"), rij.Leerling},
                  {S("SC_ID"), school},
                  {S("DATUM"), rij.Datum},
                  {S("EINDE"), einde},
                  {S("TAAL"), rij.Taal.toLongLong() > 0 ? rij.Taal : QVariant()}});
    return {einde, QString()};
}

TJobResult ExecuteInschrijven(TEmbeddedSession& session, int jobID, const QVariant&)
{
    RequireSchermRecht(session, "TInschrijvenInGroepForm");
    QList<TInschrijving> rijen;
    {
        QSqlQuery q = session.Exec(S("SELECT J_ID, J_INTEGER1, J_INTEGER3, J_INTEGER11, J_DATE4 FROM JOBDATA "
                                     "WHERE J_JOBTYPE = :JOBTYPE AND J_JOBID = :JOBID ORDER BY J_ID"),
                                   {{S("JOBTYPE"), JobInschrijvenInGroep}, {S("JOBID"), jobID}});
        while (q.next())
            rijen << TInschrijving{q.value(0).toLongLong(), q.value(1), q.value(2), q.value(3), DateOf(q.value(4))};
    }
    // A second row for the same pupil, school and date finds the enrolment inserted for the first
    // and is refused. J_DATE5 is written either way, so a refusal empties it.
    for (const TInschrijving& rij : std::as_const(rijen)) {
        const TUitkomst uitkomst = Inschrijven(session, rij);
        ZetOpmerking(session, rij.JID, uitkomst.Opmerking, "J_DATE5", uitkomst.Einde);
    }
    return TJobResult{};
}

// --- job 110 ----------------------------------------------------------------------------

TJobResult ExecuteHuidigeLeerlingen(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    session.RequireRight(S("TOudLeerlingenForm"), urRead);
    const QVariantList data = Lijst(jobData);
    const int instelling = Builtinjobs::JobInt(data, 0, JobHuidigeLeerlingen);
    const QDate datum = DateOf(data.value(1));
    if (!datum.isValid())
        Builtinjobs::RaiseBadJobData(JobHuidigeLeerlingen);
    // Cleared after the data is checked, so a bad request leaves the former list in place.
    Builtinjobs::ClearJobRows(session, JobHuidigeLeerlingen, jobID);
    QList<qint64> leerlingen;
    // The join runs through the school, so the list holds the pupils of the institution's whole
    // school. DISTINCT keeps a pupil with two matching enrolments to one row.
    QSqlQuery q = session.Exec(S("SELECT DISTINCT IU_LEERLING_FK FROM INUIT JOIN INSTELLING ON IS_SCHOOL_FK = IU_SCHOOL_FK "
                                 "WHERE IS_ID = :IS_ID AND IU_DATUMINSCHRIJVING <= :DATUM "
                                 "AND IU_DATUMUITSCHRIJVING >= :DATUM ORDER BY IU_LEERLING_FK"),
                               {{S("IS_ID"), instelling}, {S("DATUM"), datum}});
    while (q.next())
        leerlingen << q.value(0).toLongLong();
    q.finish();
    for (qint64 leerling : std::as_const(leerlingen))
        session.InsertJobRow(JobHuidigeLeerlingen, jobID, 0,
                             {{S("J_INTEGER1"), leerling}, {S("J_INTEGER3"), instelling}, {S("J_DATE1"), datum}});
    return TJobResult{};
}

} // namespace

namespace Groepsinschrijvingjobs {

// Each handler does its own check of rights, so a job added here with the star needs one at its
// start.
void RegisterGroepsinschrijvingJobs(TEmbeddedServer& server)
{
    // The group screen or a transfer between institutions: the handler checks.
    server.RegisterJobHandler(JobUitschrijvenInGroep, {.Execute = &ExecuteUitschrijven, .RightsKey = S("*")});

    server.RegisterJobHandler(JobInschrijvenInGroep, {.Execute = &ExecuteInschrijven, .RightsKey = S("*")});

    // A list to read: the read right on the screen, checked by the handler.
    server.RegisterJobHandler(JobHuidigeLeerlingen,
                              {.Execute = &ExecuteHuidigeLeerlingen, .RightsKey = S("*")});
}

} // namespace Groepsinschrijvingjobs
