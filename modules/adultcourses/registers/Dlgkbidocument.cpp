/*
 * Recognises a document by its leading bytes and shows it on one of two stacked pages, a PDF
 * viewer or a picture label. SetDocument writes the bytes to a temporary file and then picks the
 * page: ToonPDF loads that file by name, while ToonPrent decodes the bytes in memory. ToonPrent
 * uses Formaat to refuse what it cannot draw before it tries to decode.
 */
#include "Dlgkbidocument.h"

#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "rtl/Format.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Pdfviewer.h"
#include "widgets/Qumodlg.h"

#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTemporaryFile>
#include <QVBoxLayout>
#include <QtEndian>

namespace Dlgkbidocument {

namespace {

// Reads two bytes, lowest first: 2A 00 gives 42. There is no range check, so the caller must know
// that plaats + 2 bytes exist.
quint16 Woord(const QByteArray& b, int plaats)
{
    return qFromLittleEndian<quint16>(reinterpret_cast<const uchar*>(b.constData()) + plaats);
}

quint32 Dubbelwoord(const QByteArray& b, int plaats)
{
    return qFromLittleEndian<quint32>(reinterpret_cast<const uchar*>(b.constData()) + plaats);
}

} // namespace

// The order of the tests matters: PDF comes before the size check, so a short PDF is still
// recognised, and the loosest test, the icon's, comes last.
TFormaat Formaat(const QByteArray& inhoud)
{
    if (inhoud.startsWith("%PDF"))
        return TFormaat::fPDF;
    // The furthest read below is four bytes at offset 40, so 44 bytes keep all the fixed offsets
    // in range.
    if (inhoud.size() < 44)
        return TFormaat::fOnbekend;
    const auto* u = reinterpret_cast<const uchar*>(inhoud.constData());
    if (inhoud.startsWith("BM"))
        return TFormaat::fBitmap;
    // In the "MM" order the number 42 is stored as 00 2A, which Woord would read as 10752, so its
    // bytes are compared one by one.
    if ((inhoud.startsWith("II") && Woord(inhoud, 2) == 42) || (inhoud.startsWith("MM") && u[2] == 0 && u[3] == 42))
        return TFormaat::fTIFF;
    if (u[0] == 0xFF && u[1] == 0xD8)
        return TFormaat::fJPEG;
    if (inhoud.startsWith(QByteArray::fromHex("89504E470D0A1A0A")))
        return TFormaat::fPNG;
    if (Dubbelwoord(inhoud, 0) == 0x9AC6CDD7u || (Dubbelwoord(inhoud, 0) == 1 && inhoud.mid(40, 4) == " EMF"))
        return TFormaat::fMetafile;
    if (inhoud.startsWith("GIF"))
        return TFormaat::fGIF;
    // Looks at two bytes only, which other kinds of contents could also hold, so the more specific
    // signatures must have been tried first.
    if (Woord(inhoud, 2) == 1)
        return TFormaat::fIcoon;
    return TFormaat::fOnbekend;
}

QString Extensie(const QByteArray& inhoud)
{
    switch (Formaat(inhoud)) {
    case TFormaat::fBitmap: return S("bmp");
    case TFormaat::fTIFF: return S("tif");
    case TFormaat::fJPEG: return S("jpg");
    case TFormaat::fPNG: return S("png");
    case TFormaat::fMetafile: return S("emf");
    case TFormaat::fGIF: return S("gif");
    case TFormaat::fIcoon: return S("ico");
    default: return S("pdf");
    }
}

} // namespace Dlgkbidocument

using namespace Dlgkbidocument;

