// The lesson hours of an institution per hour schema: the week grid, the
// standard pattern and the saving of changed cells, on the demo school.

#include "Moduletest.h"
#include "Modaldialogs.h"
#include "Pdftext.h"
#include "Regtimetabling.h"
#include "Typing.h"
#include "structure/Frmlesuur.h"
#include "structure/Frmstandaardrooster.h"

#include "Iscolor.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "widgets/Dockform.h"
#include "widgets/Formmanager.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QTableWidget>
#include <QFileInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <QKeyEvent>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using Frmstandaardrooster::Minuten;
using Frmstandaardrooster::Tijd;

// Sint-Michiels' standard schema and the one with Saturday school.
constexpr int cStandaard = 2111;
constexpr int cZaterdag = 8308;

// Gives the periods of one day as "3 10:20-11:10". A row with neither start nor stop keeps only
// its number and the space, as "7 ". One of the two is enough to print both, so a period that
// starts or ends at midnight, minute 0, still shows its times.
QStringList Tijden(const QList<Frmstandaardrooster::TLesuur>& lesuren, int dag)
{
    QStringList tijden;
    for (const auto& l : lesuren)
        if (l.Dag == dag)
            tijden << QString::number(l.Uur) + S(" ") +
                          (l.Start || l.Stop ? Tijd(l.Start) + S("-") + Tijd(l.Stop) : QString());
    return tijden;
}

// Serves the tests that need the form and the demo database. The pattern tests below do without
// it, since they only call functions that compute.
class LesurenTest : public TModuleTest
{
protected:
    LesurenTest() : TModuleTest("LesurenTest") {}

    // Opens the form together with its browser and chooses the institution by moving the browser's
    // cursor; the form itself is not told the id. Returns null if the form cannot be made, so
    // callers check the result before using it.
    TLesuurForm* Open(int instelling = 2)
    {
        LoadModule("schoolorg");
        LoadModule(Regtimetabling::ModuleName);
        auto* form = dynamic_cast<TLesuurForm*>(Mgrdock::NewQumoFormWithBrowser(nullptr, S("TLesuurForm")));
        // ASSERT cannot be used in a function that returns a value, hence the EXPECT followed by a
        // return of its own.
        EXPECT_NE(form, nullptr);
        if (!form)
            return nullptr;
        auto* lijst = dynamic_cast<TQumoDBForm*>(form->GetMasterBrowserForm());
        EXPECT_NE(lijst, nullptr);
        EXPECT_EQ(lijst->ClassName(), S("TISKeuzelijstenForm"));
        EXPECT_TRUE(lijst->MainDataSet()->Locate(S("IS_ID"), instelling));
        return form;
    }

    QTableWidget* Grid(TLesuurForm* form) { return form->findChild<QTableWidget*>(S("GLesRooster")); }
    TQumoLookupEdit* Schema(TLesuurForm* form) { return form->findChild<TQumoLookupEdit*>(S("LUUurschema")); }
    QString CelTekst(TLesuurForm* form, int dag, int uur, bool start)
    {
        // Row 0 and column 0 hold the headings. Day d has its start in column 2d - 1 and its stop
        // in column 2d: Monday 1 and 2, Wednesday 5 and 6, Sunday 13 and 14.
        return Grid(form)->item(uur, 2 * dag - (start ? 1 : 0))->text();
    }
};

TEST(LesurenPatroon, TheDefaultPatternFillsSevenAndFourPeriods)
{
    const Frmstandaardrooster::TPatroon standaard;
    EXPECT_TRUE(Frmstandaardrooster::Controleer(standaard).Tekst.isEmpty());
    auto p = standaard;
    // The times are only worked out with this on; the unchanged pattern is used again at the end
    // for the rows without times.
    p.UrenInvullen = true;
    const auto lesuren = Frmstandaardrooster::Lesuren(p);
    // Each period takes 50 minutes. The gaps come from the start times after the breaks: 10:10 to
    // 10:20, 12:00 to 12:50 and 14:30 to 14:40.
    const QStringList zeven{S("1 08:30-09:20"), S("2 09:20-10:10"), S("3 10:20-11:10"), S("4 11:10-12:00"),
                            S("5 12:50-13:40"), S("6 13:40-14:30"), S("7 14:40-15:30")};
    EXPECT_EQ(Tijden(lesuren, 1), zeven);
    // Wednesday has only the four morning periods, at the same times as on Monday.
    EXPECT_EQ(Tijden(lesuren, 3), zeven.mid(0, 4));
    EXPECT_TRUE(Tijden(lesuren, 6).isEmpty());
    // Without times one row per day, its last period.
    EXPECT_EQ(Tijden(Frmstandaardrooster::Lesuren(standaard), 1), QStringList{S("7 ")});
    EXPECT_EQ(Tijden(Frmstandaardrooster::Lesuren(standaard), 3), QStringList{S("4 ")});
}

