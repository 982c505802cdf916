// The follow-up system's scheduled jobs: their settings dialogs opened as
// the scheduled-job list opens them (jobs 511 and 515), and what the jobs
// do on the demo centre's server.

#include "Dlgvwovolgjobs.h"
#include "Regadultcourses.h"
#include "rtl/Literal.h"

#include "Embeddedserver.h"
#include "Moduletest.h"
#include "comn/Qumoutils.h"
#include "school/Schooljobs.h"
#include "widgets/Lookupedit.h"
#include "widgets/Scheduledjobform.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Opens the settings dialogs through a job list and runs the jobs through the server session, then
// reads the tables to see what they did.
class VwovolgjobsTest : public TModuleTest
{
protected:
    VwovolgjobsTest() : TModuleTest("VwovolgjobsTest") {}

    // The base class goes first. The registrations after it let the dialogs be created by job
    // number and the jobs be executed.
    void SetUp() override
    {
        TModuleTest::SetUp();
        Regadultcourses::RegisterForms(FormManager());
        Schooljobs::RegisterSchoolJobs(FServer.Server());
    }

    void Job(int job, const QVariantList& data) { FServer.Session()->ExecuteJob(job, -1, TQumoForm::CreateJobData(data)); }

    // Sofie's participants: participant and roles.
    QStringList Cursisten()
    {
        return Rows(S("SELECT VLF_SOURCE2_FK, VLF_ROLLEN FROM VWOLVSFAVOURITES WHERE VLF_USER_FK = 901 "
                      "AND VLF_TYPE = 1 ORDER BY VLF_SOURCE2_FK"));
    }

    // The participants of the NT2 class of 2026-2027 on the work date, each
    // with the class's role 2 (mask 4), and participant 97402 of Sofie's own
    // group with his 2052.
    QStringList VerwachteCursisten()
    {
        // DISTINCT because one participant can have several careers in the class, while the job is
        // expected to leave one row each. Both career dates must enclose 17 December 2026, the
        // work date that the tests pass to the job.
        QStringList rijen = Rows(S("SELECT DISTINCT VWI_LEERLING_FK, 4 FROM VWOLOOPBAAN "
                                   "JOIN VWOINSCHRIJVING ON VWI_ID = VL_VWOINSCHRIJVING_FK "
                                   "JOIN VWOINGMODULEVARIANT ON IMV_ID = VL_INGMODULEVARIANT_FK "
                                   "WHERE IMV_VWOKLAS_FK = 7703 AND VL_VAN <= '2026-12-17' AND VL_TOT >= '2026-12-17'"));
        rijen << S("97402|2052");
        // This sorts text, while Cursisten orders by the ID column. The two orders agree as long
        // as the participant IDs have the same number of digits.
        std::sort(rijen.begin(), rijen.end());
        return rijen;
    }
};

