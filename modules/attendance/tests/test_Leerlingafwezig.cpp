// One pupil's absences, opened as the secretariat opens them: from the
// entry of the pupil's class ("LL Afwezigheden" on the pupil's row), on the
// demo school; ranges coded through the month calendar's menu reach the
// server as rows.

#include "Frmbrowsebasis.h"
#include "rtl/Literal.h"

#include "Adminprefs.h"
#include "Calendargrid.h"
#include "Moduletest.h"
#include "Pdftext.h"
#include "Qumocal.h"
#include "Typing.h"
#include "school/Schooljobs.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "Embeddedserver.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Formmanager.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Drives the forms against an embedded server and compares what they show with the rows read back
// by SQL. Open walks from school to class to pupil, and every test gets its form from it; table
// rows, preferences and providers that the form must see are put in place before that call. Kies
// then codes a range through the menu, Rijen reads the outcome from the server, and Maand gives
// the calendar for the same outcome on screen. The dialogs recorded meanwhile are shared state of
// the fixture, which Shown hands over and empties.
QDate D(int year, int month, int day)
{
    return QDate(year, month, day);
}

// Key of the class in KL_ID, which Open locates; the demo data must keep the pupil of enrolment 1
// in it.
constexpr int cKlas6A = 5;
// Page positions within PCAfwezig, counted from 0. They are passed to setCurrentIndex as they
// stand, so inserting or moving a page means adapting them.
constexpr int cTabKalender = 0;
constexpr int cTabJaar = 1;
constexpr int cTabDetails = 3;

class LeerlingAfwezigTest : public TModuleTest
{
protected:
    LeerlingAfwezigTest() : TModuleTest("LeerlingAfwezigTest") {}

    // The base class goes first, as the jobs are registered on its server. The preferences are set
    // for each test because the overwrite test assigns false in its last case; without this, the
    // outcome of a later test could hang on the order in which they run.
    void SetUp() override
    {
        TModuleTest::SetUp();
        Schooljobs::RegisterSchoolJobs(FServer.Server());
        LoadModule("attendance");
        Adminprefs::AfwOverschrijven() = true;
        Adminprefs::AfwVraagVerandering() = false;
    }

    // The pupil's absences from the entry of class 6A on 7 December.
    TQumoDBForm* Open(int iuID)
    {
        // A failed check here is an EXPECT followed by a plain return, because the ASSERT macros
        // of googletest need a function returning void. The caller gets null and asserts on it.
        auto* instellingen =
            dynamic_cast<TBrowseBasisForm*>(FormManager().CreateForm(nullptr, S("TAfwIngaveBrowseInstForm")));
        EXPECT_NE(instellingen, nullptr);
        if (!instellingen)
            return nullptr;
        EXPECT_TRUE(instellingen->CDSBrowse()->Locate(S("IS_ID"), 1, TLocateOptions()));
        auto* klassen = dynamic_cast<TBrowseBasisForm*>(instellingen->OpenFormLink(S("Klassen")));
        // The test on klassen guards the Locate, and the next line guards the link in the same
        // way. A missing class form so ends in a null result with failures reported, not in a
        // crash.
        EXPECT_TRUE(klassen && klassen->CDSBrowse()->Locate(S("KL_ID"), cKlas6A, TLocateOptions()));
        auto* ingave = klassen ? dynamic_cast<TQumoDBForm*>(klassen->OpenFormLink(S("Ingave"))) : nullptr;
        EXPECT_NE(ingave, nullptr);
        if (!ingave)
            return nullptr;
        auto* datum = ingave->findChild<TQumoDBDateEdit*>(S("EDDatum"));
        Typing::Type(datum, S("07/12/2026"));
        // Emitted by hand, so that taking over the typed date doesn't depend on the focus leaving
        // the field. It has to come before the click, which prepares the rows for that date.
        emit datum->editingFinished();
        ingave->findChild<QPushButton*>(S("BVoorbereiden"))->click();
        EXPECT_TRUE(ingave->MainDataSet()->Active());
        // J_INTEGER3 holds the enrolment's key in the prepared rows. Locate makes the pupil's row
        // the current one, and the link below opens from the current row.
        EXPECT_TRUE(ingave->MainDataSet()->Locate(S("J_INTEGER3"), iuID, TLocateOptions()));
        auto* form = dynamic_cast<TQumoDBForm*>(ingave->OpenFormLink(S("LL Afwezigheden")));
        EXPECT_NE(form, nullptr);
        if (form) {
            EXPECT_EQ(form->ClassName(), S("TLeerlingAfwezigForm"));
        }
        return form;
    }

