/*
 * Reduces a name to a letters-only text for sorting and to a 16-bit number for its sound. Both
 * work character by character and keep no state between calls.
 */
#include "rtl/Namekeys.h"

namespace {

// Knows lower-case letters only, so SortKey lowers the name first.
QChar FoldAccent(QChar c)
{
    switch (c.unicode()) {
    case 0xE0: case 0xE1: case 0xE2: case 0xE4: return QLatin1Char('a');
    case 0xE7: return QLatin1Char('c');
    case 0xE8: case 0xE9: case 0xEA: case 0xEB: return QLatin1Char('e');
    case 0xEC: case 0xED: case 0xEE: case 0xEF: return QLatin1Char('i');
    case 0xF1: return QLatin1Char('n');
    case 0xF2: case 0xF3: case 0xF4: case 0xF6: return QLatin1Char('o');
    case 0xF9: case 0xFA: case 0xFB: case 0xFC: return QLatin1Char('u');
    default: return c;
    }
}

int SoundExDigit(QChar c)
{
    switch (c.toUpper().unicode()) {
    case u'B': case u'F': case u'P': case u'V':
        return 1;
    case u'C': case u'G': case u'J': case u'K': case u'Q': case u'S': case u'X': case u'Z':
        return 2;
    case u'D': case u'T':
        return 3;
    case u'L':
        return 4;
    case u'M': case u'N':
        return 5;
    case u'R':
        return 6;
    default:
        return 0;
    }
}

bool IsSoundExTransparent(QChar c)
{
    const char16_t u = c.toUpper().unicode();
    return u == u'H' || u == u'W';
}

} // namespace

namespace Namekeys {

QString SortKey(const QString& name)
{
    QString result;
    result.reserve(name.size());
    for (const QChar c : name.toLower()) {
        const QChar f = FoldAccent(c);
        if (f >= QLatin1Char('a') && f <= QLatin1Char('z'))
            result += f;
    }
    return result;
}

quint16 SoundEx(const QString& name)
{
    if (name.isEmpty())
        return 0;

    // The four-character code: the first character, then up to three digits.
    const QChar eerste = name.at(0).toUpper();
    int cijfers[3] = {0, 0, 0};
    int aantal = 0;
    // Starting from the first letter's own digit drops a second letter of the same group: the "f"
    // of "Pfister" adds nothing.
    int vorige = SoundExDigit(name.at(0));
    for (qsizetype i = 1; i < name.size() && aantal < 3; ++i) {
        const QChar c = name.at(i);
        // Skipped without touching vorige, so equal digits around an H or W count once: "Ashcraft"
        // gives A261.
        if (IsSoundExTransparent(c))
            continue;
        const int cijfer = SoundExDigit(c);
        if (cijfer > 0 && cijfer != vorige)
            cijfers[aantal++] = cijfer;
        // A vowel sets this to 0, after which the same digit counts again.
        vorige = cijfer;
    }

    // Packed into 16 bits; a first character that is no letter wraps as it
    // would in the original word arithmetic.
    int waarde = eerste.unicode() - u'A';
    // "Peeters" is P362: 15 * 26 + 3 = 393, then 393 * 7 + 6 = 2757, then 2757 * 7 + 2 = 19301.
    waarde = waarde * 26 + cijfers[0];
    waarde = waarde * 7 + cijfers[1];
    waarde = waarde * 7 + cijfers[2];
    return static_cast<quint16>(waarde);
}

} // namespace Namekeys
