// The pupils of the nursing programme at Sint-Michiels, their trajectory
// coordination and their enrolments, opened from the program's menu and
// their links and driven through their widgets: the overviews and their
// periods, the organised units taken up with their study points, the ISP,
// the exemptions, the enrolment's tabs and flags, and the printed lists.

#include "Frmbrowsehbolln.h"
#include "Frmhboinschrijving.h"
#include "Frmhbotrajectcoordinatie.h"
#include "Hboperiodebalk.h"
#include "rtl/Literal.h"

#include "Hbomoduletest.h"
#include "Pdftext.h"
#include "Typing.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"

#include <QAction>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

// The demo's student on an individual trajectory and the one on the
// standard trajectory.
constexpr int cIndividueel = 13;
constexpr int cStandaard = 14;

// Adds to the module fixture the route to one student's coordination screen, a row selection in a
// grid and a direct read of the stored lines, so that a test can compare what a screen shows with
// what the database holds.
class HboCoordinatieTest : public THBOModuleTest
{
protected:
    // SetUp loads pupiladmin first and highered after it.
    HboCoordinatieTest() : THBOModuleTest("HboCoordinatieTest", {"pupiladmin"}) {}

    // The coordination of the student on the individual trajectory, opened
    // through the overview's link.
    THBOTrajectCoordinatieForm* OpenCoordinatie()
    {
        auto* lijst = Open<TBrowseTrajectLeerlingenForm>();
        if (lijst == nullptr)
            return nullptr;
        // The link opens on the overview's current row, so the student must be found before
        // OpenFormLink runs.
        EXPECT_TRUE(lijst->CDSLeerlingen()->Locate(S("LL_ID"), cIndividueel));
        FLijst = lijst;
        // The cast gives nullptr both when no form opened and when another form did; the collected
        // dialog texts then show the reason.
        auto* form = dynamic_cast<THBOTrajectCoordinatieForm*>(lijst->OpenFormLink(S("Traject Coördinatie")));
        EXPECT_NE(form, nullptr) << FDialogs.Texts().join(u'|').toStdString();
        return form;
    }

