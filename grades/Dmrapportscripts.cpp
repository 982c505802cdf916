/*
 * Builds the script functions that turn a raw grade into what a report cell shows. Raw grades run
 * on a scale where 10000 stands for the maximum, and the script's Scale argument is that maximum
 * in points. The constructor loads the texts into holders, FillMacros puts a sheet's settings into
 * them, and GetStandardSource does both the filling and the expanding. The holders belong to one
 * shared instance, so they keep the settings of the last fill.
 */
#include "Dmrapportscripts.h"

#include "Dmrekenbladscripts.h"

#include "rtl/Stringlist.h"

namespace {

// The kinds the point functions take as a grade; the host hands grades out
// as integers, the other kinds stay for values scripts make themselves.
#define QUMO_INTKIND(A)                                                                                      \
    "((VarType(" A ") = varInteger) or (VarType(" A ") = varSmallint) or (VarType(" A ") = varWord) or "    \
    "(VarType(" A ") = varInt64))"

// The plain form: a grade of 7500 with Scale 20 gives D = 7500 * 20 / 10000 = 15. Null stays Null,
// and a value that is not of an integer kind, such as a letter, comes back unchanged. The kind
// test is pasted into its line by literal concatenation, so a comma must end each array entry but
// not split that line.
const char* const ScaledPointText[] = {
    "Function ScaledPoint(A : Variant; Scale : Integer) : Variant;",
    "var",
    "  D : Double;",
    "Begin",
    "  If VarIsNull(A) then",
    "    Result := Null",
    "  else if " QUMO_INTKIND("A") " then",
    "  Begin",
    "    D := A * Scale / 10000;",
    "    Result := %APPENDPOINTSCALE;",
    "  End",
    "  else",
    "    Result := A;",
    "End;",
    "",
};

// The shortage form. With a shortage level of 50 the macro becomes 5000: a grade of 4500 with
// Scale 20 falls below it and gives PuntenTekort(9, 20), while 5000 itself still takes the normal
// branch. A negative number gives Null instead of a point.
const char* const ScaledPointTekortText[] = {
    "Function ScaledPoint(A : Variant; Scale : Integer) : Variant;",
    "var",
    "  D : Double;",
    "Begin",
    "  If VarIsNull(A) then",
    "    Result := Null",
    "  else if " QUMO_INTKIND("A") " then",
    "  Begin",
    "    If A >= 0 then",
    "    Begin",
    "      D := A * Scale / 10000;",
    "      If A >= %ShortageLevel then",
    "        Result := %APPENDPOINTSCALE",
    "      else",
    "        Result := PuntenTekort(D, Scale);",
    "    End",
    "    else",
    "      Result := Null;",
    "  End",
    "  else",
    "    Result := A;",
    "End;",
    "",
};

// Compares the raw grade, not the scaled D, with the level. With level 50, a grade of 4999 shows
// the deliberation text and 5000 shows the point.
const char* const ScaledDelibPointText[] = {
    "Function ScaledDelibPoint(A : Variant; Scale : Integer) : Variant;",
    "var",
    "  D : Double;",
    "Begin",
    "  If VarIsNull(A) then",
    "    Result := Null",
    "  else if " QUMO_INTKIND("A") " then",
    "  Begin",
    "    D := A * Scale / 10000;",
    "    If A >= %ShortageLevel then",
    "      Result := %AppendPointScale",
    "    else",
    "      Result := %DelibIndicator;",
    "  End",
    "  else",
    "    Result := A;",
    "End;",
    "",
};

#undef QUMO_INTKIND

// The array's own length sets N, so lines can be added to a text without keeping a count.
template <size_t N>
void Fill(TQumoStrHolder& holder, const char* const (&lines)[N])
{
    QStringList list;
    for (const char* line : lines)
        list.append(QString::fromLatin1(line));
    holder.SetStrings(list);
}

} // namespace

