// The department call log on the demo school: the calls dialog with its
// summary and overview, the details of a call and of an attempt, and the
// resend action.
#include "Adminprefs.h"
#include "Dlgdepartementcalldetailinfo.h"
#include "Dlgdepartementcallinfo.h"
#include "Dlgdepartementcalls.h"
#include "Frawscdisplaylist.h"
#include "Screentesttools.h"
#include "Webservicecallactions.h"

#include "Testserver.h"
#include "db/Qumoclientdataset.h"
#include "exchange/calllog/Webservicecalls.h"
#include "widgets/Dmqumo.h"
#include "widgets/Scripteddialogs.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTableWidget>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <memory>

namespace {

using Screentesttools::WhenShown;

// Shared set-up for the dialog tests. GoogleTest builds a new fixture object per test, so each one
// runs against its own TTestServer. The working date is the exception: it lives outside the
// fixture, so SetUp and TearDown must treat it as a pair.
class DepartementCallsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Has to come before the test body: the resend test builds a TQumoClientDataSet without
        // naming a connection, so it depends on a default one.
        FServer.MakeDefault();
        // Save before overwriting, since WerkDatum() hands out a reference to state that outlives
        // the fixture. The fixed date lies after the newest call of the demo data (12/11/2026),
        // which keeps the results independent of the clock.
        FSavedWerkDatum = Adminprefs::WerkDatum();
        Adminprefs::WerkDatum() = QDateTime(QDate(2026, 12, 1), QTime(9, 0));
    }
    void TearDown() override
    {
        // Without this, later tests in the same process would run on 1 December 2026.
        Adminprefs::WerkDatum() = FSavedWerkDatum;
        // An empty text is the passing answer. The check runs after each test of this fixture,
        // also after those that never look at FDialogs themselves.
        EXPECT_EQ(FDialogs.Verify(), "");
    }

    // Opens the calls of pupil 1 without showing the dialog; the tests drive it by emitting
    // signals. The caller owns the result. The dialog is given a pointer to FDM, so it must go
    // before the fixture does, which a local variable in the test body ensures.
    std::unique_ptr<TDepartementCallsDialog> OpenPupilCalls(bool filterLLK)
    {
        auto dialog = std::make_unique<TDepartementCallsDialog>();
        // The filter goes first because InitData already fills the lists; the tests read them
        // straight after this call.
        dialog->CallsFrame()->SetFilterLeerlingKenmerken(filterLLK);
        dialog->InitData(&FDM, QStringLiteral("DSPDiscimusLL"), QStringLiteral("LL_ID=1"));
        return dialog;
    }

    // Reads the top-level lines in the order shown, so the result also reveals the sort order. An
    // empty list gives an empty QStringList, on which first() and last() may not be called; the
    // tests assert the line count beforehand.
    static QStringList Column(QTreeWidget* list, int column)
    {
        QStringList texts;
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            texts << list->topLevelItem(i)->text(column);
        return texts;
    }

    // Searches by ID because a line's position changes with the sorting. Each top-level item must
    // carry a call, as the result of CallOf is used without a check. Returns nullptr if no line
    // has the ID.
    static QTreeWidgetItem* LineOfCall(QTreeWidget* list, qint64 callID)
    {
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            if (TWebserviceCallsDisplayFrame::CallOf(list->topLevelItem(i))->ID() == callID)
                return list->topLevelItem(i);
        return nullptr;
    }

    // Writes straight to the server's database, past the dialog. Call it before OpenPupilCalls,
    // which reads the calls. The moment is ISO text with milliseconds, like
    // 2025-09-02T10:15:00.000.
    void SetLaatsteCall(qint64 callID, const QString& moment)
    {
        FServer.Session()->Exec(QStringLiteral("UPDATE WEBSERVICECALL SET WC_LAATSTECALL = :M WHERE WC_ID = :ID"),
                                {{QStringLiteral("M"), moment}, {QStringLiteral("ID"), callID}});
    }

    // The order of these members matters: FDM takes its connection from FServer while being built,
    // so FServer must be declared above it. Destruction runs the other way round, and FDM goes
    // before the server.
    TTestServer FServer;
    TDMQumo FDM{FServer.Connection()};
    TScriptedDialogs FDialogs;
    QDateTime FSavedWerkDatum;
};