    static void Select(TQumoDBgrid* grid, TDataSet* dataSet, const char* field, const QString& value)
    {
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(dataSet->Locate(S(field), value));
        // RecNo counts from 1 and model rows from 0, so record 1 is row 0. Select without Clear
        // adds the row to what is already selected.
        grid->selectionModel()->select(grid->model()->index(dataSet->RecNo() - 1, 0),
                                       QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }

    QStringList Lijnen(int hbi)
    {
        // Reads the table rather than a screen's dataset, one text per row with the values joined
        // by a bar. A missing result shows as 'leeg', and the order by id puts the newest line
        // last, which the tests rely on when they call last().
        return Rows(S("SELECT HLB_HBOINGOPLONDERDEEL_FK, HLB_VAN, HLB_TOT, HLB_PUNTEN, HLB_STAGEPUNTEN, "
                      "HLB_TOLERANTIEPUNTEN, COALESCE(HLB_EINDRESULTAAT_FKP, 'leeg'), HLB_FLAGS FROM HBOLOOPBAAN "
                      "WHERE HLB_HBOINSCHRIJVING_FK = %1 ORDER BY HLB_ID")
                        .arg(hbi));
    }

    QPointer<TBrowseTrajectLeerlingenForm> FLijst;
};

// --- the overviews

TEST_F(HboCoordinatieTest, TheInstitutionOverviewOpensOnTheWorkDate)
{
    auto* lijst = Open<TBrowseHBOLLinInstellingForm>();
    ASSERT_NE(lijst, nullptr);
    EXPECT_EQ(lijst->Caption(), S("BVPK Steekkaart lln in instelling"));
    // The institution list is the overview's master, on which Open has already located
    // Sint-Michiels.
    EXPECT_EQ(lijst->GetMasterBrowserForm()->ClassName(), S("TBrowseHBOInstellingenForm"));
    EXPECT_EQ(lijst->Periode(), llHuidig);
    // The current period begins and ends on the work date, so PeriodeCaption picks its form for a
    // single day.
    EXPECT_EQ(lijst->PeriodeBalk()->Label()->text(), S("Leerlingen op datum 17/12/2026"));
    EXPECT_EQ(lijst->PeriodeBalk()->Menu()->actions().size(), 5);
    // The order counts as well: student 14 comes before student 13.
    EXPECT_EQ(Codes(lijst->CDSLeerlingen(), "LL_ID"),
              (QStringList{QString::number(cStandaard), QString::number(cIndividueel)}));
    // Standard trajectory and diploma achievable: one tick.
    ASSERT_TRUE(lijst->CDSLeerlingen()->Locate(S("LL_ID"), cStandaard));
    EXPECT_TRUE(lijst->CDSLeerlingen()->FieldByName(S("StandaardTraject"))->AsBoolean());
    // Bits 1 and 2 together make 3, in which bit 4 for the processed ISP is not set.
    EXPECT_FALSE(lijst->CDSLeerlingen()->FieldByName(S("ISP verwerkt"))->AsBoolean());
    // The links of the pupil's screens, in order.
    QStringList links;
    for (const TQumoFormLink& link : lijst->FormLinks())
        links << link.Caption + u'=' + link.FormClassName;
    // Captions and form classes are compared as one list, so a link that is added, dropped or
    // moved fails here.
    EXPECT_EQ(links, (QStringList{S("Fiche=TLeerlingFicheForm"), S("Adres=TLeerlingAdresForm"),
                                  S("Inschrijving=TInUitschrijvingForm"),
                                  S("Inschrijvingsmomenten=THBOInschrijvingForm"),
                                  S("Vrije velden=TLeerlingVrijveldForm"), S("Memo=TLeerlingMemoForm")}));
    EXPECT_EQ(lijst->DefaultLink(), S("Hoofd"));
    EXPECT_EQ(lijst->FieldsToParams(), (QStringList{S("LL_ID"), S("IU_ID")}));

    QTemporaryDir dir;
    const QString pdf = dir.filePath(S("leerlingen.pdf"));
    // The report is written to a real file in a temporary directory, which is removed at the end
    // of the test, and its text is read back.
    lijst->ReportExport(QString(), S("PDF"), pdf, false);
    const QString tekst = Pdftext::Text(pdf);
    EXPECT_TRUE(tekst.contains(S("Vermeulen"))) << tekst.toStdString();
    EXPECT_TRUE(tekst.contains(S("Van den Broeck"))) << tekst.toStdString();
}

TEST_F(HboCoordinatieTest, TheFirstSemesterOfAnOctoberWorkDateRunsToTheEndOfJanuary)
{
    // Set before the screen opens. 10 October 2024 falls in work year 2024, which gives the first
    // semester the dates 01/09/2024 to 31/01/2025.
    Adminprefs::WerkDatum() = QDateTime(QDate(2024, 10, 10), QTime(8, 0));
    // The enrolment starts after the work date, so the list is empty on opening. It shares only 15
    // to 31 January with the first semester, which shows that an overlap is enough to be listed.
    Exec(S("UPDATE HBOINSCHRIJVING SET HBI_DATUMINSCHRIJVING = '2025-01-15', HBI_DATUMUITSCHRIJVING = '2025-06-30', "
           "HBI_FLAGS = 5 WHERE HBI_ID = 2"));
    auto* lijst = Open<TBrowseHBOLLinInstellingForm>();
    ASSERT_NE(lijst, nullptr);
    EXPECT_TRUE(lijst->CDSLeerlingen()->IsEmpty());
    auto* item = lijst->findChild<QAction*>(S("mi1steSemester"));
    ASSERT_NE(item, nullptr);
    // trigger() emits the same signal as a choice in the menu, so the period, the caption and the
    // list change along the route a user takes.
    item->trigger();
    EXPECT_EQ(lijst->BeginDatum(), QDate(2024, 9, 1));
    EXPECT_EQ(lijst->EindDatum(), QDate(2025, 1, 31));
    EXPECT_EQ(lijst->PeriodeBalk()->Label()->text(), S("Leerlingen gedurende periode 01/09/2024 tot 31/01/2025"));
    ASSERT_EQ(Codes(lijst->CDSLeerlingen(), "LL_ID"), QStringList{QString::number(cStandaard)});
    // Flags 5: both ticked.
    EXPECT_TRUE(lijst->CDSLeerlingen()->FieldByName(S("StandaardTraject"))->AsBoolean());
    // 5 is 1 for the standard trajectory plus 4 for the processed ISP.
    EXPECT_TRUE(lijst->CDSLeerlingen()->FieldByName(S("ISP verwerkt"))->AsBoolean());
}

TEST_F(HboCoordinatieTest, TheTrajectoryOverviewListsTheIndividualTrajectoriesOfTheWorkDate)
{
    auto* lijst = Open<TBrowseTrajectLeerlingenForm>();
    ASSERT_NE(lijst, nullptr);
    EXPECT_EQ(lijst->Caption(), S("BVPK Steekkaart lln in individueel traject"));
    EXPECT_EQ(Codes(lijst->CDSLeerlingen(), "LL_ID"), QStringList{QString::number(cIndividueel)});
    EXPECT_EQ(lijst->CDSLeerlingen()->ParamByName(S("Werkdatum"))->AsDate(), QDate(2026, 12, 17));
    EXPECT_NE(lijst->FindFormLink(S("Traject Coördinatie")), nullptr);
    // The position is fixed too: the coordination is the third link.
    EXPECT_EQ(lijst->FormLinks().at(2).FormClassName, S("THBOTrajectCoordinatieForm"));
    // Every open reads the work date as it is then.
    Adminprefs::WerkDatum() = QDateTime(QDate(2027, 7, 1), QTime(8, 0));
    // The parameter is checked after a reopen without touching the screen, so the new date can
    // only come from the opening itself.
    lijst->CDSLeerlingen()->Reopen();
    EXPECT_EQ(lijst->CDSLeerlingen()->ParamByName(S("Werkdatum"))->AsDate(), QDate(2027, 7, 1));
    EXPECT_TRUE(lijst->CDSLeerlingen()->IsEmpty());
}

// --- trajectory coordination

TEST_F(HboCoordinatieTest, TheCoordinatorTakesUpEachOrganisedUnitOnceWithItsStudyPoints)
{
    auto* form = OpenCoordinatie();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("BVPK Traject Coördinatie"));
    EXPECT_EQ(form->Pages()->currentIndex(), THBOTrajectCoordinatieForm::TabOpleidingsonderdelen);
    EXPECT_EQ(form->Midden()->height(), 50);
    // Anatomy is exempted, basic care and communication taken up.
    EXPECT_EQ(Codes(form->CDSBeschikbaar(), "HIO_CODE"), QStringList{S("S2 VP01")});
    // These two lines make up the 13 points of the total below.
    EXPECT_EQ(Codes(form->CDSLijnen(), "HIO_CODE"), (QStringList{S("2026-1 BVPK1"), S("S1 COMM1")}));
    EXPECT_EQ(form->LTotaal()->text(), S("13"));

