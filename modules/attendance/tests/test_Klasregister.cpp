// The class register: a teacher confirms the half days of his own class
// (TAfwPerKlasVoorLeerkrachtForm, logged in as that teacher), the
// administration reads a class's collected codes for the school year
// (TConsultAfwPerKlasForm) and checks which half days the primary classes
// entered in a month (TConsultContrIngAfwForm); on the demo school.

#include "Calendargrid.h"
#include "Frmbrowsebasis.h"
#include "Qumocal.h"
#include "rtl/Literal.h"

#include "Kleuterklas.h"
#include "Demojaren.h"
#include "Moduletest.h"
#include "Pdftext.h"
#include "Typing.h"
#include "db/Connection.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Datetime.h"
#include "school/Schooljobs.h"
#include "db/Serverjobs.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Formmanager.h"
#include "widgets/Lookupedit.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

constexpr int cKlas6A = 5;        // primary, 2026-2027, calendar 2102
constexpr int cKlas5A = 1;        // primary, 2025-2026
constexpr int cKlasKleuter = 950; // made by the tests: nursery, 111
// Colour numbers as GetDayColorCode returns them: the first is expected for a confirmed half, the
// second for the weekend code.
constexpr qint64 cGroen = 8574336;
constexpr qint64 cZilver = 12632256;

// The teacher screen as the test drives it: its controls found by name.
struct TLeerkrachtScherm
{
    // Stays null when a screen could not be opened. The conversion to bool below tests this, so a
    // test can stop with ASSERT_TRUE(form) before any accessor dereferences it.
    TQumoDBForm* Form = nullptr;

    // Looks a control up by type and object name, so renaming a control on the form breaks the
    // tests at run time and not at compile time. It uses EXPECT because GoogleTest's ASSERT macros
    // need a function returning void; the name is added to the failure message.
    template <class T>
    T* Child(const char* name) const
    {
        T* child = Form->findChild<T*>(S(name));
        EXPECT_NE(child, nullptr) << name;
        return child;
    }
    QPushButton* Knop(const char* name) const { return Child<QPushButton>(name); }
    TQumoCalendar* Kalender() const { return Child<TQumoCalendar>("QCKalender"); }
    TQumoDBgrid* Grid() const { return Child<TQumoDBgrid>("GIngave"); }
    TQumoCustomLookupEdit* Klas() const { return Child<TQumoCustomLookupEdit>("LEKlas"); }
    int Page() const { return Child<QStackedWidget>("PCPages")->currentIndex(); }
    QString Tekst(const char* label) const { return Child<QLabel>(label)->text(); }
    // The entry rows are reached through the grid's data source. The cast gives null when the grid
    // hangs on another kind of data set.
    TQumoClientDataSet* Rows() const { return dynamic_cast<TQumoClientDataSet*>(Grid()->DataSource()->DataSet()); }
    explicit operator bool() const { return Form != nullptr; }
};

// Indexes of the pages in PCPages: choosing a class and half day, and entering the absences for
// that choice. They have to follow the order of the pages on the form.
constexpr int pgSelectie = 0;
constexpr int pgIngave = 1;

// Base fixture for all tests here. It adds the school jobs and the attendance module to the module
// test, and holds the helpers that the two fixtures further down inherit.
class KlasregisterTest : public TModuleTest
{
protected:
    KlasregisterTest() : TModuleTest("KlasregisterTest") {}

    // The base set-up comes first because the school jobs are registered on the server it
    // provides. Both the jobs and the module are in place before a test body runs.
    void SetUp() override
    {
        TModuleTest::SetUp();
        Schooljobs::RegisterSchoolJobs(FServer.Server());
        LoadModule("attendance");
    }

    // A teacher with 6A (and the nursery class when made) as his classes.
    std::shared_ptr<TCustomQumoConnection> Leerkracht(bool kleuterklas = false)
    {
        // The rights are pairs of a form name and a number. The id of the new user is kept because
        // the rows in MIJNGROEP tie classes to it through FA_GB_FK.
        const int id = FServer.CreateUser(S("leerkracht"), {{S("TAfwPerKlasVoorLeerkrachtForm"), 15},
                                                            {S("TKalenderDetailsForm"), 1},
                                                            {S("TLeerlingAfwezigForm"), 1},
                                                            {S("TConsultLeerlingAfwezigForm"), 1}});
        // FA_SOURCE_FK carries the class, so this row is what makes 6A a class of this teacher. A
        // user without such rows is refused by the server, as a later test checks.
        Exec(S("INSERT INTO MIJNGROEP (FA_ID, FA_GB_FK, FA_TYPE, FA_SOURCE_FK, FA_SOURCE2_FK, FA_SOURCE3_FK) "
               "VALUES (9001, %1, 2, %2, 1, 0)")
                 .arg(id)
                 .arg(cKlas6A));
        // The nursery class is created before the row that points to it. The row needs its own
        // FA_ID, 9002, as both exist together in this case.
        if (kleuterklas) {
            MaakKleuterklas();
            Exec(S("INSERT INTO MIJNGROEP (FA_ID, FA_GB_FK, FA_TYPE, FA_SOURCE_FK, FA_SOURCE2_FK, FA_SOURCE3_FK) "
                   "VALUES (9002, %1, 2, %2, 1, 0)")
                     .arg(id)
                     .arg(cKlasKleuter));
        }
        // Logging in comes last, so the session starts with the rights and the classes already
        // stored.
        return FServer.Login(S("leerkracht"));
    }

    // The shared builder knows nothing of this fixture, so it gets a function that runs its SQL
    // through Exec.
    void MaakKleuterklas()
    {
        Kleuterklas::Maak([this](const QString& sql) { Exec(sql); }, false);
    }

