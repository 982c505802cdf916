// The overviews of the test results of class 1A of Sint-Michiels (school
// year 2025, the work date in March 2026): per pupil over the report
// periods (job 237) and per learning area for a period (job 432).

#include "Frmtoetsoverzicht.h"
#include "jobs/Toetsrapportjobs.h"
#include "rtl/Literal.h"

#include "Adminprefs.h"
#include "Datasetkolom.h"
#include "Moduletest.h"
#include "Pdftext.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbgrid.h"
#include "widgets/Drawgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"

#include <QAction>
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QTabWidget>
#include <QTemporaryDir>

namespace {

using namespace Toetsoverzicht;
const auto Column = Datasetkolom::Waarden;

constexpr int cSintMichiels = 2;
constexpr int cKlas1A = 3;
// The number 94601 also occurs below as the key of the period model and of a learning domain.
// These are keys of different tables, so replacing the literals by this constant would mix them
// up.
constexpr int cSeptember = 94601;

// These helpers are tested without a screen or server. The expected filters are compared as exact
// text, so a change in spacing or in the order of the conditions fails here first.
TEST(Toetsoverzichtregels, ModesFiltersAndColumns)
{
    // The area box counts for 1 and the domain box for 2, so both together give 1 + 2 = 3. The
    // same number travels to job 237 as its fourth recorded value.
    EXPECT_EQ(Modus(true, false), 1);
    EXPECT_EQ(Modus(false, true), 2);
    EXPECT_EQ(Modus(true, true), 3);
    // The id -1 stands for "no pupil chosen". Without domain rows there is nothing to hide either,
    // so the filter stays empty.
    EXPECT_EQ(LeerlingFilter(-1, true, false), QString());
    EXPECT_EQ(LeerlingFilter(-1, true, true),
              S("NOT((PL_TYPE=2) AND (PL_POINTER2_FK IS NULL) AND (PL_POINTER3_FK IS NULL))"));
    EXPECT_EQ(LeerlingFilter(13, true, true), S("LL_ID=13AND NOT((PL_POINTER2_FK IS NULL) AND (PL_POINTER3_FK IS NULL))"));
    EXPECT_EQ(DomeinFilter(-1), S("PL_TYPE=2"));
    EXPECT_EQ(DomeinFilter(7), S("PL_POINTER3_FK=7 and PL_TYPE=2"));
    EXPECT_EQ(GebiedFilter(-1), S("PL_TYPE=1"));
    EXPECT_EQ(GebiedFilter(8), S("PL_POINTER2_FK=8 and PL_TYPE=1"));
    // The number is padded to two digits, so 1 gives "01" and 40 gives "40". The result has to
    // match the field names of the result dataset.
    EXPECT_EQ(Kolom(1), S("PL_KOLOM01"));
    EXPECT_EQ(Kolom(40), S("PL_KOLOM40"));
    // Only the consecutive captions from the first count.
    EXPECT_EQ(KolomAantal({}), 1);
    // The result is one more than the run of filled captions at the start: NED and WIS make 2, the
    // empty third one ends the run, and 2 + 1 = 3. WO after the gap no longer counts. An empty
    // list gives 0 + 1 = 1 in the same way.
    EXPECT_EQ(KolomAantal({S("NED"), S("WIS"), QString(), S("WO")}), 3);
    EXPECT_EQ(KolomAantal({QString(), S("WIS")}), 1);
}

// The tests open a screen from the menu, trigger its actions and let the real server jobs fill the
// results. The jobs are wrapped so that a test can check what the screen sent as well as what it
// shows.
class ToetsoverzichtTest : public TModuleTest
{
protected:
    ToetsoverzichtTest() : TModuleTest("ToetsoverzichtTest") {}

