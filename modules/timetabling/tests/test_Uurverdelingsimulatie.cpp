// The hour view of a simulation: opened through the simulations list on the
// demo school, its lines read and saved with the co-lesson link, the flags
// and the extra and plage hours kept as stored, the navigation turned into
// line operations, and the shared grid with its columns, sorting, filters
// and settings.

#include "Moduletest.h"
#include "Pdftext.h"
#include "Regtimetabling.h"
#include "model/Lesverdeling.h"
#include "simulation/Frmlesverdeling.h"
#include "simulation/Frmuurverdelingdetails.h"

#include "comn/Cliconf.h"
#include "comn/Idlist.h"
#include "db/Qumoclientdataset.h"
#include "pupils/Dkoinschrijving.h"
#include "rtl/Inifiles.h"
#include "rtl/Literal.h"
#include "widgets/Dockform.h"
#include "widgets/Drawgrid.h"
#include "widgets/Formmanager.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"

#include <QApplication>
#include <QCheckBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Open brings up the hour view along the user's path, Lijn, Kolommen, Sortering and Getoond read
// its state back, and Mouse, Click and Drag send events to its grid. Tests that need other stored
// data or settings write them with Exec or SchrijfLijst before Open, because the form reads them
// while opening.
class UurverdelingsimulatieTest : public TModuleTest
{
protected:
    UurverdelingsimulatieTest() : TModuleTest("UurverdelingsimulatieTest") {}

    // The hour view of simulation `ltID` of Sint-Michiels, opened as a user
    // does: the staff menu's simulations, then "Uurverdeling".
    TUurverdelingSimulatieForm* Open(int ltID)
    {
        LoadModule(Regtimetabling::ModuleName);
        auto* overzicht =
            dynamic_cast<TLesVerdelingForm*>(Mgrdock::NewQumoFormWithBrowser(nullptr, S("TLesVerdelingForm")));
        // ASSERT macros cannot be used in a function that returns a value, so a failure is
        // recorded here and null may be returned. That is why the tests assert on the result
        // straight after Open.
        EXPECT_NE(overzicht, nullptr);
        if (!overzicht)
            return nullptr;
        auto* lijst = dynamic_cast<TQumoDBForm*>(overzicht->GetMasterBrowserForm());
        // Institution 2 is located in the browser first and the simulation in the overview after
        // it; the link then opens the hour view for the row the overview stands on.
        EXPECT_TRUE(lijst && lijst->MainDataSet()->Locate(S("IS_ID"), 2));
        EXPECT_TRUE(overzicht->CDSLesverdelingen->Locate(S("LT_ID"), ltID));
        auto* form = dynamic_cast<TUurverdelingSimulatieForm*>(overzicht->OpenFormLink(S("Uurverdeling")));
        EXPECT_NE(form, nullptr);
        if (form) {
            // Mouse takes its positions from the cell rectangles, so the form gets a fixed size
            // and is laid out before a test clicks.
            form->resize(1400, 900);
            form->show();
            QApplication::processEvents();
        }
        return form;
    }

    static TLesVerdelingDetail* Lijn(TUurverdelingSimulatieForm* form, int id) { return form->AlleDetails().FindID(id); }

    static QStringList Kolommen(TUurverdelingSimulatieForm* form)
    {
        QStringList captions;
        for (int i = 0; i < form->UserKolommen().Count(); ++i)
            captions << form->UserKolommen().Kolom(i)->Caption();
        return captions;
    }

    static QStringList Sortering(TUurverdelingSimulatieForm* form)
    {
        QStringList captions;
        for (int i = 0; i < form->SortKolommen().Count(); ++i)
            captions << form->SortKolommen().Kolom(i)->Caption();
        return captions;
    }

    // The ids in display order, after sorting and filtering. Row 0 is the header, so the id at
    // index i stands in grid row i + 1; the walk ends at the first row without a line.
    static QStringList Getoond(TUurverdelingSimulatieForm* form)
    {
        QStringList ids;
        for (int r = 1; form->RowDetail(r); ++r)
            ids << QString::number(form->RowDetail(r)->ID());
        return ids;
    }

