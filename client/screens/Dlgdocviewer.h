#pragma once
// Shows a stored document: a PDF file on the PDF page, a picture (.JPG,
// .PNG, .BMP) on the picture page; other files on no page.
//
//     TDocViewer viewer(this);
//     viewer.SetDocumentFile(fileName);
//     viewer.SetCaption(QStringLiteral("Attest"));
//     viewer.ShowModal();

#include "basescreens_export.h"
#include "widgets/Qumodbform.h"

class QLabel;
class QPushButton;
class QStackedWidget;
class TPDFViewerForm;

class BASESCREENS_EXPORT TDocViewer : public TQumoDBForm
{
    QUMO_FORM_CLASS(TDocViewer)
public:
    // 0: no page, 1: PDF, 2: picture.
    enum TDocKind
    {
        dkNone = 0,
        dkPDF = 1,
        dkPicture = 2
    };

    explicit TDocViewer(QWidget* parent = nullptr);
    ~TDocViewer() override;

    void SetDocumentFile(const QString& fileName);
    const QString& DocumentFile() const { return FDocumentFile; }
    int DocKind() const { return FDocKind; }
    void SetCaption(const QString& caption) { TQumoForm::SetCaption(caption); }
    QString GetCaption() const { return Caption(); }

    // Shows the page of the kind and loads the file into it.
    void FormShow();
    // Opens the file with the desktop's default program for its kind.
    void BTonenClick();

    QStackedWidget* PageControl;
    TPDFViewerForm* PDFViewer;
    QLabel* IPicture;
    QPushButton* BTonen;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QString FDocumentFile;
    int FDocKind = dkNone;
};
