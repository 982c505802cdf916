// The absence calendars of an institution, opened as a user opens them
// (from the calendars' institution list) on the demo school and driven
// through their controls: the contents of a calendar coded through the
// month view's menu and kept on the tabs of weekly and dated rows, the list
// with its new calendars and copies, the classes tied to a calendar, and
// their prints.

#include "Frmbrowsebasis.h"
#include "rtl/Literal.h"

#include "Adminprefs.h"
#include "Calendargrid.h"
#include "Modaldialogs.h"
#include "Demojaren.h"
#include "Moduletest.h"
#include "Pdftext.h"
#include "Qumocal.h"
#include "Typing.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbgrid.h"
#include "widgets/Formmanager.h"
#include "widgets/Lookupedit.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <utility>

namespace {

QDate D(int year, int month, int day)
{
    return QDate(year, month, day);
}

// The AK_ID of calendar SEC26. Several SQL texts below write 2104 out in full, so a change here
// has to be made there as well.
constexpr int cSecundair26 = 2104;
// Page numbers of PCKalender. The tests use them both to choose a page and to ask whether it is
// enabled, so they must follow the order of the tabs.
constexpr int cTabKalender = 0;
constexpr int cTabJaar = 1;
constexpr int cTabPeriodisch = 2;
constexpr int cTabDetail = 3;

// Forms are reached the way a user goes: from the institution list through a link, and for the
// contents of a calendar through one more link. Changes are made through the controls, then
// compared with the rows on the server (Rijen, November) and with the messages shown (Shown).
class KalendersTest : public TModuleTest
{
protected:
    KalendersTest() : TModuleTest("KalendersTest") {}

    void SetUp() override
    {
        TModuleTest::SetUp();
        LoadModule("attendance");
        // Some tests change these preferences, so both are set again before every test. With the
        // question about changes off, a code chosen from the menu is applied at once, without a
        // dialog that would wait for an answer.
        Adminprefs::AfwOverschrijven() = true;
        Adminprefs::AfwVraagVerandering() = false;
    }

    // A link of the calendars' institution list, on the institution.
    TQumoDBForm* FromInstelling(int instelling, const char* link)
    {
        // A failed cast ends here with nullptr, and the link may give nullptr too when it opens
        // another kind of form. Callers therefore check the result before using it.
        auto* list = dynamic_cast<TBrowseBasisForm*>(FormManager().CreateForm(nullptr, S("TAfwKalBrowseInstForm")));
        EXPECT_NE(list, nullptr);
        if (!list)
            return nullptr;
        EXPECT_TRUE(list->CDSBrowse()->Locate(S("IS_ID"), instelling, TLocateOptions()));
        return dynamic_cast<TQumoDBForm*>(list->OpenFormLink(S(link)));
    }

    TQumoDBForm* Kalenders(int instelling) { return FromInstelling(instelling, "Overzicht"); }

    // The contents of a calendar, opened from the list.
    TQumoDBForm* Details(int instelling, const char* code)
    {
        TQumoDBForm* list = Kalenders(instelling);
        if (!list)
            return nullptr;
        // The link opens the calendar on the list's current row, so the row is looked up first.
        EXPECT_TRUE(list->MainDataSet()->Locate(S("AK_CODE"), S(code), TLocateOptions())) << code;
        auto* form = dynamic_cast<TQumoDBForm*>(list->OpenFormLink(S("Details")));
        EXPECT_NE(form, nullptr);
        return form;
    }

    // Finds the widget by name and then tests its C++ type. The cast also works for a class
    // without a meta-object of its own, which findChild could not tell from its base class. A
    // widget of another type fails the test just as a missing one does.
    template <class T>
    static T* Child(QWidget* form, const char* name)
    {
        T* child = dynamic_cast<T*>(form->findChild<QWidget*>(S(name)));
        EXPECT_NE(child, nullptr) << name;
        return child;
    }

    static QTabWidget* Tabs(QWidget* form) { return Child<QTabWidget>(form, "PCKalender"); }
    static TQumoCustomCalendar* Maand(QWidget* form) { return Child<TQumoCustomCalendar>(form, "QCKalender"); }

    // Selects whole days: dsAll takes both halves, so 16 to 20 November is stored as "2026-11-16 1
    // - 2026-11-20 2".
    static void Select(QWidget* form, const QDate& van, const QDate& tot)
    {
        TQumoCustomCalendar* kalender = Maand(form);
        kalender->SetDisplayDate(van);
        kalender->SetStart(QDateTime(van, QTime()), dsAll);
        kalender->SetFinish(QDateTime(tot, QTime()), dsAll);
    }

    // Chooses the code (its caption) in the month view's menu.
    static void Kies(QWidget* form, const QString& caption)
    {
        // The ASSERT leaves only this function, not the test that called it. The caption must
        // match exactly, including the blank at the start of " (< Leegmaken >)".
        auto* menu = form->findChild<QMenu*>(S("PMCodes"));
        ASSERT_NE(menu, nullptr);
        for (QAction* action : menu->actions())
            if (action->text() == caption) {
                action->trigger();
                return;
            }
        ADD_FAILURE() << "geen " << caption.toStdString();
    }

    // The dated rows the server holds, "van uur - tot uur code".
    QStringList Rijen(int kalender, bool weekly = false)
    {
        // One query serves both kinds of row: KD_VANWEEKDAG is 0 for a dated row and something
        // else for a weekly one, so only the operator changes. The join gives the code's letters,
        // which makes calendars of different institutions comparable although their code ids
        // differ.
        QSqlQuery q = FServer.Session()->Exec(
            S("SELECT KD_VAN, KD_VANUUR, KD_TOT, KD_TOTUUR, AC_CODE, KD_AGENDAOMSCHRIJVING FROM KALENDERDETAIL "
              "JOIN ABSENTIECODE ON AC_ID = KD_CODE_FKP WHERE KD_KALENDER_FK = %1 AND KD_VANWEEKDAG %2 0 "
              "ORDER BY KD_VAN, KD_VANUUR")
                .arg(kalender)
                .arg(weekly ? S("<>") : S("=")));
        QStringList rows;
        while (q.next())
            rows << S("%1 %2 - %3 %4 %5").arg(q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
                                                q.value(3).toString(), q.value(4).toString());
        return rows;
    }

