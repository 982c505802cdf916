// The live consultations of Davinci and the LED database: each dialog runs
// its job on a worker thread against a job handler of the test that writes
// the result rows the register would give and waits until the test lets it
// go; the placements tab under the participant list of the centre.

#include "Dlgvworaadpleegdavinci.h"
#include "Dlgvworaadpleegled.h"
#include "Dlgvworaadpleegtarief.h"
#include "Frmbrowsevwoinstellingcursisten.h"
#include "Frmvworaadpleegcursistplaatsingen.h"
#include "Regadultcourses.h"
#include "rtl/Literal.h"

#include "Moduletest.h"
#include "Pdftext.h"
#include "comn/Idlist.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Datetime.h"
#include "widgets/Dbgrid.h"
#include "widgets/Mainform.h"
#include "widgets/Qumodlg.h"

#include <QCheckBox>
#include <QDeadlineTimer>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <atomic>
#include <functional>
#include <mutex>

namespace {

// Runs the event loop until the condition holds; false after the time.
bool WaitFor(const std::function<bool()>& condition, int milliseconds = 15000)
{
    // The condition is tested before the deadline, so one that already holds returns true without
    // handling an event, and one that comes true in the last slice still counts. A condition that
    // stays false turns the call into a plain pause: WaitFor([] { return false; }, 100) keeps the
    // event loop turning for 100 ms.
    QDeadlineTimer deadline(milliseconds);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        // Events must be handled here because the dialogs live on this thread; a sleep would hold
        // up their events. The 20 is an upper limit in milliseconds: the call returns sooner when
        // nothing is pending, so the loop polls the condition in quick succession.
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

constexpr int cCentrum = 7701;
constexpr int cSegers = 97419; // only a bis number
constexpr auto cSegersBis = "72521213672";
constexpr int cRaes = 97418;
const char* const cNietBeschikbaar =
    "De raadpleging van Davinci en de LED databank is niet beschikbaar op de ingebouwde server";

// Three certificates of two suppliers: one authentic with its description,
// one that is not, one without "Basis".
const char* const cLEDAntwoord = R"(<?xml version="1.0"?>
<Bewijzen>
  <Bewijs>
    <Leverancier><Naam>CVO Zonnedal</Naam></Leverancier>
    <Basis><Authenticiteit><Naam>Authentiek</Naam></Authenticiteit></Basis>
    <BijkomendeInformatie><Naam>Bewijs omschrijving</Naam><Inhoud>Certificaat NT2 A1</Inhoud></BijkomendeInformatie>
  </Bewijs>
  <Bewijs>
    <Leverancier><Naam>Syntra Midden</Naam></Leverancier>
    <Basis><Authenticiteit><Naam>Niet authentiek</Naam></Authenticiteit></Basis>
    <BijkomendeInformatie><Naam>Opmerking</Naam><Inhoud>Kopie</Inhoud></BijkomendeInformatie>
  </Bewijs>
  <Bewijs>
    <Leverancier><Naam>CVO Zonnedal</Naam></Leverancier>
    <BijkomendeInformatie><Naam>Bewijs omschrijving</Naam><Inhoud>Deelcertificaat Spaans</Inhoud></BijkomendeInformatie>
  </Bewijs>
</Bewijzen>)";

// Joins the test thread and the job on its worker thread. A blocking job gives FEntered a permit
// once its data and rows are in place and then waits on FRelease, so a test can look at a dialog
// in the middle of a consult without depending on timing. FDialogs of the base collects the
// messages shown.
class VworaadplegingenTest : public TModuleTest
{
protected:
    VworaadplegingenTest() : TModuleTest("VworaadplegingenTest") {}

    void SetUp() override
    {
        TModuleTest::SetUp();
        Regadultcourses::RegisterForms(FormManager());
    }

    void TearDown() override
    {
        // A job still waiting is let go before the screens go.
        FRelease.release(100);
        TModuleTest::TearDown();
    }

