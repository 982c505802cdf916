// The modular assignments of adult education on the assignments tab of the
// demo school: the hours per week from the module hours, the calculator,
// the switch between linear and modular, the lists of study area, training
// and module, the homogeneous training and the denominator question.

#include "Dlgcvocalcuren.h"
#include "Frmopdrachtvernieuwen.h"
#include "Frmwizardvervanging.h"
#include "Frmpersoneelopdrachten.h"
#include "Opdrachtregels.h"
#include "rtl/Literal.h"

#include "Frmbrowsebasis.h"
#include "Modaldialogs.h"
#include "Staffmoduletest.h"
#include "Typing.h"
#include "comn/Mgrapp.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "staff/Dmperschecks.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Formmanager.h"
#include "widgets/Lookupedit.h"
#include "widgets/Preferencesdialog.h"
#include "widgets/Scripteddialogs.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QScopeGuard>
#include <QPushButton>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace {

// Lets the case tables hold plain doubles. Whole numbers of hours can use Currency(10) directly,
// fractions such as 7.5 or 6.025 go through here.
Currency C(double value)
{
    return Currency::FromDouble(value);
}

// Each case gives a schedule, a period and the effective module hours. The result has two parts:
// whether the hours per week must change at all, and the new value, which may be empty.
TEST(ModuleUren, HoursPerWeekFollowTheSchedule)
{
    struct TCase
    {
        int Schaal;
        QDate Begin;
        QDate Eind;
        double Effectief;
        // True with an empty Uren means that the field is cleared, false means that the caller
        // leaves its value alone. The two must not be mixed up, as both come without a number.
        bool Wijzigen;
        std::optional<double> Uren;
    };
    // Schedule 2 divides by 40 (400 / 40 = 10) and schedule 1 by 20 (200 / 20 = 10). Schedule 3
    // looks at the period: September to June gives 200 / 40 = 5, and September to January or
    // February to June gives 200 / 20 = 10. Those periods are not counted by days: the 153 days up
    // to 31 January would give 9.80 instead of 10. Another period is counted by its days.
    const TCase cases[] = {
        {2, QDate(2026, 9, 1), QDate(2027, 6, 30), 400, true, 10},
        {1, QDate(2026, 9, 1), QDate(2027, 1, 31), 200, true, 10},
        {3, QDate(2027, 2, 1), QDate(2027, 6, 30), 200, true, 10},
        {3, QDate(2026, 9, 1), QDate(2027, 6, 30), 200, true, 5},
        {3, QDate(2026, 9, 1), QDate(2027, 1, 31), 200, true, 10},
        // 61 days: 61 / 61 x 300 / 40.
        {3, QDate(2026, 10, 1), QDate(2026, 11, 30), 61, true, 7.5},
        // No day in the period: the hours go.
        {3, QDate(2026, 10, 2), QDate(2026, 10, 1), 61, true, std::nullopt},
        // Nothing to compute: the hours stay as they were.
        {2, QDate(2026, 9, 1), QDate(2027, 6, 30), 0, false, std::nullopt},
        {0, QDate(2026, 9, 1), QDate(2027, 6, 30), 400, false, std::nullopt},
        {2, QDate(), QDate(2027, 6, 30), 400, false, std::nullopt},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.Schaal) + " " + c.Begin.toString().toStdString() + " " +
                     c.Eind.toString().toStdString());
        const Opdrachtregels::TUrenPerWeek uren =
            Opdrachtregels::ModuleUrenPerWeek(c.Schaal, c.Begin, c.Eind, C(c.Effectief));
        EXPECT_EQ(uren.Wijzigen, c.Wijzigen);
        // Stops the test on a mismatch, because the comparison below reads the value and an empty
        // optional may not be dereferenced.
        ASSERT_EQ(uren.Uren.has_value(), c.Uren.has_value());
        if (c.Uren) {
            EXPECT_EQ(*uren.Uren, C(*c.Uren));
        }
    }
}

// The dialog gets no schedule. Its results are those of schedule 3 for the same period, so 61
// hours over October and November give 7.5 here as well.
TEST(ModuleUren, TheCalculatorShowsItsResultAndNoneForAnInvalidText)
{
    struct TCase
    {
        const char* Uren;
        QDate Van;
        QDate Tot;
        // The text has three decimals with a comma and is padded to six characters, hence the
        // leading space in " 6,025" (120.5 / 20).
        const char* Resultaat;
        // Without a result the value is 0, so a caller cannot tell an unknown result from zero
        // hours by this number alone.
        double Waarde;
    };
    const TCase cases[] = {
        {"400", QDate(2026, 9, 1), QDate(2027, 6, 30), "10,000", 10},
        {"120,5", QDate(2027, 2, 1), QDate(2027, 6, 30), " 6,025", 6.025},
        {"61", QDate(2026, 10, 1), QDate(2026, 11, 30), " 7,500", 7.5},
        {"abc", QDate(2026, 9, 1), QDate(2027, 6, 30), "(onbekend)", 0},
        {"400", QDate(), QDate(2027, 6, 30), "(onbekend)", 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Uren);
        // A new dialog for each case, so that no text or date of the previous one plays a part.
        TCVOCalcUrenForm dlg;
        dlg.SetDatums(c.Van, c.Tot);
        // The dates are in place before the text is typed, and the label is read straight
        // afterwards without a button: the dialog has to compute while the user types.
        Typing::Type(dlg.EDUren(), S(c.Uren));
        EXPECT_EQ(dlg.LResultaat()->text(), S(c.Resultaat));
        EXPECT_EQ(dlg.Uren(), C(c.Waarde));
    }
    TCVOCalcUrenForm dlg;
    // In this mode the period is fixed and only the hours can be entered.
    dlg.SetAto4(true);
    EXPECT_FALSE(dlg.EDVan()->isEnabled());
    EXPECT_FALSE(dlg.EDTot()->isEnabled());
    EXPECT_TRUE(dlg.EDUren()->isEnabled());
}

// Adds the adult-education tables to the demo school and offers shortcuts to the assignments tab.
// The tests work on assignments 101 and 102 of the member with code KVA and on 105 of SMA, and
// change these rows with SQL where a case needs other dates or hours.
class OpdrachtenModulairTest : public TStaffModuleTest
{
protected:
    OpdrachtenModulairTest() : TStaffModuleTest("OpdrachtenModulairTest") {}