    // The teacher screen as the menu opens it: on the institution list of
    // the absences, De Zonnebloem chosen there.
    TLeerkrachtScherm OpenLeerkracht(const std::shared_ptr<TCustomQumoConnection>& connection)
    {
        // The teacher screen takes its institution from the data source of this list, so the list
        // has to exist first and has to stand on the right row.
        auto* browse = dynamic_cast<TBrowseBasisForm*>(
            FormManager().CreateForm(nullptr, S("TAfwBrowseInstellingenForm"), nullptr, connection));
        EXPECT_NE(browse, nullptr);
        // EXPECT does not leave the function, so a failed cast is stopped here. The empty result
        // converts to false and the caller's ASSERT_TRUE ends the test.
        if (!browse)
            return {};
        // The cursor is moved before the data source is handed over; otherwise the screen would
        // open on whichever institution happens to be current.
        EXPECT_TRUE(browse->CDSBrowse()->Locate(S("IS_ID"), 1, TLocateOptions()));
        auto* form = dynamic_cast<TQumoDBForm*>(FormManager().CreateForm(
            nullptr, S("TAfwPerKlasVoorLeerkrachtForm"), browse->MainDataSource(), connection));
        EXPECT_NE(form, nullptr);
        return TLeerkrachtScherm{form};
    }

    // Selects a range on the calendar by its two ends, each a date with a half. Going through the
    // calendar's own setters lets the tests read afterwards how the buttons follow the selection.
    static void Kies(const TLeerkrachtScherm& form, const QDate& van, TDaySelected vanHalf, const QDate& tot,
                     TDaySelected totHalf)
    {
        TQumoCalendar* kalender = form.Kalender();
        // The display date is compared with the first of the month, so the calendar is moved only
        // when another month is showing. With 15 December after 5 October it moves; with two days
        // in October it stays.
        if (kalender->GetDisplayDate() != QDate(van.year(), van.month(), 1))
            kalender->SetDisplayDate(van);
        kalender->SetStart(QDateTime(van, QTime()), vanHalf);
        kalender->SetFinish(QDateTime(tot, QTime()), totHalf);
    }
    // One day with the same half at both ends. With dsAll this selects the whole day, which the
    // screen does not accept for confirming.
    static void Kies(const TLeerkrachtScherm& form, const QDate& dag, TDaySelected half)
    {
        Kies(form, dag, half, dag, half);
    }

    // Packs the enabled state of the three buttons into one string, in the order confirm, enter,
    // take back. An open half gives "OI-", a confirmed half "--N", and a selection that allows
    // nothing "---".
    static QString Acties(const TLeerkrachtScherm& form)
    {
        return S("%1%2%3")
            .arg(form.Knop("BIngaveOK")->isEnabled() ? 'O' : '-')
            .arg(form.Knop("BIngave")->isEnabled() ? 'I' : '-')
            .arg(form.Knop("BNietOK")->isEnabled() ? 'N' : '-');
    }

    // Reads the register of one class and calendar month, October being 10. A row comes back as
    // its fields joined by "|" with an empty field for null, so "x|" is a confirmed morning with
    // an open afternoon. An empty list means there is no row at all.
    QStringList Register(int klas, int maand, const QString& velden)
    {
        return Rows(S("SELECT %1 FROM KLASREGISTER WHERE KR_KLAS_FK = %2 AND KR_MAAND = %3")
                        .arg(velden)
                        .arg(klas)
                        .arg(maand));
    }

    // Returns the dialog texts and clears them, so a call reports what was shown since the
    // previous call. Checking for an empty list right after a click therefore says something about
    // that click alone.
    QStringList Shown()
    {
        const QStringList texts = FDialogs.Texts();
        FDialogs.Clear();
        return texts;
    }
};

} // namespace

// --- the teacher's screen

TEST_F(KlasregisterTest, OnlyOneHalfDayUpToTheServerDateCanBeConfirmed)
{
    TLeerkrachtScherm form = OpenLeerkracht(Leerkracht());
    ASSERT_TRUE(form);
    EXPECT_EQ(form.Page(), pgSelectie);
    EXPECT_EQ(form.Klas()->GetLookupID(), cKlas6A);
    EXPECT_EQ(form.Tekst("LKlasOmschrijving"), S("Zesde leerjaar A"));
    EXPECT_TRUE(form.Tekst("LInstellingNaam").endsWith(S("De Zonnebloem")))
        << form.Tekst("LInstellingNaam").toStdString();
    const QDate maandag(2026, 10, 5);

    Kies(form, maandag, dsAll);
    EXPECT_EQ(Acties(form), S("---")) << "a whole day";
    // A morning and an afternoon of the same day cover the same time as a whole day, but reach the
    // screen as two different halves; this route must be closed too.
    Kies(form, maandag, dsBeforeNoon, maandag, dsAfterNoon);
    EXPECT_EQ(Acties(form), S("---")) << "two halves";
    Kies(form, maandag, dsBeforeNoon, maandag.addDays(1), dsBeforeNoon);
    EXPECT_EQ(Acties(form), S("---")) << "two days";
    Kies(form, maandag, dsAfterNoon);
    EXPECT_EQ(Acties(form), S("OI-"));
    // Confirmed in the demo register: only the confirmation goes.
    Kies(form, QDate(2026, 12, 15), dsBeforeNoon);
    EXPECT_EQ(Acties(form), S("--N"));
    Kies(form, QDate(2026, 12, 15), dsAfterNoon);
    // The other half of the same day is still open, so confirmation is kept per half. As dates
    // after the server's are refused, this line also needs a server date of 15 December 2026 or
    // later.
    EXPECT_EQ(Acties(form), S("OI-"));

    // After the application server's date nothing goes.
    const QDate morgen = FServer.Connection()->GetServerDatum().addDays(1);
    // The check is made only while tomorrow still falls before the end of June 2027; later than
    // that it is passed over.
    if (morgen <= QDate(2027, 6, 30)) {
        Kies(form, morgen, dsBeforeNoon);
        EXPECT_EQ(Acties(form), S("---"));
    }
}

