// The verification of the arts-school enrolments at the counts: its rules
// (moment, dates, years, points, colours), server job 229 and the
// verification screen opened from its menu entry, signing, restamping,
// removing the paraf, the fin and exemption dialogs, the course list.

#include "Dkofixture.h"
#include "Dkoverificatieregels.h"
#include "Dlgeditfin.h"
#include "Dlgeditvrijstelling.h"
#include "Frmdkoleerlingkastdocverificatie.h"
#include "Frmdkoleerlingverificatie.h"
#include "artscourses/Dkoselectiejobs.h"
#include "rtl/Literal.h"

#include "Adminprefs.h"
#include "Iscolor.h"
#include "Modaldialogs.h"
#include "Moduletest.h"
#include "db/Qumoclientdataset.h"
#include "db/Serverjobs.h"
#include "docs/Mgrdocument.h"
#include "widgets/Fradocuments.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QRadioButton>
#include <QToolButton>

namespace {

// The ids are per table, so equal numbers need not mean the same thing: 7702 is an institution
// here, while the last test passes a literal 7702 to the domain field. Do not swap one for the
// other.
constexpr int cKunstacademie = 7702;
constexpr int cMuziek = 7703;
// Pupil ids, stored as the source of a document and returned by the selection job in J_INTEGER1;
// the queries below spell them out as 17 and 18.
constexpr int cKobe = 18;
constexpr int cHanne = 17;

TEST(Dkoverificatieregels, TheMomentTheDatesAndTheYearFilters)
{
    // The boundary is inclusive: within work year 2025, 1 February of the next calendar year
    // already belongs to the second moment, and the day before still to the first.
    EXPECT_EQ(Dkoverificatieregels::MomentVoor(QDate(2026, 2, 1), 2025), 1);
    EXPECT_EQ(Dkoverificatieregels::MomentVoor(QDate(2026, 1, 31), 2025), 0);
    // The way back from a moment to its count date. Both moments belong to work year 2025, but the
    // second lies in calendar year 2026.
    EXPECT_EQ(Dkoverificatieregels::Werkdatum(0, 2025), QDate(2025, 10, 1));
    EXPECT_EQ(Dkoverificatieregels::Werkdatum(1, 2025), QDate(2026, 2, 1));
    // Written out instead of using EXPECT_THROW because the text of the error is checked too.
    // Without the ADD_FAILURE a call that throws nothing would pass unnoticed.
    try {
        Dkoverificatieregels::Werkdatum(2, 2025);
        ADD_FAILURE() << "no error";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "Interne fout: ongeldige verificatieperiode");
    }
    // A date in February, so the school year around it started in the previous calendar year:
    // filter 0 must give 1 September 2025, not 2026. Filter 1 moves only the beginning back by a
    // year, and filter 2 uses far-off bounds rather than empty dates.
    const QDate werkdatum(2026, 2, 1);
    const struct
    {
        int Filter;
        QDate Begin;
        QDate Eind;
        const char* Naam;
    } cases[] = {{0, QDate(2025, 9, 1), QDate(2026, 8, 31), "Dit schooljaar"},
                 {1, QDate(2024, 9, 1), QDate(2026, 8, 31), "Dit en vorig schooljaar"},
                 {2, QDate(1900, 1, 1), QDate(2999, 12, 31), "Alle schooljaren"}};
    for (const auto& c : cases) {
        const auto jaren = Dkoverificatieregels::FilterJaren(c.Filter, werkdatum);
        EXPECT_EQ(jaren.Begin, c.Begin) << c.Filter;
        EXPECT_EQ(jaren.Eind, c.Eind) << c.Filter;
        EXPECT_EQ(Dkoverificatieregels::FilterNaam(c.Filter), S(c.Naam));
    }
}