    // Gives null when the child is missing or of another type. The callers use the result
    // unchecked, so the form must own a QCKalender.
    static TQumoCustomCalendar* Maand(QWidget* form)
    {
        return dynamic_cast<TQumoCustomCalendar*>(form->findChild<QWidget*>(S("QCKalender")));
    }

    // Reads the actions without popping up the menu, in menu order and with the clearing item in
    // front. Callers that want only codes have to drop that first entry.
    static QStringList Menu(QWidget* form)
    {
        QStringList captions;
        for (QAction* action : form->findChild<QMenu*>(S("PMCodes"))->actions())
            captions << action->text();
        return captions;
    }

    // Selects whole days, both ends included: 7 to 9 December becomes 7/1 up to 9/2 on the server.
    // The month shown moves to that of "van", which later calls asking for a code by day number
    // rely on. The caption must match the action's full text.
    static void Kies(QWidget* form, const QDate& van, const QDate& tot, const QString& caption)
    {
        TQumoCustomCalendar* kalender = Maand(form);
        kalender->SetDisplayDate(van);
        kalender->SetStart(QDateTime(van, QTime()), dsAll);
        kalender->SetFinish(QDateTime(tot, QTime()), dsAll);
        for (QAction* action : form->findChild<QMenu*>(S("PMCodes"))->actions())
            if (action->text() == caption) {
                // The return directly after the trigger limits a call to one action, and the loop
                // touches no further action once the handler has run.
                action->trigger();
                return;
            }
        ADD_FAILURE() << "geen " << caption.toStdString();
    }

    // The enrolment's dated absences on the server: "van/uur-tot/uur code".
    QStringList Rijen(int iuID)
    {
        // Reads the tables themselves, so a change that only lives in the form's dataset doesn't
        // count. AF_VANWEEKDAG = 0 leaves out the absences that are not dated, and the order by
        // start makes the lists comparable. The ill day of the demo pupil reads
        // "2026-12-08/1-2026-12-08/2 Z", where 1 is the morning and 2 the afternoon.
        QSqlQuery q = FServer.Session()->Exec(
            S("SELECT AF_VAN, AF_VANUUR, AF_TOT, AF_TOTUUR, AC_CODE FROM AFWEZIGHEID JOIN ABSENTIECODE "
              "ON AC_ID = AF_CODE_FKP WHERE AF_INUIT_FK = %1 AND AF_VANWEEKDAG = 0 ORDER BY AF_VAN, AF_VANUUR")
                .arg(iuID));
        QStringList rows;
        while (q.next())
            rows << S("%1/%2-%3/%4 %5").arg(q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
                                            q.value(3).toString(), q.value(4).toString());
        return rows;
    }

    // Clearing makes each call cover only what appeared since the previous one; a second call in a
    // row gives an empty list.
    QStringList Shown()
    {
        const QStringList texts = FDialogs.Texts();
        FDialogs.Clear();
        return texts;
    }
};

} // namespace

