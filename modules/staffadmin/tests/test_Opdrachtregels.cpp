// The editing rules of the assignments tab on the demo school, driven
// through the tab's widgets: the defaults of a new assignment, what follows
// from a field, the checks before a save, the Zerozu fields that apply, the
// RL 1 offer, replacing a colleague and the interruptions bound to an
// assignment.

#include "Frmpersoneelopdrachten.h"
#include "Opdrachtregels.h"
#include "rtl/Literal.h"

#include "Adminprefs.h"
#include "Frmbrowsebasis.h"
#include "Modaldialogs.h"
#include "Staffmoduletest.h"
#include "Testserver.h"
#include "Typing.h"
#include "comn/Mgrapp.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "staff/Dmperschecks.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Formmanager.h"
#include "widgets/Lookupedit.h"
#include "widgets/Preferencesdialog.h"
#include "widgets/Scripteddialogs.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace {

// Runs the assignments tab against the demo school and checks what the user would see and what the
// database then holds. A test opens the tab for a member by code, puts the assignment dataset in
// insert or edit, changes fields through the widgets or directly, and reads back values, enabled
// states, dialog texts and stored rows. PrepareServer supplies the extra rows that the tests name
// by id. Dialogs are recorded in FDialogs: an answer has to be queued before the action that asks,
// and the record has to be cleared before its texts or count are compared. Where a table of cases
// shares one record, later cases start from what earlier ones left.
class OpdrachtregelsTest : public TStaffModuleTest
{
protected:
    OpdrachtregelsTest() : TStaffModuleTest("OpdrachtregelsTest") {}

    // The official tables the school loads, with the demo's assignments on
    // them: main structures, grades, training and education forms, an office
    // with its rules for the mandate, a subject of long ago and an origin of
    // staffing "27".
    void PrepareServer() override
    {
        // A row that clashes with an existing key is skipped instead of failing the whole insert.
        // The tests look codes up by type and code through ParmID, while the statements below name
        // these ids directly.
        Exec(S("INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING) VALUES "
               "(9001, 'HOOF', '111', 'Gewoon kleuteronderwijs'), (9002, 'HOOF', '211', 'Gewoon lager onderwijs'), "
               "(9003, 'HOOF', '311', 'Gewoon voltijds secundair onderwijs'), "
               "(9005, 'HOOF', '317', 'Volwassenenonderwijs'), (9006, 'HOOF', '321', 'Buitengewoon secundair'), "
               "(9007, 'HOOF', '417', 'Hoger beroepsonderwijs'), "
               "(9011, 'KGGR', '1', 'Eerste graad'), (9012, 'KGGR', '2', 'Tweede graad'), "
               "(9021, 'KGOV', '0', 'Niet van toepassing'), "
               "(9031, 'ONDV', 'NVT', 'Niet van toepassing'), (9032, 'ONDV', 'ASO', 'Algemeen secundair onderwijs'), "
               "(9041, 'TIVL', '27', 'Bijzondere opdracht'), (9042, 'TIVL', '05', 'Pakket'), "
               "(9044, 'TADD', '02', 'TADD bijzonder'), (9051, 'AMSR', '1', 'Onderwijzend'), "
               "(9052, 'AMCR', '03', 'Bestuurs- en onderwijzend personeel'), (9053, 'AMCR', '01', 'Andere') ON CONFLICT DO NOTHING"));
        // Relations 1 and 3 become primary education (211) and relation 2 secondary (311), all
        // with training form 0. The mandate, replacement and preferred structure tests build on
        // assignment 102 having structure 311.
        Exec(S("UPDATE OPDRACHT SET OP_HOOFDSTRUCTUUR_FKP = 9002, OP_OPLEIDINGSVORM_FKP = 9021 "
               "WHERE OP_DIENSTVERBAND_FK IN (1, 3)"));
        Exec(S("UPDATE OPDRACHT SET OP_HOOFDSTRUCTUUR_FKP = 9003, OP_OPLEIDINGSVORM_FKP = 9021 "
               "WHERE OP_DIENSTVERBAND_FK = 2"));
        // Grade 2 and form ASO on assignment 102 are what a replacement of it must take over when
        // its own fields are empty.
        Exec(S("UPDATE OPDRACHT SET OP_GRAAD_FKP = 9012, OP_ONDERWIJSVORM_FKP = 9032 WHERE OP_ID = 102"));
        // The director (9208) is needed for the TADD rule in adult education, the deputy (9165)
        // for the mandate.
        Exec(S("INSERT INTO AMBT (AM_ID, AM_CODE, AM_RECORDTYPE, AM_OMSCHRIJVING) VALUES "
               "(9208, '00000208', 'O', 'Directeur'), (9165, '00000165', 'O', 'Adjunct-directeur')"));
        // All three offices get the same kind, but 8102 gets category 03 and the other two
        // category 01. The mandate test uses this: 8103 loses the mandate on its category, while
        // 9165 keeps it with that same category.
        Exec(S("INSERT INTO AMBTCONTROLE (AC_ID, AC_AMBT_FK, AC_SOORT_FKP, AC_PERSONEELSCATEGORIE_REGL_FKP) VALUES "
               "(9301, 8102, 9051, 9052), (9302, 9165, 9051, 9053), (9303, 8103, 9051, 9053)"));
        // Ties the rule of office 8102 to structure 311, which makes it the one office offered
        // when 311 is the preferred structure.
        Exec(S("UPDATE AMBTCONTROLE SET AC_HOOFDSTRUCTUUR_FKP = 9003 WHERE AC_ID = 9301"));
        // Links subject 8202 to office 8102 within structure 311, so that the subject list has
        // exactly this row when limited to 311.
        Exec(S("INSERT INTO OFFICIEELVAKAMBT (OA_ID, OA_OFFICIEELVAK_FK, OA_AMBT_FK, OA_HOOFDSTRUCTUUR_FKP) "
               "VALUES (9601, 8202, 8102, 9003)"));
        // Subject 9401 ended in 2000 and so falls outside any period used here. Subject 9402 has
        // no end date and serves as the subject that does not go with a mandate.
        Exec(S("INSERT INTO OFFICIEELVAK (OV_ID, OV_CODE, OV_OMSCHRIJVING, OV_BEGINDATUM, OV_EINDDATUM, OV_RECORDTYPE) "
               "VALUES (9401, 'OUD', 'Handelscorrespondentie', '1980-09-01', '2000-08-31', 'O'), "
               "(9402, '00000805', 'Godsdienst', '1990-09-01', NULL, 'O')"));
    }

    // Gives the id of the first matching row as text, ready to compare with Value(). A code that
    // is not there gives an empty string, which would equal an empty field.
    QString ParmID(const char* type, const char* code)
    {
        return Rows(S("SELECT P_ID FROM PARMTAB WHERE P_TYPE = '%1' AND P_CODE = '%2'").arg(S(type), S(code))).value(0);
    }

    // The same id as a number, for writing to a key field. A missing code becomes 0 here, without
    // a failure of its own.
    qint64 ID(const char* type, const char* code) { return ParmID(type, code).toLongLong(); }

    // Follows the user's route: the staff list, the member's row, then the link to the assignments
    // tab. It can return null after recording a failure, so callers assert the result before using
    // it.
    TPersoneelOpdrachtenForm* Open(const char* code)
    {
        // The list is made once and reused by later calls. After CloseForms has destroyed it the
        // QPointer reads null, and the next call builds a new one.
        if (!FList)
            FList = dynamic_cast<TBrowseBasisForm*>(Mgrdock::NewQumoFormWithBrowser(nullptr, S("TPersoneelOverzichtForm")));
        // EXPECT and an explicit return are used because the ASSERT macros return without a value
        // and do not compile in a function that returns a pointer.
        EXPECT_NE(FList.data(), nullptr);
        if (!FList)
            return nullptr;
        EXPECT_TRUE(FList->CDSBrowse()->Locate(S("PS_CODE"), S(code))) << code;
        // The link returns a general form; the cast gives null if another kind of form was opened,
        // which the check below reports.
        auto* tab = dynamic_cast<TPersoneelOpdrachtenForm*>(FList->OpenFormLink(S("Opdrachten")));
        EXPECT_NE(tab, nullptr);
        if (tab)
            Mgrdock::ShowQumoForm(*tab);
        return tab;
    }

    // Brings a page to the front by object name. An ASSERT here leaves just this helper, not the
    // calling test. The helper does not check that the page really changed, because the tab may
    // hold on to its page while an interruption row is being edited.
    static void ShowPage(TPersoneelOpdrachtenForm& tab, const char* page)
    {
        auto* pages = tab.findChild<QTabWidget*>(S("PCOpdracht"));
        ASSERT_NE(pages, nullptr);
        QWidget* widget = tab.findChild<QWidget*>(S(page));
        ASSERT_NE(widget, nullptr) << page;
        pages->setCurrentWidget(widget);
    }

