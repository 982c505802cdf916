/*
 * Re-enrols the participants of one class (Bron) in another (Doel), in numbered steps that share
 * their state through JOBDATA. Step 0 writes one row of type 327 per participant, each with its
 * own job id for the enrolment wizard, job 347, in J_INTEGER11. Step 2 works out the amounts and
 * fills the wizard's rows, steps 1 and 4 copy later changes into them, and step 3 counts modules
 * already followed. Job 347 has to store the enrolments before step 5, which reads back the
 * enrolment and career ids it left in the course rows.
 */
#include "Vwoklasherinschrijvenjobs.h"

#include "Builtinjobs.h"
#include "Embeddedserver.h"
#include "comn/Qumoutils.h"
#include "rtl/Literal.h"

#include <QDate>
#include <QSqlQuery>
#include <QStringList>
#include <QVariantList>

#include <cmath>

namespace {

using Builtinjobs::DateOf;
using Builtinjobs::JobInt;
using Builtinjobs::RaiseBadJobData;
using Vwoklasherinschrijvenjobs::JobKlasHerinschrijven;

constexpr auto cRights = "TVWOKlasHerinschrijvenForm";
// The SQL texts below spell out 327 and 347, while rows are inserted through JobKlasHerinschrijven
// and cJobWizard. The numbers must agree, or inserted rows are not found again.
constexpr int cJobWizard = 347;
constexpr int cRecordRij = 1;
// Record types of job 347's rows: 0 the participant, 1 a course, 3 a payment, 4 an amount due.
// They also appear as plain numbers in the SQL.
constexpr int cWizardCursist = 0;
constexpr int cWizardCursus = 1;
constexpr int cWizardBetaling = 3;
constexpr int cWizardTeBetalen = 4;
// Both are bits of VL_FLAGS, not record types. Step 5 writes the first one back as a literal 8.
constexpr int cFinancierbaar = 8;
constexpr int cWachtlijst = 1;

struct TData
{
    // For the three ids, -1 stands for not given.
    int Bron = -1;
    int Betaalwijze = -1;
    int Doel = -1;
    int Stap = 0;
    int Selectie = 0;
    QDate Datum;
    // Pass mark, compared with VL_SCORE where a career has no evaluation code.
    double Drempel = 60;
};

// Seven values are required, but positions 1, 2, 4 and 6 may be null and then get their default.
// The source class and the step must be numbers. The date is not checked here: step 2 insists on a
// valid one, while step 3 falls back on today.
TData Lees(const QVariant& jobData)
{
    const QVariantList data = jobData.toList();
    if (data.size() < 7)
        RaiseBadJobData(JobKlasHerinschrijven);
    TData d;
    d.Bron = JobInt(data, 0, JobKlasHerinschrijven);
    d.Betaalwijze = data.at(1).isNull() ? -1 : JobInt(data, 1, JobKlasHerinschrijven);
    d.Doel = data.at(2).isNull() ? -1 : JobInt(data, 2, JobKlasHerinschrijven);
    d.Stap = JobInt(data, 3, JobKlasHerinschrijven);
    d.Selectie = data.at(4).isNull() ? 0 : JobInt(data, 4, JobKlasHerinschrijven);
    d.Datum = DateOf(data.at(5));
    d.Drempel = data.at(6).isNull() ? 60.0 : data.at(6).toDouble();
    return d;
}

QString Vlag(bool aan) { return aan ? S("+") : S("-"); }

// Currencies are kept in units of 1/10000.
qint64 Eenheden(double bedrag) { return std::llround(bedrag * 10000.0); }

// The target may be absent in the other steps, so only the steps that query its modules, 2 and 3,
// call this.
void VereistDoel(const TData& d)
{
    if (d.Doel <= 0)
        Qumoutils::RaiseServerError(S("Er is geen klas gekozen om in te schrijven."));
}

// --- step 0

void Ophalen(TEmbeddedSession& session, int jobID, const TData& d)
{
    // The job-347 runs of an earlier fetch go with it.
    QSqlQuery oud = session.Exec(S("SELECT J_INTEGER11 FROM JOBDATA WHERE J_JOBID = :J AND J_JOBTYPE = 327 "
                                   "AND J_TYPERECORD = 1 AND J_INTEGER11 IS NOT NULL"),
                                 {{S("J"), jobID}});
    // The wizard job ids are known only from the 327 rows. They must be read, and their 347 rows
    // deleted, before the 327 rows go; otherwise the wizard rows would stay behind with nothing
    // pointing to them.
    QList<int> wizards;
    while (oud.next())
        wizards << oud.value(0).toInt();
    for (int w : std::as_const(wizards))
        session.Exec(S("DELETE FROM JOBDATA WHERE J_JOBID = :J AND J_JOBTYPE = 347"), {{S("J"), w}});
    session.Exec(S("DELETE FROM JOBDATA WHERE J_JOBID = :J AND J_JOBTYPE = 327"), {{S("J"), jobID}});

    struct TRij
    {
        int Leerling = 0;
        int Verblijf = 0;
        QVariant Tarief;
        int Aantal = 0;
        int Geslaagd = 0;
        double Score = 0;
        QStringList Scores;
        bool Financierbaar = false;
    };
    QList<TRij> rijen;
    // One record per career in the source class, leaving out those on the waiting list. The sort
    // on participant comes first because the loop below starts a new group when the participant
    // changes.
    QSqlQuery q = session.Exec(
        S("SELECT IU_LEERLING_FK, IU_ID, VL_VWOTARIEF_FK, VL_SCORE, VL_SCORETEKST, EV.VWA_CODE, VL_FLAGS "
          "FROM VWOLOOPBAAN "
          "JOIN VWOINGMODULEVARIANT ON IMV_ID = VL_INGMODULEVARIANT_FK "
          "JOIN VWOINSCHRIJVING ON VWI_ID = VL_VWOINSCHRIJVING_FK "
          "JOIN INUIT ON IU_ID = VWI_INUIT_FK "
          "LEFT JOIN VWOPARAMS EV ON EV.VWA_ID = VL_EVALUATIERESULTAAT_FK "
          "WHERE IMV_VWOKLAS_FK = :K AND (VL_FLAGS & :W) = 0 "
          "ORDER BY IU_LEERLING_FK, IMV_LESVAN, VL_ID"),
        {{S("K"), d.Bron}, {S("W"), cWachtlijst}});
    while (q.next()) {
        const int leerling = q.value(0).toInt();
        // Stay, tariff and the financing flag come from the participant's first career, the one
        // with the earliest lesson start; later careers only add to the counts and scores.
        if (rijen.isEmpty() || rijen.last().Leerling != leerling) {
            TRij rij;
            rij.Leerling = leerling;
            rij.Verblijf = q.value(1).toInt();
            rij.Tarief = q.value(2);
            rij.Financierbaar = (q.value(6).toInt() & cFinancierbaar) != 0;
            rijen << rij;
        }
        TRij& rij = rijen.last();
        const QString resultaat = q.value(5).toString().trimmed().toUpper();
        const bool heeftScore = !q.value(3).isNull();
        const double score = q.value(3).toDouble();
        ++rij.Aantal;
        // The evaluation code goes before the score. With a threshold of 60, a 72 without a code
        // passes, while a 90 with a code other than GESLAAGD does not. A missing score without a
        // code never passes, even at threshold 0.
        if (resultaat == QLatin1String("GESLAAGD") || (resultaat.isEmpty() && heeftScore && score >= d.Drempel))
            ++rij.Geslaagd;
        // This is a sum, not an average: scores of 70 and 80 give 150, stored as 1500000. A
        // missing score adds 0.
        rij.Score += score;
        const QString tekst = q.value(4).toString().trimmed();
        rij.Scores << (tekst.isEmpty() ? (heeftScore ? QString::number(score) : S("-")) : tekst);
    }
    for (const TRij& rij : std::as_const(rijen)) {
        // Passed means every module passed. With two out of three the participant is ticked only
        // when Selectie is 1; each other value ticks those who passed them all.
        const bool geslaagd = rij.Aantal > 0 && rij.Geslaagd == rij.Aantal;
        const bool gekozen = d.Selectie == 1 ? !geslaagd : geslaagd;
        // Each row gets its wizard job id here, ticked or not, so a row ticked afterwards can go
        // through the later steps too.
        const qint64 wizard = session.GetNewID(S("GEN_JOBID"));
        session.InsertJobRow(JobKlasHerinschrijven, jobID, cRecordRij,
                             {{S("J_INTEGER1"), rij.Leerling},
                              {S("J_INTEGER2"), rij.Verblijf},
                              {S("J_INTEGER3"), 0},
                              {S("J_INTEGER4"), d.Betaalwijze > 0 ? QVariant(d.Betaalwijze) : QVariant()},
                              {S("J_INTEGER5"), rij.Tarief},
                              {S("J_INTEGER6"), rij.Aantal},
                              {S("J_INTEGER7"), rij.Geslaagd},
                              {S("J_INTEGER11"), wizard},
                              {S("J_BOOLEAN1"), Vlag(gekozen)},
                              {S("J_BOOLEAN2"), Vlag(geslaagd)},
                              {S("J_BOOLEAN3"), Vlag(false)},
                              {S("J_BOOLEAN4"), Vlag(false)},
                              {S("J_BOOLEAN5"), Vlag(rij.Financierbaar)},
                              {S("J_CURRENCY1"), Eenheden(rij.Score)},
                              {S("J_LONGTEXT1"), rij.Scores.join(S(", ")).left(80)}});
    }
}

// --- the ticked rows

struct TGekozen
{
    // Id is the J_ID of the 327 row and Wizard the job id of its 347 rows. TeBetalen and Betaald
    // are in units of 1/10000.
    qint64 Id;
    int Leerling;
    int Verblijf;
    int Wizard;
    QVariant Tarief;
    QVariant Betaalwijze;
    qint64 TeBetalen;
    qint64 Betaald;
};

// Reads the ticks as they stand now, so steps 1, 2 and 4 follow changes made since step 0. Empty
// amounts become 0, which is what rows hold before step 2 has run.
QList<TGekozen> Gekozen(TEmbeddedSession& session, int jobID)
{
    QList<TGekozen> rijen;
    QSqlQuery q = session.Exec(S("SELECT J_ID, J_INTEGER1, J_INTEGER2, J_INTEGER11, J_INTEGER5, J_INTEGER4, "
                                 "J_CURRENCY2, J_CURRENCY3 FROM JOBDATA WHERE J_JOBID = :J AND J_JOBTYPE = 327 "
                                 "AND J_TYPERECORD = 1 AND J_BOOLEAN1 = '+' ORDER BY J_ID"),
                               {{S("J"), jobID}});
    while (q.next())
        rijen << TGekozen{q.value(0).toLongLong(), q.value(1).toInt(), q.value(2).toInt(), q.value(3).toInt(),
                          q.value(4), q.value(5), q.value(6).toLongLong(), q.value(7).toLongLong()};
    return rijen;
}

// --- step 2

void BerekenGelden(TEmbeddedSession& session, int jobID, const TData& d)
{
    // Hours, extra amounts and material are the same for everyone in the target class and are
    // added up once; only the tariff differs per participant.
    VereistDoel(d);
    if (!d.Datum.isValid())
        Qumoutils::RaiseServerError(S("Er is geen inschrijvingsdatum gegeven."));
    struct TModule
    {
        int Imv;
        int Cio;
        int Instelling;
        QDate Van;
        QVariant Tot;
    };
    QList<TModule> modules;
    int uren = 0;
    double extra = 0;
    double materiaal = 0;
    // Material counts just the detail rows of type 'M' with flag bit 1 set, and a missing quantity
    // counts as one piece.
    QSqlQuery m = session.Exec(
        S("SELECT IMV_ID, IMV_INGOPLEIDINGSVARIANT_FK, VWK_INSTELLING_FK, IMV_VAN, IMV_TOT, "
          "COALESCE(VMV_LESTIJDENINSCHRIJVINGSGELD, 0), COALESCE(IMV_EXTRABEDRAG, 0), "
          "(SELECT COALESCE(SUM(IMD_KOSTPRIJS * COALESCE(IMD_AANTAL, 1)), 0) FROM VWOINGMODULEVARIANTDETAIL "
          "  WHERE IMD_INGMODULEVARIANT_FK = IMV_ID AND IMD_RECORDTYPE = 'M' AND (IMD_FLAGS & 1) <> 0) "
          "FROM VWOINGMODULEVARIANT JOIN VWOKLAS ON VWK_ID = IMV_VWOKLAS_FK "
          "JOIN VWOMODULEVARIANT ON VMV_ID = IMV_VWOMODULEVARIANT_FK "
          "WHERE IMV_VWOKLAS_FK = :K ORDER BY IMV_LESVAN, IMV_ID"),
        {{S("K"), d.Doel}});
    while (m.next()) {
        modules << TModule{m.value(0).toInt(), m.value(1).toInt(), m.value(2).toInt(), DateOf(m.value(3)), m.value(4)};
        uren += m.value(5).toInt();
        // Extra amounts are currency units.
        extra += m.value(6).toLongLong() / 10000.0;
        materiaal += m.value(7).toDouble();
    }
    // Without modules the amounts would be 0 and the wizard would get no course rows, so the step
    // stops before it touches a row.
    if (modules.isEmpty())
        Qumoutils::RaiseServerError(S("De gekozen klas heeft geen modules."));
    for (const TGekozen& rij : Gekozen(session, jobID)) {
        // A row without a tariff, or with one that no longer exists, pays 0 per hour and is left
        // with the extra and material amounts.
        double tarief = 0;
        if (!rij.Tarief.isNull()) {
            QSqlQuery t = session.Exec(S("SELECT COALESCE(VTA_BEDRAGVOORCURSISTEN, 0) FROM VWOTARIEF WHERE VTA_ID = :T"),
                                       {{S("T"), rij.Tarief}});
            if (t.next())
                tarief = t.value(0).toDouble();
        }
        // Example: 60 hours at 1.5 with 5 extra and 10 material gives 105, or 1050000 units.
        // Rounding happens once, on the total.
        const qint64 bedrag = Eenheden(uren * tarief + extra + materiaal);
        // The amount due and the amount paid both start at the full sum, so running this step
        // again overwrites amounts changed in the meantime.
        session.Exec(S("UPDATE JOBDATA SET J_INTEGER9 = :U, J_FLOAT1 = :F, J_CURRENCY4 = :E, J_CURRENCY5 = :M, "
                       "J_CURRENCY2 = :B, J_CURRENCY3 = :B WHERE J_ID = :ID"),
                     {{S("U"), uren}, {S("F"), tarief}, {S("E"), Eenheden(extra)}, {S("M"), Eenheden(materiaal)},
                      {S("B"), bedrag}, {S("ID"), rij.Id}});
        // All the wizard's rows go, amounts due and payments included. A repeat therefore does not
        // double the courses, but step 1 or 4 has to run again to bring the payment back.
        session.Exec(S("DELETE FROM JOBDATA WHERE J_JOBID = :J AND J_JOBTYPE = 347"), {{S("J"), rij.Wizard}});
        session.InsertJobRow(cJobWizard, rij.Wizard, cWizardCursist,
                             {{S("J_INTEGER1"), rij.Leerling}, {S("J_INTEGER2"), rij.Verblijf}});
        // One course row per module. J_DATE1 is the later of enrolment date and module start:
        // enrolling on 10 October gives 10 October for a module that began on 1 September, and 1
        // February for one that begins then. J_DATE3 keeps the enrolment date itself.
        for (const TModule& mod : std::as_const(modules))
            session.InsertJobRow(cJobWizard, rij.Wizard, cWizardCursus,
                                 {{S("J_INTEGER1"), rij.Leerling},
                                  {S("J_INTEGER2"), rij.Verblijf},
                                  {S("J_INTEGER4"), mod.Imv},
                                  {S("J_INTEGER5"), mod.Cio},
                                  {S("J_INTEGER6"), rij.Tarief},
                                  {S("J_INTEGER16"), mod.Instelling},
                                  {S("J_BOOLEAN1"), Vlag(false)},
                                  {S("J_DATE1"), qMax(d.Datum, mod.Van)},
                                  {S("J_DATE2"), mod.Tot},
                                  {S("J_DATE3"), d.Datum}});
    }
}

// --- steps 1 and 4

void ZetInWizard(TEmbeddedSession& session, int jobID)
{
    // Can be repeated: the second time the difference below is 0 and the payment row is replaced,
    // so nothing is counted twice. It builds on the course rows made in step 2.
    for (const TGekozen& rij : Gekozen(session, jobID)) {
        session.Exec(S("UPDATE JOBDATA SET J_INTEGER6 = :T WHERE J_JOBID = :J AND J_JOBTYPE = 347 AND J_TYPERECORD = 1"),
                     {{S("T"), rij.Tarief}, {S("J"), rij.Wizard}});
        session.Exec(S("UPDATE JOBDATA SET J_INTEGER5 = :T WHERE J_JOBID = :J AND J_JOBTYPE = 347 AND J_TYPERECORD = 4"),
                     {{S("T"), rij.Tarief}, {S("J"), rij.Wizard}});
        // The amounts due add up to what the participant pays: the first
        // carries the difference, or one is made when there is none.
        QSqlQuery t = session.Exec(S("SELECT J_ID, COALESCE(J_CURRENCY1, 0) FROM JOBDATA WHERE J_JOBID = :J "
                                     "AND J_JOBTYPE = 347 AND J_TYPERECORD = 4 ORDER BY J_ID"),
                                   {{S("J"), rij.Wizard}});
        // 0 means no row seen yet, and it is also how the code below knows that there are no
        // amounts due.
        qint64 eerste = 0;
        qint64 som = 0;
        while (t.next()) {
            if (eerste == 0)
                eerste = t.value(0).toLongLong();
            som += t.value(1).toLongLong();
        }
        if (eerste != 0) {
            // Example: rows of 600000 and 450000 add up to 1050000. If the participant is to pay
            // 1000000, the difference of -50000 brings the first row to 550000 and leaves the
            // second alone.
            session.Exec(S("UPDATE JOBDATA SET J_CURRENCY1 = COALESCE(J_CURRENCY1, 0) + :D WHERE J_ID = :ID"),
                         {{S("D"), rij.TeBetalen - som}, {S("ID"), eerste}});
        } else if (rij.TeBetalen != 0) {
            // The new amount hangs on the wizard's first course row: J_INTEGER6 takes that row's
            // J_ID, J_INTEGER8 its module variant and J_INTEGER10 its training variant. Without a
            // course row no amount is made.
            QSqlQuery c = session.Exec(S("SELECT J_ID, J_INTEGER4, J_INTEGER5 FROM JOBDATA WHERE J_JOBID = :J "
                                         "AND J_JOBTYPE = 347 AND J_TYPERECORD = 1 ORDER BY J_ID"),
                                       {{S("J"), rij.Wizard}});
            if (c.next())
                session.InsertJobRow(cJobWizard, rij.Wizard, cWizardTeBetalen,
                                     {{S("J_INTEGER4"), 0},
                                      {S("J_INTEGER5"), rij.Tarief},
                                      {S("J_INTEGER6"), c.value(0)},
                                      {S("J_INTEGER8"), c.value(1)},
                                      {S("J_INTEGER10"), c.value(2)},
                                      {S("J_CURRENCY1"), rij.TeBetalen},
                                      {S("J_BOOLEAN1"), Vlag(false)},
                                      {S("J_BOOLEAN2"), Vlag(true)}});
        }
        // Removed even when nothing was paid, so lowering the paid amount to 0 also takes away an
        // earlier payment.
        session.Exec(S("DELETE FROM JOBDATA WHERE J_JOBID = :J AND J_JOBTYPE = 347 AND J_TYPERECORD = 3"),
                     {{S("J"), rij.Wizard}});
        if (rij.Betaald > 0) {
            QSqlQuery c = session.Exec(S("SELECT J_INTEGER5 FROM JOBDATA WHERE J_JOBID = :J AND J_JOBTYPE = 347 "
                                         "AND J_TYPERECORD = 1 ORDER BY J_ID"),
                                       {{S("J"), rij.Wizard}});
            // The whole payment is booked on the training variant of the first course row, even
            // when the class has modules of several.
            const QVariant cio = c.next() ? c.value(0) : QVariant();
            session.InsertJobRow(cJobWizard, rij.Wizard, cWizardBetaling,
                                 {{S("J_INTEGER4"), rij.Betaalwijze}, {S("J_INTEGER10"), cio},
                                  {S("J_CURRENCY1"), rij.Betaald}});
        }
    }
}

// --- step 3

void ControleGevolgd(TEmbeddedSession& session, int jobID, const TData& d)
{
    VereistDoel(d);
    // Counts, for all rows and not just the ticked ones, the modules of the target class the
    // participant has passed or has a career in that ends on or after the date. Comparing modules
    // instead of variants makes another variant of the same module count too, and DISTINCT counts
    // a module once when the class offers it twice.
    session.Exec(S("UPDATE JOBDATA SET J_INTEGER12 = ("
                   "SELECT COUNT(DISTINCT DM.VMV_VWOMODULE_FK) FROM VWOINGMODULEVARIANT DI "
                   "JOIN VWOMODULEVARIANT DM ON DM.VMV_ID = DI.IMV_VWOMODULEVARIANT_FK "
                   "WHERE DI.IMV_VWOKLAS_FK = :K AND EXISTS ("
                   "  SELECT 1 FROM VWOLOOPBAAN JOIN VWOINSCHRIJVING ON VWI_ID = VL_VWOINSCHRIJVING_FK "
                   "  JOIN VWOINGMODULEVARIANT GI ON GI.IMV_ID = VL_INGMODULEVARIANT_FK "
                   "  JOIN VWOMODULEVARIANT GM ON GM.VMV_ID = GI.IMV_VWOMODULEVARIANT_FK "
                   "  LEFT JOIN VWOPARAMS EV ON EV.VWA_ID = VL_EVALUATIERESULTAAT_FK "
                   "  WHERE VWI_LEERLING_FK = JOBDATA.J_INTEGER1 AND GM.VMV_VWOMODULE_FK = DM.VMV_VWOMODULE_FK "
                   "    AND (EV.VWA_CODE = 'GESLAAGD' OR VL_TOT >= :D))) "
                   "WHERE J_JOBID = :J AND J_JOBTYPE = 327 AND J_TYPERECORD = 1"),
                 {{S("K"), d.Doel}, {S("D"), d.Datum.isValid() ? d.Datum : QDate::currentDate()}, {S("J"), jobID}});
}

// --- step 5

void NaVerwerking(TEmbeddedSession& session, int jobID, const TData& d)
{
    struct TVerwerkt
    {
        qint64 Id;
        int Leerling;
        int Wizard;
        bool Financierbaar;
    };
    QList<TVerwerkt> rijen;
    // J_BOOLEAN4 starts as "-" in step 0 and is not set by these steps. The empty J_INTEGER8 picks
    // out rows not yet finished, so repeating the step leaves finished ones alone.
    QSqlQuery q = session.Exec(S("SELECT J_ID, J_INTEGER1, J_INTEGER11, J_BOOLEAN5 FROM JOBDATA WHERE J_JOBID = :J "
                                 "AND J_JOBTYPE = 327 AND J_TYPERECORD = 1 AND J_BOOLEAN4 = '+' "
                                 "AND J_INTEGER8 IS NULL ORDER BY J_ID"),
                               {{S("J"), jobID}});
    while (q.next())
        rijen << TVerwerkt{q.value(0).toLongLong(), q.value(1).toInt(), q.value(2).toInt(),
                           q.value(3).toString() == S("+")};
    for (const TVerwerkt& rij : std::as_const(rijen)) {
        QSqlQuery c = session.Exec(S("SELECT J_INTEGER3, J_INTEGER19 FROM JOBDATA WHERE J_JOBID = :J AND J_JOBTYPE = 347 "
                                     "AND J_TYPERECORD = 1 ORDER BY J_ID"),
                                   {{S("J"), rij.Wizard}});
        QVariant vwi;
        QList<int> loopbanen;
        while (c.next()) {
            // The first enrolment found is kept for the row, while the careers of all course rows
            // are collected for the update below.
            if (vwi.isNull() && !c.value(0).isNull())
                vwi = c.value(0);
            if (!c.value(1).isNull())
                loopbanen << c.value(1).toInt();
        }
        // No enrolment was stored for this participant. J_INTEGER8 stays empty, so a later run of
        // the step looks at the row again.
        if (vwi.isNull())
            continue;
        session.Exec(S("UPDATE JOBDATA SET J_INTEGER8 = :VWI WHERE J_ID = :ID"), {{S("VWI"), vwi}, {S("ID"), rij.Id}});
        // The participant's career in the source class with the latest end date supplies the work
        // situations, the employment status and the diploma status for the new careers.
        QSqlQuery b = session.Exec(
            S("SELECT VL_WERKSITUATIE1_FK, VL_WERKSITUATIE2_FK, VL_ARBEIDSSTATUUT_FK, VL_DIPLOMASOSTATUS_FK "
              "FROM VWOLOOPBAAN JOIN VWOINGMODULEVARIANT ON IMV_ID = VL_INGMODULEVARIANT_FK "
              "JOIN VWOINSCHRIJVING ON VWI_ID = VL_VWOINSCHRIJVING_FK "
              "WHERE IMV_VWOKLAS_FK = :K AND VWI_LEERLING_FK = :LL ORDER BY VL_TOT DESC, VL_ID"),
            {{S("K"), d.Bron}, {S("LL"), rij.Leerling}});
        const bool bron = b.next();
        for (int vl : std::as_const(loopbanen)) {
            // Changes just this one bit: flags 1 become 9 when it is set, and flags 9 become 1
            // when it is cleared.
            session.Exec(S("UPDATE VWOLOOPBAAN SET VL_FLAGS = CASE WHEN :F = 1 THEN VL_FLAGS | 8 ELSE VL_FLAGS & ~8 END "
                           "WHERE VL_ID = :VL"),
                         {{S("F"), rij.Financierbaar ? 1 : 0}, {S("VL"), vl}});
            // Without a career in the source class the four fields keep what they hold, instead of
            // being emptied.
            if (bron)
                session.Exec(S("UPDATE VWOLOOPBAAN SET VL_WERKSITUATIE1_FK = :W1, VL_WERKSITUATIE2_FK = :W2, "
                               "VL_ARBEIDSSTATUUT_FK = :AS, VL_DIPLOMASOSTATUS_FK = :DS WHERE VL_ID = :VL"),
                             {{S("W1"), b.value(0)}, {S("W2"), b.value(1)}, {S("AS"), b.value(2)},
                              {S("DS"), b.value(3)}, {S("VL"), vl}});
        }
    }
}

} // namespace