    // The dated rows that start in November 2026.
    QStringList November()
    {
        QStringList rows;
        // Looks at the start date alone. The autumn holiday from 26 October runs into November but
        // is left out, so the tests see only the study day and what they add themselves.
        for (const QString& row : Rijen(cSecundair26))
            if (row.startsWith(S("2026-11-")))
                rows << row;
        return rows;
    }

    // Empties the list after reading it, so a check covers the messages since the previous call
    // and an earlier one cannot be counted twice.
    QStringList Shown()
    {
        const QStringList texts = FDialogs.Texts();
        FDialogs.Clear();
        return texts;
    }
};

// --- the contents of a calendar

TEST_F(KalendersTest, AHolidayWeekOverAStudyDayFollowsTheOverwritePreference)
{
    struct TCase
    {
        bool Overschrijven;
        QStringList Rijen;
    };
    // The same holiday week over a study day on Wednesday the 18th. With overwriting one row
    // covers the week; without it the study day stays and the holiday is split into the 16th and
    // 17th, and the 19th and 20th.
    const TCase cases[] = {
        // The study day in the middle of the week goes.
        {true, {"2026-11-16 1 - 2026-11-20 2 VA"}},
        // Only the free half days get the holiday.
        {false, {"2026-11-16 1 - 2026-11-17 2 VA", "2026-11-18 1 - 2026-11-18 2 *", "2026-11-19 1 - 2026-11-20 2 VA"}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Overschrijven);
        // Puts the second half of November back to one study day, since the first pass replaced
        // it. The weekly rows are kept by the last condition.
        Exec(S("DELETE FROM KALENDERDETAIL WHERE KD_KALENDER_FK = 2104 AND KD_VAN >= '2026-11-10' "
               "AND KD_VAN < '2026-12-01' AND KD_VANWEEKDAG = 0"));
        Exec(S("INSERT INTO KALENDERDETAIL (KD_ID, KD_KALENDER_FK, KD_CODE_FKP, KD_VAN, KD_VANUUR, KD_TOT, KD_TOTUUR) "
               "VALUES (%1, 2104, 20, '2026-11-18', 1, '2026-11-18', 2)").arg(c.Overschrijven ? 900 : 901));
        Adminprefs::AfwOverschrijven() = c.Overschrijven;
        TQumoDBForm* form = Details(2, "SEC26");
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->Caption(), S("LL Afwezigheden kalenders details"));
        EXPECT_EQ(Tabs(form)->currentIndex(), cTabKalender);
        Select(form, D(2026, 11, 16), D(2026, 11, 20));
        Kies(form, S("VA (Vakantie)"));
        EXPECT_EQ(November(), c.Rijen);
        // The weekly rows stay as they were.
        EXPECT_EQ(Rijen(cSecundair26, true), QStringList{S("2026-09-01 2 - 2027-06-30 2 _")});
        // The month view shows the new rows.
        EXPECT_EQ(Maand(form)->GetBeforeNoonCode(16), S("VA"));
        // Day 18 is the one that differs between the two cases, so the view is checked there as
        // well as on the 16th.
        EXPECT_EQ(Maand(form)->GetBeforeNoonCode(18), c.Overschrijven ? S("VA") : S("*"));
        EXPECT_EQ(Shown(), QStringList());
    }
}

TEST_F(KalendersTest, TheFromToFrameShowsTheSelectionInOrderAndInCapitals)
{
    TQumoDBForm* form = Details(2, "SEC26");
    ASSERT_NE(form, nullptr);
    TQumoCustomCalendar* kalender = Maand(form);
    // Starts on an afternoon and ends on a morning, so the two boxes for the half day must show
    // different values, NM and VM.
    kalender->SetStart(QDateTime(D(2026, 11, 16), QTime()), dsAfterNoon);
    kalender->SetFinish(QDateTime(D(2026, 11, 20), QTime()), dsBeforeNoon);
    auto* van = Child<QDateEdit>(form, "EVan");
    auto* tot = Child<QDateEdit>(form, "ETot");
    auto* vanUur = Child<QComboBox>(form, "EVanUur");
    auto* totUur = Child<QComboBox>(form, "ETotUur");
    EXPECT_EQ(van->date(), D(2026, 11, 16));
    EXPECT_EQ(vanUur->currentText(), S("NM"));
    EXPECT_EQ(tot->date(), D(2026, 11, 20));
    EXPECT_EQ(totUur->currentText(), S("VM"));
    EXPECT_FALSE(van->isEnabled());
    // A "Tot" before "Van" swaps them; a half in lower case becomes upper.
    tot->setDate(D(2026, 11, 10));
    // The new end, 10 November, lies before the start of the 16th. The earlier date becomes "Van"
    // and the old start becomes "Tot"; the former end of the 20th is gone.
    EXPECT_EQ(van->date(), D(2026, 11, 10));
    EXPECT_EQ(tot->date(), D(2026, 11, 16));
    vanUur->setEditText(S("vm"));
    EXPECT_EQ(vanUur->currentText(), S("VM"));
}

