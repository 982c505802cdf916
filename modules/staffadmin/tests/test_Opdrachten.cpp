// The assignments tab of the staff file on the demo school, opened from
// the list of all staff as the user opens it: periods and captions, the
// working copy written back to the server, the school filter, the
// weighting on a date, the preferences page and the lesson-distribution
// consultation.

#include "Fraopdrachtensettings.h"
#include "Frmlesverdelingtoopdracht.h"
#include "Frmpersoneelopdrachten.h"
#include "rtl/Literal.h"

#include "Adminprefs.h"
#include "Dmqumoadmin.h"
#include "Frmbrowsebasis.h"
#include "Frmdaterange.h"
#include "Iscolor.h"
#include "Pdftext.h"
#include "Regbasescreens.h"
#include "Staffmoduletest.h"
#include "Testserver.h"
#include "Typing.h"
#include "comn/Mgrapp.h"
#include "db/Datadictionary.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Formmanager.h"
#include "widgets/Lookupedit.h"
#include "widgets/Preferencesdialog.h"
#include "widgets/Qumodbform.h"
#include "widgets/Scripteddialogs.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// Acts on the next modal screen as the user would.
void OnModalDateRange(std::function<void(TDateRangeForm&)> act)
{
    // Polls every 5 ms, because the action that opens the dialog does not return until the dialog
    // is closed. The helper therefore has to be called before that action; the ticks then arrive
    // in the dialog's own event loop. Both the timer and act are captured by value, as this
    // function has long returned when the first tick comes.
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        // No modal widget, or one of another class, gives null here, and the next tick looks
        // again.
        auto* form = dynamic_cast<TDateRangeForm*>(QApplication::activeModalWidget());
        if (!form)
            return;
        // Stopped before act runs: typing and clicking can let events through, and a further tick
        // would run act a second time on the same dialog. The timer is freed with deleteLater
        // because this code runs inside its own signal.
        timer->stop();
        timer->deleteLater();
        act(*form);
    });
    timer->start();
}

// Fixture for the tests below. It puts the code tables on the server, opens the assignments tab
// through the staff list and offers small readers that turn a data set column or a query into
// string lists, so a whole list can be compared in one expectation.
class OpdrachtenTest : public TStaffModuleTest
{
protected:
    OpdrachtenTest() : TStaffModuleTest("OpdrachtenTest") {}

    void PrepareServer() override
    {
        OfficialCodes();
    }

    // The official code tables the school loads: main structures (those of
    // the demo's institutions and adult education), grades, training and
    // education forms, with the demo's assignments and office rules on them.
    void OfficialCodes()
    {
        // A row that clashes with one already in the table is skipped instead of failing the whole
        // statement. The ids are fixed numbers because the updates below refer to them.
        FServer.Session()->Exec(S(
            "INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING) VALUES "
            "(9001, 'HOOF', '111', 'Gewoon kleuteronderwijs'), (9002, 'HOOF', '211', 'Gewoon lager onderwijs'), "
            "(9003, 'HOOF', '311', 'Gewoon voltijds secundair onderwijs'), "
            "(9004, 'HOOF', '312', 'Deeltijds beroepssecundair onderwijs'), (9005, 'HOOF', '317', 'Volwassenenonderwijs'), "
            "(9011, 'KGGR', '1', 'Eerste graad'), (9012, 'KGGR', '2', 'Tweede graad'), (9013, 'KGGR', '3', 'Derde graad'), "
            "(9014, 'KGGR', '4', 'Vierde graad'), (9021, 'KGOV', '0', 'Niet van toepassing'), "
            "(9031, 'ONDV', 'NVT', 'Niet van toepassing'), (9032, 'ONDV', 'ASO', 'Algemeen secundair onderwijs') ON CONFLICT DO NOTHING"));
        // Contracts 1 and 3 get main structure 211 and contract 2 gets 311, all with training form
        // 0. The insert has to come first, since these ids are its rows.
        FServer.Session()->Exec(S("UPDATE OPDRACHT SET OP_HOOFDSTRUCTUUR_FKP = 9002, OP_OPLEIDINGSVORM_FKP = 9021 "
                                  "WHERE OP_DIENSTVERBAND_FK IN (1, 3)"));
        FServer.Session()->Exec(S("UPDATE OPDRACHT SET OP_HOOFDSTRUCTUUR_FKP = 9003, OP_OPLEIDINGSVORM_FKP = 9021 "
                                  "WHERE OP_DIENSTVERBAND_FK = 2"));
    }

    // Reads one field of all rows in the data set's current order and filter, as text. It walks
    // the real cursor, so whatever follows the current row moves along during the call; the
    // bookmark puts the cursor back afterwards.
    static QStringList Column(TDataSet& dataSet, const char* field)
    {
        QStringList values;
        const TBookmark here = dataSet.GetBookmark();
        for (dataSet.First(); !dataSet.Eof(); dataSet.Next())
            values << dataSet.FieldByName(S(field))->AsString();
        // The bookmark is tested first, as there may be no row to go back to, for instance in an
        // empty data set.
        if (dataSet.BookmarkValid(here))
            dataSet.GotoBookmark(here);
        return values;
    }

    QString ParmID(const char* type, const char* code)
    {
        // The id comes back as text, so callers compare it with QString::number. A code that is
        // not in the table gives an empty string through value(0), not an index error.
        return Rows(S("SELECT P_ID FROM PARMTAB WHERE P_TYPE = '%1' AND P_CODE = '%2'").arg(S(type), S(code))).value(0);
    }

    // The assignments of the staff member, opened from the list of all
    // staff through its link.
    TPersoneelOpdrachtenForm* OpenOpdrachten(const char* code)
    {
        // The list is opened once per test and reused: a second call, for another member, only
        // moves its cursor. The pointer reads as null if the form has been destroyed, and then a
        // new list is made.
        if (!FList)
            FList = dynamic_cast<TBrowseBasisForm*>(Mgrdock::NewQumoFormWithBrowser(nullptr, S("TPersoneelOverzichtForm")));
        EXPECT_NE(FList.data(), nullptr);
        // A function that returns a value cannot use the ASSERT macros, so the failure is recorded
        // above and the null is handed to the caller, whose own ASSERT ends the test.
        if (!FList)
            return nullptr;
        // The cursor has to stand on the member before the link is opened, because the link works
        // from the list's current row.
        EXPECT_TRUE(FList->CDSBrowse()->Locate(S("PS_CODE"), S(code))) << code;
        auto* tab = dynamic_cast<TPersoneelOpdrachtenForm*>(FList->OpenFormLink(S("Opdrachten")));
        EXPECT_NE(tab, nullptr);
        if (tab)
            Mgrdock::ShowQumoForm(*tab);
        return tab;
    }