TEST_F(VwovolgjobsTest, TheFillDialogWritesAndReadsItsTenValues)
{
    // Holds the saved settings between dialogs, so a later dialog can be checked for what an
    // earlier one stored.
    TScheduledJobList jobs;
    {
        // The unique_ptr owns the dialog; the cast pointer below borrows it and is valid within
        // this block.
        std::unique_ptr<TQumoScheduledJobForm> dialog(jobs.CreateDialog(nullptr, 511));
        auto* sync = dynamic_cast<TSyncCursistenMijnGroepenForm*>(dialog.get());
        ASSERT_NE(sync, nullptr);
        EXPECT_EQ(sync->Caption(), S("Mijn Cursisten opvullen uit mijn groepen"));
        // One institution without a choice: no OK.
        EXPECT_TRUE(sync->RBAlleen->isChecked());
        EXPECT_FALSE(sync->BOK->isEnabled());
        sync->LEInstelling->SetLookupID(7701);
        EXPECT_TRUE(sync->BOK->isEnabled());
        EXPECT_EQ(sync->LBInstelling->text(), S("034567 CVO Zonnedal"));
        // All institutions: the choice goes, -1 for the institution and school.
        sync->RBAlle->click();
        EXPECT_EQ(sync->GekozenIS(), -1);
        EXPECT_TRUE(sync->BOK->isEnabled());
        EXPECT_FALSE(sync->LEInstelling->isEnabled());
        // Without an institution the first five values are -1. The sixth holds the flags, 16 + 32
        // = 48, and the last is true for all institutions.
        EXPECT_EQ(sync->OnGetExecuteConfig(*sync).toList(),
                  (QVariantList{-1, -1, -1, -1, -1, 16 + 32, 0, QString(), QString(), true}));
        sync->RBAlleen->click();
        // Going back to one institution does not restore the earlier choice, so OK stays off until
        // an institution is picked again.
        EXPECT_FALSE(sync->BOK->isEnabled());
        sync->LEInstelling->SetLookupID(7701);
        sync->CBClear->setChecked(true);
        jobs.SetConfig(511, sync->OnGetExecuteConfig(*sync));
        // The institution fills both the second and the third value, the emptying box adds 1 to
        // the flags, 48 + 1 = 49, and the last value turns false.
        EXPECT_EQ(jobs.Config(511).toList(),
                  (QVariantList{-1, 7701, 7701, -1, -1, 16 + 32 + 1, 0, QString(), QString(), false}));
    }
    {
        // Read back: the institution, the choice and the emptying.
        std::unique_ptr<TQumoScheduledJobForm> dialog(jobs.CreateDialog(nullptr, 511));
        auto* sync = dynamic_cast<TSyncCursistenMijnGroepenForm*>(dialog.get());
        ASSERT_NE(sync, nullptr);
        // This is a new dialog, so the institution can come from nowhere but the stored settings.
        EXPECT_EQ(sync->GekozenIS(), 7701);
        EXPECT_TRUE(sync->RBAlleen->isChecked());
        EXPECT_TRUE(sync->CBClear->isChecked());
        EXPECT_TRUE(sync->BOK->isEnabled());
    }
    // Flags without 1 leave the box as it was; all institutions read back.
    jobs.SetConfig(511, TQumoForm::CreateJobData({-1, -1, -1, -1, -1, 48, 0, QString(), QString(), true}));
    std::unique_ptr<TQumoScheduledJobForm> dialog(jobs.CreateDialog(nullptr, 511));
    auto* sync = dynamic_cast<TSyncCursistenMijnGroepenForm*>(dialog.get());
    ASSERT_NE(sync, nullptr);
    EXPECT_FALSE(sync->CBClear->isChecked());
    EXPECT_TRUE(sync->RBAlle->isChecked());
    EXPECT_FALSE(sync->LEInstelling->isEnabled());
    EXPECT_TRUE(sync->BOK->isEnabled());
}

// The number starts at 30 and is held between 0 and 60 by the spin box itself: 75 becomes 60 and
// -3 becomes 0.
TEST_F(VwovolgjobsTest, TheUnreadMarksKeepAtMostSixtyDays)
{
    TScheduledJobList jobs;
    std::unique_ptr<TQumoScheduledJobForm> dialog(jobs.CreateDialog(nullptr, 515));
    auto* dagen = dynamic_cast<TVWOMijnUnreadCursistConfigDialog*>(dialog.get());
    ASSERT_NE(dagen, nullptr);
    EXPECT_EQ(dagen->Caption(), S("Instellingen job ongelezen vwointerventies"));
    EXPECT_EQ(dagen->SEDagen->value(), 30);
    EXPECT_EQ(dagen->OnGetExecuteConfig(*dagen).toList(), QVariantList{30});
    dagen->SEDagen->setValue(75);
    EXPECT_EQ(dagen->SEDagen->value(), 60);
    dagen->SEDagen->setValue(-3);
    EXPECT_EQ(dagen->SEDagen->value(), 0);
    jobs.SetConfig(515, TQumoForm::CreateJobData({12}));
    // The settings are read when a dialog is created, so a second one is needed. The first still
    // shows 0, which makes the 12 proof of reading back.
    std::unique_ptr<TQumoScheduledJobForm> terug(jobs.CreateDialog(nullptr, 515));
    EXPECT_EQ(dynamic_cast<TVWOMijnUnreadCursistConfigDialog*>(terug.get())->SEDagen->value(), 12);
}