    void SetUp() override
    {
        TModuleTest::SetUp();
        LoadModule("testscores");
        Adminprefs::WerkDatum() = QDateTime(QDate(2026, 3, 2), QTime(8, 0));
        for (const int job : {Toetsrapportjobs::JobToetsOverzicht, Toetsrapportjobs::JobResultatenPerLeergebied}) {
            // A copy of the handler is kept before the wrapper is registered under the same
            // number. Looking it up inside the wrapper instead would find the wrapper itself and
            // recurse.
            const TServerJobHandler echt = FServer.Server().JobHandler(job);
            TServerJobHandler opgenomen = echt;
            // The real handler and the job number are captured by value, because the wrapper runs
            // long after this loop's variables are gone. The captured fixture must still exist
            // whenever the job runs.
            opgenomen.Execute = [this, echt, job](TEmbeddedSession& session, int jobID, const QVariant& data) {
                // The job number goes in front of the parameters, so index 0 is the job and the
                // screen's own values start at 1. A run of mode 1 for class 3 is recorded as 237,
                // 2, 3, 1 and a date.
                FUitgevoerd << QVariantList{job} + data.toList();
                FJobIDs << jobID;
                // The real job still does the work, so the screen receives genuine rows and the
                // tests can check both sides.
                return echt.Execute(session, jobID, data);
            };
            FServer.Server().RegisterJobHandler(job, opgenomen);
        }
    }

    // The screen on the classes of Sint-Michiels.
    template <class T>
    T* OpKlassen()
    {
        // T is one of the two overview screens. A null result means the screen did not open, which
        // the tests catch with an ASSERT before using the pointer.
        auto* form = OpenFromMenu<T>();
        if (!form)
            return nullptr;
        // The school is chosen two levels up: the screen hangs under the class browser, and that
        // one under the browser of the schools. Moving the top dataset to school 2 makes its
        // classes available to the screen.
        auto* instellingen = dynamic_cast<TQumoDBForm*>(form->GetMasterBrowserForm()->GetMasterBrowserForm());
        // This has to be an EXPECT. An ASSERT returns without a value, which does not compile in a
        // function that returns a pointer.
        EXPECT_NE(instellingen, nullptr);
        if (instellingen)
            EXPECT_TRUE(instellingen->MainDataSet()->Locate(S("IS_ID"), cSintMichiels));
        return form;
    }

    // Keeps the period columns of the grid, in the order in which the grid reports them, and
    // leaves out the name and description columns.
    static QStringList Zichtbaar(TQumoDBgrid* grid)
    {
        QStringList kolommen;
        for (const QString& veld : grid->VisibleColumns())
            if (veld.startsWith(S("PL_KOLOM")))
                kolommen << veld;
        return kolommen;
    }