    static QAction* MenuItem(TPersoneelOpdrachtenForm& form, const char* name)
    {
        // Menu items are found by object name, so the tests do not depend on their texts or their
        // order.
        auto* item = form.FilterMenu()->findChild<QAction*>(S(name));
        EXPECT_NE(item, nullptr) << name;
        return item;
    }

    // Gives each row as begin..end in list order, such as 2026-09-01..2026-12-17. Unlike Column it
    // does not restore the cursor: the data set is left past its last row, so a caller that needs
    // a certain row has to locate it afterwards.
    static QStringList Periods(TPersoneelOpdrachtenForm& form)
    {
        QStringList periods;
        TDataSet& ds = *form.CDSOpdrachten();
        for (ds.First(); !ds.Eof(); ds.Next())
            periods << ds.FieldByName(S("OP_BEGINDATUM"))->AsDate().toString(S("yyyy-MM-dd")) + S("..")
                           + ds.FieldByName(S("OP_EINDDATUM"))->AsDate().toString(S("yyyy-MM-dd"));
        return periods;
    }

    // A guarded pointer: it turns null when the form is deleted, which is what OpenOpdrachten
    // tests before reusing it.
    QPointer<TBrowseBasisForm> FList;

};

} // namespace

// Goes through the period items of the filter menu one after the other on the same tab. The steps
// build on each other: the date dialog, for instance, is expected to start on the period chosen
// just before it.
TEST_F(OpdrachtenTest, ThePeriodsChooseTheListAndItsCaption)
{
    TPersoneelOpdrachtenForm* tab = OpenOpdrachten("KVA");
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(tab->Caption(), S("PS Steekkaart Opdrachten"));
    EXPECT_EQ(tab->ListCaption(), S("Alle opdrachten"));
    // The newest first; the display columns are the screen's own.
    EXPECT_EQ(Periods(*tab), (QStringList{"2026-09-01..2026-12-17", "2026-09-01..2027-06-30", "2025-09-01..2026-06-30",
                                          "2025-09-01..2999-12-31"}));
    TDataSet& ds = *tab->CDSOpdrachten();
    // Needed because Periods has left the cursor at the end of the list.
    ASSERT_TRUE(ds.Locate(S("OP_ID"), 1));
    EXPECT_EQ(ds.FieldByName(S("OP_AMBT"))->AsString(), S("Leraar lager onderwijs"));
    EXPECT_EQ(ds.FieldByName(S("OP_SCHOOL"))->AsString(), S("012345 Basisschool De Zonnebloem"));
    EXPECT_EQ(ds.FieldByName(S("IS_ID"))->AsInteger(), 1);
    EXPECT_EQ(ds.FieldByName(S("OP_ADMTOESTAND"))->AsString(), S("4"));
    // Weightings are whole numbers in ten-thousandths of a full assignment, so 5000 is half of
    // one.
    EXPECT_EQ(ds.FieldByName(S("OP_Ponderatie"))->AsInteger(), 5000);
    ASSERT_TRUE(ds.Locate(S("OP_ID"), 101));
    // Both end days count: 1 September 2025 to 30 June 2026 is 30+31+30+31+31+28+31+30+31+30 = 303
    // days.
    EXPECT_EQ(ds.FieldByName(S("OP_AANTALDAGEN"))->AsInteger(), 303);
    EXPECT_EQ(ds.FieldByName(S("OP_SCHOOL"))->AsString(), S("023456 Sint-Michielscollege Zonnedal"));
    // The display columns are filled in on the client, and doing so must not register as edits, or
    // an untouched list would already hold changes to save.
    EXPECT_EQ(ds.ChangeCount(), 0);
    EXPECT_EQ(tab->HelpContext(), 900180);

    // The "+"/"-" columns are check marks of the row's value, without text.
    auto* grid = tab->findChild<TQumoDBgrid*>(S("GROpdrachten"));
    ASSERT_NE(grid, nullptr);
    // Counts the "+" values met, so that the loop cannot pass merely because all boxes are empty.
    int ticked = 0;
    for (const char* flag :
         {"OP_TAO", "OP_INRL", "OP_INPERS", "OP_INDIENSTATTEST", "OP_INOVEREENKOMST", "OP_PLAGEOPDRACHT"}) {
        const int column = grid->ColumnByName(S(flag));
        ASSERT_GE(column, 0) << flag;
        for (ds.First(); !ds.Eof(); ds.Next()) {
            // RecNo counts from 1 and model rows from 0, hence the minus one.
            const QModelIndex cell = grid->model()->index(ds.RecNo() - 1, column);
            const bool plus = ds.FieldByName(S(flag))->AsString() == S("+");
            ticked += plus ? 1 : 0;
            EXPECT_EQ(cell.data(Qt::CheckStateRole).toInt(), plus ? Qt::Checked : Qt::Unchecked) << flag;
            EXPECT_TRUE(cell.data(Qt::DisplayRole).toString().isEmpty()) << flag;
        }
    }
    EXPECT_GT(ticked, 0);

    // The expected captions rely on the application's day being 17 December 2026. The assignment
    // that ends on that very day is still listed, while the one that ended on 30 June 2026 drops
    // out.
    MenuItem(*tab, "miHuidig")->trigger();
    EXPECT_EQ(tab->ListCaption(), S("Opdrachten op datum 17/12/2026"));
    EXPECT_EQ(Periods(*tab), (QStringList{"2026-09-01..2026-12-17", "2026-09-01..2027-06-30", "2025-09-01..2999-12-31"}));
    // The list is limited to one day, yet the selected period spans the whole school year around
    // it, from 1 September to 31 August.
    EXPECT_EQ(tab->SelBeginDatum(), QDate(2026, 9, 1));
    EXPECT_EQ(tab->SelEindDatum(), QDate(2027, 8, 31));

    // From the start of the school year up to the application's day, not to the end of the year.
    MenuItem(*tab, "miBeginSchooljaar")->trigger();
    EXPECT_EQ(tab->ListCaption(), S("Opdrachten gedurende periode 01/09/2026 tot 17/12/2026"));

    // A period of the user's: the dialog starts on the list period.
    QString dialogCaption;
    QDate shownBegin;
    // Captures the locals by reference, which works because the trigger below returns only after
    // the dialog has closed, when both have been filled. They are read before anything is typed,
    // so they show what the dialog opened with.
    OnModalDateRange([&](TDateRangeForm& dialog) {
        dialogCaption = dialog.Caption();
        shownBegin = dialog.GetDatum(0);
        Typing::Type(dialog.EDBegindatum(), S("01/09/2025"));
        Typing::Type(dialog.EDEinddatum(), S("30/06/2026"));
        dialog.BOK()->click();
    });
    MenuItem(*tab, "miPeriode")->trigger();
    EXPECT_EQ(dialogCaption, S("Opdrachten in periode"));
    EXPECT_EQ(shownBegin, QDate(2026, 9, 1));
    EXPECT_EQ(tab->OpdrachtenPeriode(), opCustom);
    EXPECT_EQ(tab->ListCaption(), S("Opdrachten gedurende periode 01/09/2025 tot 30/06/2026"));
    // A row is listed when its period overlaps the chosen one. Assignment 1 runs on far beyond 30
    // June 2026 and stays; the two that begin on 1 September 2026 fall away.
    EXPECT_EQ(Periods(*tab), (QStringList{"2025-09-01..2026-06-30", "2025-09-01..2999-12-31"}));
    EXPECT_EQ(tab->SelBeginDatum(), QDate(2025, 9, 1));
    EXPECT_EQ(tab->SelEindDatum(), QDate(2026, 6, 30));

    // Cancelling the dialog keeps everything.
    OnModalDateRange([](TDateRangeForm& dialog) { dialog.BAnnuleren()->click(); });
    // The period is first set back to all assignments. With the custom period still in force, a
    // cancel that wrongly applied it could not be told from one that changed nothing. This item
    // opens no date dialog, so the waiting timer is left for the next one.
    MenuItem(*tab, "miAlle")->trigger();
    MenuItem(*tab, "miPeriode")->trigger();
    EXPECT_EQ(tab->OpdrachtenPeriode(), opAlle);
    EXPECT_EQ(tab->ListCaption(), S("Alle opdrachten"));
    EXPECT_EQ(tab->CDSOpdrachten()->RecordCount(), 4);
}

