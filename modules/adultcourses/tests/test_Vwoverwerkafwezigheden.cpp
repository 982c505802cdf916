// The processing of the entered attendances of many classes at the demo
// centre "CVO Zonnedal", opened from its menu entry beside the auxiliary
// institution list: its two options, when "Uitvoeren" may run, and the
// data of job 315 per ticked class as the server receives it.

#include "Frmbrowsevwolesgevers.h"
#include "Frmvwoverwerkvwoafwezigheden.h"
#include "Adultcoursestest.h"
#include "adultcourses/Vwoafwezighedenjobs.h"
#include "db/Serverjobs.h"
#include "rtl/Datetime.h"
#include "rtl/Literal.h"
#include "widgets/Dbcontrols.h"

#include <QCheckBox>

#include <gtest/gtest.h>

namespace {

constexpr int cCentrum = 7701;

// Runs the form against a test server and keeps a readable line in FJobs for each processing job
// that arrives there.
class VwoverwerkafwezighedenTest : public TAdultcoursesTest
{
protected:
    VwoverwerkafwezighedenTest() : TAdultcoursesTest("VwoverwerkafwezighedenTest") {}

    // Registers the job itself and then a recorder that turns its parameters into text. The
    // conversion keeps the type visible, because the last parameter is a date in one run and a
    // floating-point number in another.
    void PrepareServer() override
    {
        Vwoafwezighedenjobs::RegisterVwoafwezighedenJobs(FServer.Server());
        NoteerJob(Vwoafwezighedenjobs::JobVerwerkenAfwezigheden, [](const QVariant& waarde) {
            if (waarde.typeId() == QMetaType::QDate)
                return waarde.toDate().toString(Qt::ISODate);
            // The "d" sets a floating-point 0 apart from an integer 0; without it both would be
            // written as "0".
            if (waarde.typeId() == QMetaType::Double)
                return S("d%1").arg(waarde.toDouble());
            return waarde.toString();
        });
    }
};

TEST_F(VwoverwerkafwezighedenTest, TheJobGetsTheClassTheOptionsAndTheDateOfEveryTickedClass)
{
    auto* form = OpenFromMenu<TVWOVerwerkVWOAfwezighedenForm>();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("VWO Hulpschermen: Verwerken afwezigheden"));
    EXPECT_NE(dynamic_cast<TBrowseVWOInstellingCursistHulpschermenForm*>(form->GetMasterBrowserForm()), nullptr);
    // Makes the centre the current institution before the classes are prepared for it.
    ASSERT_TRUE(form->MasterBrowserSource()->DataSet()->Locate(S("IS_ID"), cCentrum));
    EXPECT_TRUE(form->CBGevolgdeUren()->isChecked());
    EXPECT_FALSE(form->CBTotDatum()->isChecked());
    EXPECT_FALSE(form->DETotDatum()->isEnabled());
    // Opens the class list. "Uitvoeren" is enabled straight after this and disabled after
    // "ANietsSelecteren", so preparing leaves classes ticked.
    Trigger(form, "AVoorbereiden");
    ASSERT_TRUE(form->CDSKlassen->Active());
    EXPECT_TRUE(Enabled(form, "AUitvoeren"));
    // Without an option nothing runs.
    form->CBGevolgdeUren()->setChecked(false);
    // Opties adds 4 for the followed hours and 8 for the limit date: 0 with neither, 4 with the
    // first, 4 + 8 = 12 with both.
    EXPECT_EQ(form->Opties(), 0);
    EXPECT_FALSE(Enabled(form, "AUitvoeren"));
    form->CBGevolgdeUren()->setChecked(true);
    // Only the Dutch class of 2026-2027.
    Trigger(form, "ANietsSelecteren");
    // An option alone is not enough; at least one class has to be ticked as well.
    EXPECT_FALSE(Enabled(form, "AUitvoeren"));
    ASSERT_TRUE(form->CDSKlassen->Locate(S("VWK_ID"), 7703));
    form->CDSKlassen->Edit();
    // A class is ticked by writing "+" in the dataset's check field, within an Edit and Post like
    // any other field.
    form->CDSKlassen->FieldByName(form->CDSKlassen->CheckField())->SetAsString(S("+"));
    form->CDSKlassen->Post();
    Trigger(form, "AUitvoeren");
    EXPECT_EQ(FDialogs.Texts(), QStringList{S("Taak met succes uitgevoerd")});
    FDialogs.Clear();
    // Options 4 and the date-time 0.
    EXPECT_EQ(FJobs, QStringList{S("0:7703,0,4,d0")});
    // Emptied so that the next comparison sees the second run alone.
    FJobs.clear();
    form->CBTotDatum()->setChecked(true);
    EXPECT_TRUE(form->DETotDatum()->isEnabled());
    // The editor is enabled by its check box, so the box is ticked before the date is set.
    form->DETotDatum()->SetDate(QDate(2027, 3, 31));
    EXPECT_EQ(form->Opties(), 12);
    Trigger(form, "AUitvoeren");
    EXPECT_EQ(FDialogs.Texts(), QStringList{S("Taak met succes uitgevoerd")});
    FDialogs.Clear();
    EXPECT_EQ(FJobs, QStringList{S("0:7703,0,12,2027-03-31")});
}

// Runs the job directly on the server's connection with options 12, so the limit date is on, and
// compares the counters that different forms of the date give.
TEST_F(VwoverwerkafwezighedenTest, TheLimitDateCountsWhetherItComesAsADateOrAsAFloatingPointDay)
{
    // Kums is absent on 7 September (demo) and present on 14 September.
    constexpr int kums = 97411;
    Exec(S("INSERT INTO VWOPARTICIPATIE (VWP_ID, VWP_LES_FK, VWP_LEERLING_FK, VWP_CODE_FK) VALUES "
           "(95391, 7706, %1, 99661)").arg(kums));
    // Runs the job again on the same data for each date and returns both counters of the
    // participant. Equal results for equal limits also show that a repeated run does not add to
    // the earlier counters.
    const auto tellers = [this](const QVariant& datum) {
        Serverjobs::ExecuteJob(*FServer.Connection(), Vwoafwezighedenjobs::JobVerwerkenAfwezigheden, 0,
                               Serverjobs::CreateJobData({7703, 0, 12, datum}));
        return Rows(S("SELECT VL_GEVOLGDELESTIJDEN1, VL_ONGEWETTIGDAFWEZIG1 FROM VWOLOOPBAAN WHERE VL_ID = %1").arg(kums));
    };
    // Lies between the two lessons, so the absence of 7 September is within the limit and the
    // presence of 14 September is not.
    const QDate grens(2026, 9, 10);
    const QStringList alleenEerste = tellers(QVariant(grens));
    EXPECT_EQ(tellers(QVariant(Sysutils::QDateToDateTime(grens))), alleenEerste);
    // This limit takes in both lessons. The inequality keeps the test from passing when the date
    // is ignored altogether.
    EXPECT_NE(tellers(QVariant(Sysutils::QDateToDateTime(QDate(2027, 3, 31)))), alleenEerste);
    // The date-time 0 is no limit.
    EXPECT_EQ(tellers(QVariant(0.0)), tellers(QVariant(Sysutils::QDateToDateTime(QDate(2027, 3, 31)))));
}

} // namespace
