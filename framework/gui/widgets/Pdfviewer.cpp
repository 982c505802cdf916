#include "widgets/Pdfviewer.h"

#include "comn/Qumoutils.h"
#include "report/Preparedreport.h"
#include "report/Printmanager.h"
#include "report/Reportlayout.h"
#include "report/Reportoutput.h"
#include "rtl/Named.h"

#include <QAction>
#include <QFileInfo>
#include <QLabel>
#include <QPdfDocument>
#include <QPdfPageNavigator>
#include <QPdfView>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>

TPDFViewerForm::TPDFViewerForm(QWidget* parent)
    : TQumoForm(parent)
{
    SetCaption(QStringLiteral("PDF-document"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* bar = Named<QToolBar>(QStringLiteral("TBViewer"), this);
    layout->addWidget(bar);
    FDocument = new QPdfDocument(this);
    FView = Named<QPdfView>(QStringLiteral("PDFView"), this);
    FView->setDocument(FDocument);
    FView->setPageMode(QPdfView::PageMode::MultiPage);
    layout->addWidget(FView, 1);

    const auto add = [&](const QString& name, const QString& caption, std::function<void()> action) {
        QAction* a = bar->addAction(caption);
        a->setObjectName(name);
        connect(a, &QAction::triggered, this, Guarded(std::move(action)));
    };
    add(QStringLiteral("BFirst"), QStringLiteral("Eerste"), [this] { SetCurrentPage(0); });
    add(QStringLiteral("BPrior"), QStringLiteral("Vorige"), [this] { SetCurrentPage(CurrentPage() - 1); });
    FPageLabel = Named<QLabel>(QStringLiteral("LPagina"), this);
    bar->addWidget(FPageLabel);
    add(QStringLiteral("BNext"), QStringLiteral("Volgende"), [this] { SetCurrentPage(CurrentPage() + 1); });
    add(QStringLiteral("BLast"), QStringLiteral("Laatste"), [this] { SetCurrentPage(PageCount() - 1); });
    bar->addSeparator();
    add(QStringLiteral("BZoomIn"), QStringLiteral("Inzoomen"), [this] { SetZoom(Zoom() * 1.25); });
    add(QStringLiteral("BZoomOut"), QStringLiteral("Uitzoomen"), [this] { SetZoom(Zoom() / 1.25); });
    add(QStringLiteral("BZoomWidth"), QStringLiteral("Paginabreedte"),
        [this] { FView->setZoomMode(QPdfView::ZoomMode::FitToWidth); });
    add(QStringLiteral("BClose"), QStringLiteral("Sluiten"), [this] { close(); });
    connect(FView->pageNavigator(), &QPdfPageNavigator::currentPageChanged, this, [this] { UpdatePageLabel(); });
    resize(900, 1000);
    UpdatePageLabel();
}

TPDFViewerForm::~TPDFViewerForm() = default;

void TPDFViewerForm::SetFileName(const QString& fileName)
{
    FDocument->close();
    FFileName.clear();
    const QPdfDocument::Error error =
        QFileInfo::exists(fileName) ? FDocument->load(fileName) : QPdfDocument::Error::FileNotFound;
    if (error != QPdfDocument::Error::None) {
        FDocument->close();
        UpdatePageLabel();
        Qumoutils::RaiseClientError(QStringLiteral("Het PDF-bestand '%s' kan niet geopend worden."), {fileName});
    }
    FFileName = fileName;
    SetCaption(QFileInfo(fileName).fileName());
    SetCurrentPage(0);
}

int TPDFViewerForm::PageCount() const
{
    return FDocument->pageCount();
}

int TPDFViewerForm::CurrentPage() const
{
    return FView->pageNavigator()->currentPage();
}

void TPDFViewerForm::SetCurrentPage(int index)
{
    if (PageCount() > 0)
        FView->pageNavigator()->jump(std::clamp(index, 0, PageCount() - 1), QPointF(), FView->pageNavigator()->currentZoom());
    UpdatePageLabel();
}

double TPDFViewerForm::Zoom() const
{
    return FView->zoomFactor();
}

void TPDFViewerForm::SetZoom(double zoom)
{
    FView->setZoomMode(QPdfView::ZoomMode::Custom);
    FView->setZoomFactor(std::clamp(zoom, 0.1, 8.0));
}

void TPDFViewerForm::UpdatePageLabel()
{
    FPageLabel->setText(PageCount() > 0 ? QStringLiteral(" %1 van %2 ").arg(CurrentPage() + 1).arg(PageCount())
                                        : QStringLiteral(" geen document "));
}

void TPDFViewerForm::SetWholePage()
{
    FView->setZoomMode(QPdfView::ZoomMode::FitInView);
}

bool TPDFViewerForm::PrintPdfFile(const QString& fileName, bool showPrinterDialog)
{
    QPdfDocument document;
    if (document.load(fileName) != QPdfDocument::Error::None || document.pageCount() <= 0)
        Qumoutils::RaiseClientError(QStringLiteral("Het PDF-bestand \"%s\" kan niet geopend worden."), {fileName});
    // 150 dots per inch keeps text legible without huge images.
    constexpr double cDpi = 150.0;
    TPreparedReport report;
    report.Title = QFileInfo(fileName).fileName();
    for (int i = 0; i < document.pageCount(); ++i) {
        const QSizeF points = document.pagePointSize(i);
        TPreparedPage page;
        page.PaperSize = QSizeF(points.width() / 72.0 * 25.4, points.height() / 72.0 * 25.4);
        page.Landscape = points.width() > points.height();
        TPreparedItem item;
        item.Kind = TPreparedItemKind::ikImage;
        item.Image = document.render(i, (points / 72.0 * cDpi).toSize());
        item.Rect = QRectF(QPointF(0, 0), page.SizeInUnits());
        item.Stretched = true;
        item.KeepAspectRatio = true;
        page.Items << item;
        report.Pages << page;
    }
    TReportDevices* devices = Reportoutput::Devices();
    if (!devices)
        Qumoutils::RaiseClientError(QStringLiteral("Afdrukken is in deze omgeving niet beschikbaar."));
    TPrintOptions options;
    if (TPrintManager* manager = Printmanager::PrintManager())
        options = manager->Options();
    options.ShowPrinterSetup = showPrinterDialog;
    return devices->Print(report, options);
}