    // Qt reports a widget as disabled when one of its parents is, so this is the state the user
    // meets. A missing widget gives false together with a failure, so a test expecting false does
    // not pass on a misspelt name.
    static bool Enabled(TPersoneelOpdrachtenForm& tab, const char* name)
    {
        QWidget* widget = tab.findChild<QWidget*>(S(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget && widget->isEnabled();
    }

    // Reads the field of the current assignment as text. An empty field gives an empty string,
    // which is how the tests check that something was cleared.
    static QString Value(TPersoneelOpdrachtenForm& tab, const char* field)
    {
        return tab.CDSOpdrachten()->FieldByName(S(field))->AsString();
    }

    // Enters text through the editor, so that the checks tied to the widget answer as they do for
    // a user. Set() goes round the widget and writes the field.
    static void Type(TPersoneelOpdrachtenForm& tab, const char* edit, const char* text)
    {
        auto* line = tab.findChild<QLineEdit*>(S(edit));
        ASSERT_NE(line, nullptr) << edit;
        Typing::Type(line, S(text));
    }

    // Writes straight to the dataset; the rules that hang on the field still follow, as the
    // enabled states in the tests show. An empty QVariant clears the field. The callers open an
    // insert or edit first.
    static void Set(TPersoneelOpdrachtenForm& tab, const char* field, const QVariant& value)
    {
        tab.CDSOpdrachten()->FieldByName(S(field))->SetValue(value);
    }

    // Collects one field over all rows in the dataset's current order, so a comparison also checks
    // the sorting. It leaves the cursor past the last row; a caller that goes on to edit has to
    // position it again.
    static QStringList Column(TDataSet& dataSet, const char* field)
    {
        QStringList values;
        for (dataSet.First(); !dataSet.Eof(); dataSet.Next())
            values << dataSet.FieldByName(S(field))->AsString();
        return values;
    }

    // Becomes null by itself when the form is deleted, which is what lets Open() tell a live list
    // from a closed one.
    QPointer<TBrowseBasisForm> FList;
};

} // namespace

// For every case the default school and the preferred kind are set before the insert, because the
// new record takes its relation and schedule from them.
TEST_F(OpdrachtregelsTest, ANewAssignmentStartsWithItsDefaults)
{
    struct TCase
    {
        const char* Member;
        // Code of the school to start in; empty means no default school, and then no service
        // relation is filled in.
        const char* DefaultSchool;
        TNieuweOpdracht Soort;
        // Expected id of the member's relation with the default school, as text. Katrien gets 2 in
        // SMZ and 1 in BAZ.
        const char* DienstVerband;
        // Expected schedule: 0 for both linear kinds, asked or not, and 2 for the modular kind.
        int Schaal;
    };
    const TCase cases[] = {
        {"KVA", "", noLineair, "", 0},
        {"KVA", "SMZ", noModulair, "2", 2},
        {"KVA", "BAZ", noAskLineair, "1", 0},
        // Bart has no relation in Sint-Michiels.
        {"BDW", "SMZ", noLineair, "", 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::string(c.Member) + " " + c.DefaultSchool);
        TPersoneelOpdrachtenForm* tab = Open(c.Member);
        ASSERT_NE(tab, nullptr);
        tab->SetDefaultSchool(S(c.DefaultSchool));
        {
            // The kind of a new assignment is the user's preference.
            TPreferencesDialog dialog;
            // The page is built by the tab's own settings class, so the choice travels the same
            // way as in the real preferences dialog.
            TSettingsFrame* page = dialog.AddFormFrame(tab, tab->SettingsFrameClass());
            ASSERT_NE(page, nullptr);
            // The button's name ends in the numeric value of the enum, so the order of
            // TNieuweOpdracht and the names on the settings page have to change together.
            page->findChild<QRadioButton*>(S("RBNieuweOpdracht%1").arg(int(c.Soort)))->click();
            ASSERT_TRUE(dialog.SaveChanges());
        }
        // The asking kinds ask first; OK keeps the preselection.
        if (c.Soort == noAskLineair || c.Soort == noAskModulair)
            Modaldialogs::OnModal<QDialog>([](QDialog& dialog) { dialog.accept(); });
        // A modal dialog holds this call until it is answered, which is why the accepting handler
        // is set up before it for the asking kinds.
        ASSERT_TRUE(tab->InsertRecord());
        EXPECT_EQ(Value(*tab, "OP_DIENSTVERBAND_FK"), S(c.DienstVerband));
        EXPECT_EQ(tab->CDSOpdrachten()->FieldByName(S("OP_BEGINDATUM"))->AsDate(), QDate(2026, 12, 17));
        EXPECT_EQ(tab->CDSOpdrachten()->FieldByName(S("OP_EINDDATUM"))->AsDate(), QDate(2027, 6, 30));
        EXPECT_EQ(tab->CDSOpdrachten()->FieldByName(S("OP_SCHAAL"))->AsInteger(), c.Schaal);
        // Flags are stored as the texts "-" and "+". The first group starts off, the second on.
        for (const char* field : {"OP_GEENKANDIDAATHOOFDAMBT", "OP_GEENKANDIDAATTAAL", "OP_GEENKANDIDAATVEVO", "OP_TAO",
                                  "OP_VOLLEDIGJAAR", "OP_INREAFFECTATIE", "OP_PLAGEOPDRACHT"})
            EXPECT_EQ(Value(*tab, field), S("-")) << field;
        for (const char* field : {"OP_INRL", "OP_INPERS", "OP_INOVEREENKOMST", "OP_INDIENSTATTEST"})
            EXPECT_EQ(Value(*tab, field), S("+")) << field;
        // The defaults are keys of table rows, so the expected value is looked up by code instead
        // of being written as an id.
        EXPECT_EQ(Value(*tab, "OP_MELDINGRW_FKP"), ParmID("R1RW", "NVT"));
        EXPECT_EQ(Value(*tab, "OP_TADD_FKP"), ParmID("TADD", "00"));
        EXPECT_EQ(Value(*tab, "OP_TIVOLI_FKP"), ParmID("TIVL", "00"));
        EXPECT_EQ(Value(*tab, "OP_HERWAARDERING_FKP"), ParmID("PHRW", "00"));
        EXPECT_EQ(Value(*tab, "OP_MANDAAT_FKP"), ParmID("MAND", "00"));
        EXPECT_EQ(Value(*tab, "OP_OPLEIDINGSVORM_FKP"), ParmID("KGOV", "0"));
        EXPECT_EQ(Value(*tab, "OP_FLAGS"), S("0"));
        // Both end days count: 15 days from 17 to 31 December and 181 from 1 January to 30 June
        // make 196.
        EXPECT_EQ(Value(*tab, "OP_AANTALDAGEN"), S("196"));
        ASSERT_TRUE(tab->CancelRecord());
        // The tab is closed so that the next case opens a new one for its own member and
        // preference.
        CloseForms();
    }
}

// Works through one edit of assignment 103, so the values left by one step are the starting point
// of the next.
TEST_F(OpdrachtregelsTest, DatesHoursAndWeightFollowTheirFields)
{
    TPersoneelOpdrachtenForm* tab = Open("KVA");
    ASSERT_NE(tab, nullptr);
    ASSERT_TRUE(tab->CDSOpdrachten()->Locate(S("OP_ID"), 103));
    ASSERT_TRUE(tab->EditRecord());
    struct TEinde
    {
        const char* Typed;
        QDate Stored;
    };
    // An end date after 1 January 2050 is stored as 31/12/2999, the date for an open end, while 1
    // January 2050 itself is kept. The last case puts the end back to 30/06/2027, which the count
    // of days below relies on.
    for (const TEinde& c : {TEinde{"02/01/2050", QDate(2999, 12, 31)}, TEinde{"01/01/2050", QDate(2050, 1, 1)},
                            TEinde{"30/06/2027", QDate(2027, 6, 30)}}) {
        Type(*tab, "EDEindDatum", c.Typed);
        EXPECT_EQ(tab->CDSOpdrachten()->FieldByName(S("OP_EINDDATUM"))->AsDate(), c.Stored) << c.Typed;
    }
    // From 1 September 2026 to 30 June 2027, both included: 122 days up to the end of December and
    // 181 after it.
    EXPECT_EQ(Value(*tab, "OP_AANTALDAGEN"), S("303"));
    // A permanent appointment runs on.
    Set(*tab, "OP_ADMTOESTAND_FKP", ID("ADTS", "4"));
    // The open end is set by the state alone, over the end date typed above.
    EXPECT_EQ(tab->CDSOpdrachten()->FieldByName(S("OP_EINDDATUM"))->AsDate(), QDate(2999, 12, 31));
    EXPECT_EQ(Value(*tab, "OP_ADMTOESTAND"), S("4"));

    // Amounts are given raw, in ten-thousandths, so 20000 stands for 2 hours.
    struct TGewicht
    {
        qint64 Uren;
        qint64 Volledig;
        const char* Weight;
    };
    // The weight is hours divided by full hours, cut to four decimals: 2 / 22 gives 0.0909, read
    // back as 909. With full hours of 0.5 there is no weight; with exactly 1 the weight is the
    // hours themselves.
    for (const TGewicht& c : {TGewicht{20000, 220000, "909"}, TGewicht{20000, 5000, ""}, TGewicht{20000, 10000, "20000"}}) {
        tab->CDSOpdrachten()->FieldByName(S("OP_VOLLEDIGEUREN"))->SetAsCurrency(Currency::FromRaw(c.Volledig));
        tab->CDSOpdrachten()->FieldByName(S("OP_AANTALUREN"))->SetAsCurrency(Currency::FromRaw(c.Uren));
        EXPECT_EQ(Value(*tab, "OP_Ponderatie"), S(c.Weight)) << c.Volledig;
    }
    // No full hours of 0 or less.
    Type(*tab, "EDVolledigeUren", "0");
    EXPECT_EQ(FDialogs.Last().Text, S("(0) Veld Noemer moet een positieve waarde hebben"));
    // The refused 0 leaves the field at 1, the value written by the last weight case.
    EXPECT_EQ(tab->CDSOpdrachten()->FieldByName(S("OP_VOLLEDIGEUREN"))->AsCurrency(), Currency(1));
    ASSERT_TRUE(tab->CancelRecord());
}

// Compares the rule as a plain function and as the calculated fields of the tab on the same dates,
// so the two cannot drift apart.
TEST_F(OpdrachtregelsTest, ThePaymentPeriodFollowsTheSchedule)
{
    struct TCase
    {
        // Schedule 1 pays a whole half of the school year, 2 the whole year from 1 September to 30
        // June, 3 the dates as given, and 0 has no payment period.
        int Schaal;
        QDate Begin;
        QDate Eind;
        QDate Start;
        QDate Stop;
    };
    // With schedule 1 the half that holds the most days wins. From 1 October to 1 March there are
    // 123 days before 1 February and 29 from then on, so the first half is paid, up to 31 January.
    const TCase cases[] = {
        {1, QDate(2026, 9, 1), QDate(2027, 1, 31), QDate(2026, 9, 1), QDate(2027, 1, 31)},
        // 150 days after 1 February against 48 before it.
        {1, QDate(2026, 12, 15), QDate(2027, 6, 30), QDate(2027, 2, 1), QDate(2027, 6, 30)},
        {1, QDate(2026, 10, 1), QDate(2027, 3, 1), QDate(2026, 9, 1), QDate(2027, 1, 31)},
        {1, QDate(2027, 2, 1), QDate(2027, 3, 1), QDate(2027, 2, 1), QDate(2027, 6, 30)},
        {2, QDate(2027, 3, 1), QDate(2027, 3, 31), QDate(2026, 9, 1), QDate(2027, 6, 30)},
        {3, QDate(2027, 3, 1), QDate(2027, 3, 31), QDate(2027, 3, 1), QDate(2027, 3, 31)},
        {0, QDate(2027, 3, 1), QDate(2027, 3, 31), QDate(), QDate()},
    };
    TPersoneelOpdrachtenForm* tab = Open("KVA");
    ASSERT_NE(tab, nullptr);
    ASSERT_TRUE(tab->CDSOpdrachten()->Locate(S("OP_ID"), 103));
    ASSERT_TRUE(tab->EditRecord());
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Begin.toString(Qt::ISODate).toStdString() + " " + std::to_string(c.Schaal));
        // Expected dates for schedule 0 are default QDate values, which are invalid; the function
        // has to return the same, and the empty fields of the tab read as such too.
        const Opdrachtregels::TBetalingPeriode periode = Opdrachtregels::BetalingPeriode(c.Schaal, c.Begin, c.Eind);
        EXPECT_EQ(periode.Start, c.Start);
        EXPECT_EQ(periode.Eind, c.Stop);
        Set(*tab, "OP_SCHAAL", c.Schaal);
        Type(*tab, "EDBeginDatum", c.Begin.toString(S("dd/MM/yyyy")).toUtf8().constData());
        Type(*tab, "EDEindDatum", c.Eind.toString(S("dd/MM/yyyy")).toUtf8().constData());
        EXPECT_EQ(tab->CDSOpdrachten()->FieldByName(S("OP_BetalingStart"))->AsDate(), c.Start);
        EXPECT_EQ(tab->CDSOpdrachten()->FieldByName(S("OP_BetalingEind"))->AsDate(), c.Stop);
    }
    ASSERT_TRUE(tab->CancelRecord());
}

