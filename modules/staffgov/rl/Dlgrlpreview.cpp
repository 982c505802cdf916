#include "Dlgrlpreview.h"

#include "comn/Qumoutils.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Pdfviewer.h"
#include "widgets/Qumoform.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QVBoxLayout>

TRLPreviewDlg::TRLPreviewDlg(TQumoForm* owner, const QString& reportName)
    : TQumoDlg(owner), FOwner(owner), FReportName(reportName)
{
    setObjectName(S("TRLPreviewDlg"));
    setWindowTitle(S("PS Zerozu RL preview"));
    auto* layout = new QVBoxLayout(this);
    FViewer = Named<TPDFViewerForm>(S("PDFViewer"), this);
    FViewer->setWindowFlags(Qt::Widget);
    layout->addWidget(FViewer, 1);
    AddResultButton(S("Aanmaken"), S("BAanmaken"), mrOk, true);
    AddButton(S("Annuleren"), S("BAnnuleren"), [this] {
        FClosing = true;
        done(mrClose);
    });
    layout->addWidget(ButtonRow());
    if (owner)
        resize(owner->width(), owner->height());
    SetPlacement(TDialogPlacement::Screen);
}

// The private folder (FFolder) removes the preview PDF with itself; the
// destructor is out of line only for the folder's incomplete type in the header.
TRLPreviewDlg::~TRLPreviewDlg() = default;

void TRLPreviewDlg::Init()
{
    if (FReportName.isEmpty() || !FOwner)
        Qumoutils::RaiseClientError(S("Interne fout: FReport not assigned"));
    MakePreview();
}

void TRLPreviewDlg::MakePreview()
{
    if (!FFileName.isEmpty())
        QFile::remove(FFileName);
    FFileName.clear();
    if (!FFolder) {
        // A folder of this user only (0700); the file in it is his only too.
        FFolder = std::make_unique<QTemporaryDir>(QDir(Qumoutils::GetTempDirectory()).filePath(S("rlpreview-XXXXXX")));
        if (!FFolder->isValid())
            Qumoutils::RaiseClientError(S("Kon geen tijdelijke map maken voor de preview."));
    }
    const QString temp = Qumoutils::GetTempFileName(FFolder->path(), S("pdf"));
    QString pdf = temp;
    pdf.replace(pdf.size() - 4, 4, S(".pdf"));
    if (!QFile::rename(temp, pdf)) {
        QFile::remove(temp);
        Qumoutils::RaiseClientError(S("Kon het tijdelijk bestand niet hernoemen van %s naar %s."), {temp, pdf});
    }
    QFile::setPermissions(pdf, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QFile::remove(pdf);
    FOwner->ReportExport(FReportName, S("PDF"), pdf, false);
    if (QFile::exists(pdf)) {
        QFile::setPermissions(pdf, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        FFileName = pdf;
        FViewer->SetFileName(pdf);
        FViewer->show();
    } else {
        FViewer->hide();
    }
}

void TRLPreviewDlg::reject()
{
    // Escape and the window's close button: only the two buttons close.
    if (!FClosing)
        Qumoutils::RaiseClientError(S("Gelieve af te sluiten via 'Aanmaken' of 'Annuleren'"));
    TQumoDlg::reject();
}