    // The button works on the rows selected in the grid, so the unit is selected there as well as
    // located in the dataset.
    Select(form->GridBeschikbaar(), form->CDSBeschikbaar(), "HIO_CODE", S("S2 VP01"));
    Child<QPushButton>(form, "BToevoegen")->click();
    // The id is looked up by its code, so the test does not depend on the number the database gave
    // it.
    const qint64 vraagteken =
        Value(S("SELECT P_ID FROM PARMTAB WHERE P_TYPE = 'ORES' AND P_CODE = '?'")).toLongLong();
    // The new line takes its dates from the organised unit and gets 0 points, the result code "?"
    // and flag 1.
    EXPECT_EQ(Lijnen(1).last(), S("6|2027-02-01|2027-06-30|0|0|0|%1|1").arg(vraagteken))
        << FDialogs.Texts().join(u'|').toStdString();
    // 13 plus 8 for S2 VP01. The line itself stores 0 points, so the total comes from the study
    // points of the course unit.
    EXPECT_EQ(form->LTotaal()->text(), S("21"));
    // Not a second time.
    EXPECT_FALSE(Child<QPushButton>(form, "BToevoegen")->isEnabled());
    // The direct call and the double click go round the disabled button; they too must leave the
    // three lines as they are.
    form->Toevoegen();
    form->GridBeschikbaar()->OnDblClick();
    EXPECT_EQ(Lijnen(1).size(), 3);