    // Sends one mouse event to the grid. The header row is a table view of its own, named
    // FixedRows, so events for row 0 must go to that viewport or the header never sees them.
    // Without a position the centre of the cell is used; with one, col is ignored. The argument
    // buttons is the state of the buttons held during the event.
    static void Mouse(TUurverdelingSimulatieForm* form, QEvent::Type type, Qt::MouseButton button, int col, int row,
                      Qt::MouseButtons buttons = Qt::NoButton, QPoint pos = {-1, -1})
    {
        TQumoDrawGrid* grid = form->Grid();
        QWidget* target = row == 0 ? grid->findChild<QTableView*>(S("FixedRows"))->viewport() : grid->viewport();
        if (pos == QPoint(-1, -1))
            pos = grid->CellRect(col, row).center();
        QMouseEvent event(type, QPointF(pos), target->mapToGlobal(QPointF(pos)), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(target, &event);
    }
    // Qt reports the pressed button as held on the press and no longer on the release, hence the
    // differing last argument.
    static void Click(TUurverdelingSimulatieForm* form, int col, int row, Qt::MouseButton button = Qt::LeftButton)
    {
        Mouse(form, QEvent::MouseButtonPress, button, col, row, button);
        Mouse(form, QEvent::MouseButtonRelease, button, col, row);
    }
    // Columns are dragged with the right button. The move and the release pass column -1, which is
    // harmless because naar gives the position; row 0 keeps all three events on the header's
    // viewport.
    static void Drag(TUurverdelingSimulatieForm* form, int van, QPoint naar)
    {
        Mouse(form, QEvent::MouseButtonPress, Qt::RightButton, van, 0, Qt::RightButton);
        Mouse(form, QEvent::MouseMove, Qt::NoButton, -1, 0, Qt::RightButton, naar);
        Mouse(form, QEvent::MouseButtonRelease, Qt::RightButton, -1, 0, Qt::NoButton, naar);
    }

    // Writes a list as the form stores it: two items become Item0, Item1 and Count=2.
    void SchrijfLijst(const QString& section, const QStringList& items)
    {
        TIniFile ini(Cliconf::GetSettingsIniFileName());
        for (int i = 0; i < items.size(); ++i)
            ini.WriteString(section, S("Item%1").arg(i), items.at(i));
        ini.WriteString(section, S("Count"), QString::number(items.size()));
    }
};

TEST_F(UurverdelingsimulatieTest, TheListOpensTheLinesWithTheHourColumnsAndTheStoredExtraHours)
{
    TUurverdelingSimulatieForm* form = Open(1);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->TabCaption(), S("Uurverdeling simulatie"));
    EXPECT_EQ(form->AlleDetails().Count(), 5);
    EXPECT_EQ(Kolommen(form),
              (QStringList{S("Instelling omschrijving"), S("Vestigingsplaats"), S("Teller"), S("Noemer"),
                           S("Ingericht vak omschrijving"), S("Leerjaar"), S("Graad"), S("Rubricering"),
                           S("Groep type"), S("Groep omschrijving"), S("Ond.vorm"), S("Soort uur"), S("Opmerking")}));
    // Grid column 0 is the narrow selection column, so grid column c shows user column c - 1:
    // width 11 belongs to "Ond.vorm", index 10 in the list above.
    EXPECT_EQ(form->Grid()->ColWidths(0), 30);
    EXPECT_EQ(form->Grid()->ColWidths(1), 150);
    EXPECT_EQ(form->Grid()->ColWidths(11), 70);
    EXPECT_EQ(Sortering(form).value(0), S("Ing.vak"));
    // 23 columns and the line's id for the administrator.
    EXPECT_EQ(form->AlleKolommen().Count(), 24);
    EXPECT_NE(form->AlleKolommen().FindKolom(S("ID")), nullptr);
    EXPECT_EQ(form->AlleKolommen().FindKolom(S("Personeelslid omschrijving")), nullptr);
    // Sorted on the organised subject's code.
    for (int r = 2; form->RowDetail(r); ++r)
        EXPECT_LE(form->RowDetail(r - 1)->IngVak()->Code().compare(form->RowDetail(r)->IngVak()->Code()), 0);

    // The hidden parts of a line are read all the same.
    EXPECT_EQ(Lijn(form, 4)->UrenExtra(), Currency(1));
    EXPECT_EQ(Lijn(form, 7)->CoOpdracht(), Lijn(form, 1));
    EXPECT_TRUE(Lijn(form, 1)->CoLeerkracht());
    EXPECT_EQ(Lijn(form, 1)->Opmerking(), S("Graag een lokaal met projector"));
    EXPECT_EQ(form->Grid()->Row(), 1);
    EXPECT_NE(form->CurrentDetail(), nullptr);
    EXPECT_FALSE(Enabled(form, "BBewaren"));
    EXPECT_TRUE(form->CanEdit());
    // The navigation's edit is the editor's business: the dataset stays.
    Trigger(form, "AWijzigen");
    EXPECT_EQ(FDialogs.Count(), 0);
    EXPECT_EQ(form->CDSLesVerdeling->State(), dsBrowse);
    EXPECT_FALSE(Enabled(form, "BBewaren"));
}

