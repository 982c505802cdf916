// Where a prepared report goes: the four print modes, the print manager's
// options and temporary files, the preview window and the PDF viewer.

#include "Reporttesting.h"

#include "comn/Qumoutils.h"
#include "report/Appqumoglue.h"
#include "widgets/Pdfviewer.h"
#include "report/Printmanager.h"
#include "report/Reportoutput.h"
#include "reportview/Reportpreview.h"
#include "report/Reportrender.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QPointer>
#include <QFile>
#include <QFileInfo>
#include <QSpinBox>
#include <QTemporaryDir>

using namespace Reporttesting;

namespace {

// Renders the grouped layout for a fresh set of pupils; perClass is the number of pupils in each
// class, so a larger value makes a longer report. Tests that page through a report pass 8 to get
// past one page.
TPreparedReport GroupedReport(int perClass)
{
    // Static, so the data set outlives both the renderer and this call. The next call destroys it
    // and puts its own in its place, so a report from an earlier call must not be used with its
    // old data set.
    static std::unique_ptr<TDataSet> pupils;
    pupils = MakePupils(perClass);
    TReportRenderer renderer;
    renderer.LoadLayoutFromFile(DataFile(QStringLiteral("groepen.xml")));
    renderer.SetDataSet(QStringLiteral("Leerlingen"), pupils.get());
    return renderer.Prepare();
}

// Runs the action and gives the message of the EQumoError it raises. An empty result means that no
// such error came, which is why a check for failure compares with the text or asks for a non-empty
// one. An exception of another type is not caught here and fails the test.
QString ErrorOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const EQumoError& e) {
        return e.Message();
    }
    return QString();
}

class ReportOutputTest : public ::testing::Test
{
protected:
    // A fatal failure in SetUp makes googletest skip the test body, so no test writes to a folder
    // that could not be made.
    void SetUp() override { ASSERT_TRUE(Dir.isValid()); }
    // The hook and the print manager are shared by the whole process. The hooks set below capture
    // locals of their test by reference, so one left behind would write to variables that no
    // longer exist. Freeing the manager lets the next test start without one.
    void TearDown() override
    {
        Reportoutput::SetCabinetHook({});
        Printmanager::FreePrintManager();
    }
    // googletest builds a new fixture for each test, so each gets its own folder, removed with its
    // contents after TearDown.
    QTemporaryDir Dir;
};

} // namespace

TEST_F(ReportOutputTest, ExportAndCabinetModesWritePdf)
{
    const TPreparedReport report = GroupedReport(3);
    TReportOutputRequest request;
    request.Mode = Reportoutput::ModeFromInt(3);
    // Neither "sub" nor "map" exists yet: the export has to create the folders on the way to the
    // file.
    request.FileName = Dir.filePath(QStringLiteral("sub/map/rapport.pdf"));
    // An export opens no window, so the result is null; the preview mode returns its form here.
    EXPECT_EQ(Reportoutput::Output(report, request), nullptr);
    EXPECT_EQ(PdfPages(request.FileName), report.PageCount());
    EXPECT_TRUE(PdfText(request.FileName).contains(QStringLiteral("Klas 1B")));

    request.FileName.clear();
    EXPECT_EQ(ErrorOf([&] { Reportoutput::Output(report, request); }),
              QStringLiteral("Er is geen bestandsnaam opgegeven voor de PDF-export."));

    // The cabinet mode needs the cabinet; without it nothing is pretended.
    request.Mode = TReportOutputMode::omDocumentCabinet;
    request.Description = QStringLiteral("Rapport 1A");
    request.LinkID = 77;
    EXPECT_EQ(ErrorOf([&] { Reportoutput::Output(report, request); }),
              QStringLiteral("Het documentenkastje is niet beschikbaar: het rapport kan er niet in bewaard worden."));

    QString handed;
    int pages = 0;
    // The pages are counted inside the hook because the file is gone once Output returns. The path
    // is kept in "handed" to check that afterwards.
    Reportoutput::SetCabinetHook([&](const QString& pdf, const TReportOutputRequest& r) {
        handed = pdf;
        pages = PdfPages(pdf);
        EXPECT_EQ(r.Description, QStringLiteral("Rapport 1A"));
        EXPECT_EQ(r.LinkID, 77);
    });
    Reportoutput::Output(report, request);
    EXPECT_EQ(pages, report.PageCount());
    EXPECT_FALSE(QFileInfo::exists(handed)); // the PDF went to the cabinet, the file goes

    // A cabinet that refuses leaves no file behind either.
    Reportoutput::SetCabinetHook([&](const QString& pdf, const TReportOutputRequest&) {
        handed = pdf;
        Qumoutils::RaiseClientError(QStringLiteral("Kast vol"));
    });
    // The error raised in the hook reaches the caller with its text unchanged, and the temporary
    // file is still removed on that way out.
    EXPECT_EQ(ErrorOf([&] { Reportoutput::Output(report, request); }), QStringLiteral("Kast vol"));
    EXPECT_FALSE(QFileInfo::exists(handed));

    EXPECT_EQ(ErrorOf([] { Reportoutput::ModeFromInt(4); }), QStringLiteral("Onbekende afdrukwijze 4."));
}

