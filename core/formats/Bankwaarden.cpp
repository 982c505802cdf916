/*
 * Brings the values of a bank file into the form the file takes, refuses the ones that do not fit
 * and saves the result. The pattern tests judge a text as it stands, so a value is normalised
 * first and tested after; Rekening and Bank do both and end in Weiger, which throws, so code after
 * a refusal does not run. A document goes through Afwerken before Bewaar, because Bewaar writes
 * whatever bytes it gets.
 */
#include "formats/Bankwaarden.h"

#include "checks/Bankiban.h"
#include "comn/Qumoutils.h"
#include "rtl/Format.h"
#include "rtl/Textcut.h"

#include <QRegularExpression>
#include <QSaveFile>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace Bankwaarden {

namespace {

bool Weg(char16_t u)
{
    // Tabs and line breaks lie below 0x20 as well, so a text of two lines comes out as one.
    return u < 0x20 || u == 0x7F || (u >= 0x80 && u <= 0x9F) || u == 0xFFFE || u == 0xFFFF;
}

} // namespace

QString TTekens::Veld(const QString& text, qsizetype maxChars)
{
    QString result = text;
    for (qsizetype i = 0; i < result.size(); ++i) {
        const QChar c = result.at(i);
        // A complete pair is one character and stays; jumping over its second half keeps that from
        // being taken for a lone one.
        if (c.isHighSurrogate() && i + 1 < result.size() && result.at(i + 1).isLowSurrogate()) {
            ++i;
            continue;
        }
        if (Weg(c.unicode()) || c.isSurrogate()) {
            result[i] = QLatin1Char(' ');
            ++FVervangen;
        }
    }
    result = result.trimmed();
    // Cutting can leave a blank at the end: "AB CD" cut to 3 is "AB ", hence the second trim.
    if (maxChars > 0)
        result = Textcut::Cut(result, maxChars).trimmed();
    return result;
}

QString VervangenMelding(int vervangen)
{
    if (vervangen <= 0)
        return {};
    return vervangen == 1
        ? QStringLiteral("1 teken dat een bankbestand niet kan bevatten werd door een spatie vervangen.")
        : QStringLiteral("%1 tekens die een bankbestand niet kan bevatten werden door een spatie vervangen.")
              .arg(vervangen);
}

QString Iban(const QString& iban)
{
    return Bankiban::TrimIban(iban);
}

bool GeldigIban(const QString& iban)
{
    static const QRegularExpression vorm(QStringLiteral("^[A-Z]{2}[0-9]{2}[A-Za-z0-9]{1,30}$"));
    return vorm.match(iban).hasMatch();
}

QString Bic(const QString& bic)
{
    return Bankiban::TrimIban(bic);
}

bool GeldigBic(const QString& bic)
{
    // The seventh character cannot be 0 or 1 and the eighth cannot be the letter O. The last three
    // come together or not at all, so 9 or 10 characters fail.
    static const QRegularExpression vorm(QStringLiteral("^[A-Z]{6}[A-Z2-9][A-NP-Z0-9]([A-Z0-9]{3})?$"));
    return vorm.match(bic).hasMatch();
}

QString Land(const QString& land)
{
    static const QRegularExpression vorm(QStringLiteral("^[A-Z]{2}$"));
    const QString code = land.trimmed().toUpper();
    return vorm.match(code).hasMatch() ? code : QString();
}

void Weiger(const QString& bestand, const QString& record, const QString& why)
{
    Qumoutils::RaiseQumoError(QStringLiteral("%s wordt niet gemaakt: %s %s."), {bestand, record, why});
}

QString Verplicht(const QString& value, const QString& bestand, const QString& record, const QString& what)
{
    if (value.isEmpty())
        Weiger(bestand, record, QStringLiteral("heeft geen ") + what);
    return value;
}

QString Rekening(const QString& iban, const QString& bestand, const QString& record)
{
    const QString compact = Iban(iban);
    if (!GeldigIban(compact))
        Weiger(bestand, record, QStringLiteral("heeft geen geldig IBAN ('%1')").arg(iban.trimmed()));
    return compact;
}

QString Bank(const QString& bic, const QString& bestand, const QString& record, bool verplicht)
{
    const QString compact = Bic(bic);
    if ((verplicht || !compact.isEmpty()) && !GeldigBic(compact))
        Weiger(bestand, record, QStringLiteral("heeft geen geldige BIC ('%1')").arg(bic.trimmed()));
    return compact;
}

Currency Centen(Currency amount)
{
    constexpr qint64 cent = Currency::Scale / 100;
    const qint64 raw = amount.Raw();
    // The remainder has the sign of the amount. 12.345 is raw 123450: rest 50 reaches half a cent,
    // so 123400 becomes 123500; -12.345 goes to -123500 in the same way.
    const qint64 rest = raw % cent;
    qint64 whole = raw - rest;
    if (rest >= cent / 2)
        whole += cent;
    else if (rest <= -cent / 2)
        whole -= cent;
    return Currency::FromRaw(whole);
}

QString Bedrag(Currency amount)
{
    const qint64 raw = Centen(amount).Raw();
    const bool negatief = raw < 0;
    // Negated as unsigned, because the lowest qint64 has no positive counterpart.
    const quint64 waarde = negatief ? quint64(0) - quint64(raw) : quint64(raw);
    QString text = QString::number(waarde / quint64(Currency::Scale));
    // Padded to four digits before the zeros at the end go: 0.05 leaves 500, then "0500", then
    // "05". Without the padding it would read 0.5.
    QString decimals = QString::number(waarde % quint64(Currency::Scale)).rightJustified(4, QLatin1Char('0'));
    while (decimals.endsWith(QLatin1Char('0')))
        decimals.chop(1);
    if (!decimals.isEmpty())
        text += QLatin1Char('.') + decimals;
    return negatief ? QLatin1Char('-') + text : text;
}

void Afwerken(const QXmlStreamWriter& xml, const QByteArray& document)
{
    // The writer stops writing sound markup at the first thing it cannot
    // write; such a document must never pass as a saved bank file.
    if (xml.hasError())
        Qumoutils::RaiseQumoError(QStringLiteral("Het bankbestand kon niet volledig geschreven worden."));
    // An element left open counts as an error here, so the writer must have ended the document
    // first.
    QXmlStreamReader reader(document);
    while (!reader.atEnd())
        reader.readNext();
    if (reader.hasError())
        Qumoutils::RaiseQumoError(QStringLiteral("Het bankbestand is geen goed gevormde XML (lijn %s, kolom %s: %s)."),
                                  {QString::number(reader.lineNumber()), QString::number(reader.columnNumber()),
                                   reader.errorString()});
}

void Bewaar(const QString& fileName, const QByteArray& data)
{
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        Qumoutils::RaiseQumoError(QStringLiteral("Kan het bestand %s niet aanmaken: %s"), {fileName, file.errorString()});
    if (file.write(data) != data.size() || !file.commit()) {
        // Read before cancelWriting, so that the message is about the step that failed.
        const QString fout = file.errorString();
        file.cancelWriting();
        Qumoutils::RaiseQumoError(QStringLiteral("Kan het bestand %s niet schrijven: %s"), {fileName, fout});
    }
}

} // namespace Bankwaarden
