// Editing the lines of the hour view: the editor under the grid, the line
// operations of the pop-up menu (copy, split, merge), the pupil group and the
// imports of the "Extra" page through job 138, driven through the screen's
// widgets on the demo school and checked in the server's rows.

#include "Modaldialogs.h"
#include "Moduletest.h"
#include "Regtimetabling.h"
#include "Typing.h"
#include "model/Dmlesverdelingsimulatie.h"
#include "model/Lesverdeling.h"
#include "simulation/Dlglesverdelingimportvakken.h"
#include "simulation/Dlglijnsplitvolume.h"
#include "simulation/Frmlesverdeling.h"
#include "simulation/Frmlesverdelingmergelijnen.h"
#include "simulation/Frmselectlesverdeling.h"
#include "simulation/Frmuurverdelingdetails.h"

#include "Embeddedserver.h"
#include "comn/Idlist.h"
#include "db/Qumoclientdataset.h"
#include "pupils/Dkoinschrijving.h"
#include "rtl/Format.h"
#include "rtl/Literal.h"
#include "widgets/Dockform.h"
#include "widgets/Drawgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"
#include "widgets/Searchcontrol.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace {

// Used both to fetch the job's own handler and to register the wrapper in its place, so the two
// cannot drift apart.
constexpr int cJob = 138;
constexpr auto cCoLesuur = "Deze lijn is onderdeel van een co lesuur en kan alleen in de lesverdeling gewijzigd worden";

// Open gives the hour view of a distribution, the small helpers find a line and click on it, and
// the tests then read the model, the messages and, after BBewaren, the stored rows. Changes stay
// in the form until that action, so a query before it still sees the old rows. Imports go a
// different way: they run a job on the server, whose values PrepareServer records.
class UurverdelingBewerkenTest : public TModuleTest
{
protected:
    UurverdelingBewerkenTest() : TModuleTest("UurverdelingBewerkenTest") {}

    // Job 138 as the server runs it, its values noted.
    void PrepareServer() override
    {
        // A copy of the registered handler, taken before the replacement; the wrapper passes the
        // work on to it.
        const TServerJobHandler echt = FServer.Server().JobHandler(cJob);
        TServerJobHandler handler = echt;
        // The handler is captured by value because the wrapper is called long after this method
        // has returned. Its other members stay as they were in the copy.
        handler.Execute = [this, echt](TEmbeddedSession& s, int id, const QVariant& data) {
            // Overwritten on each run, so the list holds the values of the latest job; the counter
            // beside it tells how many there were.
            FWaarden = data.toList();
            ++FUitgevoerd;
            // The job is carried out for real, so the tests can check the rows it writes as well
            // as the values it received.
            return echt.Execute(s, id, data);
        };
        FServer.Server().RegisterJobHandler(cJob, handler);
    }

    TUurverdelingSimulatieForm* Open(int ltID = 1)
    {
        // Loading happens here and not in a set-up, so a test that calls Open a second time asks
        // for the module again.
        LoadModule(Regtimetabling::ModuleName);
        auto* overzicht =
            dynamic_cast<TLesVerdelingForm*>(Mgrdock::NewQumoFormWithBrowser(nullptr, S("TLesVerdelingForm")));
        EXPECT_NE(overzicht, nullptr);
        if (!overzicht)
            return nullptr;
        auto* lijst = dynamic_cast<TQumoDBForm*>(overzicht->GetMasterBrowserForm());
        EXPECT_TRUE(lijst && lijst->MainDataSet()->Locate(S("IS_ID"), 2));
        // Both positions must be set before the link is followed, because the hour view opens on
        // the distribution that the overview stands on.
        EXPECT_TRUE(overzicht->CDSLesverdelingen->Locate(S("LT_ID"), ltID));
        // The view is reached through the overview's own link rather than created by class name,
        // so the link is tested along with it.
        auto* form = dynamic_cast<TUurverdelingSimulatieForm*>(overzicht->OpenFormLink(S("Uurverdeling")));
        EXPECT_NE(form, nullptr);
        if (form) {
            // The size is generous so that the rows and columns clicked by the helpers get a place
            // in the grid.
            form->resize(1400, 900);
            form->show();
            QApplication::processEvents();
        }
        return form;
    }

    // Looks the line up afresh by its id and gives null when it is no longer there; the merge test
    // uses that to see that a line has gone.
    static TLesVerdelingDetail* Lijn(TUurverdelingSimulatieForm* form, int id) { return form->AlleDetails().FindID(id); }

    template <class T = QWidget>
    static T* Widget(QWidget* form, const char* naam)
    {
        // Widgets are found by object name and type together, so a wrong type gives null just as a
        // wrong name does. The failure names the widget, and the null is still returned.
        T* w = form->findChild<T*>(S(naam));
        EXPECT_NE(w, nullptr) << naam;
        return w;
    }