TEST_F(UurverdelingsimulatieTest, AnEmptySimulationShowsTheHeaderAndOneEmptyRow)
{
    Exec(S("INSERT INTO LESVERDELING (LT_ID, LT_INSTELLING_FK, LT_SCHOOLJAAR_FK, LT_OMSCHRIJVING, LT_ACTIEF) "
           "VALUES (50, 2, 2, 'Leeg', '-')"));
    TUurverdelingSimulatieForm* form = Open(50);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->AlleDetails().Count(), 0);
    // The header and one blank row remain without lines, so RowCount minus one does not give the
    // number of lines.
    EXPECT_EQ(form->Grid()->RowCount(), 2);
    EXPECT_EQ(form->CurrentDetail(), nullptr);
    EXPECT_FALSE(Enabled(form, "BBewaren"));
    EXPECT_TRUE(form->findChild<QPlainTextEdit*>(S("MOpmerking"))->toPlainText().isEmpty());
}

// Simulation 4 has one line, number 8. The seal is checked twice: in the form, through its rights,
// actions and input fields, and on the server, by saving past the disabled buttons.
TEST_F(UurverdelingsimulatieTest, ASealedSimulationRefusesEditInsertAndDelete)
{
    TUurverdelingSimulatieForm* form = Open(4);
    ASSERT_NE(form, nullptr);
    ASSERT_EQ(form->AlleDetails().Count(), 1);
    EXPECT_FALSE(form->CanInsert());
    EXPECT_FALSE(form->CanEdit());
    EXPECT_FALSE(form->CanDelete());
    for (const char* actie : {"ANieuw", "AWijzigen", "AVerwijderen", "BBewaren"})
        EXPECT_FALSE(Enabled(form, actie)) << actie;
    for (const char* knop : {"SBImportOpdrachten", "SBCopy"})
        EXPECT_FALSE(form->findChild<QPushButton*>(S(knop))->isEnabled()) << knop;
    for (const char* tab : {"TSOpdracht", "TSOpmerking"})
        for (QWidget* child : form->findChild<QWidget*>(S(tab))->findChildren<QWidget*>())
            EXPECT_FALSE(child->isEnabled()) << tab;
    EXPECT_THROW(form->AddNewDetail(true), std::exception);
    // Whatever is sent, the server keeps the sealed lines.
    Lijn(form, 8)->SetUrenTeller(Currency(3));
    // The save works from this mark, so the line is marked by hand to make SaveSimulatie send it.
    Lijn(form, 8)->SetChanged(true);
    EXPECT_THROW(form->SaveSimulatie(), std::exception);
    // Hours are stored in ten-thousandths: 40000 is the old 4 hours, so the 3 set above did not
    // get through.
    EXPECT_EQ(Value(S("SELECT LTD_UREN FROM LESVERDELINGDETAIL WHERE LTD_ID = 8")).toLongLong(), 40000);
    // Takes the mark away again, so no pending change is left when the form goes.
    Lijn(form, 8)->SetChanged(false);
}

