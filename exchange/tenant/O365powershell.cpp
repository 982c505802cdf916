/*
 * Quotes a value for use in PowerShell text and splits a line into its fields, both without any
 * stored state.
 */
#include "O365powershell.h"

#include "rtl/Stringlist.h"

namespace O365powershell {

QString PsString(const QString& value)
{
    QString escaped;
    // Room for the two outer quotes; each escaped character makes the text one longer.
    escaped.reserve(value.size() + 2);
    escaped += QLatin1Char('"');
    // The back-tick goes in front of the character, which is itself kept: a$b becomes "a`$b".
    for (const QChar c : value) {
        switch (c.unicode()) {
        case u'`':
        case u'$':
        case u'"':
        case u'\u201C':
        case u'\u201D':
        case u'\u201E':
            escaped += QLatin1Char('`');
            break;
        default:
            break;
        }
        escaped += c;
    }
    escaped += QLatin1Char('"');
    return escaped;
}

QStringList SplitsLijn(const QString& line)
{
    TStringList list;
    // With these settings the line a b;"c d" gives three fields: a, b and c d.
    list.SetDelimiter(QLatin1Char(';'));
    list.SetQuoteChar(QLatin1Char('"'));
    list.SetStrictDelimiter(false);
    list.SetDelimitedText(line);
    QStringList fields;
    for (int i = 0; i < list.Count(); ++i)
        fields << list.Strings(i);
    return fields;
}

} // namespace O365powershell
