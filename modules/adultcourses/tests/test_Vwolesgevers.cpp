// The teacher overviews of adult education on the demo school's centre
// (CVO Zonnedal), opened as the menu opens them: the staff in service, the
// courses and the lessons of Sofie Martens (staff member 3) with the period
// menu, its label and the stored period, the search by course number (1A:
// the course of 2024-2025 with a lapsed lesson and one outside the school),
// the links and the prints; the teachers of the year.

#include "Frmbrowsevwolesgevers.h"
#include "Frmbrowsevwoklascursisten.h"
#include "Frmbrowsevwoopleidingen.h"
#include "Regadultcourses.h"
#include "rtl/Literal.h"

#include "Frmdaterange.h"
#include "Frmsearchcursus.h"
#include "Modaldialogs.h"
#include "Moduletest.h"
#include "Pdftext.h"
#include "Typing.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "comn/Cliconf.h"
#include "rtl/Inifiles.h"
#include "types/Admtypesperiodes.h"
#include "widgets/Mainform.h"
#include "widgets/Qumodlg.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>

// Google Test finds PrintTo by argument-dependent lookup, so these overloads have to stand in the
// namespace of QString and QList, which the macro opens when Qt is built with one. They are
// static, so another test file can define its own pair without a clash at link time.
QT_BEGIN_NAMESPACE
static void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}
// The separator is for the failure message alone: an element that itself contains " | " reads as
// two elements there, while the comparison still works on the separate strings.
static void PrintTo(const QStringList& texts, std::ostream* os)
{
    *os << '{' << texts.join(QStringLiteral(" | ")).toStdString() << '}';
}
QT_END_NAMESPACE

namespace {

constexpr int cCentrum = 7701; // IS_ID and SC_ID of CVO Zonnedal
constexpr int cMartens = 3;

// Fixture shared by the tests of these screens. Open brings a screen up with its masters in place,
// Kies and KiesDatums change its period through the real menu, and Rijen turns the resulting list
// into strings that one EXPECT_EQ can compare.
class VwolesgeversTest : public TModuleTest
{
protected:
    VwolesgeversTest() : TModuleTest("VwolesgeversTest") {}

    void SetUp() override
    {
        // The base set-up comes first, because the registration below already works on the form
        // manager it leaves behind.
        TModuleTest::SetUp();
        Regadultcourses::RegisterForms(FormManager());
    }

    // Deletes the forms a test left open before the base class takes its environment down. A test
    // may therefore return early on a failed ASSERT without closing anything itself.
    void TearDown() override
    {
        // The open forms are copied first, since deleting a form can change the manager's own list
        // during the walk. QPointer covers a form that goes away together with an earlier one: its
        // entry turns null, and deleting null does nothing.
        QList<QPointer<TQumoForm>> open;
        for (TQumoForm* form : FormManager().OpenForms())
            open << form;
        for (const QPointer<TQumoForm>& form : std::as_const(open))
            delete form.data();
        TModuleTest::TearDown();
    }

    // The screen as its menu entry opens it, with its masters on the centre
    // and on Sofie Martens.
    template <class T>
    T* Open()
    {
        // Filled by the lambda below through its reference capture. It stays null when the action
        // ends before a form is made, and the cast then gives null as well.
        TQumoForm* form = nullptr;
        Qumodlg::RunAction([&] { form = Mgrdock::NewQumoFormWithBrowser(nullptr, T::StaticClassName()); });
        auto* scherm = dynamic_cast<T*>(form);
        // EXPECT with an explicit return is used here because the ASSERT macros return without a
        // value and cannot stand in a function that returns a pointer. The dialog texts are added
        // to the message, as a refused screen usually explains itself there.
        EXPECT_NE(scherm, nullptr) << FDialogs.Texts().join(u'|').toStdString();
        if (!scherm)
            return nullptr;
        auto* lesgevers = dynamic_cast<TBrowseVWOLesgeversForm*>(scherm->GetMasterBrowserForm());
        EXPECT_NE(lesgevers, nullptr);
        if (!lesgevers || !lesgevers->MasterBrowserSource())
            return nullptr;
        // The institution is put right before the teacher, because the teacher list takes its
        // IS_ID parameter from the institution's current row. In the other order the teacher would
        // be sought in the list of whatever institution came first.
        EXPECT_TRUE(lesgevers->MasterBrowserSource()->DataSet()->Locate(S("IS_ID"), cCentrum));
        EXPECT_TRUE(lesgevers->CDSBrowse()->Locate(S("PS_ID"), cMartens));
        return scherm;
    }

    // Gives one string per row, with the values in the order of the requested fields and a slash
    // between them. A date brings slashes of its own: three fields can read as
    // "27/NT2-A2-DO/17/10/2024". An empty dataset gives an empty list.
    static QStringList Rijen(TDataSet& ds, const QStringList& fields)
    {
        QStringList rows;
        for (ds.First(); !ds.Eof(); ds.Next()) {
            QStringList values;
            for (const QString& field : fields)
                values << ds.FieldByName(field)->AsString();
            rows << values.join(u'/');
        }
        // The walk ends past the last row, so the cursor is put back on the first one. A caller
        // that stood on another row has lost it and must Locate again.
        ds.First();
        return rows;
    }

