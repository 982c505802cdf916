/*
 * Holds the script functions that calculate with raw grades, where 10000 stands for the maximum,
 * and the lists of functions that the host offers to scripts. The texts are loaded into holders
 * when the library's statics are made, and GetStandardSource appends them in a fixed order to the
 * caller's list. The script functions do not call one another; generated formulas combine them.
 * The declarations, the bound names and the description block depend on each other and must be
 * changed together.
 */
#include "Dmrekenbladscripts.h"

#include "rtl/Stringlist.h"

#include <memory>

namespace {

// The kinds the standard functions accept as a grade (a host hands grades
// out as integers; varSmallint and varWord stay for values that scripts make
// themselves).
#define QUMO_INTKIND(A)                                                                                      \
    "((VarType(" A ") = varInteger) or (VarType(" A ") = varSmallint) or (VarType(" A ") = varWord) or "    \
    "(VarType(" A ") = varInt64))"
// A grade may also be a fraction: the mean another ScaledSum gives back (a
// block total over subject totals, a report total over block totals).
#define QUMO_GRADEKIND(A) "(" QUMO_INTKIND(A) " or (VarType(" A ") = varDouble))"

const char* const ConstantsText[] = {
    "{ Indexen voor lettertypes en kleuren }",
    "Const",
    "  fiBlok = 0;",
    "  fiVak = 1;",
    "  fiVakOnderdeel = 2;",
    "  fiPunt = 3;",
    "  fiPeriode = 4;",
    "  fiTotaal = 5;",
    "  fiTekort = 6;",
    "  fiOpmerking = 7;",
    "  fiCustom = 8;",
    "",
};

// Pairs (value, weight); pairs with a negative product (no grade, a letter,
// a text code) drop out. Only complete pairs count, so a short or empty
// array cannot index past its end. The numerator is a float so that the
// means of nested sums count with their fractions.
const char* const ScaledSumText[] = {
    "Function ScaledSum(Args : array of variant) : Variant;",
    "var",
    "  i, Noemer : Integer;",
    "  Teller : Double;",
    "  A, B, r : Variant;",
    "Begin",
    "  Teller := 0;",
    "  Noemer := 0;",
    "  For i := 0 to (GetArrayLength(Args) div 2) - 1 do",
    "  Begin",
    "    A := Args[2 * i];",
    "    B := Args[2 * i + 1];",
    "    If not VarIsNull(A) and not VarIsNull(B) and " QUMO_GRADEKIND("A") " and " QUMO_INTKIND("B") " then",
    "    Begin",
    "      r := A * B;",
    "      If r >= 0 then",
    "      Begin",
    "        Teller := Teller + r;",
    "        Noemer := Noemer + B;",
    "      End;",
    "    End;",
    "  End;",
    "  If Noemer = 0 then",
    "    Result := Null",
    "  else",
    "    Result := Teller / Noemer;",
    "End;",
    "",
};

// A grade of 6250 with Scale 20 gives 6250 * 20 / 10000 = 12.5. Fractions are scaled too, so the
// result of ScaledSum can be passed straight in. Null stays Null and a text comes back unchanged,
// which lets a letter grade reach the cell as it is.
const char* const ScaledPointText[] = {
    "Function ScaledPoint(A : Variant; Scale : Integer) : Variant;",
    "Begin",
    "  If VarIsNull(A) then",
    "    Result := Null",
    "  else if " QUMO_GRADEKIND("A") " then",
    "    Result := A * Scale / 10000",
    "  else",
    "    Result := A;",
    "End;",
    "",
};

// Scale is a percentage here, not the maximum as in ScaledPoint: 50 gives the limit 50 * 100 =
// 5000. A grade of 4999 is a shortage and 5000 is not. Null and text count as no shortage, so the
// result is a Boolean in each case.
const char* const IsTekortText[] = {
    "Function IsTekort(A : Variant; Scale : Integer) : Boolean;",
    "Begin",
    "  If VarIsNull(A) then",
    "    Result := False",
    "  else if " QUMO_GRADEKIND("A") " then",
    "    Result := A < Scale * 100",
    "  else",
    "    Result := False;",
    "End;",
    "",
};

// Counts how far a grade lies under half the maximum, in steps of ten percent, times the weight. A
// grade of 4200 with weight 3 gives ((50 - 42) / 10) * 3 = 2.4. From 5000 up the result is 0, as
// it is for Null and text, so results can be added without a test for Null.
const char* const BuisPuntText[] = {
    "Function BuisPunt(A : Variant; Weging : Integer) : Variant;",
    "Begin",
    "  Result := 0;",
    "  If not VarIsNull(A) and " QUMO_GRADEKIND("A") " then",
    "  Begin",
    "    If A > 5000 then",
    "      Result := 0",
    "    else",
    "      Result := ((50 - A / 100) / 10) * Weging;",
    "  End;",
    "End;",
    "",
};

// Like IsTekort, but rounds the grade first, so that the verdict agrees with a rounded percentage.
// With RoundDigits 0 and Scale 50, 4950 becomes Trunc(5000 / 100) * 100 = 5000 and is no shortage,
// while 4949 becomes 4900 and is one. With 1 digit the step is 10 instead of 100: 4995 rounds to
// 5000 and 4994 to 4990. Another digit count compares the grade unrounded.
const char* const IsTekortRoundText[] = {
    "Function IsTekortRound(A : Variant; Scale : Integer; RoundDigits : Integer) : Boolean;",
    "var",
    "  D : Variant;",
    "Begin",
    "  Result := False;",
    "  If not VarIsNull(A) and " QUMO_GRADEKIND("A") " then",
    "  Begin",
    "    Case RoundDigits of",
    "      1 : D := Trunc((A + 5) / 10) * 10;",
    "      0 : D := Trunc((A + 50) / 100) * 100;",
    "    else",
    "      D := A;",
    "    End;",
    "    Result := D < Scale * 100;",
    "  End;",
    "End;",
    "",
};

#undef QUMO_GRADEKIND
#undef QUMO_INTKIND

// Each array entry becomes one script line, read as Latin-1, so the texts must not hold characters
// outside that set.
template <size_t N>
void Fill(TQumoStrHolder& holder, const char* const (&lines)[N])
{
    QStringList list;
    for (const char* line : lines)
        list.append(QString::fromLatin1(line));
    holder.SetStrings(list);
}

void Append(TStringList& lines, const TQumoStrHolder& holder)
{
    lines.AddStrings(holder.ExpandedStrings());
}

// Made while this source file's statics are initialised. Initialisers of statics in other source
// files must not count on it, as the pointer may still be null then. The pointer is const but the
// object is not, so RekenbladScripts can hand out a reference that allows changes.
const std::unique_ptr<TRekenbladScripts> TheScripts = std::make_unique<TRekenbladScripts>();

} // namespace

