#pragma once
// The built-in routines of the script language: the runtime-library
// functions formulas and report scripts call without declaring them
// (VarType, Trunc, Round, Copy, Pos, Format, IntToStr, Date, ...), and the
// constants that go with them (varInteger, varDouble, ..., MaxInt).
//
// The compiler looks a name up here (Scriptbuiltins::Find) when the program
// declares no routine and the host no function of that name, so a host
// library can give a name its own meaning (a report library's DaysBetween).
// Each entry carries its declaration text, which the compiler parses like a
// host declaration, and MinArgs: the declared parameters from MinArgs on may
// be left out (Inc(X) or Inc(X, 2), IncMonth(D) or IncMonth(D, 3)).
//
// The handler receives the arguments the call passed (MinArgs up to the
// declared count), already converted to the declared parameter types; a var
// parameter's slot is written back to the caller's variable. Errors are the
// runtime's: EConvertError for texts that are no numbers or dates,
// EVariantTypeCastError for a Null where a value is needed, EMathError for
// arithmetic out of range.
//
// Behaviour worth knowing:
// - Round rounds halves to even (Round(2.5) = 2, Round(3.5) = 4), Trunc
//   towards zero; both give an Int64 and are exact on Currency.
// - Abs, Min, Max, Sqr keep an integer an integer and a Currency a Currency;
//   anything else is computed as a Double.
// - Length is the number of characters of a text, of items of an array, or of
//   characters of a number's text (Length(123) = 3); GetArrayLength accepts
//   arrays only.
// - Copy, Pos, Delete and Insert count characters from 1 and clamp indexes
//   as the runtime does (Copy('abc', 0, 2) = 'ab', Delete with an index
//   beyond the text does nothing).
// - Format takes an open array (Format('%d-%s', [3, 'x'])); a Boolean, Null
//   or array element raises EConvertError or EVariantTypeCastError as the
//   runtime's Format does for an incompatible argument.
// - Texts and dates follow DefaultFormatSettings() (decimal comma,
//   "dd/mm/yyyy").

#include "qumobase_export.h"
#include "script/Scriptvalue.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <span>

using TScriptBuiltinHandler = TScriptValue (*)(std::span<TScriptValue> args);

struct TScriptBuiltin
{
    const char* Name;
    // Script syntax, e.g. "Function Copy(S : String; Index, Count : Integer) : String".
    const char* Declaration;
    // Parameters from this index on are optional.
    int MinArgs;
    TScriptBuiltinHandler Handler;
};

struct TScriptBuiltinConstant
{
    const char* Name;
    TScriptValue Value;
};

namespace Scriptbuiltins {

// The built-in of that name, compared without regard to case; null when none.
QUMOBASE_EXPORT const TScriptBuiltin* Find(QStringView name);
// Every built-in, in a fixed order (the order never changes between runs of
// the same build, so a compiled program may refer to an entry's index).
QUMOBASE_EXPORT std::span<const TScriptBuiltin> All();
// The index of an entry in All(), -1 when none; compiled code keeps the
// index and the name.
QUMOBASE_EXPORT int IndexOf(QStringView name);

// The predefined constants: the VarType codes (varEmpty ... varArray) and
// MaxInt. True, False, Null and Unassigned belong to the language.
QUMOBASE_EXPORT std::span<const TScriptBuiltinConstant> Constants();
// Null when no constant has that name (compared without regard to case).
QUMOBASE_EXPORT const TScriptBuiltinConstant* FindConstant(QStringView name);

} // namespace Scriptbuiltins
