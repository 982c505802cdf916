// The teacher view of a simulation: opened from the staff menu through the
// simulations list on the demo school, its lines read, saved and shown in
// the grid, driven with the mouse, the filter panel and the actions.

#include "Moduletest.h"
#include "Pdftext.h"
#include "Regtimetabling.h"
#include "model/Dmlesverdelingsimulatie.h"
#include "model/Lesverdeling.h"
#include "simulation/Frmlesverdeling.h"
#include "simulation/Frmlesverdelingdetails.h"

#include "comn/Cliconf.h"
#include "comn/Idlist.h"
#include "db/Qumoclientdataset.h"
#include "pupils/Dkoinschrijving.h"
#include "rtl/Inifiles.h"
#include "rtl/Literal.h"
#include "widgets/Dbgrid.h"
#include "widgets/Dockform.h"
#include "widgets/Drawgrid.h"
#include "widgets/Formmanager.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The 4 is three changed lines plus one deleted line, the same edits in both closing tests. The
// text is compared literally, so it must follow when either test edits more or fewer lines.
constexpr auto cVraag = "U heeft 4 records gewijzigd. Wenst U deze te bewaren ?";

// The tests look at both ends of an action: what the form and its lines hold, and what the tables
// hold through direct SQL. A line is therefore named by its database id throughout, and row
// numbers are used where the grid itself is tested.
class LesverdelingsimulatieTest : public TModuleTest
{
protected:
    LesverdelingsimulatieTest() : TModuleTest("LesverdelingsimulatieTest") {}

    // The teacher view of simulation `ltID` of Sint-Michiels, opened as a
    // user does: the staff menu's simulations, then "Leerkrachtverdeling".
    TLesverdelingSimulatieForm* Open(int ltID)
    {
        // The form class is asked for by its name in the next step, so the module that brings it
        // is loaded first.
        LoadModule(Regtimetabling::ModuleName);
        auto* overzicht =
            dynamic_cast<TLesVerdelingForm*>(Mgrdock::NewQumoFormWithBrowser(nullptr, S("TLesVerdelingForm")));
        // Fatal assertions of gtest work in functions returning void, not here. A failure is
        // therefore recorded, null is returned, and the ASSERT_NE on the result in each test stops
        // it before the pointer is used.
        EXPECT_NE(overzicht, nullptr);
        if (!overzicht)
            return nullptr;
        // The link further down opens the simulation that is current in the list, so the position
        // is set first: institution 2 in the master browser, then the simulation. The test on
        // lijst keeps a failed cast from being dereferenced.
        auto* lijst = dynamic_cast<TQumoDBForm*>(overzicht->GetMasterBrowserForm());
        EXPECT_TRUE(lijst && lijst->MainDataSet()->Locate(S("IS_ID"), 2));
        EXPECT_TRUE(overzicht->CDSLesverdelingen->Locate(S("LT_ID"), ltID));
        auto* form = dynamic_cast<TLesverdelingSimulatieForm*>(overzicht->OpenFormLink(S("Leerkrachtverdeling")));
        EXPECT_NE(form, nullptr);
        if (form) {
            // Mouse() takes its positions from the cells' rectangles. The form gets a fixed, wide
            // size and handles its pending events before a test clicks, so that the layout is
            // settled by then.
            form->resize(1400, 900);
            form->show();
            QApplication::processEvents();
        }
        return form;
    }

    // Looks among all lines, whatever the grid's sorting or filter shows. An id that is absent
    // gives null, so tests that use the result directly count on the demo data having that line.
    static TLesVerdelingDetail* Lijn(TLesverdelingSimulatieForm* form, int id)
    {
        return form->AlleDetails().FindID(id);
    }

    // The visible columns' captions in display order.
    static QStringList Kolommen(TLesverdelingSimulatieForm* form)
    {
        // Index 0 here is grid column 1, because the grid's column 0 holds the ticks. Conversions
        // between the two add or subtract 1.
        QStringList captions;
        for (int i = 0; i < form->UserKolommen().Count(); ++i)
            captions << form->UserKolommen().Kolom(i)->Caption();
        return captions;
    }

    // The sort keys in order of precedence, the first deciding before the second. A key may have
    // no visible column, as "Sortering Coopdracht" shows.
    static QStringList Sortering(TLesverdelingSimulatieForm* form)
    {
        QStringList captions;
        for (int i = 0; i < form->SortKolommen().Count(); ++i)
            captions << form->SortKolommen().Kolom(i)->Caption();
        return captions;
    }

    // A press and a release on a cell, as the mouse does; the header row
    // lies in the grid's frozen part.
    static void Mouse(TLesverdelingSimulatieForm* form, QEvent::Type type, Qt::MouseButton button, int col, int row,
                      Qt::MouseButtons buttons = Qt::NoButton, QPoint offset = {})
    {
        TQumoDrawGrid* grid = form->Grid();
        QWidget* target = grid->viewport();
        // The frozen row is a table view of its own named "FixedRows", with its own viewport. A
        // header event sent to the main viewport would not reach it.
        if (row == 0)
            target = grid->findChild<QTableView*>(S("FixedRows"))->viewport();
        const QPoint pos = grid->CellRect(col, row).center() + offset;
        // Qt keeps two things apart: button is the one whose state changes, buttons are those held
        // down during the event. A drag move thus has NoButton with RightButton held, and a
        // release has its button with none held.
        QMouseEvent event(type, QPointF(pos), target->mapToGlobal(QPointF(pos)), button, buttons, Qt::NoModifier);
        // sendEvent delivers before it returns, so a test can check the result on its next line,
        // and the event may live on the stack.
        QApplication::sendEvent(target, &event);
    }
    // The press reports its button as held and the release reports none, as a real mouse would.
    static void Click(TLesverdelingSimulatieForm* form, int col, int row, Qt::MouseButton button = Qt::LeftButton)
    {
        Mouse(form, QEvent::MouseButtonPress, button, col, row, button);
        Mouse(form, QEvent::MouseButtonRelease, button, col, row);
    }

    static QStringList Getoond(TLesverdelingSimulatieForm* form)
    {
        // Row 0 is the header, so counting starts at 1 and ends at the first row without a line.
        // The ids are sorted so that the result does not depend on the grid's order. They sort as
        // text: "10" would come before "2".
        QStringList ids;
        for (int r = 1; form->RowDetail(r); ++r)
            ids << QString::number(form->RowDetail(r)->ID());
        ids.sort();
        return ids;
    }

    // Writes to the settings file that the form reads while it opens, so a test calls this before
    // Open(). Numbers and switches go in as text as well, such as "25" or "1".
    void SchrijfInstelling(const QString& section, const QString& key, const QString& value)
    {
        TIniFile ini(Cliconf::GetSettingsIniFileName());
        ini.WriteString(section, key, value);
    }
};

