/*
 * Turns the raw bytes of a delivery file into records in two steps: Normaliseer makes the line
 * ends and character width uniform, and Records then cuts the result purely by byte position.
 */
#include "deliveries/Isosbestand.h"

#include "checks/Omrekening.h"
#include "rtl/Literal.h"
#include "rtl/Win1252.h"

#include <QStringConverter>

namespace Isosbestand {

QByteArray Normaliseer(const QByteArray& bytes)
{
    QString tekst;
    const auto bom = QStringConverter::encodingForData(bytes);
    if (bom) {
        QStringDecoder decoder(*bom);
        tekst = decoder.decode(bytes);
        if (tekst.startsWith(QChar(0xFEFF)))
            tekst.remove(0, 1);
    } else {
        tekst = Win1252::Decode(bytes);
    }
    tekst.replace(S("\r\n"), S("\n"));
    tekst.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QByteArray uit;
    uit.reserve(tekst.size() + tekst.size() / 10 + 2);
    if (tekst.isEmpty())
        return uit;
    // One final line end is dropped because the loop's end adds it back: "a" and "a" with a line
    // end both give one line. Further blank lines stay.
    if (tekst.endsWith(QLatin1Char('\n')))
        tekst.chop(1);
    for (const QChar ch : std::as_const(tekst)) {
        if (ch == QLatin1Char('\n'))
            uit.append("\r\n");
        else
            uit.append(ch.unicode() < 128 ? char(ch.unicode()) : '?');
    }
    uit.append("\r\n");
    return uit;
}

QList<TRecord> Records(const QByteArray& genormaliseerd)
{
    QList<TRecord> records;
    // The step counts bytes and does not look for line ends, so each line must have exactly 20
    // characters for the next record to start in the right place.
    for (qsizetype begin = 0; begin + RecordLengte <= genormaliseerd.size(); begin += RecordLengte) {
        const QByteArray record = genormaliseerd.mid(begin, RecordLengte);
        TRecord r;
        r.Identificatie = QString::fromLatin1(record.mid(0, 8)).trimmed();
        bool ok = false;
        const qint64 centen = QString::fromLatin1(record.mid(8, 6)).trimmed().toLongLong(&ok);
        // "001250" gives 1250 cents, so 12.50.
        r.Bedrag = Omrekening::Afronding(Currency(ok ? centen : 0) / 100, 2);
        records.append(r);
    }
    return records;
}

} // namespace Isosbestand