TEST_F(KlasregisterTest, ConfirmingInsertsTheMonthsRegisterThenEditsItAndShowsGreen)
{
    // The weekend code in white: its halves show silver.
    Exec(S("UPDATE ABSENTIECODE SET AC_KLEUR = 16777215 WHERE AC_INSTELLING_FK = 1 AND AC_CODE = 'WE'"));
    TLeerkrachtScherm form = OpenLeerkracht(Leerkracht());
    ASSERT_TRUE(form);
    const QDate maandag(2026, 10, 5);
    Kies(form, maandag, dsBeforeNoon);
    // The calendar getters take the day of the month: 3 is Saturday 3 October 2026. The weekend is
    // shown as two spaces, a code of its own that carries the silver colour.
    EXPECT_EQ(form.Kalender()->GetBeforeNoonCode(3), S("  ")) << "Saturday";
    EXPECT_EQ(form.Kalender()->GetDayColorCode(S("  ")), cZilver);
    EXPECT_EQ(form.Kalender()->GetAfterNoonCode(7), S("_")) << "the free Wednesday afternoon";
    EXPECT_EQ(form.Kalender()->GetBeforeNoonCode(5), QString());
    // October must start without a row, or the first confirmation would be an edit and the insert
    // would go untested.
    ASSERT_TRUE(Register(cKlas6A, 10, S("KR_ID")).isEmpty());

    form.Knop("BIngaveOK")->click();
    EXPECT_EQ(Shown(), QStringList());
    // The new row has school year 2, the morning of day 5 marked, the afternoon null and the name
    // of the logged-in user. The null shows as the empty place between the two bars.
    EXPECT_EQ(Register(cKlas6A, 10, S("KR_SCHOOLJAAR_FK, KR_DAG5VM, KR_DAG5NM, KR_VERANDERDDOOR")),
              QStringList{S("2|x||leerkracht")});
    // A single space stands for a confirmed half and covers the calendar's own code. It differs
    // from the empty string of an ordinary open half and from the two spaces of a weekend.
    EXPECT_EQ(form.Kalender()->GetBeforeNoonCode(5), S(" "));
    EXPECT_EQ(form.Kalender()->GetDayColorCode(S(" ")), cGroen);
    EXPECT_FALSE(form.Kalender()->StartDate().isValid()) << "the selection is cleared";
    EXPECT_EQ(Acties(form), S("---"));

    // The half has to be selected again, because confirming cleared the selection and with it
    // disabled the buttons.
    Kies(form, maandag, dsAfterNoon);
    form.Knop("BIngaveOK")->click();
    // One entry in the list proves that the second confirmation edited the existing row; a second
    // insert for October would have given two entries.
    EXPECT_EQ(Register(cKlas6A, 10, S("KR_DAG5VM, KR_DAG5NM")), QStringList{S("x|x")}) << "the same row";

    // Taken back: the calendar's own (empty) code shows again.
    Kies(form, maandag, dsBeforeNoon);
    EXPECT_EQ(Acties(form), S("--N"));
    form.Knop("BNietOK")->click();
    // Taking back empties the field and leaves the row in place, so the afternoon confirmed before
    // is kept.
    EXPECT_EQ(Register(cKlas6A, 10, S("KR_DAG5VM, KR_DAG5NM")), QStringList{S("|x")});
    EXPECT_EQ(form.Kalender()->GetBeforeNoonCode(5), QString());
    Kies(form, maandag, dsBeforeNoon);
    EXPECT_EQ(Acties(form), S("OI-"));

    // The free Wednesday afternoon: green while confirmed, its code after.
    const QDate woensdag(2026, 10, 7);
    Kies(form, woensdag, dsAfterNoon);
    form.Knop("BIngaveOK")->click();
    EXPECT_EQ(form.Kalender()->GetAfterNoonCode(7), S(" "));
    Kies(form, woensdag, dsAfterNoon);
    form.Knop("BNietOK")->click();
    EXPECT_EQ(form.Kalender()->GetAfterNoonCode(7), S("_"));
    // A list with one empty string means the row exists and the field is empty. A missing row
    // would give an empty list, which is not equal to this.
    EXPECT_EQ(Register(cKlas6A, 10, S("KR_DAG7NM")), QStringList{QString()});
}