// This test needs no server or form, hence no fixture: it calls free functions on plain lists and
// strings.
TEST(LesverdelingsimulatieKolommen, RestoredColumnItemsAreConvertedAndTheirWidthsRead)
{
    // The list is converted in place and one item becomes two. "Klas/Groep,90" gives "Groep type"
    // with a width of 60 and "Groep omschrijving", which takes over the 90, at the same position
    // between its neighbours.
    QStringList oud{S("Teller,60"), S("Klas/Groep,90"), S("Noemer,55")};
    Frmlesverdelingdetails::ConverteerKlasGroep(oud);
    EXPECT_EQ(oud, (QStringList{S("Teller,60"), S("Groep type,60"), S("Groep omschrijving,90"), S("Noemer,55")}));
    // A list without the combined item must come back unchanged, so that converting settings
    // already in the new form does no harm.
    QStringList zonder{S("Teller,60")};
    Frmlesverdelingdetails::ConverteerKlasGroep(zonder);
    EXPECT_EQ(zonder, QStringList{S("Teller,60")});
    // The width is the number after the comma, with a leading space allowed. No comma, nothing
    // after it or text that is no number gives 70.
    const std::pair<const char*, int> breedtes[] = {{"Teller,60", 60}, {"Teller,x", 70}, {"Teller", 70},
                                                    {"Teller,", 70}, {"Teller, 45", 45}};
    for (const auto& [item, breedte] : breedtes)
        EXPECT_EQ(Frmlesverdelingdetails::KolomBreedte(S(item)), breedte) << item;
    // This is the length of the list of defaults, not the number of visible columns: a first start
    // shows 19.
    EXPECT_EQ(Frmlesverdelingdetails::DefaultKolommen().size(), 25);
}

TEST_F(LesverdelingsimulatieTest, TheSimulationsListOpensTheLinesWithTheirReferencesRemarksAndCoAssignments)
{
    TLesverdelingSimulatieForm* form = Open(1);
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->Caption().contains(S("2026 - 2027 : Lesverdeling 2026-2027")));
    EXPECT_EQ(form->AlleDetails().Count(), 5);

    TLesVerdelingDetail* eerste = Lijn(form, 1);
    ASSERT_NE(eerste, nullptr);
    // The taught subject and the official subject are separate references with their own ids,
    // 13001 and 8202 on this line.
    EXPECT_EQ(eerste->IngVak()->ID(), 13001);
    EXPECT_EQ(eerste->IngVak()->Code(), S("WISK"));
    EXPECT_EQ(eerste->IngVak()->Description(), S("Wiskunde"));
    EXPECT_EQ(eerste->OffVak()->ID(), 8202);
    EXPECT_EQ(eerste->PersoneelsLid()->ID(), 1);
    EXPECT_FALSE(eerste->PersoneelsLid()->Description().isEmpty());
    EXPECT_EQ(eerste->Titularis()->ID(), 1);
    EXPECT_EQ(eerste->AdmToestand()->Code(), S("4"));
    EXPECT_EQ(eerste->AdmToestand()->Description(), S("Vastbenoemd"));
    EXPECT_EQ(eerste->Instelling()->Code(), S("SMZ"));
    EXPECT_EQ(eerste->Opmerking(), S("Graag een lokaal met projector"));
    EXPECT_TRUE(eerste->CoLeerkracht());
    EXPECT_EQ(eerste->UrenTeller(), Currency(6));
    EXPECT_EQ(eerste->UrenNoemer(), Currency(22));
    EXPECT_TRUE(eerste->Klassen()->Contains(6));
    EXPECT_FALSE(eerste->Changed());

    // The co-assignment line knows its main line, read after all rows.
    TLesVerdelingDetail* co = Lijn(form, 7);
    ASSERT_NE(co, nullptr);
    EXPECT_EQ(co->CoOpdracht(), eerste);
    EXPECT_FALSE(co->CoLeerkracht());
    // No staff member, no titular: empty references; extra hours as stored.
    EXPECT_TRUE(Lijn(form, 3)->PersoneelsLid()->IsEmpty());
    EXPECT_TRUE(Lijn(form, 3)->Titularis()->IsEmpty());
    EXPECT_EQ(Lijn(form, 4)->UrenExtra(), Currency(1));
    EXPECT_EQ(Lijn(form, 4)->Titularis()->ID(), 5);

    // The first row is selected and shown; the editor is open.
    ASSERT_NE(form->CurrentDetail(), nullptr);
    EXPECT_EQ(form->Grid()->Row(), 1);
    // Five lines and the header row make 6.
    EXPECT_EQ(form->Grid()->RowCount(), 6);
    EXPECT_TRUE(form->findChild<QWidget*>(S("TSOpdracht"))->findChild<QWidget*>(S("EInstelling"))->isEnabled());
    EXPECT_TRUE(Enabled(form, "AWijzigen"));
    // Nothing has been changed yet, so there is nothing to save. Filling the editor for the first
    // row must not mark that line as changed.
    EXPECT_FALSE(Enabled(form, "ABewarenSimulatie"));
    // Opened with the list's values: jobs work in the simulation's year.
    EXPECT_EQ(form->GetWerkDatum(), QDate(2026, 9, 1));
    EXPECT_EQ(form->DM()->ISID(), 2);

    // The arrow keys move through the lines; the editor follows.
    form->Grid()->setFocus();
    // Which line stands on row 2 depends on the sorting, so it is taken from the grid instead of
    // by id, and before the key moves the selection.
    TLesVerdelingDetail* tweede = form->RowDetail(2);
    QKeyEvent omlaag(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(form->Grid(), &omlaag);
    EXPECT_EQ(form->CurrentDetail(), tweede);
    EXPECT_EQ(form->findChild<QPlainTextEdit*>(S("MOpmerking"))->toPlainText(), tweede->Opmerking());
}

TEST_F(LesverdelingsimulatieTest, AReferenceMissingFromItsLookupKeepsItsIdWithoutTexts)
{
    // A room that the simulation's institution does not have.
    Exec(S("UPDATE LESVERDELINGDETAIL SET LTD_LOKAAL_FK = NULL, LTD_RUBRICERING_FKP = 987654 WHERE LTD_ID = 2"));
    TLesverdelingSimulatieForm* form = Open(1);
    ASSERT_NE(form, nullptr);
    TLesVerdelingDetail* lijn = Lijn(form, 2);
    ASSERT_NE(lijn, nullptr);
    // An id without a row in the lookup stays on the line with empty texts, whereas the NULL room
    // becomes an empty reference. The two cases can still be told apart afterwards.
    EXPECT_EQ(lijn->Rubricering()->ID(), 987654);
    EXPECT_TRUE(lijn->Rubricering()->Code().isEmpty());
    EXPECT_TRUE(lijn->Rubricering()->Description().isEmpty());
    EXPECT_TRUE(lijn->Lokaal()->IsEmpty());
}