    static int Rij(TUurverdelingSimulatieForm* form, const TLesVerdelingDetail* line)
    {
        // Lines start at row 1, below the heading, and the first row without a line ends the
        // search. A line that is not shown gives -1, which the callers that assert a row above 0
        // turn into a failure.
        for (int r = 1; form->RowDetail(r); ++r)
            if (form->RowDetail(r) == line)
                return r;
        return -1;
    }
    static void Click(TUurverdelingSimulatieForm* form, int col, int row, Qt::MouseButton button = Qt::LeftButton)
    {
        // The cells are drawn in the viewport of the scrolling grid, so the events go there and
        // not to the grid itself.
        QWidget* target = form->Grid()->viewport();
        const QPoint pos = form->Grid()->CellRect(col, row).center();
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(pos), target->mapToGlobal(QPointF(pos)), button, button,
                          Qt::NoModifier);
        QApplication::sendEvent(target, &press);
        // At a release no button is held any more, hence NoButton for the state, while the button
        // that caused the event is still passed on.
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(pos), target->mapToGlobal(QPointF(pos)), button,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(target, &release);
    }
    static void Kies(TUurverdelingSimulatieForm* form, const TLesVerdelingDetail* line)
    {
        // Assertions are possible here because the helper returns nothing, but they end the helper
        // and not the calling test.
        ASSERT_GT(Rij(form, line), 0);
        // Column 1 makes the line the current one; column 0 holds the tick used for merging, so a
        // click there would do something else.
        Click(form, 1, Rij(form, line));
        ASSERT_EQ(form->CurrentDetail(), line);
    }
    static void RechtsOp(TUurverdelingSimulatieForm* form, const TLesVerdelingDetail* line)
    {
        ASSERT_GT(Rij(form, line), 0);
        // The click itself puts the pop-up menu's operations on this line; the tests trigger an
        // action right after it.
        Click(form, 1, Rij(form, line), Qt::RightButton);
    }
    static void Tick(TUurverdelingSimulatieForm* form, const TLesVerdelingDetail* line)
    {
        // Ticks add up: a second line can be ticked while the first stays ticked, which is how two
        // lines are offered for merging.
        Click(form, 0, Rij(form, line));
    }

    int SoortUur(const char* code)
    {
        // Kinds of hour are found by their code, so the tests do not depend on the id in the code
        // table.
        return Value(S("SELECT P_ID FROM PARMTAB WHERE P_TYPE = 'SOUR' AND P_CODE = '%1'").arg(S(code))).toInt();
    }
    // The values the server received, as texts (the date left out).
    QStringList Waarden() const
    {
        QStringList texts;
        // The date at index 4 is not fixed, so a word takes its place. Replacing it instead of
        // leaving it out keeps the other values at their index, and the tests can compare the
        // whole list of nine. A null value becomes an empty text.
        for (int i = 0; i < FWaarden.size(); ++i)
            texts << (i == 4 ? S("datum") : FWaarden.at(i).toString());
        return texts;
    }
    // Splits the line through the dialog, typing the volumes in order.
    static void Splits(TUurverdelingSimulatieForm* form, TLesVerdelingDetail* line, const QStringList& volumes)
    {
        // The line is chosen first, then the answer is registered, then the action is triggered.
        // The dialog is modal and runs inside that last call, so an answer registered after it
        // would come too late.
        RechtsOp(form, line);
        Modaldialogs::OnModal<TLijnSplitsenPerVolumeForm>([volumes](TLijnSplitsenPerVolumeForm& dialoog) {
            auto* grid = dialoog.findChild<QTableWidget*>(S("SGVolumes"));
            // Both limits are needed: the texts may run out before the rows of the table do, or
            // the other way round.
            for (int i = 0; i < volumes.size() && i < grid->rowCount(); ++i)
                grid->item(i, 0)->setText(volumes.at(i));
            dialoog.accept();
        });
        Trigger(form, "ASplitLineByVolume");
    }

    QVariantList FWaarden;
    // The test library makes a new fixture for each test, so the count starts at 0 every time.
    int FUitgevoerd = 0;
};

// ---------------------------------------------------------------------------
// The editor

TEST_F(UurverdelingBewerkenTest, TheNumeratorIsReadAsADecimalAndANegativeOneIsRefused)
{
    TUurverdelingSimulatieForm* form = Open();
    ASSERT_NE(form, nullptr);
    TLesVerdelingDetail* twee = Lijn(form, 2);
    Kies(form, twee);
    auto* teller = Widget<QLineEdit>(form, "EAANTALUREN");
    EXPECT_EQ(teller->text(), S("2"));
    // Text that is no number counts as 0 and brings no message. It also shows that 0 is an
    // accepted numerator for this line.
    Typing::Type(teller, S("abc"));
    EXPECT_EQ(twee->UrenTeller(), Currency(0));
    EXPECT_EQ(FDialogs.Count(), 0) << FDialogs.Last().Text.toStdString();
    Typing::Type(teller, S("3"));
    EXPECT_EQ(twee->UrenTeller(), Currency(3));
    Typing::Type(teller, S("-2"));
    // The negative value is caught by the rule on the hours included in the numerator: even a sum
    // of 0 is greater than -2.
    EXPECT_EQ(FDialogs.Last().Text, S("De som van uren plage en uren extra kan niet groter zijn dan uren teller."));
    EXPECT_EQ(twee->UrenTeller(), Currency(0));
    // "-" is no number (0), "-2" is refused: the line keeps 0.
    Typing::Type(Widget<QLineEdit>(form, "EVOLLEDIGEUREN"), S("20"));
    EXPECT_EQ(twee->UrenNoemer(), Currency(20));
    EXPECT_TRUE(twee->Changed());
    Trigger(form, "BBewaren");
    // Hours are stored as whole numbers of ten-thousandths: the denominator 20 becomes 200000.
    EXPECT_EQ(Rows(S("SELECT LTD_UREN, LTD_NOEMER FROM LESVERDELINGDETAIL WHERE LTD_ID = 2")),
              QStringList{S("0|200000")});
}

