// Entering pupils' absences on the server: job 17 prepares a class's rows
// for a date with the absences stored on each half and puts the changed
// halves on the absences; the per-pupil absences show another school's
// rows but the server writes only the enrolment's own.

#include "Moduletest.h"
#include "attendance/Afwezigheidsjobs.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Datetime.h"
#include "school/Schooljobs.h"
#include "rtl/Literal.h"

#include <QSqlQuery>
#include <QVariantList>

#include <gtest/gtest.h>

namespace {

constexpr int cJob = Afwezigheidsjobs::JobVerwerkenIngaveAfwezigheden;
constexpr int cKlas6A = 5;
constexpr int cZiekte = 1;
constexpr int cPersoonlijk = 3;

// The tests drive the job in its own order: Prepare fills JOBDATA, SQL on JOBDATA stands in for
// what a user changes, ExecuteJob turns those rows into AFWEZIGHEID records, and Rows and Absences
// read both sides back as text.
class AfwezigheidsingaveTest : public TModuleTest
{
protected:
    AfwezigheidsingaveTest() : TModuleTest("AfwezigheidsingaveTest") {}

    void SetUp() override
    {
        // The base fixture comes first; the school jobs are then registered on its server, before
        // a test asks for job 17.
        TModuleTest::SetUp();
        Schooljobs::RegisterSchoolJobs(FServer.Server());
    }

    // The same list goes to PrepareJob, ExecuteJob and CleanJob, so a test builds it from one date
    // for all three steps.
    QVariantList Data(const QDate& date) const
    {
        return {cKlas6A, Sysutils::QDateToDateTime(date), 0};
    }

    // Each call draws a new ID from GEN_JOBID, so two prepared dates in one test keep their
    // JOBDATA rows apart. The returned ID is the key for reading, changing and cleaning those
    // rows.
    int Prepare(const QDate& date)
    {
        const int jobID = int(FServer.Session()->GetNewID(S("GEN_JOBID")));
        FServer.Session()->PrepareJob(cJob, jobID, Data(date));
        return jobID;
    }

    // Per enrolment: "morning code/remark|afternoon code/remark" as prepared.
    QMap<int, QString> Rows(int jobID)
    {
        // J_INTEGER3 holds the enrolment and becomes the key. Each half then gives its code
        // letter, code ID and remark, in that order. A NULL reads as empty text, so a half without
        // an absence leaves just its two spaces, as in "  |  |0".
        QSqlQuery q = FServer.Session()->Exec(
            S("SELECT J_INTEGER3, J_SHORTTEXT2, J_INTEGER8, J_EXTRALONGTEXT2, J_SHORTTEXT3, J_INTEGER11, "
              "J_EXTRALONGTEXT4, J_INTEGER13 FROM JOBDATA WHERE J_JOBID = %1 AND J_JOBTYPE = 17")
                .arg(jobID));
        // A second row for the same enrolment would replace the first here, so the size of the map
        // counts enrolments, not JOBDATA rows.
        QMap<int, QString> rows;
        while (q.next())
            rows[q.value(0).toInt()] = S("%1 %2 %3|%4 %5 %6|%7")
                                           .arg(q.value(1).toString(), q.value(2).toString(), q.value(3).toString(),
                                                q.value(4).toString(), q.value(5).toString(), q.value(6).toString(),
                                                q.value(7).toString());
        return rows;
    }

    // The enrolment's dated absences: "van/uur-tot/uur code comment".
    QStringList Absences(int iuID)
    {
        // Weekly absences and records with a creation stamp are left out, so the expected lists
        // hold just the plain dated ones. Ordering by start date and half puts the pieces of a
        // split absence in calendar order.
        QSqlQuery q = FServer.Session()->Exec(
            S("SELECT AF_VAN, AF_VANUUR, AF_TOT, AF_TOTUUR, AF_CODE_FKP, AF_COMMENTAAR FROM AFWEZIGHEID "
              "WHERE AF_INUIT_FK = %1 AND AF_VANWEEKDAG = 0 AND AF_CREATEDON IS NULL ORDER BY AF_VAN, AF_VANUUR")
                .arg(iuID));
        // Trimming drops the space that an absence without a comment would leave at the end.
        QStringList rows;
        while (q.next())
            rows << S("%1/%2-%3/%4 %5 %6")
                        .arg(q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
                             q.value(3).toString(), q.value(4).toString(), q.value(5).toString())
                        .trimmed();
        return rows;
    }
};

} // namespace

