// The half days toddlers were present, on the demo school with the work
// date 17/12/2026 (school year 2026-2027): the test adds the toddler Mila
// Peeters (born 2021) to a nursery class K3 of De Zonnebloem in both
// school years, absent on Monday 7 and Tuesday 8 December 2026.

#include "Frmkleuteraanwezigheden.h"
#include "Regpupiladmin.h"
#include "rtl/Literal.h"

#include "Moduletest.h"
#include "Pdftext.h"
#include "school/Schooljobs.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "db/Serverjobs.h"
#include "widgets/Lookupedit.h"

#include <QAction>
#include <QTemporaryDir>

namespace {

using TForm = TKleuterAanwezighedenForm;

// Shared fixture: gtest builds a new one for each test, so SetUp's inserts run again every time.
// The tests open the screen with Open, type through Typ, then read the stored count straight from
// LOOPBAAN with OpServer, so what the grid shows and what was written are checked apart.
class KleuterAanwezighedenTest : public TModuleTest
{
protected:
    KleuterAanwezighedenTest() : TModuleTest("KleuterAanwezighedenTest") {}

    void SetUp() override
    {
        // The base set-up goes first, because the registrations and inserts below already use its
        // form manager, server and database.
        TModuleTest::SetUp();
        Regpupiladmin::Register(FormManager());
        Schooljobs::RegisterSchoolJobs(FServer.Server());
        Exec(S("INSERT INTO KLAS (KL_ID, KL_INSTELLING_FK, KL_SCHOOLJAAR_FK, KL_CODE, KL_OMSCHRIJVING) VALUES "
               "(901, 1, 2, 'K3', 'Derde kleuterklas'), (902, 1, 1, 'K2', 'Tweede kleuterklas')"));
        Exec(S("INSERT INTO KLASGROEP (KG_ID, KG_KLAS_FK, KG_CODE, KG_OMSCHRIJVING) VALUES "
               "(901, 901, 'K3', 'Derde kleuterklas'), (902, 902, 'K2', 'Tweede kleuterklas')"));
        Exec(S("INSERT INTO LEERLING (LL_ID, LL_NAAM, LL_VOORNAAM, LL_NAAMSORT, LL_VOORNAAMSORT, LL_GESLACHT, "
               "LL_GEBOORTEDATUM) VALUES (901, 'Peeters', 'Mila', 'peeters', 'mila', 'V', '2021-03-01')"));
        // One enrolment covers both school years, its far end date leaving it open. Both career
        // rows below and the absence hang on it.
        Exec(S("INSERT INTO INUIT (IU_ID, IU_LEERLING_FK, IU_SCHOOL_FK, IU_DATUMINSCHRIJVING, IU_DATUMUITSCHRIJVING) "
               "VALUES (901, 901, 1, '2025-09-01', '2999-06-30')"));
        // Only row 901 belongs to the work year. Row 902 is the control: its 240 must survive
        // whatever the screen writes for 2026-2027.
        Exec(S("INSERT INTO LOOPBAAN (LB_ID, LB_INUIT_FK, LB_VAN, LB_TOT, LB_LAATST, LB_KLASGROEP_FK, LB_AANWEZIGHEDEN) "
               "VALUES (901, 901, '2026-09-01', '2027-06-30', '+', 901, 100), "
               "(902, 901, '2025-09-01', '2026-06-30', '-', 902, 240)"));
        // From half day 1 on Monday to half day 2 on Tuesday makes 2 days x 2 = 4 half days, the 4
        // expected in J_AFWEZIG.
        Exec(S("INSERT INTO AFWEZIGHEID (AF_ID, AF_INUIT_FK, AF_CODE_FKP, AF_VAN, AF_TOT, AF_VANUUR, AF_TOTUUR, "
               "AF_VANWEEKDAG, AF_TOTWEEKDAG) VALUES (901, 901, 1, '2026-12-07', '2026-12-08', 1, 2, 0, 0)"));
    }

    // Returns null when the form didn't open, so callers assert on the result before using it. The
    // three expectations don't stop the test; they show on which school and year the form started.
    TForm* Open()
    {
        auto* form = OpenFromList<TForm>("TLLHulpBrowseISForm", "IS_ID", 1);
        if (form != nullptr) {
            EXPECT_EQ(form->InstellingID(), 1);
            EXPECT_EQ(form->SchoolID(), 1);
            EXPECT_EQ(form->Schooljaar(), 2026);
        }
        return form;
    }

    // The school half days from 1 September 2026 to 30 June 2027 (no class
    // calendar: every weekday counts twice).
    static int Mogelijk()
    {
        // 1 September 2026 is a Tuesday and 30 June 2027 a Wednesday: 303 days, or 43 full weeks
        // plus 2 weekdays. That gives 217 weekdays and 434 half days.
        int dagen = 0;
        for (QDate d(2026, 9, 1); d <= QDate(2027, 6, 30); d = d.addDays(1))
            dagen += d.dayOfWeek() <= 5 ? 2 : 0;
        return dagen;
    }