// Codes 7 to 9 December with R over an ill day on the 8th, once per value of the preference.
TEST_F(LeerlingAfwezigTest, ARangeCodedFromTheMenuFollowsTheOverwritePreference)
{
    struct TCase
    {
        bool Overschrijven;
        QStringList Rijen;
    };
    // With overwriting, the Z gives way and one row spans the three days. Without it, the Z stays
    // and splits the range, so R is stored as two rows around it.
    const TCase cases[] = {
        {true, {"2026-12-07/1-2026-12-09/2 R"}},
        {false, {"2026-12-07/1-2026-12-07/2 R", "2026-12-08/1-2026-12-08/2 Z", "2026-12-09/1-2026-12-09/2 R"}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Overschrijven);
        // Removes the dated rows of the demo data and of the previous case, so that each case
        // starts from exactly one absence, the Z of 8 December.
        Exec(S("DELETE FROM AFWEZIGHEID WHERE AF_INUIT_FK = 1 AND AF_VANWEEKDAG = 0"));
        Exec(S("INSERT INTO AFWEZIGHEID (AF_ID, AF_INUIT_FK, AF_CODE_FKP, AF_VAN, AF_VANUUR, AF_TOT, AF_TOTUUR, "
               "AF_VANWEEKDAG, AF_TOTWEEKDAG) VALUES (%1, 1, 1, '2026-12-08', 1, '2026-12-08', 2, 0, 0)")
                 .arg(c.Overschrijven ? 950 : 951));
        // Set before the form is opened, so the whole run of the form sees one value.
        Adminprefs::AfwOverschrijven() = c.Overschrijven;
        TQumoDBForm* form = Open(1);
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->Caption(), S("LL Afwezigheden ingave afwezigheden per leerling."));
        // The codes for a pupil of compulsory school age in main structure
        // 221, after the clearing item.
        EXPECT_EQ(Menu(form), (QStringList{" (< Leegmaken >)", "P (Persoonlijke reden)", "R (Andere reden)",
                                           "Z (Ziekte (briefje van de ouders))", "ZS (Ziek geworden op school)"}));
        Kies(form, D(2026, 12, 7), D(2026, 12, 9), S("R (Andere reden)"));
        EXPECT_EQ(Rijen(1), c.Rijen);
        // The argument is a day number in the month on display, which Kies has set to December.
        EXPECT_EQ(Maand(form)->GetBeforeNoonCode(9), S("R"));
        EXPECT_EQ(Maand(form)->GetBeforeNoonCode(8), c.Overschrijven ? S("R") : S("Z"));
        EXPECT_EQ(Shown(), QStringList());
        form->CloseForm();
    }
}

// Gives the pupil a second enrolment, 900, in school 2 and opens the form on enrolment 1. The
// foreign absence is stored with code O, but the form shows it as B with an empty description.
TEST_F(LeerlingAfwezigTest, AnotherSchoolsAbsenceShowsItsDiscimusCodeAndStays)
{
    // Lotte also follows lessons in the secondary school, which entered a
    // problematic absence on 10 December.
    Exec(S("INSERT INTO INUIT (IU_ID, IU_LEERLING_FK, IU_SCHOOL_FK, IU_DATUMINSCHRIJVING, IU_DATUMUITSCHRIJVING) "
           "VALUES (900, 1, 2, '2026-09-01', '2999-06-30')"));
    Exec(S("INSERT INTO AFWEZIGHEID (AF_ID, AF_INUIT_FK, AF_CODE_FKP, AF_VAN, AF_VANUUR, AF_TOT, AF_TOTUUR, "
           "AF_VANWEEKDAG, AF_TOTWEEKDAG) VALUES (900, 900, 9, '2026-12-10', 1, '2026-12-10', 2, 0, 0)"));
    TQumoDBForm* form = Open(1);
    ASSERT_NE(form, nullptr);
    Maand(form)->SetDisplayDate(D(2026, 12, 1));
    EXPECT_EQ(Maand(form)->GetBeforeNoonCode(10), S("B"));
    TDataSet* rows = form->MainDataSet();
    ASSERT_TRUE(rows->Locate(S("AF_ID"), 900, TLocateOptions()));
    EXPECT_EQ(rows->FieldByName(S("AF_CODE"))->AsString(), S("B"));
    EXPECT_TRUE(rows->FieldByName(S("AF_CodeOmschrijving"))->AsString().isEmpty());
    // Both answers follow the current row: refused on 900, while moving to the pupil's own absence
    // 101 allows editing again.
    EXPECT_FALSE(form->CanEdit());
    EXPECT_FALSE(form->CanDelete());
    ASSERT_TRUE(rows->Locate(S("AF_ID"), 101, TLocateOptions()));
    EXPECT_TRUE(form->CanEdit());

    // Coding over it changes only the own absences.
    Kies(form, D(2026, 12, 8), D(2026, 12, 11), S("P (Persoonlijke reden)"));
    // The own range runs straight through the 10th as a single row, also replacing the Z of the
    // 8th. The other enrolment's row on the 10th is neither split nor recoded.
    EXPECT_EQ(Rijen(1), QStringList{S("2026-12-08/1-2026-12-11/2 P")});
    EXPECT_EQ(Rijen(900), QStringList{S("2026-12-10/1-2026-12-10/2 O")});
    EXPECT_EQ(Shown(), QStringList());
}