TEST_F(KlasregisterTest, EntryShowsTheChosenHalfOnlyAndProcessingConfirmsIt)
{
    TLeerkrachtScherm form = OpenLeerkracht(Leerkracht());
    ASSERT_TRUE(form);
    const QDate dinsdag(2026, 10, 6);
    Kies(form, dinsdag, dsBeforeNoon);
    form.Knop("BIngave")->click();
    // When preparing the entry fails, the page does not change. The dialog texts are added to the
    // message so the reason shows in the test output.
    ASSERT_EQ(form.Page(), pgIngave) << Shown().join(S("|")).toStdString();
    EXPECT_EQ(form.Tekst("LTitel"), S("Ingave afwezigheden voor klas 6A (Zesde leerjaar A)"));
    EXPECT_TRUE(form.Tekst("LDatum").endsWith(S(" (voormiddag)"))) << form.Tekst("LDatum").toStdString();
    // For a morning the columns ending in 2 are shown: the code and the remark. J_SHORTTEXT3 is
    // the code column of the afternoon, as the cancelled entry at the end of this test shows.
    EXPECT_TRUE(form.Grid()->ColumnVisible(S("J_SHORTTEXT2")));
    EXPECT_TRUE(form.Grid()->ColumnVisible(S("J_EXTRALONGTEXT2")));
    EXPECT_FALSE(form.Grid()->ColumnVisible(S("J_SHORTTEXT3")));
    EXPECT_FALSE(form.Grid()->ColumnVisible(S("J_EXTRALONGTEXT4")));
    EXPECT_FALSE(form.Grid()->ColumnVisible(S("IsLeerplichtig")));

    TQumoClientDataSet* rows = form.Rows();
    ASSERT_TRUE(rows->Active());
    ASSERT_FALSE(rows->IsEmpty());
    // This field holds the pupil's enrolment; it is remembered here to find the stored absence
    // later through AF_INUIT_FK.
    const int iuID = rows->FieldByName(S("J_INTEGER3"))->AsInteger();
    // Takes the first code that meets these conditions from the data itself, so the test does not
    // depend on a fixed code of the demo school.
    const QString code = Value(S("SELECT AC_CODE FROM ABSENTIECODE WHERE AC_INSTELLING_FK = 1 AND AC_LEERLING = '+' "
                                 "AND (AC_FLAGS & 1) <> 0 AND AC_DISCIMUS NOT IN ('A', '#') ORDER BY AC_CODE"))
                             .toString();
    rows->Edit();
    // Entered in small letters on purpose: the stored absence is compared with the code as the
    // table has it, so processing has to accept either case.
    rows->FieldByName(S("J_SHORTTEXT2"))->SetAsString(code.toLower());
    rows->FieldByName(S("J_EXTRALONGTEXT2"))->SetAsString(S("Tandarts"));
    rows->Post();
    // The job number is read while the entry is still open, as it is needed after processing to
    // check that the job's rows are gone.
    const int jobID = rows->ParamByName(S("JOBID"))->Value().toInt();
    // The pupil's consultation opens on the entry row, read-only while
    // entering.
    const TQumoFormLink* link = form.Form->FormLinkByName(S("Consultatie leerling afwezigheden"));
    ASSERT_NE(link, nullptr);
    TQumoForm* consultatie = form.Form->OpenFormLink(S("Consultatie leerling afwezigheden"));
    EXPECT_NE(consultatie, nullptr) << Shown().join(S("|")).toStdString();
    // Checked after opening the link, while the entry page is still active, as that is the state
    // in which the consultation must not change anything.
    EXPECT_TRUE(link->ReadOnly);
    if (auto* db = dynamic_cast<TQumoDBForm*>(consultatie)) {
        EXPECT_TRUE(db->ReadOnly());
        db->CloseForm();
    }
    form.Knop("BVerwerken")->click();
    EXPECT_EQ(Shown(), QStringList());
    EXPECT_EQ(form.Page(), pgSelectie);
    // Goes from the entry row to the stored absence: for a morning both AF_VANUUR and AF_TOTUUR
    // are 1, and the joined code and remark are those typed in the grid.
    EXPECT_EQ(Rows(S("SELECT AF_VANUUR, AF_TOTUUR, AC_CODE, AF_COMMENTAAR FROM AFWEZIGHEID "
                     "JOIN ABSENTIECODE ON AC_ID = AF_CODE_FKP WHERE AF_INUIT_FK = %1 AND AF_VAN = '2026-10-06'")
                       .arg(iuID)),
              QStringList{S("1|1|%1|Tandarts").arg(code)});
    // Processing confirms the half it was opened for and nothing more, so day 6 has its morning
    // marked and its afternoon still empty.
    EXPECT_EQ(Register(cKlas6A, 10, S("KR_DAG6VM, KR_DAG6NM")), QStringList{S("x|")});
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBID = %1").arg(jobID)).toInt(), 0);

    // A holiday morning: no code column; processed unchanged it is
    // confirmed without running the job.
    const QDate vakantie(2026, 10, 26);
    Kies(form, vakantie, dsBeforeNoon);
    form.Knop("BIngave")->click();
    ASSERT_EQ(form.Page(), pgIngave);
    EXPECT_FALSE(form.Grid()->ColumnVisible(S("J_SHORTTEXT2")));
    EXPECT_FALSE(form.Grid()->ColumnVisible(S("J_EXTRALONGTEXT2")));
    form.Knop("BVerwerken")->click();
    EXPECT_EQ(Register(cKlas6A, 10, S("KR_DAG26VM")), QStringList{S("x")});

    // Cancelled: nothing confirmed.
    Kies(form, dinsdag, dsAfterNoon);
    form.Knop("BIngave")->click();
    EXPECT_TRUE(form.Grid()->ColumnVisible(S("J_SHORTTEXT3")));
    EXPECT_FALSE(form.Grid()->ColumnVisible(S("J_SHORTTEXT2")));
    form.Knop("BAnnuleren")->click();
    EXPECT_EQ(form.Page(), pgSelectie);
    // The October row exists since the morning was processed, so the expected answer is one row
    // with an empty afternoon, not an empty list.
    EXPECT_EQ(Register(cKlas6A, 10, S("KR_DAG6NM")), QStringList{QString()});
}

TEST_F(KlasregisterTest, NurseryClassShowsLPAndAClassWithoutCalendarIsRefused)
{
    // The connection is kept in a variable because the screen is opened twice with the same login.
    const auto leerkracht = Leerkracht(true);
    TLeerkrachtScherm form = OpenLeerkracht(leerkracht);
    ASSERT_TRUE(form);
    form.Klas()->SetLookupID(cKlasKleuter);
    const QDate dinsdag(2026, 10, 6);
    Kies(form, dinsdag, dsBeforeNoon);
    form.Knop("BIngave")->click();
    ASSERT_EQ(form.Page(), pgIngave);
    EXPECT_TRUE(form.Grid()->ColumnVisible(S("IsLeerplichtig")));
    form.Knop("BAnnuleren")->click();
    // Going back to 6A on the same screen shows that the extra column follows the chosen class and
    // does not stay visible from the previous entry. The half is selected again after the class is
    // changed.
    form.Klas()->SetLookupID(cKlas6A);
    Kies(form, dinsdag, dsBeforeNoon);
    form.Knop("BIngave")->click();
    ASSERT_EQ(form.Page(), pgIngave);
    EXPECT_FALSE(form.Grid()->ColumnVisible(S("IsLeerplichtig")));
    form.Knop("BAnnuleren")->click();

    // Without calendar rows nothing is confirmed or prepared.
    Exec(S("UPDATE KLAS SET KL_KALENDER_FK = NULL WHERE KL_ID = %1").arg(cKlasKleuter));
    // The screen is opened anew after the class lost its calendar, so nothing the earlier screen
    // had already read can play a part.
    form = OpenLeerkracht(leerkracht);
    ASSERT_TRUE(form);
    form.Klas()->SetLookupID(cKlasKleuter);
    Kies(form, dinsdag, dsBeforeNoon);
    form.Knop("BIngaveOK")->click();
    EXPECT_EQ(Shown(), QStringList{S("Er is geen klaskalender aanwezig, ingave van afwezigheden wordt niet toegestaan")});
    EXPECT_TRUE(Register(cKlasKleuter, 10, S("KR_ID")).isEmpty());
    // The second button is tried on its own. Because Shown emptied the list after the first click,
    // the one message expected here must come from this click.
    form.Knop("BIngave")->click();
    EXPECT_EQ(Shown(), QStringList{S("Er is geen klaskalender aanwezig, ingave van afwezigheden wordt niet toegestaan")});
    EXPECT_EQ(form.Page(), pgSelectie);
}

