// Withdrawing pupils in group (job 1), enrolling them in group (job 22),
// the members of the pupil groups, the active and former pupils (job 110)
// and the eldest of the family (job 117), driven through their screens on
// the demo school. The work date is 17/12/2026 (school year 2026-2027);
// Sint-Michiels (institution 2) has the class 2A (7) with Ella Vermeulen
// (enrolment 13), Warre Van den Broeck (14), Nore Aerts (15) and Rune De
// Backer (16).

#include "Frmactieveleerlingen.h"
#include "Frminschrijveningroep.h"
#include "Frmplaatsleerlinginleerlinggroep.h"
#include "Frmuitschrijveningroep.h"
#include "Regpupiladmin.h"
#include "rtl/Literal.h"

#include "Embeddedserver.h"
#include "Moduletest.h"
#include "Pdftext.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Notifyevents.h"

#include <QAction>
#include <QCheckBox>
#include <QItemSelectionModel>
#include <QTabWidget>
#include <QTemporaryDir>

namespace {

class GroepsinschrijvingTest : public TModuleTest
{
protected:
    GroepsinschrijvingTest() : TModuleTest("GroepsinschrijvingTest") {}

    void SetUp() override
    {
        TModuleTest::SetUp();
        Regpupiladmin::Register(FormManager());
    }

