#pragma once
// The small readings the department's message lines share: a code among
// the allowed ones, a one-character field left blank and its text, and a
// whole number in a field.

#include <QChar>
#include <QString>

#include <initializer_list>
#include <limits>

namespace Zerozutekst {

inline bool IsIn(int value, std::initializer_list<int> values)
{
    for (int v : values) {
        if (v == value)
            return true;
    }
    return false;
}

// No character, or a space: a code 0 is written as a blank.
inline bool IsBlanco(QChar c)
{
    return c.isNull() || c == QLatin1Char(' ');
}

// The text of a one-character field; nothing for no character.
inline QString Tekst(QChar c)
{
    return c.isNull() ? QString() : QString(c);
}

// A whole number, blanks around it allowed, nothing else.
inline bool TextToInt64(const QString& text, qint64& value)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return false;
    for (qsizetype i = 0; i < t.size(); ++i) {
        const QChar c = t.at(i);
        if (!(c.isDigit() && c.unicode() < 128) && !(i == 0 && (c == QLatin1Char('-') || c == QLatin1Char('+'))))
            return false;
    }
    bool ok = false;
    value = t.toLongLong(&ok, 10);
    return ok;
}

// The same for a number that fits an int; the value is kept when not.
inline bool TextToInt(const QString& text, int& value)
{
    qint64 v = 0;
    if (!TextToInt64(text, v) || v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
        return false;
    value = int(v);
    return true;
}

} // namespace Zerozutekst