    // One entry per job run, with the job number first and then the parameters.
    QList<QVariantList> FUitgevoerd;
    QList<int> FJobIDs;
};

TEST_F(ToetsoverzichtTest, PerAreaOnlyGivesModeOneAndAnUnfilteredPupilTab)
{
    auto* form = OpKlassen<TToetsResultaatOverzichtForm>();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->TabCaption(), S("Overzicht toetsresultaten per leerling"));
    EXPECT_EQ(form->PCTabs()->count(), 0);
    form->LUKlas()->SetLookupID(cKlas1A);
    // A class alone is not enough to fetch: as long as neither box is ticked there is no mode to
    // send.
    EXPECT_FALSE(Enabled(form, "AOphalen"));
    form->CBPerLeergebied()->setChecked(true);
    Trigger(form, "AOphalen");
    ASSERT_EQ(FUitgevoerd.size(), 1) << FDialogs.Texts().join(u'|').toStdString();
    // The fifth value is a date, which the next check tests by type. The comparison is therefore
    // limited to the first four: job, school, class and mode.
    EXPECT_EQ(FUitgevoerd.first().mid(0, 4), (QVariantList{237, cSintMichiels, cKlas1A, 1}));
    EXPECT_TRUE(FUitgevoerd.first().at(4).canConvert<QDateTime>());
    EXPECT_EQ(FDialogs.Count(), 0) << FDialogs.Texts().join(u'|').toStdString();
    EXPECT_TRUE(form->TabZichtbaar(S("Leerling")));
    EXPECT_TRUE(form->TabZichtbaar(S("Leergebied")));
    EXPECT_FALSE(form->TabZichtbaar(S("Leerdomein")));
    // Either no filter text or a filter that is switched off will do, since both leave the rows of
    // all pupils visible.
    EXPECT_TRUE(form->CDSResultaten()->Filter().isEmpty() || !form->CDSResultaten()->Filtered());
    // The test data has two report periods, so two of the period columns are shown. Their headings
    // come from the period codes, as the label "SEP" shows.
    EXPECT_EQ(Zichtbaar(form->GridLeerling()), (QStringList{S("PL_KOLOM01"), S("PL_KOLOM02")}));
    EXPECT_EQ(form->CDSResultaten()->FieldByName(S("PL_KOLOM01"))->DisplayLabel(), S("SEP"));
    EXPECT_FALSE(form->GridLeerling()->ColumnVisible(S("ILM_OMSCHRIJVINGCODE")));
    EXPECT_TRUE(form->GridLeerling()->ColumnVisible(S("ILG_OMSCHRIJVINGCODE")));
    // The class is locked while results are on the screen, so they cannot drift apart from the
    // selection. Emptying the screen unlocks it again further down.
    EXPECT_FALSE(form->LUKlas()->isEnabled());
    // The pupils' area results: Warre (IU 14) has 90 in September.
    ASSERT_TRUE(form->CDSResultaten()->Locate(S("IU_ID"), 14));
    EXPECT_EQ(form->CDSResultaten()->FieldByName(S("PL_KOLOM01"))->AsString(), S("90"));
    EXPECT_TRUE(form->CDSResultaten()->FieldByName(S("ILG_OMSCHRIJVINGCODE"))->AsString().endsWith(S(" - 1")));
    EXPECT_NE(form->CDSResultaten()->FieldByName(S("LL_NaamVoornaam"))->AsString(), S("Locate failed!!!"));
    // Clicking a header does not sort.
    for (TQumoDBgrid* grid : {form->GridLeerling(), form->GridDomein(), form->GridGebied()})
        EXPECT_FALSE(grid->horizontalHeader()->sectionsClickable());

    // The job number is read before the screen is emptied, because the query at the end needs it
    // to look for rows left behind.
    const int job = form->JobID();
    Trigger(form, "ALeegmaken");
    EXPECT_EQ(form->PCTabs()->count(), 0);
    EXPECT_FALSE(form->CDSResultaten()->Active());
    EXPECT_TRUE(form->LUKlas()->isEnabled());
    // A closed dataset says nothing about the server. The count shows that the rows of this run
    // are gone from PUNTENLIJST too.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM PUNTENLIJST WHERE PL_JOBID = %1").arg(job)).toInt(), 0);
}

