// The simulations of an institution: opened from the staff menu through the
// institution list on the demo school and driven through their widgets.

#include "Moduletest.h"
#include "Modaldialogs.h"
#include "Regtimetabling.h"
#include "simulation/Dlgtoegangagenda.h"
#include "simulation/Frmlesverdeling.h"
#include "simulation/Frmlesverdelingscholen.h"
#include "simulation/Frmselectlesverdeling.h"

#include "Embeddedserver.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Dockform.h"
#include "widgets/Formmanager.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace {

// The text of the dialog that follows a refused PostRecord when a simulation is in the agenda but
// not active; the comparison is exact, quotation marks included.
constexpr auto cInAgendaTekst = "Als \"in agenda\" aan staat moet \"Actief\" ook aan staan.";

// Fixture for the tests that need a form, a database or a server. They lean on the seeded
// simulations of institution 2: 1 is active and in the agenda, 2 is a draft, 4 is last year's
// locked one. A change to those rows, or to their week marks, access periods or counts, breaks
// expectations throughout the class.
class LesverdelingenTest : public TModuleTest
{
protected:
    LesverdelingenTest() : TModuleTest("LesverdelingenTest") {}

    // The overview of Sint-Michiels (institution 2), as its menu opens it.
    TLesVerdelingForm* OpenOverzicht()
    {
        // The form is created from its class name as a string, so the module goes in before the
        // name is looked up.
        LoadModule(Regtimetabling::ModuleName);
        auto* form = dynamic_cast<TLesVerdelingForm*>(Mgrdock::NewQumoFormWithBrowser(nullptr, S("TLesVerdelingForm")));
        // An ASSERT macro returns void and cannot be used in a function that returns a pointer.
        // The failure is recorded here, null is returned, and each caller stops on its own
        // ASSERT_NE.
        EXPECT_NE(form, nullptr);
        if (!form)
            return nullptr;
        auto* lijst = dynamic_cast<TQumoDBForm*>(form->GetMasterBrowserForm());
        EXPECT_NE(lijst, nullptr);
        EXPECT_EQ(lijst->ClassName(), S("TBrowseLesVerdelingInstellingenForm"));
        // Moving the institution list is what selects the simulations: the overview's dataset
        // follows it through its IS_ID parameter, which the next check reads back.
        EXPECT_TRUE(lijst->MainDataSet()->Locate(S("IS_ID"), 2));
        EXPECT_EQ(form->CDSLesverdelingen->ParamByName(S("IS_ID"))->Value().toInt(), 2);
        return form;
    }

    // Gives the form's own dataset, not a copy, so a Locate through it moves the current row that
    // the form's buttons and boxes react to.
    TQumoClientDataSet* Rijen(TLesVerdelingForm* form) { return form->CDSLesverdelingen; }
};

TEST_F(LesverdelingenTest, TheStaffMenuOpensTheSimulationsOfTheChosenInstitution)
{
    LoadModule(Regtimetabling::ModuleName);
    // The checks inside the loop run only for a matching item. Without this flag a menu that lacks
    // the item altogether would pass.
    bool gevonden = false;
    for (const TQumoMenuItem& item : FormManager().CreateMenuItems({}))
        if (item.FormClassName == S("TLesVerdelingForm")) {
            gevonden = true;
            EXPECT_EQ(item.TopMenu, S("Personeel"));
            EXPECT_EQ(item.MenuPath, S("Lesverdelingen|Lesverdelingen"));
        }
    EXPECT_TRUE(gevonden);
    TLesVerdelingForm* form = OpenOverzicht();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->windowTitle().isEmpty(), false);
    // Sint-Michiels: this year's active simulation, the draft and last
    // year's locked one, the newest school year first.
    EXPECT_EQ(Rijen(form)->RecordCount(), 3);
    ASSERT_TRUE(Rijen(form)->Locate(S("LT_ID"), 4));
    EXPECT_EQ(Rijen(form)->FieldByName(S("LT_SCHOOLJAAR"))->AsString(), S("2025 - 2026"));
    ASSERT_TRUE(Rijen(form)->Locate(S("LT_ID"), 1));
    EXPECT_EQ(Rijen(form)->FieldByName(S("LT_SCHOOLJAAR"))->AsString(), S("2026 - 2027"));
    // The cleaning test relies on the same counts: its question names 2 lestijden and 1
    // vervangingen for simulation 1.
    EXPECT_EQ(Rijen(form)->FieldByName(S("LT_AANTALVERVANGINGEN"))->AsLargeInt(), 1);
    EXPECT_EQ(Rijen(form)->FieldByName(S("LT_AANTALTIJDEN"))->AsLargeInt(), 2);
    auto* grid = form->findChild<TQumoDBgrid*>(S("GLesverdelingen"));
    ASSERT_NE(grid, nullptr);
    // The list comparison covers order as well as presence, so a moved, added or hidden column
    // fails. The extra parentheses keep the commas within the braces from being read as macro
    // arguments.
    EXPECT_EQ(grid->VisibleColumns(), (QStringList{S("LT_SCHOOLJAAR"), S("LT_OMSCHRIJVING"), S("LT_VERSLEUTELD"),
                                                   S("LT_ACTIEF"), S("LT_INAGENDA"), S("LT_DIDDIT"),
                                                   S("LT_AANGEMAAKTOP")}));
}

