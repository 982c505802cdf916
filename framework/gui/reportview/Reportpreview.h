#pragma once
// The preview of a prepared report: one page at a time with page navigation,
// zoom, printing and saving as PDF.
//
//     auto* preview = new TReportPreviewForm(report, parent);
//     preview->show();      // deletes itself when closed

#include "qumogui_export.h"
#include "widgets/Qumoform.h"
#include "report/Preparedreport.h"

class QLabel;
class QScrollArea;
class QSpinBox;

class QUMOGUI_EXPORT TReportPreviewForm : public TQumoForm
{
    QUMO_FORM_CLASS(TReportPreviewForm)
public:
    explicit TReportPreviewForm(TPreparedReport report, QWidget* parent = nullptr);
    ~TReportPreviewForm() override;

    const TPreparedReport& Report() const { return FReport; }
    int PageCount() const { return FReport.PageCount(); }
    // 0-based; out of range is clamped.
    int CurrentPage() const { return FCurrentPage; }
    void SetCurrentPage(int index);
    void FirstPage() { SetCurrentPage(0); }
    void PriorPage() { SetCurrentPage(FCurrentPage - 1); }
    void NextPage() { SetCurrentPage(FCurrentPage + 1); }
    void LastPage() { SetCurrentPage(PageCount() - 1); }

    // 1.0 is the paper's size at 96 dots per inch; kept between 0.25 and 4.
    double Zoom() const { return FZoom; }
    void SetZoom(double zoom);
    void ZoomIn() { SetZoom(FZoom * 1.25); }
    void ZoomOut() { SetZoom(FZoom / 1.25); }
    // The zoom at which the page's width fills the view.
    void ZoomToWidth();

    // The page shown, as drawn (for tests).
    QImage CurrentImage() const;

    void PrintReport();
    void SaveAsPDF(const QString& fileName);

private:
    void ShowPage();
    void BPrintClick();
    void BSaveClick();

    TPreparedReport FReport;
    int FCurrentPage = 0;
    double FZoom = 1.0;
    QScrollArea* FScroll = nullptr;
    QLabel* FPageLabel = nullptr;
    QLabel* FPageImage = nullptr;
    QSpinBox* FPageSpin = nullptr;
};