TEST_F(KlasregisterTest, ServerRefusesTheRegisterAndEntryOfAnotherTeachersClass)
{
    const auto leerkracht = Leerkracht();
    // Writes a register row through the data set with the teacher's connection and without the
    // screen. A refusal therefore cannot come from disabled buttons. The parameters are set before
    // Open, as they select the class and month that are read.
    const auto schrijf = [&](int klas, int schooljaar) {
        TQumoClientDataSet reg(S("DSPSelectAfwKlasregPerKlas"));
        reg.SetConnection(leerkracht);
        reg.ParamByName(S("MAAND"))->SetValue(10);
        reg.ParamByName(S("IS_ID"))->SetValue(1);
        reg.ParamByName(S("SJ_ID"))->SetValue(schooljaar);
        reg.ParamByName(S("KL_ID"))->SetValue(klas);
        reg.Open();
        reg.Append();
        reg.FieldByName(S("KR_KLAS_FK"))->SetValue(klas);
        reg.FieldByName(S("KR_SCHOOLJAAR_FK"))->SetValue(schooljaar);
        reg.FieldByName(S("KR_MAAND"))->SetValue(10);
        reg.FieldByName(S("KR_DAG1VM"))->SetAsString(S("x"));
        // A false name is sent on purpose: the stored row must carry the login name instead.
        reg.FieldByName(S("KR_VERANDERDDOOR"))->SetAsString(S("iemand anders"));
        reg.Post();
        // Post only adds the row to the client's data; the write to the server takes place here.
        // With zero errors allowed, the update stops at the first refusal.
        reg.ApplyUpdates(0);
    };
    // Class 5A belongs to school year 1 and is not among the teacher's classes. The same steps for
    // 6A with year 2 must succeed, which shows that the class makes the difference and not the way
    // of writing.
    EXPECT_ANY_THROW(schrijf(cKlas5A, 1));
    EXPECT_TRUE(Register(cKlas5A, 10, S("KR_ID")).isEmpty());
    EXPECT_NO_THROW(schrijf(cKlas6A, 2));
    // The stamps are the server's.
    EXPECT_EQ(Register(cKlas6A, 10, S("KR_DAG1VM, KR_VERANDERDDOOR")), QStringList{S("x|leerkracht")});

    // Builds the job's values for one class on 6 October 2026, so the calls below differ in
    // nothing but the class and the login.
    const auto data = [](int klas) {
        return Serverjobs::CreateJobData({klas, Sysutils::QDateToDateTime(QDate(2026, 10, 6)), 1});
    };
    EXPECT_ANY_THROW(Serverjobs::PrepareJob(*leerkracht, 17, Serverjobs::GetJobID(*leerkracht), data(cKlas5A)));
    EXPECT_NO_THROW(Serverjobs::PrepareJob(*leerkracht, 17, Serverjobs::GetJobID(*leerkracht), data(cKlas6A)));
    // Someone with the right of the screen but no classes.
    FServer.CreateUser(S("zonderklas"), {{S("TAfwPerKlasVoorLeerkrachtForm"), 15}});
    const auto zonder = FServer.Login(S("zonderklas"));
    // Shows that the right to the screen is not enough: the same class and date that succeed for
    // its teacher are refused for a user without rows in MIJNGROEP.
    EXPECT_ANY_THROW(Serverjobs::PrepareJob(*zonder, 17, Serverjobs::GetJobID(*zonder), data(cKlas6A)));
}

// --- the class's year

namespace {

// Does for any widget what Child does for the teacher screen: a missing control is recorded as a
// failure with its name, and null is returned.
template <class T>
T* Kind(QWidget* form, const char* name)
{
    T* child = form->findChild<T*>(S(name));
    EXPECT_NE(child, nullptr) << name;
    return child;
}

class KlasJaarTest : public KlasregisterTest
{
protected:
    // Walks the path of a user: the institution list, its link to the classes, then the default
    // link of the chosen class. Both lists must stand on the right row before the next form opens.
    // A null result is left to the caller's ASSERT_NE.
    TQumoDBForm* OpenKlas(int instelling, int klas)
    {
        auto* instellingen = dynamic_cast<TBrowseBasisForm*>(
            FormManager().CreateForm(nullptr, S("TAfwConsultBrowseInstellingenForm")));
        EXPECT_NE(instellingen, nullptr);
        if (!instellingen)
            return nullptr;
        EXPECT_TRUE(instellingen->CDSBrowse()->Locate(S("IS_ID"), instelling, TLocateOptions()));
        auto* klassen = dynamic_cast<TBrowseBasisForm*>(instellingen->OpenFormLink(S("Klassen")));
        EXPECT_NE(klassen, nullptr);
        if (!klassen)
            return nullptr;
        EXPECT_EQ(klassen->ClassName(), S("TAfwConsultBrowseKlassenForm"));
        EXPECT_TRUE(klassen->CDSBrowse()->Locate(S("KL_ID"), klas, TLocateOptions())) << klas;
        auto* form = dynamic_cast<TQumoDBForm*>(klassen->OpenDefaultFormLink());
        EXPECT_NE(form, nullptr);
        if (form) {
            EXPECT_EQ(form->ClassName(), S("TConsultAfwPerKlasForm"));
        }
        return form;
    }

    // The first pupil of 6A: enrolment and pupil id.
    std::pair<QString, QString> EersteLeerling()
    {
        // The order by class number and then pupil decides who is first. The year grid has to
        // start with the same pupil, as the test reads his codes from row 1.
        const QStringList rows = Rows(S("SELECT IU_ID, IU_LEERLING_FK FROM LOOPBAAN JOIN INUIT ON IU_ID = LB_INUIT_FK "
                                        "WHERE LB_KLASGROEP_FK = %1 ORDER BY LB_KLASNUMMER, IU_LEERLING_FK")
                                         .arg(cKlas6A));
        EXPECT_FALSE(rows.isEmpty());
        if (rows.isEmpty())
            return {};
        // Splits a row such as "12|34" into enrolment 12 and pupil 34. Callers unpack it in that
        // order, while the inserts take the pupil first.
        return {rows.first().section(QLatin1Char('|'), 0, 0), rows.first().section(QLatin1Char('|'), 1, 1)};
    }
};

} // namespace