TEST_F(DepartementCallsTest, InitDataGivesEveryProviderParameterItsNumberOrMinusOne)
{
    struct TCase
    {
        const char* Params;
        int LLID;
        int SCID;
    };
    // Parameter names match without regard to case, and anything that yields no number becomes -1.
    // In "sc_id=2,LL_ID=" the lower-case name still sets SC_ID to 2, while the empty LL_ID gives
    // -1; "abc" gives -1 too. A parameter that is not named at all, as SC_ID in the first case,
    // ends the same way.
    const TCase cases[] = {
        {"LL_ID=12", 12, -1},
        {"LL_ID=1,SC_ID=1", 1, 1},
        {"sc_id=2,LL_ID=", -1, 2},
        {"LL_ID=abc,SC_ID=3", -1, 3},
        {"", -1, -1},
    };
    for (const TCase& c : cases) {
        // A new dialog per case, so that a number from the previous case cannot pass for a result.
        // Header and caption are read before InitData and are therefore the defaults.
        TDepartementCallsDialog dialog;
        EXPECT_EQ(dialog.Header(), QStringLiteral("WebserviceCall lijst"));
        EXPECT_EQ(dialog.Caption(), QStringLiteral("Overzicht communicatie met departement"));
        dialog.InitData(&FDM, QStringLiteral("DSPDiscimusLL"), QString::fromLatin1(c.Params));
        EXPECT_EQ(dialog.CDSCalls()->ParamByName(QStringLiteral("LL_ID"))->AsInteger(), c.LLID) << c.Params;
        EXPECT_EQ(dialog.CDSCalls()->ParamByName(QStringLiteral("SC_ID"))->AsInteger(), c.SCID) << c.Params;
    }
    TDepartementCallsDialog dialog;
    // The texts replace the %s marks in the order of the list.
    dialog.SetHeader(QStringLiteral("Discimus communicatie voor leerling %s %s"),
                     {QStringLiteral("Peeters"), QStringLiteral("Lotte")});
    EXPECT_EQ(dialog.Header(), QStringLiteral("Discimus communicatie voor leerling Peeters Lotte"));
    dialog.InitData(&FDM, QStringLiteral("DSPDiscimusLL"), QStringLiteral("LL_ID=1"));
    // Pupil 1 has nine calls in the demo data; the expected lists further down build on that
    // number.
    EXPECT_EQ(dialog.CallsFrame()->GetCount(), 9);
}

