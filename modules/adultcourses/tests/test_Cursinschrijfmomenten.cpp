// The enrolment moments of the older course-participant module, opened from
// the module's participant list of the demo school's centre (CVO Zonnedal)
// as its link opens them, and the dialogs started from them: the maximum
// invoice check (job 191), the class change (job 243), the early withdrawal
// (job 242) and the enrolment-fee exemption. Sofie Aydin has an NT2 moment
// with a curriculum (its fees 30.00 and 7.50, a material of 12.00), a
// bookkeeping moment withdrawn early and a moment at Scheldeland; the test
// puts the curricula in classes of the centre (R1-MA and BK-DO).

#include "adultcourses/Cursoudemodulejobs.h"
#include "Cursoudemoduletest.h"
#include "Dlgospklaswissel.h"
#include "Dlgospvoortijdiguitschrijven.h"
#include "Dlgselectvrijstellingig.h"
#include "Frmcursistospinschrijvingen.h"
#include "rtl/Currency.h"
#include "rtl/Literal.h"

#include "Embeddedserver.h"
#include "Modaldialogs.h"
#include "Moduletest.h"
#include "Pdftext.h"
#include "Typing.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>

namespace {

// Drives the moments form and its dialogs against an embedded server with a real database. A
// typical test opens the form for a participant, puts the cursor on a moment, triggers an action
// and checks three things: the messages noted in FDialogs, the job data noted in FJobs and the
// rows in the tables. The actions work on the current record, so the Locate comes before the
// Trigger. MetDialoog pairs the action that opens a modal dialog with the steps to take in it.
// FDialogs and FJobs keep growing within a test, so a test with several rounds clears them or
// compares the whole list.
constexpr int cEigenInschrijving = 97401;
// These are keys of different tables, and many share the value 95101: a moment, a curriculum, a
// class, an exemption and a fee line. The compiler can't tell them apart, and a test using the
// wrong one may still pass, so pick the constant by its table.
constexpr int cNT2 = 95101;          // the NT2 moment, curriculum 95101 in class R1-MA
constexpr int cBoekhouden = 95102;   // withdrawn early
constexpr int cCurriculum = 95101;
constexpr int cKlasMaandag = 95101;
constexpr int cKlasDinsdag = 95102;
constexpr int cKlasVorigJaar = 95103;
// An exemption sets the price of one fee period. For the 20 periods of the NT2 unit that makes
// 30.00, 10.00 or 0.00, before the added and extra amounts, which no exemption lowers.
constexpr int cStandaard = 95101;    // 1.50 a period
constexpr int cHalf = 95102;         // 0.50
constexpr int cVolledig = 95103;     // 0
// The three lines of the NT2 moment add up to 49.50, the total several tests expect. The first
// two, 37.50 together, can be carried to another class; the material can't.
constexpr int cOfficieel = 95101;    // 30.00
constexpr int cExtra = 95102;        // 7.50
constexpr int cMateriaal = 95103;    // 12.00

// Writes one job value as text for the FJobs log, so a whole job can be compared as a single
// string. The type decides the form: an amount or double gets two decimals, a QDateTime keeps its
// time and a QDate doesn't. A job that starts sending a QDate in place of a QDateTime therefore
// fails on "2026-10-05" against "2026-10-05 00:00".
QString Waarde(const QVariant& waarde)
{
    if (waarde.metaType() == QMetaType::fromType<Currency>())
        return QString::number(waarde.value<Currency>().ToDouble(), 'f', 2);
    if (waarde.metaType() == QMetaType::fromType<QDateTime>())
        return waarde.toDateTime().toString(S("yyyy-MM-dd hh:mm"));
    if (waarde.metaType() == QMetaType::fromType<QDate>())
        return waarde.toDate().toString(S("yyyy-MM-dd"));
    if (waarde.metaType() == QMetaType::fromType<double>())
        return QString::number(waarde.toDouble(), 'f', 2);
    // Integers and texts are left as they are. An id sent as a double would show as "95101.00" and
    // so stand out in the log.
    return waarde.toString();
}

// Shares the data of the classes and the noting of the jobs among the tests. The amounts and dates
// set here return in the expected values further on, so a change in SetUp must be followed through
// the tests that calculate with them.
class CursinschrijfmomentenTest : public TCursoudemoduleTest
{
protected:
    CursinschrijfmomentenTest() : TCursoudemoduleTest("CursinschrijfmomentenTest") {}

    void SetUp() override
    {
        // Runs before the inserts below, which refer to trajectories, units and curricula of the
        // demo data.
        TCursoudemoduleTest::SetUp();
        // The classes of the trajectories in two school years with their
        // class units, and the demo curricula in them (the demo school keeps
        // its classes to those of its schools).
        Exec(S("INSERT INTO KLAS (KL_ID, KL_INSTELLING_FK, KL_SCHOOLJAAR_FK, KL_CODE, KL_OMSCHRIJVING, KL_TRAJECT_FK, KL_TRAJECTCODE, "
               "                  KL_LESVAN, KL_LESTOT, KL_MAXLEERLINGEN) VALUES "
               "    (95101, 7701, 2, 'R1-MA', 'NT2 richtgraad 1 maandag', 95101, 'NT2-R1', '2026-09-07', '2027-01-25', 15), "
               "    (95102, 7701, 2, 'R1-DI', 'NT2 richtgraad 1 dinsdag', 95101, 'NT2-R1', '2026-09-08', '2027-06-15', 15), "
               "    (95103, 7701, 1, 'R1-WO', 'NT2 richtgraad 1 woensdag', 95101, 'NT2-R1', '2025-09-10', '2026-06-17', 15), "
               "    (95104, 7701, 2, 'BK-DO', 'Boekhouden donderdag', 95102, 'BOEK', '2026-09-10', '2027-06-17', 20)"));
        // The registration moments and organisation forms feed the funding rules of the
        // withdrawal. R1-MA has 28 September and form 01: code 12 is refused for a start on 1
        // October, and codes 13 and 14, bound to forms 6 and 5, are refused as well. BK-DO has 1
        // October, so a withdrawal on 20 September falls before it. The extra amount of 5.00 is
        // part of the price of a new class, but not of a curriculum's CU_ZEROZUBEDRAG.
        Exec(S("INSERT INTO KLASEENHEID (KH_ID, KH_KLAS_FK, KH_EENHEID_FK, KH_LESVAN, KH_LESTOT, KH_ZEROZUVAN, KH_ZEROZUTOT, "
               "                         KH_REGISTRATIEMOMENT, KH_EXTRABEDRAG, KH_ORGANISATIEVORM_FKP) VALUES "
               "    (95101, 95101, 95101, '2026-09-07', '2027-01-25', '2026-09-07', '2027-01-25', '2026-09-28', 5.00, "
               "     (SELECT P_ID FROM PARMTAB WHERE P_TYPE = 'EOOV' AND P_CODE = '01')), "
               "    (95102, 95102, 95101, '2026-09-08', '2027-06-15', '2026-09-08', '2027-06-15', '2026-10-01', 5.00, "
               "     (SELECT P_ID FROM PARMTAB WHERE P_TYPE = 'EOOV' AND P_CODE = '06')), "
               "    (95103, 95103, 95101, '2025-09-10', '2026-06-17', '2025-09-10', '2026-06-17', '2025-10-01', 5.00, "
               "     (SELECT P_ID FROM PARMTAB WHERE P_TYPE = 'EOOV' AND P_CODE = '01')), "
               "    (95104, 95104, 95103, '2026-09-10', '2027-06-17', '2026-09-10', '2027-06-17', '2026-10-01', 0, "
               "     (SELECT P_ID FROM PARMTAB WHERE P_TYPE = 'EOOV' AND P_CODE = '01'))"));
        // Ties the curriculum of the NT2 moment to R1-MA, and the next line ties that of the
        // bookkeeping moment to BK-DO. The class code, the registration date and the line details
        // are all reached through this link.
        Exec(S("UPDATE CURRICULUM SET CU_KLASEENHEID_FK = 95101 WHERE CU_ID = 95101"));
        Exec(S("UPDATE CURRICULUM SET CU_KLASEENHEID_FK = 95104 WHERE CU_ID = 95102"));
        // The server's own handlers are registered first, then the loop below adds the noting. An
        // entry such as "191/-1:2026-09-07,95101" starts with the prefix given there, followed by
        // the -1 that goes with the job and, after the colon, the values as Waarde writes them.
        Cursoudemodulejobs::RegisterCursoudemoduleJobs(FServer.Server());
        // The jobs as the server runs them, their data noted first; a reply
        // the test sets replaces the server's.
        for (int job : {Cursoudemodulejobs::JobMaximumfactuur, Cursoudemodulejobs::JobVervroegdUitschrijven,
                        Cursoudemodulejobs::JobKlaswissel})
            NoteerJob(job, Waarde, S("%1/").arg(job));
    }