TEST(LesurenPatroon, BlocksFollowTheBreaksAndWrapPastMidnight)
{
    Frmstandaardrooster::TPatroon p;
    p.UrenInvullen = true;
    p.StartOchtend = S("08:00");
    // The number of periods before the break follows from the times: from 08:00 to 10:30 is 150
    // minutes, so three periods fit. The fourth comes after the break and starts at once, as no
    // time is left over.
    p.StartNaVMPauze = S("10:30");
    p.UrenVM = 4;
    const QStringList maandag = Tijden(Frmstandaardrooster::Lesuren(p), 1);
    ASSERT_EQ(maandag.size(), 7);
    EXPECT_EQ(maandag.mid(0, 4),
              (QStringList{S("1 08:00-08:50"), S("2 08:50-09:40"), S("3 09:40-10:30"), S("4 10:30-11:20")}));
    // An evening school runs past midnight.
    p.StartOchtend = S("21:30");
    // Two periods from 21:30 end at 23:10, so the third starts there and ends at 24:00, which is
    // written as 00:00. The later start times are lower on the clock but belong to the next day.
    p.StartNaVMPauze = S("23:10");
    p.StartNaMiddag = S("01:00");
    p.StartNaNMPauze = S("02:40");
    const QStringList avond = Tijden(Frmstandaardrooster::Lesuren(p), 1);
    EXPECT_EQ(avond.at(2), S("3 23:10-00:00"));
    EXPECT_EQ(avond.at(3), S("4 00:00-00:50"));
}

TEST(LesurenPatroon, TheThreeChecksNameTheirField)
{
    struct
    {
        const char* VM;
        const char* Middag;
        const char* NM;
        int Uren;
        const char* Tekst;
        // The field at fault: 1 for the start after the morning break, 2 for the one after midday,
        // 3 for the one after the afternoon break, and 0 with an empty text when the pattern is
        // right.
        int Veld;
    } gevallen[] = {
        {"08:50", "12:50", "14:40", 4, "Startuur na VM pauze is niet correct.", 1},
        {"10:20", "11:40", "14:40", 4, "Controleer 'Startuur na middagpauze' en/of 'Uren VM' aub.", 2},
        {"10:20", "12:50", "13:20", 4, "Startuur na NM pauze is niet correct.", 3},
        {"10:20", "12:50", "13:40", 4, "", 0},
    };
    // The day starts at the default 08:30. 08:50 leaves no room for a period, 11:40 comes before
    // the fourth period ends at 12:00, and 13:20 is only 30 minutes after 12:50. 13:40 is exactly
    // one period later and passes.
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.Tekst);
        Frmstandaardrooster::TPatroon p;
        p.StartNaVMPauze = S(g.VM);
        p.StartNaMiddag = S(g.Middag);
        p.StartNaNMPauze = S(g.NM);
        p.UrenVM = g.Uren;
        const auto fout = Frmstandaardrooster::Controleer(p);
        EXPECT_EQ(fout.Tekst, S(g.Tekst));
        EXPECT_EQ(fout.Veld, g.Veld);
    }
    // Minutes since midnight: 10 * 60 + 20 = 620. 24:00 is not accepted as a time and gives -1.
    EXPECT_EQ(Minuten(S("10:20")), 620);
    EXPECT_EQ(Minuten(S("24:00")), -1);
    EXPECT_EQ(Frmlesuur::NaamDag(3), S("Woensdag"));
    // Days count from 1 for Monday to 7 for Sunday; a number outside that range gets a text and no
    // error.
    EXPECT_EQ(Frmlesuur::NaamDag(8), S("? Onbekend"));
}