TEST_F(LesverdelingenTest, ANewSimulationGetsItsDefaultsAndIsStored)
{
    TLesVerdelingForm* form = OpenOverzicht();
    ASSERT_NE(form, nullptr);
    Trigger(form, "ANieuw");
    auto* omschrijving = form->findChild<TQumoDBEdit*>(S("EDOmschrijving"));
    ASSERT_NE(omschrijving, nullptr);
    // The description is set on the field, not typed into the edit box; the box only has to exist.
    // All other values in the stored row therefore come from the defaults.
    Rijen(form)->FieldByName(S("LT_OMSCHRIJVING"))->SetAsString(S("Nieuwe simulatie"));
    ASSERT_TRUE(form->PostRecord());
    // Rows joins the columns of a record with a bar. Expected are institution 2 taken from the
    // chosen master row, the current working year, flags 0, the three booleans off, and 1 for a
    // creation time that is filled in.
    EXPECT_EQ(Rows(S("SELECT LT_INSTELLING_FK, LT_SCHOOLJAAR_FK, LT_FLAGS, LT_ACTIEF, LT_VERSLEUTELD, LT_INAGENDA, "
                     "LT_AANGEMAAKTOP IS NOT NULL FROM LESVERDELING WHERE LT_OMSCHRIJVING = 'Nieuwe simulatie'")),
              QStringList{S("2|%1|0|-|-|-|1").arg(Adminprefs::WerkJaarID())});
}

TEST_F(LesverdelingenTest, InAgendaWithoutActiveIsRefusedByTheScreenAndTheServer)
{
    TLesVerdelingForm* form = OpenOverzicht();
    ASSERT_NE(form, nullptr);
    // Simulation 1 starts with both flags on, so switching off only the active one produces the
    // forbidden combination.
    ASSERT_TRUE(Rijen(form)->Locate(S("LT_ID"), 1));
    auto* actief = form->findChild<QCheckBox*>(S("CBActief"));
    auto* agenda = form->findChild<QCheckBox*>(S("CBInAgenda"));
    ASSERT_NE(actief, nullptr);
    ASSERT_NE(agenda, nullptr);
    EXPECT_TRUE(agenda->isEnabled());
    actief->click();
    // Off with its active flag: the agenda box no longer offers itself.
    EXPECT_FALSE(agenda->isEnabled());
    EXPECT_FALSE(form->PostRecord());
    EXPECT_EQ(FDialogs.Last().Text, S(cInAgendaTekst));
    // A refused post leaves the record in edit with the user's change still pending, while the
    // table keeps its old value.
    EXPECT_EQ(Rijen(form)->State(), dsEdit);
    EXPECT_EQ(Value(S("SELECT LT_ACTIEF FROM LESVERDELING WHERE LT_ID = 1")).toString(), S("+"));
    // Drops the pending edit, so that the statements below act on the stored row alone.
    form->CancelRecord();

    // The server refuses the same, whatever writes it.
    EXPECT_THROW(Exec(S("UPDATE LESVERDELING SET LT_ACTIEF = '-' WHERE LT_ID = 1")), std::exception);
    EXPECT_THROW(Exec(S("INSERT INTO LESVERDELING (LT_ID, LT_INSTELLING_FK, LT_OMSCHRIJVING, LT_ACTIEF, LT_INAGENDA) "
                        "VALUES (99, 2, 'x', '-', '+')")),
                 std::exception);
    EXPECT_EQ(Value(S("SELECT LT_ACTIEF FROM LESVERDELING WHERE LT_ID = 1")).toString(), S("+"));
}

