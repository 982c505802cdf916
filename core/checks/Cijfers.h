#pragma once
// The digit tests the number checks and payment formats share: only the
// ASCII digits 0 to 9 count.

#include <QChar>
#include <QStringView>

namespace Cijfers {

inline bool IsDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// True for an empty text too.
inline bool AllDigits(QStringView text)
{
    for (const QChar c : text)
        if (!IsDigit(c))
            return false;
    return true;
}

} // namespace Cijfers
