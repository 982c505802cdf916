// Printing the pupil cards of chosen classes, on the demo school with the
// work date 17/12/2026: Sint-Michiels (institution 2) has in 2026-2027 the
// classes 1A (6) with the pupils enrolled on 01/09/2026 (enrolments 21 to
// 26) and 2A (7) with those enrolled since 2025 (13 to 16).

#include "Afdrukregistratie.h"
#include "Frmafdrukregistratie.h"
#include "Frmafdruksteekkaart.h"
#include "Regpupiladmin.h"
#include "rtl/Literal.h"

#include "Moduletest.h"
#include "Pdftext.h"
#include "school/Schooljobs.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"

#include <QAction>
#include <QCheckBox>
#include <QTabWidget>
#include <QTemporaryDir>

namespace {

using TForm = TAfdrukSteekkaartForm;

// Drives the card printing screen through its widgets and reads the outcome back from its
// datasets, the JOBDATA rows and the text of the exported PDF. Open brings up the form for
// institution 2, VinkKlas ticks classes on page 0 of PCMain, and page 1 then shows the pupils
// those ticks yield. The rows of one form in JOBDATA share its JobID, so a test keeps that number
// to query them, even after the form has closed.
class AfdrukSteekkaartKlassenTest : public TModuleTest
{
protected:
    AfdrukSteekkaartKlassenTest() : TModuleTest("AfdrukSteekkaartKlassenTest") {}

    // GoogleTest builds a new fixture object for each test, so the registration is repeated here
    // and not shared between tests.
    void SetUp() override
    {
        TModuleTest::SetUp();
        Regpupiladmin::Register(FormManager());
    }

    // The checks are EXPECTs because a fatal ASSERT cannot stand in a function that returns a
    // value. A failed opening comes back as null, so callers assert on the result before they use
    // the form.
    TForm* Open()
    {
        auto* form = OpenFromList<TForm>("TLLHulpBrowseISForm", "IS_ID", 2);
        if (form != nullptr) {
            EXPECT_EQ(form->InstellingID(), 2);
            // The form must have its job as soon as it opens, before a class is ticked.
            EXPECT_GT(form->JobID(), 0);
        }
        return form;
    }

    // Takes the class id as stored in J_INTEGER1, not a row number. A failed ASSERT leaves only
    // this helper: the calling test runs on with the class unticked.
    static void VinkKlas(TForm* form, int klas)
    {
        TDataSet* klassen = form->CDSKlassen;
        ASSERT_TRUE(klassen->Locate(S("J_INTEGER1"), klas)) << klas;
        // RecNo counts from 1 and the model's rows from 0, so the first class (RecNo 1) is row 0.
        // The row comes from the record Locate stopped on, so the cursor may not move in between.
        form->findChild<TQumoDBgrid*>(S("GRKlassen"))->Model().SetRowChecked(klassen->RecNo() - 1, true);
    }

    // Walks the pupil list to its end and so leaves the cursor there; a test that needs a certain
    // pupil afterwards has to Locate it.
    static QList<int> Inschrijvingen(TForm* form)
    {
        QList<int> ids;
        TDataSet* lijst = form->CDSLeerlingen;
        for (lijst->First(); !lijst->Eof(); lijst->Next())
            ids << lijst->FieldByName(S("IU_ID"))->AsInteger();
        // Sorted so that the comparison does not depend on the order of the list. Duplicates stay
        // in, so a pupil listed twice makes it fail.
        std::sort(ids.begin(), ids.end());
        return ids;
    }

