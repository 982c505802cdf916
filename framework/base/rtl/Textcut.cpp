#include "rtl/Textcut.h"

#include <QTextBoundaryFinder>

namespace Textcut {

namespace {

bool PairAt(QStringView text, qsizetype pos)
{
    return text[pos].isHighSurrogate() && pos + 1 < text.size() && text[pos + 1].isLowSurrogate();
}

} // namespace

qsizetype Length(QStringView text)
{
    qsizetype count = 0;
    for (qsizetype pos = 0; pos < text.size(); ++count)
        pos += PairAt(text, pos) ? 2 : 1;
    return count;
}

qsizetype CutPosition(QStringView text, qsizetype maxChars)
{
    if (maxChars <= 0)
        return 0;
    // Most texts are short enough or plain: no boundary search then.
    if (text.size() <= maxChars)
        return text.size();
    // The UTF-16 position after maxChars code points.
    qsizetype limit = 0;
    for (qsizetype n = 0; n < maxChars && limit < text.size(); ++n)
        limit += PairAt(text, limit) ? 2 : 1;
    if (limit >= text.size())
        return text.size();
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text.data(), text.size());
    finder.setPosition(limit);
    if (finder.isAtBoundary())
        return limit;
    const qsizetype before = finder.toPreviousBoundary();
    return before < 0 ? 0 : before;
}

QString Cut(const QString& text, qsizetype maxChars)
{
    const qsizetype end = CutPosition(text, maxChars);
    return end >= text.size() ? text : text.left(end);
}

QString Rest(const QString& text, qsizetype maxChars)
{
    return text.mid(CutPosition(text, maxChars));
}

} // namespace Textcut
