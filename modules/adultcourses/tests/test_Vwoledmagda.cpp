// The LED certificates tab and the MAGDA KBI exchange of a participant,
// opened from the participant list of the centre on the demo school: the
// tab shows the stored LED answer and consults again (through the LED
// dialog) when it is older than 30 days; the MAGDA screen consults job 513
// on a worker thread against a handler of the test that fills the MAGDA
// tables and the reply as the server would, and shows the stored dossier.

#include "Dlgvworaadpleegled.h"
#include "Frmbrowsevwoinstellingcursisten.h"
#include "Frmvwocursistled.h"
#include "Frmvwocursistmagdakbi.h"
#include "Regadultcourses.h"
#include "adultcourses/Vwomagdajobs.h"
#include "rtl/Literal.h"

#include "Modaldialogs.h"
#include "Moduletest.h"
#include "Pdftext.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Qumodlg.h"
#include "Datasetkolom.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSemaphore>
#include <QTabWidget>
#include <QThread>
#include <QTimer>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <atomic>
#include <functional>
#include <mutex>

namespace {

// Tests the condition before pumping the event loop, so one that already holds returns true
// without handling an event. It polls on the calling thread, which lets queued calls and results
// of a worker arrive between two tests. After the time-out it returns false and reports nothing
// itself, so callers wrap it in ASSERT_TRUE where they depend on it.
bool WaitFor(const std::function<bool()>& condition, int milliseconds = 15000)
{
    QDeadlineTimer deadline(milliseconds);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        // The 20 ms bounds one round of event handling, so a steady stream of events cannot keep
        // the condition and the deadline from being looked at.
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

constexpr int cCentrum = 7701;
constexpr int cRaes = 97418;
constexpr auto cRaesINSZ = "84091313541";
constexpr int cSegers = 97419; // only a bis number
constexpr auto cSegersBis = "72521213672";
// Dossier of the demo data, expected both for cRaes and for the HVN registration 97501. Dossiers
// made by the handler of job 513 get ids from 98101 on, so the two kinds can be told apart.
constexpr int cDemoDossier = 97401;

// InstallLED pastes this text between single quotes into an INSERT and fills the statement with
// QString::arg. It must therefore hold no single quote and no percent sign followed by a digit.
// The Inhoud of the "Bewijs omschrijving" is the text the tests expect as top node of the tree.
const char* const cNieuwAntwoord = R"(<?xml version="1.0"?>
<Bewijzen>
  <Bewijs>
    <Leverancier><Naam>CVO Zonnedal</Naam></Leverancier>
    <Basis><Authenticiteit><Naam>Authentiek</Naam></Authenticiteit></Basis>
    <BijkomendeInformatie><Naam>Bewijs omschrijving</Naam><Inhoud>Certificaat Spaans 1</Inhoud></BijkomendeInformatie>
  </Bewijs>
</Bewijzen>)";

// Returns the first column of the top-level items in tree order, without their children, and an
// empty list for an empty tree. Hidden items would be listed too, so the filter checks pass when
// filtered-out certificates really leave the tree.
QStringList TopNodes(const QTreeWidget& tree)
{
    QStringList namen;
    for (int i = 0; i < tree.topLevelItemCount(); ++i)
        namen << tree.topLevelItem(i)->text(0);
    return namen;
}

// The job handlers installed here capture this fixture and run beside the test thread, so what
// they share with a test goes through atomics, semaphores or FMutex. A test installs its handler
// first, then opens a screen through Lijst and Link or on a dataset of its own, and waits with
// WaitFor.
class VwoledmagdaTest : public TModuleTest
{
protected:
    VwoledmagdaTest() : TModuleTest("VwoledmagdaTest") {}

    void SetUp() override
    {
        TModuleTest::SetUp();
        // Has to precede Lijst, which asks for its form by class name.
        Regadultcourses::RegisterForms(FormManager());
    }

    void TearDown() override
    {
        // Lets a handler that still waits in FRelease.acquire() go on, for instance when an ASSERT
        // ended the test before its own release. It comes before the base TearDown, so no job is
        // left blocked while the base cleans up. 100 is far more than the two consultations a
        // blocking test starts.
        FRelease.release(100);
        TModuleTest::TearDown();
    }

    // The participant list of the centre on the participant.
    TBrowseVWOInstellingCursistenForm* Lijst(int llID)
    {
        TQumoForm* form = nullptr;
        Qumodlg::RunAction([&] {
            form = Mgrdock::NewQumoFormWithBrowser(nullptr, TBrowseVWOInstellingCursistenForm::StaticClassName());
        });
        auto* lijst = dynamic_cast<TBrowseVWOInstellingCursistenForm*>(form);
        // GoogleTest's ASSERT macros need a function returning void. Here an EXPECT records the
        // failure and the null return lets the caller stop with its own ASSERT_NE.
        EXPECT_NE(lijst, nullptr);
        if (!lijst)
            return nullptr;
        auto* instellingen = dynamic_cast<TQumoDBForm*>(lijst->GetMasterBrowserForm());
        EXPECT_NE(instellingen, nullptr);
        if (!instellingen)
            return nullptr;
        // The centre is chosen in the master browser before the participant is looked up, because
        // the list below it follows the institution the master stands on.
        EXPECT_TRUE(instellingen->MainDataSet()->Locate(S("IS_ID"), cCentrum));
        EXPECT_TRUE(lijst->CDSBrowse()->Locate(S("LL_ID"), llID));
        return lijst;
    }

    // Opens a link of the list by its name and gives the form as T. The result is null when the
    // link opened nothing or a form of another type, so one ASSERT_NE in the test covers both.
    template <class T>
    T* Link(TBrowseVWOInstellingCursistenForm* lijst, const char* link)
    {
        TQumoForm* geopend = nullptr;
        Qumodlg::RunAction([&] { geopend = lijst->OpenFormLink(S(link)); });
        return dynamic_cast<T*>(geopend);
    }

