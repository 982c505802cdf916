// The list of refused Davinci deletions, driven through a small screen
// derived here as the adult-education screens derive it, opened from the
// list of adult-education institutions. Job 377 on the server is a handler
// of the test that lists three deletions and records what it receives.

#include "Schermtest.h"
#include "rtl/Literal.h"

#include "Frmbrowsevwoinstelling.h"
#include "Frmvwodavincisyncverwijderbase.h"
#include "db/Db.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"

#include <QAction>
#include <QAbstractButton>
#include <QRadioButton>

namespace {

// Used for registering the handler and inserting its rows. The SQL texts below spell the number
// out as 377, so the two have to stay equal.
constexpr int cJob = TVWODavinciSyncVerwijderBaseForm::JobDavinciSyncDeletes;

// The smallest screen that can drive the base class: it supplies the choices for "Keuze controle"
// and tells which kind of synchronisation the chosen one stands for. Fetching, resending and
// cleaning all come from the base.
class TTestDavinciForm : public TVWODavinciSyncVerwijderBaseForm
{
    QUMO_FORM_CLASS(TTestDavinciForm)
public:
    explicit TTestDavinciForm(QWidget* parent = nullptr) : TVWODavinciSyncVerwijderBaseForm(parent)
    {
        // The number is the tag that KeuzeControleTag() returns while this choice is ticked. The
        // radio buttons are numbered from 0 in the order of adding, so RBKeuze0 gives kind 4 and
        // RBKeuze1 gives kind 5.
        AddKeuzeControle(S("Stap 1: Les"), 4);
        AddKeuzeControle(S("Stap 2: Ingerichte modulevariant"), 5);
    }
    // Reaches the server as the second value of the job's data: with the second choice ticked,
    // prepare receives 7701 and 5.
    int GetSyncTYpe() override { return KeuzeControleTag(); }
};

// One step of job 377 as the server received it.
struct TStap
{
    QString Kind; // "prepare", "execute", "clean"
    int JobID = 0;
    QVariantList Data;
    // Without the offset of 9000000000, so 9000000002 is stored as 2. It stays empty for the other
    // two kinds of step.
    QList<int> Aangevinkt; // execute: the ticked rows' J_BIGINT1
};

// Replaces job 377 by a handler that appends each call to Stappen, so the tests can check which
// steps the screen asked for, in what order and with what data. The tests compare right after a
// click or trigger without waiting, so they count on the step being finished when that call
// returns.
class DavinciTest : public SchermTest
{
protected:
    void SetUp() override
    {
        // Must come first: the form manager and Server are used right after it.
        SchermTest::SetUp();
        FormManager().RegisterForm(FormClass<TTestDavinciForm>(), S("tests"), QString());
        TServerJobHandler handler;
        handler.RightsKey = S("*");
        handler.Prepare = [this](TEmbeddedSession& session, int jobID, const QVariant& data) {
            Stappen.append({S("prepare"), jobID, data.toList(), {}});
            // Plays the server's answer: three rows, all unticked ("-"), with the IDs 9000000001
            // to 9000000003. Those don't fit in 32 bits, so a screen that shortened them would
            // show it.
            for (int i = 1; i <= 3; ++i)
                session.InsertJobRow(cJob, jobID, 0,
                                     {{S("J_BIGINT1"), 9000000000LL + i},
                                      {S("J_TEXT1"), S("dv-%1").arg(i)},
                                      {S("J_TEXT2"), S("token-%1").arg(i)},
                                      {S("J_SHORTTEXT1"), S("R")},
                                      {S("J_SHORTTEXT2"), S("F")},
                                      {S("J_EXTRALONGTEXT3"), S("Verwijderen geweigerd")},
                                      {S("J_MEMO"), S("Details van fout %1").arg(i)},
                                      {S("J_BOOLEAN1"), S("-")}});
        };
        handler.Execute = [this](TEmbeddedSession& session, int jobID, const QVariant& data) {
            TStap stap{S("execute"), jobID, data.toList(), {}};
            // Reads the ticks from the server's table while the job executes, not from the screen.
            // A tick that the client hadn't stored yet would be missing here. Ordering by J_ID
            // gives the rows in the order prepare inserted them.
            QSqlQuery rows = session.Exec(S("SELECT J_BIGINT1 FROM JOBDATA WHERE J_JOBID = :JOB AND J_JOBTYPE = 377 "
                                            "AND J_BOOLEAN1 = '+' ORDER BY J_ID"),
                                          {{S("JOB"), jobID}});
            while (rows.next())
                stap.Aangevinkt << int(rows.value(0).toLongLong() - 9000000000LL);
            Stappen.append(stap);
            return TJobResult{};
        };
        handler.Clean = [this](TEmbeddedSession&, int jobID, const QVariant& data) {
            Stappen.append({S("clean"), jobID, data.toList(), {}});
        };
        Server->Server().RegisterJobHandler(cJob, handler);
    }

