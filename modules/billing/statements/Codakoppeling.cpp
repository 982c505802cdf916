/*
 * Turns one CODA movement into a payment with its amount, value date, counterparty, text and
 * lookup key. Ontleed cuts blank-padded records at fixed 1-based positions, so leading blanks
 * matter until the cuts are done. The key comes from a direct debit, a Maestro or Bancontact
 * payment or a structured communication, and stays empty for other free text. The caller tests Rij
 * first, then lets TypeDetailboek choose between invoices and credit notes for the lookup.
 */
#include "statements/Codakoppeling.h"

#include "statements/Codalezer.h"

#include "rtl/Literal.h"

#include <QRegularExpression>

namespace Codakoppeling {

namespace {

// Leading blanks stay, so positions counted from the left still hold after the trimming.
QString RechtsGetrimd(const QString& tekst)
{
    qsizetype n = tekst.size();
    while (n > 0 && tekst.at(n - 1).isSpace())
        --n;
    return tekst.left(n);
}

// Characters van..van+breedte-1 (1-based) of a text, as far as it reaches.
QString Deel(const QString& tekst, int van, int breedte)
{
    return tekst.mid(van - 1, breedte);
}

} // namespace

QString Vereenvoudig(const QString& tekst)
{
    static const QRegularExpression blanks(S("\\s+"));
    return tekst.toLower().trimmed().replace(blanks, S(" "));
}

QString TypeDetailboek(const TBetaling& betaling)
{
    return betaling.Bedrag >= Currency() || betaling.Transactie == QLatin1String("03") ? S("5") : S("6");
}

TBetaling Ontleed(const Codalezer::TBeweging& beweging)
{
    using Codalezer::Veld;
    const QByteArray& a1 = beweging.Artikel1;
    const QByteArray& a2 = beweging.Artikel2;
    const QByteArray& a3 = beweging.Artikel3;
    TBetaling b;
    const QString type = Veld(a1, 54, 1);
    if (type == QLatin1String("2") || type == QLatin1String("3") || type == QLatin1String("5") ||
        type == QLatin1String("7"))
        return b;
    b.Rij = true;

    b.Valuta = Codalezer::Datum(Veld(a1, 48, 6));
    const qint64 duizendsten = Codalezer::Getal(Veld(a1, 33, 15));
    // Thousandths are rounded to cents before the sign is applied: 12345 gives 1235 cents and raw
    // 123500, so 12.35, and a debit becomes -12.35.
    const qint64 centen = (duizendsten + 5) / 10;
    b.Bedrag = Currency::FromRaw(centen * 100);
    if (Veld(a1, 32, 1) == QLatin1String("1"))
        b.Bedrag = -b.Bedrag;
    b.Transactie = Veld(a1, 57, 2);
    b.Soort = Veld(a1, 62, 1);
    b.Rekening = Veld(a3, 11, 37).trimmed();
    const QString tegenpartij = RechtsGetrimd(Veld(a3, 48, 78));
    b.Naam = Deel(tegenpartij, 1, 35).trimmed();
    b.Adres = Deel(tegenpartij, 36, 43).trimmed();

    const QString mededeling1Vol = Veld(a1, 63, 53);
    const QString mededeling1 = RechtsGetrimd(mededeling1Vol);
    const QString mededeling2 = Veld(a2, 11, 53).trimmed();
    const QString referte = Veld(a2, 64, 35);
    const bool gestructureerd = b.Soort == QLatin1String("1");

    bool maestro = false;
    bool bancontact = false;
    if (Veld(a1, 55, 2) == QLatin1String("05")) {
        // The twelve characters end at character 26 of the reference when that one is filled,
        // otherwise at character 25.
        b.Sleutel =
            (referte.at(25) != QLatin1Char(' ') ? Deel(referte, 15, 12) : Deel(referte, 14, 12)).trimmed();
        if (b.Sleutel.isEmpty())
            b.Sleutel = Deel(referte, 1, 13).trimmed().left(12);
        if (gestructureerd && mededeling1Vol.startsWith(QLatin1String("127"))) {
            // A SEPA direct debit: its fields run over the three articles.
            const QString t = mededeling1Vol + Veld(a2, 11, 53) + Veld(a3, 83, 43);
            // The untrimmed pieces of 53, 53 and 43 characters make 149, so the cut of 146 to 149
            // below just fits; trimming a piece earlier would shift all later positions.
            b.Schuldeiser = Deel(t, 13, 35).trimmed().left(50);
            b.Mandaat = Deel(t, 48, 35).trimmed().left(80);
            b.StatusSepa = (Deel(t, 145, 1) + Deel(t, 146, 4) + Deel(t, 10, 1)).trimmed().left(10);
            if (Deel(t, 83, 4) == QLatin1String("SCOR") && Deel(t, 87, 3) == QLatin1String("BBA"))
                b.Sleutel = Deel(t, 110, 12).trimmed();
            else
                b.Sleutel = Deel(t, 83, 12).trimmed();
        }
    } else if (!gestructureerd) {
        if (mededeling1.startsWith(QLatin1String("R:")) && Deel(mededeling1, 7, 2) == QLatin1String("MA") &&
            (Deel(mededeling1, 19, 4) == QLatin1String("AFG:") ||
             Deel(mededeling1, 19, 4) == QLatin1String("REM:"))) {
            maestro = true;
            b.Sleutel = Deel(mededeling1, 36, 12).trimmed();
        }
    } else if (mededeling1.startsWith(QLatin1String("114"))) {
        bancontact = true;
        b.Sleutel = Veld(a2, 14, 12).trimmed();
    } else {
        b.Sleutel = Deel(mededeling1, 4, 12).trimmed();
    }

    if (maestro || bancontact) {
        b.Tekst = maestro ? S("Maestro") : S("Bancontact");
        b.Rekening.clear();
    } else {
        // When there is a key, the first 15 characters are dropped: in a structured communication
        // these are the three-digit type and the twelve digits already kept as the key.
        const QString eerste = b.Sleutel.isEmpty() ? mededeling1 : mededeling1.mid(15, 99);
        b.Tekst = Vereenvoudig(eerste + mededeling2 + S(" ") + beweging.Mededeling).left(160);
    }
    return b;
}

} // namespace Codakoppeling
