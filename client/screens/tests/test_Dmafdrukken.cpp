// Report-card batches on the embedded server: models loaded once, data files
// per job, the handler per job or per pupil, sorting, prefetching, web data,
// the printed report card, and filing in the report cabinet.
#include "Dmafdrukken.h"
#include "Rapporthulp.h"

#include "Puntenmodel.h"
#include "Rapporten.h"
#include "Rekenblad.h"
#include "Rekenbladexport.h"
#include "pupils/WebRapAfdruk.h"
#include "pupils/WebRapStylesheet.h"

#include "Adminprefs.h"
#include "Pdftext.h"
#include "Testserver.h"
#include "comn/Qumoutils.h"
#include "db/Qumoclientdataset.h"
#include "docs/Mgrdocument.h"
#include "report/Preparedreport.h"
#include "report/Reportoutput.h"
#include "report/Reportrender.h"
#include "report/Reportstyles.h"
#include "reportview/Reportpreview.h"
#include "reportview/Reportprinting.h"
#include "widgets/Scripteddialogs.h"

#include <QBuffer>
#include <QFile>
#include <QSet>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>

#include <gtest/gtest.h>

#include <functional>

using namespace Rapporthulp;

namespace {

// Serialises an options object through its own SaveToStream into memory. SetUp uses it for both
// the per-row and the overview options, and binds the result to MR_DEFINITIE, so the stored
// definitions have the format the product code itself writes.
template <class T>
QByteArray MapBytes(const T& options)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    options.SaveToStream(buffer);
    return bytes;
}

// Builds the set by turning on the bit at the enum's numeric value. A type listed twice sets the
// same bit again, and an empty list gives an empty set.
TRowTypes Types(std::initializer_list<TRowType> types)
{
    TRowTypes result;
    for (TRowType t : types)
        result.set(size_t(t));
    return result;
}

// The demo school's pupils of a class (LB_ID = IU_ID = LL_ID there), with
// WIS1 grade 100 × pupil id + 1 and WIS2 the same + 2.
QByteArray KlasPunten(const QList<int>& leerlingen)
{
    // The period, subjects and pupils are added first, then AllocatePuntenFromMaps makes room for
    // the grades, and SetPunten fills them in last. Adding a pupil or subject after the allocation
    // would leave it without a place reserved there.
    TKlasPunten punten;
    punten.AddPeriode(S("Periode 1"), S("P1"), 1, 0);
    punten.AddVak(S("Omschrijving WIS1"), S("WIS1"), 111);
    punten.AddVak(S("Omschrijving WIS2"), S("WIS2"), 112);
    for (int ll : leerlingen)
        punten.AddLeerling(ll, ll, ll);
    punten.AllocatePuntenFromMaps();
    // SetPunten takes positions in the order of adding, not ids: i is the pupil, 0 or 1 the
    // subject, 0 the period. Pupil 8 gets 801 for WIS1 and 802 for WIS2. The cast to qint16 limits
    // this formula to pupil ids up to 327, which gives 32702.
    for (int i = 0; i < leerlingen.size(); ++i) {
        punten.SetPunten(i, 0, 0, qint16(leerlingen[i] * 100 + 1));
        punten.SetPunten(i, 1, 0, qint16(leerlingen[i] * 100 + 2));
    }
    return BlobVan(punten);
}

// A layout printing the pupils' names and the P1 cell of each data row in
// the style "Punt".
QByteArray Sjabloon()
{
    // The entity &#34; becomes a quote once the XML is parsed, so the first text reads
    // [Rapport."Naam"]. The data set name Rapport and the field KOLOM1 must match what the tests
    // hand to the renderer. Naam is object 0 of the band and Punt object 1, an order the report
    // card test relies on.
    return S("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
             "<TfrxReport><TfrxReportPage Name=\"Page1\">"
             "<TfrxMasterData Name=\"MasterData1\" Top=\"20\" Height=\"22\" DataSetName=\"Rapport\">"
             "<TfrxMemoView Name=\"Naam\" Left=\"0\" Top=\"0\" Width=\"300\" Height=\"20\" "
             "Text=\"[Rapport.&#34;Naam&#34;] [Rapport.&#34;Voornaam&#34;]\"/>"
             "<TfrxMemoView Name=\"Punt\" Left=\"320\" Top=\"0\" Width=\"100\" Height=\"20\" Style=\"Punt\" "
             "Text=\"[Rapport.&#34;KOLOM1&#34;]\"/>"
             "</TfrxMasterData></TfrxReportPage></TfrxReport>")
        .toUtf8();
}

// Collects the values of one field in the dataset's current order. It moves the cursor and leaves
// it at the end, so a caller that needs a current record has to position the dataset again.
QList<QVariant> Kolom(TQumoClientDataSet& ds, const char* field)
{
    QList<QVariant> result;
    for (ds.First(); !ds.Eof(); ds.Next())
        result << ds.FieldByName(S(field))->Value();
    return result;
}

// A module that counts the models it loads.
class TTelModule : public TAfdrukDataModule
{
public:
    // Raised once per LoadModel call. Several jobs with the same model should leave it at 1, which
    // shows that the loaded model is shared between them.
    int Loads = 0;

protected:
    TAfdrukModel* LoadModel(int modelID) override
    {
        // Counted before the base class does the work, so a load that fails or throws is counted
        // as well.
        ++Loads;
        return TAfdrukDataModule::LoadModel(modelID);
    }
};