TKBIDocumentForm::TKBIDocumentForm(QWidget* parent) : TQumoForm(parent)
{
    SetCaption(S("KBI document"));
    auto* layout = new QVBoxLayout(this);
    FPaginas = Named<QStackedWidget>(S("PCDocument"), this);
    FPDFPagina = Named<QWidget>(S("TSPDF"), FPaginas);
    auto* pdf = new QVBoxLayout(FPDFPagina);
    FViewer = new TPDFViewerForm(FPDFPagina);
    // Makes the viewer, a form of its own, an ordinary child widget that lies inside the page
    // instead of opening as a window.
    FViewer->setWindowFlags(Qt::Widget);
    FViewer->setObjectName(S("PDFViewer"));
    pdf->addWidget(FViewer);
    // The first page added becomes the current one, so PDFGetoond() is true before a document has
    // been set.
    FPaginas->addWidget(FPDFPagina);
    FPrentPagina = Named<QWidget>(S("TSPrent"), FPaginas);
    auto* prent = new QVBoxLayout(FPrentPagina);
    auto* scroll = new QScrollArea(FPrentPagina);
    FPrent = Named<QLabel>(S("IMPrent"), scroll);
    FPrent->setAlignment(Qt::AlignCenter);
    scroll->setWidget(FPrent);
    scroll->setWidgetResizable(true);
    prent->addWidget(scroll);
    FPaginas->addWidget(FPrentPagina);
    layout->addWidget(FPaginas, 1);
    auto* knoppen = new QHBoxLayout;
    knoppen->addStretch(1);
    auto* sluiten = Named<QPushButton>(S("BSluiten"), S("&Sluiten"), this);
    connect(sluiten, &QPushButton::clicked, this, [this] { close(); });
    knoppen->addWidget(sluiten);
    layout->addLayout(knoppen);
    resize(800, 900);
    Qumodlg::CenterOnScreen(*this);
}

// Tells which page is in front, not whether loading worked: ToonPDF switches pages before it tries
// the file.
bool TKBIDocumentForm::PDFGetoond() const
{
    return FPaginas->currentWidget() == FPDFPagina;
}

bool TKBIDocumentForm::PrentGetoond() const
{
    return FPaginas->currentWidget() == FPrentPagina;
}

void TKBIDocumentForm::SetDocument(TField* field)
{
    // A missing or null field becomes an empty document, which ends as a blank picture page
    // without a message.
    SetDocument(field && !field->IsNull() ? field->AsBytes() : QByteArray());
}

void TKBIDocumentForm::SetDocument(const QByteArray& inhoud)
{
    // A private file of its own (unique name, readable by the user only),
    // gone again whatever happens below.
    QTemporaryFile bestand(QDir::tempPath() + S("/pdfXXXXXX.tmp"));
    bestand.setAutoRemove(true);
    // A partial write counts as a failure too. The flush brings buffered bytes to disk before the
    // viewer opens the file by name.
    if (!bestand.open() || bestand.write(inhoud) != inhoud.size() || !bestand.flush())
        Qumoutils::RaiseClientError(S("Het bestand \"%s\" kan niet geschreven worden: %s"),
                                    {bestand.fileName(), bestand.errorString()});
    // Closing leaves the file on disk; it goes when bestand is destroyed at the end of this
    // method, so ToonPDF must run before that.
    bestand.close();
    FLaatsteBestand = bestand.fileName();
    if (inhoud.left(4) == "%PDF")
        ToonPDF(bestand.fileName());
    else
        ToonPrent(inhoud);
}

void TKBIDocumentForm::ToonPDF(const QString& bestand)
{
    FPaginas->setCurrentWidget(FPDFPagina);
    if (!QFile::exists(bestand)) {
        FViewer->setVisible(false);
        Qumodlg::ShowMessage(Sysutils::Format(S("Kon bestand %s niet vinden"), {bestand}));
        return;
    }
    try {
        FViewer->SetFileName(bestand);
    } catch (const EQumoError&) {
        // Hidden so that an earlier document does not stay in view under the error; the next
        // successful load shows the viewer again.
        FViewer->setVisible(false);
        Qumodlg::ShowMessage(S("Laden van bestand is niet gelukt."));
        return;
    }
    FViewer->setVisible(true);
}

void TKBIDocumentForm::ToonPrent(const QByteArray& inhoud)
{
    FPaginas->setCurrentWidget(FPrentPagina);
    if (inhoud.isEmpty()) {
        FPrent->clear();
        return;
    }
    const TFormaat formaat = Formaat(inhoud);
    if (formaat == TFormaat::fOnbekend || formaat == TFormaat::fPDF) {
        // Cleared before the error is raised, as nothing after the raise runs and the previous
        // picture would stay.
        FPrent->clear();
        Qumoutils::RaiseClientError(S("Ongeldige bestandsformaat"));
    }
    if (formaat == TFormaat::fMetafile) {
        FPrent->clear();
        Qumoutils::RaiseClientError(S("Dit bestandsformaat (metafile) kan niet getoond worden"));
    }
    QImage beeld;
    // A recognised kind can still fail here, for instance when the data is damaged or Qt has no
    // image plugin for it. That gives a message, not an error to the caller.
    if (!beeld.loadFromData(inhoud)) {
        FPrent->clear();
        Qumodlg::ShowMessage(S("Laden van bestand is niet gelukt."));
        return;
    }
    FPrent->setPixmap(QPixmap::fromImage(beeld));
}