    // Leaves the record in edit mode, so the caller must still post or cancel. The assert needs a
    // void function and ends only this helper, not the calling test.
    static void Typ(TForm* form, const char* veld, int waarde)
    {
        TDataSet* lijst = form->CDSAanwezigheden;
        ASSERT_TRUE(lijst->Locate(S("LB_ID"), 901));
        lijst->Edit();
        lijst->FieldByName(S(veld))->SetAsInteger(waarde);
    }

    QString OpServer(int loopbaan)
    {
        return Value(S("SELECT LB_AANWEZIGHEDEN FROM LOOPBAAN WHERE LB_ID = %1").arg(loopbaan)).toString();
    }
};

TEST_F(KleuterAanwezighedenTest, TheScreenIsUnderItsMenuPath)
{
    const TQumoFormDef* gevonden = nullptr;
    for (const TQumoFormDef* def : FormManager().FormDefs())
        if (def->ClassName() == S("TKleuterAanwezighedenForm"))
            gevonden = def;
    ASSERT_NE(gevonden, nullptr);
    EXPECT_EQ(gevonden->MenuPath, S("Hulpschermen|Tellinggegevens|Kleuters aantal halve dagen aanwezig ingeven"));
    EXPECT_EQ(gevonden->TopMenu, S("Leerlingen"));
}

TEST_F(KleuterAanwezighedenTest, BelowTheMinimumOfItsSchoolYearIsRed)
{
    // The cases sit on both sides of the limits: for 2016, 220 passes and 219 is red; for 2017,
    // 230 is red and 250 passes; for 2024, 249 is still red. An empty count is red as well, just
    // like 0.
    const struct
    {
        QVariant HalveDagen;
        int Schooljaar;
        bool Rood;
    } gevallen[] = {
        {230, 2016, false}, {230, 2017, true},  {250, 2017, false}, {249, 2024, true},
        {220, 2016, false}, {219, 2016, true},  {0, 2016, true},    {QVariant(), 2017, true},
    };
    // Kleur gives an invalid colour when nothing has to stand out, so isValid stands for red here.
    // The colour itself is checked once, after the loop.
    for (const auto& geval : gevallen)
        EXPECT_EQ(TForm::Kleur(geval.HalveDagen, geval.Schooljaar).isValid(), geval.Rood)
            << geval.HalveDagen.toString().toStdString() << " " << geval.Schooljaar;
    EXPECT_EQ(TForm::Kleur(100, 2026), QColor(Qt::red));
}

TEST_F(KleuterAanwezighedenTest, FetchCountsAbsencesAndTypedAbsencesGiveTheHalfDaysPresent)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    EXPECT_FALSE(Enabled(form, "AProcess"));
    Trigger(form, "AFetch");
    TQumoClientDataSet* lijst = form->CDSAanwezigheden;
    ASSERT_TRUE(lijst->Active()) << FDialogs.Texts().join(S("\n")).toStdString();
    // Only the toddler of this year; the demo's pupils are older.
    ASSERT_EQ(lijst->RecordCount(), 1);
    EXPECT_EQ(lijst->FieldByName(S("LB_ID"))->AsInteger(), 901);
    EXPECT_EQ(lijst->FieldByName(S("J_MAX"))->AsInteger(), Mogelijk());
    EXPECT_EQ(lijst->FieldByName(S("J_AFWEZIG"))->AsInteger(), 4);
    EXPECT_EQ(lijst->FieldByName(S("LB_AANWEZIGHEDEN"))->AsInteger(), 100);

    // 300 possible and 45 absent give 255.
    Exec(S("UPDATE JOBDATA SET J_INTEGER4 = 300 WHERE J_JOBTYPE = 253 AND J_JOBID = %1").arg(form->JobID()));
    // The update went straight to the database, past the dataset. Only closing and reopening
    // brings the 300 into the grid.
    lijst->Close();
    lijst->Open();
    // The count is checked before Post: typing the absences alone must already change it to 300 -
    // 45.
    Typ(form, "J_AFWEZIG", 45);
    EXPECT_EQ(lijst->FieldByName(S("LB_AANWEZIGHEDEN"))->AsInteger(), 255);
    lijst->Post();
    Trigger(form, "AProcess");
    EXPECT_EQ(OpServer(901), S("255"));
    EXPECT_EQ(OpServer(902), S("240"));

    // A negative number of absences is refused.
    Typ(form, "J_AFWEZIG", -1);
    // PostRecord reports the refusal by returning false, with the message in the last dialog.
    // Cancel then drops the -1, so the record is no longer being edited when the report and the
    // close follow.
    EXPECT_FALSE(form->PostRecord());
    EXPECT_EQ(FDialogs.Last().Text, S("Aantal dagen afwezig moet groter zijn als nul"));
    lijst->Cancel();

    const QTemporaryDir out;
    const QString file = out.filePath(S("kleuters.pdf"));
    form->ReportExport(S(TForm::Rapport), S("PDF"), file, false);
    EXPECT_TRUE(Pdftext::Text(file).contains(S("Peeters"))) << Pdftext::Text(file).toStdString();

    // The job number is kept before closing, because the form isn't used afterwards. Closing must
    // remove the job's rows from JOBDATA.
    const int job = form->JobID();
    ASSERT_TRUE(form->close());
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBID = %1").arg(job)).toInt(), 0);
}

