/*
 * Builds the program's version text and finds and compares four-part version numbers inside other
 * texts. The comparison relies on the extraction leaving zeros when it finds no usable version.
 */
#include "Qumovers.h"

#include "qumoversion.h"

#include <QRegularExpression>

#include <array>
#include <tuple>

namespace Qumovers {

QString GetProgramVersion()
{
    // "+ 0" keeps this compiling when the project version has fewer parts and
    // a macro comes out empty.
    return QStringLiteral("Qumoad %1.%2.%3.%4")
        .arg(QUMO_VERSION_MAJOR + 0)
        .arg(QUMO_VERSION_MINOR + 0)
        .arg(QUMO_VERSION_PATCH + 0)
        .arg(QUMO_VERSION_BUILD + 0);
}

bool ExtractVersionQuad(const QString& text, int& a, int& b, int& c, int& d)
{
    a = b = c = d = 0;
    static const QRegularExpression quad(QStringLiteral("([0-9]+)\\.([0-9]+)\\.([0-9]+)\\.([0-9]+)"));
    const QRegularExpressionMatch match = quad.match(text);
    if (!match.hasMatch())
        return false;
    // Parts are collected here first, so a fourth number too large for an int leaves the outputs
    // at 0 instead of half filled.
    std::array<int, 4> parts{};
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        parts[i] = match.capturedView(i + 1).toInt(&ok);
        if (!ok)
            return false;
    }
    std::tie(a, b, c, d) = std::tuple(parts[0], parts[1], parts[2], parts[3]);
    return true;
}

bool NewerVersion(const QString& a, const QString& b)
{
    std::array<int, 4> va{};
    std::array<int, 4> vb{};
    // The result can be ignored, because failure leaves the zeros that stand for "no version".
    ExtractVersionQuad(a, va[0], va[1], va[2], va[3]);
    ExtractVersionQuad(b, vb[0], vb[1], vb[2], vb[3]);
    return va > vb;
}

} // namespace Qumovers