    // Triggers a period item by its object name, which does not depend on the caption. The ASSERT
    // leaves only this helper when the item is missing; the calling test goes on and fails on its
    // later checks.
    static void Kies(TBrowseVWOLesgeverPeriodeBasis* form, const char* item)
    {
        QAction* action = form->PeriodeMenu()->findChild<QAction*>(S(item));
        ASSERT_NE(action, nullptr) << item;
        action->trigger();
    }

    static void KiesDatums(TBrowseVWOLesgeverPeriodeBasis* form, const char* begin, const char* eind)
    {
        // The handler is set before the menu item is triggered, because the modal dialog runs
        // inside that trigger and Kies returns only after it has closed. Setting it afterwards
        // would leave the dialog waiting for input.
        Modaldialogs::OnModalWindow<TDateRangeForm>([&](TDateRangeForm& dialog) {
            Typing::Type(dialog.EDBegindatum(), S(begin));
            Typing::Type(dialog.EDEinddatum(), S(eind));
            dialog.BOK()->click();
        });
        Kies(form, "miPeriode");
    }

    static QString Label(QWidget* form) { return form->findChild<QLabel*>(S("LPeriode"))->text(); }
};

// Opens the teacher list itself, without the Open helper, because here the list is the screen
// under test and its master is the institution list.
TEST_F(VwolesgeversTest, TheStaffInServiceAreTheCentresOnTheWorkDate)
{
    TQumoForm* form = nullptr;
    Qumodlg::RunAction([&] { form = Mgrdock::NewQumoFormWithBrowser(nullptr, S("TBrowseVWOLesgeversForm")); });
    auto* lesgevers = dynamic_cast<TBrowseVWOLesgeversForm*>(form);
    ASSERT_NE(lesgevers, nullptr);
    EXPECT_EQ(lesgevers->Caption(), S("VWO Hulpschermen: overzicht lesgevers"));
    ASSERT_NE(lesgevers->GetMasterBrowserForm(), nullptr);
    EXPECT_EQ(lesgevers->GetMasterBrowserForm()->ClassName(), S("TBrowseVWOCursInstellingForm"));
    // Moving the master is what fills the IS_ID parameter of the teacher list; the parameter and
    // the rows are checked only after this step.
    ASSERT_TRUE(lesgevers->MasterBrowserSource()->DataSet()->Locate(S("IS_ID"), cCentrum));
    TQumoClientDataSet* ds = lesgevers->CDSBrowse();
    EXPECT_EQ(ds->ParamByName(S("IS_ID"))->AsInteger(), cCentrum);
    // The work date of the test environment, 17 December 2026. The periods expected in the other
    // tests follow from it: the school year runs from 01/09/2026 to 31/08/2027 and the first
    // semester to 31/01/2027.
    EXPECT_EQ(ds->ParamByName(S("WERKDATUM"))->Value().toDate(), QDate(2026, 12, 17));
    EXPECT_EQ(Rijen(*ds, {S("PS_CODE"), S("PS_NAAM"), S("DV_ACTIEF"), S("IS_CODE"), S("SC_ID")}),
              QStringList{S("SMA/Martens/+/ZCV/7701")});
    EXPECT_EQ(ds->FieldByName(S("DV_ACTIEF"))->DisplayLabel(), S("Actief ?"));
    EXPECT_TRUE(ds->FieldByName(S("DV_ACTIEF"))->Visible());
    // The key is hidden from the user but stays in the dataset, where Open needs it to locate the
    // teacher.
    EXPECT_FALSE(ds->FieldByName(S("PS_ID"))->Visible());
}

// Walks one screen through its default period, the fixed periods, a period typed in the dialog and
// a cancelled dialog. Each step starts from the state the step before it left, so their order
// matters.
TEST_F(VwolesgeversTest, TheCoursesFollowThePeriod)
{
    auto* cursussen = Open<TBrowseVWOCursussenPerLesgeverForm>();
    ASSERT_NE(cursussen, nullptr);
    EXPECT_EQ(cursussen->Caption(), S("VWO Hulpschermen: Cursussen per lesgever"));
    QStringList captions;
    // The captions are compared with their ampersands, which mark the shortcut letters and are
    // part of the action's text. Comparing the whole list fixes the order of the items too.
    for (QAction* action : cursussen->PeriodeMenu()->actions())
        captions << action->text();
    // No next or previous school year here.
    EXPECT_EQ(captions, (QStringList{S("School&jaar"), S("1&ste semester"), S("2&de semester"), S("&Huidig"),
                                     S("&Periode")}));
    EXPECT_EQ(Label(cursussen), S("Alle Cursussen in huidig schooljaar"));
    TQumoClientDataSet* ds = cursussen->CDSBrowse();
    EXPECT_EQ(ds->ParamByName(S("PS_ID"))->AsInteger(), cMartens);
    // No period has been chosen yet, so these are the bounds a newly opened screen works out from
    // the work date.
    EXPECT_EQ(ds->ParamByName(S("BeginDatum"))->Value().toDate(), QDate(2026, 9, 1));
    EXPECT_EQ(ds->ParamByName(S("EindDatum"))->Value().toDate(), QDate(2027, 8, 31));
    EXPECT_EQ(Rijen(*ds, {S("IMV_ID"), S("VMV_CODE"), S("VWK_CODE")}), QStringList{S("97403/M1A1/NT2-A1-MA")});
    EXPECT_EQ(ds->FieldByName(S("VMV_CODE"))->DisplayLabel(), S("Modulevariant"));
    EXPECT_FALSE(ds->FieldByName(S("IMV_LESDAGEN"))->Visible());

    // Each row gives a menu item, the bounds it must set, the label and the number of courses
    // left. The second semester comes first and empties the list, so the single row expected for
    // the next item shows that the list was read again.
    struct
    {
        const char* Item;
        QDate Begin;
        QDate Eind;
        const char* Label;
        int Rijen;
    } const cases[] = {
        {"mi2deSemester", QDate(2027, 2, 1), QDate(2027, 6, 30), "Cursussen gedurende periode 01/02/2027 tot 30/06/2027",
         0},
        {"miHuidig", QDate(2026, 12, 17), QDate(2026, 12, 17), "Cursussen op datum 17/12/2026", 1},
        {"mi1steSemester", QDate(2026, 9, 1), QDate(2027, 1, 31),
         "Cursussen gedurende periode 01/09/2026 tot 31/01/2027", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Item);
        Kies(cursussen, c.Item);
        EXPECT_EQ(Label(cursussen), S(c.Label));
        EXPECT_EQ(ds->ParamByName(S("BeginDatum"))->Value().toDate(), c.Begin);
        EXPECT_EQ(ds->ParamByName(S("EindDatum"))->Value().toDate(), c.Eind);
        EXPECT_EQ(ds->RecordCount(), c.Rijen);
        // The menu is never really shown here, so its signal is sent by hand before the check mark
        // is read. The mark must then be on the item just chosen.
        emit cursussen->PeriodeMenu()->aboutToShow();
        EXPECT_TRUE(cursussen->PeriodeMenu()->findChild<QAction*>(S(c.Item))->isChecked());
    }

    // A period asked in the dialog; cancelling it leaves period and list.
    QString caption;
    // The dialog's caption is copied inside the handler and compared after the dialog has closed.
    // This part is written out instead of calling KiesDatums, which does not hand the caption
    // back.
    Modaldialogs::OnModalWindow<TDateRangeForm>([&](TDateRangeForm& dialog) {
        caption = dialog.Caption();
        Typing::Type(dialog.EDBegindatum(), S("01/09/2024"));
        Typing::Type(dialog.EDEinddatum(), S("30/06/2025"));
        dialog.BOK()->click();
    });
    Kies(cursussen, "miPeriode");
    EXPECT_EQ(caption, S("Cursussen in periode"));
    EXPECT_EQ(cursussen->Periode(), kpCustom);
    EXPECT_EQ(Label(cursussen), S("Cursussen gedurende periode 01/09/2024 tot 30/06/2025"));
    EXPECT_EQ(Rijen(*ds, {S("IMV_ID"), S("VWK_CODE"), S("IMV_REGISTRATIEMOMENT")}),
              QStringList{S("27/NT2-A2-DO/17/10/2024")});
    // A one-day period is chosen first, so that the cancelled dialog has something to damage. Had
    // cancelling taken over the dates or set kpCustom, the label and the list below would differ
    // from those of 17/12/2026.
    Kies(cursussen, "miHuidig");
    Modaldialogs::OnModalWindow<TDateRangeForm>([](TDateRangeForm& dialog) { dialog.BAnnuleren()->click(); });
    Kies(cursussen, "miPeriode");
    EXPECT_EQ(cursussen->Periode(), kpHuidig);
    EXPECT_EQ(Label(cursussen), S("Cursussen op datum 17/12/2026"));
    emit cursussen->PeriodeMenu()->aboutToShow();
    EXPECT_TRUE(cursussen->PeriodeMenu()->findChild<QAction*>(S("miHuidig"))->isChecked());
    EXPECT_EQ(Rijen(*ds, {S("IMV_ID")}), QStringList{S("97403")});
}

// Course numbers are typed in hexadecimal: "1b" is 1 × 16 + 11 = 27, the IMV_ID of the older
// course. The search moves the cursor within the rows on show and does not change the period.
TEST_F(VwolesgeversTest, TheCourseSearchMovesToTheCourse)
{
    auto* cursussen = Open<TBrowseVWOCursussenPerLesgeverForm>();
    ASSERT_NE(cursussen, nullptr);
    // The range spans several school years so that courses 27 and 97403 stand in one list; with a
    // single row a search could not be seen to move.
    KiesDatums(cursussen, "01/09/2024", "30/06/2027");
    TQumoClientDataSet* ds = cursussen->CDSBrowse();
    ASSERT_EQ(Rijen(*ds, {S("IMV_ID")}), (QStringList{S("27"), S("97403")}));
    auto* zoek = cursussen->findChild<QToolButton*>(S("SBZoek"));
    ASSERT_NE(zoek, nullptr);
    EXPECT_FALSE(zoek->icon().isNull());

    // The course-number dialog in adult-education mode.
    ASSERT_TRUE(ds->Locate(S("IMV_ID"), 97403));
    bool vwo = false;
    Modaldialogs::OnModalWindow<TSearchCursusNrForm>([&](TSearchCursusNrForm& dialog) {
        vwo = dialog.UseVWO();
        // Typed in lower case on purpose: the number has to be found whichever case the digits
        // have.
        Typing::Type(dialog.ENr(), S("1b"));
        dialog.BOK()->click();
    });
    zoek->click();
    EXPECT_TRUE(vwo);
    EXPECT_EQ(FDialogs.Texts(), QStringList());
    EXPECT_EQ(ds->FieldByName(S("IMV_ID"))->AsInteger(), 27);

    // Refusals of the search, each with its message. Zero is treated like text that is no number,
    // FFFF can be read but is not in the list, and 1B, which the stDavinci search finds, is
    // refused under stMatrix.
    struct
    {
        QString Nummer;
        int Zoekmanier;
        QString Fout;
    } const cases[] = {
        {S("0"), stDavinci, S("Ongeldig cursusnummer: 0")},
        {S("xyz"), stDavinci, S("Ongeldig cursusnummer: xyz")},
        {S("FFFF"), stDavinci, S("Kon cursusnummer FFFF niet vinden in de getoonde lijst")},
        {S("1B"), stMatrix, S("Verkeerde zoekmanier opgegeven")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Nummer.toStdString());
        FDialogs.Clear();
        // Every case starts on 97403 again and must end there, so a refused search leaves the
        // user's row alone.
        ASSERT_TRUE(ds->Locate(S("IMV_ID"), 97403));
        // The method is called directly, because the search type is an argument here and the table
        // needs one that differs per case.
        Qumodlg::RunAction([&] { cursussen->ZoekCursus(c.Nummer, c.Zoekmanier); });
        EXPECT_EQ(FDialogs.Texts(), QStringList{c.Fout});
        EXPECT_EQ(ds->FieldByName(S("IMV_ID"))->AsInteger(), 97403);
    }
    FDialogs.Clear();
    // Cancelling the dialog does nothing.
    Modaldialogs::OnModalWindow<TSearchCursusNrForm>([](TSearchCursusNrForm& dialog) { dialog.BAnnuleren()->click(); });
    zoek->click();
    EXPECT_EQ(ds->FieldByName(S("IMV_ID"))->AsInteger(), 97403);

    // Without its institution the screen cannot search.
    TQumoForm* los = nullptr;
    // Made without its browser, so the form has no master from which to take an institution. The
    // search stops at that point with its own message, before a course number is asked.
    Qumodlg::RunAction([&] { los = Mgrdock::NewQumoForm(nullptr, S("TBrowseVWOCursussenPerLesgeverForm"), nullptr); });
    ASSERT_NE(los, nullptr);
    los->findChild<QToolButton*>(S("SBZoek"))->click();
    EXPECT_EQ(FDialogs.Texts(), QStringList{S("Geen instelling ID gevonden")});
    FDialogs.Clear();
}

// Saves a chosen period, closes the screen and opens it anew. The second form must come up with
// the stored dates instead of the school year of the work date, and its query must use them as
// well.
TEST_F(VwolesgeversTest, ThePeriodAndTheSearchTypeAreKeptInTheSettings)
{
    {
        auto* cursussen = Open<TBrowseVWOCursussenPerLesgeverForm>();
        ASSERT_NE(cursussen, nullptr);
        KiesDatums(cursussen, "01/10/2024", "31/10/2024");
        // Saved explicitly and then deleted, so that the form opened next can know the period from
        // the settings alone.
        cursussen->SaveFormSettings();
        delete cursussen;
    }
    auto* cursussen = Open<TBrowseVWOCursussenPerLesgeverForm>();
    ASSERT_NE(cursussen, nullptr);
    EXPECT_EQ(cursussen->Periode(), kpCustom);
    EXPECT_EQ(cursussen->BeginDatum(), QDate(2024, 10, 1));
    EXPECT_EQ(cursussen->EindDatum(), QDate(2024, 10, 31));
    EXPECT_EQ(Label(cursussen), S("Cursussen gedurende periode 01/10/2024 tot 31/10/2024"));
    EXPECT_EQ(cursussen->CDSBrowse()->ParamByName(S("EindDatum"))->Value().toDate(), QDate(2024, 10, 31));
    EXPECT_EQ(Rijen(*cursussen->CDSBrowse(), {S("IMV_ID")}), QStringList{S("27")});
    // Opened after the save, so the file is read as the screen left it. The keys sit in two
    // sections under the form's own name: the period under .Settings, the search type under
    // .Other.
    TMemIniFile ini(Cliconf::GetSettingsIniFileName());
    const QString section = cursussen->SettingsSection();
    // The period is stored by its name and not by its number.
    EXPECT_EQ(ini.ReadString(section + S(".Settings"), S("Periode"), QString()), Admtypes::PeriodeName(kpCustom));
    EXPECT_FALSE(ini.ReadString(section + S(".Settings"), S("PeriodeBegin"), QString()).isEmpty());
    // The default of -1 tells a missing key from a stored value. No search was made in this test,
    // so stDavinci is the type the screen stores when the user has chosen nothing.
    EXPECT_EQ(ini.ReadInteger(section + S(".Other"), S("Search"), -1), int(stDavinci));
}

// Checks the lessons in two school years: the current one, where the link to the class is tried,
// and 2024-2025, where the lessons with special flags are.
TEST_F(VwolesgeversTest, TheLessonsShowTheirFlagsAndOpenTheClass)
{
    auto* lessen = Open<TBrowseVWOLessenPerLesGeverForm>();
    ASSERT_NE(lessen, nullptr);
    EXPECT_EQ(lessen->Caption(), S("VWO Hulpschermen: Lessen per lesgever"));
    QStringList captions;
    for (QAction* action : lessen->PeriodeMenu()->actions())
        captions << action->text();
    EXPECT_EQ(captions.size(), 5);
    EXPECT_FALSE(captions.contains(S("&Volgend schooljaar")));
    EXPECT_FALSE(captions.contains(S("V&orig schooljaar")));
    TQumoClientDataSet* ds = lessen->CDSBrowse();
    // The Dutch lessons of 2026-2027 are hers as the teacher of their course.
    EXPECT_EQ(Rijen(*ds, {S("VWL_ID"), S("VWK_CODE")}), (QStringList{S("7705/NT2-A1-MA"), S("7706/NT2-A1-MA")}));
    KiesDatums(lessen, "01/09/2024", "31/01/2025");
    // The flags read as plus or minus: 98902 is the lapsed lesson and 98903 the one outside the
    // school. The hours use a decimal comma, as in 4,5.
    EXPECT_EQ(Rijen(*ds, {S("VWL_ID"), S("Vervalt"), S("Buitenschools"), S("VWL_LESUREN")}),
              (QStringList{S("98901/-/-/3"), S("98902/+/-/3"), S("98903/-/+/4,5"), S("98904/-/-/2,5")}));
    // Rijen left the cursor on the first row, 98901, whose 3 hours are shown with three decimals.
    // The plain value above stays "3", so the format belongs to the display only.
    EXPECT_EQ(ds->FieldByName(S("VWL_LESUREN"))->DisplayText(), S("3,000"));

    // The participants of the lesson's class, read only.
    QPointer<TQumoForm> lijst;
    ASSERT_TRUE(ds->Locate(S("VWL_ID"), 98902));
    // Going back to the school year replaces the rows of 2024, so the cursor has to be placed
    // again on a lesson of this year before the link is opened.
    Kies(lessen, "miSchooljaar");
    ASSERT_TRUE(ds->Locate(S("VWL_ID"), 7705));
    // The link works from the current row: lesson 7705 leads to class 7703, and it is the class id
    // that must arrive in the participants' query.
    Qumodlg::RunAction([&] { lijst = lessen->OpenDefaultFormLink(); });
    auto* cursisten = dynamic_cast<TBrowseVWOKlasCursistenForm*>(lijst.data());
    ASSERT_NE(cursisten, nullptr) << FDialogs.Texts().join(u'|').toStdString();
    EXPECT_TRUE(cursisten->ReadOnly());
    EXPECT_EQ(cursisten->CDSBrowse()->ParamByName(S("VWK_ID"))->AsInteger(), 7703);
    EXPECT_EQ(cursisten->CDSBrowse()->RecordCount(), 10);
}

// The lesson screen looks a course number up in two steps: first among the courses of the school
// year, then its class among the lessons on show. The messages in the table tell at which step a
// number failed.
TEST_F(VwolesgeversTest, TheLessonSearchFindsTheClassOfACourseNumber)
{
    // The work date in the school year of course 1B.
    Adminprefs::WerkDatum() = QDateTime(QDate(2024, 11, 15), QTime(9, 0));
    auto* lessen = Open<TBrowseVWOLessenPerLesGeverForm>();
    ASSERT_NE(lessen, nullptr);
    TQumoClientDataSet* ds = lessen->CDSBrowse();
    ASSERT_EQ(ds->RecordCount(), 4);
    auto* zoek = lessen->findChild<QToolButton*>(S("SBZoek"));
    ASSERT_NE(zoek, nullptr);

    // Not in the second semester: the list goes to the school year.
    Kies(lessen, "mi2deSemester");
    ASSERT_EQ(ds->RecordCount(), 0);
    // This screen asks for the number in a plain input box, not in the search form of the course
    // screen. The answer is prepared before the click, since the box is answered while the click
    // is handled.
    FDialogs.ExpectInput(S("1B"), S("Cursusnummer:"));
    zoek->click();
    // The prompt is recorded like a message, so a search that succeeds leaves exactly this one
    // text.
    EXPECT_EQ(FDialogs.Texts(), QStringList{S("Cursusnummer:")});
    EXPECT_EQ(lessen->Periode(), kpSchooljaar);
    EXPECT_EQ(Label(lessen), S("Alle Cursussen in huidig schooljaar"));
    EXPECT_EQ(ds->RecordCount(), 4);
    EXPECT_EQ(ds->FieldByName(S("VWK_ID"))->AsInteger(), 98901);

    // Numbers that must not be found. 17C7C is hexadecimal for 97404: it passes the lookup in the
    // school year and fails on the list, while FFFF already fails in the year.
    struct
    {
        QString Nummer;
        QString Fout;
    } const cases[] = {
        {S("0"), S("Ongeldig cursusnummer: 0")},
        {S("xyz"), S("Ongeldig cursusnummer: xyz")},
        {S("FFFF"), S("Cursusnummer FFFF werd niet gevonden in schooljaar 2024")},
        // A course of the centre whose class she has no lesson in.
        {S("17C7C"), S("Kon cursusnummer 17C7C niet vinden in de getoonde lijst")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Nummer.toStdString());
        FDialogs.Clear();
        FDialogs.ExpectInput(c.Nummer);
        zoek->click();
        EXPECT_EQ(FDialogs.Texts(), (QStringList{S("Cursusnummer:"), c.Fout}));
        // A failed search must not narrow or empty the list.
        EXPECT_EQ(ds->RecordCount(), 4);
    }
    FDialogs.Clear();
}

// Exports each screen to PDF and checks both ends: the parameters handed to the report, and the
// text that can be read back from the finished file.
TEST_F(VwolesgeversTest, ThePrintsGetTheTeacherThePeriodAndTheInstitution)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    {
        auto* cursussen = Open<TBrowseVWOCursussenPerLesgeverForm>();
        ASSERT_NE(cursussen, nullptr);
        QStringList reports;
        // Name and file are joined into one string, so a report whose file was swapped with
        // another's fails just as a missing one does.
        for (const TQumoReportDef& def : cursussen->ReportDefs())
            reports << def.Name + S("=") + def.FileName;
        EXPECT_EQ(reports, (QStringList{S("Overzicht cursussen=vwoocursussenperleerkracht.arf"),
                                        S("Details geselecteerde cursus=vwocursusdetails.arf")}));
        EXPECT_EQ(cursussen->DefaultReportName(), S("Overzicht cursussen"));
        QStringList params;
        // The hook copies the list while the export runs, which is why the parameters can be
        // checked after the call.
        cursussen->OnGetPrintParams = [&params](TQumoForm&, QStringList& list) { params = list; };
        cursussen->ReportExport(S("Overzicht cursussen"), S("PDF"), dir.filePath(S("cursussen.pdf")), false);
        // Only the listed entries must be present; others may stand beside them. IMV_ID comes from
        // the current row, which needs no Locate because 97403 is the only course of the year.
        for (const QString& verwacht :
             {S("PS_ID=3"), S("BEGINDATUM=01/09/2026"), S("EINDDATUM=31/08/2027"), S("IMV_ID=97403")})
            EXPECT_TRUE(params.contains(verwacht)) << verwacht.toStdString() << ": " << params.join(u',').toStdString();
        const QString tekst = Pdftext::Text(dir.filePath(S("cursussen.pdf")));
        EXPECT_TRUE(tekst.contains(S("NT2-A1-MA"))) << tekst.toStdString();
        EXPECT_TRUE(tekst.contains(S("M1A1"))) << tekst.toStdString();
    }
    auto* lessen = Open<TBrowseVWOLessenPerLesGeverForm>();
    ASSERT_NE(lessen, nullptr);
    QStringList params;
    lessen->OnGetPrintParams = [&params](TQumoForm&, QStringList& list) { params = list; };
    lessen->ReportExport(QString(), S("PDF"), dir.filePath(S("lessen.pdf")), false);
    // The lessons report must get the institution besides the period, so it is checked here where
    // the courses report was checked on teacher and course.
    for (const QString& verwacht : {S("IS_ID=7701"), S("BEGINDATUM=01/09/2026"), S("EINDDATUM=31/08/2027")})
        EXPECT_TRUE(params.contains(verwacht)) << verwacht.toStdString() << ": " << params.join(u',').toStdString();
    const QString tekst = Pdftext::Text(dir.filePath(S("lessen.pdf")));
    EXPECT_TRUE(tekst.contains(S("NT2-A1-MA"))) << tekst.toStdString();
    EXPECT_TRUE(tekst.contains(S("07/09/2026"))) << tekst.toStdString();
}

