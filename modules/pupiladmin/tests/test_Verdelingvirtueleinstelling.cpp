// Distributing the pupils of a virtual institution, on the demo school with
// the work date 17/12/2026 (school year 2026, job date 01/09/2026). The test
// adds the virtual institution VIR (903, school 903) with the class V1 and
// its group "Groep d'Hondt", holding Mona Claes (register number with a 5
// as third character) and Bo Smet; they go to 2A (class group 7) of
// Sint-Michiels (institution 2, school 2).

#include "Frmverdelingvirtueleinstelling.h"
#include "Regpupiladmin.h"
#include "rtl/Literal.h"

#include "Moduletest.h"
#include "Pdftext.h"
#include "comn/Idlist.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "db/Serverjobs.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"

#include <QAction>
#include <QLineEdit>
#include <QTabWidget>
#include <QTemporaryDir>

namespace {

using TForm = TVerdelingVirtueleInstellingForm;

// Fixture that seeds a small virtual school for each test and swaps the register removal for a
// recording callback. Tests steer it through FWeigeren before running the job and read FVerwijderd
// afterwards; Open and Vink bring the screen to the point where pupils can be placed.
class VerdelingVirtueleInstellingTest : public TModuleTest
{
protected:
    VerdelingVirtueleInstellingTest() : TModuleTest("VerdelingVirtueleInstellingTest") {}

    // Rows go in parents first, because each insert names ids of earlier ones: class 903 points at
    // institution 903, group 903 at class 903, and both careers at group 903. The forms are
    // registered here too, since Open and the menu test look them up in the form manager.
    void SetUp() override
    {
        TModuleTest::SetUp();
        Regpupiladmin::Register(FormManager());
        Exec(S("INSERT INTO SCHOOL (SC_ID, SC_INSTELLINGSNUMMER, SC_NAAM) VALUES (903, '099999', 'Virtuele school')"));
        Exec(S("INSERT INTO INSTELLING (IS_ID, IS_CODE, IS_NAAMGEBRUIKER, IS_SCHOOL_FK, IS_FLAGS) "
               "VALUES (903, 'VIR', 'Virtueel', 903, 1)"));
        Exec(S("INSERT INTO KLAS (KL_ID, KL_INSTELLING_FK, KL_SCHOOLJAAR_FK, KL_CODE, KL_OMSCHRIJVING) "
               "VALUES (903, 903, 2, 'V1', 'Virtuele klas')"));
        Exec(S("INSERT INTO KLASGROEP (KG_ID, KG_KLAS_FK, KG_CODE, KG_OMSCHRIJVING) VALUES (903, 903, 'V1', 'Groep d''Hondt')"));
        Exec(S("INSERT INTO LEERLING (LL_ID, LL_NAAM, LL_VOORNAAM, LL_NAAMSORT, LL_VOORNAAMSORT, LL_GESLACHT, "
               "LL_GEBOORTEDATUM) VALUES (903, 'Claes', 'Mona', 'claes', 'mona', 'V', '2013-02-02'), "
               "(904, 'Smet', 'Bo', 'smet', 'bo', 'M', '2013-03-03')"));
        // The register numbers differ only in their third character, 5 in 1251234 and 3 in
        // 1231234, so one job run takes both removal branches. Both enrolments end on 2999-06-30,
        // the value that later shows Bo's enrolment was not closed.
        Exec(S("INSERT INTO INUIT (IU_ID, IU_LEERLING_FK, IU_SCHOOL_FK, IU_DATUMINSCHRIJVING, IU_DATUMUITSCHRIJVING, "
               "IU_STAMBOEKNUMMER) VALUES (903, 903, 903, '2026-05-01', '2999-06-30', '1251234'), "
               "(904, 904, 903, '2026-05-01', '2999-06-30', '1231234')"));
        // Both careers start before the job date of 2026-09-01 and run past it, so a move has to
        // split them rather than replace them.
        Exec(S("INSERT INTO LOOPBAAN (LB_ID, LB_INUIT_FK, LB_VAN, LB_TOT, LB_LAATST, LB_KLASGROEP_FK) VALUES "
               "(903, 903, '2026-05-01', '2027-06-30', '+', 903), (904, 904, '2026-05-01', '2027-06-30', '+', 903)"));
        // Logs each removal as kind:pupil:enrolment and answers false for a pupil in FWeigeren.
        // The list is read at the moment of the call, so a test may fill it after SetUp.
        TForm::SetVerwijderUitDiscimus([this](bool leerling, int ll, int, int, int iu) {
            FVerwijderd << S("%1:%2:%3").arg(leerling ? S("leerling") : S("inschrijving")).arg(ll).arg(iu);
            return !FWeigeren.contains(ll);
        });
    }