    // --- LED: job 395 as the server would answer: it stores the answer.
    void InstallLED()
    {
        TServerJobHandler handler;
        // The values arrive as centre, database name, INSZ and participant id, so index 3 is the
        // participant whose stored answer is replaced.
        handler.Execute = [this](TEmbeddedSession& session, int jobID, const QVariant& data) {
            const QVariantList values = data.toList();
            {
                // The lock covers just the copy. Data() on the test thread never has to wait for
                // the SQL below.
                const std::lock_guard lock(FMutex);
                FData = values;
            }
            // Goes up before the answer is written, so FRuns == 1 alone does not mean that the row
            // is there. Tests that read the result also wait for FLEDDialogs, which rises after
            // the consultation has ended.
            ++FRuns;
            const int llID = values.value(3).toInt();
            // The old answer goes first, which leaves one row per participant. It also frees the
            // id: after a test sets FRuns back to 0, the next run for the same participant uses
            // 98000 + 1 = 98001 again.
            session.Exec(S("DELETE FROM LEERLINGLED WHERE LED_LEERLING_FK = %1").arg(llID));
            session.Exec(S("INSERT INTO LEERLINGLED (LED_ID, LED_LEERLING_FK, LED_DATA, LED_DATUMRAADPLEGING) "
                           "VALUES (%1, %2, '%3', '%4')")
                             .arg(98000 + FRuns)
                             .arg(llID)
                             .arg(S(cNieuwAntwoord))
                             .arg(QDate::currentDate().toString(Qt::ISODate)));
            // The same answer is put in the job's own result row as well as in LEERLINGLED, the
            // table whose date and content the tab shows.
            session.InsertJobRow(395, jobID, 0, {{S("J_MEMO"), S(cNieuwAntwoord)}});
            return TJobResult{};
        };
        handler.Clean = [](TEmbeddedSession&, int, const QVariant&) {};
        handler.RightsKey = S("*");
        FServer.Server().RegisterJobHandler(395, handler);
    }