TEST_F(LesverdelingsimulatieTest, AnEmptySimulationShowsOneEmptyRowAndReadOnlyEditorTabs)
{
    // The new simulation belongs to institution 2 because Open() puts the master list on that
    // institution and looks for the simulation from there.
    Exec(S("INSERT INTO LESVERDELING (LT_ID, LT_INSTELLING_FK, LT_SCHOOLJAAR_FK, LT_OMSCHRIJVING, LT_ACTIEF) "
           "VALUES (50, 2, 2, 'Leeg', '-')"));
    TLesverdelingSimulatieForm* form = Open(50);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->AlleDetails().Count(), 0);
    // The header and one blank row remain, so RowCount() - 1 is not the number of lines when there
    // are none. RowDetail(1) gives null for the blank row and callers have to expect that.
    EXPECT_EQ(form->Grid()->RowCount(), 2);
    EXPECT_EQ(form->RowDetail(1), nullptr);
    EXPECT_EQ(form->CurrentDetail(), nullptr);
    // findChildren goes down through all levels, so widgets nested inside the editor's fields are
    // checked too.
    for (const char* tab : {"TSOpdracht", "TSOpmerking"})
        for (QWidget* child : form->findChild<QWidget*>(S(tab))->findChildren<QWidget*>())
            EXPECT_FALSE(child->isEnabled()) << tab << " " << child->objectName().toStdString();
    EXPECT_FALSE(Enabled(form, "AWijzigen"));
    // A click on the empty row ticks nothing.
    Click(form, 0, 1);
    EXPECT_TRUE(form->Selection().isEmpty());
}

TEST_F(LesverdelingsimulatieTest, ALockedSimulationIsReadOnlyHereAndOnTheServer)
{
    TLesverdelingSimulatieForm* form = Open(4);
    ASSERT_NE(form, nullptr);
    ASSERT_EQ(form->AlleDetails().Count(), 1);
    EXPECT_FALSE(form->CanInsert());
    EXPECT_FALSE(form->CanEdit());
    EXPECT_FALSE(form->CanDelete());
    for (const char* actie : {"ANieuw", "AWijzigen", "AVerwijderen", "ABewarenSimulatie"})
        EXPECT_FALSE(Enabled(form, actie)) << actie;
    for (const char* knop : {"SBATOOpvullen", "SBGraad2Noemer", "SBCopy", "SBImportOpdrachten"})
        EXPECT_FALSE(form->findChild<QPushButton*>(S(knop))->isEnabled()) << knop;
    // The Univido import and the export stay available (the server refuses
    // to change a sealed simulation).
    for (const char* knop : {"SPImportUniVido", "SBEDTLesverdelingExport"})
        EXPECT_TRUE(form->findChild<QPushButton*>(S(knop))->isEnabled()) << knop;
    for (QWidget* child : form->findChild<QWidget*>(S("TSOpdracht"))->findChildren<QWidget*>())
        EXPECT_FALSE(child->isEnabled());
    // The methods refuse by themselves, so code that calls them without going through the disabled
    // actions is stopped too.
    EXPECT_THROW(form->AddDetail(), std::exception);
    EXPECT_THROW(form->DeleteDetail(Lijn(form, 8)), std::exception);

    // Whatever the client sends, the server keeps the lines and remarks.
    TLesVerdelingDetail* lijn = Lijn(form, 8);
    // A line's setters do not look at the form's CanEdit(). Changing the object directly passes by
    // the disabled actions and brings a real change as far as SaveSimulatie().
    lijn->SetUrenTeller(Currency(3));
    lijn->SetOpmerking(S("Toch wijzigen"));
    lijn->SetChanged(true);
    EXPECT_THROW(form->SaveSimulatie(), std::exception);
    // The column holds the hours times 10000: 40000 is the 4 hours the line had, and the attempted
    // 3 would have read 30000.
    EXPECT_EQ(Value(S("SELECT LTD_UREN FROM LESVERDELINGDETAIL WHERE LTD_ID = 8")).toLongLong(), 40000);
    // The remark has its own table, so it is checked apart from the line: neither half of the save
    // may have arrived.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM LESVERDELINGOPMERKING WHERE LVM_LESVERDELINGDETAIL_FK = 8")).toInt(), 0);
    // These statements pass by the form altogether. They cover update, delete and insert for the
    // lines, and insert for the remarks.
    for (const char* sql : {"UPDATE LESVERDELINGDETAIL SET LTD_UREN = 1 WHERE LTD_ID = 8",
                            "DELETE FROM LESVERDELINGDETAIL WHERE LTD_ID = 8",
                            "INSERT INTO LESVERDELINGDETAIL (LTD_LESVERDELING_FK, LTD_OFFICIEELVAK_FK) VALUES (4, 8202)",
                            "INSERT INTO LESVERDELINGOPMERKING (LVM_LESVERDELINGDETAIL_FK, LVM_MEMO) VALUES (8, 'x')"})
        EXPECT_THROW(Exec(S(sql)), std::exception) << sql;
    // An open simulation's lines are written as ever.
    Exec(S("UPDATE LESVERDELINGDETAIL SET LTD_UREN = 50000 WHERE LTD_ID = 2"));
    EXPECT_EQ(Value(S("SELECT LTD_UREN FROM LESVERDELINGDETAIL WHERE LTD_ID = 2")).toLongLong(), 50000);
    // The refused change is still marked on the line. Clearing the mark leaves nothing to ask
    // about when the form closes.
    lijn->SetChanged(false);
}

TEST_F(LesverdelingsimulatieTest, TheServerWritesLinesAndRemarksOnlyForUsersWithTheRight)
{
    // Both users go through the same edits; the rights alone decide the outcome.
    const std::pair<const char*, int> gebruikers[] = {{"lezer", TQumoDBForm::RightRead},
                                                      {"planner", TQumoDBForm::RightsAll}};
    for (const auto& [naam, rechten] : gebruikers) {
        SCOPED_TRACE(naam);
        // The right is granted on the form's class name although no form is opened here. The
        // server applies it to the two providers that feed that form.
        FServer.CreateUser(S(naam), {{S("TLesverdelingSimulatieForm"), rechten}});
        auto connection = FServer.Login(S(naam));
        ASSERT_NE(connection, nullptr);
        for (const char* provider : {"DSPLesverdelingDetails", "DSPLesverdelingOpmerkingen"}) {
            TQumoClientDataSet rijen{S(provider)};
            rijen.SetConnection(connection);
            // Without auto-commit, Post() leaves the change in the client and ApplyUpdates() sends
            // it. A refusal then comes from the call that is being checked.
            rijen.SetAutoCommit(false);
            rijen.ParamByName(S("LT_ID"))->SetAsInteger(1);
            rijen.Open();
            // Reading has to work for both users: the right to read opens the data, and the
            // refusal concerns the writing.
            ASSERT_FALSE(rijen.IsEmpty()) << provider;
            rijen.Edit();
            if (S(provider) == S("DSPLesverdelingDetails"))
                rijen.FieldByName(S("LTD_UREN"))->SetAsCurrency(Currency(8));
            else
                rijen.FieldByName(S("LVM_MEMO"))->SetAsString(S("Door ") + S(naam));
            rijen.Post();
            if (rechten == TQumoDBForm::RightRead)
                EXPECT_THROW(rijen.ApplyUpdates(0), std::exception) << provider;
            else
                EXPECT_NO_THROW(rijen.ApplyUpdates(0)) << provider;
        }
    }
    // 80000 is the 8 hours written above. The remark carries the name of its writer, so it shows
    // whose update got through.
    EXPECT_EQ(Rows(S("SELECT LTD_UREN FROM LESVERDELINGDETAIL WHERE LTD_ID = 1")), QStringList{S("80000")});
    EXPECT_EQ(Rows(S("SELECT LVM_MEMO FROM LESVERDELINGOPMERKING WHERE LVM_ID = 1")), QStringList{S("Door planner")});
}