TEST_F(LesverdelingenTest, OnlyADraftIsDeleted)
{
    TLesVerdelingForm* form = OpenOverzicht();
    ASSERT_NE(form, nullptr);
    // Active (1) and locked (4) stay.
    for (int id : {1, 4}) {
        // Names the id in any failure message, since both passes run the same checks.
        SCOPED_TRACE(id);
        ASSERT_TRUE(Rijen(form)->Locate(S("LT_ID"), id));
        EXPECT_FALSE(Enabled(form, "AVerwijderen"));
    }
    // The disabled button guards only the screen; the locked row must also withstand a direct
    // delete.
    EXPECT_THROW(Exec(S("DELETE FROM LESVERDELING WHERE LT_ID = 4")), std::exception);
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM LESVERDELING WHERE LT_ID IN (1, 4)")).toInt(), 2);
    ASSERT_TRUE(Rijen(form)->Locate(S("LT_ID"), 2));
    // The answer is queued before the action is triggered, because the question comes up while
    // Trigger is still running.
    FDialogs.ExpectQuestion(mrYes, S("verwijderen"));
    Trigger(form, "AVerwijderen");
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM LESVERDELING WHERE LT_ID = 2")).toInt(), 0);
}

// The box is enabled only when the database option is on and the current simulation is active.
// Both values of the option are tried against an active row (1) and an inactive one (2).
TEST_F(LesverdelingenTest, TheDidditBoxFollowsTheActiveFlagAndTheDatabaseOption)
{
    for (const bool sync : {false, true}) {
        SCOPED_TRACE(sync);
        Exec(S("UPDATE DBPARAMS SET DBP_SYNCFLAG = %1 WHERE DBP_CODE = 'DBPAR'").arg(sync ? 1 : 0));
        // The option was changed in the table behind the program's back. It is read again before
        // the form opens, so that the form sees the new value.
        FDM->LoadDBParams();
        TLesVerdelingForm* form = OpenOverzicht();
        ASSERT_NE(form, nullptr);
        auto* diddit = form->findChild<QCheckBox*>(S("CBDiddit"));
        ASSERT_NE(diddit, nullptr);
        ASSERT_TRUE(Rijen(form)->Locate(S("LT_ID"), 1));
        EXPECT_EQ(diddit->isEnabled(), sync);
        ASSERT_TRUE(Rijen(form)->Locate(S("LT_ID"), 2));
        // Simulation 2 is not active, so the box stays disabled whatever the option says.
        EXPECT_FALSE(diddit->isEnabled());
        if (sync) {
            // Ticking the active box must enable the other box at once, before anything is posted.
            form->findChild<QCheckBox*>(S("CBActief"))->click();
            EXPECT_TRUE(diddit->isEnabled());
            diddit->click();
            ASSERT_TRUE(form->PostRecord());
            // The tick is stored as value 1 in LT_FLAGS, and the boolean field LT_DIDDIT reads the
            // same setting back. A new simulation has 0 there.
            EXPECT_EQ(Value(S("SELECT LT_FLAGS FROM LESVERDELING WHERE LT_ID = 2")).toInt(), 1);
            EXPECT_TRUE(Rijen(form)->FieldByName(S("LT_DIDDIT"))->AsBoolean());
        }
        // Each pass opens its own institution list and overview, so this pass's list is removed
        // before the next one starts.
        delete form->GetMasterBrowserForm();
    }
}

// Weken gives the Mondays of a school year, starting with the Monday of the week that holds 1
// September and ending before 1 September of the next year.
TEST(LesverdelingWeken, TheWeeksRunFromTheMondayOfFirstSeptember)
{
    const QList<QDate> weken2025 = Frmlesverdeling::Weken(2025);
    // 1 September 2025 is itself a Monday. Adding 52 weeks, or 364 days, gives 31 August 2026,
    // still before September, so that Monday counts too and the list has 53 entries.
    ASSERT_EQ(weken2025.size(), 53);
    EXPECT_EQ(weken2025.first(), QDate(2025, 9, 1));
    EXPECT_EQ(weken2025.first().weekNumber(), 36);
    EXPECT_EQ(weken2025.last(), QDate(2026, 8, 31));
    const QList<QDate> weken2024 = Frmlesverdeling::Weken(2024);
    // 1 September 2024 is a Sunday, so its week begins on 26 August. The last Monday is 25 August
    // 2025, and one week later the list for 2025 begins without a gap.
    EXPECT_EQ(weken2024.first(), QDate(2024, 8, 26));
    EXPECT_LT(weken2024.last(), QDate(2025, 9, 1));
    EXPECT_EQ(weken2024.last().addDays(7), QDate(2025, 9, 1));
}