TEST_F(KlasJaarTest, YearGridHasADayCodePerPupilWithWeekendsAndWednesdays)
{
    // Counts pupils and not enrolments, so a pupil with more than one enrolment in the class is
    // expected on a single row.
    const int leerlingen = Value(S("SELECT COUNT(DISTINCT IU_LEERLING_FK) FROM LOOPBAAN JOIN INUIT ON IU_ID = LB_INUIT_FK "
                                   "WHERE LB_KLASGROEP_FK = %1")
                                     .arg(cKlas6A))
                               .toInt();
    const auto [iu, ll] = EersteLeerling();
    // Removes the pupil's collected codes first, so the two rows inserted next are the only ones
    // behind the cells checked below.
    Exec(S("DELETE FROM LEERLINGAFWEZIGHEID WHERE LAF_INUIT_FK = %1").arg(iu));
    Exec(S("INSERT INTO LEERLINGAFWEZIGHEID (LAF_ID, LAF_LEERLING_FK, LAF_INUIT_FK, LAF_DATUM, LAF_DAGDEEL, LAF_CODE, "
           "LAF_CODEEIGEN, LAF_CODEDISCIMUS, LAF_FLAGS) VALUES (99001, %1, %2, '2026-09-09', 'V', 'Z', 'Z', 'Z', 0), "
           "(99002, %1, %2, '2026-09-14', 'N', 'Z', 'Z', 'Z', 0)")
             .arg(ll, iu));
    TQumoDBForm* form = OpenKlas(1, cKlas6A);
    ASSERT_NE(form, nullptr);
    TCalendarGrid& grid = *Kind<TCalendarGrid>(form, "GKlas");
    EXPECT_EQ(grid.columnCount(), 377);
    EXPECT_EQ(grid.rowCount(), leerlingen + 1);
    // Cell takes the column first and then the row; item, used below for the font, takes the row
    // first. Cell(5, 0) and item(0, 5) are thus the same heading, that of 1 September.
    EXPECT_EQ(grid.Cell(1, 0), S("Naam"));
    EXPECT_EQ(grid.Cell(5, 0), QLocale().monthName(9, QLocale::ShortFormat));
    EXPECT_TRUE(grid.item(0, 5)->font().bold());
    EXPECT_EQ(grid.Cell(6, 0), S("2"));
    // 1 March 2027 after 28 February: 4 + 181 + 1.
    EXPECT_EQ(grid.Cell(185, 0), S("28"));
    EXPECT_EQ(grid.Cell(186, 0), QLocale().monthName(3, QLocale::ShortFormat));

    // Turns a date into its column: 1 September is column 5, so 9 September is 5 + 8 = 13. Row 1
    // is the first pupil, below the headings.
    const auto dag = [&](const QDate& datum) { return grid.Cell(5 + int(QDate(2026, 9, 1).daysTo(datum)), 1); };
    EXPECT_EQ(dag(QDate(2026, 9, 8)), S("@")) << "an empty Tuesday";
    // A cell holds the morning and the afternoon code with "@" between them. The inserted morning
    // gives Z, and the free afternoon fills in VA from the calendar. A bare "@" has neither.
    EXPECT_EQ(dag(QDate(2026, 9, 9)), S("Z@VA")) << "Wednesday";
    EXPECT_EQ(dag(QDate(2026, 9, 12)), S("WE@WE")) << "Saturday";
    EXPECT_EQ(dag(QDate(2026, 9, 14)), S("@Z"));
    QLabel* label = Kind<QLabel>(form, "LLeerling");
    EXPECT_TRUE(label->text().contains(grid.Cell(1, 1))) << label->text().toStdString();
    // The form's data set must stand on the pupil of the first row, since the second tab shows the
    // year of that pupil.
    EXPECT_EQ(form->MainDataSet()->FieldByName(S("LL_ID"))->AsString(), ll);

    Kind<QTabWidget>(form, "TCOverzicht")->setCurrentIndex(1);
    TCalendarGrid& jaar = *Kind<TCalendarGrid>(form, "GLeerling");
    // In this grid the column is the day and the row the month, counted from September: row 1 is
    // September, row 2 October and row 6 February. Days a month does not have stay empty.
    EXPECT_EQ(jaar.Cell(9, 1), S("Z@VA"));
    EXPECT_EQ(jaar.Cell(30, 1), dag(QDate(2026, 9, 30)));
    EXPECT_EQ(jaar.Cell(31, 1), QString()) << "31 September";
    EXPECT_EQ(jaar.Cell(31, 6), QString()) << "31 February";
    EXPECT_EQ(jaar.Cell(1, 2), dag(QDate(2026, 10, 1)));

    EXPECT_FALSE(form->CanEdit());
    EXPECT_FALSE(form->CanInsert());
    EXPECT_FALSE(form->CanDelete());
}

TEST_F(KlasJaarTest, CollectingRunsFromSeptemberToTheWorkDatesMonth)
{
    const auto [iu, ll] = EersteLeerling();
    const QString code = Value(S("SELECT AC_ID FROM ABSENTIECODE WHERE AC_INSTELLING_FK = 1 AND AC_LEERLING = '+' "
                                 "AND (AC_FLAGS & 1) <> 0 AND AC_ZEROZU <> ' ' ORDER BY AC_CODE"))
                             .toString();
    // Two morning absences, one before and one after the first work date, so that how far the
    // collecting reaches can be read from which of them appears.
    Exec(S("INSERT INTO AFWEZIGHEID (AF_ID, AF_INUIT_FK, AF_VAN, AF_VANUUR, AF_TOT, AF_TOTUUR, AF_VANWEEKDAG, "
           "AF_TOTWEEKDAG, AF_CODE_FKP) VALUES (99101, %1, '2026-09-15', 1, '2026-09-15', 1, 0, 0, %2), "
           "(99102, %1, '2027-01-12', 1, '2027-01-12', 1, 0, 0, %2)")
             .arg(iu, code));
    const auto verzameld = [&] {
        return Rows(S("SELECT LAF_DATUM FROM LEERLINGAFWEZIGHEID WHERE LAF_INUIT_FK = %1 AND LAF_DATUM IN "
                      "('2026-09-15', '2027-01-12') ORDER BY LAF_DATUM")
                        .arg(iu));
    };
    // Starts without collected codes, so whatever is found later was put there by the button.
    Exec(S("DELETE FROM LEERLINGAFWEZIGHEID WHERE LAF_INUIT_FK = %1").arg(iu));
    Adminprefs::WerkDatum() = QDateTime(QDate(2026, 11, 20), QTime(8, 0));
    TQumoDBForm* form = OpenKlas(1, cKlas6A);
    ASSERT_NE(form, nullptr);
    Kind<QPushButton>(form, "BVerzamel")->click();
    EXPECT_EQ(Shown(), QStringList());
    EXPECT_EQ(verzameld(), QStringList{S("2026-09-15")});
    // The work date moves while the form stays open, so the click has to use the new date and not
    // the one the form was opened with.
    Adminprefs::WerkDatum() = QDateTime(QDate(2027, 2, 3), QTime(8, 0));
    Kind<QPushButton>(form, "BVerzamel")->click();
    // September is collected a second time here but may appear once only: the query does not
    // remove duplicates, so a doubled row would make the list longer.
    EXPECT_EQ(verzameld(), (QStringList{S("2026-09-15"), S("2027-01-12")}));

    // The consultation's right collects one class, not the institution.
    FServer.CreateUser(S("consultatie"), {{S("TConsultAfwPerKlasForm"), 1}});
    const auto consultatie = FServer.Login(S("consultatie"));
    // The same period is used for both calls; only the scope and the id change. Scope 2 goes with
    // a class, scope 3 with an institution, and the right to this one form must not reach the
    // latter.
    const auto job = [&](int scope, int id) {
        Serverjobs::ExecuteJob(*consultatie, 129, 129,
                               Serverjobs::CreateJobData({Sysutils::QDateToDateTime(QDate(2026, 9, 1)), scope, id,
                                                          Sysutils::QDateToDateTime(QDate(2026, 12, 17)), 1}));
    };
    EXPECT_NO_THROW(job(2, cKlas6A));
    EXPECT_ANY_THROW(job(3, 1));
}

