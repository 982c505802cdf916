// The attendance jobs around the entry: the registration sheet of an
// enrolment (job 80), the codes collected per half day of a month (job
// 129) and job 17 for a list of pupils instead of a class.

#include "Moduletest.h"
#include "attendance/Afwezigheidsjobs.h"
#include "attendance/Afwezigheidsverzameljobs.h"
#include "attendance/Registratiefichejobs.h"
#include "db/Qumoclientdataset.h"
#include "db/Serverjobs.h"
#include "rtl/Datetime.h"
#include "school/Schooljobs.h"
#include "rtl/Literal.h"

#include <QSqlQuery>
#include <QVariantList>

#include <gtest/gtest.h>

namespace {

constexpr int cRegistratie = Registratiefichejobs::JobOpmakenRegistratiefiche;
// The collecting job is called with this number as its job ID too, so its runs share one fixed ID,
// while jobs 80 and 17 draw a new ID for each run.
constexpr int cVerzamelen = Afwezigheidsverzameljobs::JobVerzamelenAfwezigheidscodes;
constexpr int cIngave = Afwezigheidsjobs::JobVerwerkenIngaveAfwezigheden;

// Each test runs a job through the server and then compares database rows as text, with the
// columns of a row joined by "|".
class AfwezigheidsjobsTest : public TModuleTest
{
protected:
    AfwezigheidsjobsTest() : TModuleTest("AfwezigheidsjobsTest") {}

    // The base set-up comes first, because the school jobs are registered on the server it leaves
    // behind.
    void SetUp() override
    {
        TModuleTest::SetUp();
        Schooljobs::RegisterSchoolJobs(FServer.Server());
    }

    // JOBDATA is filtered on J_JOBID, so a fresh number from the generator keeps the rows of one
    // run apart from those of another.
    int NewJobID() { return int(FServer.Session()->GetNewID(S("GEN_JOBID"))); }

    QVariant Datum(const QDate& date) const { return Sysutils::QDateToDateTime(date); }

    // The caller picks the ID, which must still be free in AFWEZIGHEID. Hour 1 is the morning and
    // 2 the afternoon, and the end is inclusive: from the 11th hour 1 to the 12th hour 1 covers
    // three half days.
    void Absence(int id, int iuID, int code, const char* van, int vanUur, const char* tot, int totUur)
    {
        Exec(S("INSERT INTO AFWEZIGHEID (AF_ID, AF_INUIT_FK, AF_CODE_FKP, AF_VAN, AF_VANUUR, AF_TOT, AF_TOTUUR, "
               "AF_VANWEEKDAG, AF_TOTWEEKDAG) VALUES (%1, %2, %3, '%4', %5, '%6', %7, 0, 0)")
                 .arg(id)
                 .arg(iuID)
                 .arg(code)
                 .arg(S(van))
                 .arg(vanUur)
                 .arg(S(tot))
                 .arg(totUur));
    }

    // The collected codes of an enrolment in a month: "day half code own discimus".
    QStringList Verzameld(int iuID, const char* maand)
    {
        // The month is a prefix such as "2026-12", and the "%" left after it is the LIKE wildcard.
        // Descending order on the half puts "V" (morning) before "N" (afternoon), so the expected
        // lists run in time order.
        return Rows(S("SELECT LAF_DATUM, LAF_DAGDEEL, LAF_CODE, LAF_CODEEIGEN, LAF_CODEDISCIMUS FROM "
                      "LEERLINGAFWEZIGHEID WHERE LAF_INUIT_FK = %1 AND LAF_DATUM LIKE '%2%' "
                      "ORDER BY LAF_DATUM, LAF_DAGDEEL DESC")
                        .arg(iuID)
                        .arg(S(maand)));
    }

    // The scope says what the ID points at: 1 an enrolment, 2 a class, 3 an institution. Scope 4
    // is refused.
    void Verzamelen(const QDate& maand, int scope, int id)
    {
        FServer.Session()->ExecuteJob(cVerzamelen, cVerzamelen,
                                      QVariantList{Datum(maand), scope, id, Datum(QDate(2026, 12, 17)), 1});
    }
};

} // namespace

// --- job 80