// Follows one new assignment through insert, edit, a refused save and delete. After each step the
// working copy is compared with a direct query on the server, since the two are separate and can
// differ.
TEST_F(OpdrachtenTest, TheWorkingCopyWritesEachChangeBackToTheServer)
{
    TPersoneelOpdrachtenForm* tab = OpenOpdrachten("KVA");
    ASSERT_NE(tab, nullptr);
    TQumoClientDataSet* ds = tab->CDSOpdrachten();
    ASSERT_TRUE(tab->InsertRecord());
    // A new row already carries the member and an end date at the close of the school year, while
    // the main structure is left empty.
    EXPECT_EQ(ds->FieldByName(S("OP_PERSONEEL_FK"))->AsInteger(), 1);
    EXPECT_EQ(ds->FieldByName(S("OP_EINDDATUM"))->AsDate(), QDate(2027, 6, 30));
    EXPECT_TRUE(ds->FieldByName(S("OP_HOOFDSTRUCTUUR_FKP"))->IsNull());
    auto* dienstverband = tab->findChild<TQumoLookupEdit*>(S("LEDienstVerband"));
    ASSERT_NE(dienstverband, nullptr);
    // Choosing the contract through the edit, as the user does, also fills in the institution and
    // the school; setting the field alone would leave the edit's part untested.
    dienstverband->SetLookupID(2);
    EXPECT_EQ(ds->FieldByName(S("IS_ID"))->AsInteger(), 2);
    EXPECT_EQ(ds->FieldByName(S("OP_SCHOOL_FK"))->AsInteger(), 2);
    Typing::Type(tab->findChild<QLineEdit*>(S("EDBeginDatum")), S("01/01/2027"));
    Typing::Type(tab->findChild<QLineEdit*>(S("EDEindDatum")), S("30/06/2027"));
    Typing::Type(tab->findChild<QLineEdit*>(S("EDAantalUren")), S("4"));
    Typing::Type(tab->findChild<QLineEdit*>(S("EDVolledigeUren")), S("22"));
    ds->FieldByName(S("OP_ADMTOESTAND_FKP"))->SetAsString(ParmID("ADTS", "1"));
    ds->FieldByName(S("OP_AMBT_FK"))->SetAsInteger(8103);
    // Not reported to the department: its checks are the rules' tests.
    ds->FieldByName(S("OP_INRL"))->SetAsString(S("-"));
    // Worked out while the row is still being edited: 4 of 22 hours is 0,1818, so 1818.
    EXPECT_EQ(ds->FieldByName(S("OP_Ponderatie"))->AsInteger(), 1818);
    // Taken right before the post, so that reads caused by the lookups above are not counted as
    // part of the save.
    const qint64 fetches = Qumoclientdataset::TransferStats().Fetches;
    ASSERT_TRUE(tab->PostRecord()) << FDialogs.Last().Text.toStdString();
    // The server's id, without reading the list again: the save reads only
    // what the checks look up (the member's pension date and the
    // department's combination table).
    EXPECT_EQ(ds->FieldByName(S("OP_ID"))->AsInteger(), 106);
    EXPECT_EQ(Qumoclientdataset::TransferStats().Fetches - fetches, 2);
    // The id given by the server is taken over without leaving a change behind that would be sent
    // again with the next save.
    EXPECT_EQ(ds->ChangeCount(), 0);
    // Hours are stored multiplied by 10000, so 4 hours reads as 40000. The columns of a row come
    // back joined by a bar.
    EXPECT_EQ(Rows(S("SELECT OP_PERSONEEL_FK, OP_DIENSTVERBAND_FK, OP_SCHOOL_FK, OP_BEGINDATUM, OP_AANTALUREN, "
                     "OP_AMBT_FK FROM OPDRACHT WHERE OP_ID = 106")),
              QStringList{"1|2|2|2027-01-01|40000|8103"});

    ASSERT_TRUE(tab->EditRecord());
    Typing::Type(tab->findChild<QLineEdit*>(S("EDAantalUren")), S("6"));
    ASSERT_TRUE(tab->PostRecord());
    EXPECT_EQ(Rows(S("SELECT OP_AANTALUREN FROM OPDRACHT WHERE OP_ID = 106")), QStringList{"60000"});
    // Recomputed from the new hours: 6 of 22 is 0,2727.
    EXPECT_EQ(ds->FieldByName(S("OP_Ponderatie"))->AsInteger(), 2727);

    // A refusal of the server leaves the edits in the form and the server
    // as it was.
    ASSERT_TRUE(tab->EditRecord());
    Typing::Type(tab->findChild<QLineEdit*>(S("EDAantalUren")), S("8"));
    // The assignment without a contract is what gets refused. The changed hours ride along to show
    // that nothing of the row is written.
    ds->FieldByName(S("OP_DIENSTVERBAND_FK"))->Clear();
    EXPECT_FALSE(tab->PostRecord());
    // Still in edit state with the 8 hours in place, so the user can correct the row and post
    // again, while the server keeps 60000 and contract 2.
    EXPECT_EQ(ds->State(), dsEdit);
    EXPECT_EQ(ds->FieldByName(S("OP_AANTALUREN"))->AsCurrency(), Currency(8));
    EXPECT_EQ(Rows(S("SELECT OP_AANTALUREN, OP_DIENSTVERBAND_FK FROM OPDRACHT WHERE OP_ID = 106")),
              QStringList{"60000|2"});
    // The change was also undone in the source data set. Left pending there, it would go to the
    // server with a later save.
    EXPECT_EQ(tab->CDSSourceData()->ChangeCount(), 0);
    // Ends the edit that the refusal left open, before the delete is tried.
    ASSERT_TRUE(tab->CancelRecord());

    // Deleting asks first; No keeps the row.
    FDialogs.ExpectQuestion(mrNo, S("Wilt u deze opdracht verwijderen?"));
    EXPECT_FALSE(tab->DeleteRecord());
    EXPECT_EQ(Rows(S("SELECT COUNT(*) FROM OPDRACHT WHERE OP_ID = 106")), QStringList{"1"});
    // The answer is queued before the call, because DeleteRecord asks its question before it
    // returns.
    FDialogs.ExpectQuestion(mrYes, S("Wilt u deze opdracht verwijderen?"));
    EXPECT_TRUE(tab->DeleteRecord());
    EXPECT_EQ(Rows(S("SELECT COUNT(*) FROM OPDRACHT WHERE OP_ID = 106")), QStringList{"0"});
    // The row has to leave the working copy as well as the server, which brings the list back to
    // the four rows it started with.
    EXPECT_FALSE(ds->Locate(S("OP_ID"), 106));
    EXPECT_EQ(ds->RecordCount(), 4);
}

