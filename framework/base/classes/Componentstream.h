#pragma once
// The platform's binary component streams: how report customisations, style
// sheets, print recipes and other objects were stored in blobs. Objects
// written by earlier versions must stay readable, and what we write must read
// back in the same form.
//
// Layout (all integers little-endian):
//   "TPF0"
//   component:  [flags byte 0xF0|f, (f & 2: child position as integer)]
//               class name, object name (short strings: length byte + bytes)
//               properties, 0 (end of properties)
//               child components, 0 (end of children)
//   property:   name (short string, dotted for nested objects) + value
//   value:      a TValueType byte, then
//     vaInt8/16/32/64      1/2/4/8-byte signed integer
//     vaExtended           10-byte 80-bit float
//     vaSingle/vaDouble    4/8-byte IEEE float
//     vaCurrency           8-byte integer in units of 1/10000
//     vaDate               8-byte double (TDateTime)
//     vaString/vaIdent     length byte + 8-bit characters
//     vaLString            4-byte length + 8-bit characters
//     vaWString            4-byte length in characters + UTF-16LE
//     vaUTF8String         4-byte length in bytes + UTF-8
//     vaFalse/vaTrue/vaNull/vaNil  nothing
//     vaBinary             4-byte length + bytes
//     vaSet                names (short strings) until an empty one
//     vaList               values until vaNull
//     vaCollection         items, each [integer order] vaList + properties
//                          + 0, then vaNull
//
// Texts: the platform's 8-bit texts are Windows-1252. A text that has a byte
// for every character is written as vaString (up to 255 bytes) or vaLString;
// other texts as vaUTF8String, the form the platform itself uses for them.
// Reading accepts every string form.

#include "qumobase_export.h"
#include "rtl/Currency.h"

#include <QByteArray>
#include <QtGlobal>

class QIODevice;
class TClassInfo;
class TComponent;
class TPersistent;

// Byte codes of the values in a stream; shared by the text form.
enum TValueType : quint8 {
    vaNull = 0,
    vaList = 1,
    vaInt8 = 2,
    vaInt16 = 3,
    vaInt32 = 4,
    vaExtended = 5,
    vaString = 6,
    vaIdent = 7,
    vaFalse = 8,
    vaTrue = 9,
    vaBinary = 10,
    vaSet = 11,
    vaLString = 12,
    vaNil = 13,
    vaCollection = 14,
    vaSingle = 15,
    vaCurrency = 16,
    vaDate = 17,
    vaWString = 18,
    vaInt64 = 19,
    vaUTF8String = 20,
    // The platform's code 21; Free Pascal gives 21 to its own UTF-16 string
    // form (and 22 to unsigned 64-bit integers), which stored data never holds.
    vaDouble = 21,
};

// Flags before a component's class name (the byte is 0xF0 | flags).
enum TFilerFlag : quint8 {
    ffInherited = 1,
    ffChildPos = 2,
    ffInline = 4,
};

// The stream signature "TPF0".
inline constexpr char FilerSignature[4] = {'T', 'P', 'F', '0'};

struct TReaderOptions
{
    // Skip properties the class does not have instead of raising EReadError.
    bool SkipUnknownProperties = false;
};

namespace Componentstream {

// Writes root as a whole stream (signature, root, its children).
QUMOBASE_EXPORT void WriteComponent(QIODevice& device, const TComponent& root);

// Reads a stream into root; with root nullptr, creates the root by the class
// name in the stream (registered classes only; the caller owns the result).
// Children are created with root as owner, or, when root already owns a
// component of that name and class, read into it. Raises EReadError for
// corrupt or truncated data or an unknown property, EClassNotFound for a
// class not registered.
QUMOBASE_EXPORT TComponent* ReadComponent(QIODevice& device, TComponent* root = nullptr,
                                               const TReaderOptions& options = {});

QUMOBASE_EXPORT QByteArray ObjectToBytes(const TComponent& root);
QUMOBASE_EXPORT TComponent* BytesToObject(const QByteArray& bytes, TComponent* root = nullptr,
                                               const TReaderOptions& options = {});

// The 10-byte 80-bit floats of vaExtended. From a double the conversion is
// exact; to a double it rounds to nearest, ties to even (what the FPU does).
// A Currency becomes the extended nearest to its value, and back the
// extended times 10000 rounded to nearest even; outside the Currency range
// the conversion raises EConvertError.
QUMOBASE_EXPORT QByteArray DoubleToExtended(double value);
QUMOBASE_EXPORT double ExtendedToDouble(const QByteArray& bytes);
QUMOBASE_EXPORT QByteArray CurrencyToExtended(Currency value);
QUMOBASE_EXPORT Currency ExtendedToCurrency(const QByteArray& bytes);

} // namespace Componentstream