// The test sets values in memory that contradict the database, saves once and reads the rows back.
// Co-teacher flag, co-lesson link, extra hours and plage hours must keep their stored values,
// while numerator, denominator, dates, times and staff member must follow the memory.
TEST_F(UurverdelingsimulatieTest, SavingKeepsWhatTheHourViewDoesNotOwn)
{
    // Bits 21 and 3 on the first line, a status coded 12, plage hours.
    Exec(S("UPDATE LESVERDELINGDETAIL SET LTD_FLAGS = 2097160 WHERE LTD_ID = 1"));
    // The line stores the code 12 and not the row's id, so P_ID is chosen different from the code:
    // reading must find 99012 through '12', and saving must write 12 again.
    Exec(S("INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING) VALUES (99012, 'ADTS', '12', 'Twaalf')"));
    Exec(S("UPDATE LESVERDELINGDETAIL SET LTD_ADMTOESTAND = 12, LTD_URENPLAGE = 5000 WHERE LTD_ID = 4"));
    TUurverdelingSimulatieForm* form = Open(1);
    ASSERT_NE(form, nullptr);
    TLesVerdelingDetail* vier = Lijn(form, 4);
    EXPECT_EQ(vier->AdmToestand()->ID(), 99012);
    EXPECT_EQ(vier->AdmToestand()->Code(), S("12"));
    // Raw 5000 is half an hour.
    EXPECT_EQ(vier->UrenPlage(), Currency::FromRaw(5000));

    // Changed lines: whatever the memory says about the parts the hour view
    // does not own, the stored values stay.
    TLesVerdelingDetail* een = Lijn(form, 1);
    // Clearing the co-teacher flag in memory may not touch LTD_FLAGS: the 2097160 set above has to
    // come back whole, next to the new 70000 for 7 hours.
    een->SetCoLeerkracht(false);
    een->SetUrenTeller(Currency(7));
    een->SetChanged(true);
    TLesVerdelingDetail* zeven = Lijn(form, 7);
    zeven->SetCoOpdracht(nullptr);
    zeven->SetChanged(true);
    // Plage and extra hours go to 0 in memory but stay 5000 and 10000 in the row. The numerator 4
    // and the denominator 0 are written, as 40000 and 0.
    vier->SetUrenPlage(Currency(0));
    vier->SetUrenExtra(Currency(0));
    vier->SetUrenTeller(Currency(4));
    vier->SetUrenNoemer(Currency(0));
    vier->SetChanged(true);
    TLesVerdelingDetail* twee = Lijn(form, 2);
    twee->SetVanDatum(0);
    twee->SetTotDatum(0);
    twee->SetVanUur(0);
    twee->SetTotUur(0);
    twee->SetPersoneelsLid(nullptr);
    twee->SetChanged(true);

    // A new line through the navigation's insert.
    Trigger(form, "ANieuw");
    ASSERT_EQ(form->AlleDetails().Count(), 6);
    TLesVerdelingDetail* nieuw = form->NewDetail();
    ASSERT_NE(nieuw, nullptr);
    EXPECT_EQ(form->CurrentDetail(), nieuw);
    // A reference that carries no more than an id is enough here: the save writes 13002 to
    // LTD_VAK_FK.
    TReference vak;
    vak.SetID(13002);
    nieuw->IngVak()->AssignRef(&vak);
    TReference instelling;
    instelling.SetID(2);
    nieuw->SetInstelling(&instelling);
    nieuw->SetUrenTeller(Currency(2));
    EXPECT_TRUE(Enabled(form, "BBewaren"));
    Trigger(form, "BBewaren");
    EXPECT_EQ(FDialogs.Count(), 0) << FDialogs.Last().Text.toStdString();
    // The save hands the id given by the server back to the same object, which is how the row can
    // be queried below.
    EXPECT_GT(nieuw->ID(), 0);
    EXPECT_FALSE(Enabled(form, "BBewaren"));

    EXPECT_EQ(Rows(S("SELECT LTD_FLAGS, LTD_UREN FROM LESVERDELINGDETAIL WHERE LTD_ID = 1")),
              QStringList{S("2097160|70000")});
    EXPECT_EQ(Rows(S("SELECT LTD_COOPDRACHT_FK FROM LESVERDELINGDETAIL WHERE LTD_ID = 7")), QStringList{S("1")});
    EXPECT_EQ(Rows(S("SELECT LTD_ADMTOESTAND, LTD_URENEXTRA, LTD_URENPLAGE, LTD_UREN, LTD_NOEMER "
                     "FROM LESVERDELINGDETAIL WHERE LTD_ID = 4")),
              QStringList{S("12|10000|5000|40000|0")});
    EXPECT_EQ(Rows(S("SELECT LTD_VAN IS NULL, LTD_TOT IS NULL, LTD_VANUUR IS NULL, LTD_TOTUUR IS NULL, "
                     "LTD_PERSONEEL_FK IS NULL FROM LESVERDELINGDETAIL WHERE LTD_ID = 2")),
              QStringList{S("1|1|1|1|1")});
    // A new line starts with no flags, no staff member, no co-lesson link and 0 for the
    // denominator, the extra hours and the plage hours; subject 13002 and 20000, the 2 hours, are
    // what the test filled in.
    EXPECT_EQ(Rows(S("SELECT LTD_LESVERDELING_FK, LTD_FLAGS, LTD_PERSONEEL_FK IS NULL, LTD_NOEMER, LTD_URENEXTRA, "
                     "LTD_URENPLAGE, LTD_COOPDRACHT_FK IS NULL, LTD_VAK_FK, LTD_UREN FROM LESVERDELINGDETAIL "
                     "WHERE LTD_ID = %1")
                       .arg(nieuw->ID())),
              QStringList{S("1|0|1|0|0|0|1|13002|20000")});

    // Read back: no staff member and denominator 0, the status 12.
    const int nieuwID = nieuw->ID();
    // Reads the simulation again from the server. The id was copied beforehand and lines are
    // looked up by id from here on, not through the pointers taken before.
    form->OpenLesverdeling();
    EXPECT_TRUE(Lijn(form, 2)->PersoneelsLid()->IsEmpty());
    EXPECT_EQ(Lijn(form, 4)->UrenNoemer(), Currency(0));
    EXPECT_EQ(Lijn(form, 4)->AdmToestand()->Code(), S("12"));
    EXPECT_TRUE(Lijn(form, nieuwID)->PersoneelsLid()->IsEmpty());
}