TEST(Dkoverificatieregels, PointsAsTextAndTheColoursOfTheSchoolYears)
{
    // Points are stored in hundredths, so 1250 becomes 12,50 with a decimal comma. A maximum of 0
    // counts as not given and falls back to 100, while a null score gives an empty text instead of
    // zero points.
    EXPECT_EQ(Dkoverificatieregels::Punten(1250, 20), S("12,50/20"));
    EXPECT_EQ(Dkoverificatieregels::Punten(1250, 0), S("12,50/100"));
    EXPECT_EQ(Dkoverificatieregels::Punten(QVariant(), 20), QString());
    // The leading space belongs to the result: a score below ten is padded to line up with
    // two-digit ones.
    EXPECT_EQ(Dkoverificatieregels::Score(825), S(" 8,25"));
    // Starting from the work year 2025: yellow, yellow, window, yellow.
    EXPECT_EQ(Dkoverificatieregels::Jaarkleuren({QDate(2025, 9, 1), QDate(2025, 9, 8), QDate(2024, 9, 2),
                                                 QDate(2023, 9, 4)},
                                                2025),
              (QList<int>{2, 2, 1, 2}));
    // Index 1 is the window colour and 2 is yellow. A line of the year after the work year comes
    // first here and gets the window colour, so the work year stays yellow even when it does not
    // open the list.
    EXPECT_EQ(Dkoverificatieregels::Jaarkleuren({QDate(2026, 9, 1), QDate(2025, 9, 1)}, 2025), (QList<int>{1, 2}));
}

// Shared base of the screen tests. It prepares the preferences, the server job and the data, and
// offers helpers to open the screen, move to a verification and read back what was stored. Fields
// are read from, and actions work on, the current row of CDSSelectie, so tests move there first.
class DkoleerlingverificatieTest : public TModuleTest
{
protected:
    DkoleerlingverificatieTest() : TModuleTest("DkoleerlingverificatieTest") {}

    void SetUp() override
    {
        TModuleTest::SetUp();
        Adminprefs::VoorkeurInstelling() = cKunstacademie;
        // The first day that counts as February, so a screen opened in these tests starts on the
        // second moment unless the test changes the date beforehand.
        Adminprefs::WerkDatum() = QDateTime(QDate(2026, 2, 1), QTime(9, 0));
        Dkoselectiejobs::RegisterDkoselectieJobs(FServer.Server());
        // A failure here leaves SetUp at once, and GoogleTest then skips the test body, so no test
        // runs on half-loaded data.
        ASSERT_TRUE(Dkofixture::Laad("dkoverificatie.sql", [this](const QString& sql) { Exec(sql); }));
        LoadModule("artscourses");
    }

    void TearDown() override
    {
        // The open forms are copied into guarded pointers first, because deleting a form can
        // change the manager's list and may take other forms with it. A pointer whose form is
        // already gone reads as null, and deleting null does nothing. The forms go before the base
        // class clears up what they use.
        QList<QPointer<TQumoForm>> open;
        for (TQumoForm* form : FormManager().OpenForms())
            open << form;
        for (const QPointer<TQumoForm>& form : std::as_const(open))
            delete form.data();
        TModuleTest::TearDown();
    }

    // The screen from its menu entry with the music pupils fetched.
    TDKOLeerlingVerificatieForm* OpenEnOphalen()
    {
        auto* form = OpenFromMenu<TDKOLeerlingVerificatieForm>();
        // A helper that returns a value cannot use the ASSERT macros, so it hands back null and
        // each caller asserts on that.
        if (!form)
            return nullptr;
        EXPECT_NE(dynamic_cast<TDKOBrowseVerificatieInstellingenForm*>(form->GetMasterBrowserForm()), nullptr);
        // The criteria must be filled in before the fetch is triggered, since that is when they
        // are used.
        form->findChild<TQumoLookupEdit*>(S("EInstelling"))->SetLookupID(cKunstacademie);
        form->findChild<TQumoLookupEdit*>(S("EDomein"))->SetLookupID(cMuziek);
        form->findChild<QAction*>(S("AOphalen"))->trigger();
        // The texts of the dialogs shown so far are added to the failure, so a refused fetch
        // explains itself. The form is returned even when this check fails.
        EXPECT_TRUE(form->CDSSelectie->Active()) << FDialogs.Texts().join(u'|').toStdString();
        return form;
    }

    static bool Naar(TDKOLeerlingVerificatieForm* form, int dkv)
    {
        // Moves the cursor as a side effect. The result has to be asserted, or the following
        // checks would run on whatever row was current.
        return form->CDSSelectie->Locate(S("DKV_ID"), dkv);
    }

