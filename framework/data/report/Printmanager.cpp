/*
 * Holds the program's single print manager behind a static pointer that starts out null;
 * EnsurePrintManager fills it and FreePrintManager empties it. The manager keeps the current print
 * options beside a stack of saved ones, which the guard pushes and pops by scope. It also hands
 * out temporary files from a folder of its own and resolves report folders, an explicitly set
 * folder going before an environment variable or default.
 */
#include "report/Printmanager.h"

#include "comn/Cliconf.h"
#include "comn/Qumoutils.h"
#include "report/Reportoutput.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

#include <memory>

namespace {

std::unique_ptr<TPrintManager>& Instance()
{
    static std::unique_ptr<TPrintManager> manager;
    return manager;
}

} // namespace

TPrintManager::TPrintManager()
{
    // One folder per manager, so that what it leaves behind can go at once.
    FTempDir = Qumoutils::GetTempDirectory() + QStringLiteral("qumoprint-")
               + QUuid::createUuid().toString(QUuid::WithoutBraces) + QLatin1Char('/');
}

TPrintManager::~TPrintManager()
{
    // The folder is first made when a file is asked for; when none was, there is nothing here to
    // remove.
    QDir(FTempDir).removeRecursively();
}

void TPrintManager::PushPrintOptions(bool keepCurrent)
{
    // Saved before the reset below, so the matching pop finds the old values whichever way
    // keepCurrent is set.
    FStack.append(FOptions);
    if (!keepCurrent)
        FOptions = TPrintOptions();
}

void TPrintManager::PopPrintOptions()
{
    // The empty check comes first because takeLast needs at least one element.
    FOptions = FStack.isEmpty() ? TPrintOptions() : FStack.takeLast();
}

QString TPrintManager::GetDefaultPrinterName() const
{
    return Reportoutput::Devices() ? Reportoutput::Devices()->DefaultPrinterName() : QString();
}

QStringList TPrintManager::GetPrinterNames() const
{
    return Reportoutput::Devices() ? Reportoutput::Devices()->PrinterNames() : QStringList();
}

QString TPrintManager::NewTempFile(const QString& suffix)
{
    // Succeeds as well when the folder exists, so it can run for each new file.
    if (!QDir().mkpath(FTempDir))
        Qumoutils::RaiseQumoError(QStringLiteral("De map voor tijdelijke afdrukbestanden '%s' kan niet gemaakt worden."),
                                  {FTempDir});
    // Opening for writing creates the file on disk; the handle closes on return, so the caller
    // gets a name to an existing, empty file.
    const QString name = FTempDir + QUuid::createUuid().toString(QUuid::WithoutBraces) + suffix;
    QFile file(name);
    if (!file.open(QIODevice::WriteOnly))
        Qumoutils::RaiseQumoError(QStringLiteral("Het tijdelijke afdrukbestand '%s' kan niet gemaakt worden: %s"),
                                  {name, file.errorString()});
    return name;
}

QString TPrintManager::TempDataFilename()
{
    return NewTempFile(QStringLiteral(".dat"));
}

QString TPrintManager::TempReportFilename()
{
    return NewTempFile(QStringLiteral(".arf"));
}

QString TPrintManager::ReportDir() const
{
    if (!FReportDir.isEmpty())
        return FReportDir;
    // Read on each call, so a change of the variable counts at once; set but empty is the same as
    // unset.
    const QString fromEnvironment = qEnvironmentVariable("QUMO_REPORT_DIR");
    if (!fromEnvironment.isEmpty())
        return fromEnvironment;
    return Cliconf::GetConfigDirectory() + QStringLiteral("reports");
}

QString TPrintManager::ReportFilePath(const QString& fileName) const
{
    if (fileName.isEmpty() || QFileInfo(fileName).isAbsolute())
        return fileName;
    return QDir(ReportDir()).filePath(fileName);
}

QString TPrintManager::LocalReportDir() const
{
    if (!FLocalReportDir.isEmpty())
        return FLocalReportDir;
    const QString fromEnvironment = qEnvironmentVariable("QUMO_LOCAL_REPORT_DIR");
    if (!fromEnvironment.isEmpty())
        return fromEnvironment;
    return Cliconf::GetConfigDirectory() + QStringLiteral("localreports");
}

QString TPrintManager::DataDir() const
{
    if (!FDataDir.isEmpty())
        return FDataDir;
    // Follows LocalReportDir at the time of the call: moving that folder moves this one too,
    // unless SetDataDir was used.
    return QDir(LocalReportDir()).filePath(QStringLiteral("data"));
}

QString TPrintManager::ExportDir() const
{
    if (!FExportDir.isEmpty())
        return FExportDir;
    const QString fromEnvironment = qEnvironmentVariable("QUMO_EXPORT_DIR");
    if (!fromEnvironment.isEmpty())
        return fromEnvironment;
    return QDir(LocalReportDir()).filePath(QStringLiteral("export"));
}

QString TPrintManager::ReportFileOrShipped(const QString& fileName, const QString& shippedFolder) const
{
    if (fileName.isEmpty() || QFileInfo::exists(ReportFilePath(fileName)))
        return fileName;
    // Only the last part is sought among the shipped files: "sub/A.arf" looks for "A.arf".
    const QString name = QFileInfo(fileName).fileName();
    const QString shipped = shippedFolder + QLatin1Char('/') + name;
    if (QFileInfo::exists(shipped))
        return shipped;
    // Screens name their reports as they were named on a file system that
    // ignores case ("V28110Ind.Arf" for the shipped "V28110Ind.arf").
    if (!shippedFolder.isEmpty()) {
        // The answer takes the spelling found in the folder, since resource paths are
        // case-sensitive.
        const QStringList files = QDir(shippedFolder).entryList(QDir::Files);
        for (const QString& file : files)
            if (file.compare(name, Qt::CaseInsensitive) == 0)
                return shippedFolder + QLatin1Char('/') + file;
    }
    return fileName;
}

// Keeps a reference, so the manager must outlive the guard; nested guards unwind in reverse order,
// as the stack needs.
TPrintOptionsGuard::TPrintOptionsGuard(TPrintManager& manager, bool keepCurrent)
    : FManager(manager)
{
    FManager.PushPrintOptions(keepCurrent);
}

TPrintOptionsGuard::~TPrintOptionsGuard()
{
    FManager.PopPrintOptions();
}

namespace Printmanager {

TPrintManager* PrintManager()
{
    return Instance().get();
}

void FreePrintManager()
{
    // Pointers obtained earlier from PrintManager dangle after this. A later EnsurePrintManager
    // builds a new manager with default options and another temporary folder.
    Instance().reset();
}

} // namespace Printmanager

namespace Printmanager::Internal {

// For Appqumoglue: the one place that creates the manager.
TPrintManager& EnsurePrintManager();

TPrintManager& EnsurePrintManager()
{
    if (!Instance())
        Instance() = std::make_unique<TPrintManager>();
    return *Instance();
}

} // namespace Printmanager::Internal
