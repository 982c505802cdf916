/*
 * Shows a stored file on one of two stacked pages, a PDF viewer or a scrollable picture.
 * SetDocumentFile only records the name and derives the kind from the extension; the file is
 * loaded when the dialog is shown, through showEvent and FormShow. The file must therefore be set
 * before the dialog is shown. A button on the picture page opens the same file outside the dialog.
 */
#include "Dlgdocviewer.h"

#include "devices/Desktop.h"
#include "widgets/Pdfviewer.h"
#include "widgets/Qumostatus.h"
#include "rtl/Named.h"

#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

TDocViewer::TDocViewer(QWidget* parent) : TQumoDBForm(parent)
{
    setWindowFlags(Qt::Dialog);
    PageControl = new QStackedWidget(this);
    PageControl->setObjectName(QStringLiteral("PageControl"));

    PDFViewer = new TPDFViewerForm(PageControl);
    PDFViewer->setObjectName(QStringLiteral("PDFViewer"));
    // The viewer is a form of its own; as a plain widget it sits inside the page and doesn't open
    // as a separate window.
    PDFViewer->setWindowFlags(Qt::Widget);
    // The PDF page must be added before the picture page, because FormShow takes kind minus 1 as
    // the page index.
    PageControl->addWidget(PDFViewer);

    auto* picturePage = Named<QWidget>(QStringLiteral("TSPicture"), PageControl);
    IPicture = new QLabel(picturePage);
    IPicture->setObjectName(QStringLiteral("IPicture"));
    IPicture->setAlignment(Qt::AlignCenter);
    auto* scroll = new QScrollArea(picturePage);
    scroll->setWidget(IPicture);
    scroll->setWidgetResizable(true);
    BTonen = new QPushButton(QStringLiteral("Tonen met Windows picture viewer"), picturePage);
    BTonen->setObjectName(QStringLiteral("BTonen"));
    connect(BTonen, &QPushButton::clicked, this, Guarded([this] { BTonenClick(); }));
    auto* pictureLayout = new QVBoxLayout(picturePage);
    pictureLayout->addWidget(scroll, 1);
    pictureLayout->addWidget(BTonen, 0, Qt::AlignLeft);
    PageControl->addWidget(picturePage);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PageControl);
    resize(900, 700);
}

TDocViewer::~TDocViewer() = default;

void TDocViewer::SetDocumentFile(const QString& fileName)
{
    FDocumentFile = fileName;
    // Only the last suffix counts, in any case: "scan.v2.pdf" gives ".PDF". A name without a
    // suffix gives "." and so no kind.
    const QString extension = QLatin1Char('.') + QFileInfo(fileName).suffix().toUpper();
    if (extension == QLatin1String(".PDF"))
        FDocKind = dkPDF;
    else if (extension == QLatin1String(".JPG") || extension == QLatin1String(".PNG")
             || extension == QLatin1String(".BMP"))
        FDocKind = dkPicture;
    else
        FDocKind = dkNone;
}

void TDocViewer::FormShow()
{
    // Kind 0 would give index -1, which is no page.
    if (FDocKind == dkNone)
        return;
    PageControl->setCurrentIndex(FDocKind - 1);
    if (FDocKind == dkPDF) {
        PDFViewer->SetFileName(FDocumentFile);
        PDFViewer->SetWholePage();
    } else {
        QImageReader reader(FDocumentFile);
        // Applies the orientation stored in the picture, so a photo taken sideways is shown
        // upright.
        reader.setAutoTransform(true);
        // A file that can't be read gives a null image, which leaves the label without a picture.
        const QImage picture = reader.read();
        IPicture->setPixmap(QPixmap::fromImage(picture));
    }
}

void TDocViewer::BTonenClick()
{
    Qumostatus::PushCursor(Qt::WaitCursor);
    Desktop::OpenDocument(FDocumentFile);
    Qumostatus::PopCursor();
}

void TDocViewer::showEvent(QShowEvent* event)
{
    TQumoDBForm::showEvent(event);
    // Centres on the owner's window: an owner 1000 wide at x 100 has its middle at 599, and a
    // dialog 900 wide has its own at 449, so it moves to x 150.
    if (QWidget* owner = parentWidget())
        move(owner->window()->geometry().center() - rect().center());
    RunUserAction([this] { FormShow(); });
}