    // Answers the LED dialog the tab opens: waits until its consult ended
    // and closes it with OK.
    // The dialog runs modally from a queued call of the tab, where timers
    // may not get their turn: the answer polls through queued calls too.
    void AnswerLEDDialog()
    {
        // The function is kept in a member because it queues itself again by that name long after
        // this method has returned. It has to be started before the dialog can open: the code that
        // opens a modal dialog does not go on until it is closed.
        FLEDPoll = [this] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                // Top-level widgets of other types and LED dialogs that are not visible are passed
                // over; when no dialog qualifies, the loop ends and the poll is queued again.
                auto* dialog = dynamic_cast<TVWORaadpleegLEDForm*>(w);
                if (!dialog || !dialog->isVisible())
                    continue;
                auto* ok = dialog->findChild<QPushButton*>(S("BOK"));
                // Its consult has ended once OK is back.
                if (!dialog->Started() || dialog->Running() || !ok->isEnabled())
                    break;
                // Count and caption are taken before the click, which closes the dialog. The
                // return then skips the queueing below, so one call of AnswerLEDDialog answers one
                // dialog.
                ++FLEDDialogs;
                FLEDCaption = dialog->Caption();
                ok->click();
                return;
            }
            // A short pause, since a call that keeps queueing itself would otherwise take up a
            // whole processor core while the consultation runs.
            QThread::msleep(2);
            // With FPollContext as receiver the call is dropped when that object is destroyed, so
            // no poll reaches a fixture that is gone.
            QMetaObject::invokeMethod(&FPollContext, [this] { FLEDPoll(); }, Qt::QueuedConnection);
        };
        QMetaObject::invokeMethod(&FPollContext, [this] { FLEDPoll(); }, Qt::QueuedConnection);
    }

    // Dates the stored answer relative to today, so the 30-day limit is tested the same on
    // whatever day the tests run. A participant without a stored answer stays without one, since
    // this is an UPDATE.
    void StelLEDDatum(int llID, int dagenGeleden)
    {
        Exec(S("UPDATE LEERLINGLED SET LED_DATUMRAADPLEGING = '%1' WHERE LED_LEERLING_FK = %2")
                 .arg(QDate::currentDate().addDays(-dagenGeleden).toString(Qt::ISODate))
                 .arg(llID));
    }

    // --- MAGDA: job 513 fills a dossier and the reply; with `block` it
    // waits until the test lets it go; `fout` raises instead.
    void InstallMAGDA(int repliekType, bool block = false, const QString& fout = QString())
    {
        TServerJobHandler handler;
        // The settings are captured by value because the handler runs after InstallMAGDA has
        // returned. The values arrive as database name, user id, centre, participant id, service
        // location, a flag and INSZ; the handler uses indexes 3, 4 and 6.
        handler.Execute = [this, repliekType, block, fout](TEmbeddedSession& session, int jobID, const QVariant& data) {
            {
                const std::lock_guard lock(FMutex);
                FData = data.toList();
                FJobID = jobID;
            }
            ++FRuns;
            // Released after FData, FJobID and FRuns are set, so a test that acquired FEntered can
            // rely on them. A blocked handler stands here before it has written a dossier or
            // reply.
            FEntered.release();
            if (block)
                FRelease.acquire();
            // Raised before the first INSERT, so a failing consultation counts as a run but leaves
            // no dossier and no reply rows.
            if (!fout.isEmpty())
                Qumoutils::RaiseServerError(fout);
            const QVariantList values = data.toList();
            const int llID = values.value(3).toInt();
            const int location = values.value(4).toInt();
            // Numbered with FDossiers and not with FRuns, because tests set FRuns back to 0
            // between cases while the earlier dossiers stay in the tables. Three consultations in
            // one test give 98101, 98102 and 98103, the last being the newest.
            const int mkd = 98100 + ++FDossiers;
            session.Exec(S("INSERT INTO MAGDAKBIDOSSIER (MKD_ID, MKD_LEERLING_FK, MKD_INSZ, MKD_URLLOCATION) "
                           "VALUES (%1, %2, '%3', %4)")
                             .arg(mkd)
                             .arg(llID > 0 ? QString::number(llID) : S("NULL"))
                             .arg(values.value(6).toString())
                             .arg(location));
            // The personalia record takes the number of its dossier as its own id, for example
            // 98101 for both; arg fills both places of %1 at once.
            session.Exec(S("INSERT INTO MAGDAKBIPERSONALIA (MKP_ID, MKP_MAGDAKBIDOSSIER_FK, MKP_INSZ, MKP_NATIONALITEIT) "
                           "VALUES (%1, %1, '%2', 'Belg')")
                             .arg(mkd)
                             .arg(values.value(6).toString()));
            // MAD_MASTERRECORD_FK points at the personalia record, which has the same number as
            // the dossier. The first name carries the sequence number ("Nieuw 1", "Nieuw 2"), so a
            // test can see which dossier the screen shows.
            session.Exec(S("INSERT INTO MAGDADATA (MAD_ID, MAD_ELEMENTTYPE, MAD_MDATCODE, MAD_MASTERRECORD_FK, "
                           "MAD_ELEMENTNAAM1, MAD_DATA1) VALUES (%1, 0, 'VOORNAAM', %1, 'Voornaam', 'Nieuw %2')")
                             .arg(mkd)
                             .arg(FDossiers.load()));
            // Done for each stored dossier, also one of a participant. It matters to the HVN test,
            // where the registration is the way to the new dossier.
            session.Exec(S("UPDATE HVNAANMELDING SET HA_MKBIDOSSIERTEST_FK = %1 WHERE HA_ID = 97501").arg(mkd));
            // The reply type goes in J_INTEGER1: 0 succeeded, 1 succeeded with exceptions, 2
            // failed. The returned row id is kept because the exception below refers to it.
            const qint64 repliek = session.InsertJobRow(
                513, jobID, 0,
                {{S("J_INTEGER1"), repliekType}, {S("J_MEMO"), repliekType == 0 ? QString() : S("Persoon onbekend")}});
            // The rows form a chain through J_INTEGER1: the annotation holds the id of the
            // exception, and the exception that of the reply. Without these ids the detail lists
            // of the screen would have nothing to follow. Type 0 writes neither.
            if (repliekType > 0) {
                const qint64 uitzondering = session.InsertJobRow(
                    513, jobID, 1,
                    {{S("J_INTEGER1"), repliek}, {S("J_TEXT1"), S("30001")}, {S("J_TEXT2"), S("KBI")},
                     {S("J_EXTRALONGTEXT1"), S("Persoon onbekend")}});
                session.InsertJobRow(513, jobID, 2,
                                     {{S("J_INTEGER1"), uitzondering}, {S("J_LONGTEXT1"), S("INSZ")},
                                      {S("J_EXTRALONGTEXT1"), values.value(6).toString()}});
            }
            return TJobResult{};
        };
        handler.Clean = [this](TEmbeddedSession&, int jobID, const QVariant&) {
            ++FCleans;
            FCleanedID = jobID;
        };
        handler.RightsKey = S("*");
        // Tests with several cases register job 513 again for each case and count on the last
        // registration being the one that runs.
        FServer.Server().RegisterJobHandler(513, handler);
    }

    // Takes the user's way to the screen: list, link, show. Returns null after a recorded failure
    // when the list or the screen did not open.
    TVWOCursistMAGDAKBIForm* OpenMAGDA(int llID)
    {
        TBrowseVWOInstellingCursistenForm* lijst = Lijst(llID);
        if (!lijst)
            return nullptr;
        auto* scherm = Link<TVWOCursistMAGDAKBIForm>(lijst, "MAGDA KBI uitwisseling");
        EXPECT_NE(scherm, nullptr);
        if (scherm) {
            scherm->show();
            // The dossier may open in calls queued behind show(), so event handling is needed
            // before a test can read the lists.
            WaitFor([&] { return scherm->CDSMAGDAKBIDossier()->Active(); });
        }
        return scherm;
    }

    // Goes through the button and not through RaadpleegKBI(), so its enabled state is tested too;
    // click() on a disabled button does nothing. The ASSERT leaves just this helper, so the caller
    // goes on to its own wait.
    void Raadpleeg(TVWOCursistMAGDAKBIForm* scherm)
    {
        auto* knop = scherm->findChild<QPushButton*>(S("BRaadpleegKBI"));
        ASSERT_TRUE(knop->isEnabled());
        knop->click();
    }

    // Returns a copy made under the lock, which the test can compare while a handler writes new
    // values.
    QVariantList Data()
    {
        const std::lock_guard lock(FMutex);
        return FData;
    }

    // FEntered counts handlers that have started, FRelease the permits to go on. A blocking
    // handler takes one permit per run, so a test releases once for each consultation.
    QSemaphore FEntered;
    QSemaphore FRelease;
    // Reset by tests between cases to count the runs of one case; ids that must stay unique within
    // a test come from FDossiers.
    std::atomic<int> FRuns{0};
    std::atomic<int> FDossiers{0};
    std::atomic<int> FCleans{0};
    std::atomic<int> FCleanedID{0};
    // Guards FData and FJobID, which a handler writes while the test thread may read.
    std::mutex FMutex;
    QVariantList FData;
    int FJobID = 0;
    int FLEDDialogs = 0;
    // Declared before FPollContext and therefore destroyed after it: the queued calls are dropped
    // while the function they would call still exists.
    std::function<void()> FLEDPoll;
    // Calls still queued for a poll go with the test.
    QObject FPollContext;
    QString FLEDCaption;
};

// --- the LED certificates tab