namespace Vwoklasherinschrijvenjobs {

void RegisterVwoklasherinschrijvenJobs(TEmbeddedServer& server)
{
    TServerJobHandler job;
    job.RightsKey = S(cRights);
    job.Prepare = [](TEmbeddedSession& session, int jobID, const QVariant& jobData) {
        const TData d = Lees(jobData);
        // Prepare accepts nothing but the fetch; the other steps go through Execute, which can
        // also fetch again.
        if (d.Stap != 0)
            RaiseBadJobData(JobKlasHerinschrijven);
        Ophalen(session, jobID, d);
    };
    job.Execute = [](TEmbeddedSession& session, int jobID, const QVariant& jobData) {
        const TData d = Lees(jobData);
        switch (d.Stap) {
        case 0:
            Ophalen(session, jobID, d);
            break;
        // Steps 1 and 4 do the same work: both bring the wizard's rows in line with the ticked
        // rows.
        case 1:
        case 4:
            ZetInWizard(session, jobID);
            break;
        case 2:
            BerekenGelden(session, jobID, d);
            break;
        case 3:
            ControleGevolgd(session, jobID, d);
            break;
        case 5:
            NaVerwerking(session, jobID, d);
            break;
        default:
            RaiseBadJobData(JobKlasHerinschrijven);
        }
        return TJobResult{};
    };
    // Cleaning removes the run's rows; the screen cleans each row's job 347.
    job.Clean = [](TEmbeddedSession&, int, const QVariant&) {};
    server.RegisterJobHandler(JobKlasHerinschrijven, job);
}

} // namespace Vwoklasherinschrijvenjobs