TEST_F(ToetsoverzichtTest, BothBoxesGiveModeThreeWithTheTabsAndFilters)
{
    auto* form = OpKlassen<TToetsResultaatOverzichtForm>();
    ASSERT_NE(form, nullptr);
    form->LUKlas()->SetLookupID(cKlas1A);
    form->CBPerLeergebied()->setChecked(true);
    form->CBPerLeerdomein()->setChecked(true);
    Trigger(form, "AOphalen");
    ASSERT_EQ(FUitgevoerd.size(), 1) << FDialogs.Texts().join(u'|').toStdString();
    EXPECT_EQ(FUitgevoerd.first().at(3), QVariant(3));
    EXPECT_EQ(form->PCTabs()->count(), 3);
    EXPECT_EQ(form->CDSResultaten()->Filter(),
              S("NOT((PL_TYPE=2) AND (PL_POINTER2_FK IS NULL) AND (PL_POINTER3_FK IS NULL))"));
    // The pupil's summary rows (without area and domain) are hidden.
    for (const QString& gebied : Column(*form->CDSResultaten(), "PL_POINTER2_FK"))
        EXPECT_FALSE(gebied.isEmpty());
    // Sorting by area first and domain after it keeps the domain rows of a pupil together under
    // their area.
    EXPECT_EQ(form->CDSResultaten()->IndexFieldNames(), S("LL_NaamSort;LL_VoornaamSort;ILG_OmschrijvingCodeSort;ILM_OmschrijvingCode"));

    // One pupil: her own rows, without the name column.
    form->LUFilterLeerling()->SetLookupID(Value(S("SELECT IU_LEERLING_FK FROM INUIT WHERE IU_ID = 13")).toLongLong());
    EXPECT_TRUE(form->CDSResultaten()->Filter().startsWith(S("LL_ID=")));
    EXPECT_FALSE(form->GridLeerling()->ColumnVisible(S("LL_NaamVoornaam")));
    for (const QString& iu : Column(*form->CDSResultaten(), "IU_ID"))
        EXPECT_EQ(iu, S("13"));
    ASSERT_TRUE(form->CDSResultaten()->Locate(S("PL_POINTER3_FK"), 94601));
    EXPECT_EQ(form->CDSResultaten()->FieldByName(S("PL_KOLOM01"))->AsString(), S("77,5"));
    EXPECT_EQ(form->CDSResultaten()->FieldByName(S("PL_KOLOM02"))->AsString(), S("85"));
    // A domain row sorts under its area.
    EXPECT_EQ(form->CDSResultaten()->FieldByName(S("ILG_OMSCHRIJVINGCODESORT"))->AsString().isEmpty(), false);

    // The domain and area tabs.
    form->PCTabs()->setCurrentIndex(1);
    EXPECT_EQ(form->CDSResultaten()->Filter(), S("PL_TYPE=2"));
    EXPECT_EQ(form->CDSResultaten()->IndexFieldNames(), S("ILM_OmschrijvingCode;LL_NaamSort;LL_VoornaamSort"));
    form->LUFilterDomein()->SetLookupID(94601);
    EXPECT_EQ(form->CDSResultaten()->Filter(), S("PL_POINTER3_FK=94601 and PL_TYPE=2"));
    // With one domain chosen its description would be the same on all rows, so the column is
    // hidden, just as the name is for a single pupil.
    EXPECT_FALSE(form->GridDomein()->ColumnVisible(S("ILM_OMSCHRIJVINGCODE")));
    form->PCTabs()->setCurrentIndex(2);
    EXPECT_EQ(form->CDSResultaten()->Filter(), S("PL_TYPE=1"));
    EXPECT_EQ(form->CDSResultaten()->IndexFieldNames(), S("ILG_OmschrijvingCode;LL_NaamSort;LL_VoornaamSort"));

    // The print of the area tab.
    QList<QStringList> params;
    // The hook must be set before the export, since the parameters are collected while the report
    // is being made. The export then prints the tab that is current, here the area tab.
    form->OnGetPrintParams = [&](TQumoForm&, QStringList& p) { params << p; };
    QTemporaryDir dir;
    const QString pdf = dir.filePath(S("overzicht.pdf"));
    form->ReportExport(S("Overzicht toetsresultaten"), S("PDF"), pdf, false);
    const QString tekst = Pdftext::Text(pdf);
    EXPECT_TRUE(tekst.contains(S("Overzicht toetsresultaten per leergebied"))) << tekst.toStdString();
    EXPECT_TRUE(tekst.contains(S("SEP"))) << tekst.toStdString();
    ASSERT_FALSE(params.isEmpty());
    EXPECT_TRUE(params.first().contains(S("Mode=3")));
    // No area was chosen on this tab, and -1 reports that. The domain chosen on the other tab does
    // not end up here.
    EXPECT_TRUE(params.first().contains(S("FilterID=-1")));
}