// The demo school with a points model and grades for classes 1, 2 and 3,
// print model 1 (report card, per row), 2 (older template), 3 (no
// template), 4 (class overview), and web report 1.
class AfdrukkenTest : public ::testing::Test
{
protected:
    // Order matters here: the server becomes the default before anything uses its session, the
    // fixed tables are emptied before rows with the same ids go in, and the module is initialised
    // after the rows are in place.
    void SetUp() override
    {
        server.MakeDefault();
        // A global setting, fixed so that results don't depend on the day the tests run. The
        // module gets its own working date further down, with the same value.
        Adminprefs::WerkDatum() = QDateTime(QDate(2026, 3, 2), QTime());
        // This fixture's rows in place of the demo school's.
        for (const char* tabel : {"MODELRAPPORT", "WEBRAPPORT", "RAPPORTKOLOMSJABLOON", "RAPPORTAFDRUKSJABLOON",
                                  "RAPPORTFORMULIER", "KLASPUNTEN", "KLASVAKONDERDEEL", "PUNTENMODEL"})
            server.Session()->Exec(S("DELETE FROM ") + S(tabel));
        // The sheet made from this small model is stored as the points model and also supplies the
        // column and row objects for the export options below. The report card test builds the
        // same sheet again to compare styles.
        TKleinModel m;
        TRekenBlad blad;
        m.Model.CreateRekenBlad(blad);
        Exec("INSERT INTO PUNTENMODEL (MU_ID, MU_CODE, MU_SPREADSHEET) VALUES (1, 'PM', :B)", BlobVan(blad));
        // Pupil ids by class: position k belongs to class k + 1, so class 2 holds pupils 7 to 12.
        // The expected calls and grades in the tests follow from these lists.
        const QList<QList<int>> klassen = {{1, 2, 3, 4, 5, 6}, {7, 8, 9, 10, 11, 12}, {13, 14, 15, 16}};
        for (int k = 0; k < klassen.size(); ++k) {
            server.Session()->Exec(S("UPDATE KLAS SET KL_PUNTENMODEL_FK = 1 WHERE KL_ID = %1").arg(k + 1));
            // The single arg call fills both %1 markers, so KP_ID and KP_KLAS_FK get the same
            // number. The blob goes in as parameter :B.
            Exec(S("INSERT INTO KLASPUNTEN (KP_ID, KP_KLAS_FK, KP_PUNTEN) VALUES (%1, %1, :B)").arg(k + 1),
                 KlasPunten(klassen[k]));
        }
        // Finds the column of period 1, the id given to P1 in KlasPunten. A negative index stops
        // SetUp at the assertion below, and the test body is then not run.
        const int p1 = blad.ColInfo().IndexOfTypeID(1, ctPeriode);
        ASSERT_GE(p1, 0);
        TRekenBladExportOptions rij;
        // Restricts the export to subject-part rows. With two subjects, the six pupils of class 2
        // give 12 data rows, and the one exported column becomes KOLOM1.
        rij.SetRowTypes(Types({rtVakOnderdeel}));
        rij.ExportCols().Add()->AssignCol(blad.ColInfo().Items(p1));
        TOverzichtRekenBladExportOptions overzicht;
        // The overview names a single cell by column and row: period P1 of subject 111, which is
        // WIS1. A report from this model therefore shows 701 for pupil 7, the WIS1 grade.
        TExportCell* cel = overzicht.ExportCells().Add();
        cel->AssignCol(blad.ColInfo().Items(p1));
        cel->AssignRow(blad.RowInfo().Items(blad.RowInfo().IndexOfTypeID(111, rtVakOnderdeel)));

        // One template row, referred to by models 1 and 4 and by the web report.
        Exec("INSERT INTO RAPPORTFORMULIER (RF_ID, RF_CODE, RF_TYPE, RF_FORMULIER) VALUES (1, 'RAP', 2, :B)",
             Sjabloon());
        Exec("INSERT INTO MODELRAPPORT (MR_ID, MR_CODE, MR_OMSCHRIJVING, MR_TYPE, MR_RAPPORTFORMULIER_FK, "
             "MR_DEFINITIE) VALUES (1, 'RAP1', 'Rapport', 2, 1, :B)",
             MapBytes(rij));
        // Here the template bytes sit in the model row itself, with no link to RAPPORTFORMULIER
        // and no export definition. Model 3 below has neither kind of template, so preparing it
        // must fail.
        Exec("INSERT INTO MODELRAPPORT (MR_ID, MR_CODE, MR_TYPE, MR_FORMULIER) VALUES (2, 'OUD', 1, :B)",
             QByteArray("oud sjabloon"));
        server.Session()->Exec(S("INSERT INTO MODELRAPPORT (MR_ID, MR_CODE, MR_TYPE) VALUES (3, 'LEEG', 2)"));
        Exec("INSERT INTO MODELRAPPORT (MR_ID, MR_CODE, MR_TYPE, MR_RAPPORTFORMULIER_FK, MR_DEFINITIE) "
             "VALUES (4, 'OVZ', 3, 1, :B)",
             MapBytes(overzicht));
        server.Session()->Exec(S("INSERT INTO WEBRAPPORT (RA_ID, RA_CODE, RA_OMSCHRIJVING, RA_RAPPORTFORMULIER_FK) "
                                 "VALUES (1, 'WEB', 'Webrapport', 1)"));
        dm.InitDatamodule(nullptr);
        dm.SetWerkDatum(QDate(2026, 3, 2));
        // Records a call as class:pupils:enrolment. A job printed once for the whole class gives
        // "2::-1", with no pupil ids and enrolment -1; a job printed per pupil gives "2:8:8". The
        // cancel flag is left alone, so the batch runs on.
        dm.OnPrintReport = [this](TAfdrukDataModule*, TReportPrintJob* job, bool&) {
            Calls << S("%1:%2:%3").arg(job->Klas()).arg(job->LLIDS()).arg(job->IU_ID());
            DataFiles << job->DataFile();
        };
    }

