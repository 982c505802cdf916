// The absences of a class for one date, entered as the secretariat does:
// from the class list of the institution ("Ingave"), on the demo school,
// through the screen's date, buttons and grid; the server's absences are
// checked after processing.

#include "Frmbrowsebasis.h"
#include "rtl/Literal.h"

#include "Kleuterklas.h"
#include "Moduletest.h"
#include "Typing.h"
#include "school/Schooljobs.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Formmanager.h"
#include "widgets/Lookupedit.h"
#include "widgets/Settingsframe.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSqlQuery>

#include <gtest/gtest.h>

namespace {

QDate D(int year, int month, int day)
{
    return QDate(year, month, day);
}

// These are KL_ID values that Open looks up in the class list. 6A and the nursery class are opened
// under institution 1, 1A and 2A under institution 2; a test must pair them that way, or the class
// is not found in the list.
constexpr int cKlas6A = 5;     // primary, 2026-2027, main structure 221
constexpr int cKlas1A = 6;     // secondary, 2026-2027, its own calendar
constexpr int cKlas2A = 7;     // secondary, 2026-2027, 315
constexpr int cKlasKleuter = 950; // made by the tests: nursery, 111

// The entry screen as the test drives it: through its controls, found by
// name, and its rows (the main dataset).
struct TIngave
{
    // Null when the screen could not be opened. The helpers below use it unchecked, so a test
    // asserts the struct itself before calling any of them.
    TQumoDBForm* Form = nullptr;

    // Finds a control by type and object name, at any depth in the form. A wrong name or type
    // records a failure but doesn't stop the test, and the null pointer still goes back to the
    // caller.
    template <class T>
    T* Child(const char* name) const
    {
        T* child = Form->findChild<T*>(S(name));
        EXPECT_NE(child, nullptr) << name;
        return child;
    }
    TQumoClientDataSet* Rows() const { return dynamic_cast<TQumoClientDataSet*>(Form->MainDataSet()); }
    // The dataset behind the absence codes on offer. Its Filter depends on the current row of
    // Rows(), so its content is only meaningful once a row has been moved to.
    TQumoClientDataSet* Codes() const
    {
        for (TQumoClientDataSet* dataSet : Form->ClientDataSets())
            if (dataSet->Name() == S("CDSCodes"))
                return dataSet;
        return nullptr;
    }
    // One button with two jobs: it prepares while the rows are closed ("V&oorbereiden") and
    // processes once they are open ("Ver&werken"). What a click does therefore depends on
    // Prepared().
    QPushButton* Knop() const { return Child<QPushButton>("BVoorbereiden"); }
    QPushButton* Leeg() const { return Child<QPushButton>("BLeegmaken"); }
    QAction* Actie(const char* name) const { return Child<QAction>(name); }
    TQumoDBDateEdit* Datum() const { return Child<TQumoDBDateEdit>("EDDatum"); }
    TQumoDBgrid* Grid() const { return Child<TQumoDBgrid>("GIngave"); }
    // Read from the lookup edit each time, so it follows the screen when that moves to another
    // class by itself.
    int Klas() const { return int(Child<TQumoCustomLookupEdit>("LEKlas")->GetLookupID()); }
    // Prepared means that the main dataset is open; clearing closes it again.
    bool Prepared() const { return Rows() && Rows()->Active(); }
    // The J_JOBID under which the prepared rows stand in JOBDATA. Copy it while the screen is
    // prepared if it is needed after clearing or closing, as the tests do.
    int JobID() const { return Rows()->ParamByName(S("JOBID"))->Value().toInt(); }
    // Explicit, so that ASSERT_TRUE(form) and if (!form) work without the struct turning into a
    // number elsewhere.
    explicit operator bool() const { return Form != nullptr; }
};

class KlasAfwezigheidsIngaveTest : public TModuleTest
{
protected:
    KlasAfwezigheidsIngaveTest() : TModuleTest("KlasAfwezigheidsIngaveTest") {}

    // This override replaces the base class's SetUp, so that one has to be called explicitly,
    // before the server is used.
    void SetUp() override
    {
        TModuleTest::SetUp();
        Schooljobs::RegisterSchoolJobs(FServer.Server());
        LoadModule("attendance");
    }