    // Hours are stored as ten-thousandths: the 200000 of the study area below is read back as 20
    // hours, and 30000 in a later query means 3 hours.
    void PrepareServer() override
    {
        // The codes get fixed ids that the tests use directly: 9003 is structure 311, 9005 is 317
        // and 9007 is 417. Rows that are already present are kept.
        Exec(S("INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING) VALUES "
               "(9003, 'HOOF', '311', 'Gewoon voltijds secundair onderwijs'), "
               "(9005, 'HOOF', '317', 'Volwassenenonderwijs'), (9007, 'HOOF', '417', 'Hoger beroepsonderwijs'), "
               "(9011, 'KGGR', '1', 'Eerste graad'), (9012, 'KGGR', '2', 'Tweede graad'), "
               "(9031, 'ONDV', 'NVT', 'Niet van toepassing'), (9032, 'ONDV', 'ASO', 'Algemeen secundair onderwijs'), "
               "(9061, 'R1LJ', 'T9', 'Testleerjaar') ON CONFLICT DO NOTHING"));
        // Adult education as the department's import fills it: a study area
        // whose full assignment counts 20 hours, a training homogeneous from
        // 1 September 2017 and one that is not, and their modules.
        Exec(S("INSERT INTO VWOSTUDIEGEBIED (VSG_ID, VSG_CODE, VSG_OMSCHRIJVING, VSG_RECORDTYPE, VSG_OPDRACHTNOEMER) "
               "VALUES (58001, 'TAAL', 'Talen', 'O', 200000)"));
        Exec(S("INSERT INTO OSPOFFOPLEIDING (OO_ID, OO_CODE, OO_OMSCHRIJVING, OO_TYPERECORD) VALUES "
               "(58001, 'T001', 'Nederlands richtgraad 1', 'O'), (58002, 'T002', 'Frans richtgraad 1', 'O')"));
        // Whether a training is homogeneous is kept per period, not on the training itself. The
        // '+' of 58001 starts on 2017-09-01, which is the boundary that the homogeneity test
        // checks from both sides.
        Exec(S("INSERT INTO OSPOFFOPLEIDINGHIST (OOH_ID, OOH_OSPOFFOPLEIDING_FK, OOH_BEGINDATUM, OOH_EINDDATUM, "
               "OOH_HOMOGENEOPLEIDING) VALUES (58001, 58001, '2017-09-01', '2999-12-31', '+'), "
               "(58002, 58002, '2010-09-01', '2999-12-31', '-')"));
        Exec(S("INSERT INTO VWOMODULE (VOM_ID, VOM_CODE, VOM_OMSCHRIJVING) VALUES (58001, 'M001', 'Nederlands 1.1'), "
               "(58002, 'M002', 'Frans 1.1'), (58003, 'M003', 'Taalbad')"));
        // Both trainings belong to the one study area, so choosing that area has to offer T001 and
        // T002.
        Exec(S("INSERT INTO VWOSTUDIEGEBIEDOPLEIDING (VSO_ID, VSO_VWOSTUDIEGEBIED_FK, VSO_OSPOFFOPLEIDING_FK) VALUES "
               "(58001, 58001, 58001), (58002, 58001, 58002)"));
        // M003 gets no training on purpose: it can be reached only through the study area.
        Exec(S("INSERT INTO VWOMODULEOPLEIDING (VMO_ID, VMO_VWOMODULE_FK, VMO_OSPOFFOPLEIDING_FK) VALUES "
               "(58001, 58001, 58001), (58002, 58002, 58002)"));
        // Two links of different types. With no training chosen the list must show M003, linked
        // with 'Z', and leave out M001, linked with 'N', so the type of the link matters and not
        // just its presence.
        Exec(S("INSERT INTO VWOMODULESTUDIEGEBIED (VMS_ID, VMS_VWOMODULE_FK, VMS_VWOSTUDIEGEBIED_FK, VMS_TYPEMODULE) "
               "VALUES (58001, 58003, 58001, 'Z'), (58002, 58001, 58001, 'N')"));
        // The department's combinations allow a temporary assignment in 311.
        Exec(S("INSERT INTO COMBINATIETABELA (CA_ID, CA_VOLGNR, CA_ATO, CA_HOOFDSTRUCTUREN) VALUES (1, 1, 2, '311')"));
        // One group for structure 9007 and one for 9003. The second one is there to show that the
        // list is limited to the structure of the assignment.
        Exec(S("INSERT INTO ADMGROEP (AG_ID, AG_CODE, AG_OMSCHRIJVING, AG_HOOFDSTRUCTUUR_FKP, AG_GRAAD_FKP, "
               "AG_ONDERWIJSVORM_FKP) VALUES (9801, 'HBO1', 'Graduaat boekhouden', 9007, 9012, 9032), "
               "(9802, 'SO1', 'Eerste jaar', 9003, 9011, 9031)"));
        // Puts assignment 102 in adult education for one whole school year. The year of study is
        // filled so that the switch to modular has something to clear.
        Exec(S("UPDATE OPDRACHT SET OP_HOOFDSTRUCTUUR_FKP = 9005, OP_BEGINDATUM = '2018-09-01', "
               "OP_EINDDATUM = '2019-06-30', OP_LEERJAAR_FKP = 9061 WHERE OP_ID = 102"));
    }

    // Opens the assignments tab for the member with this code. The staff list is made once and
    // used again by later calls in the same test. After a failure the result is null, so callers
    // check it before they go on.
    TPersoneelOpdrachtenForm* Open(const char* code)
    {
        Frmpersoneelopdrachten::OfferRL1() = false;
        if (!FList)
            FList = dynamic_cast<TBrowseBasisForm*>(Mgrdock::NewQumoFormWithBrowser(nullptr, S("TPersoneelOverzichtForm")));
        // The ASSERT macros return without a value and do not compile in a function that has a
        // result, hence an EXPECT followed by a return of null.
        EXPECT_NE(FList.data(), nullptr);
        if (!FList)
            return nullptr;
        // The list has to stand on the member before the link is opened, as the call below passes
        // no id.
        EXPECT_TRUE(FList->CDSBrowse()->Locate(S("PS_CODE"), S(code))) << code;
        auto* tab = dynamic_cast<TPersoneelOpdrachtenForm*>(FList->OpenFormLink(S("Opdrachten")));
        EXPECT_NE(tab, nullptr);
        if (tab)
            Mgrdock::ShowQumoForm(*tab);
        return tab;
    }

    static TField* F(TPersoneelOpdrachtenForm& tab, const char* field)
    {
        return tab.CDSOpdrachten()->FieldByName(S(field));
    }

    // Gives the object name of the page in front, which stays the same when its caption changes.
    static QString CurrentPage(TPersoneelOpdrachtenForm& tab)
    {
        return tab.findChild<QTabWidget*>(S("PCOpdracht"))->currentWidget()->objectName();
    }

    // Tells whether the tab of a page is shown, whether or not it is in front. A name that does
    // not exist gives index -1 and reads as not visible, so a renamed page must be renamed in the
    // tests too.
    static bool PageVisible(TPersoneelOpdrachtenForm& tab, const char* page)
    {
        auto* pages = tab.findChild<QTabWidget*>(S("PCOpdracht"));
        return pages->isTabVisible(pages->indexOf(tab.findChild<QWidget*>(S(page))));
    }

