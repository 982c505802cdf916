// The weekly timetable grid of a staff member and its lesson-hour wizard,
// opened by class name on a distribution of the simulations list, on the
// demo school's embedded server: the draft distribution of Sint-Michiels,
// whose A and B weeks alternate from the first school week.

#include "Modaldialogs.h"
#include "Moduletest.h"
#include "Regtimetabling.h"
#include "simulation/Frmlesverdeling.h"
#include "weektimetable/Dlglesuurwizard.h"
#include "weektimetable/Frmuurrooster.h"
#include "weektimetable/Uurroostergrid.h"

#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "widgets/Formmanager.h"
#include "widgets/Lookupedit.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QMouseEvent>

#include <gtest/gtest.h>

namespace {

constexpr int cStandaard = 2111; // Monday to Friday
// With this schema the grid has seven columns instead of five, so column 5, Saturday, can be read
// and used as the target of a move.
constexpr int cZaterdag = 8308;  // with Saturday school

// The tests open the grid through Open, answer the wizard through Wizard and then compare the
// stored entries as texts from Tijden. Grid columns count from 0 and the stored day from 1: column
// 0 is day 1, Monday, and column 5 is day 6, Saturday. Grid rows also count from 0, so the lesson
// at 09:20 stands in row 1.
class UurroosterTest : public TModuleTest
{
protected:
    UurroosterTest() : TModuleTest("UurroosterTest") {}

    void SetUp() override
    {
        TModuleTest::SetUp();
        // Open asks for its forms by class name, and those names are known once the module has
        // registered them.
        LoadModule(Regtimetabling::ModuleName);
    }

    // The grid of distribution 2 for the first teacher with an hour schema.
    TUurroosterForm* Open(int uurschema = cStandaard)
    {
        auto* overzicht =
            dynamic_cast<TLesVerdelingForm*>(Mgrdock::NewQumoFormWithBrowser(nullptr, S("TLesVerdelingForm")));
        // Expectations with an early return, because the fatal assertions of the test library
        // cannot be used in a function that returns a value. The tests therefore assert the
        // returned pointer themselves.
        EXPECT_NE(overzicht, nullptr);
        if (!overzicht)
            return nullptr;
        auto* lijst = dynamic_cast<TQumoDBForm*>(overzicht->GetMasterBrowserForm());
        // Positions are set from the outside in: the row with IS_ID 2 in the browser first, then
        // distribution 2 in the overview's own data set.
        EXPECT_TRUE(lijst && lijst->MainDataSet()->Locate(S("IS_ID"), 2));
        EXPECT_TRUE(overzicht->CDSLesverdelingen->Locate(S("LT_ID"), 2));
        // The grid form receives the overview's data source, so the overview has to stand on the
        // wanted distribution before this call.
        auto* form = dynamic_cast<TUurroosterForm*>(
            Mgrdock::NewQumoForm(nullptr, S("TUurroosterForm"), overzicht->MainDataSource()));
        EXPECT_NE(form, nullptr);
        if (!form)
            return nullptr;
        // A fixed size, showing the form and handling the pending events give the grid a real
        // layout. The mouse helper needs that, since it aims at the centre of a cell's rectangle.
        form->resize(900, 700);
        form->show();
        QApplication::processEvents();
        // Staff member 1 is the one whose entries Tijden reads back and whose key a newly added
        // entry must carry.
        form->LUPersoneel->SetLookupID(1);
        form->LUUurschema->SetLookupID(uurschema);
        QApplication::processEvents();
        return form;
    }

