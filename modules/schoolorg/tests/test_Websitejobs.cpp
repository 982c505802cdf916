// The dialogs of the scheduled jobs around the teachers' website: the
// reservation reminder mails (478) and the Bingel synchronisation (472),
// opened as the scheduler opens them, on the demo school's websites.

#include "Dlgbingelsyncjob.h"
#include "Dlgreservatiessendmail.h"
#include "Moduletest.h"
#include "widgets/Scheduledjobform.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <gtest/gtest.h>

#include <memory>

namespace {

QString S(const char* text)
{
    return QString::fromUtf8(text);
}

QStringList Items(QListWidget* list)
{
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        items << list->item(i)->text();
    return items;
}

class WebsitejobsTest : public TModuleTest
{
protected:
    WebsitejobsTest() : TModuleTest("WebsitejobsTest") {}

    void SetUp() override
    {
        TModuleTest::SetUp();
        LoadModule("schoolorg");
        Exec(S("INSERT INTO WEBSITE (WW_ID, WW_DNS, WW_TYPESITE) VALUES (2, 'ouders.demoschool.be', 2), "
               "(3, 'b.leerkrachten.demoschool.be', 1)"));
    }

    template <class T>
    std::unique_ptr<T> Dialog(int job)
    {
        TScheduledJobList jobs;
        return std::unique_ptr<T>(dynamic_cast<T*>(jobs.CreateDialog(nullptr, job)));
    }
};

TEST_F(WebsitejobsTest, TheReminderJobKeepsTheChosenTeacherWebsitesThatStillExist)
{
    auto dialog = Dialog<TReservatiesSendMailDialog>(478);
    ASSERT_NE(dialog, nullptr);
    // Stored ids of a website deleted since (99) are left out.
    dialog->SetExecuteConfigData(TQumoForm::CreateJobData({S("3,99")}));
    EXPECT_EQ(Items(dialog->LBGekozen()), QStringList{S("b.leerkrachten.demoschool.be")});
    EXPECT_EQ(Items(dialog->LBWebsites()), QStringList{S("leerkrachten.demoschool.be")}) << "only teacher websites";
    dialog->LBWebsites()->setCurrentRow(0);
    dialog->BToevoegen()->click();
    EXPECT_TRUE(Items(dialog->LBWebsites()).isEmpty());
    EXPECT_EQ(dialog->GetExecuteConfigData().toList(), QVariantList{S("1,3")});
    // The chosen list follows the names: "b.leerkrachten..." (3) comes first.
    dialog->LBGekozen()->setCurrentRow(0);
    dialog->BVerwijderen()->click();
    EXPECT_EQ(Items(dialog->LBWebsites()), QStringList{S("b.leerkrachten.demoschool.be")});
    EXPECT_EQ(dialog->GetExecuteConfigData().toList(), QVariantList{S("1")});
    EXPECT_FALSE(dialog->GetCleanConfigData().isValid() && !dialog->GetCleanConfigData().isNull());
}

TEST_F(WebsitejobsTest, TheBingelJobTakesItsLogFileAndMayRunWithItsDefaults)
{
    auto dialog = Dialog<TBingelSyncSchedulerDialog>(472);
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->CanUseDefault());
    dialog->SetExecuteConfigData(TQumoForm::CreateJobData({S("/var/log/bingel.log"), -1, false}));
    EXPECT_EQ(dialog->ELogbestand()->text(), S("/var/log/bingel.log"));
    dialog->ELogbestand()->setText(S("sync.log"));
    EXPECT_EQ(dialog->GetExecuteConfigData().toList(), (QVariantList{S("sync.log"), -1, false}));
    EXPECT_EQ(dialog->GetCleanConfigData().toList(), (QVariantList{QString(), -1, false}));
}

} // namespace