    ASSERT_TRUE(form->CDSLijnen()->Locate(S("HIO_CODE"), S("S2 VP01")));
    // Removing works on the current line, hence the Locate just before.
    Child<QPushButton>(form, "BVerwijderen")->click();
    EXPECT_EQ(Lijnen(1).size(), 2);
    EXPECT_EQ(form->LTotaal()->text(), S("13"));
}

TEST_F(HboCoordinatieTest, TheTotalCountsALineWithoutStudyPointsAsNothing)
{
    // All changes to the data come before the screen opens, as it loads its lines at that point.
    Exec(S("UPDATE HBOOPLONDERDEEL SET HO_STUDIEPUNTEN = 6 WHERE HO_ID = 2"));
    Exec(S("UPDATE HBOOPLONDERDEEL SET HO_STUDIEPUNTEN = 3 WHERE HO_ID = 6"));
    Exec(S("UPDATE HBOOPLONDERDEEL SET HO_STUDIEPUNTEN = NULL WHERE HO_ID = 4"));
    // Written straight to the table, so the screen starts with a third line that did not pass
    // through its own adding.
    Exec(S("INSERT INTO HBOLOOPBAAN (HLB_ID, HLB_HBOINSCHRIJVING_FK, HLB_HBOINGOPLONDERDEEL_FK, HLB_FLAGS) "
           "VALUES (90, 1, 6, 1)"));
    auto* form = OpenCoordinatie();
    ASSERT_NE(form, nullptr);
    ASSERT_EQ(form->CDSLijnen()->RecordCount(), 3);
    // One line has 6 points, one 3 and one none: 6 + 3 + 0 = 9.
    EXPECT_EQ(form->TotaalStudiepunten(), 9);
    EXPECT_EQ(form->LTotaal()->text(), S("9"));
}

TEST_F(HboCoordinatieTest, WithoutAResultCodeQuestionMarkALineGetsMinusOne)
{
    // Takes away the code that a new line normally gets as its result.
    Exec(S("DELETE FROM PARMTAB WHERE P_TYPE = 'ORES' AND P_CODE = '?'"));
    auto* form = OpenCoordinatie();
    ASSERT_NE(form, nullptr);
    Select(form->GridBeschikbaar(), form->CDSBeschikbaar(), "HIO_CODE", S("S2 VP01"));
    form->Toevoegen();
    // The same line as with the code present, except that -1 stands in place of the id; the
    // missing code does not stop the adding.
    EXPECT_EQ(Lijnen(1).last(), S("6|2027-02-01|2027-06-30|0|0|0|-1|1"));
}