// Moves the start of the career before opening the form, so that September falls outside it and
// December inside.
TEST_F(LeerlingAfwezigTest, TheClassCalendarShowsWhereThePupilHasNoCode)
{
    // Lotte's career in 6A starts on 1 October.
    Exec(S("UPDATE LOOPBAAN SET LB_VAN = '2026-10-01' WHERE LB_ID = 21"));
    TQumoDBForm* form = Open(1);
    ASSERT_NE(form, nullptr);
    auto* toon = form->findChild<QCheckBox*>(S("CBKlaskalender"));
    ASSERT_NE(toon, nullptr);
    EXPECT_TRUE(toon->isChecked());
    TQumoCustomCalendar* kalender = Maand(form);
    kalender->SetDisplayDate(D(2026, 12, 1));
    // The box is already checked, and setChecked emits no signal when the state stays the same.
    // Switching it off first makes the next line a real change that fills the class codes for
    // December.
    toon->setChecked(false);
    toon->setChecked(true);
    EXPECT_EQ(kalender->GetBeforeNoonCode(21), S("VA"));
    // 9 December 2026 is a Wednesday: only its afternoon carries a class code. On the 8th the
    // pupil's own Z goes before the class calendar.
    EXPECT_EQ(kalender->GetBeforeNoonCode(9), QString());
    EXPECT_EQ(kalender->GetAfterNoonCode(9), S("_"));
    EXPECT_EQ(kalender->GetBeforeNoonCode(8), S("Z"));
    toon->setChecked(false);
    EXPECT_EQ(kalender->GetBeforeNoonCode(21), QString());

    // The year view: September lies before the career; weekends stay "WE".
    auto* tabs = form->findChild<QTabWidget*>(S("PCAfwezig"));
    tabs->setCurrentIndex(cTabJaar);
    auto* jaar = form->findChild<TCalendarGrid*>(S("GJaar"));
    ASSERT_NE(jaar, nullptr);
    // The first index is the day and the second the month counted from September, with index 0 for
    // the headings: (8, 4) is 8 December. A cell joins the two halves of the day with "@", so a
    // day without codes reads "@". The box is unchecked at this point, yet the days before the
    // career still show "_".
    EXPECT_EQ(jaar->Cell(0, 1), S("september"));
    EXPECT_EQ(jaar->Cell(1, 0), S("1"));
    EXPECT_EQ(jaar->Cell(1, 1), S("_@_"));       // Tuesday 1 September
    EXPECT_EQ(jaar->Cell(5, 1), S("WE@WE"));     // Saturday 5 September
    EXPECT_EQ(jaar->Cell(8, 4), S("Z@Z"));       // 8 December
    EXPECT_EQ(jaar->Cell(1, 2), S("@"));         // 1 October, in the career

    // The counters of the school year.
    const auto verzameld = [&](const char* kolom, const char* code) {
        return Value(S("SELECT COUNT(*) FROM LEERLINGAFWEZIGHEID WHERE LAF_INUIT_FK = 1 AND %1 = '%2' "
                       "AND LAF_DATUM >= '2026-09-01' AND LAF_DATUM <= '2027-08-31'")
                         .arg(S(kolom), S(code)))
            .toInt();
    };
    const QStringList tellers{S("Aantal B codes voor Discimus: %1").arg(verzameld("LAF_CODEDISCIMUS", "B")),
                              S("Aantal - codes voor Discimus: %1").arg(verzameld("LAF_CODEDISCIMUS", "-")),
                              S("Aantal L codes: %1").arg(verzameld("LAF_CODEEIGEN", "L")), S("Aantal Z periodes: 1")};
    // Z shows that rows and periods differ: two rows are collected, while the fourth label counts
    // one period.
    EXPECT_EQ(verzameld("LAF_CODEDISCIMUS", "Z"), 2);
    // The labels are numbered from 1 and the list from 0: LTeller1J shows tellers 0. The order of
    // the list above must follow the labels.
    for (int i = 0; i < 4; ++i) {
        auto* label = form->findChild<QLabel*>(S("LTeller%1J").arg(i + 1));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), tellers.at(i));
    }
    EXPECT_EQ(Shown(), QStringList());
}