TEST_F(UurverdelingBewerkenTest, TheSubjectSetsOfficialSubjectAndRubricAndTheLookupsTheirReferences)
{
    // The official subject behind 13003 loses its rubric, so that choosing the subject has to
    // leave the line without one.
    Exec(S("UPDATE OFFICIEELVAK SET OV_RUBRICERING_FKP = NULL WHERE OV_ID = "
           "(SELECT IV_OFFICIEELVAK_FK FROM INGERICHTVAK WHERE IV_ID = 13003)"));
    TUurverdelingSimulatieForm* form = Open();
    ASSERT_NE(form, nullptr);
    TLesVerdelingDetail* drie = Lijn(form, 3);
    Kies(form, drie);
    // The line first gets a rubric of its own. Without it the check for an empty rubric below
    // would also pass if the subject did nothing to the rubric.
    TReference rubriek;
    rubriek.SetID(123);
    drie->SetRubricering(&rubriek);
    auto* vak = Widget<TDBSearchControl>(form, "EVAK");
    EXPECT_EQ(vak->DialogTitle(), S("Selecteer een vak"));
    // Setting the id on the control stands for a choice by the user: the line takes over the
    // subject, its code, the official subject and the rubric from this one step.
    vak->SetLookupID(13003);
    EXPECT_EQ(drie->IngVak()->ID(), 13003);
    EXPECT_EQ(drie->IngVak()->Code(), S("AARDR"));
    EXPECT_GT(drie->OffVak()->ID(), 0);
    EXPECT_TRUE(drie->Rubricering()->IsEmpty());
    EXPECT_EQ(Widget<QLabel>(form, "ALSCVAK")->text(), drie->OffVak()->Description());
    // A kind of hour from its code table.
    const int les = SoortUur("LES");
    Widget<TQumoLookupEdit>(form, "ESOORTUUR")->SetLookupID(les);
    EXPECT_EQ(drie->LLLesuur()->ID(), les);
    EXPECT_EQ(drie->LLLesuur()->Code(), S("LES"));
    Trigger(form, "BBewaren");
    // The test for null gives 1 when the rubric is empty, so the row reads subject, 1, kind of
    // hour.
    EXPECT_EQ(Rows(S("SELECT LTD_VAK_FK, LTD_RUBRICERING_FKP IS NULL, LTD_SOORTUUR_FKP FROM LESVERDELINGDETAIL "
                     "WHERE LTD_ID = 3")),
              QStringList{S("13003|1|%1").arg(les)});
}

TEST_F(UurverdelingBewerkenTest, ACoLessonLineTakesOnlyItsDenominatorAndRemark)
{
    TUurverdelingSimulatieForm* form = Open();
    ASSERT_NE(form, nullptr);
    // Two lines go through the same steps, and the trace says which of them failed.
    for (int id : {7, 1}) {
        SCOPED_TRACE(id);
        TLesVerdelingDetail* line = Lijn(form, id);
        Kies(form, line);
        // Kept beforehand, because the refused input has to leave exactly this value behind and
        // the two lines need not have the same one.
        const Currency teller = line->UrenTeller();
        // The messages are cleared before each attempt, so that the last one belongs to that
        // attempt and not to the previous refusal.
        FDialogs.Clear();
        Widget<TQumoLookupEdit>(form, "ESOORTUUR")->SetLookupID(SoortUur("LES"));
        EXPECT_EQ(FDialogs.Last().Text, S(cCoLesuur));
        EXPECT_TRUE(line->LLLesuur()->IsEmpty());
        // The control must go back as well: after the refusal it shows no choice again, in step
        // with the line, instead of the kind of hour that was not accepted.
        EXPECT_EQ(Widget<TQumoLookupEdit>(form, "ESOORTUUR")->GetLookupID(), -1);
        FDialogs.Clear();
        Widget<TDBSearchControl>(form, "EVAK")->SetLookupID(13003);
        EXPECT_EQ(FDialogs.Last().Text, S(cCoLesuur));
        EXPECT_EQ(line->IngVak()->ID(), 13001);
        FDialogs.Clear();
        Typing::Type(Widget<QLineEdit>(form, "EAANTALUREN"), S("9"));
        EXPECT_EQ(FDialogs.Last().Text, S(cCoLesuur));
        EXPECT_EQ(line->UrenTeller(), teller);
        // Three refused inputs must not mark the line as changed, or saving would write a line
        // nobody altered.
        EXPECT_FALSE(line->Changed());
        // The denominator and the remark are its own.
        FDialogs.Clear();
        // These two go through without a message on the same line, so the refusal is decided per
        // field and not for the editor as a whole.
        Typing::Type(Widget<QLineEdit>(form, "EVOLLEDIGEUREN"), S("21"));
        Widget<QPlainTextEdit>(form, "MOpmerking")->setPlainText(S("Co-les"));
        EXPECT_EQ(FDialogs.Count(), 0) << FDialogs.Last().Text.toStdString();
        EXPECT_EQ(line->UrenNoemer(), Currency(21));
        EXPECT_EQ(line->Opmerking(), S("Co-les"));
    }
}