    // The entry screen opened from the class list of the institution, on
    // the class.
    TIngave Open(int instelling, int klas)
    {
        // Walks the same path as the user: list of institutions, link "Klassen", link "Ingave".
        // When one of the screens doesn't open, a failure is recorded and the result has a null
        // Form.
        auto* instellingen =
            dynamic_cast<TBrowseBasisForm*>(FormManager().CreateForm(nullptr, S("TAfwIngaveBrowseInstForm")));
        EXPECT_NE(instellingen, nullptr);
        if (!instellingen)
            return {};
        // The record must be current before the link is opened, because the next screen opens for
        // the record the list stands on.
        EXPECT_TRUE(instellingen->CDSBrowse()->Locate(S("IS_ID"), instelling, TLocateOptions()));
        auto* klassen = dynamic_cast<TBrowseBasisForm*>(instellingen->OpenFormLink(S("Klassen")));
        EXPECT_NE(klassen, nullptr);
        if (!klassen)
            return {};
        EXPECT_TRUE(klassen->CDSBrowse()->Locate(S("KL_ID"), klas, TLocateOptions())) << klas;
        auto* form = dynamic_cast<TQumoDBForm*>(klassen->OpenFormLink(S("Ingave")));
        EXPECT_NE(form, nullptr);
        return TIngave{form};
    }

    // Types the date and leaves the edit.
    static void Datum(const TIngave& form, const QDate& date)
    {
        // Day first, as the screen writes it: 7 December 2026 is typed as "07/12/2026". Qt emits
        // editingFinished on Enter or loss of focus; emitting it by hand spares the test a real
        // change of focus.
        Typing::Type(form.Datum(), date.toString(S("dd/MM/yyyy")));
        emit form.Datum()->editingFinished();
    }

    // Opens the screen, enters the date and clicks the button once, which prepares because a fresh
    // screen has no rows yet. The dates passed must enable that button, so they lie between 1
    // September and 30 June.
    TIngave Prepared(int instelling, int klas, const QDate& date)
    {
        TIngave form = Open(instelling, klas);
        if (!form)
            return form;
        Datum(form, date);
        form.Knop()->click();
        // The text after << is only evaluated when the check fails, so on success Shown() is not
        // called here and the recorded dialogs stay for the test's own check.
        EXPECT_TRUE(form.Prepared()) << Shown().join(S("|")).toStdString();
        return form;
    }

    // Puts a code (and a remark) on a pupil's half as the grid does.
    static void Zet(const TIngave& form, int iuID, const char* codeField, const QString& code,
                    const char* remarkField = nullptr, const QString& remark = QString())
    {
        TQumoClientDataSet* rows = form.Rows();
        // J_INTEGER3 holds the enrolment id, the same number that Afwezigheden looks for in
        // AF_INUIT_FK. A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_TRUE(rows->Locate(S("J_INTEGER3"), iuID, TLocateOptions()));
        rows->Edit();
        rows->FieldByName(S(codeField))->SetAsString(code);
        // Without a remark field the row keeps the remark it had.
        if (remarkField)
            rows->FieldByName(S(remarkField))->SetAsString(remark);
        rows->Post();
    }

    // The enrolment's dated absences: "van/uur-tot/uur code comment".
    QStringList Afwezigheden(int iuID)
    {
        // Reads the server's table directly, not the rows of the screen, so it proves what was
        // really stored. AF_VANWEEKDAG = 0 keeps the dated absences, and the sort order makes the
        // list comparable as a whole.
        QSqlQuery q = FServer.Session()->Exec(
            S("SELECT AF_VAN, AF_VANUUR, AF_TOT, AF_TOTUUR, AC_CODE, AF_COMMENTAAR FROM AFWEZIGHEID "
              "JOIN ABSENTIECODE ON AC_ID = AF_CODE_FKP WHERE AF_INUIT_FK = %1 AND AF_VANWEEKDAG = 0 "
              "ORDER BY AF_VAN, AF_VANUUR")
                .arg(iuID));
        QStringList rows;
        // Hour 1 is the morning and 2 the afternoon: "2026-12-08/1-2026-12-08/2 Z Griep" is a
        // whole day. All values go into one arg call, so a "%1" inside a comment is not filled in
        // again. Trimming drops the space left by an empty comment.
        while (q.next())
            rows << S("%1/%2-%3/%4 %5 %6")
                        .arg(q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
                             q.value(3).toString(), q.value(4).toString(), q.value(5).toString())
                        .trimmed();
        return rows;
    }

    // Counts the working rows a job has on the server: one per pupil while prepared, none after
    // clearing or closing.
    int JobRows(int jobID)
    {
        return Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBID = %1").arg(jobID)).toInt();
    }