TEST_F(ToetsoverzichtTest, SixPeriodsShowSixColumnsAndHideTheOthers)
{
    // Four periods join the two of the test data. Their PE_KOLOM values 6, 8, 10 and 12 leave
    // gaps, while the overview fills its columns without gaps: FEB has 12 but lands in PL_KOLOM06.
    // The rows must exist before the job runs.
    Exec(S("INSERT INTO PERIODEMODELPERIODE (PE_ID, PE_PERIODEMODEL_FK, PE_CODE, PE_OMSCHRIJVING, PE_VOLGORDE, PE_KOLOM, "
           "PE_AFDRUKSCHAAL, PE_OPTIES) VALUES (94691, 94601, 'NOV', 'November', 6, 6, 10, 0), "
           "(94692, 94601, 'DEC', 'December', 8, 8, 10, 0), (94693, 94601, 'JAN', 'Januari', 10, 10, 10, 0), "
           "(94694, 94601, 'FEB', 'Februari', 12, 12, 10, 0)"));
    auto* form = OpKlassen<TToetsResultaatOverzichtForm>();
    ASSERT_NE(form, nullptr);
    form->LUKlas()->SetLookupID(cKlas1A);
    form->CBPerLeerdomein()->setChecked(true);
    Trigger(form, "AOphalen");
    QStringList zes;
    for (int i = 1; i <= 6; ++i)
        zes << Kolom(i);
    EXPECT_EQ(Zichtbaar(form->GridLeerling()), zes);
    EXPECT_EQ(Zichtbaar(form->GridDomein()), zes);
    EXPECT_EQ(form->CDSResultaten()->FieldByName(S("PL_KOLOM06"))->DisplayLabel(), S("FEB"));
    EXPECT_FALSE(form->GridLeerling()->ColumnVisible(S("PL_KOLOM07")));
    EXPECT_FALSE(form->GridLeerling()->ColumnVisible(S("PL_KOLOM40")));
}

TEST_F(ToetsoverzichtTest, WithoutPeriodsTheJobStaysHeldUntilCleaned)
{
    // Periods that tests or results still refer to are left in place. The new code of the model in
    // the next statement keeps those from being found as well.
    Exec(S("DELETE FROM PERIODEMODELPERIODE WHERE PE_PERIODEMODEL_FK = 94601 AND PE_ID NOT IN "
           "(SELECT TT_PERIODE_FK FROM TOETS) AND PE_ID NOT IN (SELECT TV_PERIODE_FK FROM TOETSVAKRESULTAAT)"));
    Exec(S("UPDATE PERIODEMODEL SET MP_CODE = 'X2025' WHERE MP_ID = 94601"));
    auto* form = OpKlassen<TToetsResultaatOverzichtForm>();
    ASSERT_NE(form, nullptr);
    form->LUKlas()->SetLookupID(cKlas1A);
    form->CBPerLeergebied()->setChecked(true);
    Trigger(form, "AOphalen");
    EXPECT_EQ(FDialogs.Last().Text, S("Geen periodes gevonden!!!"));
    // The job number stays with the screen although there is nothing to show and the class can be
    // chosen again. Code that cleans up must therefore go by the number and not by the visible
    // tabs.
    EXPECT_GT(form->JobID(), 0);
    EXPECT_EQ(form->PCTabs()->count(), 0);
    EXPECT_TRUE(form->LUKlas()->isEnabled());
}