TEST_F(AfwezigheidsjobsTest, RegistrationSheetHasHeadingAndTwelveMonthsOfDayCodes)
{
    const int jobID = NewJobID();
    FServer.Session()->ExecuteJob(cRegistratie, jobID, QVariantList{1, Datum(QDate(2026, 12, 17)), 0});
    // The sheet is read back by job ID and record type: type 1 is the single heading row, type 2
    // holds the months.
    TQumoClientDataSet fiche(S("DSPRegistratiefiche"));
    fiche.ParamByName(S("JOBID"))->SetValue(jobID);
    fiche.ParamByName(S("J_TYPERECORD"))->SetValue(1);
    fiche.Open();
    ASSERT_EQ(fiche.RecordCount(), 1);
    const auto veld = [&fiche](const char* name) { return fiche.FieldByName(S(name))->AsString(); };
    EXPECT_EQ(veld("J_INTEGER1") + S(" ") + veld("J_INTEGER2") + S(" ") + veld("J_INTEGER4"), S("1 1 5"));
    EXPECT_EQ(veld("J_TEXT1") + S(" ") + veld("J_TEXT2"), S("Peeters Lotte"));
    EXPECT_EQ(veld("J_TEXT8"), S("2026-2027"));
    EXPECT_EQ(veld("J_TEXT10"), S("221"));
    EXPECT_FALSE(veld("J_LONGTEXT1").isEmpty());
    EXPECT_FALSE(veld("J_TEXT5").isEmpty());
    EXPECT_EQ(fiche.FieldByName(S("J_DATE2"))->AsDate(), QDate(2026, 9, 1));
    EXPECT_EQ(fiche.FieldByName(S("J_DATE3"))->AsDate(), QDate(2027, 8, 31));
    // Closed before the type changes, so that the next Open reads the other rows. JOBID keeps the
    // value it was given above.
    fiche.Close();

    fiche.ParamByName(S("J_TYPERECORD"))->SetValue(2);
    fiche.Open();
    ASSERT_EQ(fiche.RecordCount(), 12);
    EXPECT_EQ(fiche.FieldByName(S("J_TEXT1"))->AsString(), S("september 2026"));
    // J_INTEGER1 numbers the months within the school year, not the calendar year: September is 1,
    // November 3 and December 4.
    ASSERT_TRUE(fiche.Locate(S("J_INTEGER1"), QVariant(4)));
    EXPECT_EQ(fiche.FieldByName(S("J_TEXT1"))->AsString(), S("december 2026"));
    // The memo has one line per day, written as morning@afternoon. The list counts from zero, so
    // index 7 is the 8th.
    const QStringList dagen = fiche.FieldByName(S("J_MEMO"))->AsString().split(QLatin1Char('\n'));
    ASSERT_EQ(dagen.size(), 31);
    // Ill on the 8th, the calendar's Wednesday afternoon, a weekend, the
    // Christmas holidays.
    EXPECT_EQ(dagen.at(7), S("Z@Z"));
    EXPECT_EQ(dagen.at(8), S("@_"));
    // The 12th is a Saturday, but the 22nd below is a Tuesday, so its "VA" can only come from the
    // holidays.
    EXPECT_EQ(dagen.at(11), S("WE@WE"));
    EXPECT_EQ(dagen.at(21), S("VA@VA"));
    EXPECT_EQ(fiche.FieldByName(S("J_INTEGER4"))->AsInteger(), 2);
    // Four characters a day for a fixed-width print.
    EXPECT_EQ(fiche.FieldByName(S("J_EXTRALONGTEXT1"))->AsString().mid(7 * 4, 4), S("Z   "));
    // The second text holds the afternoons. Day 9 starts at position 8 * 4 = 32, and only its
    // afternoon carries the mark.
    EXPECT_EQ(fiche.FieldByName(S("J_EXTRALONGTEXT2"))->AsString().mid(8 * 4, 4), S("_   "));

    // Prepared again, the sheet replaces the rows; cleaning removes them.
    FServer.Session()->PrepareJob(cRegistratie, jobID, QVariantList{1, Datum(QDate(2026, 12, 17)), 0});
    // One heading and twelve months make 13 rows; preparing without replacing would give 26.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBID = %1").arg(jobID)).toInt(), 13);
    // Cleaning gets an empty parameter list, so the job ID alone has to be enough to find the
    // rows.
    FServer.Session()->CleanJob(cRegistratie, jobID, QVariantList());
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBID = %1").arg(jobID)).toInt(), 0);
}