// Saving and deleting look the row up by its id in the source data set behind the working copy.
// When it is not found there, both must stop with a message naming the id and leave the copy and
// the server alone.
TEST_F(OpdrachtenTest, ACopyRowWithoutSourceRowIsAConsistencyError)
{
    TPersoneelOpdrachtenForm* tab = OpenOpdrachten("KVA");
    ASSERT_NE(tab, nullptr);
    TQumoClientDataSet* ds = tab->CDSOpdrachten();
    ASSERT_TRUE(ds->Locate(S("OP_ID"), 101));
    // The source lost the row meanwhile (another list read it again).
    ASSERT_TRUE(tab->CDSSourceData()->Locate(S("OP_ID"), 101));
    // The filter hides row 101 from the source only: the working copy and the server still have
    // it, so the lookup by id is the step that fails.
    tab->CDSSourceData()->SetFilter(S("OP_ID <> 101"));
    tab->CDSSourceData()->SetFiltered(true);
    ASSERT_TRUE(tab->EditRecord());
    // Switches off the department's checks for this row, so that they cannot refuse the save
    // before the lookup is reached.
    ds->FieldByName(S("OP_INRL"))->SetAsString(S("-"));
    Typing::Type(tab->findChild<QLineEdit*>(S("EDAantalUren")), S("7"));
    EXPECT_FALSE(tab->PostRecord());
    EXPECT_EQ(FDialogs.Last().Text, S("Interne consistentie fout : Kan record 101 niet vinden"));
    // The failed post leaves the row in edit, so it is cancelled before the delete.
    ASSERT_TRUE(tab->CancelRecord());
    FDialogs.ExpectQuestion(mrYes, S("Wilt u deze opdracht verwijderen?"));
    // Refused although the question was answered with yes: the missing source row is found out
    // after the confirmation.
    EXPECT_FALSE(tab->DeleteRecord());
    EXPECT_EQ(FDialogs.Last().Text, S("Interne consistentie fout : Kan record 101 niet vinden ter verwijdering"));
    // Neither the 7 hours, which would read 70000, nor the delete reached the server.
    EXPECT_EQ(Rows(S("SELECT OP_AANTALUREN FROM OPDRACHT WHERE OP_ID = 101")), QStringList{"60000"});
    EXPECT_TRUE(ds->Locate(S("OP_ID"), 101));
}

