// Editing the lines of the teacher view: the editor under the grid writing
// into the current line and its co-assignment lines, and the operations on
// lines in memory (insert, delete, copy, split, substitutes, pupil group,
// drops from the lists window), driven through the screen's widgets on the
// demo school and checked in the server's rows after saving.

#include "Modaldialogs.h"
#include "Moduletest.h"
#include "Regtimetabling.h"
#include "Typing.h"
#include "model/Dmlesverdelingsimulatie.h"
#include "model/Lesverdeling.h"
#include "simulation/Dlglesverdelingvervanging.h"
#include "simulation/Dlglijnsplitvolume.h"
#include "simulation/Frmlesverdeling.h"
#include "simulation/Frmlesverdelingdetails.h"
#include "simulation/Frmlesverdelinggroepen.h"
#include "simulation/Frmlijsten.h"

#include "comn/Idlist.h"
#include "db/Qumoclientdataset.h"
#include "pupils/Dkoinschrijving.h"
#include "rtl/Format.h"
#include "rtl/Literal.h"
#include "widgets/Dbgrid.h"
#include "widgets/Dockform.h"
#include "widgets/Drawgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"
#include "widgets/Searchcontrol.h"
#include "widgets/Treelist.h"

#include <QApplication>
#include <QCheckBox>
#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The text the model raises, expected here in the message dialog that the screen shows for it.
constexpr auto cTeller = "De som van uren plage en uren extra kan niet groter zijn dan uren teller.";

// Opens the screen and works it as a user would, with mouse events on the grid, typed text and
// triggered actions. Line pointers come from the form's own list, so they are of use only while
// the form still holds the line.
class LesverdelingBewerkenTest : public TModuleTest
{
protected:
    LesverdelingBewerkenTest() : TModuleTest("LesverdelingBewerkenTest") {}

    // The teacher view of simulation `ltID` of Sint-Michiels, opened from
    // the simulations list.
    TLesverdelingSimulatieForm* Open(int ltID = 1)
    {
        // The module comes first, because the form is then asked for by its class name.
        LoadModule(Regtimetabling::ModuleName);
        auto* overzicht =
            dynamic_cast<TLesVerdelingForm*>(Mgrdock::NewQumoFormWithBrowser(nullptr, S("TLesVerdelingForm")));
        EXPECT_NE(overzicht, nullptr);
        if (!overzicht)
            return nullptr;
        auto* lijst = dynamic_cast<TQumoDBForm*>(overzicht->GetMasterBrowserForm());
        // The institution is located in the browser before the simulation is looked up, as the
        // simulations of institution 2 are the ones wanted.
        EXPECT_TRUE(lijst && lijst->MainDataSet()->Locate(S("IS_ID"), 2));
        EXPECT_TRUE(overzicht->CDSLesverdelingen->Locate(S("LT_ID"), ltID));
        // The link opens the teacher view for the row just located.
        auto* form = dynamic_cast<TLesverdelingSimulatieForm*>(overzicht->OpenFormLink(S("Leerkrachtverdeling")));
        EXPECT_NE(form, nullptr);
        if (form) {
            // Given a size and shown, with the pending events handled, so that the grid has real
            // cell positions for the mouse helpers below.
            form->resize(1400, 900);
            form->show();
            QApplication::processEvents();
        }
        return form;
    }

    // Searches the full list and not the rows on show, so it also finds a line that a filter
    // hides.
    static TLesVerdelingDetail* Lijn(TLesverdelingSimulatieForm* form, int id) { return form->AlleDetails().FindID(id); }

    template <class T = QWidget>
    static T* Widget(TLesverdelingSimulatieForm* form, const char* naam)
    {
        // Found by object name and by type. A miss is recorded as a failure under the widget's
        // name and returns null.
        T* w = form->findChild<T*>(S(naam));
        EXPECT_NE(w, nullptr) << naam;
        return w;
    }

    // The grid row that shows the line (1 the first).
    static int Rij(TLesverdelingSimulatieForm* form, const TLesVerdelingDetail* line)
    {
        // The rows run from 1 until RowDetail gives null. A line that is hidden by a filter or no
        // longer in the list gives -1.
        for (int r = 1; form->RowDetail(r); ++r)
            if (form->RowDetail(r) == line)
                return r;
        return -1;
    }

