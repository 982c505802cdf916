#pragma once
// Tokenizer of the script language (a Pascal dialect): identifiers and
// keywords compared without regard to case, integer, float and string
// literals ('it''s', #13#10, 'a'#9'b' joined into one literal), the Pascal
// operators, and the three comment forms { }, (* *) and //.
//
// Every token carries its row and column, both counted from 1, so that a
// compile message can point at the text the user wrote. A lexical error
// (unterminated string or comment, stray character) comes back as a token of
// kind Error whose Text is the English message; the parser turns it into a
// compile message at that position.
//
//     TScriptLexer lex(source);
//     for (TScriptToken t = lex.Next(); t.Kind != TScriptTokenKind::Eof; t = lex.Next()) ...

#include "qumobase_export.h"

#include <QString>
#include <QStringView>
#include <cstdint>

enum class TScriptTokenKind : std::uint8_t {
    Eof,
    Error,
    Identifier,
    Integer,   // IntValue
    Float,     // FloatValue
    String,    // Text (already unescaped; one character long for a Char literal)
    // symbols
    Plus, Minus, Star, Slash, Equal, NotEqual, Less, Greater, LessEqual, GreaterEqual,
    Assign, LParen, RParen, LBracket, RBracket, Comma, Semicolon, Colon, Dot, DotDot,
    // keywords
    KwAnd, KwArray, KwBegin, KwCase, KwConst, KwDiv, KwDo, KwDownto, KwElse, KwEnd,
    KwFor, KwForward, KwFunction, KwIf, KwMod, KwNot, KwOf, KwOr, KwOut, KwProcedure,
    KwProgram, KwRepeat, KwShl, KwShr, KwThen, KwTo, KwUntil, KwUses, KwVar, KwWhile,
    KwXor, KwUnit, KwInterface, KwImplementation, KwType, KwWith, KwTry, KwNil,
};

struct TScriptToken
{
    TScriptTokenKind Kind = TScriptTokenKind::Eof;
    int Row = 1;
    int Col = 1;
    // Identifier: as written; String: the value; Error: the message.
    QString Text;
    qint64 IntValue = 0;
    double FloatValue = 0;
};

class QUMOBASE_EXPORT TScriptLexer
{
public:
    explicit TScriptLexer(QStringView source);

    TScriptToken Next();
    // The row the lexer has reached (after the last token read).
    int Row() const noexcept { return FRow; }

    // The source spelling of a token kind, for messages ("';' expected").
    static QString KindText(TScriptTokenKind kind);

private:
    QChar Peek(int ahead = 0) const noexcept;
    void Advance() noexcept;
    bool SkipBlanksAndComments(TScriptToken& error);
    TScriptToken ReadNumber();
    TScriptToken ReadString();
    TScriptToken ReadIdentifier();

    QStringView FSource;
    qsizetype FPos = 0;
    int FRow = 1;
    int FCol = 1;
};