TEST_F(KalendersTest, ClearingShortensOrDeletesAndAddsNothing)
{
    TQumoDBForm* form = Details(2, "SEC26");
    ASSERT_NE(form, nullptr);
    // The menu: the clearing item first, then the codes for calendars.
    auto* menu = form->findChild<QMenu*>(S("PMCodes"));
    ASSERT_NE(menu, nullptr);
    QStringList captions;
    for (QAction* action : menu->actions())
        captions << action->text();
    // The exact list also shows what is absent: only codes meant for calendars are offered, after
    // the item for clearing.
    EXPECT_EQ(captions, (QStringList{" (< Leegmaken >)", "* (Pedagogische studiedag)", "+ (Facultatieve verlofdag)",
                                     "SP (Sportdag)", "VA (Vakantie)", "WE (Weekend)", "_ (Verlof)"}));

    // A selection equal to the study day deletes it.
    Select(form, D(2026, 11, 18), D(2026, 11, 18));
    Kies(form, S(" (< Leegmaken >)"));
    EXPECT_EQ(November(), QStringList());
    // The end of the autumn holiday: shortened.
    Select(form, D(2026, 11, 5), D(2026, 11, 9));
    Kies(form, S(" (< Leegmaken >)"));
    // The holiday ran to 6 November. Clearing from the 5th cuts it back to the afternoon of the
    // 4th, and the cleared days after the 6th, where no row stood, do not produce one.
    EXPECT_EQ(Rijen(cSecundair26).filter(S("2026-10-26")), (QStringList{"2026-10-26 1 - 2026-11-04 2 VA"}));
    // Six dated rows at the start, less the study day; the shortened holiday still counts as one.
    EXPECT_EQ(Rijen(cSecundair26).size(), 5);
}

TEST_F(KalendersTest, TheConfirmationListsTheActionsAndCancelChangesNothing)
{
    Adminprefs::AfwVraagVerandering() = true;
    TQumoDBForm* form = Details(2, "SEC26");
    ASSERT_NE(form, nullptr);
    const QStringList voor = Rijen(cSecundair26);
    QStringList getoond;
    QString titel;
    // Set before the code is chosen, because the modal dialog holds up Kies until it is closed;
    // the handler reads the dialog and answers it. If the list were missing, getoond would stay
    // empty and the comparison below would fail.
    Modaldialogs::OnModal<QDialog>([&](QDialog& dialog) {
        titel = dialog.windowTitle();
        auto* list = dialog.findChild<QListWidget*>(S("LBActions"));
        for (int i = 0; list && i < list->count(); ++i)
            getoond << list->item(i)->text();
        dialog.findChild<QPushButton*>(S("BAnnuleren"))->click();
    });
    Select(form, D(2026, 11, 16), D(2026, 11, 20));
    Kies(form, S("VA (Vakantie)"));
    EXPECT_EQ(titel, S("Bevestig uit te voeren wijzigingen"));
    // The study day in the way is removed before the new row is added, and both actions are named
    // with their dates and half days.
    EXPECT_EQ(getoond, (QStringList{"Verwijderen van (18/11/2026 VM - 18/11/2026 NM)",
                                    "Toevoegen van (16/11/2026 VM - 20/11/2026 NM)"}));
    EXPECT_EQ(Rijen(cSecundair26), voor);

    // "&Ok" applies them.
    Modaldialogs::OnModal<QDialog>([](QDialog& dialog) { dialog.findChild<QPushButton*>(S("BOk"))->click(); });
    // No new selection is needed: after cancelling, 16 to 20 November is still selected.
    Kies(form, S("VA (Vakantie)"));
    EXPECT_EQ(November(), QStringList{S("2026-11-16 1 - 2026-11-20 2 VA")});

    // Nothing to change: said only while confirmation is asked.
    Adminprefs::AfwOverschrijven() = false;
    // The week is filled with "VA" by now. Without overwriting only free half days would get the
    // code, and there are none left.
    Kies(form, S("VA (Vakantie)"));
    EXPECT_EQ(Shown(), QStringList{S("Er dient niets te veranderen")});
    Adminprefs::AfwVraagVerandering() = false;
    Kies(form, S("VA (Vakantie)"));
    EXPECT_EQ(Shown(), QStringList());
}

TEST_F(KalendersTest, AFailedApplyLeavesTheCalendarAsItWas)
{
    TQumoDBForm* form = Details(2, "SEC26");
    ASSERT_NE(form, nullptr);
    const QStringList voor = Rijen(cSecundair26);
    // The server refuses the third action, the new row.
    Exec(S("CREATE TRIGGER KD_GEWEIGERD BEFORE INSERT ON KALENDERDETAIL BEGIN SELECT RAISE(ABORT, 'Geweigerd'); END"));
    // The selection covers the end of the autumn holiday and the study day, so those two rows are
    // dealt with before the insert that the trigger refuses.
    Select(form, D(2026, 11, 5), D(2026, 11, 18));
    Kies(form, S("VA (Vakantie)"));
    // In SQLite, ABORT undoes only the statement that fails. That the two changes before it are
    // gone as well shows that the actions are applied as one transaction.
    EXPECT_EQ(Rijen(cSecundair26), voor);
    const QStringList shown = Shown();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown.first().contains(S("Geweigerd"))) << shown.first().toStdString();
    // The screen shows the rows as the server has them.
    EXPECT_EQ(form->MainDataSet()->State(), dsBrowse);
    // Both days lie in the failed selection: the 18th must show the study day again and the 5th
    // the autumn holiday.
    EXPECT_EQ(Maand(form)->GetBeforeNoonCode(18), S("*"));
    EXPECT_EQ(Maand(form)->GetBeforeNoonCode(5), S("VA"));
}