TEST_F(HboCoordinatieTest, NoKeepsTheIspOpenAndYesFixesItAndCloses)
{
    auto* form = OpenCoordinatie();
    ASSERT_NE(form, nullptr);
    // Answering yes closes the screen and may destroy it; the QPointer then turns null instead of
    // dangling.
    QPointer<THBOTrajectCoordinatieForm> scherm(form);
    // The answer has to be queued before the click, because the question is asked while the click
    // is being handled.
    FDialogs.ExpectQuestion(mrNo, S("ISP vastleggen voor deze student?"));
    Child<QPushButton>(form, "BISPVerwerken")->click();
    EXPECT_EQ(Value(S("SELECT HBI_FLAGS FROM HBOINSCHRIJVING WHERE HBI_ID = 1")).toInt(), 0);
    ASSERT_FALSE(scherm.isNull());
    EXPECT_TRUE(scherm->isVisible());

    FDialogs.ExpectQuestion(mrYes, S("ISP vastleggen voor deze student?"));
    Child<QPushButton>(form, "BISPVerwerken")->click();
    // The flags go from 0 to 4: only the ISP bit is set, and the student stays on an individual
    // trajectory.
    EXPECT_EQ(Value(S("SELECT HBI_FLAGS FROM HBOINSCHRIJVING WHERE HBI_ID = 1")).toInt(), 4);
    // Closing may either hide the form or destroy it, and both count as closed.
    EXPECT_TRUE(scherm.isNull() || !scherm->isVisible());

    // Opens another overview to check that the stored bit also reaches the pupil list.
    auto* lijst = OpenFromMenu<TBrowseHBOLLinInstellingForm>();
    ASSERT_NE(lijst, nullptr);
    ASSERT_TRUE(lijst->MasterBrowserSource()->DataSet()->Locate(S("IS_ID"), SintMichiels));
    ASSERT_TRUE(lijst->CDSLeerlingen()->Locate(S("LL_ID"), cIndividueel));
    EXPECT_TRUE(lijst->CDSLeerlingen()->FieldByName(S("ISP verwerkt"))->AsBoolean());
    EXPECT_FALSE(lijst->CDSLeerlingen()->FieldByName(S("StandaardTraject"))->AsBoolean());
}

TEST_F(HboCoordinatieTest, ANewExemptionIsOfTheDefaultType)
{
    auto* form = OpenCoordinatie();
    ASSERT_NE(form, nullptr);
    form->Pages()->setCurrentIndex(THBOTrajectCoordinatieForm::TabVrijstellingen);
    EXPECT_EQ(Codes(form->CDSVrijstellingen(), "HV_HBOLODCODE"), QStringList{S("ANAT1")});
    EXPECT_EQ(form->CDSVrijstellingen()->FieldByName(S("HV_TYPEVRIJSTELLINGCODE"))->DisplayLabel(),
              S("TYpe vrijstelling code"));
    Trigger(form, "ANieuw");
    // The type is checked right after the new record is made, before anything is typed, so it can
    // only be the default.
    const qint64 evk = Value(S("SELECT P_ID FROM PARMTAB WHERE P_TYPE = 'HBTVS' AND P_CODE = 'EVK'")).toLongLong();
    EXPECT_EQ(form->CDSVrijstellingen()->FieldByName(S("HV_TYPE_FKP"))->AsLargeInt(), evk);
    // The controls are looked up below this tab page, not in the whole form.
    auto* frame = Child<QWidget>(form, "TSVrijstellingen");
    ASSERT_NE(frame, nullptr);
    ASSERT_TRUE(Child<TQumoLookupEdit>(frame, "LUOpleidingsonderdeel")->LookupText(S("STAGE2")));
    Typing::Type(Child<QLineEdit>(frame, "EDMotivatie"), S("Werkervaring in de zorg"));
    Trigger(form, "ABewaren");
    // The pupil's 13 was never entered: it comes from the enrolment the screen stands on. STAGE2
    // is stored as course unit 3, and the pattern on the motivation leaves out the demo's own
    // exemption.
    EXPECT_EQ(Rows(S("SELECT HV_INUIT_FK, HV_HBOOPLONDERDEEL_FK, HV_TYPE_FKP, HV_MOTIVATIE FROM HBOVRIJSTELLING "
                     "WHERE HV_MOTIVATIE LIKE 'Werk%'")),
              QStringList{S("13|3|%1|Werkervaring in de zorg").arg(evk)})
        << FDialogs.Texts().join(u'|').toStdString();
}

