// The reports of problematic absences and disciplinary measures, their
// overview and the follow-up of absence codes, opened as the pupil
// counsellor opens them, on the demo school: at Sint-Michiels Rune De
// Backer has an unsent "T" report and Ella Vermeulen a sent one of the old
// layout; Ella has six half days of B in October, Rune two of T.

#include "Frmbrowsebasis.h"
#include "rtl/Literal.h"

#include "Adminprefs.h"
#include "Modaldialogs.h"
#include "Pdftext.h"
#include "Moduletest.h"
#include "Typing.h"
#include "checks/Omrekening.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Datetime.h"
#include "Embeddedserver.h"
#include "school/Schooljobs.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Formmanager.h"
#include "widgets/Lookupedit.h"
#include "widgets/Lookupform.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFocusEvent>
#include <QDialog>
#include <QLineEdit>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// Readable failures.
static void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace {

constexpr int cSintMichiels = 2;
// In the demo data this number is both the pupil's ID and her enrolment's ID. It is used for LL_ID
// here, while 13 also appears in the LP_INUIT_FK checks.
constexpr int cElla = 13;
constexpr int cRune = 16;

// The common ground of the report tests and, through OpvolgingCodesTest, of the follow-up tests.
// Screens are opened by way of their parent lists, widgets are found by object name, and messages
// are read and cleared with Shown().
class MeldingProbAfwTest : public TModuleTest
{
protected:
    MeldingProbAfwTest() : TModuleTest("MeldingProbAfwTest") {}

    void SetUp() override
    {
        TModuleTest::SetUp();
        Schooljobs::RegisterSchoolJobs(FServer.Server());
        LoadModule("attendance");
    }

    // Looks up the ID of a parameter by type and code, so the tests compare foreign keys without
    // knowing the IDs themselves. A code that does not exist gives an empty value.
    QVariant Code(const char* type, const char* code)
    {
        return Value(S("SELECT P_ID FROM PARMTAB WHERE P_TYPE = '%1' AND P_CODE = '%2'").arg(S(type), S(code)));
    }

    // The report screen of a pupil, opened on the pupil list of his
    // institution.
    TQumoDBForm* Meldingen(int llID, int isID = cSintMichiels)
    {
        // Three screens are chained: institutions, pupils, reports. Each one is the master of the
        // next, so each has to stand on the right row before the next is opened. A step that fails
        // records the failure and returns null, which the callers assert.
        auto* instellingen =
            dynamic_cast<TBrowseBasisForm*>(Mgrdock::NewQumoForm(nullptr, S("TAfwIngaveBrowseInstForm")));
        EXPECT_NE(instellingen, nullptr);
        if (!instellingen)
            return nullptr;
        EXPECT_TRUE(instellingen->CDSBrowse()->Locate(S("IS_ID"), isID, TLocateOptions()));
        auto* leerlingen = dynamic_cast<TQumoDBForm*>(instellingen->OpenFormLink(S("Leerlingen")));
        EXPECT_NE(leerlingen, nullptr);
        if (!leerlingen)
            return nullptr;
        EXPECT_TRUE(leerlingen->MainDataSet()->Locate(S("LL_ID"), llID, TLocateOptions()));
        // The report screen gets the pupil list's data source and takes the pupil and the
        // enrolment from its current row.
        auto* form = dynamic_cast<TQumoDBForm*>(
            Mgrdock::NewQumoForm(leerlingen, S("TLLMeldingProbAfwForm"), leerlingen->MainDataSource()));
        EXPECT_NE(form, nullptr);
        return form;
    }

    template <class T>
    static T* Child(QWidget* form, const char* name)
    {
        // The result is null when the name or the type does not fit. The callers use it without a
        // check, so a renamed control shows up here first.
        T* child = form->findChild<T*>(S(name));
        EXPECT_NE(child, nullptr) << name;
        return child;
    }

    // The fields a report needs, typed as the user types them.
    static void VulVerplicht(QWidget* form)
    {
        // The day comes first in the typed date, so this is 20 October 2026. It lies in the school
        // year, which the date check demands for code T.
        Typing::Type(Child<QLineEdit>(form, "DECLBOVERLEGDATUM"), S("20/10/2026"));
        Typing::Type(Child<QLineEdit>(form, "EDLLBEGELEIDERCLBNAAM"), S("Wuyts Karen"));
        Typing::Type(Child<QLineEdit>(form, "EDLLBEGELEIDERCLBTELEFOON"), S("09 222 33 44"));
        Typing::Type(Child<QLineEdit>(form, "EDLLBEGELEIDERNAAM"), S("Smets Ann"));
        Typing::Type(Child<QLineEdit>(form, "EDLLBEGELEIDERTELEFOON"), S("09 230 22 22"));
        Typing::Type(Child<QLineEdit>(form, "EDLPVERANTWNAAM"), S("Vermeulen"));
        // Item 0 is stored as "M", which the first test reads back from the table.
        Kies(Child<QComboBox>(form, "CBLPVERANTWGESLACHT"), 0);
    }

    // Chooses an item of a list as the user does.
    static void Kies(QComboBox* lijst, int item)
    {
        // setCurrentIndex() alone does not emit activated(), which Qt keeps for a choice made by
        // the user. It is emitted by hand, so that a screen listening for that signal reacts as
        // well.
        lijst->setCurrentIndex(item);
        emit lijst->activated(item);
    }

    static QTabWidget* Tabs(QWidget* form) { return Child<QTabWidget>(form, "PCMelding"); }

    // The items the responsible-person dialog offers; it answers with the
    // item `keuze` (-1: cancel).
    static void KiesVerantwoordelijke(QWidget* form, const char* knop, int keuze, QStringList* items = nullptr)
    {
        // The answer is registered before the click, because the click does not return until the
        // modal dialog is closed. The items pointer is copied into the handler, so the list it
        // points to has to live until then.
        Modaldialogs::OnModal<QDialog>([keuze, items](QDialog& dialog) {
            EXPECT_EQ(dialog.objectName(), S("TSelectLPVerantwForm"));
            EXPECT_EQ(dialog.windowTitle(), S("Leerplichtverantwoordelijke"));
            // The choice is an index into the radio buttons as they are found: 0 is "Vader", 1
            // "Moeder", 2 "Voogd", and 3 "Leerling" when it is offered.
            const QList<QRadioButton*> knoppen = dialog.findChildren<QRadioButton*>();
            if (items) {
                items->clear();
                for (QRadioButton* k : knoppen)
                    *items << k->text();
            }
            // An index beyond the last button also cancels, so a dialog with fewer choices is
            // closed and does not leave the test hanging.
            if (keuze < 0 || keuze >= knoppen.size()) {
                dialog.findChild<QPushButton*>(S("BAnnuleren"))->click();
                return;
            }
            knoppen.at(keuze)->setChecked(true);
            dialog.findChild<QPushButton*>(S("BOK"))->click();
        });
        Child<QAbstractButton>(form, knop)->click();
    }

    // Counts the stored rows of job type 19 over all job IDs. Zero after closing a screen
    // therefore means that nothing of that type is left at all.
    int JobRijen() { return Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBTYPE = 19")).toInt(); }

    // Gives the messages since the last call and clears them, so each check sees its own messages
    // only. A step that shows a message has to be followed by this call, or the text turns up in
    // the next check.
    QStringList Shown()
    {
        const QStringList texts = FDialogs.Texts();
        FDialogs.Clear();
        return texts;
    }
};

// --- the report screen

TEST_F(MeldingProbAfwTest, ANewTReportTakesItsDefaultsIsFilledThroughTheWidgetsAndIsReadBack)
{
    TQumoDBForm* form = Meldingen(cElla);
    ASSERT_NE(form, nullptr);
    TDataSet* melding = form->MainDataSet();
    ASSERT_TRUE(melding->Active());
    // The sent report of the old layout shows its own tab.
    EXPECT_EQ(melding->RecordCount(), 1);
    // The tab of the old layout is the last one. Its index is taken from the count, so a tab added
    // before it does no harm.
    const int oud = Tabs(form)->count() - 1;
    EXPECT_TRUE(Tabs(form)->isTabVisible(oud));
    EXPECT_FALSE(Tabs(form)->isTabVisible(1));

    // InsertRecord() starts the record with its defaults. The checks below read them before
    // anything is typed, so they show what the screen itself fills in.
    ASSERT_TRUE(form->InsertRecord());
    EXPECT_EQ(melding->FieldByName(S("LP_INUIT_FK"))->AsInteger(), 13);
    EXPECT_EQ(melding->FieldByName(S("LP_AFWEZIGHEIDSCODE"))->AsString(), S("T"));
    EXPECT_EQ(melding->FieldByName(S("LP_MELDING"))->AsInteger(), 1);
    EXPECT_EQ(melding->FieldByName(S("LP_AANTALBCODE"))->AsInteger(), 0);
    EXPECT_EQ(melding->FieldByName(S("LP_EXTRAINFO"))->AsInteger(), 0);
    EXPECT_EQ(melding->FieldByName(S("LP_STATUSVERZENDING_FKP"))->Value(), Code("EDST", "X"));
    for (const char* veld : {"LP_TOEKOMST1_FKP", "LP_TOEKOMST3_FKP", "LP_TOEKOMST4_FKP"})
        EXPECT_EQ(melding->FieldByName(S(veld))->Value(), Code("PATP", "N")) << veld;
    // The five fields of external parties are numbered from 1 to 5 and start on "00". Cause 1
    // stays empty instead, while cause 2 starts on "00" too.
    for (int i = 1; i <= 5; ++i)
        EXPECT_EQ(melding->FieldByName(S("LP_BETROKKENEXTERNE%1_FKP").arg(i))->Value(), Code("PABE", "00"));
    EXPECT_TRUE(melding->FieldByName(S("LP_OORZAAK1_FKP"))->IsNull());
    EXPECT_EQ(melding->FieldByName(S("LP_OORZAAK2_FKP"))->Value(), Code("PAOZ", "00"));
    // A secondary school fills nothing of the persons itself.
    EXPECT_TRUE(melding->FieldByName(S("LP_LLBEGELEIDERNAAM"))->IsNull());
    // The old tab belongs to the record and not to the screen: it was visible for the sent report
    // and goes away for the new one.
    EXPECT_FALSE(Tabs(form)->isTabVisible(oud));
    // Causes belong to code B only.
    EXPECT_FALSE(Tabs(form)->isTabVisible(2));
    // Old causes 2 to 5 choose among those below "other".
    EXPECT_GE(Child<QComboBox>(form, "CBOorzaak1")->findText(S("Andere oorzaak")), 0);
    // findText() gives -1 for a missing item. The list of cause 2 leaves out "Andere oorzaak"
    // itself and offers what lies below it, such as "Schoolmoeheid".
    EXPECT_EQ(Child<QComboBox>(form, "CBOorzaak2")->findText(S("Andere oorzaak")), -1);
    EXPECT_GE(Child<QComboBox>(form, "CBOorzaak2")->findText(S("Schoolmoeheid")), 0);

    VulVerplicht(form);
    // The number in a box's name is its bit. Boxes 26 and 4 together store (1 << 26) | (1 << 4) =
    // 67108880, and box 3 of the extra information stores 1 << 3 = 8. These are the numbers read
    // back from the table below.
    Child<QCheckBox>(form, "CFBetrokkene26")->setChecked(true);
    Child<QCheckBox>(form, "CFBetrokkene4")->setChecked(true);
    Child<QCheckBox>(form, "CFExtraInfo3")->setChecked(true);
    EXPECT_EQ(Child<QCheckBox>(form, "CFBetrokkene26")->text(), S("CLB"));
    // When the post is refused, the messages the screen showed are printed with the failure.
    ASSERT_TRUE(form->PostRecord()) << Shown().join(S("; ")).toStdString();
    // The new report follows the demo's last one (287001, of De Zonnebloem).
    EXPECT_EQ(Rows(S("SELECT LP_INUIT_FK, LP_AFWEZIGHEIDSCODE, LP_CLBOVERLEGDATUM, LP_LLBEGELEIDERCLBNAAM, "
                     "LP_BETROKKENEXTERNEN, LP_EXTRAINFO, LP_LPVERANTWNAAM, LP_LPVERANTWGESLACHT "
                     "FROM LEERLINGPROBAFW WHERE LP_ID > 287001")),
              QStringList{S("13|T|2026-10-20|Wuyts Karen|%1|8|Vermeulen|M").arg((1 << 26) | (1 << 4))});
    EXPECT_EQ(Shown(), QStringList());
}

TEST_F(MeldingProbAfwTest, CodeBIsEditedButRefusedAtThePostWithTheListBackOnT)
{
    TQumoDBForm* form = Meldingen(cElla);
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(form->InsertRecord());
    VulVerplicht(form);
    auto* code = Child<QComboBox>(form, "CBCode");
    // Item 1 is code "B" and item 0 is "T". The choice reaches the record at once, as the field
    // check below shows.
    Kies(code, 1);
    TDataSet* melding = form->MainDataSet();
    EXPECT_EQ(melding->FieldByName(S("LP_AFWEZIGHEIDSCODE"))->AsString(), S("B"));
    // Code B shows the causes and the tenth and thirtieth dates.
    EXPECT_TRUE(Tabs(form)->isTabVisible(2));
    EXPECT_TRUE(Tabs(form)->isTabVisible(3));
    // Box 20 sets bit 20, the value 1048576. A cause is needed here to show later that going back
    // to T clears it.
    Child<QCheckBox>(form, "CFOorzaak20")->setChecked(true);
    EXPECT_EQ(melding->FieldByName(S("LP_OORZAKEN"))->AsInteger(), 1 << 20);
    // The count gets its first date along with it. Without the date the post would stop on the
    // half days and never show the message about the code.
    melding->FieldByName(S("LP_AANTALBCODE"))->SetAsInteger(4);
    melding->FieldByName(S("LP_DATUMEERSTEBCODE"))->SetAsDate(QDate(2026, 10, 5));
    EXPECT_FALSE(form->PostRecord());
    EXPECT_EQ(Shown(), QStringList{S("Er kan enkel code T doorgestuurd worden.")});
    EXPECT_EQ(code->currentIndex(), 0);
    // The refused record stays in insert mode, so what the user typed is kept and can be posted
    // after the correction.
    EXPECT_EQ(melding->State(), dsInsert);
    // Back on T: the causes are gone and the report posts.
    EXPECT_EQ(melding->FieldByName(S("LP_AFWEZIGHEIDSCODE"))->AsString(), S("T"));
    EXPECT_EQ(melding->FieldByName(S("LP_OORZAKEN"))->AsInteger(), 0);
    EXPECT_FALSE(Tabs(form)->isTabVisible(2));
    // Leaving the list on "T" counts no half days.
    melding->FieldByName(S("LP_AANTALBCODE"))->SetAsInteger(4);
    // The count is cleared when the list loses the focus, not when T is chosen. The event is sent
    // directly to the list, so the test does not depend on which window is active.
    QFocusEvent weg(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(code, &weg);
    EXPECT_EQ(melding->FieldByName(S("LP_AANTALBCODE"))->AsInteger(), 0);
    ASSERT_TRUE(form->PostRecord()) << Shown().join(S("; ")).toStdString();
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM LEERLINGPROBAFW WHERE LP_AFWEZIGHEIDSCODE = 'B'")).toInt(), 0);
}

TEST_F(MeldingProbAfwTest, APrimarySchoolSeesTheSendingPageAloneAndPostsNeitherCode)
{
    // The school type is set before the screen is opened, because the visible tabs are checked
    // right after opening.
    Adminprefs::TypeSchool() = tsBasisSchool;
    TQumoDBForm* form = Meldingen(cElla);
    ASSERT_NE(form, nullptr);
    form->show();
    // Index 1 is the one tab that may be visible; the loop checks the others for being hidden as
    // well.
    for (int i = 0; i < Tabs(form)->count(); ++i)
        EXPECT_EQ(Tabs(form)->isTabVisible(i), i == 1) << i;
    ASSERT_TRUE(form->InsertRecord());
    TDataSet* melding = form->MainDataSet();
    EXPECT_EQ(melding->FieldByName(S("LP_CLBOVERLEGDATUM"))->AsDate(), QDate(2026, 12, 17));
    // A primary school gets "-" in these fields, so they count as filled. The post then gets as
    // far as the check of the code without anything being typed.
    for (const char* veld : {"LP_LLBEGELEIDERCLBNAAM", "LP_LLBEGELEIDERCLBTELEFOON", "LP_LLBEGELEIDERNAAM",
                             "LP_LLBEGELEIDERTELEFOON", "LP_LPVERANTWNAAM"})
        EXPECT_EQ(melding->FieldByName(S(veld))->AsString(), S("-")) << veld;
    EXPECT_EQ(melding->FieldByName(S("LP_LPVERANTWGESLACHT"))->AsString(), S("M"));
    EXPECT_FALSE(form->PostRecord());
    EXPECT_EQ(Shown(), QStringList{S("Basisscholen kunnen geen code T doorsturen.")});
    // T was refused because of the school type. B is refused by the general rule, so a primary
    // school can post neither of the two codes.
    Kies(Child<QComboBox>(form, "CBCodeBasis"), 1);
    EXPECT_FALSE(form->PostRecord());
    EXPECT_EQ(Shown(), QStringList{S("Er kan enkel code T doorgestuurd worden.")});
    form->CancelRecord();
}

TEST_F(MeldingProbAfwTest, ThePostChecksTheHalfDaysAndTheAddressesOfTheResponsiblePersons)
{
    struct TCase
    {
        // Zet changes a record whose required fields are already filled, so the one thing it adds
        // or leaves out decides the outcome. Tekst is the message expected, and an empty text
        // means that the post succeeds.
        const char* Naam;
        std::function<void(TDataSet&)> Zet;
        QString Tekst; // empty: posted
    };
    // 00999 is the entry for "another country" and asks for no address. The other two are real
    // countries, for which street and house number are both required.
    const QVariant andere = Code("PALA", "00999");
    const QVariant nederland = Code("PALA", "00129");
    const QVariant belgie = Code("PALA", "00150");
    const TCase cases[] = {
        {"half days without their first date",
         [](TDataSet& d) { d.FieldByName(S("LP_AANTALBCODE"))->SetAsInteger(3); },
         S("Bij aantal halve dagen afwezig>0 moet datum eerste code ingevuld zijn.")},
        {"the other country without an address",
         [andere](TDataSet& d) { d.FieldByName(S("LP_LPVERANTWLAND_FKP"))->SetValue(andere); }, QString()},
        {"another country without a street",
         [nederland](TDataSet& d) {
             // The house number is given and the street is not. One of the two is not enough for
             // an address.
             d.FieldByName(S("LP_LPVERANTWLAND_FKP"))->SetValue(nederland);
             d.FieldByName(S("LP_LPVERANTWHUISNR"))->SetAsInteger(4);
         },
         S("Bij dit land voor \"Eerste leerplichtverantwoordelijke\" hoort een adres.")},
        {"the second person without a house number",
         [belgie](TDataSet& d) {
             // The second person is checked like the first, but the message names him. Here the
             // street is filled and the house number is missing.
             d.FieldByName(S("LP_LPVERANTWNAAM2"))->SetAsString(S("Peeters"));
             d.FieldByName(S("LP_LPVERANTWLAND2_FKP"))->SetValue(belgie);
             d.FieldByName(S("LP_LPVERANTWSTRAAT2"))->SetAsString(S("Kerkstraat"));
         },
         S("Bij dit land voor \"Tweede leerplichtverantwoordelijke\" hoort een adres.")},
        {"no country", [](TDataSet&) {}, QString()},
    };
    TQumoDBForm* form = Meldingen(cElla);
    ASSERT_NE(form, nullptr);
    TDataSet* melding = form->MainDataSet();
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Naam);
        ASSERT_TRUE(form->InsertRecord());
        VulVerplicht(form);
        c.Zet(*melding);
        // The expected result follows from the text: a case without a message must post and a case
        // with one must not.
        EXPECT_EQ(form->PostRecord(), c.Tekst.isEmpty());
        EXPECT_EQ(Shown(), c.Tekst.isEmpty() ? QStringList() : QStringList{c.Tekst});
        // A refused record is still being inserted, so it is cancelled before the next round
        // inserts its own. A posted one stays in the table.
        if (!c.Tekst.isEmpty())
            form->CancelRecord();
    }
}

TEST_F(MeldingProbAfwTest, TheCLBDateLiesInTheWorkYearUnlessTheCodeIsB)
{
    TQumoDBForm* form = Meldingen(cElla);
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(form->InsertRecord());
    TField* datum = form->MainDataSet()->FieldByName(S("LP_CLBOVERLEGDATUM"));
    // 31 August 2027 is the last day of the work year and is accepted. 31 August 2026, one day
    // before its start, is refused below.
    datum->SetAsDate(QDate(2027, 8, 31));
    EXPECT_EQ(datum->AsDate(), QDate(2027, 8, 31));
    // The field refuses the value when it is set, not at the post. RunUserAction() turns the
    // refusal into a message and returns false, so the test can go on.
    EXPECT_FALSE(TQumoForm::RunUserAction([datum] { datum->SetAsDate(QDate(2026, 8, 31)); }));
    EXPECT_EQ(Shown(), QStringList{S("Datum overleg CLB ligt niet in huidig schooljaar : \"31/08/2026\"")});
    // The refused date has not replaced the earlier one.
    EXPECT_EQ(datum->AsDate(), QDate(2027, 8, 31));
    Kies(Child<QComboBox>(form, "CBCode"), 1);
    // The same date that was refused under T is accepted under B, so the check looks at the code
    // of the record at that moment.
    EXPECT_TRUE(TQumoForm::RunUserAction([datum] { datum->SetAsDate(QDate(2026, 8, 31)); }));
    EXPECT_EQ(datum->AsDate(), QDate(2026, 8, 31));
    form->CancelRecord();
}

// --- fetching from the absences

TEST_F(MeldingProbAfwTest, FetchingTFillsOnlyTheDatesAndBTheCountToo)
{
    TQumoDBForm* form = Meldingen(cRune);
    ASSERT_NE(form, nullptr);
    TDataSet* melding = form->MainDataSet();
    ASSERT_TRUE(melding->Locate(S("LP_ID"), 1, TLocateOptions()));
    // Fetching is off while the report is only being looked at; it becomes possible once the
    // record is being edited.
    EXPECT_FALSE(Enabled(form, "AOphalen"));
    ASSERT_TRUE(form->EditRecord());
    // The stored date is cleared first, so the date found afterwards can only come from the fetch.
    melding->FieldByName(S("LP_DATUMEERSTEBCODE"))->Clear();
    Trigger(form, "AOphalen");
    EXPECT_EQ(Shown(), QStringList());
    EXPECT_EQ(melding->FieldByName(S("LP_DATUMEERSTEBCODE"))->AsDate(), QDate(2026, 10, 14));
    // The pupil has two half days of T, yet the count stays 0: for T the fetch brings the dates
    // and leaves the number alone.
    EXPECT_EQ(melding->FieldByName(S("LP_AANTALBCODE"))->AsInteger(), 0);
    EXPECT_TRUE(melding->FieldByName(S("LP_DATUMTWEEDEBCODE"))->IsNull());
    form->CancelRecord();
    // The rows of the job stay on the server as long as the screen is open. Deleting the screen
    // removes them, even though the edit was cancelled.
    EXPECT_GT(JobRijen(), 0);
    delete form;
    EXPECT_EQ(JobRijen(), 0);

    // Ella's B: the count and the first date; she has no T.
    form = Meldingen(cElla);
    ASSERT_NE(form, nullptr);
    melding = form->MainDataSet();
    ASSERT_TRUE(form->InsertRecord());
    Trigger(form, "AOphalen");
    // Nothing found gives a message and leaves the date empty. The record stays in insert mode, so
    // the same report can go on with code B.
    EXPECT_EQ(Shown(), QStringList{S("Geen afwezigheden gevonden met code T")});
    EXPECT_TRUE(melding->FieldByName(S("LP_DATUMEERSTEBCODE"))->IsNull());
    Kies(Child<QComboBox>(form, "CBCode"), 1);
    Trigger(form, "AOphalen");
    EXPECT_EQ(Shown(), QStringList());
    // The six half days of October give the count and the first date. The second date belongs to
    // the tenth half day, which six do not reach, so it stays empty.
    EXPECT_EQ(melding->FieldByName(S("LP_AANTALBCODE"))->AsInteger(), 6);
    EXPECT_EQ(melding->FieldByName(S("LP_DATUMEERSTEBCODE"))->AsDate(), QDate(2026, 10, 5));
    EXPECT_TRUE(melding->FieldByName(S("LP_DATUMTWEEDEBCODE"))->IsNull());
    form->CancelRecord();
    // Closing the screen cleans its job.
    EXPECT_GT(JobRijen(), 0);
    delete form;
    EXPECT_EQ(JobRijen(), 0);
}

TEST_F(MeldingProbAfwTest, Job19DatesAreTheFirstTenthAndThirtiethHalfDayOfTheEnrolment)
{
    // Ella stays away 16 more school days in November: 38 half days of B.
    QStringList rijen;
    int id = 9100;
    // From 2 to 23 November there are 16 weekdays, and each gives a morning and an afternoon: 32
    // half days. With the six of October that makes 38, enough for the thirtieth.
    for (QDate dag(2026, 11, 2); dag <= QDate(2026, 11, 23); dag = dag.addDays(1)) {
        if (dag.dayOfWeek() > 5)
            continue;
        for (const char* deel : {"V", "N"})
            rijen << S("(%1, 13, 13, '%2', '%3', 'B', 'B', 'B', 0)").arg(id++).arg(dag.toString(Qt::ISODate), S(deel));
    }
    Exec(S("INSERT INTO LEERLINGAFWEZIGHEID (LAF_ID, LAF_LEERLING_FK, LAF_INUIT_FK, LAF_DATUM, LAF_DAGDEEL, LAF_CODE, "
           "LAF_CODEEIGEN, LAF_CODEDISCIMUS, LAF_FLAGS) VALUES ")
         + rijen.join(S(", ")));
    const int jobID = int(FServer.Session()->GetNewID(S("GEN_JOBID")));
    // The last value is the enrolment. The others are the code, the institution, the last day that
    // counts and the settings of the count.
    FServer.Session()->ExecuteJob(19, jobID, QVariantList{S("B"), cSintMichiels, QDate(2026, 12, 17), 8, true, 0, 13});
    // October holds numbers 1 to 6. 2 November adds 7 and 8, 3 November 9 and 10, so the tenth is
    // on 3 November. The thirtieth is the last of 24 half days in November, on the twelfth school
    // day, 17 November.
    EXPECT_EQ(Rows(S("SELECT J_INTEGER5, J_DATE1, J_DATE2, J_DATE3 FROM JOBDATA WHERE J_JOBID = %1").arg(jobID)),
              QStringList{S("13|2026-10-05|2026-11-03|2026-11-17")});
    // Counting one enrolment keeps its row whatever the count.
    FServer.Session()->ExecuteJob(19, jobID, QVariantList{S("T"), cSintMichiels, QDate(2026, 12, 17), 0, true, 0, 13});
    // The second run used the same job ID, and only its own row is found. A new run therefore
    // replaces the rows of the one before it. The count 0 keeps its row because a single enrolment
    // was asked for.
    EXPECT_EQ(Rows(S("SELECT J_INTEGER5, J_INTEGER4 FROM JOBDATA WHERE J_JOBID = %1").arg(jobID)),
              QStringList{S("13|0")});
}

TEST_F(MeldingProbAfwTest, AMissingSpecialEntryStopsTheScreenWithItsInternalError)
{
    const std::pair<const char*, const char*> cases[] = {
        {"P_TYPE = 'EDST' AND P_CODE = 'V'", "Interne fout. Kon waarde \"verzonden\" status niet ophalen."},
        {"P_TYPE = 'PAOZ' AND P_CODE = '15'", "Interne fout. Kon waarde \"andere\" oorzaak niet ophalen."},
        {"P_TYPE = 'PABE' AND P_CODE = '23'", "Interne fout. Kon waarde \"andere\" betrokkene niet ophalen."},
        {"P_TYPE = 'PALA' AND P_CODE = '00999'", "Interne fout. Kon waarde \"ander\" land niet ophalen."},
    };
    for (const auto& [rij, tekst] : cases) {
        SCOPED_TRACE(rij);
        // A "Q" before the code hides the entry from a search by code while the row and its ID
        // remain, so records that point to it stay valid.
        Exec(S("UPDATE PARMTAB SET P_CODE = 'Q' || P_CODE WHERE ") + S(rij));
        QString fout;
        // The error may come out as an exception or as a shown message; either one counts, as long
        // as the text is in it.
        try {
            Meldingen(cRune);
        } catch (const std::exception& e) {
            fout = QString::fromUtf8(e.what());
        }
        // Taking the messages here also clears them, so the next round cannot pass on the text of
        // this one.
        const QStringList getoond = Shown();
        EXPECT_TRUE(fout.contains(S(tekst)) || getoond.contains(S(tekst))) << fout.toStdString();
        // SUBSTR from position 2 takes the "Q" off again, so that each round misses one entry
        // only. The limit to four types keeps codes of other types that start with a Q as they
        // are.
        Exec(S("UPDATE PARMTAB SET P_CODE = SUBSTR(P_CODE, 2) WHERE P_CODE LIKE 'Q%' AND P_TYPE IN ('EDST', 'PAOZ', "
               "'PABE', 'PALA')"));
        // A screen that was opened in spite of the error is deleted, so the next round starts with
        // a new one that looks up its entries again.
        for (TQumoForm* form : FormManager().OpenForms())
            if (form->ClassName() == S("TLLMeldingProbAfwForm"))
                delete form;
    }
}

TEST_F(MeldingProbAfwTest, WithoutAnEnrolmentInTheMasterNoReportIsMade)
{
    // Meldingen() is not used here, because its pupil list does supply an enrolment. This dataset
    // is opened for the pupil alone and stands in as the master.
    auto* bron = new TQumoClientDataSet(S("DSPSelectLPVerantw"));
    bron->SetConnection(FServer.Connection());
    bron->ParamByName(S("LL_ID"))->SetValue(cElla);
    bron->Open();
    TDataSource source(bron);
    auto* form = dynamic_cast<TQumoDBForm*>(Mgrdock::NewQumoForm(nullptr, S("TLLMeldingProbAfwForm"), &source));
    ASSERT_NE(form, nullptr);
    EXPECT_FALSE(form->InsertRecord());
    EXPECT_EQ(Shown(), QStringList{S("Inschrijving van de leerling niet teruggevonden")});
    // The form goes first, as it is bound to the data source, which in turn reads the dataset.
    // Only then is the dataset deleted.
    delete form;
    delete bron;
}

// --- the responsible persons and the counsellors

TEST_F(MeldingProbAfwTest, ThePupilIsOfferedPast6570DaysAndAParentBringsHisAddress)
{
    // Ella's father lives in the Netherlands; her mother has no address.
    Exec(S("INSERT INTO GEMEENTE (GM_ID, GM_POSTNUMMER, GM_DEELGEMEENTE, GM_LAND_FK) "
           "SELECT 9901, '4511', 'Breskens', LN_ID FROM LANDEN WHERE LN_NISCODE = '00129'"));
    // The address points to the municipality inserted just before, and the father below points to
    // the address, so the three statements have to stay in this order.
    Exec(S("INSERT INTO LEERLINGADRES (LA_ID, LA_LEERLING_FK, LA_STRAAT, LA_STRAATNR, LA_STRAATBUS, LA_GEMEENTE_FK) "
           "VALUES (9901, 13, 'Een heel lange straatnaam aan de Westerschelde', '17', 'b2', 9901)"));
    // The limit counts days. 6570 is 18 times 365 without the leap days, so the birth date becomes
    // 21 December 2008, four days short of eighteen years. On this day the pupil is not offered
    // yet.
    Exec(S("UPDATE LEERLING SET LL_VADERNAAM = 'Vermeulen', LL_VADERVOORNAAM = 'Tom', LL_VADERADRES_FK = 9901, "
           "LL_MOEDERNAAM = 'Claes', LL_MOEDERVOORNAAM = 'Eva', LL_MOEDERADRES_FK = NULL, "
           "LL_GEBOORTEDATUM = '%1' WHERE LL_ID = 13")
             .arg(QDate(2026, 12, 17).addDays(-6570).toString(Qt::ISODate)));
    TQumoDBForm* form = Meldingen(cElla);
    ASSERT_NE(form, nullptr);
    TDataSet* melding = form->MainDataSet();
    ASSERT_TRUE(form->InsertRecord());
    QStringList items;
    KiesVerantwoordelijke(form, "BVerantw1", 0, &items);
    EXPECT_EQ(items, (QStringList{S("Vader"), S("Moeder"), S("Voogd")}));
    EXPECT_EQ(melding->FieldByName(S("LP_LPVERANTWNAAM"))->AsString(), S("Vermeulen"));
    EXPECT_EQ(melding->FieldByName(S("LP_LPVERANTWVOORNAAM"))->AsString(), S("Tom"));
    EXPECT_EQ(melding->FieldByName(S("LP_LPVERANTWGESLACHT"))->AsString(), S("M"));
    // The field takes 33 characters. The street is cut after "aan de" with the blank behind it, so
    // the stored text ends in a space.
    EXPECT_EQ(melding->FieldByName(S("LP_LPVERANTWSTRAAT"))->AsString(),
              S("Een heel lange straatnaam aan de Westerschelde").left(33));
    // The house number is text in the address and a number in the report: '17' becomes 17. The box
    // number stays text.
    EXPECT_EQ(melding->FieldByName(S("LP_LPVERANTWHUISNR"))->AsInteger(), 17);
    EXPECT_EQ(melding->FieldByName(S("LP_LPVERANTWBUSNUMMER"))->AsString(), S("b2"));
    EXPECT_EQ(melding->FieldByName(S("LP_LPVERANTWGEMEENTE_FK"))->AsInteger(), 9901);
    // The country is not in the address itself. It is found through the municipality, whose
    // country has the code 00129, and that code leads to the entry of type PALA.
    EXPECT_EQ(melding->FieldByName(S("LP_LPVERANTWLAND_FKP"))->Value(), Code("PALA", "00129"));

    // The mother clears the address; cancelling changes nothing.
    KiesVerantwoordelijke(form, "BVerantw2", 1);
    EXPECT_EQ(melding->FieldByName(S("LP_LPVERANTWNAAM2"))->AsString(), S("Claes"));
    EXPECT_EQ(melding->FieldByName(S("LP_LPVERANTWGESLACHT2"))->AsString(), S("V"));
    // She has no address, so the street and the country of the second person are left empty.
    // Nothing is taken over from the first person.
    EXPECT_TRUE(melding->FieldByName(S("LP_LPVERANTWSTRAAT2"))->IsNull());
    EXPECT_TRUE(melding->FieldByName(S("LP_LPVERANTWLAND2_FKP"))->IsNull());
    // Cancelling leaves the name filled by the choice before it.
    KiesVerantwoordelijke(form, "BVerantw2", -1);
    EXPECT_EQ(melding->FieldByName(S("LP_LPVERANTWNAAM2"))->AsString(), S("Claes"));
    form->CancelRecord();

    // A day older, Ella may answer for herself.
    Exec(S("UPDATE LEERLING SET LL_GEBOORTEDATUM = '%1' WHERE LL_ID = 13")
             .arg(QDate(2026, 12, 17).addDays(-6571).toString(Qt::ISODate)));
    // The birth date was changed in the database while the screen stayed open. The fourth choice
    // still appears below, so the screen looks at the date anew and does not keep the one from
    // opening.
    ASSERT_TRUE(form->InsertRecord());
    // Index 3 is the fourth item, "Leerling", which exists only from 6571 days on. With one day
    // less this choice would cancel the dialog.
    KiesVerantwoordelijke(form, "BVerantw1", 3, &items);
    EXPECT_EQ(items, (QStringList{S("Vader"), S("Moeder"), S("Voogd"), S("Leerling")}));
    EXPECT_EQ(melding->FieldByName(S("LP_LPVERANTWNAAM"))->AsString(), S("Vermeulen"));
    EXPECT_EQ(melding->FieldByName(S("LP_LPVERANTWVOORNAAM"))->AsString(), S("Ella"));
    EXPECT_EQ(melding->FieldByName(S("LP_LPVERANTWGESLACHT"))->AsString(), S("V"));
    form->CancelRecord();
}

TEST_F(MeldingProbAfwTest, PhonesAreNormalisedOnlyWithTheDatabaseOption)
{
    TQumoDBForm* form = Meldingen(cElla);
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(form->InsertRecord());
    TDataSet* melding = form->MainDataSet();
    Typing::Type(Child<QLineEdit>(form, "EDLLBEGELEIDERTELEFOON"), S("09/230.22.22"));
    // Without the option the number is stored exactly as typed, including the slash and the dots.
    EXPECT_EQ(melding->FieldByName(S("LP_LLBEGELEIDERTELEFOON"))->AsString(), S("09/230.22.22"));
    form->CancelRecord();
    // The screen is closed before the option changes, so the second half of the test works with a
    // screen that was opened with it on.
    delete form;

    Exec(S("INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING) VALUES (9902, 'DBPAR', 'FTEL', 'Telefoon')"));
    // The options are read into the data module, so the new row has no effect until they are
    // loaded again.
    FDM->LoadDBParams();
    form = Meldingen(cElla);
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(form->InsertRecord());
    melding = form->MainDataSet();
    Typing::Type(Child<QLineEdit>(form, "EDLLBEGELEIDERTELEFOON"), S("09/230.22.22"));
    // The expected text is made by the conversion itself from the bare digits, so the test does
    // not fix a notation. It does show that the slash and dots make no difference.
    EXPECT_EQ(melding->FieldByName(S("LP_LLBEGELEIDERTELEFOON"))->AsString(), Omrekening::ChangePhoneFormat(S("092302222")));
    // Makes sure the number really changed; the check above would also pass if the conversion
    // happened to give the typed text.
    EXPECT_NE(melding->FieldByName(S("LP_LLBEGELEIDERTELEFOON"))->AsString(), S("09/230.22.22"));
    // The CLB contact brings his phone, normalised too.
    Modaldialogs::OnModal<TLookupForm>([](TLookupForm& dialog) {
        // The answer to the lookup is registered before the button is clicked, because the click
        // waits for the dialog. The first letters are enough to find the person.
        EXPECT_TRUE(dialog.Search(S("wuy")));
        dialog.accept();
    });
    Child<QAbstractButton>(form, "BCLBBegeleider")->click();
    EXPECT_EQ(melding->FieldByName(S("LP_LLBEGELEIDERCLBNAAM"))->AsString(), S("Wuyts Karen"));
    EXPECT_EQ(melding->FieldByName(S("LP_LLBEGELEIDERCLBTELEFOON"))->AsString(),
              Omrekening::ChangePhoneFormat(S("09 222 33 44")));
    // The school's counsellor from the persons of Ella's actions.
    Modaldialogs::OnModal<TLookupForm>([](TLookupForm& dialog) {
        EXPECT_TRUE(dialog.Search(S("cop")));
        dialog.accept();
    });
    Child<QAbstractButton>(form, "BBegeleider")->click();
    EXPECT_EQ(melding->FieldByName(S("LP_LLBEGELEIDERNAAM"))->AsString(), S("Coppens Pieter"));
    form->CancelRecord();
}

// --- who may change a report

TEST_F(MeldingProbAfwTest, ASentReportAndAnotherEnrolmentsReportCannotBeChangedNorWrittenToTheServer)
{
    // Ella was in De Zonnebloem's after-school care in September as well.
    Exec(S("INSERT INTO INUIT (IU_ID, IU_LEERLING_FK, IU_SCHOOL_FK, IU_DATUMINSCHRIJVING, IU_DATUMUITSCHRIJVING) "
           "VALUES (900, 13, 1, '2026-09-01', '2026-09-30')"));
    // The report has the status "X", like one that is not sent. Only its enrolment 900 differs
    // from the 13 on the screen, so the refusal below can have no other reason.
    Exec(S("INSERT INTO LEERLINGPROBAFW (LP_ID, LP_INUIT_FK, LP_AFWEZIGHEIDSCODE, LP_STATUSVERZENDING_FKP, "
           "LP_CLBOVERLEGDATUM, LP_LLBEGELEIDERCLBNAAM, LP_LLBEGELEIDERCLBTELEFOON, LP_LLBEGELEIDERNAAM, "
           "LP_LLBEGELEIDERTELEFOON, LP_TOEKOMST1_FKP, LP_TOEKOMST3_FKP, LP_TOEKOMST4_FKP, LP_LPVERANTWNAAM, "
           "LP_LPVERANTWGESLACHT) SELECT 900, 900, 'T', X.P_ID, '2026-09-20', '-', '-', '-', '-', N.P_ID, N.P_ID, "
           "N.P_ID, '-', 'M' FROM PARMTAB X, PARMTAB N WHERE X.P_TYPE = 'EDST' AND X.P_CODE = 'X' "
           "AND N.P_TYPE = 'PATP' AND N.P_CODE = 'N'"));
    TQumoDBForm* form = Meldingen(cElla);
    ASSERT_NE(form, nullptr);
    TDataSet* melding = form->MainDataSet();
    EXPECT_EQ(melding->RecordCount(), 2);
    // Report 2 is locked because it was sent, report 900 because it belongs to another enrolment.
    // Both appear in the list, as the count of 2 shows.
    for (int lpID : {2, 900}) {
        SCOPED_TRACE(lpID);
        ASSERT_TRUE(melding->Locate(S("LP_ID"), lpID, TLocateOptions()));
        EXPECT_FALSE(form->CanEdit());
        EXPECT_FALSE(form->CanDelete());
        EXPECT_FALSE(form->EditRecord());
        // The one message comes from EditRecord(); asking CanEdit() and CanDelete() shows nothing.
        EXPECT_EQ(Shown().size(), 1);
    }

    // Written past the screen, the server refuses both, and setting "V".
    const auto schrijf = [this](int lpID, const std::function<void(TDataSet&)>& zet) {
        // A dataset of its own writes through the same provider as the screen, but without the
        // screen's checks. What is refused here is therefore refused by the server.
        TQumoClientDataSet ds(S("DSPLLMeldingProbAfw"));
        ds.SetConnection(FServer.Connection());
        ds.ParamByName(S("LL_ID"))->SetValue(cElla);
        ds.ParamByName(S("SJVAN"))->SetValue(QDate(2026, 9, 1));
        ds.ParamByName(S("SJTOT"))->SetValue(QDate(2027, 8, 31));
        // The enrolment is passed as the screen would pass it. It is what makes report 900, of
        // enrolment 900, a foreign one.
        ds.ParamByName(S("IU_ID"))->SetValue(13);
        ds.SetIDField(S("LP_ID"));
        ds.Open();
        EXPECT_TRUE(ds.Locate(S("LP_ID"), lpID, TLocateOptions()));
        ds.Edit();
        zet(ds);
        ds.Post();
        return ds.ApplyUpdates(0) == 0;
    };
    EXPECT_ANY_THROW(schrijf(2, [](TDataSet& d) { d.FieldByName(S("LP_LLBEGELEIDERNAAM"))->SetAsString(S("X")); }));
    EXPECT_ANY_THROW(schrijf(900, [](TDataSet& d) { d.FieldByName(S("LP_LLBEGELEIDERNAAM"))->SetAsString(S("X")); }));
    // Report 901 is unsent and belongs to enrolment 13, so it may be changed. It is the
    // counterpart that shows the server does not refuse everything.
    Exec(S("INSERT INTO LEERLINGPROBAFW (LP_ID, LP_INUIT_FK, LP_AFWEZIGHEIDSCODE, LP_STATUSVERZENDING_FKP, "
           "LP_CLBOVERLEGDATUM, LP_LLBEGELEIDERCLBNAAM, LP_LLBEGELEIDERCLBTELEFOON, LP_LLBEGELEIDERNAAM, "
           "LP_LLBEGELEIDERTELEFOON, LP_TOEKOMST1_FKP, LP_TOEKOMST3_FKP, LP_TOEKOMST4_FKP, LP_LPVERANTWNAAM, "
           "LP_LPVERANTWGESLACHT) SELECT 901, 13, 'T', X.P_ID, '2026-10-20', '-', '-', '-', '-', N.P_ID, N.P_ID, "
           "N.P_ID, '-', 'M' FROM PARMTAB X, PARMTAB N WHERE X.P_TYPE = 'EDST' AND X.P_CODE = 'X' "
           "AND N.P_TYPE = 'PATP' AND N.P_CODE = 'N'"));
    const QVariant verzonden = Code("EDST", "V");
    // The report itself may be changed, so the exception can only come from the new status.
    EXPECT_ANY_THROW(schrijf(901, [verzonden](TDataSet& d) {
        d.FieldByName(S("LP_STATUSVERZENDING_FKP"))->SetValue(verzonden);
    }));
    EXPECT_NO_THROW(schrijf(901, [](TDataSet& d) { d.FieldByName(S("LP_LLBEGELEIDERNAAM"))->SetAsString(S("Y")); }));
    // Read from the table, the two locked reports still have their old counsellor, and 901 has the
    // "Y" of the one change that was allowed.
    EXPECT_EQ(Rows(S("SELECT LP_ID, LP_LLBEGELEIDERNAAM FROM LEERLINGPROBAFW WHERE LP_ID IN (2, 900, 901) ORDER BY 1")),
              (QStringList{S("2|Smets Ann"), S("900|-"), S("901|Y")}));

    // The screen refuses the sent status before the server sees it.
    dynamic_cast<TQumoClientDataSet*>(melding)->Reopen();
    // Report 901 was inserted and changed outside the screen, so the dataset had to be reopened
    // before it could be found here.
    ASSERT_TRUE(melding->Locate(S("LP_ID"), 901, TLocateOptions()));
    ASSERT_TRUE(form->EditRecord());
    // The status field refuses the value when it is set, as the date does in the work year test,
    // so no post is needed to see the message.
    EXPECT_FALSE(TQumoForm::RunUserAction(
        [melding, verzonden] { melding->FieldByName(S("LP_STATUSVERZENDING_FKP"))->SetValue(verzonden); }));
    EXPECT_EQ(Shown(), QStringList{S("Status kan niet manueel op verzonden worden gezet.")});
    form->CancelRecord();
}

// --- the overview

TEST_F(MeldingProbAfwTest, TheOverviewListsThePupilsWithReportsAndOpensTheirReports)
{
    auto* instellingen =
        dynamic_cast<TBrowseBasisForm*>(Mgrdock::NewQumoForm(nullptr, S("TAfwConsultBrowseInstellingenForm")));
    ASSERT_NE(instellingen, nullptr);
    ASSERT_TRUE(instellingen->CDSBrowse()->Locate(S("IS_ID"), cSintMichiels, TLocateOptions()));
    // The link opens the overview for the institution on which the list stands, hence the Locate
    // before it.
    auto* overzicht =
        dynamic_cast<TQumoDBForm*>(instellingen->OpenFormLink(S("Meldingen problematische afwezigheden")));
    ASSERT_NE(overzicht, nullptr);
    ASSERT_EQ(overzicht->ClassName(), S("TOverzichtMeldingProbAfwForm"));
    TDataSet* rijen = overzicht->MainDataSet();
    QStringList namen;
    for (rijen->First(); !rijen->Eof(); rijen->Next())
        namen << rijen->FieldByName(S("LL_NAAM"))->AsString() + S("|") + rijen->FieldByName(S("AANTALMELDINGEN"))->AsString();
    // Each pupil has one row with the number of reports, in the order of the names. Pupils without
    // a report are not in the list.
    EXPECT_EQ(namen, (QStringList{S("De Backer|1"), S("Vermeulen|1")}));
    EXPECT_EQ(rijen->FieldByName(S("AANTALMELDINGEN"))->DisplayLabel(), S("Aantal meldingen"));
    // The reports open for the current row of the overview. His single report is unsent, which is
    // why it can be edited, unlike the sent one of the other pupil.
    ASSERT_TRUE(rijen->Locate(S("LL_ID"), cRune, TLocateOptions()));
    auto* meldingen = dynamic_cast<TQumoDBForm*>(overzicht->OpenFormLink(S("Meldingen")));
    ASSERT_NE(meldingen, nullptr);
    EXPECT_EQ(meldingen->ClassName(), S("TLLMeldingProbAfwForm"));
    EXPECT_EQ(meldingen->MainDataSet()->RecordCount(), 1);
    EXPECT_TRUE(meldingen->CanEdit());
}

TEST_F(MeldingProbAfwTest, TheReportIsSavedBeforeItsFichePrintsAndTheOverviewPrintsItsSchoolYear)
{
    QTemporaryDir dir;
    TQumoDBForm* form = Meldingen(cElla);
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(form->InsertRecord());
    VulVerplicht(form);
    const QString fiche = dir.filePath(S("fiche.pdf"));
    // The record is still being inserted at this point. The export posts it first, since the
    // printed form carries the number that the report gets on saving.
    form->ReportExport(QString(), S("PDF"), fiche, false);
    EXPECT_EQ(Shown(), QStringList());
    // The demo's own report of this enrolment is number 2, so a higher number has to be the new
    // one.
    const QVariant lpID = Value(S("SELECT MAX(LP_ID) FROM LEERLINGPROBAFW WHERE LP_INUIT_FK = 13"));
    EXPECT_GT(lpID.toInt(), 2);
    EXPECT_NE(form->MainDataSet()->State(), dsInsert);
    const QString tekst = Pdftext::Text(fiche);
    EXPECT_TRUE(tekst.contains(S("Melding nr. %1").arg(lpID.toInt()))) << tekst.toStdString();
    EXPECT_TRUE(tekst.contains(S("Wuyts Karen"))) << tekst.toStdString();

    auto* instellingen =
        dynamic_cast<TBrowseBasisForm*>(Mgrdock::NewQumoForm(nullptr, S("TAfwConsultBrowseInstellingenForm")));
    ASSERT_NE(instellingen, nullptr);
    ASSERT_TRUE(instellingen->CDSBrowse()->Locate(S("IS_ID"), cSintMichiels, TLocateOptions()));
    auto* overzicht =
        dynamic_cast<TQumoDBForm*>(instellingen->OpenFormLink(S("Meldingen problematische afwezigheden")));
    ASSERT_NE(overzicht, nullptr);
    const QString lijst = dir.filePath(S("overzicht.pdf"));
    overzicht->ReportExport(QString(), S("PDF"), lijst, false);
    const QString overzichtTekst = Pdftext::Text(lijst);
    // Formats a day with the program's own date function, so the expected text follows whatever
    // short date notation is set.
    const auto kort = [](const QDate& d) { return Sysutils::DateToStr(Sysutils::QDateToDateTime(d)); };
    // The printed school year ends on 30 June, while the CLB date is accepted up to 31 August.
    EXPECT_TRUE(overzichtTekst.contains(S("Schooljaar van %1 tot %2").arg(kort(QDate(2026, 9, 1)), kort(QDate(2027, 6, 30)))))
        << overzichtTekst.toStdString();
    EXPECT_TRUE(overzichtTekst.contains(S("De Backer")));
    EXPECT_TRUE(overzichtTekst.contains(S("Vermeulen")));
}

// --- the follow-up of absence codes

enum { twtZerozu, twtEigen, twtDiscimus };

// The follow-up screen's controls, found by name.
struct TOpvolging
{
    // The other pointers are children of this form and are valid as long as it exists. When it is
    // null the rest is null too, so the tests assert this one only.
    TQumoDBForm* Form = nullptr;
    QDateEdit* TotDatum = nullptr;
    TQumoLookupEdit* Instelling = nullptr;
    QRadioButton* Tellen = nullptr;
    QRadioButton* Checks = nullptr;
    QComboBox* WelkeCode = nullptr;
    QComboBox* Zerozu = nullptr;
    QComboBox* Eigen = nullptr;
    QComboBox* Discimus = nullptr;
    // The number of half days that has to be exceeded: with 2, a pupil is listed from the third
    // half day on.
    QSpinBox* MeerDan = nullptr;
    QListWidget* LijstChecks = nullptr;
    QCheckBox* EnkelEigen = nullptr;
    // One button with two tasks: the first click runs the check, the second clears the result. Its
    // caption tells which of the two comes next.
    QPushButton* Actie = nullptr;
    QGroupBox* Keuze = nullptr;
};

// Builds on the report fixture for its start-up, its ways of finding controls and its count of job
// rows. A test either lets the real job 19 run or replaces it with the recorder of NeemJobOp().
class OpvolgingCodesTest : public MeldingProbAfwTest
{
protected:
    TOpvolging Opvolging(int isID = cSintMichiels)
    {
        TOpvolging o;
        auto* instellingen =
            dynamic_cast<TBrowseBasisForm*>(Mgrdock::NewQumoForm(nullptr, S("TAfwConsultBrowseInstellingenForm")));
        EXPECT_NE(instellingen, nullptr);
        if (!instellingen)
            return o;
        EXPECT_TRUE(instellingen->CDSBrowse()->Locate(S("IS_ID"), isID, TLocateOptions()));
        // The screen is opened through its link on the institution list, so it starts with the
        // institution on which that list stands.
        o.Form = dynamic_cast<TQumoDBForm*>(instellingen->OpenFormLink(S("Opvolging codes")));
        EXPECT_NE(o.Form, nullptr);
        if (!o.Form)
            return o;
        EXPECT_EQ(o.Form->ClassName(), S("TOpvolgingCodesForm"));
        o.Form->show();
        o.TotDatum = Child<QDateEdit>(o.Form, "DETotDatum");
        o.Instelling = Child<TQumoLookupEdit>(o.Form, "LEInstelling");
        o.Tellen = Child<QRadioButton>(o.Form, "RBTellen");
        o.Checks = Child<QRadioButton>(o.Form, "RBChecks");
        o.WelkeCode = Child<QComboBox>(o.Form, "CBWelkeCode");
        o.Zerozu = Child<QComboBox>(o.Form, "CBZerozu");
        o.Eigen = Child<QComboBox>(o.Form, "CBEigen");
        o.Discimus = Child<QComboBox>(o.Form, "CBDiscimus");
        o.MeerDan = Child<QSpinBox>(o.Form, "SEMeerDan");
        o.LijstChecks = Child<QListWidget>(o.Form, "LBChecks");
        o.EnkelEigen = Child<QCheckBox>(o.Form, "CBEnkelEigen");
        o.Actie = Child<QPushButton>(o.Form, "BActie");
        o.Keuze = Child<QGroupBox>(o.Form, "GBKeuze");
        return o;
    }

    static QStringList Resultaat(const TOpvolging& o)
    {
        QStringList rows;
        TDataSet* d = o.Form->MainDataSet();
        // A closed dataset gives an empty list, just as an open one without rows does. A test that
        // needs the difference has to look at Active() itself.
        if (!d->Active())
            return rows;
        // A row reads name, half days, own and others, such as "Vermeulen|6|6|0". For the checks
        // on periods the same columns hold numbers of periods.
        for (d->First(); !d->Eof(); d->Next())
            rows << S("%1|%2|%3|%4")
                        .arg(d->FieldByName(S("LL_NAAM"))->AsString())
                        .arg(d->FieldByName(S("AANTALHALVEDAGEN"))->AsInteger())
                        .arg(d->FieldByName(S("AANTALEIGEN"))->AsInteger())
                        .arg(d->FieldByName(S("AANTALANDERE"))->AsInteger());
        return rows;
    }

    // Records what the screen sends to job 19.
    QList<QVariantList>& NeemJobOp()
    {
        // Registered after the one from SetUp, this handler takes the place of the real job 19. It
        // keeps the data it is given and returns an empty result, so the screen has no rows to
        // show.
        TServerJobHandler recorder;
        recorder.Execute = [this](TEmbeddedSession&, int, const QVariant& data) {
            FCalls << data.toList();
            return TJobResult{};
        };
        // The screen cleans its job when the result is cleared. There is nothing stored here, so
        // this does nothing.
        recorder.Clean = [](TEmbeddedSession&, int, const QVariant&) {};
        recorder.RightsKey = S("*");
        FServer.Server().RegisterJobHandler(19, std::move(recorder));
        return FCalls;
    }

    QList<QVariantList> FCalls;
};

TEST_F(OpvolgingCodesTest, CheckingNeedsAnInstitutionAndACodeAndTheModesSwitchTheEditors)
{
    QList<QVariantList>& calls = NeemJobOp();
    TOpvolging o = Opvolging();
    ASSERT_NE(o.Form, nullptr);
    EXPECT_EQ(o.Instelling->GetLookupID(), cSintMichiels);
    EXPECT_EQ(o.WelkeCode->currentIndex(), twtDiscimus);
    EXPECT_EQ(o.TotDatum->date(), QDate(2026, 12, 17));
    ASSERT_EQ(o.LijstChecks->count(), 3);
    EXPECT_EQ(o.LijstChecks->item(2)->text(), S("4 Z-periodes met ziektebriefje"));
    EXPECT_FALSE(o.LijstChecks->isEnabled());
    // The editor of the chosen kind of code is enabled and the other two are not. The same rule is
    // checked again after each change of kind.
    EXPECT_TRUE(o.Discimus->isEnabled());
    EXPECT_FALSE(o.Zerozu->isEnabled());
    EXPECT_FALSE(o.Eigen->isEnabled());
    // No code yet.
    EXPECT_FALSE(o.Actie->isEnabled());

    o.WelkeCode->setCurrentIndex(twtEigen);
    EXPECT_TRUE(o.Eigen->isEnabled());
    EXPECT_FALSE(o.Discimus->isEnabled());
    o.Eigen->setCurrentIndex(o.Eigen->findText(S("B")));
    EXPECT_TRUE(o.Actie->isEnabled());

    // Official checks: the editors go off and the Discimus code is cleared.
    o.WelkeCode->setCurrentIndex(twtDiscimus);
    // A change of kind clears the code of the kind that was left, so an old choice cannot be sent
    // along unseen.
    EXPECT_EQ(o.Eigen->currentText(), QString());
    // Item 0 is the empty one, so a list with more than one item has a real code at index 1.
    ASSERT_GT(o.Discimus->count(), 1);
    o.Discimus->setCurrentIndex(1);
    EXPECT_TRUE(o.Actie->isEnabled());
    o.Checks->setChecked(true);
    EXPECT_TRUE(o.LijstChecks->isEnabled());
    EXPECT_FALSE(o.WelkeCode->isEnabled());
    EXPECT_FALSE(o.Discimus->isEnabled());
    EXPECT_EQ(o.Discimus->currentText(), QString());
    // A check takes the place of a code, but it has to be chosen first. With the code cleared and
    // no row selected there is nothing to run yet.
    EXPECT_FALSE(o.Actie->isEnabled());
    o.LijstChecks->setCurrentRow(2);
    EXPECT_TRUE(o.Actie->isEnabled());
    // Back: the previous mode and its editor return, the check is let go.
    o.Tellen->setChecked(true);
    // The kind of code comes back, but the code itself was cleared when the checks were turned on.
    // The button therefore stays off until a code is chosen again.
    EXPECT_EQ(o.WelkeCode->currentIndex(), twtDiscimus);
    EXPECT_TRUE(o.Discimus->isEnabled());
    EXPECT_FALSE(o.LijstChecks->isEnabled());
    EXPECT_EQ(o.LijstChecks->currentRow(), -1);
    EXPECT_FALSE(o.Actie->isEnabled());

    // Without an institution nothing runs.
    o.WelkeCode->setCurrentIndex(twtEigen);
    o.Eigen->setCurrentIndex(o.Eigen->findText(S("B")));
    EXPECT_TRUE(o.Actie->isEnabled());
    // A valid code is chosen first, so it is the missing institution alone that turns the button
    // off.
    o.Instelling->SetLookupID(-1);
    EXPECT_FALSE(o.Actie->isEnabled());
    // Changing the choices sends nothing to the server; only the button does.
    EXPECT_TRUE(calls.isEmpty());
}

TEST_F(OpvolgingCodesTest, EachChoiceSendsItsJobDataToJob19)
{
    QList<QVariantList>& calls = NeemJobOp();
    TOpvolging o = Opvolging();
    ASSERT_NE(o.Form, nullptr);
    o.Checks->setChecked(true);
    // Each round clicks twice. The first click sends the job and locks the choices, the second
    // clears the result and unlocks them, which the next selection needs. Only the first click is
    // recorded.
    for (int item = 0; item < 3; ++item) {
        o.LijstChecks->setCurrentRow(item);
        o.Actie->click();
        EXPECT_EQ(o.Actie->text(), S("&Leegmaken"));
        EXPECT_FALSE(o.Keuze->isEnabled());
        o.Actie->click();
        EXPECT_EQ(o.Actie->text(), S("&Nakijken"));
        EXPECT_TRUE(o.Keuze->isEnabled());
    }
    o.Tellen->setChecked(true);
    o.WelkeCode->setCurrentIndex(twtZerozu);
    o.Zerozu->setCurrentIndex(o.Zerozu->findText(S("B")));
    o.MeerDan->setValue(3);
    o.EnkelEigen->setChecked(true);
    o.Actie->click();
    // Three checks and one count make four calls. The clearing clicks go to the handler's Clean
    // and are not among them.
    ASSERT_EQ(calls.size(), 4);
    // The checks send their own letter, with 2, 6 or 7 in the fourth place, and -1 for the number
    // to exceed. The count sends the chosen code, the 3 from the spin box and the tick for own
    // codes only.
    const QVariantList verwacht[] = {
        {S("C"), cSintMichiels, QDate(2026, 12, 17), 2, 0, -1, -1, false},
        {S("S"), cSintMichiels, QDate(2026, 12, 17), 6, 0, -1, -1, false},
        {S("Z"), cSintMichiels, QDate(2026, 12, 17), 7, 0, -1, -1, false},
        {S("B"), cSintMichiels, QDate(2026, 12, 17), 9, 0, 3, -1, true},
    };
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        ASSERT_EQ(calls[i].size(), 8);
        // Compared as text, so that a date or a number may travel in another type without failing
        // the test.
        for (int j = 0; j < 8; ++j)
            EXPECT_EQ(calls[i][j].toString(), verwacht[i][j].toString()) << j;
        // As text, a string "true" would look the same as a real boolean, so the type of the last
        // value is checked separately.
        EXPECT_EQ(calls[i][7].typeId(), QMetaType::Bool);
    }
}

