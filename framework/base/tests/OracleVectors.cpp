/*
 * Turns an oracle's text file into rows of fields: Load splits each non-empty line at its tabs and
 * passes every piece through Unescape. The split comes first, so an escaped tab stays inside its
 * field.
 */
#include "OracleVectors.h"

#include <QFile>
#include <stdexcept>

namespace OracleVectors {

QString Unescape(const QString& field)
{
    QString out;
    out.reserve(field.size());
    for (qsizetype i = 0; i < field.size(); ++i) {
        const QChar c = field.at(i);
        // A backslash that ends the field has nothing to escape and is kept.
        if (c != QLatin1Char('\\') || i + 1 >= field.size()) {
            out.append(c);
            continue;
        }
        const QChar n = field.at(++i);
        switch (n.unicode()) {
        case 't': out.append(QLatin1Char('\t')); break;
        case 'n': out.append(QLatin1Char('\n')); break;
        case 'r': out.append(QLatin1Char('\r')); break;
        case 'x':
            // Here i stands on the x: for \x1F the two digits are 1F, and skipping them leaves the
            // loop's own step to reach the next character.
            out.append(QChar(field.mid(i + 1, 2).toUShort(nullptr, 16)));
            i += 2;
            break;
        default: out.append(n); break;
        }
    }
    return out;
}

QList<QStringList> Load(const QString& name)
{
    const QString path = QStringLiteral(QUMO_ORACLE_DIR "/") + name + QStringLiteral(".txt");
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("oracle vectors missing: " + path.toStdString());
    QList<QStringList> vectors;
    while (!file.atEnd()) {
        QByteArray line = file.readLine();
        while (line.endsWith('\n') || line.endsWith('\r'))
            line.chop(1);
        if (line.isEmpty())
            continue;
        QStringList fields;
        for (const QByteArray& raw : line.split('\t'))
            fields.append(Unescape(QString::fromUtf8(raw)));
        vectors.append(fields);
    }
    return vectors;
}

} // namespace OracleVectors
