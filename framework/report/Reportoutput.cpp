/*
 * Sends a prepared report to a printer, a preview window, a PDF file or the document cabinet.
 * Output picks the route from the request's mode; printing goes through Print, and both file
 * routes share ExportToPDF. The cabinet route needs a hook set through SetCabinetHook beforehand.
 * The code after each check relies on RaiseClientError to throw.
 */
#include "report/Reportoutput.h"

#include "comn/Qumoutils.h"
#include "report/Preparedreport.h"
#include "report/Printmanager.h"
#include "report/Reportpreview.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace {

// Kept inside a function so that the hook exists on first use, even when another static's
// initialiser installs it.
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

namespace Reportoutput {

TReportOutputMode ModeFromInt(int mode)
{
    // A number outside the enum would match no case in Output and be dropped without an error.
    if (mode < 0 || mode > 3)
        Qumoutils::RaiseClientError(QStringLiteral("Onbekende afdrukwijze %d."), {mode});
    return static_cast<TReportOutputMode>(mode);
}

bool Print(const TPreparedReport& report)
{
    const TPrintOptions options =
        Printmanager::PrintManager() ? Printmanager::PrintManager()->Options() : TPrintOptions();
    QPrinter printer(QPrinter::HighResolution);
    if (!options.OutputFileName.isEmpty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(options.OutputFileName);
    } else {
        const QString name = options.PrinterName.isEmpty() ? QPrinterInfo::defaultPrinterName() : options.PrinterName;
        if (name.isEmpty())
            Qumoutils::RaiseClientError(QStringLiteral("Er is geen printer beschikbaar."));
        // QPrinter keeps its current printer when given an unknown name, so without this check the
        // job could go to another printer than the one chosen.
        if (QPrinterInfo::printerInfo(name).isNull())
            Qumoutils::RaiseClientError(QStringLiteral("De printer '%s' is niet beschikbaar."), {name});
        printer.setPrinterName(name);
    }
    printer.setCopyCount(std::max(1, options.Copies));
    printer.setCollateCopies(options.Collate);
    if (options.ShowPrinterSetup) {
        // The dialog edits this same printer object, so the user's choices replace the options set
        // above.
        QPrintDialog dialog(&printer);
        dialog.setMinMax(1, report.PageCount());
        if (dialog.exec() != QDialog::Accepted)
            return false;
    }
    Preparedreport::PrintToPrinter(report, printer);
    return true;
}

TReportPreviewForm* Output(const TPreparedReport& report, const TReportOutputRequest& request)
{
    switch (request.Mode) {
    case TReportOutputMode::omPrint:
        Print(report);
        return nullptr;
    case TReportOutputMode::omPreview: {
        auto* preview = new TReportPreviewForm(report, request.Parent);
        // The window deletes itself on closing, so the returned pointer is valid only until then.
        preview->setAttribute(Qt::WA_DeleteOnClose);
        preview->show();
        return preview;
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
            // Clears any file left under the name without extension; pdf removes only the name
            // that ends in .pdf.
            QFile::remove(pdf.FileName);
            pdf.FileName += QStringLiteral(".pdf");
        } else {
            pdf.FileName = request.FileName;
        }
        Preparedreport::ExportToPDF(report, pdf.FileName);
        // The hook must be done with the file when it returns, since pdf deletes it on leaving
        // this block, also after an exception.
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

bool HasCabinetHook()
{
    return bool(CabinetHook());
}

} // namespace Reportoutput
