#pragma once
// Cutting a text to the length of a field without breaking a character.
//
//     xml.writeTextElement("Nm", Textcut::Cut(naam, 70));
//     const QString tweede = Textcut::Rest(naam, 28); // what did not fit
//
// Lengths count characters as XML and the schemas of the files written from
// them do: a code point is one character, so a character outside the basic
// plane (an emoji, a rare ideograph) is one character stored as two UTF-16
// units. A cut only falls between two user-perceived characters (grapheme
// clusters): never inside a surrogate pair, never between a letter and the
// accents combined with it, so a cut text is always a valid text that shows
// as the start of the whole. A lone surrogate counts as one character.

#include "qumobase_export.h"

#include <QString>
#include <QStringView>

namespace Textcut {

// The number of characters (code points) of the text.
QUMOBASE_EXPORT qsizetype Length(QStringView text);

// The UTF-16 position where a cut to at most `maxChars` characters ends: the
// last grapheme boundary not beyond `maxChars` code points (0 when the first
// character sequence alone is longer).
QUMOBASE_EXPORT qsizetype CutPosition(QStringView text, qsizetype maxChars);

// The longest start of the text of at most `maxChars` characters that ends
// between two whole characters; the text itself when it fits.
QUMOBASE_EXPORT QString Cut(const QString& text, qsizetype maxChars);

// What Cut(text, maxChars) leaves: the text from the cut on.
QUMOBASE_EXPORT QString Rest(const QString& text, qsizetype maxChars);

} // namespace Textcut