// Each week is one bit in two masks, with week n at bit n - 1. Week 3 is therefore value 4, and it
// moves from neither mask to A, then to B, then back to neither.
TEST(LesverdelingWeken, AWeekCyclesThroughEmptyAThenBThenEmpty)
{
    qint64 a = 0;
    qint64 b = 0;
    const QList<std::pair<qint64, qint64>> verwacht{{4, 0}, {0, 4}, {0, 0}};
    // The masks are not reset between passes: each step starts from the result of the one before,
    // which is what makes this a test of the cycle.
    for (const auto& [va, vb] : verwacht) {
        Frmlesverdeling::WisselWeek(a, b, 3);
        EXPECT_EQ(a, va);
        EXPECT_EQ(b, vb);
    }
    // The 64th week is the sign bit.
    Frmlesverdeling::WisselWeek(a, b, 64);
    EXPECT_EQ(a, qint64(1) << 63);
}

TEST_F(LesverdelingenTest, TheWeekGridShowsTheMarksAndChangesOnlyWeeksToCome)
{
    TLesVerdelingForm* form = OpenOverzicht();
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(Rijen(form)->Locate(S("LT_ID"), 1));
    // Column 0 holds the row labels, so column c stands for week c of the school year and there is
    // one column more than there are weeks. Row 0 has the calendar week number, row 1 the A or B
    // mark.
    QTableWidget* grid = form->WeekGrid();
    // School year 2026: from Monday 31 August 2026 (week 36).
    ASSERT_EQ(grid->columnCount(), int(Frmlesverdeling::Weken(2026).size()) + 1);
    EXPECT_EQ(grid->item(0, 0)->text(), S("Week"));
    EXPECT_EQ(grid->item(1, 0)->text(), S("A/B"));
    EXPECT_EQ(grid->item(0, 1)->text(), S("36"));
    QStringList marks;
    // The stored masks are 21 and 42. 21 is 16 + 4 + 1, which marks weeks 1, 3 and 5 as A; 42 is
    // 32 + 8 + 2, which marks weeks 2, 4 and 6 as B. Week 7 is in neither and stays blank.
    for (int c = 1; c <= 7; ++c)
        marks << grid->item(1, c)->text();
    EXPECT_EQ(marks, (QStringList{S("A"), S("B"), S("A"), S("B"), S("A"), S("B"), QString()}));
    form->WeekHover(1);
    EXPECT_EQ(form->findChild<QLabel*>(S("LWeek"))->text(), S("Week 1 : 31/08/2026 - 06/09/2026"));

    // The server's date of the demo: 17 December 2026 is in week 16.
    form->SetServerDatum(QDate(2026, 12, 17));
    grid->setCurrentCell(1, 2);
    // Week 2 is over by then, so the click must neither change the mark nor put the record into
    // edit.
    form->WeekClick(2);
    EXPECT_EQ(grid->item(1, 2)->text(), S("B"));
    EXPECT_NE(Rijen(form)->State(), dsEdit);
    // Week 20 (from 11 January 2027) cycles.
    form->WeekClick(20);
    EXPECT_EQ(grid->item(1, 20)->text(), S("A"));
    form->WeekClick(20);
    EXPECT_EQ(grid->item(1, 20)->text(), S("B"));
    ASSERT_TRUE(form->PostRecord());
    // Week 20 is bit 19. After two clicks it is in B only, so B becomes 42 + 524288 = 524330 and A
    // keeps its 21.
    EXPECT_EQ(Rows(S("SELECT LT_WEKENA, LT_WEKENB FROM LESVERDELING WHERE LT_ID = 1")),
              QStringList{S("21|%1").arg(42 + (qint64(1) << 19))});
    // A third click completes the cycle from B to empty, and both masks are back at their seeded
    // values.
    form->WeekClick(20);
    ASSERT_TRUE(form->PostRecord());
    EXPECT_EQ(Rows(S("SELECT LT_WEKENA, LT_WEKENB FROM LESVERDELING WHERE LT_ID = 1")), QStringList{S("21|42")});
}

TEST_F(LesverdelingenTest, TheWeekColumnsShareTheGridsWidth)
{
    TLesVerdelingForm* form = OpenOverzicht();
    ASSERT_NE(form, nullptr);
    form->resize(1000, 700);
    form->show();
    // The layout is worked out while events are handled; measured earlier, the viewport would not
    // yet have its final width.
    QApplication::processEvents();
    QTableWidget* grid = form->WeekGrid();
    const int kolommen = grid->columnCount();
    const int breedte = grid->viewport()->width();
    // With more pixels than columns the quotient below is at least 1, so no expected width is
    // negative.
    ASSERT_GT(breedte, kolommen);
    for (int c = 0; c < kolommen; ++c)
        EXPECT_EQ(grid->columnWidth(c), c < breedte % kolommen ? breedte / kolommen : breedte / kolommen - 1) << c;
}