    // The moments of the participant, as the institution list, the
    // participant list and its link open them.
    TCursistOSPInschrijvingenForm* Momenten(int leerling = cAydin)
    {
        // The participant defaults to Sofie Aydin. The result can be null when the form doesn't
        // open, so a test asserts it before using it.
        return Open<TCursistOSPInschrijvingenForm>("Inschrijfmomenten", leerling);
    }
};

// --- the moments ---------------------------------------------------------------------------

TEST_F(CursinschrijfmomentenTest, TheMomentsInTheCentreShowTheirTrainingAmountsAndFlags)
{
    auto* scherm = Momenten();
    ASSERT_NE(scherm, nullptr);
    EXPECT_EQ(scherm->Caption(), S("Curs CVO inschrijvingen"));
    TQumoClientDataSet* cds = scherm->CDSInschrijvingen();
    // Only the moments in the centre; the stay at Scheldeland is not shown.
    EXPECT_EQ(Waarden(*cds, "OI_ID"), (QStringList{S("95101"), S("95102")}));
    ASSERT_TRUE(cds->Locate(S("OI_ID"), cNT2));
    EXPECT_EQ(cds->FieldByName(S("OI_OPLEIDING"))->AsString(), S("0345 Nederlands tweede taal richtgraad 1"));
    // The sum of the three lines: 30.00 + 7.50 + 12.00.
    EXPECT_EQ(cds->FieldByName(S("OI_TEBETALEN"))->AsCurrency(), Currency::FromDouble(49.5));
    EXPECT_EQ(cds->FieldByName(S("IU_ID"))->AsInteger(), cEigenInschrijving);
    EXPECT_TRUE(cds->FieldByName(S("OI_INSHRIJVINGAFGEDRUKT"))->AsBoolean());
    EXPECT_FALSE(cds->FieldByName(S("OI_WACHTLIJST"))->AsBoolean());
    EXPECT_EQ(cds->FieldByName(S("OI_INSCHRIJFWIJZE"))->AsString(), S("LOK"));
    auto* grid = scherm->findChild<TQumoDBgrid*>(S("GRInschrijvingen"));
    ASSERT_NE(grid, nullptr);
    // The comparison includes the order, so moving a column in the grid fails here as well as
    // hiding one.
    EXPECT_EQ(grid->VisibleColumns(),
              (QStringList{S("OI_INSCHRIJVINGOP"), S("OI_OPLEIDING"), S("OI_TEBETALEN"), S("OI_BETAALD"),
                           S("OI_INSHRIJVINGAFGEDRUKT"), S("OI_WACHTLIJST"), S("OI_BEVAFDRUK"), S("OI_FBEVISBVV"),
                           S("OI_INSCHRIJFWIJZE")}));
    // Under an institution: its enrolment fixed, its trainings and captions.
    EXPECT_FALSE(scherm->SchoolCombo()->isEnabled());
    // With an institution the combo reads the trainings of that institution. Without one it
    // switches to the official trainings, as the test of the open school choice shows.
    EXPECT_EQ(scherm->OpleidingCombo()->LookupDataSet(), scherm->CDSOpleidingen());
    EXPECT_EQ(Waarden(*scherm->CDSOpleidingen(), "OO_CODE"), (QStringList{S("0345"), S("0412")}));
    EXPECT_EQ(scherm->SchoolCombo()->Text(), S("Centrum voor Volwassenenonderwijs Zonnedal"));
    EXPECT_TRUE(scherm->CaptionKnop()->isEnabled());
    EXPECT_EQ(scherm->VrijVeldLabel(1)->text(), S("Werkgever"));
    EXPECT_EQ(scherm->VrijVeldLabel(5)->text(), S("Contact"));
    EXPECT_EQ(scherm->Vlag(2)->text(), S("Cursusboek ontvangen"));
    // The description joins the participant and the moment with " : ". The name is checked before
    // the first separator and the training at the end, which leaves the middle part free.
    EXPECT_EQ(scherm->RecordDescription(*cds).section(S(" : "), 0, 0), S("Aydin Sofie"));
    EXPECT_TRUE(scherm->RecordDescription(*cds).endsWith(S(" - 0345 Nederlands tweede taal richtgraad 1")));
    // An empty list proves that opening and reading gave no message, which the checks on the
    // fields alone would not show.
    EXPECT_EQ(FDialogs.Texts(), QStringList());
}

// The curricula dataset is opened by the switch to the second tab and closed by the switch back.
// Code that needs the curricula can't count on this dataset while the first tab is in front.
TEST_F(CursinschrijfmomentenTest, TheCurriculaTabReadsOnlyWhileItIsShown)
{
    auto* scherm = Momenten();
    ASSERT_NE(scherm, nullptr);
    ASSERT_TRUE(scherm->CDSInschrijvingen()->Locate(S("OI_ID"), cNT2));
    EXPECT_FALSE(scherm->CDSCurricula()->Active());
    scherm->Tabs()->setCurrentIndex(1);
    ASSERT_TRUE(scherm->CDSCurricula()->Active());
    EXPECT_EQ(Waarden(*scherm->CDSCurricula(), "KL_CODE"), QStringList{S("R1-MA")});
    EXPECT_EQ(scherm->CDSCurricula()->FieldByName(S("EE_CODE"))->AsString(), S("NT2-11"));
    // The open dataset follows the cursor of the moments: without another tab switch its class
    // goes from R1-MA to BK-DO.
    ASSERT_TRUE(scherm->CDSInschrijvingen()->Locate(S("OI_ID"), cBoekhouden));
    EXPECT_EQ(Waarden(*scherm->CDSCurricula(), "KL_CODE"), QStringList{S("BK-DO")});
    scherm->Tabs()->setCurrentIndex(0);
    EXPECT_FALSE(scherm->CDSCurricula()->Active());
}

TEST_F(CursinschrijfmomentenTest, WithoutASchoolTheSchoolIsChosenAmongAllOfficialTrainings)
{
    // Opened from the list of all participants, so no school stands above the form. That is the
    // difference with Momenten, and it is what frees the school combo and disables the caption
    // button.
    auto* scherm = OpenFromList<TCursistOSPInschrijvingenForm>("TBrowseVWOAlleCursistenForm", "LL_ID", cAydin);
    ASSERT_NE(scherm, nullptr);
    scherm->show();
    EXPECT_EQ(scherm->SchoolMaster(), nullptr);
    EXPECT_TRUE(scherm->SchoolCombo()->isEnabled());
    EXPECT_FALSE(scherm->CaptionKnop()->isEnabled());
    EXPECT_EQ(scherm->OpleidingCombo()->LookupDataSet(), scherm->CDSOffOpleidingen());
    EXPECT_TRUE(Waarden(*scherm->CDSOffOpleidingen(), "OO_CODE").contains(S("0412")));
    // Every moment of the participant, also the one at Scheldeland.
    EXPECT_EQ(Waarden(*scherm->CDSInschrijvingen(), "OI_ID"), (QStringList{S("95103"), S("95101"), S("95102")}));
    EXPECT_EQ(Waarden(*scherm->CDSInuit(), "IU_ID"), (QStringList{S("97451"), S("97401")}));
    // A new moment takes the school chosen.
    Trigger(scherm, "ANieuw");
    ASSERT_EQ(scherm->CDSInschrijvingen()->State(), dsInsert);
    // Without a school above it the form can't know which enrolment the moment belongs to, so the
    // key stays null until the user chooses one. The value of the combo, 97451, is the key of the
    // enrolment and not of the school.
    EXPECT_TRUE(scherm->CDSInschrijvingen()->FieldByName(S("OI_INUIT_FK"))->IsNull());
    scherm->SchoolCombo()->SetLookupID(97451);
    scherm->OpleidingCombo()->SetLookupID(95102);
    Trigger(scherm, "ABewaren");
    EXPECT_EQ(FDialogs.Texts(), QStringList());
    // The new key isn't known beforehand, so the query leaves out the moments that existed
    // already. Exactly one row must remain, holding the enrolment and training chosen and no
    // flags.
    EXPECT_EQ(Rows(S("SELECT OI_INUIT_FK, OI_OPLEIDING_FK, OI_FLAGS FROM OSPINSCHRIJVING WHERE OI_ID NOT IN (95101, 95102, 95103, 96501)")),
              QStringList{S("97451|95102|0")});
}

TEST_F(CursinschrijfmomentenTest, ANewMomentIsThatOfTheEnrolmentInTheSchoolEnteredNow)
{
    auto* scherm = Momenten();
    ASSERT_NE(scherm, nullptr);
    TQumoClientDataSet* cds = scherm->CDSInschrijvingen();
    // One second earlier than now, so that a start time kept with less precision than the clock of
    // the test doesn't fall before it.
    const QDateTime voor = QDateTime::currentDateTime().addSecs(-1);
    Trigger(scherm, "ANieuw");
    ASSERT_EQ(cds->State(), dsInsert);
    EXPECT_EQ(cds->FieldByName(S("OI_INUIT_FK"))->AsInteger(), cEigenInschrijving);
    EXPECT_EQ(cds->FieldByName(S("OI_INSCHRIJVINGDOOR"))->AsInteger(), FDM->GetUserID());
    EXPECT_EQ(cds->FieldByName(S("OI_FLAGS"))->AsInteger(), 0);
    EXPECT_GE(cds->FieldByName(S("OI_INSCHRIJVINGOP"))->Value().toDateTime(), voor);
    // A moment that isn't saved yet has nothing to withdraw or move.
    EXPECT_FALSE(Enabled(scherm, "AUitschrijven"));
    EXPECT_FALSE(Enabled(scherm, "AKlaswissel"));
    Trigger(scherm, "AAnnuleren");

    // The participant's enrolment in the school is gone meanwhile.
    Exec(S("UPDATE INUIT SET IU_SCHOOL_FK = 97452 WHERE IU_ID = %1").arg(cEigenInschrijving));
    // The form holds its own copy of the enrolments. Without closing and opening it the change
    // above would go unseen and the new moment would simply start.
    scherm->CDSInuit()->Close();
    scherm->CDSInuit()->Open();
    Trigger(scherm, "ANieuw");
    EXPECT_EQ(FDialogs.Texts(), QStringList{S("Interne fout: Kan de inschrijving voor de huidige school niet terugvinden")});
    // The insert is abandoned as a whole: the dataset is back in browse, so no half-filled moment
    // is left for the user to save.
    EXPECT_EQ(cds->State(), dsBrowse);
}

TEST_F(CursinschrijfmomentenTest, RefusingTheDeleteQuestionKeepsTheMomentAndDeletingTakesItsData)
{
    auto* scherm = Momenten();
    ASSERT_NE(scherm, nullptr);
    ASSERT_TRUE(scherm->CDSInschrijvingen()->Locate(S("OI_ID"), cNT2));
    const QString vraag = S("Alle curricula en betalingsinformatie gekoppeld aan dit inschrijfmoment worden ook "
                            "verwijderd.\r\nBent U zeker dat u dit inschrijfmoment wil verwijderen?");
    // The answer is set before the trigger, because the question is modal and must be answered
    // while the action is still running.
    FDialogs.ExpectQuestion(mrNo, vraag);
    Trigger(scherm, "AVerwijderen");
    EXPECT_EQ(FDialogs.Texts(), QStringList{vraag});
    EXPECT_EQ(FDialogs.Last().Buttons.size(), 2);
    // The counts are read from the database, not from the form, so a delete sent in spite of the
    // answer would show.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM OSPINSCHRIJVING WHERE OI_ID = %1").arg(cNT2)).toInt(), 1);
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM CURRICULUM WHERE CU_OSPINSCHRIJVING_FK = %1").arg(cNT2)).toInt(), 1);

    // Forgets the refused question. The comparison of the texts below would otherwise find two.
    FDialogs.Clear();
    FDialogs.ExpectQuestion(mrYes, vraag);
    Trigger(scherm, "AVerwijderen");
    EXPECT_EQ(FDialogs.Texts(), QStringList{vraag});
    // One row left in any of these tables would be an orphan of the deleted moment. The failing
    // query is printed, since the number alone doesn't tell which table it was.
    for (const char* sql : {"SELECT COUNT(*) FROM OSPINSCHRIJVING WHERE OI_ID = 95101",
                            "SELECT COUNT(*) FROM CURRICULUM WHERE CU_OSPINSCHRIJVING_FK = 95101",
                            "SELECT COUNT(*) FROM CURRICULUMTEBETALEN WHERE UB_OSPINSCHRIJVING_FK = 95101",
                            "SELECT COUNT(*) FROM OSPBETALINGEN WHERE OB_OSPINSCHRIJVING_FK = 95101",
                            "SELECT COUNT(*) FROM OSPMATERIAAL WHERE ED_OSPINSCHRIJVING_FK = 95101"})
        EXPECT_EQ(Value(S(sql)).toInt(), 0) << sql;
}

TEST_F(CursinschrijfmomentenTest, AMomentWithdrawnEarlyOffersNeitherWithdrawalNorClassChange)
{
    auto* scherm = Momenten();
    ASSERT_NE(scherm, nullptr);
    TQumoClientDataSet* cds = scherm->CDSInschrijvingen();
    ASSERT_TRUE(cds->Locate(S("OI_ID"), cBoekhouden));
    EXPECT_FALSE(Enabled(scherm, "AUitschrijven"));
    EXPECT_FALSE(Enabled(scherm, "AKlaswissel"));
    // The early withdrawal blocks two actions and no more: the invoice check and the exemption
    // stay possible on such a moment.
    EXPECT_TRUE(Enabled(scherm, "AMaximumfactuur"));
    EXPECT_TRUE(Enabled(scherm, "AVrijstellingIG"));
    ASSERT_TRUE(cds->Locate(S("OI_ID"), cNT2));
    EXPECT_TRUE(Enabled(scherm, "AUitschrijven"));
    EXPECT_TRUE(Enabled(scherm, "AKlaswissel"));
    // Not while the moment is edited.
    Trigger(scherm, "AWijzigen");
    EXPECT_FALSE(Enabled(scherm, "AUitschrijven"));
    EXPECT_FALSE(Enabled(scherm, "AKlaswissel"));
    Trigger(scherm, "AAnnuleren");
}

TEST_F(CursinschrijfmomentenTest, TheMaximumInvoiceCheckSendsTheEarliestStartOr2999)
{
    // Another NT2 moment of this school year, paid 25.00, and one without
    // curricula.
    Exec(S("INSERT INTO OSPINSCHRIJVING (OI_ID, OI_INUIT_FK, OI_OPLEIDING_FK, OI_INSCHRIJVINGOP, OI_BETAALD, OI_FLAGS) "
           "VALUES (95110, 97401, 95101, '2026-10-01T09:00:00.000', 25.00, 0)"));
    auto* scherm = Momenten();
    ASSERT_NE(scherm, nullptr);
    TQumoClientDataSet* cds = scherm->CDSInschrijvingen();
    ASSERT_TRUE(cds->Locate(S("OI_ID"), cNT2));
    Trigger(scherm, "AMaximumfactuur");
    ASSERT_TRUE(cds->Locate(S("OI_ID"), 95110));
    Trigger(scherm, "AMaximumfactuur");
    EXPECT_EQ(FDialogs.Texts(), QStringList());
    // The values are the start date, the training, the enrolment, the institution and the moment.
    // R1-MA's curriculum gives 7 September 2026. The second moment has no curriculum to take a
    // date from and sends 1 January 2999, so the job still gets a valid date. Both jobs agree in
    // the three middle values.
    EXPECT_EQ(FJobs, (QStringList{S("191/-1:2026-09-07,95101,97401,7701,95101"),
                                  S("191/-1:2999-01-01,95101,97401,7701,95110")}));
    // The cursor stays; the first moment counts what was paid in the other.
    EXPECT_EQ(cds->FieldByName(S("OI_ID"))->AsInteger(), 95110);
    // The 25.00 paid on moment 95110 is stored with moment 95101. It stands beside the amount due
    // and doesn't lower it, as the next check shows.
    EXPECT_EQ(Value(S("SELECT OI_CORRECTIEPLAFONDBEDRAG FROM OSPINSCHRIJVING WHERE OI_ID = 95101")).toDouble(), 25.0);
    // Its totals are read again from its lines.
    EXPECT_EQ(Value(S("SELECT OI_TEBETALEN FROM OSPINSCHRIJVING WHERE OI_ID = 95101")).toDouble(), 49.5);
}

TEST_F(CursinschrijfmomentenTest, ThePrintsCarryTheMomentAndTheirParameters)
{
    auto* scherm = Momenten();
    ASSERT_NE(scherm, nullptr);
    ASSERT_TRUE(scherm->CDSInschrijvingen()->Locate(S("OI_ID"), cNT2));
    ASSERT_EQ(scherm->ReportDefs().size(), 2);
    EXPECT_EQ(scherm->DefaultReportDef()->Name, S("Inschrijvingsbewijs"));
    QStringList params;
    // Catches the parameters on their way to the report. The list is assigned, not appended to, so
    // after the loop it holds those of the last report printed.
    scherm->OnGetPrintParams = [&params](TQumoForm&, QStringList& list) { params = list; };
    QTemporaryDir dir;
    const struct
    {
        const char* Rapport;
        const char* Titel;
    } cases[] = {{"Inschrijvingsbewijs", "Inschrijvingsbewijs"},
                 {"Betaald educatief/vormings verlof", "Betaald educatief verlof"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Rapport);
        const QString pdf = dir.filePath(S("moment.pdf"));
        // Both reports write to the same path, so the text is read right after each export. The
        // folder and its contents go when dir leaves scope.
        scherm->ReportExport(S(c.Rapport), S("PDF"), pdf, false);
        const QString tekst = Pdftext::Text(pdf);
        for (const char* verwacht : {c.Titel, "Aydin", "Sofie", "Nederlands tweede taal richtgraad 1"})
            EXPECT_TRUE(tekst.contains(S(verwacht))) << verwacht << ": " << tekst.toStdString();
        // The participant also has a bookkeeping moment. Its absence proves that the report is
        // limited to the current moment and doesn't print them all.
        EXPECT_FALSE(tekst.contains(S("Boekhouden"))) << tekst.toStdString();
    }
    // Parameters without a value for this form travel as -1, such as KL_ID and KH_ID. LL_ID
    // carries 97401, the key of the enrolment. A report reading these names must expect exactly
    // that.
    for (const char* param : {"IsVorming=0", "IS_ID=7701", "IsSemester=0", "#COPIES=1", "KL_ID=-1", "KH_ID=-1",
                              "LL_ID=97401", "SC_ID=7701"})
        EXPECT_TRUE(params.contains(S(param))) << param << ": " << params.join(u' ').toStdString();
}

// --- the enrolment-fee exemption -------------------------------------------------------------

TEST_F(CursinschrijfmomentenTest, TheExemptionRewritesEveryCurriculumsZerozuAmount)
{
    // A second curriculum of 40 fee periods without added amount, and 20
    // periods with 5.00 for the first.
    Exec(S("UPDATE EENHEID SET EE_INSCHRIJVINGSGELDLESTIJDEN = 20, EE_BEDRAGTOEGEVOEGD = 5.00 WHERE EE_ID = 95101"));
    Exec(S("INSERT INTO CURRICULUM (CU_ID, CU_OSPINSCHRIJVING_FK, CU_KLASEENHEID_FK, CU_VAN, CU_TOT, CU_FLAGS) "
           "VALUES (95111, 95101, 95111, '2026-09-07', '2027-01-25', 0)"));
    Exec(S("INSERT INTO KLASEENHEID (KH_ID, KH_KLAS_FK, KH_EENHEID_FK) VALUES (95111, 95101, 95102)"));
    auto* scherm = Momenten();
    ASSERT_NE(scherm, nullptr);
    ASSERT_TRUE(scherm->CDSInschrijvingen()->Locate(S("OI_ID"), cNT2));
    // The trigger doesn't return until the dialog closes, so the second function does the work
    // inside it. Its click on BOK ends the dialog and lets the action finish.
    MetDialoog<TSelectVrijstellingIGForm>([&] { Trigger(scherm, "AVrijstellingIG"); },
                                          [](TSelectVrijstellingIGForm& dialoog) {
                                              EXPECT_EQ(dialoog.windowTitle(),
                                                        S("Selecteer reden vrijstelling inschrijvingsgeld"));
                                              EXPECT_EQ(dialoog.CDSVrijstellingen()->RecordCount(), 3);
                                              dialoog.SetSelectedID(cHalf);
                                              EXPECT_EQ(dialoog.SelectedAmount(), Currency::FromDouble(0.5));
                                              dialoog.findChild<QPushButton*>(S("BOK"))->click();
                                          });
    EXPECT_EQ(FDialogs.Texts(), QStringList());
    // Half exemption costs 0.50 a period. The first curriculum becomes 20 x 0.50 + 5.00 = 15, the
    // second 40 x 0.50 + 0 = 20. The class unit's own extra amount of 5.00 isn't counted,
    // otherwise the first would be 20.
    EXPECT_EQ(Rows(S("SELECT CU_ID, CU_OSPVRIJSTELLINGIG_FK, CU_ZEROZUBEDRAG FROM CURRICULUM "
                     "WHERE CU_OSPINSCHRIJVING_FK = 95101 ORDER BY CU_ID")),
              (QStringList{S("95101|95102|15"), S("95111|95102|20")}));
}

TEST_F(CursinschrijfmomentenTest, AnAdjustedCurriculumAsksToCheckTheMaximumInvoiceAgain)
{
    // With this flag the curriculum counts as adjusted for the maximum invoice. It is set before
    // the dialog opens and makes HasCorrection true once the exemption is confirmed.
    Exec(S("UPDATE CURRICULUM SET CU_FLAGS = 16384 WHERE CU_ID = %1").arg(cCurriculum));
    auto* scherm = Momenten();
    ASSERT_NE(scherm, nullptr);
    ASSERT_TRUE(scherm->CDSInschrijvingen()->Locate(S("OI_ID"), cNT2));
    const QString vraag = S("De te betalen bedragen werden bij inschrijving aangepast omwille van de maximumfactuur.\r\n"
                            "Wenst u de controle op de maximumfactuur opnieuw te doen ?");
    // The question comes from the form after the dialog has been confirmed. Answering yes starts
    // the same job 191 as the invoice action, with the same values, as the last check shows.
    FDialogs.ExpectQuestion(mrYes, vraag);
    MetDialoog<TSelectVrijstellingIGForm>([&] { Trigger(scherm, "AVrijstellingIG"); },
                                          [](TSelectVrijstellingIGForm& dialoog) {
                                              dialoog.SetSelectedID(cVolledig);
                                              dialoog.findChild<QPushButton*>(S("BOK"))->click();
                                              EXPECT_TRUE(dialoog.HasCorrection());
                                          });
    EXPECT_EQ(FDialogs.Texts(), QStringList{vraag});
    // Full exemption: the Zerozu amount is the added amount.
    EXPECT_EQ(Value(S("SELECT CU_ZEROZUBEDRAG FROM CURRICULUM WHERE CU_ID = 95101")).toDouble(), 2.5);
    // The job follows the writing of the exemption, so the check is made on the new amounts.
    // Answered with no, there would be no reason to send it.
    EXPECT_EQ(FJobs, QStringList{S("191/-1:2026-09-07,95101,97401,7701,95101")});
}

TEST_F(CursinschrijfmomentenTest, SkipCorrectionWritesNothing)
{
    // Uses the dialog by itself, as a plain chooser. The data module and the moment are set before
    // it is shown, because its reading depends on both.
    TSelectVrijstellingIGForm dialoog;
    dialoog.InitDataModule(*FDM);
    dialoog.SetOIID(cNT2);
    dialoog.SetSkipCorrection(true);
    dialoog.SetSelectedID(cVolledig);
    EXPECT_EQ(dialoog.SelectedID(), cVolledig);
    dialoog.show();
    dialoog.findChild<QPushButton*>(S("BOK"))->click();
    // The dialog is shown without a modal loop, so the result can be read straight after the
    // click. It is accepted like any other choice; the caller takes it from SelectedID.
    EXPECT_EQ(dialoog.result(), int(QDialog::Accepted));
    EXPECT_FALSE(dialoog.HasCorrection());
    // Still the standard exemption and its amount, 20 x 1.50 + 2.50 = 32.50. A write for the full
    // exemption would have left 2.50.
    EXPECT_EQ(Rows(S("SELECT CU_OSPVRIJSTELLINGIG_FK, CU_ZEROZUBEDRAG FROM CURRICULUM WHERE CU_ID = 95101")),
              QStringList{S("95101|32.5")});
}

// --- the class change --------------------------------------------------------------------------

TEST_F(CursinschrijfmomentenTest, FromTheMomentNothingIsTickedAndTheLinesTellWhatTheyAre)
{
    auto* scherm = Momenten();
    ASSERT_NE(scherm, nullptr);
    ASSERT_TRUE(scherm->CDSInschrijvingen()->Locate(S("OI_ID"), cNT2));
    MetDialoog<TOSPKlasWisselForm>([&] { Trigger(scherm, "AKlaswissel"); }, [this](TOSPKlasWisselForm& d) {
        EXPECT_EQ(d.windowTitle(), S("Cursist klaswissel"));
        EXPECT_EQ(d.CDSBedragen()->GetCheckedCount(), 0);
        // At least one ticked line is needed to process the change. A class isn't: further on a
        // ticked material is enough without a new class.
        EXPECT_FALSE(d.Verwerken()->isEnabled());
        EXPECT_EQ(d.Overdraagbaar(), Currency());
        EXPECT_EQ(d.findChild<QLabel*>(S("LCursist"))->text(), S("Sofie Aydin - 12/04/1985"));
        EXPECT_EQ(d.findChild<QLabel*>(S("LOpleiding"))->text(), S("Nederlands tweede taal richtgraad 1 (0345)"));
        TQumoClientDataSet* b = d.CDSBedragen();
        struct TLijn
        {
            int UB;
            const char* Type;
            const char* Details;
        };
        // The details depend on the type of line. The official fee shows the period, trajectory,
        // class and unit of its curriculum, the material its description, and the extra fee
        // nothing at all.
        const TLijn lijnen[] = {
            {cOfficieel, "Officieel Inschrijvingsgeld", "07/09/2026 - 25/01/2027 in NT2-R1 R1-MA : [M1A1] Richtgraad 1.1"},
            {cExtra, "Extra Inschrijvingsgeld", ""},
            {cMateriaal, "Aankoop materialen", "Handboek Nederlands richtgraad 1"},
        };
        for (const TLijn& lijn : lijnen) {
            SCOPED_TRACE(lijn.UB);
            ASSERT_TRUE(b->Locate(S("UB_ID"), lijn.UB));
            EXPECT_EQ(b->FieldByName(S("UB_TYPEBESCHRIJVING"))->AsString(), S(lijn.Type));
            EXPECT_EQ(b->FieldByName(S("UB_DETAILS"))->AsString(), S(lijn.Details));
        }
        ASSERT_TRUE(b->Locate(S("UB_ID"), cOfficieel));
        // Comes from the class unit's registration moment set in SetUp, not from the moment
        // itself.
        EXPECT_EQ(b->FieldByName(S("UB_REGISTRATIEDATUM"))->AsDate(), QDate(2026, 9, 28));
        EXPECT_EQ(b->FieldByName(S("UB_VRIJSTELLINGIG"))->AsString(), S("Standaard inschrijvingsgeld"));
        // The transfer data of each line.
        ASSERT_NE(d.Overzet().Data(cOfficieel), nullptr);
        EXPECT_EQ(d.Overzet().Data(cOfficieel)->KlasID, cKlasMaandag);
        // The type is what keeps the material out of the amount carried over. The same number
        // returns in UB_TYPE, where 0 is the official fee and 2 the extra fee.
        EXPECT_EQ(d.Overzet().Data(cMateriaal)->TypeBedrag, 1);
        // The exemption of the curriculum is preset.
        EXPECT_EQ(d.VrijstellingKeuze()->GetLookupID(), cStandaard);
        // Ticking lines: a material ends its curriculum but carries nothing.
        ASSERT_TRUE(b->Locate(S("UB_ID"), cMateriaal));
        // The records count from 1 and the grid rows from 0, hence the minus one. The Locate just
        // before is needed, since the row is derived from the cursor.
        d.GridBedragen()->Model().SetRowChecked(b->RecNo() - 1, true);
        EXPECT_EQ(d.Overdraagbaar(), Currency());
        EXPECT_TRUE(d.Verwerken()->isEnabled());
        ASSERT_TRUE(b->Locate(S("UB_ID"), cOfficieel));
        d.GridBedragen()->Model().SetRowChecked(b->RecNo() - 1, true);
        ASSERT_TRUE(b->Locate(S("UB_ID"), cExtra));
        d.GridBedragen()->Model().SetRowChecked(b->RecNo() - 1, true);
        // 30.00 + 7.50. The material of 12.00 is still ticked here and adds nothing.
        EXPECT_EQ(d.Overdraagbaar(), Currency::FromDouble(37.5));
        EXPECT_EQ(d.OverdraagbaarLabel()->text(), S("37,50"));
        EXPECT_EQ(FDialogs.Texts(), QStringList());
    });
}

TEST_F(CursinschrijfmomentenTest, TheNewClassCostsItsPeriodsAtTheExemptionsAmountAlsoAFullOne)
{
    auto* scherm = Momenten();
    ASSERT_NE(scherm, nullptr);
    ASSERT_TRUE(scherm->CDSInschrijvingen()->Locate(S("OI_ID"), cNT2));
    MetDialoog<TOSPKlasWisselForm>([&] { Trigger(scherm, "AKlaswissel"); }, [](TOSPKlasWisselForm& d) {
        // The date comes first, as it determines which classes can be chosen. R1-WO is missing
        // because it belongs to the previous school year.
        d.SetDatum(QDate(2026, 10, 5));
        // The classes running on the date in its school year.
        EXPECT_EQ(Waarden(*d.CDSKlassen(), "KL_CODE"), (QStringList{S("R1-DI"), S("R1-MA"), S("R1-VR")}));
        d.KlasKeuze()->SetLookupID(cKlasDinsdag);
        EXPECT_EQ(d.NieuweKlas(), cKlasDinsdag);
        // 20 periods, 5.00 extra and 2.50 added; the preset exemption 1.50.
        EXPECT_EQ(d.TotaalTeBetalen(), Currency::FromDouble(37.5));
        TQumoClientDataSet* e = d.CDSEenheden();
        EXPECT_EQ(e->FieldByName(S("KH_BEDRAGSTANDAARD"))->AsCurrency(), Currency(30));
        EXPECT_EQ(e->FieldByName(S("KH_BEDRAGBIJKOMEND"))->AsCurrency(), Currency::FromDouble(7.5));
        EXPECT_EQ(d.TotaalLabel()->text(), S("37,50"));
        // Without exemption a period costs 1.00.
        d.VrijstellingKeuze()->SetLookupID(-1);
        EXPECT_EQ(d.GekozenVrijstelling(), -1);
        EXPECT_EQ(d.TotaalTeBetalen(), Currency::FromDouble(27.5));
        // A full exemption costs nothing a period.
        d.VrijstellingKeuze()->SetLookupID(cVolledig);
        EXPECT_EQ(d.TotaalTeBetalen(), Currency::FromDouble(7.5));
        d.VrijstellingKeuze()->SetLookupID(cHalf);
        EXPECT_EQ(d.TotaalTeBetalen(), Currency::FromDouble(17.5));
        // Nothing carried over: the correction is the whole amount and asks a
        // payment method.
        EXPECT_EQ(d.Correctie(), Currency::FromDouble(17.5));
        EXPECT_TRUE(d.BetaalwijzeKeuze()->isEnabled());
    });
}

TEST_F(CursinschrijfmomentenTest, TheCandidateClassesAreThoseOfTheChangeDatesSchoolYear)
{
    auto* scherm = Momenten();
    ASSERT_NE(scherm, nullptr);
    ASSERT_TRUE(scherm->CDSInschrijvingen()->Locate(S("OI_ID"), cNT2));
    MetDialoog<TOSPKlasWisselForm>([&] { Trigger(scherm, "AKlaswissel"); }, [](TOSPKlasWisselForm& d) {
        // A date in the spring of 2026 falls in school year 1, though the moment itself is of year
        // 2. The date of the change decides, not the enrolment.
        d.SetDatum(QDate(2026, 3, 2));
        // With the demo centre's class R1-ZA of that year.
        EXPECT_EQ(Waarden(*d.CDSKlassen(), "KL_ID"), (QStringList{QString::number(cKlasVorigJaar), S("95702")}));
        EXPECT_EQ(d.CDSKlassen()->ParamByName(S("SJ_ID"))->AsInteger(), 1);
        // R1-MA ended in January and drops out, while R1-DI runs until June. BK-DO runs on this
        // date too but follows another trajectory.
        d.SetDatum(QDate(2027, 3, 1));
        // With the demo centre's class R1-VR of that year.
        EXPECT_EQ(Waarden(*d.CDSKlassen(), "KL_ID"), (QStringList{QString::number(cKlasDinsdag), S("95701")}));
        EXPECT_EQ(d.CDSKlassen()->ParamByName(S("SJ_ID"))->AsInteger(), 2);
        // The school year goes to the server as a parameter, the running classes are then filtered
        // in the dataset. Both bounds are included, so a class can be chosen on its first and on
        // its last day.
        EXPECT_EQ(d.CDSKlassen()->Filter(), S("(('01/03/2027'>= KL_LESVAN) AND ('01/03/2027' <= KL_LESTOT))"));
        // What is no date becomes today.
        Typing::Type(d.DatumEdit(), S("31/02/20x"));
        EXPECT_EQ(d.Datum(), QDate::currentDate());
    });
}

TEST_F(CursinschrijfmomentenTest, TheDeleteBoxIsThereOnlyOnTheDayOfEnrolmentAndClearsTheCorrection)
{
    auto* scherm = Momenten();
    ASSERT_NE(scherm, nullptr);
    ASSERT_TRUE(scherm->CDSInschrijvingen()->Locate(S("OI_ID"), cNT2));
    MetDialoog<TOSPKlasWisselForm>([&] { Trigger(scherm, "AKlaswissel"); }, [](TOSPKlasWisselForm& d) {
        EXPECT_FALSE(d.WisBox()->isEnabled());
        // The day of enrolment of this moment. The box depends on the date being equal to it, as
        // one day later it is disabled again.
        d.SetDatum(QDate(2026, 9, 1));
        ASSERT_TRUE(d.WisBox()->isEnabled());
        TQumoClientDataSet* b = d.CDSBedragen();
        ASSERT_TRUE(b->Locate(S("UB_ID"), cOfficieel));
        d.GridBedragen()->Model().SetRowChecked(b->RecNo() - 1, true);
        // No class runs on the first of September: all carries over.
        EXPECT_EQ(d.CDSKlassen()->RecordCount(), 0);
        // Nothing is due without a class, so 0 - 30 = -30: the whole fee goes back. Without a
        // payment method that can't be processed, which is why the button is disabled.
        EXPECT_EQ(d.Correctie(), Currency(-30));
        EXPECT_FALSE(d.Verwerken()->isEnabled());
        // Deleting the data leaves nothing to settle. The correction falls to zero and its fields
        // are closed, and with that the last obstacle for processing is gone.
        d.WisBox()->click();
        EXPECT_EQ(d.Correctie(), Currency());
        EXPECT_FALSE(d.CorrectieEdit()->isEnabled());
        EXPECT_FALSE(d.BetaalwijzeKeuze()->isEnabled());
        EXPECT_TRUE(d.Verwerken()->isEnabled());
        // Another date unticks and disables the box.
        d.SetDatum(QDate(2026, 9, 2));
        EXPECT_FALSE(d.WisBox()->isEnabled());
        EXPECT_FALSE(d.WisBox()->isChecked());
        EXPECT_TRUE(d.CorrectieEdit()->isEnabled());
        // A negative correction still needs a payment method.
        Typing::Type(d.CorrectieEdit(), S("-5"));
        EXPECT_TRUE(d.BetaalwijzeKeuze()->isEnabled());
        EXPECT_FALSE(d.Verwerken()->isEnabled());
    });
}

TEST_F(CursinschrijfmomentenTest, TheClassChangeSendsItsTenValuesAndTheServerMovesTheCurriculum)
{
    auto* scherm = Momenten();
    ASSERT_NE(scherm, nullptr);
    ASSERT_TRUE(scherm->CDSInschrijvingen()->Locate(S("OI_ID"), cNT2));
    // The key is looked up by its code, since keys of this table aren't fixed in the test. MIN
    // makes sure of one value if the code occurs more than once.
    const int contant = Value(S("SELECT MIN(P_ID) FROM PARMTAB WHERE P_TYPE = 'BETW' AND P_CODE = 'CONT'")).toInt();
    MetDialoog<TOSPKlasWisselForm>([&] { Trigger(scherm, "AKlaswissel"); }, [&](TOSPKlasWisselForm& d) {
        d.SetDatum(QDate(2026, 10, 5));
        TQumoClientDataSet* b = d.CDSBedragen();
        // The official and extra fee are both lines of curriculum 95101, which is why that
        // curriculum appears twice in the last value of the job.
        for (int ub : {cOfficieel, cExtra}) {
            ASSERT_TRUE(b->Locate(S("UB_ID"), ub));
            d.GridBedragen()->Model().SetRowChecked(b->RecNo() - 1, true);
        }
        d.KlasKeuze()->SetLookupID(cKlasDinsdag);
        d.VrijstellingKeuze()->SetLookupID(cHalf);
        // 17.50 due, 37.50 carried over: 20.00 back.
        EXPECT_EQ(d.Correctie(), Currency::FromDouble(-20));
        d.BetaalwijzeKeuze()->SetLookupID(contant);
        ASSERT_TRUE(d.Verwerken()->isEnabled());
        d.Verwerken()->click();
        EXPECT_EQ(d.result(), int(QDialog::Accepted));
    });
    EXPECT_EQ(FDialogs.Texts(), QStringList());
    // The ten values are the moment, the date, the delete box, the new class, the amount carried
    // over, the correction, the payment method, the exemption, its price a period and the
    // curricula. The last is a single text, "95101,95101", with the curriculum of each ticked
    // line. The server therefore has to cope with a curriculum that is named twice.
    EXPECT_EQ(FJobs, QStringList{S("243/-1:95101,2026-10-05 00:00,0,95102,37.50,-20.00,%1,95102,0.50,95101,95101").arg(contant)});
    // The old curriculum ends the day before the change and the new one starts on the day itself,
    // so they don't overlap. The new one runs to the end of R1-DI and has the chosen exemption;
    // the old one keeps its own. The new key is read as the highest, since the server hands it
    // out.
    EXPECT_EQ(Rows(S("SELECT CU_ID, CU_KLASEENHEID_FK, CU_VAN, CU_TOT, CU_OSPVRIJSTELLINGIG_FK FROM CURRICULUM "
                     "WHERE CU_OSPINSCHRIJVING_FK = 95101 ORDER BY CU_VAN, CU_ID")),
              (QStringList{S("95101|95101|2026-09-07|2026-10-04|95101"),
                           S("%1|95102|2026-10-05|2027-06-15|95102")
                               .arg(Value(S("SELECT MAX(CU_ID) FROM CURRICULUM WHERE CU_OSPINSCHRIJVING_FK = 95101")).toInt())}));
    // The official fee is now 20 x 0.50 = 10. The material of 12 wasn't ticked and stays as it
    // was.
    EXPECT_EQ(Rows(S("SELECT UB_TYPE, UB_BEDRAG FROM CURRICULUMTEBETALEN WHERE UB_OSPINSCHRIJVING_FK = 95101 "
                     "ORDER BY UB_TYPE, UB_ID")),
              (QStringList{S("0|10"), S("1|12"), S("2|7.5")}));
    // Due is 10 + 12 + 7.50 = 29.50. Paid was 49.50, less the 20.00 given back, so the moment is
    // settled exactly.
    EXPECT_EQ(Rows(S("SELECT OI_TEBETALEN, OI_BETAALD FROM OSPINSCHRIJVING WHERE OI_ID = 95101")),
              QStringList{S("29.5|29.5")});
}

TEST_F(CursinschrijfmomentenTest, AServerErrorKeepsTheClassChangeOpenAndAWarningClosesIt)
{
    auto* scherm = Momenten();
    ASSERT_NE(scherm, nullptr);
    ASSERT_TRUE(scherm->CDSInschrijvingen()->Locate(S("OI_ID"), cNT2));
    // The material is ticked because it carries no amount: the correction stays zero and no
    // payment method is asked. An ASSERT in a lambda leaves the lambda only, so the steps after
    // the call go on even if the line isn't found.
    const auto kies = [](TOSPKlasWisselForm& d) {
        TQumoClientDataSet* b = d.CDSBedragen();
        ASSERT_TRUE(b->Locate(S("UB_ID"), cMateriaal));
        d.GridBedragen()->Model().SetRowChecked(b->RecNo() - 1, true);
    };
    // The first character of a reply tells its kind and the rest is the message shown. E is an
    // error and W a warning, in either case, which is why this test and that of the withdrawal mix
    // capitals and small letters.
    FAntwoord = S("eDe klas is afgesloten.");
    MetDialoog<TOSPKlasWisselForm>([&] { Trigger(scherm, "AKlaswissel"); }, [&](TOSPKlasWisselForm& d) {
        kies(d);
        d.Verwerken()->click();
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(FDialogs.Texts(), QStringList{S("De klas is afgesloten.")});
    });
    FDialogs.Clear();
    FAntwoord = S("WDe klas is volzet.");
    MetDialoog<TOSPKlasWisselForm>([&] { Trigger(scherm, "AKlaswissel"); }, [&](TOSPKlasWisselForm& d) {
        kies(d);
        d.Verwerken()->click();
        EXPECT_EQ(d.result(), int(QDialog::Accepted));
    });
    EXPECT_EQ(FDialogs.Texts(), QStringList{S("De klas is volzet.")});
    EXPECT_EQ(FDialogs.Last().Type, mtWarning);
    // Both attempts reached the job, also the refused one. The error comes from the reply and not
    // from a check in the dialog beforehand.
    EXPECT_EQ(FJobs.size(), 2);
}

TEST_F(CursinschrijfmomentenTest, FromACurriculumItsClassIsTickedAndAMissingMomentIsAnError)
{
    // Opens the dialog directly, with a class besides the moment. That class is what ticks lines
    // in advance; from the moments form nothing is ticked.
    TOSPKlasWisselForm d;
    d.SetDatamodule(*FDM);
    d.SetOID(cNT2);
    d.SetKlasID(cKlasMaandag);
    d.show();
    TIDList aangevinkt;
    d.CDSBedragen()->GetChecked(aangevinkt, S("UB_ID"));
    // The material bought with the curriculum is the class's too.
    EXPECT_EQ(aangevinkt.GetAsString(), S("95102,95103,95101"));
    // The material is ticked but not counted, so this is the same 37.50 as when the lines are
    // ticked by hand.
    EXPECT_EQ(d.Overdraagbaar(), Currency::FromDouble(37.5));
    d.close();

    // The moment is checked when the dialog is shown. One dialog gets no moment and the other a
    // key that doesn't exist, so that the two messages can be told apart.
    TOSPKlasWisselForm geen;
    geen.SetDatamodule(*FDM);
    geen.show();
    TOSPKlasWisselForm weg;
    weg.SetDatamodule(*FDM);
    weg.SetOID(95199);
    weg.show();
    EXPECT_EQ(FDialogs.Texts(), (QStringList{S("Interne fout: deze dialoog heeft een inschrijving ID nodig."),
                                             S("Fout: inschrijfmoment 95199 bestaat niet!")}));
}

// --- the early withdrawal ------------------------------------------------------------------------

TEST_F(CursinschrijfmomentenTest, TheWithdrawalEnablesItsChoicesAsTheRulesSay)
{
    auto* scherm = Momenten();
    ASSERT_NE(scherm, nullptr);
    ASSERT_TRUE(scherm->CDSInschrijvingen()->Locate(S("OI_ID"), cNT2));
    MetDialoog<TOSPVroegtijdigUitschrijvenForm>([&] { Trigger(scherm, "AUitschrijven"); },
                                                [](TOSPVroegtijdigUitschrijvenForm& d) {
        EXPECT_TRUE(d.IsNT2());
        // No date has been filled in yet. The first valid date below is enough to enable the
        // button, because without a refund nothing else is required.
        EXPECT_FALSE(d.Uitschrijven()->isEnabled());
        EXPECT_FALSE(d.WisBox()->isEnabled());
        EXPECT_FALSE(d.BetaalwijzeKeuze()->isEnabled());
        EXPECT_TRUE(d.RedenKeuze()->isEnabled());
        // The funding is preset to code 12, so a user who leaves it alone still sends a code.
        EXPECT_EQ(d.CDSFinanciering()->CodeFromID(d.FinancieringKeuze()->GetLookupID()), S("12"));
        TQumoClientDataSet* b = d.CDSBedragen();
        ASSERT_TRUE(b->Locate(S("UB_ID"), cOfficieel));
        EXPECT_EQ(b->FieldByName(S("UB_REGISTRATIEMOMENT"))->AsDate(), QDate(2026, 9, 28));
        EXPECT_EQ(b->FieldByName(S("UB_DETAILS"))->AsString(),
                  S("07/09/2026 - 25/01/2027 in NT2-R1 R1-MA : [M1A1] Richtgraad 1.1"));
        // The day of enrolment: the box; ticked, no refund and no reason.
        Typing::Type(d.DatumEdit(), S("01/09/2026"));
        EXPECT_TRUE(d.Uitschrijven()->isEnabled());
        ASSERT_TRUE(d.WisBox()->isEnabled());
        // The refund is filled in before the box is ticked, to prove that ticking clears an amount
        // that was already there and doesn't just lock the field.
        Typing::Type(d.TeruggaveEdit(), S("5"));
        d.WisBox()->click();
        EXPECT_EQ(d.Teruggave(), Currency());
        EXPECT_FALSE(d.TeruggaveEdit()->isEnabled());
        EXPECT_FALSE(d.RedenKeuze()->isEnabled());
        // Another date unticks and disables it.
        Typing::Type(d.DatumEdit(), S("15/10/2026"));
        EXPECT_FALSE(d.WisBox()->isEnabled());
        EXPECT_FALSE(d.WisBox()->isChecked());
        EXPECT_TRUE(d.TeruggaveEdit()->isEnabled());
        EXPECT_TRUE(d.RedenKeuze()->isEnabled());
        // A negative refund disables the payment method and so "Uitschrijven",
        // a positive one without method too.
        Typing::Type(d.TeruggaveEdit(), S("-5"));
        EXPECT_FALSE(d.BetaalwijzeKeuze()->isEnabled());
        EXPECT_FALSE(d.Uitschrijven()->isEnabled());
        // A positive refund opens the choice of method, but the button waits until one is chosen.
        // The two states have different causes: with -5 the choice itself is closed.
        Typing::Type(d.TeruggaveEdit(), S("5"));
        EXPECT_TRUE(d.BetaalwijzeKeuze()->isEnabled());
        EXPECT_FALSE(d.Uitschrijven()->isEnabled());
    });
}

TEST_F(CursinschrijfmomentenTest, EachFundingCodeIsCheckedOnTheCurriculum)
{
    auto* scherm = Momenten();
    ASSERT_NE(scherm, nullptr);
    ASSERT_TRUE(scherm->CDSInschrijvingen()->Locate(S("OI_ID"), cNT2));
    struct TGeval
    {
        const char* Code;
        const char* Van;
        const char* Fout;
    };
    // Each case breaks one rule. The first starts on 1 October, after the registration moment of
    // 28 September. The other two go back to 7 September and fail on the organisation form, which
    // is 01 for R1-MA.
    const TGeval gevallen[] = {
        {"12", "2026-10-01",
         "Financierbaarheid 12 mag niet als de startdatum van het curriculum na het registratiemoment valt."},
        {"13", "2026-09-07", "Financierbaarheid 13 mag enkel in organisatievorm 6"},
        {"14", "2026-09-07", "Financierbaarheid 14 mag enkel in organisatievorm 5"},
    };
    for (const TGeval& geval : gevallen) {
        SCOPED_TRACE(geval.Code);
        // The start date is changed in the database while the form stays open. The dialog reads
        // the curriculum when it opens, so each round sees its own date.
        Exec(S("UPDATE CURRICULUM SET CU_VAN = '%1' WHERE CU_ID = 95101").arg(S(geval.Van)));
        FDialogs.Clear();
        MetDialoog<TOSPVroegtijdigUitschrijvenForm>([&] { Trigger(scherm, "AUitschrijven"); },
                                                    [&](TOSPVroegtijdigUitschrijvenForm& d) {
            Typing::Type(d.DatumEdit(), S("15/10/2026"));
            d.FinancieringKeuze()->SetLookupID(d.CDSFinanciering()->IDFromCode(S(geval.Code)));
            d.Uitschrijven()->click();
            EXPECT_TRUE(d.isVisible());
        });
        EXPECT_EQ(FDialogs.Texts(), QStringList{S(geval.Fout)});
    }
    // All three were refused in the dialog itself, before anything was sent.
    EXPECT_EQ(FJobs, QStringList());
}

TEST_F(CursinschrijfmomentenTest, ARefundAbovePaidAsksAndCancelSendsNothing)
{
    // Raises the amount paid before the form reads it. The refund of 100 is then above it by 20,
    // while 80 or less would not be above what was paid.
    Exec(S("UPDATE OSPINSCHRIJVING SET OI_BETAALD = 80 WHERE OI_ID = 95101"));
    auto* scherm = Momenten();
    ASSERT_NE(scherm, nullptr);
    ASSERT_TRUE(scherm->CDSInschrijvingen()->Locate(S("OI_ID"), cNT2));
    const int contant = Value(S("SELECT MIN(P_ID) FROM PARMTAB WHERE P_TYPE = 'BETW' AND P_CODE = 'CONT'")).toInt();
    // The expected text is a part of the question, which begins with the two amounts. Those are
    // checked separately below.
    FDialogs.ExpectQuestion(mrCancel, S("Wenst u dit bedrag terug te geven ?"));
    MetDialoog<TOSPVroegtijdigUitschrijvenForm>([&] { Trigger(scherm, "AUitschrijven"); },
                                                [&](TOSPVroegtijdigUitschrijvenForm& d) {
        Typing::Type(d.DatumEdit(), S("15/10/2026"));
        Typing::Type(d.TeruggaveEdit(), S("100"));
        d.BetaalwijzeKeuze()->SetLookupID(contant);
        d.Uitschrijven()->click();
        // Cancel goes back to the dialog with its input intact, so the user can correct the
        // amount.
        EXPECT_TRUE(d.isVisible());
    });
    ASSERT_EQ(FDialogs.Count(), 1);
    EXPECT_TRUE(FDialogs.Last().Text.startsWith(S("Het terug te geven bedrag ")));
    EXPECT_TRUE(FDialogs.Last().Text.contains(S("100,00")));
    EXPECT_TRUE(FDialogs.Last().Text.contains(S("80,00")));
    EXPECT_EQ(FDialogs.Last().Buttons.size(), 2);
    EXPECT_EQ(FJobs, QStringList());
}

TEST_F(CursinschrijfmomentenTest, TheWithdrawalSendsItsSevenValuesWithTheReasonOnlyForNT2)
{
    auto* scherm = Momenten();
    ASSERT_NE(scherm, nullptr);
    const int contant = Value(S("SELECT MIN(P_ID) FROM PARMTAB WHERE P_TYPE = 'BETW' AND P_CODE = 'CONT'")).toInt();
    const int werk = Value(S("SELECT P_ID FROM PARMTAB WHERE P_TYPE = 'MXUR' AND P_CODE = '01'")).toInt();
    const int fino = Value(S("SELECT P_ID FROM PARMTAB WHERE P_TYPE = 'FINO' AND P_CODE = '12'")).toInt();
    const int niet = Value(S("SELECT P_ID FROM PARMTAB WHERE P_TYPE = 'FINO' AND P_CODE = '00'")).toInt();
    ASSERT_TRUE(scherm->CDSInschrijvingen()->Locate(S("OI_ID"), cNT2));
    MetDialoog<TOSPVroegtijdigUitschrijvenForm>([&] { Trigger(scherm, "AUitschrijven"); },
                                                [&](TOSPVroegtijdigUitschrijvenForm& d) {
        Typing::Type(d.DatumEdit(), S("15/10/2026"));
        Typing::Type(d.TeruggaveEdit(), S("10"));
        d.BetaalwijzeKeuze()->SetLookupID(contant);
        d.RedenKeuze()->SetLookupID(werk);
        d.Uitschrijven()->click();
        EXPECT_EQ(d.result(), int(QDialog::Accepted));
    });
    EXPECT_EQ(FDialogs.Texts(), QStringList());
    // The values are the moment, the date, the delete box, the refund, the payment method, the
    // reason and the funding. The ids are filled in from the lookups above, as they differ between
    // databases.
    EXPECT_EQ(FJobs, QStringList{S("242/-1:95101,2026-10-15 00:00,0,10.00,%1,%2,%3").arg(contant).arg(werk).arg(fino)});
    // The moment is withdrawn early: its curriculum ends on the date, before
    // its registration moment? No: 28/09 lies before, so it is fundable.
    EXPECT_EQ(Rows(S("SELECT CU_TOT, CU_FINANCIERBAARHEID_FKP, CU_MATRIXUITSTAPREDEN_FKP FROM CURRICULUM WHERE CU_ID = 95101")),
              QStringList{S("2026-10-15|%1|%2").arg(fino).arg(werk)});
    // The refund is taken from what was paid: 49.50 - 10.00 = 39.50. The flags now mark the moment
    // as withdrawn, and the two checks below show that the form has read them again by itself.
    EXPECT_EQ(Rows(S("SELECT OI_FLAGS, OI_BETAALD FROM OSPINSCHRIJVING WHERE OI_ID = 95101")),
              QStringList{S("%1|39.5").arg(8192 + 65536)});
    EXPECT_FALSE(Enabled(scherm, "AUitschrijven"));
    EXPECT_FALSE(Enabled(scherm, "AKlaswissel"));

    // Another training: no reason, no refund; a curriculum ending before its
    // registration moment becomes not fundable.
    FJobs.clear();
    // Takes away the mark of an early withdrawal, because the action is disabled for such a
    // moment. The refresh brings the change into the form, and the Locate comes after it to be
    // sure of the record.
    Exec(S("UPDATE OSPINSCHRIJVING SET OI_FLAGS = 0 WHERE OI_ID = 95102"));
    scherm->CDSInschrijvingen()->Refresh();
    ASSERT_TRUE(scherm->CDSInschrijvingen()->Locate(S("OI_ID"), cBoekhouden));
    MetDialoog<TOSPVroegtijdigUitschrijvenForm>([&] { Trigger(scherm, "AUitschrijven"); },
                                                [&](TOSPVroegtijdigUitschrijvenForm& d) {
        EXPECT_FALSE(d.IsNT2());
        EXPECT_FALSE(d.RedenKeuze()->isEnabled());
        Typing::Type(d.DatumEdit(), S("20/09/2026"));
        d.Uitschrijven()->click();
        EXPECT_EQ(d.result(), int(QDialog::Accepted));
    });
    // Without a refund or reason the method and the reason are both -1. The funding still goes out
    // as code 12, as the dialog had preset it.
    EXPECT_EQ(FJobs, QStringList{S("242/-1:95102,2026-09-20 00:00,0,0.00,-1,-1,%1").arg(fino)});
    // The end date of 20 September lies before BK-DO's registration moment of 1 October, so the
    // server replaces code 12 with 00. The dialog doesn't do this, and the value sent differs from
    // the value stored.
    EXPECT_EQ(Rows(S("SELECT CU_TOT, CU_FINANCIERBAARHEID_FKP FROM CURRICULUM WHERE CU_ID = 95102")),
              QStringList{S("2026-09-20|%1").arg(niet)});
}

TEST_F(CursinschrijfmomentenTest, AServerErrorKeepsTheWithdrawalOpenAndAWarningClosesIt)
{
    auto* scherm = Momenten();
    ASSERT_NE(scherm, nullptr);
    ASSERT_TRUE(scherm->CDSInschrijvingen()->Locate(S("OI_ID"), cNT2));
    // A capital here and a small letter in the second reply, the reverse of the class change.
    // Nothing is really withdrawn in the first round, so the second can use the same moment.
    FAntwoord = S("EDe uitschrijving is niet mogelijk.");
    MetDialoog<TOSPVroegtijdigUitschrijvenForm>([&] { Trigger(scherm, "AUitschrijven"); },
                                                [&](TOSPVroegtijdigUitschrijvenForm& d) {
        Typing::Type(d.DatumEdit(), S("15/10/2026"));
        d.Uitschrijven()->click();
        EXPECT_TRUE(d.isVisible());
    });
    EXPECT_EQ(FDialogs.Texts(), QStringList{S("De uitschrijving is niet mogelijk.")});
    FDialogs.Clear();
    FAntwoord = S("wDe cursist staat nog op een wachtlijst.");
    MetDialoog<TOSPVroegtijdigUitschrijvenForm>([&] { Trigger(scherm, "AUitschrijven"); },
                                                [&](TOSPVroegtijdigUitschrijvenForm& d) {
        Typing::Type(d.DatumEdit(), S("15/10/2026"));
        d.Uitschrijven()->click();
        EXPECT_EQ(d.result(), int(QDialog::Accepted));
    });
    EXPECT_EQ(FDialogs.Texts(), QStringList{S("De cursist staat nog op een wachtlijst.")});
    EXPECT_EQ(FDialogs.Last().Type, mtWarning);
}

TEST_F(CursinschrijfmomentenTest, WithdrawingOnTheDayOfEnrolmentWithDeleteTakesTheMomentAndItsData)
{
    auto* scherm = Momenten();
    ASSERT_NE(scherm, nullptr);
    ASSERT_TRUE(scherm->CDSInschrijvingen()->Locate(S("OI_ID"), cNT2));
    MetDialoog<TOSPVroegtijdigUitschrijvenForm>([&] { Trigger(scherm, "AUitschrijven"); },
                                                [&](TOSPVroegtijdigUitschrijvenForm& d) {
        // The date must be typed before the click, as the box is disabled until the date is the
        // day of enrolment.
        Typing::Type(d.DatumEdit(), S("01/09/2026"));
        d.WisBox()->click();
        d.Uitschrijven()->click();
        EXPECT_EQ(d.result(), int(QDialog::Accepted));
    });
    EXPECT_EQ(FDialogs.Texts(), QStringList());
    ASSERT_EQ(FJobs.size(), 1);
    // The third value is now 1, and the refund and payment method are empty. The reason and
    // funding are left out of the comparison, since they have no meaning for data that is deleted.
    EXPECT_TRUE(FJobs.first().startsWith(S("242/-1:95101,2026-09-01 00:00,1,0.00,-1,"))) << FJobs.first().toStdString();
    for (const char* sql : {"SELECT COUNT(*) FROM OSPINSCHRIJVING WHERE OI_ID = 95101",
                            "SELECT COUNT(*) FROM CURRICULUM WHERE CU_OSPINSCHRIJVING_FK = 95101",
                            "SELECT COUNT(*) FROM CURRICULUMTEBETALEN WHERE UB_OSPINSCHRIJVING_FK = 95101",
                            "SELECT COUNT(*) FROM OSPBETALINGEN WHERE OB_OSPINSCHRIJVING_FK = 95101"})
        EXPECT_EQ(Value(S(sql)).toInt(), 0) << sql;
    // The form has read its moments again and no longer shows the deleted one, without a refresh
    // by the test.
    EXPECT_EQ(Waarden(*scherm->CDSInschrijvingen(), "OI_ID"), QStringList{S("95102")});
}

TEST_F(CursinschrijfmomentenTest, TheServerRefusesWhatTheDialogsWouldNotSend)
{
    const auto server = FServer.Connection()->AppServer();
    // Calls the jobs directly, past the dialogs, which would disable the button or not send such
    // values. The server has to keep its rules by itself. In the data -1 stands for no choice.
    const auto job = [server](int nummer, const QVariantList& data) {
        return server->ExecuteJob(nummer, -1, data);
    };
    const QDateTime dag(QDate(2026, 10, 5), QTime(0, 0));
    // Deleting is for the day of enrolment only; a moment withdrawn early
    // is not withdrawn again nor changes class.
    EXPECT_EQ(job(Cursoudemodulejobs::JobVervroegdUitschrijven, {cNT2, dag, 1, 0, -1, -1, -1}),
              S("EDe gegevens kunnen enkel gewist worden op de dag van de inschrijving."));
    EXPECT_EQ(job(Cursoudemodulejobs::JobVervroegdUitschrijven, {cBoekhouden, dag, 0, 0, -1, -1, -1}),
              S("EDit inschrijfmoment werd al voortijdig uitgeschreven."));
    EXPECT_EQ(job(Cursoudemodulejobs::JobKlaswissel, {cBoekhouden, dag, 0, 95104, 0, 0.0, -1, -1, 0, S("95102")}),
              S("EDit inschrijfmoment werd voortijdig uitgeschreven."));
    // A curriculum of another moment, and a correction without payment method.
    EXPECT_EQ(job(Cursoudemodulejobs::JobKlaswissel, {cNT2, dag, 0, cKlasDinsdag, 0, 0.0, -1, -1, 0, S("95102")}),
              S("ECurriculum 95102 hoort niet bij dit inschrijfmoment."));
    EXPECT_EQ(job(Cursoudemodulejobs::JobKlaswissel, {cNT2, dag, 0, cKlasDinsdag, 0, 5.0, -1, -1, 0, S("95101")}),
              S("EGeen betaalwijze voor de correctie."));
    // Still the original end date: a refused job must not have shortened the curriculum before it
    // found the mistake.
    EXPECT_EQ(Rows(S("SELECT CU_TOT FROM CURRICULUM WHERE CU_ID = 95101")), QStringList{S("2027-01-25")});
    // A user without the right on the moments runs neither.
    FServer.CreateUser(S("onthaal"), {{S("TCursistInuitForm"), 15}});
    const auto verbinding = FServer.Login(S("onthaal"));
    EXPECT_ANY_THROW(verbinding->AppServer()->ExecuteJob(Cursoudemodulejobs::JobKlaswissel, -1,
                                                         QVariantList{cNT2, dag, 0, cKlasDinsdag, 0, 0.0, -1, -1, 0,
                                                                      S("95101")}));
    EXPECT_ANY_THROW(verbinding->AppServer()->ExecuteJob(Cursoudemodulejobs::JobVervroegdUitschrijven, -1,
                                                         QVariantList{cNT2, dag, 0, 0, -1, -1, -1}));
}

} // namespace