TEST_F(AfwezigheidsjobsTest, RegistrationSheetMarksDaysOutsideTheCareerAndNeedsARight)
{
    // Lotte's career starts only on 1 December.
    Exec(S("UPDATE LOOPBAAN SET LB_VAN = '2026-12-01' WHERE LB_INUIT_FK = 1 AND LB_VAN = '2026-09-01'"));
    const int jobID = NewJobID();
    FServer.Session()->ExecuteJob(cRegistratie, jobID, QVariantList{1, Datum(QDate(2026, 12, 17)), 0});
    const QStringList november = Value(S("SELECT J_MEMO FROM JOBDATA WHERE J_JOBID = %1 AND J_TYPERECORD = 2 "
                                         "AND J_INTEGER1 = 3")
                                           .arg(jobID))
                                     .toString()
                                     .split(QLatin1Char('\n'));
    // The memo has 31 lines for a shorter month too, which keeps a day's index the same in every
    // month.
    ASSERT_EQ(november.size(), 31);
    EXPECT_EQ(november.at(2), S("_@_"));      // Tuesday 3 November
    EXPECT_EQ(november.at(6), S("WE@WE"));    // a weekend stays a weekend
    EXPECT_EQ(november.at(30), S("@"));       // no 31 November

    FServer.CreateUser(S("zonder"));
    // The value 1 on this form is enough to run job 80, whereas job 129 further down refuses a
    // user who has just 1 on its own form.
    FServer.CreateUser(S("secretariaat"), {{S("TInUitschrijvingForm"), 1}});
    const auto zonder = FServer.Login(S("zonder"));
    const auto secretariaat = FServer.Login(S("secretariaat"));
    // Both users send the same data, so a difference in outcome can only come from their rights.
    const QVariant data = Serverjobs::CreateJobData({1, Datum(QDate(2026, 12, 17)), 0});
    EXPECT_ANY_THROW(Serverjobs::ExecuteJob(*zonder, cRegistratie, Serverjobs::GetJobID(*zonder), data));
    EXPECT_NO_THROW(Serverjobs::ExecuteJob(*secretariaat, cRegistratie, Serverjobs::GetJobID(*secretariaat), data));
    // This session ran the job successfully above, so the refusal is about enrolment 999 and not
    // about rights.
    EXPECT_ANY_THROW(FServer.Session()->ExecuteJob(cRegistratie, NewJobID(), QVariantList{999, Datum(QDate(2026, 12, 17)), 0}));
}

// --- job 129

