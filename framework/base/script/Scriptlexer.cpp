/*
 * Turns script source into tokens on demand, reading forward only and looking at most two
 * characters past the current one. Next skips blanks and comments, then lets the first character
 * choose the reader for identifiers, numbers or strings; symbols are handled in place. Position,
 * row and column change only in Advance, so they stay in step. Errors come back as tokens and do
 * not stop the lexer: each one has consumed some text, so a caller looping until Eof reaches it.
 */
#include "Scriptlexer.h"

#include <array>
#include <cmath>
#include <limits>

namespace {

struct TKeyword
{
    const char* Name;
    TScriptTokenKind Kind;
};

// Read in both directions: ReadIdentifier looks up a kind by name, KindText a name by kind. A new
// keyword needs an enum value, a row here and a higher array count; without the row the word stays
// an Identifier and KindText answers "token". The search is linear, so the order of the rows does
// not matter.
constexpr std::array<TKeyword, 38> Keywords{{
    {"and", TScriptTokenKind::KwAnd},
    {"array", TScriptTokenKind::KwArray},
    {"begin", TScriptTokenKind::KwBegin},
    {"case", TScriptTokenKind::KwCase},
    {"const", TScriptTokenKind::KwConst},
    {"div", TScriptTokenKind::KwDiv},
    {"do", TScriptTokenKind::KwDo},
    {"downto", TScriptTokenKind::KwDownto},
    {"else", TScriptTokenKind::KwElse},
    {"end", TScriptTokenKind::KwEnd},
    {"for", TScriptTokenKind::KwFor},
    {"forward", TScriptTokenKind::KwForward},
    {"function", TScriptTokenKind::KwFunction},
    {"if", TScriptTokenKind::KwIf},
    {"mod", TScriptTokenKind::KwMod},
    {"not", TScriptTokenKind::KwNot},
    {"of", TScriptTokenKind::KwOf},
    {"or", TScriptTokenKind::KwOr},
    {"out", TScriptTokenKind::KwOut},
    {"procedure", TScriptTokenKind::KwProcedure},
    {"program", TScriptTokenKind::KwProgram},
    {"repeat", TScriptTokenKind::KwRepeat},
    {"shl", TScriptTokenKind::KwShl},
    {"shr", TScriptTokenKind::KwShr},
    {"then", TScriptTokenKind::KwThen},
    {"to", TScriptTokenKind::KwTo},
    {"until", TScriptTokenKind::KwUntil},
    {"uses", TScriptTokenKind::KwUses},
    {"var", TScriptTokenKind::KwVar},
    {"while", TScriptTokenKind::KwWhile},
    {"xor", TScriptTokenKind::KwXor},
    {"unit", TScriptTokenKind::KwUnit},
    {"interface", TScriptTokenKind::KwInterface},
    {"implementation", TScriptTokenKind::KwImplementation},
    {"type", TScriptTokenKind::KwType},
    {"with", TScriptTokenKind::KwWith},
    {"try", TScriptTokenKind::KwTry},
    {"nil", TScriptTokenKind::KwNil},
}};

// ASCII only. An accented letter ends an identifier: "café" gives Identifier "caf" and then an
// Error token for the last letter.
bool IsIdentStart(QChar c) noexcept
{
    const char16_t u = c.unicode();
    return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || u == '_';
}

bool IsIdentChar(QChar c) noexcept
{
    const char16_t u = c.unicode();
    return IsIdentStart(c) || (u >= '0' && u <= '9');
}

// Narrower than QChar::isDigit, which also accepts the digits of other scripts; ReadString
// subtracts '0' from what passes here, so only ASCII digits may pass.
bool IsDigit(QChar c) noexcept
{
    return c.unicode() >= '0' && c.unicode() <= '9';
}

// Gives 0 to 15, or -1 for anything else, which the reading loops use as their end test. For 'b':
// 98 - 97 + 10 = 11.
int HexValue(QChar c) noexcept
{
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return -1;
}

} // namespace

// Keeps only a view, so the characters of the source must stay alive and unchanged for as long as
// the lexer reads them.
TScriptLexer::TScriptLexer(QStringView source) : FSource(source) {}

// Past the end it gives a NUL, which is no digit, letter or quote, so loops testing for those stop
// by themselves. A NUL inside the source looks the same, which is why the loops that accept
// arbitrary characters compare FPos with the size instead.
QChar TScriptLexer::Peek(int ahead) const noexcept
{
    const qsizetype at = FPos + ahead;
    return at < FSource.size() ? FSource[at] : QChar(0);
}