TEST_F(OpvolgingCodesTest, TheResultRowsFollowTheCountAndTheChecks)
{
    // The counts are of the half days below: the demo's December weeks of
    // class 2A stay out.
    Exec(S("DELETE FROM LEERLINGAFWEZIGHEID WHERE LAF_INUIT_FK IN (13, 14, 15, 16) "
           "AND LAF_DATUM BETWEEN '2026-12-07' AND '2026-12-18'"));
    TOpvolging o = Opvolging();
    ASSERT_NE(o.Form, nullptr);
    // More than 2 half days of B.
    o.WelkeCode->setCurrentIndex(twtZerozu);
    o.Zerozu->setCurrentIndex(o.Zerozu->findText(S("B")));
    // With 2 as the limit, the six half days of code B are enough to be listed.
    o.MeerDan->setValue(2);
    o.Actie->click();
    EXPECT_EQ(Resultaat(o), QStringList{S("Vermeulen|6|6|0")});
    // The second click clears the result: the dataset is closed and the rows of the job are gone
    // from the server.
    o.Actie->click();
    EXPECT_FALSE(o.Form->MainDataSet()->Active());
    EXPECT_EQ(JobRijen(), 0);
    // Nore's four periods of Z: the most allowed, none too long.
    o.Checks->setChecked(true);
    // Row 2 is the check on Z periods. Four are enough to be listed here, while row 1 lists nobody
    // until there is a fifth or a period is too long.
    o.LijstChecks->setCurrentRow(2);
    o.Actie->click();
    EXPECT_EQ(Resultaat(o), QStringList{S("Aerts|4|4|0")});
    o.Actie->click();
    o.LijstChecks->setCurrentRow(1);
    o.Actie->click();
    EXPECT_EQ(Resultaat(o), QStringList());
    o.Actie->click();

    // A fifth for Nore; Ella ill from Friday to Wednesday, four school days.
    const char* ziek[][2] = {{"15", "2026-12-01"}, {"13", "2026-11-27"}, {"13", "2026-11-30"}, {"13", "2026-12-01"},
                             {"13", "2026-12-02"}};
    QStringList rijen;
    int id = 9200;
    for (const auto& [iu, dag] : ziek)
        rijen << S("(%1, %2, %2, '%3', 'V', 'Z', 'Z', 'Z', 0)").arg(id++).arg(S(iu), S(dag));
    Exec(S("INSERT INTO LEERLINGAFWEZIGHEID (LAF_ID, LAF_LEERLING_FK, LAF_INUIT_FK, LAF_DATUM, LAF_DAGDEEL, LAF_CODE, "
           "LAF_CODEEIGEN, LAF_CODEDISCIMUS, LAF_FLAGS) VALUES ")
         + rijen.join(S(", ")));
    o.Actie->click();
    // The list still stands on row 1, so this is the same check as before the insert. 27 November
    // is a Friday, and its period runs over the weekend to Wednesday: one period, and too long.
    // The other pupil has five periods, none of them too long, hence 0 and 5.
    EXPECT_EQ(Resultaat(o), (QStringList{S("Aerts|0|5|0"), S("Vermeulen|1|1|0")}));
    o.Actie->click();
    o.LijstChecks->setCurrentRow(2);
    o.Actie->click();
    // The period count now shows five for one pupil. The other has a single period and is not
    // listed.
    EXPECT_EQ(Resultaat(o), QStringList{S("Aerts|5|5|0")});
    ASSERT_TRUE(o.Form->CloseForm());
    // Closing the form cleans the last result, although the button was not clicked to clear it.
    EXPECT_EQ(JobRijen(), 0);
}