TEST_F(HboCoordinatieTest, TheScreenLinksDocumentsByTheEnrolmentAndPrintsItsExemptions)
{
    auto* form = OpenCoordinatie();
    ASSERT_NE(form, nullptr);
    // Documents hang on the enrolment's id; for another field, such as the pupil's id, the value
    // is null.
    EXPECT_EQ(form->DocumentLinkValue(S("HBI_ID")).toInt(), 1);
    EXPECT_TRUE(form->DocumentLinkValue(S("LL_ID")).isNull());
    const QStringList params = form->PrintParams();
    // Checks that each pair is present, whatever the order and whatever else the list holds.
    for (const char* param : {"LL_ID=13", "HBI_ID=1", "IU_ID=13", "IS_ID=2", "HV_ID=1"})
        EXPECT_TRUE(params.contains(S(param))) << param << " " << params.join(u'|').toStdString();

    QTemporaryDir dir;
    const QString pdf = dir.filePath(S("vrijstellingen.pdf"));
    form->ReportExport(QString(), S("PDF"), pdf, false);
    const QString tekst = Pdftext::Text(pdf);
    EXPECT_TRUE(tekst.contains(S("Diploma zorgkundige behaald"))) << tekst.toStdString();
}

// --- the enrolments

TEST_F(HboCoordinatieTest, TheEnrolmentsAreNeitherAddedNorRemovedAndShowTheirTabs)
{
    auto* lijst = Open<TBrowseHBOLLinInstellingForm>();
    ASSERT_NE(lijst, nullptr);
    ASSERT_TRUE(lijst->CDSLeerlingen()->Locate(S("LL_ID"), cIndividueel));
    auto* form = dynamic_cast<THBOInschrijvingForm*>(lijst->OpenFormLink(S("Inschrijvingsmomenten")));
    ASSERT_NE(form, nullptr) << FDialogs.Texts().join(u'|').toStdString();
    EXPECT_EQ(form->Caption(), S("BVPK Inschrijvingen"));
    EXPECT_EQ(Codes(form->CDSInschrijvingen(), "HBI_ID"), QStringList{S("1")});
    // The actions are disabled and the methods behind them refuse as well, so no other route adds
    // or removes an enrolment; the count confirms that both are still there.
    EXPECT_FALSE(Enabled(form, "ANieuw"));
    EXPECT_FALSE(Enabled(form, "AVerwijderen"));
    EXPECT_FALSE(form->InsertRecord());
    EXPECT_FALSE(form->DeleteRecord());
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM HBOINSCHRIJVING")).toInt(), 2);

    form->Pages()->setCurrentIndex(THBOInschrijvingForm::TabLoopbanen);
    EXPECT_EQ(Codes(form->CDSLoopbanen(), "HIO_CODE"), (QStringList{S("2026-1 BVPK1"), S("S1 COMM1")}));
    EXPECT_EQ(form->CDSLoopbanen()->FieldByName(S("EINDRESULTAAT"))->AsString(), S("Nog geen resultaat"));
    // The grid uses a shorter caption than the field's full label, so the two are checked
    // separately.
    EXPECT_EQ(form->CDSLoopbanen()->FieldByName(S("HIO_CODE"))->GridCaption(), S("Code Ingericht OLOD"));
    EXPECT_EQ(form->CDSLoopbanen()->FieldByName(S("HIO_CODE"))->DisplayLabel(),
              S("Code Ingericht Opleidingsonderdeel"));
    form->Pages()->setCurrentIndex(THBOInschrijvingForm::TabVrijstellingen);
    EXPECT_EQ(Codes(form->CDSVrijstellingen(), "HV_MOTIVATIE"), QStringList{S("Diploma zorgkundige behaald")});
    const QStringList params = form->PrintParams();
    for (const char* param : {"LL_ID=13", "IS_ID=2", "IU_ID=13", "HV_ID=1"})
        EXPECT_TRUE(params.contains(S(param))) << param << " " << params.join(u'|').toStdString();
}