TEST_F(KalendersTest, TheDetailTabReappliesAChangedRangeAndPostsADescription)
{
    // The institution keeps descriptions for the agenda.
    Exec(S("UPDATE INSTELLING SET IS_FLAGS = 536870912 WHERE IS_ID = 2"));
    TQumoDBForm* form = Details(2, "SEC26");
    ASSERT_NE(form, nullptr);
    Tabs(form)->setCurrentIndex(cTabDetail);
    TDataSet* rows = form->MainDataSet();
    EXPECT_EQ(rows->Filter(), S("KD_VanWeekDag = 0"));
    // isVisibleTo asks whether the field would show if the form were shown, so the answer does not
    // depend on a window being on the screen.
    EXPECT_TRUE(Child<QWidget>(form, "EDAgendaDetail")->isVisibleTo(form));
    ASSERT_TRUE(rows->Locate(S("KD_VAN"), D(2026, 11, 18), TLocateOptions()));
    // Kept to follow the row: after the change of date this id must no longer exist.
    const int studiedag = rows->FieldByName(S("KD_ID"))->AsInteger();
    EXPECT_EQ(rows->FieldByName(S("KD_VANDESCR"))->AsString(), S("18/11/2026 VM"));

    // A changed date: the row goes through the range manager, keeping its
    // description and flags.
    Child<QCheckBox>(form, "CBNietInAgendaDetail")->click();
    Typing::Type(Child<QLineEdit>(form, "EDTot"), S("19/11/2026"));
    form->PostRecord();
    EXPECT_EQ(November(), QStringList{S("2026-11-18 1 - 2026-11-19 2 *")});
    // The range manager removes the old row and adds a new one instead of updating it, which is
    // why the description and the flags have to be carried over and are checked separately below.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM KALENDERDETAIL WHERE KD_ID = %1").arg(studiedag)).toInt(), 0);
    EXPECT_EQ(Value(S("SELECT KD_AGENDAOMSCHRIJVING FROM KALENDERDETAIL WHERE KD_KALENDER_FK = 2104 "
                      "AND KD_VAN = '2026-11-18'")).toString(),
              S("Pedagogische studiedag"));
    EXPECT_EQ(Value(S("SELECT KD_FLAGS FROM KALENDERDETAIL WHERE KD_KALENDER_FK = 2104 AND KD_VAN = '2026-11-18'"))
                  .toInt(),
              1);
    EXPECT_EQ(rows->State(), dsBrowse);
    EXPECT_EQ(Shown(), QStringList());

    // Only the description: posted as it stands.
    ASSERT_TRUE(rows->Locate(S("KD_VAN"), D(2026, 11, 18), TLocateOptions()));
    const int nieuw = rows->FieldByName(S("KD_ID"))->AsInteger();
    Typing::Type(Child<QLineEdit>(form, "EDAgendaDetail"), S("Studiedag team"));
    EXPECT_TRUE(form->PostRecord());
    // Looked up by the same id as before the post: a change of description alone updates the row
    // and does not replace it.
    EXPECT_EQ(Value(S("SELECT KD_AGENDAOMSCHRIJVING FROM KALENDERDETAIL WHERE KD_ID = %1").arg(nieuw)).toString(),
              S("Studiedag team"));
}

TEST_F(KalendersTest, RowsStayWithinOneSchoolYear)
{
    // This school year runs on into September.
    Exec(S("UPDATE SCHOOLJAAR SET SJ_GELDIGEXT = '2027-09-15' WHERE SJ_ID = 2"));
    TQumoDBForm* form = Details(2, "SEC26");
    ASSERT_NE(form, nullptr);
    Tabs(form)->setCurrentIndex(cTabDetail);
    TDataSet* rows = form->MainDataSet();
    // Fills in a new row without posting it, so that the caller can check the post or the dates.
    // An empty code leaves the code field untouched, for the case where it is required.
    const auto nieuw = [&](const char* van, const char* tot, const char* code) {
        ASSERT_TRUE(form->InsertRecord());
        if (*code)
            Typing::Type(Child<TQumoCustomLookupEdit>(form, "LECodeDetail")->Editor(), S(code));
        Typing::Type(Child<QLineEdit>(form, "EDVan"), S(van));
        Typing::Type(Child<QLineEdit>(form, "EDTot"), S(tot));
    };
    nieuw("15/08/2027", "15/08/2027", "");
    EXPECT_FALSE(form->PostRecord());
    EXPECT_EQ(Shown(), QStringList{S("Code moet ingevuld zijn")});
    // A refused row stays open for correction, so the test has to cancel it before the next one
    // can be inserted.
    EXPECT_EQ(rows->State(), dsInsert);
    form->CancelRecord();

    // Through the range manager: the post itself ends silently.
    nieuw("15/08/2027", "15/08/2027", "SP");
    form->PostRecord();
    EXPECT_EQ(Shown(), QStringList());
    EXPECT_TRUE(Rijen(cSecundair26).contains(S("2027-08-15 1 - 2027-08-15 2 SP")));

    nieuw("30/08/2027", "02/09/2027", "SP");
    // Both dates lie before the extended end of 15 September, yet the row is refused because it
    // crosses 1 September, where the next school year starts.
    EXPECT_FALSE(form->PostRecord());
    EXPECT_EQ(Shown(), QStringList{S("Afwezig van en tot moeten binnen hetzelfde schooljaar vallen")});
    EXPECT_EQ(rows->State(), dsInsert);
    form->CancelRecord();
    EXPECT_FALSE(Rijen(cSecundair26).join(S(";")).contains(S("2027-08-30")));

    // Dates outside the school year are brought within it.
    nieuw("15/08/2026", "20/09/2027", "SP");
    // The dates are already corrected in the row while it is being edited: 15 August 2026 becomes
    // 1 September 2026, and 20 September 2027 becomes 15 September 2027. The row is cancelled, so
    // nothing is stored.
    EXPECT_EQ(rows->FieldByName(S("KD_VAN"))->AsDate(), D(2026, 9, 1));
    EXPECT_EQ(rows->FieldByName(S("KD_TOT"))->AsDate(), D(2027, 9, 15));
    form->CancelRecord();
}

