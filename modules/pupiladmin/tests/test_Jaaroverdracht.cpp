// The year transfer of pupils within an institution (job 2), driven
// through its screen on the demo school. Sint-Michiels (institution 2) has
// in 2025 the class groups 1A (3, pupils 13 to 16, enrolled on) and 1B (4,
// pupils 17 to 20, whose enrolments end on 30/06/2026), and in 2026 the
// class groups 1A (6) and 2A (7).

#include "Frmleerlingjaaroverdracht.h"
#include "Regpupiladmin.h"
#include "rtl/Literal.h"

#include "Adminprefs.h"
#include "Demojaren.h"
#include "Moduletest.h"
#include "Pdftext.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Lookupedit.h"

#include <QCheckBox>
#include <QDate>
#include <QDateTime>
#include <QTemporaryDir>

namespace {

// The base fixture for the year transfer; the fixtures further down derive from it and get its
// helpers. Its tests are not run again for a derived class, because googletest ties each TEST_F to
// the fixture it names. Adminprefs::WerkDatum() is state outside the fixture, so every test that
// opens a screen through these helpers changes it and relies on TearDown to put it back.
class JaaroverdrachtTest : public TModuleTest
{
protected:
    JaaroverdrachtTest() : TModuleTest("JaaroverdrachtTest") {}

    void SetUp() override
    {
        // The work date is saved before a test can change it, and the module's forms are
        // registered before a test asks for one by class name.
        TModuleTest::SetUp();
        Regpupiladmin::Register(FormManager());
        FWerkDatum = Adminprefs::WerkDatum();
    }

    void TearDown() override
    {
        // WerkDatum() hands out a reference, so this assignment restores the shared value itself.
        // Without it the next test in the same process would start with the work date of this one.
        Adminprefs::WerkDatum() = FWerkDatum;
        TModuleTest::TearDown();
    }

    TLeerlingJaarOverdrachtForm* Open(const QDate& werkdatum, int instelling)
    {
        // The work date must be set before the form is made: the screen's years and dates follow
        // from it. The result can be null, so callers check it with ASSERT_NE before use.
        Adminprefs::WerkDatum() = QDateTime(werkdatum, QTime(8, 0));
        return OpenFromList<TLeerlingJaarOverdrachtForm>("TLLHulpBrowseISForm", "IS_ID", instelling);
    }