    // Reads one field of the rows in the order of the dataset, and only those its filter lets
    // through. An empty field gives an empty string. The cursor is left at the end, so a caller
    // must locate its row again before it edits.
    static QStringList Column(TDataSet& dataSet, const char* field)
    {
        QStringList values;
        for (dataSet.First(); !dataSet.Eof(); dataSet.Next())
            values << dataSet.FieldByName(S(field))->AsString();
        return values;
    }

    // The assignment of 2018-2019 in adult education, in edit.
    TPersoneelOpdrachtenForm* EditVWO()
    {
        // The steps build on each other: the tab, then the row, then edit mode. The caller gets
        // the record in edit and ends with CancelRecord, which drops its changes.
        TPersoneelOpdrachtenForm* tab = Open("KVA");
        if (!tab)
            return nullptr;
        EXPECT_TRUE(tab->CDSOpdrachten()->Locate(S("OP_ID"), 102));
        EXPECT_TRUE(tab->EditRecord());
        return tab;
    }

    // Becomes null by itself when the form is destroyed, after which Open makes a new list instead
    // of using a dead pointer.
    QPointer<TBrowseBasisForm> FList;
};

} // namespace

// One record goes from linear to modular and back without being saved. The steps depend on each
// other: each expectation starts from the schedule, period and hours left by the step before.
TEST_F(OpdrachtenModulairTest, SwitchingALinearAssignmentWithASubjectToModularKeepsItsHours)
{
    TPersoneelOpdrachtenForm* tab = Open("KVA");
    ASSERT_NE(tab, nullptr);
    ASSERT_TRUE(tab->CDSOpdrachten()->Locate(S("OP_ID"), 102));
    // The subject matters to this case, so the test stops if the demo data no longer has one.
    ASSERT_FALSE(F(*tab, "OP_VAK_FK")->IsNull());
    EXPECT_EQ(CurrentPage(*tab), S("TSOpdracht"));
    EXPECT_FALSE(PageVisible(*tab, "TSModulair"));
    // A structure of adult education shows its page.
    EXPECT_TRUE(PageVisible(*tab, "TSVWO"));
    const Currency uren = F(*tab, "OP_AANTALUREN")->AsCurrency();
    // This is why the hours survive the switch: with no effective module hours there is nothing to
    // compute from, and the old number stays.
    ASSERT_TRUE(F(*tab, "OP_MODULEURENEFFECTIEF")->IsNull());
    // The tab is still browsing here. The button itself puts the record in edit, which the next
    // line checks.
    Child<QPushButton>(tab, "BModulairMaken")->click();
    EXPECT_EQ(tab->CDSOpdrachten()->State(), dsEdit);
    // Modular starts with schedule 2, a linear assignment has 0.
    EXPECT_EQ(F(*tab, "OP_SCHAAL")->AsInteger(), 2);
    EXPECT_EQ(F(*tab, "OP_AANTALUREN")->AsCurrency(), uren);
    EXPECT_TRUE(F(*tab, "OP_LEERJAAR_FKP")->IsNull());
    EXPECT_EQ(CurrentPage(*tab), S("TSModulair"));
    EXPECT_FALSE(PageVisible(*tab, "TSOpdracht"));

    // The module hours make the hours per week; the full module hours
    // follow the effective ones while empty.
    Typing::Type(Child<QLineEdit>(tab, "EDModuleUrenEffectief"), S("400"));
    // Schedule 2: 400 / 40 = 10.
    EXPECT_EQ(F(*tab, "OP_AANTALUREN")->AsCurrency(), Currency(10));
    EXPECT_EQ(F(*tab, "OP_MODULEURENVOLLEDIG")->AsCurrency(), Currency(400));
    // The same 400 hours under schedule 1 become 400 / 20 = 20. A change of schedule has to
    // compute again, just as a change of the hours does.
    F(*tab, "OP_SCHAAL")->SetAsInteger(1);
    EXPECT_EQ(F(*tab, "OP_AANTALUREN")->AsCurrency(), Currency(20));
    // A period of 61 days.
    F(*tab, "OP_SCHAAL")->SetAsInteger(3);
    // Under schedule 3 the dates count too. October and November have 31 + 30 = 61 days, so the
    // result is 400 / 61 x 7.5 = 49.1803.
    Typing::Type(Child<QLineEdit>(tab, "EDBeginDatumModulair"), S("01/10/2018"));
    Typing::Type(Child<QLineEdit>(tab, "EDEindDatumModulair"), S("30/11/2018"));
    EXPECT_EQ(F(*tab, "OP_AANTALUREN")->AsCurrency(), C(400.0 / 61 * 7.5));
    // Effective hours of 0 leave the hours as they were.
    const Currency voor = F(*tab, "OP_AANTALUREN")->AsCurrency();
    // A zero is treated as nothing to compute, as in the table of the first test, and not as zero
    // hours per week.
    F(*tab, "OP_MODULEURENEFFECTIEF")->SetAsCurrency(Currency(0));
    EXPECT_EQ(F(*tab, "OP_AANTALUREN")->AsCurrency(), voor);

    // Back to linear: no schedule and no administrative group.
    F(*tab, "OP_ADMGROEP_FK")->SetAsInteger(9801);
    // The group was filled just before, so that the button has one to clear.
    Child<QPushButton>(tab, "BLineairMaken")->click();
    EXPECT_EQ(F(*tab, "OP_SCHAAL")->AsInteger(), 0);
    EXPECT_TRUE(F(*tab, "OP_ADMGROEP_FK")->IsNull());
    EXPECT_EQ(CurrentPage(*tab), S("TSOpdracht"));
    ASSERT_TRUE(tab->CancelRecord());
}