TEST_F(UurverdelingBewerkenTest, TheInstitutionNarrowsTheLocationsWhenTheLineHasOne)
{
    TUurverdelingSimulatieForm* form = Open();
    ASSERT_NE(form, nullptr);
    TLesVerdelingDetail* twee = Lijn(form, 2);
    // The list of locations belongs to the form's data module, so its filter can be read directly
    // to see what the editor offers.
    TQumoClientDataSet* plaatsen = form->DM()->CDSSelectVestigingsPlaats();
    plaatsen->First();
    TReference plaats;
    // The first row supplies an id that certainly exists in the list, so the lookup can find the
    // location again later.
    plaats.SetID(plaatsen->FieldByName(S("VP_ID"))->AsInteger());
    twee->Vestigingsplaats()->AssignRef(&plaats);
    // The line is chosen after its location was set, because choosing it is what fills the editor.
    Kies(form, twee);
    auto* instelling = Widget<TQumoLookupEdit>(form, "EInstelling");
    instelling->SetLookupID(-1);
    EXPECT_TRUE(twee->Instelling()->IsEmpty());
    // Clearing the institution does not lift the filter: it filters on -1, the lookup's value for
    // no choice.
    EXPECT_EQ(plaatsen->Filter(), S("IS_ID = -1"));
    instelling->SetLookupID(2);
    EXPECT_EQ(twee->Instelling()->ID(), 2);
    EXPECT_EQ(plaatsen->Filter(), S("IS_ID = 2"));
    // While the editor is filled too: a line of another institution.
    TLesVerdelingDetail* drie = Lijn(form, 3);
    TReference ander;
    ander.SetID(1);
    drie->SetInstelling(&ander);
    // The filter is emptied by hand, so what is found after the next choice is the doing of
    // filling the editor.
    plaatsen->MaybeApplyFilter(QString());
    Kies(form, drie);
    EXPECT_EQ(Widget<TQumoLookupEdit>(form, "EVestigingsplaats")->GetLookupID(), -1);
    EXPECT_TRUE(plaatsen->Filter().isEmpty());
    Kies(form, twee);
    EXPECT_EQ(plaatsen->Filter(), S("IS_ID = 2"));
    EXPECT_EQ(Widget<TQumoLookupEdit>(form, "EVestigingsplaats")->GetLookupID(), plaats.ID());
    // Filling the editor sets its controls, which must not be taken for input: looking at a line
    // does not change it.
    EXPECT_FALSE(drie->Changed());
}

// ---------------------------------------------------------------------------
// Operations

TEST_F(UurverdelingBewerkenTest, SplittingByVolumeKeepsThePositivePartsAndAZeroLineChangesNothing)
{
    // 60000 stands for 6 hours. The zero on the other line prepares the second half of the test.
    Exec(S("UPDATE LESVERDELINGDETAIL SET LTD_UREN = 60000 WHERE LTD_ID = 2"));
    Exec(S("UPDATE LESVERDELINGDETAIL SET LTD_UREN = 0 WHERE LTD_ID = 3"));
    TUurverdelingSimulatieForm* form = Open();
    ASSERT_NE(form, nullptr);
    Splits(form, Lijn(form, 2), {S("2"), S("2")});
    ASSERT_EQ(form->AlleDetails().Count(), 7);
    EXPECT_EQ(Lijn(form, 2)->UrenTeller(), Currency(2));
    // With 0 hours and a volume of 0 there is no positive part to keep, so no line is added and
    // this one is not even marked as changed.
    Splits(form, Lijn(form, 3), {S("0")});
    EXPECT_EQ(form->AlleDetails().Count(), 7);
    EXPECT_FALSE(Lijn(form, 3)->Changed());
    Trigger(form, "BBewaren");
    EXPECT_EQ(Rows(S("SELECT LTD_UREN, LTD_VAK_FK FROM LESVERDELINGDETAIL WHERE LTD_LESVERDELING_FK = 1 "
                     "AND (LTD_ID = 2 OR LTD_ID > 8) ORDER BY LTD_ID")),
              (QStringList{S("20000|13003"), S("20000|13003"), S("20000|13003")}));
}

TEST_F(UurverdelingBewerkenTest, SplittingByGroupGivesEachPartALineAlsoForLessonGroupOne)
{
    // Lesson group 1 gets a third part: the lesson unit 2A DU.
    Exec(S("INSERT INTO LESGROEPDETAIL (LSD_ID, LSD_LESGROEP_FK, LSD_TYPEGROEPDEEL, LSD_GROEPDEEL_FK, LSD_CODE, "
           "LSD_OMSCHRIJVING, LSD_KLASCODE) VALUES (40, 1, 2, 1, 'DU', '2A Duits', '2A')"));
    TUurverdelingSimulatieForm* form = Open();
    ASSERT_NE(form, nullptr);
    TLesVerdelingDetail* vier = Lijn(form, 4);
    // The group's id is 1, the lowest a group can be expected to have here; the test makes sure
    // this id is treated as a group like the others.
    ASSERT_EQ(vier->GroepID(), 1);
    RechtsOp(form, vier);
    Trigger(form, "ASplitByGroup");
    ASSERT_EQ(form->AlleDetails().Count(), 7);
    Trigger(form, "BBewaren");
    // The parts are not all of one kind: two are stored with group type 0, as classes, and the
    // lesson unit with type 2, so its id 1 is not mistaken for a class.
    EXPECT_EQ(Rows(S("SELECT LTD_GROEPTYPE, LTD_GROEP_FK, LTD_GROEPNAAM FROM LESVERDELINGDETAIL "
                     "WHERE LTD_LESVERDELING_FK = 1 AND (LTD_ID = 4 OR LTD_ID > 8) ORDER BY LTD_ID")),
              (QStringList{S("0|6|1A"), S("0|7|2A"), S("2|1|2A DU")}));
    // A class is split no further.
    RechtsOp(form, Lijn(form, 2));
    // The split is switched off for a line whose group is a single class, while copying stays
    // possible from the same menu.
    EXPECT_FALSE(Enabled(form, "ASplitByGroup"));
    EXPECT_TRUE(Enabled(form, "ACopyLine"));
    Trigger(form, "ACopyLine");
    EXPECT_EQ(form->AlleDetails().Count(), 8);
}