TEST_F(VwoledmagdaTest, TheLEDTabShowsTheStoredAnswerAndConsultsWhenItIsOlderThan30Days)
{
    InstallLED();
    struct
    {
        int Dagen;
        // The limit is exclusive: an answer of exactly 30 days is still shown as it is, one of 31
        // days is consulted again. The order counts, because the second case replaces the demo
        // answer that the first one reads.
        bool Raadpleegt;
    } const cases[] = {{30, false}, {31, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Dagen);
        FRuns = 0;
        FLEDDialogs = 0;
        StelLEDDatum(cRaes, c.Dagen);
        TBrowseVWOInstellingCursistenForm* lijst = Lijst(cRaes);
        ASSERT_NE(lijst, nullptr);
        // Started before the link is opened, since the tab may already show its modal dialog while
        // the link is being handled.
        if (c.Raadpleegt)
            AnswerLEDDialog();
        auto* tab = Link<TVWOCURSISTLEDFORM>(lijst, "LED Studiebewijzen");
        ASSERT_NE(tab, nullptr);
        EXPECT_EQ(tab->Caption(), S("VWO: Studiebewijzen LED databank"));
        EXPECT_EQ(tab->TabCaption(), S("Studiebewijzen LED"));
        EXPECT_EQ(tab->CDSLED()->FieldByName(S("LLNAAMCOMPLEET"))->AsString(), S("Raes Stijn"));
        if (c.Raadpleegt) {
            // Waits for the dialog to be answered, the job to have run and the tab to have its
            // dataset open again; reading a field before that could hit a closed dataset.
            ASSERT_TRUE(WaitFor([&] { return FLEDDialogs == 1 && FRuns == 1 && tab->CDSLED()->Active(); }));
            // The dialog consulted the participant's national number in the
            // centre, and the tab shows what the consultation stored.
            EXPECT_EQ(Data(), (QVariantList{cCentrum, FDM->DatabaseName(), S(cRaesINSZ), cRaes}));
            EXPECT_EQ(FLEDCaption, S("Resultaat raadpleging LED databank voor cursist Raes Stijn (84091313541)"));
            // The tree gets its own wait, as an open dataset does not yet mean that the tree has
            // been filled from it.
            ASSERT_TRUE(WaitFor([&] { return TopNodes(*tab->Tree()) == QStringList{S("Certificaat Spaans 1")}; }));
            EXPECT_EQ(tab->CDSLED()->FieldByName(S("LED_DATUMRAADPLEGING"))->AsDate(), QDate::currentDate());
        } else {
            // Shown as stored, two suppliers, nothing consulted.
            for (int i = 0; i < 10; ++i)
                QApplication::processEvents();
            EXPECT_EQ(FRuns, 0);
            EXPECT_EQ(TopNodes(*tab->Tree()),
                      (QStringList{S("Certificaat Nederlands NT2 Richtgraad 1"), S("Attest Boekhouden")}));
            // The blank first entry stands for no filter, so index 1 is CVO Zonnedal and index 2
            // Syntra Midden. The code selects by index, which is why the names are checked first.
            auto* leverancier = tab->findChild<QComboBox*>(S("CBLeverancier"));
            QStringList namen;
            for (int i = 0; i < leverancier->count(); ++i)
                namen << leverancier->itemText(i);
            EXPECT_EQ(namen, (QStringList{QString(), S("CVO Zonnedal"), S("Syntra Midden")}));
            leverancier->setCurrentIndex(2);
            EXPECT_EQ(TopNodes(*tab->Tree()), QStringList{S("Attest Boekhouden")});
            // The supplier is set back to blank before the authentic filter is tried, so the
            // result shows the effect of that filter alone.
            leverancier->setCurrentIndex(0);
            tab->findChild<QCheckBox*>(S("CBAuthentiek"))->setChecked(true);
            EXPECT_EQ(TopNodes(*tab->Tree()), QStringList{S("Certificaat Nederlands NT2 Richtgraad 1")});
            // The link opens the tab read-only, the user still holds his
            // rights: the action is there for a write right.
            EXPECT_TRUE(tab->ARaadpleegLED()->isEnabled());
        }
        // FDialogs records message boxes; the LED dialog is not among them, so the count stays 0
        // in the case that did consult.
        EXPECT_EQ(FDialogs.Count(), 0) << FDialogs.Texts().join(u'|').toStdString();
        delete lijst;
    }
}

TEST_F(VwoledmagdaTest, TheLEDCheckCanBeSwitchedOffOnItsPreferencePage)
{
    InstallLED();
    // At 40 days the first opening consults, which leaves an answer of today with one certificate,
    // "Certificaat Spaans 1". The second half of the test builds on that row.
    StelLEDDatum(cRaes, 40);
    TBrowseVWOInstellingCursistenForm* lijst = Lijst(cRaes);
    ASSERT_NE(lijst, nullptr);
    AnswerLEDDialog();
    auto* tab = Link<TVWOCURSISTLEDFORM>(lijst, "LED Studiebewijzen");
    ASSERT_NE(tab, nullptr);
    ASSERT_TRUE(WaitFor([&] { return FLEDDialogs == 1 && FRuns == 1; }));

    // The preference page shows and writes the screen's setting.
    TVWOCursistLEDPrefsFrame prefs;
    // The page reads from and writes to the form given here, so this comes before Load() and
    // Save(). Loading must not count as a change, hence the check on Modified() before the box is
    // touched.
    prefs.SetForm(tab);
    EXPECT_EQ(prefs.GetTabCaption(), S("VWO: cursist LED databank"));
    prefs.Load();
    EXPECT_TRUE(prefs.CBControleLED()->isChecked());
    EXPECT_EQ(prefs.CBControleLED()->text(), S("&Controle op nieuwe LED indien ouder dan 30 dagen"));
    EXPECT_FALSE(prefs.Modified());
    prefs.CBControleLED()->setChecked(false);
    EXPECT_TRUE(prefs.Modified());
    // Save() hands the choice to the open tab; SaveFormSettings() then stores it while the tab
    // still exists, so that the tab opened later can read it back.
    prefs.Save();
    EXPECT_FALSE(tab->DoeControleLED());
    tab->SaveFormSettings();
    delete lijst;

    // Kept in the screen's settings: an old answer is only shown now.
    StelLEDDatum(cRaes, 40);
    FLEDDialogs = 0;
    lijst = Lijst(cRaes);
    ASSERT_NE(lijst, nullptr);
    tab = Link<TVWOCURSISTLEDFORM>(lijst, "LED Studiebewijzen");
    ASSERT_NE(tab, nullptr);
    EXPECT_FALSE(tab->DoeControleLED());
    for (int i = 0; i < 20; ++i)
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    // FRuns was not reset and still holds the run of the first opening, while FLEDDialogs was; 1
    // and 0 together mean that the second opening did nothing.
    EXPECT_EQ(FRuns, 1);
    EXPECT_EQ(FLEDDialogs, 0);
    EXPECT_EQ(TopNodes(*tab->Tree()), QStringList{S("Certificaat Spaans 1")});
    delete lijst;
}

