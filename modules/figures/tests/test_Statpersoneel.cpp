// The staff figures of Sint-Michiels, opened from the menu "Personeel"
// beside the statistics overview: the hours of posts 6 and 7 on 1 February
// 2026 per subject and per subject and grade with their effective hours,
// and the staff population on 17 December 2026 by age bracket and sex,
// redrawn for another width.

#include "Frmstatspspop.h"
#include "Frmstatsuren.h"
#include "rtl/Literal.h"

#include "Datasetkolom.h"
#include "Statrijen.h"
#include "Moduletest.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumoctrls.h"

#include <QSpinBox>

namespace {

using Statrijen::Bars;
using Statrijen::Rijen;

// The lookup id that OpenScherm sets on a screen before a test gets it. The hours test later
// switches to id 1 for an institution that must give no rows.
constexpr int cSintMichiels = 2;

// Both tests run the same way: open a screen through OpenScherm, press its "AFetch" action with
// Trigger, then compare the datasets and charts with literal lists. Nothing is counted until that
// action fires, so a changed date or institution shows only after the next Trigger.
class StatpersoneelTest : public TModuleTest
{
protected:
    StatpersoneelTest() : TModuleTest("StatpersoneelTest") {}

    // Runs before each test, so the module is loaded by the time OpenScherm asks the menu for one
    // of its forms.
    void SetUp() override
    {
        TModuleTest::SetUp();
        LoadModule("figures");
    }

    // Opens the screen T from the menu, checks which browser leads it and chooses the institution.
    // GoogleTest's ASSERT macros return without a value and cannot be used in a function that
    // returns a pointer, so a failed opening comes back as nullptr and the caller has to assert on
    // it.
    template <class T>
    T* OpenScherm()
    {
        auto* form = OpenFromMenu<T>();
        if (!form)
            return nullptr;
        // An EXPECT lets the test run on after a failure, so the pointer is tested once more
        // before ClassName is called through it.
        EXPECT_NE(form->GetMasterBrowserForm(), nullptr);
        if (form->GetMasterBrowserForm())
            EXPECT_EQ(form->GetMasterBrowserForm()->ClassName(), S("TStatBrowseInstellingenForm"));
        form->LEInstelling->SetLookupID(cSintMichiels);
        return form;
    }
};

TEST_F(StatpersoneelTest, TheHoursOfPostsSixAndSevenWithTheirEffectiveHours)
{
    // The grades of the demo's assignments.
    Exec(S("INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING) VALUES "
           "(99002, 'KGGR', '2', 'Tweede graad'), (99003, 'KGGR', '3', 'Derde graad')"));
    // Assignment 41302 alone gets grade 3 and the other three get grade 2. That is why the list
    // per grade below has one row with grade 3, physics with 4 hours.
    Exec(S("UPDATE OPDRACHT SET OP_GRAAD_FKP = 99002 WHERE OP_ID IN (41301, 41303, 41304)"));
    Exec(S("UPDATE OPDRACHT SET OP_GRAAD_FKP = 99003 WHERE OP_ID = 41302"));
    auto* form = OpenScherm<TStatsPSUrenForm>();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("StatsPSUrenForm"));
    EXPECT_EQ(form->TabCaption(), S("Ingerichte uren in ambt 6/7"));
    EXPECT_TRUE(form->ChartPageShown());
    // The demo's posts 6 and 7 are of the school year before.
    Trigger(form, "AFetch");
    EXPECT_EQ(form->CDSPerVak->RecordCount(), 0);
    // A date within the school year of these posts; the same fetch that just gave 0 rows must now
    // find them.
    form->DEDatum->SetDate(QDate(2026, 2, 1));
    Trigger(form, "AFetch");
    EXPECT_TRUE(FDialogs.Texts().isEmpty()) << FDialogs.Texts().join(u'|').toStdString();
    // Electricity is all TBSOB: 0 effective; physical education has no
    // classification: an empty "Rubr.".
    EXPECT_EQ(Rijen(*form->CDSPerVak, {"EFFCOUNT", "OV_CODE", "OV_RUBRICERING", "OV_OMSCHRIJVING", "THECOUNT", "THETBSOB"}),
              (QStringList{S("0|ELEK|TV|Elektriciteit|8|8"), S("8|FYS|AV|Fysica|10|2"),
                           S("2|LO||Lichamelijke opvoeding|3|1")}));
    // The grade splits physics in two: 6 hours less 2 TBSOB is 4, and 4 less 0 is 4. Together they
    // are the 10 hours, 2 TBSOB and 8 effective of the list per subject.
    EXPECT_EQ(Rijen(*form->CDSPerVakGraad, {"EFFCOUNT", "OP_GRAAD", "OV_CODE", "OV_RUBRICERING", "THECOUNT", "THETBSOB"}),
              (QStringList{S("0|2|ELEK|TV|8|8"), S("4|2|FYS|AV|6|2"), S("4|3|FYS|AV|4|0"), S("2|2|LO||3|1")}));
    auto* perVak = form->findChild<TQumoDBgrid*>(S("GRPerVak"));
    ASSERT_NE(perVak, nullptr);
    // QStringList compares by position, so this fixes the order of the columns as well as which
    // ones show.
    EXPECT_EQ(perVak->VisibleColumns(), (QStringList{S("EFFCOUNT"), S("OV_CODE"), S("OV_RUBRICERING"), S("OV_OMSCHRIJVING"),
                                                     S("THECOUNT"), S("THETBSOB")}));
    EXPECT_EQ(form->CDSPerVak->FieldByName(S("OV_RUBRICERING"))->GridCaption(), S("Rubr."));
    // The same field carries another label in each dataset, so a label set for one list must not
    // be shared with the other.
    EXPECT_EQ(form->CDSPerVak->FieldByName(S("OV_OMSCHRIJVING"))->DisplayLabel(), S("officieel vak"));
    EXPECT_EQ(form->CDSPerVakGraad->FieldByName(S("OV_OMSCHRIJVING"))->DisplayLabel(), S("Omschrijving"));
    EXPECT_EQ(form->CDSPerVak->FieldByName(S("EFFCOUNT"))->DisplayLabel(), S("Effectief aantal"));
    auto* perVakGraad = form->findChild<TQumoDBgrid*>(S("GRPerVakGraad"));
    ASSERT_NE(perVakGraad, nullptr);
    EXPECT_EQ(perVakGraad->VisibleColumns(), (QStringList{S("EFFCOUNT"), S("OP_GRAAD"), S("OV_CODE"), S("OV_RUBRICERING"),
                                                          S("OV_OMSCHRIJVING"), S("THECOUNT"), S("THETBSOB")}));