// A homogeneous training covers the assignment as a whole, so a module next to it is removed at
// the moment the training is set.
TEST_F(OpdrachtenModulairTest, AHomogeneousTrainingClearsTheModuleWhileEditing)
{
    TPersoneelOpdrachtenForm* tab = EditVWO();
    ASSERT_NE(tab, nullptr);
    struct TCase
    {
        // The id of the training, followed by whether it counts as homogeneous for assignment 102
        // and whether the module chosen earlier is still there afterwards.
        int Opleiding;
        bool Homogeen;
        bool ModuleBlijft;
    };
    // 58001 is homogeneous from 1/9/2017 on, 58002 never.
    for (const TCase& c : {TCase{58001, true, false}, TCase{58002, false, true}}) {
        SCOPED_TRACE(c.Opleiding);
        // The order matters: the training is emptied first and the module filled next, so that the
        // training set below is the only change that can clear the module.
        F(*tab, "OP_OFFOSPOPLEIDING_FK")->Clear();
        F(*tab, "OP_VWOMODULE_FK")->SetAsInteger(58001);
        EXPECT_EQ(F(*tab, "OP_VWOMODULE")->AsString(), S("M001 - Nederlands 1.1"));
        F(*tab, "OP_OFFOSPOPLEIDING_FK")->SetAsInteger(c.Opleiding);
        EXPECT_EQ(F(*tab, "OP_VWOHOMOGENEOPLEIDING")->AsBoolean(), c.Homogeen);
        EXPECT_EQ(!F(*tab, "OP_VWOMODULE_FK")->IsNull(), c.ModuleBlijft);
    }
    // The training of the last round is still in the record, shown as code and description.
    EXPECT_EQ(F(*tab, "OP_VWOOPLEIDING")->AsString(), S("T002 - Frans richtgraad 1"));
    ASSERT_TRUE(tab->CancelRecord());

    // Before 1/9/2017 no training is homogeneous.
    TField* opleiding = F(*tab, "OP_OFFOSPOPLEIDING_FK");
    // GetIsHomogeneOpdracht takes the fields themselves, so the lines below change the end date
    // through this pointer and ask again.
    TField* einde = F(*tab, "OP_EINDDATUM");
    ASSERT_TRUE(tab->EditRecord());
    opleiding->SetAsInteger(58001);
    // It is the end date that decides: 31 August 2017 is one day too early, 1 September 2017 is
    // the first day that counts.
    einde->SetAsDate(QDate(2017, 8, 31));
    EXPECT_FALSE(tab->GetIsHomogeneOpdracht(opleiding, einde));
    einde->SetAsDate(QDate(2017, 9, 1));
    EXPECT_TRUE(tab->GetIsHomogeneOpdracht(opleiding, einde));
    ASSERT_TRUE(tab->CancelRecord());
    // A missing field is an error of the caller and must be reported as one, not answered with
    // false. The failure line is reached only if nothing was thrown.
    try {
        tab->GetIsHomogeneOpdracht(opleiding, nullptr);
        ADD_FAILURE() << "no error";
    } catch (const std::exception& e) {
        EXPECT_NE(std::string(e.what()).find("Interne fout: GetIsHomogeneOpdracht fields not assigned"),
                  std::string::npos)
            << e.what();
    }
}

// Choosing a study area does two things: it narrows the lists of trainings and modules, and it
// compares the denominator of the assignment with the 20 hours of the area. Both answers to the
// question are tried.
TEST_F(OpdrachtenModulairTest, TheStudyAreaLimitsTrainingsAndModulesAndOffersItsDenominator)
{
    TPersoneelOpdrachtenForm* tab = EditVWO();
    ASSERT_NE(tab, nullptr);
    // A different denominator is asked about.
    F(*tab, "OP_VOLLEDIGEUREN")->SetAsCurrency(Currency(22));
    // The answer has to be ready before the lookup is changed, because the question comes up
    // during that change. With No the 22 stays.
    FDialogs.ExpectQuestion(mrNo, S("De noemer van de opdracht (22,00) verschilt van het aantal uren van een volledige "
                                    "opdracht in dit studiegebied (20,00)"));
    Child<TQumoLookupEdit>(tab, "LEStudiegebied")->SetLookupID(58001);
    EXPECT_EQ(F(*tab, "OP_VOLLEDIGEUREN")->AsCurrency(), Currency(22));
    EXPECT_EQ(F(*tab, "OP_VWOSTUDIEGEBIED")->AsString(), S("TAAL - Talen"));
    EXPECT_EQ(tab->OPLIDS(), (QList<qint64>{58001, 58002}));
    // Without a training only the study area's own modules.
    EXPECT_EQ(Column(*tab->CDSSelectVWOModule(), "VOM_CODE"), QStringList{S("M003")});
    // The trainings follow from the area alone, also while none is chosen.
    EXPECT_EQ(Column(*tab->CDSVWOOpleiding(), "OO_CODE"), (QStringList{S("T001"), S("T002")}));
    // With a training the module list changes its source: now it holds the modules of that
    // training, M002, and no longer M003 of the area.
    Child<TQumoLookupEdit>(tab, "LEOpleiding")->SetLookupID(58002);
    EXPECT_EQ(Column(*tab->CDSSelectVWOModule(), "VOM_CODE"), QStringList{S("M002")});
    // Emptying the field first makes setting 58001 a real change again, so that the question
    // returns.
    F(*tab, "OP_VWOSTUDIEGEBIED_FK")->Clear();
    FDialogs.ExpectQuestion(mrYes, S("Wenst u de opdracht noemer aan te passen ?"));
    // Set through the field and not through the editor: the comparison belongs to the data and
    // runs in both cases. With Yes the 22 becomes 20.
    F(*tab, "OP_VWOSTUDIEGEBIED_FK")->SetAsInteger(58001);
    EXPECT_EQ(F(*tab, "OP_VOLLEDIGEUREN")->AsCurrency(), Currency(20));
    EXPECT_EQ(FDialogs.Verify(), "");

    // The codes the checks ask for; none for an unknown id.
    TPersChecksDataModule& checks = *tab->PSChecks();
    EXPECT_EQ(checks.OnGetModuleCode(58003), S("M003"));
    EXPECT_EQ(checks.OnGetOpleidingVWOCode(58001), S("T001"));
    EXPECT_EQ(checks.OnGetStudiegebiedVWOCode(58001), S("TAAL"));
    // An unknown id gives an empty text and no error.
    EXPECT_EQ(checks.OnGetModuleCode(12345), QString());
    ASSERT_TRUE(tab->CancelRecord());
    // Browsing shows the whole lists.
    EXPECT_FALSE(tab->CDSSelectVWOModule()->Filtered());
    EXPECT_FALSE(tab->CDSVWOOpleiding()->Filtered());
}

TEST_F(OpdrachtenModulairTest, TheAdministrativeGroupBelongsToTheStructureAndSetsGradeAndForm)
{
    TPersoneelOpdrachtenForm* tab = EditVWO();
    ASSERT_NE(tab, nullptr);
    // The structure changes from 9005 to 9007. The group list must follow and show HBO1 only,
    // since SO1 belongs to 9003.
    F(*tab, "OP_HOOFDSTRUCTUUR_FKP")->SetAsInteger(9007);
    // isHidden looks at the editor's own state. isVisible would also be false while a parent of
    // the editor is not shown.
    EXPECT_FALSE(Child<TQumoLookupEdit>(tab, "LEAdmGroep")->isHidden());
    EXPECT_EQ(Column(*tab->CDSSelectAdmgroep(), "AG_CODE"), QStringList{S("HBO1")});
    Child<TQumoLookupEdit>(tab, "LEAdmGroep")->SetLookupID(9801);
    // Grade and form are taken from the row of the group: 9801 carries 9012 and 9032.
    EXPECT_EQ(F(*tab, "OP_GRAAD_FKP")->AsInteger(), 9012);
    EXPECT_EQ(F(*tab, "OP_ONDERWIJSVORM_FKP")->AsInteger(), 9032);
    EXPECT_EQ(F(*tab, "OP_ADMGROEP")->AsString(), S("(HBO1) Graduaat boekhouden"));
    // Another structure: no group editor, no adult-education page.
    F(*tab, "OP_HOOFDSTRUCTUUR_FKP")->SetAsInteger(9003);
    EXPECT_TRUE(Child<TQumoLookupEdit>(tab, "LEAdmGroep")->isHidden());
    EXPECT_FALSE(PageVisible(*tab, "TSVWO"));
    ASSERT_TRUE(tab->CancelRecord());
}

