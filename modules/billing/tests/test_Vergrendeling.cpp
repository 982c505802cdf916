// The locking of detail-book periods on the demo school: the refusals in
// order, the confirmation with the period, count and codes, job 222 with
// the ids joined by ", " and the kind, each kind's own period, and the
// list of every book without main groups.

#include "Moduletest.h"
#include "books/Frmvergrenddetailboek.h"
#include "rtl/Literal.h"

#include "db/Qumoclientdataset.h"
#include "widgets/Dbgrid.h"
#include "widgets/Filterbar.h"
#include "widgets/Qumodlg.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// Works the locking screens through their own controls: pick a main group in the master browse,
// tick books in the grid, type a year and month and click the lock button. The dialogs are
// answered in advance by the test and inspected afterwards, and the outcome is read straight from
// DETAILBOEKSLOT, where OS_TYPE is 1 for a definitive and 2 for a temporary lock. The main group
// has to be chosen before ticking, because it decides which books are listed.
class VergrendelingTest : public TModuleTest
{
protected:
    VergrendelingTest() : TModuleTest("VergrendelingTest") {}
    void SetUp() override
    {
        TModuleTest::SetUp();
        LoadModule("pricelist");
        LoadModule("billing");
    }

    // Takes the class name from the type itself, so name and cast cannot differ. The result is
    // nullptr when the created form is of another class; callers assert on that.
    template <class T>
    T* Open()
    {
        TQumoForm* form = Mgrdock::NewQumoFormWithBrowser(nullptr, T::StaticClassName());
        form->show();
        return dynamic_cast<T*>(form);
    }

    // Walks the dataset in its current order and under its active filters. The cursor is left at
    // the end, so a caller has to locate a record again before reading fields.
    static QStringList Column(TDataSet& dataSet, const char* field)
    {
        QStringList values;
        for (dataSet.First(); !dataSet.Eof(); dataSet.Next())
            values << dataSet.FieldByName(S(field))->AsString();
        return values;
    }

    // Ticks a book through the grid model. RecNo counts from 1 and grid rows from 0: D1, third in
    // the list of main group 1, has record number 3 and is row 2. The book must be listed,
    // otherwise the assertion ends the helper without a tick.
    static void Vink(TVergrendDetailboekForm* form, const char* code)
    {
        ASSERT_TRUE(form->CDSDetailboeken->Locate(S("DB_CODE"), S(code)));
        form->GRDetailboeken->Model().SetRowChecked(form->CDSDetailboeken->RecNo() - 1, true);
    }

    // Looks the button up by its object name. A wrong name is reported here by name and gives
    // nullptr.
    static QPushButton* C(QWidget* form, const char* name)
    {
        auto* button = form->findChild<QPushButton*>(QString::fromLatin1(name));
        EXPECT_NE(button, nullptr) << name;
        return button;
    }

    // Puts in the texts as given, without a check, so that blank and impossible months reach the
    // lock button and are judged there.
    static void Periode(TVergrendDetailboekForm* form, const char* jaar, const char* maand)
    {
        form->EDJaar->setText(S(jaar));
        form->EDMaand->setText(S(maand));
    }
};