TEST_F(UurverdelingsimulatieTest, ANumeratorBelowTheStoredExtraAndPlageHoursIsRefused)
{
    Exec(S("UPDATE LESVERDELINGDETAIL SET LTD_URENPLAGE = 10000 WHERE LTD_ID = 4"));
    TUurverdelingSimulatieForm* form = Open(1);
    ASSERT_NE(form, nullptr);
    TLesVerdelingDetail* vier = Lijn(form, 4);
    try {
        // A try block instead of EXPECT_THROW, because the text of the message is compared as
        // well. FAIL reports the case where the setter takes the value.
        vier->SetUrenTeller(Currency::FromRaw(15000));
        FAIL() << "taken";
    } catch (const std::exception& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()),
                  S("De som van uren plage en uren extra kan niet groter zijn dan uren teller."));
    }
    EXPECT_NO_THROW(vier->SetUrenTeller(Currency(2)));
}

TEST_F(UurverdelingsimulatieTest, ACoLessonLineIsNotDeleted)
{
    TUurverdelingSimulatieForm* form = Open(1);
    ASSERT_NE(form, nullptr);
    const QString fout = S("Deze lijn is onderdeel van een co lesuur en kan alleen in de lesverdeling gewijzigd "
                           "worden");
    for (int id : {7, 1}) {
        form->SelectDetail(Lijn(form, id));
        ASSERT_EQ(form->CurrentDetail(), Lijn(form, id));
        // The question is answered with Yes first and the refusal follows as a later dialog, which
        // is why the last text is compared with the error.
        FDialogs.ExpectQuestion(mrYes, S("Wilt u dit record verwijderen ?"));
        Trigger(form, "AVerwijderen");
        EXPECT_EQ(FDialogs.Last().Text, fout) << id;
        EXPECT_NE(Lijn(form, id), nullptr) << id;
    }
    // A refused delete may not be left waiting for the next save either.
    EXPECT_EQ(form->AantalDeletes(), 0);
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM LESVERDELINGDETAIL WHERE LTD_LESVERDELING_FK = 1")).toInt(), 5);
}

TEST_F(UurverdelingsimulatieTest, PendingChangesAndDeletesAreCountedInTheQuestion)
{
    TUurverdelingSimulatieForm* form = Open(1);
    ASSERT_NE(form, nullptr);
    // A snapshot of all lines on the server; the last check compares with it to prove that nothing
    // was written.
    const QStringList voor = Rows(S("SELECT LTD_ID, LTD_UREN FROM LESVERDELINGDETAIL ORDER BY LTD_ID"));
    // A line never saved leaves no trace.
    TLesVerdelingDetail* nieuw = form->AddNewDetail(true);
    FDialogs.ExpectQuestion(mrYes, S("Wilt u dit record verwijderen ?"));
    Trigger(form, "AVerwijderen");
    // The line has left the list, so the pointer serves for the search and is not followed any
    // more.
    EXPECT_EQ(form->AlleDetails().IndexOf(nieuw), -1);
    EXPECT_EQ(form->AantalDeletes(), 0);
    // Two saved lines ticked and deleted together; No keeps them.
    form->SelectDetail(Lijn(form, 1));
    // The order of the rows depends on the sorting, so the row is worked out from the displayed
    // ids, plus one for the header. The click in column 0 then ticks it.
    const int r2 = int(Getoond(form).indexOf(S("2"))) + 1;
    const int r3 = int(Getoond(form).indexOf(S("3"))) + 1;
    Click(form, 0, r2);
    Click(form, 0, r3);
    ASSERT_EQ(form->Selection().size(), 2);
    FDialogs.ExpectQuestion(mrNo, S("Wilt u de geselecteerde records verwijderen ?"));
    Trigger(form, "AVerwijderen");
    EXPECT_EQ(form->AlleDetails().Count(), 5);
    FDialogs.ExpectQuestion(mrYes, S("Wilt u de geselecteerde records verwijderen ?"));
    Trigger(form, "AVerwijderen");
    EXPECT_EQ(form->AlleDetails().Count(), 3);
    // Deleted lines leave the list at once, 5 becoming 3, but wait as two pending deletes until a
    // save.
    EXPECT_EQ(form->AantalDeletes(), 2);
    for (int id : {1, 4, 7}) {
        Lijn(form, id)->SetOpmerking(S("anders"));
        Lijn(form, id)->SetChanged(true);
    }
    // Two pending deletes and three changed lines make the 5 in the question.
    const QString vraag = S("U heeft 5 records gewijzigd. Wenst U deze te bewaren ?");
    FDialogs.ExpectQuestion(mrNo, vraag);
    // No drops the changes and still lets the form close; it does not cancel the closing.
    EXPECT_TRUE(form->CloseForm());
    QApplication::processEvents();
    EXPECT_EQ(FDialogs.Last().Text, vraag);
    EXPECT_EQ(Rows(S("SELECT LTD_ID, LTD_UREN FROM LESVERDELINGDETAIL ORDER BY LTD_ID")), voor);
}

