#pragma once
// Stored pictures (a kind field and a blob field, such as a stored
// diagram's SS_SOORTIMAGE and SS_SCHEMA) turned into a bitmap.
//
//     std::unique_ptr<QImage> bitmap = Imagehandling::CreatePictureFromBlob(kind, blob);
//     image->setPixmap(QPixmap::fromImage(*bitmap));

#include "uicontrols_export.h"

#include <memory>

class QImage;
class TField;

namespace Imagehandling {

// Kinds of stored pictures.
enum TPictureKind
{
    pkPNG = 0,
    pkBitmap = 1,
    pkJPEG = 2,
    pkGIF = 3
};

// A new bitmap of the picture in `blobField`, read as the kind in
// `kindField`. Another kind raises the client error "Ongekend beeld
// formaat"; bytes that are not a picture of the kind raise the reader's
// error. Nothing is left behind on failure.
UICONTROLS_EXPORT std::unique_ptr<QImage> CreatePictureFromBlob(TField* kindField, TField* blobField);

} // namespace Imagehandling