// The 7th, the 14th and 11 January 2027 are all Mondays, so Wout's weekly afternoon applies to
// each of them. On the last two a dated absence covers the same half and must win.
TEST_F(AfwezigheidsingaveTest, PrepareShowsStoredHalvesDatedBeforeWeekly)
{
    // Monday 7 December: Wout's weekly Monday afternoon; Lotte is ill on
    // the 8th, dated over the whole day.
    const QMap<int, QString> monday = Rows(Prepare(QDate(2026, 12, 7)));
    // Pupils without any absence get a row too, as enrolment 1 shows here.
    ASSERT_EQ(monday.size(), 6);
    EXPECT_EQ(monday.value(1), S("  |  |0"));
    EXPECT_EQ(monday.value(2), S("  |P 3 Logopedie op maandagnamiddag|0"));
    const QMap<int, QString> tuesday = Rows(Prepare(QDate(2026, 12, 8)));
    // One record from half 1 to half 2 is shown on both halves, each with the same code and
    // remark.
    EXPECT_EQ(tuesday.value(1), S("Z 1 Griep|Z 1 Griep|0"));
    EXPECT_EQ(tuesday.value(2), S("  |  |0"));

    // Start and end are both half 2, so only the afternoon is covered, and weekday 0 makes the
    // record a dated one. It has no comment, so the expected "Z 1 " also shows that the remark of
    // the weekly absence does not slip in.
    Exec(S("INSERT INTO AFWEZIGHEID (AF_ID, AF_INUIT_FK, AF_CODE_FKP, AF_VAN, AF_VANUUR, AF_TOT, AF_TOTUUR, "
           "AF_VANWEEKDAG, AF_TOTWEEKDAG) VALUES (900, 2, 1, '2027-01-11', 2, '2027-01-11', 2, 0, 0)"));
    EXPECT_EQ(Rows(Prepare(QDate(2027, 1, 11))).value(2), S("  |Z 1 |0"));
    // A coded absence a parent reported counts like any other.
    EXPECT_EQ(Rows(Prepare(QDate(2026, 12, 14))).value(2), S("D 2 |D 2 |0"));
}

TEST_F(AfwezigheidsingaveTest, ExecuteOverwritesChangedHalvesOnly)
{
    const QDate date(2026, 12, 8);
    const int jobID = Prepare(date);
    // Lotte's afternoon cleared, Wout's morning coded with a remark, the
    // rest untouched.
    Exec(S("UPDATE JOBDATA SET J_INTEGER11 = NULL, J_SHORTTEXT3 = NULL WHERE J_JOBID = %1 AND J_INTEGER3 = 1")
             .arg(jobID));
    // QString::arg fills the lowest numbered marker first, so jobID goes to %1 and the code to %2,
    // although %2 stands earlier in the statement.
    Exec(S("UPDATE JOBDATA SET J_INTEGER8 = %2, J_SHORTTEXT2 = 'P', J_EXTRALONGTEXT2 = 'Tandarts' "
           "WHERE J_JOBID = %1 AND J_INTEGER3 = 2")
             .arg(jobID)
             .arg(cPersoonlijk));
    FServer.Session()->ExecuteJob(cJob, jobID, Data(date));
    // Lotte's record ran from half 1 to half 2. With the afternoon cleared it ends at half 1 and
    // keeps its code and remark. The afternoon's remark was left in JOBDATA, and without a code no
    // record comes from it.
    EXPECT_EQ(Absences(1), QStringList{S("2026-12-08/1-2026-12-08/1 1 Griep")});
    EXPECT_EQ(Absences(2), QStringList{S("2026-12-08/1-2026-12-08/1 3 Tandarts")});
    // Rows with two empty halves that nobody changed must not produce records.
    EXPECT_TRUE(Absences(3).isEmpty());
    FServer.Session()->CleanJob(cJob, jobID, Data(date));
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBID = %1").arg(jobID)).toInt(), 0);
}