TEST_F(OpvolgingCodesTest, ThePrintsCarryTheDatesInBothForms)
{
    QTemporaryDir dir;
    TOpvolging o = Opvolging();
    ASSERT_NE(o.Form, nullptr);
    o.WelkeCode->setCurrentIndex(twtZerozu);
    o.Zerozu->setCurrentIndex(o.Zerozu->findText(S("B")));
    o.Actie->click();
    // The individual report prints the current row, so the dataset has to stand on this pupil
    // before the exports start.
    ASSERT_TRUE(o.Form->MainDataSet()->Locate(S("LL_NAAM"), S("Vermeulen"), TLocateOptions()));
    const auto kort = [](const QDate& d) { return Sysutils::DateToStr(Sysutils::QDateToDateTime(d)); };
    // The period runs from the first day of the school year to the date on the screen, 17 December
    // 2026.
    const QString periode = S("van %1 tot en met %2").arg(kort(QDate(2026, 9, 1)), kort(QDate(2026, 12, 17)));
    for (const char* rapport : {"Overzicht leerlingen", "Leerling Overzicht afwezigheden (ind)",
                                "Leerling Overzicht afwezigheden (alle)", "Leerling Overzicht afwezigheden (klas)",
                                "Brief schriftelijke wettiging"}) {
        SCOPED_TRACE(rapport);
        const QString pdf = dir.filePath(S(rapport) + S(".pdf"));
        o.Form->ReportExport(S(rapport), S("PDF"), pdf, false);
        const QString tekst = Pdftext::Text(pdf);
        EXPECT_TRUE(tekst.contains(S("Vermeulen"))) << tekst.toStdString();
        // The letter is worded differently: it says "Tussen ... en ..." and is not checked for the
        // code line or the period line of the other reports.
        if (S(rapport) == S("Brief schriftelijke wettiging")) {
            EXPECT_TRUE(tekst.contains(S("Tussen %1 en %2").arg(kort(QDate(2026, 9, 1)), kort(QDate(2026, 12, 17)))))
                << tekst.toStdString();
            continue;
        }
        EXPECT_TRUE(tekst.contains(S("Code B, ") + periode)) << tekst.toStdString();
        // Besides the short notation of the line above, these reports print the period with the
        // month first. This text is fixed and does not follow the date setting.
        EXPECT_TRUE(tekst.contains(S("Periode 09/01/2026 - 12/17/2026"))) << tekst.toStdString();
        // The second pupil has to be in each of the lists and must be missing from the individual
        // one, which shows that it prints one pupil only.
        EXPECT_EQ(tekst.contains(S("Aerts")), S(rapport) != S("Leerling Overzicht afwezigheden (ind)"));
    }
    EXPECT_EQ(Shown(), QStringList());
}