TEST_F(UurverdelingsimulatieTest, TheInsertQuestionComesWithTheFrameworksConfirmation)
{
    TUurverdelingSimulatieForm* form = Open(1);
    ASSERT_NE(form, nullptr);
    // This switch is global and not part of the form, so it is put back below; left on, inserts in
    // later tests would raise a question they do not expect.
    Qumoclientdataset::ConfirmInsert() = true;
    FDialogs.ExpectQuestion(mrNo, S("Wilt u een nieuw record inbrengen ?"));
    Trigger(form, "ANieuw");
    EXPECT_EQ(form->AlleDetails().Count(), 5);
    FDialogs.ExpectQuestion(mrYes, S("Wilt u een nieuw record inbrengen ?"));
    Trigger(form, "ANieuw");
    Qumoclientdataset::ConfirmInsert() = false;
    EXPECT_EQ(form->AlleDetails().Count(), 6);
    // A copy takes neither id, co-teacher flag, co-lesson link nor the
    // extra hours.
    TLesVerdelingDetail* kopie = form->AddNewDetail(false, Lijn(form, 4));
    // An id below 1 marks a line that the server does not know yet.
    EXPECT_LT(kopie->ID(), 1);
    EXPECT_EQ(kopie->UrenExtra(), Currency(0));
    EXPECT_EQ(kopie->UrenTeller(), Lijn(form, 4)->UrenTeller());
    EXPECT_EQ(kopie->Titularis()->ID(), 5);
    EXPECT_EQ(kopie->IngVak()->Code(), Lijn(form, 4)->IngVak()->Code());
    TLesVerdelingDetail* co = form->AddNewDetail(false, Lijn(form, 7));
    // The copy of a co-lesson line loses the link but keeps its group, 7.
    EXPECT_EQ(co->CoOpdracht(), nullptr);
    EXPECT_EQ(co->GroepID(), 7);
    EXPECT_EQ(co->Klassen()->Count(), 0);
    EXPECT_FALSE(form->AddNewDetail(false, Lijn(form, 1))->CoLeerkracht());
    // Covers the copies as well as the line from the navigation, so no pending change is left at
    // the end.
    for (int i = 0; i < form->AlleDetails().Count(); ++i)
        form->AlleDetails().Details(i)->SetChanged(false);
}

TEST_F(UurverdelingsimulatieTest, ALineAddedUnderAFilterStaysUntilAnotherRowIsSelected)
{
    TUurverdelingSimulatieForm* form = Open(1);
    ASSERT_NE(form, nullptr);
    auto* vak = form->findChild<TQumoLookupEdit*>(S("LEIngVak"));
    ASSERT_NE(vak, nullptr);
    auto* statistiek = form->findChild<QCheckBox*>(S("CBPerSchoolFiltered"));
    // The filtered statistics can be ticked only while a filter is set, here once a subject is
    // chosen.
    EXPECT_FALSE(statistiek->isEnabled());
    EXPECT_FALSE(Enabled(form, "BFilterLeegmaken"));
    vak->SetLookupID(13001);
    EXPECT_TRUE(statistiek->isEnabled());
    EXPECT_TRUE(form->findChild<QCheckBox*>(S("CBPerVakFiltered"))->isEnabled());
    QStringList wiskunde = Getoond(form);
    wiskunde.sort();
    // Sorted first, because this check is about which lines pass the filter and not about their
    // order.
    EXPECT_EQ(wiskunde, (QStringList{S("1"), S("7")}));
    statistiek->setChecked(true);

    TLesVerdelingDetail* nieuw = form->AddNewDetail(true);
    EXPECT_EQ(form->CurrentDetail(), nieuw);
    // The new line has no subject and would not pass the filter on 13001, yet it is shown: two
    // matching lines and the new one make three.
    EXPECT_EQ(Getoond(form).size(), 3);
    form->SelectDetail(Lijn(form, 7));
    EXPECT_EQ(Getoond(form).size(), 2);
    // Selecting another row ends the exception for the new line. It disappears from the view but
    // not from the simulation, as the six rows after clearing the filter show: five stored and one
    // new.
    EXPECT_EQ(form->NewDetail(), nullptr);

    Trigger(form, "BFilterLeegmaken");
    EXPECT_EQ(vak->GetLookupID(), -1);
    EXPECT_EQ(Getoond(form).size(), 6);
    EXPECT_FALSE(statistiek->isEnabled());
    // Clearing the filter must also remove the tick, not just grey the box out.
    EXPECT_FALSE(statistiek->isChecked());
    nieuw->SetChanged(false);
}