TEST_F(HboCoordinatieTest, ClearingTheStandardTrajectoryClearsTheProcessedIsp)
{
    // 5 sets bits 1 and 4, so both boxes start ticked.
    Exec(S("UPDATE HBOINSCHRIJVING SET HBI_FLAGS = 5 WHERE HBI_ID = 2"));
    auto* lijst = Open<TBrowseHBOLLinInstellingForm>();
    ASSERT_NE(lijst, nullptr);
    ASSERT_TRUE(lijst->CDSLeerlingen()->Locate(S("LL_ID"), cStandaard));
    auto* form = dynamic_cast<THBOInschrijvingForm*>(lijst->OpenFormLink(S("Inschrijvingsmomenten")));
    ASSERT_NE(form, nullptr);
    auto* standaard = Child<TQumoDBCheckFlags>(form, "CBStandaardtraject");
    auto* isp = Child<TQumoDBCheckFlags>(form, "CBISPVerwerkt");
    EXPECT_TRUE(standaard->isChecked());
    EXPECT_TRUE(isp->isChecked());
    standaard->click();
    // The ISP box was not clicked; it follows the flags, which go from 5 to 0 because clearing bit
    // 1 takes bit 4 with it.
    EXPECT_FALSE(isp->isChecked());
    EXPECT_EQ(form->CDSInschrijvingen()->FieldByName(S("HBI_FLAGS"))->AsInteger(), 0);
    // Ticking it again changes nothing else.
    standaard->click();
    // 0 becomes 1, not 5: the ISP bit stays cleared.
    EXPECT_EQ(form->CDSInschrijvingen()->FieldByName(S("HBI_FLAGS"))->AsInteger(), 1);
    Trigger(form, "ABewaren");
    // The clicks change only the dataset; the table is read after ABewaren has stored the record.
    EXPECT_EQ(Value(S("SELECT HBI_FLAGS FROM HBOINSCHRIJVING WHERE HBI_ID = 2")).toInt(), 1)
        << FDialogs.Texts().join(u'|').toStdString();
}

TEST_F(HboCoordinatieTest, TheTrajectoryOverviewAndTheEnrolmentsPrintAsLists)
{
    auto* lijst = Open<TBrowseTrajectLeerlingenForm>();
    ASSERT_NE(lijst, nullptr);
    QTemporaryDir dir;
    const QString overzicht = dir.filePath(S("traject.pdf"));
    lijst->ReportExport(QString(), S("PDF"), overzicht, false);
    EXPECT_TRUE(Pdftext::Text(overzicht).contains(S("Vermeulen"))) << Pdftext::Text(overzicht).toStdString();

    // The printed overview is used again: its current row decides whose enrolments the link opens.
    ASSERT_TRUE(lijst->CDSLeerlingen()->Locate(S("LL_ID"), cIndividueel));
    auto* form = dynamic_cast<THBOInschrijvingForm*>(lijst->OpenFormLink(S("Inschrijvingsmomenten")));
    ASSERT_NE(form, nullptr);
    const QString inschrijvingen = dir.filePath(S("inschrijvingen.pdf"));
    form->ReportExport(QString(), S("PDF"), inschrijvingen, false);
    EXPECT_TRUE(Pdftext::Text(inschrijvingen).contains(S("VPK-IT"))) << Pdftext::Text(inschrijvingen).toStdString();
}

// --- rights

