/*
 * Reads a CODA file in two steps: Records makes lines of equal length, and Lees walks them once,
 * checking the structure, adding up totals and calling the reader's functions. A movement is
 * spread over several records, so Lees collects it and hands it over when a later record shows
 * that it is complete. The totals go straight into the caller's TLezing, which therefore keeps
 * what was read before a fault. Amounts stay whole thousandths throughout.
 */
#include "statements/Codalezer.h"

#include "checks/Controles.h"
#include "formats/Codadescription.h"
#include "rtl/Literal.h"
#include "rtl/Win1252.h"

#include <cstring>

namespace Codalezer {

namespace {

// Copies the bytes into the layout, so the record must hold at least cRecordLengte bytes, as those
// from Record do; the assertion ties the layout's size to that length.
template <typename TRecord>
TRecord Als(const QByteArray& record)
{
    static_assert(sizeof(TRecord) == cRecordLengte);
    TRecord uit;
    std::memcpy(&uit, record.constData(), sizeof(TRecord));
    return uit;
}

// The array's own size gives the length, since a record field has no closing zero; blanks in the
// field are kept.
template <std::size_t N>
QString Tekst(const char (&veld)[N])
{
    return Win1252::Decode(QByteArray(veld, int(N)));
}

[[noreturn]] void Ongeldig(const QString& tekst)
{
    throw ControleException(S(cOngeldig) + tekst);
}

// The blank first byte is what tells Lees that no movement is waiting.
QByteArray Blanco()
{
    QByteArray uit(cRecordLengte, ' ');
    uit[cRecordLengte - 2] = '\r';
    uit[cRecordLengte - 1] = '\n';
    return uit;
}

} // namespace

// The cut comes after the conversion to one byte per character. An é takes two bytes in UTF-8 and
// one here, so cutting earlier would shift the positions behind it.
QByteArray Record(const QByteArray& utf8Regel)
{
    QByteArray bytes = Win1252::Encode(QString::fromUtf8(utf8Regel));
    bytes = bytes.left(cRecordLengte - 2);
    if (bytes.size() < cRecordLengte - 2)
        bytes.append(QByteArray(cRecordLengte - 2 - bytes.size(), ' '));
    return bytes + QByteArrayLiteral("\r\n");
}

QList<QByteArray> Records(const QByteArray& bestand)
{
    QByteArray tekst = bestand;
    if (tekst.startsWith("\xEF\xBB\xBF"))
        tekst.remove(0, 3);
    // CR LF goes first; otherwise a Windows line end would become two breaks and give an empty
    // record after each line.
    tekst.replace("\r\n", "\n");
    tekst.replace('\r', '\n');
    QList<QByteArray> regels = tekst.split('\n');
    // A closing line end leaves one empty piece, which is dropped. An empty file thus gives an
    // empty list, which Lees refuses.
    if (!regels.isEmpty() && regels.last().isEmpty())
        regels.removeLast();
    QList<QByteArray> uit;
    uit.reserve(regels.size());
    for (const QByteArray& regel : regels)
        uit << Record(regel);
    return uit;
}

QString Veld(const QByteArray& record, int van, int breedte)
{
    return Win1252::Decode(record.mid(van - 1, breedte));
}

qint64 Getal(const QString& tekst)
{
    bool ok = false;
    // Leading zeros are fine, but a field of blanks is not a number and raises.
    const qint64 waarde = tekst.trimmed().toLongLong(&ok);
    if (!ok)
        throw ControleException(S("'%1' is geen geldig getal").arg(tekst));
    return waarde;
}

QDate Datum(const QString& ddmmyy)
{
    const QDate datum = [&] {
        bool ok = ddmmyy.size() == 6;
        for (QChar c : ddmmyy)
            ok = ok && c.isDigit();
        if (!ok)
            return QDate();
        const int jaar = ddmmyy.mid(4, 2).toInt();
        // Year 49 becomes 2049 and 50 becomes 1950.
        return QDate(jaar < 50 ? 2000 + jaar : 1900 + jaar, ddmmyy.mid(2, 2).toInt(), ddmmyy.left(2).toInt());
    }();
    if (!datum.isValid())
        throw ControleException(S("'%1' is geen geldige datum").arg(ddmmyy));
    return datum;
}

QString RekeningVanOudSaldo(const QByteArray& record)
{
    const auto saldo = Als<Codadescription::TOudSaldo>(record);
    const QString structuur = Tekst(saldo.StructuurRekening);
    const QString rekening = Tekst(saldo.Rekeningnummer);
    if (structuur == S(" ") || structuur == S("0"))
        return rekening.left(12);
    return rekening.left(34).trimmed();
}

QString RekeningVanBoek(const QString& bfAccount)
{
    QString uit;
    for (QChar c : bfAccount.trimmed()) {
        if (c == QLatin1Char(' '))
            break;
        if (c.isDigit() || c == QLatin1Char('B') || c == QLatin1Char('E'))
            uit += c;
    }
    // BE68539007547034 gives 539007547034: country code and check digits go, leaving the twelve
    // digits that an old-style account has.
    if (uit.startsWith(QLatin1Char('B')))
        return uit.mid(4, 12);
    return uit;
}

void Lees(const QList<QByteArray>& records, bool versie2, TLezing& lezing, const TLezer& lezer)
{
    if (records.isEmpty())
        throw ControleException(S("Het bestand is leeg"));

    TBeweging beweging{Blanco(), Blanco(), Blanco(), QString(), 0, 0};
    int telBeweging = 0;
    bool inclusiefEerstVolgende = false;
    // Hands over the waiting movement, if there is one. The number is filled in here, so the call
    // must come before the next movement is counted.
    const auto geefDoor = [&] {
        if (beweging.Artikel1.at(0) != ' ' && lezer.Beweging) {
            beweging.Nummer = telBeweging;
            beweging.Afschrift = lezing.AfschriftTot;
            lezer.Beweging(beweging);
        }
    };

    QChar laatste;
    for (const QByteArray& record : records) {
        ++lezing.Regels;
        const QChar type = QLatin1Char(record.at(0));
        const QChar artikel = QLatin1Char(record.at(1));
        laatste = type;
        if (lezing.Regels == 1) {
            const auto hoofding = Als<Codadescription::TBeginopname>(record);
            if (type != QLatin1Char('0'))
                Ongeldig(S("Identificatie van de beginopname is niet 0."));
            if (Tekst(hoofding.Nullen) != S("0000"))
                Ongeldig(S("Geen nullen op positie 2 tot en met 5 in de beginopname."));
            const QString versie = Tekst(hoofding.Versiecode);
            if (!versie2 && versie != S("1"))
                Ongeldig(S("Versiecode is niet 1."));
            if (versie2 && versie != S("2"))
                Ongeldig(S("Versiecode is niet 2."));
            lezing.Naam = Tekst(hoofding.NaamGeadresseerde);
            lezing.Aanmaak = Datum(Tekst(hoofding.DatumAanmaak));
        } else if (lezing.Regels == 2) {
            if (type != QLatin1Char('1'))
                Ongeldig(S("Identificatie van de gegevensopname Oud Saldo is niet 1."));
            lezing.Rekening = RekeningVanOudSaldo(record);
        }

        if (type == QLatin1Char('1')) {
            const int afschrift = int(Getal(Tekst(Als<Codadescription::TOudSaldo>(record).PapierenAfschrift)));
            if (!lezing.AfschriftGelezen)
                lezing.AfschriftVan = afschrift;
            lezing.AfschriftGelezen = true;
            lezing.AfschriftTot = afschrift;
            // A second account is reported but does not stop the reading; lezing.Rekening keeps
            // the first one.
            if (lezing.Regels >= 3) {
                const QString rekening = RekeningVanOudSaldo(record);
                if (rekening != lezing.Rekening && lezer.Melding)
                    lezer.Melding(S("Het bestand bevat uittreksels van twee verschillende bankrekeningen, namelijk %1 en "
                                    "%2. Wil uw bank contacteren voor gescheiden bestanden.")
                                      .arg(lezing.Rekening, rekening));
            }
        }

        if (type != QLatin1Char('2')) {
            if (type == QLatin1Char('3')) {
                if (artikel == QLatin1Char('1'))
                    beweging.Mededeling += Veld(record, 41, 73).trimmed();
                else if (artikel == QLatin1Char('2'))
                    beweging.Mededeling += S(" ") + Veld(record, 11, 105).trimmed();
                else if (artikel == QLatin1Char('3'))
                    beweging.Mededeling += S(" ") + Veld(record, 11, 90).trimmed();
            }
            // Information records (3) and records of type 4 leave the movement waiting, as more
            // text may follow. Other types close it and start from blanks, so it cannot be handed
            // over twice.
            if (type != QLatin1Char('3') && type != QLatin1Char('4')) {
                geefDoor();
                beweging = TBeweging{Blanco(), Blanco(), Blanco(), QString(), 0, 0};
            }
            if (type == QLatin1Char('9')) {
                lezing.BankAantal += int(Getal(Veld(record, 17, 6)));
                lezing.Bank += Getal(Veld(record, 38, 15)) - Getal(Veld(record, 23, 15));
            }
        } else if (artikel == QLatin1Char('1')) {
            geefDoor();
            beweging.Artikel2 = Blanco();
            beweging.Artikel3 = Blanco();
            beweging.Mededeling.clear();
            const auto b1 = Als<Codadescription::TBeweging1>(record);
            const QChar soort = QLatin1Char(b1.Verrichtingscode[0]);
            // Types 0 to 3 take a new number. After a 2 or 3, the first 6, 8 or 9 shares the
            // number already given: the types 2, 6, 6 are numbered 1, 1, 2.
            if (QStringLiteral("0123").contains(soort)) {
                ++telBeweging;
                if (soort == QLatin1Char('2') || soort == QLatin1Char('3'))
                    inclusiefEerstVolgende = true;
            } else if (QStringLiteral("689").contains(soort)) {
                if (inclusiefEerstVolgende)
                    inclusiefEerstVolgende = false;
                else
                    ++telBeweging;
            }
            beweging.Artikel1 = record;
            qint64 bedrag = Getal(Tekst(b1.Bedrag));
            if (b1.Teken[0] == '1')
                bedrag = -bedrag;
            if (b1.Globalisatie[0] == '0' || QStringLiteral("05689").contains(soort))
                lezing.Berekend += bedrag;
        } else if (artikel == QLatin1Char('2')) {
            beweging.Artikel2 = record;
        } else if (artikel == QLatin1Char('3')) {
            beweging.Artikel3 = record;
        }

        // A record type that is no digit raises here, so a blank line in the middle of a file ends
        // the reading.
        const int soortRecord = int(Getal(QString(type)));
        if ((versie2 && (soortRecord == 1 || soortRecord == 2 || soortRecord == 3 || soortRecord == 8))
            || (!versie2 && soortRecord >= 1 && soortRecord <= 4) || (!versie2 && soortRecord == 8))
            ++lezing.Geteld;

        if (lezer.Technisch) {
            const bool zonderBeweging = QStringLiteral("01489").contains(type);
            lezer.Technisch(TTechnischeRij{zonderBeweging ? 0 : telBeweging, Veld(record, 1, 80), Veld(record, 81, 48)});
        }
    }
    // The end is checked after the loop, so a file cut short has by then handed over its rows;
    // FormaatOk stays false.
    if (laatste != QLatin1Char('9'))
        Ongeldig(S("Identificatie van de eindopname is niet 9. (%1)").arg(laatste));
    lezing.FormaatOk = true;
}

} // namespace Codalezer
