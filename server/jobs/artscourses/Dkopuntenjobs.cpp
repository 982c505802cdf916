/*
 * Puts the points and maxima of course lines into job rows for entry and writes those rows back to
 * DKOLOOPBAAN. Both steps parse the job data with Lees, which also checks the right, and select
 * lines through LijnenVoorwaarde, so the write step accepts just the lines that the same job data
 * selects. The rows carry amounts as raw currency integers, while the lines keep hundredths and
 * whole points, so each step converts at its own end. The write step follows one of three branches
 * for the whole job: maxima, pass marks, or points with their maximum.
 */
#include "Dkopuntenjobs.h"

#include "Builtinjobs.h"
#include "Embeddedserver.h"
#include "comn/Qumoutils.h"
#include "rtl/Literal.h"

#include <QDate>
#include <QDateTime>
#include <QSet>
#include <QSqlQuery>

#include <algorithm>

namespace Dkopuntenjobs {

namespace {

constexpr auto cRightsVak = "TDKOIngavePuntenPerVakForm";
constexpr auto cRightsLeerkracht = "TDKOIngavePuntenPerLeerkrachtForm";
// Bit 5 of DKB_FLAGS: passed.
constexpr int cBitGeslaagd = 1 << 5;
// Raw currency units (1/10000) of one hundredth and of one whole point.
constexpr qint64 cHonderdste = 100;
constexpr qint64 cPunt = 10000;

// The job data by name, in the order of its elements. Lees is the one place that fills it.
struct TPuntenJob
{
    int Modus = 0;
    // Compared with DKB_INGERICHTVAK_FK or DKB_LEERKRACHT_FK, depending on Modus.
    int Sleutel = -1;
    bool Jury = false;
    int Instelling = -1;
    int School = -1;
    QDate Datum;
    // A value other than 0 takes precedence over Geslaagd: the write step then sets maxima and
    // leaves pass marks and points alone.
    int MaxActie = 0;
    int Max = 0;
    bool Geslaagd = false;
};

// Called first by both steps, so neither touches the job rows or the course lines with malformed
// data or without the right.
TPuntenJob Lees(TEmbeddedSession& session, const QVariant& jobData)
{
    const QVariantList data = jobData.toList();
    if (data.size() != 9)
        Builtinjobs::RaiseBadJobData(JobIngavePunten);
    TPuntenJob job;
    job.Modus = Builtinjobs::JobInt(data, 0, JobIngavePunten);
    job.Sleutel = Builtinjobs::JobInt(data, 1, JobIngavePunten);
    job.Jury = Builtinjobs::JobInt(data, 2, JobIngavePunten) == 1;
    job.Instelling = Builtinjobs::JobInt(data, 3, JobIngavePunten);
    job.School = Builtinjobs::JobInt(data, 4, JobIngavePunten);
    job.Datum = Builtinjobs::DateOf(data.at(5));
    job.MaxActie = Builtinjobs::JobInt(data, 6, JobIngavePunten);
    job.Max = Builtinjobs::JobInt(data, 7, JobIngavePunten);
    job.Geslaagd = Builtinjobs::JobInt(data, 8, JobIngavePunten) == 1;
    // Max is not tested here, as it is clamped when it is written. Action 2 is refused like any
    // other unknown value.
    if ((job.Modus != 0 && job.Modus != 1) || !job.Datum.isValid() ||
        (job.MaxActie != 0 && job.MaxActie != 1 && job.MaxActie != 3))
        Builtinjobs::RaiseBadJobData(JobIngavePunten);
    // The mode decides which screen's right is needed, so this can come only after the mode has
    // been found to be 0 or 1.
    session.RequireRight(S(job.Modus == 0 ? cRightsVak : cRightsLeerkracht), urEdit);
    return job;
}

// The course lines of the job: of the school's pupils, of a subject of the
// institution, running on the date, of the subject or the teacher.
QString LijnenVoorwaarde(const TPuntenJob& job)
{
    return S("IU_SCHOOL_FK = :SC AND IV_INSTELLING_FK = :IS AND DKB_VAN <= :DATUM AND DKB_TOT >= :DATUM AND ") +
           (job.Modus == 0 ? S("DKB_INGERICHTVAK_FK = :SLEUTEL") : S("DKB_LEERKRACHT_FK = :SLEUTEL"));
}

// Supplies the names used in LijnenVoorwaarde, so the two must change together. SLEUTEL serves
// both modes, because the condition picks the column it is compared with.
TParamValues LijnenParams(const TPuntenJob& job)
{
    return {{S("SC"), job.School}, {S("IS"), job.Instelling}, {S("DATUM"), job.Datum}, {S("SLEUTEL"), job.Sleutel}};
}

// Turns a stored value into raw currency: 755 hundredths x 100 = 75500 (7.55), a maximum of 20 x
// 10000 = 200000. Null stays null, so that an empty entry does not turn into 0.
QVariant Raw(const QVariant& value, qint64 factor)
{
    return value.isNull() ? QVariant() : QVariant(value.toLongLong() * factor);
}

void Voorbereiden(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    const TPuntenJob job = Lees(session, jobData);
    // Preparing the same job again replaces its rows instead of adding a second set.
    Builtinjobs::ClearJobRows(session, JobIngavePunten, jobID);
    const QString punt = job.Jury ? S("DKB_PUNTJURY") : S("DKB_PUNTLERAAR");
    // The other side's points go to J_CURRENCY3, which the write step does not read back: changing
    // them in a row has no effect on the line.
    const QString ander = job.Jury ? S("DKB_PUNTLERAAR") : S("DKB_PUNTJURY");
    const QString max = job.Jury ? S("DKB_MAXJURY") : S("DKB_MAXLERAAR");
    QSqlQuery q = session.Exec(
        S("SELECT DKB_ID, DKB_KLAS_FK, DKB_LEERKRACHT_FK, DKB_INGERICHTVAK_FK, IU_ID, IU_LEERLING_FK, DKV_ID, %1, %2, "
          "%3, DKB_FLAGS FROM DKOLOOPBAAN "
          "JOIN DKOVERIFICATIE ON DKV_ID = DKB_DKOVERIFICATIE_FK "
          "JOIN INUIT ON IU_ID = DKV_INUIT_FK "
          "JOIN INGERICHTVAK ON IV_ID = DKB_INGERICHTVAK_FK "
          "WHERE %4 ORDER BY DKB_ID")
            .arg(punt, max, ander, LijnenVoorwaarde(job)),
        LijnenParams(job));
    QList<TParamValues> rijen;
    while (q.next()) {
        rijen.append({{S("J_JOBID"), jobID},
                      {S("J_JOBTYPE"), JobIngavePunten},
                      {S("J_INTEGER1"), q.value(0)},
                      {S("J_INTEGER2"), q.value(1)},
                      {S("J_INTEGER3"), q.value(2)},
                      {S("J_INTEGER4"), q.value(3)},
                      {S("J_INTEGER5"), q.value(4)},
                      {S("J_INTEGER6"), q.value(5)},
                      {S("J_INTEGER7"), q.value(6)},
                      {S("J_CURRENCY1"), Raw(q.value(7), cHonderdste)},
                      {S("J_CURRENCY2"), Raw(q.value(8), cPunt)},
                      {S("J_CURRENCY3"), Raw(q.value(9), cHonderdste)},
                      {S("J_BOOLEAN2"), (q.value(10).toInt() & cBitGeslaagd) ? S("+") : S("-")}});
    }
    for (TParamValues& rij : rijen) {
        rij.append({S("J_ID"), session.NextGeneratorValue(S("GEN_JOBDATA"))});
        // Rows start unticked, and the maximum actions skip unticked rows, so right after this
        // step such an action would change nothing.
        session.Exec(S("INSERT INTO JOBDATA (J_ID, J_JOBID, J_JOBTYPE, J_TYPERECORD, J_BOOLEAN1, J_BOOLEAN2, "
                       "J_INTEGER1, J_INTEGER2, J_INTEGER3, J_INTEGER4, J_INTEGER5, J_INTEGER6, J_INTEGER7, "
                       "J_CURRENCY1, J_CURRENCY2, J_CURRENCY3) VALUES (:J_ID, :J_JOBID, :J_JOBTYPE, 0, '-', "
                       ":J_BOOLEAN2, :J_INTEGER1, :J_INTEGER2, :J_INTEGER3, :J_INTEGER4, :J_INTEGER5, :J_INTEGER6, "
                       ":J_INTEGER7, :J_CURRENCY1, :J_CURRENCY2, :J_CURRENCY3)"),
                     rij);
    }
}

// A maximum as a course line keeps it: whole points, 0..300.
int LijnMaximum(qint64 raw)
{
    // Half a point is added before the truncating division: 195000 (19.5) becomes 20 and 194900
    // (19.49) becomes 19. The clamp then turns 350 into 300 and a negative maximum into 0.
    const qint64 punten = (raw + cPunt / 2) / cPunt;
    return int(std::clamp<qint64>(punten, 0, MaxPunten));
}

TJobResult Uitvoeren(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    const TPuntenJob job = Lees(session, jobData);
    const QString punt = job.Jury ? S("DKB_PUNTJURY") : S("DKB_PUNTLERAAR");
    const QString max = job.Jury ? S("DKB_MAXJURY") : S("DKB_MAXLERAAR");
    // Only the lines the job is about: a row pointing elsewhere is refused.
    QSet<qint64> lijnen;
    {
        QSqlQuery q = session.Exec(S("SELECT DKB_ID FROM DKOLOOPBAAN "
                                     "JOIN DKOVERIFICATIE ON DKV_ID = DKB_DKOVERIFICATIE_FK "
                                     "JOIN INUIT ON IU_ID = DKV_INUIT_FK "
                                     "JOIN INGERICHTVAK ON IV_ID = DKB_INGERICHTVAK_FK WHERE ") +
                                       LijnenVoorwaarde(job),
                                   LijnenParams(job));
        while (q.next())
            lijnen.insert(q.value(0).toLongLong());
    }
    // One job row as read back. Points and maximum stay QVariant because null (nothing entered) is
    // written differently from 0.
    struct TRij
    {
        qint64 ID;
        qint64 Lijn;
        bool Aangevinkt;
        bool Geslaagd;
        QVariant Punten;
        QVariant Maximum;
    };
    QList<TRij> rijen;
    {
        QSqlQuery q = session.Exec(S("SELECT J_ID, J_INTEGER1, J_BOOLEAN1, J_BOOLEAN2, J_CURRENCY1, J_CURRENCY2 "
                                     "FROM JOBDATA WHERE J_JOBID = :JOBID AND J_JOBTYPE = :JOBTYPE ORDER BY J_ID"),
                                   {{S("JOBID"), jobID}, {S("JOBTYPE"), JobIngavePunten}});
        while (q.next())
            rijen.append({q.value(0).toLongLong(), q.value(1).toLongLong(), q.value(2).toString() == S("+"),
                          q.value(3).toString() == S("+"), q.value(4), q.value(5)});
    }
    const QString gebruiker = session.UserName();
    for (const TRij& rij : std::as_const(rijen)) {
        // This also stops a line that was selected at preparation but has since left the
        // selection, for instance because its DKB_TOT now lies before the work date. The test
        // precedes the tick test, so unticked rows are held to it too.
        if (!lijnen.contains(rij.Lijn))
            Qumoutils::RaiseServerError(S("De rij %1 hoort niet bij deze ingave van punten.").arg(rij.ID));
        // The values shared by the updates of all three branches; each branch copies the list and
        // appends its own.
        const TParamValues sleutel{{S("ID"), rij.Lijn}, {S("DOOR"), gebruiker}, {S("OP"), QDateTime::currentDateTime()}};
        if (job.MaxActie != 0) {
            if (!rij.Aangevinkt)
                continue;
            const int nieuw = std::clamp(job.Max, 0, MaxPunten);
            QString sql = S("UPDATE DKOLOOPBAAN SET %1 = :MAX, DKB_VERANDERDDOOR = :DOOR, DKB_VERANDERDOP = :OP "
                            "WHERE DKB_ID = :ID").arg(max);
            // Emptiness is judged on the line's present value inside the update, not on the job
            // row, and 0 counts as empty.
            if (job.MaxActie == 3)
                sql += S(" AND (%1 IS NULL OR %1 = 0)").arg(max);
            TParamValues params = sleutel;
            params.append({S("MAX"), nieuw});
            session.Exec(sql, params);
            // The row takes its maximum from the line rather than from the requested value, since
            // action 3 may have left the line alone: with 20 stored and 25 requested, the row
            // shows 200000 (20).
            session.Exec(S("UPDATE JOBDATA SET J_CURRENCY2 = (SELECT %1 FROM DKOLOOPBAAN WHERE DKB_ID = :LIJN) * "
                           "10000 WHERE J_ID = :ID")
                             .arg(max),
                         {{S("LIJN"), rij.Lijn}, {S("ID"), rij.ID}});
        } else if (job.Geslaagd) {
            // Applies to every row, ticked or not. The bit operation works on the stored flags, so
            // the other bits survive: 33 with bit 5 (32) cleared gives 1, and setting it again
            // gives 33.
            TParamValues params = sleutel;
            params.append({S("BIT"), cBitGeslaagd});
            session.Exec(rij.Geslaagd
                             ? S("UPDATE DKOLOOPBAAN SET DKB_FLAGS = DKB_FLAGS | :BIT, DKB_VERANDERDDOOR = :DOOR, "
                                 "DKB_VERANDERDOP = :OP WHERE DKB_ID = :ID")
                             : S("UPDATE DKOLOOPBAAN SET DKB_FLAGS = DKB_FLAGS & ~:BIT, DKB_VERANDERDDOOR = :DOOR, "
                                 "DKB_VERANDERDOP = :OP WHERE DKB_ID = :ID"),
                         params);
        } else {
            // The 0 for an empty maximum is never used: both the limit test and the update below
            // look at the null first.
            const int maximum = rij.Maximum.isNull() ? 0 : LijnMaximum(rij.Maximum.toLongLong());
            QVariant punten;
            // Raw points are brought to hundredths: 75550 (7.555) gives (75550 + 50) / 100 = 756,
            // and -75550 gives -756. Empty points stay null and clear the line's points.
            if (!rij.Punten.isNull()) {
                const qint64 raw = rij.Punten.toLongLong();
                // Hundredths, halves away from zero.
                punten = (raw + (raw >= 0 ? cHonderdste / 2 : -cHonderdste / 2)) / cHonderdste;
                // Points the line already held pass as they are; new points
                // stay within the maximum.
                QSqlQuery huidig = session.Exec(S("SELECT %1 FROM DKOLOOPBAAN WHERE DKB_ID = :ID").arg(punt),
                                                {{S("ID"), rij.Lijn}});
                // Compared after rounding, in hundredths. A line that holds 1800 keeps its 18
                // points when its maximum is lowered to 15, whereas a change from 1700 to 1800 is
                // refused because 1800 > 15 x 100.
                const bool ongewijzigd = huidig.next() && !huidig.value(0).isNull() &&
                                         huidig.value(0).toLongLong() == punten.toLongLong();
                if (!ongewijzigd && !rij.Maximum.isNull() && punten.toLongLong() > qint64(maximum) * 100)
                    Qumoutils::RaiseServerError(S("Punten moet kleiner of gelijk zijn aan Max. punten."));
            }
            TParamValues params = sleutel;
            params.append({S("PUNT"), punten});
            // The maximum is written even if the points did not change, and an empty one clears
            // the line's maximum.
            params.append({S("MAX"), rij.Maximum.isNull() ? QVariant() : QVariant(maximum)});
            session.Exec(S("UPDATE DKOLOOPBAAN SET %1 = :PUNT, %2 = :MAX, DKB_VERANDERDDOOR = :DOOR, "
                           "DKB_VERANDERDOP = :OP WHERE DKB_ID = :ID")
                             .arg(punt, max),
                         params);
        }
    }
    return {};
}

} // namespace

// The write step works from the rows stored under the job's id, so preparation has to come first;
// without rows it changes nothing.
void RegisterDkopuntenJobs(TEmbeddedServer& server)
{
    // Each mode checks the right of its own screen.
    server.RegisterJobHandler(JobIngavePunten, {
                                                   .Prepare = Voorbereiden,
                                                   .Execute = Uitvoeren,
                                                   .Clean = [](TEmbeddedSession&, int, const QVariant&) {},
                                                   .RightsKey = S("*"),
                                               });
}

} // namespace Dkopuntenjobs