TEST_F(DepartementCallsTest, OverviewShowsNewestFirstAndSortsByHeaderClicks)
{
    auto dialog = OpenPupilCalls(false);
    QTreeWidget* list = dialog->CallsFrame()->Overzicht();
    // ASSERT rather than EXPECT: the lines below index into the list, and topLevelItem returns
    // null outside its range.
    ASSERT_EQ(list->topLevelItemCount(), 9);
    EXPECT_EQ(list->headerItem()->text(4), QStringLiteral("Call heeft betrekking op record in eigen databank"));
    // The fill sorts as a click on "Datum" would: newest first.
    EXPECT_EQ(list->topLevelItem(0)->text(0), QStringLiteral("12/11/2026 14:30"));
    // An empty date ranks below all real ones, so it comes last when descending and first when
    // ascending.
    EXPECT_EQ(Column(list, 0).last(), QString()); // never sent
    EXPECT_TRUE(dialog->CallsFrame()->Descending());

    // Deleting calls say so instead of describing a record.
    QTreeWidgetItem* verwijderd = LineOfCall(list, 5);
    ASSERT_NE(verwijderd, nullptr);
    // Call 5 is also the one the resend tests use: after a successful resend this same cell holds
    // a description of the record.
    EXPECT_EQ(verwijderd->text(4), QStringLiteral("(verwijderd)"));
    EXPECT_EQ(verwijderd->text(1), QStringLiteral("V"));
    EXPECT_EQ(verwijderd->text(2), QStringLiteral("O"));

    // "Datum" clicked again (its second click): oldest first, the unsent call
    // before all.
    emit list->header()->sectionClicked(0);
    // Clicking the column that is already sorted flips the direction. Emitting the header's signal
    // stands in for the mouse, so no visible window is needed.
    EXPECT_FALSE(dialog->CallsFrame()->Descending());
    EXPECT_EQ(Column(list, 0).first(), QString());
    EXPECT_EQ(list->topLevelItem(1)->text(0), QStringLiteral("15/09/2021 11:00"));
    emit list->header()->sectionClicked(0);
    EXPECT_EQ(list->topLevelItem(0)->text(0), QStringLiteral("12/11/2026 14:30"));

    // Another column sorts ascending, by text without regard to case.
    emit list->header()->sectionClicked(1);
    // The list was descending on "Datum" at this point, yet the new column starts ascending: the
    // direction is not carried over to another column.
    EXPECT_EQ(dialog->CallsFrame()->SortedColumn(), 1);
    EXPECT_EQ(Column(list, 1), (QStringList{"F", "R", "V", "V", "V", "V", "V", "V", "X"}));
}

TEST_F(DepartementCallsTest, ResendQueuesTheCallAndShowsItsLineAgain)
{
    auto dialog = OpenPupilCalls(false);
    TWebserviceCallsDisplayFrame* frame = dialog->CallsFrame();
    QTreeWidgetItem* line = LineOfCall(frame->Overzicht(), 5);
    ASSERT_NE(line, nullptr);
    // The menu offers actions for the current item, so the item must be set before aboutToShow
    // builds them. Then triggered, with the chosen action, runs it. The menu itself never pops up.
    frame->Overzicht()->setCurrentItem(line);
    emit frame->OverzichtMenu()->aboutToShow();
    // A processed call without error still offers the resend.
    ASSERT_EQ(frame->OverzichtMenu()->actions().size(), 1);
    QAction* resend = frame->OverzichtMenu()->actions().first();
    EXPECT_EQ(resend->text(), QStringLiteral("Opnieuw verzenden"));
    emit frame->OverzichtMenu()->triggered(resend);

    // A resend that succeeds is silent: no message is shown.
    EXPECT_EQ(FDialogs.Count(), 0);
    // The pointer found before the resend is still used here: the line is updated in place and not
    // replaced. Its last column changes from "(verwijderd)" to the description.
    EXPECT_EQ(line->text(0), QStringLiteral("07/10/2026"));
    EXPECT_EQ(line->text(4), QStringLiteral("Datum 06/10/2026, dagdeel V, code B"));

    // Reads the row through a dataset of its own, so the checks below see what the server stored
    // and not what the frame holds in memory.
    TQumoClientDataSet row(QStringLiteral("DSPWebservicecallFiche"));
    row.RefreshParam(QStringLiteral("WC_ID"), 5);
    ASSERT_EQ(row.RecordCount(), 1);
    EXPECT_EQ(row.FieldByName(QStringLiteral("WC_CALLSTATUS"))->AsString(), QStringLiteral("X"));
    EXPECT_EQ(row.FieldByName(QStringLiteral("WC_CALLFOUTCODE"))->AsString(), QStringLiteral("X"));
    EXPECT_EQ(row.FieldByName(QStringLiteral("WC_CALLTYPE"))->AsInteger(), 102);

    // Nothing selected, nothing offered.
    frame->Overzicht()->setCurrentItem(nullptr);
    // The action offered earlier must be gone: the menu is built anew on each aboutToShow, and
    // without a current item it stays empty.
    emit frame->OverzichtMenu()->aboutToShow();
    EXPECT_TRUE(frame->OverzichtMenu()->actions().isEmpty());
}