TEST_F(UurverdelingBewerkenTest, MergingNamesTheDifferingFieldsAndNeedsAStoredLessonGroup)
{
    TUurverdelingSimulatieForm* form = Open();
    ASSERT_NE(form, nullptr);
    TLesVerdelingDetail* twee = Lijn(form, 2);
    TLesVerdelingDetail* drie = Lijn(form, 3);
    Tick(form, twee);
    // One ticked line is not enough for merging; the action becomes available with the second.
    EXPECT_FALSE(Enabled(form, "ASamenvoegen"));
    Tick(form, drie);
    RechtsOp(form, twee);
    ASSERT_TRUE(Enabled(form, "ASamenvoegen"));
    // Another institution and grade.
    TReference ander;
    ander.SetID(1);
    // The two lines are now made to differ in exactly two fields, which the message must name
    // together in one list.
    drie->SetInstelling(&ander);
    TReference graad;
    graad.SetID(99002);
    drie->Graad()->AssignRef(&graad);
    Trigger(form, "ASamenvoegen");
    EXPECT_EQ(FDialogs.Last().Text, S("Kan de lijnen niet samennemen, de velden instelling, graad zijn verschillend."));
    // Both differences are taken away again, so the next attempt passes the comparison of fields
    // and gets as far as the dialog.
    drie->SetInstelling(twee->Instelling());
    drie->Graad()->Clear();

    // A class group and a lesson unit: no stored lesson group has both.
    const int groepen = Value(S("SELECT COUNT(*) FROM LESGROEP")).toInt();
    Modaldialogs::OnModal<TLesurenSamenvoegenForm>([](TLesurenSamenvoegenForm& dialoog) {
        // Two different numbers of hours are on offer, one from each line.
        EXPECT_EQ(dialoog.CBAantalUren()->count(), 2);
        dialoog.accept();
    });
    Trigger(form, "ASamenvoegen");
    EXPECT_EQ(form->AlleDetails().Count(), 5);
    // Accepting the dialog is not enough: when no stored lesson group covers both groups, the
    // lines stay as they were. The merge does not create a lesson group for them either, as the
    // unchanged number of groups shows.
    EXPECT_FALSE(twee->Changed());
    EXPECT_EQ(twee->GroepType(), TMijnGroepType::mgtKlasGroep);
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM LESGROEP")).toInt(), groepen);
    // The single message is still the one about the differing fields; the second attempt ended
    // without one.
    EXPECT_EQ(FDialogs.Count(), 1);
}

TEST_F(UurverdelingBewerkenTest, AMergeOfTheClassesOfALessonGroupKeepsTheChosenKindAndHoursOnTheFirstLine)
{
    const int les = Value(S("SELECT P_ID FROM PARMTAB WHERE P_TYPE = 'SOUR' AND P_CODE = 'LES'")).toInt();
    // Lines 2 and 3 teach the classes 1A and 2A: lesson group 1 "1A, 2A".
    Exec(S("UPDATE LESVERDELINGDETAIL SET LTD_GROEPTYPE = 0, LTD_GROEP_FK = 6, LTD_GROEPNAAM = '1A' WHERE LTD_ID = 2"));
    Exec(S("UPDATE LESVERDELINGDETAIL SET LTD_GROEPTYPE = 0, LTD_GROEP_FK = 7, LTD_GROEPNAAM = '2A', "
           "LTD_SOORTUUR_FKP = %1, LTD_UREN = 30000 WHERE LTD_ID = 3")
             .arg(les));
    TUurverdelingSimulatieForm* form = Open();
    ASSERT_NE(form, nullptr);
    Tick(form, Lijn(form, 2));
    Tick(form, Lijn(form, 3));
    // The dialog opens with the first line's kind of hour at index 0. Picking index 1 in both
    // lists takes the values of the second line, although the first line is the one that remains.
    Modaldialogs::OnModal<TLesurenSamenvoegenForm>([](TLesurenSamenvoegenForm& dialoog) {
        EXPECT_EQ(dialoog.LGroep1()->text(), S("klas 1A"));
        EXPECT_EQ(dialoog.LGroep2()->text(), S("klas 2A"));
        EXPECT_EQ(dialoog.CBSoortUur()->currentIndex(), 0);
        dialoog.CBSoortUur()->setCurrentIndex(1);
        dialoog.CBAantalUren()->setCurrentIndex(1);
        dialoog.accept();
    });
    RechtsOp(form, Lijn(form, 2));
    Trigger(form, "ASamenvoegen");
    EXPECT_EQ(FDialogs.Count(), 0) << FDialogs.Last().Text.toStdString();
    // The second line is gone and its tick with it, so the selection holds no reference to a
    // removed line.
    EXPECT_EQ(Lijn(form, 3), nullptr);
    EXPECT_TRUE(form->Selection().isEmpty());
    EXPECT_EQ(form->CurrentDetail(), Lijn(form, 2));
    EXPECT_EQ(form->AantalDeletes(), 1);
    Trigger(form, "BBewaren");
    EXPECT_EQ(Rows(S("SELECT LTD_ID, LTD_GROEPTYPE, LTD_GROEP_FK, LTD_GROEPNAAM, LTD_SOORTUUR_FKP, LTD_UREN "
                     "FROM LESVERDELINGDETAIL WHERE LTD_ID IN (2, 3)")),
              QStringList{S("2|3|1|1A, 2A|%1|30000").arg(les)});
}