    // Returns the messages and forgets them, so a call reports only what was shown since the
    // previous call. An empty list means that the steps in between ran silently.
    QStringList Shown()
    {
        const QStringList texts = FDialogs.Texts();
        FDialogs.Clear();
        return texts;
    }

    // Call this before the screen is opened, so that the nursery class is in the list when Open
    // looks for it.
    void MaakKleuterklas()
    {
        Kleuterklas::Maak([this](const QString& sql) { Exec(sql); }, true);
    }
};

} // namespace

TEST_F(KlasAfwezigheidsIngaveTest, EntriesProcessedAreOnTheServerAndClearingStoresNothing)
{
    TIngave form = Open(1, cKlas6A);
    ASSERT_TRUE(form);
    EXPECT_EQ(form.Form->Caption(), S("LL Afwezigheden ingave afwezigheden per klas"));
    EXPECT_EQ(form.Klas(), cKlas6A);
    EXPECT_EQ(form.Child<QLabel>("LKlasOmschrijving")->text(), S("Zesde leerjaar A"));
    // The date starts empty; nothing can be prepared yet.
    EXPECT_TRUE(form.Datum()->text().isEmpty());
    EXPECT_FALSE(form.Knop()->isEnabled());
    EXPECT_FALSE(form.Actie("AVolgendeDag")->isEnabled());
    EXPECT_EQ(form.Child<QLabel>("LSneltoetsen")->text(),
              S("Volgende klas: ctrl-shift-N   Vorige klas: ctrl-shift-P     \r\n"
                "Volgende dag: ctrl-alt-N   Vorige dag: ctrl-alt-P"));
    struct TSneltoets
    {
        const char* Action;
        const char* Keys;
        const char* Hint;
    };
    for (const TSneltoets& t : {TSneltoets{"AVorigeDag", "Ctrl+Alt+P", "Verwerken en vorige dag ophalen"},
                                TSneltoets{"AVolgendeDag", "Ctrl+Alt+N", "Verwerken en volgende dag ophalen"},
                                TSneltoets{"AVorigeKlas", "Ctrl+Shift+P", "Verwerken en vorige klas ophalen"},
                                TSneltoets{"AVolgendeKlas", "Ctrl+Shift+N", "Verwerken en volgende klas ophalen"}}) {
        EXPECT_EQ(form.Actie(t.Action)->shortcut(), QKeySequence(S(t.Keys)));
        EXPECT_EQ(form.Actie(t.Action)->toolTip(), S(t.Hint));
    }

    // A valid date enables preparing only; there is nothing to clear until rows exist.
    Datum(form, D(2026, 12, 7));
    EXPECT_TRUE(form.Knop()->isEnabled());
    EXPECT_FALSE(form.Leeg()->isEnabled());
    form.Knop()->click();
    ASSERT_TRUE(form.Prepared()) << Shown().join(S("|")).toStdString();
    EXPECT_EQ(form.Knop()->text(), S("Ver&werken"));
    EXPECT_TRUE(form.Leeg()->isEnabled());
    EXPECT_EQ(form.Rows()->RecordCount(), 6);
    // Kept apart because it is compared after processing and used again once the rows are closed.
    const int jobID = form.JobID();
    EXPECT_EQ(JobRows(jobID), 6);
    // The mended label of the afternoon's code id.
    EXPECT_EQ(form.Rows()->FieldByName(S("J_INTEGER11"))->DisplayLabel(), S("ID nieuwe code NM"));
    EXPECT_EQ(form.Grid()->FrozenColumns(), 3);

    // Lotte's morning and Noor's afternoon; the rest stays as it is.
    Zet(form, 1, "J_SHORTTEXT2", S("p"), "J_EXTRALONGTEXT2", S("Tandarts"));
    Zet(form, 3, "J_SHORTTEXT3", S("Z"));
    form.Knop()->click();
    EXPECT_EQ(Shown(), QStringList());
    // The absence of 8 December was there already. Processing the 7th has to add its own line and
    // leave that one alone.
    EXPECT_EQ(Afwezigheden(1), (QStringList{S("2026-12-07/1-2026-12-07/1 P Tandarts"),
                                            S("2026-12-08/1-2026-12-08/2 Z Griep")}));
    // Only the entered date is compared, so other absences of this pupil don't matter.
    EXPECT_EQ(Afwezigheden(3).filter(S("2026-12-07/")), QStringList{S("2026-12-07/2-2026-12-07/2 Z")});
    // Processed and prepared again on the same class and date, with the
    // same job id.
    ASSERT_TRUE(form.Prepared());
    EXPECT_EQ(form.Klas(), cKlas6A);
    EXPECT_EQ(form.JobID(), jobID);
    ASSERT_TRUE(form.Rows()->Locate(S("J_INTEGER3"), 1, TLocateOptions()));
    // The code was entered as "p". That it comes back as "P" after the second preparation shows
    // that the rows were filled from the stored absence.
    EXPECT_EQ(form.Rows()->FieldByName(S("J_SHORTTEXT2"))->AsString(), S("P"));

    // "&Leegmaken" throws the entries away.
    Zet(form, 4, "J_SHORTTEXT2", S("Z"));
    form.Leeg()->click();
    // Clearing undoes the preparation completely: the rows close, the button prepares again, no
    // absence is written for pupil 4 and the working rows leave the server.
    EXPECT_FALSE(form.Prepared());
    EXPECT_EQ(form.Knop()->text(), S("V&oorbereiden"));
    EXPECT_TRUE(Afwezigheden(4).isEmpty());
    EXPECT_EQ(JobRows(jobID), 0);
}