    template <class W>
    static W* Child(QWidget* form, const char* name)
    {
        // ASSERT_ macros cannot stand in a function that returns a value. A missing child is
        // therefore recorded with EXPECT_, with its name, and the null pointer still goes back to
        // the caller.
        auto* w = form->findChild<W*>(S(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }

    static TQumoLookupEdit* Keuze(QWidget* form, const char* name) { return Child<TQumoLookupEdit>(form, name); }

    static void Vink(TQumoClientDataSet* lijst, int leerling)
    {
        // Locate also moves the cursor, so Edit works on the row of this pupil; Post makes the
        // tick final. The ASSERT leaves only this helper, not the test that called it. The cursor
        // stays on the ticked pupil afterwards.
        ASSERT_TRUE(lijst->Locate(S("LL_ID"), leerling)) << leerling;
        lijst->Edit();
        lijst->FieldByName(S("LL_SELECTED"))->SetAsString(S("+"));
        lijst->Post();
    }

    // The work date as it was before the test, restored in TearDown.
    QDateTime FWerkDatum;
};

// Two work dates one day apart show where the choice of years turns over. Up to 29/09/2026 the
// transfer still goes from 2025 to 2026; from 30/09/2026 it goes from 2026 to 2027.
TEST_F(JaaroverdrachtTest, TheWorkDateChoosesTheYearsAroundTheEndOfSeptember)
{
    // This case was made before the demo school got the school year 2027.
    Demojaren::ZonderSchooljaar2027([this](const QString& sql) { Exec(sql); });
    // A year with an id that does not follow on: the years go by their dates.
    Exec(S("INSERT INTO SCHOOLJAAR (SJ_ID, SJ_CODE, SJ_OMSCHRIJVING, SJ_OMSCHRIJVINGKORT, SJ_GELDIGVAN, SJ_GELDIGTOT, "
           "SJ_GELDIGEXT) VALUES (9, '2027', 'Schooljaar 2027-2028', '2027-2028', '2027-09-01', '2028-06-30', "
           "'2028-08-31')"));
    // One work date with the dates and school year ids the screen must choose for it.
    struct TGeval
    {
        QDate Werkdatum;
        QDate Van, Naar;
        qint64 VanJaar, NaarJaar;
    };
    // On 29/09/2026 the from date is the end of year 1 (30/06/2026) and the to date the start of
    // year 2 (01/09/2026). On 30/09/2026 both move up: 30/06/2027 from year 2 and 01/09/2027 from
    // year 9. Adding one to the id would give 3, which is why the inserted year has id 9.
    for (const TGeval& g : {TGeval{QDate(2026, 9, 29), QDate(2026, 6, 30), QDate(2026, 9, 1), 1, 2},
                            TGeval{QDate(2026, 9, 30), QDate(2027, 6, 30), QDate(2027, 9, 1), 2, 9}}) {
        // Each case opens its own form, since the years are looked at straight after opening,
        // before any choice is made on the screen.
        auto* form = Open(g.Werkdatum, 2);
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->Caption(), S("LL Hulpschermen Leerling jaaroverdracht"));
        EXPECT_EQ(form->VanDatum(), g.Van) << g.Werkdatum.toString().toStdString();
        EXPECT_EQ(form->NaarDatum(), g.Naar);
        EXPECT_EQ(Keuze(form, "LEVanJaar")->GetLookupID(), g.VanJaar);
        EXPECT_EQ(Keuze(form, "LENaarJaar")->GetLookupID(), g.NaarJaar);
        EXPECT_TRUE(form->CDSSelectVanKlasGroep->Active());
        EXPECT_TRUE(form->CDSSelectNaarKlasgroep->Active());
        form->close();
    }
}

TEST_F(JaaroverdrachtTest, EqualYearsAreRefusedAndLeaveThatSidesListsEmpty)
{
    auto* form = Open(QDate(2026, 9, 29), 2);
    ASSERT_NE(form, nullptr);
    // The from side is filled first, so that the test can show further on that a refusal on the to
    // side does not close it.
    Keuze(form, "LEVanKlasgroep")->SetLookupID(3);
    ASSERT_TRUE(form->CDSSelectLeerlingVanKlasGroep->Active());
    // Year 1 is already the from year for this work date, so choosing it on the to side makes both
    // years equal. The refusal shows a message, makes the to date invalid and closes the to lists.
    Keuze(form, "LENaarJaar")->SetLookupID(1);
    EXPECT_EQ(FDialogs.Last().Text, S("De van en naar schooljaren moeten verschillend zijn."));
    EXPECT_FALSE(form->NaarDatum().isValid());
    EXPECT_FALSE(form->CDSSelectNaarKlasgroep->Active());
    EXPECT_FALSE(form->CDSSelectLeerlingNaarKlasGroep->Active());
    // The from side is untouched; another year opens the lists again.
    EXPECT_TRUE(form->CDSSelectLeerlingVanKlasGroep->Active());
    Keuze(form, "LENaarJaar")->SetLookupID(2);
    EXPECT_EQ(form->NaarDatum(), QDate(2026, 9, 1));
    EXPECT_TRUE(form->CDSSelectNaarKlasgroep->Active());
    form->close();
}

// Follows the whole path of a transfer: tick pupils, place them with APlaatsInKlas, which collects
// rows in CDSTempInKlas, run those rows with AServerJob and read the result from the database.
// After that it covers the print, dropping a job and a job with a real error.
TEST_F(JaaroverdrachtTest, TransfersTheTickedPupilsOnceAndReportsOnlyRealErrors)
{
    // Pupil 16's enrolment ended on the first day of the work year.
    Exec(S("UPDATE INUIT SET IU_DATUMUITSCHRIJVING = '2026-09-01' WHERE IU_ID = 16"));
    // Pupil 13 is a newcomer whose career runs into the new year: job 2
    // remarks that the mark stays behind, which is no error.
    Exec(S("DELETE FROM LOOPBAAN WHERE LB_ID = 33"));
    // Career 33 is pupil 13's career of the new year. With that one deleted and career 13
    // stretched to 31/12/2026, the old career is the one that covers 01/09/2026, the date on which
    // the new placement starts.
    Exec(S("UPDATE LOOPBAAN SET LB_ANDERSTALIGENIEUWKOMER = '+', LB_TOT = '2026-12-31' WHERE LB_ID = 13"));
    auto* form = Open(QDate(2026, 9, 29), 2);
    ASSERT_NE(form, nullptr);
    TQumoClientDataSet* van = form->CDSSelectLeerlingVanKlasGroep;
    Keuze(form, "LEVanKlasgroep")->SetLookupID(3);
    ASSERT_TRUE(van->Active());
    // Pupil 15 is still enrolled and is offered. Pupil 16 is not: an end date equal to 01/09/2026
    // is already enough to fall out of the list.
    EXPECT_TRUE(van->Locate(S("LL_ID"), 15));
    EXPECT_FALSE(van->Locate(S("LL_ID"), 16));
    // The pupils of 1B all left at the end of the year.
    Keuze(form, "LEVanKlasgroep")->SetLookupID(4);
    // A class group without pupils to transfer gives an open list with no rows, which is not the
    // same as the closed list of a refused choice.
    EXPECT_TRUE(van->Active());
    EXPECT_EQ(van->RecordCount(), 0);
    // Back to 1A, because the from list follows the chosen class group and the ticks below need
    // its pupils.
    Keuze(form, "LEVanKlasgroep")->SetLookupID(3);
    // APlaatsInKlas needs both a to class group and a ticked pupil. It is off here with neither,
    // still off once group 6 is chosen, and goes on only after the ticks.
    EXPECT_FALSE(Enabled(form, "APlaatsInKlas"));
    Keuze(form, "LENaarKlasGroep")->SetLookupID(6);
    EXPECT_TRUE(form->CDSSelectLeerlingNaarKlasGroep->Active());
    EXPECT_FALSE(Enabled(form, "APlaatsInKlas"));
    EXPECT_FALSE(Child<QCheckBox>(form, "cbKeepVK")->isEnabled());

    Vink(van, 13);
    Vink(van, 15);
    ASSERT_TRUE(Enabled(form, "APlaatsInKlas"));
    Trigger(form, "APlaatsInKlas");
    // The same pupils again, now to 2A: one row each, with the last choice.
    Keuze(form, "LENaarKlasGroep")->SetLookupID(7);
    // No pupil is ticked again: the ticks outlive the first placement. The rows go by pupil, so a
    // second placement replaces the first one and two pupils give two rows, not four.
    Trigger(form, "APlaatsInKlas");
    TQumoClientDataSet* rijen = form->CDSTempInKlas;
    ASSERT_TRUE(rijen->Active());
    EXPECT_EQ(rijen->RecordCount(), 2);
    // The J_ columns have general names, so these checks also record their use: J_INTEGER1 is the
    // pupil, J_INTEGER4 the to class group, J_DATE1 the start in the new class, and J_TEXT3 and
    // J_TEXT4 the old and the new class group in words.
    ASSERT_TRUE(rijen->Locate(S("J_INTEGER1"), 15));
    EXPECT_EQ(rijen->FieldByName(S("J_INTEGER4"))->AsInteger(), 7);
    EXPECT_EQ(rijen->FieldByName(S("J_INTEGER6"))->AsInteger(), 15);
    EXPECT_EQ(rijen->FieldByName(S("J_BOOLEAN1"))->AsString(), S("+"));
    EXPECT_EQ(rijen->FieldByName(S("J_DATE1"))->AsDate(), QDate(2026, 9, 1));
    EXPECT_EQ(rijen->FieldByName(S("J_TEXT3"))->AsString(), S("1A Eerste jaar A-stroom"));
    EXPECT_EQ(rijen->FieldByName(S("J_TEXT4"))->AsString(), S("2A Tweede jaar A-stroom"));
    // J_INTEGER8 carries the philosophy. It stays null here because none was chosen; the nursery
    // test below fills it.
    EXPECT_TRUE(rijen->FieldByName(S("J_INTEGER8"))->IsNull());

    // The number of dialogs is kept so that the test can prove that the job added none. Looking at
    // the last dialog would not show that.
    const int dialogen = FDialogs.Count();
    Trigger(form, "AServerJob");
    // "was AN/GAN leerling" alone is no error.
    EXPECT_EQ(FDialogs.Count(), dialogen);
    // The job writes its remark back in the row itself, in J_LONGTEXT4, so a remark can be there
    // without any message on the screen.
    ASSERT_TRUE(rijen->Locate(S("J_INTEGER1"), 13));
    EXPECT_EQ(rijen->FieldByName(S("J_LONGTEXT4"))->AsString(), S("was AN/GAN leerling"));
    // A job that has run cannot be started a second time from the same rows.
    EXPECT_FALSE(Enabled(form, "AServerJob"));
    // The choice made last counts: class group 7 and not 6. The new career fills the whole to
    // year, from 01/09/2026 to 30/06/2027.
    EXPECT_EQ(Value(S("SELECT LB_KLASGROEP_FK FROM LOOPBAAN WHERE LB_INUIT_FK = 15 AND LB_VAN = '2026-09-01'")).toInt(), 7);
    EXPECT_EQ(Value(S("SELECT LB_TOT FROM LOOPBAAN WHERE LB_INUIT_FK = 15 AND LB_VAN = '2026-09-01'")).toDate(),
              QDate(2027, 6, 30));
    // The career of last year stays as it was.
    EXPECT_EQ(Value(S("SELECT LB_TOT FROM LOOPBAAN WHERE LB_ID = 15")).toDate(), QDate(2026, 6, 30));

    // The print shows the rows and takes the job.
    QStringList params;
    // The handler must be in place before the export, because the parameters pass through it while
    // the report is being made.
    form->OnGetPrintParams = [&](TQumoForm&, QStringList& p) { params = p; };
    QTemporaryDir out;
    const QString file = out.filePath(S("jaarov.pdf"));
    form->ReportExport(S("Verslag Jaaroverdracht"), S("PDF"), file, false);
    EXPECT_TRUE(Pdftext::Text(file).contains(S("Tweede jaar A-stroom")));
    EXPECT_TRUE(params.contains(S("JobID=%1").arg(form->JobID()))) << params.join(S(",")).toStdString();

    // Another remark is an error.
    const int job = form->JobID();
    auto* pages = form->findChild<QTabWidget*>(S("PCMain"));
    // Going back to the first tab drops the job: JobID() returns to -1, the value for no job, and
    // the job's rows leave JOBDATA.
    pages->setCurrentIndex(0);
    EXPECT_EQ(form->JobID(), -1);
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBID = %1").arg(job)).toInt(), 0);
    // This change comes after the from list was loaded, so pupil 14 is still there to be ticked;
    // pupil 16 showed that a list loaded later would leave him out. His enrolment now ends before
    // 01/09/2026, so placing him gives a remark that does count as an error.
    Exec(S("UPDATE INUIT SET IU_DATUMUITSCHRIJVING = '2026-08-15' WHERE IU_ID = 14"));
    Vink(van, 14);
    Trigger(form, "APlaatsInKlas");
    Trigger(form, "AServerJob");
    EXPECT_EQ(FDialogs.Last().Text, S("Er zijn fouten opgetreden bij het leerlingen in klas plaatsen"));
    form->close();
}

// The philosophy field appears only when the from group is nursery and the to group is a first
// primary year. The test then goes through both answers: placing without a philosophy, which is
// stopped, and placing with one, which reaches the career.
TEST_F(JaaroverdrachtTest, FromNurseryToTheFirstPrimaryYearAsksForThePhilosophy)
{
    // De Zonnebloem's 5A of 2025 becomes a nursery group, its 6A of 2026 a
    // first primary year.
    Exec(S("INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING) VALUES "
           "(90001, 'HSTR', '111', 'Gewoon kleuteronderwijs'), (90002, 'HSTR', '211', 'Gewoon lager onderwijs'), "
           "(90003, 'LJ', '1', 'Eerste leerjaar')"));
    Exec(S("INSERT INTO ADMGROEP (AG_ID, AG_CODE, AG_HOOFDSTRUCTUUR_FKP, AG_LEERJAAR_FKP) VALUES "
           "(90001, 'KO', 90001, NULL), (90002, 'LO1', 90002, 90003)"));
    // The screen can tell the level of a class group only through a chain: class group, subject
    // package, administrative group, main structure and year. Group 1 ends at structure 111 by way
    // of 90001; group 5 ends at structure 211 with year 1 by way of 90002.
    Exec(S("INSERT INTO VAKKENPAKKET (VK_ID, VK_INSTELLING_FK, VK_SCHOOLJAAR_FK, VK_CODE, VK_OMSCHRIJVING, VK_ADMGROEP_FK) "
           "VALUES (90001, 1, 1, 'KO', 'Kleuters', 90001), (90002, 1, 2, 'LO1', 'Eerste leerjaar', 90002)"));
    Exec(S("UPDATE KLASGROEP SET KG_VAKKENPAKKET_FK = 90001 WHERE KG_ID = 1"));
    Exec(S("UPDATE KLASGROEP SET KG_VAKKENPAKKET_FK = 90002 WHERE KG_ID = 5"));
    // Any philosophy from the demo data will do. If there were none, MIN would give null, which
    // reads as 0, and the next line stops the test.
    const qint64 filosofie = Value(S("SELECT MIN(P_ID) FROM PARMTAB WHERE P_TYPE = 'LVBS'")).toLongLong();
    ASSERT_GT(filosofie, 0);

    auto* form = Open(QDate(2026, 9, 29), 1);
    ASSERT_NE(form, nullptr);
    auto* levensbeschouwing = Keuze(form, "ELevensbeschouwing");
    Keuze(form, "LEVanKlasgroep")->SetLookupID(1);
    // isHidden() looks at whether the field itself was hidden. isVisible() would also be false
    // when only a parent is not shown, and so would not prove anything here.
    EXPECT_TRUE(levensbeschouwing->isHidden());
    Keuze(form, "LENaarKlasGroep")->SetLookupID(5);
    EXPECT_FALSE(levensbeschouwing->isHidden());
    TQumoClientDataSet* van = form->CDSSelectLeerlingVanKlasGroep;
    Vink(van, 1);
    Vink(van, 2);

    // No philosophy: "Nee" adds nothing.
    FDialogs.ExpectQuestion(mrNo, S("in de lagere school is een levensbeschouwelijk vak verplicht"));
    Trigger(form, "APlaatsInKlas");
    // The refusal comes before a job is made: there are no rows and no job number, so nothing has
    // to be cleared.
    EXPECT_FALSE(form->CDSTempInKlas->Active());
    EXPECT_EQ(form->JobID(), -1);

    // A chosen philosophy goes on every row.
    levensbeschouwing->SetLookupID(filosofie);
    // The ticks are still standing after the refused attempt, so the same two pupils are placed
    // now.
    FDialogs.ExpectQuestion(mrOk, S("als levensbeschouwing"));
    Trigger(form, "APlaatsInKlas");
    TQumoClientDataSet* rijen = form->CDSTempInKlas;
    ASSERT_EQ(rijen->RecordCount(), 2);
    for (rijen->First(); !rijen->Eof(); rijen->Next())
        EXPECT_EQ(rijen->FieldByName(S("J_INTEGER8"))->AsLargeInt(), filosofie);
    Trigger(form, "AServerJob");
    // Reading the career shows that the job took the philosophy from J_INTEGER8 all the way to the
    // database, and not only to the rows on the screen.
    EXPECT_EQ(Value(S("SELECT LB_LEVENSBESCHOUWING_FKP FROM LOOPBAAN WHERE LB_ID = 21")).toLongLong(), filosofie);
    form->close();
}

} // namespace

// --- between institutions ----------------------------------------------------------------------

#include "Frmleerlinginstjaaroverdracht.h"

namespace {

// The fixture for a transfer to another institution. It adds a way to open that screen and a
// standard choice to the helpers it inherits.
class InstJaaroverdrachtTest : public JaaroverdrachtTest
{
protected:
    TLeerlingInstJaarOverdrachtForm* OpenInst(const QDate& werkdatum)
    {
        // The institution in the list only serves to open the screen; the from and to institutions
        // are chosen on the form itself, as Kies does.
        Adminprefs::WerkDatum() = QDateTime(werkdatum, QTime(8, 0));
        return OpenFromList<TLeerlingInstJaarOverdrachtForm>("TLLHulpBrowseISForm", "IS_ID", 1);
    }

