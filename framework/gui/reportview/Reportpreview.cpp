/*
 * Shows a prepared report page by page and hands the same report to printing or PDF export. The
 * window keeps its own copy of the report plus a current page and a zoom factor; the toolbar
 * actions and the page box change those two, and ShowPage then renders the page again and brings
 * the controls in line. The current page counts from 0, while the page box shows it from 1.
 */
#include "reportview/Reportpreview.h"

#include "report/Reportoutput.h"
#include "rtl/Named.h"

#include <QAction>
#include <QFileDialog>
#include <QLabel>
#include <QPixmap>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

// The report is moved into FReport before the body runs, so the body must read FReport; the
// parameter is already emptied. ShowPage comes last because it uses the page box, the label and
// the image made here.
TReportPreviewForm::TReportPreviewForm(TPreparedReport report, QWidget* parent)
    : TQumoForm(parent)
    , FReport(std::move(report))
{
    SetCaption(FReport.Title.isEmpty() ? QStringLiteral("Afdrukvoorbeeld")
                                       : QStringLiteral("Afdrukvoorbeeld - ") + FReport.Title);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* bar = Named<QToolBar>(QStringLiteral("TBPreview"), this);
    layout->addWidget(bar);

    // Capturing by reference is fine because this helper runs only inside the constructor; the
    // connection keeps the moved action, not the helper.
    const auto add = [&](const QString& name, const QString& caption, std::function<void()> action) {
        QAction* a = bar->addAction(caption);
        a->setObjectName(name);
        connect(a, &QAction::triggered, this, Guarded(std::move(action)));
        return a;
    };
    add(QStringLiteral("BFirst"), QStringLiteral("Eerste"), [this] { FirstPage(); });
    add(QStringLiteral("BPrior"), QStringLiteral("Vorige"), [this] { PriorPage(); });
    FPageSpin = Named<QSpinBox>(QStringLiteral("SEPagina"), this);
    // The upper bound stays at 1 for a report without pages. Setting the range can move the box's
    // value, so it happens before valueChanged is connected, when the page image does not exist
    // yet.
    FPageSpin->setRange(1, std::max(1, PageCount()));
    bar->addWidget(FPageSpin);
    FPageLabel = Named<QLabel>(QStringLiteral("LPagina"), this);
    bar->addWidget(FPageLabel);
    connect(FPageSpin, &QSpinBox::valueChanged, this, [this](int value) {
        if (value - 1 != FCurrentPage)
            SetCurrentPage(value - 1);
    });
    add(QStringLiteral("BNext"), QStringLiteral("Volgende"), [this] { NextPage(); });
    add(QStringLiteral("BLast"), QStringLiteral("Laatste"), [this] { LastPage(); });
    bar->addSeparator();
    add(QStringLiteral("BZoomIn"), QStringLiteral("Inzoomen"), [this] { ZoomIn(); });
    add(QStringLiteral("BZoomOut"), QStringLiteral("Uitzoomen"), [this] { ZoomOut(); });
    add(QStringLiteral("BZoomWidth"), QStringLiteral("Paginabreedte"), [this] { ZoomToWidth(); });
    bar->addSeparator();
    add(QStringLiteral("BPrint"), QStringLiteral("Afdrukken"), [this] { BPrintClick(); });
    add(QStringLiteral("BSave"), QStringLiteral("Bewaren als PDF"), [this] { BSaveClick(); });
    add(QStringLiteral("BClose"), QStringLiteral("Sluiten"), [this] { close(); });

    if (!FReport.Incomplete.isEmpty()) {
        // A report that stopped at a bound says so above its pages.
        auto* incomplete = Named<QLabel>(QStringLiteral("LOnvolledig"), FReport.Incomplete, this);
        incomplete->setWordWrap(true);
        incomplete->setStyleSheet(QStringLiteral("QLabel { background: #fff3cd; color: #664d03; padding: 4px; }"));
        layout->addWidget(incomplete);
    }

    FScroll = Named<QScrollArea>(QStringLiteral("SBPagina"), this);
    FScroll->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    FScroll->setBackgroundRole(QPalette::Dark);
    // Made without a parent: the scroll area takes ownership in setWidget.
    FPageImage = Named<QLabel>(QStringLiteral("IMPagina"));
    FScroll->setWidget(FPageImage);
    layout->addWidget(FScroll, 1);
    resize(900, 1000);
    ShowPage();
}

TReportPreviewForm::~TReportPreviewForm() = default;

void TReportPreviewForm::SetCurrentPage(int index)
{
    // With 3 pages, index 5 becomes 2 and -1 becomes 0. The inner max keeps the upper bound from
    // falling to -1 when there are no pages, which std::clamp does not allow.
    FCurrentPage = std::clamp(index, 0, std::max(0, PageCount() - 1));
    ShowPage();
}

void TReportPreviewForm::SetZoom(double zoom)
{
    FZoom = std::clamp(zoom, 0.25, 4.0);
    ShowPage();
}

// Fits the page to the present viewport width: 602 pixels and a page 800 units wide give 600 / 800
// = 0.75. SetZoom still limits the result, so a very narrow window can leave the page wider than
// the view.
void TReportPreviewForm::ZoomToWidth()
{
    if (PageCount() == 0)
        return;
    const double width = FReport.Pages.at(FCurrentPage).SizeInUnits().width();
    const int available = FScroll->viewport()->width() - 2;
    if (width > 0 && available > 0)
        SetZoom(available / width);
}

QImage TReportPreviewForm::CurrentImage() const
{
    return Preparedreport::RenderPage(FReport, FCurrentPage, FZoom);
}

void TReportPreviewForm::ShowPage()
{
    const QImage image = CurrentImage();
    FPageImage->setPixmap(QPixmap::fromImage(image));
    // The scroll area does not resize its widget by default, so the label must take the image's
    // size itself for the scroll range to follow the zoom.
    FPageImage->resize(image.size());
    FPageLabel->setText(FReport.Incomplete.isEmpty() ? QStringLiteral(" van %1 ").arg(PageCount())
                                                     : QStringLiteral(" van %1 (onvolledig) ").arg(PageCount()));
    // Without the blocker, setValue would emit valueChanged while the page is being shown.
    const QSignalBlocker block(FPageSpin);
    FPageSpin->setValue(FCurrentPage + 1);
}

void TReportPreviewForm::PrintReport()
{
    Reportoutput::Print(FReport);
}

void TReportPreviewForm::SaveAsPDF(const QString& fileName)
{
    TReportOutputRequest request;
    request.Mode = TReportOutputMode::omExport;
    request.FileName = fileName;
    Reportoutput::Output(FReport, request);
}

void TReportPreviewForm::BPrintClick()
{
    PrintReport();
}

void TReportPreviewForm::BSaveClick()
{
    const QString fileName = QFileDialog::getSaveFileName(this, QStringLiteral("Bewaren als PDF"),
                                                          FReport.Title.isEmpty() ? QString() : FReport.Title + QStringLiteral(".pdf"),
                                                          QStringLiteral("PDF-bestanden (*.pdf)"));
    // An empty name means the dialog was cancelled; nothing is written then.
    if (!fileName.isEmpty())
        SaveAsPDF(fileName);
}