void TScriptLexer::Advance() noexcept
{
    if (FPos >= FSource.size())
        return;
    // FPos moves on before the line break test, so Peek below sees the character after a CR. In CR
    // LF the CR changes neither row nor column and the LF then raises the row. Other characters, a
    // tab included, count as one column.
    const QChar c = FSource[FPos++];
    if (c == u'\n') {
        ++FRow;
        FCol = 1;
    } else if (c == u'\r') {
        // CR LF counts as one line break, a lone CR as one too.
        if (Peek() != u'\n') {
            ++FRow;
            FCol = 1;
        }
    } else {
        ++FCol;
    }
}

// True means FPos stands on the first character of a token or at the end of the source; false
// means `error` holds the token to return.
bool TScriptLexer::SkipBlanksAndComments(TScriptToken& error)
{
    for (;;) {
        const QChar c = Peek();
        // Must come before the blank test: at the end Peek gives NUL, which would pass as a blank,
        // and Advance does nothing there, so the loop would never end.
        if (FPos >= FSource.size())
            return true;
        // Control characters, an embedded NUL included, count as blanks. A no-break space does not
        // and ends up as an unexpected character.
        if (c.unicode() <= ' ') {
            Advance();
        } else if (c == u'{') {
            // The opening position is saved because a missing closer is noticed only at the end of
            // the source, far from the text to point at. Comments do not nest: in "{ a { b } c }"
            // the first } closes, and c is read as an identifier.
            const int row = FRow, col = FCol;
            while (FPos < FSource.size() && Peek() != u'}')
                Advance();
            if (FPos >= FSource.size()) {
                error = {TScriptTokenKind::Error, row, col, QStringLiteral("Unterminated comment"), 0, 0};
                return false;
            }
            Advance();
        } else if (c == u'(' && Peek(1) == u'*') {
            const int row = FRow, col = FCol;
            // Both opening characters are skipped before the search, so the star of "(*)" cannot
            // also serve as the start of the closer.
            Advance();
            Advance();
            while (FPos < FSource.size() && !(Peek() == u'*' && Peek(1) == u')'))
                Advance();
            if (FPos >= FSource.size()) {
                error = {TScriptTokenKind::Error, row, col, QStringLiteral("Unterminated comment"), 0, 0};
                return false;
            }
            Advance();
            Advance();
        } else if (c == u'/' && Peek(1) == u'/') {
            // The line break is left for the blank branch of the next round, and the end of the
            // source is a normal end for this form.
            while (FPos < FSource.size() && Peek() != u'\n' && Peek() != u'\r')
                Advance();
        } else {
            return true;
        }
    }
}

TScriptToken TScriptLexer::Next()
{
    TScriptToken error;
    if (!SkipBlanksAndComments(error))
        return error;
    TScriptToken t;
    t.Row = FRow;
    t.Col = FCol;
    // FPos does not move here, so further calls keep returning Eof.
    if (FPos >= FSource.size()) {
        t.Kind = TScriptTokenKind::Eof;
        return t;
    }
    const QChar c = Peek();
    if (IsIdentStart(c))
        return ReadIdentifier();
    // A sign or a leading dot is not part of a number: "-5" gives Minus and Integer 5, ".5" gives
    // Dot and Integer 5.
    if (IsDigit(c) || c == u'$')
        return ReadNumber();
    if (c == u'\'' || c == u'#')
        return ReadString();

    // The position in t was taken before these helpers advance, so it marks the first character of
    // the symbol. Text stays empty; KindText supplies the spelling.
    auto one = [&](TScriptTokenKind kind) {
        Advance();
        t.Kind = kind;
        return t;
    };
    auto two = [&](TScriptTokenKind kind) {
        Advance();
        Advance();
        t.Kind = kind;
        return t;
    };
    // Comments are already skipped, so a '(' seen here has no '*' after it and a '/' no second
    // '/'.
    switch (c.unicode()) {
    case '+': return one(TScriptTokenKind::Plus);
    case '-': return one(TScriptTokenKind::Minus);
    case '*': return one(TScriptTokenKind::Star);
    case '/': return one(TScriptTokenKind::Slash);
    case '=': return one(TScriptTokenKind::Equal);
    case '(': return one(TScriptTokenKind::LParen);
    case ')': return one(TScriptTokenKind::RParen);
    case '[': return one(TScriptTokenKind::LBracket);
    case ']': return one(TScriptTokenKind::RBracket);
    case ',': return one(TScriptTokenKind::Comma);
    case ';': return one(TScriptTokenKind::Semicolon);
    // The two-character forms are tried before the single one, so "<=" is one token while "< ="
    // gives Less and Equal.
    case '<':
        if (Peek(1) == u'>')
            return two(TScriptTokenKind::NotEqual);
        if (Peek(1) == u'=')
            return two(TScriptTokenKind::LessEqual);
        return one(TScriptTokenKind::Less);
    case '>':
        if (Peek(1) == u'=')
            return two(TScriptTokenKind::GreaterEqual);
        return one(TScriptTokenKind::Greater);
    case ':':
        if (Peek(1) == u'=')
            return two(TScriptTokenKind::Assign);
        return one(TScriptTokenKind::Colon);
    case '.':
        if (Peek(1) == u'.')
            return two(TScriptTokenKind::DotDot);
        return one(TScriptTokenKind::Dot);
    default:
        break;
    }
    // The character must be consumed, or the next call would report it again without end.
    Advance();
    t.Kind = TScriptTokenKind::Error;
    t.Text = QStringLiteral("Unexpected character '%1'").arg(c);
    return t;
}