TEST_F(LesverdelingsimulatieTest, SavingWritesChangedAndNewLinesAndTheirRemarks)
{
    TLesverdelingSimulatieForm* form = Open(1);
    ASSERT_NE(form, nullptr);
    // The line without staff member gets co-taught and new hours.
    TLesVerdelingDetail* drie = Lijn(form, 3);
    drie->SetUrenTeller(Currency(5));
    drie->SetCoLeerkracht(true);
    // The mark is set by hand because the line is changed directly here. Typing in the editor sets
    // it through the form, as the remark further down shows.
    drie->SetChanged(true);
    // A denominator of 0 and a new remark.
    TLesVerdelingDetail* twee = Lijn(form, 2);
    // 0 is a value of its own for the denominator: it must be stored as 0, not as NULL, and be
    // read back as 0.
    twee->SetUrenNoemer(Currency(0));
    twee->SetOpmerking(S("Nieuwe opmerking"));
    twee->SetChanged(true);
    // A status whose code is no number; the titular goes.
    TLesVerdelingDetail* vier = Lijn(form, 4);
    TReference toestand;
    toestand.SetID(99);
    toestand.SetCode(S("X"));
    vier->SetAdmToestand(&toestand);
    vier->SetTitularis(nullptr);
    vier->SetChanged(true);
    // The remark of the first line is emptied: its row goes.
    TLesVerdelingDetail* een = Lijn(form, 1);
    een->SetOpmerking(QString());
    een->SetCoLeerkracht(false);
    een->SetChanged(true);
    // A new line without staff member and denominator.
    TLesVerdelingDetail* nieuw = form->AddDetail();
    ASSERT_NE(nieuw, nullptr);
    // A new line has a provisional id below 1 until it is saved, so it cannot be mistaken for a
    // stored line. The save puts the real id on the same object, and nieuw therefore remains
    // usable afterwards.
    EXPECT_LT(nieuw->ID(), 1);
    TReference vak;
    vak.SetID(13002);
    nieuw->IngVak()->AssignRef(&vak);
    TReference instelling;
    instelling.SetID(2);
    nieuw->SetInstelling(&instelling);
    nieuw->SetUrenTeller(Currency(2));
    EXPECT_TRUE(Enabled(form, "ABewarenSimulatie"));
    Trigger(form, "ABewarenSimulatie");
    // The streamed message is evaluated only when the check fails, so Last() is not called on an
    // empty list of dialogs.
    EXPECT_EQ(FDialogs.Count(), 0) << FDialogs.Last().Text.toStdString();
    EXPECT_GT(nieuw->ID(), 0);
    EXPECT_FALSE(nieuw->Changed());
    EXPECT_FALSE(Enabled(form, "ABewarenSimulatie"));

    // 5 hours are stored as 50000, and 2097152 is bit 21 (1 << 21), the co-teaching flag. The
    // missing staff member remains NULL instead of becoming an id such as 0 or -1.
    EXPECT_EQ(Rows(S("SELECT LTD_UREN, LTD_FLAGS, LTD_PERSONEEL_FK IS NULL FROM LESVERDELINGDETAIL WHERE LTD_ID = 3")),
              QStringList{S("50000|2097152|1")});
    EXPECT_EQ(Rows(S("SELECT LTD_NOEMER FROM LESVERDELINGDETAIL WHERE LTD_ID = 2")), QStringList{S("0")});
    EXPECT_EQ(Rows(S("SELECT LTD_ADMTOESTAND IS NULL, LTD_TITULARIS_FK IS NULL FROM LESVERDELINGDETAIL "
                     "WHERE LTD_ID = 4")),
              QStringList{S("1|1")});
    // The other bits of the flags stay; bit 21 follows the line.
    EXPECT_EQ(Rows(S("SELECT LTD_FLAGS, LTD_ADMTOESTAND FROM LESVERDELINGDETAIL WHERE LTD_ID = 1")),
              QStringList{S("0|4")});
    // The test set subject 13002 and no official subject; 8203 was derived from the subject. The
    // denominator that was never set is stored as 0, the 2 hours as 20000, and the references and
    // dates left open as NULL.
    EXPECT_EQ(Rows(S("SELECT LTD_LESVERDELING_FK, LTD_PERSONEEL_FK IS NULL, LTD_TITULARIS_FK IS NULL, LTD_NOEMER, "
                     "LTD_OFFICIEELVAK_FK, LTD_VAK_FK, LTD_INSTELLING_FK, LTD_UREN, LTD_GROEP_FK IS NULL, "
                     "LTD_VAN IS NULL, LTD_VANUUR IS NULL FROM LESVERDELINGDETAIL WHERE LTD_ID = %1")
                       .arg(nieuw->ID())),
              QStringList{S("1|1|1|0|8203|13002|2|20000|1|1|1")});
    EXPECT_EQ(Rows(S("SELECT LVM_LESVERDELINGDETAIL_FK, LVM_MEMO FROM LESVERDELINGOPMERKING ORDER BY LVM_ID")),
              QStringList{S("2|Nieuwe opmerking")});

    // Typed again on the tab "Opmerking": the remark row changes in place.
    form->SelectDetail(twee);
    ASSERT_EQ(form->CurrentDetail(), twee);
    auto* memo = form->findChild<QPlainTextEdit*>(S("MOpmerking"));
    ASSERT_NE(memo, nullptr);
    EXPECT_EQ(memo->toPlainText(), S("Nieuwe opmerking"));
    // Setting the text fires the memo's change signal, and the form marks the line from there. No
    // SetChanged() is needed on this path.
    memo->setPlainText(S("Gewijzigde opmerking"));
    EXPECT_TRUE(twee->Changed());
    Trigger(form, "ABewarenSimulatie");
    EXPECT_EQ(Rows(S("SELECT LVM_LESVERDELINGDETAIL_FK, LVM_MEMO FROM LESVERDELINGOPMERKING")),
              QStringList{S("2|Gewijzigde opmerking")});

    // Read back: no staff member, denominator 0 and the null status.
    const int nieuwID = nieuw->ID();
    form->OpenLesverdeling();
    TLesVerdelingDetail* terug = Lijn(form, nieuwID);
    ASSERT_NE(terug, nullptr);
    EXPECT_TRUE(terug->PersoneelsLid()->IsEmpty());
    EXPECT_EQ(terug->UrenNoemer(), Currency(0));
    EXPECT_EQ(terug->OffVak()->ID(), 8203);
    EXPECT_EQ(Lijn(form, 2)->UrenNoemer(), Currency(0));
    EXPECT_TRUE(Lijn(form, 4)->AdmToestand()->IsEmpty());
    EXPECT_TRUE(Lijn(form, 3)->CoLeerkracht());
    EXPECT_EQ(Lijn(form, 2)->Opmerking(), S("Gewijzigde opmerking"));
}