    // Joins the distinct card kinds found under the job: one kind gives "0" or "1", a mix would
    // show a comma, and no rows at all give an empty string.
    QString Kaartsoorten(int job)
    {
        return Rows(S("SELECT DISTINCT J_INTEGER3 FROM JOBDATA WHERE J_JOBTYPE = 84 AND J_TYPERECORD = 2 AND J_JOBID = %1")
                        .arg(job))
            .join(S(","));
    }
};

TEST_F(AfdrukSteekkaartKlassenTest, TheScreenIsUnderItsMenuPath)
{
    // Stays null when the class is not registered; the ASSERT below then stops the test before the
    // pointer is used.
    const TQumoFormDef* gevonden = nullptr;
    for (const TQumoFormDef* def : FormManager().FormDefs())
        if (def->ClassName() == S("TAfdrukSteekkaartForm"))
            gevonden = def;
    ASSERT_NE(gevonden, nullptr);
    EXPECT_EQ(gevonden->MenuPath, S("Hulpschermen|Controle|Steekkaarten secundair afdrukken"));
    EXPECT_EQ(gevonden->TopMenu, S("Leerlingen"));
}

TEST_F(AfdrukSteekkaartKlassenTest, TheSameInstitutionAgainRebuildsNothing)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->CDSKlassen->RecordCount(), 2);
    // The row ids are kept, not just their number: a list deleted and filled again with the same
    // two classes would have the same count.
    const QStringList rijen = Rows(S("SELECT J_ID FROM JOBDATA WHERE J_JOBTYPE = 14 AND J_JOBID = %1").arg(form->JobID()));
    form->findChild<TQumoLookupEdit*>(S("LEInstelling"))->SetLookupID(2);
    EXPECT_EQ(Rows(S("SELECT J_ID FROM JOBDATA WHERE J_JOBTYPE = 14 AND J_JOBID = %1").arg(form->JobID())), rijen);
    // Another institution replaces the class list under the same job.
    const int job = form->JobID();
    form->findChild<TQumoLookupEdit*>(S("LEInstelling"))->SetLookupID(1);
    EXPECT_EQ(form->JobID(), job);
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBTYPE = 14 AND J_JOBID = %1").arg(job)).toInt(),
              form->CDSKlassen->RecordCount());
    EXPECT_TRUE(form->close());
}

TEST_F(AfdrukSteekkaartKlassenTest, DateOptionsExcludeEachOtherAndChooseThePupils)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    auto* ingeschreven = form->findChild<QCheckBox*>(S("CBIngeschrevenNa"));
    auto* uitgeschreven = form->findChild<QCheckBox*>(S("CBUitgeschrevenNa"));
    auto* datum = form->findChild<TQumoDBDateEdit*>(S("DEDatum"));
    // Modus follows the boxes: 0 with neither ticked, 1 for CBIngeschrevenNa, 2 for
    // CBUitgeschrevenNa. The boxes are worked with click(), which also emits clicked as a user's
    // click does; setChecked would emit only toggled.
    EXPECT_EQ(form->Modus(), 0);
    EXPECT_FALSE(datum->isEnabled());
    ingeschreven->click();
    EXPECT_EQ(form->Modus(), 1);
    EXPECT_TRUE(datum->isEnabled());
    // One click has to take the form from 1 straight to 2, clearing the other box on the way.
    uitgeschreven->click();
    EXPECT_FALSE(ingeschreven->isChecked());
    EXPECT_EQ(form->Modus(), 2);
    uitgeschreven->click();
    EXPECT_EQ(form->Modus(), 0);
    EXPECT_FALSE(datum->isEnabled());

    // Without an option: every pupil of the ticked classes.
    VinkKlas(form, 6);
    VinkKlas(form, 7);
    auto* pages = form->findChild<QTabWidget*>(S("PCMain"));
    // The pupil list is read after turning to page 1, so each change below goes back to page 0
    // first and then forward again.
    pages->setCurrentIndex(1);
    EXPECT_EQ(Inschrijvingen(form), (QList<int>{13, 14, 15, 16, 21, 22, 23, 24, 25, 26}));
    // Enrolled after 31/08/2026: only 1A's.
    pages->setCurrentIndex(0);
    ingeschreven->click();
    // The limit is the day before 1A's enrolment date of 01/09/2026, so its six pupils pass. The
    // four of 2A, enrolled since 2025, drop out although their class is still ticked.
    datum->SetDate(QDate(2026, 8, 31));
    pages->setCurrentIndex(1);
    EXPECT_EQ(Inschrijvingen(form), (QList<int>{21, 22, 23, 24, 25, 26}));
    // Only 2A ticked.
    pages->setCurrentIndex(0);
    // This second click unticks the option. With the date still in force, ticking 2A alone would
    // leave no pupil at all.
    ingeschreven->click();
    // VinkKlas only adds ticks, so both classes are cleared before 2A is ticked again.
    Trigger(form, "AGeenKlassen");
    VinkKlas(form, 7);
    pages->setCurrentIndex(1);
    EXPECT_EQ(Inschrijvingen(form), (QList<int>{13, 14, 15, 16}));
    EXPECT_TRUE(form->close());
}