TEST_F(VwovolgjobsTest, Job180FillsTheParticipantsOfTheGroupsOfAnAdultEducationInstitution)
{
    // Must be the same day as the one written in the query of VerwachteCursisten, or the expected
    // participants belong to another date.
    const QDateTime werkdatum(QDate(2026, 12, 17), QTime(8, 0));
    Job(180, {901, 7701, 7701, 3, 3, 16 + 32, werkdatum, QString(), QString(), false});
    const QStringList verwacht = VerwachteCursisten();
    // Guards the comparison below: there must be at least two participants from the class besides
    // the one added by hand, so that two nearly empty lists cannot pass as equal.
    ASSERT_GT(verwacht.size(), 2);
    EXPECT_EQ(Cursisten(), verwacht);
    // Again: nobody twice, the roles stay.
    Job(180, {901, 7701, 7701, 3, 3, 16 + 32, werkdatum, QString(), QString(), false});
    EXPECT_EQ(Cursisten(), verwacht);
    // Emptied first: a participant of no group goes.
    Exec(S("INSERT INTO VWOLVSFAVOURITES (VLF_ID, VLF_USER_FK, VLF_TYPE, VLF_SOURCE_FK, VLF_SOURCE2_FK, VLF_SOURCE3_FK, "
           "VLF_ROLLEN) VALUES (98150, 901, 1, 97404, 97404, 97404, 8)"));
    // The flag 1 alone empties the list. Without 16 and 32 nothing is filled in afterwards, so the
    // class's participants are gone as well as the inserted one.
    Job(180, {901, 7701, 7701, 3, 3, 1, werkdatum, QString(), QString(), false});
    EXPECT_TRUE(Cursisten().isEmpty());
    // The scheduled fill does the same for every login of the centre.
    Job(511, {-1, 7701, 7701, -1, -1, 16 + 32, 0, QString(), QString(), false});
    EXPECT_EQ(Cursisten().size(), verwacht.size());
    // With the flag 1 added to 16 + 32 the list is emptied and then filled again in the same run.
    // The reverse order would leave it empty.
    Job(511, {-1, -1, -1, -1, -1, 16 + 32 + 1, 0, QString(), QString(), true});
    EXPECT_EQ(Cursisten().size(), verwacht.size());
}

TEST_F(VwovolgjobsTest, Job300AssignsTheClassesOfWhichTheStaffMemberIsAContact)
{
    const QDateTime werkdatum(QDate(2026, 12, 17), QTime(8, 0));
    // Makes staff member 3 a contact of two classes; 7702 is the one of the year before, 7704 the
    // one that runs on the work date.
    Exec(S("INSERT INTO VWOKLASCP (VKC_ID, VKC_VWOKLAS_FK, VKC_PERSONEEL_FK, VKC_TYPE_FKP) VALUES "
           "(98101, 7704, 3, 8301), (98102, 7702, 3, 8301)"));
    // Reads the rows of type 2, the groups, where Cursisten reads those of type 1.
    const auto groepen = [this] {
        return Rows(S("SELECT VLF_SOURCE_FK, VLF_SOURCE3_FK, VLF_ROLLEN FROM VWOLVSFAVOURITES WHERE VLF_USER_FK = 901 "
                      "AND VLF_TYPE = 2 ORDER BY VLF_SOURCE3_FK, VLF_SOURCE_FK"));
    };
    // The class of the year before does not run on the date.
    Job(300, {901, 7701, 7701, 3, 3, 2, werkdatum, QString()});
    // Of the two contact classes, 7704 alone appears. The rows of 7703 and of Sofie's own group
    // keep their roles beside it.
    EXPECT_EQ(groepen(), (QStringList{S("7703|0|4"), S("7704|0|2"), S("97402|1|2052")}));
    Job(300, {901, 7701, 7701, 3, 3, 2, werkdatum, QString()});
    // A second run finds 7704 already assigned and adds no duplicate.
    EXPECT_EQ(groepen().size(), 3);
    // Here the sixth value is 1 instead of 2: the groups are emptied and nothing is assigned, the
    // rows the job did not add included.
    Job(300, {901, 7701, 7701, 3, 3, 1, werkdatum, QString()});
    EXPECT_TRUE(groepen().isEmpty());
}