TEST_F(KalendersTest, AWeeklyRowShowsOnEveryWeekdayUnlessADatedRowOutranksIt)
{
    TQumoDBForm* form = Details(2, "SEC26");
    ASSERT_NE(form, nullptr);
    Tabs(form)->setCurrentIndex(cTabPeriodisch);
    TDataSet* rows = form->MainDataSet();
    EXPECT_EQ(rows->RecordCount(), 1);
    // Monday morning to Friday afternoon, the whole school year, "+".
    ASSERT_TRUE(form->InsertRecord());
    EXPECT_EQ(rows->FieldByName(S("KD_VAN"))->AsDate(), D(2026, 9, 1));
    EXPECT_EQ(rows->FieldByName(S("KD_TOT"))->AsDate(), D(2027, 8, 31));
    Typing::Type(Child<TQumoCustomLookupEdit>(form, "LECodePeriodisch")->Editor(), S("+"));
    auto* tot = Child<QComboBox>(form, "CBTotWeekdag");
    tot->setCurrentIndex(4);
    // Setting the index from code does not send activated, which Qt keeps for a choice by the
    // user. Without this signal the form would not learn of the choice. Index 4 is Friday, counted
    // from Monday as 0.
    emit tot->activated(4);
    EXPECT_TRUE(form->PostRecord());
    EXPECT_EQ(Rijen(cSecundair26, true),
              (QStringList{"2026-09-01 1 - 2027-08-31 2 +", "2026-09-01 2 - 2027-06-30 2 _"}));
    EXPECT_EQ(rows->FieldByName(S("KD_TOTWEEKDAGDESCR"))->AsString(), S("Vrijdag NM"));
    auto* week = Child<TCalendarGrid>(form, "GWeek");
    EXPECT_EQ(week->Cell(0, 0), S("Maandag"));
    // A cell holds morning and afternoon with "@" between them. In this grid the column is the
    // weekday and row 0 holds the names of the days.
    EXPECT_EQ(week->Cell(0, 1), S("+@+"));
    EXPECT_EQ(week->Cell(6, 1), S("WE@WE"));

    // November: the holiday (priority 1) does not replace it, the study day
    // (priority 2, as "+") does.
    Tabs(form)->setCurrentIndex(cTabKalender);
    Maand(form)->SetDisplayDate(D(2026, 11, 1));
    struct TDag
    {
        int Dag;
        const char* Code;
    };
    // In November 2026 the 2nd is a Monday in the autumn holiday, the 10th and 27th are ordinary
    // weekdays, the 14th is a Saturday and the 18th has the study day. The weekly "+" shows on the
    // first three of these and gives way on the other two.
    for (const TDag& d : {TDag{2, "+"}, TDag{10, "+"}, TDag{14, "WE"}, TDag{18, "*"}, TDag{27, "+"}}) {
        EXPECT_EQ(Maand(form)->GetBeforeNoonCode(d.Dag), S(d.Code)) << d.Dag;
        EXPECT_EQ(Maand(form)->GetAfterNoonCode(d.Dag), S(d.Code)) << d.Dag;
    }
    Tabs(form)->setCurrentIndex(cTabJaar);
    auto* jaar = Child<TCalendarGrid>(form, "GJaar");
    EXPECT_EQ(jaar->Cell(0, 1), S("september"));
    // The column is the day and the row the month counted from September, so row 3 is November.
    // The same days as in the month view must give the same codes.
    EXPECT_EQ(jaar->Cell(10, 3), S("+@+"));
    EXPECT_EQ(jaar->Cell(18, 3), S("*@*"));
    EXPECT_EQ(jaar->Cell(14, 3), S("WE@WE"));
}

TEST_F(KalendersTest, PrimaryAndNurserySchoolsKeepNoWeeklyRows)
{
    // Structures 111 and 211 lose the tab for weekly rows, 311 keeps it.
    const std::pair<const char*, bool> cases[] = {{"111", false}, {"211", false}, {"311", true}};
    // With the school's own structure empty, the column of the institution set in the loop
    // decides.
    Exec(S("UPDATE SCHOOL SET SC_HOOFDSTRUCTUUR_FKP = NULL"));
    // Clears one bit, 2 to the power 29, and leaves the other flags alone. It is the flag the test
    // of the detail tab sets to get the field for the agenda description.
    Exec(S("UPDATE INSTELLING SET IS_FLAGS = IS_FLAGS & ~536870912 WHERE IS_ID = 2"));
    for (const auto& [structuur, periodisch] : cases) {
        SCOPED_TRACE(structuur);
        Exec(S("UPDATE INSTELLING SET IS_HOOFDSTRUCTUUR = '%1' WHERE IS_ID = 2").arg(S(structuur)));
        TQumoDBForm* form = Details(2, "SEC26");
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(Tabs(form)->isTabEnabled(cTabPeriodisch), periodisch);
        // Without the institution's flag no agenda descriptions.
        EXPECT_FALSE(Child<QWidget>(form, "EDAgendaDetail")->isVisibleTo(form));
    }
}

// --- the list, copies and classes