TEST_F(LesurenTest, TheMenuOpensTheStandardSchemaOfTheInstitution)
{
    LoadModule(Regtimetabling::ModuleName);
    bool gevonden = false;
    for (const TQumoMenuItem& item : FormManager().CreateMenuItems({}))
        if (item.FormClassName == S("TLesuurForm")) {
            // The flag shows that the item was found at all; without it the checks in the loop
            // would pass unseen when the menu lacks the form.
            gevonden = true;
            EXPECT_EQ(item.TopMenu, S("Schoolstructuur"));
            EXPECT_EQ(item.MenuPath, S("Keuzelijsten|Lesuren"));
        }
    EXPECT_TRUE(gevonden);
    // Sint-Michiels without the agenda.
    Exec(S("UPDATE INSTELLING SET IS_FLAGS = IS_FLAGS & ~536870912 WHERE IS_ID = 2"));
    // Opened after the update, so that the form reads the changed flags. 536870912 is 2 to the
    // power 29, and the mask clears that bit alone.
    TLesuurForm* form = Open();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(Schema(form)->GetLookupID(), cStandaard);
    // Four days of seven periods and a Wednesday of four: 4 * 7 + 4 = 32.
    EXPECT_EQ(form->CDSLesuren->RecordCount(), 32);
    EXPECT_EQ(form->MaxLesuur(), 7);
    EXPECT_EQ(form->MaxDag(), 5);
    QTableWidget* grid = Grid(form);
    ASSERT_NE(grid, nullptr);
    // One heading row and seven periods make 8 rows; one heading column and two columns for each
    // of five days make 11.
    EXPECT_EQ(grid->rowCount(), 8);
    EXPECT_EQ(grid->columnCount(), 11);
    EXPECT_EQ(grid->item(3, 0)->text(), S("lesuur 3"));
    EXPECT_EQ(CelTekst(form, 1, 3, true), S("10:20"));
    EXPECT_EQ(CelTekst(form, 1, 3, false), S("11:10"));
    // Wednesday has no fifth period, but the grid still has the cell, with an empty text.
    EXPECT_EQ(CelTekst(form, 3, 5, true), QString());
    // Without bit 29 of IS_FLAGS no agenda text.
    EXPECT_TRUE(form->findChild<QLineEdit*>(S("EDAgendaTekst"))->isHidden());
    // The generic editing is refused: the grid is the way.
    EXPECT_FALSE(form->CanEdit());
    EXPECT_FALSE(form->CanInsert());
    EXPECT_FALSE(form->CanDelete());
    // The schema with Saturday school shows seven days.
    Schema(form)->SetLookupID(cZaterdag);
    EXPECT_EQ(form->MaxDag(), 7);
    EXPECT_EQ(form->MaxLesuur(), 4);
    // Seven days give 1 + 2 * 7 = 15 columns. The grid is the same widget as before, refilled for
    // the other schema.
    EXPECT_EQ(grid->columnCount(), 15);
    EXPECT_EQ(grid->horizontalHeaderItem(13)->text(), S("Zondag"));
    EXPECT_EQ(grid->item(0, 13)->text(), S("van"));
    EXPECT_EQ(grid->item(0, 14)->text(), S("tot"));
}