    // Sends the event straight to the grid's viewport at the centre of the cell. sendEvent returns
    // after it has been handled, so the result can be checked at once.
    static void Mouse(TLesverdelingSimulatieForm* form, QEvent::Type type, Qt::MouseButton button, int col, int row,
                      Qt::MouseButtons buttons = Qt::NoButton)
    {
        TQumoDrawGrid* grid = form->Grid();
        QWidget* target = grid->viewport();
        const QPoint pos = grid->CellRect(col, row).center();
        QMouseEvent event(type, QPointF(pos), target->mapToGlobal(QPointF(pos)), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(target, &event);
    }
    static void Click(TLesverdelingSimulatieForm* form, int col, int row, Qt::MouseButton button = Qt::LeftButton)
    {
        // As in Qt itself, the press reports the button as held down, while the release reports no
        // button held.
        Mouse(form, QEvent::MouseButtonPress, button, col, row, button);
        Mouse(form, QEvent::MouseButtonRelease, button, col, row);
    }
    // Selects the line as a click on its row does.
    static void Kies(TLesverdelingSimulatieForm* form, const TLesVerdelingDetail* line)
    {
        const int rij = Rij(form, line);
        ASSERT_GT(rij, 0);
        // Column 1 is used because a click in column 0 would tick the line instead of only
        // selecting it.
        Click(form, 1, rij);
        ASSERT_EQ(form->CurrentDetail(), line);
    }
    // The right button on the line's row: the pop-up items act on it.
    static void RechtsOp(TLesverdelingSimulatieForm* form, const TLesVerdelingDetail* line)
    {
        const int rij = Rij(form, line);
        ASSERT_GT(rij, 0);
        // Goes before triggering a pop-up item, which works on the line that was clicked last.
        Click(form, 1, rij, Qt::RightButton);
    }
    static void Tick(TLesverdelingSimulatieForm* form, const TLesVerdelingDetail* line)
    {
        // Column 0 holds the tick box, so this adds the line to the form's Selection() or takes it
        // out.
        Click(form, 0, Rij(form, line));
    }

    // A code-table id other than `behalve`.
    static int AnderID(TDataSet* data, const char* veld, int behalve)
    {
        // Stops with the data set on the row it found, and gives -1 when there is no other id.
        for (data->First(); !data->Eof(); data->Next())
            if (data->FieldByName(S(veld))->AsInteger() != behalve)
                return data->FieldByName(S(veld))->AsInteger();
        return -1;
    }

    // The demo school keeps no grades.
    void Graden() { Exec(S("INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING) VALUES "
                           "(99001, 'KGGR', '1', 'Eerste graad'), (99002, 'KGGR', '2', 'Tweede graad')")); }

    // Parses the number and formats it again, so that the expected text follows the same format
    // settings as the text in the edit box.
    QString Uren(const char* tekst) { return Sysutils::CurrToStr(Sysutils::StrToCurr(S(tekst), TFormatSettings())); }
};

// ---------------------------------------------------------------------------
// The editor

TEST_F(LesverdelingBewerkenTest, TheAssignmentReachesTheCoAssignmentLinesTheStaffMemberOnlyTheMainLine)
{
    // The grades are inserted before the form is opened, so that they are there when its look-up
    // lists are loaded.
    Graden();
    TLesverdelingSimulatieForm* form = Open();
    ASSERT_NE(form, nullptr);
    TLesVerdelingDetail* hoofd = Lijn(form, 1);
    TLesVerdelingDetail* co1 = Lijn(form, 7);
    ASSERT_EQ(co1->CoOpdracht(), hoofd);
    // A second co-assignment line through the pop-up menu.
    RechtsOp(form, hoofd);
    Trigger(form, "ACoLeerkracht");
    ASSERT_EQ(form->CountCoLeerkrachten(hoofd), 2);
    // The new line is added at the end, so it is the last of the main line's co-assignment lines.
    TLesVerdelingDetail* co2 = form->CoLeerkrachten(hoofd).last();
    EXPECT_EQ(form->CurrentDetail(), co2);

    // Making the co-assignment line selected it. The main line has to be chosen again before its
    // assignment can be edited.
    Kies(form, hoofd);
    // A grade that differs from the present one, since choosing the same one would show nothing.
    const int graad = AnderID(form->DM()->CDSSelectGraad(), "P_ID", hoofd->Graad()->ID());
    ASSERT_GE(graad, 0) << form->DM()->CDSSelectGraad()->RecordCount() << " " << hoofd->Graad()->ID();
    Widget<TQumoLookupEdit>(form, "EGRAAD")->SetLookupID(graad);
    for (const TLesVerdelingDetail* line : {hoofd, co1, co2})
        EXPECT_EQ(line->Graad()->ID(), graad);
    EXPECT_FALSE(hoofd->Graad()->Code().isEmpty());

    // The staff member: the main line only.
    const int co1Personeel = co1->PersoneelsLid()->ID();
    Widget<TQumoLookupEdit>(form, "EPersoneelslid")->SetLookupID(5);
    EXPECT_EQ(FDialogs.Count(), 0) << FDialogs.Last().Text.toStdString();
    EXPECT_EQ(hoofd->PersoneelsLid()->ID(), 5);
    EXPECT_FALSE(hoofd->PersoneelsLid()->Description().isEmpty());
    EXPECT_EQ(co1->PersoneelsLid()->ID(), co1Personeel);
    EXPECT_TRUE(co2->PersoneelsLid()->IsEmpty());

    // The denominator on validation, to every co-assignment line.
    Typing::Type(Widget<QLineEdit>(form, "EVOLLEDIGEUREN"), S("21"));
    // Going by way of 21 makes 22 a real change, whatever the line started with.
    Typing::Type(Widget<QLineEdit>(form, "EVOLLEDIGEUREN"), S("22"));
    for (const TLesVerdelingDetail* line : {hoofd, co1, co2})
        EXPECT_EQ(line->UrenNoemer(), Currency(22));
    // The numerator on every change.
    Typing::Type(Widget<QLineEdit>(form, "EAANTALUREN"), S("5"));
    for (const TLesVerdelingDetail* line : {hoofd, co1, co2})
        EXPECT_EQ(line->UrenTeller(), Currency(5));

    Trigger(form, "ABewarenSimulatie");
    EXPECT_EQ(FDialogs.Count(), 0) << FDialogs.Last().Text.toStdString();
    // The rows are checked after a save. Hours are stored as ten-thousandths, so 22 is 220000 and
    // 5 is 50000. An empty place between the bars is a column without a value, such as the staff
    // member of the new line or the main line's co-assignment key.
    EXPECT_EQ(Rows(S("SELECT LTD_ID, LTD_GRAAD_FKP, LTD_PERSONEEL_FK, LTD_NOEMER, LTD_UREN, LTD_COOPDRACHT_FK, "
                     "LTD_FLAGS FROM LESVERDELINGDETAIL WHERE LTD_ID IN (1, 7, %1) ORDER BY LTD_ID")
                       .arg(co2->ID())),
              (QStringList{S("1|%1|5|220000|50000||2097152").arg(graad),
                           S("7|%1|%2|220000|50000|1|0").arg(graad).arg(co1Personeel),
                           S("%1|%2||220000|50000|1|0").arg(co2->ID()).arg(graad)}));
}

TEST_F(LesverdelingBewerkenTest, HoursAreCheckedByTheLineAndADenominatorOfZeroIsReportedButKept)
{
    // Four hours instead of the ten of the demo line, so that small numbers reach the border.
    Exec(S("UPDATE LESVERDELINGDETAIL SET LTD_UREN = 40000 WHERE LTD_ID = 4"));
    TLesverdelingSimulatieForm* form = Open();
    ASSERT_NE(form, nullptr);
    TLesVerdelingDetail* vier = Lijn(form, 4);
    Kies(form, vier);
    EXPECT_EQ(Widget<QLineEdit>(form, "EAANTALUREN")->text(), Uren("4"));
    EXPECT_EQ(Widget<QLineEdit>(form, "EUrenExtra")->text(), Uren("1"));
    // Accepted because 3 extra and 0 plage hours fit within the numerator of 4.
    Typing::Type(Widget<QLineEdit>(form, "EUrenExtra"), S("3"));
    EXPECT_EQ(vier->UrenExtra(), Currency(3));
    EXPECT_EQ(FDialogs.Count(), 0);
    // 2 with 3 extra hours: the model's message, the old value stays.
    Typing::Type(Widget<QLineEdit>(form, "EAANTALUREN"), S("2"));
    EXPECT_EQ(FDialogs.Last().Text, S(cTeller));
    EXPECT_EQ(vier->UrenTeller(), Currency(4));
    // The edit box keeps the refused text while the line keeps its 4, so the two differ until
    // something else is typed.
    EXPECT_EQ(Widget<QLineEdit>(form, "EAANTALUREN")->text(), S("2"));
    // Plage hours the same way; not a number counts as 0.
    FDialogs.Clear();
    // Refused because 3 extra and 2 plage hours make 5, more than 4.
    Typing::Type(Widget<QLineEdit>(form, "EUrenPlage"), S("2"));
    EXPECT_EQ(FDialogs.Last().Text, S(cTeller));
    EXPECT_EQ(vier->UrenPlage(), Currency(0));
    Typing::Type(Widget<QLineEdit>(form, "EUrenExtra"), S("x"));
    EXPECT_EQ(vier->UrenExtra(), Currency(0));

    FDialogs.Clear();
    Typing::Type(Widget<QLineEdit>(form, "EVOLLEDIGEUREN"), S("0"));
    EXPECT_EQ(FDialogs.Last().Text, S("Noemer mag niet leeg zijn en moet groter zijn dan 0"));
    // Unlike the hours above, the 0 does reach the line. The message only reports it, and the line
    // counts as changed.
    EXPECT_EQ(vier->UrenNoemer(), Currency(0));
    EXPECT_TRUE(vier->Changed());
}

TEST_F(LesverdelingBewerkenTest, AStaffMemberWithoutEmploymentInTheGroupsInstitutionsIsRefused)
{
    // Staff member 3 works only in De Zonnebloem.
    Exec(S("UPDATE DIENSTVERBAND SET DV_INSTELLING_FK = 1 WHERE DV_PERSONEEL_FK = 3"));
    TLesverdelingSimulatieForm* form = Open();
    ASSERT_NE(form, nullptr);
    // Checks the starting point: CheckDienstverband returns a text when the staff member has no
    // employment in the line's institutions, and an empty string otherwise.
    ASSERT_FALSE(form->DM()->CheckDienstverband(3, *Lijn(form, 2)->Instellingen()).isEmpty());
    TLesVerdelingDetail* twee = Lijn(form, 2);
    Kies(form, twee);
    const int voor = twee->PersoneelsLid()->ID();
    auto* personeel = Widget<TQumoLookupEdit>(form, "EPersoneelslid");
    personeel->SetLookupID(3);
    // The two sentences are joined by the characters 31 and 10, which belong to the text compared
    // here.
    EXPECT_EQ(FDialogs.Last().Text,
              S("In deze lesverdelingslijn zitten alleen klas(sen)/klasgroep(en)/leseenheid(en)") + QChar(31)
                  + QChar(10) + S("van instellingen waar het gekozen personeelslid geen dienstverband heeft."));
    // After the refusal both the line and the edit box are back at the former staff member, and
    // the line does not count as changed.
    EXPECT_EQ(twee->PersoneelsLid()->ID(), voor);
    EXPECT_EQ(personeel->GetLookupID(), voor);
    EXPECT_FALSE(twee->Changed());

    // A line without pupil group takes him.
    FDialogs.Clear();
    Trigger(form, "ANieuw");
    TLesVerdelingDetail* nieuw = form->CurrentDetail();
    ASSERT_NE(nieuw, nullptr);
    // A line that was never saved has an ID below 1.
    EXPECT_LT(nieuw->ID(), 1);
    // The same staff member is accepted now, because a line without a pupil group has no
    // institutions to check him against.
    personeel->SetLookupID(3);
    EXPECT_EQ(FDialogs.Count(), 0) << FDialogs.Last().Text.toStdString();
    EXPECT_EQ(nieuw->PersoneelsLid()->ID(), 3);
}

TEST_F(LesverdelingBewerkenTest, TheGradeSheetWarningCancelledKeepsTheValue)
{
    Graden();
    TLesverdelingSimulatieForm* form = Open();
    ASSERT_NE(form, nullptr);
    TLesVerdelingDetail* twee = Lijn(form, 2);
    // Set on the line in memory, so the warning appears without a grade sheet in the database.
    twee->SetPuntenbladExist(true);
    Kies(form, twee);
    const QString vraag = S("Er bestaat reeds een puntenblad voor deze leslijn, wil je de wijziging toch doorvoeren?");
    auto* titularis = Widget<TQumoLookupEdit>(form, "ETitularis");
    // The answer is set up before the value is changed, because the question is asked and answered
    // inside SetLookupID.
    FDialogs.ExpectQuestion(mrCancel, vraag);
    titularis->SetLookupID(5);
    EXPECT_TRUE(twee->Titularis()->IsEmpty());
    // Cancelling also puts the edit box back to empty, so that it does not show a titular the line
    // does not have.
    EXPECT_EQ(titularis->GetLookupID(), -1);
    EXPECT_FALSE(twee->Changed());
    FDialogs.ExpectQuestion(mrOk, vraag);
    titularis->SetLookupID(5);
    EXPECT_EQ(twee->Titularis()->ID(), 5);
    // The subject asks too; a change of grade does not.
    auto* vak = Widget<TDBSearchControl>(form, "EVAK");
    FDialogs.ExpectQuestion(mrCancel, vraag);
    vak->SetLookupID(13001);
    EXPECT_EQ(twee->IngVak()->ID(), 13003);
    // Cleared first, so that the count of 0 below speaks for the change of grade alone.
    FDialogs.Clear();
    Widget<TQumoLookupEdit>(form, "EGRAAD")->SetLookupID(99002);
    EXPECT_EQ(twee->Graad()->ID(), 99002);
    EXPECT_EQ(FDialogs.Count(), 0);
}

TEST_F(LesverdelingBewerkenTest, TheSubjectSetsOfficialSubjectAndRubricOrClearsARubricItHasNot)
{
    // Takes the rubric away from the official subject behind 13003 before the form loads its
    // lists. Choosing that subject must then clear the rubric left by the previous one.
    Exec(S("UPDATE OFFICIEELVAK SET OV_RUBRICERING_FKP = NULL WHERE OV_ID = "
           "(SELECT IV_OFFICIEELVAK_FK FROM INGERICHTVAK WHERE IV_ID = 13003)"));
    // The expected rubric is read from the database. If there is none, toInt gives 0, and the loop
    // below then expects the empty reference, -1.
    const int rubriek = Value(S("SELECT OV_RUBRICERING_FKP FROM OFFICIEELVAK WHERE OV_ID = "
                                "(SELECT IV_OFFICIEELVAK_FK FROM INGERICHTVAK WHERE IV_ID = 13002)"))
                            .toInt();
    TLesverdelingSimulatieForm* form = Open();
    ASSERT_NE(form, nullptr);
    TLesVerdelingDetail* hoofd = Lijn(form, 1);
    TLesVerdelingDetail* co = Lijn(form, 7);
    Kies(form, hoofd);
    auto* vak = Widget<TDBSearchControl>(form, "EVAK");
    EXPECT_EQ(vak->GetLookupID(), 13001);
    vak->SetLookupID(13002);
    // The main line and its co-assignment line take the subject together with the official subject
    // and rubric that follow from it.
    for (const TLesVerdelingDetail* line : {hoofd, co}) {
        EXPECT_EQ(line->IngVak()->ID(), 13002);
        EXPECT_EQ(line->OffVak()->ID(), 8203);
        EXPECT_EQ(line->Rubricering()->ID(), rubriek > 0 ? rubriek : -1);
    }
    EXPECT_EQ(Widget<QLabel>(form, "LRubricering")->text(), hoofd->Rubricering()->Code());
    vak->SetLookupID(13003);
    for (const TLesVerdelingDetail* line : {hoofd, co}) {
        EXPECT_EQ(line->IngVak()->ID(), 13003);
        EXPECT_TRUE(line->Rubricering()->IsEmpty());
        // The co-assignment line is marked as changed as well, although only the main line was
        // being edited.
        EXPECT_TRUE(line->Changed());
    }
    EXPECT_TRUE(Widget<QLabel>(form, "LRubricering")->text().isEmpty());
    // No subject: all three go.
    vak->SetLookupID(-1);
    // Clearing the subject of the main line also empties the subject and the official subject of
    // its co-assignment line.
    EXPECT_TRUE(co->IngVak()->IsEmpty());
    EXPECT_TRUE(co->OffVak()->IsEmpty());
}

TEST_F(LesverdelingBewerkenTest, TheInstitutionNarrowsTheLocationsAndAValueNotInTheListIsRefused)
{
    TLesverdelingSimulatieForm* form = Open();
    ASSERT_NE(form, nullptr);
    TLesVerdelingDetail* een = Lijn(form, 1);
    Kies(form, een);
    TReference plaats;
    plaats.SetID(form->DM()->CDSSelectVestigingsPlaats()->FieldByName(S("VP_ID"))->AsInteger());
    // Put straight into the line and not through the editor, so that it has a location before the
    // institution changes.
    een->Vestigingsplaats()->AssignRef(&plaats);
    // The look-up's list loses the chosen row: the line keeps its value.
    auto* soortUur = Widget<TQumoLookupEdit>(form, "ESOORTUUR");
    form->DM()->CDSSelectSoortUur()->First();
    const int soort = form->DM()->CDSSelectSoortUur()->FieldByName(S("P_ID"))->AsInteger();
    soortUur->SetLookupID(soort);
    EXPECT_EQ(een->LLLesuur()->ID(), soort);
    EXPECT_EQ(Lijn(form, 7)->LLLesuur()->ID(), soort);

    auto* instelling = Widget<TQumoLookupEdit>(form, "EInstelling");
    // Emptied first, so that choosing 2 is a change even when the line already had that
    // institution.
    instelling->SetLookupID(-1);
    instelling->SetLookupID(2);
    // The locations on offer are narrowed to the chosen institution by a filter on the data set.
    EXPECT_EQ(form->DM()->CDSSelectVestigingsPlaats()->Filter(), S("IS_ID = 2"));
    EXPECT_EQ(een->Instelling()->ID(), 2);
    // The code is filled in along with the ID, from the chosen row.
    EXPECT_EQ(een->Instelling()->Code(), S("SMZ"));
    EXPECT_EQ(Lijn(form, 7)->Instelling()->ID(), 2);
}

TEST_F(LesverdelingBewerkenTest, ASealedSimulationKeepsTheEditorDisabled)
{
    TLesverdelingSimulatieForm* form = Open(4);
    ASSERT_NE(form, nullptr);
    // There is a current line, so the disabled widgets below are not explained by an empty grid.
    ASSERT_NE(form->CurrentDetail(), nullptr);
    EXPECT_FALSE(Widget(form, "POpdracht")->isEnabled());
    EXPECT_FALSE(Widget(form, "ECoLeerkracht")->isEnabled());
    EXPECT_FALSE(Widget(form, "EPersoneelslid")->isEnabled());
    EXPECT_FALSE(Widget(form, "MOpmerking")->isEnabled());
    // The right click gives the pop-up items a line to work on. That they are off is then due to
    // the simulation.
    RechtsOp(form, form->CurrentDetail());
    for (const char* actie : {"ACopyLine", "ASplitLineByVolume", "ASplitByGroup", "AReplace", "ACoLeerkracht",
                              "ALeerlingGroepen"})
        EXPECT_FALSE(Enabled(form, actie)) << actie;
    // The navigation's insert and delete do nothing.
    EXPECT_THROW(form->CDSLesVerdeling->Insert(), EAbort);
    // EAbort ends the call before a line is touched, so the one line of this simulation is still
    // there afterwards.
    EXPECT_THROW(form->CDSLesVerdeling->Delete(), EAbort);
    EXPECT_EQ(form->AlleDetails().Count(), 1);
}

// ---------------------------------------------------------------------------
// Co-teaching

TEST_F(LesverdelingBewerkenTest, TheCoTeacherBoxMakesALineFollowingItsMainLineAndAsksBeforeRemovingThem)
{
    TLesverdelingSimulatieForm* form = Open();
    ASSERT_NE(form, nullptr);
    TLesVerdelingDetail* vier = Lijn(form, 4);
    Kies(form, vier);
    auto* box = Widget<QCheckBox>(form, "ECoLeerkracht");
    EXPECT_FALSE(box->isChecked());
    // Ticking the box does three things at once: it sets the flag on this line, makes a
    // co-assignment line and selects that new line.
    box->click();
    EXPECT_TRUE(vier->CoLeerkracht());
    TLesVerdelingDetail* co = form->CurrentDetail();
    ASSERT_NE(co, vier);
    EXPECT_EQ(co->CoOpdracht(), vier);
    // The new line is a copy from which the personal parts are left out: staff member, titular,
    // administrative status and plage hours. The extra hours and the subject are kept.
    EXPECT_TRUE(co->PersoneelsLid()->IsEmpty());
    EXPECT_TRUE(co->Titularis()->IsEmpty());
    EXPECT_TRUE(co->AdmToestand()->IsEmpty());
    EXPECT_EQ(co->UrenPlage(), Currency(0));
    EXPECT_EQ(co->UrenExtra(), vier->UrenExtra());
    EXPECT_EQ(co->IngVak()->ID(), vier->IngVak()->ID());
    // The flag stays with the main line and is not copied along.
    EXPECT_FALSE(co->CoLeerkracht());
    // Its labels show the main line; its assignment is not its own.
    EXPECT_EQ(Widget<QLabel>(form, "LCoPersoneelslid")->text(), vier->PersoneelsLid()->Caption());
    EXPECT_EQ(Widget<QLabel>(form, "LCoTitularis")->text(), vier->Titularis()->Caption());
    // The assignment follows the main line, so its panel is off. The staff member is the co line's
    // own and can still be chosen.
    EXPECT_FALSE(Widget(form, "POpdracht")->isEnabled());
    EXPECT_FALSE(box->isEnabled());
    EXPECT_TRUE(Widget(form, "EPersoneelslid")->isEnabled());
    Widget<TQumoLookupEdit>(form, "EPersoneelslid")->SetLookupID(3);
    EXPECT_EQ(co->PersoneelsLid()->ID(), 3);
    // "Ga naar co-opdracht lijn" selects the main line.
    RechtsOp(form, co);
    // A co-assignment line cannot get a co-assignment line of its own, which keeps the relation
    // one level deep.
    EXPECT_FALSE(Enabled(form, "ACoLeerkracht"));
    Trigger(form, "AGoCoopdracht");
    EXPECT_EQ(form->CurrentDetail(), vier);
    EXPECT_TRUE(Widget(form, "POpdracht")->isEnabled());
    EXPECT_TRUE(Widget<QLabel>(form, "LCoPersoneelslid")->text().isEmpty());

    // Unticking with two co-assignment lines asks; No keeps both.
    RechtsOp(form, vier);
    Trigger(form, "ACoLeerkracht");
    // The menu item selected the line it made, and the box has to be clicked on the main line.
    Kies(form, vier);
    ASSERT_EQ(form->CountCoLeerkrachten(vier), 2);
    FDialogs.ExpectQuestion(mrNo);
    box->click();
    EXPECT_EQ(FDialogs.Last().Text, S("Er zijn 2 co-leerkrachten bij deze lijn. Wilt u deze verwijderen?"));
    EXPECT_EQ(form->CountCoLeerkrachten(vier), 2);
    EXPECT_TRUE(vier->CoLeerkracht());
    // The click had already unticked the box, so after No it must be ticked again to agree with
    // the line.
    EXPECT_TRUE(box->isChecked());
    FDialogs.ExpectQuestion(mrYes);
    box->click();
    EXPECT_EQ(form->CountCoLeerkrachten(vier), 0);
    EXPECT_FALSE(vier->CoLeerkracht());
    EXPECT_EQ(form->CurrentDetail(), vier);
    // The two co-assignment lines are gone and the five lines of the start remain.
    EXPECT_EQ(form->AlleDetails().Count(), 5);
}

// ---------------------------------------------------------------------------
// Operations

TEST_F(LesverdelingBewerkenTest, DeletingAnUnsavedLineLeavesNothingToSaveAndTheLastCoLineClearsTheFlag)
{
    TLesverdelingSimulatieForm* form = Open();
    ASSERT_NE(form, nullptr);
    Trigger(form, "ANieuw");
    TLesVerdelingDetail* nieuw = form->CurrentDetail();
    ASSERT_NE(nieuw, nullptr);
    ASSERT_LT(nieuw->ID(), 1);
    EXPECT_TRUE(Enabled(form, "ABewarenSimulatie"));
    FDialogs.ExpectQuestion(mrYes, S("Wilt u dit record verwijderen ?"));
    Trigger(form, "AVerwijderen");
    // The pointer serves only as an address to look for here, and the line behind it is not used
    // again.
    EXPECT_EQ(form->AlleDetails().IndexOf(nieuw), -1);
    // Counts the deletions that a save has to carry out on the server. A line that was never saved
    // needs none, so saving is off again.
    EXPECT_EQ(form->AantalDeletes(), 0);
    EXPECT_FALSE(Enabled(form, "ABewarenSimulatie"));

    // Two co-assignment lines: deleting one keeps the flag, the other
    // clears it.
    TLesVerdelingDetail* hoofd = Lijn(form, 1);
    RechtsOp(form, hoofd);
    Trigger(form, "ACoLeerkracht");
    TLesVerdelingDetail* tweede = form->CurrentDetail();
    FDialogs.ExpectQuestion(mrYes, S("Wilt u dit record verwijderen ?"));
    Trigger(form, "AVerwijderen");
    EXPECT_TRUE(hoofd->CoLeerkracht());
    EXPECT_EQ(form->AlleDetails().IndexOf(tweede), -1);
    EXPECT_EQ(form->AantalDeletes(), 0);
    Kies(form, Lijn(form, 7));
    FDialogs.ExpectQuestion(mrYes, S("Wilt u dit record verwijderen ?"));
    Trigger(form, "AVerwijderen");
    EXPECT_FALSE(hoofd->CoLeerkracht());
    EXPECT_TRUE(hoofd->Changed());
    EXPECT_EQ(form->AantalDeletes(), 1);
    Trigger(form, "ABewarenSimulatie");
    // Row 7 is gone and row 1 is stored with its flags back at 0.
    EXPECT_EQ(Rows(S("SELECT LTD_ID, LTD_FLAGS FROM LESVERDELINGDETAIL WHERE LTD_LESVERDELING_FK = 1 "
                     "ORDER BY LTD_ID")),
              (QStringList{S("1|0"), S("2|0"), S("3|0"), S("4|0")}));
}

TEST_F(LesverdelingBewerkenTest, DeletingAMainLineAsksAboutItsCoLinesAndNoEndsTheTickedDeletion)
{
    TLesverdelingSimulatieForm* form = Open();
    ASSERT_NE(form, nullptr);
    TLesVerdelingDetail* hoofd = Lijn(form, 1);
    TLesVerdelingDetail* twee = Lijn(form, 2);
    Tick(form, hoofd);
    Tick(form, twee);
    ASSERT_EQ(form->Selection().size(), 2);
    // No to the co-assignment question ends it: both stay ticked.
    FDialogs.ExpectQuestion(mrYes, S("Wilt u de geselecteerde records verwijderen ?"));
    // The second question comes while the ticked lines are being deleted. Its answer is set up in
    // advance, in the order in which the two are asked.
    FDialogs.ExpectQuestion(mrNo, S("Er zijn 1 co-leerkrachten bij deze lijn. Wilt u die ook verwijderen ?"));
    Trigger(form, "AVerwijderen");
    EXPECT_EQ(form->AlleDetails().Count(), 5);
    EXPECT_EQ(form->Selection().size(), 2);
    EXPECT_EQ(form->AantalDeletes(), 0);
    // Yes: the main line, its co-assignment line and the other ticked line.
    FDialogs.ExpectQuestion(mrYes, S("Wilt u de geselecteerde records verwijderen ?"));
    FDialogs.ExpectQuestion(mrYes, S("Er zijn 1 co-leerkrachten bij deze lijn."));
    Trigger(form, "AVerwijderen");
    EXPECT_EQ(form->AlleDetails().Count(), 2);
    EXPECT_TRUE(form->Selection().isEmpty());
    EXPECT_EQ(form->AantalDeletes(), 3);
    Trigger(form, "ABewarenSimulatie");
    EXPECT_EQ(Rows(S("SELECT LTD_ID FROM LESVERDELINGDETAIL WHERE LTD_LESVERDELING_FK = 1 ORDER BY LTD_ID")),
              (QStringList{S("3"), S("4")}));
}

TEST_F(LesverdelingBewerkenTest, SplittingByVolumeCutsThePlageAndExtraHoursOfTheSplitLine)
{
    struct TGeval
    {
        // The hours typed for the first part, which go to the new line. The split line keeps the
        // rest.
        const char* Eerste;
        // Hours, plage and extra, with the new line first because the query sorts by descending
        // ID. For 6 of 10 hours, 4 remain: the 3 plage hours still fit and the extra hours drop
        // from 2 to 1. For 8 of 10, 2 remain: plage is cut to 2 and nothing is left for extra.
        QStringList Rijen;
    };
    // 10 hours with 3 plage and 2 extra hours.
    const TGeval gevallen[] = {{"6", {S("60000|0|0"), S("40000|30000|10000")}},
                               {"8", {S("80000|0|0"), S("20000|20000|0")}}};
    for (const TGeval& geval : gevallen) {
        SCOPED_TRACE(geval.Eerste);
        Exec(S("UPDATE LESVERDELINGDETAIL SET LTD_UREN = 100000, LTD_URENPLAGE = 30000, LTD_URENEXTRA = 20000 "
               "WHERE LTD_ID = 4"));
        // Removes the line that the previous case saved, so that each case starts again from five
        // lines.
        Exec(S("DELETE FROM LESVERDELINGDETAIL WHERE LTD_ID > 8"));
        TLesverdelingSimulatieForm* form = Open();
        ASSERT_NE(form, nullptr);
        TLesVerdelingDetail* vier = Lijn(form, 4);
        RechtsOp(form, vier);
        const QString eerste = S(geval.Eerste);
        // Registered before the action is triggered, because the modal dialog holds up the trigger
        // until this function has accepted it.
        Modaldialogs::OnModal<TLijnSplitsenPerVolumeForm>([eerste](TLijnSplitsenPerVolumeForm& dialoog) {
            dialoog.findChild<QTableWidget*>(S("SGVolumes"))->item(0, 0)->setText(eerste);
            dialoog.accept();
        });
        Trigger(form, "ASplitLineByVolume");
        ASSERT_EQ(form->AlleDetails().Count(), 6);
        TLesVerdelingDetail* kopie = form->NewDetail();
        ASSERT_NE(kopie, nullptr);
        EXPECT_EQ(form->CurrentDetail(), kopie);
        EXPECT_EQ(kopie->IngVak()->ID(), vier->IngVak()->ID());
        Trigger(form, "ABewarenSimulatie");
        EXPECT_EQ(Rows(S("SELECT LTD_UREN, LTD_URENPLAGE, LTD_URENEXTRA FROM LESVERDELINGDETAIL "
                         "WHERE LTD_ID IN (4, %1) ORDER BY LTD_ID DESC")
                           .arg(kopie->ID())),
                  geval.Rijen);
        // Closed so that the next case opens a new form and reads the reset rows.
        EXPECT_TRUE(form->CloseForm());
    }
}

TEST_F(LesverdelingBewerkenTest, SplittingByGroupGivesEveryPartOfLessonGroupOneItsOwnLine)
{
    TLesverdelingSimulatieForm* form = Open();
    ASSERT_NE(form, nullptr);
    TLesVerdelingDetail* vier = Lijn(form, 4);
    ASSERT_EQ(vier->GroepID(), 1);
    RechtsOp(form, vier);
    EXPECT_FALSE(Enabled(form, "ASplitByGroup") && vier->GroepType() != TMijnGroepType::mgtLeerlingGroep);
    Trigger(form, "ASplitByGroup");
    ASSERT_EQ(form->AlleDetails().Count(), 6);
    // The first part stays on the split line and the second goes to this new line, so two parts
    // make one extra line.
    TLesVerdelingDetail* kopie = form->NewDetail();
    ASSERT_NE(kopie, nullptr);
    // The hours are not divided. Both lines keep the full numerator, stored below as 100000 each.
    EXPECT_EQ(kopie->UrenTeller(), vier->UrenTeller());
    Trigger(form, "ABewarenSimulatie");
    EXPECT_EQ(Rows(S("SELECT LTD_GROEPTYPE, LTD_GROEP_FK, LTD_GROEPNAAM, LTD_UREN FROM LESVERDELINGDETAIL "
                     "WHERE LTD_ID IN (4, %1) ORDER BY LTD_ID")
                       .arg(kopie->ID())),
              (QStringList{S("0|6|1A|100000"), S("0|7|2A|100000")}));
    // A class is no lesson group: the item is off.
    RechtsOp(form, Lijn(form, 1));
    EXPECT_FALSE(Enabled(form, "ASplitByGroup"));
}

TEST_F(LesverdelingBewerkenTest, AGroupWithoutPartsIsReportedAndClassGroupPartsAreNamedWithTheirClass)
{
    // A lesson group without any parts, inserted before the form opens.
    Exec(S("INSERT INTO LESGROEP (LG_ID, LG_INSTELLING_FK, LG_SCHOOLJAAR_FK, LG_OMSCHRIJVING) "
           "VALUES (40, 2, 2, 'Leeg')"));
    TLesverdelingSimulatieForm* form = Open();
    ASSERT_NE(form, nullptr);
    TLesVerdelingDetail* vier = Lijn(form, 4);
    // Changed in memory only, to point an existing line at the empty group.
    vier->SetGroepID(40);
    RechtsOp(form, vier);
    Trigger(form, "ASplitByGroup");
    EXPECT_EQ(FDialogs.Last().Text, S("Er zijn geen onderdelen gedefinieerd in deze lesgroep"));
    EXPECT_EQ(form->AlleDetails().Count(), 5);
    // Lesson group 2: two lesson units of 2A.
    vier->SetGroepID(2);
    Trigger(form, "ASplitByGroup");
    ASSERT_EQ(form->AlleDetails().Count(), 6);
    // The parts are named with their class in front, 2A and then DU or SP, and the line's kind
    // changes to lesson unit.
    EXPECT_EQ(vier->GroepOmschrijving(), S("2A DU"));
    EXPECT_EQ(vier->GroepType(), TMijnGroepType::mgtLeseenheid);
    EXPECT_EQ(form->NewDetail()->GroepOmschrijving(), S("2A SP"));
    // The data set used to read the parts is closed again once the split is done.
    EXPECT_FALSE(form->DM()->CDSLesgroepDetails()->Active());
}

TEST_F(LesverdelingBewerkenTest, ThreeSubstitutesTakeTheLineWithTheFormerStaffMemberAsTitular)
{
    Exec(S("UPDATE LESVERDELINGDETAIL SET LTD_UREN = 40000 WHERE LTD_ID = 4"));
    TLesverdelingSimulatieForm* form = Open();
    ASSERT_NE(form, nullptr);
    TLesVerdelingDetail* vier = Lijn(form, 4);
    Kies(form, vier);
    // Kept for two uses: he may not be chosen as his own substitute, and he is expected as titular
    // afterwards.
    const int vorige = vier->PersoneelsLid()->ID();
    ASSERT_GT(vorige, 0);
    ASSERT_EQ(vier->UrenTeller(), Currency(4));
    QList<int> gekozen;
    // Filled from within the dialog, so the test knows which staff members were ticked without
    // fixing their ids.
    Modaldialogs::OnModal<TLesVerdelingVervangingDialog>([&gekozen, vorige](TLesVerdelingVervangingDialog& dialoog) {
        TQumoClientDataSet* rijen = dialoog.CDSPersoneel();
        auto* grid = dialoog.findChild<TQumoDBgrid*>(S("DBGPersoneel"));
        int rij = 0;
        // The row number moves along with the data set on skipped rows too, so that the tick lands
        // on the staff member just read.
        for (rijen->First(); !rijen->Eof() && gekozen.size() < 3; rijen->Next(), ++rij) {
            const int id = rijen->FieldByName(S("PS_ID"))->AsInteger();
            if (id == vorige || gekozen.contains(id))
                continue;
            gekozen << id;
            // Ticks the row through the model's check state in the first column, as a click on the
            // box would.
            grid->model()->setData(grid->model()->index(rij, 0), Qt::Checked, Qt::CheckStateRole);
        }
        // Makes the staff member who is replaced the titular of the resulting lines.
        dialoog.findChild<QCheckBox*>(S("CBTitularis"))->setChecked(true);
        dialoog.findChild<QPushButton*>(S("BOK"))->click();
    });
    RechtsOp(form, vier);
    Trigger(form, "AReplace");
    ASSERT_EQ(gekozen.size(), 3);
    // Three substitutes need two copies, as the first takes the line itself: 5 + 2 = 7.
    ASSERT_EQ(form->AlleDetails().Count(), 7);
    // The first chosen teacher takes the line itself; the copy for the
    // second is shown.
    EXPECT_EQ(vier->PersoneelsLid()->ID(), gekozen.at(0));
    EXPECT_EQ(form->CurrentDetail()->PersoneelsLid()->ID(), gekozen.at(1));
    Trigger(form, "ABewarenSimulatie");
    QStringList verwacht;
    for (int id : gekozen)
        verwacht << S("%1|%2|40000").arg(id).arg(vorige);
    // Both lists are sorted as text before they are compared, because the rows come back in no
    // promised order.
    std::sort(verwacht.begin(), verwacht.end());
    QStringList rijen = Rows(S("SELECT LTD_PERSONEEL_FK, LTD_TITULARIS_FK, LTD_UREN FROM LESVERDELINGDETAIL "
                               "WHERE LTD_LESVERDELING_FK = 1 AND (LTD_ID = 4 OR LTD_ID > 8)"));
    std::sort(rijen.begin(), rijen.end());
    EXPECT_EQ(rijen, verwacht);
}

TEST_F(LesverdelingBewerkenTest, APupilGroupChangeReachesTheCoAssignmentLinesAndIsSaved)
{
    TLesverdelingSimulatieForm* form = Open();
    ASSERT_NE(form, nullptr);
    TLesVerdelingDetail* hoofd = Lijn(form, 1);
    Kies(form, hoofd);
    EXPECT_EQ(Widget<QLineEdit>(form, "EKlasGroep")->text(), S("1A"));
    // Shows that the dialog really opened. Without it the checks inside the function could be
    // passed over unnoticed.
    bool gezien = false;
    Modaldialogs::OnModalWindow<TLesVerdelingGroepForm>([&gezien](TLesVerdelingGroepForm& dialoog) {
        gezien = true;
        EXPECT_EQ(dialoog.GroepPointer(), 6);
        // Empties the group first, so that 2A takes the place of 1A and is not added to it.
        dialoog.Wissen();
        auto* tree = dialoog.findChild<TQumoTreeList*>(S("TLStructuur"));
        auto* model = static_cast<QStandardItemModel*>(tree->model());
        // The class 2A somewhere in the structure.
        QModelIndex gevonden;
        // Walks the tree depth first. It is a std::function because it has to call itself, and the
        // loop condition ends the outer levels as soon as the index is found.
        std::function<void(const QModelIndex&)> zoek = [&](const QModelIndex& ouder) {
            for (int r = 0; r < model->rowCount(ouder) && !gevonden.isValid(); ++r) {
                const QModelIndex index = model->index(r, 0, ouder);
                if (index.siblingAtColumn(2).data().toString() == S("2A")) {
                    gevonden = index;
                    return;
                }
                zoek(index);
            }
        };
        zoek(QModelIndex());
        // Leaves this function only, not the test. The checks after the trigger are still made.
        ASSERT_TRUE(gevonden.isValid());
        // The add button works on the tree's current row, so that has to be set before the click.
        tree->setCurrentIndex(gevonden);
        dialoog.findChild<QPushButton*>(S("BToevoegen"))->click();
        dialoog.findChild<QPushButton*>(S("BBewaren"))->click();
    });
    Trigger(form, "ALeerlingGroepen");
    EXPECT_TRUE(gezien);
    EXPECT_EQ(FDialogs.Count(), 0) << FDialogs.Last().Text.toStdString();
    EXPECT_EQ(hoofd->GroepID(), 7);
    EXPECT_EQ(Widget<QLineEdit>(form, "EKlasGroep")->text(), S("2A"));
    EXPECT_EQ(Lijn(form, 7)->GroepID(), 7);
    // Marked as changed along with the main line, so that the save below writes row 7 too.
    EXPECT_TRUE(Lijn(form, 7)->Changed());
    Trigger(form, "ABewarenSimulatie");
    EXPECT_EQ(Rows(S("SELECT LTD_ID, LTD_GROEPTYPE, LTD_GROEP_FK, LTD_GROEPNAAM FROM LESVERDELINGDETAIL "
                     "WHERE LTD_ID IN (1, 7) ORDER BY LTD_ID")),
              (QStringList{S("1|0|7|2A"), S("7|0|7|2A")}));

    // A new line without institution is refused first.
    Trigger(form, "ANieuw");
    // Refused before the group dialog opens, so no function is set up for one here.
    Trigger(form, "ALeerlingGroepen");
    EXPECT_EQ(FDialogs.Last().Text, S("Gelieve eerst de instelling te selecteren"));
}

TEST_F(LesverdelingBewerkenTest, ANewLineStaysOnShowUnderTheFiltersUntilAnotherRowIsChosen)
{
    TLesverdelingSimulatieForm* form = Open();
    ASSERT_NE(form, nullptr);
    Widget<QCheckBox>(form, "CBPersoneelslid")->setCheckState(Qt::Checked);
    // The number of lines that pass the filter before the new line is added, to compare with at
    // the end.
    const int getoond = form->ToonDetails().Count();
    Trigger(form, "ANieuw");
    TLesVerdelingDetail* nieuw = form->CurrentDetail();
    ASSERT_NE(nieuw, nullptr);
    EXPECT_TRUE(nieuw->PersoneelsLid()->IsEmpty());
    // The new line has no staff member, yet it stays on show while it is the current line.
    EXPECT_GT(Rij(form, nieuw), 0);
    // A copy keeps it on show too; the next row chosen filters again.
    Kies(form, Lijn(form, 2));
    EXPECT_EQ(Rij(form, nieuw), -1);
    EXPECT_EQ(form->ToonDetails().Count(), getoond);
    // Hidden from the grid only: the line is still in the full list and would be saved.
    EXPECT_NE(form->AlleDetails().IndexOf(nieuw), -1);
}

// ---------------------------------------------------------------------------
// Dropping rows of the lists window

class LesverdelingDropTest : public LesverdelingBewerkenTest
{
protected:
    // Drops the current row of the lists window's page on a grid row, after
    // a press with `knop` on that page's grid.
    static void SleepOp(TLesverdelingSimulatieForm* form, TLijstenForm::TPagina pagina, int rij,
                        Qt::MouseButton knop)
    {
        TQumoDBgrid* bron = form->Lijsten()->Grid(pagina);
        // The value of the page constant is also the index of its tab.
        form->Lijsten()->findChild<QTabWidget*>(S("PCLijsten"))->setCurrentIndex(int(pagina));
        // The page has to be laid out before visualRect can give the position of its cell.
        QApplication::processEvents();
        const QPoint cel = bron->visualRect(bron->model()->index(0, 1)).center();
        // The press selects the first row and tells the window which button began the drag. The
        // left one changes the line at once on dropping, the right one brings up the menu.
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(cel), bron->viewport()->mapToGlobal(QPointF(cel)), knop,
                          knop, Qt::NoModifier);
        QApplication::sendEvent(bron->viewport(), &press);
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(cel), bron->viewport()->mapToGlobal(QPointF(cel)),
                            knop, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(bron->viewport(), &release);
        // The drag is not really run. Its data is made here and handed to the grid in an enter and
        // a drop event, so it has to live until both are handled.
        std::unique_ptr<QMimeData> data(bron->CreateDragData());
        QWidget* doel = form->Grid()->viewport();
        const QPoint pos = form->Grid()->CellRect(1, rij).center();
        QDragEnterEvent enter(pos, Qt::CopyAction, data.get(), Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(doel, &enter);
        // As in a real drag, a target that refuses the enter event gets no drop.
        if (!enter.isAccepted())
            return;
        QDropEvent drop(QPointF(pos), Qt::CopyAction, data.get(), Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(doel, &drop);
    }
};

TEST_F(LesverdelingDropTest, AStaffMemberDroppedFillsTheLineOnlyALocationOfTheLinesInstitutionIsTaken)
{
    TLesverdelingSimulatieForm* form = Open();
    ASSERT_NE(form, nullptr);
    Trigger(form, "ALijsten");
    ASSERT_NE(form->Lijsten(), nullptr);
    // The action is off while the window is open, so there is one lists window at a time.
    EXPECT_FALSE(Enabled(form, "ALijsten"));
    TLesVerdelingDetail* hoofd = Lijn(form, 1);
    TLesVerdelingDetail* co = Lijn(form, 7);
    const int coPersoneel = co->PersoneelsLid()->ID();

    // The first staff member on the left button: the line at once, not its
    // co-assignment line.
    TQumoClientDataSet* personeel = form->Lijsten()->Data(TLijstenForm::pgPersoneel);
    // Puts the data on its first row, the one that SleepOp presses on, so that the id read next is
    // the one dropped.
    personeel->First();
    const int ps = personeel->FieldByName(S("PS_ID"))->AsInteger();
    SleepOp(form, TLijstenForm::pgPersoneel, Rij(form, hoofd), Qt::LeftButton);
    EXPECT_EQ(hoofd->PersoneelsLid()->ID(), ps);
    EXPECT_TRUE(hoofd->Changed());
    EXPECT_EQ(co->PersoneelsLid()->ID(), coPersoneel);
    // As titular when the window says so.
    form->Lijsten()->findChild<QWidget*>(S("RBTitularis"))->setProperty("checked", true);
    SleepOp(form, TLijstenForm::pgPersoneel, Rij(form, Lijn(form, 3)), Qt::LeftButton);
    EXPECT_EQ(Lijn(form, 3)->Titularis()->ID(), ps);
    EXPECT_TRUE(Lijn(form, 3)->PersoneelsLid()->IsEmpty());

    // A location of another institution than the line's, left button:
    // refused.
    TReference ander;
    ander.SetID(1);
    Lijn(form, 2)->SetInstelling(&ander);
    SleepOp(form, TLijstenForm::pgVestigingsplaatsen, Rij(form, Lijn(form, 2)), Qt::LeftButton);
    EXPECT_TRUE(Lijn(form, 2)->Vestigingsplaats()->IsEmpty());
    // The line's own institution: taken.
    TQumoClientDataSet* plaatsen = form->Lijsten()->Data(TLijstenForm::pgVestigingsplaatsen);
    plaatsen->First();
    SleepOp(form, TLijstenForm::pgVestigingsplaatsen, Rij(form, Lijn(form, 4)), Qt::LeftButton);
    EXPECT_EQ(Lijn(form, 4)->Vestigingsplaats()->ID(), plaatsen->FieldByName(S("VP_ID"))->AsInteger());
    EXPECT_FALSE(Lijn(form, 4)->Vestigingsplaats()->Code().isEmpty());

    // The right button: the menu, for a location only the selection when
    // every ticked line has its institution.
    Tick(form, Lijn(form, 3));
    SleepOp(form, TLijstenForm::pgVestigingsplaatsen, Rij(form, Lijn(form, 2)), Qt::RightButton);
    QMenu* menu = form->PMDragDropMenu();
    ASSERT_TRUE(menu->isVisible());
    EXPECT_FALSE(Widget<QAction>(form, "mnuToevoegen")->isVisible());
    EXPECT_FALSE(Widget<QAction>(form, "mnuWijzigenRecord")->isEnabled());
    EXPECT_TRUE(Widget<QAction>(form, "mnuWijzigenSelectie")->isEnabled());
    Widget<QAction>(form, "mnuWijzigenSelectie")->trigger();
    // Triggering the action from code does not close the menu, so it is hidden by hand before the
    // next drop.
    menu->hide();
    EXPECT_EQ(Lijn(form, 3)->Vestigingsplaats()->ID(), plaatsen->FieldByName(S("VP_ID"))->AsInteger());
    // The ticks are cleared once the change has been applied to the selection.
    EXPECT_TRUE(form->Selection().isEmpty());
    // A subject with the right button: "Toevoegen" adds a line.
    SleepOp(form, TLijstenForm::pgVakken, Rij(form, Lijn(form, 2)), Qt::RightButton);
    ASSERT_TRUE(menu->isVisible());
    EXPECT_TRUE(Widget<QAction>(form, "mnuToevoegen")->isVisible());
    TQumoClientDataSet* vakken = form->Lijsten()->Data(TLijstenForm::pgVakken);
    const int vak = vakken->FieldByName(S("IV_ID"))->AsInteger();
    Widget<QAction>(form, "mnuToevoegen")->trigger();
    menu->hide();
    ASSERT_EQ(form->AlleDetails().Count(), 6);
    EXPECT_EQ(form->CurrentDetail()->IngVak()->ID(), vak);
    // The new line gets the official subject that goes with the dropped subject, not only the
    // subject itself.
    EXPECT_GT(form->CurrentDetail()->OffVak()->ID(), 0);

    // Closing the window ends it.
    form->Lijsten()->close();
    delete form->Lijsten();
    // The form lets go of the window when it is destroyed, and that makes the action available
    // again.
    EXPECT_EQ(form->Lijsten(), nullptr);
    EXPECT_TRUE(Enabled(form, "ALijsten"));
}

} // namespace
