/*
 * Tests the text holder's macro replacement, first on whole lines and then on single texts against
 * a table of inputs and expected results.
 */
#include "Qumostrholder.h"
#include "rtl/Literal.h"

#include <gtest/gtest.h>

TEST(QumoStrHolder, WithoutMacrosTheLinesComeBackUnchanged)
{
    TQumoStrHolder holder;
    // The "%" in "50% }" begins no macro and must stay; the empty last line counts as a line.
    holder.SetStrings({S("Function F(A : Variant) : Variant;"), S("  { 50% } Result := A mod 5;"), QString()});
    EXPECT_EQ(holder.ExpandedStrings(), holder.Strings().ToQStringList());
    EXPECT_EQ(holder.ExpandedStrings().size(), 3);
}

TEST(QumoStrHolder, MacrosExpandWithoutRegardToCaseLongestNameFirst)
{
    struct TCase
    {
        const char* Line;
        const char* Expected;
    };
    // "%JaarTot" must not become "2024Tot", though "Jaar" also fits. An unknown name keeps its
    // "%", whereas a macro with an empty value vanishes entirely.
    const TCase cases[] = {
        {"Select * from %TABEL", "Select * from LEERLING"},
        {"%tabel.%Jaar", "LEERLING.2024"},
        {"%JaarTot - %Jaar", "2025 - 2024"},
        {"100% en %Onbekend", "100% en %Onbekend"},
        {"%Leeg|", "|"},
        {"%", "%"},
        // A value is not expanded again.
        {"%Lus", "%Tabel"},
    };
    TQumoStrHolder holder;
    holder.SetMacro(S("Tabel"), S("LEERLING"));
    holder.SetMacro(S("Jaar"), S("2024"));
    holder.SetMacro(S("JaarTot"), S("2025"));
    holder.SetMacro(S("Leeg"), QString());
    holder.SetMacro(S("Lus"), S("%Tabel"));
    for (const TCase& c : cases)
        EXPECT_EQ(holder.ExpandMacros(S(c.Line)), S(c.Expected)) << c.Line;

    // Replacing a macro by another case of its name keeps one entry.
    holder.SetMacro(S("TABEL"), S("KLAS"));
    EXPECT_EQ(holder.Macro(S("tabel")), S("KLAS"));
    EXPECT_EQ(holder.Macros().Count(), 5);
    // A macro with an empty value still exists.
    EXPECT_TRUE(holder.HasMacro(S("leeg")));

    // Macros are stored without the sign, so those already set now answer to "#", and "%" becomes
    // plain text.
    holder.SetMacroChar(QLatin1Char('#'));
    EXPECT_EQ(holder.ExpandMacros(S("#tabel %tabel")), S("KLAS %tabel"));
    holder.ClearMacros();
    EXPECT_EQ(holder.ExpandMacros(S("#tabel")), S("#tabel"));
}
