/*
 * Builds the fixed-width import records for customers, documents and article lines as raw bytes,
 * one QByteArray per record. Each builder starts from a blank record with its line end in place,
 * fills the slots through Zet or ZetNul and hands the memory out through Bytes. A slot that is
 * never filled therefore stays blank. Amounts lose their sign on the way and carry it in a
 * separate sign field.
 */
#include "accounting/Remmicomrecords.h"
#include "accounting/Frmexpqumoacc.h"

#include "rtl/Literal.h"
#include "rtl/Win1252.h"

#include <cstring>

namespace Remmicomrecords {

namespace {

// A record blank-filled with CR LF in its last two bytes.
template <class R>
R Leeg()
{
    R record;
    std::memset(&record, ' ', sizeof(R));
    record.EOLN[0] = '\r';
    record.EOLN[1] = '\n';
    return record;
}

// Text trimmed, left-aligned and cut to its slot.
template <std::size_t N>
void Zet(char (&slot)[N], const QString& waarde)
{
    // The cut is made after encoding, so it counts bytes of the slot. No terminator is written,
    // and a shorter text leaves the blanks of Leeg behind it.
    const QByteArray bytes = Win1252::Encode(waarde.trimmed()).left(int(N));
    std::memcpy(slot, bytes.constData(), std::size_t(bytes.size()));
}

// A number zero-padded to the full width of its slot.
template <std::size_t N>
void ZetNul(char (&slot)[N], const QString& cijfers)
{
    Zet(slot, Nul(cijfers, int(N)));
}

template <class R>
QByteArray Bytes(const R& record)
{
    // Copies the record's memory, so the local record may go out of scope. This relies on records
    // made of char arrays only, without padding.
    return QByteArray(reinterpret_cast<const char*>(&record), int(sizeof(R)));
}

qint64 Absoluut(qint64 waarde)
{
    return waarde < 0 ? -waarde : waarde;
}

// Units of 1/10000 as whole hundredths (cents), sign dropped, cut.
QString Honderdsten(qint64 waarde)
{
    // 123456 (12.3456) gives "1234": the last two decimals are cut, not rounded.
    return QString::number(Absoluut(waarde) / 100);
}

QString Datum(const QDate& datum)
{
    // An invalid date gives empty text, which leaves its eight-byte slot blank.
    return datum.isValid() ? datum.toString(S("yyyyMMdd")) : QString();
}

} // namespace

QString Nul(const QString& cijfers, int breedte)
{
    const QString tekst = cijfers.trimmed();
    return tekst.size() >= breedte ? tekst.left(breedte) : tekst.rightJustified(breedte, QLatin1Char('0'));
}

QString Bankrekening(const QString& rekening)
{
    return Tallixrecords::BelgischeRekening(rekening);
}

QByteArray Klanten(const TKlant& k)
{
    auto r = Leeg<TKlanten>();
    Zet(r.Klantnaam, k.Klantnaam);
    Zet(r.Contactpersoon, k.Contactpersoon);
    ZetNul(r.Klantnummer, QString::number(k.Klantnummer));
    Zet(r.Factuuradres, k.Factuuradres);
    Zet(r.Landcode, k.Landcode);
    Zet(r.Postnr, k.Postnr);
    Zet(r.Gemeente, k.Gemeente);
    Zet(r.Telefoon, k.Telefoon);
    Zet(r.Rijksregisternr, k.Rijksregisternr);
    Zet(r.Email, k.Email);
    ZetNul(r.Banknummer, k.Banknummer);
    Zet(r.Taal, k.Taal);
    return Bytes(r);
}

QByteArray Factuur(const TDocument& d)
{
    auto r = Leeg<TFactuur>();
    ZetNul(r.Factuurnr, QString::number(d.Factuurnr));
    ZetNul(r.Klantnummer, d.Klantnummer);
    Zet(r.Factuurdatum, Datum(d.Factuurdatum));
    Zet(r.Vervaldatum, Datum(d.Vervaldatum));
    Zet(r.OmschrijvingA, d.OmschrijvingA);
    Zet(r.OmschrijvingB, d.OmschrijvingB);
    Zet(r.OmschrijvingC, d.OmschrijvingC);
    Zet(r.Tekenveld, d.Factuur ? S("+") : S("-"));
    ZetNul(r.Bedrag, Honderdsten(d.Bedrag));
    Zet(r.Domiciliering, d.Domiciliering ? S("1") : S("0"));
    // Without direct debit the date slot stays blank, whatever date the caller filled in.
    if (d.Domiciliering)
        Zet(r.Spildatum, Datum(d.Spildatum));
    ZetNul(r.Gestructureerd, d.Gestructureerd);
    return Bytes(r);
}

QByteArray FactuurDet(const TLijn& l)
{
    auto r = Leeg<TFactuurDet>();
    ZetNul(r.Factuurnr, QString::number(l.Factuurnr));
    ZetNul(r.Volgnummer, QString::number(l.Volgnummer));
    Zet(r.Artikelnummer, l.Artikelnummer);
    Zet(r.Artikelomschrijving1, l.Omschrijving.mid(0, 38));
    Zet(r.Artikelomschrijving2, l.Omschrijving.mid(38, 38));
    ZetNul(r.Eenheidsprijs, Honderdsten(l.Eenheidsprijs));
    ZetNul(r.Hoeveelheid, Honderdsten(l.Hoeveelheid));
    // An invoice line of 2 gives "+" and one of -2 gives "-"; on a credit note 2 gives "-" and -2
    // gives "+".
    const bool plus = l.Factuur != (l.Hoeveelheid < 0);
    Zet(r.Tekenveld, plus ? S("+") : S("-"));
    ZetNul(r.Bedrag, Honderdsten(l.Bedrag));
    return Bytes(r);
}

} // namespace Remmicomrecords