TEST_F(ToetsoverzichtTest, ThePerAreaGridShowsPupilsMedianAndAverage)
{
    auto* form = OpKlassen<TToetsResultatenPerLeergebiedForm>();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->TabCaption(), S("Overzicht resultaten per leergebied"));
    EXPECT_TRUE(form->LBKlas()->font().bold());
    EXPECT_TRUE(form->LUPeriode()->isEnabled()) << FDialogs.Texts().join(u'|').toStdString();
    form->LUKlas()->SetLookupID(cKlas1A);
    form->LUPeriode()->SetLookupID(cSeptember);
    Trigger(form, "AToonResultaten");
    ASSERT_EQ(FUitgevoerd.size(), 1) << FDialogs.Texts().join(u'|').toStdString();
    EXPECT_EQ(FUitgevoerd.first(), (QVariantList{432, cKlas1A, cSeptember}));
    TQumoDrawGrid* grid = form->DGResultaten();
    // isVisibleTo asks whether the grid would show if the form did, so the answer does not depend
    // on the form itself being on the screen.
    EXPECT_TRUE(grid->isVisibleTo(form));
    // A pupil can have more than one LOOPBAAN row in the groups of a class, hence the DISTINCT.
    // The grid has one row per pupil.
    const int leerlingen = Value(S("SELECT COUNT(DISTINCT LB_INUIT_FK) FROM LOOPBAAN JOIN KLASGROEP ON KG_ID = "
                                   "LB_KLASGROEP_FK WHERE KG_KLAS_FK = 3")).toInt();
    // The three extra rows are the heading, the median and the average. With n pupils the heading
    // is row 0, the pupils are rows 1 to n, the median is n + 1 and the average n + 2.
    EXPECT_EQ(grid->RowCount(), leerlingen + 3);
    EXPECT_EQ(grid->ColCount(), 2);
    EXPECT_EQ(grid->ColWidths(0), 150);
    const int laatste = grid->RowCount() - 1;
    // CelTekst takes the column first and then the row. Column 0 holds the names and labels,
    // column 1 the one area with results.
    EXPECT_EQ(form->CelTekst(0, laatste - 1), S("Mediaan"));
    EXPECT_EQ(form->CelTekst(0, laatste), S("Gemiddelde"));
    EXPECT_EQ(form->CelTekst(1, laatste - 1), S("77,5"));
    EXPECT_EQ(form->CelTekst(1, laatste), S("77,5"));
    EXPECT_FALSE(form->CelTekst(1, 0).isEmpty());
    // Bold marks the area heading and the two summary labels. The summary values and the names of
    // the pupils stay in normal type.
    EXPECT_TRUE(form->CelVet(1, 0));
    EXPECT_TRUE(form->CelVet(0, laatste));
    EXPECT_TRUE(form->CelVet(0, laatste - 1));
    EXPECT_FALSE(form->CelVet(1, laatste));
    EXPECT_FALSE(form->CelVet(0, 1));
    const QString pupil = form->CelTekst(0, 1);
    EXPECT_EQ(pupil.count(u' ') >= 1, true) << pupil.toStdString();

    QTemporaryDir dir;
    const QString pdf = dir.filePath(S("perleergebied.pdf"));
    form->ReportExport(S("Afdruk resultaten"), S("PDF"), pdf, false);
    EXPECT_TRUE(Pdftext::Text(pdf).contains(S("Gemiddelde"))) << Pdftext::Text(pdf).toStdString();

    // Another period hides the results at once; again, the held job is cleaned first.
    const int job = form->JobID();
    form->LUPeriode()->SetLookupID(94602);
    EXPECT_FALSE(grid->isVisibleTo(form));
    EXPECT_FALSE(form->CDSResultaten()->Active());
    Trigger(form, "AToonResultaten");
    EXPECT_EQ(form->JobID(), job);
    // The second run reuses the job number, so rows left from September would be counted too. One
    // row per pupil shows that they were removed before October's run or whichever period follows
    // was filled in.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM PUNTENLIJST WHERE PL_JOBID = %1 AND PL_TYPE = 2").arg(job)).toInt(),
              leerlingen);
}

TEST_F(ToetsoverzichtTest, ClosingTheScreenGivesTheBrowserItsHandlerBack)
{
    auto* form = OpKlassen<TToetsResultatenPerLeergebiedForm>();
    ASSERT_NE(form, nullptr);
    auto* browser = dynamic_cast<TQumoDBForm*>(form->GetMasterBrowserForm());
    ASSERT_NE(browser, nullptr);
    // The dataset belongs to the browser and not to the screen, so this pointer can still be used
    // after the screen has been deleted.
    TDataSet* klassen = browser->MainDataSet();
    form->LUKlas()->SetLookupID(cKlas1A);
    // The browser reopening its list empties the class.
    klassen->Close();
    klassen->Open();
    EXPECT_EQ(form->LUKlas()->GetLookupID(), -1);
    form->LUKlas()->SetLookupID(cKlas1A);
    form->LUPeriode()->SetLookupID(cSeptember);
    Trigger(form, "AToonResultaten");
    // The number is kept in a local variable because the form no longer exists when the rows are
    // counted.
    const int job = form->JobID();
    ASSERT_GT(job, 0);
    form->close();
    delete form;
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM PUNTENLIJST WHERE PL_JOBID = %1").arg(job)).toInt(), 0);
    // The browser reopens without calling into the screen that is gone.
    klassen->Close();
    klassen->Open();
    EXPECT_TRUE(klassen->Active());
}

} // namespace