TEST_F(KalendersTest, ATypedCalendarGetsTheHolidaysAndACopyTheRowsOfItsSource)
{
    TQumoDBForm* list = Kalenders(2);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->Caption(), S("LL Afwezigheden overzicht kalenders "));
    EXPECT_EQ(Child<QLabel>(list, "LSchooljaar")->text(), S("Kalenders in schooljaar 2026 - 2027."));
    EXPECT_EQ(list->MainDataSet()->RecordCount(), 1);
    EXPECT_TRUE(Child<QPushButton>(list, "BOvernemen")->isEnabled());

    ASSERT_TRUE(list->InsertRecord());
    Typing::Type(Child<QLineEdit>(list, "EDCode"), S("NIEUW"));
    Typing::Type(Child<QLineEdit>(list, "EDOmschrijving"), S("Nieuwe kalender"));
    ASSERT_TRUE(list->PostRecord());
    const int nieuw = Value(S("SELECT AK_ID FROM SCHOOLKALENDER WHERE AK_CODE = 'NIEUW'")).toInt();
    // Institution, school year and number of parts in a day, none of which were typed: the new
    // calendar takes them from the screen it was made in.
    EXPECT_EQ(Value(S("SELECT AK_INSTELLING_FK || '/' || AK_SCHOOLJAAR_FK || '/' || AK_AANTALUREN FROM SCHOOLKALENDER "
                      "WHERE AK_ID = %1").arg(nieuw)).toString(),
              S("2/2/2"));
    // The new calendar starts with the five holidays and without the study day, which belongs to
    // SEC26 alone.
    EXPECT_EQ(Rijen(nieuw), (QStringList{"2026-10-26 1 - 2026-11-06 2 VA", "2026-12-21 1 - 2027-01-01 2 VA",
                                         "2027-02-15 1 - 2027-02-19 2 VA", "2027-03-29 1 - 2027-04-09 2 VA",
                                         "2027-07-01 1 - 2027-08-31 2 VA"}));

    // The copy of SEC26: a new code is asked.
    ASSERT_TRUE(list->MainDataSet()->Locate(S("AK_CODE"), S("SEC26"), TLocateOptions()));
    QString tekst;
    // Starts as true, so the check for false after the dialog also fails when the dialog did not
    // appear at all.
    bool okLeeg = true;
    Modaldialogs::OnModal<QDialog>([&](QDialog& dialog) {
        tekst = dialog.findChild<QLabel*>(S("LText"))->text();
        auto* ok = dialog.findChild<QPushButton*>(S("BOk"));
        okLeeg = ok->isEnabled();
        EXPECT_EQ(dialog.findChild<QLineEdit*>(S("EDOmschrijving"))->text(), S("Kalender secundair 2026-2027"));
        EXPECT_EQ(dialog.findChild<QLabel*>(S("LInstelling"))->text(), S("Sint-Michiels"));
        // The code is the one field left empty in the dialog, and OK stays disabled until it is
        // typed; description and institution are filled in from the source.
        Typing::Type(dialog.findChild<QLineEdit*>(S("EDCode")), S("KOPIE"));
        EXPECT_TRUE(ok->isEnabled());
        ok->click();
    });
    Child<QPushButton>(list, "BOvernemen")->click();
    EXPECT_EQ(tekst, S("U maakt een kopie van de kalender \"SEC26: Kalender secundair 2026-2027\".\r\n"
                       "Geef de gegevens van de nieuwe kalender."));
    EXPECT_FALSE(okLeeg);
    const int kopie = Value(S("SELECT AK_ID FROM SCHOOLKALENDER WHERE AK_CODE = 'KOPIE'")).toInt();
    EXPECT_EQ(Rijen(kopie), Rijen(cSecundair26));
    // The weekly rows are compared separately, since Rijen without its second argument returns the
    // dated ones only.
    EXPECT_EQ(Rijen(kopie, true), Rijen(cSecundair26, true));
    EXPECT_EQ(list->MainDataSet()->RecordCount(), 3);
    EXPECT_EQ(Shown(), QStringList());
}

TEST_F(KalendersTest, ACopyToAnotherInstitutionTakesItsCodesOrNothing)
{
    TQumoDBForm* list = Kalenders(2);
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(list->MainDataSet()->Locate(S("AK_CODE"), S("SEC26"), TLocateOptions()));
    // Copies the current calendar to institution BAZ and returns the new AK_ID, or 0 when no
    // calendar with that code was stored. The handler is set before the click because the click
    // waits for the dialog to close.
    const auto kopieer = [&](const char* code) {
        Modaldialogs::OnModal<QDialog>([code](QDialog& dialog) {
            Typing::Type(dialog.findChild<QLineEdit*>(S("EDCode")), S(code));
            auto* instelling = dynamic_cast<TQumoCustomLookupEdit*>(dialog.findChild<QWidget*>(S("LEInstelling")));
            Typing::Type(instelling->Editor(), S("BAZ"));
            dialog.findChild<QPushButton*>(S("BOk"))->click();
        });
        Child<QPushButton>(list, "BOvernemen")->click();
        return Value(S("SELECT AK_ID FROM SCHOOLKALENDER WHERE AK_CODE = '%1'").arg(S(code))).toInt();
    };
    const int naarBasis = kopieer("NAARBAZ");
    EXPECT_EQ(Value(S("SELECT AK_INSTELLING_FK FROM SCHOOLKALENDER WHERE AK_ID = %1").arg(naarBasis)).toInt(), 1);
    EXPECT_EQ(Rijen(naarBasis), Rijen(cSecundair26));
    // The comparison above works with the letters of the codes and would also pass with the ids of
    // Sint-Michiels. This count proves that the copied rows point to codes of the receiving
    // institution.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM KALENDERDETAIL JOIN ABSENTIECODE ON AC_ID = KD_CODE_FKP "
                      "WHERE KD_KALENDER_FK = %1 AND AC_INSTELLING_FK <> 1").arg(naarBasis)).toInt(),
              0);
    // Not in this institution's list.
    EXPECT_FALSE(list->MainDataSet()->Locate(S("AK_CODE"), S("NAARBAZ"), TLocateOptions()));

    // "SP" is not a code of the primary school.
    Exec(S("INSERT INTO KALENDERDETAIL (KD_ID, KD_KALENDER_FK, KD_CODE_FKP, KD_VAN, KD_TOT) "
           "VALUES (950, 2104, 22, '2027-05-12', '2027-05-12')"));
    // The search for NAARBAZ above found nothing; the list is put on the source again because the
    // copy takes the current row.
    ASSERT_TRUE(list->MainDataSet()->Locate(S("AK_CODE"), S("SEC26"), TLocateOptions()));
    const int mislukt = kopieer("ZONDERSP");
    EXPECT_EQ(Shown(), QStringList{S("De kalendercode \"SP\" bestaat niet in instelling BAZ.")});
    // One code that the other institution lacks stops the rows as a whole: those with known codes
    // are not copied either.
    EXPECT_EQ(Rijen(mislukt), QStringList());
}

