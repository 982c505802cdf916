#pragma once
// A window that shows a PDF file (a stored document, an exported report),
// with page navigation and zoom.
//
//     TPDFViewerForm viewer(this);
//     viewer.SetFileName(tempFile);    // raises EClientError when unreadable
//     viewer.ShowModal();

#include "qumogui_export.h"
#include "widgets/Qumoform.h"

#include <QString>

class QLabel;
class QPdfDocument;
class QPdfView;

class QUMOGUI_EXPORT TPDFViewerForm : public TQumoForm
{
    QUMO_FORM_CLASS(TPDFViewerForm)
public:
    explicit TPDFViewerForm(QWidget* parent = nullptr);
    ~TPDFViewerForm() override;

    const QString& FileName() const { return FFileName; }
    // Loads the file; raises EClientError "Het PDF-bestand ... kan niet
    // geopend worden." when it is missing or no PDF (the viewer is then empty).
    void SetFileName(const QString& fileName);

    int PageCount() const;
    // 0-based.
    int CurrentPage() const;
    void SetCurrentPage(int index);
    double Zoom() const;
    void SetZoom(double zoom);
    // Zooms so that a whole page fits the window.
    void SetWholePage();

    // Prints a PDF file as it is: each page as an image, through the
    // program's printers (the report devices), with the printer dialog when
    // asked. False when the user cancelled the dialog; raises EClientError
    // when the file is no PDF or no printer can be used.
    static bool PrintPdfFile(const QString& fileName, bool showPrinterDialog);

private:
    void UpdatePageLabel();

    QString FFileName;
    QPdfDocument* FDocument = nullptr;
    QPdfView* FView = nullptr;
    QLabel* FPageLabel = nullptr;
};
