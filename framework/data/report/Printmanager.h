#pragma once
// The print manager: the options every print goes out with (printer, copies,
// the printer dialog), kept on a stack so that a screen can change them for
// one batch and put them back, and the temporary files of report templates
// and report data.
//
//     Appqumoglue::MaybeInitAppPrint();
//     TPrintManager* pm = Printmanager::PrintManager();
//     pm->PushPrintOptions(true);
//     pm->Options().PrinterName = pm->GetDefaultPrinterName();
//     ... print ...
//     pm->PopPrintOptions();          // in a finally (TPrintOptionsGuard)
//
// The manager exists once MaybeInitAppPrint ran; before that PrintManager()
// is nullptr and prints use the default options.

#include "qumodata_export.h"

#include <QList>
#include <QString>
#include <QStringList>

struct QUMODATA_EXPORT TPrintOptions
{
    // Empty: the system's default printer.
    QString PrinterName;
    int Copies = 1;
    bool Collate = true;
    // Show the printer dialog before printing (the user may change printer
    // and copies, or cancel).
    bool ShowPrinterSetup = false;
    // Print to this PDF file instead of a printer (when not empty).
    QString OutputFileName;
};

class QUMODATA_EXPORT TPrintManager
{
public:
    TPrintManager();
    ~TPrintManager();
    TPrintManager(const TPrintManager&) = delete;
    TPrintManager& operator=(const TPrintManager&) = delete;

    // The options in force; change them after a push.
    TPrintOptions& Options() { return FOptions; }
    const TPrintOptions& Options() const { return FOptions; }
    // Saves the options in force. With `keepCurrent` the new options start
    // as a copy of them, otherwise from the defaults.
    void PushPrintOptions(bool keepCurrent = true);
    // Back to the options saved by the matching push; a pop without a push
    // restores the defaults.
    void PopPrintOptions();
    int PushCount() const { return static_cast<int>(FStack.size()); }

    // The system's default printer; empty when there is none.
    QString GetDefaultPrinterName() const;
    QStringList GetPrinterNames() const;

    // New, empty temporary files for report data and report templates, in
    // the manager's own temporary folder; all left over are removed when the
    // manager goes.
    QString TempDataFilename();
    QString TempReportFilename();
    const QString& TempDirectory() const { return FTempDir; }

    // Where the report templates (".arf") of the program are looked up. By
    // default the folder in QUMO_REPORT_DIR, else "reports" in the config
    // folder.
    QString ReportDir() const;
    void SetReportDir(const QString& folder) { FReportDir = folder; }
    // The template file of a name: as given when absolute, else in ReportDir.
    QString ReportFilePath(const QString& fileName) const;
    // The user's own working copies of templates: by default the folder in
    // QUMO_LOCAL_REPORT_DIR, else "localreports" in the config folder.
    QString LocalReportDir() const;
    void SetLocalReportDir(const QString& folder) { FLocalReportDir = folder; }
    // Where sample and exported report data files go: by default "data" in
    // LocalReportDir.
    QString DataDir() const;
    void SetDataDir(const QString& folder) { FDataDir = folder; }
    // Where exported reports (PDF files) go: by default the folder in
    // QUMO_EXPORT_DIR, else "export" in LocalReportDir.
    QString ExportDir() const;
    void SetExportDir(const QString& folder) { FExportDir = folder; }
    // The template of the report folder when it holds one of that name,
    // else the copy the program ships in the resource folder (":/module/
    // reports") when there is one, else the name as given.
    QString ReportFileOrShipped(const QString& fileName, const QString& shippedFolder) const;

private:
    QString NewTempFile(const QString& suffix);

    TPrintOptions FOptions;
    QList<TPrintOptions> FStack;
    QString FTempDir;
    QString FReportDir;
    QString FLocalReportDir;
    QString FDataDir;
    QString FExportDir;
};

// Pushes on creation, pops when it goes (also after an exception).
class QUMODATA_EXPORT TPrintOptionsGuard
{
public:
    explicit TPrintOptionsGuard(TPrintManager& manager, bool keepCurrent = true);
    ~TPrintOptionsGuard();
    TPrintOptionsGuard(const TPrintOptionsGuard&) = delete;
    TPrintOptionsGuard& operator=(const TPrintOptionsGuard&) = delete;

private:
    TPrintManager& FManager;
};

namespace Printmanager {

// The program's print manager; nullptr until Appqumoglue::MaybeInitAppPrint.
QUMODATA_EXPORT TPrintManager* PrintManager();
// Removes the print manager (its temporary files go with it). For the end of
// the program and for tests.
QUMODATA_EXPORT void FreePrintManager();

} // namespace Printmanager