TEST_F(AfwezigheidsjobsTest, CollectingAMonthKeepsUnchangedHalvesAndSkipsLeave)
{
    // Demo: Lotte's ill day is collected already.
    const QStringList voor = Rows(S("SELECT LAF_ID FROM LEERLINGAFWEZIGHEID WHERE LAF_INUIT_FK = 1 "
                                    "AND LAF_DATUM = '2026-12-08' ORDER BY LAF_ID"));
    // Two records, one per half day. Without this check the later comparison of IDs would also
    // pass on two empty lists.
    ASSERT_EQ(voor.size(), 2);
    // A personal reason on Thursday the 10th, over the Wednesday afternoon
    // (the calendar's leave) and over a weekend and the holidays.
    Absence(900, 1, 3, "2026-12-10", 1, "2026-12-10", 1);
    // This covers the whole Wednesday, yet only its morning may be collected, because the
    // afternoon is leave.
    Absence(901, 1, 4, "2026-12-09", 1, "2026-12-09", 2);
    // From Friday afternoon the 18th to Tuesday the 22nd. The weekend and the first holidays drop
    // out, which leaves the single half "2026-12-18|N".
    Absence(902, 1, 15, "2026-12-18", 2, "2026-12-22", 2);
    Verzamelen(QDate(2026, 12, 1), 1, 1);
    EXPECT_EQ(Verzameld(1, "2026-12"),
              (QStringList{S("2026-12-08|V|Z|Z|Z"), S("2026-12-08|N|Z|Z|Z"), S("2026-12-09|V|R|R|R"),
                           S("2026-12-10|V|P|P|P"), S("2026-12-18|N|L|L|L")}));
    // The same IDs show that the unchanged halves were left in place and not deleted and inserted
    // again.
    EXPECT_EQ(Rows(S("SELECT LAF_ID FROM LEERLINGAFWEZIGHEID WHERE LAF_INUIT_FK = 1 AND LAF_DATUM = '2026-12-08' "
                     "ORDER BY LAF_ID")),
              voor);

    // A change of code updates, a removed absence loses its record.
    Exec(S("UPDATE AFWEZIGHEID SET AF_CODE_FKP = 2 WHERE AF_ID = 900"));
    Exec(S("DELETE FROM AFWEZIGHEID WHERE AF_ID = 901"));
    // Kept to prove that the new code is written into the existing record of the 10th.
    const QString id10 = Value(S("SELECT LAF_ID FROM LEERLINGAFWEZIGHEID WHERE LAF_INUIT_FK = 1 "
                                 "AND LAF_DATUM = '2026-12-10'")).toString();
    // The second run has to bring the month in line with the changed absences: "P" becomes "D" on
    // the 10th, the 9th disappears and the rest stays.
    Verzamelen(QDate(2026, 12, 1), 1, 1);
    EXPECT_EQ(Verzameld(1, "2026-12"), (QStringList{S("2026-12-08|V|Z|Z|Z"), S("2026-12-08|N|Z|Z|Z"),
                                                    S("2026-12-10|V|D|D|D"), S("2026-12-18|N|L|L|L")}));
    EXPECT_EQ(Value(S("SELECT LAF_ID FROM LEERLINGAFWEZIGHEID WHERE LAF_INUIT_FK = 1 AND LAF_DATUM = '2026-12-10'"))
                  .toString(),
              id10);
}

TEST_F(AfwezigheidsjobsTest, CollectingAClassOrInstitutionTakesItsEnrolmentsInOneTransaction)
{
    Absence(900, 3, 1, "2027-01-11", 1, "2027-01-12", 1);
    // Scope 2 with class 5, which holds enrolments 2 and 3; both are checked below.
    Verzamelen(QDate(2027, 1, 1), 2, 5);
    EXPECT_EQ(Verzameld(3, "2027-01"),
              (QStringList{S("2027-01-11|V|Z|Z|Z"), S("2027-01-11|N|Z|Z|Z"), S("2027-01-12|V|Z|Z|Z")}));
    // Wout's weekly Monday afternoon from the demo.
    EXPECT_TRUE(Verzameld(2, "2027-01").contains(S("2027-01-11|N|P|P|P")));

    // A class of another institution is refused; an institution runs all
    // its classes; a failure in the middle leaves nothing half done.
    EXPECT_ANY_THROW(Verzamelen(QDate(2027, 1, 1), 2, 6));
    // Emptied so that what is found for February can only come from the run over the institution.
    Exec(S("DELETE FROM LEERLINGAFWEZIGHEID"));
    Absence(901, 3, 1, "2027-02-01", 1, "2027-02-01", 1);
    Verzamelen(QDate(2027, 2, 1), 3, 1);
    EXPECT_EQ(Verzameld(3, "2027-02"), QStringList{S("2027-02-01|V|Z|Z|Z")});
    EXPECT_TRUE(Verzameld(2, "2027-02").contains(S("2027-02-01|N|P|P|P")));
    // The institution is the same one that was accepted just above, so it is the scope 4 that is
    // refused.
    EXPECT_ANY_THROW(Verzamelen(QDate(2027, 2, 1), 4, 1));

    // Another user with the right runs it under the same job id.
    FServer.CreateUser(S("verzamelaar"), {{S("TVerzamelenAfwForm"), 15}});
    const auto verzamelaar = FServer.Login(S("verzamelaar"));
    EXPECT_NO_THROW(Serverjobs::ExecuteJob(
        *verzamelaar, cVerzamelen, cVerzamelen,
        Serverjobs::CreateJobData({Datum(QDate(2027, 2, 1)), 1, 3, Datum(QDate(2026, 12, 17)), 1})));
    // Same form and same data as the user before, but with the value 1 instead of 15, which is too
    // little for this job.
    FServer.CreateUser(S("lezer"), {{S("TVerzamelenAfwForm"), 1}});
    EXPECT_ANY_THROW(Serverjobs::ExecuteJob(
        *FServer.Login(S("lezer")), cVerzamelen, cVerzamelen,
        Serverjobs::CreateJobData({Datum(QDate(2027, 2, 1)), 1, 3, Datum(QDate(2026, 12, 17)), 1})));
}