    // Sint-Michiels' 1A of 2025 to De Zonnebloem's 6A of 2026.
    void Kies(TLeerlingInstJaarOverdrachtForm* form)
    {
        // The order matters. Each class group list opens for a chosen institution, so the
        // institutions come first, and the from side goes before the to side because the to list
        // leaves out the from institution.
        Keuze(form, "LEinstellingVan")->SetLookupID(2);
        Keuze(form, "LEInstellingNaar")->SetLookupID(1);
        Keuze(form, "LEVanKlasgroep")->SetLookupID(3);
        Keuze(form, "LENaarKlasGroep")->SetLookupID(5);
    }
};

TEST_F(InstJaaroverdrachtTest, EqualInstitutionsAreRefused)
{
    auto* form = OpenInst(QDate(2026, 9, 29));
    ASSERT_NE(form, nullptr);
    // VanJaar() and NaarJaar() give the calendar year in which the school year begins, not its id:
    // 2025 is the year with id 1, 2026 the one with id 2.
    EXPECT_EQ(form->VanJaar(), 2025);
    EXPECT_EQ(form->NaarJaar(), 2026);
    EXPECT_EQ(form->VanDatum(), QDate(2026, 6, 30));
    EXPECT_EQ(form->NaarDatum(), QDate(2026, 9, 1));
    Keuze(form, "LEinstellingVan")->SetLookupID(2);
    EXPECT_TRUE(form->CDSSelectVanKlasGroep->Active());
    // The to side no longer offers the from institution.
    EXPECT_FALSE(form->CDSSelectNaarIS->Locate(S("IS_ID"), 2));
    EXPECT_TRUE(form->CDSSelectNaarIS->Locate(S("IS_ID"), 1));
    // An id that is not in the list can still be set from code, so the form checks it again and
    // answers with a message. The to class group stays disabled until a different institution is
    // chosen.
    Keuze(form, "LEInstellingNaar")->SetLookupID(2);
    EXPECT_EQ(FDialogs.Last().Text, S("De van en naar instellingen moeten verschillend zijn"));
    EXPECT_FALSE(Keuze(form, "LENaarKlasGroep")->isEnabled());
    Keuze(form, "LEInstellingNaar")->SetLookupID(1);
    EXPECT_TRUE(Keuze(form, "LENaarKlasGroep")->isEnabled());
    EXPECT_TRUE(form->CDSSelectNaarKlasgroep->Active());
    // Equal years are refused and the previous year stays.
    Keuze(form, "LENaarJaar")->SetLookupID(1);
    EXPECT_EQ(FDialogs.Last().Text, S("De van en naar schooljaren moeten verschillend zijn."));
    EXPECT_EQ(form->NaarJaar(), 2026);
    form->close();
}

TEST_F(InstJaaroverdrachtTest, WithoutWithdrawalJobOneDoesNotRun)
{
    auto* form = OpenInst(QDate(2026, 9, 29));
    ASSERT_NE(form, nullptr);
    Kies(form);
    ASSERT_TRUE(form->CDSSelectLeerlingVanKlasGroep->Active());
    // This must happen before the placement: as soon as there are rows the check box is locked, as
    // the check after APlaatsInKlas shows. The rows and this choice therefore cannot drift apart.
    Child<QCheckBox>(form, "CBUitschrijven")->setChecked(false);
    Vink(form->CDSSelectLeerlingVanKlasGroep, 15);
    Trigger(form, "APlaatsInKlas");
    EXPECT_FALSE(Child<QCheckBox>(form, "CBUitschrijven")->isEnabled());
    // Kept for the checks in JOBDATA, the last of which comes after the form is closed.
    const int job = form->JobID();
    Trigger(form, "AServerJob");
    // No withdrawal rows were prepared; the old enrolment runs on.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBTYPE = 1 AND J_JOBID = %1").arg(job)).toInt(), 0);
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBTYPE = 22 AND J_JOBID = %1").arg(job)).toInt(), 1);
    // 30/06/2999 is the end date of an enrolment that is still open, so this value means that
    // nobody withdrew the pupil.
    EXPECT_EQ(Value(S("SELECT IU_DATUMUITSCHRIJVING FROM INUIT WHERE IU_ID = 15")).toDate(), QDate(2999, 6, 30));
    // The job hands out the id of the new enrolment, so it is looked up by pupil and institution.
    // A null here means that no enrolment was made, and the career check below would have nothing
    // to go by.
    const QVariant nieuw = Value(S("SELECT IU_ID FROM INUIT WHERE IU_LEERLING_FK = 15 AND IU_SCHOOL_FK = 1"));
    ASSERT_FALSE(nieuw.isNull());
    EXPECT_EQ(Value(S("SELECT LB_KLASGROEP_FK FROM LOOPBAAN WHERE LB_INUIT_FK = %1").arg(nieuw.toInt())).toInt(), 5);
    form->close();
    // Closing the form clears the rows of its job, also after a job that has run.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBID = %1").arg(job)).toInt(), 0);
}

TEST_F(InstJaaroverdrachtTest, WithdrawsEnrolsAndPlacesInTheOtherInstitution)
{
    // The old career gets a boarding school and a philosophy, so that the test can see both arrive
    // in the new one. A null philosophy would make the comparison at the end null instead of 1.
    Exec(S("UPDATE LOOPBAAN SET LB_INTERNAAT_FK = 1, LB_LEVENSBESCHOUWING_FKP = (SELECT MIN(P_ID) FROM PARMTAB "
           "WHERE P_TYPE = 'LVBS') WHERE LB_ID = 13"));
    auto* form = OpenInst(QDate(2026, 9, 29));
    ASSERT_NE(form, nullptr);
    Kies(form);
    // CBUitschrijven is left as the form sets it, so this pupil is withdrawn as well.
    Vink(form->CDSSelectLeerlingVanKlasGroep, 13);
    Trigger(form, "APlaatsInKlas");
    TQumoClientDataSet* rijen = form->CDSTempInKlas;
    ASSERT_EQ(rijen->RecordCount(), 1);
    // J_DATE3 is the last day in the old institution and J_DATE4 the first in the new one. They
    // are the form's from and to dates, with the summer holidays in between.
    EXPECT_EQ(rijen->FieldByName(S("J_DATE3"))->AsDate(), QDate(2026, 6, 30));
    EXPECT_EQ(rijen->FieldByName(S("J_DATE4"))->AsDate(), QDate(2026, 9, 1));
    EXPECT_EQ(rijen->FieldByName(S("J_INTEGER14"))->AsInteger(), 1);
    const int dialogen = FDialogs.Count();
    Trigger(form, "AServerJob");
    // The text of the last dialog is read only when the check fails, so it explains an unexpected
    // message without being needed otherwise.
    EXPECT_EQ(FDialogs.Count(), dialogen) << FDialogs.Last().Text.toStdString();
    // Withdrawn on 30 June, his career of the new year there gone.
    EXPECT_EQ(Value(S("SELECT IU_DATUMUITSCHRIJVING FROM INUIT WHERE IU_ID = 13")).toDate(), QDate(2026, 6, 30));
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM LOOPBAAN WHERE LB_ID = 33")).toInt(), 0);
    const QVariant nieuw = Value(S("SELECT IU_ID FROM INUIT WHERE IU_LEERLING_FK = 13 AND IU_SCHOOL_FK = 1"));
    ASSERT_FALSE(nieuw.isNull());
    EXPECT_EQ(Value(S("SELECT IU_DATUMINSCHRIJVING FROM INUIT WHERE IU_ID = %1").arg(nieuw.toInt())).toDate(),
              QDate(2026, 9, 1));
    // Placed in 6A with the counting values and the boarding school of his old career.
    EXPECT_EQ(Rows(S("SELECT LB_KLASGROEP_FK, LB_INTERNAAT_FK, LB_LEVENSBESCHOUWING_FKP = (SELECT LB_LEVENSBESCHOUWING_FKP "
                     "FROM LOOPBAAN WHERE LB_ID = 13) FROM LOOPBAAN WHERE LB_INUIT_FK = %1")
                       .arg(nieuw.toInt())),
              QStringList{S("5|1|1")});
    form->close();
}

} // namespace

// --- within one school year ---------------------------------------------------------------------

#include "Dlginuitverwijderen.h"
#include "Frmdiscimusverwijderwizard.h"
#include "Frmleerlingoverdrachtbinnenschooljaar.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Qumodlg.h"

#include <QPushButton>

namespace {

// Sint-Michiels' 1A of 2026 (6, pupils 7 to 12 with enrolments 21 to 26
// and careers 27 to 32) to De Zonnebloem's 6A of 2026 (5).
class OverdrachtBinnenSchooljaarTest : public JaaroverdrachtTest
{
protected:
    TLeerlingOverdrachtBinnenSchooljaarForm* OpenOverdracht(const QDate& datum)
    {
        // As in the other fixtures, the work date goes first: the form takes its transfer date
        // from it. The form manager returns the general form type, hence the cast, which gives
        // null for any other class.
        Adminprefs::WerkDatum() = QDateTime(datum, QTime(8, 0));
        auto* form = dynamic_cast<TLeerlingOverdrachtBinnenSchooljaarForm*>(
            OpenForm(S("TLeerlingOverdrachtBinnenSchooljaarForm")));
        EXPECT_NE(form, nullptr);
        if (form)
            form->OnRijenGebouwd = [this](TQumoClientDataSet& rijen) {
                // The rows are copied as text the moment they are built, because the form drops
                // its job after the run and a test could not read them any more. Clearing first
                // keeps only the latest build.
                FRijen.clear();
                for (rijen.First(); !rijen.Eof(); rijen.Next())
                    FRijen << S("%1 %2|%3|%4|%5|%6")
                                  .arg(rijen.FieldByName(S("J_TEXT1"))->AsString(), rijen.FieldByName(S("J_TEXT2"))->AsString())
                                  .arg(rijen.FieldByName(S("J_INTEGER12"))->AsInteger())
                                  .arg(rijen.FieldByName(S("J_DATE3"))->AsDate().toString(S("dd/MM/yyyy")),
                                       rijen.FieldByName(S("J_BOOLEAN2"))->AsString(),
                                       rijen.FieldByName(S("J_BOOLEAN3"))->AsString());
            };
        return form;
    }