TEST_F(ReportOutputTest, PrintingUsesThePrintManagersOptions)
{
    // Holds because TearDown freed the manager of the test before; MaybeInitAppPrint creates one,
    // and a second call keeps the same object.
    EXPECT_EQ(Printmanager::PrintManager(), nullptr);
    Appqumoglue::MaybeInitAppPrint();
    TPrintManager* pm = Printmanager::PrintManager();
    ASSERT_NE(pm, nullptr);
    Appqumoglue::MaybeInitAppPrint();
    EXPECT_EQ(Printmanager::PrintManager(), pm);

    const TPreparedReport report = GroupedReport(3);
    const QString file = Dir.filePath(QStringLiteral("printer.pdf"));
    {
        // The guard pushes a set of options and pops it at the closing brace, so the file name and
        // the copies must be set after it is made. With OutputFileName filled in, the print goes
        // to that file and needs no printer.
        TPrintOptionsGuard guard(*pm);
        pm->Options().OutputFileName = file;
        pm->Options().Copies = 2;
        EXPECT_TRUE(Reportoutput::Print(report));
    }
    EXPECT_TRUE(PdfText(file).contains(QStringLiteral("Algemeen totaal")));
    EXPECT_TRUE(pm->Options().OutputFileName.isEmpty()); // popped

    // Push with and without the current options; a stray pop gives the defaults.
    pm->Options().PrinterName = QStringLiteral("Secretariaat");
    // Traced by depth: "Secretariaat" is set at 0, push(true) copies it to 1, push(false) starts 2
    // with defaults. ShowPrinterSetup is set at 2, so the first pop drops it, and the second
    // returns to 0 with the printer name intact. One more pop at depth 0 neither fails nor goes
    // below zero, but resets the options.
    pm->PushPrintOptions(true);
    EXPECT_EQ(pm->Options().PrinterName, QStringLiteral("Secretariaat"));
    pm->PushPrintOptions(false);
    EXPECT_TRUE(pm->Options().PrinterName.isEmpty());
    pm->Options().ShowPrinterSetup = true;
    pm->PopPrintOptions();
    EXPECT_FALSE(pm->Options().ShowPrinterSetup);
    pm->PopPrintOptions();
    EXPECT_EQ(pm->Options().PrinterName, QStringLiteral("Secretariaat"));
    EXPECT_EQ(pm->PushCount(), 0);
    pm->PopPrintOptions();
    EXPECT_TRUE(pm->Options().PrinterName.isEmpty());

    // A printer that is not there is named.
    pm->Options().PrinterName = QStringLiteral("Bestaat niet");
    EXPECT_EQ(ErrorOf([&] { Reportoutput::Print(report); }),
              QStringLiteral("De printer 'Bestaat niet' is niet beschikbaar."));
}

