// The substitution wizard through its widgets on the demo school: the
// absent staff member and the period, his own lines and the lines he
// substitutes with their substitutes, and the result it hands back.

#include "Moduletest.h"
#include "Regtimetabling.h"
#include "model/Dmlesverdelingsimulatie.h"
#include "model/Lesverdeling.h"
#include "substitution/Dlgvervangingwizard.h"

#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "pupils/Dkoinschrijving.h"
#include "rtl/Literal.h"
#include "widgets/Dmqumo.h"
#include "widgets/Drawgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The wizard runs here without the overview form. The fixture supplies what it needs: a list of
// lines made by the test itself, and datasets for the staff, the interruptions and the
// substitutions.
class VervangingWizardTest : public TModuleTest
{
protected:
    VervangingWizardTest() : TModuleTest("VervangingWizardTest") {}

    void SetUp() override
    {
        // The base class goes first, because the server and the data module used below come from
        // it.
        TModuleTest::SetUp();
        // The substitutions of each test are its own.
        Exec(S("DELETE FROM LESVERDELINGVERVANGING"));
        LoadModule(Regtimetabling::ModuleName);
        // The distribution is chosen before its data is read and the lookups are opened; the staff
        // dataset handed to the wizard further down belongs to this module.
        FModule = std::make_unique<TdmLesVerdeling>();
        FModule->InitDataModule(FDM.get());
        FModule->SetLTID(1);
        FModule->GetLesVerdelingData();
        FModule->OpenLookups(1);
        FDO = std::make_unique<TQumoClientDataSet>(S("DSPSelectDienstOnderbreking"));
        FDO->SetConnection(FServer.Connection());
        FVerv = std::make_unique<TQumoClientDataSet>(S("DSPVervangingenDoorPS"));
        FVerv->SetConnection(FServer.Connection());
        // Ties the query to the same distribution as the module.
        FVerv->ParamByName(S("LT_ID"))->SetAsInteger(1);
        FBronPers.SetDataSet(FModule->CDSSelectPersoneel());
        FBronDO.SetDataSet(FDO.get());
        FBronVerv.SetDataSet(FVerv.get());
    }

    void TearDown() override
    {
        // The wizard holds pointers to the lines and the data sources, so it goes before them; the
        // base class, which set up the server, comes last.
        FWizard.reset();
        FLijnen.Clear();
        FModule.reset();
        TModuleTest::TearDown();
    }

    // A line of the distribution.
    TLesVerdelingDetail* Lijn(int id, int ps, double uren, double extra = 0)
    {
        // The hours on the line include the extra ones: 1.5 with 0.5 extra is stored as 2 on the
        // line and 0.5 extra.
        TLesVerdelingDetail* lijn = FLijnen.Add();
        lijn->SetID(id);
        TReference pers;
        pers.SetID(ps);
        pers.SetCode(S("PS%1").arg(ps));
        lijn->SetPersoneelsLid(&pers);
        lijn->SetUrenTeller(Currency::FromDouble(uren + extra));
        lijn->SetUrenExtra(Currency::FromDouble(extra));
        lijn->IngVak()->SetCode(S("VAK%1").arg(id));
        return lijn;
    }

    // Makes a new wizard in place of any earlier one, for the last quarter of 2026. The reference
    // holds until the next call or TearDown.
    TVervangingWizardDialog& Wizard(int ps)
    {
        FWizard = std::make_unique<TVervangingWizardDialog>();
        FWizard->SetSJ(2026);
        FWizard->FLesverdeling = &FLijnen;
        // The sources must be in place before Openen, which checks them and throws when the one
        // for interruptions has no client dataset.
        FWizard->FDSPers = &FBronPers;
        FWizard->FDSDO = &FBronDO;
        FWizard->FDSVerv = &FBronVerv;
        FWizard->Openen();
        FWizard->SetPSID(ps);
        FWizard->SetVan(QDate(2026, 10, 1));
        FWizard->SetTot(QDate(2026, 12, 31));
        FWizard->show();
        return *FWizard;
    }

    // Name and type must both match, so a widget other than a button needs its type given
    // explicitly.
    template <class T = QPushButton>
    T* Widget(const char* naam) const
    {
        T* w = FWizard->findChild<T*>(S(naam));
        EXPECT_NE(w, nullptr) << naam;
        return w;
    }
    void Klik(const char* naam) { Widget(naam)->click(); }

    // The grid rows as "substitute code:hours".
    QStringList Rijen() const
    {
        // Read from the wizard's model in row order, with "-" for hours that nobody has taken.
        QStringList rijen;
        for (int i = 0; i < FWizard->Grid().Count(); ++i) {
            const TGridLijn* lijn = FWizard->Grid().Lijn(i);
            rijen << (lijn->HeeftVervanger() ? lijn->FVervanger->FCode : S("-")) + S(":")
                         + QString::number(lijn->FVervanger->FUren);
        }
        return rijen;
    }

    // Taken from the database, so the expected rows do not repeat codes of the demo data.
    QString Code(int ps)
    {
        return Value(S("SELECT PS_CODE FROM PERSONEEL WHERE PS_ID = %1").arg(ps)).toString();
    }