    // Finds a widget by its object name and type. A missing one is recorded as a failure but still
    // returned as null, because a function with a result cannot use ASSERT.
    template <class W>
    static W* Child(QWidget* form, const char* name)
    {
        auto* w = form->findChild<W*>(S(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }

    // Selects the rows of these keys in the grid, as Ctrl-clicks do.
    static void Selecteer(TQumoDBgrid* grid, TDataSet* lijst, const char* sleutel, const QList<int>& waarden)
    {
        // Locate moves the cursor of the list the grid shows. The row numbers are therefore all
        // collected first, and the selection is built afterwards in one go.
        QList<int> rows;
        for (int waarde : waarden) {
            ASSERT_TRUE(lijst->Locate(S(sleutel), waarde)) << waarde;
            // RecNo counts from 1 and the rows of the grid model from 0: the third record is row
            // 2.
            rows << lijst->RecNo() - 1;
        }
        // An earlier selection is dropped, so that exactly the given keys are selected when the
        // action runs.
        grid->selectionModel()->clearSelection();
        for (int row : std::as_const(rows))
            grid->selectionModel()->select(grid->model()->index(row, 0),
                                           QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }

    // Reads one field of the row with this key, as text; a null field comes back empty. The cursor
    // stays on that row, and several tests read further fields from it right after the call.
    static QString Veld(TDataSet* rijen, const char* sleutel, int waarde, const char* veld)
    {
        EXPECT_TRUE(rijen->Locate(S(sleutel), waarde)) << waarde;
        return rijen->FieldByName(S(veld))->AsString();
    }

    // The temporary folder disappears when the function returns, so the text is read out of the
    // PDF before that.
    QString PdfTekst(TQumoForm* form, const char* rapport)
    {
        QTemporaryDir out;
        const QString file = out.filePath(S("rapport.pdf"));
        form->ReportExport(S(rapport), S("PDF"), file, false);
        return Pdftext::Text(file);
    }
};

TEST_F(GroepsinschrijvingTest, TheScreensAreUnderTheirMenuPaths)
{
    const std::pair<const char*, const char*> paden[] = {
        {"TUitschrijvenInGroepForm", "Hulpschermen|Inschrijvingen en loopbanen|Leerlingen uitschrijven in groep"},
        {"TInschrijvenInGroepForm", "Hulpschermen|Inschrijvingen en loopbanen|Leerlingen inschrijven in groep"},
        {"TLeerlingInleerlingGroepPlaatsenForm", "Hulpschermen|Inschrijvingen en loopbanen|Leerling in leerlinggroep plaatsen"},
        {"TActieveLeerlingenForm", "Steekkaarten|Overzicht alle actieve leerlingen"},
        {"TOudLeerlingenForm", "Steekkaarten|Overzicht oud-leerlingen (niet meer ingeschreven)"},
        {"TGezinsOudsteForm", "Hulpschermen|Gegevens toekennen/wijzigen|Gezinsoudste aanduiden"},
    };
    for (const auto& [klasse, pad] : paden) {
        SCOPED_TRACE(klasse);
        const TQumoFormDef* gevonden = nullptr;
        // The search goes by class name, so a form that was not registered leaves the pointer null
        // and ends the test with the class name from the trace.
        for (const TQumoFormDef* def : FormManager().FormDefs())
            if (def->ClassName() == S(klasse))
                gevonden = def;
        ASSERT_NE(gevonden, nullptr);
        EXPECT_EQ(gevonden->MenuPath, S(pad));
        EXPECT_EQ(gevonden->TopMenu, S("Leerlingen"));
    }
}

// --- withdrawal in group ---------------------------------------------------------------------

TEST_F(GroepsinschrijvingTest, WithdrawalPreparesPerTabAndTheServerWithdraws)
{
    // Rune left his class before the end of the year; Nore has no career
    // in 2026-2027; a school year 2023 to choose.
    Exec(S("UPDATE LOOPBAAN SET LB_TOT = '2027-05-31' WHERE LB_ID = 36"));
    // The two deletions of career data give each tab its own case: enrolment 16 still has a class
    // but no career on the withdrawal date, and enrolment 15 has no career in the year at all.
    Exec(S("DELETE FROM LOOPBAAN WHERE LB_ID = 35"));
    Exec(S("INSERT INTO SCHOOLJAAR (SJ_ID, SJ_CODE, SJ_OMSCHRIJVING, SJ_OMSCHRIJVINGKORT, SJ_GELDIGVAN, SJ_GELDIGTOT, "
           "SJ_GELDIGEXT) VALUES (23, '2023', 'Schooljaar 2023-2024', '2023-2024', '2023-09-01', '2024-06-30', '2024-08-31')"));
    auto* form = OpenFromList<TUitschrijvenInGroepForm>("TLLHulpBrowseISForm", "IS_ID", 2);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("LL Hulpschermen Leerlingen uitschrijven in groep"));
    // The school year of the work date ends the year.
    EXPECT_EQ(form->Uitschrijfdatum(), QDate(2027, 6, 30));
    // For pupils without a career the date is the end of the year before the chosen one: they did
    // not come back. School year 2026-2027 gives 30 June 2026, and 2023-2024, chosen next, gives
    // 30 June 2023 and not 2024.
    EXPECT_EQ(form->UitschrijfdatumGeenLB(), QDate(2026, 6, 30));
    Child<TQumoLookupEdit>(form, "LESchooljaarGeenLB")->SetLookupID(23);
    EXPECT_EQ(form->UitschrijfdatumGeenLB(), QDate(2023, 6, 30));
    Child<TQumoLookupEdit>(form, "LESchooljaarGeenLB")->SetLookupID(2);
    EXPECT_EQ(form->UitschrijfdatumGeenLB(), QDate(2026, 6, 30));

    EXPECT_FALSE(Enabled(form, "AUitschrijven"));
    Child<TQumoLookupEdit>(form, "LEKlas")->SetLookupID(7);
    TQumoClientDataSet* klas = form->CDSSelectIngeschrevenKlasleerlingen;
    ASSERT_TRUE(klas->Active());
    EXPECT_EQ(klas->RecordCount(), 3); // Nore is no longer in the class
    auto* grKlas = Child<TQumoDBgrid>(form, "GRKlasLeerlingen");
    Selecteer(grKlas, klas, "IU_ID", {13, 16});
    Trigger(form, "AUitschrijven");
    TQumoClientDataSet* rijen = form->CDSTempUitschrijving;
    // The first prepared row creates the job. Its rows live in JOBDATA until the tab changes, the
    // preparation is undone or the form closes.
    ASSERT_GT(form->JobID(), 0);
    EXPECT_EQ(rijen->RecordCount(), 2);
    // In these rows J_INTEGER6 holds the enrolment and J_INTEGER2 the career line to be closed.
    EXPECT_EQ(Veld(rijen, "J_INTEGER6", 13, "J_INTEGER2"), S("33"));
    // No career on the date: no career in the row.
    EXPECT_EQ(Veld(rijen, "J_INTEGER6", 16, "J_INTEGER2"), QString());
    EXPECT_EQ(Veld(rijen, "J_INTEGER6", 16, "J_INTEGER4"), S("2"));
    EXPECT_EQ(Veld(rijen, "J_INTEGER6", 16, "J_INTEGER3"), S("2"));
    // The expected text depends on a preference: with class groups shown, the group name follows
    // the class name.
    EXPECT_EQ(Veld(rijen, "J_INTEGER6", 16, "J_TEXT3"), Adminprefs::ToonKlasGroepen() ? S("2A 2A") : S("2A"));
    // Reads the row of enrolment 16, where the last call of Veld left the cursor.
    EXPECT_EQ(rijen->FieldByName(S("J_DATE3"))->AsDate(), QDate(2027, 6, 30));
    // The same enrolment on the same date again adds nothing.
    Selecteer(grKlas, klas, "IU_ID", {13});
    Trigger(form, "AUitschrijven");
    EXPECT_EQ(rijen->RecordCount(), 2);

    // The other tab: its pupils without a career.
    auto* pages = Child<QTabWidget>(form, "PCMain");
    pages->setCurrentIndex(TUitschrijvenInGroepForm::TabGeenLoopbaan);
    // The prepared rows belong to the other tab, so the job cannot be started from here.
    EXPECT_FALSE(Enabled(form, "AServerJob"));
    Trigger(form, "AOphalen");
    TQumoClientDataSet* geenLB = form->CDSNietMeerIngeschrevenLeerlingen;
    ASSERT_TRUE(geenLB->Active());
    EXPECT_EQ(Rows(S("SELECT 1")).size(), 1);
    EXPECT_EQ(geenLB->RecordCount(), 1);
    EXPECT_EQ(geenLB->FieldByName(S("IU_ID"))->AsInteger(), 15);
    // The same action now does the opposite: with the list loaded it empties it. The institution
    // is locked meanwhile, so the list cannot disagree with the choice above it.
    EXPECT_EQ(form->findChild<QAction*>(S("AOphalen"))->text(), S("Lijst leegmaken"));
    EXPECT_FALSE(Child<TQumoLookupEdit>(form, "LEInstellingGeenLB")->isEnabled());
    Selecteer(Child<TQumoDBgrid>(form, "GRGeenLB"), geenLB, "IU_ID", {15});
    // Rows of "Per klas" are there: asked first, and No adds nothing.
    FDialogs.ExpectQuestion(mrNo, S("tabblad 'Per klas'"));
    Trigger(form, "AUitschrijven");
    EXPECT_EQ(FDialogs.Last().Text,
              S("Er is al een uitschrijving voorbereid op het tabblad 'Per klas'. \n\rEr kan maar één type uitschrijving in "
                "groep tegelijk gebeuren ('Per klas' of 'Geen loopbaan'). Wilt u die voorbereiding ongedaan maken?"));
    // After No the rows and the tab they belong to are both unchanged. After Yes the old rows are
    // removed before the new one is made, hence one row and not three.
    EXPECT_EQ(rijen->RecordCount(), 2);
    EXPECT_EQ(form->JobTab(), TUitschrijvenInGroepForm::TabPerKlas);
    FDialogs.ExpectQuestion(mrYes, S("ongedaan maken"));
    Trigger(form, "AUitschrijven");
    EXPECT_EQ(form->JobTab(), TUitschrijvenInGroepForm::TabGeenLoopbaan);
    ASSERT_EQ(rijen->RecordCount(), 1);
    EXPECT_EQ(rijen->FieldByName(S("J_INTEGER6"))->AsInteger(), 15);
    EXPECT_EQ(rijen->FieldByName(S("J_DATE3"))->AsDate(), QDate(2026, 6, 30));
    // Without a career there is no line to close and no class to name, so both fields stay null
    // rather than 0 or empty text.
    EXPECT_TRUE(rijen->FieldByName(S("J_INTEGER2"))->IsNull());
    EXPECT_TRUE(rijen->FieldByName(S("J_TEXT3"))->IsNull());
    // The check on the table shows that the rows of the undone preparation have gone on the server
    // too.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBTYPE = 1")).toInt(), 1);

    // Without the department box no consultation runs.
    Trigger(form, "AServerJob");
    EXPECT_TRUE(form->Executed());
    EXPECT_EQ(form->RaadpleegJobID(), -1);
    EXPECT_EQ(rijen->FieldByName(S("J_LONGTEXT1"))->AsString(), QString());
    EXPECT_EQ(rijen->FieldByName(S("J_LONGTEXT4"))->AsString(), QString());
    EXPECT_EQ(Value(S("SELECT IU_DATUMUITSCHRIJVING FROM INUIT WHERE IU_ID = 15")).toString().left(10), S("2026-06-30"));

    // Back to "Per klas": the job is cleaned and the class read again.
    pages->setCurrentIndex(TUitschrijvenInGroepForm::TabPerKlas);
    // A change of tab ends the finished job: the number goes back to -1 and its rows are deleted.
    // The following selection therefore starts a new job.
    EXPECT_EQ(form->JobID(), -1);
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBTYPE = 1")).toInt(), 0);
    Selecteer(grKlas, klas, "IU_ID", {13, 14});
    Trigger(form, "AUitschrijven");
    // Warre was withdrawn earlier meanwhile: remarked, and reported once.
    Exec(S("UPDATE INUIT SET IU_DATUMUITSCHRIJVING = '2027-01-31' WHERE IU_ID = 14"));
    Exec(S("INSERT INTO LOOPBAAN (LB_ID, LB_INUIT_FK, LB_VAN, LB_TOT, LB_LAATST, LB_KLASGROEP_FK) "
           "VALUES (900, 13, '2027-07-01', '2027-08-31', '+', 7)"));
    Trigger(form, "AServerJob");
    EXPECT_EQ(FDialogs.Last().Text, S("Er zijn fouten opgetreden bij het leerlingen uitschrijven in groep"));
    EXPECT_EQ(Veld(rijen, "J_INTEGER6", 14, "J_LONGTEXT4"), S("Leerling is reeds uitgeschreven op 31/01/2027"));
    // Each row is judged by itself. The failure for enrolment 14 is written in its own row, while
    // 13 is withdrawn in the same run.
    EXPECT_EQ(Veld(rijen, "J_INTEGER6", 13, "J_LONGTEXT4"), QString());
    EXPECT_EQ(Value(S("SELECT IU_DATUMUITSCHRIJVING FROM INUIT WHERE IU_ID = 13")).toString().left(10), S("2027-06-30"));
    EXPECT_EQ(Value(S("SELECT IU_DATUMUITSCHRIJVING FROM INUIT WHERE IU_ID = 14")).toString().left(10), S("2027-01-31"));
    // The later career of the withdrawn enrolment is gone.
    EXPECT_EQ(Rows(S("SELECT LB_ID, LB_TOT, LB_LAATST FROM LOOPBAAN WHERE LB_INUIT_FK = 13 ORDER BY LB_VAN")),
              (QStringList{S("13|2026-06-30|-"), S("33|2027-06-30|+")}));

    // The report shows the rows of the job.
    QStringList params;
    // Catches the parameters on their way to the report. They must contain the job number, since
    // the report reads its rows through it.
    form->OnGetPrintParams = [&](TQumoForm&, QStringList& p) { params = p; };
    const QString tekst = PdfTekst(form, "Verslag leerlingen uitschrijven in groep");
    EXPECT_TRUE(tekst.contains(S("Vermeulen"))) << tekst.toStdString();
    EXPECT_TRUE(params.contains(S("JobID=%1").arg(form->JobID())));
    form->close();
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBTYPE = 1")).toInt(), 0);
}

TEST_F(GroepsinschrijvingTest, WithdrawalAsksTheRegisterFirstAndStopsOnItsFailure)
{
    auto* form = OpenFromList<TUitschrijvenInGroepForm>("TLLHulpBrowseISForm", "IS_ID", 2);
    ASSERT_NE(form, nullptr);
    // No pupil of De Zonnebloem lacks a career this year.
    Child<QTabWidget>(form, "PCMain")->setCurrentIndex(TUitschrijvenInGroepForm::TabGeenLoopbaan);
    Child<TQumoLookupEdit>(form, "LEInstellingGeenLB")->SetLookupID(1);
    Trigger(form, "AOphalen");
    EXPECT_EQ(FDialogs.Last().Text, S("Geen leerlingen gevonden"));
    // An empty result leaves the dataset closed and the action in its first state, so the user can
    // choose another institution and try again.
    EXPECT_FALSE(form->CDSNietMeerIngeschrevenLeerlingen->Active());
    EXPECT_EQ(form->findChild<QAction*>(S("AOphalen"))->text(), S("Leerlingen ophalen"));
    Child<QTabWidget>(form, "PCMain")->setCurrentIndex(TUitschrijvenInGroepForm::TabPerKlas);
    // An institution the school list does not know has no school.
    form->CDSGetSCID->Open();
    // Hides institution 2 from the list that translates an institution into a school. The prepared
    // row then carries -1 as its school instead of failing.
    form->CDSGetSCID->SetFilter(S("IS_ID <> 2"));
    form->CDSGetSCID->SetFiltered(true);
    Child<TQumoLookupEdit>(form, "LEKlas")->SetLookupID(7);
    Selecteer(Child<TQumoDBgrid>(form, "GRKlasLeerlingen"), form->CDSSelectIngeschrevenKlasleerlingen, "IU_ID", {15});
    Trigger(form, "AUitschrijven");
    TQumoClientDataSet* rijen = form->CDSTempUitschrijving;
    ASSERT_EQ(rijen->RecordCount(), 1);
    EXPECT_EQ(rijen->FieldByName(S("J_INTEGER4"))->AsInteger(), -1);

    // The embedded server cannot reach the register: the run stops, the
    // consultation is cleaned and the withdrawal does not happen.
    Child<QCheckBox>(form, "CBDiscimus")->setChecked(true);
    Trigger(form, "AServerJob");
    // A consultation job was started, so the failure came from the run itself. The withdrawal
    // waits for its outcome: the date stays at 2999-06-30, the value of an open enrolment.
    EXPECT_GT(form->RaadpleegJobID(), 0);
    EXPECT_FALSE(form->Executed());
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBTYPE = 409")).toInt(), 0);
    EXPECT_EQ(Value(S("SELECT IU_DATUMUITSCHRIJVING FROM INUIT WHERE IU_ID = 15")).toString().left(10), S("2999-06-30"));
    // The prepared rows are still there after the failure, so the run can be tried again.
    EXPECT_TRUE(Enabled(form, "AServerJob"));
    form->close();
}

TEST_F(GroepsinschrijvingTest, WithdrawalAddsTheLaterEnrolmentsTheRegisterAnswers)
{
    // The register is outside reach: it answers here that Nore goes to De
    // Zonnebloem in September.
    QList<QVariantList> vragen;
    TServerJobHandler register_;
    register_.RightsKey = S("*");
    // Plays the part of the register: it keeps the data it was asked with and writes one answer
    // row under the job number it received. The default result reports no error, so the form goes
    // on with the withdrawal.
    register_.Execute = [&vragen](TEmbeddedSession& session, int jobID, const QVariant& jobData) {
        vragen << jobData.toList();
        session.InsertJobRow(409, jobID, 1016,
                             {{S("J_SHORTTEXT1"), S("012345")}, {S("J_DATE1"), QDate(2027, 9, 1)}, {S("J_DATE2"), QVariant()}});
        return TJobResult{};
    };
    // Registered on this test's server before the form runs, so that job 409 reaches the
    // substitute.
    FServer.Server().RegisterJobHandler(409, std::move(register_));

    auto* form = OpenFromList<TUitschrijvenInGroepForm>("TLLHulpBrowseISForm", "IS_ID", 2);
    ASSERT_NE(form, nullptr);
    Child<TQumoLookupEdit>(form, "LEKlas")->SetLookupID(7);
    Selecteer(Child<TQumoDBgrid>(form, "GRKlasLeerlingen"), form->CDSSelectIngeschrevenKlasleerlingen, "IU_ID", {15});
    Trigger(form, "AUitschrijven");
    Child<QCheckBox>(form, "CBDiscimus")->setChecked(true);
    Trigger(form, "AServerJob");
    // One pupil was prepared, so there must be exactly one consultation. The size and the
    // positions checked below fix the layout of the list that the form sends.
    ASSERT_EQ(vragen.size(), 1);
    EXPECT_EQ(vragen.first().size(), 11);
    EXPECT_EQ(vragen.first().at(0).toInt(), 2);  // institution
    EXPECT_EQ(vragen.first().at(1).toInt(), 2);  // school
    EXPECT_EQ(vragen.first().at(3).toInt(), 16); // later school careers
    EXPECT_EQ(vragen.first().at(4).toInt(), 15); // the pupil
    EXPECT_EQ(vragen.first().at(7).toInt(), 120);
    EXPECT_TRUE(form->Executed());
    EXPECT_EQ(form->CDSTempUitschrijving->FieldByName(S("J_LONGTEXT1"))->AsString(),
              S("Inschrijving in school 012345 vanaf 01/09/2027 toegevoegd."));
    // The school number 012345 from the answer has been translated into school 1. The new
    // enrolment starts on 1 September 2027, after the withdrawal on 30 June, so the two do not
    // overlap.
    EXPECT_EQ(Rows(S("SELECT IU_SCHOOL_FK, IU_DATUMINSCHRIJVING FROM INUIT WHERE IU_LEERLING_FK = 15 ORDER BY IU_DATUMINSCHRIJVING")),
              (QStringList{S("2|2025-09-01"), S("33101|2026-09-01"), S("1|2027-09-01")}))
        << "beside her enrolment at the second arts school";
    EXPECT_EQ(Value(S("SELECT IU_DATUMUITSCHRIJVING FROM INUIT WHERE IU_ID = 15")).toString().left(10), S("2027-06-30"));
    // The consultation is cleaned after use.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBTYPE = 409")).toInt(), 0);
    form->close();
}

// --- enrolment in group ----------------------------------------------------------------------

TEST_F(GroepsinschrijvingTest, EnrolmentNeedsLanguageAndInstitutionAndTheServerEnrols)
{
    // A pupil without a single enrolment, needed for the check box that limits the list to such
    // pupils.
    Exec(S("INSERT INTO LEERLING (LL_ID, LL_NAAM, LL_VOORNAAM, LL_NAAMSORT, LL_VOORNAAMSORT, LL_GESLACHT, LL_GEBOORTEDATUM) "
           "VALUES (500, 'Nieuw', 'Nina', 'nieuw', 'nina', 'V', '2015-02-02')"));
    auto* form = OpenFromList<TInschrijvenInGroepForm>("TLLHulpBrowseISForm", "IS_ID", 1);
    ASSERT_NE(form, nullptr);
    // The work year's start is chosen.
    EXPECT_EQ(form->Inschrijvingsdatum(), QDate(2026, 9, 1));
    TQumoClientDataSet* ll = form->CDSSelectNietIngeschrevenLL;
    ASSERT_TRUE(ll->Active());
    // Those who left in June (Thys, the centre's participant, too) and the one
    // never enrolled.
    EXPECT_EQ(ll->RecordCount(), 6);
    auto* grid = Child<TQumoDBgrid>(form, "GRLeerlingen");
    Selecteer(grid, ll, "LL_ID", {17});
    EXPECT_FALSE(Enabled(form, "AInschrijven")); // no language
    // The key of the language is looked up by type and code, and used again below in the expected
    // rows.
    const qint64 nederlands = Value(S("SELECT P_ID FROM PARMTAB WHERE P_TYPE = 'ITRE' AND P_CODE = '1'")).toLongLong();
    Child<TQumoLookupEdit>(form, "LETaal")->SetLookupID(nederlands);
    EXPECT_TRUE(Enabled(form, "AInschrijven"));
    // A lookup of -1 means nothing chosen. Language, institution and a selection are all needed
    // before the action opens.
    Child<TQumoLookupEdit>(form, "LEInstelling")->SetLookupID(-1);
    EXPECT_FALSE(Enabled(form, "AInschrijven")); // no institution
    Child<TQumoLookupEdit>(form, "LEInstelling")->SetLookupID(1);
    Trigger(form, "AInschrijven");
    // Adding the same pupil a second time must not make a second row, so the count below is still
    // 1.
    Selecteer(grid, ll, "LL_ID", {17});
    Trigger(form, "AInschrijven");
    TQumoClientDataSet* rijen = form->CDSTempInschrijving;
    ASSERT_EQ(rijen->RecordCount(), 1);
    EXPECT_EQ(Rows(S("SELECT J_TYPERECORD, J_INTEGER1, J_INTEGER3, J_INTEGER9, J_INTEGER11, J_DATE4 FROM JOBDATA "
                     "WHERE J_JOBTYPE = 22")),
              QStringList{S("2|17|1|-1|%1|2026-09-01").arg(nederlands)});

    // Only the pupils without any enrolment.
    Child<QCheckBox>(form, "CBZonderInschrijving")->setChecked(true);
    EXPECT_EQ(ll->RecordCount(), 1);
    EXPECT_EQ(ll->FieldByName(S("LL_ID"))->AsInteger(), 500);
    Selecteer(grid, ll, "LL_ID", {500});
    Trigger(form, "AInschrijven");
    // Changing the filter reloads the list but leaves the prepared rows alone, so pupils picked
    // under different filters end up in one job.
    Child<QCheckBox>(form, "CBZonderInschrijving")->setChecked(false);
    EXPECT_EQ(ll->RecordCount(), 6);
    // Nina got enrolled elsewhere meanwhile.
    Exec(S("INSERT INTO INUIT (IU_ID, IU_LEERLING_FK, IU_SCHOOL_FK, IU_DATUMINSCHRIJVING) VALUES (600, 500, 1, '2026-08-20')"));

    Trigger(form, "AServerJob");
    EXPECT_EQ(FDialogs.Last().Text, S("Er zijn fouten opgetreden bij het leerlingen inschrijven in groep"));
    // The enrolment of 20 August has no end date and so covers 1 September. The server finds it
    // when the job runs, although the pupil was free when the row was prepared.
    EXPECT_EQ(Veld(rijen, "J_INTEGER1", 500, "J_LONGTEXT4").toStdString(),
              "Leerling is op 01/09/2026 reeds ingeschreven (sinds 20/08/2026)");
    EXPECT_EQ(Veld(rijen, "J_INTEGER1", 17, "J_LONGTEXT4"), QString());
    // Still the row of pupil 17. The end date of the new enrolment is the open value 2999-06-30.
    EXPECT_EQ(rijen->FieldByName(S("J_DATE5"))->AsDate(), QDate(2999, 6, 30));
    EXPECT_EQ(Rows(S("SELECT IU_SCHOOL_FK, IU_DATUMINSCHRIJVING, IU_DATUMUITSCHRIJVING, IU_TAALINSCHRIJVING_FKP FROM INUIT "
                     "WHERE IU_LEERLING_FK = 17 ORDER BY IU_DATUMINSCHRIJVING")),
              (QStringList{S("2|2025-09-01|2026-06-30|%1").arg(nederlands), S("1|2026-09-01|2999-06-30|%1").arg(nederlands)}));
    // A finished job cannot be started twice; the user has to go back to the selection, which
    // clears it.
    EXPECT_FALSE(Enabled(form, "AServerJob"));
    // Back to the selection: cleaned, and Charlotte is no longer listed.
    Child<QTabWidget>(form, "PCMain")->setCurrentIndex(0);
    EXPECT_EQ(form->JobID(), -1);
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBTYPE = 22")).toInt(), 0);
    EXPECT_FALSE(ll->Locate(S("LL_ID"), 17));
    form->close();
}

// --- pupil groups ----------------------------------------------------------------------------

TEST_F(GroepsinschrijvingTest, PupilGroupMembersMoveAndAreSavedOnAGroupChange)
{
    // Warre is a member of "SPORT" with an older enrolment.
    Exec(S("INSERT INTO INUIT (IU_ID, IU_LEERLING_FK, IU_SCHOOL_FK, IU_DATUMINSCHRIJVING, IU_DATUMUITSCHRIJVING) "
           "VALUES (700, 14, 1, '2023-09-01', '2024-06-30')"));
    // The membership now points at an enrolment that ended in 2024, so adding the pupil again has
    // to repair the link.
    Exec(S("UPDATE LEERLINGGROEPLID SET LGL_INUIT_FK = 700 WHERE LGL_ID = 4"));
    auto* form = OpenFromList<TLeerlingInleerlingGroepPlaatsenForm>("TLLHulpBrowseISForm", "IS_ID", 2);
    ASSERT_NE(form, nullptr);
    TQumoClientDataSet* ll = form->CDSIngeschrevenLeerlingen;
    TQumoClientDataSet* leden = form->CDSLeerlingenInGroep;
    ASSERT_TRUE(ll->Active());
    EXPECT_EQ(ll->RecordCount(), 10);
    for (const char* actie : {"AFetch", "AAdd", "AAddAll", "ADelete", "ADeleteAll"})
        EXPECT_FALSE(Enabled(form, actie)) << actie;
    auto* groep = Child<TQumoLookupEdit>(form, "LEGroep");
    groep->SetLookupID(2);
    Trigger(form, "AFetch");
    EXPECT_EQ(leden->RecordCount(), 2);

    // Ella is a member with this enrolment: only unticked.
    form->FTickLeerlingen.Add(13);
    Trigger(form, "AAdd");
    // A pupil who is already a member with the current enrolment causes no change at all; clearing
    // the tick is the single effect.
    EXPECT_EQ(leden->ChangeCount(), 0);
    EXPECT_TRUE(form->FTickLeerlingen.IsEmpty());
    // All: the others join, Warre moves to his current enrolment.
    Trigger(form, "AAddAll");
    // Two members were there and ten pupils are enrolled, so eight rows are added. The outdated
    // membership is changed in place and not doubled, which would have given eleven.
    EXPECT_EQ(leden->RecordCount(), 10);
    EXPECT_EQ(Veld(leden, "LGL_LEERLING_FK", 14, "LGL_INUIT_FK"), S("14"));
    // 21 - 14 is pupil 7, whose enrolment is 21; the conflicting row further down uses the same
    // pair.
    EXPECT_EQ(Veld(leden, "LGL_LEERLING_FK", 21 - 14, "LGL_INUIT_FK"), S("21"));

    // Another group saves the changes and leaves the members closed.
    groep->SetLookupID(3);
    // The members of the former group are saved first and then closed, so no list of group 2 can
    // be edited under group 3. They have to be fetched again.
    EXPECT_FALSE(leden->Active());
    EXPECT_TRUE(Enabled(form, "AFetch"));
    for (const char* actie : {"AAdd", "AAddAll", "ADelete", "ADeleteAll"})
        EXPECT_FALSE(Enabled(form, actie)) << actie;
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM LEERLINGGROEPLID WHERE LGL_LEERLINGGROEP_FK = 2")).toInt(), 10);
    // The row kept its key 4 and just points at another enrolment.
    EXPECT_EQ(Value(S("SELECT LGL_INUIT_FK FROM LEERLINGGROEPLID WHERE LGL_ID = 4")).toInt(), 14);

    // Three ticked members go, not the current one.
    Trigger(form, "AFetch");
    Trigger(form, "AAddAll");
    ASSERT_EQ(leden->RecordCount(), 10);
    QList<int> weg;
    for (int leerling : {15, 16, 8}) {
        ASSERT_TRUE(leden->Locate(S("LGL_LEERLING_FK"), leerling));
        weg << leden->FieldByName(S("LGL_ID"))->AsInteger();
        // The ticks hold membership keys and not pupil keys. The cursor is then put on another
        // member on purpose: with ticks present the current row must be spared.
        form->FTickLeden.Add(weg.last());
    }
    ASSERT_TRUE(leden->Locate(S("LGL_LEERLING_FK"), 13));
    Trigger(form, "ADelete");
    EXPECT_EQ(leden->RecordCount(), 7);
    EXPECT_TRUE(leden->Locate(S("LGL_LEERLING_FK"), 13));
    EXPECT_FALSE(leden->Locate(S("LGL_LEERLING_FK"), 15));

    // A refused change keeps the screen open with the change.
    Exec(S("INSERT INTO LEERLINGGROEPLID (LGL_ID, LGL_LEERLINGGROEP_FK, LGL_INUIT_FK, LGL_LEERLING_FK) VALUES (800, 3, 21, 7)"));
    // Pupil 7 now is in group 3 on the server and also waits to be added by the form. The save is
    // refused, so closing has to fail, or the pending changes would be lost.
    EXPECT_FALSE(form->close());
    EXPECT_GT(leden->ChangeCount(), 0);
    // The row 800 is one of these two, so none of the waiting additions has been stored halfway.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM LEERLINGGROEPLID WHERE LGL_LEERLINGGROEP_FK = 3")).toInt(), 2);
    // Without the conflict it closes and saves.
    Exec(S("DELETE FROM LEERLINGGROEPLID WHERE LGL_ID = 800"));
    EXPECT_TRUE(form->close());
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM LEERLINGGROEPLID WHERE LGL_LEERLINGGROEP_FK = 3")).toInt(), 7);
}

// --- active and former pupils, eldest of the family ------------------------------------------

TEST_F(GroepsinschrijvingTest, ActivePupilsHideTheUnknownInstitutionAndFollowTheWorkDate)
{
    // Lotte has no class on the work date: no known institution.
    Exec(S("UPDATE LOOPBAAN SET LB_VAN = '2027-01-04' WHERE LB_ID = 21"));
    auto* form = dynamic_cast<TActieveLeerlingenForm*>(Mgrdock::NewQumoForm(nullptr, S("TActieveLeerlingenForm")));
    ASSERT_NE(form, nullptr);
    TQumoClientDataSet* lijst = form->CDSBrowse();
    ASSERT_TRUE(lijst->Active());
    EXPECT_EQ(lijst->RecordCount(), 15);
    EXPECT_FALSE(lijst->Locate(S("IU_ID"), 1));
    lijst->SetNamedFilterActive(S("Geen onbekende instelling"), false);
    EXPECT_TRUE(lijst->Locate(S("IU_ID"), 1));
    EXPECT_EQ(lijst->FieldByName(S("IS_ID"))->AsInteger(), 0);
    lijst->SetNamedFilterActive(S("Geen onbekende instelling"), true);

    Adminprefs::WerkDatum() = QDateTime(QDate(2026, 3, 2), QTime(8, 0));
    // The assignment changes the date alone; the open list reloads when it receives the event.
    // With a date in March 2026 it shows the pupils of the previous school year, among them
    // enrolment 17.
    Notifyevents::SendNotifyEvent(Notifyevents::WerkDatum());
    EXPECT_TRUE(lijst->Locate(S("IU_ID"), 17));
    EXPECT_EQ(lijst->RecordCount(), 20);
    const QString tekst = PdfTekst(form, "Actieve leerlingen");
    EXPECT_TRUE(tekst.contains(S("Verstraete"))) << tekst.toStdString();
    form->close();
}

TEST_F(GroepsinschrijvingTest, FormerPupilsRebuildTheCurrentListUnderOneJob)
{
    auto* form = OpenFromList<TOudLeerlingenForm>("TLLBrowseInstellingenForm", "IS_ID", 2);
    ASSERT_NE(form, nullptr);
    TQumoClientDataSet* lijst = form->CDSBrowse();
    ASSERT_TRUE(lijst->Active());
    QStringList namen;
    for (lijst->First(); !lijst->Eof(); lijst->Next())
        namen << lijst->FieldByName(S("LL_NAAM"))->AsString();
    EXPECT_EQ(namen, (QStringList{S("Lambrechts"), S("Pauwels"), S("Van Damme"), S("Verstraete")}));
    const int job = form->LijstJobID();
    ASSERT_GT(job, 0);
    // The job holds the pupils who are enrolled now, and the screen lists the former pupils beside
    // them. Its rows are working data and go when the form closes.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBTYPE = 110 AND J_JOBID = %1").arg(job)).toInt(), 10);
    // Hanne comes back: the next opening lists her as current.
    Exec(S("UPDATE INUIT SET IU_DATUMUITSCHRIJVING = '2999-06-30' WHERE IU_ID = 17"));
    Notifyevents::SendNotifyEvent(Notifyevents::WerkDatum());
    // The list is rebuilt under the same job number. The old rows must be removed first: 10 + 1
    // gives 11, where leftovers would give 21.
    EXPECT_EQ(form->LijstJobID(), job);
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBTYPE = 110")).toInt(), 11);
    // The pupil of enrolment 17 moved to the current list, so 4 - 1 = 3 remain.
    EXPECT_EQ(lijst->RecordCount(), 3);
    EXPECT_TRUE(form->FindFormLink(S("Leerlingkenmerken"))->ReadOnly);
    EXPECT_EQ(form->FindFormLink(S("Tuchtmeldingen")), nullptr);
    for (const char* rapport : {"Overzicht", "overzicht - groepering per jaar"}) {
        const QString tekst = PdfTekst(form, rapport);
        EXPECT_TRUE(tekst.contains(S("Pauwels"))) << rapport << tekst.toStdString();
    }
    form->close();
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBTYPE = 110")).toInt(), 0);
}

TEST_F(GroepsinschrijvingTest, EldestOfTheFamilyIsMarkedByTheServer)
{
    // Ella and Nore are sisters; Ella is the elder.
    Exec(S("INSERT INTO LEERLINGBROERZUS (BZ_ID, BZ_VANLL_FK, BZ_NAARLL_FK) VALUES (900, 15, 13)"));
    // The mark starts on the wrong sister, so the calculation has to take it away from one and
    // give it to the other.
    Exec(S("UPDATE INUIT SET IU_GEZINSOUDSTE = '+' WHERE IU_ID = 15"));
    auto* form = OpenFromList<TGezinsOudsteForm>("TLLHulpBrowseISForm", "IS_ID", 2);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->SchoolID(), 2);
    auto* knop = form->findChild<QAction*>(S("AOphalen"));
    EXPECT_EQ(knop->text(), S("&Ophalen"));
    // One action in two steps: the first press fetches the pupils and changes the caption, and the
    // second has the server calculate the marks.
    Trigger(form, "AOphalen");
    EXPECT_EQ(knop->text(), S("Bere&kenen"));
    EXPECT_EQ(form->CDSOudste->RecordCount(), 10);
    Trigger(form, "AOphalen");
    EXPECT_EQ(Veld(form->CDSOudste, "IU_ID", 13, "IU_GEZINSOUDSTE"), S("+"));
    EXPECT_EQ(Veld(form->CDSOudste, "IU_ID", 15, "IU_GEZINSOUDSTE"), S("-"));
    EXPECT_EQ(Veld(form->CDSOudste, "IU_ID", 21, "IU_GEZINSOUDSTE"), S("+"));
    // A mark ticked off by hand goes to the server at once.
    ASSERT_TRUE(form->CDSOudste->Locate(S("IU_ID"), 21));
    // The row number is the record number minus 1, as in the grids above. No save action follows,
    // so the value read from the table shows that the tick is stored by itself.
    Child<TQumoDBgrid>(form, "GROudste")->Model().SetRowChecked(form->CDSOudste->RecNo() - 1, false);
    EXPECT_EQ(Value(S("SELECT IU_GEZINSOUDSTE FROM INUIT WHERE IU_ID = 21")).toString(), S("-"));
    // Another date: the list waits for "&Ophalen".
    Child<TQumoDBDateEdit>(form, "DEDatum")->SetDate(QDate(2026, 10, 1));
    // A list fetched for the old date must not be calculated for the new one, so it is closed and
    // the action falls back to its first step.
    EXPECT_FALSE(form->CDSOudste->Active());
    EXPECT_EQ(knop->text(), S("&Ophalen"));
    form->close();
}

} // namespace