// The absence covers six halves, from the 7th half 1 to the 9th half 2. Recoding the afternoon of
// the 8th leaves three halves before it, the half itself and two halves after it, so one record
// becomes three and no half is lost.
TEST_F(AfwezigheidsingaveTest, ExecuteSplitsALongerAbsenceAroundTheHalf)
{
    Exec(S("INSERT INTO AFWEZIGHEID (AF_ID, AF_INUIT_FK, AF_CODE_FKP, AF_VAN, AF_VANUUR, AF_TOT, AF_TOTUUR, "
           "AF_VANWEEKDAG, AF_TOTWEEKDAG, AF_COMMENTAAR) VALUES (900, 3, 1, '2026-12-07', 1, '2026-12-09', 2, 0, 0, "
           "'Week')"));
    const QDate date(2026, 12, 8);
    const int jobID = Prepare(date);
    // Only the code ID changes; the letter and the remark stay as prepared. The new piece
    // therefore gets code 3 and still carries "Week".
    Exec(S("UPDATE JOBDATA SET J_INTEGER11 = %2 WHERE J_JOBID = %1 AND J_INTEGER3 = 3").arg(jobID).arg(cPersoonlijk));
    FServer.Session()->ExecuteJob(cJob, jobID, Data(date));
    EXPECT_EQ(Absences(3), (QStringList{S("2026-12-07/1-2026-12-08/1 1 Week"), S("2026-12-08/2-2026-12-08/2 3 Week"),
                                        S("2026-12-09/1-2026-12-09/2 1 Week")}));
}

TEST_F(AfwezigheidsingaveTest, ExecuteRefusesAnotherSchoolsCodeAndLeavesEverything)
{
    const QDate date(2026, 12, 8);
    const int jobID = Prepare(date);
    // Code 6 belongs to the secondary school.
    Exec(S("UPDATE JOBDATA SET J_INTEGER8 = 6 WHERE J_JOBID = %1 AND J_INTEGER3 = 3").arg(jobID));
    // This change is valid by itself. It is there to show that the refused code on enrolment 3
    // also holds back the changes of other pupils.
    Exec(S("UPDATE JOBDATA SET J_INTEGER11 = NULL WHERE J_JOBID = %1 AND J_INTEGER3 = 1").arg(jobID));
    EXPECT_ANY_THROW(FServer.Session()->ExecuteJob(cJob, jobID, Data(date)));
    // Still one record up to half 2: had Lotte's cleared afternoon been written, it would end at
    // half 1.
    EXPECT_EQ(Absences(1), QStringList{S("2026-12-08/1-2026-12-08/2 1 Griep")});
    EXPECT_TRUE(Absences(3).isEmpty());
}

TEST_F(AfwezigheidsingaveTest, PupilAbsencesShowOtherSchoolButWriteOnlyOwn)
{
    // Lotte also follows lessons in the secondary school this year, which
    // entered an absence of its own.
    Exec(S("INSERT INTO INUIT (IU_ID, IU_LEERLING_FK, IU_SCHOOL_FK, IU_DATUMINSCHRIJVING, IU_DATUMUITSCHRIJVING) "
           "VALUES (900, 1, 2, '2026-09-01', '2999-06-30')"));
    Exec(S("INSERT INTO AFWEZIGHEID (AF_ID, AF_INUIT_FK, AF_CODE_FKP, AF_VAN, AF_VANUUR, AF_TOT, AF_TOTUUR, "
           "AF_VANWEEKDAG, AF_TOTWEEKDAG) VALUES (900, 900, 8, '2026-12-10', 1, '2026-12-10', 2, 0, 0)"));
    // The parameters must have their values before Open, because they decide which enrolment and
    // work date the server answers for.
    TQumoClientDataSet afw(S("DSPLeerlingAfwezig"));
    afw.ParamByName(S("IU_ID"))->SetValue(1);
    afw.ParamByName(S("WERKDATUM"))->SetValue(QDate(2026, 12, 17));
    afw.Open();
    QStringList rows;
    for (afw.First(); !afw.Eof(); afw.Next())
        rows << S("%1 %2 %3 %4")
                    .arg(afw.FieldByName(S("AF_ID"))->AsString(), afw.FieldByName(S("AC_DISCIMUS"))->AsString(),
                         afw.FieldByName(S("SC_ID"))->AsString(), afw.FieldByName(S("EIGENSC_ID"))->AsString());
    // Both rows end in 1, the school of the enrolment asked for, while the third value is the
    // school of the absence itself. Record 900 has 2 and 1 there, and that difference marks it as
    // another school's row.
    EXPECT_EQ(rows, (QStringList{S("101 Z 1 1"), S("900 B 2 1")}));

    ASSERT_TRUE(afw.Locate(S("AF_ID"), QVariant(900)));
    EXPECT_ANY_THROW({
        afw.Edit();
        afw.FieldByName(S("AF_COMMENTAAR"))->SetAsString(S("Gewijzigd"));
        afw.Post();
        afw.ApplyUpdates(0);
    });
    // The record was inserted without a comment, so NULL means the refused change never reached
    // the table.
    EXPECT_TRUE(Value(S("SELECT AF_COMMENTAAR FROM AFWEZIGHEID WHERE AF_ID = 900")).isNull());

    // The refused change is dropped from the data set first; otherwise the next ApplyUpdates could
    // send it again together with the permitted one.
    afw.CancelUpdates();
    afw.Close();
    afw.Open();
    ASSERT_TRUE(afw.Locate(S("AF_ID"), QVariant(101)));
    afw.Edit();
    afw.FieldByName(S("AF_COMMENTAAR"))->SetAsString(S("Griep, met koorts"));
    afw.Post();
    afw.ApplyUpdates(0);
    EXPECT_EQ(Value(S("SELECT AF_COMMENTAAR FROM AFWEZIGHEID WHERE AF_ID = 101")).toString(), S("Griep, met koorts"));
}