TEST_F(UurverdelingsimulatieTest, SavedColumnsRestoreWithoutTeacherColumnsAndConverted)
{
    // Each entry is a caption and a width. "Lesdag" and "Lokaal omschrijving" are not columns of
    // this view and are dropped. "Klas/Groep,90" becomes two columns, "Groep type" at 60 and
    // "Groep omschrijving" with the stored 90. The width x is not a number, so "Graad" gets 70.
    SchrijfLijst(S("TUurverdelingSimulatieForm.Kolommen"),
                 {S("Lesdag,100"), S("Teller,61"), S("Klas/Groep,90"), S("Lokaal omschrijving,120"), S("Graad,x")});
    // The staff member column does not exist here, so its entry falls away and "Noemer" moves up
    // to first place.
    SchrijfLijst(S("TUurverdelingSimulatieForm.Sortering"), {S("Personeelslid omschrijving"), S("Noemer")});
    TUurverdelingSimulatieForm* form = Open(1);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(Kolommen(form), (QStringList{S("Teller"), S("Groep type"), S("Groep omschrijving"), S("Graad")}));
    // The leading 30 is the selection column, which the stored list does not contain.
    const QList<int> breedtes{30, 61, 60, 90, 70};
    for (int c = 0; c < breedtes.size(); ++c)
        EXPECT_EQ(form->Grid()->ColWidths(c), breedtes.at(c)) << c;
    EXPECT_EQ(Sortering(form).value(0), S("Noemer"));

    // Closing writes the settings, so the file is read after it. The converted captions are
    // stored, which means the old "Klas/Groep" entry is gone from then on.
    EXPECT_TRUE(form->CloseForm());
    TMemIniFile ini(Cliconf::GetSettingsIniFileName());
    EXPECT_EQ(ini.ReadString(S("TUurverdelingSimulatieForm.Kolommen"), S("Count"), QString()), S("4"));
    EXPECT_EQ(ini.ReadString(S("TUurverdelingSimulatieForm.Kolommen"), S("Item2"), QString()),
              S("Groep omschrijving,90"));
    EXPECT_EQ(ini.ReadString(S("TUurverdelingSimulatieForm.Kolommen"), S("CheckSize"), QString()), S("30"));
    EXPECT_EQ(ini.ReadString(S("TUurverdelingSimulatieForm.Sortering"), S("Item0"), QString()), S("Noemer"));
    EXPECT_EQ(ini.ReadString(S("TUurverdelingSimulatieForm.Prefs"), S("AutoSave"), QString()), S("0"));
}