// The cases save the same assignment one after the other, so the stored hours of a case that is
// refused are those of the case before it. Changing their order changes the expected values.
TEST_F(OpdrachtregelsTest, TheSaveAsksForLinearHoursAboveTheFullHours)
{
    TPersoneelOpdrachtenForm* tab = Open("KVA");
    ASSERT_NE(tab, nullptr);
    struct TCase
    {
        int Schaal;
        const char* Uren;
        // Whether the save asks. With full hours of 20, 22 linear hours raise the question, 20 do
        // not, and 22 on schedule 2 do not either.
        bool Asked;
        TModalResult Answer;
        // Start of the message when the save is refused outright, or null. With 30 hours against
        // 20 it is error 114, and no question comes first.
        const char* Refused;
        // Hours in the database afterwards, in ten-thousandths: 220000 is 22 hours.
        const char* Stored;
    };
    const TCase cases[] = {
        {0, "22", true, mrNo, nullptr, "20000"},
        {0, "22", true, mrYes, nullptr, "220000"},
        {0, "20", false, mrNone, nullptr, "200000"},
        {2, "22", false, mrNone, nullptr, "220000"},
        {0, "30", false, mrNone, "(114) ", "220000"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::string(c.Uren) + " " + std::to_string(c.Schaal));
        ASSERT_TRUE(tab->CDSOpdrachten()->Locate(S("OP_ID"), 103));
        ASSERT_TRUE(tab->EditRecord());
        // Takes the assignment out of the RL for this test; an assignment that stays in it is
        // covered by the test of the RL 1 offer.
        Set(*tab, "OP_INRL", S("-"));
        Set(*tab, "OP_SCHAAL", c.Schaal);
        Type(*tab, "EDVolledigeUren", "20");
        Type(*tab, "EDAantalUren", c.Uren);
        // Cleared before the answer is queued, so that the last text seen below comes from this
        // save and not from typing the hours.
        FDialogs.Clear();
        if (c.Asked)
            FDialogs.ExpectQuestion(c.Answer, S("Het aantal uren is meer dan het totaal aantal uren.\r\nDit kan maar in "
                                                "bepaalde gevallen. Toch bewaren ?"));
        const bool saved = tab->PostRecord();
        // A save goes through when nothing was refused and either nothing was asked or the answer
        // was yes.
        EXPECT_EQ(saved, (!c.Asked || c.Answer == mrYes) && !c.Refused);
        if (c.Refused) {
            EXPECT_TRUE(FDialogs.Last().Text.startsWith(S(c.Refused))) << FDialogs.Last().Text.toStdString();
            // The message gives the hours first and the full hours second.
            EXPECT_EQ(FDialogs.Last().Text,
                      Sysutils::Format(Dmperschecks::SErr114.mid(0), {30.0, 20.0}));
        }
        // A save that fails keeps the dataset in edit with the typed values. Cancelling drops
        // them, so that the next case can locate and edit the stored row.
        if (!saved) {
            EXPECT_EQ(tab->CDSOpdrachten()->State(), dsEdit);
            ASSERT_TRUE(tab->CancelRecord());
        }
        // Read from the database and not from the dataset, because the dataset would show the
        // typed hours even when nothing was saved.
        EXPECT_EQ(Rows(S("SELECT OP_AANTALUREN FROM OPDRACHT WHERE OP_ID = 103")), QStringList{S(c.Stored)});
        // No answer may be left over: that shows the expected question was really asked.
        EXPECT_EQ(FDialogs.PendingAnswers(), 0);
    }
}

// Chooses a subject that ended in 2000 and then a current one, in the same edit.
TEST_F(OpdrachtregelsTest, ASubjectMustBeValidInThePeriod)
{
    TPersoneelOpdrachtenForm* tab = Open("KVA");
    ASSERT_NE(tab, nullptr);
    ASSERT_TRUE(tab->CDSOpdrachten()->Locate(S("OP_ID"), 103));
    ASSERT_TRUE(tab->EditRecord());
    auto* vak = Child<TQumoLookupEdit>(tab, "LEVak");
    ASSERT_NE(vak, nullptr);
    vak->SetLookupID(9401);
    EXPECT_EQ(FDialogs.Last().Text, S("Vak is niet geldig binnen de periode tussen begin en einddatum opdracht."));
    // Besides the message, the field has to keep the subject it had.
    EXPECT_EQ(Value(*tab, "OP_VAK_FK"), S("8204"));
    vak->SetLookupID(8203);
    // The description of the subject follows the new key without a save.
    EXPECT_EQ(Value(*tab, "OP_VAK"), S("Nederlands"));
    ASSERT_TRUE(tab->CancelRecord());
}