// This screen hangs directly under an institution list of its own class and not under the teacher
// list, so the Open helper does not fit and the masters are handled here.
TEST_F(VwolesgeversTest, TheTeachersOfTheYearLeadToTheirPoints)
{
    TQumoForm* form = nullptr;
    Qumodlg::RunAction([&] { form = Mgrdock::NewQumoFormWithBrowser(nullptr, S("TVWOBrowseLeerkrachtenInJaarForm")); });
    auto* leerkrachten = dynamic_cast<TVWOBrowseLeerkrachtenInJaarForm*>(form);
    ASSERT_NE(leerkrachten, nullptr);
    EXPECT_EQ(leerkrachten->Caption(), S("VWO Hulpschermen: Overzicht leerkrachten"));
    EXPECT_EQ(leerkrachten->Group(), S("Leerlingen"));
    ASSERT_NE(leerkrachten->GetMasterBrowserForm(), nullptr);
    EXPECT_EQ(leerkrachten->GetMasterBrowserForm()->ClassName(), S("TBrowseVWOInstellingCursistHulpschermenForm"));
    EXPECT_EQ(leerkrachten->GetMasterBrowserForm()->Caption(), S("VWO Hulpschermen: Lijst instellingen"));
    // Located by SC_ID, where the other screens use IS_ID; the constant serves for both because
    // the centre has the same number in each.
    ASSERT_TRUE(leerkrachten->MasterBrowserSource()->DataSet()->Locate(S("SC_ID"), cCentrum));
    TQumoClientDataSet* ds = leerkrachten->CDSBrowse();
    EXPECT_EQ(ds->ParamByName(S("BeginDatum"))->Value().toDate(), QDate(2026, 9, 1));
    EXPECT_EQ(ds->ParamByName(S("Einddatum"))->Value().toDate(), QDate(2027, 8, 31));
    EXPECT_EQ(Rijen(*ds, {S("PS_CODE"), S("PS_ID"), S("DV_ID")}), QStringList{S("SMA/3/98101")});
    QStringList links;
    // Only the definition of the link is compared, its name and target class; the target form is
    // not opened here.
    for (const TQumoFormLink& link : leerkrachten->FormLinks())
        links << link.Name + S("=") + link.FormClassName;
    EXPECT_EQ(links, QStringList{S("Ingave punten=TVWOPuntenPerLeerkachtForm")});
    EXPECT_EQ(leerkrachten->FieldsToParams(), QStringList{S("PS_ID")});

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QStringList params;
    leerkrachten->OnGetPrintParams = [&params](TQumoForm&, QStringList& list) { params = list; };
    leerkrachten->ReportExport(S("Overzicht leerlingen leerkracht"), S("PDF"), dir.filePath(S("lk.pdf")), false);
    // The comparison is case sensitive, and these names are written in mixed case, unlike the
    // BEGINDATUM and EINDDATUM of the two screens above.
    for (const QString& verwacht : {S("EindDatum=31/08/2027"), S("BeginDatum=01/09/2026")})
        EXPECT_TRUE(params.contains(verwacht)) << verwacht.toStdString() << ": " << params.join(u',').toStdString();
    const QString tekst = Pdftext::Text(dir.filePath(S("lk.pdf")));
    EXPECT_TRUE(tekst.contains(S("Martens"))) << tekst.toStdString();
}