TEST_F(LesurenTest, ATypedStartMovesTheStopAndEscapeThenSaveDeletesTheHour)
{
    TLesuurForm* form = Open();
    ASSERT_NE(form, nullptr);
    QTableWidget* grid = Grid(form);
    auto* bewaren = form->findChild<QAction*>(S("ABewaren"));
    EXPECT_FALSE(bewaren->isEnabled());
    // Monday, third period: 10:20-11:10.
    grid->item(3, 1)->setText(S("10:30"));
    // The stop moves along, so the period keeps its 50 minutes: 10:30 gives 11:20, and 10:15 after
    // that gives 11:05.
    EXPECT_EQ(CelTekst(form, 1, 3, false), S("11:20"));
    grid->item(3, 1)->setText(S("10:15"));
    EXPECT_EQ(CelTekst(form, 1, 3, false), S("11:05"));
    EXPECT_TRUE(form->HasChanges());
    EXPECT_TRUE(bewaren->isEnabled());
    // A typed stop changes only the stop.
    grid->item(3, 2)->setText(S("11:00"));
    // The start stays at 10:15, so the period now lasts 45 minutes. The next typed start would
    // move the stop by that length.
    EXPECT_EQ(CelTekst(form, 1, 3, true), S("10:15"));
    // Tuesday, first period: Escape empties it.
    grid->setCurrentCell(1, 3);
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // sendEvent delivers the key at once and straight to the grid, so the window does not need the
    // keyboard focus.
    QApplication::sendEvent(grid, &escape);
    EXPECT_EQ(CelTekst(form, 2, 1, true), QString());
    // Escape has only emptied the cell; the row is still in the database until the save, so its id
    // can be read now and not later.
    const int dinsdag =
        Value(S("SELECT LU_ID FROM LESUUR WHERE LU_UURSCHEMA_FKP = 2111 AND LU_DAG = 2 AND LU_UUR = 1"))
            .toInt();
    // With id 0 the count after the save would be 0 as well and would prove nothing.
    ASSERT_GT(dinsdag, 0);
    bewaren->trigger();
    EXPECT_FALSE(form->HasChanges());
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM LESUUR WHERE LU_ID = %1").arg(dinsdag)).toInt(), 0);
    EXPECT_EQ(Rows(S("SELECT LU_START, LU_STOP FROM LESUUR WHERE LU_UURSCHEMA_FKP = 2111 AND LU_DAG = 1 AND "
                     "LU_UUR = 3")),
              QStringList{S("10:15|11:00")});
    // A new period below the last one is inserted in the chosen schema.
    form->findChild<QAction*>(S("ALesuurToevoegen"))->trigger();
    EXPECT_EQ(grid->rowCount(), 9);
    // The row of a new period starts empty, so both times are typed. The form itself supplies the
    // institution and the schema, as the query below shows.
    grid->item(8, 1)->setText(S("15:30"));
    grid->item(8, 2)->setText(S("16:20"));
    bewaren->trigger();
    EXPECT_EQ(Rows(S("SELECT LU_INSTELLING_FK, LU_UURSCHEMA_FKP, LU_START, LU_STOP FROM LESUUR WHERE LU_DAG "
                     "= 1 AND LU_UUR = 8")),
              QStringList{S("2|2111|15:30|16:20")});
}

TEST_F(LesurenTest, LesuurToevoegenStopsAtFifteen)
{
    TLesuurForm* form = Open();
    ASSERT_NE(form, nullptr);
    auto* toevoegen = form->findChild<QAction*>(S("ALesuurToevoegen"));
    // The schema has seven periods, so eight calls reach fifteen and the other twelve must change
    // nothing. The method is called directly because a disabled action would not pass the call on.
    for (int i = 0; i < 20; ++i)
        form->LesuurToevoegen();
    EXPECT_EQ(form->MaxLesuur(), 15);
    EXPECT_EQ(Grid(form)->rowCount(), 16);
    EXPECT_FALSE(toevoegen->isEnabled());
}

TEST_F(LesurenTest, ChangingTheSchemaAsksToSaveTheChanges)
{
    TLesuurForm* form = Open();
    ASSERT_NE(form, nullptr);
    Grid(form)->item(1, 2)->setText(S("09:25"));
    // The answer is set up beforehand, because the question comes while SetLookupID is still
    // running.
    FDialogs.ExpectQuestion(mrYes);
    Schema(form)->SetLookupID(cZaterdag);
    EXPECT_EQ(FDialogs.Last().Text, S("Dit scherm bevat gewijzigde gegevens.\nWenst u deze te bewaren?"));
    // The change has to land in the schema that was left, 2111, and not in the one just chosen.
    EXPECT_EQ(
        Rows(S("SELECT LU_STOP FROM LESUUR WHERE LU_UURSCHEMA_FKP = 2111 AND LU_DAG = 1 AND LU_UUR = 1")),
        QStringList{S("09:25")});
    // "Nee" drops them.
    Grid(form)->item(1, 2)->setText(S("09:40"));
    FDialogs.ExpectQuestion(mrNo);
    // The change made in the Saturday schema is dropped, and the standard schema is read again
    // with the 09:25 saved earlier.
    Schema(form)->SetLookupID(cStandaard);
    EXPECT_FALSE(form->HasChanges());
    EXPECT_EQ(CelTekst(form, 1, 1, false), S("09:25"));
    // Counts over all schemas, so the dropped time may not have ended up in either of the two.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM LESUUR WHERE LU_STOP = '09:40'")).toInt(), 0);
}