// The school items come from the member's contracts, so the menu has to be built anew when the
// staff list moves to somebody else. The second half checks this on the same tab without opening
// it again.
TEST_F(OpdrachtenTest, TheSchoolFilterOffersTheInstitutionsOfTheContracts)
{
    // Inserted before the screen opens, so that it is present when the screen reads its codes. The
    // loop over the codes 0 to 9 below checks that none of them ends up at this id.
    FServer.Session()->Exec(S("INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING) "
                              "VALUES (99001, 'ADTS', '12', 'Buiten de lijst')"));
    TPersoneelOpdrachtenForm* tab = OpenOpdrachten("KVA");
    ASSERT_NE(tab, nullptr);
    QStringList items;
    for (QAction* action : tab->FilterMenu()->actions())
        if (dynamic_cast<TSchoolFilterItem*>(action))
            items << action->text();
    EXPECT_EQ(items, (QStringList{"Alleen school: 012345 (BAZ De Zonnebloem)",
                                  "Alleen school: 023456 (SMZ Sint-Michiels)"}));
    EXPECT_TRUE(MenuItem(*tab, "miAlleScholen")->isVisible());
    EXPECT_TRUE(MenuItem(*tab, "miAlleScholen")->isChecked());
    // Minus one means that no school is chosen.
    EXPECT_EQ(tab->InstellingID(), -1);

    MenuItem(*tab, "miSchool2")->trigger();
    EXPECT_EQ(tab->InstellingID(), 2);
    EXPECT_EQ(tab->ListCaption(), S("Alle opdrachten school: 023456 (SMZ Sint-Michiels)"));
    EXPECT_EQ(Column(*tab->CDSOpdrachten(), "OP_ID"), (QStringList{"103", "102", "101"}));
    // The query carries a switch beside the school itself: 1 while a school is chosen, 0 once all
    // schools are shown again.
    EXPECT_EQ(tab->CDSOpdrachten()->ParamByName(S("IsFilter"))->AsInteger(), 1);
    // The filter in force again reads nothing.
    const qint64 fetches = Qumoclientdataset::TransferStats().Fetches;
    MenuItem(*tab, "miSchool2")->trigger();
    EXPECT_EQ(Qumoclientdataset::TransferStats().Fetches, fetches);
    MenuItem(*tab, "miAlleScholen")->trigger();
    EXPECT_EQ(tab->CDSOpdrachten()->RecordCount(), 4);
    EXPECT_EQ(tab->ListCaption(), S("Alle opdrachten"));
    EXPECT_EQ(tab->CDSOpdrachten()->ParamByName(S("IsFilter"))->AsInteger(), 0);

    // ATO codes 0 to 9 only.
    EXPECT_EQ(QString::number(tab->ATOID(4)), ParmID("ADTS", "4"));
    for (int code = 0; code <= 9; ++code)
        EXPECT_NE(tab->ATOID(code), 99001) << code;
    // The enumerator hs211 has to lead to the row with code 211. Both ids are compared as text
    // because ParmID returns text.
    EXPECT_EQ(QString::number(tab->HSID(hs211)), ParmID("HOOF", "211"));
    EXPECT_EQ(QString::number(tab->Graad1ID()), ParmID("KGGR", "1"));

    // A member without a contract in an institution has no school items.
    FServer.Session()->Exec(S("UPDATE DIENSTVERBAND SET DV_INSTELLING_FK = NULL WHERE DV_PERSONEEL_FK = 2"));
    // Moving the list's cursor is enough to make the open tab follow to the other member. The
    // server was changed before this, so the tab reads the contracts without an institution.
    ASSERT_TRUE(FList->CDSBrowse()->Locate(S("PS_CODE"), S("BDW")));
    QStringList others;
    for (QAction* action : tab->FilterMenu()->actions())
        if (dynamic_cast<TSchoolFilterItem*>(action))
            others << action->text();
    EXPECT_TRUE(others.isEmpty()) << others.join(S(", ")).toStdString();
    EXPECT_FALSE(MenuItem(*tab, "miAlleScholen")->isVisible());
    EXPECT_EQ(tab->InstellingID(), -1);
    // The assignment is still listed although its contract has no institution, since no school
    // filter is in force.
    EXPECT_EQ(Column(*tab->CDSOpdrachten(), "OP_ID"), QStringList{"104"});
}

// Computes the weighting for three dates around the limits of the assignments' periods, then
// checks that the computation leaves the list and its cursor as they were, and when it is not
// available.
TEST_F(OpdrachtenTest, TheWeightingCountsTheAssignmentsOnTheDate)
{
    TPersoneelOpdrachtenForm* tab = OpenOpdrachten("KVA");
    ASSERT_NE(tab, nullptr);
    // Nothing has been computed yet; opening the screen only sets the date.
    EXPECT_EQ(tab->PonderatieText("LTotaal"), S("(onbekend)"));
    EXPECT_EQ(tab->PonderatieDatum(), QDate(2026, 12, 17));
    QApplication::processEvents();
    // One date with the text expected in each label. A text holds the fraction to two decimals,
    // the sum in ten-thousandths and the number of assignments counted.
    struct TCase
    {
        QDate Datum;
        const char* Totaal;
        const char* Vastbenoemd;
        const char* Vacant;
        const char* NietVacant;
        const char* Effectief;
    };
    // On 17 December 2026 the total is 5000 + 3636 + 909 = 9545, shown as 0,95. Interruptions take
    // 4 of 22 hours, or 1818, off assignment 102, which leaves 7727 effective. A day later
    // assignment 103 with its 909 is gone: 8636 in total and 6818 effective. On 31 August 2026
    // only assignment 1 counts.
    const TCase cases[] = {
        // Assignment 103 ends on the date and counts; 102 has 2 TBSOB hours
        // and 2 hours of an assignment-bound interruption.
        {QDate(2026, 12, 17), "0,95 (9545)  - uit 3 opdrachten", "0,50 (5000)  - uit 1 opdrachten",
         "0,36 (3636)  - uit 1 opdrachten", "0,09 (909)  - uit 1 opdrachten", "0,77 (7727)  - uit 3 opdrachten."},
        {QDate(2026, 12, 18), "0,86 (8636)  - uit 2 opdrachten", "0,50 (5000)  - uit 1 opdrachten",
         "0,36 (3636)  - uit 1 opdrachten", "0,00 (0)  - uit 0 opdrachten", "0,68 (6818)  - uit 2 opdrachten."},
        // Assignments 102 and 103 begin the day after.
        {QDate(2026, 8, 31), "0,50 (5000)  - uit 1 opdrachten", "0,50 (5000)  - uit 1 opdrachten",
         "0,00 (0)  - uit 0 opdrachten", "0,00 (0)  - uit 0 opdrachten", "0,50 (5000)  - uit 1 opdrachten."},
    };
    for (const TCase& c : cases) {
        // Names the date in a failure message, as the expectations below are the same lines for
        // each case.
        SCOPED_TRACE(c.Datum.toString(Qt::ISODate).toStdString());
        // Setting the date does not refresh the labels by itself here; the action that follows
        // does the computing.
        tab->SetPonderatieDatum(c.Datum);
        ASSERT_TRUE(tab->BerekenEnabled());
        tab->findChild<QAction*>(S("ABereken"))->trigger();
        EXPECT_EQ(tab->PonderatieText("LTotaal"), S(c.Totaal));
        EXPECT_EQ(tab->PonderatieText("LVastbenoemd"), S(c.Vastbenoemd));
        EXPECT_EQ(tab->PonderatieText("LVacant"), S(c.Vacant));
        EXPECT_EQ(tab->PonderatieText("LNietVacant"), S(c.NietVacant));
        EXPECT_EQ(tab->PonderatieText("LEffectief"),
                  S(c.Effectief) + S(" (Er wordt rekening gehouden met alle dienstonderbrekingen)"));
    }
    // The list still shows its rows, on the same row.
    auto* grid = tab->findChild<TQumoDBgrid*>(S("GROpdrachten"));
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->model()->data(grid->model()->index(0, 0)).toString(), S("01/09/2026"));
    // Assignment 103 is the first row, where the cursor stood when the screen opened. Had the
    // computation moved it, the edit fields would show another assignment.
    EXPECT_EQ(tab->CDSOpdrachten()->FieldByName(S("OP_ID"))->AsInteger(), 103);
    // Nothing to compute without a date or while editing.
    tab->SetPonderatieDatum(QDate());
    EXPECT_FALSE(tab->findChild<QAction*>(S("ABereken"))->isEnabled());
    // The date is put back so that the open edit alone accounts for the action being unavailable.
    tab->SetPonderatieDatum(QDate(2026, 12, 17));
    ASSERT_TRUE(tab->EditRecord());
    EXPECT_FALSE(tab->BerekenEnabled());
    ASSERT_TRUE(tab->CancelRecord());
    // Switching to the tab computes at once.
    tab->SetPonderatieDatum(QDate(2026, 12, 18));
    auto* pages = tab->findChild<QTabWidget*>(S("PCOpdracht"));
    pages->setCurrentWidget(tab->findChild<QWidget*>(S("TSPonderatie")));
    EXPECT_EQ(tab->PonderatieText("LTotaal"), S("0,86 (8636)  - uit 2 opdrachten"));
    // Makes the whole screen paint itself now, so the rows are checked again after the grid has
    // really been drawn, the last one included.
    tab->grab();
    QApplication::processEvents();
    EXPECT_EQ(grid->model()->data(grid->model()->index(0, 0)).toString(), S("01/09/2026"));
    EXPECT_EQ(grid->model()->data(grid->model()->index(3, 0)).toString(), S("01/09/2025"));
}