TEST_F(KlasAfwezigheidsIngaveTest, MovingOnOrClosingStoresTheCurrentEntriesFirst)
{
    TIngave form = Prepared(1, cKlas6A, D(2026, 12, 9));
    ASSERT_TRUE(form);
    const int jobID = form.JobID();
    Zet(form, 4, "J_SHORTTEXT2", S("P"));
    form.Actie("AVolgendeDag")->trigger();
    // One trigger does three things in order: it stores the 9th, moves the date to the 10th and
    // prepares that day, under the same job id.
    EXPECT_EQ(Afwezigheden(4), QStringList{S("2026-12-09/1-2026-12-09/1 P")});
    EXPECT_EQ(form.Datum()->Date(), D(2026, 12, 10));
    ASSERT_TRUE(form.Prepared());
    EXPECT_EQ(form.JobID(), jobID);

    Zet(form, 4, "J_SHORTTEXT3", S("R"));
    form.Actie("AVorigeDag")->trigger();
    // The afternoon of the 10th is stored by stepping back, and the morning of the 9th stored
    // earlier is still there.
    EXPECT_EQ(Afwezigheden(4), (QStringList{S("2026-12-09/1-2026-12-09/1 P"), S("2026-12-10/2-2026-12-10/2 R")}));
    EXPECT_EQ(form.Datum()->Date(), D(2026, 12, 9));

    // Closing processes too, without a question.
    Zet(form, 5, "J_SHORTTEXT2", S("P"));
    EXPECT_TRUE(form.Form->CloseForm());
    EXPECT_EQ(Afwezigheden(5), QStringList{S("2026-12-09/1-2026-12-09/1 P")});
    // From here on only the server and the dialogs are read. The job id was copied at the start
    // because the form is closed by now.
    EXPECT_EQ(JobRows(jobID), 0);
    EXPECT_EQ(Shown(), QStringList());
}

TEST_F(KlasAfwezigheidsIngaveTest, OnlyDatesOfTheSchoolYearUpToJuneCanBePrepared)
{
    TIngave form = Open(1, cKlas6A);
    ASSERT_TRUE(form);
    struct TCase
    {
        QDate Datum;
        bool Voorbereiden;
    };
    // Both edges are tested from both sides: 31 August and 1 July are refused, 1 September and 30
    // June are accepted.
    for (const TCase& c : {TCase{D(2026, 8, 31), false}, TCase{D(2026, 9, 1), true}, TCase{D(2027, 6, 30), true},
                           TCase{D(2027, 7, 1), false}}) {
        SCOPED_TRACE(c.Datum.toString(Qt::ISODate).toStdString());
        Datum(form, c.Datum);
        EXPECT_EQ(form.Knop()->isEnabled(), c.Voorbereiden);
        // Stepping by day stays possible on a refused date too, so the user can step from 31
        // August into the school year.
        EXPECT_TRUE(form.Actie("AVolgendeDag")->isEnabled());
    }
}