    QStringList Handtekening(int dkv)
    {
        // Reads the table itself rather than the screen's dataset, so it proves what was stored.
        // The row comes back as one text of six parts, three for each moment: signer, whether
        // there is a time, and reason. Nulls become an empty text or 0, and the time is reduced to
        // + or - because its value cannot be predicted. A row signed for February only by user 5
        // with reason 32590 reads "|-|0|5|+|32590".
        return Rows(S("SELECT COALESCE(DKV_VERIFICATIEDOOR1, ''), CASE WHEN DKV_VERIFICATIEOP1 IS NULL THEN '-' ELSE '+' END, "
                      "COALESCE(DKV_REDENWIJZIGING1_FKP, 0), COALESCE(DKV_VERIFICATIEDOOR2, ''), "
                      "CASE WHEN DKV_VERIFICATIEOP2 IS NULL THEN '-' ELSE '+' END, COALESCE(DKV_REDENWIJZIGING2_FKP, 0) "
                      "FROM DKOVERIFICATIE WHERE DKV_ID = %1").arg(dkv));
    }
};

TEST_F(DkoleerlingverificatieTest, TheMomentFollowsTheWorkDate)
{
    auto* form = OpenFromMenu<TDKOLeerlingVerificatieForm>();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("DKO leerling verificatie"));
    EXPECT_EQ(form->MomentIndex(), 1);
    EXPECT_EQ(form->GetWerkdatum(), QDate(2026, 2, 1));
    EXPECT_EQ(form->GetUniek(), 2);
    // The caption speaks of adding while the getter speaks of clearing, so they are opposites:
    // unticked means the old selection is cleared, ticked makes GetClearData false.
    EXPECT_EQ(form->findChild<QCheckBox*>(S("CBClearData"))->text(), S("Toevoegen aan bestaande selectie"));
    EXPECT_TRUE(form->GetClearData());
    // Only the preference changes; a new form is then created directly, beside the one still open.
    // The work date of 31 January is not taken over as it stands: the form moves it to the count
    // date of its moment, 1 October 2025.
    Adminprefs::WerkDatum() = QDateTime(QDate(2026, 1, 31), QTime(9, 0));
    auto* tweede = dynamic_cast<TDKOLeerlingVerificatieForm*>(
        Mgrdock::NewQumoForm(nullptr, TDKOLeerlingVerificatieForm::StaticClassName()));
    ASSERT_NE(tweede, nullptr);
    EXPECT_EQ(tweede->MomentIndex(), 0);
    EXPECT_EQ(tweede->GetWerkdatum(), QDate(2025, 10, 1));
    // The discount code only with a domain.
    auto* korting = form->findChild<TQumoLookupEdit*>(S("EKortingscode"));
    form->findChild<TQumoLookupEdit*>(S("EInstelling"))->SetLookupID(cKunstacademie);
    // An id of -1 stands for no domain. The discount field must react at once, without a fetch.
    form->findChild<TQumoLookupEdit*>(S("EDomein"))->SetLookupID(-1);
    EXPECT_FALSE(korting->isEnabled());
    form->findChild<TQumoLookupEdit*>(S("EDomein"))->SetLookupID(cMuziek);
    EXPECT_TRUE(korting->isEnabled());
}