// First the state with no value, then a walk through the states, then the resets that come with a
// change from state 1 to 4.
TEST_F(OpdrachtregelsTest, TheAdministrativeStateEnablesAndResetsTheZerozuFields)
{
    TPersoneelOpdrachtenForm* tab = Open("KVA");
    ASSERT_NE(tab, nullptr);
    // The controls compared for each state. One that is missing from a case's list must be
    // disabled there, so a name added here has to be considered in every case.
    const char* const atoControls[] = {"EDVacanteUren", "LUMeldingRW", "CBTAO", "CBGeenKandidaatTaal",
                                       "CBGeenKandidaatHoofdambt", "CBVolledigJaar", "EDTBSOB", "LUPool",
                                       "LUTadd", "LEVervangtPersoneel"};
    // No state yet: everything applies, nothing is reset.
    ASSERT_TRUE(tab->InsertRecord());
    Set(*tab, "OP_TAO", S("+"));
    for (const char* name : atoControls)
        EXPECT_TRUE(Enabled(*tab, name)) << name;
    EXPECT_EQ(Value(*tab, "OP_TAO"), S("+"));
    ASSERT_TRUE(tab->CancelRecord());

    struct TCase
    {
        const char* Ato;
        // Names of the controls that are enabled in this state.
        std::vector<const char*> On;
    };
    const TCase cases[] = {
        {"1", {"LUMeldingRW", "CBTAO", "CBGeenKandidaatTaal", "CBGeenKandidaatHoofdambt", "CBVolledigJaar", "LUPool",
               "LUTadd", "LEVervangtPersoneel"}},
        {"2", {"EDVacanteUren", "LUMeldingRW", "CBTAO", "CBGeenKandidaatTaal", "CBGeenKandidaatHoofdambt",
               "CBVolledigJaar", "LUPool", "LUTadd"}},
        {"3", {"CBVolledigJaar"}},
        {"4", {"EDTBSOB"}},
        {"8", {"CBGeenKandidaatTaal", "CBGeenKandidaatHoofdambt", "LEVervangtPersoneel"}},
    };
    // The cases share one edit, so controls have to come back on as well as go off: state 4 leaves
    // just EDTBSOB on, and state 8 after it turns three others on again.
    ASSERT_TRUE(tab->CDSOpdrachten()->Locate(S("OP_ID"), 103));
    ASSERT_TRUE(tab->EditRecord());
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Ato);
        Set(*tab, "OP_ADMTOESTAND_FKP", ID("ADTS", c.Ato));
        for (const char* name : atoControls) {
            bool on = false;
            // QByteArray compares the characters; comparing the two pointers would depend on
            // whether the literals share an address.
            for (const char* expected : c.On)
                on = on || QByteArray(expected) == name;
            EXPECT_EQ(Enabled(*tab, name), on) << name;
        }
    }

    // From 1 to 4: what no longer applies goes back to its default.
    Set(*tab, "OP_ADMTOESTAND_FKP", ID("ADTS", "1"));
    Type(*tab, "EDVacanteUren", "3");
    Set(*tab, "OP_MELDINGRW_FKP", ID("R1RW", "RE"));
    // A click toggles, so this relies on the boxes being off at this point; afterwards they hold
    // "+", which gives the change of state something to reset.
    for (const char* name : {"CBTAO", "CBGeenKandidaatTaal", "CBGeenKandidaatHoofdambt", "CBVolledigJaar"})
        Child<QCheckBox>(tab, name)->click();
    EXPECT_EQ(Value(*tab, "OP_TAO"), S("+"));
    Child<TQumoLookupEdit>(tab, "LEVervangtPersoneel")->SetLookupID(2);
    EXPECT_EQ(Value(*tab, "OP_VERVANGTPERSONEEL_FK"), S("2"));
    // This one assignment does all the resets checked below; nothing is saved in between.
    Set(*tab, "OP_ADMTOESTAND_FKP", ID("ADTS", "4"));
    EXPECT_EQ(Value(*tab, "OP_BESCHIKBAREVACANTEUREN"), QString());
    EXPECT_EQ(Value(*tab, "OP_MELDINGRW_FKP"), ParmID("R1RW", "NVT"));
    for (const char* field : {"OP_TAO", "OP_GEENKANDIDAATTAAL", "OP_GEENKANDIDAATHOOFDAMBT", "OP_VOLLEDIGJAAR"})
        EXPECT_EQ(Value(*tab, field), S("-")) << field;
    // The replaced member, the interruption and the replaced assignment belong together, so all
    // three are emptied.
    for (const char* field : {"OP_VERVANGTPERSONEEL_FK", "OP_VERVANGTDO_FK", "OP_VERVANGTOPDRACHT_FK"})
        EXPECT_EQ(Value(*tab, field), QString()) << field;
    EXPECT_TRUE(Enabled(*tab, "EDTBSOB"));
    EXPECT_TRUE(Enabled(*tab, "EDTBSOBAfstand"));
    EXPECT_EQ(Value(*tab, "OP_TAOASSTR"), S("Nee"));
    ASSERT_TRUE(tab->CancelRecord());
}

// A permanent appointment normally has no TADD, as the test above shows for state 4. Office,
// structure 317, state and begin date together make the exception, and the test then breaks the
// date and the office in turn.
TEST_F(OpdrachtregelsTest, TheDirectorInAdultEducationKeepsTADDFromSeptember2019)
{
    TPersoneelOpdrachtenForm* tab = Open("KVA");
    ASSERT_NE(tab, nullptr);
    ASSERT_TRUE(tab->CDSOpdrachten()->Locate(S("OP_ID"), 103));
    ASSERT_TRUE(tab->EditRecord());
    Set(*tab, "OP_AMBT_FK", 9208);
    Set(*tab, "OP_HOOFDSTRUCTUUR_FKP", ID("HOOF", "317"));
    Set(*tab, "OP_ADMTOESTAND_FKP", ID("ADTS", "4"));
    Type(*tab, "EDBeginDatum", "01/09/2019");
    EXPECT_TRUE(Enabled(*tab, "LUTadd"));
    // Also the pool, for the director with a permanent appointment.
    EXPECT_TRUE(Enabled(*tab, "LUPool"));
    // Given a value other than 00, so that the reset on the next date can be seen.
    Set(*tab, "OP_TADD_FKP", ID("TADD", "01"));
    // One day before the boundary: the field is disabled and goes back to code 00.
    Type(*tab, "EDBeginDatum", "31/08/2019");
    EXPECT_FALSE(Enabled(*tab, "LUTadd"));
    EXPECT_EQ(Value(*tab, "OP_TADD_FKP"), ParmID("TADD", "00"));
    // Another office: no TADD for a permanent appointment.
    Type(*tab, "EDBeginDatum", "01/09/2019");
    EXPECT_TRUE(Enabled(*tab, "LUTadd"));
    // The date is again within the exception, so the office alone turns both fields off.
    Set(*tab, "OP_AMBT_FK", 8103);
    EXPECT_FALSE(Enabled(*tab, "LUTadd"));
    EXPECT_FALSE(Enabled(*tab, "LUPool"));
    ASSERT_TRUE(tab->CancelRecord());
}

// The first click clears both flags and locks their boxes. The second click unlocks the boxes but
// does not bring the flags back; the user has to set them again.
TEST_F(OpdrachtregelsTest, NotSubsidisedTakesTheAssignmentOutOfPersAndRL)
{
    TPersoneelOpdrachtenForm* tab = Open("KVA");
    ASSERT_NE(tab, nullptr);
    ASSERT_TRUE(tab->CDSOpdrachten()->Locate(S("OP_ID"), 103));
    ASSERT_TRUE(tab->EditRecord());
    auto* box = Child<QCheckBox>(tab, "CBNietGesubsidieerd");
    ASSERT_NE(box, nullptr);
    box->click();
    EXPECT_EQ(Value(*tab, "OP_INPERS"), S("-"));
    EXPECT_EQ(Value(*tab, "OP_INRL"), S("-"));
    EXPECT_FALSE(Enabled(*tab, "CBInPers"));
    EXPECT_FALSE(Enabled(*tab, "CBInRL"));
    box->click();
    EXPECT_TRUE(Enabled(*tab, "CBInPers"));
    EXPECT_TRUE(Enabled(*tab, "CBInRL"));
    EXPECT_EQ(Value(*tab, "OP_INPERS"), S("-"));
    EXPECT_EQ(Value(*tab, "OP_INRL"), S("-"));
    ASSERT_TRUE(tab->CancelRecord());
}