namespace {
// Answers the renewal dialog: `act` changes what the user changes, then OK.
void OnRenewal(std::function<void(TOpdrachtVernieuwenForm&)> act)
{
    // Has to be called before RenewOpdracht, which shows the dialog and waits for it. Act is
    // copied into the handler, but what it captures by reference must still exist when the dialog
    // opens. An empty act means that the proposal is accepted as it is.
    Modaldialogs::OnModal<TOpdrachtVernieuwenForm>([act](TOpdrachtVernieuwenForm& dlg) {
        if (act)
            act(dlg);
        dlg.BOK()->click();
    });
}
} // namespace

// Two renewals: one of an assignment still running at the new begin date, which is shortened, and
// one of an assignment that ended long before, which is left alone.
TEST_F(OpdrachtenModulairTest, RenewalEndsTheAssignmentTheDayBeforeAndCopiesIt)
{
    // The open end date, the remark and the 1 hour of DKO transfer (10000) are set because none of
    // the three may turn up in the copy.
    Exec(S("UPDATE OPDRACHT SET OP_BEGINDATUM = '2026-09-01', OP_EINDDATUM = '2999-12-31', OP_OPMERKING = 'oud', "
           "OP_DKOOVERDRACHT = 10000, OP_HOOFDSTRUCTUUR_FKP = 9003 WHERE OP_ID = 102"));
    Exec(S("UPDATE OPDRACHT SET OP_BEGINDATUM = '2018-09-01', OP_EINDDATUM = '2019-06-30', "
           "OP_HOOFDSTRUCTUUR_FKP = 9003 WHERE OP_ID = 101"));
    const QString ato1 = Rows(S("SELECT P_ID FROM PARMTAB WHERE P_TYPE = 'ADTS' AND P_CODE = '1'")).value(0);
    const QString ato2 = Rows(S("SELECT P_ID FROM PARMTAB WHERE P_TYPE = 'ADTS' AND P_CODE = '2'")).value(0);
    TPersoneelOpdrachtenForm* tab = Open("KVA");
    ASSERT_NE(tab, nullptr);
    // With all periods in the list both 101, of 2018-2019, and 102 can be located.
    tab->SetOpdrachtenPeriode(opAlle);
    ASSERT_TRUE(tab->CDSOpdrachten()->Locate(S("OP_ID"), 102));
    ASSERT_TRUE(Child<QAction>(tab, "AVernieuwen")->isEnabled());
    QDate eind;
    // Starts as true, so the check after the renewal fails too if the dialog was not shown.
    bool okZonderUren = true;
    OnRenewal([&](TOpdrachtVernieuwenForm& dlg) {
        EXPECT_EQ(dlg.EDBegin()->Date(), QDate(2026, 12, 17));
        EXPECT_EQ(dlg.EDUren()->text(), S("08.00"));
        EXPECT_EQ(dlg.EDVolledigeUren()->text(), S("22.00"));
        // A text that is no number switches the OK button off. A valid number must follow,
        // otherwise the click at the end would have no effect.
        dlg.EDUren()->setText(S("abc"));
        okZonderUren = dlg.BOK()->isEnabled();
        dlg.EDUren()->setText(S("3"));
        dlg.EDBegin()->SetDate(QDate(2027, 1, 10));
        dlg.LEATO()->SetLookupID(ato2.toLongLong());
        // For a begin of 10 January 2027 the dialog gives 30 June 2027, the end of that school
        // year, although the old assignment runs until 2999.
        eind = dlg.EDEind()->Date();
    });
    // Renewing shows both the dialog and this question within one call, so both answers are
    // prepared beforehand.
    FDialogs.ExpectQuestion(mrNo, S("Wilt U een RL1 aanmaken ?"));
    tab->RenewOpdracht();
    EXPECT_FALSE(okZonderUren);
    EXPECT_EQ(eind, QDate(2027, 6, 30));
    // The arts-school hours are not carried over, after a message.
    EXPECT_TRUE(FDialogs.Texts().contains(
        S("Het aantal DKO uren overdracht uit de oorspronkelijke opdracht wordt niet overgenomen.")));
    // The day before the new begin: 10 January becomes 9 January 2027.
    EXPECT_EQ(Rows(S("SELECT OP_EINDDATUM FROM OPDRACHT WHERE OP_ID = 102")), QStringList{S("2027-01-09")});
    // The fields are joined into one text for a single comparison. COALESCE is needed because
    // joining a null would make the whole text null.
    const QStringList nieuw = Rows(S("SELECT OP_BEGINDATUM || ' ' || OP_EINDDATUM || ' ' || OP_AANTALUREN || ' ' || "
                                     "OP_ADMTOESTAND_FKP || ' ' || COALESCE(OP_DKOOVERDRACHT, '-') || ' ' || "
                                     "COALESCE(OP_OPMERKING, '-') || ' ' || OP_VAK_FK FROM OPDRACHT "
                                     "WHERE OP_PERSONEEL_FK = 1 AND OP_BEGINDATUM = '2027-01-10'"));
    // 30000 is the 3 hours typed in the dialog. The two dashes are the DKO transfer and the
    // remark, which are not copied, and 8202 is the subject, which is.
    EXPECT_EQ(nieuw, QStringList{S("2027-01-10 2027-06-30 30000 %1 - - 8202").arg(ato2)});
    EXPECT_EQ(FDialogs.Verify(), "");

    // An assignment ending before the new begin stays as it is.
    ASSERT_TRUE(tab->CDSOpdrachten()->Locate(S("OP_ID"), 101));
    OnRenewal([](TOpdrachtVernieuwenForm& dlg) { dlg.EDBegin()->SetDate(QDate(2027, 2, 1)); });
    FDialogs.ExpectQuestion(mrNo, S("Wilt U een RL1 aanmaken ?"));
    tab->RenewOpdracht();
    // Setting the day before the new begin here would lengthen the assignment from June 2019 to
    // January 2027, so the end date may only move back.
    EXPECT_EQ(Rows(S("SELECT OP_EINDDATUM FROM OPDRACHT WHERE OP_ID = 101")), QStringList{S("2019-06-30")});
    // The copy is made all the same.
    EXPECT_EQ(Rows(S("SELECT COUNT(*) FROM OPDRACHT WHERE OP_PERSONEEL_FK = 1 AND OP_BEGINDATUM = '2027-02-01'")),
              QStringList{S("1")});
    Q_UNUSED(ato1);
}