TEST_F(ReportOutputTest, TemporaryFilesGoWithThePrintManager)
{
    Appqumoglue::MaybeInitAppPrint();
    TPrintManager* pm = Printmanager::PrintManager();
    // Asking for the name also creates the file, so the name is taken from then on.
    const QString data = pm->TempDataFilename();
    const QString report = pm->TempReportFilename();
    EXPECT_NE(data, report);
    EXPECT_TRUE(QFileInfo::exists(data));
    EXPECT_TRUE(report.endsWith(QStringLiteral(".arf")));
    EXPECT_TRUE(data.startsWith(pm->TempDirectory()));

    pm->SetReportDir(Dir.path());
    // A relative name is joined to the report folder; an absolute path comes back as it is.
    EXPECT_EQ(pm->ReportFilePath(QStringLiteral("Klaslijst.arf")), Dir.filePath(QStringLiteral("Klaslijst.arf")));
    EXPECT_EQ(pm->ReportFilePath(QStringLiteral("/elders/x.arf")), QStringLiteral("/elders/x.arf"));

    // The user's working copies and the sample data have folders of their
    // own: by default under the config folder, data inside the local one.
    qputenv("QUMO_LOCAL_REPORT_DIR", Dir.filePath(QStringLiteral("lokaal")).toUtf8());
    // The manager existed before the variable was set, so the variable is read at the time of the
    // call and not when the manager is made.
    EXPECT_EQ(pm->LocalReportDir(), Dir.filePath(QStringLiteral("lokaal")));
    EXPECT_EQ(pm->DataDir(), Dir.filePath(QStringLiteral("lokaal/data")));
    // The variable is still set here: a folder given explicitly goes before it.
    pm->SetLocalReportDir(QStringLiteral("/eigen"));
    pm->SetDataDir(QStringLiteral("/gegevens"));
    EXPECT_EQ(pm->LocalReportDir(), QStringLiteral("/eigen"));
    EXPECT_EQ(pm->DataDir(), QStringLiteral("/gegevens"));
    // The environment belongs to the process, so it is restored for the tests that follow.
    qunsetenv("QUMO_LOCAL_REPORT_DIR");

    Printmanager::FreePrintManager();
    EXPECT_FALSE(QFileInfo::exists(data));
    EXPECT_FALSE(QFileInfo::exists(report));
}

TEST_F(ReportOutputTest, WithoutTheWidgetLayerPrintAndPreviewAreRefusedAndPdfStillWorks)
{
    const TPreparedReport report = GroupedReport(2);
    // The devices are shared by the process and TearDown does not restore them, so they are put
    // back at the end. Between the two SetDevices calls use EXPECT and not ASSERT: a fatal failure
    // would return early and leave later tests without devices.
    TReportDevices* devices = Reportoutput::Devices();
    ASSERT_NE(devices, nullptr);
    Reportoutput::SetDevices(nullptr);
    TReportOutputRequest request;
    request.Mode = TReportOutputMode::omPreview;
    EXPECT_EQ(ErrorOf([&] { Reportoutput::Output(report, request); }),
              QStringLiteral("Het afdrukvoorbeeld is in deze omgeving niet beschikbaar."));
    request.Mode = TReportOutputMode::omPrint;
    EXPECT_EQ(ErrorOf([&] { Reportoutput::Output(report, request); }),
              QStringLiteral("Afdrukken is in deze omgeving niet beschikbaar."));
    EXPECT_EQ(Printmanager::PrintManager() ? Printmanager::PrintManager()->GetDefaultPrinterName() : QString(),
              QString());
    request.Mode = TReportOutputMode::omExport;
    request.FileName = Dir.filePath(QStringLiteral("zonder-printer.pdf"));
    Reportoutput::Output(report, request);
    EXPECT_TRUE(QFileInfo::exists(request.FileName));
    Reportoutput::SetDevices(devices);
}

TEST_F(ReportOutputTest, PreviewShowsPagesWithNavigationAndZoom)
{
    const TPreparedReport report = GroupedReport(8);
    ASSERT_GE(report.PageCount(), 2);
    TReportOutputRequest request;
    request.Mode = TReportOutputMode::omPreview;
    // The cast gives null if Output returns another kind of window. The QPointer turns null when
    // the form is deleted, which the end of the test relies on.
    QPointer<TReportPreviewForm> preview = dynamic_cast<TReportPreviewForm*>(Reportoutput::Output(report, request));
    ASSERT_TRUE(preview);
    EXPECT_TRUE(preview->isVisible());
    EXPECT_EQ(preview->PageCount(), report.PageCount());
    EXPECT_EQ(preview->CurrentPage(), 0);

    // The controls are found by object name; after a rename findChild returns null and the call on
    // it crashes.
    preview->findChild<QAction*>(QStringLiteral("BNext"))->trigger();
    EXPECT_EQ(preview->CurrentPage(), 1);
    // The spin box counts from 1 and CurrentPage from 0, so page index 1 shows as 2, and entering
    // 1 below goes back to index 0.
    EXPECT_EQ(preview->findChild<QSpinBox*>(QStringLiteral("SEPagina"))->value(), 2);
    preview->findChild<QAction*>(QStringLiteral("BLast"))->trigger();
    EXPECT_EQ(preview->CurrentPage(), report.PageCount() - 1);
    preview->NextPage();
    EXPECT_EQ(preview->CurrentPage(), report.PageCount() - 1);
    preview->findChild<QSpinBox*>(QStringLiteral("SEPagina"))->setValue(1);
    EXPECT_EQ(preview->CurrentPage(), 0);

    const QSize normal = preview->CurrentImage().size();
    preview->findChild<QAction*>(QStringLiteral("BZoomIn"))->trigger();
    EXPECT_DOUBLE_EQ(preview->Zoom(), 1.25);
    EXPECT_GT(preview->CurrentImage().width(), normal.width());
    // Zoom is limited rather than refused: 100 becomes 4.
    preview->SetZoom(100);
    EXPECT_DOUBLE_EQ(preview->Zoom(), 4.0);

    // The picture of the page has ink on it.
    const QImage image = Preparedreport::RenderPage(report, 0, 1.0);
    bool ink = false;
    // Looks at one pixel in four and stops at the first dark one.
    for (int y = 0; y < image.height() && !ink; y += 2)
        for (int x = 0; x < image.width() && !ink; x += 2)
            ink = image.pixelColor(x, y).lightness() < 128;
    EXPECT_TRUE(ink);

    const QString pdf = Dir.filePath(QStringLiteral("voorbeeld.pdf"));
    preview->SaveAsPDF(pdf);
    EXPECT_EQ(PdfPages(pdf), report.PageCount());
    preview->close();
    // Closing only schedules the deletion of the form, and no event loop runs here to carry it
    // out, so the deferred delete is sent by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(preview.isNull());
}