// An absent value and 0 mean different things. For the start, absent is immediately and 0 is the
// start date itself; for the end, absent is the end of the school year and 0 is the end date
// itself. Other numbers count days before the start or after the end.
TEST(LesverdelingToegang, TheSentenceIsBuiltFromItsFourPieces)
{
    EXPECT_EQ(Frmlesverdeling::ToegangZin(std::nullopt, std::nullopt),
              S("Toegang tot de agendas van de lesgroepen die je vervangt vangt onmiddellijk aan, en vervalt op het "
                "einde van het schooljaar"));
    EXPECT_EQ(Frmlesverdeling::ToegangZin(0, std::nullopt),
              S("Toegang tot de agendas van de lesgroepen die je vervangt vangt aan op de startdatum van de "
                "vervanging, en vervalt op het einde van het schooljaar"));
    EXPECT_EQ(Frmlesverdeling::ToegangZin(3, 5),
              S("Toegang tot de agendas van de lesgroepen die je vervangt vangt aan 3 dagen voor de startdatum van "
                "de vervanging, en vervalt 5 dagen na de einddatum van de vervanging"));
    EXPECT_EQ(Frmlesverdeling::ToegangZin(std::nullopt, 0),
              S("Toegang tot de agendas van de lesgroepen die je vervangt vangt onmiddellijk aan, en vervalt op de "
                "einddatum van de vervanging"));
}

TEST_F(LesverdelingenTest, ChangingTheAccessStoresNullsAndDayCounts)
{
    TLesVerdelingForm* form = OpenOverzicht();
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(Rijen(form)->Locate(S("LT_ID"), 1));
    auto* zin = form->findChild<QLabel*>(S("LToegang"));
    // The label is compared with ToegangZin itself, so this test checks which values reach the
    // sentence and leaves the wording to the test above.
    EXPECT_EQ(zin->text(), Frmlesverdeling::ToegangZin(3, 5));
    auto* knop = form->findChild<QPushButton*>(S("BWijzigToegang"));
    ASSERT_TRUE(knop->isEnabled());

    // The dialog shows 3 and 5; the user takes the moment the record exists
    // and the end date of the record.
    Modaldialogs::OnModal<TToegangAgendaDialog>([](TToegangAgendaDialog& dialog) {
        EXPECT_TRUE(dialog.findChild<QRadioButton*>(S("RBVoorDagen"))->isChecked());
        EXPECT_EQ(dialog.findChild<QSpinBox*>(S("SEVoor"))->value(), 3);
        EXPECT_EQ(dialog.findChild<QSpinBox*>(S("SENa"))->value(), 5);
        dialog.findChild<QRadioButton*>(S("RBVoorMoment"))->click();
        dialog.findChild<QRadioButton*>(S("RBNaEindDatum"))->click();
        dialog.findChild<QPushButton*>(S("BOk"))->click();
    });
    knop->click();
    ASSERT_TRUE(form->PostRecord());
    // COALESCE turns a null into a visible word, so that null (immediately) and 0 (on the end
    // date) cannot be mistaken for each other.
    EXPECT_EQ(Rows(S("SELECT COALESCE(LT_AGENDAPERIODEVOOR, 'null'), COALESCE(LT_AGENDAPERIODENA, 'null') "
                     "FROM LESVERDELING WHERE LT_ID = 1")),
              QStringList{S("null|0")});
    EXPECT_EQ(zin->text(), Frmlesverdeling::ToegangZin(std::nullopt, 0));

    // The dialog is opened again on the values just stored: null and 0 must come back as the
    // matching radio buttons, not as day counts.
    Modaldialogs::OnModal<TToegangAgendaDialog>([](TToegangAgendaDialog& dialog) {
        EXPECT_TRUE(dialog.findChild<QRadioButton*>(S("RBVoorMoment"))->isChecked());
        EXPECT_TRUE(dialog.findChild<QRadioButton*>(S("RBNaEindDatum"))->isChecked());
        dialog.findChild<QRadioButton*>(S("RBVoorDagen"))->click();
        dialog.findChild<QSpinBox*>(S("SEVoor"))->setValue(7);
        dialog.findChild<QRadioButton*>(S("RBNaEinde"))->click();
        dialog.findChild<QPushButton*>(S("BOk"))->click();
    });
    knop->click();
    ASSERT_TRUE(form->PostRecord());
    // Choosing a number of days stores that number, here 7, and choosing the end of the school
    // year replaces the earlier 0 with null.
    EXPECT_EQ(Rows(S("SELECT COALESCE(LT_AGENDAPERIODEVOOR, 'null'), COALESCE(LT_AGENDAPERIODENA, 'null') "
                     "FROM LESVERDELING WHERE LT_ID = 1")),
              QStringList{S("7|null")});

    // Cancel changes nothing.
    Modaldialogs::OnModal<TToegangAgendaDialog>([](TToegangAgendaDialog& dialog) {
        dialog.findChild<QRadioButton*>(S("RBNaDagen"))->click();
        dialog.findChild<QPushButton*>(S("BCancel"))->click();
    });
    knop->click();
    // After the post above the record was no longer in edit, and a cancelled dialog must not open
    // it again, even though a choice was changed in it.
    EXPECT_NE(Rijen(form)->State(), dsEdit);
}

