#pragma once
// The byte-wise scrambling older databases used for a tenant's client
// secret: each byte of the text combined by exclusive or with the key byte
// at the same position modulo the key's length (the byte itself for an
// empty key), written as two lower-case hexadecimal digits. It hides
// nothing from anyone who has the key; the server only reads such a value
// to seal it properly (Secrets).

#include "utilkit_export.h"

#include <QByteArray>
#include <QString>

namespace Xorencoding {

// Twice as long as Source.
UTILKIT_EXPORT QString XorEncode(const QByteArray& Key, const QByteArray& Source);
// Reverses XorEncode; an odd length or a character that is no hexadecimal
// digit raises EConvertError "Ongeldige gecodeerde tekst".
UTILKIT_EXPORT QByteArray XorDecode(const QByteArray& Key, const QString& Source);

} // namespace Xorencoding