// The same two job numbers, run for institution 2, work on MIJNGROEP and MIJNLEERLING and leave
// the adult education table alone.
TEST_F(VwovolgjobsTest, ThePupilsJobsKeepTheirOwnWork)
{
    const QDateTime werkdatum(QDate(2026, 12, 17), QTime(8, 0));
    Exec(S("INSERT INTO MIJNGROEP (FA_ID, FA_GB_FK, FA_TYPE, FA_SOURCE_FK, FA_SOURCE2_FK, FA_SOURCE3_FK, FA_EXTRADATA) "
           "VALUES (98101, 901, 2, 1, 2, 0, 2)"));
    // The user's own pupils of the demo school's other institutions stay.
    const int anderen = Value(S("SELECT COUNT(*) FROM MIJNLEERLING WHERE FA_GB_FK = 901")).toInt();
    // MIN picks one existing pupil of the school without fixing an ID; the enrolment is then
    // looked up for that same pupil, so the two belong together.
    const int leerling = Value(S("SELECT MIN(IU_LEERLING_FK) FROM INUIT WHERE IU_SCHOOL_FK = 2")).toInt();
    const int inschrijving = Value(S("SELECT MIN(IU_ID) FROM INUIT WHERE IU_SCHOOL_FK = 2 AND IU_LEERLING_FK = %1").arg(leerling)).toInt();
    Exec(S("INSERT INTO MIJNLEERLING (FA_ID, FA_GB_FK, FA_SOURCE_FK, FA_SOURCE2_FK, FA_EXTRADATA) VALUES (98101, 901, %1, %2, 2)")
             .arg(inschrijving)
             .arg(leerling));
    // Taken before either job runs and compared at the end, after both.
    const int favorieten = Value(S("SELECT COUNT(*) FROM VWOLVSFAVOURITES")).toInt();
    Job(300, {901, 2, 2, 3, 4, 1, werkdatum, QString()});
    // Her groups of the demo school's other institutions stay too.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM MIJNGROEP WHERE FA_GB_FK = 901 AND FA_SOURCE2_FK = 2")).toInt(), 0);
    Job(180, {901, 2, 2, 3, 4, 1, werkdatum, QString(), QString(), false});
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM MIJNLEERLING WHERE FA_GB_FK = 901")).toInt(), anderen);
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM VWOLVSFAVOURITES")).toInt(), favorieten);
}

TEST_F(VwovolgjobsTest, Job515RemovesTheUnreadMarksOlderThanTheDays)
{
    // The job measures age from the server's clock, so the clock is fixed. Thirty days back from
    // 17 December is 17 November: the mark of 1 October goes, the one of 18 November stays by a
    // day.
    FServer.Server().SetServerDateTime(QDateTime(QDate(2026, 12, 17), QTime(8, 0)));
    Exec(S("INSERT INTO VWOCURSISTINTERVENTIEUSER (VCU_ID, VCU_USER_FK, VCU_INTERVENTIE_FK, VCU_DATUM) VALUES "
           "(1, 901, 1, '2026-10-01T09:00:00.000'), (2, 901, 2, '2026-11-18T09:00:00.000'), "
           "(3, 901, 3, '2026-12-10T09:00:00.000')"));
    Job(515, {30});
    EXPECT_EQ(Rows(S("SELECT VCU_ID FROM VWOCURSISTINTERVENTIEUSER ORDER BY VCU_ID")), (QStringList{S("2"), S("3")}));
    // With 0 days the limit is the present moment, so the two marks that were left go too.
    Job(515, {0});
    EXPECT_TRUE(Rows(S("SELECT VCU_ID FROM VWOCURSISTINTERVENTIEUSER")).isEmpty());
    // The job keeps the same upper limit as the dialog, but it refuses 61 with an error instead of
    // lowering it to 60.
    EXPECT_THROW(Job(515, {61}), EQumoError);
}

} // namespace