TEST_F(DkoleerlingverificatieTest, TheSelectionJobGetsTheCriteriaAndListsEachOption)
{
    auto* form = OpenEnOphalen();
    ASSERT_NE(form, nullptr);
    // The criteria travel as a list read by position, and the same list is handed to the server
    // job further down. Inserting or moving an item therefore has to happen on both sides
    // together.
    const QVariantList data = form->JobData();
    ASSERT_EQ(data.size(), 24);
    EXPECT_EQ(data.at(0), QVariant(cKunstacademie));
    EXPECT_EQ(data.at(1).toDate(), QDate(2026, 2, 1));
    EXPECT_EQ(data.at(2), QVariant(2));
    EXPECT_EQ(data.at(3), QVariant(true));
    EXPECT_EQ(data.at(17), QVariant(cMuziek));
    // The job leaves its result in JOBDATA under the form's job id: the pupil in J_INTEGER1 and
    // the verification in J_INTEGER3, which the count below joins to DKV_ID.
    EXPECT_EQ(Rows(S("SELECT J_INTEGER1, J_INTEGER3 FROM JOBDATA WHERE J_JOBID = %1 AND J_JOBTYPE = 229 "
                     "AND J_INTEGER1 IN (17, 18) ORDER BY J_INTEGER1").arg(form->JobID())),
              (QStringList{S("17|32594"), S("18|32591")}));
    // Only music options of enrolments running on 1 February 2026.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA JOIN DKOVERIFICATIE ON DKV_ID = J_INTEGER3 "
                      "JOIN ADMGROEP ON AG_ID = DKV_ADMGROEP_FK WHERE J_JOBID = %1 AND AG_DKODOMEIN_FKP <> %2")
                        .arg(form->JobID()).arg(cMuziek)).toInt(), 0);
    // This row starts out signed for October and unsigned for February. The signing test relies on
    // the same starting point.
    ASSERT_TRUE(Naar(form, 32591));
    EXPECT_EQ(form->CDSSelectie->FieldByName(S("Verified1"))->AsString(), S("+"));
    EXPECT_EQ(form->CDSSelectie->FieldByName(S("Verificatiedoor1"))->AsString(), S("admin"));
    EXPECT_EQ(form->CDSSelectie->FieldByName(S("Verified2"))->AsString(), S("-"));
    // Fetched again with adding: nothing twice.
    const int rijen = form->CDSSelectie->RecordCount();
    // With the same criteria and adding switched on, every row found is already in the selection,
    // so an unchanged count shows that duplicates are dropped.
    form->findChild<QCheckBox*>(S("CBClearData"))->setChecked(true);
    EXPECT_FALSE(form->GetClearData());
    form->findChild<QAction*>(S("AOphalen"))->trigger();
    EXPECT_EQ(form->CDSSelectie->RecordCount(), rijen);
    // A user without a selection screen is refused.
    FServer.CreateUser(S("bezoeker"));
    // The job is called directly in a second user's session, with valid criteria and its own job
    // id. No form stands in between, so the refusal has to come from the server side.
    auto bezoeker = FServer.Login(S("bezoeker"));
    EXPECT_THROW(Serverjobs::ExecuteJob(*bezoeker, 229, Serverjobs::GetJobID(*bezoeker),
                                        Serverjobs::CreateJobData(form->JobData())),
                 std::exception);
}

TEST_F(DkoleerlingverificatieTest, TheLessonDayAndTimesSelectOnTheLinesOwnMomentsOrElseTheClasss)
{
    auto* form = OpenEnOphalen();
    ASSERT_NE(form, nullptr);
    auto* dag = form->findChild<QComboBox*>(S("ELesdag"));
    auto* van = form->findChild<QLineEdit*>(S("ELesVan"));
    auto* tot = form->findChild<QLineEdit*>(S("ELesTot"));
    // findChild gives null for an unknown name, so a renamed field stops the test here instead of
    // crashing in the loop.
    ASSERT_TRUE(dag && van && tot);
    // Kobe's line has its own Tuesday lesson, which hides its class's
    // Wednesday; Hanne's line has only the class's Wednesday 13:30-15:10.
    const struct
    {
        int Dag;
        const char* Van;
        const char* Tot;
        QStringList Leerlingen;
    } cases[] = {
        {2, "", "", {S("18")}},
        {3, "", "", {S("17")}},
        {3, "13:00", "16:00", {S("17")}},
        {3, "13:30", "15:10", {S("17")}},
        {3, "14:00", "", {}},
        {3, "", "15:00", {}},
        {2, "16:00", "19:00", {S("18")}},
        {1, "", "", {}},
    };
    // A lesson must lie entirely within the window, bounds included. For 13:30-15:10 the window
    // 13:30-15:10 still matches, but a start of 14:00 or an end of 15:00 excludes it, although the
    // lesson overlaps both. An empty bound sets no limit. Adding stays off, so results of earlier
    // cases do not carry over.
    for (const auto& c : cases) {
        // The combo box counts from 0 and the job data from 1: Tuesday is index 1 and is sent as
        // 2.
        dag->setCurrentIndex(c.Dag - 1);
        van->setText(S(c.Van));
        tot->setText(S(c.Tot));
        form->findChild<QAction*>(S("AOphalen"))->trigger();
        const QVariantList data = form->JobData();
        EXPECT_EQ(data.at(13), QVariant(c.Dag));
        // Times are sent as a fraction of a day: 13:30 is 48,600,000 of 86,400,000 milliseconds,
        // or 0.5625. An empty text gives an invalid QTime, for which 0 is expected.
        const QTime vanaf = QTime::fromString(S(c.Van), S("hh:mm"));
        EXPECT_DOUBLE_EQ(data.at(14).toDouble(), vanaf.isValid() ? vanaf.msecsSinceStartOfDay() / 86400000.0 : 0.0)
            << c.Dag << " " << c.Van;
        EXPECT_EQ(Rows(S("SELECT J_INTEGER1 FROM JOBDATA WHERE J_JOBID = %1 AND J_JOBTYPE = 229 "
                         "AND J_INTEGER1 IN (17, 18) ORDER BY J_INTEGER1").arg(form->JobID())),
                  c.Leerlingen)
            << c.Dag << " " << c.Van << "-" << c.Tot;
    }
    // No lesson day: -1, and the times do not count.
    dag->setCurrentIndex(-1);
    form->findChild<QAction*>(S("AOphalen"))->trigger();
    // A case of its own: adding one to the empty index, as for the other days, would give 0
    // instead of -1.
    EXPECT_EQ(form->JobData().at(13), QVariant(-1));
    EXPECT_EQ(Rows(S("SELECT J_INTEGER1 FROM JOBDATA WHERE J_JOBID = %1 AND J_INTEGER1 IN (17, 18) "
                     "ORDER BY J_INTEGER1").arg(form->JobID())),
              (QStringList{S("17"), S("18")}));
}