TEST_F(KlasAfwezigheidsIngaveTest, AClassWithoutCalendarIsNotPrepared)
{
    // 2A loses the calendar the demo gives it.
    Exec(S("UPDATE KLAS SET KL_KALENDER_FK = NULL WHERE KL_ID = %1").arg(cKlas2A));
    TIngave form = Open(2, cKlas2A);
    ASSERT_TRUE(form);
    Datum(form, D(2026, 12, 8));
    // The date itself is acceptable, so the button is enabled; the refusal comes only on the
    // click, as a message, and leaves the rows closed.
    form.Knop()->click();
    EXPECT_EQ(Shown(),
              QStringList{S("Er is geen klaskalender aanwezig, ingave van afwezigheden wordt niet toegestaan")});
    EXPECT_FALSE(form.Prepared());
    EXPECT_EQ(form.Knop()->text(), S("V&oorbereiden"));
}

TEST_F(KlasAfwezigheidsIngaveTest, TypedCodesAreStoredAsTheInstitutionWritesThem)
{
    TIngave form = Prepared(1, cKlas6A, D(2026, 12, 7));
    ASSERT_TRUE(form);
    // One typed code: the text the field should hold afterwards and the id stored beside it. A
    // null ID means that the id field must be empty, and a null Melding that no message may
    // appear.
    struct TCase
    {
        const char* Getypt;
        const char* Tekst;
        QVariant ID;
        const char* Melding = nullptr;
    };
    const TCase cases[] = {
        {"z", "Z", 1},
        {"zs", "ZS", 16},
        {"(geen)", "(geen)", QVariant()},
        {"", "", QVariant()},
        // Unknown, or not offered to this pupil ("D"): refused with a word.
        {"QQ", "", QVariant(),
         "\"QQ\" is geen afwezigheidscode die deze leerling kan krijgen; de code werd niet overgenomen."},
        {"d", "", QVariant(),
         "\"d\" is geen afwezigheidscode die deze leerling kan krijgen; de code werd niet overgenomen."},
    };
    TQumoClientDataSet* rows = form.Rows();
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Getypt);
        // Each case starts from "R". Without it, an empty field after a refused code would prove
        // nothing, since it could have been empty before.
        Zet(form, 6, "J_SHORTTEXT2", S("R"));
        Zet(form, 6, "J_SHORTTEXT2", S(c.Getypt));
        EXPECT_EQ(rows->FieldByName(S("J_SHORTTEXT2"))->AsString(), S(c.Tekst));
        // J_INTEGER8 holds the id of the morning's code. "zs" gives text "ZS" and id 16; "(geen)"
        // keeps its text but has no id; "QQ" loses both and brings a message.
        EXPECT_EQ(rows->FieldByName(S("J_INTEGER8"))->Value().isNull(), c.ID.isNull());
        if (!c.ID.isNull()) {
            EXPECT_EQ(rows->FieldByName(S("J_INTEGER8"))->AsInteger(), c.ID.toInt());
        }
        EXPECT_EQ(Shown(), c.Melding ? QStringList{S(c.Melding)} : QStringList());
    }
    Zet(form, 6, "J_SHORTTEXT3", S("p"));
    EXPECT_EQ(rows->FieldByName(S("J_SHORTTEXT3"))->AsString(), S("P"));
    // The afternoon has its own pair of fields, J_SHORTTEXT3 and J_INTEGER11, and is corrected in
    // the same way.
    EXPECT_EQ(rows->FieldByName(S("J_INTEGER11"))->AsInteger(), 3);
    form.Leeg()->click();
    EXPECT_EQ(Shown(), QStringList());
}