// A part whose count is 0 is left out of the question together with its joining word.
TEST(LesverdelingOpkuis, TheQuestionNamesWhatThereIs)
{
    EXPECT_EQ(Frmlesverdeling::OpkuisVraag(12, 0),
              S("Er zijn 12 lestijden binnen deze lesverdeling. Deze allemaal verwijderen?"));
    EXPECT_EQ(Frmlesverdeling::OpkuisVraag(0, 2),
              S("Er zijn 2 vervangingen binnen deze lesverdeling. Deze allemaal verwijderen?"));
    EXPECT_EQ(Frmlesverdeling::OpkuisVraag(12, 2),
              S("Er zijn 12 lestijden en 2 vervangingen binnen deze lesverdeling. Deze allemaal verwijderen?"));
}

TEST_F(LesverdelingenTest, CleaningUpRunsTheJobsCleanStepAndRepositions)
{
    // The job as the server has it, with what it receives noted.
    QList<std::pair<int, QVariant>> ontvangen;
    TServerJobHandler handler = FServer.Server().JobHandler(403);
    ASSERT_TRUE(bool(handler.Clean));
    // The original step is kept in its own variable because handler.Clean is replaced next;
    // calling handler.Clean from within the wrapper would end up in the wrapper itself.
    const TServerJobHandler::TStep clean = handler.Clean;
    // The wrapper notes its arguments and then runs the real step, so the counts checked further
    // on come from an actual clean-up.
    handler.Clean = [&ontvangen, clean](TEmbeddedSession& session, int jobID, const QVariant& data) {
        ontvangen.append({jobID, data});
        clean(session, jobID, data);
    };
    // The changed handler is a local copy, so it has effect only once it is registered under the
    // same number.
    FServer.Server().RegisterJobHandler(403, handler);

    TLesVerdelingForm* form = OpenOverzicht();
    ASSERT_NE(form, nullptr);
    auto* knop = form->findChild<QPushButton*>(S("BOpkuisen"));
    // Last year's simulation has no timetable entries or substitutions.
    ASSERT_TRUE(Rijen(form)->Locate(S("LT_ID"), 4));
    EXPECT_FALSE(knop->isEnabled());
    ASSERT_TRUE(Rijen(form)->Locate(S("LT_ID"), 1));
    ASSERT_TRUE(knop->isEnabled());

    // No: nothing goes.
    FDialogs.ExpectQuestion(mrNo, S("Er zijn 2 lestijden en 1 vervangingen binnen deze lesverdeling."));
    knop->click();
    // The refusal has to stop the work before the server is called, not merely leave the data
    // unchanged.
    EXPECT_TRUE(ontvangen.isEmpty());

    FDialogs.ExpectQuestion(mrYes, S("Er zijn 2 lestijden en 1 vervangingen binnen deze lesverdeling. Deze allemaal "
                                     "verwijderen?"));
    knop->click();
    ASSERT_EQ(ontvangen.size(), 1);
    // The step runs once, with job id -1 and a list that holds only the id of the simulation to
    // clean.
    EXPECT_EQ(ontvangen.first().first, -1);
    EXPECT_EQ(ontvangen.first().second.toList(), QVariantList{1});
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM LESVERDELINGVERVANGING JOIN LESVERDELINGDETAIL "
                      "ON LTD_ID = LTV_LESVERDELINGDETAIL_FK WHERE LTD_LESVERDELING_FK = 1")).toInt(), 0);
    // Those of the other distributions stay.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM LESVERDELINGVERVANGING")).toInt(), 2);
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM LESVERDELINGTIJD JOIN LESVERDELINGDETAIL "
                      "ON LTD_ID = LTI_LESVERDELINGDETAIL_FK WHERE LTD_LESVERDELING_FK = 1")).toInt(), 0);
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM LESVERDELINGTIJD")).toInt(), 5);
    // The data is loaded again after the clean-up, as the count of 0 shows, and the form must
    // still stand on the same simulation. The button is then disabled for lack of anything to
    // remove.
    EXPECT_EQ(Rijen(form)->FieldByName(S("LT_ID"))->AsInteger(), 1);
    EXPECT_EQ(Rijen(form)->FieldByName(S("LT_AANTALVERVANGINGEN"))->AsLargeInt(), 0);
    EXPECT_FALSE(knop->isEnabled());
}