TEST_F(DkoleerlingverificatieTest, SigningRestampingAndRemovingTheParaf)
{
    auto* form = OpenEnOphalen();
    ASSERT_NE(form, nullptr);
    // The table keeps the signer as the user id in text form, whereas the selection shows a name
    // such as "admin".
    const QString uid = QString::number(form->GetUID());
    const int reden00 = 32590;
    EXPECT_EQ(form->StandaardRedenID(), reden00);
    // February: Hanne is not signed.
    ASSERT_TRUE(Naar(form, 32594));
    // Whether the two actions are available depends on the current row and the chosen moment: an
    // unsigned row can be signed but has no paraf to remove, and once signed it cannot be signed
    // again this way.
    EXPECT_TRUE(form->AAGVerificatie()->isEnabled());
    EXPECT_FALSE(form->AVerwijderParaf()->isEnabled());
    form->AAGVerificatie()->trigger();
    // Moment index 1 writes the columns ending in 2. October's three parts stay empty, and the
    // reason is filled with the default one.
    EXPECT_EQ(Handtekening(32594), QStringList{S("|-|0|%1|+|%2").arg(uid).arg(reden00)});
    EXPECT_EQ(form->CDSSelectie->FieldByName(S("Verified2"))->AsString(), S("+"));
    EXPECT_FALSE(form->AAGVerificatie()->isEnabled());

    // October: every row restamped, back on Hanne.
    form->RGVerificatieMoment()->button(0)->setChecked(true);
    ASSERT_TRUE(Naar(form, 32594));
    form->AAllesVerificatie()->trigger();
    EXPECT_EQ(form->CDSSelectie->FieldByName(S("DKV_ID"))->AsInteger(), 32594);
    // This row already had an October signature, which is replaced by the current user and the
    // default reason. Its February part stays empty, and Hanne's February signature from above
    // survives, so the bulk action touches the chosen moment alone.
    EXPECT_EQ(Handtekening(32591), QStringList{S("%1|+|%2||-|0").arg(uid).arg(reden00)});
    EXPECT_EQ(Handtekening(32594), QStringList{S("%1|+|%2|%1|+|%2").arg(uid).arg(reden00)});

    // Removing the paraf keeps the row with the reason "00".
    ASSERT_TRUE(Naar(form, 32591));
    ASSERT_TRUE(form->AVerwijderParaf()->isEnabled());
    form->AVerwijderParaf()->trigger();
    // The signer and the time are cleared but the reason stays, which sets this row apart from one
    // that was never signed, where the reason reads 0.
    EXPECT_EQ(Handtekening(32591), QStringList{S("|-|%1||-|0").arg(reden00)});
    EXPECT_EQ(form->CDSSelectie->FieldByName(S("Verified1"))->AsString(), S("-"));
    EXPECT_EQ(form->CDSSelectie->FieldByName(S("Redenwijziging1"))->AsString(), S("00"));
}