TEST_F(LesverdelingsimulatieTest, ALineWhoseRowIsGoneStopsTheSave)
{
    TLesverdelingSimulatieForm* form = Open(1);
    ASSERT_NE(form, nullptr);
    TLesVerdelingDetail* lijn = Lijn(form, 2);
    // An id that no row has stands in for a row that disappeared after the form was opened. The
    // save must stop with an error instead of skipping the line or adding it.
    lijn->SetID(777);
    lijn->SetChanged(true);
    // A plain try block, because the message is checked as well as the fact that something is
    // thrown. The id in it tells the user which line is concerned.
    try {
        form->SaveSimulatie();
        FAIL() << "saved";
    } catch (const std::exception& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), S("Record met ID 777 niet teruggevonden in de lesverdeling"));
    }
    // The line is still marked after the failed save; without this, closing the form would find a
    // change to ask about.
    lijn->SetChanged(false);
}

TEST_F(LesverdelingsimulatieTest, ClosingWithChangesAsksAndNoLeavesTheServerAsItWas)
{
    TLesverdelingSimulatieForm* form = Open(1);
    ASSERT_NE(form, nullptr);
    for (int id : {1, 2, 3}) {
        Lijn(form, id)->SetUrenTeller(Currency(9));
        Lijn(form, id)->SetChanged(true);
    }
    // A deleted line leaves AlleDetails() at once and is counted by AantalDeletes() until the
    // save. The closing question adds both: 3 changed and 1 deleted.
    form->DeleteDetail(Lijn(form, 7));
    EXPECT_EQ(form->AantalDeletes(), 1);
    EXPECT_EQ(form->AlleDetails().Count(), 4);
    // The changes above exist in the form alone at this moment, so the tables still hold the
    // original values to compare with.
    const QStringList voor = Rows(S("SELECT LTD_ID, LTD_UREN FROM LESVERDELINGDETAIL ORDER BY LTD_ID"));
    // The answer is prepared first because CloseForm() asks the question before it returns.
    FDialogs.ExpectQuestion(mrNo, S(cVraag));
    // "No" drops the changes but does not cancel the closing, hence true. The form is not used
    // after this.
    EXPECT_TRUE(form->CloseForm());
    QApplication::processEvents();
    EXPECT_EQ(FDialogs.Last().Text, S(cVraag));
    EXPECT_EQ(Rows(S("SELECT LTD_ID, LTD_UREN FROM LESVERDELINGDETAIL ORDER BY LTD_ID")), voor);
}

TEST_F(LesverdelingsimulatieTest, YesOnClosingSavesTheChangesAndTheDelete)
{
    TLesverdelingSimulatieForm* form = Open(1);
    ASSERT_NE(form, nullptr);
    for (int id : {1, 2, 3}) {
        Lijn(form, id)->SetUrenTeller(Currency(9));
        Lijn(form, id)->SetChanged(true);
    }
    form->DeleteDetail(Lijn(form, 7));
    FDialogs.ExpectQuestion(mrYes, S(cVraag));
    EXPECT_TRUE(form->CloseForm());
    EXPECT_EQ(Rows(S("SELECT LTD_ID, LTD_UREN FROM LESVERDELINGDETAIL WHERE LTD_LESVERDELING_FK = 1 ORDER BY LTD_ID")),
              (QStringList{S("1|90000"), S("2|90000"), S("3|90000"), S("4|100000")}));
}

TEST_F(LesverdelingsimulatieTest, AutoSaveSavesWithoutAskingAndPrintingSavesToo)
{
    // The section is the form's class name with ".Prefs". It is written before Open(), as the form
    // takes over its settings while opening.
    SchrijfInstelling(S("TLesverdelingSimulatieForm.Prefs"), S("AutoSave"), S("1"));
    TLesverdelingSimulatieForm* form = Open(1);
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->AutoSave());
    Lijn(form, 2)->SetUrenTeller(Currency(3));
    Lijn(form, 2)->SetChanged(true);
    EXPECT_TRUE(form->CloseForm());
    // No answer was prepared and no dialog was recorded, so the save came without a question.
    EXPECT_EQ(FDialogs.Count(), 0);
    EXPECT_EQ(Value(S("SELECT LTD_UREN FROM LESVERDELINGDETAIL WHERE LTD_ID = 2")).toLongLong(), 30000);
}

TEST_F(LesverdelingsimulatieTest, APrintSavesAndGivesTheCurrentLinesStaffMember)
{
    TLesverdelingSimulatieForm* form = Open(1);
    ASSERT_NE(form, nullptr);
    // The line of staff member 4 is current.
    form->SelectDetail(Lijn(form, 4));
    ASSERT_EQ(form->CurrentDetail(), Lijn(form, 4));
    // The change is made on a line other than the current one: printing has to save the whole
    // simulation first, not just the line it prints for.
    Lijn(form, 3)->SetUrenTeller(Currency(7));
    Lijn(form, 3)->SetChanged(true);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(S("opdrachten.pdf"));
    QStringList params;
    // The hook fills a local variable by reference, so it is taken off again right after the
    // export and cannot run once params is gone.
    form->OnGetPrintParams = [&params](TQumoForm&, QStringList& list) { params = list; };
    form->ReportExport(S("Opdrachten van personeelslid"), S("PDF"), pdf, false);
    form->OnGetPrintParams = nullptr;
    EXPECT_EQ(FDialogs.Count(), 0);
    EXPECT_EQ(Value(S("SELECT LTD_UREN FROM LESVERDELINGDETAIL WHERE LTD_ID = 3")).toLongLong(), 70000);
    for (const char* param : {"LT_ID=1", "PS_ID=4"})
        EXPECT_TRUE(params.contains(S(param))) << param << ": " << params.join(u',').toStdString();
    EXPECT_TRUE(std::any_of(params.begin(), params.end(), [](const QString& p) { return p.startsWith(S("SJ_ID=")); }));
    // The text in the PDF shows that the parameter reached the report itself, not just the list
    // handed to the hook.
    const QString tekst = Pdftext::Text(pdf);
    EXPECT_TRUE(tekst.contains(S("personeelslid 4"))) << tekst.toStdString();

    // The line without a staff member: "-1"; the list of a layout not
    // shipped prints the lines.
    form->SelectDetail(Lijn(form, 3));
    const QString lijst = dir.filePath(S("rooster.pdf"));
    form->OnGetPrintParams = [&params](TQumoForm&, QStringList& list) { params = list; };
    form->ReportExport(S("Algemeen lessenrooster"), S("PDF"), lijst, false);
    form->OnGetPrintParams = nullptr;
    EXPECT_TRUE(params.contains(S("PS_ID=-1"))) << params.join(u',').toStdString();
    EXPECT_TRUE(Pdftext::Text(lijst).contains(S("13002"))) << Pdftext::Text(lijst).toStdString();
}