// ---------------------------------------------------------------------------
// Imports

TEST_F(UurverdelingBewerkenTest, TheSubjectImportSendsTheClassesAndKindOfHourAndReadsTheLinesAgain)
{
    // Class 1A's own group follows package 2104 as well.
    Exec(S("INSERT INTO VAKKENPAKKETVAK (VV_ID, VV_VAKKENPAKKET_FK, VV_INGERICHTVAK_FK, VV_BASISVAK, VV_UREN) "
           "VALUES (40001, 2104, 13002, '+', 3)"));
    // Class group 6 gets the package that was just given a second subject, so the class has lines
    // of its own to import.
    Exec(S("UPDATE KLASGROEP SET KG_VAKKENPAKKET_FK = 2104 WHERE KG_ID = 6"));
    // The other groups lose their package, which leaves groups 6 and 2101 as the sources of lines
    // and keeps the expected rows few.
    Exec(S("UPDATE KLASGROEP SET KG_VAKKENPAKKET_FK = NULL WHERE KG_ID <> 6 AND KG_ID <> 2101"));
    // One round of the import: which classes, the two boxes, and the flags the server is expected
    // to receive for them.
    struct TGeval
    {
        bool Alle;
        bool Leegmaken;
        bool Soort;
        QString Vlaggen;
    };
    const int les = SoortUur("LES");
    // The order matters for the rows checked at the end: the first round adds lines for all
    // classes, the second empties the distribution before it imports class 6, so what is left
    // comes from the second round alone.
    for (const TGeval& geval : {TGeval{true, false, false, S("0")}, TGeval{false, true, true, S("9")}}) {
        SCOPED_TRACE(geval.Vlaggen.toStdString());
        TUurverdelingSimulatieForm* form = Open();
        ASSERT_NE(form, nullptr);
        // Capturing by reference is possible because the dialog opens and closes within the click
        // on the import button below, while the round's variables still exist.
        Modaldialogs::OnModal<TLesverdelingImportKlassenForm>([&](TLesverdelingImportKlassenForm& dialoog) {
            if (geval.Alle) {
                dialoog.findChild<QRadioButton*>(S("RBAlle"))->setChecked(true);
            } else {
                dialoog.findChild<QRadioButton*>(S("RBGekozen"))->setChecked(true);
                TQumoClientDataSet* klassen = dialoog.CDSKlassen();
                ASSERT_TRUE(klassen->Locate(S("KL_ID"), 6));
                auto* grid = dialoog.findChild<QWidget*>(S("DBGKlassen"));
                auto* view = static_cast<QAbstractItemView*>(grid);
                // The tick is set through the view's model, as a click on the box would do. The
                // data set counts its records from 1 and the model its rows from 0, hence the
                // record number less one.
                view->model()->setData(view->model()->index(klassen->RecNo() - 1, 0), Qt::Checked,
                                       Qt::CheckStateRole);
            }
            dialoog.findChild<QCheckBox*>(S("CBLeegmaken"))->setChecked(geval.Leegmaken);
            dialoog.findChild<QCheckBox*>(S("CBSoortUur"))->setChecked(geval.Soort);
            if (geval.Soort)
                dialoog.findChild<TQumoLookupEdit*>(S("LESoortUur"))->SetLookupID(les);
            // The question comes when the dialog is confirmed, so its answer has to be ready
            // before BOK is clicked. Without emptying no question is expected.
            if (geval.Leegmaken)
                FDialogs.ExpectQuestion(mrYes, S("Huidige gegevens uit de lesverdeling worden verwijderd."));
            dialoog.findChild<QPushButton*>(S("BOK"))->click();
        });
        Widget<QPushButton>(form, "SBImportOpdrachten")->click();
        // Choosing all classes sends an empty list, a chosen class its id. Without the box for the
        // kind of hour the last value is -1, not an empty one.
        EXPECT_EQ(Waarden(), (QStringList{S("1"), S("-1"), S("3"), geval.Vlaggen, S("datum"), S("-1"), S("-1"),
                                          geval.Alle ? QString() : S("6"),
                                          geval.Soort ? QString::number(les) : S("-1")}));
        // The lines as the server now holds them.
        EXPECT_EQ(form->AlleDetails().Count(),
                  Value(S("SELECT COUNT(*) FROM LESVERDELINGDETAIL WHERE LTD_LESVERDELING_FK = 1")).toInt());
        // Each round opens its own form, so this one is removed before the next starts.
        delete form;
    }
    // Emptied, then class 1A: its own package as the class, the Latin
    // group's as the class group, with the kind of hour.
    EXPECT_EQ(Rows(S("SELECT LTD_VAK_FK, LTD_UREN, LTD_GROEPTYPE, LTD_GROEP_FK, LTD_GROEPNAAM, LTD_SOORTUUR_FKP "
                     "FROM LESVERDELINGDETAIL WHERE LTD_LESVERDELING_FK = 1 ORDER BY LTD_GROEPTYPE, LTD_VAK_FK")),
              (QStringList{S("13002|30000|0|6|1A|%1").arg(les), S("13001|50000|1|2101|1A 1AL|%1").arg(les),
                           S("13002|50000|1|2101|1A 1AL|%1").arg(les), S("13003|10000|1|2101|1A 1AL|%1").arg(les)}));
}