TEST_F(DkoleerlingverificatieTest, TheFinAndExemptionDialogsStoreTheirResults)
{
    auto* form = OpenEnOphalen();
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(Naar(form, 32591));
    const int fin03 = 7783;
    // The handler has to be registered before the action is triggered, because the trigger does
    // not return until the modal dialog closes. It plays the user's part inside the dialog.
    Modaldialogs::OnModal<TEditFinForm>([&](TEditFinForm& dialog) {
        // The dialog gets the moment as a text counted from 1, so the form's index 1 arrives as
        // "2".
        EXPECT_EQ(dialog.Moment(), S("2"));
        EXPECT_EQ(dialog.StandaardRedenID(), 32590);
        TQumoClientDataSet* rijen = dialog.CDSVerificatieFinancierbaarheid();
        ASSERT_TRUE(rijen->Locate(S("DKV_ID"), 32591));
        rijen->Edit();
        rijen->FieldByName(S("DKV_FINANCIERBAARHEID_FKP"))->SetAsInteger(fin03);
        // The change must be posted before the dialog is accepted, otherwise it would still be a
        // pending edit when the dialog closes.
        rijen->Post();
        dialog.accept();
    });
    form->AVeranderen()->trigger();
    EXPECT_EQ(Value(S("SELECT DKV_FINANCIERBAARHEID_FKP FROM DKOVERIFICATIE WHERE DKV_ID = 32591")).toInt(), fin03);
    // The row shows it, the cursor stayed.
    EXPECT_EQ(form->CDSSelectie->FieldByName(S("DKV_ID"))->AsInteger(), 32591);
    // The row holds the key 7783 but shows the code that belongs to it, so the display field has
    // to be renewed as well.
    EXPECT_EQ(form->CDSSelectie->FieldByName(S("Financierbaarheid"))->AsString(), S("03"));

    // The exemption of a course line.
    form->SetLoopbaanFilter(2);
    ASSERT_TRUE(form->CDSLoopbanen()->Active());
    // This 32591 is the key of a course line. It merely equals the verification's key used above;
    // the two come from different tables.
    ASSERT_TRUE(form->CDSLoopbanen()->Locate(S("DKB_ID"), 32591));
    ASSERT_TRUE(form->AWijzigVrijstelling()->isEnabled());
    Modaldialogs::OnModal<TEditVrijstellingForm>([](TEditVrijstellingForm& dialog) {
        auto* keuze = dynamic_cast<TQumoCustomLookupEdit*>(dialog.findChild<QWidget*>(S("LUNieuweVrijstelling")));
        // Inside the handler a failed assertion leaves only the handler, not the test. The dialog
        // is then not accepted, and the stored value checked at the end shows it.
        ASSERT_NE(keuze, nullptr);
        keuze->SetLookupID(7772);
        if (auto* reden = dialog.findChild<QLineEdit*>(S("EReden")))
            reden->setText(S("Attest muziekschool"));
        dialog.accept();
    });
    form->AWijzigVrijstelling()->trigger();
    EXPECT_EQ(Value(S("SELECT DKB_VRIJSTELLING_FKP FROM DKOLOOPBAAN WHERE DKB_ID = 32591")).toInt(), 7772);
}