// Next has checked the first character with IsIdentStart, so Text holds at least one character.
TScriptToken TScriptLexer::ReadIdentifier()
{
    TScriptToken t;
    t.Row = FRow;
    t.Col = FCol;
    const qsizetype start = FPos;
    while (IsIdentChar(Peek()))
        Advance();
    // toString copies the characters, so the token does not depend on the source view. Keywords
    // keep their written spelling in Text too.
    t.Text = FSource.mid(start, FPos - start).toString();
    t.Kind = TScriptTokenKind::Identifier;
    // Keywords are short; compare only plausible lengths.
    if (t.Text.size() <= 14) {
        // 14 is the length of "implementation", the longest name in the table; a longer keyword
        // would stay an Identifier unless the limit is raised.
        for (const TKeyword& kw : Keywords) {
            if (t.Text.compare(QLatin1String(kw.Name), Qt::CaseInsensitive) == 0) {
                t.Kind = kw.Kind;
                break;
            }
        }
    }
    return t;
}

// Does not look at what follows the number: "12ab" gives Integer 12 and then Identifier "ab".
TScriptToken TScriptLexer::ReadNumber()
{
    TScriptToken t;
    t.Row = FRow;
    t.Col = FCol;
    if (Peek() == u'$') {
        Advance();
        if (HexValue(Peek()) < 0) {
            t.Kind = TScriptTokenKind::Error;
            t.Text = QStringLiteral("Invalid hexadecimal number");
            return t;
        }
        quint64 v = 0;
        bool overflow = false;
        while (HexValue(Peek()) >= 0) {
            // A bit among the top four would be shifted out by the next digit. Sixteen significant
            // digits fit and a seventeenth sets the flag; leading zeros do no harm. The loop runs
            // on after an overflow so that the whole literal yields one error.
            if (v >> 60)
                overflow = true;
            v = (v << 4) | quint64(HexValue(Peek()));
            Advance();
        }
        if (overflow) {
            t.Kind = TScriptTokenKind::Error;
            t.Text = QStringLiteral("Integer constant too large");
            return t;
        }
        t.Kind = TScriptTokenKind::Integer;
        // All 64 bits are usable, so large values turn negative: $7FFFFFFFFFFFFFFF is the highest
        // positive one and $FFFFFFFFFFFFFFFF becomes -1.
        t.IntValue = qint64(v);
        return t;
    }
    const qsizetype start = FPos;
    while (IsDigit(Peek()))
        Advance();
    bool isFloat = false;
    // "1..5" is a range, not the float "1." followed by ".5".
    if (Peek() == u'.' && IsDigit(Peek(1))) {
        isFloat = true;
        Advance();
        while (IsDigit(Peek()))
            Advance();
    }
    // The exponent is taken only if a digit follows, with or without a sign: "1e3" is the Float
    // 1000, but "2e" gives Integer 2 and Identifier "e".
    if ((Peek() == u'e' || Peek() == u'E')
        && (IsDigit(Peek(1)) || ((Peek(1) == u'+' || Peek(1) == u'-') && IsDigit(Peek(2))))) {
        isFloat = true;
        Advance();
        if (Peek() == u'+' || Peek() == u'-')
            Advance();
        while (IsDigit(Peek()))
            Advance();
    }
    const QString text = FSource.mid(start, FPos - start).toString();
    if (isFloat) {
        bool ok = false;
        t.FloatValue = text.toDouble(&ok);
        // Catches values beyond the range of a double, such as 1e999.
        if (!ok || !std::isfinite(t.FloatValue)) {
            t.Kind = TScriptTokenKind::Error;
            t.Text = QStringLiteral("Invalid number");
            return t;
        }
        t.Kind = TScriptTokenKind::Float;
        return t;
    }
    bool ok = false;
    // Fails above 9223372036854775807; unlike the hexadecimal form, a decimal literal never wraps
    // to a negative value.
    t.IntValue = text.toLongLong(&ok);
    if (!ok) {
        t.Kind = TScriptTokenKind::Error;
        t.Text = QStringLiteral("Integer constant too large");
        return t;
    }
    t.Kind = TScriptTokenKind::Integer;
    return t;
}