TEST_F(LesverdelingenTest, TheLinksOpenTheirScreensOnlyWhenRegisteredAndTheImportOnlyForTheAgenda)
{
    TLesVerdelingForm* form = OpenOverzicht();
    ASSERT_NE(form, nullptr);
    QStringList namen;
    for (const TQumoFormLink* link : form->OfferedFormLinks())
        namen << link->Name;
    // The order in which the links are offered is part of the expectation.
    EXPECT_EQ(namen, (QStringList{S("Deelnemende scholen"), S("Uurverdeling"), S("Leerkrachtverdeling"),
                                  S("Vervangingen"), S("Import weekrooster in agenda")}));
    // Availability follows the current row: the draft does not offer the import, while simulation
    // 1, which is in the agenda, does.
    ASSERT_TRUE(Rijen(form)->Locate(S("LT_ID"), 2));
    EXPECT_FALSE(form->FindFormLink(S("Import weekrooster in agenda"))->Available);
    ASSERT_TRUE(Rijen(form)->Locate(S("LT_ID"), 1));
    EXPECT_TRUE(form->FindFormLink(S("Import weekrooster in agenda"))->Available);
    for (const char* naam : {"Uurverdeling", "Leerkrachtverdeling", "Vervangingen"})
        EXPECT_TRUE(form->FindFormLink(S(naam))->Snapshot) << naam;
}

TEST_F(LesverdelingenTest, TheOwnSchoolOfASimulationStaysAmongItsSchools)
{
    TLesVerdelingForm* overzicht = OpenOverzicht();
    ASSERT_NE(overzicht, nullptr);
    ASSERT_TRUE(Rijen(overzicht)->Locate(S("LT_ID"), 1));
    // The link opens for the current row of the overview, so simulation 1 has to be located first.
    auto* form = dynamic_cast<TLesVerdelingScholenForm*>(overzicht->OpenFormLink(S("Deelnemende scholen")));
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->CDSScholen->RecordCount(), 2);
    ASSERT_TRUE(form->CDSScholen->Locate(S("LVS_INSTELLING_FK"), 2));
    EXPECT_EQ(form->CDSScholen->FieldByName(S("LVS_INSTELLINGCODE"))->AsString(), S("SMZ"));
    EXPECT_EQ(form->CDSScholen->FieldByName(S("LVS_INSTELLINGNAAM"))->AsString(), S("Sint-Michiels"));
    // The school that owns the simulation cannot be removed on the screen, and the direct delete
    // that follows must fail as well.
    EXPECT_FALSE(Enabled(form, "AVerwijderen"));
    EXPECT_THROW(Exec(S("DELETE FROM LESVERDELINGSCHOOL WHERE LVS_ID = 1")), std::exception);

    // De Zonnebloem takes part and may go.
    ASSERT_TRUE(form->CDSScholen->Locate(S("LVS_INSTELLING_FK"), 1));
    EXPECT_EQ(form->CDSScholen->FieldByName(S("LVS_INSTELLINGCODE"))->AsString(), S("BAZ"));
    FDialogs.ExpectQuestion(mrYes, S("verwijderen"));
    Trigger(form, "AVerwijderen");
    // Read from the table and not from the form, so that the row is known to be gone in the
    // database too.
    EXPECT_EQ(Rows(S("SELECT LVS_INSTELLING_FK FROM LESVERDELINGSCHOOL WHERE LVS_LESVERDELING_FK = 1")),
              QStringList{S("2")});

    // And comes back through the look-up.
    Trigger(form, "ANieuw");
    form->findChild<TQumoLookupEdit*>(S("LUInstelling"))->SetLookupID(1);
    ASSERT_TRUE(form->PostRecord());
    // The ORDER BY fixes the sequence, since the school added last has the lower id and the lists
    // are compared in order.
    EXPECT_EQ(Rows(S("SELECT LVS_INSTELLING_FK FROM LESVERDELINGSCHOOL WHERE LVS_LESVERDELING_FK = 1 "
                     "ORDER BY LVS_INSTELLING_FK")),
              (QStringList{S("1"), S("2")}));
}