// The program's menu on the demo school: the teacher screens under "VWO" ›
// "Hulpschermen" and the participants per training under "VWO" ›
// "Cursisten" open with the lists they follow, which the user puts on the
// centre and its rows.
TEST_F(VwolesgeversTest, TheMenuOpensTheScreensWithTheListsTheyFollow)
{
    // A real main window with the menu built from the registered forms, so the test fails when a
    // screen is registered but cannot be reached from its menu entry.
    TQumoMainForm main;
    main.SetConnection(FServer.Connection());
    main.ConstructMenu(FormManager().CreateMenuItems());
    QMenu* hulp = main.FindMenu(S("VWO|Hulpschermen"));
    ASSERT_NE(hulp, nullptr);
    QStringList entries;
    for (QAction* action : hulp->actions())
        entries << action->text();
    // The entries are checked one by one, so other items may be added to this menu without
    // breaking the test.
    EXPECT_TRUE(entries.contains(S("Overzicht lessen per leerkracht"))) << entries.join(u',').toStdString();
    EXPECT_TRUE(entries.contains(S("Overzicht cursussen per leerkracht"))) << entries.join(u',').toStdString();
    EXPECT_TRUE(entries.contains(S("Overzicht mogelijk dubbele cursisten"))) << entries.join(u',').toStdString();

    // Opens a screen through its menu action and returns it, or null after a recorded failure. It
    // uses EXPECT because a lambda with a return value cannot use ASSERT; the callers assert on
    // the result.
    const auto kies = [&](const char* formClass) -> TBrowseBasisForm* {
        QAction* entry = main.FindScreenAction(S(formClass));
        EXPECT_NE(entry, nullptr) << formClass;
        if (!entry)
            return nullptr;
        entry->trigger();
        // The texts are not cleared between screens, so a message raised while an earlier screen
        // was being used also shows up here.
        EXPECT_TRUE(FDialogs.Texts().isEmpty()) << FDialogs.Texts().join(u'|').toStdString();
        auto* form = dynamic_cast<TBrowseBasisForm*>(main.GetCurrentForm());
        EXPECT_NE(form, nullptr) << formClass;
        EXPECT_EQ(form ? form->ClassName() : QString(), S(formClass));
        return form;
    };
    // Each screen's masters: the list it follows, then the institutions.
    const auto meesters = [](TQumoForm* form) {
        auto* master = dynamic_cast<TBrowseBasisForm*>(form->GetMasterBrowserForm());
        EXPECT_NE(master, nullptr);
        auto* instellingen = master ? dynamic_cast<TBrowseBasisForm*>(master->GetMasterBrowserForm()) : nullptr;
        EXPECT_NE(instellingen, nullptr);
        if (instellingen) {
            EXPECT_TRUE(instellingen->CDSBrowse()->Locate(S("IS_ID"), cCentrum));
        }
        return master;
    };

    TBrowseBasisForm* lessen = kies("TBrowseVWOLessenPerLesGeverForm");
    ASSERT_NE(lessen, nullptr);
    TBrowseBasisForm* lesgevers = meesters(lessen);
    ASSERT_NE(lesgevers, nullptr);
    EXPECT_EQ(lesgevers->ClassName(), S("TBrowseVWOLesgeversForm"));
    ASSERT_TRUE(lesgevers->CDSBrowse()->Locate(S("PS_ID"), cMartens));
    EXPECT_EQ(lessen->CDSBrowse()->RecordCount(), 2);

    TBrowseBasisForm* cursussen = kies("TBrowseVWOCursussenPerLesgeverForm");
    ASSERT_NE(cursussen, nullptr);
    // The course screen's own master is fetched afresh and put on the teacher, rather than relying
    // on the row chosen for the lessons.
    lesgevers = meesters(cursussen);
    ASSERT_NE(lesgevers, nullptr);
    ASSERT_TRUE(lesgevers->CDSBrowse()->Locate(S("PS_ID"), cMartens));
    EXPECT_EQ(Rijen(*cursussen->CDSBrowse(), {S("IMV_ID")}), QStringList{S("97403")});

    TBrowseBasisForm* perOpleiding = kies("TBrowseVWOCursistPerOpleidingForm");
    ASSERT_NE(perOpleiding, nullptr);
    TBrowseBasisForm* varianten = meesters(perOpleiding);
    ASSERT_NE(varianten, nullptr);
    EXPECT_EQ(varianten->ClassName(), S("TBrowseVWOIngerichteOpleidingsVariantenForm"));
    // The participants follow the chosen training variant, so this Locate decides which ten rows
    // are counted below. The training area screen works alike with VOG_ID.
    ASSERT_TRUE(varianten->CDSBrowse()->Locate(S("CIO_ID"), 97403));
    EXPECT_EQ(perOpleiding->CDSBrowse()->RecordCount(), 10);

    TBrowseBasisForm* perGebied = kies("TBrowseVWOCursistPerOpleidingsGebiedForm");
    ASSERT_NE(perGebied, nullptr);
    TBrowseBasisForm* gebieden = meesters(perGebied);
    ASSERT_NE(gebieden, nullptr);
    EXPECT_EQ(gebieden->ClassName(), S("TBrowseVWOOpleidingsGebiedenForm"));
    ASSERT_TRUE(gebieden->CDSBrowse()->Locate(S("VOG_ID"), 97501));
    EXPECT_EQ(perGebied->CDSBrowse()->RecordCount(), 10);
    FDialogs.Clear();
}