    // The charts show the effective hours.
    ASSERT_EQ(form->BarCharts().size(), 2);
    EXPECT_EQ(form->BarCharts()[0]->Caption(), S("Uren per vak"));
    // A label is classification, code and description joined by " - ". Physical education has no
    // classification, so that part falls away together with its separator. A subject with 0
    // effective hours still keeps its bar.
    EXPECT_EQ(Bars(*form->BarCharts()[0]),
              (QStringList{S("TV - ELEK - Elektriciteit=0"), S("AV - FYS - Fysica=8"), S("LO - Lichamelijke opvoeding=2")}));
    EXPECT_EQ(form->BarCharts()[1]->Caption(), S("Uren per vak/graad"));
    EXPECT_EQ(Bars(*form->BarCharts()[1]),
              (QStringList{S("TV - ELEK - Elektriciteit - 2=0"), S("AV - FYS - Fysica - 2=4"), S("AV - FYS - Fysica - 3=4"),
                           S("LO - Lichamelijke opvoeding - 2=2")}));

    // Another institution has no such assignments.
    form->LEInstelling->SetLookupID(1);
    // The fetch has to empty the dataset and the chart alike; bars of the former institution may
    // not stay behind.
    Trigger(form, "AFetch");
    EXPECT_EQ(form->CDSPerVak->RecordCount(), 0);
    EXPECT_EQ(form->BarCharts()[0]->BarCount(), 0);
}