    static void DubbelKlik(TUurroosterForm* form, int col, int row)
    {
        // The row is raised by one because lesson row 0 is row 1 for CelRect.
        const QRect cel = form->GDagen->CelRect(col, row + 1);
        const QPointF punt = cel.center();
        // A real double click starts with a press, so one is sent first, at the same point. Both
        // events are delivered directly and are handled before the helper returns.
        QMouseEvent druk(QEvent::MouseButtonPress, punt, form->GDagen->mapToGlobal(punt), Qt::LeftButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(form->GDagen, &druk);
        QMouseEvent dubbel(QEvent::MouseButtonDblClick, punt, form->GDagen->mapToGlobal(punt), Qt::LeftButton,
                           Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(form->GDagen, &dubbel);
    }

    // The wizard of a cell, answered by `act`.
    static void Wizard(TUurroosterForm* form, int col, int row, std::function<void(TFLesuurWizardDialog&)> act)
    {
        // The answer has to be registered before the double click: the modal wizard runs inside
        // that click, and without an answer waiting nothing would operate it.
        Modaldialogs::OnModal<TFLesuurWizardDialog>(std::move(act));
        DubbelKlik(form, col, row);
        QApplication::processEvents();
    }

    // The entries of line 5 as "id|day|from|to|valid from|valid to|interval".
    QStringList Tijden()
    {
        return Rows(S("SELECT LTI_ID, LTI_DAG, LTI_VAN, LTI_TOT, LTI_GELDIGVAN, LTI_GELDIGTOT, LTI_INTERVAL "
                      "FROM LESVERDELINGTIJD WHERE LTI_LESVERDELINGDETAIL_FK = 5 ORDER BY LTI_ID"));
    }
};

TEST_F(UurroosterTest, TheWorkDatesWeekShowsTheLessonsOfItsLetter)
{
    TUurroosterForm* form = Open();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("Lesverdeling weekrooster"));
    // 17 December 2026 lies in school week 15, a B week.
    EXPECT_EQ(form->LWeek->text(), S("Weekoverzicht van 14/12/2026 tot 20/12/2026"));
    EXPECT_EQ(form->LWeekAB->text(), S("Week B"));
    // The school year's first week begins on Monday 31 August 2026. Counted from 0, the week of 14
    // December is 105 days, so 15 weeks, later. Week 0 is an A week, which makes the odd week 15 a
    // B week and week 16 an A week again.
    EXPECT_EQ(form->WekenInfo().first().Maandag, QDate(2026, 8, 31));
    EXPECT_EQ(form->Rooster().Dagen(), 5);
    EXPECT_EQ(form->KopTekst(0), S("maandag 14/12"));
    // Monday's weekly lesson, Tuesday's B-week lesson and the irregular one
    // on Thursday; Saturday has no column.
    EXPECT_EQ(form->Rooster().Info(0, 0).uur[0].ID, 101);
    // The A-week lesson 102 has the same day and hour, so a count of 1 shows that the other
    // letter's lesson is left out and not merely placed second.
    EXPECT_EQ(form->Rooster().Info(1, 1).uuraantal, 1);
    EXPECT_EQ(form->Rooster().Info(1, 1).uur[0].ID, 103);
    EXPECT_EQ(form->Rooster().Info(1, 1).uur[0].Week, Weekrooster::wWeekB);
    EXPECT_EQ(form->Rooster().Info(3, 2).uur[0].ID, 104);
    // Lessons 101, 103 and 104 make the 3. Saturday's lesson 105 joins the total once the schema
    // has a column for it, which gives 4 further down.
    EXPECT_EQ(form->LTotaal->text(), S("Totaal volume uren: 3"));
    // subject code, group name and room
    EXPECT_EQ(form->CelTekst(0, 0), S("WISK\n2A talen\nA101"));
    // The same cell is read again after each change of view: the choice changes the text of the
    // cell, not the lesson in it.
    form->CBWeergave->setCurrentIndex(TUurroosterForm::wvUren);
    EXPECT_EQ(form->CelTekst(0, 0), S("08:30 - 09:20"));
    form->CBWeergave->setCurrentIndex(TUurroosterForm::wvGeldig);
    EXPECT_EQ(form->CelTekst(0, 0), S("01/09 - 30/06"));
    form->CBWeergave->setCurrentIndex(TUurroosterForm::wvUurschema);
    // Wednesday's first hour holds no lesson, yet this view gives it a text, because the times
    // come from the hour schema and not from an entry.
    EXPECT_EQ(form->CelTekst(2, 0), S("08:30 - 09:20"));

    // The next week is an A week: Tuesday shows the A-week lesson.
    form->BVolgende->click();
    EXPECT_EQ(form->LWeek->text(), S("Weekoverzicht van 21/12/2026 tot 27/12/2026"));
    EXPECT_EQ(form->LWeekAB->text(), S("Week A"));
    EXPECT_EQ(form->Rooster().Info(1, 1).uur[0].ID, 102);
    // The entry on Thursday is the same one as in the B week: it is not tied to a letter.
    EXPECT_EQ(form->Rooster().Info(3, 2).uur[0].ID, 104);

    // The schema with Saturday school: seven columns, Saturday's lesson.
    form->LUUurschema->SetLookupID(cZaterdag);
    EXPECT_EQ(form->Rooster().Dagen(), 7);
    EXPECT_EQ(form->Rooster().Info(5, 0).uur[0].ID, 105);
    EXPECT_EQ(form->LTotaal->text(), S("Totaal volume uren: 4"));
    EXPECT_EQ(FDialogs.Count(), 0);
}

TEST_F(UurroosterTest, TheFirstAndLastWeeksDisableTheirButtons)
{
    TUurroosterForm* form = Open();
    ASSERT_NE(form, nullptr);
    // The index counts from 0, so the last week is the size less one. Its Monday lies 52 weeks
    // after the first one.
    form->KiesWeek(static_cast<int>(form->WekenInfo().size()) - 1);
    EXPECT_EQ(form->WeekVan(), QDate(2027, 8, 30));
    EXPECT_FALSE(form->BVolgende->isEnabled());
    EXPECT_TRUE(form->BVorige->isEnabled());
    // SetWeek takes any day and goes back to its Monday: Thursday 3 September gives 31 August.
    form->SetWeek(QDate(2026, 9, 3));
    EXPECT_EQ(form->WeekVan(), QDate(2026, 8, 31));
    EXPECT_FALSE(form->BVorige->isEnabled());
    EXPECT_EQ(form->LWeekAB->text(), S("Week A"));
    // A Monday before the school year shows the dotted cross: no text.
    EXPECT_EQ(form->CelTekst(0, 0), QString());
    EXPECT_EQ(form->Rooster().Info(1, 0).uuraantal, 0);
    // A period ending before it starts is refused.
    EXPECT_THROW(form->SetFilter(0, QDate(2026, 9, 1), QDate(2026, 9, 7)), std::exception);
}

TEST_F(UurroosterTest, ANewLineFromThisWeekEndsTheWeeklyLessonOnThePreviousSunday)
{
    TUurroosterForm* form = Open();
    ASSERT_NE(form, nullptr);
    Wizard(form, 0, 0, [](TFLesuurWizardDialog& wizard) {
        EXPECT_EQ(wizard.Pagina(), 0);
        wizard.RBInvullen->setChecked(true);
        // BOK serves for both steps: on the first page it goes on to the page of the chosen
        // action, and on that page it stores the entry and closes the wizard.
        wizard.findChild<QPushButton*>(S("BOK"))->click();
        EXPECT_EQ(wizard.Pagina(), 1);
        EXPECT_EQ(wizard.Titel(), S("Nieuw lesuur"));
        EXPECT_EQ(wizard.DEVan->date(), QDate(2026, 12, 14));
        // The start is the one value changed. The end 09:20, the day and the last date are taken
        // over from the clicked entry, as the stored row shows.
        wizard.TEVan->setTime(QTime(8, 35));
        wizard.findChild<QPushButton*>(S("BOK"))->click();
    });
    const QStringList tijden = Tijden();
    ASSERT_EQ(tijden.size(), 6);
    // The new entry starts on Monday 14 December, so the old one must end on Sunday the 13th;
    // otherwise both would fill the same hour from that week on.
    EXPECT_EQ(tijden[0], S("101|1|08:30|09:20|2026-09-01|2026-12-13|0"));
    // The id is cut off before comparing, because it is handed out on storing; the next check uses
    // that id to find the row again.
    EXPECT_EQ(tijden[5].section(QLatin1Char('|'), 1), S("1|08:35|09:20|2026-12-14|2027-06-30|0"));
    EXPECT_EQ(Value(S("SELECT LTI_PERSONEEL_FK FROM LESVERDELINGTIJD WHERE LTI_ID = %1")
                        .arg(tijden[5].section(QLatin1Char('|'), 0, 0)))
                  .toInt(),
              1);
    // The grid must show the new start without being told to read again by the test.
    EXPECT_EQ(form->Rooster().Info(0, 0).uur[0].lesuurvan, QTime(8, 35));
    EXPECT_EQ(FDialogs.Count(), 0);
}

TEST_F(UurroosterTest, ABWeekLessonIsAddedBesideTheAWeekLesson)
{
    TUurroosterForm* form = Open();
    ASSERT_NE(form, nullptr);
    form->BVolgende->click(); // an A week
    ASSERT_EQ(form->Rooster().Info(1, 1).uur[0].ID, 102);
    Wizard(form, 1, 1, [](TFLesuurWizardDialog& wizard) {
        // The wizard starts with the letter of the clicked entry; choosing index 2 below is what
        // makes the addition a B-week lesson, stored with interval 2.
        EXPECT_EQ(wizard.CBWeken->currentText(), S("Week A"));
        wizard.RBInvullen->setChecked(true);
        wizard.findChild<QPushButton*>(S("BOK"))->click();
        wizard.CBWeken->setCurrentIndex(2);
        wizard.findChild<QPushButton*>(S("BOK"))->click();
    });
    const QStringList tijden = Tijden();
    ASSERT_EQ(tijden.size(), 6);
    // Unlike with a weekly lesson, the old entry keeps its full period: A and B weeks do not meet,
    // so nothing has to make room. The new entry starts on 21 December, the Monday of the shown
    // week.
    EXPECT_EQ(tijden[1], S("102|2|09:20|10:10|2026-09-01|2027-06-30|1"));
    EXPECT_EQ(tijden[5].section(QLatin1Char('|'), 1), S("2|09:20|10:10|2026-12-21|2027-06-30|2"));
}

TEST_F(UurroosterTest, AMoveToSaturdayUntilTheEndOfTheSchoolYear)
{
    TUurroosterForm* form = Open(cZaterdag);
    ASSERT_NE(form, nullptr);
    Wizard(form, 0, 0, [](TFLesuurWizardDialog& wizard) {
        wizard.RBVerplaatsen->setChecked(true);
        wizard.findChild<QPushButton*>(S("BOK"))->click();
        EXPECT_EQ(wizard.Pagina(), 2);
        // the entry ends on 30 June, before the end of the school year
        EXPECT_TRUE(wizard.RBDatum->isChecked());
        EXPECT_EQ(wizard.RBEindeSchooljaar->text(), S("einde schooljaar of vervanging (31/08/2027)"));
        // Index 5 of the day list is Saturday and is stored as day 6. Lesson hour 2 then fills in
        // 09:20 from the hour schema, which is row 1 of the grid.
        wizard.CBDag->setCurrentIndex(5);
        wizard.SELesuur->setValue(2);
        EXPECT_EQ(wizard.TENieuwVan->time(), QTime(9, 20));
        // This choice moves the last date from the entry's own 30 June to 31 August 2027, as the
        // stored row below shows.
        wizard.RBEindeSchooljaar->setChecked(true);
        wizard.findChild<QPushButton*>(S("BOK"))->click();
    });
    const QStringList tijden = Tijden();
    ASSERT_EQ(tijden.size(), 6);
    EXPECT_EQ(tijden[0], S("101|1|08:30|09:20|2026-09-01|2026-12-13|0"));
    EXPECT_EQ(tijden[5].section(QLatin1Char('|'), 1), S("6|09:20|10:10|2026-12-14|2027-08-31|0"));
    // Saturday's own lesson stands in row 0, so the single lesson in row 1 is the moved one.
    EXPECT_EQ(form->Rooster().Info(5, 1).uuraantal, 1);
}

TEST_F(UurroosterTest, TotBeforePeriodeVanIsRefusedAndChangesNothing)
{
    TUurroosterForm* form = Open();
    ASSERT_NE(form, nullptr);
    // The stored entries are kept as texts, so one comparison afterwards covers their number and
    // the columns Tijden reads.
    const QStringList voor = Tijden();
    Wizard(form, 0, 0, [this](TFLesuurWizardDialog& wizard) {
        wizard.RBWijzigen->setChecked(true);
        wizard.findChild<QPushButton*>(S("BOK"))->click();
        EXPECT_EQ(wizard.Titel(), S("Wijzigen lesuur"));
        wizard.DEVan->setDate(QDate(2026, 12, 14));
        wizard.DETot->setDate(QDate(2026, 12, 1));
        wizard.findChild<QPushButton*>(S("BOK"))->click();
        EXPECT_EQ(FDialogs.Last().Text, S("Geldig van moet voor geldig tot liggen"));
        // A refusal leaves the wizard open with what was typed. The answer must therefore close it
        // with reject, or the modal loop would not end.
        EXPECT_TRUE(wizard.isVisible());
        wizard.reject();
    });
    EXPECT_EQ(Tijden(), voor);
    // No choice on the first page.
    Wizard(form, 0, 0, [this](TFLesuurWizardDialog& wizard) {
        wizard.findChild<QPushButton*>(S("BOK"))->click();
        EXPECT_EQ(FDialogs.Last().Text, S("Kies een actie"));
        wizard.reject();
    });
    EXPECT_EQ(Tijden(), voor);
}

TEST_F(UurroosterTest, CuttingOffAnEntryThatStartsInTheShownWeekDeletesIt)
{
    TUurroosterForm* form = Open();
    ASSERT_NE(form, nullptr);
    // The entry is stored behind the form's back. 16 December is the Wednesday of the shown week,
    // so it must appear in column 2 and it starts after that week's Monday.
    Exec(S("INSERT INTO LESVERDELINGTIJD (LTI_ID, LTI_LESVERDELINGDETAIL_FK, LTI_PERSONEEL_FK, LTI_DAG, LTI_VAN, "
           "LTI_TOT, LTI_GELDIGVAN, LTI_GELDIGTOT, LTI_INTERVAL) VALUES (200, 5, 1, 3, '08:30', '09:20', "
           "'2026-12-16', '2027-06-30', 0)"));
    // Going through -1 makes the second call a real change of staff member, after which the grid
    // shows the row just inserted.
    form->LUPersoneel->SetLookupID(-1);
    form->LUPersoneel->SetLookupID(1);
    ASSERT_EQ(form->Rooster().Info(2, 0).uur[0].ID, 200);
    // Ending the entry on the Sunday before, 13 December, would put its end before its start on
    // the 16th, so nothing would be left of it and the row goes.
    Wizard(form, 2, 0, [](TFLesuurWizardDialog& wizard) {
        wizard.RBAfknippen->setChecked(true);
        wizard.findChild<QPushButton*>(S("BOK"))->click();
    });
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM LESVERDELINGTIJD WHERE LTI_ID = 200")).toInt(), 0);
    // An older entry is ended on the Sunday before the week.
    Wizard(form, 3, 2, [](TFLesuurWizardDialog& wizard) {
        wizard.RBAfknippen->setChecked(true);
        wizard.findChild<QPushButton*>(S("BOK"))->click();
    });
    // The first ten characters keep the date, whether or not the value's text also carries a time.
    EXPECT_EQ(Value(S("SELECT LTI_GELDIGTOT FROM LESVERDELINGTIJD WHERE LTI_ID = 104")).toString().left(10),
              S("2026-12-13"));
    EXPECT_EQ(form->Rooster().Info(3, 2).uuraantal, 0);
}

TEST_F(UurroosterTest, TheServerRefusesEntriesOutsideTheSchoolYear)
{
    // The data set is opened without the screen or the wizard, so the refusal cannot come from
    // their own checks.
    TQumoClientDataSet tijden(S("DSPLesverdelingTijden"));
    tijden.SetConnection(FServer.Connection());
    tijden.SetIDField(S("LTI_ID"));
    tijden.ParamByName(S("PS_ID"))->SetAsInteger(1);
    tijden.ParamByName(S("LT_ID"))->SetAsInteger(2);
    tijden.Open();
    ASSERT_TRUE(tijden.LocateID(101));
    tijden.Edit();
    // 1 August 2026 lies before the school year's first week, which begins on 31 August.
    tijden.FieldByName(S("LTI_GELDIGVAN"))->SetAsDate(QDate(2026, 8, 1));
    EXPECT_THROW(tijden.Post(), std::exception);
    // The refused record is still being edited after the failed Post; Cancel drops the change
    // before the stored value is read.
    tijden.Cancel();
    EXPECT_EQ(Value(S("SELECT LTI_GELDIGVAN FROM LESVERDELINGTIJD WHERE LTI_ID = 101")).toString().left(10),
              S("2026-09-01"));
}

} // namespace
