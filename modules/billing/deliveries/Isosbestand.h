#pragma once
// The Isos delivery file: fixed-width records of 22 bytes, each a line of
// 20 characters and its CR LF, read from the file's text made plain ASCII.

#include "rtl/Currency.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace Isosbestand {

inline constexpr int RecordLengte = 22;

// The file's text as ASCII with CR LF after every line: a byte-order mark
// names the encoding, otherwise the bytes are Windows-1252; every character
// outside ASCII becomes "?". Done in memory: the file itself is not touched.
QByteArray Normaliseer(const QByteArray& bytes);

struct TRecord
{
    QString Identificatie; // bytes 1 to 8, trimmed
    Currency Bedrag;       // bytes 9 to 14 in cents, trimmed, as euros (0 when no number)
};

// The full records of normalised text; a trailing piece shorter than a
// record is none.
QList<TRecord> Records(const QByteArray& genormaliseerd);

} // namespace Isosbestand