TEST_F(VwoledmagdaTest, TheLEDConsultTakesTheBisNumberAndNeedsAWriteRight)
{
    InstallLED();
    struct
    {
        // An empty number and one of 10 characters must both lead to the bis number. The last case
        // keeps the first one's data and changes just the right, so a disabled action can come
        // from nothing else.
        const char* RR;
        bool Schrijven;
        bool Actief;
    } const cases[] = {
        {"", true, true},            // only the bis number
        {"8409131354", true, true},  // a national number of 10 characters
        {"", false, false},          // read right only
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.RR) + (c.Schrijven ? " schrijven" : " lezen"));
        Exec(S("UPDATE LEERLING SET LL_RIJKSREGISTERNR = '%1' WHERE LL_ID = %2").arg(S(c.RR)).arg(cSegers));
        // An answer of today: nothing starts by itself.
        Exec(S("DELETE FROM LEERLINGLED WHERE LED_LEERLING_FK = %1").arg(cSegers));
        // Stored without LED_DATA, which is why the tree is expected to be empty below. The id
        // 97499 can be used in each case because the row was deleted just before.
        Exec(S("INSERT INTO LEERLINGLED (LED_ID, LED_LEERLING_FK, LED_DATUMRAADPLEGING) VALUES (97499, %1, '%2')")
                 .arg(cSegers)
                 .arg(QDate::currentDate().toString(Qt::ISODate)));
        FRuns = 0;
        FLEDDialogs = 0;
        TBrowseVWOInstellingCursistenForm* lijst = Lijst(cSegers);
        ASSERT_NE(lijst, nullptr);
        auto* tab = Link<TVWOCURSISTLEDFORM>(lijst, "LED Studiebewijzen");
        ASSERT_NE(tab, nullptr);
        if (!c.Schrijven) {
            // The dataset is closed and opened after the mask changed, so that the tab works out
            // the state of its action again with the reduced right.
            tab->SetRightsMask(TQumoDBForm::RightRead);
            tab->CDSLED()->Close();
            tab->CDSLED()->Open();
        }
        EXPECT_EQ(tab->ARaadpleegLED()->isEnabled(), c.Actief);
        EXPECT_TRUE(tab->Tree()->topLevelItemCount() == 0);
        if (c.Actief) {
            // Queued before the trigger, which opens the modal dialog and may not return until
            // that is closed.
            AnswerLEDDialog();
            tab->ARaadpleegLED()->trigger();
            ASSERT_TRUE(WaitFor([&] { return FLEDDialogs == 1 && FRuns == 1; }));
            // Index 2 of the values is the INSZ that was sent.
            EXPECT_EQ(Data().at(2).toString(), S(cSegersBis));
            EXPECT_EQ(tab->INSZ(), S(cSegersBis));
        }
        EXPECT_EQ(FDialogs.Count(), 0) << FDialogs.Texts().join(u'|').toStdString();
        delete lijst;
    }
}

TEST_F(VwoledmagdaTest, TheAutomaticLEDCheckDoesNotLookAtTheINSZ)
{
    InstallLED();
    // No number at all and no answer stored: the dialog opens and refuses.
    Exec(S("UPDATE LEERLING SET LL_RIJKSREGISTERNR = NULL, LL_BISNUMMER = NULL WHERE LL_ID = %1").arg(cSegers));
    TBrowseVWOInstellingCursistenForm* lijst = Lijst(cSegers);
    ASSERT_NE(lijst, nullptr);
    AnswerLEDDialog();
    auto* tab = Link<TVWOCURSISTLEDFORM>(lijst, "LED Studiebewijzen");
    ASSERT_NE(tab, nullptr);
    // Waits for the dialog alone: the consultation is refused before job 395 starts, so a wait for
    // FRuns would run out.
    ASSERT_TRUE(WaitFor([&] { return FLEDDialogs == 1; }));
    // The action is disabled without a number, yet the automatic check did open the dialog. The
    // two follow different rules.
    EXPECT_FALSE(tab->ARaadpleegLED()->isEnabled());
    EXPECT_EQ(FRuns, 0);
    EXPECT_EQ(FDialogs.Texts(), QStringList{S("Er moet een geldig INSZ nummer beschikbaar zijn")});
    FDialogs.Clear();
    delete lijst;
}

// --- the MAGDA KBI exchange