    void Exec(const QString& sql, const QByteArray& blob)
    {
        server.Session()->Exec(sql, {TParamValue{S("B"), blob}});
    }
    void Exec(const char* sql, const QByteArray& blob) { Exec(S(sql), blob); }

    // A prepared job of class 2 and model 1 for the enrolment, exporting a
    // file of that name and contents in `dir`.
    TReportPrintJob* KastJob(const QTemporaryDir& dir, const char* name, const QByteArray& contents, int iuID)
    {
        // The file is written first, and the enrolment and export path are set by hand after
        // preparing. This puts the job in the state that filing needs without running Printjobs.
        const QString file = dir.filePath(S(name));
        Schrijf(file, contents);
        TReportPrintJob* job = dm.AddJob(2, -1, 0, 1);
        dm.PreparePrinting();
        job->SetIU_ID(iuID);
        job->SetExportFile(file);
        return job;
    }

    // Returns void because ASSERT_TRUE can't be used in a function with a result. Opening with
    // WriteOnly empties an existing file, which the filing test uses to replace an export. The
    // contents are flushed when f goes out of scope.
    static void Schrijf(const QString& file, const QByteArray& contents)
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(contents);
    }

    // Runs the work and returns the message of the exception it throws, or an empty string when it
    // throws none. Comparing with QString() is thus the check for success. Exceptions not derived
    // from std::exception pass through.
    static QString Fout(const std::function<void()>& work)
    {
        try {
            work();
        } catch (const std::exception& e) {
            return QString::fromUtf8(e.what());
        }
        return QString();
    }

    // Declared before dm, so the server is built first and destroyed last, and it outlives the
    // module that works with it.
    TTestServer server;
    TTelModule dm;
    QStringList Calls;
    // Filled in step with Calls: entry i is the data file of call i, and it is empty for a job
    // that fetched no data.
    QStringList DataFiles;
};

} // namespace

TEST(Dmafdrukken, ModeNames)
{
    using Dmafdrukken::JobModeNames;
    EXPECT_EQ(JobModeNames(TJobMode::jmPrint), S("Afdruk"));
    EXPECT_EQ(JobModeNames(TJobMode::jmPreview), S("Afdrukvoorbeeld"));
    EXPECT_EQ(JobModeNames(TJobMode::jmNaarKast), S("PDF naar kast"));
    EXPECT_EQ(JobModeNames(TJobMode::jmExport), S("PDF export"));
}