TEST_F(HboCoordinatieTest, TheServerLetsOnlyTheCoordinatorWriteTheTrajectory)
{
    // Both users are given the same two screens and differ only in the number beside them.
    FServer.CreateUser(S("lezer"), {{S("THBOTrajectCoordinatieForm"), 1}, {S("THBOStrucKlassenForm"), 1}});
    FServer.CreateUser(S("coordinator"), {{S("THBOTrajectCoordinatieForm"), 15}, {S("THBOStrucKlassenForm"), 15}});
    const auto schrijf = [this](const char* user, const char* provider, const char* param, int waarde,
                                const std::function<void(TDataSet&)>& vul) {
        // Works on a dataset under the user's own login with no screen in between, so a refusal
        // cannot come from a disabled button.
        TQumoClientDataSet rijen(S(provider), FServer.Login(S(user)));
        rijen.ParamByName(S(param))->SetValue(waarde);
        // Opening and filling stay outside the try, so a failure there breaks the test instead of
        // passing for a refused write. Only Post decides between true and false.
        rijen.Open();
        rijen.Append();
        vul(rijen);
        try {
            rijen.Post();
            return true;
        } catch (const std::exception&) {
            return false;
        }
    };
    const auto lijn = [](TDataSet& rij) {
        rij.FieldByName(S("HLB_HBOINSCHRIJVING_FK"))->SetAsInteger(1);
        rij.FieldByName(S("HLB_HBOINGOPLONDERDEEL_FK"))->SetAsInteger(6);
    };
    const auto vrijstelling = [](TDataSet& rij) {
        rij.FieldByName(S("HV_INUIT_FK"))->SetAsInteger(13);
        rij.FieldByName(S("HV_HBOOPLONDERDEEL_FK"))->SetAsInteger(3);
    };
    const auto klas = [](TDataSet& rij) {
        rij.FieldByName(S("HBK_CODE"))->SetAsString(S("NIEUW"));
        rij.FieldByName(S("HBK_INSTELLING_FK"))->SetAsInteger(2);
    };
    EXPECT_FALSE(schrijf("lezer", "DSPHBOLOOPBAANTraject", "INSCHRIJVING", 1, lijn));
    EXPECT_FALSE(schrijf("lezer", "DSPHBOVRIJSTELLING", "IU_ID", 13, vrijstelling));
    EXPECT_FALSE(schrijf("lezer", "DSPHBOKlas", "IS_ID", 2, klas));
    // The refused write left nothing behind: the two demo lines are still the only ones.
    EXPECT_EQ(Lijnen(1).size(), 2);
    EXPECT_TRUE(schrijf("coordinator", "DSPHBOLOOPBAANTraject", "INSCHRIJVING", 1, lijn));
    EXPECT_TRUE(schrijf("coordinator", "DSPHBOVRIJSTELLING", "IU_ID", 13, vrijstelling));
    EXPECT_TRUE(schrijf("coordinator", "DSPHBOKlas", "IS_ID", 2, klas));
    EXPECT_EQ(Lijnen(1).size(), 3);
    // The demo's one exemption plus the coordinator's; the reader's attempt added none.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM HBOVRIJSTELLING WHERE HV_INUIT_FK = 13")).toInt(), 2);
}

TEST_F(HboCoordinatieTest, OpenedOnAPupilAloneTheEnrolmentsAreThePupils)
{
    // As the enrolment wizard opens it: on its new pupil, under its list.
    auto* lijst = Open<TBrowseHBOLLinInstellingForm>();
    ASSERT_NE(lijst, nullptr);
    TQumoClientDataSet leerling(S("DSPLeerlingFiche"), FServer.Connection());
    // The source holds just the pupil, not a row of the overview, so the screen has to find the
    // enrolment from the pupil alone.
    leerling.ParamByName(S("LL_ID"))->SetValue(cIndividueel);
    leerling.Open();
    TDataSource bron(&leerling);
    THBOInschrijvingForm* form = nullptr;
    // The form comes back through the captured pointer, which stays nullptr when no form of this
    // class was opened.
    Qumodlg::RunAction(
        [&] { form = dynamic_cast<THBOInschrijvingForm*>(Mgrdock::NewQumoForm(lijst, S("THBOInschrijvingForm"), &bron)); });
    ASSERT_NE(form, nullptr) << FDialogs.Texts().join(u'|').toStdString();
    EXPECT_EQ(Codes(form->CDSInschrijvingen(), "HBI_ID"), QStringList{S("1")});
    form->Pages()->setCurrentIndex(THBOInschrijvingForm::TabVrijstellingen);
    EXPECT_EQ(Codes(form->CDSVrijstellingen(), "HV_HBOLODCODE"), QStringList{S("ANAT1")});
    // The same value as when the screen is opened through the overview's link.
    EXPECT_TRUE(form->PrintParams().contains(S("IU_ID=13")));
    // Deleted by hand before the test ends, because the form was opened on `bron` and `leerling`,
    // which are locals and go out of scope here.
    delete form;
}

} // namespace