// Preferences are saved from one assignments screen and must reach three places: that open screen,
// the next one opened, and the settings page loaded there.
TEST_F(OpdrachtenTest, ThePreferencesHoldForTheNextAssignmentsScreen)
{
    TPersoneelOpdrachtenForm* tab = OpenOpdrachten("KVA");
    ASSERT_NE(tab, nullptr);
    // Builds the settings page without the dialog around it and hands over ownership, as it has no
    // parent. The page must know its screen before Init and Load, which is why SetForm comes
    // first.
    const auto frame = [&](TPersoneelOpdrachtenForm& screen) {
        std::unique_ptr<TSettingsFrame> page(screen.SettingsFrameClass().Create(nullptr));
        auto* opdrachten = dynamic_cast<TFormSettingsFrame*>(page.get());
        EXPECT_NE(opdrachten, nullptr);
        opdrachten->SetForm(&screen);
        page->Init();
        page->Load();
        return page;
    };
    // Ticks or unticks a main structure in the screen's own list, where "+" means chosen. The
    // lambda returns nothing, so its ASSERT is allowed but leaves the lambda only and not the
    // test.
    const auto tick = [](TPersoneelOpdrachtenForm& screen, const char* code, bool on) {
        TQumoClientDataSet* list = screen.CDSHSInst();
        ASSERT_TRUE(list->Locate(S("P_CODE"), S(code)));
        list->Edit();
        list->FieldByName(S("P_SELECTED"))->SetAsString(on ? S("+") : S("-"));
        list->Post();
    };
    {
        // The screen's page in the preferences dialog.
        TPreferencesDialog dialog;
        TSettingsFrame* page = dialog.AddFormFrame(tab, tab->SettingsFrameClass());
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(dialog.FrameByCaption(S("Opdrachten")), page);
        EXPECT_TRUE(page->findChild<QRadioButton*>(S("RBAlle"))->isChecked());
        // The custom dates can be entered only while the custom period is the chosen button.
        EXPECT_FALSE(page->findChild<QWidget*>(S("DECustomBegin"))->isEnabled());
        // Code 316 is not among the rows added by OfficialCodes, so it has to come from the data
        // that is already there.
        EXPECT_EQ(Column(*tab->CDSHSInst(), "P_CODE"), (QStringList{"111", "211", "311", "312", "316", "317"}));
        // Loading the page fills its controls, and that must not count as a change by the user.
        EXPECT_FALSE(page->Modified());
        page->findChild<QRadioButton*>(S("RBHuidig"))->click();
        page->findChild<QRadioButton*>(S("RBNieuweOpdracht2"))->click();
        tick(*tab, "211", true);
        // The office rules are read again.
        const qint64 fetches = Qumoclientdataset::TransferStats().Fetches;
        // The button works at once and does not wait for the dialog to be saved. The count of
        // fetches proves a real read, as an active data set alone could be the old one.
        page->findChild<QPushButton*>(S("BRefreshCache"))->click();
        EXPECT_TRUE(tab->CDSAmbtControle()->Active());
        EXPECT_GT(Qumoclientdataset::TransferStats().Fetches, fetches);
        ASSERT_TRUE(dialog.SaveChanges());
    }
    // The screen that is already open takes over the new period on saving, without being opened
    // again.
    EXPECT_EQ(tab->ListCaption(), S("Opdrachten op datum 17/12/2026"));
    // With at least one structure ticked, the lists that limit offices and subjects are open.
    EXPECT_TRUE(tab->CDSAmbtHS()->Active());
    EXPECT_TRUE(tab->CDSVakAmbtHS()->Active());
    // Closed first, so that the next call has to build its screen from the stored preferences.
    ASSERT_TRUE(tab->close());

    // The next assignments screen, of another member.
    TPersoneelOpdrachtenForm* next = OpenOpdrachten("BDW");
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->OpdrachtenPeriode(), opHuidig);
    EXPECT_EQ(next->ListCaption(), S("Opdrachten op datum 17/12/2026"));
    EXPECT_TRUE(next->CDSAmbtHS()->Active());
    {
        // A page made for the new screen, so the button and the tick checked below can only come
        // from what was saved.
        std::unique_ptr<TSettingsFrame> page = frame(*next);
        EXPECT_TRUE(page->findChild<QRadioButton*>(S("RBNieuweOpdracht2"))->isChecked());
        ASSERT_TRUE(next->CDSHSInst()->Locate(S("P_CODE"), S("211")));
        EXPECT_EQ(next->CDSHSInst()->FieldByName(S("P_SELECTED"))->AsString(), S("+"));
        // Saved without Modified first: the ticked structures stay.
        page->Save();
        // Final follows Save and closes the work with the page; the limiting list must still be
        // open after it.
        page->Final();
    }
    EXPECT_TRUE(next->CDSAmbtHS()->Active());
    {
        // A custom period with new dates is a change of its own.
        std::unique_ptr<TSettingsFrame> page = frame(*next);
        page->findChild<QRadioButton*>(S("RBCustom"))->click();
        EXPECT_TRUE(page->findChild<QWidget*>(S("DECustomBegin"))->isEnabled());
        // The dates lie far from the periods used so far, so the caption below cannot be right by
        // accident.
        page->findChild<TQumoDBDateEdit*>(S("DECustomBegin"))->SetDate(QDate(2001, 9, 1));
        page->findChild<TQumoDBDateEdit*>(S("DECustomEind"))->SetDate(QDate(2002, 8, 31));
        // Takes away the one structure that was ticked above, which leaves none chosen.
        tick(*next, "211", false);
        EXPECT_TRUE(page->Modified());
        page->Save();
        page->Final();
    }
    EXPECT_EQ(next->ListCaption(), S("Opdrachten gedurende periode 01/09/2001 tot 31/08/2002"));
    // Assignment 104 is listed because its period overlaps this school year.
    EXPECT_EQ(Column(*next->CDSOpdrachten(), "OP_ID"), QStringList{"104"});
    // No structure left: the office and subject lists are not limited.
    EXPECT_FALSE(next->CDSAmbtHS()->Active());
    EXPECT_FALSE(next->CDSVakAmbtHS()->Active());
}

