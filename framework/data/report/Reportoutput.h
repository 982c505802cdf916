#pragma once
// Where a prepared report goes: the four print modes of the printing
// screens, as one call.
//
//     TReportOutputRequest request;
//     request.Mode = TReportOutputMode::omExport;
//     request.FileName = "/home/x/rapport 1A.pdf";
//     Reportoutput::Output(report, request);
//
// Printing uses the print manager's options when it exists (printer,
// copies, printer dialog, print to file). The document-cabinet mode writes
// the PDF to a temporary file (or FileName), hands it to the cabinet hook
// that the document-cabinet part installs, and removes the file afterwards.
//
// Printers and the preview window belong to the widget layer: it installs
// its TReportDevices here (Reportprinting::Install). Without them, printing
// and previewing raise a clear error; PDF and cabinet work everywhere.

#include "qumodata_export.h"

#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <functional>

class QWidget;
class TPreparedReport;
struct TPrintOptions;

enum class TReportOutputMode : int
{
    omPrint = 0,
    omPreview = 1,
    omDocumentCabinet = 2,
    omExport = 3
};

struct QUMODATA_EXPORT TReportOutputRequest
{
    TReportOutputMode Mode = TReportOutputMode::omPreview;
    // The PDF of omExport (required) and omDocumentCabinet (optional).
    QString FileName;
    // For the cabinet: what the document is and whom it belongs to.
    QString Description;
    int LinkID = -1;
    QVariantMap Extra;
    // The preview's parent window (may be nullptr).
    QWidget* Parent = nullptr;
};

// Files the PDF in the document cabinet; raises when it cannot.
using TCabinetHook = std::function<void(const QString& pdfFileName, const TReportOutputRequest& request)>;

// What the widget layer lends the report output: the printer and the
// preview window.
class QUMODATA_EXPORT TReportDevices
{
public:
    virtual ~TReportDevices();
    // Prints with these options; false when the user cancelled the printer
    // dialog. Raises EClientError when the printer cannot be used.
    virtual bool Print(const TPreparedReport& report, const TPrintOptions& options) = 0;
    // Shows a preview window (not modal, deleted on close) and returns it.
    virtual QWidget* Preview(const TPreparedReport& report, QWidget* parent) = 0;
    virtual QString DefaultPrinterName() const = 0;
    virtual QStringList PrinterNames() const = 0;
};

namespace Reportoutput {

// The mode of a number 0..3; raises EClientError for another number.
QUMODATA_EXPORT TReportOutputMode ModeFromInt(int mode);

// Carries the request out. Preview: shows the preview window (not modal)
// and returns it; the other modes return nullptr. Raises EClientError with
// the reason when the report cannot go where it was sent.
QUMODATA_EXPORT QWidget* Output(const TPreparedReport& report, const TReportOutputRequest& request);

// Prints with the print manager's options (the defaults without one).
// False when the user cancelled the printer dialog.
QUMODATA_EXPORT bool Print(const TPreparedReport& report);

QUMODATA_EXPORT void SetCabinetHook(TCabinetHook hook);

// The devices in use (nullptr: none installed). The caller keeps ownership
// and removes them (nullptr) before they go.
QUMODATA_EXPORT void SetDevices(TReportDevices* devices);
QUMODATA_EXPORT TReportDevices* Devices();
QUMODATA_EXPORT bool HasCabinetHook();

// The program's switch "fonts in exported PDF files" (on by default). A
// screen that changes it for a run keeps the value it found and puts it
// back afterwards, also when the run fails. Qt's PDF writer embeds the
// subsets of the fonts it uses whatever the switch says.
QUMODATA_EXPORT bool ExportEmbeddedFonts();
QUMODATA_EXPORT void SetExportEmbeddedFonts(bool value);

} // namespace Reportoutput