TEST_F(LesverdelingsimulatieTest, EveryReportOfTheScreenRendersToPdf)
{
    TLesverdelingSimulatieForm* form = Open(1);
    ASSERT_NE(form, nullptr);
    // The order counts: each file name is compared with the report definition at the same index. A
    // report that is added or moved has to be added or moved here too.
    const QStringList bestanden{S("LV_AlgLessenRooster.arf"), S("LV_OLKN.arf"), S("LV_OpdrachtPers.arf"),
                                S("LV_LKO.arf"), S("LV_LKOAP.arf"), S("LV_Klas.arf"), S("LV_OpdrachtPersalle.arf"),
                                S("PSLV_LKO.arf")};
    // Fatal on purpose, since the loop uses one index for both lists and a difference in length
    // would run past the end of one of them.
    ASSERT_EQ(form->ReportDefs().size(), bestanden.size());
    QTemporaryDir dir;
    for (int i = 0; i < bestanden.size(); ++i) {
        const TQumoReportDef& def = form->ReportDefs().at(i);
        SCOPED_TRACE(def.Name.toStdString());
        EXPECT_EQ(def.FileName, bestanden.at(i));
        // Each report gets a file of its own, so the text read back cannot come from an earlier
        // one.
        const QString pdf = dir.filePath(S("rapport%1.pdf").arg(i));
        form->ReportExport(def.Name, S("PDF"), pdf, false);
        EXPECT_FALSE(Pdftext::Text(pdf).trimmed().isEmpty());
    }
    EXPECT_EQ(FDialogs.Count(), 0);
}

TEST_F(LesverdelingsimulatieTest, AFirstStartShowsTheDefaultColumnsSortedOnTheStaffMember)
{
    TLesverdelingSimulatieForm* form = Open(1);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(Kolommen(form),
              (QStringList{S("Instelling omschrijving"), S("Vestigingsplaats"), S("Personeelslid omschrijving"),
                           S("Teller"), S("Noemer"), S("Niet getelde uren"), S("Plage uren"),
                           S("Ingericht vak omschrijving"), S("Leerjaar"), S("Graad"), S("Rubricering"),
                           S("Groep type"), S("Groep omschrijving"), S("Ond.vorm"), S("Soort uur"),
                           S("Titularis omschrijving"), S("ATO"), S("Opmerking"), S("Co-les")}));
    // The 19 visible columns and the tick column make 20.
    EXPECT_EQ(form->Grid()->ColCount(), 20);
    EXPECT_EQ(form->Grid()->ColWidths(0), 30);
    EXPECT_EQ(form->Grid()->ColWidths(1), 150);
    // "Co-les" (3): as narrow as the grid allows.
    EXPECT_LE(form->Grid()->ColWidths(19), 4);
    // "Sortering Coopdracht" has no visible column and comes last whatever the other keys are. The
    // user's own keys go in front of it.
    EXPECT_EQ(Sortering(form), (QStringList{S("Personeelslid omschrijving"), S("Sortering Coopdracht")}));
    // The administrator also has the line's id among the columns.
    EXPECT_EQ(form->AlleKolommen().Count(), 35);
    EXPECT_NE(form->AlleKolommen().FindKolom(S("ID")), nullptr);
    // Sorted on the staff members' names.
    for (int r = 2; form->RowDetail(r); ++r)
        EXPECT_LE(form->RowDetail(r - 1)->PersoneelsLid()->Description().compare(
                      form->RowDetail(r)->PersoneelsLid()->Description(), Qt::CaseInsensitive),
                  0);
}

TEST_F(LesverdelingsimulatieTest, HeaderClicksSortAndTheSortMenuAddsAKey)
{
    TLesverdelingSimulatieForm* form = Open(1);
    ASSERT_NE(form, nullptr);
    // The + 1 turns the column's index into the grid's column number. The check below requires
    // that the column was found, as a click on column 0 would test something else.
    const int teller = form->UserKolommen().FindKolomIndex(S("Teller")) + 1;
    ASSERT_GT(teller, 0);
    Click(form, teller, 0);
    // A header click replaces the user's key, here the staff member's name, instead of adding one.
    EXPECT_EQ(Sortering(form), (QStringList{S("Teller"), S("Sortering Coopdracht")}));
    TLVKolom* kolom = form->UserKolommen().Kolom(teller - 1);
    EXPECT_FALSE(kolom->ReverseSort());
    // The image is 1 for ascending, 0 for descending and -1 for a column that is no sort key. The
    // rank counts from 0 for the first key.
    EXPECT_EQ(form->HeaderSortImage(teller), 1);
    EXPECT_EQ(form->HeaderSortRank(teller), 0);
    EXPECT_EQ(form->HeaderSortImage(teller + 1), -1);
    EXPECT_LE(form->RowDetail(1)->UrenTeller(), form->RowDetail(2)->UrenTeller());
    // A second click on the same header turns the direction around and keeps the key.
    Click(form, teller, 0);
    EXPECT_TRUE(kolom->ReverseSort());
    EXPECT_EQ(form->HeaderSortImage(teller), 0);
    EXPECT_GE(form->RowDetail(1)->UrenTeller(), form->RowDetail(2)->UrenTeller());

    // The right button on "Graad", then "Opgaand toevoegen".
    const int graad = form->UserKolommen().FindKolomIndex(S("Graad")) + 1;
    // The right click tells the menu's actions which column they are aimed at, so it has to come
    // before the trigger.
    Click(form, graad, 0, Qt::RightButton);
    Trigger(form, "ASortOpgaandToevoegen");
    EXPECT_EQ(Sortering(form), (QStringList{S("Teller"), S("Graad"), S("Sortering Coopdracht")}));
    // Adding a key leaves the existing ones as they were, including the descending order of
    // "Teller".
    EXPECT_TRUE(kolom->ReverseSort());
    EXPECT_EQ(form->HeaderSortRank(graad), 1);
    EXPECT_EQ(form->HeaderSortImage(graad), 1);
    // The first two ranks have different colours; ranks 2 and 5 share one.
    EXPECT_NE(Qumodbgrid::SortColors(0), Qumodbgrid::SortColors(1));
    EXPECT_EQ(Qumodbgrid::SortColors(2), Qumodbgrid::SortColors(5));
    // Removes "Teller" as well as "Graad", though the menu was opened on "Graad". The fixed last
    // key remains.
    Trigger(form, "ASortVerwijderen");
    EXPECT_EQ(Sortering(form), QStringList{S("Sortering Coopdracht")});
    // Aimed at no data column, the items do nothing.
    Click(form, 0, 0, Qt::RightButton);
    Trigger(form, "ASortNeergaand");
    EXPECT_EQ(Sortering(form), QStringList{S("Sortering Coopdracht")});
}