TEST_F(LesverdelingenTest, TheSelectionLeavesOutTheCallersSimulationAndReloadsPerSchoolYear)
{
    LoadModule(Regtimetabling::ModuleName);
    // The form is created without a parent, so this pointer owns it; keuze is only a typed view on
    // the same object.
    std::unique_ptr<TQumoForm> made(FormManager().CreateForm(nullptr, S("TSelectLesVerdelingForm")));
    auto* keuze = dynamic_cast<TSelectLesVerdelingForm*>(made.get());
    ASSERT_NE(keuze, nullptr);
    // Walks the whole dataset and so moves its current row, which is why the choice of simulation
    // 4 at the end is preceded by a Locate.
    const auto ids = [keuze] {
        QStringList result;
        for (keuze->CDSLesverdelingen->First(); !keuze->CDSLesverdelingen->Eof(); keuze->CDSLesverdelingen->Next())
            result << keuze->CDSLesverdelingen->FieldByName(S("LT_ID"))->AsString();
        return result;
    };
    // Three settings shape the list: the institution, the simulation to leave out and the school
    // year. For the last two, -1 switches the restriction off.
    keuze->SetISID(2);
    keuze->SetHideID(1);
    keuze->SetSJID(2);
    // Sint-Michiels in 2026, without its own simulation 1.
    EXPECT_EQ(keuze->CDSLesverdelingen->ParamByName(S("FilterSJ"))->Value().toInt(), 1);
    EXPECT_EQ(ids(), QStringList{S("2")});
    EXPECT_EQ(keuze->CDSLesverdelingen->FieldByName(S("LT_SCHOOLJAAR"))->AsString(), S("2026"));
    // The other year offered first is the one before.
    EXPECT_EQ(keuze->LUSchooljaar->GetLookupID(), 1);

    keuze->SetAllowChangeSchooljaar(true);
    auto* ander = keuze->findChild<QRadioButton*>(S("RBAnder"));
    EXPECT_FALSE(keuze->LUSchooljaar->isEnabled());
    // The other year is 1, last year, which leaves only the locked simulation 4. Going back to the
    // same year brings back simulation 2.
    ander->click();
    EXPECT_TRUE(keuze->LUSchooljaar->isEnabled());
    EXPECT_EQ(ids(), QStringList{S("4")});
    keuze->findChild<QRadioButton*>(S("RBZelfde"))->click();
    EXPECT_EQ(ids(), QStringList{S("2")});

    // Every school year.
    keuze->SetSJID(-1);
    EXPECT_EQ(keuze->CDSLesverdelingen->ParamByName(S("FilterSJ"))->Value().toInt(), 0);
    // Without the year filter both years appear, but simulation 1 stays hidden until its own
    // setting is cleared, after which there are three.
    EXPECT_EQ(ids(), (QStringList{S("2"), S("4")}));
    keuze->SetHideID(-1);
    EXPECT_EQ(ids().size(), 3);

    // The form is never shown here, so isVisible would be false in any case. isVisibleTo tells
    // whether the box would appear if the form did.
    EXPECT_TRUE(keuze->findChild<QCheckBox*>(S("CBLeegmaken"))->isVisibleTo(keuze));
    keuze->SetHideClear(true);
    EXPECT_FALSE(keuze->findChild<QCheckBox*>(S("CBLeegmaken"))->isVisibleTo(keuze));

    ASSERT_TRUE(keuze->CDSLesverdelingen->Locate(S("LT_ID"), 4));
    keuze->findChild<QCheckBox*>(S("CBVervangers"))->click();
    // The button is clicked without a modal loop; the result and the choices are then read from
    // the form, which still exists.
    keuze->findChild<QPushButton*>(S("BOK"))->click();
    EXPECT_EQ(keuze->LTID(), 4);
    EXPECT_EQ(keuze->ModalResult(), mrOk);
    EXPECT_TRUE(keuze->VervangersKopieren());
    EXPECT_FALSE(keuze->HuidigeLeegmaken());
}

} // namespace