// --- job 17 for a list of pupils

TEST_F(AfwezigheidsjobsTest, EntryForAListOfPupilsPreparesAndWritesOnlyThose)
{
    const QDate datum(2026, 12, 10);
    const int jobID = NewJobID();
    // Pupil 3 twice, a pupil without career line on the date (99) left out.
    const QVariantList data{-1, Datum(datum), 0, S("3,1,3,99")};
    FServer.Session()->PrepareJob(cIngave, jobID, data);
    // Sorting on J_ID shows that the rows follow the order of the list: "3,1,3,99" gives 3 and
    // then 1, with the second 3 and the 99 gone.
    EXPECT_EQ(Rows(S("SELECT J_INTEGER1, J_INTEGER3 FROM JOBDATA WHERE J_JOBID = %1 ORDER BY J_ID").arg(jobID)),
              (QStringList{S("3|3"), S("1|1")}));
    // Fills in the prepared row as an entry would: J_INTEGER8 is the ID of the code and
    // J_EXTRALONGTEXT2 becomes the comment of the absence. Pupil 1's row keeps no code.
    Exec(S("UPDATE JOBDATA SET J_INTEGER8 = 1, J_SHORTTEXT2 = 'Z', J_EXTRALONGTEXT2 = 'Koorts' "
           "WHERE J_JOBID = %1 AND J_INTEGER1 = 3")
             .arg(jobID));
    FServer.Session()->ExecuteJob(cIngave, jobID, data);
    EXPECT_EQ(Rows(S("SELECT AF_VAN, AF_VANUUR, AF_TOTUUR, AF_CODE_FKP, AF_COMMENTAAR FROM AFWEZIGHEID "
                     "WHERE AF_INUIT_FK = 3 AND AF_VAN = '2026-12-10'")),
              QStringList{S("2026-12-10|1|1|1|Koorts")});

    // A row of a pupil not in the list, or a code of another institution,
    // is refused and nothing is written.
    const int tweede = NewJobID();
    const QVariantList enkel{-1, Datum(datum), 0, S("1")};
    FServer.Session()->PrepareJob(cIngave, tweede, enkel);
    // J_INTEGER3 is the enrolment. Code 1 was accepted above, so the foreign enrolment 4 is the
    // one thing wrong with this row.
    Exec(S("UPDATE JOBDATA SET J_INTEGER3 = 4, J_INTEGER8 = 1 WHERE J_JOBID = %1").arg(tweede));
    EXPECT_ANY_THROW(FServer.Session()->ExecuteJob(cIngave, tweede, enkel));
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM AFWEZIGHEID WHERE AF_INUIT_FK = 4")).toInt(), 0);
    // Cleaned and prepared again to get a fresh row. With enrolment 4 still in it, the next
    // refusal would say nothing about the code.
    FServer.Session()->CleanJob(cIngave, tweede, enkel);
    FServer.Session()->PrepareJob(cIngave, tweede, enkel);
    Exec(S("UPDATE JOBDATA SET J_INTEGER8 = 6 WHERE J_JOBID = %1").arg(tweede));
    EXPECT_ANY_THROW(FServer.Session()->ExecuteJob(cIngave, tweede, enkel));
    // Pupil 1 was also in the first list, but without a code, so neither that run nor the refused
    // ones may have left an absence.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM AFWEZIGHEID WHERE AF_INUIT_FK = 1 AND AF_VAN = '2026-12-10'")).toInt(), 0);
    // An entry that is not a number is already refused while preparing, before there are rows to
    // fill in.
    EXPECT_ANY_THROW(FServer.Session()->PrepareJob(cIngave, NewJobID(), QVariantList{-1, Datum(datum), 0, S("1,x")}));
}