// For each kind of pupil the test checks both the filter text and the codes it lets through. The
// inserted ids start at 900 + 10 * institution, so 910 to 917 and 920 to 927, and don't collide.
TEST_F(KlasAfwezigheidsIngaveTest, TheCodesOfferedFollowThePupilAndTheClass)
{
    // One code per Discimus code, and "A" and "#", in both schools; the
    // second year of the secondary school gets a calendar.
    for (int instelling : {1, 2})
        Exec(S("INSERT INTO ABSENTIECODE (AC_ID, AC_INSTELLING_FK, AC_CODE, AC_OMSCHRIJVING, AC_ZEROZU, AC_DISCIMUS, "
               "AC_VOORRANG, AC_KALENDER, AC_LEERLING, AC_KLEUR, AC_FLAGS, AC_RECORDTYPE) VALUES "
               "(%1, %2, 'A', 'Aanwezig', 'A', 'A', 1, '-', '+', 0, 1, 'U'), "
               "(%1 + 1, %2, '#', 'Niet ingeschreven', ' ', ' ', 1, '-', '+', 0, 1, 'U'), "
               "(%1 + 2, %2, 'BB', 'Problematisch', 'B', 'B', 1, '-', '+', 0, 1, 'U'), "
               "(%1 + 3, %2, 'M', 'Modulair', 'M', 'M', 1, '-', '+', 0, 1, 'U'), "
               "(%1 + 4, %2, 'H', 'Huisonderwijs', 'H', 'H', 1, '-', '+', 0, 1, 'U'), "
               "(%1 + 5, %2, 'N', 'Niet gemeld', 'N', 'N', 1, '-', '+', 0, 1, 'U'), "
               "(%1 + 6, %2, 'X', 'Uitzondering', 'X', 'X', 1, '-', '+', 0, 1, 'U'), "
               "(%1 + 7, %2, '-', 'Onbekend', '-', '-', 1, '-', '+', 0, 1, 'U')")
                 .arg(900 + 10 * instelling)
                 .arg(instelling));
    Exec(S("UPDATE KLAS SET KL_KALENDER_FK = 2104 WHERE KL_ID = 7"));
    // The filter for a pupil with no bits set. The open place takes one extra Discimus code: 'H'
    // for 6A, 'M' for 2A and nothing for 1A.
    const QString nul = S("AC_DISCIMUS IN (' ', '-', 'R', 'B', 'Z', 'P', 'N', 'X'%1) AND AC_CODE <> 'A'");
    struct TCase
    {
        int Instelling;
        int Klas;
        // Written to J_INTEGER13 of the first row, the field from which the filter is chosen.
        int Leerplichtig;
        QString Filter;
        // These are AC_CODE values, while the filter mostly selects on AC_DISCIMUS. "BB" is
        // offered because its Discimus code is 'B'; "#" has a blank one and drops out only where
        // the filter excludes it by name.
        QStringList Codes;
    };
    const TCase cases[] = {
        {1, cKlas6A, 4, S("AC_DISCIMUS IN (' ', 'A', 'N', 'X') AND AC_CODE <> '#'"), {"A", "N", "X"}},
        // Bit 4 goes before bit 65536.
        {1, cKlas6A, 4 | 0x10000, S("AC_DISCIMUS IN (' ', 'A', 'N', 'X') AND AC_CODE <> '#'"), {"A", "N", "X"}},
        {1, cKlas6A, 0x10000, S("AC_DISCIMUS IN (' ', 'B', 'P', 'N', 'X','-') AND NOT (AC_CODE IN ('A', '#'))"),
         {"-", "BB", "N", "P", "X"}},
        {1, cKlas6A, 0, nul.arg(S(", 'H'")), {"#", "-", "BB", "H", "N", "P", "R", "X", "Z", "ZS"}},
        {2, cKlas2A, 0, nul.arg(S(", 'M'")), {"#", "-", "B", "BB", "M", "N", "X", "Z"}},
        {2, cKlas1A, 0, nul.arg(QString()), {"#", "-", "B", "BB", "N", "X", "Z"}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Klas << " " << c.Leerplichtig);
        TIngave form = Prepared(c.Instelling, c.Klas, D(2026, 12, 7));
        ASSERT_TRUE(form);
        // The filter follows the row the user moves to.
        TQumoClientDataSet* rows = form.Rows();
        // With a single row, Next and First below would not really change rows.
        ASSERT_GE(rows->RecordCount(), 2);
        rows->First();
        rows->Edit();
        rows->FieldByName(S("J_INTEGER13"))->SetAsInteger(c.Leerplichtig);
        rows->Post();
        // Moving away and back makes the screen choose the filter again, now with the changed
        // J_INTEGER13.
        rows->Next();
        rows->First();
        TQumoClientDataSet* codes = form.Codes();
        ASSERT_NE(codes, nullptr);
        EXPECT_EQ(codes->Filter(), c.Filter);
        QStringList offered;
        for (codes->First(); !codes->Eof(); codes->Next())
            offered << codes->FieldByName(S("AC_CODE"))->AsString();
        // Both lists are sorted, since only the set of codes counts here and not their order.
        offered.sort();
        QStringList expected = c.Codes;
        expected.sort();
        EXPECT_EQ(offered, expected);
        // Closing processes what is still entered, so the rows are cleared first and the next case
        // starts without leftovers.
        form.Leeg()->click();
        form.Form->CloseForm();
    }
}