TEST_F(KlasJaarTest, ALeapSchoolYearGivesTwentyNineFebruaryItsOwnColumn)
{
    // This case was made before the demo school got the school year 2027.
    Demojaren::ZonderSchooljaar2027([this](const QString& sql) { Exec(sql); });
    // Runs after the demo data's own school year 2027 is taken away, as this one replaces it. It
    // contains 29 February 2028, which the test is about.
    Exec(S("INSERT INTO SCHOOLJAAR (SJ_ID, SJ_CODE, SJ_OMSCHRIJVING, SJ_OMSCHRIJVINGKORT, SJ_GELDIGVAN, SJ_GELDIGTOT, "
           "SJ_GELDIGEXT) VALUES (3, '2027', 'Schooljaar 2027-2028', '2027-2028', '2027-09-01', '2028-06-30', "
           "'2028-08-31')"));
    // The class gets a class group but no pupils. That is enough here, because the checks below
    // read headings alone.
    Exec(S("INSERT INTO KLAS (KL_ID, KL_INSTELLING_FK, KL_SCHOOLJAAR_FK, KL_CODE, KL_OMSCHRIJVING) "
           "VALUES (960, 1, 3, '6A', 'Zesde leerjaar A')"));
    Exec(S("INSERT INTO KLASGROEP (KG_ID, KG_KLAS_FK, KG_CODE, KG_OMSCHRIJVING) VALUES (960, 960, '6A', '6A')"));
    Adminprefs::WerkDatum() = QDateTime(QDate(2027, 11, 10), QTime(8, 0));
    TQumoDBForm* form = OpenKlas(1, 960);
    ASSERT_NE(form, nullptr);
    TCalendarGrid& grid = *Kind<TCalendarGrid>(form, "GKlas");
    // September to January have the same length in any year, 153 days, so 28 February stays in
    // column 4 + 153 + 28 = 185. The extra day takes 186 and moves 1 March to 187.
    EXPECT_EQ(grid.Cell(185, 0), S("28"));
    EXPECT_EQ(grid.Cell(186, 0), S("29"));
    EXPECT_EQ(grid.Cell(187, 0), QLocale().monthName(3, QLocale::ShortFormat));
    Kind<QTabWidget>(form, "TCOverzicht")->setCurrentIndex(1);
    EXPECT_EQ(Kind<TCalendarGrid>(form, "GLeerling")->Cell(0, 6), QLocale().monthName(2, QLocale::LongFormat));
}

TEST_F(KlasJaarTest, ThePrintsListTheClasssCollectedCodes)
{
    const auto [iu, ll] = EersteLeerling();
    Exec(S("DELETE FROM LEERLINGAFWEZIGHEID WHERE LAF_INUIT_FK = %1").arg(iu));
    // The own code ZK differs from the other codes, Z, so finding ZK in the text shows which of
    // them is printed.
    Exec(S("INSERT INTO LEERLINGAFWEZIGHEID (LAF_ID, LAF_LEERLING_FK, LAF_INUIT_FK, LAF_DATUM, LAF_DAGDEEL, LAF_CODE, "
           "LAF_CODEEIGEN, LAF_CODEDISCIMUS, LAF_FLAGS) VALUES (99001, %1, %2, '2026-09-09', 'V', 'Z', 'ZK', 'Z', 0)")
             .arg(ll, iu));
    const QString naam = Value(S("SELECT LL_NAAM FROM LEERLING WHERE LL_ID = %1").arg(ll)).toString();
    QTemporaryDir dir;
    TQumoDBForm* form = OpenKlas(1, cKlas6A);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->DefaultReportName(), S("Overzicht afwezigheden klas"));
    // Both reports are exported from the same open form, each to a file named after it, and must
    // finish without showing a dialog.
    for (const char* rapport : {"Overzicht afwezigheden klas", "Overzicht afwezigheden klas voor periode"}) {
        const QString pdf = dir.filePath(S("%1.pdf").arg(S(rapport)));
        form->ReportExport(S(rapport), S("PDF"), pdf, false);
        EXPECT_EQ(Shown(), QStringList());
        const QString tekst = Pdftext::Text(pdf);
        EXPECT_TRUE(tekst.contains(S(rapport))) << tekst.toStdString();
        EXPECT_TRUE(tekst.contains(naam)) << tekst.toStdString();
        EXPECT_TRUE(tekst.contains(S("ZK"))) << tekst.toStdString();
    }
}

// --- the control of the entered days

