#pragma once
// A KBI document held in a blob field, shown as PDF (its first bytes
// "%PDF") in the PDF viewer or as a picture (bitmap, TIFF in both byte
// orders, JPEG, PNG, GIF, icon; a metafile is recognised but cannot be
// drawn here). The blob goes through a private temporary file that is
// removed again whatever happens.
//
//     TKBIDocumentForm dialog(this);
//     dialog.SetDocument(cds->FieldByName("J_MEMO"));
//     dialog.ShowModal();

#include "widgets/Qumoform.h"

#include <QByteArray>
#include <QString>

class QLabel;
class QStackedWidget;
class TField;
class TPDFViewerForm;

namespace Dlgkbidocument {

enum class TFormaat { fOnbekend, fPDF, fBitmap, fTIFF, fJPEG, fPNG, fMetafile, fGIF, fIcoon };

// What the leading bytes say; pictures need at least 44 bytes.
TFormaat Formaat(const QByteArray& inhoud);
// The file extension of the contents ("pdf" for a PDF and for anything not
// recognised).
QString Extensie(const QByteArray& inhoud);

} // namespace Dlgkbidocument

class TKBIDocumentForm : public TQumoForm
{
    QUMO_FORM_CLASS(TKBIDocumentForm)
public:
    explicit TKBIDocumentForm(QWidget* parent = nullptr);

    void SetDocument(TField* field);
    void SetDocument(const QByteArray& inhoud);

    bool PDFGetoond() const;
    bool PrentGetoond() const;
    TPDFViewerForm* Viewer() const { return FViewer; }
    QLabel* Prent() const { return FPrent; }
    // The temporary file of the last document (removed already).
    const QString& LaatsteBestand() const { return FLaatsteBestand; }

private:
    void ToonPDF(const QString& bestand);
    void ToonPrent(const QByteArray& inhoud);

    QStackedWidget* FPaginas = nullptr;
    QWidget* FPDFPagina = nullptr;
    QWidget* FPrentPagina = nullptr;
    TPDFViewerForm* FViewer = nullptr;
    QLabel* FPrent = nullptr;
    QString FLaatsteBestand;
};
