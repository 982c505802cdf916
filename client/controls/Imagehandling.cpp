/*
 * Decodes a stored picture in one pass: the kind field picks the decoder, the blob's bytes are
 * read through an in-memory buffer, and the caller becomes the image's only owner.
 */
#include "Imagehandling.h"

#include "comn/Qumoutils.h"
#include "db/Db.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>

namespace Imagehandling {

std::unique_ptr<QImage> CreatePictureFromBlob(TField* kindField, TField* blobField)
{
    QByteArray bytes = blobField ? blobField->AsBytes() : QByteArray();
    QBuffer stream(&bytes);
    stream.open(QIODevice::ReadOnly);
    const char* format = nullptr;
    // A missing kind field counts as -1 and so raises like an unknown kind. A missing blob field
    // leaves `bytes` empty, which makes the read below fail and raise.
    switch (kindField ? kindField->AsInteger() : -1) {
    case pkPNG: format = "png"; break;
    case pkBitmap: format = "bmp"; break;
    case pkJPEG: format = "jpeg"; break;
    case pkGIF: format = "gif"; break;
    default: Qumoutils::RaiseClientError(QStringLiteral("Ongekend beeld formaat"));
    }
    QImageReader reader(&stream, format);
    reader.setDecideFormatFromContent(false);
    auto bitmap = std::make_unique<QImage>();
    if (!reader.read(bitmap.get()))
        Qumoutils::RaiseQumoError(QStringLiteral("Beeld kan niet gelezen worden: %1").arg(reader.errorString()));
    return bitmap;
}

} // namespace Imagehandling