    // Opens the screen with the adult-education list as its master, as in daily use; the current
    // row there supplies the institution. With false it gets no master, so that a test can see
    // what happens without an institution.
    TTestDavinciForm* Open(bool withMaster = true)
    {
        TDataSource* master = nullptr;
        if (withMaster) {
            auto* browse = dynamic_cast<TBrowseVWOInstellingForm*>(
                FormManager().CreateForm(nullptr, S("TBrowseVWOInstellingForm")));
            EXPECT_NE(browse, nullptr);
            Keep(browse);
            master = browse->DSBrowse();
        }
        auto* form = dynamic_cast<TTestDavinciForm*>(FormManager().CreateForm(nullptr, S("TTestDavinciForm"), master));
        EXPECT_NE(form, nullptr);
        Keep(form);
        return form;
    }

    static void Kies(QWidget* form, int index)
    {
        // Ticks the radio button as a user would, counted from 0. An index without a button would
        // give a null pointer here.
        form->findChild<QRadioButton*>(S("RBKeuze%1").arg(index))->setChecked(true);
    }

    QStringList Kinds() const
    {
        QStringList kinds;
        for (const TStap& stap : Stappen)
            kinds << stap.Kind;
        return kinds;
    }

    QList<TStap> Stappen;
};

TEST_F(DavinciTest, FetchNeedsAnInstitutionAndAChoice)
{
    TTestDavinciForm* form = Open();
    EXPECT_EQ(form->Caption(), S("VWO Davinci: Synchronisatie "));
    QAction* ophalen = Action(form, "AOphalen");
    auto* knop = form->findChild<QAbstractButton*>(S("BOphalen"));
    EXPECT_EQ(knop->text(), S("&Ophalen"));
    EXPECT_FALSE(ophalen->isEnabled()) << "no choice in \"Keuze controle\"";
    EXPECT_FALSE(knop->isEnabled());
    // The institution was already there through the master, so the choice was the last thing
    // missing. Resending stays disabled, as nothing has been fetched yet.
    Kies(form, 1);
    EXPECT_TRUE(ophalen->isEnabled());
    EXPECT_TRUE(knop->isEnabled());
    EXPECT_FALSE(Action(form, "AOpnieuwVersturen")->isEnabled());

    // Without a master the institution look-up has nothing to choose.
    TTestDavinciForm* zonder = Open(false);
    Kies(zonder, 0);
    // The counterpart of the check above: a choice alone doesn't enable the fetch either.
    EXPECT_FALSE(Action(zonder, "AOphalen")->isEnabled());
}

TEST_F(DavinciTest, FetchListsTheDeletionsAndASecondFetchCleansTheFirst)
{
    TTestDavinciForm* form = Open();
    Kies(form, 1);
    auto* knop = form->findChild<QAbstractButton*>(S("BOphalen"));
    knop->click();
    ASSERT_EQ(Kinds(), (QStringList{"prepare"}));
    // Kept to compare later: the second fetch has to use the same job ID.
    const int jobID = form->JobID();
    EXPECT_GT(jobID, 0);
    EXPECT_EQ(Stappen.at(0).JobID, jobID);
    EXPECT_EQ(Stappen.at(0).Data, (QVariantList{7701, 5})) << "the centre's school and the kind chosen";
    TQumoClientDataSet* rows = form->CDSDavinciSyncDeletes;
    ASSERT_TRUE(rows->Active());
    EXPECT_EQ(rows->RecordCount(), 3);
    EXPECT_EQ(knop->text(), S("&Leegmaken"));
    // The choice is locked as long as rows are shown, so that a resend goes out with the same kind
    // the rows were fetched with.
    EXPECT_FALSE(form->findChild<QWidget*>(S("PSelectie"))->isEnabled());
    EXPECT_EQ(rows->FieldByName(S("J_BIGINT1"))->DisplayLabel(), S("DiscimusId ID"));
    EXPECT_TRUE(rows->FieldByName(S("J_TEXT1"))->ReadOnly());
    // Only the tick can be edited; the texts of the refused deletion are for reading.
    EXPECT_FALSE(rows->FieldByName(S("J_BOOLEAN1"))->ReadOnly());
    auto* grid = form->findChild<TQumoDBgrid*>(S("DBGDeletes"));
    EXPECT_EQ(grid->model()->headerData(0, Qt::Horizontal).toString(), S("Geselecteerd"));
    EXPECT_EQ(grid->palette().color(QPalette::Highlight), QColor(0xC0, 0xC0, 0xC0));
    // The details of the current row show under the grid.
    rows->Next();
    EXPECT_EQ(form->findChild<TQumoDBMemo*>(S("MDetails"))->toPlainText(), S("Details van fout 2"));

    // "&Leegmaken" cleans; the next fetch cleans again and reuses the id.
    knop->click();
    EXPECT_FALSE(rows->Active());
    EXPECT_EQ(knop->text(), S("&Ophalen"));
    EXPECT_TRUE(form->findChild<QWidget*>(S("PSelectie"))->isEnabled());
    Kies(form, 0);
    knop->click();
    // The first fetch gives "prepare", "&Leegmaken" the first "clean", and the second fetch
    // "clean" and "prepare". The screen cleans before each new fetch once it has a job ID, even if
    // the user has just emptied it.
    ASSERT_EQ(Kinds(), (QStringList{"prepare", "clean", "clean", "prepare"}));
    for (const TStap& stap : std::as_const(Stappen))
        EXPECT_EQ(stap.JobID, jobID) << stap.Kind.toStdString();
    // Clean doesn't get the school and the kind that prepare gets; the job ID is what identifies
    // the rows.
    EXPECT_EQ(Stappen.at(1).Data, (QVariantList{QString(), 0}));
    EXPECT_EQ(Stappen.at(3).Data, (QVariantList{7701, 4}));
    // Both fetches use one job ID and each inserts three rows, so rows left behind by the first
    // would make this 6.
    EXPECT_EQ(rows->RecordCount(), 3) << "the first run's rows were cleaned";
}

TEST_F(DavinciTest, ResendStoresTheLastTickAndAlwaysReturnsToSelecting)
{
    TTestDavinciForm* form = Open();
    Kies(form, 0);
    Action(form, "AOphalen")->trigger();
    TQumoClientDataSet* rows = form->CDSDavinciSyncDeletes;
    auto* grid = form->findChild<TQumoDBgrid*>(S("DBGDeletes"));
    // Ticks the second row through the model, as a click on the check box does. This is the 2 in
    // the expected ticks below.
    grid->Model().setData(grid->Model().index(1, 0), Qt::Checked, Qt::CheckStateRole);
    // The third tick is still being edited when the user resends.
    rows->Last();
    // Edit without Post leaves the third tick in the dataset's edit buffer. The resend has to
    // store it before the job runs, or the handler would find only row 2.
    rows->Edit();
    rows->FieldByName(S("J_BOOLEAN1"))->SetAsString(S("+"));
    Action(form, "AOpnieuwVersturen")->trigger();
    ASSERT_EQ(Kinds(), (QStringList{"prepare", "execute", "clean"}));
    EXPECT_EQ(Stappen.at(1).Aangevinkt, (QList<int>{2, 3}));
    EXPECT_EQ(Stappen.at(1).Data, (QVariantList{7701, 4}));
    EXPECT_FALSE(rows->Active());
    EXPECT_FALSE(form->Opgehaald());
    EXPECT_EQ(form->findChild<QAbstractButton*>(S("BOphalen"))->text(), S("&Ophalen"));

    // Nothing ticked: the job still runs and the rows close.
    Stappen.clear();
    Action(form, "AOphalen")->trigger();
    Action(form, "AOpnieuwVersturen")->trigger();
    // This time a "clean" comes first, because the screen still has the job ID of the first round.
    // That puts "execute" at index 2 instead of 1.
    ASSERT_EQ(Kinds(), (QStringList{"clean", "prepare", "execute", "clean"}));
    EXPECT_TRUE(Stappen.at(2).Aangevinkt.isEmpty());
    EXPECT_FALSE(rows->Active());
}

TEST_F(DavinciTest, SelectAllOrNoneTicksEveryRow)
{
    TTestDavinciForm* form = Open();
    Kies(form, 0);
    Action(form, "AOphalen")->trigger();
    Action(form, "ASelectieAlles")->trigger();
    EXPECT_EQ(form->CDSDavinciSyncDeletes->GetCheckedCount(), 3);
    Action(form, "ASelectieNiets")->trigger();
    // Resending is the way to see what the server holds, since the handler reads the ticks from
    // the table. Index 1 below is "execute", after the single "prepare".
    Action(form, "AOpnieuwVersturen")->trigger();
    EXPECT_TRUE(Stappen.at(1).Aangevinkt.isEmpty()) << "the unticks reached the server";
}

TEST_F(DavinciTest, ClosingCleansTheJob)
{
    TTestDavinciForm* form = Open();
    Kies(form, 0);
    Action(form, "AOphalen")->trigger();
    const int jobID = form->JobID();
    ASSERT_TRUE(form->close());
    // One clean only, caused by the closing. Without it the rows of the job would stay behind in
    // JOBDATA.
    ASSERT_EQ(Kinds(), (QStringList{"prepare", "clean"}));
    EXPECT_EQ(Stappen.at(1).JobID, jobID);
    EXPECT_EQ(Stappen.at(1).Data, (QVariantList{QString(), 0}));
    // The test's Clean handler only records the call and deletes nothing, so the rows have to be
    // removed outside it.
    QSqlQuery left = Server->Session()->Exec(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBTYPE = 377"));
    ASSERT_TRUE(left.next());
    EXPECT_EQ(left.value(0).toInt(), 0);
}

// Until the adult-education module registers job 377 the server refuses it.
class DavinciZonderJobTest : public SchermTest
{
};

TEST_F(DavinciZonderJobTest, TheServersRefusalIsShown)
{
    // This fixture registers no handler and no form, so the test does the form itself and leaves
    // job 377 unknown to the server.
    FormManager().RegisterForm(FormClass<TTestDavinciForm>(), S("tests"), QString());
    auto* browse = Keep(dynamic_cast<TBrowseVWOInstellingForm*>(
        FormManager().CreateForm(nullptr, S("TBrowseVWOInstellingForm"))));
    ASSERT_NE(browse, nullptr);
    auto* form = Keep(dynamic_cast<TTestDavinciForm*>(
        FormManager().CreateForm(nullptr, S("TTestDavinciForm"), browse->DSBrowse())));
    ASSERT_NE(form, nullptr);
    form->findChild<QRadioButton*>(S("RBKeuze0"))->setChecked(true);
    form->findChild<QAction*>(S("AOphalen"))->trigger();
    // Exactly one dialog with the server's own message; the error is neither swallowed nor shown
    // twice.
    EXPECT_EQ(Dialogs.Texts(), (QStringList{"Onbekende serverjob 377"}));
    // A failed fetch still locks the selection, with the rows not open.
    EXPECT_TRUE(form->Opgehaald());
    EXPECT_FALSE(form->CDSDavinciSyncDeletes->Active());
    EXPECT_FALSE(form->findChild<QWidget*>(S("PSelectie"))->isEnabled());
    EXPECT_EQ(form->findChild<QAbstractButton*>(S("BOphalen"))->text(), S("&Leegmaken"));
    // The way out after a failed fetch: emptying unlocks the selection again, although there never
    // were any rows to close.
    form->findChild<QAction*>(S("ALeegmaken"))->trigger();
    EXPECT_FALSE(form->Opgehaald());
    EXPECT_TRUE(form->findChild<QWidget*>(S("PSelectie"))->isEnabled());
}

} // namespace