TEST_F(ReportOutputTest, PdfViewerShowsStoredDocuments)
{
    const TPreparedReport report = GroupedReport(8);
    const QString pdf = Dir.filePath(QStringLiteral("kast.pdf"));
    Preparedreport::ExportToPDF(report, pdf);

    TPDFViewerForm viewer;
    viewer.SetFileName(pdf);
    viewer.show();
    EXPECT_EQ(viewer.FileName(), pdf);
    EXPECT_EQ(viewer.PageCount(), report.PageCount());
    // A page past the end lands on the last one.
    viewer.SetCurrentPage(99);
    EXPECT_EQ(viewer.CurrentPage(), report.PageCount() - 1);
    viewer.SetZoom(2);
    EXPECT_DOUBLE_EQ(viewer.Zoom(), 2.0);

    const QString missing = Dir.filePath(QStringLiteral("weg.pdf"));
    EXPECT_EQ(ErrorOf([&] { viewer.SetFileName(missing); }),
              QStringLiteral("Het PDF-bestand '%1' kan niet geopend worden.").arg(missing));
    // A failed load also lets go of the document that was open, so the viewer does not go on
    // showing the old pages.
    EXPECT_EQ(viewer.PageCount(), 0);
    const QString notPdf = Dir.filePath(QStringLiteral("tekst.pdf"));
    QFile file(notPdf);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("geen pdf");
    file.close();
    // This file exists but holds no PDF, so it fails at a later point than the missing one; the
    // exact message is left open.
    EXPECT_FALSE(ErrorOf([&] { viewer.SetFileName(notPdf); }).isEmpty());
    EXPECT_TRUE(viewer.FileName().isEmpty());
}

TEST_F(ReportOutputTest, AShippedReportIsFoundWhateverTheCaseOfItsName)
{
    TPrintManager manager;
    // This folder is not created until further down, so the cases first run without a report
    // folder.
    manager.SetReportDir(Dir.filePath(QStringLiteral("reports")));
    const QString shipped = Dir.filePath(QStringLiteral("shipped"));
    ASSERT_TRUE(QDir().mkpath(shipped));
    QFile file(shipped + QStringLiteral("/Fiche.arf"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const struct
    {
        const char* Name;
        QString Expected;
    } cases[] = {
        {"Fiche.arf", shipped + QStringLiteral("/Fiche.arf")},
        {"fiche.ARF", shipped + QStringLiteral("/Fiche.arf")},
        {"Ander.arf", QStringLiteral("Ander.arf")},
    };
    // A match gives the full path with the name as it is spelled on disk, so "fiche.ARF" finds
    // "Fiche.arf". A name found nowhere comes back unchanged.
    for (const auto& c : cases)
        EXPECT_EQ(manager.ReportFileOrShipped(QString::fromLatin1(c.Name), shipped), c.Expected) << c.Name;
    // A template in the report folder goes before the shipped one.
    ASSERT_TRUE(QDir().mkpath(manager.ReportDir()));
    QFile own(manager.ReportDir() + QStringLiteral("/fiche.ARF"));
    ASSERT_TRUE(own.open(QIODevice::WriteOnly));
    own.close();
    // For a template of its own the bare name comes back, not a path; ReportFilePath is what joins
    // such a name to the report folder.
    EXPECT_EQ(manager.ReportFileOrShipped(QStringLiteral("fiche.ARF"), shipped), QStringLiteral("fiche.ARF"));
}
