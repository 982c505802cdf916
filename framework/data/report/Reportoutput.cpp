/*
 * Routes a prepared report to the printer, a preview, a PDF file or the document cabinet, as the
 * request's mode says. Printing and preview go through a devices object, and the cabinet through a
 * hook; both are registered at run time and held in function-local statics. They must be set
 * before such output is asked for, otherwise a client error is raised. PDF export needs neither.
 */
#include "report/Reportoutput.h"

#include "comn/Qumoutils.h"
#include "report/Preparedreport.h"
#include "report/Printmanager.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <atomic>

namespace {

// Returns a reference to the pointer so that SetDevices can assign through it. Nothing here
// deletes the object, so whoever registers it must keep it alive while it is installed.
TReportDevices*& InstalledDevices()
{
    static TReportDevices* devices = nullptr;
    return devices;
}

TReportDevices& RequireDevices(const QString& what)
{
    // `what` fills the %s and so begins the Dutch sentence the user sees.
    if (!InstalledDevices())
        Qumoutils::RaiseClientError(QStringLiteral("%s is in deze omgeving niet beschikbaar."), {what});
    return *InstalledDevices();
}

TCabinetHook& CabinetHook()
{
    static TCabinetHook hook;
    return hook;
}

// Removes the cabinet's temporary PDF whatever happens.
struct TRemoveFile
{
    QString FileName;
    ~TRemoveFile()
    {
        if (!FileName.isEmpty())
            QFile::remove(FileName);
    }
};

} // namespace

TReportDevices::~TReportDevices() = default;

namespace Reportoutput {

TReportOutputMode ModeFromInt(int mode)
{
    // Checked before the cast, so -1 or 4 raises instead of becoming an enum value that Output has
    // no case for.
    if (mode < 0 || mode > 3)
        Qumoutils::RaiseClientError(QStringLiteral("Onbekende afdrukwijze %d."), {mode});
    return static_cast<TReportOutputMode>(mode);
}

bool Print(const TPreparedReport& report)
{
    const TPrintOptions options =
        Printmanager::PrintManager() ? Printmanager::PrintManager()->Options() : TPrintOptions();
    // With devices installed, a file name does not lead here: the devices get it within the
    // options.
    if (!options.OutputFileName.isEmpty() && !InstalledDevices()) {
        // Printing to a file needs no printer.
        Preparedreport::ExportToPDF(report, options.OutputFileName);
        return true;
    }
    return RequireDevices(QStringLiteral("Afdrukken")).Print(report, options);
}

QWidget* Output(const TPreparedReport& report, const TReportOutputRequest& request)
{
    switch (request.Mode) {
    case TReportOutputMode::omPrint:
        Print(report);
        return nullptr;
    case TReportOutputMode::omPreview: {
        return RequireDevices(QStringLiteral("Het afdrukvoorbeeld")).Preview(report, request.Parent);
    }
    case TReportOutputMode::omExport:
        if (request.FileName.trimmed().isEmpty())
            Qumoutils::RaiseClientError(QStringLiteral("Er is geen bestandsnaam opgegeven voor de PDF-export."));
        QDir().mkpath(QFileInfo(request.FileName).absolutePath());
        Preparedreport::ExportToPDF(report, request.FileName);
        return nullptr;
    case TReportOutputMode::omDocumentCabinet: {
        if (!CabinetHook())
            Qumoutils::RaiseClientError(
                QStringLiteral("Het documentenkastje is niet beschikbaar: het rapport kan er niet in bewaard worden."));
        TRemoveFile pdf;
        if (request.FileName.trimmed().isEmpty()) {
            pdf.FileName = Qumoutils::GetTempFileName(QString(), QStringLiteral("kast"));
            // The destructor of pdf only knows the final name, so a file under the bare name is
            // removed before the suffix is added.
            QFile::remove(pdf.FileName);
            pdf.FileName += QStringLiteral(".pdf");
        } else {
            pdf.FileName = request.FileName;
        }
        Preparedreport::ExportToPDF(report, pdf.FileName);
        // The hook must be done with the file when it returns, because pdf deletes it on leaving
        // this block, also on an exception.
        CabinetHook()(pdf.FileName, request);
        return nullptr;
    }
    }
    return nullptr;
}

void SetCabinetHook(TCabinetHook hook)
{
    CabinetHook() = std::move(hook);
}

void SetDevices(TReportDevices* devices)
{
    InstalledDevices() = devices;
}

TReportDevices* Devices()
{
    return InstalledDevices();
}

bool HasCabinetHook()
{
    return bool(CabinetHook());
}

namespace {

// Atomic, so the setting can be read and changed from different threads; true until set otherwise.
std::atomic<bool>& EmbeddedFonts()
{
    static std::atomic<bool> value{true};
    return value;
}

} // namespace

bool ExportEmbeddedFonts()
{
    return EmbeddedFonts().load();
}

void SetExportEmbeddedFonts(bool value)
{
    EmbeddedFonts().store(value);
}

} // namespace Reportoutput