// The consultation window follows the current row of the assignments. It changes institution with
// the row, keeps the chosen distribution as long as the institution stays the same, and is tied to
// the life of the assignments screen.
TEST_F(OpdrachtenTest, TheConsultationFollowsTheAssignments)
{
    TPersoneelOpdrachtenForm* tab = OpenOpdrachten("KVA");
    ASSERT_NE(tab, nullptr);
    auto* uitLesverdeling = tab->findChild<QAction*>(S("AFromLesVerdeling"));
    ASSERT_NE(uitLesverdeling, nullptr);
    EXPECT_EQ(uitLesverdeling->toolTip(), S("lesverdeling oproepen ter vergelijking"));
    uitLesverdeling->trigger();
    // The second trigger has to bring back the window that is already there, which the count over
    // all top-level widgets below confirms.
    uitLesverdeling->trigger();
    int windows = 0;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (dynamic_cast<TLesVerdelingNaarOpdrachtForm*>(widget))
            ++windows;
    EXPECT_EQ(windows, 1);
    TLesVerdelingNaarOpdrachtForm* rooster = tab->Rooster();
    ASSERT_NE(rooster, nullptr);
    EXPECT_EQ(rooster->Caption(), S("Consultatie lesverdeling"));

    // The first assignment is one of Sint-Michiels.
    TQumoClientDataSet* ds = tab->CDSOpdrachten();
    ASSERT_EQ(ds->FieldByName(S("OP_ID"))->AsInteger(), 103);
    EXPECT_EQ(rooster->Instelling(), 2);
    EXPECT_EQ(rooster->Lesverdeling(), 1);
    EXPECT_EQ(rooster->LesverdelingCaption(), S("Lesverdeling 2026-2027"));
    EXPECT_EQ(Column(*rooster->CDSSelectDienstVerband(), "IS_CODE"), (QStringList{"BAZ", "SMZ"}));
    EXPECT_EQ(Column(*rooster->CDSPersoneelLesverdelingGepresteerd(), "OV_CODE"), QStringList{"WISK"});
    EXPECT_EQ(Column(*rooster->CDSPersoneelLesverdelingGepresteerd(), "TITULARIS"), QStringList{"Van Acker Katrien"});
    EXPECT_EQ(Column(*rooster->CDSPersoneelLesverdelingNietGepresteerd(), "OV_CODE"), (QStringList{"AARDR", "NED"}));
    EXPECT_EQ(Column(*rooster->CDSPersoneelLesverdelingVervangingen(), "Vervanger"), QStringList{"Martens Sofie"});

    // Another distribution of the same institution stays chosen.
    rooster->LESelectLesVerdeling()->SetLookupID(2);
    // The user's own choice, different from distribution 1 that was proposed for this institution.
    EXPECT_EQ(rooster->LesverdelingCaption(), S("Ontwerp lesverdeling 2026-2027"));
    ASSERT_TRUE(ds->Locate(S("OP_ID"), 102));
    // Assignments 103 and 102 both belong to institution 2, so distribution 2 is kept. The rows
    // shown are now those of assignment 102.
    EXPECT_EQ(rooster->Lesverdeling(), 2);
    EXPECT_EQ(Column(*rooster->CDSPersoneelLesverdelingGepresteerd(), "UREN"), QStringList{"8"});
    // An assignment of the other school: its distributions, the first one.
    ASSERT_TRUE(ds->Locate(S("OP_ID"), 1));
    EXPECT_EQ(rooster->Instelling(), 1);
    // Distribution 2 does not belong to institution 1, so the choice falls back to the first in
    // that institution's list.
    EXPECT_EQ(rooster->Lesverdeling(), 3);
    EXPECT_EQ(Column(*rooster->CDSPersoneelLesverdelingGepresteerd(), "OV_CODE"), QStringList{"ALG"});
    // A distribution that is not in the list.
    rooster->RefreshPersoneelLesVerdeling(99);
    // An unknown id is reported in the caption and raises no error; the data sets stay open.
    EXPECT_EQ(rooster->LesverdelingCaption(), S("Ongeldige lesverdeling : 99"));
    EXPECT_TRUE(rooster->CDSPersoneelLesverdelingGepresteerd()->Active());

    // Only active distributions, also after a restart.
    ASSERT_TRUE(ds->Locate(S("OP_ID"), 102));
    // Of the two distributions of institution 2 the draft is not active, so one is left in the
    // list.
    rooster->findChild<QCheckBox*>(S("CBAlleenActieve"))->click();
    EXPECT_EQ(Column(*rooster->CDSSelectLesVerdeling(), "LT_OMSCHRIJVING"), QStringList{"Lesverdeling 2026-2027"});
    ASSERT_TRUE(rooster->close());
    // Hands out the pending deferred deletions right away, so that the closed window is really
    // gone before its pointer is read on the next line.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(tab->Rooster(), nullptr);
    uitLesverdeling->trigger();
    // The old pointer is dangling by now and must be fetched again.
    rooster = tab->Rooster();
    ASSERT_NE(rooster, nullptr);
    EXPECT_TRUE(rooster->findChild<QCheckBox*>(S("CBAlleenActieve"))->isChecked());
    EXPECT_TRUE(rooster->GetS());
    // Checks the list besides the check box: the remembered setting must also be applied to the
    // data, not just shown.
    EXPECT_EQ(Column(*rooster->CDSSelectLesVerdeling(), "LT_ID"), QStringList{"1"});
    // Closing the assignments frees it.
    QPointer<TLesVerdelingNaarOpdrachtForm> watched(rooster);
    // The window is watched through a guarded pointer, because the plain one may no longer be used
    // once the assignments are closed.
    ASSERT_TRUE(tab->close());
    QApplication::processEvents();
    EXPECT_TRUE(watched.isNull());
}