TEST_F(VergrendelingTest, TheRefusalsComeInOrderAndNothingIsSent)
{
    auto* form = Open<TVergrendDetailboekSCForm>();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("Fact : Organisatie-Vergrendeling detailboeken-Definitieve vergrendeling detailboeken"));
    EXPECT_EQ(form->TabCaption(), S("Definitieve vergrendeling detailboeken"));
    EXPECT_EQ(form->GetMasterBrowserForm()->ClassName(), S("ToHoofdGroepSelForm"));
    EXPECT_EQ(form->GetMasterBrowserForm()->Group(), S("Vergrendeling detailboeken"));
    ASSERT_TRUE(dynamic_cast<TQumoDBForm*>(form->GetMasterBrowserForm())->MainDataSet()->Locate(S("MG_ID"), 1));
    struct TCase
    {
        const char* Jaar;
        const char* Maand;
        bool Vinken;
        const char* Tekst;
    };
    // An incomplete period comes first, with a blank month counting as empty, then a month outside
    // 1 to 12, then a missing selection. D1 is ticked in the period cases, so the selection cannot
    // be what stops them.
    const TCase cases[] = {
        {"", "3", true, "Gelieve 'Tot met jaar en maand' volledig in te vullen"},
        {"2025", " ", true, "Gelieve 'Tot met jaar en maand' volledig in te vullen"},
        {"2025", "0", true, "Maand is niet correct ingevuld"},
        {"2025", "13", true, "Maand is niet correct ingevuld"},
        {"2025", "3", false, "Gelieve minstens één detailboek te selecteren"},
    };
    // A picture of all locks before the attempts. The same query afterwards must give the same
    // text, which also catches a changed period on an existing row.
    const QString voor = Rows(S("SELECT OS_DETAILBOOK_FK, OS_TYPE, OS_LASTYEAR, OS_LASTMONTH FROM DETAILBOEKSLOT "
                                "ORDER BY OS_ID")).join(u';');
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Tekst);
        // Ticks stay from one case to the next; without this the last case would still have D1
        // selected and not reach its message.
        form->SelecteerAlles(false);
        if (c.Vinken)
            Vink(form, "D1");
        Periode(form, c.Jaar, c.Maand);
        FDialogs.Clear();
        C(form, "BVergrendelen")->click();
        EXPECT_EQ(FDialogs.Texts(), QStringList{S(c.Tekst)});
    }
    EXPECT_EQ(Rows(S("SELECT OS_DETAILBOOK_FK, OS_TYPE, OS_LASTYEAR, OS_LASTMONTH FROM DETAILBOEKSLOT ORDER BY OS_ID"))
                  .join(u';'),
              voor);
}

// Asks twice, first refusing and then agreeing, and sends the job once more without the screen to
// pin down the form of its data.
TEST_F(VergrendelingTest, LockingD1AndD2ConfirmsThePeriodAndSendsTheIds)
{
    auto* form = Open<TVergrendDetailboekSCForm>();
    ASSERT_NE(form, nullptr);
    auto* selectie = dynamic_cast<TQumoDBForm*>(form->GetMasterBrowserForm());
    ASSERT_TRUE(selectie->MainDataSet()->Locate(S("MG_ID"), 1));
    EXPECT_EQ(Column(*form->CDSDetailboeken, "DB_CODE"), (QStringList{S("L1"), S("L2"), S("D1"), S("D2"), S("C1"), S("F1")}));
    Vink(form, "D1");
    Vink(form, "D2");
    Periode(form, "2025", "3");
    // "Niet vergrendelen" stops.
    FDialogs.ExpectQuestion(mrNo, S("Aantal detailboeken"));
    C(form, "BVergrendelen")->click();
    // The month typed as "3" is shown with two digits, and the codes follow the count in list
    // order.
    EXPECT_EQ(FDialogs.Last().Text, S("Aantal detailboeken die worden vergrendeld tot en met 2025-03 : 2 (D1, D2)"));
    EXPECT_EQ(FDialogs.Last().Buttons, (QStringList{S("Vergrendelen"), S("Niet vergrendelen")}));
    // Book 3 is D2, which had no lock yet, so any row here would mean that the refusal was
    // ignored.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM DETAILBOEKSLOT WHERE OS_DETAILBOOK_FK = 3")).toInt(), 0);

    FDialogs.ExpectQuestion(mrYes, S("2025-03 : 2 (D1, D2)"));
    C(form, "BVergrendelen")->click();
    // The definitive lock of D1 (2025-08) does not move back; D2 gets one.
    EXPECT_EQ(Rows(S("SELECT OS_DETAILBOOK_FK, OS_TYPE, OS_LASTYEAR, OS_LASTMONTH FROM DETAILBOEKSLOT "
                     "WHERE OS_TYPE = 1 ORDER BY OS_DETAILBOOK_FK")),
              (QStringList{S("2|1|2025|8"), S("3|1|2025|3"), S("7|1|2025|6")}));
    // The list shows the new periods, ticks gone.
    ASSERT_TRUE(form->CDSDetailboeken->Locate(S("DB_CODE"), S("D2")));
    EXPECT_EQ(form->CDSDetailboeken->FieldByName(S("OS_LASTYEAR"))->AsInteger(), 2025);
    EXPECT_EQ(form->CDSDetailboeken->FieldByName(S("OS_LASTMONTH"))->AsInteger(), 3);
    // After locking the list is read again and the ticks are gone, so a second click cannot repeat
    // the lock for the same books.
    EXPECT_EQ(form->CDSDetailboeken->GetCheckedCount(), 0);

    // The job reads the ids joined by ", " and the kind.
    TQumoForm job;
    job.SetConnection(FServer.Connection());
    const int jobID = job.GetJobID();
    // The order is year, month, book ids and kind. The ids travel as one text, "4, 5", and the job
    // has to split it into two books that each get 2026-2 as a temporary lock.
    job.ExecuteJob(222, jobID, TQumoForm::CreateJobData({2026, 2, S("4, 5"), 2}));
    EXPECT_EQ(Rows(S("SELECT OS_DETAILBOOK_FK, OS_LASTYEAR, OS_LASTMONTH FROM DETAILBOEKSLOT "
                     "WHERE OS_TYPE = 2 AND OS_DETAILBOOK_FK IN (4, 5) ORDER BY OS_DETAILBOOK_FK")),
              (QStringList{S("4|2026|2"), S("5|2026|2")}));
}