TEST_F(DepartementCallsTest, AResendTheServerAnswersWithATextIsShownAsError)
{
    // The handler below stores the job data here by reference, so this variable has to live until
    // the resend has run.
    QVariant received;
    TServerJobHandler refuse;
    // Stands in for the server's own resend job. A result that carries a text counts as a refusal,
    // and that text is what the user gets to see.
    refuse.Execute = [&received](TEmbeddedSession&, int jobID, const QVariant& data) {
        EXPECT_EQ(jobID, -1);
        received = data;
        return TJobResult{QStringLiteral("Deze call wordt al verzonden")};
    };
    refuse.RightsKey = QStringLiteral("*");
    // Must be registered before the menu action is triggered, as that is when the job is sent.
    FServer.Server().RegisterJobHandler(Webservicecallactions::JobWebservicecallOpnieuw, refuse);

    auto dialog = OpenPupilCalls(true);
    TWebserviceCallsDisplayFrame* frame = dialog->CallsFrame();
    QTreeWidgetItem* line = LineOfCall(frame->Overzicht(), 5);
    frame->Overzicht()->setCurrentItem(line);
    emit frame->OverzichtMenu()->aboutToShow();
    emit frame->OverzichtMenu()->triggered(frame->OverzichtMenu()->actions().first());

    ASSERT_EQ(FDialogs.Count(), 1);
    EXPECT_EQ(FDialogs.Last().Text, QStringLiteral("Deze call wordt al verzonden"));
    // After a refusal the line keeps its old text; compare the previous test, where the same cell
    // changes.
    EXPECT_EQ(line->text(4), QStringLiteral("(verwijderd)"));
    // The job data is a list of two values, the first being the call's ID. It is read as a 64-bit
    // number because call IDs are qint64.
    const QVariantList data = received.toList();
    ASSERT_EQ(data.size(), 2);
    EXPECT_EQ(data.at(0).toLongLong(), 5);
    EXPECT_EQ(data.at(1).toInt(), 2);
}

TEST_F(DepartementCallsTest, SummaryShowsTheLastCallPerObject)
{
    auto dialog = OpenPupilCalls(true);
    QTreeWidget* tree = dialog->CallsFrame()->Summary();
    QStringList nodes;
    QStringList states;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        nodes << QString::number(TWebserviceCallsDisplayFrame::CallOf(tree->topLevelItem(i))->ID());
        // Each object has exactly one state node below it. ASSERT leaves the test here, so
        // child(0) is never taken from a node without children.
        ASSERT_EQ(tree->topLevelItem(i)->childCount(), 1);
        EXPECT_TRUE(tree->topLevelItem(i)->isExpanded());
        states << tree->topLevelItem(i)->child(0)->text(0);
    }
    // Object 1: call 2 is later than call 1 (call 9, a consultation, does not
    // count today); of the characteristic forms of 2021, 2023 and 2022 only
    // the 2023 one, as the last node.
    EXPECT_EQ(nodes, (QStringList{"2", "3", "4", "5", "7"}));
    EXPECT_EQ(states.at(0), QStringLiteral("Verzonden record correct verwerkt"));
    // The state of a failed call is built from its attempt: the moment with seconds, the code
    // between angle brackets and then the description.
    EXPECT_EQ(states.at(1), QStringLiteral("04/09/2025 08:00:31: <Fout 504> Geen antwoord binnen de tijd (504)."));
    EXPECT_EQ(states.at(2), QStringLiteral("Nog te verzenden"));
    EXPECT_EQ(states.at(3), QStringLiteral("Verzonden record correct verwerkt"));
    EXPECT_TRUE(states.at(4).contains(QStringLiteral("<Fout 1020>")));
    EXPECT_TRUE(tree->topLevelItem(0)->text(0).startsWith(QStringLiteral("Leerling ")));

    // A processed call's node carries no attempt: double-clicking it opens nothing.
    QTreeWidgetItem* okNode = tree->topLevelItem(3)->child(0);
    EXPECT_EQ(TWebserviceCallsDisplayFrame::DetailOf(okNode), nullptr);
    emit tree->itemDoubleClicked(okNode, 0);
    // An error node opens its attempt.
    bool seen = false;
    WhenShown<TWebserviceCallDetailInfoDialog>(
        [](TWebserviceCallDetailInfoDialog& detail) {
            EXPECT_EQ(detail.Foutmelding()->toPlainText(),
                      QStringLiteral("Het formulier leerlingkenmerken mist de thuistaal."));
            // A detail with an error code shows only the first page, the error text. The second
            // page is for consultations.
            EXPECT_TRUE(detail.Pages()->isTabVisible(0));
            EXPECT_FALSE(detail.Pages()->isTabVisible(1));
        },
        &seen);
    // Node 4 belongs to call 7, the form with error 1020. WhenShown has to be set up before this
    // signal, since the signal is what opens the dialog.
    emit tree->itemDoubleClicked(tree->topLevelItem(4)->child(0), 0);
    EXPECT_TRUE(seen);

    // A status node offers no actions; a top node the resend.
    tree->setCurrentItem(okNode);
    emit dialog->CallsFrame()->SummaryMenu()->aboutToShow();
    EXPECT_TRUE(dialog->CallsFrame()->SummaryMenu()->actions().isEmpty());
    tree->setCurrentItem(tree->topLevelItem(3));
    emit dialog->CallsFrame()->SummaryMenu()->aboutToShow();
    ASSERT_EQ(dialog->CallsFrame()->SummaryMenu()->actions().size(), 1);
    emit dialog->CallsFrame()->SummaryMenu()->triggered(dialog->CallsFrame()->SummaryMenu()->actions().first());
    // The child is fetched from the tree again instead of through okNode, so the check does not
    // depend on the node surviving the resend.
    EXPECT_EQ(tree->topLevelItem(3)->child(0)->text(0), QStringLiteral("Verzonden record correct verwerkt"));
}