TEST_F(KlasAfwezigheidsIngaveTest, HalvesWithoutLessonsShowTheGreyColumn)
{
    // An outing in the calendar is a day with lessons.
    Exec(S("INSERT INTO ABSENTIECODE (AC_ID, AC_INSTELLING_FK, AC_CODE, AC_OMSCHRIJVING, AC_ZEROZU, AC_DISCIMUS, "
           "AC_VOORRANG, AC_KALENDER, AC_LEERLING, AC_KLEUR, AC_FLAGS, AC_RECORDTYPE) VALUES "
           "(910, 1, 'UIT', 'Uitstap', ' ', ' ', 2, '+', '-', 0, 1, 'U')"));
    Exec(S("INSERT INTO KALENDERDETAIL (KD_ID, KD_KALENDER_FK, KD_CODE_FKP, KD_VAN, KD_VANUUR, KD_TOT, KD_TOTUUR, "
           "KD_VANWEEKDAG, KD_TOTWEEKDAG) VALUES (910, 2102, 910, '2026-12-11', 1, '2026-12-11', 2, 0, 0)"));
    // Whether the morning and the afternoon of a date have lessons, which decides the columns
    // shown for each half.
    struct TCase
    {
        QDate Datum;
        bool LesVM;
        bool LesNM;
    };
    const TCase cases[] = {
        {D(2026, 12, 7), true, true},    // a Monday
        {D(2026, 12, 9), true, false},   // the free Wednesday afternoon ("_")
        {D(2026, 12, 12), false, false}, // Saturday ("WE")
        {D(2026, 12, 21), false, false}, // Christmas holidays ("VA")
        {D(2026, 11, 18), false, false}, // the pedagogical study day ("*")
        {D(2026, 12, 11), true, true},   // the outing
    };
    TIngave form = Open(1, cKlas6A);
    ASSERT_TRUE(form);
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Datum.toString(Qt::ISODate).toStdString());
        Datum(form, c.Datum);
        // Clicking a prepared screen would process it, so the button is used only when the new
        // date has not already led to prepared rows.
        if (!form.Prepared())
            form.Knop()->click();
        ASSERT_TRUE(form.Prepared());
        TQumoDBgrid* grid = form.Grid();
        // Each half shows either its code and remark columns or its Verlof column, not both. On
        // Wednesday 9 December J_SHORTTEXT2 is visible and VerlofVM hidden, while J_SHORTTEXT3 is
        // hidden and VerlofNM visible.
        EXPECT_EQ(grid->ColumnVisible(S("J_SHORTTEXT2")), c.LesVM);
        EXPECT_EQ(grid->ColumnVisible(S("J_EXTRALONGTEXT2")), c.LesVM);
        EXPECT_EQ(grid->ColumnVisible(S("VerlofVM")), !c.LesVM);
        EXPECT_EQ(grid->ColumnVisible(S("J_SHORTTEXT3")), c.LesNM);
        EXPECT_EQ(grid->ColumnVisible(S("J_EXTRALONGTEXT4")), c.LesNM);
        EXPECT_EQ(grid->ColumnVisible(S("VerlofNM")), !c.LesNM);
    }
    // Days without lessons are prepared without any message; only the columns differ.
    EXPECT_EQ(Shown(), QStringList());
}

TEST_F(KlasAfwezigheidsIngaveTest, NurseryClassesShowCompulsorySchoolingInTheFixedBand)
{
    MaakKleuterklas();
    TIngave form = Prepared(1, cKlasKleuter, D(2026, 12, 7));
    ASSERT_TRUE(form);
    TQumoDBgrid* grid = form.Grid();
    // The first six columns are the five fixed ones and the first entry column, which pins down
    // where the fixed band ends.
    EXPECT_EQ(grid->VisibleColumns().mid(0, 6), (QStringList{S("J_INTEGER12"), S("J_TEXT1"), S("J_TEXT2"),
                                                              S("IsLeerplichtig"), S("IsDeeltijdsLeerplichtig"),
                                                              S("J_SHORTTEXT2")}));
    EXPECT_EQ(grid->FrozenColumns(), 5);
    EXPECT_EQ(grid->ColumnWidth(S("IsLeerplichtig")), 28);
    QStringList rows;
    TQumoClientDataSet* ingave = form.Rows();
    for (ingave->First(); !ingave->Eof(); ingave->Next())
        rows << S("%1 %2 %3 %4")
                    .arg(ingave->FieldByName(S("J_TEXT2"))->AsString(),
                         ingave->FieldByName(S("J_INTEGER13"))->AsString(),
                         ingave->FieldByName(S("IsLeerplichtig"))->AsString(),
                         ingave->FieldByName(S("IsDeeltijdsLeerplichtig"))->AsString());
    // The value 65536 sets only the part-time column to "+"; the value 4 sets neither. The row
    // order is part of the check.
    EXPECT_EQ(rows, (QStringList{S("Mila 4 - -"), S("Jules 65536 - +")}));
    form.Leeg()->click();

    // The primary class has no such columns.
    form.Form->CloseForm();
    // The variable is reused for a new screen; the earlier one was cleared and closed first.
    form = Prepared(1, cKlas6A, D(2026, 12, 7));
    ASSERT_TRUE(form);
    EXPECT_FALSE(form.Grid()->ColumnVisible(S("IsLeerplichtig")));
    EXPECT_FALSE(form.Grid()->ColumnVisible(S("IsDeeltijdsLeerplichtig")));
    EXPECT_EQ(form.Grid()->FrozenColumns(), 3);
}