TEST_F(VwoledmagdaTest, TheMAGDAScreenShowsTheStoredTestDossierOnItsPages)
{
    TVWOCursistMAGDAKBIForm* scherm = OpenMAGDA(cRaes);
    ASSERT_NE(scherm, nullptr);
    EXPECT_EQ(scherm->Caption(), S("VWO: Cursist - MAGDA KBI uitwisseling"));
    EXPECT_EQ(scherm->TabCaption(), S("MAGDA KBI uitwisseling"));
    // The order matters as well as the names: the tests select pages by index. Counting from 0,
    // Klantprofiel is 1, Contracten 4, Vormingsactiviteiten 9, Betalingen 23 and Uitzonderingen
    // 24.
    EXPECT_EQ(scherm->PaginaTitels(),
              (QStringList{S("Personalia"), S("Klantprofiel"), S("Doelgroep"), S("Behaalde attesten"), S("Contracten"),
                           S("Uitstellen van ondertekening"), S("Aanmelding"), S("Uitstellen van aanmelding"),
                           S("Trajecten"), S("Vormingsactiviteiten"), S("Afgelegde testen"), S("Adviezen"),
                           S("Perspectieven"), S("Toeleidingen diplomagelijkschakeling"), S("Inbreuken"),
                           S("Talenkennis"), S("Wachtlijst"), S("Voorkeuren klant"), S("Gesprekken"), S("Wooncode"),
                           S("Werving"), S("Doorverwijzing"), S("Identiteitsbewijzen"), S("Betalingen"),
                           S("Uitzonderingen")}));
    // The demo school works with the test service.
    EXPECT_EQ(scherm->URLLocation(), 1);
    EXPECT_EQ(scherm->URL(), S("https://magda-test.voorbeeld.be/GeefDossierKBI"));
    // isVisibleTo() looks at the label's own state up to the screen, so the answer does not depend
    // on the window really being on the display.
    EXPECT_TRUE(scherm->findChild<QLabel*>(S("LBTestomgeving"))->isVisibleTo(scherm));
    EXPECT_EQ(scherm->findChild<QLabel*>(S("LBTestomgeving"))->text(), S("U gebruikt momenteel de testomgeving!"));
    EXPECT_FALSE(scherm->findChild<QLabel*>(S("LBLaatsteResultaat"))->isVisibleTo(scherm));
    EXPECT_EQ(scherm->CDSMAGDAKBIDossier()->FieldByName(S("MKD_ID"))->AsInteger(), cDemoDossier);
    EXPECT_EQ(Datasetkolom::Waarden(*scherm->Lijst(S("Personalia")), "MKP_INSZ"), QStringList{S(cRaesINSZ)});
    EXPECT_EQ(Datasetkolom::Waarden(*scherm->Lijst(S("PersonaliaData1")), "MAD_DATA1"), QStringList{S("Stijn")});
    EXPECT_EQ(Datasetkolom::Waarden(*scherm->Lijst(S("PersonaliaData4")), "MAD_DATA1"), QStringList{S("stijn.raes@cursist.zonnedal.be")});
    // A page opens its lists when it becomes active; yes/no from bit 0.
    EXPECT_FALSE(scherm->Lijst(S("ICTMiddel"))->Active());
    scherm->Paginas()->setCurrentIndex(1);
    EXPECT_EQ(Datasetkolom::Waarden(*scherm->Lijst(S("ICTMiddel")), "MKIM_BESCHIKBAAR"), (QStringList{S("Ja"), S("Nee")}));
    scherm->Paginas()->setCurrentIndex(4);
    EXPECT_EQ(Datasetkolom::Waarden(*scherm->Lijst(S("OpschortingContract")), "MKO_REDEN"), QStringList{S("Ziekte")});
    scherm->Paginas()->setCurrentIndex(9);
    EXPECT_EQ(Datasetkolom::Waarden(*scherm->Lijst(S("LesmomentMO")), "MKLM_DAG"), QStringList{S("Dinsdag")});
    // The page is active here too, so the empty result means that this list has no rows for the
    // dossier.
    EXPECT_EQ(Datasetkolom::Waarden(*scherm->Lijst(S("LesmomentNT2")), "MKLM_DAG"), QStringList{});
    scherm->Paginas()->setCurrentIndex(23);
    EXPECT_EQ(Datasetkolom::Waarden(*scherm->Lijst(S("Betaling")), "MKB_VRIJSTELLING"), QStringList{S("Ja")});

    // The print of the dossier.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    scherm->ReportExport(S("KBI Dossier"), S("PDF"), dir.filePath(S("dossier.pdf")), false);
    // The text is read back from the written PDF, so the check covers the data in the report and
    // not just the existence of the file.
    const QString tekst = Pdftext::Text(dir.filePath(S("dossier.pdf")));
    for (const char* deel : {"KBI Dossier", "INSZ", cRaesINSZ, "Personalia", "Belg", "Kortrijksesteenweg 10, 9000 Gent"})
        EXPECT_TRUE(tekst.contains(S(deel))) << deel << ": " << tekst.toStdString();
    EXPECT_EQ(FDialogs.Count(), 0) << FDialogs.Texts().join(u'|').toStdString();
}

TEST_F(VwoledmagdaTest, AConsultationReportsItsReplyAndShowsTheNewDossier)
{
    struct
    {
        int Type;
        const char* Resultaat;
        // Null means that no message is expected; the screen then stays on page 0. With a message
        // it moves to page 24, Uitzonderingen.
        const char* Vraag;
        int Pagina;
    } const cases[] = {
        {0, "Geslaagd", nullptr, 0},
        {1, "Geslaagd met uitzonderingen", "Het antwoord van de raadpleging bevat uitzonderingen: \r\nPersoon onbekend", 24},
        {2, "Mislukt", "De raadpleging van het KBI-dossier is mislukt: \r\nPersoon onbekend", 24},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Type);
        FRuns = 0;
        InstallMAGDA(c.Type);
        TVWOCursistMAGDAKBIForm* scherm = OpenMAGDA(cRaes);
        ASSERT_NE(scherm, nullptr);
        Raadpleeg(scherm);
        // FRuns == 1 rules out the moment before the handler has begun, and Running() the time in
        // which the screen still handles the reply.
        ASSERT_TRUE(WaitFor([&] { return FRuns == 1 && !scherm->Running(); }));

        // Job 513's seven values.
        EXPECT_EQ(Data(), (QVariantList{FDM->DatabaseName(), scherm->GetUID(), cCentrum, cRaes, 1, false, S(cRaesINSZ)}));
        EXPECT_EQ(scherm->LaatsteResultaat(), S(c.Resultaat));
        EXPECT_TRUE(scherm->findChild<QLabel*>(S("LBLaatsteResultaat"))->isVisibleTo(scherm));
        EXPECT_EQ(scherm->Paginas()->currentIndex(), c.Pagina);
        if (c.Vraag) {
            ASSERT_EQ(FDialogs.Count(), 1);
            EXPECT_EQ(FDialogs.Last().Text, S(c.Vraag));
            EXPECT_EQ(FDialogs.Last().Caption, S("Raadpleeg dossier KBI"));
            EXPECT_EQ(FDialogs.Last().Type, c.Type == 1 ? mtWarning : mtError);
            EXPECT_EQ(FDialogs.Last().Buttons, QStringList{S("OK")});
            // The exceptions of the reply and, following them, their annotations.
            EXPECT_EQ(Datasetkolom::Waarden(*scherm->Lijst(S("Uitzondering")), "J_DIAGNOSE"), QStringList{S("Persoon onbekend")});
            EXPECT_EQ(Datasetkolom::Waarden(*scherm->Lijst(S("Annotatie")), "J_WAARDE"), QStringList{S(cRaesINSZ)});
            FDialogs.Clear();
        } else {
            EXPECT_EQ(FDialogs.Count(), 0) << FDialogs.Texts().join(u'|').toStdString();
            // The newest dossier of the participant is shown again.
            EXPECT_EQ(Datasetkolom::Waarden(*scherm->Lijst(S("PersonaliaData1")), "MAD_DATA1"), QStringList{S("Nieuw 1")});
        }
        // Clears away the form this screen was opened from, so the next case starts with a new
        // list and a new screen; scherm is not used after this.
        delete scherm->GetMasterBrowserForm();
    }
}