TEST_F(DepartementCallsTest, WithoutTheFilterEveryFormIsAnObjectAndTiesGoToTheFirst)
{
    // Gives call 2 the same moment as call 1, before the dialog reads the calls.
    SetLaatsteCall(2, QStringLiteral("2025-09-02T10:15:00.000"));
    auto dialog = OpenPupilCalls(false);
    QTreeWidget* tree = dialog->CallsFrame()->Summary();
    QStringList nodes;
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        nodes << QString::number(TWebserviceCallsDisplayFrame::CallOf(tree->topLevelItem(i))->ID());
    // Call 1 and 2 were sent at the same moment: the first listed wins.
    EXPECT_EQ(nodes, (QStringList{"1", "3", "4", "5", "6", "7", "8"}));
}

TEST_F(DepartementCallsTest, DoubleClickOpensTheCallWithItsAttemptsReadAgain)
{
    auto dialog = OpenPupilCalls(false);
    QTreeWidgetItem* line = LineOfCall(dialog->CallsFrame()->Overzicht(), 3);
    bool seen = false;
    WhenShown<TDepartementCallInfo>(
        [](TDepartementCallInfo& info) {
            EXPECT_EQ(info.Caption(), QStringLiteral("Communicatie details "));
            // Finds the edits by object name, so renaming one in the dialog breaks this lookup:
            // findChild then returns null, which is used at once.
            auto field = [&info](const char* name) {
                return info.findChild<QLineEdit*>(QString::fromLatin1(name))->text();
            };
            EXPECT_EQ(field("EDCallID"), QStringLiteral("3"));
            EXPECT_EQ(field("EDDiscimusID"), QStringLiteral("2"));
            EXPECT_EQ(field("EDStatus"), QStringLiteral("Opnieuw proberen"));
            EXPECT_EQ(field("EDFoutStatus"), QStringLiteral("Communicatiefout"));
            EXPECT_EQ(field("EDEerste"), QStringLiteral("02/09/2025 10:20"));
            EXPECT_EQ(field("EDLaatste"), QStringLiteral("04/09/2025 08:00"));
            // The trailing space belongs to the result: the part between parentheses is cut from
            // the sender, but not the space before it.
            EXPECT_EQ(field("EDGestuurdDoor"), QStringLiteral("Van Acker Katrien "));
            QTreeWidget* attempts = info.Antwoorden();
            ASSERT_EQ(attempts->topLevelItemCount(), 2);
            EXPECT_EQ(attempts->topLevelItem(0)->text(0), QStringLiteral("02/09/2025"));
            EXPECT_EQ(attempts->topLevelItem(0)->text(1), QStringLiteral("2"));
            EXPECT_EQ(attempts->topLevelItem(0)->text(2), QStringLiteral("Communicatiefout"));
        },
        &seen);
    emit dialog->CallsFrame()->Overzicht()->itemDoubleClicked(line, 0);
    EXPECT_TRUE(seen);
    // Read again, not added to.
    seen = false;
    WhenShown<TDepartementCallInfo>([](TDepartementCallInfo& info) { EXPECT_EQ(info.Antwoorden()->topLevelItemCount(), 2); },
                                    &seen);
    emit dialog->CallsFrame()->Overzicht()->itemDoubleClicked(line, 0);
    EXPECT_TRUE(seen);
    // The attempts are kept on the call behind the line. Opening it twice leaves 2 and not 4,
    // because each opening replaces the list.
    EXPECT_EQ(TWebserviceCallsDisplayFrame::CallOf(line)->Details().Count(), 2);
}