TEST_F(AfdrukSteekkaartKlassenTest, CardReportsSendTheirKindForTheTickedPupilsAndTheJobsGoOnClose)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    VinkKlas(form, 7);
    auto* pages = form->findChild<QTabWidget*>(S("PCMain"));
    pages->setCurrentIndex(1);
    // Clears the pupil ticks so that enrolment 14 is the only one printed.
    Trigger(form, "AGeenLeerlingen");
    ASSERT_TRUE(form->CDSLeerlingen->Locate(S("IU_ID"), 14));
    form->findChild<TQumoDBgrid*>(S("GRLeerlingen"))->Model().SetRowChecked(form->CDSLeerlingen->RecNo() - 1, true);
    const int job = form->JobID();
    const std::pair<const char*, const char*> rapporten[] = {{"Steekkaart voltijds", "0"}, {"Steekkaart deeltijds", "1"}};
    for (const auto& [rapport, soort] : rapporten) {
        SCOPED_TRACE(rapport);
        QString gezien;
        // The kinds are read in this hook because the card rows are gone by the time ReportExport
        // returns. It is set anew in each round, as it writes to that round's gezien.
        form->OnAfterPrint = [&](TQumoForm&, const QString&) { gezien = Kaartsoorten(job); };
        QTemporaryDir out;
        const QString file = out.filePath(S("kaart.pdf"));
        form->ReportExport(S(rapport), S("PDF"), file, false);
        EXPECT_EQ(gezien, S(soort));
        const QString tekst = Pdftext::Text(file);
        EXPECT_TRUE(tekst.contains(S("Van den Broeck"))) << tekst.toStdString();
        // Vermeulen is in the same class but not ticked, so the name shows whether the ticks are
        // followed.
        EXPECT_FALSE(tekst.contains(S("Vermeulen"))) << tekst.toStdString();
        // After the print only the card data goes; both lists stay.
        EXPECT_EQ(Kaartsoorten(job), QString());
        EXPECT_TRUE(form->CDSLeerlingen->Active());
    }
    EXPECT_TRUE(form->close());
    // Counts rows of every job type, so the class and pupil lists must be gone too.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBID = %1").arg(job)).toInt(), 0);
}

// --- registration sheets -----------------------------------------------------------------------

class AfdrukRegistratieTest : public TModuleTest
{
protected:
    AfdrukRegistratieTest() : TModuleTest("AfdrukRegistratieTest") {}

    void SetUp() override
    {
        TModuleTest::SetUp();
        Regpupiladmin::Register(FormManager());
        Schooljobs::RegisterSchoolJobs(FServer.Server());
    }

    TAfdrukRegistratieForm* Open()
    {
        return OpenFromList<TAfdrukRegistratieForm>("TLLHulpBrowseISForm", "IS_ID", 2);
    }

    // Setting the tick on a class that already has it changes nothing, so this also works on the
    // freshly opened form, where every class is ticked.
    static void VinkKlas(TAfdrukRegistratieForm* form, int klas)
    {
        TDataSet* klassen = form->CDSKlassen;
        ASSERT_TRUE(klassen->Locate(S("J_INTEGER1"), klas)) << klas;
        form->findChild<TQumoDBgrid*>(S("GRKlassen"))->Model().SetRowChecked(klassen->RecNo() - 1, true);
    }

    // The job types used below are 14 for the class list, 179 for the pupil list and 80 for the
    // sheet rows that exist only around a print.
    int JobRijen(int job, int soort)
    {
        return Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBID = %1 AND J_JOBTYPE = %2").arg(job).arg(soort)).toInt();
    }
};

TEST_F(AfdrukRegistratieTest, TheScreenIsUnderItsMenuPathAndItsBaseIsNot)
{
    QStringList klassen;
    for (const TQumoFormDef* def : FormManager().FormDefs()) {
        klassen << def->ClassName();
        if (def->ClassName() == S("TAfdrukRegistratieForm")) {
            EXPECT_EQ(def->MenuPath, S("Hulpschermen|Controle|Registraties afdrukken"));
            EXPECT_EQ(def->TopMenu, S("Leerlingen"));
        }
    }
    // Also guards the checks inside the loop, which would be skipped silently if the class were
    // not registered.
    EXPECT_TRUE(klassen.contains(S("TAfdrukRegistratieForm")));
    EXPECT_FALSE(klassen.contains(S("TKlassikaleAfdrukForm")));
}