TEST_F(AfwezigheidsingaveTest, ThePupilsSituationAndClassCalendarAreComputedPerEnrolment)
{
    TQumoClientDataSet leerplichtig(S("DSPLeerplichtig"));
    leerplichtig.ParamByName(S("IU_ID"))->SetValue(1);
    leerplichtig.ParamByName(S("WERKDATUM"))->SetValue(QDate(2026, 12, 17));
    leerplichtig.Open();
    ASSERT_EQ(leerplichtig.RecordCount(), 1);
    EXPECT_EQ(leerplichtig.FieldByName(S("LEERPLICHTIG"))->AsInteger(), 0);
    EXPECT_EQ(leerplichtig.FieldByName(S("P_CODE"))->AsString(), S("221"));

    TQumoClientDataSet loopbaan(S("DSPLeerlingAfwLoopbaan"));
    loopbaan.ParamByName(S("IU_ID"))->SetValue(1);
    loopbaan.ParamByName(S("WERKDATUM"))->SetValue(QDate(2026, 12, 17));
    loopbaan.Open();
    ASSERT_EQ(loopbaan.RecordCount(), 1);
    EXPECT_EQ(loopbaan.FieldByName(S("LB_VAN"))->AsDate(), QDate(2026, 9, 1));
    EXPECT_EQ(loopbaan.FieldByName(S("KL_KALENDER_FK"))->AsInteger(), 2102);
    const QStringList dagen = loopbaan.FieldByName(S("KA_KalenderDetails"))->AsString().split(QLatin1Char('\n'));
    // Twelve months of 31 slots make 372, so short months keep slots for days that do not exist.
    // The check is an ASSERT because the lookups below index the list directly.
    ASSERT_EQ(dagen.size(), 372);
    // Month slot times 31 plus the day minus 1, from September.
    const auto dag = [&](int maand, int d) { return dagen.at((maand + 12 - 9) % 12 * 31 + d - 1); };
    // For 7 December the month slot is (12 + 12 - 9) % 12 = 3, so the index is 3 * 31 + 7 - 1 =
    // 99. In the same way 18 November lies at 2 * 31 + 18 - 1 = 79.
    EXPECT_EQ(dag(12, 7), S("@"));
    EXPECT_EQ(dag(12, 9), S("@_"));
    EXPECT_EQ(dag(12, 12), S("WE@WE"));
    EXPECT_EQ(dag(12, 21), S("VA@VA"));
    EXPECT_EQ(dag(11, 18), S("*@*"));
    // Nothing is written through it.
    EXPECT_ANY_THROW(FServer.Session()->ApplyUpdates(S("DSPLeerlingAfwLoopbaan"), {}, {}, 0));
}
