#pragma once
// Integer, Boolean and text helpers of the runtime library.
//
// Integer texts follow the runtime library's reading: leading blanks, an
// optional sign, then decimal digits or a hexadecimal number after "$", "x"
// or "0x"; nothing may follow. A hexadecimal number may use the full unsigned
// width of the type and is read as its two's complement ("$FFFFFFFF" is -1).
//
// Boolean texts: a number (non-zero is true) or one of the words in the
// process-wide lists TrueBoolStrs()/FalseBoolStrs(), compared without regard
// to case.

#include "qumobase_export.h"

#include <QChar>
#include <QString>
#include <QStringList>
#include <QStringView>

struct TFormatSettings;

namespace Sysutils {

QUMOBASE_EXPORT QString IntToStr(int value);
QUMOBASE_EXPORT QString IntToStr(qint64 value);
// Upper-case hexadecimal, at least `digits` digits; a negative value is
// written as its two's complement in the width of its type.
QUMOBASE_EXPORT QString IntToHex(int value, int digits);
QUMOBASE_EXPORT QString IntToHex(qint64 value, int digits);

// StrToInt and StrToInt64 raise EConvertError for a text that is not an
// integer of the type's range.
QUMOBASE_EXPORT int StrToInt(const QString& text);
QUMOBASE_EXPORT int StrToIntDef(const QString& text, int defaultValue);
QUMOBASE_EXPORT bool TryStrToInt(const QString& text, int& value);
QUMOBASE_EXPORT qint64 StrToInt64(const QString& text);
QUMOBASE_EXPORT qint64 StrToInt64Def(const QString& text, qint64 defaultValue);
QUMOBASE_EXPORT bool TryStrToInt64(const QString& text, qint64& value);

// The words StrToBool accepts; the first of each list is what BoolToStr
// writes when asked for words. Defaults: True yes ja + J Y / False no nein - N.
// Not synchronised: change them at start-up only.
QUMOBASE_EXPORT QStringList& TrueBoolStrs();
QUMOBASE_EXPORT QStringList& FalseBoolStrs();

// A number in the settings' decimal notation counts too (non-zero is true).
QUMOBASE_EXPORT bool TryStrToBool(const QString& text, bool& value);
QUMOBASE_EXPORT bool TryStrToBool(const QString& text, bool& value, const TFormatSettings& settings);
// Raises EConvertError when the text is neither a number nor a listed word.
QUMOBASE_EXPORT bool StrToBool(const QString& text);
QUMOBASE_EXPORT bool StrToBool(const QString& text, const TFormatSettings& settings);
QUMOBASE_EXPORT bool StrToBoolDef(const QString& text, bool defaultValue);
QUMOBASE_EXPORT bool StrToBoolDef(const QString& text, bool defaultValue, const TFormatSettings& settings);
// "-1"/"0", or the first word of the lists ("True"/"False" if a list is empty).
QUMOBASE_EXPORT QString BoolToStr(bool value, bool useBoolStrs = false);

// Ordinal comparison; CompareText folds only 'a'..'z' (to upper case). The
// result is the difference of the first differing characters, else -1, 0 or
// 1 as the first text is shorter, as long or longer.
QUMOBASE_EXPORT int CompareStr(QStringView a, QStringView b) noexcept;
QUMOBASE_EXPORT int CompareText(QStringView a, QStringView b) noexcept;
QUMOBASE_EXPORT bool SameText(QStringView a, QStringView b) noexcept;
// Linguistic comparison without regard to case (Flemish collation), for
// sorting texts that users read; the result is only <0, 0 or >0.
QUMOBASE_EXPORT int AnsiCompareText(const QString& a, const QString& b);
// Equality under full Unicode case folding.
QUMOBASE_EXPORT bool AnsiSameText(const QString& a, const QString& b) noexcept;

// UpperCase/LowerCase change only 'a'..'z' / 'A'..'Z'; the Ansi variants
// every letter.
QUMOBASE_EXPORT QString UpperCase(const QString& text);
QUMOBASE_EXPORT QString LowerCase(const QString& text);
QUMOBASE_EXPORT QString AnsiUpperCase(const QString& text);
QUMOBASE_EXPORT QString AnsiLowerCase(const QString& text);

// Remove every character up to and including ' ' (control characters too).
QUMOBASE_EXPORT QString Trim(const QString& text);
QUMOBASE_EXPORT QString TrimLeft(const QString& text);
QUMOBASE_EXPORT QString TrimRight(const QString& text);

// The text between quotes, each quote inside doubled.
QUMOBASE_EXPORT QString QuotedStr(const QString& text);
QUMOBASE_EXPORT QString AnsiQuotedStr(const QString& text, QChar quote);
// Reads a quoted text starting at `pos` (doubled quotes become one) and moves
// `pos` past its closing quote, or to the end when it is not closed. Returns
// an empty text, with `pos` unchanged, when there is no quote at `pos`.
QUMOBASE_EXPORT QString AnsiExtractQuotedStr(QStringView text, qsizetype& pos, QChar quote);
// The unquoted text. A text that does not start with the quote comes back
// unchanged, and so does one whose quoted part is empty or reaches the end
// without the text ending in the quote ("'abc" stays "'abc").
QUMOBASE_EXPORT QString AnsiDequotedStr(const QString& text, QChar quote);

QUMOBASE_EXPORT QString StringOfChar(QChar ch, int count);

} // namespace Sysutils
