// The follow-up system's scheduled jobs: their settings dialogs opened as
// the scheduled-job list opens them (jobs 511 and 515), and what the jobs
// do on the demo centre's server.

#include "Dlgvwovolgjobs.h"
#include "Regadultcourses.h"
#include "rtl/Literal.h"

#include "Moduletest.h"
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

class VwovolgjobsTest : public TModuleTest
{
protected:
    VwovolgjobsTest() : TModuleTest("VwovolgjobsTest") {}

    void SetUp() override
    {
        TModuleTest::SetUp();
        Regadultcourses::RegisterForms(FormManager());
    }
};

TEST_F(VwovolgjobsTest, TheFillDialogWritesAndReadsItsTenValues)
{
    TScheduledJobList jobs;
    {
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
        EXPECT_EQ(sync->OnGetExecuteConfig(*sync).toList(),
                  (QVariantList{-1, -1, -1, -1, -1, 16 + 32, 0, QString(), QString(), true}));
        sync->RBAlleen->click();
        EXPECT_FALSE(sync->BOK->isEnabled());
        sync->LEInstelling->SetLookupID(7701);
        sync->CBClear->setChecked(true);
        jobs.SetConfig(511, sync->OnGetExecuteConfig(*sync));
        EXPECT_EQ(jobs.Config(511).toList(),
                  (QVariantList{-1, 7701, 7701, -1, -1, 16 + 32 + 1, 0, QString(), QString(), false}));
    }
    {
        // Read back: the institution, the choice and the emptying.
        std::unique_ptr<TQumoScheduledJobForm> dialog(jobs.CreateDialog(nullptr, 511));
        auto* sync = dynamic_cast<TSyncCursistenMijnGroepenForm*>(dialog.get());
        ASSERT_NE(sync, nullptr);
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
    std::unique_ptr<TQumoScheduledJobForm> terug(jobs.CreateDialog(nullptr, 515));
    EXPECT_EQ(dynamic_cast<TVWOMijnUnreadCursistConfigDialog*>(terug.get())->SEDagen->value(), 12);
}

} // namespace