// Exports one report to a PDF file and reads the text back, so the check covers the printed
// content and not only that a file was made.
TEST_F(OpdrachtenTest, AnAssignmentsReportListsTheWorkingCopy)
{
    TPersoneelOpdrachtenForm* tab = OpenOpdrachten("KVA");
    ASSERT_NE(tab, nullptr);
    QStringList reports;
    // The names are compared in order, and they are also the keys by which a report is asked for,
    // as in the export below.
    for (const TQumoReportDef& def : tab->ReportDefs())
        reports << def.Name;
    EXPECT_EQ(reports, (QStringList{"Fiche opdracht", "Overzicht alle opdrachten", "Overzicht huidige opdrachten",
                                    "Overzicht huidig schooljaar opdrachten", "Haard en standtoelage",
                                    "Overzicht opdrachten lesverdeling"}));
    const QString file = FConfig.filePath(S("opdrachten.pdf"));
    tab->ReportExport(S("Overzicht alle opdrachten"), S("PDF"), file, false);
    ASSERT_TRUE(QFile::exists(file));
    const QString text = Pdftext::Text(file);
    EXPECT_TRUE(text.contains(S("PS Steekkaart Opdrachten"))) << text.left(400).toStdString();
    EXPECT_TRUE(text.contains(S("Aardrijkskunde")));
    // This is the begin date of assignments 1 and 101, of the school year before the current one,
    // so the report is not limited to current assignments.
    EXPECT_TRUE(text.contains(S("01/09/2025")));
}

TEST_F(OpdrachtenTest, AdultEducationShowsItsViews)
{
    // Set before the screen is opened, because the expectations right after opening already depend
    // on the type of school.
    Adminprefs::TypeSchool() = tsSocialePromotie;
    // Assignment 101 loses two of its flags, so it drops out of the two views that go by them and
    // stays in the others. That difference is what makes the row counts below tell the views
    // apart.
    FServer.Session()->Exec(S("UPDATE OPDRACHT SET OP_INDIENSTATTEST = '-', OP_INRL = '-' WHERE OP_ID = 101"));
    TPersoneelOpdrachtenForm* tab = OpenOpdrachten("KVA");
    ASSERT_NE(tab, nullptr);
    auto* view = tab->findChild<QWidget*>(S("SBView"));
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->isHidden());
    // The view on opening goes by the service certificate flag, so assignment 101 is not in the
    // list.
    EXPECT_EQ(tab->CurrentView(), ovDienstAttest);
    EXPECT_EQ(tab->ListCaption(), S("Reële situatie: Alle opdrachten"));
    EXPECT_EQ(Column(*tab->CDSOpdrachten(), "OP_ID"), (QStringList{"103", "102", "1"}));
    // Only the view that goes by OP_INRL shows three rows; the other two show all four.
    const struct
    {
        const char* Item;
        const char* Caption;
        int Rows;
    } views[] = {{"miViewAll", "Alle opdrachten", 4},
                 {"miViewRL", "Betaalsituatie: Alle opdrachten", 3},
                 {"miViewPers", "Pers situatie: Alle opdrachten", 4}};
    for (const auto& v : views) {
        SCOPED_TRACE(v.Item);
        tab->findChild<QAction*>(S(v.Item))->trigger();
        EXPECT_EQ(tab->ListCaption(), S(v.Caption));
        EXPECT_EQ(tab->CDSOpdrachten()->RecordCount(), v.Rows);
    }
    // A reload keeps the view.
    tab->RefreshOpdrachten();
    // The last view chosen has four rows. Falling back to the view on opening would give three.
    EXPECT_EQ(tab->CDSOpdrachten()->RecordCount(), 4);
    EXPECT_EQ(tab->findChild<QTabWidget*>(S("PCOpdracht"))->tabText(0), S("Lineaire &Opdracht"));
}

TEST_F(OpdrachtenTest, AnArtsSchoolShowsItsOwnGrades)
{
    // As with adult education, the type has to be set before the screen opens.
    Adminprefs::TypeSchool() = tsDKO;
    TPersoneelOpdrachtenForm* tab = OpenOpdrachten("KVA");
    ASSERT_NE(tab, nullptr);
    TDataSet& graden = *tab->CDSGraadDKO();
    ASSERT_TRUE(graden.Active());
    // Codes 1, 3 and 4 are the arts school's 4th, lower and middle grade;
    // code 2 has no arts-school name and comes last.
    EXPECT_EQ(Column(graden, "P_CODE"), (QStringList{"1", "3", "4", "2"}));
    // A grade without an arts-school name keeps its ordinary code and description: code 2 stays
    // "2" with "Tweede graad", while code 1 becomes "4" with "4e graad".
    EXPECT_EQ(Column(graden, "P_DKOCode"), (QStringList{"4", "LG", "MG", "2"}));
    EXPECT_EQ(Column(graden, "P_DKOOmschrijving"),
              (QStringList{"4e graad", "Lagere graad", "Middelbare graad", "Tweede graad"}));
    // The first grade is still found by its official code 1, even though this school shows that
    // row as its 4th grade.
    EXPECT_EQ(QString::number(tab->Graad1ID()), ParmID("KGGR", "1"));
}