TEST_F(VwoledmagdaTest, AFailingConsultationWarnsAndEndsMislukt)
{
    // The embedded server's own job, then an error of the handler.
    struct
    {
        bool Handler;
        const char* Tekst;
    } const cases[] = {
        {false, "De raadpleging van MAGDA is niet beschikbaar op de ingebouwde server"},
        {true, "MAGDA antwoordt niet"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Tekst);
        // The first case runs the job that the embedded server brings itself, which fails by its
        // own message. The second puts the test handler in its place and lets that raise the text
        // of the case.
        if (c.Handler)
            InstallMAGDA(0, false, S(c.Tekst));
        else
            Vwomagdajobs::RegisterVwomagdaJobs(FServer.Server());
        TVWOCursistMAGDAKBIForm* scherm = OpenMAGDA(cRaes);
        ASSERT_NE(scherm, nullptr);
        Raadpleeg(scherm);
        // Waits on ExceptionRaised() and not on FRuns, which the embedded server's own job does
        // not raise.
        ASSERT_TRUE(WaitFor([&] { return scherm->ExceptionRaised() && !scherm->Running(); }));
        EXPECT_EQ(FDialogs.Texts(), QStringList{S(c.Tekst)});
        EXPECT_EQ(FDialogs.Last().Type, mtWarning);
        EXPECT_EQ(scherm->LaatsteResultaat(), S("Mislukt"));
        EXPECT_FALSE(scherm->findChild<QProgressBar*>(S("PBVoortgang"))->isVisibleTo(scherm));
        FDialogs.Clear();
        delete scherm->GetMasterBrowserForm();
    }
}

TEST_F(VwoledmagdaTest, TheBisNumberIsSentAndAParticipantWithoutNumberIsRefused)
{
    InstallMAGDA(0);
    // Below the participant's own record, which has both numbers.
    TVWOCursistMAGDAKBIForm scherm;
    scherm.SetConnection(FServer.Connection());
    std::unique_ptr<TQumoClientDataSet> cursist(new TQumoClientDataSet(S("DSPVWOCursistFiche")));
    cursist->SetConnection(FServer.Connection());
    cursist->ParamByName(S("LL_ID"))->SetValue(cSegers);
    cursist->Open();
    TDataSource bron(cursist.get());
    // The connection is set before the master, because taking a master makes the screen look up
    // data at once.
    Qumodlg::RunAction([&] { scherm.SetMasterBrowser(&bron); });
    scherm.show();
    ASSERT_TRUE(WaitFor([&] { return scherm.CDSMAGDAKBIDossier()->Active(); }));
    Raadpleeg(&scherm);
    ASSERT_TRUE(WaitFor([&] { return FRuns == 1 && !scherm.Running(); })) << FDialogs.Texts().join(u'|').toStdString();
    // Index 6 is the INSZ, index 3 the participant id in the values of job 513.
    EXPECT_EQ(Data().at(6).toString(), S(cSegersBis));
    EXPECT_EQ(Data().at(3).toInt(), cSegers);
    EXPECT_EQ(scherm.LaatsteResultaat(), S("Geslaagd"));

    // Without either number the consultation does not start.
    Exec(S("UPDATE LEERLING SET LL_BISNUMMER = '  ' WHERE LL_ID = %1").arg(cSegers));
    // The open dataset still holds the old bis number. Opening it again brings the change to the
    // screen, which follows this master and reads its dossier anew, hence the wait.
    cursist->Close();
    cursist->Open();
    ASSERT_TRUE(WaitFor([&] { return scherm.CDSMAGDAKBIDossier()->Active(); }));
    Raadpleeg(&scherm);
    // Read straight after the click without a wait, since the refusal comes before a worker is
    // started. FRuns below therefore still shows the one earlier run.
    EXPECT_EQ(FDialogs.Texts(), QStringList{S("INSZ-nummer van deze leerling niet gevonden.")});
    FDialogs.Clear();
    EXPECT_EQ(FRuns, 1);
    // Nothing was closed for it.
    EXPECT_TRUE(scherm.CDSMAGDAKBIDossier()->Active());
    // Closed while its master still exists: bron and cursist are declared after scherm and are
    // destroyed before it.
    scherm.close();
}

TEST_F(VwoledmagdaTest, TheButtonWaitsForTheRunningConsultationAndASecondOneCleansTheFirst)
{
    InstallMAGDA(0, true);
    TVWOCursistMAGDAKBIForm* scherm = OpenMAGDA(cRaes);
    ASSERT_NE(scherm, nullptr);
    auto* knop = scherm->findChild<QPushButton*>(S("BRaadpleegKBI"));
    Raadpleeg(scherm);
    // Blocks this thread without handling events, which works because the handler runs on a
    // worker. Once it succeeds the job is held in its handler, so the state of the screen can be
    // checked without a race.
    ASSERT_TRUE(FEntered.tryAcquire(1, 15000));
    EXPECT_TRUE(scherm->Running());
    EXPECT_FALSE(knop->isEnabled());
    EXPECT_TRUE(scherm->findChild<QProgressBar*>(S("PBVoortgang"))->isVisibleTo(scherm));
    // A second start meanwhile does nothing.
    scherm->RaadpleegKBI();
    // Read after the second start attempt and compared below with the id that was cleaned, so an
    // attempt that had taken a new id would show up.
    const int eerste = scherm->JobID();
    FRelease.release();
    ASSERT_TRUE(WaitFor([&] { return !scherm->Running(); }));
    EXPECT_TRUE(knop->isEnabled());
    EXPECT_EQ(FRuns, 1);
    // A finished job is not cleaned at once: its reply rows stay available to the screen until the
    // next consultation.
    EXPECT_EQ(FCleans, 0);

    // The next consultation cleans the first job before it takes a new id.
    Raadpleeg(scherm);
    ASSERT_TRUE(FEntered.tryAcquire(1, 15000));
    // No wait is needed: the handler has been entered for the second job, and the first was
    // cleaned before that one started.
    EXPECT_EQ(FCleans, 1);
    EXPECT_EQ(FCleanedID, eerste);
    EXPECT_NE(scherm->JobID(), eerste);
    FRelease.release();
    ASSERT_TRUE(WaitFor([&] { return !scherm->Running(); }));
    EXPECT_EQ(FDialogs.Count(), 0) << FDialogs.Texts().join(u'|').toStdString();
}