namespace {

// Reuses the login, SQL and dialog helpers of the base fixture for the month overview of an
// institution.
class ControleTest : public KlasregisterTest
{
protected:
    // Opens the overview on the data source of the institution list, so the row located here
    // decides which institution is filled in at the start.
    TQumoDBForm* OpenControle()
    {
        auto* instellingen = dynamic_cast<TBrowseBasisForm*>(
            FormManager().CreateForm(nullptr, S("TAfwConsultBrowseInstellingenForm")));
        EXPECT_NE(instellingen, nullptr);
        if (!instellingen)
            return nullptr;
        EXPECT_TRUE(instellingen->CDSBrowse()->Locate(S("IS_ID"), 1, TLocateOptions()));
        auto* form = dynamic_cast<TQumoDBForm*>(
            FormManager().CreateForm(nullptr, S("TConsultContrIngAfwForm"), instellingen->MainDataSource()));
        EXPECT_NE(form, nullptr);
        return form;
    }

    // Enters a date as a user would. Qt sends editingFinished on Return or when the field loses
    // focus, so it is sent by hand here to make the form take over the typed month.
    static void Maand(TQumoDBForm* form, const QDate& datum)
    {
        auto* edit = Kind<TQumoDBDateEdit>(form, "EDMaand");
        Typing::Type(edit, datum.toString(S("dd/MM/yyyy")));
        emit edit->editingFinished();
    }
};

} // namespace

TEST_F(ControleTest, MonthGridShowsEnteredHalvesOverTheCalendar)
{
    // The two colours are treated differently further down: the weekend shows silver in place of
    // this value, while the 255 of the code VA comes through unchanged.
    Exec(S("UPDATE ABSENTIECODE SET AC_KLEUR = -2147483643 WHERE AC_INSTELLING_FK = 1 AND AC_CODE = 'WE'"));
    Exec(S("UPDATE ABSENTIECODE SET AC_KLEUR = 255 WHERE AC_INSTELLING_FK = 1 AND AC_CODE = 'VA'"));
    // Saturday 12 December entered; only the afternoon of Thursday 3.
    Exec(S("UPDATE KLASREGISTER SET KR_DAG12VM = 'X', KR_DAG12NM = 'x', KR_DAG3VM = NULL WHERE KR_ID = 2"));
    TQumoDBForm* form = OpenControle();
    ASSERT_NE(form, nullptr);
    auto* instelling = Kind<TQumoLookupEdit>(form, "LEInstelling");
    EXPECT_EQ(instelling->GetLookupID(), 1);
    // Only primary institutions are offered.
    TDataSet* instellingen = instelling->LookupDataSet();
    ASSERT_NE(instellingen, nullptr);
    EXPECT_TRUE(instellingen->Locate(S("IS_ID"), 1, TLocateOptions()));
    EXPECT_FALSE(instellingen->Locate(S("IS_ID"), 2, TLocateOptions()));

    auto* fetch = Kind<QAction>(form, "AFetch");
    auto* clear = Kind<QAction>(form, "AClear");
    auto* knop = Kind<QToolButton>(form, "BActie");
    EXPECT_EQ(Kind<QLabel>(form, "LMaand")->text(), QLocale().monthName(12, QLocale::LongFormat) + S(" 2026"));
    // The tool button carries one action at a time and swaps it: fetch while the grid is empty,
    // clear once it is filled.
    EXPECT_EQ(knop->defaultAction(), fetch);
    fetch->trigger();
    EXPECT_EQ(Shown(), QStringList());
    EXPECT_EQ(knop->defaultAction(), clear);
    // The month is locked while a result is shown, so another month can be typed only after
    // clearing. The end of this test follows that order.
    EXPECT_FALSE(Kind<TQumoDBDateEdit>(form, "EDMaand")->isEnabled());
    TCalendarGrid& grid = *Kind<TCalendarGrid>(form, "GOverzicht");
    EXPECT_EQ(grid.columnCount(), 32);
    EXPECT_EQ(grid.Cell(0, 0), S("Klascode"));
    EXPECT_EQ(grid.columnWidth(0), 100);
    EXPECT_EQ(grid.columnWidth(1), 30);
    EXPECT_EQ(grid.Cell(31, 0), S("31"));
    ASSERT_EQ(grid.rowCount(), 2);
    EXPECT_EQ(grid.Cell(0, 1), S("6A"));
    // The number of spaces tells the codes apart: one for an entered half, two for a weekend,
    // three for a holiday. With "@" between the halves, " @ " is a day entered in full and "@ "
    // one with only its afternoon.
    EXPECT_EQ(grid.Cell(1, 1), S(" @ "));
    EXPECT_EQ(grid.Cell(3, 1), S("@ ")) << "only the afternoon of day 3";
    // Entered halves go before the calendar: this Saturday shows single spaces, where the Sunday
    // next to it keeps the double ones of the weekend.
    EXPECT_EQ(grid.Cell(12, 1), S(" @ ")) << "a Saturday entered";
    EXPECT_EQ(grid.Cell(13, 1), S("  @  ")) << "a Sunday";
    EXPECT_EQ(grid.Cell(15, 1), S(" @")) << "the morning of day 15";
    EXPECT_EQ(grid.Cell(16, 1), S("@_")) << "the free Wednesday afternoon";
    EXPECT_EQ(grid.Cell(22, 1), S("   @   ")) << "Christmas holidays";
    EXPECT_EQ(grid.GetDayColorCode(S("  ")), cZilver);
    EXPECT_EQ(grid.GetDayColorCode(S("   ")), 255);
    EXPECT_EQ(grid.GetDayColorCode(S(" ")), cGroen);

    clear->trigger();
    // Clearing removes the class rows and keeps the heading row.
    EXPECT_EQ(grid.rowCount(), 1);
    EXPECT_EQ(knop->defaultAction(), fetch);

    // February of a leap year, then of another year.
    Maand(form, QDate(2028, 2, 10));
    fetch->trigger();
    // The columns follow the length of the month plus one for the class code: 29 + 1 = 30 in 2028
    // and 28 + 1 = 29 in 2027. Fetching the shorter month second shows that the extra column goes
    // away again.
    EXPECT_EQ(grid.columnCount(), 30);
    EXPECT_EQ(grid.Cell(29, 0), S("29"));
    clear->trigger();
    Maand(form, QDate(2027, 2, 10));
    fetch->trigger();
    EXPECT_EQ(grid.columnCount(), 29);
}