TEST_F(DkoleerlingverificatieTest, TheCourseListShowsPointsAndTheColoursOfTheYears)
{
    auto* form = OpenEnOphalen();
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(Naar(form, 32591));
    EXPECT_EQ(form->LoopbaanFilter(), 1);
    EXPECT_EQ(form->ShowVakken()->text(), S("Gevolgde vakken van leerling: Dit en vorig schooljaar"));
    // The action steps from the default filter 1 to 2, and the label has to follow.
    form->AFilterYears()->trigger();
    EXPECT_EQ(form->LoopbaanFilter(), 2);
    EXPECT_EQ(form->ShowVakken()->text(), S("Gevolgde vakken van leerling: Alle schooljaren"));
    TQumoClientDataSet& lijnen = *form->CDSLoopbanen();
    ASSERT_TRUE(lijnen.Active());
    QStringList rijen;
    // DisplayText is used for the points because the formatting happens there; AsString would not
    // show it. The loop leaves the cursor at the end, which does no harm since LoopbaanKleur takes
    // the line's id.
    for (lijnen.First(); !lijnen.Eof(); lijnen.Next())
        rijen << S("%1|%2").arg(lijnen.FieldByName(S("DKB_ID"))->AsString(), lijnen.FieldByName(S("DKB_PUNTJURY"))->DisplayText());
    // The order is part of the check, as the colours depend on it being grouped by school year.
    // 32592 has no maximum of its own and is shown out of 100, and lines without points stay
    // empty.
    EXPECT_EQ(rijen, (QStringList{S("32592|12,50/100"), S("32591|12,50/20"), S("32593|"), S("32594|")}));
    // The value is in blue-green-red order, so it means yellow; read as red-green-blue it would be
    // cyan.
    const QColor geel = Iscolor::ColorToQColor(0x00FFFF);
    const QColor venster = Iscolor::ColorToQColor(Adminprefs::clWindow);
    EXPECT_EQ(form->LoopbaanKleur(32592), geel);
    EXPECT_EQ(form->LoopbaanKleur(32591), geel);
    EXPECT_EQ(form->LoopbaanKleur(32593), venster);
    EXPECT_EQ(form->LoopbaanKleur(32594), geel);
    // A domain button filters the lines of that domain.
    form->SBDans()->setEnabled(true);
    form->SBDans()->setChecked(true);
    // None of this pupil's lines is in dance, so the filter leaves an open but empty dataset.
    // Releasing the button brings back all four.
    EXPECT_TRUE(lijnen.IsEmpty());
    form->SBDans()->setChecked(false);
    EXPECT_EQ(lijnen.RecordCount(), 4);
}

} // namespace

namespace {

class DkokastdocverificatieTest : public DkoleerlingverificatieTest
{
protected:
    void SetUp() override
    {
        DkoleerlingverificatieTest::SetUp();
        // Done after the base SetUp, which provides the server connection that the document
        // manager is given here.
        Mgrdocument::DocumentManager().SetConnection(FServer.Connection());
    }
};

TEST_F(DkokastdocverificatieTest, TheDocumentsScreenListsOnlyThePupilsDocumentsOfItsCabinets)
{
    auto* form = OpenEnOphalen();
    ASSERT_NE(form, nullptr);
    // The demo shows the pupils' documents (cabinet 3) on this screen: Kobe's
    // attest and Hanne's there, and Kobe's in a cabinet the screen does not
    // show.
    Exec(S("INSERT INTO KAST (K_ID, K_CODE, K_NAAM, K_LINKTABEL, K_LINKVELD) VALUES "
           "(32592, 'ANDER', 'Andere kast', 'LEERLING', 'LL_ID')"));
    Exec(S("INSERT INTO DOCUMENTEN (D_ID, D_KAST_FK, D_BRON_FK, D_NAAM) VALUES (32595, 3, %1, 'attest.pdf'), "
           "(32592, 3, %2, 'van Hanne.pdf'), (32593, 32592, %1, 'andere kast.pdf')").arg(cKobe).arg(cHanne));
    // The selection was fetched before the documents were inserted, so its document count is
    // renewed first. The row is then looked up again.
    form->CDSSelectie->Refresh();
    ASSERT_TRUE(Naar(form, 32591));
    // Kobe has two documents, but the one in the other cabinet is not counted, in line with what
    // the screen lists.
    EXPECT_EQ(form->CDSSelectie->FieldByName(S("LL_COUNTKASTDOCDKV"))->AsInteger(), 1);
    auto* docs = dynamic_cast<TDKOLeerlingKastDocVerificatieForm*>(form->OpenFormLink(S("Kastdocumenten")));
    ASSERT_NE(docs, nullptr);
    EXPECT_EQ(docs->Caption(), S("DKO leerling documenten verificatie"));
    ASSERT_EQ(docs->Frames().size(), 1);
    TDocumentsFrame* frame = docs->Frames().first();
    ASSERT_EQ(frame->Count(), 1);
    EXPECT_EQ(frame->Document(0)->GetNaam(), S("attest.pdf"));
    // The frame is tied to the pupil, not to the verification row it was opened from.
    EXPECT_EQ(frame->SourceID(), cKobe);
    // An administrator may add.
    EXPECT_TRUE(docs->MagToevoegen());
    // The extra parameter of a cabinet action comes from the verification row.
    EXPECT_EQ(docs->ExtraParameter(S("IU_STAMBOEKNUMMER")).toString(), S("2500018"));
    // The progress of the frame.
    docs->Voortgangsstap(int(TDocumentsProgress::dpStart), 0);
    EXPECT_EQ(docs->Voortgang()->maximum(), 100);
    // The second step is lower than the first. The bar neither falls back to 10 nor adds up to 50;
    // it moves on by one, from 40 to 41.
    docs->Voortgangsstap(int(TDocumentsProgress::dpStep), 40);
    docs->Voortgangsstap(int(TDocumentsProgress::dpStep), 10);
    EXPECT_EQ(docs->Voortgang()->value(), 41);
    docs->Voortgangsstap(int(TDocumentsProgress::dpEnd), 0);
    EXPECT_EQ(docs->Voortgang()->value(), 0);
    delete docs;

    // No cabinet for the screen: nothing, not even the documents without one.
    Exec(S("DELETE FROM KASTSCHERM WHERE S_SCHERM = 'TDKOLeerlingKastDocVerificatieForm'"));
    Mgrdocument::DocumentManager().SetConnection(FServer.Connection());
    // Without a cabinet the screen still opens: the result is a valid form with no frames, not
    // null.
    auto* leeg = dynamic_cast<TDKOLeerlingKastDocVerificatieForm*>(form->OpenFormLink(S("Kastdocumenten")));
    ASSERT_NE(leeg, nullptr);
    EXPECT_TRUE(leeg->Frames().isEmpty());
    delete leeg;
}

} // namespace