// Appends quoted pieces and # codes to one Text until neither follows directly, so 'a'#9'b' is one
// token of three characters, while 'a' 'b' with a blank between gives two tokens.
TScriptToken TScriptLexer::ReadString()
{
    TScriptToken t;
    t.Row = FRow;
    t.Col = FCol;
    t.Kind = TScriptTokenKind::String;
    for (;;) {
        if (Peek() == u'\'') {
            Advance();
            for (;;) {
                // The line break stays unread, so after the error lexing resumes at the end of
                // this line. The message replaces the text collected so far.
                if (FPos >= FSource.size() || Peek() == u'\n' || Peek() == u'\r') {
                    t.Kind = TScriptTokenKind::Error;
                    t.Text = QStringLiteral("Unterminated string");
                    return t;
                }
                if (Peek() == u'\'') {
                    // A doubled quote stands for one quote: '''' opens, adds a quote from the
                    // middle pair, and closes. With '' the second quote closes at once and Text
                    // stays empty.
                    if (Peek(1) == u'\'') {
                        t.Text += u'\'';
                        Advance();
                        Advance();
                        continue;
                    }
                    Advance();
                    break;
                }
                t.Text += Peek();
                Advance();
            }
        } else if (Peek() == u'#') {
            Advance();
            quint32 code = 0;
            bool any = false;
            if (Peek() == u'$') {
                Advance();
                while (HexValue(Peek()) >= 0) {
                    code = code * 16 + quint32(HexValue(Peek()));
                    any = true;
                    Advance();
                    // Stopping here keeps the quint32 from wrapping: code is at most 65535 before
                    // a step, so at most 65535 * 16 + 15 = 1048575 after it.
                    if (code > 0xFFFF)
                        break;
                }
            } else {
                while (IsDigit(Peek())) {
                    code = code * 10 + quint32(Peek().unicode() - '0');
                    any = true;
                    Advance();
                    if (code > 0xFFFF)
                        break;
                }
            }
            // `any` tells a missing number from the value zero, so #0 is accepted and a bare # is
            // not.
            if (!any || code > 0xFFFF) {
                t.Kind = TScriptTokenKind::Error;
                t.Text = QStringLiteral("Invalid character code");
                return t;
            }
            // Each code adds one UTF-16 unit; a character above $FFFF takes two, as in
            // #$D83D#$DE00.
            t.Text += QChar(char16_t(code));
        } else {
            return t;
        }
    }
}

QString TScriptLexer::KindText(TScriptTokenKind kind)
{
    switch (kind) {
    case TScriptTokenKind::Eof: return QStringLiteral("end of file");
    case TScriptTokenKind::Error: return QStringLiteral("error");
    case TScriptTokenKind::Identifier: return QStringLiteral("identifier");
    case TScriptTokenKind::Integer: return QStringLiteral("integer constant");
    case TScriptTokenKind::Float: return QStringLiteral("float constant");
    case TScriptTokenKind::String: return QStringLiteral("string constant");
    case TScriptTokenKind::Plus: return QStringLiteral("'+'");
    case TScriptTokenKind::Minus: return QStringLiteral("'-'");
    case TScriptTokenKind::Star: return QStringLiteral("'*'");
    case TScriptTokenKind::Slash: return QStringLiteral("'/'");
    case TScriptTokenKind::Equal: return QStringLiteral("'='");
    case TScriptTokenKind::NotEqual: return QStringLiteral("'<>'");
    case TScriptTokenKind::Less: return QStringLiteral("'<'");
    case TScriptTokenKind::Greater: return QStringLiteral("'>'");
    case TScriptTokenKind::LessEqual: return QStringLiteral("'<='");
    case TScriptTokenKind::GreaterEqual: return QStringLiteral("'>='");
    case TScriptTokenKind::Assign: return QStringLiteral("':='");
    case TScriptTokenKind::LParen: return QStringLiteral("'('");
    case TScriptTokenKind::RParen: return QStringLiteral("')'");
    case TScriptTokenKind::LBracket: return QStringLiteral("'['");
    case TScriptTokenKind::RBracket: return QStringLiteral("']'");
    case TScriptTokenKind::Comma: return QStringLiteral("','");
    case TScriptTokenKind::Semicolon: return QStringLiteral("';'");
    case TScriptTokenKind::Colon: return QStringLiteral("':'");
    case TScriptTokenKind::Dot: return QStringLiteral("'.'");
    case TScriptTokenKind::DotDot: return QStringLiteral("'..'");
    default:
        break;
    }
    // Keywords come from the table in upper case, so KwBegin gives 'BEGIN'.
    for (const TKeyword& kw : Keywords) {
        if (kw.Kind == kind)
            return QStringLiteral("'%1'").arg(QLatin1String(kw.Name).toString().toUpper());
    }
    return QStringLiteral("token");
}