TEST_F(OpdrachtenModulairTest, ARenewalOutsideTheListPeriodSaysSo)
{
    Exec(S("UPDATE OPDRACHT SET OP_BEGINDATUM = '2026-09-01', OP_EINDDATUM = '2027-06-30', "
           "OP_HOOFDSTRUCTUUR_FKP = 9003 WHERE OP_ID = 102"));
    TPersoneelOpdrachtenForm* tab = Open("KVA");
    ASSERT_NE(tab, nullptr);
    // The list is limited to the current period here, which is what brings up the message below.
    tab->SetOpdrachtenPeriode(opHuidig);
    ASSERT_TRUE(tab->CDSOpdrachten()->Locate(S("OP_ID"), 102));
    const qint64 id = 102;
    OnRenewal([](TOpdrachtVernieuwenForm& dlg) { dlg.EDBegin()->SetDate(QDate(2027, 3, 1)); });
    FDialogs.ExpectQuestion(mrNo, S("Wilt U een RL1 aanmaken ?"));
    tab->RenewOpdracht();
    EXPECT_TRUE(FDialogs.Texts().contains(S("Nieuwe opdracht valt buiten de gefilterde periode.")))
        << FDialogs.Texts().join(S(" / ")).toStdString();
    // The message only informs: the renewal has been carried out and the old assignment ends the
    // day before 1 March 2027.
    EXPECT_EQ(Rows(S("SELECT OP_EINDDATUM FROM OPDRACHT WHERE OP_ID = %1").arg(id)), QStringList{S("2027-02-28")});
}

// The old assignment is shortened before its successor is saved. Giving up the successor must
// therefore undo that change, on the server as well as in the list.
TEST_F(OpdrachtenModulairTest, ARenewalWhoseSuccessorIsGivenUpKeepsTheOldEndDate)
{
    Exec(S("UPDATE OPDRACHT SET OP_BEGINDATUM = '2026-09-01', OP_EINDDATUM = '2027-06-30', "
           "OP_HOOFDSTRUCTUUR_FKP = 9003 WHERE OP_ID = 102"));
    TPersoneelOpdrachtenForm* tab = Open("KVA");
    ASSERT_NE(tab, nullptr);
    tab->SetOpdrachtenPeriode(opAlle);
    ASSERT_TRUE(tab->CDSOpdrachten()->Locate(S("OP_ID"), 102));
    // More hours than the full hours: the user does not save.
    OnRenewal([](TOpdrachtVernieuwenForm& dlg) { dlg.EDUren()->setText(S("30")); });
    // 30 hours is more than the 22 of a full assignment. Answering No stops the save.
    FDialogs.ExpectQuestion(mrNo, S("Het aantal uren is meer dan het totaal aantal uren."));
    // The refused save comes out as EAbort and leaves the new record in insert, so the user can
    // still correct or cancel it.
    EXPECT_THROW(tab->RenewOpdracht(), EAbort);
    EXPECT_EQ(tab->CDSOpdrachten()->State(), dsInsert);
    // At this moment the old assignment is already cut to the day before the proposed begin of 17
    // December 2026.
    EXPECT_EQ(Rows(S("SELECT OP_EINDDATUM FROM OPDRACHT WHERE OP_ID = 102")), QStringList{S("2026-12-16")});
    ASSERT_TRUE(tab->CancelRecord()) << FDialogs.Texts().join(S(" / ")).toStdString();
    // Cancelling the new record restores the end date of the old one. The next line checks that
    // the list shows it as well and does not keep the shortened date.
    EXPECT_EQ(Rows(S("SELECT OP_EINDDATUM FROM OPDRACHT WHERE OP_ID = 102")), QStringList{S("2027-06-30")});
    EXPECT_EQ(tab->CDSOpdrachten()->FieldByName(S("OP_EINDDATUM"))->AsDate(), QDate(2027, 6, 30));
    EXPECT_EQ(FDialogs.Verify(), "");
}

// A preference decides whether a new assignment asks for its type and which type is then
// preselected. The schedule of the new record shows what came of it: 2 for modular, 0 for linear.
TEST_F(OpdrachtenModulairTest, TheAskingKindOfANewAssignmentPreselectsItsChoice)
{
    TPersoneelOpdrachtenForm* tab = Open("KVA");
    ASSERT_NE(tab, nullptr);
    struct TCase
    {
        TNieuweOpdracht Soort;
        // True when the user picks linear in the dialog instead of accepting the preselection.
        // Modulair is the preselection expected, Schaal the outcome.
        bool Kiest;
        bool Modulair;
        int Schaal;
    };
    // The second case differs from the first only in the user's choice: modular is preselected,
    // but linear is picked and the schedule becomes 0. The last kind does not ask at all.
    const TCase cases[] = {{noAskModulair, false, true, 2}, {noAskModulair, true, true, 0}, {noAskLineair, false, false, 0},
                           {noLineair, false, false, 0}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(int(c.Soort));
        {
            // The kind of a new assignment is the user's preference.
            TPreferencesDialog dialog;
            TSettingsFrame* page = dialog.AddFormFrame(tab, tab->SettingsFrameClass());
            ASSERT_NE(page, nullptr);
            // The names of the radio buttons end in the number of the enum value, so the order of
            // TNieuweOpdracht and these names have to stay in step.
            page->findChild<QRadioButton*>(S("RBNieuweOpdracht%1").arg(int(c.Soort)))->click();
            ASSERT_TRUE(dialog.SaveChanges());
        }
        // These starting values are also the expected ones when no dialog appears: nothing
        // preselected and no title.
        bool voorgeselecteerd = false;
        QString titel;
        const bool vraagt = c.Soort == noAskLineair || c.Soort == noAskModulair;
        // A handler is set only where a dialog is expected. Without one it would stay waiting and
        // could catch a later dialog.
        if (vraagt)
            Modaldialogs::OnModal<QDialog>([&](QDialog& dlg) {
                titel = dlg.windowTitle();
                // Read before the click on linear, which would change it.
                voorgeselecteerd = dlg.findChild<QRadioButton*>(S("RBModulair"))->isChecked();
                if (c.Kiest)
                    dlg.findChild<QRadioButton*>(S("RBLineair"))->click();
                dlg.findChild<QPushButton*>(S("BOK"))->click();
            });
        ASSERT_TRUE(tab->InsertRecord());
        EXPECT_EQ(titel, vraagt ? S("Type nieuwe opdracht") : QString());
        EXPECT_EQ(voorgeselecteerd, c.Modulair);
        EXPECT_EQ(F(*tab, "OP_SCHAAL")->AsInteger(), c.Schaal);
        EXPECT_EQ(CurrentPage(*tab), S(c.Schaal ? "TSModulair" : "TSOpdracht"));
        ASSERT_TRUE(tab->CancelRecord());
    }
}