TEST_F(DepartementCallsTest, StatusAndErrorCharactersOutsideTheKnownOnesAreUnknown)
{
    TDSGeregistreerdPersoon call;
    call.SetCallStatus(QLatin1Char('Q'));
    call.SetCallFoutcode(QLatin1Char('Z'));
    call.SetGestuurdDoor(QStringLiteral("Martens Sofie (88022712367) (extra)"));
    TDepartementCallInfo info;
    info.SetCall(call);
    EXPECT_EQ(info.findChild<QLineEdit*>(QStringLiteral("EDStatus"))->text(), QStringLiteral("Onbekend : \"Q\""));
    EXPECT_EQ(info.findChild<QLineEdit*>(QStringLiteral("EDFoutStatus"))->text(), QStringLiteral("Onbekend : \"Z\""));
    // Each parenthesised part is removed and the spaces around it stay. Two such parts, each with
    // a space before it, therefore leave two spaces at the end.
    EXPECT_EQ(info.findChild<QLineEdit*>(QStringLiteral("EDGestuurdDoor"))->text(), QStringLiteral("Martens Sofie  "));
}

TEST_F(DepartementCallsTest, AConsultationIsSplitAtTheFirstEqualsSign)
{
    TWebserviceCallDetail detail;
    // Code 0 makes the dialog treat the description as the outcome of a consultation and show it
    // as a grid on the second page.
    detail.SetFoutCode(0);
    detail.SetFoutOmschrijving(QStringLiteral("Naam=Peeters\nzonder gelijkteken\nFormule=a=b\n"));
    TWebserviceCallDetailInfoDialog dialog;
    dialog.SetDetail(detail);
    EXPECT_EQ(dialog.Caption(), QStringLiteral("Verzendingen details"));
    EXPECT_FALSE(dialog.Pages()->isTabVisible(0));
    EXPECT_TRUE(dialog.Pages()->isTabVisible(1));
    QTableWidget* grid = dialog.Raadpleging();
    EXPECT_EQ(grid->horizontalHeaderItem(0)->text(), QStringLiteral("Veld"));
    EXPECT_EQ(grid->horizontalHeaderItem(1)->text(), QStringLiteral("Waarde"));
    // Three lines give three rows; the line break at the end adds no empty fourth one.
    ASSERT_EQ(grid->rowCount(), 3);
    EXPECT_EQ(grid->item(0, 0)->text(), QStringLiteral("Naam"));
    EXPECT_EQ(grid->item(0, 1)->text(), QStringLiteral("Peeters"));
    // A line without an equals sign is not dropped: its whole text becomes the value and the field
    // name stays empty.
    EXPECT_EQ(grid->item(1, 0)->text(), QString());
    EXPECT_EQ(grid->item(1, 1)->text(), QStringLiteral("zonder gelijkteken"));
    // "Formule=a=b" is cut at the first sign only, so the second one remains part of the value.
    EXPECT_EQ(grid->item(2, 1)->text(), QStringLiteral("a=b"));
}

