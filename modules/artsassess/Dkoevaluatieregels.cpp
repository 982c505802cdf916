/*
 * Holds the rules for evaluation models, their criteria and their selection lists as free
 * functions without shared state. The checks return a message for the user, and an empty string
 * means that the input is accepted. MemoLijnen cuts text into lines, the form in which
 * SelectieFout checks code=description pairs and SnelleIngave builds parts, with SnelleCode
 * supplying each code. The other functions derive labels, sequence numbers and the years proposed
 * for a transfer.
 */
#include "Dkoevaluatieregels.h"

#include "rtl/Literal.h"
#include "types/Dbchecks.h"

#include <QSet>

namespace Dkoevaluatieregels {

QString ModellenLabel(int werkJaar)
{
    return S("Evaluatiemodellen voor schooljaar") + u' ' + QString::number(werkJaar) + u'-'
           + QString::number(werkJaar + 1);
}

QString SelectieFout(const QStringList& lijnen)
{
    QSet<QString> codes;
    for (const QString& lijn : lijnen) {
        // Splits at the first equals sign, so a description may contain one itself. A line without
        // it has no code and is refused below as incomplete.
        const qsizetype is = lijn.indexOf(u'=');
        const QString code = is < 0 ? QString() : lijn.left(is);
        const QString omschrijving = is < 0 ? lijn : lijn.mid(is + 1);
        const QString sleutel = code.toUpper();
        // Codes are compared without regard to case: "a=x" followed by "A=y" is a duplicate. This
        // test comes first, so a repeated code without a description is reported as a duplicate.
        if (!code.isEmpty() && codes.contains(sleutel))
            return S("Fout in selectie: dubbele code");
        if (code.isEmpty() || omschrijving.isEmpty())
            return S("Fout in selectie: code en/of omschrijving ontbreekt");
        codes.insert(sleutel);
    }
    return {};
}

QString SnelleCode(const QString& tekst, int lijn, bool eersteWoord)
{
    if (eersteWoord) {
        const qsizetype blank = tekst.indexOf(u' ');
        const QString woord = blank < 0 ? QString() : tekst.left(blank).left(5);
        // Text without a blank, or starting with one, has no first word here and falls back to its
        // first five characters.
        return woord.isEmpty() ? tekst.left(5) : woord;
    }
    return u'V' + QString::number(10 * (lijn + 1)).rightJustified(3, u'0');
}

QList<TSnelOnderdeel> SnelleIngave(const QStringList& lijnen, bool eersteWoord)
{
    QList<TSnelOnderdeel> delen;
    for (int i = 0; i < lijnen.size(); ++i)
        delen << TSnelOnderdeel{SnelleCode(lijnen.at(i), i, eersteWoord), lijnen.at(i), 10 * (i + 1)};
    return delen;
}

QStringList MemoLijnen(const QString& tekst)
{
    if (tekst.isEmpty())
        return {};
    QStringList lijnen = tekst.split(u'\n');
    // Drops the one empty piece after a final line break; blank lines elsewhere stay. "a\r\nb\r\n"
    // gives a and b.
    if (lijnen.last().isEmpty())
        lijnen.removeLast();
    for (QString& lijn : lijnen)
        if (lijn.endsWith(u'\r'))
            lijn.chop(1);
    return lijnen;
}

int KopieVolgorde(int aantal)
{
    // Leaves a step of ten after the existing rows: with 3 rows the copy gets 40.
    return 10 * aantal + 10;
}

QString TypeOmschrijving(const QVariant& type)
{
    if (type.isNull())
        return {};
    bool ok = false;
    const int soort = type.toInt(&ok);
    if (!ok)
        return {};
    switch (soort) {
    case ctNumeriek:
        return S("Numeriek punt");
    case ctLijst:
        return S("Lijst");
    case ctTekst:
        return S("Tekst (memo)");
    default:
        return {};
    }
}

QString FlagChar(const QVariant& flags, int bit)
{
    return (flags.toInt() & (1 << bit)) != 0 ? S("+") : S("-");
}

bool HeeftGewicht(const QVariant& type)
{
    bool ok = false;
    // A failed conversion also returns 0, so ok must be tested as well, and after toInt has set
    // it.
    return !type.isNull() && type.toInt(&ok) == ctNumeriek && ok;
}

QString CriteriumFout(const QVariant& type, int flags, const QVariant& gewicht)
{
    bool ok = false;
    const int soort = type.toInt(&ok);
    // The range test relies on ctNumeriek being the lowest and ctTekst the highest type.
    if (type.isNull() || !ok || soort < ctNumeriek || soort > ctTekst)
        return S("Type is verplicht");
    // The totals and the weight matter for numeric criteria alone, so other types pass whatever
    // their flags hold.
    if (soort != ctNumeriek)
        return {};
    const int beide = (1 << BitTotaalLeerkracht) | (1 << BitTotaalJury);
    if ((flags & beide) == beide)
        return S("Totaal leerkracht en totaal jury mogen niet beiden aangevinkt zijn");
    // A weight that is no number converts to 0 and is refused as missing too.
    if (gewicht.isNull() || gewicht.toInt() == 0)
        return S("Gewicht is verplicht");
    return {};
}

TOverdrachtJaren VoorgesteldeJaren(const QDate& werkDatum)
{
    const int maand = werkDatum.month();
    const int werkJaar = Dbchecks::GetSchooljaarFrom(werkDatum);
    // From June to August the transfer goes from the current school year to the next; in other
    // months it goes from the previous one to the current. With school year 2026 that is 2026 to
    // 2027 in summer and 2025 to 2026 otherwise.
    if (maand >= 6 && maand <= 8)
        return {werkJaar, werkJaar + 1};
    return {werkJaar - 1, werkJaar};
}

} // namespace Dkoevaluatieregels
