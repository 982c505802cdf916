// The course-participant statistics of "CVO Zonnedal" on the demo school: the
// older model's screen through the link of its overview, the newer model's
// from the menu "VWO"; their counts per grouping, totals lines and charts,
// the view and its settings, and the prints whose job rows live on the
// server only while the template prints.

#include "Dlgselectospstat.h"
#include "Dlgselectvwostat.h"
#include "Frmstatbrowseinstelling.h"
#include "Frmstatcursperinst.h"
#include "Frmstatvwocursperinst.h"
#include "rtl/Literal.h"

#include "Modaldialogs.h"
#include "Moduletest.h"
#include "Pdftext.h"
#include "Statrijen.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Inifiles.h"
#include "types/Dbchecks.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Lookupedit.h"
#include "widgets/Dockform.h"
#include "widgets/Qumoctrls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>

namespace {

using Statrijen::Bars;
using Statrijen::Rijen;

// Key of the centre the tests work on. The SQL of the school look-up and the expected print
// parameter IS_ID=7701 repeat the number as text, so a change here has to be made there too.
constexpr int cZonnedal = 7701;

// The helpers take the base class TStatCursistenBasisForm, so one set serves both models' screens.
// A test opens a screen, fetches a period with Ophalen and only then reads datasets, charts or the
// totals line, since these show the last fetch.
class StatcursistenTest : public TModuleTest
{
protected:
    StatcursistenTest() : TModuleTest("StatcursistenTest") {}

    void SetUp() override
    {
        TModuleTest::SetUp();
        // The tests ask for their screens by class name or from the menu, so the module has to be
        // loaded before a test body runs.
        LoadModule("figures");
    }

    // The older model's screen through the link of its overview, on the
    // centre.
    TStatCursistenPerInstellingForm* OpenOSP()
    {
        // A QPointer turns null by itself if the overview is destroyed while the action runs. The
        // cast below then gives null and the helper returns null, instead of using a dangling
        // pointer.
        QPointer<TQumoForm> lijst;
        Qumodlg::RunAction(
            [&] { lijst = Mgrdock::NewQumoForm(nullptr, S("TStatBrowseOSPInstellingenForm"), nullptr); });
        auto* overzicht = dynamic_cast<TQumoDBForm*>(lijst.data());
        // The overview has to stand on the centre's row before the link is opened, because the
        // screen takes its institution from that row. A missing row ends in null, which the tests
        // catch with ASSERT_NE.
        if (!overzicht || !overzicht->MainDataSet()->Locate(S("IS_ID"), cZonnedal))
            return nullptr;
        // Stays null when the link opens nothing; the cast passes that null on to the caller.
        TQumoForm* form = nullptr;
        Qumodlg::RunAction([&] { form = overzicht->OpenFormLink(S("Statistieken cursisten")); });
        return dynamic_cast<TStatCursistenPerInstellingForm*>(form);
    }

    TStatVWOCursistenPerInstellingForm* OpenVWO()
    {
        auto* form = OpenFromMenu<TStatVWOCursistenPerInstellingForm>();
        // The menu gives no row to start from, so the centre is set by hand. Without the null
        // check a failed opening would crash here instead of failing at the caller's ASSERT_NE
        // with the dialog texts.
        if (form)
            form->LEInstelling->SetLookupID(cZonnedal);
        return form;
    }

    // Sets both ends of the period before it triggers the fetch, because the fetch works with the
    // dates in the edits at that moment. Changing a date later leaves the results as they are
    // until the next fetch.
    static void Ophalen(TStatCursistenBasisForm* form, const QDate& vanaf, const QDate& tot)
    {
        form->DEVanaf->SetDate(vanaf);
        form->DETot->SetDate(tot);
        Trigger(form, "AFetch");
    }

    // Finds a result by its object name, which must match exactly. An unknown name marks the test
    // as failed but lets it run on with null, so callers test the pointer before they use it.
    TDataSet* Resultaat(TStatCursistenBasisForm* form, const char* naam)
    {
        for (TQumoClientDataSet* dataSet : form->Resultaten())
            if (dataSet->Name() == S(naam))
                return dataSet;
        ADD_FAILURE() << naam;
        return nullptr;
    }

    // Searches the whole widget tree of the form, so it does not matter on which tab page the
    // chart lies. EXPECT_NE does not stop the test: a null chart still comes back to the caller.
    TBarChart* Chart(TStatCursistenBasisForm* form, const char* naam)
    {
        auto* chart = form->findChild<TBarChart*>(S(naam));
        EXPECT_NE(chart, nullptr) << naam;
        return chart;
    }