namespace {

TEST_F(DkokastdocverificatieTest, TheDemoSchoolsVerificationsOfOctoberAndFebruaryAndTheAttestInTheCabinet)
{
    // February of the demo's work year 2026.
    Adminprefs::WerkDatum() = QDateTime(QDate(2027, 2, 1), QTime(9, 0));
    auto* form = OpenEnOphalen();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->MomentIndex(), 1);
    // Ella's piano, signed for February, with her attest.
    ASSERT_TRUE(Naar(form, 14001));
    EXPECT_EQ(form->CDSSelectie->FieldByName(S("LL_VOORNAAM"))->AsString(), S("Ella"));
    ASSERT_TRUE(form->AAGVerificatie()->isEnabled());
    form->AAGVerificatie()->trigger();
    EXPECT_EQ(form->CDSSelectie->FieldByName(S("Verified2"))->AsString(), S("+"));
    EXPECT_EQ(form->CDSSelectie->FieldByName(S("Redenwijziging2"))->AsString(), S("00"));
    EXPECT_EQ(form->CDSSelectie->FieldByName(S("LL_COUNTKASTDOCDKV"))->AsInteger(), 1);
    auto* docs = dynamic_cast<TDKOLeerlingKastDocVerificatieForm*>(form->OpenFormLink(S("Kastdocumenten")));
    ASSERT_NE(docs, nullptr);
    ASSERT_EQ(docs->Frames().size(), 1);
    ASSERT_EQ(docs->Frames().first()->Count(), 1);
    EXPECT_EQ(docs->Frames().first()->Document(0)->GetNaam(), S("Attest andere academie"));
    delete docs;

    // Warre's dance, added to the selection, is verified in October only.
    form->findChild<TQumoLookupEdit*>(S("EDomein"))->SetLookupID(7702);
    form->findChild<QCheckBox*>(S("CBClearData"))->setChecked(true);
    form->findChild<QAction*>(S("AOphalen"))->trigger();
    // Ella's music row must still be there after fetching dance, which shows that the new rows
    // were added and did not replace the old ones.
    ASSERT_TRUE(Naar(form, 14001));
    ASSERT_TRUE(Naar(form, 14002)) << FDialogs.Texts().join(u'|').toStdString();
    EXPECT_EQ(form->CDSSelectie->FieldByName(S("Verified1"))->AsString(), S("+"));
    EXPECT_EQ(form->CDSSelectie->FieldByName(S("Redenwijziging1"))->AsString(), S("00"));
    EXPECT_EQ(form->CDSSelectie->FieldByName(S("Verified2"))->AsString(), S("-"));
}

} // namespace