TEST_F(OpvolgingCodesTest, TheTopSportCheckListsThePupilsAboveTheirStatutesLimit)
{
    // Ella has statute B, Warre statute A, Nore none; each was away two
    // half days for top sport.
    Exec(S("INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING) VALUES (9950, 'TSST', 'A', 'Statuut A'), "
           "(9951, 'TSST', 'B', 'Statuut B')"));
    // The statute hangs on the pupil's LOOPBAAN row. Enrolment 13 gets B, enrolment 14 gets A, and
    // enrolment 15 is left without one.
    Exec(S("UPDATE LOOPBAAN SET LB_TOPSPORTSTATUUT_FKP = 9951 WHERE LB_INUIT_FK = 13"));
    Exec(S("UPDATE LOOPBAAN SET LB_TOPSPORTSTATUUT_FKP = 9950 WHERE LB_INUIT_FK = 14"));
    QStringList rijen;
    int id = 9300;
    for (int iu : {13, 14, 15})
        for (const char* deel : {"V", "N"})
            rijen << S("(%1, %2, %2, '2026-11-18', '%3', 'C', 'C', 'C', 0)").arg(id++).arg(iu).arg(S(deel));
    Exec(S("INSERT INTO LEERLINGAFWEZIGHEID (LAF_ID, LAF_LEERLING_FK, LAF_INUIT_FK, LAF_DATUM, LAF_DAGDEEL, LAF_CODE, "
           "LAF_CODEEIGEN, LAF_CODEDISCIMUS, LAF_FLAGS) VALUES ")
         + rijen.join(S(", ")));
    // The limits per statute come from this server setting: A may have 3 half days and B may have
    // 1. It has to be set before the job runs.
    FServer.Server().SetServerSetting(S("TopsportCCodes"), S("A=3;B=1"));
    const int jobID = int(FServer.Session()->GetNewID(S("GEN_JOBID")));
    FServer.Session()->ExecuteJob(19, jobID, QVariantList{S("C"), cSintMichiels, QDate(2026, 12, 17), 2, 0, -1, -1, false});
    // All three pupils have 2 half days. Enrolment 13 is above the 1 of statute B, enrolment 14
    // stays below the 3 of A, and enrolment 15 without a statute is listed as well.
    EXPECT_EQ(Rows(S("SELECT J_INTEGER5, J_INTEGER4 FROM JOBDATA WHERE J_JOBID = %1 ORDER BY J_INTEGER5").arg(jobID)),
              (QStringList{S("13|2"), S("15|2")}));
}