TRekenbladScripts::TRekenbladScripts()
{
    Fill(FConstants, ConstantsText);
    // For the pairs (8000, 2) and (6000, 1) ScaledSum gives (16000 + 6000) / 3, about 7333. A
    // grade of 0 counts with its weight, and without a counted weight the result is Null rather
    // than a division by zero.
    Fill(FScaledSum, ScaledSumText);
    Fill(FScaledPoint, ScaledPointText);
    Fill(FIsTekort, IsTekortText);
    Fill(FBuisPunt, BuisPuntText);
    Fill(FIsTekortRound, IsTekortRoundText);
}

TRekenbladScripts::~TRekenbladScripts() = default;

// Adds to what the list already holds; it does not clear it.
void TRekenbladScripts::GetStandardSource(TStringList& lines) const
{
    Append(lines, FConstants);
    Append(lines, FScaledSum);
    Append(lines, FScaledPoint);
    Append(lines, FIsTekort);
    Append(lines, FBuisPunt);
    Append(lines, FIsTekortRound);
}

namespace Dmrekenbladscripts {

TRekenbladScripts& RekenbladScripts()
{
    return *TheScripts;
}

// The order matters: AddStandardDescription takes the first ten entries by position, so a function
// placed among them changes the block it writes.
const QStringList& HostDeclarations()
{
    static const QStringList declarations = {
        QStringLiteral("Function Punt(Vak,Periode : ansistring): Variant"),
        QStringLiteral("Function LeerlingPunt(LLID : Integer;Vak,Periode : ansistring): Variant;"),
        QStringLiteral("Function Opmerking(Vak,Periode : ansistring): ansistring;"),
        QStringLiteral("Function LeerlingOpmerking(LLID : Integer;Vak,Periode : ansistring): ansistring;"),
        QStringLiteral("Function KlasGemiddelde(Vak,Periode : ansistring): Variant;"),
        QStringLiteral("Function KlasMediaan(Vak,Periode : ansistring): Variant;"),
        QStringLiteral("Function KlasMinimum(Vak,Periode : ansistring): Variant;"),
        QStringLiteral("Function KlasMaximum(Vak,Periode : ansistring): Variant;"),
        QStringLiteral("Function PuntenAantal(Vak,Periode : ansistring): Variant;"),
        QStringLiteral("Function PuntenSom(Vak,Periode : ansistring): Variant;"),
        QStringLiteral("Function AppendPointScale(D : Double; Scale : Integer): ansistring;"),
        QStringLiteral("Procedure SendDebug(Msg : ansistring);"),
        QStringLiteral("Procedure SendVariant(V : Variant);"),
    };
    return declarations;
}

// These must match the function names in HostDeclarations; a new function that needs binding goes
// into both lists.
const QStringList& BoundHostNames()
{
    static const QStringList names = {
        QStringLiteral("Punt"),           QStringLiteral("LeerlingPunt"), QStringLiteral("Opmerking"),
        QStringLiteral("LeerlingOpmerking"), QStringLiteral("KlasGemiddelde"), QStringLiteral("KlasMediaan"),
        QStringLiteral("KlasMinimum"),    QStringLiteral("KlasMaximum"),  QStringLiteral("PuntenAantal"),
        QStringLiteral("PuntenSom"),      QStringLiteral("SendDebug"),    QStringLiteral("SendVariant"),
    };
    return names;
}

void AddStandardDescription(TStringList& lines)
{
    lines.Add(QStringLiteral("{ ---------------------------------------------------------------------"));
    lines.Add(QStringLiteral("  Standaard gekende functies : "));
    lines.Add(QString());
    // Stops after PuntenSom, which leaves out AppendPointScale and the two Send procedures. The
    // lines land inside a script comment in braces, so a declaration listed here must not contain
    // a closing brace.
    for (int i = 0; i < 10; ++i)
        lines.Add(QStringLiteral("  ") + HostDeclarations().at(i));
    lines.Add(QString());
    lines.Add(QStringLiteral("  ---------------------------------------------------------------------}"));
}

} // namespace Dmrekenbladscripts