TEST(WSCActionManager, OwnsItsActionsAndListsThemInOrder)
{
    // An action that counts its living instances through a shared counter, which makes visible who
    // frees it and when. With onlyV it accepts just the calls with status V, and no class of calls
    // at all.
    struct TCounted : TWSCAction
    {
        explicit TCounted(int* alive, bool onlyV)
            : Alive(alive)
            , OnlyV(onlyV)
        {
            ++*Alive;
        }
        ~TCounted() override { --*Alive; }
        QString GetName() const override { return QStringLiteral("Test"); }
        void DoExecute(TWebserviceCallDisplay&, TWSCActionContext&) override {}
        bool HandlesObject(const TWebserviceCallDisplay& call) const override
        {
            return !OnlyV || call.CallStatus() == QLatin1Char('V');
        }
        bool HandlesClass(TWebserviceCallDisplayClass) const override { return !OnlyV; }
        int* Alive;
        bool OnlyV;
    };
    int alive = 0;
    // Declared outside the block because this action must outlive the manager.
    TWSCAction* kept = nullptr;
    {
        TWSCActionManager manager;
        // The manager takes ownership of what is registered, hence the bare new without a delete.
        manager.RegisterAction(new TWSCActionResend);
        auto* onlyV = new TCounted(&alive, true);
        manager.RegisterAction(onlyV);
        kept = new TCounted(&alive, false);
        manager.RegisterAction(kept);
        ASSERT_EQ(manager.GetCount(), 3);

        TDSGeregistreerdPersoon call;
        call.SetCallStatus(QLatin1Char('X'));
        TWSCActionList list;
        manager.GetActionsFor(call, list);
        // Status X is turned down by onlyV, which leaves the resend and kept, in the order of
        // registration. With status V further down all three are listed.
        ASSERT_EQ(list.GetCount(), 2);
        EXPECT_EQ(list.GetAction(0)->Name(), QStringLiteral("Opnieuw verzenden"));
        EXPECT_EQ(list.GetAction(1), kept);
        // Emptied before each query so the count covers that query alone. Clearing does not free
        // the actions: they are still counted as alive below.
        list.Clear();
        call.SetCallStatus(QLatin1Char('V'));
        manager.GetActionsFor(call, list);
        EXPECT_EQ(list.GetCount(), 3);
        list.Clear();
        // Asks by class instead of by call, the class being identified by its creating function.
        // onlyV refuses classes, so two actions remain.
        manager.GetActionsFor(&CreateWebserviceCallDisplay<TDSGeregistreerdPersoon>, list);
        EXPECT_EQ(list.GetCount(), 2);

        // Taking an action back returns ownership to the caller without destroying it: two are
        // still alive although one of them is no longer listed.
        manager.UnRegisterAction(kept);
        manager.UnRegisterAction(kept); // not listed any more: ignored
        EXPECT_EQ(manager.GetCount(), 2);
        EXPECT_EQ(alive, 2);
    }
    // The manager freed what it held, not what was taken back.
    EXPECT_EQ(alive, 1);
    // Ownership came back with UnRegisterAction, so the test has to free it.
    delete kept;

    // Called twice on purpose: the shared manager must still hold a single resend action,
    // otherwise the menus would offer it twice.
    Webservicecallactions::InitWSCActions();
    Webservicecallactions::InitWSCActions();
    ASSERT_EQ(Webservicecallactions::WSCActionManager().GetCount(), 1);
    EXPECT_EQ(Webservicecallactions::WSCActionManager().GetAction(0)->Name(), QStringLiteral("Opnieuw verzenden"));
}

} // namespace