// The tab opens the calculator with the dates of the assignment and takes over its result, but
// only if there is one.
TEST_F(OpdrachtenModulairTest, TheCalculatorOfTheTabChangesNothingWithoutAResult)
{
    TPersoneelOpdrachtenForm* tab = EditVWO();
    ASSERT_NE(tab, nullptr);
    const Currency uren = F(*tab, "OP_AANTALUREN")->AsCurrency();
    struct TCase
    {
        const char* Tekst;
        Currency Uren;
    };
    // The invalid text goes first, while the record still has its original hours to compare with.
    // After it, 400 over a whole school year gives 400 / 40 = 10.
    for (const TCase& c : {TCase{"abc", uren}, TCase{"400", Currency(10)}}) {
        SCOPED_TRACE(c.Tekst);
        QDate van;
        QDate tot;
        Modaldialogs::OnModal<TCVOCalcUrenForm>([&](TCVOCalcUrenForm& dlg) {
            van = dlg.Van();
            tot = dlg.Tot();
            Typing::Type(dlg.EDUren(), S(c.Tekst));
            // Accepted directly and not through a button, so the tab itself has to notice that
            // there is no result.
            dlg.accept();
        });
        tab->CalcCVOuren();
        EXPECT_EQ(van, QDate(2018, 9, 1));
        EXPECT_EQ(tot, QDate(2019, 6, 30));
        EXPECT_EQ(F(*tab, "OP_AANTALUREN")->AsCurrency(), c.Uren);
    }
    ASSERT_TRUE(tab->CancelRecord());
}

