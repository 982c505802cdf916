/*
 * Sends a prepared report to a PDF file, a printer or a preview window, through one device object
 * that is handed to Reportoutput. In Print a file name goes before a printer name, and a missing
 * printer leads to the preview or to a client error. Install registers the object; a static
 * initialiser calls it as the library loads, and it can be called again later.
 */
#include "reportview/Reportprinting.h"

#include "comn/Qumoutils.h"
#include "report/Preparedreport.h"
#include "report/Printmanager.h"
#include "report/Reportoutput.h"
#include "reportview/Reportpreview.h"

#include <QApplication>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include <algorithm>

namespace {

class TWidgetReportDevices final : public TReportDevices
{
public:
    bool Print(const TPreparedReport& report, const TPrintOptions& options) override
    {
        QPrinter printer(QPrinter::HighResolution);
        if (!options.OutputFileName.isEmpty()) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(options.OutputFileName);
        } else {
            const QString name =
                options.PrinterName.isEmpty() ? QPrinterInfo::defaultPrinterName() : options.PrinterName;
            // A desk without any printer gets the preview, from which it can
            // save or print later, instead of a run that stops halfway.
            if (name.isEmpty() && QPrinterInfo::availablePrinterNames().isEmpty()) {
                Preview(report, QApplication::activeWindow());
                return true;
            }
            // Reached without a name only when printers exist but none is the default; with no
            // printers at all the preview has already been shown.
            if (name.isEmpty())
                Qumoutils::RaiseClientError(QStringLiteral("Er is geen printer beschikbaar."));
            if (QPrinterInfo::printerInfo(name).isNull())
                Qumoutils::RaiseClientError(QStringLiteral("De printer '%s' is niet beschikbaar."), {name});
            printer.setPrinterName(name);
        }
        // A count of 0 or less becomes 1. Copies and collation are set before the dialog so that
        // it opens with them.
        printer.setCopyCount(std::max(1, options.Copies));
        printer.setCollateCopies(options.Collate);
        if (options.ShowPrinterSetup) {
            QPrintDialog dialog(&printer);
            dialog.setMinMax(1, report.PageCount());
            if (dialog.exec() != QDialog::Accepted)
                return false;
        }
        printer.setFullPage(true);
        printer.setDocName(report.Title.isEmpty() ? QStringLiteral("Rapport") : report.Title);
        // Resolution and printer name are read after the dialog, because the user may have picked
        // another printer there.
        Preparedreport::PaintPages(report, printer, printer.resolution(),
                                   Sysutils::Format(QStringLiteral("De printer '%s' kan niet gestart worden."),
                                                     {printer.printerName()}));
        return true;
    }

    QWidget* Preview(const TPreparedReport& report, QWidget* parent) override
    {
        auto* preview = new TReportPreviewForm(report, parent);
        // Nobody has to delete the window after closing it, so a caller must not keep the returned
        // pointer beyond that.
        preview->setAttribute(Qt::WA_DeleteOnClose);
        preview->show();
        return preview;
    }

    QString DefaultPrinterName() const override { return QPrinterInfo::defaultPrinterName(); }
    QStringList PrinterNames() const override { return QPrinterInfo::availablePrinterNames(); }
};

} // namespace

namespace Reportprinting {

void Install()
{
    // Built on the first call, so it exists even when Install runs during static initialisation.
    // Its fixed address tells whether it is already installed.
    static TWidgetReportDevices devices;
    if (Reportoutput::Devices() != &devices)
        Reportoutput::SetDevices(&devices);
}

} // namespace Reportprinting

namespace {

// Whatever loads the widget layer can print and preview: the devices are
// installed as the library loads.
const bool DevicesInstalled = (Reportprinting::Install(), true);

} // namespace
