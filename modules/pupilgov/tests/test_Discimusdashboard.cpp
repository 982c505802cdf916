// The state of the latest double-enrolment query shown after login: the
// result texts, once a day and only with the setting on, and the counts of
// the demo school's answer (job 343, cleaned once read).

#include "Adminprefs.h"
#include "Moduletest.h"
#include "Testserver.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "discimus/Frmbrowsediscimusraadplegingen.h"
#include "discimus/Frmdiscimusdashboard.h"
#include "discimus/Dlgdiscimusraadplegingenconfig.h"
#include "widgets/Lookupedit.h"
#include "widgets/Scheduledjobform.h"
#include "rtl/Literal.h"
#include "school/Schooljobs.h"
#include "widgets/Formmanager.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

TEST(DiscimusDashboardTekst, CountsThePupilsAndThoseThatMayBeWrittenOut)
{
    // Totaal is the number of double pupils, Subtotaal the number of those that may be written
    // out.
    struct TCase
    {
        qint64 Totaal, Subtotaal;
        const char* Tekst;
    };
    // The noun follows Totaal and the verb follows Subtotaal. A total of 1 gives "leerling", other
    // totals "leerlingen"; a subtotal of 1 gives "mag", while 0 and 2 give "mogen". With a total
    // of 0 the second half of the sentence is left out.
    const TCase cases[] = {
        {3, 1, "3 dubbele leerlingen, waarvan 1 uitgeschreven mag worden"},
        {5, 2, "5 dubbele leerlingen, waarvan 2 uitgeschreven mogen worden"},
        {1, 0, "1 dubbele leerling, waarvan 0 uitgeschreven mogen worden"},
        {0, 0, "0 dubbele leerlingen"},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(Frmdiscimusdashboard::ResultaatTekst(c.Totaal, c.Subtotaal), S(c.Tekst)) << c.Tekst;
}

// Both switches must be on and the last date shown must not be today. An empty date counts as
// never shown.
TEST(DiscimusDashboardTekst, ShownOnceADayWithTheSettingOn)
{
    // A fixed day keeps the outcome independent of the clock.
    const QDate vandaag(2026, 12, 20);
    EXPECT_TRUE(Frmdiscimusdashboard::MoetTonen(true, true, QDate(), vandaag));
    EXPECT_TRUE(Frmdiscimusdashboard::MoetTonen(true, true, vandaag.addDays(-1), vandaag));
    EXPECT_FALSE(Frmdiscimusdashboard::MoetTonen(true, true, vandaag, vandaag));
    EXPECT_FALSE(Frmdiscimusdashboard::MoetTonen(true, false, QDate(), vandaag));
    EXPECT_FALSE(Frmdiscimusdashboard::MoetTonen(false, true, QDate(), vandaag));
}

// The preferences live outside the fixture and are changed through the references that Adminprefs
// returns. They are saved before each test and put back after it, so that one test cannot decide
// what the next one sees.
class DiscimusDashboardTest : public TModuleTest
{
protected:
    DiscimusDashboardTest() : TModuleTest("DiscimusDashboardTest") {}

    void SetUp() override
    {
        TModuleTest::SetUp();
        Schooljobs::RegisterSchoolJobs(FServer.Server());
        LoadModule("pupilgov");
        // The three values are saved before any of them is overwritten; TearDown relies on that
        // order.
        FShow = Adminprefs::ShowDiscimusDashboard();
        FLaatst = Adminprefs::LastDiscimusDashboardDate();
        FVoorkeur = Adminprefs::VoorkeurInstelling();
        Adminprefs::VoorkeurInstelling() = 2;
        // The demo's double-enrolment query lies in this school year.
        Exec(S("UPDATE DISCIMUSJOB SET DJ_AANMAAKOP = CURRENT_TIMESTAMP WHERE DJ_ID = 6"));
    }

    void TearDown() override
    {
        // The login event opens the forms without handing them to a test, so they are deleted
        // here, before the preferences go back. Dashboards() returns a list of its own, which
        // deleting the widgets does not disturb.
        for (TDiscimusDashboardForm* form : Dashboards())
            delete form;
        Adminprefs::ShowDiscimusDashboard() = FShow;
        Adminprefs::LastDiscimusDashboardDate() = FLaatst;
        Adminprefs::VoorkeurInstelling() = FVoorkeur;
        TModuleTest::TearDown();
    }

    // A login event returns no form, so the open dashboards are found by type among all widgets of
    // the application.
    static QList<TDiscimusDashboardForm*> Dashboards()
    {
        QList<TDiscimusDashboardForm*> forms;
        for (QWidget* w : QApplication::allWidgets())
            if (auto* form = dynamic_cast<TDiscimusDashboardForm*>(w))
                forms << form;
        return forms;
    }

    bool FShow = false;
    QDate FLaatst;
    int FVoorkeur = -1;
};

TEST_F(DiscimusDashboardTest, AfterLoginItShowsTheDemoCountsOnceADay)
{
    Adminprefs::ShowDiscimusDashboard() = true;
    // Yesterday lets the once-a-day rule pass, and makes it visible below that showing the form
    // writes today's date.
    Adminprefs::LastDiscimusDashboardDate() = QDate::currentDate().addDays(-1);
    ASSERT_TRUE(FormManager().LoginEventNames().contains(S("DiscimusDashboard")));
    FormManager().RunLoginEvents();
    const QList<TDiscimusDashboardForm*> forms = Dashboards();
    ASSERT_EQ(forms.size(), 1);
    TDiscimusDashboardForm* form = forms.first();
    EXPECT_EQ(Adminprefs::LastDiscimusDashboardDate(), QDate::currentDate());
    EXPECT_EQ(form->LLaatsteRaadpleging()->text(), QDate::currentDate().toString(S("dd/MM/yyyy")));
    // Two pupils the other school enrolled later, one enrolled the same day.
    EXPECT_EQ(form->LResultaat()->text(), S("3 dubbele leerlingen, waarvan 2 uitgeschreven mogen worden"));
    // The rows were read for the counts only.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBTYPE = 343")).toInt(), 0);

    // A second login the same day shows nothing.
    FormManager().RunLoginEvents();
    // The first form is still open, so a second showing would bring the count to 2.
    EXPECT_EQ(Dashboards().size(), 1);

    // The button opens the query overview.
    form->BOverzicht()->click();
    // The click returns nothing, so the overview too is looked up by its type among the widgets.
    bool overzicht = false;
    for (QWidget* w : QApplication::allWidgets())
        overzicht = overzicht || dynamic_cast<TBrowseDiscimusRaadplegingenForm*>(w);
    EXPECT_TRUE(overzicht);
}

TEST_F(DiscimusDashboardTest, TheSettingOffSuppressesItWithoutTouchingTheDate)
{
    Adminprefs::ShowDiscimusDashboard() = false;
    // The date must stay on yesterday: if the event stored today while the setting is off, turning
    // it on later that day would show nothing.
    const QDate gisteren = QDate::currentDate().addDays(-1);
    Adminprefs::LastDiscimusDashboardDate() = gisteren;
    FormManager().RunLoginEvents();
    EXPECT_TRUE(Dashboards().isEmpty());
    EXPECT_EQ(Adminprefs::LastDiscimusDashboardDate(), gisteren);
}

TEST_F(DiscimusDashboardTest, WithoutAQueryThisYearItSaysSo)
{
    // This also moves back the query that SetUp placed in the current year, so none of kind 1 is
    // left in it.
    Exec(S("UPDATE DISCIMUSJOB SET DJ_AANMAAKOP = '2001-01-01T08:00:00.000' WHERE DJ_TYPEJOB = 1"));
    Adminprefs::ShowDiscimusDashboard() = true;
    Adminprefs::LastDiscimusDashboardDate() = QDate();
    FormManager().RunLoginEvents();
    const QList<TDiscimusDashboardForm*> forms = Dashboards();
    ASSERT_EQ(forms.size(), 1);
    EXPECT_EQ(forms.first()->LLaatsteRaadpleging()->text(), S("Nog geen raadplegingen voor dit schooljaar"));
    // The result stays empty and does not read "0 dubbele leerlingen", which would suggest that a
    // query had been answered.
    EXPECT_EQ(forms.first()->LResultaat()->text(), QString());
}

// The configuration of job 474 is a list of two values, the institution and the frequency, with -1
// for none.
TEST_F(DiscimusDashboardTest, TheScheduledRunsDialogKeepsInstitutionAndFrequency)
{
    TScheduledJobList jobs;
    ASSERT_TRUE(TScheduledJobList::HasDialog(474));
    {
        // The block destroys the first dialog before the configuration is changed and a second one
        // is made from it.
        std::unique_ptr<TQumoScheduledJobForm> dialog(jobs.CreateDialog(nullptr, 474));
        auto* config = dynamic_cast<TDiscimusRaadplegingenConfigDialog*>(dialog.get());
        ASSERT_NE(config, nullptr);
        EXPECT_EQ(config->Caption(), S("Discimus raadplegingen aanmaken"));
        EXPECT_EQ(config->GetOptions(), 12);
        EXPECT_FALSE(config->CBDubbeleInschrijvingen()->isChecked());
        EXPECT_FALSE(config->BOK()->isEnabled());
    }
    // A configuration without a frequency loads unchecked and cannot be
    // confirmed until a frequency is chosen again.
    jobs.SetConfig(474, QVariantList{2, -1});
    // The dialog takes its values from the job list when it is created, so SetConfig has to come
    // first.
    std::unique_ptr<TQumoScheduledJobForm> dialog(jobs.CreateDialog(nullptr, 474));
    auto* config = dynamic_cast<TDiscimusRaadplegingenConfigDialog*>(dialog.get());
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->LEInstelling()->GetLookupID(), 2);
    // The chosen institution's number and name beside the code.
    EXPECT_EQ(config->LInstelling()->text(), S("023456 Sint-Michiels"));
    QStringList kolommen;
    TDataSet* instellingen = config->LEInstelling()->LookupDataSet();
    ASSERT_NE(instellingen, nullptr);
    // Hidden fields are skipped; what counts is that the lookup shows three columns, the
    // institution's number among them.
    for (int i = 0; i < instellingen->FieldCount(); ++i)
        if (instellingen->Fields(i)->Visible())
            kolommen << instellingen->Fields(i)->FieldName();
    EXPECT_EQ(kolommen.size(), 3) << kolommen.join(S(",")).toStdString();
    EXPECT_TRUE(kolommen.contains(S("SC_INSTELLINGSNUMMER")));
    EXPECT_FALSE(config->CBDubbeleInschrijvingen()->isChecked());
    EXPECT_FALSE(config->CBFrequentie()->isEnabled());
    EXPECT_FALSE(config->BOK()->isEnabled());
    config->CBDubbeleInschrijvingen()->setChecked(true);
    // Ticking the box is not enough, since the frequency is still -1. The choice at index 1 below
    // makes the configuration complete.
    EXPECT_FALSE(config->BOK()->isEnabled());
    config->CBFrequentie()->setCurrentIndex(1);
    EXPECT_TRUE(config->BOK()->isEnabled());
    EXPECT_EQ(config->GetExecuteConfigData().toList(), (QVariantList{2, 1}));
    EXPECT_EQ(config->GetPrepareConfigData().toList(), config->GetCleanConfigData().toList());
    // Unchecking clears the frequency.
    config->CBDubbeleInschrijvingen()->setChecked(false);
    EXPECT_EQ(config->CBFrequentie()->currentIndex(), -1);
    EXPECT_FALSE(config->BOK()->isEnabled());
    // Frequency 0 is a real choice and not an absence: loading it ticks the box.
    config->SetExecuteConfigData(QVariantList{2, 0});
    EXPECT_TRUE(config->CBDubbeleInschrijvingen()->isChecked());
    EXPECT_EQ(config->CBFrequentie()->currentIndex(), 0);
    // An empty configuration resets the dialog fully, so nothing of institution 2 stays behind.
    config->SetExecuteConfigData(QVariant());
    EXPECT_EQ(config->LEInstelling()->GetLookupID(), -1);
    EXPECT_TRUE(config->LInstelling()->text().isEmpty());
    EXPECT_FALSE(config->CBDubbeleInschrijvingen()->isChecked());
}

