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

#include "qumoframework_export.h"

#include <QString>
#include <QVariantMap>

#include <functional>

class QWidget;
class TPreparedReport;
class TReportPreviewForm;

enum class TReportOutputMode : int
{
    omPrint = 0,
    omPreview = 1,
    omDocumentCabinet = 2,
    omExport = 3
};

struct QUMOFRAMEWORK_EXPORT TReportOutputRequest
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

namespace Reportoutput {

// The mode of a number 0..3; raises EClientError for another number.
QUMOFRAMEWORK_EXPORT TReportOutputMode ModeFromInt(int mode);

// Carries the request out. Preview: shows the preview window (not modal)
// and returns it; the other modes return nullptr. Raises EClientError with
// the reason when the report cannot go where it was sent.
QUMOFRAMEWORK_EXPORT TReportPreviewForm* Output(const TPreparedReport& report, const TReportOutputRequest& request);

// Prints with the print manager's options (the defaults without one).
// False when the user cancelled the printer dialog.
QUMOFRAMEWORK_EXPORT bool Print(const TPreparedReport& report);

QUMOFRAMEWORK_EXPORT void SetCabinetHook(TCabinetHook hook);
QUMOFRAMEWORK_EXPORT bool HasCabinetHook();

} // namespace Reportoutput