// D1 has a lock of either kind, 2025-8 definitive and 2025-12 temporary, so a screen that read the
// wrong kind would show the other period.
TEST_F(VergrendelingTest, EachKindListsItsOwnPeriodAndSendsItsKind)
{
    struct TCase
    {
        bool Tijdelijk;
        const char* D1;
    };
    for (const TCase c : {TCase{false, "2025|8"}, TCase{true, "2025|12"}}) {
        SCOPED_TRACE(c.Tijdelijk);
        // The two screens are different types, so one branch is cast to their common base; the
        // other then converts by itself.
        TVergrendDetailboekForm* form = c.Tijdelijk ? static_cast<TVergrendDetailboekForm*>(Open<TVergrendDetailboekTSCForm>())
                                                    : Open<TVergrendDetailboekSCForm>();
        ASSERT_NE(form, nullptr);
        auto* selectie = dynamic_cast<TQumoDBForm*>(form->GetMasterBrowserForm());
        ASSERT_TRUE(selectie->MainDataSet()->Locate(S("MG_ID"), 1));
        ASSERT_TRUE(form->CDSDetailboeken->Locate(S("DB_CODE"), S("D1")));
        EXPECT_EQ(form->CDSDetailboeken->FieldByName(S("OS_LASTYEAR"))->AsString() + S("|") +
                      form->CDSDetailboeken->FieldByName(S("OS_LASTMONTH"))->AsString(),
                  S(c.D1));
        // Only the definitive screen filters on type and party.
        EXPECT_EQ(form->findChild<TQumoFilterBar*>() != nullptr, !c.Tijdelijk);
        Vink(form, "C1");
        Periode(form, "2026", "11");
        FDialogs.ExpectQuestion(mrYes, S("2026-11 : 1 (C1)"));
        C(form, "BVergrendelen")->click();
        // The query does not filter on the kind, so the result shows which kind the screen sent,
        // and that it sent just one.
        EXPECT_EQ(Rows(S("SELECT OS_TYPE FROM DETAILBOEKSLOT WHERE OS_DETAILBOOK_FK = 4 AND OS_LASTYEAR = 2026")),
                  QStringList{c.Tijdelijk ? S("2") : S("1")});
        // Clears the lock on C1 for the next round; otherwise the temporary case would find the
        // definitive row of 2026 as well.
        Exec(S("DELETE FROM DETAILBOEKSLOT WHERE OS_DETAILBOOK_FK = 4"));
        // Copied first because the list of open forms changes while screens are deleted. A screen
        // that goes down together with another turns its QPointer into null, and deleting null
        // does nothing.
        QList<QPointer<TQumoForm>> open;
        for (TQumoForm* screen : FormManager().OpenForms())
            open << screen;
        for (const QPointer<TQumoForm>& screen : std::as_const(open))
            delete screen.data();
    }
}