TEST_F(AfdrukRegistratieTest, PrintsTheSheetsOfTheTickedPupilsAndCleansEveryJob)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    ASSERT_GT(form->JobID(), 0);
    EXPECT_EQ(form->Caption(), S("LL Hulpschermen Registraties afdrukken"));
    // Every class comes ticked; only 2A stays.
    EXPECT_EQ(form->CDSKlassen->GetCheckedCount(), 2);
    Trigger(form, "AGeenKlassen");
    VinkKlas(form, 7);
    // Printing from the class tab builds the pupil list first.
    const int job = form->JobID();
    QTemporaryDir out;
    const QString file = out.filePath(S("registratie.pdf"));
    // Starts at -1 so that a hook that is never called cannot pass for a print without rows.
    int fiches = -1;
    // The hook stays set for the second export below, where it overwrites the 52 of the first with
    // 39.
    form->OnAfterPrint = [&](TQumoForm&, const QString&) { fiches = JobRijen(job, 80); };
    form->ReportExport(S(Afdrukregistratie::RapportVoltijds), S("PDF"), file, false);
    // Four pupils of 2A: a heading and twelve month rows each.
    EXPECT_EQ(fiches, 4 * 13);
    const QString tekst = Pdftext::Text(file);
    for (const char* naam : {"Vermeulen", "Van den Broeck", "Aerts", "De Backer"})
        EXPECT_TRUE(tekst.contains(S(naam))) << naam << tekst.toStdString();
    EXPECT_EQ(JobRijen(job, 80), 0);
    // The pupil list outlives the print: one row for each of the four pupils.
    EXPECT_EQ(JobRijen(job, 179), 4);

    // Only the pupils still ticked.
    auto* pages = form->findChild<QTabWidget*>(S("PCMain"));
    pages->setCurrentIndex(1);
    ASSERT_TRUE(form->CDSLeerlingen->Locate(S("IU_ID"), 13));
    // Enrolment 13 is Vermeulen, whose name must then be missing from the second PDF, written to
    // the same path.
    form->findChild<TQumoDBgrid*>(S("GRLeerlingen"))->Model().SetRowChecked(form->CDSLeerlingen->RecNo() - 1, false);
    form->ReportExport(S(Afdrukregistratie::RapportDeeltijds), S("PDF"), file, false);
    EXPECT_EQ(fiches, 3 * 13);
    EXPECT_FALSE(Pdftext::Text(file).contains(S("Vermeulen")));

    // Another institution cleans the lists of the first.
    form->findChild<TQumoLookupEdit*>(S("LEInstelling"))->SetLookupID(1);
    EXPECT_EQ(JobRijen(job, 179), 0);
    // Class 7 belongs to institution 2, so its row may not remain in the class list of institution
    // 1.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBID = %1 AND J_JOBTYPE = 14 AND J_INTEGER1 = 7").arg(job))
                  .toInt(),
              0);
    EXPECT_TRUE(form->close());
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBID = %1").arg(job)).toInt(), 0);
}

TEST_F(AfdrukRegistratieTest, EnrolledFromADateKeepsOnlyThoseEnrolledSince)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    VinkKlas(form, 6);
    VinkKlas(form, 7);
    auto* pages = form->findChild<QTabWidget*>(S("PCMain"));
    pages->setCurrentIndex(1);
    EXPECT_EQ(form->CDSLeerlingen->RecordCount(), 10);
    pages->setCurrentIndex(0);
    form->findChild<QCheckBox*>(S("CBIngeschrevenVanaf"))->click();
    // The limit is 1A's enrolment date itself. "Vanaf" includes that day, so its six pupils stay
    // and the four of 2A go; a strict "after" would leave none.
    form->findChild<TQumoDBDateEdit*>(S("DEVanaf"))->SetDate(QDate(2026, 9, 1));
    pages->setCurrentIndex(1);
    EXPECT_EQ(form->CDSLeerlingen->RecordCount(), 6);
    EXPECT_TRUE(form->close());
}

} // namespace
