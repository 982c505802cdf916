/*
 * Awards study certificates in two steps that share the job's JOBDATA rows. Voorbereiden judges
 * each option enrolment in the period and stores a row with the outcome, the certificate type and
 * the percentage. Uitvoeren reads the rows marked for award back, checks them against the school
 * and adds a DKOSTUDIEBEWIJS record for each. Both begin with Lees, which checks the rights and
 * unpacks the request, so Uitvoeren must follow a Voorbereiden of the same job to find any rows.
 */
#include "Dkostudiebewijsjobs.h"

#include "Builtinjobs.h"
#include "Embeddedserver.h"
#include "comn/Qumoutils.h"
#include "rtl/Literal.h"

#include <QDate>
#include <QDateTime>
#include <QSqlQuery>

namespace Dkostudiebewijsjobs {

namespace {

// Either screen gives access: the insert right on this one or the edit right on the next.
constexpr auto cRightsLeerling = "TDKOLeerlingStudiebewijzenForm";
constexpr auto cRightsGroep = "TDKOStudiebewijzenInGroepForm";
// Bit 5 of DKB_FLAGS: the course line is passed.
constexpr int cBitGeslaagd = 1 << 5;
// Bit 0 of DKS_FLAGS: provisional.
constexpr int cBitVoorlopig = 1;

// The request in typed form. A negative pupil, option or group means no filter on it.
struct TStudiebewijsJob
{
    int School = -1;
    QDate Van;
    QDate Tot;
    bool Voorlopig = false;
    int Leerling = -1;
    int Optie = -1;
    int Groep = -1;
    // The two grounds for an award, by points and by passed course lines. Both may be on, and then
    // either is enough.
    bool OpPunten = false;
    bool OpGeslaagd = false;
};

// Booleans travel as "+" and "-". Anything but an exact "+", null included, reads as false.
bool Plus(const QVariant& value)
{
    return value.toString() == S("+");
}

TStudiebewijsJob Lees(TEmbeddedSession& session, const QVariant& jobData)
{
    // Comes before the data is looked at, and runs again at execution because both steps call
    // Lees. The registration does not name these rights.
    if (!(session.UserRights(S(cRightsLeerling)) & urInsert) && !(session.UserRights(S(cRightsGroep)) & urEdit))
        Qumoutils::RaiseServerError(S("Je hebt geen rechten om studiebewijzen toe te kennen."));
    const QVariantList data = jobData.toList();
    // The deliberation of an exam list sends the first seven values only:
    // its pupil is judged by the points.
    if (data.size() != 9 && data.size() != 7)
        Builtinjobs::RaiseBadJobData(JobStudiebewijzenInGroep);
    TStudiebewijsJob job;
    job.School = Builtinjobs::JobInt(data, 0, JobStudiebewijzenInGroep);
    job.Van = Builtinjobs::DateOf(data.at(1));
    job.Tot = Builtinjobs::DateOf(data.at(2));
    job.Voorlopig = Plus(data.at(3));
    job.Leerling = Builtinjobs::JobInt(data, 4, JobStudiebewijzenInGroep);
    job.Optie = Builtinjobs::JobInt(data, 5, JobStudiebewijzenInGroep);
    job.Groep = Builtinjobs::JobInt(data, 6, JobStudiebewijzenInGroep);
    // The size is tested first so that a list of seven is never read at index 7 or 8. Such a list
    // is judged by points alone.
    job.OpPunten = data.size() == 7 || Plus(data.at(7));
    job.OpGeslaagd = data.size() == 9 && Plus(data.at(8));
    // A period of one day is accepted, a reversed one is refused.
    if (!job.Van.isValid() || !job.Tot.isValid() || job.Tot < job.Van)
        Builtinjobs::RaiseBadJobData(JobStudiebewijzenInGroep);
    return job;
}

// The certificate code a grade leads to.
QString AttestCode(const QString& graad)
{
    if (graad == S("09"))
        return S("GMG");
    if (graad == S("10"))
        return S("GHG");
    // Any other grade, an empty one included, leads to the general certificate.
    return S("ATTEST");
}

// The DKS_FLAGS bit of a domain code.
int DomeinBit(const QString& domein)
{
    // The bits do not follow the order of the codes: "2" takes bit 4, after "4" with bit 3. Bit 0
    // is left out because it marks a provisional certificate.
    if (domein == S("1"))
        return 1 << 1;
    if (domein == S("3"))
        return 1 << 2;
    if (domein == S("4"))
        return 1 << 3;
    if (domein == S("2"))
        return 1 << 4;
    if (domein == S("5"))
        return 1 << 5;
    // An unknown or missing domain sets no bit; the certificate can still be awarded.
    return 0;
}

// Writes a proposal only: nothing is added to DKOSTUDIEBEWIJS here.
void Voorbereiden(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    const TStudiebewijsJob job = Lees(session, jobData);
    // A repeated preparation starts from an empty list. Certificates awarded before are still
    // recognised, since they are looked up in DKOSTUDIEBEWIJS and not in these rows.
    Builtinjobs::ClearJobRows(session, JobStudiebewijzenInGroep, jobID);
    // Selects enrolments that overlap the period: started by its last day and not ended before its
    // first. An enrolment that covers only part of it takes part too.
    QSqlQuery q = session.Exec(
        S("SELECT DKV_ID, IU_ID, IU_LEERLING_FK, AG_ID, AG_DKOOPTIE_FKP, AG_LEERJAAR_FKP, PG.P_CODE, PD.P_CODE "
          "FROM DKOVERIFICATIE "
          "JOIN INUIT ON IU_ID = DKV_INUIT_FK "
          "JOIN LEERLING ON LL_ID = IU_LEERLING_FK "
          "JOIN ADMGROEP ON AG_ID = DKV_ADMGROEP_FK "
          "LEFT JOIN PARMTAB PG ON PG.P_ID = AG_DKOGRAAD_FKP "
          "LEFT JOIN PARMTAB PD ON PD.P_ID = AG_DKODOMEIN_FKP "
          "WHERE IU_SCHOOL_FK = :SC AND IU_DATUMINSCHRIJVING <= :TOT "
          "AND (IU_DATUMUITSCHRIJVING IS NULL OR IU_DATUMUITSCHRIJVING >= :VAN) "
          "AND (:LL < 0 OR IU_LEERLING_FK = :LL) AND (:AG < 0 OR AG_ID = :AG) "
          "AND (:OPT < 0 OR AG_DKOOPTIE_FKP = :OPT) "
          "ORDER BY LL_NAAMSORT, LL_VOORNAAMSORT, IU_ID, DKV_ID"),
        {{S("SC"), job.School},
         {S("VAN"), job.Van},
         {S("TOT"), job.Tot},
         {S("LL"), job.Leerling},
         {S("AG"), job.Groep},
         {S("OPT"), job.Optie}});
    struct TOptie
    {
        QVariant Verificatie, Inschrijving, Leerling, Groep, Optie, Leerjaar;
        QString Graad;
    };
    QList<TOptie> opties;
    // The values are placed by position, so the field order of TOptie and the column order of the
    // query have to change together.
    while (q.next())
        opties.append({q.value(0), q.value(1), q.value(2), q.value(3), q.value(4), q.value(5), q.value(6).toString()});
    for (const TOptie& optie : std::as_const(opties)) {
        // The points of both sides over the maxima of the sides with points.
        qint64 punten = 0;
        qint64 maxima = 0;
        int lijnen = 0;
        int geslaagd = 0;
        // Course lines are taken by overlap with the period as well, so a line that ended before
        // it adds neither points nor a missing pass.
        QSqlQuery l = session.Exec(S("SELECT DKB_PUNTLERAAR, DKB_MAXLERAAR, DKB_PUNTJURY, DKB_MAXJURY, DKB_FLAGS "
                                     "FROM DKOLOOPBAAN WHERE DKB_DKOVERIFICATIE_FK = :DKV "
                                     "AND DKB_VAN <= :TOT AND DKB_TOT >= :VAN"),
                                   {{S("DKV"), optie.Verificatie}, {S("VAN"), job.Van}, {S("TOT"), job.Tot}});
        while (l.next()) {
            ++lijnen;
            // Column 0 holds the teacher's points and 2 the jury's, each followed by its maximum.
            // A side without points leaves its maximum out too, so 40 out of 50 from the teacher
            // alone stays 80% instead of being lowered by the jury's maximum.
            for (int kant : {0, 2})
                if (!l.value(kant).isNull()) {
                    punten += l.value(kant).toLongLong();
                    maxima += l.value(kant + 1).toLongLong();
                }
            if (l.value(4).toInt() & cBitGeslaagd)
                ++geslaagd;
        }
        // Hundredths of points over whole points: the percentage, in raw
        // currency units rounded to hundredths of a percent.
        const qint64 procent = maxima > 0 ? ((punten * 100 + maxima / 2) / maxima) * 100 : 0;
        // The rounded percentage is what counts: 99.99 out of 200 is 9999 over 200, (999900 + 100)
        // / 200 = 5000, times 100 is 500000, which just reaches the limit. The test on lijnen
        // keeps an option without course lines from passing as 0 out of 0.
        const bool behaald = (job.OpPunten && maxima > 0 && procent >= 50 * 10000) ||
                             (job.OpGeslaagd && lijnen > 0 && geslaagd == lijnen);
        // The type is looked up in the school's institution with the lowest id. MIN returns a row
        // even when nothing matches, so a missing type shows as a null value and not as an empty
        // result.
        QSqlQuery a = session.Exec(S("SELECT MIN(AT_ID) FROM ATTEST WHERE AT_CODE = :CODE AND AT_INSTELLING_FK = "
                                     "(SELECT MIN(IS_ID) FROM INSTELLING WHERE IS_SCHOOL_FK = :SC)"),
                                   {{S("CODE"), AttestCode(optie.Graad)}, {S("SC"), job.School}});
        const QVariant attest = a.next() ? a.value(0) : QVariant();
        // Already awarded means the same type for the same enrolment and the same group. Without a
        // type there is nothing to compare, and the query is skipped.
        bool reeds = false;
        if (!attest.isNull()) {
            QSqlQuery r = session.Exec(S("SELECT COUNT(*) FROM DKOSTUDIEBEWIJS WHERE DKS_INUIT_FK = :IU "
                                         "AND DKS_ATTEST_FK = :AT AND DKS_ADMGROEP_FK = :AG"),
                                       {{S("IU"), optie.Inschrijving}, {S("AT"), attest}, {S("AG"), optie.Groep}});
            reeds = r.next() && r.value(0).toInt() > 0;
        }
        // A provisional run proposes the certificate whatever the result, but a missing type or an
        // earlier award still rules it out.
        const bool toekennen = !attest.isNull() && !reeds && (behaald || job.Voorlopig);
        // Options that get no certificate are stored as well, with "-" in J_BOOLEAN1 and their
        // percentage. J_DATE1 takes the end of the period, which later becomes the date of the
        // award.
        session.Exec(S("INSERT INTO JOBDATA (J_ID, J_JOBID, J_JOBTYPE, J_TYPERECORD, J_BOOLEAN1, J_BOOLEAN2, "
                       "J_BOOLEAN3, J_INTEGER1, J_INTEGER2, J_INTEGER3, J_INTEGER4, J_INTEGER5, J_INTEGER7, "
                       "J_CURRENCY1, J_DATE1) VALUES (:J_ID, :J_JOBID, :J_JOBTYPE, 0, :B1, :B2, :B3, :LL, :IU, :AG, "
                       ":AT, :OPT, :LJ, :PCT, :DATUM)"),
                     {{S("J_ID"), session.NextGeneratorValue(S("GEN_JOBDATA"))},
                      {S("J_JOBID"), jobID},
                      {S("J_JOBTYPE"), JobStudiebewijzenInGroep},
                      {S("B1"), toekennen ? S("+") : S("-")},
                      {S("B2"), reeds ? S("+") : S("-")},
                      {S("B3"), job.Voorlopig ? S("+") : S("-")},
                      {S("LL"), optie.Leerling},
                      {S("IU"), optie.Inschrijving},
                      {S("AG"), optie.Groep},
                      {S("AT"), attest},
                      {S("OPT"), optie.Optie},
                      {S("LJ"), optie.Leerjaar},
                      {S("PCT"), procent},
                      {S("DATUM"), job.Tot}});
    }
}

// Only the school is used from the request here; the date, the percentage and the provisional mark
// come from the stored rows.
TJobResult Uitvoeren(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    const TStudiebewijsJob job = Lees(session, jobData);
    struct TRij
    {
        QVariant ID, Inschrijving, Groep, Attest, Procent, Datum;
        bool Voorlopig;
    };
    QList<TRij> rijen;
    {
        // J_BOOLEAN2 must still be '-', which leaves out certificates that existed at preparation
        // and rows a previous execution has handled.
        QSqlQuery q = session.Exec(S("SELECT J_ID, J_INTEGER2, J_INTEGER3, J_INTEGER4, J_CURRENCY1, J_DATE1, J_BOOLEAN3 "
                                     "FROM JOBDATA WHERE J_JOBID = :JOBID AND J_JOBTYPE = :JOBTYPE "
                                     "AND J_BOOLEAN1 = '+' AND J_BOOLEAN2 = '-' AND J_INTEGER4 IS NOT NULL "
                                     "ORDER BY J_ID"),
                                   {{S("JOBID"), jobID}, {S("JOBTYPE"), JobStudiebewijzenInGroep}});
        while (q.next())
            rijen.append({q.value(0), q.value(1), q.value(2), q.value(3), q.value(4), q.value(5), Plus(q.value(6))});
    }
    for (const TRij& rij : std::as_const(rijen)) {
        // Only enrolments of the school, types of its institution, groups the
        // enrolment followed.
        QSqlQuery c = session.Exec(
            S("SELECT PD.P_CODE FROM DKOVERIFICATIE "
              "JOIN INUIT ON IU_ID = DKV_INUIT_FK "
              "JOIN ADMGROEP ON AG_ID = DKV_ADMGROEP_FK "
              "LEFT JOIN PARMTAB PD ON PD.P_ID = AG_DKODOMEIN_FKP "
              "WHERE DKV_INUIT_FK = :IU AND DKV_ADMGROEP_FK = :AG AND IU_SCHOOL_FK = :SC "
              "AND EXISTS (SELECT 1 FROM ATTEST JOIN INSTELLING ON IS_ID = AT_INSTELLING_FK "
              "WHERE AT_ID = :AT AND IS_SCHOOL_FK = :SC)"),
            {{S("IU"), rij.Inschrijving}, {S("AG"), rij.Groep}, {S("SC"), job.School}, {S("AT"), rij.Attest}});
        // One row that does not fit the school ends the run with an error, before a certificate is
        // added for it.
        if (!c.next())
            Qumoutils::RaiseServerError(S("De rij %1 hoort niet bij deze school.").arg(rij.ID.toString()));
        // A provisional certificate in domain "3" gets 1 | 4 = 5.
        const int flags = (rij.Voorlopig ? cBitVoorlopig : 0) | DomeinBit(c.value(0).toString());
        // The number is drawn beforehand because the job row needs it as well as the certificate.
        const qint64 id = session.NextGeneratorValue(S("GEN_DKOSTUDIEBEWIJS"));
        session.Exec(S("INSERT INTO DKOSTUDIEBEWIJS (DKS_ID, DKS_ATTEST_FK, DKS_BEHAALDOP, DKS_INUIT_FK, "
                       "DKS_ADMGROEP_FK, DKS_PERCENTAGE, DKS_FLAGS, DKS_VERANDERDDOOR, DKS_VERANDERDOP) VALUES (:ID, "
                       ":AT, :DATUM, :IU, :AG, :PCT, :FLAGS, :DOOR, :OP)"),
                     {{S("ID"), id},
                      {S("AT"), rij.Attest},
                      {S("DATUM"), rij.Datum},
                      {S("IU"), rij.Inschrijving},
                      {S("AG"), rij.Groep},
                      {S("PCT"), rij.Procent},
                      {S("FLAGS"), flags},
                      {S("DOOR"), session.UserName()},
                      {S("OP"), QDateTime::currentDateTime()}});
        // Ties the row to its certificate and marks it as awarded. Without the '+' a second
        // execution of the same job would select the row again and add a duplicate.
        session.Exec(S("UPDATE JOBDATA SET J_INTEGER6 = :DKS, J_BOOLEAN2 = '+' WHERE J_ID = :ID"),
                     {{S("DKS"), id}, {S("ID"), rij.ID}});
    }
    return {};
}

} // namespace

// Connects both steps to the one job number. Clean does nothing, so the rows stay until the next
// preparation clears them.
void RegisterDkostudiebewijsJobs(TEmbeddedServer& server)
{
    // The single award and the group award each have their own right.
    server.RegisterJobHandler(JobStudiebewijzenInGroep,
                              {
                                  .Prepare = Voorbereiden,
                                  .Execute = Uitvoeren,
                                  .Clean = [](TEmbeddedSession&, int, const QVariant&) {},
                                  .RightsKey = S("*"),
                              });
}

} // namespace Dkostudiebewijsjobs