TEST_F(LesurenTest, ClosingWithChangesAsksAndYesSaves)
{
    TLesuurForm* form = Open();
    ASSERT_NE(form, nullptr);
    // Row 2, column 4 is the stop of Tuesday's second period.
    Grid(form)->item(2, 4)->setText(S("10:05"));
    FDialogs.ExpectQuestion(mrYes, S("Wenst u deze te bewaren?"));
    EXPECT_TRUE(form->CloseForm());
    // Checked in the database, since the form has been closed by now.
    EXPECT_EQ(
        Rows(S("SELECT LU_STOP FROM LESUUR WHERE LU_UURSCHEMA_FKP = 2111 AND LU_DAG = 2 AND LU_UUR = 2")),
        QStringList{S("10:05")});
}

TEST_F(LesurenTest, TheStandardTimetableOnAFilledSchemaKeepsOneHourPerPeriod)
{
    TLesuurForm* form = Open();
    ASSERT_NE(form, nullptr);
    // The handler must be in place before the action is triggered: trigger returns only when the
    // modal dialog has closed, and the handler is what closes it.
    Modaldialogs::OnModal<TStandaardRoosterForm>([](TStandaardRoosterForm& dialoog) {
        dialoog.findChild<QCheckBox*>(S("CBUrenInvullen"))->setChecked(true);
        dialoog.findChild<QCheckBox*>(S("CBZaterdag"))->setChecked(true);
        dialoog.findChild<QSpinBox*>(S("SEZaterdag"))->setValue(3);
        dialoog.findChild<QLineEdit*>(S("EDStartOchtend"))->setText(S("08:00"));
        dialoog.findChild<QLineEdit*>(S("EDStartNaVMPauze"))->setText(S("10:30"));
        dialoog.findChild<QPushButton*>(S("BOK"))->click();
    });
    form->findChild<QAction*>(S("AStandaardRooster"))->trigger();
    // The schema already holds 32 hours. Adding the pattern on top of them would leave two rows
    // for the same day and period.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM (SELECT LU_DAG, LU_UUR FROM LESUUR WHERE LU_UURSCHEMA_FKP = 2111 "
                      "GROUP BY LU_DAG, LU_UUR HAVING COUNT(*) > 1) AS DUBBEL"))
                  .toInt(),
              0);
    // The 32 hours of the week and three on Saturday make 35.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM LESUUR WHERE LU_UURSCHEMA_FKP = 2111")).toInt(), 35);
    EXPECT_EQ(Rows(S("SELECT LU_UUR || ' ' || LU_START || '-' || LU_STOP FROM LESUUR "
                     "WHERE LU_UURSCHEMA_FKP = 2111 AND LU_DAG = 6 ORDER BY LU_UUR")),
              (QStringList{S("1 08:00-08:50"), S("2 08:50-09:40"), S("3 09:40-10:30")}));
    // A filled Saturday makes the grid show the whole weekend, so the last day goes from 5 to 7
    // and not to 6.
    EXPECT_EQ(form->MaxDag(), 7);
    EXPECT_EQ(CelTekst(form, 1, 1, true), S("08:00"));
}

