#pragma once
// Helpers of the grade-model tests: readable failure output for Qt texts, and
// byte fixtures written by hand as hexadecimal text (pairs of hex digits,
// blanks and line breaks ignored, "#" starts a comment to the end of the line).

#include <QByteArray>
#include "Testpaths.h"
#include <QFile>
#include <QString>
#include <QStringList>

#include <ostream>
#include <stdexcept>

inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QStringList& list, std::ostream* os)
{
    *os << '{' << list.join(QStringLiteral(", ")).toStdString() << '}';
}

inline QByteArray HexUitTekst(const QByteArray& text)
{
    QByteArray digits;
    bool comment = false;
    for (char c : text) {
        if (c == '\n')
            comment = false;
        else if (c == '#')
            comment = true;
        else if (!comment && QByteArray("0123456789abcdefABCDEF").contains(c))
            digits.append(c);
    }
    if (digits.size() % 2 != 0)
        throw std::runtime_error("oneven aantal hexcijfers");
    return QByteArray::fromHex(digits);
}

inline QByteArray LeesHexFixture(const QString& name)
{
    QFile file(Testpaths::Path(Testpaths::DataDir, "/") + name);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error(("fixture ontbreekt: " + name).toStdString());
    return HexUitTekst(file.readAll());
}
