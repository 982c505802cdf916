#pragma once
// Search keys of personal names: the sort form kept beside a name so that
// lists sort and searches match regardless of case, accents and punctuation,
// and the SoundEx number with which names that sound alike are found.
//
//     Namekeys::SortKey(QStringLiteral("Van den Broeck-Dupré"));   // "vandenbroeckdupre"
//     Namekeys::SoundEx(QStringLiteral("Peeters"));                 // same as "Pieters"
//
// The client computes the keys of what the user types, the server those of
// what it stores; both use these two routines, so they always agree.

#include "qumobase_export.h"

#include <QString>

namespace Namekeys {

// Lower case, the accents of à á â ä ç è é ê ë ì í î ï ñ ò ó ô ö ù ú û ü
// folded, and every character that is then not 'a'..'z' left out.
QUMOBASE_EXPORT QString SortKey(const QString& name);

// The four-character SoundEx code (first character upper-cased, then the
// digits of the standard letter groups, H and W transparent, padded with 0)
// packed as ((letter - 'A') * 26 + d1) * 7 + d2) * 7 + d3 in 16 bits; 0 for
// an empty name.
QUMOBASE_EXPORT quint16 SoundEx(const QString& name);

} // namespace Namekeys