    // The job as the register would answer: records its data, writes the
    // rows, and with `block` waits until the test releases it.
    void InstallHandler(int jobType, bool block, std::function<void(TEmbeddedSession&, int jobID)> rows = {})
    {
        // The lambdas below keep copies of block and rows, because the job runs after this method
        // has returned. They reach the counters and semaphores through this, so the fixture has to
        // outlive each job; TearDown lets waiting ones go for that reason.
        TServerJobHandler handler;
        // The order inside matters: data, run count and rows come first, then the FEntered permit,
        // then the wait. A test that sees the permit can therefore rely on the other three.
        handler.Execute = [this, block, rows](TEmbeddedSession& session, int jobID, const QVariant& data) {
            {
                // The inner block ends the lock before the job waits. If it were still held at
                // FRelease.acquire(), a call to Data() from the test thread before the release
                // would block both threads for good.
                const std::lock_guard lock(FMutex);
                FJobID = jobID;
                FData = data.toList();
            }
            ++FRuns;
            // Without the third argument the std::function is empty and tests false; calling it
            // would throw. Such a job succeeds with no result rows.
            if (rows)
                rows(session, jobID);
            FEntered.release();
            if (block)
                FRelease.acquire();
            // A default result counts as success: the dialogs show no warning for it.
            return TJobResult{};
        };
        // Just counts and notes the id, deleting nothing. When JobRows drops to 0 after a clean,
        // the rows were therefore removed outside this handler.
        handler.Clean = [this](TEmbeddedSession&, int jobID, const QVariant&) {
            ++FCleans;
            FCleanedID = jobID;
        };
        handler.RightsKey = S("*");
        FServer.Server().RegisterJobHandler(jobType, handler);
    }

    // Writes three rows for the job: two placements with record type 0 and one row with record
    // type 1. The tab should list 2 while JobRows counts 3. The participant is fixed, whoever the
    // job was asked for.
    static void Plaatsingen(TEmbeddedSession& session, int jobID)
    {
        for (const auto& [datum, module] : {std::pair{QDate(2025, 9, 8), "NT2 A1"}, std::pair{QDate(2026, 9, 7), "Spaans 1"}})
            session.InsertJobRow(483, jobID, 0,
                                 {{S("J_INTEGER1"), cSegers},
                                  {S("J_DATE1"), datum},
                                  {S("J_EXTRALONGTEXT2"), S(module)},
                                  {S("J_SHORTTEXT1"), S("125906")},
                                  {S("J_EXTRALONGTEXT3"), S("CVO Zonnedal")},
                                  {S("J_LONGTEXT1"), S("Greet Segers")}});
        // A row of another record type stays out of the list.
        session.InsertJobRow(483, jobID, 1, {{S("J_INTEGER1"), cSegers}});
    }

    // Hands out a copy made under the lock, so the caller can go on reading while a later run
    // replaces FData.
    QVariantList Data()
    {
        const std::lock_guard lock(FMutex);
        return FData;
    }

    // Counts the rows of every record type, so the number can be higher than what a dialog lists.
    int JobRows(int jobID)
    {
        return Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBID = %1").arg(jobID)).toInt();
    }

    // Reads one field over the whole dataset in its current order. It moves the cursor and leaves
    // it at the end, so a caller that wants a certain record has to look it up again afterwards.
    static QStringList Column(TDataSet& ds, const char* field)
    {
        QStringList values;
        ds.First();
        while (!ds.Eof()) {
            values << ds.FieldByName(S(field))->AsString();
            ds.Next();
        }
        return values;
    }

    // Flattens the tree to one line per node, parent before children, with two spaces for each
    // level: a node at depth 2 gets four spaces, as in "    Naam = ...". Nesting and order can
    // then be compared as a plain string list.
    static QStringList Boom(const QTreeWidget& tree)
    {
        QStringList lines;
        // Held in a std::function because the lambda calls itself through its own name, which it
        // captures by reference.
        std::function<void(const QTreeWidgetItem*, int)> walk = [&](const QTreeWidgetItem* item, int depth) {
            lines << QString(depth * 2, QLatin1Char(' ')) + item->text(0);
            for (int i = 0; i < item->childCount(); ++i)
                walk(item->child(i), depth + 1);
        };
        for (int i = 0; i < tree.topLevelItemCount(); ++i)
            walk(tree.topLevelItem(i), 0);
        return lines;
    }