TEST_F(LesurenTest, TheDialogRefusesAWrongBreakAndFocusesIt)
{
    TLesuurForm* form = Open();
    ASSERT_NE(form, nullptr);
    bool focus = false;
    Modaldialogs::OnModal<TStandaardRoosterForm>([&focus](TStandaardRoosterForm& dialoog) {
        auto* vm = dialoog.findChild<QLineEdit*>(S("EDStartNaVMPauze"));
        dialoog.findChild<QCheckBox*>(S("CBUrenInvullen"))->setChecked(true);
        // The focus is first put on OK, so that finding it on the time field afterwards shows that
        // the refusal moved it there.
        dialoog.findChild<QPushButton*>(S("BOK"))->setFocus();
        vm->setText(S("08:40"));
        dialoog.findChild<QPushButton*>(S("BOK"))->click();
        // A refused pattern must leave the dialog open, with the entries still there to correct.
        EXPECT_TRUE(dialoog.isVisible());
        // focusWidget also works when the window is not the active one; hasFocus is true only in
        // the active window. Either will do.
        focus = dialoog.focusWidget() == vm || vm->hasFocus();
        // The dialog has to be closed here, otherwise trigger would not return.
        dialoog.findChild<QPushButton*>(S("BAnnuleren"))->click();
    });
    form->findChild<QAction*>(S("AStandaardRooster"))->trigger();
    EXPECT_EQ(FDialogs.Last().Text, S("Startuur na VM pauze is niet correct."));
    EXPECT_TRUE(focus);
    // Refused and then cancelled, so the 32 hours are still there.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM LESUUR WHERE LU_UURSCHEMA_FKP = 2111")).toInt(), 32);
}

TEST_F(LesurenTest, TheAgendaTextShowsWithBit29AndIsSaved)
{
    Exec(S("UPDATE INSTELLING SET IS_FLAGS = IS_FLAGS | 536870912 WHERE IS_ID = 2"));
    TLesuurForm* form = Open();
    ASSERT_NE(form, nullptr);
    auto* agenda = form->findChild<QLineEdit*>(S("EDAgendaTekst"));
    // isHidden looks at the field itself, while isVisible would also depend on the windows around
    // it being shown.
    EXPECT_FALSE(agenda->isHidden());
    // The field shows the text of the hour under the current cell, so a cell has to be chosen
    // before reading or typing.
    Grid(form)->setCurrentCell(1, 1);
    EXPECT_EQ(agenda->text(), S("Start van de dag"));
    // Entered as typing, because QLineEdit does not send textEdited when its text is set from
    // code.
    Typing::Type(agenda, S("Onthaal"));
    EXPECT_TRUE(form->HasChanges());
    form->Bewaren();
    EXPECT_EQ(
        Rows(S(
            "SELECT LU_AGENDATEKST FROM LESUUR WHERE LU_UURSCHEMA_FKP = 2111 AND LU_DAG = 1 AND LU_UUR = 1")),
        QStringList{S("Onthaal")});
}

TEST_F(LesurenTest, ThePrintsListTheLessonHours)
{
    TLesuurForm* form = Open();
    ASSERT_NE(form, nullptr);
    QStringList reports;
    for (const TQumoReportDef& def : form->ReportDefs())
        reports << def.Name + S("=") + def.FileName + (def.IsDefault ? S("*") : QString());
    // The star marks the default report, which is the second one here.
    EXPECT_EQ(reports, (QStringList{S("Overzicht lesuren=olesuren.arf"),
                                    S("Lesuren in roosterformaat=lrooster.arf*")}));
    QStringList params;
    // Each export passes its parameters here and replaces the list of the previous one, so the
    // checks in the loop see those of their own report.
    form->OnGetPrintParams = [&params](TQumoForm&, QStringList& list) { params = list; };
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const char* rapport : {"Overzicht lesuren", "Lesuren in roosterformaat"}) {
        SCOPED_TRACE(rapport);
        const QString pdf = dir.filePath(S(rapport) + S(".pdf"));
        // The PDF goes into the temporary directory, which is removed with its contents when dir
        // goes out of scope.
        form->ReportExport(S(rapport), S("PDF"), pdf, false);
        EXPECT_TRUE(params.contains(S("IS_ID=2"))) << params.join(u',').toStdString();
        EXPECT_TRUE(std::any_of(params.cbegin(), params.cend(),
                                [](const QString& p) { return p.startsWith(S("LU_ID=")); }));
        const QString tekst = Pdftext::Text(pdf);
        // A day name and the start of the seventh period show that the hours themselves were
        // printed, and not only the frame of the report.
        EXPECT_TRUE(tekst.contains(S("Woensdag"))) << tekst.toStdString();
        EXPECT_TRUE(tekst.contains(S("14:40"))) << tekst.toStdString();
    }
}

} // namespace