TEST_F(UurverdelingBewerkenTest, TheCopySendsFlagsThreeWhenEmptyingElseTwo)
{
    // Emptying comes first and adding second. The other way round the last round would wipe the
    // first copy, and the count at the end would not be double.
    for (bool leegmaken : {true, false}) {
        SCOPED_TRACE(leegmaken);
        TUurverdelingSimulatieForm* form = Open();
        ASSERT_NE(form, nullptr);
        Modaldialogs::OnModalWindow<TSelectLesVerdelingForm>([leegmaken](TSelectLesVerdelingForm& keuze) {
            // Distribution 2 is the source here. It comes back as the second value the job
            // receives, where the subject import sends -1.
            EXPECT_TRUE(keuze.CDSLesverdelingen->Locate(S("LT_ID"), 2));
            keuze.findChild<QCheckBox*>(S("CBLeegmaken"))->setChecked(leegmaken);
            keuze.findChild<QPushButton*>(S("BOK"))->click();
        });
        Widget<QPushButton>(form, "SBCopy")->click();
        EXPECT_EQ(Waarden(), (QStringList{S("1"), S("2"), S("1"), leegmaken ? S("3") : S("2"), S("datum"), S("-1"),
                                          S("-1"), QString(), S("-1")}));
        // The form must have read its lines again after the job; comparing it with the table shows
        // that it does not keep the old ones.
        EXPECT_EQ(form->AlleDetails().Count(),
                  Value(S("SELECT COUNT(*) FROM LESVERDELINGDETAIL WHERE LTD_LESVERDELING_FK = 1")).toInt());
        delete form;
    }
    // One job per click: a second run would go unnoticed in the values, which hold the latest run
    // only.
    EXPECT_EQ(FUitgevoerd, 2);
    // Emptied and copied, then copied again: twice the source's lines.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM LESVERDELINGDETAIL WHERE LTD_LESVERDELING_FK = 1")).toInt(),
              2 * Value(S("SELECT COUNT(*) FROM LESVERDELINGDETAIL WHERE LTD_LESVERDELING_FK = 2")).toInt());
}

} // namespace