// Every case starts from the stored assignment 102, brings it to a state that allows the mandate,
// applies one change and cancels, so that no change reaches the next case.
TEST_F(OpdrachtregelsTest, TheMandateNeedsAllEightConditions)
{
    TPersoneelOpdrachtenForm* tab = Open("KVA");
    ASSERT_NE(tab, nullptr);
    TQumoClientDataSet* ds = tab->CDSOpdrachten();
    // One condition broken at a time, on an assignment that meets them all.
    struct TCase
    {
        // The number in the name is the condition that the case touches; it appears in the trace
        // of a failure.
        const char* Name;
        // Run while the record is in edit. The functions refer to the local variables of this
        // test, so they must not outlive it.
        std::function<void()> Break;
        bool On;
    };
    // Most conditions have a case that fails; two also have an exception that passes: office 9165
    // despite its category, and origin 05 where 01 is refused.
    const TCase cases[] = {
        {"all", [] {}, true},
        {"1 state", [&] { Set(*tab, "OP_ADMTOESTAND_FKP", ID("ADTS", "3")); }, false},
        {"1 structure", [&] { Set(*tab, "OP_HOOFDSTRUCTUUR_FKP", ID("HOOF", "417")); }, false},
        {"2 TBSOB", [&] { Set(*tab, "OP_TBSOB", 10000); }, false},
        {"3 kind", [&] { Set(*tab, "OP_AMBT_FK", 8101); }, false},
        {"4 category", [&] { Set(*tab, "OP_AMBT_FK", 8103); }, false},
        {"4 office 165", [&] { Set(*tab, "OP_AMBT_FK", 9165); }, true},
        {"5 subject", [&] { Set(*tab, "OP_VAK_FK", 9402); }, false},
        {"6 origin", [&] { Set(*tab, "OP_TIVOLI_FKP", ID("TIVL", "01")); }, false},
        {"6 origin 05", [&] { Set(*tab, "OP_TIVOLI_FKP", ID("TIVL", "05")); }, true},
        {"7 pool", [&] { Set(*tab, "OP_HERWAARDERING_FKP", ID("PHRW", "02")); }, false},
        {"8 TADD", [&] { Set(*tab, "OP_TADD_FKP", ID("TADD", "02")); }, false},
        {"not in RL", [&] {
             // Done before the TBSOB is filled. In the other order the mandate would already be
             // back at 00 when the assignment leaves the RL, and the check expects 01.
             Set(*tab, "OP_INRL", S("-"));
             // The same TBSOB that switches the mandate off in the second condition; outside the
             // RL it has no effect.
             Set(*tab, "OP_TBSOB", 10000);
         }, true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        ASSERT_TRUE(ds->Locate(S("OP_ID"), 102));
        ASSERT_TRUE(tab->EditRecord());
        Set(*tab, "OP_AMBT_FK", 8102);
        Set(*tab, "OP_VAK_FK", 8202);
        Set(*tab, "OP_ADMTOESTAND_FKP", ID("ADTS", "1"));
        Set(*tab, "OP_TBSOB", QVariant());
        // Filled last, once the other fields allow it, and with a code other than 00 so that a
        // reset shows.
        Set(*tab, "OP_MANDAAT_FKP", ID("MAND", "01"));
        // Makes sure the starting point is good; otherwise a case expecting "off" could pass for
        // the wrong reason.
        ASSERT_TRUE(Enabled(*tab, "LUMandaat"));
        c.Break();
        EXPECT_EQ(Enabled(*tab, "LUMandaat"), c.On);
        // Disabling is not enough: a mandate that no longer applies goes back to 00, and one that
        // still applies keeps its value.
        EXPECT_EQ(Value(*tab, "OP_MANDAAT_FKP"), c.On ? ParmID("MAND", "01") : ParmID("MAND", "00"));
        ASSERT_TRUE(tab->CancelRecord());
    }
}

// Captions of the flags come from the OPFVC rows with a code VLAG and a number. The second half
// covers the list of P codes and what moving to another assignment does to it.
TEST_F(OpdrachtregelsTest, FlagCaptionsAndPCodes)
{
    // Two codes that do not name a flag, one too short and one with a letter for the number. They
    // have to be passed over without touching a caption.
    Exec(S("INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING) VALUES (9501, 'OPFVC', 'VLA', 'Te kort'), "
           "(9502, 'OPFVC', 'VLAGX', 'Geen bit')"));
    TPersoneelOpdrachtenForm* tab = Open("KVA");
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(Child<QCheckBox>(tab, "CBVlag1")->text(), S("Dossier volledig"));
    EXPECT_EQ(Child<QCheckBox>(tab, "CBVlag2")->text(), S("Aanvraag benoeming"));
    // With no row for the third flag the built-in caption stays; the ampersand marks its shortcut
    // key and is part of the text that Qt returns.
    EXPECT_EQ(Child<QCheckBox>(tab, "CBVlag3")->text(), S("Vlag &3"));
    // Fetched again on request.
    Exec(S("INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING) VALUES (9503, 'OPFVC', 'VLAG3', 'Getekend')"));
    // The row added just before is seen after this click, since the captions were read when the
    // tab opened.
    Child<QAbstractButton>(tab, "BVlagCaptions")->click();
    EXPECT_EQ(Child<QCheckBox>(tab, "CBVlag3")->text(), S("Getekend"));

    auto* list = Child<QListWidget>(tab, "LBPCodes");
    ASSERT_NE(list, nullptr);
    // Rows count from 0, so the last of the 11 codes is row 10.
    ASSERT_EQ(list->count(), 11);
    list->setCurrentRow(2);
    EXPECT_TRUE(Child<QLabel>(tab, "LPCodeUitleg")->text().startsWith(S("het poollid beschikt niet")));
    ASSERT_TRUE(tab->CDSOpdrachten()->Locate(S("OP_ID"), 103));
    // Selected after the move to the assignment, because moving to another one clears the
    // selection, as the end of this test shows.
    list->setCurrentRow(10);
    Child<QPushButton>(tab, "BInvoegen")->click();
    // Inserting the text opens the edit by itself; no EditRecord came before it.
    EXPECT_EQ(tab->CDSOpdrachten()->State(), dsEdit);
    EXPECT_EQ(Value(*tab, "OP_OPMERKING"), S("Tweeklassige vestiging/school"));
    ASSERT_TRUE(tab->CancelRecord());
    tab->CDSOpdrachten()->Locate(S("OP_ID"), 102);
    EXPECT_EQ(Child<QLabel>(tab, "LPCodeUitleg")->text(), QString());
    // The list has no current row and the explanation is empty after the move, so no choice made
    // for one assignment lingers on the next.
    EXPECT_EQ(list->currentRow(), -1);
}

// Saving sets a mark on the tab, and the question follows at the next reload of the assignments,
// not at the save.
TEST_F(OpdrachtregelsTest, TheRL1IsOfferedAfterAnAssignmentInTheRLChanged)
{
    struct TCase
    {
        const char* InRL;
        bool Asked;
    };
    // The department's combination of a permanent appointment in primary
    // school.
    Exec(S("INSERT INTO COMBINATIETABELA (CA_ID, CA_VOLGNR, CA_ATO, CA_HOOFDSTRUCTUREN) VALUES (1, 1, 4, '211')"));
    // The second case starts from what the first one stored: the hours are 11 already, and the
    // flag goes from "-" to "+".
    for (const TCase& c : {TCase{"-", false}, TCase{"+", true}}) {
        SCOPED_TRACE(c.InRL);
        TPersoneelOpdrachtenForm* tab = Open("KVA");
        ASSERT_NE(tab, nullptr);
        ASSERT_TRUE(tab->CDSOpdrachten()->Locate(S("OP_ID"), 1));
        auto* rl = Child<QAction>(tab, "ARL");
        ASSERT_NE(rl, nullptr);
        EXPECT_EQ(rl->toolTip(), S("Nieuwe RL aanmaken"));
        EXPECT_TRUE(rl->isEnabled());
        ASSERT_TRUE(tab->EditRecord());
        // No new RL can be made while an assignment is being edited.
        EXPECT_FALSE(rl->isEnabled());
        Set(*tab, "OP_INRL", S(c.InRL));
        Type(*tab, "EDAantalUren", "11");
        ASSERT_TRUE(tab->PostRecord()) << FDialogs.Last().Text.toStdString();
        // The mark is set by the save itself and depends on the assignment being in the RL.
        EXPECT_EQ(tab->RLModified(), c.Asked);
        FDialogs.Clear();
        if (c.Asked)
            FDialogs.ExpectQuestion(mrNo, S("De officiele opdrachten zijn gewijzigd. Wilt U een RL1 aanmaken ?"));
        tab->RefreshOpdrachten();
        EXPECT_EQ(FDialogs.Count(), c.Asked ? 1 : 0);
        // The mark is gone although the answer was no: the offer is made once for a change.
        EXPECT_FALSE(tab->RLModified());
        // Once asked, a second reload asks no more.
        tab->RefreshOpdrachten();
        // The dialogs are not cleared between the reloads, so a count still at 1 means the second
        // one was silent.
        EXPECT_EQ(FDialogs.Count(), c.Asked ? 1 : 0);
        // The next case needs a newly opened tab, with no mark or record left from this one.
        CloseForms();
    }
}

// The three lookups form a chain: the member opens the interruption, and the interruption decides
// which assignments can be replaced.
TEST_F(OpdrachtregelsTest, AReplacementNamesTheMemberTheirInterruptionAndAssignment)
{
    // An interruption of Katrien bound to assignments, without any bound.
    Exec(S("INSERT INTO DIENSTONDERBREKING (DO_ID, DO_PERSONEEL_FK, DO_CODE_FKP, DO_BEGINDATUM, DO_EINDDATUM) "
           "VALUES (90, 1, (SELECT P_ID FROM PARMTAB WHERE P_TYPE = 'TPDO' AND P_CODE = '113'), '2026-11-01', "
           "'2026-11-30')"));
    // Gives assignment 103 origin 27, which leaves it out of the list for a replacement with state
    // 1.
    Exec(S("UPDATE OPDRACHT SET OP_TIVOLI_FKP = 9041 WHERE OP_ID = 103"));
    TPersoneelOpdrachtenForm* tab = Open("SMA");
    ASSERT_NE(tab, nullptr);
    TQumoClientDataSet* ds = tab->CDSOpdrachten();
    ASSERT_TRUE(ds->Locate(S("OP_ID"), 105));
    ShowPage(*tab, "TSVervanging");
    // The members of the assignment's school with an interruption.
    EXPECT_EQ(Column(*tab->CDSVervanger(), "PS_DESCRIPTION"),
              QStringList{S("KVA 28104140103 Katrien Van Acker")});
    EXPECT_TRUE(Enabled(*tab, "LEVervangtDO"));
    EXPECT_TRUE(Enabled(*tab, "LEVervangtOpdracht"));

    ASSERT_TRUE(tab->EditRecord());
    auto* persoon = Child<TQumoLookupEdit>(tab, "LEVervangtPersoneel");
    auto* onderbreking = Child<TQumoLookupEdit>(tab, "LEVervangtDO");
    // Clearing the replaced member clears the other two.
    persoon->SetLookupID(-1);
    Set(*tab, "OP_VERVANGTPERSONEEL_FK", QVariant());
    // Whatever hung on the replaced member goes with it, and both lookups are locked until a
    // member is chosen again.
    EXPECT_EQ(Value(*tab, "OP_VERVANGTDO_FK"), QString());
    EXPECT_EQ(Value(*tab, "OP_VERVANGTOPDRACHT_FK"), QString());
    EXPECT_FALSE(Enabled(*tab, "LEVervangtDO"));
    EXPECT_FALSE(Enabled(*tab, "LEVervangtOpdracht"));

    persoon->SetLookupID(1);
    EXPECT_TRUE(Enabled(*tab, "LEVervangtDO"));
    // The assignment stays locked until the interruption is known too.
    EXPECT_FALSE(Enabled(*tab, "LEVervangtOpdracht"));
    // An assignment-bound interruption without bound assignments.
    FDialogs.Clear();
    // Interruption 90 has a code that is bound to assignments, but no binding was inserted for it,
    // so there is nothing to replace.
    onderbreking->SetLookupID(90);
    EXPECT_EQ(FDialogs.Texts(), QStringList{S("Er zijn geen opdrachten gekoppeld aan deze dienstonderbreking")});
    EXPECT_EQ(tab->CDSVervangtOpdracht()->RecordCount(), 0);

    // The sickness: assignments of Katrien in this school during it; with
    // state 1 none whose origin is 27.
    onderbreking->SetLookupID(1);
    // Called directly so that the list is filtered on the current values before it is read.
    tab->FilterVervangtOpdracht();
    EXPECT_EQ(Column(*tab->CDSVervangtOpdracht(), "OP_ID"), QStringList{S("102")});
    Set(*tab, "OP_ADMTOESTAND_FKP", ID("ADTS", "8"));
    // The member and the interruption are chosen again after the change of state, before the list
    // is filtered anew.
    Child<TQumoLookupEdit>(tab, "LEVervangtPersoneel")->SetLookupID(1);
    onderbreking->SetLookupID(1);
    tab->FilterVervangtOpdracht();
    // With state 8 origin 27 is no obstacle, so 103 appears as well, ahead of 102.
    EXPECT_EQ(Column(*tab->CDSVervangtOpdracht(), "OP_ID"), (QStringList{S("103"), S("102")}));
    ASSERT_TRUE(tab->CancelRecord());
}

// Has two halves: picking the replaced assignment while the fields are empty copies them without a
// word; picking it again after changing office and subject gives a warning and copies nothing over
// them.
TEST_F(OpdrachtregelsTest, TheReplacedAssignmentFillsWhatIsEmptyAndWarnsOfWhatDiffers)
{
    TPersoneelOpdrachtenForm* tab = Open("SMA");
    ASSERT_NE(tab, nullptr);
    ASSERT_TRUE(tab->InsertRecord());
    Child<TQumoLookupEdit>(tab, "LEDienstVerband")->SetLookupID(4);
    // Choosing the relation can fill in a main structure. It is emptied here so that the value
    // found later must come from the replaced assignment.
    Set(*tab, "OP_HOOFDSTRUCTUUR_FKP", QVariant());
    Set(*tab, "OP_ADMTOESTAND_FKP", ID("ADTS", "1"));
    // The period is that of interruption 1, from 3 to 28 November, so the dates give no cause for
    // a message.
    Type(*tab, "EDBeginDatum", "03/11/2026");
    Type(*tab, "EDEindDatum", "28/11/2026");
    Type(*tab, "EDAantalUren", "6");
    Type(*tab, "EDVolledigeUren", "22");
    ShowPage(*tab, "TSVervanging");
    // The order is needed: the interruption is unlocked by the member, and the assignment by the
    // interruption.
    Child<TQumoLookupEdit>(tab, "LEVervangtPersoneel")->SetLookupID(1);
    Child<TQumoLookupEdit>(tab, "LEVervangtDO")->SetLookupID(1);
    // Cleared just before the last choice, so the count below is about that choice alone.
    FDialogs.Clear();
    Child<TQumoLookupEdit>(tab, "LEVervangtOpdracht")->SetLookupID(102);
    EXPECT_EQ(FDialogs.Count(), 0) << FDialogs.Texts().join(S(" / ")).toStdString();
    EXPECT_EQ(Value(*tab, "OP_HOOFDSTRUCTUUR_FKP"), ParmID("HOOF", "311"));
    EXPECT_EQ(Value(*tab, "OP_GRAAD_FKP"), ParmID("KGGR", "2"));
    EXPECT_EQ(Value(*tab, "OP_ONDERWIJSVORM_FKP"), ParmID("ONDV", "ASO"));
    EXPECT_EQ(Value(*tab, "OP_AMBT_FK"), S("8102"));
    EXPECT_EQ(Value(*tab, "OP_VAK_FK"), S("8202"));

    // Another office than the replaced one: a warning, nothing refused.
    Set(*tab, "OP_AMBT_FK", 8103);
    Set(*tab, "OP_VAK_FK", 8204);
    // Emptied first, so that picking 102 again is a change of the field.
    Set(*tab, "OP_VERVANGTOPDRACHT_FK", QVariant());
    Child<TQumoLookupEdit>(tab, "LEVervangtOpdracht")->SetLookupID(102);
    // One line per difference, the office before the subject. Structure, grade and education form
    // were copied earlier and still agree, so they are not mentioned.
    EXPECT_EQ(FDialogs.Last().Text,
              S("Opgelet, volgende dingen zijn mogelijk verkeerd:\r\n"
                "Ambt opdracht (Leraar secundair onderwijs graad 2) komt niet overeen met ambt vervangen opdracht "
                "(Leraar secundair onderwijs graad 1)\r\n"
                "Vak opdracht (Aardrijkskunde) komt niet overeen met vak vervangen opdracht (Wiskunde)"));
    EXPECT_EQ(Value(*tab, "OP_VERVANGTOPDRACHT_FK"), S("102"));
    Set(*tab, "OP_INRL", S("-"));
    ASSERT_TRUE(tab->PostRecord()) << FDialogs.Last().Text.toStdString();
    const QString id = Value(*tab, "OP_ID");
    // The columns of a row come joined by "|". Office 8103 in the last place shows that the user's
    // own choice was saved despite the warning.
    EXPECT_EQ(Rows(S("SELECT OP_VERVANGTPERSONEEL_FK, OP_VERVANGTDO_FK, OP_VERVANGTOPDRACHT_FK, OP_AMBT_FK "
                     "FROM OPDRACHT WHERE OP_ID = %1").arg(id)),
              QStringList{S("1|1|102|8103")});
}

// Covers the page of bound interruptions in one run: the limits on hours and end date, the save, a
// new binding and the deletion.
TEST_F(OpdrachtregelsTest, InterruptionsBoundToTheAssignment)
{
    TPersoneelOpdrachtenForm* tab = Open("KVA");
    ASSERT_NE(tab, nullptr);
    ASSERT_TRUE(tab->CDSOpdrachten()->Locate(S("OP_ID"), 102));
    ShowPage(*tab, "TSDienstonderbrekingen");
    TQumoClientDataSet* od = tab->CDSDOPerOpdracht();
    ASSERT_TRUE(od->Active());
    // Assignment 102 starts with one binding, to interruption 2; it is the row edited below.
    EXPECT_EQ(Column(*od, "OD_DIENSTONDERBREKING_FK"), QStringList{S("2")});
    // Only the member's interruptions that overlap the assignment.
    EXPECT_EQ(Column(*tab->CDSSelectOpdrachtDO(), "DO_ID"), (QStringList{S("1"), S("3"), S("4"), S("2")}));

    // Needed because reading the column left the cursor past the last row.
    od->First();
    od->Edit();
    struct TCase
    {
        const char* Edit;
        const char* Typed;
        // The full message when the entry is refused, or null when it is accepted.
        const char* Refusal;
    };
    // The limits themselves are allowed: 8 hours out of 8, an end on the last day of the
    // interruption and one on the first day of the assignment. One step beyond is refused. The
    // last accepted entries, 8 hours and 01/09/2026, are what the save stores.
    const TCase cases[] = {
        {"EDODUren", "9", "Aantal uren dienstonderbreking ( 9,00) moet kleiner of gelijk zijn aan aantal uren opdracht "
                          "( 8,00)."},
        {"EDODUren", "8", nullptr},
        {"EDODEinddatum", "01/07/2027",
         "Einde opdrachtgebonden dienstonderbreking moet voor einde dienstonderbreking (30/06/2027) liggen."},
        {"EDODEinddatum", "31/08/2026",
         "Einde opdrachtgebonden dienstonderbreking moet na begin opdracht (01/09/2026) liggen."},
        {"EDODEinddatum", "30/06/2027", nullptr},
        {"EDODEinddatum", "01/09/2026", nullptr},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Typed);
        FDialogs.Clear();
        Type(*tab, c.Edit, c.Typed);
        if (c.Refusal)
            EXPECT_EQ(FDialogs.Last().Text, S(c.Refusal));
        else
            EXPECT_EQ(FDialogs.Count(), 0) << FDialogs.Texts().join(S(" / ")).toStdString();
    }
    // The page is kept while the row is edited.
    ShowPage(*tab, "TSOpdracht");
    // The request for another page is turned down, so the row being edited stays in view until it
    // is saved.
    EXPECT_EQ(tab->findChild<QTabWidget*>(S("PCOpdracht"))->currentWidget()->objectName(), S("TSDienstonderbrekingen"));
    Child<QAction>(tab, "ADOBewaren")->trigger();
    // Hours are stored in ten-thousandths: 80000 is 8 hours.
    EXPECT_EQ(Rows(S("SELECT OD_UREN, OD_EINDDATUM FROM OPDRACHTBIJDO WHERE OD_ID = 1")), QStringList{S("80000|2026-09-01")});
    // Bound to an assignment in the RL documents: the RL 1 is offered.
    EXPECT_TRUE(tab->RLModified());

    // A new binding takes the interruption's dates, up to the assignment's end.
    Child<QAction>(tab, "ADONieuw")->trigger();
    Child<TQumoLookupEdit>(tab, "LEOpdrachtDO")->SetLookupID(1);
    // The choice of the interruption fills in its dates: it ends on 28 November, well before the
    // assignment does, so its own end is taken.
    EXPECT_EQ(od->FieldByName(S("DO_BEGINDATUM"))->AsDate(), QDate(2026, 11, 3));
    EXPECT_EQ(od->FieldByName(S("OD_EINDDATUM"))->AsDate(), QDate(2026, 11, 28));
    Type(*tab, "EDODUren", "2");
    Child<QAction>(tab, "ADOBewaren")->trigger();
    EXPECT_EQ(Rows(S("SELECT OD_OPDRACHT_FK, OD_UREN, OD_EINDDATUM FROM OPDRACHTBIJDO WHERE OD_DIENSTONDERBREKING_FK = 1")),
              QStringList{S("102|20000|2026-11-28")});

    // Deleting asks first.
    ASSERT_TRUE(od->Locate(S("OD_DIENSTONDERBREKING_FK"), 1));
    FDialogs.ExpectQuestion(mrNo, S("Wilt u deze dienstonderbreking verwijderen?"));
    Child<QAction>(tab, "ADOVerwijderen")->trigger();
    // Answering no leaves both bindings in place: the original one and the new one.
    EXPECT_EQ(od->RecordCount(), 2);
    FDialogs.ExpectQuestion(mrYes, S("Wilt u deze dienstonderbreking verwijderen?"));
    Child<QAction>(tab, "ADOVerwijderen")->trigger();
    // Counted in the database, so the deletion has reached the server and not just the list on the
    // page.
    EXPECT_EQ(Rows(S("SELECT COUNT(*) FROM OPDRACHTBIJDO WHERE OD_DIENSTONDERBREKING_FK = 1")), QStringList{S("0")});
}

