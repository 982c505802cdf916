#include "Pascalhighlighter.h"

#include <QColor>
#include <QSet>
#include <QTextCharFormat>

namespace {

// The block states: outside a comment, inside { }, inside (* *).
enum TState
{
    stNormaal = 0,
    stAccolade = 1,
    stHaakster = 2
};

const QSet<QString>& ReservedWords()
{
    static const QSet<QString> words = [] {
        QSet<QString> set;
        for (const char* word :
             {"and", "array", "as", "begin", "case", "const", "div", "do", "downto", "else", "end", "except",
              "exit", "finally", "for", "function", "if", "in", "is", "mod", "nil", "not", "of", "or", "procedure",
              "program", "record", "repeat", "result", "shl", "shr", "then", "to", "try", "type", "unit", "until",
              "uses", "var", "while", "with", "xor", "true", "false", "interface", "implementation"})
            set.insert(QString::fromLatin1(word));
        return set;
    }();
    return words;
}

} // namespace

TPascalHighlighter::TPascalHighlighter(QTextDocument* parent) : QSyntaxHighlighter(parent) {}

bool TPascalHighlighter::IsReservedWord(const QString& word)
{
    return ReservedWords().contains(word.toLower());
}

void TPascalHighlighter::highlightBlock(const QString& text)
{
    QTextCharFormat woord;
    woord.setFontWeight(QFont::Bold);
    QTextCharFormat commentaar;
    commentaar.setForeground(QColor(0, 0, 128));
    commentaar.setFontItalic(true);
    QTextCharFormat tekst;
    tekst.setForeground(QColor(0, 128, 0));
    QTextCharFormat getal;
    getal.setForeground(QColor(128, 0, 128));

    int state = previousBlockState() < 0 ? stNormaal : previousBlockState();
    const int n = int(text.size());
    int i = 0;
    while (i < n) {
        if (state != stNormaal) {
            const QString einde = state == stAccolade ? QStringLiteral("}") : QStringLiteral("*)");
            const int pos = int(text.indexOf(einde, i));
            const int stop = pos < 0 ? n : pos + int(einde.size());
            setFormat(i, stop - i, commentaar);
            i = stop;
            if (pos >= 0)
                state = stNormaal;
            continue;
        }
        const QChar c = text.at(i);
        if (c == QLatin1Char('{')) {
            state = stAccolade;
            continue;
        }
        if (c == QLatin1Char('(') && i + 1 < n && text.at(i + 1) == QLatin1Char('*')) {
            setFormat(i, 2, commentaar);
            i += 2;
            state = stHaakster;
            continue;
        }
        if (c == QLatin1Char('/') && i + 1 < n && text.at(i + 1) == QLatin1Char('/')) {
            setFormat(i, n - i, commentaar);
            break;
        }
        if (c == QLatin1Char('\'')) {
            int stop = i + 1;
            while (stop < n && text.at(stop) != QLatin1Char('\''))
                ++stop;
            stop = qMin(n, stop + 1);
            setFormat(i, stop - i, tekst);
            i = stop;
            continue;
        }
        if (c.isDigit()) {
            int stop = i;
            while (stop < n && (text.at(stop).isDigit() || text.at(stop) == QLatin1Char('.')))
                ++stop;
            setFormat(i, stop - i, getal);
            i = stop;
            continue;
        }
        if (c.isLetter() || c == QLatin1Char('_')) {
            int stop = i;
            while (stop < n && (text.at(stop).isLetterOrNumber() || text.at(stop) == QLatin1Char('_')))
                ++stop;
            if (IsReservedWord(text.mid(i, stop - i)))
                setFormat(i, stop - i, woord);
            i = stop;
            continue;
        }
        ++i;
    }
    setCurrentBlockState(state);
}