    void TearDown() override
    {
        // The callback is set on the class, not on a form, and captures this fixture; left in
        // place it would point at a destroyed object in the next test.
        TForm::SetVerwijderUitDiscimus(nullptr);
        TModuleTest::TearDown();
    }

    // Opens the screen from the institution list on institution 2, the target, then picks 903 as
    // source and class group 7 as destination. An ASSERT macro needs a void function, so a failed
    // open is returned as null and the caller must assert on it.
    TForm* Open()
    {
        auto* form = OpenFromList<TForm>("TLLHulpBrowseISForm", "IS_ID", 2);
        if (form == nullptr)
            return nullptr;
        EXPECT_EQ(form->JobDatum(), QDate(2026, 9, 1));
        form->findChild<TQumoLookupEdit*>(S("LEinstellingVan"))->SetLookupID(903);
        form->findChild<TQumoLookupEdit*>(S("LENaarKlasGroep"))->SetLookupID(7);
        return form;
    }

    // Reads the ids through the form's own dataset, so the result follows the current filter and
    // row order. The walk moves the dataset's cursor.
    static QList<int> Leerlingen(TForm* form)
    {
        QList<int> ids;
        TDataSet* lijst = form->CDSSelectLeerlingVanIS;
        for (lijst->First(); !lijst->Eof(); lijst->Next())
            ids << lijst->FieldByName(S("LL_ID"))->AsInteger();
        return ids;
    }

    // Ticks the pupil's row in the grid. The pupil must be visible under the current filter, or
    // Locate fails and the assertion leaves this helper.
    static void Vink(TForm* form, int leerling)
    {
        TDataSet* lijst = form->CDSSelectLeerlingVanIS;
        ASSERT_TRUE(lijst->Locate(S("LL_ID"), leerling));
        // RecNo counts from 1 and the grid model from 0: the first pupil has RecNo 1 and is row 0.
        form->findChild<TQumoDBgrid*>(S("GRLeerlingen"))->Model().SetRowChecked(lijst->RecNo() - 1, true);
    }

    QStringList FVerwijderd;
    QList<int> FWeigeren;
};

TEST_F(VerdelingVirtueleInstellingTest, TheScreenIsUnderItsMenuPath)
{
    const TQumoFormDef* gevonden = nullptr;
    for (const TQumoFormDef* def : FormManager().FormDefs())
        if (def->ClassName() == S("TVerdelingVirtueleInstellingForm"))
            gevonden = def;
    ASSERT_NE(gevonden, nullptr);
    EXPECT_EQ(gevonden->MenuPath, S("Hulpschermen|Inschrijvingen en loopbanen|Verdeling uit virtuele instelling"));
}

// Checks the filter text without opening a screen. An id of -1, an empty id list and a term
// shorter than three characters each add no condition; the others are joined with AND in the order
// group, package, excluded pupils.
TEST_F(VerdelingVirtueleInstellingTest, TheFilterJoinsItsConditions)
{
    TIDList geen;
    TIDList twee;
    twee.Add(3);
    twee.Add(17);
    // In the last row d'H becomes d''H in all six LIKE patterns; the doubled quote keeps the term
    // inside its SQL string.
    const struct
    {
        qint64 Klasgroep;
        qint64 Pakket;
        const char* Term;
        const TIDList* Toegevoegd;
        const char* Filter;
    } gevallen[] = {
        {-1, -1, "", &geen, ""},
        {-1, -1, "ab", &geen, ""},
        {5, -1, "ab", &geen, "(KG_ID=5)"},
        {5, 8, "", &twee, "(KG_ID=5) AND (VK_ID=8) AND Not(LL_ID IN (3,17))"},
        {-1, -1, "d'H",
         &geen,
         "((VK_CODE LIKE '%d''H%') OR (VK_OMSCHRIJVING LIKE '%d''H%') OR (KL_CODE LIKE '%d''H%') OR "
         "(KL_OMSCHRIJVING LIKE '%d''H%') OR (KG_CODE LIKE '%d''H%') OR (KG_OMSCHRIJVING LIKE '%d''H%'))"},
    };
    for (const auto& geval : gevallen)
        EXPECT_EQ(TForm::Filter(geval.Klasgroep, geval.Pakket, S(geval.Term), *geval.Toegevoegd), S(geval.Filter))
            << geval.Term;
}

TEST_F(VerdelingVirtueleInstellingTest, TermsFilterFromThreeCharactersAndAQuoteIsLiteral)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(Leerlingen(form), (QList<int>{903, 904}));
    auto* term = form->findChild<QLineEdit*>(S("EFilter"));
    // Both pupils sit in the same class and group, so a term matches both or neither. "zz" is too
    // short to filter and leaves 2, "zzz" matches nothing, and "Virtuele" is found in the class
    // description.
    const std::pair<const char*, int> gevallen[] = {{"zz", 2}, {"zzz", 0}, {"d'H", 2}, {"x'H", 0}, {"Virtuele", 2}};
    for (const auto& [tekst, aantal] : gevallen) {
        // The list is read straight after setText without running the event loop, so the filter
        // has to be applied within the text change itself.
        term->setText(S(tekst));
        EXPECT_EQ(Leerlingen(form).size(), aantal) << tekst;
    }
    form->close();
}