// Goes to the server's provider without the tab, because the tab's list offers the member's own
// interruptions and would never send this combination.
TEST_F(OpdrachtregelsTest, TheServerBindsOnlyTheMembersOwnInterruptions)
{
    TQumoClientDataSet bind(S("DSPDOBijOpdracht"));
    // The parameter selects the assignment and has to be set before the dataset is opened.
    bind.ParamByName(S("OP_ID"))->SetValue(105);
    bind.Open();
    bind.Append();
    bind.FieldByName(S("OD_OPDRACHT_FK"))->SetValue(105);
    // An interruption of Katrien on Sofie's assignment.
    bind.FieldByName(S("OD_DIENSTONDERBREKING_FK"))->SetValue(1);
    // The hours and end date are ordinary values, the end being that of the interruption itself,
    // so what is wrong here is whose interruption it is.
    bind.FieldByName(S("OD_UREN"))->SetAsCurrency(Currency(2));
    bind.FieldByName(S("OD_EINDDATUM"))->SetAsDate(QDate(2026, 11, 28));
    // Any exception will do; the check after it shows that no row was written.
    EXPECT_ANY_THROW(bind.Post());
    EXPECT_EQ(Rows(S("SELECT COUNT(*) FROM OPDRACHTBIJDO WHERE OD_OPDRACHT_FK = 105")), QStringList{S("0")});
}