TEST(Dmafdrukken, TemplatesAreFoundFromTheLastAndDeletedWithTheirItem)
{
    QTemporaryDir dir;
    const QString a = dir.filePath(S("a.arf"));
    const QString b = dir.filePath(S("b.arf"));
    // The files have to exist on disk beforehand, otherwise the final checks that they are gone
    // would pass without the list deleting anything.
    for (const QString& f : {a, b}) {
        QFile file(f);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    {
        // The inner block ends the list's life before the files are checked, since its destruction
        // is what removes them.
        TFormulieren lijst;
        lijst.AddFormulier(a)->SetRFID(5);
        lijst.AddFormulier(b)->SetRFID(5);
        lijst.Items(1)->SetMRID(9);
        // Both items carry RFID 5 and the search must give index 1, the last added. A search from
        // the front would give 0. Without a match the index is -1 and the lookup by id returns
        // nullptr.
        EXPECT_EQ(lijst.IndexOfRFID(5), 1);
        EXPECT_EQ(lijst.IndexOfMRID(9), 1);
        EXPECT_EQ(lijst.IndexOfRFID(6), -1);
        EXPECT_EQ(lijst.FormulierByMRID(7), nullptr);
        EXPECT_EQ(lijst.FormulierByRFID(5)->FileName(), b);
    }
    EXPECT_FALSE(QFile::exists(a));
    EXPECT_FALSE(QFile::exists(b));
}

TEST_F(AfdrukkenTest, ThreeClassesWithOneModelLoadItOnceAndPrintInClassOrder)
{
    for (int klas : {1, 2, 3})
        dm.AddJob(klas, -1, klas, 1);
    dm.PreparePrinting();
    dm.Printjobs(false);
    EXPECT_EQ(dm.Loads, 1);
    // One call per class, in the order the jobs were added. The three data files must be
    // different, and they must still exist after Printjobs returns because they are read back
    // below.
    EXPECT_EQ(Calls, (QStringList{S("1::-1"), S("2::-1"), S("3::-1")}));
    EXPECT_EQ(QSet<QString>(DataFiles.begin(), DataFiles.end()).size(), 3);
    for (const QString& f : DataFiles)
        EXPECT_TRUE(QFile::exists(f)) << f.toStdString();

    // The data file of class 2: one row per pupil and subject part, the P1
    // grade of the part.
    TQumoClientDataSet data;
    // DataFiles[1] belongs to the second call, class 2. Its 12 records are six pupils times two
    // subject parts.
    data.LoadFromFile(DataFiles[1]);
    EXPECT_EQ(data.RecordCount(), 12);
    ASSERT_NE(data.FindField(S("KOLOM1")), nullptr);
    // A search on two fields: the names are joined by a semicolon and the values follow in the
    // same order. Pupil 8 with WIS2 has 8 × 100 + 2 = 802, which the file holds as the formatted
    // text 802,00.
    ASSERT_TRUE(data.Locate(S("LL_ID;VAKCODE"), QVariantList{8, S("WIS2")}));
    EXPECT_EQ(data.FieldByName(S("IU_ID"))->AsInteger(), 8);
    EXPECT_EQ(data.FieldByName(S("KOLOM1"))->AsString(), S("802,00"));
}

TEST_F(AfdrukkenTest, AnOlderModelFetchesNothingAndIsPrintedOnce)
{
    TReportPrintJob* job = dm.AddJob(2, -1, 0, 2);
    // Cabinet mode with Printjobs(true) prints a model 1 job per pupil. With this model the same
    // settings must give one call for the class and an empty data file name.
    job->SetMode(TJobMode::jmNaarKast);
    dm.PreparePrinting();
    dm.Printjobs(true);
    EXPECT_EQ(Calls, QStringList{S("2::-1")});
    EXPECT_EQ(job->DataFile(), QString());
    // The template has become a file holding exactly the bytes of MR_FORMULIER, without
    // conversion.
    QFile sjabloon(job->AfdrukModel()->Formulier()->FileName());
    ASSERT_TRUE(sjabloon.open(QIODevice::ReadOnly));
    EXPECT_EQ(sjabloon.readAll(), QByteArray("oud sjabloon"));
}

TEST_F(AfdrukkenTest, CabinetJobsArePrintedPerPupilInTheDatasetsOrder)
{
    TReportPrintJob* gekozen = dm.AddJob(2, -1, 0, 1);
    gekozen->SetMode(TJobMode::jmNaarKast);
    // Pupil 15 is in class 3, so of these two ids just 12 is printed for class 2.
    gekozen->SetLLIDS(S("12,15"));
    TReportPrintJob* alle = dm.AddJob(2, -1, 0, 1);
    alle->SetMode(TJobMode::jmNaarKast);
    alle->SetSortField(S("LL_VOORNAAMSORT,LL_NAAMSORT"));
    dm.AddJob(2, -1, 0, 1)->SetMode(TJobMode::jmPrint);
    dm.PreparePrinting();
    dm.Printjobs(true);
    // Eight calls: one for the chosen pupil, six for the class sorted by first name, and one for
    // the print job, which is not split per pupil although Printjobs gets true.
    EXPECT_EQ(Calls, (QStringList{S("2:12:12"),
                                  // arthur, elise, jules, louise, marie, mathis
                                  S("2:8:8"), S("2:9:9"), S("2:10:10"), S("2:11:11"), S("2:7:7"), S("2:12:12"),
                                  // the print job: once, for the class
                                  S("2::-1")}));
    // The sort field was set with a comma, but the dataset takes index fields separated by
    // semicolons, so the module has to convert it.
    EXPECT_EQ(dm.CDSKlasLeerlingen()->IndexFieldNames(), S("LL_VOORNAAMSORT;LL_NAAMSORT"));
    // The data file holds the whole class.
    TQumoClientDataSet data;
    // This file belongs to the job that printed pupil 12 alone, yet it holds pupils 7 to 12.
    // Choosing pupils limits the calls, not the data, so a handler must filter on the pupil
    // itself.
    data.LoadFromFile(DataFiles[0]);
    QSet<int> ll;
    for (data.First(); !data.Eof(); data.Next())
        ll << data.FieldByName(S("LL_ID"))->AsInteger();
    EXPECT_EQ(ll, (QSet<int>{7, 8, 9, 10, 11, 12}));
}

TEST_F(AfdrukkenTest, SortFieldsSeparatedByCommasSortThePupils)
{
    TReportPrintJob* job = dm.AddJob(2, -1, 0, 1);
    job->SetMode(TJobMode::jmNaarKast);
    job->SetSortField(S("LL_NAAMSORT,LL_VOORNAAMSORT"));
    dm.PreparePrinting();
    dm.Printjobs(true);
    EXPECT_EQ(dm.CDSKlasLeerlingen()->IndexFieldNames(), S("LL_NAAMSORT;LL_VOORNAAMSORT"));
    // claes, de smet, dubois, goossens, hermans, wouters
    EXPECT_EQ(Calls, (QStringList{S("2:7:7"), S("2:10:10"), S("2:11:11"), S("2:8:8"), S("2:12:12"), S("2:9:9")}));
}

TEST_F(AfdrukkenTest, AModelWithoutTemplateStopsTheBatch)
{
    dm.AddJob(1, -1, 0, 3);
    dm.AddJob(2, -1, 0, 1);
    // The second job is valid, but preparing throws on the first, so nothing gets printed. A model
    // id that doesn't exist gives the same message as a model without a template. The template
    // dataset must not stay open after the failure.
    EXPECT_EQ(Fout([&] { dm.PreparePrinting(); }), S("Geen formulier beschikbaar voor afdrukmodel ID 3"));
    TTelModule ander;
    ander.AddJob(1, -1, 0, 99);
    EXPECT_EQ(Fout([&] { ander.PreparePrinting(); }), S("Geen formulier beschikbaar voor afdrukmodel ID 99"));
    EXPECT_FALSE(dm.CDSFormulier()->Active());
}

TEST_F(AfdrukkenTest, DataIsFetchedOnceAndPrefetchedDataIsPrinted)
{
    TReportPrintJob* job = dm.AddJob(2, -1, 0, 1);
    dm.PreparePrinting();
    dm.FetchJobData(job, nullptr);
    // Fetching isn't repeatable: a second fetch for the same job throws instead of overwriting the
    // data file.
    EXPECT_EQ(Fout([&] { dm.FetchJobData(job, nullptr); }), S("Internal error: Job data already fetched"));

    TTelModule vooraf;
    vooraf.InitDatamodule(nullptr);
    vooraf.SetWerkDatum(QDate(2026, 3, 2));
    vooraf.SetPrefetchData(true);
    QStringList calls;
    vooraf.OnPrintReport = [&](TAfdrukDataModule*, TReportPrintJob* j, bool&) {
        calls << j->LLIDS() + S("@") + j->DataFile();
    };
    TReportPrintJob* kast = vooraf.AddJob(2, -1, 0, 1);
    kast->SetMode(TJobMode::jmNaarKast);
    kast->SetLLIDS(S("9,8"));
    vooraf.PreparePrinting();
    // With prefetching on, the data file is known right after PreparePrinting. Both calls below
    // must name this same file, and they follow the order of the given ids, 9 before 8.
    const QString file = kast->DataFile();
    ASSERT_FALSE(file.isEmpty());
    vooraf.Printjobs(true);
    EXPECT_EQ(calls, (QStringList{S("9@") + file, S("8@") + file}));
}

TEST_F(AfdrukkenTest, TheCancelFlagStopsBeforeTheNextJob)
{
    for (int klas : {1, 2, 3})
        dm.AddJob(klas, -1, 0, 1)->SetMode(TJobMode::jmNaarKast);
    dm.OnPrintReport = [this](TAfdrukDataModule*, TReportPrintJob* job, bool& cancel) {
        Calls << job->LLIDS();
        // Set on the first call, yet the other five pupils of class 1 still follow: the flag is
        // looked at between jobs, not between pupils. That gives 6 calls, where an uncancelled
        // batch would give 16.
        cancel = true;
    };
    dm.PreparePrinting();
    dm.Printjobs(true);
    // All pupils of the first class, none of the others.
    EXPECT_EQ(Calls.size(), 6);
}

TEST_F(AfdrukkenTest, TheReportCardPrintsNamesAndGradesInTheSheetsStyle)
{
    TReportPrintJob* job = dm.AddJob(2, -1, 0, 4);
    dm.PreparePrinting();
    dm.Printjobs(false);
    const QString sjabloon = job->AfdrukModel()->Formulier()->FileName();

    // The style file beside the template: the sheet's styles.
    TReportStyles styles;
    ASSERT_TRUE(styles.LoadFromFile(Reportstyles::StyleFileName(sjabloon)));
    TRekenBlad blad;
    TKleinModel().Model.CreateRekenBlad(blad);
    // Fatal on a difference, because the loop below uses one index for both lists.
    ASSERT_EQ(styles.Count(), blad.StyleDefs().Count());
    for (int i = 0; i < styles.Count(); ++i) {
        const TStyleDef* def = blad.StyleDefs().Items(i);
        SCOPED_TRACE(i);
        EXPECT_EQ(styles.Item(i).Name, def->Name());
        EXPECT_EQ(styles.Item(i).Font.Name, def->FontDef().Name());
        // Points become pixels at 96 per inch, negative as a font height that measures the
        // characters: 9 points gives 9 × 96 / 72 = 12, so -12, and 10 points gives 13.33, rounded
        // to -13.
        EXPECT_EQ(styles.Item(i).FontHeight, -qRound(def->FontDef().Size() * 96.0 / 72.0));
        EXPECT_EQ(styles.Item(i).Font.Bold, def->FontDef().Style().testFlag(fdsBold));
    }

    TQumoClientDataSet data;
    data.LoadFromFile(job->DataFile());
    TReportLoadLog log;
    std::shared_ptr<TReportLayout> layout = Reportlayout::LoadFromFile(sjabloon, log);
    ASSERT_TRUE(Reportstyles::ApplyStylesBeside(sjabloon, *layout));
    // Object 1 of the band is the Punt memo of the template. Its font must now come from the style
    // file, applied after the layout was loaded.
    const TReportObject& punt = layout->Pages[0].Bands[0].Objects[1];
    EXPECT_EQ(punt.Font.Name, styles.Find(S("Punt"))->Font.Name);
    TReportRenderer renderer;
    renderer.SetLayout(layout);
    // The name has to equal the one in the template's band and expressions. The renderer gets a
    // pointer, so data must stay alive until Prepare has run.
    renderer.SetDataSet(S("Rapport"), &data);
    TPreparedReport report = renderer.Prepare();
    QTemporaryDir dir;
    TReportOutputRequest request;
    request.Mode = TReportOutputMode::omExport;
    request.FileName = dir.filePath(S("rapport.pdf"));
    Reportoutput::Output(report, request);
    const QString text = Pdftext::Text(request.FileName);
    // First and last pupil of class 2 by id, with their WIS1 grades: 7 × 100 + 1 and 12 × 100 + 1.
    for (const char* verwacht : {"Claes Marie", "701", "Hermans Mathis", "1201"})
        EXPECT_TRUE(text.contains(S(verwacht))) << verwacht << "\n" << text.toStdString();
}

TEST_F(AfdrukkenTest, WebDataBecomesFieldsOfTheFirstElement)
{
    TWebAfdrukDataModule web;
    web.InitDatamodule(nullptr);
    web.SetWerkDatum(QDate(2026, 3, 2));
    TReportPrintJob* job = web.AddLLJob(2, -1, S("8"), 0, 1);
    // The second element has its keys in another order and lacks one, so values must be matched by
    // name and not by position.
    job->SetJSONWebData(S("{\"data\":[{\"naam\":\"Goossens\",\"Volgorde\":2,\"é\":\"Élise\"},"
                          "{\"Volgorde\":1,\"naam\":\"Wouters\"}]}"));
    web.PreparePrinting();
    EXPECT_TRUE(job->AfdrukModel()->WebModel());
    EXPECT_FALSE(job->AfdrukModel()->NewModel());
    web.FetchJobData(job, nullptr);
    TQumoClientDataSet data;
    data.LoadFromFile(job->DataFile());
    // The first element decides the number, order and types of the fields. naam comes before
    // Volgorde as in the text; sorting the keys by character code would put the capital V first.
    ASSERT_EQ(data.FieldDefs().Count(), 3);
    EXPECT_EQ(data.FieldDefs().Items(0).Name, S("naam"));
    EXPECT_EQ(data.FieldDefs().Items(0).DataType, TFieldType::ftString);
    EXPECT_EQ(data.FieldDefs().Items(0).Size, 4096);
    EXPECT_EQ(data.FieldDefs().Items(1).DataType, TFieldType::ftInteger);
    EXPECT_EQ(Kolom(data, "naam"), (QList<QVariant>{S("Goossens"), S("Wouters")}));
    // The rows keep the order of the array. Volgorde is ordinary data here and does not sort them.
    EXPECT_EQ(Kolom(data, "Volgorde"), (QList<QVariant>{2, 1}));
    // Accented text stays as it came; a missing key leaves the field empty.
    EXPECT_EQ(Kolom(data, "é"), (QList<QVariant>{S("Élise"), QVariant()}));

    // Five shapes that are refused: an array at the top, no data key, data that isn't an array, an
    // element that isn't an object, and text that isn't JSON. Preparing still succeeds; the error
    // comes when the data is fetched.
    for (const char* fout : {"[1,2]", "{\"rows\":[]}", "{\"data\":{}}", "{\"data\":[1]}", "geen json"}) {
        TWebAfdrukDataModule m;
        m.InitDatamodule(nullptr);
        TReportPrintJob* j = m.AddJob(2, -1, 0, 1);
        j->SetJSONWebData(S(fout));
        m.PreparePrinting();
        EXPECT_EQ(Fout([&] { m.FetchJobData(j, nullptr); }), S("Invalid JSON")) << fout;
    }
    // No data: an empty data file.
    TWebAfdrukDataModule leeg;
    leeg.InitDatamodule(nullptr);
    TReportPrintJob* j = leeg.AddJob(2, -1, 0, 1);
    leeg.PreparePrinting();
    // Without any JSON the fetch still writes a file that loads as a dataset with no records, so a
    // handler can open it as usual.
    leeg.FetchJobData(j, nullptr);
    TQumoClientDataSet niets;
    niets.LoadFromFile(j->DataFile());
    EXPECT_EQ(niets.RecordCount(), 0);
}

// ------------------------------------------------------------------ cabinet

TEST_F(AfdrukkenTest, TheCabinetMustBeOfferedAndLinkedToEnrolments)
{
    TMgrJobNaarKast kast;
    // InitKast checks first that the cabinet is offered on the named form, then that it is linked
    // to the enrolment. The same object can be initialised again after a failure, and it then sees
    // the changed KAST row.
    EXPECT_EQ(Fout([&] { kast.InitKast(S("TOnbekendForm")); }), S("De kast LLRAP is niet beschikbaar in dit scherm."));
    server.Session()->Exec(S("UPDATE KAST SET K_LINKTABEL = 'LEERLING', K_LINKVELD = 'LL_ID' WHERE K_CODE = 'LLRAP'"));
    EXPECT_EQ(Fout([&] { kast.InitKast(S("TLeerlingFicheForm")); }),
              S("De rapporten kast is niet gekoppeld aan INUIT.IU_ID"));
    // Lower case names must be accepted too, so the link is compared without regard to case.
    server.Session()->Exec(S("UPDATE KAST SET K_LINKTABEL = 'inuit', K_LINKVELD = 'iu_id' WHERE K_CODE = 'LLRAP'"));
    EXPECT_EQ(Fout([&] { kast.InitKast(S("TLeerlingFicheForm")); }), QString());
}

TEST_F(AfdrukkenTest, FilingAgainUpdatesTheLaterMatchingDocumentInPlace)
{
    Adminprefs::WerkDatum() = QDateTime(QDate(2026, 3, 2), QTime());
    const int jaar = Adminprefs::WerkJaar();
    TMgrJobNaarKast kast;
    kast.InitKast(S("TLeerlingFicheForm"));
    QTemporaryDir dir;
    TReportPrintJob* job = KastJob(dir, "rapport 12.pdf", "%PDF-1.4 eerste", 12);
    job->SetDescription(S("Rapport maart"));
    EXPECT_FALSE(kast.BestaatInKast(job));
    // Filed twice: the second filing replaces the first.
    kast.PlaatsInKast(job, 1);
    kast.PlaatsInKast(job, 1);
    // A filed report is found by enrolment, model code, working year and the number passed to
    // PlaatsInKast. Year and code are joined in the first reference and the number is the second,
    // so these references must stay stable for a later filing to find the document.
    TDocument* eerste = kast.FindDocument(12, S("RAP1"), jaar, 1);
    ASSERT_NE(eerste, nullptr);
    EXPECT_EQ(eerste->GetReferentie1(), QString::number(jaar) + S("RAP1"));
    EXPECT_EQ(eerste->GetReferentie2(), S("1"));
    EXPECT_EQ(eerste->GetOmschrijving(), S("Rapport maart"));
    EXPECT_EQ(eerste->GetFileName(), S("rapport 12.pdf"));
    TDocumenten docs;
    DocumentManager().GetDocumentenForSource(*kast.Kast(), 12, docs);
    // Still one document after two filings, so the second updated the record instead of adding
    // one.
    ASSERT_EQ(docs.Count(), 1);

    // A second matching document (as an earlier version could leave): the
    // later one is the one replaced.
    auto tweede = kast.CreateDocument(job, 1);
    tweede->SetOmschrijving(S("tweede"));
    ASSERT_TRUE(kast.TryUpload(job, *tweede));
    DocumentManager().SaveDocument(*tweede);
    const qint64 tweedeID = tweede->GetID();
    // Same path with new contents, so the next filing can be recognised by its bytes.
    Schrijf(job->ExportFile(), "%PDF-1.4 nieuw");
    job->SetDescription(S("Rapport juni"));
    kast.PlaatsInKast(job, 1);
    docs.Clear();
    DocumentManager().GetDocumentenForSource(*kast.Kast(), 12, docs);
    // Still two documents: the filing added none. The checks below show that the later one kept
    // its id and received the new contents.
    ASSERT_EQ(docs.Count(), 2);
    TDocument* later = kast.FindDocument(job);
    ASSERT_NE(later, nullptr);
    EXPECT_EQ(later->GetID(), tweedeID);
    QTemporaryDir uit;
    const QString kopie = uit.filePath(S("kopie.pdf"));
    DocumentManager().CopyDocumentFromKast(kopie, *later);
    QFile k(kopie);
    ASSERT_TRUE(k.open(QIODevice::ReadOnly));
    EXPECT_EQ(k.readAll(), QByteArray("%PDF-1.4 nieuw"));
}

TEST_F(AfdrukkenTest, ACopyThatFailsAndIsGivenUpLeavesNoRecord)
{
    TMgrJobNaarKast kast;
    kast.InitKast(S("TLeerlingFicheForm"));
    QTemporaryDir dir;
    // The cabinet takes PDF files only.
    TReportPrintJob* job = KastJob(dir, "rapport.txt", "geen pdf", 11);
    TScriptedDialogs dialogs;
    // The copy is refused, so the user is asked. The answers are Yes and then No, and exactly two
    // dialogs may appear. The script must exist before PlaatsInKast, which waits for these
    // answers.
    dialogs.ExpectQuestion(mrYes, "kopieren van het document naar de kast");
    dialogs.ExpectQuestion(mrNo, "Wilt U opnieuw proberen ?");
    kast.PlaatsInKast(job, 1);
    EXPECT_EQ(dialogs.Verify(), "");
    EXPECT_EQ(dialogs.Records().size(), 2);
    EXPECT_EQ(dialogs.Records().at(0).Type, mtWarning);
    TDocumenten docs;
    DocumentManager().GetDocumentenForSource(*kast.Kast(), 11, docs);
    // Giving up must not leave a document record behind without its file.
    EXPECT_EQ(docs.Count(), 0);
}

// ------------------------------------------------------------------ the demo school

// What a printed report card looks like on the demo school: the class
// overview of 6A exported to PDF, and the report card of one pupil shown in
// the preview and saved from there.
TEST(DmafdrukkenDemo, TheDemoClassPrintsItsOverviewAndReportCards)
{
    // Uses its own server instead of the fixture, so the demo school's own models stay in place.
    // There model 2 is the class overview and model 1 the report card.
    TTestServer server;
    server.MakeDefault();
    QTemporaryDir dir;
    Adminprefs::WerkDatum() = QDateTime(QDate(2026, 3, 2), QTime());
    TAfdrukDataModule dm;
    dm.InitDatamodule(nullptr);
    dm.SetWerkDatum(QDate(2026, 3, 2));
    QStringList pdfs;
    dm.OnPrintReport = [&](TAfdrukDataModule*, TReportPrintJob* job, bool&) {
        TQumoClientDataSet data;
        data.LoadFromFile(job->DataFile());
        // The data file covers the class and Printjobs(false) doesn't split per pupil, so the
        // preview narrows the data here. The filter becomes LL_ID = 9 and is written for a job
        // with one pupil id.
        if (job->Mode() == TJobMode::jmPreview && !job->LLIDS().isEmpty())
            data.MaybeApplyFilter(S("LL_ID = ") + job->LLIDS());
        const QString sjabloon = job->AfdrukModel()->Formulier()->FileName();
        TReportLoadLog log;
        std::shared_ptr<TReportLayout> layout = Reportlayout::LoadFromFile(sjabloon, log);
        Reportstyles::ApplyStylesBeside(sjabloon, *layout);
        TReportRenderer renderer;
        renderer.SetLayout(layout);
        renderer.SetDataSet(S("Rapport"), &data);
        const TPreparedReport report = renderer.Prepare();
        // Named after the number of files made so far: 0.pdf for the overview, then 1.pdf for the
        // report card. The path is added to the list after the file has been written.
        const QString pdf = dir.filePath(QString::number(pdfs.size()) + S(".pdf"));
        if (job->Mode() == TJobMode::jmPreview) {
            auto* preview = new TReportPreviewForm(report, nullptr);
            preview->SaveAsPDF(pdf);
            delete preview;
        } else {
            TReportOutputRequest request;
            request.Mode = TReportOutputMode::omExport;
            request.FileName = pdf;
            Reportoutput::Output(report, request);
        }
        pdfs << pdf;
    };
    dm.AddJob(2, -1, 0, 2)->SetMode(TJobMode::jmExport);
    TReportPrintJob* kaart = dm.AddJob(2, -1, 0, 1);
    kaart->SetMode(TJobMode::jmPreview);
    kaart->SetLLIDS(S("9"));
    dm.PreparePrinting();
    dm.Printjobs(false);
    ASSERT_EQ(pdfs.size(), 2);
    const QString overzicht = Pdftext::Text(pdfs[0]);
    for (const char* verwacht : {"Klasoverzicht periode 1", "Claes Marie", "701,00", "702,00", "Wouters Elise", "901,00"})
        EXPECT_TRUE(overzicht.contains(S(verwacht))) << verwacht << "\n" << overzicht.toStdString();
    const QString rapport = Pdftext::Text(pdfs[1]);
    for (const char* verwacht : {"Rapport periode 1", "Leerling 9", "Getallenkennis", "901,00", "902,00"})
        EXPECT_TRUE(rapport.contains(S(verwacht))) << verwacht << "\n" << rapport.toStdString();
    // 701 is the grade of pupil 7. It is in the class data but must be missing from the report
    // card of pupil 9, which shows that the filter worked.
    EXPECT_FALSE(rapport.contains(S("701,00")));
}

TEST_F(AfdrukkenTest, AWebReportWritesTheRecipesFontStylesBesideItsTemplate)
{
    TWebRapAfdrukRecept recept;
    TWebRapStyleDefs* defs = recept.StyleSheet()->GetFontTypeStyleSheet()->GetStyleDefs();
    // Makes sure there is a definition at index 0 to change, whether or not a new recipe starts
    // with some.
    if (defs->Count() == 0)
        defs->Add()->SetName(S("Punt"));
    TWebRapFontDef* font = defs->GetDef(0)->FontDef();
    ASSERT_NE(font, nullptr);
    font->SetName(S("Courier"));
    font->SetSize(9);
    font->SetStyle(WebRapStyleBit(TWebRapFontDefStyle::fdsItalic));
    font->SetColor(0x0000FF); // red, as 00BBGGRR
    // SaveToBlob writes to a dataset field, so a one-field dataset in memory serves as carrier.
    // The record has to be appended before the field is written and posted before its bytes are
    // read.
    TQumoClientDataSet blob;
    blob.FieldDefs().Add(S("B"), TFieldType::ftBlob);
    blob.CreateDataSet();
    blob.Append();
    recept.SaveToBlob(blob.FieldByName(S("B")));
    blob.Post();
    Exec("UPDATE WEBRAPPORT SET RA_SAMENSTELLING = :B WHERE RA_ID = 1", blob.FieldByName(S("B"))->AsBytes());

    TWebAfdrukDataModule web;
    web.InitDatamodule(nullptr);
    TReportPrintJob* job = web.AddJob(2, -1, 0, 1);
    web.PreparePrinting();
    TReportStyles styles;
    // The style file is already there after PreparePrinting; neither fetching nor printing is
    // needed for it.
    ASSERT_TRUE(styles.LoadFromFile(Reportstyles::StyleFileName(job->AfdrukModel()->Formulier()->FileName())));
    ASSERT_EQ(styles.Count(), defs->Count());
    EXPECT_EQ(styles.Item(0).Name, defs->GetDef(0)->GetName());
    EXPECT_EQ(styles.Item(0).Font.Name, S("Courier"));
    // 9 points × 96 / 72 = 12 pixels, negative as a character height. The colour 0x0000FF has its
    // red in the lowest byte and so must come out as QColor(255, 0, 0), not as blue.
    EXPECT_EQ(styles.Item(0).FontHeight, -12);
    EXPECT_TRUE(styles.Item(0).Font.Italic);
    EXPECT_FALSE(styles.Item(0).Font.Bold);
    EXPECT_EQ(styles.Item(0).Font.Color, QColor(255, 0, 0));
}