TEST_F(OpvolgingCodesTest, AnOfficialLetterIsDescribedByTheOwnCodeOfThatLetterOrByItsLetter)
{
    TOpvolging o = Opvolging();
    ASSERT_NE(o.Form, nullptr);
    ASSERT_GT(o.Zerozu->count(), 1);
    int eigen = 0;
    // Starts at 1 because item 0 is the empty choice.
    for (int i = 1; i < o.Zerozu->count(); ++i) {
        const QString letter = o.Zerozu->itemText(i);
        SCOPED_TRACE(letter.toStdString());
        // Finds the institution's own code with the same letter, ignoring case and blanks. It has
        // to be one for pupils and have the lowest flag bit set.
        const QVariant omschrijving = Value(S("SELECT AC_OMSCHRIJVING FROM ABSENTIECODE WHERE AC_INSTELLING_FK = 2 "
                                              "AND (AC_FLAGS & 1) <> 0 AND AC_LEERLING = '+' AND UPPER(TRIM(AC_CODE)) = '%1'")
                                                .arg(letter.toUpper()));
        const QString tip = o.Zerozu->itemData(i, Qt::ToolTipRole).toString();
        // Without such a code the tooltip falls back on the letter itself, as in "Zerozu code B"
        // for the letter B.
        if (omschrijving.isNull()) {
            EXPECT_EQ(tip, S("Zerozu code ") + letter);
        } else {
            EXPECT_EQ(tip, omschrijving.toString());
            ++eigen;
        }
    }
    // Together these two checks prove that both kinds of tooltip occurred: at least one letter has
    // its own code and at least one does not. Otherwise the loop could pass while testing one
    // branch only.
    EXPECT_GT(eigen, 0);
    EXPECT_LT(eigen, o.Zerozu->count() - 1);
}

} // namespace