// The note informs and does not block: the save succeeds and the later end date is stored.
TEST_F(OpdrachtregelsTest, AReplacementEndingAfterTheInterruptionIsSavedWithANote)
{
    TPersoneelOpdrachtenForm* tab = Open("SMA");
    ASSERT_NE(tab, nullptr);
    ASSERT_TRUE(tab->CDSOpdrachten()->Locate(S("OP_ID"), 105));
    ASSERT_TRUE(tab->EditRecord());
    Set(*tab, "OP_INRL", S("-"));
    Type(*tab, "EDEindDatum", "30/11/2026");
    FDialogs.Clear();
    ASSERT_TRUE(tab->PostRecord()) << FDialogs.Last().Text.toStdString();
    // Compares the whole list, so a second message would fail the test as well.
    EXPECT_EQ(FDialogs.Texts(),
              QStringList{S("Opgelet! Einddatum van de opdracht valt later dan einddatum dienstonderbreking van de "
                            "titularis")});
    EXPECT_EQ(Rows(S("SELECT OP_EINDDATUM FROM OPDRACHT WHERE OP_ID = 105")), QStringList{S("2026-11-30")});
}

TEST_F(OpdrachtregelsTest, ATemporaryAssignmentAfterThe67thBirthdayIsSavedWithAWarning)
{
    // A row for state 2 in structure 311, the state that the assignment is given below.
    Exec(S("INSERT INTO COMBINATIETABELA (CA_ID, CA_VOLGNR, CA_ATO, CA_HOOFDSTRUCTUREN) VALUES (1, 1, 2, '311')"));
    // Born on 1 October 1959, the member turns 67 on 1 October 2026.
    Exec(S("UPDATE PERSONEEL SET PS_GEBOORTEDATUM = '1959-10-01' WHERE PS_ID = 1"));
    TPersoneelOpdrachtenForm* tab = Open("KVA");
    ASSERT_NE(tab, nullptr);
    ASSERT_TRUE(tab->CDSOpdrachten()->Locate(S("OP_ID"), 103));
    struct TCase
    {
        const char* Begin;
        bool Warned;
    };
    // The two begin dates lie on either side of the birthday: the day before gives nothing, the
    // day itself gives the warning.
    for (const TCase& c : {TCase{"30/09/2026", false}, TCase{"01/10/2026", true}}) {
        SCOPED_TRACE(c.Begin);
        // The record is not located again; after the first save the dataset still stands on
        // assignment 103.
        ASSERT_TRUE(tab->EditRecord());
        // Temporary in a vacant post.
        Set(*tab, "OP_ADMTOESTAND_FKP", ID("ADTS", "2"));
        Type(*tab, "EDBeginDatum", c.Begin);
        FDialogs.Clear();
        ASSERT_TRUE(tab->PostRecord()) << FDialogs.Last().Text.toStdString();
        EXPECT_EQ(FDialogs.Texts(),
                  c.Warned ? QStringList{S("Deze persoon heeft de leeftijd van 67 jaar behaald. De opdrachten bevatten "
                                           "echter geen herwaarderingscode 04 'Werken na pensioen'.")}
                           : QStringList());
    }
    // The case with the warning was saved too: this is its begin date.
    EXPECT_EQ(Rows(S("SELECT OP_BEGINDATUM FROM OPDRACHT WHERE OP_ID = 103")), QStringList{S("2026-10-01")});
}