TEST_F(DiscimusDashboardTest, TheScheduledRunPlacesAQueryOnceAPeriod)
{
    // Counts the stored queries of kind 1 for institution 1 that have a web service call of type
    // 14. Because of the join, a query without its call would not be counted.
    const auto aantal = [this] {
        return Value(S("SELECT COUNT(*) FROM DISCIMUSJOB JOIN WEBSERVICECALL ON WC_ID = DJ_WEBSERVICECALL_FK "
                       "WHERE DJ_TYPEJOB = 1 AND DJ_INSTELLING_FK = 1 AND WC_CALLTYPE = 14"))
            .toInt();
    };
    // The same job id serves every run. What decides whether a query is placed is the creation
    // date of the earlier one, as the backdating further on shows.
    const int jobID = int(FServer.Session()->GetNewID(S("GEN_JOBID")));
    // No frequency: nothing.
    FServer.Session()->ExecuteJob(474, jobID, QVariantList{1, -1});
    EXPECT_EQ(aantal(), 0);
    FServer.Session()->ExecuteJob(474, jobID, QVariantList{1, 0});
    EXPECT_EQ(aantal(), 1);
    // Daily: once today; weekly: once in seven days.
    FServer.Session()->ExecuteJob(474, jobID, QVariantList{1, 0});
    FServer.Session()->ExecuteJob(474, jobID, QVariantList{1, 1});
    EXPECT_EQ(aantal(), 1);
    // Three days back is within the week but before today: the weekly run (1) still places
    // nothing, while the daily run (0) places a second query.
    Exec(S("UPDATE DISCIMUSJOB SET DJ_AANMAAKOP = '%1T08:00:00.000' WHERE DJ_INSTELLING_FK = 1")
             .arg(QDate::currentDate().addDays(-3).toString(Qt::ISODate)));
    FServer.Session()->ExecuteJob(474, jobID, QVariantList{1, 1});
    EXPECT_EQ(aantal(), 1);
    FServer.Session()->ExecuteJob(474, jobID, QVariantList{1, 0});
    EXPECT_EQ(aantal(), 2);
    // The highest DJ_ID is the query placed last. Just the start of its parameters is checked,
    // because the school year itself depends on the day the test runs.
    EXPECT_TRUE(Value(S("SELECT DJ_PARAMS FROM DISCIMUSJOB WHERE DJ_INSTELLING_FK = 1 ORDER BY DJ_ID DESC LIMIT 1"))
                    .toString()
                    .startsWith(S("Schooljaar=")));
}

} // namespace