TEST_F(KleuterAanwezighedenTest, ComputingAsksFirstAndOverwritesOnlyOnYes)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    Trigger(form, "AFetch");
    // The answer has to be queued before the action that asks the question.
    FDialogs.ExpectQuestion(mrNo, S("Alle reeds ingegeven getallen zullen overschreven worden."));
    Trigger(form, "ABereken");
    EXPECT_EQ(OpServer(901), S("100"));
    EXPECT_EQ(form->CDSAanwezigheden->FieldByName(S("LB_AANWEZIGHEDEN"))->AsInteger(), 100);
    FDialogs.ExpectQuestion(mrYes, S("Wilt u verder gaan ?"));
    Trigger(form, "ABereken");
    // After Yes the count is on the server without AProcess: 434 - 4 = 430. The grid shows the
    // same number.
    EXPECT_EQ(OpServer(901), QString::number(Mogelijk() - 4));
    EXPECT_EQ(form->CDSAanwezigheden->FieldByName(S("LB_AANWEZIGHEDEN"))->AsInteger(), Mogelijk() - 4);
    // Last year's career is not this year's count.
    EXPECT_EQ(OpServer(902), S("240"));
    form->close();
}

TEST_F(KleuterAanwezighedenTest, ClearingDropsEditsWithoutAQuestion)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    Trigger(form, "AFetch");
    Typ(form, "LB_AANWEZIGHEDEN", 260);
    form->CDSAanwezigheden->Post();
    EXPECT_TRUE(Enabled(form, "AProcess"));
    Trigger(form, "AClear");
    EXPECT_FALSE(form->CDSAanwezigheden->Active());
    // No dialog at all may have appeared, although a posted change was waiting.
    EXPECT_EQ(FDialogs.Count(), 0);
    EXPECT_EQ(OpServer(901), S("100"));
    EXPECT_TRUE(form->close());
}

TEST_F(KleuterAanwezighedenTest, ClosingWithEditsAsksYesNoOrCancel)
{
    const struct
    {
        TModalResult Antwoord;
        bool Gesloten;
        const char* Bewaard;
    } gevallen[] = {{mrYes, true, "260"}, {mrNo, true, "100"}, {mrCancel, false, "100"}};
    for (const auto& geval : gevallen) {
        SCOPED_TRACE(int(geval.Antwoord));
        // The Yes round stores 260, so each round puts the count back to 100 first.
        Exec(S("UPDATE LOOPBAAN SET LB_AANWEZIGHEDEN = 100 WHERE LB_ID = 901"));
        auto* form = Open();
        ASSERT_NE(form, nullptr);
        Trigger(form, "AFetch");
        Typ(form, "LB_AANWEZIGHEDEN", 260);
        form->CDSAanwezigheden->Post();
        FDialogs.ExpectQuestion(geval.Antwoord, S("U hebt gegevens gewijzigd maar niet verwerkt."));
        EXPECT_EQ(form->close(), geval.Gesloten);
        EXPECT_EQ(OpServer(901), S(geval.Bewaard));
        // After Cancel the form is still open with its edits. Clearing drops them, so this second
        // close goes through without a new question.
        if (!geval.Gesloten) {
            Trigger(form, "AClear");
            EXPECT_TRUE(form->close());
        }
    }
}

// Counting needs the screen's read right, writing the counts its edit right.
TEST_F(KleuterAanwezighedenTest, TheServerChecksTheScreensRightsOnJob253)
{
    // Right 1 is enough to prepare the job, while executing also takes 4. The third user has 15,
    // but on another screen, which must not help here.
    FServer.CreateUser(S("lezer"), {{S("TKleuterAanwezighedenForm"), 1}});
    FServer.CreateUser(S("schrijver"), {{S("TKleuterAanwezighedenForm"), 1 | 4}});
    FServer.CreateUser(S("ander"), {{S("TLeerlingFicheForm"), 15}});
    const QVariant data = Serverjobs::CreateJobData({1, QDate(2026, 9, 1), QDate(2027, 6, 30), S("+")});
    const auto lezer = FServer.Login(S("lezer"));
    const int job = Serverjobs::GetJobID(*lezer);
    EXPECT_NO_THROW(Serverjobs::PrepareJob(*lezer, 253, job, data));
    EXPECT_ANY_THROW(Serverjobs::ExecuteJob(*lezer, 253, job, data));
    const auto ander = FServer.Login(S("ander"));
    EXPECT_ANY_THROW(Serverjobs::PrepareJob(*ander, 253, Serverjobs::GetJobID(*ander), data));
    EXPECT_EQ(OpServer(901), S("100"));
    const auto schrijver = FServer.Login(S("schrijver"));
    // This runs under a new job number without PrepareJob, so executing has to do the counting
    // itself and still reach 430.
    EXPECT_NO_THROW(Serverjobs::ExecuteJob(*schrijver, 253, Serverjobs::GetJobID(*schrijver), data));
    EXPECT_EQ(OpServer(901), QString::number(Mogelijk() - 4));
}

} // namespace
