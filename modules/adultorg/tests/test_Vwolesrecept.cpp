// The weekly recipes of lessons: the line editor's lesson periods and
// checks, the recipe dialog's lines, dates and options with the data of
// job 313 as the server receives it, job 313 on the demo school turning a
// recipe into dated lessons (the weekday, every other week, a holiday
// skipped) and refusing a text outside the recipe grammar, the class
// screen's action, and the auxiliary screen that keeps, uses and forgets
// its recipe.

#include "Dlgvwolesuitrecept.h"
#include "Frmvwoklas.h"
#include "Frmvwoklaslesmomentenuitrecept.h"
#include "adultorg/Vworeceptjobs.h"
#include "rtl/Literal.h"

#include "Modaldialogs.h"
#include "Moduletest.h"
#include "Testpaths.h"
#include "Typing.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "db/Serverjobs.h"
#include "rtl/Datetime.h"
#include "types/Admtypesperiodes.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTimeEdit>

// GoogleTest finds PrintTo by argument-dependent lookup, so both overloads have to stand in the
// namespace of the Qt types. Elsewhere a failed comparison would print the raw contents of the
// strings instead of readable text.
QT_BEGIN_NAMESPACE
static void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}
static void PrintTo(const QStringList& texts, std::ostream* os)
{
    *os << '{' << texts.join(QStringLiteral(" | ")).toStdString() << '}';
}
QT_END_NAMESPACE

namespace {

// A time of day as TDateTime holds it, a fraction of the day: 18:00 is 1080 / 1440 = 0.75 and
// 21:00 is 0.875. The divisor must stay a floating-point number, as an integer division would give
// 0 for each hour below 24.
TDateTime Uur(int h, int m = 0)
{
    return (h * 60 + m) / 1440.0;
}

// A recipe of one line per weekday given, 18:00 to 21:00, 3 periods.
QString Recept(std::initializer_list<TDag> dagen)
{
    // The three IDs of -1 mean that the line names no teacher, room or lesson place. The lessons
    // the job makes from such a line still carry a room and a lesson place, so those come from the
    // server's side and not from the recipe.
    TLesRecept recept;
    for (TDag dag : dagen) {
        TLesReceptItem* item = recept.Add();
        item->SetDag(dag);
        item->SetVan(Uur(18));
        item->SetTot(Uur(21));
        item->SetDuur(Currency(3));
        item->SetLesgeverID(-1);
        item->SetLokaalID(-1);
        item->SetLesplaatsID(-1);
    }
    // The recipe travels as text: this is the same form the dialog sends as the last job parameter
    // and ReadRecept parses again.
    return Admtypes::LesmomentAsString(recept);
}

class VwolesreceptTest : public TModuleTest
{
protected:
    VwolesreceptTest() : TModuleTest("VwolesreceptTest") {}

    // Puts a recorder around the real job. The job is registered first, so that its handler can be
    // fetched; the original Execute is copied into the lambda, and registering under the same name
    // again replaces the handler. Without that copy the recorder would call itself. Recording
    // comes before the execution, so a job that is refused is in FJobs too.
    void PrepareServer() override
    {
        Vworeceptjobs::RegisterVworeceptJobs(FServer.Server());
        TServerJobHandler handler = FServer.Server().JobHandler(Vworeceptjobs::JobLesmomentenUitRecept);
        const auto execute = handler.Execute;
        handler.Execute = [this, execute](TEmbeddedSession& session, int jobID, const QVariant& data) {
            FJobs << std::make_pair(jobID, data.toList());
            return execute(session, jobID, data);
        };
        FServer.Server().RegisterJobHandler(Vworeceptjobs::JobLesmomentenUitRecept, handler);
    }

    void SetUp() override
    {
        TModuleTest::SetUp();
        LoadModule("adultorg");
    }

    // Runs the job directly, without a dialog. The list has a fixed order of six values: class ID,
    // module variants as text, option bits, first date, last date and recipe text. A refusal by
    // the server comes back as an EServerError, which the grammar test catches.
    void Run(const QVariantList& data)
    {
        Serverjobs::ExecuteJob(*FServer.Connection(), Vworeceptjobs::JobLesmomentenUitRecept, 0,
                               Serverjobs::CreateJobData(data));
    }