TEST_F(KalendersTest, TheComingSchoolYearIsOfferedFromTwentiethAugust)
{
    // This case was made before the demo school got the school year 2027.
    Demojaren::ZonderSchooljaar2027([this](const QString& sql) { Exec(sql); });
    Exec(S("INSERT INTO SCHOOLJAAR (SJ_ID, SJ_CODE, SJ_OMSCHRIJVING, SJ_OMSCHRIJVINGKORT, SJ_GELDIGVAN, SJ_GELDIGTOT, "
           "SJ_GELDIGEXT) VALUES (3, '2027', 'Schooljaar 2027-2028', '2027-2028', '2027-09-01', '2028-06-30', "
           "'2028-08-31')"));
    // The last day on which the coming year is hidden and the first on which it is offered.
    for (const auto& [dag, getoond] : {std::pair{19, false}, std::pair{20, true}}) {
        SCOPED_TRACE(dag);
        // The date that counts is the server's, so its clock is moved; the work date of the
        // program stays as it was.
        FServer.Server().SetServerDateTime(QDateTime(D(2027, 8, dag), QTime(9, 0)));
        TQumoDBForm* form = FromInstelling(2, "Toekennen aan klas");
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->ClassName(), S("TKlasKalendersForm"));
        TDataSet* jaren = Child<TQumoCustomLookupEdit>(form, "LESchooljaar")->LookupDataSet();
        EXPECT_EQ(jaren->Locate(S("SJ_CODE"), S("2027"), TLocateOptions()), getoond);
        // The work year is chosen, and the note names its date.
        EXPECT_EQ(Child<TQumoCustomLookupEdit>(form, "LESchooljaar")->Text(), S("2026"));
        EXPECT_EQ(Child<QLabel>(form, "LNota")->text(),
                  S("Koppelen van kalenders aan klassen kan pas vanaf 20/08/2026."));
        // The next pass must build the form again, so that its list of school years is made with
        // the new server date.
        delete form;
    }
}