// Follows the two steps of a placement: APlaatsInKlas only queues the ticked pupils as job data,
// and AServerJob then removes each from the register and moves those whose removal succeeded.
TEST_F(VerdelingVirtueleInstellingTest, RemovesFromTheRegisterFirstAndPlacesOnlyThoseThatLeftIt)
{
    FWeigeren << 904;
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    Vink(form, 903);
    Vink(form, 904);
    Trigger(form, "APlaatsInKlas");
    // Added, not yet removed from the register; hidden from the list
    // whatever the filter says.
    EXPECT_TRUE(FVerwijderd.isEmpty());
    EXPECT_EQ(form->CDSTempInKlas->RecordCount(), 2);
    EXPECT_TRUE(Leerlingen(form).isEmpty());
    form->findChild<QLineEdit*>(S("EFilter"))->setText(S("Virtuele"));
    EXPECT_TRUE(Leerlingen(form).isEmpty());
    form->findChild<QLineEdit*>(S("EFilter"))->clear();
    EXPECT_TRUE(Leerlingen(form).isEmpty());
    // Kept in a local because the last check needs the job number after the form is closed.
    const int job = form->JobID();
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBTYPE = 160 AND J_JOBID = %1").arg(job)).toInt(), 2);

    Trigger(form, "AServerJob");
    // Third character 5: the pupil; otherwise the enrolment.
    EXPECT_EQ(FVerwijderd, (QStringList{S("leerling:903:903"), S("inschrijving:904:904")}));
    EXPECT_EQ(FDialogs.Texts().filter(S("kon niet verwijderd worden")),
              (QStringList{S("Inschrijving Leerling Smet Bo kon niet verwijderd worden uit Discimus en wordt op dit moment "
                             "niet in de klas geplaatst.\r\nWe gaan nu verder met de andere leerlingen")}));
    // Mona moved; Bo stays where he was.
    EXPECT_EQ(Rows(S("SELECT IU_SCHOOL_FK, IU_DATUMINSCHRIJVING, LB_KLASGROEP_FK, LB_VAN, LB_TOT FROM INUIT "
                     "JOIN LOOPBAAN ON LB_INUIT_FK = IU_ID WHERE IU_LEERLING_FK = 903 ORDER BY IU_DATUMINSCHRIJVING")),
              (QStringList{S("903|2026-05-01|903|2026-05-01|2026-08-31"), S("2|2026-09-01|7|2026-09-01|2027-06-30")}));
    EXPECT_EQ(Rows(S("SELECT IU_DATUMUITSCHRIJVING, LB_TOT FROM INUIT JOIN LOOPBAAN ON LB_INUIT_FK = IU_ID "
                     "WHERE IU_LEERLING_FK = 904")),
              (QStringList{S("2999-06-30|2027-06-30")}));
    EXPECT_EQ(form->CDSTempInKlas->RecordCount(), 1);
    EXPECT_FALSE(Enabled(form, "AServerJob"));
    // The directory is deleted with its contents when this object goes out of scope, so the PDF
    // must be read before the test ends.
    QTemporaryDir out;
    const QString file = out.filePath(S("verslag.pdf"));
    form->ReportExport(S("Verslag Jaaroverdracht"), S("PDF"), file, false);
    EXPECT_TRUE(Pdftext::Text(file).contains(S("Claes"))) << Pdftext::Text(file).toStdString();
    form->close();
    // Closing the form has to clear the job's rows, including anything left for the refused pupil.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBID = %1").arg(job)).toInt(), 0);
}

// Runs the job directly in another user's session with no screen open, so the refusal must come
// from the job itself and not from a disabled action.
TEST_F(VerdelingVirtueleInstellingTest, Job160NeedsTheScreensEditRight)
{
    FServer.CreateUser(S("lezer"), {{S("TVerdelingVirtueleInstellingForm"), 1}});
    const auto lezer = FServer.Login(S("lezer"));
    const int job = Serverjobs::GetJobID(*lezer);
    EXPECT_ANY_THROW(Serverjobs::ExecuteJob(*lezer, 160, job, Serverjobs::CreateJobData({2, 2, -1})));
}

} // namespace