    TQumoForm* OpenForm(const QString& className)
    {
        return FormManager().CreateForm(nullptr, className, nullptr, FServer.Connection());
    }

    void Kies(TLeerlingOverdrachtBinnenSchooljaarForm* form)
    {
        // On each side the institution comes before the class group that belongs to it. Class
        // groups 6 and 5 are both of the school year 2026, as this transfer stays within one year.
        Keuze(form, "LEInstelling_van")->SetLookupID(2);
        Keuze(form, "LEKlasgroep_van")->SetLookupID(6);
        Keuze(form, "LEInstelling_naar")->SetLookupID(1);
        Keuze(form, "LEKlasgroep_naar")->SetLookupID(5);
    }

    QString Naam(int leerling)
    {
        // Builds the name in the form in which the rows and the log show it, surname first, so
        // that the tests need no names written out.
        return Value(S("SELECT LL_NAAM || ' ' || LL_VOORNAAM FROM LEERLING WHERE LL_ID = %1").arg(leerling)).toString();
    }

    // One text per built row: name, J_INTEGER12, J_DATE3, J_BOOLEAN2 and J_BOOLEAN3, with bars in
    // between.
    QStringList FRijen;
};

TEST_F(OverdrachtBinnenSchooljaarTest, TheWorkDateOfTheJobIsTheDayBeforeOrTheThirtiethOfJune)
{
    // The day before 01/09/2026 would be 31/08, in the holidays, so the date falls back to 30
    // June. In January it is simply the day before: 15/01 gives 14/01. For 1 July both rules give
    // the same day.
    EXPECT_EQ(TLeerlingOverdrachtBinnenSchooljaarForm::Werkdatum(QDate(2026, 9, 1)), QDate(2026, 6, 30));
    EXPECT_EQ(TLeerlingOverdrachtBinnenSchooljaarForm::Werkdatum(QDate(2027, 1, 15)), QDate(2027, 1, 14));
    EXPECT_EQ(TLeerlingOverdrachtBinnenSchooljaarForm::Werkdatum(QDate(2026, 7, 1)), QDate(2026, 6, 30));
}

TEST_F(OverdrachtBinnenSchooljaarTest, TheFromInstitutionIsNoChoiceOnTheToSide)
{
    auto* form = OpenOverdracht(QDate(2027, 1, 15));
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("LL Hulpschermen leerlingoverdracht tussen instellingen binnen één schooljaar"));
    EXPECT_EQ(form->Overdrachtsdatum(), QDate(2027, 1, 15));
    Keuze(form, "LEInstelling_van")->SetLookupID(2);
    EXPECT_FALSE(form->CDSSelectIS_naar->Locate(S("IS_ID"), 2));
    EXPECT_TRUE(form->CDSSelectIS_naar->Locate(S("IS_ID"), 1));
    // Not even by its id.
    Keuze(form, "LEInstelling_naar")->SetLookupID(2);
    // This screen ignores a refused institution and stays at -1, the value for no choice, where
    // the year transfer shows a message.
    EXPECT_EQ(Keuze(form, "LEInstelling_naar")->GetLookupID(), -1);
    Keuze(form, "LEInstelling_naar")->SetLookupID(1);
    EXPECT_EQ(Keuze(form, "LEInstelling_naar")->GetLookupID(), 1);
    // The exclusion works both ways: once the to side has institution 1, the from side no longer
    // offers it.
    EXPECT_FALSE(form->CDSSelectIS_van->Locate(S("IS_ID"), 1));
    form->close();
}

// Pupils 7 and 8 take the two different roads. Pupil 7 was there before and is withdrawn the day
// before the transfer; pupil 8 began on the transfer date itself, so a withdrawal would end before
// it starts and his enrolment has to be removed instead.
TEST_F(OverdrachtBinnenSchooljaarTest, WithdrawsEnrolsPlacesAndLogsEveryStep)
{
    // Pupil 8's enrolment begins on the transfer date; pupil 7 is a newcomer.
    Exec(S("UPDATE INUIT SET IU_DATUMINSCHRIJVING = '2027-01-15' WHERE IU_ID = 22"));
    Exec(S("UPDATE LOOPBAAN SET LB_VAN = '2027-01-15' WHERE LB_ID = 28"));
    Exec(S("UPDATE LOOPBAAN SET LB_ANDERSTALIGENIEUWKOMER = '+', LB_GEWEZENANDERSTALIG = '+' WHERE LB_ID = 27"));
    auto* form = OpenOverdracht(QDate(2027, 1, 15));
    ASSERT_NE(form, nullptr);
    int getoond = 0;
    // The handler takes the place of showing a dialog, so the run does not wait for a user. It
    // must be set before AVerwerken, and getoond must live as long as the form can call it.
    form->ShowDialog = [&](TQumoForm& dialog) {
        ++getoond;
        auto* waarschuwing = dynamic_cast<TInuitVerwijderenDialog*>(&dialog);
        EXPECT_NE(waarschuwing, nullptr);
        // Refused: the enrolment stays and no line is logged.
        return int(mrCancel);
    };
    Kies(form);
    ASSERT_TRUE(form->CDSSelectLeerlingen_van->Active());
    ASSERT_TRUE(form->CDSSelectLeerlingen_naar->Active());
    EXPECT_FALSE(Enabled(form, "AVerwerken"));
    Vink(form->CDSSelectLeerlingen_van, 7);
    Vink(form->CDSSelectLeerlingen_van, 8);
    ASSERT_TRUE(Enabled(form, "AVerwerken"));

    // Cancelled: nothing happens and the job goes.
    FDialogs.ExpectQuestion(mrNo, S("te verplaatsen naar instelling"));
    Trigger(form, "AVerwerken");
    EXPECT_EQ(FDialogs.Last().Text.toStdString(), std::string("Kies 'Verwerken' om de geselecteerde leerlingen uit instelling\n\rSint-Michiels, "
                                      "klas/groep 1A Eerste jaar A-stroom\n\rte verplaatsen naar instelling\n\rDe "
                                      "Zonnebloem; klas/groep 6A Zesde leerjaar A."));
    EXPECT_EQ(FDialogs.Last().Caption, S("Bevestiging"));
    EXPECT_EQ(form->JobID(), -1);
    EXPECT_EQ(Value(S("SELECT IU_DATUMUITSCHRIJVING FROM INUIT WHERE IU_ID = 21")).toDate(), QDate(2999, 6, 30));

    // This answer lets the job go on. The ticks survived the cancelled attempt, so both pupils
    // take part.
    FDialogs.ExpectQuestion(TModalResult(6), S("te verplaatsen naar instelling"));
    Trigger(form, "AVerwerken");
    const QString zeven = Naam(7);
    const QString acht = Naam(8);
    // Without "AN/GAN overnemen" both marks go as "-".
    EXPECT_EQ(FRijen, (QStringList{zeven + S("|1|14/01/2027|-|-"), acht + S("|0|14/01/2027|-|-")}));
    // The warning comes only for pupil 8, the only one whose enrolment would be removed.
    EXPECT_EQ(getoond, 1);
    // Pupil 8 is missing under step 1 because there is nothing to withdraw, and step 4 has only
    // its heading because the removal was refused. Enrolling and placing do not depend on that
    // refusal.
    EXPECT_EQ(form->Log(), (QStringList{S("LEERLINGOVERDRACHT"), S("-----------------------------"),
                                        S("1. Uitschrijven leerlingen"), QString(), S("  ") + zeven + S(": OK"), QString(),
                                        S("2. Inschrijven leerlingen"), QString(), S("  ") + zeven + S(": OK"),
                                        S("  ") + acht + S(": OK"), QString(), S("3. Leerlingen in klas plaatsen"), QString(),
                                        S("  ") + zeven + S(": OK"), S("  ") + acht + S(": OK"), QString(),
                                        S("4. Inschrijvingen verwijderen"), QString()}));
    // Pupil 7 left Sint-Michiels the day before and is in 6A of De Zonnebloem.
    EXPECT_EQ(Value(S("SELECT IU_DATUMUITSCHRIJVING FROM INUIT WHERE IU_ID = 21")).toDate(), QDate(2027, 1, 14));
    EXPECT_EQ(Rows(S("SELECT LB_KLASGROEP_FK, LB_VAN, LB_ANDERSTALIGENIEUWKOMER, LB_GEWEZENANDERSTALIG FROM LOOPBAAN "
                     "JOIN INUIT ON IU_ID = LB_INUIT_FK WHERE IU_LEERLING_FK = 7 AND IU_SCHOOL_FK = 1 "
                     "AND IU_DATUMINSCHRIJVING = '2027-01-15'")),
              QStringList{S("5|2027-01-15|-|-")});
    // Pupil 8's enrolment of the same day stays: the dialog was refused.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM INUIT WHERE IU_ID = 22")).toInt(), 1);
    // The screen starts over; the log stays and can be saved.
    EXPECT_EQ(form->JobID(), -1);
    // The choices are cleared after a run, so the same pupils cannot be sent again by a second
    // click.
    EXPECT_EQ(Keuze(form, "LEInstelling_van")->GetLookupID(), -1);
    EXPECT_FALSE(form->CDSSelectLeerlingen_van->Active());
    QTemporaryDir dir;
    QString titel;
    // The file name handler is shared beyond this test, so the previous one is kept and put back
    // right after the export. The name returned has no extension; the screen adds ".txt" itself.
    const auto vorige = Qumodlg::SetSaveFileNameHandler([&](const QString& caption, const QString&, const QString&) {
        titel = caption;
        return dir.filePath(S("overdracht"));
    });
    Trigger(form, "AExportLogs");
    Qumodlg::SetSaveFileNameHandler(vorige);
    EXPECT_EQ(titel, S("Logs bewaren"));
    QFile file(dir.filePath(S("overdracht.txt")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The file holds the log as UTF-8, one line per entry, with a line break after the last one
    // too.
    EXPECT_EQ(QString::fromUtf8(file.readAll()), form->Log().join(QLatin1Char('\n')) + S("\n"));
    form->close();
}

// Two ways in which step 4 can fail: pupil 9 is turned down because his enrolment has careers in
// two school years, and pupil 8 because the wizard closes before the removal is done.
TEST_F(OverdrachtBinnenSchooljaarTest, AnEnrolmentOfTheDayWithCareersInTwoYearsOrNotRemovedIsAnError)
{
    Exec(S("UPDATE INUIT SET IU_DATUMINSCHRIJVING = '2027-01-15' WHERE IU_ID IN (22, 23)"));
    Exec(S("UPDATE LOOPBAAN SET LB_VAN = '2027-01-15' WHERE LB_ID IN (28, 29)"));
    // Pupil 9's enrolment also has a career in another school year.
    Exec(S("INSERT INTO LOOPBAAN (LB_ID, LB_INUIT_FK, LB_VAN, LB_TOT, LB_LAATST, LB_KLASGROEP_FK) "
           "VALUES (9001, 23, '2027-09-01', '2028-06-30', '-', 6)"));
    // The register knows pupil 8's enrolment: the removal has work to do.
    Exec(S("INSERT INTO DISCIMUSID (ID_ID, ID_SCHOOL_FK, ID_TYPE, ID_DATA_FK, ID_LEERLING_FK, ID_ID2, ID_STATUSOBJECT) "
           "VALUES (9102, 2, 2, 22, 8, 800008, 1)"));
    auto* form = OpenOverdracht(QDate(2027, 1, 15));
    ASSERT_NE(form, nullptr);
    int wizards = 0;
    // Two dialogs can come by, one after the other: first the warning, then the wizard that
    // removes the enrolment from the register. The handler tells them apart by their type.
    form->ShowDialog = [&](TQumoForm& dialog) {
        if (auto* waarschuwing = dynamic_cast<TInuitVerwijderenDialog*>(&dialog)) {
            // Clicking the real button lets the dialog set its own result, so the test does not
            // have to assume which value means go on.
            waarschuwing->BUitvoeren()->click();
            return waarschuwing->ModalResult();
        }
        auto* wizard = dynamic_cast<TInuitUitDiscimusWizardForm*>(&dialog);
        EXPECT_NE(wizard, nullptr);
        if (wizard) {
            ++wizards;
            // Only enrolment 22 gets as far as the wizard; 23 was turned down before. The type of
            // removal is fixed and the buttons are hidden, because the wizard is meant to start by
            // itself when shown. Here it is never shown, so nothing is removed.
            EXPECT_EQ(wizard->IUID(), 22);
            EXPECT_EQ(wizard->TypeVerwijdering(), 1);
            EXPECT_FALSE(wizard->findChild<QWidget*>(S("GRTypeVerwijdering"))->isEnabled());
            EXPECT_TRUE(wizard->findChild<QWidget*>(S("pButtons"))->isHidden());
            EXPECT_TRUE(wizard->FAutoStartDeleteOnShow);
        }
        // Closed before the removal was done.
        return int(mrClose);
    };
    Kies(form);
    Vink(form->CDSSelectLeerlingen_van, 8);
    Vink(form->CDSSelectLeerlingen_van, 9);
    FDialogs.ExpectQuestion(TModalResult(6), S("te verplaatsen naar instelling"));
    Trigger(form, "AVerwerken");
    EXPECT_EQ(wizards, 1);
    const QStringList log = form->Log();
    // The entries of a step start two lines below its heading, after the empty line, which
    // explains the +2.
    const int stap4 = log.indexOf(S("4. Inschrijvingen verwijderen"));
    ASSERT_GE(stap4, 0);
    EXPECT_EQ(log.mid(stap4 + 2),
              (QStringList{S("  ") + Naam(8) + S(": ERROR"), S("     De inschrijving werd niet verwijderd"),
                           S("  ") + Naam(9) + S(": ERROR"),
                           S("     Aan de betrokken inschrijving zijn loopbanen \r\nvan meer dan één schooljaar gekoppeld. \r\n"
                             "Deze leerling moet waarschijnlijk uitgeschreven worden. \r\nGelieve de helpdesk te "
                             "contacteren, indien u deze inschrijving toch wilt verwijderen.")}));
    // The details are in the log only; the message just points to it, however many pupils failed.
    EXPECT_EQ(FDialogs.Last().Text, S("Er zijn fouten opgetreden bij het verwijderen van inschrijvingen. Zie de tab "
                                      "\"Logs\" voor meer informatie."));
    // Job 365 did not run: both enrolments are still there.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM INUIT WHERE IU_ID IN (22, 23)")).toInt(), 2);
    form->close();
}

} // namespace

namespace {

// The counterpart of the test above: the register has no row for these enrolments, so a wizard
// that closes without doing anything is not an error and the local removal goes on.
TEST_F(OverdrachtBinnenSchooljaarTest, AnEnrolmentOfTheDayIsRemovedOnceEvenWhenTheWizardRemovedItAlready)
{
    // Pupils 8 and 9 were enrolled on the transfer date; the register knows
    // neither, so the wizard has nothing to remove there. An enrolment of the
    // day has no absences yet.
    Exec(S("DELETE FROM LEERLINGAFWEZIGHEID WHERE LAF_INUIT_FK IN (22, 23)"));
    // Both absence tables refer to the enrolment, so they are emptied for 22 and 23 before the job
    // has to delete those enrolments.
    Exec(S("DELETE FROM AFWEZIGHEID WHERE AF_INUIT_FK IN (22, 23)"));
    Exec(S("UPDATE INUIT SET IU_DATUMINSCHRIJVING = '2027-01-15' WHERE IU_ID IN (22, 23)"));
    Exec(S("UPDATE LOOPBAAN SET LB_VAN = '2027-01-15' WHERE LB_ID IN (28, 29)"));
    auto* form = OpenOverdracht(QDate(2027, 1, 15));
    ASSERT_NE(form, nullptr);
    form->ShowDialog = [&](TQumoForm& dialog) {
        if (auto* waarschuwing = dynamic_cast<TInuitVerwijderenDialog*>(&dialog)) {
            waarschuwing->BUitvoeren()->click();
            return waarschuwing->ModalResult();
        }
        // For pupil 9 the enrolment is gone from this system before the
        // wizard closes: job 365 has nothing left to remove.
        auto* wizard = dynamic_cast<TInuitUitDiscimusWizardForm*>(&dialog);
        // Only pupil 9 loses his enrolment here; that of pupil 8 is left for the job. The careers
        // go first because they refer to the enrolment.
        if (wizard && wizard->IUID() == 23) {
            Exec(S("DELETE FROM LOOPBAAN WHERE LB_INUIT_FK = 23"));
            Exec(S("DELETE FROM INUIT WHERE IU_ID = 23"));
        }
        // The same result as in the failing test above, so the outcome does not hang on how the
        // wizard was closed but on whether the register still has something to remove.
        return int(mrClose);
    };
    Kies(form);
    Vink(form->CDSSelectLeerlingen_van, 8);
    Vink(form->CDSSelectLeerlingen_van, 9);
    FDialogs.ExpectQuestion(TModalResult(6), S("te verplaatsen naar instelling"));
    Trigger(form, "AVerwerken");
    const QStringList log = form->Log();
    const int stap4 = log.indexOf(S("4. Inschrijvingen verwijderen"));
    ASSERT_GE(stap4, 0);
    // Pupil 9 is logged as OK too: an enrolment that is already gone counts as removed.
    EXPECT_EQ(log.mid(stap4 + 2), (QStringList{S("  ") + Naam(8) + S(": OK"), S("  ") + Naam(9) + S(": OK")}))
        << log.mid(stap4 + 2).join(S("/")).toStdString();
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM INUIT WHERE IU_ID IN (22, 23)")).toInt(), 0);
    // Both are now enrolled at De Zonnebloem only.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM INUIT WHERE IU_LEERLING_FK IN (8, 9) AND IU_SCHOOL_FK = 1 "
                      "AND IU_DATUMINSCHRIJVING = '2027-01-15'")).toInt(),
              2);
    form->close();
}

} // namespace