// Member 3 (Sofie) takes over assignments of member 1 during interruption 1
// (3 to 28 November 2026) in institution 2; she already replaces 3 of the
// 10 hours of assignment 102, 2 of which are TBSOB hours.
TEST_F(OpdrachtenModulairTest, TheReplacementWizardProposesAndCreatesTheReplacements)
{
    // 100000 is 10 hours and 20000 is 2 hours of TBSOB. Both count in the maximum that is checked
    // further on.
    Exec(S("UPDATE OPDRACHT SET OP_BEGINDATUM = '2026-09-01', OP_EINDDATUM = '2027-06-30', OP_AANTALUREN = 100000, "
           "OP_TBSOB = 20000 WHERE OP_ID = 102"));
    // The 3 hours that member 3 already takes over from assignment 102.
    Exec(S("UPDATE OPDRACHT SET OP_AANTALUREN = 30000 WHERE OP_ID = 105"));
    // Gives one of the two proposed rows a training, so that the list shows a description for 103
    // and an empty one for 102.
    Exec(S("UPDATE OPDRACHT SET OP_OFFOSPOPLEIDING_FK = 58001 WHERE OP_ID = 103"));
    TWizardVervangingForm wizard;
    wizard.SetPSID(3);
    wizard.SetPeriode(QDate(1900, 1, 1), QDate(2999, 12, 31));
    // A school filter fixes the institution and opens the staff list.
    wizard.SetISID(2);
    EXPECT_FALSE(Child<TQumoCustomLookupEdit>(&wizard, "LEInstelling")->isEnabled());
    ASSERT_TRUE(wizard.CDSSelectPersoneel()->Active());
    EXPECT_TRUE(wizard.CDSSelectPersoneel()->Locate(S("PS_ID"), 1));
    // The member who replaces cannot be chosen as the one being replaced.
    EXPECT_FALSE(wizard.CDSSelectPersoneel()->Locate(S("PS_ID"), 3));
    // Stays off until both the member and the interruption are chosen.
    EXPECT_FALSE(wizard.AOpdrachten()->isEnabled());
    Child<TQumoCustomLookupEdit>(&wizard, "LEPersoneel")->SetLookupID(1);
    Child<TQumoCustomLookupEdit>(&wizard, "LEDO")->SetLookupID(1);
    // Choosing the interruption sets the date to its first day.
    EXPECT_EQ(wizard.OpDatum(), QDate(2026, 11, 3));
    ASSERT_TRUE(wizard.AOpdrachten()->isEnabled());
    wizard.AOpdrachten()->trigger();
    TQumoClientDataSet* rows = wizard.CDSVervangingOpdrachten();
    ASSERT_TRUE(rows->Active()) << FDialogs.Texts().join(S(" / ")).toStdString();
    // Kept in a variable because the wizard resets its own number to -1 at the end, while the rows
    // must still be counted by it.
    const int jobID = wizard.JobID();
    EXPECT_NE(jobID, -1);
    EXPECT_EQ(Column(*rows, "J_INTEGER4"), (QStringList{S("102"), S("103")}));
    EXPECT_EQ(Column(*rows, "J_OPLEIDING"), (QStringList{QString(), S("T001 - Nederlands richtgraad 1")}));
    EXPECT_EQ(Child<QPushButton>(&wizard, "BActie")->text(), S("&Vervangen"));

    // At most 10 - 2 - 0 - 3 hours.
    ASSERT_TRUE(rows->Locate(S("J_INTEGER4"), 102));
    // The 8 is 10 hours less the 2 of TBSOB. The 3 hours already replaced are not taken off here,
    // but they are in the check below, which stops at 5.
    EXPECT_EQ(rows->FieldByName(S("MaxAantal"))->AsFloat(), 8.0);
    rows->Edit();
    // The limit is checked as soon as the field is set, not when the row is posted. The two spaces
    // in the message come from the padded number.
    try {
        rows->FieldByName(S("J_FLOAT3"))->SetAsFloat(6);
        ADD_FAILURE() << "6 hours accepted";
    } catch (const std::exception& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), S("Er kunnen maximaal  5,00 uren vervangen worden."));
    }
    rows->FieldByName(S("J_FLOAT3"))->SetAsFloat(5);
    rows->Post();

    // The select button alternates.
    wizard.BSelecteer()->click();
    // Deselecting also sets the hours to 0, so a row that is not selected carries no hours along.
    EXPECT_EQ(Column(*rows, "J_BOOLEAN1"), (QStringList{S("-"), S("-")}));
    EXPECT_EQ(Column(*rows, "J_FLOAT3"), (QStringList{S("0"), S("0")}));
    EXPECT_EQ(wizard.BSelecteer()->text(), S("Selecteer alle opdrachten"));
    wizard.BSelecteer()->click();
    EXPECT_EQ(Column(*rows, "J_BOOLEAN1"), (QStringList{S("+"), S("+")}));
    EXPECT_EQ(wizard.BSelecteer()->text(), S("Deselecteer alle opdrachten"));

    // A new begin date prepares again, under the same job id.
    Child<TQumoDBDateEdit>(&wizard, "EDBeginDatum")->SetDate(QDate(2026, 11, 10));
    EXPECT_EQ(wizard.OpDatum(), QDate(2026, 11, 10));
    ASSERT_TRUE(rows->Active());
    EXPECT_EQ(wizard.JobID(), jobID);
    // The hours are proposed anew: the 5 that are left of assignment 102 and 2 for 103.
    EXPECT_EQ(Column(*rows, "J_FLOAT3"), (QStringList{S("5"), S("2")}));
    // Before the interruption the date stays within it.
    Child<TQumoDBDateEdit>(&wizard, "EDBeginDatum")->SetDate(QDate(2026, 10, 1));
    // 1 October lies before the interruption, so the date becomes its first day, 3 November. This
    // is also the begin date of the replacements created next.
    EXPECT_EQ(wizard.OpDatum(), QDate(2026, 11, 3));

    wizard.AVervangen()->trigger();
    EXPECT_TRUE(wizard.Uitgevoerd());
    // Once carried out, the proposal is closed and the interruption can be chosen again.
    EXPECT_FALSE(rows->Active());
    EXPECT_TRUE(Child<TQumoCustomLookupEdit>(&wizard, "LEDO")->isEnabled());
    // Only ids above 105 are read, which leaves out the replacement that was there from the start.
    // Both new rows run from the chosen date to the end of the interruption, with 50000 for 5
    // hours and 20000 for 2.
    EXPECT_EQ(Rows(S("SELECT OP_VERVANGTOPDRACHT_FK || ' ' || OP_BEGINDATUM || ' ' || OP_EINDDATUM || ' ' || "
                     "OP_AANTALUREN FROM OPDRACHT WHERE OP_PERSONEEL_FK = 3 AND OP_VERVANGTDO_FK = 1 AND OP_ID > 105 "
                     "ORDER BY OP_VERVANGTOPDRACHT_FK")),
              (QStringList{S("102 2026-11-03 2026-11-28 50000"), S("103 2026-11-03 2026-11-28 20000")}));
    wizard.Afsluiten();
    EXPECT_EQ(wizard.JobID(), -1);
    EXPECT_EQ(Rows(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBID = %1").arg(jobID)), QStringList{S("0")});
}

// Closing the window without carrying anything out must remove the prepared rows, just as
// finishing the wizard does.
TEST_F(OpdrachtenModulairTest, ClosingTheWizardCleansItsJob)
{
    auto wizard = std::make_unique<TWizardVervangingForm>();
    wizard->SetPSID(3);
    wizard->SetISID(2);
    Child<TQumoCustomLookupEdit>(wizard.get(), "LEPersoneel")->SetLookupID(1);
    Child<TQumoCustomLookupEdit>(wizard.get(), "LEDO")->SetLookupID(1);
    wizard->AOpdrachten()->trigger();
    const int jobID = wizard->JobID();
    ASSERT_NE(jobID, -1);
    // Shows that there were rows to clean; without this the zero at the end would prove nothing.
    EXPECT_NE(Rows(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBID = %1").arg(jobID)), QStringList{S("0")});
    wizard->show();
    EXPECT_TRUE(wizard->close());
    EXPECT_FALSE(wizard->Uitgevoerd());
    EXPECT_EQ(Rows(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBID = %1").arg(jobID)), QStringList{S("0")});
}

// Assignment 105 replaces another member. Renewed unchanged, the copy keeps that link; renewed
// with ATO 2, it loses the member, the interruption and the replaced assignment together.
TEST_F(OpdrachtenModulairTest, ARenewalAsTemporaryInAVacantPostDropsTheReplacement)
{
    const QString ato2 = Rows(S("SELECT P_ID FROM PARMTAB WHERE P_TYPE = 'ADTS' AND P_CODE = '2'")).value(0);
    // The fixture allows only ATO 2 in structure 311. This row adds ATO 1 for the round that
    // leaves the choice in the dialog alone.
    Exec(S("INSERT INTO COMBINATIETABELA (CA_ID, CA_VOLGNR, CA_ATO, CA_HOOFDSTRUCTUREN) VALUES (2, 2, 1, '311')"));
    Exec(S("UPDATE OPDRACHT SET OP_BEGINDATUM = '2026-09-01', OP_EINDDATUM = '2027-06-30' WHERE OP_ID = 102"));
    // Moves 105 to structure 311 and gives it the same values as 102 in four other fields.
    Exec(S("UPDATE OPDRACHT SET OP_HOOFDSTRUCTUUR_FKP = 9003, "
           "OP_TIVOLI_FKP = (SELECT O.OP_TIVOLI_FKP FROM OPDRACHT O WHERE O.OP_ID = 102), "
           "OP_TADD_FKP = (SELECT O.OP_TADD_FKP FROM OPDRACHT O WHERE O.OP_ID = 102), "
           "OP_MELDINGRW_FKP = (SELECT O.OP_MELDINGRW_FKP FROM OPDRACHT O WHERE O.OP_ID = 102), "
           "OP_HERWAARDERING_FKP = (SELECT O.OP_HERWAARDERING_FKP FROM OPDRACHT O WHERE O.OP_ID = 102) "
           "WHERE OP_ID = 105"));
    struct TCase
    {
        bool Ato2;
        // The replaced member, interruption and assignment in that order, with a dash for an empty
        // field.
        const char* Vervangt;
    };
    for (const TCase& c : {TCase{false, "1 1 102"}, TCase{true, "- - -"}}) {
        SCOPED_TRACE(c.Ato2);
        TPersoneelOpdrachtenForm* tab = Open("SMA");
        ASSERT_NE(tab, nullptr);
        tab->SetOpdrachtenPeriode(opAlle);
        ASSERT_TRUE(tab->CDSOpdrachten()->Locate(S("OP_ID"), 105));
        OnRenewal([&](TOpdrachtVernieuwenForm& dlg) {
            dlg.EDBegin()->SetDate(QDate(2026, 11, 20));
            if (c.Ato2)
                dlg.LEATO()->SetLookupID(ato2.toLongLong());
            // The new assignment ends on the last day of the interruption.
            dlg.EDEind()->SetDate(QDate(2026, 11, 28));
        });
        FDialogs.ExpectQuestion(mrNo, S("Wilt U een RL1 aanmaken ?"));
        tab->RenewOpdracht();
        EXPECT_EQ(Rows(S("SELECT COALESCE(OP_VERVANGTPERSONEEL_FK, '-') || ' ' || COALESCE(OP_VERVANGTDO_FK, '-') || ' ' "
                         "|| COALESCE(OP_VERVANGTOPDRACHT_FK, '-') FROM OPDRACHT WHERE OP_PERSONEEL_FK = 3 "
                         "AND OP_BEGINDATUM = '2026-11-20'")),
                  QStringList{S(c.Vervangt)});
        EXPECT_EQ(FDialogs.Verify(), "");
        // Removes the copy and gives 105 its end date back, since the renewal cut it to 19
        // November. The second round then starts from the same data as the first.
        Exec(S("DELETE FROM OPDRACHT WHERE OP_PERSONEEL_FK = 3 AND OP_BEGINDATUM = '2026-11-20'"));
        Exec(S("UPDATE OPDRACHT SET OP_EINDDATUM = '2026-11-28' WHERE OP_ID = 105"));
        // The rows were changed behind the back of the open forms, so the next round opens new
        // ones. The pointer is cleared as well, so that Open makes a new list even if the old form
        // has not been destroyed yet.
        CloseForms();
        FList.clear();
    }
}