    // The lessons of one module variant as one text each, the columns joined by a bar and an empty
    // column left blank. SUBSTR counts from 1: characters 1 to 10 are the date and 12 to 16 the
    // hours and minutes. VWL_LESUREN is the stored currency, scaled by 10000, so 3 periods read
    // 30000. Sorting is by date alone, so two lessons on one day would have no certain order.
    QStringList Lessen(int imv)
    {
        return Rows(S("SELECT SUBSTR(VWL_DATUM, 1, 10), SUBSTR(VWL_VANUUR, 12, 5), SUBSTR(VWL_TOTUUR, 12, 5), "
                      "VWL_LESUREN, VWL_LOKAAL_FK, VWL_LESPLAATS_FK FROM VWOLESMOMENT "
                      "WHERE VWL_INGMODULEVARIANT_FK = %1 ORDER BY VWL_DATUM").arg(imv));
    }

    // The job ID and parameters of each execution, oldest first. GoogleTest builds a new fixture
    // for each test, so the list starts empty.
    QList<std::pair<int, QVariantList>> FJobs;
};

// A lesson period is 50 minutes, and the editor computes (end - start - pause) / 50 whenever a
// time or the pause changes. 18:00 to 21:00 with a pause of 30 gives 150 / 50 = 3; a pause of 200
// gives -20 / 50 = -0,4. A number of periods typed by hand therefore has to come after the times
// and the pause, or it is overwritten.
TEST_F(VwolesreceptTest, TheEditorComputesTheLessonPeriodsAndChecksTheLine)
{
    TLesRecept recept;
    TLesReceptItem* item = recept.Add();
    TVWOEditReceptForm editor;
    editor.SetLokaalLesplaatsVerplicht(false);
    editor.SetRecept(item);
    // Without lists the line takes those of the module variant and the class.
    EXPECT_TRUE(editor.findChild<QLabel*>(S("LULokaalUitleg"))->isVisibleTo(&editor));
    // No day selected, so that the first click on OK stops at the day check although the times and
    // periods are in order.
    editor.CBDag()->setCurrentIndex(-1);
    editor.TEVan()->setTime(QTime(18, 0));
    // The end follows the start at two hours.
    EXPECT_EQ(editor.TETot()->time(), QTime(20, 0));
    // Set after the start, because changing the start has just moved the end to 20:00; in the
    // reverse order the 21:00 could be lost.
    editor.TETot()->setTime(QTime(21, 0));
    Typing::Type(editor.EDPauze(), S("30"));
    EXPECT_EQ(editor.EDLestijden()->text(), S("3"));
    editor.BOK()->click();
    EXPECT_EQ(FDialogs.Texts(), QStringList{S("Gelieve een dag te selecteren")});
    FDialogs.Clear();
    // The list of days starts at Monday with index 0, so index 1 is Tuesday, as the line shows at
    // the end of the test.
    editor.CBDag()->setCurrentIndex(1);
    Typing::Type(editor.EDPauze(), S("200"));
    EXPECT_EQ(editor.EDLestijden()->text(), S("-0,4"));
    editor.BOK()->click();
    EXPECT_EQ(FDialogs.Texts(), QStringList{S("De duur bevat geen geldig aantal")});
    FDialogs.Clear();
    // Equal times: the time check passes, the periods do not.
    Typing::Type(editor.EDPauze(), S("0"));
    editor.TEVan()->setTime(QTime(19, 0));
    editor.TETot()->setTime(QTime(19, 0));
    EXPECT_EQ(editor.EDLestijden()->text(), S("0"));
    editor.BOK()->click();
    EXPECT_EQ(FDialogs.Texts(), QStringList{S("De duur bevat geen geldig aantal")});
    FDialogs.Clear();
    // An end before the start.
    editor.TEVan()->setTime(QTime(18, 0));
    // An hour before the start the computed periods would be negative as well. Typing 1 over them
    // leaves the order of the times as the one thing to refuse.
    editor.TETot()->setTime(QTime(17, 0));
    Typing::Type(editor.EDLestijden(), S("1"));
    editor.BOK()->click();
    EXPECT_EQ(FDialogs.Texts(), QStringList{S("De starttijd moet voor de eindtijd liggen")});
    FDialogs.Clear();
    // More periods than the span holds.
    editor.TETot()->setTime(QTime(19, 40));
    // 2,5 periods take 125 minutes, while 18:00 to 19:40 holds 100. The 2 periods typed next fill
    // those 100 minutes exactly and may stay, so the negative pause is then what gets refused.
    Typing::Type(editor.EDLestijden(), S("2,5"));
    editor.BOK()->click();
    ASSERT_EQ(FDialogs.Count(), 1);
    EXPECT_TRUE(FDialogs.Last().Text.startsWith(S("Lestijd van de les in minuten (125)")));
    FDialogs.Clear();
    Typing::Type(editor.EDLestijden(), S("2"));
    Typing::Type(editor.EDPauze(), S("-5"));
    editor.BOK()->click();
    EXPECT_EQ(FDialogs.Texts(), QStringList{S("De Pauze bevat geen geldig aantal")});
    FDialogs.Clear();
    // The pause back at 0 makes the periods 100 / 50 = 2 again, the value the accepted line must
    // hold below.
    Typing::Type(editor.EDPauze(), S("0"));
    editor.CBAfstand()->setChecked(true);
    editor.BOK()->click();
    EXPECT_EQ(FDialogs.Texts(), QStringList());
    EXPECT_EQ(item->Dag(), TDag::dinsdag);
    EXPECT_EQ(item->Duur(), Currency(2));
    EXPECT_TRUE(item->AfstandsMoment());
    EXPECT_EQ(item->LokaalID(), -1);
}

// The counterpart of the previous test: here the requirement is not switched off and both lists
// are given, so a line without room and lesson place is refused until both are chosen.
TEST_F(VwolesreceptTest, RoomAndLessonPlaceAreRequiredWhenTheListsAreGiven)
{
    TQumoClientDataSet lokalen(S("DSPSelectLokaalPerIS"));
    lokalen.SetConnection(FServer.Connection());
    // The school must be filled in before Open, since the query is run with the parameter values
    // of that moment.
    lokalen.ParamByName(S("IS_ID"))->SetValue(7701);
    lokalen.Open();
    TQumoClientDataSet lesplaatsen(S("DSPSelectVWOLesplaats"));
    lesplaatsen.SetConnection(FServer.Connection());
    lesplaatsen.ParamByName(S("IS_ID"))->SetValue(7701);
    lesplaatsen.Open();
    TLesRecept recept;
    TLesReceptItem* item = recept.Add();
    item->SetVan(Uur(18));
    item->SetTot(Uur(21));
    item->SetDuur(Currency(3));
    item->SetLokaalID(-1);
    item->SetLesplaatsID(-1);
    TVWOEditReceptForm editor;
    editor.SetLokalen(&lokalen);
    editor.SetLesplaatsen(&lesplaatsen);
    editor.SetRecept(item);
    // The editor shows the duration stored in the line and does not recompute it on loading: 180
    // minutes without a pause would have given 3,6.
    EXPECT_EQ(editor.EDLestijden()->text(), S("3"));
    editor.BOK()->click();
    EXPECT_EQ(FDialogs.Texts(), QStringList{S("Lesplaats en lokaal zijn verplicht indien het geen buitenschoolse activiteit is.")});
    FDialogs.Clear();
    editor.LULokaal()->SetLookupID(98401);
    editor.LULesplaats()->SetLookupID(98402);
    editor.BOK()->click();
    EXPECT_EQ(FDialogs.Texts(), QStringList());
    // Accepting writes the descriptions to the line along with the IDs; the dialog's grid has
    // texts to show without a lookup of its own.
    EXPECT_EQ(item->LokaalID(), 98401);
    EXPECT_EQ(item->Lokaal(), S("S101 Leslokaal Stationsstraat 101"));
    EXPECT_EQ(item->Lesplaats(), S("2 Filiaal Molenwijk"));
}

// Follows a recipe from the line editor through the dialog and the job to the stored lessons.
// Class 7703 is the one whose lessons are kept under module variant 97403.
TEST_F(VwolesreceptTest, TheDialogComposesTheRecipeAndRunsTheJob)
{
    auto* klassen = dynamic_cast<TVWOKlasForm*>(Mgrdock::NewQumoFormWithBrowser(nullptr, S("TVWOKlasForm")));
    ASSERT_NE(klassen, nullptr);
    ASSERT_TRUE(klassen->MasterBrowserSource()->DataSet()->Locate(S("IS_ID"), 7701));
    ASSERT_TRUE(klassen->CDSVWOKlas()->Locate(S("VWK_ID"), 7703));
    TVWOLesUitReceptDialoog dialog;
    dialog.SetBronScherm(klassen);
    dialog.SetLokalen(klassen->CDSLokalen());
    dialog.SetKlasID(7703);
    dialog.SetDatum(1, QDate(2024, 9, 1));
    dialog.SetDatum(2, QDate(2028, 8, 31));
    // Of the three defaults just the second, the room, is given; it turns up in the first new line
    // below.
    dialog.SetStandaard(-1, 98401, -1);
    // The options are bits added together: 51 = 1 + 2 + 16 + 32. Clearing the registration moment
    // further on takes off 32 and leaves 19.
    EXPECT_EQ(dialog.GetOpties(), 51);
    // A date that was never set reads as day zero of TDateTime, 30 December 1899.
    EXPECT_EQ(dialog.GetDatum(3), QDate(1899, 12, 30));
    EXPECT_EQ(dialog.GRecept()->columnCount(), 10);
    EXPECT_FALSE(dialog.BOK()->isEnabled());
    EXPECT_FALSE(dialog.BBewerk()->isEnabled());

    // The first line takes the default room.
    Modaldialogs::OnModal<TVWOEditReceptForm>([](TVWOEditReceptForm& editor) {
        editor.CBDag()->setCurrentIndex(0);
        editor.TEVan()->setTime(QTime(18, 0));
        editor.TETot()->setTime(QTime(21, 0));
        Typing::Type(editor.EDPauze(), S("30"));
        editor.BOK()->click();
    });
    // The line gets a room but no lesson place, so with the requirement on, the editor would
    // refuse it and stay open.
    dialog.SetLokaalLesplaatsVerplicht(false);
    dialog.BNieuw()->click();
    ASSERT_EQ(dialog.Recept().Count(), 1);
    EXPECT_EQ(dialog.Recept().GetR(0)->LokaalID(), 98401);
    EXPECT_EQ(dialog.GRecept()->item(0, 7)->text(), S("S101 Leslokaal Stationsstraat 101"));
    EXPECT_EQ(dialog.GRecept()->item(0, 1)->text(), S("maandag"));
    EXPECT_EQ(dialog.GRecept()->item(0, 2)->text(), S("18:00"));
    EXPECT_EQ(dialog.GRecept()->item(0, 5)->text(), S("3,00"));
    // A new line copies the last; cancelling its editor takes it away.
    Modaldialogs::OnModal<TVWOEditReceptForm>([](TVWOEditReceptForm& editor) {
        EXPECT_EQ(editor.CBDag()->currentIndex(), 0);
        EXPECT_EQ(editor.TEVan()->time(), QTime(18, 0));
        editor.reject();
    });
    dialog.BNieuw()->click();
    EXPECT_EQ(dialog.Recept().Count(), 1);
    Modaldialogs::OnModal<TVWOEditReceptForm>([](TVWOEditReceptForm& editor) {
        // Just the day is changed; the room and the 3 periods checked below have come over from
        // the first line. Index 3 is Thursday.
        editor.CBDag()->setCurrentIndex(3);
        editor.BOK()->click();
    });
    dialog.BNieuw()->click();
    ASSERT_EQ(dialog.Recept().Count(), 2);
    EXPECT_EQ(dialog.Recept().GetR(1)->Dag(), TDag::donderdag);
    EXPECT_EQ(dialog.Recept().GetR(1)->LokaalID(), 98401);
    EXPECT_EQ(dialog.Recept().GetR(1)->Duur(), Currency(3));

    // Four years apart is refused, three are accepted.
    ASSERT_TRUE(dialog.BOK()->isEnabled());
    dialog.BOK()->click();
    EXPECT_EQ(FDialogs.Texts(), QStringList{S("Er is meer dan 3 jaar tussen de van en tot datum.\r\nVermoedelijk zal "
                                              "dit niet correct zijn.")});
    FDialogs.Clear();
    // The refusal happens in the dialog, before anything is sent to the server.
    EXPECT_TRUE(FJobs.isEmpty());
    dialog.SetDatum(1, QDate(2026, 10, 19));
    dialog.SetDatum(2, QDate(2026, 10, 30));
    dialog.findChild<QCheckBox*>(S("CBRegistratiemoment"))->setChecked(false);
    dialog.BOK()->click();
    EXPECT_EQ(FDialogs.Texts(), QStringList());
    ASSERT_EQ(FJobs.size(), 1);
    EXPECT_EQ(FJobs.first().first, 0);
    // The parameters in the order the job reads them. The dates go as TDateTime numbers, days
    // since 30 December 1899, and the recipe as the very text the dialog returns from ReceptTekst.
    const QVariantList data = FJobs.first().second;
    ASSERT_EQ(data.size(), 6);
    EXPECT_EQ(data.at(0).toInt(), 7703);
    EXPECT_EQ(data.at(1).toString(), QString());
    EXPECT_EQ(data.at(2).toInt(), 19);
    EXPECT_DOUBLE_EQ(data.at(3).toDouble(), Sysutils::QDateToDateTime(QDate(2026, 10, 19)));
    EXPECT_DOUBLE_EQ(data.at(4).toDouble(), Sysutils::QDateToDateTime(QDate(2026, 10, 30)));
    EXPECT_EQ(data.at(5).toString(), dialog.ReceptTekst());
    // Monday the 19th and Thursday the 22nd; the autumn holiday from the 26th.
    EXPECT_EQ(Lessen(97403), (QStringList{S("2026-09-07|18:30|21:30|30000|98401|"), S("2026-09-14|18:30|21:30|30000|98401|"),
                                          S("2026-10-19|18:00|21:00|30000|98401|98401"),
                                          S("2026-10-22|18:00|21:00|30000|98401|98401")}));

    // Deleting the only line leaves one empty row and nothing to edit.
    TVWOLesUitReceptDialoog leeg;
    Modaldialogs::OnModal<TVWOEditReceptForm>([](TVWOEditReceptForm& editor) {
        editor.CBDag()->setCurrentIndex(2);
        // Just the start is set: the end follows at 11:00, which gives 120 / 50 = 2,4 periods,
        // enough for the line to be accepted.
        editor.TEVan()->setTime(QTime(9, 0));
        editor.BOK()->click();
    });
    leeg.BNieuw()->click();
    ASSERT_EQ(leeg.Recept().Count(), 1);
    // Without the lists the grid has 6 columns instead of 10.
    EXPECT_EQ(leeg.GRecept()->columnCount(), 6);
    leeg.BVerwijder()->click();
    EXPECT_EQ(leeg.Recept().Count(), 0);
    // The grid keeps one row even without lines, so its row count does not tell how many lines the
    // recipe has; Recept().Count() does.
    EXPECT_EQ(leeg.GRecept()->rowCount(), 1);
    EXPECT_FALSE(leeg.BBewerk()->isEnabled());
    EXPECT_FALSE(leeg.BVerwijder()->isEnabled());
    delete klassen;
}

TEST_F(VwolesreceptTest, TheClassScreensActionOpensTheDialogOnTheClass)
{
    auto* klassen = dynamic_cast<TVWOKlasForm*>(Mgrdock::NewQumoFormWithBrowser(nullptr, S("TVWOKlasForm")));
    ASSERT_NE(klassen, nullptr);
    ASSERT_TRUE(klassen->MasterBrowserSource()->DataSet()->Locate(S("IS_ID"), 7701));
    ASSERT_TRUE(klassen->CDSVWOKlas()->Locate(S("VWK_ID"), 7704));
    // The checks inside the handler run just when the dialog appears. This flag makes the test
    // fail if the action opens nothing.
    bool getoond = false;
    Modaldialogs::OnModal<TVWOLesUitReceptDialoog>([&](TVWOLesUitReceptDialoog& dialog) {
        getoond = true;
        EXPECT_EQ(dialog.windowTitle(), S("Geef het recept:"));
        EXPECT_EQ(dialog.GetDatum(1), QDate(2026, 9, 8));
        EXPECT_EQ(dialog.GetDatum(2), QDate(2027, 6, 15));
        EXPECT_EQ(dialog.GetOpties(), 51);
        EXPECT_EQ(dialog.GRecept()->columnCount(), 10);
        // The editor opens from within the dialog, so its handler is set inside the dialog's own,
        // before BNieuw is clicked.
        Modaldialogs::OnModal<TVWOEditReceptForm>([](TVWOEditReceptForm& editor) {
            // The class's default room; the lesson place is still to choose,
            // among those of the class's location.
            EXPECT_EQ(editor.LULokaal()->GetLookupID(), 98402);
            editor.CBDag()->setCurrentIndex(1);
            editor.TEVan()->setTime(QTime(19, 0));
            editor.TETot()->setTime(QTime(21, 30));
            Typing::Type(editor.EDLestijden(), S("3"));
            // The first OK is refused for want of a lesson place and leaves the editor open; the
            // second, after the choice, closes it. The one message is checked after the action.
            editor.BOK()->click();
            editor.LULesplaats()->SetLookupID(98401);
            editor.BOK()->click();
        });
        dialog.BNieuw()->click();
        // The period is narrowed from the class's own dates to two weeks, with Tuesdays on 10 and
        // 17 November; the last lesson is therefore that of the 17th.
        dialog.SetDatum(1, QDate(2026, 11, 9));
        dialog.SetDatum(2, QDate(2026, 11, 20));
        dialog.BOK()->click();
    });
    Trigger(klassen, "ALessenUitRecept");
    EXPECT_TRUE(getoond);
    EXPECT_EQ(FDialogs.Texts(), QStringList{S("Lesplaats en lokaal zijn verplicht indien het geen buitenschoolse activiteit is.")});
    FDialogs.Clear();
    ASSERT_EQ(FJobs.size(), 1);
    const QVariantList data = FJobs.first().second;
    ASSERT_EQ(data.size(), 6);
    EXPECT_EQ(data.at(0).toInt(), 7704);
    EXPECT_EQ(data.at(1).toString(), QString());
    EXPECT_EQ(data.at(2).toInt(), 51);
    EXPECT_DOUBLE_EQ(data.at(3).toDouble(), Sysutils::QDateToDateTime(QDate(2026, 11, 9)));
    EXPECT_DOUBLE_EQ(data.at(4).toDouble(), Sysutils::QDateToDateTime(QDate(2026, 11, 20)));
    EXPECT_TRUE(data.at(5).toString().startsWith(S("object Recept: TLesmomentRecept")));
    EXPECT_EQ(Lessen(97404).last(), S("2026-11-17|19:00|21:30|30000|98402|98401"));
    // The rooms show all again afterwards.
    EXPECT_FALSE(klassen->CDSLokalen()->Filtered());
    delete klassen;
}

TEST_F(VwolesreceptTest, TheJobMakesTheLessonsOfTheRecipe)
{
    // The period holds five Mondays: 19 and 26 October, 2, 9 and 16 November. The first run drops
    // 26 October and 2 November for the holiday and makes three lessons.
    const double van = Sysutils::QDateToDateTime(QDate(2026, 10, 19));
    const double tot = Sysutils::QDateToDateTime(QDate(2026, 11, 16));
    // Every Monday but those of the autumn holiday; the lessons of the
    // period are made anew.
    Run({7703, QString(), 51, van, tot, Recept({TDag::maandag})});
    EXPECT_EQ(Lessen(97403), (QStringList{S("2026-09-07|18:30|21:30|30000|98401|"), S("2026-09-14|18:30|21:30|30000|98401|"),
                                          S("2026-10-19|18:00|21:00|30000|98401|98401"),
                                          S("2026-11-09|18:00|21:00|30000|98401|98401"),
                                          S("2026-11-16|18:00|21:00|30000|98401|98401")}));
    // The dates and the registration moment follow the lessons.
    EXPECT_EQ(Rows(S("SELECT IMV_LESVAN, IMV_LESTOT, IMV_REGISTRATIEMOMENT FROM VWOINGMODULEVARIANT WHERE IMV_ID = 97403")),
              QStringList{S("2026-10-19|2026-11-16|2026-10-28")});
    EXPECT_EQ(Rows(S("SELECT VWK_VAN, VWK_TOT FROM VWOKLAS WHERE VWK_ID = 7703")), QStringList{S("2026-09-07|2027-01-25")});

    // Every other week, holidays included, the lessons there kept: 19/10,
    // 2/11 and 16/11 again.
    Exec(S("DELETE FROM VWOLESMOMENT WHERE VWL_INGMODULEVARIANT_FK = 97403"));
    // The options add up to 76 and share no bit with the 51 used before. Counting by two weeks
    // from 19 October skips 26 October and 9 November; 2 November lies in the holiday and is made
    // all the same. The module variant is passed as text.
    Run({7703, S("97403"), 4 + 8 + 64, van, tot, Recept({TDag::maandag})});
    EXPECT_EQ(Lessen(97403), (QStringList{S("2026-10-19|18:00|21:00|30000|98401|98401"),
                                          S("2026-11-02|18:00|21:00|30000|98401|98401"),
                                          S("2026-11-16|18:00|21:00|30000|98401|98401")}));
    // Nothing adjusted without the bits.
    EXPECT_EQ(Rows(S("SELECT IMV_LESVAN, IMV_LESTOT FROM VWOINGMODULEVARIANT WHERE IMV_ID = 97403")),
              QStringList{S("2026-10-19|2026-11-16")});
}

// Each text departs from a valid recipe in one way: another class name, an object nested in it, an
// unknown property, or no recipe at all. If the writer's layout changed and a replace found
// nothing, the text would stay valid and the test would fail as accepted.
TEST_F(VwolesreceptTest, TheJobReadsTheRecipeGrammarOnly)
{
    const double van = Sysutils::QDateToDateTime(QDate(2026, 10, 19));
    const double tot = Sysutils::QDateToDateTime(QDate(2026, 11, 16));
    const QString goed = Recept({TDag::dinsdag});
    QString andereKlasse = goed;
    andereKlasse.replace(S("TLesmomentRecept"), S("TQumoShellExecute"));
    QString genest = goed;
    genest.replace(S("  LesRecept = <"), S("  object Kind: TLesmomentRecept\n  end\n  LesRecept = <"));
    QString eigenschap = goed;
    eigenschap.replace(S("Dag = dinsdag"), S("Bestand = 'x.sh'"));
    for (const QString& tekst : {andereKlasse, genest, eigenschap, S("rm -rf /"), QString()}) {
        SCOPED_TRACE(tekst.toStdString());
        try {
            Run({7703, QString(), 51, van, tot, tekst});
            FAIL() << "accepted";
        } catch (const EServerError& e) {
            // Just the start of the message is compared, as the rest may differ with the kind of
            // error.
            EXPECT_TRUE(e.Message().startsWith(S("Ongeldig lesrecept: "))) << e.Message().toStdString();
        }
    }
    // Nothing changed.
    EXPECT_EQ(Lessen(97403).size(), 2);
    // The reader gives the lines the writer wrote.
    const QList<Vworeceptjobs::TReceptRegel> regels = Vworeceptjobs::ReadRecept(Recept({TDag::maandag, TDag::zondag}));
    ASSERT_EQ(regels.size(), 2);
    // Days count from Monday as 0, so Sunday is 6.
    EXPECT_EQ(regels.at(1).Dag, 6);
    EXPECT_EQ(regels.at(0).Van, QTime(18, 0));
    EXPECT_EQ(regels.at(0).Tot, QTime(21, 0));
    EXPECT_EQ(regels.at(0).Duur, Currency(3));
    EXPECT_EQ(regels.at(0).LokaalID, -1);
    // A recipe without lines is still valid text and gives an empty list, not an error.
    EXPECT_TRUE(Vworeceptjobs::ReadRecept(Admtypes::LesmomentAsString(TLesRecept())).isEmpty());
}

// A plain TEST, since reading a file needs no server or module. It checks the reader against text
// that this program's own writer did not make, and is skipped when that file cannot be opened.
TEST(Vwolesrecept, TheReaderReadsTheRecipeFreePascalWrites)
{
    QFile file(QDir(Testpaths::Path(Testpaths::OracleDir)).filePath(S("lesrecept.txt")));
    if (!file.open(QIODevice::ReadOnly))
        GTEST_SKIP() << "no recipe of Free Pascal: run the test through CTest (oracle.lesrecept)";
    const QList<Vworeceptjobs::TReceptRegel> regels = Vworeceptjobs::ReadRecept(QString::fromUtf8(file.readAll()));
    ASSERT_EQ(regels.size(), 2);
    const Vworeceptjobs::TReceptRegel& dinsdag = regels.at(0);
    EXPECT_EQ(dinsdag.Dag, 1);
    EXPECT_EQ(dinsdag.Van, QTime(18, 30));
    EXPECT_EQ(dinsdag.Tot, QTime(21, 0));
    // 18:30 to 21:00 is 150 minutes, less the pause of 5 is 145, and 145 / 50 = 2,9 periods: 29000
    // in the raw scale of 10000. The Saturday line has 200 minutes, which is 4 periods.
    EXPECT_EQ(dinsdag.Duur, Currency::FromRaw(29000));
    EXPECT_EQ(dinsdag.LesgeverID, 7);
    EXPECT_EQ(dinsdag.LokaalID, 12);
    EXPECT_EQ(dinsdag.LesplaatsID, 3);
    EXPECT_EQ(dinsdag.Pauze, 5);
    EXPECT_FALSE(dinsdag.AfstandsMoment);
    const Vworeceptjobs::TReceptRegel& zaterdag = regels.at(1);
    EXPECT_EQ(zaterdag.Dag, 5);
    EXPECT_EQ(zaterdag.Van, QTime(9, 0));
    EXPECT_EQ(zaterdag.Tot, QTime(12, 20));
    EXPECT_EQ(zaterdag.Duur, Currency(4));
    EXPECT_EQ(zaterdag.LesgeverID, -1);
    EXPECT_TRUE(zaterdag.AfstandsMoment);
}

// On this screen the order counts: preparing opens the classes and enables the recipe button, the
// dialog then supplies a recipe, and executing sends it to the job for the ticked classes.
TEST_F(VwolesreceptTest, TheAuxiliaryScreenKeepsUsesAndForgetsItsRecipe)
{
    QPointer<TQumoForm> form;
    Qumodlg::RunAction(
        [&] { form = Mgrdock::NewQumoFormWithBrowser(nullptr, S("TVWOKlasLesMomentenUitReceptForm")); });
    auto* scherm = dynamic_cast<TVWOKlasLesMomentenUitReceptForm*>(form.data());
    ASSERT_NE(scherm, nullptr) << FDialogs.Texts().join(u'|').toStdString();
    EXPECT_EQ(scherm->Caption(), S("Struc VWO: Hulpschermen - klas lesmomenten uit recept"));
    ASSERT_NE(scherm->GetMasterBrowserForm(), nullptr);
    EXPECT_EQ(scherm->GetMasterBrowserForm()->ClassName(), S("TBrowseVWOInstellingStructHulpschermenForm"));
    ASSERT_TRUE(scherm->MasterBrowserSource()->DataSet()->Locate(S("IS_ID"), 7701));
    EXPECT_FALSE(scherm->BRecept()->isEnabled());
    Trigger(scherm, "AVoorbereiden");
    ASSERT_TRUE(scherm->CDSKlassen->Active());
    EXPECT_TRUE(scherm->BRecept()->isEnabled());
    // The classes are loaded but there is no recipe yet, so there is nothing to execute.
    EXPECT_FALSE(Enabled(scherm, "AUitvoeren"));

    // Cancelling the dialog keeps no recipe.
    Modaldialogs::OnModal<TVWOLesUitReceptDialoog>([](TVWOLesUitReceptDialoog& dialog) { dialog.reject(); });
    scherm->BRecept()->click();
    EXPECT_FALSE(scherm->HeeftRecept());

    Modaldialogs::OnModal<TVWOLesUitReceptDialoog>([](TVWOLesUitReceptDialoog& dialog) {
        // No teacher, room or lesson place columns.
        EXPECT_EQ(dialog.GRecept()->columnCount(), 6);
        Modaldialogs::OnModal<TVWOEditReceptForm>([](TVWOEditReceptForm& editor) {
            editor.CBDag()->setCurrentIndex(1);
            editor.TEVan()->setTime(QTime(19, 0));
            editor.TETot()->setTime(QTime(21, 30));
            Typing::Type(editor.EDLestijden(), S("3"));
            editor.BOK()->click();
        });
        dialog.BNieuw()->click();
        dialog.SetDatum(1, QDate(2026, 11, 9));
        dialog.SetDatum(2, QDate(2026, 11, 20));
        dialog.BOK()->click();
    });
    scherm->BRecept()->click();
    ASSERT_TRUE(scherm->HeeftRecept());
    // Here OK in the dialog just hands the recipe to the screen; on the class screen the same
    // button runs the job at once.
    EXPECT_TRUE(FJobs.isEmpty());
    EXPECT_EQ(scherm->Opties(), 51);
    // Only the Spanish class.
    ASSERT_TRUE(scherm->CDSKlassen->Locate(S("VWK_ID"), 7703));
    scherm->CDSKlassen->Edit();
    // Unticks class 7703, which leaves 7704 as the one class to send. The Post puts the change in
    // the dataset before the action reads it.
    scherm->CDSKlassen->FieldByName(scherm->CDSKlassen->CheckField())->SetAsString(S("-"));
    scherm->CDSKlassen->Post();
    Trigger(scherm, "AUitvoeren");
    EXPECT_EQ(FDialogs.Texts(), QStringList{S("Taak met succes uitgevoerd")});
    FDialogs.Clear();
    ASSERT_EQ(FJobs.size(), 1);
    EXPECT_EQ(FJobs.first().second.at(0).toInt(), 7704);
    EXPECT_EQ(FJobs.first().second.at(5).toString(), scherm->ReceptTekst());
    // The same lesson as through the class screen, but with room and lesson place filled in by the
    // server, as this recipe could not name them.
    EXPECT_EQ(Lessen(97404).last(), S("2026-11-17|19:00|21:30|30000|98402|98401"));
    Trigger(scherm, "ALeegmaken");
    EXPECT_FALSE(scherm->HeeftRecept());
}

} // namespace