TEST_F(UurverdelingsimulatieTest, HeaderClicksSortAndTheQuestionMarkDoesNothing)
{
    TUurverdelingSimulatieForm* form = Open(1);
    ASSERT_NE(form, nullptr);
    // The selection column comes first in the grid, hence the plus one; the lookup of the column
    // object below takes it off again.
    const int teller = form->UserKolommen().FindKolomIndex(S("Teller")) + 1;
    Click(form, teller, 0);
    EXPECT_EQ(Sortering(form).value(0), S("Teller"));
    TLVKolom* kolom = form->UserKolommen().Kolom(teller - 1);
    EXPECT_FALSE(kolom->ReverseSort());
    EXPECT_LE(form->RowDetail(1)->UrenTeller(), form->RowDetail(2)->UrenTeller());
    // A second click on the same header turns the direction round instead of sorting anew.
    Click(form, teller, 0);
    EXPECT_TRUE(kolom->ReverseSort());
    EXPECT_GE(form->RowDetail(1)->UrenTeller(), form->RowDetail(2)->UrenTeller());

    const int graad = form->UserKolommen().FindKolomIndex(S("Graad")) + 1;
    // The right click tells the action which column is meant. The action adds "Graad" behind
    // "Teller" instead of replacing it; further sort columns may follow, so two are compared.
    Click(form, graad, 0, Qt::RightButton);
    Trigger(form, "ASortOpgaandToevoegen");
    EXPECT_EQ(Sortering(form).mid(0, 2), (QStringList{S("Teller"), S("Graad")}));

    const QStringList sortering = Sortering(form);
    const QStringList rijen = Getoond(form);
    // The header cell of the selection column may neither sort nor tick rows.
    Click(form, 0, 0);
    EXPECT_EQ(Sortering(form), sortering);
    EXPECT_EQ(Getoond(form), rijen);
    EXPECT_TRUE(form->Selection().isEmpty());
}

TEST_F(UurverdelingsimulatieTest, ADraggedColumnLandsFirstOnTheSelectionColumnAndLastBesideTheColumns)
{
    TUurverdelingSimulatieForm* form = Open(1);
    ASSERT_NE(form, nullptr);
    QStringList verwacht = Kolommen(form);
    // The width is noted before the drag, because it has to travel with the column.
    const int breedte = form->Grid()->ColWidths(3);
    Drag(form, 3, form->Grid()->CellRect(0, 0).center());
    // Grid column 3 is index 2 in the list, and a drop on the selection column puts it at index 0.
    verwacht.move(2, 0);
    EXPECT_EQ(Kolommen(form), verwacht);
    EXPECT_EQ(form->Grid()->ColWidths(1), breedte);

    // Measured after the first drag, since the columns have moved by then.
    const QRect laatste = form->Grid()->CellRect(form->Grid()->ColCount() - 1, 0);
    const int tweede = form->Grid()->ColWidths(2);
    // Twenty pixels past the right edge of the last column there is no column to drop on, and the
    // dragged one must land at the end.
    Drag(form, 2, QPoint(laatste.right() + 20, laatste.center().y()));
    verwacht.move(1, verwacht.size() - 1);
    EXPECT_EQ(Kolommen(form), verwacht);
    EXPECT_EQ(form->Grid()->ColWidths(form->Grid()->ColCount() - 1), tweede);
}

TEST_F(UurverdelingsimulatieTest, TheThreeReportsPrintAfterSavingWithTheCurrentLine)
{
    TUurverdelingSimulatieForm* form = Open(1);
    ASSERT_NE(form, nullptr);
    ASSERT_EQ(form->ReportDefs().size(), 3);
    const QStringList bestanden{S("LV_AlgLessenRooster.arf"), S("LV_OLKN.arf"), S("LV_Klas.arf")};
    form->SelectDetail(Lijn(form, 4));
    // A change on another line is left unsaved on purpose: the export has to save it itself,
    // without a question, and 70000 must be on the server at the end.
    Lijn(form, 3)->SetUrenTeller(Currency(7));
    Lijn(form, 3)->SetChanged(true);
    QTemporaryDir dir;
    for (int i = 0; i < 3; ++i) {
        const TQumoReportDef& def = form->ReportDefs().at(i);
        SCOPED_TRACE(def.Name.toStdString());
        EXPECT_EQ(def.FileName, bestanden.at(i));
        QStringList params;
        // The hook catches the parameters in a variable of this pass of the loop. It is taken off
        // right after the export, as it would otherwise refer to a list that no longer exists.
        form->OnGetPrintParams = [&params](TQumoForm&, QStringList& list) { params = list; };
        const QString pdf = dir.filePath(S("rapport%1.pdf").arg(i));
        form->ReportExport(def.Name, S("PDF"), pdf, false);
        form->OnGetPrintParams = nullptr;
        for (const char* param : {"LT_ID=1", "PS_ID=4"})
            EXPECT_TRUE(params.contains(S(param))) << param << ": " << params.join(u',').toStdString();
        // Reading the text back from the PDF shows that the report holds data; a file that merely
        // exists would not do.
        const QString tekst = Pdftext::Text(pdf);
        EXPECT_TRUE(tekst.contains(S("13002"))) << tekst.toStdString();
    }
    EXPECT_EQ(FDialogs.Count(), 0);
    EXPECT_EQ(Value(S("SELECT LTD_UREN FROM LESVERDELINGDETAIL WHERE LTD_ID = 3")).toLongLong(), 70000);
}

} // namespace