TEST_F(KlasAfwezigheidsIngaveTest, AfterProcessingTheNextClassIsPreparedWhenAsked)
{
    MaakKleuterklas();
    TIngave form = Prepared(1, cKlas6A, D(2026, 12, 7));
    ASSERT_TRUE(form);
    // The settings page shows and writes back the screen's two options.
    std::unique_ptr<TSettingsFrame> page(form.Form->SettingsFrameClass().Create(nullptr));
    ASSERT_NE(page, nullptr);
    auto* formPage = dynamic_cast<TFormSettingsFrame*>(page.get());
    ASSERT_NE(formPage, nullptr);
    // The page has to know its form before Init and Load, because the options it shows are those
    // of that form.
    formPage->SetForm(form.Form);
    page->Init();
    page->Load();
    EXPECT_EQ(page->GetTabCaption(), S("Verwerking voorkeuren"));
    auto* volgende = page->findChild<QCheckBox*>(S("CBVolgendeKlas"));
    auto* verwerk = page->findChild<QCheckBox*>(S("CBVerwerk"));
    ASSERT_NE(volgende, nullptr);
    ASSERT_NE(verwerk, nullptr);
    EXPECT_EQ(volgende->text(), S("Naar volgende &klas na verwerken"));
    EXPECT_EQ(verwerk->text(), S("&Verwerken bij verlaten laatste leerling met <Enter>"));
    EXPECT_FALSE(volgende->isChecked());
    EXPECT_FALSE(page->Modified());
    volgende->setChecked(true);
    EXPECT_TRUE(page->Modified());
    // Loading again after saving shows that the tick comes from the stored option and not merely
    // from the click above. The other option has to stay off.
    page->Save();
    page->Load();
    EXPECT_TRUE(volgende->isChecked());
    EXPECT_FALSE(verwerk->isChecked());

    // The class list of the institution: the class after 6A.
    TDataSet* klassen = form.Child<TQumoCustomLookupEdit>("LEKlas")->LookupDataSet();
    // The expected class is read from the screen's own list, so the test doesn't depend on where
    // the added nursery class is sorted. At least one class must follow 6A.
    ASSERT_TRUE(klassen->Locate(S("KL_ID"), cKlas6A, TLocateOptions()));
    klassen->Next();
    ASSERT_FALSE(klassen->Eof());
    const int volgendeKlas = klassen->FieldByName(S("KL_ID"))->AsInteger();
    klassen->Next();
    // True when the class after 6A is the last one; only then can the end of the list be tested
    // below.
    const bool laatste = klassen->Eof();
    Zet(form, 2, "J_SHORTTEXT2", S("Z"));
    form.Knop()->click();
    EXPECT_EQ(Afwezigheden(2).filter(S("2026-12-07/")), QStringList{S("2026-12-07/1-2026-12-07/1 Z")});
    // With the option on, the click stores the entries of 6A first and then moves to the next
    // class and prepares it.
    EXPECT_EQ(form.Klas(), volgendeKlas);
    EXPECT_TRUE(form.Prepared());
    if (laatste) {
        // At the end of the list the class stays.
        form.Knop()->click();
        EXPECT_EQ(form.Klas(), volgendeKlas);
        EXPECT_TRUE(form.Prepared());
    }
    // The previous class, processed first.
    form.Actie("AVorigeKlas")->trigger();
    // Going back ends on 6A again, prepared, whether or not the end of the list was tested.
    EXPECT_EQ(form.Klas(), cKlas6A);
    EXPECT_TRUE(form.Prepared());
    EXPECT_EQ(Shown(), QStringList());
}