    // Members are destroyed in reverse order, so the wizard, declared last, would also go first
    // without TearDown.
    std::unique_ptr<TdmLesVerdeling> FModule;
    std::unique_ptr<TQumoClientDataSet> FDO;
    std::unique_ptr<TQumoClientDataSet> FVerv;
    TDataSource FBronPers;
    TDataSource FBronDO;
    TDataSource FBronVerv;
    TLesverdelingDetails FLijnen{};
    std::unique_ptr<TVervangingWizardDialog> FWizard;
};

TEST_F(VervangingWizardTest, ASchoolYearThatIsOverIsRefused)
{
    TVervangingWizardDialog wizard;
    try {
        // The refusal comes from setting the year, before the wizard is opened or shown.
        wizard.SetSJ(2023);
        FAIL() << "taken";
    } catch (const std::exception& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), S("Het schooljaar 2023 is reeds voorbij."));
    }
    // A refused year does not spoil the wizard: the same object accepts a valid one afterwards.
    EXPECT_NO_THROW(wizard.SetSJ(2026));
    // Interruptions need a client dataset.
    TDataSource leeg;
    // This source has no dataset at all, which Openen must refuse with a clear text instead of
    // going on.
    wizard.FDSDO = &leeg;
    try {
        wizard.Openen();
        FAIL() << "opened";
    } catch (const std::exception& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), S("Datasource dienstonderbreking heeft geen QumoClientDataset"));
    }
}

TEST_F(VervangingWizardTest, NoLinesInThePeriodGiveTheTextAndTheWizardStaysOnPageOne)
{
    FLijnen.SetOwnsObjects(true);
    // The one line belongs to staff member 1 while the wizard is for number 3, who has no
    // substitutions either because SetUp emptied the table.
    Lijn(1, 1, 4);
    TVervangingWizardDialog& wizard = Wizard(3);
    ASSERT_TRUE(Widget("BVolgendePers")->isEnabled());
    Klik("BVolgendePers");
    EXPECT_EQ(wizard.Pagina(), 1);
    EXPECT_TRUE(FDialogs.Last().Text.contains(S("heeft geen opdrachten of vervangingen in deze lesverdeling van "
                                                 "01/10/2026 tot 31/12/2026")))
        << FDialogs.Last().Text.toStdString();
    // "Tot" before "Vanaf": no next step.
    wizard.SetTot(QDate(2026, 9, 1));
    // The end now lies a month before the start of 1 October, and the button has to follow the
    // date without another click.
    EXPECT_FALSE(Widget("BVolgendePers")->isEnabled());
}

TEST_F(VervangingWizardTest, SubstitutesAreAssignedAndTheirHoursChangedThroughTheWidgets)
{
    FLijnen.SetOwnsObjects(true);
    // 3.5 hours: 4 in the wizard; 1.5 counted and 0.5 uncounted hours
    // (2 on the line, 2.5 in all): 2.
    Lijn(1, 1, 3.5);
    // With the extra half hour this is 2.5 in all, and a half rounds to the even number, so the
    // wizard shows 2.
    Lijn(2, 1, 1.5, 0.5);
    // A line of somebody else, which must not appear among the rows or in the result.
    Lijn(3, 4, 6);
    TVervangingWizardDialog& wizard = Wizard(1);
    Klik("BVolgendePers");
    ASSERT_EQ(wizard.Pagina(), 2);
    EXPECT_EQ(wizard.HuidigeStap(), 1);
    EXPECT_TRUE(Widget<QLabel>("LTitel")->text().startsWith(S("Opdrachten waar ")));
    EXPECT_EQ(Rijen(), (QStringList{S("-:4"), S("-:2")}));
    EXPECT_EQ(Widget<TQumoDrawGrid>("GVervangingen")->ColCount(), 8);
    EXPECT_EQ(Widget<TQumoDrawGrid>("GVervangingen")->ColWidths(6), 150);
    // Substitute 3 to the current (first) row: all four hours.
    Widget<TQumoLookupEdit>("EVervanger")->SetLookupID(3);
    // The button becomes available once a substitute is chosen. No row is ticked, so the
    // assignment goes to the current one.
    ASSERT_TRUE(Widget("BToekennen")->isEnabled());
    Klik("BToekennen");
    EXPECT_EQ(Rijen(), (QStringList{Code(3) + S(":4"), S("-:2")}));
    // Selecting the row brings its hours into the edit field and makes it the target of the next
    // change.
    wizard.SelecteerRij(0);
    EXPECT_EQ(Widget<QLineEdit>("EUren")->text(), S("4"));
    Widget<QLineEdit>("EUren")->setText(S("3"));
    Klik("BUrenAanpassen");
    // Lowering 4 to 3 adds a row for the freed hour right below, which shifts the second line from
    // row 1 to row 2.
    EXPECT_EQ(Rijen(), (QStringList{Code(3) + S(":3"), S("-:1"), S("-:2")}));
    // Raised beyond the free hour.
    wizard.SelecteerRij(0);
    Widget<QLineEdit>("EUren")->setText(S("6"));
    Klik("BUrenAanpassen");
    // 3 held and 1 free give 4 at most, so the 6 asked for is cut to 4 and the free row disappears
    // again.
    EXPECT_EQ(FDialogs.Last().Text, S("Er is maar 1 niet vervangen uur. Dit zal gebruikt worden"));
    EXPECT_EQ(Rijen(), (QStringList{Code(3) + S(":4"), S("-:2")}));
    // The ticked rows get the substitute.
    wizard.ToggleRij(1);
    // A ticked row takes precedence, so the first row keeps substitute 3.
    Widget<TQumoLookupEdit>("EVervanger")->SetLookupID(4);
    Klik("BToekennen");
    EXPECT_EQ(Rijen(), (QStringList{Code(3) + S(":4"), Code(4) + S(":2")}));

    // No lines he substitutes: straight to the execute page.
    Klik("BVolgendeVervanging");
    EXPECT_EQ(wizard.Pagina(), 3);
    EXPECT_FALSE(Widget<QCheckBox>("CBUurrooster")->isChecked());
    EXPECT_TRUE(Widget<QLabel>("LUitleg")->text().startsWith(S("Opgelet! Deze lijnen zullen overschreven worden")));
    // Going back skips the second step as well, since it had nothing to show on the way forward.
    Klik("BVorigeUitvoeren");
    EXPECT_EQ(wizard.Pagina(), 2);
    EXPECT_EQ(wizard.HuidigeStap(), 1);
    Klik("BVolgendeVervanging");
    Widget<QCheckBox>("CBUurrooster")->setChecked(true);
    Klik("BUitvoeren");
    EXPECT_EQ(wizard.ModalResult(), mrOk);
    EXPECT_TRUE(wizard.GetUurrooster());
    // The result holds the two lines of staff member 1, in the order of the list.
    ASSERT_EQ(wizard.FOpdrachten.Count(), 2);
    EXPECT_EQ(wizard.FOpdrachten.GetDetail(0)->FLTDID, 1);
    // All hours of this line were assigned, so no free entry is left beside the substitute.
    EXPECT_EQ(wizard.FOpdrachten.GetDetail(0)->Vervangers().Count(), 1);
    EXPECT_EQ(wizard.FOpdrachten.GetDetail(0)->Vervangers().GetVervanger(0)->FPSID, 3);
}