// Works on absence 101, the ill day of 8 December, and ends by checking that nothing of the
// cancelled edits reached the server.
TEST_F(LeerlingAfwezigTest, EditingADatedAbsenceKeepsItsTabAndItsDatesInOrder)
{
    TQumoDBForm* form = Open(1);
    ASSERT_NE(form, nullptr);
    auto* tabs = form->findChild<QTabWidget*>(S("PCAfwezig"));
    tabs->setCurrentIndex(cTabDetails);
    TDataSet* rows = form->MainDataSet();
    ASSERT_TRUE(rows->Locate(S("AF_ID"), 101, TLocateOptions()));
    rows->Edit();
    // "Tot" before "Van" takes "Van" along, on its morning.
    rows->FieldByName(S("AF_VANUUR"))->SetAsInteger(2);
    // 4 December lies before the current start of 8 December, so the start moves along. The hour
    // was put on 2 just before, which makes the 1 found below a real reset and not the old value.
    rows->FieldByName(S("AF_TOT"))->SetAsDate(D(2026, 12, 4));
    EXPECT_EQ(rows->FieldByName(S("AF_VAN"))->AsDate(), D(2026, 12, 4));
    EXPECT_EQ(rows->FieldByName(S("AF_VANUUR"))->AsInteger(), 1);
    // Leaving the tab while editing is refused.
    tabs->setCurrentIndex(cTabKalender);
    EXPECT_EQ(tabs->currentIndex(), cTabDetails);
    // Ends the edit, after which the same change of tab is accepted.
    rows->Cancel();
    tabs->setCurrentIndex(cTabKalender);
    EXPECT_EQ(tabs->currentIndex(), cTabKalender);

    // A range crossing into the next school year is refused.
    tabs->setCurrentIndex(cTabDetails);
    ASSERT_TRUE(rows->Locate(S("AF_ID"), 101, TLocateOptions()));
    rows->Edit();
    // The school year ends on 31 August 2027, so this end date falls in the next one. The field
    // accepts it; the refusal comes at Post.
    rows->FieldByName(S("AF_TOT"))->SetAsDate(D(2027, 9, 2));
    EXPECT_ANY_THROW(rows->Post());
    // The row is still in edit after the refused Post; cancelling drops the new end date.
    rows->Cancel();
    EXPECT_EQ(Rijen(1), QStringList{S("2026-12-08/1-2026-12-08/2 Z")});
}