TEST_F(StatpersoneelTest, ThePopulationIsCountedByBracketAndSexAndRedrawnForAnotherWidth)
{
    auto* form = OpenScherm<TStatsPSPopulatieForm>();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("Stat Personeel populatie"));
    EXPECT_EQ(form->TabCaption(), S("Personeelspopulatie"));
    EXPECT_TRUE(form->ChartPageShown());
    EXPECT_EQ(form->SEGranulariteit->value(), 5);
    EXPECT_EQ(form->SEGranulariteit->minimum(), 1);
    EXPECT_EQ(form->SEGranulariteit->maximum(), 10);
    // Before a fetch a new width draws nothing.
    form->SEGranulariteit->setValue(10);
    EXPECT_EQ(form->BarCharts()[0]->BarCount(), 0);
    // Back to the starting width, so that the first fetch counts in brackets of five years.
    form->SEGranulariteit->setValue(5);

    Trigger(form, "AFetch");
    EXPECT_TRUE(FDialogs.Texts().isEmpty()) << FDialogs.Texts().join(u'|').toStdString();
    // Katrien Van Acker (1981), Sofie Martens (1988), Pieter Coppens (1979) and
    // Ann Smets (1970) in 2026.
    EXPECT_EQ(Datasetkolom::Waarden(*form->CDSPopulatie, "PS_GESLACHT"), (QStringList{S("M"), S("V"), S("V"), S("V")}));
    EXPECT_EQ(form->CDSPopulatie->FieldByName(S("PS_GEBOORTEDATUM"))->DisplayLabel(), S("Geborrtedatum"));
    EXPECT_EQ(form->CDSPopulatie->FieldByName(S("PS_GESLACHT"))->DisplayLabel(), S("Geslacht"));
    EXPECT_FALSE(form->CDSPopulatie->FieldByName(S("PS_ID"))->Visible());
    ASSERT_EQ(form->BarCharts().size(), 3);
    EXPECT_EQ(form->BarCharts()[0]->Caption(), S("Personeelsleden in leeftijdscategorie"));
    EXPECT_EQ(form->BarCharts()[1]->Caption(), S("Per geslacht"));
    EXPECT_EQ(form->BarCharts()[2]->Caption(), S("Per geslacht/leeftijd"));
    // The age is 2026 less the birth year: 45, 38, 47 and 56. With width 5 both 45 and 47 fall in
    // 45 - 49. The bars run from the last key to the first, so the oldest bracket comes first
    // here.
    EXPECT_EQ(Bars(*form->BarCharts()[0]), (QStringList{S("55 - 59=1"), S("45 - 49=2"), S("35 - 39=1")}));
    EXPECT_EQ(Bars(*form->BarCharts()[1]), (QStringList{S("V=3"), S("M=1")}));
    // Only combinations that occur get a bar: 35 - 39 has no M. Within 45 - 49 the descending key
    // order puts V before M.
    EXPECT_EQ(Bars(*form->BarCharts()[2]),
              (QStringList{S("55 - 59: V=1"), S("45 - 49: V=1"), S("45 - 49: M=1"), S("35 - 39: V=1")}));
    EXPECT_EQ(form->BarCharts()[0]->Bar(0).Color, QColor(0, 0, 255));

    // A new width counts the rows fetched last again.
    form->SEGranulariteit->setValue(10);
    // No fetch in between. With width 10 age 56 goes to 50 - 59, 45 and 47 to 40 - 49, and 38 to
    // 30 - 39.
    EXPECT_EQ(Bars(*form->BarCharts()[0]), (QStringList{S("50 - 59=1"), S("40 - 49=2"), S("30 - 39=1")}));
    // The counts per sex do not depend on the width and must come out of the recount unchanged.
    EXPECT_EQ(Bars(*form->BarCharts()[1]), (QStringList{S("V=3"), S("M=1")}));
    form->SEGranulariteit->setValue(1);
    // With width 1 each of the four different ages is its own bracket, so the first chart and the
    // one split by sex both have four bars.
    EXPECT_EQ(form->BarCharts()[0]->BarCount(), 4);
    EXPECT_EQ(form->BarCharts()[2]->BarCount(), 4);
}

} // namespace