TEST_F(LesverdelingsimulatieTest, ClicksInTheFirstColumnTickLines)
{
    TLesverdelingSimulatieForm* form = Open(1);
    ASSERT_NE(form, nullptr);
    // The line is remembered before the clicks so that the selection can be checked on the object
    // itself, not on its row.
    TLesVerdelingDetail* tweede = form->RowDetail(2);
    Click(form, 0, 2);
    Click(form, 0, 3);
    EXPECT_EQ(form->Selection().size(), 2);
    EXPECT_TRUE(form->Selection().contains(tweede));
    // The right button takes the tick off this line and leaves the other one ticked.
    Click(form, 0, 2, Qt::RightButton);
    EXPECT_EQ(form->Selection().size(), 1);
    EXPECT_FALSE(form->Selection().contains(tweede));
    // The header of the first column ticks nothing.
    Click(form, 0, 0);
    EXPECT_EQ(form->Selection().size(), 1);
}

TEST_F(LesverdelingsimulatieTest, DraggingAHeaderWithTheRightButtonMovesTheColumn)
{
    TLesverdelingSimulatieForm* form = Open(1);
    ASSERT_NE(form, nullptr);
    const QStringList voor = Kolommen(form);
    const int breedte2 = form->Grid()->ColWidths(2);
    // A drag is a press, moves with the button held, and a release. The moves pass over column 3
    // on the way to column 5, as a real hand would.
    Mouse(form, QEvent::MouseButtonPress, Qt::RightButton, 2, 0, Qt::RightButton);
    Mouse(form, QEvent::MouseMove, Qt::NoButton, 3, 0, Qt::RightButton);
    Mouse(form, QEvent::MouseMove, Qt::NoButton, 5, 0, Qt::RightButton);
    Mouse(form, QEvent::MouseButtonRelease, Qt::RightButton, 5, 0);
    QStringList verwacht = voor;
    // Grid columns 2 and 5 are indexes 1 and 4 in the list of captions. The columns in between
    // shift one place to the left.
    verwacht.move(1, 4);
    EXPECT_EQ(Kolommen(form), verwacht);
    // The width travels with the column to its new place.
    EXPECT_EQ(form->Grid()->ColWidths(5), breedte2);
    // A drop on the dragged column itself changes nothing.
    Mouse(form, QEvent::MouseButtonPress, Qt::RightButton, 3, 0, Qt::RightButton);
    // The offset of 2 pixels gives a real movement that stays within the same cell, so a drag
    // begins but ends where it started.
    Mouse(form, QEvent::MouseMove, Qt::NoButton, 3, 0, Qt::RightButton, QPoint(2, 0));
    Mouse(form, QEvent::MouseButtonRelease, Qt::RightButton, 3, 0, Qt::NoButton, QPoint(2, 0));
    EXPECT_EQ(Kolommen(form), verwacht);
}

TEST_F(LesverdelingsimulatieTest, RememberedColumnsAreRestoredAndHidingOneKeepsTheOthersWidths)
{
    const QString kolommen = S("TLesverdelingSimulatieForm.Kolommen");
    // The items cover the odd cases: a combined item in lower case that has to be split, a caption
    // that no column has, and a width that is no number.
    const char* items[] = {"Teller,61", "klas/groep,90", "Noemer,63", "Onbekend,80", "Graad,x", "ATO,65"};
    for (int i = 0; i < 6; ++i)
        SchrijfInstelling(kolommen, S("Item%1").arg(i), S(items[i]));
    SchrijfInstelling(kolommen, S("Count"), S("6"));
    // The width of the tick column, which is 30 without this setting.
    SchrijfInstelling(kolommen, S("CheckSize"), S("25"));
    SchrijfInstelling(S("TLesverdelingSimulatieForm.Sortering"), S("Item0"), S("Noemer"));
    SchrijfInstelling(S("TLesverdelingSimulatieForm.Sortering"), S("Item1"), S("Bestaat niet"));
    SchrijfInstelling(S("TLesverdelingSimulatieForm.Sortering"), S("Count"), S("2"));
    TLesverdelingSimulatieForm* form = Open(1);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(Kolommen(form), (QStringList{S("Teller"), S("Groep type"), S("Groep omschrijving"), S("Noemer"),
                                           S("Graad"), S("ATO")}));
    // Column 0 has the 25 of CheckSize. The split item gives 60 and 90, "Graad,x" falls back to
    // 70, and the unknown caption takes no place.
    const QList<int> breedtes{25, 61, 60, 90, 63, 70, 65};
    for (int c = 0; c < breedtes.size(); ++c)
        EXPECT_EQ(form->Grid()->ColWidths(c), breedtes.at(c)) << c;
    // The unknown sort key is skipped, and the fixed key is added although the settings do not
    // have it.
    EXPECT_EQ(Sortering(form), (QStringList{S("Noemer"), S("Sortering Coopdracht")}));

    // Hiding the second column: the dialog ticks the hidden columns and
    // that one; the others keep their own widths.
    QList<const TLVKolom*> verborgen;
    for (int i = 0; i < form->AlleKolommen().Count(); ++i)
        if (form->UserKolommen().GetKolomIndex(form->AlleKolommen().Kolom(i)) < 0)
            verborgen << form->AlleKolommen().Kolom(i);
    verborgen << form->AlleKolommen().FindKolom(S("Groep type"));
    form->KolommenVerbergen(verborgen);
    EXPECT_EQ(Kolommen(form), (QStringList{S("Teller"), S("Groep omschrijving"), S("Noemer"), S("Graad"), S("ATO")}));
    const QList<int> daarna{25, 61, 90, 63, 70, 65};
    for (int c = 0; c < daarna.size(); ++c)
        EXPECT_EQ(form->Grid()->ColWidths(c), daarna.at(c)) << c;

    // Shown again: the last column, of the grid's default width.
    verborgen.removeAll(form->AlleKolommen().FindKolom(S("Groep type")));
    form->KolommenVerbergen(verborgen);
    EXPECT_EQ(Kolommen(form).last(), S("Groep type"));
    EXPECT_EQ(form->Grid()->ColWidths(6), form->Grid()->DefaultColWidth());
    EXPECT_EQ(form->Grid()->ColWidths(5), 65);
    // Hidden once more, so that the settings checked below describe five columns.
    verborgen << form->AlleKolommen().FindKolom(S("Groep type"));
    form->KolommenVerbergen(verborgen);

    // Closing keeps the arrangement.
    EXPECT_TRUE(form->CloseForm());
    // Read after closing, because that is when the form writes its arrangement.
    TMemIniFile ini(Cliconf::GetSettingsIniFileName());
    EXPECT_EQ(ini.ReadString(kolommen, S("Count"), QString()), S("5"));
    // The column is stored under its new caption with its own width, so the next start has nothing
    // to convert for it.
    EXPECT_EQ(ini.ReadString(kolommen, S("Item1"), QString()), S("Groep omschrijving,90"));
    EXPECT_EQ(ini.ReadString(kolommen, S("CheckSize"), QString()), S("25"));
    EXPECT_EQ(ini.ReadString(S("TLesverdelingSimulatieForm.Sortering"), S("Item1"), QString()),
              S("Sortering Coopdracht"));
}

