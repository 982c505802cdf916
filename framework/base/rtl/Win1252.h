#pragma once
// The Windows-1252 code page, in which exchange files with other programs are
// written. Bytes 0x00-0x7F and 0xA0-0xFF are the same-numbered Unicode
// characters; 0x80-0x9F hold the euro sign, typographic quotes and dashes and
// a few letters. The five bytes the code page leaves undefined (0x81, 0x8D,
// 0x8F, 0x90, 0x9D) stand for the same-numbered control characters, so every
// byte sequence survives a decode and encode unchanged.

#include "qumobase_export.h"

#include <QByteArray>
#include <QString>

namespace Win1252 {

QUMOBASE_EXPORT QString Decode(const QByteArray& bytes);
// A character with no byte in the code page becomes '?' (one per character,
// also for characters outside the basic plane).
QUMOBASE_EXPORT QByteArray Encode(const QString& text);
QUMOBASE_EXPORT bool CanEncode(const QString& text);

} // namespace Win1252