TEST_F(KalendersTest, AssigningByButtonAndByDropStoresTheCalendar)
{
    // 2A starts without the calendar the demo gives it.
    Exec(S("UPDATE KLAS SET KL_KALENDER_FK = NULL WHERE KL_ID = 7"));
    Exec(S("INSERT INTO SCHOOLKALENDER (AK_ID, AK_CODE, AK_OMSCHRIJVING, AK_INSTELLING_FK, AK_SCHOOLJAAR_FK) "
           "VALUES (2105, 'SEC26B', 'Tweede kalender', 2, 2)"));
    TQumoDBForm* form = FromInstelling(2, "Toekennen aan klas");
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("LL Afwezigheden kalender toewijzen aan klassen"));
    auto* klassen = Child<TQumoDBgrid>(form, "GKlassen");
    auto* kalenders = Child<TQumoDBgrid>(form, "GKalenders");
    TDataSet* klasRows = klassen->DataSet();
    TDataSet* kalenderRows = kalenders->DataSet();
    ASSERT_EQ(klasRows->RecordCount(), 2);
    ASSERT_TRUE(klasRows->Locate(S("KL_CODE"), S("1A"), TLocateOptions()));
    EXPECT_EQ(klasRows->FieldByName(S("KL_KALENDER"))->AsString(), S("SEC26"));
    ASSERT_TRUE(klasRows->Locate(S("KL_CODE"), S("2A"), TLocateOptions()));
    EXPECT_EQ(klasRows->FieldByName(S("KL_KALENDER"))->AsString(), S(""));

    // Checked 2A, calendar SEC26: "&Toekennen".
    klassen->Model().SetRowChecked(1, true);
    // The cursor goes to 1A while 2A is checked. Assigning must follow the check marks and not the
    // current row.
    klasRows->First();
    ASSERT_TRUE(kalenderRows->Locate(S("AK_CODE"), S("SEC26"), TLocateOptions()));
    Child<QPushButton>(form, "BToekennen")->click();
    EXPECT_EQ(Value(S("SELECT KL_KALENDER_FK FROM KLAS WHERE KL_ID = 7")).toInt(), cSecundair26);
    EXPECT_EQ(Value(S("SELECT KL_KALENDER_FK FROM KLAS WHERE KL_ID = 6")).toInt(), cSecundair26);
    EXPECT_FALSE(klassen->Model().RowChecked(1));
    // Assigning refreshes the classes but leaves the cursor where it was, on the first row.
    EXPECT_EQ(klasRows->RecNo(), 1);
    ASSERT_TRUE(klasRows->Locate(S("KL_CODE"), S("2A"), TLocateOptions()));
    EXPECT_EQ(klasRows->FieldByName(S("KL_KALENDER"))->AsString(), S("SEC26"));

    // SEC26B dropped onto 1A with nothing checked.
    ASSERT_TRUE(kalenderRows->Locate(S("AK_CODE"), S("SEC26B"), TLocateOptions()));
    // Puts the cursor on 2A, while the drop point lies on row 0, 1A. The class under the mouse has
    // to get the calendar, not the current one.
    klasRows->Last();
    std::unique_ptr<QMimeData> data(kalenders->CreateDragData());
    const QPoint punt = klassen->visualRect(klassen->Model().index(0, 1)).center();
    // (A drop event reaches a grid only during a drag of the window system;
    // the grid's drop handles it as this.)
    EXPECT_TRUE(klassen->DropAt(data.get(), punt));
    EXPECT_EQ(Value(S("SELECT KL_KALENDER_FK FROM KLAS WHERE KL_ID = 6")).toInt(), 2105);
    EXPECT_EQ(Value(S("SELECT KL_KALENDER_FK FROM KLAS WHERE KL_ID = 7")).toInt(), cSecundair26);
    // After the drop the class that received the calendar is the current row, so its fields can be
    // read without a search.
    EXPECT_EQ(klasRows->FieldByName(S("KL_CODE"))->AsString(), S("1A"));
    EXPECT_EQ(klasRows->FieldByName(S("KL_KALENDER"))->AsString(), S("SEC26B"));

    // "A&lle klassen" checks every class; assigning unchecks them.
    Child<QPushButton>(form, "BAlleKlassen")->click();
    EXPECT_TRUE(klassen->Model().RowChecked(0));
    EXPECT_TRUE(klassen->Model().RowChecked(1));
    ASSERT_TRUE(kalenderRows->Locate(S("AK_CODE"), S("SEC26B"), TLocateOptions()));
    Child<QPushButton>(form, "BToekennen")->click();
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM KLAS WHERE KL_ID IN (6, 7) AND KL_KALENDER_FK = 2105")).toInt(), 2);
    EXPECT_FALSE(klassen->Model().RowChecked(0));

    // A grid takes drags from the other grid only.
    std::unique_ptr<QMimeData> eigen(klassen->CreateDragData());
    // These data come from the class grid itself. It takes calendars only, so the drop is refused
    // even on a valid row.
    EXPECT_FALSE(klassen->DropAt(eigen.get(), punt));
    EXPECT_TRUE(kalenders->AcceptsDragsFrom(klassen));
    EXPECT_FALSE(kalenders->AcceptsDragsFrom(kalenders));

    // A drag starts after 3 pixels with the left button held.
    int gestart = 0;
    // Counts the starts in place of the grid's own handler.
    kalenders->OnStartDrag = [&](TQumoDBgrid&) { ++gestart; };
    const QPoint start = kalenders->visualRect(kalenders->Model().index(0, 1)).center();
    // Sends a press, a move of dx pixels and a release. The release ends the gesture, so the
    // second call starts from a new press and the distances do not add up: 2 pixels must not start
    // a drag, 3 must.
    const auto beweeg = [&](int dx) {
        QMouseEvent press(QEvent::MouseButtonPress, start, kalenders->viewport()->mapToGlobal(start), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(kalenders->viewport(), &press);
        const QPoint naar = start + QPoint(dx, 0);
        // A move has no button of its own, hence NoButton first; the held left button is in the
        // second argument, and it is what makes this a drag.
        QMouseEvent move(QEvent::MouseMove, naar, kalenders->viewport()->mapToGlobal(naar), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(kalenders->viewport(), &move);
        QMouseEvent release(QEvent::MouseButtonRelease, naar, kalenders->viewport()->mapToGlobal(naar), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(kalenders->viewport(), &release);
    };
    beweeg(2);
    EXPECT_EQ(gestart, 0);
    beweeg(3);
    EXPECT_EQ(gestart, 1);
    EXPECT_EQ(Shown(), QStringList());
}

TEST_F(KalendersTest, TheThreePrintsShowTheirRows)
{
    QTemporaryDir dir;
    TQumoDBForm* list = Kalenders(2);
    ASSERT_NE(list, nullptr);
    const QString overzicht = dir.filePath(S("okals.pdf"));
    list->ReportExport(S("Overzicht"), S("PDF"), overzicht, false);
    EXPECT_TRUE(Pdftext::Text(overzicht).contains(S("Kalender secundair 2026-2027")));

    ASSERT_TRUE(list->MainDataSet()->Locate(S("AK_CODE"), S("SEC26"), TLocateOptions()));
    // "Fiche" from the list prints the current calendar with its rows, not
    // the list of calendars; the list itself stays as it was.
    const QString lijstFiche = dir.filePath(S("fkal-lijst.pdf"));
    list->ReportExport(list->DefaultReportName(), S("PDF"), lijstFiche, false);
    const QString lijstFicheTekst = Pdftext::Text(lijstFiche);
    EXPECT_TRUE(lijstFicheTekst.contains(S("18/11/2026 VM"))) << lijstFicheTekst.toStdString();
    EXPECT_TRUE(lijstFicheTekst.contains(S("Kerstvakantie")));
    EXPECT_TRUE(lijstFicheTekst.contains(S("Pedagogische studiedag")));
    // A date from another school year: rows of other calendars may not end up in this print.
    EXPECT_FALSE(lijstFicheTekst.contains(S("19/11/2025")));
    EXPECT_FALSE(lijstFicheTekst.contains(S("Kalender secundair")));
    // The print fetched the rows of one calendar, yet the list must still stand on the record it
    // had.
    EXPECT_EQ(list->MainDataSet()->FieldByName(S("AK_CODE"))->AsString(), S("SEC26"));

    auto* details = dynamic_cast<TQumoDBForm*>(list->OpenFormLink(S("Details")));
    ASSERT_NE(details, nullptr);
    Tabs(details)->setCurrentIndex(cTabDetail);
    const QString fiche = dir.filePath(S("fkal.pdf"));
    details->ReportExport(details->DefaultReportName(), S("PDF"), fiche, false);
    const QString ficheTekst = Pdftext::Text(fiche);
    EXPECT_TRUE(ficheTekst.contains(S("18/11/2026 VM"))) << ficheTekst.toStdString();
    EXPECT_TRUE(ficheTekst.contains(S("Pedagogische studiedag")));

    TQumoDBForm* klassen = FromInstelling(2, "Toekennen aan klas");
    ASSERT_NE(klassen, nullptr);
    QStringList params;
    // The form's own handler is kept and called first by the new one, so the report gets its usual
    // parameters and the test can read a copy of them.
    const auto own = klassen->OnGetPrintParams;
    klassen->OnGetPrintParams = [&](TQumoForm& form, QStringList& lines) {
        own(form, lines);
        params = lines;
    };
    const QString perKlas = dir.filePath(S("kalperkl.pdf"));
    klassen->ReportExport(klassen->DefaultReportName(), S("PDF"), perKlas, false);
    const QString perKlasTekst = Pdftext::Text(perKlas);
    EXPECT_TRUE(perKlasTekst.contains(S("1A"))) << perKlasTekst.toStdString();
    EXPECT_TRUE(perKlasTekst.contains(S("SEC26")));
    // The school year is passed by its code, 2026, while the institution goes by its id, 2.
    EXPECT_TRUE(params.contains(S("SJ_ID=2026")));
    EXPECT_TRUE(params.contains(S("IS_ID=2")));
    EXPECT_TRUE(params.contains(S("Werkdatum=01/09/2026")));
}

} // namespace
