/*
 * Both directions walk the data byte by byte and take the key byte from KeyByte. XorDecode throws
 * before it returns anything, so a caller gets the whole text or none.
 */
#include "Xorencoding.h"

#include "rtl/Rtlerrors.h"

namespace Xorencoding {

namespace {

// The key repeats: with a key of 2 bytes, index 2 gives byte 0 again. The test for an empty key
// also keeps the modulo from dividing by zero.
char KeyByte(const QByteArray& key, qsizetype index)
{
    return key.isEmpty() ? char(0) : key.at(index % key.size());
}

int HexValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1;
}

} // namespace

QString XorEncode(const QByteArray& Key, const QByteArray& Source)
{
    QByteArray scrambled(Source.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < Source.size(); ++i)
        scrambled[i] = char(Source.at(i) ^ KeyByte(Key, i));
    return QString::fromLatin1(scrambled.toHex());
}

QByteArray XorDecode(const QByteArray& Key, const QString& Source)
{
    if (Source.size() % 2 != 0)
        throw EConvertError(QStringLiteral("Ongeldige gecodeerde tekst"));
    QByteArray plain(Source.size() / 2, Qt::Uninitialized);
    for (qsizetype i = 0; i < plain.size(); ++i) {
        const int high = HexValue(Source.at(2 * i));
        const int low = HexValue(Source.at(2 * i + 1));
        if (high < 0 || low < 0)
            throw EConvertError(QStringLiteral("Ongeldige gecodeerde tekst"));
        // For "2a" and key "K", 2 and 10 join to 0x2a, and 0x2a ^ 0x4b gives 0x61, "a".
        plain[i] = char(((high << 4) | low) ^ static_cast<unsigned char>(KeyByte(Key, i)));
    }
    return plain;
}

} // namespace Xorencoding