// The wizard's second step shows the lines on which the absent person is himself a substitute,
// taken from the stored rows that touch the period.
TEST_F(VervangingWizardTest, TheLinesHeSubstitutesComeWithTheirPeriodAndRoundedHours)
{
    FLijnen.SetOwnsObjects(true);
    Lijn(1, 1, 6);
    Lijn(7, 3, 2);
    Lijn(4, 4, 10);
    // Staff 3 substitutes on lines 1 and 4: 2.5 and 3.5 hours; a third row
    // lies outside the period.
    Exec(S("INSERT INTO LESVERDELINGVERVANGING (LTV_ID, LTV_LESVERDELINGDETAIL_FK, LTV_VERVANGER_FK, LTV_VAN, LTV_TOT, "
           "LTV_UREN) VALUES (901, 1, 3, '2026-11-01', '2026-11-30', 25000), "
           "(902, 4, 3, '2026-12-01', '2027-01-31', 35000), (903, 4, 3, '2027-02-01', '2027-03-31', 10000)"));
    // The period is October to December 2026. Row 901 lies inside it, 902 starts in December and
    // overlaps it, and 903 starts in February and stays out.
    TVervangingWizardDialog& wizard = Wizard(3);
    Klik("BVolgendePers");
    ASSERT_EQ(wizard.Pagina(), 2);
    EXPECT_EQ(Rijen(), QStringList{S("-:2")});
    Klik("BVolgendeVervanging");
    EXPECT_EQ(wizard.HuidigeStap(), 2);
    EXPECT_EQ(Widget<TQumoDrawGrid>("GVervangingen")->ColCount(), 11);
    EXPECT_TRUE(Widget<QLabel>("LTitel")->text().startsWith(S("Opdrachten die ")));
    // Stored as 2.5 and 3.5 hours, the rows show 2 and 4, both rounded to the even number. They
    // start out free because nobody has replaced him there yet.
    EXPECT_EQ(Rijen(), (QStringList{S("-:2"), S("-:4")}));
    ASSERT_EQ(wizard.FVervangingen.Count(), 2);
    // FLTVID points to the stored substitution row and FLTDID to the line it belongs to, so both
    // can be found again afterwards.
    EXPECT_EQ(wizard.FVervangingen.GetDetail(0)->FLTVID, 901);
    EXPECT_EQ(wizard.FVervangingen.GetDetail(1)->FUren, 4);
    EXPECT_EQ(wizard.FVervangingen.GetDetail(0)->FLTDID, 1);
    // Back twice: page 1.
    Klik("BVorige");
    // Both steps share page 2, so the first click back changes the step and only the second one
    // changes the page.
    EXPECT_EQ(wizard.HuidigeStap(), 1);
    Klik("BVorige");
    EXPECT_EQ(wizard.Pagina(), 1);
}

} // namespace