TEST_F(VwoledmagdaTest, AScreenClosedDuringAConsultationLetsTheWorkerEndAndCleanItsJob)
{
    // Type 2 is chosen because an open screen would answer it with an error message; if the closed
    // screen still reported, FDialogs would show it.
    InstallMAGDA(2, true);
    TVWOCursistMAGDAKBIForm* scherm = OpenMAGDA(cRaes);
    ASSERT_NE(scherm, nullptr);
    Raadpleeg(scherm);
    ASSERT_TRUE(FEntered.tryAcquire(1, 15000));
    // Kept now, since the screen is gone by the time the cleaned id is compared.
    const int jobID = scherm->JobID();
    EXPECT_TRUE(scherm->close());
    // The handler is still blocked here and is released further down, so closing and deleting the
    // screen must not wait for the worker; if it did, the test would hang.
    delete scherm;
    // The job is still running, so its rows may not be cleaned yet. That falls to the worker once
    // the handler has returned.
    EXPECT_EQ(FCleans, 0);
    FRelease.release();
    ASSERT_TRUE(WaitFor([&] { return FCleans == 1; }));
    EXPECT_EQ(FCleanedID, jobID);
    // The closed screen reports nothing.
    for (int i = 0; i < 20; ++i)
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    EXPECT_EQ(FDialogs.Count(), 0) << FDialogs.Texts().join(u'|').toStdString();
}

TEST_F(VwoledmagdaTest, AnHVNRowReadsTheDossierOfItsService)
{
    InstallMAGDA(0);
    // The HVN registration of Amira Benali, as an HVN screen stands on it.
    TVWOCursistMAGDAKBIForm scherm;
    scherm.SetConnection(FServer.Connection());
    auto* hvn = new TQumoClientDataSet(S("DSPMAGDAHVNAanmelding"));
    // Owns the dataset; hvn stays in use as a plain pointer for the calls and the data source.
    std::unique_ptr<TQumoClientDataSet> eigen(hvn);
    hvn->SetConnection(FServer.Connection());
    hvn->ParamByName(S("HA_ID"))->SetValue(97501);
    hvn->Open();
    TDataSource bron(hvn);
    Qumodlg::RunAction([&] { scherm.SetMasterBrowser(&bron); });
    EXPECT_TRUE(scherm.IsHVN());
    EXPECT_EQ(scherm.URLLocation(), 1);
    // Known as soon as the master is set, before show(): the dossier comes from the registration
    // and not from a search by participant.
    EXPECT_EQ(scherm.MKDID(), cDemoDossier);
    scherm.show();
    ASSERT_TRUE(WaitFor([&] { return scherm.CDSMAGDAKBIDossier()->Active(); }));
    EXPECT_EQ(scherm.URL(), S("https://magda-test.voorbeeld.be/GeefDossierKBI"));
    EXPECT_EQ(Datasetkolom::Waarden(*scherm.Lijst(S("Personalia")), "MKP_INSZ"), QStringList{S(cRaesINSZ)});
    // A consultation gives the row a new test dossier; the screen reads it.
    Raadpleeg(&scherm);
    ASSERT_TRUE(WaitFor([&] { return FRuns == 1 && !scherm.Running(); }));
    EXPECT_EQ(Data().at(6).toString(), S("91.04.12-386.27"));
    // The registration has no participant id to send, so the handler stores the dossier with NULL
    // and the screen can find it through the registration alone.
    EXPECT_EQ(Data().at(3).toInt(), 0);
    // The first dossier of this test, 98100 + 1. The master was opened before the handler changed
    // the registration, so this number shows that the row was read again after the consultation.
    EXPECT_EQ(scherm.MKDID(), 98101);
    EXPECT_EQ(Datasetkolom::Waarden(*scherm.Lijst(S("Personalia")), "MKP_NATIONALITEIT"), QStringList{S("Belg")});
    EXPECT_EQ(FDialogs.Count(), 0) << FDialogs.Texts().join(u'|').toStdString();
    scherm.close();
}

TEST_F(VwoledmagdaTest, AMasterWithoutNationalNumberIsRefused)
{
    // No handler is installed and the screen is never shown: the refusal comes from
    // SetMasterBrowser itself, on a dataset that carries no national number.
    TVWOCursistMAGDAKBIForm scherm;
    scherm.SetConnection(FServer.Connection());
    std::unique_ptr<TQumoClientDataSet> ander(new TQumoClientDataSet(S("DSPMAGDAKBIDossierHVN")));
    ander->SetConnection(FServer.Connection());
    ander->Open();
    TDataSource bron(ander.get());
    Qumodlg::RunAction([&] { scherm.SetMasterBrowser(&bron); });
    // The line break in this message is \n\r, the other way round from the \r\n in the
    // consultation messages; the comparison is exact.
    EXPECT_EQ(FDialogs.Texts(),
              QStringList{S("Fout bij het ophalen van de gegevens van de leerling en/of instelling: \n\r"
                            "Rijksregisternummer niet gevonden.")});
    FDialogs.Clear();
}

} // namespace