TEST_F(LesverdelingsimulatieTest, TheClassFilterShowsACoAssignmentLineByItsMainLinesClasses)
{
    TLesverdelingSimulatieForm* form = Open(1);
    ASSERT_NE(form, nullptr);
    Trigger(form, "AFilter");
    auto* klas = form->findChild<TQumoLookupEdit*>(S("LEKlas"));
    ASSERT_NE(klas, nullptr);
    // 1A: the class of line 1, in the lesson group of line 4; line 7 (its
    // own group 2A) goes with its main line.
    klas->SetLookupID(6);
    EXPECT_EQ(Getoond(form), (QStringList{S("1"), S("4"), S("7")}));
    EXPECT_TRUE(Enabled(form, "AFilterLeegmaken"));
    EXPECT_TRUE(form->findChild<QCheckBox*>(S("CBPerPersFiltered"))->isEnabled());
    klas->SetLookupID(7);
    EXPECT_FALSE(Getoond(form).contains(S("7")));
    EXPECT_TRUE(Getoond(form).contains(S("4")));

    // Ticked first, so that emptying the filters has a tick to take away.
    form->findChild<QCheckBox*>(S("CBPerPersFiltered"))->setChecked(true);
    Trigger(form, "AFilterLeegmaken");
    EXPECT_EQ(form->FilterList().Count(), 0);
    EXPECT_EQ(klas->GetLookupID(), -1);
    EXPECT_EQ(Getoond(form).size(), 5);
    EXPECT_FALSE(Enabled(form, "AFilterLeegmaken"));
    // The statistics boxes go off with the last filter.
    EXPECT_FALSE(form->findChild<QCheckBox*>(S("CBPerPersFiltered"))->isEnabled());
    EXPECT_FALSE(form->findChild<QCheckBox*>(S("CBPerPersFiltered"))->isChecked());
}

TEST_F(LesverdelingsimulatieTest, TheStaffFilledInBoxHasThreeStates)
{
    TLesverdelingSimulatieForm* form = Open(1);
    ASSERT_NE(form, nullptr);
    auto* box = form->findChild<QCheckBox*>(S("CBPersoneelslid"));
    ASSERT_NE(box, nullptr);
    // The middle state means no filter. Checked shows the lines with a staff member and unchecked
    // those without, so unchecking is not the way to switch the filter off.
    EXPECT_EQ(box->checkState(), Qt::PartiallyChecked);
    box->setCheckState(Qt::Checked);
    EXPECT_EQ(Getoond(form), (QStringList{S("1"), S("2"), S("4"), S("7")}));
    box->setCheckState(Qt::Unchecked);
    EXPECT_EQ(Getoond(form), QStringList{S("3")});
    box->setCheckState(Qt::PartiallyChecked);
    EXPECT_EQ(Getoond(form).size(), 5);
    // Back in the middle state the filter is removed from the list, not kept there as one that
    // lets everything through.
    EXPECT_EQ(form->FilterList().Count(), 0);
    // The titular box the same way.
    form->findChild<QCheckBox*>(S("CBTitularis"))->setCheckState(Qt::Checked);
    EXPECT_EQ(Getoond(form), (QStringList{S("1"), S("4")}));
}

TEST_F(LesverdelingsimulatieTest, AnotherInstitutionEmptiesAndNarrowsTheDependentLookups)
{
    TLesverdelingSimulatieForm* form = Open(1);
    ASSERT_NE(form, nullptr);
    auto* klas = form->findChild<TQumoLookupEdit*>(S("LEKlas"));
    auto* personeel = form->findChild<TQumoLookupEdit*>(S("LEPersoneel"));
    auto* instelling = form->findChild<TQumoLookupEdit*>(S("LEinstelling"));
    klas->SetLookupID(6);
    personeel->SetLookupID(1);
    // The class and the staff member count as one filter each. Choosing the institution drops both
    // and adds its own, which brings the count from 2 to 1.
    EXPECT_EQ(form->FilterList().Count(), 2);
    instelling->SetLookupID(2);
    EXPECT_EQ(klas->GetLookupID(), -1);
    EXPECT_EQ(personeel->GetLookupID(), -1);
    EXPECT_EQ(form->FilterList().Count(), 1);
    // Classes, locations and subjects are narrowed by a filter on the loaded data, the staff by a
    // query parameter. A new dependent lookup has to follow one of these two ways.
    EXPECT_EQ(form->DM()->CDSSelectKlas()->Filter(), S("(IS_ID = 2)"));
    EXPECT_EQ(form->DM()->CDSSelectVestigingsPlaats()->Filter(), S("(IS_ID = 2)"));
    EXPECT_EQ(form->DM()->CDSSelectVak()->Filter(), S("(IS_ID = 2)"));
    EXPECT_EQ(form->DM()->CDSSelectPersoneel()->ParamByName(S("IS_ID"))->AsInteger(), 2);
    // All five lines belong to institution 2, so its filter hides none once the other two are
    // gone.
    EXPECT_EQ(Getoond(form).size(), 5);
    // Emptied again: no narrowing, the staff of every institution.
    instelling->SetLookupID(-1);
    EXPECT_TRUE(form->DM()->CDSSelectKlas()->Filter().isEmpty());
    EXPECT_EQ(form->DM()->CDSSelectPersoneel()->ParamByName(S("IS_ID"))->AsInteger(), -1);
}

} // namespace