TEST_F(VergrendelingTest, TheDefinitiveScreenFiltersOnTypeAndParty)
{
    auto* form = Open<TVergrendDetailboekSCForm>();
    ASSERT_NE(form, nullptr);
    auto* selectie = dynamic_cast<TQumoDBForm*>(form->GetMasterBrowserForm());
    ASSERT_TRUE(selectie->MainDataSet()->Locate(S("MG_ID"), 1));
    form->CDSDetailboeken->SetNamedFilterActive(S("Facturen"), true);
    EXPECT_EQ(Column(*form->CDSDetailboeken, "DB_CODE"), (QStringList{S("D1"), S("D2"), S("C1")}));
    // The second filter works on top of the first: from D1, D2 and C1 the staff book D2 remains.
    form->CDSDetailboeken->SetNamedFilterActive(S("Personeel"), true);
    EXPECT_EQ(Column(*form->CDSDetailboeken, "DB_CODE"), QStringList{S("D2")});
}

TEST_F(VergrendelingTest, WithoutMainGroupsTheListShowsEveryBook)
{
    // Set before the screen is opened, which then comes up without a master browse and as the
    // single open form.
    Exec(S("UPDATE FACTDOSSIER SET DS_USEMAINGROUP = '-'"));
    auto* form = Open<TVergrendDetailboekTSCForm>();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->GetMasterBrowserForm(), nullptr);
    EXPECT_EQ(FormManager().OpenForms().size(), 1);
    EXPECT_EQ(Column(*form->CDSDetailboeken, "DB_CODE"),
              (QStringList{S("A3"), S("L1"), S("L2"), S("A5"), S("A7"), S("BD1"), S("BD2"), S("D1"), S("D2"), S("D3"),
                           S("OPV"), S("A6"), S("BC1"), S("C1"), S("A9"), S("BF1"), S("F1"), S("OPB")}));
}

// Main group 0 holds five of the eighteen books that the list without main groups shows, in the
// same order.
TEST_F(VergrendelingTest, TheBuiltInMainGroupListsItsBooksUnderOneSelectionColumn)
{
    auto* form = Open<TVergrendDetailboekTSCForm>();
    ASSERT_NE(form, nullptr);
    auto* selectie = dynamic_cast<TQumoDBForm*>(form->GetMasterBrowserForm());
    ASSERT_TRUE(selectie->MainDataSet()->Locate(S("MG_ID"), 0));
    EXPECT_EQ(Column(*form->CDSDetailboeken, "DB_CODE"), (QStringList{S("A3"), S("A5"), S("A7"), S("A6"), S("A9")}));
    ASSERT_TRUE(form->CDSDetailboeken->Locate(S("DB_CODE"), S("A5")));
    // Built from the raw fields, so the month has no leading zero here, unlike in the confirmation
    // text.
    EXPECT_EQ(form->CDSDetailboeken->FieldByName(S("OS_LASTYEAR"))->AsString() + S("-")
                  + form->CDSDetailboeken->FieldByName(S("OS_LASTMONTH"))->AsString(),
              S("2026-3"));
    QStringList headers;
    const auto& model = form->GRDetailboeken->Model();
    for (int column = 0; column < model.columnCount(); ++column)
        headers << model.headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
    // Counts the heading instead of just looking for it, so a second tick column beside the grid's
    // own would fail; the next check wants it in front.
    EXPECT_EQ(headers.count(S("Selectie")), 1) << headers.join(u',').toStdString();
    EXPECT_EQ(headers.first(), S("Selectie"));
    EXPECT_TRUE(headers.contains(S("Type")));
    EXPECT_TRUE(headers.contains(S("Iden")));
}

} // namespace