// For two relations of Katrien, choosing one in a new assignment fills in the school and a main
// structure of that school.
TEST_F(OpdrachtregelsTest, TheServiceRelationOffersItsInstitutionsMainStructures)
{
    TPersoneelOpdrachtenForm* tab = Open("KVA");
    ASSERT_NE(tab, nullptr);
    struct TCase
    {
        int DienstVerband;
        const char* School;
        const char* Structuur;
    };
    for (const TCase& c : {TCase{2, "2", "311"}, TCase{1, "1", "111"}}) {
        SCOPED_TRACE(c.DienstVerband);
        ASSERT_TRUE(tab->InsertRecord());
        // The structure has to be empty at the start, since one that is there already is not
        // replaced.
        EXPECT_EQ(Value(*tab, "OP_HOOFDSTRUCTUUR_FKP"), QString());
        Child<TQumoLookupEdit>(tab, "LEDienstVerband")->SetLookupID(c.DienstVerband);
        EXPECT_EQ(Value(*tab, "OP_SCHOOL_FK"), S(c.School));
        EXPECT_EQ(Value(*tab, "OP_HOOFDSTRUCTUUR"), S(c.Structuur));
        // A structure chosen first stays.
        Child<TQumoLookupEdit>(tab, "LEDienstVerband")->SetLookupID(c.DienstVerband == 2 ? 1 : 2);
        EXPECT_EQ(Value(*tab, "OP_HOOFDSTRUCTUUR"), S(c.Structuur));
        ASSERT_TRUE(tab->CancelRecord());
    }
}

// The limit applies while the lookup's editor has the focus: the list shrinks on entering and is
// complete again on leaving.
TEST_F(OpdrachtregelsTest, PreferredStructuresLimitTheListsWhileTheirEditorHasTheFocus)
{
    TPersoneelOpdrachtenForm* tab = Open("KVA");
    ASSERT_NE(tab, nullptr);
    {
        // The block ends the dialog before the tab is edited, with its changes saved.
        TPreferencesDialog dialog;
        ASSERT_NE(dialog.AddFormFrame(tab, tab->SettingsFrameClass()), nullptr);
        // The structures to tick live in a dataset of the tab, so the test marks the row there
        // instead of clicking in the page.
        TQumoClientDataSet* list = tab->CDSHSInst();
        ASSERT_TRUE(list->Locate(S("P_CODE"), S("311")));
        list->Edit();
        list->FieldByName(S("P_SELECTED"))->SetAsString(S("+"));
        list->Post();
        ASSERT_TRUE(dialog.SaveChanges());
    }
    ASSERT_TRUE(tab->CDSOpdrachten()->Locate(S("OP_ID"), 102));
    ASSERT_TRUE(tab->EditRecord());
    // Sends the focus event straight to the inner editor, so the test does not depend on the
    // window being active. Returns the dataset behind the list, for its rows to be read.
    const auto focus = [&](const char* name, QEvent::Type type) {
        auto* edit = Child<TQumoLookupEdit>(tab, name);
        QFocusEvent event(type, Qt::TabFocusReason);
        QApplication::sendEvent(edit->Editor(), &event);
        return edit->LookupDataSet();
    };
    TDataSet* ambten = focus("LEAmbt", QEvent::FocusIn);
    // Office 8102 is the one with a rule for structure 311; see PrepareServer.
    EXPECT_EQ(Column(*ambten, "AM_ID"), QStringList{S("8102")});
    focus("LEAmbt", QEvent::FocusOut);
    EXPECT_GT(ambten->RecordCount(), 1);
    TDataSet* vakken = focus("LEVak", QEvent::FocusIn);
    // Subject 8202 is the one linked to an office in structure 311.
    EXPECT_EQ(Column(*vakken, "OV_ID"), QStringList{S("8202")});
    focus("LEVak", QEvent::FocusOut);
    EXPECT_GT(vakken->RecordCount(), 1);
    ASSERT_TRUE(tab->CancelRecord());
}

// The rubric of the subject decides the full hours, provided the structure's code ends in 7.
TEST_F(OpdrachtregelsTest, TheSubjectSetsTheFullHoursInStructuresEndingIn7)
{
    // One row for each rubric that the cases tell apart: PV, TV, AV and KV.
    Exec(S("INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING) VALUES (9701, 'OVRB', 'PV', 'Praktijkvak'), "
           "(9702, 'OVRB', 'TV', 'Technisch vak'), (9703, 'OVRB', 'AV', 'Algemeen vak'), (9704, 'OVRB', 'KV', 'Kunstvak')"));
    Exec(S("INSERT INTO OFFICIEELVAK (OV_ID, OV_CODE, OV_OMSCHRIJVING, OV_BEGINDATUM, OV_RUBRICERING_FKP, OV_RECORDTYPE) "
           "VALUES (9711, 'PRAK', 'Praktijk', '1990-09-01', 9701, 'O'), (9712, 'TECH', 'Techniek', '1990-09-01', 9702, 'O'), "
           "(9713, 'ALGV', 'Algemeen', '1990-09-01', 9703, 'O'), (9714, 'KUNS', 'Kunst', '1990-09-01', 9704, 'O')"));
    TPersoneelOpdrachtenForm* tab = Open("KVA");
    ASSERT_NE(tab, nullptr);
    struct TCase
    {
        const char* Structuur;
        int Vak;
        const char* Volledig;
    };
    // In 317 a PV subject gives 25 full hours, TV and AV give 20. KV leaves the 22 of the
    // assignment alone, and so does a PV subject in 311, which does not end in 7.
    const TCase cases[] = {{"317", 9711, "25"}, {"317", 9712, "20"}, {"317", 9713, "20"}, {"317", 9714, "22"},
                           {"311", 9711, "22"}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::string(c.Structuur) + " " + std::to_string(c.Vak));
        ASSERT_TRUE(tab->CDSOpdrachten()->Locate(S("OP_ID"), 102));
        ASSERT_TRUE(tab->EditRecord());
        // Set before the subject, because choosing the subject is what applies the rule and it
        // needs the structure by then.
        Set(*tab, "OP_HOOFDSTRUCTUUR_FKP", ID("HOOF", c.Structuur));
        Child<TQumoLookupEdit>(tab, "LEVak")->SetLookupID(c.Vak);
        // The rubric has to have come along with the subject, otherwise unchanged hours could pass
        // for a correct result.
        EXPECT_EQ(Value(*tab, "OP_RUBRICERING").isEmpty(), false);
        EXPECT_EQ(tab->CDSOpdrachten()->FieldByName(S("OP_VOLLEDIGEUREN"))->AsCurrency(), Currency(QString::fromUtf8(c.Volledig).toInt()));
        ASSERT_TRUE(tab->CancelRecord());
    }
}

// Hours and transferred hours limit each other, so the check runs from both sides within one edit.
TEST_F(OpdrachtregelsTest, TransferredArtsSchoolHoursStayWithinTheHours)
{
    TPersoneelOpdrachtenForm* tab = Open("KVA");
    ASSERT_NE(tab, nullptr);
    ASSERT_TRUE(tab->CDSOpdrachten()->Locate(S("OP_ID"), 102));
    ASSERT_TRUE(tab->EditRecord());
    struct TCase
    {
        const char* Edit;
        const char* Typed;
        const char* Refusal;
    };
    // The cases build on each other. The assignment has 8 hours, so a transfer of 9 is refused and
    // 3 is accepted; from then on the hours may not drop below 3. That is why 0 gives another
    // message the second time, and 3 against 3 is allowed.
    const TCase cases[] = {
        {"EDAantalUren", "0", "(0) Veld Uren moet een positieve waarde hebben"},
        {"EDDKOOverdracht", "9", "Aantal uren overdracht mag niet groter zijn als aantal uren opdracht"},
        {"EDDKOOverdracht", "3", nullptr},
        {"EDAantalUren", "2", "Aantal uren opdracht mag niet kleiner zijn als aantal uren overdracht"},
        // The transfer is checked first.
        {"EDAantalUren", "0", "Aantal uren opdracht mag niet kleiner zijn als aantal uren overdracht"},
        {"EDAantalUren", "3", nullptr},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::string(c.Edit) + " " + c.Typed);
        FDialogs.Clear();
        Type(*tab, c.Edit, c.Typed);
        if (c.Refusal)
            EXPECT_EQ(FDialogs.Last().Text, S(c.Refusal));
        else
            EXPECT_EQ(FDialogs.Count(), 0);
    }
    // The refused entries left no trace: both fields hold the last accepted 3.
    EXPECT_EQ(tab->CDSOpdrachten()->FieldByName(S("OP_AANTALUREN"))->AsCurrency(), Currency(3));
    EXPECT_EQ(tab->CDSOpdrachten()->FieldByName(S("OP_DKOOVERDRACHT"))->AsCurrency(), Currency(3));
    ASSERT_TRUE(tab->CancelRecord());
}
