#pragma once
// The text form of component streams ("object Name: TClass ... end"), in
// which lesson recipes and report customisations are stored, and its
// conversion to and from the binary form ("TPF0").
//
// Both directions work on the bytes alone, with no class registry: any
// well-formed stream converts, whatever classes it names.
//
// Text written (binary -> text):
//   - lines end in LF; two blanks of indentation per level;
//   - floats of the 10-byte form as " d.ddddddddddddddddddddE+dddd"
//     (21 digits, right-justified in 29 characters; "+Inf", "-Inf", "Nan");
//   - texts quoted, a quote doubled, characters below 32 or above 126 as
//     #code; an 8-bit text keeps its bytes, each the character of its
//     number (byte $80 is #128), as the platform writes it;
//   - a text longer than 64 characters starts on a new line one level
//     deeper and is cut into pieces of 64 characters joined by " +";
//   - single, currency and date values carry the suffixes s, c (the amount
//     times 10000) and d; a double in the 8-byte form is written as the
//     10-byte form is.
// Text read (text -> binary) accepts what is written above and the usual
// hand-written variants (any blanks and line breaks, CR LF, "a" + "b",
// item [n], "Name: TClass [n]"); integers go into the smallest form that
// holds them, floats into the 10-byte form (or single/currency/date with a
// suffix), "+Inf", "-Inf" and "Nan" too (so a float that is not finite
// reads back; the platform refuses them or reads "Nan" as a name), texts
// into the 8-bit forms unless a #code above 127 asks for the UTF-16 form.
//
// Nothing is written to the output device unless the whole conversion
// succeeds. Corrupt or truncated binary input raises EReadError; text that
// does not parse raises EParserError with the line number.

#include "qumobase_export.h"
#include "rtl/Rtlerrors.h"

#include <QByteArray>
#include <QString>

class QIODevice;

// The text form of a component stream could not be parsed.
class QUMOBASE_EXPORT EParserError : public Exception
{
public:
    using Exception::Exception;
    ~EParserError() override;
};

namespace Componenttext {

// Reads one component stream (signature, root object and its children) from
// input, leaving input just after it, and writes its text form to output.
QUMOBASE_EXPORT void ObjectBinaryToText(QIODevice& input, QIODevice& output);

// Reads the text form to the end of input and writes the binary stream.
// Literal bytes inside quotes are copied as they are (8-bit text).
QUMOBASE_EXPORT void ObjectTextToBinary(QIODevice& input, QIODevice& output);

QUMOBASE_EXPORT QByteArray ObjectBinaryToText(const QByteArray& binary);
QUMOBASE_EXPORT QByteArray ObjectTextToBinary(const QByteArray& text);

// The same for texts held as QString (the text form is ASCII). A literal
// non-ASCII character inside quotes counts as the Unicode character it is,
// as if written as its #code.
QUMOBASE_EXPORT QString ObjectBinaryToString(const QByteArray& binary);
QUMOBASE_EXPORT QByteArray ObjectStringToBinary(const QString& text);

} // namespace Componenttext