namespace {

// ---------------------------------------------------------------------------
// Statistics

class UurverdelingStatistiekTest : public UurverdelingBewerkenTest
{
protected:
    // Same name as the base fixture's helper but another purpose, and it hides that one in these
    // tests: here it gives a row's texts. A cell without an item becomes an empty text, so the
    // number of texts equals the number of columns.
    static QStringList Rij(QTableWidget* grid, int rij)
    {
        QStringList cellen;
        for (int c = 0; c < grid->columnCount(); ++c)
            cellen << (grid->item(rij, c) ? grid->item(rij, c)->text() : QString());
        return cellen;
    }
    static QStringList Koppen(QTableWidget* grid)
    {
        QStringList koppen;
        for (int c = 0; c < grid->columnCount(); ++c)
            koppen << grid->horizontalHeaderItem(c)->text();
        return koppen;
    }
    static bool Rood(QTableWidget* grid, int rij)
    {
        // The first cell stands for the whole row. The style is tested as well as the colour,
        // because a brush can carry a colour and still paint nothing.
        return grid->item(rij, 0) && grid->item(rij, 0)->background().color() == Qt::red
               && grid->item(rij, 0)->background().style() != Qt::NoBrush;
    }
    static void ToonPagina(TUurverdelingSimulatieForm* form, const char* naam)
    {
        auto* tabs = form->findChild<QTabWidget*>(S("PCLesVerdeling"));
        // Going to the first page before the wanted one makes the second step a real change of
        // page. The tab widget reports nothing when the current page is chosen again, and one test
        // shows the same page twice to have its figures counted anew.
        tabs->setCurrentIndex(0);
        tabs->setCurrentWidget(form->findChild<QWidget*>(S(naam)));
    }
};

TEST_F(UurverdelingStatistiekTest, AllottedHoursAreComparedAsDecimalsAndARowWithoutPackageCountsAsZero)
{
    // 24,5 hours allotted to Sint-Michiels for the lessons; the lines of
    // the simulation count 24.
    const int les = SoortUur("LES");
    // The allotment is stored in two columns, 24 and 0.5, and their sum of 24.5 is what the rows
    // must show.
    Exec(S("INSERT INTO INSTELLINGURENPAKKET (IT_ID, IT_INSTELLING_FK, IT_SCHOOLJAAR_FK, IT_SOORTUUR_FKP, IT_UREN, "
           "IT_EXTRA) VALUES (40001, 2, 2, %1, 24, 0.5)")
             .arg(les));
    Exec(S("UPDATE LESVERDELINGDETAIL SET LTD_SOORTUUR_FKP = %1 WHERE LTD_LESVERDELING_FK = 1 AND LTD_ID <> 3")
             .arg(les));
    // The rows count numerators less extra hours: none here.
    Exec(S("UPDATE LESVERDELINGDETAIL SET LTD_URENEXTRA = 0 WHERE LTD_LESVERDELING_FK = 1"));
    TUurverdelingSimulatieForm* form = Open();
    ASSERT_NE(form, nullptr);
    ToonPagina(form, "TSStatSchool");
    auto* school = Widget<QTableWidget>(form, "GStatSchool");
    EXPECT_EQ(Koppen(school), (QStringList{S("Instelling"), S("Uren"), S("Toegekende uren")}));
    ASSERT_EQ(school->rowCount(), 1);
    // The expected text is made with the same formatting routine, so the check holds whatever the
    // decimal separator is.
    const QString half = Sysutils::Format(S("%.5g"), {24.5});
    // The first column is left out of the comparison, which is about the hours.
    EXPECT_EQ(Rij(school, 0).mid(1), (QStringList{S("24"), half}));
    // 24 against 24.5 is within the allotment, so the row is not coloured.
    EXPECT_FALSE(Rood(school, 0));
    // Per kind of hour: the lessons' 20 hours against 24,5; line 3's 4
    // hours without kind of hour and without package.
    auto* soort = Widget<QTableWidget>(form, "GStatSoortUur");
    EXPECT_EQ(Koppen(soort), (QStringList{S("Instelling"), S("Soort uur"), S("Uren"), S("Toegekende uren")}));
    ASSERT_EQ(soort->rowCount(), 2);
    // The order of the two rows is not part of the test, so the row of the lessons is looked up by
    // its code and the other is taken as 1 less that index.
    const int lesRij = Rij(soort, 0).at(1) == S("LES") ? 0 : 1;
    EXPECT_EQ(Rij(soort, lesRij).mid(1), (QStringList{S("LES"), S("20"), half}));
    EXPECT_FALSE(Rood(soort, lesRij));
    EXPECT_EQ(Rij(soort, 1 - lesRij).mid(2), (QStringList{S("4"), QString()}));
    // The cell for the allotment is empty, yet it counts as 0 in the comparison: 4 hours against 0
    // is too many, so the row is red.
    EXPECT_TRUE(Rood(soort, 1 - lesRij));

    // 25 hours: red.
    Lijn(form, 2)->SetUrenTeller(Currency(3));
    ToonPagina(form, "TSStatSchool");
    EXPECT_EQ(Rij(school, 0).at(1), S("25"));
    EXPECT_TRUE(Rood(school, 0));
    // The grade, year, form of education and rubric totals are there too.
    for (const char* grid : {"GStatGraad", "GStatOndVorm", "GStatLeerjaar", "GStatRubricering"})
        EXPECT_EQ(Widget<QTableWidget>(form, grid)->columnCount(), 3) << grid;
    EXPECT_EQ(Koppen(Widget<QTableWidget>(form, "GStatLeerjaar")),
              (QStringList{S("Instelling"), S("Leerjaar"), S("Uren")}));
}

TEST_F(UurverdelingStatistiekTest, TheBoxesCountOnlyTheFilteredLines)
{
    Exec(S("UPDATE LESVERDELINGDETAIL SET LTD_URENEXTRA = 0 WHERE LTD_LESVERDELING_FK = 1"));
    TUurverdelingSimulatieForm* form = Open();
    ASSERT_NE(form, nullptr);
    Trigger(form, "BFilterTonen");
    // The filter is on one subject, but the statistics still count all lines until the page's own
    // box is ticked.
    Widget<TQumoLookupEdit>(form, "LEIngVak")->SetLookupID(13001);
    ToonPagina(form, "TSStatVak");
    auto* ingvak = Widget<QTableWidget>(form, "GStatIngvak");
    EXPECT_EQ(Koppen(ingvak), (QStringList{S("Instelling"), S("Ingericht vak"), S("Rubricering"), S("Uren")}));
    // All lines: three subjects.
    EXPECT_EQ(ingvak->rowCount(), 3);
    auto* box = Widget<QCheckBox>(form, "CBPerVakFiltered");
    // The box can be used because a filter is set; at the end of the test, without one, it is
    // disabled.
    ASSERT_TRUE(box->isEnabled());
    // A click rather than setting the state, as a user would do it; it also requires the box to be
    // enabled.
    box->click();
    ASSERT_EQ(ingvak->rowCount(), 1);
    EXPECT_EQ(Rij(ingvak, 0).last(), S("8"));
    // The same box governs both tables of the subject page, so the one for official subjects
    // shrinks too.
    EXPECT_EQ(Widget<QTableWidget>(form, "GStatOffVak")->rowCount(), 1);
    // The school page counts all lines while its own box is off.
    ToonPagina(form, "TSStatSchool");
    // The boxes are independent: the page for schools still gives all 24 hours after the subject
    // page was narrowed, and drops to the 8 of the chosen subject with its own box.
    EXPECT_EQ(Rij(Widget<QTableWidget>(form, "GStatSchool"), 0).at(1), S("24"));
    Widget<QCheckBox>(form, "CBPerSchoolFiltered")->click();
    EXPECT_EQ(Rij(Widget<QTableWidget>(form, "GStatSchool"), 0).at(1), S("8"));
    // No filter left: the boxes go off.
    Trigger(form, "BFilterLeegmaken");
    EXPECT_FALSE(box->isEnabled());
    // Disabling alone would leave a tick that cannot be removed, so emptying the filter also has
    // to clear it.
    EXPECT_FALSE(box->isChecked());
}

} // namespace