    // Gains one permit per run. Tests with a job that does not block leave the permits unused.
    QSemaphore FEntered;
    // One permit lets one blocked run finish.
    QSemaphore FRelease;
    // Atomic because the job raises it on its worker thread while the test thread polls it.
    std::atomic<int> FRuns{0};
    std::atomic<int> FCleans{0};
    std::atomic<int> FCleanedID{0};
    // Guards the writes to FJobID and FData in the job and the copy made in Data().
    std::mutex FMutex;
    int FJobID = 0;
    QVariantList FData;
};

// Takes both dialogs through the same life: a consult held halfway, repeated activation, the
// result, and the clean on closing. A table drives the two cases, as they differ in job type, form
// class and heading.
TEST_F(VworaadplegingenTest, ThePlacementsAndExemptionsDialogsConsultOnceAndCleanOnClose)
{
    struct
    {
        int JobType;
        // A factory instead of a ready form, so that each dialog is made inside its own round of
        // the loop and destroyed at the end of it.
        std::function<std::unique_ptr<TVWORaadpleegLijstForm>()> Maak;
        const char* Kop;
    } const cases[] = {
        {483, [] { return std::make_unique<TVWORaadpleegPlaatsingenForm>(); }, "Overzicht plaatsingen in DaVinci:"},
        {498, [] { return std::make_unique<TVWORaadpleegVrijstellingenForm>(); }, "Overzicht Vrijstellingen in DaVinci:"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.JobType);
        // The fixture is shared by both rounds, so the counters start again. The semaphores need
        // no reset: each round takes the one permit it gives.
        FRuns = 0;
        FCleans = 0;
        // The job type is copied into the lambda, since the handler stays registered after this
        // round of the loop.
        InstallHandler(c.JobType, true, [type = c.JobType](TEmbeddedSession& session, int jobID) {
            session.InsertJobRow(type, jobID, 0, {{S("J_INTEGER1"), cSegers}, {S("J_EXTRALONGTEXT2"), S("NT2 A1")}});
        });
        auto dialog = c.Maak();
        dialog->Init(S(cSegersBis), cCentrum, cSegers, FDM.get());
        EXPECT_EQ(dialog->findChild<QLabel*>(S("LBKop"))->text(), S(c.Kop));
        dialog->show();
        // Polls available() instead of blocking in acquire(), which would stop the event loop of
        // the dialog. The acquire() that follows takes the permit away; left behind, it would let
        // the second round pass this wait before its job had begun.
        ASSERT_TRUE(WaitFor([this] { return FEntered.available() > 0; }));
        FEntered.acquire();
        // Running: the controls wait, the screen stays.
        EXPECT_TRUE(dialog->Running());
        EXPECT_FALSE(dialog->findChild<QPushButton*>(S("BOK"))->isEnabled());
        EXPECT_TRUE(dialog->findChild<QProgressBar*>(S("PBVoortgang"))->isVisibleTo(dialog.get()));
        // QWidget::close() returns false when the close event is refused, which is how the dialog
        // holds on while its job runs.
        EXPECT_FALSE(dialog->close());
        EXPECT_TRUE(dialog->isVisible());
        // Activated again meanwhile: no second consult.
        dialog->FormActivate();
        // Qt handles a sent event before sendEvent returns and does not take ownership, so an
        // event on the stack will do. Both ways of activating are tried, the direct call and the
        // window event.
        QEvent activation(QEvent::ActivationChange);
        QApplication::sendEvent(dialog.get(), &activation);

        FRelease.release();
        ASSERT_TRUE(WaitFor([&dialog] { return !dialog->Running(); }));
        const QVariantList data = Data();
        // The order of these four values is the contract with the job: centre, database name, INSZ
        // or bis number, participant id.
        ASSERT_EQ(data.size(), 4);
        EXPECT_EQ(data.at(0).toInt(), cCentrum);
        EXPECT_EQ(data.at(1).toString(), FDM->DatabaseName());
        EXPECT_EQ(data.at(2).toString(), S(cSegersBis));
        EXPECT_EQ(data.at(3).toInt(), cSegers);
        EXPECT_EQ(FJobID, dialog->JobID());
        EXPECT_GT(dialog->JobID(), 0);
        ASSERT_TRUE(dialog->CDSResultaat()->Active());
        EXPECT_EQ(dialog->CDSResultaat()->RecordCount(), 1);
        EXPECT_TRUE(dialog->findChild<QPushButton*>(S("BOK"))->isEnabled());
        EXPECT_FALSE(dialog->findChild<QProgressBar*>(S("PBVoortgang"))->isVisibleTo(dialog.get()));
        dialog->FormActivate();
        // That something does not happen can't be waited for, so a stray second consult gets 100
        // ms to show itself before the runs are counted.
        WaitFor([] { return false; }, 100);
        EXPECT_EQ(FRuns, 1);

        EXPECT_EQ(JobRows(dialog->JobID()), 1);
        // The clean happens within the click: the counters and the job rows are checked right
        // after it, with no event loop in between. The count of 1 just above makes sure there was
        // a row to remove.
        dialog->findChild<QPushButton*>(S("BOK"))->click();
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_EQ(FCleans, 1);
        EXPECT_EQ(FCleanedID, dialog->JobID());
        EXPECT_EQ(JobRows(dialog->JobID()), 0);
        EXPECT_EQ(FDialogs.Count(), 0);
    }
}

TEST_F(VworaadplegingenTest, AConsultNeedsAnINSZOrAParticipant)
{
    InstallHandler(483, false);
    // A participant without INSZ still consults.
    TVWORaadpleegPlaatsingenForm zonderINSZ;
    zonderINSZ.Init(QString(), cCentrum, cSegers, FDM.get());
    zonderINSZ.show();
    // Started() is needed beside !Running(), which also holds before the consult has begun and
    // would end the wait at once.
    ASSERT_TRUE(WaitFor([&] { return zonderINSZ.Started() && !zonderINSZ.Running(); }));
    EXPECT_EQ(FRuns, 1);
    EXPECT_EQ(Data().at(2).toString(), QString());
    zonderINSZ.close();

    // Neither: refused before any thread starts; a participant id below 1
    // counts as none.
    TVWORaadpleegVrijstellingenForm niets;
    // The 0 becomes -1, the value for no participant. With the INSZ empty as well, nothing is left
    // to search by.
    niets.Init(QString(), cCentrum, 0, FDM.get());
    EXPECT_EQ(niets.LLID(), -1);
    niets.show();
    ASSERT_TRUE(WaitFor([this] { return FDialogs.Count() > 0; }));
    EXPECT_EQ(FDialogs.Texts(), QStringList{S("Er moet een geldig INSZ nummer beschikbaar zijn")});
    FDialogs.Clear();
    EXPECT_FALSE(niets.Running());
    // The job id stays 0: the refusal comes before a job is given a number.
    EXPECT_EQ(niets.JobID(), 0);
    EXPECT_EQ(FRuns, 1);
    EXPECT_TRUE(niets.close());

    // The LED dialog wants the INSZ itself.
    TVWORaadpleegLEDForm led;
    // Mind the order of the last two ids: this dialog takes the participant before the centre, the
    // two Davinci dialogs the centre before the participant. Both are plain ints, so the compiler
    // does not notice a swap.
    led.Init(QString(), S("Segers"), S("Greet"), cSegers, cCentrum, FDM.get());
    led.show();
    ASSERT_TRUE(WaitFor([this] { return FDialogs.Count() > 0; }));
    EXPECT_EQ(FDialogs.Texts(), QStringList{S("Er moet een geldig INSZ nummer beschikbaar zijn")});
    FDialogs.Clear();
    EXPECT_FALSE(led.Running());
    led.close();
}

// Installs no handler on purpose, so the jobs registered by the embedded server itself answer for
// the four job types. What is checked is how the shared base dialog reports a failure.
TEST_F(VworaadplegingenTest, AFailingJobIsShownOnceAsAWarning)
{
    // The embedded server's own jobs reach no register.
    for (int type : {483, 498, 395, 394}) {
        SCOPED_TRACE(type);
        // The Init methods differ in their parameters, so each is called on the concrete type
        // before the dialog moves into the base pointer. From there on the checks are the same for
        // the four.
        std::unique_ptr<TVWORaadpleegBasisForm> dialog;
        if (type == 483) {
            auto d = std::make_unique<TVWORaadpleegPlaatsingenForm>();
            d->Init(S(cSegersBis), cCentrum, cSegers, FDM.get());
            dialog = std::move(d);
        } else if (type == 498) {
            auto d = std::make_unique<TVWORaadpleegVrijstellingenForm>();
            d->Init(S(cSegersBis), cCentrum, cSegers, FDM.get());
            dialog = std::move(d);
        } else if (type == 395) {
            auto d = std::make_unique<TVWORaadpleegLEDForm>();
            d->Init(S(cSegersBis), S("Segers"), S("Greet"), cSegers, cCentrum, FDM.get());
            dialog = std::move(d);
        } else {
            auto d = std::make_unique<TVWORaadpleegTariefForm>();
            TIDList ids;
            ids.Add(97403);
            d->Init(S(cSegersBis), cSegers, 97419, QDate(2026, 9, 1), QDate(2026, 9, 7), ids, FDM.get());
            dialog = std::move(d);
        }
        dialog->show();
        ASSERT_TRUE(WaitFor([&dialog] { return dialog->Started() && !dialog->Running(); }));
        // Leaves time for a second warning to turn up; without this pause the count of 1 would not
        // prove that the failure is shown once.
        WaitFor([] { return false; }, 100);
        ASSERT_EQ(FDialogs.Count(), 1);
        EXPECT_EQ(FDialogs.Last().Type, mtWarning);
        EXPECT_EQ(FDialogs.Last().Text, S(cNietBeschikbaar));
        EXPECT_EQ(FDialogs.Last().Buttons.size(), 1);
        EXPECT_TRUE(dialog->JobFailed());
        // Emptied so that the next job type again counts from zero.
        FDialogs.Clear();
        EXPECT_TRUE(dialog->close());
    }
}

// Follows the tariff dialog from the refusal of an empty training list, through the spreading of
// the job rows over its lists, to the choice that the caller reads back.
TEST_F(VworaadplegingenTest, TheTariffSuggestionSendsTheTrainingsAndShowsItsThreeLists)
{
    TVWORaadpleegTariefForm leeg;
    // The refusal comes from Init itself, before the dialog is shown. Run inside RunAction, it
    // ends up as a message in FDialogs.
    Qumodlg::RunAction([&] { leeg.Init(S(cSegersBis), cSegers, 1, QDate(2026, 9, 1), QDate(2026, 9, 7), TIDList(), FDM.get()); });
    EXPECT_EQ(FDialogs.Texts(), QStringList{S("Er moet minstens één ingerichte opleidingsvariant zijn")});
    FDialogs.Clear();

    // The third argument, the record type, decides the list: 0 goes to the suggestions, 1 to the
    // errors and 3 to the enrolment fees paid.
    InstallHandler(394, false, [](TEmbeddedSession& session, int jobID) {
        // The general job columns come back under names of their own: J_INTEGER2 is read as CIOID
        // and J_TEXT1 as TARIEFCODE, so this row gives training 97403 with code STD.
        session.InsertJobRow(394, jobID, 0,
                             {{S("J_INTEGER1"), cSegers}, {S("J_INTEGER2"), 97403}, {S("J_TEXT1"), S("STD")},
                              {S("J_EXTRALONGTEXT2"), S("NT2A1")}, {S("J_BOOLEAN1"), S("-")}});
        session.InsertJobRow(394, jobID, 0,
                             {{S("J_INTEGER1"), cSegers}, {S("J_INTEGER2"), 97404}, {S("J_TEXT1"), S("VERM")},
                              {S("J_EXTRALONGTEXT2"), S("SPA1")}, {S("J_BOOLEAN1"), S("-")}});
        session.InsertJobRow(394, jobID, 1, {{S("J_EXTRALONGTEXT3"), S("Geen tarief bepaald")}});
        session.InsertJobRow(394, jobID, 3, {{S("J_TEXT3"), S("BET")}, {S("J_CURRENCY1"), 150000}});
    });
    TVWORaadpleegTariefForm dialog;
    TIDList ids;
    ids.Add(97403);
    ids.Add(97404);
    // Participant 0 is turned into -1 here too, and that -1 is also what the job receives as its
    // third value.
    dialog.Init(S(cSegersBis), 0, 97419, QDate(2026, 9, 1), QDate(2026, 9, 7), ids, FDM.get());
    EXPECT_EQ(dialog.LLID(), -1);
    EXPECT_EQ(dialog.findChild<QLabel*>(S("LBKop"))->text(),
              S("Resultaat raadpleeg tariefsuggestie voor inschrijving op 01/09/2026 ..."));
    auto* verwerken = dialog.findChild<QPushButton*>(S("BVerwerken"));
    EXPECT_EQ(verwerken->text(), S("Geselecteerde tariefsuggestie(s) &verwerken"));
    EXPECT_FALSE(verwerken->isEnabled());
    dialog.show();
    ASSERT_TRUE(WaitFor([&] { return dialog.Started() && !dialog.Running(); }));
    const QVariantList data = Data();
    ASSERT_EQ(data.size(), 6);
    EXPECT_EQ(data.at(0).toString(), FDM->DatabaseName());
    EXPECT_EQ(data.at(1).toString(), S(cSegersBis));
    EXPECT_EQ(data.at(2).toInt(), -1);
    // The training ids travel as one string, in the form TIDList::GetAsString gives, and the two
    // dates below as numbers instead of QDate values.
    EXPECT_EQ(data.at(3).toString(), ids.GetAsString());
    EXPECT_EQ(data.at(4).toDouble(), Sysutils::QDateToDateTime(QDate(2026, 9, 1)));
    EXPECT_EQ(data.at(5).toDouble(), Sysutils::QDateToDateTime(QDate(2026, 9, 7)));

    EXPECT_EQ(Column(*dialog.CDSTariefSuggestiesVolledig(), "TARIEFCODE"), (QStringList{S("STD"), S("VERM")}));
    EXPECT_EQ(Column(*dialog.CDSTariefSuggestiesFouten(), "FOUT"), QStringList{S("Geen tarief bepaald")});
    EXPECT_EQ(Column(*dialog.CDSBetaaldInschrijvingsgeld(), "OPL_BET_INS_GELD_CODE"), QStringList{S("BET")});
    EXPECT_EQ(dialog.CDSTariefSuggestiesVolledig()->FieldByName(S("J_SELECTED"))->DisplayLabel(), S("Aanpassen"));
    EXPECT_TRUE(verwerken->isEnabled());
    // The second suggestion is chosen; the caller reads the tick.
    TQumoClientDataSet& volledig = *dialog.CDSTariefSuggestiesVolledig();
    // Reading the column above left the cursor at the end, so the record has to be found before it
    // can be edited.
    ASSERT_TRUE(volledig.Locate(S("TARIEFCODE"), S("VERM")));
    // The edit is not posted here. The loop below still finds the "+", so the change is kept by
    // the click or by the move to the first record.
    volledig.Edit();
    volledig.FieldByName(S("J_SELECTED"))->SetAsString(S("+"));
    verwerken->click();
    // The dialog was opened with show(), yet the button sets the modal result as well; a caller
    // tells from mrOk that the ticks are to be used.
    EXPECT_EQ(dialog.ModalResult(), mrOk);
    QStringList gekozen;
    volledig.First();
    while (!volledig.Eof()) {
        // A tick is stored as "+" and its absence as "-", the value both rows came with. With just
        // VERM ticked, the loop collects 97404 alone.
        if (volledig.FieldByName(S("J_SELECTED"))->AsString() == S("+"))
            gekozen << volledig.FieldByName(S("CIOID"))->AsString();
        volledig.Next();
    }
    EXPECT_EQ(gekozen, QStringList{S("97404")});
}

// Holds the job to see the controls locked, then lets the XML answer through and tries the
// supplier and authenticity filters, alone and together, on its three certificates.
TEST_F(VworaadplegingenTest, TheLEDAnswerFillsTheSuppliersAndTheFilteredTree)
{
    // The whole answer sits in the memo field of a single row.
    InstallHandler(395, true, [](TEmbeddedSession& session, int jobID) {
        session.InsertJobRow(395, jobID, 0, {{S("J_MEMO"), S(cLEDAntwoord)}});
    });
    TVWORaadpleegLEDForm dialog;
    dialog.Init(S(cSegersBis), S("Segers"), S("Greet"), 0, cCentrum, FDM.get());
    EXPECT_EQ(dialog.Caption(), S("Resultaat raadpleging LED databank voor cursist Segers Greet (72521213672)"));
    EXPECT_EQ(dialog.LLID(), -1);
    dialog.show();
    // The permit can stay in FEntered here, as this test has one run to wait for.
    ASSERT_TRUE(WaitFor([this] { return FEntered.available() > 0; }));
    EXPECT_FALSE(dialog.findChild<QPushButton*>(S("BOK"))->isEnabled());
    EXPECT_FALSE(dialog.findChild<QGroupBox*>(S("GBFilter"))->isEnabled());
    EXPECT_EQ(dialog.findChild<QProgressBar*>(S("PBVoortgang"))->format(), S("Bezig met raadplegen LED databank..."));
    EXPECT_FALSE(dialog.close());
    FRelease.release();
    ASSERT_TRUE(WaitFor([&] { return !dialog.Running(); }));
    EXPECT_EQ(Data(), (QVariantList{cCentrum, FDM->DatabaseName(), S(cSegersBis), -1}));
    // Read and cleaned at once.
    EXPECT_EQ(FCleans, 1);
    EXPECT_EQ(JobRows(dialog.JobID()), 0);
    // The empty first entry stands for no supplier filter. Three certificates give two names,
    // because the supplier that occurs twice is listed once.
    EXPECT_EQ(dialog.Leveranciers(), (QStringList{QString(), S("CVO Zonnedal"), S("Syntra Midden")}));
    EXPECT_TRUE(dialog.findChild<QGroupBox*>(S("GBFilter"))->isEnabled());
    const QStringList alles = Boom(*dialog.Tree());
    // Nine lines make up the first certificate: its own node, two for the supplier, three for the
    // authenticity and three for the description. An element with text becomes "name = text". The
    // top node takes its label from the Inhoud that stands beside the Naam "Bewijs omschrijving".
    EXPECT_EQ(alles.mid(0, 9), (QStringList{S("Certificaat NT2 A1"), S("  Leverancier"), S("    Naam = CVO Zonnedal"),
                                            S("  Basis"), S("    Authenticiteit"), S("      Naam = Authentiek"),
                                            S("  BijkomendeInformatie"), S("    Naam = Bewijs omschrijving"),
                                            S("    Inhoud = Certificaat NT2 A1")}));
    // Reads the labels of the top nodes anew on each call, so it shows the tree as the last filter
    // change left it.
    const auto certificaten = [&dialog] {
        QStringList namen;
        for (int i = 0; i < dialog.Tree()->topLevelItemCount(); ++i)
            namen << dialog.Tree()->topLevelItem(i)->text(0);
        return namen;
    };
    // The second has no description: its node keeps the element's name.
    EXPECT_EQ(certificaten(), (QStringList{S("Certificaat NT2 A1"), S("Bewijs"), S("Deelcertificaat Spaans")}));

    auto* leverancier = dialog.findChild<QComboBox*>(S("CBLeverancier"));
    auto* authentiek = dialog.findChild<QCheckBox*>(S("CBAuthentiek"));
    // Changing the index rebuilds the tree straight away; no events are handled between this line
    // and the check.
    leverancier->setCurrentIndex(leverancier->findText(S("CVO Zonnedal")));
    EXPECT_EQ(certificaten(), (QStringList{S("Certificaat NT2 A1"), S("Deelcertificaat Spaans")}));
    leverancier->setCurrentIndex(leverancier->findText(S("Syntra Midden")));
    EXPECT_EQ(certificaten(), QStringList{S("Bewijs")});
    leverancier->setCurrentIndex(0);
    // Only authentic ones: the one without "Basis" stays.
    authentiek->setChecked(true);
    // The certificate that says "Niet authentiek" drops out. Missing information does not count as
    // not authentic.
    EXPECT_EQ(certificaten(), (QStringList{S("Certificaat NT2 A1"), S("Deelcertificaat Spaans")}));
    // The filters add up: this supplier has one certificate and the tick already excludes it, so
    // the tree is empty.
    leverancier->setCurrentIndex(leverancier->findText(S("Syntra Midden")));
    EXPECT_EQ(certificaten(), QStringList{});
    // The raw answer stays whole, whatever the filters hide in the tree.
    EXPECT_EQ(dialog.XMLText(), S(cLEDAntwoord));

    // Closing: the job was cleaned already.
    dialog.findChild<QPushButton*>(S("BOK"))->click();
    // The count of cleans has to stay at 1: closing must not clean a second time what was cleaned
    // after reading.
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(FCleans, 1);
    EXPECT_EQ(FDialogs.Count(), 0);
}

// Covers the two answers that cannot be shown: a job that succeeds without writing a row, and XML
// with another root element than Bewijzen.
TEST_F(VworaadplegingenTest, AnLEDAnswerWithoutRowOrWithoutCertificatesSaysSo)
{
    InstallHandler(395, false);
    TVWORaadpleegLEDForm dialog;
    dialog.Init(S(cSegersBis), S("Segers"), S("Greet"), cSegers, cCentrum, FDM.get());
    dialog.show();
    ASSERT_TRUE(WaitFor([&] { return dialog.Started() && !dialog.Running(); }));
    EXPECT_EQ(FDialogs.Texts(), QStringList{S("Geen record gevonden in de jobdata tabel.")});
    FDialogs.Clear();
    // The job is cleaned even though its row was missing.
    EXPECT_EQ(FCleans, 1);
    EXPECT_EQ(dialog.Tree()->topLevelItemCount(), 0);
    EXPECT_TRUE(dialog.close());

    TVWORaadpleegLEDForm anders;
    // LaadAntwoord is called directly, with no Init and no job, so this tests the check on the
    // document alone.
    Qumodlg::RunAction([&] { anders.LaadAntwoord(S("<?xml version=\"1.0\"?><Andere/>")); });
    EXPECT_EQ(FDialogs.Texts(), QStringList{S("interne fout: niet het verwachte XML document")});
    FDialogs.Clear();
}

// Opens the tab by way of the participant list, as its data comes from there, and then follows one
// job id through printing, a change of participant, a new consult and closing.
TEST_F(VworaadplegingenTest, ThePlacementsTabFollowsTheParticipantListAndPrints)
{
    InstallHandler(483, false, &Plaatsingen);
    // The participants enrolled in the centre, as the menu opens them.
    TQumoForm* form = nullptr;
    // The form comes out through the captured pointer. If opening fails it stays null, the
    // dynamic_cast gives null as well and the assertion stops the test.
    Qumodlg::RunAction([&] {
        form = Mgrdock::NewQumoFormWithBrowser(nullptr, TBrowseVWOInstellingCursistenForm::StaticClassName());
    });
    auto* lijst = dynamic_cast<TBrowseVWOInstellingCursistenForm*>(form);
    ASSERT_NE(lijst, nullptr);
    auto* instellingen = dynamic_cast<TQumoDBForm*>(lijst->GetMasterBrowserForm());
    ASSERT_NE(instellingen, nullptr);
    // The centre is chosen in the master form before the participant is looked up, since the list
    // shows the participants of the centre selected there.
    ASSERT_TRUE(instellingen->MainDataSet()->Locate(S("IS_ID"), cCentrum));
    ASSERT_TRUE(lijst->CDSBrowse()->Locate(S("LL_ID"), cSegers));
    const TQumoFormLink* link = lijst->FindFormLink(S("Plaatsingen"));
    ASSERT_NE(link, nullptr);
    EXPECT_TRUE(link->Available);
    TQumoForm* geopend = nullptr;
    Qumodlg::RunAction([&] { geopend = lijst->OpenFormLink(S("Plaatsingen")); });
    auto* tab = dynamic_cast<TVWORaadpleegCursistPlaatsingenForm*>(geopend);
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(tab->Caption(), S("VWO: Cursist Davinci Plaatsingen"));
    EXPECT_EQ(tab->TabCaption(), S("Plaatsingen"));
    // Opening the tab is enough to start the consult; no button is pressed.
    ASSERT_TRUE(WaitFor([&] { return tab->Started() && !tab->Running(); }));
    EXPECT_EQ(FDialogs.Count(), 0) << FDialogs.Texts().join(u'|').toStdString();
    // The bis number stands in for the missing national number.
    EXPECT_EQ(Data(), (QVariantList{cCentrum, FDM->DatabaseName(), S(cSegersBis), cSegers}));
    EXPECT_EQ(tab->CDSPlaatsingen()->RecordCount(), 2);
    // The number in the heading counts the placements listed, so 2 and not the 3 rows of the job.
    EXPECT_EQ(tab->Kop(), S("Overzicht plaatsingen in DaVinci (2) voor Greet Segers"));
    EXPECT_EQ(tab->CDSCursist()->FieldByName(S("LeerlingNaamEnVoornaam"))->AsString(), S("Greet Segers"));
    const int jobID = tab->JobID();
    EXPECT_EQ(JobRows(jobID), 3);

    // The print gets the job and lists its placements.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QStringList params;
    // Keeps a copy of the parameters at the moment the report asks for them. The hook refers to
    // the local params, which therefore has to exist for as long as the tab may print.
    tab->OnGetPrintParams = [&params](TQumoForm&, QStringList& list) { params = list; };
    QStringList rapporten;
    for (const TQumoReportDef& def : tab->ReportDefs())
        rapporten << def.Name + S("=") + def.FileName;
    // The space at the end belongs to the report's name, and the export below has to pass it too.
    EXPECT_EQ(rapporten, QStringList{S("Overzicht plaatsingen =VWOOverzichtPlaatsingen.arf")});
    tab->ReportExport(S("Overzicht plaatsingen "), S("PDF"), dir.filePath(S("plaatsingen.pdf")), false);
    // These two parameters tie the report to the rows of this job, which is why the print can list
    // placements that exist nowhere but in the job data.
    EXPECT_TRUE(params.contains(S("J_JOBID=%1").arg(jobID))) << params.join(u',').toStdString();
    EXPECT_TRUE(params.contains(S("J_JOBTYPE=483"))) << params.join(u',').toStdString();
    const QString tekst = Pdftext::Text(dir.filePath(S("plaatsingen.pdf")));
    EXPECT_TRUE(tekst.contains(S("Spaans 1"))) << tekst.toStdString();
    EXPECT_TRUE(tekst.contains(S("NT2 A1"))) << tekst.toStdString();

    // Another participant: the results are cleaned, the new one consulted.
    const int cleans = FCleans;
    ASSERT_TRUE(lijst->CDSBrowse()->Locate(S("LL_ID"), cRaes));
    // FRuns is part of the condition because !Running() still holds from the previous consult;
    // without it the wait could end before the new one starts.
    ASSERT_TRUE(WaitFor([&] { return FRuns == 2 && !tab->Running(); }));
    EXPECT_EQ(FCleans, cleans + 1);
    // The number sent is what proves the change of participant: the handler writes the same rows
    // for anyone.
    EXPECT_EQ(Data().at(2).toString(), S("84091313541"));
    // The tab keeps its job id over consults. The old rows must therefore be cleaned before each
    // new run, or the results of two participants would mix under one id.
    EXPECT_EQ(tab->JobID(), jobID);

    // "Ophalen" consults again.
    tab->findChild<QPushButton*>(S("BOphalen"))->click();
    ASSERT_TRUE(WaitFor([&] { return FRuns == 3 && !tab->Running(); }));
    EXPECT_EQ(FCleans, cleans + 2);
    EXPECT_EQ(FDialogs.Count(), 0);
    tab->close();
    // Three cleans since the base: the change of participant, the button and the closing of the
    // tab.
    EXPECT_EQ(FCleans, cleans + 3);
}

} // namespace