TRapportScripts::TRapportScripts()
{
    // The sum is the newer spreadsheet's own function, word for word.
    FScaledSum.SetStrings(Dmrekenbladscripts::RekenbladScripts().ScaledSum().Strings().ToQStringList());
    Fill(FScaledPoint, ScaledPointText);
    Fill(FScaledPointTekort, ScaledPointTekortText);
    Fill(FScaledDelibPoint, ScaledDelibPointText);
}

TRapportScripts::~TRapportScripts() = default;

void TRapportScripts::FillMacros(bool appendScale, const QString& delibIndicator, int shortageLevel,
                                 bool showShortage)
{
    Q_UNUSED(showShortage);
    // With the maximum appended the script functions return text, because AppendPointScale gives a
    // String; otherwise they return the number D.
    const QString point = appendScale ? QStringLiteral("AppendPointScale(D,Scale)") : QStringLiteral("D");
    // Brings the percentage to the scale of the raw grades: 50 becomes 5000.
    const QString level = QString::number(shortageLevel * 100);
    const QString indicator = Dmrapportscripts::QuotedScriptString(delibIndicator);
    for (TQumoStrHolder* holder : {&FScaledSum, &FScaledPoint, &FScaledPointTekort, &FScaledDelibPoint}) {
        holder->SetMacro(QStringLiteral("APPENDPOINTSCALE"), point);
        holder->SetMacro(QStringLiteral("ShortageLevel"), level);
        holder->SetMacro(QStringLiteral("DelibIndicator"), indicator);
    }
}

// Fills the macros on every call, so that the settings of an earlier sheet do not end up in this
// one's source. Calls must not overlap, as they write to the same holders.
void TRapportScripts::GetStandardSource(TStringList& lines, bool appendScale, const QString& delibIndicator,
                                        int shortageLevel, bool showShortage)
{
    FillMacros(appendScale, delibIndicator, shortageLevel, showShortage);
    lines.AddStrings(FScaledSum.ExpandedStrings());
    // Both forms define a function named ScaledPoint, so only one of them may enter the source.
    lines.AddStrings((showShortage ? FScaledPointTekort : FScaledPoint).ExpandedStrings());
    lines.AddStrings(FScaledDelibPoint.ExpandedStrings());
}

namespace Dmrapportscripts {

TRapportScripts& RapportScripts()
{
    // Made on first use rather than with the library's other statics: it
    // copies the newer spreadsheet's sum, whose holder is such a static too.
    static TRapportScripts scripts;
    return scripts;
}

// The standard source itself calls PuntenTekort and AppendPointScale, so their names and
// parameters here must stay in step with the script texts.
const QStringList& HostDeclarations()
{
    static const QStringList declarations = {
        QStringLiteral("Function Punt(Vak,Periode : String): Variant"),
        QStringLiteral("Function LeerlingPunt(LLID : Integer;Vak,Periode : String): Variant;"),
        QStringLiteral("Function Opmerking(Vak,Periode : String): String;"),
        QStringLiteral("Function LeerlingOpmerking(LLID : Integer;Vak,Periode : String): String;"),
        QStringLiteral("Function KlasGemiddelde(Vak,Periode : String): Variant;"),
        QStringLiteral("Function KlasMediaan(Vak,Periode : String): Variant;"),
        QStringLiteral("Function KlasMinimum(Vak,Periode : String): Variant;"),
        QStringLiteral("Function KlasMaximum(Vak,Periode : String): Variant;"),
        QStringLiteral("Function PuntenAantal(Vak,Periode : String): Variant;"),
        QStringLiteral("Function PuntenSom(Vak,Periode : String): Variant;"),
        QStringLiteral("Function PuntenTekort(D : Double; Scale : Integer): String;"),
        QStringLiteral("Function AppendPointScale(D : Double; Scale : Integer): String;"),
    };
    return declarations;
}

QString QuotedScriptString(const QString& text)
{
    QString doubled = text;
    // Doubles the quotes before the outer ones are added, as those must stay single: 's avonds
    // becomes '''s avonds'.
    doubled.replace(QLatin1Char('\''), QLatin1String("''"));
    return QLatin1Char('\'') + doubled + QLatin1Char('\'');
}

} // namespace Dmrapportscripts