    // The print rows of the job on the server.
    QStringList PrintRijen(int jobID)
    {
        // Each row becomes one text with its columns joined by bars. J_INTEGER1 holds the id of
        // the group, and sorting on it fixes the order the tests compare: class 95701 comes before
        // 95703. The filter on the job keeps rows of other prints out.
        return Rows(S("SELECT J_JOBTYPE, J_INTEGER1, J_SHORTTEXT1, J_LONGTEXT1, J_INTEGER2, J_INTEGER3, J_INTEGER4, "
                      "J_INTEGER5, J_INTEGER6, J_INTEGER7, J_INTEGER8, J_INTEGER9, J_INTEGER10 FROM JOBDATA "
                      "WHERE J_JOBID = %1 ORDER BY J_INTEGER1")
                        .arg(jobID));
    }

    // Exports the report to PDF; the parameters and the server's print rows
    // as the template saw them.
    QStringList Print(TStatCursistenBasisForm* form, const QString& rapport, const QString& pdf,
                      QStringList* rijen = nullptr)
    {
        // The hook fires in the middle of the export, the one moment at which the job rows can be
        // read. If it never fires, the returned list is empty and the caller's rijen keeps what an
        // earlier print put there.
        QStringList params;
        form->OnGetPrintParams = [&](TQumoForm&, QStringList& lijst) {
            params = lijst;
            if (rijen)
                *rijen = PrintRijen(form->JobID());
        };
        Qumodlg::RunAction([&] { form->ReportExport(rapport, S("PDF"), pdf, false); });
        // The lambda holds references to locals of this method, so the hook must be taken off
        // before the return; a later print would otherwise write into dead variables.
        form->OnGetPrintParams = nullptr;
        return params;
    }
};

TEST_F(StatcursistenTest, TheOverviewsLinkOpensTheOlderModelsScreenOnTheCentre)
{
    auto* form = OpenOSP();
    ASSERT_NE(form, nullptr) << FDialogs.Texts().join(u'|').toStdString();
    EXPECT_EQ(form->Caption(), S("Stat Cursisten per instelling"));
    EXPECT_EQ(form->TabCaption(), S("Cursistenstatistieken per instelling"));
    EXPECT_EQ(form->DefaultBrowserForm(), S("TStatBrowseOSPInstellingenForm"));
    EXPECT_EQ(form->ISID(), cZonnedal);
    // The expected school is read from the database through the centre's own record, so the test
    // does not depend on a fixed school id.
    EXPECT_EQ(form->SCID(), Value(S("SELECT IS_SCHOOL_FK FROM INSTELLING WHERE IS_ID = 7701")).toInt());
    EXPECT_EQ(form->Vanaf(), QDate(2026, 12, 17));
    EXPECT_EQ(form->Tot(), QDate(2026, 12, 17));
    // -1 stands for a screen that has not printed yet. The first print draws a job id, which the
    // screen then keeps for its later prints.
    EXPECT_EQ(form->JobID(), -1);
    EXPECT_TRUE(form->ChartPageShown());
    EXPECT_TRUE(form->CBStatType->isEnabled());
    EXPECT_TRUE(form->AFetch->isEnabled());
    // One type more than in the newer model, which has no credit requests. The same index can
    // therefore mean something else in each: C98 is 7 here and 6 there.
    EXPECT_EQ(form->CBStatType->count(), 9);
    EXPECT_EQ(form->CBStatType->currentText(), S("Inschrijvingen (curricula)"));

    // The study area has a grid but its chart tab is hidden.
    QStringList grids;
    QStringList charts;
    for (int i = 0; i < form->PCGrids->count(); ++i)
        grids << form->PCGrids->tabText(i);
    // count() includes hidden tabs, so each page is asked whether it is visible. That leaves seven
    // chart titles against eight grids.
    for (int i = 0; i < form->PCCharts->count(); ++i)
        if (form->PCCharts->isTabVisible(i))
            charts << form->PCCharts->tabText(i);
    EXPECT_EQ(grids, (QStringList{S("Per Klas"), S("Per Eenheid"), S("Per Adm. groep"), S("Per Opleiding"),
                                  S("Per studiegebied"), S("Per Vrijstelling IG"), S("Per Vestigingsplaats"),
                                  S("Per Lesplaats")}));
    EXPECT_EQ(charts, (QStringList{S("Per Klas"), S("Per Eenheid"), S("Per Adm. Groep"), S("Per Opleiding"),
                                   S("Per Vrijstelling IG"), S("Per Vestigingsplaats"), S("Per Lesplaats")}));

    // "Huidig schooljaar": from 1 September to 31 August of today's year.
    Trigger(form, "ASchooljaar");
    // This action looks at the real date and not at the fixed day the screen opened with. The
    // expected values are therefore worked out with the same functions at run time, so the test
    // holds in any year.
    EXPECT_EQ(form->Vanaf(), Dbchecks::GetSchooljaarStartFrom(QDate::currentDate()));
    EXPECT_EQ(form->Tot(), Dbchecks::GetSchooljaarEndExtFrom(QDate::currentDate()));
    EXPECT_EQ(form->DETot->Date(), form->Tot());
}

TEST_F(StatcursistenTest, TheOlderModelCountsTheCentresCurriculaPerGrouping)
{
    auto* form = OpenOSP();
    ASSERT_NE(form, nullptr);
    Ophalen(form, QDate(2026, 9, 1), QDate(2027, 6, 30));
    FDialogs.Clear();
    const char* velden[] = {"Code", "Omschrijving", "Count", "CountFin", "CountNotFin", "CountPersoon",
                            "CountMan", "CountVrouw", "CountKrediet", "CountC98", "LesurenCursist"};
    const auto rijen = [&](const char* naam) {
        // A dataset that is not found gives an empty list, so the comparison fails as well but
        // nothing is dereferenced.
        TDataSet* ds = Resultaat(form, naam);
        return ds ? Rijen(*ds, {velden[0], velden[1], velden[2], velden[3], velden[4], velden[5], velden[6],
                                velden[7], velden[8], velden[9], velden[10]})
                  : QStringList();
    };
    // Code|description|enrolments|fin.|not fin.|persons|men|women|credit|C98|periods.
    // Friday's NT2 class: Sofie Aydin's curriculum of the second semester
    // (not financeable) and four of Tom Bogaert's, one financeable with a
    // request for credit hours (its unit's 120 periods); Tom is a man and a
    // C98 person. The curricula of her moments have no class unit.
    EXPECT_EQ(rijen("CDSStatKlas"), (QStringList{S("NT2-R1 R1-VR|NT2 richtgraad 1 vrijdag|5|1|4|2|1|1|1|1|120"),
                                                 S("BOEK BK-VR|Boekhouden vrijdag|2|2|0|2|0|2|0|0|80")}));
    // Only the bookkeeping class is given at a lesson place.
    EXPECT_EQ(rijen("CDSStatLesplaats"),
              QStringList{S("Campus Molenwijk|Campus Molenwijk|2|2|0|2|0|2|0|0|80")});
    // The same seven curricula as in the classes, divided otherwise: 6 + 1 against 5 + 2, and 160
    // + 40 periods against 120 + 80. Persons do not add up alike, because someone counts once in
    // each group: 2 + 1 here, 2 + 2 over the classes.
    EXPECT_EQ(rijen("CDSStatVrijstellingIG"),
              (QStringList{S("ST|Standaard inschrijvingsgeld|6|2|4|2|1|1|1|1|160"),
                           S("HV|Halve vrijstelling|1|1|0|1|0|1|0|0|40")}));
    EXPECT_EQ(rijen("CDSStatStudiegebied"), (QStringList{S("TAL|Talen|5|1|4|2|1|1|1|1|120"),
                                                         S("ICT|Informatica|2|2|0|2|0|2|0|0|80")}));
    // Summed over the classes: Sofie Aydin counts in both.
    EXPECT_EQ(form->LTotalen->text(),
              S("Totalen :    Lesuren cursist: 200    Fin.: 3    Niet Fin.: 4    Personen: 4    Mannen: 1    "
                "Vrouwen.: 3    aanvr. Kredieturen.: 1    C98: 1"));

    TDataSet* klas = Resultaat(form, "CDSStatKlas");
    ASSERT_NE(klas, nullptr);
    // The full stops in these labels are intended in the comparison: the totals line above carries
    // them too, while the newer model's label is "Vrouwen" without one.
    EXPECT_EQ(klas->FieldByName(S("CountVrouw"))->DisplayLabel(), S("Vrouwen."));
    EXPECT_EQ(klas->FieldByName(S("CountKrediet"))->DisplayLabel(), S("aanvr. Kredieturen."));
    EXPECT_FALSE(klas->FieldByName(S("ID"))->Visible());

    TBarChart* chart = Chart(form, "BCStatKlas");
    ASSERT_NE(chart, nullptr);
    // By code, whatever the order of the ids.
    EXPECT_EQ(chart->Caption(), S("Inschrijvingen (curricula) per klas"));
    EXPECT_EQ(Bars(*chart), (QStringList{S("Boekhouden vrijdag=2"), S("NT2 richtgraad 1 vrijdag=5")}));
    // Another type redraws the charts from the rows already fetched, with no new fetch. The NT2
    // class drops from 5 curricula to 2 persons, while bookkeeping has 2 of both.
    form->CBStatType->setCurrentIndex(TStatCursistenPerInstellingForm::stPersoonCount);
    EXPECT_EQ(chart->Caption(), S("Personen per klas"));
    EXPECT_EQ(Bars(*chart), (QStringList{S("Boekhouden vrijdag=2"), S("NT2 richtgraad 1 vrijdag=2")}));
    // Stops the test when there are no bars, because the next line takes bar 0 without a check.
    ASSERT_EQ(chart->BarCount(), 2);
    EXPECT_EQ(chart->Bar(0).Color, QColor(Qt::yellow));
    form->CBStatType->setCurrentIndex(TStatCursistenPerInstellingForm::stKredietUren);
    TBarChart* eenheden = Chart(form, "BCStatEenheid");
    ASSERT_NE(eenheden, nullptr);
    // The type applies to the charts of the other groupings too, not just to the class chart. The
    // lesson place has no credit requests and still keeps its bar, with the value 0.
    EXPECT_EQ(eenheden->Caption(), S("Aanvragen kredieturen per eenheid"));
    EXPECT_EQ(Bars(*Chart(form, "BCStatLesplaats")), QStringList{S("Campus Molenwijk=0")});
}

TEST_F(StatcursistenTest, NoEnrolmentsGiveEmptyGridsChartsAndZeroTotals)
{
    auto* form = OpenOSP();
    ASSERT_NE(form, nullptr);
    Ophalen(form, QDate(2030, 9, 1), QDate(2031, 6, 30));
    // This loop and the next go over the form's own lists, so a grouping added to the screen is
    // covered without a change here.
    for (TQumoClientDataSet* dataSet : form->Resultaten())
        EXPECT_EQ(dataSet->RecordCount(), 0) << dataSet->Name().toStdString();
    for (TBarChart* chart : form->BarCharts())
        EXPECT_EQ(chart->BarCount(), 0);
    // An empty result does not blank the totals line: each part stays, with a zero.
    EXPECT_EQ(form->LTotalen->text(),
              S("Totalen :    Lesuren cursist: 0    Fin.: 0    Niet Fin.: 0    Personen: 0    Mannen: 0    "
                "Vrouwen.: 0    aanvr. Kredieturen.: 0    C98: 0"));
}

TEST_F(StatcursistenTest, TheViewAndTheTypeAreTheScreensOwnSettings)
{
    auto* form = OpenOSP();
    ASSERT_NE(form, nullptr);
    form->CBGrafisch->setChecked(false);
    EXPECT_FALSE(form->ChartPageShown());
    EXPECT_FALSE(form->CBStatType->isEnabled());
    // The box is disabled in the grid view but can still be set from code. Its index is saved all
    // the same, so the choice survives while the charts are out of sight.
    form->CBStatType->setCurrentIndex(TStatCursistenPerInstellingForm::stC98);
    TMemIniFile ini{QString()};
    form->DoSaveQumoFormSettings(ini, S("TStatCursistenPerInstellingForm"));
    // The fallback values, true here and -1 below, differ from what is expected, so a key that was
    // not written fails the test instead of passing by its default.
    EXPECT_FALSE(ini.ReadBool(S("TStatCursistenPerInstellingForm"), S("Graphical"), true));
    EXPECT_EQ(ini.ReadInteger(S("TStatCursistenPerInstellingForm"), S("StatType"), -1), 7);

    // Both settings are first turned to the opposite of what was saved, so that only the restore
    // can bring them back.
    form->CBGrafisch->setChecked(true);
    form->CBStatType->setCurrentIndex(0);
    form->DoRestoreQumoFormSettings(ini, S("TStatCursistenPerInstellingForm"));
    EXPECT_FALSE(form->ChartPageShown());
    EXPECT_EQ(form->CBStatType->currentIndex(), 7);

    // What an older version kept in the shared section moves to the
    // screen's; a type that names none gives the first.
    TMemIniFile oud{QString()};
    oud.WriteBool(S("Settings"), S("Graphical"), true);
    oud.WriteInteger(S("Settings"), S("StatType"), 42);
    form->DoRestoreQumoFormSettings(oud, S("TStatCursistenPerInstellingForm"));
    EXPECT_TRUE(form->ChartPageShown());
    // The stored 42 lies outside the nine types, 0 to 8, so the box falls back to index 0 instead
    // of having no selection.
    EXPECT_EQ(form->CBStatType->currentIndex(), 0);
    EXPECT_FALSE(oud.ValueExists(S("Settings"), S("Graphical")));
}

TEST_F(StatcursistenTest, APrintStoresTheGroupingChosenByTheDescriptionOnlyWhileItPrints)
{
    auto* form = OpenOSP();
    ASSERT_NE(form, nullptr);
    Ophalen(form, QDate(2026, 9, 1), QDate(2027, 6, 30));
    QTemporaryDir dir;
    const QString pdf = dir.filePath(S("klas.pdf"));
    QStringList rijen;
    // The word "klas" in the description picks the grouping, so no question appears; the empty
    // dialog list on the next line confirms it.
    const QStringList params = Print(form, S("Statistiek per klas"), pdf, &rijen);
    EXPECT_EQ(FDialogs.Texts(), QStringList());
    // The check for removed rows further on asks for this job id. With -1 it would find nothing
    // anyway and prove nothing, so the test stops here if no id was drawn.
    ASSERT_NE(form->JobID(), -1);
    // type|group|code (ten characters)|description|enrolments|fin.|not fin.|
    // men|women|persons|credit|C98|periods
    EXPECT_EQ(rijen, (QStringList{S("-1|95701|NT2-R1 R1-|NT2 richtgraad 1 vrijdag|5|1|4|1|1|2|1|1|120"),
                                  S("-1|95703|BOEK BK-VR|Boekhouden vrijdag|2|2|0|0|2|2|0|0|80")}));
    EXPECT_TRUE(PrintRijen(form->JobID()).isEmpty());
    // The parameters are looked up one by one, so their order is free. IsSchoolJaar is 1 for a
    // period that counts as a school year and 2 for another, not 1 and 0. September to 30 June
    // counts as one, although the school year itself runs to 31 August.
    for (const QString& verwacht :
         {S("IS_ID=7701"), S("IsSchoolJaar=1"), S("WerkDatum=01/09/2026"), S("TotDatum=30/06/2027"),
          S("Werkjaar=2026"), S("JobID=%1").arg(form->JobID()),
          S("SJ_ID=%1").arg(Dbchecks::GetSchooljaarIDFrom(QDate(2026, 9, 1)))})
        EXPECT_TRUE(params.contains(verwacht)) << verwacht.toStdString() << ": " << params.join(u',').toStdString();
    const QString tekst = Pdftext::Text(pdf);
    for (const char* verwacht : {"Statistiek per klas", "Van 01/09/2026 tot en met 30/06/2027", "NT2 richtgraad 1 vrijdag",
                                 "Boekhouden vrijdag", "120", "Statistiek per klas, schooljaar 2026"})
        EXPECT_TRUE(tekst.contains(S(verwacht))) << verwacht << ": " << tekst.toStdString();

    // The lesson places, under the same job id; the range of the second
    // semester is no school year.
    form->DEVanaf->SetDate(QDate(2027, 2, 1));
    const int job = form->JobID();
    const QStringList lesplaats = Print(form, S("Statistiek per lesplaats"), dir.filePath(S("lp.pdf")), &rijen);
    EXPECT_EQ(form->JobID(), job);
    // Lesson places carry group id 0 here, and the code is cut to ten characters: "Campus
    // Molenwijk" becomes "Campus Mol". The description beside it stays whole.
    EXPECT_EQ(rijen, QStringList{S("-1|0|Campus Mol|Campus Molenwijk|2|2|0|0|2|2|0|0|80")});
    EXPECT_TRUE(lesplaats.contains(S("IsSchoolJaar=2"))) << lesplaats.join(u',').toStdString();
    EXPECT_TRUE(PrintRijen(job).isEmpty());
}

TEST_F(StatcursistenTest, ADescriptionWithoutKeywordAsksAndACancelPrintsNothing)
{
    auto* form = OpenOSP();
    ASSERT_NE(form, nullptr);
    Ophalen(form, QDate(2026, 9, 1), QDate(2027, 6, 30));
    QTemporaryDir dir;
    QStringList items;
    // The handler has to be in place before the export starts, because it answers the question
    // while the export waits for it. It notes the choices and the preselected first one, then
    // cancels.
    Modaldialogs::OnModal<TSelectOSPStatForm>([&items](TSelectOSPStatForm& dialog) {
        for (QRadioButton* keuze : dialog.Keuzes())
            items << keuze->text();
        EXPECT_EQ(dialog.windowTitle(), S("Selecteer statistiek"));
        EXPECT_EQ(dialog.GetSel(), 0);
        dialog.reject();
    });
    // Shows that the cancel comes before the parameters are gathered: the hook must not have run
    // at all.
    bool geprint = false;
    form->OnGetPrintParams = [&geprint](TQumoForm&, QStringList&) { geprint = true; };
    const QString pdf = dir.filePath(S("niets.pdf"));
    Qumodlg::RunAction([&] { form->ReportExport(S("Overzicht cursisten"), S("PDF"), pdf, false); });
    form->OnGetPrintParams = nullptr;
    EXPECT_EQ(items, (QStringList{S("Per klas"), S("Per eenheid"), S("Per adm. groep"), S("Per Opleiding"),
                                  S("Per Studiegebied"), S("Per type vrijstelling inschrijfgeld"),
                                  S("Per vestigingsplaats"), S("Per lesplaats")}));
    EXPECT_FALSE(geprint);
    EXPECT_FALSE(QFile::exists(pdf));
    // A cancelled question draws no job id. The row count that follows therefore searches by job
    // type over the whole table, as there is no job to ask for.
    EXPECT_EQ(form->JobID(), -1);
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBTYPE = -1")).toInt(), 0);
}

TEST_F(StatcursistenTest, TheMenuOpensTheNewerModelsScreenAndAPeriodFillsBothDates)
{
    auto* form = OpenVWO();
    ASSERT_NE(form, nullptr) << FDialogs.Texts().join(u'|').toStdString();
    ASSERT_NE(form->GetMasterBrowserForm(), nullptr);
    EXPECT_EQ(form->GetMasterBrowserForm()->ClassName(), S("TStatBrowseVWOInstellingenForm"));
    EXPECT_EQ(form->Caption(), S("VWO Statistieken: Cursisten per instelling"));
    // This model has no button for the current school year; a reference period fills the dates
    // instead.
    EXPECT_EQ(form->findChild<QAction*>(S("ASchooljaar")), nullptr);
    EXPECT_EQ(form->CBStatType->count(), 8);
    EXPECT_EQ(form->CBStatType->itemText(6), S("C98 personen"));
    QStringList grids;
    for (int i = 0; i < form->PCGrids->count(); ++i)
        grids << form->PCGrids->tabText(i);
    EXPECT_EQ(grids, (QStringList{S("Per Klas"), S("Per Modulevariant"), S("Per Ingerichte Modulevariant"),
                                  S("Per Module"), S("Per Opleidingsvariant"), S("Per Opleiding"), S("Per Tarief"),
                                  S("Per Vestiging"), S("Per Lesplaats")}));

    // Choosing the period changes the values the screen fetches with as well as the date edits, so
    // both are checked. The period runs from 1 September to 31 January.
    form->LEReferteperiode->SetLookupID(98201);
    EXPECT_EQ(form->Vanaf(), QDate(2026, 9, 1));
    EXPECT_EQ(form->Tot(), QDate(2027, 1, 31));
    EXPECT_EQ(form->DEVanaf->Date(), QDate(2026, 9, 1));
    EXPECT_TRUE(form->AFetch->isEnabled());
}

TEST_F(StatcursistenTest, TheNewerModelCountsCareersAndItsTotalsCountEachPersonOnce)
{
    auto* form = OpenVWO();
    ASSERT_NE(form, nullptr);
    Ophalen(form, QDate(2026, 9, 1), QDate(2027, 6, 30));
    FDialogs.Clear();
    const auto rijen = [&](const char* naam) {
        TDataSet* ds = Resultaat(form, naam);
        return ds ? Rijen(*ds, {"Code", "Omschrijving", "Count", "CountFin", "CountNotFin", "CountPersoon", "CountMan",
                                "CountVrouw", "CountC98", "LesurenCursist"})
                  : QStringList();
    };
    // Code|description|careers|fin.|not fin.|persons|men|women|C98|periods.
    // A career of a module variant organised in no class counts in the
    // class with id 0; Tom Bogaert's career is not financeable, and the
    // woman with two careers in the Spanish class counts once there.
    EXPECT_EQ(rijen("CDSStatKlas"),
              (QStringList{S("? ID : 0|? ID : 0|1|1|0|1|1|0|0|0"),
                           S("NT2-A1-MA|Nederlands tweede taal A1 maandagavond|10|10|0|10|0|10|0|1200"),
                           S("SPA-1-DI|Spaans 1 dinsdagavond|11|10|1|10|9|1|2|800")}));
    // The organised module variant named with its class; the one without a
    // class is not among the look-up's.
    EXPECT_EQ(rijen("CDSStatIngModuleVariant"),
              (QStringList{S("NT2-A1.1|Nederlands tweede taal A1 breakthrough (klas: NT2-A1-MA)|10|10|0|10|0|10|0|1200"),
                           S("SPA-1.1|Spaans richtgraad 1 deel 1 (klas: SPA-1-DI)|11|10|1|10|9|1|2|800"),
                           S("? ID : 99203|? ID : 99203|1|1|0|1|1|0|0|0")}));
    // The groups hold 10 + 11 + 1 = 22 careers, which agrees with 21 financeable and 1 not in the
    // totals line. Their persons add up to 21, but that line says 19: someone with careers in
    // several groups counts once there, so it cannot be had by summing a grid.
    EXPECT_EQ(rijen("CDSStatOpleidingsvariant"),
              (QStringList{S("NT2A1|Nederlands tweede taal richtgraad 1|10|10|0|10|0|10|0|1200"),
                           S("SPA1|Spaans richtgraad 1|11|10|1|10|9|1|2|800"),
                           S("BOEK1|Boekhouding basis|1|1|0|1|1|0|0|0")}));
    // The career without tariff is in no tariff group.
    EXPECT_EQ(rijen("CDSStatTarief"), (QStringList{S("STD|Standaardtarief|9|9|0|8|3|5|0|880"),
                                                   S("VERM|Verminderd tarief|6|5|1|6|3|3|2|520"),
                                                   S("WZ|Werkzoekenden vrijgesteld|6|6|0|6|3|3|0|600")}));
    // The code keeps 25 characters of the lesson place.
    EXPECT_EQ(rijen("CDSStatLesplaats"),
              QStringList{S("Hoofdgebouw Stationsstraa|Hoofdgebouw Stationsstraat|21|20|1|19|9|10|2|2000")});
    TDataSet* klas = Resultaat(form, "CDSStatKlas");
    ASSERT_NE(klas, nullptr);
    // The field itself is absent, not merely hidden. The totals line leaves the credit part out as
    // well, and its longer runs of spaces belong to the exact text compared below.
    EXPECT_EQ(klas->FindField(S("CountKrediet")), nullptr);
    EXPECT_EQ(klas->FieldByName(S("CountVrouw"))->DisplayLabel(), S("Vrouwen"));
    // Persons, men and women once each, over all careers.
    EXPECT_EQ(form->LTotalen->text(), S("Totalen :    Lesuren cursist: 2000    Fin.: 21    Niet Fin.: 1        Personen: 19"
                                        "    Mannen: 9    Vrouwen: 10            C98: 2"));
    TBarChart* chart = Chart(form, "BCStatOpleidingsvariant");
    ASSERT_NE(chart, nullptr);
    // The constant comes from this screen's own list of types, as the positions differ between the
    // two models.
    form->CBStatType->setCurrentIndex(TStatVWOCursistenPerInstellingForm::stlesurencursist);
    EXPECT_EQ(chart->Caption(), S("Lesuren cursist per opleidingsvariant"));
    // The bars follow the code, BOEK1 before NT2A1 and SPA1, whereas the grid above has BOEK1
    // last. A group with 0 periods keeps its bar.
    EXPECT_EQ(Bars(*chart), (QStringList{S("Boekhouding basis=0"), S("Nederlands tweede taal richtgraad 1=1200"),
                                         S("Spaans richtgraad 1=800")}));
}

TEST_F(StatcursistenTest, TheNewerModelPrintsTheGroupingItsDescriptionNames)
{
    auto* form = OpenVWO();
    ASSERT_NE(form, nullptr);
    // Stopping at 31 January leaves out part of the Spanish class: 10 careers and 720 periods,
    // against 11 and 800 over the whole school year.
    Ophalen(form, QDate(2026, 9, 1), QDate(2027, 1, 31));
    QTemporaryDir dir;
    QStringList rijen;
    const QString pdf = dir.filePath(S("imv.pdf"));
    // "Ingerichte modulevariant" also contains "modulevariant", and "opleidingsvariant" further on
    // contains "opleiding". The longer name has to win, or the rows of another grouping would be
    // stored.
    const QStringList params = Print(form, S("Statistiek per ingerichte modulevariant"), pdf, &rijen);
    // No credit requests in this model: J_INTEGER8 is 0.
    EXPECT_EQ(rijen, (QStringList{
                         S("-1|97403|NT2-A1.1|Nederlands tweede taal A1 breakthrough (klas: NT2-A1-MA)|10|10|0|0|10|10|0|0|1200"),
                         S("-1|97404|SPA-1.1|Spaans richtgraad 1 deel 1 (klas: SPA-1-DI)|10|9|1|9|1|10|0|2|720"),
                         S("-1|99203|? ID : 992|? ID : 99203|1|1|0|1|0|1|0|0|0")}));
    EXPECT_TRUE(params.contains(S("IsSchoolJaar=2"))) << params.join(u',').toStdString();
    // The school-year id is left out altogether for a period that is no school year, rather than
    // passed empty.
    EXPECT_FALSE(params.join(u',').contains(S("SJ_ID="))) << params.join(u',').toStdString();
    EXPECT_TRUE(PrintRijen(form->JobID()).isEmpty());
    const QString tekst = Pdftext::Text(pdf);
    EXPECT_TRUE(tekst.contains(S("Statistiek per ingerichte modulevariant"))) << tekst.toStdString();
    EXPECT_TRUE(tekst.contains(S("(klas: "))) << tekst.toStdString();

    const QStringList variant =
        Print(form, S("Statistiek per opleidingsvariant"), dir.filePath(S("voo.pdf")), &rijen);
    // The rows replace those of the previous print in rijen. They come by group id, which puts
    // BOEK1 with 99250 last.
    EXPECT_EQ(rijen, (QStringList{S("-1|97401|NT2A1|Nederlands tweede taal richtgraad 1|10|10|0|0|10|10|0|0|1200"),
                                  S("-1|97402|SPA1|Spaans richtgraad 1|10|9|1|9|1|10|0|2|720"),
                                  S("-1|99250|BOEK1|Boekhouding basis|1|1|0|1|0|1|0|0|0")}));
    EXPECT_TRUE(variant.contains(S("JobID=%1").arg(form->JobID()))) << variant.join(u',').toStdString();

    // Without keyword the question offers the nine groupings; OK prints the
    // chosen one.
    QStringList items;
    // The handler chooses by position in the question, and that is not the order of the grid tabs:
    // the tariff is 5 here and 6 among the tabs, and the organised module variant comes last
    // instead of third.
    Modaldialogs::OnModal<TSelectVWOStatForm>([&items](TSelectVWOStatForm& dialog) {
        for (QRadioButton* keuze : dialog.Keuzes())
            items << keuze->text();
        dialog.SetSel(5);
        dialog.accept();
    });
    // No layout of that name: the print fails and its rows go all the same.
    Print(form, S("Overzicht"), dir.filePath(S("tarief.pdf")), &rijen);
    EXPECT_EQ(FDialogs.Texts(), QStringList{S("Er is geen lay-out 'Overzicht.arf' en geen lijst om af te drukken.")});
    EXPECT_EQ(items.size(), 9);
    EXPECT_EQ(items.value(8), S("Per Ingerichte modulevariant"));
    EXPECT_EQ(items.value(5), S("Per tarief"));
    // The rows were stored before the missing layout stopped the print, so the hook could still
    // read them. They hold 8 + 6 + 6 = 20 of the period's 21 careers; the one without tariff is
    // absent.
    EXPECT_EQ(rijen, (QStringList{S("-1|97401|STD|Standaardtarief|8|8|0|3|5|8|0|0|800"),
                                  S("-1|97402|VERM|Verminderd tarief|6|5|1|3|3|6|0|2|520"),
                                  S("-1|97403|WZ|Werkzoekenden vrijgesteld|6|6|0|3|3|6|0|0|600")}));
    // Counts over all jobs of this type, so it covers the failed print as well as the two that
    // succeeded.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBTYPE = -1")).toInt(), 0);
}

} // namespace