TEST_F(LeerlingAfwezigTest, TheCodesOfferedFollowThePupilsCompulsorySchooling)
{
    // One code per Discimus code, and "A" and "#".
    Exec(S("INSERT INTO ABSENTIECODE (AC_ID, AC_INSTELLING_FK, AC_CODE, AC_OMSCHRIJVING, AC_ZEROZU, AC_DISCIMUS, "
           "AC_VOORRANG, AC_KALENDER, AC_LEERLING, AC_KLEUR, AC_FLAGS, AC_RECORDTYPE) VALUES "
           "(910, 1, 'A', 'Aanwezig', 'A', 'A', 1, '-', '+', 0, 1, 'U'), "
           "(911, 1, '#', 'Niet ingeschreven', ' ', ' ', 1, '-', '+', 0, 1, 'U'), "
           "(912, 1, 'BB', 'Problematisch', 'B', 'B', 1, '-', '+', 0, 1, 'U'), "
           "(913, 1, 'M', 'Modulair', 'M', 'M', 1, '-', '+', 0, 1, 'U'), "
           "(914, 1, 'H', 'Huisonderwijs', 'H', 'H', 1, '-', '+', 0, 1, 'U'), "
           "(915, 1, 'N', 'Niet gemeld', 'N', 'N', 1, '-', '+', 0, 1, 'U'), "
           "(916, 1, '-', 'Onbekend', '-', '-', 1, '-', '+', 0, 1, 'U')"));
    struct TCase
    {
        int Leerplichtig;
        const char* Hoofdstructuur;
        QStringList Codes;
    };
    // The lists are in sorted order, "#" and "-" before the letters, because the offered codes are
    // sorted before comparing. With 0, structure 221 offers H but not M, 315 offers M but not H,
    // and 211 neither; with 7, structure 221 offers both.
    const TCase cases[] = {
        {4, "111", {"A", "N"}},
        {0x10000, "111", {"BB", "N", "P"}},
        {0, "221", {"#", "-", "BB", "H", "N", "P", "R", "Z", "ZS"}},
        {0, "315", {"#", "-", "BB", "M", "N", "P", "R", "Z", "ZS"}},
        {0, "211", {"#", "-", "BB", "N", "P", "R", "Z", "ZS"}},
        {7, "221", {"#", "-", "A", "BB", "D", "H", "L", "M", "N", "OW", "P", "R", "Z", "ZS"}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Leerplichtig << " " << c.Hoofdstructuur);
        // The situation the server computes, fixed for this pupil.
        const int leerplichtig = c.Leerplichtig;
        const QString hoofdstructuur = S(c.Hoofdstructuur);
        TPacketField iu;
        iu.Name = S("IU_ID");
        iu.DataType = TFieldType::ftInteger;
        TPacketField datum;
        datum.Name = S("WERKDATUM");
        datum.DataType = TFieldType::ftDate;
        TPacketField lp;
        lp.Name = S("LEERPLICHTIG");
        lp.DataType = TFieldType::ftInteger;
        TPacketField hs;
        hs.Name = S("P_CODE");
        hs.DataType = TFieldType::ftString;
        hs.Size = 10;
        // Registered again for each case and before Open, so that the form builds its menu from
        // this answer. The parameters are ignored: whatever enrolment or date is asked, the same
        // single row comes back, its values in the order of packet.Fields.
        FServer.Server().RegisterComputedProvider(
            S("DSPLeerplichtig"), {{iu, datum},
                                   [=](TEmbeddedSession&, const TParamValues&) {
                                       TDataPacket packet;
                                       packet.Fields = {lp, hs};
                                       packet.Rows.append({leerplichtig, hoofdstructuur});
                                       return packet;
                                   },
                                   S("*")});
        TQumoDBForm* form = Open(1);
        ASSERT_NE(form, nullptr);
        QStringList offered;
        // The first entry is skipped because its caption starts with a space and would give an
        // empty code. Of the others the part before the first space is the code: "ZS (Ziek
        // geworden op school)" gives "ZS".
        for (const QString& item : Menu(form).mid(1))
            offered << item.section(QLatin1Char(' '), 0, 0);
        offered.sort();
        EXPECT_EQ(offered, c.Codes);
        form->CloseForm();
    }
}