// Every list of these screens is read with the rights of its screen.
TEST_F(VwolesgeversTest, EachListIsReadWithTheRightsOfItsScreen)
{
    // Pairs each data provider with the one screen whose read right must open it. A provider tied
    // to another screen would refuse its reader.
    const struct
    {
        const char* Provider;
        const char* Scherm;
    } cases[] = {
        {"DSPSelectHuidigPersoneelInDienst", "TBrowseVWOLesgeversForm"},
        {"DSPSelectPersoneelVWOCursussen", "TBrowseVWOCursussenPerLesgeverForm"},
        {"DSPSelectVWOLessenPerLesgever", "TBrowseVWOLessenPerLesGeverForm"},
        {"DSPBrowseVWOLeerkrachtenInJaar", "TVWOBrowseLeerkrachtenInJaarForm"},
        {"DSPBrowseVWOIngerichteOpleidingsVar", "TBrowseVWOIngerichteOpleidingsVariantenForm"},
        {"DSPBrowseVWOOpleidingsGebieden", "TBrowseVWOOpleidingsGebiedenForm"},
        {"DSPBrowseVWOCursistenPerOpleiding", "TBrowseVWOCursistPerOpleidingForm"},
        {"DSPBrowseVWOCursistPerOplGebied", "TBrowseVWOCursistPerOpleidingsGebiedForm"},
    };
    // One user without any rights serves for all the cases; the readers are made in the loop, as
    // each may hold a single right only.
    FServer.CreateUser(S("zonder"));
    const auto zonder = FServer.Login(S("zonder"));
    int gebruiker = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Provider);
        // The counter keeps the names apart, from lezer1 to lezer8, so no reader inherits the
        // right given in an earlier case.
        const QString naam = S("lezer%1").arg(++gebruiker);
        FServer.CreateUser(naam, {{S(c.Scherm), TQumoDBForm::RightRead}});
        const auto lezer = FServer.Login(naam);
        // Both datasets are opened without setting parameters, since the outcome depends on the
        // right and not on the rows. They differ in their connection alone, so the refusal can
        // only come from the user.
        TQumoClientDataSet refused(S(c.Provider));
        refused.SetConnection(zonder);
        EXPECT_THROW(refused.Open(), Exception);
        TQumoClientDataSet read(S(c.Provider));
        read.SetConnection(lezer);
        EXPECT_NO_THROW(read.Open());
        EXPECT_TRUE(read.Active());
    }
}

} // namespace