// Exports four reports from one form and follows the rows in JOBDATA between them, so the order of
// the exports matters.
TEST_F(LeerlingAfwezigTest, ThePrintsShowThePupilAndTheRegistrationSheetUsesJob80)
{
    QTemporaryDir dir;
    TQumoDBForm* form = Open(1);
    ASSERT_NE(form, nullptr);
    // The registration job on the server; -1 when there is none.
    const auto jobID = [this] {
        const QVariant id = Value(S("SELECT MAX(J_JOBID) FROM JOBDATA WHERE J_JOBTYPE = 80"));
        return id.isNull() ? -1 : id.toInt();
    };
    const auto jobRijen = [this](int id) {
        return Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBID = %1 AND J_JOBTYPE = 80").arg(id)).toInt();
    };
    EXPECT_EQ(form->DefaultReportName(), S("Overzicht afwezigheden"));
    const QString overzicht = dir.filePath(S("ollafw.pdf"));
    // An empty report name exports the default report, whose title is looked for in the PDF's
    // text.
    form->ReportExport(QString(), S("PDF"), overzicht, false);
    const QString overzichtTekst = Pdftext::Text(overzicht);
    EXPECT_TRUE(overzichtTekst.contains(S("Overzicht afwezigheden"))) << overzichtTekst.toStdString();
    EXPECT_TRUE(overzichtTekst.contains(S("Peeters Lotte")));
    EXPECT_TRUE(overzichtTekst.contains(S("Griep")));
    // The overview leaves no job behind, so the number found after the first registration sheet
    // belongs to that sheet.
    EXPECT_EQ(jobID(), -1);

    const QString nota = dir.filePath(S("llafwnota.pdf"));
    form->ReportExport(S("Afwezigheidsnota ouders"), S("PDF"), nota, false);
    const QString notaTekst = Pdftext::Text(nota);
    EXPECT_TRUE(notaTekst.contains(S("Beste ouders"))) << notaTekst.toStdString();
    EXPECT_TRUE(notaTekst.contains(S("08/12/2026 VM")));

    const QString voltijds = dir.filePath(S("regfiche.pdf"));
    form->ReportExport(S("Registratiefiche voltijds"), S("PDF"), voltijds, false);
    const int eerste = jobID();
    // Fatal, since the checks on cleaning up below compare with this number.
    ASSERT_GT(eerste, 0);
    EXPECT_EQ(jobRijen(eerste), 13);
    const QString voltijdsTekst = Pdftext::Text(voltijds);
    EXPECT_TRUE(voltijdsTekst.contains(S("Registratiefiche voltijds 2026-2027"))) << voltijdsTekst.toStdString();
    EXPECT_TRUE(voltijdsTekst.contains(S("Peeters Lotte")));
    EXPECT_TRUE(voltijdsTekst.contains(S("december 2026")));

    // The next sheet cleans the previous job first; closing cleans the last.
    const QString deeltijds = dir.filePath(S("regficheD.pdf"));
    form->ReportExport(S("Registratiefiche deeltijds"), S("PDF"), deeltijds, false);
    const int tweede = jobID();
    EXPECT_NE(tweede, eerste);
    // Checked by number as well as by the count of distinct jobs below: the old rows are gone and
    // only the new job remains.
    EXPECT_EQ(jobRijen(eerste), 0);
    EXPECT_EQ(Value(S("SELECT COUNT(DISTINCT J_JOBID) FROM JOBDATA WHERE J_JOBTYPE = 80")).toInt(), 1);
    EXPECT_EQ(jobRijen(tweede), 13);
    EXPECT_TRUE(Pdftext::Text(deeltijds).contains(S("Registratiefiche deeltijds 2026-2027")));
    form->CloseForm();
    // The rows must outlive the export and go only on closing; the form is not used after
    // CloseForm.
    EXPECT_EQ(jobRijen(tweede), 0);
    EXPECT_EQ(Shown(), QStringList());
}

TEST_F(LeerlingAfwezigTest, AFailedApplyLeavesThePupilsAbsencesAsTheyWere)
{
    // Coding 7 to 9 December over the ill day deletes that row and adds
    // one; the server refuses the new row, so the deletion goes back too.
    Adminprefs::AfwOverschrijven() = true;
    TQumoDBForm* form = Open(1);
    ASSERT_NE(form, nullptr);
    // Taken before the trigger exists, as the state to which the server must return.
    const QStringList voor = Rijen(1);
    // The trigger fires on inserts only, so the deletion itself succeeds. In SQLite, ABORT undoes
    // just the failing statement; the deleted row therefore comes back only if the whole apply is
    // rolled back.
    Exec(S("CREATE TRIGGER AF_GEWEIGERD BEFORE INSERT ON AFWEZIGHEID BEGIN SELECT RAISE(ABORT, 'Geweigerd'); END"));
    Kies(form, D(2026, 12, 7), D(2026, 12, 9), S("R (Andere reden)"));
    EXPECT_EQ(Rijen(1), voor);
    const QStringList shown = Shown();
    // Fatal, because first() may not be called on an empty list. Exactly one message is expected,
    // carrying the text raised by the trigger.
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown.first().contains(S("Geweigerd"))) << shown.first().toStdString();
    // The form has to go back along with the server: no edit left open, and the calendar shows the
    // Z of the 8th again, not the refused R.
    EXPECT_EQ(form->MainDataSet()->State(), dsBrowse);
    EXPECT_EQ(Maand(form)->GetBeforeNoonCode(8), S("Z"));
}
